#pragma once
// Modules of the program: shared libraries beside the core that hold a part
// of the program most sessions never open (a window with heavy libraries of
// its own), loaded on first use instead of at every start.

#include <QtCore/QString>

namespace ProgramModules {

// Loads lib<name>.so from the folder the core was loaded from (once; later
// calls return at once). Throws std::runtime_error naming the file and the
// loader's reason when it can't be loaded.
void Load(const QString &name);

}  // namespace ProgramModules
