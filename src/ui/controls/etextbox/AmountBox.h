#pragma once
// The amount box of the entry screens: a line edit whose text is an amount
// (AmountText), with no more figures after the point than the box allows
// (paise for money); figures grouped by commas ("1,50,000.50",
// "150,000.50") are an amount, kept as typed and read whole. What the user
// types or pastes is kept as it stands, never cut to another figure: an edit
// that leaves no amount (a letter, a comma that groups nothing, a third
// figure after the point, a figure too large) is told beside the box,
// naming the field, in the words the save refuses it with; the keys typed
// after go on into the box (no message box takes them), and the tip, which
// covers no other box and takes no click (BesideTip), goes as soon as the
// box holds a text it no longer speaks of. Text a screen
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

#include <QtCore/QRect>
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
// A box kept by a rule of a save's check (AmountText::Field: its name is the
// field the box is told by; its text is not read).
void Attach(QLineEdit *box, const AmountText::Field &rule);
// A box that holds a rate, by the one rule of rates (AmountText::Rate), or a
// line's discount by rate (AmountText::DiscountRate).
inline void AttachRate(QLineEdit *box, const QString &field) { Attach(box, AmountText::Rate(field, QString())); }
inline void AttachDiscountRate(QLineEdit *box, const QString &field)
{
    Attach(box, AmountText::DiscountRate(field, QString()));
}
// The rule a box keeps from now on, where a choice beside it decides what its
// figure is (a charge head's Calculate @: money for an absolute amount, a
// rate otherwise). Attaches a box that is none yet.
void SetRule(QLineEdit *box, const AmountText::Field &rule);
// The refusal an amount box tells of an edit that leaves the text (empty
// when the text is an amount or may still become one as it is typed): what
// a grid's cell editor, which takes a column's rule per cell, tells too.
QString EditRefusal(const QString &text, const AmountText::Field &rule);
QString EditRefusal(const QString &text, const QString &field, AmountText::Sign sign = AmountText::Sign::Any,
                    int places = -1);
// A refusal told beside a widget that holds a figure and is no line edit
// (a grid's cell being typed), as an amount box tells one: no message box
// takes the keys typed after it. The tip goes once a line edit told beside
// holds another text, and as every tip of a box goes (BesideTip).
void Tell(QWidget *beside, const QString &message);
// The same beside an area of the widget (a grid's cell written, in the
// widget's coordinates).
void TellAt(QWidget *in, const QRect &area, const QString &message);
// Whether the box was made an amount box.
bool IsAttached(const QLineEdit *box);
// The amount box of the window (shown and enabled) whose field a refusal
// names (AmountText::NamesField), where the cursor goes back after it; none
// when it names no box of the window.
QLineEdit *NamedBy(const QWidget *window, const QString &refusal);

// Test hook: the refusals told beside the boxes, in order.
std::vector<QString> &Told();

}  // namespace AmountBox
