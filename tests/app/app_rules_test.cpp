// The rules every window keeps: Enter on a focused button presses it (the
// login, the masters, the vouchers and the order screen, whatever filters the
// window keeps on its own controls), and a list's columns fit its width.

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/MDIForm1.h"
#include "common/AppKeys.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "support/TestEnv.h"

namespace app_rules_test {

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
        QObject::connect(b, &QAbstractButton::clicked, b, [&pressed] { ++pressed; });
        QApplication::setActiveWindow(w->window());
        b->setFocus();
        MsgBox::History().clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(b, &press);
        EXPECT_EQ(pressed, 1) << c.button;
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EnterOnButtons, EnterWithAModifierOrOnADisabledButtonDoesNothing)
{
    QWidget host;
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
    b->setEnabled(false);
    send(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(pressed, 1);
}

TEST_F(EnterOnButtons, AListsColumnsNarrowToShowTheLastOne)
{
    struct Case {
        const char *name;
        QList<int> widths;
        int listWidth;
        bool fits;  // false: too many columns, the list scrolls
    };
    const Case cases[] = {
        {"ledger-like, a bit too wide", {110, 90, 190, 280, 110, 110, 110}, 800, true},
        {"two columns, far too wide", {900, 700}, 500, true},
        {"already fitting", {100, 100}, 400, true},
        {"forty columns in a narrow list", QList<int>(40, 80), 600, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool tree : {true, false}) {
            QWidget host;
            auto *v = new QVBoxLayout(&host);
            QAbstractItemView *view = nullptr;
            QHeaderView *header = nullptr;
            if (tree) {
                auto *t = new QTreeWidget(&host);
                t->setColumnCount(c.widths.size());
                for (int i = 0; i < c.widths.size(); ++i)
                    t->setColumnWidth(i, c.widths[i]);
                new QTreeWidgetItem(t, QStringList{QStringLiteral("a")});
                view = t;
                header = t->header();
            } else {
                auto *t = new QTableWidget(3, c.widths.size(), &host);
                for (int i = 0; i < c.widths.size(); ++i)
                    t->setColumnWidth(i, c.widths[i]);
                view = t;
                header = t->horizontalHeader();
            }
            v->addWidget(view);
            host.resize(c.listWidth, 300);
            host.show();
            QApplication::processEvents();
            const int before = header->length();
            if (c.fits) {
                EXPECT_LE(header->length(), view->viewport()->width()) << (tree ? "tree" : "table");
                EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << (tree ? "tree" : "table");
            } else {
                EXPECT_GT(header->length(), view->viewport()->width()) << "left to scroll";
            }
            // A narrower window narrows the columns again.
            host.resize(c.listWidth - 100, 300);
            QApplication::processEvents();
            if (c.fits)
                EXPECT_LE(header->length(), view->viewport()->width());
            (void)before;
        }
    }
}

}  // namespace app_rules_test
