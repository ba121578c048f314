#pragma once
// Numbering modes of the voucher classes (the one-row VoucherNumbering table),
// the one reader of the bill numbers a series has used, and the renumbering
// of GST sale vouchers from their bill numbers. The window
// frmVoucherNumbering lists the voucher types and calls these; the entry
// screens read the modes through ModeOf, and every proposer of a bill number
// and every save's duplicate check reads the used numbers through UsedBillNo.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "common/VoucherStore.h"

class Db;

namespace VoucherNumberingStore {

// The twenty voucher types of the window's list, in order.
const QStringList &VoucherTypes();
// The eight modes, in the order the mode list offers them.
const QStringList &Modes();
// The column that keeps a type's mode ("Stock Issue" -> OT4, "POS" ->
// CashPayment); empty for the types that have none.
QString ColumnOf(const QString &voucherType);

// The stored mode of a type; nothing for a type without a column or when the
// table holds no row.
std::optional<QString> ModeOf(const Db &db, const QString &voucherType);

// Stores the mode of a type in one transaction; a table without its row gets
// the row. False (nothing written) for a type without a column.
bool StoreMode(const Db &db, const QString &voucherType, const QString &mode);

// ---- Numbers a series has used ----
// A series is the kinds whose documents share one printed series of bill
// numbers (VoucherStore::SeriesKinds: orders, sales, credit notes and sale
// returns make one, told apart by their prefix). A number is used in the
// year once a document of the series held it: a standing bill, or one
// deleted since (the log DeletedVoucher the delete writes). The returns file a deleted bill as a cancelled document,
// so its number stays taken: proposed again it would name two documents.
struct UsedBill {
    bool deleted = false;  // held by a deleted document (the log)
    qint64 voucherId = 0;
    QString kind;          // its TransactionType
    QDate date;
    QString partyName;
    double totalAmount = 0;
};
// The first document of the kind's series that holds or held billNo (without
// regard to case), standing ones first; the voucher exceptVoucherId is left
// out of the standing ones (a bill checked against everything but itself).
std::optional<UsedBill> UsedBillNo(const Db &db, const QString &kind, const QString &billNo,
                                   qint64 exceptVoucherId = 0);
// The largest number the kind's series has printed under the prefix: the
// bill numbers of the prefix followed by digits alone, of the standing
// documents of the series' kinds and of those deleted since; 0 when none.
qint64 RunTop(const Db &db, const QString &kind, const QString &prefix);
// The bill number to propose: the prefix and the first number from `from`
// (the voucher number) on that the series has not used, and for the kinds of
// the shop's own printed series (orders, sales, notes) above RunTop too. A
// writer renews it under the write lock.
QString FreeBillNo(const Db &db, const QString &kind, const QString &prefix, qint64 from);
// What the series holds of a number a window showed, for the saved
// message (VoucherStore::MovedNumberNotice): read by the save under the write
// lock, before it writes.
VoucherStore::SeriesAtSave SeriesAt(const Db &db, const QString &kind, const QString &shown);
// The save's duplicate check of a bill number the user gave (typed, or a
// proposal kept): refused when a standing document of the series holds it,
// or when a deleted document of another kind held it (the returns would file
// the number twice: cancelled there, issued here). A deleted bill's number
// given again to a document of its own kind is that bill issued anew, which
// the returns read as such. A stored bill (exceptVoucherId) saved again with
// the number it holds passes: it keeps what it was made with. Empty when the
// number may be saved, else the refusal.
QString BillNoRefusal(const Db &db, const QString &kind, const QString &billNo, qint64 exceptVoucherId = 0);

// The renumbering password check: the answer typed into the masked input.
enum class PasswordCheck {
    Silent,     // "0", empty or cancelled: the tool ends without a word
    NotSetUp,   // no password in the installation's settings: the tool stays shut
    Invalid,    // a wrong password
    Accepted,
};
// The settings key that holds the renumbering password.
QString PasswordSettingKey();
PasswordCheck CheckPassword(const QString &answer);

// The number a bill number begins with (leading blanks skipped, reading up to
// the first character that cannot continue a decimal number); nothing when it
// does not begin with a number ("INV-5").
std::optional<double> LeadingBillNumber(const QString &billNo);

struct RenumberResult {
    qint64 renumbered = 0;
    qint64 kept = 0;  // bill numbers that do not begin with a number
};
// Gives every GST sale voucher (TransactionType 'Sale') the number its bill
// number begins with, in Voucher and in its Inventory lines, in one
// transaction. A bill number without a leading number keeps its VchNo.
// Throws DbError (nothing is written then).
RenumberResult RenumberSaleVouchers(const Db &db);
// The closing message of the tool.
QString RenumberMessage(const RenumberResult &result);

}  // namespace VoucherNumberingStore
