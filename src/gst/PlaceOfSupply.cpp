/*
 * Builds the state text of a GST section in layers: TextOrLocal picks the code, Text adds the
 * name, Code settles the digits.
 */
#include "gst/PlaceOfSupply.h"

#include "common/modFormat.h"

namespace PlaceOfSupply {

QString Code(const QString &stateCode)
{
    const QString t = stateCode.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    // Numbers outside the range, such as 100 or -1, stay as typed.
    if (ok && n >= 0 && n <= 99)
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return t;
}

QString Text(const QString &stateCode)
{
    const QString code = Code(stateCode);
    if (code.isEmpty())
        return QString();
    return code + QLatin1Char('-') + StateCodeToName(code);
}

QString TextOrLocal(const QString &stateCode, const QString &companyStateCode)
{
    return Text(stateCode.trimmed().isEmpty() ? companyStateCode : stateCode);
}

}  // namespace PlaceOfSupply
