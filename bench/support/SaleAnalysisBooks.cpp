#include "support/SaleAnalysisBooks.h"

#include "common/Db.h"

SaleAnalysisExtras AddSaleAnalysisDetails(Db &db, int itemCompanies, int agents)
{
    SaleAnalysisExtras x;
    DbTransaction t(db);
    for (int i = 1; i <= itemCompanies; ++i)
        db.exec(QStringLiteral("INSERT INTO ItemCompany (ItemCompanyID, ItemCompanyName) VALUES (?, ?)"),
                {i, QStringLiteral("Maker %1").arg(i, 2, 10, QLatin1Char('0'))});
    x.itemCompanies = itemCompanies;
    const qint64 firstAgent = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
    for (int i = 0; i < agents; ++i)
        db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, "
                               "DC, OpBal1, Amount1) VALUES (?, ?, 50, 'Agents', 0, 'C', 0, 0)"),
                {firstAgent + i, QStringLiteral("Agent %1").arg(i + 1)});
    x.agents = agents;
    // Lines: a maker by item (every thirteenth item none), an alternate
    // quantity on two items of three, the line's value.
    db.exec(QStringLiteral("UPDATE Inventory SET ItemCompanyID = CASE WHEN ItemId % 13 = 0 THEN NULL "
                           "ELSE ItemId % ? + 1 END, AltQty = CASE WHEN ItemId % 3 = 0 THEN NULL ELSE Qty * 2 END, "
                           "SubTotal = BasicAmount"),
            {itemCompanies});
    // Vouchers: an agent on every third (none on every seventh of the rest),
    // terms on sales and purchases, amounts and quantities from the lines.
    db.exec(QStringLiteral("UPDATE Voucher SET BrokerName = CASE WHEN VoucherID % 3 = 0 "
                           "THEN 'Agent ' || (VoucherID % ? + 1) WHEN VoucherID % 7 = 0 THEN NULL ELSE '' END"),
            {agents});
    db.exec(QStringLiteral("UPDATE Voucher SET PaymentTerms = CASE VoucherID % 5 WHEN 0 THEN 'Cheque' "
                           "WHEN 1 THEN 'Credit' WHEN 3 THEN 'Credit' ELSE 'Cash' END, "
                           "BasicAmount = (SELECT sum(BasicAmount) FROM Inventory i WHERE i.VoucherID = Voucher.VoucherID), "
                           "TotalQty1 = (SELECT sum(Qty) FROM Inventory i WHERE i.VoucherID = Voucher.VoucherID) "
                           "WHERE TransactionType IN ('Sale', 'Purchase')"));
    db.exec(QStringLiteral("UPDATE Ledger SET AccountsGroupID = (SELECT a.AccountsGroupID FROM Account a "
                           "WHERE a.AccountID = Ledger.AccountID)"));
    t.commit();
    return x;
}
