// The try-date and delivery-date register: the Due rule in both modes, the
// lines and each line's own measurements, the date completer, the opening
// day, the print staging and the reminder rows.

#include "common/Db.h"
#include "common/globals.h"
#include "order_registers_fixture.h"
#include "orders/TryRegisterData.h"

#include <QtSql/QSqlQuery>

namespace try_register_data_test {
using namespace order_book_fixture;
using namespace order_registers_fixture;
using TryRegister::Mode;

// Sets up three orders promised for one delivery day, which differ in their try date and in which
// lines are still due. LoadOrders picks the orders of a day, and its rows then feed StagePrint,
// which reads their cells by position. The line, measurement and opening day checks go to the
// company database by themselves, while CompleteDate and BuildReminders need only their arguments.
class TryRegisterData : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddParty(db, 2001, "Sharma", "9876500001", "Pune");
        AddParty(db, 2002, "Nomobile", QVariant(), "Pune");
        const QDate day(2025, 6, 10);
        AddOrder(db, {102, QDate(2025, 6, 2), "S2", 2001, 1000, 200, 800, {}, {}, {}, day});
        AddOrder(db, {101, QDate(2025, 6, 1), "S1", 2002, 500.5, QVariant(), 500.5, {}, {}, {}, day});
        AddOrder(db, {103, QDate(2025, 6, 1), "S3", 2001, 700, 0, 700, {}, {}, {}, day});
        // OD1 is the date that the try mode compares; 102 is left without one. 103 gets both dates
        // but has no line due, so it must stay out in either mode.
        db.exec("UPDATE Voucher SET OD1 = '2025-06-10' WHERE VoucherID IN (101, 103)");
        AddLine(db, 101, 1, 11, "O", "Delivered");
        AddLine(db, 101, 2, 12, "S", "Due");  // a sale line still due keeps the order listed
        AddLine(db, 102, 1, 11, "O", "Due");
        AddLine(db, 102, 2, 11, "O", "Delivered", 2);
        AddLine(db, 102, 3, 13, "S", "Sale");
        AddLine(db, 103, 1, 11, "O", "Delivered");
    }
    static QList<qint64> ids(const QList<TryRegister::OrderRow> &rows)
    {
        QList<qint64> out;
        for (const auto &r : rows)
            out << r.voucherId;
        return out;
    }
};

TEST_F(TryRegisterData, OrdersOfTheDayWithALineStillDueInEitherMode)
{
    const QDate day(2025, 6, 10);
    // 102 went in before 101, so the expected order is not that of insertion.
    EXPECT_EQ(ids(TryRegister::LoadOrders(gCompanyDb, Mode::DeliveryDate, day)), (QList<qint64>{101, 102}));
    EXPECT_EQ(ids(TryRegister::LoadOrders(gCompanyDb, Mode::TryDate, day)), (QList<qint64>{101}));
    EXPECT_TRUE(TryRegister::LoadOrders(gCompanyDb, Mode::DeliveryDate, day.addDays(1)).isEmpty());

    const auto rows = TryRegister::LoadOrders(gCompanyDb, Mode::DeliveryDate, day);
    // No try date on 102 shows an empty cell; no mobile on 101's customer, no advance either.
    EXPECT_EQ(rows[1].columns, (QStringList{"102", "02-06-2025", "S2", "Sharma", "Home", "", "10-06-2025", "1000.00",
                                            "200.00", "800.00", "9876500001"}));
    // From cell 7 on come the three amounts and the mobile. The advance stored as NULL shows as
    // 0.00, while the missing mobile stays empty.
    EXPECT_EQ(rows[0].columns.mid(7), (QStringList{"500.50", "0.00", "500.50", ""}));
}

TEST_F(TryRegisterData, SearchFieldsNarrowTheDaysOrdersTakingTextLiterally)
{
    gCompanyDb.exec("UPDATE Voucher SET SupplierName = 'Cour_ier' WHERE VoucherID = 102");
    using L = QList<qint64>;
    // An empty text filters nothing, and case is ignored, as s2 finds S2. The item search also
    // reaches sale lines: Item 12 is on 101 only as one. DeliveryMode searches SupplierName, where
    // cour% would match Cour_ier if the percent sign were a wildcard, so the empty result proves
    // it is taken literally.
    const struct {
        const char *choice, *text;
        L expected;
    } cases[] = {
        {"OrderNo", "", {101, 102}},     {"OrderNo", "s2", {102}},         {"AccountName", "sha", {102}},
        {"Mobile", "98765", {102}},      {"ItemName", "item 12", {101}},   {"DeliveryMode", "cour_", {102}},
        {"DeliveryMode", "cour%", {}},   {"AccountName", "%", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ids(TryRegister::LoadOrders(gCompanyDb, Mode::DeliveryDate, QDate(2025, 6, 10),
                                              {{QString::fromLatin1(c.choice), QString::fromLatin1(c.text)}})),
                  c.expected)
            << c.choice << "=" << c.text;
    // Two fields together.
    EXPECT_EQ(ids(TryRegister::LoadOrders(gCompanyDb, Mode::DeliveryDate, QDate(2025, 6, 10),
                                          {{"OrderNo", "S"}, {"AccountName", "No"}})),
              L{101});
}

TEST_F(TryRegisterData, StitchLinesDeliveredOrNotAndEachLinesOwnMeasurements)
{
    const Db &db = gCompanyDb;
    // The order has three lines, but its sale line is left out. The delivered line stays in,
    // although it would not by itself keep the order in the register.
    const auto lines = TryRegister::LoadStitchLines(db, 102);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].columns, (QStringList{"102", "11", "Item 11", "", "1", "500.00", "500.00", "0", "0.00", "500.00", "1"}));
    EXPECT_EQ(lines[1].transactionId, 2);

    // Two lines of one item: each keeps its own measurements.
    AddMeasurement(db, 102, 1, 11, 1, "Length", "40", "Slim");
    AddMeasurement(db, 102, 1, 11, 2, "Chest", "38");
    AddMeasurement(db, 102, 2, 11, 3, "Length", "42");
    const auto first = TryRegister::LoadLineMeasurements(db, 102, 1);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].parameter, "Length");
    EXPECT_EQ(first[0].value, "40");
    EXPECT_EQ(first[0].style, "Slim");
    EXPECT_EQ(first[1].style, "");
    const auto second = TryRegister::LoadLineMeasurements(db, 102, 2);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].value, "42");
}

TEST_F(TryRegisterData, TypedDatesKeepDayAndMonthInTheFinancialYear)
{
    const QDate lo(2025, 4, 1), hi(2026, 3, 31);
    // A typed year is ignored, and the year is chosen so that the date falls between lo and hi.
    // 5-2 in 2025 would lie before 1 April, so it becomes 5 February 2026, while 5.6 fits in 2025.
    // The first and last day of the year are both accepted. 29-2 fails because neither 2025 nor
    // 2026 is a leap year, and 12 because it has no month.
    const struct {
        const char *typed;
        const char *shown;  // nullptr: "Date not valid!!!"
    } cases[] = {
        {"5.6", "05-06-2025"},  {"5-2", "05-02-2026"},     {"5-2-2019", "05-02-2026"}, {"5/6/2030", "05-06-2025"},
        {"1-4", "01-04-2025"},  {"31-3", "31-03-2026"},    {"29-2", nullptr},          {"32-13", nullptr},
        {"", nullptr},          {"0-0", nullptr},          {"12", nullptr},
    };
    for (const auto &c : cases) {
        const TryRegister::DateEntry e = TryRegister::CompleteDate(QString::fromLatin1(c.typed), lo, hi, 2025, 2026);
        EXPECT_EQ(e.valid, c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(e.boxText, QString::fromLatin1(c.shown)) << c.typed;
        }
    }
    // A leap day that only the end year has.
    const auto leap = TryRegister::CompleteDate("29.2", QDate(2023, 4, 1), QDate(2024, 3, 31), 2023, 2024);
    // 29 February does not exist in 2023. That must not end the attempt, because the end year 2024
    // has the day and it lies before 31 March.
    EXPECT_TRUE(leap.valid);
    EXPECT_EQ(leap.date, QDate(2024, 2, 29));
}

TEST_F(TryRegisterData, OpeningDayIsTheLatestDeliveryDateElseTodayWithinTheYear)
{
    const QDate lo(2025, 4, 1), hi(2026, 3, 31);
    EXPECT_EQ(TryRegister::StartDate(gCompanyDb, lo, hi, QDate(2025, 8, 1)), QDate(2025, 6, 10));
    // The latest date now lies after hi. The answer is today and not 10 June, which 101 and 103
    // still hold: only the latest date is looked at, with no step back to an earlier one. Each
    // update stays in force for the checks after it.
    gCompanyDb.exec("UPDATE Voucher SET DueDate = '2026-05-01' WHERE VoucherID = 102");
    EXPECT_EQ(TryRegister::StartDate(gCompanyDb, lo, hi, QDate(2025, 8, 1)), QDate(2025, 8, 1));
    gCompanyDb.exec("UPDATE Voucher SET DueDate = NULL");
    EXPECT_EQ(TryRegister::StartDate(gCompanyDb, lo, hi, QDate(2025, 8, 1)), QDate(2025, 8, 1));
    // Today itself is held within the year: a later day gives hi, an earlier one gives lo.
    EXPECT_EQ(TryRegister::StartDate(gCompanyDb, lo, hi, QDate(2026, 12, 1)), hi);
    EXPECT_EQ(TryRegister::StartDate(gCompanyDb, lo, hi, QDate(2024, 12, 1)), lo);
}

TEST_F(TryRegisterData, PrintStagesEveryRowWithItsFirstItemAndTheHeadingOfTheLoad)
{
    const Db &db = gCompanyDb;
    db.exec("INSERT INTO Company (CompanyName, DutyType, TINNo) VALUES ('Test Tailors', '27ABCDE1234F1Z5', 'old')");
    // Without a line still due LoadOrders cannot return this order, so its row is built by hand
    // below. It shows that staging keeps a row for which no item is found.
    AddOrder(db, {104, QDate(2025, 6, 3), "S4", 2001});  // no line at all
    auto rows = TryRegister::LoadOrders(db, Mode::DeliveryDate, QDate(2025, 6, 10));
    TryRegister::OrderRow bare;
    bare.voucherId = 104;
    // The cells must stand in the order LoadOrders uses, with the amounts as formatted text.
    bare.columns = QStringList{"104", "03-06-2025", "S4", "Sharma", "Home", "", "", "1000.00", "200.00", "800.00", ""};
    rows << bare;
    EXPECT_EQ(TryRegister::StagePrint(gCatalogDb, db, rows, "DELIVERY DATE REG.", QDate(2025, 6, 10)), 3);
    // The texts 500.50 and 0.00 arrive as the numbers 500.5 and 0. M2 holds the first item alone,
    // with a comma in front, although 101 has two items; without a line it is NULL, whereas a
    // missing try date is an empty string. c7 comes from DutyType, not from TINNo, which is filled
    // with old to tell them apart.
    EXPECT_EQ(QueryRows(gCatalogDb, "SELECT N1, t1, t2, t3, t4, T5, T6, N2, N3, N4, M2, T16, c1, c7 FROM Printing ORDER BY N1"),
              "N1=double:1, t1=QString:01-06-2025, t2=QString:S1, t3=QString:Nomobile, t4=QString:Home, T5=QString:10-06-2025, "
              "T6=QString:10-06-2025, N2=double:500.5, N3=double:0, N4=double:500.5, M2=QString:,Item 11, "
              "T16=QString:DELIVERY DATE REG. Date : 10-06-2025, c1=QString:Test Tailors, c7=QString:27ABCDE1234F1Z5\n"
              "N1=double:2, t1=QString:02-06-2025, t2=QString:S2, t3=QString:Sharma, t4=QString:Home, T5=QString:, "
              "T6=QString:10-06-2025, N2=double:1000, N3=double:200, N4=double:800, M2=QString:,Item 11, "
              "T16=QString:DELIVERY DATE REG. Date : 10-06-2025, c1=QString:Test Tailors, c7=QString:27ABCDE1234F1Z5\n"
              "N1=double:3, t1=QString:03-06-2025, t2=QString:S4, t3=QString:Sharma, t4=QString:Home, T5=QString:, "
              "T6=QString:, N2=double:1000, N3=double:200, N4=double:800, M2=NULL, "
              "T16=QString:DELIVERY DATE REG. Date : 10-06-2025, c1=QString:Test Tailors, c7=QString:27ABCDE1234F1Z5");
    // An empty list empties the staging table.
    EXPECT_EQ(TryRegister::StagePrint(gCatalogDb, db, {}, "TRY DATE REGISTER", QDate(2025, 6, 10)), 0);
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 0);
}

TEST_F(TryRegisterData, RemindersGoToTickedRowsWithAMobileUnderTheDiallingCode)
{
    auto row = [](const char *mobile) {
        TryRegister::OrderRow r;
        // Ten blank cells put the mobile at index 10, the same place it has in the rows of
        // LoadOrders.
        r.columns = QStringList(10, QString()) << QString::fromLatin1(mobile);
        return r;
    };
    const QList<TryRegister::OrderRow> ticked{row("9876500001"), row(""), row("919800000002")};
    // An empty dialling code falls back to 91, so 9876500001 becomes 919876500001. The row without
    // a mobile is dropped and leaves no gap: the second reminder belongs to the third ticked row.
    const auto india = TryRegister::BuildReminders(ticked, "Your garment is ready", "");
    ASSERT_EQ(india.size(), 2);
    EXPECT_EQ(india[0].number, "919876500001");
    EXPECT_EQ(india[1].number, "91919800000002");
    EXPECT_EQ(india[1].message, "Your garment is ready");
    // A code that is given replaces 91 and is not added to it.
    const auto gulf = TryRegister::BuildReminders(ticked, "x", "971");
    EXPECT_EQ(gulf[0].number, "9719876500001");
    EXPECT_TRUE(TryRegister::BuildReminders({row("")}, "x", "").isEmpty());
}

}  // namespace try_register_data_test
