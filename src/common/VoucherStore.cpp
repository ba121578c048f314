#include "common/VoucherStore.h"

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

#include <QtCore/QSet>
#include <QtSql/QSqlQuery>
#include <sqlite3.h>

namespace VoucherStore {

namespace {

const QString &voucherStoreLedger()
{
    static const QString t = QStringLiteral("Ledger");
    return t;
}

AccountCopy voucherStoreAccountFrom(const QVariantList &row)
{
    AccountCopy a;
    a.id = row.at(0).toLongLong();
    a.name = row.at(1).toString();
    a.groupId = row.at(2);
    a.groupName = row.at(3);
    a.underGroupId = row.at(4);
    a.underGroupName = row.at(5);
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

QString ChargeAmountRefusal(const QString &field, double amount)
{
    // To the paisa the row keeps: a figure that rounds to 0.00 is no minus.
    return AmountText::ToPaise(amount) < 0 ? AmountText::BelowZeroMessage(field) : QString();
}

QString ChargeRefusal(const QString &chargeName, double amount)
{
    const QString refusal =
        ChargeAmountRefusal(QStringLiteral("The amount of the charge \"%1\"").arg(chargeName.trimmed()), amount);
    if (refusal.isEmpty())
        return refusal;
    return refusal + QStringLiteral(" Its type (+ or -) says whether it adds to the bill or takes off it: take the "
                                    "charge back and type its amount without a minus.");
}

QString MovedNumberNotice(const QString &what, const QString &shown, const QString &stored, const SeriesAtSave &series)
{
    if (shown.trimmed().isEmpty() || shown == stored)
        return {};
    const QString prefix = SeriesPrefix(shown);
    if (prefix.compare(SeriesPrefix(stored), Qt::CaseInsensitive) != 0)
        return {};
    bool numbered = false;
    const qint64 number = QStringView(shown).mid(prefix.size()).toLongLong(&numbered);
    const QString head = QStringLiteral("Saved as %1 %2: ").arg(what, stored);
    // The series went on past the number shown, whoever holds the number
    // itself: what the other counters saved is the news, not the one number.
    if (numbered && series.top > number)
        return head + QStringLiteral("the series had gone on to %1 meanwhile.").arg(prefix + QString::number(series.top));
    if (!series.takenByKind.isEmpty()) {
        const QChar first = series.takenByKind.at(0).toLower();
        const bool vowel = QStringLiteral("aeiou").contains(first);
        return head + QStringLiteral("%1 was taken by %2 %3 meanwhile.").arg(shown, vowel ? QStringLiteral("an") : QStringLiteral("a"),
                                                                               series.takenByKind);
    }
    return head + QStringLiteral("%1 was no longer the next free number when it was saved.").arg(shown);
}

QString EarlierCounterNotice(const Db &db, const QString &kind)
{
    if (SeriesKinds(kind).size() < 2 || !db.earlierReleaseNewlyBeside())
        return {};
    return QStringLiteral("Another counter has these books open with an earlier release of the program. The releases "
                          "up to e586c28 number credit notes and sale returns apart from the orders and sales, so a "
                          "counter of one of them may print bill numbers this series already carries; c8ab728d and "
                          "the releases after it number them in this series. Update every counter to this release.");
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
    // from the index's last entry. The tables the file has are asked in one
    // read, and the statement of those is kept: both run on every save.
    static const QString present = [] {
        QStringList marks;
        for (qsizetype i = 0; i < AllVoucherTables().size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name COLLATE NOCASE IN (%1)")
            .arg(marks.join(QLatin1Char(',')));
    }();
    QVariantList names;
    for (const QString &t : AllVoucherTables())
        names << t;
    QSet<QString> found;
    for (const QVariantList &row : db.rowsKept(present, names))
        found.insert(row.first().toString().toLower());
    QStringList parts;
    for (const QString &t : AllVoucherTables()) {
        if (found.contains(t.toLower()))
            parts << QStringLiteral("SELECT max(%1) AS m FROM [%2]").arg(OwnerColumn(t), t);
    }
    const QVariant v = db.scalarKept(QStringLiteral("SELECT coalesce(max(m), 0) FROM (%1)").arg(parts.join(" UNION ALL ")));
    return qMax<qint64>(0, v.toLongLong()) + 1;
}

QString NumberingMode(const Db &db, const QString &column)
{
    if (!db.columnExists(QStringLiteral("VoucherNumbering"), column))
        return {};
    // The column name comes from the caller's code, never from the user.
    return db.scalar(QStringLiteral("SELECT [%1] FROM VoucherNumbering LIMIT 1").arg(column)).toString();
}

qint64 NextVchNo(const Db &db, const QString &kind, std::optional<qint64> saleTypeId, qint64 exceptVoucherId)
{
    QVariant v;
    if (saleTypeId)
        v = db.scalar(QStringLiteral("SELECT coalesce(max(VchNo), 0) FROM Voucher WHERE TransactionType = ? AND SaleTypeID = ?"
                                     " AND VoucherID <> ?"),
                      {kind, *saleTypeId, exceptVoucherId});
    else
        v = db.scalar(QStringLiteral("SELECT coalesce(max(VchNo), 0) FROM Voucher WHERE TransactionType = ? AND VoucherID <> ?"),
                      {kind, exceptVoucherId});
    return v.toLongLong() + 1;
}

QStringList SeriesKinds(const QString &kind)
{
    static const QStringList outward = {QStringLiteral("Order"),       QStringLiteral("Sale"),
                                        QStringLiteral("Credit Note"), QStringLiteral("Credit.Note"),
                                        QStringLiteral("Credit-Note"), QStringLiteral("Sale Return")};
    for (const QString &k : outward)
        if (k.compare(kind, Qt::CaseInsensitive) == 0)
            return outward;
    return {kind};
}

QString SeriesPrefix(const QString &billNo)
{
    qsizetype end = billNo.size();
    while (end > 0 && billNo.at(end - 1).unicode() >= '0' && billNo.at(end - 1).unicode() <= '9')
        --end;
    return billNo.left(end);
}

void Insert(const Db &db, const QString &table, const Row &row)
{
    // The text is made in one piece: a save writes a line after another,
    // each with tens of columns.
    qsizetype length = table.size() + 2 * row.size() + 32;
    for (const auto &c : row)
        length += c.first.size() + 3;
    QString sql;
    sql.reserve(length);
    sql += QLatin1String("INSERT INTO [") + table + QLatin1String("] (");
    QVariantList values;
    values.reserve(row.size());
    for (const auto &c : row) {
        if (!values.isEmpty())
            sql += QLatin1Char(',');
        sql += QLatin1Char('[') + c.first + QLatin1Char(']');
        values << c.second;
    }
    sql += QLatin1String(") VALUES (");
    for (qsizetype i = 0; i < row.size(); ++i)
        sql += i == 0 ? QLatin1String("?") : QLatin1String(",?");
    sql += QLatin1Char(')');
    db.execKept(sql, values);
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
    static const QString sql = QString::fromLatin1(kVoucherStoreAccountColumns) + QStringLiteral("WHERE AccountID = ?");
    const QList<QVariantList> rows = db.rowsKept(sql, {accountId});
    if (rows.isEmpty())
        return std::nullopt;
    return voucherStoreAccountFrom(rows.first());
}

std::optional<AccountCopy> ReadAccountByName(const Db &db, const QString &name)
{
    static const QString sql = QString::fromLatin1(kVoucherStoreAccountColumns) +
                               QStringLiteral("WHERE AccountName = ? COLLATE NOCASE ORDER BY AccountID LIMIT 1");
    const QList<QVariantList> rows = db.rowsKept(sql, {name});
    if (rows.isEmpty())
        return std::nullopt;
    return voucherStoreAccountFrom(rows.first());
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
    const QList<QVariantList> rows =
        db.rowsKept(QStringLiteral("SELECT coalesce(sum(CASE WHEN Amount1 > 0 THEN Amount1 ELSE 0 END), 0), "
                                   "coalesce(sum(CASE WHEN Amount1 < 0 THEN -Amount1 ELSE 0 END), 0) "
                                   "FROM Ledger WHERE VoucherID = ?"),
                    {voucherId});
    LedgerTotals t;
    if (!rows.isEmpty()) {
        t.debit = Round2(rows.first().at(0).toDouble());
        t.credit = Round2(rows.first().at(1).toDouble());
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
        db.scalarKept(QStringLiteral("SELECT (SELECT count(*) FROM Ledger WHERE VoucherID = ? AND round(coalesce(Amount1, 0), 2) <> 0) "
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
    const QList<QVariantList> rows = db.rowsKept(QStringLiteral("SELECT AccountID, coalesce(sum(Amount1), 0) FROM Ledger "
                                                                "WHERE VoucherID = ? AND AccountID IS NOT NULL GROUP BY AccountID"),
                                                 {voucherId});
    for (const QVariantList &row : rows)
        sums.insert(row.at(0).toLongLong(), row.at(1).toDouble());
    return sums;
}

VoucherWriter::VoucherWriter(const Db &db) : m_db(db), m_tx(std::make_unique<DbTransaction>(db)) {}

VoucherWriter::~VoucherWriter() = default;

qint64 VoucherWriter::takeNewId()
{
    m_id = NextVoucherId(m_db);
    return m_id;
}

namespace {

// The columns of a table whose lines a rewrite keeps in their rows: its
// columns, for each whether it holds a value as given (no affinity), and
// the table's key of its own (an id the rows carry, as the Voucher row its
// VoucherID). Empty when its rows can't be kept: a column with a default,
// which a row written anew would get and one kept would not. A row that
// gives no value of the key is written anew (see writeInPlace).
struct LineColumns {
    QStringList names;
    QList<bool> asGiven;
    QList<bool> key;
};
LineColumns lineColumns(const Db &db, const QString &table)
{
    LineColumns out;
    const QList<QVariantList> rows =
        db.rowsKept(QStringLiteral("SELECT name, upper(type), dflt_value IS NOT NULL, pk <> 0 FROM pragma_table_info(?)"), {table});
    for (const QVariantList &c : rows) {
        if (c.at(2).toBool())
            return {};
        const QString type = c.at(1).toString();
        out.names << c.at(0).toString();
        // The engine's rule of a declared type's affinity: none for an empty
        // type or one naming BLOB, unless an earlier rule gives it one.
        const bool affinity = type.contains(QLatin1String("INT")) || type.contains(QLatin1String("CHAR")) ||
                              type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")) ||
                              !(type.isEmpty() || type.contains(QLatin1String("BLOB")));
        out.asGiven << !affinity;
        out.key << c.at(3).toBool();
    }
    return out;
}

// The tables whose rows a rewrite keeps: a row written anew, with the same
// values, would still change a page of each of the table's indexes (the
// Voucher row has seventeen).
bool keepsItsLines(const QString &table)
{
    return table.compare(QLatin1String("Ledger"), Qt::CaseInsensitive) == 0 ||
           table.compare(QLatin1String("Inventory"), Qt::CaseInsensitive) == 0 ||
           table.compare(QLatin1String("Voucher"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void VoucherWriter::rewrite(qint64 voucherId, const QStringList &tables)
{
    m_id = voucherId;
    if (tables.contains(voucherStoreLedger(), Qt::CaseInsensitive))
        m_removed = PostedSums(m_db, voucherId);
    if (tables.contains(QStringLiteral("Voucher"), Qt::CaseInsensitive))
        m_keptClearing = m_db.scalarKept(QStringLiteral("SELECT OD2 FROM Voucher WHERE VoucherID = ?"), {voucherId});
    QStringList removed;
    for (const QString &t : tables) {
        if (!keepsItsLines(t) || keptFor(t)) {
            removed << t;
            continue;
        }
        const LineColumns columns = lineColumns(m_db, t);
        if (columns.names.isEmpty()) {
            removed << t;
            continue;
        }
        KeptLines k;
        k.table = t;
        k.columns = columns.names;
        k.asGiven = columns.asGiven;
        k.key = columns.key;
        QSqlQuery q = m_db.query(QStringLiteral("SELECT rowid FROM [%1] WHERE %2 = ? ORDER BY rowid").arg(t, OwnerColumn(t)),
                                 {voucherId});
        while (q.next())
            k.rows << q.value(0).toLongLong();
        m_kept << k;
    }
    DeleteRows(m_db, voucherId, removed);
}

VoucherWriter::KeptLines *VoucherWriter::keptFor(const QString &table)
{
    for (KeptLines &k : m_kept)
        if (k.table.compare(table, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

void VoucherWriter::insert(const QString &table, const Row &row)
{
    if (table == QLatin1String("BillSundryTransaction")) {
        QString name;
        double amount = 0;
        for (const auto &[column, value] : row) {
            if (column == QLatin1String("BillSundryName"))
                name = value.toString();
            else if (column == QLatin1String("Amount"))
                amount = value.toDouble();
        }
        const QString refusal = ChargeRefusal(name, amount);
        if (!refusal.isEmpty())
            throw VoucherError(refusal);
    }
    KeptLines *kept = keptFor(table);
    // A write into another table writes the lines waiting first, in their
    // turn; the old lines left over wait for the flush, as later lines of the
    // same table may still take them.
    for (KeptLines &k : m_kept)
        if (&k != kept)
            writeWaiting(k);
    if (kept) {
        kept->waiting << row;
        return;
    }
    Insert(m_db, table, row);
}

void VoucherWriter::post(const VoucherHead &head, const Posting &p)
{
    insert(voucherStoreLedger(), LedgerRow(head, p));
}

void VoucherWriter::writeWaiting(KeptLines &k)
{
    for (const Row &row : std::as_const(k.waiting)) {
        if (k.taken < k.rows.size())
            writeInPlace(k, k.rows.at(k.taken++), row);
        else
            Insert(m_db, k.table, row);
    }
    k.waiting.clear();
}

void VoucherWriter::writeInPlace(KeptLines &k, qint64 rowId, const Row &row)
{
    // What a row written anew would hold: the row's columns as given, every
    // other column empty. Each is compared with the kept row as the engine
    // would store it (the column's affinity taken, its collation not), and
    // only the columns that differ are written.
    QStringList given;
    QList<qsizetype> at;  // the row's column of each of the table's, -1 for none
    bool known = true;
    for (const QString &c : std::as_const(k.columns)) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < row.size(); ++i)
            if (row.at(i).first.compare(c, Qt::CaseInsensitive) == 0)
                found = i;
        at << found;
    }
    for (const auto &c : row)
        if (!k.columns.contains(c.first, Qt::CaseInsensitive))
            known = false;  // a column the table lacks: the insert reports it
    for (qsizetype i = 0; i < k.columns.size(); ++i)
        if (k.key.at(i) && at.at(i) < 0)
            known = false;  // no key given: a row written anew gets one of its own
    if (!known) {
        m_db.execKept(QStringLiteral("DELETE FROM [%1] WHERE rowid = ?").arg(k.table), {rowId});
        Insert(m_db, k.table, row);
        return;
    }
    QStringList tests;
    for (qsizetype i = 0; i < k.columns.size(); ++i) {
        const QString c = QLatin1Char('[') + k.columns.at(i) + QLatin1Char(']');
        if (at.at(i) < 0)
            tests << c + QStringLiteral(" IS NULL");
        else if (k.asGiven.at(i))
            tests << QStringLiteral("(%1 IS ? COLLATE BINARY AND typeof(%1) = typeof(?))").arg(c);
        else
            tests << c + QStringLiteral(" IS ? COLLATE BINARY");
    }
    const QByteArray sql = QStringLiteral("SELECT %1 FROM [%2] WHERE rowid = ?").arg(tests.join(QStringLiteral(", ")), k.table).toUtf8();
    sqlite3_stmt *st = m_db.cachedStatement(sql);
    int param = 0;
    QList<bool> differs(k.columns.size(), true);
    bool bound = true;
    for (qsizetype i = 0; i < k.columns.size(); ++i) {
        if (at.at(i) < 0)
            continue;
        const QVariant &v = row.at(at.at(i)).second;
        bound = Db::bindAsWritten(st, ++param, v) && bound;
        if (k.asGiven.at(i))
            bound = Db::bindAsWritten(st, ++param, v) && bound;
    }
    sqlite3_bind_int64(st, ++param, rowId);
    const int stepped = m_db.step(st);
    if (stepped == SQLITE_ROW && bound)
        for (qsizetype i = 0; i < k.columns.size(); ++i)
            differs[i] = sqlite3_column_int(st, int(i)) == 0;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
        throw DbError(sqlite3_errcode(m_db.handle()), QString::fromUtf8(sqlite3_errmsg(m_db.handle())));
    if (stepped == SQLITE_DONE) {
        // The old line is gone already (the writer removed it itself): the
        // new line is added, as it would be without an old line to take.
        Insert(m_db, k.table, row);
        return;
    }
    QStringList set;
    QVariantList values;
    for (qsizetype i = 0; i < k.columns.size(); ++i) {
        if (!differs.at(i))
            continue;
        set << QLatin1Char('[') + k.columns.at(i) + QStringLiteral("] = ?");
        values << (at.at(i) < 0 ? QVariant() : row.at(at.at(i)).second);
    }
    if (set.isEmpty())
        return;
    values << rowId;
    m_db.execKept(QStringLiteral("UPDATE [%1] SET %2 WHERE rowid = ?").arg(k.table, set.join(QStringLiteral(", "))), values);
}

void VoucherWriter::flush(const QString &table)
{
    for (qsizetype i = 0; i < m_kept.size();) {
        KeptLines &k = m_kept[i];
        if (!table.isEmpty() && k.table.compare(table, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        writeWaiting(k);
        for (qsizetype r = k.taken; r < k.rows.size(); ++r)
            m_db.execKept(QStringLiteral("DELETE FROM [%1] WHERE rowid = ?").arg(k.table), {k.rows.at(r)});
        m_kept.removeAt(i);
    }
}

void VoucherWriter::commit()
{
    flush();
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
        db.execKept(QStringLiteral("INSERT INTO DeletedVoucher (VoucherID, TransactionType, SaleTypeID, VchNo, PurchaseBillNo, "
                               "EntryDate, DeletedOn, UserName) SELECT VoucherID, TransactionType, SaleTypeID, VchNo, "
                               "PurchaseBillNo, EntryDate, ?, ? FROM Voucher WHERE VoucherID = ?"),
                {Clock::now().toString(Qt::ISODate), gUserName, voucherId});
    const qint64 n = DeleteRows(db, voucherId, tables);
    Balance::MoveStoredAmount1(db, changes);
    tx.commit();
    return n;
}

}  // namespace VoucherStore
