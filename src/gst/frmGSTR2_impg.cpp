#include "gst/frmGSTR2_impg.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2_impg)

// The books hold nothing of this section: OK does nothing and the strip
// stays blank; Excel gives the headings.
frmGSTR2_impg::frmGSTR2_impg()
    : Gstr2Window({"frmGSTR2_impg", QString(), QStringLiteral("GSTR-2 (IMPG)"), QStringLiteral("Import of Goods"),
                   Gstr2Sections::ImpgColumns(), Gstr2Sections::ImportTotalLabels()})
{
    addExcelAndClose();
}
