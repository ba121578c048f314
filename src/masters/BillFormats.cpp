/*
 * Keeps the rows of the Design table: one transaction each for Save and Delete, plain reads for
 * Load and Search. Every path passes through StoredPath on its way into the table, so callers may
 * hand Save raw typed text. Load and Search select the same five columns in the same order,
 * because both build their result through billFormatsRow, which reads by position.
 */
#include "masters/BillFormats.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"

namespace BillFormats {

namespace {
const QString kBarcodeKind = QStringLiteral("Barcode");
const QString kBarcodeFolder = QStringLiteral("Report/");
}  // namespace

const QStringList &Kinds()
{
    static const QStringList kinds{"Order",       "Purchase",      "Purchase Bills List", "Quick Payment",
                                   "Quick Receipt", "Sale",        "GST Voucher",         "Stock Receive",
                                   "Labels",      "Barcode",       "Cheque"};
    return kinds;
}

// Backslashes become slashes first, so one split serves both styles of path. With
// "C:\Forms\Sale.rpt" the last section is "Sale.rpt"; under the kind "Barcode" the result is
// "Report/Sale.rpt". Text ending in a slash has an empty last section and gives an empty path.
QString StoredPath(const QString &kind, const QString &typedOrBrowsed)
{
    QString text = typedOrBrowsed.trimmed();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = text.section(QLatin1Char('/'), -1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return kind == kBarcodeKind ? kBarcodeFolder + name : name;
}

SaveOutcome Save(const Db &db, Format &format, bool update)
{
    if (format.name.isEmpty())
        return SaveOutcome::NoTitle;
    DbTransaction tx(db);
    // A rewrite is a delete and an insert under the same key, so the delete has to come first. If
    // no row has format.id, the delete removes nothing and the insert still adds the row under
    // that id.
    if (update)
        db.exec(QStringLiteral("DELETE FROM Design WHERE DesignID = ?"), {format.id});
    else
        format.id = db.NextIdMaxPlusOne(QStringLiteral("Design"), QStringLiteral("DesignID"));
    db.exec(QStringLiteral("INSERT INTO Design (DesignID, DesignName, TransactionType, SetDefault, path) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {format.id, DbValue::text(format.name), DbValue::text(format.kind),
             format.setDefault ? QStringLiteral("Y") : QStringLiteral("N"),
             DbValue::text(StoredPath(format.kind, format.path))});
    tx.commit();
    return SaveOutcome::Saved;
}

void Delete(const Db &db, qint64 id)
{
    DbTransaction tx(db);
    db.exec(QStringLiteral("DELETE FROM Design WHERE DesignID = ?"), {id});
    tx.commit();
}

// The column order here must match the SELECT lists of Load and Search. Only an exact "Y" counts
// as the default mark; NULL or other text reads as false.
static Format billFormatsRow(const QSqlQuery &q)
{
    return Format{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                  q.value(3).toString() == QLatin1String("Y"), q.value(4).toString()};
}

std::optional<Format> Load(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT DesignID, DesignName, TransactionType, SetDefault, path "
                                          "FROM Design WHERE DesignID = ?"),
                           {id});
    if (!q.next())
        return std::nullopt;
    return billFormatsRow(q);
}

QList<Format> Search(const Db &db, const QString &namePrefix, const QString &kindPrefix, const QString &defaultPrefix)
{
    // The added "%" makes each text a prefix: "Pur" finds "Purchase" and "Purchase Bills List". An
    // empty text becomes "%" alone and filters nothing out.
    const auto like = [](const QString &t) { return DbPattern::likeLiteral(t) + QLatin1Char('%'); };
    // Without coalesce a NULL column would fail even the pattern "%", and its row would drop out
    // of an unfiltered list. The ESCAPE clauses belong with the literal-text patterns built above.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT DesignID, DesignName, TransactionType, SetDefault, path FROM Design "
                       "WHERE coalesce(DesignName, '') LIKE ? ESCAPE '\\' "
                       "AND coalesce(TransactionType, '') LIKE ? ESCAPE '\\' "
                       "AND coalesce(SetDefault, '') LIKE ? ESCAPE '\\' ORDER BY DesignName"),
        {like(namePrefix), like(kindPrefix), like(defaultPrefix)});
    QList<Format> out;
    while (q.next())
        out << billFormatsRow(q);
    return out;
}

}  // namespace BillFormats
