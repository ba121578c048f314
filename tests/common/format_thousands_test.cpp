// Western digit grouping of amounts ("#,##0.00"), as the trading account
// writes its account rows.

#include <gtest/gtest.h>

#include "common/modFormat.h"

namespace format_thousands_test {

TEST(FormatThousands, GroupsInThrees)
{
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {0, "0.00"},          {-0.004, "0.00"},         {999.995, "1,000.00"},    {1234567, "1,234,567.00"},
        {-1234.5, "-1,234.50"}, {100000, "100,000.00"}, {12.345, "12.35"},       {-999, "-999.00"},
        {1234567890123.45, "1,234,567,890,123.45"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatThousands(c.value), QString::fromLatin1(c.expected)) << c.value;
    // Indian grouping is unchanged by sharing the rounding with it.
    EXPECT_EQ(FormatIndianAmount(1234567.0), "12,34,567.00");
    EXPECT_EQ(FormatIndianAmount(-0.004), "0.00");
}

}  // namespace format_thousands_test
