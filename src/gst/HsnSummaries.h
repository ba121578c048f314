#pragma once
// The HSN summaries of the GST returns. The date-wise summary lists, for the
// voucher kinds a menu hands over (sales and their notes, or purchases, their
// notes and expense vouchers), one line per date, HSN code and rate with the
// summed amounts; notes are stored negative and net against their supplies.
// Loaders give their complete rows or throw.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace HsnSummaries {

using Rows = QList<QStringList>;

// The names of the HSN codes the items carry, for every HSN summary: by code
// (CodeKey: compared without case, a missing and an empty code being one),
// the alphabetically first group name of the code's items and the first GST
// unit code of their primary units. Two grouped queries over all codes.
QString CodeKey(const QVariant &code);
struct CodeNames {
    QHash<QString, QString> description, uqc;
    QString descriptionOf(const QString &key) const;  // "General" when none
    QString uqcOf(const QString &key) const;          // "UNT-UNITS" when none
};
CodeNames ReadCodeNames(const Db &db);

// The seven figures of a summary's totals strip (txtV1 .. txtV7), each sum
// rounded to paise and written in Indian grouping; the tax is IGST, CGST,
// SGST and the additional tax together.
struct Totals {
    QString qty, taxable, igst, cgst, sgst, additional, tax;
};

// ---- HSN codes of the outward supplies: one line per code ----
enum HsnCol {
    HsnCode, HsnDescription, HsnUqc, HsnQty, HsnTotalValue, HsnTaxable, HsnIgst, HsnCgst, HsnSgst, HsnCess, HsnRate,
    HsnColumnCount
};
QStringList HsnHeadings();
struct HsnResult {
    Rows rows;
    int blankCodes = 0;  // lines whose code is missing or empty (they come first)
};
// Sales, sale returns and credit notes of the period by HSN code, notes
// netting their supplies. The description is the alphabetically first
// group name of the code's items ("General" when none), the UQC the first
// GST unit code of their primary units ("UNT-UNITS" when none), the quantity
// the pieces of the item lines carrying the code on the vouchers listed, and
// the rate that of the code's rows with the largest taxable value in the
// period (the lower rate on a tie).
HsnResult HSNCodeload(const Db &db, const QDate &from, const QDate &to);
// "2 Errors ! HSN Code can't be blank".
QString BlankCodesText(int blankCodes);
Totals HsnTotal(const Rows &rows);
QStringList HsnCsvHeadings();
Rows HsnCsvRows(const Rows &rows);

// ---- HSN codes of the return file: by half, code and rate ----
struct HsnFilingRow {
    bool registered = false;  // sales and notes to parties with a GSTIN
    QString code, description, uqc;
    double rate = 0, qty = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
};
// The outward supplies of HSNCodeload split into the supplies to registered
// parties (first) and the rest, one row per code and rate of each half, in
// code then rate order; description and UQC as HSNCodeload gives them. A
// voucher's pieces of a code count at the rate of their item lines when the
// voucher has tax rows of the code at that rate, else at the lowest rate of
// its rows of the code, so every piece is counted once. Throws DbError.
QList<HsnFilingRow> HsnFilingLoad(const Db &db, const QDate &from, const QDate &to);
// The bill numbers of the outward supplies of HSNCodeload that carry each
// code (by CodeKey; a blank and a NULL code are one key), in date then bill
// order, each bill once. Throws DbError.
QHash<QString, QStringList> BillsOfCodes(const Db &db, const QDate &from, const QDate &to);

// ---- Date-wise HSN summary ----

enum DateWiseCol {
    DwDate, DwHsn, DwQty, DwTaxable, DwRate, DwIgst, DwSgst, DwCgst, DwCess, DwNet, DwColumnCount
};
QStringList DateWiseHeadings();
// kinds: a quoted list as the menus write it ("'Sale','Sale Return'").
Rows DateWiseLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds);
// Exact sums rounded once, in Indian grouping; "Total Qty" is always 0.00.
Totals DateWiseTotal(const Rows &rows);

// ---- HSN quantity register: one line per tax row of the kinds given ----
enum QtyRegisterCol {
    QrId, QrDate, QrBillNo, QrParty, QrGstin, QrHsn, QrQty, QrTaxable, QrRate, QrSgst, QrCgst, QrIgst, QrCess,
    QrColumnCount
};
QStringList QtyRegisterHeadings();
// A voucher's date, bill, party and the party's GSTIN stand on its first
// line only; a code's quantity on a voucher (its item lines' pieces) on the
// first line of that code only, so a code at two rates is counted once.
Rows SimpleLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds);
Totals QtyRegisterTotal(const Rows &rows);
// The register's own workbook (company, title, headings on blue, dates as
// dates, no id column) written at the path; throws std::runtime_error.
void WriteRegisterWorkbook(const QString &path, const QString &companyName, const QDate &from, const QDate &to,
                           const Rows &rows);

}  // namespace HsnSummaries
