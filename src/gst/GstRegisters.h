#pragma once
// The GST registers of the return menus: the bill register (one line per
// voucher, or one per tax line when expanded), the bill-wise register (one
// line per bill with a column group for every set of tax rates of the
// period) and the date-wise register (one line per day and rate). Each
// loader is a function over the company database that gives the rows as the
// list shows them ("0.00" amounts, "dd-MM-yyyy" dates) or throws, so a
// window keeps its list when a load fails; totals are functions over rows.
//
// The kinds come as the menus hand them over, a quoted list, and reach the
// queries as bound values only (GstKinds). Returns and notes are told by one
// predicate in every register. An order's tax rows say "Sale" while its
// voucher row says "Order", so the voucher reads of the sale side take
// orders with sales. Nothing here writes to the database.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace GstRegisters {

using Rows = QList<QStringList>;

// Sale returns, purchase returns, credit and debit notes in every spelling
// the voucher screens have written; letter case counts.
bool IsReturnOrNote(const QString &kind);
// The kinds a voucher read takes for the tax-row kinds listed: "Order" is
// added when "Sale" is listed.
QStringList VoucherKinds(const QStringList &kinds);

// The texts the register shows of a figure.
QString RateText(double rate);  // "18", "2.5"

// ---- Bill register ----

enum SimpleCol {
    SId, SBillNo, SDate, SParty, SGstin, SBillAmt, STaxable, SSgst, SCgst, SIgst, SCess, SSplCess, SimpleColumnCount
};
enum ExpandedCol {
    EId, EBillNo, EDate, EParty, EGstin, EBillAmt, ETaxable, ERate, ESgst, ECgst, EIgst, ECess, ExpandedColumnCount
};
struct Columns {
    QStringList headings;
    QList<int> widths;  // twips, 0 hides
    QString alignment;  // one letter a column: l, r or c
};
// The eleven columns the list shows before its first load ("ID" to "Cess Amt").
Columns InitialColumns();
Columns SimpleColumns();
Columns ExpandedColumns();

struct BillRegister {
    Rows rows;
    QList<bool> reversed;  // per row: a return or note (drawn in red)
};
// One line per voucher of the kinds in the period, in date and number order;
// returns and notes with their amounts reversed, or left out when
// withReturns is false. The taxable value is basic amount plus margin
// discount; the party's GSTIN comes from its account (empty without one).
BillRegister SimpleLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, bool withReturns);
// One line per tax row of the kinds in the period, amounts as stored (notes
// are stored negative), the voucher's total on each of its lines.
BillRegister ExpandLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, bool withReturns);

struct Totals {
    QString bills, taxable, igst, cgst, sgst, additional, tax;  // txtV1 .. txtV7
};
// Bills = taxable + tax, tax = IGST + CGST + SGST. The additional-tax total is
// kept apart from the tax: cess only in the expanded list, cess plus
// SpecialCessAmt in the one-line-per-bill list.
Totals BillRegisterTotal(const Rows &rows, bool expanded);

// The register's workbook: the company across A1:I1, the period line
// across A2:I2, the headings (without "ID") on the blue fill in row 3 and
// the lines from row 4, dates as dates shown "dd-MMM-yy", amounts as
// numbers. Throws std::runtime_error.
void WriteBillRegisterWorkbook(const QString &path, const QString &companyName, const QDate &from, const QDate &to,
                               const QStringList &headings, const Rows &rows);

// ---- Bill-wise register ----

struct RateSet {
    double igst = 0, cgst = 0, sgst = 0, additional = 0, special = 0;
    bool operator==(const RateSet &o) const
    {
        return igst == o.igst && cgst == o.cgst && sgst == o.sgst && additional == o.additional && special == o.special;
    }
};
// The four bill classes the check boxes show; all ticked lists every class.
struct ClassFilter {
    bool b2bLocal = true, b2cLocal = true, b2bInterstate = true, b2cInterstate = true;
};

struct BillWise {
    QList<RateSet> sets;
    Columns columns;  // "ID" .. "Bill Amt", "0 %", six a set, "Taxable Amt", "Tax Amt", "Total Amt"
    Rows rows;
};
// The six load-time columns of the window.
Columns BillWiseInitialColumns();
// The columns of a run over the rate sets given (none hidden).
Columns BillWiseColumns(const QList<RateSet> &sets);
// The rate sets of the period's tax rows of the kinds (rate not 0), Null
// rates read as 0, by IGST, CGST, SGST, cess and special-cess rate.
QList<RateSet> RateSets(const Db &db, const QDate &from, const QDate &to, const QStringList &kinds);
// One line per bill of the period (voucher kinds, without those of a sale
// type that is not to be shown), its tax rows spread over the rate sets.
// A bill whose class box is clear is left out; a bill whose first tax row
// names no known class is always listed. The amount columns that add up to
// zero get width 0.
BillWise BillWiseLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, const ClassFilter &filter);
// The bill-wise workbook: headings (without "ID") on the purple fill in row
// 1, the lines from row 2, a "Total" row under them summing every column
// from "Bill Amt" on (0 when there are no lines). Throws std::runtime_error.
void WriteBillWiseWorkbook(const QString &path, const QStringList &headings, const Rows &rows);

// ---- Date-wise register ----

enum DateWiseCol {
    DwDay, DwDate, DwBills, DwBillAmt, DwRate, DwTaxable, DwSgst, DwCgst, DwIgst, DwCess, DateWiseColumnCount
};
Columns DateWiseColumns();
// One line per day and rate of the kinds' tax rows in the period whose
// (input tax credit, region) pair is one of the ticked classes; no class
// ticked lists nothing. The first line of a day carries the day, its bill
// range (lowest and highest bill number as text) and the total of its bills.
Rows DateWiseLoad(const Db &db, const QDate &from, const QDate &to, const QString &kinds, const ClassFilter &filter);
// Bills = the "Bill Amt" column; tax = IGST + CGST + SGST.
Totals DateWiseTotal(const Rows &rows);

}  // namespace GstRegisters
