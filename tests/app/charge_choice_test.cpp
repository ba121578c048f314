// A charge of a bill chosen in Particulars however it is chosen (a click on
// its row in the list, the box left by a click or by Tab showing it, Enter)
// fills its type and rate as Enter fills them, so a mouse user can add it:
// in the purchase, the GST voucher and the order, in the program's main
// window with the clicks the window system brings.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtGui/QWindow>

#include "common/AmountText.h"
#include "common/Facades.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "common/modWindowHelpers.h"
#include "support/MainWindowTest.h"
#include "support/PassTime.h"

namespace charge_choice_test {

// A press and release at the middle of a widget, given to the window it is
// shown in (an open list first, as the window system gives it).
void clickAt(QWidget *w, QPoint local = {-1, -1})
{
    const QPoint global = w->mapToGlobal(local.x() < 0 ? w->rect().center() : local);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QWidget *receiver = QApplication::activePopupWidget();
        if (!receiver)
            receiver = w->window();
        QWindow *window = receiver->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint at = window->mapFromGlobal(global);
        if (type == QEvent::MouseButtonPress)
            QTest::mousePress(window, Qt::LeftButton, {}, at);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
}

enum class Way { ClickOnItsRow, LeftByAClick, LeftByTab, Enter };

const char *nameOf(Way w)
{
    switch (w) {
    case Way::ClickOnItsRow:
        return "a click on its row";
    case Way::LeftByAClick:
        return "the box left by a click";
    case Way::LeftByTab:
        return "the box left by Tab";
    case Way::Enter:
        return "Enter";
    }
    return "";
}

class ChargeChoice : public MainWindowTest {
protected:
    void BeforeMainWindow() override
    {
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO BillSundry (BillSundryID, BillSundryName, Symbol, BillSundryType, AccountID, AccountName, "
            "Percentage, ApplyOn, GSTApplicable) VALUES (80, 'Discount Given', '0', '-', 7, 'Bank Charges', 0, 'Net', "
            "0), (81, 'Freight', '0', '+', 7, 'Bank Charges', 0, 'Net', 0), (82, 'Packing', '%', '+', 7, 'Bank Charges', 5, "
            "'Net', 0)"));
    }
};

TEST_F(ChargeChoice, AChargeChosenAnyWayFillsWhatEnterFills)
{
    struct Window {
        const char *name;
        const char *kind;  // the purchase screen's kind, written after it is shown
    };
    const Window windows[] = {{"frmPurchaseGST", "Purchase"}, {"frmGSTEntry", nullptr}, {"frmSale", nullptr}};
    for (const Window &win : windows) {
        for (const Way way : {Way::ClickOnItsRow, Way::LeftByAClick, Way::LeftByTab, Way::Enter}) {
            SCOPED_TRACE(std::string(win.name) + ", " + nameOf(way));
            QWidget *w = Windows::Show(QString::fromLatin1(win.name));
            ASSERT_NE(w, nullptr);
            if (win.kind)
                if (auto *kind = w->findChild<QLineEdit *>(QStringLiteral("txtTranType")))
                    kind->setText(QString::fromLatin1(win.kind));
            settle();
            if (auto *charges = w->findChild<QAbstractButton *>(QStringLiteral("cmdCharges")))
                charges->click();
            settle();
            auto *box = w->findChild<QComboBox *>(QStringLiteral("cboBillSundryName"));
            auto *type = w->findChild<QLineEdit *>(QStringLiteral("txtBillSundryType"));
            auto *amount = w->findChild<QLineEdit *>(QStringLiteral("txtAmount"));
            ASSERT_TRUE(box && type && amount);
            ASSERT_TRUE(box->isVisible());
            const int freight = box->findText(QStringLiteral("Freight"));
            ASSERT_GE(freight, 0);
            box->setFocus(Qt::MouseFocusReason);
            settle();
            while (CloseOpenPickList())  // no list the focus opened
                settle();
            if (way == Way::ClickOnItsRow) {
                box->setCurrentIndex(box->findText(QStringLiteral("Discount Given")));
                box->showPopup();
                settle();
                ASSERT_TRUE(box->view()->isVisible());
                const QModelIndex row = box->model()->index(freight, box->modelColumn());
                box->view()->scrollTo(row);
                PassTime(QApplication::doubleClickInterval() + 50);
                clickAt(box->view()->viewport(), box->view()->visualRect(row).center());
            } else {
                box->setCurrentIndex(freight);
                if (box->isEditable())
                    box->setEditText(QStringLiteral("Freight"));
                settle();
                if (way == Way::LeftByAClick)
                    clickAt(amount);
                else if (way == Way::LeftByTab)
                    QTest::keyClick(box->isEditable() ? static_cast<QWidget *>(box->lineEdit()) : box, Qt::Key_Tab);
                else
                    QTest::keyClick(box->isEditable() ? static_cast<QWidget *>(box->lineEdit()) : box, Qt::Key_Return);
            }
            settle();
            EXPECT_EQ(box->currentText(), QStringLiteral("Freight"));
            EXPECT_EQ(type->text(), QStringLiteral("+"));
            // The charge added, the box still shows it: a visit to the box
            // left by a click takes it again.
            amount->setText(QStringLiteral("50"));
            auto *add = w->findChild<QAbstractButton *>(QStringLiteral("cmdAdd"));
            if (!add)
                add = w->findChild<QAbstractButton *>(QStringLiteral("cmdTotal"));
            ASSERT_NE(add, nullptr);
            add->click();
            settle();
            EXPECT_EQ(box->currentText(), QStringLiteral("Freight"));
            type->clear();
            box->setFocus(Qt::MouseFocusReason);
            settle();
            while (CloseOpenPickList())
                settle();
            clickAt(amount);
            settle();
            EXPECT_EQ(type->text(), QStringLiteral("+")) << "taken again on a new visit";
            EXPECT_EQ(QApplication::focusWidget(), amount);
            Windows::CloseAll();
            settle();
        }
    }
}

// A charge chosen and its rate typed over: the box visited again (Shift+Tab
// back) and left by Tab keeps the rate typed, as a charge taken back into
// the boxes keeps its row's rate.
TEST_F(ChargeChoice, ARevisitedChargeBoxKeepsTheRateTyped)
{
    struct Window {
        const char *name;
        const char *kind;
    };
    const Window windows[] = {{"frmPurchaseGST", "Purchase"}, {"frmGSTEntry", nullptr}, {"frmSale", nullptr}};
    for (const Window &win : windows) {
        SCOPED_TRACE(win.name);
        QWidget *w = Windows::Show(QString::fromLatin1(win.name));
        ASSERT_NE(w, nullptr);
        if (win.kind)
            if (auto *kind = w->findChild<QLineEdit *>(QStringLiteral("txtTranType")))
                kind->setText(QString::fromLatin1(win.kind));
        settle();
        if (auto *charges = w->findChild<QAbstractButton *>(QStringLiteral("cmdCharges")))
            charges->click();
        settle();
        auto *box = w->findChild<QComboBox *>(QStringLiteral("cboBillSundryName"));
        auto *rate = w->findChild<QLineEdit *>(QStringLiteral("txtPercentage"));
        ASSERT_TRUE(box && rate);
        auto keysOf = [box]() -> QWidget * { return box->isEditable() ? static_cast<QWidget *>(box->lineEdit()) : box; };
        box->setFocus(Qt::MouseFocusReason);
        settle();
        while (CloseOpenPickList())
            settle();
        box->setCurrentIndex(box->findText(QStringLiteral("Packing")));
        if (box->isEditable())
            box->setEditText(QStringLiteral("Packing"));
        settle();
        QTest::keyClick(keysOf(), Qt::Key_Tab);
        settle();
        ASSERT_EQ(AmountText::Value(rate->text()), 5.0) << "the master's rate";
        rate->setText(QStringLiteral("7.5"));
        box->setFocus(Qt::BacktabFocusReason);
        settle();
        while (CloseOpenPickList())
            settle();
        QTest::keyClick(keysOf(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(box->currentText(), QStringLiteral("Packing"));
        EXPECT_EQ(rate->text(), QStringLiteral("7.5")) << "the rate typed stays";
        // Added, then taken back into the boxes: leaving the box by Tab keeps
        // the row's rate.
        auto *amount = w->findChild<QLineEdit *>(QStringLiteral("txtAmount"));
        auto *add = w->findChild<QAbstractButton *>(QStringLiteral("cmdAdd"));
        if (!add)
            add = w->findChild<QAbstractButton *>(QStringLiteral("cmdTotal"));
        auto *rows = w->findChild<QAbstractItemView *>(QStringLiteral("Lv2"));
        ASSERT_TRUE(amount && add && rows);
        amount->setText(QStringLiteral("50"));
        add->click();
        settle();
        ASSERT_EQ(rows->model()->rowCount(), 1);
        rate->setText(QStringLiteral("3"));
        const QModelIndex row = rows->model()->index(0, 1);
        emit rows->doubleClicked(row);  // as the list's double click tells it
        settle();
        ASSERT_EQ(rows->model()->rowCount(), 0) << "taken back";
        ASSERT_EQ(AmountText::Value(rate->text()), 7.5);
        box->setFocus(Qt::BacktabFocusReason);
        settle();
        while (CloseOpenPickList())
            settle();
        QTest::keyClick(keysOf(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(AmountText::Value(rate->text()), 7.5) << "the row's rate stays";
        Windows::CloseAll();
        settle();
    }
}

// A charge's amount typed below zero, or that is no amount, is told beside
// its box at once, in the words Add Item then refuses it with, naming the
// box; nothing is added, and the cursor goes back into that box (as it does
// for a charge of no amount): the next keys put it right. The cursor used
// to go to Particulars whatever was refused, and the keys typed next went
// on from there down to Close.
TEST_F(ChargeChoice, AChargeBelowZeroIsToldAtOnceAndRefusedByAddItem)
{
    const struct {
        const char *name;
        const char *kind;
    } windows[] = {{"frmPurchaseGST", "Purchase"}, {"frmGSTEntry", nullptr}, {"frmSale", nullptr}};
    const struct {
        const char *typed;
        QString refusal;  // empty: the window's own words for a charge of no amount
    } amounts[] = {
        {"-50", QStringLiteral("Charge Amount can't be less than zero.")},
        {"1,2,3", AmountText::NotAnAmountMessage(QStringLiteral("Charge Amount"), QStringLiteral("1,2,3"))},
        {"", QString()},
    };
    for (const auto &win : windows) {
        for (const auto &a : amounts) {
            SCOPED_TRACE(std::string(win.name) + ", \"" + a.typed + "\"");
            QWidget *w = Windows::Show(QString::fromLatin1(win.name));
            ASSERT_NE(w, nullptr);
            if (win.kind)
                if (auto *kind = w->findChild<QLineEdit *>(QStringLiteral("txtTranType")))
                    kind->setText(QString::fromLatin1(win.kind));
            settle();
            if (auto *charges = w->findChild<QAbstractButton *>(QStringLiteral("cmdCharges")))
                charges->click();
            settle();
            auto *box = w->findChild<QComboBox *>(QStringLiteral("cboBillSundryName"));
            auto *amount = w->findChild<QLineEdit *>(QStringLiteral("txtAmount"));
            auto *add = w->findChild<QAbstractButton *>(QStringLiteral("cmdAdd"));
            if (!add)
                add = w->findChild<QAbstractButton *>(QStringLiteral("cmdTotal"));
            auto *rows = w->findChild<QAbstractItemView *>(QStringLiteral("Lv2"));
            ASSERT_TRUE(box && amount && add && rows);
            box->setFocus(Qt::MouseFocusReason);
            settle();
            while (CloseOpenPickList())
                settle();
            box->setCurrentIndex(box->findText(QStringLiteral("Freight")));
            if (box->isEditable())
                box->setEditText(QStringLiteral("Freight"));
            settle();
            clickAt(amount);
            settle();
            ASSERT_EQ(QApplication::focusWidget(), amount);
            amount->selectAll();
            AmountBox::Told().clear();
            if (*a.typed)
                QTest::keyClicks(amount, QString::fromLatin1(a.typed));
            else
                QTest::keyClick(amount, Qt::Key_Delete);
            settle();
            EXPECT_EQ(amount->text(), QString::fromLatin1(a.typed)) << "kept as typed";
            if (!a.refusal.isEmpty()) {
                ASSERT_FALSE(AmountBox::Told().empty()) << "told at once";
                EXPECT_EQ(AmountBox::Told().back(), a.refusal);
            }
            clickAt(add);
            settle();
            if (!a.refusal.isEmpty())
                EXPECT_EQ(MsgBox::LastText(), a.refusal);
            EXPECT_EQ(rows->model()->rowCount(), 0) << "nothing added";
            EXPECT_EQ(QApplication::focusWidget(), amount)
                << "the cursor goes to " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                         : std::string("nothing"));
            if (*a.typed == '-')
                SaveWindowPng(w, QStringLiteral("charge_below_zero_%1").arg(QLatin1String(win.name)));
            Windows::CloseAll();
            settle();
        }
    }
}

}  // namespace charge_choice_test
