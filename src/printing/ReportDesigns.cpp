/*
 * Keeps user report designs in two tables: a ByProducts row for each design and RawMaterial rows
 * for its columns, joined by ProcessID. Saving, deleting and merging each run in one transaction,
 * so the two tables change together. A design's name, file, kind and format are repeated in its
 * column rows, so whatever writes one must write the other. Merging handles stored values as they
 * are, while listing and reopening turn Null into empty text for the window.
 */
#include "printing/ReportDesigns.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"

namespace ReportDesigns {

namespace {
QString reportDesignText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}
}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QStringList &RegisterKinds()
{
    static const QStringList kinds = {
        QStringLiteral("Sale Register"),          QStringLiteral("Sale Challan Register"),
        QStringLiteral("Sale Order Register"),    QStringLiteral("Sale Return Register"),
        QStringLiteral("Sale Return Challan Register"), QStringLiteral("Purchase Register"),
        QStringLiteral("Purchase Challan Register"),    QStringLiteral("Purchase Order Register"),
        QStringLiteral("Purchase Return Register"),     QStringLiteral("Purchase Return Challan Register"),
        QStringLiteral("Credit Note Register"),   QStringLiteral("Debit Note Register"),
        QStringLiteral("Stock Issue Register"),   QStringLiteral("Stock Receive Register"),
    };
    return kinds;
}

// Sorted by name, with the id settling the order of equal names.
QList<DesignListRow> ListReportDesigns(const Db &db)
{
    QList<DesignListRow> rows;
    QSqlQuery q = db.query(QStringLiteral("SELECT ProcessID, OT1, OT2 FROM ByProducts ORDER BY OT1, ProcessID"));
    while (q.next())
        rows.append({q.value(0).toLongLong(), reportDesignText(q.value(1)), reportDesignText(q.value(2))});
    return rows;
}

namespace {
// A design as stored: its row and its columns' rows, every value as it is.
struct StoredDesign {
    // Used by index: 0 is the name, which a merge may replace; 1 to 3 are file, kind and format,
    // which sameDesign compares.
    QVariantList header;          // OT1, OT2, OT3, OT9
    QList<QVariantList> columns;  // OT4, OT5, OT6, OT7, OT8, ON1, ON2 in their order
};
// With a name: the designs of that name and those a merge named after it
// ("<name> (2)", ...).
QList<StoredDesign> storedDesigns(const Db &db, const QVariant &name = {})
{
    QList<StoredDesign> out;
    // An invalid name means every design; an empty but valid one still filters. For "Sales" the
    // second condition compares the first 7 characters with "Sales (", so "Sales (2)" is found.
    // "Sales (old)" is found as well, which does no harm because the caller compares contents.
    // Comparing by substr keeps a % or _ in the name from acting as a wildcard.
    QSqlQuery h = name.isValid()
                      ? db.query(QStringLiteral("SELECT ProcessID, OT1, OT2, OT3, OT9 FROM ByProducts WHERE OT1 = ? OR "
                                                "(substr(OT1, 1, length(?) + 2) = ? || ' (' AND OT1 LIKE '%)') "
                                                "ORDER BY ProcessID"),
                                 {name, name, name})
                      : db.query(QStringLiteral("SELECT ProcessID, OT1, OT2, OT3, OT9 FROM ByProducts ORDER BY ProcessID"));
    while (h.next()) {
        StoredDesign d;
        d.header = {h.value(1), h.value(2), h.value(3), h.value(4)};
        // rowid settles equal ON1 values, so the column order is the same at each reading;
        // sameDesign compares the columns position by position.
        QSqlQuery c = db.query(QStringLiteral("SELECT OT4, OT5, OT6, OT7, OT8, ON1, ON2 FROM RawMaterial WHERE ProcessID = ? "
                                              "ORDER BY ON1, rowid"),
                               {h.value(0)});
        while (c.next()) {
            // The raw values are kept, so a Null is copied on as Null.
            QVariantList row;
            for (int i = 0; i < 7; ++i)
                row << c.value(i);
            d.columns << row;
        }
        out << d;
    }
    return out;
}
// Values are compared as text: Null equals empty, and the number 3 equals "3". Column order
// counts, and so do the stored positions ON1 and ON2.
bool sameDesign(const StoredDesign &a, const StoredDesign &b)
{
    const auto text = [](const QVariant &v) { return v.isNull() ? QString() : v.toString(); };
    const auto sameRow = [&](const QVariantList &x, const QVariantList &y) {
        // Unequal lengths end the comparison before any index could run past the shorter row.
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (text(x[i]) != text(y[i]))
                return false;
        return true;
    };
    // The name aside: a design merged before under a free name is the same.
    if (!sameRow(a.header.mid(1), b.header.mid(1)) || a.columns.size() != b.columns.size())
        return false;
    for (qsizetype i = 0; i < a.columns.size(); ++i)
        if (!sameRow(a.columns[i], b.columns[i]))
            return false;
    return true;
}
}  // namespace

DesignMerge MergeReportDesigns(const Db &into, const Db &from)
{
    DesignMerge m;
    // The source is read completely before the transaction on the target begins.
    const QList<StoredDesign> carried = storedDesigns(from);
    DbTransaction t(into);
    for (StoredDesign d : carried) {
        const QString name = reportDesignText(d.header.value(0));
        bool there = false;
        // Read anew for each design, inside the transaction, so designs added earlier in this
        // merge count too. If the source holds the same design twice under one name, the second is
        // counted in alreadyThere.
        for (const StoredDesign &have : storedDesigns(into, name))
            there = there || sameDesign(have, d);
        if (there) {
            ++m.alreadyThere;
            continue;
        }
        QString as = name;
        // The first pass tests the name itself. If "Sales" and "Sales (2)" are both taken, the
        // loop ends with "Sales (3)".
        for (int n = 2; into.scalar(QStringLiteral("SELECT 1 FROM ByProducts WHERE OT1 = ? LIMIT 1"), {as}).isValid(); ++n)
            as = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (as != name)
            m.renamed << QStringLiteral("%1 as %2").arg(name, as);
        // Put into the header before the inserts, so that the design row and its column rows carry
        // the same new name.
        d.header[0] = as;
        // Asked for again for each design, after the earlier inserts, so each gets its own number.
        // The source's ProcessID is not carried over.
        const qint64 id = into.NextIdMaxPlusOne(QStringLiteral("ByProducts"), QStringLiteral("ProcessID"));
        into.exec(QStringLiteral("INSERT INTO ByProducts (ProcessID, OT1, OT2, OT3, OT9) VALUES (?,?,?,?,?)"),
                  {id, d.header[0], d.header[1], d.header[2], d.header[3]});
        for (const QVariantList &c : d.columns)
            into.exec(QStringLiteral("INSERT INTO RawMaterial (ProcessID, OT1, OT2, OT3, OT9, OT4, OT5, OT6, OT7, OT8, ON1, "
                                     "ON2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                      {id, d.header[0], d.header[1], d.header[2], d.header[3], c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
        m.added << as;
    }
    t.commit();
    return m;
}

// Blanks around the number are allowed: " 1200 " passes. Empty text, "12.5", "0", "-5" and a
// number too large for 64 bits are refused.
bool IsColumnWidth(const QString &width)
{
    bool ok = false;
    const qlonglong w = width.trimmed().toLongLong(&ok);
    return ok && w > 0;
}

// A refusal returns with ok false and a message for the user; database failures come as exceptions
// instead. The checks that need no database come first, before the transaction is opened.
SaveResult SaveReportDesign(const Db &db, const ReportDesign &d, bool update)
{
    SaveResult r;
    const QString uniqueName = QStringLiteral("Input a unique report name");
    // Only an empty name is refused: blanks are a name the menu can show.
    if (d.name.isEmpty()) {
        r.message = uniqueName;
        return r;
    }
    if (d.path.trimmed().isEmpty()) {
        r.message = QStringLiteral("Select a rpt file to Print");
        return r;
    }
    if (d.columns.isEmpty()) {
        r.message = QStringLiteral("Select Field First");
        return r;
    }
    // The name is checked under the write lock, so that two counters cannot
    // both store it. OT1 ignores case, so "Sales" and "SALES" are one name.
    DbTransaction t(db);
    // An update leaves out its own row: design 7 may keep the name "Sales", but is refused if
    // design 9 has it. For a new design the 0 makes the first half true, so any row with the name
    // refuses it and d.id plays no part.
    const QVariant other = db.scalar(
        QStringLiteral("SELECT ProcessID FROM ByProducts WHERE OT1 = ? AND (? = 0 OR ProcessID <> ?) LIMIT 1"),
        {d.name, update ? 1 : 0, d.id});
    if (other.isValid()) {
        r.message = uniqueName;
        return r;
    }
    // Checked before the first delete or insert, so a refusal here has changed nothing. The
    // message counts rows from 1.
    for (int i = 0; i < d.columns.size(); ++i) {
        if (!IsColumnWidth(d.columns.at(i).width)) {
            r.message = QStringLiteral("Column Width of row %1 (%2) must be a whole number above 0")
                            .arg(i + 1)
                            .arg(d.columns.at(i).original);
            return r;
        }
    }
    qint64 id = d.id;
    // Both tables are cleared for this id, or columns dropped from the design would stay behind.
    // If no row has the id, the deletes do nothing and the design is created under it.
    if (update) {
        db.exec(QStringLiteral("DELETE FROM ByProducts WHERE ProcessID = ?"), {id});
        db.exec(QStringLiteral("DELETE FROM RawMaterial WHERE ProcessID = ?"), {id});
    } else {
        id = db.NextIdMaxPlusOne(QStringLiteral("ByProducts"), QStringLiteral("ProcessID"));
    }
    db.exec(QStringLiteral("INSERT INTO ByProducts (ProcessID, OT1, OT2, OT3, OT9) VALUES (?,?,?,?,?)"),
            {id, d.name, d.path, DbValue::text(d.kind), DbValue::text(d.format)});
    // The position in the list, from 0, is stored in both ON1 and ON2. ReadDesignForEdit sorts by
    // ON1 to give the columns back in this order.
    for (int i = 0; i < d.columns.size(); ++i) {
        const DesignColumn &c = d.columns.at(i);
        db.exec(QStringLiteral("INSERT INTO RawMaterial (ProcessID, OT1, OT2, OT3, OT9, OT4, OT5, OT6, OT7, OT8, ON1, ON2) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                {id, d.name, d.path, DbValue::text(d.kind), DbValue::text(d.format), c.original, DbValue::text(c.writeAs),
                 DbValue::text(c.type), DbValue::text(c.width), DbValue::text(c.alignment), i, i});
    }
    t.commit();
    // Set only after the commit, so ok never stands for a save that failed on the way.
    r.ok = true;
    r.id = id;
    return r;
}

// An id without rows is no error: the deletes then remove nothing.
void DeleteReportDesign(const Db &db, qint64 id)
{
    DbTransaction t(db);
    db.exec(QStringLiteral("DELETE FROM ByProducts WHERE ProcessID = ?"), {id});
    db.exec(QStringLiteral("DELETE FROM RawMaterial WHERE ProcessID = ?"), {id});
    t.commit();
}

// The header and the columns are read independently: without a design row the header stays unset,
// yet column rows under that id are still returned.
DesignForEdit ReadDesignForEdit(const Db &db, qint64 id)
{
    DesignForEdit out;
    QSqlQuery h = db.query(QStringLiteral("SELECT ProcessID, OT1, OT2, OT3, OT9 FROM ByProducts WHERE ProcessID = ?"), {id});
    while (h.next()) {
        DesignHeader dh;
        dh.id = h.value(0).isNull() ? QString() : PlainNumber(h.value(0).toDouble());
        dh.name = reportDesignText(h.value(1));
        dh.path = reportDesignText(h.value(2));
        dh.kind = reportDesignText(h.value(3));
        dh.format = reportDesignText(h.value(4));
        out.header = dh;  // the last row wins, as when each row is written in turn
    }
    // The columns come back in the order they were saved (ON1), not in the
    // order the file happens to store them.
    QSqlQuery c = db.query(QStringLiteral("SELECT OT4, OT5, OT7, OT8, OT6 FROM RawMaterial WHERE ProcessID = ? "
                                          "ORDER BY ON1, rowid"),
                           {id});
    while (c.next()) {
        // Only a Null catalogue name stops the loading; Null in the other fields becomes empty
        // text. With three columns and the Null in the second, just the first is returned.
        if (c.value(0).isNull()) {
            out.stoppedAtNullColumn = true;
            break;
        }
        // Filled by position, so the SELECT lists OT6 last to match DesignColumn, where type comes
        // last. Change the query and the struct together.
        out.columns.append({c.value(0).toString(), reportDesignText(c.value(1)), reportDesignText(c.value(2)),
                            reportDesignText(c.value(3)), reportDesignText(c.value(4))});
    }
    return out;
}

}  // namespace ReportDesigns
