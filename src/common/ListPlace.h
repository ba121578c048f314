#pragma once
// Reloading a list in place, as a list does after a save made elsewhere: the
// rows come again from the database, and each row's tick as the user left
// it (ticked or unticked, whatever the loader proposes) and the row that was
// current stay so, each found again by the key text of its row (rows no
// longer listed drop out, new ones come as the loader made them), and the
// list stays scrolled where it was. The key is a column headed "ID",
// "Voucher ID" or "Transaction ID" whose texts tell every row apart, else the
// first column (a date or a name there is shared by many rows); among rows of
// the same key the one nearest the old place is current again.

#include <functional>

class QAbstractItemView;
class QTableWidget;
class QTreeWidget;
class QWidget;

namespace ListPlace {

void Reload(QAbstractItemView *list, const std::function<void()> &reload);
void Reload(QTreeWidget *list, const std::function<void()> &reload);
void Reload(QTableWidget *list, const std::function<void()> &reload);
// Every list and scrolled grid inside a window keeps its place across one
// reload of the window.
void ReloadWindow(QWidget *window, const std::function<void()> &reload);

}  // namespace ListPlace
