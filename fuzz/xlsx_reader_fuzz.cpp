// Feeds arbitrary bytes to the workbook reader as a file. A refusal
// (XlsxError) is the expected answer to a damaged workbook; anything else
// escaping, a sanitizer report or memory past the fuzzer's limit is a fault.

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cstddef>
#include <cstdint>

#include "common/XlsxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("xlsx-reader-fuzz-%1.xlsx").arg(QCoreApplication::applicationPid()));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    try {
        // A cap well under the fuzzer's memory limit: past it the reader must
        // refuse, never grow.
        const XlsxReader x(path, 8 << 20);
        const int rows = std::min(x.usedRowCount(), 64);
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= 32; ++c) {
                bool ok = false;
                x.text(r, c);
                x.value(r, c);
                x.number(r, c);
                x.date(r, c, &ok);
            }
    } catch (const XlsxError &) {
    }
    return 0;
}
