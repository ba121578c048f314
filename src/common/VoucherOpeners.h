#pragma once
// Reopening a saved voucher for change from any list or register. The
// entry screens that can load a stored voucher register a loader under the
// kind they edit; OpenVoucherForEdit reads the voucher's kind and hands the
// id to that loader. A kind without a loader (a delivery, for one) opens
// nothing, nor does an id without a row. Lists never know the entry screens.

#include <QtCore/QString>
#include <functional>

class Db;

namespace VoucherOpeners {

using Loader = std::function<void(qint64 voucherId)>;

// The registry key of a stored voucher: "GST Entry" for any voucher of that
// sub-type, "Purchase" only for the item purchase bill (sub-type "Target"),
// otherwise its kind. Empty when the kind is never reopened.
QString OpenerKey(const QString &transactionType, const QString &subType);

// Registers (or, with an empty loader, removes) the loader of a key.
void RegisterLoader(const QString &key, Loader loader);
bool HasLoader(const QString &key);

// Calls the loader registered under a key directly (a list that knows the
// kind, or a command such as copying a journal as a new voucher); false when
// no loader has that key. Database failures show the usual error box.
bool OpenWithLoader(const QString &key, qint64 voucherId);

// Opens the voucher through its kind's loader; false when nothing opened.
// Database failures show the usual error box.
bool OpenVoucherForEdit(const Db &db, qint64 voucherId);

}  // namespace VoucherOpeners

// The hand-over lists use: opens gOpenRecordID (nothing while it is 0) on
// the open company.
bool OpenVoucherForEdit();
