#include "masters/AccountGroups.h"

#include <QtCore/QSet>

#include "common/Db.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace AccountGroups {

namespace {

constexpr qint64 kSundryDebtors = 16;
constexpr qint64 kSundryCreditors = 17;
const QString kNone = QStringLiteral("N.A.");

GroupRow rowFrom(const QSqlQuery &q)
{
    GroupRow g;
    g.id = q.value(0).toLongLong();
    g.name = q.value(1).toString();
    g.primary = q.value(2).toString() == QLatin1String("Y");
    g.underGroupId = q.value(3).toLongLong();
    g.underGroup = q.value(4).toString();
    g.dc = q.value(5).toString();
    g.tag = q.value(6).toString();
    g.ot1 = q.value(7).toString();
    return g;
}

const QString kSelect = QStringLiteral(
    "SELECT AccountsGroupID, coalesce(AccountsGroupName,''), coalesce(PrimaryGroup,''), coalesce(UnderGroupID,0), "
    "coalesce(UnderGroup,''), coalesce(DC,''), coalesce(Tag,''), coalesce(OT1,'') FROM AccountsGroup ");

// True when `candidate` is the group itself or stands (at any depth) under it.
bool isSelfOrBelow(const Db &db, qint64 group, qint64 candidate)
{
    QSet<qint64> seen;
    qint64 g = candidate;
    while (g != 0 && !seen.contains(g)) {
        if (g == group)
            return true;
        seen.insert(g);
        g = db.scalar(QStringLiteral("SELECT coalesce(UnderGroupID,0) FROM AccountsGroup WHERE AccountsGroupID = ?"), {g})
                .toLongLong();
    }
    return false;
}

}  // namespace

QList<GroupRow> AllGroups(const Db &db)
{
    QList<GroupRow> rows;
    QSqlQuery q = db.query(kSelect + QStringLiteral("ORDER BY AccountsGroupName, AccountsGroupID"));
    while (q.next())
        rows << rowFrom(q);
    return rows;
}

QStringList UnderGroupChoices(const Db &db)
{
    QStringList names{kNone};
    for (const GroupRow &g : AllGroups(db))
        names << g.name;
    return names;
}

std::optional<GroupRow> GroupById(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(kSelect + QStringLiteral("WHERE AccountsGroupID = ?"), {id});
    if (q.next())
        return rowFrom(q);
    return std::nullopt;
}

std::optional<GroupRow> GroupByName(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(kSelect + QStringLiteral("WHERE AccountsGroupName = ? ORDER BY AccountsGroupID LIMIT 1"), {name});
    if (q.next())
        return rowFrom(q);
    return std::nullopt;
}

SaveResult SaveGroup(const Db &db, const GroupForm &form, bool isNew)
{
    SaveResult r;
    if (form.name.trimmed().isEmpty()) {
        r.message = QStringLiteral("Fill Up Group Name");
        return r;
    }
    DbTransaction tx(db);
    const qint64 ownId = isNew ? 0 : form.id;
    if (!isNew && !GroupById(db, ownId)) {
        r.message = QStringLiteral("This group no longer exists");
        return r;
    }
    if (db.scalar(QStringLiteral("SELECT 1 FROM AccountsGroup WHERE AccountsGroupName = ? AND AccountsGroupID <> ?"),
                  {form.name, ownId})
            .isValid()) {
        r.message = QStringLiteral("Master Already Exits");
        return r;
    }

    // The under group is looked up before anything is written.
    const QString underChoice = form.primary ? kNone : form.underGroup;
    std::optional<GroupRow> under;
    if (underChoice != kNone && !underChoice.isEmpty()) {
        under = GroupByName(db, underChoice);
        if (!under) {
            r.message = QStringLiteral("Under Group \"%1\" not found").arg(underChoice);
            return r;
        }
        if (!isNew && isSelfOrBelow(db, ownId, under->id)) {
            r.message = QStringLiteral("A group can not stand under itself or under a group below it");
            return r;
        }
    }
    const qint64 underId = under ? under->id : 0;
    const QString underName = under ? under->name : kNone;
    const QString dc = under ? under->dc : QStringLiteral("D");
    const QString primary = form.primary ? QStringLiteral("Y") : QStringLiteral("N");
    const QString ot1 = form.annexure ? QStringLiteral("Annexure") : QStringLiteral("Detailed");

    if (isNew) {
        r.id = db.NextIdMaxPlusOne(QStringLiteral("AccountsGroup"), QStringLiteral("AccountsGroupID"));
        db.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, PrimaryGroup, UnderGroupID, "
                               "UnderGroup, DC, Tag, OT1) VALUES (?,?,?,?,?,?,?,?)"),
                {r.id, form.name, primary, underId, underName, dc, QStringLiteral("Y"), ot1});
    } else {
        r.id = ownId;
        // Copies of the group's own name.
        db.exec(QStringLiteral("UPDATE Account SET AccountsGroupName = ? WHERE AccountsGroupID = ?"), {form.name, ownId});
        db.exec(QStringLiteral("UPDATE Ledger SET AccountsGroupName = ? WHERE AccountsGroupID = ?"), {form.name, ownId});
        db.exec(QStringLiteral("UPDATE Ref SET AccountsGroupName = ? WHERE AccountsGroupID = ?"), {form.name, ownId});
        // Groups and accounts that stand under this group carry its name too.
        db.exec(QStringLiteral("UPDATE AccountsGroup SET UnderGroup = ? WHERE UnderGroupID = ? AND AccountsGroupID <> ?"),
                {form.name, ownId, ownId});
        db.exec(QStringLiteral("UPDATE Account SET UnderGroupName = ? WHERE UnderGroupID = ?"), {form.name, ownId});
        db.exec(QStringLiteral("UPDATE Ledger SET UnderGroupName = ? WHERE UnderGroupID = ?"), {form.name, ownId});
        db.exec(QStringLiteral("UPDATE Ref SET UnderGroupName = ? WHERE UnderGroupID = ?"), {form.name, ownId});

        db.exec(QStringLiteral("UPDATE AccountsGroup SET AccountsGroupName = ?, PrimaryGroup = ?, UnderGroupID = ?, "
                               "UnderGroup = ?, DC = ?, Tag = ?, OT1 = ? WHERE AccountsGroupID = ?"),
                {form.name, primary, underId, underName, dc, DbValue::text(form.tag), ot1, ownId});

        // The under-group copies of the group's accounts (and of their
        // posting lines and bill references, which reports select by).
        std::optional<std::pair<qint64, QString>> accountsUnder;
        if (form.primary || ownId == kSundryDebtors || ownId == kSundryCreditors)
            accountsUnder = std::make_pair(ownId, form.name);
        else if (under)
            accountsUnder = std::make_pair(underId, underName);
        if (accountsUnder) {
            for (const char *table : {"Account", "Ledger", "Ref"})
                db.exec(QStringLiteral("UPDATE %1 SET UnderGroupID = ?, UnderGroupName = ? WHERE AccountsGroupID = ?")
                            .arg(QLatin1String(table)),
                        {accountsUnder->first, accountsUnder->second, ownId});
        }
    }
    tx.commit();
    r.ok = true;
    return r;
}

DeleteResult CheckDeletable(const Db &db, qint64 id)
{
    DeleteResult r;
    const auto g = GroupById(db, id);
    if (!g)
        return r;
    if (g->tag == QLatin1String("N")) {
        r.outcome = DeleteOutcome::PreDefined;
        r.message = QStringLiteral("This is pre-defined master and you can not delete if");
    } else if (db.scalar(QStringLiteral("SELECT 1 FROM Account WHERE AccountsGroupID = ? LIMIT 1"), {id}).isValid()) {
        r.outcome = DeleteOutcome::InUse;
        r.message = QStringLiteral("This Group has been use in Account Can't be Deleted");
    } else if (db.scalar(QStringLiteral("SELECT 1 FROM AccountsGroup WHERE UnderGroupID = ? AND AccountsGroupID <> ? LIMIT 1"),
                         {id, id})
                   .isValid()) {
        r.outcome = DeleteOutcome::InUse;
        r.message = QStringLiteral("This Group has been use in Group Can't be Deleted");
    } else {
        r.outcome = DeleteOutcome::Deletable;
    }
    return r;
}

DeleteResult DeleteGroup(const Db &db, qint64 id)
{
    DbTransaction tx(db);
    DeleteResult r = CheckDeletable(db, id);
    if (r.outcome != DeleteOutcome::Deletable)
        return r;
    db.exec(QStringLiteral("DELETE FROM AccountsGroup WHERE AccountsGroupID = ?"), {id});
    tx.commit();
    r.outcome = DeleteOutcome::Deleted;
    return r;
}

QList<AccountBalanceRow> GroupAccountsWithBalances(const Db &db, qint64 groupId, const QDate &asOn)
{
    QList<AccountBalanceRow> rows;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(AccountName,'') FROM Account "
                                          "WHERE AccountsGroupID = ? OR AccountsGroupID IN "
                                          "(SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID = ?) "
                                          "ORDER BY AccountName, AccountID"),
                           {groupId, groupId});
    while (q.next())
        rows << AccountBalanceRow{q.value(0).toLongLong(), q.value(1).toString(), 0.0};
    for (AccountBalanceRow &r : rows)
        r.balance = GetClosingBalance(QString::number(r.accountId), asOn);
    return rows;
}

QList<AccountBalanceRow> GroupLedgerBalances(const Db &db, const QString &groupName, const QDate &upTo)
{
    QList<AccountBalanceRow> rows;
    QVariantList params;
    const QString upToDay = Balance::DaysCondition(QDate(), upTo, &params, QStringLiteral("l"));
    params << groupName;
    QSqlQuery q = db.query(
        QStringLiteral("SELECT a.AccountID, coalesce(a.AccountName,''), "
                       "CASE WHEN a.DC = 'D' COLLATE BINARY THEN coalesce(a.OpBal,0) ELSE -coalesce(a.OpBal,0) END + "
                       "coalesce((SELECT sum(CASE WHEN l.DC = 'D' COLLATE BINARY THEN l.Amount ELSE -l.Amount END) "
                       "FROM Ledger l WHERE l.AccountID = a.AccountID AND %1),0) "
                       "FROM Account a WHERE a.AccountsGroupName = ? ORDER BY a.AccountName, a.AccountID")
            .arg(upToDay),
        params);
    while (q.next()) {
        const double b = q.value(2).toDouble();
        if (Format2(b) == QLatin1String("0.00") || Format2(b) == QLatin1String("-0.00"))
            continue;
        rows << AccountBalanceRow{q.value(0).toLongLong(), q.value(1).toString(), b};
    }
    return rows;
}

Totals TotalsOf(const QList<AccountBalanceRow> &rows)
{
    Totals t;
    for (const AccountBalanceRow &r : rows) {
        const double shown = Val(Format2(r.balance > 0 ? r.balance : -r.balance));
        if (r.balance > 0)
            t.debit += shown;
        else
            t.credit += shown;
    }
    const double d = Val(Format2(t.debit)) - Val(Format2(t.credit));
    t.balanceText = d > 0.0049 ? Format2(d) + QStringLiteral(" Dr.")
                               : Format2(d < 0 ? -d : 0.0) + QStringLiteral(" Cr.");
    return t;
}

QList<GroupListRow> GroupAccountList(const Db &db, const QString &groupName, const QString &search,
                                     bool blankStateCodeOnly)
{
    QList<GroupListRow> rows;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(AccountName,''), coalesce(City,''), coalesce(OT21,''), "
                                          "coalesce(ITPAN,''), coalesce(phone,''), coalesce(OT23,'') FROM Account "
                                          "WHERE coalesce(AccountName,'') LIKE ? ESCAPE '\\' AND "
                                          "AccountsGroupName = ? ORDER BY AccountName, AccountID"),
                           {DbPattern::likeLiteral(search) + QLatin1Char('%'), groupName});
    int n = 0;
    while (q.next()) {
        ++n;
        if (blankStateCodeOnly && !q.value(6).toString().isEmpty())
            continue;
        rows << GroupListRow{q.value(0).toLongLong(), n, q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
    }
    return rows;
}

}  // namespace AccountGroups
