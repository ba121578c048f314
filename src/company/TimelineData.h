#pragma once
// The audit trail as the timeline window and the login summary read it:
// TimeLine rows (one per recorded action on a voucher) grouped under the
// Login rows that produced them, and the logins of a period.

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

class Db;

namespace TimelineData {

// Filters of the timeline; an empty text (or a list's placeholder, which the
// window turns into an empty text) filters nothing.
struct Filters {
    QDate from, to;        // EntryDate, both included
    QString entry;         // TransactionType equal
    QString user;          // UserName equal
    QString action;        // ActionTaken equal
    QString value;         // TotalAmount begins with
    QString machine;       // OT1 (computer) begins with
    QString description;   // Description begins with
    QString number;        // OT2 (voucher number) begins with
};

struct Action {
    QDate entryDate;
    QString entryTime;
    QString transactionType;
    QString actionTaken;
    QString vchNo;
    QString description;
    QString totalAmount;  // as stored ("0.00" text)
    qint64 voucherId = 0;
};

struct LoginGroup {
    qint64 loginNo = 0;
    qint64 userId = 0;
    QString userName;  // from Users; the recorded name when the user is gone
    QDateTime loginAt;
    QDateTime logOut;  // invalid while the login is open
    std::vector<Action> actions;
};

// Logins (latest first) that recorded at least one action passing the
// filters, each with its actions (same login and user) in date order.
std::vector<LoginGroup> Load(const Db &db, const Filters &filters);

// Distinct values of a TimeLine column (TransactionType, UserName or
// ActionTaken) in ascending order, empty ones left out.
QStringList DistinctValues(const Db &db, const QString &column);

enum class ClearResult { Cleared, NotSuperUser, WrongCode };
// Clears the whole trail: only for the super user, and only with the access
// code of the settings (Timeline/ClearCode).
ClearResult Clear(const Db &db, const QString &actorPosition, const QString &typedCode);

// The login summary: the logins of a period (login time from the from-date
// at 00:00 to the day after the to-date at 00:00, both included).
struct LoginRow {
    qint64 loginNo = 0;
    qint64 userId = 0;
    QString userName;  // empty when the user is gone
    QDateTime loginAt;
    QDateTime logOut;
    double sale = 0;   // the user's quick-sale amount over the whole book
};
// With an empty pattern every login of the period in time order; otherwise
// the users whose name matches the pattern (wildcards * ? # [..] live, no
// regard to case), one user after another, each user's logins in time order.
std::vector<LoginRow> Logins(const Db &db, const QDate &from, const QDate &to, const QString &userPattern);

// "hh:mm:ss AM" form of the login summary and the timeline headers; empty
// for an invalid time.
QString LongTime(const QDateTime &t);

}  // namespace TimelineData
