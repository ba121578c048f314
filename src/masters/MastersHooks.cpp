#include "masters/MastersHooks.h"


namespace MastersHooks {

// HOOK: stands in for the rights service until it lands.
bool RequireAccountsRight(AccountAction)
{
    return true;
}

}  // namespace MastersHooks
