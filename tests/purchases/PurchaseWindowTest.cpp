// The purchase screen driven as the user drives it, in both kinds: supplier,
// series, two lines (one changed), a charge with GST, transport, the bill it
// gathers, the Esc steps, and pictures of its areas.
#include "ui/controls/etextbox/AmountBox.h"
#include "common/ProgramFolder.h"
#include "printing/ReportEngine.h"
#include "purchases/frmPurchaseGST.h"

#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <tuple>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchaseReopen.h"
#include "support/TestEnv.h"

namespace purchase_window_test {

// Drives one purchase window by sending key and focus events to its controls, then checks what its
// boxes show, the draft bill it gathers and the rows it posts to the company database. Most tests
// run on a fixture that seeds one supplier, a purchase type, a tax slab, two items and a charge,
// then go through supplier, type, bill number, lines and charges in that order. Messages are read
// from two shared lists, MsgBox::History for dialogs and AmountBox::Told for tips beside a box, so
// a test clears them before the step it judges. Answers to questions must be scripted before the
// key or click that raises them, because events are delivered synchronously.
void key(QWidget *w, int k, const QString &text = QString())
{
    // Only the press is sent, never a release. sendEvent delivers at once and does not take
    // ownership, so the event can live on the stack and the handlers have finished by the time key
    // returns.
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void focusIn(QWidget *w)
{
    // This runs the box's focus-in handling without moving Qt's own focus: focusWidget() does not
    // change because of it. The window therefore need not be the active one for pick lists and
    // proposed numbers to appear.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

// Types into a box as keystrokes, so its edit handlers run.
void type(QLineEdit *e, const QString &text)
{
    // Clearing first makes the text replace what the box held, so an empty text just empties it.
    // Key code 0 is no special key; the line edit inserts the character carried in the event's
    // text. Handlers run once per character, so "120" passes through "1" and "12" on its way.
    e->clear();
    for (const QChar c : text)
        key(e, 0, QString(c));
}

// Fixture holding the master rows and the steps the tests share. Expected figures throughout come
// from the rows seeded in SetUp, so changing a price, a percentage or the opening balance there
// changes the totals many tests expect.
class PurchaseWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal assertion in the base returns only from the base's SetUp, so it has to be asked
        // about here; otherwise the inserts below would run on a company that was not set up.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date'"));
        // A credit balance is stored signed: OpBal 300 with DC 'C' is -300 in OpBal1 and Amount1,
        // and the screen shows it as "300.00 Cr.". State 27 is also the company's own state, which
        // makes bills of this supplier Local.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, "
                                       "OT23, OT21, OpBal, DC, OpBal1, Amount1, PartyType) VALUES (5001, 'Mehta Mills', "
                                       "17, 'Sundry Creditors', '27', '27ABCDE1234F1Z5', 300, 'C', -300, -300, 'Dealer')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                       "(41, 'GST Purchase', 'Taxable')"));
        // The halves add up to the IGST rate, 2.5 + 2.5 = 5, so a line's total tax is the same for
        // a local supplier and for one of another state; only the split differs.
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxSystem, SGSTPercentage, "
                                       "CGSTPercentage, IGSTPercentage, AdditionalTaxPercentage) VALUES "
                                       "(61, 'GST 5%', 'GST', 2.5, 2.5, 5, 0)"));
        // The two names share no beginning, so "shirt" and "lin" each lead to one item. With slab
        // 61 a piece of Shirting comes to 120 + 6 = 126.00 and one of Linen to 50 + 2.50 = 52.50.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, OM2, VatSlabID, VatSlabName, SalePrice, "
                                       "HSNCode, ItemGroupID, ItemGroupName) VALUES (71, 'Shirting', 'SH', 61, 'GST 5%', "
                                       "120, '5208', 3, 'Cloth'), (72, 'Linen', 'LN', 61, 'GST 5%', 50, '5309', 3, 'Cloth')"));
        // GSTApplicable 1 is what makes the charge open its GST frame on Enter. At 9 and 9 percent
        // a taxable value of 100 becomes a charge of 118.00.
        gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Symbol, BillSundryType, "
                                       "AccountID, AccountName, Percentage, ApplyOn, GSTApplicable, SGSTPercentage, "
                                       "CGSTPercentage, IGSTPercentage) VALUES (81, 'Freight', '0', '+', 7, 'Bank Charges', "
                                       "0, 'Net', 1, 9, 9, 18)"));
        // Two fields in use: the frame opened after the purchase type shows cboVA[0] and cboVA[1]
        // and hides the boxes after them.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Additional (MasterType, NoOfFields, OT1, OT2) VALUES "
                                       "('Purchase', 2, 'Lot No.', 'Season')"));
    }
    void TearDown() override
    {
        // Windows are closed before the base tears down, so none of them outlives the company it
        // was opened on.
        Windows::CloseAll();
        CompanyTest::TearDown();
    }

    // Opens the window and gives it its kind, returning null when none could be shown, which
    // callers must check. The window stays with the Windows registry; callers close it through
    // that or with Esc and do not delete it.
    frmPurchaseGST *open(const QString &kind)
    {
        // As the purchase bill list opens it: shown first, the kind written after.
        auto *w = static_cast<frmPurchaseGST *>(Windows::Show(QStringLiteral("frmPurchaseGST")));
        if (!w)
            return nullptr;
        w->lblHeader->setText(kind.toUpper());
        w->setWindowTitle(kind.toUpper());
        // The kind reaches the bill through this hidden-style text: draft().kind is later compared
        // with what is written here, while the header and title are set separately.
        w->txtTranType->setText(kind);
        return w;
    }

    // A bill of Mehta Mills under "GST Purchase" numbered billNo, with the
    // cursor on a new line of shirts: where the line box tests begin.
    frmPurchaseGST *openAtLine(const QString &billNo)
    {
        frmPurchaseGST *w = open(Purchases::kPurchase);
        if (!w)
            return nullptr;
        focusIn(w->txtAccount);
        type(w->txtAccount, QStringLiteral("mehta mills"));
        key(w->txtAccount, Qt::Key_Return);
        w->cboPurchaseType->setCurrentText(QStringLiteral("GST Purchase"));
        // Setting the text does not confirm it; Enter does. That Enter also opens the frame of
        // additional fields, which is left open here because the later events go straight to their
        // boxes whatever has the focus.
        key(w->cboPurchaseType, Qt::Key_Return);
        w->txtBillNo->setText(billNo);
        // Focus opens the item pick list, typing narrows it, and Enter takes Shirting with its
        // price of 120 into the line boxes.
        focusIn(w->txtItemName);
        type(w->txtItemName, QStringLiteral("shirt"));
        key(w->txtItemName, Qt::Key_Return);
        return w;
    }

    // Enters the whole standard bill and leaves the window on its charges page, unsaved, with two
    // lines and one charge: 378.00 + 52.50 + 118.00 = 548.50, rounded to 548.00. It uses fatal
    // assertions, which return only from here, so a caller must test HasFatalFailure() before
    // going on. With pictures false the same steps run without saving images.
    void enterBill(frmPurchaseGST *w, bool pictures)
    {
        // Supplier: the list follows the typing, Enter confirms.
        focusIn(w->txtAccount);
        type(w->txtAccount, QStringLiteral("meh"));
        EXPECT_TRUE(w->fraAccount->isVisible());
        EXPECT_EQ(w->LvAccount->topLevelItemCount(), 1);
        // Column 4 of the supplier list is the balance, worked from the stored -300: the sign
        // becomes "Cr." and the figure is shown without it.
        EXPECT_EQ(w->LvAccount->topLevelItem(0)->text(4), QStringLiteral("300.00 Cr."));
        if (pictures)
            SaveWindowPng(w, QStringLiteral("purchase_supplier_list"));
        // Letters typed in the list go to the box; digits do not.
        key(w->LvAccount, 0, QStringLiteral("t"));
        key(w->LvAccount, 0, QStringLiteral("7"));
        EXPECT_EQ(w->txtAccount->text(), QStringLiteral("meht"));
        type(w->txtAccount, QStringLiteral("mehta mills"));
        key(w->txtAccount, Qt::Key_Return);
        EXPECT_EQ(w->txtAccount->text(), QStringLiteral("Mehta Mills"));
        EXPECT_FALSE(w->fraAccount->isVisible());
        // The caption follows the supplier's state. Code 27 equals the company's, so the tax is
        // split in two halves; a supplier of state 29 makes the bill Central and its tax IGST.
        EXPECT_EQ(w->lblTaxCaption->text(), QStringLiteral("SGST + CGST"));
        EXPECT_EQ(w->lblPartyBal->text(), QStringLiteral("Balance : 300.00 Cr."));
        // The confirmed supplier is the party the other screens read.
        EXPECT_EQ(gPartyStateCode, gCompanyStateCode);
        EXPECT_FALSE(gPartyGSTIN.isEmpty());

        // Series, then the two additional fields, then the bill number.
        w->cboPurchaseType->setCurrentText(QStringLiteral("GST Purchase"));
        key(w->cboPurchaseType, Qt::Key_Return);
        EXPECT_TRUE(w->fraVoucherAdditional->isVisible());
        // isVisibleTo asks about the box relative to its frame. Index 1 is the last of the two
        // fields in use and index 2 the first unused one, so the pair of checks pins the limit
        // from both sides.
        EXPECT_TRUE(w->cboVA[1]->isVisibleTo(w->fraVoucherAdditional));
        EXPECT_FALSE(w->cboVA[2]->isVisibleTo(w->fraVoucherAdditional));
        w->cboVA[0]->setText(QStringLiteral("L-9"));
        if (pictures)
            SaveWindowPng(w, QStringLiteral("purchase_additional_frame"));
        key(w->cboVA[0], Qt::Key_Return);
        // Enter in the last field in use, not in the last box that exists, closes the frame.
        key(w->cboVA[1], Qt::Key_Return);
        EXPECT_FALSE(w->fraVoucherAdditional->isVisible());
        focusIn(w->txtBillNo);
        EXPECT_EQ(w->txtBillNo->text(), QStringLiteral("1"));  // the proposed number
        w->txtBillNo->setText(QStringLiteral("INV-1"));
        key(w->txtBillNo, Qt::Key_Return);
        // Focus is what proposes a number, so coming back to the box is the moment a typed number
        // could be overwritten. The proposal must fill an empty box only.
        focusIn(w->txtBillNo);
        EXPECT_EQ(w->txtBillNo->text(), QStringLiteral("INV-1"));  // a typed number stays

        // Two lines.
        auto line = [w](const QString &item, const QString &qty) {
            // One line as the user enters it: the item brings its price, the quantity is typed,
            // Enter in the price box moves on and Enter in the Amount box puts the line into Lv1.
            focusIn(w->txtItemName);
            type(w->txtItemName, item);
            key(w->txtItemName, Qt::Key_Return);
            type(w->txtQty, qty);
            key(w->txtSelectedPrice, Qt::Key_Return);
            key(w->txtSubtotal, Qt::Key_Return);
        };
        line(QStringLiteral("shirt"), QStringLiteral("2"));
        line(QStringLiteral("lin"), QStringLiteral("1"));
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
        // Column 6 is the basic amount before tax: 2 x 120 = 240.00.
        EXPECT_EQ(w->Lv1->topLevelItem(0)->text(6), QStringLiteral("240.00"));

        // The first line taken back, its quantity changed.
        w->TakeLineBack(0);
        EXPECT_EQ(w->txtItemName->text(), QStringLiteral("Shirting"));
        type(w->txtQty, QStringLiteral("3"));
        key(w->txtSelectedPrice, Qt::Key_Return);
        // The changed quantity is worked afresh from the price, 3 x 120 = 360.00, and does not add
        // to the earlier 240.00.
        EXPECT_EQ(w->txtBasicAmount->text(), QStringLiteral("360.00"));
        key(w->txtSubtotal, Qt::Key_Return);
        // Still two: a line taken back and entered again replaces itself and is not added as a
        // third. The draft checks later confirm that it also keeps first place and transaction id
        // 1.
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
        if (pictures)
            SaveWindowPng(w, QStringLiteral("purchase_item_area"));

        // A charge with GST.
        w->ShowCharges();
        EXPECT_TRUE(w->fraCharges->isVisible());
        EXPECT_FALSE(w->fraItems->isVisible());
        w->cboBillSundryName->setCurrentText(QStringLiteral("Freight"));
        // Enter opens the GST frame because Freight is marked GSTApplicable; the amount then comes
        // out of the frame's boxes.
        key(w->cboBillSundryName, Qt::Key_Return);
        EXPECT_TRUE(w->fraBillSundryGST->isVisible());
        type(w->txtBillSundryGST[0], QStringLiteral("100"));
        if (pictures)
            SaveWindowPng(w, QStringLiteral("purchase_gst_frame"));
        // Enter has to go through all five boxes, since the frame closes only after the last. The
        // charge is then 100 + 9 + 9 = 118.00.
        for (int i = 0; i < 5; ++i)
            key(w->txtBillSundryGST[i], Qt::Key_Return);
        EXPECT_FALSE(w->fraBillSundryGST->isVisible());
        EXPECT_EQ(w->txtAmount->text(), QStringLiteral("118.00"));
        // The charge is part of the bill only once Add has moved it into Lv2; until then it exists
        // just in the entry boxes.
        w->cmdAdd->click();
        EXPECT_EQ(w->Lv2->topLevelItemCount(), 1);

        // Transport and e-way.
        w->cboTransport->setCurrentText(QStringLiteral("Road Ways"));
        w->cboEway[0]->setText(QStringLiteral("EWB-1"));
        key(w->cboEway[0], Qt::Key_Return);
        if (pictures)
            SaveWindowPng(w, QStringLiteral("purchase_charges_page"));
    }
};

// Runs the same entry for both kinds and checks the draft behind the screen, then leaves by Esc.
// Each pass must end with its window gone, so that the next kind starts on a new one.
TEST_F(PurchaseWindowTest, BothKindsGatherTheBillAndEscSteps)
{
    for (const QString &kind : {Purchases::kPurchase, Purchases::kStockReceive}) {
        SCOPED_TRACE(kind.toStdString());
        // The list is shared and still holds the previous pass's question. Emptying it here also
        // lets the later check that it is empty prove that the entire entry raised no message.
        MsgBox::History().clear();
        frmPurchaseGST *w = open(kind);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->cmdSave->isEnabled());
        // Delete needs a stored bill, and a new window has none, while Save is open from the
        // start.
        EXPECT_FALSE(w->cmdDelete->isEnabled());
        // No voucher of the kind: the year's first day is proposed.
        EXPECT_EQ(w->txtDate->text(), QStringLiteral("01-04-2025"));
        EXPECT_EQ(w->cboTerms->currentText(), QStringLiteral("Credit"));
        enterBill(w, kind == Purchases::kPurchase);
        // A fatal failure inside enterBill ends only that function. Without this return the checks
        // below would index lines and charges that may not exist.
        if (HasFatalFailure())
            return;

        const Purchases::PurchaseDraft &d = w->draft();
        EXPECT_EQ(d.kind, kind);
        EXPECT_EQ(d.accountId, QStringLiteral("5001"));
        EXPECT_EQ(d.billRegion, QStringLiteral("Local"));
        // A supplier with a GSTIN gives input tax credit "Y"; the reverse-charge test shows "N"
        // for one without.
        EXPECT_EQ(d.billInputTaxCredit, QStringLiteral("Y"));
        EXPECT_EQ(d.purchaseTypeId, QStringLiteral("41"));
        EXPECT_EQ(d.billTaxationType, QStringLiteral("Taxable"));
        ASSERT_EQ(d.lines.size(), 2);
        EXPECT_EQ(d.lines[0].itemName, QStringLiteral("Shirting"));
        EXPECT_EQ(d.lines[0].qty, 3.0);
        EXPECT_EQ(d.lines[0].transactionId, QStringLiteral("1"));
        // Draft amounts are whole paise, not rupees: 3 x 120 = 360.00, plus 5 percent tax of
        // 18.00, is 378.00 and so 37800. The quantity above stays a plain double.
        EXPECT_EQ(d.lines[0].amount, 37800);
        EXPECT_EQ(d.lines[1].itemName, QStringLiteral("Linen"));
        EXPECT_EQ(d.lines[1].transactionId, QStringLiteral("2"));
        EXPECT_EQ(d.lines[1].amount, 5250);
        ASSERT_EQ(d.charges.size(), 1);
        EXPECT_EQ(d.charges[0].amount, 11800);
        // Nine percent of the taxable 100.00 is 9.00, or 900 paise. The charge's amount of 11800
        // already includes this half and the other one.
        EXPECT_EQ(d.charges[0].sgstAmt, 900);
        // The lines give 37800 + 5250 = 43050. With the charge that is 54850, and the bill is
        // brought to whole rupees: 54800, with the -50 paise kept in roundOff so that the parts
        // still add up to the total.
        EXPECT_EQ(d.totals.subTotal, 43050);
        EXPECT_EQ(d.totals.charges, 11800);
        EXPECT_EQ(d.totals.totalAmount, 54800);
        EXPECT_EQ(d.totals.roundOff, -50);
        // Tax of the lines and of the charge together: 900 on the shirts, 125 on the linen and 900
        // on the freight make 1925.
        EXPECT_EQ(d.totals.totalSgst, 1925);
        EXPECT_EQ(w->txtTotalAmount->text(), QStringLiteral("548.00"));
        EXPECT_EQ(d.billNo, QStringLiteral("INV-1"));

        // Esc: the open pick list first, then the question, whose No keeps the bill.
        w->ShowItems();
        // The entry ended on the charges page, so the items page has to be shown again before its
        // pick list can open.
        focusIn(w->txtItemName);
        EXPECT_TRUE(w->fraLvTemp->isVisible());
        key(w->txtItemName, Qt::Key_Escape);
        EXPECT_FALSE(w->fraLvTemp->isVisible());
        // The first Esc is used up by the list. If it also reached the window, the question would
        // already stand here.
        EXPECT_TRUE(MsgBox::History().empty());
        // The answer is scripted first because the question is raised and answered inside the key
        // call. No must leave the window in the registry; the Yes that follows lets it go.
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        key(w->txtItemName, Qt::Key_Escape);
        ASSERT_FALSE(MsgBox::History().empty());
        EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
        EXPECT_NE(Windows::Find(QStringLiteral("frmPurchaseGST")), nullptr);
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        key(w->txtItemName, Qt::Key_Escape);
        // Closing leaves the window to be deleted later, and no event loop runs between these
        // statements, so the pending deletions are delivered by hand. After this w must not be
        // used; the next pass gets its own pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_EQ(Windows::Find(QStringLiteral("frmPurchaseGST")), nullptr);
    }
}

// Follows one bill from the Save click into Voucher, Inventory, Ledger and the supplier's balance,
// checks that the screen is ready for a new bill, and then saves that empty bill to see it
// refused.
TEST_F(PurchaseWindowTest, SavePostsTheBillAndClearsTheScreen)
{
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    enterBill(w, false);
    if (HasFatalFailure())
        return;
    w->txtduedate->setText(QStringLiteral("30-04-2025"));
    // The labels are checked while filled, so that finding them back at their bare captions after
    // the save shows they were really reset.
    EXPECT_EQ(w->lblPartyPANNo->text(), QStringLiteral("Party Type : (W)"));
    EXPECT_TRUE(w->lblCompany->text().startsWith(QStringLiteral("Group.: ")));
    // Saved from the charges page, whose button is drawn as the page shown.
    ASSERT_TRUE(w->fraCharges->isVisible());
    // The two styles are remembered from the screen itself and compared after the save, when they
    // must have changed places. They have to differ here, or the swap could not be told from no
    // change at all.
    const QString shownPage = w->cmdCharges->styleSheet(), otherPage = w->cmdItemsEntry->styleSheet();
    ASSERT_NE(shownPage, otherPage);
    MsgBox::History().clear();
    w->cmdSave->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Purchase Entry Saved"));
    // The emptied bill starts on its lines, and its buttons say so: "2.
    // Charges" was left drawn as the page shown.
    EXPECT_TRUE(w->fraItems->isVisible());
    EXPECT_EQ(w->cmdItemsEntry->styleSheet(), shownPage);
    EXPECT_EQ(w->cmdCharges->styleSheet(), otherPage);
    // The emptied form keeps nothing of the last party or item.
    EXPECT_EQ(w->lblPartyGSTNo->text(), QStringLiteral("GST No. : "));
    EXPECT_EQ(w->lblPartyPANNo->text(), QStringLiteral("W/O : "));
    EXPECT_EQ(w->lblPartyBal->text(), QStringLiteral("Balance :"));
    EXPECT_EQ(w->lblTaxCaption->text(), QStringLiteral("Tax"));
    EXPECT_EQ(w->lblCompany->text(), QStringLiteral("Group"));
    EXPECT_TRUE(w->lblPTS->text().isEmpty());
    EXPECT_TRUE(w->lblVatPercentage->text().isEmpty());
    SaveWindowPng(w, QStringLiteral("purchase_after_save"));
    // One voucher for the bill and one Inventory row for each of its two lines; the freight charge
    // makes no third row.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Purchase'")).toInt(), 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toInt(), 2);
    // The due date typed as 30-04-2025 is stored as 2025-04-30, and the total is stored in rupees
    // after rounding, not in the draft's paise. SQLite writes the real number 548 as "548.0" when
    // it is joined to text.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT PurchaseBillNo || '/' || TotalAmount || '/' || DueDate FROM Voucher")).toString(),
              QStringLiteral("INV-1/548.0/2025-04-30"));
    // Amount1 carries the sign of debit or credit, so a balanced posting adds up to zero. The
    // amounts are doubles, hence a tolerance and not an exact match.
    EXPECT_NEAR(gCompanyDb.scalar(QStringLiteral("SELECT sum(Amount1) FROM Ledger")).toDouble(), 0, 0.001);
    // Credit is negative: the opening -300 less the bill of 548 gives -848.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 5001")).toDouble(), -848.0);
    EXPECT_TRUE(w->draft().lines.isEmpty());
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));

    // A refused save (no lines) writes nothing and says why.
    MsgBox::History().clear();
    // The screen was just emptied, so this save has no lines. The count staying at 1 shows that
    // the refusal comes before anything is written.
    w->cmdSave->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("No Item To Save"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 1);
}

// Under the reverse-charge type the window works the lines' tax out as the
// GST voucher does and shows it: 10 x 200 at 5 % from a supplier without a
// GSTIN shows Tax 100.00 and a bill of 2,100.00, with no word of tax that
// is no credit; the save owes the tax on account 90 and the supplier the
// 2,000 of his bill.
TEST_F(PurchaseWindowTest, AReverseChargeBillShowsAndPostsItsTax)
{
    // The company's own state code is bound in, so the tax splits into two halves, and the empty
    // OT21 leaves the supplier without a GSTIN.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, "
                                   "OT21, OpBal, DC, OpBal1, Amount1) VALUES (5003, 'Om Tailoring Works', 17, "
                                   "'Sundry Creditors', ?, '', 0, 'C', 0, 0)"),
                    {gCompanyStateCode});
    // The taxation type 'Unregistered Dealer' marks this purchase type as reverse charge. It is
    // inserted before the window opens, like the supplier and the new price.
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                   "(42, 'URD Purchase RCM', 'Unregistered Dealer')"));
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET SalePrice = 200 WHERE ItemID = 71"));
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    focusIn(w->txtAccount);
    type(w->txtAccount, QStringLiteral("om tailoring works"));
    key(w->txtAccount, Qt::Key_Return);
    // No credit flag and yet a tax must appear below: for this purchase type the tax does not
    // depend on the supplier having a GSTIN.
    ASSERT_EQ(w->draft().billInputTaxCredit, QStringLiteral("N"));
    w->cboPurchaseType->setCurrentText(QStringLiteral("URD Purchase RCM"));
    key(w->cboPurchaseType, Qt::Key_Return);
    w->txtBillNo->setText(QStringLiteral("OM-1"));
    // Cleared before the line is entered, so the later check for an empty list covers all of the
    // line's entry.
    MsgBox::History().clear();
    focusIn(w->txtItemName);
    type(w->txtItemName, QStringLiteral("shirt"));
    key(w->txtItemName, Qt::Key_Return);
    type(w->txtQty, QStringLiteral("10"));
    key(w->txtSelectedPrice, Qt::Key_Return);
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("100.00"));
    key(w->txtSubtotal, Qt::Key_Return);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    // Column 10 is the line's tax and column 11 its amount with tax: 5 percent of 2,000 is 100.00,
    // together 2100.00.
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(10), QStringLiteral("100.00"));
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(11), QStringLiteral("2100.00"));
    EXPECT_EQ(w->lblVatAmount->text(), QStringLiteral("100.00"));
    EXPECT_EQ(w->txtTotalAmount->text(), QStringLiteral("2100.00"));
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, QStringLiteral("purchase_reverse_charge"));
    w->cmdSave->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Purchase Entry Saved"));
    // Ordering by rowid pins the order of posting as well as the rows. Credits are 2000 + 100 and
    // debits 50 + 50 + 2000, so both sides come to 2100. The supplier is credited with 2000
    // although the screen's total is 2100.00, because the tax is owed on account 90.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, DC, Amount FROM Ledger ORDER BY rowid")),
              "AccountID=qlonglong:5003, DC=QString:C, Amount=double:2000\n"
              "AccountID=qlonglong:901, DC=QString:D, Amount=double:50\n"
              "AccountID=qlonglong:902, DC=QString:D, Amount=double:50\n"
              "AccountID=qlonglong:90, DC=QString:C, Amount=double:100\n"
              "AccountID=qlonglong:5, DC=QString:D, Amount=double:2000");
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 5003")).toDouble(), -2000.0);
}

// A line taken from the Amount box, the quantity typed and the box clicked
// without Enter in the price: the line's basic amount and tax follow its
// quantity and price, for a party of another state, and taking the line up
// again gives the same. The bill saves.
TEST_F(PurchaseWindowTest, ALineTakenFromTheAmountBoxFollowsItsQuantityAndPrice)
{
    // State 29 differs from the company's 27, which makes the bill Central: the entire 5 percent
    // is IGST and no halves are posted.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, "
                                   "OT21, OpBal, DC, OpBal1, Amount1) VALUES (5002, 'Rao Textiles', 17, "
                                   "'Sundry Creditors', '29', '29ABCDE1234F1Z5', 0, 'C', 0, 0)"));
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET SalePrice = 200 WHERE ItemID = 71"));
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    focusIn(w->txtAccount);
    type(w->txtAccount, QStringLiteral("rao textiles"));
    key(w->txtAccount, Qt::Key_Return);
    ASSERT_EQ(w->draft().billRegion, QStringLiteral("Central"));
    w->cboPurchaseType->setCurrentText(QStringLiteral("GST Purchase"));
    key(w->cboPurchaseType, Qt::Key_Return);
    w->txtBillNo->setText(QStringLiteral("R-1"));
    focusIn(w->txtItemName);
    type(w->txtItemName, QStringLiteral("shirt"));
    key(w->txtItemName, Qt::Key_Return);
    EXPECT_EQ(w->txtSelectedPrice->text(), QStringLiteral("200.00"));
    // Typing alone must work the amount, 5 x 200 = 1000.00. No Enter is sent to the price box in
    // this test, so nothing else could have filled it.
    type(w->txtQty, QStringLiteral("5"));
    EXPECT_EQ(w->txtBasicAmount->text(), QStringLiteral("1000.00"));
    // A click into the Amount box, then Enter.
    QTest::mouseClick(w->txtSubtotal, Qt::LeftButton);
    // The focus event is sent as well as the click, so the Amount box's focus handling runs
    // whether or not the click brought one.
    focusIn(w->txtSubtotal);
    key(w->txtSubtotal, Qt::Key_Return);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    // The row is looked up at each call and no item pointer is kept, so the lambda stays valid if
    // the list is rebuilt.
    const auto column = [w](int c) { return w->Lv1->topLevelItem(0)->text(c); };
    EXPECT_EQ(column(6), QStringLiteral("1000.00"));
    EXPECT_EQ(column(9), QStringLiteral("5"));
    EXPECT_EQ(column(10), QStringLiteral("50.00"));
    EXPECT_EQ(column(11), QStringLiteral("1050.00"));
    // All of the line's tax in paise: 5 percent of 1000.00 is 50.00, so 5000.
    EXPECT_EQ(w->draft().lines[0].igstAmt, 5000);
    SaveWindowPng(w, QStringLiteral("purchase_line_from_the_amount_box"));

    // Taken up again and taken from the Amount box once more.
    const QStringList before = w->draft().lines[0].columns();
    w->TakeLineBack(0);
    focusIn(w->txtSubtotal);
    key(w->txtSubtotal, Qt::Key_Return);
    ASSERT_EQ(w->draft().lines.size(), 1);
    EXPECT_EQ(w->draft().lines[0].columns(), before);

    // The quantity changed on the line taken up: the amount follows it.
    w->TakeLineBack(0);
    // Both figures must follow the new quantity before any Enter: 3 x 200 = 600.00 and 5 percent
    // of it 30.00. The line then comes to 630.00, which the draft holds as 63000.
    type(w->txtQty, QStringLiteral("3"));
    EXPECT_EQ(w->txtBasicAmount->text(), QStringLiteral("600.00"));
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("30.00"));
    focusIn(w->txtSubtotal);
    key(w->txtSubtotal, Qt::Key_Return);
    EXPECT_EQ(w->draft().lines[0].amount, 63000);

    MsgBox::History().clear();
    w->cmdSave->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Purchase Entry Saved"));
    // The bill has a single line, so this reads its only Inventory row. It shows that the changed
    // quantity was stored, with its amounts in rupees.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Qty || '/' || BasicAmount || '/' || IGSTAmount FROM Inventory")).toString(),
              QStringLiteral("3.0/600.0/30.0"));
}

// The transport details as typed: the stored ones come back on reopening;
// freight and the description of the goods are notes that stay in their
// boxes for the following bill. Pictures at both screen sizes.
TEST_F(PurchaseWindowTest, TransportDetailsAreSavedAndReopened)
{
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    enterBill(w, false);
    if (HasFatalFailure())
        return;
    w->cboStation->setCurrentText(QStringLiteral("Surat"));
    w->cboGRRRNo->setCurrentText(QStringLiteral("GR-55"));
    w->cboFreight->setCurrentText(QStringLiteral("To Pay 450"));
    w->cboVehicleNo->setCurrentText(QStringLiteral("GJ05AB1234"));
    w->cboDescriptionOfItems->setCurrentText(QStringLiteral("4 bales of shirting"));
    w->cboLongNarration->setCurrentText(QStringLiteral("Received in good order"));
    // The boxes must be shown at the narrower width too, and each width saves a picture under its
    // own name.
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768)}) {
        w->resize(size);
        EXPECT_TRUE(w->cboFreight->isVisible());
        EXPECT_TRUE(w->cboDescriptionOfItems->isVisible());
        SaveWindowPng(w, QStringLiteral("purchase_transport_details_%1").arg(size.width()));
    }
    MsgBox::History().clear();
    w->cmdSave->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Purchase Entry Saved"));
    const qint64 id = gCompanyDb.scalar(QStringLiteral("SELECT VoucherID FROM Voucher WHERE TransactionType = 'Purchase'")).toLongLong();
    // In SQL, joining with || gives NULL as soon as one part is NULL, so a single column left
    // unwritten would empty the whole text and fail the comparison.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Transport || '|' || Station || '|' || GRRRNo || '|' || VehicleNo || '|' || "
                                               "LongNarration || '|' || EWBNo FROM Voucher WHERE VoucherID = ?"), {id})
                  .toString(),
              QStringLiteral("Road Ways|Surat|GR-55|GJ05AB1234|Received in good order|EWB-1"));
    // Emptied for the following bill: narration and e-way go, the rest stay.
    EXPECT_TRUE(w->cboLongNarration->currentText().isEmpty());
    EXPECT_TRUE(w->cboEway[0]->text().isEmpty());
    EXPECT_EQ(w->cboFreight->currentText(), QStringLiteral("To Pay 450"));
    EXPECT_EQ(w->cboDescriptionOfItems->currentText(), QStringLiteral("4 bales of shirting"));
    EXPECT_EQ(w->cboVehicleNo->currentText(), QStringLiteral("GJ05AB1234"));

    // Both boxes are changed before reopening to tell two cases apart: transport is stored and
    // must be overwritten with "Road Ways", while freight is not stored with the bill and must
    // still read "Paid" afterwards.
    w->cboTransport->setCurrentText(QStringLiteral("Other"));
    w->cboFreight->setCurrentText(QStringLiteral("Paid"));
    ASSERT_TRUE(Purchases::OpenPurchaseForEdit(gCompanyDb, id));
    // The window is looked up again by name, as reopening need not hand back the one w pointed to.
    w = static_cast<frmPurchaseGST *>(Windows::Find(QStringLiteral("frmPurchaseGST")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->cboTransport->currentText(), QStringLiteral("Road Ways"));
    EXPECT_EQ(w->cboStation->currentText(), QStringLiteral("Surat"));
    EXPECT_EQ(w->cboGRRRNo->currentText(), QStringLiteral("GR-55"));
    EXPECT_EQ(w->cboVehicleNo->currentText(), QStringLiteral("GJ05AB1234"));
    EXPECT_EQ(w->cboLongNarration->currentText(), QStringLiteral("Received in good order"));
    EXPECT_EQ(w->cboEway[0]->text(), QStringLiteral("EWB-1"));
    EXPECT_EQ(w->cboFreight->currentText(), QStringLiteral("Paid"));
}

// The balance beside the supplier is its balance on the bill's date, from
// the supplier's confirmation on and whenever the date changes: a payment
// to it dated after the bill is not in it.
TEST_F(PurchaseWindowTest, TheSupplierBalanceIsTheBalanceOnTheBillsDate)
{
    // A debit is positive in Amount1, so this payment moves the supplier from -300 to -300 + 10000
    // = 9700, shown as "9700.00 Dr.". Only the Ledger row is added; the balance stored in Account
    // is left at -300.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, "
                                   "Amount1, ON5) VALUES (801, 'Payment', '2025-05-28', 5001, 'Mehta Mills', 10000, 'D', "
                                   "10000, 0)"));
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    w->txtDate->setText(QStringLiteral("24-05-2025"));
    // Text put into the date box counts only after Enter, which carries it over to dtpDate. The
    // assertion below makes sure the bill is dated before the payment, as the first balance
    // depends on it.
    key(w->txtDate, Qt::Key_Return);
    ASSERT_EQ(w->dtpDate->date(), QDate(2025, 5, 24));
    focusIn(w->txtAccount);
    type(w->txtAccount, QStringLiteral("mehta mills"));
    key(w->txtAccount, Qt::Key_Return);
    ASSERT_EQ(w->txtAccount->text(), QStringLiteral("Mehta Mills"));
    EXPECT_EQ(w->lblPartyBal->text(), QStringLiteral("Balance : 300.00 Cr."));
    // The payment's own day counts it and the day before does not. Going from the 28th back to the
    // 27th also shows that the balance is worked anew each time and can fall back, not only grow.
    for (const auto &[typed, shown] : {std::pair{"28-05-2025", "Balance : 9700.00 Dr."},
                                       std::pair{"27-05-2025", "Balance : 300.00 Cr."},
                                       std::pair{"30-06-2025", "Balance : 9700.00 Dr."}}) {
        w->txtDate->setText(QString::fromLatin1(typed));
        key(w->txtDate, Qt::Key_Return);
        EXPECT_EQ(w->lblPartyBal->text(), QString::fromLatin1(shown)) << typed;
    }
    SaveWindowPng(w, QStringLiteral("purchase_balance_on_the_bill_date"));
}

// A day typed alone in the date box takes the month of the program's clock.
TEST_F(PurchaseWindowTest, ADayTypedAloneTakesTheClocksMonth)
{
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    for (const auto &[today, typed, shown] : {std::tuple{QDate(2025, 6, 10), "7", "07-06-2025"},
                                              std::tuple{QDate(2026, 1, 20), "31", "31-01-2026"}}) {
        // Fixes the program's clock, so the result does not hang on the day the test runs: "7"
        // typed on 10-06-2025 gives 07-06-2025, and "31" typed on 20-01-2026 gives 31-01-2026,
        // also when the day lies after today.
        Clock::setNow(QDateTime(today, QTime(9, 0)));
        w->txtDate->setText(QString::fromLatin1(typed));
        key(w->txtDate, Qt::Key_Return);
        EXPECT_EQ(w->txtDate->text(), QString::fromLatin1(shown));
    }
    // The clock is shared by the program, so the fixed time is taken off again with a null time
    // and does not carry over into later tests.
    Clock::setNow(QDateTime());
}

// The counterpart of the Esc steps on a filled bill: with nothing entered there is nothing to
// lose, so the first Esc closes the window and asks nothing.
TEST_F(PurchaseWindowTest, AnEmptyWindowClosesOnEscWithoutAQuestion)
{
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    MsgBox::History().clear();
    key(w->txtDate, Qt::Key_Escape);
    // The closed window is deleted only when its pending deletion is delivered, which has to
    // happen before the registry is asked for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_EQ(Windows::Find(QStringLiteral("frmPurchaseGST")), nullptr);
}

// Checks that the price put into a new line is picked by the purchase type's OT5. No supplier is
// entered: the type and the item are enough for it.
TEST_F(PurchaseWindowTest, ANewLineProposesThePriceItsPurchaseTypeNames)
{
    // Every price column holds a different figure, with SalePrice still 120 from the fixture, so a
    // price taken from the wrong column cannot pass by chance.
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET PurchasePrice = 80, BasicPrice = 95, MRP = 150, MinimumSale = 110, "
                                   "SelfVal = 70 WHERE ItemID = 71"));
    struct Case {
        const char *choice;  // the purchase type's "Pick Price By Default"
        const char *price;
    };
    // An empty choice behaves as "SalePrice" does, giving 120.00. The other texts must match as
    // written, including the points in "Min. Sale Price" and "Self Val. Price".
    const Case cases[] = {{"", "120.00"},        {"SalePrice", "120.00"},      {"PurchasePrice", "80.00"},
                          {"BasicPrice", "95.00"}, {"MRP", "150.00"},          {"Min. Sale Price", "110.00"},
                          {"Self Val. Price", "70.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        // Stored before the window opens, so the choice is in place whether it is read on opening
        // or when the type is picked.
        gCompanyDb.exec(QStringLiteral("UPDATE PurchaseType SET OT5 = ? WHERE PurchaseTypeID = 41"),
                        {QString::fromLatin1(c.choice)});
        frmPurchaseGST *w = open(Purchases::kPurchase);
        ASSERT_NE(w, nullptr);
        w->cboPurchaseType->setCurrentText(QStringLiteral("GST Purchase"));
        focusIn(w->txtItemName);
        type(w->txtItemName, QStringLiteral("shirt"));
        key(w->txtItemName, Qt::Key_Return);
        EXPECT_EQ(w->txtSelectedPrice->text(), QLatin1String(c.price));
        // Without closing the window and delivering its deletion, the next case could meet the
        // same window with this case's item and price still in it.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// F1 takes the text in the box as the item's name whatever its case: "shirting" opens item 71,
// "Shirting", in the items window. The text is set directly, with no pick from the list.
TEST_F(PurchaseWindowTest, F1InTheItemBoxOpensThatItemForChange)
{
    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    w->txtItemName->setText(QStringLiteral("shirting"));
    key(w->txtItemName, Qt::Key_F1);
    QWidget *items = Windows::Find(QStringLiteral("frmItems"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(Windows::ControlText(items, QStringLiteral("txtItemName")), QStringLiteral("Shirting"));
    EXPECT_EQ(Windows::ControlText(items, QStringLiteral("txtItemID")), QStringLiteral("71"));
    Windows::Close(items);
}

// Takes one stored bill through loading, printing, a delete that fails part way, a delete answered
// No and one answered Yes. The order matters: the bill has to survive each step up to the last.
TEST_F(PurchaseWindowTest, DeleteOfAReopenedBillAndAFailedDelete)
{
    // A stored bill across the six tables.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, PurchaseBillNo, "
                                   "PartyName, EntryDate, TotalAmount) VALUES (9, 'Purchase', 'Target', 3, 'INV-9', "
                                   "'Mehta Mills', '2025-05-10', 118)"));
    // Rows holding little more than the voucher id are enough, since the delete is judged by
    // whether rows with VoucherID 9 are left.
    for (const char *t : {"Inventory", "VAT", "Ledger", "Ref", "BillSundryTransaction"})
        gCompanyDb.exec(QStringLiteral("INSERT INTO %1 (VoucherID) VALUES (9)").arg(QLatin1String(t)));
    // This signed amount is what the delete must take back from the supplier: -300 with the bill's
    // -118 makes the -418 stored below, and removing the bill must bring it to -300 again.
    gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET AccountID = 5001, Amount1 = -118 WHERE VoucherID = 9"));
    // The stored balance holds the bill, as a posting leaves it.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = -418 WHERE AccountID = 5001"));

    // The draft is filled by hand to match voucher 9. Its line comes to 105.00 while the stored
    // rows say 118, so the screen and print checks expect 105 and the balance check after the
    // delete works with 118.
    Purchases::PurchaseDraft bill;
    bill.kind = Purchases::kPurchase;
    bill.voucherId = QStringLiteral("9");
    bill.vchNo = QStringLiteral("3");
    bill.accountName = QStringLiteral("Mehta Mills");
    bill.accountId = QStringLiteral("5001");
    bill.billRegion = QStringLiteral("Local");
    bill.purchaseTypeName = QStringLiteral("GST Purchase");
    bill.billNo = QStringLiteral("INV-9");
    bill.date = QDate(2025, 5, 10);
    Purchases::PurchaseLine l;
    l.itemId = QStringLiteral("71");
    l.itemName = QStringLiteral("Shirting");
    l.qty = 1.0;
    // Paise again: 100.00 basic and 105.00 with tax.
    l.basicAmt = 10000;
    l.amount = 10500;
    l.transactionId = QStringLiteral("1");
    bill.lines << l;

    frmPurchaseGST *w = open(Purchases::kPurchase);
    ASSERT_NE(w, nullptr);
    // The filled voucherId makes this a stored bill to the window: Save turns into "&Update" and
    // Delete is enabled.
    w->LoadDraft(bill);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->txtTotalAmount->text(), QStringLiteral("105.00"));
    // The strip shows the bill's figures, every amount in one form, a bill
    // without charges too.
    const auto strip = [w] {
        QStringList texts;
        for (const QLabel *l : {w->lblCount, w->lblPacks, w->lblBasicAmount, w->lblMarginDiscountAmount, w->lblSubTotal,
                                w->lblSubAmount1})
            texts << l->text();
        return (texts << w->txtRoundOff->text() << w->txtTotalAmount->text()).join(QLatin1Char('|'));
    };
    // In order: one line, one pack, basic 100.00, no discount, subtotal 105.00, no charges, no
    // rounding, total 105.00. The zeros are written "0.00" and not left blank.
    EXPECT_EQ(strip().toStdString(), "1|1|100.00|0.00|105.00|0.00|0.00|105.00");

    // Print stages this bill alone and opens the dialog on the purchase formats.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (t1) VALUES ('another bill')"));
    ASSERT_TRUE(w->cmdPrint->isEnabled());
    w->cmdPrint->click();
    // The row of another bill put in beforehand must be gone. group_concat would join both names
    // if printing only added its own rows.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT group_concat(t1) FROM Printing")).toString(), QStringLiteral("Shirting"));
    EXPECT_DOUBLE_EQ(gCatalogDb.scalar(QStringLiteral("SELECT N17 FROM Printing")).toDouble(), 105);
    QWidget *dialog = Windows::Find(QStringLiteral("frmPrintBill"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Windows::ControlText(dialog, QStringLiteral("cboFormat")), QStringLiteral("Purchase A4"));
    EXPECT_EQ(Windows::ControlText(dialog, QStringLiteral("txtVoucherID")), QStringLiteral("9"));
    SaveWindowPng(dialog, QStringLiteral("frmPurchaseGST_print_dialog"));
    {
        const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/Purchase A4.rpt")));
        const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
        ASSERT_EQ(doc.pages.size(), 1u);
        // The page is drawn with a log that collects the painted texts, so the print can be
        // checked without comparing images.
        Report::PaintLog log;
        Report::RenderPage(doc, 0, 1.0, &log);
        QStringList texts;
        for (const auto &e : log)
            texts << e.text;
        // The list is searched for whole entries, so each of these must have been painted as a
        // text of its own and not as part of a longer one.
        for (const char *t : {"PURCHASE", "Mehta Mills", "INV-9", "Shirting", "105.00"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t << " in " << texts.join(QLatin1Char('|')).toStdString();
    }
    Windows::Close(dialog);

    // A failure half way: books and screen stay as they were.
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER fail_ref BEFORE DELETE ON Ref BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    // The trigger's ABORT undoes only the statement that failed. Rows already deleted from other
    // tables come back only if the whole delete runs in one transaction that is rolled back, which
    // the counts below check.
    w->DeleteRecord();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID = 9")).toInt(), 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = 9")).toInt(), 1);
    EXPECT_EQ(w->draft().lines.size(), 1);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("Error ")));

    // No: nothing deleted, Delete disabled.
    gCompanyDb.exec(QStringLiteral("DROP TRIGGER fail_ref"));
    // The trigger is dropped first, or the confirmed delete further down would fail on Ref again.
    // Answering No also switches Delete off, although the bill is still stored and still on the
    // screen.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->DeleteRecord();
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID = 9")).toInt(), 1);

    // Yes: the six tables lose the bill, the screen is emptied for a new one.
    w->LoadDraft(bill);
    // The bill was loaded again to enable Delete, and the list is emptied so that entry 0 is the
    // question and entry 1 the result.
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->DeleteRecord();
    // Fatal, because the next checks index the first two messages.
    ASSERT_GE(MsgBox::History().size(), 2u);
    // The question names the supplier's bill number INV-9 after "Vch No.", not the stored voucher
    // number 3, and writes the date with the day first.
    EXPECT_EQ(MsgBox::History()[0].text,
              QStringLiteral("Are You Sure To Delete Voucher\r\nVch No. = INV-9 Dated: 10-05-2025\r\n Party Name : Mehta "
                             "Mills\r\nDeleting this voucher will erase all information about this voucher"));
    EXPECT_EQ(MsgBox::History()[1].text, QStringLiteral("Entry Delete"));
    for (const char *t : {"Voucher", "Inventory", "VAT", "Ledger", "Ref", "BillSundryTransaction"})
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE VoucherID = 9").arg(QLatin1String(t))).toInt(), 0) << t;
    // Taking the bill back adds its 118 to the balance: -418 + 118 = -300, the opening balance.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 5001")).toDouble(), -300.0);
    EXPECT_TRUE(w->draft().lines.isEmpty());
    // An empty id makes the next save a new bill; if 9 were left here, the screen would still
    // stand for the deleted voucher.
    EXPECT_TRUE(w->draft().voucherId.isEmpty());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
}

// Needs neither window nor database, so it is a plain test outside the fixture. It follows
// NextEwayBox from box 0 and compares the full path, as the boxes' indexes do not run in the order
// Enter visits them.
TEST(PurchaseEway, EnterOrderOfTheEwayBoxes)
{
    // Bill No. -> Trans Mode -> Distance -> Trans Doc. No. -> Trans. Doc Date -> Trans ID -> Save
    int i = 0;
    QList<int> order{i};
    // A negative result means there is no further box. The loop ends only on that, so an order
    // that came back to an earlier box would never finish.
    while ((i = Purchases::NextEwayBox(i)) >= 0)
        order << i;
    EXPECT_EQ(order, (QList<int>{0, 5, 1, 4, 3, 2}));
    EXPECT_EQ(Purchases::AdditionalFrameTwips(3), 1955);
    EXPECT_EQ(Purchases::AdditionalFrameTwips(12), 0);
}

// The PURCHASE screen's number boxes take only amounts of zero or more: a
// letter, a comma or a minus typed is kept and told beside the box, naming
// it; a text that is no amount ("1,5,", "1,5", which the leading-number
// reading takes as 1, a price below zero) keeps the line or the charge out.
// Figures and a point go in.
TEST_F(PurchaseWindowTest, ATextThatIsNoAmountIsRefusedNotReadAsItsLeadingNumber)
{
    frmPurchaseGST *w = openAtLine(QStringLiteral("M-1"));
    ASSERT_NE(w, nullptr);
    MsgBox::History().clear();
    AmountBox::Told().clear();
    // The box keeps what was typed and only tells: the text stays "1,5,", the tip quotes it, and
    // no dialog is raised until the line is to be added.
    type(w->txtQty, QStringLiteral("1,5,"));
    EXPECT_EQ(w->txtQty->text(), QStringLiteral("1,5,"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(), QStringLiteral("Qty: \"1,5,\" is not an amount. Type it in figures, such as 1200.50."));
    type(w->txtSelectedPrice, QStringLiteral("-1"));
    EXPECT_EQ(w->txtSelectedPrice->text(), QStringLiteral("-1"));
    EXPECT_EQ(AmountBox::Told().back(), QStringLiteral("Price can't be less than zero."));
    EXPECT_TRUE(MsgBox::History().empty());
    SaveWindowPng(w, QStringLiteral("purchase_amount_box_tells_a_comma"));

    // With the quantity put right, the price is the only text left to refuse, so the message must
    // name Price.
    w->txtQty->setText(QStringLiteral("1"));
    MsgBox::History().clear();
    key(w->txtSubtotal, Qt::Key_Return);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Price can't be less than zero."));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    w->txtSelectedPrice->clear();
    type(w->txtSelectedPrice, QStringLiteral("120"));
    // The text ends in "5", and reading just its leading number would quietly make it 1. The line
    // has to be refused outright, now with Qty named.
    w->txtQty->setText(QStringLiteral("1,5"));
    MsgBox::History().clear();
    key(w->txtSubtotal, Qt::Key_Return);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Qty: \"1,5\" is not an amount. Type it in figures, such as 1200.50."));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    w->txtQty->clear();
    // A figure may begin with the point: 0.5 x 120 gives a basic amount of 60.00, and the line
    // goes in after the two refusals.
    type(w->txtQty, QStringLiteral(".5"));
    key(w->txtSelectedPrice, Qt::Key_Return);
    key(w->txtSubtotal, Qt::Key_Return);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(6), QStringLiteral("60.00"));

    w->ShowCharges();
    w->cboBillSundryName->setCurrentText(QStringLiteral("Freight"));
    key(w->cboBillSundryName, Qt::Key_Return);
    for (int i = 0; i < 5; ++i)
        key(w->txtBillSundryGST[i], Qt::Key_Return);
    // The frame is passed through first, then the amount is put in whole and not key by key, so
    // Add itself has to judge the text.
    w->txtAmount->setText(QStringLiteral("1,18"));
    MsgBox::History().clear();
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(),
              QStringLiteral("Charge Amount: \"1,18\" is not an amount. Type it in figures, such as 1200.50."));
    EXPECT_EQ(w->Lv2->topLevelItemCount(), 0);
}

// The line's figures follow only a price the box takes: "1" after a
// quantity of 2.5 shows 2.50 / 0.12 / 2.62; typed on to "1,2,00", or
// "-50" and "0.005" pasted, the box tips and Basic, Tax and Amount show
// nothing (never the figures of "1", nor minus figures); Add Line refuses
// the text in the tip's words.
TEST_F(PurchaseWindowTest, ThePriceGivesNoFigureWhileItIsNoPrice)
{
    frmPurchaseGST *w = openAtLine(QStringLiteral("M-2"));
    ASSERT_NE(w, nullptr);
    w->txtQty->clear();
    type(w->txtQty, QStringLiteral("2.5"));
    w->txtSelectedPrice->clear();
    type(w->txtSelectedPrice, QStringLiteral("1"));
    // 2.5 x 1 = 2.50; 5 percent of that is 0.125, shown as 0.12, and the amount adds the figures
    // as shown: 2.50 + 0.12 = 2.62.
    EXPECT_EQ(w->txtBasicAmount->text(), QStringLiteral("2.50"));
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("0.12"));
    EXPECT_EQ(w->txtSubtotal->text(), QStringLiteral("2.62"));
    // The order of the cases matters: the first is typed on after the "1" already in the box,
    // while the others are pasted over whatever the box holds.
    const struct {
        const char *text;
        bool pasted;
        const char *told;
    } cases[] = {
        {",2,00", false, "Price: \"1,2,\" is not an amount. Type it in figures, such as 1200.50."},
        {"-50", true, "Price can't be less than zero."},
        {"0.005", true, "Price: \"0.005\" has more than 2 figures after the point. Type the amount in rupees and paise, such as 1200.50."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        AmountBox::Told().clear();
        if (c.pasted) {
            // Everything is selected so that the paste replaces the old text; otherwise "-50"
            // would be inserted into it.
            w->txtSelectedPrice->selectAll();
            QApplication::clipboard()->setText(QLatin1String(c.text));
            w->txtSelectedPrice->paste();
        } else {
            // Typed on after the "1" the box holds, key by key.
            for (const QChar k : QString::fromLatin1(c.text))
                key(w->txtSelectedPrice, 0, QString(k));
            EXPECT_EQ(w->txtSelectedPrice->text(), QStringLiteral("1,2,00"));
        }
        ASSERT_FALSE(AmountBox::Told().empty());
        // The first tip, not the last. While ",2,00" is typed on after "1", nothing is told at
        // "1," or "1,2", which may still grow into a number such as "1,200"; the first text
        // refused is "1,2,".
        EXPECT_EQ(AmountBox::Told().front(), QLatin1String(c.told));
        EXPECT_EQ(w->txtBasicAmount->text(), QString());
        EXPECT_EQ(w->txtTaxAmt->text(), QString());
        EXPECT_EQ(w->txtSubtotal->text(), QString());
        MsgBox::History().clear();
        key(w->txtSubtotal, Qt::Key_Return);
        EXPECT_FALSE(MsgBox::LastText().isEmpty());
        // The refusal judges the full text in the box, so here it quotes "1,2,00" where the first
        // tip quoted "1,2,". Comparing with AmountText keeps both to the same wording.
        EXPECT_EQ(MsgBox::LastText(), AmountText::Refusal({AmountText::Price(QStringLiteral("Price"), w->txtSelectedPrice->text())}));
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
        // The cursor goes back into the box the refusal names.
        EXPECT_EQ(w->focusWidget(), w->txtSelectedPrice);
    }
    SaveWindowPng(w, QStringLiteral("purchase_price_gives_no_figure"));
}

// The line's Dis. [%] is a line's discount rate and the charge's GST frame
// is money never below zero, as the Price box and the charge's amount are:
// a text they refuse is told at once, typed or pasted, no figure is worked
// from it (never Dis Amt -1000.00 from "-50", nor SGST -3.00 from a taxable
// "-50"), and Add refuses it in the tip's words.
TEST_F(PurchaseWindowTest, TheDiscountRateAndTheChargesGstFrameAreRefusedAsThePriceIs)
{
    frmPurchaseGST *w = openAtLine(QStringLiteral("M-3"));
    ASSERT_NE(w, nullptr);
    type(w->txtQty, QStringLiteral("10"));
    type(w->txtSelectedPrice, QStringLiteral("200"));
    ASSERT_EQ(w->txtBasicAmount->text(), QStringLiteral("2000.00"));
    // One case for each rule of a rate: not below zero, not above 100, commas only where they
    // group figures, and at most two places. "1,50,000.50" is well grouped and so is refused for
    // its size, not for its commas.
    const struct {
        const char *text;
        bool pasted;
        QString told;
    } cases[] = {
        {"-50", false, AmountText::BelowZeroMessage(QStringLiteral("Dis. [%]"))},
        {"1,50,000.50", true, AmountText::AboveMostMessage(QStringLiteral("Dis. [%]"), 100)},
        {"1,2,00", false, AmountText::NotARateMessage(QStringLiteral("Dis. [%]"), QStringLiteral("1,2,"))},
        {"12.345", true, AmountText::RateTooManyPlacesMessage(QStringLiteral("Dis. [%]"), QStringLiteral("12.345"), 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        AmountBox::Told().clear();
        if (c.pasted) {
            w->txtDiscountRate->selectAll();
            QApplication::clipboard()->setText(QLatin1String(c.text));
            w->txtDiscountRate->paste();
        } else {
            // type empties the box first, so the text of the case before does not mix with this
            // one.
            type(w->txtDiscountRate, QLatin1String(c.text));
        }
        EXPECT_EQ(w->txtDiscountRate->text(), QLatin1String(c.text));
        ASSERT_FALSE(AmountBox::Told().empty());
        EXPECT_EQ(AmountBox::Told().front(), c.told);
        EXPECT_EQ(w->txtDiscountAmt->text(), QString());
        EXPECT_EQ(w->txtTaxAmt->text(), QString());
        EXPECT_EQ(w->txtSubtotal->text(), QString());
        MsgBox::History().clear();
        key(w->txtSubtotal, Qt::Key_Return);
        EXPECT_EQ(MsgBox::LastText(), AmountText::Refusal({AmountText::DiscountRate(QStringLiteral("Dis. [%]"), w->txtDiscountRate->text())}));
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    }
    SaveWindowPng(w, QStringLiteral("purchase_discount_rate_refused"));
    // A valid rate brings the figures back: 10 percent of 2000.00 is 200.00, and the line that was
    // refused four times now goes in.
    type(w->txtDiscountRate, QStringLiteral("10"));
    EXPECT_EQ(w->txtDiscountAmt->text(), QStringLiteral("200.00"));
    key(w->txtSubtotal, Qt::Key_Return);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);

    w->ShowCharges();
    w->cboBillSundryName->setCurrentText(QStringLiteral("Freight"));
    key(w->cboBillSundryName, Qt::Key_Return);
    ASSERT_TRUE(w->fraBillSundryGST->isVisible());
    AmountBox::Told().clear();
    type(w->txtBillSundryGST[0], QStringLiteral("-50"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().front(), AmountText::BelowZeroMessage(QStringLiteral("Taxable Amt")));
    // Boxes 1 to 3 are worked from the taxable value in box 0, so they must stay empty and not
    // show 9 percent of -50.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(w->txtBillSundryGST[i]->text(), QString()) << i;
    EXPECT_EQ(w->txtAmount->text(), QString());
    AmountBox::Told().clear();
    // The taxable box still holds "-50", so the frame now has two bad texts, and Add must name the
    // taxable one first.
    type(w->txtBillSundryGST[1], QStringLiteral("1,2,00"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().front(), AmountText::NotAnAmountMessage(QStringLiteral("SGST Amount"), QStringLiteral("1,2,")));
    SaveWindowPng(w, QStringLiteral("purchase_charge_gst_refused"));
    // A valid charge amount is put in so that only the frame's texts can be the reason for the
    // refusal.
    w->txtAmount->setText(QStringLiteral("56"));
    MsgBox::History().clear();
    w->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), AmountText::BelowZeroMessage(QStringLiteral("Taxable Amt")));
    EXPECT_EQ(w->Lv2->topLevelItemCount(), 0);
    // Put right, the tax is worked from the taxable value.
    type(w->txtBillSundryGST[0], QStringLiteral("50"));
    // Correcting the taxable value works the taxes anew, also over the "1,2,00" typed into the
    // SGST box: 9 percent of 50 is 4.50, and 50 + 4.50 + 4.50 = 59.00.
    EXPECT_EQ(w->txtBillSundryGST[1]->text(), QStringLiteral("4.50"));
    EXPECT_EQ(w->txtAmount->text(), QStringLiteral("59.00"));
}

// A discount amount past the line's basic amount and a tax typed below
// zero are refused as the Price box refuses: told at once beside the box,
// the line's amount shows nothing (never "-1000.00"), and Enter in the
// Amount box refuses it in the tip's words; the whole basic off goes in.
TEST_F(PurchaseWindowTest, ADiscountPastTheBasicAndATaxBelowZeroAreRefusedAsThePriceIs)
{
    frmPurchaseGST *w = openAtLine(QStringLiteral("M-4"));
    ASSERT_NE(w, nullptr);
    type(w->txtQty, QStringLiteral("10"));
    type(w->txtSelectedPrice, QStringLiteral("200"));
    ASSERT_EQ(w->txtBasicAmount->text(), QStringLiteral("2000.00"));
    // 2000.01 is the smallest amount past the basic of 2000.00, so together with the 2,000
    // accepted at the end it fixes the limit exactly.
    for (const auto &[box, typed, told] :
         {std::tuple{w->txtDiscountAmt, "3000", QStringLiteral("Dis Amt. can't be more than the Basic Amt (2000.00).")},
          std::tuple{w->txtDiscountAmt, "2000.01", QStringLiteral("Dis Amt. can't be more than the Basic Amt (2000.00).")},
          std::tuple{w->txtTaxAmt, "-5", AmountText::BelowZeroMessage(QStringLiteral("Tax Amt"))}}) {
        SCOPED_TRACE(typed);
        AmountBox::Told().clear();
        type(box, QLatin1String(typed));
        ASSERT_FALSE(AmountBox::Told().empty());
        // The last tip counts here: "3", "30" and "300" are still fine discounts on the way to
        // "3000".
        EXPECT_EQ(AmountBox::Told().back(), told);
        if (box == w->txtDiscountAmt)
            EXPECT_EQ(w->txtSubtotal->text(), QString());
        SaveWindowPng(w, QStringLiteral("purchase_discount_past_basic"));
        MsgBox::History().clear();
        key(w->txtSubtotal, Qt::Key_Return);
        EXPECT_EQ(MsgBox::LastText(), told);
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
        // Empties the box again, as a bad text left in it would be refused in the next case too
        // and hide which box was at fault.
        type(box, QString());
    }
    // A discount equal to the basic amount is allowed, and a well placed comma is read as
    // grouping. Nothing is left to tax, so the amount is 0.00, a real figure and not the blank
    // shown for a refused text.
    type(w->txtDiscountAmt, QStringLiteral("2,000"));
    EXPECT_EQ(w->txtSubtotal->text(), QStringLiteral("0.00"));
    key(w->txtSubtotal, Qt::Key_Return);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
}

}  // namespace purchase_window_test
