#include "common/VoucherOpeners.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

namespace VoucherOpeners {

namespace voucher_openers {
QHash<QString, Loader> &registry()
{
    static QHash<QString, Loader> loaders;
    return loaders;
}
}  // namespace voucher_openers

QString OpenerKey(const QString &transactionType, const QString &subType)
{
    static const QStringList kinds{"Chq Issd",    "Chq Recd",       "Deposit",      "Withdrawl",     "Bank Exp.",
                                   "Online Trf",  "DD Issd",        "Journal",      "Payment",       "Receipt",
                                   "Order",       "Quick Payment",  "Simple Payment", "Quick Receipt", "Simple Receipt"};
    if (subType.compare(QLatin1String("GST Entry"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("GST Entry");
    if (transactionType.compare(QLatin1String("Purchase"), Qt::CaseInsensitive) == 0)
        return subType.compare(QLatin1String("Target"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Purchase") : QString();
    for (const QString &k : kinds)
        if (k.compare(transactionType, Qt::CaseInsensitive) == 0)
            return k;
    return QString();
}

void RegisterLoader(const QString &key, Loader loader)
{
    if (loader)
        voucher_openers::registry().insert(key, std::move(loader));
    else
        voucher_openers::registry().remove(key);
}

bool HasLoader(const QString &key)
{
    return voucher_openers::registry().contains(key);
}

bool OpenWithLoader(const QString &key, qint64 voucherId)
{
    const auto it = voucher_openers::registry().constFind(key);
    if (key.isEmpty() || it == voucher_openers::registry().constEnd())
        return false;
    const Loader loader = it.value();  // a loader may re-register itself
    try {
        loader(voucherId);
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    return true;
}

bool OpenVoucherForEdit(const Db &db, qint64 voucherId)
{
    if (voucherId == 0)
        return false;
    try {
        QSqlQuery q = db.query(QStringLiteral("SELECT TransactionType, SubType FROM Voucher WHERE VoucherID = ?"),
                               {voucherId});
        if (!q.next())
            return false;
        const QString key = OpenerKey(q.value(0).toString(), q.value(1).toString());
        const auto it = voucher_openers::registry().constFind(key);
        if (key.isEmpty() || it == voucher_openers::registry().constEnd())
            return false;
        const Loader loader = it.value();  // a loader may re-register itself
        loader(voucherId);
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

}  // namespace VoucherOpeners

bool OpenVoucherForEdit()
{
    return VoucherOpeners::OpenVoucherForEdit(gCompanyDb, gOpenRecordID);
}
