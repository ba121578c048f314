#include "common/WindowRegistry.h"

#include "common/AppKeys.h"

#include <algorithm>

#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "common/modDates.h"
#include "common/modWindowHelpers.h"

namespace Windows {
namespace {

QHash<QString, Factory> &factories()
{
    static QHash<QString, Factory> f;
    return f;
}

struct Loaded_ {
    QString name;
    QPointer<QWidget> window;
};

QList<Loaded_> &loaded()
{
    static QList<Loaded_> l;
    return l;
}

QPointer<QMdiArea> &area()
{
    static QPointer<QMdiArea> a;
    return a;
}

void prune()
{
    auto &l = loaded();
    l.erase(std::remove_if(l.begin(), l.end(), [](const Loaded_ &x) { return x.window.isNull(); }), l.end());
}

QMdiSubWindow *subWindowOf(QWidget *w)
{
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

// What a sub-window adds around its window: the frame and the title bar.
QSize frameAroundWindow(QMdiSubWindow *sub)
{
    const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    return {2 * frame, title + frame};
}

// The smallest size a window takes without squeezing its contents: what its
// layout needs, or for a window placed by hand the box around the children
// it shows; never below a minimum the window set itself.
QSize leastWindowSize(QWidget *w)
{
    QSize least(0, 0);
    if (w->layout()) {
        least = w->minimumSizeHint().expandedTo(QSize(0, 0));
    } else {
        QRect box;
        for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && !c->isHidden())
                box |= c->geometry();
        if (box.isValid())
            least = QSize(box.right() + 1, box.bottom() + 1);
    }
    return least.expandedTo(w->minimumSize());
}

// The scroll area that carries a window too large for the MDI area. Keys go
// on to the window (its own Page Up/Down and arrow handling), and a control
// that takes the focus, as the Enter key moves it, is scrolled into sight.
class WindowScrollArea : public QScrollArea {
public:
    explicit WindowScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("windowScrollArea"));
        // Never a place of the focus: it types nothing and passes its keys
        // on, so a focus that landed here (the window brought back to the
        // front as the list that opened it closed) left typing nowhere.
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The window paints its own background behind the scrolled contents.
        viewport()->setAutoFillBackground(false);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && widget() && widget()->isAncestorOf(now))
                ensureWidgetVisible(now);
        });
    }

protected:
    void keyPressEvent(QKeyEvent *e) override { e->ignore(); }
};

// Moves the window's contents (its layout, or its hand-placed children) into
// a scroll area that fills the window, so the window can take any size and
// what cannot shrink is reached by scrolling. The window stays the widget of
// its MDI frame and keeps its controls as descendants.
void makeWindowScrollable(QWidget *w, const QSize &least)
{
    // Moving the controls into the scrolled content takes the focus from
    // the box the window opened in; it goes back there, not to the first
    // button of the focus chain.
    const QPointer<QWidget> focus = w->focusWidget();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("windowContent"));
    const QSize minimum = w->minimumSize();
    const QSize maximum = w->maximumSize();
    if (QLayout *l = w->layout())
        content->setLayout(l);  // takes the layout with the widgets it holds
    else
        content->setMinimumSize(least);
    for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow())
            continue;
        const bool hidden = c->isHidden();
        const QRect place = c->geometry();
        c->setParent(content);
        c->setGeometry(place);
        c->setHidden(hidden);
    }
    content->setMinimumSize(content->minimumSize().expandedTo(minimum));
    content->setMaximumSize(maximum);
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *scroll = new WindowScrollArea(w);
    scroll->setWidget(content);
    auto *box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroll);
    if (focus && focus->isVisibleTo(w) && focus->isEnabled()) {
        focus->setFocus(Qt::OtherFocusReason);
        // The window opens at its top, as drawn: the area is not laid out
        // yet, and bringing the box into sight in it would scroll past the
        // window's heading.
        scroll->horizontalScrollBar()->setValue(0);
        scroll->verticalScrollBar()->setValue(0);
    }
}

// What a window asked for on its first showing, and the frame size it was
// given then (less, where the MDI area was smaller).
const char *const kAsked = "garnavoAsked";
const char *const kGiven = "garnavoGiven";

// A window cut down to the MDI area when it opened gets the room it asked
// for once the area grows: the main window made larger, or, on a 1024-pixel
// screen, the shortcut side bar giving way to the window that just opened.
// A window the user has sized or moved since keeps what the user gave it.
class GrowWithArea : public QObject {
public:
    explicit GrowWithArea(QMdiArea *a) : QObject(a), m_area(a) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Resize)
            return false;
        for (QMdiSubWindow *sub : m_area->subWindowList()) {
            QWidget *w = sub->widget();
            if (!w || sub->isMaximized() || sub->isMinimized() || sub->size() != w->property(kGiven).toSize())
                continue;
            const QSize room = m_area->viewport()->size() - frameAroundWindow(sub) - QSize(sub->x(), sub->y());
            const QSize grown = w->property(kAsked).toSize().boundedTo(room) + frameAroundWindow(sub);
            const QSize target = grown.expandedTo(sub->size());
            if (target != sub->size()) {
                sub->resize(target);
                w->setProperty(kGiven, sub->size());
            }
        }
        return false;
    }

private:
    QMdiArea *m_area;
};

void watchAreaGrowth(QMdiArea *a)
{
    if (a->viewport()->property("garnavoGrowWatched").toBool())
        return;
    a->viewport()->setProperty("garnavoGrowWatched", true);
    a->viewport()->installEventFilter(new GrowWithArea(a));
}

// A window that shows more than it did (a panel of its own, a result box)
// grows to what its contents then need, within the MDI area, instead of
// squeezing its buttons to slivers; it never shrinks by itself, so a size
// the user gave it stays while the contents fit.
class GrowWithContents : public QObject {
public:
    GrowWithContents(QMdiArea *a, QMdiSubWindow *sub, QWidget *w) : QObject(w), m_area(a), m_sub(sub), m_window(w) {}
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_window && e->type() == QEvent::LayoutRequest && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                grow();
            });
        }
        return false;
    }

private:
    void grow()
    {
        if (!m_area || !m_sub || !m_window->isVisible() || m_sub->isMaximized() ||
            m_window->findChild<QScrollArea *>(QStringLiteral("windowScrollArea"), Qt::FindDirectChildrenOnly))
            return;
        QSize least = leastWindowSize(m_window);
        // Lines that wrap (a panel's notes) need more height at the width
        // the window has than its layout's least size says.
        if (QLayout *l = m_window->layout(); l && l->hasHeightForWidth())
            least.setHeight(std::max(least.height(), l->totalHeightForWidth(std::max(m_window->width(), least.width()))));
        if (least.width() <= m_window->width() && least.height() <= m_window->height())
            return;
        const QSize around = frameAroundWindow(m_sub);
        const QSize room = m_area->viewport()->size() - around;
        if (room.width() <= 0 || room.height() <= 0)
            return;
        m_sub->resize(m_window->size().expandedTo(least).boundedTo(room) + around);
        // Grown past the area's edge, the frame moves back inside it.
        QRect g = m_sub->geometry();
        const QRect inside = m_area->viewport()->rect();
        if (g.right() > inside.right())
            g.moveRight(inside.right());
        if (g.bottom() > inside.bottom())
            g.moveBottom(inside.bottom());
        g.moveTopLeft(QPoint(std::max(0, g.left()), std::max(0, g.top())));
        m_sub->move(g.topLeft());
    }

    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_sub;
    QWidget *m_window;
    bool m_pending = false;
};

// On its first showing a window gets the size it asked for, never less than
// its contents need, and never more than the MDI area: a window larger than
// the area opens at the area's size, scrolling where its contents cannot
// shrink.
void fitWindowToArea(QMdiArea *a, QMdiSubWindow *sub, QWidget *w)
{
    static const char *const fitted = "garnavoFitted";
    if (w->property(fitted).toBool() || !a->isVisible())
        return;
    w->setProperty(fitted, true);
    const QSize around = frameAroundWindow(sub);
    const QSize room = a->viewport()->size() - around;
    if (room.width() <= 0 || room.height() <= 0)
        return;
    QSize least = leastWindowSize(w);
    QSize size = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
    size = size.expandedTo(least);
    // Lines that wrap (long options on a page) need more height at the
    // width the window gets than its layout's least size says: where that
    // is more than the area has, the window scrolls up and down rather
    // than squeezing its lines.
    if (QLayout *l = w->layout(); l && l->hasHeightForWidth()) {
        const int width = std::max(least.width(), std::min(size.width(), room.width()));
        least.setHeight(std::max(least.height(), l->totalHeightForWidth(width)));
        size = size.expandedTo(least);
    }
    if (least.width() > room.width() || least.height() > room.height()) {
        makeWindowScrollable(w, least);
        // Room for the scroll bar beside (or below) the contents.
        const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        if (least.height() > room.height())
            size.rwidth() += bar;
        if (least.width() > room.width())
            size.rheight() += bar;
    }
    sub->resize(size.boundedTo(room) + around);
    w->setProperty(kAsked, size);
    w->setProperty(kGiven, sub->size());
    watchAreaGrowth(a);
    if (w->layout())
        w->installEventFilter(new GrowWithContents(a, sub, w));
}

// A window that closes (or hides) itself while it holds the focus gives
// the front back to the window used before it. Left to itself, Qt would move
// the focus to the next control in the main window's chain before the MDI
// frame goes, which brings forward whichever window holds that control
// (often the home panel, made first) instead of the one it was opened from.
class FrontToPreviousOnHide : public QObject {
public:
    FrontToPreviousOnHide(QMdiSubWindow *sub, QWidget *window) : QObject(window), m_sub(sub), m_window(window) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::Hide || !m_sub || !m_sub->isVisible())
            return false;
        QMdiArea *a = m_sub->mdiArea();
        // The window in front: the one with the focus, or the area's current
        // one while the focus is nowhere (a question's box had it, as when
        // "Do You Want to Cancel Entry?" let the window go).
        QWidget *focus = QApplication::focusWidget();
        const bool focused = focus && (focus == m_window || m_window->isAncestorOf(focus));
        if (!a || !(focused || (!focus && a->currentSubWindow() == m_sub)))
            return false;
        const QList<QMdiSubWindow *> used = a->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = used.crbegin(); it != used.crend(); ++it) {
            if (*it == m_sub || !(*it)->isVisible() || !(*it)->widget() || (*it)->widget()->isHidden())
                continue;
            a->setActiveSubWindow(*it);
            break;
        }
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_sub;
    QWidget *m_window;
};

// A window that puts the focus nowhere itself opens with it in its first box
// in the Tab order, where typing begins: left to the MDI frame, the focus
// went to the first control made, often a Save or Close button, hidden or
// disabled ones too, and typed values went nowhere. With no box to type in
// (a master's entry disabled until New, a list face) it goes to the first
// list, where Enter opens a row, and with no list either to the first
// control: a window holding no focus takes none of its own keys, since its
// underlined letters act only while the focus is inside it.
void focusFirstBox(QWidget *window)
{
    if (QWidget *held = window->focusWidget(); held && held->isVisibleTo(window) && held->isEnabled())
        return;
    QWidget *list = nullptr, *first = nullptr;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const bool box = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                         qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                         qobject_cast<QTextEdit *>(w);
        auto *line = qobject_cast<QLineEdit *>(w);
        if (box && !(line && line->isReadOnly())) {
            // Not a step of the keyboard walk: a list that opens as the walk
            // reaches its box stays closed.
            if (DropsListOnFocus(w))
                w->setProperty("openingFocus", true);
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A list: a scrolled view of rows that is neither a box nor a panel
        // carrying controls.
        if (!list && !box && qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QScrollArea *>(w))
            list = w;
        if (!first && !(line && line->isReadOnly()))
            first = w;
    }
    if (QWidget *to = list ? list : first)
        to->setFocus(Qt::OtherFocusReason);
}

// Closing without the question, while CloseAll drops what is left.
int g_closingWithoutAsking = 0;

const char *const kEntryGuardName = "garnavoEntryGuard";

// Stands between an entry window and its close: a close while the window
// holds something goes ahead only after Yes. A QMdiSubWindow's close box
// closes its window first, so the frame stays too when the window does.
class EntryGuard : public QObject {
public:
    EntryGuard(QWidget *window, std::function<bool()> holds) : QObject(window), m_holds(std::move(holds))
    {
        setObjectName(QLatin1String(kEntryGuardName));
    }
    bool holds() const { return m_holds && m_holds(); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Close || watched != parent() || g_closingWithoutAsking > 0)
            return false;
        if (!holds() || AskCancelEntry())
            return false;
        event->ignore();
        return true;
    }

private:
    std::function<bool()> m_holds;
};

const char *const kFormGuardName = "garnavoFormGuard";

// The value a box of a form shows, or a null text for what is no box.
QString boxValue(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // The edit inside a combo or spin box is read through its owner.
        if (e->isReadOnly() || qobject_cast<QComboBox *>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            return QString();
        return QStringLiteral("=") + e->text();
    }
    if (auto *c = qobject_cast<QComboBox *>(w))
        return QStringLiteral("=") + c->currentText();
    if (auto *sp = qobject_cast<QAbstractSpinBox *>(w))
        return sp->isReadOnly() ? QString() : QStringLiteral("=") + sp->text();
    if (auto *pt = qobject_cast<QPlainTextEdit *>(w))
        return pt->isReadOnly() ? QString() : QStringLiteral("=") + pt->toPlainText();
    if (auto *te = qobject_cast<QTextEdit *>(w))
        return te->isReadOnly() ? QString() : QStringLiteral("=") + te->toPlainText();
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return static_cast<QAbstractButton *>(w)->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0");
    return QString();
}

// The guard of a master's form: it holds an entry while a box shows other
// than it did when the form was last settled, and the box is in sight or
// the user has been in it since. A box hidden by the window and never
// entered (a mode box, a frame it does not use now) holds nothing the user
// typed; a page of a tab or stack is only out of sight; a frame the user
// filled and that was then set aside still holds what was typed.
class FormGuard : public QObject {
public:
    FormGuard(QWidget *window, std::initializer_list<QWidget *> notEntries, std::initializer_list<QTreeWidget *> lines)
        : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(kFormGuardName));
        for (QWidget *w : notEntries)
            m_notEntries << w;
        for (QTreeWidget *l : lines)
            m_lines << l;
        settle();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            for (QWidget *p = now; p && p != m_window && m_window->isAncestorOf(p); p = p->parentWidget())
                m_entered.insert(p);
        });
    }
    void settle()
    {
        m_entered.clear();
        m_settledLines = linesText();
        m_settled.clear();
        for (QWidget *w : m_window->findChildren<QWidget *>())
            m_settled.insert(w, boxValue(w));
    }
    bool holds() const
    {
        if (linesText() != m_settledLines)
            return true;
        for (QWidget *w : m_window->findChildren<QWidget *>()) {
            const QString now = boxValue(w);
            if (now.isNull() || (!inSight(w) && !m_entered.contains(w)) || isNotEntry(w))
                continue;
            const auto was = m_settled.constFind(w);
            // A box made since counts once it holds something: a text box
            // any text, one figure too ("0" as well); a check or number box
            // once it is other than as it is made.
            if (was == m_settled.cend() ? holdsSomething(w, now) : *was != now)
                return true;
        }
        return false;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The first showing fills what a window fills as it opens (lists,
        // defaults): the form as it then stands is the one loaded.
        if (watched == m_window && event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            QTimer::singleShot(0, this, [this] { settle(); });
        }
        return false;
    }

private:
    static bool holdsSomething(QWidget *w, const QString &value)
    {
        const bool madeAtZero = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
                                qobject_cast<QAbstractSpinBox *>(w);
        return value.size() > 1 && !(madeAtZero && value == QLatin1String("=0"));
    }
    QStringList linesText() const
    {
        QStringList text;
        for (const QPointer<QTreeWidget> &l : m_lines)
            for (int i = 0; l && i < l->topLevelItemCount(); ++i)
                for (int c = 0; c < l->columnCount(); ++c)
                    text << l->topLevelItem(i)->text(c);
        return text;
    }
    bool isNotEntry(QWidget *w) const
    {
        for (const QPointer<QWidget> &n : m_notEntries)
            if (n && (n == w || n->isAncestorOf(w)))
                return true;
        return false;
    }
    bool inSight(QWidget *w) const
    {
        for (QWidget *p = w; p && p != m_window; p = p->parentWidget())
            if (p->isHidden() && !qobject_cast<QStackedWidget *>(p->parentWidget()))
                return false;
        return true;
    }

    QWidget *m_window;
    QList<QPointer<QWidget>> m_notEntries;
    QList<QPointer<QTreeWidget>> m_lines;
    QStringList m_settledLines;
    QHash<QWidget *, QString> m_settled;
    QSet<QWidget *> m_entered;
    bool m_shown = false;
};

// A window's guard of a kind, found by its name among the window's children.
template <class Guard>
Guard *childGuard(QWidget *window, const char *name)
{
    if (!window)
        return nullptr;
    for (QObject *c : window->children())
        if (c->objectName() == QLatin1String(name))
            if (auto *g = dynamic_cast<Guard *>(c))
                return g;
    return nullptr;
}

FormGuard *formGuardOf(QWidget *window)
{
    return childGuard<FormGuard>(window, kFormGuardName);
}

EntryGuard *guardOf(QWidget *window)
{
    return childGuard<EntryGuard>(window, kEntryGuardName);
}

}  // namespace

bool Register(const QString &name, Factory factory)
{
    if (factory)
        factories().insert(name, std::move(factory));
    else
        factories().remove(name);
    return true;
}

Factory FactoryOf(const QString &name)
{
    return factories().value(name);
}

bool IsRegistered(const QString &name)
{
    return factories().contains(name);
}

QStringList RegisteredNames()
{
    return factories().keys();
}

QWidget *Find(const QString &name)
{
    prune();
    for (const auto &l : loaded())
        if (l.name == name)
            return l.window;
    return nullptr;
}

QWidget *Get(const QString &name)
{
    AppKeys::Install();
    if (QWidget *w = Find(name))
        return w;
    const auto it = factories().constFind(name);
    if (it == factories().constEnd())
        return nullptr;
    QWidget *w = (*it)();
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea *a = area()) {
        // A window that set its own size keeps it inside the MDI frame.
        const bool sized = w->testAttribute(Qt::WA_Resized);
        const QSize wanted = w->size();
        QMdiSubWindow *sub = a->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A window that closes itself (Esc, its Close button) takes its MDI
        // frame with it, so no empty frame stays behind.
        QObject::connect(w, &QObject::destroyed, sub, [sub] {
            sub->close();
            sub->deleteLater();
        });
        w->installEventFilter(new FrontToPreviousOnHide(sub, w));
        if (sized) {
            const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
            const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
            sub->resize(wanted.width() + 2 * frame, wanted.height() + title + frame);
        }
        sub->move(0, 0);
    }
    // Once the window sits in its frame: moving a window into another
    // parent clears the focus it holds.
    focusFirstBox(w);
    loaded().append({name, w});
    return w;
}

namespace {
// A window opened by a mouse press or double-click (a list's row) is shown
// while the button is still down: the release that follows goes to the
// window clicked, whose frame takes the front and the focus back, leaving
// the opened window behind it, where the next clicks meant for it miss.
// The opened window takes the front again once the button is let go.
class FrontAfterRelease : public QObject {
public:
    explicit FrontAfterRelease(QMdiSubWindow *sub) : QObject(qApp), m_sub(sub) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !m_done) {
            m_done = true;
            qApp->removeEventFilter(this);
            QPointer<QMdiSubWindow> sub = m_sub;
            QTimer::singleShot(0, this, [this, sub] {
                if (sub && sub->isVisible())
                    if (QMdiArea *a = sub->mdiArea(); a && a->activeSubWindow() != sub) {
                        sub->raise();
                        a->setActiveSubWindow(sub);
                    }
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_sub;
    bool m_done = false;
};
}  // namespace

QWidget *Show(const QString &name)
{
    QWidget *w = Get(name);
    if (!w)
        return nullptr;
    if (QMdiSubWindow *sub = subWindowOf(w)) {
        if (QMdiArea *a = area())
            fitWindowToArea(a, sub, w);
        sub->show();
        w->show();
        sub->raise();
        if (QMdiArea *a = area())
            a->setActiveSubWindow(sub);
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            new FrontAfterRelease(sub);
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

void Close(QWidget *window)
{
    if (!window)
        return;
    const bool closed = [&] {
        if (QMdiSubWindow *sub = subWindowOf(window))
            return sub->close();
        return window->close();
    }();
    // A closed window is gone for the registry at once, even though Qt deletes
    // it later: the next Show makes a fresh one.
    if (closed) {
        auto &l = loaded();
        l.erase(std::remove_if(l.begin(), l.end(), [window](const Loaded_ &x) { return x.window == window; }),
                l.end());
    }
    prune();
}

void Close(const QString &name)
{
    Close(Find(name));
}

bool ClosingAll()
{
    return g_closingWithoutAsking > 0;
}

void CloseAll()
{
    ++g_closingWithoutAsking;
    struct Done {
        ~Done() { --g_closingWithoutAsking; }
    } done;
    prune();
    const auto all = loaded();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        Close(it->window);
    // Windows that refused to close stay loaded; the rest are gone.
    prune();
}

void GuardEntry(QWidget *window, std::function<bool()> holdsEntry)
{
    if (!window || guardOf(window))
        return;
    window->installEventFilter(new EntryGuard(window, std::move(holdsEntry)));
}

void GuardForm(QWidget *window, std::initializer_list<QWidget *> notEntries, std::initializer_list<QTreeWidget *> lines)
{
    if (!window || guardOf(window))
        return;
    auto *form = new FormGuard(window, notEntries, lines);
    window->installEventFilter(form);
    GuardEntry(window, [form] { return form->holds(); });
}

void SettleForm(QWidget *window)
{
    if (FormGuard *g = formGuardOf(window))
        g->settle();
}

bool MayDropEntry(QWidget *window)
{
    return !HoldsEntry(window) || AskCancelEntry();
}

bool HoldsEntry(QWidget *window)
{
    const EntryGuard *g = guardOf(window);
    return g && g->holds();
}

bool CloseEntries()
{
    prune();
    const auto all = loaded();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QWidget *w = it->window;
        if (!w || !HoldsEntry(w))
            continue;
        // The user sees the entry the question is about.
        Show(it->name);
        Close(w);
        if (Find(it->name) == w)
            return false;
    }
    return true;
}

QList<QWidget *> Loaded()
{
    prune();
    QList<QWidget *> out;
    for (const auto &l : loaded())
        out << l.window;
    return out;
}

void FocusWhereTypingBegins(QWidget *window)
{
    if (window)
        focusFirstBox(window);
}

void SetMdiArea(QMdiArea *a)
{
    area() = a;
}

QMdiArea *MdiArea()
{
    return area();
}

bool SetControlText(QWidget *window, const QString &control, const QString &text)
{
    if (!window)
        return false;
    QWidget *c = window->findChild<QWidget *>(control);
    if (!c)
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(c))
        e->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(c))
        l->setText(text);
    else if (auto *cb = qobject_cast<QComboBox *>(c))
        cb->setCurrentText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(c))
        b->setText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(c))
        t->setPlainText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(c))
        p->setPlainText(text);
    else if (!c->setProperty("text", text)) {
        // A plain date picker takes its date as text ("dd-MM-yyyy").
        auto *d = qobject_cast<QDateTimeEdit *>(c);
        const QDate date = d ? ParseUserDate(text) : QDate();
        if (!date.isValid())
            return false;
        d->setDate(date);
    }
    return true;
}

QString ControlText(QWidget *window, const QString &control)
{
    if (!window)
        return {};
    QWidget *c = window->findChild<QWidget *>(control);
    if (!c)
        return {};
    if (auto *cb = qobject_cast<QComboBox *>(c))
        return cb->currentText();
    if (auto *t = qobject_cast<QTextEdit *>(c))
        return t->toPlainText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(c))
        return p->toPlainText();
    return c->property("text").toString();
}

bool Call(QWidget *window, const char *member)
{
    return window && QMetaObject::invokeMethod(window, member, Qt::DirectConnection);
}

}  // namespace Windows
