/*
 * Builds two lists from the stored vouchers and ledger lines, the bank entry register and the bank
 * reconciliation, then totals them, stages them for printing and writes clearing dates. Register
 * cells are formatted once while loading, and totals and print read those cells back, so screen,
 * sums and paper agree. A Statement carries the listed rows together with the waiting sums of
 * lines left off the list, and TotalStatement needs both. Nothing is kept between calls: a
 * clearing date written to the database reaches a row already loaded only through SetRowCleared or
 * a new load.
 */
#include "vouchers/BankRegister.h"

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/DbRowReader.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"
#include "vouchers/BankEntryDraft.h"

#include <QtCore/QRegularExpression>
#include <cmath>
#include <QtSql/QSqlQuery>

namespace BankEntries {

namespace bank_register {

bool prefixMatches(const QString &box, const QString &value)
{
    return box.isEmpty() || value.startsWith(box, Qt::CaseInsensitive);
}

// Tests the plain number and not the "0.00" cell: for 1500.5 the texts "15" and "1500.5" match,
// while "500" does not, as the match starts at the first digit.
bool amountMatches(const QString &box, double amount)
{
    return box.isEmpty() || PlainNumber(amount).startsWith(box, Qt::CaseInsensitive);
}

// A listed cell ("1500.75") as whole paise: the totals add the values as
// shown, exactly.
qint64 cellPaise(const QString &cell)
{
    // Rounds instead of cutting off, because a product can fall just below the whole number: 0.29
    // * 100.0 is 28.999999999999996 and must give 29.
    return qint64(std::llround(Val(cell) * 100.0));
}


}  // namespace bank_register

QString AllBanks()
{
    return QStringLiteral("---All Bank---");
}

// RegisterKindCodes compares the choice with this same text, so the kind box and the test cannot
// drift apart. The bank label has no such test here: LoadRegister knows "every bank" by the id 0.
QString AllEntries()
{
    return QStringLiteral("---All Entries---");
}

QStringList RegisterKindChoices()
{
    return QStringList{AllEntries()} + KindCaptions();
}

QStringList RegisterKindCodes(const QString &choice)
{
    if (choice == AllEntries())
        return KindCodes();
    if (const BankKind *k = KindByCaption(choice))
        return {QString::fromLatin1(k->code)};
    // A text that is no caption selects no kind, and LoadRegister then gives an empty list, not
    // every entry.
    return {};
}

std::vector<RegisterRow> LoadRegister(const Db &db, const RegisterQuery &q)
{
    const QStringList codes = RegisterKindCodes(q.kindChoice);
    std::vector<RegisterRow> out;
    // With no kind there is no SELECT to join, and the ORDER BY alone would be no statement.
    if (codes.isEmpty())
        return out;
    // One part per kind, each read by the kind-and-date index: a year's
    // bank entries are a small share of the year's vouchers.
    QVariantList p;
    QStringList parts;
    for (const QString &code : codes) {
        QString part = QStringLiteral("SELECT VoucherID, EntryDate, AccountName, TransactionType, PartyName, ChequeNo, "
                                      "ChequeDate, LongNarration, TotalAmount, BillSundryAmount, BasicAmount FROM Voucher "
                                      "WHERE TransactionType = ? AND ");
        // The values are bound by position, so they must be appended in the order of the question
        // marks: the code, what the day condition adds, then the bank, and the same again for the
        // next kind.
        p << code;
        part += Balance::DaysCondition(q.from, q.to, &p) + QStringLiteral(" AND ");
        if (q.bankId != 0) {
            // The unary plus keeps SQLite from using an index on AccountID for this term.
            part += QStringLiteral("+AccountID = ?");  // the kind and period narrow first
            p << q.bankId;
        } else {
            // Without a chosen bank, entries whose bank name is null or empty are left out.
            part += QStringLiteral("coalesce(AccountName, '') <> ''");
        }
        parts << part;
    }
    // The order applies to the whole union, so the kinds mix by date and, within a date, by
    // voucher id.
    DbRowReader r(db, parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 2, 1"), p);
    using bank_register::prefixMatches;
    while (r.next()) {
        // The numbers are positions in the SELECT above and must change with it: the amount is
        // TotalAmount, the expenses BillSundryAmount and the net BasicAmount.
        const double amount = r.number(8), expenses = r.number(9), net = r.number(10);
        RegisterRow row{r.whole(0),
                        FormatDMY(DbValue::fromStoredDate(r.text(1))),
                        r.text(2),
                        r.text(3),
                        r.text(4),
                        r.text(5),
                        r.text(6),
                        r.text(7),
                        Format2(amount),
                        Format2(expenses),
                        Format2(net)};
        // An entry must pass all six boxes. The searches run here and not in the SQL, so "%" or
        // "_" typed in a box is an ordinary character.
        if (!prefixMatches(q.party, row.party) || !prefixMatches(q.chequeNo, row.chequeNo) ||
            !prefixMatches(q.remarks, row.remarks) || !bank_register::amountMatches(q.amount, amount) ||
            !bank_register::amountMatches(q.expenses, expenses) || !bank_register::amountMatches(q.net, net))
            continue;
        out.push_back(std::move(row));
    }
    return out;
}

RegisterTotals TotalRegister(const std::vector<RegisterRow> &rows)
{
    RegisterTotals t;
    if (rows.empty())
        return t;
    using bank_register::cellPaise;
    // Whole paise add without drift: ten cells of 0.10 give exactly 100, where ten doubles of 0.1
    // add up to slightly less than 1.
    qint64 a = 0, e = 0, n = 0;
    for (const RegisterRow &r : rows) {
        a += cellPaise(r.amount);
        e += cellPaise(r.expenses);
        n += cellPaise(r.net);
    }
    t.amount = AmountText::Shown(a);
    t.expenses = AmountText::Shown(e);
    t.net = AmountText::Shown(n);
    return t;
}

void StageRegister(const Db &catalog, const Db &company, const std::vector<RegisterRow> &rows, const QString &heading,
                   const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> staged;
    staged.reserve(qsizetype(rows.size()));
    for (const RegisterRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        // The amounts are staged as numbers read back from the cells, so the print gets the
        // rounded figures of the list.
        s.values = {{QStringLiteral("t1"), r.date},         {QStringLiteral("t2"), r.bank},
                    {QStringLiteral("t3"), r.entry},        {QStringLiteral("t4"), r.party},
                    {QStringLiteral("T5"), r.chequeNo},     {QStringLiteral("T6"), r.chequeDate},
                    {QStringLiteral("T7"), r.remarks},      {QStringLiteral("N2"), Val(r.amount)},
                    {QStringLiteral("N3"), Val(r.expenses)}, {QStringLiteral("N4"), Val(r.net)}};
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = heading;
    h.period = QStringLiteral(" FROM DATE : ") + FormatDMY(from) + QStringLiteral(" TO : ") + FormatDMY(to);
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

void SetRowCleared(StatementRow &row, const QDate &date)
{
    // Any invalid date becomes the plain empty one, so the date that WaitingAt tests and the text
    // that is printed are always set or empty together.
    row.clearedOn = date.isValid() ? date : QDate();
    row.cleared = date.isValid() ? FormatDMY(date) : QString();
}

bool WaitingAt(const StatementRow &row, const QDate &to)
{
    // The end date itself counts as cleared: with an end of 31 May, a line cleared on 31 May does
    // not wait and one cleared on 1 June does.
    return !row.clearedOn.isValid() || row.clearedOn > to;
}

Statement LoadStatement(const Db &db, const StatementQuery &q)
{
    Statement s;
    s.to = q.to;
    Balance::Variant before;
    before.opening = Balance::Opening::BySide;
    before.books = Balance::Books::Full;
    before.bound = Balance::Bound::Before;
    s.opening = Balance::OfAccount(db, q.bankId, before, q.from).value_or(0);
    // Only the bound differs from the opening's variant, so the two balances are apart by exactly
    // the period's lines.
    Balance::Variant atEnd = before;
    atEnd.bound = Balance::Bound::OnOrBefore;
    s.booksAtEnd = Balance::OfAccount(db, q.bankId, atEnd, q.to).value_or(0);
    double running = s.opening;
    double depositsWaiting = 0, withdrawalsWaiting = 0;
    // The bank's lines come by the covering index on (AccountID, EntryDate);
    // each joins its voucher for the cheque and the clearing date. The days
    // are the balance service's, so the lines and the two balances agree.
    const QString columns = QStringLiteral(
        "SELECT l.VoucherID, l.EntryDate, l.TranType, l.OT5, v.ChequeNo, v.ChequeDate, l.OM6, l.Amount, l.DC = 'D', "
        "v.OD2 FROM Ledger l ");
    // Reads one line; false when the search or the check boxes leave it out
    // of the list (a waiting line then still counts in its box).
    const auto take = [&](DbRowReader &r, bool broughtForward) {
        const double amount = r.number(7);
        // A debit on the bank's own account is money coming in, hence a deposit.
        const bool deposit = r.whole(8) == 1;
        StatementRow row;
        // Must come before WaitingAt, which reads the date set here.
        SetRowCleared(row, r.isNull(9) ? QDate() : DbValue::fromStoredDate(r.text(9)));
        const bool waiting = WaitingAt(row, q.to);
        // The query for earlier lines also lets through dates not in the stored form. One that
        // proves to lie on or before the end is dropped here, before it counts anywhere.
        if (broughtForward && !waiting)
            return;
        const QString chequeNo = r.text(4);
        // The search: cheque numbers beginning with the text, without regard to case.
        const bool found = q.search.isEmpty() || chequeNo.startsWith(q.search, Qt::CaseInsensitive);
        // Earlier lines are already in the opening. The sum is taken before the check boxes are
        // tested, so these do not change the closing balance, but a search does: opening 1000, a
        // hidden deposit of 500 and a listed withdrawal of 200 close at 1300.
        if (found && !broughtForward)
            running += deposit ? amount : -amount;
        // A waiting line obeys only the "Un-Clear" box, any other only the "Clear" box. A waiting
        // line goes either into these sums or into the rows, never both, so TotalStatement can add
        // the two.
        if (!found || (waiting ? !q.showUncleared : !q.showCleared)) {
            if (waiting)
                (deposit ? depositsWaiting : withdrawalsWaiting) += amount;
            return;
        }
        row.voucherId = r.whole(0);
        row.entryDate = DbValue::fromStoredDate(r.text(1));
        row.broughtForward = broughtForward;
        row.date = FormatDMY(row.entryDate);
        row.type = GetShortVchType(r.text(2));
        row.party = r.text(3);
        row.chequeNo = chequeNo;
        row.chequeDate = r.text(5);
        row.remarks = r.text(6);
        (deposit ? row.deposit : row.withdrawal) = Format2(amount);
        s.rows.push_back(std::move(row));
    };
    // The lines before the period that still wait at its end: a cheque
    // issued in April and not paid by the end of May is missing from May's
    // bank statement as much as from April's. Lines with a clearing date in
    // the stored form up to the period's end are cleared; the rest are read
    // (an older form of the date is told apart here). A line without a
    // voucher can never be given a date, so it is not waiting for the bank.
    {
        QVariantList params{q.bankId};
        // Ends on the day before the from-date, so no line is read by both queries.
        const QString earlier = Balance::DaysCondition(QDate(), q.from.addDays(-1), &params, QStringLiteral("l"));
        // Compared as text, which works because the stored form begins with the year. Testing
        // against the day after the end keeps a date with a time behind it, still on the last day,
        // among the cleared.
        params << DbValue::toIsoDate(q.to.addDays(1));
        DbRowReader r(db,
                      columns + QStringLiteral("JOIN Voucher v ON v.VoucherID = l.VoucherID WHERE l.AccountID = ? AND %1 "
                                               "AND (v.OD2 IS NULL OR v.OD2 >= ? OR "
                                               "v.OD2 NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*') "
                                               "ORDER BY l.EntryDate, l.rowid")
                          .arg(earlier),
                      params);
        while (r.next())
            take(r, true);
    }
    // Every line of the period is read, also those the search leaves out:
    // the boxes count them.
    QVariantList params{q.bankId};
    const QString period = Balance::DaysCondition(q.from, q.to, &params, QStringLiteral("l"));
    // The left join keeps a ledger line that has no voucher, since the books' balances count it
    // too.
    DbRowReader r(db,
                  columns + QStringLiteral("LEFT JOIN Voucher v ON v.VoucherID = l.VoucherID "
                                           "WHERE l.AccountID = ? AND %1 ORDER BY l.EntryDate, l.rowid")
                                .arg(period),
                  params);
    while (r.next())
        take(r, false);
    s.closing = Round15(running);
    s.unlistedDepositsWaiting = Round15(depositsWaiting);
    s.unlistedWithdrawalsWaiting = Round15(withdrawalsWaiting);
    return s;
}

StatementTotals TotalStatement(const Statement &statement)
{
    const std::vector<StatementRow> &rows = statement.rows;
    StatementTotals t;
    using bank_register::cellPaise;
    const auto paise = [](double v) { return qint64(std::llround(v * 100.0)); };
    qint64 v1 = 0, v2 = 0;
    // Starts from the waiting lines that are not listed; the listed ones are added below.
    qint64 x2 = paise(statement.unlistedDepositsWaiting), x3 = paise(statement.unlistedWithdrawalsWaiting);
    bool period = false, waiting = x2 != 0 || x3 != 0;
    for (const StatementRow &r : rows) {
        const qint64 in = cellPaise(r.deposit), out = cellPaise(r.withdrawal);
        // A line brought forward belongs to the opening, so it stays out of the period's sums but
        // still counts as waiting.
        if (!r.broughtForward) {
            v1 += in;
            v2 += out;
            period = true;
        }
        if (WaitingAt(r, statement.to)) {
            x2 += in;
            x3 += out;
            waiting = true;
        }
    }
    // A box shows "0" until a row adds to it, then its sum as "0.00".
    if (period) {
        t.deposit = AmountText::Shown(v1);
        t.withdrawal = AmountText::Shown(v2);
    }
    if (waiting) {
        t.depositsWaiting = AmountText::Shown(x2);
        t.withdrawalsWaiting = AmountText::Shown(x3);
    }
    const qint64 books = paise(statement.booksAtEnd);
    t.booksOnDate = AmountText::Shown(books);
    // The books already hold deposits the bank has not credited and have taken off cheques it has
    // not paid. Books 10000.00, deposits waiting 1500.00 and cheques waiting 400.00 give 8900.00.
    t.bankStatement = AmountText::Shown(books - x2 + x3);
    return t;
}

std::optional<QDate> CompleteClearingDate(const QString &typed, const QDate &entryDate)
{
    QString t = typed.trimmed();
    // Turns "5.4" into "5-4", so the patterns below need to know only the dash and the slash.
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    static const QRegularExpression dayMonth(QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})[-/]?$"));
    const QRegularExpressionMatch m = dayMonth.match(t);
    if (m.hasMatch()) {
        const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
        if (!entryDate.isValid())
            return std::nullopt;
        // Eight years reach a 29 February from any entry date.
        for (int y = entryDate.year(); y <= entryDate.year() + 8; ++y) {
            // For an entry of 20 December 2023, "5-1" first gives 5 January 2023, which is too
            // early, then 5 January 2024, which is taken. A day that no year has, such as "30-2",
            // runs through the loop and gives no value.
            const QDate d(y, month, day);
            if (d.isValid() && d >= entryDate)
                return d;
        }
        return std::nullopt;
    }
    const QDate d = ParseUserDate(t);
    // Two separators are required, so a lone number is refused even if the parser makes a date of
    // it. The entry date is not compared here.
    if (!d.isValid() || !t.contains(QRegularExpression(QStringLiteral("[-/].*[-/]"))))
        return std::nullopt;
    return d;
}

bool ClearingKeyAllowed(QChar c)
{
    const ushort u = c.unicode();
    // Backspace, Enter and Escape, then the run from 45 to 57: dash, dot, slash and the ten
    // digits, which are the separators CompleteClearingDate reads.
    return u == 8 || u == 13 || u == 27 || (u >= 45 && u <= 57);
}

bool SetClearingDate(const Db &db, qint64 voucherId, const QDate &date)
{
    if (!date.isValid())
        return db.exec(QStringLiteral("UPDATE Voucher SET OD2 = NULL WHERE VoucherID = ?"), {voucherId}) > 0;
    // LoadStatement compares this column as text, so the date must be written in the ISO form.
    return db.exec(QStringLiteral("UPDATE Voucher SET OD2 = ? WHERE VoucherID = ?"), {DbValue::toIsoDate(date), voucherId}) > 0;
}

qint64 ClearAll(const Db &db, const std::vector<qint64> &voucherIds)
{
    DbTransaction tx(db);
    qint64 n = 0;
    // The condition skips vouchers without a date, so an id given twice is counted once.
    for (qint64 id : voucherIds)
        n += db.exec(QStringLiteral("UPDATE Voucher SET OD2 = NULL WHERE VoucherID = ? AND coalesce(OD2, '') <> ''"), {id});
    tx.commit();
    return n;
}

void StageStatement(const Db &catalog, const Db &company, const std::vector<StatementRow> &rows,
                    const QString &bankName, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> staged;
    for (const StatementRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        // Deposit and withdrawal go over as text, so the side a line does not use stays blank
        // instead of printing a zero.
        s.values = {{QStringLiteral("t1"), r.date},      {QStringLiteral("t2"), r.type},
                    {QStringLiteral("t3"), r.party},     {QStringLiteral("t4"), r.chequeNo},
                    {QStringLiteral("T5"), r.chequeDate}, {QStringLiteral("T6"), r.deposit},
                    {QStringLiteral("T7"), r.withdrawal}, {QStringLiteral("T8"), r.cleared}};
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = QStringLiteral("Bank Reconcilation Statment of ") + bankName;
    h.period = QStringLiteral("From ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    ReportPrintPipeline::Stage(catalog, &company, staged, h);
}

}  // namespace BankEntries
