#pragma once
// Small books for the register and summary tests: rows written column by
// column, so each test names only what it relies on.

#include <QtCore/QDate>
#include <QtCore/QPair>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include "common/Db.h"
#include "support/TestEnv.h"

namespace sale_register_fixture {

using Cells = QList<QPair<QString, QVariant>>;

// A later cell of a column replaces an earlier one (defaults, then the caller's).
inline void Insert(const Db &db, const QString &table, const Cells &cells)
{
    QStringList names, marks;
    QVariantList values;
    for (const auto &[n, v] : cells) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i].compare(n, Qt::CaseInsensitive) == 0)
                at = i;
        if (at >= 0) {
            values[at] = v;
            continue;
        }
        names << n;
        marks << QStringLiteral("?");
        values << v;
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')), values);
}

inline QString Iso(const QDate &d) { return d.toString(Qt::ISODate); }

inline void AddAccount(const Db &db, qint64 id, const QString &name, const Cells &more = {})
{
    Cells c{{"AccountID", id}, {"AccountName", name}, {"AccountsGroupID", 16}, {"AccountsGroupName", "Sundry Debtors"}};
    Insert(db, "Account", c + more);
}

// A voucher of a kind with its party; more cells as given.
inline void AddVoucher(const Db &db, qint64 id, const QString &kind, const QDate &date, qint64 vchNo, const QString &billNo,
                       qint64 partyId, const QString &party, double total, const Cells &more = {})
{
    Cells c{{"VoucherID", id},       {"TransactionType", kind}, {"EntryDate", Iso(date)}, {"VchNo", vchNo},
            {"PurchaseBillNo", billNo}, {"PartyID", partyId},     {"PartyName", party},     {"AccountID", partyId},
            {"AccountName", party},  {"TotalAmount", total}};
    Insert(db, "Voucher", c + more);
}

// An item line of a voucher: kind, date and number as the voucher's.
inline void AddLine(const Db &db, qint64 voucherId, qint64 transactionId, qint64 itemId, const QString &item, double qty,
                    const Cells &more = {})
{
    QSqlQuery v = db.query("SELECT TransactionType, EntryDate, VchNo, PartyID, PartyName FROM Voucher WHERE VoucherID = ?",
                           {voucherId});
    Cells c{{"VoucherID", voucherId}, {"TransactionID", transactionId}, {"ItemId", itemId}, {"ItemName", item}, {"Qty", qty}};
    if (v.next())
        c << Cells{{"TransactionType", v.value(0)}, {"EntryDate", v.value(1)}, {"VchNo", v.value(2)},
                   {"AccountID", v.value(3)},       {"AccountName", v.value(4)}, {"PartyID", v.value(3)},
                   {"PartyName", v.value(4)}};
    v.finish();  // its read ends before the line is written
    Insert(db, "Inventory", c + more);
}

inline void AddItem(const Db &db, qint64 id, const QString &name, const Cells &more = {})
{
    Insert(db, "Items", Cells{{"ItemID", id}, {"ItemName", name}} + more);
}

inline void AddCompanyRow(const Db &db)
{
    db.exec("DELETE FROM Company");
    db.exec("INSERT INTO Company (CompanyName, Address, City, DutyType, TINNo) "
            "VALUES ('Test Tailors', 'MG Road', 'Pune', '27ABCDE1234F1Z5', 'TIN-77')");
}

}  // namespace sale_register_fixture
