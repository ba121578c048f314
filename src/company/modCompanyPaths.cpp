#include "company/modCompanyPaths.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/ProgramFolder.h"
#include "common/globals.h"

namespace CompanyPaths {

namespace {
constexpr const char *kSortColumn = "CompanySortOrder";

QString textOf(const QSqlQuery &q, const char *column)
{
    const QVariant v = q.value(QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

void ensurePathRow()
{
    const QVariant n = gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Path"));
    if (n.toLongLong() == 0)
        gCatalogDb.exec(QStringLiteral("INSERT INTO Path (Defaultpath) VALUES ('Data')"));
}
}  // namespace

PathRow ReadPathRow()
{
    PathRow row;
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT * FROM Path"));
    while (q.next()) {
        row.found = true;
        row.defaultPath = textOf(q, "Defaultpath");
        row.backupPath = textOf(q, "BackupPath");
        row.autoBackup = textOf(q, "OT1");
        const int own = q.record().indexOf(QLatin1String(kSortColumn));
        row.sortOrder = own >= 0 ? textOf(q, kSortColumn) : QString();
        // An older common database kept the order in OT7; a report file
        // that the bill print left there is no sort order.
        if (row.sortOrder.isEmpty() && IsSortOrder(textOf(q, "OT7")))
            row.sortOrder = textOf(q, "OT7");
    }
    return row;
}

QString CompanyFile(const QString &folder)
{
    return QDir(folder).filePath(QLatin1String(kCompanyFileName));
}

bool IsSortOrder(const QString &text)
{
    return text == QLatin1String("CompanyName") || text == QLatin1String("Year") || text == QLatin1String("Folder");
}

void WriteSortOrder(const QString &sortOrder)
{
    if (!gCatalogDb.columnExists(QStringLiteral("Path"), QLatin1String(kSortColumn)))
        gCatalogDb.exec(QStringLiteral("ALTER TABLE Path ADD COLUMN %1 TEXT COLLATE NOCASE").arg(QLatin1String(kSortColumn)));
    DbTransaction t(gCatalogDb);
    ensurePathRow();
    gCatalogDb.exec(QStringLiteral("UPDATE Path SET %1 = ?").arg(QLatin1String(kSortColumn)), {DbValue::text(sortOrder)});
    t.commit();
}

void WriteDataPaths(const QString &defaultPath, const QString &backupPath, bool autoBackup)
{
    DbTransaction t(gCatalogDb);
    ensurePathRow();
    gCatalogDb.exec(QStringLiteral("UPDATE Path SET Defaultpath = ?, BackupPath = ?, OT1 = ?"),
                    {DbValue::text(defaultPath), DbValue::text(backupPath),
                     autoBackup ? QStringLiteral("Y") : QStringLiteral("N")});
    t.commit();
}

QString ResolveDataFolder(const QString &dataPathText)
{
    QString text = dataPathText;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (text.trimmed().isEmpty() || text == QLatin1String("Data"))
        return QDir::cleanPath(ProgramFolder::path(QStringLiteral("Data")));
    return ResolveStoredFolder(text);
}

QString ResolveStoredFolder(const QString &stored)
{
    QString text = stored;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (text.isEmpty())
        return {};
    if (QDir::isRelativePath(text))
        text = ProgramFolder::root() + QLatin1Char('/') + text;
    return QDir::cleanPath(text);
}

QString CatalogueFolder(const QString &dataPathText, qint64 id)
{
    QString base = dataPathText;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (base.trimmed().isEmpty())
        base = QStringLiteral("Data");
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/Data ") + QString::number(id);
}

QString CompanyFolder(const QString &dataFolder, qint64 id)
{
    return QDir::cleanPath(dataFolder + QStringLiteral("/Data ") + QString::number(id));
}

qint64 NextFreeCompanyId(const QString &dataFolder)
{
    qint64 id = gCatalogDb.NextIdMaxPlusOne(QStringLiteral("Company"), QStringLiteral("CompanyID"));
    while (QFileInfo::exists(CompanyFolder(dataFolder, id)))
        ++id;
    return id;
}

bool SameFolder(const QString &a, const QString &b)
{
    const QString ra = ResolveStoredFolder(a);
    const QString rb = ResolveStoredFolder(b);
    if (ra.isEmpty() || rb.isEmpty())
        return false;
    const QString ca = QFileInfo(ra).canonicalFilePath();
    const QString cb = QFileInfo(rb).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return ra == rb;
}

bool FindCatalogueCompany(const QString &folder, CatalogueCompany *found)
{
    try {
        QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT CompanyName, path, StartDate, EndDate FROM Company ORDER BY CompanyID DESC"));
        while (q.next()) {
            if (!SameFolder(q.value(1).toString(), folder))
                continue;
            found->name = q.value(0).toString();
            found->start = DbValue::fromStoredDate(q.value(2));
            found->end = DbValue::fromStoredDate(q.value(3));
            return !found->name.trimmed().isEmpty();
        }
    } catch (const DbError &) {
    }
    return false;
}

}  // namespace CompanyPaths
