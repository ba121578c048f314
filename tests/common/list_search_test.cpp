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
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <utility>

#include "common/ListSearch.h"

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
        QToolTip::hideText();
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

TEST_F(ListBoxes, ANameNoEntryBeginsWithChoosesNothingAndSaysSo)
{
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open list" : "shut box");
        box->setCurrentIndex(box->findText("Sundry Creditors"));
        other->setFocus();
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        typeInto("Sundry Debtorz", open);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), ListSearch::NoEntryMessage("Sundry Debtorz"));
        EXPECT_EQ(taken(open), QString());
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_FALSE(box->view()->isVisible());
        QToolTip::hideText();
    }
}

TEST_F(ListBoxes, BackspaceTakesTheLastCharacterBack)
{
    box->setCurrentIndex(box->findText("Bank Accounts"));
    QTest::keyClicks(box, "Sundry Debtorz");
    EXPECT_EQ(box->currentIndex(), -1);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->currentText(), "Sundry Debtors");
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) << "the tip goes";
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

}  // namespace list_search_test
