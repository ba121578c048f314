#pragma once
// A company with hand-made GST rows for the return tests: rows are given as
// column/value maps, so each case names only what it is about.

#include <gtest/gtest.h>

#include <QtCore/QVariantMap>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "support/TestEnv.h"

namespace gst_test {

inline void Insert(const Db &db, const QString &table, const QVariantMap &values)
{
    QStringList columns, marks;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            params);
}

// The rows of a query as "a|b|c" lines, each ended by a line feed; NULL
// shows as "NULL", numbers in their shortest form.
inline std::string QueryText(const Db &db, const QString &sql)
{
    std::string out;
    QSqlQuery q = db.query(sql);
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out += cells.join(QLatin1Char('|')).toStdString() + "\n";
    }
    return out;
}

// The messages shown so far are only the notices naming files written (no
// error, no refusal); the history is emptied for what follows.
inline void ExpectOnlyWrittenFiles()
{
    for (const auto &m : MsgBox::History())
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("The file has been written:\r"))) << m.text.toStdString();
    MsgBox::History().clear();
}

class GstTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        // The template's own slabs and rows would mix into the figures.
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM SaleType"));
        gCompanyName = QStringLiteral("Test Tailors");
        gCompanyGSTIN = QStringLiteral("27ABCDE1234F1Z0");
        gCompanyStateCode = QStringLiteral("27");
        Clock::setNow(QDateTime(QDate(2025, 12, 18), QTime(10, 30, 15)));
    }
    void TearDown() override
    {
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    // The open financial year: April 2024 to March 2025.
    void openYear2024()
    {
        gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = '2024-04-01', EndDate = '2025-03-31'"));
        gFYStart = QDate(2024, 4, 1);
        gFYEnd = QDate(2025, 3, 31);
    }
    void slab(qint64 id, const QString &name) { Insert(gCompanyDb, "VatSlab", {{"VatSlabID", id}, {"VatSlabName", name}}); }
    // A VAT row; dates as ISO text.
    void vat(const QVariantMap &values) { Insert(gCompanyDb, "VAT", values); }
    void voucher(const QVariantMap &values) { Insert(gCompanyDb, "Voucher", values); }
};

}  // namespace gst_test
