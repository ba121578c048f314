/*
 * Replaces the tax slabs and sale types, then rewrites parties, VAT rows and vouchers with values
 * worked out from their ids, so equal ids give an equal spread. The first function can add GST
 * vouchers beforehand and dresses everything in its own transaction. The second calls the first
 * and then lays the summary's values over the result, replacing the taxation type it had set. Each
 * ends with ANALYZE, so that SQLite plans its queries on the new spread of values.
 */
#include "GstReturnBooks.h"

#include "common/Db.h"

qint64 DressBooksForGstReturns(Db &db, const BooksSummary &books, qint64 gstVouchers)
{
    // Comes before the updates so that the added VAT rows are dressed along with the rest.
    if (gstVouchers > 0)
        GenerateGstVouchers(db, books, gstVouchers, 2, QDate(2025, 4, 1));
    DbTransaction t(db);
    db.exec(QStringLiteral("DELETE FROM VatSlab"));
    struct Slab {
        int id;
        const char *name;
        double rate;
        // Filled only for the slabs with rate 0, and empty for those that bear tax.
        const char *zero;
    } slabs[] = {{1001, "Nil Rated", 0, "Nil Rated"}, {1002, "Exempt", 0, "Exempt"}, {1003, "Non GST", 0, "Non GST"},
                 {1004, "Zero Rated", 0, "Zero Rated"}, {1005, "GST 0.25%", 0.25, ""}, {1006, "GST 3%", 3, ""},
                 {1007, "GST 5%", 5, ""},         {1008, "GST 12%", 12, ""},      {1009, "GST 18%", 18, ""},
                 {1010, "GST 28%", 28, ""},       {1011, "GST 1.5%", 1.5, ""},    {1012, "GST 40%", 40, ""}};
    for (const Slab &s : slabs)
        db.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, ZeroTaxType) VALUES (?,?,?,?)"),
                {s.id, QString::fromLatin1(s.name), s.rate, QString::fromLatin1(s.zero)});
    db.exec(QStringLiteral("DELETE FROM SaleType"));
    db.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, Region, TypeOfCentralTransaction) VALUES "
                           "(1, 'Retail', 'Local', ''), (2, 'Tax Invoice', 'Local', ''), "
                           "(3, 'Inter State', 'Central', 'Others'), (4, 'Export', 'Central', 'Export')"));
    // Even parties are registered; every fifth lies in another state.
    db.exec(QStringLiteral("UPDATE Account SET OT21 = CASE WHEN AccountID % 2 = 0 THEN "
                           "CASE WHEN AccountID % 5 = 0 THEN '07' ELSE '27' END || 'ABCDE' || "
                           "substr('0000' || AccountID, -4) || 'F1Z5' ELSE '' END, "
                           "OT23 = CASE WHEN AccountID % 5 = 0 THEN '07' ELSE '27' END WHERE AccountID BETWEEN ? AND ?"),
            {books.firstPartyId, books.lastPartyId});
    // Row 14 gets slab 1003 and sale type 3; bill numbers, accounts and totals already present are
    // kept. This must stay a statement of its own: the expressions of an SQLite UPDATE see the
    // row's old values, and the next update reads the AccountID and TaxSlabID set here.
    db.exec(QStringLiteral(
        "UPDATE VAT SET AccountID = coalesce(AccountID, PartyID), TaxSlabID = 1001 + (rowid % 12), TaxSystem = 'GST', "
        "SaleTypeID = 1 + (rowid % 4), "
        "PurchaseBillNo = coalesce(nullif(PurchaseBillNo, ''), 'B-' || VoucherID), "
        "TotalAmount = coalesce(TotalAmount, TaxableAmt * 1.05), "
        "SpecialCessAmt = CASE WHEN rowid % 7 = 0 THEN round(TaxableAmt / 100, 2) ELSE 0 END, "
        "AdditionalTaxAmount = 0"));
    // A row of account 10 becomes 'Central' with state 07. A row of account 12 is 'Local' with
    // state 27, or with an empty state when its rowid divides by 11, as 22 does. A row still
    // without an account counts as 0, hence 'Central' with 'Y'.
    db.exec(QStringLiteral(
        "UPDATE VAT SET Region = CASE WHEN coalesce(AccountID, 0) % 5 = 0 THEN 'Central' ELSE 'Local' END, "
        "StateCode = CASE WHEN coalesce(AccountID, 0) % 5 = 0 THEN '07' WHEN rowid % 11 = 0 THEN '' ELSE '27' END, "
        "InputTaxCredit = CASE WHEN coalesce(AccountID, 0) % 2 = 0 THEN 'Y' ELSE 'N' END, "
        "TaxationType = CASE WHEN rowid % 97 = 0 THEN 'RCM' ELSE 'Taxable' END, "
        "IGSTPercentage = (SELECT s.IGSTPercentage FROM VatSlab s WHERE s.VatSlabID = VAT.TaxSlabID), "
        "ZeroTaxType = (SELECT s.ZeroTaxType FROM VatSlab s WHERE s.VatSlabID = VAT.TaxSlabID)"));
    // Voucher 14 gets sale type 3 and, if it has no bill number, 'B-14'.
    db.exec(QStringLiteral("UPDATE Voucher SET SaleTypeID = 1 + (VoucherID % 4), "
                           "PurchaseBillNo = coalesce(nullif(PurchaseBillNo, ''), 'B-' || VoucherID) "
                           "WHERE TransactionType IN ('Sale', 'Sale Return', 'Credit Note')"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
    return db.scalar(QStringLiteral("SELECT count(*) FROM VAT")).toLongLong();
}

qint64 DressBooksForGstSummary(Db &db, const BooksSummary &books, qint64 gstVouchers)
{
    // The count still holds at the end, since the pass below updates rows and adds none.
    const qint64 rows = DressBooksForGstReturns(db, books, gstVouchers);
    DbTransaction t(db);
    // Needs the IGST rate and slab id of the first pass: a rate of 18 gives 9 and 9. Rows outside
    // the sale condition keep the slab name they had.
    db.exec(QStringLiteral(
        "UPDATE VAT SET "
        "TaxationType = CASE WHEN TransactionType = 'Purchase' AND VoucherID % 10 = 0 THEN 'Unregistered Dealer' ELSE 'Taxable' END, "
        "TaxCategory = CASE WHEN VoucherID % 5 = 0 THEN 'Services' ELSE 'Goods' END, "
        "SGSTPercentage = coalesce(IGSTPercentage, 0) / 2, CGSTPercentage = coalesce(IGSTPercentage, 0) / 2, "
        "TaxSlabName = CASE WHEN TransactionType = 'Sale' AND VoucherID % 3 <> 0 "
        "THEN (SELECT s.VatSlabName FROM VatSlab s WHERE s.VatSlabID = VAT.TaxSlabID) ELSE TaxSlabName END"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
    return rows;
}
