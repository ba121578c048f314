/*
 * Hashes passwords with libsodium and checks typed ones, the stored value's prefix alone choosing
 * between hash verification and a plain comparison.
 */
#include "common/UserPassword.h"

#include <sodium.h>

namespace {
// sodium_init gives 1 when the library is already initialised, so only a negative result counts as
// failure; the static keeps the first answer.
bool sodiumReady()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}
}  // namespace

bool IsHashedUserPassword(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

QString HashUserPassword(const QString &typed)
{
    if (!sodiumReady())
        return {};
    const QByteArray pw = typed.toUpper().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool VerifyUserPassword(const QString &stored, const QString &typed)
{
    if (IsHashedUserPassword(stored)) {
        if (!sodiumReady())
            return false;
        const QByteArray hash = stored.toLatin1();
        // Folded exactly as HashUserPassword folds it; any difference would reject stored hashes.
        const QByteArray pw = typed.toUpper().toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), pw.constData(),
                                        static_cast<unsigned long long>(pw.size())) == 0;
    }
    return stored.toUpper() == typed.toUpper();
}
