/*
 * Builds the group ledger as a flat list of text rows and passes the printable ones to the print
 * pipeline. Load() finds the accounts that match the choice, reads their opening balances and
 * postings together, and writes one block per account. Stage() needs no database read of its own
 * for the lines: it works from Load()'s rows, picking them by the hidden print mark and turning
 * their formatted cells back into numbers. Inside Load() a balance is a signed number, debit above
 * zero and credit below.
 */
#include "books/GroupLedgerData.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "books/ContinueLedgerData.h"
#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace GroupLedgerData {

namespace GroupLedgerDataParts {

ListRow separator(bool closing)
{
    const QString ten(10, QLatin1Char('-')), long35(35, QLatin1Char('-'));
    // The values stand in the order of the Column enum, so a change there must be made here too.
    // The closing form also rules the Date column, and the three hidden cells stay empty, which
    // keeps rules out of the print.
    return {closing ? ten : QString(), ten, long35, long35, ten, ten, ten, QString(), QString(), QString()};
}

ListRow blank()
{
    // Ten empty cells, so that any column can be assigned by index afterwards; ColumnCount must
    // stay last in the enum for this.
    return ListRow(ColumnCount);
}

// Columns of Account that each grouping matches (names from this table only).
QString column(Grouping g)
{
    // The name goes into the SQL text itself, since a bound parameter cannot stand for a column.
    // That is why it comes from fixed strings, while the user's choice is bound.
    switch (g) {
    case Grouping::Group:
        return QStringLiteral("AccountsGroupName");
    case Grouping::City:
        return QStringLiteral("City");
    case Grouping::Area:
        return QStringLiteral("OT20");
    case Grouping::Agent:
        return QStringLiteral("PayeeName");
    }
    return QStringLiteral("AccountsGroupName");
}

struct Member {
    qint64 id = 0;
    QString name, city;
};

}  // namespace GroupLedgerDataParts

QStringList Choices(const Db &db, Grouping grouping)
{
    QStringList out;
    const QString c = GroupLedgerDataParts::column(grouping);
    // Group names come from their own table, so a group without accounts is offered as well; the
    // other groupings offer only values that some account holds.
    QSqlQuery q = grouping == Grouping::Group
                      ? db.query(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup ORDER BY AccountsGroupName"))
                      : db.query(QStringLiteral("SELECT DISTINCT %1 FROM Account WHERE %1 IS NOT NULL AND %1 <> '' ORDER BY %1").arg(c));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QList<ListRow> Load(const Db &db, Grouping grouping, const QString &choice, const QDate &from, const QDate &to)
{
    using namespace GroupLedgerDataParts;
    QList<ListRow> out{separator(false)};
    QList<Member> members;
    QList<qint64> ids;
    {
        // Text columns compare without regard to case.
        QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, City FROM Account WHERE %1 = ? ORDER BY AccountName")
                                   .arg(column(grouping)),
                               {choice});
        while (q.next()) {
            members.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
            ids << members.back().id;
        }
    }
    // With no matching account the list is just its opening rule.
    if (members.isEmpty())
        return out;
    const QHash<qint64, double> openings = ContinueLedgerData::OpeningsAt(db, from);
    const QList<ContinueLedgerData::Posting> lines = ContinueLedgerData::PeriodPostings(db, ids, from, to);
    // The loop below relies on each account's postings forming one unbroken run in lines; the span
    // gives where it starts and how long it is.
    const auto spans = ContinueLedgerData::AccountSpans(lines);
    const QString periodLine = QStringLiteral("From ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    for (const Member &m : members) {
        const QString id = QString::number(m.id), heading = m.name + QStringLiteral(" : ") + m.city;
        // An account without an entry in the hash opens at 0.
        const double opening = openings.value(m.id);
        // The title row gets no print mark. On paper the account's name comes from the Heading
        // cell of the marked rows instead.
        ListRow title = blank();
        title[Name] = m.name;
        title[Remarks] = periodLine;
        out << title << separator(false);
        ListRow o = blank();
        o[Date] = FormatDMY(from);
        o[Name] = QStringLiteral("Opening Balance");
        // The sign picks the side and is then dropped: -250 shows as 250 under Credit with " Cr."
        // after the balance. An opening of exactly 0 takes the credit branch.
        if (opening > 0) {
            o[Debit] = FormatTwoOrThreeDecimals(opening);
            o[Balance] = o[Debit] + QStringLiteral(" Dr.");
        } else {
            o[Credit] = FormatTwoOrThreeDecimals(-opening);
            o[Balance] = o[Credit] + QStringLiteral(" Cr.");
        }
        o[AccountId] = id;
        o[Heading] = heading;
        o[PrintMark] = QStringLiteral("Y");
        out << o;
        // The balance starts from the opening but the totals do not. Opening 1000, debit 250.50
        // and credit 400 give balances of 1250.50 and 850.50, with totals of 250.50 and 400.
        double balance = opening, totalDr = 0, totalCr = 0;
        const ContinueLedgerData::Span span = spans.value(m.id);
        for (qsizetype i = span.first; i < span.first + span.count; ++i) {
            const ContinueLedgerData::Posting &p = lines[i];
            ListRow r = blank();
            r[Date] = p.dateText;
            r[Type] = p.tranType;
            r[Name] = p.otherSide;
            r[Remarks] = p.narration;
            if (p.debit) {
                r[Debit] = Format2(p.amount);
                balance += p.amount;
                totalDr += p.amount;
            } else {
                r[Credit] = Format2(p.amount);
                balance -= p.amount;
                totalCr += p.amount;
            }
            // Rounded at each line so that noise cannot build up: 0.3 less 0.1 leaves
            // 0.19999999999999998, which becomes 0.2, and taking off another 0.2 then reaches
            // exactly 0.
            balance = Round15(balance);
            r[Balance] = FormatDrCr(balance, ZeroSide::Debit, false);
            r[AccountId] = id;
            r[Heading] = heading;
            r[PrintMark] = QStringLiteral("Y");
            out << r;
        }
        // The totals cover the period's postings alone, while the balance beside them is the
        // closing one with the opening included. The row is unmarked and so is not staged.
        ListRow total = blank();
        total[Remarks] = QStringLiteral("Total :");
        total[Debit] = FormatFixed(totalDr, 3);
        total[Credit] = FormatFixed(totalCr, 3);
        total[Balance] = FormatDrCr(balance, ZeroSide::Debit, false);
        out << separator(true) << total << separator(true);
    }
    return out;
}

void Stage(const Db &catalog, const Db &company, const QList<ListRow> &rows, const QString &choice, const QDate &from,
           const QDate &to)
{
    QList<ReportPrintPipeline::StageRow> staged;
    for (const ListRow &r : rows) {
        // Titles, rules and totals drop out here; opening and posting rows remain.
        if (r.value(PrintMark) != QLatin1String("Y"))
            continue;
        ReportPrintPipeline::StageRow s;
        // Amounts are read back from the formatted cells, so the print carries the decimals the
        // list shows. The balance stays text because its Dr. or Cr. belongs to it.
        s.values = {{QStringLiteral("t1"), r.value(Date)},
                    {QStringLiteral("t2"), r.value(Type)},
                    {QStringLiteral("t3"), r.value(Name)},
                    {QStringLiteral("M1"), r.value(Remarks)},
                    {QStringLiteral("N2"), Val(r.value(Debit))},
                    {QStringLiteral("N3"), Val(r.value(Credit))},
                    {QStringLiteral("T7"), r.value(Balance)},
                    {QStringLiteral("N4"), Val(r.value(AccountId))},
                    {QStringLiteral("T16"), QStringLiteral("Ledger of ") + r.value(Heading)}};
        staged.push_back(std::move(s));
    }
    ReportPrintPipeline::StageHeader header;
    header.period = QStringLiteral("From : ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    // The choice and the column captions travel as header values, once for the whole print and not
    // per row.
    header.extra = {{QStringLiteral("t18"), choice},
                    {QStringLiteral("t23"), QStringLiteral("Date")},
                    {QStringLiteral("T24"), QStringLiteral("Type")},
                    {QStringLiteral("T25"), QStringLiteral("Account")},
                    {QStringLiteral("T26"), QStringLiteral("Dr. Amount")},
                    {QStringLiteral("T27"), QStringLiteral("Cr. Amount")},
                    {QStringLiteral("T28"), QStringLiteral("Balance")}};
    // Called even when no row was marked, with an empty list.
    ReportPrintPipeline::Stage(catalog, &company, staged, header);
}

}  // namespace GroupLedgerData
