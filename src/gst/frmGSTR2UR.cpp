#include "gst/frmGSTR2UR.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2UR)

using namespace Gstr2Sections;

frmGSTR2UR::frmGSTR2UR()
    : Gstr2Window({"frmGSTR2UR", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2"),
                   QStringLiteral("Supplies From  Unregistered Suppliers"), UnregisteredColumns(), TaxTotalLabels()})
{
    addRegionChecks();
    addExcelAndClose();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2UR::cmdOK_Click);
}

void frmGSTR2UR::cmdOK_Click()
{
    loadSection([](const Period &p) { return UnregisteredLoad(gCompanyDb, p); });
}
