/*
 * Fills group names, then cities and mobile numbers of groups 16 and 17, and clears some of their
 * openings, in one transaction.
 */
#include "support/OutstandingBooks.h"

#include <QtCore/QString>

#include "common/Db.h"

void PrepareOutstandingBooks(Db &db)
{
    DbTransaction t(db);
    db.exec(QStringLiteral("UPDATE Account SET AccountsGroupName = (SELECT g.AccountsGroupName FROM AccountsGroup g "
                           "WHERE g.AccountsGroupID = Account.AccountsGroupID)"));
    db.exec(QStringLiteral("UPDATE Account SET City = CASE AccountID % 7 WHEN 0 THEN NULL WHEN 1 THEN 'Surat' "
                           "WHEN 2 THEN 'Pune' ELSE 'Jaipur' END, mobile = '98' || AccountID "
                           "WHERE AccountsGroupID IN (16, 17)"));
    // Ids ending in 0 lose their opening, so readers meet NULL among the figures.
    db.exec(QStringLiteral("UPDATE Account SET OpBal1 = NULL WHERE AccountsGroupID IN (16, 17) AND AccountID % 10 = 0"));
    t.commit();
}
