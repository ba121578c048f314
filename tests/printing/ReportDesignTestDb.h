#pragma once
// The report design database of a test: a fresh copy of the company template
// as "Customize/Query Manager.mdb" in the test's program folder, open as
// gReportDesignDb, and the closing that also unloads every window.

#include "support/TestEnv.h"

// A company test with its own report design database.
class ReportDesignDbTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
