// Feeds arbitrary bytes to the strict and the lenient JSON reader, with
// every number and null mode. A refusal (a null dictionary with its error
// text) is the expected answer to bad JSON; a crash is a fault.

#include <QtCore/QString>
#include <cstddef>
#include <cstdint>

#include "common/cJSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const int mode = size > 0 ? data[0] : 0;
    cJSON reader(QLatin1Char('.'));
    reader.SetHowToConformToJSONGrammar(mode & 1);
    reader.SetHowToConvertJSONNumberToVBA((mode >> 1) % 10);
    reader.SetHowToConvertJSONNullToVBA((mode >> 5) % 5, QStringLiteral("null"));
    if (!reader.Deserialize(text))
        reader.ShowWhyNotOk();
    return 0;
}
