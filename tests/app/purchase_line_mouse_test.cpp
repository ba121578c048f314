// A saved purchase bill mended with the mouse alone, in the program's main
// window: the bill list's row double-clicked opens the bill, its saved line
// double-clicked is taken up into the line boxes.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchasePosting.h"
#include "purchases/frmPurchaseBillList.h"
#include "purchases/frmPurchaseGST.h"
#include "support/TestEnv.h"
#include "vouchers/ModVoucherUpdate.h"

namespace purchase_line_mouse_test {
using namespace Purchases;

class PurchaseLineMouse : public CompanyTest {
protected:
    void exec(const char *sql) { gCompanyDb.exec(QString::fromLatin1(sql)); }
};

// One round of events can post more events or deletions, so three rounds are run to let such
// follow-ups finish.
void settle()
{
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The point is given in the coordinates of the inner widget and mapped to the top window. The
// click goes to the window's handle, so Qt itself finds the widget under it, as it does for a real
// mouse.
void doubleClick(QWidget *top, QWidget *at, QPoint p)
{
    // Waits out the double click time so this click is not joined to the one before it; an
    // interval of 400 ms gives a wait of 450.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at->mapTo(top, p));
    settle();
}

TEST_F(PurchaseLineMouse, ALineOfABillOpenedFromTheListIsTakenUpByADoubleClick)
{
    // The supplier below has the same state code, 24, which fits a local bill: the tax is split
    // into SGST and CGST, and IGST is zero.
    gCompanyStateCode = QStringLiteral("24");
    // These ids are used again further down: 58 is the draft's supplier and 601 the purchase
    // account of the item Silk.
    exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, OT21, City, PartyType, "
         "OpBal, DC, OpBal1, Amount1) VALUES "
         "(58, 'Local Weaves', 17, 'Sundry Creditors', '24', '24BBBBB0000B1Z5', 'Surat', 'Retail', 0, 'C', 0, 0), "
         "(601, 'Purchase Cloth', 22, 'Purchase', NULL, NULL, '', '', 0, 'D', 0, 0)");
    exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, ZeroTaxType, TaxCategory) VALUES (1, 'GST 5', '', 'Goods')");
    exec("INSERT INTO Items (ItemID, ItemName, PurchaseAccountID, PurchaseAccountName, HSNCode, ItemGroupID, ItemGroupName, "
         "VatSlabID, VatSlabName) VALUES (11, 'Silk', 601, 'Purchase Cloth', '5007', 3, 'Cloth', 1, 'GST 5')");
    exec("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES (1, 'GST Local', 'Taxable')");
    ModVoucherUpdate::RegisterVoucherLoaders();

    PurchaseDraft d;
    d.kind = kPurchase;
    d.terms = QStringLiteral("Credit");
    d.accountName = QStringLiteral("Local Weaves");
    d.accountId = QStringLiteral("58");
    d.billRegion = QStringLiteral("Local");
    d.date = QDate(2025, 6, 10);
    d.dateText = QStringLiteral("10-06-2025");
    d.billNo = QStringLiteral("MT-101");
    d.purchaseTypeName = QStringLiteral("GST Local");
    d.purchaseTypeId = QStringLiteral("1");
    PurchaseLine l;
    l.transactionId = QStringLiteral("1");
    l.itemId = QStringLiteral("11");
    l.itemName = QStringLiteral("Silk");
    l.qty = 10.0;
    l.price = 200.0;
    l.netPrice = 210.0;
    // Amounts are in hundredths, quantity and prices in whole units: 10 x 200.00 is 2000.00, held
    // as 200000. Tax of 5% is 10000, in two halves of 5000, and the line comes to 210000, or
    // 210.00 a piece.
    l.basicAmt = l.taxableAmt = 200000;
    l.discountRate = l.discountAmt = 0;
    l.sgstAmt = l.cgstAmt = 5000;
    l.igstAmt = 0;
    l.sgstPercent = l.cgstPercent = 2.5;
    l.igstPercent = l.taxPercent = 5.0;
    l.cessPercent = 0.0;
    l.cessAmt = 0;
    l.tax = 10000;
    l.amount = 210000;
    d.lines = {l};
    // Both totals work on the draft's lines, so they run after the lines are set and before the
    // bill is saved.
    TotQtyAmt(d);
    Totalcharges(d);
    // The bill is saved without a form, so the windows below start from a stored record. Its
    // voucherId later proves that the right bill was opened.
    const PurchaseSaveOutcome out = SavePurchase(gCompanyDb, d, false, gCompanyStateCode);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();

    MDIForm1 main;
    main.resize(1366, 768);
    main.show();
    QApplication::setActiveWindow(&main);
    settle();
    auto *list = Windows::Show<frmPurchaseBillList>();
    ASSERT_NE(list, nullptr);
    list->txtTranType->setText(kPurchase);
    // The range has to take in the bill's date, 10 June 2025, for the bill to be listed.
    list->dtpFromDate->setDate(QDate(2025, 4, 1));
    list->dtpToDate->setDate(QDate(2025, 6, 30));
    list->cmdOK->click();
    settle();
    ASSERT_EQ(list->Lv1->topLevelItemCount(), 1);
    // visualItemRect answers in viewport coordinates, so the viewport is passed and not the tree,
    // whose header and frame would shift the point.
    doubleClick(&main, list->Lv1->viewport(), list->Lv1->visualItemRect(list->Lv1->topLevelItem(0)).center());
    // Find and not Show: Show would open the window itself and hide a double click that did
    // nothing.
    auto *w = Windows::Find<frmPurchaseGST>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->draft().voucherId, QString::number(out.voucherId));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    // The bill's window is in front once the button is let go.
    ASSERT_NE(Windows::MdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(Windows::MdiArea()->activeSubWindow()->widget(), w);
    doubleClick(&main, w->Lv1->viewport(), w->Lv1->visualItemRect(w->Lv1->topLevelItem(0)).center());
    EXPECT_EQ(w->txtItemName->text(), "Silk");
    // Compared as numbers, so the way the box formats its decimals does not matter.
    EXPECT_EQ(Val(w->txtQty->text()), 10);
    EXPECT_EQ(Val(w->txtSelectedPrice->text()), 200);

    // Qty 12 typed and taken, and the bill updated at its new amount.
    w->txtQty->setFocus();
    // Selected so that the typed 12 replaces the old 10 and is not joined to it.
    w->txtQty->selectAll();
    QTest::keyClicks(w->txtQty, QStringLiteral("12"));
    QTest::keyClick(w->txtQty, Qt::Key_Return);
    settle();
    QTest::keyClick(w->txtSubtotal, Qt::Key_Return);  // the line taken again
    settle();
    // Still one line: the changed line took the place of the old one and was not added beside it.
    ASSERT_EQ(w->draft().lines.size(), 1);
    EXPECT_EQ(w->draft().lines[0].qty, 12);
    MsgBox::History().clear();
    w->cmdSave->click();
    settle();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, "Purchase Entry Saved");
    // 12 x 200 is 2400, and 5% tax of 120 makes 2520. The table holds whole units here, unlike the
    // draft's hundredths.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {out.voucherId})
                         .toDouble(),
                     2520);
    Windows::CloseAll();
}

}  // namespace purchase_line_mouse_test
