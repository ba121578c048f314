#pragma once
// Quick vouchers on top of the generated books: quick receipts and payments
// spread over the year (a busy day among them), and one party kept bill by
// bill with many open bills and the adjustments of earlier receipts, so that
// the counter screen's look-ups, lists and saves are measured on full books.

#include <QtCore/QDate>
#include <QtCore/QString>

#include "support/BooksGenerator.h"

class Db;

struct QuickBooks {
    qint64 busyPartyId = 0;
    QString busyParty;
    QString bankName;
    QDate busyDay;
    qint64 quickVouchers = 0;
};

// Adds `vouchers` quick vouchers (two ledger lines each, 60 of them on one
// cash day), `bills` bills of the busy party and `adjustments` adjustments
// of them by its receipts, in one transaction; stored balances refreshed.
QuickBooks AddQuickVoucherBooks(Db &db, const BooksSummary &books, qint64 vouchers, int bills, int adjustments);
