// A rate box is an amount box of a rate's rule: it reads a figure as the
// amount boxes read one ("1,2,00" is no rate, never the 1 it begins with),
// tells a text it refuses at once in a rate's words, and a line's discount
// rate takes the whole of the line at most. A box whose figure is money or a
// rate by a choice beside it takes the rule it is given.

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "common/AmountText.h"
#include "common/Facades.h"
#include "ui/controls/etextbox/AmountBox.h"

namespace rate_box_test {

// Types the text key by key into an emptied box; gives the first refusal
// told and the text the box held then (empty for none).
std::pair<QString, QString> typed(QLineEdit *box, const QString &text)
{
    box->clear();
    AmountBox::Told().clear();
    std::pair<QString, QString> first;
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        if (first.first.isEmpty() && !AmountBox::Told().empty())
            first = {AmountBox::Told().front(), box->text()};
    }
    return first;
}

TEST(RateBox, ARateIsReadAsAnAmountIsAndToldInARatesWords)
{
    Facades::setTestMode(true);
    using namespace AmountText;
    const QString nines16(16, QLatin1Char('9'));
    const struct {
        bool discount;
        QString text;
        QString toldAt;  // the text at the key told first; empty: nothing told
        QString told;
    } cases[] = {
        {false, QStringLiteral("18"), {}, {}},
        {false, QStringLiteral("0.125"), {}, {}},  // half of 0.25: a rate keeps its places
        {false, QStringLiteral("1,200"), {}, {}},
        {false, QStringLiteral("1,2,00"), QStringLiteral("1,2,"), NotARateMessage(QStringLiteral("IGST %"), QStringLiteral("1,2,"))},
        {false, QStringLiteral("12.5%"), QStringLiteral("12.5%"), NotARateMessage(QStringLiteral("IGST %"), QStringLiteral("12.5%"))},
        {false, QStringLiteral("-5"), QStringLiteral("-"), BelowZeroMessage(QStringLiteral("IGST %"))},
        {false, nines16 + QLatin1Char('9'), nines16, TooLargeMessage(QStringLiteral("IGST %"), nines16)},
        {true, QStringLiteral("100"), {}, {}},
        {true, QStringLiteral("12.5"), {}, {}},
        {true, QStringLiteral("100.5"), QStringLiteral("100.5"), AboveMostMessage(QStringLiteral("IGST %"), kMostDiscountRate)},
        {true, QStringLiteral("150"), QStringLiteral("150"), AboveMostMessage(QStringLiteral("IGST %"), kMostDiscountRate)},
        {true, QStringLiteral("1,50,000.50"), QStringLiteral("1,50,000"), AboveMostMessage(QStringLiteral("IGST %"), kMostDiscountRate)},
        {true, QStringLiteral("12.345"), QStringLiteral("12.345"),
         RateTooManyPlacesMessage(QStringLiteral("IGST %"), QStringLiteral("12.345"), kDiscountRatePlaces)},
        {true, QStringLiteral("-5"), QStringLiteral("-"), BelowZeroMessage(QStringLiteral("IGST %"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.discount ? "discount " : "rate ") + c.text.toStdString());
        QLineEdit box;
        if (c.discount)
            AmountBox::AttachDiscountRate(&box, QStringLiteral("IGST %"));
        else
            AmountBox::AttachRate(&box, QStringLiteral("IGST %"));
        const auto [told, at] = typed(&box, c.text);
        EXPECT_EQ(box.text(), c.text);  // every key kept
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(at, c.toldAt);
        // The save refuses the whole text by the same rule, in the same
        // words where the last key is told as the first was.
        const Field rule = c.discount ? DiscountRate(QStringLiteral("IGST %"), c.text) : Rate(QStringLiteral("IGST %"), c.text);
        EXPECT_EQ(Refusal({rule}).isEmpty(), c.told.isEmpty());
        if (!c.told.isEmpty())
            EXPECT_EQ(AmountBox::Told().back(), Refusal({rule}));
    }
    EXPECT_TRUE(MsgBox::History().empty());
}

// A count box (labels to print) takes whole figures never below zero and is
// told in a count's words; a line's discount amount takes at most the
// amount its basic box holds, told with that amount. Each box tells at once
// what the save refuses, in the save's words.
TEST(RateBox, ACountAndADiscountAgainstItsBasicAreToldInTheirWords)
{
    Facades::setTestMode(true);
    using namespace AmountText;
    const Field count = Count(QStringLiteral("Qty"), QString());
    const Field discount = LineDiscount(QStringLiteral("Dis Amt."), QString(), QStringLiteral("Basic Amt"), QStringLiteral("1,000.00"));
    const struct {
        const Field *rule;
        QString text, told;  // told: the last refusal told (empty: none)
    } cases[] = {
        {&count, QStringLiteral("12"), {}},
        {&count, QStringLiteral("2.0"), {}},
        {&count, QStringLiteral("1,000"), {}},
        {&count, QStringLiteral("2.5"), NotAWholeCountMessage(QStringLiteral("Qty"), QStringLiteral("2.5"))},
        {&count, QStringLiteral("-1"), BelowZeroMessage(QStringLiteral("Qty"))},
        {&count, QStringLiteral("12abc"), NotACountMessage(QStringLiteral("Qty"), QStringLiteral("12abc"))},
        {&discount, QStringLiteral("1000"), {}},
        {&discount, QStringLiteral("999.99"), {}},
        {&discount, QStringLiteral("1000.01"), QStringLiteral("Dis Amt. can't be more than the Basic Amt (1000.00).")},
        {&discount, QStringLiteral("-5"), BelowZeroMessage(QStringLiteral("Dis Amt."))},
        {&discount, QStringLiteral("0.005"), TooManyPlacesMessage(QStringLiteral("Dis Amt."), QStringLiteral("0.005"), kPaise)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QLineEdit box;
        AmountBox::Attach(&box, *c.rule);
        typed(&box, c.text);
        EXPECT_EQ(box.text(), c.text);
        EXPECT_EQ(AmountBox::Told().empty() ? QString() : AmountBox::Told().back(), c.told);
        Field rule = *c.rule;
        rule.text = c.text;
        EXPECT_EQ(Refusal({rule}), c.told);
    }
    // No basic amount to take a discount off: the basic box is refused first
    // and the discount keeps no most of its own.
    EXPECT_EQ(Refusal({LineDiscount(QStringLiteral("Dis Amt."), QStringLiteral("50"), QStringLiteral("Basic Amt"),
                                    QStringLiteral("1,2,00"))}),
              QString());
    EXPECT_EQ(Refusal({LineDiscount(QStringLiteral("Dis Amt."), QStringLiteral("50"), QStringLiteral("Basic Amt"), QString())}),
              QStringLiteral("Dis Amt. can't be more than the Basic Amt (0.00)."));
}

TEST(RateBox, ABoxTakesTheRuleAChoiceBesideItGives)
{
    Facades::setTestMode(true);
    using namespace AmountText;
    QLineEdit box;
    AmountBox::AttachRate(&box, QStringLiteral("Calculate @"));
    EXPECT_EQ(typed(&box, QStringLiteral("0.005")).first, QString());
    const Field money{QStringLiteral("Calculate @"), QString(), Sign::NotNegative, kPaise};
    AmountBox::SetRule(&box, money);
    EXPECT_EQ(typed(&box, QStringLiteral("0.005")).first,
              TooManyPlacesMessage(QStringLiteral("Calculate @"), QStringLiteral("0.005"), kPaise));
    EXPECT_EQ(typed(&box, QStringLiteral("1,2,00")).first, NotAnAmountMessage(QStringLiteral("Calculate @"), QStringLiteral("1,2,")));
    AmountBox::SetRule(&box, Rate(QStringLiteral("Calculate @"), QString()));
    EXPECT_EQ(typed(&box, QStringLiteral("0.005")).first, QString());
    // A box that was none becomes one.
    QLineEdit plain;
    EXPECT_FALSE(AmountBox::IsAttached(&plain));
    AmountBox::SetRule(&plain, money);
    EXPECT_TRUE(AmountBox::IsAttached(&plain));
    EXPECT_EQ(typed(&plain, QStringLiteral("-1")).first, BelowZeroMessage(QStringLiteral("Calculate @")));
}

}  // namespace rate_box_test
