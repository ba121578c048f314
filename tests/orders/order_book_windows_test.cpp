// The order book, pending-orders and tracking windows driven offscreen from
// the main window: the menu entries, New and F3, reopening through the
// registry, a delivery with one line unticked, Esc closing the panel first,
// and the tracking grid replaced by a second Track.

#include "ui/controls/etextbox/AmountBox.h"
#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "order_book_fixture.h"
#include "orders/frmDelivery.h"
#include "orders/frmSale.h"
#include "orders/frmSaleBills.h"
#include "orders/frmTracking.h"
#include "support/TypedKeys.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

namespace order_book_windows_test {
using namespace order_book_fixture;

void key(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class OrderBookWindows : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        db.exec("UPDATE Options SET OT53 = 'Pick Current System Date', OT67 = 'Anniversary'");
        Clock::setNow(QDateTime(QDate(2025, 6, 1), QTime(10, 0)));
        AddParty(db, 2001, "Sharma", "9876500001", "Pune", 300);
        AddOrder(db, {101, QDate(2025, 6, 1), "S1", 2001});
        AddOrder(db, {102, QDate(2025, 6, 1), "S2", 2001, 400, 0, 400});
        AddLine(db, 101, 1, 11, "O", "Due");
        AddLine(db, 101, 2, 12, "O", "Due", 2);
        AddLine(db, 102, 1, 11, "O", "Delivered");
        MsgBox::History().clear();
        m_orderLoader = VoucherOpeners::LoaderOf("Order");
    }
    void TearDown() override
    {
        VoucherOpeners::RegisterLoader("Order", m_orderLoader);
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    VoucherOpeners::Loader m_orderLoader;
};

TEST_F(OrderBookWindows, CtrlSOpensTheBookWhoseNewAndF3OpenTheOrderScreen)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnusaleIn"));
    settle();
    auto *w = Windows::Find<frmSaleBills>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ORDER BOOK");
    EXPECT_EQ(w->period->txtFromDate->text(), "01-06-2025");
    EXPECT_EQ(w->optDueDate->text(), "Anniversary");
    ASSERT_EQ(w->Lv1->rowCount(), 2);
    EXPECT_EQ(w->txtV[0]->text(), "2");
    EXPECT_EQ(w->txtV[3]->text(), "1400.00");

    // Enter on a selected row hands the order to the registered loader.
    QList<qint64> opened;
    VoucherOpeners::RegisterLoader("Order", [&](qint64 id) { opened << id; });
    w->Lv1->setCurrentCell(1, 1);
    key(w->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, QList<qint64>{102});

    // The search panel narrows the list.
    w->cmdSearch->click();
    settle();
    EXPECT_TRUE(w->fraSearch->isVisible());
    w->txtSearch->setText("x");
    SaveWindowPng(w, "frmSaleBills_search");
    w->cmdSearch1->click();
    EXPECT_FALSE(w->fraSearch->isVisible());
    EXPECT_EQ(w->Lv1->rowCount(), 0);
    EXPECT_EQ(w->txtV[3]->text(), "0");
    w->txtSearch->clear();
    w->period->cmdOK->click();
    EXPECT_EQ(w->Lv1->rowCount(), 2);
    SaveWindowPng(w, "frmSaleBills");

    key(w, Qt::Key_F3);
    settle();
    EXPECT_NE(Windows::Find<frmSale>(), nullptr);
    EXPECT_NE(Windows::Find<frmSaleBills>(), nullptr);
    Windows::Close("frmSale");
    w->cmdNew->click();
    settle();
    EXPECT_NE(Windows::Find<frmSale>(), nullptr);
    EXPECT_EQ(Windows::Find<frmSaleBills>(), nullptr);
}

TEST_F(OrderBookWindows, CtrlPDeliversThePickedLinesAndEscClosesThePanelFirst)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnuDelivery"));
    settle();
    auto *w = Windows::Find<frmDelivery>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "PENDING ORDER'S");
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    w->cmdFinalDelivery->click();
    EXPECT_EQ(MsgBox::LastText(), "First Select Order");

    w->Lv1->setCurrentCell(0, 1);
    ASSERT_EQ(w->Lv2->rowCount(), 2);
    EXPECT_EQ(w->lblCount->text(), "Count : 2");
    EXPECT_EQ(w->lblQty->text(), "Qty : 3");
    // Count and Qty are those of the lines ticked to go out.
    w->Lv2->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->lblCount->text(), "Count : 1");
    EXPECT_EQ(w->lblQty->text(), "Qty : 1");
    w->chkSelectAll->click();
    EXPECT_EQ(w->lblCount->text(), "Count : 2");
    EXPECT_EQ(w->lblQty->text(), "Qty : 3");
    w->chkSelectAll->click();
    EXPECT_EQ(w->lblCount->text(), "Count : 0");
    EXPECT_EQ(w->lblQty->text(), "Qty : 0");
    w->Lv2->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->lblCount->text(), "Count : 1");
    w->cmdFinalDelivery->click();
    settle();
    EXPECT_TRUE(w->fraDelivery->isVisible());
    EXPECT_EQ(w->lblBillNo->text(), "S1");
    EXPECT_EQ(w->txtAccountID->text(), "2001");
    EXPECT_EQ(w->lblLedgerBal->text(), "300.00 Dr.");
    // The panel's total is that of the lines going out, as the footer's,
    // while the ticks change too.
    EXPECT_EQ(w->lblOrderDetails[7]->text(), "1");
    w->Lv2->item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->lblOrderDetails[7]->text(), "3");
    w->Lv2->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->lblOrderDetails[7]->text(), "1");
    w->txtDeliveredTo->setText("Self");
    w->txtAmountReceived->setText("500");
    w->txtDiscount->setText("50");
    SaveWindowPng(w, "frmDelivery_panel");
    w->cmdDone->click();
    settle();
    EXPECT_EQ(MsgBox::LastText(), "Order Delivered Sucessfully");
    EXPECT_FALSE(w->fraDelivery->isVisible());
    EXPECT_EQ(gCompanyDb.scalar("SELECT OT39 FROM Inventory WHERE VoucherID = 101 AND TransactionID = 1").toString(),
              "Delivered");
    EXPECT_EQ(gCompanyDb.scalar("SELECT OT39 FROM Inventory WHERE VoucherID = 101 AND TransactionID = 2").toString(), "Due");
    EXPECT_EQ(gCompanyDb.scalar("SELECT TotalAmount FROM Voucher WHERE TransactionType = 'Delivery'").toDouble(), 550);
    // Saved as shown: the quantity delivered, not the order's.
    EXPECT_EQ(gCompanyDb.scalar("SELECT TotalQty FROM Voucher WHERE TransactionType = 'Delivery'").toDouble(), 1);
    // The delivered line left the list and the money boxes emptied.
    EXPECT_EQ(w->Lv2->rowCount(), 1);
    EXPECT_EQ(w->lblCount->text(), "Count : 1");
    EXPECT_EQ(w->lblQty->text(), "Qty : 2");
    EXPECT_TRUE(w->txtAmountReceived->text().isEmpty());
    EXPECT_EQ(w->Lv1->rowCount(), 1);
    // The order shows the money taken: 200 at booking and 500 now received,
    // its balance of 800 less both and the discount of 50.
    EXPECT_EQ(w->Lv1->item(0, 8)->text(), "700.00");
    EXPECT_EQ(w->Lv1->item(0, 9)->text(), "250.00");
    w->cmdFinalDelivery->click();
    settle();
    EXPECT_EQ(w->lblOrderBal->text(), "250.00");
    key(w, Qt::Key_Escape);
    SaveWindowPng(w, "frmDelivery");

    w->cmdFinalDelivery->click();
    settle();
    EXPECT_TRUE(w->fraDelivery->isVisible());
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(w->fraDelivery->isVisible());
    EXPECT_NE(Windows::Find<frmDelivery>(), nullptr);
    key(w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find<frmDelivery>(), nullptr);
}

TEST_F(OrderBookWindows, TrackShowsTheVouchersAuditRowsAndASecondTrackReplacesThem)
{
    const Db &db = gCompanyDb;
    const char *sql = "INSERT INTO TimeLine (VoucherID, EntryDate, TransactionType, ActionTaken, UserName, OT1, OT2, "
                      "Description, TotalAmount) VALUES (?,?,?,?,?,?,?,?,?)";
    for (const char *action : {"New", "Modify", "Delete"})
        db.exec(sql, {40000, "2025-06-01", "Quick Receipt", action, "ADMIN", "PC1", "5", "Sharma (500+0)", "500"});
    db.exec(sql, {7, "2025-06-02", "Quick Payment", "New", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    QWidget *shown = Windows::Show("frmTracking");
    ASSERT_TRUE(QMetaObject::invokeMethod(shown, "Lv1Load", Q_ARG(qint64, 40000)));
    auto *w = Windows::Find<frmTracking>();
    ASSERT_EQ(w->Grid->Rows(), 3);
    EXPECT_EQ(w->Grid->CellText(2, 3), "Delete");
    EXPECT_EQ(w->Grid->CellText(0, 0), "01-06-2025");
    SaveWindowPng(w, "frmTracking");
    w->Lv1Load(7);
    ASSERT_EQ(w->Grid->Rows(), 1);
    EXPECT_EQ(w->Grid->CellText(0, 4), "");
    key(w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find<frmTracking>(), nullptr);
}

// The delivery panel's money boxes take only amounts of zero or more: a
// comma or a minus typed is refused with a message naming the box; a text
// that is no amount put there all the same ("5,00", which the leading-number
// reading takes as 5) stops the delivery with nothing written.
TEST_F(OrderBookWindows, TheDeliveryRefusesATextThatIsNoAmount)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnuDelivery"));
    settle();
    auto *w = Windows::Find<frmDelivery>();
    ASSERT_NE(w, nullptr);
    w->Lv1->setCurrentCell(0, 1);
    w->cmdFinalDelivery->click();
    settle();
    ASSERT_TRUE(w->fraDelivery->isVisible());
    w->txtAmountReceived->setFocus();
    MsgBox::History().clear();
    AmountBox::Told().clear();
    for (const QString &c : {QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral(","), QStringLiteral("0")}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(w->txtAmountReceived, &press);
    }
    EXPECT_EQ(w->txtAmountReceived->text(), "5000,0");  // kept as typed, never made 50000
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().front(), "Amount Received: \"5000,\" is not an amount. Type it in figures, such as 1200.50.");
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QApplication::sendEvent(w->txtDiscount, &minus);
    EXPECT_EQ(w->txtDiscount->text(), "-");
    EXPECT_EQ(AmountBox::Told().back(), "Discount can't be less than zero.");
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, "frmDelivery_amount_box_tells_a_comma");
    w->cmdDone->click();
    settle();
    EXPECT_EQ(MsgBox::LastText(), "Amount Received: \"5000,0\" is not an amount. Type it in figures, such as 1200.50.");
    w->txtAmountReceived->setText("500");
    w->cmdDone->click();
    settle();
    EXPECT_EQ(MsgBox::LastText(), "Discount: \"-\" is not an amount. Type it in figures, such as 1200.50.");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE TransactionType = 'Delivery'").toInt(), 0);
    w->txtDiscount->clear();

    w->txtAmountReceived->setText("5,00");
    w->cmdDone->click();
    settle();
    EXPECT_EQ(MsgBox::LastText(), "Amount Received: \"5,00\" is not an amount. Type it in figures, such as 1200.50.");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE TransactionType = 'Delivery'").toInt(), 0);
    w->txtAmountReceived->setText("500.50");
    w->cmdDone->click();
    settle();
    EXPECT_EQ(MsgBox::LastText(), "Order Delivered Sucessfully");
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT TotalAmount FROM Voucher WHERE TransactionType = 'Delivery'").toDouble(),
                     500.5);
}


// The order's lines due again and no delivery in the books, no window open.
void undeliver()
{
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gCompanyDb.exec("DELETE FROM Voucher WHERE TransactionType = 'Delivery'");
    gCompanyDb.exec("UPDATE Inventory SET OT39 = 'Due' WHERE VoucherID = 101");
}

// The delivery panel of the first pending order, opened in an active frame.
frmDelivery *deliveryPanel(MDIForm1 &frame)
{
    frame.resize(1366, 768);
    frame.show();
    QApplication::setActiveWindow(&frame);
    frame.MnuItemEnable();
    if (!frame.RunMenuCommand("mnuDelivery"))
        return nullptr;
    settle();
    auto *w = Windows::Find<frmDelivery>();
    if (!w || w->Lv1->rowCount() == 0)
        return nullptr;
    w->Lv1->setCurrentCell(0, 1);
    w->cmdFinalDelivery->click();
    settle();
    return w->fraDelivery->isVisible() ? w : nullptr;
}

// A whole date typed into "Date of Delivery" is the date delivered, however
// the box is left; Tab goes on to the next box, never into the calendar's
// parts; a text that is no date is refused where it was typed and nothing
// is delivered.
TEST_F(OrderBookWindows, TheDeliveryTakesTheDateTypedInItsBox)
{
    enum Leave { ByTab, ByEnter, BySave };
    for (const Leave how : {ByTab, ByEnter, BySave}) {
        SCOPED_TRACE(int(how));
        undeliver();
        MDIForm1 frame;
        frmDelivery *w = deliveryPanel(frame);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->txtDate->text(), "01-06-2025");  // the proposed date
        QTest::mouseClick(w->txtDate, Qt::LeftButton, Qt::NoModifier, w->txtDate->rect().center());
        QTest::keyClicks(w->txtDate, "20-06-2025");
        if (how == ByTab) {
            QTest::keyClick(w->txtDate, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), w->txtDeliveredTo);
        } else if (how == ByEnter) {
            QTest::keyClick(w->txtDate, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), w->txtDeliveredTo);
        }
        EXPECT_EQ(w->txtDate->text(), "20-06-2025");
        MsgBox::History().clear();
        w->cmdDone->click();
        settle();
        EXPECT_EQ(MsgBox::LastText(), "Order Delivered Sucessfully");
        EXPECT_EQ(gCompanyDb.scalar("SELECT EntryDate FROM Voucher WHERE TransactionType = 'Delivery'").toString().left(10),
                  "2025-06-20");
        SaveWindowPng(w, QStringLiteral("frmDelivery_typed_date_%1").arg(int(how)));
    }

    undeliver();
    MDIForm1 frame;
    frmDelivery *w = deliveryPanel(frame);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->txtDate, Qt::LeftButton, Qt::NoModifier, w->txtDate->rect().center());
    QTest::keyClicks(w->txtDate, "31-13-2025");
    MsgBox::History().clear();
    w->cmdDone->click();
    settle();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().front().text, "Date not valid!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->txtDate);
    EXPECT_EQ(w->txtDate->text(), "31-13-2025");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE TransactionType = 'Delivery'").toInt(), 0);
}

}  // namespace order_book_windows_test

namespace order_book_windows_test {

// A delivery saved while another window is open behind the pending orders
// leaves the pending orders in front, with the focus in it.
TEST_F(OrderBookWindows, TheDeliveryKeepsItsWindowInFront)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    QApplication::setActiveWindow(&frame);
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnuPayment"));
    settle();
    frmDelivery *w = deliveryPanel(frame);
    ASSERT_NE(w, nullptr);
    QMdiArea *area = Windows::MdiArea();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_EQ(area->activeSubWindow()->widget(), w);
    w->txtAmountReceived->setFocus();
    QTest::keyClicks(w->txtAmountReceived, "500");
    QTest::keyClick(w->txtAmountReceived, Qt::Key_Return);
    QTest::keyClick(w->txtDiscount, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w->cmdDone);
    MsgBox::History().clear();
    // The saved message is a window of its own: the frame is not the active
    // window while the save hides the panel, and gets the focus back after.
    QWidget message;
    message.show();
    QApplication::setActiveWindow(&message);
    settle();
    w->cmdDone->click();
    message.hide();
    QApplication::setActiveWindow(&frame);
    settle();
    EXPECT_EQ(MsgBox::LastText(), "Order Delivered Sucessfully");
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_EQ(area->activeSubWindow()->widget(), w) << area->activeSubWindow()->widget()->objectName().toStdString();
    EXPECT_TRUE(QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()));
}

}  // namespace order_book_windows_test

namespace order_book_windows_test {

// Keys typed into the pending orders' search as quickly as a shop types:
// the box holds exactly what was typed, each key is answered at once and
// the list waits for the typing to pause, then lists the orders of the text
// typed; OK lists them at once and a search the pause still owed is not
// shown after it.
TEST_F(OrderBookWindows, ThePendingOrdersSearchOnceTypingPauses)
{
    AddParty(gCompanyDb, 2002, "Verma", "9876500002", "Nashik");
    AddOrder(gCompanyDb, {103, QDate(2025, 6, 1), "S3", 2002});
    AddLine(gCompanyDb, 103, 1, 11, "O", "Due");
    frmDelivery w;
    w.show();
    ASSERT_EQ(w.Lv1->rowCount(), 2);
    w.cboSearch->setCurrentText(QStringLiteral("Customer Name"));
    const struct {
        const char *keys;  // typed after what the box holds; '\b' rubs one out
        const char *held;
        QStringList names;
    } typings[] = {
        {"sh", "sh", {"Sharma"}},
        {"x", "shx", {}},
        {"\b\b\b", "", {"Sharma", "Verma"}},
        {"ver", "ver", {"Verma"}},
    };
    for (const auto &t : typings) {
        SCOPED_TRACE(t.keys);
        EXPECT_TRUE(TypeQuickly(w.txtSearch, t.keys, [&] { return w.Searching(); }));
        EXPECT_EQ(w.txtSearch->text(), QString::fromLatin1(t.held));
        QStringList names;
        for (int r = 0; r < w.Lv1->rowCount(); ++r)
            names << w.Lv1->item(r, 3)->text();
        EXPECT_EQ(names, t.names);
    }
    SaveWindowPng(&w, "frmDelivery_searched");

    // OK while the pause is still owed: the list of the text at once, and
    // no search of the pause later (an order of the text added since stays
    // out until the next key or OK).
    w.txtSearch->clear();
    QTest::keyClicks(w.txtSearch, QStringLiteral("v"));
    ASSERT_TRUE(w.Searching());
    w.cmdOK->click();
    EXPECT_FALSE(w.Searching());
    EXPECT_EQ(w.Lv1->rowCount(), 1);
    AddParty(gCompanyDb, 2003, "Vasu", "9876500003", "Pune");
    AddOrder(gCompanyDb, {104, QDate(2025, 6, 1), "S4", 2003});
    AddLine(gCompanyDb, 104, 1, 11, "O", "Due");
    QTest::qWait(400);
    EXPECT_EQ(w.Lv1->rowCount(), 1);
    w.cmdOK->click();
    EXPECT_EQ(w.Lv1->rowCount(), 2);
}

}  // namespace order_book_windows_test
