/*
 * Finds the folder of the binary that holds this code, opens lib<name>.so there and keeps the
 * handle for the rest of the process.
 */
#include "common/ProgramModules.h"

#include <dlfcn.h>

#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <stdexcept>

namespace ProgramModules {

namespace {

QString coreFolder()
{
    Dl_info info{};
    // Load's own address makes dladdr report the binary this code sits in.
    if (dladdr(reinterpret_cast<void *>(&Load), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace

void Load(const QString &name)
{
    static QHash<QString, void *> loaded;
    if (loaded.contains(name))
        return;
    const QString file = coreFolder() + QStringLiteral("/lib") + name + QStringLiteral(".so");
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(QStringLiteral("The program's part %1 could not be loaded (%2).")
                                     .arg(file, QString::fromLocal8Bit(dlerror()))
                                     .toStdString());
    // Recorded only after success: a name that failed is tried again next time.
    loaded.insert(name, handle);
}

}  // namespace ProgramModules
