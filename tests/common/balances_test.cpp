#include <gtest/gtest.h>

#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <cmath>

#include "support/BooksGenerator.h"
#include "support/TestEnv.h"
#include "common/Facades.h"
#include "common/UpgradeDatabase.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace {

// A company with a few accounts whose openings and posting lines cover the
// variants: sides "D", "C", "d" and empty, MyBooks lines, lines on the day
// asked for, a stored time of day and floating-point noise.
class Balances : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Db &db = gCompanyDb;
        db.exec("DELETE FROM Ledger");
        db.exec("DELETE FROM Account");
        const struct {
            qint64 id;
            QVariant opBal, dc, opBal1;
        } accounts[] = {
            {1, 100.0, "D", 100.0},  {2, 100.0, "C", -100.0}, {3, 50.0, "d", -50.0},
            {4, 20.0, "", -20.0},    {5, 0.0, "D", 0.0},      {6, QVariant(), QVariant(), QVariant()},
            {7, 0.0, "D", 0.0},      {8, 10.0, "D", 10.0},
        };
        for (const auto &a : accounts)
            db.exec("INSERT INTO Account (AccountID, AccountName, OpBal, DC, OpBal1, Amount1) VALUES (?,?,?,?,?,?)",
                    {a.id, QStringLiteral("Party %1").arg(a.id), a.opBal, a.dc, a.opBal1, 999.0});
        const struct {
            qint64 account;
            const char *date;
            double amount;
            QVariant on5;
        } lines[] = {
            {1, "2025-04-10", 40.0, 0},        {1, "2025-06-30", -10.1, 0},  {1, "2025-06-30", 0.2, 1},
            {1, "2025-07-01", 0.1, QVariant()}, {2, "2025-05-01", 40.0, 0},   {7, "2025-05-01", 0.1, 0},
            {7, "2025-05-02", 0.2, 0},          {8, "2025-06-30 18:45:00", 5.0, 0},
            {3, "2025-04-01", 5.0, QString()},
        };
        qint64 n = 0;
        for (const auto &l : lines)
            db.exec("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, Amount1, ON5) VALUES (?,?,?,?,?)",
                    {++n, l.account, QString::fromLatin1(l.date), l.amount, l.on5});
    }
    double stored(qint64 id) { return gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = ?", {id}).toDouble(); }
};

TEST_F(Balances, ReadersCountBothBooksFromTheSignedOpening)
{
    const QDate day(2025, 6, 30);
    EXPECT_EQ(GetClosingBalance("1", day), 130.1);
    EXPECT_EQ(GetOpeningBalance("1", day), 140.0);
    EXPECT_EQ(GetCurrentBalance("1"), 130.2);
    EXPECT_EQ(GetClosingBalance(" 1", day), 130.1);   // leading blank
    EXPECT_EQ(GetClosingBalance("1abc", day), 130.1); // leading number
    EXPECT_EQ(GetClosingBalance("2", day), -60.0);
    EXPECT_EQ(GetClosingBalance("3", day), -45.0);
    EXPECT_EQ(GetCurrentBalance("5"), 0.0);  // no lines: the opening term
    EXPECT_EQ(GetCurrentBalance("6"), 0.0);  // nothing at all
    EXPECT_EQ(GetCurrentBalance("7"), 0.3);  // 0.1 + 0.2 without noise
    // A stored time of day doesn't move a line out of its day.
    EXPECT_EQ(GetClosingBalance("8", day), 15.0);
    EXPECT_EQ(GetOpeningBalance("8", day), 10.0);
    EXPECT_EQ(GetOpeningBalance("8", day.addDays(1)), 15.0);
    for (const char *none : {"999", "", "abc", "1.5", "-1"}) {
        EXPECT_EQ(GetClosingBalance(QString::fromLatin1(none), day), 0.0) << none;
        EXPECT_EQ(GetCurrentBalance(QString::fromLatin1(none)), 0.0) << none;
    }
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(Balances, ClosingMinusOpeningIsTheDaysLines)
{
    for (QDate d(2025, 4, 1); d <= QDate(2025, 7, 2); d = d.addDays(1)) {
        for (int id = 1; id <= 8; ++id) {
            const double day = gCompanyDb
                                   .scalar("SELECT coalesce(sum(Amount1),0) FROM Ledger WHERE AccountID = ? AND "
                                           "substr(EntryDate,1,10) = ?",
                                           {id, d.toString(Qt::ISODate)})
                                   .toDouble();
            const QString sid = QString::number(id);
            EXPECT_NEAR(GetClosingBalance(sid, d) - GetOpeningBalance(sid, d), day, 1e-9) << id << " " << d.toString().toStdString();
        }
    }
}

TEST_F(Balances, UpdateAllBalancesStoresMainBooksSignedBySide)
{
    UpdateAllBalances(QDate(2025, 6, 30));
    EXPECT_EQ(stored(1), 129.9);  // 100 D + 40 - 10.1; the MyBooks 0.2 left out
    EXPECT_EQ(stored(2), -60.0);  // 100 C and a debit of 40
    EXPECT_EQ(stored(3), -45.0);  // "d" counts as credit; empty ON5 is MainBooks
    EXPECT_EQ(stored(4), -20.0);  // empty side counts as credit
    EXPECT_EQ(stored(5), 0.0);
    EXPECT_EQ(stored(6), 0.0);
    EXPECT_EQ(stored(7), 0.3);
    EXPECT_EQ(stored(8), 15.0);
    UpdateAllBalances(QDate(2025, 6, 29));
    EXPECT_EQ(stored(1), 140.0);
    EXPECT_EQ(stored(8), 10.0);
}

TEST_F(Balances, UpdateAccountBalanceStoresAllLinesOfBothBooks)
{
    UpdateAccountBalance(QVariant(1));
    EXPECT_EQ(stored(1), 130.2);
    UpdateAccountBalance(QVariant(QStringLiteral("2")));
    EXPECT_EQ(stored(2), -60.0);
    UpdateAccountBalance(QVariant(7.0));
    EXPECT_EQ(stored(7), 0.3);
    for (const QVariant &none : {QVariant(999), QVariant(QString()), QVariant(QStringLiteral("abc")), QVariant()})
        UpdateAccountBalance(none);
    EXPECT_EQ(stored(3), 999.0);  // untouched
}

TEST_F(Balances, VariantsOfTheService)
{
    using namespace Balance;
    Db &db = gCompanyDb;
    const QDate day(2025, 6, 30);
    EXPECT_EQ(OfAccount(db, 1, {Opening::None, Books::My, Bound::None}), 0.2);
    EXPECT_EQ(OfAccount(db, 1, {Opening::BySide, Books::Main, Bound::OnOrBefore}, day), 129.9);
    EXPECT_EQ(OfAccount(db, 1, {Opening::Signed, Books::Main, Bound::Before}, day), 140.0);
    EXPECT_FALSE(OfAccount(db, 42, {}).has_value());
    const auto all = OfAllAccounts(db, {Opening::Signed, Books::Full, Bound::OnOrBefore}, day);
    ASSERT_EQ(all.size(), 8);
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].first, i + 1);
        EXPECT_EQ(all[i].second, GetClosingBalance(QString::number(all[i].first), day));
    }
}

TEST_F(Balances, ReaderFailureShowsTheErrorBoxAndGivesZero)
{
    gCompanyDb.exec("DROP TABLE Ledger");
    EXPECT_EQ(GetClosingBalance("1", QDate(2025, 6, 30)), 0.0);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History()[0].text.startsWith("Error "));
    EXPECT_EQ(MsgBox::History()[0].style, MsgBox::vbInformation);
    EXPECT_TRUE(MsgBox::History()[0].title.isEmpty());
    UpdateAllBalances(QDate(2025, 6, 30));  // writers stay silent
    EXPECT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(stored(1), 999.0);
}

}  // namespace


namespace {

// Openings of every shape: sides D, C, d and empty, MyBooks openings.
void giveOpeningsOfEveryShape(const Db &db)
{
    db.exec("UPDATE Account SET OpBal = (AccountID % 7) * 125.5, "
            "DC = CASE AccountID % 4 WHEN 0 THEN 'D' WHEN 1 THEN 'C' WHEN 2 THEN 'd' ELSE '' END, "
            "MyOpBal = (AccountID % 3) * 10, DC1 = CASE AccountID % 2 WHEN 0 THEN 'D' ELSE 'C' END");
    db.exec("UPDATE Account SET OpBal1 = CASE WHEN DC = 'D' COLLATE BINARY THEN OpBal ELSE -OpBal END, "
            "MyOpBal1 = CASE WHEN DC1 = 'D' COLLATE BINARY THEN MyOpBal ELSE -MyOpBal END");
}

QList<qint64> accountIds(const Db &db)
{
    QList<qint64> out;
    QSqlQuery q = db.query("SELECT AccountID FROM Account ORDER BY AccountID");
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

// On a generated year of books every balance agrees with a direct sum over
// the ledger, for both books and every variant of the service.
class BalancesOnGeneratedBooks : public CompanyTest {};

TEST_F(BalancesOnGeneratedBooks, AgreeWithDirectSums)
{
    BooksPlan plan;
    plan.parties = 30;
    plan.items = 10;
    plan.vouchers = 800;
    GenerateBooks(gCompanyDb, plan);
    Db &db = gCompanyDb;
    giveOpeningsOfEveryShape(db);

    using namespace Balance;
    const QString books[] = {" AND (ON5 IS NULL OR ON5 = 0 OR ON5 = '')", " AND ON5 = 1", ""};
    const QString openings[] = {"0", "coalesce(OpBal1,0)",
                                "CASE WHEN DC = 'D' COLLATE BINARY THEN coalesce(OpBal,0) ELSE -coalesce(OpBal,0) END",
                                "coalesce(MyOpBal1,0)",
                                "CASE WHEN DC1 = 'D' COLLATE BINARY THEN coalesce(MyOpBal,0) ELSE -coalesce(MyOpBal,0) END",
                                "coalesce(OpBal1,0) + coalesce(MyOpBal1,0)"};
    const Opening openingKinds[] = {Opening::None, Opening::Signed, Opening::BySide,
                                    Opening::MySigned, Opening::MyBySide, Opening::FullSigned};
    const Books bookKinds[] = {Books::Main, Books::My, Books::Full};
    const QDate day(2025, 10, 15);
    const struct {
        Bound bound;
        QString sql;
    } bounds[] = {{Bound::None, ""}, {Bound::OnOrBefore, " AND EntryDate <= '2025-10-15'"},
                  {Bound::Before, " AND EntryDate < '2025-10-15'"}};
    const QList<qint64> ids = accountIds(db);
    ASSERT_GT(ids.size(), 30);
    for (int o = 0; o < 6; ++o)
        for (int b = 0; b < 3; ++b)
            for (const auto &bd : bounds) {
                const Variant v{openingKinds[o], bookKinds[b], bd.bound};
                const auto all = OfAllAccounts(db, v, day);
                ASSERT_EQ(all.size(), ids.size());
                for (int i = 0; i < ids.size(); ++i) {
                    const qint64 id = ids[i];
                    const double direct =
                        db.scalar(QStringLiteral("SELECT (SELECT %1 FROM Account WHERE AccountID = ?) + "
                                                 "(SELECT coalesce(sum(Amount1),0) FROM Ledger WHERE AccountID = ?%2%3)")
                                      .arg(openings[o], books[b], bd.sql),
                                  {id, id})
                            .toDouble();
                    EXPECT_EQ(all[i].first, id);
                    EXPECT_NEAR(all[i].second, direct, 1e-6) << "variant " << o << "/" << b << " account " << id;
                    // Every account's reader and one account's reader both
                    // sum whole paise exactly from the stored sums; the lines'
                    // sum carries floating-point noise far below the paisa.
                    if (i % 7 == 0) {
                        EXPECT_EQ(OfAccount(db, id, v, day).value_or(-1), all[i].second);
                        const double lines = OfAccountFromLines(db, id, v, day).value_or(-1);
                        EXPECT_NEAR(lines, all[i].second, 1e-6);
                        EXPECT_EQ(Format2(lines), Format2(all[i].second));
                    }
                }
            }

    // The classic procedures are these variants.
    UpdateAllBalances(day);
    for (qint64 id : ids) {
        const QString sid = QString::number(id);
        // The rewrite reads the stored sums as the one account's reader does.
        const double stored = db.scalar("SELECT Amount1 FROM Account WHERE AccountID = ?", {id}).toDouble();
        const double one = OfAccount(db, id, {Opening::BySide, Books::Main, Bound::OnOrBefore}, day).value();
        EXPECT_EQ(stored, one) << id;
        EXPECT_EQ(GetClosingBalance(sid, day), OfAccount(db, id, {Opening::Signed, Books::Full, Bound::OnOrBefore}, day));
        EXPECT_EQ(GetOpeningBalance(sid, day), OfAccount(db, id, {Opening::Signed, Books::Full, Bound::Before}, day));
        EXPECT_EQ(GetCurrentBalance(sid), OfAccount(db, id, {Opening::Signed, Books::Full, Bound::None}));
    }
    EXPECT_TRUE(MsgBox::History().empty());
}

}  // namespace


namespace {

// The ledger's per-account sums (LedgerTotal), which balances at a date
// start from: kept true by every writer, made for older files, and giving
// the figures the lines give.
class LedgerTotals : public CompanyTest {
protected:
    using Drift = QList<QPair<qint64, qint64>>;
    struct Sums {
        qint64 lines = 0, odd = 0, full = 0, main = 0, my = 0;
        bool operator==(const Sums &) const = default;
    };
    // The month a line's date is kept under: year * 100 + month for a date
    // from 'yyyy-01' up to 'yyyy-13' (four-digit years), 0 without a date, -1
    // for any other.
    static qint64 monthOf(const QVariant &date)
    {
        if (date.isNull())
            return 0;
        const QString d = date.toString();
        if (d.size() < 5 || d.at(0) == '0' || d.at(4) != '-')
            return -1;
        bool ok = false;
        const int year = d.left(4).toInt(&ok);
        if (!ok || d.left(4).contains(QRegularExpression("[^0-9]")))
            return -1;
        const auto start = [&](int m) { return QStringLiteral("%1-%2").arg(year).arg(m, 2, 10, QChar('0')); };
        if (d < start(1) || d >= start(13))
            return -1;
        int month = 1;
        while (month < 12 && d >= start(month + 1))
            ++month;
        return year * 100 + month;
    }
    // The sums as the lines give them, worked out here line by line, by
    // account and month.
    static QMap<QPair<qint64, qint64>, Sums> fromLines(const Db &db)
    {
        QMap<QPair<qint64, qint64>, Sums> out;
        QSqlQuery q = db.query("SELECT AccountID, Amount1, ON5, typeof(AccountID), typeof(Amount1), EntryDate FROM Ledger");
        while (q.next()) {
            if (q.value(3).toString() != "integer")
                continue;
            Sums &s = out[{q.value(0).toLongLong(), monthOf(q.value(5))}];
            const QString type = q.value(4).toString();
            const double a = q.value(1).isNull() ? 0 : q.value(1).toDouble();
            const bool odd = !(type == "integer" || type == "real" || type == "null") || std::fabs(a) >= 1e11 ||
                             std::fabs(a * 100 - std::round(a * 100)) >= 1e-4;
            const qint64 paise = odd ? 0 : std::llround(a * 100);
            const QVariant on5 = q.value(2);
            const bool main = on5.isNull() || on5.toString().isEmpty() || (on5.toString() != "x" && on5.toDouble() == 0);
            ++s.lines;
            s.odd += odd;
            s.full += paise;
            s.main += main ? paise : 0;
            s.my += !on5.isNull() && on5.toString() != "x" && on5.toDouble() == 1 ? paise : 0;
        }
        return out;
    }
    // The accounts and months whose stored sums differ from their lines.
    static QList<QPair<qint64, qint64>> drift(const Db &db)
    {
        QMap<QPair<qint64, qint64>, Sums> stored;
        QSqlQuery q = db.query("SELECT AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise FROM LedgerMonthTotal");
        while (q.next())
            if (q.value(2).toLongLong() != 0)
                stored[{q.value(0).toLongLong(), q.value(1).toLongLong()}] = {
                    q.value(2).toLongLong(), q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toLongLong(),
                    q.value(6).toLongLong()};
        const QMap<QPair<qint64, qint64>, Sums> lines = fromLines(db);
        QList<QPair<qint64, qint64>> out;
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            if (stored.value(it.key()) != it.value())
                out << it.key();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            if (!lines.contains(it.key()))
                out << it.key();
        return out;
    }
    static qint64 writeVoucher(const Db &db, qint64 debit, qint64 credit, double amount, qint64 rewriteId = 0)
    {
        using namespace VoucherStore;
        VoucherWriter w(db);
        if (rewriteId)
            w.rewrite(rewriteId, OrderRewriteSet());
        else
            w.takeNewId();
        w.insert("Voucher", {{"VoucherID", w.id()}, {"TransactionType", "Order"}, {"VchNo", 1}});
        const VoucherHead head{w.id(), QDate(2025, 9, 1), "Order"};
        for (const auto &[account, dc] : {std::pair{debit, "D"}, std::pair{credit, "C"}}) {
            Posting p;
            p.account = *ReadAccount(db, account);
            p.amount = amount;
            p.dc = QString::fromLatin1(dc);
            w.post(head, p);
        }
        w.commit();
        return w.id();
    }
    BooksSummary generate()
    {
        BooksPlan plan;
        plan.parties = 30;
        plan.items = 10;
        plan.vouchers = 800;
        return GenerateBooks(gCompanyDb, plan);
    }
};

TEST_F(LedgerTotals, StayTheSumsOfTheLinesUnderEveryWriter)
{
    Db &db = gCompanyDb;
    const BooksSummary books = generate();
    EXPECT_EQ(drift(db), Drift());
    ASSERT_GT(db.scalar("SELECT sum(Lines) FROM LedgerMonthTotal WHERE AccountID = 1").toLongLong(), 100);
    ASSERT_GE(db.scalar("SELECT count(*) FROM LedgerMonthTotal WHERE AccountID = 1 AND Month > 0").toLongLong(), 12);

    // The save, the change and the delete of a voucher.
    const qint64 party = books.firstPartyId;
    const qint64 id = writeVoucher(db, 1, party, 1234.56);
    writeVoucher(db, party + 1, 1, 10.05, id);
    const qint64 other = writeVoucher(db, 1, party + 2, 0.07);
    VoucherStore::DeleteVoucher(db, other, VoucherStore::OrderDeleteSet());
    EXPECT_EQ(drift(db), Drift());

    // Two counters on one file, each with its own connection, in turns.
    Db second("ledger-totals-second");
    second.open(db.database().databaseName());
    for (int i = 0; i < 4; ++i) {
        writeVoucher(i % 2 ? db : second, 1, party + i, 100.25 + i);
        if (i == 2)
            VoucherStore::DeleteVoucher(second, id, VoucherStore::OrderDeleteSet());
    }
    second.close();
    EXPECT_EQ(drift(db), Drift());

    // The balance rewrites touch no line; the sums stay.
    UpdateAllBalances(QDate(2025, 12, 31));
    UpdateAllBalancesChecked(db, QDate(2026, 3, 31));
    UpdateAccountBalance(1);
    EXPECT_EQ(drift(db), Drift());

    // Lines moved between accounts and books, changed, removed, and lines
    // that no account matches or that are not whole paise.
    db.exec("UPDATE Ledger SET AccountID = AccountID + 1 WHERE rowid % 11 = 0");
    db.exec("UPDATE Ledger SET Amount1 = -Amount1, ON5 = CASE WHEN ON5 = 1 THEN 0 ELSE 1 END WHERE rowid % 13 = 0");
    db.exec("UPDATE Ledger SET ON5 = '' WHERE rowid % 17 = 0");
    // Dates moved between months, out of any month and to none.
    db.exec("UPDATE Ledger SET EntryDate = '2025-12-31' WHERE rowid % 23 = 0");
    db.exec("UPDATE Ledger SET EntryDate = '2025-13-01' WHERE rowid % 29 = 0");
    db.exec("UPDATE Ledger SET EntryDate = NULL WHERE rowid % 31 = 0");
    db.exec("UPDATE Ledger SET EntryDate = '2025-1' WHERE rowid % 37 = 0");
    db.exec("DELETE FROM Ledger WHERE rowid % 19 = 0");
    db.exec("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5) VALUES "
            "(?, '2025-05-05', 0.001, 0), (NULL, '2025-05-05', 5, 0), ('x', '2025-05-05', 5, 0), "
            "(?, NULL, 7.5, NULL), (?, '2025-05-05', NULL, 2), (?, '2025-05-05', 'abc', 0), (?, '2025-05-06', 3, 'x')",
            {party, party + 3, party + 4, party + 5, party + 6});
    EXPECT_EQ(drift(db), Drift());
    db.exec("UPDATE Ledger SET Amount1 = 0.01 WHERE Amount1 = 0.001");
    db.exec("UPDATE Ledger SET AccountID = 1 WHERE AccountID = 'x'");
    EXPECT_EQ(drift(db), Drift());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM LedgerMonthTotal WHERE Odd <> 0").toInt(), 1);  // the 'abc' line
}

// The per-account sums of the release before, kept by triggers through a view.
const char *const kPerAccountSums = R"sql(
CREATE TABLE IF NOT EXISTS LedgerTotal (
    AccountID INTEGER PRIMARY KEY,
    Lines INTEGER NOT NULL DEFAULT 0,
    Odd INTEGER NOT NULL DEFAULT 0,
    FullPaise INTEGER NOT NULL DEFAULT 0,
    MainPaise INTEGER NOT NULL DEFAULT 0,
    MyPaise INTEGER NOT NULL DEFAULT 0
);
-- One line added to (Sign 1) or taken from (Sign -1) its account's sums; the
-- rule of whole paise and of the books is written here once.
CREATE VIEW IF NOT EXISTS LedgerTotalMove AS
    SELECT NULL AS AccountID, NULL AS Sign, NULL AS Amount1, NULL AS ON5 WHERE 0;
CREATE TRIGGER IF NOT EXISTS trLedgerTotalMove INSTEAD OF INSERT ON LedgerTotalMove
BEGIN
    INSERT INTO LedgerTotal (AccountID, Lines, Odd, FullPaise, MainPaise, MyPaise)
    SELECT NEW.AccountID, NEW.Sign, NEW.Sign * x.odd, NEW.Sign * x.paise,
           CASE WHEN NEW.ON5 IS NULL OR NEW.ON5 = 0 OR NEW.ON5 = '' THEN NEW.Sign * x.paise ELSE 0 END,
           CASE WHEN NEW.ON5 = 1 THEN NEW.Sign * x.paise ELSE 0 END
    FROM (SELECT o.odd, CASE WHEN o.odd = 1 THEN 0
                             ELSE CAST(round(coalesce(NEW.Amount1, 0) * 100) AS INTEGER) END AS paise
          FROM (SELECT CASE WHEN typeof(NEW.Amount1) IN ('integer', 'real', 'null')
                                 AND abs(coalesce(NEW.Amount1, 0)) < 1e11
                                 AND abs(coalesce(NEW.Amount1, 0) * 100 - round(coalesce(NEW.Amount1, 0) * 100)) < 1e-4
                            THEN 0 ELSE 1 END AS odd) o) x
    WHERE typeof(NEW.AccountID) = 'integer'
    ON CONFLICT (AccountID) DO UPDATE SET Lines = Lines + excluded.Lines, Odd = Odd + excluded.Odd,
        FullPaise = FullPaise + excluded.FullPaise, MainPaise = MainPaise + excluded.MainPaise,
        MyPaise = MyPaise + excluded.MyPaise;
END;
CREATE TRIGGER IF NOT EXISTS trLedgerTotalInsert AFTER INSERT ON Ledger
BEGIN
    INSERT INTO LedgerTotalMove VALUES (NEW.AccountID, 1, NEW.Amount1, NEW.ON5);
END;
CREATE TRIGGER IF NOT EXISTS trLedgerTotalDelete AFTER DELETE ON Ledger
BEGIN
    INSERT INTO LedgerTotalMove VALUES (OLD.AccountID, -1, OLD.Amount1, OLD.ON5);
END;
CREATE TRIGGER IF NOT EXISTS trLedgerTotalUpdate AFTER UPDATE OF AccountID, Amount1, ON5 ON Ledger
BEGIN
    INSERT INTO LedgerTotalMove VALUES (OLD.AccountID, -1, OLD.Amount1, OLD.ON5);
    INSERT INTO LedgerTotalMove VALUES (NEW.AccountID, 1, NEW.Amount1, NEW.ON5);
END;
)sql";

TEST_F(LedgerTotals, AreMadeAndFilledForAnOlderFile)
{
    Db &db = gCompanyDb;
    generate();
    const auto lines = fromLines(db);
    const QString dropMonths = "DROP TRIGGER trLedgerMonthInsert; DROP TRIGGER trLedgerMonthDelete; "
                               "DROP TRIGGER trLedgerMonthUpdate; DROP TABLE LedgerMonthTotal;";
    // A file of the release before keeps per-account sums, whose triggers are
    // replaced; a file of an older release has none; a file that lost one
    // trigger can't be trusted and is made again.
    for (const QString &loss : {dropMonths + kPerAccountSums + "INSERT INTO LedgerTotalMove SELECT AccountID, 1, Amount1, ON5 FROM Ledger;",
                                dropMonths, QString("DROP TRIGGER trLedgerMonthDelete;"), QString("DROP TRIGGER trLedgerMonthUpdate;")}) {
        db.execScript(loss);
        db.exec("DELETE FROM Ledger WHERE rowid % 7 = 0");
        db.exec("UPDATE Ledger SET EntryDate = '2025-11-11' WHERE rowid % 11 = 0");
        // Until the upgrade, balances come from the lines.
        for (qint64 id : {1, 4, 5})
            EXPECT_EQ(GetClosingBalance(QString::number(id), QDate(2025, 12, 31)),
                      Balance::OfAccountFromLines(db, id, {Balance::Opening::Signed, Balance::Books::Full,
                                                           Balance::Bound::OnOrBefore}, QDate(2025, 12, 31)));
        UpgradeDatabase(db);
        EXPECT_EQ(drift(db), Drift()) << loss.toStdString();
        EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%LedgerMonth%'").toInt(), 5);  // with its index
        EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE '%LedgerTotal%'").toInt(), 0);
        // The triggers made keep the sums of the next writes.
        db.exec("UPDATE Ledger SET Amount1 = Amount1 + 1, EntryDate = '2026-01-05' WHERE rowid % 13 = 0");
        EXPECT_EQ(drift(db), Drift()) << loss.toStdString();
    }
    EXPECT_NE(fromLines(db), lines);  // the lines deleted meanwhile are counted out
}

// Every variant, account and date gives the figure its lines give, to the
// paisa, from the stored sums where they answer and from the lines where a
// line is not whole paise; and the sums are what is read.
TEST_F(LedgerTotals, GiveTheFiguresOfTheLines)
{
    Db &db = gCompanyDb;
    generate();
    giveOpeningsOfEveryShape(db);
    // Lines on the bounds themselves, without a date, with a time of day or
    // a date cut short, one account with a line that is not whole paise and
    // one with a date no month places.
    db.exec("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5) VALUES (1, '2025-12-31', 10, 0), "
            "(1, '2026-01-01', -4, 1), (1, NULL, 2.5, NULL), (1, '2025-12-31 18:00:00', 1.25, ''), "
            "(1, '2025-1', 6, 0), (1, '2025-11-16', 0.5, 1), (4, '2025-10-15', 0.005, 0), (5, '2025-13-01', 3, 0)");
    using namespace Balance;
    const QList<qint64> ids = accountIds(db);
    const QDate days[] = {QDate(2025, 3, 31), QDate(2025, 4, 1),  QDate(2025, 9, 20), QDate(2025, 10, 15),
                          QDate(2025, 11, 15), QDate(2025, 11, 16), QDate(2025, 12, 31), QDate(2026, 1, 1),
                          QDate(2026, 3, 31), QDate(2026, 4, 1)};
    int compared = 0;
    for (Opening o : {Opening::None, Opening::Signed, Opening::BySide, Opening::MySigned, Opening::MyBySide,
                      Opening::FullSigned})
        for (Books b : {Books::Main, Books::My, Books::Full})
            for (Bound bound : {Bound::None, Bound::OnOrBefore, Bound::Before})
                for (const QDate &day : days)
                    for (qint64 id : ids) {
                        const Variant v{o, b, bound};
                        const std::optional<double> fromSums = OfAccount(db, id, v, day);
                        const std::optional<double> fromLines = OfAccountFromLines(db, id, v, day);
                        ASSERT_TRUE(fromSums && fromLines);
                        EXPECT_NEAR(*fromSums, *fromLines, 1e-6) << id << " " << day.toString(Qt::ISODate).toStdString();
                        EXPECT_EQ(Format2(*fromSums), Format2(*fromLines));
                        ++compared;
                    }
    EXPECT_GT(compared, 10000);
    EXPECT_FALSE(OfAccount(db, 999999, {}).has_value());

    // The stored sums are what is read (nudged here behind the triggers'
    // back), from either end of the bound's month; not for the account with a
    // line of part of a paisa, nor at a date for the account with a date no
    // month places.
    const Variant closing{Opening::Signed, Books::Full, Bound::OnOrBefore};
    const double cash = GetCurrentBalance("1"), sales = GetCurrentBalance("4"), other = GetCurrentBalance("5");
    db.exec("UPDATE LedgerMonthTotal SET FullPaise = FullPaise + 100 WHERE AccountID IN (1, 4, 5) AND Month = 202504");
    EXPECT_DOUBLE_EQ(GetCurrentBalance("1"), cash + 1);
    for (const QDate &day : {QDate(2025, 5, 1), QDate(2025, 5, 20), QDate(2026, 2, 1)})
        EXPECT_DOUBLE_EQ(GetClosingBalance("1", day), *OfAccountFromLines(db, 1, closing, day) + 1);
    EXPECT_EQ(GetClosingBalance("1", QDate(2025, 3, 31)), *OfAccountFromLines(db, 1, closing, QDate(2025, 3, 31)));
    EXPECT_EQ(GetCurrentBalance("4"), sales);
    EXPECT_DOUBLE_EQ(GetCurrentBalance("5"), other + 1);
    EXPECT_EQ(GetClosingBalance("5", QDate(2026, 2, 1)), *OfAccountFromLines(db, 5, closing, QDate(2026, 2, 1)));
    EXPECT_TRUE(MsgBox::History().empty());
}

// Every account's balance at once, for every variant, date and books, gives
// the figures of the lines to the paisa (and exactly the one account's
// reader's), with the left-out kinds taken off; accounts with a line that is
// not whole paise or a date no month places are summed from their lines; a
// file without the sums is read from the lines.
TEST_F(LedgerTotals, GiveEveryAccountsFiguresOfTheLines)
{
    Db &db = gCompanyDb;
    generate();
    giveOpeningsOfEveryShape(db);
    db.exec("UPDATE Ledger SET TranType = 'Stock Issue' WHERE rowid % 9 = 0");
    db.exec("UPDATE Ledger SET TranType = 'Simple Receipt' WHERE rowid % 10 = 0");
    db.exec("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, TranType) VALUES (1, '2025-12-31', 10, 0, 'Sale'), "
            "(1, '2026-01-01', -4, 1, 'Stock Issue'), (1, NULL, 2.5, NULL, 'Stock Issue'), "
            "(1, '2025-12-31 18:00:00', 1.25, '', 'Simple Receipt'), (1, '2025-1', 6, 0, 'Journal'), "
            "(1, '2025-11-16', 0.5, 1, NULL), (4, '2025-10-15', 0.005, 0, 'Stock Issue'), (5, '2025-13-01', 3, 0, 'Sale')");
    db.exec("UPDATE Account SET OpBal1 = 'abc' WHERE AccountID = 6");  // an opening that is not a number
    using namespace Balance;
    const QList<qint64> ids = accountIds(db);
    const QDate days[] = {QDate(2025, 3, 31), QDate(2025, 10, 15), QDate(2025, 11, 15), QDate(2025, 11, 16),
                          QDate(2025, 12, 31), QDate(2026, 1, 1), QDate(2026, 4, 1)};
    const QStringList trialKinds{"Stock Issue", "Stock Receive", "Simple Payment", "Simple Receipt"};
    // With the sums, every account's figure is the one account's reader's;
    // without them, the grouped read of the lines.
    auto compare = [&](const char *what, bool sumsKept = true) {
        int compared = 0;
        for (Opening o : {Opening::None, Opening::Signed, Opening::BySide, Opening::MySigned, Opening::MyBySide,
                          Opening::FullSigned})
            for (Books b : {Books::Main, Books::My, Books::Full})
                for (Bound bound : {Bound::None, Bound::OnOrBefore, Bound::Before})
                    for (const QStringList &kinds : {QStringList(), trialKinds})
                        for (const QDate &day : days) {
                            Variant v{o, b, bound};
                            v.excludedKinds = kinds;
                            const auto all = OfAllAccounts(db, v, day);
                            const auto lines = OfAllAccountsFromLines(db, v, day);
                            ASSERT_EQ(all.size(), ids.size());
                            ASSERT_EQ(lines.size(), ids.size());
                            for (int i = 0; i < ids.size(); ++i) {
                                ASSERT_EQ(all[i].first, ids[i]);
                                ASSERT_EQ(lines[i].first, ids[i]);
                                const std::string at = std::string(what) + " account " + std::to_string(ids[i]) + " " +
                                                       day.toString(Qt::ISODate).toStdString();
                                EXPECT_NEAR(all[i].second, lines[i].second, 1e-6) << at;
                                EXPECT_EQ(Format2(all[i].second), Format2(lines[i].second)) << at;
                                if (!sumsKept)
                                    EXPECT_EQ(all[i].second, lines[i].second) << at;
                                else if (i % 5 == 0 || ids[i] <= 6)
                                    EXPECT_EQ(all[i].second, OfAccount(db, ids[i], v, day).value_or(-1)) << at;
                                ++compared;
                            }
                        }
        EXPECT_GT(compared, 20000) << what;
    };
    compare("with the sums");
    if (HasFatalFailure())
        return;

    // The stored sums are what is read (nudged behind the triggers' back):
    // not for the account with a line of part of a paisa, nor at a date for
    // the account with a date no month places.
    const Variant closing{Opening::Signed, Books::Full, Bound::OnOrBefore};
    auto balanceOf = [&](const QList<QPair<qint64, double>> &all, qint64 id) {
        for (const auto &[account, balance] : all)
            if (account == id)
                return balance;
        return -1.0;
    };
    const QDate day(2025, 10, 20);
    const auto before = OfAllAccounts(db, closing, day);
    db.exec("UPDATE LedgerMonthTotal SET FullPaise = FullPaise + 100 WHERE AccountID IN (1, 4, 5) AND Month = 202504");
    const auto after = OfAllAccounts(db, closing, day);
    EXPECT_DOUBLE_EQ(balanceOf(after, 1), balanceOf(before, 1) + 1);
    EXPECT_EQ(balanceOf(after, 4), balanceOf(before, 4));
    EXPECT_EQ(balanceOf(after, 5), balanceOf(before, 5));
    EXPECT_DOUBLE_EQ(balanceOf(OfAllAccounts(db, {Opening::Signed, Books::Full, Bound::None}), 5),
                     balanceOf(OfAllAccountsFromLines(db, {Opening::Signed, Books::Full, Bound::None}), 5) + 1);
    db.exec("UPDATE LedgerMonthTotal SET FullPaise = FullPaise - 100 WHERE AccountID IN (1, 4, 5) AND Month = 202504");

    // Many accounts with a line of part of a paisa: those from one grouped
    // read of the lines, the others still from the sums.
    db.exec("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5) SELECT AccountID, '2025-06-06', 0.001, 0 FROM Account "
            "WHERE AccountID % 2 = 0");
    compare("many accounts from their lines");
    // A file that lost a trigger keeping the sums: all from the lines.
    db.exec("DROP TRIGGER trLedgerMonthDelete");
    db.exec("DELETE FROM Ledger WHERE rowid % 7 = 0");
    compare("without the sums", false);
    EXPECT_TRUE(MsgBox::History().empty());
}


// Every account's balance at every day of a span of months (on or before it
// and before it, of each books' lines), from the sums of the months and of
// the days, is its lines' figure to the paisa, and one account's reader's;
// as the lines are written, moved across days and months, and removed.
TEST_F(LedgerTotals, GiveEveryDaysFiguresOfTheLines)
{
    Db &db = gCompanyDb;
    generate();
    db.exec("UPDATE Ledger SET EntryDate = EntryDate || ' 09:15:00' WHERE rowid % 5 = 0");
    db.exec("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5) VALUES (1, '2025-10-00', 7, 0), (1, '2025-10', 2, 1), "
            "(4, '2025-10-31 23:59', -3, 0), (4, '2025-11-01', 5, ''), (5, '2025-10-39', 11, NULL), (5, '2025-10-3', 13, 1)");
    using namespace Balance;
    const QList<qint64> ids = accountIds(db);
    QList<QDate> days;
    for (QDate d(2025, 9, 27); d <= QDate(2025, 11, 3); d = d.addDays(1))
        days << d;
    days << QDate(2025, 3, 31) << QDate(2025, 4, 1) << QDate(2026, 2, 28) << QDate(2026, 3, 1) << QDate(2026, 3, 31);
    auto compare = [&](const char *what) {
        int compared = 0;
        for (Books b : {Books::Main, Books::My, Books::Full})
            for (Bound bound : {Bound::OnOrBefore, Bound::Before})
                for (const QDate &day : std::as_const(days)) {
                    const Variant v{Opening::Signed, b, bound};
                    const auto all = OfAllAccounts(db, v, day);
                    const auto lines = OfAllAccountsFromLines(db, v, day);
                    ASSERT_EQ(all.size(), ids.size());
                    ASSERT_EQ(lines.size(), ids.size());
                    for (int i = 0; i < ids.size(); ++i) {
                        const std::string at =
                            std::string(what) + " account " + std::to_string(ids[i]) + " " + day.toString(Qt::ISODate).toStdString();
                        ASSERT_EQ(all[i].first, ids[i]);
                        EXPECT_NEAR(all[i].second, lines[i].second, 1e-6) << at;
                        EXPECT_EQ(Format2(all[i].second), Format2(lines[i].second)) << at;
                        if (i % 7 == 0 || ids[i] <= 6)
                            EXPECT_EQ(all[i].second, OfAccount(db, ids[i], v, day).value_or(-1)) << at;
                        ++compared;
                    }
                }
        EXPECT_GT(compared, 5000) << what;
    };
    compare("as made");
    db.exec("UPDATE Ledger SET EntryDate = '2025-10-17' WHERE rowid % 13 = 0");
    db.exec("UPDATE Ledger SET EntryDate = '2025-09-30 18:00' WHERE rowid % 17 = 0");
    db.exec("UPDATE Ledger SET Amount1 = Amount1 + 0.25, ON5 = 1 WHERE rowid % 19 = 0");
    db.exec("DELETE FROM Ledger WHERE rowid % 23 = 0");
    compare("written again");
    EXPECT_TRUE(MsgBox::History().empty());
}

// The figure is the opening plus the lines' paise rounded to 15 digits, as
// every reader rounds a balance, for every account at once and for one, with
// the sums or without them: openings that are not whole paise, totals that
// nearly cancel, zero, negatives, figures of 14 and 15 digits, one across a
// power of ten; lines before the bound's month, in its part and after it.
TEST_F(LedgerTotals, GiveTheOpeningAndThePaiseRoundedTo15Digits)
{
    Db &db = gCompanyDb;
    db.exec("DELETE FROM Ledger");
    db.exec("DELETE FROM Account");
    const struct {
        qint64 id;
        double opening;
        QList<QPair<const char *, double>> lines;
    } accounts[] = {
        {1, 0.0, {}},
        {2, 1000.10, {{"2025-05-02", -1000.09}}},
        {3, -0.07, {{"2025-06-03", 0.07}}},
        {4, 123456789012.34, {{"2025-06-25", 0.01}, {"2025-05-31", 0.02}}},
        {5, 1.0 / 3.0, {{"2025-06-10", 2.5}}},
        {6, -5e12, {{"2025-06-19", -0.01}, {"2025-07-01", -99999999999.99}}},
        {7, 0.1, {{"2025-06-20", 0.2}}},
        {8, 99999999.99, {{"2025-06-01", 0.01}}},
        {9, -100.0, {{"2025-04-30", 99.99}, {"2025-06-21", 0.01}}},
        {10, 9999999999999.99, {{"2025-06-11", -0.01}, {"2025-06-12", 0.02}}},
        {11, 0.0, {{"2025-06-05", 0.1}, {"2025-06-05", 0.2}, {"2025-06-05", -0.3}}},
        {12, -0.0, {{"2025-06-30", -0.05}}},
    };
    for (const auto &a : accounts) {
        db.exec("INSERT INTO Account (AccountID, AccountName, OpBal1) VALUES (?, ?, ?)",
                {a.id, QStringLiteral("Account %1").arg(a.id), a.opening});
        for (const auto &[day, amount] : a.lines)
            db.exec("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5) VALUES (?, ?, ?, 0)",
                    {a.id, QString::fromLatin1(day), amount});
    }
    using namespace Balance;
    const struct {
        Bound bound;
        QDate day;
    } bounds[] = {{Bound::None, {}}, {Bound::OnOrBefore, QDate(2025, 6, 20)}, {Bound::Before, QDate(2025, 6, 12)},
                  {Bound::OnOrBefore, QDate(2025, 6, 9)}, {Bound::OnOrBefore, QDate(2025, 7, 31)}};
    for (const auto &b : bounds) {
        const Variant v{Opening::Signed, Books::Full, b.bound};
        const QString last = b.bound == Bound::None ? QStringLiteral("9999")
                             : b.bound == Bound::OnOrBefore ? b.day.addDays(1).toString(Qt::ISODate)
                                                            : b.day.toString(Qt::ISODate);
        const auto all = OfAllAccounts(db, v, b.day);
        ASSERT_EQ(all.size(), std::size(accounts));
        for (size_t i = 0; i < std::size(accounts); ++i) {
            const auto &a = accounts[i];
            qint64 paise = 0;
            for (const auto &[day, amount] : a.lines)
                if (QString::fromLatin1(day) < last)
                    paise += std::llround(amount * 100);
            const double expected = Round15(a.opening + double(paise) / 100.0);
            const std::string at = "account " + std::to_string(a.id) + " " + b.day.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(all[i].first, a.id);
            EXPECT_EQ(all[i].second, expected) << at;
            EXPECT_EQ(OfAccount(db, a.id, v, b.day).value_or(-1), expected) << at;
            EXPECT_EQ(Format2(OfAccountFromLines(db, a.id, v, b.day).value_or(-1)), Format2(expected)) << at;
        }
    }
}

// Accounts of any number (far apart, negative), without lines, with lines of
// the bound's month in either books and of any shape (no amount, an amount
// that is not a number, odd books flags, a time of day, on the bound's day)
// all get the lines' figures, at once as one at a time; a voucher left out
// is read from the lines.
TEST_F(LedgerTotals, GiveEveryAccountsFiguresWhateverItsNumberAndLines)
{
    Db &db = gCompanyDb;
    generate();
    giveOpeningsOfEveryShape(db);
    const qint64 far = 1000000000000LL;
    for (qint64 id : {far, qint64(-5), qint64(77777)})
        db.exec("INSERT INTO Account (AccountID, AccountName, OpBal1, MyOpBal1, OpBal, DC) VALUES (?, ?, 12.5, -3, 12.5, 'D')",
                {id, QStringLiteral("Account %1").arg(id)});
    db.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, VoucherID) VALUES "
            "(%1, '2025-11-15', 100.25, 0, 900001), (%1, '2025-11-16', -7.5, 1, 900001), (%1, '2025-11-03', 1.1, 'x', 900002), "
            "(%1, '2025-11-20 09:30', 2.2, '', NULL), (%1, '2025-11', 3.3, NULL, NULL), (%1, '2025-10-31', 4.4, 2, NULL), "
            "(%2, '2025-11-15', -0.01, 0, 900002), (%2, '2025-11-16', NULL, 1, NULL), (%2, '2025-11-01', 5, 0, NULL), "
            "(%2, '2025-12-01', 6, 1, NULL), "
            "(4, '2025-11-15', 'abc', 0, NULL), (5, '2025-11-16', NULL, NULL, NULL), (5, '2025-11-30', 0.3, 0, NULL), "
            "(6, '2025-11-14', -123456.78, 1, 900001)")
                .arg(far)
                .arg(-5));
    using namespace Balance;
    const QList<qint64> ids = accountIds(db);
    ASSERT_EQ(ids.first(), -5);
    ASSERT_EQ(ids.last(), far);
    const QDate days[] = {QDate(2025, 10, 31), QDate(2025, 11, 1), QDate(2025, 11, 14), QDate(2025, 11, 15),
                          QDate(2025, 11, 16), QDate(2025, 11, 30)};
    int compared = 0;
    for (Opening o : {Opening::None, Opening::Signed, Opening::BySide, Opening::MySigned, Opening::FullSigned})
        for (Books b : {Books::Main, Books::My, Books::Full})
            for (Bound bound : {Bound::None, Bound::OnOrBefore, Bound::Before})
                for (qint64 left : {qint64(0), qint64(900001)})
                    for (const QDate &day : days) {
                        Variant v{o, b, bound};
                        v.excludeVoucherId = left;
                        const auto all = OfAllAccounts(db, v, day);
                        const auto lines = OfAllAccountsFromLines(db, v, day);
                        ASSERT_EQ(all.size(), ids.size());
                        ASSERT_EQ(lines.size(), ids.size());
                        for (int i = 0; i < ids.size(); ++i) {
                            ASSERT_EQ(all[i].first, ids[i]);
                            const std::string at = "account " + std::to_string(ids[i]) + " " +
                                                   day.toString(Qt::ISODate).toStdString() + " left out " + std::to_string(left);
                            EXPECT_NEAR(all[i].second, lines[i].second, 1e-6) << at;
                            EXPECT_EQ(Format2(all[i].second), Format2(lines[i].second)) << at;
                            if (left != 0)
                                EXPECT_EQ(all[i].second, lines[i].second) << at;  // a voucher left out: the lines
                            else
                                EXPECT_EQ(all[i].second, OfAccount(db, ids[i], v, day).value_or(-1)) << at;
                            ++compared;
                        }
                    }
    EXPECT_GT(compared, 30000);
    EXPECT_TRUE(MsgBox::History().empty());
}

// The engine functions that sum the rows for every account's balance work
// only for the service while it reads, and not from the file's own views or
// triggers: a file can't make them run on its own.
TEST_F(LedgerTotals, SumOnlyForTheService)
{
    Db &db = gCompanyDb;
    generate();
    using namespace Balance;
    const Variant closing{Opening::Signed, Books::Full, Bound::OnOrBefore};
    const auto before = OfAllAccounts(db, closing, QDate(2025, 11, 10));
    for (const char *call : {"SELECT GarnavoMonthSums(1, 202504, 1, 0, 100)", "SELECT GarnavoPartWanted(1)",
                             "SELECT GarnavoPartLine(1, 2.5)"})
        EXPECT_THROW(db.scalar(QString::fromLatin1(call)), DbError) << call;
    db.exec("CREATE VIEW SumsSeen AS SELECT GarnavoPartLine(AccountID, Amount1) AS x FROM Ledger");
    EXPECT_THROW(db.scalar("SELECT count(x) FROM SumsSeen"), DbError);
    db.exec("DROP VIEW SumsSeen");
    EXPECT_EQ(OfAllAccounts(db, closing, QDate(2025, 11, 10)), before);
    EXPECT_TRUE(MsgBox::History().empty());
}

}  // namespace
