// The scheduler windows driven once through their real wiring: Tools >
// Reminders, two saves, the list with OK and Print, the scheduler with a
// month chosen and a pop-up, and the diary from the home panel.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtCore/QTimer>

#include "app/MDIForm1.h"
#include "app/frmCalender.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "messaging/frmAppts.h"
#include "messaging/frmCalList.h"
#include "messaging/frmCalMnth.h"
#include "messaging/frmWriteDiary.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

namespace {

// A Monday. The clock is set to this day, and the tests read it back from the date fields and
// captions.
const QDate kSchedulerToday(2025, 6, 16);

class SchedulerWindows : public MainWindowTest {
protected:
    // The windows take their default dates from the clock, so it is fixed along with the data. The
    // two accounts are in groups 16 and 17, which makes them contacts; by name Anil Kumar comes
    // first and Bharat Cloth House second.
    void BeforeMainWindow() override
    {
        Clock::setNow(QDateTime(kSchedulerToday, QTime(10, 0)));
        gCompanyDb.exec("DELETE FROM Reminder");
        gCompanyDb.exec("DELETE FROM Diary");
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, mobile) VALUES "
                        "(801, 'Anil Kumar', 16, '9876543210'), (802, 'Bharat Cloth House', 17, '9822000000')");
    }
};

TEST_F(SchedulerWindows, SetReminderSavesTwoAndLeadsOnToListAndScheduler)
{
    ASSERT_TRUE(main->RunMenuCommand("mnuReminders"));
    settle();
    auto *w = Windows::Find<frmAppts>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Set Reminder"));
    EXPECT_EQ(w->dtpReminderDate->date(), kSchedulerToday);
    EXPECT_FALSE(w->fraCreateAccount->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isVisible());
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Anil Kumar"));

    // The same button has two roles. The first click only opens the fields for entry and turns the
    // caption to "&Save"; nothing is written until the next click.
    w->cmdAdd->click();
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(w->fraCreateAccount->isEnabled());
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Reminder").toInt(), 0);
    w->txtSubject->setText(QStringLiteral("Trial of sherwani"));
    w->txtNotes->setPlainText(QStringLiteral("Bring the dupatta"));
    w->dtpReminderDate->setDate(QDate(2025, 6, 20));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Reminder has been Added"));
    // After a save the subject and notes are emptied, but the date, the contact and the save state
    // stay, so the next reminder can be typed at once.
    EXPECT_EQ(w->txtSubject->text(), QString());
    EXPECT_EQ(w->txtNotes->toPlainText(), QString());
    EXPECT_EQ(w->dtpReminderDate->date(), QDate(2025, 6, 20));
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Anil Kumar"));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    // The date is not set again, so the second reminder also falls on 20 June. The list further
    // down finds both in June for that reason.
    w->cboAccountName->setCurrentIndex(1);
    w->txtSubject->setText(QStringLiteral("Payment follow-up"));
    w->chkCompleted->setChecked(true);
    w->cmdAdd->click();
    EXPECT_FALSE(w->chkCompleted->isChecked());
    // Each entry reads id, completed flag, account id. "2:1:802" shows that the tick and the
    // second contact reached the row.
    EXPECT_EQ(gCompanyDb.scalar("SELECT group_concat(ReminderID || ':' || Completed || ':' || AccountID, ',') FROM Reminder").toString(),
              QStringLiteral("1:0:801,2:1:802"));
    SaveWindowPng(w, QStringLiteral("frmAppts"));

    // An injected write failure keeps the fields and the state.
    gCompanyDb.exec("CREATE TRIGGER appts_fail BEFORE INSERT ON Reminder BEGIN SELECT RAISE(ABORT, 'disk'); END");
    w->txtSubject->setText(QStringLiteral("kept"));
    // The failed save must report the error and clear nothing, so that the user can try again
    // without retyping.
    w->cmdAdd->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error ")));
    EXPECT_EQ(w->txtSubject->text(), QStringLiteral("kept"));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    gCompanyDb.exec("DROP TRIGGER appts_fail");

    w->cmdScheduler->click();
    settle();
    EXPECT_NE(Windows::Find<frmCalMnth>(), nullptr);
    EXPECT_NE(Windows::Find<frmAppts>(), nullptr);  // stays open
    w->cmdList->click();
    // A widget released with deleteLater is not destroyed by ordinary event processing. Its
    // deferred delete has to be delivered by hand here, or the search below could still find the
    // closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_EQ(Windows::Find<frmAppts>(), nullptr);
    auto *list = Windows::Find<frmCalList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lv1->topLevelItemCount(), 0);  // empty until OK
    // Both reminders lie on 20 June, inside this period. The dates alone load nothing; the list is
    // read when OK is clicked.
    list->dtpFromDate->setDate(QDate(2025, 6, 1));
    list->dtpToDate->setDate(QDate(2025, 6, 30));
    list->cmdOK->click();
    ASSERT_EQ(list->lv1->topLevelItemCount(), 2);
    // Column 3 holds the mobile, looked up from the contact's account, and column 5 the status
    // text.
    EXPECT_EQ(list->lv1->topLevelItem(0)->text(3), QStringLiteral("9876543210"));
    EXPECT_EQ(list->lv1->topLevelItem(1)->text(5), QStringLiteral("Complete"));
    SaveWindowPng(list, QStringLiteral("frmCalList"));
    list->dtpToDate->setDate(QDate(2025, 6, 25));  // changed after loading: the print keeps the loaded period
    EXPECT_TRUE(list->PrintList());
    // The heading still ends on the 30th although the field now shows the 25th, so it matches the
    // two lines that were loaded and printed.
    EXPECT_EQ(gCatalogDb.scalar("SELECT T17 FROM Printing LIMIT 1").toString(), QStringLiteral("01-06-2025 TO : 30-06-2025"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 2);
    // The preview is only pictured when it is open; its absence does not fail the test.
    if (QWidget *preview = Windows::Find(QStringLiteral("frmPrint1")))
        SaveWindowPng(preview, QStringLiteral("frmCalList_print"));
}

TEST_F(SchedulerWindows, SchedulerShowsAChosenMonthAndAPopUp)
{
    // The two reminders of the 4th test the order within a day, and the one on the 31st lands in
    // the last row of the month, where the pop-up has to open upwards.
    gCompanyDb.exec("INSERT INTO Reminder (ReminderID, ReminderDate, Subject, Notes, Completed) VALUES "
                    "(1, '2025-03-04', 'A fitting', 'Ravi', '0'), (2, '2025-03-04', 'B delivery', 'Suit', '0'), "
                    "(3, '2025-03-31', 'Month end', 'Stock count', '0')");
    ASSERT_TRUE(main->RunMenuCommand("mnuSchedular"));
    settle();
    auto *w = Windows::Find<frmCalMnth>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SCHEDULER"));
    EXPECT_EQ(w->cboYear->itemText(0), QStringLiteral("2025"));
    EXPECT_EQ(w->cboYear->itemText(w->cboYear->count() - 1), QStringLiteral("3000"));
    EXPECT_EQ(w->lblDate->text(), QStringLiteral("Monday - June 16, 2025"));
    EXPECT_EQ(w->lblCalHdr->text(), QStringLiteral("June, 2025"));

    w->cboMonth->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user.
    // The test emits it to stand for that choice. Index 2 is March, as the list counts from 0.
    emit w->cboMonth->activated(2);
    EXPECT_EQ(w->lblCalHdr->text(), QStringLiteral("March, 2025"));
    // March 2025 starts in cell 6, so the 4th is in cell 9. Subjects run in descending order, each
    // followed by its notes.
    EXPECT_EQ(w->txtDay[9]->toPlainText(), QStringLiteral("B delivery\nSuit\nA fitting\nRavi"));
    // The 16th of March stands in cell 16 + 5 = 21. The mark follows today's day number, not the
    // full date.
    EXPECT_TRUE(w->lblDay[21]->property("marked").toBool());  // the 16th, in another month
    EXPECT_EQ(w->lblDay[21]->text(), QStringLiteral("16"));

    // A click on an empty day shows nothing; on the 31st (row 5) the pop-up opens above.
    w->DayTextClicked(0);
    // Cell 0 lies before the 1st of March and has no text, so there is nothing to pop up.
    EXPECT_FALSE(w->picTooltip->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A text box receives its mouse events through its viewport, so the press is sent there, as a
    // real click would arrive.
    QApplication::sendEvent(w->txtDay[36]->viewport(), &press);
    EXPECT_TRUE(w->picTooltip->isVisible());
    EXPECT_EQ(w->txtTooltip->toPlainText(), QStringLiteral("Month end\nStock count"));
    // Cell 36 is in row 5. The pop-up's lower edge ends one pixel above the cell, so it does not
    // cover the day that was clicked.
    EXPECT_EQ(w->picTooltip->y() + w->picTooltip->height(), w->picCell[36]->y() - 1);
    EXPECT_TRUE(w->Timer1->isActive());
    SaveWindowPng(w, QStringLiteral("frmCalMnth"));
    SaveWindowPng(w->picTooltip, QStringLiteral("frmCalMnth_popup"));
    // The ticks are called directly, so the test does not wait for real seconds. Five of them must
    // leave the pop-up open.
    for (int i = 0; i < 5; ++i)
        w->TimerTick();
    EXPECT_TRUE(w->picTooltip->isVisible());
    // Five ticks have already passed. If this click did not restart the count, the first tick of
    // the next loop would hide the pop-up.
    w->DayTextClicked(9);  // a click restarts the six seconds
    for (int i = 0; i < 5; ++i)
        w->TimerTick();
    EXPECT_TRUE(w->picTooltip->isVisible());
    // The sixth tick after the click hides the pop-up and stops the timer as well, so it does not
    // run on with nothing to hide.
    w->TimerTick();
    EXPECT_FALSE(w->picTooltip->isVisible());
    EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(SchedulerWindows, DiaryOpensFromTheHomePanelAndSavesADay)
{
    // The entry of the 20th was written last but lies after today, the 16th, so the diary must
    // open with the text of the 10th.
    gCompanyDb.exec("INSERT INTO Diary (\"Date\", Diary) VALUES ('2025-06-10', 'Bought buttons'), ('2025-06-20', 'future')");
    auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->lblDiary, nullptr);
    EXPECT_EQ(home->lblDiary->text(), QStringLiteral("Alt + W - Diary"));
    // The label reacts to the release of the button. At that moment no button is held any more,
    // hence NoButton for the state.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(home->lblDiary, &release);
    settle();
    auto *w = Windows::Find<frmWriteDiary>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtDiary->toPlainText(), QStringLiteral("Bought buttons"));
    EXPECT_FALSE(w->Check1->isChecked());
    // Changing the date loads that day's text straight away, so the text typed next replaces
    // "future" and not the entry of the 10th.
    w->dtpDate->setDate(QDate(2025, 6, 20));
    EXPECT_EQ(w->txtDiary->toPlainText(), QStringLiteral("future"));  // the picked day's own text
    w->txtDiary->setPlainText(QStringLiteral("Fitting day"));
    w->cmdnew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Record has been saved"));
    EXPECT_EQ(w->txtDiary->toPlainText(), QString());
    EXPECT_EQ(gCompanyDb.scalar("SELECT Diary FROM Diary WHERE \"Date\" = '2025-06-20'").toString(), QStringLiteral("Fitting day"));
    // The count stays at two, since saving the 20th replaces its row and leaves the 10th alone.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Diary").toInt(), 2);
    // click() toggles the box as a user would, and the choice is stored at once, without the save
    // button.
    w->Check1->click();
    EXPECT_EQ(gCompanyDb.scalar("SELECT DiaryAtStartup FROM Options").toString(), QStringLiteral("Y"));
    SaveWindowPng(w, QStringLiteral("frmWriteDiary"));
}

}  // namespace
