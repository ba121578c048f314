/*
 * Turns voucher, inventory and audit rows into lists of formatted texts for the order book, the
 * pending orders and the tracking grid. Filters become SQL fragments with one positional
 * placeholder each, so a fragment and its value are added together and in the same order. The
 * pending list and the order details share one expression for the amount still due, which keeps
 * their figures equal. Totals and print rows are worked out from the loaded rows, so they follow
 * what the list shows; the print step adds a few figures read afresh per voucher.
 */
#include "orders/OrderBookData.h"

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

#include <QtSql/QSqlQuery>

namespace Orders {

namespace order_book_data {

// NULL is shown as a zero amount, not as an empty cell, so the totals that read these texts back
// find a figure everywhere.
QString amountText(const QVariant &v)
{
    return Format2(v.isNull() ? 0.0 : v.toDouble());
}

QString plainText(const QVariant &v)
{
    return PlainNumber(v.isNull() ? 0.0 : v.toDouble());
}

// A stored value that gives no valid date shows as an empty cell.
QString dateText(const QVariant &v)
{
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? FormatDMY(d) : QString();
}

// A column of the order's own row: a missing value compares as the digit 0.
QString voucherLike(const QString &expr)
{
    // The ESCAPE clause belongs with DbPattern::likeLiteral, which prepares the bound text.
    // Through the coalesce a NULL city is found by typing 0 but not by typing S.
    return QStringLiteral("coalesce(%1, '0') LIKE ? ESCAPE '\\'").arg(expr);
}

// A column of a master: a missing value never matches.
QString masterLike(const QString &ownColumn, const QString &table, const QString &key, const QString &column)
{
    // Gives a subquery over the master with a single placeholder for the pattern. The names are
    // put straight into the SQL, so they must be fixed texts from the code, never typed ones.
    return QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4 LIKE ? ESCAPE '\\')").arg(ownColumn, key, table, column);
}

// What an order still owes once its deliveries took money: a delivery
// points at its order (StockID) and holds the money received (ItemsAmount)
// and that with the discount given (TotalAmount). The order's own row keeps
// what was received at booking and the balance then; the lists show them
// with the deliveries', each sum read from one covering index
// (ixVoucherKindStockMoney).
QString deliveredSum(const char *column)
{
    return QStringLiteral("coalesce((SELECT sum(d.%1) FROM Voucher d WHERE d.TransactionType = 'Delivery' "
                          "AND d.StockID = v.VoucherID), 0)")
        .arg(QLatin1String(column));
}
// Both expressions refer to the alias v, so a query that uses them must name its Voucher table v.
// An order booked with 500 received and 1500 due, then delivered with ItemsAmount 900 and
// TotalAmount 1000, shows 1400 received and 500 still due: the discount of 100 lowers the debt
// without counting as money.
const QString kReceivedSoFar = QStringLiteral("round(coalesce(v.CommittedAmt, 0) + %1, 2)").arg(deliveredSum("ItemsAmount"));
const QString kStillDue = QStringLiteral("round(coalesce(v.ON12, 0) - %1, 2)").arg(deliveredSum("TotalAmount"));

// Returns a condition that starts with AND and appends its value to params in the same step. The
// row number matters: some choices read a different column in row 1 than in row 2, and some are
// known in one row only.
QString filterCondition(int row, const QString &choice, const QString &text, QVariantList &params)
{
    if (text.isEmpty())
        return QString();
    // A choice that matches no branch returns early with params untouched, so placeholders and
    // values stay in step.
    QString sql;
    const QString account = QStringLiteral("Account");
    if (choice == QLatin1String("Mobile"))
        sql = masterLike(QStringLiteral("v.AccountID"), account, QStringLiteral("AccountID"), QStringLiteral("Mobile"));
    else if (choice == QLatin1String("Customer Name"))
        sql = row == 1 ? voucherLike(QStringLiteral("v.FarmerName"))
                       : masterLike(QStringLiteral("v.AccountID"), account, QStringLiteral("AccountID"),
                                    QStringLiteral("AccountName"));
    else if (choice == QLatin1String("City"))
        sql = voucherLike(QStringLiteral("v.VillageName"));
    else if (choice == QLatin1String("Remarks"))
        sql = voucherLike(QStringLiteral("v.LongNarration"));
    else if (choice == QLatin1String("AccountName"))
        sql = voucherLike(QStringLiteral("v.AccountName"));
    else if (choice == QLatin1String("VchNo"))
        sql = voucherLike(QStringLiteral("CAST(CAST(v.VchNo AS INTEGER) AS TEXT)"));
    else if (choice == QLatin1String("Agent"))
        sql = voucherLike(QStringLiteral("v.BrokerName"));
    else if (choice == QLatin1String("UserName"))
        sql = row == 1 ? masterLike(QStringLiteral("v.UserID"), QStringLiteral("Users"), QStringLiteral("UserID"),
                                    QStringLiteral("UserName"))
                       : voucherLike(QStringLiteral("v.UserName"));
    else if (choice == QLatin1String("AccountGroupName") && row == 1)
        sql = masterLike(QStringLiteral("v.AccountID"), account, QStringLiteral("AccountID"),
                         QStringLiteral("AccountsGroupName"));
    else if (choice == QLatin1String("A/c City") && row == 2)
        sql = masterLike(QStringLiteral("v.AccountID"), account, QStringLiteral("AccountID"), QStringLiteral("City"));
    else if (choice == QLatin1String("A/c Area") && row == 2)
        sql = masterLike(QStringLiteral("v.AccountID"), account, QStringLiteral("AccountID"), QStringLiteral("OT20"));
    else
        return QString();
    // Reached only when a condition was chosen. The typed text counts literally and the added
    // percent sign makes it a prefix: "Sur" finds "Surat" but not "East Sur".
    params << DbPattern::likeLiteral(text) + QLatin1Char('%');
    return QStringLiteral(" AND ") + sql;
}

// A bound that is not a valid date is left out of the test. For a year from 1 April to 31 March,
// 15 May after its end gives 31 March.
QDate clampToYear(const QDate &d, const QDate &fyStart, const QDate &fyEnd)
{
    if (fyStart.isValid() && d < fyStart)
        return fyStart;
    if (fyEnd.isValid() && d > fyEnd)
        return fyEnd;
    return d;
}

}  // namespace order_book_data

const QStringList &OrderBookFilterChoices(int row)
{
    // filterCondition compares against these exact spellings. A label changed here without its
    // branch there would still be offered but would filter nothing.
    static const QStringList first{"Mobile", "Customer Name", "City", "Remarks", "AccountName",
                                   "VchNo", "Agent", "UserName", "AccountGroupName"};
    static const QStringList second{"Mobile", "Customer Name", "City", "Remarks", "AccountName",
                                    "VchNo", "Agent", "UserName", "A/c City", "A/c Area"};
    return row == 1 ? first : second;
}

QList<OrderBookRow> LoadOrderBook(const Db &db, const OrderBookFilter &f)
{
    using namespace order_book_data;
    QVariantList params;
    QString sql = QStringLiteral(
        "SELECT v.VoucherID, v.EntryDate, v.PurchaseBillNo, v.AccountName, a.Mobile, v.TotalQty, v.TotalAmount, "
        "v.ON14, v.ON15, v.ON8, v.ON16, v.CommittedAmt, v.ON12, v.MarginDiscountAmount "
        "FROM Voucher v LEFT JOIN Account a ON a.AccountID = v.AccountID "
        "WHERE v.TransactionType = 'Order' AND v.SubType = 'Target'");
    // Row 1, row 2 and then the period: values are appended in the order in which their
    // placeholders appear in the text, and changing one order means changing the other.
    sql += filterCondition(1, f.choice1, f.text1, params);
    sql += filterCondition(2, f.choice2, f.text2, params);
    const Balance::DaySpan days =
        Balance::DaysOf(f.byDueDate ? QStringLiteral("v.DueDate") : QStringLiteral("v.EntryDate"), f.from, f.to);
    sql += QStringLiteral(" AND ") + days.condition;
    params << days.values;
    sql += QStringLiteral(" ORDER BY v.EntryDate, v.VchNo");
    QSqlQuery q = db.query(sql, params);
    QList<OrderBookRow> rows;
    while (q.next()) {
        OrderBookRow r;
        r.voucherId = q.value(0).toLongLong();
        // List column 5 stays empty, so TotalQty, result column 5, lands in column 6. The loop
        // below then puts result columns 6 to 13 into list columns 7 to 14.
        r.columns = {QString::number(r.voucherId), dateText(q.value(1)), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString(), QString(), plainText(q.value(5))};
        for (int c = 6; c <= 13; ++c)
            r.columns << amountText(q.value(c));
        rows << r;
    }
    return rows;
}

std::array<QString, 10> OrderBookTotals(const QList<OrderBookRow> &rows)
{
    std::array<QString, 10> t;
    t.fill(QStringLiteral("0"));
    if (rows.isEmpty())
        return t;
    // Boxes 2..10 sum list columns 6, 14, 7..13.
    static const int columnOf[10] = {-1, 6, 14, 7, 8, 9, 10, 11, 12, 13};
    // Box 0 is the count and is filled last. The sums read the formatted cells, so a total agrees
    // with the figures on show, and rounding after each addition keeps binary remainders from
    // building up.
    for (int b = 1; b < 10; ++b) {
        double sum = 0;
        for (const OrderBookRow &r : rows)
            sum = Round15(sum + Val(r.columns.value(columnOf[b])));
        t[b] = Format2(sum);
    }
    t[0] = QString::number(rows.size());
    return t;
}

// The setting picks a single day, which becomes both ends of the period. With "Show Last Voucher
// Date" and no sale yet, the start of the year is taken; with "Show Max Date" and no voucher at
// all, today is.
ProposedPeriod ProposeOrderBookPeriod(const Db &db, const QString &ot53, const QDate &fyStart, const QDate &fyEnd,
                                      const QDate &today)
{
    using namespace order_book_data;
    QDate d;
    if (ot53 == QLatin1String("Show Max Date")) {
        d = DbValue::fromStoredDate(db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher")));
    } else if (ot53 == QLatin1String("Show Last Voucher Date")) {
        d = DbValue::fromStoredDate(
            db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher WHERE TransactionType = 'Sale'")));
        if (!d.isValid())
            d = fyStart;
    }
    if (!d.isValid())
        d = today;  // "Pick Current System Date", and any other setting
    // The clamp comes last, so it also applies to today and to a voucher dated outside the year.
    d = clampToYear(d, fyStart, fyEnd);
    return {d, d};
}

QString DueDateCaption(const QString &ot67)
{
    return ot67.isEmpty() ? QStringLiteral("Birthday Date") : ot67;
}

int StageOrderBookPrint(const Db &catalogDb, const Db &companyDb, const QList<OrderBookRow> &rows,
                        const std::array<QString, 10> &totals, const QString &header, const QDate &from,
                        const QDate &to)
{
    // T11 is passed over: list column 10 goes to T10 and column 11 to T12. The array is indexed
    // with c - 1 because the key in column 0 is not printed.
    static const char *listColumns[] = {"T1", "T2", "T3", "T4", "T5", "T6", "T7",
                                        "T8", "T9", "T10", "T12", "T13", "T14", "T15"};
    // The header carries the ten totals as T20 to T29, turned from the box texts back into plain
    // numbers.
    ReportPrintPipeline::StageHeader head;
    head.heading = header;
    head.period = QStringLiteral("FROM %1 To %2").arg(FormatDMY(from), FormatDMY(to));
    // The totals are the same in every row.
    for (int b = 0; b < 10; ++b)
        head.extra << qMakePair(QStringLiteral("T%1").arg(20 + b), QVariant(PlainNumber(Val(totals[b]))));
    QList<ReportPrintPipeline::StageRow> staged;
    for (const OrderBookRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        for (int c = 1; c <= 14; ++c)
            s.values << qMakePair(QString::fromLatin1(listColumns[c - 1]), QVariant(r.columns.value(c)));
        // An order deleted after the list was loaded keeps its row without its figures.
        QSqlQuery v = companyDb.query(
            QStringLiteral("SELECT BasicAmount, MarginDiscountAmount, SGSTAmount, CGSTAmount, IGSTAmount, "
                           "SpecialCessAmt, ItemsAmount FROM Voucher WHERE VoucherID = ?"),
            {r.voucherId});
        // These seven figures fill T30 to T36. They are read at print time, so they may be newer
        // than the list columns beside them.
        if (v.next())
            for (int c = 0; c < 7; ++c)
                s.values << qMakePair(QStringLiteral("T%1").arg(30 + c),
                                      QVariant(PlainNumber(v.value(c).isNull() ? 0.0 : v.value(c).toDouble())));
        staged << s;
    }
    ReportPrintPipeline::Stage(catalogDb, &companyDb, staged, head);
    return int(staged.size());
}

const QStringList &PendingSearchChoices()
{
    static const QStringList choices{"Order No.", "Customer Name", "City", "Mobile"};
    return choices;
}

QList<PendingOrderRow> LoadPendingOrders(const Db &db, const QString &choice, const QString &text)
{
    using namespace order_book_data;
    QVariantList params;
    // The subquery keeps an order as long as one of its inventory lines is "Due". Both money
    // expressions are put in by a single arg call, which fills the two places in one pass.
    QString sql = QStringLiteral(
                      "SELECT v.VoucherID, v.EntryDate, v.PurchaseBillNo, v.AccountName, v.SupplierName, v.OD1, v.DueDate, "
                      "v.TotalAmount, %1, %2 FROM Voucher v WHERE v.TransactionType = 'Order' "
                      "AND v.VoucherID IN (SELECT VoucherID FROM Inventory WHERE OT39 = 'Due')")
                      .arg(kReceivedSoFar, kStillDue);
    if (!text.isEmpty()) {
        const QString like = QStringLiteral(" LIKE ? ESCAPE '\\'");
        // Each branch adds exactly one placeholder, matching the single value appended below. The
        // last branch takes "Order No." and any choice not named here, and searches the bill
        // number.
        if (choice == QLatin1String("Customer Name"))
            sql += QStringLiteral(" AND v.PartyName") + like;
        else if (choice == QLatin1String("City"))
            sql += QStringLiteral(" AND v.PartyID IN (SELECT AccountID FROM Account WHERE City") + like + ')';
        else if (choice == QLatin1String("Mobile"))
            sql += QStringLiteral(" AND v.PartyID IN (SELECT AccountID FROM Account WHERE Mobile") + like + ')';
        else
            sql += QStringLiteral(" AND v.PurchaseBillNo") + like;
        params << DbPattern::likeLiteral(text) + QLatin1Char('%');
    }
    sql += QStringLiteral(" ORDER BY v.EntryDate, v.VchNo");
    QSqlQuery q = db.query(sql, params);
    QList<PendingOrderRow> rows;
    while (q.next()) {
        PendingOrderRow r;
        r.voucherId = q.value(0).toLongLong();
        r.columns = {QString::number(r.voucherId), dateText(q.value(1)), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString(),        dateText(q.value(5)), dateText(q.value(6)), amountText(q.value(7)),
                     amountText(q.value(8)),       amountText(q.value(9))};
        rows << r;
    }
    return rows;
}

QList<PendingLineRow> LoadPendingLines(const Db &db, qint64 orderId)
{
    using namespace order_book_data;
    // A line whose OT39 is NULL does not pass this comparison, just as it does not pass the "Due"
    // test of LoadPendingOrders.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, ItemID, ItemName, Specification, Qty, SelectedPrice, BasicAmount, "
                       "DiscountRate, DiscountAmt, Subtotal, TransactionID, PartyID FROM Inventory "
                       "WHERE VoucherID = ? AND SaltName = 'O' AND OT39 <> 'Delivered' ORDER BY TransactionID"),
        {orderId});
    QList<PendingLineRow> rows;
    while (q.next()) {
        PendingLineRow r;
        r.voucherId = q.value(0).toLongLong();
        // The typed fields are taken from the raw values beside the texts, so the quantity need
        // not be read back from a formatted cell.
        r.itemId = q.value(1).toLongLong();
        r.transactionId = q.value(10).toLongLong();
        r.partyId = q.value(11).toLongLong();
        r.qty = q.value(4).toDouble();
        r.columns = {QString::number(r.voucherId), QString::number(r.itemId), q.value(2).toString(),
                     q.value(3).toString(),        plainText(q.value(4)),     amountText(q.value(5)),
                     amountText(q.value(6)),       plainText(q.value(7)),     amountText(q.value(8)),
                     amountText(q.value(9)),       QString::number(r.transactionId)};
        rows << r;
    }
    return rows;
}

OrderDetails LoadOrderDetails(const Db &db, qint64 orderId, qint64 accountId)
{
    using namespace order_book_data;
    OrderDetails d;
    QSqlQuery q = db.query(QStringLiteral("SELECT v.PurchaseBillNo, v.EntryDate, v.DueDate, v.OD1, v.SupplierName, "
                                          "v.PartyName, %1, v.PartyID, v.TotalQty FROM Voucher v WHERE v.VoucherID = ?")
                               .arg(kStillDue),
                           {orderId});
    // An unknown order returns the details with found false and their texts empty, before the
    // mobile and the balance are looked up.
    if (!q.next())
        return d;
    d.found = true;
    d.billNo = d.bill = q.value(0).toString();
    d.orderDate = dateText(q.value(1));
    d.deliveryDate = dateText(q.value(2));
    d.tryDate = dateText(q.value(3));
    d.deliveryMode = q.value(4).toString();
    d.party = q.value(5).toString();
    d.orderBalance = amountText(q.value(6));
    d.totalQty = plainText(q.value(8));
    // The mobile belongs to the party stored in the order, while the ledger balance below is that
    // of the account the caller passes. The two agree only if the caller passes the order's own
    // party.
    d.mobile = db.scalar(QStringLiteral("SELECT Mobile FROM Account WHERE AccountID = ?"), {q.value(7)}).toString();
    d.ledgerBalance = FormatDrCr(GetCurrentBalance(QString::number(accountId)));
    return d;
}

QDate ProposedDeliveryDate(const QDate &today, const QDate &fyStart, const QDate &fyEnd)
{
    return order_book_data::clampToYear(today, fyStart, fyEnd);
}

QList<QStringList> LoadTracking(const Db &db, qint64 voucherId)
{
    using namespace order_book_data;
    QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, EntryTime, TransactionType, ActionTaken, UserName, OT1, "
                                          "OT2, Description, TotalAmount FROM TimeLine WHERE VoucherID = ? "
                                          "ORDER BY EntryDate"),
                           {voucherId});
    QList<QStringList> rows;
    while (q.next()) {
        QStringList r{dateText(q.value(0))};
        for (int c = 1; c <= 7; ++c)
            r << q.value(c).toString();
        // A NULL value becomes an empty text, which reads as 0 and shows "0.00".
        r << Format2(Val(q.value(8).toString()));
        rows << r;
    }
    return rows;
}

}  // namespace Orders
