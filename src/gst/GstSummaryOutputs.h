#pragma once
// The outputs of a computed GST summary: its print rows (the rate rows only,
// in list order, with the period the list was computed for), the workbook of
// the whole list, the PDF of the printed pages, the output folder and file
// names, and the fields handed to the mail window for the tax consultant.
// Files are written whole (a temporary file renamed into place); a file of
// the same name (same period, same day) is replaced.

#include <QtCore/QDate>
#include <QtCore/QString>

#include "gst/GstSummary.h"

class Db;

namespace GstSummaryOutputs {

// The company part of folder and file names: blanks and "/" become "_", and
// so do leading dots and any character a plain file name does not keep.
QString CompanyPart(const QString &companyNameText);
// Temp/<company part>_<FY code>/<MMM of the to-date>, without a closing "/".
QString OutputFolder(const QString &companyNameText, const QString &fyCode, const QDate &to);
// Makes the folder (and Temp) owner-only; false with the reason when it
// cannot be made.
bool MakeOutputFolder(const QString &folder, QString *error);
// "GSTSummary_<GSTIN>_<company part>_<MMMyy of the to-date>_<ddMyy of today>"
QString FileStem(const QString &gstin, const QString &companyNameText, const QDate &to, const QDate &today);

// "From Date : dd-MM-yyyy To : dd-MM-yyyy" of the computed period.
QString PeriodText(const GstSummary::Result &r);
// Empties Printing and writes the rate rows with the company header
// (throws DbError / ReportError).
void Stage(const Db &catalog, const Db &company, const GstSummary::Result &r);
// The layout's file name in Reports/.
inline QString LayoutName() { return QStringLiteral("GSTSummary.rpt"); }

// The workbook of the whole list (throws std::runtime_error).
void WriteWorkbook(const QString &path, const GstSummary::Result &r);
// Stages the rows and writes the PDF of the report's pages (throws).
void WritePdf(const QString &path, const Db &catalog, const Db &company, const GstSummary::Result &r);

struct MailFields {
    bool addressRead = false;  // Options1 has a row: the address box is written
    QString to, subject, attachment, entryType;
};
MailFields Mail(const Db &company, const GstSummary::Result &r, const QString &pdfPath);

}  // namespace GstSummaryOutputs
