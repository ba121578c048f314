/*
 * Sets up the books on top of CompanyTest: facades go into test mode, the payment freeze date is
 * cleared and accounts 9101 to 9105 are inserted, numbers the tests then use directly in their
 * SQL. A draft from receipt() is held in memory and knows its party by name, so a test can alter
 * it freely before saving it.
 */
#pragma once
// The company both quick voucher test programs start from: two parties (one
// kept bill by bill), a bank, an agent and another bill-by-bill party, and a
// quick receipt of the second party on 05-06-2025 to vary.
#include "vouchers/QuickVoucherDraft.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace quick_voucher_fixture {

class QuickBooksTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal assertion in the base SetUp ends just that function, so without this check the
        // inserts would still run after a failed start.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gFreezePaymentDate = QDate();
        // Meena's opening credit of 1000 is stored as 1000 with DC 'C' and again as -1000 in the
        // signed columns.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, UnderGroupName, "
            "BillByBill, mobile, Address, City, OpBal, DC, OpBal1, Amount1, OT20, OT21, OT22) VALUES "
            "(9101, 'Ravi Traders', 16, 'Sundry Debtors', 3, 'Current Assets', 1, '98765 43210', 'Main Road', 'Pune', 0, 'D', 0, 0, "
            "'Camp', '27AAA', '1111'),"
            "(9102, 'Meena Stores', 16, 'Sundry Debtors', 3, 'Current Assets', 0, '9000000002', 'Mill Lane', 'Nashik', 1000, 'C', "
            "-1000, -1000, '', '', ''),"
            "(9103, 'State Bank', 12, 'Bank Accounts', 2, 'Current Assets', 0, '', '', '', 0, 'D', 0, 0, '', '', ''),"
            "(9104, 'Kiran Agent', 50, 'Agents', 2, 'Current Assets', 0, '', '', '', 0, 'D', 0, 0, '', '', ''),"
            "(9105, 'Suresh Cloth', 16, 'Sundry Debtors', 3, 'Current Assets', 1, '', '', '', 0, 'D', 0, 0, '', '', '')"));
    }

    static QuickVoucher::Draft receipt(double total, double discount = 0,
                                       const QString &party = QStringLiteral("Meena Stores"))
    {
        QuickVoucher::Draft d;
        d.kind = QuickVoucher::kQuickReceipt;
        d.date = QDate(2025, 6, 5);
        d.vchNoText = QStringLiteral("17");
        d.paymentModeName = QStringLiteral("Cash");
        d.partyName = party;
        d.total = total;
        d.discount = discount;
        // A total of 1000 with a discount of 50 leaves 950 in cash.
        d.cash = QuickVoucher::CashAmount(total, discount);
        return d;
    }
};

}  // namespace quick_voucher_fixture
