#include "company/TimelineData.h"

#include <QtCore/QHash>
#include <QtCore/QVariantList>

#include "common/Db.h"
#include "common/Settings.h"
#include "common/modUpdateMasterBalance.h"
#include "company/UserRights.h"

namespace TimelineData {

namespace {

// The WHERE clause of the timeline's actions and its parameters.
QString whereOf(const Filters &f, QVariantList &params)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), f.from, f.to);
    QString where = days.condition;
    params << days.values;
    auto equal = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        where += QStringLiteral(" AND %1 = ? COLLATE NOCASE").arg(column);
        params << text;
    };
    auto begins = [&](const QString &column, const QString &text) {
        if (text.isEmpty())
            return;
        where += QStringLiteral(" AND coalesce(%1,'') LIKE ? ESCAPE '\\'").arg(column);
        params << DbPattern::likeLiteral(text) + QLatin1Char('%');
    };
    equal(QStringLiteral("TransactionType"), f.entry);
    equal(QStringLiteral("UserName"), f.user);
    equal(QStringLiteral("ActionTaken"), f.action);
    begins(QStringLiteral("TotalAmount"), f.value);
    begins(QStringLiteral("OT1"), f.machine);
    begins(QStringLiteral("Description"), f.description);
    begins(QStringLiteral("OT2"), f.number);
    return where;
}

QString userNameOf(const Db &db, qint64 userId, bool *found)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT coalesce(UserName,'') FROM Users WHERE UserID = ?"), {userId});
    *found = v.isValid();
    return v.toString();
}

}  // namespace

std::vector<LoginGroup> Load(const Db &db, const Filters &filters)
{
    std::vector<LoginGroup> groups;
    QVariantList params;
    const QString where = whereOf(filters, params);
    QSqlQuery logins = db.query(QStringLiteral("SELECT LoginNo, coalesce(UserID,0), LoginDateTime, LogOut FROM Login"
                                               " WHERE LoginNo IN (SELECT LoginNo FROM TimeLine WHERE %1)"
                                               " ORDER BY LoginNo DESC")
                                    .arg(where),
                                params);
    while (logins.next()) {
        LoginGroup g;
        g.loginNo = logins.value(0).toLongLong();
        g.userId = logins.value(1).toLongLong();
        g.loginAt = DbValue::fromStoredDateTime(logins.value(2));
        g.logOut = DbValue::fromStoredDateTime(logins.value(3));
        groups.push_back(std::move(g));
    }
    for (LoginGroup &g : groups) {
        QVariantList p = params;
        p << g.userId << g.loginNo;
        QSqlQuery q = db.query(
            QStringLiteral("SELECT EntryDate, coalesce(EntryTime,''), coalesce(TransactionType,''),"
                           " coalesce(ActionTaken,''), coalesce(OT2,''), coalesce(Description,''),"
                           " coalesce(TotalAmount,''), coalesce(VoucherID,0), coalesce(UserName,'') FROM TimeLine"
                           " WHERE %1 AND UserID = ? AND LoginNo = ? ORDER BY EntryDate, rowid")
                .arg(where),
            p);
        QString recordedName;
        while (q.next()) {
            Action a;
            a.entryDate = DbValue::fromStoredDate(q.value(0));
            a.entryTime = q.value(1).toString();
            a.transactionType = q.value(2).toString();
            a.actionTaken = q.value(3).toString();
            a.vchNo = q.value(4).toString();
            a.description = q.value(5).toString();
            a.totalAmount = q.value(6).toString();
            a.voucherId = q.value(7).toLongLong();
            if (recordedName.isEmpty())
                recordedName = q.value(8).toString();
            g.actions.push_back(std::move(a));
        }
        bool found = false;
        g.userName = userNameOf(db, g.userId, &found);
        if (!found)
            g.userName = recordedName;
    }
    return groups;
}

QStringList DistinctValues(const Db &db, const QString &column)
{
    static const QStringList allowed{QStringLiteral("TransactionType"), QStringLiteral("UserName"),
                                     QStringLiteral("ActionTaken")};
    QStringList values;
    if (!allowed.contains(column))
        return values;
    QSqlQuery q = db.query(QStringLiteral("SELECT DISTINCT %1 FROM TimeLine WHERE coalesce(%1,'') <> '' ORDER BY %1")
                               .arg(column));
    while (q.next())
        values << q.value(0).toString();
    return values;
}

ClearResult Clear(const Db &db, const QString &actorPosition, const QString &typedCode)
{
    if (!UserRights::IsSuperUser(actorPosition))
        return ClearResult::NotSuperUser;
    const QString code = Settings::text(QStringLiteral("Timeline/ClearCode"));
    if (code.isEmpty() || typedCode != code)
        return ClearResult::WrongCode;
    DbTransaction tx(db);
    db.exec(QStringLiteral("DELETE FROM TimeLine"));
    tx.commit();
    return ClearResult::Cleared;
}

std::vector<LoginRow> Logins(const Db &db, const QDate &from, const QDate &to, const QString &userPattern)
{
    std::vector<LoginRow> rows;
    if (!from.isValid() || !to.isValid() || from > to)
        return rows;
    // A login is of the days it was made on: one at midnight starts the
    // next day, and is not of the day before as well.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("L.LoginDateTime"), from, to);
    QHash<qint64, double> sales;
    auto saleOf = [&](qint64 userId) {
        auto it = sales.constFind(userId);
        if (it != sales.cend())
            return *it;
        const double s = db.scalar(QStringLiteral("SELECT coalesce(sum(BasicAmount),0) FROM Inventory"
                                                  " WHERE TransactionType = 'Sale' AND SubType = 'Quick' AND UserID = ?"),
                                   {userId})
                             .toDouble();
        sales.insert(userId, s);
        return s;
    };
    auto add = [&](QSqlQuery &q) {
        while (q.next()) {
            LoginRow r;
            r.loginNo = q.value(0).toLongLong();
            r.userId = q.value(1).toLongLong();
            r.loginAt = DbValue::fromStoredDateTime(q.value(2));
            r.logOut = DbValue::fromStoredDateTime(q.value(3));
            r.userName = q.value(4).toString();
            r.sale = saleOf(r.userId);
            rows.push_back(std::move(r));
        }
    };
    const QString select = QStringLiteral(
        "SELECT L.LoginNo, coalesce(L.UserID,0), L.LoginDateTime, L.LogOut,"
        " coalesce((SELECT UserName FROM Users U WHERE U.UserID = L.UserID),'') FROM Login L"
        " WHERE ") + days.condition;
    if (userPattern.isEmpty()) {
        QSqlQuery q = db.query(select + QStringLiteral(" ORDER BY L.LoginDateTime, L.LoginNo"), days.values);
        add(q);
        return rows;
    }
    QSqlQuery users = db.query(
        QStringLiteral("SELECT UserID FROM Users WHERE ACCESSLIKE(?, coalesce(UserName,'')) ORDER BY rowid"),
        {userPattern});
    std::vector<qint64> ids;
    while (users.next())
        ids.push_back(users.value(0).toLongLong());
    for (qint64 id : ids) {
        QSqlQuery q = db.query(select + QStringLiteral(" AND L.UserID = ? ORDER BY L.LoginDateTime, L.LoginNo"),
                               days.values + QVariantList{id});
        add(q);
    }
    return rows;
}

QString LongTime(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("hh:mm:ss AP")) : QString();
}

}  // namespace TimelineData
