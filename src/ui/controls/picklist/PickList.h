#pragma once
// The pick lists of the entry screens, as the mouse meets them. A list of
// rows shown under a box (the party or item list that narrows as a name is
// typed) takes a click or a double-click on a row as it takes Enter: the row
// becomes the current one and Enter goes to the list, so the screen's own
// Enter decides what taking a row means. A drop-down box whose entries
// depend on boxes before it (the account list follows Dr./Cr.) is filled
// before its list opens by a click on the box or its arrow, or by the keys
// that open a list, so the mouse finds the same entries the Enter walk does.
//
// A text box with such a list takes a name typed whole (capitals and small
// letters alike) when it is left by Tab or a click as Enter takes it: the
// list's row of that name becomes current and Enter goes to the list; the
// focus then stays where the user sent it.
//
//   PickList::TakeOnClick(LvAccount);
//   PickList::TakeTypedOnLeave(txtAccount, LvAccount, 1);
//   PickList::FillOnOpen(cboAccountName, [this] { cboLoadAccount(); });

#include <functional>

class QAbstractItemView;
class QComboBox;
class QLineEdit;

namespace PickList {

void TakeOnClick(QAbstractItemView *list);
// nameColumn is the list's column of the names typed into box. Only while
// the list is shown (a name not yet taken).
void TakeTypedOnLeave(QLineEdit *box, QAbstractItemView *list, int nameColumn);
// fill may clear and refill the box; the entry it showed stays current when
// the new list still holds it, and a box that showed none shows none.
void FillOnOpen(QComboBox *box, std::function<void()> fill);

}  // namespace PickList
