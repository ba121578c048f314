#include "common/VoucherStore.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

#include <QtSql/QSqlQuery>

namespace VoucherStore {

namespace {

const QString &voucherStoreLedger()
{
    static const QString t = QStringLiteral("Ledger");
    return t;
}

AccountCopy voucherStoreAccountFrom(const QSqlQuery &q)
{
    AccountCopy a;
    a.id = q.value(0).toLongLong();
    a.name = q.value(1).toString();
    a.groupId = q.value(2);
    a.groupName = q.value(3);
    a.underGroupId = q.value(4);
    a.underGroupName = q.value(5);
    return a;
}

const char *const kVoucherStoreAccountColumns =
    "SELECT AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, UnderGroupName FROM Account ";

}  // namespace

VoucherError::VoucherError(const QString &text, const QString &title, const QString &focus)
    : std::runtime_error(text.toStdString()), m_text(text), m_title(title), m_focus(focus)
{
}

bool LeftToProgram(const QString &shown, const QString &proposed)
{
    return !proposed.isEmpty() && (shown.trimmed().isEmpty() || shown == proposed);
}

const QStringList &AllVoucherTables()
{
    static const QStringList t = {
        QStringLiteral("Voucher"),      QStringLiteral("Ledger"),
        QStringLiteral("Inventory"),    QStringLiteral("VAT"),
        QStringLiteral("Ref"),          QStringLiteral("BillSundryTransaction"),
        QStringLiteral("Transaction1"), QStringLiteral("Barcode"),
        QStringLiteral("VoucherMaster"), QStringLiteral("Tran1"),
        QStringLiteral("Serials"),
    };
    return t;
}

QString OwnerColumn(const QString &table)
{
    return table.compare(QLatin1String("Barcode"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ItemID")
                                                                              : QStringLiteral("VoucherID");
}

const QStringList &OrderRewriteSet()
{
    static const QStringList t = {QStringLiteral("Inventory"), QStringLiteral("Transaction1"),
                                  QStringLiteral("Voucher"),   QStringLiteral("Ledger"),
                                  QStringLiteral("VAT"),       QStringLiteral("BillSundryTransaction"),
                                  QStringLiteral("Barcode")};
    return t;
}

const QStringList &OrderDeleteSet()
{
    static const QStringList t = {QStringLiteral("Voucher"), QStringLiteral("Inventory"),
                                  QStringLiteral("Transaction1"), QStringLiteral("VAT"),
                                  QStringLiteral("Ledger"),  QStringLiteral("Barcode"),
                                  QStringLiteral("BillSundryTransaction")};
    return t;
}

qint64 NextVoucherId(const Db &db)
{
    // Each part is a bare max over an indexed column, which SQLite answers
    // from the index's last entry.
    QStringList parts;
    for (const QString &t : AllVoucherTables()) {
        if (db.tableExists(t))
            parts << QStringLiteral("SELECT max(%1) AS m FROM [%2]").arg(OwnerColumn(t), t);
    }
    const QVariant v = db.scalar(QStringLiteral("SELECT coalesce(max(m), 0) FROM (%1)").arg(parts.join(" UNION ALL ")));
    return qMax<qint64>(0, v.toLongLong()) + 1;
}

QString NumberingMode(const Db &db, const QString &column)
{
    if (!db.columnExists(QStringLiteral("VoucherNumbering"), column))
        return {};
    // The column name comes from the caller's code, never from the user.
    return db.scalar(QStringLiteral("SELECT [%1] FROM VoucherNumbering LIMIT 1").arg(column)).toString();
}

qint64 NextVchNo(const Db &db, const QString &kind, std::optional<qint64> saleTypeId)
{
    QVariant v;
    if (saleTypeId)
        v = db.scalar(QStringLiteral("SELECT coalesce(max(VchNo), 0) FROM Voucher WHERE TransactionType = ? AND SaleTypeID = ?"),
                      {kind, *saleTypeId});
    else
        v = db.scalar(QStringLiteral("SELECT coalesce(max(VchNo), 0) FROM Voucher WHERE TransactionType = ?"), {kind});
    return v.toLongLong() + 1;
}

QStringList SeriesKinds(const QString &kind)
{
    static const QStringList outward = {QStringLiteral("Order"), QStringLiteral("Sale"), QStringLiteral("Sale Return"),
                                        QStringLiteral("Credit Note")};
    for (const QString &k : outward)
        if (k.compare(kind, Qt::CaseInsensitive) == 0)
            return outward;
    return {kind};
}

void Insert(const Db &db, const QString &table, const Row &row)
{
    QStringList cols;
    QStringList marks;
    QVariantList values;
    cols.reserve(row.size());
    for (const auto &c : row) {
        cols << QLatin1Char('[') + c.first + QLatin1Char(']');
        marks << QStringLiteral("?");
        values << c.second;
    }
    db.execKept(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, cols.join(','), marks.join(',')), values);
}

qint64 DeleteRows(const Db &db, qint64 voucherId, const QStringList &tables)
{
    qint64 n = 0;
    for (const QString &t : tables)
        n += db.execKept(QStringLiteral("DELETE FROM [%1] WHERE %2 = ?").arg(t, OwnerColumn(t)), {voucherId});
    return n;
}

std::optional<AccountCopy> ReadAccount(const Db &db, qint64 accountId)
{
    QSqlQuery q = db.query(QString::fromLatin1(kVoucherStoreAccountColumns) + QStringLiteral("WHERE AccountID = ?"),
                           {accountId});
    if (!q.next())
        return std::nullopt;
    return voucherStoreAccountFrom(q);
}

std::optional<AccountCopy> ReadAccountByName(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(QString::fromLatin1(kVoucherStoreAccountColumns) +
                               QStringLiteral("WHERE AccountName = ? COLLATE NOCASE ORDER BY AccountID LIMIT 1"),
                           {name});
    if (!q.next())
        return std::nullopt;
    return voucherStoreAccountFrom(q);
}

double SignedAmount(double amount, const QString &dc)
{
    return dc == QLatin1String("D") ? amount : -amount;
}

Row LedgerRow(const VoucherHead &head, const Posting &p)
{
    Row r{
        {QStringLiteral("VoucherID"), head.voucherId},
        {QStringLiteral("EntryDate"), DbValue::isoDate(head.date)},
        {QStringLiteral("TranType"), DbValue::text(head.tranType)},
        {QStringLiteral("AccountID"), p.account.id},
        {QStringLiteral("AccountName"), DbValue::text(p.account.name)},
        {QStringLiteral("AccountsGroupID"), p.account.groupId},
        {QStringLiteral("AccountsGroupName"), p.account.groupName},
        {QStringLiteral("UnderGroupID"), p.account.underGroupId},
        {QStringLiteral("UnderGroupName"), p.account.underGroupName},
        {QStringLiteral("Amount"), p.amount},
        {QStringLiteral("DC"), p.dc},
        {QStringLiteral("Amount1"), SignedAmount(p.amount, p.dc)},
        {QStringLiteral("SubType"), DbValue::text(p.subType)},
        {QStringLiteral("OT5"), DbValue::text(p.ot5)},
        {QStringLiteral("OM6"), DbValue::text(p.om6)},
    };
    if (p.shortNarration)
        r.append({QStringLiteral("ShortNarration"), DbValue::text(*p.shortNarration)});
    r.append(p.extra);
    return r;
}

LedgerTotals VoucherTotals(const Db &db, qint64 voucherId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(sum(CASE WHEN Amount1 > 0 THEN Amount1 ELSE 0 END), 0), "
                                          "coalesce(sum(CASE WHEN Amount1 < 0 THEN -Amount1 ELSE 0 END), 0) "
                                          "FROM Ledger WHERE VoucherID = ?"),
                           {voucherId});
    LedgerTotals t;
    if (q.next()) {
        t.debit = Round2(q.value(0).toDouble());
        t.credit = Round2(q.value(1).toDouble());
        // The two sides are summed apart and compared on their paisa form, so
        // floating-point noise of many lines never passes for a difference.
        t.net = Round2(t.debit - t.credit);
    }
    return t;
}

void CheckBalanced(const Db &db, qint64 voucherId)
{
    const LedgerTotals t = VoucherTotals(db, voucherId);
    if (!t.balanced())
        throw VoucherError(QStringLiteral("The voucher does not balance: debits %1, credits %2, difference %3.")
                               .arg(Format2(t.debit), Format2(t.credit), Format2(t.net)));
}

bool HoldsNothing(const Db &db, qint64 voucherId)
{
    // Amounts are compared on their paisa form, as the balance check does.
    const qint64 held =
        db.scalar(QStringLiteral("SELECT (SELECT count(*) FROM Ledger WHERE VoucherID = ? AND round(coalesce(Amount1, 0), 2) <> 0) "
                                 "+ (SELECT count(*) FROM Inventory WHERE VoucherID = ? AND coalesce(Qty, 0) <> 0) "
                                 "+ (SELECT count(*) FROM Voucher WHERE VoucherID = ? AND coalesce(TotalQty, 0) <> 0)"),
                  {voucherId, voucherId, voucherId})
            .toLongLong();
    return held == 0;
}

void CheckHoldsSomething(const Db &db, qint64 voucherId)
{
    if (HoldsNothing(db, voucherId))
        throw VoucherError(QStringLiteral("Every amount of this voucher is zero: a voucher of nothing is not saved."),
                           QStringLiteral("Entry Not Saved"));
}

QHash<qint64, double> PostedSums(const Db &db, qint64 voucherId)
{
    QHash<qint64, double> sums;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, coalesce(sum(Amount1), 0) FROM Ledger "
                                          "WHERE VoucherID = ? AND AccountID IS NOT NULL GROUP BY AccountID"),
                           {voucherId});
    while (q.next())
        sums.insert(q.value(0).toLongLong(), q.value(1).toDouble());
    return sums;
}

VoucherWriter::VoucherWriter(const Db &db) : m_db(db), m_tx(std::make_unique<DbTransaction>(db)) {}

VoucherWriter::~VoucherWriter() = default;

qint64 VoucherWriter::takeNewId()
{
    m_id = NextVoucherId(m_db);
    return m_id;
}

void VoucherWriter::rewrite(qint64 voucherId, const QStringList &tables)
{
    m_id = voucherId;
    if (tables.contains(voucherStoreLedger(), Qt::CaseInsensitive))
        m_removed = PostedSums(m_db, voucherId);
    if (tables.contains(QStringLiteral("Voucher"), Qt::CaseInsensitive))
        m_keptClearing = m_db.scalar(QStringLiteral("SELECT OD2 FROM Voucher WHERE VoucherID = ?"), {voucherId});
    DeleteRows(m_db, voucherId, tables);
}

void VoucherWriter::insert(const QString &table, const Row &row) const
{
    Insert(m_db, table, row);
}

void VoucherWriter::post(const VoucherHead &head, const Posting &p)
{
    Insert(m_db, voucherStoreLedger(), LedgerRow(head, p));
}

void VoucherWriter::commit()
{
    if (!m_keptClearing.isNull() && !m_keptClearing.toString().isEmpty())
        m_db.exec(QStringLiteral("UPDATE Voucher SET OD2 = ? WHERE VoucherID = ? AND coalesce(OD2, '') = ''"),
                  {m_keptClearing, m_id});
    CheckBalanced(m_db, m_id);
    CheckHoldsSomething(m_db, m_id);
    // The stored balances move by what the voucher's lines now sum to, less
    // what the removed lines summed to: an account the rewrite no longer
    // posts gets its old lines taken back.
    QHash<qint64, double> changes = PostedSums(m_db, m_id);
    for (auto it = m_removed.cbegin(); it != m_removed.cend(); ++it)
        changes[it.key()] -= it.value();
    Balance::MoveStoredAmount1(m_db, changes);
    m_tx->commit();
}

qint64 DeleteVoucher(const Db &db, qint64 voucherId, const QStringList &tables)
{
    DbTransaction tx(db);
    QHash<qint64, double> changes;
    if (tables.contains(voucherStoreLedger(), Qt::CaseInsensitive))
        changes = PostedSums(db, voucherId);
    for (double &c : changes)
        c = -c;
    // The number the voucher held is logged before its rows go, in the same
    // transaction: a deleted bill is a cancelled document of the returns.
    if (tables.contains(QStringLiteral("Voucher"), Qt::CaseInsensitive))
        db.exec(QStringLiteral("INSERT INTO DeletedVoucher (VoucherID, TransactionType, SaleTypeID, VchNo, PurchaseBillNo, "
                               "EntryDate, DeletedOn, UserName) SELECT VoucherID, TransactionType, SaleTypeID, VchNo, "
                               "PurchaseBillNo, EntryDate, ?, ? FROM Voucher WHERE VoucherID = ?"),
                {Clock::now().toString(Qt::ISODate), gUserName, voucherId});
    const qint64 n = DeleteRows(db, voucherId, tables);
    Balance::MoveStoredAmount1(db, changes);
    tx.commit();
    return n;
}

}  // namespace VoucherStore
