/*
 * Decides where a return workbook goes and what it is called, and runs the writing of it.
 * WriteWorkbook is the way through: it checks the period if asked, makes the folders, hands the
 * full path to the caller's writer and then tells the user. The folder functions build on each
 * other, from year to period, so the path shown by FolderLine and the one written to agree.
 */
#include "gst/ReturnFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <stdexcept>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "gst/Gstr3bStatement.h"
#include "gst/PortalCheck.h"

namespace ReturnFiles {

QString YearFolder(const QString &programFolder, const QString &companyNameText, const QString &fyCode)
{
    return QDir(programFolder).filePath(QStringLiteral("gst returns/") + Gstr3b::SafeNamePart(companyNameText) +
                                        QLatin1Char('_') + Gstr3b::SafeNamePart(fyCode));
}

QString PeriodFolder(const QString &programFolder, const QString &companyNameText, const QString &fyCode,
                     const QDate &to)
{
    // The last day names the period, so April to June 2024 gives "Jun-2024". The C locale keeps
    // the month in English on any system.
    return YearFolder(programFolder, companyNameText, fyCode) + QLatin1Char('/') +
           QLocale::c().toString(to, QStringLiteral("MMM-yyyy"));
}

QString MakePeriodFolder(const QString &programFolder, const QString &companyNameText, const QString &fyCode,
                         const QDate &to)
{
    const QString returns = QDir(programFolder).filePath(QStringLiteral("gst returns"));
    const QString year = YearFolder(programFolder, companyNameText, fyCode);
    const QString period = PeriodFolder(programFolder, companyNameText, fyCode, to);
    // Outermost first, as each folder lies in the one before it. Folders already there are left
    // alone, and a failure throws, keeping those made so far.
    for (const QString &folder : {returns, year, period})
        if (!QFileInfo(folder).isDir() && !ProgramFolder::MakeOwnerOnlyDir(folder))
            throw std::runtime_error(
                QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder)).toStdString());
    return period;
}

QString WorkbookName(const QString &prefix, const QString &gstin, const QString &companyName, const QDate &to)
{
    return prefix + Gstr3b::SafeNamePart(gstin) + QLatin1Char('_') + Gstr3b::SafeNamePart(companyName) +
           QLatin1Char('_') + QLocale::c().toString(to, QStringLiteral("MMM-yyyy")) + QStringLiteral(".xlsx");
}

QString WrittenText(const QString &path)
{
    return UrlOpener::WrittenText(path);
}

void TellWritten(const QString &path)
{
    MsgBox::Show(WrittenText(path), MsgBox::vbInformation);
    UrlOpener::Open(QFileInfo(path).absolutePath());
}

QString FolderLine(const QString &programFolder, const QString &companyNameText, const QString &fyCode)
{
    return QStringLiteral("Workbooks are written in \"%1\"")
        .arg(QDir::toNativeSeparators(YearFolder(programFolder, companyNameText, fyCode)));
}

QString WriteWorkbook(const QString &what, const Db &db, const QDate &from, const QDate &to, const QString &name,
                      const std::function<void(const QString &path)> &writer, bool portalFile)
{
    QString path;
    try {
        // Comes before the folder is made, so a refused return leaves no empty folder behind.
        // Without portalFile the database and the from date go unused.
        if (portalFile)
            PortalCheck::Require(what, db, from, to, gCompanyGSTIN, PortalCheck::Supplies::All);
        path = QDir(MakePeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, to)).filePath(name);
        writer(path);
    } catch (const std::exception &e) {
        // The failure is shown here, so the empty path only tells the caller that no workbook was
        // completed.
        PortalCheck::ShowFailure(e);
        return {};
    }
    // Outside the try block, so trouble in showing the result is not reported as a failed write.
    TellWritten(path);
    return path;
}

}  // namespace ReturnFiles
