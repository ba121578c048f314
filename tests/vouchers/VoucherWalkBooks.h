#pragma once
// The books the voucher walks start from, by keys or by the mouse: the
// options that keep the screens' questions out of a walk, no freeze date,
// the clock on 10-06-2025, an expense head, a debtor of the shop's state, a
// bank, a purchase and a sale series (bills "S/1", "S/2" ...) and one GST
// slab.

#include <QtCore/QDateTime>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"

inline void SeedVoucherWalkBooks()
{
    gFreezeJournalDate = QDate();
    gFreezePaymentDate = QDate();
    gFreezeBankDate = QDate();
    gFreezeSaleDate = QDate();
    Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Current Date', OT78 = 'N', OT33 = 'Y', "
                                   "ON7 = 0, ON44 = 0, ON47 = 0, AllowRestrictedEntries = 'N', YN3 = 0, OT24 = 'N', "
                                   "ON36 = 0, ON41 = 0, AskForBillPrinting = 'N'"));
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1, Amount1, "
        "OT23, OT21, PartyType, BillByBill) VALUES "
        "(7001, 'Shop Rent', 25, 'Indirect Expenses', 0, 'D', 0, 0, '', '', '', 0),"
        "(7002, 'Sharma Cloth House', 16, 'Sundry Debtors', 0, 'D', 0, 0, '27', '27ABCDE1234F1Z5', 'Regular', 0),"
        "(7003, 'HDFC Bank', 12, 'Bank Accounts', 0, 'D', 0, 0, '', '', '', 0)"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                   "(801, 'Local Purchase', 'Taxable')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                   "(802, 'Local Sale', 'Taxable', 'S/')"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                   "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                   "(61, 'GST 5%', 2.5, 2.5, 5, 0, 'GST')"));
}
