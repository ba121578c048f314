#pragma once
// Dresses generated books for the GST returns: twelve tax slabs (zero-rated
// kinds among them) spread over the VAT rows, local and inter-state rows,
// registered and unregistered parties with state codes, sale series with an
// export series, bill numbers and cess. Used by the return benchmarks and by
// tests that compare the returns with direct sums.

#include "BooksGenerator.h"

class Db;

// Adds GST vouchers of every kind to the books and dresses all VAT rows.
// Gives the number of VAT rows.
qint64 DressBooksForGstReturns(Db &db, const BooksSummary &books, qint64 gstVouchers = 10000);

// Dresses the books as above, then as the GST summary reads them: purchase
// rows of one voucher in ten under reverse charge ("Unregistered Dealer"),
// SGST and CGST rates of half the IGST rate, a goods-or-services category
// and, on two sale rows in three, the slab's name. Gives the number of VAT rows.
qint64 DressBooksForGstSummary(Db &db, const BooksSummary &books, qint64 gstVouchers = 10000);
