/*
 * Turns a payment or receipt entry into stored rows and back again, and supplies the look-ups,
 * balances, numbers and lists the entry needs. A Draft is the shared carrier: quickResolve finds
 * its accounts by name, quickCheck judges its amounts and bills, and quickWrite inserts the
 * voucher, its postings, bill adjustments, attachments and audit row. A save opens a
 * VoucherWriter, settles the number and the id, then writes and commits, in that order, because
 * the number is decided under the writer's lock. quickLoad rebuilds the Draft from the stored
 * rows, so reading and writing must agree on the columns.
 */
#include "vouchers/QuickVoucherDraft.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSysInfo>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "vouchers/GstVoucherList.h"

namespace QuickVoucher {

using VoucherStore::VoucherError;

const QStringList &Kinds()
{
    static const QStringList kinds{kQuickPayment, kSimplePayment, kQuickReceipt, kSimpleReceipt};
    return kinds;
}

bool IsPaymentKind(const QString &kind)
{
    return kind == kQuickPayment || kind == kSimplePayment;
}

// The two quick kinds give 0 and any other kind gives 1. quickWrite stores the mark on the voucher
// and its postings, and quickBalance picks the books to sum by it, so both must keep using this
// one function.
int MyBooksMark(const QString &kind)
{
    return kind == kQuickPayment || kind == kQuickReceipt ? 0 : 1;
}

// The simple kinds have no column. numberUnderLock then finds no mode for them and keeps the
// number as typed.
QString NumberingColumn(const QString &kind)
{
    if (kind == kQuickPayment)
        return QStringLiteral("Payment");
    if (kind == kQuickReceipt)
        return QStringLiteral("Receipt");
    return {};
}

// Decides the wording of the posting text: quickWrite passes the result to PartyOm6, which names
// the cheque for these groups and the receipt number for others.
bool IsBankGroup(qint64 groupId)
{
    return groupId == kBankGroup || groupId == 28;
}

// Passes an existing regular file that is neither executable nor a link. QFileInfo looks through a
// link at its target for exists and isFile, so the link itself needs its own test.
bool AttachmentOpens(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile() && !fi.isExecutable() && !fi.isSymLink();
}

// The same sum is used by quickCheck, so a total of 1000 with a discount of 50 must come with 950
// in cash.
double CashAmount(double total, double discount)
{
    return Round15(total - discount);
}

// Builds one text for both the party's and the payment mode's posting. With a bank and cheque 123
// it reads "Chq No. 123,Chq Dt. " and the date, then a comma and the narration if there is one.
// Without a bank the cheque is ignored and the voucher number leads.
QString PartyOm6(const QString &vchNoText, const QString &narration, const QString &chequeNo,
                 const QString &chequeDate, bool bank)
{
    if (bank) {
        if (chequeNo.isEmpty())
            return narration;
        QString s = QStringLiteral("Chq No. ") + chequeNo + QStringLiteral(",Chq Dt. ") + chequeDate;
        if (!narration.isEmpty())
            s += QLatin1Char(',') + narration;
        return s;
    }
    if (vchNoText.isEmpty())
        return narration;
    // The semicolon stays even when the narration is empty, so number 12 alone gives "To Rect No.
    // 12;".
    return QStringLiteral("To Rect No. ") + vchNoText + QLatin1Char(';') + narration;
}

QString DiscountOm6(const QString &kind, const QString &vchNoText, const QString &narration)
{
    if (vchNoText.isEmpty())
        return narration;
    return (IsPaymentKind(kind) ? QStringLiteral("By Rect No. ") : QStringLiteral("To Rect No. ")) + vchNoText +
           QLatin1Char(';') + narration;
}

// Gives one bracket for each bill with a positive adjustment, such as " (Amt = 500 #12 Dt. ...)",
// with the voucher's date inside. With no such bill the text is empty, and quickWrite then leaves
// OM7 out of the posting.
QString BillsOm7(const std::vector<BillRow> &bills, const QDate &voucherDate)
{
    QString text;
    for (const BillRow &b : bills) {
        if (b.adjAmount > 0)
            text += QStringLiteral(" (Amt = ") + PlainNumber(b.adjAmount) + QStringLiteral(" #") +
                    PlainNumber(double(b.refNo)) + QStringLiteral(" Dt. ") + FormatDMY(voucherDate) +
                    QLatin1Char(')');
    }
    return text.isEmpty() ? QString() : QStringLiteral("Against Bills : ") + text;
}

// ---- Accounts ----

namespace {

// The order of the columns is fixed by the indexes in quickAccountFrom. The text ends in a space
// because both FindAccount queries append their WHERE to it.
const char *const kQuickAccountColumns =
    "SELECT AccountID, AccountName, coalesce(AccountsGroupID, 0), coalesce(mobile, ''), coalesce(BillByBill, 0) "
    "FROM Account ";

AccountInfo quickAccountFrom(const QSqlQuery &q)
{
    AccountInfo a;
    a.id = q.value(0).toLongLong();
    a.name = q.value(1).toString();
    a.groupId = q.value(2).toLongLong();
    a.mobile = q.value(3).toString();
    const QVariant bbb = q.value(4);
    // The flag may be stored as the word "true" or as a number. The word converts to 0 as an
    // integer, so it has to be compared as text first.
    a.billByBill = bbb.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || bbb.toInt() != 0;
    return a;
}

// Amounts as the screen reads a stored column: empty is 0.
double quickNumber(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

}  // namespace

// A blank name gives no account without a query. Case is ignored, and where several accounts share
// a name the lowest AccountID wins, so repeated look-ups agree.
std::optional<AccountInfo> FindAccount(const Db &db, const QString &name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    QSqlQuery q = db.query(QString::fromLatin1(kQuickAccountColumns) +
                               QStringLiteral("WHERE AccountName = ? COLLATE NOCASE ORDER BY AccountID LIMIT 1"),
                           {name});
    if (!q.next())
        return std::nullopt;
    return quickAccountFrom(q);
}

std::optional<AccountInfo> FindAccount(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QString::fromLatin1(kQuickAccountColumns) + QStringLiteral("WHERE AccountID = ?"), {id});
    if (!q.next())
        return std::nullopt;
    return quickAccountFrom(q);
}

// A positive balance is a debit. Anything else takes the credit side with its sign turned, so
// -250.5 shows as "250.50 Cr."; the rounding comes first, so the side is chosen from the rounded
// number.
QString DrCrText(double balance)
{
    balance = Round15(balance);
    return balance > 0 ? Format2(balance) + QStringLiteral(" Dr.") : Format2(-balance) + QStringLiteral(" Cr.");
}

// Lists accounts by name, leaving out one id, which is typically useful for the other side of the
// entry. An empty prefix or a group id of 0 or less adds no condition; params must grow in the
// same order as the question marks.
std::vector<PartyRow> SearchParties(const Db &db, const QString &prefix, qint64 excludeAccountId, qint64 groupId)
{
    QString sql = QStringLiteral(
        "SELECT AccountID, AccountName, coalesce(AccountsGroupName, ''), coalesce(City, ''), coalesce(OT20, ''), "
        "Amount1, coalesce(Address, ''), coalesce(Address2, ''), coalesce(phone, ''), coalesce(mobile, ''), "
        "coalesce(OT21, ''), coalesce(ITPAN, ''), coalesce(OT22, ''), coalesce(OT23, '') FROM Account "
        "WHERE AccountID <> ?");
    QVariantList params{excludeAccountId};
    if (!prefix.isEmpty()) {
        sql += QStringLiteral(" AND AccountName LIKE ? ESCAPE '\\'");
        // The percent sign is added after likeLiteral has treated the prefix, because it has to
        // remain a wildcard while the typed text is matched literally.
        params << DbPattern::likeLiteral(prefix) + QLatin1Char('%');
    }
    if (groupId > 0) {
        sql += QStringLiteral(" AND AccountsGroupID = ?");
        params << groupId;
    }
    sql += QStringLiteral(" ORDER BY AccountName");
    QSqlQuery q = db.query(sql, params);
    std::vector<PartyRow> rows;
    while (q.next()) {
        PartyRow r;
        r.id = q.value(0).toLongLong();
        r.name = q.value(1).toString();
        r.groupName = q.value(2).toString();
        r.city = q.value(3).toString();
        r.area = q.value(4).toString();
        // The number is kept beside its "Dr."/"Cr." text, so callers need not parse the text back.
        // Amount1 is not defaulted in the query; quickNumber turns a null into 0.
        r.amount1 = quickNumber(q.value(5));
        r.closing = DrCrText(r.amount1);
        r.address = q.value(6).toString();
        r.address2 = q.value(7).toString();
        r.phone = q.value(8).toString();
        r.mobile = q.value(9).toString();
        r.gstin = q.value(10).toString();
        r.pan = q.value(11).toString();
        r.aadhaar = q.value(12).toString();
        r.stateCode = q.value(13).toString();
        rows.push_back(std::move(r));
    }
    return rows;
}

namespace {
// Collects the first column of a query in the order the query gives, so each caller's ORDER BY
// decides the list. No rows give an empty list.
QStringList quickNames(const Db &db, const QString &sql, const QVariantList &params = {})
{
    QStringList names;
    QSqlQuery q = db.query(sql, params);
    while (q.next())
        names << q.value(0).toString();
    return names;
}
}  // namespace

// The restricted list admits accounts of three fixed groups; otherwise any account can be offered.
// A saved name is checked again by quickResolve, which does not test the group.
QStringList PaymentModes(const Db &db, bool restricted)
{
    return quickNames(db, restricted ? QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID IN "
                                                      "(11, 12, 28) ORDER BY AccountName")
                                     : QStringLiteral("SELECT AccountName FROM Account ORDER BY AccountName"));
}

// Takes the first account of the cash group by name. Where that group has no account, value(0) on
// the empty list gives an empty string instead of failing.
QString ProposedPaymentMode(const Db &db)
{
    return quickNames(db, QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID = ? ORDER BY AccountName "
                                         "LIMIT 1"),
                      {kCashGroup})
        .value(0);
}

// The "no agent" entry heads the list and is not an account. quickResolve recognises the same
// constant and looks up no agent for it.
QStringList Agents(const Db &db)
{
    return QStringList{kNoAgent} +
           quickNames(db, QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID = ? ORDER BY AccountName"),
                      {kAgentsGroup});
}

// The first entry stands for no group filter and does not come from the table, so it is not
// expected to be found by FindGroup.
QStringList AccountGroups(const Db &db)
{
    return QStringList{QStringLiteral("---All Groups---")} +
           quickNames(db, QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup ORDER BY AccountsGroupName"));
}

// No match and a match without an id are kept apart: the first gives nullopt, the second 0, which
// SearchParties takes as no group filter.
std::optional<qint64> FindGroup(const Db &db, const QString &name)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT coalesce(AccountsGroupID, 0) FROM AccountsGroup WHERE "
                                                "AccountsGroupName = ? COLLATE NOCASE LIMIT 1"),
                                 {name});
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

// Narrations are stored under two headings, so both payment kinds share one list and the other
// kinds share the "Receipt" list.
QStringList Narrations(const Db &db, const QString &kind)
{
    return quickNames(db, QStringLiteral("SELECT StdNarrationName FROM StdNarration WHERE Entry = ? ORDER BY StdNarrationName"),
                      {IsPaymentKind(kind) ? QStringLiteral("Payment") : QStringLiteral("Receipt")});
}

// ---- Balances ----

namespace {
// Sums one account up to and including the date, in the books that the kind posts to. An account
// for which no balance comes back counts as 0.
double quickBalance(const Db &db, qint64 accountId, const QString &kind, const QDate &date, Balance::Opening opening)
{
    Balance::Variant v;
    v.opening = opening;
    v.books = MyBooksMark(kind) == 0 ? Balance::Books::Main : Balance::Books::My;
    v.bound = Balance::Bound::OnOrBefore;
    return Balance::OfAccount(db, accountId, v, date).value_or(0.0);
}
}  // namespace

// Differs from PaymentModeBalance in how the opening balance is read: as a signed amount here, by
// its side there. Mixing the two up would change the figure shown.
double PartyBalance(const Db &db, qint64 partyId, const QString &kind, const QDate &date)
{
    return quickBalance(db, partyId, kind, date, Balance::Opening::Signed);
}

double PaymentModeBalance(const Db &db, qint64 accountId, const QString &kind, const QDate &date)
{
    return quickBalance(db, accountId, kind, date, Balance::Opening::BySide);
}

QString PartyBalanceLabel(double balance)
{
    return QStringLiteral("(Bal. = ") + DrCrText(balance) + QLatin1Char(')');
}

QString PaymentModeBalanceLabel(double balance)
{
    return QStringLiteral("(Bal = ") + DrCrText(balance) + QLatin1Char(')');
}

// ---- Numbering ----

std::optional<qint64> ProposedVchNo(const Db &db, const QString &kind, const QString &mode, const QDate &date)
{
    // "Automatic" numbering runs across all dates of the kind, so the date is not used here.
    if (mode == QLatin1String("Automatic"))
        return VoucherStore::NextVchNo(db, kind);
    if (mode == QLatin1String("Daily")) {
        // "Daily" numbering starts again on each date. If the highest number of the kind that day
        // is 7 the result is 8; on a day without vouchers max gives null, read as 0, so the first
        // is 1.
        const QVariant v = db.scalar(
            QStringLiteral("SELECT max(VchNo) FROM Voucher WHERE TransactionType = ? AND EntryDate = ?"),
            {kind, DbValue::isoDate(date)});
        return (v.isNull() ? 0 : v.toLongLong()) + 1;
    }
    // For any other mode there is no proposal, and the number is left to the user.
    return std::nullopt;
}

// The typed text goes through Val as it does when quickWrite stores VchNo, so like is compared
// with like. The date plays no part, which is why numberUnderLock asks this for "Automatic" alone:
// daily numbers repeat on other days.
bool VchNoTaken(const Db &db, const QString &kind, const QString &vchNoText)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Voucher WHERE TransactionType = ? AND VchNo = ? LIMIT 1"),
                     {kind, qint64(Val(vchNoText))})
        .isValid();
}

// ---- Bills ----

std::vector<BillRow> LoadOpenBills(const Db &db, qint64 partyId, qint64 excludeVoucherId)
{
    // What is open is the bill's amount less the adjustments with its RefID. Excluding voucher 0
    // counts them all; another id leaves out that voucher's adjustments and the bills it opened.
    // For a bill of 1000 adjusted by 300 in voucher 7 and 200 in voucher 8, excluding 0 gives 500
    // and excluding 7 gives 800. The coalesce on VoucherID keeps rows without a voucher, since a
    // null compared with <> would drop them.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT r.RefID, coalesce(r.RefNo, 0), coalesce(r.OT1, ''), r.EntryDate, "
                       "coalesce(r.TransactionType, ''), coalesce(r.RefAmount, 0) - coalesce((SELECT sum(a.RefAmount) "
                       "FROM Ref a WHERE a.RefID = r.RefID AND a.Method = 'Adjustment' AND (? = 0 OR coalesce(a.VoucherID, 0) <> ?)), 0) "
                       "FROM Ref r WHERE r.AccountID = ? AND r.Method = 'New Ref' AND (? = 0 OR coalesce(r.VoucherID, 0) <> ?) "
                       "ORDER BY r.EntryDate, r.RefNo"),
        {excludeVoucherId, excludeVoucherId, partyId, excludeVoucherId, excludeVoucherId});
    std::vector<BillRow> rows;
    while (q.next()) {
        BillRow b;
        b.refId = q.value(0).toLongLong();
        b.refNo = q.value(1).toLongLong();
        b.billNo = q.value(2).toString();
        b.date = FormatDMY(DbValue::fromStoredDate(q.value(3)));
        b.entry = q.value(4).toString();
        // refAmount holds what is still open, not the bill's original amount. Rounding to two
        // decimals clears the tiny remainder binary fractions can leave, which would otherwise
        // keep a settled bill in the list.
        b.refAmount = Round2(q.value(5).toDouble());
        b.balAmount = b.refAmount;
        // A settled bill is dropped; one overpaid (negative) stays listed.
        if (b.balAmount != 0)
            rows.push_back(std::move(b));
    }
    return rows;
}

// Fills the bills in list order, so LoadOpenBills' date order settles the oldest first. A total of
// 700 over bills of 500, 300 and 200 adjusts 500, 200 and 0, leaving 0, 100 and 200 open.
void SpreadAmount(std::vector<BillRow> &bills, double total)
{
    double left = total;
    for (BillRow &b : bills) {
        const double take = left > b.refAmount ? b.refAmount : left;
        b.adjAmount = Round15(take);
        left = Round15(left - take);
        b.balAmount = Round15(b.refAmount - b.adjAmount);
        if (b.balAmount < 0)
            left = 0;
        // The loop goes on after the money has run out, so later bills get an adjustment of 0 and
        // lose whatever an earlier spread had given them.
        if (left <= 0)
            left = 0;
    }
}

// Takes the amount without a limit: 600 against a bill of 500 leaves -100. The limit on the sum of
// the adjustments is enforced later by quickCheck.
void SetAdjusted(BillRow &bill, double amount)
{
    bill.adjAmount = Round2(amount);
    bill.balAmount = Round2(bill.refAmount - bill.adjAmount);
}

// Rounds after each addition rather than once at the end, so binary remainders do not build up
// over a long list.
BillTotals TotalsOf(const std::vector<BillRow> &bills)
{
    BillTotals t;
    for (const BillRow &b : bills) {
        t.ref = Round15(t.ref + b.refAmount);
        t.adj = Round15(t.adj + b.adjAmount);
        t.bal = Round15(t.bal + b.balAmount);
    }
    return t;
}

// The sum is brought to two decimals before the comparison, so 33.33, 33.33 and 33.34 match a
// total of 100 despite binary fractions.
bool AdjustmentMatchesTotal(const std::vector<BillRow> &bills, double total)
{
    return Val(Format2(TotalsOf(bills).adj)) == total;
}

QString AdjustmentRefusal(double total)
{
    return QStringLiteral("Amount cab be adjusted upto ") + PlainNumber(total) + QStringLiteral(" Only");
}

// ---- Day list ----

std::vector<DayRow> DayList(const Db &db, const QDate &date, const QString &kind, const QString &paymentMode)
{
    std::vector<DayRow> rows;
    // Without a payment mode there is nothing to match, so the list is empty and no query runs.
    if (paymentMode.isEmpty())
        return rows;
    // The Voucher row keeps the payment mode in AccountName and the other party in PartyName, as
    // quickWrite stores them. The highest number comes first, and VoucherID settles the order of
    // vouchers sharing one.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, coalesce(PurchaseBillNo, ''), coalesce(PartyName, ''), coalesce(ChequeNo, ''), "
                       "coalesce(ChequeDate, ''), coalesce(BankName, ''), TotalAmount, BillSundryAmount, BasicAmount, "
                       "coalesce(LongNarration, '') FROM Voucher WHERE EntryDate = ? AND TransactionType = ? AND "
                       "AccountName = ? COLLATE NOCASE ORDER BY VchNo DESC, VoucherID DESC"),
        {DbValue::isoDate(date), kind, paymentMode});
    while (q.next()) {
        DayRow r;
        r.voucherId = q.value(0).toLongLong();
        r.recNo = q.value(1).toString();
        r.account = q.value(2).toString();
        r.chequeNo = q.value(3).toString();
        r.chequeDate = q.value(4).toString();
        r.bank = q.value(5).toString();
        // The amounts become text here, and the totals are later added up from this text.
        r.total = Format2(quickNumber(q.value(6)));
        r.discount = Format2(quickNumber(q.value(7)));
        r.cash = Format2(quickNumber(q.value(8)));
        r.remarks = q.value(9).toString();
        rows.push_back(std::move(r));
    }
    return rows;
}

// Adds the cells as displayed, not the stored amounts, so the totals agree with the list. Two
// stored amounts of 10.004 show as 10.00 each and add up to 20, where the stored values would
// round to 20.01.
void AddListedAmounts(DayTotals &t, const QString &total, const QString &discount, const QString &cash)
{
    t.total = GstVouchers::FormatListTotal(Val(t.total) + Val(total));
    t.discount = GstVouchers::FormatListTotal(Val(t.discount) + Val(discount));
    t.cash = GstVouchers::FormatListTotal(Val(t.cash) + Val(cash));
}

DayTotals TotalsOf(const std::vector<DayRow> &rows)
{
    DayTotals t;
    for (const DayRow &r : rows)
        AddListedAmounts(t, r.total, r.discount, r.cash);
    return t;
}

// The function name cannot be a bound value, so it is put in from two fixed words, while the kind
// stays bound. With no voucher of the kind the result is null, which gives no valid date and so
// nullopt.
std::optional<QDate> KindDate(const Db &db, const QString &kind, bool last)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT %1(EntryDate) FROM Voucher WHERE TransactionType = ?")
                                     .arg(last ? QStringLiteral("max") : QStringLiteral("min")),
                                 {kind});
    const QDate d = DbValue::fromStoredDate(v);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool HasVoucherOn(const Db &db, const QString &kind, const QDate &date)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Voucher WHERE TransactionType = ? AND EntryDate = ? LIMIT 1"),
                     {kind, DbValue::isoDate(date)})
        .isValid();
}

// ---- Save, delete, reopen ----

namespace {

// The accounts behind the names in a draft. The agent stays empty unless the draft requires one
// and names one.
struct QuickResolved {
    AccountInfo party, mode;
    std::optional<AccountInfo> agent;
};

// Turns names into accounts and throws at the first that is not found, so a returned value has
// both a party and a payment mode.
QuickResolved quickResolve(const Db &db, const Draft &d)
{
    QuickResolved r;
    const auto party = FindAccount(db, d.partyName);
    if (!party)
        throw VoucherError(QStringLiteral("Account Name is not Valid"));
    const auto mode = FindAccount(db, d.paymentModeName);
    if (!mode)
        throw VoucherError(QStringLiteral("Payment Mode is not Valid"));
    // Compares ids, not the typed names, because spelling in another case finds the same account.
    // With one account on both sides the debit and credit would cancel each other.
    if (party->id == mode->id)
        throw VoucherError(QStringLiteral("Account Name and Payment Mode can not be the same account"));
    r.party = *party;
    r.mode = *mode;
    // An agent named in a draft that does not require one is ignored without an error.
    if (d.requireAgent && !d.agentName.isEmpty() && d.agentName != kNoAgent) {
        r.agent = FindAccount(db, d.agentName);
        if (!r.agent)
            throw VoucherError(QStringLiteral("Agent Name is not Valid"));
    }
    return r;
}

// The adjustments the save writes: only for a party kept bill by bill.
std::vector<BillRow> quickAdjusted(const Draft &d, const AccountInfo &party)
{
    // quickCheck and quickWrite both take their rows from here, so the bills checked are the bills
    // written. Bills in a draft whose party is not kept bill by bill are passed over.
    std::vector<BillRow> rows;
    if (!party.billByBill)
        return rows;
    for (const BillRow &b : d.bills)
        if (b.adjAmount > 0)
            rows.push_back(b);
    return rows;
}

// Reads the database but writes nothing, and throws at the first rule broken. It needs resolved
// accounts, since the bills are judged against the party's id.
void quickCheck(const Db &db, const Draft &d, const QuickResolved &r)
{
    if (d.discount < 0)
        throw VoucherError(QStringLiteral("Discount can not be negative"));
    // Rounding first means that 0.004 counts as zero. Together with the next test it also keeps
    // the discount below the total.
    if (Round2(d.cash) <= 0)
        throw VoucherError(QStringLiteral("Amount can not be zero"));
    if (Round2(d.cash) != Round2(CashAmount(d.total, d.discount)))
        throw VoucherError(QStringLiteral("Cash Amount must be the Total Amount less the Discount"));
    double adjusted = 0;
    for (const BillRow &b : quickAdjusted(d, r.party)) {
        // The bill must have been opened by this very party, so a bill carried over in the draft
        // from another party is refused.
        const QVariant owner = db.scalar(
            QStringLiteral("SELECT AccountID FROM Ref WHERE RefID = ? AND Method = 'New Ref' LIMIT 1"), {b.refId});
        if (!owner.isValid() || owner.toLongLong() != r.party.id)
            throw VoucherError(QStringLiteral("Bill No. %1 is not a bill of %2").arg(b.billNo, r.party.name));
        adjusted = Round15(adjusted + b.adjAmount);
    }
    // The limit is the total, not the cash: with 1000 in total and 950 in cash, bills up to 1000
    // can be adjusted, as the discount settles them too. Adjusting less than the total is allowed.
    if (Round2(adjusted) > Round2(d.total))
        throw VoucherError(AdjustmentRefusal(d.total));
}

// Writes all rows of one voucher under the given id, through a writer the caller has opened. It
// does not commit; a throw at any point leaves that to the caller, who then never reaches the
// commit.
qint64 quickWrite(const Db &db, VoucherStore::VoucherWriter &w, const Draft &d, qint64 id)
{
    // Names and bills are judged again although SaveVoucher has already done so, because that was
    // before the lock and another user may have changed them since. SaveNewVouchers has no earlier
    // check and relies on this one.
    const QuickResolved r = quickResolve(db, d);
    quickCheck(db, d, r);
    const auto partyCopy = VoucherStore::ReadAccount(db, r.party.id);
    const auto modeCopy = VoucherStore::ReadAccount(db, r.mode.id);
    const int mark = MyBooksMark(d.kind);
    // The number is stored twice: as a number in VchNo for counting, and as typed in
    // PurchaseBillNo, which quickLoad and the day list show.
    const qint64 vchNo = qint64(Val(d.vchNoText));
    const bool payment = IsPaymentKind(d.kind);

    VoucherStore::Row v{
        {QStringLiteral("VoucherID"), id},
        {QStringLiteral("TransactionType"), d.kind},
        {QStringLiteral("VchNo"), vchNo},
        {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
        {QStringLiteral("PurchaseBillNo"), DbValue::text(d.vchNoText)},
        {QStringLiteral("BillSundryAmount"), d.discount},
        {QStringLiteral("TotalAmount"), d.total},
        {QStringLiteral("AccountID"), r.mode.id},
        {QStringLiteral("AccountName"), r.mode.name},
        {QStringLiteral("PartyID"), r.party.id},
        {QStringLiteral("PartyName"), r.party.name},
        {QStringLiteral("BasicAmount"), d.cash},
        {QStringLiteral("LongNarration"), DbValue::text(d.narration)},
        {QStringLiteral("ChequeNo"), DbValue::text(d.chequeNo)},
        {QStringLiteral("ChequeDate"), DbValue::text(d.chequeDate)},
        {QStringLiteral("BankName"), DbValue::text(d.bankName)},
        {QStringLiteral("TagID"), d.tagId},
        {QStringLiteral("SupplierID"), mark},
    };
    if (r.agent) {
        v.append({QStringLiteral("BrokerID"), r.agent->id});
        v.append({QStringLiteral("BrokerName"), r.agent->name});
    }
    w.insert(QStringLiteral("Voucher"), v);

    const VoucherStore::VoucherHead head{id, d.date, d.kind};
    const bool bank = IsBankGroup(r.mode.groupId);
    const QString om6 = PartyOm6(d.vchNoText, d.narration, d.chequeNo, d.chequeDate, bank);
    // Builds the columns that the postings of this voucher share. OM2 and OM7 are added only when
    // they have text, and the books mark goes into ON5 on each line.
    auto extra = [&](const QString &om7) {
        VoucherStore::Row x;
        if (!d.narration.isEmpty())
            x.append({QStringLiteral("OM2"), d.narration});
        x.append({QStringLiteral("OT1"), DbValue::text(d.chequeNo)});
        x.append({QStringLiteral("OT2"), DbValue::text(d.chequeDate)});
        x.append({QStringLiteral("OT3"), DbValue::text(d.bankName)});
        x.append({QStringLiteral("OT4"), DbValue::text(d.vchNoText)});
        x.append({QStringLiteral("ON5"), mark});
        if (!om7.isEmpty())
            x.append({QStringLiteral("OM7"), om7});
        return x;
    };
    const std::vector<BillRow> adjusted = quickAdjusted(d, r.party);

    auto post = [&](const VoucherStore::AccountCopy &account, double amount, const QString &dc, const QString &otherSide,
                    const QString &narration, const QString &om7) {
        VoucherStore::Posting p;
        p.account = account;
        p.amount = amount;
        p.dc = dc;
        p.ot5 = otherSide;
        p.om6 = narration;
        p.shortNarration = d.narration;
        p.extra = extra(om7);
        w.post(head, p);
    };
    // A payment debits the party and credits the mode; a receipt does the reverse. For a payment
    // of 1000 with a discount of 50 the party gets D 1000, the mode C 950 and the discount account
    // C 50. The sides balance because quickCheck held the cash to the total less the discount.
    const QString partySide = payment ? QStringLiteral("D") : QStringLiteral("C");
    const QString modeSide = payment ? QStringLiteral("C") : QStringLiteral("D");
    // Only the party's line carries the text of the bills, since the adjustments belong to the
    // party's account.
    post(*partyCopy, d.total, partySide, r.mode.name, om6, BillsOm7(adjusted, d.date));
    post(*modeCopy, d.cash, modeSide, r.party.name, om6, QString());
    // A discount of zero makes no posting, so the account is looked up and required only when
    // there is an amount for it.
    if (d.discount > 0) {
        const auto discount = VoucherStore::ReadAccount(db, kDiscountAccount);
        if (!discount)
            throw VoucherError(QStringLiteral("The Discount account (42) is missing"));
        post(*discount, d.discount, modeSide, r.party.name, DiscountOm6(d.kind, d.vchNoText, d.narration), QString());
    }

    // These "Adjustment" rows, tied to the bill by RefID, are what LoadOpenBills subtracts later;
    // VoucherID lets it leave them out when this voucher is reopened. ON2 keeps the amount open
    // before the adjustment and ON4 what remains after it.
    for (const BillRow &b : adjusted) {
        w.insert(QStringLiteral("Ref"),
                 {{QStringLiteral("RefID"), b.refId},
                  {QStringLiteral("RefNo"), b.refNo},
                  {QStringLiteral("VoucherID"), id},
                  {QStringLiteral("VchNo"), vchNo},
                  {QStringLiteral("TransactionType"), d.kind},
                  {QStringLiteral("AccountID"), r.party.id},
                  {QStringLiteral("AccountName"), r.party.name},
                  {QStringLiteral("Method"), QStringLiteral("Adjustment")},
                  {QStringLiteral("RefAmount"), b.adjAmount},
                  {QStringLiteral("DC"), partySide},
                  {QStringLiteral("DueDate"), DbValue::text(b.date)},
                  {QStringLiteral("ON1"), b.adjAmount},
                  {QStringLiteral("ON2"), b.refAmount},
                  {QStringLiteral("ON4"), b.balAmount},
                  {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
                  {QStringLiteral("AccountsGroupID"), partyCopy->groupId},
                  {QStringLiteral("AccountsGroupName"), partyCopy->groupName},
                  {QStringLiteral("UnderGroupID"), partyCopy->underGroupId},
                  {QStringLiteral("UnderGroupName"), partyCopy->underGroupName}});
    }

    // An attachment without a title is not stored. ItemID holds the voucher's id here, and ON1 the
    // position by which quickLoad restores the order.
    if (d.storeAttachments) {
        for (const Attachment &a : d.attachments) {
            if (a.title.isEmpty())
                continue;
            w.insert(QStringLiteral("Barcode"), {{QStringLiteral("ItemID"), id},
                                                 {QStringLiteral("OT1"), a.title},
                                                 {QStringLiteral("ON1"), a.position},
                                                 {QStringLiteral("OM1"), DbValue::text(a.path)}});
        }
    }
    // A new voucher's draft does not carry its id yet, and the typed party name may differ in case
    // from the account's, so the audit row is made from a corrected copy. It is written before the
    // caller's commit, together with the voucher.
    Draft audited = d;
    audited.voucherId = id;
    audited.partyName = r.party.name;
    WriteAudit(db, AuditOf(audited, d.updating ? QStringLiteral("Modify") : QStringLiteral("New")));
    return id;
}

}  // namespace

// Applies the same rules as a save without writing, so a draft can be refused before a writer is
// opened.
void CheckDraft(const Db &db, const Draft &draft)
{
    quickCheck(db, draft, quickResolve(db, draft));
}

// There are three outcomes: nullopt when the voucher does not exist, a valid date, or an invalid
// date when the stored one can't be read. SaveVoucher uses the first as its test of existence.
std::optional<QDate> StoredDate(const Db &db, qint64 voucherId)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"), {voucherId});
    if (!v.isValid())
        return std::nullopt;
    return DbValue::fromStoredDate(v);
}

// The new date must pass the freeze and lie in the financial year. SaveVoucher does not ask this
// itself, so its caller has to.
bool DatesAllowed(const Db &db, const Draft &draft)
{
    if (!CheckPaymentFreeze(draft.date) || !IsDateInFinancialYear(draft.date))
        return false;
    if (draft.updating) {
        // A voucher inside the frozen period may not be moved out of it.
        const auto stored = StoredDate(db, draft.voucherId);
        // A stored date that can't be read, or a voucher no longer there, does not block here;
        // SaveVoucher refuses the missing one.
        if (stored && stored->isValid() && !CheckPaymentFreeze(*stored))
            return false;
    }
    return true;
}

// The description joins party, total and discount, as in "Party (1000+50)", while the cash goes
// into its own field. Saving and deleting both use it, so their audit rows read alike.
AuditRow AuditOf(const Draft &d, const QString &action)
{
    AuditRow a;
    a.voucherId = d.voucherId;
    a.date = d.date;
    a.kind = d.kind;
    a.action = action;
    a.description = d.partyName + QStringLiteral(" (") + PlainNumber(d.total) + QLatin1Char('+') +
                    PlainNumber(d.discount) + QLatin1Char(')');
    a.cashAmount = Format2(d.cash);
    a.vchNoText = d.vchNoText;
    return a;
}

// User and login come from the program's globals, and the time is taken at the moment of writing.
// It opens no transaction, so the row belongs to whichever one the caller has open.
void WriteAudit(const Db &db, const AuditRow &a)
{
    VoucherStore::Insert(db, QStringLiteral("TimeLine"),
                         {{QStringLiteral("VoucherID"), a.voucherId},
                          {QStringLiteral("EntryDate"), DbValue::isoDate(a.date)},
                          {QStringLiteral("EntryTime"), Clock::now().toString(QStringLiteral("HH:mm:ss"))},
                          {QStringLiteral("UserID"), gUserID.toLongLong()},
                          {QStringLiteral("UserName"), DbValue::text(gUserName)},
                          {QStringLiteral("LoginNo"), gLoginNo},
                          {QStringLiteral("TransactionType"), a.kind},
                          {QStringLiteral("ActionTaken"), a.action},
                          {QStringLiteral("Description"), a.description},
                          {QStringLiteral("TotalAmount"), a.cashAmount},
                          {QStringLiteral("OT1"), QSysInfo::machineHostName().left(31)},
                          {QStringLiteral("OT2"), DbValue::text(a.vchNoText)},
                          {QStringLiteral("VchNo"), qint64(Val(a.vchNoText))}});
}

// The tables handed over when a voucher is rewritten or deleted. A table that quickWrite newly
// fills for a voucher belongs here as well. TimeLine is left out because it holds the audit trail,
// which has to outlive the voucher.
const QStringList &QuickTableSet()
{
    static const QStringList set{QStringLiteral("Voucher"), QStringLiteral("VoucherMaster"), QStringLiteral("Ledger"),
                                 QStringLiteral("Ref"), QStringLiteral("Barcode")};
    return set;
}

namespace quick_voucher_draft {

// The number a new voucher is stored with, decided by its writer under the
// write lock. The kinds numbered by the program ("Automatic", "Daily") never
// go without one: a number left to the program (the box empty or showing
// the proposal) is the next free one now. The mode is the one the window
// read; an imported voucher, which brings none, takes the books'. False
// when refuseTaken and a typed number of an "Automatic" kind is held by
// another voucher.
bool numberUnderLock(const Db &db, Draft &d, bool refuseTaken)
{
    QString mode = d.numberingMode;
    if (mode.isEmpty()) {
        const QString column = NumberingColumn(d.kind);
        if (!column.isEmpty())
            mode = VoucherStore::NumberingMode(db, column);
    }
    const bool counted = mode == QLatin1String("Automatic") || mode == QLatin1String("Daily");
    const bool left = d.vchNoText.trimmed().isEmpty() || VoucherStore::LeftToProgram(d.vchNoText, d.proposedVchNo);
    // If the window proposed 15 and the box is unchanged, the number is worked out afresh here, so
    // a 15 stored meanwhile is not used twice. A fresh number needs no test for being taken.
    if (counted && left) {
        if (const auto n = ProposedVchNo(db, d.kind, mode, d.date))
            d.vchNoText = QString::number(*n);
        return true;
    }
    // A typed number is tested only in "Automatic" mode and only on request; in the other cases it
    // is accepted as it stands.
    return !(refuseTaken && mode == QLatin1String("Automatic") && VchNoTaken(db, d.kind, d.vchNoText));
}

}  // namespace quick_voucher_draft

qint64 SaveVoucher(const Db &db, const Draft &shown, QString *storedVchNo)
{
    // Refusals come before the transaction, so nothing is begun for them.
    CheckDraft(db, shown);
    // The writer must exist before the number is decided and the voucher is looked up, since both
    // answers hold only while the lock is kept.
    VoucherStore::VoucherWriter w(db);
    Draft draft = shown;
    // Under the write lock: a proposed number another counter took meanwhile
    // moves on, an empty box takes the next; a typed one already taken is
    // refused.
    if (!draft.updating && !draft.numberingMode.isEmpty() && !quick_voucher_draft::numberUnderLock(db, draft, true))
        throw VoucherError(QStringLiteral("Reciept No. Already Exits"), QString(), QStringLiteral("txtVchNo"));
    qint64 id = 0;
    if (draft.updating) {
        // Another user may have deleted the voucher since it was opened; without this test the
        // update would bring it back under its old id.
        if (!StoredDate(db, draft.voucherId))
            throw VoucherError(QStringLiteral("This voucher is no longer in the books"));
        // Has to come before quickWrite, which inserts the rows again under the same id. Keeping
        // the id lets the audit trail still point to the voucher.
        w.rewrite(draft.voucherId, QuickTableSet());
        id = draft.voucherId;
    } else {
        id = w.takeNewId();
    }
    quickWrite(db, w, draft, id);
    w.commit();
    // Set after the commit, so on an error the caller's text is untouched. The number can differ
    // from the one shown when the program moved it on.
    if (storedVchNo)
        *storedVchNo = draft.vchNoText;
    return id;
}

// Stores a set of vouchers together: an error in one throws past the outer commit. The ids come
// back in the order of the drafts, and an empty set gives an empty list.
std::vector<qint64> SaveNewVouchers(const Db &db, const std::vector<Draft> &drafts)
{
    std::vector<qint64> ids;
    DbTransaction tx(db);
    for (Draft d : drafts) {
        d.updating = false;
        VoucherStore::VoucherWriter w(db);
        // Runs after the previous draft has been written, so two drafts left to the program get
        // different numbers. With false as the last argument a typed number already in use is
        // accepted, and the result is always true, so it is not looked at.
        quick_voucher_draft::numberUnderLock(db, d, false);
        const qint64 id = w.takeNewId();
        quickWrite(db, w, d, id);
        w.commit();
        ids.push_back(id);
    }
    tx.commit();
    return ids;
}

namespace {
// Declared ahead because DeleteVouchers needs it before its definition further down.
std::optional<Draft> quickLoad(const Db &db, qint64 voucherId, bool withBills);
}

// Works in two passes, so one frozen voucher refuses the whole list before anything is deleted:
// with ids 5, 6 and 7 and 6 frozen, all three stay and the result is false. An id no longer stored
// is skipped, so true does not mean that each id was found.
bool DeleteVouchers(const Db &db, const QList<qint64> &ids)
{
    std::vector<Draft> found;
    for (qint64 id : ids) {
        // The audit row needs the stored voucher, not its bills.
        auto d = quickLoad(db, id, false);
        if (!d)
            continue;
        if (!CheckPaymentFreeze(d->date))
            return false;
        found.push_back(*d);
    }
    DbTransaction tx(db);
    // The audit row is made from the draft read in the first pass, since the stored voucher is
    // gone by then. Both steps share the transaction, so neither is kept without the other.
    for (const Draft &d : found) {
        VoucherStore::DeleteVoucher(db, d.voucherId, QuickTableSet());
        WriteAudit(db, AuditOf(d, QStringLiteral("Delete")));
    }
    tx.commit();
    return true;
}

std::optional<Draft> LoadVoucher(const Db &db, qint64 voucherId)
{
    return quickLoad(db, voucherId, true);
}

namespace {
// Rebuilds a draft from the stored rows, marked as an update so that saving it rewrites the same
// id. The indexes below follow the order of the columns in the query; without withBills the list
// of bills stays empty.
std::optional<Draft> quickLoad(const Db &db, qint64 voucherId, bool withBills)
{
    QSqlQuery q = db.query(
        QStringLiteral("SELECT VoucherID, coalesce(TransactionType, ''), VchNo, EntryDate, BillSundryAmount, TotalAmount, "
                       "coalesce(AccountName, ''), coalesce(PartyName, ''), BasicAmount, coalesce(LongNarration, ''), "
                       "coalesce(ChequeNo, ''), coalesce(ChequeDate, ''), coalesce(BankName, ''), coalesce(BrokerName, ''), "
                       "coalesce(TagID, 0), coalesce(PurchaseBillNo, ''), coalesce(PartyID, 0) FROM Voucher WHERE VoucherID = ?"),
        {voucherId});
    if (!q.next())
        return std::nullopt;
    Draft d;
    d.voucherId = q.value(0).toLongLong();
    d.updating = true;
    d.kind = q.value(1).toString();
    // The number as typed when it was saved; older rows without it show VchNo.
    d.vchNoText = q.value(15).toString();
    if (d.vchNoText.isEmpty() && !q.value(2).isNull())
        d.vchNoText = PlainNumber(q.value(2).toDouble());
    d.date = DbValue::fromStoredDate(q.value(3));
    d.discount = quickNumber(q.value(4));
    d.total = quickNumber(q.value(5));
    d.paymentModeName = q.value(6).toString();
    d.partyName = q.value(7).toString();
    d.cash = quickNumber(q.value(8));
    d.narration = q.value(9).toString();
    d.chequeNo = q.value(10).toString();
    d.chequeDate = q.value(11).toString();
    d.bankName = q.value(12).toString();
    d.agentName = q.value(13).toString();
    // A stored agent is made required again, as quickResolve would otherwise ignore the name and
    // the next save would drop the agent.
    d.requireAgent = !d.agentName.isEmpty();
    d.tagId = q.value(14).toLongLong();
    const qint64 partyId = q.value(16).toLongLong();

    QSqlQuery a = db.query(QStringLiteral("SELECT coalesce(OT1, ''), coalesce(OM1, '') FROM Barcode WHERE ItemID = ? "
                                          "ORDER BY ON1, rowid"),
                           {voucherId});
    // Positions are counted afresh from 0, the stored ON1 serving only for the order, so gaps left
    // by untitled attachments close up.
    while (a.next())
        d.attachments.push_back({int(d.attachments.size()), a.value(0).toString(), a.value(1).toString()});
    // Set when there are attachments, so that an unchanged save writes them again; their table is
    // among those a rewrite covers.
    d.storeAttachments = !d.attachments.empty();

    // The voucher's own adjustments over the party's bills as they stood
    // before it, so an unchanged update writes the same Ref rows again.
    QSqlQuery own = db.query(QStringLiteral("SELECT RefID, coalesce(RefAmount, 0) FROM Ref WHERE VoucherID = ? AND "
                                            "Method = 'Adjustment'"),
                             {voucherId});
    // Adds up the amounts by bill, so 200 and 300 this voucher put on one bill become a single
    // adjustment of 500.
    QHash<qint64, double> ownAmounts;
    while (own.next())
        ownAmounts[own.value(0).toLongLong()] += own.value(1).toDouble();
    if (withBills && !ownAmounts.isEmpty()) {
        // With this voucher excluded, a bill of 1000 that it adjusted by 400 and another voucher
        // by 100 comes back with 900 open, 400 adjusted and 500 remaining. Bills it did not touch
        // are left out.
        for (BillRow b : LoadOpenBills(db, partyId, voucherId)) {
            if (!ownAmounts.contains(b.refId))
                continue;
            b.adjAmount = Round15(ownAmounts.value(b.refId));
            b.balAmount = Round15(b.refAmount - b.adjAmount);
            d.bills.push_back(b);
        }
    }
    return d;
}

}  // namespace

}  // namespace QuickVoucher
