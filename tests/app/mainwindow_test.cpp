/*
 * Builds the program's main window in each test and checks how it holds child windows, switches
 * its menus on and off, and draws them. Child windows are reached by name: a factory is
 * registered, Windows::Show makes the window or returns the one already open, and it must sit in
 * the frame's MDI area as a single subwindow. Each frame is a local of its test, so the tests that
 * open children end with Windows::CloseAll while the frame still exists. The menu test reads the
 * stored entries first, then pastes each open popup into a picture of the frame.
 */
#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

#include "app/MDIForm1.h"
#include "app/MenuTable.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace mainwindow_test {

class frmSmokeChild : public QLabel {
public:
    // The test expects this exact size back, so putting the window into the MDI area must not
    // stretch it.
    frmSmokeChild() : QLabel(QStringLiteral("child window")) { resize(400, 300); }
};

using MainWindowTest = ProgramFolderTest;

TEST_F(MainWindowTest, ChildWindowsOpenOnceInsideTheFrame)
{
    MDIForm1 frame;
    frame.show();
    EXPECT_EQ(gMainWindow, &frame);
    Windows::Register("frmSmokeChild", [] { return new frmSmokeChild; });
    QWidget *child = Windows::Show("frmSmokeChild");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(Windows::Show("frmSmokeChild"), child);
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(child->size(), QSize(400, 300));
    // The parent here is the subwindow wrapped around the child, so this is the wrapper's place in
    // the area: the top left corner.
    EXPECT_EQ(child->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_TRUE(QFileInfo::exists(SaveWindowPng(&frame, "MDIForm1_frame")));
    Windows::CloseAll();
}

TEST_F(MainWindowTest, WithoutACompanyOnlyTheCompanyMenuWorks)
{
    MDIForm1 frame;
    frame.show();
    const QStringList tops = MenuTable::TopMenus();
    EXPECT_EQ(tops, (QStringList{"File", "mnuAdministration", "mnuTransaction", "mnuDisplay", "mnuInventoryBooks",
                                 "mnuGSTReports", "mnuUtilities", "mnuHelp", "mnuCustomizeReport"}));
    // Captures the frame by reference and runs twice, so the state after MnuItemDisable is held to
    // the same list as the state after loading.
    auto check = [&] {
        for (const QString &m : MenuTable::CompanyMenus())
            EXPECT_FALSE(frame.menuAction(m)->isEnabled()) << m.toStdString();
        EXPECT_TRUE(frame.menuAction("File")->isVisible());
        EXPECT_TRUE(frame.menuAction("File")->isEnabled());
        EXPECT_FALSE(frame.menuAction("mnuCustomizeReport")->isVisible());
        EXPECT_FALSE(frame.PicSideBar->isVisible());
    };
    check();  // as loaded
    frame.MnuItemEnable();
    frame.PicSideBar->show();
    // File, the report menu and the side bar are each put in the opposite of what check wants, so
    // MnuItemDisable has to set them back itself.
    frame.menuAction("File")->setVisible(false);
    frame.menuAction("mnuCustomizeReport")->setVisible(true);
    frame.MnuItemDisable();
    check();
    // A command under a disabled menu does not run, shortcut or not.
    Windows::Register("frmSmokeChild", [] { return new frmSmokeChild; });
    EXPECT_FALSE(frame.RunMenuCommand("mnuCalculator"));
}

}  // namespace mainwindow_test

namespace mainwindow_test {

class frmSelfClosing : public QLabel {
public:
    frmSelfClosing() : QLabel(QStringLiteral("closes itself")) {}
};

TEST_F(MainWindowTest, AWindowClosingItselfLeavesNoEmptyFrame)
{
    MDIForm1 frame;
    frame.show();
    Windows::Register("frmSelfClosing", [] { return new frmSelfClosing; });
    QWidget *w = Windows::Show("frmSelfClosing");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    w->close();  // as a window's own Esc or Close button does
    // Outside a running event loop processEvents does not deliver deferred deletes, so they are
    // sent by hand; otherwise the closed window could still be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(Windows::Find("frmSelfClosing"), nullptr);
    EXPECT_NE(Windows::Show("frmSelfClosing"), nullptr);  // a fresh one opens again
    Windows::CloseAll();
}

}  // namespace mainwindow_test

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "ui/controls/menus/clsMyMenu.h"
#include "ui/controls/menus/modMenus.h"

namespace mainwindow_test {

// The menu store finds its entries by number, and the address of the action or menu serves as that
// number.
qint64 keyOf(const void *p)
{
    return qint64(reinterpret_cast<quintptr>(p));
}

TEST_F(MainWindowTest, MenusAreDrawnFromTheirCaptionMarkup)
{
    MDIForm1 frame;
    frame.resize(1024, 700);
    frame.show();
    frame.MnuItemEnable();
    QApplication::processEvents();
    menus::clsMyMenu *store = menus::MenuStore(&frame);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->TotalIcons(), 61);

    // The Masters popup: its side bar, an item with icon and shortcut, and
    // a separator.
    QMenu *masters = frame.menu("mnuAdministration");
    menus::PrepareMenuPopup(&frame, masters);
    QAction *account = frame.menuAction("Account");
    // The action keeps the raw markup. The store holds it in parts: {IMG:6} becomes icon 6, and
    // the caption becomes "&Account" with the shortcut Ctrl+A after it.
    EXPECT_EQ(account->text(), QStringLiteral("{IMG:6}&Account"));
    // Picks the current entry of the store. Caption, Icon and GetPanelInformation take no key, so
    // they must come after it.
    ASSERT_TRUE(store->SetMenuID(keyOf(account), keyOf(masters), false, false));
    EXPECT_EQ(store->Caption(), QStringLiteral("&Account Ctrl+A"));
    EXPECT_EQ(store->Icon(), 6);
    QString side;
    store->GetPanelInformation(&side);
    EXPECT_EQ(side, QStringLiteral("Masters"));
    EXPECT_EQ(masters->actions().first(), frame.menuAction("mnuAdministrationSideBar"));
    // A heading is drawn, not chosen.
    QMenu *reports = frame.menu("mnuDisplay");
    menus::PrepareMenuPopup(&frame, reports);
    EXPECT_TRUE(frame.menuAction("mnufinalreoport")->isSeparator());
    // Fails only if frmCalculator is registered and the command still did not run; a program
    // without that window passes.
    EXPECT_TRUE(frame.RunMenuCommand("mnuCalculator") || !Windows::IsRegistered("frmCalculator"));

    // Pictures: the frame with each popup opened under its entry on the bar.
    int n = 0;
    for (const char *name : {"File", "mnuAdministration", "mnuTransaction", "mnuDisplay", "mnuUtilities"}) {
        QMenu *m = frame.menu(name);
        const QRect entry = frame.menuBar()->actionGeometry(m->menuAction());
        // popup returns at once, where exec would wait for a choice. It takes screen coordinates,
        // hence the mapping from the frame.
        m->popup(frame.mapToGlobal(QPoint(entry.left(), frame.menuBar()->height())));
        QApplication::processEvents();
        // Account belongs to the second menu of the list, so it is highlighted on that round
        // alone.
        if (n == 1)
            m->setActiveAction(account);
        QApplication::processEvents();
        EXPECT_GT(m->width(), 100) << name;
        QImage shot = frame.grab().toImage();
        {
            // A popup is a window of its own and is missing from the frame's grab, so it is
            // painted in at its place. The block ends the painter before the image is saved.
            QPainter p(&shot);
            p.drawPixmap(frame.mapFromGlobal(m->pos()), m->grab());
        }
        const QString path = TestOutputDir() + QStringLiteral("/MDIForm1_menu_%1.png").arg(QLatin1String(name));
        EXPECT_TRUE(shot.save(path));
        m->hide();
        QApplication::processEvents();
        ++n;
    }
    Windows::CloseAll();
}

}  // namespace mainwindow_test
