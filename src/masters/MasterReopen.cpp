/*
 * Keeps loaders in one table under their names and runs them on request, telling the caller
 * whether one ran.
 */
#include "masters/MasterReopen.h"

#include <QtCore/QHash>

namespace MasterReopen {

namespace {
QHash<QString, Loader> &masterReopenLoaders()
{
    static QHash<QString, Loader> loaders;
    return loaders;
}
}  // namespace

void Register(const QString &loaderName, Loader loader) { masterReopenLoaders().insert(loaderName, std::move(loader)); }

bool IsRegistered(const QString &loaderName) { return masterReopenLoaders().contains(loaderName); }

bool Run(const QString &loaderName)
{
    const auto it = masterReopenLoaders().constFind(loaderName);
    // An empty function stored under the name counts as not registered, because calling it would
    // throw std::bad_function_call.
    if (it == masterReopenLoaders().constEnd() || !*it)
        return false;
    (*it)();
    return true;
}

}  // namespace MasterReopen
