// The automatic expense entries: their dates and amounts, the total block,
// the refusals that keep a run finite, and their saving as journals against
// cash in one transaction.
#include "vouchers/PlainVoucherAutoExp.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "PlainVoucherFixture.h"
#include "support/TestEnv.h"

namespace plain_voucher_auto_exp_test {

using namespace PlainVouchers;

AutoExpInput year2024(const char *maxDay, QDate end = QDate(2025, 3, 31))
{
    AutoExpInput in;
    in.yearStart = QDate(2024, 4, 1);
    in.endDate = end;
    in.minAmt = QStringLiteral("100");
    in.maxAmt = QStringLiteral("200");
    in.maxDay = QString::fromLatin1(maxDay);
    in.narration = QStringLiteral("Tea and snacks");
    return in;
}

std::vector<AutoExpRow> entries(const std::vector<AutoExpRow> &rows)
{
    std::vector<AutoExpRow> out;
    for (const AutoExpRow &r : rows)
        if (r.isEntry())
            out.push_back(r);
    return out;
}

TEST(PlainVoucherAutoExpGenerate, DatesEveryGapDaysFromTheYearStart)
{
    struct Case {
        const char *gap;
        QDate end;
        size_t count;
        const char *first, *last;
    };
    const Case cases[] = {{"2", QDate(2025, 3, 31), 182, "02-04-2024", "30-03-2025"},
                          {"1", QDate(2025, 3, 31), 365, "01-04-2024", "31-03-2025"},
                          {"7", QDate(2025, 3, 31), 52, "07-04-2024", "30-03-2025"},
                          {"7", QDate(2024, 4, 30), 4, "07-04-2024", "28-04-2024"},
                          // A gap longer than the period still makes its one entry.
                          {"40", QDate(2024, 4, 30), 1, "10-05-2024", "10-05-2024"}};
    for (const Case &c : cases) {
        std::mt19937 random(1);
        const auto rows = GenerateEntries(year2024(c.gap, c.end), random);
        const auto e = entries(rows);
        ASSERT_EQ(e.size(), c.count) << c.gap;
        EXPECT_EQ(e.front().date, QString::fromLatin1(c.first)) << c.gap;
        EXPECT_EQ(e.back().date, QString::fromLatin1(c.last)) << c.gap;
        EXPECT_EQ(e.back().sn, QString::number(c.count));
        ASSERT_EQ(rows.size(), c.count + 3);  // the total block
        EXPECT_EQ(rows[c.count].narration, QString(49, QLatin1Char('-')));
        EXPECT_EQ(rows[c.count + 1].narration, QStringLiteral("     Total : "));
        double sum = 0;
        for (const AutoExpRow &r : e)
            sum += Val(r.amount);
        EXPECT_EQ(rows[c.count + 1].amount, Format2(sum));
        EXPECT_EQ(rows[c.count + 1].paise, qint64(sum) * 100);
    }
}

TEST(PlainVoucherAutoExpGenerate, AmountsStayInTheirRange)
{
    struct Case {
        const char *minAmt, *maxAmt, *factor;
        double lo, hi;
        bool maxSeen;
    };
    const Case cases[] = {{"100", "200", "1", 100, 200, true},
                          {"100", "200", "0", 100, 199, false},  // factor 0 never draws the maximum
                          {"", "500", "1", 0, 500, true},
                          {"", "40000", "1", 0, 40000, false}};  // not limited to 16 bits
    for (const Case &c : cases) {
        AutoExpInput in = year2024("1");
        in.minAmt = QString::fromLatin1(c.minAmt);
        in.maxAmt = QString::fromLatin1(c.maxAmt);
        in.factor = QString::fromLatin1(c.factor);
        bool maxSeen = false;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            std::mt19937 random(seed);
            for (const AutoExpRow &r : entries(GenerateEntries(in, random))) {
                const double a = Val(r.amount);
                EXPECT_GE(a, c.lo) << c.maxAmt;
                EXPECT_LE(a, c.hi) << c.maxAmt;
                EXPECT_EQ(a, std::floor(a));
                EXPECT_TRUE(r.amount.endsWith(QLatin1String(".00")));
                EXPECT_EQ(r.paise, qint64(a) * 100);  // the figure the cell shows
                maxSeen = maxSeen || a == c.hi;
            }
        }
        if (c.maxSeen)
            EXPECT_TRUE(maxSeen) << c.minAmt << "-" << c.maxAmt;
    }
    // Both empty: every amount 0.00 and no total block.
    AutoExpInput none = year2024("7", QDate(2024, 4, 30));
    none.minAmt.clear();
    none.maxAmt.clear();
    std::mt19937 random(3);
    const auto rows = GenerateEntries(none, random);
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].amount, QStringLiteral("0.00"));
    // A fixed seed repeats the run.
    std::mt19937 a(99), b(99);
    const auto ra = GenerateEntries(year2024("2"), a), rb = GenerateEntries(year2024("2"), b);
    for (size_t i = 0; i < ra.size(); ++i)
        EXPECT_EQ(ra[i].amount, rb[i].amount);
}

TEST(PlainVoucherAutoExpGenerate, RunsThatWouldNeverEndAreRefused)
{
    const std::pair<const char *, const char *> cases[] = {{"300", "2"}, {"100", "0"}, {"100", "-1"}, {"100", ""}};
    for (const auto &[minAmt, gap] : cases) {
        AutoExpInput in = year2024(gap);
        in.minAmt = QString::fromLatin1(minAmt);
        std::mt19937 random(1);
        EXPECT_THROW(GenerateEntries(in, random), VoucherStore::VoucherError) << minAmt << " " << gap;
    }
}

// The range boxes take amounts: a text that is no amount is refused with its
// field named, never read as 0 or as the number it begins with.
TEST(PlainVoucherAutoExpGenerate, ARangeThatIsNoAmountIsRefused)
{
    const struct {
        const char *minAmt, *maxAmt, *factor, *message;
    } cases[] = {
        {"abc", "200", "1", "Minimum Amount: \"abc\" is not an amount"},
        {"0", "20x", "1", "Maximum Amount: \"20x\" is not an amount"},
        {"0", "20", "one", "M.Factor: \"one\" is not an amount"},
        {"1,00,0", "2000", "1", "Minimum Amount: \"1,00,0\" is not an amount"},
    };
    for (const auto &c : cases) {
        AutoExpInput in = year2024("7");
        in.minAmt = QString::fromLatin1(c.minAmt);
        in.maxAmt = QString::fromLatin1(c.maxAmt);
        in.factor = QString::fromLatin1(c.factor);
        std::mt19937 random(1);
        try {
            GenerateEntries(in, random);
            ADD_FAILURE() << c.message;
        } catch (const VoucherStore::VoucherError &e) {
            EXPECT_TRUE(e.text().startsWith(QString::fromLatin1(c.message))) << e.text().toStdString();
        }
    }
    AutoExpInput fixed = year2024("7", QDate(2024, 4, 30));
    fixed.minAmt = QStringLiteral("1000");
    fixed.maxAmt = QStringLiteral(" 1000.00 ");
    std::mt19937 random(1);
    EXPECT_EQ(GenerateEntries(fixed, random).front().amount, QStringLiteral("1000.00"));
}

class PlainVoucherAutoExpSave : public plain_voucher_fixture::PlainVoucherBooks {
protected:
    void SetUp() override
    {
        PlainVoucherBooks::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
            "UnderGroupName, OpBal1, Amount1) VALUES (120, 'Office Expenses', 25, 'Indirect Expenses', 9, "
            "'Profit & Loss', 0, 0)"));
        rows = {{"1", "02-04-2025", "Tea", "120.00", 12000},
                {"2", "04-04-2025", "Tea", "75.00", 7500},
                {"3", "06-04-2025", "Tea", "300.00", 30000},
                {"", "", QString(49, QLatin1Char('-')), QString(16, QLatin1Char('-'))},
                {"", "", "     Total : ", "495.00", 49500},
                {"", "", QString(49, QLatin1Char('-')), QString(16, QLatin1Char('-'))}};
    }
    static std::string books()
    {
        return QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Voucher ORDER BY rowid")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Ledger ORDER BY rowid")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
    }
    std::vector<AutoExpRow> rows;
};

TEST_F(PlainVoucherAutoExpSave, EachEntryBecomesAJournalAgainstCash)
{
    for (const char *side : {"D", "C"}) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger"));
        ASSERT_EQ(SaveEntries(gCompanyDb, rows, QStringLiteral("office expenses"), QString::fromLatin1(side)), 3);
        EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT VoucherID, TransactionType, VchNo, EntryDate, "
                                                       "LongNarration FROM Voucher ORDER BY VoucherID")),
                  QueryRows(gCompanyDb, QStringLiteral(
                                            "SELECT 1 AS VoucherID, 'Journal' AS TransactionType, 1 AS VchNo, "
                                            "'2025-04-02' AS EntryDate, '' AS LongNarration UNION ALL "
                                            "SELECT 2, 'Journal', 2, '2025-04-04', '' UNION ALL "
                                            "SELECT 3, 'Journal', 3, '2025-04-06', ''")))
            << side;
        const bool debit = QLatin1String(side) == QLatin1String("D");
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "SELECT VoucherID, AccountID, DC, Amount, Amount1, OT5, ShortNarration, AccountsGroupID FROM Ledger "
            "ORDER BY rowid"));
        const double amounts[] = {120, 75, 300};
        for (int v = 0; v < 3; ++v) {
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toInt(), v + 1);
            EXPECT_EQ(q.value(1).toInt(), 120);
            EXPECT_EQ(q.value(2).toString(), QString::fromLatin1(side));
            EXPECT_DOUBLE_EQ(q.value(4).toDouble(), debit ? amounts[v] : -amounts[v]);
            EXPECT_EQ(q.value(5).toString(), QStringLiteral("Cash"));
            EXPECT_EQ(q.value(7).toInt(), 25);
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(1).toInt(), 1);
            EXPECT_EQ(q.value(2).toString(), debit ? QStringLiteral("C") : QStringLiteral("D"));
            EXPECT_DOUBLE_EQ(q.value(3).toDouble(), amounts[v]);
            EXPECT_DOUBLE_EQ(q.value(4).toDouble(), debit ? -amounts[v] : amounts[v]);
            EXPECT_EQ(q.value(5).toString(), QStringLiteral("office expenses"));
            EXPECT_EQ(q.value(6).toString(), QStringLiteral("Tea"));
        }
        EXPECT_FALSE(q.next());
    }
}

TEST_F(PlainVoucherAutoExpSave, RefusalsWriteNothing)
{
    const std::string before = books();
    struct Case {
        const char *what;
        std::vector<AutoExpRow> rows;
        const char *account;
        const char *message;
    };
    std::vector<AutoExpRow> late = rows;
    late[2].date = QStringLiteral("06-04-2026");  // after the year
    const Case cases[] = {
        {"empty list", {}, "Office Expenses", "No Item to Save"},
        {"unknown account", rows, "Office Expense", "Please select a valid account"},
        {"a date outside the year", late, "Office Expenses", "The selected Date does not fall"},
    };
    for (const Case &c : cases) {
        MsgBox::History().clear();
        EXPECT_EQ(SaveEntries(gCompanyDb, c.rows, QString::fromLatin1(c.account), QStringLiteral("D")), 0) << c.what;
        ASSERT_FALSE(MsgBox::History().empty()) << c.what;
        EXPECT_TRUE(MsgBox::History().back().text.startsWith(QLatin1String(c.message))) << c.what;
        EXPECT_EQ(books(), before) << c.what;
    }
    gFreezeJournalDate = QDate(2025, 4, 4);
    EXPECT_EQ(SaveEntries(gCompanyDb, rows, QStringLiteral("Office Expenses"), QStringLiteral("D")), 0);
    EXPECT_EQ(books(), before);
}

// A draw of 0.00 is no voucher: it is left out and the others are saved,
// under the serial numbers the list shows; a run of nothing but 0.00 saves
// nothing and says why.
TEST_F(PlainVoucherAutoExpSave, EntriesOfNothingAreLeftOutAndTheOthersSaved)
{
    std::vector<AutoExpRow> withZero = rows;
    withZero[1].amount = QStringLiteral("0.00");
    withZero[1].paise = 0;
    int leftOut = -1;
    EXPECT_EQ(SaveEntries(gCompanyDb, withZero, QStringLiteral("Office Expenses"), QStringLiteral("D"), &leftOut), 2);
    EXPECT_EQ(leftOut, 1);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT VchNo, EntryDate FROM Voucher ORDER BY VoucherID")),
              QueryRows(gCompanyDb, QStringLiteral("SELECT 1 AS VchNo, '2025-04-02' AS EntryDate UNION ALL "
                                                   "SELECT 3, '2025-04-06'")));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 120")).toDouble(), 420);
    EXPECT_EQ(SavedMessage(2, 1),
              QStringLiteral("2 Enties Saved\n1 entry of 0.00 was left out: a voucher of nothing is not saved."));
    EXPECT_EQ(SavedMessage(86, 5),
              QStringLiteral("86 Enties Saved\n5 entries of 0.00 were left out: a voucher of nothing is not saved."));
    EXPECT_EQ(SavedMessage(3, 0), QStringLiteral("3 Enties Saved"));

    const std::string before = books();
    std::vector<AutoExpRow> nothing = rows;
    for (AutoExpRow &r : nothing)
        if (r.isEntry()) {
            r.amount = QStringLiteral("0.00");
            r.paise = 0;
        }
    MsgBox::History().clear();
    EXPECT_EQ(SaveEntries(gCompanyDb, nothing, QStringLiteral("Office Expenses"), QStringLiteral("D"), &leftOut), 0);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Every amount of this run is 0.00: nothing is saved."));
    EXPECT_EQ(books(), before);
}

TEST_F(PlainVoucherAutoExpSave, AFailureAtAnyEntryWritesNoneAndCanBeRepeated)
{
    const std::string before = books();
    for (int n = 1; n <= 3; ++n) {
        gCompanyDb.exec(QStringLiteral("CREATE TEMP TRIGGER autoFail BEFORE INSERT ON Voucher WHEN NEW.VchNo = %1 "
                                       "BEGIN SELECT RAISE(ABORT, 'injected'); END")
                            .arg(n));
        EXPECT_THROW(SaveEntries(gCompanyDb, rows, QStringLiteral("Office Expenses"), QStringLiteral("D")),
                     std::exception)
            << n;
        EXPECT_EQ(books(), before) << n;
        gCompanyDb.exec(QStringLiteral("DROP TRIGGER autoFail"));
    }
    EXPECT_EQ(SaveEntries(gCompanyDb, rows, QStringLiteral("Office Expenses"), QStringLiteral("D")), 3);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 3);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 1")).toDouble(),
                     -495);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 120")).toDouble(),
                     495);
}

}  // namespace plain_voucher_auto_exp_test
