// On generated books: the register's and the summary's totals equal direct
// sums over the lines, the batch rows add up to their items, and loading,
// printing and writing the workbook leave the company file as it was.

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "sale_register_fixture.h"
#include "stock/SaleRegisterData.h"
#include "stock/SaleRegisterWorkbook.h"
#include "stock/SaleSummaryData.h"
#include "support/BooksGenerator.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <gtest/gtest.h>
#include <cmath>

namespace sale_register_generated_test {
using namespace sale_register_fixture;

// Digest of the whole file as bytes; a file that cannot be opened gives an empty array, unlike the
// 32 bytes of a real digest.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class SaleRegisterGenerated : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        BooksPlan plan;
        plan.parties = 40;
        plan.items = 25;
        plan.vouchers = 1500;
        plan.orders = 200;
        // The seed is fixed and the plan is large enough for the check below that each register
        // holds more than 100 lines.
        plan.seed = 11;
        // The rows must exist before the update, which derives the other amounts from BasicAmount:
        // 199.99 gives a net of 209.99, a discount of 4.00 and a tax of 10.00. Free is 0, 1 or 2
        // by voucher.
        GenerateBooks(gCompanyDb, plan);
        // Amounts with cents, free quantities and net amounts on every line.
        gCompanyDb.exec("UPDATE Inventory SET Free = VoucherID % 3, SubTotal = round(coalesce(BasicAmount, 0) * 1.05, 2), "
                        "DiscountAmt = round(coalesce(BasicAmount, 0) * 0.02, 2), TaxAmount = round(coalesce(BasicAmount, 0) * 0.05, 2), "
                        "BatchNo = (SELECT BatchNo FROM Batch b WHERE b.BatchID = Inventory.BatchID)");
        AddCompanyRow(gCompanyDb);
    }
    // The queries use total() and count(), which give 0 and not NULL when no row matches.
    static double direct(const QString &sql)
    {
        return gCompanyDb.scalar(sql).toDouble();
    }
};

TEST_F(SaleRegisterGenerated, TotalsEqualDirectSumsAndTheCompanyFileStaysAsItWas)
{
    // Moves the set-up's writes from the write-ahead log into the main file before it is hashed.
    // Otherwise the closing checkpoint would move them and change the hash by itself.
    gCompanyDb.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    const QString file = gCompanyDb.path();
    const QByteArray before = fileHash(file);
    const qint64 walBefore = QFile(file + "-wal").size();

    for (const QString &header : {SaleRegister::kOrderRegister, SaleRegister::kPurchaseRegister}) {
        SaleRegister::Request r;
        r.header = header;
        // The direct sums have no date condition, so this period has to cover every generated
        // line.
        r.from = QDate(2025, 4, 1);
        r.to = QDate(2026, 3, 31);
        const auto lines = SaleRegister::Load(gCompanyDb, r);
        const QString where = QStringLiteral(" FROM Inventory WHERE TransactionType = '%1'").arg(SaleRegister::KindOfHeader(header));
        const auto t = SaleRegister::Totals(lines);
        EXPECT_EQ(t[0].toLongLong(), qint64(direct("SELECT count(DISTINCT VoucherID)" + where))) << header.toStdString();
        EXPECT_EQ(t[1].toLongLong(), qint64(direct("SELECT count(*)" + where)));
        // Without this, two empty results would agree on every total.
        EXPECT_GT(t[1].toLongLong(), 100);
        EXPECT_EQ(t[2], Format2(direct("SELECT total(Qty)" + where)));
        EXPECT_EQ(t[3], Format2(direct("SELECT total(BasicAmount)" + where)));
        EXPECT_EQ(t[4], Format2(direct("SELECT total(DiscountAmt)" + where)));
        EXPECT_EQ(t[5], Format2(direct("SELECT total(TaxableAmt)" + where)));
        EXPECT_EQ(t[6], Format2(direct("SELECT total(TaxAmount)" + where)));
        EXPECT_EQ(t[7], Format2(direct("SELECT total(SubTotal)" + where)));
        SaleRegister::StagePrint(gCatalogDb, gCompanyDb, lines, header, r.from, r.to);
        // On the second pass this holds only if staging has replaced the rows of the first.
        EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toLongLong(), lines.size());

        SaleRegisterWorkbook::Request w;
        w.header = header;
        w.from = r.from;
        w.to = r.to;
        // The flag marks a voucher's first line, so each voucher is listed once although the list
        // has a row per line.
        for (const auto &l : lines)
            if (l.first)
                w.voucherIds << l.voucherId;
        EXPECT_EQ(SaleRegisterWorkbook::Write(gCompanyDb, home() + "/g.xlsx", w), lines.size());
    }

    // Both passes are held to the same sums, so the batch rows of the expanded list must not be
    // added to the totals again.
    for (const bool expand : {false, true}) {
        SaleSummary::Request s;
        s.heading = "FULL SALE SUMMARY";
        s.from = QDate(2025, 4, 1);
        s.to = QDate(2026, 3, 31);
        s.valuation = "Actual Amount (Basic)";
        s.expand = expand;
        const auto rows = SaleSummary::Load(gCompanyDb, s);
        const QString where = " FROM Inventory WHERE TransactionType IN ('Sale', 'Stock Issue')";
        const auto t = SaleSummary::Totals(rows);
        // Free pieces count as quantity: 4 sold and 1 free make 5.
        EXPECT_EQ(t[0], PlainNumber(direct("SELECT total(Qty) + total(Free)" + where)));
        EXPECT_EQ(t[1], Format2(direct("SELECT total(BasicAmount)" + where)));
        EXPECT_EQ(t[4], t[0]);
        EXPECT_EQ(t[5], t[1]);
        // Each item's batch rows add up to its quantity.
        double itemQty = 0, batchQty = 0;
        // Runs one step past the end so that the last item is checked too. Rows of item 5, batch
        // 2, batch 3, item 4, batch 4 compare 5 with 5 at the second item and 4 with 4 at the end.
        for (int i = 0; i <= rows.size(); ++i) {
            if (i == rows.size() || !rows[i].batch) {
                if (expand && i > 0) {
                    EXPECT_NEAR(batchQty, itemQty, 1e-9);
                }
                if (i < rows.size()) {
                    itemQty = rows[i].qty;
                    batchQty = 0;
                }
            } else {
                batchQty += rows[i].qty;
            }
        }
        SaleSummary::StagePrint(gCatalogDb, gCompanyDb, rows, t, s.heading, s.from, s.to);
    }

    // Brings a write still waiting in the log into the file, where the hash would show it.
    gCompanyDb.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    EXPECT_EQ(fileHash(file), before);
    EXPECT_EQ(QFile(file + "-wal").size(), walBefore);
}

}  // namespace sale_register_generated_test
