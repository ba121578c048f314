/*
 * Builds throwaway company databases for tests and lets them change, query and compare them on
 * disk. MakeCompanyFile comes first: Exec and Scalar take the same folder and open the database it
 * put there, each through its own named connection.
 */
#include "CompanyFixtures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include "common/Db.h"
#include "support/TestEnv.h"
#include "common/ProgramFolder.h"
#include "ui/grid/LynxGrid.h"

namespace CompanyFixtures {

QString MakeCompanyFile(const QString &folder, const Firm &firm)
{
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb"));
    // QFile::copy refuses to overwrite, so a file from an earlier call must go first.
    QFile::remove(file);
    EXPECT_TRUE(QFile::copy(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), file));
    // The copy takes on the template's permissions, and a read-only one would block the writes
    // below.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    Db db(QStringLiteral("fixture-company"));
    db.open(file);
    db.exec(QStringLiteral("DELETE FROM Company"));
    // The list tests read DutyType as GSTIN, SubName as state code and EnableSED as state.
    db.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, BEDRate, Add12, Add14, DutyType, SubName, EnableSED) "
                           "VALUES (?, ?, ?, ?, ?, '27ABCDE1234F1Z5', '27', 'Maharashtra')"),
            {firm.name, firm.city, firm.hiddenId, firm.add12, firm.add14});
    // No WHERE: every year row gets these dates, and none is added.
    db.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = ?, EndDate = ?"),
            {DbValue::isoDate(firm.start), DbValue::isoDate(firm.end)});
    return file;
}

void Exec(const QString &folder, const QString &sql, const QVariantList &params)
{
    Db db(QStringLiteral("fixture-exec"));
    db.open(QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb")));
    db.exec(sql, params);
}

QVariant Scalar(const QString &folder, const QString &sql, const QVariantList &params)
{
    Db db(QStringLiteral("fixture-scalar"));
    db.open(QDir(folder).filePath(QStringLiteral("Razidudiru12.mdb")));
    return db.scalar(sql, params);
}

QByteArray FileBytes(const QString &file)
{
    QFile f(file);
    // An unopenable file looks the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void DoubleClickRow(LynxGrid *grid, int row)
{
    // Aims at mid-row: top 40, height 25 gives y 52.5.
    DoubleClickAt(grid->viewport(), QPointF(40, grid->RowTop(row) + grid->DefaultRowHeight() / 2.0));
}

}  // namespace CompanyFixtures
