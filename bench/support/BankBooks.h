#pragma once
// Bank entries of every kind added to generated books: four bank accounts
// (the first the busiest), a cheque book on each, entries spread over the
// year with cheque numbers and dates on the cheque kinds, charges on some
// transfers and drafts, and a clearing date on most entries. Every entry
// balances and posts as the bank entry window posts it. A share of the
// books' cash payments and receipts moves to the busiest bank, so its
// statement holds lines of every kind.

#include <QtCore/QDate>
#include <cstdint>

class Db;
struct BooksSummary;

struct BankBooks {
    qint64 firstBankId = 0;  // the busiest bank; the others follow it
    int banks = 0;
    qint64 entries = 0;
};

BankBooks GenerateBankEntries(Db &db, const BooksSummary &books, qint64 count, const QDate &yearStart,
                              double cashShareToBank = 0, std::uint32_t seed = 31);
