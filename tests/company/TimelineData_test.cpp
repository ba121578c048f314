#include "UsersTestData.h"
#include "common/Settings.h"
#include "company/TimelineData.h"
#include "company/UserRights.h"

using namespace TimelineData;

namespace {

const QDate kDay(2025, 6, 10);

Filters period(const QDate &from = kDay, const QDate &to = kDay)
{
    Filters f;
    f.from = from;
    f.to = to;
    return f;
}

}  // namespace

class TimelineTest : public UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        if (HasFatalFailure())
            return;
        AddUser(2, QStringLiteral("Owner"), UserRights::kSuperUser);
        AddUser(3, QStringLiteral("Meena"), QStringLiteral("Cashier"));
        AddLogin(1, 2, QDateTime(kDay, QTime(9, 0)), QDateTime(kDay, QTime(18, 30)));
        AddLogin(2, 3, QDateTime(kDay, QTime(10, 0)));
        AddTimeLine(1, 2, QStringLiteral("Owner"), kDay, QStringLiteral("Quick Receipt"), QStringLiteral("New"), 7);
        AddTimeLine(1, 2, QStringLiteral("Owner"), kDay.addDays(-1), QStringLiteral("Quick Payment"),
                    QStringLiteral("Delete"), 5, QStringLiteral("250.00"), QStringLiteral("Kiran (250+0)"));
        AddTimeLine(2, 3, QStringLiteral("Meena"), kDay, QStringLiteral("Quick Payment"), QStringLiteral("Modify"),
                    40000, QStringLiteral("75.50"), QStringLiteral("Ravi (75.5+0)"), QStringLiteral("COUNTER-2"));
        // Another user's row carrying the same login number never shows under it.
        AddTimeLine(2, 2, QStringLiteral("Owner"), kDay, QStringLiteral("Quick Receipt"), QStringLiteral("New"), 8);
    }
};

TEST_F(TimelineTest, LoginsLatestFirstWithTheirOwnActionsInDateOrder)
{
    auto groups = Load(gCompanyDb, period(kDay.addDays(-1), kDay));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].loginNo, 2);
    EXPECT_EQ(groups[0].userName, QStringLiteral("Meena"));
    ASSERT_EQ(groups[0].actions.size(), 1u);
    EXPECT_EQ(groups[0].actions[0].voucherId, 40000);  // wider than 16 bits
    EXPECT_FALSE(groups[0].logOut.isValid());
    EXPECT_EQ(groups[1].loginNo, 1);
    ASSERT_EQ(groups[1].actions.size(), 2u);
    EXPECT_EQ(groups[1].actions[0].entryDate, kDay.addDays(-1));
    EXPECT_EQ(groups[1].actions[1].entryDate, kDay);
    EXPECT_EQ(LongTime(groups[1].loginAt), QStringLiteral("09:00:00 AM"));
    EXPECT_EQ(LongTime(groups[1].logOut), QStringLiteral("06:30:00 PM"));

    // A period with no actions lists nothing.
    EXPECT_TRUE(Load(gCompanyDb, period(kDay.addDays(5), kDay.addDays(6))).empty());
}

TEST_F(TimelineTest, FiltersApplyOnlyWhenFilled)
{
    // Rows with missing amount, computer or description still show unfiltered.
    gCompanyDb.exec(QStringLiteral("UPDATE TimeLine SET TotalAmount = NULL, OT1 = NULL, Description = NULL"
                                   " WHERE VoucherID = 7"));
    auto all = Load(gCompanyDb, period());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].actions.size(), 1u);

    struct Case {
        const char *what;
        Filters filters;
        std::vector<qint64> vouchers;  // in listing order
    };
    auto with = [](auto set) {
        Filters f = period(kDay.addDays(-1), kDay);
        set(f);
        return f;
    };
    const Case cases[] = {
        {"entry", with([](Filters &f) { f.entry = QStringLiteral("quick payment"); }), {40000, 5}},
        {"user", with([](Filters &f) { f.user = QStringLiteral("Owner"); }), {5, 7}},
        {"action", with([](Filters &f) { f.action = QStringLiteral("Delete"); }), {5}},
        {"value begins", with([](Filters &f) { f.value = QStringLiteral("75"); }), {40000}},
        {"machine begins", with([](Filters &f) { f.machine = QStringLiteral("counter"); }), {40000}},
        {"description begins", with([](Filters &f) { f.description = QStringLiteral("kir"); }), {5}},
        {"number begins", with([](Filters &f) { f.number = QStringLiteral("400"); }), {40000}},
        {"typed wildcard is literal", with([](Filters &f) { f.description = QStringLiteral("%"); }), {}},
    };
    for (const auto &c : cases) {
        std::vector<qint64> got;
        for (const auto &g : Load(gCompanyDb, c.filters))
            for (const auto &a : g.actions)
                got.push_back(a.voucherId);
        EXPECT_EQ(got, c.vouchers) << c.what;
    }
}

TEST_F(TimelineTest, DistinctValuesForTheLists)
{
    EXPECT_EQ(DistinctValues(gCompanyDb, QStringLiteral("TransactionType")),
              (QStringList{"Quick Payment", "Quick Receipt"}));
    EXPECT_EQ(DistinctValues(gCompanyDb, QStringLiteral("UserName")), (QStringList{"Meena", "Owner"}));
    EXPECT_TRUE(DistinctValues(gCompanyDb, QStringLiteral("Description")).isEmpty());  // not a list column
}

TEST_F(TimelineTest, ClearingNeedsTheSuperUserAndTheCode)
{
    const QString code = Settings::text(QStringLiteral("Timeline/ClearCode"));
    EXPECT_EQ(code, QStringLiteral("864209753"));
    auto rows = [] { return gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM TimeLine")).toLongLong(); };
    EXPECT_EQ(Clear(gCompanyDb, QStringLiteral("Cashier"), code), ClearResult::NotSuperUser);
    for (const QString &wrong : {QString(), QStringLiteral("0"), QStringLiteral("12345")})
        EXPECT_EQ(Clear(gCompanyDb, UserRights::kSuperUser, wrong), ClearResult::WrongCode);
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(Clear(gCompanyDb, UserRights::kSuperUser, code), ClearResult::Cleared);
    EXPECT_EQ(rows(), 0);
}

TEST_F(TimelineTest, LoginSummaryOfAPeriod)
{
    AddUser(4, QStringLiteral("Mehul"), QStringLiteral("Cashier"));
    AddLogin(3, 4, QDateTime(kDay, QTime(9, 30)));
    AddLogin(4, 3, QDateTime(kDay, QTime(23, 59)));
    AddLogin(5, 2, QDateTime(kDay.addDays(1), QTime(0, 0)));  // midnight after the to-date: the next day's
    AddLogin(6, 2, QDateTime(kDay.addDays(1), QTime(0, 0, 1)));
    AddLogin(7, 99, QDateTime(kDay, QTime(11, 0)));  // a user since removed
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (TransactionType, SubType, UserID, BasicAmount)"
                                   " VALUES ('Sale','Quick',3,120.5), ('Sale','Quick',3,30), ('Sale','Target',3,999)"));

    auto rows = Logins(gCompanyDb, kDay, kDay, QString());
    QList<qint64> order;
    for (const auto &r : rows)
        order << r.loginNo;
    EXPECT_EQ(order, (QList<qint64>{1, 3, 2, 7, 4}));
    EXPECT_EQ(rows[2].userName, QStringLiteral("Meena"));
    EXPECT_DOUBLE_EQ(rows[2].sale, 150.5);
    EXPECT_DOUBLE_EQ(rows[0].sale, 0);
    EXPECT_TRUE(rows[3].userName.isEmpty());
    EXPECT_FALSE(rows[2].logOut.isValid());

    // A name pattern: each matching user's logins, one user after another.
    order.clear();
    for (const auto &r : Logins(gCompanyDb, kDay, kDay, QStringLiteral("me*")))
        order << r.loginNo;
    EXPECT_EQ(order, (QList<qint64>{2, 4, 3}));
    EXPECT_EQ(Logins(gCompanyDb, kDay, kDay, QStringLiteral("MEENA")).size(), 2u);
    // A name holding a character beyond the Basic Multilingual Plane.
    AddUser(5, QStringLiteral("Ravi 😀"), QStringLiteral("Cashier"));
    AddLogin(8, 5, QDateTime(kDay, QTime(12, 0)));
    for (const QString &pattern : {QStringLiteral("Ravi 😀"), QStringLiteral("*😀"), QStringLiteral("ravi ?")}) {
        const auto found = Logins(gCompanyDb, kDay, kDay, pattern);
        ASSERT_EQ(found.size(), 1u) << pattern.toStdString();
        EXPECT_EQ(found[0].loginNo, 8);
    }
    // A login at midnight is of one day only: the day it starts.
    order.clear();
    for (const auto &r : Logins(gCompanyDb, kDay.addDays(1), kDay.addDays(1), QString()))
        order << r.loginNo;
    EXPECT_EQ(order, (QList<qint64>{5, 6}));
    // A from-date after the to-date gives nothing.
    EXPECT_TRUE(Logins(gCompanyDb, kDay.addDays(1), kDay, QString()).empty());
}
