#pragma once
// Reloading a list in place, as a list does after a save made elsewhere: the
// rows come again from the database, and the rows the user had ticked and
// the one that was current stay so, each found again by the key text in its
// first column (rows no longer listed drop out, new ones come unticked).

#include <functional>

class QTableWidget;
class QTreeWidget;

namespace ListPlace {

void Reload(QTreeWidget *list, const std::function<void()> &reload);
void Reload(QTableWidget *list, const std::function<void()> &reload);

}  // namespace ListPlace
