// Esc right after a click on a list box whose list had nothing to show
// shuts that list, which did not open: it asks nothing and leaves the window
// as it was. Elsewhere the window's Esc asks at once whether to cancel the
// entry, and keys typed before the question showed are not its answer.

#include <gtest/gtest.h>

#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include "support/MainWindowTest.h"
#include "support/PassTime.h"

namespace empty_list_escape_test {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A press and release on the box's arrow, as the window system brings them.
void clickArrow(QComboBox *box)
{
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    const QPoint global = box->mapToGlobal(arrow.center());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QWidget *receiver = QApplication::activePopupWidget();
        if (!receiver)
            receiver = box->window();
        QWindow *window = receiver->windowHandle();
        const QPoint at = window->mapFromGlobal(global);
        if (type == QEvent::MouseButtonPress)
            QTest::mousePress(window, Qt::LeftButton, {}, at);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        settle();
    }
}

class EmptyListEscape : public MainWindowTest {};

// The purchase with a bill number typed and no series made yet, a credit
// note with a line's description typed and no invoice to name: the Series
// and the Original Invoice lists have nothing to show. Esc right after the
// click on the list asks nothing and keeps the window and what was typed;
// Esc after that asks at once.
TEST_F(EmptyListEscape, EscAfterAClickOnAnEmptyListAsksNothing)
{
    struct Case {
        const char *window;
        const char *typedBox;
        const char *emptyList;
        const char *kind = nullptr;  // the entry kind chosen first (a note shows its original invoice)
    };
    const Case cases[] = {{"frmPurchaseGST", "txtBillNo", "cboPurchaseType"},
                          {"frmGSTEntry", "txtDescription", "cboOriginalInvoiceNo", "Credit Note"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *w = Windows::Show(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(main.get());
        settle();
        if (c.kind) {
            auto *kind = w->findChild<QComboBox *>(QStringLiteral("cboEntry"));
            ASSERT_NE(kind, nullptr);
            ASSERT_GE(kind->findText(QString::fromLatin1(c.kind)), 0);
            kind->setCurrentIndex(kind->findText(QString::fromLatin1(c.kind)));
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_Return);
            settle();
        }
        auto *typed = w->findChild<QLineEdit *>(QString::fromLatin1(c.typedBox));
        ASSERT_NE(typed, nullptr);
        typed->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(typed, QStringLiteral("B1"));
        auto *list = w->findChild<QComboBox *>(QString::fromLatin1(c.emptyList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 0);
        PassTime(QApplication::doubleClickInterval() + 50);
        clickArrow(list);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "nothing drops";
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
        settle();
        EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::History().front().text.toStdString();
        ASSERT_EQ(Windows::Find(QString::fromLatin1(c.window)), w);
        EXPECT_EQ(typed->text(), QStringLiteral("B1"));
        // The next Esc is the window's: it asks at once.
        QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
        settle();
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Do You Want to Cancel Entry?"));
        EXPECT_EQ(Windows::Find(QString::fromLatin1(c.window)), w) << "No keeps it";
        MsgBox::History().clear();
        Windows::CloseAll();
        settle();
    }
}

}  // namespace empty_list_escape_test
