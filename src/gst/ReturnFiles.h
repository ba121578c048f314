#pragma once
// Where the return workbooks are written and how the user learns of them.
// Every return's workbooks of a period go into one folder of the program
// folder: "gst returns/<company>_<financial year>/<MMM-yyyy of the period's
// last month>", the month the portal files the period under. Each format has
// a name of its own, so two formats of one period never replace each other.
// A written file is named to the user with its real path, then its folder is
// handed to the desktop (which may show nothing where no opener is set up).

#include <QtCore/QDate>
#include <QtCore/QString>
#include <functional>

class Db;

namespace ReturnFiles {

// <programFolder>/gst returns/<company>_<financial year>.
QString YearFolder(const QString &programFolder, const QString &companyNameText, const QString &fyCode);
// YearFolder/<MMM-yyyy of to>.
QString PeriodFolder(const QString &programFolder, const QString &companyNameText, const QString &fyCode,
                     const QDate &to);
// Makes the period's folder (owner-only, each missing level) and gives it;
// throws std::runtime_error naming the folder that could not be made.
QString MakePeriodFolder(const QString &programFolder, const QString &companyNameText, const QString &fyCode,
                         const QDate &to);

// "<prefix><GSTIN>_<company>_<MMM-yyyy of to>.xlsx", each piece reduced to a
// plain file name ("/" and blanks as "_").
QString WorkbookName(const QString &prefix, const QString &gstin, const QString &companyName, const QDate &to);

// "The file has been written:" and the path, in the desktop's separators.
QString WrittenText(const QString &path);
// Shows WrittenText and hands the file's folder to the desktop.
void TellWritten(const QString &path);
// The line the return windows show about their files.
QString FolderLine(const QString &programFolder, const QString &companyNameText, const QString &fyCode);

// The run of a return workbook of the open company for a period: the checks
// of every return file (PortalCheck over every tax row of the period, as the
// annual and composition returns carry both sides; skipped when portalFile
// is false), the
// period's folder, the writer at folder/name, then the user told its path.
// Gives the path, or empty text after the message of a refusal or failure.
QString WriteWorkbook(const QString &what, const Db &db, const QDate &from, const QDate &to, const QString &name,
                      const std::function<void(const QString &path)> &writer, bool portalFile = true);

}  // namespace ReturnFiles
