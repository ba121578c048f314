#pragma once
// The protection of the logins the program keeps in its databases (mail and
// provider passwords, the cloud login, the SMS gateway's request): encrypted
// with a key kept owner-only in the program folder (Keys/service.key), so
// that a copy of a database alone gives none of them away. The companion
// programs share the folder and so the key. A value stored in clear by an
// older release reads as it is.

#include <QtCore/QString>

namespace SecretText {

// "enc1:" and the base64 of nonce and sealed text. Throws std::runtime_error
// when the key can't be made.
QString Protect(const QString &clear);
// The clear text; empty when the value was sealed with another key or is
// damaged; a value without the "enc1:" mark as it is.
QString Unprotect(const QString &stored);
// True when the value carries the mark of Protect.
bool IsProtected(const QString &stored);

}  // namespace SecretText
