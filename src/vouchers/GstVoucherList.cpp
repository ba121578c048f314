/*
 * Turns stored GST vouchers into list rows, adds them up and hands them to the print staging.
 * LoadList builds one SQL statement from the period, the kind and the search, and formats the
 * money of each row as text. TotalList and StageListPrint work from those texts and not from the
 * database, so the totals and the print agree with what the list shows. The two choice lists also
 * serve as keys that a query's kind and search column are compared with.
 */
#include "printing/ReportPrintPipeline.h"
#include "vouchers/GstVoucherList.h"

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

#include <QtSql/QSqlQuery>

namespace GstVouchers {

const QStringList &ListKindChoices()
{
    // The first entry means no filter: LoadList compares with first() and TotalList skips it with
    // mid(1), so it has to stay in front. The others are bound as they stand against
    // v.TransactionType and must be spelled as stored.
    static const QStringList kinds{"---All Voucher---", "Sale",       "Purchase",   "Sale Return",
                                   "Purchase Return",   "Credit Note", "Debit Note", "Exp. Voucher"};
    return kinds;
}

const QStringList &ListSearchChoices()
{
    // GSTSlabName is handled in LoadList itself, the other names in gstListSearchExpression; a
    // name neither knows adds no condition, so the search then narrows nothing.
    static const QStringList columns{"PartyName",     "VchNo",        "TotalAmount", "BillNo",
                                     "LongNarration", "PaymentTerms", "GSTSlabName"};
    return columns;
}

QString ListEntryText(const QString &kind)
{
    return kind == QLatin1String("Purchase") ? QStringLiteral("Prch") : kind;
}

QString FormatListTotal(double value)
{
    return FormatTwoOrThreeDecimals(value);
}

namespace {

// A number column as plain text: whole values without ".0".
QString gstListNumberText(const QString &column)
{
    // A stored 12.0 becomes 12 and 12.5 stays 12.5, so a prefix typed as the number is normally
    // written matches; a NULL stays NULL and matches no search.
    return QStringLiteral("CASE WHEN %1 = CAST(%1 AS INTEGER) THEN CAST(CAST(%1 AS INTEGER) AS TEXT) "
                          "ELSE CAST(%1 AS TEXT) END")
        .arg(column);
}

// The column's text as the search compares it.
QString gstListSearchExpression(const QString &column)
{
    if (column == QLatin1String("PartyName"))
        return QStringLiteral("v.PartyName");
    if (column == QLatin1String("VchNo"))
        return gstListNumberText(QStringLiteral("v.VchNo"));
    if (column == QLatin1String("TotalAmount"))
        return gstListNumberText(QStringLiteral("v.TotalAmount"));
    if (column == QLatin1String("BillNo"))
        return QStringLiteral("v.PurchaseBillNo");
    if (column == QLatin1String("LongNarration"))
        return QStringLiteral("v.LongNarration");
    if (column == QLatin1String("PaymentTerms"))
        return QStringLiteral("v.PaymentTerms");
    return {};
}

// The prefix condition on an expression, with its parameter. Typed pattern
// characters keep their meaning through the pattern helper; a plain text
// (the usual case) is matched by the engine's own LIKE, which needs no call
// per row.
QString gstListPrefixCondition(const QString &expr, const QString &text, QVariantList &params)
{
    static const QString patternChars = QStringLiteral("*?#[");
    bool plain = true;
    for (const QChar c : text)
        if (patternChars.contains(c))
            plain = false;
    if (plain) {
        // Ram becomes Ram%, matched from the start of the text; ESCAPE makes a backslash in the
        // parameter take a following % or _ literally.
        params << DbPattern::likeLiteral(text) + QLatin1Char('%');
        return QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(expr);
    }
    // R*m becomes R*m*, so a typed pattern matches as a prefix too. Here the pattern is the first
    // argument and the column the second.
    params << text + QLatin1Char('*');
    return QStringLiteral("ACCESSLIKE(?, %1)").arg(expr);
}

}  // namespace

std::vector<ListRow> LoadList(const Db &db, const ListQuery &query)
{
    QString sql = QStringLiteral(
        "SELECT v.VoucherID, v.EntryDate, v.TransactionType, v.PaymentTerms, v.PartyName, v.PurchaseBillNo, "
        "v.BasicAmount, v.VatAmount, v.BillSundryAmount, v.TotalAmount FROM Voucher v "
        "WHERE v.SubType = 'GST Entry' AND ");
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), query.from, query.to);
    sql += days.condition;
    // Parameters are bound by position, so the day span's values go first, then the kind, then the
    // search text, in the order their conditions are appended.
    QVariantList params = days.values;
    if (!query.kind.isEmpty() && query.kind != ListKindChoices().first()) {
        sql += QStringLiteral(" AND v.TransactionType = ?");
        params << query.kind;
    }
    // An empty search box adds no condition, so vouchers whose column is
    // empty are listed too.
    if (!query.searchText.isEmpty()) {
        if (query.searchColumn == QLatin1String("GSTSlabName")) {
            // The slab name sits on the tax rows, so EXISTS lists a voucher once however many of
            // its rows match. A row without a slab name counts as 0, so searching for 0 finds it;
            // a voucher with no tax rows is not found this way.
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM VAT t WHERE t.VoucherID = v.VoucherID AND ") +
                   gstListPrefixCondition(QStringLiteral("CASE WHEN IFNULL(t.OT1, '') = '' THEN '0' ELSE t.OT1 END"),
                                          query.searchText, params) +
                   QLatin1Char(')');
        } else {
            const QString expr = gstListSearchExpression(query.searchColumn);
            if (!expr.isEmpty())
                sql += QStringLiteral(" AND ") + gstListPrefixCondition(expr, query.searchText, params);
        }
    }
    sql += QStringLiteral(" ORDER BY v.EntryDate, v.VchNo, v.TransactionType");
    QSqlQuery q = db.query(sql, params);
    std::vector<ListRow> rows;
    while (q.next()) {
        ListRow r;
        r.voucherId = q.value(0).toLongLong();
        r.kind = q.value(2).toString();
        r.date = DbValue::fromStoredDate(q.value(1)).toString(QStringLiteral("dd-MM-yyyy"));
        r.entry = ListEntryText(q.value(2).toString());
        r.terms = q.value(3).toString();
        r.partyName = q.value(4).toString();
        r.billNo = q.value(5).toString();
        r.taxableAmt = Format2(q.value(6).toDouble());
        r.taxAmt = Format2(q.value(7).toDouble());
        r.charges = Format2(q.value(8).toDouble());
        r.totalAmt = Format2(q.value(9).toDouble());
        rows.push_back(std::move(r));
    }
    return rows;
}

ListTotals TotalList(const std::vector<ListRow> &rows)
{
    // With no rows the boxes keep 0, not 0.00.
    ListTotals t;
    QStringList kinds;
    for (const ListRow &r : rows) {
        // Reformatting after each row keeps binary fractions from piling up: 0.10 and 0.20 give
        // 0.30 before the next row is added.
        t.taxable = FormatListTotal(Val(t.taxable) + Val(r.taxableAmt));
        t.tax = FormatListTotal(Val(t.tax) + Val(r.taxAmt));
        t.charges = FormatListTotal(Val(t.charges) + Val(r.charges));
        t.total = FormatListTotal(Val(t.total) + Val(r.totalAmt));
        if (!kinds.contains(r.kind, Qt::CaseInsensitive))
            kinds << r.kind;
    }
    if (kinds.size() > 1) {
        // Named in the order of the Entry box, any other kind after them.
        QStringList named;
        // mid(1) leaves out the choice for all vouchers. Rows met as Purchase, then Sale are named
        // Sale, Purchase.
        for (const QString &k : ListKindChoices().mid(1))
            if (kinds.contains(k, Qt::CaseInsensitive))
                named << k;
        for (const QString &k : kinds)
            if (!named.contains(k, Qt::CaseInsensitive))
                named << k;
        t.sums = QStringLiteral("The totals add every voucher listed alike, whatever its kind (%1). Choose one Entry "
                                "to total one kind.")
                     .arg(named.join(QStringLiteral(", ")));
    }
    return t;
}

void StageListPrint(const Db &catalogDb, const Db &companyDb, const std::vector<ListRow> &rows, const QDate &from,
                    const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = QStringLiteral("GST ENTRY LIST");
    head.period = QStringLiteral("From : ") + from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To : ") +
                  to.toString(QStringLiteral("dd-MM-yyyy"));
    // The Total row says what it adds, in the words the window's boxes are
    // told with, under it (the last row carries it).
    const QString sums = TotalList(rows).sums;
    // The closure holds its own copy of the text, so it doesn't depend on sums still being in
    // scope when it is called.
    head.closing = [sums] { return QList<QPair<QString, QVariant>>{{QStringLiteral("T18"), sums}}; };
    QList<ReportPrintPipeline::StageRow> staged;
    for (const ListRow &r : rows) {
        ReportPrintPipeline::StageRow row;
        // Text columns take the row's texts as shown; the money goes back through Val, so the N
        // columns receive numbers.
        row.values = {{QStringLiteral("t1"), r.date},           {QStringLiteral("t2"), r.entry},
                      {QStringLiteral("t3"), r.terms},          {QStringLiteral("t4"), r.partyName},
                      {QStringLiteral("T5"), r.billNo},         {QStringLiteral("N2"), Val(r.taxableAmt)},
                      {QStringLiteral("N3"), Val(r.taxAmt)},    {QStringLiteral("N4"), Val(r.charges)},
                      {QStringLiteral("N5"), Val(r.totalAmt)}};
        staged << row;
    }
    ReportPrintPipeline::Stage(catalogDb, &companyDb, staged, head);
}

}  // namespace GstVouchers
