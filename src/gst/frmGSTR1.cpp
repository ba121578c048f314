/*
 * Lists the B2B sales of a period, totals them, exports them in two formats and opens the voucher
 * behind a row. OK runs B2bload, which queries through the inherited load and calls TotalAmt only
 * when that succeeds. The totals, both exports and the double-click all work from the rows already
 * loaded, so changing the dates or the zero-rate box has no effect on them until OK is pressed.
 */
#include "gst/frmGSTR1.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR1)

using namespace Gstr1Sections;

// Twenty widths pair with twenty alignment letters by position. Seven of the widths are 0, and
// those columns still count when a position is worked out.
frmGSTR1::frmGSTR1()
    : GstSectionWindow({"frmGSTR1", QStringLiteral("GSTR-1"), QStringLiteral("GSTR-1"), "Label1",
                        QStringLiteral("B2B Sale Invoices to Taxable Person"), B2bHeadings(),
                        {1950, 1300, 1400, 2500, 1100, 1500, 0, 1000, 1500, 0, 1000, 0, 1000, 0, 1000, 1220, 1220, 0, 0, 0},
                        QStringLiteral("lcclcrccrcrcrcrrrrrr"),
                        {QStringLiteral("Total Bills Amount"), QStringLiteral("Taxable Amount"),
                         QStringLiteral("IGST Amount"), QStringLiteral("CGST Amount"), QStringLiteral("SGST Amount"),
                         QStringLiteral("Total Additional Tax"), QStringLiteral("Total Tax Amount")},
                        QStringLiteral("Show Zero Rated")})
{
    cmdcsv = addButton("cmdcsv", QStringLiteral("C&SV"));
    cmdxlsx = addButton("cmdxlsx", QStringLiteral("Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR1::B2bload);
    connect(cmdcsv, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("b2b"), B2bCsvHeadings(), B2bCsvRows(rows())); });
    connect(cmdxlsx, &QPushButton::clicked, this, [this] {
        // The sheet starts with its names only; headers and rows must be set before
        // exportWorkbook. They come from builders separate from the CSV ones, so a changed export
        // column has to be changed in both pairs.
        SectionFiles::Sheet s = sheet(QStringLiteral("b2b"), QStringLiteral("b2b"),
                                      QStringLiteral("Summary For B2B(4)"));
        s.headers = B2bSheetHeadings();
        s.rows = B2bSheetRows(rows());
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
}

void frmGSTR1::B2bload()
{
    const QDate from = fromDate(), to = toDate();
    const bool zero = chkZeroRate->isChecked();
    // The namespace is needed: inside this method the plain name B2bload finds the slot itself,
    // which takes no arguments.
    if (load([&] { return Gstr1Sections::B2bload(gCompanyDb, from, to, zero); }))
        TotalAmt();
}

void frmGSTR1::TotalAmt()
{
    const B2bTotals t = B2bTotal(rows());
    setTotals({t.bills, t.taxable, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}

void frmGSTR1::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    // With no current cell the index is invalid and has no row to look up.
    if (!at.isValid())
        return;
    ::OpenVoucherForEdit(cell(at.row(), B2bVoucherId));
}
