// The ledger's month sums: the rule of a line's month and paise, written once
// in the layout and handed each line by the triggers, keeps the sums the
// triggers of the release before kept (the rule written out in each),
// value for value, under every write of a line; a file that keeps them by an
// older text of the triggers is given today's, its sums made anew; a file
// that keeps today's is left as it is. The sums of each day of a month and
// the sums by side are the sums of the lines they stand for, under every
// write, and a file of the release before (without them) has them made.
#include <QtCore/QRegularExpression>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "CompanyFixtures.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"
#include "common/modUpdateMasterBalance.h"
#include "support/TestEnv.h"

using namespace CompanyFixtures;

namespace {

// The triggers of the release before, each with the rule written out.
const char *const kTriggersBefore = R"sql(
CREATE TRIGGER IF NOT EXISTS trLedgerMonthInsert AFTER INSERT ON Ledger
BEGIN
    INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise)
    SELECT NEW.AccountID, m, 1, (1 - w), p, CASE WHEN NEW.ON5 IS NULL OR NEW.ON5 = 0 OR NEW.ON5 = '' THEN p ELSE 0 END,
           CASE WHEN NEW.ON5 = 1 THEN p ELSE 0 END
    FROM (SELECT m, w, CASE WHEN w AND r IS NOT NULL THEN r ELSE 0 END AS p FROM (SELECT r,
              CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
                   THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
              CASE WHEN a IS NULL OR (a = a + 0 AND a > -1e11 AND a < 1e11 AND a * 100 - r > -1e-4 AND a * 100 - r < 1e-4)
                   THEN 1 ELSE 0 END AS w
          FROM (SELECT NEW.EntryDate AS d, CAST(NEW.EntryDate AS INTEGER) AS y, NEW.Amount1 AS a,
                       CAST(NEW.Amount1 * 100 + CASE WHEN NEW.Amount1 < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS r)))
    WHERE NEW.AccountID = CAST(NEW.AccountID AS INTEGER)
    ON CONFLICT (AccountID, Month) DO UPDATE SET Lines = Lines + excluded.Lines, Odd = Odd + excluded.Odd,
        FullPaise = FullPaise + excluded.FullPaise, MainPaise = MainPaise + excluded.MainPaise,
        MyPaise = MyPaise + excluded.MyPaise;
END;
CREATE TRIGGER IF NOT EXISTS trLedgerMonthDelete AFTER DELETE ON Ledger
BEGIN
    INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise)
    SELECT OLD.AccountID, m, -1, -(1 - w), -p, CASE WHEN OLD.ON5 IS NULL OR OLD.ON5 = 0 OR OLD.ON5 = '' THEN -p ELSE 0 END,
           CASE WHEN OLD.ON5 = 1 THEN -p ELSE 0 END
    FROM (SELECT m, w, CASE WHEN w AND r IS NOT NULL THEN r ELSE 0 END AS p FROM (SELECT r,
              CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
                   THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
              CASE WHEN a IS NULL OR (a = a + 0 AND a > -1e11 AND a < 1e11 AND a * 100 - r > -1e-4 AND a * 100 - r < 1e-4)
                   THEN 1 ELSE 0 END AS w
          FROM (SELECT OLD.EntryDate AS d, CAST(OLD.EntryDate AS INTEGER) AS y, OLD.Amount1 AS a,
                       CAST(OLD.Amount1 * 100 + CASE WHEN OLD.Amount1 < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS r)))
    WHERE OLD.AccountID = CAST(OLD.AccountID AS INTEGER)
    ON CONFLICT (AccountID, Month) DO UPDATE SET Lines = Lines + excluded.Lines, Odd = Odd + excluded.Odd,
        FullPaise = FullPaise + excluded.FullPaise, MainPaise = MainPaise + excluded.MainPaise,
        MyPaise = MyPaise + excluded.MyPaise;
END;
-- A line changed is taken out as it was and added as it is; each half only
-- when its account id is a whole number.
CREATE TRIGGER IF NOT EXISTS trLedgerMonthUpdate AFTER UPDATE OF AccountID, EntryDate, Amount1, ON5 ON Ledger
BEGIN
    INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise)
    SELECT OLD.AccountID, m, -1, -(1 - w), -p, CASE WHEN OLD.ON5 IS NULL OR OLD.ON5 = 0 OR OLD.ON5 = '' THEN -p ELSE 0 END,
           CASE WHEN OLD.ON5 = 1 THEN -p ELSE 0 END
    FROM (SELECT m, w, CASE WHEN w AND r IS NOT NULL THEN r ELSE 0 END AS p FROM (SELECT r,
              CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
                   THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
              CASE WHEN a IS NULL OR (a = a + 0 AND a > -1e11 AND a < 1e11 AND a * 100 - r > -1e-4 AND a * 100 - r < 1e-4)
                   THEN 1 ELSE 0 END AS w
          FROM (SELECT OLD.EntryDate AS d, CAST(OLD.EntryDate AS INTEGER) AS y, OLD.Amount1 AS a,
                       CAST(OLD.Amount1 * 100 + CASE WHEN OLD.Amount1 < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS r)))
    WHERE OLD.AccountID = CAST(OLD.AccountID AS INTEGER)
    ON CONFLICT (AccountID, Month) DO UPDATE SET Lines = Lines + excluded.Lines, Odd = Odd + excluded.Odd,
        FullPaise = FullPaise + excluded.FullPaise, MainPaise = MainPaise + excluded.MainPaise,
        MyPaise = MyPaise + excluded.MyPaise;
    INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise)
    SELECT NEW.AccountID, m, 1, (1 - w), p, CASE WHEN NEW.ON5 IS NULL OR NEW.ON5 = 0 OR NEW.ON5 = '' THEN p ELSE 0 END,
           CASE WHEN NEW.ON5 = 1 THEN p ELSE 0 END
    FROM (SELECT m, w, CASE WHEN w AND r IS NOT NULL THEN r ELSE 0 END AS p FROM (SELECT r,
              CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
                   THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
              CASE WHEN a IS NULL OR (a = a + 0 AND a > -1e11 AND a < 1e11 AND a * 100 - r > -1e-4 AND a * 100 - r < 1e-4)
                   THEN 1 ELSE 0 END AS w
          FROM (SELECT NEW.EntryDate AS d, CAST(NEW.EntryDate AS INTEGER) AS y, NEW.Amount1 AS a,
                       CAST(NEW.Amount1 * 100 + CASE WHEN NEW.Amount1 < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS r)))
    WHERE NEW.AccountID = CAST(NEW.AccountID AS INTEGER)
    ON CONFLICT (AccountID, Month) DO UPDATE SET Lines = Lines + excluded.Lines, Odd = Odd + excluded.Odd,
        FullPaise = FullPaise + excluded.FullPaise, MainPaise = MainPaise + excluded.MainPaise,
        MyPaise = MyPaise + excluded.MyPaise;
END;
)sql";

// The layout's section that makes the sums (the table, the view and
// triggers, and the sums of the lines already there).
QString ledgerTotalsSection()
{
    const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
    const qsizetype from = schema.indexOf(QLatin1String("-- BEGIN ledger totals"));
    const qsizetype to = schema.indexOf(QLatin1String("-- END ledger totals"));
    EXPECT_GE(from, 0);
    EXPECT_GT(to, from);
    return schema.mid(from, to - from);
}

// The section with its triggers (and view) as the release before made them.
QString sectionBefore()
{
    const QString now = ledgerTotalsSection();
    const qsizetype rule = now.indexOf(QLatin1String("-- The triggers hand each line"));
    EXPECT_GT(rule, 0);
    return now.left(rule) + QLatin1String(kTriggersBefore);
}

QString ledgerTable()
{
    const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
    const QRegularExpression table(QStringLiteral("CREATE TABLE IF NOT EXISTS Ledger \\([^;]*\\);"));
    const QString sql = table.match(schema).captured(0);
    EXPECT_FALSE(sql.isEmpty());
    return sql;
}

// Every row of the sums, in the order made, each value with its type.
QString sums(const Db &db)
{
    QString out;
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT rowid, quote(AccountID), quote(Month), quote(Lines), quote(Odd), quote(FullPaise), quote(MainPaise), "
        "quote(MyPaise) FROM LedgerMonthTotal ORDER BY rowid"));
    while (q.next()) {
        for (int i = 0; i < 8; ++i)
            out += q.value(i).toString() + QLatin1Char(i < 7 ? '|' : '\n');
    }
    return out;
}

// The sums as the release before made them: the month rows without the sums
// by side, and no sums of days.
const char *const kSectionBefore = R"sql(
CREATE TABLE IF NOT EXISTS LedgerMonthTotal (
    AccountID INTEGER,
    Month INTEGER,
    Lines INTEGER,
    Odd INTEGER,
    FullPaise INTEGER,
    MainPaise INTEGER,
    MyPaise INTEGER,
    UNIQUE (AccountID, Month)
);
INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise)
SELECT a, m, count(*), sum(1 - w), sum(p), sum(CASE WHEN b IS NULL OR b = 0 OR b = '' THEN p ELSE 0 END),
       sum(CASE WHEN b = 1 THEN p ELSE 0 END)
FROM (SELECT a, b, m, w, CASE WHEN w AND r IS NOT NULL THEN r ELSE 0 END AS p FROM (SELECT a, b, r,
          CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
               THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
          CASE WHEN x IS NULL OR (x = x + 0 AND x > -1e11 AND x < 1e11 AND x * 100 - r > -1e-4 AND x * 100 - r < 1e-4)
               THEN 1 ELSE 0 END AS w
      FROM (SELECT AccountID AS a, ON5 AS b, EntryDate AS d, CAST(EntryDate AS INTEGER) AS y, Amount1 AS x,
                   CAST(Amount1 * 100 + CASE WHEN Amount1 < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS r
            FROM Ledger WHERE AccountID = CAST(AccountID AS INTEGER))))
GROUP BY a, m;
CREATE VIEW IF NOT EXISTS LedgerLineMove AS SELECT NULL AS s, NULL AS a, NULL AS d, NULL AS x, NULL AS b WHERE 0;
CREATE TRIGGER IF NOT EXISTS trLedgerLineMove INSTEAD OF INSERT ON LedgerLineMove
BEGIN
    INSERT INTO LedgerMonthTotal (AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise)
    SELECT NEW.a, m, NEW.s, NEW.s * (1 - w), p, CASE WHEN NEW.b IS NULL OR NEW.b = 0 OR NEW.b = '' THEN p ELSE 0 END,
           CASE WHEN NEW.b = 1 THEN p ELSE 0 END
    FROM (SELECT m, w, CASE WHEN w AND r IS NOT NULL THEN NEW.s * r ELSE 0 END AS p FROM (SELECT r,
              CASE WHEN d IS NULL THEN 0 WHEN y BETWEEN 1000 AND 9999 AND d >= y || '-01' AND d < y || '-13'
                   THEN y * 100 + 1 + (d >= y || '-02') + (d >= y || '-03') + (d >= y || '-04') + (d >= y || '-05') + (d >= y || '-06') + (d >= y || '-07') + (d >= y || '-08') + (d >= y || '-09') + (d >= y || '-10') + (d >= y || '-11') + (d >= y || '-12') ELSE -1 END AS m,
              CASE WHEN a IS NULL OR (a = a + 0 AND a > -1e11 AND a < 1e11 AND a * 100 - r > -1e-4 AND a * 100 - r < 1e-4)
                   THEN 1 ELSE 0 END AS w
          FROM (SELECT NEW.d AS d, CAST(NEW.d AS INTEGER) AS y, NEW.x AS a,
                       CAST(NEW.x * 100 + CASE WHEN NEW.x < 0 THEN -0.5 ELSE 0.5 END AS INTEGER) AS r)))
    WHERE NEW.a = CAST(NEW.a AS INTEGER)
    ON CONFLICT (AccountID, Month) DO UPDATE SET Lines = Lines + excluded.Lines, Odd = Odd + excluded.Odd,
        FullPaise = FullPaise + excluded.FullPaise, MainPaise = MainPaise + excluded.MainPaise,
        MyPaise = MyPaise + excluded.MyPaise;
END;
CREATE TRIGGER IF NOT EXISTS trLedgerMonthInsert AFTER INSERT ON Ledger
BEGIN
    INSERT INTO LedgerLineMove VALUES (1, NEW.AccountID, NEW.EntryDate, NEW.Amount1, NEW.ON5);
END;
CREATE TRIGGER IF NOT EXISTS trLedgerMonthDelete AFTER DELETE ON Ledger
BEGIN
    INSERT INTO LedgerLineMove VALUES (-1, OLD.AccountID, OLD.EntryDate, OLD.Amount1, OLD.ON5);
END;
CREATE TRIGGER IF NOT EXISTS trLedgerMonthUpdate AFTER UPDATE OF AccountID, EntryDate, Amount1, ON5 ON Ledger
BEGIN
    INSERT INTO LedgerLineMove VALUES (-1, OLD.AccountID, OLD.EntryDate, OLD.Amount1, OLD.ON5);
    INSERT INTO LedgerLineMove VALUES (1, NEW.AccountID, NEW.EntryDate, NEW.Amount1, NEW.ON5);
END;
)sql";

// Values of every kind a line's columns can be given.
struct Values {
    std::mt19937 rng;
    explicit Values(unsigned seed) : rng(seed) {}
    int below(int n) { return int(rng() % unsigned(n)); }
    QVariant pick(const QVariantList &from) { return from.at(below(int(from.size()))); }
    QVariant account()
    {
        static const QVariantList v{1, 2, 3, 4, 5, QVariant(), "x", "5", 5.0, 5.5, " 7", QByteArray("\x01", 1), -3,
                                    qint64(1) << 62, 9.2e18, "3 ", 0, 1e300, "", "abc", 2.0000000001};
        return pick(v);
    }
    QVariant date()
    {
        static const QVariantList v{
            "2025-05-05", "2025-1", "2025-13-01", "2025-12-31 18:00:00", QVariant(), "", "2025", "2025-", "02025-05",
            " 2025-05-01", "2025-0", "2025-00", "2025-1a", "2025-1A", "2025-0a", "2025-0A", "999-05-01", "10000-01-01",
            "1000-01-01", "9999-12-31", "0999-01", 20250505, 2025.05, QByteArray("2025-05"), QString::fromUtf8("2025-05\0x", 9),
            "abcd", "-2025-05", "+2025-05", "2025-05-05T00", "2025-12", "2025-12-31", "2025-01", "2025-02",
            "2025-09-30", "2025-10", "2025-11-01", QString::fromUtf8("2025-1\0", 7), "2025-1\u00e9", "\u00e9", "2025-0:",
            "2025-1:", "2025-09", "2025-9", "2025-/", "2025-1/", 2025, -2025, 0, "1e3-01", "2025.5-01", "2024-02-29",
            "9999-13", "1000-00", "1999-12-31", "2025-12-32", "2025-1 ", "2025 -01", "\uff12\uff10\uff12\uff15-01"};
        if (below(10) < 6)
            return pick(v);
        static const int years[] = {1999, 2024, 2025, 2026, 1000, 9999};
        return QStringLiteral("%1-%2-%3")
            .arg(years[below(6)])
            .arg(below(14), 2, 10, QLatin1Char('0'))
            .arg(below(33), 2, 10, QLatin1Char('0'));
    }
    QVariant amount()
    {
        static const QVariantList v{
            0, 1, -1, 0.005, 0.015, -0.015, 1234.56, -0.5, 0.5, 0.001, QVariant(), "abc", "", "12", 1e11, -1e11,
            99999999999.99, -99999999999.99, 1e12, 1e300, -1e300, std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(), QByteArray("\0", 1), std::numeric_limits<qint64>::max(),
            std::numeric_limits<qint64>::min(), 0.1 + 0.2, 10.05, 100.25, 0.07, 1e-6, 1e-7, 0.00005, 0.0001, 0.009999,
            -0.004999, 2.675, 1.005, 123456789.123, "1e3", " 5 ", "0x10", 3, 7.5, -7.25, 1e-300, 5e-5, 4.9999e-5,
            99999999999.995, 12345678901.234567};
        const int k = below(10);
        if (k < 5)
            return pick(v);
        std::uniform_real_distribution<double> wide(-1e5, 1e5);
        if (k < 8) {
            const double scale = std::pow(10.0, below(4));
            return std::round(wide(rng) * scale) / scale;
        }
        if (k < 9)
            return below(2000001) - 1000000;
        return std::uniform_real_distribution<double>(-1e12, 1e12)(rng);
    }
    QVariant books()
    {
        static const QVariantList v{QVariant(), 0, 1, "", "x", 2, 0.0, 1.0, "1", "0", " ", QByteArray("\x01", 1), -1,
                                    1.5, "1.0", 0.5, 1e-300, "X", QByteArray("")};
        return pick(v);
    }
    QVariant of(const QString &column)
    {
        if (column == QLatin1String("AccountID"))
            return account();
        if (column == QLatin1String("EntryDate"))
            return date();
        if (column == QLatin1String("Amount1"))
            return amount();
        if (column == QLatin1String("ON5"))
            return books();
        return QStringLiteral("D");
    }
};

// One write of lines: added (one or more at a time), changed (the summed
// columns or another), moved, removed, and (with replaces) lines put in the
// place of others by their row id, which takes the others out without their
// delete trigger (recursive triggers are off), so that the sums keep them.
// Gives the engine's error, empty when none.
QString write(const Db &db, Values &v, bool replaces = true)
{
    static const QStringList columns{QStringLiteral("AccountID"), QStringLiteral("EntryDate"), QStringLiteral("Amount1"),
                                     QStringLiteral("ON5")};
    const int k = v.below(replaces ? 100 : 90);
    QString sql;
    QVariantList args;
    if (k < 45) {
        const int n = 1 + v.below(4);
        QStringList rows;
        for (int i = 0; i < n; ++i) {
            rows << QStringLiteral("(?, ?, ?, ?)");
            for (const QString &c : columns)
                args << v.of(c);
        }
        sql = QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5) VALUES ") + rows.join(QStringLiteral(", "));
    } else if (k < 75) {
        QStringList set;
        for (const QString &c : columns + QStringList{QStringLiteral("DC")})
            if (v.below(3) == 0) {
                set << c + QStringLiteral(" = ?");
                args << v.of(c);
            }
        if (set.isEmpty()) {
            set << QStringLiteral("EntryDate = ?");
            args << v.date();
        }
        const int m = 2 + v.below(6);
        sql = QStringLiteral("UPDATE Ledger SET %1 WHERE rowid % %2 = %3").arg(set.join(QStringLiteral(", "))).arg(m).arg(v.below(m));
    } else if (k < 80) {
        sql = QStringLiteral("UPDATE Ledger SET AccountID = AccountID + 1, Amount1 = -Amount1 WHERE rowid % %1 = 0").arg(2 + v.below(8));
    } else if (k < 90) {
        const int m = 3 + v.below(10);
        sql = QStringLiteral("DELETE FROM Ledger WHERE rowid % %1 = %2").arg(m).arg(v.below(m));
    } else if (k < 95) {
        sql = QStringLiteral("INSERT OR REPLACE INTO Ledger (rowid, AccountID, EntryDate, Amount1, ON5) VALUES (?, ?, ?, ?, ?)");
        args << 1 + v.below(60);
        for (const QString &c : columns)
            args << v.of(c);
    } else {
        sql = QStringLiteral("UPDATE OR REPLACE Ledger SET rowid = ? WHERE rowid = ?");
        args << 1 + v.below(60) << 1 + v.below(60);
    }
    try {
        db.exec(sql, args);
    } catch (const DbError &e) {
        return e.text();
    }
    return {};
}

class LedgerMonthRuleTest : public ProgramFolderTest {};

TEST_F(LedgerMonthRuleTest, KeepsTheSumsTheTriggersOfTheReleaseBeforeKept)
{
    const QString table = ledgerTable();
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Db before(QStringLiteral("month-rule-before")), now(QStringLiteral("month-rule-now"));
        before.open(QStringLiteral(":memory:"), true);
        now.open(QStringLiteral(":memory:"), true);
        before.execScript(table + sectionBefore());
        now.execScript(table + ledgerTotalsSection());
        // With recursive triggers on, the lines a replace takes out are
        // taken out of the sums too.
        if (seed % 2 == 0) {
            before.exec(QStringLiteral("PRAGMA recursive_triggers=ON"));
            now.exec(QStringLiteral("PRAGMA recursive_triggers=ON"));
        }
        Values a(seed), b(seed);
        for (int step = 0; step < 120; ++step) {
            ASSERT_EQ(write(now, b), write(before, a)) << "step " << step;
            if (step % 5 == 4) {
                ASSERT_EQ(sums(now), sums(before)) << "after step " << step;
            }
        }
        ASSERT_EQ(sums(now), sums(before));
        EXPECT_GT(now.scalar(QStringLiteral("SELECT count(*) FROM LedgerMonthTotal WHERE Lines <> 0")).toInt(), 5);
    }
}

// The texts the engine keeps of the sums' table, view and triggers.
QString objects(const Db &db)
{
    QString out;
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT type, name, sql FROM sqlite_master WHERE name LIKE '%LedgerMonth%' OR name LIKE '%LedgerLine%' "
        "OR name LIKE '%LedgerTotal%' ORDER BY name"));
    while (q.next())
        out += q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ') +
               q.value(2).toString() + QLatin1Char('\n');
    return out;
}

// The months with lines and their sums, in order.
QString monthsWithLines(const Db &db)
{
    QString out;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, Month, Lines, Odd, FullPaise, MainPaise, MyPaise "
                                          "FROM LedgerMonthTotal WHERE Lines <> 0 ORDER BY AccountID, Month"));
    while (q.next())
        for (int i = 0; i < 7; ++i)
            out += q.value(i).toString() + QLatin1Char(i < 6 ? '|' : '\n');
    return out;
}

// The same of the file's lines summed anew by the section, in a file of memory.
QString monthsOfTheLines(const Db &db)
{
    Db fresh(QStringLiteral("month-rule-fresh"));
    fresh.open(QStringLiteral(":memory:"), true);
    fresh.execScript(ledgerTable());
    // Copied by the engine: values read into the program come back changed
    // (a NULL is written as empty text).
    fresh.exec(QStringLiteral("ATTACH DATABASE ? AS lines"), {db.path()});
    fresh.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5) "
                              "SELECT AccountID, EntryDate, Amount1, ON5 FROM lines.Ledger ORDER BY rowid"));
    fresh.exec(QStringLiteral("DETACH DATABASE lines"));
    fresh.execScript(ledgerTotalsSection());
    return monthsWithLines(fresh);
}

TEST_F(LedgerMonthRuleTest, AnOlderTextOfTheTriggersIsReplacedAndTheSumsMadeAnew)
{
    const QString made = MakeCompanyFile(home() + QStringLiteral("/Data 1"));
    Db db(QStringLiteral("month-rule-file"));
    db.open(made);
    const QString today = objects(db);
    ASSERT_TRUE(today.contains(QLatin1String("trLedgerLineMove")));
    // A file of the release before: its triggers each with the rule written
    // out, and lines written through them.
    db.execScript(QStringLiteral("DROP TRIGGER trLedgerMonthInsert; DROP TRIGGER trLedgerMonthDelete; "
                                 "DROP TRIGGER trLedgerMonthUpdate; DROP VIEW LedgerLineMove;") +
                  QLatin1String(kTriggersBefore));
    ASSERT_NE(objects(db), today);
    Values v(7);
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(write(db, v, false), QString());
    ASSERT_FALSE(monthsWithLines(db).isEmpty());
    ASSERT_EQ(monthsWithLines(db), monthsOfTheLines(db));
    // A sum set wrong shows whether the sums are made anew.
    const qint64 month = db.scalar(QStringLiteral("SELECT min(rowid) FROM LedgerMonthTotal WHERE Lines <> 0")).toLongLong();
    const QString setWrong = QStringLiteral("UPDATE LedgerMonthTotal SET FullPaise = FullPaise + 100 WHERE rowid = %1").arg(month);
    db.exec(setWrong);
    ASSERT_NE(monthsWithLines(db), monthsOfTheLines(db));

    EnsureLedgerTotals(db);
    EXPECT_EQ(objects(db), today);
    EXPECT_EQ(monthsWithLines(db), monthsOfTheLines(db));

    // Today's text is left as it is: a sum set wrong stays wrong.
    const qint64 again = db.scalar(QStringLiteral("SELECT min(rowid) FROM LedgerMonthTotal WHERE Lines <> 0")).toLongLong();
    db.exec(QStringLiteral("UPDATE LedgerMonthTotal SET FullPaise = FullPaise + 100 WHERE rowid = %1").arg(again));
    const QString wrong = sums(db);
    EnsureLedgerTotals(db);
    EXPECT_EQ(sums(db), wrong);
    EXPECT_EQ(objects(db), today);
    db.exec(QStringLiteral("UPDATE LedgerMonthTotal SET FullPaise = FullPaise - 100 WHERE rowid = %1").arg(again));

    // The triggers given keep the sums of the next writes.
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(write(db, v, false), QString());
    EXPECT_EQ(monthsWithLines(db), monthsOfTheLines(db));
}

// Lines of every side and amount written, changed, moved and removed.
QString writeWithSides(const Db &db, Values &v)
{
    static const QVariantList sides{"D", "C", "d", "c", QVariant(), "", "X", "D ", QByteArray("D")};
    const int k = v.below(100);
    QVariantList args;
    QString sql;
    if (k < 50) {
        sql = QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, DC, Amount) VALUES (?, ?, ?, ?, ?, ?)");
        const QVariant amount = v.amount();
        args << v.account() << v.date() << amount << v.books() << v.pick(sides) << (v.below(4) ? amount : v.amount());
    } else if (k < 80) {
        static const QStringList columns{QStringLiteral("AccountID"), QStringLiteral("EntryDate"), QStringLiteral("Amount1"),
                                         QStringLiteral("ON5"), QStringLiteral("DC"), QStringLiteral("Amount")};
        const QString c = columns.at(v.below(int(columns.size())));
        const int m = 2 + v.below(6);
        sql = QStringLiteral("UPDATE Ledger SET %1 = ? WHERE rowid % %2 = %3").arg(c).arg(m).arg(v.below(m));
        args << (c == QLatin1String("DC") ? v.pick(sides) : c == QLatin1String("Amount") ? v.amount() : v.of(c));
    } else {
        const int m = 3 + v.below(10);
        sql = QStringLiteral("DELETE FROM Ledger WHERE rowid % %1 = %2").arg(m).arg(v.below(m));
    }
    try {
        db.exec(sql, args);
    } catch (const DbError &e) {
        return e.text();
    }
    return {};
}

// The account and months whose day sums or sums by side differ from a plain
// sum of their lines: for every day start of each dated month ('yyyy-mm-01'
// to 'yyyy-mm-32'), the sum of the day rows before it against the lines from
// the month's start up to it. The books' and the sides' sums are checked where
// the month's lines are whole paise (else the account is read from its
// lines), the sides' where every line's side and amount can be taken.
QStringList dayDrift(const Db &db)
{
    QStringList out;
    QSqlQuery months = db.query(QStringLiteral(
        "SELECT AccountID, Month, Odd, OddSide, DebitPaise, CreditPaise FROM LedgerMonthTotal "
        "WHERE Month > 0 AND Lines <> 0 AND typeof(AccountID) = 'integer'"));
    int checked = 0;
    while (months.next()) {
        const qint64 account = months.value(0).toLongLong(), month = months.value(1).toLongLong();
        const bool whole = months.value(2).toLongLong() == 0, sides = months.value(3).toLongLong() == 0;
        const QString start = QStringLiteral("%1-%2").arg(month / 100).arg(month % 100, 2, 10, QLatin1Char('0'));
        for (int day = 1; day <= 32; ++day) {
            const QString bound = start + QStringLiteral("-%1").arg(day, 2, 10, QLatin1Char('0'));
            const QVariantList at{account, month, day};
            QSqlQuery stored = db.query(QStringLiteral("SELECT sum(FullPaise), sum(MainPaise), sum(MyPaise), sum(DebitPaise), "
                                                       "sum(CreditPaise) FROM LedgerDayTotal WHERE AccountID = ? AND Month = ? "
                                                       "AND Day < ?"),
                                        at);
            qint64 got[5] = {0, 0, 0, 0, 0};
            if (stored.next())
                for (int i = 0; i < 5; ++i)
                    got[i] = stored.value(i).toLongLong();
            QSqlQuery lines = db.query(
                QStringLiteral("SELECT coalesce(sum(round(coalesce(Amount1, 0) * 100)), 0), "
                               "coalesce(sum(CASE WHEN ON5 IS NULL OR ON5 = 0 OR ON5 = '' THEN round(coalesce(Amount1, 0) * 100) END), 0), "
                               "coalesce(sum(CASE WHEN ON5 = 1 THEN round(coalesce(Amount1, 0) * 100) END), 0), "
                               "coalesce(sum(CASE WHEN DC = 'D' COLLATE BINARY THEN round(Amount * 100) END), 0), "
                               "coalesce(sum(CASE WHEN DC = 'C' COLLATE BINARY THEN round(Amount * 100) END), 0) "
                               "FROM Ledger WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ?"),
                {account, start, bound});
            lines.next();
            for (int i = 0; i < 5; ++i) {
                if ((i < 3 && !whole) || (i >= 3 && !sides))
                    continue;
                ++checked;
                if (got[i] != qint64(lines.value(i).toDouble()))
                    out << QStringLiteral("%1 %2 column %3: %4, lines %5").arg(account).arg(bound).arg(i).arg(got[i]).arg(lines.value(i).toString());
            }
        }
        // The month's sums by side are the sums of its days.
        if (sides) {
            QSqlQuery all = db.query(QStringLiteral("SELECT sum(DebitPaise), sum(CreditPaise) FROM LedgerDayTotal "
                                                    "WHERE AccountID = ? AND Month = ?"),
                                     {account, month});
            if (all.next() && (all.value(0).toLongLong() != months.value(4).toLongLong() ||
                               all.value(1).toLongLong() != months.value(5).toLongLong()))
                out << QStringLiteral("%1 %2: the month's sides are not its days'").arg(account).arg(month);
        }
    }
    if (checked < 100)
        out << QStringLiteral("only %1 figures checked").arg(checked);
    return out;
}

TEST_F(LedgerMonthRuleTest, DaySumsAndSumsBySideAreTheLinesSumsUnderEveryWrite)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Db db(QStringLiteral("day-rule"));
        db.open(QStringLiteral(":memory:"), true);
        db.execScript(ledgerTable() + ledgerTotalsSection());
        Values v(seed);
        for (int step = 0; step < 150; ++step)
            ASSERT_EQ(writeWithSides(db, v), QString()) << "step " << step;
        EXPECT_EQ(dayDrift(db), QStringList());
    }
}

TEST_F(LedgerMonthRuleTest, AFileOfTheReleaseBeforeHasItsDaySumsMade)
{
    const QString made = MakeCompanyFile(home() + QStringLiteral("/Data 2"));
    Db db(QStringLiteral("day-rule-file"));
    db.open(made);
    const QString today = objects(db);
    ASSERT_TRUE(today.contains(QLatin1String("LedgerDayTotal")));
    db.execScript(QStringLiteral("DROP VIEW LedgerLineMove; DROP VIEW LedgerLineSums; DROP TABLE LedgerMonthTotal; "
                                 "DROP TABLE LedgerDayTotal; DROP TRIGGER trLedgerMonthInsert; DROP TRIGGER trLedgerMonthDelete; "
                                 "DROP TRIGGER trLedgerMonthUpdate;") +
                  QLatin1String(kSectionBefore));
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'LedgerDayTotal'")).toInt(), 0);
    Values v(11);
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(writeWithSides(db, v), QString());
    EnsureLedgerTotals(db);
    EXPECT_EQ(objects(db), today);
    EXPECT_EQ(dayDrift(db), QStringList());
    EXPECT_EQ(monthsWithLines(db), monthsOfTheLines(db));
    // The triggers made keep the day sums of the next writes.
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(writeWithSides(db, v), QString());
    EXPECT_EQ(dayDrift(db), QStringList());
}

// Sums of the release before's shape, left in place because the upgrade
// could not run (the file locked by another counter, or read-only), are not
// read as this release's sums: balances come from the lines.
TEST_F(LedgerMonthRuleTest, SumsOfTheReleaseBeforeLeftByAnUpgradeThatCouldNotRunAreNotRead)
{
    const QString made = MakeCompanyFile(home() + QStringLiteral("/Data 3"));
    Db db(QStringLiteral("day-rule-left"));
    db.open(made);
    for (int day = 1; day <= 28; ++day)
        db.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, DC, Amount) VALUES (1, ?, ?, 0, ?, ?)"),
                {QStringLiteral("2025-06-%1").arg(day, 2, 10, QLatin1Char('0')), day % 3 ? 100.25 * day : -40.5 * day,
                 day % 3 ? QStringLiteral("D") : QStringLiteral("C"), day % 3 ? 100.25 * day : 40.5 * day});
    // The day sums as the release before kept them: a rowid table whose row
    // of a day holds the sums of its month up to that day.
    db.execScript(QStringLiteral(
        "CREATE TEMP TABLE Kept AS SELECT AccountID, Month, Day, "
        "sum(FullPaise) OVER w AS FullPaise, sum(MainPaise) OVER w AS MainPaise, sum(MyPaise) OVER w AS MyPaise, "
        "sum(DebitPaise) OVER w AS DebitPaise, sum(CreditPaise) OVER w AS CreditPaise FROM LedgerDayTotal "
        "WINDOW w AS (PARTITION BY AccountID, Month ORDER BY Day); "
        "DROP TABLE LedgerDayTotal; "
        "CREATE TABLE LedgerDayTotal (AccountID INTEGER, Month INTEGER, Day INTEGER, FullPaise INTEGER, MainPaise INTEGER, "
        "MyPaise INTEGER, DebitPaise INTEGER, CreditPaise INTEGER, UNIQUE (AccountID, Month, Day)); "
        "INSERT INTO LedgerDayTotal SELECT * FROM temp.Kept; DROP TABLE temp.Kept;"));
    const Balance::Variant v{Balance::Opening::None, Balance::Books::Full, Balance::Bound::OnOrBefore};
    for (int day : {1, 2, 9, 15, 27, 28}) {
        const QDate at(2025, 6, day);
        const std::optional<double> lines = Balance::OfAccountFromLines(db, 1, v, at);
        ASSERT_TRUE(lines);
        EXPECT_EQ(Balance::OfAccount(db, 1, v, at), lines) << day;
    }
}

}  // namespace

namespace {

// Every row of the ledger's sums that holds something, each value with its
// type, in the order of the keys.
QString heldLedgerSums(const Db &db)
{
    QString out;
    QSqlQuery m = db.query(QStringLiteral(
        "SELECT quote(AccountID), quote(Month), quote(Lines), quote(Odd), quote(FullPaise), quote(MainPaise), quote(MyPaise), "
        "quote(DebitPaise), quote(CreditPaise), quote(OddSide) FROM LedgerMonthTotal WHERE Lines <> 0 OR Odd <> 0 "
        "OR FullPaise <> 0 OR MainPaise <> 0 OR MyPaise <> 0 OR DebitPaise <> 0 OR CreditPaise <> 0 OR OddSide <> 0 "
        "ORDER BY AccountID, Month"));
    while (m.next())
        for (int i = 0; i < 10; ++i)
            out += m.value(i).toString() + QLatin1Char(i < 9 ? '|' : '\n');
    QSqlQuery d = db.query(QStringLiteral(
        "SELECT quote(Month), quote(AccountID), quote(Day), quote(FullPaise), quote(MainPaise), quote(MyPaise), "
        "quote(DebitPaise), quote(CreditPaise) FROM LedgerDayTotal WHERE FullPaise <> 0 OR MainPaise <> 0 "
        "OR MyPaise <> 0 OR DebitPaise <> 0 OR CreditPaise <> 0 ORDER BY Month, AccountID, Day"));
    while (d.next())
        for (int i = 0; i < 8; ++i)
            out += d.value(i).toString() + QLatin1Char(i < 7 ? '|' : '\n');
    return out;
}

}  // namespace

// The upgrade sums a file's lines by groups, a share at a time, where the
// triggers sum them one by one: the sums are the same, value for value, for
// lines of every kind of account, date, amount, books flag and side, and for
// books of more lines than a share, whose account and date groups the shares
// cut through (lines without a date among them).
TEST_F(LedgerMonthRuleTest, TheUpgradeSumsTheLinesByGroupsAsTheTriggersSumThemOneByOne)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        const QString keptFile = home() + QStringLiteral("/kept-%1.db").arg(seed);
        const QString madeFile = home() + QStringLiteral("/made-%1.db").arg(seed);
        Db kept(QStringLiteral("grouped-kept")), made(QStringLiteral("grouped-made"));
        kept.open(keptFile, true);
        kept.execScript(ledgerTable() + ledgerTotalsSection());
        Values v(seed);
        for (int step = 0; step < 300; ++step)
            ASSERT_EQ(writeWithSides(kept, v), QString()) << "step " << step;
        if (seed == 1) {
            // The busy account: 25,000 lines over 400 days, some undated, some
            // of a time of day, some not whole paise, on both books and sides.
            kept.exec(QStringLiteral(
                "INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, DC, Amount) "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000) "
                "SELECT 3, CASE WHEN i % 997 = 0 THEN NULL WHEN i % 13 = 0 THEN date('2025-03-20', '+' || (i % 400) || ' days') "
                "|| ' 10:00' ELSE date('2025-03-20', '+' || (i % 400) || ' days') END, "
                "CASE WHEN i % 1231 = 0 THEN 0.001 ELSE (i % 2 * 2 - 1) * (i % 9973) / 100.0 END, i % 3 = 0, "
                "CASE WHEN i % 2 THEN 'D' ELSE 'C' END, (i % 9973) / 100.0 FROM n"));
            // Dates that read as a day of a month but are no text of one:
            // the same characters as a blob, with a line's end, with a short
            // day.
            kept.exec(QStringLiteral(
                "INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, DC, Amount) "
                "WITH d(x) AS (VALUES (CAST('2025-05-05' AS BLOB)), ('2025-05-05' || char(10)), ('2025-05-5'), "
                "('2025-05-05x'), ('2025-12-39')) SELECT 4, x, 12.5, 0, 'D', 12.5 FROM d"));
        }
        made.open(madeFile, true);
        made.execScript(ledgerTable());
        made.exec(QStringLiteral("ATTACH DATABASE ? AS lines"), {keptFile});
        made.exec(QStringLiteral("INSERT INTO Ledger SELECT * FROM lines.Ledger ORDER BY rowid"));
        made.exec(QStringLiteral("DETACH DATABASE lines"));
        const qint64 lines = made.scalar(QStringLiteral("SELECT count(*) FROM Ledger")).toLongLong();
        qint64 told = -1, of = -1;
        EnsureLedgerTotals(made, [&](const QString &, qint64 done, qint64 total) {
            EXPECT_GE(done, told);
            told = done;
            of = total;
        });
        EXPECT_EQ(of, lines);
        EXPECT_EQ(told, lines);
        EXPECT_FALSE(heldLedgerSums(kept).isEmpty());
        EXPECT_EQ(heldLedgerSums(made), heldLedgerSums(kept));
        EXPECT_EQ(dayDrift(made), QStringList());
    }
}

// A line moves the sums of its own month and day only, however many days of
// the month come after it: a line early in a busy month changes one day row
// (and its month's row), and the day rows still answer every balance.
TEST_F(LedgerMonthRuleTest, ALineMovesTheSumsOfItsOwnDayOnly)
{
    Db db(QStringLiteral("own-day"));
    db.open(QStringLiteral(":memory:"), true);
    db.execScript(ledgerTable() + ledgerTotalsSection());
    for (int day = 1; day <= 28; ++day)
        db.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, DC, Amount) VALUES (1, ?, 10, 0, 'D', 10)"),
                {QStringLiteral("2025-05-%1").arg(day, 2, 10, QLatin1Char('0'))});
    const auto snapshot = [&] {
        QStringList rows;
        QSqlQuery q = db.query(QStringLiteral("SELECT Month, AccountID, Day, FullPaise, MainPaise, MyPaise, DebitPaise, "
                                              "CreditPaise FROM LedgerDayTotal ORDER BY Month, AccountID, Day"));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 8; ++i)
                v << q.value(i).toString();
            rows << v.join(QLatin1Char('|'));
        }
        return rows;
    };
    const QStringList before = snapshot();
    db.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, DC, Amount) VALUES (1, '2025-05-02', 5, 0, 'D', 5)"));
    const QStringList after = snapshot();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (qsizetype i = 0; i < after.size(); ++i)
        changed += after.at(i) != before.at(i);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(dayDrift(db), QStringList());
}

namespace {

// The earlier texts of the sums' triggers that the layout keeps as giving
// today's figures: each trigger's name and its text as written.
QList<QPair<QString, QString>> earlierRules()
{
    const QList<QPair<QString, QString>> out = EarlierSumsTriggers();
    for (const auto &[name, text] : out)
        EXPECT_FALSE(name.isEmpty()) << text.toStdString();
    // The file is there, and every trigger it holds came back whole: an
    // entry without its END; would be left out by the reader.
    QFile f(QStringLiteral(":/schema/company-earlier-rules.sql"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const qsizetype written =
        QString::fromUtf8(f.readAll()).count(QRegularExpression(QStringLiteral("(?m)^CREATE TRIGGER IF NOT EXISTS ")));
    EXPECT_EQ(out.size(), written) << "an entry without its END;";
    return out;
}

// Every row of every sums table, each value with its type.
QString everySum(const Db &db)
{
    QString out;
    for (const char *table : {"LedgerMonthTotal", "LedgerDayTotal", "StockBatchTotal", "StockMonthTotal", "StockDayTotal"}) {
        QSqlQuery q = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(QLatin1String(table)));
        out += QLatin1String(table) + QLatin1Char('\n');
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                out += q.value(i).toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    }
    return out;
}

}  // namespace

TEST_F(LedgerMonthRuleTest, AnEarlierTextOfTheSameFiguresIsSwappedForTodaysAndTheSumsKept)
{
    const QList<QPair<QString, QString>> rules = earlierRules();
    if (rules.isEmpty())
        GTEST_SKIP() << "the layout keeps no earlier text of a sums trigger";
    int n = 0;
    for (const auto &[name, text] : rules) {
        SCOPED_TRACE(name.toStdString());
        const QString made = MakeCompanyFile(home() + QStringLiteral("/Data %1").arg(++n));
        Db db(QStringLiteral("earlier-rule-%1").arg(n));
        db.open(made);
        const auto sqlOf = [&] {
            return db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name}).toString();
        };
        const QString today = sqlOf();
        ASSERT_FALSE(today.isEmpty());
        db.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount1, ON5, DC, Amount) "
                               "VALUES (1, '2025-05-06', 10.5, 0, 'D', 10.5), (2, '2025-06-30', -3, 1, 'C', 3)"));
        db.exec(QStringLiteral("INSERT INTO Inventory (BatchID, ItemId, EntryDate, TransactionType, RDFRate, TaxableAmt, "
                               "SubTotal, MarketFeesRate, MarketFeesAmt) VALUES (0, 1, '2025-05-06', 'Purchase', 2, 20, 21, 1, 0.2)"));
        db.exec(QStringLiteral("DROP TRIGGER [%1]").arg(name));
        db.exec(text);
        ASSERT_NE(sqlOf(), today) << "an entry the same as today's text";
        // Sums set wrong show whether the sums are made anew.
        db.exec(QStringLiteral("UPDATE LedgerMonthTotal SET FullPaise = FullPaise + 100"));
        db.exec(QStringLiteral("UPDATE StockBatchTotal SET Lines = Lines + 7"));
        const QString held = everySum(db);

        EnsureLedgerTotals(db);
        EnsureStockTotals(db);
        EXPECT_EQ(sqlOf(), today);
        EXPECT_EQ(everySum(db), held);
    }
}

namespace {

// The ledger's sums section with the rule and the sums trigger of an earlier
// text in place of today's: the pair the file of rules lists together.
QString sectionWithEarlierRule()
{
    QString move, sumsTrigger;
    const QList<QPair<QString, QString>> rules = earlierRules();
    for (qsizetype i = 0; i + 1 < rules.size() && move.isEmpty(); ++i)
        if (rules.at(i).first == QLatin1String("trLedgerLineMove") && rules.at(i + 1).first == QLatin1String("trLedgerLineSums")) {
            move = rules.at(i).second;
            sumsTrigger = rules.at(i + 1).second;
        }
    EXPECT_FALSE(move.isEmpty()) << "no earlier text of the ledger's rule";
    return ledgerTotalsSection() + QStringLiteral("DROP TRIGGER trLedgerLineMove; DROP TRIGGER trLedgerLineSums;\n") + move +
           QLatin1Char('\n') + sumsTrigger + QLatin1Char('\n');
}

// Values of every kind the rule can be handed for each of a line's columns.
struct RuleValues {
    QVariantList accounts{1, 2, QVariant(), 3.0, 3.5, "4", " 4", "x", QByteArray("\x01", 1), qint64(1) << 62, 1e300, -7};
    QVariantList dates{
        QVariant(), "2025-05-17", "2025-05-17 10:30:00", "2025-05-17T00", "2025-05-01", "2025-05-09", "2025-05-10",
        "2025-05-19", "2025-05-20", "2025-05-29", "2025-05-30", "2025-05-31", "2025-05-00", "2025-05-32", "2025-05-39",
        "2025-05-40", "2025-05-41", "2025-05-99", "2025-05-3", "2025-05-4", "2025-05-", "2025-05", "2025-05x", "2025-05-0x",
        "2025-00-10", "2025-13-01", "2025-01-01", "2025-12-31", "2025-12-39", "2025-12-40", "2025-1", "2025-1-05",
        "2025-9", "2025-", "2025", " 2025-05-17", "2025 -05-17", "+2025-05-17", "-2025-05-17", "02025-05-17",
        "0999-12-31", "1000-01-01", "9999-12-31", "10000-01-01", "2025.5-05-17", "1e3-01-01", "", "abc",
        QString::fromUtf8("2025-05-1\u0967"), QString::fromUtf8("\u0968\u0966\u0968\u096b-05-17"),
        QString::fromUtf8("2025-05-17\u00e9"), QString::fromUtf8("2025-05\0-17", 11), QByteArray("2025-05-17"),
        QByteArray(), 20250517, qint64(2025), 2025.05, -2025, 0};
    QVariantList amounts{
        QVariant(), 0, 1, -1, 0.005, -0.005, 0.015, 1.005, 2.675, -2.675, 0.1 + 0.2, 1234.56, 1.00004, 1.00006, 0.00005,
        4.9999e-5, 99999999999.99, -99999999999.99, 99999999999.995, 1e11, -1e11, 1e12, 1e300, -1e300,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 1e-300, "12.5", "abc", "", " 5 ",
        QByteArray("\0", 1), 12345678901.234567};
    QVariantList books{QVariant(), 0, 0.0, "", 1, 1.0, "1", "0", 2, -1, 0.5, "x", " ", QByteArray(""), QByteArray("\x01", 1)};
    QVariantList sides{"D", "C", "d", "c", QVariant(), "", "X", "D ", "DC", QByteArray("D"), 1};
};

// Every row of the ledger's sums, each value with its type, in key order.
QString everyLedgerSum(const Db &db)
{
    QString out;
    for (const char *sql : {"SELECT quote(AccountID), quote(Month), quote(Lines), quote(Odd), quote(FullPaise), quote(MainPaise), "
                            "quote(MyPaise), quote(DebitPaise), quote(CreditPaise), quote(OddSide) FROM LedgerMonthTotal "
                            "ORDER BY AccountID, Month",
                            "SELECT quote(Month), quote(AccountID), quote(Day), quote(FullPaise), quote(MainPaise), "
                            "quote(MyPaise), quote(DebitPaise), quote(CreditPaise) FROM LedgerDayTotal "
                            "ORDER BY Month, AccountID, Day"}) {
        QSqlQuery q = db.query(QLatin1String(sql));
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                out += q.value(i).toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
        out += QLatin1String("--\n");
    }
    return out;
}

}  // namespace

// Today's rule places every line in the month and day, and counts the paise,
// the odd lines and the sides, exactly as its earlier text did: the same
// values handed to both, one at a time and in and out again, leave the same
// sums, value for value and type for type. The values are each column's
// awkward ones against common ones of the others, and many drawn at random.
TEST_F(LedgerMonthRuleTest, TodaysRuleGivesTheFiguresOfItsEarlierTextForEveryValue)
{
    Db earlier(QStringLiteral("rule-earlier")), now(QStringLiteral("rule-now"));
    earlier.open(QStringLiteral(":memory:"), true);
    now.open(QStringLiteral(":memory:"), true);
    earlier.execScript(ledgerTable() + sectionWithEarlierRule());
    now.execScript(ledgerTable() + ledgerTotalsSection());
    ASSERT_NE(earlier.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'trLedgerLineMove'")),
              now.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'trLedgerLineMove'")));

    const RuleValues v;
    std::mt19937 rng(20251);
    const auto any = [&](const QVariantList &from) { return from.at(qsizetype(rng() % unsigned(from.size()))); };
    QList<QVariantList> lines;
    // Each column's values against the common values of the others.
    for (const QVariant &d : v.dates)
        for (const QVariant &x : {QVariant(1234.56), QVariant(-0.015), QVariant("abc")})
            lines.append({1, d, x, 0, "D", x});
    for (const QVariant &x : v.amounts)
        for (const QVariant &c : v.sides)
            lines.append({2, "2025-05-17", x, 1, c, x});
    for (const QVariant &b : v.books)
        for (const QVariant &x : {QVariant(10.5), QVariant(0.001), QVariant()})
            lines.append({3, "2025-06-30 23:59", x, b, "C", x});
    for (const QVariant &a : v.accounts)
        lines.append({a, "2025-07-01", 5, 0, "D", 5});
    // Drawn at random: dates of every year, month and day digit, with and
    // without a time, and every other value.
    for (int i = 0; i < 6000; ++i) {
        QVariant d;
        if (rng() % 3 == 0)
            d = any(v.dates);
        else
            d = QStringLiteral("%1-%2-%3%4")
                    .arg(int(995 + rng() % 9010), 4, 10, QLatin1Char('0'))
                    .arg(int(rng() % 15), 2, 10, QLatin1Char('0'))
                    .arg(int(rng() % 100), 2, 10, QLatin1Char('0'))
                    .arg(rng() % 4 == 0 ? QStringLiteral(" 12:00") : QString());
        const QVariant x = rng() % 2 ? QVariant(double(qint64(rng() % 20000001) - 10000000) / 100.0) : any(v.amounts);
        lines.append({any(v.accounts), d, x, any(v.books), any(v.sides), rng() % 4 ? x : any(v.amounts)});
    }
    const QString move = QStringLiteral("INSERT INTO LedgerLineMove VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (Db *db : {&earlier, &now}) {
        DbTransaction tx(*db);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            db->execKept(move, QVariantList{1} + lines.at(i));
            if (i % 3 == 0)
                db->execKept(move, QVariantList{-1} + lines.at(i));
        }
        tx.commit();
    }
    const QString sums = everyLedgerSum(now);
    EXPECT_GT(now.scalar(QStringLiteral("SELECT count(*) FROM LedgerDayTotal")).toInt(), 1500);
    EXPECT_GT(now.scalar(QStringLiteral("SELECT count(*) FROM LedgerMonthTotal WHERE Month < 1 OR Odd <> 0 OR OddSide <> 0")).toInt(), 5);
    EXPECT_EQ(sums, everyLedgerSum(earlier));
}

// A file whose rule and sums trigger are both of their earlier text opens
// with today's two, its sums kept as they were (a sum set wrong stays wrong)
// and kept right by the next writes; the same file with the earlier rule
// changed in the least (a month bound moved) has its sums made anew.
TEST_F(LedgerMonthRuleTest, TheEarlierRuleIsSwappedWithItsSumsKeptAndAnyOtherTextMakesThemAnew)
{
    QString earlierMove, earlierSums;
    for (const auto &[name, text] : earlierRules()) {
        if (name == QLatin1String("trLedgerLineMove") && earlierMove.isEmpty())
            earlierMove = text;
        if (name == QLatin1String("trLedgerLineSums") && earlierSums.isEmpty())
            earlierSums = text;
    }
    ASSERT_FALSE(earlierMove.isEmpty());
    ASSERT_FALSE(earlierSums.isEmpty());
    ASSERT_TRUE(earlierMove.contains(QLatin1String("d < y || '-13'")));
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "changed");
        const QString made = MakeCompanyFile(home() + (listed ? QStringLiteral("/Data listed") : QStringLiteral("/Data changed")));
        Db db(QStringLiteral("earlier-rule-pair"));
        db.open(made);
        const QString today = objects(db);
        const QString move = listed ? earlierMove : QString(earlierMove).replace(QLatin1String("d < y || '-13'"), QLatin1String("d < y || '-12'"));
        db.execScript(QStringLiteral("DROP TRIGGER trLedgerLineMove; DROP TRIGGER trLedgerLineSums;\n") + move + QLatin1Char('\n') +
                      earlierSums + QLatin1Char('\n'));
        ASSERT_NE(objects(db), today);
        Values v(5);
        for (int i = 0; i < 80; ++i)
            ASSERT_EQ(writeWithSides(db, v), QString());
        if (listed)
            ASSERT_EQ(dayDrift(db), QStringList());
        const qint64 month = db.scalar(QStringLiteral("SELECT min(rowid) FROM LedgerMonthTotal WHERE Lines <> 0")).toLongLong();
        db.exec(QStringLiteral("UPDATE LedgerMonthTotal SET FullPaise = FullPaise + 100 WHERE rowid = ?"), {month});
        const QString held = heldLedgerSums(db);

        EnsureLedgerTotals(db);
        EXPECT_EQ(objects(db), today);
        if (listed) {
            EXPECT_EQ(heldLedgerSums(db), held);
            db.exec(QStringLiteral("UPDATE LedgerMonthTotal SET FullPaise = FullPaise - 100 WHERE rowid = ?"), {month});
        } else {
            EXPECT_NE(heldLedgerSums(db), held);
        }
        EXPECT_EQ(monthsWithLines(db), monthsOfTheLines(db));
        EXPECT_EQ(dayDrift(db), QStringList());
        for (int i = 0; i < 80; ++i)
            ASSERT_EQ(writeWithSides(db, v), QString());
        EXPECT_EQ(dayDrift(db), QStringList());
        EXPECT_EQ(monthsWithLines(db), monthsOfTheLines(db));
    }
}
