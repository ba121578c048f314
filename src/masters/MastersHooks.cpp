#include "masters/MastersHooks.h"

#include "company/UserRights.h"

namespace MastersHooks {

// Account and group actions are governed by the "Accounts" right.
bool RequireAccountsRight(AccountAction action)
{
    using UserRights::Right;
    const Right right = action == AccountAction::Add      ? Right::Add
                        : action == AccountAction::Delete ? Right::Delete
                                                          : Right::Modify;
    return UserRights::RequireAction(UserRights::kAccounts, right);
}

}  // namespace MastersHooks
