/*
 * Moves opening balances between the Account table and pairs of debit and credit cells, for the
 * main books and a second set called "my". Load turns a stored amount and side into two cells, and
 * Save turns them back through FromCells once CheckCells has accepted the whole grid. CellFault is
 * the single rule for a cell, shared by the save and the totals, so both agree on what counts. The
 * closings that PreviousYearClosing works out are signed, debit positive, and PutClosing makes
 * cells of them. CarryOpenBills stands apart: it writes last year's unsettled bills straight into
 * this year's Ref table.
 */
#include "masters/OpeningBalances.h"

#include <QtCore/QDate>

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/modFormat.h"

namespace OpeningBalances {

namespace {

// A cell's amount; a cell that holds no amount is 0 (and refuses the save,
// CheckCells).
double cellValue(const QString &text)
{
    return AmountText::Value(text);
}

double round2(double v)
{
    return Round2(v);
}

// The SQL expression a search field reads, or empty for no field.
QString fieldExpr(const Search &s)
{
    const QString f = s.field;
    if (f == QLatin1String("AccountName"))
        return QStringLiteral("AccountName");
    if (f == QLatin1String("Group"))
        return QStringLiteral("AccountsGroupName");
    // In SQL a Null never matches LIKE, not even the pattern "%" of an empty search text. An
    // account without an address therefore drops out of an address search, except in the third
    // list, where it reads as "0".
    if (f == QLatin1String("Address"))
        return s.thirdList ? QStringLiteral("coalesce(nullif(Address,''),'0')") : QStringLiteral("nullif(Address,'')");
    if (f == QLatin1String("City"))
        return QStringLiteral("coalesce(nullif(City,''),'0')");
    // Compared as text with two decimals, so the typed text "15" finds 15.00 as well as 1500.00.
    if (f == QLatin1String("OpBal"))
        return QStringLiteral("printf('%.2f', coalesce(OpBal,0))");
    if (f == QLatin1String("DC"))
        return QStringLiteral("DC");
    return {};
}

// An amount of 1500 on side "D" gives "1500.00" and "0". Any other side than "D" or "C" empties
// both cells, which FromCells later reads as "leave the stored opening alone".
void cellsOf(const QVariant &amount, const QString &dc, QString &dr, QString &cr)
{
    const QString a = Format2(amount.toDouble());
    if (dc == QLatin1String("D")) {
        dr = a;
        cr = QStringLiteral("0");
    } else if (dc == QLatin1String("C")) {
        cr = a;
        dr = QStringLiteral("0");
    } else {
        dr.clear();
        cr.clear();
    }
}

}  // namespace

QList<Row> Load(const Db &db, const QList<Search> &searches)
{
    QStringList where;
    QVariantList params;
    for (const Search &s : searches) {
        const QString e = fieldExpr(s);
        if (e.isEmpty())
            continue;
        where << e + QStringLiteral(" LIKE ? ESCAPE '\\'");
        // The typed text is escaped so that its own wildcards match literally; the one "%" added
        // here makes the search a prefix search.
        params << DbPattern::likeLiteral(s.text) + QLatin1Char('%');
    }
    const QString sql = QStringLiteral("SELECT AccountID, coalesce(AccountName,''), coalesce(AccountsGroupName,''), "
                                       "coalesce(City,''), coalesce(mobile,''), OpBal, coalesce(DC,''), MyOpBal, "
                                       "coalesce(DC1,'') FROM Account %1 ORDER BY AccountName, AccountID")
                            .arg(where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")));
    QList<Row> rows;
    QSqlQuery q = db.query(sql, params);
    while (q.next()) {
        Row r;
        r.accountId = q.value(0).toLongLong();
        r.name = q.value(1).toString();
        r.group = q.value(2).toString();
        r.city = q.value(3).toString();
        r.mobile = q.value(4).toString();
        cellsOf(q.value(5), q.value(6).toString(), r.dr, r.cr);
        cellsOf(q.value(7), q.value(8).toString(), r.myDr, r.myCr);
        rows << r;
    }
    return rows;
}

// The order of the tests settles mixed pairs: "100" with "50" is a debit of 100, and "0" with "50"
// a credit of 50 whose signed amount is -50.
std::optional<BookOpening> FromCells(const QString &dr, const QString &cr)
{
    if (dr.trimmed().isEmpty() && cr.trimmed().isEmpty())
        return std::nullopt;
    const double d = cellValue(dr);
    const double c = cellValue(cr);
    if (d > 0)
        return BookOpening{d, QStringLiteral("D"), d};
    if (c > 0)
        return BookOpening{c, QStringLiteral("C"), -c};
    if (d == 0 && c == 0)
        return BookOpening{0, QStringLiteral("C"), 0};
    return std::nullopt;
}

std::optional<OpeningStock::BadCell::Why> CellFault(const QString &text)
{
    using Why = OpeningStock::BadCell::Why;
    // A cell's side is its column: a figure below zero is refused, never
    // taken as the other side nor left out without a word.
    if (!AmountText::IsAmount(text))
        return AmountText::TooLarge(text) ? Why::TooLarge : Why::NotANumber;
    // Value and Places are asked only once the text is known to be an amount. A text such as "-5"
    // gets this far and is refused here.
    if (AmountText::Value(text) < 0)
        return Why::BelowZero;
    if (AmountText::Places(text) > AmountText::kPaise)
        return Why::FinerThanPaisa;
    return std::nullopt;
}

std::optional<OpeningStock::BadCell> CheckCells(const QList<Row> &rows)
{
    // Goes row by row, main books before "my" and debit before credit, so the cell reported is the
    // first in that order.
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows.at(i);
        const std::pair<const char *, const QString *> cells[] = {
            {"Dr. Balance", &r.dr}, {"Cr. Balance", &r.cr}, {"My Dr. Bal", &r.myDr}, {"My Cr. Bal", &r.myCr}};
        for (const auto &[heading, text] : cells)
            if (const auto why = CellFault(*text))
                return OpeningStock::BadCell{i, QLatin1String(heading), *text, *why};
    }
    return std::nullopt;
}

std::optional<OpeningStock::BadCell> Save(const Db &db, const QList<Row> &rows)
{
    if (const auto bad = CheckCells(rows))
        return bad;
    DbTransaction tx(db);
    for (const Row &r : rows) {
        // The right-hand sides of an SQL UPDATE read the old row, so OpBal1 in the first
        // expression is still the previous opening. With Amount1 1500, OpBal1 1000 and a new debit
        // of 1200, Amount1 becomes 1700. A pair without a value skips the update.
        if (const auto main = FromCells(r.dr, r.cr))
            db.exec(QStringLiteral("UPDATE Account SET Amount1 = coalesce(Amount1,0) - coalesce(OpBal1,0) + ?, "
                                   "OpBal = ?, DC = ?, OpBal1 = ? WHERE AccountID = ?"),
                    {main->signedAmount, main->amount, main->dc, main->signedAmount, r.accountId});
        if (const auto my = FromCells(r.myDr, r.myCr))
            db.exec(QStringLiteral("UPDATE Account SET MyOpBal = ?, DC1 = ?, MyOpBal1 = ? WHERE AccountID = ?"),
                    {my->amount, my->dc, my->signedAmount, r.accountId});
    }
    tx.commit();
    return std::nullopt;
}

QPair<QString, QString> Totals(const QList<Row> &rows, bool myBooks)
{
    if (rows.isEmpty())
        return {QStringLiteral("0"), QStringLiteral("0")};
    // Only a cell the save takes counts: one it refuses adds nothing.
    auto taken = [](const QString &text) { return CellFault(text) ? 0.0 : cellValue(text); };
    double d = 0, c = 0;
    for (const Row &r : rows) {
        d += taken(myBooks ? r.myDr : r.dr);
        c += taken(myBooks ? r.myCr : r.cr);
    }
    return {Format2(d), Format2(c)};
}

// An account with no ledger lines still gets an entry holding its opening alone. A debit opening
// of 1000 with a credit line of 300 closes at 700.
QHash<qint64, Closing> PreviousYearClosing(const Db &prevYear, const QList<qint64> &accountIds)
{
    QHash<qint64, Closing> out;
    for (const qint64 id : accountIds) {
        QSqlQuery a = prevYear.query(
            QStringLiteral("SELECT CASE WHEN DC = 'D' COLLATE BINARY THEN coalesce(OpBal,0) ELSE -coalesce(OpBal,0) END, "
                           "CASE WHEN DC1 = 'D' COLLATE BINARY THEN coalesce(MyOpBal,0) ELSE -coalesce(MyOpBal,0) END "
                           "FROM Account WHERE AccountID = ? AND coalesce(AccountsGroupID,0) NOT IN (22,23,24,25,26,27)"),
            {id});
        if (!a.next())
            continue;
        Closing c{a.value(0).toDouble(), a.value(1).toDouble()};
        a.finish();
        // Gives at most two rows, one for the lines with ON5 = 1, which belong to the "my" books,
        // and one for the rest. A side other than exactly "D" counts as credit.
        QSqlQuery l = prevYear.query(
            QStringLiteral("SELECT coalesce(ON5,0) = 1, "
                           "sum(CASE WHEN DC = 'D' COLLATE BINARY THEN coalesce(Amount,0) ELSE -coalesce(Amount,0) END) "
                           "FROM Ledger WHERE AccountID = ? GROUP BY coalesce(ON5,0) = 1"),
            {id});
        while (l.next()) {
            if (l.value(0).toInt() == 1)
                c.my += l.value(1).toDouble();
            else
                c.main += l.value(1).toDouble();
        }
        out.insert(id, c);
    }
    return out;
}

void PutClosing(Row &row, const Closing &c)
{
    auto put = [](double b, QString &dr, QString &cr) {
        // Rounded before the sign is tested, so a leftover such as 0.004 is not taken for a debit.
        b = round2(b);
        if (b > 0) {
            dr = Format2(b);
            cr = QStringLiteral("0.00");
        } else {
            dr = QStringLiteral("0.00");
            cr = Format2(-b);
        }
    };
    put(c.main, row.dr, row.cr);
    put(c.my, row.myDr, row.myCr);
}

namespace {
// Brings a date that can be read into ISO form and passes any other stored text on instead of
// losing it.
QVariant carriedDate(const QVariant &stored)
{
    const QDate d = DbValue::fromStoredDate(stored);
    return d.isValid() ? DbValue::isoDate(d) : DbValue::text(stored.toString());
}
}  // namespace

// Reads only from the previous year and writes only to the current company, whose transaction
// covers both the delete and the inserts.
int CarryOpenBills(const Db &company, const Db &prevYear)
{
    DbTransaction tx(company);
    // The carried bills are rebuilt; settlements made this year against
    // them keep their (negative) ids, which the rebuilt bills take again in
    // the same order.
    company.exec(QStringLiteral("DELETE FROM Ref WHERE Method = 'New Ref' AND RefID < 0"));
    QSqlQuery q = prevYear.query(QStringLiteral(
        "SELECT RefID, RefNo, TransactionType, AccountID, AccountName, coalesce(RefAmount,0), coalesce(DC,''), "
        "DueDate, EntryDate, OT1, AccountsGroupID, AccountsGroupName, UnderGroupID, UnderGroupName "
        "FROM Ref WHERE Method = 'New Ref' ORDER BY AccountID, RefID"));
    int carried = 0;
    while (q.next()) {
        const double amount = round2(q.value(5).toDouble());
        const bool debitBill = q.value(6).toString() == QLatin1String("D");
        // Only adjustments on the opposite side of the bill reduce it: credits for a debit bill,
        // debits for any other.
        const double settled =
            prevYear
                .scalar(QStringLiteral("SELECT coalesce(sum(RefAmount),0) FROM Ref WHERE Method = 'Adjustment' AND RefID = ? "
                                       "AND DC = ?"),
                        {q.value(0), debitBill ? QStringLiteral("C") : QStringLiteral("D")})
                .toDouble();
        // Rounding lets the exact comparison with 0 work, since sums of fractions can leave a tiny
        // remainder.
        const double remaining = round2(amount - settled);
        if (remaining == 0)
            continue;
        // An overpaid bill changes sides: a debit bill of 1000 with 1200 settled leaves -200 and
        // is carried as a credit of 200. With 400 settled it stays a debit of 600.
        const bool debit = remaining > 0 ? debitBill : !debitBill;
        // Counted after the settled bills are skipped, so the new ids run -1, -2, -3 without gaps.
        ++carried;
        company.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, VoucherID, VchNo, TransactionType, AccountID, AccountName, "
                                    "Method, RefAmount, DC, DueDate, EntryDate, OT1, AccountsGroupID, AccountsGroupName, "
                                    "UnderGroupID, UnderGroupName) VALUES (?,?,0,0,?,?,?,'New Ref',?,?,?,?,?,?,?,?,?)"),
                     {-carried, q.value(1), DbValue::text(q.value(2).toString()), q.value(3),
                      DbValue::text(q.value(4).toString()), remaining > 0 ? remaining : -remaining,
                      debit ? QStringLiteral("D") : QStringLiteral("C"), carriedDate(q.value(7)), carriedDate(q.value(8)),
                      DbValue::text(q.value(9).toString()), q.value(10), DbValue::text(q.value(11).toString()),
                      q.value(12), DbValue::text(q.value(13).toString())});
    }
    tx.commit();
    return carried;
}

}  // namespace OpeningBalances
