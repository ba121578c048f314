#include "printing/ReportPrintPipeline.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "printing/ReportLayout.h"
#include "printing/ReportLayouts.h"
#include "printing/frmPrint1.h"

namespace ReportPrintPipeline {

QStringList StandardCompanyHeader()
{
    return {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"), QStringLiteral("City"),
            QStringLiteral("phone"),       QStringLiteral("mobile"),  QStringLiteral("TINNo")};
}

QStringList CompanyHeaderValues(const Db &company, const QStringList &columns)
{
    QStringList out;
    if (columns.isEmpty())
        return out;
    QHash<QString, QString> present;
    for (const QString &c : company.columns(QStringLiteral("Company")))
        present.insert(c.toLower(), c);
    QStringList select;
    for (const QString &c : columns) {
        if (!present.contains(c.toLower()))
            throw ReportError(QStringLiteral("the column %1 is not in Company").arg(c));
        select << QLatin1Char('"') + present.value(c.toLower()) + QLatin1Char('"');
    }
    QSqlQuery q = company.query(QStringLiteral("SELECT %1 FROM Company LIMIT 1").arg(select.join(QLatin1Char(','))));
    const bool any = q.next();
    for (int i = 0; i < columns.size(); ++i)
        out << (any ? q.value(i).toString() : QString());
    return out;
}

void Stage(const Db &catalog, const Db *company, const QList<StageRow> &rows, const StageHeader &header)
{
    QHash<QString, QString> present;  // lower case -> the table's spelling
    for (const QString &c : catalog.columns(QStringLiteral("Printing")))
        present.insert(c.toLower(), c);
    auto column = [&](const QString &name) {
        const auto it = present.find(name.trimmed().toLower());
        if (it == present.end())
            throw ReportError(QStringLiteral("the column %1 is not in Printing").arg(name));
        return *it;
    };
    // Header cells shared by every row.
    QList<QPair<QString, QVariant>> shared;
    shared << qMakePair(column(QStringLiteral("T16")), QVariant(header.heading))
           << qMakePair(column(QStringLiteral("T17")), QVariant(header.period));
    if (!header.companyColumns.isEmpty()) {
        if (!company)
            throw ReportError(QStringLiteral("the company header needs the company database"));
        const QStringList values = CompanyHeaderValues(*company, header.companyColumns);
        for (int i = 0; i < values.size(); ++i)
            shared << qMakePair(column(QStringLiteral("c%1").arg(i + 1)), QVariant(values[i]));
    }
    for (const auto &[c, v] : header.extra)
        shared << qMakePair(column(c), v);
    const QString n1 = column(QStringLiteral("N1"));

    DbTransaction tx(catalog);
    catalog.exec(QStringLiteral("DELETE FROM Printing"));
    // One prepared statement per column set: most reports stage rows of one shape.
    QHash<QString, QSqlQuery> prepared;
    qint64 position = 0;
    for (const StageRow &r : rows) {
        ++position;
        QHash<QString, QVariant> cells;
        QStringList order;
        auto put = [&](const QString &c, const QVariant &v) {
            if (!cells.contains(c))
                order << c;
            cells.insert(c, v);
        };
        for (const auto &[c, v] : shared)
            put(c, v);
        for (const auto &[c, v] : r.values)
            put(column(c), v);
        put(n1, position);
        QStringList quoted, marks;
        for (const QString &c : order) {
            quoted << QLatin1Char('"') + c + QLatin1Char('"');  // checked against the table above
            marks << QStringLiteral("?");
        }
        const QString key = order.join(QLatin1Char(','));
        auto it = prepared.find(key);
        if (it == prepared.end()) {
            QSqlQuery q(catalog.database());
            if (!q.prepare(QStringLiteral("INSERT INTO Printing (%1) VALUES (%2)").arg(quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
                throw DbError(q.lastError().nativeErrorCode().toInt(), q.lastError().text());
            it = prepared.insert(key, q);
        }
        for (int i = 0; i < order.size(); ++i)
            it->bindValue(i, cells.value(order[i]));
        if (!it->exec())
            throw DbError(it->lastError().nativeErrorCode().toInt(), it->lastError().text());
    }
    prepared.clear();
    tx.commit();
}

QString LabelText(const QString &layoutPath)
{
    return QStringLiteral("RPT File :") + layoutPath;
}

QWidget *Show(const HandOver &h)
{
    auto *w = Windows::Show<frmPrint1>();
    if (!w)
        return nullptr;
    return w->ShowReport(h) ? w : nullptr;
}

}  // namespace ReportPrintPipeline
