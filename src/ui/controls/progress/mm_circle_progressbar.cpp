/*
 * Paints a ring-shaped progress display and keeps its caption, timer and stored properties in step
 * with its fields. A typical setter stores the value, emits PropertyChanged, corrects the range
 * where there is one, and calls Redraw_Progressbar. That method refreshes the label and the timer
 * and schedules a paint; paintEvent then has Update_Progressbar draw the discs from the fields
 * alone. While the animation runs, TimerTick moves the two background arcs through the same
 * setters, so it signals and redraws like an outside change. WriteProperties and ReadProperties
 * carry the state to and from a map and must agree on names and defaults.
 */
#include "ui/controls/progress/mm_circle_progressbar.h"

#include "ui/controls/button/ButtonMath.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>

namespace {
// Colours are painted as plain RGB: a system colour is not resolved here.
QColor plain(qint32 c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }
} // namespace

// The label and the timer are children of the widget, so Qt deletes them with it.
mm_circle_progressbar::mm_circle_progressbar(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(QStringLiteral("100%"), this)), m_timer(new QTimer(this))
{
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_foreColor = lvb::TranslateColor(lvb::kSysButtonText);
    // TimerTick moves the arcs one degree at a time, so at 10 ms a full turn takes at least 3.6
    // seconds.
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &mm_circle_progressbar::TimerTick);
    resize(100, 100);
}

// A value outside 0 to 100 becomes 0, not the nearest bound; one within that range is then cut to
// the maximum. With a maximum of 50, 80 becomes 50, while 150 becomes 0.
void mm_circle_progressbar::setValue(int v)
{
    m_value = v;
    // The signal goes out before the range is corrected: a directly connected slot that reads
    // Value() sees the number as it was passed in.
    emit PropertyChanged(QStringLiteral("value"));
    if (m_value < 0 || m_value > 100)
        m_value = 0;
    if (m_value > m_max)
        m_value = m_max;
    Redraw_Progressbar();
}

// Makes one colour setter. The colour is stored as given, and signal and redraw follow even when
// it equals the old one.
#define COLOUR_SETTER(setter, field, name)                                                                   \
    void mm_circle_progressbar::setter(qint32 c)                                                              \
    {                                                                                                        \
        field = c;                                                                                           \
        emit PropertyChanged(QStringLiteral(name));                                                          \
        Redraw_Progressbar();                                                                                \
    }
COLOUR_SETTER(setProgressbarColor, m_progressColor, "ProgressbarColor")
COLOUR_SETTER(setprogressbar_frontof_color, m_frontColor, "progressbar_frontof_color")
COLOUR_SETTER(setBackColor, m_backColor, "BackColor")
COLOUR_SETTER(setProgressBackcolor, m_progressBack, "ProgressBackcolor")
COLOUR_SETTER(setprograssInactiveZone, m_inactive, "prograssInactiveZone")
#undef COLOUR_SETTER

void mm_circle_progressbar::setForeColor(qint32 c)
{
    m_foreColor = c;
    emit PropertyChanged(QStringLiteral("ForeColor"));
    // The caption is drawn by the label, not by paintEvent, so the colour goes into the label's
    // palette and the ring needs no redraw.
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, lvb::ToQColor(c));
    m_label->setPalette(pal);
}

void mm_circle_progressbar::setCaptionFont(const QFont &f)
{
    // The widget's own font has to change too: Redraw_Progressbar copies font() to the label, and
    // WriteProperties stores the font only once it has been set on the widget.
    setFont(f);
    emit PropertyChanged(QStringLiteral("Font"));
    m_label->setFont(f);
    centreLabel();
}

void mm_circle_progressbar::setCaptionVisible(bool on)
{
    m_captionVisible = on;
    emit PropertyChanged(QStringLiteral("CaptionVisible"));
    m_label->setVisible(on);
}

void mm_circle_progressbar::setTransparent(bool on)
{
    m_transparent = on;
    emit PropertyChanged(QStringLiteral("Transparent"));
    Redraw_Progressbar();
}

void mm_circle_progressbar::setEpaisseur(int v)
{
    m_thickness = v;
    emit PropertyChanged(QStringLiteral("Epaisseur"));
    // A thickness outside 1 to 50 falls back to the default of 10, so 60 gives 10 and not 50.
    if (m_thickness < 1 || m_thickness > 50)
        m_thickness = 10;
    Redraw_Progressbar();
}

void mm_circle_progressbar::setBorderColor(qint32 c)
{
    m_borderColor = c;
    emit PropertyChanged(QStringLiteral("BorderColor"));
    // Without a border the colour shows nowhere; it is kept for when the border is turned on.
    if (m_border)
        Redraw_Progressbar();
}

void mm_circle_progressbar::setBorder(bool on)
{
    m_border = on;
    emit PropertyChanged(QStringLiteral("Border"));
    Redraw_Progressbar();
}

// The maximum is at least 10, and the value is pulled down to it: with a value of 45, setMax(5)
// leaves both at 10.
void mm_circle_progressbar::setMax(int v)
{
    m_max = v;
    emit PropertyChanged(QStringLiteral("Max"));
    if (m_max < 10)
        m_max = 10;
    if (m_value > m_max)
        m_value = m_max;
    Redraw_Progressbar();
}

void mm_circle_progressbar::setUse_Gradient(bool on)
{
    m_gradient = on;
    emit PropertyChanged(QStringLiteral("Use_Gradient"));
    Redraw_Progressbar();
}

void mm_circle_progressbar::setCaptionSymbol(const QString &s)
{
    m_symbol = s;
    emit PropertyChanged(QStringLiteral("CaptionSymbol"));
    Redraw_Progressbar();
}

void mm_circle_progressbar::setValueVisibility(bool on)
{
    m_valueVisible = on;
    emit PropertyChanged(QStringLiteral("ValueVisibility"));
    Redraw_Progressbar();
}

// Makes one setter for an arc's start or length in degrees. An angle outside 0 to 360 becomes 0
// and is not wrapped round, so 370 gives 0 and not 10; TimerTick builds on this.
#define ARC_SETTER(setter, field, name)                                                                      \
    void mm_circle_progressbar::setter(int v)                                                                 \
    {                                                                                                        \
        field = v;                                                                                           \
        emit PropertyChanged(QStringLiteral(name));                                                          \
        field = clampDegrees(field);                                                                         \
        Redraw_Progressbar();                                                                                \
    }
ARC_SETTER(setAdvanced_Style_BackGroundCircle1_Start, m_arc1Start, "Advanced_Style_BackGroundCircle1_Start")
ARC_SETTER(setAdvanced_Style_BackGroundCircle1_Value, m_arc1Value, "Advanced_Style_BackGroundCircle1_Value")
ARC_SETTER(setAdvanced_Style_BackGroundCircle2_Start, m_arc2Start, "Advanced_Style_BackGroundCircle2_Start")
ARC_SETTER(setAdvanced_Style_BackGroundCircle2_Value, m_arc2Value, "Advanced_Style_BackGroundCircle2_Value")
#undef ARC_SETTER

void mm_circle_progressbar::setAdvanced_Style(bool on)
{
    // The redraw also settles the timer: leaving the advanced style stops it, and coming back
    // restarts it if the animation is still switched on.
    m_advanced = on;
    emit PropertyChanged(QStringLiteral("Advanced_Style"));
    Redraw_Progressbar();
}

void mm_circle_progressbar::setAdvanced_Style_Animation(bool on)
{
    m_animation = on;
    emit PropertyChanged(QStringLiteral("Advanced_Style_Animation"));
    // Only the advanced style has arcs to turn. In the plain style the wish is just remembered,
    // and Redraw_Progressbar starts the timer once both flags are set.
    if (m_animation && m_advanced)
        m_timer->start();
    else
        m_timer->stop();
}

bool mm_circle_progressbar::animationRunning() const { return m_timer->isActive(); }

void mm_circle_progressbar::TimerTick()
{
    if (!m_advanced) {
        m_timer->stop();
        return;
    }
    // Angles grow clockwise, so counting down turns the arcs anticlockwise. A start of 0 asks for
    // -1, which the setter turns into 0.
    setAdvanced_Style_BackGroundCircle1_Start(m_arc1Start - 1);
    setAdvanced_Style_BackGroundCircle2_Start(m_arc2Start - 1);
    // A start that has reached 0 goes on from 360, the same point on the circle: 2, 1, then 360 (0
    // only in passing), 359.
    if (m_arc1Start <= 0)
        setAdvanced_Style_BackGroundCircle1_Start(360);
    if (m_arc2Start <= 0)
        setAdvanced_Style_BackGroundCircle2_Start(360);
    Redraw_Progressbar();
}

// The share of the maximum as an angle: 45 of 100 gives 162 degrees. A negative value counts as 0,
// and the test on the maximum avoids a division by zero, since ReadProperties stores that number
// without setMax's lower bound.
double mm_circle_progressbar::ProgressSweep() const
{
    return m_max > 0 ? 360.0 * std::max(0, m_value) / m_max : 0.0;
}

void mm_circle_progressbar::centreLabel()
{
    // The label is as wide as the control, so its own centred alignment places the text sideways,
    // and only the height has to be worked out here.
    m_label->resize(width(), m_label->sizeHint().height());
    m_label->move((width() - m_label->width()) / 2, (height() - m_label->height()) / 2);
}

// Brings label and timer in line with the fields, then asks for a paint. Setters call it after
// their range checks, so that the caption shows the corrected value.
void mm_circle_progressbar::Redraw_Progressbar()
{
    ++m_repaints;
    m_label->setFont(font());
    centreLabel();
    // Starting a running QTimer begins its interval anew, so every redraw during the animation
    // puts the next tick a full interval away.
    if (m_advanced && m_animation)
        m_timer->start();
    else
        m_timer->stop();
    if (m_captionVisible) {
        // The caption gives the value itself, not its share of the maximum: 25 of 50 reads "25%"
        // beside a half-filled ring. With the value hidden only the symbol is left.
        QString caption = m_valueVisible ? QString::number(std::max(0, m_value)) : QString();
        if (!m_symbol.isEmpty())
            caption += m_symbol;
        m_label->setText(caption);
    }
    m_label->setVisible(m_captionVisible);
    // update() only schedules a paint, and Qt merges several requests into one, so the repeated
    // redraws of one tick do not paint each time.
    update();
}

void mm_circle_progressbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Update_Progressbar(p);
}

// Rings come from painting over: each smaller pie covers the middle of the one before, so the
// order of the calls must stay. At 100 by 100 with thickness 10 the three circles are 90, 70 and
// 50 wide, which leaves two visible bands of 10 around the inner disc.
void mm_circle_progressbar::Update_Progressbar(QPainter &p)
{
    // When transparent, nothing is filled here and what lies behind the control shows around the
    // circle.
    if (!m_transparent)
        p.fillRect(rect(), plain(m_backColor));
    p.setRenderHint(QPainter::Antialiasing, true);
    const double W = width(), H = height(), E = m_thickness;
    const QRectF O(5, 5, W - 10, H - 10);
    const QRectF R(E + 5, E + 5, W - 10 - 2 * E, H - 10 - 2 * E);
    const QRectF I(2 * E + 5, 2 * E + 5, W - 10 - 4 * E, H - 10 - 4 * E);
    // Angles in the graphics library's sense: degrees clockwise from three
    // o'clock.
    auto pie = [&p](const QRectF &r, double start, double sweep, const QColor &fill, const QColor *outline) {
        QPainterPath path;
        path.moveTo(r.center());
        // Qt counts arc angles anticlockwise, hence the two minus signs; a start of -90 is twelve
        // o'clock.
        path.arcTo(r, -start, -sweep);
        path.closeSubpath();
        // The outline is drawn before the fill, which then covers the line from the centre that
        // every pie path contains, even that of a full circle.
        if (outline) {
            p.setPen(QPen(*outline, 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        if (fill.isValid())
            p.fillPath(path, fill);
    };
    const QColor border = plain(m_borderColor);
    // The advanced style comes first: the gradient setting only has an effect when that style is
    // off.
    if (m_advanced) {
        for (auto [start, sweep] : {std::pair{m_arc1Start, m_arc1Value}, std::pair{m_arc2Start, m_arc2Value}})
            pie(O, start, sweep, plain(m_progressBack), m_border ? &border : nullptr);
    } else if (!m_gradient) {
        pie(O, -90, 360, plain(m_progressBack), m_border ? &border : nullptr);
    } else {
        // A radial shading of the back colour.
        QRadialGradient g(O.center(), O.width() / 2);
        g.setColorAt(0, plain(m_progressBack).lighter(115));
        g.setColorAt(1, plain(m_progressBack).darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(O);
    }
    // The full inactive ring lies under the progress arc, so it shows just where the arc has not
    // reached.
    pie(R, 0, 360, plain(m_inactive), nullptr);
    pie(R, -90, ProgressSweep(), plain(m_progressColor), nullptr);
    pie(I, -90, 360, plain(m_frontColor), nullptr);
}

void mm_circle_progressbar::resizeEvent(QResizeEvent *)
{
    // The control is kept square, its height following its width: 120 by 80 becomes 120 by 120.
    // The inner resize brings another resize event with equal sides, and that one does the redraw.
    if (height() != width()) {
        resize(width(), width());
        return;
    }
    Redraw_Progressbar();
}

// Stores what differs from the defaults named here. They must match those in ReadProperties, which
// fills in what was left out. Some differ from the initial field values: an untouched control has
// the value 45 and so writes it, because the default is 0.
void mm_circle_progressbar::WriteProperties(QVariantMap &bag) const
{
    auto put = [&bag](const char *name, const QVariant &v, const QVariant &def) {
        if (v != def)
            bag.insert(QString::fromLatin1(name), v);
    };
    put("value", m_value, 0);
    put("ProgressbarColor", m_progressColor, 0);
    put("progressbar_frontof_color", m_frontColor, 0);
    put("BackColor", m_backColor, 0);
    put("ProgressBackcolor", m_progressBack, 0);
    put("prograssInactiveZone", m_inactive, 0);
    // The literal is too large for an int and would be unsigned; the cast gives it the same type
    // as the field.
    put("ForeColor", m_foreColor, qint32(0x80000012));
    put("CaptionVisible", m_captionVisible, true);
    put("Transparent", m_transparent, false);
    put("Epaisseur", m_thickness, 10);
    put("BorderColor", m_borderColor, 0x515151);
    put("Border", m_border, false);
    put("Max", m_max, 100);
    put("Use_Gradient", m_gradient, false);
    put("CaptionSymbol", m_symbol, QStringLiteral("%"));
    put("ValueVisibility", m_valueVisible, true);
    put("Advanced_Style_BackGroundCircle1_Start", m_arc1Start, 150);
    put("Advanced_Style_BackGroundCircle1_Value", m_arc1Value, 100);
    put("Advanced_Style_BackGroundCircle2_Start", m_arc2Start, 0);
    put("Advanced_Style_BackGroundCircle2_Value", m_arc2Value, 45);
    put("Advanced_Style", m_advanced, true);
    put("Advanced_Style_Animation", m_animation, false);
    // Qt sets this attribute when the widget was given a font of its own; a font merely inherited
    // from the parent is not stored.
    if (testAttribute(Qt::WA_SetFont))
        bag.insert(QStringLiteral("Font"), font().toString());
}

// Fills the fields directly, so no PropertyChanged goes out and the setters' range corrections do
// not run. A missing key takes the default given here, not the value the field had before.
void mm_circle_progressbar::ReadProperties(const QVariantMap &bag)
{
    auto get = [&bag](const char *name, const QVariant &def) { return bag.value(QString::fromLatin1(name), def); };
    m_value = get("value", 0).toInt();
    m_progressColor = get("ProgressbarColor", 0).toInt();
    m_frontColor = get("progressbar_frontof_color", 0).toInt();
    m_backColor = get("BackColor", 0).toInt();
    m_progressBack = get("ProgressBackcolor", 0).toInt();
    m_inactive = get("prograssInactiveZone", 0).toInt();
    m_foreColor = get("ForeColor", qint32(0x80000012)).toInt();
    m_captionVisible = get("CaptionVisible", true).toBool();
    m_transparent = get("Transparent", false).toBool();
    m_thickness = get("Epaisseur", 10).toInt();
    m_borderColor = get("BorderColor", 0x515151).toInt();
    m_border = get("Border", false).toBool();
    m_max = get("Max", 100).toInt();
    m_gradient = get("Use_Gradient", false).toBool();
    m_symbol = get("CaptionSymbol", QStringLiteral("%")).toString();
    m_valueVisible = get("ValueVisibility", true).toBool();
    m_arc1Start = get("Advanced_Style_BackGroundCircle1_Start", 150).toInt();
    m_arc1Value = get("Advanced_Style_BackGroundCircle1_Value", 100).toInt();
    m_arc2Start = get("Advanced_Style_BackGroundCircle2_Start", 0).toInt();
    m_arc2Value = get("Advanced_Style_BackGroundCircle2_Value", 45).toInt();
    m_advanced = get("Advanced_Style", true).toBool();
    m_animation = get("Advanced_Style_Animation", false).toBool();
    if (bag.contains(QStringLiteral("Font"))) {
        QFont f;
        f.fromString(bag.value(QStringLiteral("Font")).toString());
        setFont(f);
    }
    m_label->setVisible(m_captionVisible);
    // The timer follows the two flags just read, so a stored animation starts without a call to a
    // setter.
    if (m_animation && m_advanced)
        m_timer->start();
    else
        m_timer->stop();
}
