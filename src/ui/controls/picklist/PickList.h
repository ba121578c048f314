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
//   PickList::TakeOnClick(LvAccount);
//   PickList::FillOnOpen(cboAccountName, [this] { cboLoadAccount(); });

#include <functional>

class QAbstractItemView;
class QComboBox;

namespace PickList {

void TakeOnClick(QAbstractItemView *list);
// fill may clear and refill the box; the entry it showed stays current when
// the new list still holds it.
void FillOnOpen(QComboBox *box, std::function<void()> fill);

}  // namespace PickList
