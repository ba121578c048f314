#include "app/Rights.h"

namespace Rights {

bool AllowWindow(const QString &window)
{
    // Call point for the users-and-rights check of each window opener.
    (void)window;
    return true;
}

}  // namespace Rights

namespace Rights {

void ApplyAtLogin()
{
    // Call point for the rights loader of the users-and-rights code.
}

}  // namespace Rights
