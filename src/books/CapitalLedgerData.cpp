/*
 * Writes for each partner a name row, an opening row, the period's postings with a running
 * balance, and a computed profit-share row. LoadList fetches the openings and postings of all
 * partners up front through ContinueLedgerData and picks out each partner's postings by span, so
 * the partner loop itself runs no query. Totals and Stage then work from the finished text rows:
 * the Id column decides which rows print, and the Debit and Credit texts are what gets summed.
 */
#include "books/CapitalLedgerData.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <cmath>

#include "books/ContinueLedgerData.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace CapitalLedgerData {

namespace CapitalLedgerDataParts {

// Compared with the account's own group; accounts in groups placed under this one are not picked
// up.
constexpr qint64 kCapitalGroup = 1;

// Filled with ColumnCount empty texts, because LoadList assigns cells by index and the list must
// already be that long.
ListRow blank()
{
    return ListRow(ColumnCount);
}

// A zero balance reads as a credit throughout this list.
QString balanceText(double b)
{
    return FormatDrCr(b, ZeroSide::Credit, false);
}

}  // namespace CapitalLedgerDataParts

// The sign is dropped, so the caller must choose the side from the net result: -50000 at 40
// percent gives 20000, which LoadList credits.
double Share(double netResult, double percent)
{
    return std::fabs(netResult) * percent / 100.0;
}

LoadResult LoadList(const Db &db, const QDate &from, const QDate &to, const QString &netResultText)
{
    using namespace CapitalLedgerDataParts;
    LoadResult out;
    struct Partner {
        qint64 id;
        QString name;
        double percent;
    };
    QList<Partner> partners;
    QList<qint64> ids;
    {
        // The partner's percentage is read from HalfYearlyDR. With none stored it is 0, and the
        // share row still appears, at 0.00.
        QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, coalesce(HalfYearlyDR, 0) FROM Account "
                                              "WHERE AccountsGroupID = ? ORDER BY AccountName"),
                               {kCapitalGroup});
        while (q.next()) {
            partners.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble()});
            ids << partners.back().id;
        }
    }
    const double net = Val(netResultText);
    // Without partners no postings are read, balance stays unset and the totals are those of an
    // empty list.
    if (!partners.isEmpty()) {
        const QHash<qint64, double> openings = ContinueLedgerData::OpeningsAt(db, from);
        const QList<ContinueLedgerData::Posting> lines = ContinueLedgerData::PeriodPostings(db, ids, from, to);
        // Spans are positions in lines, so lines must keep its order and length while they are in
        // use.
        const auto spans = ContinueLedgerData::AccountSpans(lines);
        for (const Partner &a : partners) {
            const QString id = QString::number(a.id);
            // Name and Id stay empty on this row; Stage knows it by the empty Id.
            ListRow head = blank();
            head[Particulars] = QStringLiteral("A/c Name : ") + a.name;
            out.rows << head;
            // An account missing from the hash opens at 0. From here on b is the signed running
            // balance, debit positive.
            double b = openings.value(a.id);
            ListRow o = blank();
            o[Date] = FormatDMY(from);
            o[Particulars] = QStringLiteral("Opening Balance");
            // Zero falls to the credit side, in line with balanceText.
            if (b > 0)
                o[Debit] = Format2(b);
            else
                o[Credit] = Format2(-b);
            o[Balance] = balanceText(b);
            o[Name] = a.name;
            o[Id] = id;
            out.rows << o;
            const ContinueLedgerData::Span span = spans.value(a.id);
            for (qsizetype i = span.first; i < span.first + span.count; ++i) {
                const ContinueLedgerData::Posting &p = lines[i];
                ListRow r = blank();
                r[Date] = p.dateText;
                r[Type] = GetShortVchType(p.tranType);
                r[VoucherId] = QString::number(p.voucherId);
                r[Particulars] = p.narration;
                if (p.debit) {
                    r[Debit] = Format2(p.amount);
                    b += p.amount;
                } else {
                    r[Credit] = Format2(p.amount);
                    b -= p.amount;
                }
                // Rounded after every posting so that the residue of binary fractions doesn't
                // build up over a long ledger.
                b = Round15(b);
                r[Balance] = balanceText(b);
                r[Name] = a.name;
                r[Id] = id;
                out.rows << r;
                out.balance = r[Balance];
            }
            // The partner's share: a loss (positive result) is debited, a
            // profit credited.
            const double share = Share(net, a.percent);
            ListRow s = blank();
            s[Date] = FormatDMY(to);
            s[Type] = QStringLiteral("Jrnl");
            // The row is computed at each load and has no stored voucher behind it.
            s[VoucherId] = QStringLiteral("0");
            s[Particulars] = QStringLiteral("Profit & Loss");
            // A net result of exactly 0 takes the credit branch.
            if (net > 0) {
                s[Debit] = Format2(share);
                // The rounded share goes into the balance, so that it agrees with the amount
                // shown: a net of 1000 at 33.3333 percent shows 333.33 and takes -5000.00 to
                // -4666.67.
                b = Round15(b + Round2(share));
            } else {
                s[Credit] = Format2(share);
                b = Round15(b - Round2(share));
            }
            s[Balance] = balanceText(b);
            s[Name] = a.name;
            s[Id] = id;
            out.rows << s;
            // Each partner overwrites this, so what remains is the last partner's closing balance
            // and not a sum over the partners.
            out.balance = s[Balance];
        }
    }
    // Opening and share rows count along with the postings. An opening credit of 5000, a debit of
    // 200 and a share credit of 300 give 200 and 5300, which differ by the closing 5100 credit.
    const auto totals = Totals(out.rows);
    out.totalDr = totals.first;
    out.totalCr = totals.second;
    return out;
}

QPair<QString, QString> Totals(const QList<ListRow> &rows)
{
    // The shown texts are summed, not the stored amounts, so the totals match the columns as
    // listed.
    double dr = 0, cr = 0;
    for (const ListRow &r : rows) {
        dr += Val(r.value(Debit));
        cr += Val(r.value(Credit));
    }
    return {PlainNumber(Round15(dr)), PlainNumber(Round15(cr))};
}

void Stage(const Db &catalog, const Db &company, const QList<ListRow> &rows, const QDate &from, const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> staged;
    qint64 n = 0;
    for (const ListRow &r : rows) {
        // Skipped before n goes up, so N1 runs without gaps.
        if (r.value(Id).isEmpty())
            continue;  // account headers
        ReportPrintPipeline::StageRow s;
        s.values = {{QStringLiteral("t1"), r.value(Date)},
                    {QStringLiteral("t2"), r.value(Type)},
                    {QStringLiteral("T6"), r.value(Particulars)},
                    {QStringLiteral("N2"), Val(r.value(Debit))},
                    {QStringLiteral("N3"), Val(r.value(Credit))},
                    {QStringLiteral("T7"), r.value(Balance)},
                    {QStringLiteral("T8"), r.value(Id)},
                    {QStringLiteral("T16"), r.value(Name)},
                    {QStringLiteral("N1"), ++n}};
        staged.push_back(std::move(s));
    }
    ReportPrintPipeline::StageHeader header;
    header.period = FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    ReportPrintPipeline::Stage(catalog, &company, staged, header);
}

}  // namespace CapitalLedgerData
