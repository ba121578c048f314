#pragma once
// The fixture of the master loaders' tests: a company, the hand-over globals
// written as an opener writes them, rows inserted exactly as given (Null
// where the value is null), and every window closed after each test.

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"

class MasterLoaderTest : public CompanyTest {
protected:
    void TearDown() override
    {
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CompanyTest::TearDown();
    }
    static void openById(void (*loader)(), qint64 id)
    {
        gOpenContext.clear();
        gOpenRecordID = id;
        loader();
    }
    static void openByName(void (*loader)(), const QString &word, const QString &name)
    {
        gOpenContext = word;
        gOpenRecordName = name;
        loader();
    }
    static void insertRow(const QString &table, const QVariantMap &columns)
    {
        gCompanyDb.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.keys().join(QLatin1Char(',')),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                        columns.values());
    }
};
