/*
 * Opens a generated company as gCompanyDb and reshapes its accounts in one transaction. The new
 * group row and the moves between groups come first, because the copy of group names into the
 * accounts must see the final group ids.
 */
#include "support/ContinueLedgerBooks.h"

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"

ContinueLedgerBooks OpenContinueLedgerBooks(const QString &folder)
{
    BooksPlan plan = MillionLinePlan();
    plan.parties = 1980;
    plan.expenseAccounts = 20;
    ContinueLedgerBooks b;
    b.summary = OpenGeneratedCompany(folder, plan);
    // The prints stage into the catalogue of the program folder.
    ProgramFolder::EnsureLayout();
    gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")), true);
    Db &db = gCompanyDb;
    DbTransaction tx(db);
    db.exec("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName) VALUES (?, ?)", {b.benchGroupId, b.benchGroupName});
    // BETWEEN takes both ends, so offsets 100 to 599 span 500 ids, clear of the five partners at
    // offsets 0 to 4.
    db.exec("UPDATE Account SET AccountsGroupID = ? WHERE AccountID BETWEEN ? AND ?",
            {b.benchGroupId, b.summary.firstPartyId + 100, b.summary.firstPartyId + 599});
    db.exec("UPDATE Account SET AccountsGroupID = 1, HalfYearlyDR = 20 WHERE AccountID BETWEEN ? AND ?",
            {b.summary.firstPartyId, b.summary.firstPartyId + 4});
    db.exec("UPDATE Account SET AccountsGroupName = (SELECT AccountsGroupName FROM AccountsGroup g "
            "WHERE g.AccountsGroupID = Account.AccountsGroupID)");
    tx.commit();
    db.exec("ANALYZE");
    return b;
}
