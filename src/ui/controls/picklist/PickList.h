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
//   PickList::OnChosen(cboBillSundryName, [this] { ChooseCharge(); });
//
// A list box whose entry, once chosen, fills other boxes (a charge fills its
// type and rate) hears of the choice however it is made, as Enter makes it:
// a row taken in its open list (a click, Enter, Tab, a click beside a list
// typed into), or the box left by Tab or a click showing an entry it has not
// yet taken (a name typed into the shut box, the entry the window put
// there). The window's own Enter calls Choose. An entry taken is not taken
// again as the box is left until it shows another, so a box visited again
// (Shift+Tab back) and left keeps the figures typed after the choice. The
// window says when the entry shown is to be chosen afresh (Forget: a charge
// added, the box still showing it, can be added again) or counts as chosen
// already (Taken: a charge taken back into the boxes with its own figures).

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
// chosen runs with the entry shown in the box (currentText), the focus where
// the user sent it; it may move the focus. Once for a box.
void OnChosen(QComboBox *box, std::function<void()> chosen);
// The entry shown is chosen now (Enter in the shut box): runs what OnChosen
// was given, or nothing for a box without it. True when it ran.
bool Choose(QComboBox *box);
// The entry shown is chosen again as the box is next left.
void Forget(QComboBox *box);
// The entry shown counts as chosen: the window filled what its choice fills.
void Taken(QComboBox *box);

}  // namespace PickList
