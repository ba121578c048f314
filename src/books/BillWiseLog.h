#pragma once
// The bill-wise log of one account: the bills ('New Ref' rows of Ref) raised
// in the period, each with the amount adjusted against it so far (the
// 'Adjustment' rows of the same RefID and RefNo, of any date), the amount
// still pending, its due date and the days it stands past due at the
// period's end; filtered by settlement and due state. Under the list the
// totals of the three amounts and the account's ledger balance at the end.
//
// Bills are read by the account's id, their adjustments summed in one
// grouped query per load.

#include <QtCore/QList>
#include <QtCore/QString>

#include "books/LogBookViews.h"

class Db;

namespace BillWiseLog {

enum class Settlement {
    All,          // "Show &All" (and the unused payables option)
    PendingOnly,  // "P&ending Only": drops bills with nothing pending
    ClearOnly,    // "Clear O&nly": drops bills with something pending
};

struct Filters {
    Settlement settlement = Settlement::All;
    // "Due Bills ": unticked hides the bills past due (Days above 0).
    bool dueBills = true;
    // "Undue Bills ": unticked hides the bills not past due (Days 0 or below).
    bool undueBills = true;
};

struct Row {
    qint64 refId = 0;
    QString date;       // dd-MM-yyyy
    QString type;       // TransactionType
    QString billNo;     // OT1
    qint64 voucherId = 0;
    QString remarks;    // left empty
    QString total;      // "0.00"
    QString adjusted;
    QString pending;
    QString dueDate;    // dd-MM-yyyy
    qint64 days = 0;    // period end less due date
};

struct View {
    QList<Row> rows;
    QString totalDr = QStringLiteral("0");   // txtTotalDr15: bill amounts
    QString totalCr = QStringLiteral("0");   // txtTotalCr15: adjusted amounts
    QString balance = QStringLiteral("0");   // txtBalance15: pending amounts
    QString balanceLine;                     // lblBalance15
};

// Whether a bill passes the filters.
bool Passes(const Filters &filters, double pending, qint64 days);

// Throws DbError (a bill without a readable date or due date included).
View Load(const Db &db, const LogBook::AccountRef &account, const LogBook::Period &period, const Filters &filters);

// ---- The print ----

inline const QString kLayout = QStringLiteral("LedgerBillWise.rpt");

// Stages the rows as listed, headed with the account and period loaded.
void StagePrint(const Db &catalog, const Db &company, const QString &accountName, const LogBook::Period &period,
                const View &view);

}  // namespace BillWiseLog
