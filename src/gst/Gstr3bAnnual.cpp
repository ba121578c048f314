/*
 * Builds the annual GSTR-3B summary in three steps that the caller runs: the figures are computed,
 * the header lines are read, and both are then written to a workbook. Sales, purchases and output
 * tax come from SQL text put together from a static table of blocks, while input and
 * reverse-charge tax are picked out of the monthly return figures. Both ways end in one list of
 * rows, each with its own worksheet row and thirteen values. The writer places rows by those
 * numbers alone, so its fixed heading rows must agree with them.
 */
#include "gst/Gstr3bAnnual.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "common/Db.h"
#include "common/XlsxBook.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr3bFigures.h"

namespace Gstr3bAnnual {

namespace Gstr3bAnnualParts {

const char *const kSaleKinds = "TransactionType IN ('Sale','Sale Return','Credit Note','CREDIT-NOTE')";
const char *const kPurchaseKinds = "TransactionType IN ('Purchase','Purchase Return','Debit Note','Exp. Voucher')";

struct Line {
    int sheetRow;
    const char *label;
    const char *sum;  // SQL expression summed over the block's rows
};

struct Block {
    const char *where;
    std::vector<Line> lines;
};

// A plain column may be Null, since sum() skips it, but a Null inside an addition makes the whole
// result Null and would lose the row's other taxes. Hence the coalesce in the two compound
// expressions: an IGST of 18 with a Null cess still counts 18 in the total.
const char *const kTax[5] = {"IGSTAmount", "CGSTAmount", "SGSTAmount",
                             "coalesce(AdditionalTaxAmount,0) + coalesce(SpecialCessAmt,0)",
                             "coalesce(AdditionalTaxAmount,0) + coalesce(SpecialCessAmt,0) + coalesce(IGSTAmount,0) + "
                             "coalesce(SGSTAmount,0) + coalesce(CGSTAmount,0)"};

std::vector<Line> taxLines(int first)
{
    return {{first, "IGST", kTax[0]},
            {first + 1, "CGST", kTax[1]},
            {first + 2, "SGST", kTax[2]},
            {first + 3, "CESS", kTax[3]},
            {first + 4, "Total", kTax[4]}};
}

// The "other than" lines test the bare column, which compares without regard
// to case as the other lines do (a coalesce would compare exactly and count
// "EXEMPT" twice); a Null fails the test and so counts as ordinary.
const std::vector<Block> &blocks()
{
    // Built once on first use and never changed; the pointers in it lead to string literals, which
    // stay valid for the whole run. Rows 14 and 19 are left out because WriteWorkbook puts
    // headings there.
    static const std::vector<Block> b = {
        {kSaleKinds,
         {{8, "Outward taxable supplies (Other than zero rated, nil rated and exempted)",
           "CASE WHEN ZeroTaxType IN ('Exempt','Non GST','Zero Rated','Nil Rated') THEN NULL ELSE TaxableAmt END"},
          {9, "Outward taxable supplies (zero rated)", "CASE WHEN ZeroTaxType = 'Zero Rated' THEN TaxableAmt END"},
          {10, "Other outwared supplies (nil rated, exmpted)",
           "CASE WHEN ZeroTaxType IN ('Exempt','Nil Rated') THEN TaxableAmt END"},
          {11, "Non GST outward supplies", "CASE WHEN ZeroTaxType = 'Non GST' THEN TaxableAmt END"},
          {12, "Total", "TaxableAmt"}}},
        {kPurchaseKinds,
         {{15, "Inward supplies (liable to reverse charge)",
           "CASE WHEN TaxationType = 'Unregistered Dealer' THEN TaxableAmt END"},
          {16, "Inward supplies(exempt,nil-rated,non-GST and Taxable)",
           "CASE WHEN TaxationType = 'Unregistered Dealer' THEN NULL ELSE TaxableAmt END"},
          {17, "Total", "TaxableAmt"}}},
        {kSaleKinds, taxLines(20)},
    };
    return b;
}

// The tax rows of one of table 4's figures, month by month: the input tax is
// the months' net credit (4(C)), the reverse-charge tax their 4(A)(3), each
// as the month's return counts it (its charges' tax with it).
void addTaxRows(Summary &out, int first, const std::array<Gstr3b::Figures, 13> &months,
                Gstr3b::Sums Gstr3b::Figures::*figure)
{
    // The labels and the taxes array below share one order, so index i names and picks the same
    // tax; index 4 is the total.
    const char *labels[5] = {"IGST", "CGST", "SGST", "CESS", "Total"};
    for (int i = 0; i < 5; ++i) {
        // This Figures is the array of thirteen doubles, not the Gstr3b::Figures in which the
        // months are given.
        Figures values{};
        for (size_t m = 0; m < 13; ++m) {
            const Gstr3b::Sums &s = months[m].*figure;
            const double taxes[5] = {s.igst, s.cgst, s.sgst, s.cessWithSpecial(),
                                     s.igst + s.cgst + s.sgst + s.cessWithSpecial()};
            values[m] = taxes[i];
        }
        out.rows.append({first + i, QString::fromLatin1(labels[i]), i == 4, values});
    }
}

// Column index (0 = April .. 11 = March) of a month number.
int monthIndex(int month)
{
    // April (4) gives 0 and December (12) gives 8; January (1) gives 9 and March (3) gives 11.
    return month >= 4 ? month - 4 : month + 8;
}

}  // namespace Gstr3bAnnualParts

Summary Compute(const Db &db)
{
    using namespace Gstr3bAnnualParts;
    Summary out;
    for (const Block &b : blocks()) {
        // The sums stand in the SELECT in the order of b.lines, which lets the loop below read
        // line i from column i + 1, after the date in column 0.
        QStringList sums;
        for (const Line &l : b.lines)
            sums << QStringLiteral("coalesce(sum(%1),0)").arg(QLatin1String(l.sum));
        const QString select = sums.join(QStringLiteral(", "));
        std::vector<Figures> values(b.lines.size(), Figures{});
        // One pass, grouped by kind and day in the order of the returns'
        // index (no sorting): each day counts in its month, whatever the
        // year; the year is every group, rows without a date included.
        QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, %1 FROM VAT WHERE %2 GROUP BY TransactionType, EntryDate")
                                   .arg(select, QLatin1String(b.where)));
        while (q.next()) {
            // A sale of 100 dated 5 May adds to index 1 and index 12; one of 40 without a date
            // adds to index 12 alone, so the year shows 140 while its months show 100.
            const QDate day = DbValue::fromStoredDate(q.value(0));
            for (size_t i = 0; i < b.lines.size(); ++i) {
                const double v = q.value(int(i) + 1).toDouble();
                if (day.isValid())
                    values[i][size_t(monthIndex(day.month()))] += v;
                values[i][12] += v;
            }
        }
        for (size_t i = 0; i < b.lines.size(); ++i) {
            const Line &l = b.lines[i];
            // The heading style hangs on the label's text: a line counts as a total only if it is
            // called exactly "Total".
            out.rows.append({l.sheetRow, QString::fromUtf8(l.label), QLatin1String(l.label) == QLatin1String("Total"),
                             values[i]});
        }
    }
    const std::array<Gstr3b::Figures, 13> months = Gstr3b::Gstr3bMonthFigures(db);
    addTaxRows(out, 27, months, &Gstr3b::Figures::itcAllKinds);
    addTaxRows(out, 34, months, &Gstr3b::Figures::itcReverseCharge);
    return out;
}

Header ReadHeader(const Db &db, const QString &companyName, const QString &gstin, const QDate &fyStart,
                  const QDate &fyEnd)
{
    Header h;
    QSqlQuery q = db.query(QStringLiteral("SELECT City FROM Company LIMIT 1"));
    // Without a Company row the header goes back with hasCompany false and its lines empty, and
    // WriteWorkbook then leaves rows 2 to 4 blank.
    if (!q.next())
        return h;
    h.hasCompany = true;
    h.companyLine = companyName + QLatin1Char(',') + q.value(0).toString();
    h.gstinLine = QStringLiteral("GSTIN: ") + gstin + QStringLiteral(" , Financial Year:") +
                  QString::number(fyStart.year()) + QLatin1Char('-') + QString::number(fyEnd.year());
    h.periodLine = QStringLiteral("Financial Year ") + FormatDMY(fyStart) + QStringLiteral(" To ") + FormatDMY(fyEnd);
    return h;
}

void WriteWorkbook(const QString &path, const Header &header, const Summary &summary)
{
    static const char *const months[12] = {"April",   "May",      "June",    "July",    "August",   "September",
                                           "October", "November", "December", "January", "February", "March"};
    XlsxCellStyle title;
    title.bold = true;
    title.fontSize = 14;
    title.fill = true;
    title.fillColour = 0x80FFFF;  // RGB(255, 255, 128)
    title.fontColourSet = true;
    XlsxCellStyle heading = title;
    heading.fontSize = 11;
    heading.border = true;
    XlsxCellStyle amount;
    amount.numFormat = "0.00";
    XlsxCellStyle totalAmount = heading;
    totalAmount.numFormat = "0.00";
    // The lambda gets a temporary name and must close the book before it returns, because the
    // finished file is renamed to path right after.
    Gstr3b::WriteWorkbookWhole(path, [&](const QString &part) {
        XlsxBook wb(part);
        if (header.hasCompany) {
            wb.text(2, 1, header.companyLine);
            wb.text(3, 1, header.gstinLine);
            wb.text(4, 1, header.periodLine);
        }
        auto monthHeadings = [&](int row, const QString &first) {
            wb.text(row, 1, first, &heading);
            for (int m = 0; m < 12; ++m)
                wb.text(row, 2 + m, QString::fromLatin1(months[m]), &heading);
            wb.text(row, 14, QStringLiteral("Total"), &heading);
        };
        monthHeadings(6, QStringLiteral("Particular"));
        wb.text(7, 1, QStringLiteral("Sale Summary"));
        monthHeadings(14, QStringLiteral("Purchase Summary"));
        monthHeadings(19, QStringLiteral("Output Tax"));
        monthHeadings(26, QStringLiteral("Input Tax"));
        monthHeadings(33, QStringLiteral("Reverse Charge Tax"));
        for (const Row &r : summary.rows) {
            wb.text(r.sheetRow, 1, r.label, r.total ? &heading : nullptr);
            // Values 0 to 11 go to columns 2 to 13 and the year to column 14. Adding 0.0 turns a
            // negative zero into a plain one.
            for (int c = 0; c < 13; ++c)
                wb.number(r.sheetRow, 2 + c, r.values[size_t(c)] + 0.0, r.total ? &totalAmount : &amount);
        }
        wb.fitColumns();
        // Comes after fitColumns, so the long title is not yet in the sheet when the column widths
        // are fitted.
        wb.merged(1, 1, 14, QStringLiteral("GSTR-3B SUMMARY REPORT"), &title);
        wb.freezePanes(0, 1);
        wb.close();
    });
}

}  // namespace Gstr3bAnnual
