// Test programs run with an offscreen QApplication and scripted facades.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "common/Db.h"
#include "common/Facades.h"
#include "support/TestShare.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Durability is not what the tests check; syncing every write to disk
    // would only make them slow.
    qputenv("GARNAVO_SQLITE_SYNCHRONOUS", "OFF");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GarnavoTests"));
    Facades::setTestMode(true);
    // Every write begun with a read of its connection still open (test code
    // holding a query open included) is refused: no writer may leave one.
    // GARNAVO_REFUSE_OPEN_READS=0 runs a program as the program runs, where
    // such a read is ended instead.
    DbTransaction::SetOpenReadsRefused(qEnvironmentVariable("GARNAVO_REFUSE_OPEN_READS") != QLatin1String("0"));
    ::testing::InitGoogleTest(&argc, argv);
    RunOwnShare();
    return RUN_ALL_TESTS();
}
