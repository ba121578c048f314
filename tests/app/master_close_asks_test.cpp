// Every master window closed with something typed and not saved asks "Do
// You Want to Cancel Entry?", as the entry windows do: No keeps the window
// and what was typed; Yes closes it. A form left empty, or as it was loaded
// for change, closes at once.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/frmBillSundry.h"
#include "masters/frmDefaultBillSundry.h"
#include "ui/grid/LynxGrid.h"
#include "support/MainWindowTest.h"

namespace master_close_asks_test {

// One row drives one window through the whole close test. The names are looked up with findChild,
// which needs the exact object name, case included: both cmdclose and cmdClose occur.
struct Master {
    const char *window;  // its registered name
    const char *start;   // the button that begins an entry (nullptr: the form is ready)
    const char *box;     // a box of the form
    const char *close;   // its close button
    // Must be text the box takes unchanged, since it is compared letter for letter after typing;
    // the percentage box therefore gets "5" and not a word.
    const char *typed;
    bool faceFirst = false;  // Yes first sets the entry face aside; the next close closes
};

const Master kMasters[] = {
    {"frmUnit", nullptr, "txtUnitName", "cmdclose", "Dozen"},
    {"frmAccounts", nullptr, "txtAccountName", "cmdclose", "Aarav Textiles"},
    {"frmItems", nullptr, "txtItemName", "cmdClose", "Shirting"},
    {"frmItemGroup", nullptr, "txtItemGroupName", nullptr, "Suitings"},
    {"frmAccountsGroup", "cmdAdd", "txtAccountsGroupName", "cmdclose", "Tailors"},
    {"frmGSTSlab", "cmdNew", "txtVatSlabName", "cmdClose", "GST 5%", true},
    {"frmBillSundry", "cmdNew", "txtBillSundryName", "cmdClose", "Packing"},
    {"frmStdNarration", nullptr, "txtStdNarrationName", nullptr, "Paid by cheque"},
    {"frmUsers", "cmdAdd", "txtUserName", "cmdClose", "Meera"},
    {"frmPosition", "cmdNew", "txtPositionName", "cmdClose", "Cashier"},
    {"frmMember", "cmdNew", "txtAccountName", "cmdClose", "Kavya Rao"},
    {"frmCompany", nullptr, "txtAddress", "cmdClose", "12 MG Road"},
    {"frmDefaultBillSundry", "cmdNew", "txtPercentage", "cmdclose", "5"},
    {"frmDesign", nullptr, "txtDesignName", "cmdClose", "Half Page Bill"},
    {"frmSaleType", nullptr, "txtInvoiceHeading", "cmdClose", "TAX INVOICE"},
    {"frmPurchaseType", nullptr, "txtInvoiceHeading", "cmdClose", "PURCHASE"},
};

// Opens and closes a window by its row in the table. Both helpers let pending events run before
// they return, so a test can look at the result directly.
class MasterCloseAsks : public ::MainWindowTest {
protected:
    // Returns what Windows::Show gives, null included, so the caller asserts before using it.
    QWidget *open(const Master &m)
    {
        QWidget *w = Windows::Show(QString::fromLatin1(m.window));
        settle();
        return w;
    }
    // Its close button, or the frame's close box where the window has none.
    void closeIt(QWidget *w, const Master &m)
    {
        // The button is used without a null check, so a row that names one needs it present; the
        // test asserts that before the first call.
        if (m.close)
            w->findChild<QAbstractButton *>(QString::fromLatin1(m.close))->click();
        else
            qobject_cast<QMdiSubWindow *>(w->parentWidget())->close();
        settle();
        // A window that did close is deleted here and the caller's pointer to it is then dead. Ask
        // Windows::Find before touching the window again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Each row goes through three closings: untouched, typed and answered No, then answered Yes. An
// ASSERT that fails ends the whole test, so the later rows are not tried; SCOPED_TRACE names the
// row that failed.
TEST_F(MasterCloseAsks, CloseWithSomethingTypedAsksAndNoKeepsIt)
{
    for (const Master &m : kMasters) {
        SCOPED_TRACE(m.window);
        const QString name = QString::fromLatin1(m.window);
        QWidget *w = open(m);
        ASSERT_NE(w, nullptr);
        if (m.close)
            ASSERT_NE(w->findChild<QAbstractButton *>(QString::fromLatin1(m.close)), nullptr);

        // Opened and left as it came: closes without a word.
        MsgBox::History().clear();
        closeIt(w, m);
        // The streamed text is evaluated only when the expectation fails, so back() is not called
        // on an empty history.
        EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::History().back().text.toStdString();
        EXPECT_EQ(Windows::Find(name), nullptr) << "closes at once";

        // The first window is gone by now, so this is a new one with nothing typed in it.
        w = open(m);
        ASSERT_NE(w, nullptr);
        if (m.start)
            w->findChild<QAbstractButton *>(QString::fromLatin1(m.start))->click();
        settle();
        auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(m.box));
        ASSERT_NE(box, nullptr);
        // The text goes in as key presses, so the form sees the edits a user would make and not a
        // value set from code.
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(m.typed));
        // Also shows that the box was empty before: with "Dozen" typed, anything already there
        // would make the text longer.
        ASSERT_EQ(box->text(), QString::fromLatin1(m.typed));
        MsgBox::History().clear();
        // The question comes up inside the closing call, so its answer has to be set before it.
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        closeIt(w, m);
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
        // Compared with the same pointer, since a window closed and opened anew would also be
        // found by name.
        ASSERT_EQ(Windows::Find(name), w) << "No keeps the window";
        EXPECT_EQ(box->text(), QString::fromLatin1(m.typed));
        SaveWindowPng(w, QStringLiteral("master_kept_by_no_") + name);

        // The history is not cleared for this round, which is judged by whether the window is gone
        // and not by a count of questions.
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        closeIt(w, m);
        // For frmGSTSlab the Yes empties the box but leaves the window standing. The next close
        // must then go through with no question, so no answer is set for it.
        if (m.faceFirst) {
            ASSERT_EQ(Windows::Find(name), w);
            EXPECT_EQ(box->text(), QString()) << "the entry is dropped with the face";
            MsgBox::History().clear();
            closeIt(w, m);
            EXPECT_TRUE(MsgBox::History().empty()) << "nothing is left to ask about";
        }
        EXPECT_EQ(Windows::Find(name), nullptr) << "Yes closes it";
    }
}

// A saved master loaded for change and closed untouched closes at once; a
// box changed after the loading asks.
struct Loaded {
    const char *window;
    // The loader takes no argument and reads which record to open from the global gOpenRecordID,
    // so the id must be put there before the call.
    void (*loader)();
    qint64 id;
    const char *box;
    const char *close;
};

const Loaded kLoaded[] = {
    {"frmAccounts", &ModVoucherUpdate::LoadAccountForEdit, 1, "txtAddress", "cmdclose"},  // Cash
    {"frmAccountsGroup", &ModVoucherUpdate::LoadAccountGroupForEdit, 16, "txtAccountsGroupName", "cmdclose"},  // Sundry Debtors
};

TEST_F(MasterCloseAsks, AMasterLoadedForChangeAsksOnlyOnceChanged)
{
    for (const Loaded &l : kLoaded) {
        SCOPED_TRACE(l.window);
        const QString name = QString::fromLatin1(l.window);
        // The untouched round comes first and must end with the window closed, so that the changed
        // round starts from a fresh load.
        for (const bool change : {false, true}) {
            // The context and the name are emptied so that nothing left from an earlier opening
            // goes along with the id.
            gOpenContext.clear();
            gOpenRecordName.clear();
            gOpenRecordID = l.id;
            l.loader();
            settle();
            QWidget *w = Windows::Find(name);
            ASSERT_NE(w, nullptr);
            auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(l.box));
            ASSERT_NE(box, nullptr);
            // Closing without a question would prove little if the form had stayed empty, so the
            // group's name must have arrived first.
            if (QLatin1String(l.box) == QLatin1String("txtAccountsGroupName"))
                ASSERT_FALSE(box->text().isEmpty()) << "the group is loaded";
            if (change) {
                box->setFocus();
                QTest::keyClicks(box, QStringLiteral("x"));
            }
            MsgBox::History().clear();
            // The untouched round should not use this answer. Every answer in this test is Yes, so
            // one left over changes nothing in the next round.
            MsgBox::ScriptAnswer(MsgBox::vbYes);
            w->findChild<QPushButton *>(QString::fromLatin1(l.close))->click();
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(MsgBox::History().size(), change ? 1u : 0u) << (change ? "changed" : "as loaded");
            EXPECT_EQ(Windows::Find(name), nullptr);
        }
    }
}

// A form whose entry is its lines: a line added holds an entry though the
// boxes it was made in are empty again.
TEST_F(MasterCloseAsks, ALineAddedIsAnEntry)
{
    // Added before the window is shown, so that the charge is there when the form fills its list
    // of names.
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName) VALUES (801, 'Packing')"));
    auto *w = Windows::Show(QStringLiteral("frmDefaultBillSundry"));
    ASSERT_NE(w, nullptr);
    settle();
    w->findChild<QAbstractButton *>(QStringLiteral("cmdNew"))->click();
    settle();
    auto *charge = w->findChild<QComboBox *>(QStringLiteral("cboBillSundryName"));
    ASSERT_NE(charge, nullptr);
    // findText gives -1 for a missing name, and setting that index would clear the selection, so
    // the name is checked first.
    ASSERT_GE(charge->findText(QStringLiteral("Packing")), 0);
    charge->setCurrentIndex(charge->findText(QStringLiteral("Packing")));
    w->findChild<QLineEdit *>(QStringLiteral("txtPercentage"))->setText(QStringLiteral("2"));
    w->findChild<QAbstractButton *>(QStringLiteral("cmdAddItem"))->click();
    settle();
    // The boxes a line is made in back as they were.
    charge->setCurrentIndex(0);
    // With the percentage empty again and the charge set back, the added line is the one thing
    // left that can bring up the question.
    ASSERT_EQ(w->findChild<QLineEdit *>(QStringLiteral("txtPercentage"))->text(), QString());
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->findChild<QAbstractButton *>(QStringLiteral("cmdclose"))->click();
    settle();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
    EXPECT_EQ(Windows::Find(QStringLiteral("frmDefaultBillSundry")), w);
}

// A record opened from the window's own list takes the place of the form:
// over something typed it asks first, and No keeps what was typed.
TEST_F(MasterCloseAsks, ARecordOpenedFromTheListOverATypedFormAsksFirst)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName) VALUES (801, 'Packing')"));
    {
        auto *w = Windows::Show<frmBillSundry>();
        ASSERT_NE(w, nullptr);
        settle();
        // The list must hold a row, as the double click below is meant to load the Packing record
        // from it.
        ASSERT_GT(w->Lv1->Rows(), 0);
        w->findChild<QAbstractButton *>(QStringLiteral("cmdNew"))->click();
        settle();
        auto *name = w->findChild<QLineEdit *>(QStringLiteral("txtBillSundryName"));
        name->setText(QStringLiteral("Freight"));
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        // DblClick carries no row, and emitting it runs the connected handler directly, without a
        // mouse position.
        emit w->Lv1->DblClick();
        settle();
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
        EXPECT_EQ(name->text(), QStringLiteral("Freight"));
        // The same double click answered Yes lets the load go ahead: the box turns from Freight to
        // Packing.
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        emit w->Lv1->DblClick();
        settle();
        EXPECT_EQ(name->text(), QStringLiteral("Packing"));
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        Windows::CloseAll();
        settle();
    }
    {
        // Here the entry at stake is a line in Lv1, while Lv2 is the list that records are opened
        // from. The same question must guard both kinds of entry.
        auto *w = Windows::Show<frmDefaultBillSundry>();
        ASSERT_NE(w, nullptr);
        settle();
        w->findChild<QAbstractButton *>(QStringLiteral("cmdNew"))->click();
        settle();
        auto *charge = w->findChild<QComboBox *>(QStringLiteral("cboBillSundryName"));
        ASSERT_GE(charge->findText(QStringLiteral("Packing")), 0);
        charge->setCurrentIndex(charge->findText(QStringLiteral("Packing")));
        w->findChild<QLineEdit *>(QStringLiteral("txtPercentage"))->setText(QStringLiteral("2"));
        w->findChild<QAbstractButton *>(QStringLiteral("cmdAddItem"))->click();
        settle();
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        // Giving the tree as parent adds the row to it and makes the tree its owner, so it is not
        // deleted here.
        auto *setting = new QTreeWidgetItem(w->Lv2, QStringList{QStringLiteral("1")});
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        emit w->Lv2->itemDoubleClicked(setting, 0);
        settle();
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
        // After No the added line must still be there; a load that began before the question could
        // have cleared it.
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
    }
}

// The same for the masters whose list stands beside the form, over a record
// of the list (one added to it here: the question comes before the load).
TEST_F(MasterCloseAsks, ARecordOpenedBesideATypedFormAsksFirst)
{
    struct Case {
        const char *window, *list, *box, *typed;
        const char *opener = nullptr;  // the button that opens the form for typing, where it starts shut
    };
    const Case cases[] = {
        {"frmUnit", "Grid", "txtUnitName", "Dozen"},
        {"frmItemGroup", "Grid", "txtItemGroupName", "Suitings"},
        {"frmStdNarration", "Lv1", "txtStdNarrationName", "Paid by cheque"},
        {"frmItems", "Lv1", "txtItemName", "Shirting"},
        {"frmDesign", "Lv1", "txtDesignName", "Half Page Bill"},
        {"frmPosition", "lv1", "txtPositionName", "Cutter", "cmdNew"},
        {"frmUsers", "Lv1", "txtUserName", "ravi", "cmdAdd"},
        {"frmAccountsGroup", "L1", "txtAccountsGroupName", "Tailors", "cmdAdd"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *w = Windows::Show(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        settle();
        if (c.opener) {
            auto *opener = w->findChild<QAbstractButton *>(QString::fromLatin1(c.opener));
            ASSERT_NE(opener, nullptr);
            opener->click();
            settle();
        }
        auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.typed));
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        // The lists are of three classes, so the object is fetched as a plain QObject and the
        // casts below choose how to add a row and which double click signal to send.
        QObject *list = w->findChild<QObject *>(QString::fromLatin1(c.list));
        if (auto *grid = qobject_cast<LynxGrid *>(list)) {
            // The new row is made current before the signal, because the signal does not say which
            // row was clicked.
            grid->setRow(grid->AddItem(QStringLiteral("999999")));
            emit grid->DblClick();
        } else if (auto *tree = qobject_cast<QTreeWidget *>(list)) {
            auto *item = new QTreeWidgetItem(tree, QStringList{QStringLiteral("999999")});
            emit tree->itemDoubleClicked(item, 0);
        } else if (auto *table = qobject_cast<QTableWidget *>(list)) {
            // The count before the insert is the index of the new last row: with 3 rows,
            // insertRow(3) adds the fourth.
            const int row = table->rowCount();
            table->insertRow(row);
            table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("999999")));
            emit table->cellDoubleClicked(row, 1);
        } else {
            // FAIL leaves the test, so a wrong list name is reported as such and not as a question
            // that was not asked.
            FAIL() << "no list " << c.list;
        }
        settle();
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Do You Want to Cancel Entry?"));
        // The recorded answer shows that the question took the No set above, which is why the
        // typed text must still stand.
        EXPECT_EQ(MsgBox::History().front().answer, int(MsgBox::vbNo));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        // CloseAll asks nothing, so no answer is left waiting for the next case.
        Windows::CloseAll();
        settle();
    }
}

}  // namespace master_close_asks_test
