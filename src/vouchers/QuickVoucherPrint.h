#pragma once
// Slips and cheques of the quick voucher screen: the ticked vouchers of the
// day list staged one row each into Printing (the party's address, the
// amounts with the cash amount in words, the cheque, the bills the voucher
// settles and the party's balance once it is in the books, as the screen
// shows it beside the party), the users' cheque formats
// (Design rows of kind 'Cheque'), and the layout each button prints.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

#include "vouchers/QuickVoucherDraft.h"

class Db;

namespace QuickVoucherPrint {

inline const QString kSlipLayout = QStringLiteral("Tran.rpt");
inline const QString kChequeLayout = QStringLiteral("Cheque.rpt");
inline const QString kRegisterLayout = QStringLiteral("QuickPaymentRegister.rpt");

struct SlipContext {
    QDate date;
    QString kind, paymentMode, userName;
};
struct SlipSource {
    int listIndex = 0;  // the row's place in the day list, ticked or not
    QuickVoucher::DayRow row;
};
// Empties Printing and stages one row per voucher in one transaction, the
// firm's header in c1 to c7, its GSTIN in c8 and its state code in c12;
// gives the mobile of the last party staged.
QString StageSlips(const Db &catalog, const Db &company, const SlipContext &context,
                   const std::vector<SlipSource> &vouchers);

// The slip's "Against Bills : " text of a voucher ("" when it settles none).
QString SettledBillsText(const Db &company, qint64 voucherId);
// The party's balance before the voucher: opening by side, both books, up
// to the date, the voucher's own lines left out.
double BalanceBefore(const Db &company, qint64 partyId, qint64 voucherId, const QDate &date);

// The cheque formats by name.
QStringList ChequeFormats(const Db &catalog);
// The layout of a cheque format (always a file of Reports/); empty when no
// format has the name.
QString ChequeFormatLayout(const Db &catalog, const QString &name);

// Prints the staged rows with the layout on the default printer, or into a
// PDF file when toFile is set. Throws on failure.
void PrintDirect(const Db &catalog, const QString &layout, const QString &toFile = QString());

}  // namespace QuickVoucherPrint
