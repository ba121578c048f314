#pragma once
// The register of credit notes or of debit notes (the caption of Label2,
// read at OK, says which): one line per tax row of a note with its amounts
// as stored, seven totals, a double-click reopening the note.

#include "gst/GstSectionWindow.h"

class frmGSTR1CreditNoteList : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTR1CreditNoteList();
    QPushButton *cmdcsv, *cmdxlsx, *cmdClose;
public Q_SLOTS:
    void Lvwload();
    void TotalAmt();
    void OpenSelectedRecord();

private:
    int m_loadedKind = 0;  // Gstr1Notes::NoteKind of the rows shown
};
