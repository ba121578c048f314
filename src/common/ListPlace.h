#pragma once
// Reloading a list in place, as a list does after a save made elsewhere: the
// rows come again from the database, and the rows the user had ticked and
// the one that was current stay so, each found again by the key text of its
// row (rows no longer listed drop out, new ones come unticked), and the list
// stays scrolled where it was. The key is the first column, or a column
// headed "ID" or "Voucher ID" where the list has one (a date or a name in the
// first column is shared by many rows); among rows of the same key the one
// nearest the old place is taken.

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
