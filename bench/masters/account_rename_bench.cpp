// Saving a renamed account whose name is copied into 100k posting lines (and
// the voucher, item-line and tax rows of a year of books): the whole save,
// with every copy rewritten, in one transaction.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include "common/Db.h"
#include "masters/AccountMaster.h"
#include "support/BooksGenerator.h"

namespace account_rename_bench {

// Times a rename by giving one party of generated books at least the requested number of ledger
// lines, then saving its form under a new name on each pass. Generating the books and topping up
// the ledger happen before the loop, so only the saves are timed.
static void BM_RenameAccountWith100kLedgerLines(benchmark::State &state)
{
    // Declared before db, so it is destroyed after it and the folder outlives the database object.
    QTemporaryDir dir;
    Db db(QStringLiteral("bench"));
    OpenBenchCompany(dir, db);
    BooksPlan plan;
    plan.vouchers = 20000;
    const BooksSummary books = GenerateBooks(db, plan);
    const qint64 id = books.firstPartyId;
    const qint64 lines = state.range(0);
    {
        DbTransaction tx(db);
        const qint64 existing = db.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = ?"), {id}).toLongLong();
        // Only the shortfall is added: with 300 lines already there, i runs from 300 to 99999 and
        // 99,700 rows go in. A party already at the target gets none.
        for (qint64 i = existing; i < lines; ++i) {
            db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, Amount, DC, Amount1, ON5) "
                                   "VALUES (?, ?, (SELECT AccountName FROM Account WHERE AccountID = ?), '2025-06-01', 10, 'D', 10, 0)"),
                    {i + 1, id, id});
        }
        tx.commit();
    }
    AccountMaster::AccountForm form = *AccountMaster::LoadAccount(db, id);
    int n = 0;
    for (auto _ : state) {
        // The counter makes every name differ from the last, so no pass saves an unchanged name.
        form[QStringLiteral("txtAccountName")] = QStringLiteral("Renamed Party %1").arg(++n);
        const auto r = AccountMaster::SaveAccount(db, form, false);
        if (!r.ok)
            state.SkipWithError(r.message.toUtf8().constData());
    }
    state.counters["ledger_lines"] =
        db.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE AccountID = ?"), {id}).toDouble();
}
BENCHMARK(BM_RenameAccountWith100kLedgerLines)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace account_rename_bench
