/*
 * Turns the first financial year row into global values and builds the window caption from them
 * and the other login globals, so LoadYearGlobals has to run before MainCaption for the caption to
 * show that year.
 */
#include "common/LoginState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"

namespace LoginLogic {

void LoadYearGlobals(const Db &company)
{
    // The lowest rowid decides which year is taken, not the dates.
    QSqlQuery q = company.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear ORDER BY rowid LIMIT 1"));
    if (!q.next())
        return;
    gFYStart = DbValue::fromStoredDate(q.value(0));
    gFYEnd = DbValue::fromStoredDate(q.value(1));
    // Month names stay English whatever the system's language: 1 April 2024 gives 01-Apr-24.
    const QLocale en(QLocale::English);
    gFYStartText = en.toString(gFYStart, QStringLiteral("dd-MMM-yy"));
    gFYEndText = en.toString(gFYEnd, QStringLiteral("dd-MMM-yy"));
    gFYStartYear = gFYStart.isValid() ? gFYStart.toString(QStringLiteral("yyyy")) : QString();
    gFYEndYear = gFYEnd.isValid() ? gFYEnd.toString(QStringLiteral("yyyy")) : QString();
    // 1 April 2024 to 31 March 2025 gives 2425; an invalid date adds nothing.
    gFYCode = (gFYStart.isValid() ? gFYStart.toString(QStringLiteral("yy")) : QString()) +
              (gFYEnd.isValid() ? gFYEnd.toString(QStringLiteral("yy")) : QString());
    // 2024-25 for the same year; with either date invalid the earlier caption stays.
    if (gFYStart.isValid() && gFYEnd.isValid())
        gFYCaption = gFYStart.toString(QStringLiteral("yyyy")) + QLatin1Char('-') + gFYEnd.toString(QStringLiteral("yy"));
}

QString MainCaption(const QString &programName)
{
    return programName + QStringLiteral(" #") + gAppVersion + QStringLiteral(" [") + gCompanyName +
           QLatin1Char(',') + gCompanyCity + QStringLiteral(" ]") + QStringLiteral(" [FY=") + gFYCaption +
           QStringLiteral("]") + QStringLiteral(" User = ") + QLatin1Char(' ') + gUserName + QLatin1Char(' ') +
           QLatin1Char('[') + gLoginPosition + QLatin1Char(']') + QStringLiteral(" @") + gCompanyPath;
}

QString ProgramName()
{
    // Only the last suffix is cut: prog.v2.bin gives prog.v2.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace LoginLogic
