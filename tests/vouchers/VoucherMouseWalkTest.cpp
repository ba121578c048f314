// Every entry window walked with the mouse alone, as a shop owner who does
// not use the keys would: each click and double-click goes to the window at
// the place of the widget aimed at, through the window system's way in (an
// open list takes it first, as on the screen), and the only keys are the
// letters and figures typed into the box that has the focus. Each walk goes
// from New to a saved voucher, which is then read back from the books. Beside
// the walks, the rules of the mouse each window shares: a pick list takes a
// clicked row, a box with a late list fills it on a click, an amount box
// holding a proposal selects it on a click, a list that opened by itself
// lets the first click on a button through, the GST voucher shows the bill
// number the bill will get, a line taken back from a saved bill takes the
// figure typed over its loaded one, and the quick vouchers show and store
// the number of every voucher.
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <functional>
#include <map>
#include <memory>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "orders/frmDelivery.h"
#include "orders/frmSale.h"
#include "orders/frmSaleBills.h"
#include "purchases/frmPurchaseBillList.h"
#include "purchases/frmPurchaseGST.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"
#include "vouchers/PlainVoucherDraft.h"
#include "vouchers/VoucherWalkBooks.h"
#include "vouchers/frmBankEntry.h"
#include "vouchers/frmGSTEntry.h"
#include "vouchers/frmGSTEntryList.h"
#include "vouchers/frmPayment.h"
#include "vouchers/frmQuickPayment.h"

namespace voucher_mouse_walk_test {

void mwSettle()
{
    for (int k = 0; k < 3; ++k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A pause as a person's between two clicks: no two clicks make a
// double-click, and a list takes the click that follows its opening.
void mwPause()
{
    PassTime(QApplication::doubleClickInterval() + 50);
}

// A click at a widget's place, given to the window the widget is shown in,
// so the window decides where it goes (an open list first).
void mwClickAt(QWidget *w, QPoint at = QPoint(-1, -1), bool twice = false)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << "a click on a widget not on the screen: " << w->objectName().toStdString();
    if (at.x() < 0)
        at = w->rect().center();
    QWidget *top = w->window();
    QWindow *window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint inWindow = w->mapTo(top, at);
    ASSERT_TRUE(QRect(QPoint(0, 0), window->size()).contains(inWindow))
        << w->objectName().toStdString() << " lies outside its window, out of the mouse's reach";
    mwPause();
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    else
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    mwSettle();
}

// Text typed where the focus is (the open list, else the focused box).
void mwType(const QString &text)
{
    mwSettle();
    QWidget *target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, text);
    mwSettle();
}

// A click into a box, then text typed there.
void mwFill(QLineEdit *box, const QString &text)
{
    mwClickAt(box);
    QWidget *focus = QApplication::focusWidget();
    const auto *combo = qobject_cast<QComboBox *>(focus);
    ASSERT_TRUE(focus == box || (combo && combo->lineEdit() == box))
        << box->objectName().toStdString() << " has no focus; "
        << (focus ? focus->objectName().toStdString() + " " + focus->metaObject()->className() : std::string("none"));
    box->selectAll();  // as a drag over the old text would
    mwType(text);
}

// A click on a drop-down box, then on an entry of the list it opens.
void mwPick(QComboBox *box, const QString &entry)
{
    QAbstractItemView *view = box->view();
    // A list the walk opened stands open already: its entry is clicked.
    if (!view->isVisible())
        mwClickAt(box);
    ASSERT_TRUE(view->isVisible()) << box->objectName().toStdString() << " opened no list";
    const int row = box->findText(entry, Qt::MatchFixedString);
    ASSERT_GE(row, 0) << box->objectName().toStdString() << " lists no " << entry.toStdString();
    const QModelIndex index = box->model()->index(row, box->modelColumn());
    view->scrollTo(index);
    mwClickAt(view->viewport(), (view->visualRect(index) & view->viewport()->rect()).center());
    EXPECT_FALSE(view->isVisible()) << box->objectName().toStdString();
    EXPECT_EQ(box->currentText(), entry);
}

// A click (or a double-click) on a row of a list.
void mwRow(QAbstractItemView *list, int row, int column = 1, bool twice = false)
{
    const QModelIndex index = list->model()->index(row, column);
    ASSERT_TRUE(index.isValid()) << list->objectName().toStdString() << " has no row " << row;
    mwClickAt(list->viewport(), (list->visualRect(index) & list->viewport()->rect()).center(), twice);
}

void mwButton(QPushButton *button)
{
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    mwClickAt(button);
}

double mwLedger(qint64 accountId)
{
    return gCompanyDb.scalar(QStringLiteral("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE AccountID = ?"),
                             {accountId})
        .toDouble();
}

class VoucherMouseWalkTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        // A short double-click time keeps the pauses between clicks short.
        m_doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(120);
        SeedVoucherWalkBooks();
        const Db &db = gCompanyDb;
        // A supplier and a customer of the shop's state, and a cloth.
        db.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1, Amount1, "
            "OT23, OT21, PartyType, BillByBill) VALUES "
            "(7004, 'Mahalaxmi Textiles', 17, 'Sundry Creditors', 0, 'C', 0, 0, '27', '27AAACM1234F1Z5', 'Dealer', 0),"
            "(7005, 'Ravi Kumar', 16, 'Sundry Debtors', 0, 'D', 0, 0, '27', '', '', 0)"));
        db.exec(QStringLiteral("UPDATE VatSlab SET TaxSystem = 'GST'"));
        db.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, OM2, VatSlabID, VatSlabName, SalePrice, HSNCode, "
                               "ItemGroupID, ItemGroupName) VALUES "
                               "(71, 'Shirting', 'SH', 61, 'GST 5%', 120, '5208', 3, 'Cloth')"));
        m_frame = std::make_unique<MDIForm1>();
        m_frame->resize(frameSize());
        m_frame->show();
        m_frame->MnuItemEnable();
        m_frame->activateWindow();
        QApplication::setActiveWindow(m_frame.get());
        mwSettle();
    }
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        Windows::CloseAll();
        m_frame.reset();
        Clock::setNow(QDateTime());
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClick);
        CompanyTest::TearDown();
    }

    virtual QSize frameSize() const { return QSize(1366, 768); }

public:
    // A menu entry chosen with the mouse: the menu bar's entries are
    // clicked like any other; the walk starts on the window it opens.
    void open(const char *menu)
    {
        QAction *a = m_frame->menuAction(QString::fromLatin1(menu));
        ASSERT_NE(a, nullptr) << menu;
        a->trigger();
        mwSettle();
    }
    // A new bill of the GST voucher, opened from its list by New: a credit
    // sale to the customer under the shop's sale series.
    // A new GST bill, opened from its list by New, its kind a sale.
    void newGstBill(frmGSTEntry **bill)
    {
        open("mnuGSTVoucher");
        auto *list = Windows::Find<frmGSTEntryList>();
        ASSERT_NE(list, nullptr);
        mwButton(list->cmdNew);
        auto *w = shown<frmGSTEntry>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Windows::Find<frmGSTEntryList>(), list) << "the list stays open behind the new bill";
        mwPick(w->cboEntry, QStringLiteral("Sale"));
        *bill = w;
    }
    void newSaleBill(frmGSTEntry **bill)
    {
        frmGSTEntry *w = nullptr;
        newGstBill(&w);
        ASSERT_NE(w, nullptr);
        mwPick(w->cboPaymentTerms, QStringLiteral("Credit"));
        mwPick(w->cboPartyName, QStringLiteral("Sharma Cloth House"));
        mwPick(w->cboSaleTypeName, QStringLiteral("Local Sale"));
        *bill = w;
    }
    template <class W> W *shown()
    {
        W *w = Windows::Find<W>();
        // The window fills the main window's work area, as a shop keeps it.
        if (w)
            if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
                sub->showMaximized();
        mwSettle();
        return w;
    }
    std::unique_ptr<MDIForm1> m_frame;
    int m_doubleClick = 400;
};

// ---- The walks ----

// Payment, receipt, journal and contra share one window: two lines, each
// with its side, account, amount and narration, added with the button. The
// first line's amount is typed last, straight before the click on Add Line:
// the line takes the amount the box shows. beforeSave runs straight before
// the click on Save.
void walkPlain(VoucherMouseWalkTest *, frmPayment *w, const QString &debit, const QString &credit,
               const std::function<void()> &beforeSave = {})
{
    const struct {
        const char *side;
        QString account;
        bool typeAmount;
    } lines[] = {{"D", debit, true}, {"C", credit, false}};
    for (const auto &l : lines) {
        mwPick(w->cboDC, QString::fromLatin1(l.side));
        mwPick(w->cboAccountName, l.account);
        if (l.typeAmount) {
            mwFill(w->cboShortNarration->lineEdit(), QStringLiteral("June"));
            mwClickAt(w->txtAmount);
            mwType(QStringLiteral("500"));
            ASSERT_EQ(w->txtAmount->text(), QStringLiteral("500"));
        } else {
            mwClickAt(w->txtAmount);  // the difference is proposed
            mwFill(w->cboShortNarration->lineEdit(), QStringLiteral("June"));
        }
        QPushButton *add = w->findChild<QPushButton *>(QStringLiteral("cmdAddLine"));
        ASSERT_NE(add, nullptr);
        mwButton(add);
        EXPECT_EQ(MsgBox::LastText(), QString()) << "the line was refused";
        MsgBox::History().clear();
    }
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_FALSE(w->txtVchNo->text().isEmpty()) << "the number is proposed on the way";
    if (beforeSave)
        beforeSave();
    mwButton(w->cmdSave);
}

// A bill of the order or the purchase window: New on its book, the party and
// the item taken from their lists (with two clicks or one), two pieces at
// 100, the line added with its button, then Save.
template <class Book, class W>
void walkBill(VoucherMouseWalkTest *t, const char *menu, const char *typedParty, const char *party, bool twice,
              const std::function<void(W *)> &header)
{
    t->open(menu);
    auto *book = Windows::Find<Book>();
    ASSERT_NE(book, nullptr);
    mwButton(book->cmdNew);
    auto *w = t->shown<W>();
    ASSERT_NE(w, nullptr);
    mwFill(w->txtAccount, QString::fromLatin1(typedParty));
    ASSERT_EQ(w->LvAccount->model()->rowCount(), 1);
    mwRow(w->LvAccount, 0, 1, twice);
    EXPECT_EQ(w->txtAccount->text(), QString::fromLatin1(party));
    header(w);
    mwFill(w->txtItemName, QStringLiteral("Shirt"));
    ASSERT_EQ(w->LvItem->model()->rowCount(), 1);
    mwRow(w->LvItem, 0, 1, twice);
    EXPECT_EQ(w->txtItemName->text(), QStringLiteral("Shirting"));
    mwFill(w->txtQty, QStringLiteral("2"));
    mwFill(w->txtSelectedPrice, QStringLiteral("100"));
    QPushButton *add = w->template findChild<QPushButton *>(QStringLiteral("cmdAddLine"));
    ASSERT_NE(add, nullptr);
    mwButton(add);
    ASSERT_EQ(w->Lv1->model()->rowCount(), 1);
    mwButton(w->cmdSave);
}

// ---- The rules each window shares ----

// The account box of a payment and of a journal, clicked before anything
// else: its list opens with the accounts of the side shown, the letters
// typed pick in it, and the voucher's number is proposed on the way. A
// click into Amount selects the figure the box holds, so 200 typed is 200.
TEST_F(VoucherMouseWalkTest, APlainVouchersAccountBoxOpensItsListOnTheFirstClick)
{
    const struct {
        const char *menu;
        bool onArrow;
    } cases[] = {{"mnuPayment", false}, {"mnuJournal", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menu);
        open(c.menu);
        auto *w = shown<frmPayment>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->txtVchNo->text().isEmpty());
        QComboBox *box = w->cboAccountName;
        mwClickAt(box, c.onArrow ? QPoint(box->width() - 6, box->height() / 2) : box->rect().center());
        ASSERT_TRUE(box->view()->isVisible()) << "a click opens the list";
        EXPECT_GT(box->count(), 0);
        EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("1"));
        mwType(QStringLiteral("Shop"));
        EXPECT_EQ(box->view()->currentIndex().data().toString(), QStringLiteral("Shop Rent"));
        mwClickAt(box->view()->viewport(),
                  (box->view()->visualRect(box->view()->currentIndex()) & box->view()->viewport()->rect()).center());
        EXPECT_EQ(box->currentText(), QStringLiteral("Shop Rent"));
        mwClickAt(w->txtAmount);
        ASSERT_EQ(w->txtAmount->text(), QStringLiteral("0"));
        mwType(QStringLiteral("200"));
        EXPECT_EQ(w->txtAmount->text(), QStringLiteral("200"));
        SaveWindowPng(w, QStringLiteral("voucher_mouse_account_list_%1").arg(QLatin1String(c.menu)));
        w->txtAmount->clear();  // leaves the window without a question
        Windows::CloseAll();
        mwSettle();
    }
}

// The party and item lists of the purchase window take a clicked row, with
// one click or two, as they take Enter.
TEST_F(VoucherMouseWalkTest, APickListTakesAClickedRow)
{
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "double-click" : "click");
        open("mnuPurchase");
        auto *list = Windows::Find<frmPurchaseBillList>();
        ASSERT_NE(list, nullptr);
        mwButton(list->cmdNew);
        auto *w = shown<frmPurchaseGST>();
        ASSERT_NE(w, nullptr);
        mwFill(w->txtAccount, QStringLiteral("Maha"));
        ASSERT_EQ(w->LvAccount->topLevelItemCount(), 1);
        mwRow(w->LvAccount, 0, 1, twice);
        EXPECT_EQ(w->txtAccount->text(), QStringLiteral("Mahalaxmi Textiles"));
        EXPECT_FALSE(w->fraAccount->isVisible());
        mwFill(w->txtItemName, QStringLiteral("Shi"));
        ASSERT_EQ(w->LvItem->topLevelItemCount(), 1);
        mwRow(w->LvItem, 0, 1, twice);
        EXPECT_EQ(w->txtItemName->text(), QStringLiteral("Shirting"));
        EXPECT_EQ(QApplication::focusWidget(), w->txtQty);
        Windows::CloseAll();
        mwSettle();
    }
}

// A list box opened by a click and left without a choice, by Esc or by a
// click on another box, keeps what it held: the party box of a new GST
// bill stays empty, with no balance beside it, and the bill is then refused
// naming the box, not booked on the list's first account; the account box
// of a payment's new line stays empty too, and so does the next line's.
TEST_F(VoucherMouseWalkTest, AListOpenedAndLeftWithoutAChoiceKeepsWhatTheBoxHeld)
{
    frmGSTEntry *w = nullptr;
    newGstBill(&w);
    ASSERT_NE(w, nullptr);
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "a click on another box");
        mwClickAt(w->cboPartyName);
        ASSERT_TRUE(w->cboPartyName->view()->isVisible());
        if (byEsc)
            QTest::keyClick(w->cboPartyName->view(), Qt::Key_Escape);
        else
            mwClickAt(w->txtPurchaseBillNo);
        mwSettle();
        EXPECT_FALSE(w->cboPartyName->view()->isVisible());
        EXPECT_EQ(w->cboPartyName->currentText(), QString());
        EXPECT_EQ(w->lblOpBalParty->text(), QString());
    }
    mwPick(w->cboSaleTypeName, QStringLiteral("Local Sale"));
    mwPick(w->cboVatSlabName, QStringLiteral("GST 5%"));
    mwFill(w->txtDescription, QStringLiteral("Alteration"));
    mwFill(w->txtBasicAmt, QStringLiteral("100"));
    mwButton(w->cmdAddLine);
    MsgBox::History().clear();
    mwButton(w->cmdNew);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Party Name is not Valid"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE SubType = 'GST Entry'")).toInt(), 0);
    // The party picked, the balance shown is its own.
    mwPick(w->cboPartyName, QStringLiteral("Sharma Cloth House"));
    EXPECT_FALSE(w->lblOpBalParty->text().isEmpty());
    SaveWindowPng(w, QStringLiteral("voucher_mouse_gst_party_left_empty"));
    Windows::CloseAll();
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    mwSettle();

    open("mnuPayment");
    auto *p = shown<frmPayment>();
    ASSERT_NE(p, nullptr);
    QComboBox *account = p->cboAccountName;
    for (int line = 0; line < 2; ++line) {
        SCOPED_TRACE(line == 0 ? "the first line" : "the next line");
        for (const bool byEsc : {true, false}) {
            SCOPED_TRACE(byEsc ? "Esc" : "a click on another box");
            EXPECT_EQ(account->currentText(), QString());
            mwClickAt(account);
            ASSERT_TRUE(account->view()->isVisible());
            if (byEsc)
                QTest::keyClick(account->view(), Qt::Key_Escape);
            else
                mwClickAt(p->txtAmount);
            mwSettle();
            EXPECT_EQ(account->currentText(), QString());
            EXPECT_EQ(p->lblBalance->text(), QString());
        }
        if (line == 0) {
            mwPick(account, QStringLiteral("Shop Rent"));
            mwClickAt(p->txtAmount);
            mwType(QStringLiteral("500"));
            mwButton(p->findChild<QPushButton *>(QStringLiteral("cmdAddLine")));
            ASSERT_EQ(p->Lv1->topLevelItemCount(), 1);
        }
    }
    SaveWindowPng(p, QStringLiteral("voucher_mouse_payment_account_left_empty"));
}

// The GST voucher's Bill No. shows the number the bill will get: once the
// series is picked, and again when the form is readied for the next bill
// after a save, the print question answered No. What it shows is what the
// next save gives, unless another counter took that number meanwhile: then
// the save gives a free one and the box shows the bill after it.
TEST_F(VoucherMouseWalkTest, TheGstVoucherShowsTheBillNumberTheBillWillGet)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date', AskForBillPrinting = 'Y'"));
    frmGSTEntry *w = nullptr;
    newSaleBill(&w);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("S/1"));
    const auto lastBill = [] {
        return gCompanyDb.scalar(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE SubType = 'GST Entry' "
                                                "ORDER BY VoucherID DESC LIMIT 1"))
            .toString();
    };
    const auto bill = [w](const char *amount) {
        mwPick(w->cboVatSlabName, QStringLiteral("GST 5%"));
        mwFill(w->txtDescription, QStringLiteral("Alteration"));
        mwFill(w->txtBasicAmt, QString::fromLatin1(amount));
        mwButton(w->cmdAddLine);
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        MsgBox::ScriptAnswer(MsgBox::vbNo);  // no print
        mwButton(w->cmdNew);
    };
    bill("100");
    EXPECT_EQ(lastBill(), QStringLiteral("S/1"));
    auto *list = Windows::Find<frmGSTEntryList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Lv1->topLevelItemCount(), 1) << "the list behind shows the bill saved";
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Do You Want to Print"));
    // The form keeps the party and the series, and shows the next number.
    EXPECT_EQ(w->cboSaleTypeName->currentText(), QStringLiteral("Local Sale"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("S/2"));
    bill("200");
    EXPECT_EQ(lastBill(), QStringLiteral("S/2"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("S/3"));
    // Another counter saves S/3 first.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, PurchaseBillNo, "
                                   "EntryDate, PartyName, TotalAmount) VALUES "
                                   "(900, 'Sale', 'GST Entry', 3, 'S/3', '2025-04-01', 'Counter Two', 10)"));
    bill("300");
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE PurchaseBillNo = 'S/3'")).toInt(), 1);
    const QString third = gCompanyDb.scalar(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE TotalAmount = 315")).toString();
    EXPECT_EQ(third, QStringLiteral("S/4"));
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("S/5"));
    SaveWindowPng(w, QStringLiteral("voucher_mouse_gst_next_bill_no"));
}

// A saved bill reopened from the GST voucher list, its line taken back by a
// double-click: the figure loaded from the bill counts as proposed, so one
// click into Taxable Amt selects it and the figures typed replace it; the
// tax is worked from the amount the box shows, and the line and the bill
// are saved with it.
TEST_F(VoucherMouseWalkTest, AReopenedGstLineTakesTheFigureItsBoxShows)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date'"));
    frmGSTEntry *w = nullptr;
    newSaleBill(&w);
    ASSERT_NE(w, nullptr);
    mwPick(w->cboVatSlabName, QStringLiteral("GST 5%"));
    mwFill(w->txtDescription, QStringLiteral("Alteration"));
    mwFill(w->txtHSNCode, QStringLiteral("998821"));
    mwFill(w->txtBasicAmt, QStringLiteral("1000"));
    mwButton(w->cmdAddLine);
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    mwButton(w->cmdNew);
    const auto stored = [] {
        return gCompanyDb.scalar(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE SubType = 'GST Entry'")).toDouble();
    };
    ASSERT_DOUBLE_EQ(stored(), 1050);
    Windows::CloseAll();
    mwSettle();

    open("mnuGSTVoucher");
    auto *list = shown<frmGSTEntryList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Lv1->topLevelItemCount(), 1);
    mwRow(list->Lv1, 0, 1, true);
    w = shown<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    mwRow(w->Lv1, 0, 4, true);
    ASSERT_EQ(w->txtBasicAmt->text(), QStringLiteral("1000.00"));
    ASSERT_EQ(w->txtTaxAmt->text(), QStringLiteral("50.00"));
    // One click at the end of the figure, nothing dragged over.
    mwClickAt(w->txtBasicAmt, QPoint(w->txtBasicAmt->width() - 4, w->txtBasicAmt->height() / 2));
    mwType(QStringLiteral("1200"));
    EXPECT_EQ(w->txtBasicAmt->text(), QStringLiteral("1200"));
    mwClickAt(w->txtTaxAmt);
    EXPECT_EQ(w->txtTaxAmt->text(), QStringLiteral("60.00"));
    MsgBox::History().clear();
    mwButton(w->cmdAddLine);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    const QTreeWidgetItem *line = w->Lv1->topLevelItem(0);
    EXPECT_EQ(QStringList({line->text(4), line->text(14), line->text(18)}),
              QStringList({"1200.00", "60.00", "1260.00"}));
    SaveWindowPng(w, QStringLiteral("voucher_mouse_gst_reopened_line"));
    MsgBox::ScriptAnswer(MsgBox::vbOK);
    mwButton(w->cmdNew);
    EXPECT_DOUBLE_EQ(stored(), 1260) << MsgBox::LastText().toStdString();
}

// The quick payment and the quick receipt show the number each voucher will
// get as the form is readied, and store it: the first and the second saved
// with the box untouched are 1 and 2, and no number is refused as taken.
TEST_F(VoucherMouseWalkTest, TheQuickVouchersNumberEveryVoucher)
{
    gCompanyDb.exec(QStringLiteral("UPDATE VoucherNumbering SET Payment = 'Automatic', Receipt = 'Automatic'"));
    ASSERT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM VoucherNumbering")).toInt(), 1);
    const struct {
        const char *menu, *kind, *typed, *party;
    } cases[] = {{"mnuQuickPayment", "Quick Payment", "shop", "Shop Rent"},
                 {"mnuQuickReceipt", "Quick Receipt", "sharma", "Sharma Cloth House"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.menu);
        auto *w = shown<frmQuickPayment>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("1")) << "the number shown as the form is readied";
        mwPick(w->cboAccountName1, QStringLiteral("Cash"));
        for (const char *amount : {"300", "400"}) {
            MsgBox::History().clear();
            mwFill(w->txtAccountName, QString::fromLatin1(c.typed));
            ASSERT_EQ(w->LvAccount->topLevelItemCount(), 1);
            mwRow(w->LvAccount, 0, 1, false);
            mwFill(w->txtAmount, QString::fromLatin1(amount));
            mwButton(w->cmdSave);
            EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(c.kind) + QStringLiteral(" Entry Saved"));
        }
        QStringList numbers;
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT VchNo FROM Voucher WHERE TransactionType = ? ORDER BY VoucherID"), {QString::fromLatin1(c.kind)});
        while (q.next())
            numbers << q.value(0).toString();
        EXPECT_EQ(numbers, (QStringList{"1", "2"}));
        EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("3"));
        SaveWindowPng(w, QStringLiteral("voucher_mouse_quick_numbers_%1").arg(QLatin1String(c.menu)));
        Windows::CloseAll();
        mwSettle();
    }
}

// Payment, receipt, journal and contra show the number the next voucher will
// get as soon as the form is readied after a save, not the one just saved.
// Another counter may take that number meanwhile: the save then gives the
// next free one, and the box shows the number after it.
TEST_F(VoucherMouseWalkTest, ThePlainVouchersShowTheNumberTheNextVoucherWillGet)
{
    const struct {
        const char *menu, *kind, *debit, *credit;
    } cases[] = {{"mnuPayment", "Payment", "Shop Rent", "Cash"},
                 {"mnuReceipt", "Receipt", "Cash", "Sharma Cloth House"},
                 {"mnuJournal", "Journal", "Shop Rent", "Sharma Cloth House"},
                 {"mnuContra", "Contra", "HDFC Bank", "Cash"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString kind = QString::fromLatin1(c.kind);
        open(c.menu);
        auto *w = shown<frmPayment>();
        ASSERT_NE(w, nullptr);
        MsgBox::History().clear();
        walkPlain(this, w, QString::fromLatin1(c.debit), QString::fromLatin1(c.credit));
        ASSERT_EQ(MsgBox::LastText(), kind + QStringLiteral(" Entry Saved"));
        EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("2")) << "the next number, as soon as the form is readied";
        MsgBox::History().clear();
        walkPlain(this, w, QString::fromLatin1(c.debit), QString::fromLatin1(c.credit), [&] {
            // Another counter saves number 2 first.
            gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, TotalAmount) "
                                           "VALUES ((SELECT max(VoucherID) + 1 FROM Voucher), ?, 2, '2025-04-01', 10)"),
                            {kind});
        });
        ASSERT_EQ(MsgBox::LastText(), kind + QStringLiteral(" Entry Saved"));
        QStringList numbers;
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT VchNo FROM Voucher WHERE TransactionType = ? ORDER BY VoucherID"), {kind});
        while (q.next())
            numbers << q.value(0).toString();
        EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
        EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("4"));
        SaveWindowPng(w, QStringLiteral("voucher_mouse_next_number_%1").arg(QLatin1String(c.menu)));
        Windows::CloseAll();
        mwSettle();
    }
}

// The balance under an account box is the balance of the account the box
// shows, on the voucher's date, from the first pick on a freshly opened
// window: an account picked with the mouse after another shows its own
// figure, never the one picked before, and a line dated after the voucher's
// date does not count. The books: cash 1,500 Dr., the bank 2,500 Dr., the
// customer 1,000 Dr. and rent 400 Dr. on the 10th, rent 900 more on the 20th.
TEST_F(VoucherMouseWalkTest, TheBalanceUnderAnAccountIsTheAccountPicked)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 1500, DC = 'D', OpBal1 = 1500 WHERE AccountID = 1"));
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 2500, DC = 'D', OpBal1 = 2500 WHERE AccountID = 7003"));
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 1000, DC = 'D', OpBal1 = 1000 WHERE AccountID = 7002"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, Amount1, ON5) VALUES "
        "(901, 'Journal', '2025-06-02', 7001, 'Shop Rent', 400, 'D', 400, 0), "
        "(902, 'Journal', '2025-06-20', 7001, 'Shop Rent', 900, 'D', 900, 0)"));
    struct Case {
        const char *menu;
        std::vector<std::pair<const char *, const char *>> picks;  // side, account, in turn
    };
    const std::map<QString, QString> figure{{QStringLiteral("Cash"), QStringLiteral("(Bal = 1500.00 Dr.)")},
                                            {QStringLiteral("HDFC Bank"), QStringLiteral("(Bal = 2500.00 Dr.)")},
                                            {QStringLiteral("Sharma Cloth House"), QStringLiteral("(Bal = 1000.00 Dr.)")},
                                            {QStringLiteral("Shop Rent"), QStringLiteral("(Bal = 400.00 Dr.)")}};
    const Case cases[] = {
        {"mnuPayment", {{"D", "Shop Rent"}, {"D", "Sharma Cloth House"}, {"C", "HDFC Bank"}, {"C", "Cash"}}},
        {"mnuReceipt", {{"D", "HDFC Bank"}, {"D", "Cash"}, {"C", "Sharma Cloth House"}, {"C", "Shop Rent"}}},
        {"mnuJournal", {{"D", "Sharma Cloth House"}, {"D", "Shop Rent"}, {"C", "HDFC Bank"}}},
        {"mnuContra", {{"D", "HDFC Bank"}, {"D", "Cash"}, {"C", "HDFC Bank"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.menu);
        open(c.menu);
        auto *w = shown<frmPayment>();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->dtpDate->date(), QDate(2025, 6, 10));
        for (const auto &[side, account] : c.picks) {
            SCOPED_TRACE(account);
            if (w->cboDC->currentText() != QLatin1String(side))
                mwPick(w->cboDC, QString::fromLatin1(side));
            mwPick(w->cboAccountName, QString::fromLatin1(account));
            EXPECT_EQ(w->lblBalance->text(), figure.at(QString::fromLatin1(account)));
        }
        SaveWindowPng(w, QStringLiteral("voucher_mouse_balance_%1").arg(QLatin1String(c.menu)));
        Windows::CloseAll();
        mwSettle();
    }

    // The bank entry: its bank's line shows as the window opens, the party's
    // as soon as one is picked.
    open("mnubankentry");
    auto *b = shown<frmBankEntry>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->cboAccountName1->currentText(), QStringLiteral("HDFC Bank"));
    EXPECT_EQ(b->lblBalance1->text(), figure.at(QStringLiteral("HDFC Bank")));
    mwPick(b->cboEntryType, QStringLiteral("Online Transfer"));
    for (const char *party : {"Sharma Cloth House", "Shop Rent", "Sharma Cloth House"}) {
        mwPick(b->cboAccountName, QString::fromLatin1(party));
        EXPECT_EQ(b->lblBalance->text(), figure.at(QString::fromLatin1(party))) << party;
    }
    EXPECT_EQ(b->lblBalance1->text(), figure.at(QStringLiteral("HDFC Bank")));
    SaveWindowPng(b, QStringLiteral("voucher_mouse_balance_bank_entry"));
}

// An account picked from its list straight before Add Line: the first click
// adds the line, with the amount that balances the voucher, shown in its box
// as the account was picked (as the Enter walk shows it on its way). The
// first click used to only put the caret into the empty Amount, and the
// second added the line. The first line has nothing to balance: Add Line
// sends the caret to its empty Amount, where the figure is typed.
TEST_F(VoucherMouseWalkTest, AddLineRightAfterAnAccountIsPickedAddsTheLine)
{
    const struct {
        const char *menu;
        const char *debit, *credit;
    } kinds[] = {{"mnuPayment", "Shop Rent", "Cash"},
                 {"mnuJournal", "Shop Rent", "Sharma Cloth House"},
                 {"mnuReceipt", "Cash", "Sharma Cloth House"}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.menu);
        open(k.menu);
        auto *w = shown<frmPayment>();
        ASSERT_NE(w, nullptr);
        QPushButton *add = w->findChild<QPushButton *>(QStringLiteral("cmdAddLine"));
        ASSERT_NE(add, nullptr);
        mwPick(w->cboDC, QStringLiteral("D"));
        mwPick(w->cboAccountName, QString::fromLatin1(k.debit));
        EXPECT_EQ(w->txtAmount->text(), QString());
        mwButton(add);
        EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
        EXPECT_EQ(QApplication::focusWidget(), w->txtAmount);
        mwType(QStringLiteral("500"));
        mwButton(add);
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
        mwPick(w->cboDC, QStringLiteral("C"));
        mwPick(w->cboAccountName, QString::fromLatin1(k.credit));
        EXPECT_EQ(w->txtAmount->text(), QStringLiteral("500")) << "the balancing amount is shown as the account is picked";
        mwButton(add);
        EXPECT_EQ(MsgBox::LastText(), QString());
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 2) << "the first click on Add Line added nothing";
        EXPECT_EQ(w->Lv1->topLevelItem(1)->text(2), QString::fromLatin1(k.credit));
        EXPECT_EQ(w->Lv1->topLevelItem(1)->text(4), QStringLiteral("500.00"));
        SaveWindowPng(w, QStringLiteral("voucher_mouse_add_line_after_pick_%1").arg(QLatin1String(k.menu)));
        Windows::CloseAll();
        mwSettle();
    }

    // The GST voucher's line, its slab picked from its list last.
    frmGSTEntry *g = nullptr;
    newSaleBill(&g);
    ASSERT_NE(g, nullptr);
    mwFill(g->txtDescription, QStringLiteral("Alteration"));
    mwFill(g->txtBasicAmt, QStringLiteral("400"));
    mwPick(g->cboVatSlabName, QStringLiteral("GST 5%"));
    mwButton(g->cmdAddLine);
    EXPECT_EQ(g->Lv1->topLevelItemCount(), 1) << "the first click on Add Line added nothing";
    SaveWindowPng(g, QStringLiteral("voucher_mouse_add_line_after_pick_gst"));
}

// The plain voucher window opened from the menu over another kind shows the
// next number of the kind it now is, never the one proposed for the kind it
// was; the accounts it offers are the new kind's, the account shown kept
// when the kind offers it too, else none (never one the user did not pick).
TEST_F(VoucherMouseWalkTest, APlainVoucherOpenedOverAnotherKindShowsItsOwnNextNumber)
{
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, TotalAmount) VALUES "
        "(901, 'Payment', 5, '2025-06-01', 10), (902, 'Journal', 8, '2025-06-01', 10), "
        "(903, 'Contra', 2, '2025-06-01', 10)"));
    open("mnuPayment");
    auto *w = shown<frmPayment>();
    ASSERT_NE(w, nullptr);
    mwPick(w->cboAccountName, QStringLiteral("Sharma Cloth House"));
    ASSERT_EQ(w->txtVchNo->text(), QStringLiteral("6"));
    const struct {
        const char *menu, *heading, *number, *account;
    } turns[] = {{"mnuJournal", "JOURNAL", "9", "Sharma Cloth House"},
                 {"mnuContra", "CONTRA", "3", nullptr},
                 {"mnuReceipt", "RECEIPT", "1", nullptr},
                 {"mnuPayment", "PAYMENT", "6", nullptr}};
    for (const auto &t : turns) {
        SCOPED_TRACE(t.menu);
        open(t.menu);
        ASSERT_EQ(shown<frmPayment>(), w);
        EXPECT_EQ(w->lblHeader->text(), QString::fromLatin1(t.heading));
        EXPECT_EQ(w->txtVchNo->text(), QString::fromLatin1(t.number));
        const QString account = w->cboAccountName->currentText();
        EXPECT_EQ(account, QString::fromLatin1(t.account ? t.account : ""));
        if (!t.account) {
            EXPECT_EQ(w->lblBalance->text(), QString());
            continue;
        }
        EXPECT_GE(w->cboAccountName->findText(account), 0) << "an account the kind offers";
        const double balance = PlainVouchers::PartyBalance(gCompanyDb, account, w->dtpDate->date()).value_or(0);
        EXPECT_EQ(w->lblBalance->text(), PlainVouchers::BalanceLabel(balance));
    }
    // A number typed over the proposal stays.
    mwFill(w->txtVchNo, QStringLiteral("77"));
    open("mnuJournal");
    EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("77"));
    SaveWindowPng(w, QStringLiteral("voucher_mouse_kind_turned_number"));
}

// The quick receipt opened over the quick payment's window is a quick
// receipt through and through: the day's list is of quick receipts, the
// party the saved payment left for the next payment goes, and the number
// is the receipts'. Turned back, the window lists the payment again.
TEST_F(VoucherMouseWalkTest, AQuickReceiptOpenedOverTheQuickPaymentIsAReceipt)
{
    gCompanyDb.exec(QStringLiteral("UPDATE VoucherNumbering SET Payment = 'Automatic', Receipt = 'Automatic'"));
    open("mnuQuickPayment");
    auto *w = shown<frmQuickPayment>();
    ASSERT_NE(w, nullptr);
    mwPick(w->cboAccountName1, QStringLiteral("Cash"));
    mwFill(w->txtAccountName, QStringLiteral("shop"));
    ASSERT_EQ(w->LvAccount->topLevelItemCount(), 1);
    mwRow(w->LvAccount, 0, 1, false);
    mwFill(w->txtAmount, QStringLiteral("300"));
    mwButton(w->cmdSave);
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("Quick Payment Entry Saved"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    ASSERT_EQ(w->txtVchNo->text(), QStringLiteral("2"));

    open("mnuQuickReceipt");
    ASSERT_EQ(shown<frmQuickPayment>(), w);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("QUICK RECEIPT"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0) << "the day's quick receipts: none";
    EXPECT_EQ(w->txtAccountName->text(), QString());
    EXPECT_EQ(w->lblBalance->text(), QString());
    EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("1"));
    SaveWindowPng(w, QStringLiteral("voucher_mouse_quick_receipt_over_payment"));
    // A receipt from the customer saves as one, on its own number.
    mwFill(w->txtAccountName, QStringLiteral("sharma"));
    ASSERT_EQ(w->LvAccount->topLevelItemCount(), 1);
    mwRow(w->LvAccount, 0, 1, false);
    mwFill(w->txtAmount, QStringLiteral("700"));
    mwButton(w->cmdSave);
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("Quick Receipt Entry Saved"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE TransactionType = 'Quick Receipt'")).toString(),
              QStringLiteral("1"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(2), QStringLiteral("Sharma Cloth House"));

    open("mnuQuickPayment");
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(2), QStringLiteral("Shop Rent"));
    EXPECT_EQ(w->txtAccountName->text(), QString());
    EXPECT_EQ(w->txtVchNo->text(), QStringLiteral("2"));
}

// At the two screen sizes a shop's computer has.
class EveryEntryWindowByMouse : public VoucherMouseWalkTest, public ::testing::WithParamInterface<QSize> {
protected:
    QSize frameSize() const override { return GetParam(); }
};

TEST_P(EveryEntryWindowByMouse, FromNewToASavedVoucher)
{
    struct Case {
        const char *name;
        std::function<void(VoucherMouseWalkTest *)> walk;
        const char *saved;
        std::vector<std::pair<qint64, double>> ledger;  // each account's movement by the voucher
        const char *readBack = nullptr, *stored = nullptr;  // the saved voucher as the books hold it
    };
    const auto plain = [](const char *menu, const char *debit, const char *credit) {
        return [=](VoucherMouseWalkTest *t) {
            t->open(menu);
            auto *w = t->shown<frmPayment>();
            ASSERT_NE(w, nullptr);
            walkPlain(t, w, QString::fromLatin1(debit), QString::fromLatin1(credit));
        };
    };
    // A quick voucher: the party picked from the list its typed letters
    // leave, with a click or a double-click, then the amount.
    const auto quick = [](const char *menu, const char *typed, const char *party, const char *amount, bool twice) {
        return [=](VoucherMouseWalkTest *t) {
            t->open(menu);
            auto *w = t->shown<frmQuickPayment>();
            ASSERT_NE(w, nullptr);
            mwPick(w->cboAccountName1, QStringLiteral("Cash"));
            mwFill(w->txtAccountName, QString::fromLatin1(typed));
            ASSERT_EQ(w->LvAccount->topLevelItemCount(), 1);
            mwRow(w->LvAccount, 0, 1, twice);
            EXPECT_EQ(w->txtAccountName->text(), QString::fromLatin1(party));
            mwFill(w->txtAmount, QString::fromLatin1(amount));
            mwButton(w->cmdSave);
        };
    };
    const Case cases[] = {
        {"payment", plain("mnuPayment", "Shop Rent", "Cash"), "Payment Entry Saved", {{7001, 500}, {1, -500}}},
        {"receipt", plain("mnuReceipt", "Cash", "Sharma Cloth House"), "Receipt Entry Saved", {{1, 500}, {7002, -500}}},
        {"journal", plain("mnuJournal", "Shop Rent", "Sharma Cloth House"), "Journal Entry Saved",
         {{7001, 500}, {7002, -500}}},
        {"contra", plain("mnuContra", "HDFC Bank", "Cash"), "Contra Entry Saved", {{7003, 500}, {1, -500}}},
        {"quick payment", quick("mnuQuickPayment", "shop", "Shop Rent", "300", true), "Quick Payment Entry Saved",
         {{7001, 300}, {1, -300}}},
        {"quick receipt", quick("mnuQuickReceipt", "sharma", "Sharma Cloth House", "700", false),
         "Quick Receipt Entry Saved",
         {{1, 700}, {7002, -700}}},
        {"bank entry",
         [](VoucherMouseWalkTest *t) {
             t->open("mnubankentry");
             auto *w = t->shown<frmBankEntry>();
             ASSERT_NE(w, nullptr);
             mwPick(w->cboAccountName1, QStringLiteral("HDFC Bank"));
             mwPick(w->cboEntryType, QStringLiteral("Online Transfer"));
             mwPick(w->cboAccountName, QStringLiteral("Sharma Cloth House"));
             mwFill(w->txtAmount, QStringLiteral("1200"));
             mwButton(w->cmdSave);
         },
         "Online Trf Entry Saved",
         {{7003, -1200}, {7002, 1200}}},
        {"GST voucher",
         [](VoucherMouseWalkTest *t) {
             gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date'"));
             t->open("mnuGSTVoucher");
             auto *list = Windows::Find<frmGSTEntryList>();
             ASSERT_NE(list, nullptr);
             mwButton(list->cmdNew);
             auto *w = t->shown<frmGSTEntry>();
             ASSERT_NE(w, nullptr);
             mwPick(w->cboEntry, QStringLiteral("Sale"));
             mwPick(w->cboPaymentTerms, QStringLiteral("Credit"));
             mwPick(w->cboPartyName, QStringLiteral("Sharma Cloth House"));
             mwPick(w->cboSaleTypeName, QStringLiteral("Local Sale"));
             EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("S/1"));
             mwPick(w->cboVatSlabName, QStringLiteral("GST 5%"));
             mwFill(w->txtDescription, QStringLiteral("Alteration"));
             mwFill(w->txtBasicAmt, QStringLiteral("400"));
             EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("420.00"));
             mwButton(w->cmdAddLine);
             ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
             // The slab list opens for the next line; the first click on
             // Save saves.
             EXPECT_NE(QApplication::activePopupWidget(), nullptr);
             mwButton(w->cmdNew);
         },
         "Sale Entry Saved",
         {{7002, 420}}},
        {"purchase",
         [](VoucherMouseWalkTest *t) {
             walkBill<frmPurchaseBillList, frmPurchaseGST>(t, "mnuPurchase", "Maha", "Mahalaxmi Textiles", true,
                                                           [](frmPurchaseGST *w) {
                                                               mwPick(w->cboPurchaseType, QStringLiteral("Local Purchase"));
                                                               mwFill(w->txtBillNo, QStringLiteral("PB-7"));
                                                           });
         },
         "Purchase Entry Saved",
         {{7004, -210}}},
        {"order",
         [](VoucherMouseWalkTest *t) {
             walkBill<frmSaleBills, frmSale>(t, "mnusaleIn", "Ravi", "Ravi Kumar", false, [](frmSale *) {});
         },
         "Order Entry Saved",
         {},
         "SELECT TransactionType || ' ' || PartyName || ' ' || TotalAmount FROM Voucher ORDER BY VoucherID DESC LIMIT 1",
         "Order Ravi Kumar 210.0"},
        {"delivery",
         [](VoucherMouseWalkTest *t) {
             t->open("mnuDelivery");
             auto *w = t->shown<frmDelivery>();
             ASSERT_NE(w, nullptr);
             ASSERT_EQ(w->Lv1->rowCount(), 1);
             mwRow(w->Lv1, 0, 3);
             ASSERT_EQ(w->Lv2->rowCount(), 1);
             mwClickAt(w->chkSelectAll, QPoint(8, w->chkSelectAll->height() / 2));
             EXPECT_EQ(w->Lv2->item(0, 0)->checkState(), Qt::Checked);
             mwButton(w->cmdFinalDelivery);
             ASSERT_TRUE(w->fraDelivery->isVisible());
             mwFill(w->txtAmountReceived, QStringLiteral("210"));
             mwButton(w->cmdDone);
             EXPECT_FALSE(w->fraDelivery->isVisible());
         },
         "",
         {{7005, -210}, {1, 210}},
         "SELECT TransactionType || ' ' || TotalAmount FROM Voucher ORDER BY VoucherID DESC LIMIT 1",
         "Delivery 210.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBox::History().clear();
        std::map<qint64, double> before;
        for (const auto &[account, moved] : c.ledger)
            before[account] = mwLedger(account);
        c.walk(this);
        if (*c.saved) {
            QStringList shown;
            for (const auto &m : MsgBox::History())
                shown << m.text;
            EXPECT_TRUE(shown.contains(QString::fromLatin1(c.saved))) << shown.join(QStringLiteral(" | ")).toStdString();
        }
        for (const auto &[account, moved] : c.ledger)
            EXPECT_DOUBLE_EQ(mwLedger(account) - before[account], moved) << "account " << account;
        if (c.readBack) {
            EXPECT_EQ(gCompanyDb.scalar(QString::fromLatin1(c.readBack)).toString(), QString::fromLatin1(c.stored));
        }
        if (QWidget *top = QApplication::activeWindow())
            SaveWindowPng(top, QStringLiteral("voucher_mouse_walk_%1_%2")
                                   .arg(QString::fromLatin1(c.name).replace(' ', '_'))
                                   .arg(frameSize().width()));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        Windows::CloseAll();
        mwSettle();
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, EveryEntryWindowByMouse, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace voucher_mouse_walk_test
