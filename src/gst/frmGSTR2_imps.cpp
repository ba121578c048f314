#include "gst/frmGSTR2_imps.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2_imps)

// The books hold nothing of this section: OK does nothing and the strip
// stays blank; Excel gives the headings.
frmGSTR2_imps::frmGSTR2_imps()
    : Gstr2Window({"frmGSTR2_imps", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2 (IMPS)"), QStringLiteral("Import of Services"),
                   Gstr2Sections::ImpsColumns(), Gstr2Sections::ImportTotalLabels()})
{
    addExcelAndClose();
}
