/*
 * Changes the financial year of a small company file made on disk, then reads the new year's
 * database, the catalogue and the data folder to see what was carried over. A test first writes
 * the closing year's rows, then runs the change with a request that may hold callbacks, and last
 * opens the file in the folder the result names. The callbacks are how a test looks inside a run:
 * one values stock, one sees the steps go by, one sees the checkpoints, and a throw from the last
 * two stands for a failure or a kill. Rows must be written before the change, since the new year
 * is made from the file as it stands then. Expected figures are worked out from the rows inserted,
 * or for generated books by separate SQL over the closing year.
 */
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <stdexcept>

#include "CompanyFixtures.h"
#include "support/BooksGenerator.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "company/modCompanyScan.h"
#include "company/modYearChange.h"
#include "finals/BalanceSheet.h"
#include "support/TestEnv.h"

using namespace CompanyFixtures;

namespace {

// Gives each test a closing year in Data/Data 1 that has a folder and a file but no row in the
// catalogue. The tests that count catalogue rows or expect company 2 rest on that start.
class YearChangeTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        oldFolder = ProgramFolder::path(QStringLiteral("Data/Data 1"));
        Firm f;
        f.name = QStringLiteral("Roll Over Tailors");
        MakeCompanyFile(oldFolder, f);
    }
    // Builds a fresh request each time, so a test can add callbacks to its own copy without
    // touching later runs. The new year starts on the day after oldLastDate; stock lines in the
    // tests are dated around that boundary, 2025-03-31 and 2025-04-01. The data path is given
    // relative, and comes back so in the catalogue as "Data/Data 2".
    YearChange::Request request() const
    {
        YearChange::Request r;
        r.oldFolder = oldFolder;
        r.dataPathText = QStringLiteral("Data");
        r.newStart = QDate(2025, 4, 1);
        r.newEnd = QDate(2026, 3, 31);
        r.oldLastDate = QDate(2025, 3, 31);
        return r;
    }
    void old(const QString &sql, const QVariantList &params = {}) { Exec(oldFolder, sql, params); }
    // Changes the year of a closing year valued by the method, holding item 5
    // with the batches (BatchID, ItemID, ItemName, ConversionFactor,
    // OpStockQty, OpStock and the method's price) and the stock lines
    // (BatchID, RDFRate, SupplierID, TransactionType, EntryDate) given as
    // SQL value lists; opens the new year on newYear.
    void changeWithStock(Db &newYear, const QString &method, const QString &batches, const QString &lines)
    {
        // The method's name serves twice: as the option's value here and as the name of the Batch
        // column that holds its price below. This helper therefore suits only methods spelled like
        // their column, such as PurchasePrice or SalePrice.
        old(QStringLiteral("UPDATE Options SET ItemValuationPrice = ?"), {method});
        old(QStringLiteral("INSERT INTO Items (ItemID, ItemName) VALUES (5, 'Lining')"));
        // The two-argument arg() fills both places in one pass, so a percent sign inside the
        // batches text would not be taken for another place to fill.
        old(QStringLiteral("INSERT INTO Batch (BatchID, ItemID, ItemName, ConversionFactor, OpStockQty, OpStock, %1) "
                           "VALUES %2")
                .arg(method, batches));
        old(QStringLiteral("INSERT INTO Inventory (BatchID, RDFRate, SupplierID, TransactionType, EntryDate) VALUES ") +
            lines);
        // The request carries no valuer, so the batches are priced by the method set above.
        const YearChange::Result result = YearChange::ChangeFinancialYear(request());
        newYear.open(result.folder + QStringLiteral("/Razidudiru12.mdb"));
    }
    QString oldFolder;
};

// An account's opening as stored: opBal is the size without a sign and dc its side, while opBal1
// is the same figure signed, debit above zero. amount1 is the signed balance with the ledger lines
// added, so in a new year without lines it equals opBal1: 500 C is held as 500, "C", -500, -500.
struct Opening {
    double opBal;
    QString dc;
    double opBal1;
    double amount1;
};

// A missing account comes back as NaN, which equals no number, so the caller's comparisons of the
// balances fail instead of passing on a zero.
Opening accountIn(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT OpBal, DC, OpBal1, Amount1 FROM Account WHERE AccountID = ?"), {id});
    if (!q.next())
        return {NAN, {}, NAN, NAN};
    return {q.value(0).toDouble(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble()};
}

// Carries one closing year holding a case of each kind: balances that change side or cancel out,
// packs with loose units, settled and open bills, and serials in and out of stock. The valuer is
// replaced by a recorder, so the dates and modes it is asked for can be checked too.
TEST_F(YearChangeTest, CarriesBalancesStockBillsAndSerials)
{
    // Accounts: groups 16 (debtors), 40 (a user group) and 23 (sales).
    old(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, MyOpBal, DC1) VALUES "
                       "(100, 'Party A', 16, 5000, 'D', 200, 'D'), (101, 'Party B', 16, 0, 'C', 0, 'C'), "
                       "(103, 'Party C', 40, 0, '', 0, 'C')"));
    // The account is given an opening and a balance that agree with its line below (-10 - 90000 =
    // -90010), so the zeros expected of it later show that it was reset and not that it was empty.
    old(QStringLiteral("UPDATE Account SET OpBal = 10, DC = 'C', OpBal1 = -10, Amount1 = -90010 WHERE AccountID = 4"));
    // ON5 picks the balance a line moves: 0 or NULL the first, 1 the second, 2 neither. The
    // amounts 0.30, 0.10 and 0.20 are chosen because plain floating point leaves about
    // -0.00000000000000003 when the last two are taken from the first, and that would show as an
    // opening.
    old(QStringLiteral(
        "INSERT INTO Ledger (AccountID, ON5, DC, Amount) VALUES (100, 0, 'D', 2000), (100, NULL, 'C', 7500), "
        "(100, 1, 'C', 50), (101, 0, 'D', 0.30), (101, 0, 'C', 0.10), (101, 0, 'C', 0.20), (103, 0, 'd', 100), "
        "(103, 0, 'D', NULL), (103, 2, 'D', 999), (4, 0, 'C', 90000)"));
    // Stock: three batches of two items.
    old(QStringLiteral("INSERT INTO Items (ItemID, ItemName, OpStock, OpStockQty, OpStockValue) VALUES (1, 'Shirt Cloth', "
                       "0, 0, 0), (2, 'Buttons', 0, 0, 0), (3, 'No Batches', 4, 4, 40)"));
    // Opening quantities are in packs and a factor of 0 counts as 1. Batch 1 opens with 2 packs of
    // 12, that is 24 units; batch 2 with 10 units; batch 3 with nothing, so that its one sale
    // takes it below zero.
    old(QStringLiteral(
        "INSERT INTO Batch (BatchID, ItemID, ItemName, ConversionFactor, OpStockQty, OpStock, ON5, OpStockAlt) VALUES "
        "(1, 1, 'Shirt Cloth', 12, 2, 2, 7, 70), (2, 1, 'Shirt Cloth', 0, 10, 10, 0, 0), (3, 2, 'Buttons', 4, 0, 0, 0, "
        "0)"));
    // RDFRate is in units, not packs. Batch 1 ends at 24 + 30 - 25 = 29 units. Batch 2 ends at 10
    // - 3 = 7: the order line and the line with SupplierID 1 are not stock movements. Batch 3 ends
    // at -5. The last line names neither a batch nor an item, so it moves nothing.
    old(QStringLiteral(
        "INSERT INTO Inventory (BatchID, RDFRate, SupplierID, TransactionType) VALUES (1, 30, 0, 'Purchase'), "
        "(1, -25, NULL, 'Sale'), (2, -3, 0, 'Sale'), (2, -100, 0, 'Sale Order'), (2, -50, 1, 'Sale'), (3, -5, 0, "
        "'Sale'), (NULL, -7, 0, 'Sale')"));
    // Bills: account 7 bill 12; account 3 bills 20 (settled) and 9 (credit).
    old(QStringLiteral(
        "INSERT INTO Ref (RefID, RefNo, VoucherID, AccountID, AccountName, Method, RefAmount, DC, EntryDate, DueDate, "
        "\"Date\", OT1) VALUES "
        "(12, 5, 12, 7, 'Seven', 'New Ref', 1000, 'D', '2024-06-01', '2024-07-01', NULL, 'B-5'), "
        "(12, 5, 30, 7, 'Seven', 'Adjustment', 400, 'C', '2024-06-10', NULL, NULL, NULL), "
        "(12, 5, 31, 7, 'Seven', 'Adjustment', 50, 'D', '2024-06-11', NULL, NULL, NULL), "
        "(20, 8, 20, 3, 'Three', 'New Ref', 300, 'D', '2024-05-01', NULL, NULL, NULL), "
        "(20, 8, 32, 3, 'Three', 'Adjustment', 100, 'C', '2024-05-02', NULL, NULL, NULL), "
        "(20, 8, 33, 3, 'Three', 'Adjustment', 200, 'C', '2024-05-03', NULL, NULL, NULL), "
        "(9, 2, 9, 3, 'Three', 'New Ref', 800, 'C', NULL, NULL, '2024-04-20', NULL), "
        "(9, 2, 34, 3, 'Three', 'Adjustment', 250, 'D', '2024-04-25', NULL, NULL, NULL)"));
    // Serials: in stock, in stock after a first sale row, sold.
    old(QStringLiteral(
        "INSERT INTO Serials (VoucherID, SerialID, SerialNo, TransactionType, Qty1) VALUES (40, 1, 'S-1', 'Purchase', 1), "
        "(41, 2, 'S-2', 'Sale Return', -1), (42, 2, 'S-2', 'Purchase', 1), (43, 2, 'S-2', 'Purchase', 1), "
        "(44, 3, 'S-3', 'Purchase', 1), (45, 3, 'S-3', 'Sale', -1)"));
    // Taken after the last row is written, because the file must match byte for byte once the
    // change is done.
    const QByteArray before = FileBytes(oldFolder + QStringLiteral("/Razidudiru12.mdb"));

    // What the valuer was asked for one batch, kept to be checked after the run.
    struct ValuerCall {
        qint64 batch;
        QDate date;
        QString mode;
    };
    std::vector<ValuerCall> calls;
    YearChange::Request r = request();
    // The valuer answers in text. "100.005" is there to be rounded to 100.01, and the empty string
    // for batch 3 stands for a value that cannot be told, which is carried as 0.
    r.valuer = [&](const Db &, qint64 batch, const QDate &date, const QString &mode, const QString &method) {
        EXPECT_EQ(method, QStringLiteral("PurchasePrice"));
        calls.push_back({batch, date, mode});
        return batch == 1 ? QStringLiteral("100.005") : batch == 2 ? QStringLiteral("50") : QString();
    };
    // The steps are gathered to show that the run reports its progress as far as step 14; their
    // full order is not checked.
    std::vector<int> steps;
    r.progress = [&](const YearChange::Progress &p) { steps.push_back(p.step); };
    const YearChange::Result result = YearChange::ChangeFinancialYear(r);

    EXPECT_EQ(result.companyId, 2);  // the catalogue is empty, but Data 1 exists
    EXPECT_EQ(result.cataloguePath, QStringLiteral("Data/Data 2"));
    EXPECT_TRUE(QFileInfo(result.folder + QStringLiteral("/Razidudiru12.mdb")).isFile());
    EXPECT_FALSE(gCompanyDb.isOpen());
    EXPECT_EQ(FileBytes(oldFolder + QStringLiteral("/Razidudiru12.mdb")), before);
    EXPECT_TRUE(std::find(steps.begin(), steps.end(), 14) != steps.end());

    Db db(QStringLiteral("new-year"));
    db.open(result.folder + QStringLiteral("/Razidudiru12.mdb"));
    // The year, stored as dates; the previous year named in OM1.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT StartDate || ' ' || EndDate FROM FinancialYear")).toString(),
              QStringLiteral("2025-04-01 2026-03-31"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM FinancialYear")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT OM1 FROM Company")).toString(), QDir::cleanPath(oldFolder));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CompanyName FROM Company")).toString(), QStringLiteral("Roll Over Tailors"));

    // Balances.
    Opening a = accountIn(db, 100);
    // 5000 + 2000 - 7500 = -500, so the side turns from debit to credit. The second balance is
    // carried apart from it: 200 - 50 = 150, still a debit.
    EXPECT_DOUBLE_EQ(a.opBal, 500);
    EXPECT_EQ(a.dc, QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(a.opBal1, -500);
    EXPECT_DOUBLE_EQ(a.amount1, -500);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT MyOpBal FROM Account WHERE AccountID = 100")).toDouble(), 150);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DC1 FROM Account WHERE AccountID = 100")).toString(), QStringLiteral("D"));
    Opening b = accountIn(db, 101);
    EXPECT_EQ(b.opBal1, 0.0);  // exactly: cancelling lines leave no residue
    EXPECT_EQ(b.dc, QStringLiteral("C"));
    Opening c = accountIn(db, 103);  // lower-case "d" is a credit; a line with ON5 2 counts nowhere
    EXPECT_DOUBLE_EQ(c.opBal1, -100);
    Opening sales = accountIn(db, 4);  // profit and loss accounts start the year at nothing
    EXPECT_EQ(sales.opBal, 0.0);
    EXPECT_EQ(sales.amount1, 0.0);
    Opening cash = accountIn(db, 1);
    EXPECT_EQ(cash.opBal1, 0.0);

    // Stock by batch.
    QSqlQuery q = db.query(QStringLiteral("SELECT BatchID, OpStock, OpStockQty, ON1, ON2, OpStockValue, ON5, OpStockAlt "
                                          "FROM Batch ORDER BY BatchID"));
    ASSERT_TRUE(q.next());
    // 29 units of a pack of 12 are 29 / 12 = 2.41666666666667 packs, which ON1 and ON2 split into
    // 2 whole packs and 5 loose units.
    EXPECT_NEAR(q.value(1).toDouble(), 2.41666666666667, 1e-13);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 2);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 5);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 100.01);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 7);   // second books' opening kept
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 70);
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 7);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 7);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 50);
    ASSERT_TRUE(q.next());
    // -5 units of a pack of 4 are -1.25 packs. The whole packs go down to -2 so that the loose
    // units stay positive: -2 x 4 + 3 = -5.
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), -1.25);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), -2);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 3);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 0);  // unknown method: no value
    // One call for each batch, in batch order. Batch 1, with a factor of 12, is valued "from" the
    // new year's first day; batch 2, whose factor of 0 counts as 1, is valued on the closing
    // year's last day with no mode.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].date, QDate(2025, 4, 1));
    EXPECT_EQ(calls[0].mode, QStringLiteral("from"));
    EXPECT_EQ(calls[1].date, QDate(2025, 3, 31));
    EXPECT_TRUE(calls[1].mode.isEmpty());
    // An item's opening is the sum of its batches: 2.41666666666667 + 7 packs, and 100.01 + 50 in
    // value. Item 3 has no batch to sum, so it keeps the 40 it had.
    EXPECT_NEAR(db.scalar(QStringLiteral("SELECT OpStock FROM Items WHERE ItemID = 1")).toDouble(), 9.41666666666667, 1e-12);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Items WHERE ItemID = 1")).toDouble(), 150.01);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Items WHERE ItemID = 3")).toDouble(), 40);

    // Open bills, numbered -1, -2 in account order.
    QSqlQuery refs = db.query(QStringLiteral(
        "SELECT RefID, AccountID, RefAmount, DC, VoucherID, VchNo, EntryDate, DueDate, OT1 FROM Ref ORDER BY RefID DESC"));
    // With the numbers negative, descending order puts -1 first. Account 3's credit bill of 800
    // less the debit of 250 leaves 550; its other bill, 300 - 100 - 200, is settled and gets no
    // row.
    ASSERT_TRUE(refs.next());
    EXPECT_EQ(refs.value(0).toInt(), -1);
    EXPECT_EQ(refs.value(1).toInt(), 3);
    EXPECT_DOUBLE_EQ(refs.value(2).toDouble(), 550);
    EXPECT_EQ(refs.value(3).toString(), QStringLiteral("C"));
    EXPECT_EQ(refs.value(6).toString(), QStringLiteral("2024-04-20"));  // from Date
    ASSERT_TRUE(refs.next());
    EXPECT_EQ(refs.value(0).toInt(), -2);
    EXPECT_EQ(refs.value(1).toInt(), 7);
    // 1000 - 400 = 600. The adjustment of 50 is on the bill's own side, debit on a debit bill, and
    // is not added: 650 would be wrong here.
    EXPECT_DOUBLE_EQ(refs.value(2).toDouble(), 600);
    EXPECT_EQ(refs.value(3).toString(), QStringLiteral("D"));
    EXPECT_EQ(refs.value(4).toInt(), 0);
    EXPECT_EQ(refs.value(7).toString(), QStringLiteral("2024-07-01"));
    EXPECT_EQ(refs.value(8).toString(), QStringLiteral("B-5"));
    EXPECT_FALSE(refs.next());

    // Serials in stock, with their stock total.
    QSqlQuery ser = db.query(QStringLiteral("SELECT SerialID, VoucherID, Qty1, TransactionType FROM Serials ORDER BY SerialID"));
    // Serial 1 has a single purchase, so it goes over with a quantity of 1. Serial 3 comes to 1 -
    // 1 = 0 and has no row in the new year, which the last next() of this block checks.
    ASSERT_TRUE(ser.next());
    EXPECT_EQ(ser.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(ser.value(2).toDouble(), 1);
    // Serial 2 has three rows, -1 + 1 + 1 = 1, and becomes one. The row keeps the transaction type
    // of the first, "Sale Return", but takes the total as its quantity and 0 as its voucher, since
    // that voucher belongs to the closing year.
    ASSERT_TRUE(ser.next());
    EXPECT_EQ(ser.value(0).toInt(), 2);
    EXPECT_EQ(ser.value(1).toInt(), 0);
    EXPECT_DOUBLE_EQ(ser.value(2).toDouble(), 1);
    EXPECT_EQ(ser.value(3).toString(), QStringLiteral("Sale Return"));
    EXPECT_FALSE(ser.next());

    // The catalogue row, added last.
    QSqlQuery cat = gCatalogDb.query(QStringLiteral("SELECT CompanyID, CompanyName, path, StartDate, EndDate, Address FROM Company"));
    ASSERT_TRUE(cat.next());
    EXPECT_EQ(cat.value(0).toInt(), 2);
    EXPECT_EQ(cat.value(2).toString(), QStringLiteral("Data/Data 2"));
    EXPECT_EQ(cat.value(3).toString(), QStringLiteral("2025-04-01"));
    EXPECT_FALSE(cat.value(5).isNull());
}

TEST_F(YearChangeTest, WithoutAStockValuationBatchesAreValuedByTheClosingYearsMethod)
{
    // No valuer passed and none registered: the closing year's method values
    // each batch (here its purchase price times its closing quantity).
    Db db(QStringLiteral("year-check"));
    changeWithStock(db, QStringLiteral("PurchasePrice"),
                    QStringLiteral("(7, 5, 'Lining', 1, 10, 10, 50), (8, 5, 'Lining', 1, 2, 2, 12.5)"),
                    QStringLiteral("(7, -3, 0, 'Sale', '2025-01-10'), (8, 1, 0, 'Purchase', '2025-03-31')"));
    // Batch 7 is (10 - 3) x 50 = 350 and batch 8 (2 + 1) x 12.5 = 37.5; the purchase dated on the
    // last day itself counts. The item then holds 7 + 3 = 10 at 387.5.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Batch WHERE BatchID = 7")).toDouble(), 350);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Batch WHERE BatchID = 8")).toDouble(), 37.5);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Items WHERE ItemID = 5")).toDouble(), 387.5);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStock FROM Items WHERE ItemID = 5")).toDouble(), 10);
}

TEST_F(YearChangeTest, TheCarriedValueCountsOnlyLinesUpToTheClosingYearsLastDay)
{
    // Lines dated after the closing year's last day, entered before the
    // change, are left out of the carried value.
    Db db(QStringLiteral("year-check"));
    // Each batch has one sale on the last day and one the day after, so a wrong cut-off shows in
    // the value: with the April lines counted, batch 7 would come to 20 and not 40, batch 8 to 40
    // and not 50. The two factors are there because each is valued through a different date.
    changeWithStock(db, QStringLiteral("SalePrice"),
                    QStringLiteral("(7, 5, 'Lining', 1, 5, 5, 10), (8, 5, 'Lining', 4, 2, 2, 10)"),
                    QStringLiteral("(7, -1, 0, 'Sale', '2025-03-31'), (7, -2, 0, 'Sale', '2025-04-01'), "
                                   "(8, -3, 0, 'Sale', '2025-03-31'), (8, -1, 0, 'Sale', '2025-04-01')"));
    // Factor 1: the value on the last day (5 - 1) x 10.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Batch WHERE BatchID = 7")).toDouble(), 40);
    // Factor 4: the value before the new year's first day (4 x 2 - 3) x 10.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Batch WHERE BatchID = 8")).toDouble(), 50);
}

TEST_F(YearChangeTest, TheStockValuationEngineValuesMethodsBeyondThePreviousYearsEditor)
{
    // "Basic Price" prices the closing quantity (10 - 4) at the batch's basic
    // price, as the stock valuation does on any date.
    Db db(QStringLiteral("year-check"));
    // The rows are written here and not through changeWithStock, because this method's name has a
    // space and so differs from its column, BasicPrice.
    old(QStringLiteral("UPDATE Options SET ItemValuationPrice = 'Basic Price'"));
    old(QStringLiteral("INSERT INTO Items (ItemID, ItemName) VALUES (5, 'Lining')"));
    old(QStringLiteral("INSERT INTO Batch (BatchID, ItemID, ItemName, ConversionFactor, OpStockQty, OpStock, BasicPrice) "
                       "VALUES (7, 5, 'Lining', 1, 10, 10, 20)"));
    old(QStringLiteral("INSERT INTO Inventory (BatchID, RDFRate, SupplierID, TransactionType, EntryDate) VALUES "
                       "(7, -4, 0, 'Sale', '2025-02-01')"));
    const YearChange::Result result = YearChange::ChangeFinancialYear(request());
    db.open(result.folder + QStringLiteral("/Razidudiru12.mdb"));
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Batch WHERE BatchID = 7")).toDouble(), 120);
}

// Purchases and sales write no batch id: such a line moves its item's first
// batch, in the carried quantity as in the carried value, whichever way the
// empty id is stored.
TEST_F(YearChangeTest, LinesWithoutABatchIdMoveTheItemsFirstBatch)
{
    Db db(QStringLiteral("year-check"));
    old(QStringLiteral("UPDATE Options SET ItemValuationPrice = 'PurchasePrice'"));
    old(QStringLiteral("INSERT INTO Items (ItemID, ItemName) VALUES (5, 'Lining')"));
    // Batch 7 opens empty, so its whole closing quantity must come from lines that do not name it.
    old(QStringLiteral("INSERT INTO Batch (BatchID, ItemID, ItemName, ConversionFactor, OpStockQty, OpStock, PurchasePrice) "
                       "VALUES (7, 5, 'Lining', 1, 0, 0, 200), (8, 5, 'Lining', 1, 3, 3, 100)"));
    // The empty id is stored as NULL, as 0 and as an empty string, one line of each; ItemId is
    // what leads them to a batch. The last line names batch 8 and must stay there, or batch 7
    // would end at 12 and not 13.
    old(QStringLiteral("INSERT INTO Inventory (ItemId, BatchID, RDFRate, SupplierID, TransactionType, EntryDate) VALUES "
                       "(5, NULL, 16, 0, 'Purchase', '2025-01-10'), (5, 0, -2, 0, 'Sale', '2025-02-10'), "
                       "(5, '', -1, NULL, 'Sale', '2025-03-10'), (5, 8, -1, 0, 'Sale', '2025-03-11')"));
    const YearChange::Result result = YearChange::ChangeFinancialYear(request());
    db.open(result.folder + QStringLiteral("/Razidudiru12.mdb"));
    QSqlQuery q = db.query(QStringLiteral("SELECT BatchID, OpStock, OpStockQty, OpStockValue FROM Batch WHERE ItemID = 5 "
                                          "ORDER BY BatchID"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 13);  // 16 bought, 3 sold
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 13);
    // 13 x 200, the first batch's own price. If quantity and value placed the lines on different
    // batches, this figure and the 13 above would not agree.
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 2600);
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2);  // the batch named by its line
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 200);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStock FROM Items WHERE ItemID = 5")).toDouble(), 15);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT OpStockValue FROM Items WHERE ItemID = 5")).toDouble(), 2800);
}

// Fails the change at three points of its run by throwing from the progress callback. After each
// failure the data folder, the catalogue and the closing year's file must be as before; the next
// round starts from that state, so anything left by one failure would also upset the rounds after
// it.
TEST_F(YearChangeTest, AFailureHalfwayLeavesBothYearsAsTheyWere)
{
    old(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC) VALUES (100, 'Party', 16, "
                       "10, 'D')"));
    const QByteArray before = FileBytes(oldFolder + QStringLiteral("/Razidudiru12.mdb"));
    for (int failAt : {6, 12, 15}) {
        YearChange::Request r = request();
        r.progress = [failAt](const YearChange::Progress &p) {
            if (p.step == failAt)
                throw std::runtime_error("injected failure");
        };
        EXPECT_THROW(YearChange::ChangeFinancialYear(r), std::runtime_error) << failAt;
        // Hidden folders are listed too, because the change works in a folder whose name begins
        // with a dot.
        const QStringList left = QDir(ProgramFolder::path(QStringLiteral("Data")))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("Data 1")}) << failAt;
        EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt(), 0) << failAt;
        EXPECT_EQ(FileBytes(oldFolder + QStringLiteral("/Razidudiru12.mdb")), before) << failAt;
    }
    // A later run goes through and takes the first free number.
    EXPECT_EQ(YearChange::ChangeFinancialYear(request()).companyId, 2);
}

// A kill: nothing after the point runs, no clean-up either (the change
// cleans up after failures, which are std exceptions).
struct KilledHere {};

// The names a user would be offered, as the scan of the data folder finds them. Set beside
// foldersOnDisk(), it shows a folder that exists but is held back from the list.
QStringList listedNames()
{
    QStringList names;
    for (const CompanyListRow &r : CompanyScan::ScanDataFolder(ProgramFolder::path(QStringLiteral("Data"))))
        names << QFileInfo(r.folder).fileName();
    return names;
}

// What is really in the data folder, hidden work folders included, sorted by name so that whole
// lists can be compared.
QStringList foldersOnDisk()
{
    return QDir(ProgramFolder::path(QStringLiteral("Data")))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

qint64 catalogueRows()
{
    return gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toLongLong();
}

// Stops the change at a checkpoint with an exception that skips its clean-up, then looks at the
// list, the folders and the catalogue before and after a restart or a retry. Whichever way a case
// goes, it must end with two years listed, two folders, one catalogue row and no pending mark.
TEST_F(YearChangeTest, AKillAroundTheRegistrationNeverShowsAYearTwice)
{
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    const QStringList one{QStringLiteral("Data 1")}, two{QStringLiteral("Data 1"), QStringLiteral("Data 2")};
    struct Case {
        YearChange::Checkpoint at;
        qint64 rowsAfterKill;
        bool tidyAtStart;       // the program started again before the retry
        QStringList listedAfterStart;
        qint64 retryId;         // 0: no retry needed, the year is there
    } cases[] = {
        // Moved into place, not registered: the year is not made.
        {YearChange::Checkpoint::FolderMoved, 0, true, one, 2},
        {YearChange::Checkpoint::FolderMoved, 0, false, one, 2},
        // Registered, still marked: the year is made, once.
        {YearChange::Checkpoint::RowWritten, 1, true, two, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.at));
        // The case before has left a finished second year, so its folder and row go first. Without
        // this the next change would not find number 2 free.
        QDir(data + QStringLiteral("/Data 2")).removeRecursively();
        gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));

        YearChange::Request r = request();
        r.checkpoint = [&](YearChange::Checkpoint at) {
            if (at == c.at)
                throw KilledHere{};
        };
        EXPECT_THROW(YearChange::ChangeFinancialYear(r), KilledHere);
        // At both checkpoints the new folder already has its final name, so it is on disk though
        // the list below does not show it; the pending mark is what keeps it back.
        EXPECT_EQ(foldersOnDisk(), two);
        EXPECT_EQ(catalogueRows(), c.rowsAfterKill);
        // The half-registered year is never listed.
        EXPECT_EQ(listedNames(), one);

        if (c.tidyAtStart) {
            // Stands for the program's next start. A folder without a catalogue row is removed,
            // while one whose row was written loses its mark and is listed, so the list and the
            // disk agree again.
            YearChange::TidyInterruptedChanges(data);
            EXPECT_EQ(listedNames(), c.listedAfterStart);
            EXPECT_EQ(foldersOnDisk(), c.listedAfterStart);
        }
        // In the second case nothing was tidied before this, so the change itself has to clear the
        // folder left in its way to be given number 2 again. The registered year is not retried,
        // as it is already made.
        if (c.retryId) {
            const YearChange::Result again = YearChange::ChangeFinancialYear(request());
            EXPECT_EQ(again.companyId, c.retryId);
        }
        EXPECT_EQ(listedNames(), two);
        EXPECT_EQ(foldersOnDisk(), two);
        EXPECT_EQ(catalogueRows(), 1);
        EXPECT_FALSE(CompanyScan::IsPendingYear(data + QStringLiteral("/Data 2")));
    }
}

TEST_F(YearChangeTest, StaleWorkFoldersGoAtTheNextStartOrChange)
{
    const QString data = ProgramFolder::path(QStringLiteral("Data"));
    // Leaves a folder as an interrupted change would, with a file that is not a database, so
    // tidying cannot depend on opening it. The lambda returns nothing, which ASSERT_TRUE requires.
    auto leaveWorkFolder = [&](const QString &name) {
        QDir().mkpath(data + QLatin1Char('/') + name);
        QFile f(data + QLatin1Char('/') + name + QStringLiteral("/Razidudiru12.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, 'x'));
    };
    leaveWorkFolder(QStringLiteral(".year-change-AbC123"));
    // While another copy of the program is changing a year there, nothing is touched.
    {
        // Held by this process, which is alive, so the lock is not stale. The tidying passes over
        // the folder and the change gives up with a DbError. The end of the block releases the
        // lock; the steps after it need that.
        QLockFile running(data + QStringLiteral("/.year-change.lock"));
        ASSERT_TRUE(running.tryLock(0));
        YearChange::TidyInterruptedChanges(data);
        EXPECT_EQ(foldersOnDisk(), (QStringList{QStringLiteral(".year-change-AbC123"), QStringLiteral("Data 1")}));
        EXPECT_THROW(YearChange::ChangeFinancialYear(request()), DbError);
    }
    // A lock that a killed program left behind holds nothing back.
    const pid_t child = fork();
    // The child leaves through _exit, which runs no destructors, so QLockFile does not remove its
    // file and the lock stays behind under the id of a dead process.
    if (child == 0) {
        QLockFile killed(data + QStringLiteral("/.year-change.lock"));
        _exit(killed.tryLock(0) ? 0 : 1);  // no unlock: the lock file stays
    }
    int status = -1;
    // Waiting does more than fetch the status: until a finished child has been waited for, its
    // process id still exists, and the lock could pass for one in use.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Makes sure a lock file really was left, or the tidying below would prove nothing about stale
    // locks.
    ASSERT_TRUE(QFileInfo::exists(data + QStringLiteral("/.year-change.lock")));
    // The next start.
    YearChange::TidyInterruptedChanges(data);
    EXPECT_EQ(foldersOnDisk(), QStringList{QStringLiteral("Data 1")});
    // The next change.
    leaveWorkFolder(QStringLiteral(".year-change-XyZ789"));
    // No tidying is called before this, so it is the change that removes the old work folder,
    // besides making Data 2.
    YearChange::ChangeFinancialYear(request());
    EXPECT_EQ(foldersOnDisk(), (QStringList{QStringLiteral("Data 1"), QStringLiteral("Data 2")}));
    // A folder marked pending by someone else's hand (no mark this program
    // reads) and a company's own folders stay.
    QDir().mkpath(data + QStringLiteral("/Data 9"));
    QFile odd(data + QStringLiteral("/Data 9/.year-change-pending"));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.close();
    YearChange::TidyInterruptedChanges(data);
    EXPECT_EQ(foldersOnDisk(), (QStringList{QStringLiteral("Data 1"), QStringLiteral("Data 2"), QStringLiteral("Data 9")}));
}

TEST_F(YearChangeTest, NumberSkipsFoldersOfTheDataPath)
{
    gCatalogDb.exec(QStringLiteral("INSERT INTO Company (CompanyID, CompanyName, path) VALUES (7, 'Other', 'Data/Data 7')"));
    QDir().mkpath(ProgramFolder::path(QStringLiteral("Data/Data 8")));
    // The catalogue's highest number is 7, which makes 8 the next, but a folder has that name, so
    // 9 is taken. The numbers from 2 to 6 are free as well and are not used: the search goes on
    // from the highest number in the catalogue and does not fill gaps.
    EXPECT_EQ(YearChange::ChangeFinancialYear(request()).companyId, 9);
}

// Checks the change on 3,000 generated vouchers against balances and quantities worked out by
// separate SQL over the closing year, account by account and batch by batch. It covers mixtures of
// lines that the small hand-written cases do not.
TEST_F(YearChangeTest, EveryClosingBalanceOfAGeneratedYearBecomesTheOpening)
{
    {
        // The inner block closes the generator's connection before the change reads the file.
        Db gen(QStringLiteral("generator"));
        gen.open(oldFolder + QStringLiteral("/Razidudiru12.mdb"));
        BooksPlan plan;
        plan.vouchers = 3000;
        plan.yearStart = QDate(2024, 4, 1);
        GenerateBooks(gen, plan);
    }
    const YearChange::Result result = YearChange::ChangeFinancialYear(request());
    Db oldDb(QStringLiteral("old-year"));
    oldDb.open(oldFolder + QStringLiteral("/Razidudiru12.mdb"), false, true);
    Db newDb(QStringLiteral("new-year"));
    newDb.open(result.folder + QStringLiteral("/Razidudiru12.mdb"), false, true);
    // Works out both closing balances from the closing year: the signed opening plus the signed
    // lines, with ON5 0 or NULL for the first and 1 for the second. Only an upper-case 'D' is a
    // debit, as in the change itself.
    QSqlQuery q = oldDb.query(QStringLiteral(
        "SELECT a.AccountID, a.AccountsGroupID, "
        "  (CASE WHEN a.DC = 'D' THEN 1 ELSE -1 END) * coalesce(a.OpBal, 0) + coalesce((SELECT sum(CASE WHEN l.DC = 'D' "
        "THEN l.Amount ELSE -l.Amount END) FROM Ledger l WHERE l.AccountID = a.AccountID AND coalesce(l.ON5, 0) = 0), 0), "
        "  (CASE WHEN a.DC1 = 'D' THEN 1 ELSE -1 END) * coalesce(a.MyOpBal, 0) + coalesce((SELECT sum(CASE WHEN l.DC = "
        "'D' THEN l.Amount ELSE -l.Amount END) FROM Ledger l WHERE l.AccountID = a.AccountID AND l.ON5 = 1), 0) "
        "FROM Account a"));
    int checked = 0, profitAndLoss = 0;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        QSqlQuery n = newDb.query(QStringLiteral("SELECT OpBal1, Amount1, MyOpBal1, OpBal, DC FROM Account WHERE AccountID = ?"), {id});
        ASSERT_TRUE(n.next()) << id;
        const int group = q.value(1).toInt();
        // Groups 22 to 27 are the profit and loss accounts: their balances go into the year's
        // result, so the new year must open them at exactly zero, whatever they closed at.
        if (group >= 22 && group <= 27) {
            ++profitAndLoss;
            EXPECT_EQ(n.value(0).toDouble(), 0.0) << id;
            EXPECT_EQ(n.value(1).toDouble(), 0.0) << id;
            EXPECT_EQ(n.value(2).toDouble(), 0.0) << id;
            continue;
        }
        ++checked;
        EXPECT_NEAR(n.value(0).toDouble(), q.value(2).toDouble(), 1e-6) << id;
        EXPECT_NEAR(n.value(1).toDouble(), q.value(2).toDouble(), 1e-6) << id;
        EXPECT_NEAR(n.value(2).toDouble(), q.value(3).toDouble(), 1e-6) << id;
        EXPECT_NEAR(std::fabs(n.value(0).toDouble()), n.value(3).toDouble(), 1e-9) << id;
        // A balance of exactly zero has the side "C", so only a balance above zero may be "D".
        EXPECT_EQ(n.value(4).toString(), n.value(0).toDouble() > 0 ? QStringLiteral("D") : QStringLiteral("C")) << id;
    }
    // Without these two counts the loop would also pass on books with few accounts, or with no
    // profit and loss accounts among them.
    EXPECT_GT(checked, 100);
    EXPECT_GT(profitAndLoss, 2);
    // Stock quantity per batch: opening plus every counted movement.
    QSqlQuery b = oldDb.query(QStringLiteral(
        "SELECT b.BatchID, coalesce(b.OpStockQty, 0) * (CASE WHEN coalesce(b.ConversionFactor, 0) = 0 THEN 1 ELSE "
        "b.ConversionFactor END) + coalesce((SELECT sum(RDFRate) FROM Inventory i WHERE i.BatchID = b.BatchID AND "
        "coalesce(i.SupplierID, 0) = 0 AND i.TransactionType NOT IN ('Purchase Order', 'Sale Order')), 0), "
        "CASE WHEN coalesce(b.ConversionFactor, 0) = 0 THEN 1 ELSE b.ConversionFactor END FROM Batch b"));
    int batches = 0;
    while (b.next()) {
        ++batches;
        // The query gives units, and the factor turns them into packs: 29 units at a factor of 12
        // are 2.41666666666667. The same rule as in the query, 0 counting as 1, keeps the division
        // from being by zero.
        const double packs = b.value(1).toDouble() / b.value(2).toDouble();
        EXPECT_NEAR(newDb.scalar(QStringLiteral("SELECT OpStockQty FROM Batch WHERE BatchID = ?"), {b.value(0)}).toDouble(),
                    packs, 1e-9);
    }
    EXPECT_GT(batches, 10);
    // The ledger's per-account sums are those of the lines in both years.
    for (const Db *db : {&oldDb, &newDb}) {
        // Compares the ledger summed line by line with the totals kept by month, in whole paise so
        // that no tolerance is needed. A total whose line count has come down to 0 is left out, as
        // the ledger has no group for such an account.
        EXPECT_EQ(QueryRows(*db, QStringLiteral("SELECT AccountID, count(*) AS Lines, "
                                                "CAST(sum(round(Amount1 * 100)) AS INTEGER) AS FullPaise FROM Ledger "
                                                "WHERE typeof(AccountID) = 'integer' GROUP BY AccountID ORDER BY AccountID")),
                  QueryRows(*db, QStringLiteral("SELECT AccountID, sum(Lines) AS Lines, sum(FullPaise) AS FullPaise "
                                                "FROM LedgerMonthTotal GROUP BY AccountID HAVING sum(Lines) <> 0 "
                                                "ORDER BY AccountID")));
    }
    // Shows that the closing year's totals are filled, so the comparison above was not between two
    // empty lists.
    EXPECT_GT(oldDb.scalar(QStringLiteral("SELECT count(DISTINCT AccountID) FROM LedgerMonthTotal")).toInt(), 100);
}

TEST(YearChangeRules, PacksAndLooseUnits)
{
    // 2.41666666666667 x 12 is a trace above 29 and must still give 5 loose units. 1.5 packs of 5
    // leave 2.5 loose units, which become 2, and 3.5 packs likewise. For -1.25 packs the whole
    // goes down to -2, leaving 3.
    struct Case {
        double packs, factor, whole, loose;
    } cases[] = {{2.41666666666667, 12, 2, 5}, {-1.25, 4, -2, 3}, {1.5, 5, 1, 2}, {3.5, 5, 3, 2}, {7, 3, 7, 0}};
    for (const auto &c : cases) {
        double w = 0, l = 0;
        YearChange::SplitPacks(c.packs, c.factor, &w, &l);
        EXPECT_DOUBLE_EQ(w, c.whole) << c.packs;
        EXPECT_DOUBLE_EQ(l, c.loose) << c.packs;
    }
}

// The opening stock is a debit opening of the books: the balance sheet on a
// year's first day balances whether that stock came in by the change of year
// (against a creditor carried over, the year's profit not carried) or was
// entered at the start inside the capital.
TEST_F(YearChangeTest, TheBalanceSheetOnAYearsFirstDayCountsTheOpeningStock)
{
    // Lining: 1,000 metres at 125.00, bought on credit in the closing year.
    old(QStringLiteral("UPDATE Options SET ItemValuationPrice = 'PurchasePrice', ClosingStockValuation = 'Automatic', "
                       "BillFooter1 = 'Items Opening Value'"));
    old(QStringLiteral("INSERT INTO Items (ItemID, ItemName) VALUES (5, 'Lining')"));
    // The owner and the weaver start at nothing; each case sets the owner's capital, and the
    // weaver's balance comes from the ledger lines.
    old(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                       "OpBal, DC, OpBal1) VALUES (200, 'Owner', 1, 'Capital Account', 1, 0, 'C', 0), "
                       "(300, 'Weaver', 17, 'Sundry Creditors', 17, 0, 'C', 0)"));
    struct Case {
        const char *name;
        bool changeYear;
        double capital, cash;        // the closing year's openings
        double openingQty;           // the closing year's opening stock
        QString lines;               // the closing year's ledger lines
        QString liabilitiesTotal;    // the first day's sheet
        QString difference;          // the difference line, or empty
    };
    // Stock bought on credit for 1,25,000 and sales of 40,000 for cash. Debits and credits are
    // equal, so the closing year's ledger balances by itself and a difference on the sheet can
    // come only from what is carried.
    const QString trade = QStringLiteral("(5, 0, 'D', 125000), (300, 0, 'C', 125000), (1, 0, 'D', 40000), "
                                         "(4, 0, 'C', 40000)");
    const Case cases[] = {
        // New year: Cash 5,40,000 Dr against Owner 5,00,000 and Weaver
        // 1,25,000 Cr, stock 1,25,000: the closing year's profit of 40,000
        // is the difference, on the liabilities side.
        {"carried by the change of year", true, 500000, 500000, 0, trade, "665000.00", "40000.00"},
        // Capital 6,25,000 Cr = Cash 5,00,000 + stock 1,25,000.
        {"entered in the capital", false, 625000, 500000, 1000, QString(), "625000.00", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        old(QStringLiteral("UPDATE Account SET OpBal = ?, DC = 'C', OpBal1 = ? WHERE AccountID = 200"), {c.capital, -c.capital});
        old(QStringLiteral("UPDATE Account SET OpBal = ?, DC = 'D', OpBal1 = ? WHERE AccountID = 1"), {c.cash, c.cash});
        // The cases share one closing year's file, so the rows of the case before are cleared;
        // otherwise its purchase would add to the opening stock entered here.
        old(QStringLiteral("DELETE FROM Batch"));
        old(QStringLiteral("DELETE FROM Inventory"));
        old(QStringLiteral("DELETE FROM Ledger"));
        old(QStringLiteral("INSERT INTO Batch (BatchID, ItemID, ItemName, ConversionFactor, OpStockQty, OpStock, "
                           "OpStockValue, PurchasePrice) VALUES (1, 5, 'Lining', 1, ?, ?, ?, 125)"),
            {c.openingQty, c.openingQty, c.openingQty * 125});
        old(QStringLiteral("UPDATE Items SET OpStock = ?, OpStockQty = ?, OpStockValue = ? WHERE ItemID = 5"),
            {c.openingQty, c.openingQty, c.openingQty * 125});
        // With lines, the 1,000 metres come in as a purchase during the closing year; without them
        // they are the opening entered above. Either way the stock is worth 1,000 x 125 =
        // 1,25,000.
        if (!c.lines.isEmpty()) {
            old(QStringLiteral("INSERT INTO Inventory (ItemId, BatchID, RDFRate, SupplierID, TransactionType, EntryDate) "
                               "VALUES (5, 1, 1000, 0, 'Purchase', '2024-06-10')"));
            old(QStringLiteral("INSERT INTO Ledger (AccountID, ON5, DC, Amount) VALUES ") + c.lines);
        }
        QString folder = oldFolder;
        QDate firstDay = QDate(2024, 4, 1);
        if (c.changeYear) {
            folder = YearChange::ChangeFinancialYear(request()).folder;
            firstDay = QDate(2025, 4, 1);
        }
        gCompanyDb.open(folder + QStringLiteral("/Razidudiru12.mdb"));
        BalanceSheet::Request r;
        // A period of the one day, which has no entries in either case, so the sheet shows the
        // openings and nothing else.
        r.from = r.to = firstDay;
        r.methods = FinalAccounts::ReadMethods(gCompanyDb);
        const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, r);
        // Closed before the next case writes to the closing year's file.
        gCompanyDb.close();
        EXPECT_DOUBLE_EQ(s.closingStock, 125000);
        EXPECT_EQ(s.liabilitiesTotal, c.liabilitiesTotal);
        // Both sides must reach the same total. In the first case the assets are 5,40,000 +
        // 1,25,000 = 6,65,000, and the liabilities get there only with the difference: 5,00,000 +
        // 1,25,000 + 40,000. In the second the capital alone is 6,25,000 and no difference line
        // may appear.
        EXPECT_EQ(s.assetsTotal, c.liabilitiesTotal);
        EXPECT_EQ(s.differenceCaption,
                  c.difference.isEmpty() ? QString() : QStringLiteral("Diff. In Op. Bal : ") + c.difference);
    }
}

}  // namespace
