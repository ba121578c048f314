#pragma once
// A quick payment or receipt as the counter screen holds it, and every rule
// of it as plain functions over the company database: the four kinds and
// their sides and books, the composed ledger narrations, the party's open
// bills and how an amount is spread over them, the look-ups of names
// (exact, without regard to case, moving nothing on screen), the balances
// the screen shows, receipt numbering, the day list and its dates, and the
// save, delete and reopening of a voucher.
//
// A save is one transaction: the Voucher row, its two or three Ledger rows,
// its bill adjustments in Ref, its attachments in Barcode, its audit row in
// TimeLine and the stored balances of the accounts it moves. Refusals come
// back as VoucherStore::VoucherError (shown as they stand), database
// failures as DbError; either leaves the books as they were.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

class Db;

namespace QuickVoucher {

// ---- Kinds ----
inline const QString kQuickPayment = QStringLiteral("Quick Payment");
inline const QString kQuickReceipt = QStringLiteral("Quick Receipt");
inline const QString kSimplePayment = QStringLiteral("Simple Payment");
inline const QString kSimpleReceipt = QStringLiteral("Simple Receipt");
inline const QString kNoAgent = QStringLiteral("--Select Agent--");
constexpr qint64 kDiscountAccount = 42;
constexpr qint64 kCashGroup = 11;
constexpr qint64 kBankGroup = 12;
constexpr qint64 kAgentsGroup = 50;

const QStringList &Kinds();
// The party is debited by the payment kinds and credited by every other.
bool IsPaymentKind(const QString &kind);
// 0 for the two quick kinds (main books), 1 for every other (second books).
int MyBooksMark(const QString &kind);
// The column of VoucherNumbering a kind follows; empty for the simple kinds,
// which keep the mode read last.
QString NumberingColumn(const QString &kind);
// Groups 12 and 28 are banks for the narration and the cheque.
bool IsBankGroup(qint64 groupId);

// ---- The voucher on screen ----

// One open bill of the party as the adjustment list shows it.
struct BillRow {
    qint64 refId = 0;
    qint64 refNo = 0;
    QString billNo;  // as printed
    QString date;    // "dd-MM-yyyy"
    QString entry;   // kind of the bill's voucher
    double refAmount = 0;  // open before this voucher
    double adjAmount = 0;  // applied by this voucher
    double balAmount = 0;  // open after it
};

struct Attachment {
    int position = 0;  // row of the attachment grid, counted from 0
    QString title;
    QString path;
};

struct Draft {
    qint64 voucherId = 0;
    bool updating = false;  // a reopened voucher ("&Update")
    QString kind = kQuickPayment;
    QString vchNoText;
    // The numbering mode of the kind and the number the program last
    // proposed: a number still equal to its proposal is proposed again by
    // the save, under the write lock; under "Automatic" a typed number that
    // another voucher holds is refused there.
    QString numberingMode, proposedVchNo;
    QDate date;
    QString paymentModeName;
    QString partyName;
    double total = 0, discount = 0, cash = 0;
    QString narration, chequeNo, chequeDate, bankName;
    bool requireAgent = false;  // Options.OT78 = "Y"
    QString agentName;          // kNoAgent or empty: none
    qint64 tagId = 0;
    std::vector<BillRow> bills;
    bool storeAttachments = false;  // the attach button names a count
    std::vector<Attachment> attachments;
};

// Whether an attachment's "See" may open the file: an existing regular file
// that is not a program (nothing else is handed to the desktop).
bool AttachmentOpens(const QString &path);

// Total less discount (may be negative; the save refuses that).
double CashAmount(double total, double discount);

// The composed narration of the party and the cash or bank row.
QString PartyOm6(const QString &vchNoText, const QString &narration, const QString &chequeNo,
                 const QString &chequeDate, bool bank);
// The discount row's narration: "By Rect No." for payments, "To Rect No."
// for receipts.
QString DiscountOm6(const QString &kind, const QString &vchNoText, const QString &narration);
// The party row's OM7: "Against Bills : " and one "(Amt = ...)" per adjusted
// bill, dated with the voucher's date; empty when no bill is adjusted.
QString BillsOm7(const std::vector<BillRow> &bills, const QDate &voucherDate);

// ---- Accounts ----

struct AccountInfo {
    qint64 id = 0;
    QString name;  // as stored
    qint64 groupId = 0;
    QString mobile;
    bool billByBill = false;
};
// The account whose name is exactly the text, in any letter case.
std::optional<AccountInfo> FindAccount(const Db &db, const QString &name);
std::optional<AccountInfo> FindAccount(const Db &db, qint64 id);

struct PartyRow {
    qint64 id = 0;
    QString name, groupName, city, area, closing;  // closing "0.00 Dr."
    QString address, address2, phone, mobile, gstin, pan, aadhaar, stateCode;
    double amount1 = 0;
};
// The party search: names beginning with the text (typed literally, any
// case), leaving out the payment-mode account, within one group when
// groupId is above 0; by name.
std::vector<PartyRow> SearchParties(const Db &db, const QString &prefix, qint64 excludeAccountId, qint64 groupId);
// The payment-mode list: groups 11, 12 and 28 only when restricted.
QStringList PaymentModes(const Db &db, bool restricted);
// The payment mode a new voucher starts with: the first cash account (group
// 11) by name, empty when the company has none.
QString ProposedPaymentMode(const Db &db);
QStringList Agents(const Db &db);  // kNoAgent first
QStringList AccountGroups(const Db &db);  // "---All Groups---" first
std::optional<qint64> FindGroup(const Db &db, const QString &name);
QStringList Narrations(const Db &db, const QString &kind);

// ---- Balances ----
// The party's balance to the date in the books of the kind, its signed
// opening first; the payment mode's with its opening by side.
double PartyBalance(const Db &db, qint64 partyId, const QString &kind, const QDate &date);
double PaymentModeBalance(const Db &db, qint64 accountId, const QString &kind, const QDate &date);
// "(Bal. = 12.00 Dr.)" and "(Bal = 12.00 Cr.)"; zero is a credit.
QString PartyBalanceLabel(double balance);
QString PaymentModeBalanceLabel(double balance);
// "0.00 Dr." / "0.00 Cr." (zero a credit).
QString DrCrText(double balance);

// ---- Numbering ----
// The number proposed for a new voucher: "Automatic" the kind's largest plus
// one, "Daily" the largest of the kind on the date plus one; other modes none.
std::optional<qint64> ProposedVchNo(const Db &db, const QString &kind, const QString &mode, const QDate &date);
// True when a voucher of the kind already has the number's numeric value.
bool VchNoTaken(const Db &db, const QString &kind, const QString &vchNoText);

// ---- Bills ----
// The party's open bills, oldest first, with their balance before this
// voucher (the voucher's own adjustments left out); settled bills dropped.
std::vector<BillRow> LoadOpenBills(const Db &db, qint64 partyId, qint64 excludeVoucherId);
// Spreads the total over the bills in order (oldest first).
void SpreadAmount(std::vector<BillRow> &bills, double total);
// A row changed by hand: its applied amount and balance.
void SetAdjusted(BillRow &bill, double amount);
struct BillTotals {
    double ref = 0, adj = 0, bal = 0;
};
BillTotals TotalsOf(const std::vector<BillRow> &bills);
// Continue: the applied amounts (as the two-decimal total shows them) must
// equal the total.
bool AdjustmentMatchesTotal(const std::vector<BillRow> &bills, double total);
// "Amount cab be adjusted upto 2000 Only"
QString AdjustmentRefusal(double total);

// ---- Day list ----
struct DayRow {
    qint64 voucherId = 0;
    QString recNo, account, chequeNo, chequeDate, bank, total, discount, cash, remarks;
};
std::vector<DayRow> DayList(const Db &db, const QDate &date, const QString &kind, const QString &paymentMode);
struct DayTotals {
    QString total = QStringLiteral("0"), discount = QStringLiteral("0"), cash = QStringLiteral("0");
};
// Sums of the listed two-decimal figures, "##0.00#"; "0" for an empty list.
DayTotals TotalsOf(const std::vector<DayRow> &rows);
// Adds one listed row's figures to running totals (the register's too).
void AddListedAmounts(DayTotals &totals, const QString &total, const QString &discount, const QString &cash);
// The first or last date of the kind, any payment mode.
std::optional<QDate> KindDate(const Db &db, const QString &kind, bool last);
bool HasVoucherOn(const Db &db, const QString &kind, const QDate &date);

// ---- Save, delete, reopen ----

// Refuses a voucher the books must not take (no write): a party or payment
// mode naming no account, the party used as its own payment mode, a cash
// amount not above zero, a negative discount, an agent naming no account,
// bills of another party or adjustments above the total.
void CheckDraft(const Db &db, const Draft &draft);
// The freeze and year rules on the new date and, for an update, the stored
// date; each refusal shows its own message. False when refused.
bool DatesAllowed(const Db &db, const Draft &draft);

// The audit row's action: "New", "Modify" or "Delete".
struct AuditRow {
    qint64 voucherId = 0;
    QDate date;
    QString kind, action, description, cashAmount, vchNoText;
};
AuditRow AuditOf(const Draft &draft, const QString &action);
void WriteAudit(const Db &db, const AuditRow &row);

// Writes the voucher (a new id for a new one, the same id for an update)
// with its audit row in one transaction; gives the id. storedVchNo, when
// given, receives the number stored (a proposed number may have moved on).
qint64 SaveVoucher(const Db &db, const Draft &draft, QString *storedVchNo = nullptr);
// Writes drafts as new vouchers in one transaction (the import); gives the ids.
std::vector<qint64> SaveNewVouchers(const Db &db, const std::vector<Draft> &drafts);

// The stored date of a voucher, or none.
std::optional<QDate> StoredDate(const Db &db, qint64 voucherId);
// The tables of a quick voucher, in the order they are removed.
const QStringList &QuickTableSet();
// Deletes the vouchers with their "Delete" audit rows in one transaction,
// after the freeze rule on each stored date (refused: nothing deleted,
// false). Ids without a voucher are skipped.
bool DeleteVouchers(const Db &db, const QList<qint64> &ids);

// The voucher as it was saved, with its agent, tag, attachments and its own
// bill adjustments (the party's open bills with this voucher's amounts);
// none when no voucher has the id. Throws DbError.
std::optional<Draft> LoadVoucher(const Db &db, qint64 voucherId);

}  // namespace QuickVoucher
