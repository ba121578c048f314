// The self-contained drawn components: the memory drawing surface, the
// enhanced text box, subclassing, the tab strip and the circular progress
// bar.

#include "ui/controls/etextbox/clsETextBox.h"
#include "ui/controls/memdc/IAPP_MemDC.h"
#include "ui/controls/progress/mm_circle_progressbar.h"
#include "ui/controls/subclass/cSubclass.h"
#include "ui/controls/tabstrip/TabStrip.h"

#include "support/TestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <gtest/gtest.h>

// ----- memory drawing surface ---------------------------------------------

TEST(MemDC, RuleRAndFills)
{
    // Colours on the surface are plain numbers with red in the low byte, so 0x0000FF is red and
    // 0x00FF00 green. The checks run in sequence on one surface and later ones rely on what
    // earlier fills left behind.
    IAPP_MemDC dc;
    EXPECT_FALSE(dc.IsCreated());
    dc.Init(40, 30);
    ASSERT_TRUE(dc.IsCreated());
    dc.Cls();  // neither colour nor brush: nothing
    // A surface that has only been initialised reads as 0, which is also what shows that the call
    // without a colour painted nothing.
    EXPECT_EQ(dc.GetPixel(0, 0), 0);
    dc.Cls(0x0000FF);
    EXPECT_EQ(dc.GetPixel(39, 29), 0x0000FF);
    // Right below left: to the surface's width.
    dc.FillRect(10, 10, 5, 20, 0x00FF00);
    // With the right edge given as 5, left of 10, the fill runs from column 10 to column 39.
    // Column 9 keeps the earlier red.
    EXPECT_EQ(dc.GetPixel(39, 15), 0x00FF00);
    EXPECT_EQ(dc.GetPixel(9, 15), 0x0000FF);
    // The bottom edge is exclusive: a fill from 10 to 20 ends on row 19.
    EXPECT_EQ(dc.GetPixel(15, 20), 0x0000FF);
    // On a surface 40 wide the last column is 39, so reading column 40 gives -1 rather than a
    // colour.
    EXPECT_EQ(dc.GetPixel(40, 0), -1);
    dc.SetPixel(1, 1, 0x123456);
    EXPECT_EQ(dc.GetPixel(1, 1), 0x123456);
    dc.SetClipRect(30, 40, 10, 20);  // normalized to (10, 20)-(30, 40)
    dc.Cls(0xFFFFFF);
    EXPECT_EQ(dc.GetPixel(12, 22), 0xFFFFFF);
    EXPECT_EQ(dc.GetPixel(5, 5), 0x0000FF);
    // A single -1 lifts the clip. The next Cls reaches (5, 5), which the clipped one had left
    // alone.
    dc.SetClipRect(-1);
    dc.Cls(0);
    EXPECT_EQ(dc.GetPixel(5, 5), 0);
}

TEST(MemDC, ColoursAndUnits)
{
    IAPP_MemDC dc;
    EXPECT_EQ(dc.TranslateColor(-1), -1);
    // A value with the top bit set is looked up and replaced by a real colour, while -1 and an
    // ordinary colour pass through unchanged.
    EXPECT_EQ(dc.TranslateColor(qint32(0x80000014)), 0xFFFFFF);
    EXPECT_EQ(dc.TranslateColor(0x123456), 0x123456);
    // The unit is a hundredth of a millimetre: 2540 of them are 25.4 mm, one inch, so the result
    // equals the dots per inch passed in.
    EXPECT_DOUBLE_EQ(IAPP_MemDC::HM2Pix(2540, 96), 96.0);
    int l = 30, t = 40, r = 10, b = 20;
    // NormalizeRect works on the caller's own variables and swaps a pair that is the wrong way
    // round: 30 and 10 become 10 and 30, 40 and 20 become 20 and 40.
    IAPP_MemDC::NormalizeRect(l, t, r, b);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(t, 20);
    EXPECT_EQ(r, 30);
    EXPECT_EQ(b, 40);
    // The grey of a colour; listed greys stay, 0x909090 does not.
    EXPECT_EQ(IAPP_MemDC::GrayscaleColour(0x808080), 0x808080);
    EXPECT_EQ(IAPP_MemDC::GrayscaleColour(0x0000FF), 0x545454);  // 0.33 * 255 = 84.15
    EXPECT_EQ(IAPP_MemDC::GrayscaleColour(0xFFFFFF), 0xFFFFFF);
    // Weights adding up to 1.03 also lift a colour that is grey already: 144 (0x90) comes to about
    // 148, so an unlisted grey changes.
    EXPECT_NE(IAPP_MemDC::GrayscaleColour(0x909090), 0x909090);
    EXPECT_EQ(IAPP_MemDC::GrayscaleColour(0xFEFEFE), 0xFFFFFF);  // 1.03 * 254 capped at 255
}

TEST(MemDC, TransparentAndDisabledCopies)
{
    IAPP_MemDC dc;
    dc.Init(8, 8);
    dc.Cls(0xFF00FF);
    // The square covers columns and rows 2 to 5. The expected pixels below all follow from that
    // range and from the one-pixel offset of the highlight.
    dc.FillRect(2, 2, 6, 6, 0);  // black square on the key colour
    QImage dest(8, 8, QImage::Format_RGB32);
    dest.fill(qRgb(0, 255, 0));
    // No key colour is passed here, yet the magenta pixels are left out and the green of the
    // target shows through them.
    dc.TransBlt(dest);
    EXPECT_EQ(dest.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(dest.pixel(3, 3), qRgb(0, 0, 0));

    QImage dis(10, 10, QImage::Format_RGB32);
    dis.fill(qRgb(200, 200, 200));
    // The highlight lies on 3 to 6 and the shadow on 2 to 5. Pixel (6, 6) is therefore highlight
    // alone, while (3, 3) belongs to both and must end as shadow, so the shadow has to win where
    // they overlap. Pixel (0, 0) lies in neither and keeps its grey.
    dc.DisabledBlt(dis, 0, 0, 0, 0, 0, 0, 0xFF00FF);
    // Highlight one pixel down-right, shadow in place.
    EXPECT_EQ(dis.pixel(6, 6), qRgb(255, 255, 255));
    EXPECT_EQ(dis.pixel(3, 3), qRgb(160, 160, 160));
    EXPECT_EQ(dis.pixel(0, 0), qRgb(200, 200, 200));

    // The extracted icon carries transparency of its own: key-coloured pixels get alpha 0 and the
    // black square stays fully opaque.
    const QImage icon = dc.ExtractIcon(0xFF00FF);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(3, 3)), 255);

    // Pixel rows bottom-up, blue-green-red.
    QByteArray bits(8, 0);  // 2 x 1 pixels, row padded to 8 bytes
    // Two pixels of three bytes take 6 bytes, and rows are padded to a multiple of 4, hence 8. The
    // bytes are blue 0x10, green 0x20 and red 0x30, which read back as 0x102030 because red sits
    // in the low byte.
    bits[0] = char(0x10);
    bits[1] = char(0x20);
    bits[2] = char(0x30);
    EXPECT_TRUE(dc.SetDIBits(0, 0, 2, 1, bits));
    EXPECT_EQ(dc.GetPixel(0, 0), 0x102030);
    dc.Destroy();
    EXPECT_FALSE(dc.IsCreated());

    // A lent image survives Destroy and the surface stays created.
    QImage lent(4, 4, QImage::Format_RGB32);
    lent.fill(Qt::white);
    // The same object can be initialised again after Destroy. Drawing now goes into the caller's
    // image itself and not into a copy, which the black pixel read from it at the end proves.
    dc.Init(4, 4, nullptr, &lent);
    dc.Cls(0);
    dc.Destroy();
    EXPECT_TRUE(dc.IsCreated());
    EXPECT_EQ(lent.pixel(0, 0), qRgb(0, 0, 0));
}

// ----- enhanced text box ----------------------------------------------------

TEST(ETextBox, CountsAndLines)
{
    // Spaces and line breaks are not counted as characters, which leaves a, b and c.
    EXPECT_EQ(clsETextBox::CountCharacters(QStringLiteral("a b\r\nc")), 3);
    EXPECT_EQ(clsETextBox::CountWords(QStringLiteral("a b\r\nc")), 3);
    // A run of characters counts as one word once it holds a letter, wherever the letter stands:
    // "1a" counts, "12 34" does not. Punctuation neither adds a word nor splits "don't" in two.
    struct Case {
        const char *text;
        int words;
    } cases[] = {{"    ", 0}, {"x", 1}, {"a1 b2", 2}, {"1a", 1}, {"12 34", 0},
                 {"(word), next!", 2}, {"don't", 1}, {"42 apples", 1}};
    for (const Case &c : cases)
        EXPECT_EQ(clsETextBox::CountWords(QString::fromLatin1(c.text)), c.words) << c.text;
    // The last visible line is first + visible - 1, limited to the last line there is: 10 + 20 - 1
    // = 29, while 90 + 20 - 1 = 109 is cut to 99 for 100 lines.
    EXPECT_EQ(clsETextBox::BottomLineOf(10, 20, 100), 29);
    EXPECT_EQ(clsETextBox::BottomLineOf(99, 20, 100), 99);
    EXPECT_EQ(clsETextBox::BottomLineOf(90, 20, 100), 99);

    clsETextBox e;
    // Before a text box is attached the queries answer with fixed values, -1 or the text ERROR,
    // and do not fail.
    EXPECT_EQ(e.LineNumber(), -1);
    EXPECT_EQ(e.LineData(0), QStringLiteral("ERROR"));
    QPlainTextEdit box;
    e.seteTextBox(&box);
    box.setPlainText(QStringLiteral("first\nsecond\nthird line"));
    QTextCursor c = box.textCursor();
    // The third line starts at 13: "first" and its break take 6 positions, "second" and its break
    // 7.
    c.setPosition(13 + 4);  // third line, 4 characters in
    box.setTextCursor(c);
    EXPECT_EQ(e.LineNumber(), 2);
    // Lines are numbered from 0 but the caret column from 1, so 4 characters into the line is
    // column 5.
    EXPECT_EQ(e.CaretPos(), 5);
    EXPECT_EQ(e.LineCount(), 3);
    EXPECT_EQ(e.LineLength(1), 6);
    // A line that does not exist gives -2, which keeps it apart from an empty line of length 0.
    EXPECT_EQ(e.LineLength(5), -2);
    // LineData has a side effect: it selects the line it reads, so a caller loses the caret
    // position it had before.
    EXPECT_EQ(e.LineData(1), QStringLiteral("second"));
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("second"));

    box.setPlainText(QStringLiteral("abcdef"));
    QTextCursor s = box.textCursor();
    s.setPosition(0);
    s.setPosition(3, QTextCursor::KeepAnchor);
    box.setTextCursor(s);
    // UnSelect removes the selected characters and not only the highlight. With positions 0 to 3
    // selected in "abcdef", "def" is left.
    e.UnSelect();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("def"));
}

TEST(ETextBox, LoadAndSave)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    {
        // The inner scope destroys the QFile, which flushes and closes it, before LoadTEXT opens
        // the same path.
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\r\n\r\nx\r\n");
    }
    QPlainTextEdit box;
    clsETextBox e;
    e.seteTextBox(&box);
    // Line breaks at both ends of the file are dropped on loading, so only "x" reaches the box. A
    // failed load must leave the text that was there.
    EXPECT_TRUE(e.LoadTEXT(in));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("x"));
    EXPECT_FALSE(e.LoadTEXT(dir.filePath(QStringLiteral("missing.txt"))));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("x"));

    box.setPlainText(QStringLiteral("  word  "));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    // Saving trims the blanks at both ends and finishes with one line break. The file is read back
    // at once through a second handle, so SaveTEXT has to have written everything out by the time
    // it returns.
    EXPECT_TRUE(e.SaveTEXT(out));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("word\r\n"));
    // A path made of blanks only is refused.
    EXPECT_FALSE(e.SaveTEXT(QStringLiteral("   ")));
}

// ----- subclassing ----------------------------------------------------------

namespace {
// Logs each call as phase and event number, so that a test can compare the order of calls as a
// list. With handleBefore set it claims the event in the first phase, which should keep it from
// the widget.
struct Recorder : ISubclass {
    QStringList calls;
    bool handleBefore = false;
    void Proc(bool bBefore, bool &bHandled, bool &, QObject *, QEvent *e) override
    {
        calls << QStringLiteral("%1:%2").arg(bBefore ? "before" : "after").arg(int(e->type()));
        if (bBefore && handleBefore)
            bHandled = true;
    }
};

// Counts the user events that reach the widget's own handler, which shows whether a subclass let
// them through.
struct CountingWidget : QWidget {
    int seen = 0;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            ++seen;
        return QWidget::event(e);
    }
};
} // namespace

TEST(Subclass, BeforeAfterTables)
{
    cSubclass sc;
    sc.AddMsg(15, cSubclass::Both);
    // Deleting leaves the slot in place and marks it -1. The table does not shrink, and the next
    // AddMsg can fill the gap.
    sc.DelMsg(15, cSubclass::Before);
    EXPECT_EQ(sc.afterCount(), 1);
    EXPECT_EQ(sc.beforeTable().value(0), -1);
    sc.AddMsg(16, cSubclass::Before);  // reuses the deleted entry
    EXPECT_EQ(sc.beforeTable().value(0), 16);
    EXPECT_EQ(sc.beforeCount(), 1);
    sc.AddMsg(16, cSubclass::Before);  // no duplicate
    EXPECT_EQ(sc.beforeCount(), 1);
    // Here -1 stands for every message, and the count turns to -1 instead of a number of entries.
    // Deleting a single message cannot narrow that choice, but adding one can.
    sc.AddMsg(-1, cSubclass::Before);
    EXPECT_EQ(sc.beforeCount(), -1);
    sc.DelMsg(16, cSubclass::Before);  // every message stays chosen
    EXPECT_EQ(sc.beforeCount(), -1);
    sc.AddMsg(15, cSubclass::Before);  // narrows to one
    EXPECT_EQ(sc.beforeCount(), 1);
    // Deleting -1 empties the table, whatever it held.
    sc.DelMsg(-1, cSubclass::Before);
    EXPECT_EQ(sc.beforeCount(), 0);
}

TEST(Subclass, ReceiverSeesEventsAroundTheWidget)
{
    // Locals are destroyed in reverse order, so the subclass goes first, while the widget and the
    // receiver it refers to still exist.
    CountingWidget w;
    Recorder r;
    cSubclass sc;
    sc.AddMsg(int(QEvent::User), cSubclass::Both);
    EXPECT_TRUE(sc.Subclass(&w, &r));
    // One object serves one widget at a time: a second call while attached fails, and so does a
    // second UnSubclass.
    EXPECT_FALSE(sc.Subclass(&w, &r));
    QEvent e(QEvent::User);
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(w.seen, 1);
    // QEvent::User has the number 1000.
    EXPECT_EQ(r.calls, (QStringList{"before:1000", "after:1000"}));
    r.calls.clear();
    r.handleBefore = true;
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(w.seen, 1);  // handled before: the widget never saw it
    EXPECT_EQ(r.calls, (QStringList{"before:1000"}));
    EXPECT_TRUE(sc.UnSubclass());
    EXPECT_FALSE(sc.UnSubclass());
    // The recorder is still set to claim events, so the count can only rise to 2 if UnSubclass
    // really took it out of the path.
    QApplication::sendEvent(&w, &e);
    EXPECT_EQ(w.seen, 2);

    MDIChildWindow child;
    QWidget mdi;
    child.Attach(&mdi, 7);
    EXPECT_EQ(child.hWnd(), &mdi);
    EXPECT_EQ(child.lPtr(), 7);
    // Detach resets the pointer value but keeps the window.
    child.Detach();
    EXPECT_EQ(child.lPtr(), 0);
    EXPECT_EQ(child.hWnd(), &mdi);
}

// ----- tab strip ------------------------------------------------------------

namespace {
// Plays the window around the strip: it lends a painter on request, takes it back when painting
// completes and logs paints, clicks and closes in one list. With lend off the request goes
// unanswered.
struct StripHost {
    TabStrip strip;
    QImage surface{500, 30, QImage::Format_RGB32};
    QPainter *painter = nullptr;
    int paints = 0;
    QStringList events;
    bool lend = true;
    StripHost()
    {
        surface.fill(Qt::white);
        QObject::connect(&strip, &TabStrip::RequestPaint, [this](QPainter **dc) {
            if (!lend)
                return;
            painter = new QPainter(&surface);
            *dc = painter;
        });
        QObject::connect(&strip, &TabStrip::CompletePaint, [this](QPainter *) {
            // The host owns the painter and must end it here, because a QImage can have only one
            // active painter and the next request creates a new one.
            delete painter;
            painter = nullptr;
            ++paints;
            events << QStringLiteral("paint");
        });
        QObject::connect(&strip, &TabStrip::ItemClick, [this](int b, const QString &prev, const QString &key) {
            events << QStringLiteral("click %1 %2 %3").arg(b).arg(prev, key);
        });
        QObject::connect(&strip, &TabStrip::ItemClose,
                         [this](const QString &key) { events << QStringLiteral("close ") + key; });
    }
};
} // namespace

TEST(TabStrip, AddActivateAndLock)
{
    StripHost h;
    h.strip.Create(0, 0, 500, 28);
    // Creating the strip may paint as well, so the count starts afresh.
    h.paints = 0;
    EXPECT_TRUE(h.strip.AddItem(QStringLiteral("a"), QStringLiteral("Sale")));
    EXPECT_EQ(h.paints, 1);
    EXPECT_EQ(h.strip.ActiveKey(), QStringLiteral("a"));
    EXPECT_FALSE(h.strip.AddItem(QStringLiteral("A"), QStringLiteral("dup")));  // keys ignore case
    h.strip.LockUpdate(true);
    // A new tab becomes the active one even while drawing is locked, which is why activating it
    // later does nothing.
    h.strip.AddItem(QStringLiteral("b"), QStringLiteral("Purchase"));
    EXPECT_EQ(h.paints, 1);
    h.strip.LockUpdate(false);
    EXPECT_EQ(h.paints, 1);  // unlocking does not redraw by itself
    h.strip.Redraw();
    EXPECT_EQ(h.paints, 2);
    h.strip.ActivateItem(QStringLiteral("b"));  // already active: nothing
    EXPECT_EQ(h.paints, 2);
    // A key that does not exist clears the Active flag but keeps the key.
    h.strip.ActivateItem(QStringLiteral("zz"));
    EXPECT_EQ(h.strip.ActiveKey(), QStringLiteral("b"));
    EXPECT_FALSE(h.strip.Item(QStringLiteral("b"))->Active);
    // Deleting the active tab leaves ActiveKey on it.
    h.strip.DeleteItem(QStringLiteral("b"));
    EXPECT_EQ(h.strip.ActiveKey(), QStringLiteral("b"));
    EXPECT_EQ(h.strip.TabCount(), 1);
    EXPECT_FALSE(h.strip.EnsureVisible(QStringLiteral("missing")));

    // A host that lends nothing gets no layout.
    h.lend = false;
    // This is a copy of the bounds, not a reference, so it still holds the old right edge after
    // the caption changes. Captions are measured with the lent painter, and without one the bounds
    // stay as they were.
    const TabRect before = h.strip.Item(1)->Bounds;
    h.strip.ItemText(QStringLiteral("a"), QStringLiteral("A much longer caption"));
    EXPECT_EQ(h.strip.Item(1)->Bounds.right, before.right);
}

TEST(TabStrip, MouseClicksAndClose)
{
    StripHost h;
    h.strip.Create(0, 0, 500, 28);
    h.strip.setShowCloseButton(true);
    h.strip.AddItem(QStringLiteral("a"), QStringLiteral("Sale"));
    h.strip.AddItem(QStringLiteral("b"), QStringLiteral("Purchase"));
    const TabRect ra = h.strip.Item(QStringLiteral("a"))->Bounds;
    // Bounds are kept in unscrolled coordinates. Adding the scroll offset, which is negative once
    // tabs are scrolled, turns them into the mouse positions the handlers expect.
    const int off = h.strip.ScrollOffset();
    h.events.clear();
    h.strip.HandleMouseDown(1, ra.left + 5 + off, 10);
    // The entry holds the button, the key active before and the key clicked. Only the last entry
    // is compared, since activating a tab may log paints ahead of it.
    EXPECT_EQ(h.events.last(), QStringLiteral("click 1 b a"));
    EXPECT_EQ(h.strip.ActiveKey(), QStringLiteral("a"));
    h.events.clear();
    h.strip.HandleMouseDown(2, ra.left + 5 + off, 10);
    // Button 2 reports the tab without activating it, so the previous key is empty and no paint is
    // logged. Over the bare strip both keys are empty.
    EXPECT_EQ(h.events, (QStringList{"click 2  a"}));
    h.events.clear();
    h.strip.HandleMouseDown(2, 490, 10);
    EXPECT_EQ(h.events, (QStringList{"click 2  "}));
    h.events.clear();
    h.strip.HandleMouseDown(4, 490, 10);
    EXPECT_TRUE(h.events.isEmpty());

    // Close box: press and release on it closes; moving out does not.
    const TabRect c = h.strip.CloseRect();
    ASSERT_GT(c.right, c.left);
    // Eight pixels in from the top left corner lands inside the close box of the active tab, "a".
    const int cx = c.left + 8 + h.strip.ScrollOffset(), cy = c.top + 8;
    h.events.clear();
    h.strip.HandleMouseDown(1, cx, cy);
    h.strip.HandleMouseUp(1, cx, cy);
    EXPECT_EQ(h.events.last(), QStringLiteral("close a"));
    h.events.clear();
    h.strip.HandleMouseDown(1, cx, cy);
    h.strip.HandleMouseUp(1, 490, 25);
    EXPECT_FALSE(h.events.contains(QStringLiteral("close a")));
}

TEST(TabStrip, ScrollsWhenTabsOverflow)
{
    StripHost h;
    h.strip.Create(0, 0, 200, 28);
    for (int i = 1; i <= 8; ++i)
        h.strip.AddItem(QStringLiteral("k%1").arg(i), QStringLiteral("Window %1").arg(i));
    h.strip.Move(0, 0, 200, 28);
    ASSERT_GT(h.strip.TotalWidth(), 200);
    // The last tab ends 28 pixels before the right end; the arrow box shows.
    EXPECT_EQ(h.strip.ScrollOffset(), 200 - h.strip.TotalWidth() - 28);
    EXPECT_GT(h.strip.ArrowRect().right, 0);
    EXPECT_TRUE(h.strip.CanScrollLeft());
    EXPECT_EQ(TabStrip::BlendColor(0x0000FF, 0xFF0000, 255), 0x0000FF);
    EXPECT_EQ(TabStrip::BlendColor(0x0000FF, 0xFF0000, 0), 0xFF0000);
    // The third argument is the share of the first colour out of 255, rounded down: 200 * 127 /
    // 255 = 99.6 gives 99, or 0x63.
    EXPECT_EQ(TabStrip::BlendColor(0x0000C8, 0x000000, 127), 0x000063);
}

TEST(TabStrip, Picture)
{
    QWidget host;
    host.resize(520, 40);
    auto *w = new TabStripWidget(&host);
    w->setGeometry(5, 5, 510, 28);
    w->strip()->setShowCloseButton(true);
    for (const char *t : {"Order", "Purchase Bill", "Ledger", "GSTR-3B", "Trial Balance", "Stock Report"})
        w->strip()->AddItem(QString::fromLatin1(t), QString::fromLatin1(t));
    w->strip()->ActivateItem(QStringLiteral("Ledger"));
    host.show();
    QApplication::processEvents();
    // This checks only that a picture was written and can be read; how it looks is left to the
    // eye.
    EXPECT_FALSE(QImage(SaveWindowPng(&host, QStringLiteral("tab_strip"))).isNull());
}

// ----- circular progress bar -------------------------------------------------

TEST(CircleProgress, RangeRules)
{
    mm_circle_progressbar p;
    EXPECT_EQ(p.Value(), 45);
    p.setMax(200);
    // Two limits apply in turn. A value above 100 falls to 0 even when Max is 200; one within 100
    // but above Max is cut to Max, so 80 becomes 50.
    p.setValue(150);
    EXPECT_EQ(p.Value(), 0);  // the limit is 100, not Max
    p.setMax(50);
    p.setValue(80);
    EXPECT_EQ(p.Value(), 50);
    // Max does not go below 10, and lowering it pulls the current value down with it, from 50 to
    // 10.
    p.setMax(5);
    EXPECT_EQ(p.Max(), 10);
    EXPECT_EQ(p.Value(), 10);
    p.setEpaisseur(0);
    EXPECT_EQ(p.Epaisseur(), 10);
    p.setEpaisseur(51);
    EXPECT_EQ(p.Epaisseur(), 10);
    p.setAdvanced_Style_BackGroundCircle1_Start(-1);
    EXPECT_EQ(p.Advanced_Style_BackGroundCircle1_Start(), 0);
    // Angles just outside 0 to 360 become 0; they are not wrapped round or cut to the nearest end.
    p.setAdvanced_Style_BackGroundCircle2_Value(361);
    EXPECT_EQ(p.Advanced_Style_BackGroundCircle2_Value(), 0);

    p.setValueVisibility(false);
    EXPECT_EQ(p.lbl_progress()->text(), QStringLiteral("%"));
    p.setCaptionVisible(false);
    p.setValue(5);
    EXPECT_EQ(p.lbl_progress()->text(), QStringLiteral("%"));  // hidden: not touched

    const int repaints = p.repaintCount();
    p.setBorderColor(0x112233);  // border off: no repaint
    EXPECT_EQ(p.repaintCount(), repaints);

    p.setAdvanced_Style_Animation(true);
    EXPECT_TRUE(p.animationRunning());
    // The animation depends on the advanced style: switching the style off stops it, and asking
    // for it while the style is off does not start it.
    p.setAdvanced_Style(false);
    EXPECT_FALSE(p.animationRunning());
    p.setAdvanced_Style_Animation(true);
    EXPECT_FALSE(p.animationRunning());
}

TEST(CircleProgress, AnimationAndPersistence)
{
    mm_circle_progressbar p;
    p.setAdvanced_Style_BackGroundCircle1_Start(1);
    p.setAdvanced_Style_BackGroundCircle2_Start(2);
    // A tick takes one degree off both start angles. From 1 the next step is 360, not 0, while 2
    // simply becomes 1.
    p.TimerTick();
    EXPECT_EQ(p.Advanced_Style_BackGroundCircle1_Start(), 360);
    EXPECT_EQ(p.Advanced_Style_BackGroundCircle2_Start(), 1);

    mm_circle_progressbar q;
    // An empty bag does not leave a new bar as it was: Value drops from 45 to 0 and the colour to
    // 0, while Max reads as 100.
    q.ReadProperties({});
    EXPECT_EQ(q.Value(), 0);
    EXPECT_EQ(q.ProgressbarColor(), 0);
    EXPECT_EQ(q.Max(), 100);
    EXPECT_EQ(q.CaptionSymbol(), QStringLiteral("%"));
    QVariantMap bag;
    p.WriteProperties(bag);
    // A Max of 100 is what reading assumes, so it is not written. The value 45 differs from the 0
    // assumed for it and has to be in the bag to survive the round trip.
    EXPECT_FALSE(bag.contains(QStringLiteral("Max")));
    EXPECT_EQ(bag.value(QStringLiteral("value")).toInt(), 45);
    q.ReadProperties(bag);
    EXPECT_EQ(q.Value(), 45);
    EXPECT_EQ(q.ProgressbarColor(), 0x32AA68);
}

TEST(CircleProgress, Picture)
{
    QWidget host;
    host.resize(340, 120);
    int x = 5;
    // Three bars side by side: the defaults, a plain ring with a border, and a thicker gradient
    // ring. Each is 110 wide with a gap of 2, so the last ends at 339 of the host's 340 pixels.
    for (int style = 0; style < 3; ++style) {
        auto *p = new mm_circle_progressbar(&host);
        p->setGeometry(x, 5, 110, 110);
        x += 112;
        if (style == 1) {
            p->setAdvanced_Style(false);
            p->setBorder(true);
            p->setValue(72);
        } else if (style == 2) {
            p->setAdvanced_Style(false);
            p->setUse_Gradient(true);
            p->setEpaisseur(16);
            p->setValue(20);
        }
    }
    host.show();
    QApplication::processEvents();
    EXPECT_FALSE(QImage(SaveWindowPng(&host, QStringLiteral("circle_progress"))).isNull());
}
