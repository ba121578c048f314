/*
 * Stores each trading title as one TradingSettings row per account line, with the title's name and
 * ratio repeated on every row. Save replaces a title's whole set of rows, Load rebuilds the title
 * from them, and List folds them back to one entry per title. A title exists only through its
 * lines, so one without lines has nothing to load or list.
 */
#include "masters/TradingTitles.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"

namespace TradingTitles {

AmountText::Field GpRatioRule(const QString &text) { return AmountText::Rate(QStringLiteral("GP Ratio"), text); }

QString GpRatioRefusal(const QString &text) { return AmountText::Refusal({GpRatioRule(text)}); }

double BoxNumber(const QString &text)
{
    // A 0 may be a typed zero or unreadable text, so GpRatioRefusal has to be asked first to tell
    // them apart.
    return AmountText::Read(text).value_or(0.0);
}

std::optional<qint64> AccountIdByName(const Db &db, const QString &name)
{
    // Where accounts share a name the lowest id wins: of 4 and 9, 4 is given.
    const QVariant id = db.scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? ORDER BY AccountID LIMIT 1"),
                                  {DbValue::text(name)});
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

QStringList AccountNames(const Db &db)
{
    QStringList out;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName FROM Account ORDER BY AccountName"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

SaveOutcome Save(const Db &db, Title &title, bool update)
{
    // Checked before anything is deleted: an update without lines would otherwise remove the old
    // rows, add none and so lose the title.
    if (title.lines.isEmpty())
        return SaveOutcome::NoLines;
    DbTransaction tx(db);
    // Without this delete, a title of three lines saved again with two would hold five. The id is
    // not looked up first, so an update whose rows are gone still writes under title.id.
    if (update)
        db.exec(QStringLiteral("DELETE FROM TradingSettings WHERE TitleID = ?"), {title.id});
    else
        title.id = db.NextIdMaxPlusOne(QStringLiteral("TradingSettings"), QStringLiteral("TitleID"));
    // Insertion order matters, because Load sorts by rowid and not by srNo.
    for (const Line &l : title.lines)
        db.exec(QStringLiteral("INSERT INTO TradingSettings (TitleID, TitleName, GPRatio, AccountID, AccountName, Side, ON1) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {title.id, DbValue::text(title.name), title.gpRatio, l.accountId, DbValue::text(l.accountName),
                 DbValue::text(l.side), l.srNo});
    tx.commit();
    return SaveOutcome::Saved;
}

void Delete(const Db &db, qint64 titleId)
{
    DbTransaction tx(db);
    db.exec(QStringLiteral("DELETE FROM TradingSettings WHERE TitleID = ?"), {titleId});
    tx.commit();
}

std::optional<Title> Load(const Db &db, qint64 titleId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT TitleID, TitleName, GPRatio, AccountID, Side, ON1, AccountName "
                                          "FROM TradingSettings WHERE TitleID = ? ORDER BY rowid"),
                           {titleId});
    std::optional<Title> t;
    while (q.next()) {
        // The first row alone supplies name and ratio; with no rows, t stays empty.
        if (!t) {
            t = Title{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(), {}};
        }
        // Values follow the field order of Line, which puts accountName last.
        t->lines << Line{q.value(3).toLongLong(), q.value(4).toString(), q.value(5).toDouble(), q.value(6).toString()};
    }
    return t;
}

QList<TitleRow> List(const Db &db)
{
    // DISTINCT gives one row per title because Save writes the same name and ratio on all its
    // lines.
    QSqlQuery q = db.query(QStringLiteral("SELECT DISTINCT TitleID, TitleName, GPRatio FROM TradingSettings "
                                          "ORDER BY TitleName, TitleID"));
    QList<TitleRow> out;
    while (q.next())
        out << TitleRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble()};
    return out;
}

}  // namespace TradingTitles
