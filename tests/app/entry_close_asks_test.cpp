// Every entry window closed with something entered asks "Do You Want to
// Cancel Entry?", whichever way it is closed (its Close button, its close
// box, Close Company, leaving the program): No keeps the window and what was
// typed, and stops the closing; Yes closes it; with nothing entered it
// closes at once.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

#include <functional>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/MainWindowTest.h"

namespace entry_close_asks_test {

class EntryCloseAsks : public MainWindowTest {
protected:
    // The window opened by its menu command, or by its name where it has none.
    QWidget *open(const char *menu, const char *window)
    {
        const QString name = QString::fromLatin1(window);
        if (menu ? !main->RunMenuCommand(QString::fromLatin1(menu)) : !Windows::Show(name))
            return nullptr;
        settle();
        return Windows::Find(name);
    }
};

struct EntryWindow {
    const char *menu;    // the menu command that opens it (nullptr: shown by name)
    const char *window;  // its registered name
    const char *box;     // a box whose text alone is an entry
    const char *typed;
};

const EntryWindow kEntries[] = {
    {nullptr, "frmSale", "txtAccount", "Aarav Textiles"},
    {nullptr, "frmPurchaseGST", "txtItemName", "Shirting"},
    {nullptr, "frmGSTEntry", "txtBasicAmt", "1000"},
    {"mnuPayment", "frmPayment", "txtAmount", "500"},
    {"mnuReceipt", "frmPayment", "txtAmount", "500"},
    {"mnuJournal", "frmPayment", "txtAmount", "40"},
    {"mnuContra", "frmPayment", "txtAmount", "100"},
    {"mnubankentry", "frmBankEntry", "txtAmount", "400"},
    {"mnuQuickPayment", "frmQuickPayment", "txtAmount", "300"},
    {"mnuQuickReceipt", "frmQuickPayment", "txtAmount", "300"},
};

TEST_F(EntryCloseAsks, CloseWithSomethingEnteredAsksAndNoKeepsIt)
{
    for (const EntryWindow &e : kEntries) {
        SCOPED_TRACE(e.menu ? e.menu : e.window);
        const QString name = QString::fromLatin1(e.window);
        QWidget *w = open(e.menu, e.window);
        ASSERT_NE(w, nullptr);
        auto *close = w->findChild<QPushButton *>(QStringLiteral("cmdClose"));
        auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(e.box));
        ASSERT_NE(close, nullptr);
        ASSERT_NE(box, nullptr);

        // Nothing entered: closes without a word.
        MsgBox::History().clear();
        close->click();
        settle();
        EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::History().back().text.toStdString();
        EXPECT_EQ(Windows::Find(name), nullptr) << "closes at once";

        w = open(e.menu, e.window);
        ASSERT_NE(w, nullptr);
        close = w->findChild<QPushButton *>(QStringLiteral("cmdClose"));
        box = w->findChild<QLineEdit *>(QString::fromLatin1(e.box));
        box->setText(QString::fromLatin1(e.typed));
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        close->click();
        settle();
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
        ASSERT_EQ(Windows::Find(name), w) << "No keeps the window";
        EXPECT_EQ(box->text(), QString::fromLatin1(e.typed));

        MsgBox::ScriptAnswer(MsgBox::vbYes);
        close->click();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Windows::Find(name), nullptr) << "Yes closes it";
    }
}

// The ways of closing a window besides its Close button; each returns once
// the close has been tried.
struct CloseWay {
    const char *name;
    std::function<void(MDIForm1 *, QWidget *)> close;
};

const CloseWay kWays[] = {
    {"its close box", [](MDIForm1 *, QWidget *w) { qobject_cast<QMdiSubWindow *>(w->parentWidget())->close(); }},
    {"Close Company", [](MDIForm1 *main, QWidget *) { main->RunMenuCommand(QStringLiteral("mnuCloseCompany")); }},
    {"leaving the program", [](MDIForm1 *main, QWidget *) { main->close(); }},
};

TEST_F(EntryCloseAsks, EveryWayOfClosingAsksAndNoKeepsTheEntryAndTheCompany)
{
    for (const CloseWay &way : kWays) {
        for (const EntryWindow &e : kEntries) {
            SCOPED_TRACE(std::string(way.name) + " of " + (e.menu ? e.menu : e.window));
            const QString name = QString::fromLatin1(e.window);
            QWidget *w = open(e.menu, e.window);
            ASSERT_NE(w, nullptr);
            ASSERT_NE(qobject_cast<QMdiSubWindow *>(w->parentWidget()), nullptr);
            auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(e.box));
            ASSERT_NE(box, nullptr);
            box->setText(QString::fromLatin1(e.typed));

            MsgBox::History().clear();
            MsgBox::ScriptAnswer(MsgBox::vbNo);
            way.close(main.get(), w);
            settle();
            ASSERT_EQ(MsgBox::History().size(), 1u);
            EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
            ASSERT_EQ(Windows::Find(name), w) << "No keeps the window";
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(box->text(), QString::fromLatin1(e.typed));
            EXPECT_TRUE(gCompanyDb.isOpen()) << "the company stays open";
            EXPECT_TRUE(main->isVisible());
            EXPECT_EQ(Windows::Find(QStringLiteral("frmAutoBackup")), nullptr) << "nothing goes on to leave";

            // Yes lets the close go on; the close box closes just the window.
            if (std::string(way.name) == "its close box") {
                SaveWindowPng(w, QStringLiteral("entry_kept_by_no_") + QLatin1String(e.menu ? e.menu : e.window));
                MsgBox::ScriptAnswer(MsgBox::vbYes);
                way.close(main.get(), w);
                settle();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(Windows::Find(name), nullptr) << "Yes closes it";
            } else {
                Windows::CloseAll();  // drops without asking, as a teardown does
                settle();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(Windows::Find(name), nullptr);
            }
        }
    }
}

// A click that brings the focus into an account box holding a name selects
// the name, so the letters typed start a new name instead of going after it.
struct AccountBox {
    const char *menu;
    const char *window;
    const char *box;
    const char *elsewhere;  // a box the focus is in before the click
};

const AccountBox kAccountBoxes[] = {
    {"mnuQuickPayment", "frmQuickPayment", "txtAccountName", "txtAmount"},
    {"mnuQuickReceipt", "frmQuickPayment", "txtAccountName", "txtAmount"},
    {nullptr, "frmPurchaseGST", "txtAccount", "txtBillNo"},
};

TEST_F(EntryCloseAsks, AClickIntoAnAccountBoxHoldingANameSelectsIt)
{
    for (const AccountBox &a : kAccountBoxes) {
        SCOPED_TRACE(a.menu ? a.menu : a.window);
        QWidget *w = open(a.menu, a.window);
        ASSERT_NE(w, nullptr);
        auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(a.box));
        auto *elsewhere = w->findChild<QLineEdit *>(QString::fromLatin1(a.elsewhere));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(elsewhere, nullptr);
        main->activateWindow();
        elsewhere->setFocus();
        settle();
        box->setText(QStringLiteral("Cash"));
        ASSERT_FALSE(box->hasFocus());
        QWindow *window = main->windowHandle();
        ASSERT_NE(window, nullptr);
        // A click on the name's end, where the caret would go after it.
        const QPoint at = box->mapTo(main.get(), QPoint(box->width() - 4, box->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        settle();
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), QStringLiteral("Cash"));
        SaveWindowPng(w, QStringLiteral("account_name_selected_by_click_") + QLatin1String(a.menu ? a.menu : a.window));
        Windows::CloseAll();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace entry_close_asks_test
