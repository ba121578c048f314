// The rules every window keeps: Enter on a focused button presses it (the
// login, the masters, the vouchers and the order screen, whatever filters the
// window keeps on its own controls), a list's columns fit its width, and an
// access key the main menu also claims goes to the window in front.

#include <gtest/gtest.h>

#include <numeric>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/MDIForm1.h"
#include "common/AppKeys.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/frmGSTR3B.h"
#include "gst/frmGSTR3BAnnual.h"
#include "gst/frmGSTR9.h"
#include "ui/controls/period/PeriodPanel.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"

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
        int headerFloor = 0;  // the header's own least column width, where not its font's
    };
    const Case cases[] = {
        {"ledger-like, a bit too wide", {110, 90, 190, 280, 110, 110, 110}, 800, true},
        {"two columns, far too wide", {900, 700}, 500, true},
        {"already fitting", {100, 100}, 400, true},
        {"forty columns in a narrow list", QList<int>(40, 80), 600, false},
        // A face of wide glyphs (a maths face taken for the desktop's)
        // gives the header a least column width above the narrowest the
        // columns are fitted to.
        {"ten columns, a header of a wide face", QList<int>(10, 100), 500, true, 60},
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
            if (c.headerFloor > 0)
                header->setMinimumSectionSize(c.headerFloor);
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

// A narrowed list keeps each column's widest text whole where the room
// allows: the wide name column gives up its spare room, a GSTIN, a date and
// an amount in columns given too little stay readable. Where the texts
// cannot all show, the figures still do and the long texts are cut. A list
// that fits but has one column too narrow lends it another's spare room,
// keeping its own width.
TEST_F(EnterOnButtons, ANarrowedListKeepsItsTextsWholeWhereTheRoomAllows)
{
    const QStringList row{QStringLiteral("27ABCDE1234F1Z0"), QStringLiteral("08-May-2025"), QStringLiteral("Style House"),
                          QStringLiteral("27-Maharashtra"), QStringLiteral("1234567.00")};
    const int amount = 4;
    struct Case {
        const char *name;
        QList<int> widths;
        int listWidth;
        bool whole;
    };
    const Case cases[] = {
        {"a wide name column to spare", {90, 60, 420, 60, 60}, 640, true},
        {"no room for the texts", {200, 200, 200, 200, 200}, 420, false},
        {"fitting, one column too narrow", {60, 100, 300, 120, 90}, 900, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        auto *v = new QVBoxLayout(&host);
        auto *t = new QTableWidget(1, int(row.size()), &host);
        for (int i = 0; i < row.size(); ++i) {
            auto *item = new QTableWidgetItem(row[i]);
            if (i == amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(0, i, item);
            t->setColumnWidth(i, c.widths[i]);
        }
        v->addWidget(t);
        host.resize(c.listWidth, 300);
        host.show();
        QApplication::processEvents();
        const int given = std::accumulate(c.widths.begin(), c.widths.end(), 0);
        EXPECT_LE(t->horizontalHeader()->length(), t->viewport()->width());
        const QFontMetrics fm(t->font());
        EXPECT_GE(t->columnWidth(amount), fm.horizontalAdvance(row[amount]));
        for (int i = 0; i < row.size(); ++i)
            if (c.whole)
                EXPECT_GE(t->columnWidth(i), fm.horizontalAdvance(row[i])) << row[i].toStdString();
        if (!c.whole)
            EXPECT_LT(t->columnWidth(0), fm.horizontalAdvance(row[0]));
        if (given < t->viewport()->width())
            EXPECT_EQ(t->horizontalHeader()->length(), given);  // a fitting list keeps its width
    }
}

// Most lists are filled after they show (a period's OK): the rows loaded
// then are fitted too, not only the list's size at showing.
TEST_F(EnterOnButtons, AListFilledAfterItShowsKeepsItsTextsWhole)
{
    const QStringList row{QStringLiteral("27ABCDE1234F1Z0"), QStringLiteral("08-May-2025"), QStringLiteral("Style House"),
                          QStringLiteral("27-Maharashtra"), QStringLiteral("1234567.00")};
    const QList<int> widths{60, 50, 300, 60, 60};  // fitting the list while it is empty
    QWidget host;
    auto *v = new QVBoxLayout(&host);
    auto *t = new QTableWidget(0, int(row.size()), &host);
    t->verticalHeader()->hide();  // row numbers would narrow the list and refit it by themselves
    for (int i = 0; i < row.size(); ++i)
        t->setColumnWidth(i, widths[i]);
    v->addWidget(t);
    host.resize(640, 300);
    host.show();
    QApplication::processEvents();
    for (int r = 0; r < 3; ++r) {  // too few for a scroll bar, which would refit by itself
        t->insertRow(r);
        for (int i = 0; i < row.size(); ++i) {
            auto *item = new QTableWidgetItem(row[i]);
            if (i == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, i, item);
        }
    }
    QApplication::processEvents();
    const QFontMetrics fm(t->font());
    for (int i = 0; i < row.size(); ++i)
        EXPECT_GE(t->columnWidth(i), fm.horizontalAdvance(row[i])) << row[i].toStdString();
    EXPECT_LE(t->horizontalHeader()->length(), t->viewport()->width());
}

// Alt and a letter as the keyboard gives it: through the shortcut map, the
// key itself where no shortcut took it, then the 100 ms of a button's
// animated click.
void altKey(QWidget *focus, Qt::Key key)
{
    QTest::keyClick(focus, key, Qt::AltModifier);
    PassTime(250);
}

TEST_F(EnterOnButtons, AccessKeysTheMenuAlsoClaimsGoToTheWindowInFront)
{
    QApplication::setActiveWindow(main.get());
    auto noMenuOpen = [] {
        QWidget *popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
        return popup == nullptr;
    };
    // "&OK" against "T&ools": the grid loads, no menu opens.
    auto *gstr9 = qobject_cast<frmGSTR9 *>(Windows::Show(QStringLiteral("frmGSTR9")));
    ASSERT_TRUE(gstr9);
    int loads = 0;
    QObject::connect(gstr9->cmdOK, &QAbstractButton::clicked, gstr9, [&loads] { ++loads; });
    for (int press = 1; press <= 3; ++press) {
        gstr9->period->txtFromDate->setFocus();
        altKey(gstr9->period->txtFromDate, Qt::Key_O);
        EXPECT_EQ(loads, press);
        EXPECT_TRUE(noMenuOpen()) << press;
    }
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "&Show" against "&Stock Reports": the GSTIN is checked each time.
    auto *annual = qobject_cast<frmGSTR3BAnnual *>(Windows::Show(QStringLiteral("frmGSTR3BAnnual")));
    ASSERT_TRUE(annual);
    gCompanyGSTIN.clear();
    for (int press = 1; press <= 2; ++press) {
        MsgBox::History().clear();
        altKey(annual->cmdClose, Qt::Key_S);
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("GST No. is not Valid")) << press;
        EXPECT_TRUE(noMenuOpen()) << press;
    }
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "&Generate 3B Report" alone claims G on the period panel (against
    // "&GST Reports" in the menu): Alt+G generates the statement every time,
    // and never presses the statement's files button behind the panel.
    auto *gstr3b = qobject_cast<frmGSTR3B *>(Windows::Show(QStringLiteral("frmGSTR3B")));
    ASSERT_TRUE(gstr3b);
    int generated = 0, files = 0;
    QObject::connect(gstr3b->cmdOK1, &QAbstractButton::clicked, gstr3b, [&generated] { ++generated; });
    QObject::connect(gstr3b->cmdPrint, &QAbstractButton::clicked, gstr3b, [&files] { ++files; });
    gstr3b->txtFromDate->setFocus();
    altKey(QApplication::focusWidget(), Qt::Key_G);
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(files, 0);
    EXPECT_TRUE(noMenuOpen());
    // A key no control of the window claims opens its menu.
    // (The menu bar takes it: offscreen it may only highlight its entry.)
    altKey(QApplication::focusWidget(), Qt::Key_H);
    const bool menuTookIt = qobject_cast<QMenuBar *>(QApplication::focusWidget()) != nullptr;
    EXPECT_TRUE(!noMenuOpen() || menuTookIt);
}

}  // namespace app_rules_test
