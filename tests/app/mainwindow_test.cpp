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

namespace {

class frmSmokeChild : public QLabel {
public:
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
    frame.menuAction("File")->setVisible(false);
    frame.menuAction("mnuCustomizeReport")->setVisible(true);
    frame.MnuItemDisable();
    check();
    // A command under a disabled menu does not run, shortcut or not.
    Windows::Register("frmSmokeChild", [] { return new frmSmokeChild; });
    EXPECT_FALSE(frame.RunMenuCommand("mnuCalculator"));
}

}  // namespace

namespace {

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(Windows::Find("frmSelfClosing"), nullptr);
    EXPECT_NE(Windows::Show("frmSelfClosing"), nullptr);  // a fresh one opens again
    Windows::CloseAll();
}

}  // namespace
