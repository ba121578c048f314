#pragma once
// Numbering modes of the voucher classes (the one-row VoucherNumbering table)
// and the renumbering of GST sale vouchers from their bill numbers. The
// window frmVoucherNumbering lists the voucher types and calls these; the
// entry screens read the modes through ModeOf.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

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
