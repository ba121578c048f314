/*
 * Reads the period's VAT rows once, already summed by the database, sorts each group in code into
 * sections and running totals, then lays these out as list rows and box texts. Compute does the
 * whole job: its read loop fills ordered maps keyed by rate and name, and its second half turns
 * maps and totals into rows through small lambdas that append to one vector, so the order of their
 * calls is the order of the list. One group can feed a section, a party line and a total. The
 * boxes come last and are worked out from rounded texts, not from the raw sums.
 */
#include "gst/GstSummary.h"

#include <QtSql/QSqlQuery>
#include <algorithm>
#include <map>
#include <optional>
#include <functional>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"

namespace GstSummary {

namespace {

// The six sums of a group: taxable, IGST, CGST, SGST, cess, special cess.
struct SummarySums {
    // The positions match columns 11 to 16 of the query in Compute, and amountCells reads them by
    // the same numbers, so a change of order has to be made in all three places.
    double v[6] = {0, 0, 0, 0, 0, 0};
    void add(const SummarySums &o)
    {
        for (int i = 0; i < 6; ++i)
            v[i] += o.v[i];
    }
    // The list has a single Cess column, so the two cesses are shown as one figure: 10.00 and 2.50
    // give 12.50.
    double cess() const { return v[4] + v[5]; }
    // Leaves out v[0], the taxable amount. Both cesses are in it, so before rounding it equals the
    // IGST, CGST, SGST and Cess cells of the same row together.
    double tax() const { return v[1] + v[2] + v[3] + v[4] + v[5]; }
};

// A group of a section: its rates and its slab name or category, kept for
// the row text and the order.
struct SummaryGroupKey {
    // An empty rate stands for a NULL and is kept apart from 0, so the two form separate groups.
    std::optional<double> rate1, rate2;  // SGST and CGST, or IGST alone
    // Not shown in the list. It keeps two slabs of the same name and rates apart, which then give
    // two rows with the same text.
    qint64 slabId = 0;
    // Needed beside slabId because a NULL id reads as 0 and would otherwise fall together with a
    // real id of 0.
    bool slabIdNull = true;
    QString name;  // slab name or category
    bool nameNull = true;
    // By rate (a missing rate first), then slab name or category, then the
    // slab's id.
    bool operator<(const SummaryGroupKey &o) const
    {
        // A zero result falls through to the next field. Keys that tie in every field are one map
        // entry, so a field that should tell groups apart has to be compared here, not just
        // stored.
        if (int c = compareRate(rate1, o.rate1))
            return c < 0;
        if (int c = compareRate(rate2, o.rate2))
            return c < 0;
        if (nameNull != o.nameNull)
            return nameNull;
        // Names that differ only in case are one group, and the spelling met first is the one
        // shown.
        if (int c = name.compare(o.name, Qt::CaseInsensitive))
            return c < 0;
        if (slabIdNull != o.slabIdNull)
            return slabIdNull;
        return slabId < o.slabId;
    }
    static int compareRate(const std::optional<double> &a, const std::optional<double> &b)
    {
        // With one rate missing, the difference of the two flags decides: empty against 18 gives 0
        // - 1 = -1, so the empty one sorts first. Two missing rates give 0 and count as equal.
        if (!a || !b)
            return int(bool(a)) - int(bool(b));
        return *a < *b ? -1 : (*b < *a ? 1 : 0);
    }
};

using SummarySection = std::map<SummaryGroupKey, SummarySums>;

// A NULL column arrives here as an empty text and so matches none of the words tested, which
// leaves such a row out of the sections that need that word.
bool summaryIs(const QString &value, const char *word)
{
    return value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

std::optional<double> summaryRate(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// A missing rate leaves a gap in the row's text instead of reading as 0.
QString rateText(const std::optional<double> &r)
{
    return r ? PlainNumber(*r) : QString();
}

// Fills the first seven cells and leaves Type and ON2 empty. Only section fills those two, for
// rate rows, and the print staging later picks its rows by a filled Type.
QStringList amountCells(const QString &details, const SummarySums &s)
{
    return {details, Format2(s.v[0]), Format2(s.v[1]), Format2(s.v[2]), Format2(s.v[3]), Format2(s.cess()), Format2(s.tax()),
            QString(), QString()};
}

}  // namespace

// The order is that of the cells in each row, and the workbook takes its number of columns from
// this list.
QStringList Headers()
{
    return {QStringLiteral("Details"), QStringLiteral("Taxable Amt"), QStringLiteral("IGST"), QStringLiteral("CGST"),
            QStringLiteral("SGST"), QStringLiteral("Cess"), QStringLiteral("Tax Amt."), QStringLiteral("Type"), QStringLiteral("ON2")};
}

Result Compute(const Db &company, const QDate &from, const QDate &to)
{
    Result out;
    out.from = from;
    out.to = to;

    SummarySection localPurchase, centralPurchase, localSale, centralSale, localRcm, centralRcm;
    SummarySums purchaseB2b, purchaseB2c, purchaseTotal, saleB2b, saleB2c, saleTotal, rcmTotal;

    // DaysOf gives the condition put in place of %1 together with the values bound to it, so the
    // two must be passed on as a pair.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    // The loop below reads by position: 0 to 4 are the texts it tests, 5 to 10 the rates, slab and
    // category, 11 to 16 the sums. A column added before the sums shifts the 11 + i of the loop.
    QSqlQuery q = company.query(
        QStringLiteral("SELECT TransactionType, Region, TaxationType, TaxSystem, InputTaxCredit, SGSTPercentage, CGSTPercentage, "
                       "IGSTPercentage, TaxSlabID, TaxSlabName, TaxCategory, sum(TaxableAmt), sum(IGSTAmount), sum(CGSTAmount), "
                       "sum(SGSTAmount), sum(AdditionalTaxAmount), sum(SpecialCessAmt) FROM VAT "
                       "WHERE %1 "
                       "GROUP BY TransactionType, Region, TaxationType, TaxSystem, InputTaxCredit, SGSTPercentage, CGSTPercentage, "
                       "IGSTPercentage, TaxSlabID, TaxSlabName, TaxCategory")
            .arg(days.condition),
        days.values);
    const QStringList purchaseKinds = GstKinds::Parse(GstKinds::kPurchaseList);
    const QStringList saleKinds = GstKinds::Parse(GstKinds::kSaleList);
    while (q.next()) {
        const QString kind = q.value(0).toString();
        const QString region = q.value(1).toString();
        const bool rcm = summaryIs(q.value(2).toString(), "Unregistered Dealer");
        const bool gst = summaryIs(q.value(3).toString(), "GST");
        const QString itc = q.value(4).toString();
        SummarySums s;
        for (int i = 0; i < 6; ++i)
            s.v[i] = q.value(11 + i).toDouble();
        const bool local = summaryIs(region, "Local");
        const bool central = summaryIs(region, "Central");
        const std::optional<double> sgst = summaryRate(q.value(5)), cgst = summaryRate(q.value(6)), igst = summaryRate(q.value(7));
        // The slab and category keys are prepared without rates. Each section copies the one it
        // needs and adds its own rates, as a local row has two and an interstate row one.
        SummaryGroupKey slabKey;
        slabKey.slabIdNull = q.value(8).isNull();
        slabKey.slabId = q.value(8).toLongLong();
        slabKey.nameNull = q.value(9).isNull();
        slabKey.name = q.value(9).toString();
        SummaryGroupKey categoryKey;
        categoryKey.nameNull = q.value(10).isNull();
        categoryKey.name = q.value(10).toString();

        // Purchases marked as from an unregistered dealer are held back here and counted under
        // reverse charge further down. The boxes add them to the purchase figures at the end.
        if (purchaseKinds.contains(kind, Qt::CaseInsensitive) && !rcm) {
            if (local) {
                // The key holds rates alone, so purchases of different slabs at 9 + 9 come
                // together in one row.
                SummaryGroupKey k;
                k.rate1 = sgst;
                k.rate2 = cgst;
                localPurchase[k].add(s);
            }
            if (gst) {
                if (central) {
                    SummaryGroupKey k;
                    k.rate1 = igst;
                    centralPurchase[k].add(s);
                }
                // A credit flag other than Y or N, an empty one for example, goes to neither party
                // line but still to the total, so the two lines can add up to less than Total.
                if (summaryIs(itc, "Y"))
                    purchaseB2b.add(s);
                if (summaryIs(itc, "N"))
                    purchaseB2c.add(s);
                purchaseTotal.add(s);
            }
        }
        if (saleKinds.contains(kind, Qt::CaseInsensitive)) {
            if (local) {
                // Sales start from the slab key, so two slabs with equal rates keep a row each,
                // unlike purchases.
                SummaryGroupKey k = slabKey;
                k.rate1 = sgst;
                k.rate2 = cgst;
                localSale[k].add(s);
            }
            if (central) {
                SummaryGroupKey k = slabKey;
                k.rate1 = igst;
                centralSale[k].add(s);
            }
            if (gst) {
                if (summaryIs(itc, "Y"))
                    saleB2b.add(s);
                if (summaryIs(itc, "N"))
                    saleB2c.add(s);
                saleTotal.add(s);
            }
        }
        // Decided by the taxation type alone, whatever the kind of transaction.
        if (rcm) {
            if (local) {
                SummaryGroupKey k = categoryKey;
                k.rate1 = sgst;
                k.rate2 = cgst;
                localRcm[k].add(s);
            }
            if (central) {
                SummaryGroupKey k = categoryKey;
                k.rate1 = igst;
                centralRcm[k].add(s);
            }
            rcmTotal.add(s);
        }
    }

    std::vector<Row> &rows = out.rows;
    const auto blank = [&rows] { rows.push_back({RowKind::Blank, QStringList(9, QString())}); };
    // Draws a line of dashes through the seven visible columns; the two hidden cells stay empty.
    const auto rule = [&rows] {
        QStringList c(9, QString());
        c[0] = QString(48, QLatin1Char('-'));
        c[1] = QString(24, QLatin1Char('-'));
        for (int i = 2; i <= 5; ++i)
            c[i] = QString(19, QLatin1Char('-'));
        c[6] = QString(23, QLatin1Char('-'));
        rows.push_back({RowKind::Rule, c});
    };
    const auto header = [&rows](const char *title) {
        QStringList c(9, QString());
        c[0] = QLatin1String(title);
        rows.push_back({RowKind::Header, c});
    };
    const auto amounts = [&rows](RowKind kind, const QString &details, const SummarySums &s) {
        rows.push_back({kind, amountCells(details, s)});
    };
    // The rate rows of a section, with its header when it has any.
    const auto section = [&](const char *title, const SummarySection &groups, const char *type, const char *number,
                             const std::function<QString(const SummaryGroupKey &)> &text) {
        // An empty section leaves out its header too, but the blank() calls around it still run: a
        // period without purchases starts with two blank rows.
        if (groups.empty())
            return;
        header(title);
        for (const auto &[k, s] : groups) {
            QStringList c = amountCells(text(k), s);
            // These hidden cells carry the section's name and number to the print rows.
            c[7] = QLatin1String(type);
            c[8] = QLatin1String(number);
            rows.push_back({RowKind::Rate, c});
        }
    };
    const auto localRates = [](const SummaryGroupKey &k) {
        return QStringLiteral("@ ") + rateText(k.rate1) + QStringLiteral(" + ") + rateText(k.rate2) + QStringLiteral(" %");
    };
    const auto centralRates = [](const SummaryGroupKey &k) { return QStringLiteral("@ ") + rateText(k.rate1) + QStringLiteral(" %"); };
    // The inner lambda holds its own copy of rates, so it stays valid after bySlab has returned. A
    // slab with a name shows that name in place of the rates; one without falls back on them.
    const auto bySlab = [](const std::function<QString(const SummaryGroupKey &)> &rates) {
        return [rates](const SummaryGroupKey &k) { return k.name.isEmpty() ? rates(k) : QStringLiteral("@ ") + k.name; };
    };
    const auto withCategory = [](const std::function<QString(const SummaryGroupKey &)> &rates) {
        return [rates](const SummaryGroupKey &k) { return rates(k) + QLatin1Char(' ') + k.name; };
    };

    section("Purchase (Local)", localPurchase, "Purchase", "1", localRates);
    blank();
    section("Purchase (Interstate)", centralPurchase, "Purchase", "1", centralRates);
    blank();
    rule();
    amounts(RowKind::Party, QStringLiteral("B2B Parties"), purchaseB2b);
    amounts(RowKind::Party, QStringLiteral("B2C Parties"), purchaseB2c);
    rule();
    amounts(RowKind::Total, QStringLiteral("Total"), purchaseTotal);
    // Taken before reverse charge is added, so the Total row above shows the purchases without it
    // while the boxes include it.
    QString v1 = Format2(purchaseTotal.v[0]);
    QString v2 = Format2(purchaseTotal.tax());
    rule();
    blank();
    section("Sale (Local)", localSale, "Sale", "2", bySlab(localRates));
    blank();
    section("Sale (Interstate)", centralSale, "Sale", "2", bySlab(centralRates));
    blank();
    rule();
    amounts(RowKind::Party, QStringLiteral("B2B Parties"), saleB2b);
    amounts(RowKind::Party, QStringLiteral("B2C Parties"), saleB2c);
    rule();
    amounts(RowKind::Total, QStringLiteral("Total"), saleTotal);
    const QString v3 = Format2(saleTotal.v[0]);
    QString v4 = Format2(saleTotal.tax());
    rule();
    blank();
    section("RCM (Local)", localRcm, "RCM Charges", "3", withCategory(localRates));
    section("RCM (Interstate)", centralRcm, "RCM Charges", "3", withCategory(centralRates));
    blank();
    rule();
    amounts(RowKind::Total, QStringLiteral("Total"), rcmTotal);
    // The boxes add the reverse-charge purchases to the shown purchase
    // figures, and the balance is taken from the two-decimal texts shown.
    v1 = Format2(Val(v1) + rcmTotal.v[0]);
    v2 = Format2(Val(v2) + rcmTotal.tax());
    // The tax on reverse-charge purchases is owed by the shop as well as
    // credited to it: it joins the output tax too, so that it does not
    // lower the balance to pay (it is paid in cash, then taken as credit).
    v4 = Format2(Val(v4) + rcmTotal.tax());
    rule();
    // Reverse-charge tax cancels out here. With purchase tax 600, sale tax 1000 and reverse-charge
    // tax 50, v2 is 650 and v4 is 1050, so the balance is 400, as it would be without the 50.
    const double balance = Val(v4) - Val(v2);
    // Exactly one of the last two boxes is filled: the fifth when there is tax to pay, otherwise
    // the sixth with the sign turned. A balance of 0 goes to the sixth.
    out.boxes = {v1, v2, v3, v4, balance > 0 ? Format2(balance) : QString(), balance > 0 ? QString() : Format2(-balance)};
    return out;
}

}  // namespace GstSummary
