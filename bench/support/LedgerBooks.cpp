/*
 * Opens a generated company, adds one account and moves party lines of sale vouchers onto it; the
 * ledger gains no lines and their amounts stay as they were.
 */
#include "support/LedgerBooks.h"

#include "common/Db.h"
#include "common/globals.h"

LedgerBooks OpenLedgerBooks(const QString &folder, qint64 busyLines)
{
    BooksPlan plan = MillionLinePlan();
    plan.parties = 1980;
    plan.expenseAccounts = 20;
    LedgerBooks b;
    b.summary = OpenGeneratedCompany(folder, plan);
    b.busyAccountId = gCompanyDb.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
    DbTransaction t(gCompanyDb);
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, "
                                   "DC, OpBal1, Amount1, OT7) VALUES (?, 'Busy Party', 16, 'Sundry Debtors', 25000, 'D', "
                                   "25000, 25000, 'N.A')"),
                    {b.busyAccountId});
    // Matching the line's account with the voucher's own picks the party line and leaves the
    // bill's other lines alone. The number of changed rows is kept, because the books may hold
    // fewer such lines than asked for. The voucher's AccountID is not changed.
    b.busyLines = gCompanyDb.exec(
        QStringLiteral("UPDATE Ledger SET AccountID = ?, AccountName = 'Busy Party', OT5 = 'Sales', OM6 = 'Bill of the month' "
                       "WHERE rowid IN (SELECT l.rowid FROM Ledger l JOIN Voucher v ON v.VoucherID = l.VoucherID "
                       "WHERE v.TransactionType = 'Sale' AND l.AccountID = v.AccountID LIMIT ?)"),
        {b.busyAccountId, busyLines});
    t.commit();
    gCompanyDb.exec(QStringLiteral("ANALYZE"));
    // A year's books are read from the database file, not from a log of
    // one large write.
    gCompanyDb.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return b;
}
