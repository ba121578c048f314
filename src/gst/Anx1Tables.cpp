/*
 * Turns the VAT rows of a period into two lists of text cells, one split by voucher and one by
 * place of supply, and works out totals, CSV lines and workbook rows from those cells alone. The
 * two loads are the only functions that touch the database. The functions after them read the
 * cells back by the column enums and turn text into numbers again where they need to add. So the
 * order in which a load fills a row, the headings, the widths and the enum must agree. No state is
 * kept between calls.
 */
#include "gst/Anx1Tables.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"
#include "gst/Gstr1Sections.h"
#include "gst/PlaceOfSupply.h"

namespace Anx1Tables {

namespace anx1_detail {

QString cellText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// NULL counts as 0. SQL gives NULL for a sum over nothing but NULLs, and such an amount then shows
// as zero instead of an empty cell.
double cellNumber(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

QString plainRate(const QVariant &v)
{
    return PlainNumber(cellNumber(v));
}

// Starts from the cell's text and not from the stored number, so a file cannot carry more decimals
// than the window shows.
QString plainCell(const QString &cell)
{
    return PlainNumber(Val(cell));
}

// Sums of "0.00" cells, kept to two decimals as the total boxes hold them.
double columnSum(const Rows &rows, int column)
{
    // Rounding after each addition keeps binary fractions from building up: 0.10 + 0.20 is brought
    // back to 0.30 before the next cell is added. A row too short for the column gives an empty
    // text through value() instead of an assertion.
    double sum = 0;
    for (const QStringList &r : rows)
        sum = Round2(sum + Val(r.value(column)));
    return sum;
}

}  // namespace anx1_detail

using namespace anx1_detail;

const QStringList &SaleSideKinds()
{
    return GstKinds::OutwardKinds();
}

QVariant TypedEntry(const QString &text)
{
    // The QVariant holds either a double or a QString, and that type is all that tells a number
    // cell from a text cell in the sheet rows.
    double n = 0;
    if (TryParseNumber(text, &n))
        return n;
    return text;
}

// ---------------------------------------------------------------- B2B

QStringList B2bHeadings()
{
    return {"GSTIN / UIN", "Name", "Doc Type", "Inv. No.", "Inv. Dt.", "Bill Amt", "POS", "HSN Code", "Rate",
            "Taxable Amt", "IGST %", "IGST", "CGST %", "CGST", "SGST %", "SGST", "Cess", "VoucherID"};
}

QList<int> B2bWidths()
{
    // One width per column, in the order of B2bCol. The three split rates and the voucher id are
    // hidden, but their cells are filled all the same, because B2bTotals reads the id.
    return {1800, 2300, 800, 1200, 1300, 1500, 750, 1100, 1000, 1400, 0, 1200, 0, 1200, 0, 1200, 1200, 0};
}

Rows B2bLoad(const Db &db, const QDate &from, const QDate &to)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    // The placeholders are positional, so values go in as their conditions stand in the text: the
    // days first, then the kinds that InFilter adds.
    QVariantList params = days.values;
    // The party is joined, not looked up row by row: a party whose account
    // is gone shows empty party cells instead of stopping the list.
    QString sql = QStringLiteral(
        "SELECT v.EntryDate, v.VoucherID, v.IGSTPercentage, v.CGSTPercentage, v.SGSTPercentage, v.TotalAmount, "
        "v.PurchaseBillNo, v.HSNCode, v.TransactionType, sum(v.TaxableAmt), sum(v.IGSTAmount), sum(v.CGSTAmount), "
        "sum(v.SGSTAmount), sum(v.AdditionalTaxAmount), sum(v.SpecialCessAmt), a.OT21, a.AccountName, a.OT23 "
        "FROM VAT v LEFT JOIN Account a ON a.AccountID = v.AccountID "
        "WHERE ") + days.condition + QStringLiteral(" AND v.TaxSystem = 'GST' AND v.InputTaxCredit = 'Y' AND ");
    sql += GstKinds::InFilter(QStringLiteral("v.TransactionType"), SaleSideKinds(), params);
    // Grouped with the date and voucher first, so the groups come out in the
    // list's order without a second sort.
    sql += QStringLiteral(
        " GROUP BY v.EntryDate, v.VoucherID, v.AccountID, v.IGSTPercentage, v.CGSTPercentage, v.SGSTPercentage, "
        "v.TotalAmount, v.AdditionalTaxPercentage, v.PurchaseBillNo, v.HSNCode, v.TransactionType "
        "ORDER BY v.EntryDate, v.VoucherID");
    // The additional tax rate takes part in the grouping but is not selected. One bill can
    // therefore give two lines that agree in each rate shown and differ only in their amounts.
    QSqlQuery q = db.query(sql, params);
    Rows rows;
    // A year has a few hundred dates against tens of thousands of rows.
    QHash<QString, QString> dates;
    while (q.next()) {
        const QString stored = q.value(0).toString();
        // The stored text is the key, so each distinct date is converted once. The iterator is
        // used up within this pass, before a later insert could make it invalid.
        auto date = dates.constFind(stored);
        if (date == dates.constEnd())
            date = dates.insert(stored, Gstr1Sections::LongDate(DbValue::fromStoredDate(q.value(0))));
        QStringList r;
        r.reserve(B2bColumnCount);
        // The cells follow B2bCol while the indexes follow the SELECT list, so a column added in
        // the middle of the SELECT shifts the numbers here. The IGST percentage fills both Rate
        // and IGST %. Cess is additional tax plus special cess: 10 and 2.5 give 12.50.
        r << cellText(q.value(15)) << cellText(q.value(16)) << cellText(q.value(8)) << cellText(q.value(6))
          << *date << Format2(cellNumber(q.value(5)))
          << PlaceOfSupply::Text(cellText(q.value(17))) << cellText(q.value(7)) << plainRate(q.value(2))
          << Format2(cellNumber(q.value(9))) << plainRate(q.value(2)) << Format2(cellNumber(q.value(10)))
          << plainRate(q.value(3)) << Format2(cellNumber(q.value(11))) << plainRate(q.value(4))
          << Format2(cellNumber(q.value(12))) << Format2(cellNumber(q.value(13)) + cellNumber(q.value(14)))
          << QString::number(q.value(1).toLongLong());
        rows.append(r);
    }
    return rows;
}

QStringList B2bTotalLabels()
{
    return {QStringLiteral("Total Bills Amount"), QStringLiteral("Taxable Amount"), QStringLiteral("IGST Amount"),
            QStringLiteral("CGST Amount"),        QStringLiteral("SGST Amount"),    QStringLiteral("Total Additional Tax"),
            QStringLiteral("Total Tax Amount")};
}

QStringList B2bTotals(const Rows &rows)
{
    double bills = 0;
    QSet<QString> counted;
    for (const QStringList &r : rows) {
        // A bill with two rates has two rows, and both carry the whole bill amount: 1180.00 on
        // each must add 1180, not 2360. Taxable value and taxes are split between the rows, so
        // those are summed over all of them.
        if (counted.contains(r.value(B2bVoucherId)))
            continue;
        counted.insert(r.value(B2bVoucherId));
        bills = Round2(bills + Val(r.value(B2bBillAmount)));
    }
    const double igst = columnSum(rows, B2bIgst), cgst = columnSum(rows, B2bCgst), sgst = columnSum(rows, B2bSgst);
    // The order is that of B2bTotalLabels, as a total and its label are matched by position alone.
    return {FormatIndianAmount(bills),
            FormatIndianAmount(columnSum(rows, B2bTaxable)),
            FormatIndianAmount(igst),
            FormatIndianAmount(cgst),
            FormatIndianAmount(sgst),
            rows.isEmpty() ? QStringLiteral("0") : Format2(columnSum(rows, B2bCess)),
            FormatIndianAmount(Round2(cgst + igst + sgst))};
}

QStringList B2bCsvHeadings()
{
    return Gstr1Sections::B2bCsvHeadings();
}

Rows B2bCsvRows(const Rows &rows)
{
    Rows out;
    out.reserve(rows.size());
    for (const QStringList &r : rows) {
        // The headings are borrowed from the GSTR-1 sections, so the cells have to follow that
        // list's order. The fixed and empty cells keep the later ones in their columns.
        out.append({r.value(B2bGstin), r.value(B2bName), r.value(B2bInvoiceNo), r.value(B2bDate),
                    plainCell(r.value(B2bBillAmount)), r.value(B2bPlace), QStringLiteral("N"), QString(),
                    QStringLiteral("Regular"), QString(), plainCell(r.value(B2bRate)), plainCell(r.value(B2bTaxable)),
                    plainCell(r.value(B2bCess))});
    }
    return out;
}

QStringList B2bSheetHeadings()
{
    return Gstr1Sections::B2bSheetHeadings();
}

QList<QVariantList> B2bSheetRows(const Rows &rows)
{
    QList<QVariantList> out;
    out.reserve(rows.size());
    for (const QStringList &r : rows) {
        if (r.value(B2bDate).isEmpty())
            continue;
        // GSTIN, invoice number, name and place stay text: a typed "007"
        // would lose its zeros.
        out.append({r.value(B2bGstin), r.value(B2bInvoiceNo), r.value(B2bDate), r.value(B2bName), r.value(B2bPlace),
                    TypedEntry(r.value(B2bBillAmount)), QStringLiteral("N"), QStringLiteral("Regular"), QString(),
                    TypedEntry(r.value(B2bRate)), TypedEntry(r.value(B2bTaxable)), TypedEntry(r.value(B2bCess))});
    }
    return out;
}

// ---------------------------------------------------------------- B2C

QStringList B2cHeadings()
{
    return {"", "State Code", "Diff. Tax%", "IGST Sec.", "Tax %", "Taxable Amt", "IGST Amt", "CGST Amt", "SGST Amt",
            "Add. Tax Amt"};
}

QList<int> B2cWidths()
{
    return {0, 2000, 1300, 1200, 1000, 1700, 1850, 1850, 1850, 1800};
}

Rows B2cLoad(const Db &db, const QDate &from, const QDate &to)
{
    QVariantList params;
    QString sql = QStringLiteral(
        "SELECT v.StateCode, v.IGSTPercentage, sum(v.TaxableAmt), sum(v.IGSTAmount), sum(v.CGSTAmount), "
        "sum(v.SGSTAmount), sum(v.AdditionalTaxAmount), sum(v.SpecialCessAmt) FROM VAT v WHERE ");
    // Here the kinds stand before the days in the text, the reverse of B2bLoad, so InFilter fills
    // params first and the day values are added after it.
    sql += GstKinds::InFilter(QStringLiteral("v.TransactionType"), SaleSideKinds(), params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    // A comparison with NULL is never true, so the test for a rate other than zero also drops rows
    // without an IGST percentage. Grouping goes by all four rates while only the IGST rate is
    // shown, so one state can have two lines with the same Tax %.
    sql += QStringLiteral(" AND ") + days.condition +
           QStringLiteral(" AND v.InputTaxCredit = 'N' AND v.IGSTPercentage <> 0 "
                          "GROUP BY v.StateCode, v.IGSTPercentage, v.SGSTPercentage, v.CGSTPercentage, "
                          "v.AdditionalTaxPercentage ORDER BY v.StateCode, v.IGSTPercentage, v.SGSTPercentage, "
                          "v.CGSTPercentage, v.AdditionalTaxPercentage");
    params << days.values;
    QSqlQuery q = db.query(sql, params);
    Rows rows;
    while (q.next()) {
        // A state code never stored reads as 0, which names no state.
        const QString place = q.value(0).isNull() ? QStringLiteral("0-") : PlaceOfSupply::Text(q.value(0).toString());
        rows.append({QString(), place, QStringLiteral("100"), QStringLiteral("No"), plainRate(q.value(1)),
                     Format2(cellNumber(q.value(2))), Format2(cellNumber(q.value(3))), Format2(cellNumber(q.value(4))),
                     Format2(cellNumber(q.value(5))), Format2(cellNumber(q.value(7)) + cellNumber(q.value(6)))});
    }
    return rows;
}

QStringList B2cTotalLabels()
{
    return {QStringLiteral("Taxable Value"), QStringLiteral("IGST Amount"), QStringLiteral("CGST Amount"),
            QStringLiteral("SGST Amount"), QStringLiteral("Additional Tax Amount"), QStringLiteral("Total Tax Amount")};
}

QStringList B2cTotals(const Rows &rows)
{
    // The three sums are kept as numbers because the last total adds them again: 180 + 90 + 90
    // gives 360, which the formatted texts could not be used for.
    const double igst = columnSum(rows, B2cIgst), cgst = columnSum(rows, B2cCgst), sgst = columnSum(rows, B2cSgst);
    return {FormatIndianAmount(columnSum(rows, B2cTaxable)), FormatIndianAmount(igst), FormatIndianAmount(cgst),
            FormatIndianAmount(sgst), FormatIndianAmount(columnSum(rows, B2cCess)),
            FormatIndianAmount(Round2(igst + cgst + sgst))};
}

QStringList B2cCsvHeadings()
{
    return Gstr1Sections::B2csCsvHeadings();
}

// The amounts keep the window's "0.00" form here, whereas B2bCsvRows passes its amounts through
// plainCell.
Rows B2cCsvRows(const Rows &rows)
{
    Rows out;
    out.reserve(rows.size());
    for (const QStringList &r : rows)
        out.append({QStringLiteral("OE"), r.value(B2cPlace), r.value(B2cRate), r.value(B2cTaxable), r.value(B2cCess),
                    QString()});
    return out;
}

QStringList B2cSheetHeadings()
{
    // Rate and taxable value come before the place, unlike in the CSV lines, so B2cSheetRows has
    // to be kept in step with this list and not with B2cCsvRows.
    return {QStringLiteral("Type"), QStringLiteral("Rate"), QStringLiteral("Taxable Value"),
            QStringLiteral("Place Of Supply"), QStringLiteral("Cess Amount")};
}

QList<QVariantList> B2cSheetRows(const Rows &rows)
{
    QList<QVariantList> out;
    out.reserve(rows.size());
    for (const QStringList &r : rows) {
        // B2cLoad gives a NULL state code the text "0-", which is not empty, so such a row stays
        // in the sheet.
        if (r.value(B2cPlace).isEmpty())
            continue;
        out.append({QStringLiteral("OE"), TypedEntry(r.value(B2cRate)), TypedEntry(r.value(B2cTaxable)),
                    r.value(B2cPlace), TypedEntry(r.value(B2cCess))});
    }
    return out;
}

}  // namespace Anx1Tables
