// The date rule of every entry window with a typed date box: a voucher made
// through the window's boxes, then a date typed over the proposed one and
// the box left by Enter, by Tab, by a click on another box, or not at all
// (Save pressed straight from the box); the voucher read back from the books
// carries the date the box shows, and the weekday beside the box follows it.
// A text that is no date is refused where it was typed, and no voucher is
// saved while it stands there. The quarter's GSTR-1 then files a June
// invoice made this way as June's.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <functional>

#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/Gstr1Sections.h"
#include "orders/frmSale.h"
#include "purchases/frmPurchaseGST.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "vouchers/frmBankEntry.h"
#include "vouchers/frmGSTEntry.h"
#include "vouchers/frmPayment.h"
#include "vouchers/frmQuickPayment.h"

namespace entry_dates_test {

// Builds a bare key press and hands it straight to the widget. sendEvent runs the handlers before
// it returns and does not look at the focus, so the fills can drive a box that does not hold the
// keyboard. No release follows.
void key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void enter(QWidget *w)
{
    key(w, Qt::Key_Return);
}

// Tells a box that focus has arrived, so that its focus-in handling runs, without moving the real
// focus: QApplication::focusWidget() stays what it was.
void focusIn(QWidget *w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

// Keystrokes into a box, so that its edit handlers run.
void type(QLineEdit *e, const QString &text)
{
    // The old text goes first, since the keys insert at the cursor and would otherwise add to it.
    e->clear();
    // Each character goes as its own press with key code 0; a line edit inserts the event's text.
    // Unlike setText, this emits textEdited, which search boxes may listen to.
    for (const QChar c : text)
        key(e, 0, QString(c));
}

// Opens a window through the menu table's row for the item, so it gets the same front and writes
// values as from the menu. That is how one window class serves payment, receipt, journal and
// contra. An item the table lacks gives nullptr, which the tests assert on.
QWidget *openByMenu(const char *item)
{
    const MenuTable::Entry *e = MenuTable::Find(QString::fromLatin1(item));
    if (!e)
        return nullptr;
    return WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)});
}

// Brings up the top-level window that holds the widget, which is the main window when the entry
// window sits inside it. Without an active window QApplication::focusWidget() is null, and the
// focus checks below would have nothing to compare.
void activate(QWidget *w)
{
    QWidget *top = w->window();
    top->resize(1366, 768);
    top->show();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QCoreApplication::processEvents();
}

// The ways out of the date box. SaveFromBox stands for no leaving at all: the save runs while the
// box still has the focus, so no focus-out has given the typed date a chance to be taken.
enum class Leave { Enter, Tab, Click, SaveFromBox };

const char *wayName(Leave l)
{
    switch (l) {
    case Leave::Enter: return "Enter";
    case Leave::Tab: return "Tab";
    case Leave::Click: return "click";
    case Leave::SaveFromBox: return "Save from the box";
    }
    // Reached for no listed way; the switch has no default, so a compiler can warn when an
    // enumerator is added without its name.
    return "";
}

// One entry window: how it opens, how a voucher is entered in it (all but
// the date), its date box, the weekday beside it (if any), a box a click
// leaves the date box for, and its save button.
struct EntryWindow {
    const char *name;
    // Gives nullptr when the window can't be opened.
    std::function<QWidget *()> open;
    // Returns void because the gtest ASSERT macros inside it need that. The serial makes texts
    // that differ between vouchers; the purchase uses it for its bill number.
    std::function<void(QWidget *, int serial)> fill;
    std::function<QLineEdit *(QWidget *)> date;
    // Gives nullptr for a window whose row has no weekday label; callers test for that before
    // reading it.
    std::function<QLabel *(QWidget *)> weekday;
    // Has to be a box that takes the focus on a click, or the click would leave the date box
    // focused.
    std::function<QWidget *(QWidget *)> elsewhere;
    std::function<QPushButton *(QWidget *)> save;
};

// An unchecked cast: the class named in a row's functions must be the one that the row's open
// gives.
template <class W>
W *as(QWidget *w)
{
    return static_cast<W *>(w);
}

// The lines of a plain voucher: debit and credit of 100 on the two accounts.
void plainLines(QWidget *window, const char *debit, const char *credit)
{
    auto *w = as<frmPayment>(window);
    w->GetVchNo();
    // One pass for each side through the same boxes, so the first line has to be taken before the
    // second is written. For the payment this makes Rent D 100 and Cash C 100, which balance.
    for (const auto &[side, account] : {std::pair{"D", debit}, std::pair{"C", credit}}) {
        w->cboDC->setCurrentText(QString::fromLatin1(side));
        enter(w->cboDC);
        w->cboAccountName->setCurrentText(QString::fromLatin1(account));
        enter(w->cboAccountName);
        w->txtAmount->setText(QStringLiteral("100"));
        w->cboShortNarration->setEditText(QStringLiteral("June"));
        // Enter on the short narration is the last step of a line.
        enter(w->cboShortNarration);
    }
}

// Makes the row for the four kinds of voucher that share frmPayment. The lambdas keep the bare
// pointers, so the arguments must outlive the list, as string literals do.
EntryWindow plainVoucher(const char *menu, const char *debit, const char *credit)
{
    // The values follow the order of EntryWindow's members; the menu item serves as the row's name
    // too.
    return {menu,
            [menu] { return openByMenu(menu); },
            [debit, credit](QWidget *w, int) { plainLines(w, debit, credit); },
            [](QWidget *w) { return as<frmPayment>(w)->txtDate; },
            [](QWidget *) { return static_cast<QLabel *>(nullptr); },
            [](QWidget *w) { return as<frmPayment>(w)->txtLongNarration; },
            [](QWidget *w) { return as<frmPayment>(w)->cmdSave; }};
}

// Builds the ten rows that the tests walk. The GST voucher has to stay first, because the GSTR-1
// test takes its row by front().
std::vector<EntryWindow> entryWindows()
{
    std::vector<EntryWindow> all;
    // The GST voucher is saved by cmdNew, where the other rows use cmdSave.
    all.push_back({"GST voucher", [] { return Windows::Show(QStringLiteral("frmGSTEntry")); },
                   [](QWidget *window, int) {
                       auto *w = as<frmGSTEntry>(window);
                       // Enter is sent to the boxes in the order a user meets them, and a box
                       // whose text is not set here keeps what the window proposes.
                       enter(w->cboEntry);
                       enter(w->cboPaymentTerms);
                       w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
                       enter(w->cboPartyName);
                       w->cboSaleTypeName->setCurrentText(QStringLiteral("B Retail"));
                       enter(w->cboSaleTypeName);
                       enter(w->txtPurchaseBillNo);
                       // No slab is chosen by name: the setup leaves GST 5% as the single slab in
                       // the table.
                       enter(w->cboVatSlabName);
                       w->txtDescription->setText(QStringLiteral("Stitching"));
                       enter(w->txtDescription);
                       w->txtHSNCode->setText(QStringLiteral("9988"));
                       enter(w->txtHSNCode);
                       w->txtBasicAmt->setText(QStringLiteral("1000"));
                       // The Enters after the taxable value walk the rest of the line; the one on
                       // the net value comes last and the line must then be in the list. The
                       // element type is spelled out because the boxes are of different classes.
                       for (QWidget *b : std::initializer_list<QWidget *>{w->txtBasicAmt, w->cboTransactionAccountName,
                                                                          w->txtUnit, w->txtWeight, w->txtTotalValue})
                           enter(b);
                       // A failure here leaves this lambda but not the test, which is why the
                       // callers look at HasFatalFailure() after the fill.
                       ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
                   },
                   [](QWidget *w) { return as<frmGSTEntry>(w)->txtDate; },
                   [](QWidget *w) { return as<frmGSTEntry>(w)->lblDay; },
                   [](QWidget *w) { return as<frmGSTEntry>(w)->txtDescription; },
                   [](QWidget *w) { return as<frmGSTEntry>(w)->cmdNew; }});
    all.push_back({"order", [] { return Windows::Show(QStringLiteral("frmSale")); },
                   [](QWidget *window, int) {
                       auto *w = as<frmSale>(window);
                       w->txtAccount->setText(QStringLiteral("Ravi Kumar"));
                       enter(w->txtAccount);
                       w->txtItemName->setText(QStringLiteral("Trouser"));
                       enter(w->txtItemName);
                       w->txtQty->setText(QStringLiteral("1"));
                       // The price and subtotal are not typed; Enter accepts what the window holds
                       // for them.
                       enter(w->txtSelectedPrice);
                       enter(w->txtSubtotal);
                       // The saved message, then no to the print offer.
                       MsgBox::ScriptAnswer(MsgBox::vbOK);
                       // Both answers are queued during the fill because the save is clicked later
                       // by the test, and the boxes would otherwise find no scripted reply.
                       MsgBox::ScriptAnswer(MsgBox::vbNo);
                   },
                   [](QWidget *w) { return as<frmSale>(w)->txtDate; },
                   [](QWidget *) { return static_cast<QLabel *>(nullptr); },
                   [](QWidget *w) { return as<frmSale>(w)->txtBillNo; },
                   [](QWidget *w) { return as<frmSale>(w)->cmdSave; }});
    all.push_back({"purchase",
                   [] {
                       // As the purchase bill list opens it: shown first, the kind written after.
                       auto *w = as<frmPurchaseGST>(Windows::Show(QStringLiteral("frmPurchaseGST")));
                       w->lblHeader->setText(QStringLiteral("PURCHASE"));
                       w->txtTranType->setText(QStringLiteral("Purchase"));
                       return static_cast<QWidget *>(w);
                   },
                   [](QWidget *window, int serial) {
                       auto *w = as<frmPurchaseGST>(window);
                       // The event is sent by hand because the keys below go directly to the box
                       // and give it no focus of their own.
                       focusIn(w->txtAccount);
                       // Lower case on purpose of the search: the typed words have to find the
                       // account Mehta Mills, as "shirt" below has to find the item Shirting.
                       type(w->txtAccount, QStringLiteral("mehta mills"));
                       key(w->txtAccount, Qt::Key_Return);
                       w->cboPurchaseType->setCurrentText(QStringLiteral("GST Purchase"));
                       key(w->cboPurchaseType, Qt::Key_Return);
                       focusIn(w->txtBillNo);
                       // A separate bill number for each voucher of this supplier. In the first
                       // test the purchase is the third window with four ways, so it gets INV-9 to
                       // INV-12.
                       w->txtBillNo->setText(QStringLiteral("INV-%1").arg(serial));
                       key(w->txtBillNo, Qt::Key_Return);
                       focusIn(w->txtItemName);
                       type(w->txtItemName, QStringLiteral("shirt"));
                       key(w->txtItemName, Qt::Key_Return);
                       type(w->txtQty, QStringLiteral("2"));
                       key(w->txtSelectedPrice, Qt::Key_Return);
                       key(w->txtSubtotal, Qt::Key_Return);
                       ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
                   },
                   [](QWidget *w) { return as<frmPurchaseGST>(w)->txtDate; },
                   [](QWidget *w) { return as<frmPurchaseGST>(w)->lblDate; },
                   [](QWidget *w) { return as<frmPurchaseGST>(w)->txtBillNo; },
                   [](QWidget *w) { return as<frmPurchaseGST>(w)->cmdSave; }});
    // The debit account comes first, then the credit. A payment credits Cash, a receipt debits it,
    // a journal touches neither cash nor bank, and a contra moves money between the two. Cash is
    // not among the accounts inserted below, so the fixture's company has to hold it.
    all.push_back(plainVoucher("mnuPayment", "Rent", "Cash"));
    all.push_back(plainVoucher("mnuReceipt", "Cash", "Rent"));
    all.push_back(plainVoucher("mnuJournal", "Rent", "Office Expenses"));
    all.push_back(plainVoucher("mnuContra", "HDFC Bank", "Cash"));
    all.push_back({"bank entry", [] { return openByMenu("mnubankentry"); },
                   [](QWidget *window, int) {
                       auto *w = as<frmBankEntry>(window);
                       w->cboEntryType->setCurrentText(QStringLiteral("Online Transfer"));
                       enter(w->cboEntryType);
                       w->GetFrameEntryWise();
                       w->cboAccountName->setCurrentText(QStringLiteral("Ravi Traders"));
                       enter(w->cboAccountName);
                       enter(w->cboAccountName1);
                       // The amounts are set without Enter, so the voucher is complete but nothing
                       // has moved on to the save.
                       w->txtAmount->setText(QStringLiteral("1000"));
                       w->txtDiscountAmount->setText(QStringLiteral("0"));
                   },
                   [](QWidget *w) { return as<frmBankEntry>(w)->txtDate; },
                   [](QWidget *w) { return as<frmBankEntry>(w)->lblDay; },
                   [](QWidget *w) { return as<frmBankEntry>(w)->txtAmount; },
                   [](QWidget *w) { return as<frmBankEntry>(w)->cmdSave; }});
    // The lambda captures the pointer by value. The loop variable is gone by the time the window
    // is opened, while the literal it pointed to remains.
    for (const char *menu : {"mnuQuickPayment", "mnuQuickReceipt"})
        all.push_back({menu, [menu] { return openByMenu(menu); },
                       [](QWidget *window, int) {
                           auto *w = as<frmQuickPayment>(window);
                           w->cboAccountName1->setCurrentText(QStringLiteral("Cash"));
                           enter(w->cboAccountName1);
                           w->txtVchNo->setFocus();
                           w->ProposeVchNo();
                           // The party is picked from the list as a user would: part of the name
                           // in lower case, the list loaded, its first row made current and then
                           // chosen.
                           w->txtAccountName->setText(QStringLiteral("meena"));
                           w->LvLoadAccount();
                           // Guards the next line: topLevelItem(0) of an empty list is a null
                           // pointer.
                           ASSERT_GE(w->LvAccount->topLevelItemCount(), 1);
                           w->LvAccount->setCurrentItem(w->LvAccount->topLevelItem(0));
                           w->ChooseParty();
                           w->txtAmount->setText(QStringLiteral("500"));
                           w->txtDiscountAmount->setText(QStringLiteral("0"));
                           w->cboShortNarration->setCurrentText(QStringLiteral("By hand"));
                       },
                       [](QWidget *w) { return as<frmQuickPayment>(w)->txtDate; },
                       [](QWidget *w) { return as<frmQuickPayment>(w)->lblDay; },
                       [](QWidget *w) { return as<frmQuickPayment>(w)->txtDiscountAmount; },
                       [](QWidget *w) { return as<frmQuickPayment>(w)->cmdSave; }});
    return all;
}

// The company's masters, and the main window open over them: the entry
// windows open inside it as a shop meets them.
class EntryDates : public MainWindowTest {
protected:
    // Fills the books before the main window is built, so that it and the entry windows start from
    // these options and masters.
    void BeforeMainWindow() override
    {
        // These are globals and outlive a test, so a date left by another one is cleared before
        // vouchers are entered for May and June.
        gFreezeSaleDate = gFreezePaymentDate = gFreezeBankDate = gFreezeJournalDate = QDate();
        const Db &db = gCompanyDb;
        db.exec(QStringLiteral("DELETE FROM FinancialYear"));
        // The year holds both the proposed 10 May and the typed 20 June, so neither is refused for
        // lying outside it.
        db.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        // With 'Show Current Date' the proposed date comes from the clock fixed below, which is
        // why the first test can expect 10-05-2025.
        db.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date', YN3 = 1, OT24 = 'N', ON36 = 0, ON41 = 0, "
                               "AskForBillPrinting = 'N', OT78 = 'N', OT33 = 'N', ON7 = 0, ON44 = 0, ON47 = 0, "
                               "AllowRestrictedEntries = 'Y'"));
        db.exec(QStringLiteral("UPDATE VoucherNumbering SET Payment = 'Automatic', Receipt = 'Automatic'"));
        // Aarav Textiles carries a GSTIN and is 'Regular', so its invoices belong in the B2B
        // section that the last test reads. The state code 27 matches the company's, which makes
        // the supplies intra-state.
        db.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, OT21, PartyType, "
            "BillByBill, OpBal, DC, OpBal1, Amount1) VALUES "
            "(9001, 'Aarav Textiles', 16, 'Sundry Debtors', '27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0),"
            "(9002, 'Ravi Kumar', 16, 'Sundry Debtors', '27', '', '', 0, 0, 'D', 0, 0),"
            "(9003, 'Mehta Mills', 17, 'Sundry Creditors', '27', '27ABCDE1234F1Z6', 'Dealer', 0, 0, 'C', 0, 0),"
            "(9004, 'Rent', 25, 'Indirect Expenses', '', '', '', 0, 0, 'D', 0, 0),"
            "(9005, 'Office Expenses', 25, 'Indirect Expenses', '', '', '', 0, 0, 'D', 0, 0),"
            "(9006, 'HDFC Bank', 12, 'Bank Accounts', '', '', '', 0, 1000, 'D', 1000, 1000),"
            "(9007, 'Ravi Traders', 16, 'Sundry Debtors', '27', '', '', 0, 0, 'D', 0, 0),"
            "(9008, 'Meena Stores', 16, 'Sundry Debtors', '27', '', '', 0, 0, 'D', 0, 0)"));
        db.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                               "(901, 'B Retail', 'Taxable', 'R/')"));
        db.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                               "(41, 'GST Purchase', 'Taxable')"));
        // Other slabs are removed so that the one inserted next is the one the voucher windows
        // offer.
        db.exec(QStringLiteral("DELETE FROM VatSlab"));
        // 2.5 and 2.5 for a sale within the state, 5 for one between states: a line of 1000 bears
        // 25 + 25.
        db.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxSystem, SGSTPercentage, CGSTPercentage, "
                               "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES (61, 'GST 5%', 'GST', 2.5, 2.5, 5, 0, 'GST')"));
        db.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, OM2, VatSlabID, VatSlabName, SalePrice, HSNCode, "
                               "SrNo, SaleAccountID, SaleAccountName) VALUES "
                               "(71, 'Shirting', 'SH', 61, 'GST 5%', 120, '5208', 'N', 4, 'Sales'),"
                               "(72, 'Trouser', 'TR', 61, 'GST 5%', 600, '6203', 'N', 4, 'Sales')"));
        gCompanyStateCode = QStringLiteral("27");
        gCompanyCountry = QStringLiteral("India");
        // 10 May 2025 is a Saturday, which gives the "(Sat)" expected beside the box. Changing
        // this day means changing the proposed date and weekday in the tests.
        Clock::setNow(QDateTime(QDate(2025, 5, 10), QTime(10, 0)));
    }
    // The window opened afresh, active, with a voucher entered in it but for
    // its date.
    static QWidget *openAndFill(const EntryWindow &e, int serial)
    {
        Windows::CloseAll();
        // A window closed with deleteLater would still exist here, because processEvents outside a
        // running event loop leaves such deletes pending. Flushing them makes the next open build
        // a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *w = e.open();
        if (!w)
            return nullptr;
        // Comes before the fill, so the boxes are shown and can take the focus that some fills
        // set.
        activate(w);
        e.fill(w, serial);
        return w;
    }
    static qint64 lastVoucherId()
    {
        // The highest number, or 0 in an empty table, where max() alone would give null. The tests
        // take a rise of this value as a voucher saved.
        return gCompanyDb.scalar(QStringLiteral("SELECT coalesce(max(VoucherID), 0) FROM Voucher")).toLongLong();
    }
    // Types over the date in the box as the keyboard does, after a click
    // into it.
    static void typeDate(QLineEdit *box, const QString &text)
    {
        // A pick list the entry left dropped is closed first, as the click
        // that the user aims at the date box would close it.
        QCoreApplication::processEvents();
        // Closing one popup can uncover another, so the loop goes on until none is open; an open
        // one would swallow the click below.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QCoreApplication::processEvents();
        // The click leaves just a cursor, so the old date is selected for the keys to replace it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void leave(Leave how, QLineEdit *box, QWidget *elsewhere)
    {
        switch (how) {
        case Leave::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Leave::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
        case Leave::Click:
            // A mouse click gives the focus to the box clicked, so the date box receives a real
            // focus-out.
            QTest::mouseClick(elsewhere, Qt::LeftButton, Qt::NoModifier, elsewhere->rect().center());
            break;
        // Nothing is done: the test's later click() on the save button runs its handler without
        // moving the focus.
        case Leave::SaveFromBox: break;
        }
    }
};

// Ten windows by four ways make forty vouchers, each in a window opened afresh. The stored date is
// compared as well as the box's, since a box can show one date while the save takes another.
TEST_F(EntryDates, TheDateSavedIsTheDateTheBoxShowsHoweverTheBoxWasLeft)
{
    int serial = 0;
    for (const EntryWindow &e : entryWindows())
        for (const Leave how : {Leave::Enter, Leave::Tab, Leave::Click, Leave::SaveFromBox}) {
            SCOPED_TRACE(std::string(e.name) + ", left by " + wayName(how));
            // Cleared before the fill, so the check at the end of the loop covers every message
            // since the window opened.
            MsgBox::History().clear();
            QWidget *w = openAndFill(e, ++serial);
            ASSERT_NE(w, nullptr);
            // A failed ASSERT within the fill has returned from the fill alone; going on would
            // test a half-entered voucher.
            if (HasFatalFailure())
                return;
            QLineEdit *box = e.date(w);
            EXPECT_EQ(box->text(), QStringLiteral("10-05-2025"));  // the proposed date
            if (QLabel *day = e.weekday(w))
                EXPECT_EQ(day->text(), QStringLiteral("(Sat)"));
            // Read before the typing, so that the save can be told from the vouchers of earlier
            // rounds.
            const qint64 before = lastVoucherId();
            typeDate(box, QStringLiteral("20-06-2025"));
            leave(how, box, e.elsewhere(w));
            // The focus is checked for three ways: it must still be in the box for the direct save
            // and must have gone for Tab and click. Where Enter leads is not checked here.
            if (how == Leave::SaveFromBox)
                EXPECT_EQ(QApplication::focusWidget(), box);
            else if (how != Leave::Enter)
                EXPECT_NE(QApplication::focusWidget(), box) << MsgBox::LastText().toStdString();
            EXPECT_EQ(box->text(), QStringLiteral("20-06-2025"));
            // For the direct save the box has not been left yet, so the label is not required to
            // have followed. 20 June 2025 is a Friday.
            if (QLabel *day = e.weekday(w); day && how != Leave::SaveFromBox)
                EXPECT_EQ(day->text(), QStringLiteral("(Fri)"));
            // One picture for each window; blanks in the name become underscores, as in
            // entry_date_left_by_click_GST_voucher.
            if (how == Leave::Click)
                SaveWindowPng(w, QStringLiteral("entry_date_left_by_click_") +
                                     QString::fromLatin1(e.name).replace(QLatin1Char(' '), QLatin1Char('_')));
            e.save(w)->click();
            QCoreApplication::processEvents();
            // Must hold before the next check, or that would read the date of an older voucher.
            ASSERT_GT(lastVoucherId(), before) << "not saved: " << MsgBox::LastText().toStdString();
            EXPECT_EQ(DbValue::fromStoredDate(gCompanyDb.scalar(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"),
                                                                {lastVoucherId()})),
                      QDate(2025, 6, 20));
            // The date is valid, so the refusal must not have appeared at any step, the half-typed
            // texts included.
            for (const auto &m : MsgBox::History())
                EXPECT_NE(m.text, QStringLiteral("Date not valid!!!"));
        }
}

// Tab from the date box goes on to the next box of the window, as Enter
// does, never into the calendar picker beside the box (whose day, month and
// year parts would keep Tab for themselves); Backtab comes back to the box.
TEST_F(EntryDates, TabFromTheDateBoxGoesOnToTheNextBoxNotIntoThePicker)
{
    // Starts at 200 to keep clear of the first test's 1 to 40 and the refusal test's 101 to 130.
    int serial = 200;
    for (const EntryWindow &e : entryWindows()) {
        SCOPED_TRACE(e.name);
        QWidget *w = openAndFill(e, ++serial);
        ASSERT_NE(w, nullptr);
        if (HasFatalFailure())
            return;
        QLineEdit *box = e.date(w);
        typeDate(box, QStringLiteral("20-06-2025"));
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, box);
        // Looks at the parents too, because the focus may be on an editor inside a picker rather
        // than the picker itself. QDateEdit derives from QDateTimeEdit, so the cast finds both.
        for (QWidget *p = next; p; p = p->parentWidget())
            EXPECT_EQ(qobject_cast<QDateTimeEdit *>(p), nullptr) << "Tab went into " << p->objectName().toStdString();
        // Tab has to stay within the entry window and not run out into the main window around it.
        EXPECT_TRUE(w->isAncestorOf(next)) << next->objectName().toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("20-06-2025"));
        // Sent to the box that Tab reached, so the way back is tried from exactly there.
        QTest::keyClick(next, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), box)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

// Month 13 makes the text no date. The save is clicked after each way of leaving, so a refusal at
// the box alone is not enough: the save has to stop as well.
TEST_F(EntryDates, ATextThatIsNoDateIsRefusedWhereItWasTypedAndNothingIsSaved)
{
    int serial = 100;
    for (const EntryWindow &e : entryWindows())
        for (const Leave how : {Leave::Tab, Leave::Click, Leave::SaveFromBox}) {
            SCOPED_TRACE(std::string(e.name) + ", left by " + wayName(how));
            QWidget *w = openAndFill(e, ++serial);
            ASSERT_NE(w, nullptr);
            if (HasFatalFailure())
                return;
            QLineEdit *box = e.date(w);
            const qint64 before = lastVoucherId();
            // Cleared after the fill, unlike in the first test, so that the first message in the
            // history belongs to the date.
            MsgBox::History().clear();
            typeDate(box, QStringLiteral("31-13-2025"));
            leave(how, box, e.elsewhere(w));
            e.save(w)->click();
            QCoreApplication::processEvents();
            ASSERT_FALSE(MsgBox::History().empty());
            // The first message is compared, not the last: the refusal may come on leaving the box
            // or at the save, and further messages may follow it.
            EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Date not valid!!!"));
            EXPECT_EQ(QApplication::focusWidget(), box)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            // The wrong text stays for the user to correct; it is not replaced by the proposed
            // date.
            EXPECT_EQ(box->text(), QStringLiteral("31-13-2025"));
            EXPECT_EQ(lastVoucherId(), before);
        }
}

// Two invoices typed as June's over May's proposed date, one left by Tab and
// one by a click: the quarter's GSTR-1 lists both with their June dates, and
// May's lists none.
TEST_F(EntryDates, TheQuartersGstr1FilesAJuneInvoiceTypedThatWayAsJunes)
{
    // A copy, since the list returned by entryWindows() is gone at the end of this statement.
    const EntryWindow gst = entryWindows().front();
    int serial = 0;
    for (const Leave how : {Leave::Tab, Leave::Click}) {
        QWidget *w = openAndFill(gst, ++serial);
        ASSERT_NE(w, nullptr);
        if (HasFatalFailure())
            return;
        // The serial completes the day: 1 gives 21-06-2025 (left by Tab) and 2 gives 22-06-2025
        // (left by a click), so each invoice can be recognised in the return.
        typeDate(gst.date(w), QStringLiteral("2%1-06-2025").arg(serial));
        leave(how, gst.date(w), gst.elsewhere(w));
        gst.save(w)->click();
    }
    const Gstr1Sections::Rows quarter = Gstr1Sections::B2bload(gCompanyDb, QDate(2025, 4, 1), QDate(2025, 6, 30), true, true);
    // Stops the test if an invoice is missing from the quarter or listed twice.
    ASSERT_EQ(quarter.size(), 2);
    QStringList dates;
    for (const QStringList &row : quarter)
        dates << row.at(Gstr1Sections::B2bDate);
    // The order of the rows is not under test. Sorting as text is enough here, because the two
    // dates differ in the day alone.
    dates.sort();
    EXPECT_EQ(dates, (QStringList{QStringLiteral("21-Jun-2025"), QStringLiteral("22-Jun-2025")}));
    // A typed date lost on the way would leave the invoice on the proposed 10 May, and it would
    // turn up in this month.
    EXPECT_TRUE(Gstr1Sections::B2bload(gCompanyDb, QDate(2025, 5, 1), QDate(2025, 5, 31), true, true).isEmpty());
    EXPECT_EQ(Gstr1Sections::B2bload(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30), true, true).size(), 2);
}

}  // namespace entry_dates_test
