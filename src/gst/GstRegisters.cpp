/*
 * Loads three GST registers from the Voucher and VAT tables: bills (one line a bill, or one a tax
 * row), bills with a column group per tax rate, and days split by rate. A load turns the kind list
 * into bound tests, runs its queries and returns rows of finished display texts. The totals are
 * added from those texts, so they agree with what is shown, and the workbook writers take rows of
 * the same shape. Column builders, loads, totals and writers share column positions and must
 * change together.
 */
#include "gst/GstRegisters.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtSql/QSqlQuery>
#include <sqlite3.h>
#include <array>
#include <map>
#include <optional>
#include <vector>
#include <tuple>

#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"
#include "gst/GstSelfAudit.h"

namespace GstRegisters {

namespace gst_register_detail {

// "dd-MM-yyyy" of a stored ISO date, written straight from its digits (a
// year's list repeats a few hundred dates over thousands of lines).
QString dayText(const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    const QString iso = stored.toString();
    // Only the first ten characters count: "2024-04-01 10:30:00" gives "01-04-2024".
    if (iso.size() >= 10 && iso.at(4) == QLatin1Char('-') && iso.at(7) == QLatin1Char('-')) {
        bool digits = true;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            digits = digits && iso.at(i).isDigit();
        // Digits in the right places are not enough: "2024-02-30" passes the loop but is no date.
        if (digits && QDate::fromString(iso.left(10), Qt::ISODate).isValid())
            return iso.mid(8, 2) + QLatin1Char('-') + iso.mid(5, 2) + QLatin1Char('-') + iso.left(4);
    }
    // Text that fails the test above ends here, where FormatDMY decides what an invalid date looks
    // like.
    return FormatDMY(QDate::fromString(iso.left(10), Qt::ISODate));
}

// The "0.00" text of an amount; most cells of the registers are zero.
QString amountText(double v)
{
    static const QString zero = QStringLiteral("0.00");
    // A negative zero equals 0 as well, so it shows as "0.00" without a sign.
    return v == 0 ? zero : Format2(v);
}

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

double amountOf(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Amount cells are added in paise, so a column of "0.00" texts that cancels
// out sums to exactly zero.
qint64 paiseOf(const QString &cell)
{
    if (cell.isEmpty() || cell == QLatin1String("0.00"))
        return 0;
    // Rounds rather than cuts: 1.15 * 100 is 114.99999999999999 as a double and must count as 115
    // paise.
    return qRound64(Val(cell) * 100.0);
}

QString rupeesOfPaise(qint64 paise)
{
    return FormatIndianAmount(double(paise) / 100.0);
}

// The period's days and the kinds test for a query.
QString periodAndKinds(const QString &dateColumn, const QString &kindColumn, const QDate &from, const QDate &to,
                       const QStringList &kinds, QVariantList &params)
{
    const Balance::DaySpan days = Balance::DaysOf(dateColumn, from, to);
    // The days go into params before the kinds, just as their marks stand in the text. Callers
    // that add further tests must append text and values in step too.
    params << days.values;
    return days.condition + QStringLiteral(" AND ") + GstKinds::InFilter(kindColumn, kinds, params);
}

Columns columns(const QStringList &headings, const QList<int> &widths, const QString &alignment)
{
    return {headings, widths, alignment};
}

// A date cell of the workbooks: the list's "dd-MM-yyyy" written as a date
// shown "dd-MMM-yy"; text that is no date stays text.
void writeDateCell(XlsxBook &book, int row, int column, const QString &listText, const XlsxCellStyle &dateStyle,
                   const XlsxCellStyle &cellStyle)
{
    const QDate d = QDate::fromString(listText, QStringLiteral("dd-MM-yyyy"));
    if (d.isValid())
        book.date(row, column, d, dateStyle);
    else
        book.text(row, column, listText, &cellStyle);
}

constexpr unsigned int excelColour(unsigned int red, unsigned int green, unsigned int blue)
{
    // Red sits in the lowest byte: (48, 141, 177) gives 0xB18D30.
    return (blue << 16) | (green << 8) | red;
}

using RateKey = std::tuple<double, double, double, double, double>;
// The tuple gives a rate set the ordering std::map needs. Rates are compared exactly, which works
// because both sides are read from the same VAT columns with the same coalesce.
RateKey keyOf(const RateSet &s)
{
    return {s.igst, s.cgst, s.sgst, s.additional, s.special};
}

// The (input tax credit, region) pairs of the ticked classes.
QList<QPair<QString, QString>> tickedPairs(const ClassFilter &f)
{
    // The result is empty when no class is ticked, and callers must catch that before classTest.
    QList<QPair<QString, QString>> pairs;
    if (f.b2bLocal)
        pairs.append({QStringLiteral("Y"), QStringLiteral("Local")});
    if (f.b2cLocal)
        pairs.append({QStringLiteral("N"), QStringLiteral("Local")});
    if (f.b2bInterstate)
        pairs.append({QStringLiteral("Y"), QStringLiteral("Central")});
    if (f.b2cInterstate)
        pairs.append({QStringLiteral("N"), QStringLiteral("Central")});
    return pairs;
}

// The list must not be empty, as "()" is no valid SQL. The outer brackets hold the OR terms
// together when the caller joins the test to others with AND.
QString classTest(const QList<QPair<QString, QString>> &pairs, QVariantList &params)
{
    QStringList terms;
    for (const auto &p : pairs) {
        terms << QStringLiteral("(InputTaxCredit = ? AND Region = ?)");
        params << p.first << p.second;
    }
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Whether a bill of the class its first tax row names is listed: the self
// audits' class rule, where a class that is none of the four is always listed.
bool classListed(const QString &region, const QString &credit, const ClassFilter &f)
{
    GstSelfAudit::Classes c;
    c.b2bLocal = f.b2bLocal;
    c.b2csLocal = f.b2cLocal;
    c.b2bInterstate = f.b2bInterstate;
    c.b2csInterstate = f.b2cInterstate;
    // Credit comes before region in this call, the reverse of this function's own parameters; both
    // are strings, so the compiler would not notice a swap.
    return GstSelfAudit::ClassTicked(c, credit, region);
}

// A cell as the query object would have handed it over, for the rare cell
// whose storage class its column does not expect.
QVariant cellVariant(const DbRowReader &r, int c)
{
    switch (r.type(c)) {
    case SQLITE_INTEGER: return QVariant(r.whole(c));
    case SQLITE_FLOAT: return QVariant(r.number(c));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB: return QVariant(r.utf8(c).toByteArray());
    default: return QVariant(r.text(c));
    }
}

// textOf and amountOf of a cell read straight from the engine.
QString cellText(const DbRowReader &r, int c)
{
    switch (r.type(c)) {
    case SQLITE_TEXT: return r.text(c);
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER: return QString::number(r.whole(c));
    // Fractions and blobs take the way through QVariant, so their text is the one a query object
    // would give.
    default: return textOf(cellVariant(r, c));
    }
}

double cellAmount(const DbRowReader &r, int c)
{
    switch (r.type(c)) {
    case SQLITE_FLOAT:
    case SQLITE_INTEGER: return r.number(c);
    case SQLITE_NULL: return 0.0;
    default: return amountOf(cellVariant(r, c));
    }
}

// The lines of the bill register from a query giving the id, bill number,
// date, party and GSTIN, seven amounts and the kind, in that order, read
// straight from the engine (a year holds tens of thousands of bills). A
// year repeats a few hundred dates, so each date's text is made once.
BillRegister registerLines(DbRowReader &r, bool withReturns, bool reverseAmounts)
{
    BillRegister out;
    // The raw bytes of the last date read. Remembering one date is enough because the queries sort
    // by date, which puts equal dates side by side.
    QByteArray storedDay;
    QString dayCell;
    bool haveDay = false;
    while (r.next()) {
        // Column 12 is the kind. A return that is not wanted is skipped before any other cell is
        // read.
        const bool reversed = IsReturnOrNote(cellText(r, 12));
        if (reversed && !withReturns)
            continue;
        if (r.type(2) != SQLITE_TEXT) {
            dayCell = dayText(cellVariant(r, 2));
            // The cell text no longer belongs to storedDay. Without this reset, a next row whose
            // date equals storedDay would show the wrong day.
            haveDay = false;
        } else if (!haveDay || r.utf8(2) != storedDay) {
            storedDay = r.utf8(2).toByteArray();
            dayCell = dayText(QVariant(r.text(2)));
            haveDay = true;
        }
        QStringList line;
        line.reserve(12);
        line << cellText(r, 0) << cellText(r, 1) << dayCell << cellText(r, 3) << cellText(r, 4);
        for (int c = 5; c <= 11; ++c) {
            const double v = cellAmount(r, c);
            // With reverseAmounts a return of 118 counts as -118. Subtracting from 0.0 keeps a
            // zero amount a plain zero, where a minus sign would make it a negative one.
            line << amountText(reversed && reverseAmounts ? 0.0 - v : v);
        }
        out.rows.append(line);
        // Runs parallel to rows, one flag for each line, so the two must be appended together.
        out.reversed.append(reversed);
    }
    return out;
}

}  // namespace gst_register_detail

using namespace gst_register_detail;

// Case matters here: "sale return" does not count, and a spelling is recognised only when it
// stands in the list exactly.
bool IsReturnOrNote(const QString &kind)
{
    static const QStringList kinds{QStringLiteral("Sale Return"), QStringLiteral("Purchase Return"),
                                   QStringLiteral("Credit Note"), QStringLiteral("Credit.Note"),
                                   QStringLiteral("Credit-Note"), QStringLiteral("CREDIT-NOTE"),
                                   QStringLiteral("Debit Note"),  QStringLiteral("Debit.Note"),
                                   QStringLiteral("DEBIT-NOTE")};
    return kinds.contains(kind, Qt::CaseSensitive);
}

// Used for reads of Voucher; the reads of VAT take the kinds as given. {"Sale", "Sale Return"}
// gains "Order", {"Purchase"} stays as it is, and a list already holding "Order" gets no second
// one.
QStringList VoucherKinds(const QStringList &kinds)
{
    QStringList out = kinds;
    if (kinds.contains(QStringLiteral("Sale"), Qt::CaseInsensitive) &&
        !kinds.contains(QStringLiteral("Order"), Qt::CaseInsensitive))
        out.append(QStringLiteral("Order"));
    return out;
}

QString RateText(double rate)
{
    return PlainNumber(rate);
}

// ---- Bill register ----

Columns InitialColumns()
{
    // Headings, widths and alignment letters are cut at the same column, so the three stay equally
    // long.
    Columns c = SimpleColumns();
    c.headings = c.headings.mid(0, SSplCess);
    c.widths = c.widths.mid(0, SSplCess);
    c.alignment.truncate(SSplCess);
    return c;
}

// The order is that of the cells registerLines writes. Each heading has one width and one
// alignment letter; a width of 0 hides the ID, which stays in the row for the caller.
Columns SimpleColumns()
{
    return columns({"ID", "Bill No.", "Date", "Party", "GST No.", "Bill Amt", "Taxable Amt", "SGST Amt", "CGST Amt",
                    "IGST Amt", "Cess Amt", "Spl. Cess Amt"},
                   {0, 1200, 1400, 2800, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500}, QStringLiteral("lllllrrrrrrr"));
}

// "Tax %" stands at index 7 and pushes the tax amounts one place to the right, so this layout
// needs column indexes of its own.
Columns ExpandedColumns()
{
    return columns({"ID", "Bill No.", "Date", "Party", "GST No.", "Bill Amt", "Taxable Amt", "Tax %", "SGST Amt",
                    "CGST Amt", "IGST Amt", "Cess Amt"},
                   {0, 1000, 1400, 2800, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500}, QStringLiteral("lllllrrrrrrr"));
}

// A kinds text that is not wholly quoted names gives no kinds, hence the test "0 = 1" and an empty
// register.
BillRegister SimpleLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, bool withReturns)
{
    QVariantList params;
    const QString where = periodAndKinds(QStringLiteral("v.EntryDate"), QStringLiteral("v.TransactionType"), from, to,
                                         VoucherKinds(GstKinds::ParseQuoted(kinds)), params);
    // registerLines reads by position: the seven amounts must stay columns 5 to 11 and the kind
    // column 12.
    DbRowReader q(
        db,
        QStringLiteral("SELECT v.VoucherID, v.PurchaseBillNo, v.EntryDate, v.PartyName, a.OT21, v.TotalAmount, "
                       "coalesce(v.BasicAmount, 0) + coalesce(v.MarginDiscountAmount, 0), v.SGSTAmount, v.CGSTAmount, "
                       "v.IGSTAmount, v.AdditionalTaxAmount, v.SpecialCessAmt, v.TransactionType "
                       "FROM Voucher v LEFT JOIN Account a ON a.AccountID = v.PartyID WHERE ") +
            // "+" keeps the ordering from drawing the planner to the date
            // index, which would read every voucher of the period to keep a
            // few kinds; the kind and date index reads only those kinds.
            where + QStringLiteral(" ORDER BY +v.EntryDate, v.VchNo, v.VoucherID"),
        params);
    return registerLines(q, withReturns, true);
}

// Reads tax rows, not bills: a bill with two tax rows gives two lines, each repeating the bill
// amount. The rowid at the end of the ordering keeps a bill's rows in a fixed order.
BillRegister ExpandLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, bool withReturns)
{
    QVariantList params;
    const QString where = periodAndKinds(QStringLiteral("t.EntryDate"), QStringLiteral("t.TransactionType"), from, to,
                                         GstKinds::ParseQuoted(kinds), params);
    DbRowReader q(db, QStringLiteral("SELECT t.VoucherID, t.PurchaseBillNo, t.EntryDate, t.PartyName, a.OT21, "
                                          "t.TotalAmount, t.TaxableAmt, t.IGSTPercentage, t.SGSTAmount, t.CGSTAmount, "
                                          "t.IGSTAmount, t.AdditionalTaxAmount, t.TransactionType "
                                          "FROM VAT t LEFT JOIN Account a ON a.AccountID = t.PartyID WHERE ") +
                               where + QStringLiteral(" ORDER BY t.EntryDate, t.VchNo, t.VoucherID, t.rowid"),
                           params);
    // Amounts stay as stored, also for returns. The tax rate is one of the seven amount cells
    // here, so turning the signs would turn the rate as well.
    return registerLines(q, withReturns, false);
}

// Cess stands apart from the other figures. Taxable 1000, CGST 90, SGST 90 and cess 10 give a
// first figure of 1180, a tax figure of 180 and the cess of 10 on its own.
Totals BillRegisterTotal(const Rows &rows, bool expanded)
{
    qint64 taxable = 0, igst = 0, cgst = 0, sgst = 0, additional = 0;
    for (const QStringList &r : rows) {
        taxable += paiseOf(r.value(expanded ? int(ETaxable) : int(STaxable)));
        igst += paiseOf(r.value(expanded ? int(EIgst) : int(SIgst)));
        cgst += paiseOf(r.value(expanded ? int(ECgst) : int(SCgst)));
        sgst += paiseOf(r.value(expanded ? int(ESgst) : int(SSgst)));
        // The simple layout has two cess columns, the expanded one a single column. A row too
        // short for an index gives an empty text, which counts as zero.
        additional += expanded ? paiseOf(r.value(ECess)) : paiseOf(r.value(SCess)) + paiseOf(r.value(SSplCess));
    }
    const qint64 tax = igst + cgst + sgst;
    return {rupeesOfPaise(taxable + tax), rupeesOfPaise(taxable), rupeesOfPaise(igst),      rupeesOfPaise(cgst),
            rupeesOfPaise(sgst),          rupeesOfPaise(additional), rupeesOfPaise(tax)};
}

void WriteBillRegisterWorkbook(const QString &path, const QString &companyName, const QDate &from, const QDate &to,
                               const QStringList &headings, const Rows &rows)
{
    XlsxBook book(path);
    const XlsxCellStyle title = XlsxReportStyle::Title();
    const XlsxCellStyle heading = XlsxReportStyle::Heading(excelColour(48, 141, 177));
    const XlsxCellStyle cell = XlsxReportStyle::Cell();
    // Same borders and font as the other cells; only the number format differs.
    XlsxCellStyle date = cell;
    date.numFormat = "dd-mmm-yy";
    const QString period = QStringLiteral("GST REGISTER REPORT FROM ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    // Every sheet begins with the titles and the headings. The columns are
    // fitted while the title and the period still stand in column A alone,
    // so a long company name widens it.
    XlsxListSheets sheets(book, 3, [&](XlsxBook &b) {
        b.merged(1, 1, 9, companyName, &title);
        b.widen(1, int(companyName.size()));
        b.merged(2, 1, 9, period);
        b.widen(1, int(period.size()));
        // The hidden "ID" column (list column 0) is not written.
        for (int c = 1; c < headings.size(); ++c)
            b.text(3, c, headings.at(c), &heading);
    });
    for (const QStringList &line : rows) {
        // Each call hands out the next free row, so it is made once per line.
        const int sheetRow = sheets.next();
        // List column c lands in sheet column c. A line shorter than the headings gives empty
        // cells.
        for (int c = 1; c < headings.size(); ++c) {
            if (c == SDate)
                writeDateCell(book, sheetRow, c, line.value(c), date, cell);
            else
                book.entry(sheetRow, c, line.value(c), &cell);
        }
    }
    // Fitting waits until every line is written, as the widths follow the contents, and must come
    // before close.
    book.fitColumns();
    book.close();
}

// ---- Bill-wise register ----

Columns BillWiseInitialColumns()
{
    return columns({"ID", "Bill No.", "Date", "Party", "GST No.", "Bill Amt"}, {0, 1200, 1400, 2800, 1500, 1500},
                   QStringLiteral("lllllr"));
}

// Six fixed columns, one for the zero rate, six per rate set and three totals: two sets give 6 + 1
// + 12 + 3 = 22 columns. BillWiseLoad writes its cells in exactly this order.
Columns BillWiseColumns(const QList<RateSet> &sets)
{
    Columns c = BillWiseInitialColumns();
    auto add = [&c](const QString &heading, int width) {
        c.headings << heading;
        c.widths << width;
        c.alignment += QLatin1Char('r');
    };
    add(QStringLiteral("0 %"), 1500);
    for (const RateSet &s : sets) {
        add(RateText(s.igst) + QStringLiteral("% Amt."), 1500);
        add(QStringLiteral("IGST ") + RateText(s.igst) + QLatin1Char('%'), 1500);
        // Both halves are named from the IGST rate, so a set at 18 reads "CGST 9%" and "SGST 9%".
        add(QStringLiteral("CGST ") + RateText(s.igst / 2) + QLatin1Char('%'), 1500);
        add(QStringLiteral("SGST ") + RateText(s.igst / 2) + QLatin1Char('%'), 1500);
        add(QStringLiteral("Cess ") + RateText(s.additional) + QLatin1Char('%'), 1400);
        add(QStringLiteral("Sp. Cess ") + RateText(s.special) + QLatin1Char('%'), 1400);
    }
    add(QStringLiteral("Taxable Amt"), 1500);
    add(QStringLiteral("Tax Amt"), 1500);
    add(QStringLiteral("Total Amt"), 1500);
    return c;
}

// Sets differ when any of the five rates differs, so 18 % with and without cess makes two column
// groups. Rows without an IGST rate are left out, as they belong to the "0 %" column. The ordering
// fixes the order of the groups.
QList<RateSet> RateSets(const Db &db, const QDate &from, const QDate &to, const QStringList &kinds)
{
    QVariantList params;
    const QString where = periodAndKinds(QStringLiteral("EntryDate"), QStringLiteral("TransactionType"), from, to, kinds, params);
    QSqlQuery q = db.query(QStringLiteral("SELECT DISTINCT coalesce(IGSTPercentage, 0), coalesce(CGSTPercentage, 0), "
                                          "coalesce(SGSTPercentage, 0), coalesce(AdditionalTaxPercentage, 0), "
                                          "coalesce(SpecialCess, 0) FROM VAT WHERE ") +
                               where + QStringLiteral(" AND coalesce(IGSTPercentage, 0) <> 0 ORDER BY 1, 2, 3, 4, 5"),
                           params);
    QList<RateSet> sets;
    while (q.next())
        sets.append({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                     q.value(4).toDouble()});
    return sets;
}

// First the rate sets fix the columns, then two reads of VAT collect each bill's class and its
// sums in hashes, and a last read walks the bills in order and looks both up. No query is run per
// bill. The kinds of the tax rows and those of the bills differ by "Order".
BillWise BillWiseLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, const ClassFilter &filter)
{
    const QStringList rowKinds = GstKinds::ParseQuoted(kinds);
    BillWise out;
    out.sets = RateSets(db, from, to, rowKinds);
    out.columns = BillWiseColumns(out.sets);
    const int groups = int(out.sets.size());
    // Gives each rate set its position in out.sets, which is also its column group.
    std::map<RateKey, int> groupOf;
    for (int g = 0; g < groups; ++g)
        groupOf.emplace(keyOf(out.sets.at(g)), g);

    // The bills of the period, as one sub-query the tax-row reads share.
    QVariantList billParams;
    // billParams belongs to the marks of this text. Three queries contain the text, so each of
    // them binds these values again.
    const QString billWhere =
        periodAndKinds(QStringLiteral("v.EntryDate"), QStringLiteral("v.TransactionType"), from, to,
                       VoucherKinds(rowKinds), billParams) +
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM SaleType s WHERE s.SaleTypeID = v.SaleTypeID "
                       "AND s.TaxationType = 'Dont Show')");
    const QString billIds = QStringLiteral("SELECT v.VoucherID FROM Voucher v WHERE ") + billWhere;

    // The class of a bill: its first tax row, of any kind.
    QHash<qint64, QPair<QString, QString>> classOf;
    {
        // When a query has a single min(), SQLite takes the bare columns from the row holding that
        // minimum, so Region and InputTaxCredit come from the bill's first tax row.
        QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, Region, InputTaxCredit, min(rowid) FROM VAT "
                                              "WHERE VoucherID IN (") +
                                   billIds + QStringLiteral(") GROUP BY VoucherID"),
                               billParams);
        while (q.next())
            classOf.insert(q.value(0).toLongLong(), {textOf(q.value(1)), textOf(q.value(2))});
    }

    // Each bill's sums by rate set, from one grouped read of its tax rows.
    struct Sums {
        double zeroTaxable = 0;
        // One entry per rate set: taxable, IGST, CGST, SGST, additional tax, special cess. Stays
        // empty until the bill has a row with a known rate.
        std::vector<std::array<double, 6>> groups;
    };
    QHash<qint64, Sums> sums;
    {
        QVariantList params;
        const QString kindTest = GstKinds::InFilter(QStringLiteral("TransactionType"), rowKinds, params);
        // The kinds' marks stand before the sub-query's, so the bill values are appended behind
        // them.
        params += billParams;
        QSqlQuery q = db.query(
            QStringLiteral("SELECT VoucherID, coalesce(IGSTPercentage, 0), coalesce(CGSTPercentage, 0), "
                           "coalesce(SGSTPercentage, 0), coalesce(AdditionalTaxPercentage, 0), coalesce(SpecialCess, 0), "
                           "coalesce(sum(TaxableAmt), 0), coalesce(sum(IGSTAmount), 0), coalesce(sum(CGSTAmount), 0), "
                           "coalesce(sum(SGSTAmount), 0), coalesce(sum(AdditionalTaxAmount), 0), "
                           "coalesce(sum(SpecialCessAmt), 0) FROM VAT WHERE ") +
                kindTest + QStringLiteral(" AND VoucherID IN (") + billIds +
                QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6"),
            params);
        while (q.next()) {
            Sums &s = sums[q.value(0).toLongLong()];
            const RateSet set{q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble(),
                              q.value(5).toDouble()};
            // Rate sets at 0 have no group, as RateSets leaves them out; their taxable value is
            // kept for the "0 %" column.
            if (set.igst == 0) {
                s.zeroTaxable += q.value(6).toDouble();
                continue;
            }
            const auto g = groupOf.find(keyOf(set));
            if (g == groupOf.end())
                continue;  // a rate set met only outside the period
            // Sized on first use, so a bill with zero-rated rows alone needs no vector.
            if (s.groups.empty())
                s.groups.assign(size_t(groups), std::array<double, 6>{0, 0, 0, 0, 0, 0});
            // Query columns 6 to 11 fill the six places in order.
            for (int i = 0; i < 6; ++i)
                s.groups[size_t(g->second)][i] += q.value(6 + i).toDouble();
        }
    }

    QSqlQuery q = db.query(QStringLiteral("SELECT v.VoucherID, v.PurchaseBillNo, v.EntryDate, v.PartyName, a.OT21, "
                                          "v.TotalAmount, v.VatAmount, v.TransactionType FROM Voucher v "
                                          "LEFT JOIN Account a ON a.AccountID = v.PartyID WHERE ") +
                               billWhere + QStringLiteral(" ORDER BY v.EntryDate, v.VchNo, v.VoucherID"),
                           billParams);
    const int columnCount = int(out.columns.headings.size());
    QList<qint64> columnPaise(columnCount, 0);
    const std::array<double, 6> none{0, 0, 0, 0, 0, 0};
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const auto cls = classOf.constFind(id);
        // A bill without a tax row has no class and is listed whatever is ticked.
        if (cls != classOf.constEnd() && !classListed(cls->first, cls->second, filter))
            continue;
        // Stands in for a bill without sums, so that looking one up adds nothing to the hash.
        static const Sums noSums;
        const auto found = sums.constFind(id);
        const Sums &s = found == sums.constEnd() ? noSums : *found;
        QStringList line{textOf(q.value(0)), textOf(q.value(1)), dayText(q.value(2)), textOf(q.value(3)),
                         textOf(q.value(4)), amountText(amountOf(q.value(5)))};
        line.reserve(columnCount);
        // The taxable total adds the cells as shown.
        line << amountText(s.zeroTaxable);
        // Example: "100.00" at zero rate and a group with "500.00" taxable give 10000 + 50000
        // paise, shown as 600.00.
        qint64 taxable = paiseOf(line.last());
        for (int g = 0; g < groups; ++g) {
            const std::array<double, 6> &a = s.groups.empty() ? none : s.groups.at(size_t(g));
            for (int i = 0; i < 6; ++i)
                line << amountText(a[i]);
            // The group's six cells were just added, so its taxable cell is the sixth from the
            // end.
            taxable += paiseOf(line.at(line.size() - 6));
        }
        line << amountText(double(taxable) / 100.0);
        // For a return only the last two cells, tax and total, change sign; the bill amount and
        // the rate columns stay as stored.
        const bool reversed = IsReturnOrNote(q.value(7).toString());
        const double vat = amountOf(q.value(6)), total = amountOf(q.value(5));
        line << amountText(reversed ? 0.0 - vat : vat) << amountText(reversed ? 0.0 - total : total);
        // The first six columns describe the bill and are never hidden for a zero sum, so adding
        // starts at column 6.
        for (int c = 6; c < columnCount; ++c)
            columnPaise[c] += paiseOf(line.at(c));
        out.rows.append(line);
    }
    // Amount columns that add up to nothing are hidden; their cells stay.
    for (int c = 6; c < columnCount; ++c)
        if (columnPaise.at(c) == 0)
            out.columns.widths[c] = 0;
    return out;
}

// Unlike the bill register, the sheets carry no titles, and the totals are formulas, so they
// follow later changes in the cells.
void WriteBillWiseWorkbook(const QString &path, const QStringList &headings, const Rows &rows)
{
    XlsxBook book(path);
    const unsigned int fill = excelColour(96, 73, 123);
    const XlsxCellStyle heading = XlsxReportStyle::Heading(fill);
    XlsxCellStyle totalLabel = heading;
    totalLabel.fontSize = 0;
    const XlsxCellStyle cell = XlsxReportStyle::Cell();
    XlsxCellStyle date = cell;
    date.numFormat = "dd-mmm-yy";
    // The "ID" column (list column 0) is not written: list column c lands
    // in sheet column c.
    const int columns = int(headings.size());
    // Every sheet begins with the headings; the totals after the last line
    // sum the lines of every sheet.
    XlsxListSheets sheets(book, 1, [&](XlsxBook &b) {
        for (int c = 1; c < columns; ++c)
            b.text(1, c, headings.at(c), &heading);
    });
    for (const QStringList &line : rows) {
        const int sheetRow = sheets.next();
        for (int c = 1; c < columns; ++c) {
            if (c == SDate)
                writeDateCell(book, sheetRow, c, line.value(c), date, cell);
            else
                book.entry(sheetRow, c, line.value(c), &cell);
        }
    }
    QStringList sums;  // of the lines only, made before the totals row is placed
    for (int c = 5; c < columns; ++c)
        sums << sheets.over(QStringLiteral("SUM"), c);
    const int totalRow = sheets.next();
    if (columns > 4)
        book.text(totalRow, 4, QStringLiteral("Total"), &totalLabel);
    for (int c = 5; c < columns; ++c) {
        // Without lines there is no range to sum, so a plain 0 is written.
        if (rows.isEmpty()) {
            book.number(totalRow, c, 0, &heading);
            continue;
        }
        // The first sum was made for column 5, hence the shift by 5.
        book.formula(totalRow, c, sums.at(c - 5), &heading);
    }
    book.fitColumns();
    book.close();
}

// ---- Date-wise register ----

Columns DateWiseColumns()
{
    // Two columns hold the date: the hidden first one is filled on every row, the visible one only
    // on the first row of a day.
    return columns({"Date", "Date", "Bill No", "Bill Amt", "Tax %", "Taxable Amt", "SGST Amt", "CGST Amt", "IGST Amt",
                    "Cess Amt"},
                   {0, 1500, 2200, 2000, 1200, 2000, 1500, 1500, 1500, 1300}, QStringLiteral("lllrcrrrrr"));
}

// The class test here picks single tax rows, not whole bills as in BillWiseLoad. With no class
// ticked the result is empty.
Rows DateWiseLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, const ClassFilter &filter)
{
    const QList<QPair<QString, QString>> pairs = tickedPairs(filter);
    if (pairs.isEmpty())
        return {};
    const QStringList rowKinds = GstKinds::ParseQuoted(kinds);
    QVariantList params;
    // Two statements: the bound values must follow the marks in order.
    QString where = periodAndKinds(QStringLiteral("EntryDate"), QStringLiteral("TransactionType"), from, to, rowKinds, params);
    where += QStringLiteral(" AND ") + classTest(pairs, params);

    // Each day's bill range, over all its rates. A day's rows stored in more
    // than one form (bare, and with a time) come as a group a form: the
    // range is the lowest and highest of them all.
    QHash<QString, QPair<QVariant, QVariant>> range;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, min(PurchaseBillNo), max(PurchaseBillNo) FROM VAT WHERE ") +
                                   where + QStringLiteral(" GROUP BY EntryDate"),
                               params);
        // A missing number is never the lower one, and any number is below a missing one. Numbers
        // compare as text without regard to case, so "10" comes before "9".
        const auto below = [](const QVariant &a, const QVariant &b) {
            return !a.isNull() && (b.isNull() || a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0);
        };
        while (q.next()) {
            const QString day = dayText(q.value(0));
            const auto known = range.constFind(day);
            if (known == range.cend()) {
                range.insert(day, {q.value(1), q.value(2)});
                continue;
            }
            // A copy, because the insert below overwrites the entry that known points to.
            const QPair<QVariant, QVariant> was = *known;
            // Example: a day known as "A3" to "A7" that meets a group "A1" to "A5" becomes "A1" to
            // "A7".
            range.insert(day, {below(q.value(1), was.first) ? q.value(1) : was.first,
                               below(was.second, q.value(2)) || was.second.isNull() ? q.value(2) : was.second});
        }
    }
    // A day without a range, or an end without a number, shows "0".
    const auto rangeText = [&range](const QString &day) {
        const auto known = range.constFind(day);
        if (known == range.cend())
            return QStringLiteral("0 To 0");
        const auto shown = [](const QVariant &v) { return v.isNull() ? QStringLiteral("0") : v.toString(); };
        return shown(known->first) + QStringLiteral(" To ") + shown(known->second);
    };
    // Each day's bills of a listed class, every bill once.
    QHash<QString, double> billTotal;
    {
        QVariantList p;
        const QString vouchers = periodAndKinds(QStringLiteral("EntryDate"), QStringLiteral("TransactionType"), from, to,
                                                VoucherKinds(rowKinds), p);
        // The days are tested a second time with the prefix "t.", because the inner query has an
        // EntryDate of its own. Its values follow those of the voucher test and come before the
        // classes, as the marks do.
        const Balance::DaySpan taxDays = Balance::DaysOf(QStringLiteral("t.EntryDate"), from, to);
        p << taxDays.values;
        const QString classes = classTest(pairs, p);
        // Each voucher of the period tests its own tax rows (an index on the
        // voucher and class), instead of listing every tax row of the period.
        QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, coalesce(sum(TotalAmount), 0) FROM Voucher WHERE ") +
                                   vouchers +
                                   QStringLiteral(" AND EXISTS (SELECT 1 FROM VAT t WHERE t.VoucherID = Voucher.VoucherID AND ") +
                                   taxDays.condition + QStringLiteral(" AND ") + classes + QStringLiteral(") GROUP BY EntryDate"),
                               p);
        // Adds instead of setting, since a day stored in two forms arrives as two groups with the
        // same day text.
        while (q.next())
            billTotal[dayText(q.value(0))] += q.value(1).toDouble();
    }

    // Uses the same condition and values as the range query, so both look at the same tax rows.
    // Cess and special cess are added into one column.
    QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, coalesce(IGSTPercentage, 0), coalesce(sum(TaxableAmt), 0), "
                                          "coalesce(sum(SGSTAmount), 0), coalesce(sum(CGSTAmount), 0), "
                                          "coalesce(sum(IGSTAmount), 0), coalesce(sum(AdditionalTaxAmount), 0) + "
                                          "coalesce(sum(SpecialCessAmt), 0) FROM VAT WHERE ") +
                               where + QStringLiteral(" GROUP BY EntryDate, 2 ORDER BY EntryDate, 2"),
                           params);
    // A day's rows by rate, the day's groups of each stored form together.
    Rows rows;
    std::optional<QString> day;
    // Sorted by rate, so a day's lines come out from the lowest rate up. The five sums are
    // taxable, SGST, CGST, IGST and cess, in the order of the columns.
    QMap<double, std::array<double, 5>> rates;
    // Writes the collected day and empties the rates for the next one; day must hold a value.
    const auto writeDay = [&] {
        bool first = true;
        for (auto it = rates.cbegin(); it != rates.cend(); ++it) {
            QStringList line{*day};
            // Only a day's first line carries the visible date, the bill range and the bill total.
            // DateWiseTotal relies on this to count each day's bills once, however many rates the
            // day has.
            if (first)
                line << *day << rangeText(*day) << Format2(billTotal.value(*day));
            else
                line << QString() << QString() << QString();
            first = false;
            line << RateText(it.key()) + QStringLiteral(" %");
            for (double v : it.value())
                line << amountText(v);
            rows.append(line);
        }
        rates.clear();
    };
    while (q.next()) {
        const QString stored = dayText(q.value(0));
        // A day is complete when another begins. This needs the rows sorted by date, which also
        // keeps the stored forms of one day next to each other.
        if (day && *day != stored)
            writeDay();
        day = stored;
        std::array<double, 5> &sums = rates[q.value(1).toDouble()];
        for (int c = 0; c < 5; ++c)
            sums[size_t(c)] += q.value(c + 2).toDouble();
    }
    // No later row follows the last day to set off its writing; without any row there is nothing
    // to write.
    if (day)
        writeDay();
    return rows;
}

// Adds the cells as shown. The blank bill amounts on a day's further lines count as zero, and the
// last figure is IGST, CGST and SGST without the cess.
Totals DateWiseTotal(const Rows &rows)
{
    qint64 bills = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    for (const QStringList &r : rows) {
        bills += paiseOf(r.value(DwBillAmt));
        taxable += paiseOf(r.value(DwTaxable));
        igst += paiseOf(r.value(DwIgst));
        cgst += paiseOf(r.value(DwCgst));
        sgst += paiseOf(r.value(DwSgst));
        cess += paiseOf(r.value(DwCess));
    }
    return {rupeesOfPaise(bills), rupeesOfPaise(taxable), rupeesOfPaise(igst),          rupeesOfPaise(cgst),
            rupeesOfPaise(sgst),  rupeesOfPaise(cess),    rupeesOfPaise(igst + cgst + sgst)};
}

}  // namespace GstRegisters
