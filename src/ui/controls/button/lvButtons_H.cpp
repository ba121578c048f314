/*
 * Draws a command, toggle or option button into a back buffer and turns mouse, key, focus and
 * window events into clicks. A change that affects the look goes through up to three steps in
 * order: BuildButtonRegion sets the shape and its edges, Layout reads those edges, and Redraw has
 * lvButtonPainter fill the buffer that paintEvent copies out. Redraw does nothing while
 * m_drawingSuspended is true. Input handlers keep the pressed and hover state in m_stateFlags and
 * end in DoClick, which needs m_lastButton to be 1. Buttons in mode 2 share a table of groups
 * keyed by container.
 */
#include "ui/controls/button/lvButtons_H.h"

#include "common/Facades.h"
#include "ui/controls/button/lvButtonPainter.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

using namespace lvb;

namespace {

// What UpdateOptionGroup is asked to do. Join also clears the other members when the joining
// button's value is true, just as ClearOthers does; only Query gives a meaningful return value.
enum GroupAction { ClearOthers = 0, Join = 1, Leave = 2, Query = 3 };

// Option groups: the option-mode buttons of one container, in the order in
// which they joined.
QHash<QWidget *, QList<QPointer<lvButtons_H>>> &optionGroups()
{
    // Built on first use and shared by all buttons. The entries are QPointers, which turn null
    // when a button dies, so code that walks a list tests each entry or removes the null ones
    // first.
    static QHash<QWidget *, QList<QPointer<lvButtons_H>>> groups;
    return groups;
}

// Windows virtual-key numbers; KeyDown and KeyUp report keys in this numbering, not in Qt's.
constexpr int kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40, kVkSpace = 32, kVkShift = 16;

// Maps a Qt key to its virtual-key number. F1 to F24 run on from 112, so F5 gives 112 + 4 = 116.
// Letters and digits have the same number in both systems and pass through unchanged.
int vkFromQt(int key)
{
    switch (key) {
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    case Qt::Key_Space: return kVkSpace;
    case Qt::Key_Shift: return kVkShift;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    return key & 0xFFFF;
}

// Numbers without a case of their own, such as 4, fall back to the arrow. setMousePointer deals
// with 0, and with 99 when an icon is set, before it comes here.
Qt::CursorShape cursorFor(int pointer)
{
    switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

lvButtons_H::lvButtons_H(QWidget *parent) : QAbstractButton(parent) { init(QString()); }

lvButtons_H::lvButtons_H(const QString &name, QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(name);
    init(name);
}

void lvButtons_H::init(const QString &name)
{
    // Without tracking, Qt sends moves only while a mouse button is held, and mouseMoveEvent is
    // where hovering starts.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget with the buffer, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new button shows its own name, centred, with the focus rectangle
    // allowed and the system button colours.
    m_caption = name;
    // The caption is kept twice, here and in the base class. Both are set together, because
    // paintEvent takes a difference between them as a text set from outside.
    QAbstractButton::setText(name);
    m_captionAlign = 2;
    m_showFocusRect = true;
    m_hoverForeColor = kSysButtonText;
    m_hoverBackColor = kSysButtonFace;
    m_backColor = kSysButtonFace;
    m_containerColor = parentWidget() ? FromQColor(parentWidget()->palette().color(QPalette::Window))
                                      : SystemColour(15);
    RefreshBackColours();
    resize(75, 23);
}

// Leaving goes through the current container, which may no longer be the one the button joined
// under. The loop therefore searches every group, and drops groups left empty so that the table
// keeps no keys for them.
lvButtons_H::~lvButtons_H()
{
    if (m_mode == 2)
        UpdateOptionGroup(Leave);
    // A destroyed member never stays in its group.
    for (auto it = optionGroups().begin(); it != optionGroups().end();) {
        it->removeAll(QPointer<lvButtons_H>());
        it->removeAll(this);
        if (it->isEmpty())
            it = optionGroups().erase(it);
        else
            ++it;
    }
    if (m_defaultWindow)
        m_defaultWindow->removeEventFilter(this);
}

QFont lvButtons_H::CaptionFont() const
{
    // sizeHint and Layout both measure with this font, so the two agree on how large a caption is.
    QFont f = font();
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A picture larger than 32 pixels does not widen the hint. For a caption of 60 x 13 with style 0
// and a 16 pixel picture at the side, the width is 60 + 16 + 16 + 8 = 100 and the height 13 + 10 =
// 23.
QSize lvButtons_H::sizeHint() const
{
    // The standard button size, or more when the caption and a picture
    // beside it need it.
    const QFontMetrics fm(CaptionFont());
    const QSize t = fm.boundingRect(QRect(0, 0, 2000, 2000), Qt::TextShowMnemonic, CaptionDisplayText(text())).size();
    const bool picture = m_pictureWidth + m_pictureHeight > 0 && m_pictureSizePx <= 32;
    int w = t.width() + 16 + (m_captionStyle != 0 ? 2 : 0);
    int h = t.height() + 10;
    if (picture && m_pictureAlign <= 3)
        w += m_pictureSizePx + 8;
    if (picture && m_pictureAlign >= 4)
        h += m_pictureSizePx + 4;
    return QSize(std::max(75, w), std::max(23, h));
}

// Outside design mode this is silent, so a setter that refuses a value then leaves no trace except
// the unchanged property.
void lvButtons_H::notice(const QString &text, const QString &title) const
{
    if (m_designMode)
        MsgBox::Show(text, MsgBox::vbInformation, title);
}

// ----- properties ---------------------------------------------------------

void lvButtons_H::setButtonStyle(int v)
{
    if (v < 0 || v > 7)
        return;
    const int old = m_buttonStyle;
    m_buttonStyle = v;
    // The region builder takes the style into account. Shapes up to 3 are always rebuilt, while
    // shapes 4 to 6 need it only when style 5 is entered or left: with shape 5, going from style 2
    // to 5 rebuilds and going from 2 to 3 does not.
    if (m_buttonShape <= 3 || ((old == 5 || v == 5) && m_buttonShape <= 6))
        BuildButtonRegion();
    Layout(false);
    RefreshBackColours();
    Redraw();
    emit PropertyChanged(QStringLiteral("BackStyle"));
}

// Leaving the group comes before m_mode changes, and joining with a true value clears the other
// members. On a change to mode 0 the value is dropped through setValue, which refuses true in that
// mode but accepts false, so listeners hear of it.
void lvButtons_H::setMode(int v)
{
    if (v < 0 || v > 2)
        return;
    if (m_mode == 2 && v != 2)
        UpdateOptionGroup(Leave);
    if (m_mode != 2 && v == 2) {
        m_mode = v; // the group's clearing looks at the mode of the joining button
        UpdateOptionGroup(Join);
    }
    if (v == 0 && m_mode != 0) {
        m_mode = 0;
        setValue(false);
    }
    m_mode = v;
    Redraw();
    emit PropertyChanged(QStringLiteral("Mode"));
}

void lvButtons_H::setCaption(const QString &v)
{
    m_caption = v;
    QAbstractButton::setText(v);
    UpdateAccessKey();
    Layout(false);
    Redraw();
    emit PropertyChanged(QStringLiteral("Caption"));
}

void lvButtons_H::UpdateAccessKey()
{
    // The key follows the caption: one without "&" releases the old key.
    const QChar key = AccessKeyFromCaption(m_caption);
    // Nothing to do if the key is the same and the grab matches it, meaning either a key with an
    // id or no key with id 0. Otherwise the old id is released before a new one is taken, so the
    // button holds at most one grab.
    if (key == m_accessKey && (m_shortcutId != 0) == !key.isNull())
        return;
    m_accessKey = key;
    if (m_shortcutId != 0) {
        releaseShortcut(m_shortcutId);
        m_shortcutId = 0;
    }
    if (!m_accessKey.isNull())
        m_shortcutId = grabShortcut(QKeySequence::mnemonic(QStringLiteral("&") + m_accessKey));
}

void lvButtons_H::setCaptionAlign(int v)
{
    if (v < 0 || v > 2)
        return;
    const bool hasPicture = m_pictureWidth + m_pictureHeight > 0;
    // Centred text fits with any picture. With the picture above or below (alignment 4 or 5) left
    // and right are refused, unless there is no picture to collide with.
    if (v == 2 || m_pictureAlign <= 3 || !hasPicture) {
        m_captionAlign = v;
        Layout(false);
        Redraw();
        emit PropertyChanged(QStringLiteral("CapAlign"));
    } else {
        notice(QStringLiteral("When button images are aligned top/bottom center, \r\n"
                              "button captions can only be center aligned"));
    }
}

void lvButtons_H::setCaptionStyle(int v)
{
    if (v < 0 || v > 2)
        return;
    m_captionStyle = v;
    if (!m_caption.isEmpty()) {
        Layout(false);
        Redraw();
    }
    emit PropertyChanged(QStringLiteral("CapStyle"));
}

void lvButtons_H::setCustomClick(int v)
{
    if (v < 0 || v > 8)
        return;
    // The notice only informs; the value is stored all the same and is there if the shape changes
    // later.
    if (v > 0 && m_buttonShape <= 6)
        notice(QStringLiteral("This property has no effect unless the Button Shape is a custom shape."));
    m_customClick = v;
    emit PropertyChanged(QStringLiteral("CustomClick"));
}

// Shapes 7 and 8 are cut from the picture, so they need one without transparency of its own. Any
// accepted shape change also centres the caption again.
void lvButtons_H::setButtonShape(int v)
{
    if (v < 0 || v > 8)
        return;
    if (v == 7 || v == 8) {
        if (m_picture.isNull() || m_pictureType == 1) {
            notice(QStringLiteral("The Picture Property must be assigned first and must be a bitmap or JPEG."));
            return;
        }
        // Size 4 is 16 + 8 * 4 = 48 pixels. It must be set while m_buttonShape still holds the old
        // shape, because setPictureSize refuses shapes 7 and 8. Drawing is suspended so that the
        // old shape is not painted with the new size, and the flag is then cleared directly since
        // DelayDrawing(false) would paint.
        if (PictureSize() != 4) {
            DelayDrawing(true);
            setPictureSize(4);
            m_drawingSuspended = false;
        }
    }
    m_buttonShape = v;
    m_captionAlign = 2;
    ResizeRoutine();
    DelayDrawing(false);
    emit PropertyChanged(QStringLiteral("Shape"));
}

void lvButtons_H::setPicture(const QImage &v)
{
    m_picture = v;
    if (m_pictureSizePx == 0)
        m_pictureSizePx = 16;
    // This settles the picture's type and size, on which the checks below and the later layout
    // depend.
    RefreshPicture();
    // Ordinary shapes get their scaled copy from Layout(true). Picture shapes get it from the
    // region build inside ResizeRoutine, and fall back to shape 0 when the new picture is empty or
    // has transparency.
    if (m_buttonShape <= 6) {
        Layout(true);
        Redraw();
    } else {
        if (m_picture.isNull()) {
            setButtonShape(0);
        } else if (m_pictureType == 1) {
            setButtonShape(0);
            notice(QStringLiteral("Icons cannot be used for custom buttons. Only use bitmaps or JPEGs.\r\n"
                                  "Button was changed to Rectangular shaped."));
        }
        ResizeRoutine();
    }
    emit PropertyChanged(QStringLiteral("Image"));
}

void lvButtons_H::setPictureAlign(int v)
{
    if (v < 0 || v > 5)
        return;
    m_pictureAlign = v;
    // A picture above or below allows centred text only. The value 2 is accepted whatever the new
    // alignment, so this call cannot be refused.
    if (v >= 4)
        setCaptionAlign(2);
    Layout(false);
    Redraw();
    emit PropertyChanged(QStringLiteral("ImgAlign"));
}

void lvButtons_H::setEnabledProperty(bool v) { setEnabled(v); }

void lvButtons_H::setShowFocusRect(bool v)
{
    m_showFocusRect = v;
    if (!(m_stateFlags & ShowAsDefaultFlag)) {
        Redraw();
    } else if (!m_designMode) {
        m_stateFlags &= ~ShowAsDefaultFlag;
        Redraw();
    } else {
        notice(QStringLiteral("The focus rectangle may appear on default buttons ONLY while in design mode, \r\n"
                              "but will not appear when the form is running."));
    }
    emit PropertyChanged(QStringLiteral("Focus"));
}

// The value must be stored before the group is told, as UpdateOptionGroup clears the others only
// if this button's value is true. The others are set to false, which does not start another round
// of clearing.
void lvButtons_H::setValue(bool v)
{
    if (v && m_mode == 0) {
        notice(QStringLiteral("This property is not applicable for command button modes."));
        return;
    }
    m_value = v;
    if (v && m_mode == 2)
        UpdateOptionGroup(ClearOthers);
    Redraw();
    // m_value is the real state; the base class's own checked state is kept off.
    QAbstractButton::setChecked(false);
    emit PropertyChanged(QStringLiteral("Value"));
}

// Turns pixels into the index 0 to 4, the reverse of setPictureSize: 32 pixels give (32 - 16) / 8
// = 2. A stored 0 counts as 16 pixels and gives index 0.
int lvButtons_H::PictureSize() const
{
    const int px = m_pictureSizePx == 0 ? 16 : m_pictureSizePx;
    return (px - 16) / 8;
}

void lvButtons_H::setPictureSize(int v)
{
    if (v < 0 || v > 4)
        return;
    if (m_buttonShape == 7 || m_buttonShape == 8) {
        notice(QStringLiteral("The picture size cannot be changed for Shaped buttons"));
        return;
    }
    m_pictureSizePx = 16 + 8 * v;
    Layout(true);
    Redraw();
    emit PropertyChanged(QStringLiteral("ImgSize"));
}

// A sum of bits, 2 for bold, 4 for italic and 8 for underline, so bold and underlined text gives
// 10.
int lvButtons_H::FontStyle() const
{
    const QFont f = font();
    return (f.bold() ? 2 : 0) | (f.italic() ? 4 : 0) | (f.underline() ? 8 : 0);
}

void lvButtons_H::setFontStyle(int v)
{
    QFont f = font();
    f.setBold(v & 2);
    f.setItalic(v & 4);
    f.setUnderline(v & 8);
    setFont(f); // the font change lays out and redraws
}

void lvButtons_H::setForeColor(Colour v)
{
    if (v == m_foreColor)
        return;
    // Stored before the hover colour follows it. setHoverForeColor compares with m_foreColor, and
    // a difference there would count as a separate hover colour and change the lock from 0 to 2.
    m_foreColor = v;
    if (m_hoverLocks == 0 || m_hoverLocks == 1)
        setHoverForeColor(v);
    // A changed text colour also ends a running DelayDrawing(true), so the Redraw below takes
    // effect.
    m_drawingSuspended = false;
    Redraw();
    emit PropertyChanged(QStringLiteral("cFore"));
}

void lvButtons_H::setBackColor(Colour v)
{
    m_backColor = v;
    // With locks 0 or 2 the hover background follows along: it takes the gradient colour when a
    // gradient is on, else the new back colour.
    if (m_hoverLocks == 0 || m_hoverLocks == 2)
        setHoverBackColor(m_gradientMode != 0 ? m_gradientColor : v);
    RefreshBackColours();
    Redraw();
    emit PropertyChanged(QStringLiteral("cBack"));
}

void lvButtons_H::setGradientColor(Colour v)
{
    // Assigned directly, because setHoverBackColor would raise the lock whenever the gradient
    // colour differs from the back colour, and the hover colour would then stop following.
    if ((m_hoverLocks == 0 || m_hoverLocks == 2) && m_gradientMode > 0)
        m_hoverBackColor = v;
    m_gradientColor = v;
    RefreshBackColours();
    if (m_gradientMode != 0)
        Redraw();
    emit PropertyChanged(QStringLiteral("cGradient"));
}

void lvButtons_H::setGradientMode(int v)
{
    if (v < 0 || v > 4)
        return;
    m_gradientMode = v;
    if (m_hoverLocks == 0 || m_hoverLocks == 2) {
        m_hoverBackColor = v > 0 ? m_gradientColor : m_backColor;
        RefreshBackColours();
    }
    Redraw();
    emit PropertyChanged(QStringLiteral("Gradient"));
}

// Works as a command, not a stored value: only true in design mode does anything. The gradient is
// switched off before the locks are set to 0, so that setHoverColorLocks copies the plain back
// colour into the hover colour.
void lvButtons_H::setResetDefaultColors(bool v)
{
    if (!v || !m_designMode)
        return;
    DelayDrawing(true);
    m_backColor = kSysButtonFace;
    setForeColor(kSysButtonText);
    setGradientColor(kSysButtonFace);
    setGradientMode(0);
    setHoverColorLocks(0);
    RefreshBackColours();
    DelayDrawing(false);
}

// The lock tells which hover colours stand on their own: 0 none, 1 the background, 2 the text, 3
// both. A colour that is not locked is copied here at once from the normal colours, and the colour
// setters keep it in step afterwards.
void lvButtons_H::setHoverColorLocks(int v)
{
    m_hoverLocks = v;
    if (v == 0 || v == 2)
        m_hoverBackColor = m_gradientMode != 0 ? m_gradientColor : m_backColor;
    if (v == 0 || v == 1)
        m_hoverForeColor = m_foreColor;
    RefreshBackColours();
    emit PropertyChanged(QStringLiteral("LockHover"));
}

void lvButtons_H::setHoverForeColor(Colour v)
{
    if (v == m_hoverForeColor)
        return;
    m_hoverForeColor = v;
    // Choosing a text colour of its own adds the text lock: 0 becomes 2 and 1 becomes 3. Setting
    // it equal to the normal text colour leaves the lock as it is.
    if (v != m_foreColor && (m_hoverLocks == 0 || m_hoverLocks == 1))
        m_hoverLocks = m_hoverLocks == 0 ? 2 : 3;
    emit PropertyChanged(QStringLiteral("cFHover"));
}

void lvButtons_H::setHoverBackColor(Colour v)
{
    if (v == m_hoverBackColor)
        return;
    m_hoverBackColor = v;
    // The counterpart for the background: 0 becomes 1 and 2 becomes 3.
    if (v != m_backColor && (m_hoverLocks == 0 || m_hoverLocks == 2))
        m_hoverLocks = m_hoverLocks == 0 ? 1 : 3;
    RefreshBackColours();
    emit PropertyChanged(QStringLiteral("cBHover"));
}

void lvButtons_H::setMousePointer(int v)
{
    m_mousePointer = v;
    // 99 shows the custom icon. Without an icon it ends in cursorFor, which gives the arrow, while
    // 0 drops the button's own cursor so that the parent's applies.
    if (v == 99 && !m_mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else if (v == 0)
        unsetCursor();
    else
        setCursor(cursorFor(v));
    emit PropertyChanged(QStringLiteral("mPointer"));
}

void lvButtons_H::setMouseIcon(const QImage &v)
{
    m_mouseIcon = v;
    // Removing the icon leaves the pointer number and the present cursor untouched.
    if (v.isNull())
        return;
    setMousePointer(99);
}

void lvButtons_H::setDefault(bool on)
{
    m_isDefault = on;
    QWidget *w = window();
    // One event filter on the window serves both Enter for the default button and Escape for the
    // cancel button, which is why setCancel comes through here too. When the button has moved to
    // another window, the filter moves with it. A button that is its own window installs none.
    if ((m_isDefault || m_isCancel) && w != this) {
        if (m_defaultWindow != w) {
            if (m_defaultWindow)
                m_defaultWindow->removeEventFilter(this);
            m_defaultWindow = w;
            w->installEventFilter(this);
        }
    }
    setDisplayAsDefault(hasFocus() || m_isDefault);
}

void lvButtons_H::setCancel(bool on)
{
    m_isCancel = on;
    setDefault(m_isDefault);
}

void lvButtons_H::Refresh()
{
    m_drawingSuspended = false;
    Redraw();
}

// Suspending only sets the flag. Resuming paints once, so several property changes can be made in
// between at the cost of a single redraw.
void lvButtons_H::DelayDrawing(bool suspend)
{
    m_drawingSuspended = suspend;
    if (!suspend)
        Refresh();
}

// ----- persistence --------------------------------------------------------

void lvButtons_H::WriteProperties(QVariantMap &bag) const
{
    // An invalid default means that the value is written every time. cBack needs this because its
    // default on reading is the parent's colour, which can differ from one host to the next.
    auto put = [&bag](const char *name, const QVariant &v, const QVariant &def) {
        if (!def.isValid() || v != def)
            bag.insert(QString::fromLatin1(name), v);
    };
    put("Caption", m_caption, QString());
    put("CapAlign", m_captionAlign, 2);
    put("BackStyle", m_buttonStyle, 0);
    put("Shape", m_buttonShape, 0);
    if (testAttribute(Qt::WA_SetFont))
        bag.insert(QStringLiteral("Font"), font().toString());
    put("cFore", m_foreColor, kSysButtonText);
    put("cFHover", m_hoverForeColor, kSysButtonText);
    // Compared with the back colour rather than a fixed one, as reading falls back to the back
    // colour too.
    put("cBHover", m_hoverBackColor, m_backColor);
    put("Focus", m_showFocusRect, true);
    put("LockHover", m_hoverLocks, 0);
    put("cGradient", m_gradientColor, kSysButtonFace);
    put("Gradient", m_gradientMode, 0);
    put("CapStyle", m_captionStyle, 0);
    put("Mode", m_mode, QVariant());
    put("Value", m_value, QVariant());
    put("CustomClick", m_customClick, 0);
    put("ImgAlign", m_pictureAlign, 0);
    if (!m_picture.isNull())
        bag.insert(QStringLiteral("Image"), m_picture);
    // Stored in pixels, not as the index 0 to 4 that setPictureSize takes.
    put("ImgSize", m_pictureSizePx, 16);
    put("Enabled", isEnabled(), true);
    put("cBack", m_backColor, QVariant());
    put("mPointer", m_mousePointer, 0);
    if (!m_mouseIcon.isNull())
        bag.insert(QStringLiteral("mIcon"), m_mouseIcon);
}

// Most fields are assigned directly, since the setters would raise the hover locks, refuse
// combinations that are only half loaded, or announce each step. The derived state follows at the
// end: picture, face colours, access key, group, then shape and layout.
void lvButtons_H::ReadProperties(const QVariantMap &bag)
{
    auto get = [&bag](const char *name, const QVariant &def) {
        const auto it = bag.constFind(QString::fromLatin1(name));
        return it == bag.constEnd() ? def : it.value();
    };
    m_containerColor = parentWidget() ? FromQColor(parentWidget()->palette().color(QPalette::Window))
                                      : SystemColour(15);
    DelayDrawing(true);
    m_caption = get("Caption", QString()).toString();
    QAbstractButton::setText(m_caption);
    m_captionAlign = get("CapAlign", 2).toInt();
    m_buttonStyle = get("BackStyle", 0).toInt();
    m_buttonShape = get("Shape", 0).toInt();
    m_gradientMode = get("Gradient", 0).toInt();
    m_gradientColor = get("cGradient", kSysButtonFace).toInt();
    m_foreColor = get("cFore", kSysButtonText).toInt();
    if (bag.contains(QStringLiteral("Font"))) {
        QFont f;
        f.fromString(bag.value(QStringLiteral("Font")).toString());
        setFont(f);
    }
    m_showFocusRect = get("Focus", true).toBool();
    m_mode = get("Mode", 0).toInt();
    m_value = get("Value", false).toBool();
    m_customClick = get("CustomClick", 0).toInt();
    m_picture = get("Image", QImage()).value<QImage>();
    m_pictureSizePx = get("ImgSize", 16).toInt();
    m_pictureAlign = get("ImgAlign", 0).toInt();
    m_hoverForeColor = get("cFHover", kSysButtonText).toInt();
    setEnabled(get("Enabled", true).toBool());
    const Colour hostBack = parentWidget() ? FromQColor(parentWidget()->palette().color(QPalette::Window))
                                           : kSysButtonFace;
    // Read before the hover background, which uses it as its default.
    m_backColor = get("cBack", hostBack).toInt();
    m_hoverBackColor = get("cBHover", m_backColor).toInt();
    m_hoverLocks = get("LockHover", 0).toInt();
    m_captionStyle = get("CapStyle", 0).toInt();
    const QImage icon = get("mIcon", QImage()).value<QImage>();
    if (!icon.isNull())
        setMouseIcon(icon);
    // Comes after the icon, so that a stored 99 finds it. setMouseIcon has set the pointer to 99
    // by then, and the stored number replaces that.
    setMousePointer(get("mPointer", 0).toInt());

    RefreshPicture();
    RefreshBackColours();
    setCaption(m_caption);
    if (m_mode == 2)
        UpdateOptionGroup(Join);
    // Must be cleared first, because ResizeRoutine stops after renewing the buffer while drawing
    // is suspended.
    m_drawingSuspended = false;
    ResizeRoutine();
}

// ----- geometry -----------------------------------------------------------

void lvButtons_H::ResizeRoutine()
{
    m_buffer = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    m_buffer.fill(ToQColor(m_containerColor));
    if (m_drawingSuspended)
        return;
    BuildButtonRegion();
    Layout(false);
    Redraw();
}

void lvButtons_H::resizeEvent(QResizeEvent *)
{
    // The running build goes on with the new size by itself. A full ResizeRoutine here would lay
    // out and paint with regions that are only half set.
    if (m_inRegionBuild) {
        // A resize from inside the region build only renews the buffer.
        m_buffer = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
        m_buffer.fill(ToQColor(m_containerColor));
        return;
    }
    ResizeRoutine();
}

// Sets the window, face and inner regions, the left and right edges for Layout, and the widget's
// mask. It may resize the button, and m_inRegionBuild keeps the resize event this causes from
// starting a second build.
void lvButtons_H::BuildButtonRegion()
{
    if (m_inRegionBuild)
        return;
    m_inRegionBuild = true;
    const int shape = m_buttonShape;
    m_faceRegion = QRegion();
    m_innerRegion = QRegion();
    m_hasFaceRegion = false;
    m_leftEdgeX = 0;
    m_rightEdgeX = width();
    if (m_buffer.size() != size()) {
        m_buffer = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
        m_buffer.fill(ToQColor(m_containerColor));
    }
    // These shapes may need another width than the present one for their height. The resize comes
    // before the regions are built, so that they are built for the final width.
    if (shape >= 1 && shape <= 3) {
        const int w = SlantedWidth(width(), height());
        if (w != width()) {
            const bool old = m_drawingSuspended;
            m_drawingSuspended = true;
            resize(w, height());
            m_drawingSuspended = old;
        }
    }
    if (shape <= 6) {
        ShapeRegions r = BuildShapeRegions(shape, m_buttonStyle, isEnabled(), width(), height());
        m_windowRegion = r.window;
        m_faceRegion = r.face;
        m_innerRegion = r.inner;
        m_hasFaceRegion = r.hasFace;
        m_leftEdgeX = r.leftEdgeX;
        m_rightEdgeX = r.rightEdgeX;
        // The rim is painted after any resize above, because a resize event during the build
        // refills the buffer and would wipe out a rim drawn earlier.
        if (shape >= 4 && m_buttonStyle != 5)
            lvButtonPainter(*this).PaintShapeRim();
    } else if (m_pictureWidth > 0 && m_pictureHeight > 0) {
        // The button takes the size of the picture fitted into it, so the mask made from the
        // scaled picture covers the button exactly.
        const QSize f = FitPicture(m_pictureWidth, m_pictureHeight, width(), height());
        const bool old = m_drawingSuspended;
        m_drawingSuspended = true;
        if (f.width() > 0 && f.height() > 0)
            resize(f);
        m_drawingSuspended = old;
        m_rightEdgeX = width();
        QRegion region(0, 0, width(), height());
        // Cuts the transparent pixels out of region and sets m_faceRegion and m_innerRegion along
        // the way.
        BuildPictureCache(width(), height(), &region);
        m_windowRegion = region;
        m_hasFaceRegion = true;
        lvButtonPainter(*this).PaintShapeRim();
    }
    if (m_rightEdgeX == 0)
        m_rightEdgeX = width();
    // The mask limits both what is shown and where the mouse counts. hitButton tests the same
    // region, so a click in a cut-off corner is no click.
    setMask(m_windowRegion & QRegion(rect()));
    // Redraw compares this with the current size to see whether the regions still fit.
    m_builtSize = size();
    m_inRegionBuild = false;
}

// Collects the current state for LayoutCaptionAndPicture and keeps the result in m_layout. It
// needs the edges from BuildButtonRegion, so it runs after the build whenever both are needed.
void lvButtons_H::Layout(bool rebuildPicture)
{
    LayoutInput in;
    in.width = width();
    in.height = height();
    in.shape = m_buttonShape;
    in.leftEdgeX = m_leftEdgeX;
    in.rightEdgeX = m_rightEdgeX == 0 ? width() : m_rightEdgeX;
    in.caption = m_caption;
    in.captionAlign = m_captionAlign;
    in.captionStyle = m_captionStyle;
    in.pictureAlign = m_pictureAlign;
    in.pictureSizePx = m_pictureSizePx;
    in.pictureWidth = m_pictureWidth;
    in.pictureHeight = m_pictureHeight;
    const QFont f = CaptionFont();
    // Measures the text wrapped to the given width, with "&" treated as the access key marker and
    // not as a character. The font is captured by value, and a box of zero or less is raised to 1.
    in.measure = [f](const QString &text, int mw, int mh) {
        QFontMetrics fm(f);
        const QRect r = fm.boundingRect(QRect(0, 0, qMax(1, mw), qMax(1, mh)),
                                        Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        return r.size();
    };
    m_layout = LayoutCaptionAndPicture(in);
    // A null region makes this a plain rescaling that leaves the button's regions alone.
    if (rebuildPicture || m_layout.rebuildPicture)
        BuildPictureCache(m_layout.picture.width(), m_layout.picture.height(), nullptr);
}

// ----- colours and pictures ----------------------------------------------

void lvButtons_H::RefreshBackColours()
{
    m_faces = DeriveFaceColours(m_buttonStyle, TranslateColor(m_backColor), TranslateColor(m_hoverBackColor));
}

void lvButtons_H::RefreshPicture()
{
    if (m_picture.isNull()) {
        m_pictureCache = QImage();
        // Zero sizes are how the rest of the code recognises that there is no picture.
        m_pictureWidth = m_pictureHeight = 0;
        return;
    }
    // A picture with its own transparency is drawn as an icon; any other is a
    // bitmap whose top-left pixel gives the transparent colour.
    m_pictureType = m_picture.hasAlphaChannel() ? 1 : 0;
    m_pictureWidth = m_picture.width();
    m_pictureHeight = m_picture.height();
}

// Scales the picture to w x h and makes the pixels close to its top-left colour transparent. With
// a region given, it also cuts these pixels out of the button's shape. Pictures with their own
// transparency end with an empty cache.
void lvButtons_H::BuildPictureCache(int w, int h, QRegion *region)
{
    if (m_picture.isNull())
        return;
    m_pictureCache = QImage();
    if (m_pictureType == 1 || w <= 0 || h <= 0)
        return;
    // Fast scaling copies pixels without blending, so no mixed colours appear along the edge of
    // the transparent part.
    QImage copy = m_picture.convertToFormat(QImage::Format_RGB32)
                      .scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRgb key = copy.pixel(0, 0);
    // Each channel may differ by up to 3. With a white key, (252, 253, 255) is transparent and
    // (251, 255, 255) is not.
    auto nearKey = [key](QRgb p) {
        return qAbs(qRed(p) - qRed(key)) <= 3 && qAbs(qGreen(p) - qGreen(key)) <= 3
               && qAbs(qBlue(p) - qBlue(key)) <= 3;
    };
    if (region) {
        m_faceRegion = QRegion(0, 0, width(), height());
        m_innerRegion = QRegion(0, 0, width(), height());
    }
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        int runStart = -1;
        // Runs one step past the last pixel. There isKey is false, which closes a run that reaches
        // the right edge.
        for (int x = 0; x <= w; ++x) {
            const bool isKey = x < w && nearKey(copy.pixel(x, y));
            if (x < w)
                out.setPixel(x, y, isKey ? qRgba(qRed(key), qGreen(key), qBlue(key), 0) : copy.pixel(x, y));
            if (isKey && runStart < 0)
                runStart = x;
            if (!isKey && runStart >= 0) {
                // Each run is cut one pixel larger all round from the face and two from the inner
                // region, leaving room for border lines along the edge. A run of pixels 4 to 6 in
                // row 10 removes (4, 10, 3, 1) from the window region, (3, 9, 5, 3) from the face
                // and (2, 8, 7, 5) from the inner region.
                if (region) {
                    *region -= QRegion(runStart, y, x - runStart, 1);
                    m_faceRegion -= QRegion(runStart - 1, y - 1, x - runStart + 2, 3);
                    m_innerRegion -= QRegion(runStart - 2, y - 2, x - runStart + 4, 5);
                }
                runStart = -1;
            }
        }
    }
    m_pictureCache = out;
}

// ----- drawing ------------------------------------------------------------

void lvButtons_H::Redraw()
{
    if (m_drawingSuspended)
        return;
    if (m_buffer.size() != size() || m_buffer.isNull()) {
        m_buffer = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
        m_buffer.fill(ToQColor(m_containerColor));
    }
    if (m_builtSize != size() && !m_inRegionBuild) {
        // A hidden button gets its resize notice only when shown; its shape
        // and layout follow its size all the same.
        BuildButtonRegion();
        Layout(false);
    }
    ++m_redrawCount;
    lvButtonPainter painter(*this);
    const int result = painter.Paint();
    if (result == 0)
        return;
    // Cleared first, so that an outline from the previous look does not stay on when the new one
    // wants none.
    m_frameRegion = QRegion();
    if (result > 1)
        painter.ChooseScreenFrame(m_frameRegion, m_frameColour);
    update();
}

void lvButtons_H::paintEvent(QPaintEvent *)
{
    if (text() != m_caption) {
        // The text was set from outside (QAbstractButton::setText).
        m_caption = text();
        UpdateAccessKey();
        Layout(false);
        Redraw();
    }
    // A buffer of the wrong size cannot be shown, so the rebuild goes ahead even if drawing was
    // suspended.
    if (m_buffer.isNull() || m_buffer.size() != size()) {
        m_drawingSuspended = false;
        ResizeRoutine();
    }
    QPainter p(this);
    p.drawImage(0, 0, m_buffer);
    if (!m_frameRegion.isEmpty()) {
        // The outline is a region, not a set of lines: the whole rectangle is filled, and the clip
        // lets only the frame through.
        p.setClipRegion(m_frameRegion);
        p.fillRect(rect(), m_frameColour);
    }
}

void lvButtons_H::changeEvent(QEvent *e)
{
    QAbstractButton::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange:
        // The region builder is told whether the button is enabled, and for this combination the
        // shape is built anew. Drawing is held back until region and layout are both ready, then
        // resumed with one paint.
        if (m_mode == 0 && m_buttonStyle == 3 && m_buttonShape <= 3) {
            m_drawingSuspended = true;
            BuildButtonRegion();
            Layout(false);
            DelayDrawing(false);
        } else {
            Redraw();
        }
        emit PropertyChanged(QStringLiteral("Enabled"));
        break;
    case QEvent::FontChange:
        Layout(false);
        Redraw();
        emit PropertyChanged(QStringLiteral("Font"));
        break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        if (parentWidget()) {
            m_containerColor = FromQColor(parentWidget()->palette().color(QPalette::Window));
            // Only these shapes and style 5 are repainted for a new container colour; the others
            // just remember it for the next buffer.
            if (m_buttonShape > 3 || m_buttonStyle == 5)
                Redraw();
        }
        break;
    default:
        break;
    }
}

void lvButtons_H::showEvent(QShowEvent *e)
{
    QAbstractButton::showEvent(e);
    if (parentWidget())
        m_containerColor = FromQColor(parentWidget()->palette().color(QPalette::Window));
    if (m_buffer.size() != size())
        ResizeRoutine();
}

// Both flags are needed, so a held button rises when the mouse slides off it and sinks again when
// the mouse comes back.
bool lvButtons_H::isPressedLook() const
{
    return (m_stateFlags & LeftButtonDownFlag) && (m_stateFlags & MouseInsideFlag);
}

bool lvButtons_H::hitButton(const QPoint &pos) const { return m_windowRegion.contains(pos); }

// ----- option groups ------------------------------------------------------

QList<lvButtons_H *> lvButtons_H::OptionGroup(QWidget *container)
{
    QList<lvButtons_H *> out;
    // value() returns an empty list for an unknown container and, unlike operator[], adds no entry
    // to the table.
    for (const auto &p : optionGroups().value(container))
        if (p)
            out.push_back(p.data());
    return out;
}

// With action Query, tells whether any member is set; the other actions return false. A button
// without a container belongs to no group. Example: A is set and B gets the value true; B calls
// this with ClearOthers, and A receives setValue(false).
bool lvButtons_H::UpdateOptionGroup(int action)
{
    QWidget *c = container();
    if (!c)
        return false;
    auto &group = optionGroups()[c];
    group.removeAll(QPointer<lvButtons_H>());
    const int n = group.size();
    if (m_value && (action == Join || action == ClearOthers) && (action == Join || n > 0)) {
        // Walks a copy, because setValue sends signals and their handlers may change the group
        // meanwhile.
        const auto members = group;
        for (const auto &m : members)
            if (m && m != this && m->m_value)
                m->setValue(false);
    }
    bool found = false;
    switch (action) {
    case Join:
        if (!group.contains(this))
            group.push_back(this);
        break;
    case Leave:
        group.removeAll(this);
        // operator[] above has made an entry even if there was none, so an empty one is taken out
        // again here.
        if (group.isEmpty())
            optionGroups().remove(c);
        break;
    case Query:
        for (const auto &m : group)
            if (m && m->m_value) {
                found = true;
                break;
            }
        break;
    default:
        break;
    }
    return found;
}

// ----- input --------------------------------------------------------------

int lvButtons_H::shiftState(Qt::KeyboardModifiers m) const
{
    // Shift counts 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3.
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// Numbers a single button; any other value, a combination included, gives 0.
static int vbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The common part of a press and of the second press in a double click. The button number is
// remembered because DoClick refuses anything but 1.
void lvButtons_H::PressDown(int button, int shift, const QPoint &pos)
{
    m_lastButton = button;
    if (button == 1) {
        m_stateFlags |= LeftButtonDownFlag;
        m_pressedByInput = true;
        m_drawingSuspended = false;
        Redraw();
    }
    emit MouseDown(button, shift, float(pos.x()), float(pos.y()));
}

void lvButtons_H::mousePressEvent(QMouseEvent *e)
{
    if (!isEnabled())
        return;
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    PressDown(vbButton(e->button()), shiftState(e->modifiers()), e->position().toPoint());
    e->accept();
}

void lvButtons_H::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // While a button is held, Qt goes on sending moves from outside the widget, so the position is
    // tested each time. An empty window region counts as the full rectangle.
    const bool inside = rect().contains(pos) && (m_windowRegion.isEmpty() || m_windowRegion.contains(pos));
    if (!m_hovering && inside)
        startHover(e->buttons() & Qt::LeftButton);
    else if (m_hovering && !inside)
        CheckHover(false);
    emit MouseMove(vbButton(Qt::MouseButton(int(e->buttons()) & 7)) , shiftState(e->modifiers()), float(pos.x()),
                   float(pos.y()));
    e->accept();
}

void lvButtons_H::mouseReleaseEvent(QMouseEvent *e)
{
    const int b = vbButton(e->button());
    const QPoint pos = e->position().toPoint();
    // The platform clicks a button when the left button goes up over it
    // after it went down on it.
    const bool wasDown = m_stateFlags & LeftButtonDownFlag;
    m_pressedByInput = false;
    if (b == 1) {
        m_stateFlags &= ~LeftButtonDownFlag;
        m_drawingSuspended = false;
        // A command button is shown released before its click is handled. In the other modes the
        // repaint comes from setValue in DoClick.
        if (m_mode == 0)
            Redraw();
    }
    emit MouseUp(b, shiftState(e->modifiers()), float(pos.x()), float(pos.y()));
    m_lastButton = b;
    if (b == 1 && wasDown && rect().contains(pos) && hitButton(pos))
        DoClick();
    e->accept();
}

// Qt sends this event in place of the second press. It is passed on as a press, so the release
// that follows clicks again: a left double click yields MouseDown, MouseUp, Click, DoubleClick,
// MouseDown, MouseUp, Click.
void lvButtons_H::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    emit DoubleClick(m_lastButton);
    if (m_lastButton == 1)
        PressDown(1, 0, pos);
    else
        emit MouseDown(1, 0, float(pos.x()), float(pos.y()));
    e->accept();
}

// The one place where a click takes effect; callers from the keyboard set m_lastButton to 1 first.
// The value changes before Click is sent, so handlers read the new one. An option button that is
// already set neither changes nor sends Click.
void lvButtons_H::DoClick()
{
    if (m_lastButton != 1)
        return;
    if (m_mode > 0) {
        if (m_mode == 2 && m_value)
            return;
        setValue(!m_value);
    }
    emit Click();
    // The base class handlers are bypassed by the overrides here, so its clicked signal is sent by
    // hand.
    emit clicked(m_value);
}

void lvButtons_H::keyPressEvent(QKeyEvent *e)
{
    int k = vkFromQt(e->key());
    const int shift = shiftState(e->modifiers());
    if (k == kVkRight || k == kVkDown || k == kVkLeft || k == kVkUp) {
        // The container gets a copy of the arrow key through the event queue, which owns and later
        // deletes the event. Setting k to 0 keeps KeyDown from being sent for it.
        if (QWidget *c = container())
            QCoreApplication::postEvent(c, new QKeyEvent(QEvent::KeyPress, e->key(), e->modifiers()));
        k = 0;
    } else if (k == kVkSpace && !e->isAutoRepeat()) {
        if (!(m_stateFlags & LeftButtonDownFlag)) {
            // The pressed look needs both flags, but the mouse may be elsewhere. The inside flag
            // is therefore set just for this Redraw and then taken back, so the buffer shows the
            // button pressed while the flag again tells the truth about the mouse.
            m_stateFlags |= MouseInsideFlag | LeftButtonDownFlag;
            m_pressedByInput = true;
            Redraw();
            if (!m_hovering)
                m_stateFlags &= ~MouseInsideFlag;
        }
    } else if (k == 13 && m_mode == 0 && !e->isAutoRepeat()) {
        // Enter on a focused command button clicks it.
        AccessKeyPressed(13);
    }
    if (k != 0)
        emit KeyDown(k, shift);
    if (!e->text().isEmpty())
        emit KeyPress(e->text().at(0).unicode());
    e->accept();
}

void lvButtons_H::keyReleaseEvent(QKeyEvent *e)
{
    // Repeats while a key is held are dropped, so holding space cannot click over and over.
    if (e->isAutoRepeat()) {
        e->accept();
        return;
    }
    int k = vkFromQt(e->key());
    const int shift = shiftState(e->modifiers());
    m_pressedByInput = false;
    if (k == kVkSpace && (m_stateFlags & LeftButtonDownFlag)) {
        m_stateFlags &= ~LeftButtonDownFlag;
        m_lastButton = 1;
        // The order of signals depends on the mode. A command button sends Click and then KeyUp at
        // the end; the others send KeyUp first, and k becomes 0 so that it is not sent twice.
        if (m_mode == 0) {
            Redraw();
            DoClick();
        } else {
            emit KeyUp(k, shift);
            k = 0;
            DoClick();
        }
    } else if (k == kVkRight || k == kVkDown || k == kVkLeft || k == kVkUp) {
        k = 0;
        // If an arrow key press brought the focus to this button, the release arrives here and
        // selects it.
        if (m_mode == 2 && !m_value) {
            m_lastButton = 1;
            DoClick();
        }
    } else if (k == kVkShift) {
        k = 0;
    }
    if (k != 0)
        emit KeyUp(k, shift);
    e->accept();
}

// Clicks without the mouse, for the access key as well as for Enter (13) and Escape (27). Those
// two act only on command buttons; toggle and option buttons ignore them.
void lvButtons_H::AccessKeyPressed(int ch)
{
    if ((ch == 13 || ch == 27) && m_mode > 0)
        return;
    if (!(m_stateFlags & ShowAsDefaultFlag))
        Redraw();
    m_lastButton = 1;
    DoClick();
}

bool lvButtons_H::event(QEvent *e)
{
    // Handled here in full and not passed to the base class, which would answer the shortcut with
    // a click of its own.
    if (e->type() == QEvent::Shortcut) {
        // A text set from outside since the last paint is the caption now.
        if (text() != m_caption) {
            m_caption = text();
            UpdateAccessKey();
        }
        // The access key (ours, or the one the base class takes from the
        // text) clicks the button through the button's own steps; a key the
        // caption no longer shows does nothing.
        const QKeySequence pressed = static_cast<QShortcutEvent *>(e)->key();
        // Two keys can lead here: the one grabbed in UpdateAccessKey and the one the base class
        // took from the text. Either must match the key that was pressed.
        const bool shown = (!m_accessKey.isNull() && pressed == QKeySequence::mnemonic(QStringLiteral("&") + m_accessKey)) ||
                           (!shortcut().isEmpty() && pressed == shortcut());
        // A missing access key is passed as 0, which the test for Enter and Escape lets through in
        // any mode.
        if (isEnabled() && shown)
            AccessKeyPressed(m_accessKey.isNull() ? 0 : m_accessKey.unicode());
        return true;
    }
    return QAbstractButton::event(e);
}

// Sees Enter and Escape when they reach the window itself, so a focused child that accepts the key
// keeps it. Returning true stops the window from handling the key as well.
bool lvButtons_H::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_defaultWindow && event->type() == QEvent::KeyPress && isEnabled() && isVisible()) {
        auto *ke = static_cast<QKeyEvent *>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        const bool esc = ke->key() == Qt::Key_Escape;
        if ((enter && m_isDefault) || (esc && m_isCancel)) {
            AccessKeyPressed(enter ? 13 : 27);
            return true;
        }
    }
    return QAbstractButton::eventFilter(watched, event);
}

// In design mode the default look is allowed even when the focus rectangle is turned off.
void lvButtons_H::setDisplayAsDefault(bool on)
{
    const bool show = on && (m_showFocusRect || m_designMode);
    if (show)
        m_stateFlags |= ShowAsDefaultFlag;
    else
        m_stateFlags &= ~ShowAsDefaultFlag;
    Redraw();
}

void lvButtons_H::focusInEvent(QFocusEvent *e)
{
    QAbstractButton::focusInEvent(e);
    setDisplayAsDefault(true);
    // Focus selects an option button only if no member of its group is set; otherwise the existing
    // choice stays.
    if (m_mode == 2 && !m_value && !UpdateOptionGroup(Query)) {
        m_lastButton = 1;
        DoClick();
    }
}

void lvButtons_H::focusOutEvent(QFocusEvent *e)
{
    QAbstractButton::focusOutEvent(e);
    // The default button keeps its look after losing the focus, any other loses it.
    setDisplayAsDefault(m_isDefault);
}

// m_hovering makes sure that MouseOnButton(true) is sent once per entry and not for every move.
// Coming back with the left button still held counts as pressed again.
void lvButtons_H::startHover(bool leftButton)
{
    m_stateFlags |= MouseInsideFlag;
    emit MouseOnButton(true);
    m_hovering = true;
    m_drawingSuspended = false;
    if (leftButton)
        m_pressedByInput = true;
    Redraw();
}

// Ends hovering when called with false; calls while not hovering do nothing. Both leaveEvent and a
// move outside the shape come here, and the test on m_hovering keeps the signal from being sent
// twice.
void lvButtons_H::CheckHover(bool cursorOverButton)
{
    if (cursorOverButton || !m_hovering)
        return;
    m_stateFlags &= ~MouseInsideFlag;
    m_hovering = false;
    m_drawingSuspended = false;
    emit MouseOnButton(false);
    m_pressedByInput = false;
    Redraw();
}

// Hovering does not start here but in mouseMoveEvent, which checks the position against the shape.
void lvButtons_H::enterEvent(QEnterEvent *e)
{
    QAbstractButton::enterEvent(e);
}

void lvButtons_H::leaveEvent(QEvent *e)
{
    QAbstractButton::leaveEvent(e);
    CheckHover(false);
}

// The parent owns the new button. The caption is set before sizeHint is asked, as the hint
// measures it. A hint of 75 x 23 with a minimum of 80 x 20 gives 75 + 16 = 91 wide and 23 high.
lvButtons_H *lvb::MakeCommandButton(QWidget *parent, const QString &name, const QString &caption, QSize minimum)
{
    auto *b = new lvButtons_H(name, parent);
    b->setCaption(caption);
    const QSize hint = b->sizeHint();
    b->setMinimumSize(std::max(hint.width() + 16, minimum.width()), std::max(hint.height(), minimum.height()));
    return b;
}
