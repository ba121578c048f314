/*
 * Chooses which copies of a bill to print, passes that choice on through the database and prints
 * the copies. WritePrintBillHandOver stores the layout name and four ticks in the table Path, and
 * PrintTickedCopies later reads them back, so the hand-over must be written first. For each copy
 * the caption goes into the table Printing before the report data is read, which is how one layout
 * prints under different captions. The remaining functions look up bill formats and prepare the
 * UPI payment picture.
 */
#include "printing/BillPrinting.h"

#include <QtPrintSupport/QPrinter>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/ReportLayouts.h"

namespace BillPrinting {

// Maps the list's number to copies and a mode. 4 and 7 tick the same two copies but differ in
// mode, "N" against "U". 8 and 9 tick none here: they empty the mode and carry their choice in
// direct.
CopyChoice ChoiceForPrintWhat(int printWhat)
{
    CopyChoice c;
    c.printMode = QStringLiteral("N");
    switch (printWhat) {
    case 1: c.original = true; break;
    case 2: c.original = c.transporter = true; break;
    case 3: c.original = c.transporter = c.duplicate = true; break;
    case 4: c.original = c.duplicate = true; break;
    case 5: c.duplicate = c.transporter = true; break;
    case 6: c.original = c.transporter = c.duplicate = c.blank = true; break;
    case 7:
        c.original = c.duplicate = true;
        c.printMode = QStringLiteral("U");
        break;
    case 8:
        c.printMode.clear();
        c.direct = DirectPrint::OneCopy;
        break;
    case 9:
        c.printMode.clear();
        c.direct = DirectPrint::OriginalAndDuplicate;
        break;
    default:  // 0 and any value the list does not hold: preview the original
        c.original = true;
        c.printMode = QStringLiteral("Y");
        break;
    }
    return c;
}

QString OriginalCaption() { return QStringLiteral("Original For Buyer"); }
QString TransporterCaption() { return QStringLiteral("Transpoter Copy"); }
QString DuplicateCaption() { return QStringLiteral("Duplicate Copy"); }

// Checks in the order PrintTickedCopies prints. The blank copy gives an empty caption and no tick
// gives no value, so callers must test for a value, not for an empty text.
std::optional<QString> FirstTickedCaption(const CopyChoice &c)
{
    if (c.original)
        return OriginalCaption();
    if (c.transporter)
        return TransporterCaption();
    if (c.duplicate)
        return DuplicateCaption();
    if (c.blank)
        return QString();
    return std::nullopt;
}

// The update has no WHERE, so each row of Printing takes the caption; with no row there, nothing
// is stored.
void WriteCopyCaption(const Db &catalog, const QString &caption)
{
    catalog.exec(QStringLiteral("UPDATE Printing SET T33 = ?"), {DbValue::text(caption)});
}

QStringList FormatNames(const Db &db, const QString &kind)
{
    QStringList out;
    QSqlQuery q = db.query(QStringLiteral("SELECT DesignName FROM Design WHERE TransactionType = ? ORDER BY DesignName, DesignID"),
                           {DbValue::text(kind)});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// No value means there is no such format, while an empty text means the format exists without a
// path. Where several share a name, the lowest DesignID wins.
std::optional<QString> FormatPath(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(path, '') FROM Design WHERE DesignName = ? ORDER BY DesignID LIMIT 1"),
                           {DbValue::text(name)});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

void WritePrintBillHandOver(const Db &catalog, const QString &formatPath, const CopyChoice &c)
{
    auto yn = [](bool b) { return b ? QStringLiteral("Y") : QStringLiteral("N"); };
    DbTransaction tx(catalog);
    // An UPDATE on an empty table changes nothing, so a first row is made for it to fill.
    if (catalog.scalar(QStringLiteral("SELECT count(*) FROM Path")).toLongLong() == 0)
        catalog.exec(QStringLiteral("INSERT INTO Path (OT7) VALUES ('')"));
    // OT11 to OT14 hold original, transporter, duplicate and blank, the order PrintTickedCopies
    // reads them in.
    catalog.exec(QStringLiteral("UPDATE Path SET OT7 = ?, OT11 = ?, OT12 = ?, OT13 = ?, OT14 = ?"),
                 {DbValue::text(formatPath), yn(c.original), yn(c.transporter), yn(c.duplicate), yn(c.blank)});
    tx.commit();
}

QString UpiPaymentLink(const QString &payeeName, const QString &upiId, double amount)
{
    return QStringLiteral("upi://pay?pn=") + payeeName + QStringLiteral("&pa=") + upiId + QStringLiteral("&am=") + PlainNumber(amount);
}

void StoreUpiPicture(const Db &catalog, const QByteArray &picture)
{
    DbTransaction tx(catalog);
    // The conditions pick out rows that hold a picture in P1 and nothing in the other tested
    // columns, the shape inserted below. The former payment picture is replaced and rows with
    // other content stay.
    catalog.exec(QStringLiteral("DELETE FROM Printing1 WHERE P1 IS NOT NULL AND P2 IS NULL AND coalesce(T10, '') = '' "
                                "AND coalesce(T1, '') = '' AND N1 IS NULL"));
    catalog.exec(QStringLiteral("INSERT INTO Printing1 (P1, T10) VALUES (?, '')"), {picture});
    tx.commit();
}

QStringList PrintTickedCopies(const Db &catalog, const PrinterFactory &makePrinter)
{
    // The row is read whole and its read ended before the captions are
    // written: a read left open would make each write wait for no other
    // counter.
    QString layoutName;
    bool ticked[4] = {false, false, false, false};
    {
        QSqlQuery q = catalog.query(QStringLiteral("SELECT coalesce(OT7, ''), OT11, OT12, OT13, OT14 FROM Path LIMIT 1"));
        if (!q.next())
            throw ReportError(QStringLiteral("There is no bill to print."));
        layoutName = q.value(0).toString();
        // Case is ignored and null counts as unticked: "Y", "N", "y", null prints the original and
        // the duplicate.
        for (int i = 0; i < 4; ++i)
            ticked[i] = q.value(i + 1).toString().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    }
    const QString layoutPath = ReportLayouts::Resolve(layoutName);
    const QString captions[] = {OriginalCaption(), TransporterCaption(), DuplicateCaption(), QString()};
    QStringList printed;
    const Report::Layout layout = Report::LoadLayout(layoutPath);
    for (int i = 0; i < 4; ++i) {
        if (!ticked[i])
            continue;
        // The caption must be stored before Snapshot reads the data. The layout is loaded once,
        // but the snapshot is taken anew per copy; a shared one would repeat the first caption on
        // each copy.
        WriteCopyCaption(catalog, captions[i]);
        const Report::Document doc = Report::Paginate(layout, Report::Snapshot(catalog, layout, true));
        std::unique_ptr<QPrinter> printer = makePrinter();
        // A missing printer shows up at the first ticked copy, after its caption has been written
        // to Printing.
        if (!printer)
            throw ReportError(QStringLiteral("No printer is installed."));
        Report::PrintDocument(doc, *printer);
        printed << captions[i];
    }
    return printed;
}

}  // namespace BillPrinting
