#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>

#include "app/MDIForm1.h"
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

}  // namespace
