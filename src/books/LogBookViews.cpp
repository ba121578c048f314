/*
 * Builds the log book's views from the Account, Ledger and voucher tables. The ledger, statement,
 * T-ledger and handy loads resolve the account by name, take its balance before the period, then
 * add debits and subtract credits from there; their totals are summed from the amounts as shown.
 * The ledger and the statement can first pass through last year's file, opened by
 * OpenPreviousYearBooks, on the same running balance. The daily balance gets its opening from the
 * balance service, and the nutshell gathers contact, bill, item and tax lists for a party without
 * any balance.
 */
#include "books/LogBookViews.h"

#include <cmath>
#include <utility>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace LogBook {

namespace {

QString logBookShowDate(const QVariant &stored)
{
    // Stored ISO days are turned round without a date parse: a ledger of
    // tens of thousands of rows shows one per row.
    const QString s = stored.toString();
    // Characters 8 and 9 are the day, 5 and 6 the month, 0 to 3 the year; the dashes at 2 and 5
    // come from the fill. Anything after the tenth character, such as a time, is dropped.
    if (s.size() >= 10 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-')) {
        QString out(10, QLatin1Char('-'));
        out[0] = s[8]; out[1] = s[9];
        out[3] = s[5]; out[4] = s[6];
        for (int i = 0; i < 4; ++i)
            out[6 + i] = s[i];
        return out;
    }
    // Other stored forms take the slower parse; a value that gives no valid day shows as an empty
    // text.
    return DbValue::fromStoredDate(stored).toString(QStringLiteral("dd-MM-yyyy"));
}

// Entry dates are stored as ISO days, possibly with a time; a day range is
// [first day, day after the last) so a stored time never drops a row.
QVariant logBookDayStart(const QDate &d) { return DbValue::isoDate(d); }
QVariant logBookDayAfter(const QDate &d) { return DbValue::isoDate(d.addDays(1)); }

// The test is exact: a lower-case "d", an empty value and Null all count as credit. The SQL sums
// compare with COLLATE BINARY to split the same way, so openings and rows agree on the side of a
// posting.
bool logBookIsDebit(const QVariant &dc)
{
    return dc.toString() == QLatin1String("D");
}

double logBookNum(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

// A number joined into a text: its plain form, an empty value adds nothing.
QString logBookJoin(const QVariant &v)
{
    if (v.isNull() || v.toString().isEmpty())
        return {};
    // A text that is not a number is joined as stored instead of turning into 0.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? PlainNumber(d) : v.toString();
}

// Sums of amounts as shown: each addition rounded again to two decimals.
// Both terms hold two decimals, so their sum has no half to round: a plain
// round to the paisa takes out the binary noise.
double logBookAddShown(double total, const QString &shown)
{
    // For example 0.10 + 0.20 gives slightly more than 0.3 in binary; times 100 it rounds to 30,
    // and 30 / 100 is the nearest double to 0.30 again. An empty cell leaves the total untouched.
    return shown.isEmpty() ? total : std::nearbyint((total + Val(shown)) * 100.0) / 100.0;
}

// Signed sum (Amount by DC, Null as 0) of the account's postings before a day.
double logBookPostingsBefore(const Db &db, qint64 accountId, const QDate &day)
{
    // SUM over no rows is Null, which logBookNum turns into 0. The day itself is excluded, because
    // its postings belong to the period that starts there.
    const QVariant v = db.scalar(QStringLiteral(
        "SELECT SUM(CASE WHEN DC = 'D' COLLATE BINARY THEN IFNULL(Amount, 0) ELSE -IFNULL(Amount, 0) END) "
        "FROM Ledger WHERE AccountID = ? AND EntryDate < ?"),
        {accountId, logBookDayStart(day)});
    return logBookNum(v);
}

}  // namespace

// Gives no value when nothing matches. A row that the column's own comparison matches sorts before
// one found only through lower(), and the lowest AccountID decides between equals, so the same
// name leads to the same account each time. The name is bound three times, once for each
// placeholder.
std::optional<AccountRef> ResolveAccount(const Db &db, const QString &name)
{
    // AccountName compares without case; lower() on both sides covers
    // letters beyond ASCII as well.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT AccountID, AccountName, OpBal, DC, TDSCategoryName FROM Account "
        "WHERE AccountName = ? OR lower(AccountName) = lower(?) ORDER BY AccountName = ? DESC, AccountID LIMIT 1"),
        {name, name, name});
    if (!q.next())
        return std::nullopt;
    AccountRef a;
    a.id = q.value(0).toLongLong();
    a.name = q.value(1).toString();
    a.opBal = logBookNum(q.value(2));
    a.dc = q.value(3).toString();
    // The audit text lives in the TDSCategoryName column; AuditNote shows it.
    a.auditUpTo = q.value(4).toString();
    return a;
}

// Turns a missing account into DbError 3021, so a load stops before it reads any posting. The
// nutshell calls ResolveAccount instead, because it can work from the bare name.
AccountRef RequireAccount(const Db &db, const QString &name)
{
    auto a = ResolveAccount(db, name);
    if (!a)
        throw DbError(3021, QStringLiteral("No account named \"%1\".").arg(name));
    return *a;
}

// A text of spaces only counts as no note; any other text is shown untrimmed.
QString AuditNote(const AccountRef &account)
{
    return account.auditUpTo.trimmed().isEmpty() ? QString() : QStringLiteral("Audit UpTo : ") + account.auditUpTo;
}

QString BalanceText(double balance) { return FormatDrCr(balance); }

// Writes three decimals and drops the last one when it is 0, so two always remain: 12.5 becomes
// "12.500" and then "12.50", while 12.345 keeps all three.
QString FormatTwoOrThree(double value)
{
    QString s = FormatFixed(value, 3);
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s;
}

QString OpeningBalanceText(double balance)
{
    return FormatTwoOrThree(std::abs(balance)) + DrCrSuffix(balance);
}

// Cuts the day out of a stored ISO text without the general parse. A text of the right shape but
// with an impossible day, such as month 13, fails isValid and goes on to the parser, whose answer
// may be an invalid date.
QDate StoredDay(const QString &stored)
{
    if (stored.size() >= 10 && stored[4] == QLatin1Char('-') && stored[7] == QLatin1Char('-')) {
        const QDate d(stored.mid(0, 4).toInt(), stored.mid(5, 2).toInt(), stored.mid(8, 2).toInt());
        if (d.isValid())
            return d;
    }
    return DbValue::fromStoredDate(stored);
}

// The balance at the start of the day: the account's signed opening plus its earlier postings, so
// a signed opening of 1000 and earlier credits of 250 give 750. The account must have been
// resolved in this same db, since ids differ between the files of two years.
double OpeningAt(const Db &db, const AccountRef &account, const QDate &day)
{
    return Round15(account.signedOpening() + logBookPostingsBefore(db, account.id, day));
}

// Opens last year's books into target and returns the first day of that year. The file is looked
// for before target is closed, so a missing file leaves books that were already open as they were.
// A file that opens but fails one of the checks is closed again before the error goes out, so the
// caller is not left with unsuitable books open.
QDate OpenPreviousYearBooks(Db &target, const QString &folder, const QDate &currentYearStart)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb"));
    if (folder.trimmed().isEmpty() || !QFileInfo::exists(path))
        throw DbError(3024, QStringLiteral("The previous year's books were not found at '%1'.").arg(path));
    if (target.isOpen())
        target.close();
    target.open(path, false, true);
    // The later queries rely on these tables, so a database without one of them is refused here
    // with a clear message rather than in the middle of a load.
    for (const char *table : {"Account", "Ledger", "FinancialYear", "Voucher"}) {
        if (!target.tableExists(QString::fromLatin1(table))) {
            target.close();
            throw DbError(3078, QStringLiteral("'%1' holds no company books.").arg(path));
        }
    }
    QSqlQuery q = target.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
    QDate start, end;
    while (q.next()) {
        start = DbValue::fromStoredDate(q.value(0));
        end = DbValue::fromStoredDate(q.value(1));
    }
    // An empty FinancialYear leaves both dates invalid and ends here. The year must end strictly
    // before the current one starts: the loads add the postings of both files for one period, and
    // overlapping years would bring the shared days in from each.
    if (!start.isValid() || !end.isValid() || !(end < currentYearStart)) {
        target.close();
        throw DbError(3078, QStringLiteral("'%1' does not hold a year ending before this one.").arg(path));
    }
    return start;
}

// ---- Ledger ----

namespace {

// Appends the account's rows of one book to the view on the running balance.
void logBookAppendLedger(const Db &db, qint64 accountId, const Period &period, bool previousYear,
                         LedgerView &view, double &running)
{
    // The balance before these rows comes in through running and the balance after them goes out,
    // which lets LoadLedger call this for last year's file and then for this year's without a
    // break.
    QString sql = QStringLiteral(
        "SELECT EntryDate, TranType, VoucherID, OT5, OM6, DC, Amount, OM7 FROM Ledger "
        "WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ?");
    // A Null type compared with <> gives Null and the row would drop out, so IFNULL keeps the
    // postings that have no type.
    if (previousYear)
        sql += QStringLiteral(" AND IFNULL(TranType, '') <> 'Stock Issue'");
    sql += QStringLiteral(" ORDER BY EntryDate, VoucherID");
    QSqlQuery q = db.query(sql, {accountId, logBookDayStart(period.from), logBookDayAfter(period.to)});
    while (q.next()) {
        LedgerRow r;
        r.date = logBookShowDate(q.value(0));
        // Rows of the previous year keep the type as stored and get voucher id 0, the mark by
        // which the prints know that there is no voucher of this file behind them.
        r.type = previousYear ? q.value(1).toString() : GetShortVchType(q.value(1).toString());
        r.voucherId = previousYear ? 0 : q.value(2).toLongLong();
        r.name = q.value(3).toString();
        r.remarks = q.value(4).toString();
        const double amount = logBookNum(q.value(6));
        // With 1000 running, a credit of 250 fills only the credit cell with 250.00 and leaves
        // 750. The running balance takes the stored amount, not the formatted text.
        if (logBookIsDebit(q.value(5))) {
            r.debit = Format2(amount);
            running += amount;
        } else {
            r.credit = Format2(amount);
            running -= amount;
        }
        r.balance = BalanceText(running);
        if (!previousYear)
            r.receipts = q.value(7).toString();
        r.previousYear = previousYear;
        view.rows.append(r);
    }
}

// The account as the previous year's books know it (by name: ids differ
// between the two files) and the opening of a load that starts there: that
// year's balance at the day plus this year's postings before it.
std::pair<AccountRef, double> logBookPreviousYearStart(const Db &db, const Db &prevYear, const AccountRef &account,
                                                       const QDate &from)
{
    // The search uses the name as stored in this year's books, not the text the caller typed.
    const auto old = ResolveAccount(prevYear, account.name);
    if (!old)
        throw DbError(3021, QStringLiteral("The account \"%1\" is not in the previous year's books.").arg(account.name));
    // This year's own opening balance is left out, since last year's balance at the day stands in
    // its place. A balance of 400 there and 100 of net debits here before the day give 500.
    return {*old, Round15(OpeningAt(prevYear, *old, from) + logBookPostingsBefore(db, account.id, from))};
}

// The debit and credit arguments are functions that pick the shown text from a row, so one loop
// serves both ledger and statement rows. Summing the texts rather than the stored amounts makes
// each total agree with the column the user can add up.
template <typename Rows, typename Dr, typename Cr>
void logBookTotals(const Rows &rows, Dr debit, Cr credit, QString &totalDr, QString &totalCr)
{
    double dr = 0, cr = 0;
    for (const auto &r : rows) {
        dr = logBookAddShown(dr, debit(r));
        cr = logBookAddShown(cr, credit(r));
    }
    // The total boxes start at "0" and take the "0.00" form from the first row.
    totalDr = rows.isEmpty() ? QStringLiteral("0") : Format2(dr);
    totalCr = rows.isEmpty() ? QStringLiteral("0") : Format2(cr);
}

}  // namespace

// Gives code outside this unit the same opening that the ledger and statement loads start from
// when the previous year is included.
std::pair<AccountRef, double> PreviousYearStart(const Db &db, const Db &prevYear, const AccountRef &account,
                                                const QDate &from)
{
    return logBookPreviousYearStart(db, prevYear, account, from);
}

// A null prevYear loads this year's file alone. Otherwise the same period is read from both files,
// last year's first: its days come earlier, so the rows stay in date order and the balance runs on
// from one file into the other. The caller keeps prevYear and must have it open.
LedgerView LoadLedger(const Db &db, const QString &accountName, const Period &period, const Db *prevYear)
{
    const AccountRef account = RequireAccount(db, accountName);
    LedgerView view;
    double running = 0;
    if (prevYear) {
        const auto [old, opening] = logBookPreviousYearStart(db, *prevYear, account, period.from);
        running = opening;
        view.opening = BalanceText(running);
        logBookAppendLedger(*prevYear, old.id, period, true, view, running);
    } else {
        running = OpeningAt(db, account, period.from);
        view.opening = BalanceText(running);
    }
    logBookAppendLedger(db, account.id, period, false, view, running);
    // Rounding happens once at the end; the rows before it ran on the plain sum.
    view.closingBalance = Round15(running);
    view.closing = BalanceText(running);
    logBookTotals(view.rows, [](const LedgerRow &r) { return r.debit; },
                  [](const LedgerRow &r) { return r.credit; }, view.totalDr, view.totalCr);
    return view;
}

// ---- Statement ----

namespace {

// What a statement line shows of its voucher. Entries are also created from item or charge lines,
// so present tells whether the Voucher row itself was read; without it the line leaves out the tax
// and broker text.
struct LogBookVoucherFacts {
    bool cash = false;
    double total = 0;
    bool present = false;
    QVariant vat;
    QString broker;
    QString items;
    QString quantities;
    QString charges;
};

// The details of every voucher with a posting of the account in the period,
// read with one query per table.
QHash<qint64, LogBookVoucherFacts> logBookVoucherFacts(const Db &db, qint64 accountId, const Period &period)
{
    QHash<qint64, LogBookVoucherFacts> facts;
    // The three queries share this subselect and its parameters, so they cover exactly the same
    // vouchers whichever table is read.
    const QString ids = QStringLiteral(
        "(SELECT VoucherID FROM Ledger WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ?)");
    const QVariantList params{accountId, logBookDayStart(period.from), logBookDayAfter(period.to)};
    QSqlQuery v = db.query(QStringLiteral(
        "SELECT VoucherID, PaymentTerms, TotalAmount, VatAmount, BrokerName FROM Voucher WHERE VoucherID IN ") + ids, params);
    while (v.next()) {
        LogBookVoucherFacts &f = facts[v.value(0).toLongLong()];
        f.present = true;
        // Payment terms are compared without case, so "CASH" is a cash voucher too; it takes a
        // different path in the statement.
        f.cash = v.value(1).toString().compare(QStringLiteral("Cash"), Qt::CaseInsensitive) == 0;
        f.total = logBookNum(v.value(2));
        f.vat = v.value(3);
        f.broker = v.value(4).toString();
    }
    QSqlQuery inv = db.query(QStringLiteral(
        "SELECT VoucherID, ItemName, AltQty, PerUnitName, Qty, SelectedPrice, BasicAmount FROM Inventory "
        "WHERE VoucherID IN ") + ids + QStringLiteral(" ORDER BY VoucherID, TransactionID"), params);
    while (inv.next()) {
        // Each item adds one line to both texts, so the n-th quantity line belongs to the n-th
        // name. AltQty 2, unit Box, Qty 24, price 5 and amount 120 give "2 Box(24 x 5 = 120)".
        LogBookVoucherFacts &f = facts[inv.value(0).toLongLong()];
        f.items += inv.value(1).toString() + QLatin1Char('\r');
        f.quantities += logBookJoin(inv.value(2)) + QLatin1Char(' ') + inv.value(3).toString() + QLatin1Char('(')
                        + logBookJoin(inv.value(4)) + QStringLiteral(" x ") + PlainNumber(logBookNum(inv.value(5)))
                        + QStringLiteral(" = ") + PlainNumber(logBookNum(inv.value(6))) + QStringLiteral(")\r");
    }
    QSqlQuery bs = db.query(QStringLiteral(
        "SELECT VoucherID, BillSundryType, BillSundryName, OnValue, Percentage, Amount FROM BillSundryTransaction "
        "WHERE VoucherID IN ") + ids + QStringLiteral(" ORDER BY VoucherID, rowid"), params);
    while (bs.next()) {
        LogBookVoucherFacts &f = facts[bs.value(0).toLongLong()];
        // Each charge starts with the carriage return, not ends with it, because the charges are
        // put directly after the tax and broker text. Type "+", name Freight, 1000, 5 and 50 give
        // "(+) Freight (1000 x 5)  = 50.00".
        f.charges += QStringLiteral("\r(") + bs.value(1).toString() + QStringLiteral(") ") + bs.value(2).toString()
                     + QStringLiteral(" (") + logBookJoin(bs.value(3)) + QStringLiteral(" x ") + logBookJoin(bs.value(4))
                     + QStringLiteral(")  = ") + Format2(logBookNum(bs.value(5)));
    }
    return facts;
}

// The opening is an ordinary row, so its amount also counts in the debit or credit total. A
// balance of -250 is shown as 250.00 on the credit side, where a zero balance goes as well.
void logBookOpeningLine(StatementView &view, const QDate &from, double running)
{
    StatementRow r;
    r.date = from.toString(QStringLiteral("dd-MM-yyyy"));
    r.name = QStringLiteral("Opening Balance");
    if (running > 0)
        r.debit = Format2(running);
    else
        r.credit = Format2(-running);
    r.balance = BalanceText(running);
    view.rows.append(r);
}

void logBookAppendStatement(const Db &db, qint64 accountId, const Period &period, bool previousYear,
                            StatementView &view, double &running)
{
    const QHash<qint64, LogBookVoucherFacts> facts = logBookVoucherFacts(db, accountId, period);
    // The order by voucher within a day brings the postings of one voucher together, which the
    // loop needs: it compares each posting only with the one pending. The rowid settles which
    // posting comes first and so names the line.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT VoucherID, EntryDate, TranType, OT5, OM6, DC, Amount FROM Ledger "
        "WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ? ORDER BY EntryDate, VoucherID, rowid"),
        {accountId, logBookDayStart(period.from), logBookDayAfter(period.to)});

    // A voucher with several postings of the account gives one line with
    // their net, so the statement's balance agrees with the ledger's.
    struct Pending {
        qint64 id = 0;
        double net = 0;
        StatementRow row;
    };
    std::optional<Pending> pending;
    // Finishes the pending voucher and appends its line. This has to wait until the next voucher
    // starts, since only then is the net complete. With nothing pending it does nothing, so the
    // first posting can call it as well.
    auto flush = [&]() {
        if (!pending)
            return;
        StatementRow &r = pending->row;
        const auto it = facts.constFind(pending->id);
        const LogBookVoucherFacts *f = it == facts.constEnd() ? nullptr : &*it;
        // A cash voucher shows its bill total in the cash column only: it gets no debit, credit,
        // items or narration, and the running balance stays where it was.
        if (f && f->cash) {
            r.cashBill = Format2(f->total);
        } else {
            // Postings of 500 debit and 200 credit in one voucher net to 300 and give a single
            // line with 300.00 in debit. A net of zero goes to the credit side.
            const double net = Round15(pending->net);
            if (net > 0)
                r.debit = Format2(net);
            else
                r.credit = Format2(-net);
            running += net;
            if (f) {
                r.items = f->items;
                r.quantities = f->quantities;
                if (f->present) {
                    r.narration = QStringLiteral("(+) Tax = ") + PlainNumber(logBookNum(f->vat));
                    // The broker is named only for vouchers of this year's books; the charges
                    // follow for both years.
                    if (!previousYear)
                        r.narration += QStringLiteral(" Broker = ") + f->broker;
                }
                r.narration += f->charges;
            }
        }
        r.balance = BalanceText(running);
        view.rows.append(r);
        pending.reset();
    };
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const double amount = logBookNum(q.value(6));
        const double signedAmount = logBookIsDebit(q.value(5)) ? amount : -amount;
        // Id 0 stands for no voucher, so such postings each get their own line instead of being
        // netted with each other.
        if (pending && id != 0 && pending->id == id) {
            pending->net += signedAmount;
            continue;
        }
        flush();
        pending = Pending{};
        pending->id = id;
        pending->net = signedAmount;
        // Date, type and name come from the voucher's first posting; later ones change only the
        // net. The reference is taken after pending was replaced, because flush destroys the row
        // that was there.
        StatementRow &r = pending->row;
        // Lines of the previous year's books open nothing here: their ids
        // belong to the other file.
        r.voucherId = previousYear ? 0 : id;
        r.previousYear = previousYear;
        r.date = logBookShowDate(q.value(1));
        r.type = GetShortVchType(q.value(2).toString());
        r.name = q.value(3).toString() + QStringLiteral(" [") + q.value(4).toString() + QLatin1Char(']');
    }
    // The loop writes a voucher only when another one begins, so the last one needs this call or
    // its line and amount would be lost.
    flush();
}

}  // namespace

// Works like LoadLedger, with the previous year first on one running balance, but the opening is
// put in as the first row. The list is therefore never empty, and a period without postings still
// shows its opening and totals in the "0.00" form.
StatementView LoadStatement(const Db &db, const QString &accountName, const Period &period, const Db *prevYear)
{
    const AccountRef account = RequireAccount(db, accountName);
    StatementView view;
    double running = 0;
    if (prevYear) {
        const auto [old, opening] = logBookPreviousYearStart(db, *prevYear, account, period.from);
        running = opening;
        logBookOpeningLine(view, period.from, running);
        logBookAppendStatement(*prevYear, old.id, period, true, view, running);
    } else {
        running = OpeningAt(db, account, period.from);
        logBookOpeningLine(view, period.from, running);
    }
    logBookAppendStatement(db, account.id, period, false, view, running);
    view.closingBalance = Round15(running);
    view.closing = BalanceText(running);
    double cash = 0;
    // Cash bills have their own total because they do not enter the debit and credit columns; rows
    // with an empty cash cell add nothing.
    for (const StatementRow &r : view.rows)
        cash = logBookAddShown(cash, r.cashBill);
    view.totalCash = Format2(cash);
    logBookTotals(view.rows, [](const StatementRow &r) { return r.debit; },
                  [](const StatementRow &r) { return r.credit; }, view.totalDr, view.totalCr);
    return view;
}

// ---- T-ledger ----

TLedgerView LoadTLedger(const Db &db, const QString &accountName, const Period &period)
{
    const AccountRef account = RequireAccount(db, accountName);
    TLedgerView view;
    const double opening = OpeningAt(db, account, period.from);
    view.opening = OpeningBalanceText(opening);
    const QVariantList params{account.id, logBookDayStart(period.from), logBookDayAfter(period.to)};
    // Both sides in date and voucher order; any side but "D" is a credit.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT EntryDate, TranType, ShortNarration, Amount, CASE WHEN DC = 'D' COLLATE BINARY THEN 1 ELSE 0 END FROM Ledger "
        "WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ? ORDER BY EntryDate, VoucherID, rowid"), params);
    // nDr and nCr are the next free row of each side. A row is appended only when a side has used
    // up those there, so the entries D, D, C make two rows, with the credit beside the first
    // debit. Nothing else links the two halves of a row.
    int nDr = 0, nCr = 0;
    double dr = 0, cr = 0;
    while (q.next()) {
        const bool debit = q.value(4).toInt() == 1;
        int &k = debit ? nDr : nCr;
        if (k >= view.rows.size())
            view.rows.append(TLedgerRow{});
        // The reference is taken after the append, which may move the rows in memory; k++ advances
        // the counter of this side alone.
        TLedgerRow &row = view.rows[k++];
        const QString date = logBookShowDate(q.value(0));
        const QString type = GetShortVchType(q.value(1).toString());
        const QString amount = Format2(logBookNum(q.value(3)));
        if (debit) {
            row.drDate = date; row.drType = type; row.drParticulars = q.value(2).toString(); row.drAmount = amount;
            dr = logBookAddShown(dr, amount);
        } else {
            row.crDate = date; row.crType = type; row.crParticulars = q.value(2).toString(); row.crAmount = amount;
            cr = logBookAddShown(cr, amount);
        }
    }
    view.totalDr = view.rows.isEmpty() ? QStringLiteral("0") : Format2(dr);
    view.totalCr = view.rows.isEmpty() ? QStringLiteral("0") : Format2(cr);
    // There is no running balance here, so the closing is worked out from the totals: 1000
    // opening, 500 debit and 200 credit give 1300. The totals hold amounts already rounded to two
    // decimals.
    view.closingBalance = Round15(opening + dr - cr);
    view.closing = BalanceText(view.closingBalance);
    return view;
}

// ---- Handy ledger ----

HandyView LoadHandyLedger(const Db &db, const QString &accountName, const Period &period)
{
    const AccountRef account = RequireAccount(db, accountName);
    HandyView view;
    double running = OpeningAt(db, account, period.from);
    view.opening = OpeningBalanceText(running);
    // substr cuts off a stored time so that all postings of a day fall into one group, and any DC
    // but "D" is grouped as "C". Two debits of 100 and 150 of one type on one day make a single
    // line of 250.00. "C" sorts before "D", so the credit line of a day and type comes first.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT substr(EntryDate, 1, 10) AS Day, TranType, CASE WHEN DC = 'D' COLLATE BINARY THEN 'D' ELSE 'C' END AS Side, "
        "SUM(IFNULL(Amount, 0)) FROM Ledger WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ? "
        "GROUP BY Day, TranType, Side ORDER BY Day, TranType, Side"),
        {account.id, logBookDayStart(period.from), logBookDayAfter(period.to)});
    double dr = 0, cr = 0;
    while (q.next()) {
        HandyRow r;
        r.date = logBookShowDate(q.value(0));
        r.type = q.value(1).toString();
        const double amount = q.value(3).toDouble();
        if (q.value(2).toString() == QLatin1String("D")) {
            // The amount is the group's sum; the balance moves by the sum itself, and the total by
            // its shown text.
            r.debit = Format2(amount);
            running += amount;
            dr = logBookAddShown(dr, r.debit);
        } else {
            r.credit = Format2(amount);
            running -= amount;
            cr = logBookAddShown(cr, r.credit);
        }
        r.balance = BalanceText(running);
        view.rows.append(r);
    }
    view.totalDr = view.rows.isEmpty() ? QStringLiteral("0") : Format2(dr);
    view.totalCr = view.rows.isEmpty() ? QStringLiteral("0") : Format2(cr);
    view.closingBalance = Round15(running);
    view.closing = BalanceText(running);
    return view;
}

// ---- Daily balance ----

QList<DailyRow> LoadDailyBalance(const Db &db, const AccountRef &account, const Period &period)
{
    QList<DailyRow> rows;
    // The opening is asked from the balance service for the time before period.from, not from
    // OpeningAt as in the other loads; if the service gives no value, the run starts at 0.
    Balance::Variant before;
    before.opening = Balance::Opening::Signed;
    before.books = Balance::Books::Full;
    before.bound = Balance::Bound::Before;
    double running = Balance::OfAccount(db, account.id, before, period.from).value_or(0.0);
    // Amount1 is added as it stands, with no look at DC, so its sign must already tell debit from
    // credit. A day without postings has no group and gives no row; its balance is that of the row
    // before.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT substr(EntryDate, 1, 10) AS Day, SUM(IFNULL(Amount1, 0)) FROM Ledger "
        "WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ? GROUP BY Day ORDER BY Day"),
        {account.id, logBookDayStart(period.from), logBookDayAfter(period.to)});
    while (q.next()) {
        running += q.value(1).toDouble();
        rows.append(DailyRow{logBookShowDate(q.value(0)), BalanceText(running), Round15(running)});
    }
    return rows;
}

// ---- Nutshell ----

namespace {

void logBookPartyLists(const Db &db, const QString &name, const Period &period, const QString &kind,
                       const QString &caption, const QString &taxWord, QList<NutshellPair> &overview,
                       QList<NutshellPair> &items, QList<NutshellPair> &tax)
{
    QSqlQuery s = db.query(QStringLiteral(
        "SELECT SUM(TotalAmount), COUNT(*) FROM Voucher WHERE TransactionType = ? AND PartyName = ?"), {kind, name});
    // An aggregate without GROUP BY gives one row even when nothing matches, so the result of
    // next() is not tested. The sum is then Null and is shown as zero, with a bill count of 0.
    s.next();
    overview.append({caption, Format2(logBookNum(s.value(0))), {}});
    overview.append({QStringLiteral("No. of Bills"), QString::number(s.value(1).toLongLong()), {}});
    overview.append({QString(26, QLatin1Char('-')), QString(15, QLatin1Char('-')), {}});

    QSqlQuery i = db.query(QStringLiteral(
        "SELECT ItemName, SUM(Qty), SUM(TaxableAmt) FROM Inventory WHERE TransactionType = ? AND PartyName = ? "
        "GROUP BY ItemName ORDER BY ItemName"), {kind, name});
    while (i.next())
        items.append({i.value(0).toString(), PlainNumber(logBookNum(i.value(1))), PlainNumber(logBookNum(i.value(2)))});

    // A Null rate is grouped with rate 0. Each rate adds two lines, first the taxable amount and
    // then the tax: for sales at 18 they are captioned "Sales @ 18%" and "Tax @ 18%".
    QSqlQuery t = db.query(QStringLiteral(
        "SELECT IFNULL(IGSTPercentage, 0) AS Rate, SUM(TaxableAmt), SUM(TaxAmount) FROM VAT "
        "WHERE EntryDate >= ? AND EntryDate < ? AND TransactionType = ? AND PartyName = ? "
        "GROUP BY Rate ORDER BY Rate"),
        {logBookDayStart(period.from), logBookDayAfter(period.to), kind, name});
    while (t.next()) {
        const QString rate = PlainNumber(t.value(0).toDouble());
        tax.append({taxWord + QStringLiteral(" @ ") + rate + QLatin1Char('%'), PlainNumber(logBookNum(t.value(1))), {}});
        tax.append({QStringLiteral("Tax @ ") + rate + QLatin1Char('%'), PlainNumber(logBookNum(t.value(2))), {}});
    }
}

}  // namespace

// An unknown name is no error here: the contact list stays empty and the bill, item and tax lists
// are still read for the text as given. A known account lends its stored spelling, because those
// tables are searched by PartyName and not by account id.
NutshellView LoadNutshell(const Db &db, const QString &accountName, const Period &period)
{
    NutshellView view;
    const auto account = ResolveAccount(db, accountName);
    const QString name = account ? account->name : accountName;
    if (account) {
        QSqlQuery a = db.query(QStringLiteral(
            "SELECT Address, Address2, City, phone, mobile, State, OT23, OT21, ITPAN, ContactPerson, Birthday, "
            "Anniversary, CreditLimit FROM Account WHERE AccountID = ?"), {account->id});
        if (a.next()) {
            const QString line(28, QLatin1Char('-'));
            // An empty or unreadable day gives an empty text, so the caption stands alone on its
            // line.
            auto shortDate = [](const QVariant &v) {
                const QDate d = DbValue::fromStoredDate(v);
                return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yy")) : QString();
            };
            // Every field is added even when it is empty, which keeps each line at the same
            // position for all accounts.
            view.contact << a.value(0).toString() << a.value(1).toString() << a.value(2).toString()
                         << QStringLiteral("Ph. ") + a.value(3).toString() << QStringLiteral("M. ") + a.value(4).toString()
                         << QStringLiteral("State. ") + a.value(5).toString()
                         << QStringLiteral("S.Code : ") + a.value(6).toString()
                         << QStringLiteral("GST No. ") + a.value(7).toString()
                         << QStringLiteral("PAN No. ") + a.value(8).toString() << line
                         << QStringLiteral("Cont.:") + a.value(9).toString()
                         << QStringLiteral("Birthday On ") + shortDate(a.value(10))
                         << QStringLiteral("Anniversary On ") + shortDate(a.value(11)) << line
                         << QStringLiteral("Cr. Limit:") + PlainNumber(logBookNum(a.value(12))) << QString() << line << line
                         << line;
        }
    }
    // The kind filters the tables, the caption heads the total line and the last word names the
    // taxable lines; the three lists at the end receive the results.
    logBookPartyLists(db, name, period, QStringLiteral("Sale"), QStringLiteral("Total Sales:"), QStringLiteral("Sales"),
                      view.sales, view.saleItems, view.saleTax);
    // The purchase lists mirror the sales ones for the party as supplier.
    logBookPartyLists(db, name, period, QStringLiteral("Purchase"), QStringLiteral("Total Purchase:"),
                      QStringLiteral("Purchase"), view.purchases, view.purchaseItems, view.purchaseTax);
    return view;
}

}  // namespace LogBook
