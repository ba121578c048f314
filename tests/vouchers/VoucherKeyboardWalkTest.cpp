// Every voucher screen walked with the keys alone, as a shop enters its
// vouchers: each key goes to the widget that has the focus (or to the open
// list), the focus never sits in a box that is not on the screen, and each
// voucher ends saved and checked in the ledger. Beside the walks: a line
// taken back keeps its account, Esc on an open list closes only the list,
// the cancel question defaults to No, and the GST voucher walked with the
// mouse alone.
#include "vouchers/frmBankEntry.h"
#include "vouchers/frmGSTEntry.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/frmGSTEntryList.h"
#include "vouchers/frmPayment.h"
#include "vouchers/frmQuickPayment.h"
#include "vouchers/QuickVoucherDraft.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <map>
#include <memory>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"
#include "vouchers/VoucherWalkBooks.h"

// Texts in failures read as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace voucher_keyboard_walk_test {

void vwSettle()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

// Where a key goes: the open list, else the widget with the focus.
QWidget *vwFocus()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// The name of the focus: a list that is open reads "<box>:list".
QString vwWhere()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        for (QWidget *p = popup->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QComboBox *>(p))
                return p->objectName() + QStringLiteral(":list");
        return QStringLiteral("popup");
    }
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("none");
    // An editable list's typing box speaks for its list.
    if (qobject_cast<QComboBox *>(w->parentWidget()))
        w = w->parentWidget();
    return w->objectName();
}

// A key pressed and let go. The focus must be on a widget the user sees.
void vwPress(int key, const QString &text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    vwSettle();
    QWidget *target = vwFocus();
    ASSERT_NE(target, nullptr) << "no focus for key " << key;
    EXPECT_TRUE(target->isVisible()) << "key " << key << " into a hidden box " << vwWhere().toStdString();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    vwSettle();
    if (QApplication::allWidgets().contains(target)) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &release);
    }
    vwSettle();
}

void vwEnter()
{
    vwPress(Qt::Key_Return);
}

int vwKeyOf(QChar c)
{
    if (c.isDigit())
        return Qt::Key_0 + c.digitValue();
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    if (c == QLatin1Char('-'))
        return Qt::Key_Minus;
    if (c == QLatin1Char('.'))
        return Qt::Key_Period;
    return Qt::Key_Space;
}

void vwType(const QString &text)
{
    // A list searches by the letters typed in quick succession: a word typed
    // into a list starts a new search, as it does after a person's pause.
    vwSettle();
    QWidget *target = vwFocus();
    if (qobject_cast<QComboBox *>(target) || qobject_cast<QAbstractItemView *>(target)) {
        PassTime(QApplication::keyboardInputInterval() + 50);
    }
    for (const QChar c : text)
        vwPress(vwKeyOf(c), QString(c));
}

// The keyboard's way to a button: Tab until the button has the focus,
// then Space presses it.
void vwSave(QPushButton *button)
{
    for (int k = 0; k < 60 && vwFocus() != button; ++k)
        vwPress(Qt::Key_Tab);
    ASSERT_EQ(vwFocus(), button) << "Tab never reached " << button->objectName().toStdString();
    vwPress(Qt::Key_Space, QStringLiteral(" "));
}

// The signed total of an account's ledger rows (debit positive).
double vwLedger(qint64 accountId)
{
    return gCompanyDb.scalar(QStringLiteral("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE AccountID = ?"),
                             {accountId})
        .toDouble();
}

void vwClick(QWidget *w, const QPoint &at)
{
    // A click focuses a box that takes the focus by clicks, as the window
    // system's press does before the box sees it.
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    vwSettle();
    if (!QApplication::allWidgets().contains(w))
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    vwSettle();
}

// A click on a box, then on one of its list's entries.
void vwPick(QComboBox *box, const QString &entry)
{
    vwClick(box, box->rect().center());
    QAbstractItemView *view = box->view();
    ASSERT_TRUE(view->isVisible()) << box->objectName().toStdString();
    const int row = box->findText(entry, Qt::MatchFixedString);
    ASSERT_GE(row, 0) << entry.toStdString();
    const QModelIndex index = box->model()->index(row, box->modelColumn());
    view->scrollTo(index);
    // A list takes no release that follows its opening press too closely.
    PassTime(QApplication::doubleClickInterval() + 50);
    vwClick(view->viewport(), view->visualRect(index).center());
    EXPECT_FALSE(view->isVisible()) << box->objectName().toStdString();
    EXPECT_EQ(box->currentText(), entry);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

class VoucherKeyboardWalkTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        SeedVoucherWalkBooks();
        m_frame = std::make_unique<MDIForm1>();
        m_frame->resize(1366, 768);
        m_frame->show();
        m_frame->MnuItemEnable();
        m_frame->activateWindow();
        vwSettle();
    }
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        Windows::CloseAll();
        m_frame.reset();
        Clock::setNow(QDateTime());
        gFreezeJournalDate = QDate();
        CompanyTest::TearDown();
    }
    void open(const char *menu)
    {
        QAction *a = m_frame->menuAction(QString::fromLatin1(menu));
        ASSERT_NE(a, nullptr) << menu;
        a->trigger();
        vwSettle();
    }
    // Ctrl+G, then New on the list.
    frmGSTEntry *newGstVoucher()
    {
        // A new company's first GST voucher is proposed on the year's first day.
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date'"));
        open("mnuGSTVoucher");
        auto *list = Windows::Find<frmGSTEntryList>();
        if (!list)
            return nullptr;
        list->cmdNew->click();
        vwSettle();
        return Windows::Find<frmGSTEntry>();
    }
    std::unique_ptr<MDIForm1> m_frame;
};

// ---- Payment, receipt, journal, contra ----

TEST_F(VoucherKeyboardWalkTest, PlainVouchersFromNewToTheLedger)
{
    // The account lists take the first letters typed (a blank would open
    // the list, as it does in any closed list).
    const struct {
        const char *menu, *saved;
        const char *debit, *credit;
        qint64 debitId, creditId;
    } kinds[] = {{"mnuPayment", "Payment Entry Saved", "Shop Rent", "Cash", 7001, 1},
                 {"mnuReceipt", "Receipt Entry Saved", "Cash", "Sharma Cloth House", 1, 7002},
                 {"mnuJournal", "Journal Entry Saved", "Shop Rent", "Sharma Cloth House", 7001, 7002},
                 {"mnuContra", "Contra Entry Saved", "HDFC Bank", "Cash", 7003, 1}};
    const auto firstWord = [](const char *name) { return QString::fromLatin1(name).section(QLatin1Char(' '), 0, 0); };
    std::map<qint64, double> expected;
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.menu);
        open(k.menu);
        auto *w = Windows::Find<frmPayment>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(vwWhere(), QStringLiteral("txtDate"));
        w->txtDate->setFocus();
        vwEnter();  // the proposed date
        vwEnter();  // the proposed number
        EXPECT_EQ(vwWhere(), QStringLiteral("cboDC"));
        const struct {
            const char *side, *account;
        } lines[] = {{"D", k.debit}, {"C", k.credit}};
        for (const auto &l : lines) {
            vwType(QString::fromLatin1(l.side));
            vwEnter();
            // The account list opens as the walk reaches it.
            EXPECT_EQ(vwWhere(), QStringLiteral("cboAccountName:list"));
            vwType(firstWord(l.account));
            vwEnter();
            EXPECT_EQ(w->cboAccountName->currentText(), QString::fromLatin1(l.account));
            EXPECT_EQ(vwWhere(), QStringLiteral("txtAmount"));
            if (QLatin1String(l.side) == QLatin1String("D"))
                vwType(QStringLiteral("500"));  // the credit side proposes the difference
            vwEnter();
            vwType(QStringLiteral("June"));
            vwEnter();
        }
        ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
        EXPECT_EQ(vwWhere(), QStringLiteral("cmdSave"));
        vwSave(w->cmdSave);
        EXPECT_EQ(MsgBox::LastText().toStdString(), k.saved);
        expected[k.debitId] += 500;
        expected[k.creditId] -= 500;
        EXPECT_DOUBLE_EQ(vwLedger(k.debitId), expected[k.debitId]);
        EXPECT_DOUBLE_EQ(vwLedger(k.creditId), expected[k.creditId]);
        Windows::Close(w);
        vwSettle();
    }
    SaveWindowPng(m_frame.get(), QStringLiteral("voucher_walk_plain"));
}

// A payment walked with Enter alone and an amount of 0: the zero line is
// refused where it is typed, and Save then has nothing to write.
TEST_F(VoucherKeyboardWalkTest, AZeroPaymentLineIsRefusedAndNothingIsSaved)
{
    open("mnuPayment");
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    w->txtDate->setFocus();
    vwEnter();  // the proposed date
    vwEnter();  // the proposed number
    ASSERT_EQ(vwWhere(), QStringLiteral("cboDC"));
    vwType(QStringLiteral("D"));
    vwEnter();
    vwType(QStringLiteral("Shop"));
    vwEnter();
    ASSERT_EQ(vwWhere(), QStringLiteral("txtAmount"));
    vwType(QStringLiteral("0"));
    vwEnter();
    vwEnter();  // the narration left empty: the line is offered
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter an amount above zero"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    SaveWindowPng(w, QStringLiteral("voucher_walk_zero_payment"));
    vwSave(w->cmdSave);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("No Entry To Save"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 0);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger")).toInt(), 0);
}

// A GST purchase entered with Enter through each box when the company has
// no purchase type yet: the 5 % line is refused (it would go in with no
// tax) and the series box takes the focus.
TEST_F(VoucherKeyboardWalkTest, AGstLineUnderNoSeriesIsRefused)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM PurchaseType"));
    auto *w = newGstVoucher();
    ASSERT_NE(w, nullptr);
    const auto enterIn = [](QWidget *box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        vwSettle();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    };
    w->cboEntry->setCurrentText(QStringLiteral("Purchase"));
    enterIn(w->cboEntry);
    enterIn(w->cboPaymentTerms);
    w->cboPartyName->setCurrentText(QStringLiteral("Sharma Cloth House"));
    enterIn(w->cboPartyName);
    EXPECT_EQ(w->cboSaleTypeName->currentText(), QString());
    w->txtPurchaseBillNo->setText(QStringLiteral("PB-42"));
    w->cboVatSlabName->setCurrentText(QStringLiteral("GST 5%"));
    enterIn(w->cboVatSlabName);
    w->txtDescription->setText(QStringLiteral("Buttons"));
    enterIn(w->txtDescription);
    enterIn(w->txtHSNCode);
    w->txtBasicAmt->setText(QStringLiteral("2000"));
    enterIn(w->txtBasicAmt);
    enterIn(w->cboTransactionAccountName);
    enterIn(w->txtUnit);
    enterIn(w->txtWeight);
    enterIn(w->txtTotalValue);
    EXPECT_EQ(MsgBox::LastText(), GstVouchers::kGstLineNeedsType);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(vwWhere(), QStringLiteral("cboSaleTypeName"));
    SaveWindowPng(w, QStringLiteral("voucher_walk_gst_no_series"));
}

// A line taken back and walked through again with Enter keeps its account:
// the refilled list never falls back to its first name.
TEST_F(VoucherKeyboardWalkTest, ReopenedPaymentLineKeepsItsAccount)
{
    open("mnuPayment");
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    w->txtDate->setFocus();
    vwEnter();
    vwEnter();
    for (const char *account : {"Shop", "Cash"}) {
        vwType(QString::fromLatin1(account == QLatin1String("Cash") ? "C" : "D"));
        vwEnter();
        vwType(QString::fromLatin1(account));
        vwEnter();
        vwType(QStringLiteral("900"));
        vwEnter();
        vwEnter();
    }
    vwSave(w->cmdSave);
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("Payment Entry Saved"));
    const qint64 id = gCompanyDb.scalar(QStringLiteral("SELECT max(VoucherID) FROM Voucher")).toLongLong();
    ASSERT_TRUE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id));
    vwSettle();
    ASSERT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    int rent = -1;
    for (int r = 0; r < w->Lv1->topLevelItemCount(); ++r)
        if (w->Lv1->topLevelItem(r)->text(2) == QLatin1String("Shop Rent"))
            rent = r;
    ASSERT_GE(rent, 0);
    emit w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(rent), 0);
    vwSettle();
    EXPECT_EQ(vwWhere(), QStringLiteral("cboDC"));
    vwEnter();
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Shop Rent"));
    vwEnter();
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Shop Rent"));
    vwEnter();
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cmdSave"));
    vwSave(w->cmdSave);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Payment Entry Saved"));
    EXPECT_DOUBLE_EQ(vwLedger(7001), 900);
    EXPECT_DOUBLE_EQ(vwLedger(7), 0);  // Bank Charges, the list's first name
}

// Esc on an open list closes the list and nothing else; without a list the
// screen asks, and a plain Enter on the question keeps the entry.
TEST_F(VoucherKeyboardWalkTest, EscClosesAnOpenListAndTheQuestionDefaultsToNo)
{
    open("mnuPayment");
    auto *w = Windows::Find<frmPayment>();
    ASSERT_NE(w, nullptr);
    w->txtDate->setFocus();
    vwEnter();
    vwEnter();
    vwType(QStringLiteral("D"));
    vwEnter();
    vwType(QStringLiteral("Shop"));
    vwEnter();
    vwType(QStringLiteral("250"));
    vwEnter();
    vwEnter();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    w->cboAccountName->setFocus();
    w->cboAccountName->showPopup();
    vwSettle();
    ASSERT_EQ(vwWhere(), QStringLiteral("cboAccountName:list"));
    const size_t asked = MsgBox::History().size();
    vwPress(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(MsgBox::History().size(), asked);
    EXPECT_EQ(Windows::Find<frmPayment>(), w);
    vwPress(Qt::Key_Escape);
    ASSERT_EQ(MsgBox::History().size(), asked + 1);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Do You Want to Cancel Entry?"));
    EXPECT_EQ(MsgBox::History().back().answer, MsgBox::vbNo);
    EXPECT_EQ(Windows::Find<frmPayment>(), w);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1);

    // The same in the GST voucher, whose lists open by themselves.
    auto *g = newGstVoucher();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(vwWhere(), QStringLiteral("txtDate"));
    vwEnter();
    ASSERT_EQ(vwWhere(), QStringLiteral("cboEntry:list")) << MsgBox::LastText().toStdString() << " "
                                                           << g->txtDate->text().toStdString();
    vwPress(Qt::Key_Escape);
    EXPECT_EQ(vwWhere(), QStringLiteral("cboEntry"));
    EXPECT_EQ(MsgBox::History().size(), asked + 1);
    vwPress(Qt::Key_Escape);
    EXPECT_EQ(MsgBox::History().back().answer, MsgBox::vbNo);
    EXPECT_EQ(Windows::Find<frmGSTEntry>(), g);
}

// The quick vouchers and the bank entry ask the same question before an
// amount typed is lost, and a plain Enter on it keeps the entry too. Their
// lists hold the day's saved vouchers: with nothing typed, Esc just closes.
TEST_F(VoucherKeyboardWalkTest, EscOnAnAmountTypedAsksAndTheQuestionDefaultsToNo)
{
    const struct {
        const char *menu, *window, *amount;
        bool asks;
    } cases[] = {
        {"mnuQuickPayment", "frmQuickPayment", "450", true},
        {"mnubankentry", "frmBankEntry", "450", true},
        {"mnuQuickPayment", "frmQuickPayment", "", false},
        {"mnubankentry", "frmBankEntry", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " amount '" + c.amount + "'");
        open(c.menu);
        QWidget *w = Windows::Find(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        auto *amount = w->findChild<QLineEdit *>(QStringLiteral("txtAmount"));
        auto *dayList = w->findChild<QTreeWidget *>(QStringLiteral("Lv1"));
        ASSERT_NE(amount, nullptr);
        ASSERT_NE(dayList, nullptr);
        // A voucher saved earlier in the day, as the screen lists it.
        new QTreeWidgetItem(dayList, QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Shop Rent")});
        amount->setText(QString::fromLatin1(c.amount));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        amount->setFocus();
        vwSettle();
        const size_t asked = MsgBox::History().size();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
        vwSettle();
        if (c.asks) {
            ASSERT_EQ(MsgBox::History().size(), asked + 1);
            EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Do You Want to Cancel Entry?"));
            EXPECT_EQ(MsgBox::History().back().answer, MsgBox::vbNo);
            EXPECT_EQ(Windows::Find(QString::fromLatin1(c.window)), w);
            EXPECT_EQ(amount->text(), QString::fromLatin1(c.amount));
        } else {
            EXPECT_EQ(MsgBox::History().size(), asked);
            EXPECT_EQ(Windows::Find(QString::fromLatin1(c.window)), nullptr);
        }
        Windows::CloseAll();
        vwSettle();
    }
}

// ---- Quick vouchers ----

TEST_F(VoucherKeyboardWalkTest, QuickPaymentInCashAndQuickReceiptIntoTheBank)
{
    open("mnuQuickPayment");
    auto *w = Windows::Find<frmQuickPayment>();
    ASSERT_NE(w, nullptr);
    // A new voucher starts on cash, never on the first head of the list.
    EXPECT_EQ(w->cboAccountName1->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(vwWhere(), QStringLiteral("txtDate"));
    vwEnter();
    // The payment mode is picked from its list, which opens as the walk
    // reaches it; Enter takes the entry and goes on.
    EXPECT_EQ(vwWhere(), QStringLiteral("cboAccountName1:list"));
    vwEnter();
    EXPECT_EQ(w->cboAccountName1->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(vwWhere(), QStringLiteral("txtVchNo"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("txtAccountName"));
    // A part of a name that leaves one account takes it with Enter.
    vwType(QStringLiteral("shop"));
    ASSERT_EQ(w->LvAccount->topLevelItemCount(), 1);
    vwEnter();
    EXPECT_EQ(w->txtAccountName->text(), QStringLiteral("Shop Rent"));
    EXPECT_EQ(vwWhere(), QStringLiteral("txtAmount"));
    vwType(QStringLiteral("300"));
    vwEnter();
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cboShortNarration"));
    vwType(QStringLiteral("rent"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cmdSave"));
    const QString before = w->lblBalance1->text();
    vwSave(w->cmdSave);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Quick Payment Entry Saved"));
    EXPECT_DOUBLE_EQ(vwLedger(7001), 300);
    EXPECT_DOUBLE_EQ(vwLedger(1), -300);
    // The balances beside the boxes are read again after the save.
    EXPECT_EQ(w->lblBalance1->text(), QStringLiteral("(Bal = 300.00 Cr.)"));
    EXPECT_NE(w->lblBalance1->text(), before);
    EXPECT_EQ(w->lblBalance->text(), QStringLiteral("(Bal. = 300.00 Dr.)"));
    // The day list's first column shows its heading whole, and the list
    // fits the window.
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_GE(w->Lv1->columnWidth(0), w->Lv1->header()->fontMetrics().horizontalAdvance(QStringLiteral("VoucherID")));
    EXPECT_LE(w->Lv1->header()->length(), w->Lv1->viewport()->width());
    SaveWindowPng(w, QStringLiteral("voucher_walk_quick_payment"));

    // A quick receipt into the bank: the cheque boxes are on the screen
    // whenever they have the focus, and the amount lands in the amount.
    open("mnuQuickReceipt");
    ASSERT_EQ(Windows::Find<frmQuickPayment>(), w);
    EXPECT_EQ(w->txtTranType->text(), QStringLiteral("Quick Receipt"));
    w->txtDate->setFocus();
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cboAccountName1:list"));
    // The letters typed pick the account in the open list.
    vwType(QStringLiteral("HDFC"));
    vwEnter();
    EXPECT_EQ(w->cboAccountName1->currentText(), QStringLiteral("HDFC Bank"));
    EXPECT_EQ(vwWhere(), QStringLiteral("txtVchNo"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("txtAccountName"));
    vwType(QStringLiteral("sharma"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("txtChequeNo"));
    EXPECT_TRUE(w->fraCheque->isVisible());
    vwType(QStringLiteral("000777"));
    vwEnter();
    vwType(QStringLiteral("10-06-2025"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cboBankName"));
    vwType(QStringLiteral("SBI"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("txtAmount"));
    vwType(QStringLiteral("700"));
    vwEnter();
    vwEnter();
    vwType(QStringLiteral("cheque"));
    vwEnter();
    vwSave(w->cmdSave);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Quick Receipt Entry Saved"));
    EXPECT_DOUBLE_EQ(vwLedger(7003), 700);
    EXPECT_DOUBLE_EQ(vwLedger(7002), -700);
    const QString chq =
        gCompanyDb.scalar(QStringLiteral("SELECT OM6 FROM Ledger WHERE AccountID = 7003")).toString();
    EXPECT_TRUE(chq.startsWith(QStringLiteral("Chq No. 000777"))) << chq.toStdString();
    EXPECT_EQ(w->lblBalance1->text(), QStringLiteral("(Bal = 700.00 Dr.)"));
    EXPECT_LE(w->Lv1->header()->length(), w->Lv1->viewport()->width());
    SaveWindowPng(w, QStringLiteral("voucher_walk_quick_receipt_bank"));
}

// ---- Bank entry ----

TEST_F(VoucherKeyboardWalkTest, BankEntryOnlineTransferFromNewToTheLedger)
{
    open("mnubankentry");
    auto *w = Windows::Find<frmBankEntry>();
    ASSERT_NE(w, nullptr);
    w->txtDate->setFocus();
    vwEnter();
    // The bank entry's lists open as the walk reaches them; the letters
    // typed pick in the open list and Enter takes the entry and goes on.
    EXPECT_EQ(vwWhere(), QStringLiteral("cboAccountName1:list"));
    EXPECT_EQ(w->cboAccountName1->currentText(), QStringLiteral("HDFC Bank"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cboEntryType:list"));
    vwType(QStringLiteral("O"));
    vwEnter();
    EXPECT_EQ(w->cboEntryType->currentText(), QStringLiteral("Online Transfer"));
    EXPECT_EQ(vwWhere(), QStringLiteral("cboAccountName:list"));
    vwType(QStringLiteral("Sharma"));
    vwEnter();
    EXPECT_EQ(w->cboAccountName->currentText(), QStringLiteral("Sharma Cloth House"));
    EXPECT_EQ(vwWhere(), QStringLiteral("txtAmount"));
    vwType(QStringLiteral("1200"));
    vwEnter();
    vwType(QStringLiteral("10"));
    vwEnter();
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cboShortNarration"));
    vwType(QStringLiteral("neft"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("cmdSave"));
    vwSave(w->cmdSave);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Online Trf Entry Saved"));
    EXPECT_NE(vwLedger(7003), 0);
    EXPECT_DOUBLE_EQ(vwLedger(7003) + vwLedger(7002) + vwLedger(7), 0);
    SaveWindowPng(w, QStringLiteral("voucher_walk_bank_entry"));
}

// ---- GST voucher ----

// Keys alone: the kind picked with arrows and Enter, lists left with Tab,
// the line added with Enter, Save reached with Tab and pressed with Space;
// no list keeps the program's input afterwards.
TEST_F(VoucherKeyboardWalkTest, GstVoucherByKeysAlone)
{
    auto *w = newGstVoucher();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(vwWhere(), QStringLiteral("txtDate"));
    vwEnter();
    ASSERT_EQ(vwWhere(), QStringLiteral("cboEntry:list"));
    vwPress(Qt::Key_Down);
    vwPress(Qt::Key_Down);
    vwEnter();
    EXPECT_EQ(w->cboEntry->currentText(), QStringLiteral("Purchase"));
    ASSERT_EQ(vwWhere(), QStringLiteral("cboPaymentTerms:list"));
    vwEnter();  // Credit
    EXPECT_EQ(w->cboPaymentTerms->currentText(), QStringLiteral("Credit"));
    ASSERT_EQ(vwWhere(), QStringLiteral("cboPartyName:list"));
    const int party = w->cboPartyName->findText(QStringLiteral("Sharma Cloth House"));
    ASSERT_GE(party, 0);
    for (int k = w->cboPartyName->view()->currentIndex().row(); k < party; ++k)
        vwPress(Qt::Key_Down);
    // Tab takes the entry and leaves the list as Enter does.
    vwPress(Qt::Key_Tab);
    EXPECT_EQ(w->cboPartyName->currentText(), QStringLiteral("Sharma Cloth House"));
    EXPECT_EQ(w->draft().partyRegion, QStringLiteral("Local"));
    ASSERT_EQ(vwWhere(), QStringLiteral("cboSaleTypeName:list"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("txtPurchaseBillNo"));
    vwType(QStringLiteral("PB-41"));
    vwEnter();
    ASSERT_EQ(vwWhere(), QStringLiteral("cboVatSlabName:list"));
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("txtDescription"));
    vwType(QStringLiteral("Buttons"));
    vwEnter();
    vwEnter();
    EXPECT_EQ(vwWhere(), QStringLiteral("txtBasicAmt"));
    vwType(QStringLiteral("2000"));
    vwEnter();
    ASSERT_EQ(vwWhere(), QStringLiteral("cboTransactionAccountName:list"));
    vwEnter();
    vwEnter();  // unit
    vwEnter();  // weight
    EXPECT_EQ(vwWhere(), QStringLiteral("txtTotalValue"));
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("2100.00"));
    vwEnter();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    ASSERT_EQ(vwWhere(), QStringLiteral("cboVatSlabName:list"));
    vwPress(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The line's figures are not cut at the list's edge.
    EXPECT_LE(w->Lv1->header()->length(), w->Lv1->viewport()->width());
    SaveWindowPng(w, QStringLiteral("voucher_walk_gst_keys"));
    vwSave(w->cmdNew);  // "&Save"
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Purchase Entry Saved"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE SubType = 'GST Entry'")).toInt(), 1);
    EXPECT_DOUBLE_EQ(vwLedger(7002), -2100);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(vwWhere(), QStringLiteral("txtDate"));
}

// The mouse alone: every list picked by clicks, the line added and the
// voucher saved with buttons; a click on the window's other boxes and on its
// buttons works after each list, since no list keeps the input.
TEST_F(VoucherKeyboardWalkTest, GstVoucherByMouseAlone)
{
    // A new company's first GST voucher is proposed on the year's first day.
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date'"));
    open("mnuGSTVoucher");
    auto *list = Windows::Find<frmGSTEntryList>();
    ASSERT_NE(list, nullptr);
    vwClick(list->cmdNew, list->cmdNew->rect().center());
    auto *w = Windows::Find<frmGSTEntry>();
    ASSERT_NE(w, nullptr);
    vwPick(w->cboEntry, QStringLiteral("Sale"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    vwPick(w->cboPaymentTerms, QStringLiteral("Credit"));
    vwPick(w->cboPartyName, QStringLiteral("Sharma Cloth House"));
    EXPECT_EQ(w->draft().partyRegion, QStringLiteral("Local"));
    vwPick(w->cboSaleTypeName, QStringLiteral("Local Sale"));
    vwClick(w->txtPurchaseBillNo, w->txtPurchaseBillNo->rect().center());
    EXPECT_EQ(w->txtPurchaseBillNo->text(), QStringLiteral("S/1"));
    vwPick(w->cboVatSlabName, QStringLiteral("GST 5%"));
    vwClick(w->txtDescription, w->txtDescription->rect().center());
    vwType(QStringLiteral("Alteration"));
    vwClick(w->txtBasicAmt, w->txtBasicAmt->rect().center());
    vwType(QStringLiteral("400"));
    EXPECT_EQ(w->txtTotalValue->text(), QStringLiteral("420.00"));
    vwClick(w->cmdAddLine, w->cmdAddLine->rect().center());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    vwClick(w->cmdNew, w->cmdNew->rect().center());
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Sale Entry Saved"));
    EXPECT_DOUBLE_EQ(vwLedger(7002), 420);
    vwClick(w->cmdClose, w->cmdClose->rect().center());
    vwSettle();
    EXPECT_EQ(Windows::Find<frmGSTEntry>(), nullptr);
}

}  // namespace voucher_keyboard_walk_test
