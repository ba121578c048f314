// Test programs run with an offscreen QApplication and scripted facades.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "common/Db.h"
#include "common/Facades.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Durability is not what the tests check; syncing every write to disk
    // would only make them slow.
    qputenv("GARNAVO_SQLITE_SYNCHRONOUS", "OFF");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GarnavoTests"));
    Facades::setTestMode(true);
    // A writer that begins with a read of its connection still open waits
    // for no other counter; every test refuses it, so each such writer is found.
    DbTransaction::SetOpenReadsRefused(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
