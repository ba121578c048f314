/*
 * Turns loaded log book views into rows of named print columns and hands them to
 * ReportPrintPipeline::Stage. Each stage function fills a header with the period, the account
 * heading and the totals, maps the view's rows in their order to column and value pairs, and
 * stages everything in one call at its end. The ledger and the statement also read voucher columns
 * from the company file, once for the whole period, and join them to the rows by voucher id. A
 * column name such as T7 carries different values in different prints, so each mapping has to stay
 * matched to its own layout.
 */
#include "books/LogBookPrints.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace LogBookPrint {

namespace {

using Cells = QList<QPair<QString, QVariant>>;

// The named columns of the vouchers with a posting of the account in the
// period, read in one query.
QHash<qint64, QStringList> logBookPrintVoucherCells(const Db &company, qint64 accountId, const LogBook::Period &period,
                                                    const QStringList &columns)
{
    // The column names go into the SQL text itself and must therefore be fixed names from the
    // code, while the account and the days are bound. The end bound is the day after period.to and
    // is excluded, so a posting stored with a time on the last day still brings its voucher.
    QHash<qint64, QStringList> out;
    QSqlQuery q = company.query(
        QStringLiteral("SELECT VoucherID, %1 FROM Voucher WHERE VoucherID IN (SELECT VoucherID FROM Ledger "
                       "WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ?)")
            .arg(columns.join(QLatin1Char(','))),
        {accountId, DbValue::isoDate(period.from), DbValue::isoDate(period.to.addDays(1))});
    while (q.next()) {
        QStringList cells;
        // Column 0 is the VoucherID, so the asked columns start at 1. Their order is kept, because
        // the callers number the T cells by position in this list.
        for (int i = 0; i < columns.size(); ++i)
            cells << q.value(i + 1).toString();
        out.insert(q.value(0).toLongLong(), cells);
    }
    return out;
}

QString logBookPrintHeading(const LogBook::AccountRef &account)
{
    return QStringLiteral("Account of ") + account.name;
}

}  // namespace

QString PeriodText(const LogBook::Period &period)
{
    return QStringLiteral("From ") + period.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ")
           + period.to.toString(QStringLiteral("dd-MM-yyyy"));
}

QString StageLedger(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                    const LogBook::Period &period, const LogBook::LedgerView &view)
{
    ReportPrintPipeline::StageHeader header;
    header.period = PeriodText(period);
    header.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    // Index 6 needs the standard list to hold at least seven names. Only this header's copy
    // changes, so the other prints keep the standard column.
    header.companyColumns[6] = QStringLiteral("DutyType");
    header.companyColumns << QStringLiteral("email");
    // The totals are shown texts and pass through Val to be staged as numbers; the opening and
    // closing stay balance texts, since their side is part of the text.
    header.extra << qMakePair(QStringLiteral("M1"), QVariant(logBookPrintHeading(account)))
                 << qMakePair(QStringLiteral("T8"), QVariant(Val(view.totalDr)))
                 << qMakePair(QStringLiteral("t9"), QVariant(Val(view.totalCr)))
                 << qMakePair(QStringLiteral("t10"), QVariant(view.closing))
                 << qMakePair(QStringLiteral("T11"), QVariant(view.closing))
                 << qMakePair(QStringLiteral("T12"), QVariant(view.opening));
    QString email;
    QSqlQuery a = company.query(QStringLiteral("SELECT Address, Address2, City, phone, mobile, email, OT23, OT21, OT22, OT20 "
                                               "FROM Account WHERE AccountID = ?"), {account.id});
    if (a.next()) {
        // The ten columns land in T20 to T29 in the order of the SELECT: Address in T20, email
        // (index 5) in T25, OT20 in T29. Moving a column in the query moves it on the print and
        // can break the e-mail read below.
        for (int i = 0; i < 10; ++i)
            header.extra << qMakePair(QStringLiteral("T%1").arg(20 + i), QVariant(a.value(i).toString()));
        email = a.value(5).toString();
    }
    // These seven become T30 to T36 of a row, OT11 in T30 and BrokerName in T36.
    const QStringList voucherColumns{"OT11", "OT12", "OT13", "OT14", "OT15", "OT16", "BrokerName"};
    const auto vouchers = logBookPrintVoucherCells(company, account.id, period, voucherColumns);
    QList<ReportPrintPipeline::StageRow> rows;
    for (const LogBook::LedgerRow &r : view.rows) {
        ReportPrintPipeline::StageRow s;
        s.values = {{"t1", r.date}, {"t2", r.type}, {"t3", r.name}, {"M2", r.remarks},
                    {"t4", r.debit}, {"T5", r.credit}, {"T7", r.balance}};
        // Previous-year rows carry no voucher: their ids belong to the other file.
        if (r.voucherId != 0) {
            const auto it = vouchers.constFind(r.voucherId);
            // A posting whose voucher was not found keeps its own cells and just gets no T30 to
            // T36.
            if (it != vouchers.constEnd())
                for (int i = 0; i < it->size(); ++i)
                    s.values << qMakePair(QStringLiteral("T%1").arg(30 + i), QVariant(it->at(i)));
        }
        rows << s;
    }
    // All reading is finished before this call, so a query that throws above leaves nothing
    // staged.
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
    return email;
}

void StageStatement(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                    const LogBook::Period &period, const LogBook::StatementView &view)
{
    ReportPrintPipeline::StageHeader header;
    header.period = PeriodText(period);
    header.extra << qMakePair(QStringLiteral("M1"), QVariant(logBookPrintHeading(account)))
                 << qMakePair(QStringLiteral("T13"), QVariant(Val(view.totalCash)))
                 << qMakePair(QStringLiteral("t10"), QVariant(Val(view.totalDr)))
                 << qMakePair(QStringLiteral("T11"), QVariant(Val(view.totalCr)))
                 << qMakePair(QStringLiteral("T12"), QVariant(view.closing));
    // These eight go to T20 to T27 of a row, numbers that the ledger print uses in its header for
    // the account's details.
    const QStringList voucherColumns{"OT11", "OT12", "OT13", "OT14", "OT15", "OT16", "OT17", "OT18"};
    const auto vouchers = logBookPrintVoucherCells(company, account.id, period, voucherColumns);
    QList<ReportPrintPipeline::StageRow> rows;
    for (const LogBook::StatementRow &r : view.rows) {
        ReportPrintPipeline::StageRow s;
        // T7 is the credit and T8 the balance here, whereas the ledger print has its balance in
        // T7. M3 joins two texts with a carriage return: the quantities, then the narration with
        // tax, broker and charges.
        s.values = {{"t1", r.date}, {"t2", r.type}, {"t3", r.name}, {"M2", r.items},
                    {"M3", r.quantities + QLatin1Char('\r') + r.narration}, {"t4", r.cashBill},
                    {"T5", r.debit}, {"T7", r.credit}, {"T8", r.balance}};
        // The type was shortened by GetShortVchType when the view was loaded, so this must match
        // the short form. Rows of the previous year have id 0 and are passed over, as that file's
        // ids could hit other vouchers here.
        if (r.type == QLatin1String("Sale") && r.voucherId != 0) {
            const auto it = vouchers.constFind(r.voucherId);
            if (it != vouchers.constEnd())
                for (int i = 0; i < it->size(); ++i)
                    s.values << qMakePair(QStringLiteral("T%1").arg(20 + i), QVariant(it->at(i)));
        }
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

void StageTLedger(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                  const LogBook::Period &period, const LogBook::TLedgerView &view)
{
    ReportPrintPipeline::StageHeader header;
    header.heading = logBookPrintHeading(account);
    header.period = PeriodText(period);
    header.extra << qMakePair(QStringLiteral("t10"), QVariant(view.opening))
                 << qMakePair(QStringLiteral("T11"), QVariant(view.totalDr))
                 << qMakePair(QStringLiteral("T12"), QVariant(view.totalCr))
                 << qMakePair(QStringLiteral("T13"), QVariant(view.closing));
    QList<ReportPrintPipeline::StageRow> rows;
    for (const LogBook::TLedgerRow &r : view.rows) {
        ReportPrintPipeline::StageRow s;
        // The two halves of a row share only their position, debit in t1 to t4 and credit in T6 to
        // t9. Where one side has fewer entries, its cells are empty.
        s.values = {{"t1", r.drDate}, {"t2", r.drType}, {"t3", r.drParticulars}, {"M1", QString()}, {"t4", r.drAmount},
                    {"T6", r.crDate}, {"T7", r.crType}, {"T8", r.crParticulars}, {"M2", QString()}, {"t9", r.crAmount}};
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

void StageHandy(const Db &catalog, const Db &company, const LogBook::AccountRef &account,
                const LogBook::Period &period, const LogBook::HandyView &view)
{
    ReportPrintPipeline::StageHeader header;
    header.heading = logBookPrintHeading(account);
    header.period = PeriodText(period);
    header.extra << qMakePair(QStringLiteral("T11"), QVariant(view.opening))
                 << qMakePair(QStringLiteral("T12"), QVariant(Val(view.totalDr)))
                 << qMakePair(QStringLiteral("T13"), QVariant(Val(view.totalCr)))
                 << qMakePair(QStringLiteral("T14"), QVariant(view.closing));
    QList<ReportPrintPipeline::StageRow> rows;
    for (const LogBook::HandyRow &r : view.rows) {
        ReportPrintPipeline::StageRow s;
        // A handy row sums a day's postings of one type and side, so there is no single voucher to
        // look up and no t2 to fill.
        s.values = {{"t1", r.date}, {"t3", r.type}, {"t4", r.debit}, {"T5", r.credit}, {"T7", r.balance}};
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

}  // namespace LogBookPrint
