#include "gst/frmGSTReport2.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmGSTReport2)

frmGSTReport2::frmGSTReport2()
    : GstMenuWindow("frmGSTReport2", QStringLiteral("GST REGISTER"), QStringLiteral("GSTR- 2"),
                    GstReturnMenus::Gstr2Rows(), &GstReturnMenus::Gstr2Action)
{
}
