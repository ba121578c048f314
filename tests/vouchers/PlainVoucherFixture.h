#pragma once
// The company of the plain voucher tests: scripted facades, no journal
// freeze (a test sets one when it needs it), and the freeze cleared again
// afterwards so no other test inherits it.
#include "common/Facades.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace plain_voucher_fixture {

class PlainVoucherBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gFreezeJournalDate = QDate();
    }
    void TearDown() override
    {
        gFreezeJournalDate = QDate();
        CompanyTest::TearDown();
    }
};

}  // namespace plain_voucher_fixture
