#include "common/HsnCode.h"

#include <QtCore/QRegularExpression>

bool IsFilableHsnCode(const QString &code)
{
    // Anchored whole: "$" alone would also take a code ending in a newline.
    static const QRegularExpression fourToEightDigits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4,8}")));
    return fourToEightDigits.match(code).hasMatch();
}
