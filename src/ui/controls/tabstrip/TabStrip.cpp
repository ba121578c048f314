/*
 * Lays out, paints and scrolls a row of tabs, and turns the host's mouse input into ItemClick and
 * ItemClose. Most changes end in Redraw, which borrows a painter through RequestPaint, recomputes
 * the layout, draws and gives the painter back through CompletePaint. Tab bounds, close box and
 * arrow box are kept in strip coordinates, where the first tab starts at 0; adding m_scrollOffset
 * + m_left gives the host's x, and the mouse handlers subtract it again. Hit tests therefore rely
 * on the rectangles of the last layout. TabStripWidget lends an image as the surface and copies it
 * to the screen.
 */
#include "ui/controls/tabstrip/TabStrip.h"

#include "ui/controls/button/ButtonMath.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
QColor tabStripColor(qint32 c) { return lvb::ToQColor(c); }
int tabStripButton(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0; }
} // namespace

TabStrip::TabStrip(QObject *parent) : QObject(parent) { InitColors(); }

// Mixes two colours channel by channel: weight 255 gives c1, 0 gives c2. With channels 200 and 100
// and weight 127 the result is 100 + 127 * 100 / 255 = 149, the fraction being dropped.
qint32 TabStrip::BlendColor(qint32 c1, qint32 c2, int weight)
{
    const qint32 a = lvb::TranslateColor(c1), b = lvb::TranslateColor(c2);
    weight = std::clamp(weight, 0, 255);
    auto ch = [weight](int x1, int x2) { return x2 + weight * (x1 - x2) / 255; };
    return lvb::Rgb(ch(lvb::RedOf(a), lvb::RedOf(b)), ch(lvb::GreenOf(a), lvb::GreenOf(b)),
                    ch(lvb::BlueOf(a), lvb::BlueOf(b)));
}

void TabStrip::InitColors()
{
    ActiveBackColor = LineColor = TabForeColor = lvb::Rgb(158, 207, 239);
    StripBackColor = BlendColor(lvb::kSysButtonFace, lvb::kSysWindow, 127);
    ActiveForeColor = lvb::TranslateColor(lvb::kSysButtonText);
}

void TabStrip::setShowCloseButton(bool on)
{
    if (on == m_showClose) {
        m_showClose = on;
        return;
    }
    m_showClose = on;
    Redraw();
}

void TabStrip::setLeft(int v)
{
    if (v == m_left)
        return;
    m_left = v;
    Redraw();
}

void TabStrip::setTop(int v)
{
    if (v == m_top)
        return;
    m_top = v;
    Redraw();
}

// Keys match without regard to case, so "HOME" finds the tab "Home" and AddItem refuses it as a
// duplicate.
int TabStrip::indexOf(const QString &key) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].Key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The pointer leads into m_tabs, so it must not be kept across adding or deleting a tab. A change
// made through it shows only after the next Redraw.
TabItem *TabStrip::Item(int position)
{
    if (position < 1 || position > m_tabs.size())
        return nullptr;
    return &m_tabs[position - 1];
}

TabItem *TabStrip::Item(const QString &key)
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : &m_tabs[i];
}

void TabStrip::Create(int left, int top, int width, int height)
{
    m_created = true;
    // The fonts must be set before Move, whose Redraw measures the captions with them.
    m_tabFont = QFont(QStringLiteral("Calibri"));
    m_tabFont.setPointSize(10);
    m_tabFont.setBold(true);
    m_activeFont = m_tabFont;
    m_activeFont.setPointSize(12);
    m_arrowFont = QFont(QStringLiteral("Tahoma"));
    m_arrowFont.setPointSize(10);
    Move(left, top, width, height);
}

// Scrolling to the right makes the offset negative. A positive one would leave a gap before the
// first tab, so it is cut to a margin of 3.
void TabStrip::positiveTo3()
{
    if (m_scrollOffset > 0)
        m_scrollOffset = 3;
}

void TabStrip::Move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_stripWidth = width;
    m_stripHeight = height;
    // Brings the end of the row into view. A row of 500 in a strip of 300 gets 300 - 500 - 28 =
    // -228, so the last tab ends at 272 and leaves room for the arrow box. A row of 200 gives 100,
    // which positiveTo3 turns into 3.
    m_scrollOffset = m_totalWidth > width ? width - m_totalWidth - 28 : width - m_totalWidth;
    positiveTo3();
    Redraw();
}

void TabStrip::ItemText(const QString &key, const QString &caption)
{
    const int i = indexOf(key);
    if (i < 0)
        return;
    m_tabs[i].text = caption;
    Redraw();
}

bool TabStrip::AddItem(const QString &key, const QString &caption)
{
    if (indexOf(key) >= 0)
        return false;
    TabItem t;
    t.Key = key;
    t.text = caption;
    m_tabs.push_back(t);
    ActivateItem(key);
    return true;
}

// Locks nest: two locks need two unlocks before Redraw works again. Unlocking does not paint what
// was held back, so the caller follows it with Redraw.
void TabStrip::LockUpdate(bool lock)
{
    m_lockCount += lock ? 1 : -1;
    if (m_lockCount < 0)
        m_lockCount = 0;
}

void TabStrip::DeleteItem(const QString &key)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_tabs.removeAt(i);
    Redraw();
}

void TabStrip::ActivateItem(const QString &key)
{
    if (key == m_activeKey)
        return;
    if (!m_activeKey.isEmpty())
        if (TabItem *t = Item(m_activeKey))
            t->Active = false;
    if (TabItem *t = Item(key)) {
        t->Active = true;
        m_activeKey = key;
        EnsureVisible(key);
    }
    Redraw();
}

bool TabStrip::IsExists(const QString &key) const { return indexOf(key) >= 0; }

// Changes only the scroll offset, judged by the bounds of the last layout; the picture follows
// with the next Redraw.
bool TabStrip::EnsureVisible(const QString &key)
{
    const TabItem *t = Item(key);
    if (!t)
        return false;
    const TabRect r = t->Bounds;
    // m_stripRect holds the visible part of the row here. Width 200 and offset -50 show 50 to 250:
    // a tab starting at 20 gets the offset 3 - 20 = -17, and one ending at 310 gets -50 - 60 - 28
    // = -138, which puts its right edge at 172, clear of the arrow box.
    if (r.left < m_stripRect.left)
        m_scrollOffset = 3 - r.left;
    else if (r.right < m_stripRect.right)
        return true;
    else
        m_scrollOffset = m_scrollOffset - (r.right - m_stripRect.right) - 28;
    positiveTo3();
    return true;
}

int TabStrip::MeasureText(const QFont &f, const QString &text) const
{
    return QFontMetrics(f).horizontalAdvance(text);
}

void TabStrip::Redraw()
{
    // While locked, or when the host lends no painter, the layout is not computed either, so
    // bounds and total width keep their former values.
    if (m_lockCount > 0)
        return;
    QPainter *dc = nullptr;
    // The pointer is read right after the signal, so the host's slot has to be connected directly,
    // not queued.
    emit RequestPaint(&dc);
    if (!dc)
        return;
    CalcLayout(dc);
    dc->save();
    // Only x is shifted; the rectangles already contain m_top.
    dc->translate(m_scrollOffset + m_left, 0);
    DrawBackground(dc);
    DrawTabs(dc);
    dc->restore();
    emit CompletePaint(dc);
}

// Places the tabs side by side from 0 and must run before drawing. The active tab is measured in
// its larger font, so a change of the active tab also moves its neighbours.
void TabStrip::CalcLayout(QPainter *)
{
    m_stripRect = TabRect{m_left, m_top, m_left + m_stripWidth, m_top + m_stripHeight + 1};
    TabRect r = m_stripRect;
    r.bottom -= 3;
    m_totalWidth = 0;
    m_closeRect = TabRect{};
    int x = 0;
    for (TabItem &t : m_tabs) {
        r.left = x;
        if (t.Active) {
            r.right = x + MeasureText(m_activeFont, t.text) + 10;
            if (m_showClose) {
                // The close box takes 16 of these 20 pixels. An active tab at 0 with a caption 60
                // wide ends at 60 + 10 + 20 = 90, with its box from 70 to 86.
                r.right += 20;
                m_closeRect = TabRect{r.right - 20, r.top + 4, r.right - 4, r.top + 20};
            }
        } else {
            r.right = x + MeasureText(m_tabFont, t.text) + 10;
        }
        t.Bounds = r;
        m_totalWidth += r.right - r.left;
        x = r.right;
    }
    // Until here left and right were host coordinates; from now on they are the visible range in
    // strip coordinates, which EnsureVisible and the drawing expect.
    m_stripRect.left = -m_scrollOffset;
    m_stripRect.right = m_stripWidth - m_scrollOffset;
}

void TabStrip::DrawBackground(QPainter *dc)
{
    const TabRect s = m_stripRect;
    dc->fillRect(s.toQRect(), tabStripColor(StripBackColor));
    dc->fillRect(QRect(s.left, s.bottom - 2, s.right - s.left, 2), tabStripColor(ActiveBackColor));
    dc->setPen(tabStripColor(LineColor));
    dc->drawLine(s.left, s.bottom - 3, s.right - 1, s.bottom - 3);
}

// Look 0 is the box at rest, 1 the lighter one under the mouse, 2 the darker one while pressed.
QImage TabStrip::closeIcon(int look) const
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor base = look == 0 ? QColor(200, 40, 40) : look == 1 ? QColor(235, 80, 80) : QColor(150, 20, 20);
    p.fillRect(QRect(1, 1, 14, 14), base);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(5, 5, 10, 10);
    p.drawLine(10, 5, 5, 10);
    return img;
}

void TabStrip::DrawTabs(QPainter *dc)
{
    dc->setFont(m_tabFont);
    // Both flags are found anew at each paint and decide whether a click on the arrows scrolls.
    m_canLeft = m_canRight = false;
    for (TabItem &t : m_tabs) {
        TabRect r = t.Bounds;
        if (r.intersects(m_stripRect)) {
            dc->fillRect(r.toQRect(), tabStripColor(StripBackColor));
            r.top += 3;
            if (t.Active) {
                dc->setFont(m_activeFont);
                // One row higher than the bounds, to cover the separator line of DrawBackground,
                // so the active tab runs into the band below it.
                dc->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top + 1), tabStripColor(ActiveBackColor));
                dc->setPen(tabStripColor(TabForeColor));
                dc->drawLine(r.right - 1, r.top, r.right - 1, r.bottom);
                if (m_showClose) {
                    dc->drawImage(QPoint(m_closeRect.left, m_closeRect.top), closeIcon(0));
                    // Keeps the caption centred in the part left of the close box.
                    r.right -= 20;
                }
                dc->setPen(tabStripColor(ActiveForeColor));
            } else {
                dc->setFont(m_tabFont);
                dc->setPen(tabStripColor(TabForeColor));
                dc->drawLine(r.right - 1, r.top + 3, r.right - 1, r.bottom - 3);
            }
            dc->drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, t.text);
        }
        if (r.right > m_stripRect.right - 30 || r.left > m_stripRect.right - 30)
            m_canRight = true;
        if (r.left < m_stripRect.left || r.right <= m_stripRect.left)
            m_canLeft = true;
    }
    // An empty rectangle means that there is no arrow box; HandleMouseDown tests for that. The box
    // is painted after the tabs because it lies over them.
    m_arrowRect = TabRect{};
    if (m_totalWidth > m_stripRect.right - m_stripRect.left) {
        m_arrowRect = TabRect{m_stripRect.right - 25, m_stripRect.top + 2, m_stripRect.right, m_stripRect.bottom - 2};
        dc->fillRect(m_arrowRect.toQRect(), tabStripColor(StripBackColor));
        // The two scroll marks: left and right pointing triangles.
        auto triangle = [&](bool leftMark, bool can) {
            const QColor c = tabStripColor(can ? TabForeColor : ActiveBackColor);
            const int cy = (m_arrowRect.top + m_arrowRect.bottom) / 2;
            const int x0 = leftMark ? m_arrowRect.left + 3 : m_arrowRect.right - 10;
            QPolygon poly;
            if (leftMark)
                poly << QPoint(x0, cy) << QPoint(x0 + 6, cy - 5) << QPoint(x0 + 6, cy + 5);
            else
                poly << QPoint(x0 + 6, cy) << QPoint(x0, cy - 5) << QPoint(x0, cy + 5);
            dc->setPen(Qt::NoPen);
            dc->setBrush(c);
            dc->drawPolygon(poly);
            dc->setBrush(Qt::NoBrush);
        };
        triangle(true, m_canLeft);
        triangle(false, m_canRight);
    }
}

// Repaints just the close box, at its place in the last layout. State 0 means the mouse is off the
// box, -1 that it is over it.
void TabStrip::DrawCloseButton(int button, int state)
{
    // Mouse moves call this constantly; an unchanged state costs no painting.
    if (state == m_lastCloseState)
        return;
    QPainter *dc = nullptr;
    emit RequestPaint(&dc);
    if (dc) {
        dc->save();
        dc->translate(m_scrollOffset + m_left, 0);
        const int look = state == 0 ? 0 : (button == 1 && m_closePressed) ? 2 : 1;
        dc->drawImage(QPoint(m_closeRect.left, m_closeRect.top), closeIcon(look));
        dc->restore();
        emit CompletePaint(dc);
    }
    m_lastCloseState = state;
}

void TabStrip::HandleMouseDown(int button, int x, int y)
{
    const int px = x - m_scrollOffset - m_left, py = y;
    m_closePressed = false;
    // The arrow box comes first since tabs may lie beneath it, and a click on it ends here even
    // when there is nothing to scroll.
    if (m_arrowRect.right > 0 && m_arrowRect.contains(px, py)) {
        // The left 10 of its 25 pixels scroll back by the width of the first tab, the other 15
        // forward by the width of the last.
        if (px < m_arrowRect.right - 15) {
            if (m_canLeft && !m_tabs.isEmpty()) {
                m_scrollOffset += m_tabs.first().Bounds.right - m_tabs.first().Bounds.left;
                positiveTo3();
                Redraw();
            }
        } else if (m_canRight && !m_tabs.isEmpty()) {
            m_scrollOffset -= m_tabs.last().Bounds.right - m_tabs.last().Bounds.left;
            Redraw();
        }
        return;
    }
    for (const TabItem &t : m_tabs) {
        if (!t.Bounds.contains(px, py))
            continue;
        if (button == 1 && t.Key == m_activeKey) {
            if (m_showClose && m_closeRect.contains(px, py)) {
                m_closePressed = true;
                // Under the mouse the state is already -1, and a second -1 would be skipped.
                // Passing through 0 forces the pressed look to be drawn.
                DrawCloseButton(button, 0);
                DrawCloseButton(button, -1);
            }
        } else if (button == 1) {
            // Both keys are copied first: ActivateItem overwrites m_activeKey, and a slot may
            // change the tab list that t refers to.
            const QString previous = m_activeKey;
            const QString key = t.Key;
            ActivateItem(key);
            emit ItemClick(button, previous, key);
        } else {
            // Any other button is reported as 2 and does not activate the tab; the empty previous
            // key marks that nothing was switched.
            emit ItemClick(2, QString(), t.Key);
        }
        return;
    }
    if (button == 2)
        emit ItemClick(2, QString(), QString());
}

void TabStrip::HandleMouseMove(int button, int x, int y)
{
    if (!m_showClose)
        return;
    const int px = x - m_scrollOffset - m_left;
    DrawCloseButton(button, m_closeRect.contains(px, y) ? -1 : 0);
}

void TabStrip::HandleMouseUp(int, int x, int y)
{
    if (!m_showClose)
        return;
    const int px = x - m_scrollOffset - m_left;
    if (m_closePressed) {
        // Cleared before the signal, so the receiver finds the strip at rest. Releasing outside
        // the box cancels the close, and the strip leaves deleting the tab to the receiver.
        m_closePressed = false;
        DrawCloseButton(0, 0);
        if (m_closeRect.contains(px, y))
            emit ItemClose(m_activeKey);
    } else {
        DrawCloseButton(0, 0);
    }
}

void TabStrip::ResetCloseButton()
{
    if (m_showClose)
        DrawCloseButton(0, 0);
}

// ----- host widget ----------------------------------------------------------

TabStripWidget::TabStripWidget(QWidget *parent) : QWidget(parent), m_strip(new TabStrip(this))
{
    // Without tracking, moves would arrive only with a button held and the close box could not
    // light up under the mouse.
    setMouseTracking(true);
    connect(m_strip, &TabStrip::RequestPaint, this, [this](QPainter **dc) {
        if (m_buffer.size() != size() || m_buffer.isNull()) {
            // An image without width or height is null and cannot be painted on, hence at least 1
            // by 1. Its pixels start undefined, hence the fill.
            m_buffer = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            m_buffer.fill(palette().color(QPalette::Window));
        }
        m_painter = new QPainter(&m_buffer);
        *dc = m_painter;
    });
    connect(m_strip, &TabStrip::CompletePaint, this, [this](QPainter *) {
        // The painter has to end before paintEvent reads the image, so each request needs its
        // CompletePaint before the next one.
        delete m_painter;
        m_painter = nullptr;
        update();
    });
    // Comes after the connections because Create already asks for a painter.
    m_strip->Create(0, 0, width(), height());
}

void TabStripWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_buffer.isNull())
        p.drawImage(0, 0, m_buffer);
}

void TabStripWidget::resizeEvent(QResizeEvent *)
{
    // Dropping the image makes the redraw in Move start on a freshly filled one of the new size.
    m_buffer = QImage();
    // CalcLayout adds 1 to the height. A widget 28 high passes 27, the strip's bottom is 28 again,
    // and the band fills the last two rows, 26 and 27.
    m_strip->Move(m_strip->left(), m_strip->top(), width(), height() - 1);
}

void TabStripWidget::mousePressEvent(QMouseEvent *e)
{
    m_strip->HandleMouseDown(tabStripButton(e->button()), int(e->position().x()), int(e->position().y()));
}

void TabStripWidget::mouseMoveEvent(QMouseEvent *e)
{
    // The mask keeps the left, right and middle buttons. Two held together match none of them and
    // count as 0.
    m_strip->HandleMouseMove(tabStripButton(Qt::MouseButton(int(e->buttons()) & 7)), int(e->position().x()),
                             int(e->position().y()));
}

void TabStripWidget::mouseReleaseEvent(QMouseEvent *e)
{
    m_strip->HandleMouseUp(tabStripButton(e->button()), int(e->position().x()), int(e->position().y()));
}

// No move arrives once the mouse is outside, so the lit close box is put back here.
void TabStripWidget::leaveEvent(QEvent *) { m_strip->ResetCloseButton(); }
