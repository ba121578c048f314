#pragma once
// Call point into the rights service that the account screens use; it
// forwards to the one owner of the rule.

#include <QtCore/QString>

namespace MastersHooks {

// The logged-in user's right on the "Accounts" entry. A refusal has already
// been told to the user when these give false.
enum class AccountAction { Add, Modify, Delete };
bool RequireAccountsRight(AccountAction action);

}  // namespace MastersHooks
