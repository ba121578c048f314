// The amount box of the entry screens and the rule it keeps: which texts are
// amounts (figures grouped by commas as shops write them included), which
// may still become one while typed, and a real line edit keeping what is
// typed or pasted, with a notice beside it where that is no amount.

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

// What the user types is kept as typed, never cut to another figure: a key
// that leaves no amount is told beside the box at once, in the words the
// save refuses it with, and the box holds every key typed.
TEST_F(AmountBoxTest, WhatIsTypedIsKeptAndToldWhenItIsNoAmount)
{
    QLineEdit box;
    AmountBox::Attach(&box, QStringLiteral("Expenses"), Sign::NotNegative, AmountBox::kPaise);
    EXPECT_TRUE(AmountBox::IsAttached(&box));
    const QString nines17(17, QLatin1Char('9'));
    const struct {
        QString typed;
        const char *toldAt;  // the text at the key told first; none: nothing told
        QString told;
    } cases[] = {
        {QStringLiteral("1200.50"), nullptr, {}},
        {QStringLiteral("1,200"), nullptr, {}},
        {QStringLiteral("1,50,000.50"), nullptr, {}},
        {QStringLiteral("150,000.50"), nullptr, {}},
        {QStringLiteral("1,000,00"), nullptr, {}},  // may still become 1,000,000: the save refuses it
        {QStringLiteral("U"), "U", QStringLiteral("Expenses: \"U\" is not an amount. Type it in figures, such as 1200.50.")},
        {QStringLiteral("12a3"), "12a", QStringLiteral("Expenses: \"12a\" is not an amount. Type it in figures, such as 1200.50.")},
        {QStringLiteral("1,2,00"), "1,2,", QStringLiteral("Expenses: \"1,2,\" is not an amount. Type it in figures, such as 1200.50.")},
        {QStringLiteral("123,45,678"), "123,45,", QStringLiteral("Expenses: \"123,45,\" is not an amount. Type it in figures, such as 1200.50.")},
        {QStringLiteral("1000.005"), "1000.005", AmountText::TooManyPlacesMessage(QStringLiteral("Expenses"), QStringLiteral("1000.005"), 2)},
        {QStringLiteral("-15"), "-", QStringLiteral("Expenses can't be less than zero.")},
        {nines17, "9999999999999999", AmountText::TooLargeMessage(QStringLiteral("Expenses"), QString(16, QLatin1Char('9')))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        box.clear();
        AmountBox::Told().clear();
        QString firstTold;
        QString at;
        for (const QChar k : c.typed) {
            type(&box, QString(k));
            if (firstTold.isEmpty() && !AmountBox::Told().empty()) {
                firstTold = AmountBox::Told().front();
                at = box.text();
            }
        }
        EXPECT_EQ(box.text(), c.typed);  // every key kept
        EXPECT_EQ(firstTold, c.told);
        if (c.toldAt)
            EXPECT_EQ(at, QLatin1String(c.toldAt));
        // The save refuses the same text with the same words, naming the box.
        const QString refusal =
            AmountText::Refusal({{QStringLiteral("Expenses"), box.text(), Sign::NotNegative, AmountBox::kPaise}});
        if (c.toldAt)
            EXPECT_FALSE(refusal.isEmpty());
    }
    EXPECT_TRUE(MsgBox::History().empty());  // no message box took the keys
    // A selection typed over is replaced.
    box.setText(QStringLiteral("12"));
    box.selectAll();
    type(&box, QStringLiteral("7"));
    EXPECT_EQ(box.text(), QStringLiteral("7"));
    // A screen's own text (an entry read back) is written as it is, untold.
    AmountBox::Told().clear();
    box.setText(QStringLiteral("UTR778899"));
    EXPECT_EQ(box.text(), QStringLiteral("UTR778899"));
    EXPECT_TRUE(AmountBox::Told().empty());

    // A box of any figures (a weight) takes them all.
    QLineEdit weight;
    AmountBox::Attach(&weight, QStringLiteral("Weight"));
    type(&weight, QStringLiteral("1.2345"));
    EXPECT_EQ(weight.text(), QStringLiteral("1.2345"));
    EXPECT_TRUE(told().isEmpty());

    using AmountText::Refusal;
    EXPECT_EQ(Refusal({{QStringLiteral("Taxable Amt"), QStringLiteral("1000.001200"), Sign::Any, 2}}),
              AmountText::TooManyPlacesMessage(QStringLiteral("Taxable Amt"), QStringLiteral("1000.001200"), 2));
    EXPECT_EQ(Refusal({{QStringLiteral("Taxable Amt"), QStringLiteral("1000.50"), Sign::Any, 2},
                       {QStringLiteral("Weight"), QStringLiteral("0.125")}}),
              QString());
}

// A paste is the user's too: kept whole as pasted, told when it is no amount
// (the same words as typed), while a figure the screen writes with the focus
// in the box (a reopened line's) stands untold, for the save to refuse.
TEST_F(AmountBoxTest, APasteIsKeptAsPastedAndToldLikeTyping)
{
    QLineEdit money;
    AmountBox::Attach(&money, QStringLiteral("Taxable Amt"), Sign::Any, AmountBox::kPaise);
    money.show();
    money.setFocus();
    QApplication::setActiveWindow(&money);
    ASSERT_TRUE(money.hasFocus());
    const struct {
        const char *what, *text;
        bool pasted, told;
    } cases[] = {
        {"the screen writes a third figure", "1000.555", false, false},
        {"the screen writes no amount", "1,00,0.50", false, false},
        {"the screen writes a grouped amount", "1,000.50", false, false},
        {"a third figure pasted", "1000.555", true, true},
        {"paise pasted", "1000.55", true, false},
        {"a grouped amount pasted", "50,000.12", true, false},
        {"a comma grouping nothing pasted", "1,2,00", true, true},
        {"letters pasted", "UTR778899", true, true},
        {"seventeen nines pasted", "99999999999999999", true, true},
        {"a figure with a no-break space pasted", "\u00a01,50,000", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        money.clear();
        AmountBox::Told().clear();
        const QString text = QString::fromUtf8(c.text);
        if (c.pasted) {
            QApplication::clipboard()->setText(text);
            money.paste();
        } else {
            money.setText(text);
        }
        QApplication::processEvents();
        EXPECT_EQ(money.text(), text);
        EXPECT_EQ(told().isEmpty(), !c.told);
    }
    EXPECT_TRUE(MsgBox::History().empty());
}

// A figure the screen wrote that is no amount for the box, put right by the
// user's Backspace, is the user's figure: nothing is told, and the box holds
// what the Backspace left.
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
