#include "finals/BalanceSheet.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <functional>

#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace BalanceSheet {

namespace balance_sheet {

// An account as the sections see it, with its balance as at the date.
struct SheetAccount {
    qint64 id = 0;
    QString name;
    QVariant groupId, groupName, underGroupId;
    double balance = 0;
};

bool isGroup(const QVariant &v, qint64 group)
{
    return !v.isNull() && v.toLongLong() == group;
}

// The stored group row of a section (none when the group is missing).
struct GroupRow {
    bool found = false;
    QString name;
    bool annexure = false;
};

GroupRow readGroup(const Db &db, qint64 id)
{
    GroupRow g;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountsGroupName, OT1 FROM AccountsGroup WHERE AccountsGroupID = ?"), {id});
    if (q.next()) {
        g.found = true;
        g.name = q.value(0).toString();
        // Only the exact word marks a group; "ANNEXURE" does not.
        g.annexure = !q.value(1).isNull() && q.value(1).toString() == QLatin1String("Annexure");
    }
    return g;
}

Line groupLine(qint64 id, const QString &caption, double amount, Colour amountColour = Colour::List)
{
    Line l;
    l.id = QString::number(id);
    l.caption = caption;
    l.amount = Format2(amount);
    l.kind = QStringLiteral("Group");
    l.captionColour = Colour::DarkRed;
    l.amountColour = amountColour;
    return l;
}

Line accountLine(const SheetAccount &a, double amount)
{
    Line l;
    l.id = QString::number(a.id);
    l.caption = QStringLiteral("     ") + a.name;
    l.sub = Format2(amount);
    l.kind = QStringLiteral("Account");
    return l;
}

Line singleLine(const QString &caption, double amount, Colour colour = Colour::List)
{
    Line l;
    l.caption = caption;
    l.amount = Format2(amount);
    l.captionColour = l.amountColour = colour;
    return l;
}

Line annexureLine()
{
    Line l;
    l.caption = QString::fromLatin1(kAnnexureCaption);
    return l;
}

double sumOf(const QList<const SheetAccount *> &accounts)
{
    double s = 0;
    for (const SheetAccount *a : accounts)
        s = Round15(s + a->balance);
    return s;
}

// A party section: its group line (dropped at a zero total where the section
// says so), then one annexure line for a marked group or its accounts, lines
// showing 0.00 left out. Liabilities show balances negated.
void partySection(QList<Line> &out, const GroupRow &g, qint64 groupId, const QString &caption,
                  const QList<const SheetAccount *> &accounts, bool liabilities, bool dropZeroGroup)
{
    if (!g.found)
        return;
    const double sign = liabilities ? -1.0 : 1.0;
    const double total = sumOf(accounts);
    if (!(dropZeroGroup && total == 0))
        out << groupLine(groupId, caption, sign * total);
    if (g.annexure) {
        out << annexureLine();
        return;
    }
    for (const SheetAccount *a : accounts) {
        const Line l = accountLine(*a, sign * a->balance);
        if (l.sub != QLatin1String("0.00"))
            out << l;
    }
}

// The accounts that a grouped section's filter selects, ordered by their
// copied group name (as the database orders text), group and name; each run
// of one group becomes one group line with its accounts.
struct GroupedRun {
    qint64 groupId = 0;
    QString groupName;
    QList<const SheetAccount *> accounts;
};

QList<GroupedRun> groupedRuns(const Db &db, const QString &filter, const QHash<qint64, const SheetAccount *> &byId)
{
    QList<GroupedRun> runs;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountsGroupID, coalesce(AccountsGroupName, '') FROM Account "
                                          "WHERE ") +
                           filter +
                           QStringLiteral(" ORDER BY coalesce(AccountsGroupName, ''), AccountsGroupID, AccountName, "
                                          "AccountID"));
    while (q.next()) {
        const SheetAccount *a = byId.value(q.value(0).toLongLong());
        if (!a)
            continue;
        const qint64 gid = q.value(1).toLongLong();
        const QString gname = q.value(2).toString();
        if (runs.isEmpty() || runs.last().groupId != gid || runs.last().groupName != gname)
            runs.append(GroupedRun{gid, gname, {}});
        runs.last().accounts << a;
    }
    return runs;
}

QDate yearStart(const Db &db, const QDate &fallback)
{
    if (const auto year = EntryDatePolicy::YearBounds(db))
        return year->first;
    return fallback;
}

}  // namespace balance_sheet

QString ListTotal(const QList<Line> &lines)
{
    if (lines.isEmpty())
        return QStringLiteral("0");
    double total = 0;
    for (const Line &l : lines)
        total = Round15(total + Val(l.amount));
    return Format2(total);
}

namespace balance_sheet {

FinalAccounts::Request yearRequest(const Db &db, const Request &r)
{
    return FinalAccounts::MakeRequest(yearStart(db, r.from), r.to, r.methods);
}

// The indirect groups: accounts whose primary group is Profit & Loss,
// outside the four trading groups, their openings and main-book lines from
// the year's first day (a line's stored group is always its account's).
double netResult(const Db &db, const QHash<qint64, double> &yearBalances, double gross)
{
    const double accounts = FinalAccounts::SumOfAccounts(
        db, yearBalances, QStringLiteral("UnderGroupID = ? AND AccountsGroupID NOT IN (22, 23, 24, 26)"), {kProfitLossGroup});
    return Round2(Round15(accounts + gross));
}

}  // namespace balance_sheet

FinalAccounts::Gross YearGross(const Db &db, const Request &r)
{
    return FinalAccounts::GrossResult(db, balance_sheet::yearRequest(db, r));
}

double NetResult(const Db &db, const Request &r, double gross)
{
    return balance_sheet::netResult(db, FinalAccounts::PeriodBalances(db, balance_sheet::yearRequest(db, r)), gross);
}

Sheet Load(const Db &db, const Request &r)
{
    namespace bs = balance_sheet;
    Sheet sheet;

    // Every account with its balance as at the date, ordered by name.
    const QList<QPair<qint64, double>> balances = Balance::OfAllAccounts(
        db, Balance::Variant{Balance::Opening::BySide, Balance::Books::Main, Balance::Bound::OnOrBefore}, r.to);
    QHash<qint64, double> balanceOf;
    balanceOf.reserve(balances.size());
    for (const auto &[id, b] : balances)
        balanceOf.insert(id, b);
    std::vector<bs::SheetAccount> accounts;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, AccountsGroupID, AccountsGroupName, "
                                              "UnderGroupID FROM Account ORDER BY AccountName, AccountID"));
        while (q.next()) {
            bs::SheetAccount a;
            a.id = q.value(0).toLongLong();
            a.name = q.value(1).toString();
            a.groupId = q.value(2);
            a.groupName = q.value(3);
            a.underGroupId = q.value(4);
            a.balance = balanceOf.value(a.id);
            accounts.push_back(std::move(a));
        }
    }
    QHash<qint64, const bs::SheetAccount *> byId;
    for (const bs::SheetAccount &a : accounts)
        byId.insert(a.id, &a);
    auto select = [&](const std::function<bool(const bs::SheetAccount &)> &keep) {
        QList<const bs::SheetAccount *> out;
        for (const bs::SheetAccount &a : accounts)
            if (keep(a))
                out << &a;
        return out;
    };

    // One valuation gives both the closing stock line and the gross result.
    const FinalAccounts::Request year = bs::yearRequest(db, r);
    const QHash<qint64, double> yearBalances = FinalAccounts::PeriodBalances(db, year);
    const FinalAccounts::Gross gross = FinalAccounts::GrossResult(db, year, yearBalances);
    sheet.closingStock = Round2(gross.closing.value);
    sheet.netResult = bs::netResult(db, yearBalances, gross.result);
    sheet.unruledMessage = FinalAccounts::UnruledMethodsMessage(year);
    const double n = sheet.netResult;

    // Capital: every account whose primary group is the capital group. In
    // the Final layout the net result goes into the group line, and equal
    // shares of it into exactly the accounts the divisor counts (those of
    // the group itself with a balance), so the lines add up to the group.
    {
        const bs::GroupRow g = bs::readGroup(db, kCapitalGroup);
        if (g.found) {
            const auto capital = select([](const bs::SheetAccount &a) { return bs::isGroup(a.underGroupId, kCapitalGroup); });
            auto shares = [](const bs::SheetAccount *a) { return bs::isGroup(a->groupId, kCapitalGroup) && a->balance != 0; };
            int sharing = 0;
            for (const bs::SheetAccount *a : capital)
                sharing += shares(a) ? 1 : 0;
            const double result = r.final ? n : 0;
            const double share = r.final && sharing ? Round2(n / sharing) : 0;
            sheet.liabilities << bs::groupLine(kCapitalGroup, g.name, Round15(-bs::sumOf(capital) - result));
            for (const bs::SheetAccount *a : capital)
                sheet.liabilities << bs::accountLine(*a, Round15(-a->balance - (shares(a) ? share : 0)));
        }
    }

    // Current liabilities, one section per own group, lines at 0.00 left out.
    for (const bs::GroupedRun &run : bs::groupedRuns(
             db, QStringLiteral("AccountsGroupID NOT IN (1, 4) AND UnderGroupID NOT IN (0, 9, 17, 16) AND UnderGroupID IN (3)"),
             byId)) {
        sheet.liabilities << bs::groupLine(run.groupId, run.groupName, -bs::sumOf(run.accounts));
        for (const bs::SheetAccount *a : run.accounts) {
            const Line l = bs::accountLine(*a, -a->balance);
            if (l.sub != QLatin1String("0.00"))
                sheet.liabilities << l;
        }
    }

    // Fixed assets: the accounts under group 4 with a balance.
    {
        const bs::GroupRow g = bs::readGroup(db, kFixedAssetsGroup);
        if (g.found) {
            const auto fixed = select([](const bs::SheetAccount &a) {
                return bs::isGroup(a.underGroupId, kFixedAssetsGroup) && a.balance != 0;
            });
            sheet.assets << bs::groupLine(kFixedAssetsGroup, g.name, bs::sumOf(fixed));
            for (const bs::SheetAccount *a : fixed)
                sheet.assets << bs::accountLine(*a, a->balance);
        }
    }

    // The other groups, each on the side its total calls for. Accounts of a
    // sub-group of the capital or fixed-assets group stand in those sections
    // already and are kept out here.
    for (const bs::GroupedRun &run :
         bs::groupedRuns(db,
                         QStringLiteral("AccountsGroupID NOT IN (1, 4, 15, 31, 16, 17, 99, 100) "
                                        "AND UnderGroupID NOT IN (0, 9, 17, 16, 3, 1, 4)"),
                         byId)) {
        const double total = bs::sumOf(run.accounts);
        const bool liabilities = total < 0;
        const double sign = liabilities ? -1.0 : 1.0;
        QList<Line> &list = liabilities ? sheet.liabilities : sheet.assets;
        list << bs::groupLine(run.groupId, run.groupName, sign * total, liabilities ? Colour::DarkRed : Colour::List);
        for (const bs::SheetAccount *a : run.accounts) {
            const Line l = bs::accountLine(*a, sign * a->balance);
            if (l.sub != QLatin1String("0.00"))
                list << l;
        }
    }

    // Parties: debtors that owe and creditors owed on their own sides,
    // advances (debtors in credit, creditors in debit) on the other.
    {
        const bs::GroupRow debtors = bs::readGroup(db, kSundryDebtorsGroup);
        const bs::GroupRow creditors = bs::readGroup(db, kSundryCreditorsGroup);
        auto under = [&](qint64 group, int sign) {
            return select([group, sign](const bs::SheetAccount &a) {
                return bs::isGroup(a.underGroupId, group) && (sign > 0 ? a.balance > 0 : a.balance < 0);
            });
        };
        bs::partySection(sheet.assets, debtors, kSundryDebtorsGroup, debtors.name, under(kSundryDebtorsGroup, 1), false,
                         false);
        bs::partySection(sheet.liabilities, creditors, kSundryCreditorsGroup, creditors.name,
                         under(kSundryCreditorsGroup, -1), true, true);
        bs::partySection(sheet.liabilities, debtors, kSundryDebtorsGroup, QString::fromLatin1(kAdvanceFromCustomers),
                         under(kSundryDebtorsGroup, -1), true, false);
        bs::partySection(sheet.assets, creditors, kSundryCreditorsGroup, QString::fromLatin1(kAdvanceToSuppliers),
                         under(kSundryCreditorsGroup, 1), false, true);
    }

    // Closing stock on the side its sign calls for.
    if (sheet.closingStock > 0)
        sheet.assets << bs::singleLine(QString::fromLatin1(kClosingStock), sheet.closingStock);
    else if (sheet.closingStock < 0)
        sheet.liabilities << bs::singleLine(QString::fromLatin1(kClosingStock), -sheet.closingStock);

    // The net result as a line of its own unless it went into capital.
    if (!r.final && n != 0) {
        if (n < 0)
            sheet.liabilities << bs::singleLine(QString::fromLatin1(kNetProfit), -n);
        else
            sheet.assets << bs::singleLine(QString::fromLatin1(kNetLoss), n);
    }
    sheet.netResultText = PlainNumber(n);

    // The difference in opening balances. The year's opening stock is a
    // debit opening of the books: it stands on the assets side (as the
    // closing stock, or through the result) with no account against it.
    // The stock-in-hand accounts are not on the sheet; their openings are
    // that opening stock itself where the stock is valued "Manual", so the
    // stock figure counts in their place and nothing counts twice.
    {
        QStringList stockGroups;
        for (qint64 g : FinalAccounts::StockInHandGroups())
            stockGroups << QString::number(g);
        QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(sum(CASE WHEN DC = 'D' THEN OpBal END), 0), "
                                              "coalesce(sum(CASE WHEN DC = 'C' THEN OpBal END), 0) FROM Account "
                                              "WHERE coalesce(AccountsGroupID, 0) NOT IN (%1)")
                                   .arg(stockGroups.join(QLatin1Char(','))));
        double d = 0, c = 0;
        if (q.next()) {
            d = q.value(0).toDouble();
            c = q.value(1).toDouble();
        }
        sheet.openingDifference = Round15(Round15(d - c) + gross.opening.value);
        const double diff = Round2(sheet.openingDifference);
        if (diff > 0) {
            sheet.liabilities << bs::singleLine(QString::fromLatin1(kDifferenceCaption), diff, Colour::Red);
            sheet.differenceCaption = QStringLiteral("Diff. In Op. Bal : ") + Format2(diff);
        } else if (diff < 0) {
            sheet.assets << bs::singleLine(QString::fromLatin1(kDifferenceCaption), -diff, Colour::Red);
            sheet.differenceCaption = QStringLiteral("Diff. In Op. Bal : ") + Format2(-diff);
        }
    }

    sheet.liabilitiesTotal = ListTotal(sheet.liabilities);
    sheet.assetsTotal = ListTotal(sheet.assets);
    return sheet;
}

bool ReadFinalMark(const Db &db)
{
    bool on = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT ON20 FROM Company"));
    while (q.next())
        on = !q.value(0).isNull() && q.value(0).toDouble() == 1;
    return on;
}

void StoreFinalMark(const Db &db, bool final)
{
    // The company database holds one Company row.
    db.exec(QStringLiteral("UPDATE Company SET ON20 = ?"), {final ? 1 : 0});
}

// ---- drill-down ---------------------------------------------------------------

DrillTarget DrillOf(Side side, const Line &line, Action action)
{
    DrillTarget t;
    const qint64 id = qint64(Val(line.id));
    const bool group = line.kind == QLatin1String("Group");
    const bool account = line.kind == QLatin1String("Account");
    using Kind = DrillTarget::Kind;
    if (action == Action::Master) {
        if (account)
            t = DrillTarget{Kind::AccountMaster, id, {}};
        else if (group)
            t = DrillTarget{Kind::GroupMaster, id, {}};
        return t;
    }
    // The capital group opens the capital ledger; any other line with id 1
    // on the liabilities side is account 1's.
    if (side == Side::Liabilities && id == kCapitalGroup)
        return group ? DrillTarget{Kind::CapitalLedger, id, line.caption} : DrillTarget{Kind::Ledger, id, {}};
    if (account)
        return DrillTarget{Kind::Ledger, id, {}};
    if (group)
        return DrillTarget{Kind::Group, id, line.caption};
    return t;
}

QString CapitalLedgerResult(const QString &netResultText)
{
    return PlainNumber(Val(netResultText));
}

// ---- print and workbook -----------------------------------------------------

int StageSheet(const Db &catalog, const Db &company, const QList<Line> &liabilities, const QList<Line> &assets,
               const QString &liabilitiesTotal, const QString &assetsTotal, const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = QStringLiteral("BALANCE SHEET AS ON :- ") + FormatDMY(to);
    head.extra = {{QStringLiteral("T6"), liabilitiesTotal}, {QStringLiteral("T7"), assetsTotal}};
    QList<ReportPrintPipeline::StageRow> rows;
    const qsizetype count = std::max(liabilities.size(), assets.size());
    for (qsizetype i = 0; i < count; ++i) {
        ReportPrintPipeline::StageRow s;
        const bool asset = i < assets.size(), liability = i < liabilities.size();
        s.values << qMakePair(QStringLiteral("t1"), QVariant(asset ? assets.at(i).caption : QString()))
                 << qMakePair(QStringLiteral("t2"), QVariant(asset ? assets.at(i).sub : QString()))
                 << qMakePair(QStringLiteral("t3"), QVariant(asset ? assets.at(i).amount : QString()))
                 << qMakePair(QStringLiteral("t4"), QVariant(liability ? liabilities.at(i).caption : QString()))
                 << qMakePair(QStringLiteral("T8"), QVariant(liability ? liabilities.at(i).sub : QString()))
                 << qMakePair(QStringLiteral("T5"), QVariant(liability ? liabilities.at(i).amount : QString()));
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, rows, head);
    return int(rows.size());
}

void WriteSheetWorkbook(const QString &path, const QString &companyName, const Db &company,
                        const QList<Line> &liabilities, const QList<Line> &assets, const QDate &from, const QDate &to)
{
    QString address;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT Address, City FROM Company LIMIT 1"));
        if (q.next())
            address = q.value(0).toString() + QStringLiteral(", ") + q.value(1).toString();
    }
    const QString title =
        QStringLiteral("BALANCE SHEET FROM ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    XlsxBook book(path);
    const XlsxCellStyle name = XlsxReportStyle::Title();
    // Written plainly first, so that column A is fitted to the titles too;
    // merged over A to F once the columns are fitted.
    book.text(1, 1, companyName, &name);
    book.text(2, 1, address, &name);
    book.text(3, 1, title);
    const XlsxCellStyle head = XlsxReportStyle::Heading(0x7B4960);  // RGB(96, 73, 123)
    const QStringList headings{QStringLiteral("Liability"), QString(), QStringLiteral("Amount"),
                               QStringLiteral("Assets"),    QString(), QStringLiteral("Amount")};
    for (int c = 0; c < headings.size(); ++c)
        book.text(4, c + 1, headings.at(c), &head);
    const XlsxCellStyle cell = XlsxReportStyle::Cell();
    auto write = [&](const QList<Line> &lines, int firstColumn) {
        int row = 5;
        for (const Line &l : lines) {
            book.text(row, firstColumn, l.caption, &cell);
            book.figure(row, firstColumn + 1, l.sub, &cell);
            book.figure(row, firstColumn + 2, l.amount, &cell);
            ++row;
        }
    };
    write(liabilities, 1);
    write(assets, 4);
    book.fitColumns();
    XlsxCellStyle centred;
    book.merged(1, 1, 6, companyName, &name);
    book.merged(2, 1, 6, address, &name);
    book.merged(3, 1, 6, title, &centred);
    book.close();
}

}  // namespace BalanceSheet
