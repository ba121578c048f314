// Balance lines that follow every save, driven as the user drives the
// screens: the payment form's line after its own Save and Update, the GST
// voucher's party balance after its save, and the quick payment's cash
// balance on opening (in the books of its kind) and after a payment saved
// from another screen; and every balance beside a voucher's account on the
// date typed into its date box. Pictures of each at both screen sizes.
#include "vouchers/frmBankEntry.h"
#include "vouchers/frmBankReconciliation.h"
#include "vouchers/frmGSTEntry.h"
#include "vouchers/frmPayment.h"
#include "vouchers/frmQuickPayment.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <functional>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "PlainVoucherFixture.h"
#include "PlainVoucherLine.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

namespace balances_follow_saves_test {

// The event goes straight to the widget and is handled before sendEvent returns, whether or not
// the widget has the focus. No key release follows.
void enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// What the event loop does once a save's handler has returned.
void settle()
{
    // Handling one event may post another, so a single pass could leave work behind.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Each test runs once for each screen size given as its parameter. SetUp fixes the clock, fills
// the books and opens the main window; the tests then work the windows and compare the balance
// labels with sums that follow from those rows.
class BalancesFollowSaves : public plain_voucher_fixture::PlainVoucherBooks, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        PlainVoucherBooks::SetUp();
        // A fatal failure in the base's SetUp only returns from that function, so without this
        // check the statements below would run on books that were not set up.
        if (HasFatalFailure())
            return;
        // Today is 20-06-2025 for every test. It lies in the financial year entered below, as do
        // all ledger dates and the dates typed later.
        Clock::setNow(QDateTime(QDate(2025, 6, 20), QTime(10, 0)));
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date', YN3 = 1, OT24 = 'N', ON36 = 0, "
                                       "ON41 = 0, AskForBillPrinting = 'N'"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        // Cash: 1,000 opening, 500 taken in the main books and 70 in the
        // second books before today.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 1000, DC = 'D', OpBal1 = 1000 WHERE AccountID = 1"));
        // Rent and the customer open at 0, so their balances come from ledger rows alone.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1, Amount1, "
            "OT23, OT21, PartyType) VALUES (101, 'Rent', 25, 'Indirect Expenses', 0, 'D', 0, 0, '', '', ''), "
            "(9001, 'Aarav Textiles', 16, 'SUNDRY DEBTORS', 0, 'D', 0, 0, '27', '27ABCDE1234F1Z5', 'Regular')"));
        // ON5 is 0 for the main books and 1 for the second books. Cash therefore stands at 1,500
        // in the main books and at 1,570 in both together; the tests tell the two apart by these
        // figures.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, Amount1, ON5) VALUES "
            "(801, 'Receipt', '2025-05-02', 1, 'Cash', 500, 'D', 500, 0), "
            "(802, 'Receipt', '2025-05-03', 1, 'Cash', 70, 'D', 70, 1)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(902, 'B Retail', 'Taxable', 'R/')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                       "(61, 'GST 5%', 2.5, 2.5, 5, 0, 'GST')"));
        // The window is opened last, when the clock and the books are in place, so whatever it
        // reads on opening is already this data.
        frame = OpenMainWindow(GetParam());
    }
    // The order is the reverse of SetUp: the windows close and their pending events run while the
    // main window still exists, and the base ends the books only after that.
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        frame.reset();
        Clock::setNow(QDateTime());
        PlainVoucherBooks::TearDown();
    }
    // The width is part of the file name, so the pictures of the two screen sizes do not overwrite
    // each other.
    void picture(const char *name)
    {
        settle();
        SaveWindowPng(frame.get(), QStringLiteral("balances_follow_saves_%1_%2").arg(QLatin1String(name)).arg(GetParam().width()));
    }
    // A line of the payment form: side, account, amount.
    void line(frmPayment *w, const char *dc, const char *account, const char *amount)
    {
        plain_voucher_fixture::TypeLine(w, dc, account, amount);
    }
    // Rent chosen in the account box: its balance line shows.
    static void showBalanceOfRent(frmPayment *w)
    {
        // Only the side and the account are given, no amount. The lines already in the voucher
        // stay as they are while the label turns to Rent.
        w->cboDC->setCurrentText(QStringLiteral("D"));
        enter(w->cboDC);
        w->cboAccountName->setCurrentText(QStringLiteral("Rent"));
        enter(w->cboAccountName);
        EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Rent"));
    }
    std::unique_ptr<MDIForm1> frame;
};

TEST_P(BalancesFollowSaves, QuickPaymentAndThePaymentForm)
{
    // The quick payment opens on cash, in the main books of its kind.
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuQuickPayment")));
    settle();
    auto *quick = Windows::Find<frmQuickPayment>();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->cboAccountName1->currentText(), QStringLiteral("Cash"));
    // 1,000 opening and 500 received; the 70 of the second books is not counted.
    EXPECT_EQ(quick->lblBalance1->text(), QStringLiteral("(Bal = 1500.00 Dr.)"));
    picture("quick_payment_opened");

    // A payment of rent from the payment form, the quick payment still open.
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuPayment")));
    settle();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    line(w, "D", "Rent", "100");
    line(w, "C", "Cash", "100");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    showBalanceOfRent(w);
    // Nothing is booked on Rent yet, and a balance of zero is shown with "Cr.".
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 0.00 Cr.)"));
    w->cmdSave->click();
    // Checked before any balance: if the form refused the voucher, its last message is printed and
    // the test stops here.
    ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Payment'")).toInt(), 1)
        << MsgBox::LastText().toStdString();
    settle();
    // The account box must still read Rent after the save, or the label below could belong to
    // another account. The payment adds 100 to Rent and takes 100 from cash, and the quick
    // payment's label has to show 1,400 without being touched.
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Rent"));
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 100.00 Dr.)"));
    EXPECT_EQ(quick->lblBalance1->text(), QStringLiteral("(Bal = 1400.00 Dr.)"));
    picture("payment_saved");

    // Reopened, the rent raised to 150 and updated.
    const qint64 id = gCompanyDb.scalar(QStringLiteral("SELECT VoucherID FROM Voucher WHERE TransactionType = 'Payment'"))
                          .toLongLong();
    // The voucher is loaded into the form that is already open, so the pointer from before still
    // serves, and the button's caption shows that the form is now editing.
    ASSERT_TRUE(frmPayment::LoadPaymentForEdit(id));
    ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    // The lines move up as the first is taken out, so index 0 is right each time. The loop ends
    // only because every call removes a line.
    while (w->Lv1->topLevelItemCount() > 0)
        w->TakeLineBack(0);
    line(w, "D", "Rent", "150");
    line(w, "C", "Cash", "150");
    showBalanceOfRent(w);
    // Until the update is saved the ledger still holds the old 100, so the label must not yet
    // follow the 150 typed in the lines.
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 100.00 Dr.)"));
    w->cmdSave->click();
    settle();
    // An update replaces the voucher's ledger rows and does not add to them: Rent ends at 150 and
    // not 250, cash at 1,350 and not 1,250.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Ledger WHERE AccountID = 101")).toDouble(), 150);
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 150.00 Dr.)"));
    EXPECT_EQ(quick->lblBalance1->text(), QStringLiteral("(Bal = 1350.00 Dr.)"));
    picture("payment_updated");
}

TEST_P(BalancesFollowSaves, GstVoucherPartyBalanceAfterItsSave)
{
    auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    ASSERT_NE(w, nullptr);
    // Return is sent to the boxes one after another, as a user would go through the form. Boxes
    // that get no text here keep what the form offers.
    enter(w->cboEntry);
    enter(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
    enter(w->cboPartyName);
    EXPECT_EQ(w->lblOpBalParty->text(), QStringLiteral("(Bal = 0.00 Cr.)"));
    w->cboSaleTypeName->setCurrentText(QStringLiteral("B Retail"));
    enter(w->cboSaleTypeName);
    enter(w->txtPurchaseBillNo);
    enter(w->cboVatSlabName);
    w->txtDescription->setText(QStringLiteral("Stitching"));
    enter(w->txtDescription);
    enter(w->txtHSNCode);
    w->txtBasicAmt->setText(QStringLiteral("1000.50"));
    enter(w->txtBasicAmt);
    enter(w->cboTransactionAccountName);
    enter(w->txtUnit);
    enter(w->txtWeight);
    enter(w->txtTotalValue);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    // The slab takes 2.5% twice on 1,000.50, about 50.02 in tax. The sum of about 1,050.52 is
    // rounded to the whole rupee, 1,051.
    ASSERT_EQ(w->lblTotalAmount->text(), QStringLiteral("1051.00"));
    // The answer has to be waiting before the click, since the message is answered while the click
    // is being handled.
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    w->cmdNew->click();
    ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE SubType = 'GST Entry'")).toInt(), 1)
        << MsgBox::LastText().toStdString();
    settle();
    EXPECT_EQ(w->cboPartyName->currentText(), QStringLiteral("Aarav Textiles"));
    // The party began at 0, so its balance is exactly the rounded voucher total, on the debit
    // side.
    EXPECT_EQ(w->lblOpBalParty->text(), QStringLiteral("(Bal = 1051.00 Dr.)"));
    picture("gst_voucher_saved");
}

// The bank entry's balance of its bank follows a payment made from the bank
// in the payment form while the bank entry stays open.
TEST_P(BalancesFollowSaves, BankEntryBalanceAfterAPaymentElsewhere)
{
    // The bank is added before the bank entry is opened, so that the window finds it on opening.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, "
                                   "DC, OpBal1, Amount1) VALUES (5001, 'HDFC Bank', 12, 'Bank Accounts', 1000, 'D', 1000, 1000)"));
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnubankentry")));
    settle();
    auto *bank = Windows::Find<frmBankEntry>();
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->cboAccountName1->currentText(), QStringLiteral("HDFC Bank"));
    // The party line is the balance of the party the box shows, from the opening on.
    const QString party = bank->cboAccountName->currentText();
    // Kept for a comparison after the payment, which must leave this line alone. The check below
    // asks only that the box and its line are both empty or both filled.
    const QString partyLine = bank->lblBalance->text();
    EXPECT_EQ(partyLine.isEmpty(), party.isEmpty()) << party.toStdString();
    enter(bank->cboAccountName1);
    EXPECT_TRUE(bank->lblBalance1->text().contains(QStringLiteral("1000.00"))) << bank->lblBalance1->text().toStdString();
    // The bank's reconciliation statement of the month, loaded.
    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuAB(15)")));
    settle();
    auto *rec = Windows::Find<frmBankReconciliation>();
    ASSERT_NE(rec, nullptr);
    // The pickers and the text boxes are both set to June, so that they agree when OK is clicked.
    rec->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    rec->period->dtpToDate->setDate(QDate(2025, 6, 30));
    rec->period->txtFromDate->setText(QStringLiteral("01-06-2025"));
    rec->period->txtToDate->setText(QStringLiteral("30-06-2025"));
    rec->period->cmdOK->click();
    // The bank has no ledger rows yet, so the statement is empty and the bank's figure is the
    // opening 1,000.
    EXPECT_EQ(rec->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1000.00"));

    ASSERT_TRUE(frame->RunMenuCommand(QStringLiteral("mnuPayment")));
    settle();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    // Rent is paid from the bank, so both windows already open have one of their figures changed
    // by a third.
    line(w, "D", "Rent", "100");
    line(w, "C", "HDFC Bank", "100");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    w->cmdSave->click();
    ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = 5001")).toInt(), 1)
        << MsgBox::LastText().toStdString();
    settle();
    EXPECT_TRUE(bank->lblBalance1->text().contains(QStringLiteral("900.00"))) << bank->lblBalance1->text().toStdString();
    EXPECT_EQ(bank->cboAccountName->currentText(), party);
    EXPECT_EQ(bank->lblBalance->text(), partyLine) << "the payment moved no party of the bank entry";
    // Nobody has clicked OK in the statement again; the new line must arrive through the save
    // alone.
    ASSERT_EQ(rec->Lv1->topLevelItemCount(), 1);
    // The figures have to agree: 900 in the books plus the 100 not yet cleared gives the bank's
    // own 1,000.
    EXPECT_EQ(rec->txtBalance->text(), QStringLiteral("900.00 Dr."));
    EXPECT_EQ(rec->txtX3->text(), QStringLiteral("100.00"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1000.00"));  // the bank has not paid it yet
    // Showing the window again brings it to the front for its picture.
    Windows::Show(QStringLiteral("frmBankReconciliation"));
    picture("bank_reconciliation_after_payment");
    Windows::Show(QStringLiteral("frmBankEntry"));
    picture("bank_entry_after_payment");
}

// Every balance shown beside a voucher's account is the account's on the
// date the date box holds: a date typed and left reads them again, both
// accounts of a window alike. The books: cash 1,000 opening, 500 in on
// 02-05 (and 70 in the second books on 03-05); rent 100 on 15-06; the
// customer 300 on 15-06; the bank 1,000 opening and 200 in on 12-06.
TEST_P(BalancesFollowSaves, EveryBalanceBesideAnAccountFollowsTheTypedDate)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, "
                                   "DC, OpBal1, Amount1) VALUES (5001, 'HDFC Bank', 12, 'Bank Accounts', 1000, 'D', 1000, 1000)"));
    // The dates are chosen around the dates typed below. The bank's receipt of 12-06 comes before
    // the two journal rows of 15-06, so one typed date can fall between them.
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, Amount1, ON5) VALUES "
        "(803, 'Journal', '2025-06-15', 101, 'Rent', 100, 'D', 100, 0), "
        "(804, 'Journal', '2025-06-15', 9001, 'Aarav Textiles', 300, 'D', 300, 0), "
        "(805, 'Receipt', '2025-06-12', 5001, 'HDFC Bank', 200, 'D', 200, 0)"));
    // Gives the end of a balance label, written as the labels write it: debit when above zero,
    // otherwise credit, so that zero reads "0.00 Cr.)". Comparing the end alone leaves the words
    // in front open.
    const auto figure = [](double b) {
        return b > 0 ? QStringLiteral("%1 Dr.)").arg(b, 0, 'f', 2) : QStringLiteral("%1 Cr.)").arg(-b, 0, 'f', 2);
    };
    struct Shown {
        QLabel *label;
        double today, onTyped;  // the balance on 20-06 and on the date typed
    };
    // One window's run. The functions pass a plain QWidget so that different forms fit one table;
    // dateBox and shown cast it back to the form that open has made, so the three must belong
    // together. On failure open returns null.
    struct Case {
        const char *window;
        const char *typed;
        std::function<QWidget *(MDIForm1 *)> open;  // opens the window and picks its accounts
        std::function<QLineEdit *(QWidget *)> dateBox;
        std::function<std::vector<Shown>(QWidget *)> shown;
    };
    // Builds the opener for the four vouchers that share frmPayment. A null result is turned into
    // a failure by the loop, because ASSERT macros cannot be used in a function that returns a
    // value.
    const auto plain = [this](const char *menu, const char *dc, const char *account) {
        return [=](MDIForm1 *f) -> QWidget * {
            if (!f->RunMenuCommand(QString::fromLatin1(menu)))
                return nullptr;
            settle();
            // Find goes by the form's type, and four cases use this same type. It gives the right
            // window because the loop closes everything after each case.
            auto *w = Windows::Find<frmPayment>();
            if (!w)
                return nullptr;
            w->cboDC->setCurrentText(QString::fromLatin1(dc));
            enter(w->cboDC);
            w->cboAccountName->setCurrentText(QString::fromLatin1(account));
            enter(w->cboAccountName);
            EXPECT_EQ(w->cboAccountName->currentText(), QString::fromLatin1(account));
            return w;
        };
    };
    const auto plainDate = [](QWidget *w) { return static_cast<frmPayment *>(w)->txtDate; };
    const auto plainShown = [](double today, double onTyped) {
        return [=](QWidget *w) { return std::vector<Shown>{{static_cast<frmPayment *>(w)->lblBalance, today, onTyped}}; };
    };
    const auto quick = [](const char *menu) {
        return [=](MDIForm1 *f) -> QWidget * {
            if (!f->RunMenuCommand(QString::fromLatin1(menu)))
                return nullptr;
            settle();
            auto *w = Windows::Find<frmQuickPayment>();
            if (!w)
                return nullptr;
            // The cash side is already filled in on opening, so only the customer is entered;
            // after this both labels show a balance.
            w->txtAccountName->setText(QStringLiteral("Aarav Textiles"));
            enter(w->txtAccountName);
            return w;
        };
    };
    const auto quickDate = [](QWidget *w) { return static_cast<frmQuickPayment *>(w)->txtDate; };
    // The typed day itself counts: on 02-05 cash has the 500 received that day but not the 70 of
    // 03-05, so contra falls from 1,570 to 1,500. On 01-05 only openings are left. The payment
    // form counts both books, the quick vouchers only the main one.
    const Case cases[] = {
        {"payment", "01-05-2025", plain("mnuPayment", "D", "Rent"), plainDate, plainShown(100, 0)},
        {"receipt", "01-05-2025", plain("mnuReceipt", "C", "Aarav Textiles"), plainDate, plainShown(300, 0)},
        {"journal", "01-06-2025", plain("mnuJournal", "D", "Rent"), plainDate, plainShown(100, 0)},
        {"contra", "02-05-2025", plain("mnuContra", "D", "Cash"), plainDate, plainShown(1570, 1500)},
        // The quick vouchers read the main books.
        {"quick payment", "01-05-2025", quick("mnuQuickPayment"), quickDate,
         [](QWidget *w) {
             auto *q = static_cast<frmQuickPayment *>(w);
             return std::vector<Shown>{{q->lblBalance1, 1500, 1000}, {q->lblBalance, 300, 0}};
         }},
        {"quick receipt", "01-05-2025", quick("mnuQuickReceipt"), quickDate,
         [](QWidget *w) {
             auto *q = static_cast<frmQuickPayment *>(w);
             return std::vector<Shown>{{q->lblBalance1, 1500, 1000}, {q->lblBalance, 300, 0}};
         }},
        {"bank entry", "13-06-2025",
         [](MDIForm1 *f) -> QWidget * {
             if (!f->RunMenuCommand(QStringLiteral("mnubankentry")))
                 return nullptr;
             settle();
             auto *w = Windows::Find<frmBankEntry>();
             if (!w)
                 return nullptr;
             enter(w->cboAccountName1);
             w->cboAccountName->setCurrentText(QStringLiteral("Aarav Textiles"));
             enter(w->cboAccountName);
             EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Aarav Textiles"));
             return w;
         },
         [](QWidget *w) { return static_cast<frmBankEntry *>(w)->txtDate; },
         [](QWidget *w) {
             auto *b = static_cast<frmBankEntry *>(w);
             // On 13-06 the bank already has its 200 of 12-06 and stays at 1,200, while the
             // customer's 300 of 15-06 is not there yet. One label must stay and the other must
             // change.
             return std::vector<Shown>{{b->lblBalance1, 1200, 1200}, {b->lblBalance, 300, 0}};
         }},
        {"GST voucher", "14-06-2025",
         [](MDIForm1 *) -> QWidget * {
             // This window is opened by its name and not from the menu, so the main window passed
             // in is not used.
             auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
             if (!w)
                 return nullptr;
             enter(w->cboEntry);
             enter(w->cboPaymentTerms);
             w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
             enter(w->cboPartyName);
             return w;
         },
         [](QWidget *w) { return static_cast<frmGSTEntry *>(w)->txtDate; },
         [](QWidget *w) { return std::vector<Shown>{{static_cast<frmGSTEntry *>(w)->lblOpBalParty, 300, 0}}; }},
    };
    for (const Case &c : cases) {
        // Names the window in each failure message, since all cases run through the same lines.
        SCOPED_TRACE(c.window);
        QWidget *w = c.open(frame.get());
        ASSERT_NE(w, nullptr);
        settle();
        // Checked before the date is typed, so that a label which is right only by chance
        // afterwards, or was never filled, is noticed.
        for (const Shown &s : c.shown(w))
            EXPECT_TRUE(s.label->text().endsWith(figure(s.today))) << "on opening: " << s.label->text().toStdString();
        // The date typed into its box and the box left for another.
        QLineEdit *date = c.dateBox(w);
        date->setFocus();
        settle();
        // With the old date selected, the keys replace it and do not add to it.
        date->selectAll();
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        // The focus has to go to another widget for the box to be left. The chain also holds
        // hidden, disabled and unfocusable widgets and may hold parts of the date box itself, so
        // these are passed over.
        QWidget *next = date->nextInFocusChain();
        while (next && (!next->isVisible() || !next->isEnabled() || !(next->focusPolicy() & Qt::TabFocus) ||
                        next == date || date->isAncestorOf(next)))
            next = next->nextInFocusChain();
        ASSERT_NE(next, nullptr);
        next->setFocus(Qt::MouseFocusReason);
        settle();
        // The box must keep the typed date on leaving; if it went back to today, the balances
        // below would be those of 20-06.
        EXPECT_EQ(date->text(), QString::fromLatin1(c.typed));
        for (const Shown &s : c.shown(w))
            EXPECT_TRUE(s.label->text().endsWith(figure(s.onTyped)))
                << "on " << c.typed << ": " << s.label->text().toStdString();
        // The temporary byte array lives until the end of this whole statement, so the pointer
        // stays valid during the call. Blanks in the window's name become underscores for the file
        // name.
        picture((QStringLiteral("typed_date_") + QString::fromLatin1(c.window).replace(QLatin1Char(' '), QLatin1Char('_')))
                    .toLatin1()
                    .constData());
        // The next case needs a new window that opens on today's date. The form and its labels are
        // not to be used after this point.
        Windows::CloseAll();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, BalancesFollowSaves, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is written as 1366x768.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace balances_follow_saves_test
