#pragma once
// Items, batches and item lines written straight into a test company for
// the stock report tests, with the financial year 2025-26.

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

#include "common/Db.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace stock_reports_fixture {

// Inserts one row whose columns are the map's keys (fixed in the tests).
inline void InsertRow(const Db &db, const char *table, const QVariantMap &row)
{
    QStringList names, marks;
    QVariantList values;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QString::fromLatin1(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
}

// A stock item ("N") unless the map says otherwise.
inline void AddItem(const Db &db, qint64 id, const QString &name, QVariantMap more = {})
{
    more.insert(QStringLiteral("ItemID"), id);
    more.insert(QStringLiteral("ItemName"), name);
    if (!more.contains(QStringLiteral("SrNo")))
        more.insert(QStringLiteral("SrNo"), QStringLiteral("N"));
    InsertRow(db, "Items", more);
}

inline void AddBatch(const Db &db, qint64 batchId, qint64 itemId, QVariantMap more = {})
{
    more.insert(QStringLiteral("BatchID"), batchId);
    more.insert(QStringLiteral("ItemID"), itemId);
    InsertRow(db, "Batch", more);
}

// An item line; RDFRate is the signed movement (null for none).
inline void AddLine(const Db &db, qint64 itemId, const QDate &date, const QString &kind, const QVariant &rdf,
                    QVariantMap more = {})
{
    more.insert(QStringLiteral("ItemId"), itemId);
    more.insert(QStringLiteral("EntryDate"), DbValue::isoDate(date));
    more.insert(QStringLiteral("TransactionType"), kind);
    more.insert(QStringLiteral("RDFRate"), rdf);
    InsertRow(db, "Inventory", more);
}

// The firm's own row, which the prints copy into their header.
inline void SetCompany(const Db &db, const QString &name, const QString &tin, const QString &gstin)
{
    db.exec("DELETE FROM Company");
    db.exec("INSERT INTO Company (CompanyName, TINNo, DutyType) VALUES (?,?,?)", {name, tin, gstin});
}

class StockReportsTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        const Db &db = gCompanyDb;
        for (const char *t : {"Items", "Batch", "Inventory"})
            db.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
    }
};

}  // namespace stock_reports_fixture
