/*
 * Opens the generated company and adds two accounts: one receives plain postings, the other bills
 * with adjustments, and the first generated party gets further bills. Everything is inserted in
 * one transaction, with voucher and bill ids counted in memory. The fixed seed makes days and
 * amounts repeat from run to run, as long as the order of the draws stays the same.
 */
#include "support/InterestBooks.h"

#include <random>

#include "common/Db.h"
#include "common/globals.h"

namespace {

// Reads the highest id anew on each call, so the second account follows the first even inside the
// open transaction.
qint64 interestBooksAccount(const QString &name)
{
    const qint64 id = gCompanyDb.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, OpBal, DC, OpBal1, Amount1, CSTNo) "
                                   "VALUES (?, ?, 25000, 'D', 25000, 25000, '18')"),
                    {id, name});
    return id;
}

}  // namespace

InterestYear OpenInterestYear(const QString &folder)
{
    InterestYear y;
    const BooksPlan plan = MillionLinePlan();
    y.books = OpenGeneratedCompany(folder, plan);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> day(0, 364);
    std::uniform_int_distribution<int> amount(100, 50000);
    DbTransaction t(gCompanyDb);
    y.interestParty = interestBooksAccount(QStringLiteral("Interest Party"));
    y.billParty = interestBooksAccount(QStringLiteral("Bill Party"));
    qint64 voucher = gCompanyDb.NextIdMaxPlusOne(QStringLiteral("Voucher"), QStringLiteral("VoucherID"));
    for (int i = 0; i < 20000; ++i) {
        // Every third posting, from i = 0, is a credit: 6,667 receipts against 13,333 sales.
        // Amount stays positive while Amount1 carries the sign, so a receipt of 500 has -500
        // there.
        const bool debit = i % 3 != 0;
        const double a = amount(rng);
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, DC, Amount, Amount1, "
                                       "TranType, OT5, ON5) VALUES (?, ?, 'Interest Party', ?, ?, ?, ?, ?, 'Cash', 0)"),
                        {voucher++, y.interestParty, DbValue::isoDate(plan.yearStart.addDays(day(rng))),
                         debit ? "D" : "C", a, debit ? a : -a, debit ? "Sale" : "Receipt"});
    }
    // Bills: 5,000 of the bill party and 10,000 of other parties, each with
    // four adjustments on average.
    qint64 refId = 1;
    // The bill id is captured by reference and runs on across both calls, so the second account's
    // bills start at 5001 and share no id with the first's.
    auto bills = [&](qint64 account, const QString &name, int count) {
        for (int i = 0; i < count; ++i, ++refId) {
            const QDate d = plan.yearStart.addDays(day(rng));
            const double a = amount(rng);
            gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, VoucherID, TransactionType, AccountID, AccountName, "
                                           "Method, RefAmount, DC, DueDate, EntryDate, OT1) "
                                           "VALUES (?, ?, ?, 'Sale', ?, ?, 'New Ref', ?, 'D', ?, ?, ?)"),
                            {refId, refId, voucher++, account, name, a, DbValue::isoDate(d.addDays(30)), DbValue::isoDate(d),
                             QString::number(refId)});
            // Each adjustment repeats the bill's RefID and takes a fifth of it, so a bill of 1000
            // keeps 200 open. They fall 0, 10, 20 and 30 days after the bill, which can pass the
            // year's end.
            for (int k = 0; k < 4; ++k)
                gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, VoucherID, TransactionType, AccountID, "
                                               "AccountName, Method, RefAmount, DC, EntryDate) "
                                               "VALUES (?, ?, ?, 'Receipt', ?, ?, 'Adjustment', ?, 'C', ?)"),
                                {refId, refId, voucher, account, name, a / 5, DbValue::isoDate(d.addDays(10 * k))});
        }
    };
    bills(y.billParty, QStringLiteral("Bill Party"), 5000);
    bills(y.books.firstPartyId, QStringLiteral("Other"), 10000);
    t.commit();
    gCompanyDb.exec(QStringLiteral("ANALYZE"));
    // Must follow the commit, as SQLite cannot checkpoint from within an open write transaction.
    gCompanyDb.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return y;
}
