// The order and purchase register and the sale summary driven offscreen:
// the menu commands and their modes, the load with its totals, both panels
// and Esc closing them before the window, Enter reopening an order for
// update, the print headed with what was loaded, the workbook handed to the
// opener, the designer, and the summary's Expand, F9 and drill-down into the
// item-wise window. A PNG of each window and panel.

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "orders/frmSale.h"
#include "sale_register_fixture.h"
#include "stock/frmSaleRegister.h"
#include "stock/frmSaleSummary.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/ModVoucherUpdate.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace sale_register_windows_test {
using namespace sale_register_fixture;

// Delivered straight to the widget and handled before the call returns, so neither keyboard focus
// nor an active window is needed. No key release follows.
void pressKey(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Sends the left button's release alone, near the top left corner, which is what the clickable
// labels here answer to.
void click(QWidget *w)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Handles what is already queued, such as paints and deferred calls, for at most 50 ms.
void settleEvents() { QApplication::processEvents(QEventLoop::AllEvents, 50); }

// Stands in for the item-wise stock window: its item box only.
class FakeItemWiseStock : public QWidget {
public:
    // The layout and the box get this window as their parent, so deleting the window frees them.
    FakeItemWiseStock()
    {
        setObjectName("frmItemWiseStock");
        auto *l = new QVBoxLayout(this);
        txtItemName = new QLineEdit(this);
        txtItemName->setObjectName("txtItemName");
        l->addWidget(txtItemName);
    }
    QLineEdit *txtItemName;
};

// Each test starts from the same four June vouchers: two orders, a purchase and a sale. The order
// loader is swapped for one that notes ids, so a test can see which voucher was asked for without
// opening its screen.
class SaleRegisterWindows : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddCompanyRow(db);
        // Ramesh has a mobile number and Ravi has none, so the default search column is blank for
        // one of the two parties.
        AddAccount(db, 2001, "Ramesh", {{"mobile", "9876500001"}});
        AddAccount(db, 2002, "Ravi");
        AddItem(db, 11, "Shirt");
        AddItem(db, 12, "Trouser");
        // A voucher has to be written before its lines, because AddLine copies the kind, date,
        // number and party from the voucher row. A line added first would lack them.
        AddVoucher(db, 101, "Order", QDate(2025, 6, 1), 1, "S1", 2001, "Ramesh", 1000, {{"SubType", "Target"}});
        AddLine(db, 101, 1, 11, "Shirt", 2, {{"BasicAmount", 600}, {"SubTotal", 600}, {"SaltName", "O"}, {"BatchID", 1}, {"BatchNo", "B1"}});
        AddLine(db, 101, 2, 12, "Trouser", 1, {{"BasicAmount", 400}, {"SubTotal", 400}, {"SaltName", "S"}});
        AddVoucher(db, 102, "Order", QDate(2025, 6, 2), 2, "S2", 2002, "Ravi", 500, {{"SubType", "Target"}});
        AddLine(db, 102, 1, 11, "Shirt", 1, {{"BasicAmount", 500}, {"SubTotal", 500}, {"SaltName", "O"}, {"BatchID", 2}, {"BatchNo", "B2"}});
        AddVoucher(db, 103, "Purchase", QDate(2025, 6, 2), 1, "P1", 2002, "Ravi", 900, {{"SubType", "Target"}});
        AddLine(db, 103, 1, 12, "Trouser", 9, {{"BasicAmount", 900}, {"SubTotal", 900}});
        // The one sale, and the latest date in the books. Its two lines are the same item from two
        // batches: 3 + 1 = 4 pieces, 330 + 110 = 440 net.
        AddVoucher(db, 104, "Sale", QDate(2025, 6, 3), 1, "", 2001, "Ramesh", 0);
        AddLine(db, 104, 1, 11, "Shirt", 3, {{"BasicAmount", 300}, {"SubTotal", 330}, {"BatchID", 1}, {"BatchNo", "B1"}});
        AddLine(db, 104, 2, 11, "Shirt", 1, {{"BasicAmount", 100}, {"SubTotal", 110}, {"BatchID", 2}, {"BatchNo", "B2"}});
        // Tests check that no message was shown and that just one file was opened, so entries left
        // by earlier tests must go.
        MsgBox::History().clear();
        UrlOpener::History().clear();
        // Kept before the next line replaces it, so that TearDown can put it back.
        savedLoader = VoucherOpeners::LoaderOf("Order");
        // The lambda holds a pointer to this fixture, so it must not stay registered after the
        // test ends.
        VoucherOpeners::RegisterLoader("Order", [this](qint64 id) { opened << id; });
        // May be empty when no such window is registered; the summary test checks for that before
        // using it.
        savedItemWise = Windows::FactoryOf("frmItemWiseStock");
    }
    // The registrations outlive a single test and are put back first. The windows then close while
    // the base fixture is still set up.
    void TearDown() override
    {
        VoucherOpeners::RegisterLoader("Order", savedLoader);
        Windows::Register("frmItemWiseStock", savedItemWise);
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
    // Shows the register and sets the period but loads nothing; the caller clicks OK. June holds
    // all four vouchers, so what a load leaves out is left out by kind and not by date.
    static frmSaleRegister *openJune()
    {
        auto *w = Windows::Show<frmSaleRegister>();
        w->period->dtpFromDate->setDate(QDate(2025, 6, 1));
        w->period->dtpToDate->setDate(QDate(2025, 6, 30));
        return w;
    }
    // Voucher ids passed to the recording loader, in the order of the calls.
    QList<qint64> opened;
    VoucherOpeners::Loader savedLoader;
    Windows::Factory savedItemWise;
};

TEST_F(SaleRegisterWindows, MenuCommandsOpenBothWindowsInTheirModes)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnuSaleRegister"));
    settleEvents();
    auto *reg = Windows::Find<frmSaleRegister>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->windowTitle(), "ORDER REGISTER");
    EXPECT_EQ(reg->lblHeader->text(), "ORDER REGISTER");
    EXPECT_EQ(reg->Lv1->topLevelItemCount(), 0);  // no caller loads the list
    ASSERT_TRUE(frame.RunMenuCommand("mnuPurchaseRegister"));
    // The same window is switched to the other mode; no second one is opened.
    EXPECT_EQ(Windows::Find<frmSaleRegister>(), reg);
    EXPECT_EQ(reg->windowTitle(), "PURCHASE REGISTER");
    EXPECT_EQ(reg->lblHeader->text(), "PURCHASE REGISTER");
    // Ctrl+R reaches the register from any window inside the main window,
    // the order screen included.
    QAction *orderRegister = frame.menuAction("mnuSaleRegister");
    ASSERT_NE(orderRegister, nullptr);
    EXPECT_EQ(orderRegister->shortcut(), QKeySequence("Ctrl+R"));
    // With a widget-only context the key would work just while the widget owning the action had
    // the focus.
    EXPECT_NE(orderRegister->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_TRUE(frame.ClickShortcut(14));  // the side bar keeps the mode
    EXPECT_EQ(reg->lblHeader->text(), "PURCHASE REGISTER");

    ASSERT_TRUE(frame.RunMenuCommand("mnuSaleSummary"));
    settleEvents();
    auto *sum = Windows::Find<frmSaleSummary>();
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->lblHeader->text(), "SALE SUMMARY");
    ASSERT_TRUE(frame.RunMenuCommand("mnuPurchaseSummary"));
    EXPECT_EQ(sum->lblHeader->text(), "PURCHASE SUMMARY");
    EXPECT_EQ(sum->windowTitle(), "SALE SUMMARY");  // the caption never changes
}

TEST_F(SaleRegisterWindows, RegisterLoadsSearchesChoosesItemsAndEscClosesPanelsFirst)
{
    auto *w = openJune();
    // Opened without a menu command, the window has a title of its own; the menu sets the order or
    // purchase one.
    EXPECT_EQ(w->windowTitle(), "SALE REGISTER");
    EXPECT_EQ(w->cboSearch[0]->currentText(), "AccountName");
    EXPECT_EQ(w->cboSearch[1]->currentText(), "Mobile");
    EXPECT_EQ(w->cboSearch[2]->currentText(), "LongNarration");
    w->cmdOK->click();
    // Order 101 gives two rows and order 102 one. The purchase and the sale lie in June too but
    // are of other kinds.
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);  // Ravi has no mobile, no order a narration
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(3), "Ramesh");
    // The party is shown on a voucher's first row only, and this is the second row of order 101.
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(3), "");
    // Two vouchers with three lines: quantity 2 + 1 + 1 = 4 and net 600 + 400 + 500 = 1500.
    EXPECT_EQ(w->txtV[0]->text(), "2");
    EXPECT_EQ(w->txtV[1]->text(), "3");
    EXPECT_EQ(w->txtV[2]->text(), "4.00");
    EXPECT_EQ(w->txtV[7]->text(), "1500.00");
    EXPECT_EQ(w->txtV[9]->text(), "0");
    SaveWindowPng(w, "frmSaleRegister");

    w->cmdSearch->click();
    settleEvents();
    EXPECT_TRUE(w->fraSearch->isVisible());
    // Part of a name in another letter case is enough: "rav" finds Ravi and not Ramesh, which
    // leaves order 102.
    w->txtSearch[0]->setText("rav");
    SaveWindowPng(w, "frmSaleRegister_search");
    w->cmdSearch1->click();
    EXPECT_FALSE(w->fraSearch->isVisible());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(0), "102");
    // The text would narrow the later loads too, and the three rows expected below would not come
    // back.
    w->txtSearch[0]->clear();

    w->cmdSelect->click();
    settleEvents();
    EXPECT_TRUE(w->fraSelectAccounts->isVisible());
    // Shirt is on both orders but is listed once.
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv2->topLevelItem(0)->text(0), "Shirt");
    w->cmdContinue->click();  // nothing ticked: every item
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 3);
    // Row 1 is Trouser, item 12. The choice works on lines, so order 101 keeps its Trouser row and
    // loses its Shirt row.
    w->Lv2->topLevelItem(1)->setCheckState(0, Qt::Checked);
    w->cmdContinue->click();
    EXPECT_EQ(w->ItemIdList, "12");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(5), "Trouser");
    EXPECT_TRUE(w->fraSelectAccounts->isVisible());  // the panel stays open
    SaveWindowPng(w, "frmSaleRegister_items");
    // Enter in the item list goes to the panel's Search; "Select All" ticks every row.
    w->Lv2->setFocus();
    pressKey(w->Lv2, Qt::Key_Return);
    // The window's own focusWidget() is asked because it names the focused child even when the
    // window is not the active one, as can happen offscreen.
    EXPECT_EQ(w->focusWidget(), w->cmdContinue);
    click(w->lblSelectAll);
    EXPECT_EQ(w->Lv2->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->Lv2->topLevelItem(1)->checkState(0), Qt::Checked);
    w->cmdOK->click();  // forgets the item choice
    EXPECT_EQ(w->ItemIdList, "");
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 3);

    // The title strips' "X" hide their panels.
    w->cmdSearch->click();
    click(w->lblclose);
    EXPECT_FALSE(w->fraSearch->isVisible());
    click(w->lblClose1);
    EXPECT_FALSE(w->fraSelectAccounts->isVisible());
    // Opens the item panel again, so that both panels are up for the Esc steps.
    w->cmdSelect->click();

    // Esc: the search panel, then the item panel, then the window.
    w->cmdSearch->click();
    ASSERT_TRUE(w->fraSearch->isVisible() && w->fraSelectAccounts->isVisible());
    // Sent to the list and not to the window, so Esc has to work from a child control as well.
    pressKey(w->Lv1, Qt::Key_Escape);
    EXPECT_FALSE(w->fraSearch->isVisible());
    EXPECT_TRUE(w->fraSelectAccounts->isVisible());
    pressKey(w, Qt::Key_Escape);
    EXPECT_FALSE(w->fraSelectAccounts->isVisible());
    EXPECT_NE(Windows::Find<frmSaleRegister>(), nullptr);
    pressKey(w, Qt::Key_Escape);
    EXPECT_EQ(Windows::Find<frmSaleRegister>(), nullptr);
}

TEST_F(SaleRegisterWindows, EnterOpensTheLinesVoucherAndTheRealLoaderOpensItForUpdate)
{
    auto *w = openJune();
    w->cboSearch[1]->setCurrentText("PartyName");
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    // This row shows no party, yet it must still lead to its own voucher, 101.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(1));  // the second line of order 101
    pressKey(w->Lv1, Qt::Key_Return);
    EXPECT_EQ(opened, QList<qint64>{101});

    // Replaces the fixture's recording loader for "Order", so the next Enter opens the real order
    // screen. TearDown restores the saved one.
    ModVoucherUpdate::RegisterVoucherLoaders();
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(2));
    pressKey(w->Lv1, Qt::Key_Return);
    settleEvents();
    auto *order = Windows::Find<frmSale>();
    ASSERT_NE(order, nullptr) << MsgBox::LastText().toStdString();
    // The button's caption tells that a saved order is being changed and not a new one entered.
    EXPECT_EQ(order->cmdSave->text(), "&Update");
    EXPECT_EQ(order->txtVoucherID->text(), "102");
}

TEST_F(SaleRegisterWindows, PrintAndWorkbookUseTheModeAndPeriodOfTheLoad)
{
    auto *w = openJune();
    w->cboSearch[1]->setCurrentText("PartyName");
    w->cmdOK->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    // Changed after the load: the print and the workbook keep what was loaded.
    w->lblHeader->setText("PURCHASE REGISTER");
    // Order 102 is dated 2 June, so a fresh read with this end date would give two rows. The three
    // rows below show that the loaded lines were used.
    w->period->dtpToDate->setDate(QDate(2025, 6, 1));
    w->cmdPrint->click();
    settleEvents();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 3);
    // The text joins heading and period with no space between them, and the last of the three rows
    // carries it too.
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing WHERE N1 = 3").toString(),
              "ORDER REGISTERFrom : 01-06-2025 To : 30-06-2025");
    ASSERT_NE(Windows::Find("frmPrint1"), nullptr);
    SaveWindowPng(Windows::Find("frmPrint1"), "SaleRegister_preview");

    w->cmdSendtoExcel->click();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    // The opener's history holds the path it was given, so the workbook just written can be read
    // back from there.
    const XlsxReader x(UrlOpener::History()[0]);
    EXPECT_EQ(x.text(2, 1), "ORDER REGISTER FROM 01-06-2025 To 30-06-2025");
    // Three top rows and three lines make six, so row 6 is the line of order 102, whose bill
    // number is S2.
    EXPECT_EQ(x.usedRowCount(), 6);  // both orders, all three lines
    EXPECT_EQ(x.text(6, 3), "S2");
}

TEST_F(SaleRegisterWindows, DesignOpensTheDesignerWithTheRegisterKinds)
{
    auto *w = openJune();
    // A click on a disabled button does nothing, so this is checked first.
    ASSERT_TRUE(w->cmdDesign->isEnabled());
    w->cmdDesign->click();
    settleEvents();
    QWidget *designer = Windows::Find("frmDesignMyReport");
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(Windows::ControlText(designer, "cboTransactionType"), "Sale Register");
}

TEST_F(SaleRegisterWindows, SummaryExpandsCyclesItsHeadingPrintsAndHandsAnItemOver)
{
    auto *s = Windows::Show<frmSaleSummary>();
    EXPECT_EQ(s->period->txtToDate->text(), "03-06-2025");  // the latest voucher
    EXPECT_EQ(s->cboBrokerName->currentText(), "<<Agent Wise Report>>");
    // Only the start is set; the end stays at the latest voucher's date, which the window filled
    // in.
    s->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    // Net Amount takes SubTotal, so Shirt comes to 440; by BasicAmount it would be 400.
    s->cboValuation->setCurrentText("Net Amount");
    s->chkExpand->setChecked(true);
    s->cmdOK->click();
    // One item row and two batch rows, all from the sale. The orders have Shirt lines in the same
    // period, but they do not count here.
    ASSERT_EQ(s->Lv1->topLevelItemCount(), 3);
    EXPECT_EQ(s->Lv1->topLevelItem(0)->text(1), "Shirt");
    EXPECT_EQ(s->Lv1->topLevelItem(1)->text(1), "       B1");
    EXPECT_EQ(s->Lv1->topLevelItem(1)->text(3), "330.00");
    // The item's 3 + 1; adding the batch rows as well would give 8.
    EXPECT_EQ(s->txtV[0]->text(), "4");
    EXPECT_EQ(s->txtV[1]->text(), "440.00");
    SaveWindowPng(s, "frmSaleSummary");

    // F9 cycles the heading without a reload; the print keeps the loaded one.
    pressKey(s->Lv1, Qt::Key_F9);
    EXPECT_EQ(s->lblHeader->text(), "MY SALE SUMMARY");
    // F9 steps on from whatever the label shows, so setting the text by hand is enough to reach
    // the purchase headings.
    s->lblHeader->setText("MY PURCHASE SUMMARY");
    pressKey(s, Qt::Key_F9);
    EXPECT_EQ(s->lblHeader->text(), "FULL PURCHASE SUMMARY");
    EXPECT_EQ(s->Lv1->topLevelItemCount(), 3);
    s->cmdPrint->click();
    settleEvents();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    // The label now reads FULL PURCHASE SUMMARY, but the rows were loaded under SALE SUMMARY, and
    // that is what gets printed.
    EXPECT_EQ(gCatalogDb.scalar("SELECT T16 FROM Printing WHERE N1 = 1").toString(),
              "SALE SUMMARY From Date : 01-06-2025 To : 03-06-2025");
    SaveWindowPng(Windows::Find("frmPrint1"), "SaleSummaryItemWise_preview");

    // Without the item-wise window the double-click does nothing.
    Windows::Register("frmItemWiseStock", {});
    // An empty factory counts as no window at all.
    EXPECT_FALSE(s->canDrillDown());
    s->Lv1->setCurrentItem(s->Lv1->topLevelItem(2));
    // The signal is raised directly, so the test needs no mouse position over the row.
    Q_EMIT s->Lv1->itemDoubleClicked(s->Lv1->topLevelItem(2), 1);
    EXPECT_EQ(Windows::Find("frmItemWiseStock"), nullptr);
    // With it, a batch row hands its item's name over.
    Windows::Register("frmItemWiseStock", [] { return static_cast<QWidget *>(new FakeItemWiseStock); });
    EXPECT_TRUE(s->canDrillDown());
    // Row 2 is batch B2, whose own text is the indented batch number; the name handed over has to
    // be that of the item it belongs to.
    Q_EMIT s->Lv1->itemDoubleClicked(s->Lv1->topLevelItem(2), 1);
    // The cast holds because the factory registered just above makes this very type.
    auto *item = static_cast<FakeItemWiseStock *>(Windows::Find("frmItemWiseStock"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->txtItemName->text(), "Shirt");
    // The program's own item-wise window, when it is built in, takes the name too.
    Windows::Close("frmItemWiseStock");
    Windows::Register("frmItemWiseStock", savedItemWise);
    // Skipped when no factory was registered before the test.
    if (savedItemWise) {
        Q_EMIT s->Lv1->itemDoubleClicked(s->Lv1->topLevelItem(2), 1);
        settleEvents();
        QWidget *real = Windows::Find("frmItemWiseStock");
        ASSERT_NE(real, nullptr);
        EXPECT_EQ(Windows::ControlText(real, "txtItemName"), "Shirt");
    }

    // The summary has no panel open, so a single Esc closes the window.
    pressKey(s, Qt::Key_Escape);
    EXPECT_EQ(Windows::Find<frmSaleSummary>(), nullptr);
}

}  // namespace sale_register_windows_test
