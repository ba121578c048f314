#pragma once
// What the purchase bill list reads and writes: the bills of a period and
// kind with the terms filter and two prefix searches, their totals, a bill's
// item lines, the delete of ticked bills, the period's From-box completion,
// the print staging rows, and the two workbooks (the list as shown, and the
// ticked bills' item lines in the invoice sheet layout). Plain functions on
// the books; the window only gathers its controls and shows the results.
// Every function throws DbError when the books can't be read.

#include "purchases/PurchaseDraft.h"
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace Purchases {

inline const QString kPurchaseBillsHeading = QStringLiteral("PURCHASE BILLS");
inline const QString kStockReceiveHeading = QStringLiteral("STOCK RECEIVE ENTRIES");

// The search entries of the two search lists (list 0 or 1), in order.
const QStringList &BillSearchEntries();

struct BillListQuery {
    QString kind;  // "Purchase" or "Stock Receive"
    QDate from, to;
    bool cashBills = true, creditBills = true;
    QString searchEntry[2];
    QString searchText[2];  // empty: no condition
};

// One row of the bill list: the ten columns as shown.
struct BillListRow {
    QString date;
    qint64 id = 0;
    QString billNo, party, remarks, challan, grNo, charges, cash, credit;
    QStringList columns() const;
};
const QStringList &BillListCaptions();

QList<BillListRow> LoadBillList(const Db &db, const BillListQuery &query);

// The sums of the "Cash" and "Credit" columns, with Indian grouping.
struct BillListTotals {
    QString cash, credit;
};
BillListTotals TotalBills(const QList<BillListRow> &rows);

// The item lines of a bill: the eleven columns of the item pane.
const QStringList &BillLineCaptions();
QList<QStringList> BillLines(const Db &db, qint64 voucherId);

// ---- Bulk delete --------------------------------------------------------------------

// The tables a bulk delete clears for each bill.
const QStringList &BulkDeleteTables();
QString BulkDeleteQuestion();

struct BulkDeleteResult {
    qint64 deleted = 0;
    QStringList kept;  // bills left because their stored date is frozen
    QDate firstFrozen;
};
// Deletes the bills whose stored date is not frozen, all in one transaction
// with the stored balances of every account they posted.
BulkDeleteResult DeletePurchaseBills(const Db &db, const QList<qint64> &voucherIds);
QString BulkDeleteMessage(const BulkDeleteResult &result);

// ---- Print --------------------------------------------------------------------------

// Empties the print staging table and writes one row per list row, with the
// company's header and the period. Gives the rows staged.
qint64 StageBillListPrint(const Db &catalogDb, const Db &companyDb, const QList<BillListRow> &rows, const QDate &from,
                          const QDate &to);
// The bill on screen for the bill print dialog: Printing emptied and one row
// per line (N1 its order) with the bill's header and totals, in one
// transaction, so the dialog never shows another bill's rows. The heading
// (T16) is the purchase type's Invoice Heading, or the kind's name when it is
// kept blank; the firm's GSTIN goes in c8 beside the usual header, the
// supplier's in T23, the bill total in words in M7. Gives the rows.
qint64 StagePurchaseBill(const Db &catalogDb, const Db &companyDb, const PurchaseDraft &bill);
// Whether a designed format of the list exists.
bool HasDesignedListFormat(const Db &catalogDb);

// ---- Workbooks ------------------------------------------------------------------------

// The list as shown, under the company's name and the title line.
void WriteBillListWorkbook(const QString &path, const QString &companyName, const QString &heading, const QDate &from,
                           const QDate &to, const QList<BillListRow> &rows);

const QStringList &InvoiceSheetHeadings();  // the 94 headings
// The item lines of the ticked bills of the kind and period, one sheet row
// per line, bills in the order given. Gives the item rows written.
qint64 WriteInvoiceSheet(const Db &db, const QString &path, const QList<qint64> &voucherIds, const QString &kind,
                         const QDate &from, const QDate &to);

// A fresh workbook path in the program's Temp folder.
QString TempWorkbookPath(const QString &stem);

}  // namespace Purchases
