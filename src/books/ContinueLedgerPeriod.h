#pragma once
// The period these ledger windows open with: the financial year's first day
// to the latest voucher date (the year's first day when there is none), both
// boxes written from the pickers.

class PeriodPanel;

namespace ContinueLedgerPeriod {
void YearStartToLatestVoucher(PeriodPanel *panel);
}
