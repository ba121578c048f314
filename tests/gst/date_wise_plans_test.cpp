// The date-wise HSN summary and the date-wise GST register read a year of
// tax rows. Company files are never analysed, so the planner chooses without
// statistics: every statement these loads run must still read the tax rows
// from covering indexes, and group the HSN lines and the register's lines
// (a single kind) in index order instead of sorting them, both in a new file
// and in one upgraded from a release without these indexes.
#include <QtCore/QStringList>
#include <sqlite3.h>

#include "GstFixture.h"
#include "support/StatementLog.h"
#include "common/UpgradeDatabase.h"
#include "gst/GstKinds.h"
#include "gst/GstRegisters.h"
#include "gst/HsnSummaries.h"

namespace gst_test {

namespace {

QStringList planLines(const QString &sql)
{
    QStringList lines;
    QSqlQuery q = gCompanyDb.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    while (q.next())
        lines << q.value(3).toString();
    return lines;
}

class DateWisePlansTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        if (HasFatalFailure())
            return;
        for (int i = 0; i < 40; ++i) {
            const QString day = QStringLiteral("2025-04-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            const char *kind = i % 4 == 3 ? "Purchase" : "Sale";
            voucher({{"VoucherID", i + 1}, {"TransactionType", kind}, {"EntryDate", day}, {"TotalAmount", 118.0}});
            vat({{"VoucherID", i + 1}, {"TransactionType", kind}, {"EntryDate", day}, {"HSNCode", 6200 + i % 3},
                 {"IGSTPercentage", i % 2 ? 18.0 : 5.0}, {"TaxableAmt", 100.0}, {"IGSTAmount", 18.0},
                 {"PurchaseBillNo", QStringLiteral("S/%1").arg(i)}, {"InputTaxCredit", "Y"}, {"Region", "Local"}});
        }
    }
};

}  // namespace

TEST_F(DateWisePlansTest, LoadsReadCoveringIndexesInGroupOrderWithoutStatistics)
{
    ASSERT_FALSE(gCompanyDb.tableExists(QStringLiteral("sqlite_stat1")));
    const QDate from(2025, 4, 1), to(2026, 3, 31);
    const struct {
        const char *file;
        bool upgraded;
    } files[] = {{"a new company file", false}, {"an upgraded older file", true}};
    for (const auto &f : files) {
        SCOPED_TRACE(f.file);
        if (f.upgraded) {
            for (const char *index : {"ixVatDateHsn", "ixVatDateWise", "ixVatVoucherClass"})
                gCompanyDb.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
            UpgradeDatabase(gCompanyDb);
        }
        QStringList statements;
        {
            StatementLog log(gCompanyDb);
            ASSERT_EQ(HsnSummaries::DateWiseLoad(gCompanyDb, from, to, GstKinds::kSaleList).size(), 30);
            ASSERT_EQ(GstRegisters::DateWiseLoad(gCompanyDb, from, to, GstKinds::kSaleOnly, GstRegisters::ClassFilter{})
                          .size(),
                      21);
            statements = log.take();
        }
        ASSERT_EQ(statements.size(), 4);
        for (const QString &sql : statements) {
            SCOPED_TRACE(sql.toStdString());
            const QStringList plan = planLines(sql);
            int taxRowReads = 0;
            for (const QString &line : plan) {
                if (line.startsWith(QLatin1String("SEARCH VAT")) || line.startsWith(QLatin1String("SCAN VAT")) ||
                    line.startsWith(QLatin1String("SEARCH t ")) || line.startsWith(QLatin1String("SCAN t "))) {
                    ++taxRowReads;
                    EXPECT_TRUE(line.contains(QLatin1String("COVERING INDEX"))) << line.toStdString();
                }
            }
            // Every statement reads the tax rows; a plan naming them otherwise
            // would pass the check above unseen.
            EXPECT_GT(taxRowReads, 0) << plan.join(QLatin1Char('\n')).toStdString();
            // The day sums of one kind come out of the index in the grouping's
            // order; the bill totals take "Order" with "Sale" and may sort.
            if (!sql.contains(QLatin1String("FROM Voucher"))) {
                EXPECT_FALSE(plan.join(QLatin1Char('\n')).contains(QLatin1String("TEMP B-TREE")))
                    << plan.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

}  // namespace gst_test
