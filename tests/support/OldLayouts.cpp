/*
 * Unpacks layout scripts and table rows kept on disk, builds SQLite company files from them, and
 * inspects the resulting databases. The readers find a file by its name pattern and answer a
 * missing or unreadable one with a non-fatal test failure and an empty result, which
 * MakeReleaseBooks checks before it builds anything. Building runs in a fixed order: the layout
 * script, then the company and year rows, then ledger lines or a release's own rows, each batch of
 * rows in a transaction, and the file is closed at the end. The last functions list tables and
 * recompute the ledger's sums to compare them with the stored ones.
 */
#include "support/OldLayouts.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/ProgramFolder.h"

QList<OldLayout> OldCompanyLayouts()
{
    QList<OldLayout> out;
    // Each earlier release's company.sql (git show <commit>:src/common/schema/company.sql),
    // kept as qCompress writes it: the length, big-endian, then the zlib
    // stream, named company_<date>_<time>_<commit>.sql.z.
    const QDir dir(QStringLiteral(GARNAVO_OLD_LAYOUTS));
    const QString suffix = QStringLiteral(".sql.z");
    // The date and time lead the varying part of the name, so sorting by name puts the oldest
    // first.
    for (const QString &name : dir.entryList({QStringLiteral("company_*") + suffix}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        // qUncompress gives an empty array for damaged data, so the one check below covers
        // unopened, corrupt and empty files.
        const QByteArray script = f.open(QIODevice::ReadOnly) ? qUncompress(f.readAll()) : QByteArray();
        if (script.isEmpty()) {
            ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
            continue;
        }
        // 8 is the length of "company_": from the 35 characters of
        // "company_20261219_1748_8d09195.sql.z", 35 - 8 - 6 = 21 are kept,
        // "20261219_1748_8d09195".
        out.append({name.mid(8, name.size() - 8 - suffix.size()), QString::fromUtf8(script)});
    }
    if (out.isEmpty())
        ADD_FAILURE() << "no old layouts in " << dir.path().toStdString();
    return out;
}

OldLayout ReleaseLayout(const QString &commit)
{
    const QDir dir(QStringLiteral(GARNAVO_OLD_LAYOUTS));
    const QString suffix = QStringLiteral(".sql.z");
    // The wildcard stands for the date and time, so a caller needs only the commit, written as in
    // the file name.
    const QStringList names = dir.entryList({QStringLiteral("release_*_") + commit + suffix}, QDir::Files, QDir::Name);
    QFile f(names.isEmpty() ? QString() : dir.filePath(names.first()));
    // The check of names comes first, so a file without a name is never opened.
    const QByteArray script = !names.isEmpty() && f.open(QIODevice::ReadOnly) ? qUncompress(f.readAll()) : QByteArray();
    if (script.isEmpty()) {
        ADD_FAILURE() << "no layout of " << commit.toStdString() << " in " << dir.path().toStdString();
        return {};
    }
    // "release_" is 8 characters long as well, so the name is cut as in OldCompanyLayouts.
    return {names.first().mid(8, names.first().size() - 8 - suffix.size()), QString::fromUtf8(script)};
}

QString ReleaseBooksRows(const QString &commit)
{
    const QDir dir(QStringLiteral(GARNAVO_OLD_LAYOUTS));
    const QStringList names = dir.entryList({QStringLiteral("books_*_") + commit + QStringLiteral(".sql.z")}, QDir::Files,
                                            QDir::Name);
    QFile f(names.isEmpty() ? QString() : dir.filePath(names.first()));
    const QByteArray rows = !names.isEmpty() && f.open(QIODevice::ReadOnly) ? qUncompress(f.readAll()) : QByteArray();
    if (rows.isEmpty())
        ADD_FAILURE() << "no books of " << commit.toStdString() << " in " << dir.path().toStdString();
    return QString::fromUtf8(rows);
}

QByteArray OldReportLayout(const QString &fileName)
{
    // Unlike the scripts, these files are kept uncompressed and returned byte for byte.
    QFile f(QDir(QStringLiteral(GARNAVO_OLD_LAYOUTS)).filePath(QStringLiteral("reports/") + fileName));
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (bytes.isEmpty())
        ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
    return bytes;
}

void MakeOldCompanyFile(const OldLayout &layout, const QString &file, const QString &companyName, const QString &gstin,
                        int linesPerAccount)
{
    // Gives each call a connection name of its own.
    static int serial = 0;
    // An earlier file would still hold its tables when the layout script runs.
    QFile::remove(file);
    Db db(QStringLiteral("old-layout-file-%1").arg(++serial));
    db.open(file, true);
    db.execScript(layout.script);
    DbTransaction t(db);
    // Clears whatever rows the script itself may have put in, so exactly one company, and below
    // one year, remains.
    db.exec(QStringLiteral("DELETE FROM Company"));
    db.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType, City) VALUES (?, ?, 'Pune')"), {companyName, gstin});
    db.exec(QStringLiteral("DELETE FROM FinancialYear"));
    db.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
    // Runs on across the accounts, so each ledger line gets its own voucher number.
    int voucher = 0;
    for (int account = 1; account <= 6; ++account) {
        for (int i = 0; i < linesPerAccount; ++i) {
            const QDate day = QDate(2025, 4, 1).addDays((i * 7 + account) % 365);
            const double amount = double((i * 1237 + account * 311) % 500000) / 100.0;
            db.execKept(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, DC, Amount, Amount1, TranType) "
                                   "VALUES (?, ?, ?, ?, ?, ?, 'Journal')"),
                    {++voucher, account, day.toString(Qt::ISODate), i % 2 ? QStringLiteral("C") : QStringLiteral("D"),
                     amount, i % 2 ? -amount : amount});
        }
    }
    t.commit();
    db.close();
}

void MakeReleaseBooks(const QString &commit, const QString &file)
{
    static int serial = 0;
    const OldLayout layout = ReleaseLayout(commit);
    const QString rows = ReleaseBooksRows(commit);
    // The reader has already reported the failure; file is left untouched.
    if (layout.script.isEmpty() || rows.isEmpty())
        return;
    // With 0 lines per account the ledger gets no made-up entries beside the release's rows.
    MakeOldCompanyFile(layout, file, QStringLiteral("Old Tailors"), QStringLiteral("27AAACT1234A1Z5"), 0);
    Db db(QStringLiteral("release-books-%1").arg(++serial));
    db.open(file);
    DbTransaction t(db);
    db.execScript(rows);
    t.commit();
    db.close();
}

void OpenReleaseBooks(const QString &commit, const QString &file, Db &db)
{
    MakeReleaseBooks(commit, file);
    db.close();
    db.open(file);
}

QStringList TablesOf(const Db &db)
{
    QStringList out;
    // Leaves out SQLite's own tables, such as sqlite_sequence.
    QSqlQuery q = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                          "ORDER BY name"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList CompanyLayoutTables()
{
    Db layout(QStringLiteral("company-layout-tables"));
    // Built in memory, so the list comes from the current script and no file is left behind.
    layout.open(QStringLiteral(":memory:"), true);
    layout.execScript(ProgramFolder::SchemaScript(QStringLiteral("company")));
    return TablesOf(layout);
}

// Amounts are rounded to whole paise before they are added, so 3.11 counts as 311 and the
// comparison is exact. Months are numbers: 2025-04-02 belongs to 202504.
QStringList LedgerSumsMismatches(const Db &db)
{
    QStringList out;
    // Each month as its lines say, and as the stored sums say.
    const QString months = QStringLiteral(
        "SELECT AccountID AS a, CAST(substr(EntryDate, 1, 4) || substr(EntryDate, 6, 2) AS INTEGER) AS m, count(*) AS n, "
        "sum(CAST(round(Amount1 * 100) AS INTEGER)) AS p, "
        "sum(CASE WHEN DC = 'D' THEN CAST(round(Amount * 100) AS INTEGER) ELSE 0 END) AS dr, "
        "sum(CASE WHEN DC = 'C' THEN CAST(round(Amount * 100) AS INTEGER) ELSE 0 END) AS cr FROM Ledger GROUP BY 1, 2");
    // The left join keeps a month that has lines but no stored row; its stored columns then come
    // back null.
    QSqlQuery q = db.query(QStringLiteral("SELECT l.a, l.m, l.n, l.p, l.dr, l.cr, t.Lines, t.FullPaise, t.DebitPaise, "
                                          "t.CreditPaise FROM (%1) l LEFT JOIN LedgerMonthTotal t "
                                          "ON t.AccountID = l.a AND t.Month = l.m")
                               .arg(months));
    // Columns 2 to 5 come from the lines and 6 to 9 from the store, paired by i: 0 is the line
    // count, 1 the signed sum, 2 debits, 3 credits. The null test is needed because a null reads
    // as 0 and would pass for a sum that is 0.
    while (q.next())
        for (int i = 0; i < 4; ++i)
            if (q.value(2 + i).toLongLong() != q.value(6 + i).toLongLong() || q.value(6 + i).isNull())
                out << QStringLiteral("account %1 month %2: column %3 of the lines %4, stored %5")
                           .arg(q.value(0).toString(), q.value(1).toString())
                           .arg(i)
                           .arg(q.value(2 + i).toString(), q.value(6 + i).toString());
    // The sums of each stored day: the lines of that day (none of a day
    // whose lines were all taken out, which holds nothing).
    QSqlQuery d = db.query(QStringLiteral(
        "WITH days AS (SELECT AccountID AS a, CAST(substr(EntryDate, 1, 4) || substr(EntryDate, 6, 2) AS INTEGER) AS m, "
        "CAST(substr(EntryDate, 9, 2) AS INTEGER) AS k, sum(CAST(round(Amount1 * 100) AS INTEGER)) AS p FROM Ledger "
        "GROUP BY 1, 2, 3) "
        "SELECT t.AccountID, t.Month, t.Day, t.FullPaise, r.p FROM LedgerDayTotal t LEFT JOIN days r "
        "ON r.a = t.AccountID AND r.m = t.Month AND r.k = t.Day"));
    // Here the stored days lead, each compared with the sum of that day alone. A day without lines
    // gives a null, read as 0, so it agrees with a stored 0.
    while (d.next())
        if (d.value(3).toLongLong() != d.value(4).toLongLong())
            out << QStringLiteral("account %1 month %2 day %3: stored %4, lines %5")
                       .arg(d.value(0).toString(), d.value(1).toString(), d.value(2).toString(), d.value(3).toString(),
                            d.value(4).toString());
    return out;
}
