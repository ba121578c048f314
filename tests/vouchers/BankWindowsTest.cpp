// The three bank windows driven as the user drives them: Ctrl+N opens the
// bank entry; each kind's panels; an online transfer saved, reopened from
// the day list, updated and deleted; the print frame staging ticked rows,
// previewing and printing; a cheque book added with F3; Enter in the
// register reopening an entry; a clearing date typed in the reconciliation
// and Clear All. A picture of each window.
#include "ui/controls/etextbox/AmountBox.h"
#include "vouchers/frmBankEntry.h"
#include "vouchers/frmBankEntryRegister.h"
#include "vouchers/frmBankReconciliation.h"
#include "vouchers/frmChequeBook.h"
#include "vouchers/BankEntryDraft.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

namespace bank_windows_test {

void key(QWidget *w, int k, const QString &text = QString(), Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, m, text);
    QApplication::sendEvent(w, &press);
}

void enter(QWidget *w)
{
    key(w, Qt::Key_Return);
}

class BankWindowsTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gFreezeBankDate = QDate();
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date'"));
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) VALUES "
            "(5001, 'HDFC Bank', 12, 1000, 'D', 1000), (5003, 'Ravi Traders', 16, 0, 'D', 0)"));
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
};

TEST_F(BankWindowsTest, EntrySaveReopenUpdateDeleteAndPrint)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnubankentry"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    menu->trigger();
    auto *w = Windows::Find<frmBankEntry>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BANK ENTRY"));
    // The first kind is set up at open: Save is not stopped by an empty party list.
    EXPECT_EQ(w->txtTranType->text(), QStringLiteral("Chq Issd"));
    EXPECT_GT(w->cboAccountName->count(), 0);
    EXPECT_EQ(w->cboAccountName->findText(QStringLiteral("Cash")), -1);
    EXPECT_TRUE(w->fraCheque->isVisibleTo(w));
    EXPECT_EQ(w->txtDate->text(), QStringLiteral("10-06-2025"));
    EXPECT_EQ(w->cboAccountName1->currentText(), QStringLiteral("HDFC Bank"));

    // Each kind's panels and columns.
    const struct {
        const char *caption;
        bool expenses, cheque, book;
        int hiddenChequeColumn;
    } kinds[] = {{"Cheque Issued", false, true, true, 0},        {"Draft Issued", true, true, true, 0},
                 {"Cheque / Draft / RTGS Received", false, true, false, 0},
                 {"Deposit Cash Into Bank", false, false, false, 1}, {"Withdraw Cash From Bank", false, true, true, 0},
                 {"Bank Expenses", false, false, false, 1},      {"Online Transfer", true, false, false, 1}};
    // Whatever the kind, the boxes that stay keep their places: nothing moves
    // under the pointer or under keys typed next.
    w->show();
    QApplication::processEvents();
    const QRect remarksAt = w->cboShortNarration->geometry();
    const QRect amountAt = w->txtAmount->geometry();
    for (const auto &k : kinds) {
        w->cboEntryType->setCurrentText(QString::fromLatin1(k.caption));
        w->GetFrameEntryWise();
        QApplication::processEvents();
        EXPECT_EQ(w->cboShortNarration->geometry(), remarksAt) << k.caption;
        EXPECT_EQ(w->txtAmount->geometry(), amountAt) << k.caption;
        EXPECT_EQ(w->fraExpenses->isVisibleTo(w), k.expenses) << k.caption;
        EXPECT_EQ(w->fraCheque->isVisibleTo(w), k.cheque) << k.caption;
        EXPECT_EQ(w->fraChqBook->isVisibleTo(w), k.book) << k.caption;
        EXPECT_EQ(w->Lv1->isColumnHidden(2), bool(k.hiddenChequeColumn)) << k.caption;
    }
    w->cboEntryType->setCurrentText(QStringLiteral("Deposit Cash Into Bank"));
    enter(w->cboEntryType);
    EXPECT_EQ(w->cboAccountName->count(), 1);  // the cash accounts only
    EXPECT_EQ(w->cboAccountName->itemText(0), QStringLiteral("Cash"));
    EXPECT_EQ(w->cboAccountName->currentText(), QString()) << "the party is picked, never proposed";

    // An online transfer of 10,000 with charges of 50.
    w->cboEntryType->setCurrentText(QStringLiteral("Online Transfer"));
    enter(w->cboEntryType);
    w->GetFrameEntryWise();
    w->cboAccountName->setCurrentText(QStringLiteral("Ravi Traders"));
    enter(w->cboAccountName);
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal = 0.00 Cr.)"));
    enter(w->cboAccountName1);
    EXPECT_EQ(w->lblBalance1->text(), QStringLiteral("(Bal = 1000.00 Dr.)"));
    w->txtAmount->setText(QStringLiteral("10000"));
    w->txtDiscountAmount->setText(QStringLiteral("50"));
    EXPECT_EQ(w->txtPaymentAmount->text(), QStringLiteral("10050"));
    SaveWindowPng(w, QStringLiteral("bank_entry_online_transfer"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Online Trf Entry Saved"));
    // The balances beside the boxes are read again after the save.
    EXPECT_EQ(w->lblBalance1->text(),
              BankEntries::BalanceText(BankEntries::BankBalance(gCompanyDb, 5001, QDate(2025, 6, 10))));
    EXPECT_NE(w->lblBalance1->text(), QStringLiteral("(Bal = 1000.00 Dr.)"));
    EXPECT_EQ(w->lblBalance->text(), BankEntries::BalanceText(BankEntries::PartyBalance(gCompanyDb, 5003)));
    EXPECT_NE(w->lblBalance->text(), QStringLiteral("(Bal = 0.00 Cr.)"));
    EXPECT_EQ(w->txtAmount->text(), QString());
    EXPECT_EQ(w->txtPaymentAmount->text(), QStringLiteral("0"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(6), QStringLiteral("10050.00"));
    const qint64 id = w->Lv1->topLevelItem(0)->text(0).toLongLong();

    // Reopen from the day list, change, update.
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    w->OpenSelectedRecord();
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->txtSelectEntryType->text(), QStringLiteral("Online Transfer"));
    EXPECT_EQ(w->txtPaymentAmount->text(), QStringLiteral("10050"));
    SaveWindowPng(w, QStringLiteral("bank_entry_update_mode"));
    w->txtAmount->setText(QStringLiteral("12000"));
    w->cmdSave->click();
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble(), 12050);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 1);

    // A missing id leaves the window as it is, not in update mode.
    gOpenRecordID = 999;
    w->txtAmount->setText(QStringLiteral("77"));
    w->LoadBankEntryForEdit();
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("77"));
    w->Clean();

    // The print frame: tick, stage, preview, print straight to a file.
    w->Lv1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->cmdPrint->click();
    EXPECT_TRUE(w->fraPrint->isVisibleTo(w));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T16 FROM Printing")).toString(), QStringLiteral("Ravi Traders"));
    SaveWindowPng(w, QStringLiteral("bank_entry_print_frame"));
    w->cmdPreview->click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_NE(preview, nullptr);
    SaveWindowPng(preview, QStringLiteral("bank_entry_cheque_preview"));
    const QString pdf = TestOutputDir() + QStringLiteral("/bank_voucher.pdf");
    QFile::remove(pdf);
    w->optVoucher->setChecked(true);
    w->setPrintToFile(pdf);
    w->cmdPrint1->click();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(w->fraPrint->isVisibleTo(w));

    // Reopen through the registry of every list, then delete.
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Bank Entry Delete Sucessfully"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger")).toInt(), 0);
    w->cmdDelete->setEnabled(true);
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("There is no bank entry to delete."));
}

TEST_F(BankWindowsTest, ChequeBookRegisterAndReconciliation)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    frame.menuAction(QStringLiteral("mnubankentry"))->trigger();
    auto *w = Windows::Find<frmBankEntry>();
    ASSERT_NE(w, nullptr);

    // F3 in the book box: a new book of the bank, chosen at once.
    key(w->cboChqBookName, Qt::Key_F3);
    auto *book = Windows::Find<frmChequeBook>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->lblBank->text(), QStringLiteral("HDFC Bank"));
    book->txtBookName->setText(QStringLiteral("Book 1"));
    book->txtFirstLeaf->setText(QStringLiteral("000501"));
    book->txtLastLeaf->setText(QStringLiteral("000503"));
    SaveWindowPng(book, QStringLiteral("bank_cheque_book"));
    book->cmdSave->click();
    EXPECT_EQ(w->cboChqBookName->currentText(), QStringLiteral("Book 1"));
    enter(w->cboChqBookName);
    EXPECT_EQ(w->txtChequeNo->currentText(), QStringLiteral("000501"));

    // A cheque issued on the first leaf drops it from the list.
    w->cboAccountName->setCurrentText(QStringLiteral("Ravi Traders"));
    w->txtAmount->setText(QStringLiteral("700"));
    w->txtChequeDt->setText(QStringLiteral("15-06"));
    enter(w->txtChequeDt);
    EXPECT_EQ(w->txtChequeDt->text(), QStringLiteral("15-06-2025"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Chq Issd Entry Saved"));
    enter(w->cboChqBookName);
    EXPECT_EQ(w->txtChequeNo->currentText(), QStringLiteral("000502"));
    w->txtChequeNo->setEditText(QStringLiteral("000501"));
    EXPECT_FALSE(w->already());  // the duplicate-cheque warning
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Cheque No. 000501 has been already punched")));
    SaveWindowPng(w, QStringLiteral("bank_entry_cheque_issued"));

    // The register lists it; Enter reopens it in the bank entry window.
    frame.menuAction(QStringLiteral("mnuAB(13)"))->trigger();
    auto *reg = Windows::Find<frmBankEntryRegister>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->txtV1->text(), QString());
    reg->period->cmdOK->click();
    ASSERT_EQ(reg->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(reg->txtV1->text(), QStringLiteral("700.00"));
    SaveWindowPng(reg, QStringLiteral("bank_entry_register"));
    reg->Lv1->setCurrentItem(reg->Lv1->topLevelItem(0));
    enter(reg->Lv1);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->cboChqBookName->currentText(), QStringLiteral("Book 1"));
    EXPECT_EQ(w->txtChequeNo->currentText(), QStringLiteral("000501"));

    // The reconciliation: a clearing date typed on the row, then Clear All.
    frame.menuAction(QStringLiteral("mnuAB(15)"))->trigger();
    auto *rec = Windows::Find<frmBankReconciliation>();
    ASSERT_NE(rec, nullptr);
    rec->cboAccountName->setCurrentText(QStringLiteral("HDFC Bank"));
    rec->period->cmdOK->click();
    ASSERT_EQ(rec->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(rec->txtOpBal->text(), QStringLiteral("1000.00 Dr."));
    EXPECT_EQ(rec->txtBalance->text(), QStringLiteral("300.00 Dr."));
    EXPECT_EQ(rec->txtX3->text(), QStringLiteral("700.00"));
    // The bank has not paid the cheque yet: its statement still shows the
    // opening of 1,000 without it. "Balance on Date as per our books" is the
    // books' balance on the period's end (the opening of 1,000 less the
    // cheque), not the period's deposits less withdrawals (-700): only so do
    // the boxes add up, 300 + 700 waiting = 1,000 at the bank.
    EXPECT_EQ(rec->txtX1->text(), QStringLiteral("300.00"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1000.00"));
    rec->Lv1->setCurrentItem(rec->Lv1->topLevelItem(0));
    enter(rec->Lv1);
    EXPECT_TRUE(rec->txtOD2->isVisibleTo(rec));
    key(rec->txtOD2, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(rec->txtOD2->text(), QString());
    rec->txtOD2->setText(QStringLiteral("20.6"));
    enter(rec->txtOD2);
    EXPECT_EQ(rec->Lv1->topLevelItem(0)->text(9), QStringLiteral("20-06-2025"));
    // The statement is of the cheque's own day, and the bank paid it later:
    // at the period's end it still waited, so the boxes stay as they were.
    ASSERT_LT(rec->period->dtpToDate->date(), QDate(2025, 6, 20));
    EXPECT_EQ(rec->txtX3->text(), QStringLiteral("700.00"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1000.00"));
    // To the end of June: paid, the bank agrees with the books.
    rec->period->dtpToDate->setDate(QDate(2025, 6, 30));
    rec->period->txtToDate->setText(QStringLiteral("30-06-2025"));
    rec->period->cmdOK->click();
    EXPECT_EQ(rec->txtX3->text(), QStringLiteral("0"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("300.00"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OD2 FROM Voucher")).toString(), QStringLiteral("2025-06-20"));
    SaveWindowPng(rec, QStringLiteral("bank_reconciliation"));

    // An update of the entry keeps the clearing date.
    w->cmdSave->click();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OD2 FROM Voucher")).toString(), QStringLiteral("2025-06-20"));

    MsgBox::ScriptAnswer(MsgBox::vbYes);
    rec->ClearAllEntries();
    EXPECT_TRUE(gCompanyDb.scalar(QStringLiteral("SELECT OD2 FROM Voucher")).isNull());
    EXPECT_EQ(rec->Lv1->topLevelItem(0)->text(9), QString());

    // A failed clearing update is reported and the list reloaded.
    rec->Lv1->setCurrentItem(rec->Lv1->topLevelItem(0));
    enter(rec->Lv1);
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    rec->txtOD2->setText(QStringLiteral("21-06-2025"));
    enter(rec->txtOD2);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The voucher of this row no longer exists."));
    EXPECT_EQ(rec->Lv1->topLevelItem(0)->text(9), QString());
}

// Each of the seven kinds saved with a book and a clearing date, reopened
// into the window while it shows another entry, and saved unchanged: every
// row of the entry is as it was, no other row moved, balances unchanged.
TEST_F(BankWindowsTest, ReopeningEveryKindAndSavingItUnchanged)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO ChequeBook (ChequeBookID, BookName, AccountID) VALUES (1, 'Book 1', 5001)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO ChequeStatus (ChequeStatusID, ChequeNumber, BookName, AccountID) VALUES "
                                   "(1, '601', 'Book 1', 5001), (2, '602', 'Book 1', 5001)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES (5004, 'Rent', 25)"));
    std::vector<qint64> ids;
    for (const BankEntries::BankKind &k : BankEntries::Kinds()) {
        BankEntries::BankEntryDraft d;
        d.date = QDate(2025, 6, 12);
        d.code = QString::fromLatin1(k.code);
        d.bankName = QStringLiteral("HDFC Bank");
        d.partyName = k.cashParty ? QStringLiteral("Cash") : QStringLiteral("Ravi Traders");
        d.amount = 123450;
        d.charges = 1500;
        d.chequeBook = k.chequeBook ? QStringLiteral("Book 1") : QStringLiteral("N.A.");
        d.chequeNo = k.cheque ? QStringLiteral("601") : QString();
        d.chequeDate = k.cheque ? QStringLiteral("14-06-2025") : QString();
        d.narration = QStringLiteral("Note");
        ids.push_back(BankEntries::SaveEntry(gCompanyDb, d, gUserID, gUserName));
    }
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-06-20'"));
    auto *w = Windows::Show<frmBankEntry>();
    ASSERT_NE(w, nullptr);
    const auto rows = [] {
        return QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Voucher ORDER BY VoucherID")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Ledger ORDER BY VoucherID, AccountID, DC")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
    };
    const std::string before = rows();
    for (size_t i = 0; i < ids.size(); ++i) {
        const BankEntries::BankKind &k = BankEntries::Kinds()[i];
        gOpenRecordID = ids[(i + 1) % ids.size()];  // the window shows another entry first
        w->LoadBankEntryForEdit();
        gOpenRecordID = ids[i];
        w->LoadBankEntryForEdit();
        EXPECT_EQ(w->cboEntryType->currentText(), QString::fromLatin1(k.caption));
        EXPECT_EQ(w->txtSelectEntryType->text(), QString::fromLatin1(k.caption));
        EXPECT_EQ(w->fraExpenses->isVisibleTo(w), k.expenses) << k.code;
        EXPECT_EQ(w->cboAccountName->findText(QStringLiteral("Cash")) >= 0, k.cashParty) << k.code;
        EXPECT_EQ(w->cboAccountName->findText(QStringLiteral("Ravi Traders")) >= 0, !k.cashParty) << k.code;
        EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
        w->cmdSave->click();
        EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(k.code) + QStringLiteral(" Entry Saved"));
    }
    EXPECT_EQ(rows(), before);

    // A read that fails leaves the window as it was and not in update mode.
    w->Clean();
    w->cmdSave->setText(QStringLiteral("&Save"));
    w->txtAmount->setText(QStringLiteral("55"));
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher RENAME TO VoucherAway"));
    gOpenRecordID = ids[0];
    w->LoadBankEntryForEdit();
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VoucherAway RENAME TO Voucher"));
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error ")));
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("55"));
}

TEST_F(BankWindowsTest, DatesOfTheEntryWindowAndTheRegister)
{
    auto *w = Windows::Show<frmBankEntry>();
    ASSERT_NE(w, nullptr);
    w->txtDate->setText(QStringLiteral("5"));
    enter(w->txtDate);
    EXPECT_EQ(w->txtDate->text(), QStringLiteral("05-06-2025"));
    EXPECT_EQ(w->lblDay->text(), QStringLiteral("(Thu)"));
    key(w->txtDate, Qt::Key_Up);
    EXPECT_EQ(w->txtDate->text(), QStringLiteral("06-06-2025"));
    EXPECT_EQ(w->lblDay->text(), QStringLiteral("(Fri)"));
    key(w->txtDate, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(w->txtDate->text(), QStringLiteral("06-06-2025"));
    gFreezeBankDate = QDate(2025, 6, 30);
    w->txtDate->setText(QStringLiteral("15-06-2025"));
    enter(w->txtDate);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("Data Freeze Upto Date : 30-06-2025")));
    gFreezeBankDate = QDate();

    // The register opens on one day: the latest voucher's date.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (1, 'Journal', '2025-08-03')"));
    auto *reg = Windows::Show<frmBankEntryRegister>();
    EXPECT_EQ(reg->period->txtFromDate->text(), QStringLiteral("03-08-2025"));
    EXPECT_EQ(reg->period->txtToDate->text(), QStringLiteral("03-08-2025"));
    reg->period->cmdOK->click();
    EXPECT_EQ(reg->txtV1->text(), QStringLiteral("0"));
    enter(reg->Lv1);  // Enter in an empty list does nothing
}

// Letters in an amount box of the bank entry: typed, each is refused with a
// message; put there all the same (pasted before the box took the rule, an
// old text), the save refuses the entry and writes nothing. The same boxes
// take 300 and 1250.50 as typed.
TEST_F(BankWindowsTest, LettersInTheExpensesBoxAreRefusedNotSavedAsZero)
{
    MDIForm1 frame;
    frame.resize(1024, 768);
    frame.show();
    frame.MnuItemEnable();
    frame.menuAction(QStringLiteral("mnubankentry"))->trigger();
    auto *w = Windows::Find<frmBankEntry>();
    ASSERT_NE(w, nullptr);
    w->cboEntryType->setCurrentText(QStringLiteral("Online Transfer"));
    enter(w->cboEntryType);
    w->GetFrameEntryWise();
    w->cboAccountName->setCurrentText(QStringLiteral("Ravi Traders"));
    enter(w->cboAccountName);
    for (const QChar c : QStringLiteral("300"))
        key(w->txtAmount, 0, QString(c));
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("300"));
    MsgBox::History().clear();
    AmountBox::Told().clear();
    key(w->txtDiscountAmount, Qt::Key_U, QStringLiteral("U"));
    EXPECT_EQ(w->txtDiscountAmount->text(), QStringLiteral("U"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(), QStringLiteral("Expenses: \"U\" is not an amount. Type it in figures, such as 1200.50."));
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, QStringLiteral("bank_entry_expenses_letters"));

    w->txtDiscountAmount->setText(QStringLiteral("UTR778899"));
    MsgBox::History().clear();
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(),
              QStringLiteral("Expenses: \"UTR778899\" is not an amount. Type it in figures, such as 1200.50."));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 0);
    EXPECT_EQ(w->focusWidget(), w->txtDiscountAmount);

    w->txtDiscountAmount->clear();
    for (const QChar c : QStringLiteral("1250.50"))
        key(w->txtDiscountAmount, 0, QString(c));
    EXPECT_EQ(w->txtPaymentAmount->text(), QStringLiteral("1550.5"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Online Trf Entry Saved"));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT BillSundryAmount FROM Voucher")).toDouble(), 1250.5);
}

// The reconciliation of May counts a cheque issued in April and not yet
// paid, as the statement of April and May to the same day does.
TEST_F(BankWindowsTest, ReconciliationCountsChequesWaitingFromBeforeThePeriod)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, ChequeNo, OD2) VALUES "
        "(61, '2025-04-20', 'Chq Issd', '111', NULL), (62, '2025-05-08', 'Deposit', '', '2025-05-09')"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, TranType, OT5, Amount, DC, Amount1, ON5) VALUES "
        "(61, '2025-04-20', 5001, 'HDFC Bank', 'Chq Issd', 'Ravi Traders', 300, 'C', -300, 0), "
        "(62, '2025-05-08', 5001, 'HDFC Bank', 'Deposit', 'Cash', 200, 'D', 200, 0)"));
    MDIForm1 frame;
    frame.resize(1024, 768);
    frame.show();
    frame.MnuItemEnable();
    frame.menuAction(QStringLiteral("mnuAB(15)"))->trigger();
    auto *rec = Windows::Find<frmBankReconciliation>();
    ASSERT_NE(rec, nullptr);
    rec->cboAccountName->setCurrentText(QStringLiteral("HDFC Bank"));
    for (const QDate &from : {QDate(2025, 5, 1), QDate(2025, 4, 1)}) {
        rec->period->dtpFromDate->setDate(from);
        rec->period->dtpToDate->setDate(QDate(2025, 5, 31));
        rec->period->txtFromDate->setText(from.toString(QStringLiteral("dd-MM-yyyy")));
        rec->period->txtToDate->setText(QStringLiteral("31-05-2025"));
        rec->period->cmdOK->click();
        const std::string at = from.toString().toStdString();
        EXPECT_EQ(rec->txtBalance->text(), QStringLiteral("900.00 Dr.")) << at;
        // April's cheque still waits on 31-05: it is listed and counted, so
        // the boxes add up on the screen, 900 + 300 = 1,200.
        ASSERT_EQ(rec->Lv1->topLevelItemCount(), 2) << at;
        EXPECT_EQ(rec->Lv1->topLevelItem(0)->text(1), QStringLiteral("20-04-2025")) << at;
        EXPECT_EQ(rec->txtX1->text(), QStringLiteral("900.00")) << at;
        EXPECT_EQ(rec->txtX3->text(), QStringLiteral("300.00")) << at;
        EXPECT_EQ(rec->txtX2->text(), QStringLiteral("0.00")) << at;
        EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1200.00")) << at;
    }
    // Paid on 05-06, after the period: on 31-05 the bank had not paid it.
    rec->Lv1->setCurrentItem(rec->Lv1->topLevelItem(0));
    enter(rec->Lv1);
    rec->txtOD2->setText(QStringLiteral("05-06-2025"));
    enter(rec->txtOD2);
    EXPECT_EQ(rec->Lv1->topLevelItem(0)->text(9), QStringLiteral("05-06-2025"));
    EXPECT_EQ(rec->txtX3->text(), QStringLiteral("300.00"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1200.00"));
    rec->period->cmdOK->click();
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("1200.00"));
    // Paid on 31-05: the bank agrees with the books.
    rec->Lv1->setCurrentItem(rec->Lv1->topLevelItem(0));
    enter(rec->Lv1);
    rec->txtOD2->setText(QStringLiteral("31-05-2025"));
    enter(rec->txtOD2);
    EXPECT_EQ(rec->txtX3->text(), QStringLiteral("0"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("900.00"));
    SaveWindowPng(rec, QStringLiteral("bank_reconciliation_waiting_from_april"));
}

}  // namespace bank_windows_test
