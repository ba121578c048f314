// Every registered window, opened as the user first meets it inside the
// program's own main window on the two screens, and the form its New button
// brings: the keys and clicks do what they show, together with the main
// window's shortcuts and menus. No underlined letter is claimed twice, each
// reaches its own control and never a command or menu of the main window
// behind it; Tab follows the layout and leaves a box of several lines; no
// box holds its hint as text; every drop-down list takes the row clicked; a
// new form opens with the focus in a box. The windows come from the
// registry, as the layout test takes them, so a window is checked the day
// it lands.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "app/MDIForm1.h"
#include "company/frmCreateCompany.h"
#include "gst/frmGSTExcelWorkbook.h"
#include "gst/frmGSTJSON.h"
#include "gst/GstSectionWindow.h"
#include "ui/controls/period/PeriodPanel.h"
#include "gst/frmGSTR3B.h"
#include "masters/frmAddressBook.h"
#include "masters/frmItems.h"
#include "masters/frmItemsList.h"
#include "masters/VoucherTypeWindow.h"
#include "common/Facades.h"
#include <QtWidgets/QLineEdit>

#include "common/AppKeys.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "support/WindowCases.h"
#include "support/WindowLayoutCheck.h"

namespace window_keys_test {

using namespace WindowLayoutCheck;
using namespace WindowCases;

// A company's books and the program's main window, menus enabled, on the
// screen of the case's area (1024x768 or 1366x768).
class WindowKeysTest : public CompanyTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        previousMain = gMainWindow;
        host = OpenMainWindow(QSize(GetParam().size.width() < 1100 ? 1024 : 1366, 768));
        QApplication::setActiveWindow(host.get());
        // A drop-down list ignores a release that comes within a double
        // click's time of its opening; the test's clicks come at once.
        doubleClick = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(1);
    }
    void TearDown() override
    {
        QApplication::setDoubleClickInterval(doubleClick);
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
        gMainWindow = previousMain;
        CompanyTest::TearDown();
    }
    std::unique_ptr<MDIForm1> host;
    QMainWindow *previousMain = nullptr;
    int doubleClick = 0;
};

QStringList KeyFaults(QWidget *window)
{
    QPointer<QWidget> alive(window);
    QStringList faults = HintTextFaults(window);
    faults += TabOrderFaults(window);
    faults += AccessKeyFaults(window);
    if (alive)
        faults += MultiLineTabFaults(window);
    if (alive)
        faults += ListClickFaults(window);
    return faults;
}

TEST_P(WindowKeysTest, KeysAndClicksDoWhatTheyShow)
{
    const Case &c = GetParam();
    QPointer<QWidget> first;
    // The first focus before the keys move it. The door out of a company
    // opens on its "Close With Backup", where Enter leaves with a backup.
    CheckWindowAndNewForm(c.name, host->mdiArea(), c.name.toStdString() + " at " + c.sizeText().toStdString(),
                          [&](QWidget *w) {
                              const bool bare = !first;
                              if (bare)
                                  first = w;
                              QStringList faults = bare && c.name == QLatin1String("frmAutoBackup")
                                                       ? QStringList()
                                                       : FirstFocusFaults(w);
                              return faults + KeyFaults(w);
                          });
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowKeysTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return (info.param.name + QLatin1Char('_') + info.param.sizeText()).toStdString();
                         });

// The window in front and the main window, menus enabled, at 1366x768.
class KeysInFront : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QApplication::setActiveWindow(main.get());
    }
    // Alt and a letter as the keyboard gives it, then the 100 ms of a
    // button's animated click.
    static void altKey(Qt::Key key)
    {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from ? from : QApplication::activeWindow(), key, Qt::AltModifier);
        QTest::qWait(200);
    }
    static bool closeMenus()
    {
        bool open = false;
        while (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            open = true;
        }
        return open;
    }
};

// The window's "&Print" against the main window's Alt+P (the purchase
// list): the window's button is pressed, no purchase list opens.
TEST_F(KeysInFront, AltPPressesTheWindowsPrint)
{
    for (const char *name : {"frmTrial", "frmDayBook", "frmLedger", "frmItemTrading", "frmGSTEntry",
                             "frmBankReconciliation", "frmOutstanding"}) {
        SCOPED_TRACE(name);
        QWidget *w = Windows::Show(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        settle();
        QAbstractButton *print = nullptr;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisible() && QKeySequence::mnemonic(b->text()) == QKeySequence(Qt::ALT | Qt::Key_P))
                print = b;
        ASSERT_NE(print, nullptr);
        print->setEnabled(true);
        // The press is caught at the button: nothing prints in the test.
        struct Catch : QObject {
            QObject *button;
            int presses = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (o != button || e->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(e)->isAmbiguous())
                    return false;
                ++presses;
                return true;
            }
        } caught;
        caught.button = print;
        qApp->installEventFilter(&caught);
        altKey(Qt::Key_P);
        qApp->removeEventFilter(&caught);
        EXPECT_EQ(caught.presses, 1);
        EXPECT_EQ(Windows::Find(QStringLiteral("frmPurchaseBillList")), nullptr);
        EXPECT_FALSE(closeMenus());
        Windows::CloseAll();
        settle();
    }
}

// The GSTR-3B statement: Esc and "Cl&ose" (against the main menu's "T&ools")
// bring the period panel back; its keys reach the window once the statement
// is shown.
TEST_F(KeysInFront, Gstr3bStatementTakesItsKeys)
{
    auto *w = Windows::Show<frmGSTR3B>();
    ASSERT_NE(w, nullptr);
    settle();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_O}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        w->cmdOK1->click();
        settle();
        ASSERT_TRUE(w->fra1->isHidden());
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && w->isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "nothing");
        if (key == Qt::Key_Escape) {
            QTest::keyClick(focus, key);
            settle();
        } else {
            altKey(key);
            // The button's animated click comes late on a loaded machine.
            QElapsedTimer waited;
            waited.start();
            while (w->fra1->isHidden() && waited.elapsed() < 3000)
                QTest::qWait(20);
        }
        EXPECT_FALSE(w->fra1->isHidden());
        EXPECT_FALSE(closeMenus());
        SaveWindowPng(w, QStringLiteral("keys_gstr3b_period_again"));
    }
}

// The GSTR-3B statement reached by the keys alone (Enter through the
// period's boxes and on Generate): Esc closes the statement and brings the
// period back with the focus in its first box, and a second Esc closes the
// window. The formats panel stays for the next file, so its letters reach
// it and never the main window's menus.
TEST_F(KeysInFront, Gstr3bByTheKeysEscClosesTheStatementAndTheFormatsKeepTheirLetters)
{
    auto *w = Windows::Show<frmGSTR3B>();
    ASSERT_NE(w, nullptr);
    settle();
    const auto focusName = [] {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName().toStdString() : std::string("nothing");
    };
    ASSERT_EQ(QApplication::focusWidget(), w->txtFromDate) << focusName();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(200);
    }
    QElapsedTimer waited;
    waited.start();
    while (!w->fra1->isHidden() && waited.elapsed() < 3000)
        QTest::qWait(20);
    ASSERT_TRUE(w->fra1->isHidden()) << focusName();
    ASSERT_TRUE(QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget())) << focusName();

    // The formats by their letters: each file leaves the panel and the
    // focus where they were.
    altKey(Qt::Key_I);
    ASSERT_FALSE(w->fraPrint->isHidden());
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_C}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        altKey(key);
        EXPECT_FALSE(closeMenus());
        EXPECT_FALSE(w->fraPrint->isHidden());
        QWidget *f = QApplication::focusWidget();
        EXPECT_TRUE(f && w->fraPrint->isAncestorOf(f)) << focusName();
    }
    SaveWindowPng(w, QStringLiteral("keys_gstr3b_formats_stay"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(w->fraPrint->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), w->L1) << focusName();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(w->fra1->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), w->txtFromDate) << focusName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find<frmGSTR3B>(), nullptr);
}

// The address book's "&Search": the panel opens with the focus in the
// account name's box; Tab goes along each row from its chooser to its box,
// so a city typed after Tab lands in the city's box and the choosers keep
// their fields; the details show only an account the search still lists.
TEST_F(KeysInFront, AddressBookSearchTakesTheTypedTextInItsBoxes)
{
    auto *w = Windows::Show<frmAddressBook>();
    ASSERT_NE(w, nullptr);
    settle();
    ASSERT_GE(w->ListCount(), 2);
    const auto focusName = [] {
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName().toStdString() : std::string("nothing");
    };
    w->SelectRow(0);
    const QString first = w->ListText(0, 0);
    ASSERT_EQ(w->lblAccountName->text(), first);

    altKey(Qt::Key_S);
    ASSERT_TRUE(w->fraSearch->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->txtSearch1) << focusName();
    QTest::keyClicks(w->txtSearch1, first.left(2));
    // Still listed: its details stay.
    EXPECT_EQ(w->lblAccountName->text(), first);
    QTest::keyClicks(w->txtSearch1, QStringLiteral("qqzz"));
    EXPECT_EQ(w->ListCount(), 0);
    EXPECT_EQ(w->lblAccountName->text(), QString()) << "the details of an account the search left out";
    w->txtSearch1->clear();

    w->txtSearch1->setFocus();
    QWidget *box = nullptr;
    for (int i = 0; i < 4 && !box; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            box = line;
    }
    ASSERT_EQ(box, w->txtSearch2) << focusName();
    QTest::keyClicks(box, QStringLiteral("Pune"));
    EXPECT_EQ(w->txtSearch2->text(), QStringLiteral("Pune"));
    EXPECT_EQ(w->cboSearch1->currentText(), QStringLiteral("City"));
    EXPECT_EQ(w->cboSearch->currentText(), QStringLiteral("AccountName"));
    SaveWindowPng(w, QStringLiteral("keys_address_book_search"));

    // Esc takes the panel away and the focus back to the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(w->fraSearch->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Lv1) << focusName();
}

// The item list's search boxes search as they are typed in and on Enter,
// and its OK has a letter of its own, ahead of the main window's "T&ools".
TEST_F(KeysInFront, ItemListSearchesAsTypedAndOnEnterAndOkHasItsLetter)
{
    for (const char *name : {"Shirting Blue", "Shirting White", "Suiting Grey"})
        gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemName, ItemGroupName) VALUES (?, 'Cloth')"),
                        {QString::fromLatin1(name)});
    auto *w = qobject_cast<frmItemsList *>(Windows::Show(QStringLiteral("frmItemsList")));
    ASSERT_NE(w, nullptr);
    settle();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 3);
    w->txtSearch->setFocus();
    QTest::keyClicks(w->txtSearch, QStringLiteral("shi"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2) << "as typed";
    QTest::keyClick(w->txtSearch, Qt::Key_Backspace);
    QTest::keyClick(w->txtSearch, Qt::Key_Backspace);
    QTest::keyClick(w->txtSearch, Qt::Key_Backspace);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 3);
    // A text put in the box without typing (pasted by a tool) is searched by
    // Enter.
    w->txtSearch->setText(QStringLiteral("su"));
    QTest::keyClick(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1) << "on Enter";

    w->txtSearch->setText(QStringLiteral("shirting w"));
    EXPECT_EQ(QKeySequence::mnemonic(w->cmdOK->text()), QKeySequence(Qt::ALT | Qt::Key_O));
    altKey(Qt::Key_O);
    EXPECT_FALSE(closeMenus()) << "Alt+O opened a menu of the main window";
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 1) << "Alt+O searches";
    SaveWindowPng(w, QStringLiteral("keys_item_list_search"));
}

// The GSTR-1 section windows: their "xlsx Format" carries a letter of its
// own, as "C&SV Format" does. In the documents issued, the two counts are
// read as numbers, their headings apart by more than a blank or two.
TEST_F(KeysInFront, SectionWindowsWorkbookButtonHasALetterAndDocsHeadingsStandApart)
{
    for (const char *name : {"frmGSTDocIssued", "frmGSTCDNR", "frmGSTCDNUR", "frmGSTExports", "frmGSTR1A", "frmGSTR1B",
                             "frmGSTR1CreditNoteList", "frmGSTR1TaxAdvance", "frmGSTAnx1B2C"}) {
        SCOPED_TRACE(name);
        QWidget *w = Windows::Show(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        settle();
        QPushButton *xlsx = nullptr;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (WindowLayoutCheck::MnemonicShownText(b->text()) == QLatin1String("xlsx Format"))
                xlsx = b;
        ASSERT_NE(xlsx, nullptr);
        EXPECT_FALSE(QKeySequence::mnemonic(xlsx->text()).isEmpty()) << xlsx->text().toStdString();
        const QStringList faults = WindowLayoutCheck::AccessKeyFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        if (QLatin1String(name) == QLatin1String("frmGSTDocIssued")) {
            const QHeaderView *h = static_cast<GstSectionWindow *>(w)->Lv1->horizontalHeader();
            const QAbstractItemModel *m = h->model();
            const QFontMetrics fm(h->font());
            // Where each heading's text stands in the header, as its alignment
            // places it in its section.
            const auto textSpan = [&](int section) {
                const QString text = m->headerData(section, Qt::Horizontal).toString();
                const int width = fm.horizontalAdvance(text);
                const int left = h->sectionViewportPosition(section);
                const bool right =
                    m->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight;
                const int start = right ? left + h->sectionSize(section) - 4 - width : left + 4;
                return std::pair(start, start + width);
            };
            ASSERT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Total Number"));
            ASSERT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Canceled"));
            EXPECT_GE(textSpan(4).first - textSpan(3).second, 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 8);
            SaveWindowPng(w, QStringLiteral("keys_docs_issued_headings"));
        }
        Windows::CloseAll();
        settle();
    }
}

// The voucher types' New (the list closes behind the form): the form opens
// with the focus in the type's name, so the first text typed is kept; and a
// form closed with a typed, unsaved name asks first, No keeping it.
TEST_F(KeysInFront, VoucherTypeNewFormTakesTheTypedNameAndAsksBeforeItGoes)
{
    for (const char *list : {"frmPurchaseTypeList", "frmSaleTypeList"}) {
        SCOPED_TRACE(list);
        QWidget *l = Windows::Show(QString::fromLatin1(list));
        ASSERT_NE(l, nullptr);
        settle();
        QAbstractButton *makeNew = WindowCases::NewButtonOf(l);
        ASSERT_NE(makeNew, nullptr);
        makeNew->click();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        QWidget *form = WindowCases::FrontOf(main->mdiArea());
        ASSERT_NE(form, nullptr);
        auto *type = qobject_cast<VoucherTypeWindow *>(form);
        ASSERT_NE(type, nullptr);
        QLineEdit *name = type->txtTypeName;
        QWidget *focus = QApplication::focusWidget();
        EXPECT_EQ(focus, name) << (focus ? focus->objectName().toStdString() : "nothing");
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : form, QStringLiteral("Local Job Work"));
        EXPECT_EQ(name->text(), QStringLiteral("Local Job Work"));
        name->setText(QStringLiteral("Local Job Work"));

        const QString formName = form->objectName();
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        altKey(Qt::Key_C);
        settle();
        ASSERT_EQ(MsgBox::History().size(), 1u);
        EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
        ASSERT_EQ(Windows::Find(formName), form) << "No keeps the form";
        EXPECT_EQ(name->text(), QStringLiteral("Local Job Work"));
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        altKey(Qt::Key_C);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Windows::Find(formName), nullptr) << "Yes closes it";
        Windows::CloseAll();
        settle();
    }
}

// The formats panel of the GSTR-1 workbook window claims each of its
// letters once, with the main window's keys too.
TEST_F(KeysInFront, Gstr1WorkbookFormatsPanelLettersAreItsOwn)
{
    auto *w = Windows::Show<frmGSTExcelWorkbook>();
    ASSERT_NE(w, nullptr);
    settle();
    w->cmdGenerateJSON->click();
    settle();
    ASSERT_TRUE(w->fraPrint->isVisible());
    SaveWindowPng(w, QStringLiteral("keys_gstr1_workbook_formats"));
    const QStringList faults = WindowLayoutCheck::AccessKeyFaults(w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // Esc takes the panel away and the period buttons come back.
    if (w->fraPrint->isVisible()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
    }
    EXPECT_FALSE(w->fraPrint->isVisible());
    EXPECT_TRUE(w->fraMonth->isVisible());
}

// The period buttons of the GSTR-1 JSON and workbook windows and of GSTR-3B:
// every month and quarter underlines a letter of its own, claimed by no
// other control of the window, and Alt with it sets that button's period,
// never a menu of the main window.
TEST_F(KeysInFront, EveryPeriodButtonHasALetterThatSetsItsPeriod)
{
    struct Opener {
        const char *name;
        QWidget *(*open)();
    };
    const Opener windows[] = {
        {"frmGSTExcelWorkbook", [] { return static_cast<QWidget *>(Windows::Show<frmGSTExcelWorkbook>()); }},
        {"frmGSTJSON", [] { return static_cast<QWidget *>(Windows::Show<frmGSTJSON>()); }},
        {"frmGSTR3B", [] { return static_cast<QWidget *>(Windows::Show<frmGSTR3B>()); }},
    };
    for (const auto &[name, open] : windows) {
        SCOPED_TRACE(name);
        QWidget *w = open();
        ASSERT_NE(w, nullptr);
        settle();
        QPushButton *const *months = nullptr;
        PeriodPicker *from = nullptr;
        if (auto *g = qobject_cast<Gstr1PeriodWindow *>(w)) {
            months = g->cmdMonth;
            from = g->dtpFromDate;
        } else {
            auto *b = static_cast<frmGSTR3B *>(w);
            months = b->cmdMonth;
            from = b->dtpFromDate;
        }
        const QStringList faults = WindowLayoutCheck::AccessKeyFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < 16; ++i) {
            const QKeySequence letter = QKeySequence::mnemonic(months[i]->text());
            SCOPED_TRACE(months[i]->text().toStdString());
            ASSERT_FALSE(letter.isEmpty());
            // The first month of the button: April to March, then the quarters.
            const int month = i < 12 ? (i + 3) % 12 + 1 : ((i - 12) * 3 + 3) % 12 + 1;
            from->setDate(from->minimumDate().addMonths(month == 5 ? 3 : 1).addDays(4));
            altKey(Qt::Key(letter[0].key()));
            EXPECT_EQ(from->date().month(), month);
            EXPECT_EQ(from->date().day(), 1);
            EXPECT_FALSE(closeMenus());
        }
        Windows::CloseAll();
        settle();
    }
}

// A box of several lines: Tab moves on and types nothing, Ctrl+Enter starts
// a new line (Create Company's bank details, before the super user's name).
TEST_F(KeysInFront, TabLeavesTheBankDetailsAndCtrlEnterBreaksTheLine)
{
    auto *w = Windows::Show<frmCreateCompany>();
    ASSERT_NE(w, nullptr);
    settle();
    w->txtStockist->setFocus();
    QTest::keyClicks(w->txtStockist, QStringLiteral("State Bank"));
    QTest::keyClick(w->txtStockist, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(w->txtStockist, QStringLiteral("IFSC 1"));
    EXPECT_EQ(w->txtStockist->toPlainText(), QStringLiteral("State Bank\nIFSC 1"));
    QTest::keyClick(w->txtStockist, Qt::Key_Tab);
    EXPECT_EQ(w->txtStockist->toPlainText(), QStringLiteral("State Bank\nIFSC 1"));
    EXPECT_NE(QApplication::focusWidget(), w->txtStockist);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->txtStockist);
    SaveWindowPng(w, QStringLiteral("keys_create_company_bank"));
}

// F3 in the list of items opens Item Entry with the focus in its first box:
// what is typed goes into the item's name.
TEST_F(KeysInFront, ItemEntryFromTheListOpensInItsFirstBox)
{
    QWidget *list = Windows::Show(QStringLiteral("frmItemsList"));
    ASSERT_NE(list, nullptr);
    settle();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : list, Qt::Key_F3);
    settle();
    auto *items = Windows::Find<frmItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), items->txtItemName)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    SaveWindowPng(items, QStringLiteral("keys_item_entry_first_box"));
}

// A key pressed in a box deep inside a window, offered to the box and then
// to each panel it lies in, is looked up among the main window's menus and
// commands once.
TEST_F(KeysInFront, AKeyIsLookedUpAmongTheMainWindowsBindingsOnce)
{
    QWidget *items = Windows::Show(QStringLiteral("frmItems"));
    ASSERT_NE(items, nullptr);
    settle();
    auto *box = items->findChild<QLineEdit *>(QStringLiteral("txtSalePrice"));
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::OtherFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
    int depth = 0;
    for (QWidget *p = box; p && p != items; p = p->parentWidget())
        ++depth;
    ASSERT_GE(depth, 2);
    const QKeyCombination keys[] = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F12),
                                    QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_F11),
                                    QKeyCombination(Qt::ControlModifier, Qt::Key_F12)};
    for (const QKeyCombination k : keys) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        const int before = AppKeys::MainBindingLooks();
        // As the keyboard gives it: through the window system.
        QTest::keyClick(box->window()->windowHandle(), k.key(), k.keyboardModifiers());
        EXPECT_EQ(AppKeys::MainBindingLooks() - before, 1);
    }
}

// Every button and tab a window shows has a letter, claimed by no other
// control of the window nor by the main window's keys.
struct LetteredWindow {
    const char *name;
    std::function<void(QWidget *)> prepare;  // brings up the panel looked at
};

const LetteredWindow kLettered[] = {
    {"frmGSTR9", nullptr},
    {"frmCalMnth", nullptr},
    // The bill print window with each of its panels shown.
    {"frmPrintBill", [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("cmdFreePDF0"))->click(); }},
    {"frmPrintBill", [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("cmdFreePDF1"))->click(); }},
    {"frmPrintBill", [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("cmdFreePDF2"))->click(); }},
    {"frmPrintBill", [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("cmdFreePDF3"))->click(); }},
};

TEST_F(KeysInFront, EveryButtonAndTabShownHasALetter)
{
    for (const LetteredWindow &l : kLettered) {
        SCOPED_TRACE(l.name);
        QWidget *w = Windows::Show(QString::fromLatin1(l.name));
        ASSERT_NE(w, nullptr);
        settle();
        if (l.prepare)
            l.prepare(w);
        settle();
        QStringList without;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisible() && !b->text().isEmpty() && b->text() != QLatin1String("X") &&
                QKeySequence::mnemonic(b->text()).isEmpty())
                without << b->text();
        for (QTabBar *t : w->findChildren<QTabBar *>())
            for (int i = 0; t->isVisible() && i < t->count(); ++i)
                if (QKeySequence::mnemonic(t->tabText(i)).isEmpty())
                    without << t->tabText(i);
        EXPECT_TRUE(without.isEmpty()) << without.join(QStringLiteral(", ")).toStdString();
        // A panel shown keeps every button at its full size.
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->isVisible())
                EXPECT_GE(b->height(), b->minimumSizeHint().height()) << b->objectName().toStdString() << " is squeezed";
        SaveWindowPng(w, QStringLiteral("letters_") + QLatin1String(l.name) + QString::number(&l - kLettered));
        QStringList faults = WindowLayoutCheck::AccessKeyFaults(w);
        faults += WindowLayoutCheck::TabOrderFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        Windows::CloseAll();
        settle();
    }
}

}  // namespace window_keys_test
