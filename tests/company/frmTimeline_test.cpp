#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "UsersTestData.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "company/UserRights.h"
#include "company/frmTimeline.h"
#include "company/frmUserDetails.h"
#include "ui/grid/LynxGrid.h"

namespace {
const QDate kTimelineDay(2025, 6, 10);
}

class AuditWindowsTest : public UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        if (HasFatalFailure())
            return;
        Clock::setNow(QDateTime(kTimelineDay, QTime(19, 0)));
        AddUser(2, QStringLiteral("Owner"), UserRights::kSuperUser);
        AddUser(3, QStringLiteral("Meena"), QStringLiteral("Cashier"));
        AddLogin(1, 2, QDateTime(kTimelineDay, QTime(9, 0)), QDateTime(kTimelineDay, QTime(18, 30)));
        AddLogin(2, 3, QDateTime(kTimelineDay, QTime(10, 0)));
        AddTimeLine(1, 2, QStringLiteral("Owner"), kTimelineDay, QStringLiteral("Quick Receipt"), QStringLiteral("New"), 7,
                    QStringLiteral("100.00"), QStringLiteral("Ravi (100+0)"));
        AddTimeLine(1, 2, QStringLiteral("Owner"), kTimelineDay, QStringLiteral("Quick Receipt"), QStringLiteral("Modify"), 7,
                    QStringLiteral("120.00"), QStringLiteral("Ravi (120+0)"));
        AddTimeLine(2, 3, QStringLiteral("Meena"), kTimelineDay, QStringLiteral("Quick Payment"), QStringLiteral("New"), 9,
                    QStringLiteral("75.50"), QStringLiteral("Kiran Traders (75.5+0)"));
    }
    void TearDown() override
    {
        Windows::CloseAll();
        UsersTest::TearDown();
    }
};

TEST_F(AuditWindowsTest, TimelineListsEachLoginWithItsActions)
{
    auto *w = Windows::Show<frmTimeline>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TIMELINE"));
    EXPECT_EQ(w->Grid->Rows(), 0);
    EXPECT_EQ(w->dtpFromDate->date(), kTimelineDay);
    EXPECT_EQ(w->dtpToDate->date(), kTimelineDay);
    EXPECT_EQ(w->cboTransactionType->itemText(0), QStringLiteral("---Entry---"));
    EXPECT_EQ(w->cboTransactionType->count(), 3);
    EXPECT_EQ(w->cboUserName->currentText(), QStringLiteral("---Select User---"));
    EXPECT_EQ(w->cboActionTaken->count(), 3);
    EXPECT_FALSE(w->fraSearch->isVisible());

    w->cmdOK->click();
    ASSERT_EQ(w->Grid->Rows(), 5);
    // Latest login first: Meena's, then the owner's two actions.
    EXPECT_TRUE(w->Grid->RowGroupHeader(0));
    EXPECT_EQ(w->Grid->CellText(0, 0), QStringLiteral("Meena"));
    EXPECT_EQ(w->Grid->CellText(0, 1), QStringLiteral("10-06-2025"));
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("10:00:00 AM"));
    EXPECT_EQ(w->Grid->CellText(0, 3), QString());
    EXPECT_EQ(w->Grid->RowImage(0).toInt(), 2);
    EXPECT_EQ(w->Grid->CellText(1, 2), QStringLiteral("Quick Payment"));
    EXPECT_EQ(w->Grid->CellText(1, 5), QStringLiteral("Kiran Traders (75.5+0)"));
    EXPECT_EQ(w->Grid->CellText(1, 8), QStringLiteral("9"));
    EXPECT_EQ(w->Grid->CellText(2, 0), QStringLiteral("Owner"));
    EXPECT_EQ(w->Grid->CellText(2, 3), QStringLiteral("06:30:00 PM"));
    EXPECT_EQ(w->Grid->CellText(3, 3), QStringLiteral("New"));
    EXPECT_EQ(w->Grid->CellText(4, 3), QStringLiteral("Modify"));
    EXPECT_EQ(w->Grid->RowData(4), 2);
    EXPECT_EQ(w->Grid->ColVisible(8), false);
    w->cmdSearch->click();
    EXPECT_TRUE(w->fraSearch->isVisible());
    SaveWindowPng(w, QStringLiteral("frmTimeline"));

    // A click on a header hides its actions, a second one shows them again.
    w->Grid->setRow(2);
    w->Grid_Click();
    EXPECT_EQ(w->Grid->RowImage(2).toInt(), 1);
    EXPECT_FALSE(w->Grid->RowVisible(3));
    EXPECT_FALSE(w->Grid->RowVisible(4));
    EXPECT_TRUE(w->Grid->RowVisible(1));
    w->Grid_Click();
    EXPECT_EQ(w->Grid->RowImage(2).toInt(), 2);
    EXPECT_TRUE(w->Grid->RowVisible(3));

    // Track on a header row does nothing.
    w->Grid->setRow(0);
    w->Grid->setCol(7);
    const auto shown = MsgBox::History().size();
    w->Grid_CellButtonClick(0, 7);
    EXPECT_EQ(MsgBox::History().size(), shown);

    // A filter filled in the search frame.
    w->cboUserName->setCurrentText(QStringLiteral("Owner"));
    w->cmdSearch1->click();
    EXPECT_EQ(w->Grid->Rows(), 3);
    w->cboUserName->setCurrentIndex(0);
    w->txtSearch4->setText(QStringLiteral("kiran"));
    w->cmdSearch1->click();
    EXPECT_EQ(w->Grid->Rows(), 2);

    // The export text holds the header rows and leaves out the hidden id.
    const QString csv = w->Grid->ExportText();
    EXPECT_TRUE(csv.contains(QStringLiteral("Meena")));
    EXPECT_FALSE(csv.contains(QStringLiteral("VoucherID")));

    // A period without actions gives an empty grid.
    w->txtSearch4->clear();
    w->dtpFromDate->setDate(kTimelineDay.addDays(1));
    w->dtpToDate->setDate(kTimelineDay.addDays(2));
    w->cmdOK->click();
    EXPECT_EQ(w->Grid->Rows(), 0);
    w->cmdExcel->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("No grid rows to export."));
}

TEST_F(AuditWindowsTest, TimelineClearedOnlyByTheSuperUserWithTheCode)
{
    auto rows = [] { return gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM TimeLine")).toLongLong(); };
    gUserPosition = QStringLiteral("Cashier");
    auto *w = Windows::Show<frmTimeline>();
    EXPECT_TRUE(w->lblClearTimeline->isHidden());
    w->lblClearTimeline_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Only the super user can clear the timeline."));
    EXPECT_EQ(rows(), 3);
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    gUserPosition = UserRights::kSuperUser;
    w = Windows::Show<frmTimeline>();
    EXPECT_FALSE(w->lblClearTimeline->isHidden());
    for (const QString &answer : {QString(), QStringLiteral("0"), QStringLiteral("123")}) {
        InputBox::ScriptAnswer(answer);
        w->lblClearTimeline_Click();
        EXPECT_EQ(rows(), 3);
    }
    InputBox::ScriptAnswer(QStringLiteral("864209753"));
    w->lblClearTimeline_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Timeline Cleared"));
    EXPECT_EQ(rows(), 0);
}

TEST_F(AuditWindowsTest, LoginSummaryListsTheLogins)
{
    AddLogin(3, 99, QDateTime(kTimelineDay, QTime(11, 0)));
    auto *w = Windows::Show<frmUserDetails>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("LOGIN SUMMARY"));
    EXPECT_EQ(w->txtSearch->text(), QStringLiteral("SEARCH USER NAME"));
    EXPECT_EQ(w->dtpFromDate->date(), kTimelineDay);
    EXPECT_EQ(w->Grid->Rows(), 0);

    w->cmdOK->click();
    ASSERT_EQ(w->Grid->Rows(), 3);
    EXPECT_EQ(w->Grid->CellText(0, 0), QStringLiteral("Owner"));
    EXPECT_EQ(w->Grid->CellText(0, 1), QStringLiteral("10-06-2025"));
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("09:00:00 AM"));
    EXPECT_EQ(w->Grid->CellText(0, 3), QStringLiteral("06:30:00 PM"));
    EXPECT_EQ(w->Grid->CellText(0, 4), QStringLiteral("0"));
    EXPECT_EQ(w->Grid->CellText(1, 0), QStringLiteral("Meena"));
    EXPECT_EQ(w->Grid->CellText(1, 3), QString());  // still logged in
    EXPECT_EQ(w->Grid->CellText(2, 0), QString());  // a user since removed
    SaveWindowPng(w, QStringLiteral("frmUserDetails"));

    w->txtSearch->setText(QStringLiteral("mee*"));
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->Rows(), 1);
    EXPECT_EQ(w->Grid->CellText(0, 0), QStringLiteral("Meena"));

    w->txtSearch->setText(QStringLiteral("nobody"));
    w->cmdOK->click();
    EXPECT_EQ(w->Grid->Rows(), 0);
    w->cmdPrint->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("No grid rows to export."));
}
