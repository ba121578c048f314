// The GST voucher's line entered with the mouse, in the program's main
// window with the clicks the window system brings: a net value typed and its
// box left by a click is worked back into the line (1,120 at 12 %: 1,000.00
// + 60 + 60), and so is one added by Add Line with its box still holding
// the focus; a tax typed over the one proposed is refused by Add Line in the
// save's words; a taxable value below zero is told at once and shows no tax.

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "vouchers/frmGSTEntry.h"

namespace gst_voucher_line_mouse_test {

// A press and release at the middle of a widget, given to its window as the
// window system gives it.
void clickAt(QWidget *w)
{
    QWindow *window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = window->mapFromGlobal(w->mapToGlobal(w->rect().center()));
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The typed keys as a user types them into the box the focus is in.
void type(const QString &keys)
{
    QWidget *box = QApplication::focusWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, keys);
}

class GstVoucherLineMouse : public MainWindowTest {
protected:
    void BeforeMainWindow() override
    {
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET YN3 = 0, OT24 = 'N', ON36 = 0, ON41 = 0"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, "
                                       "PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES (9001, 'Aarav Textiles', "
                                       "16, '27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(901, 'A GST Sale', 'Taxable', 'INV/')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                       "(61, 'GST 5%', 2.5, 2.5, 5, 0, 'GST'), (62, 'GST 12%', 6, 6, 12, 0, 'GST')"));
    }
    // "taxable | tax | net" of a listed line.
    static QString listed(const QTreeWidgetItem *row)
    {
        return row->text(4) + QStringLiteral(" | ") + row->text(14) + QStringLiteral(" | ") + row->text(18);
    }
};

TEST_F(GstVoucherLineMouse, ALineIsTakenAsItsBoxesWereLeft)
{
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);
    settle();
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    enter(w->cboPartyName);
    w->cboSaleTypeName->setCurrentText(QStringLiteral("A GST Sale"));
    enter(w->cboSaleTypeName);
    enter(w->txtPurchaseBillNo);
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 12%"));
    enter(w->cboVatSlabName);
    settle();
    while (CloseOpenPickList())
        settle();

    // The net value typed, its box left by a click on Description.
    clickAt(w->txtDescription);
    type(QStringLiteral("Test net"));
    clickAt(w->txtTotalValue);
    ASSERT_EQ(QApplication::focusWidget(), w->txtTotalValue);
    type(QStringLiteral("1,120"));
    clickAt(w->txtDescription);
    EXPECT_EQ(w->txtBasicAmt->text(), QStringLiteral("1000.00"));
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("120.00"));
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("1120.00"));
    SaveWindowPng(w, QStringLiteral("gst_voucher_net_value_left_by_a_click"));
    clickAt(w->cmdAddLine);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(listed(w->Lv1->topLevelItem(0)), QStringLiteral("1000.00 | 120.00 | 1120.00"));

    // Typed and added by Add Line while its box still has the focus.
    clickAt(w->txtTotalValue);
    ASSERT_EQ(QApplication::focusWidget(), w->txtTotalValue);
    type(QStringLiteral("1,120"));
    clickAt(w->cmdAddLine);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(listed(w->Lv1->topLevelItem(1)), QStringLiteral("1000.00 | 120.00 | 1120.00"));
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("2240.00"));

    // A tax typed over the one proposed: refused in the save's words.
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 5%"));
    enter(w->cboVatSlabName);
    settle();
    while (CloseOpenPickList())
        settle();
    clickAt(w->txtBasicAmt);
    type(QStringLiteral("5407"));
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("270.36"));
    clickAt(w->txtTaxAmt);
    w->txtTaxAmt->selectAll();
    type(QStringLiteral("1000"));
    clickAt(w->cmdAddLine);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("This line (GST 5%, 5 %) can't be added: it carries tax 1000.00 where "
                                                 "its rate and value give 270.36."));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("2240.00"));

    // A taxable value below zero is told at once; no tax is shown of it.
    clickAt(w->txtBasicAmt);
    w->txtBasicAmt->selectAll();
    AmountBox::Told().clear();
    type(QStringLiteral("-50"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(), QStringLiteral("Taxable Amt can't be less than zero."));
    EXPECT_TRUE(w->txtTaxAmt->text().isEmpty()) << w->txtTaxAmt->text().toStdString();
    EXPECT_TRUE(w->txtTotalValue->text().isEmpty()) << w->txtTotalValue->text().toStdString();
    clickAt(w->cmdAddLine);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Taxable Amt can't be less than zero."));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    SaveWindowPng(w, QStringLiteral("gst_voucher_taxable_below_zero"));
}

}  // namespace gst_voucher_line_mouse_test
