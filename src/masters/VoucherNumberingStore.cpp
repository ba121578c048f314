#include "masters/VoucherNumberingStore.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Settings.h"

namespace VoucherNumberingStore {

const QStringList &VoucherTypes()
{
    static const QStringList types{
        "Purchase",   "Sale",      "PurchaseReturn", "SaleReturn",     "SaleChallan",
        "PurchaseChallan", "Sale Return Challan", "Sale Order", "Stock Issue", "Purchase Order",
        "Stock Receive", "Purchase Return Challan", "Payment", "Receipt", "Journal",
        "Contra",     "DebitNote", "CreditNote",     "Call Recorder",  "POS"};
    return types;
}

const QStringList &Modes()
{
    static const QStringList modes{"Automatic", "Manual",     "Not Required",     "Daily",
                                   "TypeWise",  "Continuous", "Daily Continuous", "Monthly"};
    return modes;
}

QString ColumnOf(const QString &voucherType)
{
    static const QHash<QString, QString> columns{
        {"Purchase", "Purchase"},     {"Sale", "Sale"},           {"PurchaseReturn", "PurchaseReturn"},
        {"SaleReturn", "SaleReturn"}, {"SaleChallan", "SaleChallan"}, {"Stock Issue", "OT4"},
        {"Payment", "Payment"},       {"Receipt", "Receipt"},     {"Journal", "Journal"},
        {"POS", "CashPayment"}};
    return columns.value(voucherType);
}

std::optional<QString> ModeOf(const Db &db, const QString &voucherType)
{
    const QString column = ColumnOf(voucherType);
    if (column.isEmpty())
        return std::nullopt;
    QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM VoucherNumbering LIMIT 1").arg(column));
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

bool StoreMode(const Db &db, const QString &voucherType, const QString &mode)
{
    const QString column = ColumnOf(voucherType);
    if (column.isEmpty())
        return false;
    DbTransaction tx(db);
    if (db.exec(QStringLiteral("UPDATE VoucherNumbering SET %1 = ?").arg(column), {DbValue::text(mode)}) == 0)
        db.exec(QStringLiteral("INSERT INTO VoucherNumbering (%1) VALUES (?)").arg(column), {DbValue::text(mode)});
    tx.commit();
    return true;
}

QString PasswordSettingKey()
{
    return QStringLiteral("Access/RenumberingPassword");
}

PasswordCheck CheckPassword(const QString &answer)
{
    if (answer.isEmpty() || answer == QLatin1String("0"))
        return PasswordCheck::Silent;
    const QString expected = Settings::text(PasswordSettingKey());
    if (expected.isEmpty())
        return PasswordCheck::NotSetUp;
    // Compared through digests of equal length, so the time taken does not
    // tell how much of the answer was right.
    const QByteArray a = QCryptographicHash::hash(answer.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash(expected.toUtf8(), QCryptographicHash::Sha256);
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0 ? PasswordCheck::Accepted : PasswordCheck::Invalid;
}

std::optional<double> LeadingBillNumber(const QString &billNo)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(billNo);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

RenumberResult RenumberSaleVouchers(const Db &db)
{
    RenumberResult result;
    DbTransaction tx(db);
    QSqlQuery read = db.query(
        QStringLiteral("SELECT VoucherID, PurchaseBillNo FROM Voucher WHERE TransactionType = 'Sale' ORDER BY VoucherID"));
    QSqlQuery voucher(db.database());
    QSqlQuery lines(db.database());
    if (!voucher.prepare(QStringLiteral("UPDATE Voucher SET VchNo = ? WHERE VoucherID = ?"))
        || !lines.prepare(QStringLiteral("UPDATE Inventory SET VchNo = ? WHERE VoucherID = ?")))
        throw DbError(voucher.lastError().nativeErrorCode().toInt(), voucher.lastError().text());
    // The bill numbers are read first, so the updates never run under an
    // open scan of the table they change.
    QList<QPair<QVariant, QString>> bills;
    while (read.next())
        bills.append({read.value(0), read.value(1).toString()});
    read.finish();
    for (const auto &bill : bills) {
        const std::optional<double> n = LeadingBillNumber(bill.second);
        if (!n) {
            ++result.kept;
            continue;
        }
        for (QSqlQuery *q : {&voucher, &lines}) {
            q->bindValue(0, *n);
            q->bindValue(1, bill.first);
            if (!q->exec())
                throw DbError(q->lastError().nativeErrorCode().toInt(), q->lastError().text());
        }
        ++result.renumbered;
    }
    tx.commit();
    return result;
}

QString RenumberMessage(const RenumberResult &result)
{
    QString text = QStringLiteral("Update Sucessfully");
    if (result.kept > 0)
        text += QStringLiteral("\n%1 voucher(s) kept their number: the bill number does not begin with a number.")
                    .arg(result.kept);
    return text;
}

}  // namespace VoucherNumberingStore
