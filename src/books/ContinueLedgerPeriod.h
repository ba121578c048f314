#pragma once
// The period these ledger windows open with: the financial year's first day
// to the latest voucher date (the year's first day when there is none), both
// boxes written from the pickers.

#include <QtCore/QDate>

class PeriodPanel;

namespace ContinueLedgerPeriod {
void YearStartToLatestVoucher(PeriodPanel *panel);

// The period a list was last loaded for: its print is headed with it, not
// with dates picked since. Before any load, the pickers' period.
class LoadedPeriod {
public:
    void remember(const PeriodPanel *panel);
    QDate from(const PeriodPanel *panel) const;
    QDate to(const PeriodPanel *panel) const;

private:
    QDate m_from, m_to;
};
}  // namespace ContinueLedgerPeriod
