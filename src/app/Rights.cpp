/*
 * Thin pass-through: both calls go straight to UserRights, which holds the rules.
 */
#include "app/Rights.h"

#include "company/UserRights.h"

namespace Rights {

bool AllowWindow(const QString &window)
{
    return UserRights::CanOpenWindow(window);
}

}  // namespace Rights

namespace Rights {

void ApplyAtLogin()
{
    UserRights::ApplyUserRights();
}

}  // namespace Rights
