// Puts the month-end walk's company (May 2025 of the month's books) into a
// program folder, to try the GST filing windows by hand. Skipped unless
// GARNAVO_WALK_HOME names the folder:
//
//   GARNAVO_WALK_HOME=/tmp/walk QT_QPA_PLATFORM=offscreen \
//       build/tests/gst/test_gst --gtest_filter='MonthEndWalkFolder.*'
//   GARNAVO_HOME=/tmp/walk build/src/app/garnavo
//
// The folder is laid out when it is not yet; the company goes into the first
// free "Data <n>" folder, so a company already there is never replaced. Log
// in as ADMIN with the password "admin".
#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QFileInfo>

#include "MonthEndBooks.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/UserPassword.h"
#include "common/globals.h"

namespace month_end {

TEST(MonthEndWalkFolder, MakesTheWalksCompanyInTheNamedFolder)
{
    const QString home = qEnvironmentVariable("GARNAVO_WALK_HOME");
    if (home.isEmpty())
        GTEST_SKIP() << "GARNAVO_WALK_HOME names no folder";
    const QByteArray oldHome = qgetenv("GARNAVO_HOME");
    qputenv("GARNAVO_HOME", home.toUtf8());
    Settings::reset();
    ProgramFolder::EnsureLayout();
    int number = 1;
    while (QFileInfo::exists(ProgramFolder::path(QStringLiteral("Data/Data %1/Razidudiru12.mdb").arg(number))))
        ++number;
    const QString folder = ProgramFolder::path(QStringLiteral("Data/Data %1").arg(number));
    ProgramFolder::MakeOwnerOnlyDir(folder);
    const QStringList errors = MakeCompanyIn(folder, {QDate(2025, 5, 1)});
    gCompanyDb.exec(QStringLiteral("DELETE FROM Users WHERE UserID = 2"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Users (UserID, UserName, UserFullName, UserPosition, Password) "
                                   "VALUES (2, 'ADMIN', 'ADMIN', 'SUPER USER', ?)"),
                    {HashUserPassword(QStringLiteral("admin"))});
    const int vouchers = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt();
    gCompanyDb.close();
    ClearCompanyState();
    Settings::reset();
    if (oldHome.isEmpty())
        qunsetenv("GARNAVO_HOME");
    else
        qputenv("GARNAVO_HOME", oldHome);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(vouchers, 0);
    std::printf("The walk's company is in %s (log in as ADMIN, password admin)\n", qPrintable(folder));
}

}  // namespace month_end
