#pragma once
// Small books for the trial balance tests: groups, accounts with openings by
// side, and ledger lines (signed amount with its side, kind and books flag)
// that carry their account's group.

#include <QtCore/QDate>
#include <QtCore/QVariant>
#include <QtSql/QSqlQuery>
#include <cmath>

#include "common/Db.h"
#include "common/globals.h"
#include "finals/TrialBalance.h"
#include "support/TestEnv.h"

namespace trial_balance_fixture {

class TrialBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *t : {"Ledger", "Account", "AccountsGroup", "Voucher"})
            gCompanyDb.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        gCompanyDb.exec("DELETE FROM FinancialYear");
        gCompanyDb.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
    }
    static void group(qint64 id, const QString &name, qint64 under = 0)
    {
        gCompanyDb.exec("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) VALUES (?,?,?)",
                        {id, name, under});
    }
    // The account's group name is copied from the group (NULL when it has
    // none); the signed opening OpBal1 follows OpBal and DC.
    static void account(qint64 id, const QString &name, qint64 groupId, const QVariant &opBal, const QVariant &dc,
                        const QVariant &city = QStringLiteral("Surat"))
    {
        const double op = opBal.isNull() ? 0.0 : opBal.toDouble();
        const double signedOp = dc.toString() == QLatin1String("D") ? op : -op;
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, "
                        "OpBal1, City) VALUES (?, ?, ?, (SELECT AccountsGroupName FROM AccountsGroup "
                        "WHERE AccountsGroupID = ?), ?, ?, ?, ?)",
                        {id, name, groupId, groupId, opBal, dc, signedOp, city});
    }
    // signedAmount: debit positive. side overrides the DC written.
    static void line(qint64 accountId, const QDate &date, double signedAmount, const QString &kind = QStringLiteral("Journal"),
                     int books = 0, const QVariant &side = QVariant())
    {
        static qint64 voucher = 0;
        gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, EntryDate, Amount, DC, Amount1, ON5, TranType, "
                        "AccountsGroupID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, (SELECT AccountsGroupID FROM Account "
                        "WHERE AccountID = ?))",
                        {++voucher, accountId, DbValue::toIsoDate(date), std::fabs(signedAmount),
                         side.isValid() ? side : QVariant(signedAmount >= 0 ? QStringLiteral("D") : QStringLiteral("C")),
                         signedAmount, books, kind, accountId});
    }
    static TrialBalance::TrialRequest request(TrialBalance::Mode mode, bool groups, bool hideZero = true)
    {
        TrialBalance::TrialRequest r;
        r.mode = mode;
        r.groups = groups;
        r.from = QDate(2025, 5, 1);
        r.to = QDate(2025, 6, 30);
        r.hideZero = hideZero;
        return r;
    }
};

// The grid row whose "Account Head" is the name (a default row when none).
inline TrialBalance::GridRow rowNamed(const QList<TrialBalance::GridRow> &rows, const QString &name)
{
    for (const TrialBalance::GridRow &g : rows)
        if (g.head == name)
            return g;
    return {};
}

inline QStringList listRowNamed(const QList<QStringList> &rows, const QString &name)
{
    for (const QStringList &r : rows)
        if (r.value(1) == name)
            return r;
    return {};
}

inline QStringList heads(const QList<TrialBalance::GridRow> &rows)
{
    QStringList out;
    for (const TrialBalance::GridRow &g : rows)
        out << g.head.trimmed();
    return out;
}

}  // namespace trial_balance_fixture
