/*
 * Works out which parties have a balance on the chosen side at a date, and which of their items
 * the payments have not covered. Load reads the matching accounts, then their ledger lines, and
 * hands each party to SetOff, which needs no database. SetOff skips a party whose balance is not
 * on that side and otherwise spends the pooled payments on the oldest items first. Total and
 * PrintRows later work on the cell texts of such rows, so the column positions link the steps. The
 * party condition is built once and used in both of Load's queries, with its parameters in the
 * same order.
 */
#include "books/CollectionAuto.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <stdexcept>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace CollectionAuto {

namespace collection_auto_detail {

// Amounts are set off in paise so that 0.1 + 0.2 covers 0.3 exactly.
qint64 paiseOf(double rupees)
{
    // The product is rounded, not cut off: 0.29 * 100 is slightly below 29 in binary and would
    // otherwise lose a paisa.
    return RoundToInteger(RoundTo(rupees * 100.0, 0, RoundMode::HalfAwayFromZero));
}

QString rupeesText(qint64 paise)
{
    // Goes back to rupees for display, so 12345 gives 123.45. The set-off itself stays in whole
    // paise.
    return Format2(double(paise) / 100.0);
}

QStringList emptyCells(qint64 accountId)
{
    // Every row gets all ColumnCount cells, empty ones included, so a column can be set by its
    // index without checking the length. The account id is in every kind of row because PrintRows
    // finds the address by it.
    QStringList cells;
    cells.reserve(ColumnCount);
    for (int i = 0; i < ColumnCount; ++i)
        cells << QString();
    cells[ColAccountID] = QString::number(accountId);
    return cells;
}

// The SQL condition that picks the parties of a request; its parameters are
// appended to params.
QString partyCondition(const Request &r, QVariantList *params)
{
    // The side picks the root group. Accounts directly in it or in a group directly under it are
    // taken; deeper levels are not followed. AllCities reaches equally deep, so change both
    // together.
    const int root = r.side == Side::Receivable ? 16 : 17;
    QString where = QStringLiteral(
        "(a.AccountsGroupID = %1 OR a.AccountsGroupID IN (SELECT g.AccountsGroupID FROM AccountsGroup g "
        "WHERE g.UnderGroupID = %1))").arg(root);
    if (r.byCities) {
        // The cities travel as one JSON array in a single bound parameter, so the SQL text does
        // not depend on their number. An empty list selects no party. The coalesce lets an empty
        // name pick accounts whose City is null.
        QJsonArray list;
        for (const QString &c : r.cities)
            list.append(c);
        where += QStringLiteral(" AND coalesce(a.City, '') IN (SELECT value FROM json_each(?))");
        *params << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
        return where;
    }
    // Both searches must match, and their parameters are appended in the order of the question
    // marks. Mobile with the text 98 takes accounts whose mobile starts with 98. The ESCAPE sign
    // has to be the one likeLiteral writes.
    for (const auto &[field, text] : {std::pair{r.field1, r.text1}, std::pair{r.field2, r.text2}}) {
        // A column name cannot be a bound parameter and becomes part of the SQL text, so just the
        // names in FilterColumn's table are let in; anything else throws before a query runs.
        const std::optional<QString> column = FilterColumn(field);
        if (!column)
            throw std::invalid_argument(QStringLiteral("The search field \"%1\" names no column.").arg(field).toStdString());
        // A column without a value never matches, an empty box matches every value.
        where += QStringLiteral(" AND coalesce(a.%1, '') <> '' AND a.%1 LIKE ? ESCAPE '\\'").arg(*column);
        *params << DbPattern::likeLiteral(text) + QLatin1Char('%');
    }
    return where;
}

}  // namespace collection_auto_detail

double BalanceAsOn(const Party &party, const QDate &asOn)
{
    // An opening whose side is not D counts as credit, an empty side included. The lines add the
    // signed amount1, whereas SetOff works from amount and dc, so the open items match the balance
    // only while those fields agree. An invalid date compares as earlier than a valid one, hence
    // the separate check.
    double b = party.dc == QLatin1String("D") ? party.opBal : -party.opBal;
    for (const Line &l : party.lines)
        if (l.date.isValid() && l.date <= asOn)
            b += l.amount1;
    return Round15(b);
}

QList<Row> SetOff(const Party &party, Side side, const QDate &asOn)
{
    namespace d = collection_auto_detail;
    QList<Row> rows;
    const double b = BalanceAsOn(party, asOn);
    const bool receivable = side == Side::Receivable;
    // A balance of exactly zero is listed on neither side.
    if (receivable ? !(b > 0) : !(b < 0))
        return rows;

    Row head{RowKind::Party, d::emptyCells(party.accountId)};
    head.cells[ColPartyName] = party.name;
    head.cells[ColCity] = party.city;
    head.cells[ColMobile] = party.mobile;
    // The suffix replaces the sign: a supplier's balance of -250 shows as 250.00 Cr.
    head.cells[ColPartyBalance] = receivable ? Format2(b) + QStringLiteral(" Dr.") : Format2(-b) + QStringLiteral(" Cr.");
    rows.append(head);

    // Bills are the lines on the party's owing side, payments the others.
    auto isBill = [receivable](const QString &dc) { return (dc == QLatin1String("D")) == receivable; };
    // Holds pointers into party.lines, which stay valid because the party is not changed here. The
    // date filter is the one in BalanceAsOn, so both see the same lines.
    std::vector<const Line *> taken;
    for (const Line &l : party.lines)
        if (l.date.isValid() && l.date <= asOn)
            taken.push_back(&l);
    // This order decides which bills stay open. Sorting here frees the result from the order of
    // party.lines; lines with equal date and voucher keep their given order.
    std::stable_sort(taken.begin(), taken.end(), [](const Line *x, const Line *y) {
        return x->date != y->date ? x->date < y->date : x->voucherId < y->voucherId;
    });

    // All payments up to the date are pooled before a bill is looked at, so a payment also covers
    // bills dated after it. Example for a customer: opening 100 debit, bills of 50 and 80,
    // payments of 120. The opening takes 100, the first bill gets 20 and stays open for 30, the
    // second stays open for 80. Together that is 110, the balance.
    qint64 remaining = 0;  // credit still to be placed, in paise
    for (const Line *l : taken)
        if (!isBill(l->dc))
            remaining += d::paiseOf(l->amount);
    const qint64 opening = d::paiseOf(party.opBal);
    if (!isBill(party.dc)) {
        remaining += opening;  // an advance covers bills like a payment
    } else if (remaining >= opening) {
        // The opening is covered before the bills. A zero opening also ends up here and gives no
        // row.
        remaining -= opening;
    } else {
        Row r{RowKind::Opening, d::emptyCells(party.accountId)};
        r.cells[ColEntry] = QStringLiteral("Op. Bal");
        r.cells[ColBillAmount] = d::rupeesText(opening);
        r.cells[ColAdjusted] = d::rupeesText(remaining);
        r.cells[ColOpen] = d::rupeesText(opening - remaining);
        rows.append(r);
        remaining = 0;
    }
    for (const Line *l : taken) {
        if (!isBill(l->dc))
            continue;
        const qint64 amount = d::paiseOf(l->amount);
        // A fully covered bill gives no row. The first one the rest cannot cover shows that rest
        // as adjusted; clearing it afterwards leaves the later bills fully open.
        if (remaining >= amount) {
            remaining -= amount;
            continue;
        }
        Row r{RowKind::Bill, d::emptyCells(party.accountId)};
        r.cells[ColBillDate] = FormatDMY(l->date);
        // Zero for a bill of the as-on day and never negative, since later lines were filtered
        // out.
        r.cells[ColDays] = QString::number(l->date.daysTo(asOn));
        r.cells[ColEntry] = GetShortVchType(l->tranType);
        // The label is removed wherever it occurs, so "Bill No. 45" shows as 45.
        r.cells[ColBillNo] = QString(l->narration).remove(QStringLiteral("Bill No. "), Qt::CaseSensitive);
        r.cells[ColBillAmount] = d::rupeesText(amount);
        r.cells[ColAdjusted] = d::rupeesText(remaining);
        r.cells[ColOpen] = d::rupeesText(amount - remaining);
        rows.append(r);
        remaining = 0;
    }
    return rows;
}

std::optional<QString> FilterColumn(const QString &comboEntry)
{
    // Area and AdharCardNo are stored in OT20 and OT22. The lookup is exact, letter case included.
    static const QHash<QString, QString> columns{
        {QStringLiteral("AccountName"), QStringLiteral("AccountName")},
        {QStringLiteral("Address"), QStringLiteral("Address")},
        {QStringLiteral("City"), QStringLiteral("City")},
        {QStringLiteral("Phone"), QStringLiteral("phone")},
        {QStringLiteral("Mobile"), QStringLiteral("mobile")},
        {QStringLiteral("AccountsGroupName"), QStringLiteral("AccountsGroupName")},
        {QStringLiteral("Area"), QStringLiteral("OT20")},
        {QStringLiteral("AdharCardNo"), QStringLiteral("OT22")},
    };
    const auto it = columns.find(comboEntry);
    if (it == columns.end())
        return std::nullopt;
    return *it;
}

QStringList SearchEntries(bool firstCombo)
{
    // Each entry must also be a key in FilterColumn, or choosing it makes partyCondition throw.
    QStringList e{QStringLiteral("AccountName"), QStringLiteral("Address"), QStringLiteral("City"),
                  QStringLiteral("Phone"),       QStringLiteral("Mobile"),  QStringLiteral("AccountsGroupName"),
                  QStringLiteral("Area")};
    if (firstCombo)
        e << QStringLiteral("AdharCardNo");
    return e;
}

QList<Row> Load(const Db &company, const Request &request, const std::function<void(int, int)> &progress)
{
    namespace d = collection_auto_detail;
    QVariantList params;
    const QString where = d::partyCondition(request, &params);
    std::vector<Party> parties;
    // Maps an account id to its index in parties. A pointer would not do, because push_back may
    // move the elements as the vector grows.
    QHash<qint64, size_t> slot;
    {
        QSqlQuery q = company.query(
            QStringLiteral("SELECT a.AccountID, coalesce(a.AccountName, ''), coalesce(a.City, ''), coalesce(a.mobile, ''), "
                           "coalesce(a.OpBal, 0), coalesce(a.DC, '') FROM Account a WHERE %1 "
                           "ORDER BY a.AccountsGroupName, a.AccountName")
                .arg(where),
            params);
        while (q.next()) {
            Party p;
            p.accountId = q.value(0).toLongLong();
            p.name = q.value(1).toString();
            p.city = q.value(2).toString();
            p.mobile = q.value(3).toString();
            p.opBal = q.value(4).toDouble();
            p.dc = q.value(5).toString();
            slot.insert(p.accountId, parties.size());
            parties.push_back(std::move(p));
        }
    }
    // Every party's main-books lines up to the date, in one pass.
    QVariantList lineParams{DbValue::toIsoDate(request.asOn.addDays(1))};
    // The date stays first because its question mark stands before those of the party condition.
    // The bound is the day after the as-on date, compared with "less than", so entries of the
    // as-on day stored with a time still count.
    lineParams += params;
    QSqlQuery l = company.query(
        QStringLiteral("SELECT l.AccountID, l.EntryDate, coalesce(l.VoucherID, 0), coalesce(l.TranType, ''), "
                       "coalesce(l.Amount, 0), coalesce(l.DC, ''), coalesce(l.Amount1, 0), coalesce(l.OM6, '') "
                       "FROM Ledger l WHERE (l.ON5 IS NULL OR l.ON5 = 0 OR l.ON5 = '') AND l.EntryDate < ? "
                       "AND l.AccountID IN (SELECT a.AccountID FROM Account a WHERE %1) "
                       "ORDER BY l.AccountID, l.EntryDate, l.VoucherID")
            .arg(where),
        lineParams);
    while (l.next()) {
        const auto it = slot.find(l.value(0).toLongLong());
        if (it == slot.end())
            continue;
        Line line;
        line.date = DbValue::fromStoredDate(l.value(1));
        line.voucherId = l.value(2).toLongLong();
        line.tranType = l.value(3).toString();
        line.amount = l.value(4).toDouble();
        line.dc = l.value(5).toString();
        line.amount1 = l.value(6).toDouble();
        line.narration = l.value(7).toString();
        parties[*it].lines.push_back(std::move(line));
    }
    QList<Row> rows;
    const int total = int(parties.size());
    for (int i = 0; i < total; ++i) {
        rows += SetOff(parties[size_t(i)], request.side, request.asOn);
        if (progress)
            progress(i + 1, total);
    }
    return rows;
}

QString Total(const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return QStringLiteral("0");
    // Adds up the displayed texts, so the total agrees with the list. Rounding after each addition
    // keeps binary errors from growing over many rows.
    double total = 0;
    for (const QStringList &r : rows)
        total = Round2(total + Val(r.value(ColOpen)));
    return Format2(total);
}

QStringList AllCities(const Db &company)
{
    // Takes both root groups, so the list is the same whichever side is reported.
    QStringList cities;
    QSqlQuery q = company.query(QStringLiteral(
        "SELECT DISTINCT coalesce(City, '') COLLATE NOCASE AS c FROM Account WHERE AccountsGroupID IN (SELECT AccountsGroupID FROM "
        "AccountsGroup WHERE AccountsGroupID IN (16, 17) OR UnderGroupID IN (16, 17)) ORDER BY c"));
    while (q.next())
        cities << q.value(0).toString();
    return cities;
}

QList<ReportPrintPipeline::StageRow> PrintRows(const Db &company, const QList<QStringList> &rows)
{
    // An account can have many rows, so its address is queried once and kept. An account that is
    // not found is kept as an empty list, which avoids asking again and leaves the address columns
    // unset.
    QHash<qint64, QStringList> addresses;
    QList<ReportPrintPipeline::StageRow> out;
    qint64 position = 0;
    for (const QStringList &cells : rows) {
        ++position;
        const qint64 id = cells.value(ColAccountID).toLongLong();
        if (!addresses.contains(id)) {
            QStringList a;
            QSqlQuery q = company.query(
                QStringLiteral("SELECT coalesce(Address, ''), coalesce(Address2, ''), coalesce(City, ''), coalesce(phone, ''), "
                               "coalesce(mobile, ''), coalesce(OT20, '') FROM Account WHERE AccountID = ?"),
                {id});
            if (q.next())
                for (int i = 0; i < 6; ++i)
                    a << q.value(i).toString();
            addresses.insert(id, a);
        }
        const QStringList &a = addresses[id];
        ReportPrintPipeline::StageRow r;
        r.values = {{QStringLiteral("N1"), position},
                    {QStringLiteral("N2"), id},
                    {QStringLiteral("t1"), cells.value(ColPartyName)},
                    {QStringLiteral("t2"), cells.value(ColCity)},
                    {QStringLiteral("t3"), cells.value(ColMobile)},
                    {QStringLiteral("t4"), cells.value(ColPartyBalance)},
                    {QStringLiteral("T5"), cells.value(ColBillDate)},
                    {QStringLiteral("T6"), cells.value(ColDays)},
                    {QStringLiteral("T7"), cells.value(ColEntry)},
                    {QStringLiteral("T8"), cells.value(ColBillNo)},
                    {QStringLiteral("t9"), cells.value(ColBillAmount)},
                    {QStringLiteral("t10"), cells.value(ColAdjusted)},
                    {QStringLiteral("T11"), cells.value(ColOpen)}};
        if (!a.isEmpty()) {
            // These names pair by position with the six columns of the address query; the names,
            // the query and both loop limits must change together.
            static const char *const addressColumns[] = {"t18", "T19", "T20", "t21", "T22", "t23"};
            for (int i = 0; i < 6; ++i)
                r.values.append({QString::fromLatin1(addressColumns[i]), a[i]});
        }
        out.append(r);
    }
    return out;
}

ReportPrintPipeline::StageHeader PrintHeader(const QDate &asOn)
{
    ReportPrintPipeline::StageHeader h;
    h.heading = QStringLiteral("AUTO COLLECTION REPORT : ");
    h.period = QStringLiteral("As on Date : ") + FormatDMY(asOn);
    return h;
}

}  // namespace CollectionAuto
