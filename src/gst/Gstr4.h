#pragma once
// The composition dealer's return GSTR-4 as list rows of text: the inward
// supplies (every purchase and expense voucher tax row), the purchase returns
// and notes, the tax on sales by rate and the purchases summed by supplier and
// rate, each page with its strip of seven total boxes. The window shows the
// rows; the two workbooks (the offline utility's sheets and the party
// summary) and the print read them back as shown.
//
// Each page is one query (the party's GSTIN and name are joined in), and the
// rows are built whole before the window shows them, so a failed load leaves
// the page as it was. A missing Account or Voucher row, or a Null bill or
// voucher number, gives empty cells. The notes page takes the inward notes
// (purchase returns and debit notes in every spelling the voucher screens
// write: "Debit Note", "DEBIT-NOTE", "Debit.Note"); the shop's own credit
// notes to customers are outward and stay off it. Database failures throw DbError, workbook failures
// std::runtime_error.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QStringList>

class Db;

namespace Gstr4 {

enum class Tab { Inward = 0, Notes = 1, Tax = 2, Party = 3 };

struct Row {
    QStringList cells;  // column 0 first
    bool red = false;   // a supplier without GSTIN: columns 1 on in red
};
using Rows = QList<Row>;

// A list and its seven boxes: "Total Bills Amount", "Taxable Amount",
// "IGST Amount", "CGST Amount", "SGST Amount", "Cess Amount", "Total Tax Amt".
struct Page {
    Rows rows;
    QStringList boxes;
};

// Column headings of the lists, column 0 first.
QStringList InwardHeadings();
QStringList NotesHeadings();
QStringList TaxHeadings();
QStringList PartyHeadings();

// Twelve cells a row: voucher id, GSTIN, bill number, date, value, rate,
// taxable, IGST, CGST, SGST, cess, place of supply. "Total Bills Amount"
// counts each voucher's total once; "Total Tax Amt" leaves the cess out.
Page InwardPage(const Db &db, const QDate &from, const QDate &to);
// Thirteen cells a row: voucher id, GSTIN, original bill number and date,
// note number and date, rate, taxable, IGST, CGST, SGST, cess (amounts as
// stored), place of supply. "Total Tax Amt" takes the cess in.
Page NotesPage(const Db &db, const QDate &from, const QDate &to);
// Four cells a row, by rate (a Null rate first, as 0): the GST sales' taxable
// value, CGST and SGST. Returns are not subtracted.
Rows TaxRows(const Db &db, const QDate &from, const QDate &to);
// Nine cells a row, by supplier name then rate: GSTIN, party, value (taxable,
// taxes and cess), rate, taxable, IGST, CGST, SGST, cess (with special cess).
// "Total Bills Amount" is the sum of the values, "Total Tax Amt" the sum of
// the taxes and cess.
Page PartyPage(const Db &db, const QDate &from, const QDate &to);

// The place of supply: "27-Maharashtra"; "0-" for a Null code; empty for "".
QString PlaceOfSupply(const QVariant &stateCode);

// ---- Workbooks ----

// A piece of a file name made from the company's name or GSTIN: "/" dropped,
// then reduced to a plain file name; empty text stays empty.
QString NamePiece(const QString &text);

// "GSTR4_<GSTIN>_<company>_<MMM>[ To <MMM>]-<yyyy of the from date>.xlsx",
// every piece reduced to a plain file name ("/" dropped from the company).
QString UtilityWorkbookName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to);
// The offline utility's sheets: "Home" B7 the GSTIN, "4-A&B(B2B)" one row
// per inward row from row 7 (B to F the list's texts, G "Yes", H "Regular",
// I the rate, J the taxable value and N the cess as numbers).
void WriteUtilityWorkbook(const QString &path, const QString &gstin, const Rows &inward);
// "GSTR4_Party_Summary_<GSTIN>_<company>_<MMM>[ To <MMM>]-<yyyy>.xlsx".
QString PartyWorkbookName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to);
// The party summary: B1 the company, B2 the title with the period, the
// headings in row 3, the rows' texts under them, all bordered.
void WritePartyWorkbook(const QString &path, const QString &companyName, const QDate &from, const QDate &to,
                        const QStringList &headings, const Rows &party);

// ---- Print ----

// One staged row per inward row with the company's name (c1) and GSTIN (c10)
// and the notes list as multi-line columns M1 to M14 (the last note first,
// each value followed by a carriage return), repeated on every row.
void StagePrint(const Db &catalog, const Db &company, const Rows &inward, const Rows &notes);
// The print's layout in Reports/.
QString PrintLayout();

}  // namespace Gstr4
