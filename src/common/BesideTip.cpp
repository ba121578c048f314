#include "common/BesideTip.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <climits>

namespace BesideTip {

namespace beside_tip {

// The room between the tip and the area it tells of.
constexpr int kGap = 4;
// The narrowest a tip's lines are wrapped to beside an area (a label's
// width).
constexpr int kNarrowest = 80;

int overlap(const QRect &r, const QList<QRect> &boxes)
{
    int covered = 0;
    for (const QRect &b : boxes) {
        const QRect i = r.intersected(b);
        if (!i.isEmpty())
            covered += i.width() * i.height();
    }
    return covered;
}

bool onScreen(const QRect &r, const QRect &screen)
{
    return screen.contains(r);
}

// The tip centred on the area's height, kept within the screen's height.
QRect besideAt(int left, const QSize &size, const QRect &area, const QRect &screen)
{
    QRect r(QPoint(left, area.center().y() - size.height() / 2), size);
    if (r.bottom() > screen.bottom())
        r.moveBottom(screen.bottom());
    if (r.top() < screen.top())
        r.moveTop(screen.top());
    return r;
}

// The tip under or over the area, from its left edge, kept within the
// screen's width.
QRect alongAt(int top, const QSize &size, const QRect &area, const QRect &screen)
{
    QRect r(QPoint(area.left(), top), size);
    if (r.right() > screen.right())
        r.moveRight(screen.right());
    if (r.left() < screen.left())
        r.moveLeft(screen.left());
    return r;
}

// One tooltip's look, taking no click and no focus.
class TipLabel : public QLabel {
public:
    explicit TipLabel(QWidget *window)
        : QLabel(window, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                             Qt::BypassGraphicsProxyWidget)
    {
        setObjectName(QStringLiteral("besideTip"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        // What was typed is quoted in the tip as typed, never read as markup.
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setIndent(0);
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    }

    // The size of the tip when its lines may be at most maxWidth wide.
    QSize sizeFor(const QString &text, int maxWidth) const
    {
        const int m = QLabel::margin() + frameWidth();
        const int inner = std::max(1, maxWidth - 2 * m - 2);
        const QRect r = QFontMetrics(font()).boundingRect(QRect(0, 0, inner, INT_MAX / 4),
                                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        // Two spare pixels keep the lines broken where they were measured.
        return {r.width() + 2 * m + 2, r.height() + 2 * m};
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QStylePainter p(this);
        QStyleOptionFrame opt;
        opt.initFrom(this);
        p.drawPrimitive(QStyle::PE_PanelTipLabel, opt);
        p.end();
        QLabel::paintEvent(e);
    }
};

bool within(const QWidget *w, const QWidget *owner)
{
    return w && owner && (w == owner || owner->isAncestorOf(w));
}

// The boxes of the window a tip beside `in` should not cover, on the
// screen: every visible widget that takes a click's focus or acts on a
// click and holds no such widget inside it (a list's editor, a spin box's
// line), but `in`, what holds it and what it holds.
bool collectBoxes(const QWidget *w, const QWidget *in, QList<QRect> &out)
{
    bool added = false;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || c->isWindow() || !c->isVisible())
            continue;
        if (c == in || in->isAncestorOf(c))
            continue;
        if (c->isAncestorOf(in)) {
            added |= collectBoxes(c, in, out);
            continue;
        }
        if (collectBoxes(c, in, out)) {
            added = true;
            continue;
        }
        // A label that acts on a click shows the pointing hand over it.
        const bool clicked = c->testAttribute(Qt::WA_SetCursor) && c->cursor().shape() == Qt::PointingHandCursor;
        if (!(c->focusPolicy() & Qt::ClickFocus) && !clicked)
            continue;
        const QRect seen = c->visibleRegion().boundingRect();
        if (seen.isEmpty())
            continue;
        out << QRect(c->mapToGlobal(seen.topLeft()), seen.size());
        added = true;
    }
    return added;
}

class Controller : public QObject {
public:
    static Controller &instance()
    {
        static Controller *c = [] {
            auto *made = new Controller;
            made->setParent(qApp);
            return made;
        }();
        return *c;
    }

    void show(QWidget *in, const QRect &area, const QString &text)
    {
        if (!in || text.isEmpty() || !in->isVisible()) {
            hide();
            return;
        }
        QWidget *window = in->window();
        if (m_tip && m_tip->parentWidget() != window) {
            m_tip->hide();
            m_tip->deleteLater();
        }
        if (!m_tip || m_tip->parentWidget() != window)
            m_tip = new TipLabel(window);
        if (m_in != in) {
            unwatch();
            m_in = in;
            m_owner = in;
            for (QWidget *w = in; w; w = w->parentWidget()) {
                if (w->focusPolicy() != Qt::NoFocus) {
                    m_owner = w;
                    break;
                }
                if (w->isWindow())
                    break;
            }
            if (auto *edit = qobject_cast<QLineEdit *>(in))
                m_textWatch = connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) {
                    if (t != m_toldText)
                        hide();
                });
            m_goneWatch = connect(in, &QObject::destroyed, this, [this] { hide(); });
        }
        if (auto *edit = qobject_cast<QLineEdit *>(in))
            m_toldText = edit->text();
        ++m_serial;

        m_area = area;
        m_tip->setText(text);
        place();
        if (!m_filtering) {
            qApp->installEventFilter(this);
            // Once the focus has settled: a cell's editor going hands the
            // focus on before its grid takes it back.
            m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *) {
                QTimer::singleShot(0, this, [this] {
                    if (m_in && !within(QApplication::focusWidget(), m_owner))
                        hide();
                });
            });
            m_filtering = true;
        }
        if (!m_tip->isVisible()) {
            m_tip->show();
            // The window system is told at every showing that the tip takes
            // no input: the flag given as the window was made does not reach
            // it there (the tip would take the click meant for the box under
            // it), nor is it kept once the window is hidden.
            if (QWindow *handle = m_tip->windowHandle()) {
                handle->setFlag(Qt::WindowTransparentForInput, false);
                handle->setFlag(Qt::WindowTransparentForInput, true);
            }
        }
        m_timer.start(10000 + 40 * int(text.size()));
    }

    // The tip's place beside its area as the window now stands.
    void place()
    {
        QWidget *in = m_in;
        TipLabel *tip = m_tip;
        if (!in || !tip)
            return;
        if (!in->isVisible()) {
            hide();
            return;
        }
        const QRect global(in->mapToGlobal(m_area.topLeft()), m_area.size());
        const QScreen *screen = in->screen() ? in->screen() : QGuiApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : global.adjusted(-2000, -2000, 2000, 2000);
        // A list open in a window of its own lies over its box's window:
        // the boxes of both are minded.
        QList<QRect> boxes;
        for (QWidget *w = in->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
            collectBoxes(w, in, boxes);
            if (!(w->windowType() == Qt::Popup))
                break;
        }
        const QString text = tip->text();
        tip->setGeometry(Place(global, [tip, &text](int maxWidth) { return tip->sizeFor(text, maxWidth); }, room, boxes));
    }

    void hide()
    {
        m_timer.stop();
        if (m_tip)
            m_tip->hide();
        unwatch();
        if (m_filtering) {
            qApp->removeEventFilter(this);
            disconnect(m_focusWatch);
            m_filtering = false;
        }
        m_in = nullptr;
        m_owner = nullptr;
        m_toldText.clear();
    }

    void hideFor(const QWidget *beside)
    {
        if (beside && m_in == beside)
            hide();
    }

    QPointer<TipLabel> m_tip;
    QPointer<QWidget> m_in;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::Wheel:
            hide();
            break;
        case QEvent::KeyPress:
            // Beside a box that is no line edit (a grid's cell written, a
            // list box), a key moves on from what the tip spoke of; a key
            // that tells again keeps the tip it tells. The key is weighed
            // once, as the focus widget gets it, not again on its way to
            // the parents.
            if (m_in && !qobject_cast<QLineEdit *>(m_in.data()) && watched == QApplication::focusWidget()) {
                const quint64 at = m_serial;
                QTimer::singleShot(0, this, [this, at] {
                    if (m_serial == at)
                        hide();
                });
            }
            break;
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
        case QEvent::Move:
        case QEvent::Resize: {
            auto *w = qobject_cast<QWidget *>(watched);
            if (!w || !m_in || w == m_tip || (w != m_in && !w->isAncestorOf(m_in)))
                break;
            // The box moved with its window or its layout: the tip follows
            // it once the moves are done.
            if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
                QTimer::singleShot(0, this, [this, at = m_serial] {
                    if (m_serial == at && m_in && m_tip && m_tip->isVisible())
                        place();
                });
            else
                hide();
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    Controller()
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { hide(); });
    }

    void unwatch()
    {
        disconnect(m_textWatch);
        disconnect(m_goneWatch);
    }

    QPointer<QWidget> m_owner;
    QRect m_area;
    QString m_toldText;
    quint64 m_serial = 0;
    bool m_filtering = false;
    QTimer m_timer;
    QMetaObject::Connection m_textWatch, m_goneWatch, m_focusWatch;
};

}  // namespace beside_tip

QRect Place(const QRect &area, const std::function<QSize(int maxWidth)> &sizeFor, const QRect &screen,
            const QList<QRect> &boxes)
{
    using namespace beside_tip;
    const QSize whole = sizeFor(std::max(kNarrowest, screen.width() - 2 * kGap));
    QList<QRect> tried;
    auto free = [&](const QRect &r) {
        if (!onScreen(r, screen) || r.intersects(area))
            return false;
        tried << r;
        return overlap(r, boxes) == 0;
    };
    // The room beside the area up to the nearest box level with it (or the
    // screen's edge), on either side.
    auto roomBeside = [&](bool right) {
        const int top = area.top() - whole.height(), bottom = area.bottom() + whole.height();
        int edge = right ? screen.right() + 1 : screen.left() - 1;
        for (const QRect &b : boxes) {
            if (b.bottom() < top || b.top() > bottom)
                continue;
            if (right && b.left() > area.right())
                edge = std::min(edge, b.left());
            else if (!right && b.right() < area.left())
                edge = std::max(edge, b.right());
        }
        return right ? edge - kGap - (area.right() + 1 + kGap) : (area.left() - kGap) - (edge + 1 + kGap);
    };
    for (const bool right : {true, false}) {
        auto at = [&](const QSize &s) {
            return besideAt(right ? area.right() + 1 + kGap : area.left() - kGap - s.width(), s, area, screen);
        };
        if (free(at(whole)))
            return at(whole);
        const int room = roomBeside(right);
        if (room >= kNarrowest && room < whole.width()) {
            const QSize wrapped = sizeFor(room);
            if (wrapped.width() <= room && free(at(wrapped)))
                return at(wrapped);
        }
    }
    const QRect below = alongAt(area.bottom() + 1 + kGap, whole, area, screen);
    if (free(below))
        return below;
    const QRect above = alongAt(area.top() - kGap - whole.height(), whole, area, screen);
    if (free(above))
        return above;
    if (tried.isEmpty())
        return besideAt(std::min(area.right() + 1 + kGap, screen.right() + 1 - whole.width()), whole, area, screen);
    return *std::min_element(tried.cbegin(), tried.cend(), [&](const QRect &a, const QRect &b) {
        return overlap(a, boxes) < overlap(b, boxes);
    });
}

void Show(QWidget *beside, const QString &text)
{
    if (beside)
        beside_tip::Controller::instance().show(beside, beside->rect(), text);
}

void ShowAt(QWidget *in, const QRect &area, const QString &text)
{
    beside_tip::Controller::instance().show(in, area, text);
}

void Hide()
{
    beside_tip::Controller::instance().hide();
}

void HideFor(const QWidget *beside)
{
    beside_tip::Controller::instance().hideFor(beside);
}

QString Text()
{
    const auto &c = beside_tip::Controller::instance();
    return IsVisible() ? c.m_tip->text() : QString();
}

bool IsVisible()
{
    const auto &c = beside_tip::Controller::instance();
    return c.m_tip && c.m_tip->isVisible();
}

QRect Geometry()
{
    const auto &c = beside_tip::Controller::instance();
    return IsVisible() ? c.m_tip->geometry() : QRect();
}

QWidget *Widget()
{
    return beside_tip::Controller::instance().m_tip;
}

}  // namespace BesideTip
