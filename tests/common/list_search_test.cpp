// A name typed into a list box chooses that name: the rule itself over a
// table of lists and typed texts, then a drop-down list shut and open and a
// plain list driven by the keys as a user types into them.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtGui/QWindow>
#include <string>
#include <memory>
#include <utility>

#include "common/BesideTip.h"
#include "common/ListSearch.h"
#include "common/modWindowHelpers.h"

namespace list_search_test {

TEST(ListSearchFind, TheWholeNameWinsElseTheFirstThatBeginsWithIt)
{
    const QStringList groups = {"Capital Account", "Sundry Creditors", "Sundry Debtors", "SUPPLIERS", "Sale",
                                "Sale Return"};
    const QStringList slabs = {"GST 0%", "GST 12%", "GST 18%", "GST 28%", "GST 5%"};
    const QStringList longerFirst = {"Andhra Pradesh (Old)", "Andhra Pradesh", "Assam"};
    const struct {
        const QStringList *entries;
        const char *typed;
        int row;
    } cases[] = {
        {&groups, "Sundry Debtors", 2},
        {&groups, "sundry debtors", 2},  // capitals and small letters alike
        {&groups, "Sundry", 1},          // the first that begins with it
        {&groups, "Sundry ", 1},         // a space is part of the name
        {&groups, "Su", 1},
        {&groups, "SUP", 3},
        {&groups, "Sale", 4},  // whole, though a longer name begins with it
        {&groups, "Sale R", 5},
        {&groups, "Sundry Debtorz", -1},
        {&groups, "Debtors", -1},  // the beginning of a name, not a part of it
        {&groups, "", -1},
        {&slabs, "GST 1", 1},
        {&slabs, "GST 18%", 2},
        {&slabs, "GST 18", 2},
        {&slabs, "gst 5", 4},
        {&slabs, "GST 3", -1},
        {&longerFirst, "Andhra Pradesh", 1},  // the whole name wins over a longer one before it
        {&longerFirst, "Andhra Pradesh (", 0},
        {&longerFirst, "Andhra", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListSearch::Find(*c.entries, QString::fromUtf8(c.typed)), c.row) << c.typed;
}

TEST(ListSearchFind, PassesOverEntriesThatCannotBeChosen)
{
    const QStringList entries = {"Cash", "Cash Sale", "Cash Sale"};
    EXPECT_EQ(ListSearch::Find(entries, "Cash", {false, true, true}), 1);
    EXPECT_EQ(ListSearch::Find(entries, "Cash Sale", {true, false, true}), 2);
    EXPECT_EQ(ListSearch::Find(entries, "Cash Sale", {true, false, false}), -1);
    EXPECT_EQ(ListSearch::Find(entries, "Cash", {true}), 0);  // unmarked entries may be chosen
}

const QStringList kGroups = {"Bank Accounts", "Capital Account", "Cash-in-hand", "Sundry Creditors", "Sundry Debtors",
                             "SUPPLIERS"};

// A window with a drop-down list of groups, a plain list of the same names
// and a box to move the focus to, shown and active.
class ListBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ListSearch::Install();
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        box = new QComboBox(window.get());
        box->addItems(kGroups);
        list = new QListWidget(window.get());
        list->addItems(kGroups);
        other = new QLineEdit(window.get());
        layout->addWidget(box);
        layout->addWidget(list);
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (box->view()->isVisible())
            box->hidePopup();
        BesideTip::Hide();
        window.reset();
        QApplication::processEvents();
    }
    // Types into the shut box, or into its list opened first.
    void typeInto(const QString &text, bool open)
    {
        if (open) {
            box->showPopup();
            QApplication::processEvents();
            ASSERT_TRUE(box->view()->isVisible());
            QTest::keyClicks(box->view(), text);
        } else {
            QTest::keyClicks(box, text);
        }
    }
    // What the box holds once the typing is taken (Enter in an open list).
    QString taken(bool open)
    {
        if (open && box->view()->isVisible()) {
            QTest::keyClick(box->view(), Qt::Key_Return);
            QApplication::processEvents();
        }
        return box->currentText();
    }
    std::unique_ptr<QWidget> window;
    QComboBox *box = nullptr;
    QListWidget *list = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(ListBoxes, ANameTypedWholeIsTheNameChosenWhateverIsCurrent)
{
    const struct {
        const char *current, *typed, *chosen;
    } cases[] = {
        {"Sundry Creditors", "Sundry Debtors", "Sundry Debtors"},
        {"Sundry Debtors", "Sundry Debtors", "Sundry Debtors"},
        {"SUPPLIERS", "sundry debtors", "Sundry Debtors"},
        {"Sundry Debtors", "Sundry Creditors", "Sundry Creditors"},
        {"Bank Accounts", "Sundry", "Sundry Creditors"},
        {"Sundry Creditors", "S", "Sundry Creditors"},  // the first S, not the one after the current
        {"Cash-in-hand", "Cash-in-hand", "Cash-in-hand"},
        {"Capital Account", "Capital Account", "Capital Account"},
        {"Bank Accounts", "Bank", "Bank Accounts"},
    };
    for (const bool open : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(open ? "open list, " : "shut box, ") + c.typed);
            box->setCurrentIndex(box->findText(QString::fromUtf8(c.current)));
            other->setFocus();
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            typeInto(QString::fromUtf8(c.typed), open);
            EXPECT_EQ(taken(open), QString::fromUtf8(c.chosen));
            EXPECT_FALSE(box->view()->isVisible());
        }
    }
}

TEST_F(ListBoxes, ShiftPressedForACapitalIsPartOfTheTyping)
{
    // A keyboard sends Shift on its own before each capital.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open list" : "shut box");
        box->setCurrentIndex(box->findText("Sundry Creditors"));
        other->setFocus();
        box->setFocus(Qt::MouseFocusReason);
        if (open)
            box->showPopup();
        QApplication::processEvents();
        QWidget *target = open ? static_cast<QWidget *>(box->view()) : box;
        for (const QChar c : QStringLiteral("Sundry Debtors")) {
            if (c.isUpper())
                QTest::keyPress(target, Qt::Key_Shift);
            QTest::keyClick(target, c.toLatin1(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
            if (c.isUpper())
                QTest::keyRelease(target, Qt::Key_Shift, Qt::ShiftModifier);
        }
        EXPECT_EQ(taken(open), "Sundry Debtors");
    }
}

TEST_F(ListBoxes, APrefixThenDownMovesOnFromTheEntryItChose)
{
    box->setCurrentIndex(box->findText("Bank Accounts"));
    QTest::keyClicks(box, "Sundry");
    EXPECT_EQ(box->currentText(), "Sundry Creditors");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "Sundry Debtors");

    // In the open list the same, taken by Enter.
    box->setCurrentIndex(box->findText("Bank Accounts"));
    other->setFocus();
    box->setFocus(Qt::MouseFocusReason);
    box->showPopup();
    QApplication::processEvents();
    QTest::keyClicks(box->view(), "Sundry");
    QTest::keyClick(box->view(), Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "Bank Accounts") << "nothing is taken before Enter";
    QTest::keyClick(box->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(box->currentText(), "Sundry Debtors");
}

// A name no entry begins with chooses nothing: the box keeps the entry it
// showed before the typing, and the tip says so, also once the box is left.
TEST_F(ListBoxes, ANameNoEntryBeginsWithKeepsTheEntryAndSaysSo)
{
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open list" : "shut box");
        box->setCurrentIndex(box->findText("Sundry Creditors"));
        other->setFocus();
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        typeInto("Sundry Debtorz", open);
        EXPECT_TRUE(BesideTip::IsVisible());
        EXPECT_EQ(BesideTip::Text(), ListSearch::NoEntryMessage("Sundry Debtorz", "Sundry Creditors"));
        EXPECT_EQ(box->currentText(), "Sundry Creditors");
        EXPECT_EQ(taken(open), "Sundry Creditors");
        EXPECT_FALSE(box->view()->isVisible());
        BesideTip::Hide();
    }
    // A box that showed no entry says nothing of one kept.
    box->setCurrentIndex(-1);
    QTest::keyClicks(box, "~");
    EXPECT_EQ(BesideTip::Text(), ListSearch::NoEntryMessage("~"));
    EXPECT_EQ(box->currentIndex(), -1);
    // Left by Tab, the box tells why it kept its entry.
    box->setCurrentIndex(box->findText("SUPPLIERS"));
    other->setFocus();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, "patel fabrics");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([] { return BesideTip::IsVisible(); }, 2000));
    EXPECT_EQ(BesideTip::Text(), ListSearch::NoEntryMessage("patel fabrics", "SUPPLIERS"));
    EXPECT_EQ(box->currentText(), "SUPPLIERS");
}

TEST_F(ListBoxes, BackspaceTakesTheLastCharacterBack)
{
    box->setCurrentIndex(box->findText("Bank Accounts"));
    QTest::keyClicks(box, "Sundry Debtorz");
    EXPECT_EQ(box->currentText(), "Bank Accounts");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->currentText(), "Sundry Debtors");
    EXPECT_TRUE(QTest::qWaitFor([] { return !BesideTip::IsVisible(); }, 5000)) << "the tip goes";
    // Taken back whole, the entry shown before the search.
    for (int i = 0; i < 13; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->currentText(), "Bank Accounts");
}

TEST_F(ListBoxes, ASpaceOpensTheShutListOnlyWhenNoSearchIsUnderWay)
{
    QTest::keyClicks(box, "Sundry ");
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText(), "Sundry Creditors");
    other->setFocus();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(box->view()->isVisible());
}

TEST_F(ListBoxes, ASpaceThatBeginsANameOfTheListIsTyped)
{
    box->insertItem(0, " ----N.A----");
    box->setCurrentIndex(2);
    QTest::keyClicks(box, " ----N.A----");
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentIndex(), 0);
}

TEST_F(ListBoxes, ASearchEndsWithTheFocusOrAPause)
{
    QTest::keyClicks(box, "Sun");
    other->setFocus();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, "Cap");
    EXPECT_EQ(box->currentText(), "Capital Account");

    // A pause longer than the search's ends it too.
    other->setFocus();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, "Sun");
    EXPECT_EQ(box->currentText(), "Sundry Creditors");
    QTest::qWait(ListSearch::kPause + 200);
    QTest::keyClicks(box, "Cash");
    EXPECT_EQ(box->currentText(), "Cash-in-hand");
}

TEST_F(ListBoxes, AChoiceByTypingIsHeardAsOneByTheKeys)
{
    int activated = 0;
    QString activatedText;
    QObject::connect(box, &QComboBox::textActivated, box, [&](const QString &t) {
        ++activated;
        activatedText = t;
    });
    box->setCurrentIndex(0);
    QTest::keyClicks(box, "Sundry D");
    EXPECT_EQ(activatedText, "Sundry Debtors");
    EXPECT_EQ(activated, 2);  // Sundry Creditors at "S", Sundry Debtors at "D"
}

TEST_F(ListBoxes, AWindowSlowToFollowAChoiceDoesNotEndTheSearch)
{
    // The window takes longer than the pause to follow the first choice, as
    // a month's calendar drawn again does; the user typed on meanwhile.
    bool first = true;
    QObject::connect(box, &QComboBox::activated, box, [&first] {
        if (std::exchange(first, false))
            QTest::qSleep(ListSearch::kPause + 300);
    });
    box->setCurrentIndex(0);
    QTest::keyClicks(box, "Sundry D");
    EXPECT_EQ(box->currentText(), "Sundry Debtors");
}

TEST_F(ListBoxes, AnEntryThatCannotBeChosenIsPassedOver)
{
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    ASSERT_NE(model, nullptr);
    model->item(3)->setEnabled(false);  // Sundry Creditors
    box->setCurrentIndex(0);
    QTest::keyClicks(box, "Sundry");
    EXPECT_EQ(box->currentText(), "Sundry Debtors");
}

// A plain list leaves its letters to its window first: a window that binds
// Shift and a letter on its list (a return's file) gets the key.
TEST_F(ListBoxes, APlainListLeavesItsWindowsLettersToTheWindow)
{
    struct Binds : QObject {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() != QEvent::KeyPress)
                return false;
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() != Qt::Key_J || k->modifiers() != Qt::ShiftModifier)
                return false;
            ++presses;
            return true;
        }
    } window;
    list->installEventFilter(&window);
    list->setFocus();
    list->setCurrentRow(3);  // Sundry Creditors
    QTest::keyClick(list, Qt::Key_J, Qt::ShiftModifier);
    list->removeEventFilter(&window);
    EXPECT_EQ(window.presses, 1);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "Sundry Creditors");
}

TEST_F(ListBoxes, ABoxThatTakesTypedTextKeepsWhatIsTyped)
{
    auto *editable = new QComboBox(window.get());
    editable->setEditable(true);
    editable->setCompleter(nullptr);
    editable->addItems(kGroups);
    editable->setEditText(QString());
    editable->show();
    editable->setFocus();
    QTest::keyClicks(editable, "Sundry Debtors and more");
    EXPECT_EQ(editable->currentText(), "Sundry Debtors and more");
}


// The list a user opens with a click on the box, typed into fast or slowly,
// then left by a click beside it, Tab or Enter: the box holds the name typed
// whole, the window told of it as of a choice by the keys; Esc takes nothing.
class OpenListLeft : public ListBoxes {
protected:
    // A click as the window system brings it: while the list is open the
    // press goes to the list's frame, which shuts it; the press is then
    // handed to the control under the pointer.
    void clickOn(QWidget *target)
    {
        const QPoint global = target->mapToGlobal(target->rect().center());
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::mousePress(popup, Qt::LeftButton, {}, popup->mapFromGlobal(global));
            QApplication::processEvents();
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
    }
    void openByClick()
    {
        other->setFocus();
        QApplication::processEvents();
        clickOn(box);
        ASSERT_TRUE(QTest::qWaitFor([this] { return box->view()->isVisible(); }, 2000));
    }
};

TEST_F(OpenListLeft, TheNameTypedIsTheEntryHowEverTheListIsLeft)
{
    QStringList activated;
    QObject::connect(box, &QComboBox::textActivated, box, [&](const QString &t) { activated << t; });
    enum Leave { Click, Tab, Enter };
    const char *const leaveNames[] = {"a click beside", "Tab", "Enter"};
    for (const bool slow : {false, true}) {
        for (const Leave leave : {Click, Tab, Enter}) {
            const auto fast = {"Sundry Debtors", "sundry creditors", "Cash-in-hand", "SUPP"};
            const auto slowly = {"Sundry Debtors", "SUPP"};
            for (const char *name : slow ? slowly : fast) {
                SCOPED_TRACE(std::string(name) + ", left by " + leaveNames[leave] + (slow ? ", typed slowly" : ""));
                box->setCurrentIndex(box->findText("Bank Accounts"));
                openByClick();
                activated.clear();
                QTest::keyClicks(box->view(), QString::fromUtf8(name), Qt::NoModifier, slow ? 150 : 0);
                EXPECT_EQ(box->currentText(), "Bank Accounts") << "nothing is taken while the list is open";
                // The pointer passes over the list on its way to the click.
                QTest::mouseMove(box->view()->viewport(), box->view()->visualRect(box->model()->index(0, 0)).center());
                QApplication::processEvents();
                switch (leave) {
                case Click:
                    clickOn(other);
                    break;
                case Tab:
                    QTest::keyClick(box->view(), Qt::Key_Tab);
                    break;
                case Enter:
                    box->view()->setCurrentIndex(box->model()->index(ListSearch::Find(kGroups, QString::fromUtf8(name)), 0));
                    QTest::keyClick(box->view(), Qt::Key_Return);
                    break;
                }
                QApplication::processEvents();
                EXPECT_FALSE(box->view()->isVisible());
                const QString chosen = kGroups.at(ListSearch::Find(kGroups, QString::fromUtf8(name)));
                EXPECT_EQ(box->currentText(), chosen);
                EXPECT_TRUE(activated.contains(chosen)) << "the window hears of the choice";
                if (leave == Tab)
                    EXPECT_EQ(QApplication::focusWidget(), list) << "Tab moves on";
            }
        }
    }
}

// A click on another box beside an open list, as the window system gives
// it (the press to the list's frame, which holds the mouse): the list shuts
// taking the name typed, or nothing when none was, and the focus is in the
// box clicked, so the next typing goes there. Left by Esc or by such a
// click untouched, the box keeps what it held, none too.
TEST_F(OpenListLeft, AClickBesideTheListGoesToTheBoxClickedAndTakesOnlyWhatWasTyped)
{
    const struct {
        const char *held, *typed, *holds;
        bool byEsc;
    } cases[] = {
        {"Bank Accounts", "Sundry D", "Sundry Debtors", false}, {"Bank Accounts", "", "Bank Accounts", false},
        {"", "", "", false}, {"", "Cap", "Capital Account", false}, {"", "", "", true},
        {"Cash-in-hand", "", "Cash-in-hand", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("holding \"") + c.held + "\", typed \"" + c.typed + (c.byEsc ? "\", Esc" : "\", a click"));
        box->setCurrentIndex(box->findText(QString::fromUtf8(c.held)));
        ASSERT_EQ(box->currentText(), QString::fromUtf8(c.held));
        openByClick();
        QTest::keyClicks(box->view(), QString::fromUtf8(c.typed));
        if (c.byEsc) {
            QTest::keyClick(box->view(), Qt::Key_Escape);
        } else {
            QWidget *popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            const QPoint global = other->mapToGlobal(other->rect().center());
            ASSERT_FALSE(popup->frameGeometry().contains(global));
            QTest::mousePress(popup->windowHandle(), Qt::LeftButton, {}, popup->windowHandle()->mapFromGlobal(global));
            QApplication::processEvents();
            QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, window->windowHandle()->mapFromGlobal(global));
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), other);
        }
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.holds));
    }
}

// A button pressed beside an open list acts as a button does: once let go
// over it. Pressed and let go elsewhere, it does nothing.
TEST_F(OpenListLeft, AButtonBesideTheListActsWhenLetGoOverIt)
{
    auto *save = new QPushButton(QStringLiteral("Save"), window.get());
    window->layout()->addWidget(save);
    QApplication::processEvents();
    int saved = 0;
    QObject::connect(save, &QPushButton::clicked, save, [&] { ++saved; });
    for (const bool overIt : {false, true}) {
        SCOPED_TRACE(overIt ? "let go over it" : "let go elsewhere");
        openByClick();
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        const QPoint at = save->mapToGlobal(save->rect().center());
        ASSERT_FALSE(popup->frameGeometry().contains(at));
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, {}, popup->windowHandle()->mapFromGlobal(at));
        QApplication::processEvents();
        EXPECT_EQ(saved, 0) << "nothing acts on the press";
        const QPoint off = overIt ? at : other->mapToGlobal(other->rect().center());
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, window->windowHandle()->mapFromGlobal(off));
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(saved, overIt ? 1 : 0);
        EXPECT_FALSE(save->isDown());
    }
}

TEST_F(OpenListLeft, EscTakesNothingAndAnArrowAfterTheTypingIsTaken)
{
    box->setCurrentIndex(box->findText("Bank Accounts"));
    openByClick();
    QTest::keyClicks(box->view(), "Sundry");
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText(), "Bank Accounts");

    openByClick();
    QTest::keyClicks(box->view(), "Sundry");
    QTest::keyClick(box->view(), Qt::Key_Down);
    QApplication::processEvents();
    clickOn(other);
    EXPECT_EQ(box->currentText(), "Sundry Debtors");
}

TEST_F(OpenListLeft, TabInAListThatFoundNothingKeepsTheEntryAndMovesOn)
{
    box->setCurrentIndex(box->findText("Capital Account"));
    openByClick();
    QTest::keyClicks(box->view(), "patel fabrics");
    QTest::keyClick(box->view(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText(), "Capital Account");
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(QTest::qWaitFor([] { return BesideTip::IsVisible(); }, 2000));
    EXPECT_EQ(BesideTip::Text(), ListSearch::NoEntryMessage("patel fabrics", "Capital Account"));
}

// A list that opens as the focus comes: the first keys reach the shut box
// before it has opened, the rest the open list; the search is one.
TEST_F(OpenListLeft, KeysTypedBeforeTheListOpensAreOneSearch)
{
    const QStringList slabs = {"GST 0%", "GST 12%", "GST 18%", "GST 28%", "GST 5%", "GST Exempt", "Nil Rated"};
    box->clear();
    box->addItems(slabs);
    DropListOnFocus(box);
    for (const QString &name : slabs) {
        for (const int shutKeys : {1, 2, 4}) {
            SCOPED_TRACE(name.toStdString() + ", keys before the list opens: " + std::to_string(shutKeys));
            box->setCurrentIndex(slabs.indexOf(name) == 0 ? 1 : 0);
            other->setFocus();
            QApplication::processEvents();
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, name.left(shutKeys));  // before the list has opened
            ASSERT_TRUE(QTest::qWaitFor([this] { return box->view()->isVisible(); }, 2000));
            QTest::keyClicks(box->view(), name.mid(shutKeys));
            QTest::keyClick(box->view(), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_FALSE(box->view()->isVisible());
            EXPECT_EQ(box->currentText(), name);
        }
    }
}

// The list filled again while a name is typed: Backspace taken back whole
// leaves the entry shown before, not the entry now at its row.
TEST_F(ListBoxes, BackspaceLeavesTheEntryShownBeforeInAListFilledAgain)
{
    QStringList accounts;
    for (int i = 0; i < 5000; ++i)
        accounts << QStringLiteral("Account %1").arg(i, 4, 10, QLatin1Char('0'));
    accounts << "Cash at Bank" << "Sundry Debtors" << "Sundry Creditors" << "Sun Traders";
    accounts.sort();
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open list" : "shut box");
        box->clear();
        box->addItems(accounts);
        box->setCurrentIndex(box->findText("Cash at Bank"));
        other->setFocus();
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        typeInto("Sun", open);
        QStringList more = accounts;
        more << "Cash at Ashok";
        more.sort();
        const QString shown = box->currentText();
        box->clear();  // filled again as a window does
        box->addItems(more);
        box->setCurrentIndex(box->findText(shown));
        if (open) {
            box->view()->setCurrentIndex(box->model()->index(box->findText("Sun Traders"), 0));
            ASSERT_TRUE(box->view()->isVisible());
        }
        QWidget *target = open ? static_cast<QWidget *>(box->view()) : box;
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(target, Qt::Key_Backspace);
        EXPECT_EQ(taken(open), "Cash at Bank");
    }
}

// A list filled again while a name is typed keeps its entries as what they
// are: of two accounts of one name (each with its id, or none), taking the
// typing back whole leaves the one shown before, not the other; in an open
// list whose highlight the refill lost, Tab takes the entry typed.
TEST_F(ListBoxes, AListFilledAgainKeepsItsEntriesByWhatTheyAre)
{
    const auto fill = [this](bool ids, bool moreFirst) {
        box->clear();
        if (moreFirst)
            box->addItem("Bank Accounts", ids ? QVariant(9) : QVariant());
        box->addItem("Cash", ids ? QVariant(1) : QVariant());
        box->addItem("Cash", ids ? QVariant(2) : QVariant());
        box->addItem("Sundry Creditors", ids ? QVariant(3) : QVariant());
        box->addItem("Sundry Debtors", ids ? QVariant(4) : QVariant());
    };
    for (const bool ids : {true, false}) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(ids ? "with ids, " : "without ids, ") + (open ? "open list" : "shut box"));
            fill(ids, false);
            box->setCurrentIndex(1);  // the second Cash
            other->setFocus();
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            typeInto("Sun", open);
            const int shown = box->currentIndex();
            fill(ids, true);  // filled again as a window does, the entry shown kept
            box->setCurrentIndex(shown + 1);
            QWidget *target = open ? static_cast<QWidget *>(box->view()) : box;
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(target, Qt::Key_Backspace);
            EXPECT_EQ(taken(open), "Cash");
            EXPECT_EQ(box->currentIndex(), 2);
            if (ids)
                EXPECT_EQ(box->currentData().toInt(), 2);
        }
        SCOPED_TRACE(ids ? "with ids, Tab" : "without ids, Tab");
        fill(ids, false);
        box->setCurrentIndex(1);
        other->setFocus();
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        typeInto("Sundry D", true);
        fill(ids, true);
        box->setCurrentIndex(2);  // the box's own entry, kept; the list's highlight is lost
        ASSERT_TRUE(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(box->currentText(), "Sundry Debtors");
    }
}

}  // namespace list_search_test
