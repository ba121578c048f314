#pragma once
// The print side of the barcode labels: the print run that draws each ticked
// row's barcode into the Bar folder and fills the label buffer Cake (one row
// per label, blank labels first), the label formats of kind "Barcode", and
// the layout file a format names.

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "printing/BarcodeLabels.h"
#include "printing/ReportEngine.h"

class Db;

namespace BarcodePrint {

// The picture file name of a barcode text in the Bar folder: the text and
// ".jpg" when it is a safe bare name; otherwise a name made of its safe
// characters and a short hash of the text, so the picture stays in Bar/.
QString PictureFileName(const QString &barcode);

// The blank labels box ("No of Barcodes to Keep Blank"): a count, as a row's
// "Qty" is (BarcodeLabels::QtyRule).
AmountText::Field BlankRule(const QString &text = QString());

struct PrintRun {
    QString blankText;              // "No of Barcodes to Keep Blank"
    QList<BarcodeLabels::LabelRow> ticked;  // ticked grid rows, in grid order
    QString companyName;            // the open company's name
    QString barFolder;              // where the pictures go
};
struct PrintResult {
    qint64 labels = 0;    // Cake rows written, blank ones included
    int pictures = 0;     // picture files written
};

// What the print refuses before it writes anything: a blank count or a
// ticked row's "Qty" that is no whole count of labels never below zero, in
// the words its box or cell tips with, the row named by its item and batch
// (and how many ticked rows hold such a "Qty"). row is the refused row's
// index in run.ticked, -1 for the blank count.
struct PrintRefusal {
    QString message;
    int row = -1;
};
std::optional<PrintRefusal> RefusedPrint(const PrintRun &run);

// Replaces the rows of Cake with the run's labels in one transaction: a
// failure leaves Cake as it was and is thrown (DbError, std::runtime_error;
// a run RefusedPrint refuses, std::invalid_argument with its words).
PrintResult RunLabelPrint(const Db &companyDb, const Db &labelDb, const PrintRun &run);

struct LabelFormat {
    QString name;
    QString path;  // as stored: "Report/<file>.rpt"
};
// The formats of kind "Barcode" by name; none gives the one format "Barcode"
// on the shipped "Catalogue.rpt".
QList<LabelFormat> LabelFormats(const Db &catalogDb);
// The layout file of a format found by its exact name (no case) among the
// "Barcode" formats: a file in Reports/, or empty when the name is unknown or
// its path leads out of Reports/.
QString FormatLayoutFile(const Db &catalogDb, const QString &formatName);

// The band hook of a label layout: in each band "Section5" the picture
// object "picCake" shows the file of Bar/ that the band's "adoFileName"
// names, read by its content. A blank label keeps the layout's picture; a
// name that is no bare file name or a file that cannot be read gives none.
Report::BandHook LabelPictureHook(const QString &barFolder);

// Shows the labels of Cake in the preview window with the layout of the
// format (zoom 100, Print hidden). False after the message "Error ..." when
// the format's layout is unknown, missing or cannot be shown, and after a
// plain message when the label buffer holds no label.
bool PreviewLabels(const Db &catalogDb, const Db &labelDb, const QString &formatName);

}  // namespace BarcodePrint
