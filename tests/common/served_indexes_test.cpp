// A company file of an earlier layout keeps indexes whose lookups a longer
// index of the same leading columns serves: the opening drops them, the
// books read the same without them, and a file an earlier release gave them
// back keeps working until the next opening drops them again.
#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>
#include <functional>

#include "books/LogBookViews.h"
#include "common/Db.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "finals/TrialBalance.h"
#include "orders/OrderSummaryData.h"
#include "stock/StockReport.h"
#include "support/BooksGenerator.h"
#include "support/StatementLog.h"
#include "support/TestEnv.h"

namespace served_indexes_test {

// Each as the earlier layout made it, with the index that serves it now.
const struct {
    const char *name, *sql, *servedBy;
} kEarlier[] = {
    {"ixLedgerGroup", "CREATE INDEX IF NOT EXISTS ixLedgerGroup ON Ledger(AccountsGroupID)", "ixLedgerGroupCopies"},
    {"ixLedgerAccountDateSide",
     "CREATE INDEX IF NOT EXISTS ixLedgerAccountDateSide ON Ledger(AccountID, EntryDate, DC, Amount)", "ixLedgerStatement"},
    {"ixVoucherDate", "CREATE INDEX IF NOT EXISTS ixVoucherDate ON Voucher(EntryDate)", "ixVoucherDateKindSub"},
    {"ixVoucherParty", "CREATE INDEX IF NOT EXISTS ixVoucherParty ON Voucher(PartyID)", "ixVoucherPartyBillNo"},
    {"ixInventoryItem", "CREATE INDEX IF NOT EXISTS ixInventoryItem ON Inventory(ItemId, EntryDate)",
     "ixInventoryItemStock"},
    {"ixInventoryBatch", "CREATE INDEX IF NOT EXISTS ixInventoryBatch ON Inventory(BatchID)", "ixInventoryBatchMoves"},
};

bool hasIndex(const Db &db, const char *name)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                     {QLatin1String(name)})
               .toInt() == 1;
}

class ServedIndexes : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 40;
        plan.items = 12;
        plan.vouchers = 900;
        plan.orders = 120;
        books = GenerateBooks(gCompanyDb, plan);
        // Half the items garments, whose orders the order summary sums (the
        // others stock the stock report lists), and the lines' group copies.
        gCompanyDb.exec("UPDATE Items SET SrNo = CASE WHEN ItemID % 2 = 0 THEN 'Y' ELSE 'N' END");
        gCompanyDb.exec("UPDATE Ledger SET AccountsGroupID = (SELECT a.AccountsGroupID FROM Account a "
                        "WHERE a.AccountID = Ledger.AccountID)");
    }

    // What the books' reads through these lookups answer, one text each.
    QStringList answers() const
    {
        const Db &db = gCompanyDb;
        const QDate from(2025, 4, 1), mid(2025, 10, 1), to(2026, 3, 31);
        QStringList out;
        const auto add = [&out](const QString &what, const QStringList &rows) {
            out << what + QLatin1String(": ") + rows.join(QLatin1Char('|'));
        };
        for (const auto mode : {TrialBalance::Mode::Summary, TrialBalance::Mode::Consolidated, TrialBalance::Mode::Closing}) {
            TrialBalance::TrialRequest r;
            r.mode = mode;
            r.groups = mode == TrialBalance::Mode::Closing;
            r.from = mid;
            r.to = to;
            r.hideZero = false;
            const TrialBalance::Loaded l = TrialBalance::Load(db, r);
            QStringList rows = l.totals;
            for (const QStringList &row : l.list)
                rows << row.join(QLatin1Char(','));
            for (const TrialBalance::GridRow &g : l.grid)
                rows << g.head + QLatin1Char(',') + g.dr + QLatin1Char(',') + g.cr;
            add(QStringLiteral("trial balance %1").arg(int(mode)), rows);
        }
        QStringList openings;
        for (qint64 id = books.firstPartyId; id <= books.lastPartyId; id += 7) {
            const QString name = db.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {id}).toString();
            openings << QString::number(LogBook::OpeningAt(db, LogBook::RequireAccount(db, name), mid), 'f', 2);
        }
        add(QStringLiteral("openings"), openings);
        StockReport::Request s;
        s.from = mid;
        s.to = to;
        QStringList stock;
        for (const QStringList &row : StockReport::Load(db, s, QStringLiteral("Average Purchase Price")).rows)
            stock << row.join(QLatin1Char(','));
        add(QStringLiteral("stock report"), stock);
        QStringList orders;
        for (const OrderSummary::ItemRow &row : OrderSummary::LoadItems(db, from, to))
            orders << row.join(QLatin1Char(','));
        add(QStringLiteral("order summary"), orders);
        // A party's vouchers, a group's lines, a batch's lines, a voucher's
        // tax rows in their order and a period's vouchers.
        for (const char *sql :
             {"SELECT group_concat(n, ',') FROM (SELECT count(*) AS n FROM Voucher WHERE PartyID BETWEEN ?1 AND ?2 "
              "GROUP BY PartyID ORDER BY PartyID)",
              "SELECT group_concat(n, ',') FROM (SELECT AccountsGroupID, count(*) AS n FROM Ledger "
              "WHERE AccountsGroupID IN (SELECT AccountsGroupID FROM Account) GROUP BY AccountsGroupID)",
              "SELECT group_concat(n, ',') FROM (SELECT (SELECT count(*) FROM Inventory i WHERE i.BatchID = b.BatchID) AS n "
              "FROM Batch b ORDER BY b.BatchID)",
              "SELECT group_concat(TaxableAmt || ':' || IGSTAmount, ',') FROM (SELECT TaxableAmt, IGSTAmount FROM VAT "
              "WHERE VoucherID IN (SELECT VoucherID FROM VAT ORDER BY VoucherID DESC LIMIT 5) ORDER BY VoucherID, rowid)",
              "SELECT count(*) || ',' || max(EntryDate) FROM Voucher WHERE EntryDate >= '2025-07-01' AND EntryDate < '2025-08-01'"})
            add(QLatin1String(sql), {db.scalar(QLatin1String(sql), QLatin1String(sql).contains(QLatin1String("?1"))
                                                                       ? QVariantList{books.firstPartyId, books.lastPartyId}
                                                                       : QVariantList{})
                                         .toString()});
        return out;
    }

    BooksSummary books;
};

TEST_F(ServedIndexes, TheOpeningDropsThemAndTheBooksReadTheSame)
{
    Db &db = gCompanyDb;
    for (const auto &e : kEarlier) {
        EXPECT_FALSE(hasIndex(db, e.name)) << e.name << " is in today's layout";
        db.exec(QLatin1String(e.sql));
    }
    const QStringList before = answers();
    ASSERT_GT(before.size(), 8);

    // The drop frees pages without zeroing them; the connection's own
    // setting for every later delete is given back.
    const int secure = db.scalar(QStringLiteral("PRAGMA secure_delete")).toInt();
    UpgradeDatabase(db);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA secure_delete")).toInt(), secure);
    for (const auto &e : kEarlier) {
        EXPECT_FALSE(hasIndex(db, e.name)) << e.name;
        EXPECT_TRUE(hasIndex(db, e.servedBy)) << e.servedBy;
    }
    EXPECT_EQ(answers(), before);

    // An earlier release opens the file and makes them again: it keeps
    // working with them, a save and its reads included, and the next
    // opening drops them again.
    for (const auto &e : kEarlier)
        db.exec(QLatin1String(e.sql));
    EXPECT_EQ(answers(), before);
    const qint64 voucher = db.scalar(QStringLiteral("SELECT max(VoucherID) FROM VAT")).toLongLong();
    {
        DbTransaction tx(db);
        for (const char *table : {"Ledger", "Inventory", "VAT", "Voucher"})
            db.exec(QStringLiteral("DELETE FROM %1 WHERE VoucherID = ?").arg(QLatin1String(table)), {voucher});
        tx.commit();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM VAT WHERE VoucherID = ?"), {voucher}).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const QStringList saved = answers();
    db.exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    UpgradeDatabase(db);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA secure_delete")).toInt(), 0);
    db.exec(QStringLiteral("PRAGMA secure_delete = %1").arg(secure));
    for (const auto &e : kEarlier)
        EXPECT_FALSE(hasIndex(db, e.name)) << e.name;
    EXPECT_EQ(answers(), saved);
}

// A file without the engine's statistics (a shop's: the program never
// analyses one): each garment's booked pieces are sought through its own
// lines by item and date, not through every order line of the period.
TEST_F(ServedIndexes, TheOrderSummarySeeksEachItemsLines)
{
    Db &db = gCompanyDb;
    UpgradeDatabase(db);
    ASSERT_FALSE(db.tableExists(QStringLiteral("sqlite_stat1")));
    QStringList statements;
    {
        StatementLog log(db);
        ASSERT_FALSE(OrderSummary::LoadItems(db, QDate(2025, 4, 1), QDate(2026, 3, 31)).isEmpty());
        statements = log.take();
    }
    ASSERT_EQ(statements.size(), 1);
    const QStringList plan = QueryPlan(db, statements.first());
    const QString text = plan.join(QLatin1Char('\n'));
    int itemSeeks = 0;
    for (const QString &step : plan) {
        EXPECT_FALSE(step.contains(QLatin1String("TransactionType=?"))) << text.toStdString();
        if (step.startsWith(QLatin1String("SEARCH ")) && step.contains(QLatin1String("(ItemId=?")))
            ++itemSeeks;
    }
    EXPECT_EQ(itemSeeks, 2) << text.toStdString();
}

}  // namespace served_indexes_test
