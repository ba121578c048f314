/*
 * Turns ticked label rows into rows of the table Cake plus one picture per row in the Bar folder,
 * then previews them through a report layout. RunLabelPrint checks the whole run with RefusedPrint
 * first, then refills Cake in one transaction, storing in FileName the name PictureFileName gives.
 * PreviewLabels works from what Cake holds, so a run has to come before it; it finds the layout
 * through FormatLayoutFile and hands over LabelPictureHook, which loads each label's picture by
 * that stored name. Cake and the picture folder are thus the state the two halves share.
 */
#include "printing/BarcodePrint.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <stdexcept>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/BarcodeDrawer.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "printing/ReportLayouts.h"
#include "printing/ReportPrintPipeline.h"

namespace BarcodePrint {

namespace {

// Values bound per label: 9 from the grid row and run, 27 from the item, 7 from the batch and 3
// from the purchase line, 46 in all. A column added to any group has to change this count, the
// column list and the matching query together.
constexpr int kBarcodePrintCakeCols = 46;
constexpr int kBarcodePrintItemCols = 27;

// The order is the contract: values are bound by position, so the grid's MRP lands in CakeID, the
// barcode in CakeName and the label count in OT5.
const char *const kBarcodePrintCakeColumns =
    "CakeID, CakeName, FileName, Price, OT1, OT2, OT3, OT4, OT5, "
    // item
    "OT7, OT11, OT12, OT13, OT14, OT15, OT16, OT18, M3, M4, OT19, OT20, "
    "OT21, OT22, OT23, OT24, OT25, OT26, OT27, OT28, OT29, OT30, N10, T5, T7, T8, t9, "
    // batch
    "t10, T11, T12, T13, T14, T15, T16, "
    // purchase
    "T17, t18, T19";

// Tells whether a text can stand as a bare file name: up to 100 UTF-16 units, no slash or
// backslash, no "..", no control characters. "A-12" passes, "A/12" does not. An empty text passes
// too. PictureFileName asks it of barcodes, LabelPictureHook of the names read back from a label.
bool barcodePrintSafeName(const QString &text)
{
    if (text.size() > 100 || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) ||
        text.contains(QLatin1String("..")))
        return false;
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// Null counts as zero here, so these price columns get a figure even where the item has none.
QVariant barcodePrintNumberText(const QVariant &v)
{
    return PlainNumber(v.isNull() ? 0.0 : v.toDouble());
}

// A null date stays null, while a stored value that does not read as a date is passed on as its
// own text instead of being dropped.
QVariant barcodePrintShortDate(const QVariant &v)
{
    if (v.isNull())
        return QVariant();
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? QVariant(FormatShortDate(d)) : QVariant(v.toString());
}

// Raises a failed statement as DbError under the driver's own number, or 3000 when the driver's
// code is not a number. The database's message is preferred, with Qt's general text as fallback.
void barcodePrintThrow(const QSqlQuery &q)
{
    bool ok = false;
    const int n = q.lastError().nativeErrorCode().toInt(&ok);
    throw DbError(ok ? n : 3000, q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText());
}

}  // namespace

QString PictureFileName(const QString &barcode)
{
    if (barcodePrintSafeName(barcode))
        return barcode + QStringLiteral(".jpg");
    // The hash is taken over the full text, so two long barcodes that share their first 60
    // characters, or differ just in replaced characters, still get different names.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(barcode.toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
    return ProgramFolder::SafeFileName(barcode.left(60)) + QLatin1Char('-') + hash + QStringLiteral(".jpg");
}

AmountText::Field BlankRule(const QString &text)
{
    return AmountText::Count(QStringLiteral("No of Barcodes to Keep Blank"), text);
}

// The blank count is checked first and ends the check with row -1. Otherwise the rows are all
// read, so the message can name the first bad one and count the rest: Qty texts "2", "2.5", "-1"
// give row 1 and the added line says 2.
std::optional<PrintRefusal> RefusedPrint(const PrintRun &run)
{
    using namespace BarcodeLabels;
    if (const QString why = AmountText::Refusal({BlankRule(run.blankText)}); !why.isEmpty())
        return PrintRefusal{why, -1};
    std::optional<PrintRefusal> first;
    int refused = 0;
    for (int i = 0; i < run.ticked.size(); ++i) {
        const LabelRow &row = run.ticked.at(i);
        const QString why = AmountText::Refusal({QtyRule(row.cells[ColQty])});
        if (why.isEmpty())
            continue;
        if (!first)
            first = PrintRefusal{QStringLiteral("The labels of %1, batch %2, can't be printed. %3")
                                     .arg(row.cells[ColItem], row.cells[ColBatch], why),
                                 i};
        ++refused;
    }
    if (first && refused > 1)
        first->message += QStringLiteral("\n%1 ticked lines hold a Qty no print takes: put each right or untick it.")
                              .arg(refused);
    return first;
}

PrintResult RunLabelPrint(const Db &companyDb, const Db &labelDb, const PrintRun &run)
{
    using namespace BarcodeLabels;
    PrintResult result;
    // This has to stay ahead of the folder, the pictures and the DELETE, so a refused run changes
    // nothing. It also means the value_or(0) fallbacks below don't silently swallow an unreadable
    // count.
    if (const std::optional<PrintRefusal> refused = RefusedPrint(run))
        throw std::invalid_argument(refused->message.toStdString());
    if (!QDir().mkpath(run.barFolder))
        throw std::runtime_error(QStringLiteral("Path not found: %1").arg(run.barFolder).toStdString());

    // Covers the table alone: pictures already saved stay on disk when a later row fails and Cake
    // goes back to its former rows.
    DbTransaction tx(labelDb);
    labelDb.exec(QStringLiteral("DELETE FROM Cake"));
    const qint64 blanks = LabelCopies(run.blankText).value_or(0);
    {
        QSqlQuery blank(labelDb.database());
        if (!blank.prepare(QStringLiteral("INSERT INTO Cake DEFAULT VALUES")))
            barcodePrintThrow(blank);
        // Blank labels are rows of column defaults, inserted ahead of the real ones. With 2 blanks
        // and rows of Qty 3 and 0, Cake ends with 5 rows, labels is 5 and pictures is 2.
        for (qint64 i = 0; i < blanks; ++i)
            if (!blank.exec())
                barcodePrintThrow(blank);
    }
    result.labels = blanks;

    QStringList marks;
    for (int i = 0; i < kBarcodePrintCakeCols; ++i)
        marks << QStringLiteral("?");
    // Prepared once for the whole run; each ticked row rebinds the same statement.
    QSqlQuery insert(labelDb.database());
    if (!insert.prepare(QStringLiteral("INSERT INTO Cake (%1) VALUES (%2)")
                            .arg(QString::fromLatin1(kBarcodePrintCakeColumns), marks.join(QLatin1Char(',')))))
        barcodePrintThrow(insert);

    // The picture is saved before the count is looked at, so a row with Qty 0 still gets its file
    // but no label. Rows with the same barcode write the same file again.
    for (const LabelRow &row : run.ticked) {
        const QString barcode = row.cells[ColBarcode];
        const QString file = PictureFileName(barcode);
        const QImage picture = BarcodeDrawer::BarcodePicture(barcode);
        // A bitmap whatever the name says: the reader goes by content.
        if (!picture.save(run.barFolder + QLatin1Char('/') + file, "BMP"))
            throw std::runtime_error(QStringLiteral("Could not write the label picture %1").arg(file).toStdString());
        ++result.pictures;

        const qint64 copies = LabelCopies(row.cells[ColQty]).value_or(0);
        if (copies == 0)
            continue;

        // These nine values fill CakeID to OT5 in the order of the column list.
        QVariantList values{Val(row.cells[ColMrp]),   barcode,
                            file,                      Val(row.cells[ColRate]),
                            row.cells[ColCompany],     run.companyName,
                            row.cells[ColItem],        row.cells[ColBatch],
                            QString::number(copies)};

        QSqlQuery it = companyDb.query(
            QStringLiteral("SELECT ItemGroupName, SalePrice, PurchasePrice, SelfVal, MinimumSale, BasicPrice, MRP, OM2, OM3, "
                           "OM4, ItemGroupName, SaltName, OT1, OT2, OT3, OT4, OT5, OT6, OT7, OT8, OT9, OT10, ON2, "
                           "VatSlabName, PrimaryUnitName, AlternateUnitName, PerUnitName FROM Items WHERE ItemID = ?"),
            {static_cast<qint64>(Val(row.cells[ColItemId]))});
        if (it.next()) {
            // Columns 1 to 6 are the prices, from SalePrice to MRP, written as number text. Column
            // 22, ON2, goes into N10 as a real number. The rest are text, with null kept as null.
            // Reordering the SELECT means changing these indexes.
            for (int i = 0; i < kBarcodePrintItemCols; ++i) {
                const QVariant v = it.value(i);
                if ((i >= 1 && i <= 6) || i == 22)
                    values << (i == 22 ? QVariant(v.isNull() ? 0.0 : v.toDouble()) : barcodePrintNumberText(v));
                else
                    values << (v.isNull() ? QVariant() : QVariant(v.toString()));
            }
        } else {
            // An item that is not found still fills its 27 places with null, otherwise the batch
            // and purchase values would slide into the item's columns.
            for (int i = 0; i < kBarcodePrintItemCols; ++i)
                values << QVariant();
        }

        QSqlQuery b = companyDb.query(QStringLiteral("SELECT OT1, OT2, OT3, OT4, OT5, ExpiryDate, MfgDate FROM Batch "
                                                     "WHERE BatchID = ?"),
                                      {static_cast<qint64>(Val(row.cells[ColBatchId]))});
        if (b.next()) {
            for (int i = 0; i < 5; ++i)
                values << (b.value(i).isNull() ? QVariant() : QVariant(b.value(i).toString()));
            values << barcodePrintShortDate(b.value(5)) << barcodePrintShortDate(b.value(6));
        } else {
            for (int i = 0; i < 7; ++i)
                values << QVariant();
        }

        // The batch's earliest purchase line names its supplier and bill.
        QSqlQuery p = companyDb.query(QStringLiteral("SELECT PartyName, EntryDate, VchNo FROM Inventory WHERE BatchID = ? "
                                                     "AND TransactionType = 'Purchase' ORDER BY EntryDate, rowid LIMIT 1"),
                                      {static_cast<qint64>(Val(row.cells[ColBatchId]))});
        if (p.next()) {
            const QDate d = DbValue::fromStoredDate(p.value(1));
            values << (p.value(0).isNull() ? QVariant() : QVariant(p.value(0).toString()))
                   << (d.isValid() ? QVariant(FormatDMY(d)) : QVariant())
                   << (p.value(2).isNull() ? QVariant() : QVariant(p.value(2).toString()));
        } else {
            values << QVariant() << QVariant() << QVariant();
        }
        // 9 + 27 + 7 + 3 has to make 46 on each path, found or not. The check runs in debug builds
        // alone.
        Q_ASSERT(values.size() == kBarcodePrintCakeCols);

        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values.at(i));
        // Bound values survive exec, so one binding serves all copies: Qty 3 runs the insert three
        // times and writes three equal rows.
        for (qint64 c = 0; c < copies; ++c)
            if (!insert.exec())
                barcodePrintThrow(insert);
        result.labels += copies;
    }
    tx.commit();
    return result;
}

QList<LabelFormat> LabelFormats(const Db &catalogDb)
{
    QList<LabelFormat> out;
    QSqlQuery q = catalogDb.query(QStringLiteral("SELECT DesignName, path FROM Design WHERE TransactionType = 'Barcode' "
                                                 "ORDER BY DesignName"));
    while (q.next())
        out << LabelFormat{q.value(0).toString(), q.value(1).toString()};
    if (out.isEmpty())
        out << LabelFormat{QStringLiteral("Barcode"), QStringLiteral("Report/Barcode.rpt")};
    return out;
}

// Reduces the stored path to a bare name before resolving it: "Report\Barcode.rpt" becomes
// "Report/Barcode.rpt", then "Barcode.rpt". One folder prefix is stripped, so
// "Report/Reports/X.rpt" still holds a slash and gives an empty result. An unknown format leaves
// the path empty and ends the same way, as does a name Resolve throws on; callers test for empty
// and need no catch.
QString FormatLayoutFile(const Db &catalogDb, const QString &formatName)
{
    QString path;
    for (const LabelFormat &f : LabelFormats(catalogDb))
        if (f.name.compare(formatName, Qt::CaseInsensitive) == 0) {
            path = f.path;
            break;
        }
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString &folder : {QStringLiteral("Report/"), QStringLiteral("Reports/")})
        if (path.startsWith(folder, Qt::CaseInsensitive)) {
            path = path.mid(folder.size());
            break;
        }
    // Only a bare layout name inside Reports/ is opened.
    if (path.isEmpty() || path.contains(QLatin1Char('/')) || path == QLatin1String("..") ||
        !path.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        return QString();
    try {
        return ReportLayouts::Resolve(path);
    } catch (...) {
        return QString();
    }
}

// The folder is captured by value because the hook runs later, while bands are formatted, when the
// caller's string may be gone.
Report::BandHook LabelPictureHook(const QString &barFolder)
{
    return [barFolder](Report::BandFormat &band) {
        if (!band.band || band.band->name.compare(QLatin1String("Section5"), Qt::CaseInsensitive) != 0)
            return;
        Report::FormattedObject *file = band.object(QStringLiteral("adoFileName"));
        Report::FormattedObject *picture = band.object(QStringLiteral("picCake"));
        if (!file || !picture)
            return;
        const QString name = file->text;
        if (name.trimmed().isEmpty())
            return;  // a blank label
        // The name comes from a table row, so it is checked again before it is joined to the
        // folder. A refused name clears the picture, so the layout's own picture is not shown in
        // its place.
        if (!barcodePrintSafeName(name)) {
            picture->picture = QImage();
            return;
        }
        // The pictures are bitmaps under a ".jpg" name.
        QImageReader reader(barFolder + QLatin1Char('/') + name);
        reader.setDecideFormatFromContent(true);
        // A failed read returns a null image, which leaves the label without a picture and does
        // not stop the preview.
        picture->picture = reader.read();
    };
}

bool PreviewLabels(const Db &catalogDb, const Db &labelDb, const QString &formatName)
{

    const QString layout = FormatLayoutFile(catalogDb, formatName);
    if (layout.isEmpty() || !QFileInfo(layout).isFile()) {
        ShowInfoError(DbError(53, QStringLiteral("File not found: %1").arg(layout.isEmpty() ? formatName : layout)));
        return false;
    }
    // An empty label buffer would preview as a blank page.
    if (labelDb.scalar(QStringLiteral("SELECT count(*) FROM Cake")).toLongLong() == 0) {
        MsgBox::Show(QStringLiteral("There are no labels to preview.\rTick the rows to print and press Print first."),
                     MsgBox::vbInformation, QStringLiteral("Barcode Labels"));
        return false;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = layout;
    h.zoom = 100;
    h.hidePrint = true;
    // The pictures are looked up in the program's "Bar" folder, so the run must have been given
    // that same folder as barFolder.
    h.bandHook = LabelPictureHook(ProgramFolder::path(QStringLiteral("Bar")));
    return ReportPrintPipeline::Show(h) != nullptr;
}

}  // namespace BarcodePrint
