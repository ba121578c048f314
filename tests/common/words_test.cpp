/*
 * Pins down, character for character, the words an amount is turned into, with doubled, leading
 * and trailing blanks counted as part of the result. The first test runs whole amounts through
 * AmountInWords, given as numbers and as strings. The second calls the digit, tens and hundreds
 * helpers on short digit strings, where the blanks after round values can be seen at their source.
 */
#include <gtest/gtest.h>

#include "common/modAmountInWords.h"

namespace {

TEST(AmountInWords, SpellsTheIndianScaleWithItsBlanks)
{
    // Paise come from the first two decimals and the rest is cut, not rounded: 1234.999 stays at
    // 1234 and 99 paise. The whole part splits from the right into three digits, then pairs, so
    // 12345678 is 1 crore, 23 lakhs, 45 thousand, 678.
    const struct {
        double amount;
        const char *words;
    } cases[] = {
        {0, "Zero  Only "},
        {0.50, "Zero  & Fifty  Paise Only "},
        {0.01, "Zero  & One Paisa Only "},
        {0.05, "Zero  & Five Paise Only "},
        {1, "One  Only "},
        {5, "Five Only "},
        {20, "Twenty  Only "},
        {40, "Forty  Only "},
        {100, "One Hundred  Only "},
        {1000, "One Thousand  Only "},
        {21.50, "Twenty One & Fifty  Paise Only "},
        {25000, "Twenty Five Thousand  Only "},
        {100000, " One Lakh  Only "},
        {110000.10, " One Lakh Ten Thousand  & Ten Paise Only "},
        {1000000, "Ten Lakhs  Only "},
        {10000000, " One Crore  Only "},
        {10100001, " One Crore  One Lakh One  Only "},
        {12345678.50, " One Crore Twenty Three Lakhs Forty Five Thousand Six Hundred Seventy Eight & Fifty  Paise Only "},
        {1234.999, "One Thousand Two Hundred Thirty Four & Ninety Nine Paise Only "},
        {2147483647, "Two Hundred Fourteen Crores Seventy Four Lakhs Eighty Three Thousand Six Hundred Forty Seven Only "},
        {-21.5, "Minus Twenty One & Fifty  Paise Only "},
        // Above the 32-bit range the amount stays on the Indian scale: a
        // count of a lakh crores and more is itself spelled in lakhs and crores.
        {2147483648.0, "Two Hundred Fourteen Crores Seventy Four Lakhs Eighty Three Thousand Six Hundred Forty Eight Only "},
        {3000000000.0, "Three Hundred  Crores  Only "},
        {1e12, " One Lakh  Crores  Only "},
        {1000000000000.5, " One Lakh  Crores  & Fifty  Paise Only "},
        {99999999999999.0, "Ninety Nine Lakhs Ninety Nine Thousand Nine Hundred Ninety Nine Crores Ninety Nine Lakhs "
                           "Ninety Nine Thousand Nine Hundred Ninety Nine Only "},
        {100000000000000.0, " One Crore  Crores  Only "},
        {123456789012345.0, " One Crore Twenty Three Lakhs Forty Five Thousand Six Hundred Seventy Eight Crores Ninety  "
                            "Lakhs Twelve Thousand Three Hundred Forty Five Only "},
    };
    // std::fixed makes a failure print a large amount in plain digits instead of exponent form.
    for (const auto &c : cases)
        EXPECT_EQ(AmountInWords(c.amount).toStdString(), c.words) << std::fixed << c.amount;
    // A null string counts as zero and gives the same words as the number 0.
    EXPECT_EQ(AmountInWords(QString()), "Zero  Only ");
    // Grouping commas are ignored, so this matches the 110000.10 row above.
    EXPECT_EQ(AmountInWords(QStringLiteral("1,10,000.10")), " One Lakh Ten Thousand  & Ten Paise Only ");
    EXPECT_EQ(AmountInWords(QStringLiteral("21.50")), "Twenty One & Fifty  Paise Only ");
}

TEST(AmountInWords, PiecesSpellDigitsTensAndHundreds)
{
    // A zero digit is empty, so no "Zero" turns up inside a larger number.
    EXPECT_EQ(DigitInWords("0"), "");
    EXPECT_EQ(DigitInWords("9"), "Nine");
    EXPECT_EQ(TensInWords("05"), "Five");
    // The blank stays when no unit follows, which fits the two blanks in "Twenty  Only ".
    EXPECT_EQ(TensInWords("20"), "Twenty ");
    EXPECT_EQ(TensInWords("21"), "Twenty One");
    EXPECT_EQ(TensInWords("13"), "Thirteen");
    EXPECT_EQ(HundredsInWords("100"), "One Hundred ");
    EXPECT_EQ(HundredsInWords("105"), "One Hundred Five");
    // An empty group adds neither words nor a blank.
    EXPECT_EQ(HundredsInWords("000"), "");
    EXPECT_EQ(HundredsInWords("7"), "Seven");
}

}  // namespace
