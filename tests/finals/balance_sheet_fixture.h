#pragma once
// Small books for the balance sheet tests: the template's groups, accounts
// whose primary group follows the account master's rule, and balanced
// ledger lines carrying their account's group copies.

#include <QtCore/QDate>
#include <QtCore/QVariant>
#include <QtSql/QSqlQuery>
#include <cmath>

#include "common/Db.h"
#include "common/globals.h"
#include "finals/BalanceSheet.h"
#include "support/TestEnv.h"

namespace balance_sheet_fixture {

class SheetBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *t : {"Ledger", "Account", "Voucher", "TradingSettings"})
            gCompanyDb.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = 0");
        gCompanyDb.exec("UPDATE Options SET BillFooter1 = 'Manual', ClosingStockValuation = 'Manual'");
        gCompanyDb.exec("DELETE FROM Company");
        gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, Address2, City, phone, mobile, TINNo, ON20) "
                        "VALUES ('Test Tailors', 'Ring Road', 'Near Bridge', 'Surat', '0261', '98250', 'TIN9', 0)");
    }

    // The primary group an account of the group gets: the group itself when
    // it is primary or 16 or 17, 0 for the stock groups, else its parent.
    static QVariant primaryOf(qint64 group)
    {
        if (group == 15 || group == 31)
            return 0;
        QSqlQuery q = gCompanyDb.query("SELECT PrimaryGroup, UnderGroupID FROM AccountsGroup WHERE AccountsGroupID = ?",
                                       {group});
        if (!q.next())
            return QVariant();
        if (q.value(0).toString() == QLatin1String("Y") || group == 16 || group == 17)
            return group;
        return q.value(1);
    }
    // opening: signed, debit positive.
    static void account(qint64 id, const QString &name, qint64 group, double opening = 0)
    {
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                        "OpBal, DC, OpBal1, Amount1) VALUES (?, ?, ?, (SELECT AccountsGroupName FROM AccountsGroup WHERE "
                        "AccountsGroupID = ?), ?, ?, ?, ?, ?)",
                        {id, name, group, group, primaryOf(group), std::fabs(opening),
                         opening >= 0 ? QStringLiteral("D") : QStringLiteral("C"), opening, opening});
    }
    // One posting line (debit positive) with the account's group copies.
    static void line(qint64 voucher, qint64 accountId, const QDate &date, double amount, int books = 0)
    {
        gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, Amount, DC, Amount1, ON5, "
                        "TranType, AccountsGroupID, AccountsGroupName, UnderGroupID) SELECT ?, AccountID, AccountName, ?, "
                        "?, ?, ?, ?, 'Journal', AccountsGroupID, AccountsGroupName, UnderGroupID FROM Account "
                        "WHERE AccountID = ?",
                        {voucher, DbValue::toIsoDate(date), std::fabs(amount),
                         amount >= 0 ? QStringLiteral("D") : QStringLiteral("C"), amount, books, accountId});
    }
    // A balanced two-line voucher: debit one account, credit the other.
    static void voucher(qint64 id, const QDate &date, qint64 debit, qint64 credit, double amount, int books = 0)
    {
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (?, 'Journal', ?)",
                        {id, DbValue::toIsoDate(date)});
        line(id, debit, date, amount, books);
        line(id, credit, date, -amount, books);
    }
    static BalanceSheet::Request request(bool final = false, const QDate &to = QDate(2026, 3, 31),
                                         const QDate &from = QDate(2025, 4, 1))
    {
        BalanceSheet::Request r;
        r.from = from;
        r.to = to;
        r.final = final;
        r.methods = FinalAccounts::ReadMethods(gCompanyDb);
        return r;
    }
};

// "caption|sub|amount|kind" of each line, captions as shown.
inline QStringList shown(const QList<BalanceSheet::Line> &lines)
{
    QStringList out;
    for (const BalanceSheet::Line &l : lines)
        out << l.caption + QLatin1Char('|') + l.sub + QLatin1Char('|') + l.amount + QLatin1Char('|') + l.kind;
    return out;
}

}  // namespace balance_sheet_fixture
