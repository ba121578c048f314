/*
 * Gives the ledger tests a company with one financial year, April 2025 to March 2026, and two
 * helpers that write rows straight into its tables. An account has to be added before its lines,
 * because a line copies the account's name from the stored row. Lines that share a voucher number
 * share one voucher row, made by the first of them. Everything goes through the global company
 * database, so a derived fixture calls this SetUp first and stops if it failed.
 */
#pragma once
// A company with a few accounts and hand-made ledger lines, for the ledger,
// its print, the monthly summary and the list of all accounts.

#include <QtCore/QDate>
#include <QtCore/QString>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "support/TestEnv.h"

class LedgerFixture : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
    }
    // An account of the sundry debtors.
    void account(qint64 id, const QString &name, const QVariant &opBal, const QVariant &dc, const QString &city = QString(),
                 const QString &measurement = QStringLiteral("N.A"))
    {
        // A null city is stored as NULL and an empty one as empty text; the list's search for
        // accounts without a city is tested with both.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, "
                                       "OpBal, DC, City, OT7) VALUES (?, ?, 16, 'Sundry Debtors', ?, ?, ?, ?)"),
                        {id, name, opBal, dc, city.isNull() ? QVariant() : QVariant(city), measurement});
    }
    // A voucher row and one ledger line of it on the account.
    void line(qint64 voucherId, qint64 accountId, const QDate &date, const QString &dc, double amount, int books = 0,
              const QString &kind = QStringLiteral("Journal"), const QString &other = QStringLiteral("Cash"),
              const QVariant &narration = QVariant(), const QVariant &unit = QVariant(),
              const QVariant &weight = QVariant())
    {
        // The voucher row is written once, so it keeps the date and kind of its first line,
        // whatever later lines of that voucher pass.
        if (!gCompanyDb.scalar(QStringLiteral("SELECT 1 FROM Voucher WHERE VoucherID = ?"), {voucherId}).isValid())
            gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, VchNo) "
                                           "VALUES (?, ?, ?, ?)"),
                            {voucherId, DbValue::toIsoDate(date), kind, voucherId});
        const QString name = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"),
                                               {accountId})
                                 .toString();
        // Amount keeps the figure as given and Amount1 carries the sign: a credit of 50 is stored
        // as 50 and -50. A books value of 0 is the main books, 1 the second.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, "
                                       "Amount1, ON5, TranType, OT5, OM6, unit, Weight) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                        {voucherId, DbValue::toIsoDate(date), accountId, name, dc, amount, dc == "D" ? amount : -amount,
                         books, kind, other, narration, unit, weight});
    }
};
