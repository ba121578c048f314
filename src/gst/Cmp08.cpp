/*
 * Adds up a period's VAT rows into a fixed list of seven statement rows, renders them as grid
 * cells and print lines, and separately writes a workbook from GSTR-3B figures. Statement lays out
 * the rows first and then adds each group of its query to a sub-row and to that sub-row's heading
 * by list position, so the order of the rows is part of the arithmetic. PrintLines takes its texts
 * from Cells, so grid and print show the same amounts. WriteWorkbook gets its figures from the
 * caller and does not use the seven rows.
 */
#include "gst/Cmp08.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/XlsxBook.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr4.h"
#include "gst/ReturnFiles.h"

namespace Cmp08 {

namespace Cmp08Parts {

// Stored words are compared without regard to case, so "central" and "Central" choose the same
// row.
bool same(const QString &value, const char *text)
{
    return value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

// Adds the sums only: the target keeps its particulars and style, and its total tax follows by
// itself, as totalTax works it out from the four taxes.
void add(StatementRow &to, const StatementRow &s)
{
    to.taxable += s.taxable;
    to.igst += s.igst;
    to.cgst += s.cgst;
    to.sgst += s.sgst;
    to.cess += s.cess;
}

// The width of the particulars and of each amount on a printed line.
constexpr int kLabelWidth = 62;
// The space in front is included, which leaves 13 characters for the text: just enough for
// "1234567890.00" or the heading "Taxable Value".
constexpr int kAmountWidth = 14;

QString printLine(const QString &label, const QStringList &amounts)
{
    // Neither justify call cuts a text that is too long, so a label of more than 62 characters
    // pushes the amounts of its line to the right.
    QString out = label.leftJustified(kLabelWidth, QLatin1Char(' '));
    for (const QString &a : amounts)
        out += QLatin1Char(' ') + a.rightJustified(kAmountWidth - 1, QLatin1Char(' '));
    return out;
}

}  // namespace Cmp08Parts

QStringList Headings()
{
    // "Particulars" has to stay first, because PrintLines takes the first heading off as the
    // label. The other six stand over the amounts in the order Cells gives them.
    return {QStringLiteral("Particulars"), QStringLiteral("Taxable Value"), QStringLiteral("IGST Amt"),
            QStringLiteral("CGST Amt"),    QStringLiteral("SGST Amt"),      QStringLiteral("Cess Amt"),
            QStringLiteral("Total Tax")};
}

QList<StatementRow> Statement(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Cmp08Parts;
    using S = StatementRow::Style;
    // The loop below addresses these rows by index: 0 and 4 are headings that also carry the
    // totals, 1 and 2 split the outward supplies, 5 and 6 the inward ones, and 3 stays empty.
    // Adding or moving a row means changing those numbers.
    QList<StatementRow> rows = {
        {QStringLiteral("Outward Supplies"), S::Heading},
        {QStringLiteral("      Taxable Sales @ 1%"), S::SubRow},
        {QStringLiteral("      Nil Rated Sales"), S::SubRow},
        {QString(), S::Blank},
        {QStringLiteral("Inward Supplies on Which Tax is Payable"), S::Heading},
        {QStringLiteral("      Unregistered Dealer Purchases Liable for Reverse Charge"), S::SubRow},
        {QStringLiteral("      Interstate Purchae From Unregistered Dealer @ 5%"), S::SubRow},
    };
    // The period's index entries of the kinds the statement reads, grouped by
    // what decides a row; of the purchases only the unregistered dealers'
    // count, so the others are left out before grouping.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    // Both halves give ten columns in one order, as UNION ALL needs, so the purchases put '' where
    // the sales have ZeroTaxType. The numbers after GROUP BY are positions in the SELECT list. The
    // day condition is put into both halves, which is why its values are passed twice.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT TransactionType, coalesce(ZeroTaxType,''), coalesce(TaxationType,''), "
                       "coalesce(Region,''), coalesce(IGSTPercentage,0), coalesce(sum(TaxableAmt),0), "
                       "coalesce(sum(IGSTAmount),0), coalesce(sum(CGSTAmount),0), coalesce(sum(SGSTAmount),0), "
                       "coalesce(sum(AdditionalTaxAmount),0) FROM VAT "
                       "WHERE TransactionType IN ('Sale', 'Sale Return', 'Credit Note', 'CREDIT-NOTE') "
                       "AND %1 GROUP BY 1, 2, 3, 4, 5 "
                       "UNION ALL "
                       "SELECT TransactionType, '', coalesce(TaxationType,''), coalesce(Region,''), "
                       "coalesce(IGSTPercentage,0), coalesce(sum(TaxableAmt),0), coalesce(sum(IGSTAmount),0), "
                       "coalesce(sum(CGSTAmount),0), coalesce(sum(SGSTAmount),0), coalesce(sum(AdditionalTaxAmount),0) "
                       "FROM VAT WHERE TransactionType IN ('Purchase', 'Exp. Voucher') AND %1 "
                       "AND TaxationType = 'Unregistered Dealer' GROUP BY 1, 3, 4, 5")
            .arg(days.condition),
        days.values + days.values);
    while (q.next()) {
        const QString kind = q.value(0).toString();
        const QString zeroTax = q.value(1).toString();
        StatementRow s;
        s.taxable = q.value(5).toDouble();
        s.igst = q.value(6).toDouble();
        s.cgst = q.value(7).toDouble();
        s.sgst = q.value(8).toDouble();
        s.cess = q.value(9).toDouble();
        // What is not one of these two kinds counts as an outward supply below. That holds because
        // the query lets through the listed kinds only, so a kind added there needs its place here
        // too.
        if (same(kind, "Purchase") || same(kind, "Exp. Voucher")) {
            // Both conditions must hold: a Central purchase at 5 % goes to row 6, while a Central
            // one at 18 % or a 5 % one from another region goes to row 5. Comparing with == is
            // exact here, since 5 has an exact binary form.
            const bool interstateAt5 = same(q.value(3).toString(), "Central") && q.value(4).toDouble() == 5.0;
            add(rows[interstateAt5 ? 6 : 5], s);
            add(rows[4], s);
            continue;
        }
        // The heading takes the amount as well as the sub-row: a taxable sale of 1000 and an
        // exempt one of 200 leave 1200 in row 0, 1000 in row 1 and 200 in row 2. An empty
        // ZeroTaxType matches none of the four words and counts as taxable.
        add(rows[0], s);
        const bool zeroKind = same(zeroTax, "Exempt") || same(zeroTax, "Non GST") || same(zeroTax, "Zero Rated") ||
                              same(zeroTax, "Nil Rated");
        add(rows[zeroKind ? 2 : 1], s);
    }
    return rows;
}

QStringList Cells(const StatementRow &row)
{
    // Seven empty cells, as many as there are headings, so the row still fills its columns and
    // PrintLines, which calls first() on the list, always finds a cell.
    if (row.style == StatementRow::Style::Blank)
        return {QString(), QString(), QString(), QString(), QString(), QString(), QString()};
    return {row.particulars, Format2(row.taxable), Format2(row.igst), Format2(row.cgst),
            Format2(row.sgst),   Format2(row.cess),    Format2(row.totalTax())};
}

Gstr3b::Lines PrintLines(const QList<StatementRow> &rows, const QString &gstin, const QString &companyName)
{
    using namespace Cmp08Parts;
    Gstr3b::Lines out;
    out.append({Gstr3b::CompanyLine(gstin, companyName), false});
    out.append({QStringLiteral("GSTR - CMP -08  [See Rule 62]  Statement for payment of self-assessed tax"), false});
    // 62 + 6 * 14 = 146 characters, the length printLine gives for a label and six amounts, so the
    // rules span the table exactly.
    const int width = kLabelWidth + 6 * kAmountWidth;
    out.append({QString(width, QLatin1Char('-')), false});
    QStringList headings = Headings();
    const QString label = headings.takeFirst();
    out.append({printLine(label, headings), false});
    out.append({QString(width, QLatin1Char('-')), false});
    for (const StatementRow &r : rows) {
        const QStringList cells = Cells(r);
        out.append({printLine(cells.first(), cells.mid(1)), false});
    }
    out.append({QString(width, QLatin1Char('-')), false});
    return out;
}

QString WorkbookName(const QString &gstin, const QString &companyName, const QDate &to)
{
    return ReturnFiles::WorkbookName(QStringLiteral("CMP08_"), Gstr4::NamePiece(gstin), Gstr4::NamePiece(companyName), to);
}

void WriteWorkbook(const QString &path, const Gstr3b::Figures &f, const QString &gstin, const QString &companyName,
                   const QDate &from)
{
    XlsxCellStyle amount;
    amount.numFormat = "0.00";
    XlsxCellStyle bold;
    bold.bold = true;
    const QString year = from.toString(QStringLiteral("yyyy"));
    // The C locale gives the English short name whatever the computer's language is: a period
    // starting in April gives "Apr".
    const QString month = QLocale::c().toString(from, QStringLiteral("MMM"));
    // Halves go away from zero, so 0.125 becomes 0.13 and -0.125 becomes -0.13. Adding 0.0 turns a
    // negative zero, as left by rounding -0.001, into a plain zero.
    auto money = [](double v) { return RoundTo(v, 2, RoundMode::HalfAwayFromZero) + 0.0; };
    auto captions = [&](XlsxBook &wb, int row, std::initializer_list<const char *> texts) {
        int col = 1;
        for (const char *t : texts)
            wb.text(row, col++, QString::fromUtf8(t), &bold);
    };
    // The label goes into column A and the sums into B to F, so the order of v must be that of the
    // captions above them.
    auto five = [&](XlsxBook &wb, int row, const char *label, const Gstr3b::Sums &s) {
        wb.text(row, 1, QString::fromUtf8(label));
        const double v[5] = {s.taxable, s.igst, s.cgst, s.sgst, s.cess};
        for (int i = 0; i < 5; ++i)
            wb.number(row, 2 + i, money(v[i]), &amount);
    };
    // This table has no taxable value column, so the taxes begin in B, one column further left
    // than five puts them.
    auto four = [&](XlsxBook &wb, int row, const char *label, const Gstr3b::Sums &s) {
        wb.text(row, 1, QString::fromUtf8(label));
        const double v[4] = {s.igst, s.cgst, s.sgst, s.cess};
        for (int i = 0; i < 4; ++i)
            wb.number(row, 2 + i, money(v[i]), &amount);
    };
    // The book is written to part, the path handed in by WriteWorkbookWhole, and not to path
    // itself. The text and number calls name no sheet and go to the one added last, so a sheet
    // must be filled before the next addSheet.
    Gstr3b::WriteWorkbookWhole(path, [&](const QString &part) {
        XlsxBook wb(part, QStringLiteral("Index"));
        wb.text(1, 1, QStringLiteral("GSTR - CMP -08"), &bold);
        captions(wb, 3, {"GSTIN"});
        captions(wb, 4, {"Legal name of the registered person"});
        captions(wb, 5, {"Year"});
        captions(wb, 6, {"Month"});
        wb.text(3, 2, gstin);
        wb.text(4, 2, companyName);
        wb.text(5, 2, year);
        wb.text(6, 2, month);
        wb.fitColumns();

        wb.addSheet(QStringLiteral("3.1"));
        wb.text(1, 1, QStringLiteral("3.1 Details of Outward Supplies and inward supplies liable to reverse charge"),
                &bold);
        captions(wb, 2, {"Nature of Supplies", "Total Taxable value", "Integrated Tax", "Central Tax", "State/UT Tax",
                         "Cess"});
        five(wb, 3, "(a) Outward taxable supplies (other than zero rated, nil rated and exempted)", f.osupDet);
        five(wb, 4, "(b) Outward taxable supplies (zero rated)", f.osupZero);
        five(wb, 5, "(c) Other outward supplies (Nil rated, exempted)", f.osupNilExmp);
        five(wb, 6, "(d) Inward supplies (liable to reverse charge)", f.isupRev);
        five(wb, 7, "(e) Non-GST outward supplies", f.osupNonGst);
        wb.fitColumns();

        wb.addSheet(QStringLiteral("4"));
        wb.text(1, 1, QStringLiteral("4. Eligible ITC"), &bold);
        captions(wb, 2, {"Details", "Integrated Tax", "Central Tax", "State/UT Tax", "Cess"});
        // A composition dealer takes no input tax credit: the sheet shows
        // what the return's file carries.
        const Gstr3b::Figures filed = Gstr3b::FiledFigures(f, Gstr3b::JsonReturn::Cmp08);
        // Rows 6, 8 and 12 are fixed places in the table; the rows between them are left empty and
        // not closed up.
        four(wb, 6, "(3) Inward supplies liable to reverse charge (other than 1 & 2 above)", filed.itcReverseCharge);
        four(wb, 8, "(5) All other ITC", filed.itcAllOther);
        four(wb, 12, "(C) Net ITC Available", filed.itcAllKinds);
        wb.fitColumns();

        wb.addSheet(QStringLiteral("5"));
        wb.text(1, 1, QStringLiteral("5. Values of exempt, nil-rated and non-GST inward supplies"), &bold);
        captions(wb, 2, {"Nature of supplies", "Inter-State supplies", "Intra-State supplies"});
        wb.text(3, 1, QStringLiteral("From a supplier under composition scheme, Exempt and Nil rated supply"));
        wb.number(3, 2, money(f.inwardExemptInter), &amount);
        wb.number(3, 3, money(f.inwardExemptIntra), &amount);
        wb.text(5, 1, QStringLiteral("Non GST supply"));
        wb.number(5, 2, money(f.inwardNonGstInter), &amount);
        wb.number(5, 3, money(f.inwardNonGstIntra), &amount);
        wb.fitColumns();

        wb.addSheet(QStringLiteral("Form-3B"));
        captions(wb, 1, {"Legal name of the registered person"});
        captions(wb, 2, {"GSTIN"});
        captions(wb, 3, {"Year"});
        captions(wb, 4, {"Month"});
        wb.text(1, 2, companyName);
        wb.text(2, 2, gstin);
        wb.text(3, 2, year);
        wb.text(4, 2, month);
        wb.fitColumns();
        // Closed before the lambda returns, so the file at part is finished when
        // WriteWorkbookWhole takes over again.
        wb.close();
    });
}

}  // namespace Cmp08
