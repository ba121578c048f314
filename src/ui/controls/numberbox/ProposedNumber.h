#pragma once
// A number box whose number the program proposes as the box takes the focus
// (an order's or a bill's number). The proposal is made first and then the
// whole text is selected, so what the user types replaces the proposal
// instead of going after it; after a click the selection is made again once
// the click has placed its caret. A number the user typed earlier is
// selected the same way; whether it stays is the proposer's to decide.

#include <functional>

class QLineEdit;

namespace ProposedNumber {

// Runs propose on every focus the box takes (propose may write the box),
// then selects the box's text. Filters of the box installed earlier see the
// focus after this one.
void ProposeOnFocus(QLineEdit *box, std::function<void()> propose);

// Selects the box's whole text again once the click being handled has
// placed its caret (the amount boxes use it for a proposed or zero figure).
void SelectAfterClick(QLineEdit *box);

}  // namespace ProposedNumber
