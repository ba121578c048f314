/*
 * Reads accounts with their balances for a searchable list and a details panel, stores balances as
 * of a day, and writes the list to a workbook. LoadAllAccount and DetailsOf both take the balance
 * through ShownBalance, which keeps list and panel in agreement, while RefreshBalances uses a
 * variant of its own that stops at the given day. Balances travel in Row as finished text, so
 * WriteWorkbook needs only the rows and no database.
 */
#include "books/LedgerList.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <optional>

#include "books/LedgerView.h"
#include "common/Db.h"
#include "common/XlsxBook.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace LedgerList {

const Balance::Variant &ShownBalance()
{
    static const Balance::Variant v{Balance::Opening::BySide, Balance::Books::Main, Balance::Bound::None};
    return v;
}

const QStringList &Headings()
{
    static const QStringList h{"ID", "AccountName", "Group", "Area", "City", "Closing Bal.", "Measerment"};
    return h;
}

const QList<int> &ColumnTwips()
{
    // One width for each entry of Headings(), in the same order; the zeros fall on ID and
    // Measerment.
    static const QList<int> w{0, 4500, 3200, 2000, 2500, 2500, 0};
    return w;
}

QString HeaderText(int rows)
{
    return QStringLiteral("LIST OF ALL ACCOUNTS (%1)").arg(rows);
}

QList<Row> LoadAllAccount(const Db &db, const Search &search)
{
    // The user's wildcards stay live: a leading "*" searches anywhere. A box
    // left empty matches every row, so its condition is left out, except
    // that an account without a name or group never matches.
    QString where = QStringLiteral("AccountName IS NOT NULL AND AccountsGroupName IS NOT NULL");
    QVariantList params;
    // Each call adds a condition and its parameter together, which keeps the placeholders and
    // params in step. expr becomes part of the SQL itself and must stay one of the fixed
    // expressions below; the user's text is only ever bound.
    auto term = [&](const QString &expr, const QString &text) {
        if (text.isEmpty())
            return;
        where += QStringLiteral(" AND ACCESSLIKE(?, %1)").arg(expr);
        params << text + QLatin1Char('*');
    };
    // The single arg() fills all three %1 places. With a missing value read as '0', typing 0 in
    // the city box makes the pattern "0*" and finds the accounts that have no city.
    auto orZero = [](const char *column) {
        return QStringLiteral("CASE WHEN %1 IS NULL OR %1 = '' THEN '0' ELSE %1 END").arg(QLatin1String(column));
    };
    term(QStringLiteral("AccountName"), search.name);
    term(QStringLiteral("AccountsGroupName"), search.group);
    term(orZero("City"), search.city);
    term(orZero("OT20"), search.area);
    term(orZero("mobile"), search.mobile);
    term(orZero("OT21"), search.gstNo);
    term(orZero("State"), search.state);
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, AccountsGroupName, OT20, City, OT7 "
                                          "FROM Account WHERE %1 ORDER BY AccountName, AccountID")
                               .arg(where),
                           params);
    QList<Row> rows;
    // Every account's balance at once, from the stored sums of its lines:
    // one read however many rows the search keeps.
    QHash<qint64, double> balances;
    bool read = false;
    while (q.next()) {
        // The balances are read at the first matching row, so a search that finds nothing does not
        // compute them.
        if (!read) {
            for (const auto &[id, balance] : Balance::OfAllAccounts(db, ShownBalance()))
                balances.insert(id, balance);
            read = true;
        }
        Row r;
        r.id = q.value(0).toLongLong();
        r.name = q.value(1).toString();
        r.group = q.value(2).toString();
        r.area = q.value(3).toString();
        r.city = q.value(4).toString();
        // An account absent from the balances gets 0.0, the hash's default, and is shown with a
        // zero balance.
        r.balance = LedgerView::BalanceText(balances.value(r.id));
        r.measurement = q.value(5).toString();
        rows << r;
    }
    return rows;
}

std::optional<Details> DetailsOf(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName, AccountsGroupName, OT21, ITPAN, City, phone, mobile, "
                                          "ContactPerson, email, Amount1, OT2, OT1, TDSCategoryName FROM Account "
                                          "WHERE AccountID = ?"),
                           {accountId});
    if (!q.next())
        return std::nullopt;
    Details d;
    d.accountName = q.value(0).toString();
    d.groupName = q.value(1).toString();
    d.gstNo = q.value(2).toString();
    d.pan = q.value(3).toString();
    d.city = q.value(4).toString();
    d.phone = q.value(5).toString();
    d.mobile = q.value(6).toString();
    d.contactPerson = q.value(7).toString();
    d.email = q.value(8).toString();
    // Values are read by their position in the SELECT, where Amount1 holds index 9, so OT2 is at
    // 10. A column added or removed there shifts these indexes.
    d.accountNo = q.value(10).toString();
    d.bankDetail = q.value(11).toString();
    d.auditUpto = q.value(12).toString();
    // The sign of Amount1 decides the side, and credits are turned positive: lines of 500, -200
    // and 50 give a debit of 550 and a credit of 200. Without matching lines sum() is NULL, which
    // coalesce makes 0.
    QSqlQuery s = db.query(QStringLiteral("SELECT coalesce(sum(CASE WHEN Amount1 > 0 THEN Amount1 END), 0), "
                                          "coalesce(sum(CASE WHEN Amount1 < 0 THEN -Amount1 END), 0) FROM Ledger "
                                          "WHERE AccountID = ? AND (ON5 IS NULL OR ON5 = 0 OR ON5 = '')"),
                           {accountId});
    // An aggregate without GROUP BY gives one row even when the account has no lines.
    s.next();
    d.totalDebit = Format2(s.value(0).toDouble());
    d.totalCredit = Format2(s.value(1).toDouble());
    // The balance of the lines the totals beside it sum (the main books, all
    // days) after the opening, the one the list beside it shows: the stored
    // Amount1 is only as fresh as the last refresh, and read 0.00 beside
    // totals that differed by lakhs.
    d.balance = LedgerView::BalanceText(Balance::OfAccount(db, accountId, ShownBalance()).value_or(0.0));
    return d;
}

void RefreshBalances(const Db &db, const QDate &day)
{
    // Unlike ShownBalance this stops at the day, so the stored figure can differ from the listed
    // one when later lines exist.
    const Balance::Variant v{Balance::Opening::BySide, Balance::Books::Main, Balance::Bound::OnOrBefore};
    const auto balances = Balance::OfAllAccounts(db, v, day);
    // StoreAmount1 reports a count, and anything but one for each balance is treated as a failure.
    if (Balance::StoreAmount1(db, balances) != balances.size())
        throw DbError(0, QStringLiteral("The balances could not be stored."));
}

void WriteWorkbook(const QString &path, const QString &companyName, const QString &header, const QList<Row> &rows)
{
    XlsxBook book(path);
    XlsxCellStyle title;
    title.bold = true;
    title.fontSize = 12;
    title.border = true;
    // Copied after bold, size and border are set, so the headings share them; the colours set next
    // do not reach the title.
    XlsxCellStyle head = title;
    head.fontColourSet = true;
    head.fontColour = 0xFFFFFF;
    head.fill = true;
    head.fillColour = 0xB18D30;
    XlsxCellStyle cell;
    cell.border = true;
    const QStringList headings{"AccountName", "Group", "Area", "City", "Closing Bal."};
    // Every sheet begins with the titles and the headings.
    XlsxListSheets sheets(book, 3, [&](XlsxBook &b) {
        b.merged(1, 1, 9, companyName, &title);
        b.merged(2, 1, 9, header);
        for (int c = 0; c < headings.size(); ++c)
            b.text(3, c + 1, headings.at(c), &head);
    });
    for (const Row &row : rows) {
        // The row number comes from sheets, not from a counter here, because the titles and
        // headings take the first three rows of every sheet.
        const int r = sheets.next();
        const QString cells[] = {row.name, row.group, row.area, row.city, row.balance};
        // The first four cells are text and the balance alone goes through figure(); cells must
        // keep the order of headings.
        for (int c = 0; c < 4; ++c)
            book.text(r, c + 1, cells[c], &cell);
        book.figure(r, 5, cells[4], &cell);
    }
    book.fitColumns();
    book.close();
}

QString TypeAhead(const QString &box, QChar typed, bool backspace)
{
    if (backspace)
        return QString();
    // The ranges cover ASCII letters only: "Ra" with 'm' gives "Ram", while a digit, a space or an
    // accented letter returns the box unchanged.
    const ushort u = typed.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return box + typed;
    return box;
}

}  // namespace LedgerList
