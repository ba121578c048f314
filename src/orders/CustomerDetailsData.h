#pragma once
// One customer at a glance, as plain functions over the company database:
// the look-up by the start of a name or mobile (typed text matched
// literally), the exact-name id, the customer's orders newest first, the
// profile lines, the stitching lines and photographs of an order, and the
// file of a photograph (only a bare file name inside Images/ is opened).
// The measurements of a line come from TryRegister::LoadLineMeasurements.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace CustomerDetails {

struct Customer {
    qint64 id = 0;
    QString name, mobile;
};
// Debtor and creditor accounts (groups 16, 17 and their direct sub-groups)
// whose name or mobile begins with the text, by name; every typed character
// counts as itself. An empty text lists them all.
QList<Customer> Lookup(const Db &db, const QString &text);

// The account, in any group, whose name equals the text (letter case aside).
std::optional<qint64> ExactAccountId(const Db &db, const QString &name);

struct OrderRow {
    qint64 voucherId = 0;
    QStringList columns;  // ID, Date, No., Amount
};
// The customer's orders, newest first (date, then number).
QList<OrderRow> Orders(const Db &db, qint64 accountId);

// The profile lines: seven account lines when the account exists, a rule,
// the last order's date (dd-MM) and number when there is one, and the
// number of vouchers naming the customer as party.
QStringList Profile(const Db &db, qint64 accountId);

struct LineRow {
    qint64 voucherId = 0, itemId = 0, transactionId = 0;
    QStringList columns;  // vId, ItemID, "Item (O)", Desc., Qty, Price, TransactionID (hidden)
};
QList<LineRow> StitchLines(const Db &db, qint64 voucherId);

struct Photo {
    QString number, title, file;  // S.N, Title, OM1
};
QList<Photo> Photos(const Db &db, qint64 voucherId);

// The path of a photograph's file in Images/; empty when the stored name is
// not a bare file name ("../x.jpg", "a/b.jpg", empty).
QString PhotoPath(const QString &storedName);

}  // namespace CustomerDetails
