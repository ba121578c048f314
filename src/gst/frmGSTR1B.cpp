/*
 * Sums the small B2C supplies of a period and shows six totals under the list. OK runs two steps
 * in order: B2csload fills the rows by way of the inherited load, then TotalAmt adds up what
 * rows() holds. The CSV and workbook buttons reformat those same rows, so they show the period and
 * zero-rate choice of the last load.
 */
#include "gst/frmGSTR1B.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR1B)

using namespace Gstr1Sections;

// Twelve widths and twelve alignment letters describe the columns by position, the first with
// width 0. A shift in one list alone would misalign every column after it.
frmGSTR1B::frmGSTR1B()
    : GstSectionWindow({"frmGSTR1B", QStringLiteral("GSTR - 1"), QStringLiteral("GSTR-1"), "Label1",
                        QStringLiteral("B2C Small Invoices (Others)"), B2csHeadings(),
                        {0, 1300, 1400, 1000, 1700, 1000, 1700, 1000, 1700, 1000, 1700, 1400},
                        QStringLiteral("llrcrcrcrcrc"),
                        {QStringLiteral("Aggregate Value"), QStringLiteral("IGST Amount"), QStringLiteral("CGST Amount"),
                         QStringLiteral("SGST Amount"), QStringLiteral("Additional Tax Amount"),
                         QStringLiteral("Total Tax Amount")},
                        QStringLiteral("Consider Zero Rated")})
{
    cmdcsv = addButton("cmdcsv", QStringLiteral("C&SV Format"));
    cmdxlsx = addButton("cmdxlsx", QStringLiteral("&xlsx Format"));
    cmdclose = addButton("cmdclose", QStringLiteral("&Close"));
    // The load must come first, since the totals are summed from its rows. B2csload does not touch
    // the strip, so code that calls it directly has to call TotalAmt afterwards.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        B2csload();
        TotalAmt();
    });
    connect(cmdcsv, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("b2cs"), B2csCsvHeadings(), B2csCsvRows(rows())); });
    connect(cmdxlsx, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s = sheet(QStringLiteral("b2cs"), QStringLiteral("b2cs"),
                                      QStringLiteral("Summary For B2CS(7)"));
        // These headings belong with B2csSheetRows; the CSV button uses its own pair, and the two
        // pairs should not be mixed.
        s.headers = B2csSheetHeadings();
        s.rows = B2csSheetRows(rows());
        exportWorkbook(s);
    });
    connect(cmdclose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTR1B::B2csload()
{
    const QDate from = fromDate(), to = toDate();
    B2csOptions options;
    options.zeroRate = chkZeroRate->isChecked();
    // A large inter-state invoice is listed by the B2C large window, not
    // here again: the two lists add up to the return.
    options.largeApart = true;
    load([&] { return Gstr1Sections::B2csload(gCompanyDb, from, to, gCompanyStateCode, options); });
}

void frmGSTR1B::TotalAmt()
{
    const B2csTotals t = B2csTotal(rows());
    // The order follows the six captions of the constructor, with the aggregate value first.
    setTotals({t.aggregate, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}
