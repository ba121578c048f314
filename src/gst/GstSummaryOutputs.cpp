/*
 * Turns a computed GST summary into print rows in the catalog database, a workbook, a PDF and the
 * fields of a mail, without working out the figures anew. WritePdf depends on Stage: it stages the
 * rows, then paginates a snapshot of the catalog. Both file writers fill a part file beside the
 * target, remove it when writing fails, and hand a finished one to summaryReplace. The folder and
 * name functions only compose texts, apart from MakeOutputFolder, which creates directories.
 */
#include "gst/GstSummaryOutputs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>
#include <stdexcept>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/modFormat.h"
#include "gst/Gstr3bStatement.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayouts.h"
#include "printing/ReportPrintPipeline.h"

namespace GstSummaryOutputs {

namespace {

// The C locale gives English month names whatever language the system is set to, so folder and
// file names do not vary between machines.
QString englishDate(const QDate &d, const char *pattern)
{
    return QLocale::c().toString(d, QLatin1String(pattern));
}

// A file written beside its final name, then renamed over it.
QString summaryTempPath(const QString &path)
{
    // The part file lies in the target's own folder, so the rename does not have to cross drives.
    // "A.pdf" is written as ".A.pdf.part".
    const QFileInfo f(path);
    return f.dir().filePath(QStringLiteral(".") + f.fileName() + QStringLiteral(".part"));
}

void summaryReplace(const QString &temp, const QString &path)
{
    // QFile::rename does not overwrite an existing file, so an earlier one has to go first. Call
    // this only with a completely written temp file.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw std::runtime_error(QStringLiteral("%1 could not be written.").arg(path).toStdString());
    }
}

}  // namespace

// The GSTIN and the financial year code pass through this too, so they follow the same rule as the
// company name.
QString CompanyPart(const QString &companyNameText)
{
    return Gstr3b::SafeNamePart(companyNameText);
}

QString OutputFolder(const QString &companyNameText, const QString &fyCode, const QDate &to)
{
    // For a company part ABC, a year code 2526 and a period ending 31 May 2025 this is
    // Temp/ABC_2526/May.
    return ProgramFolder::path(QStringLiteral("Temp/") + CompanyPart(companyNameText) + QLatin1Char('_') + CompanyPart(fyCode) +
                               QLatin1Char('/') + englishDate(to, "MMM"));
}

bool MakeOutputFolder(const QString &folder, QString *error)
{
    const QString temp = ProgramFolder::path(QStringLiteral("Temp"));
    // Temp is made as a step of its own because the output folder lies below it and both are to be
    // owner-only. Folders that exist already are left as they are. The error text is written only
    // on failure, and the pointer must not be null.
    if (!QFileInfo(temp).isDir() && !ProgramFolder::MakeOwnerOnlyDir(temp)) {
        *error = QStringLiteral("The folder %1 could not be made.").arg(temp);
        return false;
    }
    if (!QFileInfo(folder).isDir() && !ProgramFolder::MakeOwnerOnlyDir(folder)) {
        *error = QStringLiteral("The folder %1 could not be made.").arg(folder);
        return false;
    }
    return true;
}

QString FileStem(const QString &gstin, const QString &companyNameText, const QDate &to, const QDate &today)
{
    // The month in the last part has no leading zero: a period ending 31 May 2025, made on 3 June
    // 2025, ends in "May25_03625".
    return QStringLiteral("GSTSummary_") + CompanyPart(gstin) + QLatin1Char('_') + CompanyPart(companyNameText) + QLatin1Char('_') +
           englishDate(to, "MMM") + englishDate(to, "yy") + QLatin1Char('_') + englishDate(today, "ddMyy");
}

QString PeriodText(const GstSummary::Result &r)
{
    return QStringLiteral("From Date : ") + r.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To : ") +
           r.to.toString(QStringLiteral("dd-MM-yyyy"));
}

void Stage(const Db &catalog, const Db &company, const GstSummary::Result &r)
{
    ReportPrintPipeline::StageHeader header;
    header.heading = QStringLiteral("GST SUMMARY");
    header.period = PeriodText(r);
    // The company's fields are added by hand below as c1 to c11, so the header's own column list
    // is emptied.
    header.companyColumns.clear();
    QSqlQuery c = company.query(QStringLiteral("SELECT CompanyName, Address, Address2, City, phone, mobile, TINNo, DutyType, ITPAN, "
                                               "email, SubName FROM Company ORDER BY rowid LIMIT 1"));
    // Thrown before anything is handed to the print pipeline, so a company file without its
    // company row leaves the staged rows untouched.
    if (!c.next())
        throw DbError(3021, QStringLiteral("No current record."));
    for (int i = 0; i < 11; ++i) {
        // The GSTIN and those before it as stored; PAN, e-mail and state
        // code as text, empty rather than missing.
        const QVariant v = c.value(i);
        header.extra << qMakePair(QStringLiteral("c%1").arg(i + 1), i < 8 ? v : DbValue::text(v.toString()));
    }
    QList<ReportPrintPipeline::StageRow> rows;
    for (const GstSummary::Row &row : r.rows) {
        // Only rate rows have a Type in cell 7, so headers, party lines, totals, blanks and rules
        // drop out here.
        if (row.cells.value(7).isEmpty())
            continue;
        ReportPrintPipeline::StageRow s;
        // N1 takes the section number from the hidden last cell: 1 for purchases, 2 for sales, 3
        // for reverse charge.
        s.values << qMakePair(QStringLiteral("t1"), QVariant(row.cells.value(0)))
                 << qMakePair(QStringLiteral("N1"), QVariant(Val(row.cells.value(8))));
        // Cells 1 to 6 become N2 to N7, from the taxable amount to the tax amount. Val turns the
        // shown texts back into numbers, so the print carries the same two-decimal figures as the
        // list.
        for (int i = 1; i <= 6; ++i)
            s.values << qMakePair(QStringLiteral("N%1").arg(i + 1), QVariant(Val(row.cells.value(i))));
        s.values << qMakePair(QStringLiteral("t10"), QVariant(row.cells.value(7)));
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, nullptr, rows, header);
}

void WriteWorkbook(const QString &path, const GstSummary::Result &r)
{
    const QString temp = summaryTempPath(path);
    // A part file left behind by an interrupted run is cleared away before a new one is begun.
    QFile::remove(temp);
    XlsxCellStyle heading;
    heading.fill = true;
    heading.fillColour = (123u << 16) | (73u << 8) | 96u;
    heading.fontColourSet = true;
    heading.fontColour = 0xFFFFFF;
    heading.bold = true;
    heading.fontSize = 12;
    heading.border = true;
    XlsxCellStyle cell;
    cell.border = true;
    const auto write = [](XlsxBook &book, int row, int column, const QString &text, const XlsxCellStyle &style) {
        book.entry(row, column, text, &style);
    };
    try {
        // The book lives inside the try block, so it is destroyed before the handler removes the
        // file it was writing.
        XlsxBook book(temp);
        const QStringList headers = GstSummary::Headers();
        for (int c = 0; c < headers.size(); ++c) {
            XlsxCellStyle s = heading;
            s.rightAligned = c >= 1 && c <= 6;
            book.text(1, c + 1, headers.at(c), &s);
        }
        // Sheet row 1 holds the headers; the counter is raised before each use, so the list starts
        // in row 2.
        int sheetRow = 1;
        for (const GstSummary::Row &row : r.rows) {
            ++sheetRow;
            // The text of the first cell decides, which gives the purchase, sale and
            // reverse-charge totals the heading's look. Changing the word "Total" in Compute would
            // lose it.
            const bool total = row.cells.value(0) == QLatin1String("Total");
            for (int c = 0; c < headers.size(); ++c)
                write(book, sheetRow, c + 1, row.cells.value(c), total ? heading : cell);
        }
        book.fitColumns();
        book.close();
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    summaryReplace(temp, path);
}

void WritePdf(const QString &path, const Db &catalog, const Db &company, const GstSummary::Result &r)
{
    // Has to come first, because the snapshot below reads the catalog that this call fills.
    Stage(catalog, company, r);
    const Report::Layout layout = Report::LoadLayout(ReportLayouts::Resolve(LayoutName()));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(catalog, layout));
    const QString temp = summaryTempPath(path);
    QFile::remove(temp);
    try {
        Report::WritePdf(doc, temp);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // Catches a writer that returns without an exception but leaves no file. Without this check
    // summaryReplace would delete the earlier PDF and then have nothing to put in its place.
    if (!QFileInfo(temp).isFile())
        throw std::runtime_error(QStringLiteral("%1 could not be written.").arg(path).toStdString());
    summaryReplace(temp, path);
}

MailFields Mail(const Db &company, const GstSummary::Result &r, const QString &pdfPath)
{
    MailFields m;
    QSqlQuery q = company.query(QStringLiteral("SELECT OT3 FROM Options1 ORDER BY rowid LIMIT 1"));
    // Without a row addressRead stays false. A row with an empty address still sets it to true, so
    // the caller can tell the two cases apart.
    if (q.next()) {
        m.addressRead = true;
        m.to = q.value(0).toString();
    }
    m.subject = QStringLiteral("GST SUMMARY ") + r.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ") +
                r.to.toString(QStringLiteral("dd-MM-yyyy"));
    m.attachment = pdfPath;
    m.entryType = QStringLiteral("GST SUMMARY Generated ");
    return m;
}

}  // namespace GstSummaryOutputs
