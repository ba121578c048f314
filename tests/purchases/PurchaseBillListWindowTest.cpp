// The purchase bill list driven from the main window: the menu and the side
// bar open it on the proposed period, the list with its item pane, the frames,
// F9, New into the purchase screen, the reload and the bulk delete.
#include "purchases/frmPurchaseBillList.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchasePosting.h"
#include "support/TestEnv.h"

namespace purchase_bill_list_window_test {

// The event goes straight to the given widget and is handled before sendEvent returns, so the
// window needs no keyboard focus. No key release follows the press.
void pressKey(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Each test starts with one supplier (57), one agent (81), one item (11) and an open main window.
// Bills are written through post(), the list is reached through list().
class PurchaseBillListWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before the database is used.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        // With this setting the list proposes the date of the last voucher of its own kind; the
        // dates checked after the menu command depend on it.
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date'"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, City, "
                                       "OpBal, DC, OpBal1, Amount1) VALUES (57, 'ABC Traders', 17, 'Sundry Creditors', '24', "
                                       "'Pune', 0, 'C', 0, 0), (81, 'Ravi Agent', 50, 'Agents', '', '', 0, 'C', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, PurchaseAccountID, PurchaseAccountName) VALUES "
                                       "(11, 'Silk', 5, 'Purchase')"));
        main = std::make_unique<MDIForm1>();
        main->show();
        main->MnuItemEnable();
    }
    void TearDown() override
    {
        // The child windows go first, while the main window and the company still exist. The base
        // class is torn down last.
        Windows::CloseAll();
        main.reset();
        CompanyTest::TearDown();
    }
    // Saves a bill through the real posting code. Line i has quantity i + 1 at 100.00, so one line
    // totals 100, two total 300 and three total 600.
    qint64 post(const QString &kind, const QString &billNo, const QDate &date, int lines)
    {
        Purchases::PurchaseDraft d;
        d.kind = kind;
        d.accountName = QStringLiteral("ABC Traders");
        d.accountId = QStringLiteral("57");
        d.date = date;
        d.billNo = billNo;
        for (int i = 0; i < lines; ++i) {
            Purchases::PurchaseLine l;
            l.itemId = QStringLiteral("11");
            l.itemName = QStringLiteral("Silk");
            l.qty = i + 1;
            l.price = 100.0;
            l.basicAmt = l.taxableAmt = l.amount = AmountText::ToPaise(100.0 * (i + 1));
            l.transactionId = QString::number(i + 1);
            d.lines << l;
        }
        // SavePurchase gets a draft whose totals are already worked out, so both calls come after
        // the last line is added and before the save.
        Purchases::TotQtyAmt(d);
        Purchases::Totalcharges(d);
        return Purchases::SavePurchase(gCompanyDb, d, false, QStringLiteral("24")).voucherId;
    }
    // Looks the window up afresh on each call and gives nullptr once the list is closed. A pointer
    // kept from an earlier call doesn't survive the closing.
    frmPurchaseBillList *list() { return Windows::Find<frmPurchaseBillList>(); }
    std::unique_ptr<MDIForm1> main;
};

// One long run in which each step starts from the dates, rows and kind the step before it left, so
// moving a block changes what later ones see.
TEST_F(PurchaseBillListWindowTest, MenuListItemsFramesNewReloadAndBulkDelete)
{
    post(Purchases::kPurchase, QStringLiteral("INV-1"), QDate(2025, 5, 2), 3);
    post(Purchases::kPurchase, QStringLiteral("INV-2"), QDate(2025, 5, 9), 1);
    post(Purchases::kStockReceive, QStringLiteral("SR-1"), QDate(2025, 6, 1), 2);

    ASSERT_TRUE(main->RunMenuCommand("mnuPurchase"));
    frmPurchaseBillList *w = list();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("PURCHASE BILLS"));
    EXPECT_EQ(w->txtTranType->text(), QStringLiteral("Purchase"));
    // The latest purchase's date stands in both dates, whatever later kinds exist.
    EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("09-05-2025"));
    EXPECT_EQ(w->dtpToDate->date(), QDate(2025, 5, 9));
    // Both dates are 09-05, so INV-2 is listed and INV-1 of 02-05 is not.
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);

    w->dtpFromDate->setDate(QDate(2025, 4, 1));
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(2), QStringLiteral("INV-1"));
    // 600 for INV-1 and 100 for INV-2. The stock receipt's 300 is of another kind and stays out.
    EXPECT_EQ(w->txtNetAmount->text(), QStringLiteral("700.00"));
    EXPECT_EQ(w->txtCashAmt->text(), QStringLiteral("0.00"));
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    // Making a row current fills the item pane. The third line is 3 x 100 = 300.00.
    EXPECT_EQ(w->Lv2->topLevelItemCount(), 3);
    EXPECT_EQ(w->Lv2->topLevelItem(2)->text(10), QStringLiteral("300.00"));
    SaveWindowPng(w, QStringLiteral("purchase_bill_list"));

    // A search box narrows the list.
    w->txtSearch1->setText(QStringLiteral("inv-2"));
    // The search text is applied by OK, and "inv-2" finds INV-2 whatever the case.
    w->cmdOK->click();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
    // Left in place, the text would still be there when F9 loads SR-1, which doesn't match it.
    w->txtSearch1->clear();

    w->cmdImport->click();
    EXPECT_TRUE(w->fraImport->isVisible());
    // The path has to be scripted before the click, because the file choice is answered during it.
    FileDialogs::ScriptPath(QStringLiteral("/tmp/invoices.xlsx"));
    w->cmdSelectExcelFile->click();
    EXPECT_EQ(w->txtExcelFilePath->text(), QStringLiteral("/tmp/invoices.xlsx"));
    // Choosing a file is not enough to enable the import.
    EXPECT_FALSE(w->cmdImportData->isEnabled());
    SaveWindowPng(w, QStringLiteral("purchase_bill_list_import"));
    pressKey(w, Qt::Key_Escape);  // hides the import frame only
    EXPECT_FALSE(w->fraImport->isVisible());
    EXPECT_NE(list(), nullptr);

    w->cmdAssignTo->click();
    EXPECT_TRUE(w->fraAgent->isVisible());
    EXPECT_EQ(w->cboBrokerName->currentText(), QStringLiteral("Ravi Agent"));
    SaveWindowPng(w, QStringLiteral("purchase_bill_list_agent"));
    // The same button that opened the agent frame hides it.
    w->cmdAssignTo->click();
    EXPECT_FALSE(w->fraAgent->isVisible());

    // F9: stock receive entries; the kind follows the listed one, whatever the status options wrote.
    w->dtpToDate->setDate(QDate(2025, 6, 30));
    // SR-1 is dated 01-06, so the end date was moved past it first. F9 loads the list itself,
    // without OK.
    pressKey(w, Qt::Key_F9);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("STOCK RECEIVE ENTRIES"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(2), QStringLiteral("SR-1"));
    w->optPending->click();
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("PURCHASE BILLS - PENDING"));

    // New starts a bill of the listed kind and closes the list.
    w->cmdNew->click();
    // No event loop runs here, so a window marked for later deletion would stay until this call.
    // From here on w must not be used until it is fetched again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list(), nullptr);
    // Found by class name, and its box by control name, so this test needs no header of the
    // purchase screen.
    QWidget *screen = Windows::Find(QStringLiteral("frmPurchaseGST"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Windows::ControlText(screen, QStringLiteral("txtTranType")), QStringLiteral("Stock Receive"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("STOCK RECEIVE"));
    Windows::Close(screen);

    // A bill saved meanwhile shows when the side bar opens the list again.
    post(Purchases::kPurchase, QStringLiteral("INV-3"), QDate(2025, 5, 20), 1);
    ASSERT_TRUE(main->ClickShortcut(9));
    w = list();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtTranType->text(), QStringLiteral("Purchase"));
    w->dtpFromDate->setDate(QDate(2025, 4, 1));
    w->dtpToDate->setDate(QDate(2025, 5, 31));
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);

    // Bulk delete of two ticked bills; the list reloads.
    w->chkSelectAll->click();
    // The rows stand in date order, so row 1 is INV-2 and the ticks left are on INV-1 and INV-3.
    w->Lv1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(w->tickedIds().size(), 2);
    MsgBox::History().clear();
    // The delete asks first. No leaves all three rows, and the next click gets an answer of its
    // own.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdDelete->click();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 3);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDelete->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("2 Purchase Bills Deleted Successfully"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(2), QStringLiteral("INV-2"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 2);
    // The bills left are INV-2 with 100 and SR-1 with 300, both credited to the supplier: -400.
    // Before the delete it was -1100.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 57")).toDouble(), -400);
}

TEST_F(PurchaseBillListWindowTest, FromBoxLeftIsMovedIntoTheYear)
{
    ASSERT_TRUE(main->RunMenuCommand("mnuPurchase"));
    frmPurchaseBillList *w = list();
    ASSERT_NE(w, nullptr);
    // Keystrokes into the box, then the box left by Tab.
    const auto typeAndLeave = [box = w->txtFromDate](const QString &text) {
        // Selecting all and pressing Backspace empties the box, so the new text replaces the old
        // date.
        box->selectAll();
        QKeyEvent wipe(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &wipe);
        for (const QChar c : text) {
            // The line edit inserts the event's text, so the key code can be 0.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        // The check runs on leaving the box, and this sends the leaving without moving the real
        // focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    };
    // Day and month with a dot are enough: 10 June falls in 2025 within the year, and the date
    // picker beside the box follows.
    typeAndLeave(QStringLiteral("10.06"));
    EXPECT_EQ(w->txtFromDate->text(), QStringLiteral("10-06-2025"));
    EXPECT_EQ(w->dtpFromDate->date(), QDate(2025, 6, 10));
    MsgBox::History().clear();
    // A null text types nothing, so the box is left empty, which is refused with a message.
    typeAndLeave(QString());
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Date not valid!!!"));
}

}  // namespace purchase_bill_list_window_test
