#pragma once
// Reopening a saved voucher for change from any list or register. The
// entry screens that can load a stored voucher register a loader under the
// kind they edit; OpenVoucherForEdit reads the voucher's kind and hands the
// id to that loader. An id without a row opens nothing; a kind without a
// loader (a delivery, for one) is told so instead of passing in silence.
// Lists never know the entry screens.
//
// The update-mode convention every loader keeps: the voucher is read
// completely before its window is touched; only then does the window take
// it, with the voucher's id in its hidden id box, its save button reading
// "&Update", its delete and print buttons enabled, and the rights of its
// entry applied. A failed read or a missing voucher leaves the window as it
// was and out of update mode, so a save never rewrites a stored voucher from
// a partial or stale screen. Reopening checks no year, freeze date or
// author: the window's own save and delete do.

#include <QtCore/QString>
#include <functional>
#include <optional>

class Db;
class QVariant;

namespace VoucherOpeners {

using Loader = std::function<void(qint64 voucherId)>;

// The refusal shown for a voucher no loader opens.
inline const QString kCannotOpen = QStringLiteral("This entry cannot be opened for modification");

// The registry key of a stored voucher, texts compared exactly (letter case
// counts): "GST Entry" for any voucher of that sub-type; "Purchase" for the
// item purchase bill (sub-type "Target") and for a stock receipt, which the
// same window writes; the payment window's kinds ("Contra" and the plain
// "Debit Note" and "Credit Note", whose sub-type is empty) under their own
// names, as the payment register opens them; otherwise the kind itself when
// a loader is meant for it. Empty when the kind is never reopened.
QString OpenerKey(const QString &transactionType, const QString &subType);

// Registers (or, with an empty loader, removes) the loader of a key.
void RegisterLoader(const QString &key, Loader loader);
bool HasLoader(const QString &key);
// The loader registered under a key (empty when none), so that a test may
// put back what it replaced.
Loader LoaderOf(const QString &key);

// Calls the loader registered under a key directly (a list that knows the
// kind, or a command such as copying a journal as a new voucher); false when
// no loader has that key. Database failures show the usual error box.
bool OpenWithLoader(const QString &key, qint64 voucherId);

// Opens the voucher through its kind's loader; false when nothing opened.
// An id of 0 or without a row does nothing; a kind no loader takes shows
// kCannotOpen. Database failures show the usual error box.
bool OpenVoucherForEdit(const Db &db, qint64 voucherId);

// The id a caller holding text hands over: the whole-number part of the
// number the text holds ("15.7" gives 15, "0057" gives 57, "" gives 0).
// No value for text that is not a number.
std::optional<qint64> WholeNumberId(const QString &text);

// The forms in which a loader shows a stored value; a missing value is
// empty text or 0, never an error ending a load midway.
QString StoredText(const QVariant &v);    // the text, empty for none
QString StoredNumber(const QVariant &v);  // the number in its plain form ("1500", "12.5"), 0 for none
QString StoredId(const QVariant &v);      // the whole number, 0 for none

}  // namespace VoucherOpeners

// The hand-over lists use: opens gOpenRecordID (nothing while it is 0) on
// the open company; the id read from the voucher's row goes back into
// gOpenRecordID before its loader runs.
bool OpenVoucherForEdit();
// The same for a list that holds the id as the text of its cell: the text
// goes into gOpenRecordID as its whole-number part; text that is not a
// number shows the type-mismatch error and opens nothing.
bool OpenVoucherForEdit(const QString &idText);
