/*
 * Loads the purchase bills of a period as rows of display text, totals them, lists the lines of
 * one bill, deletes bills by id, stages two prints and writes two workbooks. LoadBillList does the
 * searching and formatting once; TotalBills, StageBillListPrint and WriteBillListWorkbook then
 * work from its finished texts, so they agree with what the list shows. BillLines,
 * DeletePurchaseBills and WriteInvoiceSheet start from voucher ids instead and read the stored
 * rows afresh. Captions and cells are matched purely by position, so a column added, moved or
 * dropped on one side must change on the other too. Apart from constant lists the functions keep
 * nothing between calls; the bulk delete also depends on the global gFreezeSaleDate.
 */
#include "printing/ReportPrintPipeline.h"
#include "purchases/PurchaseBillList.h"

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/VoucherStore.h"
#include "common/XlsxBook.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modAmountInWords.h"
#include "common/modUpdateMasterBalance.h"
#include "masters/VoucherTypes.h"
#include "purchases/PurchaseLookups.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace Purchases {

namespace purchasebilllist {

QString textOf(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// A stored number as text the way it was stored: whole amounts without
// decimals.
QString storedNumber(const QVariant &v) { return v.isNull() ? QString() : PlainNumber(v.toDouble()); }

// NULL counts as zero here, so an amount column always carries a figure, whereas storedNumber
// leaves a NULL blank.
QString amount2(const QVariant &v) { return Format2(v.isNull() ? 0.0 : v.toDouble()); }

// The condition of a search entry: an SQL fragment with one "?" for the
// pattern, matched on the bill row "v".
struct SearchColumn {
    // The text offered in the search box, which is also the lookup key: rewording an entry changes
    // what callers must pass.
    const char *entry;
    // Holds exactly one "?", because LoadBillList binds one value for each condition it appends; a
    // second placeholder would shift the bound values. A null pointer marks an entry that filters
    // nothing.
    const char *condition;
};

// The typed text keeps the pattern language of the search box ("*", "?",
// "#"), as the list always allowed; it matches the start of the value.
const SearchColumn kSearchColumns[] = {
    {"PartyName", "ACCESSLIKE(?, v.PartyName)"},
    {"Bill No.", "ACCESSLIKE(?, v.PurchaseBillNo)"},
    {"Remarks", "ACCESSLIKE(?, v.LongNarration)"},
    {"Vch No.", "ACCESSLIKE(?, CAST(v.VchNo AS TEXT))"},
    {"Total Amount", "ACCESSLIKE(?, CASE WHEN v.TotalAmount = CAST(v.TotalAmount AS INTEGER) "
                     "THEN CAST(CAST(v.TotalAmount AS INTEGER) AS TEXT) ELSE CAST(v.TotalAmount AS TEXT) END)"},
    {"PaymentTerms", "ACCESSLIKE(?, v.PaymentTerms)"},
    {"Transport", "ACCESSLIKE(?, v.Transport)"},
    {"VehicleNo", "ACCESSLIKE(?, v.VehicleNo)"},
    {"GRRRNo", "ACCESSLIKE(?, v.GRRRNo)"},
    {"Station", "ACCESSLIKE(?, v.Station)"},
    {"Freight", "ACCESSLIKE(?, v.Freight)"},
    // A purchase has no sale type: the entry is offered and filters nothing.
    {"SaleTypeName", nullptr},
    {"PurchaseTypeName", "v.PurchaseTypeID IN (SELECT PurchaseTypeID FROM PurchaseType WHERE ACCESSLIKE(?, PurchaseTypeName))"},
    {"AccountName", "ACCESSLIKE(?, v.AccountName)"},
    {"Agent", "ACCESSLIKE(?, v.BrokerName)"},
    {"Customer Name : Cash", "ACCESSLIKE(?, v.FarmerName)"},
    {"Address : Cash", "ACCESSLIKE(?, v.Address)"},
    {"City / Village  :  Cash", "ACCESSLIKE(?, v.VillageName)"},
    {"Contact No. 1", "ACCESSLIKE(?, v.ContactNo1)"},
    {"Contact No. 2", "ACCESSLIKE(?, v.ContactNo2)"},
    {"A/c Group", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, AccountsGroupName))"},
    {"City", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, City))"},
    {"GST No.", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, OT21))"},
    {"Adhar Card No.", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, OT22))"},
    {"State", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, State))"},
    {"State Code", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, OT23))"},
    {"TIN No.", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, TINNo))"},
    {"Phone", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, Phone))"},
    {"Mobile", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, Mobile))"},
    // The party's card number, held as a number.
    {"U.Card No.", "v.PartyID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, CASE WHEN ON3 = CAST(ON3 AS INTEGER) "
                   "THEN CAST(CAST(ON3 AS INTEGER) AS TEXT) ELSE CAST(ON3 AS TEXT) END))"},
    {"EWBNo", "ACCESSLIKE(?, v.EWBNo)"},
};

// The comparison is exact, including case and spacing. An unknown entry and one without a
// condition both come back as nullptr, and LoadBillList treats them alike by adding no filter.
const char *conditionOf(const QString &entry)
{
    for (const SearchColumn &c : kSearchColumns)
        if (entry == QLatin1String(c.entry))
            return c.condition;
    return nullptr;
}

QDate storedDate(const QVariant &v) { return DbValue::fromStoredDate(v); }

}  // namespace purchasebilllist

const QStringList &BillSearchEntries()
{
    // Built once from kSearchColumns on the first call, so the offered entries and the conditions
    // behind them cannot drift apart, and the table's order is the order of the choices.
    static const QStringList entries = [] {
        QStringList l;
        for (const auto &c : purchasebilllist::kSearchColumns)
            l << QLatin1String(c.entry);
        return l;
    }();
    return entries;
}

QStringList BillListRow::columns() const
{
    // The same ten positions as BillListCaptions. The id sits at index 1, and
    // WriteBillListWorkbook removes that index from both lists, so moving it here would drop the
    // wrong column there.
    return {date, QString::number(id), billNo, party, remarks, challan, grNo, charges, cash, credit};
}

const QStringList &BillListCaptions()
{
    static const QStringList captions = {QStringLiteral("Date"),    QStringLiteral("ID"),      QStringLiteral("Bill No."),
                                         QStringLiteral("Party Name"), QStringLiteral("Remarks"), QStringLiteral("Challan"),
                                         QStringLiteral("GR No."),  QStringLiteral("Charges"), QStringLiteral("Cash"),
                                         QStringLiteral("Credit")};
    return captions;
}

// The SQL text and the list of bound values grow side by side: kind first, then the days of the
// period, then up to two search patterns. A new condition with a "?" must add its value at the
// same point in that order. If the two terms flags are equal, both set or both clear, no terms
// condition is added and bills of all terms are listed.
QList<BillListRow> LoadBillList(const Db &db, const BillListQuery &query)
{
    using namespace purchasebilllist;
    QString sql = QStringLiteral("SELECT v.EntryDate, v.VoucherID, v.PurchaseBillNo, v.PaymentTerms, v.PartyName, v.FarmerName, "
                                 "v.Address, v.ContactNo1, v.City, v.LongNarration, v.BillSundryAmount, v.TotalAmount "
                                 "FROM Voucher v WHERE v.TransactionType = ? AND v.SubType = 'Target' AND ");
    // The span brings its condition and the values for it together; the condition is written for
    // the alias "v", which the FROM clause has to keep.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), query.from, query.to);
    sql += days.condition;
    QVariantList args{query.kind};
    args << days.values;
    // The terms filter follows the columns: a bill is a cash bill when its
    // terms say "Cash", a credit bill otherwise (other or missing terms too).
    if (query.cashBills != query.creditBills)
        sql += query.cashBills ? QStringLiteral(" AND v.PaymentTerms = 'Cash'")
                               : QStringLiteral(" AND coalesce(v.PaymentTerms, '') <> 'Cash'");
    for (int i = 0; i < 2; ++i) {
        // An empty search box asks for nothing.
        if (query.searchText[i].isEmpty())
            continue;
        // The two searches are joined with AND, so a bill must meet both. An entry without a
        // condition adds neither SQL nor a value, which keeps the placeholders and the values
        // equal in number.
        if (const char *c = conditionOf(query.searchEntry[i])) {
            sql += QStringLiteral(" AND ") + QLatin1String(c);
            // The typed text is bound as a value and never becomes part of the SQL. With the added
            // star "ab" becomes "ab*" and finds values starting with ab, while a typed "*ab"
            // becomes "*ab*" and finds ab anywhere.
            args << query.searchText[i] + QLatin1Char('*');
        }
    }
    // Bills of the same day follow their voucher number; prints and workbooks made from these rows
    // inherit this order.
    sql += QStringLiteral(" ORDER BY v.EntryDate, v.VchNo");
    QSqlQuery q = db.query(sql, args);
    QList<BillListRow> rows;
    const QString sep = QStringLiteral(" : ");
    while (q.next()) {
        BillListRow r;
        r.date = FormatDMY(storedDate(q.value(0)));
        r.id = q.value(1).toLongLong();
        r.billNo = textOf(q.value(2));
        // The same exact test as the terms filter in the SQL, so with only one kind asked for,
        // each row's amount lands in that kind's column. Missing or other terms count as credit.
        const bool cash = textOf(q.value(3)) == QLatin1String("Cash");
        // A cash bill shows the party, the customer, the address and the contact number; a credit
        // bill shows the party and its city. Separators stay even around empty parts: party
        // "Cash", customer "X", no address and contact "98" give "Cash : X :  : 98".
        r.party = cash ? textOf(q.value(4)) + sep + textOf(q.value(5)) + sep + textOf(q.value(6)) + sep + textOf(q.value(7))
                       : textOf(q.value(4)) + sep + textOf(q.value(8));
        r.remarks = textOf(q.value(9));
        const QVariant charges = q.value(10);
        // No charges and zero charges both leave the cell empty, unlike the bill amount, which is
        // written even when it is zero.
        if (!charges.isNull() && charges.toDouble() != 0)
            r.charges = storedNumber(charges);
        (cash ? r.cash : r.credit) = amount2(q.value(11));
        rows << r;
    }
    return rows;
}

// Adds up the formatted texts of the rows, not the stored amounts, so the totals match the figures
// a reader would add by hand. An empty list gives the formatted zero twice.
BillListTotals TotalBills(const QList<BillListRow> &rows)
{
    double cash = 0, credit = 0;
    for (const BillListRow &r : rows) {
        // Each partial sum goes through Format2 and back to a number, so the tiny binary
        // remainders of adding decimals do not build up over a long list: 0.1 + 0.2 carries on as
        // 0.3 and not as 0.30000000000000004.
        cash = Val(Format2(cash + Val(r.cash)));
        credit = Val(Format2(credit + Val(r.credit)));
    }
    // The Indian digit grouping is applied only to the end result; the running sums stay plain
    // numbers because Val has to read them back.
    return {FormatIndianAmount(cash), FormatIndianAmount(credit)};
}

const QStringList &BillLineCaptions()
{
    static const QStringList captions = {QStringLiteral("ID"),     QStringLiteral("Item Name"), QStringLiteral("Qty"),
                                         QStringLiteral("Free"),   QStringLiteral("Rate"),      QStringLiteral("Value"),
                                         QStringLiteral("D%"),     QStringLiteral("Discount"),  QStringLiteral("Tax %"),
                                         QStringLiteral("Tax Amt"), QStringLiteral("Amount")};
    return captions;
}

// Gives eleven texts a line in the order of BillLineCaptions. The SELECT list, the captions and
// the loop bounds below depend on one another. A voucher without inventory rows gives an empty
// list.
QList<QStringList> BillLines(const Db &db, qint64 voucherId)
{
    using namespace purchasebilllist;
    QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, ItemName, Qty, Free, SelectedPrice, BasicAmount, DiscountRate, "
                                          "DiscountAmt, TaxPercentage, TaxAmount, Subtotal FROM Inventory WHERE VoucherID = ? "
                                          "ORDER BY rowid"),
                           {voucherId});
    QList<QStringList> lines;
    while (q.next()) {
        QStringList l{textOf(q.value(0)), textOf(q.value(1)), PlainNumber(q.value(2).toDouble()),
                      PlainNumber(q.value(3).toDouble())};
        // Columns 4 to 10 run from the rate to the line amount, the two percentages among them,
        // and all take the Format2 form.
        for (int c = 4; c <= 10; ++c)
            l << amount2(q.value(c));
        lines << l;
    }
    return lines;
}

// ---- Bulk delete --------------------------------------------------------------------

const QStringList &BulkDeleteTables()
{
    // The list handed to VoucherStore::DeleteVoucher for each bill. A table that gains rows
    // belonging to a voucher has to be named here too, or the bulk delete does not ask for its
    // rows to go.
    static const QStringList tables = {QStringLiteral("Voucher"), QStringLiteral("VoucherMaster"),
                                       QStringLiteral("Inventory"), QStringLiteral("VAT"),
                                       QStringLiteral("Ledger"),  QStringLiteral("Ref"),
                                       QStringLiteral("Serials"), QStringLiteral("Tran1"),
                                       QStringLiteral("BillSundryTransaction")};
    return tables;
}

QString BulkDeleteQuestion()
{
    return QStringLiteral("This command will permanently delete the selected entries\rentries once deleted will not be "
                          "accessible any more\r\rAre you sure to delete.......?");
}

// All bills are handled in one transaction that is committed after the last of them, so an
// exception halfway leaves the commit undone. Frozen bills do not stop the run: they are noted in
// the result and the remaining ids go on.
BulkDeleteResult DeletePurchaseBills(const Db &db, const QList<qint64> &voucherIds)
{
    BulkDeleteResult result;
    DbTransaction tx(db);
    for (const qint64 id : voucherIds) {
        QSqlQuery q = db.query(QStringLiteral("SELECT EntryDate, PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {id});
        // An id without a Voucher row has no date to test, so it goes straight to DeleteVoucher,
        // whose return value decides whether it counts.
        if (q.next()) {
            // A bill of a frozen period stays, whatever date the list shows.
            const QDate stored = DbValue::fromStoredDate(q.value(0));
            // The freeze date itself is still frozen: with a freeze at 31 March, a bill of 31
            // March stays and one of 1 April can go. A bill without a readable date stays as well,
            // since it cannot be shown to lie after the freeze. An invalid freeze date means that
            // nothing is frozen.
            if (gFreezeSaleDate.isValid() && !(stored.isValid() && stored > gFreezeSaleDate)) {
                result.kept << QStringLiteral("Bill No. %1 of %2").arg(q.value(1).toString(), FormatDMY(stored));
                // Keeps the first valid date met in the order of the ids passed in, which need not
                // be the earliest one. It stays invalid when nothing was kept or no kept bill had
                // a readable date.
                if (!result.firstFrozen.isValid())
                    result.firstFrozen = stored;
                continue;
            }
        }
        // Only a result above zero adds to the count, so an id for which nothing was removed is
        // not reported as a deleted bill.
        if (VoucherStore::DeleteVoucher(db, id, BulkDeleteTables()) > 0)
            ++result.deleted;
    }
    tx.commit();
    return result;
}

QString BulkDeleteMessage(const BulkDeleteResult &result)
{
    // Only exactly one takes the singular, so zero reads "0 Purchase Bills Deleted Successfully".
    // Kept bills follow after a carriage return, each with its number and date, separated by
    // commas.
    QString text = result.deleted == 1 ? QStringLiteral("1 Purchase Bill Deleted Successfully")
                                       : QStringLiteral("%1 Purchase Bills Deleted Successfully").arg(result.deleted);
    if (!result.kept.isEmpty())
        text += QStringLiteral("\rNot deleted, data frozen: ") + result.kept.join(QStringLiteral(", "));
    return text;
}

// ---- Print --------------------------------------------------------------------------

qint64 StageBillListPrint(const Db &catalogDb, const Db &companyDb, const QList<BillListRow> &rows, const QDate &from,
                          const QDate &to)
{
    // Works from the rows already loaded, so the print holds the same bills in the same order as
    // the list; the two dates only fill the period text and filter nothing.
    ReportPrintPipeline::StageHeader head;
    head.heading = QStringLiteral("PURCHASE BILL LIST ");
    head.period = FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    // The list's own header cells, as its layout reads them.
    head.extra = {{QStringLiteral("M1"), head.heading}, {QStringLiteral("T11"), QStringLiteral("Bill No.")}};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const BillListRow &r : rows) {
        ReportPrintPipeline::StageRow row;
        // The two amounts are turned back into numbers for the N columns, while the t columns take
        // the texts as shown.
        row.values = {{QStringLiteral("t1"), r.date},    {QStringLiteral("t2"), r.billNo},  {QStringLiteral("t3"), r.party},
                      {QStringLiteral("t4"), r.remarks}, {QStringLiteral("N6"), Val(r.cash)}, {QStringLiteral("N7"), Val(r.credit)}};
        staged << row;
    }
    ReportPrintPipeline::Stage(catalogDb, &companyDb, staged, head);
    // The count of bills staged, which is zero for an empty list; Stage is called in that case
    // too.
    return staged.size();
}

// Prints from the draft in memory: the lines, totals and party name are taken from it as they
// stand. Only the type's heading and the supplier's number are looked up in the company data.
qint64 StagePurchaseBill(const Db &catalogDb, const Db &companyDb, const PurchaseDraft &bill)
{
    ReportPrintPipeline::StageHeader head;
    const std::optional<VoucherTypes::TypeForm> type =
        VoucherTypes::LoadTypeNamed(companyDb, VoucherTypes::TypeKind::Purchase, bill.purchaseTypeName);
    // The heading set up for the purchase type wins. When the type is not found or its heading is
    // blank, the bill's kind in capitals stands in, so "Purchase" prints as "PURCHASE".
    head.heading = type && !type->invoiceHeading.trimmed().isEmpty() ? type->invoiceHeading.trimmed() : bill.kind.toUpper();
    // A date that could not be read is printed as it was typed instead of being lost.
    head.period = bill.date.isValid() ? FormatDMY(bill.date) : bill.dateText;
    head.companyColumns << QStringLiteral("DutyType");
    const PurchaseTotals &t = bill.totals;
    // The account id is preferred because names can repeat. Without an id the name decides, and of
    // several accounts with that name the one with the lowest id is taken, so repeated prints
    // agree. If no account matches, the cell is empty.
    const QVariant supplierGstin = bill.accountId.trimmed().isEmpty()
                                       ? companyDb.scalar(QStringLiteral("SELECT OT21 FROM Account WHERE AccountName = ? "
                                                                         "ORDER BY AccountID LIMIT 1"),
                                                          {bill.accountName})
                                       : companyDb.scalar(QStringLiteral("SELECT OT21 FROM Account WHERE AccountID = ?"),
                                                          {Val(bill.accountId)});
    // The amount in words and the figure in N17 both come from totalAmount, so they cannot
    // contradict each other. The keys are the cell names used by the layout, and renaming one here
    // leaves its cell without a value.
    head.extra = {{QStringLiteral("T23"), supplierGstin.toString()}, {QStringLiteral("M7"), AmountInWords(AmountText::Rupees(t.totalAmount))},
                  {QStringLiteral("T18"), bill.accountName},  {QStringLiteral("T19"), bill.billNo},
                  {QStringLiteral("T20"), bill.vchNo},        {QStringLiteral("T21"), bill.terms},
                  {QStringLiteral("T22"), bill.purchaseTypeName},
                  {QStringLiteral("N10"), AmountText::Rupees(t.basicAmount)}, {QStringLiteral("N11"), AmountText::Rupees(t.totalSgst)},
                  {QStringLiteral("N12"), AmountText::Rupees(t.totalCgst)},   {QStringLiteral("N13"), AmountText::Rupees(t.totalIgst)},
                  {QStringLiteral("N14"), AmountText::Rupees(t.cessAmount)},  {QStringLiteral("N15"), AmountText::Rupees(t.charges)},
                  {QStringLiteral("N16"), AmountText::Rupees(t.roundOff)},    {QStringLiteral("N17"), AmountText::Rupees(t.totalAmount)}};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const PurchaseLine &l : bill.lines) {
        ReportPrintPipeline::StageRow row;
        // Quantity and price go in unchanged, while the money amounts pass through
        // AmountText::Rupees like the totals in the header.
        row.values = {{QStringLiteral("t1"), l.itemName},
                      {QStringLiteral("N2"), l.qty},
                      {QStringLiteral("N3"), l.price},
                      {QStringLiteral("N4"), AmountText::Rupees(l.discountAmt)},
                      {QStringLiteral("N5"), AmountText::Rupees(l.taxableAmt)},
                      {QStringLiteral("N6"), AmountText::Rupees(l.tax)},
                      {QStringLiteral("N7"), AmountText::Rupees(l.amount)}};
        staged << row;
    }
    ReportPrintPipeline::Stage(catalogDb, &companyDb, staged, head);
    return staged.size();
}

bool HasDesignedListFormat(const Db &catalogDb)
{
    // The design counts only if its TransactionType is spelled exactly like this; one row is
    // enough.
    return catalogDb.scalar(QStringLiteral("SELECT count(*) FROM Design WHERE TransactionType = 'Purchase Bills List'")).toLongLong() > 0;
}

// ---- Workbooks ------------------------------------------------------------------------

QString TempWorkbookPath(const QString &stem)
{
    return ProgramFolder::NewTempFile(stem);
}

void WriteBillListWorkbook(const QString &path, const QString &companyName, const QString &heading, const QDate &from,
                           const QDate &to, const QList<BillListRow> &rows)
{
    XlsxBook book(path);
    XlsxCellStyle title;
    title.bold = true;
    title.border = true;
    title.fontSize = 12;
    XlsxCellStyle head;
    head.fill = true;
    head.fillColour = 11636016;  // B18D30
    head.fontColourSet = true;
    head.fontColour = 16777215;
    head.bold = true;
    head.border = true;
    head.fontSize = 12;
    XlsxCellStyle cell;
    cell.border = true;
    // The sheet as the list shows it, without the hidden id column; the
    // company and the title line head it across the nine columns.
    QStringList captions = BillListCaptions();
    // Dropping index 1 here must go together with the same removal from every row's cells below,
    // otherwise the captions stand one column off the values.
    captions.removeAt(1);
    // Every sheet begins with the titles and the captions.
    XlsxListSheets sheets(book, 3, [&](XlsxBook &b) {
        // The titles in rows 1 and 2 and the captions in row 3 make up the three heading rows
        // announced to XlsxListSheets; another heading line needs that number raised. The cells
        // are written through the parameter b.
        b.merged(1, 1, 9, companyName, &title);
        b.merged(2, 1, 9, heading + QStringLiteral(" REPORT FROM ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to),
                 nullptr);
        for (int c = 0; c < captions.size(); ++c)
            b.text(3, c + 1, captions[c], &head);
    });
    for (const BillListRow &r : rows) {
        // The row number comes from the sheets object and not from a counter of its own, since a
        // long list can go on to a further sheet with its own headings.
        const int row = sheets.next();
        QStringList cells = r.columns();
        cells.removeAt(1);
        // Charges, Cash and Credit are amounts; the bill number and the
        // challan stay text as typed.
        for (int c = 0; c < cells.size(); ++c) {
            // With the id gone, indexes 0 to 5 are date, bill number, party, remarks, challan and
            // GR number, and 6 to 8 are charges, cash and credit. Sheet columns count from 1,
            // hence c + 1.
            if (c >= 6)
                book.figure(row, c + 1, cells[c], &cell);
            else
                book.text(row, c + 1, cells[c], &cell);
        }
    }
    // Comes after the last row and before the close, so that the widths can take account of
    // everything written.
    book.fitColumns();
    book.close();
}

const QStringList &InvoiceSheetHeadings()
{
    // The order is a contract with WriteInvoiceSheet, which places its cells by counting and never
    // looks at these names. Inserting a heading in the middle puts every later value under the
    // wrong caption unless a cell is inserted at the same place.
    static const QStringList headings = {
        "ItemName", "ItemCompanyName", "1st Sub Item Title", "Qty", "AltQty", "Free", "SelectedPrice", "Per", "DiscountRate",
        "VatPercentage", "BasicPrice", "PurchasePrice", "SalePrice", "MRP", "ExpiryDate", "ItemGroupName", "SaltName",
        "PrimaryUnitName", "AlternateUnitName", "ConversionFactor", "Mfg. Date", "Barcode", "Additional Field 1",
        "Additional Field 2", "Additional Field 3", "Additional Field 4", "Additional Field 5", "Additional Field 6",
        "Additional Field 7", "Additional Field 8", "Additional Field 9", "Additional Field 10", "Bill Date", "Vch No.",
        "Bill No.", "Due Date", "Payment Terms", "Party Name", "Address 1", "Address 2", "City", "State", "VAT No.", "Phone",
        "Mobile", "Transaction Type", "Sale/Purchase Type", "Taxation Type", "Region", "Input Tax Credit (Y/N)",
        "Voucher Additional Field 1", "Voucher Additional Field 2", "Voucher Additional Field 3", "Voucher Additional Field 4",
        "Voucher Additional Field 5", "Voucher Additional Field 6", "Voucher Additional Field 7", "Voucher Additional Field 8",
        "Voucher Additional Field 9", "Voucher Additional Field 10", "Transport", "Delivery At", "GR No.", "Freight",
        "Vehicle No.", "Narration", "VoucherID", "Surcharge %", "Apply On", "Basic Amount", "Discount Amt", "Taxable Amt",
        "Tax Amount", "Surcharge", "Total Amt", "SGST%", "SGST Amt.", "CGST %", "CGST Amt.", "IGST %", "IGST Amt",
        "Additional Tax %", "Additional Tax On ", "Additional Tax % 1", "Additional Tax Amt.", "System", "HSN Code", "GST No.",
        "Adhar Card No.", "State Code", "2nd Subitem Title", "3nd Subitem Title", "4nd Subitem Title", "5nd Subitem Title"};
    return headings;
}

namespace purchasebilllist {

// A cell of the invoice sheet: text, or a number (zero when null).
struct SheetCell {
    // Text is written as a string even when it looks like a number, Number is always numeric with
    // NULL as zero, and Stored follows the type the database returned and leaves a NULL cell
    // unwritten.
    enum Kind { Text, Number, Stored } kind;
    QVariant value;
};

void writeCell(XlsxBook &book, int row, int column, const SheetCell &c)
{
    switch (c.kind) {
    case SheetCell::Text:
        book.text(row, column, c.value.toString());
        break;
    case SheetCell::Number:
        book.number(row, column, c.value.isNull() ? 0.0 : c.value.toDouble());
        break;
    case SheetCell::Stored:
        if (c.value.isNull())
            break;
        // A value kept as text stays text, which matters for codes with leading zeros: "0401"
        // would turn into 401 if it were written as a number.
        if (c.value.typeId() == QMetaType::Double || c.value.typeId() == QMetaType::LongLong)
            book.number(row, column, c.value.toDouble());
        else
            book.text(row, column, c.value.toString());
        break;
    }
}

// A stored value as text: numbers in their plain form, null as empty text.
QString plainText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    // Doubles go through PlainNumber because QVariant's own text for a large double can switch to
    // exponent form.
    if (v.typeId() == QMetaType::Double)
        return PlainNumber(v.toDouble());
    return v.toString();
}

}  // namespace purchasebilllist

// Writes one sheet row for each inventory line, with the bill's own data repeated on every line.
// Bills appear in the order of voucherIds. An id of another kind, outside the period or no longer
// stored is skipped silently, and a bill without lines adds no row.
qint64 WriteInvoiceSheet(const Db &db, const QString &path, const QList<qint64> &voucherIds, const QString &kind,
                         const QDate &from, const QDate &to)
{
    using namespace purchasebilllist;
    XlsxBook book(path);
    const QStringList &headings = InvoiceSheetHeadings();
    for (int c = 0; c < headings.size(); ++c)
        book.text(1, c + 1, headings[c]);

    // These lists name Inventory columns in the order of the headings they fill, not by matching
    // names: BatchNo goes under "1st Sub Item Title" and, further on, BatchCode under "Barcode".
    static const char *lineText1[] = {"ItemName", "ItemCompanyName", "BatchNo", "Qty", "AltQty", "Free"};
    static const char *lineNumbers[] = {"DiscountRate", "VatPercentage", "BasicPrice", "PurchasePrice", "SalePrice", "MRP"};
    // QSqlRecord finds a field whatever the case of its name, so the mixed spelling of
    // AlterNateUnitName does not matter; a name that does not exist would give an empty cell
    // rather than an error.
    static const char *lineText2[] = {"ExpiryDate", "ItemGroupName", "SaltName", "PrimaryUnitName", "AlterNateUnitName",
                                      "ConversionFactor", "MfgDate", "BatchCode", "OT1", "OT2", "OT3", "OT4", "OT5",
                                      "OT6", "OT7", "OT8", "OT9", "OT10"};
    static const char *lineAmounts[] = {"BasicAmount", "DiscountAmt", "TaxableAmt", "TaxAmount"};
    static const char *lineTaxes[] = {"SGSTPercentage", "SGSTAmount", "CGSTPercentage", "CGSTAmount", "IGSTPercentage",
                                      "IGSTAmount", "AdditionalTaxPercentage", "AdditionalTaxAmount"};

    // The last row written, which at the start is the heading row. It is raised before each line,
    // so the first line lands in row 2.
    qint64 row = 1;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    for (const qint64 id : voucherIds) {
        // The left join keeps a bill whose purchase type is gone. The alias gives the joined name
        // a field of its own beside the columns of v.*. The values follow the placeholders: id,
        // days of the period, kind.
        QSqlQuery bill = db.query(QStringLiteral("SELECT v.*, pt.PurchaseTypeName AS PurchaseTypeNameOfBill FROM Voucher v "
                                                 "LEFT JOIN PurchaseType pt ON pt.PurchaseTypeID = v.PurchaseTypeID "
                                                 "WHERE v.VoucherID = ? AND %1 "
                                                 "AND v.TransactionType = ? ORDER BY v.VoucherID")
                                      .arg(days.condition),
                                  QVariantList{id} + days.values + QVariantList{kind});
        if (!bill.next())
            continue;
        const QSqlRecord b = bill.record();
        auto bv = [&b](const char *col) { return b.value(QLatin1String(col)); };
        // A bill whose party or tax row is gone gets empty cells for them.
        QSqlQuery party = db.query(QStringLiteral("SELECT Address, Address2, City, State, TINNo, Phone, Mobile, OT21, OT22, OT23 "
                                                  "FROM Account WHERE AccountID = ?"),
                                   {bv("PartyID")});
        QVariantList partyValues(10);
        if (party.next())
            for (int i = 0; i < 10; ++i)
                partyValues[i] = party.value(i);
        // Only the first tax row of the bill is used, so several VAT rows do not multiply the
        // lines of the sheet.
        QSqlQuery vat = db.query(QStringLiteral("SELECT TaxationType, Region, InputTaxCredit FROM VAT WHERE VoucherID = ? "
                                                "ORDER BY rowid LIMIT 1"),
                                 {id});
        QVariantList vatValues(3);
        if (vat.next())
            for (int i = 0; i < 3; ++i)
                vatValues[i] = vat.value(i);

        // Prepared once per bill and reused for each of its lines. These 37 cells follow the 32
        // cells of the line itself and so fill columns 33 to 69, from "Bill Date" to "Apply On".
        QList<SheetCell> billCells;
        billCells << SheetCell{SheetCell::Text, FormatShortDate(DbValue::fromStoredDate(bv("EntryDate")))}
                  << SheetCell{SheetCell::Number, bv("VchNo")} << SheetCell{SheetCell::Text, plainText(bv("PurchaseBillNo"))}
                  << SheetCell{SheetCell::Text, FormatShortDate(DbValue::fromStoredDate(bv("DueDate")))}
                  << SheetCell{SheetCell::Text, plainText(bv("PaymentTerms"))}
                  << SheetCell{SheetCell::Text, plainText(bv("PartyName"))};
        // Only the first seven party values, address to mobile, belong here; the last three are
        // kept for the end of the row, where their headings stand.
        for (int i = 0; i < 7; ++i)
            billCells << SheetCell{SheetCell::Text, plainText(partyValues[i])};
        billCells << SheetCell{SheetCell::Text, plainText(bv("TransactionType"))}
                  << SheetCell{SheetCell::Text, plainText(bv("PurchaseTypeNameOfBill"))};
        for (int i = 0; i < 3; ++i)
            billCells << SheetCell{SheetCell::Text, plainText(vatValues[i])};
        // OT11 to OT20 of the voucher fill "Voucher Additional Field 1" to "10", so OT11 is field
        // 1. The line's own OT1 to OT10 are separate values and fill "Additional Field 1" to "10".
        for (int i = 11; i <= 20; ++i)
            billCells << SheetCell{SheetCell::Text, plainText(b.value(QStringLiteral("OT%1").arg(i)))};
        for (const char *col : {"Transport", "Station", "GRRRNo", "Freight", "VehicleNo", "LongNarration", "VoucherID"})
            billCells << SheetCell{SheetCell::Text, plainText(bv(col))};
        // Fixed values that hold the places of "Surcharge %" and "Apply On"; leaving them out
        // would move every following cell to the left.
        billCells << SheetCell{SheetCell::Text, QStringLiteral("0")} << SheetCell{SheetCell::Text, QStringLiteral("Vat Amt")};

        // The order of rowid gives the same sequence of lines as BillLines.
        QSqlQuery lines = db.query(QStringLiteral("SELECT * FROM Inventory WHERE VoucherID = ? ORDER BY rowid"), {id});
        while (lines.next()) {
            ++row;
            const QSqlRecord l = lines.record();
            auto lv = [&l](const char *col) { return l.value(QLatin1String(col)); };
            QList<SheetCell> cells;
            for (const char *c : lineText1)
                cells << SheetCell{SheetCell::Text, plainText(lv(c))};
            cells << SheetCell{SheetCell::Number, lv("SelectedPrice")} << SheetCell{SheetCell::Text, plainText(lv("Per"))};
            for (const char *c : lineNumbers)
                cells << SheetCell{SheetCell::Number, lv(c)};
            for (const char *c : lineText2)
                cells << SheetCell{SheetCell::Text, plainText(lv(c))};
            cells << billCells;
            for (const char *c : lineAmounts)
                cells << SheetCell{SheetCell::Text, plainText(lv(c))};
            // A fixed "0" stands under "Surcharge", so that Subtotal falls under "Total Amt".
            cells << SheetCell{SheetCell::Text, QStringLiteral("0")} << SheetCell{SheetCell::Text, plainText(lv("Subtotal"))};
            for (const char *c : lineTaxes)
                cells << SheetCell{SheetCell::Number, lv(c)};
            cells << SheetCell{SheetCell::Text, QStringLiteral("0")} << SheetCell{SheetCell::Text, QStringLiteral("0")}
                  << SheetCell{SheetCell::Stored, lv("TaxSystem")} << SheetCell{SheetCell::Stored, lv("HSNCode")};
            // The party values 7 to 9, read from OT21 to OT23, go under "GST No.", "Adhar Card
            // No." and "State Code".
            for (int i = 7; i < 10; ++i)
                cells << SheetCell{SheetCell::Text, plainText(partyValues[i])};
            // The index in the list alone decides the column, so every cell above has to be
            // appended even when it is empty.
            for (int c = 0; c < cells.size(); ++c)
                writeCell(book, static_cast<int>(row), c + 1, cells[c]);
        }
    }
    book.close();
    // The heading row is taken off, leaving the number of lines written: after five lines row is 6
    // and the result is 5. When no bill matched, the sheet holds only its headings and the result
    // is 0.
    return row - 1;
}

}  // namespace Purchases
