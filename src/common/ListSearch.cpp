#include "common/ListSearch.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListView>
#include <QtWidgets/QToolTip>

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

QString NoEntryMessage(const QString &typed)
{
    return QStringLiteral("No entry begins with \"%1\"").arg(typed);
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

class TypedSearch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return key(watched, static_cast<QKeyEvent *>(event));
        case QEvent::FocusOut:
            if (watched == m_widget && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                end();
            return false;
        case QEvent::MouseButtonPress:
            if (m_widget && (watched == m_widget || watched == m_box))
                end();
            return false;
        default:
            return false;
        }
    }

private:
    bool key(QObject *watched, QKeyEvent *k)
    {
        const Target t = targetOf(watched);
        if (!t.widget())
            return false;
        if (t.widget() != m_widget || m_clock.elapsed() - m_lastKey > kPause)
            end();
        const bool modified = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString text = k->text();
        const bool typing = !modified && !text.isEmpty() && text.at(0).isPrint();
        if (k->key() == Qt::Key_Backspace && !modified && !m_typed.isEmpty()) {
            m_typed.chop(1);
            if (m_typed.isEmpty()) {
                restore(t);
                end();
                return true;
            }
            choose(t);
            m_lastKey = m_clock.elapsed();
            return true;
        }
        // A modifier pressed alone (Shift before a capital, Caps Lock) is
        // part of the typing.
        if (isModifierAlone(k->key()))
            return false;
        if (!typing) {
            // A key that is no typing (an arrow, Enter, Tab) ends the
            // search and does what it does. Enter or Tab in an open list
            // whose search found nothing takes nothing.
            const bool takes = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab ||
                               k->key() == Qt::Key_Backtab;
            if (takes && t.box && t.view && !m_typed.isEmpty() && !m_found) {
                t.box->setCurrentIndex(-1);
                t.box->hidePopup();
            }
            end();
            return false;
        }
        // A space that begins no name of the list keeps its own meaning (it
        // opens a shut list).
        if (m_typed.isEmpty() && text.trimmed().isEmpty() && !anyBeginsWith(t, text))
            return false;
        if (m_typed.isEmpty())
            m_before = t.view ? t.view->currentIndex().row() : t.box->currentIndex();
        m_widget = t.widget();
        m_box = t.box;
        m_typed += text;
        choose(t);
        // The pause is counted from the moment the window has heard of the
        // choice: a window slow to follow it (a month's calendar drawn again)
        // does not end the search of a user typing on.
        m_lastKey = m_clock.elapsed();
        return true;
    }

    void choose(const Target &t)
    {
        QAbstractItemModel *model = t.model();
        QStringList entries;
        QList<bool> choosable;
        const auto *list = qobject_cast<QListView *>(t.view);
        const int rows = model ? model->rowCount(t.root()) : 0;
        for (int r = 0; r < rows; ++r) {
            const QModelIndex at = t.index(r);
            entries << at.data(Qt::DisplayRole).toString();
            choosable << ((at.flags() & Qt::ItemIsEnabled) && (at.flags() & Qt::ItemIsSelectable) &&
                          !(list && list->isRowHidden(r)));
        }
        const int row = Find(entries, m_typed, choosable);
        m_found = row >= 0;
        show(t, row);
        if (m_found) {
            QToolTip::hideText();
        } else {
            QWidget *w = t.widget();
            QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), NoEntryMessage(m_typed), w);
        }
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

    // Makes the row current (none for -1): the open list's or plain list's
    // current row, or the shut list's entry.
    static void show(const Target &t, int row)
    {
        if (t.view) {
            const QModelIndex at = t.index(row);
            t.view->setCurrentIndex(at);
            if (at.isValid())
                t.view->scrollTo(at);
            else
                t.view->clearSelection();
        } else if (row != t.box->currentIndex()) {
            t.box->setCurrentIndex(row);
            // As a choice by the keys always has: the window hears of it.
            if (row >= 0) {
                emit t.box->activated(row);
                emit t.box->textActivated(t.box->itemText(row));
            }
        }
    }

    // All of the search taken back: the entry shown before it.
    void restore(const Target &t)
    {
        QToolTip::hideText();
        show(t, m_before);
    }

    void end()
    {
        if (!m_typed.isEmpty() && !m_found)
            QToolTip::hideText();
        m_typed.clear();
        m_found = false;
        m_widget = nullptr;
        m_box = nullptr;
    }

    QElapsedTimer m_clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    qint64 m_lastKey = 0;
    QString m_typed;
    int m_before = -1;  // the entry current when the search began
    bool m_found = false;
    QPointer<QWidget> m_widget;  // the box or list the search is typed into
    QPointer<QComboBox> m_box;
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
