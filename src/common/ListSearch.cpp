#include "common/ListSearch.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <algorithm>
#include <utility>

#include "common/BesideTip.h"
#include "common/modWindowHelpers.h"

namespace ListSearch {

int Find(const QStringList &entries, const QString &typed, const QList<bool> &choosable)
{
    if (typed.isEmpty())
        return -1;
    const auto mayChoose = [&choosable](qsizetype i) { return i >= choosable.size() || choosable.at(i); };
    int first = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!mayChoose(i) || !entries.at(i).startsWith(typed, Qt::CaseInsensitive))
            continue;
        if (entries.at(i).size() == typed.size())
            return int(i);
        if (first < 0)
            first = int(i);
    }
    return first;
}

QString NoEntryMessage(const QString &typed, const QString &kept)
{
    const QString none = QStringLiteral("No entry begins with \"%1\"").arg(typed);
    return kept.isEmpty() ? none : none + QStringLiteral("; \"%1\" stays").arg(kept);
}

namespace list_search {

// The list a key reaches: a drop-down list that takes no typed text (shut,
// or open with its rows shown), or a plain list in a window. Qt's own search
// starts after the current entry, ends at a space (which opens a shut list)
// and forgets what was typed after 400 ms.
struct Target {
    QComboBox *box = nullptr;       // the drop-down list, shut or open
    QAbstractItemView *view = nullptr;  // the rows shown: an open list's, or a plain list
    QWidget *widget() const { return view ? static_cast<QWidget *>(view) : box; }
    QAbstractItemModel *model() const { return view ? view->model() : box->model(); }
    QModelIndex root() const { return box ? box->rootModelIndex() : view->rootIndex(); }
    QModelIndex index(int row) const
    {
        const int column = box ? box->modelColumn() : static_cast<QListView *>(view)->modelColumn();
        return row >= 0 && model() ? model()->index(row, column, root()) : QModelIndex();
    }
};

Target targetOf(QObject *watched)
{
    if (auto *box = qobject_cast<QComboBox *>(watched))
        return box->isEditable() ? Target{} : Target{box, nullptr};
    auto *view = qobject_cast<QAbstractItemView *>(watched);
    if (!view)
        return {};
    for (QObject *p = view->parent(); p; p = p->parent())
        if (auto *box = qobject_cast<QComboBox *>(p))
            return box->view() == view && !box->isEditable() ? Target{box, view} : Target{};
    // A plain list of a window keeps the list's own type-ahead: its window
    // binds letters of its own there (Shift+J writes a return's file), and a
    // rule asked before the window would take them.
    return {};
}

// Whether a row may be chosen: shown, enabled and selectable.
bool choosable(const Target &t, int row)
{
    const QModelIndex at = t.index(row);
    const auto *list = qobject_cast<QListView *>(t.view);
    return at.isValid() && (at.flags() & Qt::ItemIsEnabled) && (at.flags() & Qt::ItemIsSelectable) &&
           !(list && list->isRowHidden(row));
}

// Makes the row the box's entry, telling the window as a choice by the keys
// always has; nothing for the entry it holds already.
void chooseInBox(QComboBox *box, int row)
{
    if (!box || row == box->currentIndex())
        return;
    box->setCurrentIndex(row);
    if (row >= 0) {
        emit box->activated(row);
        emit box->textActivated(box->itemText(row));
    }
}

// An entry of a list kept as what it is, not as the row it stood at: a list
// filled again meanwhile holds it at another row, or holds two entries of
// its name. Its row while the list stands as it was; else the entry of its
// name with its data (an account's id), and among entries alike, the one
// as many of its kind down the list.
struct Entry {
    QPersistentModelIndex at;
    QString text;
    QVariant data;
    int alike = 0;  // entries of the same name and data before it
    bool none = true;
};

Entry entryAt(const Target &t, int row)
{
    const QModelIndex at = t.index(row);
    if (!at.isValid())
        return {};
    Entry e{QPersistentModelIndex(at), at.data(Qt::DisplayRole).toString(), at.data(Qt::UserRole), 0, false};
    for (int r = 0; r < row; ++r) {
        const QModelIndex before = t.index(r);
        if (before.data(Qt::DisplayRole).toString() == e.text && before.data(Qt::UserRole) == e.data)
            ++e.alike;
    }
    return e;
}

// The row the entry stands at now: -1 for none, -2 when the list no longer
// holds it.
int rowOf(const Target &t, const Entry &e)
{
    if (e.none)
        return -1;
    if (e.at.isValid() && e.at.model() == t.model() && e.at.parent() == t.root() &&
        e.at.data(Qt::DisplayRole).toString() == e.text && e.at.data(Qt::UserRole) == e.data)
        return e.at.row();
    const int rows = t.model() ? t.model()->rowCount(t.root()) : 0;
    int alike = 0, last = -2;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex at = t.index(r);
        if (at.data(Qt::DisplayRole).toString() != e.text || at.data(Qt::UserRole) != e.data)
            continue;
        if (alike++ == e.alike)
            return r;
        last = r;
    }
    return last;
}

// The button pressed beside an open list: it is down until the button of
// the mouse is let go, and acts then if let go over it, as a button does.
QPointer<QAbstractButton> &heldButton()
{
    static QPointer<QAbstractButton> held;
    return held;
}

// The release of the press handed to a button: over the button it acts;
// elsewhere the button comes up doing nothing.
void releaseHeldButton(QMouseEvent *m)
{
    QPointer<QAbstractButton> held = std::exchange(heldButton(), nullptr);
    if (!held || m->button() != Qt::LeftButton)
        return;
    held->setDown(false);
    const bool over = held->isVisible() && held->isEnabled() &&
                      held->rect().contains(held->mapFromGlobal(m->globalPosition().toPoint()));
    if (over)
        QTimer::singleShot(0, held, [held] {
            if (held && held->isVisible() && held->isEnabled())
                held->click();
        });
}

// A click beside an open list, on the box's window: the list shuts (taking
// what was typed into it) and the click does what it was aimed at, as it
// would with the list shut: a button goes down and acts when let go over
// it, a box takes the focus and the press. The list's frame holds the mouse
// while the list is open, so the click would else only shut it. A press on
// the list itself, or on its box (which shuts it), is the list's own. True
// when the press was handed on.
bool handClickOn(QWidget *popup, QMouseEvent *m)
{
    auto *box = popup ? qobject_cast<QComboBox *>(popup->parentWidget()) : nullptr;
    if (!box || !popup->isWindow() || box->view()->window() != popup || !popup->isVisible())
        return false;
    const QPoint at = m->globalPosition().toPoint();
    if (popup->rect().contains(popup->mapFromGlobal(at)) || box->rect().contains(box->mapFromGlobal(at)))
        return false;
    popup->setAttribute(Qt::WA_NoMouseReplay);
    box->hidePopup();
    // Only a click on the box's own window is handed on.
    QWidget *top = box->window();
    QWidget *aimed = top->childAt(top->mapFromGlobal(at));
    if (!aimed || !aimed->isEnabled())
        return true;
    if (auto *button = qobject_cast<QAbstractButton *>(aimed)) {
        if (m->button() == Qt::LeftButton) {
            button->setDown(true);
            heldButton() = button;
        }
        return true;
    }
    QPointer<QWidget> target = aimed;
    if (aimed->focusPolicy() & Qt::ClickFocus)
        aimed->setFocus(Qt::MouseFocusReason);
    const QPointF local = aimed->mapFromGlobal(m->globalPosition());
    QMouseEvent press(QEvent::MouseButtonPress, local, m->globalPosition(), m->button(), m->buttons(), m->modifiers());
    QApplication::sendEvent(aimed, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, m->globalPosition(), m->button(), Qt::NoButton,
                        m->modifiers());
    if (target)
        QApplication::sendEvent(target, &release);
    return true;
}

// The open list of a box, placed as it shows: under its box, no taller
// than the room there, or over it where the room above is larger, and no
// more rows at once than the box shows (a longer list scrolls). Never on
// the box itself and never centred on the entry shown, where it would cover
// the boxes around it up to the screen's edges and take the click meant for
// one of them as the choice of the row under it.
void placeList(QWidget *popup)
{
    auto *box = popup ? qobject_cast<QComboBox *>(popup->parentWidget()) : nullptr;
    if (!box || !popup->isWindow() || box->view()->window() != popup)
        return;
    const QScreen *screen = box->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect at(box->mapToGlobal(QPoint(0, 0)), box->size());
    const int below = room.bottom() - at.bottom();
    const int above = at.top() - room.top();
    // What the list would take: its rows as the box laid them out, no more
    // of them than the box shows at once (a longer list scrolls).
    int wanted = popup->height();
    const QAbstractItemView *view = box->view();
    const int rows = box->model() ? box->model()->rowCount(box->rootModelIndex()) : 0;
    const int rowHeight = rows > 0 ? view->sizeHintForRow(0) : 0;
    if (rows > box->maxVisibleItems() && rowHeight > 0) {
        const int chrome = std::max(0, popup->height() - view->viewport()->height());
        wanted = std::min(wanted, chrome + box->maxVisibleItems() * rowHeight);
    }
    const bool down = below >= wanted || below >= above;
    const int height = std::max(1, std::min(wanted, down ? below : above));
    const int width = std::min(std::max(popup->width(), popup->minimumSizeHint().width()), room.width());
    const int left = std::clamp(at.left(), room.left(), room.right() + 1 - width);
    const QRect place(left, down ? at.bottom() + 1 : at.top() - height, width, height);
    popup->setGeometry(place);
    // The window system may confirm the place the box first asked for after
    // this one: the list goes back to its own.
    QPointer<QWidget> shown = popup;
    QTimer::singleShot(0, popup, [shown, place] {
        if (shown && shown->isVisible() && shown->geometry() != place)
            shown->setGeometry(place);
    });
}

// How long after the box is left its tip shows again, in milliseconds.
constexpr int kTipAgain = 100;

class TypedSearch : public QObject {
public:
    explicit TypedSearch(QObject *parent) : QObject(parent)
    {
        m_tipAgain.setSingleShot(true);
        m_tipAgain.setInterval(kTipAgain);
        connect(&m_tipAgain, &QTimer::timeout, this, [this] {
            if (m_tipBox && m_tipBox->isVisible())
                BesideTip::Show(m_tipBox, m_tipText);
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (escapesEmptyList(watched, static_cast<QKeyEvent *>(event)))
                return true;
            return key(watched, static_cast<QKeyEvent *>(event));
        case QEvent::ShortcutOverride: {
            if (escapesEmptyList(watched, static_cast<QKeyEvent *>(event), false)) {
                event->accept();
                return true;
            }
            // Esc shuts an open list before its key press comes: the list
            // shut so takes nothing. Enter shuts it too, taking the row
            // highlighted, as the list's own.
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Escape)
                escape(watched);
            else if (key == Qt::Key_Return || key == Qt::Key_Enter)
                listTakes(watched);
            return false;
        }
        case QEvent::Show:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                placeList(static_cast<QWidget *>(watched));
            opened(watched);
            return false;
        case QEvent::Hide:
            shut(watched);
            return false;
        case QEvent::FocusOut:
        case QEvent::FocusIn:
            if (m_box && watched == m_box && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                end(event->type() == QEvent::FocusOut);
            return false;
        case QEvent::MouseButtonRelease:
            if (heldButton())
                releaseHeldButton(static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::MouseButtonPress:
            clickedEmptyList(watched);
            if (m_box && (watched == m_box || watched == m_box->view()))
                end(false);
            return watched->isWidgetType() &&
                   handClickOn(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    // The list box a press or a key reaches: the box, or the edit of a box
    // that takes typed text.
    static QComboBox *listBoxOf(QObject *watched)
    {
        if (auto *box = qobject_cast<QComboBox *>(watched))
            return box;
        auto *box = watched ? qobject_cast<QComboBox *>(watched->parent()) : nullptr;
        return box && static_cast<QObject *>(box->lineEdit()) == watched ? box : nullptr;
    }

    // A click on a list box whose list has nothing to show: the list does
    // not open, but the user, who asked for it, shuts it with Esc. A click
    // into the text of a box that takes typed text asks for no list.
    void clickedEmptyList(QObject *watched)
    {
        if (!watched->isWidgetType())
            return;
        auto *box = qobject_cast<QComboBox *>(watched);
        const bool empty = box && (!box->model() || box->model()->rowCount(box->rootModelIndex()) == 0);
        m_emptyClicked = empty ? box : nullptr;
    }

    // Esc right after such a click belongs to that list, which did not
    // open: it does nothing to the window (which would else ask whether to
    // cancel the whole entry). Any other key ends the rule. A key press
    // (not its shortcut check) is the one that ends it.
    bool escapesEmptyList(QObject *watched, QKeyEvent *k, bool press = true)
    {
        // The window system's window hears the key before the widget.
        if (!m_emptyClicked || isModifierAlone(k->key()) || !watched->isWidgetType())
            return false;
        const bool mine = listBoxOf(watched) == m_emptyClicked;
        const bool esc = mine && k->key() == Qt::Key_Escape && !(k->modifiers() & ~Qt::KeypadModifier) &&
                         m_emptyClicked->hasFocus();
        if (press && (mine || !esc))
            m_emptyClicked = nullptr;
        return esc;
    }

    bool key(QObject *watched, QKeyEvent *k)
    {
        const Target t = targetOf(watched);
        if (!t.widget())
            return false;
        // The box's search goes on from the shut box into its list opening
        // meanwhile (a list that opens as the focus comes, the first keys
        // typed before it has); another entry the box took from elsewhere
        // since (the window, the mouse) ends it.
        if (t.box != m_box || m_clock.elapsed() - m_lastKey > kPause || t.box->currentText() != m_shown)
            end(false);
        const bool modified = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString text = k->text();
        const bool typing = !modified && !text.isEmpty() && text.at(0).isPrint();
        if (k->key() == Qt::Key_Escape && t.view) {
            escape(watched);
            end(false);
            return false;
        }
        if (k->key() == Qt::Key_Backspace && !modified && !m_typed.isEmpty()) {
            m_typed.chop(1);
            if (m_typed.isEmpty()) {
                restore(t);
                end(false);
                return true;
            }
            choose(t);
            m_shown = t.box->currentText();
            m_lastKey = m_clock.elapsed();
            return true;
        }
        // A modifier pressed alone (Shift before a capital, Caps Lock) is
        // part of the typing.
        if (isModifierAlone(k->key()))
            return false;
        if (!typing) {
            // A key that is no typing (an arrow, Enter, Tab) ends the
            // search and does what it does.
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
            if (t.view && (enter || tab))
                return leaveOpenList(t, k, tab);
            end(enter || tab);
            if (t.view && m_open.box == t.box && m_open.typed)
                followKeys(t);
            return false;
        }
        // A space that begins no name of the list keeps its own meaning (it
        // opens a shut list).
        if (m_typed.isEmpty() && text.trimmed().isEmpty() && !anyBeginsWith(t, text))
            return false;
        if (m_typed.isEmpty())
            remember(t);
        m_tipAgain.stop();  // a new search: the last one's tip is no more
        m_box = t.box;
        m_typed += text;
        choose(t);
        m_shown = t.box->currentText();
        // The pause is counted from the moment the window has heard of the
        // choice: a window slow to follow it (a month's calendar drawn again)
        // does not end the search of a user typing on.
        m_lastKey = m_clock.elapsed();
        return true;
    }

    // Enter or Tab in an open list. The list takes its highlighted entry;
    // a search that found nothing leaves the box its entry from before.
    // Enter is the list's own (it takes the entry and shuts, a box that
    // drops its list as the focus comes moves on); so is Tab in such a box.
    // Tab elsewhere shuts the list and moves on as in the shut box.
    bool leaveOpenList(const Target &t, QKeyEvent *k, bool tab)
    {
        const bool found = m_typed.isEmpty() || m_found;
        // A list filled again since the typing loses its highlight: it goes
        // back to the entry typed, wherever that stands now.
        if (found && m_open.box == t.box && m_open.typed &&
            (!m_open.choice.at.isValid() || !t.view->currentIndex().isValid())) {
            const int row = rowOf(t, m_open.choice);
            if (row >= 0 && choosable(t, row))
                t.view->setCurrentIndex(t.index(row));
        }
        end(true);
        if (!found) {
            m_open = {};
            t.box->hidePopup();
            if (!tab || DropsListOnFocus(t.box))
                return false;
        } else if (!tab || DropsListOnFocus(t.box)) {
            return false;
        } else {
            m_open = {};
            const int row = t.view->currentIndex().row();
            if (choosable(t, row))
                chooseInBox(t.box, row);
            t.box->hidePopup();
        }
        QPointer<QComboBox> box = t.box;
        QKeyEvent again(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
        if (box)
            QApplication::sendEvent(box, &again);
        return true;
    }

    void choose(const Target &t)
    {
        QAbstractItemModel *model = t.model();
        QStringList entries;
        QList<bool> mayChoose;
        const int rows = model ? model->rowCount(t.root()) : 0;
        for (int r = 0; r < rows; ++r) {
            entries << t.index(r).data(Qt::DisplayRole).toString();
            mayChoose << choosable(t, r);
        }
        const int row = Find(entries, m_typed, mayChoose);
        m_found = row >= 0;
        if (t.view && m_open.box == t.box) {
            m_open.typed = true;
            m_open.choice = entryAt(t, row);
        }
        if (m_found) {
            show(t, row);
            BesideTip::Hide();
            return;
        }
        // Nothing begins with the text: the box keeps the entry it showed
        // before the typing, and the tip says why.
        restoreBox(t);
        if (t.view) {
            t.view->setCurrentIndex(QModelIndex());
            t.view->clearSelection();
        }
        showTip(t.widget());
    }

    void showTip(QWidget *w) const
    {
        if (w && w->isVisible())
            BesideTip::Show(w, NoEntryMessage(m_typed, m_before.text));
    }

    static bool isModifierAlone(int key)
    {
        switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_unknown:
            return true;
        default:
            return false;
        }
    }

    static bool anyBeginsWith(const Target &t, const QString &text)
    {
        const int rows = t.model() ? t.model()->rowCount(t.root()) : 0;
        for (int r = 0; r < rows; ++r)
            if (t.index(r).data(Qt::DisplayRole).toString().startsWith(text))
                return true;
        return false;
    }

    // Shows the row (none for -1): an open list's highlighted row, or the
    // shut box's entry. An open list's row becomes the box's entry as the
    // list shuts.
    static void show(const Target &t, int row)
    {
        if (t.view) {
            const QModelIndex at = t.index(row);
            t.view->setCurrentIndex(at);
            if (at.isValid())
                t.view->scrollTo(at);
            else
                t.view->clearSelection();
        } else {
            chooseInBox(t.box, row);
        }
    }

    // The entry the box shows as a search begins, kept as the entry itself:
    // a list filled again meanwhile may hold it at another row.
    void remember(const Target &t) { m_before = entryAt(t, t.box->currentIndex()); }

    // The row that entry stands at now; none when the box showed none, and
    // -2 when the list no longer holds it.
    int beforeRow(const Target &t) const { return rowOf(t, m_before); }

    // The box back on the entry shown before the search (an open list's
    // highlight too, when all of the search is taken back).
    void restoreBox(const Target &t)
    {
        const int row = beforeRow(t);
        if (row >= -1)
            chooseInBox(t.box, row);
    }

    void restore(const Target &t)
    {
        BesideTip::Hide();
        restoreBox(t);
        if (t.view) {
            const int row = beforeRow(t);
            show(t, row >= 0 ? row : -1);
            if (m_open.box == t.box)
                m_open.choice = entryAt(t, row);
        }
    }

    // The open list of a list box: the entry typed into it since it opened
    // (or the one an arrow moved on to from there) is taken as it shuts,
    // however it shuts (a click beside it, Tab, Enter), but by Esc; not the
    // row the pointer passed over on its way to the click.
    struct OpenList {
        QPointer<QComboBox> box;
        bool typed = false;
        bool cancelled = false;  // shut by Esc, or by Enter on a row the list takes itself
        Entry choice;
    };

    // An arrow after the typing: its row, once the list has moved to it.
    void followKeys(const Target &t)
    {
        QPointer<QAbstractItemView> view = t.view;
        QPointer<QComboBox> box = t.box;
        QTimer::singleShot(0, this, [this, view, box] {
            if (view && box && m_open.box == box && view->isVisible())
                m_open.choice = entryAt(Target{box, view}, view->currentIndex().row());
        });
    }

    void escape(QObject *watched)
    {
        const Target t = targetOf(watched);
        if (t.view && m_open.box == t.box)
            m_open.cancelled = true;
    }

    // Enter on a row the list can take: the list takes it and tells the
    // window itself.
    void listTakes(QObject *watched)
    {
        const Target t = targetOf(watched);
        if (t.view && m_open.box == t.box && (t.view->currentIndex().flags() & Qt::ItemIsEnabled))
            m_open.cancelled = true;
    }

    void opened(QObject *watched)
    {
        if (!qobject_cast<QAbstractItemView *>(watched))
            return;
        const Target t = targetOf(watched);
        if (t.view)
            m_open = {t.box, false, false, {}};
    }

    void shut(QObject *watched)
    {
        if (!m_open.box || !qobject_cast<QAbstractItemView *>(watched))
            return;
        const Target t = targetOf(watched);
        if (!t.view || t.box != m_open.box)
            return;
        const OpenList was = std::exchange(m_open, OpenList{});
        if (!was.typed || was.cancelled)
            return;
        const int row = rowOf(t, was.choice);
        if (row >= 0 && choosable(t, row))
            chooseInBox(t.box, row);
    }

    // Ends the search. One that found nothing and ends as the user leaves
    // the box (Tab, Enter, the focus going) shows its tip again beside the
    // box, once the focus has moved, so the user sees why the box kept its
    // entry.
    void end(bool leaving)
    {
        const bool unfound = !m_typed.isEmpty() && !m_found;
        if (unfound && leaving && m_box) {
            // Not at once: the tip shown while typing goes with the focus
            // change, which comes after this.
            m_tipBox = m_box.data();
            m_tipText = NoEntryMessage(m_typed, m_before.text);
            m_tipAgain.start();
        } else if (unfound) {
            BesideTip::Hide();
        }
        m_typed.clear();
        m_found = false;
        m_box = nullptr;
    }

    QElapsedTimer m_clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    qint64 m_lastKey = 0;
    QString m_typed;
    Entry m_before;  // the entry shown when the search began
    bool m_found = false;
    QString m_shown;  // the box's entry as the search left it (a list filled again keeps it)
    QPointer<QComboBox> m_box;  // the box the search is typed into, shut or open
    QPointer<QComboBox> m_emptyClicked;  // a list box clicked whose list had nothing to show
    OpenList m_open;
    QTimer m_tipAgain;  // shows a tip again once its box has been left
    QPointer<QWidget> m_tipBox;
    QString m_tipText;
};

}  // namespace list_search

void Install()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new list_search::TypedSearch(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace ListSearch
