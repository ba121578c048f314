// The account windows wired to their data: the account master saved,
// reopened, renamed and deleted; F3 hand-backs to the caller; the GSTIN
// look-up; the group master, the drill-down and the opening balance editor.

#include "ui/controls/etextbox/AmountBox.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtTest/QTest>

#include "common/AmountText.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WebWait.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MasterHandBack.h"
#include "masters/MastersUi.h"
#include "masters/frmAccounts.h"
#include "masters/frmAccountsGroup.h"
#include "masters/frmAccountsGroupDetails.h"
#include "masters/frmOpeningBalances.h"
#include "support/TestEnv.h"
#include "support/TipOnScreen.h"

namespace {

void key(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void leave(QWidget *w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

bool shown(const QString &text)
{
    for (const auto &m : MsgBox::History())
        if (m.text == text)
            return true;
    return false;
}

// A stand-in order screen: the party box and its list refresh.
class StandInOrder : public QWidget {
    Q_OBJECT
public:
    StandInOrder()
    {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txtAccount"));
    }
    int loads = 0;
public Q_SLOTS:
    void AccountLoad() { ++loads; }
};

class AccountWindowsTest : public CompanyTest {
protected:
    frmAccounts *openMaster()
    {
        // What the menus and lists call to open the account master.
        auto *w = Windows::Show<frmAccounts>();
        EXPECT_NE(w, nullptr);
        return w;
    }
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
};

TEST_F(AccountWindowsTest, AccountMasterSavedReopenedRenamedAndDeleted)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET BillFooter4 = 'Maharashtra'"));
    frmAccounts *w = openMaster();
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("Dr."));
    EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Maharashtra"));
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("27"));

    w->txtAccountName->setText(QStringLiteral("ram kumar & sons"));
    key(w->txtAccountName, Qt::Key_Return);  // proper case and the duplicate check
    EXPECT_EQ(w->txtAccountName->text(), QStringLiteral("Ram Kumar & Sons"));
    leave(w->txtAccountName);
    EXPECT_EQ(w->txtPrintName->text(), QStringLiteral("Ram Kumar & Sons"));
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("SUPPLIERS"));
    leave(w->cboAccountsGroupName);
    EXPECT_EQ(w->txtAccountsGroupID->text(), QStringLiteral("34"));
    EXPECT_EQ(w->txtUnderGroupID->text(), QStringLiteral("17"));
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("Cr."));  // the group's nature
    w->txtOpBal->setText(QStringLiteral("1500"));
    w->txtGSTNo->setText(QStringLiteral("27aapfu0939f1zv"));
    leave(w->txtGSTNo);
    EXPECT_EQ(w->txtGSTNo->text(), QStringLiteral("27AAPFU0939F1ZV"));
    EXPECT_EQ(w->txtITPAN->text(), QStringLiteral("AAPFU0939F"));
    EXPECT_EQ(w->cboPartyType->currentText(), QStringLiteral("GST Dealer"));

    // A creditor needs a state.
    w->cboState->setEditText(QString());
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("State Required for Debtors & Creditors"));
    w->cboState->setEditText(QStringLiteral("Maharashtra"));
    w->txtBirthday->setText(QStringLiteral("31-02-1980"));
    w->cmdAdd->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Enter Proper Date of Birth In 'dd-MM-yyyy' Format")));
    w->txtBirthday->setText(QStringLiteral("15-08-1980"));
    SaveWindowPng(w, QStringLiteral("frmAccounts"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    // After the save the button reads "New" (a click readies the next
    // account, see ANewClickAfterASaveOnlyReadiesTheForm).
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&New"));
    EXPECT_TRUE(w->txtAccountName->text().isEmpty());
    EXPECT_TRUE(w->txtAccountID->text().isEmpty());
    EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Maharashtra"));
    const qint64 id = value(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = 'Ram Kumar & Sons'")).toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT OpBal1 FROM Account WHERE AccountID = ?"), {id}).toDouble(), -1500);
    EXPECT_EQ(value(QStringLiteral("SELECT Birthday FROM Account WHERE AccountID = ?"), {id}).toString(), QStringLiteral("1980-08-15"));
    // A second account after New is saved by the next press, the first one
    // left as it was.
    w->cmdAdd->click();
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    w->txtAccountName->setText(QStringLiteral("Second Party"));
    leave(w->txtAccountName);
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("SUPPLIERS"));
    leave(w->cboAccountsGroupName);
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    EXPECT_TRUE(value(QStringLiteral("SELECT 1 FROM Account WHERE AccountName = 'Second Party'")).isValid());
    EXPECT_EQ(value(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {id}).toString(),
              QStringLiteral("Ram Kumar & Sons"));

    // Reopened for update and renamed: the posting lines follow.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (AccountID, AccountName, Amount, DC, Amount1, EntryDate) "
                                   "VALUES (?, 'Ram Kumar & Sons', 10, 'D', 10, '2025-05-01')"),
                    {id});
    ASSERT_TRUE(w->ShowAccount(id));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->txtAccountName->text(), QStringLiteral("Ram Kumar & Sons"));
    EXPECT_EQ(w->cboAccountsGroupName->currentText(), QStringLiteral("SUPPLIERS"));
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("Cr."));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    SaveWindowPng(w, QStringLiteral("frmAccounts_update"));
    w->txtAccountName->setText(QStringLiteral("Ram Kumar And Sons"));
    w->cmdAdd->click();
    EXPECT_EQ(value(QStringLiteral("SELECT AccountName FROM Ledger WHERE AccountID = ?"), {id}).toString(),
              QStringLiteral("Ram Kumar And Sons"));

    // Deleting: refused while a posting line uses it, then done after a yes.
    ASSERT_TRUE(w->ShowAccount(id));
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("This Master has been use in Ledger Can't be Deleted"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger"));
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDelete->click();
    EXPECT_TRUE(shown(QStringLiteral("Are You Sure To Delete Account \"Ram Kumar And Sons\"")));
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Account Delete"));
    EXPECT_FALSE(value(QStringLiteral("SELECT 1 FROM Account WHERE AccountID = ?"), {id}).isValid());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));

    // A built-in account opens with its name locked.
    ASSERT_TRUE(w->ShowAccount(1));
    EXPECT_TRUE(w->txtAccountName->isReadOnly());
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("This is pre-defined master and you can not delete if"));
}

// The button reads "New" from the save on: the click that follows readies the
// form and saves nothing, so the name typed after it is whole.
TEST_F(AccountWindowsTest, ANewClickAfterASaveOnlyReadiesTheForm)
{
    frmAccounts *w = openMaster();
    w->show();
    w->txtAccountName->setText(QStringLiteral("Mahalaxmi Stores"));
    leave(w->txtAccountName);
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("CUSTOMERS"));
    leave(w->cboAccountsGroupName);
    w->cboState->setEditText(QStringLiteral("Goa"));
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&New"));
    EXPECT_EQ(w->focusWidget(), w->cmdAdd);

    MsgBox::History().clear();
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();  // no "Fill Up Account Name"
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    ASSERT_EQ(w->focusWidget(), w->txtAccountName);
    QTest::keyClicks(w->focusWidget(), QStringLiteral("Anil Shah"));
    EXPECT_EQ(w->txtAccountName->text(), QStringLiteral("Anil Shah"));
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("CUSTOMERS"));
    leave(w->cboAccountsGroupName);
    w->cboState->setEditText(QStringLiteral("Goa"));
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    SaveWindowPng(w, QStringLiteral("frmAccounts_after_new"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName IN ('Anil Shah', 'Mahalaxmi Stores')")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName = 'Shah'")).toInt(), 0);
}

// What the group and the GSTIN decide follows them however they come: a
// group picked from the list (no leaving needed) sets a new account's side,
// each pick again; a GSTIN typed proposes the state of its first two
// digits, and a save straight after the typing stores that state. A saved
// account keeps its own side when its group changes, and its update says
// it was updated.
TEST_F(AccountWindowsTest, TheGroupAndTheGstinDecideTheirBoxesAndAnUpdateSaysSo)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET BillFooter4 = 'Maharashtra'"));
    frmAccounts *w = openMaster();
    w->show();
    ASSERT_EQ(w->txtStateCode->text(), QStringLiteral("27"));
    w->txtAccountName->setText(QStringLiteral("Patel Fabrics"));
    const auto pick = [w](const char *group) {
        const int i = w->cboAccountsGroupName->findText(QString::fromLatin1(group));
        ASSERT_GE(i, 0) << group;
        w->cboAccountsGroupName->setCurrentIndex(i);
    };
    const struct {
        const char *group, *side;
    } picks[] = {{"SUPPLIERS", "Cr."}, {"Sundry Debtors", "Dr."}, {"Sundry Creditors", "Cr."}, {"Sundry Debtors", "Dr."}};
    for (const auto &p : picks) {
        pick(p.group);
        EXPECT_EQ(w->cboDC->currentText(), QString::fromLatin1(p.side)) << p.group;
    }
    EXPECT_EQ(w->txtAccountsGroupID->text(), QStringLiteral("16"));

    const QString gujarat =
        gCompanyDb.scalar(QStringLiteral("SELECT StateName FROM State WHERE StateCode = '24' ORDER BY rowid LIMIT 1")).toString();
    ASSERT_FALSE(gujarat.isEmpty());
    w->txtGSTNo->setFocus();
    QTest::keyClicks(w->txtGSTNo, QStringLiteral("24AAPFU0939F1ZV"));
    EXPECT_EQ(w->cboState->currentText(), gujarat);
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("24"));
    // A GSTIN of no state the table holds leaves the state alone.
    w->txtGSTNo->selectAll();
    QTest::keyClicks(w->txtGSTNo, QStringLiteral("AB"));
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("24"));
    w->txtGSTNo->selectAll();
    QTest::keyClicks(w->txtGSTNo, QStringLiteral("24AAPFU0939F1ZV"));
    w->cmdAdd->click();  // as Alt+S does: the GSTIN box never left
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    const qint64 id = value(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = 'Patel Fabrics'")).toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT OT23 || ' ' || State || ' ' || DC FROM Account WHERE AccountID = ?"), {id}).toString(),
              QStringLiteral("24 ") + gujarat + QStringLiteral(" D"));

    // Reopened: the group changed keeps the account's side; the save says
    // it updated the account.
    ASSERT_TRUE(w->ShowAccount(id));
    ASSERT_EQ(w->cmdAdd->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("Dr."));
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("24"));
    pick("Sundry Creditors");
    EXPECT_EQ(w->cboDC->currentText(), QStringLiteral("Dr."));
    EXPECT_EQ(w->txtAccountsGroupID->text(), QStringLiteral("17"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Account has been Updated."));
    EXPECT_EQ(value(QStringLiteral("SELECT AccountsGroupID || ' ' || DC FROM Account WHERE AccountID = ?"), {id}).toString(),
              QStringLiteral("17 D"));
    SaveWindowPng(w, QStringLiteral("frmAccounts_group_and_gstin"));
}

// A space typed into the GSTIN box is no GSTIN: the party is unregistered
// and nothing is stored. Its GSTIN typed later, the save's message names the
// bill taken before without credit and says how to take it right.
TEST_F(AccountWindowsTest, AGstinTypedLaterNamesTheBillsTakenWithoutIt)
{
    frmAccounts *w = openMaster();
    w->txtAccountName->setText(QStringLiteral("Ganesh Traders"));
    leave(w->txtAccountName);
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("Sundry Creditors"));
    leave(w->cboAccountsGroupName);
    w->cboState->setEditText(QStringLiteral("Maharashtra"));
    w->txtGSTNo->setFocus();
    QTest::keyClicks(w->txtGSTNo, QStringLiteral(" "));
    leave(w->txtGSTNo);
    EXPECT_EQ(w->cboPartyType->currentText(), QStringLiteral("Un-Registered Person"));
    w->cmdAdd->click();
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    const qint64 id = value(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = 'Ganesh Traders'")).toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT OT21 FROM Account WHERE AccountID = ?"), {id}).toString(), QString());

    gCompanyDb.exec(QStringLiteral("INSERT INTO VAT (VoucherID, TransactionType, EntryDate, PartyID, PartyName, "
                                   "InputTaxCredit, TaxationType, PurchaseBillNo, TaxableAmt, CGSTAmount, SGSTAmount) "
                                   "VALUES (70001, 'Purchase', '2025-11-04', ?, 'Ganesh Traders', 'N', 'Taxable', "
                                   "'G-7', 1000, 25, 25)"),
                    {id});
    ASSERT_TRUE(w->ShowAccount(id));
    w->txtGSTNo->setFocus();
    w->txtGSTNo->selectAll();
    QTest::keyClicks(w->txtGSTNo, QStringLiteral("27AAPFU0939F1ZV"));
    leave(w->txtGSTNo);
    EXPECT_EQ(w->cboPartyType->currentText(), QStringLiteral("GST Dealer"));
    w->cmdAdd->click();
    const QString said = MsgBox::LastText();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Account has been Updated.\n\n1 saved bill of this party was taken "
                                               "while the party had no GSTIN")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Purchase G-7 of 04-11-2025"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("open the bill and save it again"))) << said.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT InputTaxCredit FROM VAT WHERE VoucherID = 70001")).toString(), QStringLiteral("N"));
    SaveWindowPng(w, QStringLiteral("frmAccounts_gstin_typed_later"));

    // Saved again unchanged: only the saved message.
    ASSERT_TRUE(w->ShowAccount(id));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Account has been Updated."));
}

TEST_F(AccountWindowsTest, DuplicateNameIsRefusedOnEnterAndOnSave)
{
    frmAccounts *w = openMaster();
    w->txtAccountName->setText(QStringLiteral("CASH"));
    key(w->txtAccountName, Qt::Key_Return);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Master Already Exits"));
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("Indirect Expenses"));
    w->cmdAdd->click();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName = 'CASH'")).toInt(), 1);
}

TEST_F(AccountWindowsTest, F3InTheGroupBoxHandsTheNewGroupBack)
{
    frmAccounts *w = openMaster();
    key(w->cboAccountsGroupName, Qt::Key_F3);
    auto *g = Windows::Find<frmAccountsGroup>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->txtEntryFocus->text(), QStringLiteral("ACCOUNT"));
    EXPECT_FALSE(g->fraInformation->isEnabled());
    g->cmdAdd->click();
    EXPECT_EQ(g->cmdAdd->text(), QStringLiteral("&Save"));
    g->txtAccountsGroupName->setText(QStringLiteral("Wholesale Parties"));
    g->cboUnderGroup->setCurrentText(QStringLiteral("Sundry Debtors"));
    g->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New AccountsGroup has been Added"));
    EXPECT_EQ(g->cmdAdd->text(), QStringLiteral("&Add"));
    SaveWindowPng(g, QStringLiteral("frmAccountsGroup"));
    g->close();
    settle();
    EXPECT_EQ(w->cboAccountsGroupName->currentText(), QStringLiteral("Wholesale Parties"));
    EXPECT_EQ(value(QStringLiteral("SELECT UnderGroupID FROM AccountsGroup WHERE AccountsGroupName = 'Wholesale Parties'")).toInt(), 16);
}

TEST_F(AccountWindowsTest, AContextWordClosesTheMasterAfterTheSaveAndHandsTheNameBack)
{
    const QString caller = QStringLiteral("frmSale");
    if (Windows::IsRegistered(caller))
        GTEST_SKIP() << "the order screen exists; its own tests cover the hand-back";
    Windows::Register(caller, [] { return new StandInOrder; });
    auto *order = static_cast<StandInOrder *>(Windows::Show(caller));

    // The order screen's F3: the master with the group preset and its word.
    auto *w = static_cast<frmAccounts *>(
        MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("Order"), QStringLiteral("cboAccountsGroupName"),
                             QStringLiteral("CUSTOMERS")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboAccountsGroupName->currentText(), QStringLiteral("CUSTOMERS"));
    w->txtAccountName->setText(QStringLiteral("Walk-in Meena"));
    w->cboState->setEditText(QStringLiteral("Goa"));
    w->cmdAdd->click();
    settle();
    EXPECT_EQ(Windows::Find(QStringLiteral("frmAccounts")), nullptr);  // closed by the save
    EXPECT_FALSE(shown(QStringLiteral("New Account has been Added.")));
    EXPECT_EQ(Windows::ControlText(order, QStringLiteral("txtAccount")), QStringLiteral("Walk-in Meena"));
    EXPECT_EQ(order->loads, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT AccountsGroupID FROM Account WHERE AccountName = 'Walk-in Meena'")).toInt(), 32);

    // Closed without a save: nothing is handed back.
    Windows::SetControlText(order, QStringLiteral("txtAccount"), QStringLiteral("typed"));
    w = static_cast<frmAccounts *>(MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("Order")));
    w->close();
    settle();
    EXPECT_EQ(Windows::ControlText(order, QStringLiteral("txtAccount")), QStringLiteral("typed"));
    EXPECT_EQ(order->loads, 1);
}

TEST_F(AccountWindowsTest, LaterCallersRegisterTheirOwnWord)
{
    QString handed;
    MasterHandBack::Register(QStringLiteral("frmAccounts"), QStringLiteral("TESTWORD"), [&](const QString &n) { handed = n; });
    auto *w = static_cast<frmAccounts *>(MasterHandBack::Open(QStringLiteral("frmAccounts"), QStringLiteral("TESTWORD")));
    w->txtAccountName->setText(QStringLiteral("Petrol Expense"));
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("Indirect Expenses"));
    w->cmdAdd->click();
    settle();
    EXPECT_EQ(handed, QStringLiteral("Petrol Expense"));
}

TEST_F(AccountWindowsTest, GstinLookUpFillsTheBoxesAndErrorsStayErrors)
{
    LocalHttpServer server([](const LocalHttpServer::Request &rq) -> LocalHttpServer::Reply {
        if (rq.target.startsWith("/gsp/authenticate"))
            return {200, "application/json", R"({"access_token":"t"})"};
        if (rq.target.contains("gstin=27AAPFU0939F1ZV"))
            return {200, "application/json",
                    R"({"success":true,"result":{"gstin":"27AAPFU0939F1ZV","tradeNam":"Mehta Cloth House","lgnm":"Ravi Mehta",
                       "dty":"Composition","pradr":{"addr":{"bnm":"12 Laxmi Road","st":"Budhwar Peth","dst":"Pune",
                       "stcd":"Maharashtra","pncd":"411002"}}}})"};
        return {503, "text/plain", "busy"};
    });
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), server.url(QString()));
    frmAccounts *w = openMaster();
    w->lblAuto_Click();
    EXPECT_TRUE(w->fraGST->isVisible());
    w->txtSearch->setText(QStringLiteral("27AAPFU0939F1Z"));
    key(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter 15 Digit"));
    EXPECT_TRUE(server.requests().empty());
    w->txtSearch->setText(QStringLiteral("27AAPFU0939F1ZX"));
    w->cmdDetail->click();
    // The provider's failure, not data: its own words, no "Error 0" above.
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_FALSE(MsgBox::LastText().startsWith(QStringLiteral("Error"))) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("503"))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(MsgBox::History().back().style, MsgBox::vbExclamation);
    EXPECT_TRUE(w->txtAccountName->text().isEmpty());
    w->txtSearch->setText(QStringLiteral("27AAPFU0939F1ZV"));
    w->cmdDetail->click();
    EXPECT_EQ(w->txtAccountName->text(), QStringLiteral("Mehta Cloth House"));
    EXPECT_EQ(w->txtCity->currentText(), QStringLiteral("Pune"));
    EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("27"));
    EXPECT_EQ(w->txtITPAN->text(), QStringLiteral("AAPFU0939F"));
    EXPECT_EQ(w->cboPartyType->currentText(), QStringLiteral("Composition Dealer"));
    EXPECT_FALSE(w->fraGST->isVisible());

    // Not offered while an account is changed.
    ASSERT_TRUE(w->ShowAccount(1));
    w->lblAuto_Click();
    EXPECT_FALSE(w->fraGST->isVisible());
}

// A provider gone silent does not freeze the master: while the look-up
// waits the window keeps painting, a progress window names the service, and
// Cancel ends the look-up at once with a message that says so.
TEST_F(AccountWindowsTest, ASilentProviderLeavesTheMasterPaintingAndCancelEndsTheLookUp)
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        LocalHttpServer::Reply reply;
        reply.silent = true;
        return reply;
    });
    Settings::setValue(QStringLiteral("GstProvider/BaseUrl"), server.url(QString()));
    Settings::setValue(QStringLiteral("Http/TimeoutSeconds"), 20);
    WebWait::SetShowDelayMs(100);
    frmAccounts *w = openMaster();
    w->lblAuto_Click();
    w->txtSearch->setText(QStringLiteral("27AAPFU0939F1ZV"));
    settle();

    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    w->txtAccountName->installEventFilter(&counter);
    bool cancelled = false;
    int paintsBeforeCancel = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, w, [w] { w->txtAccountName->update(); });
    repaint.start(20);
    QTimer::singleShot(600, w, [&] {
        for (QWidget *d : QApplication::topLevelWidgets()) {
            if (d->objectName() != QLatin1String(WebWait::kDialogName) || !d->isVisible())
                continue;
            SaveWindowPng(w->window(), QStringLiteral("frmAccounts_waiting_for_provider"));
            SaveWindowPng(d, QStringLiteral("frmAccounts_provider_progress"));
            paintsBeforeCancel = counter.paints;
            d->findChild<QPushButton *>(QLatin1String(WebWait::kCancelName))->click();
            cancelled = true;
        }
    });
    QElapsedTimer t;
    t.start();
    w->cmdDetail->click();
    repaint.stop();
    w->txtAccountName->removeEventFilter(&counter);
    WebWait::SetShowDelayMs(-1);
    EXPECT_TRUE(cancelled) << "the progress window offered Cancel";
    EXPECT_GT(paintsBeforeCancel, 5) << "the master painted while it waited";
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("cancelled"))) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(w->txtAccountName->text().isEmpty());
}

TEST_F(AccountWindowsTest, GroupDrillDownListsBalancesAndTotals)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1) "
                                   "VALUES (2001, 'Sharma Textiles', 32, 'CUSTOMERS', 1200, 'D', 1200), "
                                   "(2002, 'Advance From Rao', 16, 'Sundry Debtors', 300, 'C', -300), "
                                   "(2003, 'Nil Party', 16, 'Sundry Debtors', 0, 'D', 0)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount, DC, Amount1) VALUES "
                                   "(2001, '2025-09-30', 200, 'C', -200), (2001, '2025-10-01', 999, 'D', 999)"));
    auto *w = Windows::Show<frmAccountsGroupDetails>();
    Windows::SetControlText(w, QStringLiteral("txtAccountsGroupID"), QStringLiteral("16"));
    Windows::SetControlText(w, QStringLiteral("lblHeader"), QStringLiteral("Sundry Debtors"));
    Windows::SetControlText(w, QStringLiteral("dtpToDate"), QStringLiteral("30-09-2025"));
    ASSERT_TRUE(Windows::Call(w, "Lv1Load"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(1), QStringLiteral("Advance From Rao"));
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(3), QStringLiteral("300.00"));
    EXPECT_EQ(w->Lv1->topLevelItem(1)->text(3), QStringLiteral("0.00"));
    EXPECT_EQ(w->Lv1->topLevelItem(2)->text(2), QStringLiteral("1000.00"));
    EXPECT_EQ(w->txtTotalDr->text(), QStringLiteral("1000.00"));
    EXPECT_EQ(w->txtTotalCr->text(), QStringLiteral("300.00"));
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("700.00 Dr."));
    SaveWindowPng(w, QStringLiteral("frmAccountsGroupDetails"));

    Windows::SetControlText(w, QStringLiteral("txtAccountsGroupID"), QStringLiteral("6"));
    ASSERT_TRUE(Windows::Call(w, "Lv1Load"));
    EXPECT_EQ(w->txtTotalDr->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("0.00 Cr."));
}

// The opening balance editor's cells typed as the keys come: a cell keeps
// what is typed, tells at once in an amount box's words what its save
// refuses and again beside the cell once written, in the save's; the Dr.
// and Cr. totals count only the cells the save takes.
TEST_F(AccountWindowsTest, OpeningBalanceCellsTellAtOnceAndTotalsCountOnlyWhatTheSaveTakes)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 0, DC = 'D', MyOpBal = 0, DC1 = 'D'"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, "
                                   "OpBal1, Amount1) VALUES (2001, 'Aarti Stores', 32, 'CUSTOMERS', 100, 'D', 100, 0), "
                                   "(2002, 'Bharat Cloth', 32, 'CUSTOMERS', 0, 'D', 0, 0)"));
    auto *w = Windows::Show<frmOpeningBalances>();
    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    QApplication::processEvents();
    int row = -1;
    for (int i = 0; i < w->Grid->rowCount(); ++i)
        if (w->Grid->item(i, 1)->text() == QLatin1String("2002"))
            row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(w->txtDr->text(), QStringLiteral("100.00"));
    const struct {
        const char *typed;
        QString atOnce, written;  // the tips while typing and once written (empty: none)
        const char *dr;           // the Dr. total once written
    } cases[] = {
        {"-50", QStringLiteral("Dr. Balance can't be less than zero."),
         QStringLiteral("\"Dr. Balance\" holds \"-50\", which is less than zero: an opening is written without a sign."),
         "100.00"},
        {"0.005", AmountText::TooManyPlacesMessage(QStringLiteral("Dr. Balance"), QStringLiteral("0.005"), 2),
         QStringLiteral("\"Dr. Balance\" holds \"0.005\", which is finer than a paisa: type the amount in rupees and "
                        "paise, such as 1200.50."),
         "100.00"},
        {"3 118.10", AmountText::NotAnAmountMessage(QStringLiteral("Dr. Balance"), QStringLiteral("3 118.10")),
         QStringLiteral("\"Dr. Balance\" holds \"3 118.10\", which is not a number."), "100.00"},
        {"1,50,000.50", QString(), QString(), "150100.50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        w->Grid->setFocus();
        w->Grid->setCurrentCell(row, 5);
        QApplication::processEvents();
        for (const QChar k : QString::fromLatin1(c.typed))
            QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QLatin1String(c.typed));
        EXPECT_EQ(TipOnScreen::ShownText(), c.atOnce);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w->Grid->item(row, 5)->text(), QLatin1String(c.typed));
        EXPECT_EQ(TipOnScreen::ShownText(), c.written);
        EXPECT_EQ(w->txtDr->text(), QLatin1String(c.dr));
        QTest::mouseClick(w->lblHeader, Qt::LeftButton);  // a click takes the tip away
        EXPECT_EQ(TipOnScreen::Shown(), nullptr);
        w->Grid->item(row, 5)->setText(QStringLiteral("0"));
    }
}

TEST_F(AccountWindowsTest, OpeningBalanceEditorSavesAndWarnsBeforeASearchDropsTypedAmounts)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1, Amount1) "
                                   "VALUES (2001, 'Sharma Textiles', 32, 'CUSTOMERS', 0, 'D', 0, 0)"));
    auto *w = Windows::Show<frmOpeningBalances>();
    QApplication::processEvents();
    // It opens on the first account's Dr. Balance, not on the search's field list.
    EXPECT_EQ(w->focusWidget(), w->Grid);
    EXPECT_EQ(w->Grid->currentRow(), 0);
    EXPECT_EQ(w->Grid->currentColumn(), 5);
    EXPECT_FALSE(w->lblAutoUpdate->isVisible());  // no previous year
    int row = -1;
    for (int i = 0; i < w->Grid->rowCount(); ++i)
        if (w->Grid->item(i, 1)->text() == QLatin1String("2001"))
            row = i;
    ASSERT_GE(row, 0);
    w->Grid->item(row, 6)->setText(QStringLiteral("450"));
    EXPECT_EQ(w->txtCr->text(), QStringLiteral("450.00"));
    EXPECT_TRUE(w->HasUnsavedAmounts());
    SaveWindowPng(w, QStringLiteral("frmOpeningBalances"));

    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->txtSearch->setText(QStringLiteral("Sh"));
    EXPECT_TRUE(w->txtSearch->text().isEmpty());  // kept as it was
    EXPECT_EQ(w->Grid->item(row, 6)->text(), QStringLiteral("450"));

    key(w->Grid, Qt::Key_F9);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("MY OPENING BALANCE EDITOR"));
    EXPECT_TRUE(w->Grid->isColumnHidden(5));
    key(w->Grid, Qt::Key_F9);

    // A comma that groups nothing is refused by the save, never dropped into
    // another figure (12,50 stored as 1250).
    w->Grid->item(row, 6)->setText(QStringLiteral("12,50"));
    EXPECT_EQ(w->txtCr->text(), QStringLiteral("0.00"));  // no amount in the cell yet
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Row %1: \"Cr. Balance\" holds \"12,50\", which is not a number. "
                                                 "Nothing has been saved.")
                                      .arg(row + 1));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OpBal FROM Account WHERE AccountID = 2001")).toDouble(), 0);

    // A figure below zero: a balance's side is its column. The cell tells it
    // at once and the save refuses it, never leaves it out without a word.
    AmountBox::Told().clear();
    w->Grid->item(row, 5)->setText(QStringLiteral("-50"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(),
              QStringLiteral("\"Dr. Balance\" holds \"-50\", which is less than zero: an opening is written without a sign."));
    w->Grid->item(row, 6)->setText(QStringLiteral("450"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Row %1: \"Dr. Balance\" holds \"-50\", which is less than zero: an opening is "
                                                 "written without a sign. Nothing has been saved.")
                                      .arg(row + 1));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OpBal FROM Account WHERE AccountID = 2001")).toDouble(), 0);
    w->Grid->item(row, 5)->setText(QStringLiteral("0"));
    w->Grid->item(row, 6)->setText(QStringLiteral("450"));

    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Opening Balance Updated Sucessfully"));
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT OpBal, DC, OpBal1, Amount1 FROM Account WHERE AccountID = 2001"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 450);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), -450);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), -450);

    w->txtSearch->setText(QStringLiteral("Sh"));  // nothing unsaved: no question
    EXPECT_EQ(w->Grid->rowCount(), 1);
}

// The account master's opening amounts and limits take only amounts: an
// opening typed with Indian grouping is the figure written; what is typed
// is kept as typed, a key that leaves no amount told beside the box (no
// message box takes the keys after it), never dropped to make another
// figure; a text that is no amount ("1,2,00", which the box would have
// made 1,200 by dropping a comma; "1,2,50", which the leading-number
// reading takes as 1; seventeen nines) stops the save with nothing written
// and the box in the focus. The grouped opening is saved as the figure it
// shows.
TEST_F(AccountWindowsTest, AnOpeningThatIsNoAmountIsRefusedNotReadAsItsLeadingNumber)
{
    frmAccounts *w = openMaster();
    w->show();
    w->txtAccountName->setText(QStringLiteral("Shop Rent"));
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("Indirect Expenses"));
    leave(w->cboAccountsGroupName);
    const QString nines(17, QLatin1Char('9'));
    const struct {
        QString typed;
        QString told, refused;
    } typedCases[] = {
        {QStringLiteral("1,2,00"), QStringLiteral("Op. Bal.: \"1,2,\" is not an amount. Type it in figures, such as 1200.50."),
         QStringLiteral("Op. Bal.: \"1,2,00\" is not an amount. Type it in figures, such as 1200.50.")},
        {QStringLiteral("123,45,678"), QStringLiteral("Op. Bal.: \"123,45,\" is not an amount. Type it in figures, such as 1200.50."),
         QStringLiteral("Op. Bal.: \"123,45,678\" is not an amount. Type it in figures, such as 1200.50.")},
        {QStringLiteral("1,25,0x00"), QStringLiteral("Op. Bal.: \"1,25,0x\" is not an amount. Type it in figures, such as 1200.50."),
         QStringLiteral("Op. Bal.: \"1,25,0x00\" is not an amount. Type it in figures, such as 1200.50.")},
        {nines, AmountText::TooLargeMessage(QStringLiteral("Op. Bal."), QString(16, QLatin1Char('9'))),
         AmountText::TooLargeMessage(QStringLiteral("Op. Bal."), nines)},
    };
    for (const auto &c : typedCases) {
        SCOPED_TRACE(c.typed.toStdString());
        w->txtOpBal->clear();
        w->txtOpBal->setFocus();
        MsgBox::History().clear();
        AmountBox::Told().clear();
        for (const QChar k : c.typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(k));
            QApplication::sendEvent(w->txtOpBal, &press);
        }
        EXPECT_EQ(w->txtOpBal->text(), c.typed);
        EXPECT_TRUE(MsgBox::History().empty());
        ASSERT_FALSE(AmountBox::Told().empty());
        EXPECT_EQ(AmountBox::Told().front(), c.told);
        if (c.typed == QLatin1String("1,2,00"))
            SaveWindowPng(w, QStringLiteral("frmAccounts_amount_box_keeps_what_is_typed"));
        w->cmdAdd->click();
        EXPECT_EQ(MsgBox::LastText(), c.refused);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName = 'Shop Rent'")).toInt(), 0);
        EXPECT_EQ(w->focusWidget(), w->txtOpBal);
    }

    const struct {
        QLineEdit *box;
        const char *text, *message;
    } cases[] = {
        {w->txtOpBal, "1,2,50", "Op. Bal.: \"1,2,50\" is not an amount. Type it in figures, such as 1200.50."},
        {w->txtCreditLimit, "50k", "Credit Limit: \"50k\" is not an amount. Type it in figures, such as 1200.50."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        w->txtOpBal->clear();
        c.box->setText(QString::fromLatin1(c.text));
        w->cmdAdd->click();
        EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(c.message));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName = 'Shop Rent'")).toInt(), 0);
        EXPECT_EQ(w->focusWidget(), c.box);
        c.box->clear();
    }
    w->txtOpBal->setText(QStringLiteral("1,25,000.50"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT OpBal1 FROM Account WHERE AccountName = 'Shop Rent'")).toDouble(), 125000.5);
}

// The opening is money: a third figure after the point, typed or pasted,
// is kept as it stands and told beside the box with the figure named, and
// the save refuses it, so no stored opening holds a figure other than the
// one typed. Paise typed are taken and saved as typed.
TEST_F(AccountWindowsTest, AnOpeningTakesPaiseAtMost)
{
    frmAccounts *w = openMaster();
    w->show();
    QApplication::setActiveWindow(w);
    w->txtAccountName->setText(QStringLiteral("Kiran Cloth"));
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("Indirect Expenses"));
    leave(w->cboAccountsGroupName);
    w->txtOpBal->setFocus();
    AmountBox::Told().clear();
    QTest::keyClicks(w->txtOpBal, QStringLiteral("50000.123"));
    EXPECT_EQ(w->txtOpBal->text(), QStringLiteral("50000.123"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back().toStdString(),
              AmountText::TooManyPlacesMessage(QStringLiteral("Op. Bal."), QStringLiteral("50000.123"), 2).toStdString());
    SaveWindowPng(w, QStringLiteral("frmAccounts_opening_tells_a_third_decimal"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText().toStdString(),
              AmountText::TooManyPlacesMessage(QStringLiteral("Op. Bal."), QStringLiteral("50000.123"), 2).toStdString());

    // Pasted: kept as pasted, told where it is no amount of money.
    for (const char *pasted : {"50000.123", "50,000.12"}) {
        SCOPED_TRACE(pasted);
        AmountBox::Told().clear();
        w->txtOpBal->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        w->txtOpBal->paste();
        QApplication::processEvents();
        const bool grouped = QByteArray(pasted).contains(',');
        EXPECT_EQ(w->txtOpBal->text(), QString::fromLatin1(pasted));
        EXPECT_EQ(AmountBox::Told().empty(), grouped);
    }
    w->txtOpBal->setText(QStringLiteral("50000.12"));
    // Put there by other means, the save refuses it with nothing written.
    w->txtOpBal->setText(QStringLiteral("50000.123"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText().toStdString(),
              AmountText::TooManyPlacesMessage(QStringLiteral("Op. Bal."), QStringLiteral("50000.123"), 2).toStdString());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName = 'Kiran Cloth'")).toInt(), 0);

    w->txtOpBal->clear();
    w->txtOpBal->setFocus();
    QTest::keyClicks(w->txtOpBal, QStringLiteral("50000.12"));
    EXPECT_EQ(w->txtOpBal->text(), QStringLiteral("50000.12"));
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText().toStdString(), "New Account has been Added.");
    QSqlQuery q = gCompanyDb.query(
        QStringLiteral("SELECT OpBal, OpBal1, Amount1 FROM Account WHERE AccountName = 'Kiran Cloth'"));
    ASSERT_TRUE(q.next());
    for (int c = 0; c < 3; ++c)
        EXPECT_DOUBLE_EQ(q.value(c).toDouble(), 50000.12) << c;
}

// Tab walks the boxes of each group as they stand on the screen: row by row
// from the top, left to right within a row (City, Pincode, State, State
// Code, the bank boxes pair by pair), never back up or to the left.
TEST_F(AccountWindowsTest, TabFollowsTheBoxesAsTheyStandOnTheScreen)
{
    frmAccounts *w = openMaster();
    w->show();
    QApplication::processEvents();
    const auto tabStop = [](QWidget *c) {
        return c->isVisible() && (c->focusPolicy() & Qt::TabFocus) && !qobject_cast<QComboBox *>(c->parentWidget());
    };
    for (QWidget *group : {static_cast<QWidget *>(w->txtAccountName->parentWidget()),
                           static_cast<QWidget *>(w->txtCity->parentWidget())}) {
        SCOPED_TRACE(group->objectName().toStdString());
        // The group's visible boxes in the order Tab reaches them, from the
        // window's start of the chain (a list box's own line edit is the box).
        QList<QWidget *> walked;
        for (QWidget *c = w->nextInFocusChain(); c != w; c = c->nextInFocusChain())
            if (group->isAncestorOf(c) && tabStop(c))
                walked << c;
        ASSERT_GT(walked.size(), 4);
        for (int i = 1; i < walked.size(); ++i) {
            const QRect a(walked[i - 1]->mapTo(group, QPoint(0, 0)), walked[i - 1]->size());
            const QRect b(walked[i]->mapTo(group, QPoint(0, 0)), walked[i]->size());
            const bool sameRow = b.center().y() > a.top() && b.center().y() < a.bottom();
            EXPECT_TRUE(sameRow ? b.left() > a.left() : b.top() >= a.center().y())
                << walked[i - 1]->objectName().toStdString() << " -> " << walked[i]->objectName().toStdString();
        }
    }
    const auto after = [&tabStop](QWidget *from) {
        QWidget *n = from->nextInFocusChain();
        while (!tabStop(n))
            n = n->nextInFocusChain();
        return n;
    };
    EXPECT_EQ(after(w->txtCity), w->txtPincode);
    EXPECT_EQ(after(w->txtPincode), w->cboState);
    EXPECT_EQ(after(w->txtStateCode), w->txtPhone);
    EXPECT_EQ(after(w->txtBankAccountNo), w->cboBankName);
    EXPECT_EQ(after(w->cboBankName), w->txtIFSCCode);
}

}  // namespace

#include "account_windows_test.moc"
