#pragma once
// The log book's prints: each stages the rows a view shows into the
// catalogue's Printing table (ReportPrintPipeline::Stage) and names its
// layout in Reports/. The rows come from the view as loaded, headed with the
// account and period of that load, so a print never puts one account's
// heading over another's lines.

#include <QtCore/QString>

#include "books/LogBookViews.h"

class Db;

namespace LogBookPrint {

inline const QString kLedgerLayout = QStringLiteral("LogBook.rpt");
inline const QString kStatementLayout = QStringLiteral("AccountStatement.rpt");
inline const QString kTLedgerLayout = QStringLiteral("TLedger.rpt");
inline const QString kHandyLayout = QStringLiteral("HandyLedger.rpt");

// "From dd-MM-yyyy To dd-MM-yyyy".
QString PeriodText(const LogBook::Period &period);

// Each throws DbError / ReportError; Printing is left as it was on failure.
// The ledger print gives the account's e-mail, which the preview presets.
QString StageLedger(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                    const LogBook::Period &period, const LogBook::LedgerView &view);
void StageStatement(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                    const LogBook::Period &period, const LogBook::StatementView &view);
void StageTLedger(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                  const LogBook::Period &period, const LogBook::TLedgerView &view);
void StageHandy(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                const LogBook::Period &period, const LogBook::HandyView &view);

}  // namespace LogBookPrint
