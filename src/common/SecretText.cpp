/*
 * Seals a text with libsodium's secretbox into a printable string and opens it again, under one
 * key kept in the program folder. Protect stores the prefix, then base64 of nonce, tag and
 * ciphertext in that order; Unprotect cuts the same layout apart, so the two must change together.
 * A sealed text opens only with the key that made it.
 */
#include "common/SecretText.h"

#include <QtCore/QFile>
#include <sodium.h>
#include <stdexcept>

#include "common/ProgramFolder.h"

namespace SecretText {

namespace secret_text_detail {
const QString kPrefix = QStringLiteral("enc1:");

QByteArray secretKey()
{
    const QString file = ProgramFolder::path(QStringLiteral("Keys/service.key"));
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray key = f.readAll();
        if (key.size() == crypto_secretbox_KEYBYTES)
            return key;
    }
    ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path(QStringLiteral("Keys")));
    QByteArray key(crypto_secretbox_KEYBYTES, 0);
    randombytes_buf(key.data(), key.size());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("The key for stored passwords cannot be written.");
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    out.write(key);
    return key;
}
}  // namespace secret_text_detail

bool IsProtected(const QString &stored)
{
    return stored.startsWith(secret_text_detail::kPrefix);
}

QString Protect(const QString &clear)
{
    using namespace secret_text_detail;
    // Must come before secretKey(), which may draw a new key from the random generator; a repeated
    // call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The encryption library cannot start.");
    const QByteArray key = secretKey();
    const QByteArray plain = clear.toUtf8();
    // A 5-byte text takes 24 + 16 + 5 = 45 bytes, which is 60 base64 characters after the prefix.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), 0);
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    // A nonce must not repeat under one key; the same text therefore seals differently each time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(plain.constData()),
                          plain.size(), nonce, reinterpret_cast<const unsigned char *>(key.constData()));
    return kPrefix + QString::fromLatin1(out.toBase64());
}

QString Unprotect(const QString &stored)
{
    using namespace secret_text_detail;
    if (!IsProtected(stored))
        return stored;  // kept in clear by an older release
    if (sodium_init() < 0)
        return {};
    const QByteArray key = secretKey();
    const QByteArray box = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    // Keeps the size below from going negative; exactly 40 bytes is a sealed empty text.
    if (box.size() < static_cast<int>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return {};
    QByteArray plain(box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, 0);
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    // A different key or a changed byte fails the tag check and gives an empty string, as a sealed
    // empty text does.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   box.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char *>(key.constData())) != 0)
        return {};
    return QString::fromUtf8(plain);
}

}  // namespace SecretText
