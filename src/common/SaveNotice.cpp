#include "common/SaveNotice.h"

#include "common/Facades.h"
#include "common/ListPlace.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

namespace SaveNotice {

namespace {

bool g_pending = false;
bool g_delivering = false;
int g_commitLevel = 0;  // the event loop level the saving code ran at

// A handler that shows a message ("Entry Saved") or waits for an answer runs
// an event loop of its own: the notice waits until that handler is done, so
// that no list reloads under it (a loader waiting for the web is not entered
// twice).
void deliverOnceHandled()
{
    if (!g_pending)
        return;
    if (QThread::currentThread()->loopLevel() > g_commitLevel) {
        QTimer::singleShot(50, QCoreApplication::instance(), [] { deliverOnceHandled(); });
        return;
    }
    DeliverPending();
}

struct Delivering {
    bool was = g_delivering;
    Delivering() { g_delivering = true; }
    ~Delivering() { g_delivering = was; }
};

// A list read again keeps the user where they were: the window in front and
// the box being typed in stay so, whatever a loader focuses.
template <class F>
void keepingFocus(F &&reload)
{
    QMdiArea *area = Windows::MdiArea();
    const QPointer<QMdiSubWindow> active = area ? area->activeSubWindow() : nullptr;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    reload();
    if (area && active && area->activeSubWindow() != active)
        area->setActiveSubWindow(active);
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus();
}

QMdiSubWindow *frameOf(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(p))
            return sub;
    return nullptr;
}

bool onScreen(QWidget *w)
{
    if (!w->isVisible() || w->window()->isMinimized())
        return false;
    const QMdiSubWindow *sub = frameOf(w);
    return !sub || !sub->isMinimized();
}

// What a window that follows saves is told, and when: at once while it is
// on the screen, else once when it is shown again.
class Follower : public QObject {
public:
    Follower(QWidget *window, std::function<void()> reload, QAbstractButton *shownBy)
        : QObject(window), m_window(window), m_reload(std::move(reload)), m_shownBy(shownBy)
    {
        if (shownBy)
            // Connected after the window's own OK: runs once the list is loaded.
            connect(shownBy, &QAbstractButton::clicked, this, [this] {
                m_pressed = true;
                m_asked = asked();
            });
    }

    static Follower *of(QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *f = dynamic_cast<Follower *>(child))
                return f;
        return nullptr;
    }

    // A window that declares FollowSaves() follows through it.
    static Follower *byMember(QWidget *window)
    {
        Follower *f = of(window);
        if (!f)
            f = new Follower(window, [window] { QMetaObject::invokeMethod(window, kFollowMember, Qt::DirectConnection); },
                             nullptr);
        f->m_member = true;
        return f;
    }

    void notice()
    {
        if (!armed() || changedSinceLoad())
            return;
        if (!onScreen(m_window)) {
            m_stale = true;
            watch();
            return;
        }
        run();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_stale && (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange))
            // After the event: the frame's state and the window's visibility
            // are those of the shown window only then.
            QTimer::singleShot(0, this, [this] {
                if (m_stale && onScreen(m_window)) {
                    const Delivering delivering;
                    keepingFocus([this] { run(); });
                }
            });
        return false;
    }

private:
    // What the boxes of a window loaded by its OK ask for. A box the user has
    // changed and not yet confirmed with OK is not the list's period or
    // filter: such a window is not read again (its OK reads the books anyway).
    QString asked() const
    {
        QStringList out;
        for (QWidget *c : m_window->findChildren<QWidget *>()) {
            if (c->window() != m_window->window())
                continue;
            if (auto *e = qobject_cast<QLineEdit *>(c)) {
                if (!e->isReadOnly())
                    out << e->text();
            } else if (auto *b = qobject_cast<QComboBox *>(c)) {
                out << b->currentText();
            } else if (auto *a = qobject_cast<QAbstractButton *>(c); a && a->isCheckable()) {
                out << QString::number(a->isChecked());
            }
        }
        return out.join(QChar(0x1f));
    }
    bool changedSinceLoad() const { return m_shownBy && m_pressed && asked() != m_asked; }
    bool armed() const
    {
        if (!m_shownBy || m_pressed)
            return true;
        for (QAbstractItemView *v : m_window->findChildren<QAbstractItemView *>())
            if (v->window() == m_window->window() && v->model() && v->model()->rowCount() > 0)
                return true;
        return false;
    }
    void run()
    {
        if (m_running)
            return;  // a loader that lets events through is not entered again
        m_running = true;
        struct Done {
            bool &running;
            ~Done() { running = false; }
        } done{m_running};
        m_stale = false;
        if (m_member) {
            m_reload();
            return;
        }
        const MsgBox::Quiet quiet;
        ListPlace::ReloadWindow(m_window, m_reload);
        if (m_shownBy)
            m_asked = asked();
    }
    void watch()
    {
        if (m_watching)
            return;
        m_watching = true;
        m_window->installEventFilter(this);
        if (QMdiSubWindow *sub = frameOf(m_window))
            sub->installEventFilter(this);
        if (m_window->window() != m_window)
            m_window->window()->installEventFilter(this);
    }

    QWidget *m_window;
    std::function<void()> m_reload;
    QPointer<QAbstractButton> m_shownBy;
    bool m_pressed = false;
    QString m_asked;  // asked() after the last load
    bool m_member = false;
    bool m_stale = false;
    bool m_watching = false;
    bool m_running = false;
};

}  // namespace

void Follow(QWidget *window, std::function<void()> reload, QAbstractButton *shownBy)
{
    if (window && !Follower::of(window))
        new Follower(window, std::move(reload), shownBy);
}

void Follow(QWidget *window, QAbstractButton *ok)
{
    QPointer<QAbstractButton> button(ok);
    Follow(
        window,
        [button] {
            if (button)
                button->click();
        },
        ok);
}

void Committed(const Db &db)
{
    if (&db != &gCompanyDb || g_delivering || g_pending)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;  // no windows to tell
    g_pending = true;
    g_commitLevel = QThread::currentThread()->loopLevel();
    // Posted, not sent: the saving screen finishes its handler (and any
    // further writes of the same press) before anything reloads.
    QTimer::singleShot(0, app, [] { deliverOnceHandled(); });
}

bool Pending()
{
    return g_pending;
}

void DeliverPending()
{
    if (!g_pending || g_delivering)
        return;
    g_pending = false;
    const Delivering delivering;
    const QByteArray signature = QByteArray(kFollowMember) + "()";
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : Windows::Loaded())
        windows << w;
    keepingFocus([&] {
        for (const QPointer<QWidget> &w : windows) {
            // A window closed by an earlier one's reload is skipped.
            if (!w)
                continue;
            Follower *f =
                w->metaObject()->indexOfMethod(signature.constData()) >= 0 ? Follower::byMember(w) : Follower::of(w);
            if (f)
                f->notice();
        }
    });
}

}  // namespace SaveNotice
