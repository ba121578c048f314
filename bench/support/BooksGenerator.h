#pragma once
// Makes a year of books of a chosen size in an open company database: parties
// and expense accounts, items with batches, and vouchers (sales, purchases,
// payments, receipts, journals) with their ledger lines, inventory lines and
// VAT rows. Every voucher balances. Used by benchmarks and by tests that
// compare computed figures with direct sums.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <cstdint>

class Db;
class QTemporaryDir;

struct BooksPlan {
    int parties = 200;          // sundry debtors and creditors
    int expenseAccounts = 20;
    int items = 100;
    int batchesPerItem = 2;
    qint64 vouchers = 5000;
    // Orders added after the vouchers, three lines each: a stitching line
    // still "Due" on every fifth order, else "Delivered", one more stitching
    // line delivered and a "Sale" line. No ledger lines.
    qint64 orders = 0;
    QDate yearStart = QDate(2025, 4, 1);
    double myBooksShare = 0.1;  // share of vouchers kept in the second books
    std::uint32_t seed = 42;
};

struct BooksSummary {
    qint64 accounts = 0;
    qint64 vouchers = 0;
    qint64 ledgerLines = 0;
    qint64 inventoryLines = 0;
    qint64 vatRows = 0;
    qint64 orders = 0;
    qint64 firstPartyId = 0;
    qint64 lastPartyId = 0;
};

// Adds the books to the database in one transaction. The fixed accounts of
// the template (cash 1, sales 4, purchase 5, tax 901-903) are used as they are.
BooksSummary GenerateBooks(Db &db, const BooksPlan &plan);

// Adds GST vouchers (SubType "GST Entry") of every entry kind, round-robin,
// spread over the year, each with linesPerVoucher VAT rows on the slabs of
// the template and a party of the parties range; the rows of notes and returns
// negated. Gives the number of vouchers written.
qint64 GenerateGstVouchers(Db &db, const BooksSummary &books, qint64 count, int linesPerVoucher,
                           const QDate &yearStart, std::uint32_t seed = 7);

// The plan of the large benchmarks: 5,000 accounts (4,960 parties, 20 expense
// accounts) and about a million ledger lines (2.7 a voucher); fewer vouchers
// with GARNAVO_BENCH_VOUCHERS set.
BooksPlan MillionLinePlan();
// Makes the company file Razidudiru12.mdb in the folder (the benchmark's
// program folder), opens it as gCompanyDb, adds the books and analyses them.
// With GARNAVO_BENCH_BOOKS_DIR set, the books made are kept there by their
// plan and a later run copies them instead of making them again.
BooksSummary OpenGeneratedCompany(const QString &folder, const BooksPlan &plan);
// Points the program folder at the temporary folder, makes an empty company
// database there from the template ("company.mdb") and opens it on db.
void OpenBenchCompany(const QTemporaryDir &dir, Db &db);
