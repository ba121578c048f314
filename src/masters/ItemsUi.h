#pragma once
// Small pieces the item, group, unit, tax slab and opening stock windows
// share: centring a small master in the main window, report-style lists with
// widths in twips, keys seen by the whole window, the boxes' focus colour,
// showing a refusal, and the hand-backs of these masters to the item master
// and of the item master to the order screen.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <functional>

class QObject;
class QTreeWidget;
class QWidget;

namespace ItemMasters {
struct Outcome;
}

namespace ItemsUi {

// Moves the window (its MDI frame) to the centre of the main window's
// client area; a window without a frame is left where it is.
void CentreInMainWindow(QWidget *window);

// A report-style list: columns with their headings, widths in twips and
// right alignment where asked.
struct ListColumn {
    QString heading;
    int twips = 1000;
    bool right = false;
    bool centre = false;
};
void SetUpList(QTreeWidget *list, const QList<ListColumn> &columns);
// Adds a row of cell texts, aligned as the columns say.
void AddListRow(QTreeWidget *list, const QList<ListColumn> &columns, const QStringList &cells);

// Installs filter as event filter on every widget inside window, so the
// window sees each key wherever the focus is.
void WatchKeys(QWidget *window, QObject *filter);

// The focus colours of an entry box: &HC0FFC0 with the focus, white without.
void FocusColour(QWidget *box, bool hasFocus);

// Shows a refusal the way its outcome says.
void ShowRefusal(const ItemMasters::Outcome &outcome);

// The save of a small master: the Items right (add, or modify for an
// update), the save, its refusal shown (the focus then goes to the box of
// form the refusal names, else to refusalFocus) or its confirmation under
// the program's title. Gives the id written, 0 when nothing was.
qint64 SaveMaster(bool update, const std::function<ItemMasters::Outcome()> &save, const QString &doneText,
                  QWidget *refusalFocus, QWidget *form = nullptr);

// The delete of a small master: the Items right, the in-use check (its
// refusal shown), the question, the delete and its message. After a refusal
// or a No the focus goes to focus (when given). Without a record there is
// nothing to delete after the question. True when the record was deleted.
struct DeleteSteps {
    std::function<ItemMasters::Outcome()> check, remove;
    QString question, questionTitle, doneText;
    QWidget *focus = nullptr;
    bool haveRecord = true;
};
bool DeleteMaster(const DeleteSteps &steps);

// The hand-backs of these windows (registered once).
void RegisterHandBacks();

}  // namespace ItemsUi
