#include "printing/ReportLayouts.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "printing/ReportLayout.h"

namespace ReportLayouts {

namespace {
// A file this large is no layout of the program's, and is left as it is.
constexpr qint64 kMaxLayoutBytes = 16 * 1024 * 1024;

// "<sha256 hex>  <file name>" of each layout as the earlier releases laid it
// out: the lines of the resource, read once.
const QSet<QString> &earlierShipped()
{
    static const QSet<QString> set = [] {
        QSet<QString> out;
        QFile f(QStringLiteral(":/reports-earlier/EarlierLayouts.sha256"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    out.insert(QString::fromUtf8(line.trimmed()));
        return out;
    }();
    return set;
}
}  // namespace

bool LaidOutByAnEarlierRelease(const QString &name, const QByteArray &bytes)
{
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return earlierShipped().contains(QString::fromLatin1(digest) + QStringLiteral("  ") + name);
}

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
        QFile src(QStringLiteral(":/reports/") + name);
        if (!src.open(QIODevice::ReadOnly))
            continue;
        const QByteArray shipped = src.readAll();
        if (QFileInfo::exists(target)) {
            // Laid out before, perhaps edited since: kept while it reads as
            // a layout. One that is empty or can't be read (a start killed
            // while it wrote it, by an earlier release) is laid out again,
            // a damaged one kept aside beside it first.
            QFile have(target);
            if (!have.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = have.read(kMaxLayoutBytes + 1);
            have.close();
            if (bytes == shipped || bytes.size() > kMaxLayoutBytes)
                continue;
            // As an earlier release laid it out, never edited since: this
            // release's layout of the name takes its place.
            if (!bytes.isEmpty() && !LaidOutByAnEarlierRelease(name, bytes)) {
                try {
                    Report::ParseLayout(bytes, target);
                    continue;
                } catch (const ReportError &) {
                }
                const QString aside = target + QStringLiteral(".unreadable");
                QFile::remove(aside);
                if (!QFile::rename(target, aside))
                    continue;
            }
        }
        ProgramFolder::WriteWholeFile(target, shipped, QFile::ReadOwner | QFile::WriteOwner);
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
