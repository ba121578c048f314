/*
 * Empties the tables of accounts, vouchers, stock and ratio titles before each test, then lets the
 * test fill them through small insert helpers, so that a figure can be traced to the rows that
 * test wrote. Order matters: a group has to exist before an account is put under it, and an
 * account before a line is posted to it, because both inserts look up their group copies in the
 * row written earlier. The request helper bundles the period and the methods for the calls under
 * test, and two free functions reduce the returned rows to texts that are easy to compare.
 */
#pragma once
// Small books for the final accounts: the template's groups (22 to 27 under
// 9), a sub-group under purchase, accounts with signed openings, ledger lines
// carrying their account's group copies, batches and the methods, in the
// financial year 01-04-2024 to 31-03-2025.

#include <QtCore/QDate>
#include <QtCore/QVariant>

#include "common/Db.h"
#include "common/globals.h"
#include "finals/FinalAccounts.h"
#include "support/TestEnv.h"

namespace final_accounts_fixture {

class FinalBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal failure in the base set-up only leaves that function, so without this check the
        // statements below would still run, on a company database that may not be ready.
        if (HasFatalFailure())
            return;
        // ClosingStock and AccountsGroup are not emptied: the tests count on the template's month
        // figures and groups being there.
        for (const char *t : {"Ledger", "Account", "Voucher", "Batch", "Inventory", "Items", "TradingSettings"})
            gCompanyDb.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        gCompanyDb.exec("DELETE FROM FinancialYear");
        gCompanyDb.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2024-04-01', '2025-03-31')");
        // The globals repeat the dates of the row just written, so code that reads either source
        // works in the same year.
        gFYStart = QDate(2024, 4, 1);
        gFYEnd = QDate(2025, 3, 31);
        gFYStartYear = QStringLiteral("2024");
        gFYEndYear = QStringLiteral("2025");
        // A sub-group of the purchase group and one of indirect expenses.
        gCompanyDb.exec("INSERT OR REPLACE INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                        "VALUES (70, 'Local Purchase', 22)");
        gCompanyDb.exec("INSERT OR REPLACE INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                        "VALUES (71, 'Office', 25)");
    }

    // The account's group name and parent are copied from the group.
    static void account(qint64 id, const QString &name, qint64 group, const QVariant &opBal1 = 0.0)
    {
        // Both sub-selects give NULL for a group that does not exist, so a wrong group number
        // shows up as an account without a group name and parent.
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                        "OpBal1, Amount1) VALUES (?, ?, ?, (SELECT AccountsGroupName FROM AccountsGroup WHERE "
                        "AccountsGroupID = ?), (SELECT UnderGroupID FROM AccountsGroup WHERE AccountsGroupID = ?), ?, 0)",
                        {id, name, group, group, group, opBal1});
    }
    // signedAmount: debit positive; books 1 = the second books.
    static void line(qint64 accountId, const QDate &date, double signedAmount, const QVariant &books = 0)
    {
        // The counter runs on through all tests of a process. The Voucher table is emptied for
        // each test, so an id cannot meet an older one, and every line gets a voucher of its own.
        static qint64 voucher = 0;
        ++voucher;
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType) VALUES (?, ?, 'Journal')",
                        {voucher, DbValue::toIsoDate(date)});
        gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, Amount1, ON5, AccountsGroupID, "
                        "UnderGroupID) VALUES (?, ?, ?, ?, ?, (SELECT AccountsGroupID FROM Account WHERE AccountID = ?), "
                        "(SELECT UnderGroupID FROM Account WHERE AccountID = ?))",
                        {voucher, accountId, DbValue::toIsoDate(date), signedAmount, books, accountId, accountId});
    }
    // A batch worth qty x salePrice under the "SalePrice" method.
    static void batch(qint64 id, double qty, double salePrice)
    {
        // The batch id serves as the item id too, so each batch is the first and only one of its
        // item.
        gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, OpStock, OpStockQty, ConversionFactor, SalePrice) "
                        "VALUES (?, ?, ?, ?, 1, ?)",
                        {id, id, qty, qty, salePrice});
    }
    // The quantity goes into RDFRate with the caller's sign: a sale of one piece is passed as -1
    // and lowers the stock. MarketFeesRate repeats the quantity for a purchase and stays NULL for
    // other kinds.
    static void stockLine(qint64 batchId, const QDate &date, const QString &kind, double qty, double taxable)
    {
        gCompanyDb.exec("INSERT INTO Inventory (BatchID, ItemId, EntryDate, TransactionType, RDFRate, TaxableAmt, "
                        "MarketFeesRate, SupplierID) VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                        {batchId, batchId, DbValue::toIsoDate(date), kind, qty, taxable,
                         kind == QLatin1String("Purchase") ? QVariant(qty) : QVariant()});
    }
    // Rows with the same id belong to one title, so a title with two accounts on the left takes
    // two calls.
    static void title(qint64 id, const QString &name, const QString &side, const QVariant &ratio, qint64 accountId,
                      const QString &accountName)
    {
        gCompanyDb.exec("INSERT INTO TradingSettings (TitleID, TitleName, Side, GPRatio, AccountID, AccountName) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
                        {id, name, side, ratio, accountId, accountName});
    }
    static FinalAccounts::Request request(const QString &opening, const QString &closing,
                                          const QDate &from = QDate(2024, 4, 1), const QDate &to = QDate(2025, 3, 31))
    {
        FinalAccounts::Request r;
        r.from = from;
        r.to = to;
        r.openingMethod = opening;
        r.closingMethod = closing;
        r.valuationMethod = QStringLiteral("SalePrice");
        return r;
    }
};

inline QStringList names(const QList<FinalAccounts::Line> &lines)
{
    QStringList out;
    for (const FinalAccounts::Line &l : lines)
        out << l.name;
    return out;
}

// Gives the first row of that name. The marker keeps a missing row apart from a row whose amount
// is empty or "0.00".
inline QString amountOf(const QList<FinalAccounts::Line> &lines, const QString &name)
{
    for (const FinalAccounts::Line &l : lines)
        if (l.name == name)
            return l.amount;
    return QStringLiteral("<none>");
}

}  // namespace final_accounts_fixture
