/*
 * Turns the VAT rows of a period into HSN summaries held as rows of text: by code, by code and
 * rate for filing, by day, and line by line as a quantity register. A loader first builds its date
 * condition and then its kind test, both filling one parameter list, so the SQL must name them in
 * that order. Amounts are summed by the database; pieces come from Inventory lines of the same
 * vouchers and are joined in memory through CodeKey. Totals, CSV rows and the workbook read the
 * finished text back by column number, so a loader's cell order must agree with the column
 * constants.
 */
#include "gst/HsnSummaries.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <bit>
#include <vector>

#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"
#include "gst/Gstr1Sections.h"

namespace HsnSummaries {

namespace hsn_detail {

const QStringList &outwardKinds()
{
    return GstKinds::OutwardKinds();
}

// First value per code of a query giving (code, value) in the wanted order.
QHash<QString, QString> firstByCode(const Db &db, const QString &sql)
{
    // The query's ORDER BY decides which value wins, since later rows of a known key are passed
    // over. If "Ab1" comes with "Tiles" and then "aB1" with "Wood", both codes get "Tiles".
    QHash<QString, QString> first;
    QSqlQuery q = db.query(sql);
    while (q.next()) {
        const QString key = CodeKey(q.value(0));
        if (!first.contains(key))
            first.insert(key, q.value(1).toString());
    }
    return first;
}

// Whole thousandths of a percent, so rates can be compared for equality and put into text keys
// without floating-point noise: 2.5 gives 2500 and 18 gives 18000. Rates closer together than a
// thousandth can fall on the same key.
qint64 rateKey(double rate)
{
    return qRound64(rate * 1000.0);
}

}  // namespace hsn_detail

// Null and empty codes both give the empty key, and letter case is dropped. Look-ups and inserts
// must both go through here: a hash filled under "ab12" finds nothing for "AB12".
QString CodeKey(const QVariant &code)
{
    return code.isNull() ? QString() : code.toString().toLower();
}

// Expects a key from CodeKey, not the code as stored. A code without a named item group falls back
// to "General", so the cell is filled even for a blank code.
QString CodeNames::descriptionOf(const QString &key) const
{
    const QString name = description.value(key);
    return name.isEmpty() ? QStringLiteral("General") : name;
}

// Also takes a CodeKey; the fallback covers codes that no item carries and items whose unit has no
// OT1.
QString CodeNames::uqcOf(const QString &key) const
{
    const QString code = uqc.value(key);
    return code.isEmpty() ? QStringLiteral("UNT-UNITS") : code;
}

// Blank names are filtered out in the SQL, before the first one per code is taken; otherwise they
// would sort first and hide a usable name. The order by name or OT1 makes the choice the same on
// each load. All items are read, whatever the period.
CodeNames ReadCodeNames(const Db &db)
{
    using namespace hsn_detail;
    CodeNames names;
    names.description = firstByCode(
        db, QStringLiteral("SELECT i.HSNCode, g.ItemGroupName FROM Items i JOIN ItemGroup g ON g.ItemGroupID = i.ItemGroupID "
                           "WHERE coalesce(g.ItemGroupName, '') <> '' ORDER BY g.ItemGroupName"));
    names.uqc = firstByCode(db, QStringLiteral("SELECT i.HSNCode, u.OT1 FROM Items i JOIN Unit u ON u.UnitName = i.PrimaryUnitName "
                                               "WHERE coalesce(u.OT1, '') <> '' ORDER BY u.OT1"));
    return names;
}

QStringList HsnHeadings()
{
    return {"HSN Code", "Description", "UQC", "Total Qty", "Total Value", "Taxable Value", "IGST", "CGST", "SGST",
            "A.Tax", "Rate"};
}

// One row per HSNCode found in VAT. The groups are read first, then names, pieces and the leading
// rate are collected into hashes by CodeKey, and the last loop joins them.
HsnResult HSNCodeload(const Db &db, const QDate &from, const QDate &to)
{
    using namespace hsn_detail;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QVariantList params = days.values;
    // The list starts with the date values because the date condition stands first in the SQL; the
    // kinds' values follow them.
    const QString kindTest = GstKinds::InFilter(QStringLiteral("TransactionType"), outwardKinds(), params);
    // Shared by the three VAT and Inventory queries below, so amounts, pieces and rates cover the
    // same vouchers. None of them puts another parameter before it, which is why the same list
    // fits each.
    const QString listed = QStringLiteral("FROM VAT WHERE ") + days.condition + QStringLiteral(" AND ") + kindTest;
    QSqlQuery q = db.query(QStringLiteral("SELECT HSNCode, coalesce(sum(TaxableAmt), 0), coalesce(sum(IGSTAmount), 0), "
                                          "coalesce(sum(SGSTAmount), 0), coalesce(sum(CGSTAmount), 0), "
                                          "coalesce(sum(AdditionalTaxAmount), 0), coalesce(sum(SpecialCessAmt), 0) ") +
                               listed + QStringLiteral(" GROUP BY HSNCode ORDER BY HSNCode"),
                           params);
    // The members follow the SELECT's columns, where SGST comes before CGST, and are filled by
    // position. Reordering one side alone would swap the two taxes without any error.
    struct Group {
        QVariant code;
        double taxable, igst, sgst, cgst, additional, special;
    };
    std::vector<Group> groups;
    while (q.next())
        groups.push_back({q.value(0), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                          q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()});
    const CodeNames names = ReadCodeNames(db);
    // Pieces of the item lines carrying the code on the vouchers listed.
    QHash<QString, double> qty;
    // The vouchers are picked with IN, not a join: a voucher with three VAT rows would otherwise
    // have its pieces counted three times.
    QSqlQuery pieces = db.query(QStringLiteral("SELECT n.HSNCode, coalesce(sum(n.Qty), 0) FROM Inventory n "
                                               "WHERE n.VoucherID IN (SELECT VoucherID ") +
                                    listed + QStringLiteral(") GROUP BY n.HSNCode"),
                                params);
    // Added up, not assigned, because groups that SQL keeps apart, such as a Null and an empty
    // code, share one key here.
    while (pieces.next())
        qty[CodeKey(pieces.value(0))] += pieces.value(1).toDouble();
    // The rate of the largest taxable value, the lower rate on a tie.
    QHash<QString, std::pair<double, double>> rate;  // code -> (taxable, rate)
    QSqlQuery rates = db.query(QStringLiteral("SELECT HSNCode, coalesce(IGSTPercentage, 0), coalesce(sum(TaxableAmt), 0) ") +
                                   listed + QStringLiteral(" GROUP BY HSNCode, coalesce(IGSTPercentage, 0) "
                                                           "ORDER BY 2"),
                               params);
    while (rates.next()) {
        const QString key = CodeKey(rates.value(0));
        const double r = rates.value(1).toDouble(), taxable = rates.value(2).toDouble();
        // Rates arrive in ascending order and only a strictly larger taxable value replaces the
        // one held. With 1000 at 5% and 1000 at 18% the code keeps 5; with 1200 at 18% it changes
        // to 18.
        const auto it = rate.constFind(key);
        if (it == rate.constEnd() || taxable > it->first)
            rate.insert(key, {taxable, r});
    }

    HsnResult res;
    for (const Group &g : groups) {
        const QString code = g.code.isNull() ? QString() : g.code.toString();
        const QString key = CodeKey(g.code);
        // Counts summary rows, not vouchers. SQL groups Null apart from empty text, so a period
        // holding both counts two.
        if (code.isEmpty())
            ++res.blankCodes;
        res.rows.append({code, names.descriptionOf(key), names.uqcOf(key), PlainNumber(Round15(qty.value(key))),
                         Format2(g.taxable + g.igst + g.cgst + g.sgst + g.additional), Format2(g.taxable),
                         Format2(g.igst), Format2(g.cgst), Format2(g.sgst), Format2(g.additional + g.special),
                         rate.contains(key) ? PlainNumber(rate.value(key).second) : QString()});
    }
    return res;
}

// One row per registered half, code and rate. Amounts come straight from the grouped VAT query;
// the pieces need a second pass, since an Inventory line does not say which half it belongs to and
// its rate may differ from the voucher's VAT rows.
QList<HsnFilingRow> HsnFilingLoad(const Db &db, const QDate &from, const QDate &to)
{
    using namespace hsn_detail;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QVariantList params = days.values;
    const QString kindTest = GstKinds::InFilter(QStringLiteral("TransactionType"), outwardKinds(), params);
    const QString listed = QStringLiteral("FROM VAT WHERE ") + days.condition + QStringLiteral(" AND ") + kindTest;
    // A Null InputTaxCredit fails the test and falls to ELSE, so it lands in the 0 half together
    // with every value other than 'Y'.
    const QString half = QStringLiteral("CASE WHEN InputTaxCredit = 'Y' THEN 1 ELSE 0 END");
    QList<HsnFilingRow> rows;
    // GROUP BY and ORDER BY name columns 1 and 3 by position, so a column inserted in front would
    // change the grouping. Descending order on the first column puts the registered half on top.
    QSqlQuery q = db.query(QStringLiteral("SELECT ") + half +
                               QStringLiteral(", HSNCode, coalesce(IGSTPercentage, 0), coalesce(sum(TaxableAmt), 0), "
                                              "coalesce(sum(IGSTAmount), 0), coalesce(sum(CGSTAmount), 0), "
                                              "coalesce(sum(SGSTAmount), 0), "
                                              "coalesce(sum(AdditionalTaxAmount), 0) + coalesce(sum(SpecialCessAmt), 0) ") +
                               listed + QStringLiteral(" GROUP BY 1, HSNCode, 3 ORDER BY 1 DESC, HSNCode, 3"),
                           params);
    while (q.next()) {
        HsnFilingRow r;
        r.registered = q.value(0).toInt() == 1;
        r.code = q.value(1).isNull() ? QString() : q.value(1).toString();
        r.rate = q.value(2).toDouble();
        r.taxable = q.value(3).toDouble();
        r.igst = q.value(4).toDouble();
        r.cgst = q.value(5).toDouble();
        r.sgst = q.value(6).toDouble();
        r.cess = q.value(7).toDouble();
        rows.append(r);
    }
    // Without VAT rows there is nothing to attach pieces or names to, so the remaining queries are
    // spared.
    if (rows.isEmpty())
        return rows;

    // Each voucher's rates of a code (lowest first) with its half.
    struct VoucherRate {
        qint64 rate;
        bool registered;
    };
    QHash<QString, QList<VoucherRate>> voucherRates;  // voucher|code
    // max() settles a voucher that has the same code and rate in both halves: one 'Y' row is
    // enough to make its pieces registered. The order by rate puts the lowest rate first, which
    // the fallback below depends on.
    QSqlQuery vr = db.query(QStringLiteral("SELECT VoucherID, HSNCode, coalesce(IGSTPercentage, 0), max(") + half +
                                QStringLiteral(") ") + listed +
                                QStringLiteral(" GROUP BY VoucherID, HSNCode, 3 ORDER BY VoucherID, HSNCode, 3"),
                            params);
    while (vr.next())
        voucherRates[vr.value(0).toString() + QLatin1Char('|') + CodeKey(vr.value(1))].append(
            {rateKey(vr.value(2).toDouble()), vr.value(3).toInt() == 1});
    QHash<QString, double> qty;  // half|rate|code
    // Registered pieces of code "6907" at 18% get the key "1|18000|6907". The code must already be
    // a CodeKey; it stands last so that a bar inside it cannot blur the two numbers.
    auto qtyKey = [](bool registered, qint64 rate, const QString &code) {
        return QString::number(registered ? 1 : 0) + QLatin1Char('|') + QString::number(rate) + QLatin1Char('|') + code;
    };
    QSqlQuery pieces = db.query(QStringLiteral("SELECT n.VoucherID, n.HSNCode, coalesce(n.IGSTPercentage, 0), "
                                               "coalesce(sum(n.Qty), 0) FROM Inventory n "
                                               "WHERE n.VoucherID IN (SELECT VoucherID ") +
                                    listed + QStringLiteral(") GROUP BY n.VoucherID, n.HSNCode, 3"),
                                params);
    while (pieces.next()) {
        const QString code = CodeKey(pieces.value(1));
        const auto it = voucherRates.constFind(pieces.value(0).toString() + QLatin1Char('|') + code);
        // The voucher was listed for another code, so no filing row stands for these pieces and
        // they are left out.
        if (it == voucherRates.constEnd() || it->isEmpty())
            continue;
        const qint64 lineRate = rateKey(pieces.value(2).toDouble());
        // Starts from the first rate as a fallback, so pieces are not lost when the line's rate is
        // missing from the VAT rows. With VAT at 5% and 18%, a line at 18% goes to the 18% row,
        // while a line at 12% goes to the 5% row.
        VoucherRate at = it->first();
        for (const VoucherRate &r : *it)
            if (r.rate == lineRate)
                at = r;
        qty[qtyKey(at.registered, at.rate, code)] += pieces.value(3).toDouble();
    }
    const CodeNames names = ReadCodeNames(db);
    // The quantity key is rebuilt from half, rate and code just as the pieces were stored under
    // it; a row that no piece reached shows 0.
    for (HsnFilingRow &r : rows) {
        const QString key = CodeKey(r.code.isNull() ? QVariant() : QVariant(r.code));
        r.description = names.descriptionOf(key);
        r.uqc = names.uqcOf(key);
        // take(): codes differing only in case share their pieces once.
        r.qty = Round15(qty.take(qtyKey(r.registered, rateKey(r.rate), key)));
    }
    return rows;
}

// Keyed by CodeKey, so look the lists up with that and not with the code as shown. The bills of a
// code run by their earliest entry date, then by number.
QHash<QString, QStringList> BillsOfCodes(const Db &db, const QDate &from, const QDate &to)
{
    using namespace hsn_detail;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QVariantList params = days.values;
    const QString kindTest = GstKinds::InFilter(QStringLiteral("TransactionType"), outwardKinds(), params);
    QSqlQuery q = db.query(QStringLiteral("SELECT HSNCode, PurchaseBillNo, min(EntryDate) FROM VAT WHERE ") +
                               days.condition + QStringLiteral(" AND ") +
                               kindTest + QStringLiteral(" GROUP BY HSNCode, PurchaseBillNo ORDER BY 3, 2"),
                           params);
    QHash<QString, QStringList> bills;
    while (q.next()) {
        const QString bill = q.value(1).isNull() ? QString() : q.value(1).toString().trimmed();
        QStringList &of = bills[CodeKey(q.value(0))];
        const QString shown = bill.isEmpty() ? QStringLiteral("(no bill number)") : bill;
        // SQL groups the bill numbers as stored, so " A1" and "a1" may arrive separately; after
        // trimming they are one bill and are listed once, in the first spelling.
        if (!of.contains(shown, Qt::CaseInsensitive))
            of << shown;
    }
    return bills;
}

QString BlankCodesText(int blankCodes)
{
    return QString::number(blankCodes) + QStringLiteral(" Errors ! HSN Code can't be blank");
}

namespace hsn_detail {

// The totals from the quantity, taxable, IGST, CGST, SGST and additional tax
// columns, in that order.
Totals totalsOf(const Rows &rows, const QList<int> &columns)
{
    // Expects exactly six columns, since the sums are read by fixed index. Because the input is
    // the rows' text, the totals add up what the rows show, not the unrounded database values.
    const QList<double> sums = Gstr1Sections::RoundedSums(rows, columns);
    Totals t;
    t.qty = FormatIndianAmount(sums[0]);
    t.taxable = FormatIndianAmount(sums[1]);
    t.igst = FormatIndianAmount(sums[2]);
    t.cgst = FormatIndianAmount(sums[3]);
    t.sgst = FormatIndianAmount(sums[4]);
    t.additional = FormatIndianAmount(sums[5]);
    // IGST, CGST, SGST and cess without the taxable value: CGST 90, SGST 90 and cess 10 give 190.
    t.tax = FormatIndianAmount(sums[2] + sums[3] + sums[4] + sums[5]);
    return t;
}

}  // namespace hsn_detail

Totals HsnTotal(const Rows &rows)
{
    return hsn_detail::totalsOf(rows, {HsnQty, HsnTaxable, HsnIgst, HsnCgst, HsnSgst, HsnCess});
}

QStringList HsnCsvHeadings()
{
    return {"HSN", "Description", "UQC", "Total Quantity", "Total Value", "Taxable Value", "Integrated Tax Amount",
            "Central Tax Amount", "State/UT Tax Amount", "Cess Amount"};
}

// Relies on the columns from HsnQty to HsnCess being consecutive and in the order of
// HsnCsvHeadings. The rate behind them is dropped, as the CSV has no heading for it. Each row must
// reach HsnCess, because at() does not tolerate a short one.
Rows HsnCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows) {
        QStringList f{r.at(HsnCode), r.at(HsnDescription), r.at(HsnUqc)};
        for (int c = HsnQty; c <= HsnCess; ++c)
            f << PlainNumber(Val(r.at(c)));
        out.append(f);
    }
    return out;
}

QStringList DateWiseHeadings()
{
    return {"Date", "HSN Code", "Qty", "Taxable Amt", "Tax [%]", "IGST Amt", "SGST Amt", "CGST Amt", "Cess", "Net Amount"};
}

// Reads the sorted groups once and holds only the current day's in memory. A row leaves the Qty
// cell empty, and its net amount is the taxable value plus the three taxes and the cess.
Rows DateWiseLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QVariantList params = days.values;
    // The kind is tested on the entries of the date-first index ("+" keeps
    // the planner off the kind-first indexes): its order is the grouping's,
    // so the rows come out grouped without a sort.
    const QString kindTest = GstKinds::InFilter(QStringLiteral("+TransactionType"), kinds, params);
    DbRowReader r(
        db,
        QStringLiteral("SELECT EntryDate, HSNCode, IGSTPercentage, coalesce(sum(TaxableAmt), 0), "
                       "coalesce(sum(IGSTAmount), 0), coalesce(sum(SGSTAmount), 0), coalesce(sum(CGSTAmount), 0), "
                       "coalesce(sum(AdditionalTaxAmount), 0) FROM VAT WHERE ") +
            days.condition + QStringLiteral(" AND ") + kindTest +
            QStringLiteral(" GROUP BY EntryDate, HSNCode, IGSTPercentage ORDER BY EntryDate, HSNCode, IGSTPercentage"),
        params);
    Rows rows;
    // A year repeats a few hundred days, a few hundred codes and a handful of
    // rates over tens of thousands of lines: each is written once and shared,
    // as is the text of a zero amount.
    QByteArray storedDay;
    QString dayText;
    QHash<QByteArray, QString> codeTexts;
    QHash<quint64, QString> rateTexts;
    const QString zero = Format2(0.0);
    // Negative zero also equals 0, so it takes the shared text and cannot show a minus sign.
    const auto amount = [&zero](double v) { return v == 0 ? zero : Format2(v); };
    // A day's groups, written when the next day starts. A day whose rows are
    // stored in more than one form (bare, and with a time) comes as groups of
    // each form: they are the day's, by code and rate.
    struct Group {
        QString code, rate;
        // The rate is kept as a number beside its text because the groups are ordered by it: as
        // text, "18" would sort before "5".
        double rateValue, taxable, igst, sgst, cgst, cess;
    };
    std::vector<Group> groups;
    bool again = false;  // a further stored form of the day
    // Writes under the current dayText, so it must run before that changes. With no groups held it
    // adds nothing, which covers the very first day.
    const auto writeDay = [&] {
        for (const Group &g : groups)
            rows.append({dayText, g.code, QString(), amount(g.taxable), g.rate, amount(g.igst), amount(g.sgst),
                         amount(g.cgst), amount(g.cess), amount(g.taxable + g.igst + g.sgst + g.cgst + g.cess)});
        groups.clear();
    };
    bool started = false;
    while (r.next()) {
        const QByteArrayView day = r.utf8(0);
        // Comparing the stored bytes means a date is parsed only when it changes. The started flag
        // is needed because a first row with an empty date would equal the still empty storedDay.
        if (!started || day != storedDay) {
            storedDay = day.toByteArray();
            const QString text =
                FormatDMY(DbValue::fromStoredDate(r.isNull(0) ? QVariant() : QVariant(QString::fromUtf8(day))));
            // "2026-04-01" and "2026-04-01 10:00:00" differ as bytes but show the same day, so the
            // second continues the first. This works because sorting by EntryDate puts the forms
            // of a day next to each other.
            again = started && text == dayText;
            if (!again) {
                writeDay();
                dayText = text;
            }
            started = true;
        }
        QString code = QStringLiteral("0");
        if (!r.isNull(1)) {
            const QByteArrayView stored = r.utf8(1);
            // The look-up borrows the row's bytes without copying them. Only a new code is copied
            // for the hash, as its key has to outlive the row.
            auto known = codeTexts.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
            if (known == codeTexts.constEnd())
                known = codeTexts.insert(stored.toByteArray(), QString::fromUtf8(stored));
            code = known.value();
        }
        const double rate = r.number(2);
        // Keyed by the exact bits, so the cache never takes one rate for another; two forms of the
        // same value would merely use two entries.
        auto rateText = rateTexts.constFind(std::bit_cast<quint64>(rate));
        if (rateText == rateTexts.constEnd())
            rateText = rateTexts.insert(std::bit_cast<quint64>(rate), PlainNumber(rate));
        const Group g{code, rateText.value(), rate, r.number(3), r.number(4), r.number(5), r.number(6), r.number(7)};
        // Within the first stored form the statement's order already holds, so appending is
        // enough; only further forms need the search below.
        if (!again) {
            groups.push_back(g);
            continue;
        }
        // In the statement's order: the code without case, then the rate.
        const auto at = std::find_if(groups.begin(), groups.end(), [&g](const Group &o) {
            const int c = o.code.compare(g.code, Qt::CaseInsensitive);
            return c > 0 || (c == 0 && o.rateValue >= g.rateValue);
        });
        // The search stopped at the first group not below this one. If the day holds code 6907 at
        // 5% and 18%, another 18% is added to the existing group, while 12% is inserted between
        // the two. The groups thus stay sorted for the next search.
        if (at != groups.end() && at->code.compare(g.code, Qt::CaseInsensitive) == 0 && at->rateValue == g.rateValue) {
            at->taxable += g.taxable;
            at->igst += g.igst;
            at->sgst += g.sgst;
            at->cgst += g.cgst;
            at->cess += g.cess;
        } else {
            groups.insert(at, g);
        }
    }
    // A day is written when the next one starts, and the last day has no successor; without this
    // call it would be missing.
    writeDay();
    return rows;
}

Totals DateWiseTotal(const Rows &rows)
{
    // The rows hold SGST before CGST, but totalsOf wants CGST first; the order of this list, not
    // that of the cells, decides which total a column feeds.
    return hsn_detail::totalsOf(rows, {DwQty, DwTaxable, DwIgst, DwCgst, DwSgst, DwCess});
}

QStringList QtyRegisterHeadings()
{
    return {"ID", "Date", "Bill No.", "Party", "GST No.", "HSN Code", "Qty", "Taxable Amt", "Tax %", "SGST Amt",
            "CGST Amt", "IGST Amt", "Cess Amt"};
}

// One row per VAT row, in voucher order. The quantity is the row's ON9; where that is zero or
// Null, the Inventory pieces of the voucher and code are used instead.
Rows SimpleLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QVariantList params = days.values;
    const QString kindTest = GstKinds::InFilter(QStringLiteral("TransactionType"), kinds, params);
    const QString listed = QStringLiteral(" WHERE ") + days.condition + QStringLiteral(" AND ") + kindTest;
    // The pieces of each voucher's item lines by code, in one query.
    QHash<QString, double> pieces;
    QSqlQuery p = db.query(QStringLiteral("SELECT n.VoucherID, n.HSNCode, coalesce(sum(n.Qty), 0) FROM Inventory n "
                                          "WHERE n.VoucherID IN (SELECT VoucherID FROM VAT") +
                               listed + QStringLiteral(") GROUP BY n.VoucherID, n.HSNCode"),
                           params);
    while (p.next())
        pieces[p.value(0).toString() + QLatin1Char('|') + CodeKey(p.value(1))] += p.value(2).toDouble();
    // The span and kinds are built again for the alias v, with their own parameter list; adding to
    // the first list would leave more values than the statement has places for.
    const Balance::DaySpan rowDays = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QVariantList rowParams = rowDays.values;
    const QString rowKinds = GstKinds::InFilter(QStringLiteral("v.TransactionType"), kinds, rowParams);
    // The left join keeps rows whose party has no Account, with an empty GST number. VoucherID in
    // the order keeps vouchers that share a date and VchNo from mixing, and rowid fixes the order
    // of lines within a voucher.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, v.EntryDate, v.PurchaseBillNo, v.PartyName, a.OT21, v.HSNCode, v.ON9, "
                       "v.TaxableAmt, v.IGSTPercentage, v.SGSTAmount, v.CGSTAmount, v.IGSTAmount, "
                       "coalesce(v.AdditionalTaxAmount, 0) + coalesce(v.SpecialCessAmt, 0) "
                       "FROM VAT v LEFT JOIN Account a ON a.AccountID = v.PartyID WHERE ") +
            rowDays.condition + QStringLiteral(" AND ") + rowKinds + QStringLiteral(" ORDER BY v.EntryDate, v.VchNo, v.VoucherID, v.rowid"),
        rowParams);
    auto text = [](const QVariant &v) { return v.isNull() ? QString() : v.toString(); };
    auto num = [](const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); };
    Rows rows;
    QString previous;
    QSet<QString> counted;
    bool first = true;
    while (q.next()) {
        const QString id = QString::number(q.value(0).toLongLong());
        // Date, bill, party and GST number are shown only where the id changes, so a voucher's
        // rows must arrive together. The id itself stays on every row.
        const bool opens = first || id != previous;
        first = false;
        previous = id;
        double qty = num(q.value(6));
        // The pieces cover the whole voucher and code, so only the first row without its own
        // quantity gets them. If 12 pieces of one code are taxed in two such rows, the first shows
        // 12 and the second 0, and the total stays 12.
        if (qty == 0) {
            const QString key = id + QLatin1Char('|') + CodeKey(q.value(5));
            if (!counted.contains(key)) {
                counted.insert(key);
                qty = pieces.value(key);
            }
        }
        rows.append({id, opens ? FormatDMY(DbValue::fromStoredDate(q.value(1))) : QString(),
                     opens ? text(q.value(2)) : QString(), opens ? text(q.value(3)) : QString(),
                     opens ? text(q.value(4)) : QString(), text(q.value(5)), Format2(qty), Format2(num(q.value(7))),
                     Format2(num(q.value(8))), Format2(num(q.value(9))), Format2(num(q.value(10))),
                     Format2(num(q.value(11))), Format2(num(q.value(12)))});
    }
    return rows;
}

Totals QtyRegisterTotal(const Rows &rows)
{
    return hsn_detail::totalsOf(rows, {QrQty, QrTaxable, QrIgst, QrCgst, QrSgst, QrCess});
}

// Rows 1 and 2 hold the company and the title, row 3 the headings, and data starts in row 4. The
// register's column numbers serve directly as sheet columns, starting at QrDate, so the ID is left
// out.
void WriteRegisterWorkbook(const QString &path, const QString &companyName, const QDate &from, const QDate &to,
                           const Rows &rows)
{
    XlsxBook book(path);
    XlsxCellStyle company;
    company.bold = true;
    company.fontSize = 12;
    company.border = true;
    XlsxCellStyle heading = XlsxReportStyle::Heading(0xB18D30);
    XlsxCellStyle cell = XlsxReportStyle::Cell();
    XlsxCellStyle date = cell;
    date.numFormat = "dd-mmm-yy";
    book.merged(1, 1, 9, companyName, &company);
    book.merged(2, 1, 9,
                QStringLiteral("GST HSN QTY WISE SUMMARY FROM ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to));
    const QStringList headings = QtyRegisterHeadings();
    for (int c = QrDate; c < QrColumnCount; ++c)
        book.text(3, c, headings.at(c), &heading);
    int r = 4;
    for (const QStringList &line : rows) {
        for (int c = QrDate; c < QrColumnCount; ++c) {
            // The pattern must match the text FormatDMY wrote in the loader. Later lines of a
            // voucher have an empty date, which parses as invalid and is written as an empty
            // bordered cell.
            const QDate d = c == QrDate ? QDate::fromString(line.at(c), QStringLiteral("dd-MM-yyyy")) : QDate();
            // Spreadsheets count days from 30 December 1899 for present-day dates, so 01-04-2026
            // is stored as 46113 and sorts as a date. Columns before QrQty stay text, which keeps
            // leading zeros in bill numbers and HSN codes.
            if (d.isValid())
                book.number(r, c, double(QDate(1899, 12, 30).daysTo(d)), &date);
            else if (c >= QrQty)
                book.figure(r, c, line.at(c), &cell);
            else
                book.text(r, c, line.at(c), &cell);
        }
        ++r;
    }
    book.fitColumns();
    book.close();
}

}  // namespace HsnSummaries
