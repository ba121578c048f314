#pragma once
// The amount box of the entry screens: a line edit whose text is an amount
// (AmountText), with no more figures after the point than the box allows
// (paise for money); figures grouped by commas ("1,50,000.50",
// "150,000.50") are an amount, kept as typed and read whole. What the user
// types or pastes is kept as it stands, never cut to another figure: an edit
// that leaves no amount (a letter, a comma that groups nothing, a third
// figure after the point, a figure too large) is told beside the box,
// naming the field, in the words the save refuses it with; the keys typed
// after go on into the box (no message box takes them). Text a screen
// writes into the box (an entry read back) is left as written, with no
// message, though the box has the focus: the message belongs to what the
// user types, and the save checks the rest. A
// click that brings the focus into a box holding a figure the screen wrote
// (proposed, worked out or read back from a saved entry: anything but what
// the user typed there) or a zero leaves that figure selected, so typing
// replaces it as it does after Tab or Enter; a figure the user typed keeps
// the caret where the click put it.
//
//   AmountBox::Attach(txtAmount, QStringLiteral("Amount"), AmountText::Sign::NotNegative, AmountBox::kPaise);

#include <QtCore/QString>
#include <vector>

#include "common/AmountText.h"

class QLineEdit;
class QWidget;

namespace AmountBox {

// The figures after the point an amount of money may have.
inline constexpr int kPaise = AmountText::kPaise;

// places: the figures after the point the box takes; -1 for any.
void Attach(QLineEdit *box, const QString &field, AmountText::Sign sign = AmountText::Sign::Any, int places = -1);
// A box that holds a price, by the one rule of prices (AmountText::Price).
inline void AttachPrice(QLineEdit *box, const QString &field)
{
    Attach(box, field, AmountText::kPriceSign, AmountText::kPricePlaces);
}
// A box whose figure is its leading number (a rate that may carry a "%",
// "12.5%"), never below zero: a minus typed or pasted in front is told at
// once, naming the field, in the words the save refuses it with.
void AttachNotNegativeLead(QLineEdit *box, const QString &field);
// A refusal told beside a widget that holds a figure and is no line edit
// (a grid's cell being typed), as an amount box tells one: no message box
// takes the keys typed after it.
void Tell(QWidget *beside, const QString &message);
// Whether the box was made an amount box.
bool IsAttached(const QLineEdit *box);
// The amount box of the window (shown and enabled) whose field a refusal
// names (AmountText::NamesField), where the cursor goes back after it; none
// when it names no box of the window.
QLineEdit *NamedBy(const QWidget *window, const QString &refusal);

// Test hook: the refusals told beside the boxes, in order.
std::vector<QString> &Told();

}  // namespace AmountBox
