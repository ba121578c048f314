// Keys and windows walked as a person would, with real key and mouse events
// on the real windows: the period boxes (a click into a box, a date typed and
// left with Tab, a click or OK), Alt with a letter that nothing claims, the
// state boxes' completion with Tab and Enter, the window brought forward when
// a master window closes, the main window's keys after Esc, the current row
// of a drop-down list, the keys the GSTR-3B legend names, the focused
// period box and the payment mode box.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/BesideTip.h"
#include "common/Facades.h"
#include "common/ListSearch.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmCompany.h"
#include "company/frmCreateCompany.h"
#include "gst/GstReturnMenus.h"
#include "gst/GstSectionWindow.h"
#include "gst/frmGSTR3B.h"
#include "masters/frmAccounts.h"
#include "masters/frmItems.h"
#include "vouchers/frmQuickPayment.h"
#include "support/TestEnv.h"
#include "support/PassTime.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

// Texts in failures read as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDate &date, std::ostream *os)
{
    *os << date.toString(Qt::ISODate).toStdString();
}

namespace keyboard_walk_test {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Shows the window in front with the keyboard, as a click on it would.
void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    settle();
}

// A key pressed where the focus is, as the keyboard sends it.
void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    settle();
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no focus for key " << key;
    QTest::keyClick(target, Qt::Key(key), mods);
    settle();
}

void type(const QString &text)
{
    settle();
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, text);
    settle();
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

int shownCount(const QString &text)
{
    int n = 0;
    for (const auto &m : MsgBox::History())
        n += m.text == text;
    return n;
}

class KeyboardWalk : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        Clock::setNow(QDateTime(QDate(2025, 12, 18), QTime(11, 0)));
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
};

// The period panel of a GSTR-1 section window (each picker hands its date to
// its box when left, so a typed date used to be replaced): a click into a
// box selects its date, so the digits typed replace it; a date typed and left
// with Tab or a click is the one the report uses, and stays in the box, also
// after today; one that is no date of the year is refused with the message,
// the focus back in its box; a date typed and taken by OK alone is used.
TEST_F(KeyboardWalk, PeriodBoxesTakeATypedDateOrRefuseIt)
{
    auto *w = qobject_cast<GstSectionWindow *>(Windows::Show(QStringLiteral("frmGSTR1")));
    ASSERT_NE(w, nullptr);
    activate(w);
    PeriodPanel *p = w->period;

    click(p->txtToDate);
    EXPECT_EQ(QApplication::focusWidget(), p->txtToDate);
    type(QStringLiteral("31-12-2025"));  // after today
    EXPECT_EQ(p->txtToDate->text(), QStringLiteral("31-12-2025"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);  // through both pickers
    EXPECT_EQ(p->dtpToDate->date(), QDate(2025, 12, 31));
    EXPECT_EQ(p->txtToDate->text(), QStringLiteral("31-12-2025"));
    EXPECT_EQ(w->toDate(), QDate(2025, 12, 31));

    // Left with a click on the other box: taken, short form completed.
    click(p->txtFromDate);
    type(QStringLiteral("5-11"));
    click(p->txtToDate);
    EXPECT_EQ(p->dtpFromDate->date(), QDate(2025, 11, 5));
    EXPECT_EQ(p->txtFromDate->text(), QStringLiteral("05-11-2025"));
    EXPECT_EQ(QApplication::focusWidget(), p->txtToDate);

    // No date of the year: refused once, the focus kept, nothing replaced.
    type(QStringLiteral("31-02-2025"));
    press(Qt::Key_Tab);
    EXPECT_EQ(shownCount(QStringLiteral("Date not valid!!!")), 1);
    EXPECT_EQ(QApplication::focusWidget(), p->txtToDate);
    EXPECT_EQ(p->txtToDate->text(), QStringLiteral("31-02-2025"));
    EXPECT_EQ(p->dtpToDate->date(), QDate(2025, 12, 31));
    click(p->cmdOK);
    EXPECT_EQ(shownCount(QStringLiteral("Date not valid!!!")), 1);
    EXPECT_EQ(QApplication::focusWidget(), p->txtToDate);

    // Typed and taken by OK (its access key moves no focus).
    p->txtToDate->selectAll();
    type(QStringLiteral("30-11-2025"));
    p->cmdOK->click();
    EXPECT_EQ(p->dtpToDate->date(), QDate(2025, 11, 30));
    EXPECT_EQ(p->txtToDate->text(), QStringLiteral("30-11-2025"));
    SaveWindowPng(w, QStringLiteral("keyboard_walk_gstr1_period"));
}

// Alt with a letter that no control claims types nothing: once the account
// master's button, which reads "&New" after a save, has readied the next
// account it reads "&Save" again, and Alt+N used to type an "n" into the
// new name.
TEST_F(KeyboardWalk, AltWithAnUnclaimedLetterTypesNothing)
{
    auto *w = Windows::Show<frmAccounts>();
    ASSERT_NE(w, nullptr);
    activate(w);
    w->txtAccountName->setFocus();
    type(QStringLiteral("Cash Sales"));
    w->cboAccountsGroupName->setCurrentText(QStringLiteral("Sales Account"));
    click(w->cmdAdd);
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
    EXPECT_EQ(QApplication::focusWidget(), w->cmdAdd);
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&New"));
    EXPECT_TRUE(w->txtAccountName->text().isEmpty());
    click(w->cmdAdd);
    EXPECT_EQ(w->cmdAdd->text(), QStringLiteral("&Save"));
    ASSERT_EQ(QApplication::focusWidget(), w->txtAccountName);
    press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w->txtAccountName->text(), QString());
    // Plain and capital letters still type.
    type(QStringLiteral("nN"));
    EXPECT_EQ(w->txtAccountName->text(), QStringLiteral("nN"));
}

// Each window's state box completes in place; the letters typed replace the
// proposal (typing a whole name gives that name), Tab and Enter take the
// proposal and fill the state code, Backspace takes the proposal away.
TEST_F(KeyboardWalk, StateBoxesCompleteAndTabAndEnterTakeTheName)
{
    {
        SCOPED_TRACE("account master");
        auto *w = Windows::Show<frmAccounts>();
        ASSERT_NE(w, nullptr);
        activate(w);
        for (const bool tab : {true, false}) {
            for (const char *typed : {"Gujarat", "guj"}) {
                SCOPED_TRACE(std::string(typed) + (tab ? " Tab" : " Enter"));
                w->txtStateCode->clear();
                w->cboState->setEditText(QString());
                w->cboState->setFocus(Qt::TabFocusReason);
                type(QString::fromLatin1(typed));
                EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Gujarat"));
                press(tab ? Qt::Key_Tab : Qt::Key_Return);
                EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Gujarat"));
                EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("24"));
                EXPECT_NE(QApplication::focusWidget(), w->cboState);
            }
        }
        w->cboState->setEditText(QString());
        w->cboState->setFocus(Qt::TabFocusReason);
        type(QStringLiteral("Go"));
        EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Goa"));
        press(Qt::Key_Backspace);
        EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Go"));
        SaveWindowPng(w, QStringLiteral("keyboard_walk_account_state"));
        Windows::Close(w);
    }
    {
        SCOPED_TRACE("company creation");
        auto *w = Windows::Show<frmCreateCompany>();
        ASSERT_NE(w, nullptr);
        activate(w);
        for (const bool tab : {true, false}) {
            SCOPED_TRACE(tab ? "Tab" : "Enter");
            w->txtStateCode->clear();
            w->cboState->setEditText(QString());
            w->cboState->setFocus(Qt::TabFocusReason);
            type(QStringLiteral("Gujarat"));
            EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Gujarat"));
            press(tab ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_EQ(w->txtStateCode->text(), QStringLiteral("24"));
        }
        Windows::Close(w);
    }
    {
        SCOPED_TRACE("company information");
        auto *w = Windows::Show<frmCompany>();
        ASSERT_NE(w, nullptr);
        activate(w);
        w->cboState->setEditText(QString());
        w->cboState->setFocus(Qt::TabFocusReason);
        type(QStringLiteral("Gujarat"));
        EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Gujarat"));
        w->cboState->setEditText(QString());
        type(QStringLiteral("guj"));
        press(Qt::Key_Tab);
        EXPECT_EQ(w->cboState->currentText(), QStringLiteral("Gujarat"));
    }
}

class MainWindowWalk : public KeyboardWalk {
protected:
    void SetUp() override
    {
        KeyboardWalk::SetUp();
        main = std::make_unique<MDIForm1>();
        main->resize(1366, 768);
        activate(main.get());
        area = Windows::MdiArea();
        ASSERT_NE(area, nullptr);
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        main.reset();
        KeyboardWalk::TearDown();
    }
    QString front() const
    {
        QMdiSubWindow *sub = area->activeSubWindow();
        return sub && sub->widget() ? sub->widget()->objectName() : QString();
    }
    std::unique_ptr<MDIForm1> main;
    QMdiArea *area = nullptr;
};

// A master window opened from another window and closed (Esc or its Close
// button) gives the front back to the window it was opened from, not to the
// home panel made first.
TEST_F(MainWindowWalk, ClosingAMasterBringsBackTheWindowItWasOpenedFrom)
{
    const struct {
        const char *opener, *master;
        bool esc;
    } cases[] = {
        {"frmSale", "frmSaleType", true},
        {"frmPurchaseGST", "frmPurchaseType", false},
        {"frmSale", "frmAccounts", true},
        {"frmItems", "frmGSTSlab", true},
    };
    ASSERT_NE(Windows::Show(QStringLiteral("frmCalender")), nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " > " + c.master);
        QWidget *opener = Windows::Show(QString::fromLatin1(c.opener));
        ASSERT_NE(opener, nullptr);
        settle();
        QWidget *master = Windows::Show(QString::fromLatin1(c.master));
        ASSERT_NE(master, nullptr);
        settle();
        ASSERT_EQ(front(), QLatin1String(c.master));
        if (!master->focusWidget())
            master->nextInFocusChain()->setFocus();
        if (c.esc) {
            press(Qt::Key_Escape);
        } else {
            auto *close = master->findChild<QPushButton *>(QStringLiteral("cmdClose"));
            ASSERT_NE(close, nullptr);
            click(close);
        }
        ASSERT_EQ(Windows::Find(QString::fromLatin1(c.master)), nullptr);
        EXPECT_EQ(front(), QLatin1String(c.opener));
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && opener->isAncestorOf(focus));
        Windows::Close(opener);
        settle();
    }
}

// A master left while the focus is nowhere (its entry dropped at "Do You
// Want to Cancel Entry?", whose box had the keys) gives the front back to
// the window it was opened from, with the keys: on the X server the area's
// own choice was the home panel, and the next keys went there. The area is
// made to choose by the order the windows were made, as it did there.
TEST_F(MainWindowWalk, AMasterLeftAtAQuestionGivesTheKeysBackToTheWindowItWasOpenedFrom)
{
    main->MnuItemEnable();
    area->setActivationOrder(QMdiArea::CreationOrder);
    ASSERT_NE(Windows::Show(QStringLiteral("frmCalender")), nullptr);
    QWidget *book = Windows::Show(QStringLiteral("frmAddressBook"));
    ASSERT_NE(book, nullptr);
    settle();
    press(Qt::Key_N, Qt::AltModifier);  // New: the account master
    QTest::qWait(150);
    settle();
    QWidget *master = Windows::Find(QStringLiteral("frmAccounts"));
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(front(), QStringLiteral("frmAccounts"));
    type(QStringLiteral("zzz"));
    // The question's box had the keys and is gone: no window of the program
    // is active as the master closes.
    QApplication::setActiveWindow(nullptr);
    settle();
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    Windows::Close(master);
    settle();
    ASSERT_EQ(Windows::Find(QStringLiteral("frmAccounts")), nullptr);
    QApplication::setActiveWindow(main.get());
    settle();
    EXPECT_EQ(front(), QStringLiteral("frmAddressBook"));
    QWidget *focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && book->isAncestorOf(focus)) << "the keys go to "
                                                    << (focus ? focus->objectName().toStdString() : "nothing");
}

// The main menu's Ctrl keys open their windows while the focus is in a text
// box, as it is after a window closes with Esc: Ctrl+A (and on X11 Ctrl+D,
// E, K, U) used to be taken by the box for its own editing until a click.
// The main window holds a company with its menus enabled.
TEST_F(MainWindowWalk, MenuKeysWorkAfterEscWithTheFocusInABox)
{
    main->MnuItemEnable();
    auto *order = Windows::Show(QStringLiteral("frmSale"));
    ASSERT_NE(order, nullptr);
    auto *date = order->findChild<QLineEdit *>(QStringLiteral("txtDate"));
    ASSERT_NE(date, nullptr);
    date->setFocus();
    settle();
    press(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(front(), QStringLiteral("frmItemsList"));
    press(Qt::Key_Escape);
    ASSERT_EQ(front(), QStringLiteral("frmSale"));
    ASSERT_TRUE(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    const QString before = date->text();
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(front(), QStringLiteral("frmAddressBook"));
    EXPECT_EQ(date->text(), before);
}

// A message box that closes leaving no window active (as it does without a
// window manager) gives the keys back to the main window, so its menu keys
// work without a click.
TEST_F(MainWindowWalk, TheMainWindowTakesTheKeysBackWhenAMessageBoxCloses)
{
    main->MnuItemEnable();
    ASSERT_EQ(gMainWindow, main.get());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Order"), QStringLiteral("Do You Want to Cancel Entry?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.show();
    activate(&box);
    box.hide();
    QApplication::setActiveWindow(nullptr);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), main.get());
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : main.get();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    settle();
    EXPECT_EQ(front(), QStringLiteral("frmAddressBook"));
}

// The item master's Tax Slab list draws its current entry with its text.
TEST_F(KeyboardWalk, DropDownListDrawsTheCurrentEntry)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName) VALUES (1, 'GST 5'), (2, 'GST 12'), (3, 'GST 18')"));
    auto *w = Windows::Show<frmItems>();
    ASSERT_NE(w, nullptr);
    activate(w);
    QComboBox *box = w->cboVatSlabName;
    box->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_GE(box->count(), 2);
    box->setCurrentIndex(1);
    box->showPopup();
    settle();
    QAbstractItemView *view = box->view();
    ASSERT_TRUE(view->isVisible());
    const QImage shot = view->viewport()->grab().toImage();
    SaveWindowPng(view->window(), QStringLiteral("keyboard_walk_item_tax_slab_list"));
    // A row shows text when it holds pixels darker or lighter than both its
    // own background and the other rows' text would leave it: count the
    // colours of each row.
    auto colours = [&](int row) {
        const QRect r = view->visualRect(box->model()->index(row, 0)) & shot.rect();
        QSet<QRgb> seen;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                seen.insert(shot.pixel(x, y));
        return seen.size();
    };
    ASSERT_EQ(view->currentIndex().row(), 1);
    EXPECT_GT(colours(0), 3);
    EXPECT_GT(colours(1), 3) << "the current entry is drawn as an empty row";
    box->hidePopup();
}

// The keys the GSTR-3B legend names act: Ctrl+J writes the JSON file.
TEST_F(KeyboardWalk, Gstr3bLegendKeysAct)
{
    gCompanyGSTIN = QStringLiteral("24AAACT1234A1Z7");
    auto *w = qobject_cast<frmGSTR3B *>(Windows::Show(QStringLiteral("frmGSTR3B")));
    ASSERT_NE(w, nullptr);
    activate(w);
    const QString legend = w->findChild<QLabel *>(QStringLiteral("lblLegend"))->text();
    EXPECT_FALSE(legend.contains(QStringLiteral("Ctrl + M")));
    EXPECT_FALSE(legend.contains(QStringLiteral("Ctrl + O")));
    w->txtFromDate->setFocus();
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    press(Qt::Key_J, Qt::ControlModifier);
    const QString json = home() + QStringLiteral("/JSON/GSTR3B_%1_%2.json").arg(w->txtFromDate->text(), gCompanyGSTIN);
    EXPECT_TRUE(QFileInfo::exists(json)) << json.toStdString() << " " << MsgBox::LastText().toStdString();
}

// The focused period box: GSTR-1's "15. GST Register (Bill Wise)" opens
// with From holding the focus and its date selected; a click into that box
// takes the selection away, and the box is full. The date typed then
// replaces the old one and Tab takes it; one that is no date is refused
// with the message, never passed over with the old date.
TEST_F(KeyboardWalk, ADateTypedIntoTheFocusedPeriodBoxReplacesItsDate)
{
    const auto action = GstReturnMenus::Gstr1Action(15);
    ASSERT_TRUE(action.has_value());
    QWidget *w = GstReturnMenus::Run(*action);
    ASSERT_NE(w, nullptr);
    activate(w);
    auto *p = w->findChild<PeriodPanel *>();
    ASSERT_NE(p, nullptr);
    for (const bool valid : {true, false}) {
        SCOPED_TRACE(valid ? "a date" : "no date");
        MsgBox::History().clear();
        p->txtFromDate->setFocus(Qt::TabFocusReason);
        p->txtFromDate->selectAll();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), p->txtFromDate);
        const QDate before = p->dtpFromDate->date();
        // The click into the box that has the focus: no selection is left.
        click(p->txtFromDate);
        ASSERT_FALSE(p->txtFromDate->hasSelectedText());
        ASSERT_EQ(p->txtFromDate->text().size(), p->txtFromDate->maxLength());
        type(valid ? QStringLiteral("05-11-2025") : QStringLiteral("31-02-2025"));
        EXPECT_EQ(p->txtFromDate->text(), valid ? QStringLiteral("05-11-2025") : QStringLiteral("31-02-2025"));
        press(Qt::Key_Tab);
        if (valid) {
            EXPECT_EQ(p->dtpFromDate->date(), QDate(2025, 11, 5));
            EXPECT_EQ(shownCount(QStringLiteral("Date not valid!!!")), 0);
            EXPECT_NE(QApplication::focusWidget(), p->txtFromDate);
        } else {
            EXPECT_EQ(shownCount(QStringLiteral("Date not valid!!!")), 1);
            EXPECT_EQ(QApplication::focusWidget(), p->txtFromDate);
            EXPECT_EQ(p->dtpFromDate->date(), before);
        }
    }
    SaveWindowPng(w, QStringLiteral("keyboard_walk_gst_register_period"));
}

// The quick receipt's Payment Mode box is a pick-only list, as the other
// account boxes are: the letters typed pick the account that starts with
// them ("HDFC" gives "HDFC Bank", never "CashHDFC"), letters that start no
// account leave the one chosen, and Enter goes on with a listed account.
TEST_F(KeyboardWalk, ThePaymentModeBoxPicksFromItsList)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, "
                                   "OpBal1, Amount1) VALUES (7100, 'HDFC Bank', 12, 'Bank Accounts', 0, 'D', 0, 0)"));
    auto *w = qobject_cast<frmQuickPayment *>(Windows::Show(QStringLiteral("frmQuickPayment")));
    ASSERT_NE(w, nullptr);
    w->txtTranType->setText(QStringLiteral("Quick Receipt"));
    activate(w);
    QComboBox *mode = w->cboAccountName1;
    ASSERT_EQ(mode->currentText(), QStringLiteral("Cash"));
    EXPECT_FALSE(mode->isEditable());
    // Keys go where a person's would: into the open list, else the focus.
    auto target = [] {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    };
    auto keys = [&](const QString &text) {
        PassTime(QApplication::keyboardInputInterval() + 50);  // a new search, as after a person's pause
        for (const QChar c : text) {
            QWidget *t = target();
            ASSERT_NE(t, nullptr);
            QTest::keyClick(t, c.toLatin1());
            settle();
        }
    };
    auto enterKey = [&] {
        QWidget *t = target();
        ASSERT_NE(t, nullptr);
        QTest::keyClick(t, Qt::Key_Return);
        settle();
    };
    w->txtDate->setFocus(Qt::TabFocusReason);
    settle();
    enterKey();
    ASSERT_TRUE(QApplication::focusWidget() == mode || mode->view()->isVisible());
    // The entry the letters point at: in the open list, else in the box.
    auto pointed = [mode] {
        return mode->view()->isVisible() ? mode->view()->currentIndex().data().toString() : mode->currentText();
    };
    keys(QStringLiteral("HDFC"));
    EXPECT_EQ(pointed(), QStringLiteral("HDFC Bank"));
    SaveWindowPng(mode->view()->isVisible() ? mode->view()->window() : static_cast<QWidget *>(w),
                  QStringLiteral("keyboard_walk_payment_mode_picked"));
    enterKey();
    EXPECT_EQ(mode->currentText(), QStringLiteral("HDFC Bank"));
    EXPECT_EQ(w->txtAccountID1->text(), QStringLiteral("7100"));
    EXPECT_FALSE(mode->view()->isVisible());
    EXPECT_NE(QApplication::focusWidget(), mode);
    // What starts no account points at none and says so; the box keeps its
    // account until a choice is taken.
    mode->setFocus(Qt::TabFocusReason);
    settle();
    keys(QStringLiteral("~"));
    EXPECT_EQ(pointed(), mode->view()->isVisible() ? QString() : QStringLiteral("HDFC Bank"));
    EXPECT_EQ(BesideTip::Text(), ListSearch::NoEntryMessage(QStringLiteral("~"), QStringLiteral("HDFC Bank")));
    BesideTip::Hide();
    EXPECT_EQ(mode->currentText(), QStringLiteral("HDFC Bank"));
    if (mode->view()->isVisible())
        mode->hidePopup();
}

}  // namespace keyboard_walk_test

namespace keyboard_walk_test {

// The GST voucher walked by keys while its series list is refilled: Ctrl+G,
// New, Enter down to a purchase that has no purchase type yet; the type made
// in the masters with the voucher open; Shift+Tab back to "Book Series",
// which now offers it and takes it by Enter; Enter along the line: the line is taken
// under that series and taxed, with no word about a missing series.
TEST_F(MainWindowWalk, TheSeriesRefilledWhileTheGstVoucherIsOpen)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date', YN3 = 0, OT24 = 'N', ON36 = 0, "
                                   "ON41 = 0, AskForBillPrinting = 'N'"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, PartyType, "
                                   "BillByBill, OpBal, DC, OpBal1, Amount1) VALUES (9001, 'AAA Aarav Textiles', 16, "
                                   "'27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0)"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM PurchaseType"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                   "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES (62, 'GST 18%', 9, 9, 18, 0, 'GST')"));
    gCompanyStateCode = gCompanyStateCodeText = QStringLiteral("27");
    gFreezeSaleDate = QDate();
    main->MnuItemEnable();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main.get(), Qt::Key_G,
                    Qt::ControlModifier);
    settle();
    QWidget *list = Windows::Find(QStringLiteral("frmGSTEntryList"));
    ASSERT_NE(list, nullptr);
    auto *newButton = list->findChild<QPushButton *>(QStringLiteral("cmdNew"));
    ASSERT_NE(newButton, nullptr);
    click(newButton);
    QWidget *w = Windows::Find(QStringLiteral("frmGSTEntry"));
    ASSERT_NE(w, nullptr);
    auto *entry = w->findChild<QComboBox *>(QStringLiteral("cboEntry"));
    auto *series = w->findChild<QComboBox *>(QStringLiteral("cboSaleTypeName"));
    auto *bill = w->findChild<QLineEdit *>(QStringLiteral("txtPurchaseBillNo"));
    ASSERT_TRUE(entry && series && bill);
    ASSERT_EQ(QApplication::focusWidget(), w->findChild<QLineEdit *>(QStringLiteral("txtDate")));

    press(Qt::Key_Return);  // the date; the kind's list opens
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);  // "Purchase"
    ASSERT_EQ(entry->currentText(), QStringLiteral("Purchase"));
    press(Qt::Key_Return);  // the terms
    press(Qt::Key_Return);  // the party
    settle();
    if (QApplication::activePopupWidget())
        press(Qt::Key_Escape);
    EXPECT_EQ(series->count(), 0);
    bill->setFocus(Qt::TabFocusReason);
    settle();

    // The purchase type made with the voucher open (by another counter: no
    // notice of the save reaches this window).
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) "
                                   "VALUES (711, 'GST Purchase', 'Taxable')"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget() == series || (QApplication::activePopupWidget() && series->view()->isVisible()),
              true);
    // The list offers it; the box, empty before, holds it once it is taken.
    EXPECT_GE(series->findText(QStringLiteral("GST Purchase")), 0);
    press(Qt::Key_Return);  // the series, then the bill box
    settle();
    if (QApplication::activePopupWidget())
        press(Qt::Key_Return);
    EXPECT_EQ(series->currentText(), QStringLiteral("GST Purchase"));
    ASSERT_EQ(QApplication::focusWidget(), bill);
    type(QStringLiteral("PB-7"));
    press(Qt::Key_Return);  // the slab's list opens
    press(Qt::Key_Return);  // "GST 18%"
    press(Qt::Key_Return);  // description
    type(QStringLiteral("6203"));
    press(Qt::Key_Return);  // HSN code
    type(QStringLiteral("1000"));
    press(Qt::Key_Return);  // taxable value: the line's detail
    auto *tax = w->findChild<QLineEdit *>(QStringLiteral("txtTaxAmt"));
    ASSERT_NE(tax, nullptr);
    EXPECT_EQ(tax->text(), QStringLiteral("180.00"));
    const size_t asked = MsgBox::History().size();
    for (int k = 0; k < 6 && QApplication::focusWidget() != w->findChild<QLineEdit *>(QStringLiteral("txtTotalValue")); ++k)
        press(Qt::Key_Return);  // on-account head, unit, weight
    press(Qt::Key_Return);  // net value: the line is added
    auto *lines = w->findChild<QTreeWidget *>(QStringLiteral("Lv1"));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->topLevelItemCount(), 1) << MsgBox::LastText().toStdString();
    EXPECT_EQ(MsgBox::History().size(), asked) << MsgBox::LastText().toStdString();
    SaveWindowPng(w, QStringLiteral("keyboard_walk_gst_series_refilled"));
}

}  // namespace keyboard_walk_test

namespace keyboard_walk_test {

// A list window walked by keys: it opens with the focus in the box where
// typing begins, and Tab and Shift+Tab go along its boxes as they stand (a
// search chooser to its box, the list back to its search boxes), never
// staying inside the list.
struct ListWalk {
    const char *menu;
    const char *window;
    const char *opensIn;  // the box focused on opening (nullptr: not checked)
    const char *from;     // a control the walk starts from
    bool back;            // Shift+Tab (else Tab)
    const char *reaches;  // where one key takes the focus
};

const ListWalk kListWalks[] = {
    {"mnuItem", "frmItemsList", "txtSearch", "cboSearch", false, "txtSearch"},
    {"mnuItem", "frmItemsList", "txtSearch", "txtSearch", false, "cboSearch1"},
    {"mnuItem", "frmItemsList", "txtSearch", "cboSearch1", false, "txtSearch1"},
    {"mnudaybook", "frmDayBook", nullptr, "Lv1", true, "txtSearch3"},
    {"mnudaybook", "frmDayBook", nullptr, "txtSearch3", false, "Lv1"},
};

TEST_F(MainWindowWalk, ListWindowsOpenInTheirBoxAndTabGoesAlongTheBoxes)
{
    main->MnuItemEnable();
    // A receipt of the day, so that a list walked from holds a line.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, PartyName, EntryDate, "
                                   "TotalAmount) VALUES (1, 'Receipt', 'Receipt', 1, 'Cash', '2025-12-18', 50)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, "
                                   "Amount1, ON5) VALUES (1, 'Receipt', '2025-12-18', 1, 'Cash', 50, 'D', 50, 0), "
                                   "(1, 'Receipt', '2025-12-18', 4, 'Sales', 50, 'C', -50, 0)"));
    for (const ListWalk &l : kListWalks) {
        SCOPED_TRACE(std::string(l.window) + " from " + l.from);
        ASSERT_TRUE(main->RunMenuCommand(QString::fromLatin1(l.menu)));
        settle();
        QWidget *w = Windows::Find(QString::fromLatin1(l.window));
        ASSERT_NE(w, nullptr);
        if (l.opensIn) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(l.opensIn));
            // A name typed at once goes into that box.
            auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(l.opensIn));
            ASSERT_NE(box, nullptr);
            type(QStringLiteral("Sh"));
            EXPECT_EQ(box->text(), QStringLiteral("Sh"));
            box->clear();
        }
        auto *from = w->findChild<QWidget *>(QString::fromLatin1(l.from));
        ASSERT_NE(from, nullptr);
        if (auto *list = qobject_cast<QAbstractItemView *>(from)) {
            if (auto *ok = w->findChild<QPushButton *>(QStringLiteral("cmdOK")); ok && list->model()->rowCount() == 0)
                click(ok);
            ASSERT_GT(list->model()->rowCount(), 0) << "the list holds the day's lines";
            list->setCurrentIndex(list->model()->index(0, 2));
        }
        from->setFocus(Qt::OtherFocusReason);
        settle();
        press(l.back ? Qt::Key_Backtab : Qt::Key_Tab, l.back ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(l.reaches));
        Windows::CloseAll();
        settle();
    }
}

}  // namespace keyboard_walk_test

namespace keyboard_walk_test {

// The GSTR-3B statement is read down by the keys: Page Down and Page Up
// page through it, a page at a time with the current line the top one shown;
// with no page left, Page Down goes to the last line. Ctrl+End and Ctrl+Home
// go to its ends. The window is made as tall as a few lines of the fonts of
// this machine, so the statement is always more than two pages.
TEST_F(KeyboardWalk, Gstr3bStatementPagesWithPageDownAndPageUp)
{
    auto *w = qobject_cast<frmGSTR3B *>(Windows::Show(QStringLiteral("frmGSTR3B")));
    ASSERT_NE(w, nullptr);
    w->resize(1000, 500);
    activate(w);
    w->cmdOK1_Click();
    settle();
    ASSERT_TRUE(w->L1->hasFocus());
    const int lines = w->L1->model()->rowCount();
    const int lineHeight = w->L1->sizeHintForRow(0);
    ASSERT_GT(lineHeight, 0);
    // Room for about a quarter of the statement's lines.
    const int besideList = w->height() - w->L1->viewport()->height();
    w->resize(1000, besideList + lineHeight * (lines / 4) + lineHeight / 2);
    settle();
    const int perPage = w->L1->viewport()->height() / lineHeight;
    ASSERT_GE(perPage, 2);
    ASSERT_GT(lines, 2 * perPage) << "the statement is more than two pages at " << w->height() << " px";
    QScrollBar *bar = w->L1->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    const auto current = [&] { return w->L1->currentIndex().row(); };
    const auto top = [&] { return w->L1->indexAt(QPoint(1, 1)).row(); };

    press(Qt::Key_PageDown);
    const int paged = bar->value();
    EXPECT_GT(paged, 0) << "Page Down scrolls";
    EXPECT_GE(top(), perPage - 1) << "a page at once";
    EXPECT_EQ(current(), top());
    press(Qt::Key_PageDown);
    EXPECT_GT(bar->value(), paged);
    EXPECT_EQ(current(), top());
    for (int i = 0; i < lines && bar->value() < bar->maximum(); ++i)
        press(Qt::Key_PageDown);
    ASSERT_EQ(bar->value(), bar->maximum());
    press(Qt::Key_PageDown);
    EXPECT_EQ(current(), lines - 1) << "no page left: the last line";
    EXPECT_EQ(bar->value(), bar->maximum());
    SaveWindowPng(w, QStringLiteral("gstr3b_paged_to_the_last_line"));
    for (int i = 0; i < lines && bar->value() > 0; ++i)
        press(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(current(), 0);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
}

}  // namespace keyboard_walk_test

namespace keyboard_walk_test {

// A list window walked by keys alone, as the main window shows it: it opens
// with the focus in the window (in its list where no box takes typing), the
// list is reached by Tab with a row current, Enter opens that row as a
// double click does, and Esc in the list closes the window. A list focused
// on nothing (a master's entry disabled, a list face, a panel hidden) took
// no key of the window: Alt+N and a typed name went nowhere, and Enter on a
// row opened nothing.
struct RowsByKeys {
    const char *window;
    const char *seed;         // rows the list lists
    const char *list;         // its object name
    bool opensInList;         // the focus starts in the list (else Tab reaches it)
    const char *openedWindow; // where the row opened shows
    const char *openedBox;    // the box of that window that names the row
    const char *named;        // its text
    bool escCloses;           // Esc in the list closes the window
};

const RowsByKeys kRowsByKeys[] = {
    {"frmBillSundry",
     "INSERT INTO BillSundry (BillSundryID, BillSundryName, Symbol, BillSundryType, AccountID, AccountName, Percentage, "
     "ApplyOn, GSTApplicable) VALUES (81, 'Freight', '0', '+', 7, 'Bank Charges', 0, 'Net', 0)",
     "Lv1", true, "frmBillSundry", "txtBillSundryName", "Freight", true},
    {"frmGSTSlab", "INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxSystem) VALUES (3, 'GST 5', 'GST')", "lv1", true,
     "frmGSTSlab", "txtVatSlabName", "GST 5", false},
    {"frmAddressBook", "", "Lv1", true, "frmAccounts", "txtAccountName", "", false},
    {"frmUnit", "INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (5, 'Metre', 'MTR')", "Grid", false, "frmUnit",
     "txtUnitName", "Metre", true},
    {"frmItemGroup", "INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (6, 'Suiting')", "Grid", false,
     "frmItemGroup", "txtItemGroupName", "Suiting", true},
    {"frmStdNarration", "INSERT INTO StdNarration (StdNarrationID, StdNarrationName, Entry) VALUES (7, 'Paid by cash', 'All')",
     "Lv1", false, "frmStdNarration", "txtStdNarrationName", "Paid by cash", true},
    {"frmAccountsGroup", "", "L1", false, "frmAccountsGroup", "txtAccountsGroupName", "", false},
};

// The text a list shows on its current row, in the column that names it.
QString currentRowName(QWidget *list)
{
    if (auto *grid = qobject_cast<LynxGrid *>(list))
        return grid->Row() < 0 ? QString() : grid->CellText(grid->Row(), 1);
    auto *view = qobject_cast<QAbstractItemView *>(list);
    if (!view || !view->currentIndex().isValid())
        return {};
    const QModelIndex row = view->currentIndex();
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        const QString text = row.siblingAtColumn(column).data().toString();
        if (!text.trimmed().isEmpty() && text.toLongLong() == 0 && !text.startsWith(QLatin1Char('0')))
            return text;
    }
    return {};
}

TEST_F(MainWindowWalk, EveryListIsReachedByTabAndOpensItsRowByEnter)
{
    main->MnuItemEnable();
    // Each case walked on its own: a fault of one leaves the others walked.
    const auto walk = [&](const RowsByKeys &c) {
        if (*c.seed)
            gCompanyDb.exec(QString::fromLatin1(c.seed));
        QWidget *w = Windows::Show(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        settle();
        auto *list = w->findChild<QWidget *>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && w->isAncestorOf(focus)) << "opens with the focus on "
                                                     << (focus ? focus->objectName().toStdString() : "nothing");
        if (c.opensInList)
            EXPECT_EQ(focus, list) << "opens with the focus on " << focus->objectName().toStdString();
        for (int k = 0; k < 40 && QApplication::focusWidget() != list; ++k)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list) << "Tab never reaches the list";
        const QString name = currentRowName(list);
        ASSERT_FALSE(name.isEmpty()) << "the list shows no current row";
        press(Qt::Key_Return);
        QWidget *opened = Windows::Find(QString::fromLatin1(c.openedWindow));
        ASSERT_NE(opened, nullptr) << "Enter opened nothing";
        auto *box = opened->findChild<QLineEdit *>(QString::fromLatin1(c.openedBox));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), *c.named ? QString::fromLatin1(c.named) : name) << "Enter opened nothing";
        if (c.escCloses) {
            list->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Escape);
            EXPECT_EQ(Windows::Find(QString::fromLatin1(c.window)), nullptr) << "Esc in the list does not close it";
        }
    };
    for (const RowsByKeys &c : kRowsByKeys) {
        SCOPED_TRACE(c.window);
        walk(c);
        Windows::CloseAll();
        settle();
    }
}

// The charge master walked by keys from its opening: Alt+N starts a head,
// its name typed goes into the name box, Alt+S saves it, and the window
// keeps the keys: its list has them, with the head saved in it, and Alt+N
// starts the next. The entry disabled at the save took the focus with it.
TEST_F(MainWindowWalk, TheChargeMasterGoesOnByKeysFromItsOpening)
{
    main->MnuItemEnable();
    QWidget *w = Windows::Show(QStringLiteral("frmBillSundry"));
    ASSERT_NE(w, nullptr);
    settle();
    auto *name = w->findChild<QLineEdit *>(QStringLiteral("txtBillSundryName"));
    auto *list = w->findChild<LynxGrid *>(QStringLiteral("Lv1"));
    ASSERT_TRUE(name && list);
    for (const char *head : {"Packing", "Cartage"}) {
        SCOPED_TRACE(head);
        press(Qt::Key_N, Qt::AltModifier);
        QTest::qWait(150);  // the button's animated click
        settle();
        ASSERT_EQ(QApplication::focusWidget(), name) << "Alt+N goes nowhere";
        type(QString::fromLatin1(head));
        EXPECT_EQ(name->text(), QString::fromLatin1(head));
        press(Qt::Key_S, Qt::AltModifier);
        QTest::qWait(150);
        settle();
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New BillSundry has been Added."));
        EXPECT_EQ(front(), QStringLiteral("frmBillSundry"));
        EXPECT_EQ(QApplication::focusWidget(), list) << "the save leaves the focus on "
                                                     << (QApplication::focusWidget()
                                                             ? QApplication::focusWidget()->objectName().toStdString()
                                                             : "nothing");
    }
    EXPECT_EQ(list->Rows(), 2);
}

// A list loaded by OK goes on to its rows, whether OK was reached by Enter
// or pressed by its letter from a date box: the list takes the focus with
// its first row current at a cell it shows, Down moves to the next, and
// Enter opens that one. The focus used to stay on OK (or in the date box
// after Alt+O), and where the list's first column is kept out of sight (the
// day book's, the GST voucher list's) its current cell sat there, so Down
// moved nothing, or the row drawn chosen was not the one Enter opened.
TEST_F(MainWindowWalk, OkBringsTheKeysToTheRowsItLoaded)
{
    main->MnuItemEnable();
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, SubType, VchNo, PartyName, EntryDate, "
                                   "PaymentTerms, PurchaseBillNo, BasicAmount, VatAmount, BillSundryAmount, TotalAmount) "
                                   "VALUES (41, 'Sale', 'GST Entry', 1, 'Cash', '2025-12-18', 'Cash', '1', 1000, 120, 0, "
                                   "1120), (42, 'Sale', 'GST Entry', 2, 'Cash', '2025-12-18', 'Cash', '2', 500, 60, 0, 560)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, TranType, EntryDate, AccountID, AccountName, Amount, DC, "
                                   "Amount1, ON5) VALUES (41, 'Sale', '2025-12-18', 1, 'Cash', 1120, 'D', 1120, 0), "
                                   "(41, 'Sale', '2025-12-18', 4, 'Sales', 1120, 'C', -1120, 0), "
                                   "(42, 'Sale', '2025-12-18', 1, 'Cash', 560, 'D', 560, 0), "
                                   "(42, 'Sale', '2025-12-18', 4, 'Sales', 560, 'C', -560, 0)"));
    const struct {
        const char *window;
        bool byLetter;
        qint64 second;  // the voucher of the list's second row
    } cases[] = {
        {"frmGSTEntryList", false, 42},
        {"frmGSTEntryList", true, 42},
        {"frmDayBook", false, 41},  // the day book's second row is the first sale's other line
        {"frmDayBook", true, 41},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.byLetter ? " Alt+O" : " Enter on OK"));
        QWidget *w = Windows::Show(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        settle();
        auto *period = w->findChild<PeriodPanel *>(QStringLiteral("period"));
        auto *list = w->findChild<QAbstractItemView *>(QStringLiteral("Lv1"));
        ASSERT_TRUE(period && list);
        period->txtFromDate->setFocus(Qt::MouseFocusReason);
        type(QStringLiteral("18-12-2025"));
        press(Qt::Key_Return);
        type(QStringLiteral("18-12-2025"));
        if (c.byLetter) {
            press(Qt::Key_O, Qt::AltModifier);
            QTest::qWait(150);
        } else {
            press(Qt::Key_Return);  // on to OK
            ASSERT_EQ(QApplication::focusWidget(), period->cmdOK);
            press(Qt::Key_Return);  // OK: the day's vouchers
        }
        settle();
        ASSERT_GE(list->model()->rowCount(), 2);
        EXPECT_EQ(QApplication::focusWidget(), list);
        ASSERT_TRUE(list->currentIndex().isValid());
        EXPECT_EQ(list->currentIndex().row(), 0);
        EXPECT_GT(list->visualRect(list->currentIndex()).width(), 0) << "the current cell is one the list shows";
        press(Qt::Key_Down);
        EXPECT_EQ(list->currentIndex().row(), 1);
        const QModelIndexList chosen = list->selectionModel()->selectedIndexes();
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.first().row(), 1) << "the row drawn chosen is the current one";
        gOpenRecordID = 0;
        press(Qt::Key_Return);
        EXPECT_EQ(gOpenRecordID, c.second) << "Enter opens the row chosen";
        Windows::CloseAll();
        settle();
    }
}

// A letter only a menu out of sight holds is nobody's: after login the
// company menu is hidden, but the menu bar kept its letter, so Alt+C in a
// window that underlines no C took the keys into the menu bar, where the
// next keys opened its other menus (Alt+O the Tools menu, not the window's
// Close) and Esc went nowhere. The keys stay in the window.
TEST_F(MainWindowWalk, ALetterOfAHiddenMenuLeavesTheKeysInTheWindow)
{
    main->MnuItemEnable();
    QAction *company = main->menuAction(QStringLiteral("File"));
    ASSERT_NE(company, nullptr);
    company->setVisible(false);
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxSystem) VALUES (3, 'GST 5', 'GST'), "
                                   "(4, 'GST 12', 'GST')"));
    QWidget *w = Windows::Show(QStringLiteral("frmGSTSlab"));
    ASSERT_NE(w, nullptr);
    settle();
    auto *list = w->findChild<LynxGrid *>(QStringLiteral("lv1"));
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), list);
    press(Qt::Key_C, Qt::AltModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), list) << "the keys stay in the list";
    auto *bar = qobject_cast<QMenuBar *>(main->menuWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->activeAction(), nullptr) << "no menu of the bar is chosen";
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(Windows::Find(QStringLiteral("frmGSTSlab")), nullptr) << "Esc closes the window";
    company->setVisible(true);
}

// GSTR-3B's formats answer their letters after the JSON file: Alt+J writes
// it and, answered Yes, shows the e-filing panel beside the formats, which
// stay; Alt+C then writes the Computax workbook. The formats used to go
// with the question, and Alt+C with them.
TEST_F(MainWindowWalk, Gstr3bFormatsKeepTheirLettersAfterTheJsonQuestion)
{
    main->MnuItemEnable();
    gCompanyGSTIN = QStringLiteral("24AAACT1234A1Z7");
    auto *w = qobject_cast<frmGSTR3B *>(Windows::Show(QStringLiteral("frmGSTR3B")));
    ASSERT_NE(w, nullptr);
    settle();
    w->cmdOK1->click();
    settle();
    press(Qt::Key_I, Qt::AltModifier);  // "Generate 3B F&iles Format's"
    QTest::qWait(150);
    settle();
    ASSERT_FALSE(w->fraPrint->isHidden());
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    press(Qt::Key_J, Qt::AltModifier);  // "Generate &JSON Format"
    QTest::qWait(150);
    settle();
    ASSERT_FALSE(w->fraEfile->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), w->cmdeFileGuide[0]);
    MsgBox::History().clear();
    press(Qt::Key_C, Qt::AltModifier);  // "Generate File For &Computax Portal"
    QTest::qWait(150);
    settle();
    ASSERT_FALSE(MsgBox::History().empty()) << "Alt+C is dead";
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("GSTR3B_Computax_"))) << MsgBox::LastText().toStdString();
}

}  // namespace keyboard_walk_test
