#pragma once
// The seam between a list that opens a saved master and the loader that
// fills the master's window for change. A list writes the hand-over globals
// (gOpenContext, gOpenRecordID, gOpenRecordName) and runs the loader by its
// name; the reopening module registers its loaders here. While no loader is
// registered under a name, Run gives false and the caller falls back on the
// window's own reopening by id.

#include <QtCore/QString>
#include <functional>

namespace MasterReopen {

using Loader = std::function<void()>;

void Register(const QString &loaderName, Loader loader);
bool IsRegistered(const QString &loaderName);
// Runs the loader; false when none is registered under the name.
bool Run(const QString &loaderName);

}  // namespace MasterReopen
