// The statement, the try-date register, the order summary, the measurement
// register and the customer details driven offscreen: each menu command
// opens its window (the delivery mode stays when the try-date entry shows
// the window again), Enter reopens an order, the date box, the reminders
// with their sender started a second later, the prints, and a PNG of each.

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "order_registers_fixture.h"
#include "orders/frmCustomerDetails.h"
#include "orders/frmMeasurementRegister.h"
#include "orders/frmOrderSummary.h"
#include "orders/frmSale.h"
#include "orders/frmStatement.h"
#include "orders/frmTryDateRegister.h"
#include "support/TypedKeys.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"
#include "vouchers/ModVoucherUpdate.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>
#include "support/PassTime.h"

namespace order_registers_windows_test {
using namespace order_book_fixture;
using namespace order_registers_fixture;

// Delivers the press straight to the widget, whether or not it has the focus, and returns once the
// handlers have run, so a test can check the result on the next line. No release event follows.
void key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// Sends one press per character with key code 0, so the widget has just the text to go by. Unlike
// setText, this passes through the widget's own key handling, which is what the date box test
// needs to see a letter refused.
void type(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// Called with 0 after a window is opened or a button clicked, and with 1200 where the one-second
// wait before the sender starts has to be over.
void settle(int ms = 0)
{
    PassTime(ms);
}

// Making an item current does not raise itemClicked, so the signal is emitted by hand, with column
// 1. The row must exist, because topLevelItem gives null past the end; the tests assert the row
// count before they click.
void click(QTreeWidget *list, int row)
{
    list->setCurrentItem(list->topLevelItem(row));
    Q_EMIT list->itemClicked(list->topLevelItem(row), 1);
}

// The shared books hold two orders. Order 101 has a mobile number, two lines and a date in OD1;
// order 102 has no mobile, one line and no such date. The row counts expected in the tests follow
// from this data, so a row added here changes several of them.
class OrderRegisterWindows : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        db.exec("DELETE FROM FinancialYear");
        // The one year on file gives the period boxes their start, which the statement and the
        // order summary both expect as 01-04-2025.
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        // The clock is pinned so that dates worked out from today come out the same on each run.
        // It is two days after the delivery date of both orders.
        Clock::setNow(QDateTime(QDate(2025, 6, 12), QTime(10, 0)));
        // The apostrophe is deliberate test data: the name goes through the account lookup, the
        // searches for "d'" and the print title, where an unescaped quote would break an SQL text.
        AddParty(db, 2001, "D'Souza", "9876500001", "Pune", 500);
        db.exec("UPDATE Account SET OpBal = 500, DC = 'D' WHERE AccountID = 2001");
        AddParty(db, 2002, "Ravi", QVariant(), "Pune");
        const QDate day(2025, 6, 10);
        AddOrder(db, {101, QDate(2025, 6, 1), "S1", 2001, 1000, 200, 800, {}, {}, {}, day});
        AddOrder(db, {102, QDate(2025, 6, 2), "S2", 2002, 600, 0, 600, {}, {}, {}, day});
        // Order 101 alone gets this date, so the register lists one order for 5 June in try mode
        // and two for 10 June in delivery mode.
        db.exec("UPDATE Voucher SET OD1 = '2025-06-05' WHERE VoucherID = 101");
        AddLine(db, 101, 1, 11, "O", "Due");
        AddLine(db, 101, 2, 11, "O", "Due");
        AddLine(db, 102, 1, 12, "O", "Due");
        // The lines are added without a date, so each takes the entry date of its own voucher
        // through the correlated subquery. It has to run after the last AddLine, or later lines
        // would be left out.
        db.exec("UPDATE Inventory SET EntryDate = (SELECT v.EntryDate FROM Voucher v WHERE v.VoucherID = Inventory.VoucherID)");
        AddMeasurement(db, 101, 1, 11, 1, "Length", "40", "Slim");
        AddMeasurement(db, 101, 1, 11, 2, "Chest", "38");
        AddMeasurement(db, 101, 2, 11, 3, "Length", "42");
        AddMeasurement(db, 102, 1, 12, 1, "Waist", "32");
        AddLedger(db, 101, QDate(2025, 6, 1), 2001, -200, "Advance");
        // Two photographs that cannot be shown from the images folder: one path climbs out of it,
        // the other names a file that does not exist.
        db.exec("INSERT INTO Barcode (ItemID, OT1, OM1) VALUES (101, 'Outside', '../x.jpg'), (101, 'Missing', 'none.jpg')");
        // Both histories outlive a single test, so they are emptied here for the counts and the
        // "no message" checks to start from nothing.
        MsgBox::History().clear();
        Companions::History().clear();
        // Takes the place of the real order loader and just notes the id, so Enter can be checked
        // without the order screen. The lambda holds this fixture's address, which is why TearDown
        // must register the program's loaders again before the fixture is destroyed.
        VoucherOpeners::RegisterLoader("Order", [this](qint64 id) { opened << id; });
    }
    void TearDown() override
    {
        ModVoucherUpdate::RegisterVoucherLoaders();  // the program's own loaders again
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    // Ids in the order they were asked for. The list starts empty in each test, since a new
    // fixture object is made for each one.
    QList<qint64> opened;
};

TEST_F(OrderRegisterWindows, MenuCommandsOpenTheirWindowsAndTheTryEntryKeepsTheDeliveryMode)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    const struct {
        const char *command, *window, *caption;
    } cases[] = {{"mnuStatement", "frmStatement", "STATEMENT"},
                 {"mnuOrderSummary", "frmOrderSummary", "ORDER SUMMARY"},
                 {"mnuMeasurementRegister", "frmMeasurementRegister", "MEASUREMENT REGISTER"},
                 {"mnuCustomerDetails", "frmCustomerDetails", "CUSTOMER DETAIL"},
                 {"mnuTryDateRegister", "frmTryDateRegister", "TRY DATE REGISTER"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(frame.RunMenuCommand(QString::fromLatin1(c.command))) << c.command;
        settle();
        QWidget *w = Windows::Find(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    }
    // The loop left this register open in try mode. Closing it makes the delivery command start
    // from a new window, so the delivery mode seen next comes from the command itself.
    Windows::Close("frmTryDateRegister");
    ASSERT_TRUE(frame.RunMenuCommand("mnuDeliveryDateRegister"));
    settle();
    auto *reg = Windows::Find<frmTryDateRegister>();
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(reg->optDeliveryDate->isChecked());
    EXPECT_EQ(reg->lblHeader->text(), "DELIVERY DATE REG.");
    // The same window must come back, shown by the equal pointer, and it must still be in delivery
    // mode with the delivery title although the try-date command was run.
    ASSERT_TRUE(frame.RunMenuCommand("mnuTryDateRegister"));
    settle();
    EXPECT_EQ(Windows::Find<frmTryDateRegister>(), reg);
    EXPECT_TRUE(reg->optDeliveryDate->isChecked());
    EXPECT_EQ(reg->windowTitle(), "DELIVERY DATE REG.");
}

TEST_F(OrderRegisterWindows, StatementLoadsPrintsWhatWasLoadedAndReopensOnEnter)
{
    auto *w = Windows::Show<frmStatement>();
    settle();
    ASSERT_EQ(w->cboAccountName->count(), 2);
    EXPECT_EQ(w->period->txtFromDate->text(), "01-04-2025");  // the year's start
    EXPECT_EQ(w->period->txtToDate->text(), "02-06-2025");    // the latest voucher
    w->cboAccountName->setCurrentText("D'Souza");
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv2->topLevelItemCount(), 1);
    // The opening balance of 500 on the debit side. The ledger has one entry of -200 for this
    // account, so the closing figure on the next line is 500 - 200 = 300.
    EXPECT_EQ(w->txtV[8]->text(), "500.00 Dr.");
    EXPECT_EQ(w->txtV[7]->text(), "300");
    EXPECT_EQ(w->txtAccountID->text(), "2001");
    SaveWindowPng(w, "frmStatement");

    // Changed after the load: the print still names what the lists hold.
    w->cboAccountName->setCurrentText("Ravi");
    w->cmdPrint->click();
    settle();
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing").toString(), "Account Statement D'Souza");
    // The layout renders on the staged rows without a message.
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    ASSERT_NE(Windows::Find("frmPrint1"), nullptr);
    SaveWindowPng(Windows::Find("frmPrint1"), "CustomerStatement_preview");

    // The key event selects nothing by itself, so the row has to be made current first.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    key(w->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, QList<qint64>{101});
    w->Lv2->clear();
    key(w->Lv2, Qt::Key_Return);  // an empty list opens nothing
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(OrderRegisterWindows, TryRegisterDateBoxListsLinesAndMeasurementsOfTheLine)
{
    auto *w = Windows::Show<frmTryDateRegister>();
    settle();
    EXPECT_EQ(w->txtDate->text(), "10-06-2025");  // the latest delivery date
    w->txtDate->setFocus();
    w->txtDate->clear();
    // The "a" is refused while digits and the dot pass, leaving "5.6". Enter then completes it to
    // 05-06-2025 and moves the date picker to the same day.
    type(w->txtDate, "5a.6");
    EXPECT_EQ(w->txtDate->text(), "5.6");  // letters never get in
    key(w->txtDate, Qt::Key_Return);
    EXPECT_EQ(w->txtDate->text(), "05-06-2025");
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 6, 5));
    EXPECT_TRUE(w->Lv1->topLevelItemCount() == 0);  // Enter does not load
    // setText goes round the key filter and puts in day 32 of month 13. Enter must report it and
    // leave the picker on 5 June, the last valid day.
    w->txtDate->setText("32-13");
    key(w->txtDate, Qt::Key_Return);
    EXPECT_EQ(MsgBox::LastText(), "Date not valid!!!");
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 6, 5));

    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    click(w->Lv1, 0);
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 2);
    click(w->Lv2, 1);
    ASSERT_EQ(w->Lv3->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv3->topLevelItem(0)->text(2), "42");
    click(w->Lv2, 0);
    EXPECT_EQ(w->Lv3->topLevelItemCount(), 2);

    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    key(w->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, QList<qint64>{101});
    SaveWindowPng(w, "frmTryDateRegister");

    // A picked day shows in the box.
    w->dtpDate->setDate(QDate(2025, 6, 10));
    EXPECT_EQ(w->txtDate->text(), "10-06-2025");
}

// The day's orders narrowed by what is typed into the search boxes, quickly:
// each box holds exactly what was typed, each key is answered at once and
// the list is read once typing pauses, for the texts typed.
TEST_F(OrderRegisterWindows, TryRegisterSearchesOnceTypingPauses)
{
    auto *w = Windows::Show<frmTryDateRegister>();
    settle();
    w->optDeliveryDate->setChecked(true);
    w->dtpDate->setDate(QDate(2025, 6, 10));
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    // The rows build on each other, since the boxes keep their text from one row to the next.
    // After "d'" has left order 101, "s2" in the other box matches order 102 alone, so together
    // they leave nothing. Rubbing out "d'" brings back 102, and rubbing out "s2" brings back both.
    const struct {
        QLineEdit *box;
        const char *keys;  // typed after what the box holds; '\b' rubs one out
        const char *held;
        QStringList orders;
    } typings[] = {
        {w->txtSearch1, "r", "r", {"102"}},
        {w->txtSearch1, "\bd'", "d'", {"101"}},
        {w->txtSearch, "s2", "s2", {}},
        {w->txtSearch1, "\b\b", "", {"102"}},
        {w->txtSearch, "\b\b", "", {"101", "102"}},
    };
    for (const auto &t : typings) {
        SCOPED_TRACE(t.keys);
        // The lambda lets the typing helper ask the window whether a search is still under way.
        // The list is read after the helper returns.
        EXPECT_TRUE(TypeQuickly(t.box, t.keys, [&] { return w->Searching(); }));
        EXPECT_EQ(t.box->text(), QString::fromUtf8(t.held));
        QStringList orders;
        for (int r = 0; r < w->Lv1->topLevelItemCount(); ++r)
            orders << w->Lv1->topLevelItem(r)->text(0);
        EXPECT_EQ(orders, t.orders);
    }
    SaveWindowPng(w, "frmTryDateRegister_searched");
}

TEST_F(OrderRegisterWindows, RemindersForTickedRowsWithAMobileThenTheSenderASecondLater)
{
    // An empty file is enough, because the test checks the recorded start in Companions::History
    // and not anything the program does.
    QFile sender(ProgramFolder::path("wa/wa1.exe"));
    ASSERT_TRUE(sender.open(QIODevice::WriteOnly));
    sender.close();
    gCompanyISDCode.clear();
    auto *w = Windows::Show<frmTryDateRegister>();
    w->optDeliveryDate->setChecked(true);
    // No day is set beforehand, so the list is for the date the register opens with, 10 June, the
    // latest delivery date.
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    // Switched after the load: the print keeps the mode and day of the list.
    w->optTryDate->setChecked(true);
    w->dtpDate->setDate(QDate(2025, 6, 5));
    w->cmdPrint->click();
    settle();
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing WHERE N1 = 1").toString(), "DELIVERY DATE REG. Date : 10-06-2025");
    EXPECT_EQ(gCatalogDb.scalar("SELECT M2 FROM Printing WHERE N1 = 2").toString(), ",Item 12");
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    SaveWindowPng(Windows::Find("frmPrint1"), "TryRegister_preview");

    w->cmdSMS->click();
    settle();
    EXPECT_TRUE(w->fraSMS->isVisible());
    w->txtMessage->setPlainText(QString(160, 'x'));
    EXPECT_EQ(w->lblLength->text(), " 160");
    EXPECT_EQ(w->lblSMS->text(), "2");
    w->txtMessage->setPlainText("Your garment is ready");
    SaveWindowPng(w, "frmTryDateRegister_reminders");
    w->Lv1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->Lv1->topLevelItem(1)->setCheckState(0, Qt::Checked);  // Ravi has no mobile
    w->cmdWhatsapp->click();
    // Reads the queue through a connection of its own, so the check sees what was written to the
    // database file and not what the window holds.
    Db queue("test-wa");
    queue.open(ProgramFolder::path("wa/WaDB.mdb"));
    // Two rows are ticked but one reminder is queued. The ISD code was cleared above, yet
    // 9876500001 is expected with 91 in front of it.
    EXPECT_EQ(QueryRows(queue, "SELECT wanumber, Msg, M1, t1 FROM wa"),
              "wanumber=QString:919876500001, Msg=QString:Your garment is ready, M1=QString:, t1=QString:N/A");
    EXPECT_TRUE(Companions::History().empty());  // not before the second has passed
    settle(1200);
    ASSERT_EQ(Companions::History().size(), 1u);
    EXPECT_EQ(Companions::History()[0].program, ProgramFolder::path("wa/wa1.exe"));

    // No ticked row with a mobile: the queue ends up empty and the sender still starts.
    w->Lv1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    w->cmdWhatsapp->click();
    EXPECT_EQ(queue.scalar("SELECT count(*) FROM wa").toInt(), 0);
    settle(1200);
    // The history is not cleared between presses, so the counts add up: 1, then 2, then still 2
    // when the sender's file is gone.
    EXPECT_EQ(Companions::History().size(), 2u);

    // A missing sender is reported.
    QFile::remove(ProgramFolder::path("wa/wa1.exe"));
    w->cmdWhatsapp->click();
    settle(1200);
    EXPECT_EQ(Companions::History().size(), 2u);
    EXPECT_TRUE(MsgBox::LastText().contains("wa1.exe"));
    queue.close();
}

TEST_F(OrderRegisterWindows, OrderSummaryAndMeasurementRegister)
{
    gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, SrNo) VALUES (11, 'Shirt', 'Y'), (12, 'Trouser', 'Y')");
    auto *s = Windows::Show<frmOrderSummary>();
    settle();
    EXPECT_EQ(s->lv1->topLevelItemCount(), 0);
    EXPECT_EQ(s->period->txtFromDate->text(), "01-04-2025");
    s->cmdOK->click();
    EXPECT_EQ(s->lv1->topLevelItemCount(), 2);
    EXPECT_EQ(s->txtV[1]->text(), "3");
    // Agrees with the 200 given for order 101 and the 0 given for order 102 in SetUp.
    EXPECT_EQ(s->Lv2->topLevelItem(2)->text(1), "200.00");
    SaveWindowPng(s, "frmOrderSummary");

    auto *m = Windows::Show<frmMeasurementRegister>();
    settle();
    // Both orders are dated from 1 June on, so the list holds the 2 + 1 + 1 measurement rows of
    // SetUp.
    m->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    m->cmdOK->click();
    ASSERT_EQ(m->Lv1->topLevelItemCount(), 4);
    m->cmdSearch->click();
    settle();
    EXPECT_TRUE(m->fraSearch->isVisible());
    m->txtSearch[0]->setText("d'");
    SaveWindowPng(m, "frmMeasurementRegister_search");
    m->cmdSearch1->click();
    EXPECT_FALSE(m->fraSearch->isVisible());
    ASSERT_EQ(m->Lv1->topLevelItemCount(), 3);
    m->Lv1->setCurrentItem(m->Lv1->topLevelItem(2));
    key(m->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, QList<qint64>{101});
    m->cmdPrint->click();
    settle();
    // The print stages the three rows left by the search, not the four loaded at first.
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 3);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    SaveWindowPng(Windows::Find("frmPrint1"), "SaleRegister_measurements_preview");
    SaveWindowPng(m, "frmMeasurementRegister");
    // Design opens the register designer with its columns and register kinds.
    ASSERT_TRUE(m->cmdDesign->isEnabled());
    m->cmdDesign->click();
    settle();
    QWidget *designer = Windows::Find("frmDesignMyReport");
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(Windows::ControlText(designer, "cboTransactionType"), "Sale Register");
    m->cmdSearch->click();
    key(m, Qt::Key_Escape);  // the panel first
    EXPECT_FALSE(m->fraSearch->isVisible());
    EXPECT_NE(Windows::Find<frmMeasurementRegister>(), nullptr);
}

TEST_F(OrderRegisterWindows, CustomerDetailsLookUpPanesAndAPhotographOutsideImages)
{
    auto *w = Windows::Show<frmCustomerDetails>();
    settle();
    // Getting the focus is what opens the lookup pane. The text set next narrows it to one
    // account, and Enter takes that account's id and full name and hides the pane.
    w->txtAccountName->setFocus();
    settle();
    EXPECT_TRUE(w->fraLV->isVisible());
    w->txtAccountName->setText("d'");
    ASSERT_EQ(w->LvTemp->topLevelItemCount(), 1);
    key(w->txtAccountName, Qt::Key_Return);
    EXPECT_EQ(w->txtAccountID->text(), "2001");
    EXPECT_EQ(w->txtAccountName->text(), "D'Souza");
    EXPECT_FALSE(w->fraLV->isVisible());
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    // The total is the last row of the list, so it is reached from the end and does not depend on
    // how many rows come before it.
    EXPECT_EQ(w->Lv4->topLevelItem(w->Lv4->topLevelItemCount() - 1)->text(0), "Total Visit : 1");
    click(w->Lv1, 0);
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 2);
    ASSERT_EQ(w->Lv3->topLevelItemCount(), 2);
    click(w->Lv2, 0);
    EXPECT_EQ(w->Grid->Rows(), 2);
    EXPECT_EQ(w->Grid->CellText(0, 1), "40");
    click(w->Lv3, 0);  // "../x.jpg": the placeholder, no message
    click(w->Lv3, 1);  // a missing file: the placeholder too
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_FALSE(w->imgPhoto->pixmap().isNull());
    SaveWindowPng(w, "frmCustomerDetails");
}

TEST_F(OrderRegisterWindows, EnterReopensTheOrderInTheOrderScreenForUpdate)
{
    // SetUp put the recording loader in place, so the real one has to be registered again before
    // Enter can open the order screen.
    ModVoucherUpdate::RegisterVoucherLoaders();
    auto *m = Windows::Show<frmMeasurementRegister>();
    m->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    m->cmdOK->click();
    ASSERT_EQ(m->Lv1->topLevelItemCount(), 4);
    // The last of the four rows is the one measurement of order 102; the three before it belong to
    // order 101.
    m->Lv1->setCurrentItem(m->Lv1->topLevelItem(3));
    key(m->Lv1, Qt::Key_Return);
    settle();
    auto *order = Windows::Find<frmSale>();
    ASSERT_NE(order, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_EQ(order->cmdSave->text(), "&Update");
    EXPECT_EQ(order->txtVoucherID->text(), "102");
}

}  // namespace order_registers_windows_test
