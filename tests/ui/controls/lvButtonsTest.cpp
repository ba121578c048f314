// The image button: properties, persistence, input, hover and option groups.

#include "SendMouse.h"
#include "ui/controls/button/lvButtons_H.h"

#include "common/Facades.h"
#include "support/TestEnv.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace lvb;

namespace {

// Writes down the button's signals as text in the order they arrive, so that one list comparison
// checks which came, how often and in what order. The button or key number is joined to the name,
// as in "MouseDown1"; shift state and position are dropped.
struct EventLog {
    QStringList events;
    // The lambdas hold this log's address and the connections have no context object to end them,
    // so a log must not be moved or copied from after attaching, and must live as long as its
    // button can still signal.
    void attach(lvButtons_H *b)
    {
        QObject::connect(b, &lvButtons_H::MouseDown, [this](int bt, int, float, float) {
            events << QStringLiteral("MouseDown%1").arg(bt);
        });
        QObject::connect(b, &lvButtons_H::MouseUp, [this](int bt, int, float, float) {
            events << QStringLiteral("MouseUp%1").arg(bt);
        });
        QObject::connect(b, &lvButtons_H::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(b, &lvButtons_H::DoubleClick, [this](int bt) {
            events << QStringLiteral("DoubleClick%1").arg(bt);
        });
        QObject::connect(b, &lvButtons_H::KeyDown, [this](int k, int) {
            events << QStringLiteral("KeyDown%1").arg(k);
        });
        QObject::connect(b, &lvButtons_H::KeyUp, [this](int k, int) {
            events << QStringLiteral("KeyUp%1").arg(k);
        });
        QObject::connect(b, &lvButtons_H::MouseOnButton, [this](bool on) {
            events << QStringLiteral("MouseOnButton%1").arg(on ? 1 : 0);
        });
    }
};

// Hands the key straight to the widget, whatever has the focus, and without the shortcut handling
// that QTest::keyClick goes through. Press and release are sent apart so that a test can look at
// the state between them.
void key(QWidget *w, QEvent::Type type, int k)
{
    QKeyEvent e(type, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(w, &e);
}

// Gives each test a fresh host window, which is the parent of the buttons made with new and
// deletes them when the fixture goes. The message history is shared by the whole program, so it is
// emptied first or the counts below would include another test's messages.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(300, 200);
        MsgBox::History().clear();
    }
    std::unique_ptr<QWidget> host;
};

} // namespace

// Fixes the values a new button starts with; a change to one of them also changes what stored
// properties mean where a default is left out.
TEST_F(ButtonTest, NewButtonShowsItsNameCentred)
{
    auto *b = new lvButtons_H(QStringLiteral("cmdSave"), host.get());
    EXPECT_EQ(b->Caption(), QStringLiteral("cmdSave"));
    EXPECT_EQ(b->CaptionAlign(), 2);
    EXPECT_TRUE(b->ShowFocusRect());
    EXPECT_EQ(b->BackColor(), kSysButtonFace);
    EXPECT_EQ(b->ForeColor(), kSysButtonText);
    EXPECT_EQ(b->ButtonStyle(), 0);
    EXPECT_EQ(b->Mode(), 0);
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(b->size(), QSize(75, 23));
    // A long caption asks a layout for more room.
    b->setCaption(QStringLiteral("&Save and print the bill"));
    // The hint grows in width with the caption, while the height stays at least the 23 of a new
    // button.
    EXPECT_GT(b->sizeHint().width(), 75);
    EXPECT_GE(b->sizeHint().height(), 23);
}

TEST_F(ButtonTest, CaptionOfSeveralWordsFitsOneLineAtItsOwnSize)
{
    // A button at its own size hint shows its caption whole, on one line, in the font it is
    // painted in; a wrapped caption lost its second line below the button.
    auto *b = new lvButtons_H(QStringLiteral("cmdCreate"), host.get());
    b->setFont(QFont(QStringLiteral("Calibri"), 12));
    for (const char *caption : {"F3 - Create A New Company", "&Save and print the bill", "Open Date/Time Properties"}) {
        b->setCaption(QString::fromUtf8(caption));
        // The resize must come before the grab: the caption's rectangle is laid out for the size
        // the button has when it is painted.
        b->resize(b->sizeHint());
        b->grab(); // lays the caption out as painting does
        const QFontMetrics fm(b->CaptionFont());
        // The "&" is an access key mark and is not drawn, so it must not count in the width
        // measured.
        const QString shown = QString::fromUtf8(caption).remove(QLatin1Char('&'));
        EXPECT_LE(fm.horizontalAdvance(shown), b->layout().caption.toQRect().width()) << caption;
        // Less than two line spacings high means a single line, with some room allowed above and
        // below it.
        EXPECT_LT(b->layout().caption.toQRect().height(), 2 * fm.lineSpacing()) << caption;
        EXPECT_LE(b->layout().caption.toQRect().bottom(), b->height()) << caption;
    }
}

// The access key is the one the caption shows, whatever it showed before: a
// caption changed to one without "&", or with another letter, or a text set
// from outside and not yet painted, leaves no old key pressing the button.
// The keys are pressed as the keyboard presses them, through the window's
// shortcuts.
TEST_F(ButtonTest, AccessKeyFollowsCaption)
{
    auto *b = new lvButtons_H(QStringLiteral("cmdSave"), host.get());
    int clicks = 0;
    QObject::connect(b, &lvButtons_H::Click, [&] { ++clicks; });
    host->show();
    // Qt gives shortcuts to the active window only; without this and the show before it no Alt key
    // would click, and the rows expecting 0 would pass for the wrong reason.
    QApplication::setActiveWindow(host.get());
    QApplication::processEvents();
    // The steps run on one button and build on each other: each row also presses the key of an
    // earlier caption. After "&Close", Alt+S must give 0 clicks and Alt+C 1. A doubled "&&" is a
    // literal ampersand and gives no key, so "Save && Close" answers to neither letter.
    const struct {
        const char *caption;
        bool fromOutside;  // QAbstractButton::setText, no paint after it
        QChar key;
        std::vector<std::pair<Qt::Key, int>> presses;  // Alt with the key, clicks it gives
    } steps[] = {
        {"&Save", false, QChar('S'), {{Qt::Key_S, 1}}},
        {"Save", false, QChar(), {{Qt::Key_S, 0}}},
        {"&Save", false, QChar('S'), {{Qt::Key_S, 1}}},
        {"&Close", false, QChar('C'), {{Qt::Key_S, 0}, {Qt::Key_C, 1}}},
        {"Save && Close", false, QChar(), {{Qt::Key_C, 0}, {Qt::Key_S, 0}}},
        {"&Update && Close", false, QChar('U'), {{Qt::Key_U, 1}, {Qt::Key_C, 0}}},
        {"&Print", true, QChar('P'), {{Qt::Key_U, 0}, {Qt::Key_P, 1}}},
        {"Print", true, QChar(), {{Qt::Key_P, 0}}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.caption);
        if (s.fromOutside)
            static_cast<QAbstractButton *>(b)->setText(QString::fromLatin1(s.caption));
        else
            b->setCaption(QString::fromLatin1(s.caption));
        for (const auto &[k, expected] : s.presses) {
            clicks = 0;
            QTest::keyClick(host.get(), k, Qt::AltModifier);
            QApplication::processEvents();
            EXPECT_EQ(clicks, expected) << "Alt+" << QKeySequence(k).toString().toStdString();
        }
        // Read after the presses, so the key clicks cannot depend on this call having brought the
        // key up to date. A null QChar stands for no access key.
        EXPECT_EQ(b->AccessKey(), s.key);
    }
}

// Code that knows the button only as a QAbstractButton sets its text through the base class. That
// text must reach Caption, the access key and the click handling just as setCaption's does.
TEST_F(ButtonTest, TextSetFromOutsideIsTheCaption)
{
    auto *b = new lvButtons_H(QStringLiteral("cmdSave"), host.get());
    host->show();
    static_cast<QAbstractButton *>(b)->setText(QStringLiteral("&Update"));
    EXPECT_EQ(b->Caption(), QStringLiteral("&Update"));
    QApplication::processEvents();
    b->repaint();
    EXPECT_EQ(b->AccessKey(), QChar('U'));
    // The access key clicks through the button's own steps.
    int clicks = 0;
    QObject::connect(b, &lvButtons_H::Click, [&] { ++clicks; });
    // The shortcut event is sent to the button itself, so this checks the button's answer to it
    // and not the window's shortcut lookup.
    QShortcutEvent se(QKeySequence(QStringLiteral("Alt+U")), 0);
    QApplication::sendEvent(b, &se);
    EXPECT_EQ(clicks, 1);
}

// A setter given a value out of range, or one the present mode does not allow, leaves the old
// value. In run mode it does so without a message; in design mode the refused Value is told in a
// message box.
TEST_F(ButtonTest, RefusedSettingsChangeNothing)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    b->setValue(true);  // command mode
    EXPECT_FALSE(b->Value());
    b->setPictureSize(5);
    b->setPictureSize(-1);
    EXPECT_EQ(b->PictureSize(), 0);
    b->setButtonStyle(9);
    EXPECT_EQ(b->ButtonStyle(), 0);
    b->setButtonShape(7);  // no picture
    EXPECT_EQ(b->ButtonShape(), 0);
    EXPECT_TRUE(MsgBox::History().empty());  // run mode: silently

    b->setDesignMode(true);
    // The answer is scripted before the refused setting, as the message box is raised within
    // setValue.
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    b->setValue(true);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("This property is not applicable for command button modes."));
}

// Shape 7 takes its outline from the picture, so it is accepted only once a picture without its
// own transparency is set. Setting it also changes PictureSize to 4, and replacing the picture can
// undo the shape.
TEST_F(ButtonTest, PictureShapeNeedsABitmap)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    b->resize(100, 100);
    // RGB32 has no alpha channel, which makes this a bitmap; the ARGB32 picture further down
    // counts as an icon.
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    b->setPicture(pic);
    b->setButtonShape(7);
    EXPECT_EQ(b->ButtonShape(), 7);
    EXPECT_EQ(b->PictureSize(), 4);
    EXPECT_EQ(b->CaptionAlign(), 2);
    // Fitted to the picture: 40 x 20 into 100 x 100 gives 100 x 50.
    EXPECT_EQ(b->size(), QSize(100, 50));

    // An icon (its own transparency) turns it back into a rectangle.
    QImage icon(16, 16, QImage::Format_ARGB32);
    // The icon is set while shape 7 is in force, so it is setPicture itself that must bring the
    // shape back to 0.
    icon.fill(Qt::transparent);
    b->setPicture(icon);
    EXPECT_EQ(b->ButtonShape(), 0);
}

// Button and picture are both 40 by 40, so a picture pixel and a button pixel have the same
// coordinates. The green block covers 10 to 29 both ways and is the part that stays in the window
// region.
TEST_F(ButtonTest, PictureShapeRegionFollowsKeyColour)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    b->resize(40, 40);
    QImage pic(40, 40, QImage::Format_RGB32);
    pic.fill(qRgb(255, 0, 255));  // key colour from the corner
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            pic.setPixel(x, y, qRgb(0, 128, 0));
    // The two pixels stand on either side of the tolerance. This one differs from the key by 2, 2
    // and 3 and is cut away; the next differs by 4 in red alone and stays.
    pic.setPixel(5, 5, qRgb(253, 2, 252));  // near the key: transparent too
    pic.setPixel(6, 5, qRgb(251, 0, 255));  // 4 off in red: opaque
    b->setPicture(pic);
    b->setButtonShape(8);
    EXPECT_TRUE(b->windowRegion().contains(QPoint(20, 20)));
    EXPECT_FALSE(b->windowRegion().contains(QPoint(2, 2)));
    EXPECT_FALSE(b->windowRegion().contains(QPoint(5, 5)));
    EXPECT_TRUE(b->windowRegion().contains(QPoint(6, 5)));
    // Face one pixel, inner two pixels inside the outline.
    EXPECT_TRUE(b->faceRegion().contains(QPoint(11, 20)));
    // The block's outline is at x = 10, so the face begins at 11 and the inner region at 12. Each
    // is tested at its first pixel inside and the last one outside.
    EXPECT_FALSE(b->faceRegion().contains(QPoint(10, 20)));
    EXPECT_TRUE(b->innerRegion().contains(QPoint(12, 20)));
    EXPECT_FALSE(b->innerRegion().contains(QPoint(11, 20)));
}

// Choosing a slanted shape can change the button's own width, here from 26 to 31, so a caller that
// places things beside it must read the width after setting the shape.
TEST_F(ButtonTest, SlantedButtonWidens)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    b->resize(26, 23);
    b->setButtonShape(1);
    EXPECT_EQ(b->width(), 31);
    EXPECT_EQ(b->leftEdgeX(), 24);
}

// The locks are bits: 1 holds the hover back colour and 2 the hover text colour. Setting a hover
// colour sets its bit; an unlocked back colour is taken from the button's own colours.
TEST_F(ButtonTest, HoverLocks)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    b->setBackColor(Rgb(10, 20, 30));
    EXPECT_EQ(b->HoverBackColor(), Rgb(10, 20, 30));  // follows while unlocked
    b->setHoverBackColor(Rgb(200, 0, 0));
    EXPECT_EQ(b->HoverColorLocks(), 1);
    b->setBackColor(Rgb(1, 2, 3));
    EXPECT_EQ(b->HoverBackColor(), Rgb(200, 0, 0));  // locked
    // Clearing the locks takes the hover colour afresh at once: the red set by hand gives way to
    // the back colour that was changed while the lock was on.
    b->setHoverColorLocks(0);
    EXPECT_EQ(b->HoverBackColor(), Rgb(1, 2, 3));
    b->setGradientColor(Rgb(9, 9, 9));
    b->setGradientMode(1);
    b->setHoverColorLocks(0);
    EXPECT_EQ(b->HoverBackColor(), Rgb(9, 9, 9));  // the gradient colour while a gradient is on
    b->setHoverForeColor(Rgb(0, 0, 255));
    EXPECT_EQ(b->HoverColorLocks(), 2);
    b->setHoverBackColor(Rgb(7, 7, 7));
    // The text colour's lock, 2, is still set when the back colour adds 1, which gives 3.
    EXPECT_EQ(b->HoverColorLocks(), 3);
}

// PropertyChanged carries the name under which a property is stored, which can differ from its
// setter's: setButtonStyle is marked as "BackStyle". A refused setting gives no mark.
TEST_F(ButtonTest, ChangesAreMarkedUnderStoredNames)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    QStringList marks;
    QObject::connect(b, &lvButtons_H::PropertyChanged, [&](const QString &n) { marks << n; });
    b->setButtonStyle(2);
    b->setCaption(QStringLiteral("X"));
    b->setValue(true);  // refused in command mode: no mark
    b->setEnabled(false);
    EXPECT_EQ(marks, (QStringList{"BackStyle", "Caption", "Enabled"}));
}

// While drawing is delayed, changes take effect without a redraw being counted. Ending the delay
// makes one redraw for all three, so each DelayDrawing(true) needs its false.
TEST_F(ButtonTest, DelayDrawingRepaintsOnce)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    const int before = b->redrawCount();
    b->DelayDrawing(true);
    b->setCaption(QStringLiteral("A"));
    b->setBackColor(Rgb(1, 1, 1));
    b->setCaptionStyle(1);
    EXPECT_EQ(b->redrawCount(), before);
    b->DelayDrawing(false);
    EXPECT_EQ(b->redrawCount(), before + 1);
}

// Writes a button's properties to a map, reads them into another button, and checks which are left
// out. A reader has to supply the same default for a missing entry as the writer left out.
TEST_F(ButtonTest, PersistenceOmitsDefaults)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    b->setCaption(QStringLiteral("&Save"));
    b->setCaptionAlign(0);
    QVariantMap bag;
    b->WriteProperties(bag);
    EXPECT_EQ(bag.value(QStringLiteral("CapAlign")).toInt(), 0);
    // Mode, Value and the back colour are written though this button still has the values it
    // started with; BackStyle and Enabled are not.
    EXPECT_TRUE(bag.contains(QStringLiteral("Mode")));
    EXPECT_TRUE(bag.contains(QStringLiteral("Value")));
    EXPECT_TRUE(bag.contains(QStringLiteral("cBack")));
    EXPECT_FALSE(bag.contains(QStringLiteral("BackStyle")));
    EXPECT_FALSE(bag.contains(QStringLiteral("Enabled")));

    auto *c = new lvButtons_H(QStringLiteral("other"), host.get());
    c->ReadProperties(bag);
    EXPECT_EQ(c->Caption(), QStringLiteral("&Save"));
    EXPECT_EQ(c->CaptionAlign(), 0);
    // The access key comes from the caption read, with no paint in between.
    EXPECT_EQ(c->AccessKey(), QChar('S'));

    // Centred, 2, is the default. The bag is emptied before the second write, or the earlier
    // CapAlign entry would still be found in it.
    b->setCaptionAlign(2);
    bag.clear();
    b->WriteProperties(bag);
    EXPECT_FALSE(bag.contains(QStringLiteral("CapAlign")));

    // Without "cBack" the host's back colour is taken; without "cBHover" the
    // hover back colour equals the back colour read.
    QVariantMap sparse;
    sparse.insert(QStringLiteral("Caption"), QStringLiteral("X"));
    auto *d = new lvButtons_H(QStringLiteral("d"), host.get());
    d->ReadProperties(sparse);
    EXPECT_EQ(d->BackColor(), FromQColor(host->palette().color(QPalette::Window)));
    EXPECT_EQ(d->HoverBackColor(), d->BackColor());
}

// Sends press and release by hand to fix the order of signals: a left click gives Click last,
// after MouseUp, and a right click gives no Click at all.
TEST_F(ButtonTest, MouseOrderAndButtons)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    host->show();
    EventLog log;
    log.attach(b);
    const QPoint c(30, 10);
    mouse(b, QEvent::MouseButtonPress, Qt::LeftButton, c);
    // Looked at between press and release, since this flag shows that the left button is held.
    EXPECT_TRUE(b->stateFlags() & lvButtons_H::LeftButtonDownFlag);
    mouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, c);
    EXPECT_EQ(log.events, (QStringList{"MouseDown1", "MouseUp1", "Click"}));
    log.events.clear();
    mouse(b, QEvent::MouseButtonPress, Qt::RightButton, c);
    mouse(b, QEvent::MouseButtonRelease, Qt::RightButton, c);
    EXPECT_EQ(log.events, (QStringList{"MouseDown2", "MouseUp2"}));
    log.events.clear();
    // A double click raises DoubleClick then the press of the left button.
    mouse(b, QEvent::MouseButtonPress, Qt::LeftButton, c);
    mouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, c);
    // The first click of the pair is needed only to lead up to the double click, so its signals
    // are thrown away.
    log.events.clear();
    mouse(b, QEvent::MouseButtonDblClick, Qt::LeftButton, c);
    EXPECT_EQ(log.events, (QStringList{"DoubleClick1", "MouseDown1"}));
    EXPECT_TRUE(b->isPressedLook() || (b->stateFlags() & lvButtons_H::LeftButtonDownFlag));
}

// The hover signal comes on a change only: two moves inside the button give one MouseOnButton1.
TEST_F(ButtonTest, HoverStartsAndEnds)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    host->show();
    EventLog log;
    log.attach(b);
    mouse(b, QEvent::MouseMove, Qt::NoButton, QPoint(10, 10));
    mouse(b, QEvent::MouseMove, Qt::NoButton, QPoint(12, 10));
    EXPECT_TRUE(b->isHovering());
    EXPECT_EQ(log.events, (QStringList{"MouseOnButton1"}));
    // Holding the left button and moving off ends the pressed look.
    mouse(b, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(12, 10));
    EXPECT_TRUE(b->isPressedLook());
    // A move has no button of its own, so the held left button is passed in the last argument. The
    // point (200, 100) lies outside the 75 by 23 button, yet the event still goes to it, as it
    // does when the mouse is captured.
    mouse(b, QEvent::MouseMove, Qt::NoButton, QPoint(200, 100), Qt::LeftButton);
    EXPECT_FALSE(b->isPressedLook());
    EXPECT_FALSE(b->isHovering());
    // Moving back over it while holding shows the pressed look again.
    mouse(b, QEvent::MouseMove, Qt::NoButton, QPoint(12, 10), Qt::LeftButton);
    EXPECT_TRUE(b->isPressedLook());
    // Pressing, leaving and coming back crosses the edge outward once, so there is one leaving
    // signal.
    EXPECT_EQ(log.events.count(QStringLiteral("MouseOnButton0")), 1);
}

// In mode 1 each click turns Value over. In mode 2 the buttons of one parent form a group with at
// most one selected, which is followed here from joining to leaving and destruction.
TEST_F(ButtonTest, CheckAndOptionModes)
{
    auto *chk = new lvButtons_H(QStringLiteral("chk"), host.get());
    chk->setMode(1);
    EventLog log;
    log.attach(chk);
    host->show();
    const QPoint c(10, 10);
    for (bool expected : {true, false, true}) {
        mouse(chk, QEvent::MouseButtonPress, Qt::LeftButton, c);
        mouse(chk, QEvent::MouseButtonRelease, Qt::LeftButton, c);
        EXPECT_EQ(chk->Value(), expected);
    }
    EXPECT_EQ(log.events.count(QStringLiteral("Click")), 3);

    // Option buttons of one container exclude each other; another container
    // is not touched.
    auto *o1 = new lvButtons_H(QStringLiteral("o1"), host.get());
    auto *o2 = new lvButtons_H(QStringLiteral("o2"), host.get());
    auto *o3 = new lvButtons_H(QStringLiteral("o3"), host.get());
    // A local widget with a parent is fine here: it is destroyed at the end of the test, before
    // the host, and takes itself off the host's list of children.
    QWidget other(host.get());
    auto *p1 = new lvButtons_H(QStringLiteral("p1"), &other);
    for (auto *o : {o1, o2, o3, p1})
        o->setMode(2);
    // The group lists its members in the order they joined, and p1 is not among them because its
    // parent is another widget.
    EXPECT_EQ(lvButtons_H::OptionGroup(host.get()), (QList<lvButtons_H *>{o1, o2, o3}));
    p1->setValue(true);
    // p1 was selected just before. That it is still selected after o1 and then o2 are chosen shows
    // that the groups do not touch each other.
    o1->setValue(true);
    EventLog olog;
    olog.attach(o2);
    mouse(o2, QEvent::MouseButtonPress, Qt::LeftButton, c);
    mouse(o2, QEvent::MouseButtonRelease, Qt::LeftButton, c);
    EXPECT_TRUE(o2->Value());
    EXPECT_FALSE(o1->Value());
    EXPECT_TRUE(p1->Value());
    EXPECT_EQ(olog.events.count(QStringLiteral("Click")), 1);
    // Clicking a selected option button raises no Click.
    mouse(o2, QEvent::MouseButtonPress, Qt::LeftButton, c);
    mouse(o2, QEvent::MouseButtonRelease, Qt::LeftButton, c);
    EXPECT_TRUE(o2->Value());
    EXPECT_EQ(olog.events.count(QStringLiteral("Click")), 1);

    // Leaving the group keeps the others in order; the last one leaving
    // removes the group.
    o2->setMode(0);
    // Going back to command mode drops the selection too, as a command button holds no Value.
    EXPECT_FALSE(o2->Value());
    EXPECT_EQ(lvButtons_H::OptionGroup(host.get()), (QList<lvButtons_H *>{o1, o3}));
    o1->setMode(0);
    o3->setMode(0);
    EXPECT_TRUE(lvButtons_H::OptionGroup(host.get()).isEmpty());

    // A destroyed member leaves its group.
    delete p1;
    EXPECT_TRUE(lvButtons_H::OptionGroup(&other).isEmpty());
}

// Space works as the left button does, but Click comes at a different point by mode: before KeyUp
// on a command button, after it on a check button. A handler that reads state in KeyUp depends on
// this order.
TEST_F(ButtonTest, SpaceKeyOrder)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    host->show();
    EventLog log;
    log.attach(b);
    key(b, QEvent::KeyPress, Qt::Key_Space);
    // The key press alone sets the flag the mouse press sets; the click waits for the release.
    EXPECT_TRUE(b->stateFlags() & lvButtons_H::LeftButtonDownFlag);
    key(b, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(log.events, (QStringList{"KeyDown32", "Click", "KeyUp32"}));

    auto *chk = new lvButtons_H(QStringLiteral("chk"), host.get());
    chk->setMode(1);
    EventLog clog;
    clog.attach(chk);
    key(chk, QEvent::KeyPress, Qt::Key_Space);
    key(chk, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(clog.events, (QStringList{"KeyDown32", "KeyUp32", "Click"}));
    EXPECT_TRUE(chk->Value());

    // Arrows never reach KeyDown/KeyUp; Shift gives KeyDown only.
    clog.events.clear();
    key(chk, QEvent::KeyPress, Qt::Key_Left);
    key(chk, QEvent::KeyRelease, Qt::Key_Left);
    key(chk, QEvent::KeyPress, Qt::Key_Shift);
    key(chk, QEvent::KeyRelease, Qt::Key_Shift);
    // Shift is told as 16, not as Qt's own much larger key value, so handlers must compare with
    // the Windows key codes. The releases and both arrow events leave nothing in the log.
    EXPECT_EQ(clog.events, (QStringList{"KeyDown16"}));
}

// Only the release is sent, and that is enough: the option button that receives an arrow's release
// selects itself, and its group lets go of o1.
TEST_F(ButtonTest, ArrowReleaseSelectsOptionButton)
{
    auto *o1 = new lvButtons_H(QStringLiteral("o1"), host.get());
    auto *o2 = new lvButtons_H(QStringLiteral("o2"), host.get());
    o1->setMode(2);
    o2->setMode(2);
    o1->setValue(true);
    key(o2, QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_TRUE(o2->Value());
    EXPECT_FALSE(o1->Value());
}

TEST_F(ButtonTest, DefaultButtonTakesEnter)
{
    auto *b = new lvButtons_H(QStringLiteral("cmdOk"), host.get());
    auto *chk = new lvButtons_H(QStringLiteral("chk"), host.get());
    chk->setMode(1);
    auto *other = new QWidget(host.get());
    other->setFocusPolicy(Qt::StrongFocus);
    host->show();
    int clicks = 0, chkClicks = 0;
    QObject::connect(b, &lvButtons_H::Click, [&] { ++clicks; });
    QObject::connect(chk, &lvButtons_H::Click, [&] { ++chkClicks; });
    b->setDefault(true);
    // Enter is sent to the host and not to the button, so the click can come only by way of the
    // default button.
    key(host.get(), QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    b->setDefault(false);
    chk->setDefault(true);
    key(host.get(), QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(chkClicks, 0);  // Enter never clicks a check button
    // Still 1 after the second Enter: b gave up being the default, and the check button now
    // holding that place did not pass the key on to it.
    EXPECT_EQ(clicks, 1);
}

// The events are sent straight to the button, so it is the disabled state that must stop them.
TEST_F(ButtonTest, DisabledButtonIgnoresMouse)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    host->show();
    int clicks = 0;
    QObject::connect(b, &lvButtons_H::Click, [&] { ++clicks; });
    b->setEnabled(false);
    mouse(b, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
    mouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(clicks, 0);
    b->setEnabled(true);
    mouse(b, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, 10));
    mouse(b, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 10));
    // Exactly one click after enabling: the press and release ignored before are not made up for
    // later.
    EXPECT_EQ(clicks, 1);
}

// The point (0, 22) is the bottom left corner of a 75 by 23 button. Style 3 cuts it away while
// enabled and keeps it while disabled, so the region has to be built again whenever the enabled
// state changes.
TEST_F(ButtonTest, Style3RegionDependsOnEnabled)
{
    auto *b = new lvButtons_H(QStringLiteral("cmd"), host.get());
    b->resize(75, 23);
    b->setButtonStyle(3);
    EXPECT_FALSE(b->windowRegion().contains(QPoint(0, 22)));
    b->setEnabled(false);
    EXPECT_TRUE(b->windowRegion().contains(QPoint(0, 22)));
}
