/*
 * Keeps one program-wide table of loaders and routes a stored voucher to the one for its kind. The
 * overloads outside the namespace turn a cell's text or gOpenRecordID into an id; the one inside
 * reads the voucher's row, derives a key with OpenerKey, updates gOpenRecordID and runs the
 * loader. A loader must be registered before a voucher of its kind is opened, or the user gets the
 * refusal message.
 */
#include "common/VoucherOpeners.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <cmath>

namespace VoucherOpeners {

namespace voucher_openers {
// Built on first use, so a registration made during static initialisation still finds the table
// ready.
QHash<QString, Loader> &registry()
{
    static QHash<QString, Loader> loaders;
    return loaders;
}

// Kinds opened under their own name, whatever their sub-type.
const QStringList &ownKeyKinds()
{
    static const QStringList kinds{"Chq Issd",      "Chq Recd",       "Deposit",        "Withdrawl",      "Bank Exp.",
                                   "Online Trf",    "DD Issd",        "Journal",        "Payment",        "Receipt",
                                   "Contra",        "Order",          "Quick Payment",  "Simple Payment", "Quick Receipt",
                                   "Simple Receipt"};
    return kinds;
}

// False means only that no loader was found. What a loader throws passes through to the two
// callers, which catch it.
bool runLoader(const QString &key, qint64 voucherId)
{
    const auto it = registry().constFind(key);
    if (key.isEmpty() || it == registry().constEnd())
        return false;
    const Loader loader = it.value();  // a loader may re-register itself
    loader(voucherId);
    return true;
}
}  // namespace voucher_openers

// The sub-type is tested first: a Debit Note of sub-type "GST Entry" gives "GST Entry", one with
// no sub-type gives "Debit Note", and one with another sub-type falls through to the empty key.
QString OpenerKey(const QString &transactionType, const QString &subType)
{
    if (subType == QLatin1String("GST Entry"))
        return QStringLiteral("GST Entry");
    if (transactionType == QLatin1String("Purchase"))
        return subType == QLatin1String("Target") ? QStringLiteral("Purchase") : QString();
    // The purchase window writes stock receipts too and reopens them alike.
    if (transactionType == QLatin1String("Stock Receive"))
        return QStringLiteral("Purchase");
    // The notes of the plain voucher window (the GST notes have the sub-type
    // above) open where the payment register opens them.
    if ((transactionType == QLatin1String("Debit Note") || transactionType == QLatin1String("Credit Note"))
        && subType.isEmpty())
        return transactionType;
    if (voucher_openers::ownKeyKinds().contains(transactionType))
        return transactionType;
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

// An unknown key yields an empty Loader, which RegisterLoader takes as a removal, so handing the
// result back restores either state.
Loader LoaderOf(const QString &key)
{
    return voucher_openers::registry().value(key);
}

bool OpenWithLoader(const QString &key, qint64 voucherId)
{
    try {
        return voucher_openers::runLoader(key, voucherId);
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

bool OpenVoucherForEdit(const Db &db, qint64 voucherId)
{
    if (voucherId == 0)
        return false;
    try {
        QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, TransactionType, SubType FROM Voucher WHERE VoucherID = ?"),
                               {voucherId});
        if (!q.next())
            return false;
        const qint64 id = q.value(0).toLongLong();
        const QString key = OpenerKey(q.value(1).toString(), q.value(2).toString());
        // Ends the read before a message box or a loader runs, so the statement does not stay
        // active meanwhile.
        q.finish();
        // Leaves before gOpenRecordID is assigned, so a refused kind does not change it here.
        if (key.isEmpty() || !HasLoader(key)) {
            MsgBox::Show(kCannotOpen, MsgBox::vbInformation);
            return false;
        }
        // The loaders read the hand-over; it holds the row's own id.
        gOpenRecordID = id;
        return voucher_openers::runLoader(key, id);
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

std::optional<qint64> WholeNumberId(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return qint64(0);
    bool ok = false;
    // Whole numbers are parsed as integers first, since a double would lose digits of ids above
    // 2^53.
    const qint64 whole = t.toLongLong(&ok);
    if (ok)
        return whole;
    const double d = t.toDouble(&ok);
    // The bound lies just under the qint64 limit of about 9.22e18, keeping the cast below defined.
    // "15.7" gets here and gives 15, "-15.7" gives -15.
    if (!ok || !std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::trunc(d));
}

QString StoredText(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }
QString StoredNumber(const QVariant &v) { return PlainNumber(v.isNull() ? 0.0 : Val(v.toString())); }
QString StoredId(const QVariant &v) { return QString::number(v.isNull() ? 0 : v.toLongLong()); }

}  // namespace VoucherOpeners

bool OpenVoucherForEdit()
{
    return VoucherOpeners::OpenVoucherForEdit(gCompanyDb, gOpenRecordID);
}

bool OpenVoucherForEdit(const QString &idText)
{
    const std::optional<qint64> id = VoucherOpeners::WholeNumberId(idText);
    if (!id) {
        ShowError(13, QStringLiteral("Type mismatch"));
        return false;
    }
    // Blank text arrives as 0, so the call below returns false without a message.
    gOpenRecordID = *id;
    return OpenVoucherForEdit();
}
