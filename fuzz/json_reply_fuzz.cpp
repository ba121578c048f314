// Feeds arbitrary bytes to the readers of web-service replies: the reply
// reader (JsonParse) with the checks of what a provider's success answer
// would store on a bill, the writer over what was read, and the return
// status reader (Qt's JSON reader). "Nothing" or a refusal with its message
// is the expected answer to a bad reply; a crash is a fault.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstddef>
#include <cstdint>

#include "common/modJson.h"
#include "gst/Gstr3bStatus.h"
#include "gst/ProviderReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString why;
    const JsonValue answer = JsonParse(QString::fromUtf8(bytes), &why);
    if (answer.isDictionary()) {
        ProviderReply::ReadEInvoice(answer, true);
        ProviderReply::ReadEwayBill(answer);
    }
    if (!answer.isNothing()) {
        try {
            MakeJsonText(answer);
        } catch (const JsonError &) {
        }
    }
    Gstr3b::FillStatus(bytes, QStringLiteral("2024"), QStringLiteral("2025"));
    return 0;
}
