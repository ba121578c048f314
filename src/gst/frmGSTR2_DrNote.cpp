/*
 * Lists debit notes and purchase returns of registered suppliers. The base window supplies the
 * period and shows the result; this class gives it the note columns and the loader.
 */
#include "gst/frmGSTR2_DrNote.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2_DrNote)

frmGSTR2_DrNote::frmGSTR2_DrNote()
    : Gstr2Window({"frmGSTR2_DrNote", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2 (6)"),
                   QStringLiteral("Details of Dr. Notes/Cr. Notes/ Returns"), Gstr2Sections::NoteColumns(Gstr2Sections::Supplier::Registered),
                   Gstr2Sections::TaxTotalLabels()})
{
    // The list always holds debit notes and purchase returns, never credit
    // notes, whatever these boxes show.
    chkPurchaseReturn = addCheck("chkPurchaseReturn", QStringLiteral("Purchase Ret."));
    chkCrNote = addCheck("chkCrNote", QStringLiteral("Cr. Notes"));
    chkDrNote = addCheck("chkDrNote", QStringLiteral("Dr. Notes"));
    addExcelAndClose();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2_DrNote::Lvwload);
}

void frmGSTR2_DrNote::Lvwload()
{
    // The Supplier value has to be the one given to NoteColumns in the constructor, or the rows
    // could disagree with the headings.
    loadSection([](const Gstr2Sections::Period &p) { return Gstr2Sections::NotesLoad(gCompanyDb, p, Gstr2Sections::Supplier::Registered); });
}
