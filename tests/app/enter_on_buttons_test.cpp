// Enter on a focused button presses it, in every window: the login, the
// masters, the vouchers and the order screen, whatever filters the window
// keeps on its own controls.

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "app/MDIForm1.h"
#include "common/AppKeys.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "support/TestEnv.h"

namespace enter_on_buttons_test {

// Drives buttons with key events sent straight to them and counts their clicked signals, both in
// windows shown by name and in a bare widget. The fixture gives each test its own shown main
// window, with AppKeys installed before any key is sent.
class EnterOnButtons : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        main = std::make_unique<MDIForm1>();
        main->show();
        AppKeys::Install();
    }
    void TearDown() override
    {
        // Child windows go while the main window still exists. No event loop runs here, so
        // deferred deletions have to be flushed by hand before main is destroyed.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        CompanyTest::TearDown();
    }
    std::unique_ptr<MDIForm1> main;
};

TEST_F(EnterOnButtons, EnterOnAFocusedButtonPressesItOnce)
{
    struct Case {
        const char *window, *button;
        int key;
    };
    const Case cases[] = {
        {"frmLogin", "cmdLogin", Qt::Key_Return},  {"frmItemGroup", "cmdNew", Qt::Key_Return},
        {"frmUnit", "cmdNew", Qt::Key_Enter},      {"frmPayment", "cmdSave", Qt::Key_Return},
        {"frmAccounts", "cmdAdd", Qt::Key_Return}, {"frmSale", "cmdSave", Qt::Key_Return},
        {"frmPurchaseGST", "cmdSave", Qt::Key_Enter},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *w = Windows::Show(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        auto *b = w->findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(b, nullptr) << c.button;
        int pressed = 0;
        // The lambda holds a reference to this pass's counter; b as context ends the connection
        // when the button is destroyed.
        QObject::connect(b, &QAbstractButton::clicked, b, [&pressed] { ++pressed; });
        QApplication::setActiveWindow(w->window());
        b->setFocus();
        MsgBox::History().clear();
        // Qt reports the keypad's Enter with KeypadModifier, so the frmUnit and frmPurchaseGST
        // cases check that this modifier doesn't block the press.
        QKeyEvent press(QEvent::KeyPress, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // sendEvent delivers synchronously through the event filters, so the count is final on
        // return; 2 would mean that both a filter and the button acted.
        QApplication::sendEvent(b, &press);
        EXPECT_EQ(pressed, 1) << c.button;
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EnterOnButtons, EnterWithAModifierOrOnADisabledButtonDoesNothing)
{
    QWidget host;
    // Outside a QDialog a push button isn't auto-default, so QPushButton alone wouldn't click on
    // Return.
    auto *b = new QPushButton(QStringLiteral("Go"), &host);
    int pressed = 0;
    QObject::connect(b, &QAbstractButton::clicked, b, [&pressed] { ++pressed; });
    host.show();
    b->setFocus();
    auto send = [b](int key, Qt::KeyboardModifiers mods) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(b, &press);
    };
    send(Qt::Key_Return, Qt::ControlModifier);
    send(Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(pressed, 0);
    send(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(pressed, 1);
    // The count stays at 1 from the plain Return above, so a press on the disabled button would
    // show as 2.
    b->setEnabled(false);
    send(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(pressed, 1);
}

}  // namespace enter_on_buttons_test
