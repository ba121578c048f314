#pragma once
// Call points into the shared helpers, the balance service and the rights
// service that the account screens use. Each forwards to the one owner of the
// rule, so the account screens never keep a copy of it.

#include <QtCore/QDate>
#include <QtCore/QString>

namespace MastersHooks {

// The number a text box holds: the value of its leading number, 0 when the
// text does not begin with one ("12abc" gives 12).
double Val(const QString &text);

// The "0.00" form of an amount (two decimals, no digit grouping).
QString Fixed2(double value);

// Signed balance (debit positive) of an account as on the end of a day:
// its signed opening plus every posting line of both books up to that day.
double ClosingBalance(qint64 accountId, const QDate &date);

// The logged-in user's right on the "Accounts" entry. A refusal has already
// been told to the user when these give false.
enum class AccountAction { Add, Modify, Delete };
bool RequireAccountsRight(AccountAction action);

}  // namespace MastersHooks
