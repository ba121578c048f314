#pragma once
// The way every report is printed: the print routine stages its lines into
// the catalogue's Printing table (Stage: emptied, then every row written in
// one transaction with its position in N1, the heading T16, the period T17
// and the company header c1 onward), then hands the layout over to the
// preview window frmPrint1 (HandOver), which keeps the rows it was handed.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <functional>
#include <memory>

#include "printing/ReportEngine.h"

class Db;
class QWidget;

namespace ReportPrintPipeline {

struct StageRow {
    QList<QPair<QString, QVariant>> values;  // staging column (any case) -> value
};

// Company columns of the usual report header c1..c7, in that order.
QStringList StandardCompanyHeader();

struct StageHeader {
    QString heading;  // T16
    QString period;   // T17 ("dd-MM-yyyy To dd-MM-yyyy", "As on Date : ...")
    // Company columns for c1, c2, ... (the caller's variant); empty: no header.
    QStringList companyColumns = StandardCompanyHeader();
    QList<QPair<QString, QVariant>> extra;  // further header cells of every row
    // Cells known once every row is handed over (the totals of the rows,
    // summed as they are given), by name: the last row carries them, so
    // the report's footers show the figures of the rows printed above
    // them. Asked once, after the last row. Empty: none.
    std::function<QList<QPair<QString, QVariant>>()> closing;
};

// The values of the named company columns from the first Company row.
QStringList CompanyHeaderValues(const Db &company, const QStringList &columns);

// Empties Printing and writes the rows in one transaction. A column Printing
// lacks is a ReportError and leaves the table as it was. company may be null
// when the header has no company columns. Throws DbError / ReportError.
void Stage(const Db &catalog, const Db *company, const QList<StageRow> &rows, const StageHeader &header);
// The same, the rows handed over one at a time: next fills the row and gives
// true, or gives false after the last, so a long report is written without
// all its rows held at once. Whatever next throws ends the staging with
// nothing written.
void Stage(const Db &catalog, const Db *company, const std::function<bool(StageRow &)> &next, const StageHeader &header);

struct HandOver {
    QString layout;          // name or path of the layout (resolved in Reports/)
    bool orderByN1 = false;  // rows read in N1 order (bills, slips)
    int zoom = 115;          // 110 slips and bills; 100 labels, cards, bills with images
    QString toEmail;         // preset recipient
    QString mobile;          // preset WhatsApp number
    bool hidePrint = false;
    // Runs as each band is laid out (the bill's section pictures).
    Report::BandHook bandHook;
    // The rows handed straight to the preview instead of staged in Printing
    // (a year of lines is read as its pages are counted or shown): given
    // the layout's columns of Printing, their source. Empty: the staged rows.
    std::function<std::unique_ptr<Report::RowSource>(const QStringList &columns)> rows;
};

// The rows a Stage of the same rows and header would write, handed over as
// they are read: each value as Printing stores it and gives it back (by
// the column's type), a row's position in N1 unless it gives one. A
// column Printing lacks is a ReportError. The company header is read when
// the source is made; next is called as the rows are read.
std::function<std::unique_ptr<Report::RowSource>(const QStringList &columns)>
StreamedRows(const Db &catalog, const Db *company, std::function<bool(StageRow &)> next, const StageHeader &header);

// The label text the preview window reads: "RPT File :" and the full path.
QString LabelText(const QString &layoutPath);
// Shows frmPrint1 with the report; nullptr (after the usual error message)
// when the layout or the rows cannot be shown.
QWidget *Show(const HandOver &handOver);

// A band hook that shows, in each band named bandName, the picture whose bare
// file name in Images the band's object fileObject holds, on the picture
// object pictureObject. An empty name leaves the picture; a name that is not
// a bare file name, or a file that cannot be read, gives no picture.
Report::BandHook BarePictureHook(const QString &bandName, const QString &fileObject, const QString &pictureObject);

}  // namespace ReportPrintPipeline
