// The ledger read a stretch of days at a time and its totals summed on the
// statement index, against the period read in one statement as the ledger
// read it before, over generated books with a busy party and its item
// lines, days stored with a time, both books, amounts finer than a paisa
// and quantities; and the window that reads its first screens only.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtSql/QSqlQuery>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeView>
#include <sqlite3.h>
#include <cmath>

#include "books/LedgerView.h"
#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/UpgradeDatabase.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "support/BooksGenerator.h"
#include "support/StatementLog.h"
#include "support/TestEnv.h"

namespace ledger_pager_test {

using namespace LedgerView;

// The ledger's reader before it read by stretches, kept as the reference.
namespace WholePeriodParts {

// Rows of one statement read on the engine itself, without a variant per
// value. Errors are DbError.
class LedgerRows {
public:
    LedgerRows(const Db &db, const QString &sql) : m_h(db.handle())
    {
        if (!m_h)
            throw DbError(0, QStringLiteral("No database"));
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_h, text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
            throw DbError(sqlite3_errcode(m_h), QString::fromUtf8(sqlite3_errmsg(m_h)));
    }
    ~LedgerRows() { sqlite3_finalize(m_st); }
    LedgerRows(const LedgerRows &) = delete;
    LedgerRows &operator=(const LedgerRows &) = delete;

    void bind(int at, qint64 v) { sqlite3_bind_int64(m_st, at, v); }
    void bind(int at, const QByteArray &v) { sqlite3_bind_text(m_st, at, v.constData(), int(v.size()), SQLITE_TRANSIENT); }
    bool next()
    {
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(m_h)));
        return false;
    }
    bool isNull(int c) const { return sqlite3_column_type(m_st, c) == SQLITE_NULL; }
    qint64 integer(int c) const { return sqlite3_column_int64(m_st, c); }
    // A NULL reads 0.
    double number(int c) const { return sqlite3_column_double(m_st, c); }
    QString text(int c) const
    {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_st, c));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_st, c)) : QString();
    }
    // The side text is exactly "D".
    bool isD(int c) const
    {
        const auto *t = sqlite3_column_text(m_st, c);
        return t && sqlite3_column_bytes(m_st, c) == 1 && t[0] == 'D';
    }

private:
    sqlite3 *m_h = nullptr;
    sqlite3_stmt *m_st = nullptr;
};

// The books filter of the period's lines, with the same reading of ON5 as
// the balance service (an empty mark is the main books).
QString booksFilter(View view)
{
    switch (view) {
    case View::Main:
        return QStringLiteral(" AND (ON5 IS NULL OR ON5 = 0 OR ON5 = '')");
    case View::My:
        return QStringLiteral(" AND ON5 = 1");
    case View::Full:
        break;
    }
    return QString();
}

// "dd-MM-yyyy" of a stored date; ISO text is rearranged without parsing.
QString dateText(const QString &t)
{
    if (t.size() >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
        QString out(10, QLatin1Char('-'));
        QChar *o = out.data();
        const QChar *i = t.constData();
        o[0] = i[8], o[1] = i[9], o[3] = i[5], o[4] = i[6];
        o[6] = i[0], o[7] = i[1], o[8] = i[2], o[9] = i[3];
        return out;
    }
    return FormatDMY(DbValue::fromStoredDate(t));
}

// Whole cents of an amount that is already whole cents, as amounts nearly
// always are; no value for any other amount, which the shared "0.00" rule
// then writes. A busy ledger writes three amounts a line, so this spares
// the decimal conversion for the usual case.
std::optional<qint64> wholeCents(double v)
{
    const double x = v * 100.0;
    if (!(std::fabs(x) < 1e13))
        return std::nullopt;
    const double r = std::nearbyint(x);
    if (std::fabs(x - r) >= 1e-6)
        return std::nullopt;
    return static_cast<qint64>(r);
}

// Whole cents written "0.00", without a sign.
QString centsText(qint64 c)
{
    const qint64 a = c < 0 ? -c : c;
    const qint64 frac = a % 100;
    QString t = QString::number(a / 100);
    t += QLatin1Char('.');
    t += QLatin1Char(static_cast<char>('0' + frac / 10));
    t += QLatin1Char(static_cast<char>('0' + frac % 10));
    return t;
}

// An amount in the "0.00" form.
QString amountText(double v)
{
    if (const std::optional<qint64> c = wholeCents(v))
        return (*c < 0 ? QStringLiteral("-") : QString()) + centsText(*c);
    return Format2(v);
}

// The running balance: whole cents are summed exactly, anything finer
// beside them, so a balance that returns to nothing reads 0.00 Cr. rather
// than the noise of a binary sum.
struct RunningSum {
    qint64 cents = 0;
    double finer = 0;
    void add(double v)
    {
        if (const std::optional<qint64> c = wholeCents(v))
            cents += *c;
        else
            finer = Round15(finer + v);
    }
    double value() const { return Round15(static_cast<double>(cents) / 100.0 + finer); }
    QString text() const
    {
        if (finer != 0)
            return BalanceText(value());
        if (cents == 0)
            return QStringLiteral("0.00 Cr.");
        return centsText(cents) + (cents > 0 ? QStringLiteral(" Dr.") : QStringLiteral(" Cr."));
    }
};

// An amount cell ("0.00") in whole cents: the lists' amounts are written
// with two decimals, so they are read back exactly and summed without
// rounding noise. A cell that is not such an amount gives no value.
std::optional<qint64> cents(const QString &cell)
{
    const qsizetype n = cell.size();
    if (n < 4 || cell.at(n - 3) != QLatin1Char('.'))
        return std::nullopt;
    qint64 v = 0;
    bool negative = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = cell.at(i).unicode();
        if (i == 0 && c == u'-') {
            negative = true;
            continue;
        }
        if (i == n - 3)
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return negative ? -v : v;
}

}  // namespace WholePeriodParts

Result wholePeriod(const Db &db, const Request &request)
{
    using namespace WholePeriodParts;
    Result r;
    // The opening: the main view counts the earlier main-books lines only,
    // so that its closing balance is the one the final accounts use.
    const Balance::Variant openingVariant{Balance::Opening::BySide,
                                          request.view == View::Main ? Balance::Books::Main : Balance::Books::Full,
                                          Balance::Bound::Before};
    const std::optional<double> opening = Balance::OfAccount(db, request.accountId, openingVariant, request.from);
    if (!opening)
        throw DbError(3021, QStringLiteral("No current record."));
    RunningSum b;
    b.add(*opening);
    const double openingValue = *opening;

    Line open;
    open.kind = LineKind::Opening;
    open.cells[Date] = FormatDMY(request.from);
    open.cells[Name] = QStringLiteral("Opening Balance");
    if (openingValue > 0) {
        open.cells[Debit] = Format2(openingValue);
        open.cells[RunningBalance] = Format2(openingValue) + QStringLiteral(" Dr.");
    } else {
        open.cells[Credit] = Format2(-openingValue);
        open.cells[RunningBalance] = Format2(-openingValue) + QStringLiteral(" Cr.");
    }
    r.lines << open;

    const QString filter = booksFilter(request.view);
    const QByteArray from = DbValue::toIsoDate(request.from).toLatin1();
    // Dates are ISO text: the day after the period's end bounds it, so a
    // stored time of day still counts on its day.
    const QByteArray dayAfter = DbValue::toIsoDate(request.to.addDays(1)).toLatin1();
    auto bindPeriod = [&](LedgerRows &q) {
        q.bind(1, request.accountId);
        q.bind(2, from);
        q.bind(3, dayAfter);
    };

    // Item lines of the period's vouchers, read at once and handed out by voucher.
    QHash<qint64, QStringList> items;
    if (request.itemDetails) {
        LedgerRows iq(db, QStringLiteral("SELECT VoucherID, ItemName, Qty, AltQty, Per, SelectedPrice, SubTotal FROM Inventory "
                                         "WHERE VoucherID IN (SELECT VoucherID FROM Ledger WHERE AccountID = ? AND "
                                         "EntryDate >= ? AND EntryDate < ?%1) ORDER BY VoucherID, rowid")
                              .arg(filter));
        bindPeriod(iq);
        while (iq.next())
            items[iq.integer(0)] << ItemText(iq.text(1), iq.number(2), iq.number(3), iq.text(4), iq.number(5), iq.number(6));
    }

    // The period's lines are read straight from the engine: a busy account
    // has tens of thousands of them.
    LedgerRows q(db, QStringLiteral("SELECT VoucherID, EntryDate, TranType, OT5, OM6, unit, Weight, Amount, DC "
                                    "FROM Ledger WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ?%1 "
                                    "ORDER BY EntryDate, VoucherID, rowid")
                         .arg(filter));
    bindPeriod(q);
    QHash<QString, QString> shortTypes;
    while (q.next()) {
        Line l;
        l.kind = LineKind::Posting;
        l.voucherId = q.integer(0);
        l.cells[Id] = QString::number(l.voucherId);
        l.cells[Date] = dateText(q.text(1));
        const QString kind = q.text(2);
        auto st = shortTypes.constFind(kind);
        if (st == shortTypes.constEnd())
            st = shortTypes.insert(kind, GetShortVchType(kind));
        l.cells[Type] = *st;
        l.cells[Name] = q.text(3);
        l.cells[Particulars] = q.text(4);
        l.cells[Unit] = q.isNull(5) ? QStringLiteral("0") : PlainNumber(q.number(5));
        l.cells[Weight] = q.isNull(6) ? QStringLiteral("0") : PlainNumber(q.number(6));
        const double amount = q.number(7);
        // The side is exactly "D"; anything else is a credit.
        const bool debit = q.isD(8);
        (debit ? l.cells[Debit] : l.cells[Credit]) = amountText(amount);
        b.add(debit ? amount : -amount);
        l.cells[RunningBalance] = b.text();
        r.lines << l;
        ++r.postings;
        const auto it = items.constFind(l.voucherId);
        if (it != items.constEnd()) {
            for (const QString &text : *it) {
                Line item;
                item.kind = LineKind::Item;
                item.voucherId = l.voucherId;
                item.cells[Id] = l.cells[Id];
                item.cells[Particulars] = text;
                r.lines << item;
            }
        }
    }
    r.totals = TotAmt(r.lines);
    r.closing = b.value();
    r.balance = b.text();
    return r;
}


QStringList cellsOf(const QList<Line> &lines)
{
    QStringList out;
    for (const Line &l : lines) {
        QStringList c;
        for (const QString &cell : l.cells)
            c << cell;
        out << QStringLiteral("%1|%2|").arg(int(l.kind)).arg(l.voucherId) + c.join(QLatin1Char('|'));
    }
    return out;
}

QStringList totalsOf(const Totals &t)
{
    return {t.debit, t.credit, t.unit, t.weight, QString::number(t.debitCount), QString::number(t.creditCount)};
}

class LedgerPager : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 30;
        plan.expenseAccounts = 4;
        plan.items = 4;
        plan.batchesPerItem = 1;
        plan.vouchers = 3000;
        plan.myBooksShare = 0.2;
        const BooksSummary s = GenerateBooks(gCompanyDb, plan);
        party = s.firstPartyId;
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET EntryDate = EntryDate || ' 09:15:00' WHERE VoucherID % 7 = 0"));
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET unit = VoucherID % 5, Weight = VoucherID % 3 WHERE VoucherID % 11 = 0"));
    }
    qint64 party = 0;
};

TEST_F(LedgerPager, StretchesAndSumsAreThoseOfThePeriodReadAtOnce)
{
    // Whole quantities and whole paise (the sums read the index), then a
    // fraction of each (the lines are summed).
    const char *const changes[] = {
        nullptr,
        // Lines of one voucher on one day of the cash account and the party
        // stored in another order than their indexes keep them (by books,
        // kind, names, side and amount): the list keeps them as stored.
        "INSERT INTO Ledger (VoucherID, AccountID, EntryDate, TranType, OT5, OM6, DC, Amount, Amount1, ON5) VALUES "
        "(99001, 1, '2025-06-14', 'Receipt', 'Zed', 'z', 'D', 300, 300, 0), "
        "(99001, 1, '2025-06-14', 'Receipt', 'Abe', 'a', 'C', 100, -100, NULL), "
        "(99001, 1, '2025-06-14', 'Journal', 'Mid', 'm', 'D', 200, 200, 1), "
        "(99001, 1, '2025-06-14', 'Journal', 'Mid', 'm', 'D', 50, 50, 0), "
        "(99001, (SELECT min(AccountID) FROM Ledger WHERE AccountID > 100), '2025-06-14', 'Receipt', 'Cash', NULL, 'D', 70, 70, 0), "
        "(99001, (SELECT min(AccountID) FROM Ledger WHERE AccountID > 100), '2025-06-14', 'Receipt', 'Cash', NULL, 'C', 20, -20, 0), "
        "(99001, (SELECT min(AccountID) FROM Ledger WHERE AccountID > 100), '2025-06-14 09:15:00', 'Receipt', 'Cash', NULL, 'C', 5, -5, 1)",
        "UPDATE Ledger SET unit = 2.5 WHERE rowid = (SELECT min(rowid) FROM Ledger WHERE AccountID = 1 AND EntryDate >= '2025-05-01')",
        "UPDATE Ledger SET Amount = Amount + 0.004 WHERE VoucherID % 13 = 0",
        "UPDATE Ledger SET DC = 'd' WHERE VoucherID % 17 = 0",
        // Amounts a list reads as nothing or as the number they start with.
        "UPDATE Ledger SET Amount = CASE VoucherID % 3 WHEN 0 THEN NULL WHEN 1 THEN '12.5 paid' ELSE 'cash' END "
        "WHERE VoucherID % 19 = 0",
    };
    for (const char *change : changes) {
        if (change)
            gCompanyDb.exec(QString::fromLatin1(change));
        for (const qint64 account : {qint64(1), party, qint64(4)})
            for (const View view : {View::Main, View::My, View::Full})
                for (const auto &[from, to] : {std::pair{QDate(2025, 4, 1), QDate(2026, 3, 31)},
                                               std::pair{QDate(2025, 6, 10), QDate(2025, 8, 17)},
                                               std::pair{QDate(2025, 6, 14), QDate(2025, 6, 14)},
                                               std::pair{QDate(2025, 6, 14), QDate(2025, 6, 1)}})
                    for (const bool items : {false, true}) {
                        if (items && account != party)
                            continue;
                        SCOPED_TRACE(QStringLiteral("%1 %2 view %3 %4..%5 items %6")
                                         .arg(QString::fromLatin1(change ? change : "as made"))
                                         .arg(account)
                                         .arg(int(view))
                                         .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
                                         .arg(items)
                                         .toStdString());
                        const Request req{account, from, to, view, items};
                        const Result want = wholePeriod(gCompanyDb, req);
                        const Result got = Load(gCompanyDb, req);
                        EXPECT_EQ(cellsOf(got.lines), cellsOf(want.lines));
                        EXPECT_EQ(totalsOf(got.totals), totalsOf(want.totals));
                        EXPECT_EQ(got.balance, want.balance);
                        EXPECT_EQ(got.closing, want.closing);
                        EXPECT_EQ(got.postings, want.postings);

                        const Summary s = Summarize(gCompanyDb, req);
                        EXPECT_EQ(cellsOf({s.opening}), cellsOf({want.lines.first()}));
                        EXPECT_EQ(totalsOf(s.totals), totalsOf(want.totals));
                        EXPECT_EQ(s.balance, want.balance);
                        EXPECT_EQ(s.closing, want.closing);
                        EXPECT_EQ(s.postings, want.postings);
                        EXPECT_EQ(s.lines, want.lines.size());

                        // A few postings at a time, joined.
                        Pager pager(gCompanyDb, req, s.openingValue);
                        QList<Line> joined{s.opening};
                        int fetches = 0;
                        while (pager.fetch(&joined, 40))
                            ++fetches;
                        EXPECT_TRUE(pager.atEnd());
                        EXPECT_EQ(cellsOf(joined), cellsOf(want.lines));
                        EXPECT_EQ(pager.balanceText(), want.balance);
                        if (want.postings > 400)
                            EXPECT_GT(fetches, 3);
                    }
    }
}

// An older file without the statement index gets it from the upgrade, and
// the sums of a busy account are read from the index alone.
TEST_F(LedgerPager, TheSumsReadTheStatementIndex)
{
    gCompanyDb.exec(QStringLiteral("DROP INDEX ixLedgerStatement"));
    UpgradeDatabase(gCompanyDb);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ixLedgerStatement'")).toInt(), 1);
    QStringList plan;
    {
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "EXPLAIN QUERY PLAN SELECT count(*), sum(DC = 'D'), sum(Amount), sum(unit), sum(Weight) FROM Ledger "
            "WHERE AccountID = 1 AND EntryDate >= '2025-04-01' AND EntryDate < '2026-04-01' "
            "AND (ON5 IS NULL OR ON5 = 0 OR ON5 = '')"));
        while (q.next())
            plan << q.value(3).toString();
    }
    EXPECT_EQ(plan, QStringList{QStringLiteral(
                        "SEARCH Ledger USING COVERING INDEX ixLedgerStatement (AccountID=? AND EntryDate>? AND EntryDate<?)")});
}

// The cash account's every line, and its sums, are read from indexes alone:
// its lines are spread over the whole table, which a year's list would read
// page by page.
// So too once the engine has gathered its figures of the tables (the
// books of a shop do), and no statement sorts the lines: the index gives
// their order.
TEST_F(LedgerPager, TheCashAccountsLinesReadItsIndexesAlone)
{
    for (const bool analysed : {false, true}) {
        SCOPED_TRACE(analysed ? "analysed" : "as made");
        if (analysed)
            gCompanyDb.exec(QStringLiteral("ANALYZE"));
        StatementLog log(gCompanyDb);
        const Request year{1, QDate(2025, 4, 1), QDate(2026, 3, 31), View::Main, false};
        const Result r = Load(gCompanyDb, year);
        EXPECT_GT(r.postings, 500);
        EXPECT_EQ(Summarize(gCompanyDb, year).postings, r.postings);
        int read = 0;
        for (const QString &sql : log.take()) {
            if (!sql.contains(QLatin1String("FROM Ledger ")) || !sql.contains(QLatin1String(" AccountID = 1 ")))
                continue;
            ++read;
            for (const QString &step : QueryPlan(gCompanyDb, sql)) {
                if (step.contains(QLatin1String("Ledger")))
                    EXPECT_TRUE(step.contains(QLatin1String("COVERING INDEX"))) << step.toStdString() << "\n" << sql.toStdString();
                EXPECT_FALSE(step.contains(QLatin1String("TEMP B-TREE"))) << step.toStdString() << "\n" << sql.toStdString();
            }
        }
        EXPECT_GE(read, 3);
    }
}

// The window shows the opening, totals and closing of the whole period with
// its first screens of lines; more come as the list is scrolled, and the
// print and the workbook are of every line.
TEST_F(LedgerPager, WindowReadsItsFirstScreensAndPrintsEveryLine)
{
    gFYStart = QDate(2025, 4, 1);
    gFYEnd = QDate(2026, 3, 31);
    gUserPosition = QStringLiteral("SUPER USER");
    const Request req{1, gFYStart, gFYEnd, View::Main, false};
    const Result want = wholePeriod(gCompanyDb, req);
    ASSERT_GT(want.lines.size(), 500);

    auto *w = static_cast<frmLedger *>(LedgerWindow::OpenLedger(1, gFYStart, gFYEnd, QStringLiteral("N.A"), QStringLiteral("LEDGER")));
    ASSERT_NE(w, nullptr);
    // The first screens show at once; the year's figures are summed on a
    // thread of their own meanwhile, and left blank until they come.
    EXPECT_TRUE(w->Summing());
    for (QLabel *figure : {w->lblTotalDebit, w->lblTotalCredit, w->lblBalance, w->lblTotalEntires})
        EXPECT_EQ(figure->text(), QString());
    EXPECT_EQ(w->HeadingText(Debit), QStringLiteral("Debit"));
    EXPECT_EQ(w->LineText(1, RunningBalance), want.lines.at(1).cells[RunningBalance]);
    SaveWindowPng(w, "frmLedger_cash_year_summing");
    QElapsedTimer waited;
    waited.start();
    while (w->Summing() && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    EXPECT_FALSE(w->Summing());
    const int first = w->LineCount();
    EXPECT_GT(first, 1);
    EXPECT_LT(first, want.lines.size());
    EXPECT_EQ(w->lblTotalDebit->text(), want.totals.debit);
    EXPECT_EQ(w->lblTotalCredit->text(), want.totals.credit);
    EXPECT_EQ(w->lblBalance->text(), want.balance);
    EXPECT_EQ(w->HeadingText(Debit), QStringLiteral("Debit (%1)").arg(want.totals.debitCount));
    EXPECT_EQ(w->lblTotalEntires->text(), EntriesText(1, int(want.lines.size())));
    SaveWindowPng(w, "frmLedger_cash_year");

    w->Lv1->scrollToBottom();
    QApplication::processEvents();
    const int scrolled = w->LineCount();
    EXPECT_GT(scrolled, first);
    // Loaded again (as after a save elsewhere), it reads as far as it had
    // been read, however often.
    for (int i = 0; i < 3; ++i) {
        w->load();
        EXPECT_EQ(w->LineCount(), scrolled);
    }
    // A print or a workbook asked for before the sums come takes them then.
    EXPECT_TRUE(w->Summing());
    const LedgerPrint::Shown loaded = w->Loaded();
    EXPECT_FALSE(w->Summing());
    EXPECT_EQ(totalsOf(loaded.totals), totalsOf(want.totals));
    EXPECT_EQ(loaded.balance, want.balance);
    EXPECT_EQ(w->lblBalance->text(), want.balance);
    EXPECT_EQ(w->lblTotalEntires->text(), EntriesText(1, int(want.lines.size())));

    // End goes to the period's last line.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(w->Lv1, &end);
    EXPECT_EQ(w->LineCount(), want.lines.size());
    EXPECT_EQ(w->CurrentLine(), w->LineCount() - 1);

    // The workbook asks for the rest.
    const LedgerPrint::Shown &shown = w->Shown();
    EXPECT_EQ(cellsOf(shown.lines), cellsOf(want.lines));
    EXPECT_EQ(w->LineCount(), want.lines.size());
    EXPECT_EQ(w->LineText(w->LineCount() - 1, RunningBalance), want.balance);
    Windows::CloseAll();
    QApplication::processEvents();
}

}  // namespace ledger_pager_test
