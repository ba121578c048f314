#pragma once
// Users' passwords are kept as a salted, slow one-way hash of the password
// in capitals (libsodium crypto_pwhash), so a password is still accepted in
// any letter case. Company files of earlier releases may hold a password in
// the clear; it is compared the same way until the user is saved again.

#include <QtCore/QString>

// The hash to store in Users.Password / Users.Password1.
QString HashUserPassword(const QString &typed);
// Does the typed password match the stored value (hash, or legacy clear text)?
bool VerifyUserPassword(const QString &stored, const QString &typed);
// Is the stored value a hash (not a legacy clear password)?
bool IsHashedUserPassword(const QString &stored);
