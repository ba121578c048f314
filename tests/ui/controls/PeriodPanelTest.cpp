// The typed-date completer of the period panel: short entries completed
// with the right year of the financial year, dates outside the year refused,
// the one-date rules, and the keys a date box lets in.

#include <gtest/gtest.h>

#include "common/modDates.h"
#include "ui/controls/period/PeriodPanel.h"

namespace {

TEST(PeriodPanelCompletion, ShortEntriesTakeTheRightYearAndThePickerKeepsTheYear)
{
    const QDate lo(2024, 4, 1), hi(2025, 3, 31);
    struct Case {
        const char *typed;
        bool toBox;
        QDate picker;      // before
        bool valid;
        const char *box;   // after
        QDate pickerAfter;
    };
    const QList<Case> cases = {
        {"7-5", false, lo, true, "07-05-2024", QDate(2024, 5, 7)},
        {"7-2", false, lo, true, "07-02-2025", QDate(2025, 2, 7)},
        {"7.5", false, lo, true, "07-05-2024", QDate(2024, 5, 7)},
        {"7", false, lo, false, "", lo},
        {"07", false, lo, false, "", lo},
        {"29-2", false, lo, false, "", lo},
        {"31-4", false, lo, false, "", lo},
        {"", false, lo, false, "", lo},
        {"7-2", true, hi, true, "07-02-2025", QDate(2025, 2, 7)},
        {"7-5", true, QDate(2024, 12, 15), true, "07-05-2024", QDate(2024, 5, 7)},
        // Still outside the year after the year substitution: refused, so
        // the box never shows a date the picker lacks.
        {"7-5", true, QDate(2025, 2, 15), false, "", QDate(2025, 2, 15)},
        {"10-01-2024", false, lo, false, "", lo},
        {"07/05/2024", false, lo, true, "07-05-2024", QDate(2024, 5, 7)},
    };
    for (const Case &c : cases) {
        const PeriodDates::Completion r = PeriodDates::Complete(c.typed, c.toBox, lo, hi, c.picker, 2024, 2025);
        EXPECT_EQ(r.valid, c.valid) << c.typed;
        if (c.valid)
            EXPECT_EQ(r.boxText, QString::fromLatin1(c.box)) << c.typed;
        EXPECT_EQ(r.pickerDate, c.pickerAfter) << c.typed << (c.toBox ? " (to)" : " (from)");
    }
    // In a year that holds 29 February the same entry is a date.
    const auto leap = PeriodDates::Complete("29-2", false, QDate(2023, 4, 1), QDate(2024, 3, 31), QDate(2023, 4, 1), 2023, 2024);
    EXPECT_TRUE(leap.valid);
    EXPECT_EQ(leap.boxText, "29-02-2024");
}

TEST(PeriodPanelCompletion, OneDateRules)
{
    const QDate lo(2024, 4, 1), hi(2025, 3, 31), held(2024, 6, 1);
    using R = PeriodDates::Rule;
    struct Case {
        const char *typed;
        R rule;
        int month;  // the current month, for a bare day
        bool valid;
        const char *box;
    };
    const QList<Case> cases = {
        {"5", R::BareDay, 7, true, "05-07-2024"},       // 5 in July: 5-07
        {"05", R::BareDay, 2, true, "05-02-2025"},      // February lies in the end year
        {"5-8", R::BareDay, 7, true, "05-08-2024"},
        {"123", R::BareDay, 7, false, ""},
        {"15-06-2030", R::AnyYear, 0, true, "15-06-2024"},  // any typed year replaced
        {"15-02-2024", R::AnyYear, 0, true, "15-02-2025"},
        {"29-02-2023", R::AnyYear, 0, false, ""},           // no such day in 2024-25's February
        {"", R::AnyYear, 0, false, ""},
    };
    for (const Case &c : cases) {
        const auto r = PeriodDates::Complete(c.typed, c.rule, lo, hi, held, 2024, 2025, c.month);
        EXPECT_EQ(r.valid, c.valid) << c.typed;
        if (c.valid) {
            EXPECT_EQ(r.boxText, QString::fromLatin1(c.box)) << c.typed;
            EXPECT_EQ(FormatDMY(r.pickerDate), r.boxText) << c.typed;
        } else {
            EXPECT_EQ(r.pickerDate, held) << c.typed;
        }
    }
}

TEST(PeriodPanelCompletion, OnlyDigitsSeparatorsAndControlKeysGetIn)
{
    for (QChar c : QStringLiteral("0123456789-./"))
        EXPECT_TRUE(PeriodDates::KeyAllowed(c)) << int(c.unicode());
    for (int code : {8, 13, 27})
        EXPECT_TRUE(PeriodDates::KeyAllowed(QChar(code))) << code;
    for (QChar c : QStringLiteral("aZ *,:"))
        EXPECT_FALSE(PeriodDates::KeyAllowed(c)) << int(c.unicode());
    for (int code : {3, 22})  // Ctrl+C, Ctrl+V
        EXPECT_FALSE(PeriodDates::KeyAllowed(QChar(code))) << code;
}

}  // namespace
