#pragma once
// The three lists of the GSTR-2A reconciliation for a period, each one query:
// - Matched: the period's taxed purchase rows from registered suppliers
//   (VAT kind "Purchase", input-tax credit "Y", rate not 0) whose supplier's
//   current GSTIN (Account.OT21) and bill number (Voucher.PurchaseBillNo)
//   are among the imported portal invoices (GSTR2A GSTIN and inum);
// - SoftwareOnly: the same rows that are not among them;
// - PortalOnly: the period's imported "b2b" lines for which no voucher of
//   an account with that GSTIN carries that bill number, whatever its kind
//   or date.
// The comparisons ignore letter case and trim nothing; a missing text (no
// account, no voucher row, a Null column) compares as the empty text, so a
// tax row without its account or voucher is listed as not filed. A period
// whose first day lies after its last lists nothing.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

class Db;

namespace Gstr2aRecon {

enum class List { Matched, SoftwareOnly, PortalOnly };

// One grid row: the program's own values in the purchase lists (voucherId
// set), the imported values in the portal list (voucherId 0).
struct Row {
    qint64 voucherId = 0;
    QString gstin, invoiceNo;
    QDate date;
    double value = 0, rate = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    QString pos;  // the purchase's StateCode ("0" when Null), the portal's pos
};

QList<Row> Load(const Db &db, List list, const QDate &from, const QDate &to);

// The strip under the grid. The bills' value counts each voucher once in
// the purchase lists and each GSTIN and invoice number (letter case aside)
// once in the portal list, as a bill split over tax rates is one bill.
struct Totals {
    double billValue = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    double tax() const { return igst + cgst + sgst + cess; }
};
Totals Sum(const QList<Row> &rows);

// The texts of the seven boxes: "0" for the six sums and "0.00" for the
// tax when nothing is listed, otherwise each figure as "0.00".
QStringList TotalTexts(const Totals &totals, bool empty);

// The grid's cells of a row, columns 0 to 11 (plain number forms).
QStringList Cells(const Row &row);
QStringList Headings();

}  // namespace Gstr2aRecon
