// The HSN code the GSTR-1 return takes: 4 to 8 digits, exactly.

#include "common/HsnCode.h"

#include <gtest/gtest.h>

TEST(HsnCodeRule, FourToEightDigitsAndNothingElse)
{
    // Three and nine digits sit just outside the range. A blank or line feed next to 6203 must be
    // refused as it stands, so the rule may not trim its input.
    const struct {
        const char *code;
        bool filable;
    } cases[] = {{"9988", true},   {"62034200", true}, {"0401", true},      {"", false},
                 {"998", false},   {"123456789", false}, {"62AB", false},  {" 6203", false},
                 {"6203 ", false}, {"62.03", false},   {"6203\n", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsFilableHsnCode(QString::fromLatin1(c.code)), c.filable) << '"' << c.code << '"';
}
