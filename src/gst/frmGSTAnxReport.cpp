/*
 * Hands the Anx1Rows entries and the Anx1Action function to the menu base class.
 */
#include "gst/frmGSTAnxReport.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmGSTAnxReport)

frmGSTAnxReport::frmGSTAnxReport()
    : GstMenuWindow("frmGSTAnxReport", QStringLiteral("GSTR- 1"), QStringLiteral("GSTR- 1"), GstReturnMenus::Anx1Rows(),
                    &GstReturnMenus::Anx1Action)
{
}
