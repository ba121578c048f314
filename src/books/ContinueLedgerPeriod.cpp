#include "books/ContinueLedgerPeriod.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>

#include "common/modDates.h"
#include "ui/controls/period/PeriodPanel.h"

namespace ContinueLedgerPeriod {

void YearStartToLatestVoucher(PeriodPanel *panel)
{
    panel->datepickaa();
    // The panel's own default moves both pickers to the latest voucher; here
    // only the to date follows it.
    const QDate start = panel->dtpFromDate->minimumDate();
    panel->maxdaterecord();
    panel->dtpFromDate->setDate(start);
    panel->txtFromDate->setText(FormatDMY(panel->dtpFromDate->date()));
    panel->txtToDate->setText(FormatDMY(panel->dtpToDate->date()));
}

void LoadedPeriod::remember(const PeriodPanel *panel)
{
    m_from = panel->dtpFromDate->date();
    m_to = panel->dtpToDate->date();
}

QDate LoadedPeriod::from(const PeriodPanel *panel) const
{
    return m_from.isValid() ? m_from : panel->dtpFromDate->date();
}

QDate LoadedPeriod::to(const PeriodPanel *panel) const
{
    return m_to.isValid() ? m_to : panel->dtpToDate->date();
}

}  // namespace ContinueLedgerPeriod
