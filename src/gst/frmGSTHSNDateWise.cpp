/*
 * Sums up sales by HSN code, marks lines without a code and exports the list as CSV. OK runs
 * HSNCodeload, which loads the rows, sets the red marking and the heading, and ends with TotalSum,
 * so the totals follow each successful load. The export reads the same rows().
 */
#include "gst/frmGSTHSNDateWise.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/HsnSummaries.h"

GARNAVO_REGISTER_WINDOW(frmGSTHSNDateWise)

using namespace HsnSummaries;

frmGSTHSNDateWise::frmGSTHSNDateWise()
    : GstSectionWindow({"frmGSTHSNDateWise", QStringLiteral("HSN Report"), QStringLiteral("HSN CODES SUMMARY"), "lblError",
                        QStringLiteral("Date wise HSN Codes Sale Report"), HsnHeadings(),
                        {1300, 1100, 3000, 1400, 1600, 1800, 1300, 1300, 1200, 1000, 0}, QStringLiteral("lllcrrrrrrr"),
                        {QStringLiteral("Total Qty"), QStringLiteral("Taxable Amount"), QStringLiteral("IGST Amount"),
                         QStringLiteral("CGST Amount"), QStringLiteral("SGST Amount"),
                         QStringLiteral("Total Additional Tax"), QStringLiteral("Total Tax Amount")},
                        QString()})
{
    cmdcsv = addButton("cmdcsv", QStringLiteral("C&SV Format"));
    cmdclose = addButton("cmdclose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTHSNDateWise::HSNCodeload);
    connect(cmdcsv, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("hsn"), HsnCsvHeadings(), HsnCsvRows(rows())); });
    connect(cmdclose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTHSNDateWise::HSNCodeload()
{
    const QDate from = fromDate(), to = toDate();
    // Kept outside the lambda because load takes only the rows, while the count of blank codes is
    // needed afterwards.
    HsnResult result;
    // A failed load returns before the marking, heading and totals are touched.
    if (!load([&] {
            result = HsnSummaries::HSNCodeload(gCompanyDb, from, to);
            return result.rows;
        }))
        return;
    // A blank code is a fault to mend before filing: its line is red.
    setForeground([this](int row, int column) {
        // Both ends are included, so a line with an empty code is red from HsnDescription through
        // HsnCess. The code is looked up at each call, so no list of blank lines has to be kept in
        // step.
        return column >= HsnDescription && column <= HsnCess && cell(row, HsnCode).isEmpty() ? QColor(Qt::red)
                                                                                              : QColor();
    });
    // Both cases set the text, so a warning from an earlier load goes away once the codes are all
    // filled in.
    Label1->setText(result.blankCodes > 0 ? BlankCodesText(result.blankCodes)
                                          : QStringLiteral("Date wise HSN Codes Sale Report"));
    TotalSum();
}

void frmGSTHSNDateWise::TotalSum()
{
    const Totals t = HsnTotal(rows());
    // The order has to match the seven labels given in the constructor, from "Total Qty" to "Total
    // Tax Amount".
    setTotals({t.qty, t.taxable, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}
