/*
 * Keeps the GST return settings in Options1 and offers the Salesman names as consultant choices.
 * Apply looks up the e-mail through EmailOf and stores that text beside the name, so a later
 * change in Salesman reaches Options1 only when Apply runs again.
 */
#include "masters/GstReturnSettings.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"

namespace GstReturnSettings {

QStringList ConsultantChoices(const Db &db)
{
    QStringList out{kNoConsultant};
    QSqlQuery q = db.query(QStringLiteral("SELECT SalesmanName FROM Salesman ORDER BY SalesmanName"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<Stored> Read(const Db &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT OT1, OT2, OT3 FROM Options1 LIMIT 1"));
    if (!q.next())
        return std::nullopt;
    const QString freeze = q.value(0).toString();
    // Anything but an empty or NULL OT1 and the exact text "N" reads as ticked, so "Y" gives true
    // and a lower-case "n" does too.
    return Stored{!(freeze.isEmpty() || freeze == QLatin1String("N")), q.value(1).toString(), q.value(2).toString()};
}

QString EmailOf(const Db &db, const QString &consultant)
{
    if (consultant == kNoConsultant)
        return {};
    return db.scalar(QStringLiteral("SELECT OT1 FROM Salesman WHERE SalesmanName = ? ORDER BY rowid LIMIT 1"),
                     {DbValue::text(consultant)})
        .toString();
}

QString Apply(const Db &db, bool askFreeze, const QString &consultant)
{
    const QString email = EmailOf(db, consultant);
    const QVariantList values{askFreeze ? QStringLiteral("Y") : QStringLiteral("N"), DbValue::text(consultant),
                              DbValue::text(email)};
    DbTransaction tx(db);
    // The UPDATE has no WHERE, so zero changed rows means the table is empty and the row must be
    // inserted.
    if (db.exec(QStringLiteral("UPDATE Options1 SET OT1 = ?, OT2 = ?, OT3 = ?"), values) == 0)
        db.exec(QStringLiteral("INSERT INTO Options1 (OT1, OT2, OT3) VALUES (?, ?, ?)"), values);
    tx.commit();
    return email;
}

}  // namespace GstReturnSettings
