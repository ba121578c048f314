#pragma once
// The GSTR-1 sections computed from the company's VAT and Voucher rows for a
// period: B2B invoices, B2C small (by place of supply and rates), B2C large,
// documents issued, nil-rated/exempt/non-GST supplies and exports. Each
// loader is a function over the database that gives its rows as the texts
// the section windows show ("0.00" amounts without grouping, dates as
// "dd-MMM-yyyy" with English month names, plain rates such as 18 or 2.5,
// places of supply as "07-Delhi"). The windows and the GSTR-1 workbook and
// JSON writers read the same rows by column index, so the column order is
// the contract (the *Col enums).
//
// A loader is all or nothing: it gives its complete rows or throws (DbError),
// so a caller never files half a list. Dates are bound as ISO values; each
// section runs one query (documents issued: one per series).

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

class Db;

namespace Gstr1Sections {

using Rows = QList<QStringList>;

// "05-Apr-2024" and "05-Apr-24", with English month names.
QString LongDate(const QDate &date);
QString ShortDate(const QDate &date);

// The sums of the columns over the rows (amounts as the lists show them),
// each rounded to paise: the figures of the totals strips.
QList<double> RoundedSums(const Rows &rows, const QList<int> &columns);

// ---- B2B invoices: sales to registered parties, one row per voucher and rates ----
// A bill's rows follow the order its lines were entered; the place of
// supply is the bill's, else the party's state. The party's account id
// (hidden in the window) orders the parties of the return's file.
enum B2bCol {
    B2bGstin, B2bInvoiceNo, B2bDate, B2bName, B2bPlace, B2bBillAmount, B2bEcommerce, B2bRate, B2bTaxable,
    B2bIgstRate, B2bIgst, B2bCgstRate, B2bCgst, B2bSgstRate, B2bSgst, B2bCess, B2bTotalTax, B2bVoucherId, B2bRcm,
    B2bAccountId, B2bColumnCount
};
QStringList B2bHeadings();
// forFiling leaves out the rate-0 nil-rated, exempt and non-GST rows, which
// the return's files carry as nil-rated supplies only.
Rows B2bload(const Db &db, const QDate &from, const QDate &to, bool zeroRate, bool forFiling = false);

struct B2bTotals {
    QString bills, taxable, igst, cgst, sgst, additional, tax;  // txtV1 .. txtV7
};
// The totals boxes: amounts in Indian grouping, the additional tax in "0.00"
// ("0" for no rows). A voucher's bill amount counts once however many rate
// rows it has.
B2bTotals B2bTotal(const Rows &rows);
QStringList B2bCsvHeadings();
Rows B2bCsvRows(const Rows &rows);
QStringList B2bSheetHeadings();
QList<QVariantList> B2bSheetRows(const Rows &rows);

// ---- B2C small: supplies to unregistered parties by place of supply and rates ----
enum B2csCol {
    B2csBlank, B2csPlace, B2csTaxable, B2csIgstRate, B2csIgst, B2csCgstRate, B2csCgst, B2csSgstRate, B2csSgst,
    B2csAddRate, B2csAddAmount, B2csEcGstin, B2csColumnCount
};
QStringList B2csHeadings();
struct B2csOptions {
    bool zeroRate = true;
    // For the return's files: leave out the rate-0 nil rated, exempt and
    // non-GST rows (filed as nil-rated supplies) and the inter-state
    // invoices above the B2C large limit (filed as B2C large).
    bool forFiling = false;
    // Leave out the inter-state invoices above the B2C large limit only: the
    // window's list, whose large invoices the B2C large window lists.
    bool largeApart = false;
};
// A group without a state code is a local supply and joins the company's state.
Rows B2csload(const Db &db, const QDate &from, const QDate &to, const QString &companyStateCode,
              const B2csOptions &options = {});
struct B2csTotals {
    QString aggregate, igst, cgst, sgst, additional, tax;  // txtV1 .. txtV6
};
B2csTotals B2csTotal(const Rows &rows);
QStringList B2csCsvHeadings();
Rows B2csCsvRows(const Rows &rows);
QStringList B2csSheetHeadings();
QList<QVariantList> B2csSheetRows(const Rows &rows);

// ---- B2C large: inter-state invoices to unregistered parties above the limit ----
// The portal's limit of an invoice's value on its date: 2,50,000 up to
// 31-07-2024, 1,00,000 from 01-08-2024.
double B2clLimit(const QDate &invoiceDate);
// The condition of a VAT row (by its alias) that the B2C large section files.
QString B2clTest(const QString &vat);
// The condition of a note's VAT row whose original invoice is a bill of
// these books that the B2C large section files: such a note is filed among
// the notes to unregistered parties as "B2CL" and left out of B2C small.
QString B2clNoteTest(const QString &vat);
// The tax heads (hidden in the window) are what the return's file writes.
enum B2clCol { B2clVoucherId, B2clInvoiceNo, B2clDate, B2clValue, B2clPlace, B2clRate, B2clTaxable, B2clCess, B2clEcGstin,
               B2clIgst, B2clCgst, B2clSgst, B2clColumnCount };
QStringList B2clHeadings();
struct B2clResult {
    Rows rows;
    QString bills, taxable, igst, additional, tax;  // txtV1 .. txtV5
};
B2clResult B2clload(const Db &db, const QDate &from, const QDate &to);
QStringList B2clCsvHeadings();
Rows B2clCsvRows(const Rows &rows);

// ---- Documents issued ----
// Per nature of document (invoices: orders and sales of a sale type, and the
// I Form; credit notes: every spelling and sale returns), one row for each
// unbroken run of the period's printed numbers: its first and last bill
// number of the nature, the total and the cancelled documents of the nature
// (the bills of the range that were deleted, as the delete logged them). A
// run is the numbers the kinds of one printed series (VoucherStore::
// SeriesKinds) carried under one prefix, whatever their kind: a number
// another kind of the series holds neither ends a range nor counts in it; a
// number no document of the series carried in the period ends it.
enum DocsCol { DocsNature, DocsFrom, DocsTo, DocsTotal, DocsCancelled, DocsKind, DocsColumnCount };
QStringList DocsHeadings();
Rows LISTOFDOCS(const Db &db, const QDate &from, const QDate &to);
QStringList DocsCsvHeadings();
Rows DocsCsvRows(const Rows &rows);
QList<QVariantList> DocsSheetRows(const Rows &rows);

// ---- Nil rated, exempt and non-GST supplies: always four rows ----
enum NilCol { NilDescription, NilNilRated, NilExempted, NilNonGst, NilColumnCount };
QStringList NilHeadings();
Rows l1Load(const Db &db, const QDate &from, const QDate &to);
QStringList NilCsvHeadings();

// ---- Exports: the tax rows of sales under an export sale type ----
enum ExpCol { ExpVoucherId, ExpType, ExpInvoiceNo, ExpDate, ExpValue, ExpPort, ExpShippingBillNo, ExpShippingBillDate,
              ExpRate, ExpTaxable, ExpCess, ExpColumnCount };
QStringList ExportHeadings();
Rows LoadAllExportInvoice(const Db &db, const QDate &from, const QDate &to);
QStringList ExportCsvHeadings();
Rows ExportCsvRows(const Rows &rows);

}  // namespace Gstr1Sections
