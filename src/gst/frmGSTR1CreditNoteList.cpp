/*
 * Shows either the credit notes or the debit notes of a period in one window, the caption of
 * Label1 choosing between them when OK is pressed. Lvwload turns the caption into a kind, loads
 * the rows, and only then records the kind in m_loadedKind, renames the note number column and
 * refreshes the totals. The exports take their file name and headings from m_loadedKind, and a
 * double-click opens the note of the current row.
 */
#include "gst/frmGSTR1CreditNoteList.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/Gstr1Notes.h"

GARNAVO_REGISTER_WINDOW(frmGSTR1CreditNoteList)

using namespace Gstr1Notes;

frmGSTR1CreditNoteList::frmGSTR1CreditNoteList()
    : GstSectionWindow({"frmGSTR1CreditNoteList", QStringLiteral("GSTR-1"), QStringLiteral("GSTR-1"), "Label2",
                        QStringLiteral("Details of Credit Notes"), RegisterHeadings(),
                        {0, 1000, 1300, 1300, 1300, 1500, 800, 1400, 800, 1400, 800, 1400, 800, 1000, 0},
                        QStringLiteral("lllccrcrcrcrccc"),
                        {QStringLiteral("Total Bills Amount"), QStringLiteral("Taxable Amount"),
                         QStringLiteral("IGST Amount"), QStringLiteral("CGST Amount"), QStringLiteral("SGST Amount"),
                         QStringLiteral("Total Additional Tax"), QStringLiteral("Total Tax Amount")},
                        QString()})
{
    lblHeader->setObjectName(QStringLiteral("Label3"));
    cmdcsv = addButton("cmdcsv", QStringLiteral("C&SV Format"));
    cmdxlsx = addButton("cmdxlsx", QStringLiteral("&xlsx Format"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR1CreditNoteList::Lvwload);
    // The lambda holds this and not a fixed word, so the name is worked out at each click. A
    // caption changed after the load therefore does not rename the file: loaded debit notes still
    // go out as "debitnotes".
    auto word = [this] {
        return m_loadedKind == int(NoteKind::Debit) ? QStringLiteral("debitnotes") : QStringLiteral("creditnotes");
    };
    connect(cmdcsv, &QPushButton::clicked, this, [this, word] {
        exportCsv(word(), RegisterFileHeadings(NoteKind(m_loadedKind)), RegisterFileRows(rows()));
    });
    connect(cmdxlsx, &QPushButton::clicked, this, [this, word] {
        SectionFiles::Sheet s = sheet(word(), word(), Label1->text());
        s.headers = RegisterFileHeadings(NoteKind(m_loadedKind));
        for (const QStringList &r : RegisterFileRows(rows())) {
            // The first four cells stay text, and those from the fifth on become numbers through
            // Val. A row of nine cells gives four texts and five numbers; a row must have at least
            // four.
            QVariantList cells{r.at(0), r.at(1), r.at(2), r.at(3)};
            for (int c = 4; c < r.size(); ++c)
                cells << Val(r.at(c));
            s.rows.append(cells);
        }
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
}

void frmGSTR1CreditNoteList::Lvwload()
{
    // The mode is the label's caption at the moment OK is pressed.
    const NoteKind kind = KindOfCaption(Label1->text());
    const QDate from = fromDate(), to = toDate();
    // A failed load leaves here, before the kind, the column heading and the totals are changed,
    // so these three move together.
    if (!load([&] { return Gstr1Notes::Lvwload(gCompanyDb, from, to, kind); }))
        return;
    m_loadedKind = int(kind);
    // One column serves both kinds of note, so its heading has to be set again after each load.
    setHeading(RegNoteNo, NoteNoHeading(kind));
    TotalAmt();
}

void frmGSTR1CreditNoteList::TotalAmt()
{
    const RegisterTotals t = RegisterTotal(rows());
    setTotals({t.bills, t.taxable, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}

void frmGSTR1CreditNoteList::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    // Both checks come before cell(), so no id is looked up without a current cell or in an empty
    // list.
    if (!at.isValid() || rows().isEmpty())
        return;
    ::OpenVoucherForEdit(cell(at.row(), RegVoucherId));
}
