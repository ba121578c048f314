#include "masters/VoucherNumberingStore.h"

#include <QtCore/QCryptographicHash>
#include <algorithm>
#include <optional>
#include <QtSql/QSqlError>
#include <sqlite3.h>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Settings.h"
#include "common/VoucherStore.h"
#include "common/modFormat.h"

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

namespace {

// "TransactionType COLLATE NOCASE IN (?, ?)" over the kinds of the series,
// its values appended to params.
QString voucherNumberingSeriesFilter(const QString &column, const QString &kind, QVariantList &params)
{
    const QStringList kinds = VoucherStore::SeriesKinds(kind);
    QStringList marks;
    for (const QString &k : kinds) {
        marks << QStringLiteral("?");
        params << k;
    }
    return column + QStringLiteral(" COLLATE NOCASE IN (%1)").arg(marks.join(QLatin1Char(',')));
}

UsedBill voucherNumberingUsedFrom(const QVariantList &row, bool deleted)
{
    UsedBill u;
    u.deleted = deleted;
    u.voucherId = row.at(0).toLongLong();
    u.kind = row.at(1).toString();
    u.date = DbValue::fromStoredDate(row.at(2));
    u.partyName = row.at(3).toString();
    u.totalAmount = row.at(4).toDouble();
    return u;
}

}  // namespace

std::optional<UsedBill> UsedBillNo(const Db &db, const QString &kind, const QString &billNo, qint64 exceptVoucherId)
{
    if (billNo.trimmed().isEmpty())
        return std::nullopt;
    // Read on every save, so it stays on the bill-number index however the
    // books look. Where most vouchers hold no bill number (payments,
    // journals), the engine's statistics count them all as one number and
    // take the index to match most of the table; it would then walk every
    // voucher in id order for the first of the series. A number names
    // almost no voucher (likelihood), and the order by "+VoucherID" is never
    // answered by that walk.
    QVariantList params{billNo, exceptVoucherId};
    // Both reads are kept on the connection, as every save runs them.
    const QList<QVariantList> found =
        db.rowsKept(QStringLiteral("SELECT VoucherID, TransactionType, EntryDate, coalesce(nullif(PartyName, ''), AccountName), "
                                   "TotalAmount FROM Voucher "
                                   "WHERE likelihood(PurchaseBillNo = ? COLLATE NOCASE, 0.001) AND VoucherID <> ? AND ") +
                        voucherNumberingSeriesFilter(QStringLiteral("TransactionType"), kind, params) +
                        QStringLiteral(" ORDER BY +VoucherID LIMIT 1"),
                    params);
    if (!found.isEmpty())
        return voucherNumberingUsedFrom(found.first(), false);
    // The log keeps a deleted voucher's id, which a later voucher may take
    // again: its entries are never left out by id.
    if (!db.tableExists(QStringLiteral("DeletedVoucher")))
        return std::nullopt;
    QVariantList logParams{billNo};
    const QList<QVariantList> logged =
        db.rowsKept(QStringLiteral("SELECT VoucherID, TransactionType, EntryDate, NULL, NULL FROM DeletedVoucher "
                                   "WHERE likelihood(PurchaseBillNo = ? COLLATE NOCASE, 0.001) AND ") +
                        voucherNumberingSeriesFilter(QStringLiteral("TransactionType"), kind, logParams) +
                        QStringLiteral(" ORDER BY +rowid LIMIT 1"),
                    logParams);
    if (!logged.isEmpty())
        return voucherNumberingUsedFrom(logged.first(), true);
    return std::nullopt;
}

namespace {

// A printed bill number's prefix (without regard to case, as bill numbers
// are compared) and number as the index ixVoucherBillRun keeps them: the statements name them in these very words, so the engine
// answers the largest number of a kind and prefix from the index's last
// entry of the pair.
#define VOUCHER_NUMBERING_RUN_PREFIX "rtrim(PurchaseBillNo, '0123456789')"
#define VOUCHER_NUMBERING_RUN_NUMBER \
    "CAST(substr(PurchaseBillNo, length(rtrim(PurchaseBillNo, '0123456789')) + 1) AS INTEGER)"

// Numbers of more digits than an amount are no run's: a typed
// "99999999999999999999" would leave nothing above it to propose.
constexpr qint64 kVoucherNumberingRunLimit = 999999999999999;

}  // namespace

namespace {

// The number a bill number prints after the prefix (without regard to
// case): digits alone, within the run's limit.
std::optional<qint64> voucherNumberingNumberAfter(const QString &billNo, const QString &prefix)
{
    if (billNo.size() <= prefix.size() || !billNo.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = QStringView(billNo).mid(prefix.size());
    for (const QChar c : digits)
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    if (!ok || n > kVoucherNumberingRunLimit)
        return std::nullopt;
    return n;
}

}  // namespace

qint64 RunTop(const Db &db, const QString &kind, const QString &prefix)
{
    const QStringList kinds = VoucherStore::SeriesKinds(kind);
    // A deleted bill's number was printed too: the run goes on above it.
    const bool logged = db.tableExists(QStringLiteral("DeletedVoucher"));
    const QString core = VoucherStore::SeriesPrefix(prefix);
    if (core.size() == prefix.size()) {
        // One look-up per kind, each the last index entry of its pair, and
        // the log's few rows of the series; the statement is kept, as every
        // proposal and every save runs it.
        QStringList parts;
        QVariantList params;
        for (const QString &k : kinds) {
            parts << QStringLiteral("SELECT (SELECT max(" VOUCHER_NUMBERING_RUN_NUMBER ") FROM Voucher "
                                    "WHERE TransactionType = ? AND " VOUCHER_NUMBERING_RUN_PREFIX " = ? COLLATE NOCASE AND "
                                    VOUCHER_NUMBERING_RUN_NUMBER " <= ?) AS m");
            params << k << prefix << kVoucherNumberingRunLimit;
        }
        if (logged) {
            const QString filter = voucherNumberingSeriesFilter(QStringLiteral("TransactionType"), kind, params);
            parts << QStringLiteral("SELECT (SELECT max(" VOUCHER_NUMBERING_RUN_NUMBER ") FROM DeletedVoucher WHERE ") +
                         filter +
                         QStringLiteral(" AND " VOUCHER_NUMBERING_RUN_PREFIX " = ? COLLATE NOCASE AND "
                                        VOUCHER_NUMBERING_RUN_NUMBER " <= ?) AS m");
            params << prefix << kVoucherNumberingRunLimit;
        }
        return db.scalarKept(QStringLiteral("SELECT coalesce(max(m), 0) FROM (%1)").arg(parts.join(QStringLiteral(" UNION ALL "))),
                             params)
            .toLongLong();
    }
    // A prefix that ends in digits ("INV2026") is read from the bill numbers
    // of its kinds that begin with it.
    qint64 top = 0;
    const auto take = [&](QSqlQuery &q) {
        while (q.next())
            if (const std::optional<qint64> n = voucherNumberingNumberAfter(q.value(0).toString(), prefix))
                top = std::max(top, *n);
    };
    for (const QString &k : kinds) {
        QSqlQuery q = db.query(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE TransactionType = ? AND "
                                              VOUCHER_NUMBERING_RUN_PREFIX " = ? COLLATE NOCASE"),
                               {k, core});
        take(q);
    }
    if (logged) {
        QVariantList params;
        const QString filter = voucherNumberingSeriesFilter(QStringLiteral("TransactionType"), kind, params);
        QSqlQuery q = db.query(QStringLiteral("SELECT PurchaseBillNo FROM DeletedVoucher WHERE ") + filter, params);
        take(q);
    }
    return top;
}

QString FreeBillNo(const Db &db, const QString &kind, const QString &prefix, qint64 from)
{
    // The shop's own printed series (orders, sales, notes) goes on above
    // every number it has printed, whichever kind printed it: the count of
    // one kind's vouchers alone would give a note a number an invoice
    // carries, or the next invoice a note's. Another kind (a supplier's bill
    // numbers are the supplier's) proposes from its count.
    const bool printed = VoucherStore::SeriesKinds(kind).size() > 1;
    const qint64 top = printed ? RunTop(db, kind, prefix) : 0;
    for (qint64 n = std::max<qint64>({from, top + 1, 1});; ++n) {
        const QString billNo = prefix + QString::number(n);
        if (!UsedBillNo(db, kind, billNo))
            return billNo;
    }
}

VoucherStore::SeriesAtSave SeriesAt(const Db &db, const QString &kind, const QString &shown)
{
    VoucherStore::SeriesAtSave s;
    if (shown.trimmed().isEmpty())
        return s;
    if (const std::optional<UsedBill> used = UsedBillNo(db, kind, shown))
        s.takenByKind = used->kind;
    // A kind of its own numbers by its count, not above a top.
    if (VoucherStore::SeriesKinds(kind).size() > 1)
        s.top = RunTop(db, kind, VoucherStore::SeriesPrefix(shown));
    return s;
}

QString BillNoRefusal(const Db &db, const QString &kind, const QString &billNo, qint64 exceptVoucherId)
{
    // A stored bill saved again keeps the number it was made with.
    if (exceptVoucherId > 0) {
        const QVariant own = db.scalarKept(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"),
                                           {exceptVoucherId});
        if (own.isValid() && own.toString().compare(billNo, Qt::CaseInsensitive) == 0)
            return {};
    }
    const std::optional<UsedBill> used = UsedBillNo(db, kind, billNo, exceptVoucherId);
    if (!used)
        return {};
    const QString date = used->date.toString(QStringLiteral("dd-MM-yy"));
    if (!used->deleted)
        return QStringLiteral("Same Bill No. has been already issued to\rDt.= %1\rParty Name :- %2\rBill Amt. : %3")
            .arg(date, used->partyName, PlainNumber(used->totalAmount));
    // The same kind's deleted bill: the number issued anew.
    if (used->kind.compare(kind, Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral("Bill No. %1 belonged to the %2 of %3, since deleted: the returns file it as a cancelled "
                          "document.\rGive this %4 a number of its own.")
        .arg(billNo, used->kind, date, kind);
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
    const qsizetype n = billNo.size();
    qsizetype i = 0;
    while (i < n && billNo.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (billNo.at(i) == QLatin1Char('+') || billNo.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && billNo.at(i).unicode() >= '0' && billNo.at(i).unicode() <= '9')
        ++i, ++digits;
    if (i < n && billNo.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && billNo.at(i).unicode() >= '0' && billNo.at(i).unicode() <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return QStringView(billNo).mid(start, i - start).toDouble();
}

namespace {
// LEADNUM(text): the number a bill number begins with, NULL when it begins
// with none. Lets the renumbering run as two statements over the tables
// instead of two statements per voucher.
void voucherNumberingLeadNum(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const unsigned char *text = sqlite3_value_text(argv[0]);
    const std::optional<double> n =
        text ? LeadingBillNumber(QString::fromUtf8(reinterpret_cast<const char *>(text))) : std::nullopt;
    if (n)
        sqlite3_result_double(ctx, *n);
    else
        sqlite3_result_null(ctx);
}
}  // namespace

RenumberResult RenumberSaleVouchers(const Db &db)
{
    if (sqlite3 *h = db.handle())
        sqlite3_create_function_v2(h, "LEADNUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   voucherNumberingLeadNum, nullptr, nullptr, nullptr);
    // The pass reads every sale voucher twice (the scratch table, then the
    // rewrite); a larger page cache for its duration keeps the second read in
    // memory. The connection's own size comes back afterwards.
    struct CacheSize {
        const Db &db;
        qint64 before;
        explicit CacheSize(const Db &d) : db(d), before(d.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong())
        {
            db.exec(QStringLiteral("PRAGMA cache_size = -65536"));
        }
        ~CacheSize()
        {
            try {
                db.exec(QStringLiteral("PRAGMA cache_size = %1").arg(before));
            } catch (...) {
            }
        }
    } cacheSize(db);
    RenumberResult result;
    DbTransaction tx(db);
    // Each bill number is read once into a keyed scratch table; both tables
    // are then rewritten by key. A bill number without a leading number keeps
    // its VchNo everywhere.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.RenumberedSale"));
    db.exec(QStringLiteral("CREATE TEMP TABLE RenumberedSale (VoucherID INTEGER PRIMARY KEY, VchNo REAL)"));
    db.exec(QStringLiteral("INSERT INTO temp.RenumberedSale (VoucherID, VchNo) "
                           "SELECT VoucherID, LEADNUM(PurchaseBillNo) FROM Voucher WHERE TransactionType = 'Sale'"));
    result.renumbered = db.exec(QStringLiteral("UPDATE Voucher SET VchNo = r.VchNo FROM temp.RenumberedSale r "
                                               "WHERE r.VoucherID = Voucher.VoucherID AND r.VchNo IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE Inventory SET VchNo = r.VchNo FROM temp.RenumberedSale r "
                           "WHERE Inventory.VoucherID = r.VoucherID AND r.VchNo IS NOT NULL"));
    result.kept = db.scalar(QStringLiteral("SELECT count(*) FROM temp.RenumberedSale WHERE VchNo IS NULL")).toLongLong();
    db.exec(QStringLiteral("DROP TABLE temp.RenumberedSale"));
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
