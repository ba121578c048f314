// The measurement register: grouping of an order's lines, the three search
// fields (live wildcards, empty adds nothing, Mobile from the account), the
// order by date, number and entry sequence, and the print staging.

#include "common/Db.h"
#include "common/globals.h"
#include "order_registers_fixture.h"
#include "orders/MeasurementRegisterData.h"

#include <QtSql/QSqlQuery>

namespace measurement_register_data_test {
using namespace order_book_fixture;
using namespace order_registers_fixture;
using MeasurementRegister::Search;

// Each test starts from the same five orders of three parties, with ids, dates and numbers chosen
// so that sorting by any one of them gives a different list. Order 2 has a low id but the latest
// June date, so it must come out last, and order 3 falls in July to prove the date range.
class MeasurementRegisterData : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because every row below is written through gCompanyDb.
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        AddParty(db, 2001, "Ramesh", "9876500001", "Pune");
        AddParty(db, 2002, "Rakesh", "8800000002", "Pune");
        // The null mobile lets the tests check that such a party is still listed and that its cell
        // comes out empty.
        AddParty(db, 2003, "Ravi", QVariant(), "Pune");
        // Order 1: three lines of four parameters, entered out of table order.
        AddOrder(db, {1, QDate(2025, 6, 1), "A1", 2001});
        for (int line = 3; line >= 1; --line)
            for (int p = 4; p >= 1; --p)
                AddMeasurement(db, 1, line, 10 + line, (line - 1) * 4 + p, QStringLiteral("P%1").arg(p), QString::number(line * 10 + p));
        AddOrder(db, {10, QDate(2025, 6, 2), "A10", 2002});
        AddMeasurement(db, 10, 1, 11, 1, "Length", "40", "Slim");
        AddOrder(db, {100, QDate(2025, 6, 2), "A100", 2003});
        AddMeasurement(db, 100, 1, 11, 1, "Length", "41");
        AddOrder(db, {2, QDate(2025, 6, 3), "A2", 2002});
        AddMeasurement(db, 2, 1, 12, 1, "Chest", "38");
        // The DeliveryMode search for "cour" finds order 2 through this SupplierName.
        db.exec("UPDATE Voucher SET SupplierName = 'Courier' WHERE VoucherID = 2");
        AddOrder(db, {3, QDate(2025, 7, 3), "A3", 2001});  // outside June
        AddMeasurement(db, 3, 1, 12, 1, "Chest", "39");
    }
    // Reduces a June load to order ids in listing order. Only neighbouring repeats are dropped, so
    // an order whose lines were split by another order would show up twice and fail the
    // comparison. The starting -1 matches no id used here.
    QList<qint64> ids(const std::array<Search, 3> &s)
    {
        QList<qint64> out;
        qint64 last = -1;
        for (const auto &l : MeasurementRegister::Load(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30), s))
            if (l.voucherId != last)
                out << (last = l.voucherId);
        return out;
    }
};

TEST_F(MeasurementRegisterData, AnOrdersLinesFollowTheirEntrySequenceWithDetailsOnTheFirstOnly)
{
    const auto lines = MeasurementRegister::Load(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30), {});
    // Twelve lines of order 1 plus one each for 10, 100 and 2. It must be an ASSERT, as the
    // indexing below would run past a shorter list.
    ASSERT_EQ(lines.size(), 12 + 3);
    EXPECT_EQ(lines[0].columns, (QStringList{"1", "01-06-2025", "A1", "Ramesh", "9876500001", "Item 11", "P1", "11", ""}));
    for (int i = 1; i < 12; ++i) {
        EXPECT_EQ(lines[i].voucherId, 1);
        EXPECT_EQ(lines[i].columns.mid(1, 4), (QStringList{"", "", "", ""})) << i;
        // For i = 6 this gives (1 + 1) * 10 + 2 + 1 = 23, the third parameter of the second item
        // line.
        EXPECT_EQ(lines[i].columns[7], QString::number((i / 4 + 1) * 10 + i % 4 + 1)) << i;
    }
    // Same date: by order number (VchNo), so 10 before 100; a missing mobile is an empty cell.
    EXPECT_EQ(lines[12].columns.mid(0, 5), (QStringList{"10", "02-06-2025", "A10", "Rakesh", "8800000002"}));
    EXPECT_EQ(lines[13].columns.mid(0, 5), (QStringList{"100", "02-06-2025", "A100", "Ravi", ""}));
    EXPECT_EQ(lines[14].voucherId, 2);
}

TEST_F(MeasurementRegisterData, SearchFields)
{
    using L = QList<qint64>;
    // Expected ids are in listing order, so each case checks the sort as well as the filter. Order
    // 3 belongs to Ramesh but never appears, because ids() loads June alone.
    const struct {
        Search a, b, c;
        L expected;
    } cases[] = {
        {{"CustomerName", ""}, {"Mobile", ""}, {"CustomerName", ""}, {1, 10, 100, 2}},  // a missing mobile is still listed
        {{"CustomerName", "RA"}, {"Mobile", ""}, {"CustomerName", "RAM"}, {1}},           // two fields of one mode: AND
        {{"CustomerName", "ra*h"}, {"Mobile", ""}, {"CustomerName", ""}, {1, 10, 2}},     // wildcards keep their meaning
        {{"OrderNo", "1"}, {"Mobile", ""}, {"CustomerName", ""}, {1, 10, 100}},
        {{"Mobile", "98"}, {"Mobile", ""}, {"CustomerName", ""}, {1}},                    // the account's mobile, first field
        {{"CustomerName", ""}, {"Mobile", "88"}, {"Mobile", "8"}, {10, 2}},
        {{"ItemName", "item 12"}, {"Mobile", ""}, {"CustomerName", ""}, {1, 2}},
        {{"DeliveryMode", "cour"}, {"Mobile", ""}, {"CustomerName", ""}, {2}},
        {{"CustomerName", "x"}, {"Mobile", ""}, {"CustomerName", ""}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ids({c.a, c.b, c.c}), c.expected) << c.a.mode.toStdString() << "=" << c.a.text.toStdString() << " "
                                                    << c.b.text.toStdString() << " " << c.c.text.toStdString();
}

TEST_F(MeasurementRegisterData, PrintStagesEachLineWithItsOrdersPartyAndTotals)
{
    const Db &db = gCompanyDb;
    db.exec("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', '27ABCDE1234F1Z5')");
    db.exec("UPDATE Account SET Address = 'MG Road', State = 'Maharashtra', OT21 = 'GSTX', OT23 = '27', OT20 = 'North' "
            "WHERE AccountID = 2001");
    // The null SGSTAmount must be staged as "0", while the other two amounts keep their values.
    db.exec("UPDATE Voucher SET SGSTAmount = NULL, CGSTAmount = 12.5, ValueOfGoods = 500 WHERE VoucherID = 1");
    // One order, two item lines of three parameters.
    db.exec("DELETE FROM Transaction1 WHERE VoucherID = 1 AND (ON1 = 3 OR OT1 = 'P4')");
    const auto lines = MeasurementRegister::Load(db, QDate(2025, 6, 1), QDate(2025, 6, 1), {});
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(MeasurementRegister::StagePrint(gCatalogDb, db, lines, "MEASUREMENT REGISTER", QDate(2025, 6, 1),
                                              QDate(2025, 6, 1)),
              6);
    // The checks below read by position, so a column added or moved here shifts their indexes.
    QSqlQuery q = gCatalogDb.query("SELECT N1, t1, t2, t3, t4, T5, T6, T7, T8, T20, t21, T24, T26, T28, T34, T29, T30, T32, "
                                   "T33, T16, c7 FROM Printing ORDER BY N1");
    int n = 0;
    while (q.next()) {
        ++n;
        EXPECT_EQ(q.value(0).toInt(), n);
        // Order details stay on the first row, whereas the party and total columns further down
        // repeat on all six.
        EXPECT_EQ(q.value(1).toString(), n == 1 ? "01-06-2025" : "");
        EXPECT_EQ(q.value(4).toString(), n == 1 ? "9876500001" : "");
        // The parameters restart with each item line: row 4 gives 3 % 3 + 1, so P1 again.
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("P%1").arg((n - 1) % 3 + 1));
        const QStringList party{q.value(9).toString(), q.value(10).toString(), q.value(11).toString(), q.value(12).toString(),
                                q.value(13).toString(), q.value(14).toString()};
        EXPECT_EQ(party, (QStringList{"Sundry Debtors", "MG Road", "Maharashtra", "GSTX", "27", "North"})) << n;
        EXPECT_EQ(q.value(15).toString(), "0");
        EXPECT_EQ(q.value(16).toString(), "12.5");
        EXPECT_EQ(q.value(17).toString(), "500");
        EXPECT_EQ(q.value(18).toString(), "3");
        EXPECT_EQ(q.value(19).toString(), "MEASUREMENT REGISTERFrom : 01-06-2025 To : 01-06-2025");
        EXPECT_EQ(q.value(20).toString(), "27ABCDE1234F1Z5");
    }
    // Without this count the loop would pass on an empty Printing table.
    EXPECT_EQ(n, 6);

    // A party without an account row leaves the party columns empty.
    db.exec("DELETE FROM Account WHERE AccountID = 2001");
    // The lines were loaded before the delete, so the empty party columns show that staging looks
    // the account up itself. A single row is expected afterwards, which means a new staging
    // replaces the six earlier rows. T33 stays 3 although one line is passed, so it does not count
    // the staged lines.
    MeasurementRegister::StagePrint(gCatalogDb, db, lines.mid(0, 1), "MEASUREMENT REGISTER", QDate(2025, 6, 1), QDate(2025, 6, 1));
    EXPECT_EQ(QueryRows(gCatalogDb, "SELECT T20, t21, T34, T33 FROM Printing"), "T20=NULL, T21=NULL, T34=NULL, T33=QString:3");
}

}  // namespace measurement_register_data_test
