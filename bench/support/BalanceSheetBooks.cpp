/*
 * Adds to generated books what a balance sheet and a depreciation chart need, in two transactions.
 * The first inserts capital, reserve, stock and asset accounts with journals for the assets, then
 * derives the accounts' primary groups and sets the closing stock. PrepareTrialBalanceBooks runs
 * between the two, and the second copies groups and names from the accounts to the ledger lines,
 * so it must come last.
 */
#include "support/BalanceSheetBooks.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "common/Db.h"
#include "support/TrialBalanceBooks.h"

// The assets get consecutive ids, so a caller reaches them all from firstAsset and assets.
BalanceSheetBooksMade PrepareBalanceSheetBooks(Db &db, int fixedAssets)
{
    BalanceSheetBooksMade made;
    {
        DbTransaction t(db);
        qint64 id = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
        // Takes a signed opening, debit positive: -250000 is stored as OpBal 250000 with DC 'C',
        // and as -250000 in OpBal1 and Amount1. Returns the id used and moves on to the next.
        auto account = [&](const QString &name, int group, double opening, double rate) {
            db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1, "
                                   "Amount1, AnnualDR) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {id, name, group, qAbs(opening), opening >= 0 ? QStringLiteral("D") : QStringLiteral("C"), opening,
                     opening, rate});
            return id++;
        };
        account(QStringLiteral("Partner A"), 1, -250000, 0);
        account(QStringLiteral("Partner B"), 1, -150000, 0);
        account(QStringLiteral("General Reserve"), 29, -50000, 0);
        account(QStringLiteral("Stock in Hand"), 15, 300000, 0);
        // id already points past the four accounts above, so it is the first asset's.
        made.firstAsset = id;
        made.assets = fixedAssets;
        const double rates[] = {10, 15, 40, 7.5};
        qint64 voucher = db.NextIdMaxPlusOne(QStringLiteral("Voucher"), QStringLiteral("VoucherID"));
        // Posts the amount to the asset and its opposite to account 1, so each voucher sums to
        // zero. A negative amount, a sale, credits the asset and debits account 1.
        auto journal = [&](qint64 asset, const QDate &date, double amount) {
            const QString iso = DbValue::toIsoDate(date);
            db.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType) VALUES (?, ?, 'Journal')"),
                    {voucher, iso});
            const char *const sql = "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, Amount, DC, Amount1, ON5, "
                                    "TranType) VALUES (?, ?, ?, ?, ?, ?, 0, 'Journal')";
            db.exec(QString::fromLatin1(sql),
                    {voucher, iso, asset, qAbs(amount), amount >= 0 ? QStringLiteral("D") : QStringLiteral("C"), amount});
            db.exec(QString::fromLatin1(sql),
                    {voucher, iso, 1, qAbs(amount), amount >= 0 ? QStringLiteral("C") : QStringLiteral("D"), -amount});
            ++voucher;
        };
        // For i = 3: opening 10411, rate 7.5, purchases of 2003 on 4 May and 1003 on 4 October,
        // and a sale of 503 on 4 September. The first purchases end by 27 September and the second
        // start on 1 October, which keeps them on either side of the half-year.
        for (int i = 0; i < fixedAssets; ++i) {
            const qint64 asset = account(QStringLiteral("Asset %1").arg(i + 1), 4, 10000 + 137 * i, rates[i % 4]);
            journal(asset, QDate(2025, 5, 1).addDays(i % 150), 2000 + i);
            journal(asset, QDate(2025, 10, 1).addDays(i % 150), 1000 + i);
            journal(asset, QDate(2025, 9, 1).addDays(i % 60), -(500 + i));
        }
        // The primary group of every account, as the account master keeps it.
        db.exec(QStringLiteral(
            "UPDATE Account SET UnderGroupID = (SELECT CASE WHEN g.AccountsGroupID IN (15, 31) THEN 0 "
            "WHEN g.PrimaryGroup = 'Y' OR g.AccountsGroupID IN (16, 17) THEN g.AccountsGroupID "
            "ELSE g.UnderGroupID END FROM AccountsGroup g WHERE g.AccountsGroupID = Account.AccountsGroupID)"));
        // Rises from 251000 for month 1 to 262000 for month 12. This only updates, so the month
        // rows must already exist.
        for (int m = 1; m <= 12; ++m)
            db.exec(QStringLiteral("UPDATE ClosingStock SET ClosingStockValue = ? WHERE Month = ?"), {250000 + 1000 * m, m});
        t.commit();
    }
    // Group names, the ledger lines' group, balanced openings.
    PrepareTrialBalanceBooks(db);
    DbTransaction t(db);
    // Must precede the ledger update, which copies this group.
    db.exec(QStringLiteral("UPDATE Account SET UnderGroupID = 1 WHERE UnderGroupID IS NULL AND AccountsGroupID = 1"));
    db.exec(QStringLiteral("UPDATE Ledger SET UnderGroupID = (SELECT a.UnderGroupID FROM Account a "
                           "WHERE a.AccountID = Ledger.AccountID), AccountName = coalesce(AccountName, "
                           "(SELECT a.AccountName FROM Account a WHERE a.AccountID = Ledger.AccountID))"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
    return made;
}
