#pragma once
// A company whose accounts, groups and ledger lines the test writes itself,
// with a few helpers to add them, for the ledgers of many accounts.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "common/Db.h"
#include "common/globals.h"
#include "support/TestEnv.h"

class ContinueLedgerFixture : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *t : {"Ledger", "Account", "AccountsGroup", "Inventory", "Voucher"})
            gCompanyDb.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    }
    void group(qint64 id, const QString &name)
    {
        gCompanyDb.exec("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName) VALUES (?,?)", {id, name});
    }
    // An account with its opening (unsigned OpBal and its side).
    void account(qint64 id, const QString &name, const QVariant &opBal = 0.0, const QString &dc = QStringLiteral("D"),
                 qint64 groupId = 16, const QString &city = QString())
    {
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, OpBal, DC, AccountsGroupID, AccountsGroupName, City) "
                        "VALUES (?,?,?,?,?,(SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = ?),?)",
                        {id, name, opBal, dc, groupId, groupId, city.isNull() ? QVariant() : QVariant(city)});
    }
    // A ledger line: amount positive for a debit, negative for a credit.
    void line(qint64 voucher, qint64 accountId, const QDate &date, double amount, const QString &otherSide = QStringLiteral("Other"),
              const QString &narration = QString(), const QString &kind = QStringLiteral("Journal"), int on5 = 0)
    {
        gCompanyDb.exec("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, Amount, DC, Amount1, OT5, OM6, TranType, ON5) "
                        "VALUES (?,?,(SELECT AccountName FROM Account WHERE AccountID = ?),?,?,?,?,?,?,?,?)",
                        {voucher, accountId, accountId, DbValue::isoDate(date), qAbs(amount),
                         amount > 0 ? QStringLiteral("D") : QStringLiteral("C"), amount, otherSide, narration, kind, on5});
    }
    static QDate d(int y, int m, int day) { return QDate(y, m, day); }
};
