#include "ui/controls/picklist/PickList.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <optional>
#include <utility>

namespace PickList {

namespace pick_list {

// Watches the list's viewport: the row pressed and let go on is taken once
// the release has been handled by the list; the second click of a
// double-click takes nothing more.
class TakeOnClickFilter : public QObject {
public:
    explicit TakeOnClickFilter(QAbstractItemView *list) : QObject(list), m_list(list)
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(event);
            m_pressed = m->button() == Qt::LeftButton ? QPersistentModelIndex(m_list->indexAt(m->position().toPoint()))
                                                      : QPersistentModelIndex();
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(event);
            const QModelIndex at = m_list->indexAt(m->position().toPoint());
            const bool take = m->button() == Qt::LeftButton && at.isValid() && m_pressed.isValid() &&
                              at.row() == m_pressed.row() && (at.flags() & Qt::ItemIsEnabled);
            m_pressed = QPersistentModelIndex();
            if (take) {
                QPointer<QAbstractItemView> list = m_list;
                const QPersistentModelIndex row(at);
                QTimer::singleShot(0, m_list, [list, row] {
                    if (!list || !row.isValid() || !list->isVisible())
                        return;
                    list->setCurrentIndex(row);
                    list->setFocus(Qt::MouseFocusReason);
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(list, &enter);
                    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                    if (list)
                        QApplication::sendEvent(list, &up);
                });
            }
            return false;
        }
        case QEvent::MouseButtonDblClick:
            // The first click of the pair took the row already.
            return true;
        default:
            return false;
        }
    }

private:
    QAbstractItemView *m_list;
    QPersistentModelIndex m_pressed;
};

// Watches the box: left by Tab or a click while its list is shown, with a
// name of the list typed whole, the list takes that row as soon as the
// focus has arrived where it went (before a button clicked has acted: Save
// finds the party taken), and the focus goes back there.
class TakeTypedOnLeaveFilter : public QObject {
public:
    TakeTypedOnLeaveFilter(QLineEdit *box, QAbstractItemView *list, int column)
        : QObject(box), m_box(box), m_list(list), m_column(column)
    {
        box->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (old == m_box && m_row.isValid())
                take(now);
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        m_row = QPersistentModelIndex();
        m_reason = static_cast<QFocusEvent *>(event)->reason();
        const bool left = m_reason == Qt::TabFocusReason || m_reason == Qt::BacktabFocusReason ||
                          m_reason == Qt::MouseFocusReason || m_reason == Qt::ShortcutFocusReason;
        const QString typed = m_box->text().trimmed();
        // A list already hidden has had its row taken (Enter, a click on it).
        if (!left || typed.isEmpty() || !m_list || !m_list->isVisible() || !m_list->model())
            return false;
        const QAbstractItemModel *model = m_list->model();
        for (int r = 0; r < model->rowCount(m_list->rootIndex()) && !m_row.isValid(); ++r) {
            const QModelIndex at = model->index(r, m_column, m_list->rootIndex());
            if (at.data(Qt::DisplayRole).toString().compare(typed, Qt::CaseInsensitive) == 0)
                m_row = at;
        }
        return false;
    }

private:
    void take(QWidget *now)
    {
        const QPersistentModelIndex row = std::exchange(m_row, QPersistentModelIndex());
        QPointer<QAbstractItemView> list = m_list.data();
        QPointer<QWidget> wentTo = now;
        if (!list || wentTo == list)
            return;
        list->setCurrentIndex(row);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list, &enter);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        if (list)
            QApplication::sendEvent(list, &up);
        if (wentTo && wentTo->isVisible() && wentTo->isEnabled() && QApplication::focusWidget() != wentTo)
            wentTo->setFocus(m_reason);
    }

    QLineEdit *m_box;
    QPointer<QAbstractItemView> m_list;
    int m_column;
    QPersistentModelIndex m_row;  // the row of the name typed, the box just left
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
};

class FillOnOpenFilter : public QObject {
public:
    FillOnOpenFilter(QComboBox *box, std::function<void()> fill) : QObject(box), m_box(box), m_fill(std::move(fill))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        bool opens = false;
        if (event->type() == QEvent::MouseButtonPress)
            opens = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !m_box->view()->isVisible();
        else if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            opens = k->key() == Qt::Key_F4 ||
                    ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && (k->modifiers() & Qt::AltModifier));
        }
        if (opens && m_box->isEnabled())
            refill();
        return false;
    }

private:
    void refill()
    {
        const QString shown = m_box->currentText();
        m_fill();
        // The list opened takes nothing by itself: an empty box stays empty
        // whatever the filler proposed.
        const int kept = shown.isEmpty() ? -1 : m_box->findText(shown, Qt::MatchFixedString);
        if (kept >= 0 || shown.isEmpty())
            m_box->setCurrentIndex(kept);
    }
    QComboBox *m_box;
    std::function<void()> m_fill;
};

// Hears every way an entry of the box is chosen and tells the window once
// per entry (see OnChosen).
class ChosenWatch : public QObject {
public:
    ChosenWatch(QComboBox *box, std::function<void()> chosen)
        : QObject(box), m_box(box), m_view(box->view()), m_chosen(std::move(chosen))
    {
        setObjectName(QLatin1String(kName));
        box->installEventFilter(this);
        m_view->installEventFilter(this);
        if (box->lineEdit())
            box->lineEdit()->installEventFilter(this);
        // A row taken in the list: the list is open, or shutting as it
        // takes the row. A choice in the shut box (an arrow, a name typed)
        // is taken as the box is left or by Enter, so the keys typed after
        // the first letter still go to the box.
        connect(box, &QComboBox::activated, this, [this](int) {
            if (!m_open)
                return;
            QTimer::singleShot(0, this, [this] { takeIfNew(nullptr); });
        });
        connect(box, &QComboBox::currentTextChanged, this, [this](const QString &now) {
            if (!m_taken || *m_taken != now)
                m_taken.reset();
        });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (!inside(old) || !now || inside(now) || now->window() != m_box->window())
                return;
            const bool byUser = m_leftBy == Qt::TabFocusReason || m_leftBy == Qt::BacktabFocusReason ||
                                m_leftBy == Qt::MouseFocusReason || m_leftBy == Qt::ShortcutFocusReason;
            if (byUser)
                takeIfNew(now);
        });
    }

    static constexpr const char *kName = "pickListChosenWatch";

    // A visit to the box does not choose its entry again: the rate typed
    // after a charge was chosen stays when the user comes back and leaves.
    void forget() { m_taken.reset(); }
    void taken() { m_taken = m_box->currentText(); }

    void take(QWidget *wentTo)
    {
        if (m_running)
            return;
        QPointer<QWidget> back = wentTo;
        const Qt::FocusReason reason = m_leftBy;
        m_taken = m_box->currentText();
        m_running = true;
        m_chosen();
        m_running = false;
        // The focus stays where the user sent it.
        if (back && back->isVisible() && back->isEnabled() && QApplication::focusWidget() != back)
            back->setFocus(reason);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            m_leftBy = static_cast<QFocusEvent *>(event)->reason();
            break;
        case QEvent::Show:
            if (watched == m_view)
                m_open = true;
            break;
        case QEvent::Hide:
            // The row the list takes as it shuts is told after the hiding.
            if (watched == m_view)
                QTimer::singleShot(0, this, [this] { m_open = m_view && m_view->isVisible(); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool inside(const QWidget *w) const
    {
        return w && (w == m_box || m_box->isAncestorOf(w) || w == m_view || (m_view && m_view->isAncestorOf(w)));
    }

    // An entry is shown: one of the list's, or a name typed into a box that
    // takes typed text (the window looks it up, as its Enter does).
    bool showsEntry() const
    {
        const QString shown = m_box->currentText();
        if (shown.trimmed().isEmpty())
            return false;
        return m_box->isEditable() || m_box->currentIndex() >= 0;
    }

    void takeIfNew(QWidget *wentTo)
    {
        if (!m_running && m_box->isEnabled() && showsEntry() && (!m_taken || *m_taken != m_box->currentText()))
            take(wentTo);
    }

    QComboBox *m_box;
    QPointer<QAbstractItemView> m_view;
    std::function<void()> m_chosen;
    std::optional<QString> m_taken;  // the entry last taken, while the box shows it
    bool m_open = false;
    bool m_running = false;
    Qt::FocusReason m_leftBy = Qt::OtherFocusReason;
};

ChosenWatch *chosenWatchOf(QComboBox *box)
{
    if (!box)
        return nullptr;
    for (QObject *c : box->children())
        if (c->objectName() == QLatin1String(ChosenWatch::kName))
            if (auto *w = dynamic_cast<ChosenWatch *>(c))
                return w;
    return nullptr;
}

}  // namespace pick_list

void TakeOnClick(QAbstractItemView *list)
{
    if (list)
        new pick_list::TakeOnClickFilter(list);
}

void TakeTypedOnLeave(QLineEdit *box, QAbstractItemView *list, int nameColumn)
{
    if (box && list)
        new pick_list::TakeTypedOnLeaveFilter(box, list, nameColumn);
}

void FillOnOpen(QComboBox *box, std::function<void()> fill)
{
    if (box && fill)
        new pick_list::FillOnOpenFilter(box, std::move(fill));
}

}  // namespace PickList

namespace PickList {

void OnChosen(QComboBox *box, std::function<void()> chosen)
{
    if (box && chosen && !pick_list::chosenWatchOf(box))
        new pick_list::ChosenWatch(box, std::move(chosen));
}

void Forget(QComboBox *box)
{
    if (pick_list::ChosenWatch *w = pick_list::chosenWatchOf(box))
        w->forget();
}

void Taken(QComboBox *box)
{
    if (pick_list::ChosenWatch *w = pick_list::chosenWatchOf(box))
        w->taken();
}

bool Choose(QComboBox *box)
{
    pick_list::ChosenWatch *w = pick_list::chosenWatchOf(box);
    if (!w)
        return false;
    w->take(nullptr);
    return true;
}

}  // namespace PickList
