/*
 * Reads the VAT rows of one side and period, sums them into lines and flags the cells that look
 * wrong. On the purchase side Load first gathers the vouchers whose posted tax disagrees, because
 * the flag for the tax cells is looked up in that set while the lines are read. ClassTicked then
 * decides which lines stay, and Cells turns a finished line into the texts of the grid. No state
 * is kept between calls.
 */
#include "gst/GstSelfAudit.h"

#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"

namespace GstSelfAudit {

QStringList Kinds(Side side)
{
    return GstKinds::Parse(side == Side::Sale ? GstKinds::kSaleList : GstKinds::kPurchaseList);
}

// The comparison is exact, so a flag of "y" or an empty region forms no class and the line passes
// even with every box unticked.
bool ClassTicked(const Classes &c, const QString &itc, const QString &region)
{
    const bool y = itc == QLatin1String("Y"), n = itc == QLatin1String("N");
    const bool local = region == QLatin1String("Local"), central = region == QLatin1String("Central");
    if (y && local)
        return c.b2bLocal;
    if (n && local)
        return c.b2csLocal;
    if (y && central)
        return c.b2bInterstate;
    if (n && central)
        return c.b2csInterstate;
    return true;  // no class: no box removes it
}

QList<Line> Load(const Db &db, Side side, const QDate &from, const QDate &to, const Classes &classes,
                 QList<InputTaxPosted::Bill> *postedOtherwise, QList<InputTaxPosted::Bill> *withoutReverseChargeTax)
{
    QList<Line> lines;
    // Both lists are emptied before the dates are tested, so a period that is turned down cannot
    // leave the bills of an earlier call in them.
    if (postedOtherwise)
        postedOtherwise->clear();
    if (withoutReverseChargeTax)
        withoutReverseChargeTax->clear();
    if (!from.isValid() || !to.isValid() || from > to)
        return lines;
    QSet<qint64> otherwise;
    if (side == Side::Purchase) {
        const QList<InputTaxPosted::Bill> bills = InputTaxPosted::BillsPostedOtherwise(db, from, to);
        const QList<InputTaxPosted::Bill> untaxed =
            InputTaxPosted::BillsWithoutReverseChargeTax(db, gCompanyStateCode, from, to);
        // Both findings go into one set, so taxMarked says that a bill is suspect but not for
        // which reason; the two output lists keep them apart. A bill found twice is held once.
        for (const QList<InputTaxPosted::Bill> *found : {&bills, &untaxed})
            for (const InputTaxPosted::Bill &b : *found)
                otherwise.insert(b.voucherId);
        if (postedOtherwise)
            *postedOtherwise = bills;
        if (withoutReverseChargeTax)
            *withoutReverseChargeTax = untaxed;
    }
    QVariantList params;
    const QString kinds = GstKinds::InFilter(QStringLiteral("v.TransactionType"), Kinds(side), params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    // The values must follow the order of the conditions in the WHERE text, kinds first and days
    // after. Moving one without the other would bind dates to the transaction kinds.
    params << days.values;
    // Every row of a voucher carries the bill's whole total: it is taken once.
    const QString sql = QStringLiteral(
        "SELECT v.PurchaseBillNo, v.VoucherID, v.EntryDate, v.AccountName, v.StateCode, v.GSTIN, v.Region, "
        "v.InputTaxCredit, v.TaxationType, sum(v.TaxableAmt), sum(v.IGSTAmount), sum(v.CGSTAmount), "
        "sum(v.SGSTAmount), max(v.TotalAmount) FROM VAT v WHERE ") +
                        kinds +
                        QStringLiteral(" AND ") + days.condition +
                        QStringLiteral(" GROUP BY v.PurchaseBillNo, v.AccountName, "
                                       "v.EntryDate, v.StateCode, v.GSTIN, v.Region, v.InputTaxCredit, v.TaxationType, "
                                       "v.VoucherID ORDER BY v.PurchaseBillNo, v.EntryDate");
    // Two rows of one voucher with taxable 100 and 200, each carrying the total 354, give one line
    // of 300 and 354. If they differ in a grouped column such as TaxationType, they give two
    // lines, each showing 354.
    QSqlQuery q = db.query(sql, params);
    while (q.next()) {
        Line l;
        l.billNo = q.value(0).toString();
        l.voucherId = q.value(1).toLongLong();
        l.date = DbValue::fromStoredDate(q.value(2));
        l.party = q.value(3).toString();
        l.stateCode = q.value(4).toString();
        l.gstin = q.value(5).toString();
        l.region = q.value(6).toString();
        l.itc = q.value(7).toString();
        l.taxation = q.value(8).toString();
        l.taxable = q.value(9).toDouble();
        l.igst = q.value(10).toDouble();
        l.cgst = q.value(11).toDouble();
        l.sgst = q.value(12).toDouble();
        l.billAmount = q.value(13).toDouble();
        if (!ClassTicked(classes, l.itc, l.region))
            continue;
        if (classes.blankStateOnly && !l.stateCode.isEmpty())
            continue;
        l.stateMarked = side == Side::Sale && l.stateCode.isEmpty();
        // A missing flag counts as registered; only "N" is spared.
        l.gstinMarked = l.itc != QLatin1String("N") && Gstin::Of(l.gstin).size() != 15;
        // The set is empty on the sale side, so this flag is never raised there.
        l.taxMarked = otherwise.contains(l.voucherId);
        lines.append(l);
    }
    return lines;
}

// The positions are relied on elsewhere: the audit window paints cells 4, 5 and 10 to 12 and reads
// the voucher number back from cell 1. An invalid date becomes empty text.
QStringList Cells(const Line &l)
{
    return {l.billNo,
            QString::number(l.voucherId),
            l.date.isValid() ? l.date.toString(QStringLiteral("dd-MM-yyyy")) : QString(),
            l.party,
            l.stateCode,
            l.gstin,
            l.region,
            l.itc,
            l.taxation,
            Format2(l.taxable),
            Format2(l.igst),
            Format2(l.cgst),
            Format2(l.sgst),
            Format2(l.billAmount)};
}

}  // namespace GstSelfAudit
