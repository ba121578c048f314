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
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

#include "common/AmountText.h"
#include "common/Facades.h"
#include "support/TipOnScreen.h"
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

// A form's column of boxes, as the item master lays out its pricing: a
// label beside each, one box under the other.
struct BoxColumn {
    QWidget window;
    std::vector<QLineEdit *> boxes;
    explicit BoxColumn(const QStringList &fields, QPoint at = QPoint(40, 40))
    {
        window.setGeometry(QRect(at, QSize(340, 40 + 28 * int(fields.size()))));
        for (int i = 0; i < fields.size(); ++i) {
            auto *label = new QLabel(fields[i], &window);
            label->setGeometry(10, 10 + 28 * i, 90, 22);
            auto *box = new QLineEdit(&window);
            box->setGeometry(104, 10 + 28 * i, 226, 22);
            AmountBox::Attach(box, fields[i], Sign::NotNegative, AmountBox::kPaise);
            boxes.push_back(box);
        }
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
};

// A refusal's tip lies beside its box, over no other box of the window, and
// takes no click: "-50" typed into the first box, a click on the box under
// it (where the tip would lie below the first) gives that box the focus and
// the keys typed next, and takes the tip away. A box at the right edge of
// the screen keeps its tip on the screen and off the boxes all the same.
TEST_F(AmountBoxTest, TheTipCoversNoBoxAndAClickReachesTheBoxClicked)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *what;
        QPoint at;
    } cases[] = {
        {"a window in the screen's middle", screen.topLeft() + QPoint(40, 40)},
        {"a window at the screen's right edge", QPoint(screen.right() + 1 - 340, screen.top() + 40)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BoxColumn form({QStringLiteral("Op. Stock"), QStringLiteral("Op. Value"), QStringLiteral("HSN Code")}, c.at);
        QLineEdit *stock = form.boxes[0], *value = form.boxes[1];
        stock->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(stock->hasFocus());
        type(stock, QStringLiteral("-50"));
        QLabel *tip = TipOnScreen::Shown();
        ASSERT_NE(tip, nullptr) << "told at once";
        EXPECT_EQ(tip->text(), QStringLiteral("Op. Stock can't be less than zero."));
        EXPECT_TRUE(screen.contains(tip->geometry())) << "readable whole";
        for (QLineEdit *box : form.boxes)
            EXPECT_FALSE(tip->geometry().intersects(TipOnScreen::OnScreen(box))) << box->text().toStdString();
        // The click lands where the tip lay below the first box, if it lies
        // over the second at all; else at the second's middle.
        QRect aim = tip->geometry().intersected(TipOnScreen::OnScreen(value));
        if (aim.isEmpty())
            aim = TipOnScreen::OnScreen(value);
        TipOnScreen::ClickAt(&form.window, aim.center());
        EXPECT_EQ(QApplication::focusWidget(), value);
        EXPECT_EQ(TipOnScreen::Shown(), nullptr) << "gone at the click";
        type(qobject_cast<QLineEdit *>(QApplication::focusWidget()), QStringLiteral("7"));
        EXPECT_EQ(stock->text(), QStringLiteral("-50"));
        EXPECT_EQ(value->text(), QStringLiteral("7"));
    }
}

// A tip speaks of the text its box holds: it goes as soon as the box holds
// a text it no longer speaks of (put right, or written by the screen), is
// told again of the new text where that is refused too, and goes with the
// focus.
TEST_F(AmountBoxTest, TheTipSpeaksOfTheTextTheBoxHolds)
{
    BoxColumn form({QStringLiteral("Sale Price"), QStringLiteral("Purchase Price")});
    QLineEdit *box = form.boxes[0];
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    const QString notAmount = QStringLiteral("Sale Price: \"%1\" is not an amount. Type it in figures, such as 1200.50.");
    const struct {
        const char *what;
        const char *typed;  // typed over the whole text
        const char *then;   // typed after it (empty: nothing)
        bool backspace;     // a Backspace after it
        QString tip;        // the tip up at the end (empty: none)
    } cases[] = {
        {"a figure typed over the minus", "5", nullptr, false, QString()},
        {"a minus and a figure", "-5", nullptr, false, QStringLiteral("Sale Price can't be less than zero.")},
        {"a third figure after the point", "0.005", nullptr, false,
         AmountText::TooManyPlacesMessage(QStringLiteral("Sale Price"), QStringLiteral("0.005"), 2)},
        {"a third figure taken back", "0.005", nullptr, true, QString()},
        {"a comma grouping nothing, typed on", "1,2,", "0", false, notAmount.arg(QStringLiteral("1,2,0"))},
        {"a comma grouping nothing, taken back", "1,2,", nullptr, true, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        type(box, QStringLiteral("-"));  // a tip up from the text before
        ASSERT_NE(TipOnScreen::Shown(), nullptr);
        box->selectAll();
        type(box, QString::fromLatin1(c.typed));
        if (c.then)
            type(box, QString::fromLatin1(c.then));
        if (c.backspace) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box, &back);
        }
        QApplication::processEvents();
        EXPECT_EQ(TipOnScreen::ShownText(), c.tip) << box->text().toStdString();
        box->clear();
    }
    // The screen writes the box: the tip of what was typed goes.
    type(box, QStringLiteral("-"));
    ASSERT_NE(TipOnScreen::Shown(), nullptr);
    box->setText(QStringLiteral("450.00"));
    EXPECT_EQ(TipOnScreen::Shown(), nullptr);
    // The focus goes to the next box: the tip goes with it.
    box->clear();
    type(box, QStringLiteral("-"));
    ASSERT_NE(TipOnScreen::Shown(), nullptr);
    form.boxes[1]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(TipOnScreen::Shown(), nullptr);
}

}  // namespace amount_box_test
