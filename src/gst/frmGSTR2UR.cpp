/*
 * Lists purchases from unregistered suppliers: OK has the base window run the loader with the
 * chosen period.
 */
#include "gst/frmGSTR2UR.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2UR)

frmGSTR2UR::frmGSTR2UR()
    : Gstr2Window({"frmGSTR2UR", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2"),
                   QStringLiteral("Supplies From  Unregistered Suppliers"), Gstr2Sections::UnregisteredColumns(), Gstr2Sections::TaxTotalLabels()})
{
    addRegionChecks();
    addExcelAndClose();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2UR::cmdOK_Click);
}

void frmGSTR2UR::cmdOK_Click()
{
    // The lambda captures nothing: its period comes as the argument, and gCompanyDb is read when
    // the load runs.
    loadSection([](const Gstr2Sections::Period &p) { return Gstr2Sections::UnregisteredLoad(gCompanyDb, p); });
}
