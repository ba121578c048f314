/*
 * Lists the parties that owe money or are owed it on a given day, and prepares those lists for
 * print. LoadAlphabetical gives one flat list and LoadGrouped puts accounts under their groups;
 * both first call RepairSignedOpenings, then take the balances in one go and keep only accounts on
 * the wanted side. A positive balance is receivable and a negative one payable, shown without its
 * sign. For print, PrintOf chooses the routine and layout, and that routine then steers StageRows
 * and PrintHeader.
 */
#include "books/Outstanding.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace Outstanding {

namespace outstanding_detail {

// The party groups: 16 and 17 and the groups directly under them (ids given
// by the caller, never user text).
QString partyGroupsOf(const QString &column, const QString &roots)
{
    // Goes one level down only: a group under 16 is included, a group under that group is not.
    // Both arguments become part of the SQL text, so they must be fixed column names and ids.
    return QStringLiteral("(%1 IN (%2) OR %1 IN (SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (%2)))")
        .arg(column, roots);
}

// Packs a list of any length into one bound value, which the queries unfold with json_each; the
// SQL text need not change with the number of ticks.
QString jsonList(const QStringList &values)
{
    QJsonArray a;
    for (const QString &v : values)
        a.append(v);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QString prefixParam(const QString &typed)
{
    // Typed text "Sha" becomes "Sha%", a match at the start only. An empty box leaves just "%",
    // which lets every present value through. The tests using this pattern name the backslash as
    // their escape character.
    return DbPattern::likeLiteral(typed) + QLatin1Char('%');
}

// A present value that begins with the typed text, any letter case.
QString prefixTest(const QString &column)
{
    // Holds one placeholder, so each use needs one value added to the parameters at the matching
    // place. A null or empty column fails even when the box is empty.
    return QStringLiteral("(coalesce(%1, '') <> '' AND %1 LIKE ? ESCAPE '\\')").arg(column);
}

QHash<qint64, double> balancesAsOn(const Db &company, const QDate &asOn)
{
    // The signed opening is included and entries dated on the day itself count.
    const Balance::Variant v{Balance::Opening::Signed, Balance::Books::Full, Balance::Bound::OnOrBefore};
    QHash<qint64, double> out;
    for (const auto &[id, balance] : Balance::OfAllAccounts(company, v, asOn))
        out.insert(id, balance);
    return out;
}

}  // namespace outstanding_detail

// Groups are chosen by id and cities by name, because a city entry carries no id. An entry with
// empty text is dropped in city mode, so a ticked blank city adds nothing to the list.
QStringList SelectionValues(SelectionMode mode, const QList<ListEntry> &ticked)
{
    QStringList values;
    for (const ListEntry &e : ticked) {
        if (mode == SelectionMode::Group)
            values << e.id;
        else if (!e.text.isEmpty())
            values << e.text;
    }
    return values;
}

QList<ListEntry> AllGroups(const Db &company)
{
    QList<ListEntry> out;
    QSqlQuery q = company.query(QStringLiteral(
        "SELECT coalesce(AccountsGroupName, ''), AccountsGroupID FROM AccountsGroup WHERE AccountsGroupID IN (16, 17) "
        "OR UnderGroupID IN (16, 17) ORDER BY AccountsGroupName"));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

QList<ListEntry> AllCities(const Db &company)
{
    QList<ListEntry> out;
    // Spellings that differ only in letter case come out as one entry, and accounts without a city
    // share a single blank one.
    QSqlQuery q = company.query(QStringLiteral("SELECT DISTINCT coalesce(City, '') COLLATE NOCASE AS c FROM Account a WHERE ") +
                                outstanding_detail::partyGroupsOf(QStringLiteral("a.AccountsGroupID"), QStringLiteral("16, 17")) +
                                QStringLiteral(" ORDER BY c"));
    while (q.next())
        out.append({q.value(0).toString(), QString()});
    return out;
}

// Fills in the signed opening of party accounts that have an opening but no signed one. With OpBal
// 500, DC "C" and Amount1 200, OpBal1 becomes -500 and Amount1 becomes -300. The row then no
// longer meets the condition, so running this before every load does not move Amount1 twice.
// Returns the number of accounts changed.
int RepairSignedOpenings(const Db &company)
{
    namespace d = outstanding_detail;
    // Loading a list can therefore write to the company database, and the change is committed
    // before the loaders read anything.
    DbTransaction tx(company);
    // Amount1 moves by the change of OpBal1 (from nothing to the signed
    // opening), as a save of the account master moves it.
    const qint64 n = company.exec(
        QStringLiteral("UPDATE Account SET "
                       "Amount1 = coalesce(Amount1, 0) + (CASE WHEN DC = 'D' COLLATE BINARY THEN coalesce(OpBal, 0) "
                       "ELSE -coalesce(OpBal, 0) END), "
                       "OpBal1 = CASE WHEN DC = 'D' COLLATE BINARY THEN coalesce(OpBal, 0) ELSE -coalesce(OpBal, 0) END "
                       "WHERE (OpBal1 IS NULL OR OpBal1 = '' OR OpBal1 = 0) AND coalesce(OpBal, 0) <> 0 AND ") +
        d::partyGroupsOf(QStringLiteral("AccountsGroupID"), QStringLiteral("16, 17")));
    tx.commit();
    return int(n);
}

QList<AlphaRow> LoadAlphabetical(const Db &company, const AlphaRequest &r)
{
    namespace d = outstanding_detail;
    RepairSignedOpenings(company);

    // The condition and its values grow side by side: each piece of SQL with a placeholder must be
    // followed by its value before the next piece is added, or later values land in the wrong
    // test.
    QString where;
    QVariantList params;
    if (r.customers && !r.suppliers)
        where = d::partyGroupsOf(QStringLiteral("a.AccountsGroupID"), QStringLiteral("16"));
    else if (r.suppliers && !r.customers)
        where = d::partyGroupsOf(QStringLiteral("a.AccountsGroupID"), QStringLiteral("17"));
    else
        where = d::partyGroupsOf(QStringLiteral("a.AccountsGroupID"), QStringLiteral("16, 17"));
    // With neither kind ticked, both roots are searched and the typed group still narrows the
    // list, even when a selection is active. Ticking both kinds gives the same roots, but then the
    // group box counts only in search mode.
    const bool groupAlways = !r.customers && !r.suppliers;
    const bool searchMode = !r.selection.active();
    if (groupAlways || searchMode) {
        where += QStringLiteral(" AND ") + d::prefixTest(QStringLiteral("a.AccountsGroupName"));
        params << d::prefixParam(r.group);
    }
    if (searchMode) {
        // Receivables are searched by account name alone, payables by account name or payee name,
        // which is why the search text is bound twice there.
        if (r.receivable) {
            where += QStringLiteral(" AND ") + d::prefixTest(QStringLiteral("a.AccountName"));
            params << d::prefixParam(r.search);
        } else {
            where += QStringLiteral(" AND (") + d::prefixTest(QStringLiteral("a.AccountName")) + QStringLiteral(" OR ") +
                     d::prefixTest(QStringLiteral("a.PayeeName")) + QLatin1Char(')');
            params << d::prefixParam(r.search) << d::prefixParam(r.search);
        }
        // An account without a city counts as having the city "0".
        where += QStringLiteral(" AND coalesce(nullif(a.City, ''), '0') LIKE ? ESCAPE '\\'");
        // With an empty city box the pattern is "%" and accounts without a city stay in the list;
        // typing "0" finds them, along with cities that begin with 0.
        params << d::prefixParam(r.city);
    } else if (r.selection.mode == SelectionMode::Group) {
        where += QStringLiteral(" AND a.AccountsGroupID IN (SELECT value FROM json_each(?))");
        params << d::jsonList(r.selection.values);
    } else {
        where += QStringLiteral(" AND coalesce(a.City, '') IN (SELECT value FROM json_each(?))");
        params << d::jsonList(r.selection.values);
    }

    const QHash<qint64, double> balances = d::balancesAsOn(company, r.asOn);
    // The two limits apply to receivables only. An empty box reads as 0, which means no limit.
    const double below = r.receivable ? Val(r.lessThan) : 0.0;
    const double above = r.receivable ? Val(r.greaterThan) : 0.0;
    QList<AlphaRow> rows;
    QSqlQuery q = company.query(QStringLiteral("SELECT a.AccountID, coalesce(a.AccountName, ''), coalesce(a.City, ''), "
                                               "coalesce(a.mobile, ''), coalesce(a.AccountsGroupName, '') FROM Account a "
                                               "WHERE %1 ORDER BY a.AccountName")
                                    .arg(where),
                                params);
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // An account missing from the balances counts as 0, and a zero balance is dropped from
        // receivables and payables alike.
        const double b = balances.value(id, 0.0);
        if (r.receivable ? !(b > 0) : !(b < 0))
            continue;
        // Both limits are exclusive: less than 1000 and greater than 100 keeps 100.01 and 999.99
        // but drops 100 and 1000 themselves.
        if (below != 0 && b >= below)
            continue;
        if (above != 0 && b <= above)
            continue;
        AlphaRow row;
        row.id = id;
        row.name = q.value(1).toString();
        row.city = q.value(2).toString();
        row.mobile = q.value(3).toString();
        row.groupName = q.value(4).toString();
        // A payable balance of -750 is shown as 750.00; the side is known only from the request.
        row.balance = Format2(r.receivable ? b : -b);
        rows.append(row);
    }
    return rows;
}

// Reads the groups and the accounts with one query each and joins them in memory by group id. The
// filters apply to receivables only; a payable request lists every party group.
QList<GroupedRow> LoadGrouped(const Db &company, const GroupedRequest &r)
{
    namespace d = outstanding_detail;
    RepairSignedOpenings(company);

    QString groupWhere = QStringLiteral("(g.AccountsGroupID IN (16, 17) OR g.UnderGroupID IN (16, 17))");
    QVariantList groupParams;
    QString accountWhere;  // narrows the accounts listed (city selection)
    QVariantList accountParams;
    if (r.receivable) {
        // In search mode the typed texts choose groups, not accounts: a group stays when its name
        // fits and at least one of its accounts fits the search by name or payee. Accounts under
        // it that do not fit are still listed if their balance does.
        if (!r.selection.active()) {
            groupWhere += QStringLiteral(" AND g.AccountsGroupName LIKE ? ESCAPE '\\' AND EXISTS (SELECT 1 FROM Account a "
                                         "WHERE a.AccountsGroupID = g.AccountsGroupID AND (") +
                          d::prefixTest(QStringLiteral("a.AccountName")) + QStringLiteral(" OR ") +
                          d::prefixTest(QStringLiteral("a.PayeeName")) + QStringLiteral("))");
            groupParams << d::prefixParam(r.group) << d::prefixParam(r.search) << d::prefixParam(r.search);
        } else if (r.selection.mode == SelectionMode::Group) {
            groupWhere += QStringLiteral(" AND g.AccountsGroupID IN (SELECT value FROM json_each(?))");
            groupParams << d::jsonList(r.selection.values);
        } else {
            // A city selection narrows both queries. The same condition is used inside the group
            // test and again in the account query, so its value has to be added to both parameter
            // lists.
            accountWhere = QStringLiteral(" AND coalesce(a.City, '') IN (SELECT value FROM json_each(?))");
            accountParams << d::jsonList(r.selection.values);
            groupWhere += QStringLiteral(" AND EXISTS (SELECT 1 FROM Account a WHERE a.AccountsGroupID = g.AccountsGroupID") +
                          accountWhere + QLatin1Char(')');
            groupParams << d::jsonList(r.selection.values);
        }
    }
    QList<QPair<qint64, QString>> groups;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT g.AccountsGroupID, coalesce(g.AccountsGroupName, '') FROM AccountsGroup g "
                                                   "WHERE %1 ORDER BY g.AccountsGroupID, g.AccountsGroupName")
                                        .arg(groupWhere),
                                    groupParams);
        while (q.next())
            groups.append({q.value(0).toLongLong(), q.value(1).toString()});
    }
    // Accounts are collected by group id and keep the name order of the query. Those of a group
    // that the filters left out are collected too, but never reach the result.
    QHash<qint64, QList<GroupedRow>> accountsOf;
    const QHash<qint64, double> balances = d::balancesAsOn(company, r.asOn);
    QSqlQuery a = company.query(QStringLiteral("SELECT a.AccountID, coalesce(a.AccountName, ''), coalesce(a.mobile, ''), "
                                               "a.AccountsGroupID FROM Account a WHERE ") +
                                    d::partyGroupsOf(QStringLiteral("a.AccountsGroupID"), QStringLiteral("16, 17")) +
                                    accountWhere + QStringLiteral(" ORDER BY a.AccountName"),
                                accountParams);
    while (a.next()) {
        const qint64 id = a.value(0).toLongLong();
        const double b = balances.value(id, 0.0);
        if (r.receivable ? !(b > 0) : !(b < 0))
            continue;
        GroupedRow row;
        row.id = id;
        row.head = a.value(1).toString();
        row.mobile = a.value(2).toString();
        row.balance = Format2(r.receivable ? b : -b);
        accountsOf[a.value(3).toLongLong()].append(row);
    }
    QList<GroupedRow> rows;
    // A group's row comes directly before its accounts, and it is added even when none of them has
    // a balance on the wanted side.
    for (const auto &[groupId, name] : groups) {
        GroupedRow g;
        g.isGroup = true;
        g.head = name;
        g.id = groupId;
        // Payable group rows leave the group name empty, while account rows below carry it in both
        // cases.
        g.groupName = r.receivable ? name : QString();
        rows.append(g);
        // Works on a copy, as the name is filled in here from the group table and not from the
        // account's own group text.
        for (GroupedRow acc : accountsOf.value(groupId)) {
            acc.groupName = name;
            rows.append(acc);
        }
    }
    return rows;
}

// Adds up the cells as shown, rounding after each step so that binary fractions do not build up.
// No cells give the text for 0.
QString TotalText(const QStringList &balanceCells)
{
    double total = 0;
    for (const QString &cell : balanceCells)
        total = Round2(total + Val(cell));
    return FormatIndianAmount(total);
}

// Slips win over grouping: a grouped receivable list printed as slips uses the alphabetical
// routine. Payables ignore the grouping altogether, and with no view open the result is an empty
// plan.
PrintPlan PrintOf(bool slips, View view, bool groups)
{
    if (view == View::None)
        return {};
    const QString layout = slips ? QStringLiteral("Slips.rpt") : QStringLiteral("Outstanding.rpt");
    if (view == View::Payable)
        return {Routine::PayableAlpha, layout};
    if (groups && !slips)
        return {Routine::ReceivableGroup, QStringLiteral("Outstanding Grouped.rpt")};
    return {Routine::ReceivableAlpha, layout};
}

QList<ReportPrintPipeline::StageRow> StageRows(const Db &company, Routine routine, const QList<PrintLine> &lines)
{
    QList<ReportPrintPipeline::StageRow> out;
    if (routine == Routine::None)
        return out;
    for (const PrintLine &l : lines) {
        // Payables print every line; the receivable routines print only ticked ones.
        if (routine != Routine::PayableAlpha && !l.checked)
            continue;
        // Group heading lines are skipped, since each account line carries its group name in T31.
        if (routine == Routine::ReceivableGroup && l.kind != QLatin1String("Account"))
            continue;
        ReportPrintPipeline::StageRow r;
        r.values = {{QStringLiteral("t1"), l.head},
                    {QStringLiteral("N2"), Val(l.id)},
                    {QStringLiteral("N1"), Val(l.balance)},
                    {QStringLiteral("T19"), l.mobile}};
        if (routine == Routine::ReceivableAlpha)
            r.values.append({QStringLiteral("T20"), l.city});
        if (routine != Routine::PayableAlpha)
            r.values.append({QStringLiteral("T31"), l.groupName});
        // The address is read from the account itself, once per printed line, because the list
        // lines do not hold it.
        QSqlQuery q = company.query(
            QStringLiteral("SELECT coalesce(Address, ''), coalesce(Address2, ''), coalesce(City, ''), coalesce(OT20, ''), "
                           "coalesce(AccountsGroupName, '') FROM Account WHERE AccountID = ?"),
            {qint64(Val(l.id))});
        // A line whose account is no longer found is still printed, with its name and balance but
        // without the address fields.
        if (q.next()) {
            r.values.append({QStringLiteral("t2"), q.value(0).toString()});
            r.values.append({QStringLiteral("t3"), q.value(1).toString()});
            r.values.append({QStringLiteral("t4"), q.value(2).toString()});
            // T20 holds the city as listed and t4 the city as stored now; T22 and t23 are filled
            // for the alphabetical receivable print only.
            if (routine == Routine::ReceivableAlpha) {
                r.values.append({QStringLiteral("T22"), q.value(3).toString()});
                r.values.append({QStringLiteral("t23"), q.value(4).toString()});
            }
        }
        out.append(r);
    }
    return out;
}

ReportPrintPipeline::StageHeader PrintHeader(Routine routine, const QDate &asOn)
{
    ReportPrintPipeline::StageHeader h;
    // Both receivable routines share one title, and the date should be the day the list was loaded
    // for, as nothing here checks it.
    h.period = (routine == Routine::PayableAlpha ? QStringLiteral("OUTSTANDING PAYABLE REPORT AS ON : ")
                                                 : QStringLiteral("OUTSTANDING RECEIVABLE REPORT AS ON : ")) +
               FormatDMY(asOn);
    h.companyColumns = {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"),
                        QStringLiteral("City"),        QStringLiteral("phone"),   QStringLiteral("mobile"),
                        QStringLiteral("email"),       QStringLiteral("DutyType")};
    return h;
}

}  // namespace Outstanding
