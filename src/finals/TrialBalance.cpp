/*
 * Builds the trial balance in six views and stages three of them for printing. Load picks the view
 * through ViewOf. The closing and opening views make GridRow lists, where addDifference appends a
 * balancing row before GridTotals sums the columns; the summary and consolidated views make plain
 * cell lists through periodView and ListTotals. Balances are signed inside the code, debit
 * positive and credit negative, and split into two columns when a row is made. A row's kind
 * decides whether it is summed, printed or opened by DrillOf.
 */
#include "finals/TrialBalance.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace TrialBalance {

namespace trial_balance {

// A prefix search of a text column. An empty box filters nothing, and a
// missing value reads as empty text, so an account without a city is never
// dropped by a box left empty.
QString searchOn(const QString &column, const QString &typed, QVariantList *params)
{
    // The condition and its parameter are left out together, so the placeholders and the bound
    // values stay in step.
    if (typed.isEmpty())
        return {};
    *params << DbPattern::prefix(typed);
    // The text starts with AND, so it has to follow a condition already in the WHERE clause;
    // callers without one write "1 = 1". Values bind by position, so the calls must run in the
    // order in which their texts appear in the SQL.
    return QStringLiteral(" AND ACCESSLIKE(?, coalesce(%1, ''))").arg(column);
}

double number(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Indexes the balances by account id. Callers read it with value(), so an account without an entry
// counts as 0.
QHash<qint64, double> balancesOf(const Db &db, const Balance::Variant &v, const QDate &date)
{
    QHash<qint64, double> out;
    const auto all = Balance::OfAllAccounts(db, v, date);
    out.reserve(all.size());
    for (const auto &[id, balance] : all)
        out.insert(id, balance);
    return out;
}

// An account row of a grid: the balance under "Dr. Amt." when positive,
// else its negation under "Cr. Amt.".
GridRow accountRow(const QString &name, qint64 id, double balance, GridRow::Look look)
{
    GridRow g;
    g.head = name;
    g.id = QString::number(id);
    // A balance of exactly 0 goes to the credit column, as it does in sideCells.
    if (balance > 0)
        g.dr = Format2(balance);
    else
        g.cr = Format2(-balance);
    g.look = look;
    return g;
}

// Appends the balancing row and a blank row when the debit and credit sums
// of the rows (of kind "Account" only, with onlyAccounts) differ, each sum
// rounded to two decimals after every addition. Gives the caption.
QString addDifference(QList<GridRow> *rows, bool onlyAccounts, bool grouped)
{
    double dr = 0, cr = 0;
    for (const GridRow &g : *rows) {
        if (onlyAccounts && g.kind != QLatin1String("Account"))
            continue;
        // The sums come from the formatted cells and not from the exact balances, so the
        // difference matches what the reader gets by adding up the grid.
        dr = Round2(dr + Val(g.dr));
        cr = Round2(cr + Val(g.cr));
    }
    // Both sums have just been rounded to two decimals in the same way, which is what makes an
    // exact comparison of doubles usable here.
    if (dr == cr)
        return {};
    const double diff = Round15(dr - cr);
    GridRow d;
    d.head = QString::fromLatin1(kDifferenceText);
    // The kind "Account" lets GridTotals and StageGrouped count the balancing row in the grouped
    // views. It gets no id, so DrillOf opens nothing for it.
    if (grouped)
        d.kind = QStringLiteral("Account");
    QString caption = QString::fromLatin1(kDifferenceText) + QStringLiteral(" = ");
    // The row goes on the lighter side. Debits of 1500.00 against credits of 1200.00 give a credit
    // cell of 300.00 and a caption ending in "300.00 Cr.".
    if (diff > 0) {
        d.cr = Format2(diff);
        caption += d.cr + QStringLiteral(" Cr.");
    } else {
        d.dr = Format2(-diff);
        caption += d.dr + QStringLiteral(" Dr.");
    }
    rows->append(d);
    rows->append(GridRow{});
    return caption;
}

struct GroupHead {
    qint64 id = 0;
    QString name;
};

// Groups in name order that qualify by the given condition on the group g
// and match the group box.
QList<GroupHead> groupsWhere(const Db &db, const QString &qualifies, const QString &groupSearch)
{
    QVariantList params;
    // The brackets around the qualifying condition matter: ClosingGrouped passes two tests joined
    // by OR, and without them the group search would narrow just the second. Building this text
    // also fills params, so it must come before the query.
    const QString sql = QStringLiteral("SELECT g.AccountsGroupID, coalesce(g.AccountsGroupName, '') FROM AccountsGroup g "
                                       "WHERE (%1)%2 ORDER BY g.AccountsGroupName, g.AccountsGroupID")
                            .arg(qualifies, searchOn(QStringLiteral("g.AccountsGroupName"), groupSearch, &params));
    QSqlQuery q = db.query(sql, params);
    QList<GroupHead> out;
    while (q.next())
        out << GroupHead{q.value(0).toLongLong(), q.value(1).toString()};
    return out;
}

// An account as the grouped views need it. opBal is the stored amount without a side; dc tells the
// side.
struct AccountLine {
    qint64 id = 0;
    QString name;
    QString dc;
    double opBal = 0;
};

// Accounts of the name and city boxes, by name, gathered per group id.
QHash<qint64, QList<AccountLine>> accountsByGroup(const Db &db, const TrialRequest &r)
{
    QVariantList params;
    QString where = searchOn(QStringLiteral("AccountName"), r.account, &params);
    where += searchOn(QStringLiteral("City"), r.city, &params);
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(AccountName, ''), coalesce(DC, ''), OpBal, "
                                          "AccountsGroupID FROM Account WHERE 1 = 1%1 ORDER BY AccountName, AccountID")
                               .arg(where),
                           params);
    // The query's order by name survives inside each group's list. The hash itself has no order,
    // so callers walk the groups from groupsWhere and look the accounts up by id.
    QHash<qint64, QList<AccountLine>> out;
    while (q.next())
        out[q.value(4).toLongLong()] << AccountLine{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                                    number(q.value(3))};
    return out;
}

// The id is the group's and not an account's; DrillOf tells the two apart by the kind.
GridRow groupHeader(const GroupHead &g)
{
    GridRow h;
    h.head = g.name;
    h.id = QString::number(g.id);
    h.kind = QStringLiteral("Group");
    h.groupName = g.name;
    h.look = GridRow::Look::Header;
    return h;
}

QStringList companyColumnsOfTrial()
{
    return {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"),
            QStringLiteral("City"),        QStringLiteral("phone"),   QStringLiteral("mobile"),
            QStringLiteral("email"),       QStringLiteral("DutyType")};
}

QString summaryHeading(const QDate &from, const QDate &to)
{
    return QStringLiteral("TRIAL BALANCE SUMMARY FROM ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
}

// An account's figures for a period. The closing balance isn't stored: periodView takes it as
// opening + debits - credits.
struct PeriodLine {
    qint64 id = 0;
    QString name, city;
    double opening = 0;  // signed, before the from day
    double debits = 0, credits = 0;
};

// Every account of the three boxes with its opening before the from day and
// its debits and credits of the period, in one query: OpBal by its side, the
// lines before the period by their side, the period's lines with DC "D" and
// "C" (a line of another side counts in neither). Only the accounts of `ids`
// when given.
QList<PeriodLine> periodLinesFromLines(const Db &db, const TrialRequest &r, const QList<qint64> *ids = nullptr)
{
    // The three dates come first because their placeholders stand in the joined subqueries, ahead
    // of the search conditions in the outer WHERE. The end is the day after r.to with a "less
    // than" test, so entries with a time on the last day still count: a period to 31-03-2024 reads
    // up to, but not including, 2024-04-01.
    QVariantList params{DbValue::toIsoDate(r.from), DbValue::toIsoDate(r.from), DbValue::toIsoDate(r.to.addDays(1))};
    QString where = searchOn(QStringLiteral("a.AccountName"), r.account, &params);
    where += searchOn(QStringLiteral("a.AccountsGroupName"), r.group, &params);
    where += searchOn(QStringLiteral("a.City"), r.city, &params);
    QString only;
    // The ids are written into the SQL as numbers and not bound, since the same condition is used
    // in both subqueries and would otherwise shift the order of the parameters. Limiting the
    // subqueries too saves summing the lines of accounts that aren't wanted.
    if (ids) {
        QStringList listed;
        for (qint64 id : *ids)
            listed << QString::number(id);
        only = QStringLiteral(" AND l.AccountID IN (%1)").arg(listed.join(QLatin1Char(',')));
        where += QStringLiteral(" AND a.AccountID IN (%1)").arg(listed.join(QLatin1Char(',')));
    }
    // Two grouped reads of the side index, each over its own dates: the lines
    // before the period and the period's lines.
    const QString sql = QStringLiteral(
        "SELECT a.AccountID, coalesce(a.AccountName, ''), coalesce(a.City, ''), "
        "CASE WHEN a.DC = 'D' COLLATE BINARY THEN coalesce(a.OpBal, 0) ELSE -coalesce(a.OpBal, 0) END, "
        "coalesce(b.before, 0), coalesce(p.dr, 0), coalesce(p.cr, 0) FROM Account a "
        "LEFT JOIN (SELECT l.AccountID AS AccountID, "
        "total(CASE WHEN l.DC = 'D' COLLATE BINARY THEN l.Amount ELSE -l.Amount END) AS before "
        "FROM Ledger l WHERE l.EntryDate < ?%2 GROUP BY l.AccountID) b ON b.AccountID = a.AccountID "
        "LEFT JOIN (SELECT l.AccountID AS AccountID, total(CASE WHEN l.DC = 'D' THEN l.Amount END) AS dr, "
        "total(CASE WHEN l.DC = 'C' THEN l.Amount END) AS cr FROM Ledger l "
        "WHERE l.EntryDate >= ? AND l.EntryDate < ?%2 GROUP BY l.AccountID) p ON p.AccountID = a.AccountID "
        "WHERE 1 = 1%1 ORDER BY a.AccountName, a.AccountID")
                            .arg(where, only);
    QSqlQuery q = db.query(sql, params);
    QList<PeriodLine> out;
    // The left joins keep accounts that have no lines at all; their sums arrive as 0 through
    // coalesce.
    while (q.next()) {
        PeriodLine p;
        p.id = q.value(0).toLongLong();
        p.name = q.value(1).toString();
        p.city = q.value(2).toString();
        // Both parts are already signed. A credit OpBal of 500 with net debits of 200 before the
        // period gives -500 + 200 = -300, a credit opening.
        p.opening = Round15(number(q.value(3)) + number(q.value(4)));
        p.debits = Round15(number(q.value(5)));
        p.credits = Round15(number(q.value(6)));
        out << p;
    }
    return out;
}

// The same lines from the balance service's stored sums by month and day,
// the accounts they can't answer from their lines.
QList<PeriodLine> periodLines(const Db &db, const TrialRequest &r)
{
    // Without stored sums, the whole list is computed from the ledger lines instead.
    const std::optional<QHash<qint64, Balance::Movements>> stored = Balance::MovementsFromSums(db, r.from, r.to);
    if (!stored)
        return periodLinesFromLines(db, r);
    QVariantList params;
    QString where = searchOn(QStringLiteral("AccountName"), r.account, &params);
    where += searchOn(QStringLiteral("AccountsGroupName"), r.group, &params);
    where += searchOn(QStringLiteral("City"), r.city, &params);
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(AccountName, ''), coalesce(City, '') FROM Account "
                                          "WHERE 1 = 1%1 ORDER BY AccountName, AccountID")
                               .arg(where),
                           params);
    QList<PeriodLine> out;
    // Maps the id of an account without stored sums to its place in out, so its line can be
    // replaced later without disturbing the name order.
    QHash<qint64, qsizetype> unanswered;
    while (q.next()) {
        PeriodLine p;
        p.id = q.value(0).toLongLong();
        p.name = q.value(1).toString();
        p.city = q.value(2).toString();
        const auto found = stored->constFind(p.id);
        if (found != stored->cend()) {
            p.opening = found->opening;
            p.debits = found->debits;
            p.credits = found->credits;
        } else {
            // Taken before the line is appended, so the size is the index the line is about to
            // get.
            unanswered.insert(p.id, out.size());
        }
        out << p;
    }
    // Besides saving a query, this test keeps the id list from being empty when it is written into
    // the IN condition.
    if (!unanswered.isEmpty()) {
        const QList<qint64> ids = unanswered.keys();
        // The second read applies the same search boxes, and a line it returns replaces the
        // placeholder that has just the name and city filled in.
        for (const PeriodLine &p : periodLinesFromLines(db, r, &ids))
            if (const auto at = unanswered.constFind(p.id); at != unanswered.cend())
                out[*at] = p;
    }
    return out;
}

// "0.00" under the debit column when positive, else the negation under the
// credit column.
void sideCells(double value, QStringList *cells)
{
    // Two cells are added whatever the sign, so the columns after them keep their positions.
    if (value > 0)
        *cells << Format2(value) << QString();
    else
        *cells << QString() << Format2(-value);
}

// The summary (with the period's debits and credits as plain numbers and
// an empty group name) and the consolidated list (openings and closings
// alone), with their plain totals.
Loaded periodView(const Db &db, const TrialRequest &r, bool movements)
{
    Loaded out;
    out.view = movements ? View::Summary : View::Consolidated;
    for (const PeriodLine &p : periodLines(db, r)) {
        // An opening of -300 with debits of 1000 and credits of 450 closes at 250, which sideCells
        // puts in the debit column.
        const double closing = Round15(p.opening + p.debits - p.credits);
        // The test looks at the closing balance alone, so an account whose movements bring it to 0
        // is hidden as well and its debits and credits stay out of the totals.
        if (r.hideZero && closing == 0)
            continue;
        // Cells 0 to 2 are id, name and city, and 3 and 4 the opening. In the summary 5 and 6 are
        // the movements, 7 and 8 the closing and 9 stays empty; in the consolidated list the
        // closing is in 5 and 6. The totals below and both staging functions rely on these
        // positions.
        QStringList cells{QString::number(p.id), p.name, p.city};
        sideCells(p.opening, &cells);
        if (movements)
            cells << PlainNumber(p.debits) << PlainNumber(p.credits);
        sideCells(closing, &cells);
        if (movements)
            cells << QString();
        out.list << cells;
    }
    out.totals = movements ? ListTotals(out.list, {3, 4, 5, 6, 7, 8}) : ListTotals(out.list, {3, 4, 5, 6});
    return out;
}

}  // namespace trial_balance

namespace tb = trial_balance;

// The groups flag matters for the closing and opening modes; the other two have one view each.
View ViewOf(Mode mode, bool groups)
{
    switch (mode) {
    case Mode::Closing:
        return groups ? View::ClosingGrouped : View::ClosingAlphabetical;
    case Mode::Opening:
        return groups ? View::OpeningGrouped : View::OpeningAlphabetical;
    case Mode::Summary:
        return View::Summary;
    case Mode::Consolidated:
        return View::Consolidated;
    }
    return View::ClosingAlphabetical;
}

// Print::None marks the views without a layout: both opening views and the alphabetical closing
// one.
Print PrintOf(Mode mode, bool groups)
{
    switch (mode) {
    case Mode::Closing:
        return groups ? Print::Grouped : Print::None;
    case Mode::Opening:
        return Print::None;
    case Mode::Summary:
        return Print::Summary;
    case Mode::Consolidated:
        return Print::Consolidated;
    }
    return Print::None;
}

Loaded ClosingAlphabetical(const Db &db, const TrialRequest &r)
{
    // OpBal by its side and the lines of both books up to the day, less the
    // stock movements and the simple payments and receipts.
    Balance::Variant v{Balance::Opening::BySide, Balance::Books::Full, Balance::Bound::OnOrBefore};
    v.excludedKinds = {QStringLiteral("Stock Issue"), QStringLiteral("Stock Receive"), QStringLiteral("Simple Payment"),
                       QStringLiteral("Simple Receipt")};
    const QHash<qint64, double> balances = tb::balancesOf(db, v, r.to);
    QVariantList params;
    QString where = tb::searchOn(QStringLiteral("AccountName"), r.account, &params);
    where += tb::searchOn(QStringLiteral("AccountsGroupName"), r.group, &params);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT AccountID, coalesce(AccountName, '') FROM Account WHERE 1 = 1%1 ORDER BY AccountName, AccountID")
            .arg(where),
        params);
    Loaded out;
    out.view = View::ClosingAlphabetical;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // An account the balance service returned nothing for reads as 0 and is then subject to
        // hideZero.
        const double balance = balances.value(id);
        if (r.hideZero && balance == 0)
            continue;
        out.grid << tb::accountRow(q.value(1).toString(), id, balance, GridRow::Look::Bold);
    }
    // The balancing row has to be in the grid before the totals are taken; that is what makes the
    // two totals agree.
    out.difference = tb::addDifference(&out.grid, false, false);
    out.totals = GridTotals(out.grid, false);
    return out;
}

// Lists the groups with their accounts and a subtotal. A group qualifies through an opening
// balance or a ledger line, before the account boxes apply, so it can show a header and a zero
// total with no account between them.
Loaded ClosingGrouped(const Db &db, const TrialRequest &r)
{
    const QList<tb::GroupHead> groups = tb::groupsWhere(
        db,
        QStringLiteral("EXISTS (SELECT 1 FROM Account a WHERE a.AccountsGroupID = g.AccountsGroupID AND coalesce(a.OpBal, 0) <> 0) "
                       "OR EXISTS (SELECT 1 FROM Ledger l WHERE l.AccountsGroupID = g.AccountsGroupID)"),
        r.group);
    const QHash<qint64, QList<tb::AccountLine>> accounts = tb::accountsByGroup(db, r);
    // The closing balance every book shows: OpBal1 and all lines of both books.
    const QHash<qint64, double> balances =
        tb::balancesOf(db, Balance::Variant{Balance::Opening::Signed, Balance::Books::Full, Balance::Bound::OnOrBefore}, r.to);
    Loaded out;
    out.view = View::ClosingGrouped;
    for (const tb::GroupHead &g : groups) {
        out.grid << tb::groupHeader(g);
        double subDr = 0, subCr = 0;
        for (const tb::AccountLine &a : accounts.value(g.id)) {
            const double balance = balances.value(a.id);
            // Zero balances are left out here whatever hideZero says.
            if (balance == 0)
                continue;
            GridRow row = tb::accountRow(a.name, a.id, balance, GridRow::Look::Account);
            row.kind = QStringLiteral("Account");
            row.groupName = g.name;
            // Credits are negative, so subtracting raises the subtotal: a balance of -250 adds 250
            // to subCr.
            if (balance > 0)
                subDr += balance;
            else
                subCr -= balance;
            out.grid << row;
        }
        // The kind "Total" keeps this row out of addDifference, GridTotals and StageGrouped, which
        // would otherwise count the group's amounts twice.
        GridRow total;
        total.head = QString(39, QLatin1Char(' ')) + QStringLiteral("Group Total : ");
        total.id = QString::number(g.id);
        total.dr = Format2(subDr);
        total.cr = Format2(subCr);
        total.kind = QStringLiteral("Total");
        total.groupName = g.name;
        total.look = GridRow::Look::Header;
        out.grid << total;
    }
    out.difference = tb::addDifference(&out.grid, true, true);
    out.totals = GridTotals(out.grid, true);
    return out;
}

// Lists the stored opening balances without reading the ledger. The query keeps amounts above 0,
// so hideZero has nothing left to drop.
Loaded OpeningAlphabetical(const Db &db, const TrialRequest &r)
{
    QVariantList params;
    QString where = tb::searchOn(QStringLiteral("AccountName"), r.account, &params);
    where += tb::searchOn(QStringLiteral("AccountsGroupName"), r.group, &params);
    where += tb::searchOn(QStringLiteral("City"), r.city, &params);
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(AccountName, ''), coalesce(DC, ''), OpBal FROM Account "
                                          "WHERE coalesce(OpBal, 0) > 0%1 ORDER BY AccountName, AccountID")
                               .arg(where),
                           params);
    Loaded out;
    out.view = View::OpeningAlphabetical;
    while (q.next()) {
        const double opBal = tb::number(q.value(3));
        // Any side other than "D", an empty one included, counts as credit.
        const bool debit = q.value(2).toString() == QLatin1String("D");
        out.grid << tb::accountRow(q.value(1).toString(), q.value(0).toLongLong(), debit ? opBal : -opBal, GridRow::Look::Bold);
    }
    out.difference = tb::addDifference(&out.grid, false, false);
    out.totals = GridTotals(out.grid, false);
    return out;
}

Loaded OpeningGrouped(const Db &db, const TrialRequest &r)
{
    const QList<tb::GroupHead> groups = tb::groupsWhere(
        db,
        QStringLiteral("EXISTS (SELECT 1 FROM Account a WHERE a.AccountsGroupID = g.AccountsGroupID AND coalesce(a.OpBal, 0) <> 0)"),
        r.group);
    const QHash<qint64, QList<tb::AccountLine>> accounts = tb::accountsByGroup(db, r);
    Loaded out;
    out.view = View::OpeningGrouped;
    for (const tb::GroupHead &g : groups) {
        out.grid << tb::groupHeader(g);
        for (const tb::AccountLine &a : accounts.value(g.id)) {
            GridRow row;
            row.head = a.name;
            row.id = QString::number(a.id);
            // The zero test is made on the formatted text, so an amount that rounds to 0.00 is
            // hidden too. The column comes from the stored side and not from the sign of the
            // amount.
            const QString amount = Format2(a.opBal);
            if (r.hideZero && amount == QLatin1String("0.00"))
                continue;
            (a.dc == QLatin1String("D") ? row.dr : row.cr) = amount;
            row.kind = QStringLiteral("Account");
            row.groupName = g.name;
            row.look = GridRow::Look::Account;
            out.grid << row;
        }
    }
    // This view has no caption: the difference shows only as its row.
    tb::addDifference(&out.grid, true, true);
    out.totals = GridTotals(out.grid, true);
    return out;
}

Loaded Summary(const Db &db, const TrialRequest &r)
{
    return tb::periodView(db, r, true);
}

Loaded Consolidated(const Db &db, const TrialRequest &r)
{
    return tb::periodView(db, r, false);
}

// Entry point for a request: the mode and the groups flag choose the loader, and each loader
// stamps its own view into the result.
Loaded Load(const Db &db, const TrialRequest &r)
{
    switch (ViewOf(r.mode, r.groups)) {
    case View::ClosingAlphabetical:
        return ClosingAlphabetical(db, r);
    case View::ClosingGrouped:
        return ClosingGrouped(db, r);
    case View::OpeningAlphabetical:
        return OpeningAlphabetical(db, r);
    case View::OpeningGrouped:
        return OpeningGrouped(db, r);
    case View::Summary:
        return Summary(db, r);
    case View::Consolidated:
        return Consolidated(db, r);
    }
    return {};
}

QStringList GridTotals(const QList<GridRow> &rows, bool onlyAccounts)
{
    // The running totals are texts that are formatted again at every step. They start as "0",
    // which is what remains when no row counts; after one counted row they have two decimals.
    QString dr = QStringLiteral("0"), cr = QStringLiteral("0");
    for (const GridRow &g : rows) {
        if (onlyAccounts && g.kind != QLatin1String("Account"))
            continue;
        dr = Format2(Val(dr) + Val(g.dr));
        cr = Format2(Val(cr) + Val(g.cr));
    }
    return {dr, cr};
}

QStringList ListTotals(const QList<QStringList> &rows, const QList<int> &columns)
{
    QList<double> sums(columns.size(), 0.0);
    // A row too short for a column yields an empty cell, which adds 0. The results keep the order
    // of the given columns, not that of the cells.
    for (const QStringList &cells : rows)
        for (qsizetype i = 0; i < columns.size(); ++i)
            sums[i] = Round15(sums[i] + Val(cells.value(columns[i])));
    QStringList out;
    for (double s : sums)
        out << PlainNumber(s);
    return out;
}

// Tells what a grid row opens. A row of another kind, or one whose id is blank or can't be read,
// leaves the target as it was default-constructed. The name is filled in for groups alone.
DrillTarget DrillOf(const GridRow &row)
{
    DrillTarget t;
    if (row.kind == QLatin1String("Group")) {
        const auto id = Balance::AccountIdFromText(row.id);
        if (!id || row.id.trimmed().isEmpty())
            return t;
        t.kind = DrillTarget::Kind::Group;
        t.id = *id;
        t.name = row.head;
    } else if (row.kind == QLatin1String("Account") && !row.id.trimmed().isEmpty()) {
        const auto id = Balance::AccountIdFromText(row.id);
        if (!id)
            return t;
        t.kind = DrillTarget::Kind::Account;
        t.id = *id;
    }
    return t;
}

int StageGrouped(const Db &catalog, const Db &company, const QList<GridRow> &rows, const QString &totalDr,
                 const QString &totalCr, const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.period = QStringLiteral("CLOSING TRAIL BALANCE AS ON : ") + FormatDMY(to);
    head.companyColumns = tb::companyColumnsOfTrial();
    // The grand totals go into the header part and not into a row, as the texts the caller passes
    // in.
    head.extra << qMakePair(QStringLiteral("T11"), QVariant(totalDr)) << qMakePair(QStringLiteral("T12"), QVariant(totalCr));
    QList<ReportPrintPipeline::StageRow> staged;
    for (const GridRow &g : rows) {
        // Header, total and blank rows are skipped; the group's name travels with each account in
        // t4 instead.
        if (g.kind != QLatin1String("Account"))
            continue;
        ReportPrintPipeline::StageRow s;
        s.values << qMakePair(QStringLiteral("t1"), QVariant(g.head)) << qMakePair(QStringLiteral("N2"), QVariant(Val(g.dr)))
                 << qMakePair(QStringLiteral("N3"), QVariant(Val(g.cr))) << qMakePair(QStringLiteral("t4"), QVariant(g.groupName));
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    return int(staged.size());
}

// Stages the cell rows that periodView makes for the summary and gives back how many were staged.
int StageSummary(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &from, const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.period = tb::summaryHeading(from, to);
    head.companyColumns = tb::companyColumnsOfTrial();
    // N2 to N7 take cells 3 to 8: opening, movements and closing, two columns each. Val turns an
    // empty side into 0, so these columns hold numbers throughout.
    static const char *const numberColumns[6] = {"N2", "N3", "N4", "N5", "N6", "N7"};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &cells : rows) {
        ReportPrintPipeline::StageRow s;
        s.values << qMakePair(QStringLiteral("t1"), QVariant(cells.value(1)))
                 << qMakePair(QStringLiteral("t2"), QVariant(cells.value(2)));
        for (int i = 0; i < 6; ++i)
            s.values << qMakePair(QString::fromLatin1(numberColumns[i]), QVariant(Val(cells.value(3 + i))));
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    return int(staged.size());
}

// Expects the seven-cell rows of the consolidated list. Summary rows would put the period's
// movements where the closing belongs.
int StageConsolidated(const Db &catalog, const Db &company, const QList<QStringList> &rows, const QDate &from,
                      const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.period = tb::summaryHeading(from, to);
    head.companyColumns = tb::companyColumnsOfTrial();
    // The amounts stay texts, so an empty cell stays empty on paper.
    static const char *const textColumns[6] = {"t1", "t2", "t3", "t4", "T5", "T6"};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const QStringList &cells : rows) {
        ReportPrintPipeline::StageRow s;
        for (int i = 0; i < 6; ++i)
            s.values << qMakePair(QString::fromLatin1(textColumns[i]), QVariant(cells.value(1 + i)));
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    return int(staged.size());
}

}  // namespace TrialBalance
