// The typed date box of the entry screens on a bare window: a date typed
// and left by Enter, Tab, a click elsewhere or a save pressed straight from
// the box is held and shown in full, its weekday beside it; a text that is
// no date and a date the screen's checks refuse are answered once, where
// they were typed, and the date held stays.

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Facades.h"
#include "common/modDates.h"
#include "support/TestEnv.h"
#include "ui/controls/datebox/EntryDateBox.h"

namespace entry_date_box_test {

enum class Leave { Enter, Tab, Click, Save };

const char *name(Leave l)
{
    switch (l) {
    case Leave::Enter: return "Enter";
    case Leave::Tab: return "Tab";
    case Leave::Click: return "Click";
    case Leave::Save: return "Save";
    }
    return "";
}

// A screen with a date box, a weekday label, a box after it and a Save
// button that takes no focus (as a key like Alt+S presses it); the save
// records the date it would store.
class Screen : public QWidget {
public:
    Screen()
    {
        auto *row = new QHBoxLayout(this);
        box = new QLineEdit(this);
        day = new QLabel(this);
        next = new QLineEdit(this);
        save = new QPushButton(QStringLiteral("&Save"), this);
        save->setFocusPolicy(Qt::NoFocus);
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(day), static_cast<QWidget *>(next),
                           static_cast<QWidget *>(save)})
            row->addWidget(w);
        EntryDateBox::Attach(box, {[](const QString &typed) {
                                       const QDate d = ParseUserDate(typed);
                                       return d.isValid() ? EntryDateBox::Reading{d, {}, {}}
                                                          : EntryDateBox::Reading::Refused();
                                   },
                                   [this](const QDate &d) {
                                       if (d >= frozenUntil)
                                           return true;
                                       MsgBox::Show(QStringLiteral("frozen"), MsgBox::vbInformation);
                                       return false;
                                   },
                                   [this] { return held; }, [this](const QDate &d) { held = d; }, day});
        QObject::connect(save, &QPushButton::clicked, this, [this] {
            if (EntryDateBox::Take(box))
                saved = held;
        });
        EntryDateBox::Show(box, held);
    }
    QLineEdit *box, *next;
    QLabel *day;
    QPushButton *save;
    QDate held{2025, 5, 10};
    QDate frozenUntil{2025, 4, 1};
    QDate saved;
};

class EntryDateBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Facades::setTestMode(true);
        MsgBox::History().clear();
        screen.show();
        screen.activateWindow();
        QApplication::setActiveWindow(&screen);
        QApplication::processEvents();
    }
    void TearDown() override { Facades::resetForTest(); }
    // Types over the box's date as the keyboard does.
    void typeOver(const QString &text)
    {
        screen.box->setFocus();
        screen.box->selectAll();
        QTest::keyClicks(screen.box, text);
    }
    void leave(Leave how)
    {
        switch (how) {
        case Leave::Enter: QTest::keyClick(screen.box, Qt::Key_Return); break;
        case Leave::Tab: QTest::keyClick(screen.box, Qt::Key_Tab); break;
        case Leave::Click: QTest::mouseClick(screen.next, Qt::LeftButton); break;
        case Leave::Save: break;
        }
        QTest::mouseClick(screen.save, Qt::LeftButton);
    }
    Screen screen;
};

TEST_F(EntryDateBoxTest, TheDateShownIsTheDateHeldHoweverTheBoxIsLeft)
{
    EXPECT_EQ(screen.day->text(), QStringLiteral("(Sat)"));
    for (const Leave how : {Leave::Enter, Leave::Tab, Leave::Click, Leave::Save}) {
        SCOPED_TRACE(name(how));
        screen.held = QDate(2025, 5, 10);
        screen.saved = QDate();
        EntryDateBox::Show(screen.box, screen.held);
        MsgBox::History().clear();
        typeOver(QStringLiteral("20/6/2025"));
        leave(how);
        EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
        EXPECT_EQ(screen.held, QDate(2025, 6, 20));
        EXPECT_EQ(screen.saved, QDate(2025, 6, 20));
        EXPECT_EQ(screen.box->text(), QStringLiteral("20-06-2025"));
        EXPECT_EQ(screen.day->text(), QStringLiteral("(Fri)"));
        if (how == Leave::Tab || how == Leave::Click)
            EXPECT_EQ(QApplication::focusWidget(), screen.next);
    }
    SaveWindowPng(&screen, QStringLiteral("entry_date_box"));
}

TEST_F(EntryDateBoxTest, ARefusedTextIsAnsweredOnceWhereItWasTypedAndNothingIsSaved)
{
    struct Case {
        const char *typed, *message;
    } const cases[] = {{"31-13-2025", "Date not valid!!!"}, {"2x-06-2025", "Date not valid!!!"}, {"15-03-2025", "frozen"}};
    for (const Case &c : cases)
        for (const Leave how : {Leave::Enter, Leave::Tab, Leave::Click, Leave::Save}) {
            SCOPED_TRACE(std::string(c.typed) + " " + name(how));
            screen.held = QDate(2025, 5, 10);
            screen.saved = QDate();
            EntryDateBox::Show(screen.box, screen.held);
            QApplication::processEvents();
            MsgBox::History().clear();
            typeOver(QString::fromLatin1(c.typed));
            leave(how);
            ASSERT_EQ(MsgBox::History().size(), 1u);
            EXPECT_EQ(MsgBox::LastText(), QString::fromLatin1(c.message));
            EXPECT_EQ(screen.held, QDate(2025, 5, 10));
            EXPECT_FALSE(screen.saved.isValid());
            EXPECT_EQ(screen.box->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(QApplication::focusWidget(), screen.box);
            EXPECT_EQ(screen.box->selectedText(), QString::fromLatin1(c.typed));
            // A later save is answered again: the user is told why nothing is saved.
            QApplication::processEvents();
            QTest::mouseClick(screen.save, Qt::LeftButton);
            EXPECT_EQ(MsgBox::History().size(), 2u);
            EXPECT_FALSE(screen.saved.isValid());
        }
}

TEST_F(EntryDateBoxTest, AnUntouchedBoxIsLeftAndSavedWithoutAQuestionAndEnterChecksItsDate)
{
    screen.box->setFocus();
    QTest::keyClick(screen.box, Qt::Key_Tab);
    QTest::mouseClick(screen.save, Qt::LeftButton);
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_EQ(screen.saved, QDate(2025, 5, 10));
    // A freeze set after the date was proposed: Enter checks the date shown.
    screen.frozenUntil = QDate(2025, 6, 1);
    screen.box->setFocus();
    QTest::keyClick(screen.box, Qt::Key_Return);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("frozen"));
    EXPECT_EQ(QApplication::focusWidget(), screen.box);
    // A date the screen writes is shown with its weekday.
    EntryDateBox::Show(screen.box, QDate(2025, 6, 22));
    EXPECT_EQ(screen.day->text(), QStringLiteral("(Sun)"));
    EXPECT_EQ(EntryDateBox::WeekdayText(QDate(2026, 6, 20)), QStringLiteral("(Sat)"));
}

TEST_F(EntryDateBoxTest, AClickIntoTheBoxLetsTheDateTypedReplaceTheOneShown)
{
    for (const bool hadFocus : {false, true}) {
        SCOPED_TRACE(hadFocus ? "the box had the focus" : "the focus was elsewhere");
        EntryDateBox::Show(screen.box, QDate(2025, 5, 10));
        (hadFocus ? screen.box : screen.next)->setFocus();
        QTest::mouseClick(screen.box, Qt::LeftButton, Qt::NoModifier, QPoint(4, screen.box->height() / 2));
        QApplication::processEvents();
        QTest::keyClicks(screen.box, QStringLiteral("20-06-2025"));
        EXPECT_EQ(screen.box->text(), QStringLiteral("20-06-2025"));
        QTest::keyClick(screen.box, Qt::Key_Tab);
        EXPECT_EQ(screen.held, QDate(2025, 6, 20));
    }
}

// A window that closes or gives the focus up takes the focus out of the box
// to nowhere: that is no leaving of the box, and no message stands in the way.
TEST_F(EntryDateBoxTest, AClosingWindowAsksNothingOfATextLeftInTheBox)
{
    typeOver(QStringLiteral("31-13-2025"));
    screen.box->clearFocus();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    typeOver(QStringLiteral("31-13-2025"));
    screen.close();
    QApplication::processEvents();
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
    EXPECT_EQ(screen.held, QDate(2025, 5, 10));
}

}  // namespace entry_date_box_test
