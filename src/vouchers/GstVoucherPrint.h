#pragma once
// The print staging rows of a GST voucher: one row per tax line, each
// repeating the party, the header, the totals, the charges and the firm.

class Db;

namespace GstVouchers {

struct GstVoucherDraft;

// Empties the staging table and writes the voucher's rows in one
// transaction; N1 holds the line order the bill dialog reads them by.
// Throws DbError (nothing written) when the party is not an account.
void GetPrintRecord(const Db &catalogDb, const Db &companyDb, const GstVoucherDraft &d);

}  // namespace GstVouchers
