#pragma once
// The amount box of the entry screens: a line edit that takes only what
// keeps its text an amount (AmountText). A typed character that would not
// is refused with a message naming the field; pasted or dropped text that
// is no amount is refused the same way. Text a screen writes into the box
// (an entry read back) is left as written: the save checks it. A click
// that brings the focus into a box holding a figure the screen proposed (its
// whole text selected as the focus came) or a zero leaves that figure
// selected, so typing replaces it as it does after Tab or Enter.
//
//   AmountBox::Attach(txtAmount, QStringLiteral("Amount"), AmountText::Sign::NotNegative);

#include <QtCore/QString>

#include "common/AmountText.h"

class QLineEdit;

namespace AmountBox {

void Attach(QLineEdit *box, const QString &field, AmountText::Sign sign = AmountText::Sign::Any);
// Whether the box was made an amount box.
bool IsAttached(const QLineEdit *box);

}  // namespace AmountBox
