/*
 * Copies group names and cities into the accounts and groups into the ledger lines, then sums the
 * signed openings and inserts one account that cancels them, all in one transaction.
 */
#include "support/TrialBalanceBooks.h"

#include <QtCore/QString>
#include <cmath>

#include "common/Db.h"

qint64 PrepareTrialBalanceBooks(Db &db)
{
    DbTransaction t(db);
    db.exec(QStringLiteral("UPDATE Account SET AccountsGroupName = (SELECT g.AccountsGroupName FROM AccountsGroup g "
                           "WHERE g.AccountsGroupID = Account.AccountsGroupID)"));
    db.exec(QStringLiteral("UPDATE Account SET City = CASE AccountID % 7 WHEN 0 THEN NULL WHEN 1 THEN 'Surat' "
                           "WHEN 2 THEN 'Pune' ELSE 'Jaipur' END"));
    db.exec(QStringLiteral("UPDATE Ledger SET AccountsGroupID = (SELECT a.AccountsGroupID FROM Account a "
                           "WHERE a.AccountID = Ledger.AccountID)"));
    // The signed openings of the main books, and the capital account that
    // takes their difference.
    const double total =
        db.scalar(QStringLiteral("SELECT coalesce(sum(CASE WHEN DC = 'D' COLLATE BINARY THEN coalesce(OpBal, 0) "
                                 "ELSE -coalesce(OpBal, 0) END), 0) FROM Account"))
            .toDouble();
    const qint64 capital = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
    // Rounding to two places keeps the tiny remainders of adding doubles out of the new opening.
    const double rounded = std::round(total * 100.0) / 100.0;
    const QString dc = rounded > 0 ? QStringLiteral("C") : QStringLiteral("D");
    // Debits ahead by 1,234.50 give OpBal 1234.5, DC "C" and OpBal1 -1234.5. The row goes in after
    // the sum, which must not count it, and after the updates of Account, so it brings its own
    // group name and city.
    db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, "
                           "OpBal1, City) VALUES (?, 'Capital Account', 1, (SELECT AccountsGroupName FROM AccountsGroup "
                           "WHERE AccountsGroupID = 1), ?, ?, ?, 'Surat')"),
            {capital, std::fabs(rounded), dc, -rounded});
    t.commit();
    return capital;
}
