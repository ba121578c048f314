/*
 * Lists debit notes and purchase returns of unregistered suppliers. The constructor gives the base
 * window the columns and total labels, and OK makes it load the rows for its period.
 */
#include "gst/frmGSTR2_DrNote_URD.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2_DrNote_URD)

frmGSTR2_DrNote_URD::frmGSTR2_DrNote_URD()
    : Gstr2Window({"frmGSTR2_DrNote_URD", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2 (6)"),
                   QStringLiteral("Details of Dr. Notes/Cr. Notes/ Returns"), Gstr2Sections::NoteColumns(Gstr2Sections::Supplier::Unregistered),
                   Gstr2Sections::TaxTotalLabels()})
{
    // The list always holds debit notes and purchase returns, never credit
    // notes, whatever these boxes show.
    chkDrNote = addCheck("chkDrNote", QStringLiteral("Dr. Notes"));
    chkCrNote = addCheck("chkCrNote", QStringLiteral("Cr. Notes"));
    chkPurchaseReturn = addCheck("chkPurchaseReturn", QStringLiteral("Purchase Ret."));
    addExcelAndClose();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2_DrNote_URD::Lvwload);
}

void frmGSTR2_DrNote_URD::Lvwload()
{
    // Unregistered appears here and in the constructor's NoteColumns call; change both together,
    // since the columns and the rows are both chosen by it.
    loadSection([](const Gstr2Sections::Period &p) { return Gstr2Sections::NotesLoad(gCompanyDb, p, Gstr2Sections::Supplier::Unregistered); });
}
