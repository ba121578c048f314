#pragma once
// The rules of the bill print dialog over the databases: the bill formats of
// a document kind (table Design), the copies and print mode that the
// what-to-print option (Options.ON13) stands for, the copy captions written
// into the staged rows (Printing.T33), and the hand-over row of the companion
// bill printer (Path.OT7, OT11 to OT14).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

class Db;
class QPrinter;

namespace BillPrinting {

enum class DirectPrint { None, OneCopy, OriginalAndDuplicate };

struct CopyChoice {
    bool original = false, transporter = false, duplicate = false, blank = false;
    QString printMode;  // "Y", "N", "U" or empty
    DirectPrint direct = DirectPrint::None;
};
// The boxes ticked and the print mode of an Options.ON13 value.
CopyChoice ChoiceForPrintWhat(int printWhat);

QString OriginalCaption();     // "Original For Buyer"
QString TransporterCaption();  // "Transpoter Copy"
QString DuplicateCaption();    // "Duplicate Copy"
// The caption of the first ticked box (original, transporter, duplicate,
// blank); nullopt when none is ticked.
std::optional<QString> FirstTickedCaption(const CopyChoice &c);

// Writes the copy caption into every staged row.
void WriteCopyCaption(const Db &catalog, const QString &caption);

// The format names of a document kind, by name (the list's order).
QStringList FormatNames(const Db &db, const QString &kind);
// The stored path of the first format of that name (any case).
std::optional<QString> FormatPath(const Db &db, const QString &name);

// The hand-over row of "Print Bill.exe": the format's path and the ticked
// copies ("Y"/"N"), in one transaction.
void WritePrintBillHandOver(const Db &catalog, const QString &formatPath, const CopyChoice &c);

// The UPI payment link of a bill: "upi://pay?pn=" payee "&pa=" UPI id
// "&am=" the amount in plain form; no part is encoded.
QString UpiPaymentLink(const QString &payeeName, const QString &upiId, double amount);

// Stores the bill's QR picture as the one UPI picture row of Printing1 (a
// row with P1 and nothing else): the previous one is replaced, in one
// transaction, so previews of the same bill do not pile up pictures.
void StoreUpiPicture(const Db &catalog, const QByteArray &picture);

// The companion bill printer's work: reads the hand-over row of Path, and
// for each ticked copy (original, transporter, duplicate, blank) writes its
// caption into the staged rows and prints the layout named in OT7 (resolved
// in Reports/) on a printer the factory makes. Gives the captions printed.
// Throws ReportError / DbError.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
QStringList PrintTickedCopies(const Db &catalog, const PrinterFactory &makePrinter);

}  // namespace BillPrinting
