// The pick lists that open as soon as their box gets the focus, on every
// screen whose boxes do so: the rule itself (which focus opens the list,
// which does not, the widened list), then each screen's boxes through the
// real windows.

#include <QtGui/QFocusEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "support/TestEnv.h"

namespace lists_drop_open_test {

// Gives the box the focus for real (its window active), then lets the
// focus change settle.
void focusBox(QComboBox *box, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QWidget *window = box->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // The walk arrives from another box of the window (a window may open
    // in the box, and its opening focus drops no list).
    if (box->hasFocus()) {
        QWidget *before = box->previousInFocusChain();
        while (before && before != box && (before->window() != window || !(before->focusPolicy() & Qt::TabFocus) ||
                                           !before->isVisible() || !before->isEnabled()))
            before = before->previousInFocusChain();
        if (before && before != box)
            before->setFocus(Qt::TabFocusReason);
        else
            box->clearFocus();
    }
    box->setFocus(reason);
    QApplication::processEvents();
}

// Counts the Enter keys that reach a box, as a screen's Enter chain would.
class EnterCounter : public QObject {
public:
    int enters = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            ++enters;
        return false;
    }
};

TEST(DropListOnFocus, OpensOnlyWhenTheKeyboardWalkArrivesAtAShownBoxWithEntries)
{
    const struct {
        const char *what;
        Qt::FocusReason reason;
        bool entries, opens;
        bool screenAllows = true;
    } cases[] = {
        {"Tab", Qt::TabFocusReason, true, true},
        {"Enter chain", Qt::OtherFocusReason, true, true},
        {"click (opens a list by itself)", Qt::MouseFocusReason, true, false},
        {"back from its own list", Qt::PopupFocusReason, true, false},
        {"window activated", Qt::ActiveWindowFocusReason, true, false},
        {"empty list", Qt::TabFocusReason, false, false},
        {"the screen keeps it shut", Qt::TabFocusReason, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto *other = new QLineEdit(&window);
        other->setGeometry(10, 40, 100, 24);
        auto *box = new QComboBox(&window);
        box->setGeometry(10, 10, 120, 24);
        if (c.entries)
            box->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
        const bool allows = c.screenAllows;
        DropListOnFocus(box, 1.0, [allows] { return allows; });
        window.show();
        focusBox(box, c.reason);
        EXPECT_EQ(box->view()->isVisible(), c.opens);
        box->hidePopup();
    }
}

// The focus the screen gives a box after an action of its own (a line
// added) and the focus an MDI window gives back as it comes to the front
// again (after a print dialog, another window) open no list; the walk into
// the box after either opens it again.
TEST(DropListOnFocus, StaysShutWhenTheScreenOrAWindowComingBackGivesTheFocus)
{
    QMdiArea area;
    area.resize(800, 600);
    auto *screen = new QWidget;
    auto *before = new QLineEdit(screen);
    before->setGeometry(10, 40, 100, 24);
    auto *box = new QComboBox(screen);
    box->setGeometry(10, 10, 120, 24);
    box->addItems({QStringLiteral("O - Order"), QStringLiteral("S - Sale")});
    DropListOnFocus(box, 1.5);
    auto *other = new QWidget;
    auto *otherBox = new QLineEdit(other);
    QMdiSubWindow *first = area.addSubWindow(screen);
    QMdiSubWindow *second = area.addSubWindow(other);
    area.show();
    area.activateWindow();
    QApplication::setActiveWindow(&area);
    area.setActiveSubWindow(first);
    QApplication::processEvents();

    before->setFocus(Qt::OtherFocusReason);
    FocusWithoutList(box);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->view()->isVisible()) << "the screen's own move";

    area.setActiveSubWindow(second);
    otherBox->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(box->hasFocus());
    area.setActiveSubWindow(first);
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->view()->isVisible()) << "the window back in front";

    // The walk still opens it.
    before->setFocus(Qt::BacktabFocusReason);
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(box->view()->isVisible());
    box->hidePopup();
}

// The program's focus changes, which each box must hear of, as the count of
// their handlers.
struct FocusChangeHandlers : QApplication {
    static int count()
    {
        return static_cast<FocusChangeHandlers *>(qApp)->receivers(SIGNAL(focusChanged(QWidget *, QWidget *)));
    }
};

// However many boxes drop their lists, one handler of the program's focus
// changes tells them all where the focus came from; each box still tells
// the walk from a window coming back.
TEST(DropListOnFocus, OneHandlerOfFocusChangesServesEveryBox)
{
    QWidget window;
    auto *first = new QLineEdit(&window);
    first->setGeometry(10, 10, 100, 24);
    auto *box = new QComboBox(&window);
    box->setGeometry(10, 40, 120, 24);
    box->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
    DropListOnFocus(box);
    const int handlers = FocusChangeHandlers::count();
    QList<QComboBox *> more;
    for (int i = 0; i < 30; ++i) {
        more << new QComboBox(&window);
        more.back()->addItem(QStringLiteral("Entry"));
        more.back()->setGeometry(140, 10 + 30 * i, 80, 24);
        DropListOnFocus(more.back());
    }
    EXPECT_EQ(FocusChangeHandlers::count(), handlers);
    window.show();
    focusBox(box);
    EXPECT_TRUE(box->view()->isVisible());
    box->hidePopup();
    focusBox(more.back());
    EXPECT_TRUE(more.back()->view()->isVisible());
    more.back()->hidePopup();
    // A box gone is no longer told.
    delete more.takeFirst();
    focusBox(more.front());
    EXPECT_TRUE(more.front()->view()->isVisible());
    more.front()->hidePopup();
}

TEST(DropListOnFocus, EnterInTheOpenListTakesTheEntryAndGoesOnEscOnlyCloses)
{
    QWidget window;
    auto *first = new QLineEdit(&window);  // holds the focus when the window opens
    first->setGeometry(10, 40, 100, 24);
    auto *box = new QComboBox(&window);
    box->setGeometry(10, 10, 120, 24);
    box->addItems({QStringLiteral("O - Order"), QStringLiteral("S - Sale")});
    DropListOnFocus(box, 1.5);
    EnterCounter counter;
    box->installEventFilter(&counter);
    window.show();
    focusBox(box);
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_GE(box->view()->width(), 180) << "one and a half times the box";
    // Esc closes the list and leaves the box as it was.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box->view(), &esc);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(counter.enters, 0);
    // Enter on the second entry: taken, list closed, Enter handed to the box.
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(1, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->view(), &enter);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText(), QStringLiteral("S - Sale"));
    EXPECT_EQ(counter.enters, 1);
}

// A list dropped as the walk came to its box holds the keys: Alt and a
// letter close it and press the window's control that shows the letter
// (a button, or a label's box), leaving the entry as it was; a letter no
// control shows only closes the list.
TEST(DropListOnFocus, AnAccessKeyInTheOpenListPressesWhatItShows)
{
    QWidget window;
    auto *first = new QLineEdit(&window);  // where the walk comes from
    first->setGeometry(200, 10, 100, 24);
    auto *box = new QComboBox(&window);
    box->setGeometry(10, 10, 120, 24);
    box->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
    auto *ok = new QPushButton(QStringLiteral("&OK"), &window);
    ok->setGeometry(10, 40, 80, 24);
    auto *caption = new QLabel(QStringLiteral("&Name"), &window);
    caption->setGeometry(10, 70, 60, 24);
    auto *name = new QLineEdit(&window);
    name->setGeometry(80, 70, 100, 24);
    caption->setBuddy(name);
    int presses = 0;
    QObject::connect(ok, &QPushButton::clicked, [&presses] { ++presses; });
    DropListOnFocus(box);
    window.show();
    const struct {
        Qt::Key key;
        int presses;
        QWidget *focus;
    } cases[] = {{Qt::Key_O, 1, ok}, {Qt::Key_N, 0, name}, {Qt::Key_Z, 0, box}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        presses = 0;
        first->setFocus();
        QApplication::processEvents();
        focusBox(box);
        ASSERT_TRUE(box->view()->isVisible());
        QKeyEvent alt(QEvent::KeyPress, c.key, Qt::AltModifier);
        QApplication::sendEvent(box->view(), &alt);
        QApplication::processEvents();
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
        EXPECT_EQ(box->currentText(), QStringLiteral("Cash"));
        box->hidePopup();
    }
}

// The keys that leave an open list: each takes the entry under the cursor;
// Enter and Tab go on as Enter in the box, Shift+Tab steps back to the box
// before, so no key of the walk is trapped in the list.
TEST(DropListOnFocus, EachKeyThatLeavesTheListTakesTheEntry)
{
    const struct {
        const char *what;
        int key;
        Qt::KeyboardModifiers mods;
        int enters;
        bool stepsBack;
    } cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, 1, false},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1, false},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, 1, false},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto *before = new QLineEdit(&window);
        before->setGeometry(10, 10, 100, 24);
        auto *box = new QComboBox(&window);
        box->setGeometry(10, 40, 120, 24);
        box->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
        auto *after = new QLineEdit(&window);
        after->setGeometry(10, 70, 100, 24);
        DropListOnFocus(box);
        EnterCounter counter;
        box->installEventFilter(&counter);
        window.show();
        focusBox(box);
        ASSERT_TRUE(box->view()->isVisible());
        box->view()->setCurrentIndex(box->model()->index(1, 0));
        QKeyEvent key(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(box->view(), &key);
        QApplication::processEvents();
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(box->currentText(), QStringLiteral("Credit"));
        EXPECT_EQ(counter.enters, c.enters);
        if (c.stepsBack)
            EXPECT_TRUE(before->hasFocus());
    }
}

// A click as the window system hands it over: to the window, which gives it
// to an open list first.
void clickThroughWindow(QWidget *w, QPoint at = QPoint(-1, -1))
{
    if (at.x() < 0)
        at = w->rect().center();
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(w->window(), at));
    QApplication::processEvents();
    QApplication::processEvents();
}

// A list that opened as the walk came to its box: the first click beside it
// closes it and does what it was aimed at (a button is pressed once, a box
// gets the focus), while a click on the list's own entry still picks it.
TEST(DropListOnFocus, TheFirstClickBesideTheOpenListDoesWhatItAimsAt)
{
    QWidget window;
    window.resize(300, 200);
    auto *before = new QLineEdit(&window);
    before->setGeometry(10, 10, 100, 24);
    auto *box = new QComboBox(&window);
    box->setGeometry(10, 40, 120, 24);
    box->addItems({QStringLiteral("GST 5%"), QStringLiteral("GST 12%")});
    auto *other = new QLineEdit(&window);
    other->setGeometry(10, 150, 100, 24);
    auto *save = new QPushButton(QStringLiteral("Save"), &window);
    save->setGeometry(180, 150, 80, 30);
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
    DropListOnFocus(box);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    focusBox(box);
    ASSERT_TRUE(box->view()->isVisible());
    clickThroughWindow(save);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(saves, 1) << "the first click on the button presses it";
    clickThroughWindow(save);
    EXPECT_EQ(saves, 2);

    focusBox(box);
    ASSERT_TRUE(box->view()->isVisible());
    clickThroughWindow(other);
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(saves, 2);
}

class ListsDropOpenTest : public CompanyTest {
protected:
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
};

TEST_F(ListsDropOpenTest, EachScreensPickListsOpenOnFocus)
{
    // Entries for the lists the screens fill again when they get the focus.
    gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType) VALUES (1, 'Counter', 'Taxable')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES (1, 'GST Purchase', 'Taxable')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage, OT6) "
                                   "VALUES (61, 'GST 5%', 2.5, 2.5, 5, 'GST')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (901, 'Suits')"));
    const struct {
        const char *window;
        std::vector<const char *> boxes;
    } screens[] = {
        {"frmItems", {"cboVatSlabName", "cboItemGroupName", "cboSaleAccountName", "cboPurchaseAccountName"}},
        {"frmDesign", {"cboTransactionType"}},
        {"frmSale", {"cboEntryType", "cboSaleTypeName"}},
        {"frmPrintBill", {"cboFormat"}},
        {"frmPurchaseGST", {"cboPurchaseType"}},
        {"frmPayment", {"cboAccountName", "cboShortNarration"}},
        {"frmBankEntry", {"cboAccountName1", "cboEntryType", "cboAccountName", "cboChqBookName", "cboShortNarration"}},
    };
    for (const auto &s : screens) {
        SCOPED_TRACE(s.window);
        QWidget *w = Windows::Show(QString::fromLatin1(s.window));
        ASSERT_NE(w, nullptr);
        w->resize(1024, 700);
        // The focus the window opens with marks only a box whose list it
        // keeps shut.
        for (QWidget *c : w->findChildren<QWidget *>())
            EXPECT_TRUE(DropsListOnFocus(c) || !c->property("openingFocus").isValid()) << c->objectName().toStdString();
        for (const char *name : s.boxes) {
            SCOPED_TRACE(name);
            auto *box = w->findChild<QComboBox *>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr);
            // A list the screen fills later (from the side or the party
            // chosen) is given an entry here: the opening is what is tested.
            if (box->count() == 0)
                box->addItem(QStringLiteral("Entry"));
            box->setVisible(true);
            if (QWidget *parent = box->parentWidget())
                parent->setVisible(true);
            focusBox(box);
            EXPECT_TRUE(box->view()->isVisible());
            box->hidePopup();
        }
        Windows::CloseAll();
    }
}

}  // namespace lists_drop_open_test
