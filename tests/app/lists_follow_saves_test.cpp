// Every list, register and book left open on the screen follows every save,
// whichever entry window made it. The lists are opened from the main
// window's menus (and their OK pressed) before anything is entered; then the
// order, purchase, GST voucher, payment, receipt, journal, contra, bank
// entry, quick payment and receipt and delivery windows each save, update
// and delete a voucher as the user does it. After each, every open list
// must show what the same list opened afresh shows, and the GST voucher
// list and the purchase bills list what the books hold. A picture of each
// list at the end.

#include <gtest/gtest.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QMap>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <functional>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "gst/frmGSTR3B.h"
#include "orders/frmDelivery.h"
#include "orders/frmSale.h"
#include "purchases/PurchaseBillList.h"
#include "purchases/frmPurchaseBillList.h"
#include "purchases/frmPurchaseGST.h"
#include "support/MainWindowTest.h"
#include "ui/grid/LynxGrid.h"
#include "vouchers/frmBankEntry.h"
#include "vouchers/frmGSTEntry.h"
#include "vouchers/frmGSTEntryList.h"
#include "vouchers/frmPayment.h"
#include "vouchers/frmQuickPayment.h"

namespace lists_follow_saves_test {

// Hands one key press straight to the widget, with no modifiers and no release. sendEvent is
// synchronous, so whatever the press sets off has run by the time the next statement starts. The
// window needs no real keyboard focus for it.
void key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// setText and setCurrentText send no key event, so a handler waiting for Return would not run
// after them. The entry helpers below therefore set a box and then press Return in it, box after
// box.
void enter(QWidget *w)
{
    key(w, Qt::Key_Return);
}

// Tells the widget that focus came by Tab without moving the real focus. The reason matters: the
// pick list test near the end sends other reasons to the same box and expects other results.
void focusIn(QWidget *w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

// Types character by character, so that handlers of key presses and edits run for each letter as
// they do for a user. The key code is 0 because the line edit takes the character from the event's
// text. What the box held is cleared first.
void type(QLineEdit *e, const QString &text)
{
    e->clear();
    for (const QChar c : text)
        key(e, 0, QString(c));
}

// Everything a list window shows of the books: the rows of each of its
// lists and grids and the text of each of its boxes.
void rowsOf(const QAbstractItemModel *m, const QModelIndex &parent, QStringList &out)
{
    // Depth first: a row is written before its children, one line per row with its cells joined by
    // a bar. The output thus depends on the order of the rows as well as on their text.
    for (int r = 0; r < m->rowCount(parent); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(parent); ++c)
            cells << m->index(r, c, parent).data().toString();
        out << cells.join(QLatin1Char('|'));
        // The check stops endless recursion. An invalid index stands for the root of the model, so
        // passing one on would start again at the top rows. Children are looked for under column 0
        // only.
        if (m->index(r, 0, parent).isValid())
            rowsOf(m, m->index(r, 0, parent), out);
    }
}

// `detail`: lists that show the lines of the list's chosen row (checked on
// their own: a list opened afresh has no row chosen).
QString shows(QWidget *w, const QStringList &detail = {})
{
    // Collects the item views first, then the grids, then the visible line edits, into one text.
    // Two windows of the same class holding the same data give equal texts, which is what
    // checkEveryList compares.
    QStringList out;
    // Header views are left out because they are item views too and would add rows of their own,
    // and so are the drop-down lists inside combo boxes. The window() test leaves out views that
    // sit in another top-level window below this one.
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
        if (v->window() == w->window() && v->model() && !qobject_cast<QHeaderView *>(v) &&
            !qobject_cast<QComboBox *>(v->parentWidget()) &&
            !detail.contains(v->objectName())) {
            // The object name goes in ahead of the rows, so that a row which turns up in the wrong
            // list of the window shows as a difference.
            out << QStringLiteral("[%1]").arg(v->objectName());
            rowsOf(v->model(), QModelIndex(), out);
        }
    // LynxGrid is read through its own Rows, Cols and CellText, not through an item model. The
    // detail names are not applied here, so they can only leave out item views.
    for (LynxGrid *g : w->findChildren<LynxGrid *>()) {
        out << QStringLiteral("[%1]").arg(g->objectName());
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->Cols(); ++c)
                cells << g->CellText(r, c);
            out << cells.join(QLatin1Char('|'));
        }
    }
    // The boxes on show (a frame's hidden boxes hold the window's own work).
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (e->window() == w->window() && e->isVisibleTo(w) && !e->objectName().isEmpty() &&
            !qobject_cast<QComboBox *>(e->parentWidget()))
            out << e->objectName() + QLatin1Char('=') + e->text();
    return out.join(QLatin1Char('\n'));
}

// A list as the user opens it: its menu command (none: shown as its menu
// window shows it), then its OK where it has one (the name of the button
// that fills it).
struct ListWindow {
    // The menu command's name as RunMenuCommand takes it. With nullptr, openList shows the window
    // by its registry name instead.
    const char *menu;
    // The name under which the window registry shows and finds the list. It also ends the file
    // name of the list's picture.
    const char *window;
    const char *ok;  // nullptr: the window fills itself on opening
    // Object names of views that shows() leaves out. The default is an empty list, so a row of
    // kLists gives it only where needed, as the purchase bills list does for Lv2.
    QStringList detail = {};
};

// The one table behind opening, comparing and picturing the lists: a row added here is covered by
// all three. The order is the order of opening and of checking.
const ListWindow kLists[] = {
    {"mnuGSTVoucher", "frmGSTEntryList", nullptr},
    {"mnuPurchase", "frmPurchaseBillList", nullptr, {QStringLiteral("Lv2")}},
    {"mnusaleIn", "frmSaleBills", nullptr},
    {"mnuDelivery", "frmDelivery", nullptr},
    {"mnuAB(5)", "frmPaymentRegister", "cmdOK"},
    {"mnuAB(1)", "frmQuickPaymentRegister", "cmdOK"},
    {"mnuAB(13)", "frmBankEntryRegister", "cmdOK"},
    {"mnuAB(17)", "frmAllLedger", "cmdOK"},
    {"mnuAB(18)", "frmGroupLedger", "cmdOK"},
    {"mnuAB(21)", "frmOtherChargeReport", "cmdOK"},
    {"mnudaybook", "frmDayBook", "cmdOK"},
    {"mnudaybookcashbook", "frmDayBookDetailed", "cmdOK"},
    {"mnuLedger", "frmLedgerList", nullptr},
    {"mnuCashBankBook", "frmCashBankBook", "cmdOK"},
    {"mnucashbooksummary", "frmCashBookSummary", "cmdOK"},
    {"mnuMonthlySummary", "frmMonthlySummary", "cmdOK"},
    {"mnutrailbalnce", "frmTrial", "cmdOK"},
    {"mnuoutstadinh", "frmOutstanding", "cmdOK"},
    {"mnuFinal(0)", "frmBalanceSheet", "cmdOK"},
    {"mnuFinal(1)", "frmProfitLoss", "cmdOK"},
    {"mnuSaleRegister", "frmSaleRegister", "cmdOK"},
    {"mnuStatement", "frmStatement", "cmdOK"},
    {"mnuOrderSummary", "frmOrderSummary", "cmdOK"},
    {"mnuSaleSummary", "frmSaleSummary", "cmdOK"},
    {"mnuSA(5)", "frmDailySaleStatement", "cmdOK"},
    {"mnuSA(6)", "frmItemsSale", "cmdOK"},
    {"mnuStock(1)", "frmStockReport", "cmdOK"},
    {"mnuStock(5)", "frmStockStatus", "cmdOK"},
    {"mnuStock(8)", "frmDailyStock", "cmdOK"},
    {"mnuStock(9)", "frmStockValuation", "cmdOK"},
    {"mnuGST(4)", "frmGSTSummary", "cmdOK"},
    {"mnuGST(12)", "frmGSTR4", "cmdOK"},
    {"mnuFinal(2)", "frmTradingAccount", "cmdOK"},
    {"mnuFinal(4)", "frmDepriciation", "cmdOK"},
    {"mnuFinal(5)", "frmItemTrading", "cmdOK"},
    {"mnuAutoCollectionReport", "frmCollectionRegisterAuto", "cmdOK"},
    {"mnuAB(12)", "frmContinueLedger", "cmdGo"},
    {"mnuTryDateRegister", "frmTryDateRegister", "cmdOK"},
    {"mnuMeasurementRegister", "frmMeasurementRegister", "cmdOK"},
    {"mnuSA(1)", "frmSaleGroupWise", "cmdOK"},
    {"mnuSA(7)", "frmDateWiseItemSale", "cmdOK"},
    {"mnuStock(3)", "frmItemWiseStock", "cmdOK"},
    {"mnuStock(7)", "frmDayBookStock", "cmdOK"},
    {"mnuStock(14)", "frmStockRequiredAsOrder", "cmdOK"},
    {"mnuGST(1)", "frmGSTR3B", "cmdOK1"},
    {"mnuGST(14)", "frmGSTR8Comp", "cmdOK"},
    {"mnuGST(16)", "frmGSTR9", "cmdOK"},
    {"mnuOther(1)", "frmMissingSaleBillNo", "cmdOK"},
    {"mnuOther(2)", "frmMissingRectNo", "cmdOK"},
    // The GST return sections, opened from their return's menu window.
    {nullptr, "frmGSTR1", "cmdOK"},
    {nullptr, "frmGSTR2", "cmdOK"},
    {nullptr, "frmGSTRegister", "cmdOK"},
    {nullptr, "frmGSTHSNSummary", "cmdOK"},
};

// Holds the seeded books, the list checks and one driver per entry window, shared by the whole-day
// cases and the single tests. Many helpers use ASSERT, which leaves only the helper itself, so a
// caller that needs the result must look at HasFatalFailure() before going on.
class ListsFollowSaves : public MainWindowTest {
protected:
    // Writes the starting books directly with SQL. The names put in here are the ones the drivers
    // type or pick later, so renaming an account, item, type or slab means changing the driver
    // that uses it as well.
    void BeforeMainWindow() override
    {
        const Db &db = gCompanyDb;
        // A fixed clock keeps the outcome free of the day the test is run on. 20 June 2025 lies
        // inside the financial year inserted below and is also the date of the seeded receipt.
        Clock::setNow(QDateTime(QDate(2025, 6, 20), QTime(10, 0)));
        // The years already stored are removed first, which leaves the one inserted next as the
        // only financial year.
        db.exec(QStringLiteral("DELETE FROM FinancialYear"));
        db.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        // There is no WHERE, so the values go into whatever rows Options holds. On an empty table
        // the statement would change nothing.
        db.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date', OT53 = 'Pick Current System Date', YN3 = 1, "
                               "OT24 = 'N', ON36 = 0, ON41 = 0, AskForBillPrinting = 'N', OT78 = 'N', OT33 = 'N', ON7 = 0, "
                               "ON44 = 0, ON47 = 0, AllowRestrictedEntries = 'Y'"));
        // plainSave types no voucher number for a payment or a receipt, so the numbers have to
        // come from the program.
        db.exec(QStringLiteral("UPDATE VoucherNumbering SET Payment = 'Automatic', Receipt = 'Automatic'"));
        // Aarav Textiles is the party of GST vouchers and orders, Mehta Mills the supplier of
        // purchases, and Rent, HDFC Bank and Ravi Traders serve the payment forms. BillByBill is 0
        // for all five. Cash and Sales are used further down without being inserted here.
        db.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, OT21, PartyType, "
            "BillByBill, OpBal, DC, OpBal1, Amount1) VALUES "
            "(101, 'Rent', 25, 'Indirect Expenses', '', '', '', 0, 0, 'D', 0, 0), "
            "(9001, 'Aarav Textiles', 16, 'SUNDRY DEBTORS', '27', '27ABCDE1234F1Z5', 'Regular', 0, 0, 'D', 0, 0), "
            "(5001, 'Mehta Mills', 17, 'Sundry Creditors', '27', '27ABCDE1234F1Z6', 'Dealer', 0, 0, 'C', 0, 0), "
            "(5101, 'HDFC Bank', 12, 'Bank Accounts', '', '', '', 0, 1000, 'D', 1000, 1000), "
            "(5003, 'Ravi Traders', 16, 'SUNDRY DEBTORS', '', '', '', 0, 0, 'D', 0, 0)"));
        // gstSave picks this sale type by its name.
        db.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                               "(901, 'B Retail', 'Taxable', 'R/')"));
        // purchaseHeader picks this purchase type by its name.
        db.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                               "(41, 'GST Purchase', 'Taxable')"));
        // Leaves the slab inserted next as the only one. gstSave passes the slab box with Return
        // and picks nothing itself.
        db.exec(QStringLiteral("DELETE FROM VatSlab"));
        db.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxSystem, SGSTPercentage, CGSTPercentage, "
                               "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES (61, 'GST 5%', 'GST', 2.5, 2.5, 5, 0, "
                               "'GST')"));
        // Both items carry slab 61. Purchases reach Shirting by typing "shirt", while orders name
        // Trouser in full.
        db.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, OM2, VatSlabID, VatSlabName, SalePrice, HSNCode, "
                               "ItemGroupID, ItemGroupName, SrNo, SaleAccountID, SaleAccountName) VALUES "
                               "(71, 'Shirting', 'SH', 61, 'GST 5%', 120, '5208', 3, 'Cloth', 'N', 4, 'Sales'), "
                               "(72, 'Trouser', 'TR', 61, 'GST 5%', 600, '6203', 3, 'Cloth', 'N', 4, 'Sales')"));
        // A receipt of the day already in the books: every list's proposed
        // period holds the day from the start.
        db.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, PartyName, EntryDate, "
                               "TotalAmount) VALUES (1, 'Receipt', 'Receipt', 1, 'Ravi Traders', '2025-06-20', 50)"));
        // The receipt's two sides balance. Amount is positive on both rows and DC tells the side,
        // while Amount1 carries the sign: 50 for Cash and -50 for Ravi Traders, together 0.
        db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, "
                               "Amount1, ON5) VALUES (1, 'Receipt', '2025-06-20', 1, 'Cash', 50, 'D', 50, 0), "
                               "(1, 'Receipt', '2025-06-20', 5003, 'Ravi Traders', 50, 'C', -50, 0)"));
    }

    // Reads one value from the books with SQL and not through a window, so a check built on it
    // does not depend on what a list happens to show. The args fill the question marks in the
    // statement.
    static QVariant value(const QString &sql, const QVariantList &args = {}) { return gCompanyDb.scalar(sql, args); }

    // Returns nullptr when the command or window does not open, when the registry does not find
    // the window, or when the named OK button is missing. A misspelt row of kLists therefore fails
    // the caller's check instead of passing unnoticed.
    QWidget *openList(const ListWindow &l)
    {
        // With a menu name the command is run and must report success. Without one, as for
        // frmGSTR1, the window is shown through the registry and a null result counts as failure.
        if (l.menu ? !main->RunMenuCommand(QString::fromLatin1(l.menu)) : !Windows::Show(QString::fromLatin1(l.window)))
            return nullptr;
        // Work the opening left in the event queue is run before the window is looked up. The same
        // is done after the OK press, before anyone reads the rows.
        settle();
        QWidget *w = Windows::Find(QString::fromLatin1(l.window));
        if (w && l.ok) {
            // The button is found by its object name, so this works for list windows whose classes
            // are not included here.
            auto *ok = w->findChild<QPushButton *>(QString::fromLatin1(l.ok));
            if (!ok)
                return nullptr;
            ok->click();
            settle();
        }
        return w;
    }
    // Stops at the first list that fails to open and names it. The failure ends only this method,
    // which is why its callers check HasFatalFailure() next.
    void openEveryList()
    {
        for (const ListWindow &l : kLists)
            ASSERT_NE(openList(l), nullptr) << l.window;
    }

    // What every open list shows against the same list opened afresh (which
    // then stays open for the next step), and the two lists of vouchers
    // against the books.
    void checkEveryList(const char *step)
    {
        SCOPED_TRACE(step);
        settle();
        // These two checks have to come before the loop. The loop closes and reopens each list,
        // and after that they would be looking at freshly opened windows and not at the ones that
        // followed the step.
        checkGstList();
        checkPurchaseList();
        for (const ListWindow &l : kLists) {
            QWidget *w = Windows::Find(QString::fromLatin1(l.window));
            ASSERT_NE(w, nullptr) << l.window << " stays open";
            // Taken before the window is closed, since it is the only record of what the open list
            // had come to show.
            const QString followed = shows(w, l.detail);
            // The old window has to go first. Otherwise the list could end up compared with
            // itself, which would prove nothing.
            Windows::Close(w);
            settle();
            QWidget *fresh = openList(l);
            ASSERT_NE(fresh, nullptr) << l.window;
            // An EXPECT, so one list that lags behind does not hide the state of the lists after
            // it. Both sides leave out the same detail views.
            EXPECT_EQ(followed.toStdString(), shows(fresh, l.detail).toStdString()) << l.window << " after " << step;
        }
    }
    // Compares the list with the books as pairs of voucher number and bill number. Voucher 3 with
    // bill R/77 gives "3/R/77" on both sides, so a missing row, a surplus row or an old bill
    // number each shows.
    void checkGstList()
    {
        auto *w = Windows::Find<frmGSTEntryList>();
        ASSERT_NE(w, nullptr);
        QStringList listed, stored;
        for (int i = 0; i < w->Lv1->topLevelItemCount(); ++i)
            listed << w->Lv1->topLevelItem(i)->text(0) + QLatin1Char('/') + w->Lv1->topLevelItem(i)->text(5);
        // Joining with NULL gives NULL in SQL, so a voucher stored without any bill number would
        // come out as an empty text here and not as "3/". The comparison needs a non-null
        // PurchaseBillNo on each GST voucher.
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "SELECT VoucherID || '/' || PurchaseBillNo FROM Voucher WHERE SubType = 'GST Entry' ORDER BY VoucherID"));
        while (q.next())
            stored << q.value(0).toString();
        // Both sides are sorted as text, so the order of rows in the list is not part of this
        // check. Text order puts "10/" before "9/", but it does so on both sides alike.
        listed.sort();
        stored.sort();
        EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), stored.join(QLatin1Char(' ')).toStdString())
            << "the GST voucher list holds the books' GST vouchers";
        // The total box must agree with the sum in the books. With no GST voucher left sum() is
        // NULL, and coalesce makes it 0, so the box is then expected to show a formatted zero.
        EXPECT_EQ(w->t4->text().toStdString(),
                  Format2(value(QStringLiteral("SELECT coalesce(sum(TotalAmount), 0) FROM Voucher WHERE SubType = 'GST Entry'"))
                              .toDouble())
                      .toStdString());
    }
    // Works like the GST check, with the voucher number in column 1 and the amount in column 9. It
    // also covers Lv2, the list that the comparison with a fresh window leaves out.
    void checkPurchaseList()
    {
        auto *w = Windows::Find<frmPurchaseBillList>();
        ASSERT_NE(w, nullptr);
        QStringList listed, stored;
        for (int i = 0; i < w->Lv1->topLevelItemCount(); ++i)
            listed << w->Lv1->topLevelItem(i)->text(1) + QLatin1Char('/') + w->Lv1->topLevelItem(i)->text(9);
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "SELECT VoucherID, TotalAmount FROM Voucher WHERE TransactionType = 'Purchase' ORDER BY VoucherID"));
        // The stored amount goes through Format2 because the list holds formatted text. Comparing
        // the raw number would fail on the decimals alone.
        while (q.next())
            stored << q.value(0).toString() + QLatin1Char('/') + Format2(q.value(1).toDouble());
        EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), stored.join(QLatin1Char(' ')).toStdString())
            << "the purchase bills list holds the books' bills at their amounts";
        // The chosen bill's lines as stored (none when no bill is chosen).
        QStringList lines, storedLines;
        // Takes all columns of Lv2, so BillLines has to give the same number of cells in the same
        // order. A column added to one and not to the other fails here.
        for (int i = 0; i < w->Lv2->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < w->Lv2->columnCount(); ++c)
                cells << w->Lv2->topLevelItem(i)->text(c);
            lines << cells.join(QLatin1Char('|'));
        }
        if (w->Lv1->currentItem())
            for (const QStringList &l : Purchases::BillLines(gCompanyDb, w->Lv1->currentItem()->text(1).toLongLong()))
                storedLines << l.join(QLatin1Char('|'));
        EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), storedLines.join(QLatin1Char('\n')).toStdString());
        // The box must hold the sum over all purchases in the books, again 0 when there are none.
        EXPECT_EQ(w->txtNetAmount->text().toStdString(),
                  Format2(value(QStringLiteral("SELECT coalesce(sum(TotalAmount), 0) FROM Voucher WHERE "
                                               "TransactionType = 'Purchase'"))
                              .toDouble())
                      .toStdString());
    }

    // ---- The entry windows, as the user drives them ----

    static qint64 lastId(const QString &where)
    {
        // The highest number stands for the voucher saved last, which the update and delete steps
        // work on. With no match max() is NULL and the result is 0. The condition is pasted into
        // the SQL as it stands, so it must be a complete expression written in this code.
        return value(QStringLiteral("SELECT max(VoucherID) FROM Voucher WHERE ") + where).toLongLong();
    }
    // An entry window as its menu command opens it.
    template <class W>
    W *byMenu(const char *menu)
    {
        // The menu command also settles the kind of the form: payment, receipt, journal and contra
        // all open frmPayment. The result is nullptr when the command fails or no window of class
        // W is found.
        if (!main->RunMenuCommand(QString::fromLatin1(menu)))
            return nullptr;
        settle();
        return Windows::Find<W>();
    }
    // A press of Save that must add one voucher of the kind.
    static void savesOne(const QString &where, const std::function<void()> &press)
    {
        // Counts before and after the press and wants exactly one more. For receipts the seeded
        // one makes the count go from 1 to 2. A save that was refused, or that posted twice, fails
        // with the text of the last message box.
        const QString count = QStringLiteral("SELECT count(*) FROM Voucher WHERE ") + where;
        const int before = value(count).toInt();
        press();
        ASSERT_EQ(value(count).toInt(), before + 1) << MsgBox::LastText().toStdString();
    }
    // Looks in the Voucher table for the number and expects no row. A delete that was refused
    // fails with the last message, which usually tells the reason.
    static void deleted(qint64 id)
    {
        ASSERT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID = ?"), {id}).toInt(), 0)
            << MsgBox::LastText().toStdString();
    }
    // The row of a voucher made current, as a click on it does.
    static void chooseRow(QTreeWidget *list, int idColumn, qint64 id)
    {
        // If no row carries the number, the current row stays as it was. The callers notice this
        // afterwards, because the entry window then does not hold the wanted voucher. The number's
        // column differs between lists: 0 for GST vouchers, 1 for purchases.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(idColumn) == QString::number(id))
                list->setCurrentItem(list->topLevelItem(i));
    }

    // The cast gives nullptr both when nothing was shown and when the window is of another class,
    // so one null check at the caller covers both.
    frmGSTEntry *gstWindow()
    {
        return qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
    }
    // Fills one voucher with a single line of 1000 and saves it. The boxes are passed in a fixed
    // order, header first, then the line, and each Return lets the window take in a box before the
    // next one is filled.
    void gstSave()
    {
        frmGSTEntry *w = gstWindow();
        ASSERT_NE(w, nullptr);
        enter(w->cboEntry);
        enter(w->cboPaymentTerms);
        w->cboPartyName->setCurrentText(QStringLiteral("Aarav Textiles"));
        enter(w->cboPartyName);
        w->cboSaleTypeName->setCurrentText(QStringLiteral("B Retail"));
        enter(w->cboSaleTypeName);
        enter(w->txtPurchaseBillNo);
        enter(w->cboVatSlabName);
        w->txtDescription->setText(QStringLiteral("Stitching"));
        enter(w->txtDescription);
        enter(w->txtHSNCode);
        w->txtBasicAmt->setText(QStringLiteral("1000"));
        enter(w->txtBasicAmt);
        enter(w->cboTransactionAccountName);
        enter(w->txtUnit);
        enter(w->txtWeight);
        enter(w->txtTotalValue);
        // The line must have moved from the boxes into Lv1 by now. If a Return above was not
        // accepted the test stops here, and not later with a less telling failure of the save.
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        // cmdNew is the button that stores the voucher in this window. Its caption turns to
        // "&Update" once a stored voucher is loaded, which gstReopenFromList relies on.
        savesOne(QStringLiteral("SubType = 'GST Entry'"), [&] {
            w->cmdNew->click();
        });
    }
    // Reopened from the GST voucher list, as the user does it.
    frmGSTEntry *gstReopenFromList(qint64 id)
    {
        // Needs the GST voucher list to be open already. The window is returned only when its
        // button reads "&Update", so a blank form can't be mistaken for the reopened voucher and
        // saved as a new one.
        auto *list = Windows::Find<frmGSTEntryList>();
        if (!list)
            return nullptr;
        chooseRow(list->Lv1, 0, id);
        list->OpenSelectedRecord();
        settle();
        frmGSTEntry *w = Windows::Find<frmGSTEntry>();
        return w && w->cmdNew->text() == QStringLiteral("&Update") ? w : nullptr;
    }
    // Changes the bill number alone, which the list shows in column 5. The new number is read back
    // from the books, so an update that never reached them fails here and not in the list checks.
    void gstUpdate()
    {
        const qint64 id = lastId(QStringLiteral("SubType = 'GST Entry'"));
        frmGSTEntry *w = gstReopenFromList(id);
        ASSERT_NE(w, nullptr);
        w->txtPurchaseBillNo->setText(QStringLiteral("R/77"));
        w->cmdNew->click();
        ASSERT_EQ(value(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
                  QStringLiteral("R/77"))
            << MsgBox::LastText().toStdString();
    }
    void gstDelete()
    {
        const qint64 id = lastId(QStringLiteral("SubType = 'GST Entry'"));
        frmGSTEntry *w = gstReopenFromList(id);
        ASSERT_NE(w, nullptr);
        // The answers are queued before the click because click() returns only after the handler
        // is done, and a message box would otherwise come up with no answer waiting. They are used
        // in this order: Yes, then OK.
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        w->cmdDelete->click();
        deleted(id);
    }

    frmPurchaseGST *purchaseWindow()
    {
        // As the bill list's New opens it, without closing the list.
        auto *w = qobject_cast<frmPurchaseGST *>(Windows::Show(QStringLiteral("frmPurchaseGST")));
        // The captions and the type are filled in only while the button reads "&Save". A stored
        // bill that is open for update keeps what it was loaded with.
        if (w && w->cmdSave->text() == QStringLiteral("&Save")) {
            w->lblHeader->setText(QStringLiteral("PURCHASE"));
            w->setWindowTitle(QStringLiteral("PURCHASE"));
            w->txtTranType->setText(QStringLiteral("Purchase"));
        }
        return w;
    }
    // "shirt" is only the start of an item's name, so the line depends on the pick list finding
    // Shirting and Return taking it. The Returns in the price and subtotal boxes then carry the
    // line into Lv1 at the proposed price.
    void purchaseLine(frmPurchaseGST *w, const QString &qty)
    {
        focusIn(w->txtItemName);
        type(w->txtItemName, QStringLiteral("shirt"));
        enter(w->txtItemName);
        type(w->txtQty, qty);
        enter(w->txtSelectedPrice);
        enter(w->txtSubtotal);
    }
    // The supplier, the purchase type and the bill number, as typed.
    static void purchaseHeader(frmPurchaseGST *w, const QString &billNo)
    {
        // The supplier is typed in small letters on purpose. The box must then hold "Mehta Mills"
        // as stored, which shows that an account was picked and that the typed text was not just
        // left standing.
        focusIn(w->txtAccount);
        type(w->txtAccount, QStringLiteral("mehta mills"));
        enter(w->txtAccount);
        ASSERT_EQ(w->txtAccount->text(), QStringLiteral("Mehta Mills"));
        w->cboPurchaseType->setCurrentText(QStringLiteral("GST Purchase"));
        enter(w->cboPurchaseType);
        focusIn(w->txtBillNo);
        w->txtBillNo->setText(billNo);
        enter(w->txtBillNo);
    }
    // Enters one line of five pieces, the quantity purchaseUpdate counts on. The bill number is
    // fixed, and in the day's steps the first bill is deleted before this runs again, so two bills
    // don't share it.
    void purchaseSave()
    {
        frmPurchaseGST *w = purchaseWindow();
        ASSERT_NE(w, nullptr);
        purchaseHeader(w, QStringLiteral("MT-101"));
        // purchaseHeader is a function of its own, so its failed ASSERT returns here. Without this
        // check the line would be entered on a bill without a supplier.
        if (HasFatalFailure())
            return;
        purchaseLine(w, QStringLiteral("5"));
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        savesOne(QStringLiteral("TransactionType = 'Purchase'"), [&] {
            w->cmdSave->click();
        });
    }
    // Reopened from the purchase bills list, as the user does it.
    frmPurchaseGST *purchaseReopenFromList(qint64 id)
    {
        // Needs the purchase bills list to be open. As with GST vouchers, a window whose button
        // does not read "&Update" is refused.
        auto *list = Windows::Find<frmPurchaseBillList>();
        if (!list)
            return nullptr;
        chooseRow(list->Lv1, 1, id);
        list->OpenSelectedRecord();
        settle();
        frmPurchaseGST *w = Windows::Find<frmPurchaseGST>();
        return w && w->cmdSave->text() == QStringLiteral("&Update") ? w : nullptr;
    }
    void purchaseUpdate()
    {
        const qint64 id = lastId(QStringLiteral("TransactionType = 'Purchase'"));
        // The old total has to be read before the save overwrites it, since the expected new total
        // is worked out from it.
        const double was = value(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble();
        frmPurchaseGST *w = purchaseReopenFromList(id);
        ASSERT_NE(w, nullptr);
        // Puts the bill's only line back into the entry boxes, so that just the quantity is
        // retyped and the item stays.
        w->TakeLineBack(0);
        type(w->txtQty, QStringLiteral("6"));
        enter(w->txtSelectedPrice);
        enter(w->txtSubtotal);
        w->cmdSave->click();
        // The quantity goes from 5 to 6 at an unchanged price, so the total grows by six fifths:
        // 500 would become 600. The tolerance allows for binary fractions in the stored amounts.
        ASSERT_NEAR(value(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble(),
                    was * 6 / 5, 0.01)
            << MsgBox::LastText().toStdString();
    }
    void purchaseDelete()
    {
        const qint64 id = lastId(QStringLiteral("TransactionType = 'Purchase'"));
        frmPurchaseGST *w = purchaseReopenFromList(id);
        ASSERT_NE(w, nullptr);
        // This delete gets one scripted answer, where the GST voucher and the order get two.
        // Queuing one too many could leave it for a later message box.
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        w->cmdDelete->click();
        deleted(id);
    }

    // The payment form in one of its kinds: two lines, debit and credit.
    frmPayment *paymentWindow(const char *menu) { return byMenu<frmPayment>(menu); }
    // Enters one side of a voucher. The amount gets no Return of its own; the Return in the short
    // narration box is the last one and closes the line.
    static void paymentLine(frmPayment *w, const char *dc, const QString &account, const QString &amount)
    {
        w->cboDC->setCurrentText(QString::fromLatin1(dc));
        enter(w->cboDC);
        w->cboAccountName->setCurrentText(account);
        enter(w->cboAccountName);
        w->txtAmount->setText(amount);
        enter(w->cboShortNarration);
    }
    // Describes one use of the payment form: the menu command, the TransactionType it stores, and
    // the accounts to debit and credit. The accounts must exist in the books under exactly these
    // names.
    struct PlainKind {
        const char *menu, *kind, *debit, *credit;
    };
    // Debits and credits the same 100, so the voucher balances. The two lines are counted before
    // the save, which tells a line that was not accepted from a save that was refused.
    void plainSave(const PlainKind &k)
    {
        frmPayment *w = paymentWindow(k.menu);
        ASSERT_NE(w, nullptr);
        paymentLine(w, "D", QString::fromLatin1(k.debit), QStringLiteral("100"));
        paymentLine(w, "C", QString::fromLatin1(k.credit), QStringLiteral("100"));
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
        const QString where = QStringLiteral("TransactionType = '%1'").arg(QLatin1String(k.kind));
        savesOne(where, [&] {
            w->cmdSave->click();
        });
    }
    // Loads the voucher by its number, empties it and enters both sides again with 150. Changing
    // one side alone would leave the voucher out of balance.
    void plainUpdate(const PlainKind &k)
    {
        const qint64 id = lastId(QStringLiteral("TransactionType = '%1'").arg(QLatin1String(k.kind)));
        ASSERT_TRUE(frmPayment::LoadPaymentForEdit(id));
        frmPayment *w = Windows::Find<frmPayment>();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
        // TakeLineBack has to shorten the list on each call or this loop would not end. The side,
        // account and amount that the last line leaves in the boxes are overwritten by
        // paymentLine.
        while (w->Lv1->topLevelItemCount() > 0)
            w->TakeLineBack(0);
        paymentLine(w, "D", QString::fromLatin1(k.debit), QStringLiteral("150"));
        paymentLine(w, "C", QString::fromLatin1(k.credit), QStringLiteral("150"));
        w->cmdSave->click();
        // Only debit rows are summed. Both sides together would give 300, and a line of the old
        // 100 left in the ledger would make it 250.
        ASSERT_EQ(value(QStringLiteral("SELECT sum(Amount) FROM Ledger WHERE VoucherID = ? AND DC = 'D'"), {id}).toDouble(),
                  150)
            << MsgBox::LastText().toStdString();
    }
    // Loads the voucher in the same way as the update and answers one question with Yes. For
    // receipts the highest number is the one just saved, so the seeded receipt 1 stays in the
    // books.
    void plainDelete(const PlainKind &k)
    {
        const qint64 id = lastId(QStringLiteral("TransactionType = '%1'").arg(QLatin1String(k.kind)));
        ASSERT_TRUE(frmPayment::LoadPaymentForEdit(id));
        frmPayment *w = Windows::Find<frmPayment>();
        ASSERT_NE(w, nullptr);
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        w->cmDelete->click();
        deleted(id);
    }

    frmBankEntry *bankWindow() { return byMenu<frmBankEntry>("mnubankentry"); }
    // Transfers 400 for Ravi Traders. The second account box is only passed with Return, so the
    // voucher goes to whatever account the window has there.
    void bankSave()
    {
        frmBankEntry *w = bankWindow();
        ASSERT_NE(w, nullptr);
        w->cboEntryType->setCurrentText(QStringLiteral("Online Transfer"));
        enter(w->cboEntryType);
        // Called directly once the entry type is chosen and before the accounts are filled in, so
        // that the frame in use is the one for that type.
        w->GetFrameEntryWise();
        w->cboAccountName->setCurrentText(QStringLiteral("Ravi Traders"));
        enter(w->cboAccountName);
        enter(w->cboAccountName1);
        w->txtAmount->setText(QStringLiteral("400"));
        // The condition "1 = 1" counts all vouchers. The save must therefore add exactly one
        // voucher in total, and a second one of any other kind would fail too.
        savesOne(QStringLiteral("1 = 1"), [&] { w->cmdSave->click(); });
    }
    // The stored type is "Online Trf", not the "Online Transfer" picked in the box. Searching by
    // the caption would find nothing and give 0.
    qint64 bankId() { return lastId(QStringLiteral("TransactionType = 'Online Trf'")); }
    // The window is opened first and the voucher is then loaded through the general opener. The
    // caption check on the same pointer proves that the voucher went into this window.
    void bankUpdate()
    {
        const qint64 id = bankId();
        frmBankEntry *w = bankWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
        ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
        w->txtAmount->setText(QStringLiteral("450"));
        w->cmdSave->click();
        ASSERT_EQ(value(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble(), 450)
            << MsgBox::LastText().toStdString();
    }
    // Opens the window and loads the voucher in the same way as the update, then deletes it with a
    // single Yes.
    void bankDelete()
    {
        const qint64 id = bankId();
        frmBankEntry *w = bankWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        w->cmdDelete->click();
        deleted(id);
    }

    frmQuickPayment *quickWindow(const char *menu) { return byMenu<frmQuickPayment>(menu); }
    // Serves quick payments and quick receipts alike: the menu command picks the form and kind is
    // the type it stores. Several steps call the window's own methods directly, so their order
    // here takes the place of the events that would otherwise lead from one to the next.
    void quickSave(const char *menu, const char *kind)
    {
        frmQuickPayment *w = quickWindow(menu);
        ASSERT_NE(w, nullptr);
        w->cboAccountName1->setCurrentText(QStringLiteral("Cash"));
        enter(w->cboAccountName1);
        w->ProposeVchNo();
        w->txtAccountName->setFocus();
        w->txtAccountName->setText(QStringLiteral("ravi"));
        // Fills the account list for "ravi". The list must have at least one row before its first
        // is made current, and ChooseParty then works from that current row.
        w->LvLoadAccount();
        ASSERT_GE(w->LvAccount->topLevelItemCount(), 1);
        w->LvAccount->setCurrentItem(w->LvAccount->topLevelItem(0));
        w->ChooseParty();
        w->txtAmount->setText(QStringLiteral("300"));
        enter(w->txtAmount);
        // The reference frame does not have to appear. When it does, it has to be passed with
        // Continue before the save, and when it does not, the step is skipped.
        if (w->fraRef->isVisibleTo(w))
            w->cmdContinue_Click();
        const QString where = QStringLiteral("TransactionType = '%1'").arg(QLatin1String(kind));
        savesOne(where, [&] {
            w->cmdSave_Click();
        });
    }
    // This window keeps a list of its own vouchers in Lv1, numbers in column 0, and the update
    // starts from there. The caption check catches the case where the number was not in that list
    // and no row was chosen.
    void quickUpdate(const char *menu, const char *kind)
    {
        const qint64 id = lastId(QStringLiteral("TransactionType = '%1'").arg(QLatin1String(kind)));
        frmQuickPayment *w = quickWindow(menu);
        ASSERT_NE(w, nullptr);
        ASSERT_GE(w->Lv1->topLevelItemCount(), 1);
        chooseRow(w->Lv1, 0, id);
        w->OpenSelectedVoucher();
        ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
        w->txtAmount->setText(QStringLiteral("350"));
        enter(w->txtAmount);
        if (w->fraRef->isVisibleTo(w))
            w->cmdContinue_Click();
        w->cmdSave_Click();
        ASSERT_EQ(value(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble(), 350)
            << MsgBox::LastText().toStdString();
    }
    void quickDelete(const char *menu, const char *kind)
    {
        const qint64 id = lastId(QStringLiteral("TransactionType = '%1'").arg(QLatin1String(kind)));
        frmQuickPayment *w = quickWindow(menu);
        ASSERT_NE(w, nullptr);
        // This delete works by ticks and not by the current row. All the other rows are unticked
        // explicitly, so that nothing but the wanted voucher is removed whatever was ticked
        // before.
        for (int i = 0; i < w->Lv1->topLevelItemCount(); ++i)
            w->Lv1->topLevelItem(i)->setCheckState(
                0, w->Lv1->topLevelItem(i)->text(0) == QString::number(id) ? Qt::Checked : Qt::Unchecked);
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        w->cmdDelete_Click();
        deleted(id);
    }

    frmSale *orderWindow() { return qobject_cast<frmSale *>(Windows::Show(QStringLiteral("frmSale"))); }
    // Adds one line of Trouser at the proposed price. The item is named in full with setText, so
    // no letters are typed into the box.
    static void orderLine(frmSale *w, const QString &qty)
    {
        w->txtItemName->setText(QStringLiteral("Trouser"));
        enter(w->txtItemName);
        w->txtQty->setText(qty);
        enter(w->txtSelectedPrice);
        enter(w->txtSubtotal);
    }
    void orderSave()
    {
        frmSale *w = orderWindow();
        ASSERT_NE(w, nullptr);
        w->txtAccount->setText(QStringLiteral("Aarav Textiles"));
        enter(w->txtAccount);
        orderLine(w, QStringLiteral("1"));
        ASSERT_EQ(w->Lv1->rowCount(), 1);
        savesOne(QStringLiteral("TransactionType = 'Order'"), [&] {
            // Saving an order puts up two messages, answered OK and then No in that order. Both
            // answers are queued inside the press so that they stand directly ahead of the click.
            MsgBox::ScriptAnswer(MsgBox::vbOK);
            MsgBox::ScriptAnswer(MsgBox::vbNo);
            w->cmdSave->click();
        });
    }
    qint64 orderId() { return lastId(QStringLiteral("TransactionType = 'Order'")); }
    // Adds a second line equal to the first, so the total must double whatever the price: 600
    // would become 1200. This only holds while the saved order has a single line, as orderSave
    // makes it.
    void orderUpdate()
    {
        const qint64 id = orderId();
        ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
        settle();
        frmSale *w = Windows::Find<frmSale>();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
        const double was = value(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble();
        orderLine(w, QStringLiteral("1"));
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        w->cmdSave->click();
        ASSERT_NEAR(value(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble(), was * 2,
                    0.01)
            << MsgBox::LastText().toStdString();
    }
    // Loads the order and deletes it with Yes, then OK. Reading the number and opening the voucher
    // come first, because the delete acts on what the window holds.
    void orderDelete()
    {
        const qint64 id = orderId();
        ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
        settle();
        frmSale *w = Windows::Find<frmSale>();
        ASSERT_NE(w, nullptr);
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        w->cmdDelete->click();
        deleted(id);
    }
    // The pending orders' window delivers the last order's lines.
    void deliver()
    {
        // Uses the delivery window that is already open and does not open it here. The order can
        // therefore only be found if the open list followed the save of the order.
        auto *w = Windows::Find<frmDelivery>();
        ASSERT_NE(w, nullptr);
        const qint64 id = orderId();
        const QString billNo = value(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {id}).toString();
        int row = -1;
        // Looks for the bill number in all cells, so it does not depend on which column holds it.
        // Table cells may be empty, hence the null test on the item. With no match row stays -1
        // and the next check stops the test.
        for (int r = 0; r < w->Lv1->rowCount(); ++r)
            for (int c = 0; c < w->Lv1->columnCount(); ++c)
                if (w->Lv1->item(r, c) && w->Lv1->item(r, c)->text() == billNo)
                    row = r;
        ASSERT_GE(row, 0) << "the order " << billNo.toStdString() << " is pending";
        // Making the row current is what brings the order's lines into Lv2. There must be at least
        // one before the delivery is started.
        w->Lv1->setCurrentCell(row, 1);
        ASSERT_GE(w->Lv2->rowCount(), 1);
        w->cmdFinalDelivery->click();
        settle();
        w->txtDeliveredTo->setText(QStringLiteral("Self"));
        w->txtAmountReceived->setText(QStringLiteral("200"));
        w->cmdDone->click();
        settle();
        // Expects exactly one delivery in the whole of the books, so this driver can be used once
        // per test and not repeated as the saves can.
        ASSERT_EQ(value(QStringLiteral("SELECT count(*) FROM Voucher WHERE TransactionType = 'Delivery'")).toInt(), 1)
            << MsgBox::LastText().toStdString();
    }
};

// The saves, updates and deletes of the day, in the order the user makes
// them, each kind's steps under its name.
class ListsFollowEverySave;
// One action of the day. The table of steps is built without any test object, so run receives the
// running case as its argument.
struct Step {
    const char *kind;  // the voucher kind, the name of its case
    const char *step;
    // A reference to the class is enough here, which is why the forward declaration above will do
    // and the full class can follow later.
    std::function<void(ListsFollowEverySave &)> run;
};

// Adds the parameter through WithParamInterface because ListsFollowSaves already brings the test
// base class. The parameter is the name of a voucher kind from Steps().
class ListsFollowEverySave : public ListsFollowSaves, public ::testing::WithParamInterface<const char *> {
public:
    // Public because Kinds(), which is built from it, is called from outside the class when the
    // cases are registered.
    static const std::vector<Step> &Steps();
    static std::vector<const char *> Kinds();

protected:
    // Every list is opened before anything is entered and follows every
    // step of the day up to the case's kind; after each of the kind's own
    // steps every list is compared with the same list opened afresh. Each
    // kind is a case of its own, so that a fault names the kind it was
    // found after and the cases run side by side.
    void RunTheDayUpTo(const char *kind)
    {
        openEveryList();
        if (HasFatalFailure())
            return;
        const std::vector<Step> &steps = Steps();
        bool reached = false;
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step &s = steps[i];
            // Compared as text. Two equal string literals need not have the same address, so
            // comparing the pointers could miss a match.
            const bool own = QLatin1String(s.kind) == QLatin1String(kind);
            // Ends the run at the first step of another kind once the own kind has begun. The
            // steps of one kind must therefore stand together in the table; a later group under
            // the same name would not be run.
            if (reached && !own)
                break;
            reached = reached || own;
            SCOPED_TRACE(s.step);
            // Earlier kinds' steps run too, without the comparison. For "Order" that means four
            // GST and four purchase steps first, then five order steps, each followed by a check
            // of all lists.
            s.run(*this);
            if (HasFatalFailure())
                return;
            // The lists take the step in as the window's events run, before
            // the user's next action.
            settle();
            if (own)
                checkEveryList(s.step);
            if (HasFatalFailure())
                return;
        }
        // A kind that is not in the table would run all the steps and compare nothing. This turns
        // such a case into a failure.
        ASSERT_TRUE(reached) << kind;
        // Only the case of the last kind takes pictures, because it is the one that has gone
        // through the whole day.
        if (QLatin1String(steps.back().kind) == QLatin1String(kind))
            for (const ListWindow &l : kLists)
                if (QWidget *w = Windows::Find(QString::fromLatin1(l.window)))
                    SaveWindowPng(w, QStringLiteral("lists_follow_saves_%1").arg(QLatin1String(l.window)));
    }
};

// The table is a static inside the function and so is built at the first call. That makes it ready
// for the registration of the cases, whatever the order in which other static objects are set up.
const std::vector<Step> &ListsFollowEverySave::Steps()
{
    using T = ListsFollowEverySave;
    // These four are static, so the lambdas below can use them without capturing them and they
    // outlive this call. The accounts are given as debit, then credit: Rent is debited and Cash
    // credited.
    static const PlainKind payment{"mnuPayment", "Payment", "Rent", "Cash"};
    static const PlainKind receipt{"mnuReceipt", "Receipt", "Cash", "Ravi Traders"};
    static const PlainKind journal{"mnuJournal", "Journal", "Rent", "Ravi Traders"};
    static const PlainKind contra{"mnuContra", "Contra", "HDFC Bank", "Cash"};
    // Order matters within each kind, because updates and deletes take the newest voucher and need
    // a save before them. The purchase and the order are saved again after their deletes, so later
    // kinds run with a bill in the books and the delivery has an order to work on.
    static const std::vector<Step> steps = {
        {"GstVoucher", "GST voucher saved", [](T &t) { t.gstSave(); }},
        {"GstVoucher", "a second GST voucher saved", [](T &t) { t.gstSave(); }},
        {"GstVoucher", "GST voucher updated from its list", [](T &t) { t.gstUpdate(); }},
        {"GstVoucher", "GST voucher deleted from its list", [](T &t) { t.gstDelete(); }},
        {"Purchase", "purchase saved", [](T &t) { t.purchaseSave(); }},
        {"Purchase", "purchase updated from its list", [](T &t) { t.purchaseUpdate(); }},
        {"Purchase", "purchase deleted from its list", [](T &t) { t.purchaseDelete(); }},
        {"Purchase", "purchase saved again", [](T &t) { t.purchaseSave(); }},
        {"Order", "order saved", [](T &t) { t.orderSave(); }},
        {"Order", "order updated", [](T &t) { t.orderUpdate(); }},
        {"Order", "order deleted", [](T &t) { t.orderDelete(); }},
        {"Order", "order saved again", [](T &t) { t.orderSave(); }},
        {"Order", "order delivered", [](T &t) { t.deliver(); }},
        {"Payment", "payment saved", [](T &t) { t.plainSave(payment); }},
        {"Payment", "payment updated", [](T &t) { t.plainUpdate(payment); }},
        {"Payment", "payment deleted", [](T &t) { t.plainDelete(payment); }},
        {"Receipt", "receipt saved", [](T &t) { t.plainSave(receipt); }},
        {"Receipt", "receipt updated", [](T &t) { t.plainUpdate(receipt); }},
        {"Receipt", "receipt deleted", [](T &t) { t.plainDelete(receipt); }},
        {"Journal", "journal saved", [](T &t) { t.plainSave(journal); }},
        {"Journal", "journal updated", [](T &t) { t.plainUpdate(journal); }},
        {"Journal", "journal deleted", [](T &t) { t.plainDelete(journal); }},
        {"Contra", "contra saved", [](T &t) { t.plainSave(contra); }},
        {"Contra", "contra updated", [](T &t) { t.plainUpdate(contra); }},
        {"Contra", "contra deleted", [](T &t) { t.plainDelete(contra); }},
        {"BankEntry", "bank entry saved", [](T &t) { t.bankSave(); }},
        {"BankEntry", "bank entry updated", [](T &t) { t.bankUpdate(); }},
        {"BankEntry", "bank entry deleted", [](T &t) { t.bankDelete(); }},
        {"QuickPayment", "quick payment saved", [](T &t) { t.quickSave("mnuQuickPayment", "Quick Payment"); }},
        {"QuickPayment", "quick payment updated", [](T &t) { t.quickUpdate("mnuQuickPayment", "Quick Payment"); }},
        {"QuickPayment", "quick payment deleted", [](T &t) { t.quickDelete("mnuQuickPayment", "Quick Payment"); }},
        {"QuickReceipt", "quick receipt saved", [](T &t) { t.quickSave("mnuQuickReceipt", "Quick Receipt"); }},
        {"QuickReceipt", "quick receipt updated", [](T &t) { t.quickUpdate("mnuQuickReceipt", "Quick Receipt"); }},
        {"QuickReceipt", "quick receipt deleted", [](T &t) { t.quickDelete("mnuQuickReceipt", "Quick Receipt"); }},
    };
    return steps;
}

std::vector<const char *> ListsFollowEverySave::Kinds()
{
    // Drops a name only when it equals the one just before it. That gives each kind once, in the
    // order of the day, as long as its steps stand together.
    std::vector<const char *> kinds;
    for (const Step &s : Steps())
        if (kinds.empty() || QLatin1String(kinds.back()) != QLatin1String(s.kind))
            kinds.push_back(s.kind);
    return kinds;
}

// One case per voucher kind. Each starts from its own seeded books and goes through the day from
// the beginning, so no case relies on another having run.
TEST_P(ListsFollowEverySave, EveryOpenListShowsTheBooksAfterEverySaveUpdateAndDelete)
{
    RunTheDayUpTo(GetParam());
}

// The kind becomes part of the case's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so the kinds in Steps() are written without spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, ListsFollowEverySave, ::testing::ValuesIn(ListsFollowEverySave::Kinds()),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// What the user changed in a list left open (ticks of its rows, the row
// picked, the boxes of the list's own form) is still there after a save in
// another window has read every list again.
namespace {

// Uses the same filter as shows() but without leaving out detail lists, since the lines of a
// chosen row can carry ticks as well.
QList<QAbstractItemView *> listsOf(QWidget *w)
{
    QList<QAbstractItemView *> out;
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
        if (v->window() == w->window() && v->model() && !qobject_cast<QHeaderView *>(v) &&
            !qobject_cast<QComboBox *>(v->parentWidget()))
            out << v;
    return out;
}

// The row's text serves as its key, so a tick can be found again even if reading the list anew
// puts the row at another place.
QString rowText(const QAbstractItemModel *m, int r)
{
    QStringList cells;
    for (int c = 0; c < m->columnCount(); ++c)
        cells << m->index(r, c).data().toString();
    return cells.join(QLatin1Char('|'));
}

// Looks at column 0 only, for the flag and for a stored check state. Having the flag alone is not
// enough.
bool tickable(const QAbstractItemModel *m, int r)
{
    // A row that shows a tick box (a tree's rows may be ticked without one).
    return (m->flags(m->index(r, 0)) & Qt::ItemIsUserCheckable) && m->index(r, 0).data(Qt::CheckStateRole).isValid();
}

// The ticks of each list by the row's text, and the boxes the user types in.
struct Kept {
    // Views are told apart by object name and rows by rowText(), not by position.
    QMap<QString, QMap<QString, bool>> ticks;  // list -> row -> ticked
    QStringList boxes;
};

// Takes down what the user can have changed in one window. The window must exist; a null pointer
// is not handled here.
Kept keptOf(QWidget *w)
{
    Kept k;
    for (QAbstractItemView *v : listsOf(w)) {
        const QAbstractItemModel *m = v->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (tickable(m, r))
                k.ticks[v->objectName()][rowText(m, r)] = m->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // Read-only boxes are left out. They can hold figures worked out from the books, and those may
    // rightly change when a payment is saved elsewhere.
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (e->window() == w->window() && e->isVisibleTo(w) && !e->isReadOnly() && !e->objectName().isEmpty() &&
            !qobject_cast<QComboBox *>(e->parentWidget()))
            k.boxes << e->objectName() + QLatin1Char('=') + e->text();
    for (QComboBox *b : w->findChildren<QComboBox *>())
        if (b->window() == w->window() && b->isVisibleTo(w))
            k.boxes << b->objectName() + QLatin1Char('=') + b->currentText();
    return k;
}

}  // namespace

// Changes ticks, picks and boxes in the open lists, saves a payment in another window and compares
// the state before and after. A delivery at the end shows that what was kept on the screen is also
// what gets posted.
TEST_F(ListsFollowSaves, WhatTheUserChangedInAnOpenListStaysThroughASaveElsewhere)
{
    // An order of three lines, a purchase and a GST voucher: lists with rows
    // to tick and pick.
    openEveryList();
    if (HasFatalFailure())
        return;
    frmSale *order = orderWindow();
    ASSERT_NE(order, nullptr);
    settle();
    order->txtAccount->setText(QStringLiteral("Aarav Textiles"));
    enter(order->txtAccount);
    // Three equal lines, so that the middle one can be held back later and the result tells it
    // from its neighbours on both sides.
    for (int i = 0; i < 3; ++i)
        orderLine(order, QStringLiteral("1"));
    ASSERT_EQ(order->Lv1->rowCount(), 3);
    savesOne(QStringLiteral("TransactionType = 'Order'"), [&] {
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        order->cmdSave->click();
    });
    purchaseSave();
    gstSave();
    if (HasFatalFailure())
        return;
    // The number is read once, while the order is known to be there. The local name hides the
    // method of the same name, hence the this-> in the call.
    const qint64 orderId = this->orderId();
    settle();

    // Every tickable list: every other row's tick turned over, both ways.
    for (const ListWindow &l : kLists) {
        QWidget *w = Windows::Find(QString::fromLatin1(l.window));
        ASSERT_NE(w, nullptr) << l.window;
        // The delivery window is left out of the general turning of ticks, because it gets its own
        // pattern by hand below and the last check depends on exactly that pattern.
        if (qobject_cast<frmDelivery *>(w))
            continue;
        for (QAbstractItemView *v : listsOf(w)) {
            QAbstractItemModel *m = v->model();
            // Rows 0, 2, 4 and so on are turned to the opposite of what they were. A list that
            // went back to its opening ticks after the save would thus show, whether those are
            // ticked or not.
            for (int r = 0; r < m->rowCount(); r += 2)
                if (tickable(m, r))
                    m->setData(m->index(r, 0),
                               m->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                               Qt::CheckStateRole);
        }
    }
    // The pending orders: the order picked, its second line held back, the
    // delivery panel typed in.
    auto *delivery = Windows::Find<frmDelivery>();
    ASSERT_NE(delivery, nullptr);
    int row = -1;
    // Here the order is found by its number in column 0, so that cell has to exist in each row.
    for (int r = 0; r < delivery->Lv1->rowCount(); ++r)
        if (delivery->Lv1->item(r, 0)->text() == QString::number(orderId))
            row = r;
    ASSERT_GE(row, 0);
    delivery->Lv1->setCurrentCell(row, 1);
    ASSERT_EQ(delivery->Lv2->rowCount(), 3);
    delivery->Lv2->item(1, 0)->setCheckState(Qt::Unchecked);
    delivery->cmdFinalDelivery->click();
    settle();
    ASSERT_TRUE(delivery->fraDelivery->isVisible());
    delivery->txtDeliveredTo->setText(QStringLiteral("Ravi"));
    delivery->txtRemarks->setText(QStringLiteral("Blue bag"));
    delivery->txtMobile->setText(QStringLiteral("9876543210"));

    // Recorded after all the changes and right before the payment, so any difference later comes
    // from the save and from what the lists did on account of it.
    QMap<QString, Kept> before;
    for (const ListWindow &l : kLists)
        before[QString::fromLatin1(l.window)] = keptOf(Windows::Find(QString::fromLatin1(l.window)));

    // A payment saved in its own window: every list is read again.
    plainSave(PlainKind{"mnuPayment", "Payment", "Rent", "Cash"});
    if (HasFatalFailure())
        return;
    settle();

    for (const ListWindow &l : kLists) {
        const QString name = QString::fromLatin1(l.window);
        QWidget *w = Windows::Find(name);
        ASSERT_NE(w, nullptr) << l.window << " stays open";
        // The earlier state comes from the map and the present one is read anew from the same open
        // window.
        const Kept was = before.value(name), now = keptOf(w);
        // Goes through the rows recorded before the save. Rows that have come in since are not
        // looked at, while a recorded row that is gone fails.
        for (auto list = was.ticks.cbegin(); list != was.ticks.cend(); ++list)
            for (auto tick = list->cbegin(); tick != list->cend(); ++tick) {
                const auto after = now.ticks.value(list.key());
                // Rows are matched by their whole text, so this also demands that a payment leaves
                // the text of tickable rows as it was. It stops the test, since there would be no
                // tick to compare.
                ASSERT_TRUE(after.contains(tick.key())) << l.window << " " << list.key().toStdString() << " still lists "
                                                        << tick.key().toStdString();
                EXPECT_EQ(after.value(tick.key()), tick.value())
                    << l.window << " " << list.key().toStdString() << " keeps the tick of " << tick.key().toStdString();
            }
        EXPECT_EQ(now.boxes.join(QLatin1Char('\n')).toStdString(), was.boxes.join(QLatin1Char('\n')).toStdString())
            << l.window << " keeps what was typed";
    }
    // The same row index can be expected because a payment adds no order and removes none.
    EXPECT_EQ(delivery->Lv1->currentRow(), row) << "the picked order stays picked";
    EXPECT_TRUE(delivery->fraDelivery->isVisible());
    EXPECT_EQ(delivery->txtDeliveredTo->text(), QStringLiteral("Ravi"));

    // Done delivers what the user left ticked, to whom they typed.
    SaveWindowPng(delivery, QStringLiteral("lists_follow_saves_delivery_kept"));
    delivery->cmdDone->click();
    settle();
    // Gives 1 for a delivered line and 0 for one held back, in the order the lines were stored;
    // the inner query sorts them before they are joined. The middle line was unticked, so "1,0,1"
    // is due. group_concat skips NULL, so a line with no status at all would shorten the text and
    // fail.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(OT39 = 'Delivered', ',') FROM (SELECT OT39 FROM Inventory "
                                   "WHERE VoucherID = ? AND SaltName = 'O' ORDER BY TransactionID)"),
                    {orderId})
                  .toString(),
              QStringLiteral("1,0,1"))
        << MsgBox::LastText().toStdString();
    // The two parts are what was typed into txtDeliveredTo and txtRemarks before the payment was
    // saved. This checks that the texts survived into the posting and not only on the screen.
    EXPECT_EQ(value(QStringLiteral("SELECT OT1 || '/' || LongNarration FROM Voucher WHERE TransactionType = 'Delivery'"))
                  .toString(),
              QStringLiteral("Ravi/Blue bag"));
}


// Smaller faults of the entry windows found walking a day, on the same
// books: the GST voucher emptied after a save shows its totals as 0.00; the
// purchase item pick list opens where the user comes to the item box, not
// over the lines each time a line is added or the bill saved; a new GSTR-3B
// statement is read from its top.
TEST_F(ListsFollowSaves, EmptiedGstVoucherShowsZeroTotals)
{
    // gstUpdate reopens the voucher from this list, so the list has to be open before anything is
    // saved.
    ASSERT_NE(openList({"mnuGSTVoucher", "frmGSTEntryList", nullptr}), nullptr);
    gstSave();
    if (HasFatalFailure())
        return;
    frmGSTEntry *w = Windows::Find<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    // After the save the window is blank again, and each total must read "0.00" and not be empty
    // or keep the figures of the voucher just stored.
    for (QLabel *l : {w->lblTaxableAmt, w->lblVatAmount, w->lblSubTotal, w->lblSubAmount1, w->lblTaxOnCharges,
                      w->lblRoundOff, w->lblTotalAmount})
        EXPECT_EQ(l->text(), QStringLiteral("0.00")) << l->objectName().toStdString();
    settle();
    gstUpdate();
    if (HasFatalFailure())
        return;
    // An update empties the window by the same button as a new voucher, so it is checked too. The
    // pointer taken earlier is used again, which works because gstUpdate does not close the
    // window.
    EXPECT_EQ(w->lblTotalAmount->text(), QStringLiteral("0.00")) << "after an update";
}

// Sends the item box focus events with different reasons and watches the pick list's frame. Tab, a
// click and typing must show it; focus given back by the program or by the window becoming active
// must not.
TEST_F(ListsFollowSaves, PurchasePickListOpensWhereTheUserComesToTheItemBox)
{
    frmPurchaseGST *w = purchaseWindow();
    ASSERT_NE(w, nullptr);
    settle();
    purchaseHeader(w, QStringLiteral("MT-102"));
    if (HasFatalFailure())
        return;
    // Tab into the item box opens the list; typing keeps it open.
    focusIn(w->txtItemName);
    EXPECT_TRUE(w->fraLvTemp->isVisibleTo(w));
    purchaseLine(w, QStringLiteral("2"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1) << MsgBox::LastText().toStdString();
    // The line added puts the focus back in the item box: the lines stay in view.
    QFocusEvent back(QEvent::FocusIn, Qt::OtherFocusReason);
    // OtherFocusReason is what a plain setFocus() call gives, so this event stands for the program
    // putting the cursor back by itself.
    QApplication::sendEvent(w->txtItemName, &back);
    EXPECT_FALSE(w->fraLvTemp->isVisibleTo(w)) << "after a line";
    SaveWindowPng(w, QStringLiteral("lists_follow_saves_purchase_after_line"));
    // A click in the box opens it; typing in it does too.
    QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w->txtItemName, &click);
    EXPECT_TRUE(w->fraLvTemp->isVisibleTo(w)) << "a click in the item box";
    // Hidden by hand, because the click has just opened it and the check of typing would otherwise
    // pass without typing doing anything.
    w->fraLvTemp->hide();
    key(w->txtItemName, 0, QStringLiteral("s"));
    EXPECT_TRUE(w->fraLvTemp->isVisibleTo(w)) << "typing in the item box";
    // Takes the letter typed for the check out again, so the bill is saved with its one finished
    // line and no begun second one.
    w->txtItemName->clear();
    savesOne(QStringLiteral("TransactionType = 'Purchase'"), [&] { w->cmdSave->click(); });
    settle();
    // Both reasons are sent to the emptied bill: the program setting the focus, and the window
    // becoming active again. The frame is checked once, after the two.
    QApplication::sendEvent(w->txtItemName, &back);
    QFocusEvent returned(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->txtItemName, &returned);
    EXPECT_FALSE(w->fraLvTemp->isVisibleTo(w)) << "on the emptied bill";
}

TEST_F(ListsFollowSaves, ANewGstr3bStatementOpensAtItsTop)
{
    QWidget *opened = openList({"mnuGST(1)", "frmGSTR3B", "cmdOK1"});
    auto *w = qobject_cast<frmGSTR3B *>(opened);
    ASSERT_NE(w, nullptr);
    // A low window makes sure that the statement does not fit, so there is something to scroll.
    // The check on the bar's maximum below confirms it.
    w->resize(900, 500);
    settle();
    QScrollBar *bar = w->L1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the statement is longer than its list";
    // Scrolled to the end first. A bar that was at 0 already would pass the last check without the
    // new statement having moved it.
    bar->setValue(bar->maximum());
    w->cmdOK1->click();
    settle();
    EXPECT_EQ(bar->value(), 0);
}


// A new year opened before its first day: no day of it is proposed, and the
// purchase bills list shows in its boxes the days its pickers hold (the
// period the list reads), not empty boxes.
TEST_F(ListsFollowSaves, PurchaseBillsOfANewYearShowTheirPeriodInTheBoxes)
{
    // The year seeded for the other tests is replaced in the books, and the lines below set the
    // same year in the global variables, which were filled for the old one. Both have to agree, as
    // a window may read either.
    gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2027-04-01', '2028-03-31')"));
    gFYStart = QDate(2027, 4, 1);
    gFYEnd = QDate(2028, 3, 31);
    gFYStartYear = QStringLiteral("2027");
    gFYEndYear = QStringLiteral("2028");
    // About three months before the new year's first day, so today lies outside the period and
    // can't be proposed from it.
    Clock::setNow(QDateTime(QDate(2026, 12, 29), QTime(10, 0)));
    auto *w = qobject_cast<frmPurchaseBillList *>(openList({"mnuPurchase", "frmPurchaseBillList", nullptr}));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dtpFromDate->date(), QDate(2027, 4, 1));
    // The boxes are compared with the pickers and not with fixed texts. This holds the two
    // together in whatever format FormatDMY writes.
    EXPECT_EQ(w->txtFromDate->text(), FormatDMY(w->dtpFromDate->date()));
    EXPECT_EQ(w->txtToDate->text(), FormatDMY(w->dtpToDate->date()));
    SaveWindowPng(w, QStringLiteral("lists_follow_saves_purchase_bills_new_year"));
}


// The order picked in the pending orders window deleted in the order window:
// none of its lines is left there to deliver, and Done has nothing to post.
TEST_F(ListsFollowSaves, APickedOrderDeletedElsewhereLeavesNoLinesToDeliver)
{
    ASSERT_NE(openList({"mnuDelivery", "frmDelivery", nullptr}), nullptr);
    orderSave();
    if (HasFatalFailure())
        return;
    settle();
    auto *w = Windows::Find<frmDelivery>();
    ASSERT_NE(w, nullptr);
    // The seeded books have no order, so the one just saved is the only row and can be taken by
    // index 0.
    ASSERT_EQ(w->Lv1->rowCount(), 1);
    w->Lv1->setCurrentCell(0, 1);
    ASSERT_EQ(w->Lv2->rowCount(), 1);
    w->cmdFinalDelivery->click();
    settle();
    // The panel has to be open before the order is deleted, or finding it closed afterwards would
    // say nothing.
    ASSERT_TRUE(w->fraDelivery->isVisible());
    orderDelete();
    if (HasFatalFailure())
        return;
    settle();
    // The order list, its lines, the remembered order number, the panel and the count are checked
    // one by one, because an order number or a line left behind could still be delivered even with
    // the list empty.
    EXPECT_EQ(w->Lv1->rowCount(), 0);
    EXPECT_EQ(w->Lv2->rowCount(), 0);
    EXPECT_TRUE(w->txtOrderID->text().isEmpty());
    EXPECT_FALSE(w->fraDelivery->isVisible());
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("Count : 0"));
}

}  // namespace lists_follow_saves_test
