// A shop's first working day walked through the real windows from a fresh
// data folder, at both screen sizes: the company, the masters (two
// customers, a supplier, a GST slab, a unit, an item group made through F3,
// a garment taking measurements and cloth bought in), the order with its
// measurements (the series made through F3 when the line asks for one), the
// bill's preview, the delivery, the purchase at the purchase type's price,
// a receipt, the ledger, the day book, the trial balance in every view, the
// trading account, profit and loss, balance sheet and stock report; the
// figures checked and a picture of each window. On the way, the line-tax
// paths (a line drafted before its series, a line entered before its
// customer) and a payment of one 0.00 line refused.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "app/frmLogin.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "company/frmChangeFinancialYear.h"
#include "company/frmCompanyList.h"
#include "company/frmCreateCompany.h"
#include "finals/frmBalanceSheet.h"
#include "finals/frmProfitLoss.h"
#include "finals/frmStockValuation.h"
#include "finals/frmTradingAccount.h"
#include "finals/frmTrial.h"
#include "masters/frmAccounts.h"
#include "masters/frmAddressBook.h"
#include "masters/frmGSTSlab.h"
#include "masters/frmItemGroup.h"
#include "masters/frmItems.h"
#include "masters/frmPurchaseType.h"
#include "masters/frmSaleType.h"
#include "masters/frmUnit.h"
#include "orders/frmDelivery.h"
#include "orders/frmSale.h"
#include "orders/frmSaleBills.h"
#include "printing/ReportEngine.h"
#include "printing/frmPrint1.h"
#include "printing/frmPrintBill.h"
#include "purchases/frmPurchaseGST.h"
#include "stock/frmStockReport.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"
#include "vouchers/frmBankReconciliation.h"
#include "vouchers/frmPayment.h"

namespace working_day_test {

// Hands the press straight to the widget, so it arrives whether or not the widget holds the focus,
// and its handlers have run by the time this returns. No release follows, so code waiting for a
// key release would not be reached this way.
void key(QWidget *w, int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, m, text);
    QApplication::sendEvent(w, &press);
}

// Sends the main Return key, not the keypad's Enter, which Qt reports under another key code.
void enter(QWidget *w)
{
    key(w, Qt::Key_Return);
}

// Delivers the focus event without moving the focus: QApplication::focusWidget() stays what it
// was. It runs what a box does on being entered, such as the refilling of a list; a step that
// needs the focus itself calls setFocus instead.
void focusIn(QWidget *w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

// The counterpart of focusIn: runs a box's leaving code though the box may never have held the
// focus. It is needed after setText or setCurrentText, which change a value but leave no box.
void leave(QWidget *w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// Types into a box as keystrokes, so its edit handlers run.
void type(QLineEdit *e, const QString &text)
{
    // The old text goes first, so what is typed replaces it: "3" over a quantity of 2 gives 3, not
    // 23. The key code is 0 because a line edit inserts the event's text; each character then
    // raises textEdited, which setText would not.
    e->clear();
    for (const QChar c : text)
        key(e, 0, Qt::NoModifier, QString(c));
}

// Lets a step's after-effects finish before the next step looks for windows.
void settle()
{
    // processEvents does not by itself delete objects given to deleteLater when no event loop is
    // running, so those deletions are asked for by type. Without this a closed window could still
    // exist when the next step searches for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PassTime(30);
}

// Compares the whole text, exactly, with the messages kept since the history was last cleared. A
// step that must prove a message is its own clears the history first, else an earlier message of
// the same wording would pass.
bool shown(const QString &text)
{
    for (const auto &m : MsgBox::History())
        if (m.text == text)
            return true;
    return false;
}

// Joins one column of the top-level rows for a failure message, so a failed search shows what the
// list did hold. An empty list gives an empty text.
QString rowsText(const QTreeWidget *list, int column)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out.join(QLatin1Char('|'));
}

// Gives the first top-level row with a cell equal to the text once the cell's blanks are trimmed;
// case counts and child rows are not searched. It returns null when nothing matches, so callers
// assert on it or expect it before reading cells.
QTreeWidgetItem *rowWith(const QTreeWidget *list, const QString &text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->topLevelItem(i)->text(c).trimmed() == text)
                return list->topLevelItem(i);
    return nullptr;
}

// The parameter is the main window's size, so a test body runs once per screen. The day's steps
// are methods that share main and the open company database. An ASSERT leaves just the method it
// stands in, so a test body looks at HasFatalFailure() after a step that later ones build on.
class WorkingDay : public ProgramFolderTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Facades::setTestMode(true);
        // The day is fixed so that dates and the financial year do not depend on when the test
        // runs. 10 June 2025 lies in the year that ends on 31 March 2026, which is why the change
        // of year later proposes 1 April 2026.
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        main = std::make_unique<MDIForm1>();
        main->resize(GetParam());
        main->show();
        // Qt gives the keyboard focus to widgets of the active window, so the setFocus calls in
        // the steps count on this.
        QApplication::setActiveWindow(main.get());
    }
    void TearDown() override
    {
        // The order matters: the program's windows close and their deferred deletions run while
        // the main window still exists, then the main window goes, and the fixed date is withdrawn
        // after them, before the base class clears up.
        Windows::CloseAll();
        settle();
        main.reset();
        Clock::setNow(QDateTime());
        ProgramFolderTest::TearDown();
    }
    QString png(const QString &name) const
    {
        // The width in the name keeps the two screens' pictures apart: "trial_closing" at 1366 x
        // 768 becomes day_trial_closing_1366.
        return QStringLiteral("day_%1_%2").arg(name).arg(GetParam().width());
    }
    // The whole main window at the screen size, with the window in front.
    void picture(QWidget *w, const QString &name)
    {
        (void)w;
        // Pending layout and paint events run first, so the picture shows the state the step has
        // reached.
        QApplication::processEvents();
        SaveWindowPng(main.get(), png(name));
    }
    // Reads the open company database directly, so a check compares what was stored and not what a
    // window shows. It has a company to read once createCompany has loaded one.
    QVariant scalar(const QString &sql) { return gCompanyDb.scalar(sql); }

    // createCompany comes before the other steps, which work in the company it loads, and masters
    // comes next, because the later steps pick accounts and items by the names it saves. orderBook
    // and delivery need the order; finals needs both the order and the purchase.
    void createCompany();
    void masters();
    void order();
    void orderBook();
    void delivery();
    void purchase();
    void receipt();
    void books();
    void finals();
    void bankAndAddressBook();

    // Owned by the fixture and let go by hand in TearDown, so that it outlives the windows closed
    // there.
    std::unique_ptr<MDIForm1> main;
};

// Goes the user's way: the company list, the form for a new company, the list again, then the
// login with the name and password just set. It ends with the company loaded, "owner" logged in
// and the menu enabled, which the other steps take for granted.
void WorkingDay::createCompany()
{
    auto *list = Windows::Show<frmCompanyList>();
    ASSERT_NE(list, nullptr);
    list->ScanPending();
    list->CreateNewCompany();
    settle();
    auto *c = Windows::Find<frmCreateCompany>();
    ASSERT_NE(c, nullptr);
    c->txtCompanyName->setText(QStringLiteral("Sharma Tailors"));
    c->txtGSTNo->setText(QStringLiteral("27AAPFU0939F1ZV"));
    c->cboState->setEditText(QStringLiteral("Maharashtra"));
    // setEditText changes the state without the box being left, so what the form does on leaving
    // the box is called by hand.
    c->StateLeft();
    c->txtCity->setText(QStringLiteral("Pune"));
    c->txtUserName->setText(QStringLiteral("owner"));
    c->txtPassword->setText(QStringLiteral("Secret9"));
    picture(c, QStringLiteral("company"));
    ASSERT_TRUE(c->CreateCompany()) << MsgBox::LastText().toStdString();
    settle();
    // The list is looked up again because settle has run deferred deletions since the first
    // pointer was taken, and that pointer may be stale.
    list = Windows::Find<frmCompanyList>();
    ASSERT_NE(list, nullptr);
    list->ScanPending();
    // The data folder started empty, so exactly one row must be there; this is also what makes row
    // 0 the right one to load.
    ASSERT_EQ(list->Lv1->Rows(), 1);
    list->SelectRow(0);
    ASSERT_TRUE(list->GetLoadCompany());
    settle();
    auto *login = Windows::Find<frmLogin>();
    ASSERT_NE(login, nullptr);
    login->txtUserName->setText(QStringLiteral("owner"));
    login->txtPassword->setText(QStringLiteral("Secret9"));
    picture(login, QStringLiteral("login"));
    // Enter on the focused LOGIN button logs in.
    login->cmdLogin->setFocus();
    enter(login->cmdLogin);
    settle();
    // The login is proved twice: the program's user name is set, and the login window is gone.
    EXPECT_EQ(gUserName, QStringLiteral("owner"));
    EXPECT_EQ(Windows::Find(QStringLiteral("frmLogin")), nullptr);
    main->MnuItemEnable();
}

// Saves the names and prices the later figures come from: Shirt Stitching sells at 800, Cloth
// sells at 300 and is bought at 200, and both carry 5 % tax. Changing one of these changes the
// expected amounts in the order, the purchase and the final accounts.
void WorkingDay::masters()
{
    // Two customers and a supplier, one after the other in the same window.
    auto *a = Windows::Show<frmAccounts>();
    ASSERT_NE(a, nullptr);
    const struct {
        const char *name, *group;
    } accounts[] = {{"Ravi Kumar", "SUNDRY DEBTORS"}, {"Meena Shah", "SUNDRY DEBTORS"}, {"Mehta Mills", "SUNDRY CREDITORS"}};
    for (const auto &acc : accounts) {
        SCOPED_TRACE(acc.name);
        // After a save the button reads "&New": a click readies the next account.
        if (a->cmdAdd->text() == QLatin1String("&New"))
            a->cmdAdd->click();
        EXPECT_EQ(a->cmdAdd->text(), QStringLiteral("&Save"));
        // setText runs no leaving code, so leave follows it, and likewise after the group is
        // chosen, before the account is saved.
        a->txtAccountName->setText(QString::fromLatin1(acc.name));
        leave(a->txtAccountName);
        a->cboAccountsGroupName->setCurrentText(QString::fromLatin1(acc.group));
        leave(a->cboAccountsGroupName);
        // A state the form has already proposed is kept; the box is filled just when it is blank.
        if (a->cboState->currentText().isEmpty())
            a->cboState->setEditText(QStringLiteral("Maharashtra"));
        a->cmdAdd->click();
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    }
    picture(a, QStringLiteral("accounts"));
    // Counts the rows in the database, so the three messages alone do not pass for three saved
    // accounts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Account WHERE AccountName IN ('Ravi Kumar', 'Meena Shah', "
                                    "'Mehta Mills')"))
                  .toInt(),
              3);
    Windows::Close(a);
    settle();

    // A GST slab of 5 %.
    auto *slab = Windows::Show<frmGSTSlab>();
    ASSERT_NE(slab, nullptr);
    slab->cmdNew->click();
    slab->txtVatSlabName->setText(QStringLiteral("GST 5%"));
    slab->txtIGSTPercentage->setText(QStringLiteral("5"));
    // The same button both readies a new slab and saves it: the first click came before the boxes
    // were filled, this one writes what they hold.
    slab->cmdNew->click();
    EXPECT_TRUE(shown(QStringLiteral("New Slab has been Added")));
    picture(slab, QStringLiteral("slab"));
    Windows::Close(slab);
    settle();

    // A unit.
    auto *unit = Windows::Show<frmUnit>();
    ASSERT_NE(unit, nullptr);
    unit->txtUnitName->setText(QStringLiteral("Mtr"));
    unit->cmdNew->click();
    picture(unit, QStringLiteral("unit"));
    Windows::Close(unit);
    settle();

    // The garment and the cloth, in a group made through F3 in the group
    // box: the list has it when the box gets the focus back.
    auto *items = Windows::Show<frmItems>();
    ASSERT_NE(items, nullptr);
    key(items->cboItemGroupName, Qt::Key_F3);
    auto *group = Windows::Find<frmItemGroup>();
    ASSERT_NE(group, nullptr);
    group->txtItemGroupName->setText(QStringLiteral("Cloth"));
    group->cmdNew->click();
    EXPECT_TRUE(shown(QStringLiteral("New ItemGroup has been Added")));
    Windows::Close(group);
    settle();
    // The group window's closing sends no focus event to this box here, so the event that makes it
    // refill its list is given by hand before the new group is looked for.
    focusIn(items->cboItemGroupName);
    EXPECT_GE(items->cboItemGroupName->findText(QStringLiteral("Cloth")), 0) << "the list refills on focus";

    items->txtItemName->setText(QStringLiteral("Shirt Stitching"));
    items->cboVatSlabName->setCurrentText(QStringLiteral("GST 5%"));
    items->cboItemGroupName->setCurrentText(QStringLiteral("Cloth"));
    items->txtSalePrice->setText(QStringLiteral("800"));
    // Measurements are switched on and three names entered; the order form must later offer
    // exactly these three as rows, in this order.
    items->chkMeasurement->setChecked(true);
    items->Grid->setCellText(0, 0, QStringLiteral("Length"));
    items->Grid->setCellText(1, 0, QStringLiteral("Chest"));
    items->Grid->setCellText(2, 0, QStringLiteral("Collar"));
    // Cleared so that the message looked for below can come from nothing but this save.
    MsgBox::History().clear();
    items->cmdSave->click();
    EXPECT_TRUE(shown(QStringLiteral("Product has been Saved Scuessfully"))) << MsgBox::LastText().toStdString();

    items->txtItemName->setText(QStringLiteral("Cloth"));
    items->cboVatSlabName->setCurrentText(QStringLiteral("GST 5%"));
    items->cboItemGroupName->setCurrentText(QStringLiteral("Cloth"));
    items->txtSalePrice->setText(QStringLiteral("300"));
    items->txtPurchasePrice->setText(QStringLiteral("200"));
    // Taken off explicitly, so that Cloth asks for no measurements whatever the form kept from the
    // garment saved just before.
    items->chkMeasurement->setChecked(false);
    items->cmdSave->click();
    picture(items, QStringLiteral("items"));
    // SQLite's || turns the price into text, and a price stored as a real number reads "200.0";
    // that is why the expected text has one decimal.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ItemGroupName || '/' || PurchasePrice FROM Items WHERE ItemName = 'Cloth'"))
                  .toString(),
              QStringLiteral("Cloth/200.0"));
    // Each item has the batch its stock is valued by.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT ItemID) FROM Batch")).toInt(), 2);
    Windows::Close(items);
    settle();
}

// Leaves one saved order for Ravi Kumar: 2 x 800 = 1600, tax at 5 % = 80, total 1680. The second
// order, begun for Meena Shah, is given up at the end, so the steps that follow can count on a
// single order with a single line.
void WorkingDay::order()
{
    auto *w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboSaleTypeName->count(), 0) << "a new company has no series";
    // Typed in small letters on purpose: after Enter the box must hold the account's name as it
    // was saved.
    type(w->txtAccount, QStringLiteral("ravi kumar"));
    enter(w->txtAccount);
    EXPECT_EQ(w->txtAccount->text(), QStringLiteral("Ravi Kumar"));
    type(w->txtItemName, QStringLiteral("Shirt Stitching"));
    enter(w->txtItemName);
    // An assertion, not an expectation, because the next lines use the items of all three rows and
    // a missing row would mean a null pointer.
    ASSERT_EQ(w->Grid->rowCount(), 3);
    w->Grid->item(0, 1)->setText(QStringLiteral("30"));
    w->Grid->item(1, 1)->setText(QStringLiteral("40"));
    w->Grid->item(2, 1)->setText(QStringLiteral("15"));
    type(w->txtQty, QStringLiteral("2"));
    // The price was not typed: it must come from the item's sale price.
    EXPECT_EQ(w->txtSelectedPrice->text(), QStringLiteral("800.00"));
    enter(w->txtSelectedPrice);
    MsgBox::History().clear();
    // Enter in the amount box is what adds the drafted line to the list. The history was cleared
    // just before, so the message read below belongs to this attempt.
    enter(w->txtSubtotal);
    // Without a series the tax would be left at nothing: the line waits.
    EXPECT_EQ(w->Lv1->rowCount(), 0);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("Series"))) << MsgBox::LastText().toStdString();

    // The series made through F3 is in the list when the box has the focus again.
    key(w->cboSaleTypeName, Qt::Key_F3);
    settle();
    auto *st = Windows::Find<frmSaleType>();
    ASSERT_NE(st, nullptr);
    st->txtTypeName->setText(QStringLiteral("Counter"));
    st->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New SaleType has been added"));
    Windows::Close(st);
    settle();
    focusIn(w->cboSaleTypeName);
    ASSERT_GE(w->cboSaleTypeName->findText(QStringLiteral("Counter")), 0) << "the list refills on focus";
    w->cboSaleTypeName->setCurrentText(QStringLiteral("Counter"));
    enter(w->cboSaleTypeName);
    // The order number is proposed when its box gets the focus.
    focusIn(w->txtBillNo);
    EXPECT_FALSE(w->txtBillNo->text().isEmpty());
    // The line was worked out before the series existed; added now, it
    // takes the series' tax, not the nothing it was drafted with.
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    // The tax of the line is 5 % of 2 x 800, and the total is 1600 + 80.
    EXPECT_EQ(w->Draft().lines[0][Orders::kTax], QStringLiteral("80.00"));
    EXPECT_EQ(w->txtTotalAmount->text(), QStringLiteral("1680.00"));
    picture(w, QStringLiteral("order"));

    // Esc on an empty list box closes what is open over the form, then asks
    // before the unsaved line is lost.
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbNo);  // taken by the question when it comes
    // How many Esc presses it takes depends on what lies open over the form, so up to six are sent
    // and the loop ends as soon as the question has come. The form is looked for after each press,
    // so one that closed without keeping the line fails at once and names the press.
    for (int i = 0; i < 6 && !shown(QStringLiteral("Do You Want to Cancel Entry?")); ++i) {
        key(w->cboDeliveryMode, Qt::Key_Escape);
        settle();
        ASSERT_NE(Windows::Find<frmSale>(), nullptr) << "closed with its line at Esc " << i;
    }
    ASSERT_TRUE(shown(QStringLiteral("Do You Want to Cancel Entry?")));

    // Saved, with Yes to printing: the bill previews its measurements in the
    // order they were taken.
    MsgBox::History().clear();
    // Answers are queued before the click, in the order the questions will come: OK to the first,
    // then Yes to printing. Swapped, the Yes and the OK would reach the wrong questions.
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdSave->click();
    settle();
    ASSERT_TRUE(shown(QStringLiteral("Order Entry Saved"))) << MsgBox::LastText().toStdString();
    // The form stays open after the save but must be empty, ready for the next customer.
    EXPECT_EQ(w->Lv1->rowCount(), 0);
    // Nothing of this customer stays for the next one.
    EXPECT_EQ(w->lblPartyGSTNo->text(), QStringLiteral("GST No. : "));
    EXPECT_EQ(w->lblPartyBal->text(), QStringLiteral("Balance :"));
    EXPECT_TRUE(w->txtTryDate->text().isEmpty());
    EXPECT_TRUE(w->txtDescriptions->text().isEmpty());
    auto *bill = Windows::Find<frmPrintBill>();
    ASSERT_NE(bill, nullptr);
    bill->cmdPreview->click();
    settle();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    QStringList texts;
    // The texts are gathered in the order the page paints them, so their places in this list give
    // the printed order of the measurements.
    for (const Report::PaintOp &op : preview->document()->pages[0].ops)
        if (op.kind == Report::PaintOp::Text)
            texts << op.text;
    const int length = texts.indexOf(QStringLiteral("Length")), chest = texts.indexOf(QStringLiteral("Chest")),
              collar = texts.indexOf(QStringLiteral("Collar"));
    // indexOf gives -1 for a text that is absent. With the first place at least 0 and each next
    // one greater, these three checks prove both the order and that none of the names is missing.
    EXPECT_GE(length, 0);
    EXPECT_LT(length, chest);
    EXPECT_LT(chest, collar);
    picture(preview, QStringLiteral("bill_preview"));
    Windows::Close(preview);
    Windows::Close(bill);
    settle();

    // The next customer's line entered before the customer: no place of
    // supply yet, so no tax; picking the customer works it out. The order is
    // then given up, so the day's figures stay those of the first.
    w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    // Cloth at its sale price: 3 x 300 = 900 with no tax while there is no customer, then 5 % = 45
    // and a total of 945 once Meena Shah is picked.
    type(w->txtItemName, QStringLiteral("Cloth"));
    enter(w->txtItemName);
    type(w->txtQty, QStringLiteral("3"));
    enter(w->txtSelectedPrice);
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    EXPECT_EQ(w->Draft().lines[0][Orders::kTax], QStringLiteral("0.00"));
    type(w->txtAccount, QStringLiteral("meena shah"));
    enter(w->txtAccount);
    EXPECT_EQ(w->txtAccount->text(), QStringLiteral("Meena Shah"));
    EXPECT_EQ(w->Draft().lines[0][Orders::kTax], QStringLiteral("45.00"));
    EXPECT_EQ(w->txtTotalAmount->text(), QStringLiteral("945.00"));
    picture(w, QStringLiteral("order_line_before_party"));
    MsgBox::ScriptAnswer(MsgBox::vbYes);  // give the order up
    Windows::Close(w);
    settle();
    // Still one order: the one given up was not written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Order'")).toInt(), 1);
}

// The order book follows an order opened from it and updated: 500 taken in
// cash shows in the book at once.
void WorkingDay::orderBook()
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnusaleIn")));
    settle();
    auto *book = Windows::Find<frmSaleBills>();
    ASSERT_NE(book, nullptr);
    // Loaded by hand here to have a known starting row; after the update below the test does not
    // load it again.
    book->Lv1Load();
    ASSERT_EQ(book->Lv1->rowCount(), 1);
    // Reads the row afresh at each call, so the same helper gives the state before and after. A
    // cell without an item counts as an empty text, so the places of the other cells are kept.
    auto bookRow = [&] {
        QStringList cells;
        for (int c = 0; c < book->Lv1->columnCount(); ++c)
            cells << (book->Lv1->item(0, c) ? book->Lv1->item(0, c)->text() : QString());
        return cells;
    };
    const QStringList before = bookRow();
    // Makes sure 500.00 is not there beforehand; otherwise finding it after the update would prove
    // nothing.
    EXPECT_FALSE(before.contains(QStringLiteral("500.00"))) << before.join(QLatin1Char('|')).toStdString();
    book->Lv1->setCurrentCell(0, 1);
    // The signal is raised directly, with no mouse involved, so the row and its item must exist;
    // the row count asserted above stands for that.
    emit book->Lv1->itemDoubleClicked(book->Lv1->item(0, 1));
    settle();
    auto *w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    // "&Update" shows that the saved order was opened and not a new, empty one, so the save below
    // changes it.
    ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    w->txtCashAmt->setText(QStringLiteral("500"));
    // setText raises textChanged but not textEdited, so the signal a keystroke would give is sent
    // by hand for the code that listens to typing.
    emit w->txtCashAmt->textEdited(w->txtCashAmt->text());  // as typed
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbNo);  // no print
    w->cmdSave->click();
    settle();
    ASSERT_TRUE(shown(QStringLiteral("Order Entry Saved"))) << MsgBox::LastText().toStdString();
    if (QWidget *bill = Windows::Find(QStringLiteral("frmPrintBill")))
        Windows::Close(bill);
    Windows::Close(w);
    settle();
    // The book has not been reloaded by the test since the save, so a changed row shows that the
    // program itself refreshed it.
    ASSERT_EQ(book->Lv1->rowCount(), 1);
    const QStringList after = bookRow();
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.contains(QStringLiteral("500.00"))) << after.join(QLatin1Char('|')).toStdString();
    picture(book, QStringLiteral("order_book_after_update"));
    Windows::Close(book);
    settle();
}

// Delivers the order saved before. Making its row current in the first list must fill the second
// with the order's one line; the final delivery is then begun, the receiver named and Done
// clicked.
void WorkingDay::delivery()
{
    auto *w = Windows::Show<frmDelivery>();
    ASSERT_NE(w, nullptr);
    settle();
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    w->Lv1->setCurrentCell(0, 1);
    ASSERT_EQ(w->Lv2->rowCount(), 1);
    w->cmdFinalDelivery->click();
    settle();
    w->txtDeliveredTo->setText(QStringLiteral("Self"));
    picture(w, QStringLiteral("delivery"));
    w->cmdDone->click();
    settle();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Order Delivered Sucessfully"));
    Windows::Close(w);
    settle();
}

// Makes a purchase type and buys 10 Cloth at 200: 2000 plus 5 % tax of 100 gives 2100. It needs
// the accounts and items but no order, so the change-of-year test can run it straight after
// masters.
void WorkingDay::purchase()
{
    // The purchase type proposes the purchase price.
    auto *pt = Windows::Show<frmPurchaseType>();
    ASSERT_NE(pt, nullptr);
    pt->txtTypeName->setText(QStringLiteral("GST Purchase"));
    pt->cboPrice->setCurrentText(QStringLiteral("PurchasePrice"));
    pt->cmdNew->click();
    Windows::Close(pt);
    settle();
    EXPECT_EQ(scalar(QStringLiteral("SELECT OT5 FROM PurchaseType")).toString(), QStringLiteral("PurchasePrice"));

    auto *w = static_cast<frmPurchaseGST *>(Windows::Show(QStringLiteral("frmPurchaseGST")));
    ASSERT_NE(w, nullptr);
    w->lblHeader->setText(QStringLiteral("PURCHASE"));
    // The window is opened by its name and not from the menu, so the test sets the heading and the
    // kind of transaction itself. The voucher is looked up below by this same kind.
    w->txtTranType->setText(QStringLiteral("Purchase"));
    focusIn(w->txtDate);
    w->txtDate->setText(QStringLiteral("10-06-2025"));
    enter(w->txtDate);
    focusIn(w->txtAccount);
    type(w->txtAccount, QStringLiteral("mehta mills"));
    enter(w->txtAccount);
    EXPECT_EQ(w->txtAccount->text(), QStringLiteral("Mehta Mills"));
    w->cboPurchaseType->setCurrentText(QStringLiteral("GST Purchase"));
    enter(w->cboPurchaseType);
    focusIn(w->txtBillNo);
    w->txtBillNo->setText(QStringLiteral("INV-1"));
    enter(w->txtBillNo);
    focusIn(w->txtItemName);
    type(w->txtItemName, QStringLiteral("Cloth"));
    enter(w->txtItemName);
    // 200 is the item's purchase price; had the sale price been proposed, this would read 300.00.
    EXPECT_EQ(w->txtSelectedPrice->text(), QStringLiteral("200.00"));
    type(w->txtQty, QStringLiteral("10"));
    enter(w->txtSelectedPrice);
    enter(w->txtSubtotal);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    picture(w, QStringLiteral("purchase"));
    MsgBox::History().clear();
    w->cmdSave->click();
    settle();
    EXPECT_TRUE(shown(QStringLiteral("Purchase Entry Saved"))) << MsgBox::LastText().toStdString();
    // Read from the stored voucher, tax included, not from the window's total.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE TransactionType = 'Purchase'")).toDouble(),
                     2100);
    Windows::Close(w);
    settle();
}

// A receipt has two sides that must agree: Ravi Kumar credited with 500 and Cash debited with 500.
// The second half then checks that a payment line of nothing never reaches the database.
void WorkingDay::receipt()
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuReceipt")));
    settle();
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    w->cboDC->setCurrentText(QStringLiteral("C"));
    enter(w->cboDC);
    w->cboAccountName->setCurrentText(QStringLiteral("Ravi Kumar"));
    enter(w->cboAccountName);
    w->txtAmount->setText(QStringLiteral("500"));
    // Enter in the narration box, the last one of the line, is what adds the line to the list; the
    // amount set just before is taken with it.
    enter(w->cboShortNarration);
    w->cboDC->setCurrentText(QStringLiteral("D"));
    enter(w->cboDC);
    w->cboAccountName->setCurrentText(QStringLiteral("Cash"));
    enter(w->cboAccountName);
    w->txtAmount->setText(QStringLiteral("500"));
    enter(w->cboShortNarration);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    picture(w, QStringLiteral("receipt"));
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbNo);  // no print
    // Enter on the focused Save button saves.
    w->cmdSave->setFocus();
    enter(w->cmdSave);
    settle();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Receipt'")).toInt(), 1)
        << MsgBox::LastText().toStdString();
    Windows::Close(w);
    settle();

    // A payment of one 0.00 line: the line is refused, and Save has nothing
    // to write.
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuPayment")));
    settle();
    w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    w->cboDC->setCurrentText(QStringLiteral("D"));
    enter(w->cboDC);
    w->cboAccountName->setCurrentText(QStringLiteral("Mehta Mills"));
    enter(w->cboAccountName);
    w->txtAmount->setText(QStringLiteral("0"));
    MsgBox::History().clear();
    enter(w->cboShortNarration);
    EXPECT_TRUE(shown(QStringLiteral("Enter an amount above zero"))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    picture(w, QStringLiteral("payment_zero"));
    w->cmdSave->setFocus();
    // Save is tried with an empty list, and the count below must stay at 0. Checking the refusal
    // message alone would not show that nothing was written.
    enter(w->cmdSave);
    settle();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Payment'")).toInt(), 0);
    Windows::Close(w);
    settle();
}

// Runs the two books and takes their pictures; their figures are not compared here. The loop knows
// the windows just by name, so the OK button is sought by its object name and clicked when there
// is one.
void WorkingDay::books()
{
    for (const char *name : {"frmLedger", "frmDayBook"}) {
        QWidget *w = Windows::Show(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        if (auto *ok = w->findChild<QPushButton *>(QStringLiteral("cmdOK")))
            ok->click();
        settle();
        picture(w, QString::fromLatin1(name));
        Windows::Close(w);
        settle();
    }
}

// Its figures rest on the steps before it: the 1600 sold in the order and the 10 Cloth bought at
// 200. A change to either step changes the numbers expected here.
void WorkingDay::finals()
{
    auto *trial = qobject_cast<frmTrial *>(Windows::Show(QStringLiteral("frmTrial")));
    ASSERT_NE(trial, nullptr);
    // Each row names the button as a pointer to a member of the trial window, so one loop can
    // press a different button per view and the table needs no window to exist.
    const struct {
        QPushButton *frmTrial::*button;
        bool groups;
        const char *png;
    } views[] = {{&frmTrial::cmdClosingTrial, true, "trial_closing"},
                 {&frmTrial::cmdClosingTrial, false, "trial_closing_alphabetical"},
                 {&frmTrial::cmdOpeningTrial, true, "trial_opening"},
                 {&frmTrial::cmdSummary, true, "trial_summary"},
                 {&frmTrial::cmdConsolidated, true, "trial_consolidated"}};
    for (const auto &v : views) {
        SCOPED_TRACE(v.png);
        // Covers the view's button, the listing and the settling after it; a view that takes ten
        // seconds or more fails.
        QElapsedTimer t;
        t.start();
        (trial->*v.button)->click();
        // Set after the view's button, so the row's value holds whatever the click did to the
        // tick.
        trial->chkGroups->setChecked(v.groups);
        trial->cmdOK->click();
        settle();
        EXPECT_LT(t.elapsed(), 10000);
        picture(trial, QString::fromLatin1(v.png));
    }
    // The loop ended on the consolidated view, so the closing trial is shown once more before its
    // totals are compared.
    trial->cmdClosingTrial->click();
    trial->chkGroups->setChecked(true);
    trial->cmdOK->click();
    settle();
    // Checked first because two blank totals would also be equal.
    EXPECT_FALSE(trial->txtTotalDr->text().isEmpty());
    EXPECT_EQ(trial->txtTotalDr->text(), trial->txtTotalCr->text());
    Windows::Close(trial);
    settle();

    // Sales 1,600; purchases 2,100, as Mehta Mills has no GSTIN and the tax on
    // his bill is no credit but part of the cloth's cost; closing stock at
    // the item's purchase price, 10 x 200: a gross profit of 1,500.
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuFinal(2)")));
    auto *trading = Windows::Find<frmTradingAccount>();
    ASSERT_NE(trading, nullptr);
    trading->cmdOK->click();
    settle();
    const QTreeWidgetItem *closing = rowWith(trading->Lv2, QStringLiteral("Closing Stock"));
    ASSERT_NE(closing, nullptr) << rowsText(trading->Lv2, 1).toStdString();
    EXPECT_EQ(Val(closing->text(2)), 2000) << rowsText(trading->Lv2, 2).toStdString();
    const QTreeWidgetItem *profit = rowWith(trading->Lv1, QStringLiteral("Gross Profit for the Period"));
    ASSERT_NE(profit, nullptr) << rowsText(trading->Lv1, 1).toStdString();
    EXPECT_EQ(Val(profit->text(2)), 1500);
    picture(trading, QStringLiteral("trading"));
    Windows::Close(trading);
    settle();

    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuFinal(1)")));
    auto *pl = Windows::Find<frmProfitLoss>();
    ASSERT_NE(pl, nullptr);
    pl->cmdOK->click();
    settle();
    // Asks that the row is there; its amount is not compared, and the list's texts are printed if
    // it is missing.
    EXPECT_NE(rowWith(pl->Lv1, QStringLiteral("Net Profit for the Period")), nullptr) << rowsText(pl->Lv1, 1).toStdString();
    picture(pl, QStringLiteral("profit_loss"));
    Windows::Close(pl);
    settle();

    auto *bs = Windows::Show<frmBalanceSheet>();
    ASSERT_NE(bs, nullptr);
    bs->cmdOK->click();
    settle();
    EXPECT_NE(rowWith(bs->Lv2, QStringLiteral("Closing Stock")), nullptr) << rowsText(bs->Lv2, 1).toStdString();
    // The two totals are compared as shown, so they must agree to the last printed digit.
    EXPECT_EQ(bs->txtLiabilitiesTotal->text(), bs->txtAssetsTotal->text());
    picture(bs, QStringLiteral("balance_sheet"));
    Windows::Close(bs);
    settle();

    auto *stock = Windows::Show<frmStockReport>();
    ASSERT_NE(stock, nullptr);
    stock->cmdOK->click();
    settle();
    const QTreeWidgetItem *cloth = rowWith(stock->Lv1, QStringLiteral("Cloth"));
    ASSERT_NE(cloth, nullptr) << rowsText(stock->Lv1, 1).toStdString();
    QStringList cells;
    for (int c = 0; c < stock->Lv1->columnCount(); ++c)
        cells << cloth->text(c);
    // The quantity and the value are looked for anywhere in the row, so a moved column does not
    // break the check: 10 bought, and 10 x 200 = 2000.00.
    EXPECT_TRUE(cells.contains(QStringLiteral("10.00"))) << cells.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("2000.00"))) << cells.join(QLatin1Char('|')).toStdString();
    picture(stock, QStringLiteral("stock_report"));
    Windows::Close(stock);
    settle();
}

// A bank made from the address book shows in its list at once, and its
// reconciliation statement starts from the opening of 50,000 with nothing
// cleared.
void WorkingDay::bankAndAddressBook()
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("Account")));
    settle();
    auto *book = Windows::Find<frmAddressBook>();
    ASSERT_NE(book, nullptr);
    // Taken before the bank is made, so the list can be held to exactly one row more, whatever
    // accounts a new company starts with.
    const int before = book->ListCount();
    key(book->Lv1, Qt::Key_F3);
    settle();
    auto *a = Windows::Find<frmAccounts>();
    ASSERT_NE(a, nullptr);
    a->txtAccountName->setText(QStringLiteral("State Bank"));
    leave(a->txtAccountName);
    // The group is found by its number and its name read from the company file, so the test does
    // not depend on how the name is spelt there.
    a->cboAccountsGroupName->setCurrentText(
        scalar(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = 12")).toString());
    leave(a->cboAccountsGroupName);
    if (a->cboState->currentText().isEmpty())
        a->cboState->setEditText(QStringLiteral("Maharashtra"));
    a->txtOpBal->setText(QStringLiteral("50000"));
    a->cboDC->setCurrentText(QStringLiteral("Dr."));
    a->cmdAdd->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    Windows::Close(a);
    settle();
    // The test does not reload the list, so the new row must have come from the address book
    // following the save.
    ASSERT_EQ(book->ListCount(), before + 1);
    // The new account may stand at any place in the list, so its row is searched for; -1 stays
    // when it is missing and the assertion below stops the step before the row is read.
    int bank = -1;
    for (int i = 0; i < book->ListCount(); ++i)
        if (book->ListText(i, 0) == QStringLiteral("State Bank"))
            bank = i;
    ASSERT_GE(bank, 0);
    EXPECT_EQ(book->ListText(bank, 5), QStringLiteral("50000.00 Dr."));
    picture(book, QStringLiteral("address_book_new_bank"));
    Windows::Close(book);
    settle();

    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuAB(15)")));
    settle();
    auto *rec = Windows::Find<frmBankReconciliation>();
    ASSERT_NE(rec, nullptr);
    rec->cboAccountName->setCurrentText(QStringLiteral("State Bank"));
    // setCurrentText does nothing on a box without typed text when the list has no such entry, so
    // this catches a bank that was not offered. The failure message prints the group the account
    // was saved in.
    ASSERT_EQ(rec->cboAccountName->currentText(), QStringLiteral("State Bank"))
        << scalar(QStringLiteral("SELECT AccountsGroupID || ' ' || AccountsGroupName FROM Account WHERE AccountName = 'State Bank'"))
               .toString()
               .toStdString();
    rec->period->cmdOK->click();
    settle();
    // The opening of 50,000 is the bank's whole movement, so the statement must begin and end with
    // the same balance.
    EXPECT_EQ(rec->txtOpBal->text(), QStringLiteral("50000.00 Dr."));
    EXPECT_EQ(rec->txtBalance->text(), QStringLiteral("50000.00 Dr."));
    // The books' balance on the date, the opening included: nothing waits.
    EXPECT_EQ(rec->txtX1->text(), QStringLiteral("50000.00"));
    EXPECT_EQ(rec->txtX4->text(), QStringLiteral("50000.00"));
    picture(rec, QStringLiteral("bank_reconciliation"));
    Windows::Close(rec);
    settle();
}

// Checks after each step up to the receipt whether it failed fatally, and stops there, since the
// next step would work on data that was never saved and report misleading faults.
TEST_P(WorkingDay, AShopsFirstDayThroughTheRealWindows)
{
    createCompany();
    if (HasFatalFailure())
        return;
    masters();
    if (HasFatalFailure())
        return;
    order();
    if (HasFatalFailure())
        return;
    orderBook();
    if (HasFatalFailure())
        return;
    delivery();
    if (HasFatalFailure())
        return;
    purchase();
    if (HasFatalFailure())
        return;
    receipt();
    if (HasFatalFailure())
        return;
    books();
    finals();
    // The day book balances.
    EXPECT_NEAR(scalar(QStringLiteral("SELECT sum(Amount1) FROM Ledger")).toDouble(), 0, 0.001);
    // Runs last because it gives one account an opening of 50,000 with no matching entry on
    // another; the balance sheet and the ledger's sum have been checked before that.
    bankAndAddressBook();
}

// The sizes serve the tests written further down as well, since GoogleTest joins values and tests
// by the suite's name when the run starts.
INSTANTIATE_TEST_SUITE_P(BothScreens, WorkingDay, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             // Joined with an "x" because a test's name may hold letters, digits
                             // and underscores but no blanks: 1366x768.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// Cloth bought through the purchase window (10 at 200) is carried into the
// next year by the change of year, quantity and value alike: the new year's
// stock valuation opens with the 10 bought, not with their value alone.
TEST_P(WorkingDay, BoughtStockCarriesIntoTheNextYear)
{
    createCompany();
    if (HasFatalFailure())
        return;
    masters();
    if (HasFatalFailure())
        return;
    // No order is taken in this test, so the stock at the year's end is just the 10 bought.
    purchase();
    if (HasFatalFailure())
        return;
    // Kept before the change of year, because the path is how the closing year's row is told from
    // the new one further down.
    const QString closingYear = gCompanyPath;
    auto *list = Windows::Show<frmCompanyList>();
    ASSERT_NE(list, nullptr);
    list->ScanPending();
    ASSERT_EQ(list->Lv1->Rows(), 1);
    list->SelectRow(0);
    key(list->Lv1, Qt::Key_F8);
    settle();
    auto *change = Windows::Find<frmChangeFinancialYear>();
    ASSERT_NE(change, nullptr);
    // The year holding 10 June 2025 ends on 31 March 2026, so the next one is proposed from the
    // day after.
    EXPECT_EQ(change->dtpStartDate->date(), QDate(2026, 4, 1));
    picture(change, QStringLiteral("change_year"));
    MsgBox::History().clear();
    change->cmdCreateCompany->click();
    settle();
    ASSERT_TRUE(shown(QStringLiteral("Financial Year Changed Sucessfully"))) << MsgBox::LastText().toStdString();

    list = Windows::Find<frmCompanyList>();
    ASSERT_NE(list, nullptr);
    list->ScanPending();
    ASSERT_EQ(list->Lv1->Rows(), 2);
    int next = -1;
    // Takes the row whose path is not the closing year's. Both paths are cleaned first, so a
    // doubled separator or a "." in one of them does not make the same folder look like another.
    for (int i = 0; i < list->Lv1->Rows(); ++i)
        if (QDir::cleanPath(list->rowText(i, 2)) != QDir::cleanPath(closingYear))
            next = i;
    ASSERT_GE(next, 0);
    list->SelectRow(next);
    ASSERT_TRUE(list->GetLoadCompany());
    settle();
    auto *login = Windows::Find<frmLogin>();
    ASSERT_NE(login, nullptr);
    // The login made with the company must work in the new year's company too.
    login->txtUserName->setText(QStringLiteral("owner"));
    login->txtPassword->setText(QStringLiteral("Secret9"));
    login->cmdLogin->click();
    settle();
    // Asserted before the valuation is read: had the closing year been loaded again, its own stock
    // would give the same 10 and 2000 and the check would mean nothing.
    ASSERT_EQ(gFYStart, QDate(2026, 4, 1));
    main->MnuItemEnable();

    auto *valuation = Windows::Show<frmStockValuation>();
    ASSERT_NE(valuation, nullptr);
    valuation->dtpDate->setDate(QDate(2026, 4, 1));
    valuation->cmdOK->click();
    settle();
    const QTreeWidgetItem *cloth = rowWith(valuation->lv1, QStringLiteral("Cloth"));
    ASSERT_NE(cloth, nullptr) << rowsText(valuation->lv1, 1).toStdString();
    // Column 3 is read as the quantity and column 9 as the value: 10 x 200 = 2000.
    EXPECT_EQ(Val(cloth->text(3)), 10) << cloth->text(3).toStdString();
    EXPECT_EQ(Val(cloth->text(9)), 2000) << cloth->text(9).toStdString();
    picture(valuation, QStringLiteral("next_year_stock_valuation"));
    Windows::Close(valuation);
    settle();
}

}  // namespace working_day_test

namespace working_day_test {

// The day's order reopened from the order book, its line taken up, 3 typed
// in Qty over the 2 saved, Enter, a click in the Amount box, Enter, Update:
// the line is saved with the basic amount and the tax of three, the book
// shows the new amount and the day book still balances.
TEST_P(WorkingDay, AQuantityChangedOnAReopenedLineIsSavedWithItsAmount)
{
    // The fixture starts afresh for each test, so the company, the masters and the order are made
    // again. orderBook is left out, so the order is reopened as it was first saved.
    createCompany();
    if (HasFatalFailure())
        return;
    masters();
    if (HasFatalFailure())
        return;
    order();
    if (HasFatalFailure())
        return;
    // The starting point, read as text: 2 x 800 = 1600 and 5 % = 80. The table holds this one
    // line, as the second order was given up, so the query needs no condition.
    ASSERT_EQ(scalar(QStringLiteral("SELECT Qty || '/' || BasicAmount || '/' || TaxAmount FROM Inventory")).toString(),
              QStringLiteral("2.0/1600.0/80.0"));
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnusaleIn")));
    settle();
    auto *book = Windows::Find<frmSaleBills>();
    ASSERT_NE(book, nullptr);
    book->Lv1Load();
    ASSERT_EQ(book->Lv1->rowCount(), 1);
    book->Lv1->setCurrentCell(0, 1);
    emit book->Lv1->itemDoubleClicked(book->Lv1->item(0, 1));
    settle();
    auto *w = Windows::Find<frmSale>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    // Raised directly, as a double-click on the line would; it takes the line back into the entry
    // boxes, where the quantity is then changed.
    emit w->Lv1->cellDoubleClicked(0, 2);
    settle();
    w->txtQty->setFocus();
    type(w->txtQty, QStringLiteral("3"));
    enter(w->txtQty);
    // The focus really moves here, with the mouse as its reason, because the way the user goes
    // from Qty to the amount is part of what is tested; a bare focus event would not take the
    // focus away from Qty.
    w->txtSubtotal->setFocus(Qt::MouseFocusReason);
    settle();
    enter(w->txtSubtotal);
    settle();
    // Still one row: Enter must put the changed line back in its place, not add a second one.
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    // 3 x 800 = 2400, and with 5 % tax of 120 the total is 2520. Amounts left from the quantity of
    // two would read 1600 and 1680.
    EXPECT_EQ(w->Draft().lines[0][Orders::kBasicAmt], QStringLiteral("2400.00"));
    EXPECT_EQ(w->txtTotalAmount->text(), QStringLiteral("2520.00"));
    picture(w, QStringLiteral("order_reopened_quantity"));
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    MsgBox::ScriptAnswer(MsgBox::vbNo);  // no print
    w->cmdSave->click();
    settle();
    ASSERT_TRUE(shown(QStringLiteral("Order Entry Saved"))) << MsgBox::LastText().toStdString();
    // The draft was right before the save; this reads the stored line, where quantity, basic,
    // taxable and tax amounts must have changed together.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Qty || '/' || BasicAmount || '/' || TaxableAmt || '/' || TaxAmount FROM Inventory"))
                  .toString(),
              QStringLiteral("3.0/2400.0/2400.0/120.0"));
    // The voucher's total and the ledger are checked as well as the line, since an update that
    // touched the line alone would leave them at the old amount.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE TransactionType = 'Order'")).toDouble(), 2520);
    EXPECT_NEAR(scalar(QStringLiteral("SELECT sum(Amount1) FROM Ledger")).toDouble(), 0, 0.001);
    if (QWidget *bill = Windows::Find(QStringLiteral("frmPrintBill")))
        Windows::Close(bill);
    Windows::Close(w);
    settle();
    // Loaded by hand here, so this checks what the book shows of the saved order, not whether it
    // refreshes by itself as the order book step does.
    book->Lv1Load();
    ASSERT_EQ(book->Lv1->rowCount(), 1);
    QStringList cells;
    for (int c = 0; c < book->Lv1->columnCount(); ++c)
        cells << (book->Lv1->item(0, c) ? book->Lv1->item(0, c)->text() : QString());
    EXPECT_TRUE(cells.contains(QStringLiteral("2520.00"))) << cells.join(QLatin1Char('|')).toStdString();
    picture(book, QStringLiteral("order_book_after_quantity"));
}

}  // namespace working_day_test
