#pragma once
// The rights question every window opener of the main window asks. It is
// answered by the users-and-rights code once that is part of the build; until
// then every window is allowed.

#include <QtCore/QString>

namespace Rights {
// May the logged-in user open this window?
bool AllowWindow(const QString &window);
}

namespace Rights {
// Applies the logged-in user's rights to the main window (menus, side bar,
// Customized Reports) and reads the options of the login. Errors inside
// never stop the login.
void ApplyAtLogin();
}
