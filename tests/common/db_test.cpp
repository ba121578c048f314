/*
 * Tests the database layer against a real SQLite file in a temporary directory, along with the
 * pattern and date helpers that need no database. The fixture opens the file and creates the Party
 * table before a test body runs, and the tests then reach it through db. Much of the work is
 * comparison: the same values go through a kept statement and a plain one, and what is stored or
 * read must agree. Writes are scoped by DbTransaction, which keeps its work when commit is called
 * and undoes it when the scope ends without that. Lock tests add a SecondCounter writing to the
 * same file, and they set a refusal switch that sits on the DbTransaction class, so they put back
 * the value they found.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>
#include <functional>
#include <iterator>

#include "common/Db.h"
#include "support/SecondCounter.h"

namespace {

// Googletest builds a new fixture object for each test, so IDs can start at 1 again and no test
// sees another's rows. The order of the members matters: db is declared after dir and so destroyed
// before it, which lets the directory be removed last.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The file doesn't exist yet. Without the second argument open throws on a missing file,
        // as BadSqlAndMissingFileAreErrors expects.
        db.open(dir.filePath("t.db"), true);
        // ID is the primary key, so inserting a taken ID is the handy way to make a statement
        // fail. NOCASE on Name is what TextComparesWithoutCase relies on.
        db.execScript(
            "CREATE TABLE Party (ID INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, Amount REAL, EntryDate TEXT COLLATE NOCASE);");
    }
    QTemporaryDir dir;
    Db db{"dbtest"};
};

TEST_F(DbTest, UserTextIsStoredAndFoundVerbatim)
{
    // Text that would break a careless statement or pattern: both kinds of quote, the wildcards of
    // LIKE and of the pattern language, a statement separator, and characters outside ASCII. The
    // first five UTF-16 units differ from value to value, so the LIKE prefix search below must
    // find exactly one row; in the last value they end just before the emoji and don't split it.
    const QStringList values = {"O'Brien \"Tailors\"", "100% cotton_blend", "a*b?c#[d]", "x; DROP TABLE Party; --",
                                "श्री गणेश वस्त्र", "Ünïcødé & Co.", "Ravi 😀 #1"};
    qint64 id = 0;
    for (const QString &v : values)
        db.exec("INSERT INTO Party (ID, Name) VALUES (?, ?)", {++id, v});
    for (const QString &v : values) {
        EXPECT_EQ(db.scalar("SELECT Name FROM Party WHERE Name = ?", {v}).toString(), v);
        // Literal pattern match: the wildcards in the text are not live.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Party WHERE ACCESSLIKE(?, Name)", {DbPattern::literal(v)}).toInt(), 1)
            << v.toStdString();
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Party WHERE Name LIKE ? ESCAPE '\\'",
                            {DbPattern::likeLiteral(v.left(5)) + "%"})
                      .toInt(),
                  1)
            << v.toStdString();
    }
    // The value containing DROP TABLE was bound as data and never run, so the table is still
    // there.
    EXPECT_TRUE(db.tableExists("Party"));
}

TEST_F(DbTest, TextComparesWithoutCase)
{
    db.exec("INSERT INTO Party (ID, Name) VALUES (1, 'Abc')");
    // The collation belongs to the column, so the comparison ignores case with no help from the
    // query.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Party WHERE Name = ?", {"ABC"}).toInt(), 1);
    db.exec("INSERT INTO Party (ID, Name) VALUES (2, 'ABC')");
    // DISTINCT follows the column's collation too: 'Abc' and 'ABC' are two rows but one name.
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT Name) FROM Party").toInt(), 1);
}

TEST_F(DbTest, TransactionThatThrowsLeavesNoRow)
{
    try {
        // When the second insert throws, t is destroyed uncommitted before the handler runs, and
        // that takes the first insert back as well. The count after the handler is therefore 0,
        // and ID 1 is free for the next block.
        DbTransaction t(db);
        db.exec("INSERT INTO Party (ID, Name) VALUES (1, 'kept?')");
        db.exec("INSERT INTO Party (ID, Name) VALUES (1, 'duplicate key')");  // throws
        t.commit();
        FAIL() << "a duplicate key must throw";
    } catch (const DbError &e) {
        EXPECT_NE(e.number(), 0);
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Party").toInt(), 0);

    {
        // Nested transactions: the inner one is left by an exception and undoes its own row, while
        // the outer one stays usable and commits. If the inner rollback reached further, 'outer'
        // would be missing; if it did nothing, the result would also contain 'inner'.
        DbTransaction outer(db);
        db.exec("INSERT INTO Party (ID, Name) VALUES (1, 'outer')");
        try {
            DbTransaction inner(db);
            db.exec("INSERT INTO Party (ID, Name) VALUES (2, 'inner')");
            throw std::runtime_error("inner step failed");
        } catch (const std::runtime_error &) {
        }
        outer.commit();
    }
    EXPECT_EQ(db.scalar("SELECT group_concat(Name) FROM Party").toString(), "outer");
}

// A writer that begins while a read of its connection is still open (a
// query read for its first row and kept in scope): SQLite would refuse it as
// busy at once while another counter writes. In the program the write waits
// for the other counter and is done; refused (as a test may ask), the begin
// itself fails, naming the read.
TEST_F(DbTest, AWriteBegunWithAReadStillOpenWaitsForTheOtherCounter)
{
    // Each row has its own writer, so the totals can be told apart: row 1 is changed by the write
    // under test, row 2 by the other counter, row 3 by the last block.
    db.exec("INSERT INTO Party (ID, Name, Amount) VALUES (1, 'a', 0), (2, 'b', 0), (3, 'c', 0)");
    // The switch is not tied to this connection and would carry over into later tests, so the
    // value found is kept and put back at the end.
    const bool strict = DbTransaction::OpenReadsRefused();
    const struct {
        const char *what;
        std::function<void()> write;
    } writes[] = {
        {"a transaction",
         [&] {
             DbTransaction t(db);
             db.exec("UPDATE Party SET Amount = Amount + 1 WHERE ID = 1");
             t.commit();
         }},
        {"a statement of its own", [&] { db.exec("UPDATE Party SET Amount = Amount + 1 WHERE ID = 1"); }},
        {"a kept statement", [&] { db.execKept("UPDATE Party SET Amount = Amount + 1 WHERE ID = 1"); }},
    };
    // Counts the writes that went through. The three kinds of write succeed with refusal off and
    // throw with it on, so it ends at 3.
    double expected = 0;
    for (const auto &w : writes) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(w.what) + (refused ? ", refused" : ", in the program"));
            QSqlQuery open = db.query("SELECT Name FROM Party ORDER BY ID");
            // One step out of three rows leaves the read unfinished, which is the state under
            // test. OpenReads must list it by its SQL text.
            ASSERT_TRUE(open.next());
            EXPECT_EQ(DbTransaction::OpenReads(db), QStringList{QStringLiteral("SELECT Name FROM Party ORDER BY ID")});
            DbTransaction::SetOpenReadsRefused(refused);
            SecondCounter other(dir.filePath("t.db"), "UPDATE Party SET Amount = Amount + 10 WHERE ID = 2", 800);
            QElapsedTimer clock;
            // Started after the other counter is set up, so the time measured is that of the write
            // alone.
            clock.start();
            try {
                w.write();
                EXPECT_FALSE(refused) << "begun with the read open";
                // A write that got through without waiting would take far less than 500 ms.
                EXPECT_GE(clock.elapsed(), 500) << "it waited for the other counter";
                ++expected;
            } catch (const DbError &e) {
                EXPECT_TRUE(refused) << e.text().toStdString();
                EXPECT_TRUE(e.text().contains(QStringLiteral("SELECT Name FROM Party"))) << e.text().toStdString();
            }
            // Put back inside the loop, so the checks that follow run with refusal off whichever
            // way the write ended.
            DbTransaction::SetOpenReadsRefused(false);
            // A write that was let through has ended the open read, so none may be listed. After a
            // refusal the read may still be open, and the check accepts that.
            EXPECT_TRUE(DbTransaction::OpenReads(db).isEmpty() || refused);
            // A read left open holds the other counter's commit, which
            // needs every reader gone from the file.
            open.finish();
            EXPECT_EQ(other.finish(), QString());
        }
    }
    EXPECT_EQ(db.scalar("SELECT Amount FROM Party WHERE ID = 1").toDouble(), expected);
    // The other counter must get its commit in on all six runs (three writes, refused or not): 6 *
    // 10 = 60.
    EXPECT_EQ(db.scalar("SELECT Amount FROM Party WHERE ID = 2").toDouble(), 60);
    // A read run to its end, or inside the write's own transaction, is no
    // open read.
    DbTransaction::SetOpenReadsRefused(true);
    {
        // This query object stays in scope while the transaction begins. It doesn't count as open
        // because it was stepped past its last row.
        QSqlQuery all = db.query("SELECT Name FROM Party");
        while (all.next()) {
        }
        // With refusal on, this begin would throw if the finished read above were still counted.
        // The read named inside starts after the begin and so doesn't stand in the way of the
        // update.
        DbTransaction t(db);
        QSqlQuery inside = db.query("SELECT Name FROM Party");
        ASSERT_TRUE(inside.next());
        db.exec("UPDATE Party SET Amount = 0 WHERE ID = 3");
        t.commit();
    }
    DbTransaction::SetOpenReadsRefused(strict);
}

// A read the write ended is reset by the engine, which would give its rows
// again from the first: a loop that goes on stepping it would see 1 2 1 2 3
// 4 5. Its next step fails instead, naming the read, whichever way the write
// began; run again, it reads anew. A read the write did not have to end (the
// lock was free) reads on.
TEST_F(DbTest, AReadEndedByAWriteFailsAtItsNextStep)
{
    for (int id = 1; id <= 5; ++id)
        db.exec("INSERT INTO Party (ID, Name, Amount) VALUES (?, 'p', 0)", {id});
    const bool strict = DbTransaction::OpenReadsRefused();
    // Refusal must be off here: the write has to go ahead and end the read, where otherwise it
    // would throw and leave nothing to examine.
    DbTransaction::SetOpenReadsRefused(false);
    const struct {
        const char *what;
        std::function<void()> write;
    } writes[] = {
        {"a transaction",
         [&] {
             DbTransaction t(db);
             db.exec("UPDATE Party SET Amount = Amount + 1 WHERE ID = 1");
             t.commit();
         }},
        {"a statement of its own", [&] { db.exec("UPDATE Party SET Amount = Amount + 1 WHERE ID = 1"); }},
    };
    // Steps a query to its end and joins the remaining IDs, so that skipped or repeated rows show
    // up in the text.
    auto rest = [](QSqlQuery &q) {
        QStringList ids;
        while (q.next())
            ids << q.value(0).toString();
        return ids.join(' ').toStdString();
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.what);
        QSqlQuery open = db.query("SELECT ID FROM Party ORDER BY ID");
        ASSERT_TRUE(open.next());
        // The read now stands on row 2, with 3 4 5 still to come.
        ASSERT_TRUE(open.next());
        {
            // The other counter's write makes the lock busy, which forces w.write() to end the
            // open read. Its finish() comes before the next step, so the lock is free again for
            // the second half.
            SecondCounter other(dir.filePath("t.db"), "UPDATE Party SET Amount = Amount + 10 WHERE ID = 2", 300);
            w.write();
            EXPECT_EQ(other.finish(), QString());
        }
        try {
            open.next();
            ADD_FAILURE() << "the ended read went on with row " << open.value(0).toString().toStdString();
        } catch (const DbError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("SELECT ID FROM Party ORDER BY ID"))) << e.text().toStdString();
        }
        // Running the same query object again clears the failed state and starts from the first
        // row, hence all five IDs.
        ASSERT_TRUE(open.exec());
        EXPECT_EQ(rest(open), "1 2 3 4 5");
        // With the lock free, the write needs no read ended.
        QSqlQuery kept = db.query("SELECT ID FROM Party ORDER BY ID");
        // The same position as before, but with no competing writer: the read must carry on at row
        // 3 after the write.
        ASSERT_TRUE(kept.next());
        ASSERT_TRUE(kept.next());
        w.write();
        EXPECT_EQ(rest(kept), "3 4 5");
    }
    // Two kinds of write, each run once against the other counter and once with the lock free: 2 *
    // 2 = 4.
    EXPECT_EQ(db.scalar("SELECT Amount FROM Party WHERE ID = 1").toDouble(), 4);
    DbTransaction::SetOpenReadsRefused(strict);
}

TEST_F(DbTest, DatesSortByDateAndSumOverNoRowsIsZero)
{
    // Deliberately out of order and across a year's end. Dates are stored as text with the year
    // first, so sorting the text sorts the days: 2026-01-05 comes after 2025-12-31 although its
    // month is smaller.
    const QList<QDate> dates = {QDate(2026, 1, 5), QDate(2025, 4, 1), QDate(2025, 12, 31), QDate(2025, 11, 2)};
    qint64 id = 0;
    for (const QDate &d : dates)
        db.exec("INSERT INTO Party (ID, EntryDate) VALUES (?, ?)", {++id, DbValue::isoDate(d)});
    QSqlQuery q = db.query("SELECT EntryDate FROM Party ORDER BY EntryDate");
    QList<QDate> sorted;
    while (q.next())
        sorted << DbValue::fromStoredDate(q.value(0));
    EXPECT_EQ(sorted, (QList<QDate>{QDate(2025, 4, 1), QDate(2025, 11, 2), QDate(2025, 12, 31), QDate(2026, 1, 5)}));
    // BETWEEN includes both ends, so 2025-12-31 counts along with 2025-11-02.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Party WHERE EntryDate BETWEEN ? AND ?",
                        {DbValue::isoDate(QDate(2025, 11, 1)), DbValue::isoDate(QDate(2025, 12, 31))})
                  .toInt(),
              2);
    // SQL's sum over no rows is NULL; coalesce turns it into 0.
    EXPECT_EQ(db.scalar("SELECT coalesce(sum(Amount), 0) FROM Party WHERE ID > 100").toDouble(), 0.0);
}

TEST_F(DbTest, NextIdIsMaxPlusOne)
{
    // An empty table has no highest ID, and numbering starts at 1.
    EXPECT_EQ(db.NextIdMaxPlusOne("Party", "ID"), 1);
    db.exec("INSERT INTO Party (ID) VALUES (41)");
    db.exec("INSERT INTO Party (ID) VALUES (7)");
    // The highest ID counts, not the latest: 7 was inserted after 41, and the next is still 42.
    EXPECT_EQ(db.NextIdMaxPlusOne("Party", "ID"), 42);
    // Past the range of 32 bits, so an ID narrowed to int on the way would come back wrong.
    db.exec("INSERT INTO Party (ID) VALUES (5000000000)");
    EXPECT_EQ(db.NextIdMaxPlusOne("Party", "ID"), 5000000001LL);
}

TEST_F(DbTest, EmptyTextAndNullCountTheSame)
{
    // A null QString is stored as empty text and not as NULL, which the two checks on ID 1
    // confirm.
    db.exec("INSERT INTO Party (ID, Name) VALUES (1, ?)", {QVariant(QString())});
    db.exec("INSERT INTO Party (ID, Name) VALUES (2, NULL)");
    EXPECT_EQ(db.scalar("SELECT Name FROM Party WHERE ID = 1").toString(), QString(""));
    EXPECT_FALSE(db.scalar("SELECT Name FROM Party WHERE ID = 1").isNull());
    // A plain "Name = ''" would miss the NULL in row 2, because NULL equals nothing in SQL. The
    // expression from textColumn makes both rows match.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Party WHERE " + DbValue::textColumn("Name") + " = ?", {QString()}).toInt(), 2);
}

// A kept write stores what exec stores, and stays right through a failed
// run, a rolled-back transaction, a change of the table and a reopening.
TEST_F(DbTest, KeptWritesStoreWhatExecStores)
{
    const QString insert = "INSERT INTO Party (ID, Name, Amount, EntryDate) VALUES (?, ?, ?, ?)";
    // The rows mix a null string, values with no type, an integer for a REAL column, and a date
    // given once as QDate and once as text.
    const QVariantList rows[] = {{1, QString(), 10.5, QDate(2025, 4, 1)},
                                 {2, QVariant(), QVariant(), QVariant()},
                                 {3, "O'Brien", qint64(7), "2025-05-01"}};
    for (const QVariantList &r : rows)
        EXPECT_EQ(db.execKept(insert, r), 1);
    // WHERE 0 copies the columns and their type affinity but no rows, so values are converted on
    // storing as they are in Party.
    db.execScript("CREATE TABLE Plain AS SELECT * FROM Party WHERE 0;");
    for (const QVariantList &r : rows)
        db.exec("INSERT INTO Plain (ID, Name, Amount, EntryDate) VALUES (?, ?, ?, ?)", r);
    // INTERSECT keeps a row when all four columns agree in both tables. quote() writes a value as
    // an SQL literal, so NULL, empty text, 7 and 7.0 remain distinguishable; three matching rows
    // mean nothing differs.
    const QString both = "SELECT count(*) FROM (SELECT ID, quote(Name), quote(Amount), quote(EntryDate) FROM %1 "
                         "INTERSECT SELECT ID, quote(Name), quote(Amount), quote(EntryDate) FROM %2)";
    EXPECT_EQ(db.scalar(both.arg("Party", "Plain")).toInt(), 3);

    // A failed run is reported and the next one goes in.
    EXPECT_THROW(db.execKept(insert, {1, "again", 0, QVariant()}), DbError);
    EXPECT_EQ(db.execKept(insert, {4, "four", 4, QVariant()}), 1);
    {
        // No commit: the scope's end rolls the row back, and the statement kept for insert must
        // still work afterwards.
        DbTransaction t(db);
        db.execKept(insert, {5, "rolled back", 5, QVariant()});
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Party WHERE ID = 5").toInt(), 0);
    EXPECT_EQ(db.execKept("DELETE FROM Party WHERE ID = ?", {4}), 1);
    // The row is already gone. Matching nothing is no error, and the count is 0.
    EXPECT_EQ(db.execKept("DELETE FROM Party WHERE ID = ?", {4}), 0);

    // The table changes under the kept statement: it is prepared again.
    db.execScript("ALTER TABLE Party ADD COLUMN Note TEXT DEFAULT 'n'; CREATE TRIGGER trNote AFTER INSERT ON Party "
                  "BEGIN UPDATE Party SET Note = 'by trigger' WHERE ID = NEW.ID; END;");
    // The insert names its columns, so it still fits the widened table. The count stays 1 although
    // the trigger updates a row as well.
    EXPECT_EQ(db.execKept(insert, {6, "six", 6, QVariant()}), 1);
    EXPECT_EQ(db.scalar("SELECT Note FROM Party WHERE ID = 6").toString(), "by trigger");

    const QString file = db.path();
    db.close();
    db.open(file);
    EXPECT_EQ(db.execKept(insert, {7, "seven", 7, QVariant()}), 1);
    // Rows 1, 2, 3, 6 and 7: 4 was deleted and 5 rolled back.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Party").toInt(), 5);
}

// Inside a transaction a kept write binds its values on the engine: each
// kind of value is stored as exec stores it, a failed run leaves the
// statement fit for the next, and its count of rows is the statement's own.
TEST_F(DbTest, KeptWritesInATransactionStoreWhatExecStores)
{
    // Kinds is filled by execKept and Plain by exec. A has no declared type and keeps a value as
    // it was bound, while B and C convert to text and real. The trigger adds two rows to Touched
    // for each insert, so a count that included trigger work would be 3 instead of 1.
    db.execScript("CREATE TABLE Kinds (ID INTEGER PRIMARY KEY, A, B TEXT, C REAL);"
                  "CREATE TABLE Plain (ID INTEGER PRIMARY KEY, A, B TEXT, C REAL);"
                  "CREATE TABLE Touched (N INTEGER);"
                  "CREATE TRIGGER trKinds AFTER INSERT ON Kinds BEGIN INSERT INTO Touched VALUES (NEW.ID); "
                  "INSERT INTO Touched VALUES (NEW.ID); END;");
    // Covers null and empty text, no value at all, typed variants without a value, an integer
    // beyond 32 bits, a blob that starts with a zero byte (cut short if treated as a C string),
    // and dates.
    const QVariant values[] = {QString(),
                               QString(""),
                               QStringLiteral("श्री 😀"),
                               QVariant(),
                               QVariant(QMetaType::fromType<QString>()),
                               QVariant(QMetaType::fromType<qint64>()),
                               QVariant(QMetaType::fromType<double>()),
                               qint64(1) << 40,
                               -7,
                               true,
                               2.5,
                               QByteArray("\x00\x01z", 3),
                               QByteArray(),
                               QDate(2025, 4, 1),
                               QDateTime(QDate(2025, 4, 1), QTime(10, 30)),
                               QVariant(10u)};
    {
        DbTransaction t(db);
        qint64 id = 0;
        for (const QVariant &v : values) {
            ++id;
            EXPECT_EQ(db.execKept("INSERT INTO Kinds (ID, A, B, C) VALUES (?, ?, ?, ?)", {id, v, v, v}), 1) << id;
            db.exec("INSERT INTO Plain (ID, A, B, C) VALUES (?, ?, ?, ?)", {id, v, v, v});
        }
        // A failed run is reported, and the statement takes the next one.
        EXPECT_THROW(db.execKept("INSERT INTO Kinds (ID, A, B, C) VALUES (?, ?, ?, ?)", {1, 1, 1, 1}), DbError);
        // Two parameters but one value: the mismatch must be reported and not stored with a gap.
        EXPECT_THROW(db.execKept("INSERT INTO Kinds (ID, A) VALUES (?, ?)", {900}), DbError);
        EXPECT_EQ(db.execKept("INSERT INTO Kinds (ID, A, B, C) VALUES (?, ?, ?, ?)", {100, 1, 1, 1}), 1);
        // IDs 3 to 16 are 14 rows, and row 100 makes 15, which is the number of values less one.
        EXPECT_EQ(db.execKept("UPDATE Kinds SET A = ? WHERE ID >= ?", {QString("x"), 3}), qint64(std::size(values)) - 1);
        EXPECT_EQ(db.execKept("DELETE FROM Kinds WHERE ID = ?", {100}), 1);
        EXPECT_EQ(db.execKept("DELETE FROM Kinds WHERE ID = ?", {100}), 0);
        // The same update as on Kinds, so that the two tables can be compared row by row.
        db.exec("UPDATE Plain SET A = ? WHERE ID >= ?", {QString("x"), 3});
        t.commit();
    }
    for (qint64 id = 1; id <= qint64(std::size(values)); ++id) {
        // quote() turns NULL into the text 'NULL'. Concatenating a bare NULL would make the whole
        // result NULL and hide differences in the other columns.
        const QString row = "SELECT quote(A) || typeof(A) || quote(B) || quote(C) FROM %1 WHERE ID = ?";
        EXPECT_EQ(db.scalar(row.arg("Kinds"), {id}).toString(), db.scalar(row.arg("Plain"), {id}).toString())
            << id << " " << values[id - 1].typeName();
    }
    // The 16 values and row 100 went in, with two rows each: 2 * 17 = 34. The failed inserts left
    // none, and deleting row 100 doesn't touch this table.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Touched").toInt(), 2 * (int(std::size(values)) + 1));
}

// A kept read gives what query() gives, leaves no read open, and follows
// the table through a change of its columns and a reopening.
TEST_F(DbTest, KeptReadsGiveWhatQueryGives)
{
    // V has no declared type, so the rows hold each kind of SQLite value: NULL, integer, real,
    // text and blob, plus empty text and a very large real.
    db.execScript("CREATE TABLE Kinds (ID INTEGER PRIMARY KEY, V);"
                  "INSERT INTO Kinds VALUES (1, NULL), (2, 42), (3, 2.25), (4, 'text'), (5, x'0001'), (6, ''), (7, 1e300);");
    const QString sql = "SELECT V, ID FROM Kinds WHERE ID >= ? ORDER BY ID";
    // Reads the same rows by both ways and compares them in step. A failed ASSERT returns from
    // this lambda alone, and the rest of the test goes on; the text passed in tells which call it
    // was.
    const auto same = [&](const QString &where) {
        const QList<QVariantList> kept = db.rowsKept(sql, {1});
        QSqlQuery q = db.query(sql, {1});
        int r = 0;
        while (q.next()) {
            // Guards the index below in case the kept read returned fewer rows. The size check
            // after the loop catches the opposite case.
            ASSERT_LT(r, kept.size()) << where.toStdString();
            ASSERT_EQ(kept[r].size(), 2);
            const QVariant a = kept[r][0], b = q.value(0);
            EXPECT_EQ(a.isValid(), b.isValid()) << where.toStdString() << " row " << r;
            EXPECT_EQ(a.isNull(), b.isNull()) << where.toStdString() << " row " << r;
            // A NULL's type too: a value read is often written again,
            // where a text binds as text.
            EXPECT_EQ(a.typeId(), b.typeId()) << where.toStdString() << " row " << r;
            EXPECT_EQ(a.toString(), b.toString()) << where.toStdString() << " row " << r;
            EXPECT_EQ(a.toDouble(), b.toDouble()) << where.toStdString() << " row " << r;
            EXPECT_EQ(a.toByteArray(), b.toByteArray()) << where.toStdString() << " row " << r;
            EXPECT_EQ(kept[r][1].toLongLong(), q.value(1).toLongLong());
            ++r;
        }
        EXPECT_EQ(r, kept.size()) << where.toStdString();
    };
    same("alone");
    EXPECT_TRUE(DbTransaction::OpenReads(db).isEmpty());
    {
        DbTransaction t(db);
        same("in a transaction");
        // Row 1 holds NULL and still gives a valid variant, whereas ID 99 has no row and gives an
        // invalid one. Callers can tell the two apart by isValid().
        EXPECT_TRUE(db.scalarKept("SELECT V FROM Kinds WHERE ID = ?", {1}).isValid());
        EXPECT_FALSE(db.scalarKept("SELECT V FROM Kinds WHERE ID = ?", {99}).isValid());
        EXPECT_TRUE(db.rowsKept(sql, {99}).isEmpty());
        t.commit();
    }
    EXPECT_TRUE(DbTransaction::OpenReads(db).isEmpty());
    // A value the engine's binding doesn't take, and a count that isn't the
    // statement's, go the driver's way.
    EXPECT_EQ(db.scalarKept("SELECT ? || ''", {QDate(2025, 4, 1)}).toString(),
              db.scalar("SELECT ? || ''", {QDate(2025, 4, 1)}).toString());
    // The statement has one parameter and gets no value.
    EXPECT_THROW(db.rowsKept(sql, {}), DbError);
    EXPECT_THROW(db.rowsKept("SELECT * FROM NoSuchTable"), DbError);
    // Row 8 joins the later comparisons. The query names V and ID, so its rows must stay two
    // columns wide.
    db.execScript("ALTER TABLE Kinds ADD COLUMN W DEFAULT 'w'; INSERT INTO Kinds (ID, V) VALUES (8, -1);");
    same("after a change of the table");
    const QString file = db.path();
    db.close();
    db.open(file);
    same("reopened");
    EXPECT_EQ(db.rowsKept(sql, {8}).size(), 1);
}

TEST_F(DbTest, BadSqlAndMissingFileAreErrors)
{
    EXPECT_THROW(db.exec("SELECT * FROM NoSuchTable"), DbError);
    Db other("missing");
    // Opened without asking for creation: the missing file is an error, and the object must not
    // count as open afterwards.
    EXPECT_THROW(other.open(dir.filePath("nope.mdb")), DbError);
    EXPECT_FALSE(other.isOpen());
}

struct PatternCase {
    const char *pattern;
    const char *value;
    bool match;
};

TEST(DbPatternTest, WindowsPatternLanguage)
{
    // Case is ignored and the whole value must match, so "ab*" rejects "xab". "?" and "#" stand
    // for exactly one character or digit. Characters special to SQL or to regular expressions (% _
    // . + and parentheses) are plain text, as is a "[" that is never closed.
    const PatternCase cases[] = {
        {"ab*", "ABCDEF", true},   {"ab*", "xab", false},     {"*cot*", "Pure Cotton", true},
        {"a?c", "abc", true},      {"a?c", "ac", false},      {"#5", "45", true},
        {"#5", "x5", false},       {"[a-c]x", "Bx", true},    {"[!a-c]x", "dx", true},
        {"[!a-c]x", "ax", false},  {"[*]", "*", true},        {"[*]", "a", false},
        {"100%", "100%", true},    {"a_b", "a_b", true},      {"a_b", "axb", false},
        {"(x).+", "(x).+", true},  {"[", "[", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DbPattern::matches(c.pattern, c.value), c.match) << c.pattern << " ~ " << c.value;
    // prefix() escapes the star and leaves the end open: the text must begin with "a*b" literally,
    // which "axxb" doesn't.
    EXPECT_TRUE(DbPattern::matches(DbPattern::prefix("a*b"), "A*B tailors"));
    EXPECT_FALSE(DbPattern::matches(DbPattern::prefix("a*b"), "axxb"));
}

// Names may hold characters outside the Basic Multilingual Plane (emoji,
// some scripts), which take two UTF-16 units: each is one character to the
// pattern, escaped and matched whole.
TEST(DbPatternTest, CharactersBeyondTheBasicPlaneAreOneCharacter)
{
    const struct {
        const char *pattern;
        const char *value;
        bool match;
    } cases[] = {
        {"Ravi 😀", "ravi 😀", true},
        {"Ravi 😀", "Ravi 😁", false},
        {"*😀*", "Ravi 😀 Tailors", true},
        {"a?b", "a😀b", true},
        {"a??b", "a😀b", false},
        {"[😀x]1", "😀1", true},
        {"[!😀]1", "😀1", false},
        {"𝐀#", "𝐀7", true},
    };
    for (const auto &c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern), value = QString::fromUtf8(c.value);
        // Checked apart from the match, since an invalid expression matches nothing and a case
        // that expects false couldn't tell the difference.
        EXPECT_TRUE(QRegularExpression(DbPattern::toRegex(pattern)).isValid()) << c.pattern;
        EXPECT_EQ(DbPattern::matches(pattern, value), c.match) << c.pattern << " ~ " << c.value;
    }
    const QString name = QString::fromUtf8("Ravi 😀 [*]");
    EXPECT_TRUE(DbPattern::matches(DbPattern::literal(name), name));
    // "Ravi " takes five units and the emoji two, so left(7) ends right after it; left(6) would
    // cut it in half.
    EXPECT_TRUE(DbPattern::matches(DbPattern::prefix(name.left(7)), name));
}

struct DateCase {
    const char *stored;
    QDate expected;
};

TEST(DbValueTest, StoredDatesOfEveryForm)
{
    // The forms put the year first or the day first, with the month as a number or a name in
    // either case, and a two-digit 25 read as 2025. A time of day is dropped. Text that is no
    // date, or an impossible day such as 31 February, gives an invalid QDate and is not moved to a
    // nearby day.
    const DateCase cases[] = {
        {"2025-04-01", QDate(2025, 4, 1)},  {"2025-04-01 10:20:00", QDate(2025, 4, 1)},
        {"01-Apr-25", QDate(2025, 4, 1)},   {"31-mar-2026", QDate(2026, 3, 31)},
        {"15-08-2025", QDate(2025, 8, 15)}, {"15/08/2025", QDate(2025, 8, 15)},
        {"", QDate()},                      {"not a date", QDate()},
        {"31-Feb-25", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DbValue::fromStoredDate(QString::fromLatin1(c.stored)), c.expected) << c.stored;
    EXPECT_EQ(DbValue::toIsoDate(QDate(2024, 2, 29)), "2024-02-29");
    // An invalid date becomes null, not some text.
    EXPECT_TRUE(DbValue::isoDate(QDate()).isNull());
}

// The stored form of a date is the format's, at the ends of the years of
// four digits and beyond them; and it reads back as the same day.
TEST(DbValueTest, TheStoredFormOfADateIsTheFormatsOwn)
{
    // Years 1 and 999 need padding to four digits; 10000 and -44 lie outside the range that four
    // digits can hold.
    const QDate dates[] = {QDate(2025, 4, 1),  QDate(2026, 3, 31),  QDate(2000, 12, 9), QDate(1, 1, 1),
                           QDate(999, 10, 31), QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15),
                           QDate()};
    for (const QDate &d : dates) {
        const QString expected = d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
        EXPECT_EQ(DbValue::toIsoDate(d), expected) << expected.toStdString();
        EXPECT_EQ(DbValue::toIsoDate(d).isNull(), !d.isValid());
        // Reading back is checked for years 1 to 9999 alone. Beyond them just the written form is
        // compared.
        if (d.isValid() && d.year() >= 1 && d.year() <= 9999)
            EXPECT_EQ(DbValue::fromStoredDate(DbValue::isoDate(d)), d) << expected.toStdString();
    }
}

}  // namespace
