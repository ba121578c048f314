#include "printing/ReportLayouts.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "printing/ReportLayout.h"

namespace ReportLayouts {

QStringList ShippedNames()
{
    return QDir(QStringLiteral(":/reports")).entryList(QDir::Files, QDir::Name);
}

void InstallShipped()
{
    const QString dir = ProgramFolder::path(QStringLiteral("Reports"));
    ProgramFolder::MakeOwnerOnlyDir(dir);
    for (const QString &name : ShippedNames()) {
        const QString target = dir + QLatin1Char('/') + name;
        if (QFileInfo::exists(target))
            continue;  // laid out before, perhaps edited since
        QFile src(QStringLiteral(":/reports/") + name);
        QFile out(target);
        if (!src.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        out.write(src.readAll());
        out.close();
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

QString Resolve(const QString &nameOrPath)
{
    QString p = nameOrPath.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = p.section(QLatin1Char('/'), -1).trimmed();
    if (name.isEmpty() || !name.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive) || name == QLatin1String(".rpt"))
        throw ReportError(QStringLiteral("%1: not a report layout name").arg(nameOrPath));
    return ProgramFolder::path(QStringLiteral("Reports/") + name);
}

void OpenInDesigner(const QString &nameOrPath)
{
    const QString word = InputBox::Show(QStringLiteral("Enter Password"), QString(), QString());
    const QString expected = Settings::text(QStringLiteral("DesignerAccessWord"));
    if (word.isEmpty() || word == QLatin1String("0") || expected.isEmpty() || word != expected)
        return;
    try {
        const QString path = Resolve(nameOrPath);
        if (QFileInfo(path).isFile())
            UrlOpener::Open(path);
    } catch (...) {
        // the designer is a convenience: a bad name opens nothing
    }
}

}  // namespace ReportLayouts

namespace {
[[maybe_unused]] const bool reportLayoutsInstallStep = ProgramFolder::AddLayoutStep(&ReportLayouts::InstallShipped);
}
