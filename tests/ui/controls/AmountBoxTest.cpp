// The amount box of the entry screens and the rule it keeps: which texts are
// amounts (figures grouped by commas as shops write them included), which
// may still become one while typed, and a real line edit refusing letters
// with a notice beside it while it takes what a shop types, the keys after
// a refusal included.

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

#include "common/AmountText.h"
#include "common/Facades.h"
#include "ui/controls/etextbox/AmountBox.h"

namespace amount_box_test {

using AmountText::Sign;

TEST(AmountText, WhatIsAnAmount)
{
    const struct {
        const char *text;
        bool any, notNegative;
        double value;
    } cases[] = {
        {"", true, true, 0},           {"  ", true, true, 0},          {"300", true, true, 300},
        {"1200.50", true, true, 1200.5}, {"1,200.50", true, true, 1200.5}, {"1,20,000", true, true, 120000},
        {"1,50,000.50", true, true, 150000.5}, {"150,000.50", true, true, 150000.5}, {"12,34,567", true, true, 1234567},
        {"1,000,000", true, true, 1000000}, {"-1,200", true, false, -1200}, {"1,2", false, false, 0},
        {"1,2,3", false, false, 0},    {"1234,567", false, false, 0}, {"1,000,00", false, false, 0},
        {"12,345,67", false, false, 0}, {"123,45,678", false, false, 0}, {"1,200.5,0", false, false, 0},
        {" 15 ", true, true, 15},      {".5", true, true, 0.5},       {"5.", true, true, 5},
        {"-15", true, false, -15},     {"+15", true, true, 15},       {"UTR778899", false, false, 0},
        {"12abc", false, false, 0},    {"1e5", false, false, 0},      {"1.2.3", false, false, 0},
        {",100", false, false, 0},     {"-", false, false, 0},        {"&H10", false, false, 0},
    };
    for (const auto &c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(AmountText::IsAmount(t), c.any) << c.text;
        EXPECT_EQ(AmountText::IsAmount(t, Sign::NotNegative), c.notNegative) << c.text;
        EXPECT_DOUBLE_EQ(AmountText::Value(t), c.value) << c.text;
    }
    // The beginnings of an amount pass while typed.
    for (const char *t : {"-", ".", "-.", "+", "12", "12.", "1,", "1,5", "1,50,", "1,50,0", "150,00", "-1,2"})
        EXPECT_TRUE(AmountText::MayBecomeAmount(QString::fromLatin1(t))) << t;
    for (const char *t : {"U", "1U", "--", "1-", "1,5000", "1,50.", "1234,", ",1", "1,,"})
        EXPECT_FALSE(AmountText::MayBecomeAmount(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(AmountText::MayBecomeAmount(QStringLiteral("-"), Sign::NotNegative));
    EXPECT_TRUE(AmountText::MayBecomeAmount(QStringLiteral("."), Sign::NotNegative));
    EXPECT_EQ(AmountText::NotAnAmountMessage(QStringLiteral("Expenses"), QStringLiteral("UTR778899")),
              QStringLiteral("Expenses: \"UTR778899\" is not an amount. Type it in figures, such as 1200.50."));
}

class AmountBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Facades::setTestMode(true);
        MsgBox::History().clear();
        AmountBox::Told().clear();
    }
    // The last refusal told beside the box (empty for none), taken away once
    // read.
    static QString told()
    {
        const QString t = AmountBox::Told().empty() ? QString() : AmountBox::Told().back();
        AmountBox::Told().clear();
        return t;
    }
    // Types the text key by key, as the keyboard sends it.
    static void type(QLineEdit *box, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
};

TEST_F(AmountBoxTest, LettersAreRefusedWithAMessageAndAmountsTypedAsUsual)
{
    QLineEdit box;
    AmountBox::Attach(&box, QStringLiteral("Expenses"), Sign::NotNegative);
    EXPECT_TRUE(AmountBox::IsAttached(&box));
    type(&box, QStringLiteral("U"));
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(told(), QStringLiteral("Expenses: \"U\" is not an amount. Type it in figures, such as 1200.50."));
    type(&box, QStringLiteral("-"));
    EXPECT_EQ(told(), QStringLiteral("Expenses can't be less than zero."));
    EXPECT_EQ(box.text(), QString());

    type(&box, QStringLiteral("1200.50"));
    EXPECT_EQ(box.text(), QStringLiteral("1200.50"));
    EXPECT_EQ(told(), QString());
    // The refusal names the figure the key would have made.
    type(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("1200.50"));
    EXPECT_EQ(told(), QStringLiteral("Expenses: \"1200.50x\" is not an amount. Type it in figures, such as 1200.50."));
    // Figures grouped as shops write them are taken as typed, Indian and
    // western alike.
    for (const char *grouped : {"1,200", "1,50,000.50", "150,000.50", "12,34,567"}) {
        box.clear();
        type(&box, QString::fromLatin1(grouped));
        EXPECT_EQ(box.text(), QLatin1String(grouped));
        EXPECT_EQ(told(), QString()) << grouped;
    }
    // A comma that groups nothing is refused where it is typed; the keys
    // after the refusal go on into the box, which kept what it held.
    box.clear();
    type(&box, QStringLiteral("1,5000"));
    EXPECT_EQ(box.text(), QStringLiteral("1,500"));
    EXPECT_EQ(told(), QStringLiteral("Expenses: \"1,5000\" is not an amount. Type it in figures, such as 1200.50."));
    box.clear();
    type(&box, QStringLiteral("12a3"));
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    EXPECT_TRUE(MsgBox::History().empty());  // no message box took the keys
    // A selection typed over: its replacement must be an amount too.
    box.selectAll();
    type(&box, QStringLiteral("7"));
    EXPECT_EQ(box.text(), QStringLiteral("7"));

    // Where the amount may be below zero, the sign is taken.
    QLineEdit signedBox;
    AmountBox::Attach(&signedBox, QStringLiteral("Amount"));
    type(&signedBox, QStringLiteral("-15.5"));
    EXPECT_EQ(signedBox.text(), QStringLiteral("-15.5"));

    // A screen's own text (an entry read back) is written as it is.
    box.setText(QStringLiteral("UTR778899"));
    EXPECT_EQ(box.text(), QStringLiteral("UTR778899"));
}

// A box of money takes paise at most: a third figure after the point, typed
// or pasted, is refused where it is typed, never cut when the figure is
// taken; a box of any figures (a weight) takes them all. A save's check
// refuses such a text the same way.
TEST_F(AmountBoxTest, AMoneyBoxRefusesAFigureBeyondThePaise)
{
    QLineEdit money;
    AmountBox::Attach(&money, QStringLiteral("Taxable Amt"), Sign::Any, AmountBox::kPaise);
    type(&money, QStringLiteral("1000.00"));
    EXPECT_EQ(told(), QString());
    type(&money, QStringLiteral("1200"));
    EXPECT_EQ(money.text(), QStringLiteral("1000.00"));
    // The message names the figure refused and the one the box shows.
    EXPECT_EQ(told(), QStringLiteral("Taxable Amt: \"1000.000\" is not taken: an amount has at most 2 "
                                                 "figures after the point. The box keeps 1000.00."));
    money.setCursorPosition(4);
    type(&money, QStringLiteral("5"));
    EXPECT_EQ(money.text(), QStringLiteral("10005.00"));

    money.show();
    money.setFocus();
    QApplication::setActiveWindow(&money);
    money.clear();
    QApplication::clipboard()->setText(QStringLiteral("12.345"));
    money.paste();
    EXPECT_EQ(money.text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("12.34"));
    money.paste();
    EXPECT_EQ(money.text(), QStringLiteral("12.34"));

    QLineEdit weight;
    AmountBox::Attach(&weight, QStringLiteral("Weight"));
    type(&weight, QStringLiteral("1.2345"));
    EXPECT_EQ(weight.text(), QStringLiteral("1.2345"));

    using AmountText::Refusal;
    EXPECT_EQ(Refusal({{QStringLiteral("Taxable Amt"), QStringLiteral("1000.001200"), Sign::Any, 2}}),
              AmountText::TooManyPlacesMessage(QStringLiteral("Taxable Amt"), QStringLiteral("1000.001200"), 2));
    EXPECT_EQ(Refusal({{QStringLiteral("Taxable Amt"), QStringLiteral("1000.50"), Sign::Any, 2},
                       {QStringLiteral("Weight"), QStringLiteral("0.125")}}),
              QString());
}

// The message belongs to what the user types or pastes: a figure the screen
// writes while the box has the focus (a reopened line's) stands without one,
// for the save to refuse; the same figure pasted is refused with it.
TEST_F(AmountBoxTest, AFigureTheScreenWritesWhileFocusedIsRefusedByNoMessage)
{
    QLineEdit money;
    AmountBox::Attach(&money, QStringLiteral("Taxable Amt"), Sign::Any, AmountBox::kPaise);
    money.show();
    money.setFocus();
    QApplication::setActiveWindow(&money);
    ASSERT_TRUE(money.hasFocus());
    const struct {
        const char *what, *text;
        bool pasted, kept, told;
    } cases[] = {
        {"the screen writes a third figure", "1000.555", false, true, false},
        {"the screen writes no amount", "1,00,0.50", false, true, false},
        {"the screen writes a grouped amount", "1,000.50", false, true, false},
        {"the screen writes paise", "1000.55", false, true, false},
        {"a third figure pasted", "1000.555", true, false, true},
        {"paise pasted", "1000.55", true, true, false},
        {"a grouped amount pasted", "50,000.12", true, true, false},
        {"a comma grouping nothing pasted", "5,0.12", true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        money.clear();
        AmountBox::Told().clear();
        const QString text = QString::fromLatin1(c.text);
        if (c.pasted) {
            QApplication::clipboard()->setText(text);
            money.paste();
        } else {
            money.setText(text);
        }
        QApplication::processEvents();
        EXPECT_EQ(money.text(), c.kept ? text : QString());
        EXPECT_EQ(told().isEmpty(), !c.told);
    }
    EXPECT_TRUE(MsgBox::History().empty());
}

// A figure the screen wrote that is no amount for the box, put right by the
// user's Backspace before the edit ended, is the user's figure: nothing is
// refused, and the box holds what the Backspace left.
TEST_F(AmountBoxTest, AScreensFigureMadeAnAmountByBackspaceIsNotRefused)
{
    QLineEdit money;
    AmountBox::Attach(&money, QStringLiteral("Taxable Amt"), Sign::Any, AmountBox::kPaise);
    money.show();
    money.setFocus();
    QApplication::setActiveWindow(&money);
    ASSERT_TRUE(money.hasFocus());
    for (const char *written : {"1000.555", "1,00,0"}) {
        SCOPED_TRACE(written);
        money.setText(QString::fromLatin1(written));
        money.end(false);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&money, &back);
        QApplication::processEvents();
        const QString left = QString::fromLatin1(written).chopped(1);
        EXPECT_EQ(money.text(), left);
        EXPECT_EQ(told(), QString());
        EXPECT_TRUE(MsgBox::History().empty());
    }
}

TEST_F(AmountBoxTest, PastedTextThatIsNoAmountIsRefused)
{
    QLineEdit box;
    AmountBox::Attach(&box, QStringLiteral("Amount"));
    box.show();
    box.setFocus();
    QApplication::setActiveWindow(&box);
    QApplication::clipboard()->setText(QStringLiteral("UTR778899"));
    box.paste();
    EXPECT_EQ(box.text(), QString());
    QApplication::processEvents();
    EXPECT_FALSE(told().isEmpty());
    QApplication::clipboard()->setText(QStringLiteral("2,5,00"));
    box.paste();
    EXPECT_EQ(box.text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("2,500"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("2,500"));
    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("2500.75"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("2500.75"));
}

// A click that brings the focus into the box: a zero, or a figure the screen
// wrote (proposed as the focus came, worked out, or read back from a saved
// entry), is selected once the click has placed its caret, so the figures
// typed replace it; a figure the user typed before is left as clicked, the
// caret where the click put it.
TEST_F(AmountBoxTest, AClickIntoAProposedOrZeroFigureSelectsIt)
{
    const struct {
        const char *what, *held;
        bool proposedOnFocus, typedByUser, selected;
    } cases[] = {
        {"zero held", "0", false, false, true},
        {"zero proposed", "0", true, false, true},
        {"difference proposed", "500", true, false, true},
        {"a figure read back from a saved entry", "1000.00", false, false, true},
        {"a typed figure", "45", false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 100);
        auto *first = new QLineEdit(&window);
        first->setGeometry(10, 10, 120, 24);
        auto *box = new QLineEdit(&window);
        box->setGeometry(10, 50, 120, 24);
        if (!c.typedByUser)
            box->setText(QString::fromLatin1(c.held));
        // A screen's own focus handler proposes its figure first, as the
        // voucher screens do.
        struct Propose : QObject {
            QLineEdit *box;
            bool on;
            QString figure;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (on && e->type() == QEvent::FocusIn) {
                    box->setText(figure);
                    box->selectAll();
                }
                return false;
            }
        } propose;
        propose.box = box;
        propose.on = c.proposedOnFocus;
        propose.figure = QString::fromLatin1(c.held);
        box->installEventFilter(&propose);
        AmountBox::Attach(box, QStringLiteral("Amount"));
        if (c.typedByUser)
            type(box, QString::fromLatin1(c.held));
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        first->setFocus();
        QApplication::processEvents();
        // The click lands at the box's left, before the figure.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, box->geometry().topLeft() + QPoint(3, 12));
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->hasSelectedText(), c.selected);
        type(box, QStringLiteral("200"));
        // Typed at the caret the click placed before the figure.
        EXPECT_EQ(box->text(), c.selected ? QStringLiteral("200") : QStringLiteral("200") + QLatin1String(c.held));
        box->removeEventFilter(&propose);
    }
}

}  // namespace amount_box_test
