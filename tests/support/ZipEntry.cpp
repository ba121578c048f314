// Kept out of the support's batches, as an archive member of its own: only
// a program that reads a zip entry needs the zip library, and the program
// run against stand-ins for the libraries links none of them.
#include <QtCore/QFile>
#include <zip.h>

#include "support/TestEnv.h"

QByteArray ZipEntry(const QString &archive, const char *name)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    if (zip_file_t *f = zip_fopen(z, name, 0)) {
        char buf[65536];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            out.append(buf, static_cast<qsizetype>(n));
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

QByteArray WithFirstEntryMode(QByteArray zip, quint32 mode)
{
    const qsizetype at = zip.indexOf(QByteArrayView("PK\x01\x02", 4));
    if (at < 0 || at + 46 > zip.size())
        return zip;
    zip[at + 5] = char(3);  // made on Unix: the high half of the attributes is the mode
    const quint32 attributes = mode << 16;
    for (int i = 0; i < 4; ++i)
        zip[at + 38 + i] = char((attributes >> (8 * i)) & 0xff);
    return zip;
}
