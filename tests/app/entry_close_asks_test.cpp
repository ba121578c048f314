// Every entry window closed by its Close button with something entered asks
// "Do You Want to Cancel Entry?" as its Esc does: No keeps the window and
// what was typed, Yes closes it; with nothing entered it closes at once.

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "support/MainWindowTest.h"

namespace entry_close_asks_test {

class EntryCloseAsks : public MainWindowTest {};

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
        auto open = [&]() -> QWidget * {
            if (e.menu ? !main->RunMenuCommand(QString::fromLatin1(e.menu)) : !Windows::Show(name))
                return nullptr;
            settle();
            return Windows::Find(name);
        };
        QWidget *w = open();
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

        w = open();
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

}  // namespace entry_close_asks_test
