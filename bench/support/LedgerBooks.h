#pragma once
// The ledger's benchmark books: the generator's year of about a million
// ledger lines over 2,000 accounts, with one party ("Busy Party") that
// carries the party lines of 50,000 sale bills, each with its item line.

#include <QtCore/QString>

#include "support/BooksGenerator.h"

struct LedgerBooks {
    BooksSummary summary;
    qint64 busyAccountId = 0;
    qint64 busyLines = 0;
};

// Makes the company in the folder (opened as gCompanyDb), with the plan of
// MillionLinePlan cut to 2,000 accounts, and moves the party lines of
// busyLines sale bills onto the busy party.
LedgerBooks OpenLedgerBooks(const QString &folder, qint64 busyLines = 50000);
