// The tests' main with the program's own application object, so a failure
// that leaves an event handler meets the guard it meets in the program.
#include <gtest/gtest.h>

#include "app/ProgramApplication.h"
#include "common/Db.h"
#include "common/Facades.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("GARNAVO_SQLITE_SYNCHRONOUS", "OFF");
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GarnavoTests"));
    Facades::setTestMode(true);
    DbTransaction::SetOpenReadsRefused(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
