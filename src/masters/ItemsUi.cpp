/*
 * Carries the window steps that the item master screens share: placing a window, filling lists,
 * colouring the focused box, and the save and delete dialogues. SaveMaster and DeleteMaster take
 * the data work as callbacks, check the user's rights before running them, and turn an Outcome or
 * an exception into a message. RegisterHandBacks connects closing masters to the windows that wait
 * for their result.
 */
#include "masters/ItemsUi.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include "common/Facades.h"
#include "company/UserRights.h"
#include "common/WindowRegistry.h"
#include "masters/ItemMasters.h"
#include "masters/MasterHandBack.h"

namespace ItemsUi {

// Does nothing unless the window's direct parent is an MDI subwindow and the main area exists.
void CentreInMainWindow(QWidget *window)
{
    auto *sub = window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
    QMdiArea *area = Windows::MdiArea();
    if (!sub || !area)
        return;
    const QSize client = area->viewport()->size();
    // A subwindow larger than the area is held at 0 so its title bar stays reachable: in an area
    // 1000 wide, a width of 600 gives 200, while 1200 would give -100 and becomes 0.
    const int left = qMax(0, (client.width() - sub->width()) / 2);
    const int top = qMax(0, (client.height() - sub->height()) / 2);
    sub->move(left, top);
}

void SetUpList(QTreeWidget *list, const QList<ListColumn> &columns)
{
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(int(columns.size()));
    QStringList headings;
    for (const ListColumn &c : columns)
        headings << c.heading;
    list->setHeaderLabels(headings);
    for (int i = 0; i < columns.size(); ++i) {
        // Widths are given in twips, 15 to the pixel at 96 dpi: 1500 becomes 100. The division
        // drops the remainder, so a width from 0 to 14 becomes 0 and hides the column, whose cells
        // still hold their text.
        const int px = columns.at(i).twips / 15;
        list->setColumnWidth(i, px);
        list->setColumnHidden(i, px == 0);
    }
    list->header()->setStretchLastSection(false);
}

void AddListRow(QTreeWidget *list, const QList<ListColumn> &columns, const QStringList &cells)
{
    // Building the item with the list as parent appends it and gives the list ownership. Cells
    // beyond the described columns, or columns without a cell, get no alignment.
    auto *item = new QTreeWidgetItem(list, cells);
    for (int i = 0; i < columns.size() && i < cells.size(); ++i) {
        if (columns.at(i).right)
            item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        else if (columns.at(i).centre)
            item->setTextAlignment(i, Qt::AlignCenter);
    }
}

// Reaches nested children too, but only those that exist at the time of the call, and not the
// window itself; call it once the boxes have been made.
void WatchKeys(QWidget *window, QObject *filter)
{
    for (QWidget *w : window->findChildren<QWidget *>())
        w->installEventFilter(filter);
}

void FocusColour(QWidget *box, bool hasFocus)
{
    // Through the palette, not a style sheet: a sheet on a list box reaches
    // its drop-down list too, whose current entry then drew its text in the
    // selection's text colour on the sheet's pale background, an empty row.
    const QColor colour = hasFocus ? QColor(0xC0, 0xFF, 0xC0) : QColor(Qt::white);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    // Some styles paint a combo box that is not editable with the Button colour, where Base alone
    // would not show.
    if (qobject_cast<QComboBox *>(box))
        p.setColor(QPalette::Button, colour);
    box->setPalette(p);
}

void ShowRefusal(const ItemMasters::Outcome &o)
{
    MsgBox::Show(o.message, o.style, o.title.isEmpty() ? QLatin1String("") : o.title);
}

// Gives the id of the saved record, or 0 when the right is lacking, the save is refused or an
// exception is caught, so callers can treat 0 as nothing saved.
qint64 SaveMaster(bool update, const std::function<ItemMasters::Outcome()> &save, const QString &doneText,
                  QWidget *refusalFocus, QWidget *form)
{
    if (!UserRights::RequireAction(UserRights::kItems, update ? UserRights::Right::Modify : UserRights::Right::Add))
        return 0;
    try {
        const ItemMasters::Outcome o = save();
        if (!o.ok) {
            ShowRefusal(o);
            // Outcome::field is looked up as the object name of a child of the form. If it is
            // empty or not found, refusalFocus gets the focus; with no refusalFocus the focus
            // stays where it is.
            QWidget *named = form && refusalFocus && !o.field.isEmpty() ? form->findChild<QWidget *>(o.field) : nullptr;
            if (QWidget *focus = named ? named : refusalFocus)
                focus->setFocus();
            return 0;
        }
        MsgBox::Show(doneText, MsgBox::vbInformation);
        return o.id;
    } catch (const std::exception &e) {
        ShowError(e);
        return 0;
    }
}

bool DeleteMaster(const DeleteSteps &steps)
{
    if (!UserRights::RequireAction(UserRights::kItems, UserRights::Right::Delete))
        return false;
    auto refocus = [&] {
        if (steps.focus)
            steps.focus->setFocus();
    };
    try {
        // Checked before the question, so the user is not asked to confirm a delete that is
        // already refused. The remove step gives its own Outcome, which can still be a refusal.
        const ItemMasters::Outcome check = steps.check();
        if (!check.ok) {
            ShowRefusal(check);
            refocus();
            return false;
        }
        if (MsgBox::Show(steps.question, MsgBox::vbYesNo | MsgBox::vbQuestion,
                         steps.questionTitle.isEmpty() ? QLatin1String("") : steps.questionTitle) != MsgBox::vbYes) {
            refocus();
            return false;
        }
        // Without a record, even a confirmed question ends here with false and remove() is not
        // called.
        if (!steps.haveRecord)
            return false;
        const ItemMasters::Outcome done = steps.remove();
        if (!done.ok) {
            ShowRefusal(done);
            return false;
        }
        MsgBox::Show(steps.doneText, MsgBox::vbInformation, QLatin1String(""));
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

void RegisterHandBacks()
{
    static bool done = false;
    // Makes repeated calls harmless: the hand-backs are registered once per run.
    if (done)
        return;
    done = true;
    // The small masters opened by F3 from the item master refill its list
    // when they close; they write no name back.
    const struct {
        const char *master;
        const char *filler;
    } lists[] = {{"frmGSTSlab", "LoadAllTaxSlab"}, {"frmItemGroup", "LoadAllItemGroup"}, {"frmUnit", "LoadAllUnitName"}};
    for (const auto &l : lists) {
        // The lambda outlives this function and its table, so it captures the pointer itself; the
        // string literal it points to lasts for the whole run.
        const char *filler = l.filler;
        MasterHandBack::Register(QString::fromLatin1(l.master), QStringLiteral("Items"), [filler](const QString &) {
            // Looked up when the hand-back runs, so an item master that is not found by then is
            // skipped.
            if (QWidget *items = Windows::Find(QStringLiteral("frmItems")))
                Windows::Call(items, filler);
        });
    }
    // The order screen gets the item saved in this opening of the item
    // master, and its item list refilled; nothing when none was saved.
    MasterHandBack::Register(QStringLiteral("frmItems"), QStringLiteral("Order"), [](const QString &saved) {
        if (saved.isEmpty())
            return;
        if (QWidget *sale = Windows::Find(QStringLiteral("frmSale"))) {
            // The name is put in the box before LoadItem is called.
            Windows::SetControlText(sale, QStringLiteral("txtItemName"), saved);
            Windows::Call(sale, "LoadItem");
        }
    });
}

}  // namespace ItemsUi
