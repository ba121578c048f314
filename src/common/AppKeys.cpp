#include "common/AppKeys.h"

#include "common/ListSearch.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <algorithm>

namespace AppKeys {

namespace {

// Looks of a key through the main window's bindings (MainBindingLooks).
int gMainBindingLooks = 0;

class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat()
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QAbstractButton *b = qobject_cast<QPushButton *>(watched);
        if (!b)
            b = qobject_cast<QToolButton *>(watched);
        if (!b || !b->isEnabled() || !b->isVisible())
            return false;
        b->click();
        return true;
    }
};

// Enter on the current row of a list opens it as a double-click does, where
// the window takes the key for nothing of its own: a press no control or
// window on the way accepted reaches the top window, and there the list
// that had the focus is double-clicked on its current row. A list whose
// rows open by the mouse then opens them by the keys too, in every window.
class EnterOpensListRows : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat() ||
            (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *top = static_cast<QWidget *>(watched);
        auto *list = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
        if (!list || !top->isAncestorOf(list) || !list->isVisible() || !list->isEnabled())
            return false;
        const QModelIndex row = list->currentIndex();
        if (!row.isValid() || !(row.flags() & Qt::ItemIsEnabled))
            return false;
        emit list->doubleClicked(row);
        return true;
    }
};

// A control that takes typed text (a list box takes it into its search or
// its typing box).
bool isTextBox(const QObject *o)
{
    return qobject_cast<const QLineEdit *>(o) || qobject_cast<const QTextEdit *>(o) || qobject_cast<const QPlainTextEdit *>(o) ||
           qobject_cast<const QAbstractSpinBox *>(o) || qobject_cast<const QComboBox *>(o);
}

// A text box claims Ctrl keys of its own for editing (select all, and on X11
// the Emacs-style keys: Ctrl+A, D, E, K, U...), which the main menu uses to
// open windows. The menu's key wins, as it does on the system the program
// comes from: otherwise its shortcuts would do nothing whenever the focus
// sits in a box, as it does after a window closes with Esc, until a click
// moves the focus out. Copy, paste, cut and undo stay the box's, and a key
// the window in front binds to one of its own actions stays the window's.
// The Ctrl keys a text box takes for moving and deleting in its text (on
// X11 the Emacs-style ones as well), other than copy, cut, paste and undo.
// Only these are given back to the menu: a key that a window claims for
// itself (Ctrl+R for its register) is not the box's and stays the window's.
bool isEditingKey(const QKeyEvent *k)
{
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::SelectAll,          QKeySequence::MoveToStartOfLine,   QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToNextChar,     QKeySequence::MoveToPreviousChar,  QKeySequence::MoveToNextLine,
        QKeySequence::MoveToPreviousLine, QKeySequence::MoveToNextPage,      QKeySequence::MoveToPreviousPage,
        QKeySequence::Delete,             QKeySequence::Backspace,           QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteStartOfWord,  QKeySequence::DeleteEndOfWord,     QKeySequence::DeleteCompleteLine,
        QKeySequence::Deselect,           QKeySequence::InsertLineSeparator, QKeySequence::InsertParagraphSeparator,
    };
    for (QKeySequence::StandardKey key : keys)
        if (k->matches(key))
            return true;
    // The line-editing keys a text box takes on X11 beyond the standard ones.
    if (k->modifiers() != Qt::ControlModifier)
        return false;
    switch (k->key()) {
    case Qt::Key_A: case Qt::Key_B: case Qt::Key_D: case Qt::Key_E: case Qt::Key_F: case Qt::Key_H: case Qt::Key_K: case Qt::Key_U:
        return true;
    default:
        return false;
    }
}

class MenuKeysBeforeEditing : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if (!(k->modifiers() & Qt::ControlModifier) || !isEditingKey(k))
            return false;
        auto *box = qobject_cast<QWidget *>(watched);
        if (!box || !isTextBox(box))
            return false;
        const QKeySequence pressed(k->keyCombination());
        for (QAction *a : box->window()->findChildren<QAction *>()) {
            if (!a->isEnabled() || !a->shortcuts().contains(pressed))
                continue;
            // An action of a window inside the main window is that window's.
            bool inner = false;
            for (QObject *o = a->parent(); o && !inner; o = o->parent())
                inner = qobject_cast<QMdiSubWindow *>(o) != nullptr;
            if (inner)
                continue;
            event->ignore();
            return true;
        }
        return false;
    }
};

// Alt with a letter is an access key: one that no control or menu claims
// does nothing, and is never typed into a box as its plain letter (a text
// box would otherwise take "n" from an Alt+N that finds no button). The
// key still goes to the box and its window without its text, so their own
// Alt handlers see it. AltGr (Ctrl+Alt) still types.
class AltKeysNeverType : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::AltModifier || k->text().isEmpty() || !k->text().at(0).isPrint())
            return false;
        if (!isTextBox(watched))
            return false;
        QKeyEvent bare(QEvent::KeyPress, k->key(), k->modifiers(), QString(), k->isAutoRepeat(), k->count());
        QCoreApplication::sendEvent(watched, &bare);
        k->setAccepted(bare.isAccepted());
        return true;
    }
};

// A box of several lines is one stop on the way through a window, as every
// other box: Tab and Shift+Tab move on and back (they would otherwise type a
// tab and never leave it), and Ctrl+Enter starts a new line, whatever the
// window does with Enter alone.
class MultiLineBoxes : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *p = qobject_cast<QPlainTextEdit *>(watched))
                p->setTabChangesFocus(true);
            else if (auto *t = qobject_cast<QTextEdit *>(watched))
                t->setTabChangesFocus(true);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) ||
            (k->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        if (auto *p = qobject_cast<QPlainTextEdit *>(watched); p && !p->isReadOnly()) {
            p->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        if (auto *t = qobject_cast<QTextEdit *>(watched); t && !t->isReadOnly()) {
            t->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        return false;
    }
};

// The keys of the window in front come before the main window's, as a
// Windows MDI program gives its active child's keys the first word: a key
// the active window inside the main window claims -- the underlined letter
// of one of its controls (a button, a labelled box, a group, a tab), or a
// shortcut or action of its own -- is that window's while it is in front,
// also where the main window's menu bar or one of its commands binds the
// same key ("&Print" against the main window's Alt+P, "Cl&ose" against
// "T&ools"). Qt alone would call such a
// key ambiguous and hand it to each claimant in turn: a menu command then
// did nothing ("Ambiguous shortcut overload"), the menu opened on one press
// and the button only took the focus on the next. Keys the window does not
// claim stay the main window's. An underlined letter the window shares with
// a window behind it is the front one's too.
class ChildKeysFirst : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            // A press is offered to the widget it is aimed at, then to each
            // widget that one lies in: it is looked at on its first offer
            // only (the window in front is the same for them all).
            auto *k = static_cast<QKeyEvent *>(event);
            if (!watched->isWidgetType() ||
                (k == m_offered && k->timestamp() == m_offeredAt && sequenceOf(k) == m_offeredKey))
                return false;
            m_offered = k;
            m_offeredAt = k->timestamp();
            m_offeredKey = sequenceOf(k);
            return shortcutOverride(watched, k);
        }
        // The press is delivered, or over: the next offer is another press.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            m_offered = nullptr;
        if (event->type() == QEvent::KeyPress && !m_pending.isEmpty())
            return keyPress(static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    static QKeySequence sequenceOf(const QKeyEvent *k)
    {
        return QKeySequence(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
    }
    static QWidget *widgetOf(QObject *o)
    {
        while (o && !o->isWidgetType())
            o = o->parent();
        return static_cast<QWidget *>(o);
    }
    // The window in front inside the main window, when the key comes from
    // inside it.
    static QWidget *frontWindow(QObject *focus)
    {
        QMdiArea *area = Windows::MdiArea();
        QMdiSubWindow *sub = area ? area->activeSubWindow() : nullptr;
        QWidget *from = widgetOf(focus);
        if (!sub || !sub->widget() || !from || !(sub == from || sub->isAncestorOf(from)))
            return nullptr;
        return sub->widget();
    }
    // Whether an action of the main window (not one of a window inside it)
    // runs on the key: it is enabled, shown, and so is every menu above it.
    static bool mainActionBinds(QAction *a, const QKeySequence &key)
    {
        if (!a->isEnabled() || !a->isVisible() || !a->shortcuts().contains(key))
            return false;
        for (QObject *o = a->parent(); o; o = o->parent()) {
            if (qobject_cast<QMdiSubWindow *>(o))
                return false;
            if (auto *m = qobject_cast<QMenu *>(o); m && (!m->menuAction()->isEnabled() || !m->menuAction()->isVisible()))
                return false;
        }
        return true;
    }
    static bool mainBinds(const QKeySequence &key)
    {
        ++gMainBindingLooks;
        QMainWindow *main = gMainWindow;
        if (!main)
            return false;
        // The menu bar holds the letters of all its menus, disabled and
        // hidden ones too.
        if (auto *bar = qobject_cast<QMenuBar *>(main->menuWidget()))
            for (QAction *a : bar->actions())
                if (QKeySequence::mnemonic(a->text()) == key)
                    return true;
        for (QAction *a : main->findChildren<QAction *>())
            if (mainActionBinds(a, key))
                return true;
        return false;
    }
    // Whether a letter is held by the menu bar's menus out of sight alone
    // (the company menu after login) and by nothing else of the main window:
    // the menu bar keeps the letters of its hidden menus, and one pressed
    // takes the keys into the menu bar with nothing shown chosen, where the
    // next keys open its other menus and Esc goes nowhere. (A menu shown but
    // disabled is drawn chosen there, and is left to the menu bar.)
    static bool heldOutOfSightOnly(const QKeySequence &key)
    {
        QMainWindow *main = gMainWindow;
        auto *bar = main ? qobject_cast<QMenuBar *>(main->menuWidget()) : nullptr;
        if (!bar)
            return false;
        bool held = false;
        for (QAction *a : bar->actions())
            if (QKeySequence::mnemonic(a->text()) == key) {
                if (a->isVisible())
                    return false;
                held = true;
            }
        if (!held)
            return false;
        for (QAction *a : main->findChildren<QAction *>())
            if (mainActionBinds(a, key))
                return false;
        return true;
    }
    // The text whose underlined letter a control shows, where its letter
    // reaches it.
    static QString accessText(QWidget *w)
    {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            return l->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            return g->title();
        return {};
    }
    // The controls, shortcuts and actions of the window the key reaches.
    static QList<QObject *> claimantsIn(QWidget *window, const QKeySequence &key)
    {
        QList<QObject *> out;
        const bool letter = key.count() == 1 && key[0].keyboardModifiers() == Qt::AltModifier;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            if (letter) {
                if (auto *t = qobject_cast<QTabBar *>(w)) {
                    for (int i = 0; i < t->count(); ++i)
                        if (t->isTabVisible(i) && t->isTabEnabled(i) && QKeySequence::mnemonic(t->tabText(i)) == key) {
                            out << w;
                            break;
                        }
                } else if (const QString text = accessText(w); !text.isEmpty() && QKeySequence::mnemonic(text) == key) {
                    out << w;
                }
            }
            for (QAction *a : w->actions())
                if (a->isEnabled() && a->shortcuts().contains(key))
                    out << a;
        }
        for (QShortcut *s : window->findChildren<QShortcut *>())
            if (auto *owner = qobject_cast<QWidget *>(s->parent());
                s->isEnabled() && s->key() == key && owner && owner->isVisible())
                out << s;
        return out;
    }
    // Whether a window behind the one in front underlines the letter too.
    static bool behindClaims(QWidget *front, const QKeySequence &key)
    {
        QMdiArea *area = Windows::MdiArea();
        if (!area)
            return false;
        for (QMdiSubWindow *sub : area->subWindowList())
            if (sub->widget() && sub->widget() != front && sub->isVisible() && !claimantsIn(sub->widget(), key).isEmpty())
                return true;
        return false;
    }

    bool shortcutOverride(QObject *watched, QKeyEvent *k)
    {
        m_pending = QKeySequence();
        m_claimants.clear();
        // Keys typed as text (a letter, a figure, Enter) are no command's:
        // they are let by at once, as every key typed into a box comes here.
        const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!mods && !(k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35))
            return false;
        // A modifier pressed on its own is no command.
        if (k->key() == Qt::Key_Control || k->key() == Qt::Key_Shift || k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta ||
            k->key() == Qt::Key_AltGr)
            return false;
        QWidget *front = frontWindow(watched);
        if (!front)
            return false;
        // An access key is the window's wherever else it is bound (the main
        // menu, a window behind it); another key only where the main window
        // binds it too, else Qt's own dispatch is left alone.
        const QKeySequence key = sequenceOf(k);
        const bool accessKey = mods == Qt::AltModifier && !(k->modifiers() & Qt::ShiftModifier);
        if (!mainBinds(key) && !(accessKey && behindClaims(front, key)))
            return false;
        const QList<QObject *> claimants = claimantsIn(front, key);
        if (claimants.isEmpty()) {
            // A letter of a menu out of sight alone is nobody's: it is taken
            // here, as a press that does nothing.
            if (accessKey && heldOutOfSightOnly(key)) {
                m_pending = key;
                k->accept();
                return true;
            }
            return false;
        }
        // The key goes to the window as a key press, not to the main
        // window's shortcut.
        m_pending = key;
        for (QObject *c : claimants)
            m_claimants << c;
        k->accept();
        return true;
    }

    bool keyPress(QKeyEvent *k)
    {
        const QKeySequence key = m_pending;
        QList<QPointer<QObject>> claimants;
        claimants.swap(m_claimants);
        m_pending = QKeySequence();
        if (key.isEmpty() || sequenceOf(k) != key)
            return false;
        QList<QObject *> live;
        for (const QPointer<QObject> &c : claimants)
            if (c)
                live << c;
        if (live.isEmpty()) {
            // A letter of a menu out of sight (above): nothing is pressed.
            if (claimants.isEmpty()) {
                k->accept();
                return true;
            }
            return false;
        }
        if (live.size() == 1) {
            press(live.first(), key);
        } else {
            // Several controls of the window share the key: each press
            // moves the focus to the next of them, as Qt does for them.
            // (A label's turn is its box's.)
            QList<QWidget *> controls;
            for (QObject *c : live) {
                if (!c->isWidgetType())
                    continue;
                auto *label = qobject_cast<QLabel *>(c);
                controls << (label && label->buddy() ? label->buddy() : static_cast<QWidget *>(c));
            }
            if (!controls.isEmpty()) {
                const qsizetype at = controls.indexOf(QApplication::focusWidget());
                controls.at((at + 1) % controls.size())->setFocus(Qt::ShortcutFocusReason);
            }
        }
        k->accept();
        return true;
    }

    // Presses the one claimant as its own access key or shortcut would. A
    // control is offered the key as a shortcut event first: one that takes
    // it (the program's image button) presses itself through its own steps.
    static void press(QObject *claimant, const QKeySequence &key)
    {
        if (auto *a = qobject_cast<QAction *>(claimant)) {
            a->trigger();
            return;
        }
        if (auto *s = qobject_cast<QShortcut *>(claimant)) {
            emit s->activated();
            return;
        }
        auto *w = static_cast<QWidget *>(claimant);
        QShortcutEvent offered(key, 0, false);
        if (QCoreApplication::sendEvent(w, &offered))
            return;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            QWidget *buddy = l->buddy();
            if (buddy->focusPolicy() != Qt::NoFocus)
                buddy->setFocus(Qt::ShortcutFocusReason);
            if (auto *b = qobject_cast<QAbstractButton *>(buddy))
                b->animateClick();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->animateClick();
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->isCheckable())
                g->setChecked(!g->isChecked());
            // The group's first control that takes the focus.
            for (QWidget *c : g->findChildren<QWidget *>())
                if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) {
                    c->setFocus(Qt::ShortcutFocusReason);
                    break;
                }
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i) && QKeySequence::mnemonic(t->tabText(i)) == key) {
                    t->setCurrentIndex(i);
                    break;
                }
        }
    }

    QKeySequence m_pending;
    QList<QPointer<QObject>> m_claimants;
    const QKeyEvent *m_offered = nullptr;  // the press being offered, until it is delivered
    quint64 m_offeredAt = 0;
    QKeySequence m_offeredKey;
};

// The narrowest a column gets when a list's columns are fitted.
constexpr int kNarrowestColumn = 36;

// Where a heading may break onto another line: at a space, or after a
// slash or a hyphen, as text wraps.
QStringList headingPieces(const QString &line)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : line) {
        if (c == QLatin1Char(' ')) {
            if (!piece.isEmpty())
                pieces << piece;
            piece.clear();
            continue;
        }
        piece += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('-')) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// The narrowest width a heading takes on at most `lines` lines, broken
// where text wraps; a piece that cannot break keeps its width.
int wrappedWidth(const QFontMetrics &fm, const QString &text, int lines)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList pieces = headingPieces(line);
        int low = 0;
        for (const QString &p : pieces)
            low = std::max(low, fm.horizontalAdvance(p));
        int high = std::max(low, fm.horizontalAdvance(line));
        const auto fits = [&](int width) {
            int used = 1;
            QString current;
            for (const QString &p : pieces) {
                const QString joined = current.isEmpty() ? p
                                       : current.endsWith(QLatin1Char('/')) || current.endsWith(QLatin1Char('-'))
                                           ? current + p
                                           : current + QLatin1Char(' ') + p;
                if (!current.isEmpty() && fm.horizontalAdvance(joined) > width) {
                    ++used;
                    current = p;
                } else {
                    current = joined;
                }
            }
            return used <= lines;
        };
        while (low < high) {
            const int mid = (low + high) / 2;
            if (fits(mid))
                high = mid;
            else
                low = mid + 1;
        }
        widest = std::max(widest, low);
    }
    return widest;
}

int headingLines(const QHeaderView *header)
{
    return std::max(1, header->property("headingLines").toInt());
}

// The look of a list's headings once they cannot all show on one line: each
// heading wraps where text wraps onto the lines its header has, and the
// header is as high as those lines, so a narrow column still shows its whole
// caption.
class WrappedHeadings : public QProxyStyle {
public:
    explicit WrappedHeadings(QHeaderView *header)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_header(header)
    {
        setParent(header);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption *opt, const QSize &size, const QWidget *w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, opt, size, w);
        if (const auto *h = qstyleoption_cast<const QStyleOptionHeader *>(opt); h && type == CT_HeaderSection) {
            const QFontMetrics &fm = opt->fontMetrics;
            const int lines = headingLines(m_header);
            s.setWidth(s.width() - fm.horizontalAdvance(h->text) + wrappedWidth(fm, h->text, lines));
            s.setHeight(std::max(s.height(), lines * fm.lineSpacing() + 6));
        }
        return s;
    }
    void drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override
    {
        if (const auto *h = qstyleoption_cast<const QStyleOptionHeader *>(opt);
            h && ce == CE_HeaderLabel && opt->fontMetrics.horizontalAdvance(h->text) > h->rect.width()) {
            proxy()->drawItemText(p, h->rect, int(h->textAlignment) | Qt::TextWordWrap, h->palette,
                                  h->state & State_Enabled, h->text, QPalette::ButtonText);
            return;
        }
        QProxyStyle::drawControl(ce, opt, p, w);
    }

private:
    const QHeaderView *m_header;
};

// Lets a header's headings take one more line (up to three); its views
// place their rows below the taller header.
void wrapHeadings(QAbstractItemView *view, QHeaderView *header)
{
    const int lines = headingLines(header) + 1;
    if (lines > 3)
        return;
    if (lines == 2)
        header->setStyle(new WrappedHeadings(header));
    header->setProperty("headingLines", lines);
    header->setMinimumHeight(lines * header->fontMetrics().lineSpacing() + 6);
    QMetaObject::invokeMethod(view, "updateGeometries");
}

// What a column needs to show its heading whole: the caption and the
// header's margins. The room a sort arrow takes counts only on the column
// sorted by, not on every heading as the header's own hint counts it.
int headingNeed(const QHeaderView *header, int section)
{
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int need = HeadingTextWidth(header, section) + 2 * margin + 4;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        need += header->height() + margin;
    return need;
}

// Whether the headings of these columns need more room on one line than
// the list has for them.
bool headingsOverflow(QHeaderView *header, const QList<int> &sections, int left)
{
    int needed = 0;
    for (const int i : sections)
        needed += std::max(kNarrowestColumn, headingNeed(header, i));
    return needed > left;
}

QHeaderView *columnHeaderOf(QObject *o)
{
    if (auto *tree = qobject_cast<QTreeView *>(o))
        return tree->isHeaderHidden() ? nullptr : tree->header();
    if (auto *table = qobject_cast<QTableView *>(o))
        return table->horizontalHeader()->isHidden() ? nullptr : table->horizontalHeader();
    return nullptr;
}

// Each column's share of the room: what its widest shown text needs (with
// its heading when headings fit too), the room to spare above that shared
// out in proportion to the widths the columns were given, so a narrowed
// list cuts no GSTIN, date or amount short while a wide column (a name)
// has room to give. Empty when the texts alone need more than the room.
QList<int> contentFit(QAbstractItemView *view, QHeaderView *header, const QList<int> &sections, int left,
                      bool withHeadings)
{
    QList<int> need;
    int needed = 0, slack = 0;
    for (const int i : sections) {
        int n = std::max(kNarrowestColumn, view->sizeHintForColumn(i));
        if (withHeadings)
            n = std::max(n, headingNeed(header, i));
        need << n;
        needed += n;
        slack += std::max(0, header->sectionSize(i) - n);
    }
    if (needed > left)
        return {};
    QList<int> sizes;
    int used = 0;
    for (int k = 0; k < sections.size(); ++k) {
        const int spare = std::max(0, header->sectionSize(sections[k]) - need[k]);
        int size = need[k] + (slack > 0 ? int(double(left - needed) * spare / slack) : 0);
        if (k == sections.size() - 1)
            size = std::max(need[k], left - used);  // the last one takes what is left
        used += size;
        sizes << size;
    }
    return sizes;
}

// Whether a column holds figures: its first row's text is aligned right.
bool figureColumn(QAbstractItemView *view, int column)
{
    const QAbstractItemModel *m = view->model();
    if (!m || m->rowCount(view->rootIndex()) == 0)
        return false;
    const QVariant a = m->data(m->index(0, column, view->rootIndex()), Qt::TextAlignmentRole);
    return a.isValid() && (Qt::Alignment(a.toInt()) & Qt::AlignRight);
}

// When the texts cannot all show whole, the figures still do: each column
// of figures keeps what its widest figure needs (with its heading, when
// headings count), and the text columns (a name, a GSTIN) share what is
// left, cut at their ends, rather than an amount showing cut short. Empty
// when even that does not fit.
QList<int> figuresFirst(QAbstractItemView *view, QHeaderView *header, const QList<int> &sections, int left,
                        bool withHeadings)
{
    QList<int> sizes;
    int figures = 0, texts = 0, textWidths = 0;
    for (const int i : sections) {
        if (figureColumn(view, i)) {
            int n = std::max(kNarrowestColumn, view->sizeHintForColumn(i));
            if (withHeadings)
                n = std::max(n, headingNeed(header, i));
            sizes << n;
            figures += n;
        } else {
            sizes << -1;
            ++texts;
            textWidths += header->sectionSize(i);
        }
    }
    int rest = left - figures;
    if (texts == 0 || figures == 0 || rest < kNarrowestColumn * texts)
        return {};
    // Short texts (a bill number, a date) show whole first; the longest (a
    // name, a GSTIN) share what is left in proportion to their widths.
    QList<int> order;
    QHash<int, int> textNeed;
    for (int k = 0; k < sections.size(); ++k)
        if (sizes[k] < 0) {
            order << k;
            textNeed[k] = std::max(kNarrowestColumn, view->sizeHintForColumn(sections[k]));
            if (withHeadings)
                textNeed[k] = std::max(textNeed[k], headingNeed(header, sections[k]));
        }
    std::stable_sort(order.begin(), order.end(), [&textNeed](int a, int b) { return textNeed[a] < textNeed[b]; });
    int remaining = texts;
    for (const int k : order) {
        if (rest - textNeed[k] < kNarrowestColumn * (remaining - 1))
            break;
        sizes[k] = textNeed[k];
        rest -= textNeed[k];
        textWidths -= header->sectionSize(sections[k]);
        --remaining;
    }
    int used = 0, seen = 0;
    for (int k = 0; k < sections.size(); ++k) {
        if (sizes[k] >= 0)
            continue;
        ++seen;
        int size = std::max(kNarrowestColumn, int(double(rest) * header->sectionSize(sections[k]) / std::max(1, textWidths)));
        if (seen == remaining)
            size = std::max(kNarrowestColumn, rest - used);  // the last shared column takes what is left
        used += size;
        sizes[k] = size;
    }
    return sizes;
}

// Whether some heading needs more than the texts of its column.
bool headingWiderThanTexts(QAbstractItemView *view, QHeaderView *header, const QList<int> &sections)
{
    for (const int i : sections)
        if (headingNeed(header, i) > std::max(kNarrowestColumn, view->sizeHintForColumn(i)))
            return true;
    return false;
}

// Each column's share with its texts and its heading whole. Where that does
// not fit and headings are wider than their texts, the headings wrap onto a
// second line, and onto a third where the headings alone still need more
// than the room. Empty when even that does not fit.
QList<int> fitWithHeadings(QAbstractItemView *view, QHeaderView *header, const QList<int> &sections, int left)
{
    QList<int> sizes = contentFit(view, header, sections, left, true);
    while (sizes.isEmpty() && headingWiderThanTexts(view, header, sections) &&
           (headingLines(header) < 2 || (headingLines(header) < 3 && headingsOverflow(header, sections, left)))) {
        wrapHeadings(view, header);
        sizes = contentFit(view, header, sections, left, true);
    }
    return sizes;
}

// Where the texts fit but not every heading beside them: the texts keep
// what they need, and the room above that goes to the headings that lack
// it, in proportion to what they lack. Empty when the texts alone do not fit.
QList<int> textsThenHeadings(QAbstractItemView *view, QHeaderView *header, const QList<int> &sections, int left)
{
    QList<int> need, lack;
    qint64 needed = 0, lacking = 0;
    for (const int i : sections) {
        const int n = std::max(kNarrowestColumn, view->sizeHintForColumn(i));
        need << n;
        lack << std::max(0, headingNeed(header, i) - n);
        needed += n;
        lacking += lack.last();
    }
    if (needed > left)
        return {};
    const qint64 extra = left - needed;
    QList<int> sizes;
    int used = 0;
    for (int k = 0; k < sections.size(); ++k) {
        const int give = lacking > 0 ? int(std::min<qint64>(lack[k], lack[k] * extra / lacking)) : 0;
        sizes << need[k] + give;
        used += sizes.last();
    }
    if (!sizes.isEmpty())
        sizes.last() += left - used;  // the last one takes what is left
    return sizes;
}

void fitColumns(QAbstractItemView *view, QHeaderView *header)
{
    const int room = view->viewport()->width();
    const int wide = header->length();
    if (room <= 0 || header->count() == 0)
        return;
    // A header holds each column at least as wide as its font's widest
    // glyph: with a font of wide glyphs (a maths or symbol face taken for
    // the desktop's) that is wider than the narrowest a fitted column gets,
    // and the narrowed columns stayed wider than the list, which scrolled
    // sideways. The floor is the fitter's own, whatever the font.
    if (header->minimumSectionSize() > kNarrowestColumn)
        header->setMinimumSectionSize(kNarrowestColumn);
    if (wide <= room) {
        // The columns fit; one too narrow for its texts takes room from
        // the others' spare room, the list's width staying as it is.
        bool cut = false;
        for (int i = 0; i < header->count() && !cut; ++i)
            cut = !header->isSectionHidden(i) && header->sectionSize(i) > 0 &&
                  header->sectionResizeMode(i) == QHeaderView::Interactive &&
                  std::max(view->sizeHintForColumn(i), headingNeed(header, i)) > header->sectionSize(i);
        if (!cut)
            return;
        QList<int> sections;
        int fixed = 0;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                continue;
            if (header->sectionResizeMode(i) == QHeaderView::Interactive || header->sectionResizeMode(i) == QHeaderView::Fixed)
                sections << i;
            else
                fixed += header->sectionSize(i);
        }
        QList<int> sizes = fitWithHeadings(view, header, sections, wide - fixed);
        if (sizes.isEmpty())
            sizes = textsThenHeadings(view, header, sections, wide - fixed);
        for (int k = 0; k < sizes.size(); ++k)
            header->resizeSection(sections[k], sizes[k]);
        return;
    }
    int sizable = 0, fixed = 0;
    QList<int> sections;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue;
        if (header->sectionResizeMode(i) == QHeaderView::Interactive || header->sectionResizeMode(i) == QHeaderView::Fixed) {
            sections << i;
            sizable += header->sectionSize(i);
        } else {
            fixed += header->sectionSize(i);
        }
    }
    const int left = room - fixed;
    if (sizable <= 0 || left < kNarrowestColumn * int(sections.size()))
        return;  // too many columns to show at once: the list scrolls
    QList<int> sizes = fitWithHeadings(view, header, sections, left);
    if (sizes.isEmpty())
        sizes = textsThenHeadings(view, header, sections, left);
    if (sizes.isEmpty())
        sizes = figuresFirst(view, header, sections, left, true);
    if (sizes.isEmpty())
        sizes = figuresFirst(view, header, sections, left, false);
    if (sizes.isEmpty()) {
        // The texts cannot all show whole: every column narrows alike.
        const double ratio = double(left) / sizable;
        int used = 0;
        for (int k = 0; k < sections.size(); ++k) {
            int size = std::max(kNarrowestColumn, int(header->sectionSize(sections[k]) * ratio));
            if (k == sections.size() - 1)
                size = std::max(kNarrowestColumn, left - used);
            used += size;
            sizes << size;
        }
    }
    for (int k = 0; k < sections.size(); ++k)
        header->resizeSection(sections[k], sizes[k]);
}

class FitListColumns : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_busy || (event->type() != QEvent::Show && event->type() != QEvent::Resize))
            return false;
        QObject *viewObject = event->type() == QEvent::Show ? watched : watched->parent();
        auto *view = qobject_cast<QAbstractItemView *>(viewObject);
        if (!view || (event->type() == QEvent::Resize && view->viewport() != watched))
            return false;
        QHeaderView *header = columnHeaderOf(view);
        if (!header || !view->isVisible())
            return false;
        if (event->type() == QEvent::Show)
            watchRows(view);
        fit(view, header);
        return false;
    }

private:
    void fit(QAbstractItemView *view, QHeaderView *header)
    {
        m_busy = true;
        fitColumns(view, header);
        m_busy = false;
    }
    // Most lists are filled after they show (a period's OK): rows loaded
    // later are fitted too, once the load is over, so a load of many rows
    // is fitted once rather than per row.
    void watchRows(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        if (!model || view->property("fitRowsModel").value<QObject *>() == model)
            return;
        view->setProperty("fitRowsModel", QVariant::fromValue<QObject *>(model));
        const QPointer<QAbstractItemView> v(view);
        const QPointer<FitListColumns> self(this);
        auto schedule = [v, self] {
            if (!v || v->property("fitRowsPending").toBool())
                return;
            v->setProperty("fitRowsPending", true);
            QTimer::singleShot(0, v, [v, self] {
                v->setProperty("fitRowsPending", false);
                QHeaderView *header = columnHeaderOf(v);
                if (self && !self->m_busy && header && v->isVisible())
                    self->fit(v, header);
            });
        };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view, schedule);
        QObject::connect(model, &QAbstractItemModel::modelReset, view, schedule);
    }

    bool m_busy = false;
};

class RefillFilter : public QObject {
public:
    RefillFilter(QComboBox *box, std::function<void()> refill) : QObject(box), m_box(box), m_refill(std::move(refill)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The focus coming back from the box's own list leaves the list
        // alone: refilling it there would drop the entry just picked in it.
        if (event->type() == QEvent::FocusIn && !m_busy
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason
            && (watched == m_box || (m_box->lineEdit() && watched == m_box->lineEdit())))
            refill();
        return false;
    }

private:
    void refill()
    {
        m_busy = true;
        const QString shown = m_box->currentText();
        const int index = m_box->currentIndex();
        const QString indexText = index >= 0 ? m_box->itemText(index) : QString();
        const bool wasBlocked = m_box->blockSignals(true);
        m_refill();
        const int again = m_box->findText(indexText, Qt::MatchFixedString);
        if (index >= 0 && again >= 0)
            m_box->setCurrentIndex(again);
        else if (index < 0)
            m_box->setCurrentIndex(-1);
        if (m_box->isEditable())
            m_box->setEditText(shown);
        m_box->blockSignals(wasBlocked);
        m_busy = false;
    }
    QComboBox *m_box;
    std::function<void()> m_refill;
    bool m_busy = false;
};

// When a window of its own (a message box, a dialog) closes and leaves the
// program with no active window, the main window takes the keys again.
// Without a window manager nothing else hands the focus back, and until a
// click every key, the main menu's shortcuts too, went nowhere.
class MainWindowTakesTheKeysBack : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Hide)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !w->isWindow() || w == gMainWindow || (w->windowFlags() & Qt::Popup) == Qt::Popup ||
            w->windowType() == Qt::ToolTip)
            return false;
        QTimer::singleShot(0, this, [] {
            QMainWindow *main = gMainWindow;
            if (main && main->isVisible() && !main->isMinimized() && !QApplication::activeWindow() &&
                !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
                main->activateWindow();
                QApplication::setActiveWindow(main);
            }
        });
        return false;
    }
};

// The main window taking the keys again (a message box or a window of its
// own gone, the program brought back) hands them to the window in front.
// Where that window's focus went with a panel it hid or disabled meanwhile
// (a master going back to its list after a save), Qt would take the first
// control of the main window's chain, in the home panel, and bring the home
// panel to the front: the next keys went there.
class FrontWindowKeepsTheKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate || watched != gMainWindow)
            return false;
        QMdiArea *area = Windows::MdiArea();
        QMdiSubWindow *front = area ? area->activeSubWindow() : nullptr;
        if (!front || !front->widget() || !front->isVisible() || !gMainWindow->isAncestorOf(front))
            return false;
        QWidget *held = gMainWindow->focusWidget();
        if (!held || !held->isVisible() || !held->isEnabled())
            Windows::FocusWhereTypingBegins(front->widget());
        return false;
    }
};

}  // namespace

int MainBindingLooks()
{
    return gMainBindingLooks;
}

void Install()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new EnterPressesButtons(qApp);
    qApp->installEventFilter(installed);
    qApp->installEventFilter(new FitListColumns(installed));
    qApp->installEventFilter(new AltKeysNeverType(installed));
    qApp->installEventFilter(new MenuKeysBeforeEditing(installed));
    qApp->installEventFilter(new MainWindowTakesTheKeysBack(installed));
    qApp->installEventFilter(new FrontWindowKeepsTheKeys(installed));
    qApp->installEventFilter(new EnterOpensListRows(installed));
    ListSearch::Install();
    qApp->installEventFilter(new MultiLineBoxes(installed));
    // Last, so that it is asked first: a key the window in front claims is
    // its own before any other rule sees it.
    qApp->installEventFilter(new ChildKeysFirst(installed));
}

int HeadingTextWidth(const QHeaderView *header, int section)
{
    const QAbstractItemModel *m = header->model();
    if (!m)
        return 0;
    const QString caption = m->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    QFont font = header->font();
    if (const QVariant f = m->headerData(section, header->orientation(), Qt::FontRole); f.isValid())
        font = f.value<QFont>();
    return wrappedWidth(QFontMetrics(font), caption, headingLines(header));
}

void RefillOnFocus(QComboBox *box, std::function<void()> refill)
{
    auto *f = new RefillFilter(box, std::move(refill));
    box->installEventFilter(f);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(f);
}

}  // namespace AppKeys
