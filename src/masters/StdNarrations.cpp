/*
 * Keeps ready narrations as rows of StdNarration and reads them back singly, in full or by kind.
 * No narration is cached: each read runs its own query on the caller's Db. Saving and deleting
 * each run in a DbTransaction and commit as their last step. The kind is stored as given, without
 * a check against EntryKinds.
 */
#include "masters/StdNarrations.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"

namespace StdNarrations {

const QStringList &EntryKinds()
{
    // The readers' extra kinds come after the list's own, so each stored
    // kind a voucher screen asks for can be entered and kept.
    static const QStringList list = {
        QStringLiteral("Payment"), QStringLiteral("Receipt"), QStringLiteral("Journal"), QStringLiteral("Contra"),
        QStringLiteral("Sale"), QStringLiteral("Purchase"), QStringLiteral("Sale Return"), QStringLiteral("Purchase Return"),
        QStringLiteral("Sale Challan"), QStringLiteral("Purchase Challan"), QStringLiteral("Cheque Issued"),
        QStringLiteral("Cheque / Draft / RTGS Received"), QStringLiteral("Deposit Cash Into Bank"),
        QStringLiteral("Withdraw Cash From Bank"), QStringLiteral("Bank Expenses"), QStringLiteral("Online Transfer"),
        QStringLiteral("Job Process Issue"), QStringLiteral("Finished Goods Receive"), QStringLiteral("Job Process Transfer"),
        QStringLiteral("Draft Issued"), QStringLiteral("Debit Note"), QStringLiteral("Credit Note")};
    return list;
}

std::optional<Narration> LoadNarration(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT StdNarrationName, Entry FROM StdNarration WHERE StdNarrationID = ?"), {id});
    if (!q.next())
        return std::nullopt;
    // The id is the caller's own, so the query selects just text and kind, and the text is column
    // 0 here but column 1 in AllNarrations.
    return Narration{id, q.value(0).toString(), q.value(1).toString()};
}

std::optional<qint64> SaveNarration(const Db &db, const Narration &n, bool update)
{
    if (n.text.isEmpty())
        return std::nullopt;
    DbTransaction tx(db);
    // An update needs a positive id that still has a row. If narration 7 was deleted meanwhile,
    // the look-up finds nothing and the text is added under a new key, not under 7.
    const bool rewrite =
        update && n.id > 0 && db.scalar(QStringLiteral("SELECT 1 FROM StdNarration WHERE StdNarrationID = ?"), {n.id}).isValid();
    const qint64 id = rewrite ? n.id : db.NextIdMaxPlusOne(QStringLiteral("StdNarration"), QStringLiteral("StdNarrationID"));
    // The old row goes first, as its key is used again by the insert below; both changes share one
    // commit.
    if (rewrite)
        db.exec(QStringLiteral("DELETE FROM StdNarration WHERE StdNarrationID = ?"), {id});
    db.exec(QStringLiteral("INSERT INTO StdNarration (StdNarrationID, StdNarrationName, Entry) VALUES (?,?,?)"),
            {id, n.text, DbValue::text(n.entry)});
    tx.commit();
    // The caller learns a new key from this value alone, since n is const and keeps its old id.
    return id;
}

void DeleteNarration(const Db &db, qint64 id)
{
    DbTransaction tx(db);
    db.exec(QStringLiteral("DELETE FROM StdNarration WHERE StdNarrationID = ?"), {id});
    tx.commit();
}

QList<Narration> AllNarrations(const Db &db)
{
    QList<Narration> out;
    // The id settles the order of narrations with equal text.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT StdNarrationID, StdNarrationName, Entry FROM StdNarration ORDER BY StdNarrationName, StdNarrationID"));
    while (q.next())
        out << Narration{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return out;
}

QStringList NarrationsOf(const Db &db, const QString &entry)
{
    QStringList out;
    // Two narrations of this kind with the same text both appear.
    QSqlQuery q = db.query(QStringLiteral("SELECT StdNarrationName FROM StdNarration WHERE Entry = ? ORDER BY StdNarrationName"), {entry});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

}  // namespace StdNarrations
