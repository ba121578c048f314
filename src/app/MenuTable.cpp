/*
 * Lookups over the menu table: finding an entry by object name, building its caption text and
 * listing the top menus by scanning the entries in order. The company menus are a fixed list of
 * names, so renaming one of those in the table means changing it here as well.
 */
#include "app/MenuTable.h"

#include <QtCore/QStringList>

namespace MenuTable {

const Entry *Find(const QString &name)
{
    for (const Entry &e : Entries())
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

QString MarkupCaption(const Entry &e)
{
    const QString caption = QString::fromUtf8(e.caption);
    if (e.icon <= 0)
        return caption;
    // Icon 6 with caption "&Open" gives "{IMG:6}&Open". The caption is added after arg(), so a
    // "%1" inside it stays as it is.
    return QStringLiteral("{IMG:%1}").arg(e.icon) + caption;
}

QStringList TopMenus()
{
    QStringList out;
    for (const Entry &e : Entries())
        if (e.kind == Kind::Top)
            out << QString::fromLatin1(e.name);
    return out;
}

QStringList CompanyMenus()
{
    return {QStringLiteral("mnuAdministration"), QStringLiteral("mnuTransaction"), QStringLiteral("mnuDisplay"),
            QStringLiteral("mnuUtilities"),      QStringLiteral("mnuInventoryBooks"), QStringLiteral("mnuGSTReports"),
            QStringLiteral("mnuHelp")};
}

}  // namespace MenuTable
