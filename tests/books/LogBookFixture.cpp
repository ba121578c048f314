/*
 * Empties the company books for each test and gives tests the means to fill them directly by SQL,
 * past the program's own posting code. A second company file for the year before is copied from
 * the template on request and written through a connection separate from gPrevYearDb, which the
 * tested code uses. Stored account balances are not kept up to date by these helpers, so a test
 * that reads them must work them out itself.
 */
#include "LogBookFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"

namespace {
// A function-local static is built on first use, not at program start. The one object serves all
// tests, which is why TearDown has to close it.
Db &logBookFixturePrevDb()
{
    static Db db(QStringLiteral("logbook_fixture_prev"));
    return db;
}
}  // namespace

void LogBookBooks::SetUp()
{
    CompanyTest::SetUp();
    // The deletes below need an open company database, so a failed base SetUp ends here.
    if (HasFatalFailure())
        return;
    gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
}

void LogBookBooks::TearDown()
{
    // Most tests need no previous year, so either connection may never have been opened. Both are
    // closed before the base class cleans up.
    if (logBookFixturePrevDb().isOpen())
        logBookFixturePrevDb().close();
    if (gPrevYearDb.isOpen())
        gPrevYearDb.close();
    CompanyTest::TearDown();
}

// Any dc other than "D", null included, counts as credit: 500 with "C" gives an OpBal1 of -500. A
// null opening is stored as null but counted as 0.
qint64 LogBookBooks::AddAccount(const Db &db, const QString &name, const QVariant &opBal, const QVariant &dc)
{
    const qint64 id = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
    const double op = opBal.isNull() ? 0.0 : opBal.toDouble();
    db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, OpBal, DC, OpBal1, Amount1) VALUES (?,?,?,?,?,0)"),
            {id, name, opBal, dc, dc.toString() == QLatin1String("D") ? op : -op});
    return id;
}

// Writes one side only; no opposite line is added. The name is looked up by ID, so the account
// must be added first. A null amount stays null in Amount and becomes 0 in Amount1.
void LogBookBooks::Post(const Db &db, qint64 voucherId, qint64 accountId, const QString &isoDate, const QString &dc,
                        const QVariant &amount, const QString &kind, const QString &other, const QString &narration,
                        int on5)
{
    const double a = amount.isNull() ? 0.0 : amount.toDouble();
    const QString name = db.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {accountId}).toString();
    db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, DC, Amount, Amount1, TranType, "
                           "OT5, OM6, ShortNarration, ON5) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
            {voucherId, accountId, name, isoDate, dc, amount, dc == QLatin1String("D") ? a : -a, kind, other, narration,
             narration, on5});
}

// Leaves the connection open for prev(); a test may close it, and TearDown does so otherwise.
QString LogBookBooks::MakePreviousYear()
{
    const QString folder = ProgramFolder::path(QStringLiteral("Data/Prev"));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Razidudiru12.mdb");
    // QFile::copy does not overwrite, so a file left by an earlier test has to go first.
    QFile::remove(file);
    if (!QFile::copy(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), file))
        ADD_FAILURE() << "cannot copy the company template";
    // The copy takes over the template's permissions, and a read-only file could not be filled.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    Db &db = logBookFixturePrevDb();
    db.open(file);
    db.exec(QStringLiteral("DELETE FROM Ledger"));
    db.exec(QStringLiteral("DELETE FROM Account"));
    db.exec(QStringLiteral("DELETE FROM FinancialYear"));
    db.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2024-04-01', '2025-03-31')"));
    return folder;
}

Db &LogBookBooks::prev() { return logBookFixturePrevDb(); }

// A column name cannot be bound as a parameter, so it is put into the SQL text; only the row
// number is bound.
QString StagedPrintCell(int row, const char *column)
{
    return gCatalogDb.scalar(QStringLiteral("SELECT %1 FROM Printing WHERE N1 = ?").arg(QString::fromLatin1(column)), {row})
        .toString();
}
