#pragma once
// The figures of a GST voucher's tax line from the texts a test writes them
// as: money in paise, a rate or a quantity as the figure it reads.

#include "common/AmountText.h"
#include "common/modFormat.h"

#include <QtCore/QString>

namespace GstLineFigures {

inline AmountText::Paise Money(const char *text)
{
    return AmountText::ToPaise(Val(QString::fromLatin1(text)));
}

inline double Figure(const char *text)
{
    return Val(QString::fromLatin1(text));
}

}  // namespace GstLineFigures
