// The per-window menu store, the drawing primitives' arithmetic and the
// owner-drawn menus of a registered window, with pictures of its popups.

#include "ui/controls/menus/clsMyMenu.h"
#include "ui/controls/menus/modDrawing.h"
#include "ui/controls/menus/modMenus.h"

#include "support/TestEnv.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <gtest/gtest.h>

using namespace menus;

// The result of SetMenuID depends on its last argument. When creating is allowed, true means a new
// item was made; when it is not, true means the item was found. A caller that allows creation must
// not take false for a failure.
TEST(MenuStore, SetMenuIDSemantics)
{
    clsMyMenu s;
    EXPECT_TRUE(s.SetMenuID(37, 100, false, true));   // created
    EXPECT_EQ(s.MenuIDcount(), 1);
    EXPECT_EQ(s.PanelIDcount(), 1);
    EXPECT_FALSE(s.SetMenuID(37, 100, false, true));  // found, not new
    EXPECT_TRUE(s.SetMenuID(37, 100, false, false));  // found
    s.setCaption(QStringLiteral("first"));
    // A failed lookup does not move the current item, so whoever ignores the result goes on
    // reading and writing the item chosen before.
    EXPECT_FALSE(s.SetMenuID(99, 100, false, false)); // unknown: current item stays
    EXPECT_EQ(s.Caption(), QStringLiteral("first"));
    EXPECT_TRUE(s.SetMenuID(38, 100, false, true));
    EXPECT_EQ(s.PanelIDcount(), 1);                   // same popup, same panel
    EXPECT_TRUE(s.SetMenuID(1, 200, false, true));
    EXPECT_EQ(s.PanelIDcount(), 2);
    // Panels are numbered from 1 in the order they were made, and a number past the end gives 0.
    EXPECT_EQ(s.GetPanelID(2), 200);
    EXPECT_EQ(s.GetPanelID(3), 0);
}

TEST(MenuStore, FieldRangesAndPanels)
{
    clsMyMenu s;
    bool ok = true;
    s.ItemHeight(&ok);
    // Field access works on the current item. A new store has none, and the flag is how a caller
    // learns that the returned height means nothing.
    EXPECT_FALSE(ok);  // no current item
    s.SetMenuID(1, 10, false, true);
    EXPECT_TRUE(s.setStatus(18));
    // A value out of range is refused and the old one stays: 256 leaves the status at 18, and
    // 40000 leaves the height at 20.
    EXPECT_FALSE(s.setStatus(256));
    EXPECT_EQ(s.Status(), 18);
    EXPECT_TRUE(s.setItemHeight(20));
    EXPECT_FALSE(s.setItemHeight(40000));
    EXPECT_EQ(s.ItemHeight(), 20);

    PanelLayout full{};
    full = {120, 60, 50, 23, 32, MakeLong(16, 49), 155, 0xFFFFFF, 99, 36, 7};
    s.UpdatePanelID(full, QStringLiteral("Company"), false);
    PanelLayout part{};
    // The true flag below marks a partial update. The zeros in the side-bar slots and the empty
    // text are not taken over, so only the leading measurements change.
    part = {200, 80, 60, 5, 0, 0, 0, 0, 0, 0, 0};
    s.UpdatePanelID(part, QString(), true);
    QString text;
    const PanelLayout got = s.GetPanelInformation(&text);
    EXPECT_EQ(got[0], 200);
    EXPECT_EQ(got[1], 80);
    EXPECT_EQ(got[4], 32);  // side-bar values of the last full update
    EXPECT_EQ(got[6], 155);
    // Slot 8 is the exception: the full update passed 99, yet it reads back as 0.
    EXPECT_EQ(got[8], 0);
    EXPECT_EQ(got[9], 36);
    EXPECT_EQ(got[10], 7);
    EXPECT_EQ(text, QStringLiteral("Company"));
    EXPECT_TRUE(s.SideBarIsText());

    // Icon data: marker bits give the drawing mode (4 wins over 8).
    QImage img(16, 16, QImage::Format_RGB32);
    s.SetImageViewer({img, img});
    // With both bits set the mode is 1, the answer for 4; with 8 alone it is 2.
    s.setStatus(4 | 8);
    EXPECT_EQ(s.GetIconData(2)[2], 1);
    s.setStatus(8);
    EXPECT_EQ(s.GetIconData(2)[2], 2);
    EXPECT_EQ(s.GetIconData(2)[0], 2);
    EXPECT_EQ(s.TotalIcons(), 2);

    // The last argument chooses between asking and recording. Recording the same menu twice must
    // not switch it off again, as a toggle would.
    EXPECT_FALSE(s.GetSetMDIchildSysMenu(555, false));
    s.GetSetMDIchildSysMenu(555, true);
    s.GetSetMDIchildSysMenu(555, true);
    EXPECT_TRUE(s.GetSetMDIchildSysMenu(555, false));
}

// An item is identified by its own number together with its popup's, so number 1 can exist in
// popups 10 and 20 at once. The two popups are filled alternately so that the purge has to close
// gaps between the items it keeps, and the captions show whether each kept its own data.
TEST(MenuStore, PurgeKeepsOthersInOrder)
{
    clsMyMenu s;
    s.SetMenuID(1, 10, false, true);
    s.setCaption(QStringLiteral("P1"));
    s.SetMenuID(1, 20, false, true);
    s.setCaption(QStringLiteral("Q1"));
    s.SetMenuID(2, 10, false, true);
    s.setCaption(QStringLiteral("P2"));
    s.SetMenuID(2, 20, false, true);
    s.setCaption(QStringLiteral("Q2"));
    s.PurgeObsoleteMenus(10);
    EXPECT_EQ(s.MenuIDcount(), 2);
    EXPECT_EQ(s.PanelIDcount(), 1);
    ASSERT_TRUE(s.SetMenuID(1, 20, false, false));
    EXPECT_EQ(s.Caption(), QStringLiteral("Q1"));
    ASSERT_TRUE(s.SetMenuID(2, 20, false, false));
    EXPECT_EQ(s.Caption(), QStringLiteral("Q2"));
    s.SetMenuID(1, 20, false, false);
    s.SetMenuID(1, 20, true, false);
    EXPECT_EQ(s.Caption(), QStringLiteral("Q1"));
    // Purging the last popup leaves the store empty, panels included.
    s.PurgeObsoleteMenus(20);
    EXPECT_EQ(s.MenuIDcount(), 0);
    EXPECT_EQ(s.PanelIDcount(), 0);
}

TEST(MenuDrawing, CentredTextAndGradientAndCheckMark)
{
    // Centred with indent 30 on 0..200 for a 60-pixel text: from 85.
    EXPECT_EQ(CentredTextLeft(0, 200, 30, 60), 85);

    // The base colour is packed with red in the low byte. Rows 0 to 6 keep it unchanged, row 7 is
    // 1 darker and row 21 is 15 darker. By row 29 it is 31 darker, so the last stretch falls by 2
    // a row on average where the one before fell by 1.
    const QVector<QRgb> rows = SideBarGradientRows(100 | (150 << 8) | (200 << 16), 30);
    ASSERT_EQ(rows.size(), 30);
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(rows[i], qRgb(100, 150, 200)) << i;
    EXPECT_EQ(rows[7], qRgb(99, 149, 199));
    EXPECT_EQ(rows[21], qRgb(85, 135, 185));
    EXPECT_EQ(rows[29], qRgb(69, 119, 169));

    const QVector<QPoint> tick = CheckMarkPixels(0, 0);
    // The pixels come in drawing order: the tick starts at its left tip, runs down to row 12 and
    // then climbs to the right.
    EXPECT_EQ(tick.front(), QPoint(7, 10));
    EXPECT_TRUE(tick.contains(QPoint(9, 12)));
    EXPECT_TRUE(tick.contains(QPoint(10, 12)));
    EXPECT_TRUE(tick.contains(QPoint(13, 7)));
    EXPECT_FALSE(tick.contains(QPoint(13, 6)));  // the end point is not drawn

    // Transparent copies drop the key colour (the corner pixel by default).
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    img.setPixel(2, 2, qRgb(1, 2, 3));
    // The invalid colour asks for the default key, here the magenta corner. The source format has
    // no transparency, so the result must be a new image with an alpha channel.
    const QImage t = TransparentCopy(img, QColor());
    EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(t.pixel(2, 2)), 255);
}

namespace {

// The square keeps clear of the edges, so the corner pixel stays magenta and can serve as the key
// colour when the icon is drawn.
QImage icon(QColor c)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    QPainter p(&img);
    p.setBrush(c);
    p.setPen(Qt::black);
    p.drawRect(2, 2, 11, 11);
    return img;
}

// A main window whose menus cover the markup between them: text and picture side bars, icons,
// titled separators, and shortcuts given in three ways, by the action, after a tab or at the end
// of the caption. The menus are built first and registered with four icons at the end, matching
// the numbers 1 to 4 used in the captions.
struct MenuFixture {
    QMainWindow main;
    QMenu *company = nullptr;
    QMenu *transactions = nullptr;
    QMenu *reports = nullptr;
    QAction *account = nullptr;
    QAction *disabledItem = nullptr;
    QAction *checkedItem = nullptr;
    MenuFixture()
    {
        // The MDI area as central widget is what makes the window count as an MDI form in the
        // search test below. The window takes ownership of it.
        main.setCentralWidget(new QMdiArea);
        main.resize(600, 400);
        company = main.menuBar()->addMenu(QStringLiteral("&Company"));
        company->addAction(QStringLiteral(
            "{SIDEBAR:TEXT|CAPTION:Company|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:155|Gradient}"));
        company->addAction(QStringLiteral("{IMG:2}&Open"));
        account = company->addAction(QStringLiteral("{IMG:3}&Account"));
        account->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
        // A leading minus makes the caption a titled separator. The action itself is added as an
        // ordinary one, and preparing the popup turns it into a separator.
        company->addAction(QStringLiteral("-Final Accounts"));
        disabledItem = company->addAction(QStringLiteral("{IMG:4}&Balance Sheet F9"));
        disabledItem->setEnabled(false);
        checkedItem = company->addAction(QStringLiteral("Show &Tool Bar"));
        checkedItem->setCheckable(true);
        checkedItem->setChecked(true);
        company->addSeparator();
        company->addAction(QStringLiteral("{IMG:1|N}E&xit"));
        transactions = main.menuBar()->addMenu(QStringLiteral("&Transactions"));
        transactions->addAction(QStringLiteral(
            "{SIDEBAR:TEXT|CAPTION:Transactions|Font:Arial|BOLD|FSize:10|Fcolor:16777215|Bcolor:255|GRADIENT}"));
        transactions->addAction(QStringLiteral("&Payment\tCtrl+P"));
        transactions->addAction(QStringLiteral("&Receipt Shift+F2"));
        transactions->addAction(QStringLiteral("-Inventory-"));
        transactions->addAction(QStringLiteral("&Stock Transfer"));
        // A picture side bar taken from a control of the window.
        auto *bar = new QLabel(&main);
        // The side-bar markup of the Reports menu finds the label by this object name, so the two
        // must stay the same.
        bar->setObjectName(QStringLiteral("picBar"));
        QImage strip(24, 120, QImage::Format_RGB32);
        strip.fill(qRgb(0, 90, 160));
        {
            // The inner scope ends the painter before the image is turned into a pixmap.
            QPainter p(&strip);
            p.setBrush(QColor(255, 200, 0));
            for (int y = 10; y < 120; y += 24)
                p.drawEllipse(QRect(4, y, 16, 16));
        }
        bar->setPixmap(QPixmap::fromImage(strip));
        bar->hide();
        reports = main.menuBar()->addMenu(QStringLiteral("&Reports"));
        reports->addAction(QStringLiteral("{SIDEBAR:picBar|WIDTH:24|BCOLOR:BACK}"));
        reports->addAction(QStringLiteral("{IMG:1}&Day Book"));
        reports->addAction(QStringLiteral("{IMG:2}&Ledger\tCtrl+L"));
        reports->addAction(QStringLiteral("-Final Accounts"));
        reports->addAction(QStringLiteral("{IMG:3}&Trial Balance"));
        reports->addAction(QStringLiteral("{IMG:4}&Balance Sheet"));
        SetOwnerDrawMenus(&main, {icon(Qt::red), icon(Qt::green), icon(Qt::blue), icon(Qt::yellow)});
    }
};

} // namespace

TEST(MenuEngine, PreparesItemsFromMarkup)
{
    MenuFixture f;
    SetOwnerDrawMenus(&f.main, {});  // a second registration changes nothing
    clsMyMenu *s = MenuStore(&f.main);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TotalIcons(), 4);
    PrepareMenuPopup(&f.main, f.company);
    // The store uses the addresses of the action and its menu as their numbers, so a lookup needs
    // the very same objects that were prepared.
    ASSERT_TRUE(s->SetMenuID(qint64(reinterpret_cast<quintptr>(f.account)),
                             qint64(reinterpret_cast<quintptr>(f.company)), false, false));
    // The markup is gone and the action's own shortcut has been added after a space. The hot key
    // position is where that shortcut begins: "&Account " takes 9 characters, so it starts at
    // index 9 counted from 0.
    EXPECT_EQ(s->Caption(), QStringLiteral("&Account Ctrl+A"));
    EXPECT_EQ(s->HotKeyPos(), 9);
    EXPECT_EQ(s->Icon(), 3);
    QString sideText;
    const PanelLayout L = s->GetPanelInformation(&sideText);
    EXPECT_EQ(sideText, QStringLiteral("Company"));
    // These values show the side-bar markup arriving in the layout: the text is its caption and
    // 155 its Bcolor.
    EXPECT_EQ(L[4], 32);
    EXPECT_EQ(L[9], 36);
    EXPECT_EQ(L[3], 23);
    EXPECT_EQ(L[6], 155);
    // Every item reports the panel width; the side-bar item is 0 high.
    EXPECT_GT(s->PanelWidth(), L[2] + 32);

    // The titled separator is not choosable.
    QAction *title = f.company->actions().at(3);
    EXPECT_TRUE(title->isSeparator());

    // Unchanged captions are not read again; a changed one is.
    const int height = L[1];
    PrepareMenuPopup(&f.main, f.company);
    EXPECT_EQ(s->GetPanelInformation(nullptr)[1], height);
    // The new caption brings its markup again, and the shortcut must still be added from the
    // action, though the text no longer mentions it.
    f.account->setText(QStringLiteral("{IMG:3}&Accounts List"));
    PrepareMenuPopup(&f.main, f.company);
    s->SetMenuID(qint64(reinterpret_cast<quintptr>(f.account)), qint64(reinterpret_cast<quintptr>(f.company)), false,
                 false);
    EXPECT_EQ(s->Caption(), QStringLiteral("&Accounts List Ctrl+A"));
}

TEST(MenuEngine, PreparedOncePerMenuLoop)
{
    MenuFixture f;
    clsMyMenu *s = MenuStore(&f.main);
    // Within one menu loop a popup is prepared only the first time. An item added meanwhile stays
    // unknown to the store until the loop has ended and the popup is prepared again, which then
    // adds exactly one.
    EnterMenuLoop();
    PrepareMenuPopup(&f.main, f.transactions);
    const int count = s->MenuIDcount();
    f.transactions->addAction(QStringLiteral("&Journal"));
    PrepareMenuPopup(&f.main, f.transactions);  // same loop: not again
    EXPECT_EQ(s->MenuIDcount(), count);
    ExitMenuLoop();
    PrepareMenuPopup(&f.main, f.transactions);
    EXPECT_EQ(s->MenuIDcount(), count + 1);
}

TEST(MenuEngine, MdiChildSystemMenuStaysPlain)
{
    MenuFixture f;
    QMenu sys;
    sys.addAction(QStringLiteral("{IMG:1}Restore"));
    HookMenu(&f.main, &sys);
    // Recording the menu exempts it from preparation, even though it is hooked and its caption
    // carries icon markup; the unchanged item count proves it.
    RecordMdiChildSystemMenu(&f.main, &sys);
    const int before = MenuStore(&f.main)->MenuIDcount();
    PrepareMenuPopup(&f.main, &sys);
    EXPECT_EQ(MenuStore(&f.main)->MenuIDcount(), before);
}

TEST(MenuEngine, PicturesOfPopups)
{
    MenuFixture f;
    f.main.show();
    QApplication::processEvents();
    int n = 0;
    for (QMenu *m : {f.company, f.transactions, f.reports}) {
        m->popup(QPoint(20, 20));
        // popup() returns at once, unlike exec(), so the events have to be processed by hand
        // before there is anything to picture.
        QApplication::processEvents();
        if (m == f.company) {
            // Hover the account item to show the highlight bar.
            m->setActiveAction(f.account);
            QApplication::processEvents();
        }
        EXPECT_GT(m->width(), 60);
        const QString path = SaveWindowPng(m, QStringLiteral("menu_%1").arg(n++));
        EXPECT_FALSE(QImage(path).isNull());
        m->hide();
        QApplication::processEvents();
    }
    // Showing and hiding three popups must leave the loop state balanced, otherwise later popups
    // would be taken for already prepared.
    EXPECT_FALSE(InMenuLoop());
    // The picture side bar was found on the window and laid out.
    clsMyMenu *s = MenuStore(&f.main);
    // Choosing an item also chooses its panel, so an item of the Reports menu has to be current
    // before the layout is read. Index 0 is the side bar, so 1 is the first real item.
    s->SetMenuID(qint64(reinterpret_cast<quintptr>(f.reports->actions().at(1))),
                 qint64(reinterpret_cast<quintptr>(f.reports)), false, false);
    const PanelLayout L = s->GetPanelInformation(nullptr);
    EXPECT_EQ(L[4], 24);
    EXPECT_EQ(L[9], 10);  // bitmap picture
    // BCOLOR:BACK takes the colour from the picture: its fill of 0, 90, 160, packed with red in
    // the low byte.
    EXPECT_EQ(L[6], 0 | (90 << 8) | (160 << 16));
}

TEST(MenuEngine, FindFormByHwnd)
{
    MenuFixture f;
    f.main.show();
    bool isMdi = false;
    const int at = FindFormByHwnd(&f.main, &isMdi);
    EXPECT_GE(at, 0);
    EXPECT_TRUE(isMdi);
    QWidget stray;
    bool flag = false;
    // A window that is not found gives -1 and leaves the flag false. A null window is accepted
    // with the same answer, and the flag may be left out.
    EXPECT_EQ(FindFormByHwnd(&stray, &flag), -1);
    EXPECT_FALSE(flag);
    EXPECT_EQ(FindFormByHwnd(nullptr), -1);
}
