#pragma once
// The print staging rows of a GST voucher: one row per tax line, each
// repeating the party, the header, the totals, the charges and the firm.
// Beside the columns every GST voucher format reads (the firm's VAT number
// in c7 and its GSTIN in c8, the series' name in c12, the totals as plain
// numbers), each row carries what a tax invoice prints: the bill's title in
// T32, the bill total in words in M7, and the tax totals of the kinds the
// bill's place of supply charges as "0.00" texts: SGST in T41 and CGST in
// T42 within the state, IGST in T43 across states, the cess in T44 when
// there is any. A kind the bill doesn't charge stays empty, so a format can
// show the columns of the bill's own taxes by the bands that need them.
// Beside them go the fields every tax invoice carries (printing/TaxInvoice.h):
// the firm's address with its PIN and its state, the party's address and
// state, the place of supply, the names of the bill's taxes and each line's
// taxes with their rates; the line's quantity (its Unit box) in N16 and the
// rate it gives in N17, and in T16 the description without the head the
// list shows beside it. A note staged with its original invoice names it in
// OT46 ("Against Invoice No. ... dated ...").

#include <QtCore/QString>

class Db;

namespace GstVouchers {

struct GstVoucherDraft;

// The title the bill is printed under: for a sale, a purchase or an expense
// voucher its series' Invoice Heading, or, kept blank, "TAX INVOICE" (a
// series of retail invoices: "RETAIL INVOICE"), "PURCHASE VOUCHER" or
// "EXPENSE VOUCHER"; a sale return or credit note is a "CREDIT NOTE", a
// purchase return or debit note a "DEBIT NOTE".
QString BillTitle(const Db &companyDb, const QString &entryKind, const QString &typeName);

// Empties the staging table and writes the voucher's rows in one
// transaction; N1 holds the line order the bill dialog reads them by.
// Throws DbError (nothing written) when the party is not an account.
void GetPrintRecord(const Db &catalogDb, const Db &companyDb, const GstVoucherDraft &d);

}  // namespace GstVouchers
