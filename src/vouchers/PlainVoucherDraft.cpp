/*
 * Keeps the draft of a plain voucher (payment, receipt, journal, contra, debit or credit note) and
 * moves it between the entry screen, the database and the print stage. AddLine and TakeLineBack
 * change the lines and refresh the totals, from which the next side and amount are proposed.
 * SaveVoucher tests the draft, opens the writer and settles the number before writeVoucher stores
 * everything; ReadVoucher does the reverse and marks the draft as an update. Amounts stay in paise
 * inside the draft and become rupees when posted. The heading picks account lists and narrations,
 * while the matching kind word is what the tables store.
 */
#include "vouchers/PlainVoucherDraft.h"

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

#include <QtSql/QSqlQuery>

#include <cmath>
#include <cstdlib>

namespace PlainVouchers {

namespace plain_voucher_draft {

// Covers accounts directly in groups 11 and 12 and those in groups one level below them; deeper
// groups are not followed.
const char *const kCashAndBank =
    "SELECT AccountName FROM Account WHERE AccountsGroupID IN (11,12) OR AccountsGroupID IN "
    "(SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (11,12)) ORDER BY AccountName";
const char *const kAllButCashAndBank =
    "SELECT AccountName FROM Account WHERE AccountsGroupID NOT IN (11,12) ORDER BY AccountName";
const char *const kContra = "SELECT AccountName FROM Account WHERE AccountsGroupID IN (11,12,28,20) ORDER BY AccountName";
const char *const kAll = "SELECT AccountName FROM Account ORDER BY AccountName";
const char *const kParties =
    "SELECT AccountName FROM Account WHERE AccountsGroupID IN (16,17) OR AccountsGroupID IN "
    "(SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (16,17)) ORDER BY AccountName";

// Chooses which accounts may stand on a side. A payment credits cash or bank and debits the
// others, a receipt is the mirror of it, and the two notes put the parties on opposite sides. An
// unknown heading or side gives nullptr, which AccountList turns into an empty list.
const char *accountQuery(const QString &heading, const QString &side)
{
    const bool d = side == QLatin1String("D");
    if (!d && side != QLatin1String("C"))
        return nullptr;
    if (heading == QLatin1String("PAYMENT"))
        return d ? kAllButCashAndBank : kCashAndBank;
    if (heading == QLatin1String("RECEIPT"))
        return d ? kCashAndBank : kAllButCashAndBank;
    if (heading == QLatin1String("CONTRA"))
        return kContra;
    if (heading == QLatin1String("JOURNAL"))
        return kAll;
    if (heading == QLatin1String("DEBIT NOTE"))
        return d ? kParties : kAll;
    if (heading == QLatin1String("CREDIT NOTE"))
        return d ? kAll : kParties;
    return nullptr;
}

}  // namespace plain_voucher_draft

const std::vector<Kind> &Kinds()
{
    // Each heading must be the upper-case form of its word, because ReadVoucher rebuilds the
    // heading from the stored word with toUpper().
    static const std::vector<Kind> kinds{{"Payment", "PAYMENT"},       {"Receipt", "RECEIPT"},
                                         {"Journal", "JOURNAL"},       {"Contra", "CONTRA"},
                                         {"Debit Note", "DEBIT NOTE"}, {"Credit Note", "CREDIT NOTE"}};
    return kinds;
}

// The match is exact, case included. An empty result means an unknown heading, and callers then
// offer no narrations and no number.
QString KindOfHeading(const QString &heading)
{
    for (const Kind &k : Kinds())
        if (heading == QLatin1String(k.heading))
            return QString::fromLatin1(k.word);
    return {};
}

// Shared by the rewrite and the delete, so a table that writeVoucher fills must be listed here or
// its old rows would outlive both. Barcode is in the list because it holds the attachments.
const QStringList &PlainVoucherTables()
{
    static const QStringList tables{QStringLiteral("Ledger"), QStringLiteral("Voucher"), QStringLiteral("VoucherMaster"),
                                    QStringLiteral("Barcode")};
    return tables;
}

QStringList TextColumn(const Db &db, const QString &sql, const QVariantList &params)
{
    QStringList out;
    QSqlQuery q = db.query(sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList AccountList(const Db &db, const QString &heading, const QString &side)
{
    const char *sql = plain_voucher_draft::accountQuery(heading, side);
    return sql ? TextColumn(db, QString::fromLatin1(sql)) : QStringList();
}

// An unknown account gives no value, which is different from a balance of 0. An invalid date drops
// the date bound, so the balance then covers all dates.
std::optional<double> PartyBalance(const Db &db, const QString &accountName, const QDate &onOrBefore)
{
    const auto acc = VoucherStore::ReadAccountByName(db, accountName);
    if (!acc)
        return std::nullopt;
    Balance::Variant v;
    v.opening = Balance::Opening::BySide;
    v.books = Balance::Books::Full;
    v.bound = onOrBefore.isValid() ? Balance::Bound::OnOrBefore : Balance::Bound::None;
    return Balance::OfAccount(db, acc->id, v, onOrBefore);
}

QString BalanceLabel(double balance)
{
    // Rounded before the sign is tested, so a tiny positive remainder doesn't show as a debit.
    // Zero takes the Cr. form, and a credit balance is shown without its minus sign.
    const double b = Round2(balance);
    return b > 0 ? QStringLiteral("(Bal = %1 Dr.)").arg(Format2(b)) : QStringLiteral("(Bal = %1 Cr.)").arg(Format2(-b));
}

QStringList StandardNarrations(const Db &db, const QString &heading)
{
    const QString kind = KindOfHeading(heading);
    if (kind.isEmpty())
        return {};
    return TextColumn(db, QStringLiteral("SELECT StdNarrationName FROM StdNarration WHERE Entry = ? ORDER BY rowid"),
                      {kind});
}

QString Line::debitText() const
{
    return isDebit() ? AmountText::Shown(amount) : QString();
}

QString Line::creditText() const
{
    return isDebit() ? QString() : AmountText::Shown(amount);
}

// Amounts are compared and summed in paise, so 100.00 and 99.99 never pass
// for equal and many lines add up without floating-point noise.
void TotalQtyAmt(Draft &d)
{
    // Every line that is not a debit counts as a credit.
    AmountText::Paise dr = 0, cr = 0;
    for (const Line &l : d.lines)
        (l.isDebit() ? dr : cr) += l.amount;
    d.totalDr = dr;
    d.totalCr = cr;
    // This is the side the next line needs. With debits of 500.00 and credits of 200.00 it is "C",
    // and ProposedAmount gives the missing 300.00; when the totals are equal it goes back to "D".
    d.side = cr < dr ? QStringLiteral("C") : QStringLiteral("D");
}

QString TotalText(const Draft &d, AmountText::Paise total)
{
    return d.lines.empty() ? QStringLiteral("0") : AmountText::Shown(total);
}

AmountText::Paise ProposedAmount(const Draft &d)
{
    // Reads the stored totals, so TotalQtyAmt must have run since the lines last changed.
    return std::llabs(d.totalDr - d.totalCr);
}

// True means the account may be used on this side: it is not yet on the opposite one. Repeating it
// on the same side is allowed.
bool chkAlreadyParty(const Draft &d, const QString &accountName, const QString &dc)
{
    for (const Line &l : d.lines)
        if (l.name == accountName && l.dc != dc)
            return false;
    return true;
}

AmountText::Field LineAmountField(const QString &text)
{
    return AmountText::Field{QStringLiteral("Amount"), text, kLineAmountSign, AmountText::kPaise};
}

// The first failed test decides the answer, so a negative amount under an unknown account reports
// NoAccount. The draft is changed only when the result is Added.
AddResult AddLine(const Db &db, Draft &d, const QString &dc, const QString &accountName, const QString &amountText,
                  const QString &narration)
{
    // A line is debited or credited: never one of no side.
    if (dc != QLatin1String("D") && dc != QLatin1String("C"))
        return AddResult::NoSide;
    if (amountText.trimmed().isEmpty())
        return AddResult::NeedAmount;
    // A figure finer than a paisa is no amount of money: never cut to the
    // paise it would be stored as.
    const std::optional<double> typed = AmountText::Read(amountText);
    // For example, 10.005 is refused here instead of being rounded to a paisa.
    if (!typed || AmountText::Places(amountText) > AmountText::kPaise)
        return AddResult::NotAnAmount;
    if (!chkAlreadyParty(d, accountName, dc))
        return AddResult::SameAccount;
    // A line is only ever added under the account its box names: a name that
    // names no account must not fall back on an id left from an earlier line.
    const auto acc = accountName.isEmpty() ? std::nullopt : VoucherStore::ReadAccountByName(db, accountName);
    if (!acc)
        return AddResult::NoAccount;
    if (*typed < 0)
        return AddResult::NegativeAmount;
    // Taken from the typed text, not from the double read above, so the figure doesn't pass
    // through binary floating point in this function.
    const AmountText::Paise amount = AmountText::PaiseOf(amountText);
    // A line of no amount posts nothing.
    if (amount == 0)
        return AddResult::ZeroAmount;
    Line l;
    l.id = QString::number(acc->id);
    l.dc = dc;
    l.name = accountName;
    l.amount = amount;
    l.narration = narration;
    d.lines.push_back(l);
    TotalQtyAmt(d);
    return AddResult::Added;
}

// Removes a line and hands it back for editing. A row out of range gives a blank line and leaves
// the draft untouched, so callers need not test the selection first.
Line TakeLineBack(Draft &d, int row)
{
    Line l;
    if (row < 0 || row >= int(d.lines.size()))
        return l;
    l = d.lines[size_t(row)];
    d.lines.erase(d.lines.begin() + row);
    TotalQtyAmt(d);
    return l;
}

void RemoveLine(Draft &d, int row)
{
    TakeLineBack(d, row);
}

QString NumberingMode(const Db &db)
{
    QString mode;
    QSqlQuery q = db.query(QStringLiteral("SELECT Journal FROM VoucherNumbering ORDER BY rowid"));
    // With several rows the last one wins. An empty table gives an empty mode, which ProposedVchNo
    // treats as automatic numbering.
    while (q.next())
        mode = q.value(0).toString();
    return mode;
}

std::optional<qint64> ProposedVchNo(const Db &db, const QString &heading, const QString &mode)
{
    if (mode == QLatin1String("Manual"))
        return std::nullopt;
    const QString kind = KindOfHeading(heading);
    if (kind.isEmpty())
        return std::nullopt;
    return VoucherStore::NextVchNo(db, kind);
}

namespace plain_voucher_draft {

QDate storedDate(const Db &db, qint64 voucherId)
{
    return DbValue::fromStoredDate(
        db.scalar(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"), {voucherId}));
}

// The account on the other side of a line: the last line of the other side.
QString otherSide(const Draft &d, const QString &dc)
{
    const QString wanted = dc == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
    QString name;
    // The loop has no early exit, so the last match stays. With Rent debited 500 against Cash 300
    // and Bank 200, the Rent line names Bank and both credit lines name Rent.
    for (const Line &l : d.lines)
        if (l.dc == wanted)
            name = l.name;
    return name;
}

void writeVoucher(const Db &db, VoucherStore::VoucherWriter &w, Draft &d, qint64 oldId);

}  // namespace plain_voucher_draft

// All refusals happen before the writer is opened, so a refused save has touched no table. The
// caller's draft gets its new voucher id after the commit.
SaveResult SaveVoucher(const Db &db, Draft &d)
{
    const qint64 oldId = d.updating ? qint64(Val(d.voucherId)) : 0;
    if (!CheckJournalFreeze(d.date))
        return SaveResult::Refused;
    // An update also may not move a voucher out of a frozen period.
    if (d.updating) {
        const QDate stored = plain_voucher_draft::storedDate(db, oldId);
        if (stored.isValid() && !CheckJournalFreeze(stored))
            return SaveResult::Refused;
    }
    // Totals are worked out again here, so the balance test can't rest on stale figures.
    TotalQtyAmt(d);
    if (d.totalDr != d.totalCr) {
        MsgBox::Show(QStringLiteral("Debit & Credit Total Should be Equal"), MsgBox::vbInformation);
        return SaveResult::Refused;
    }
    // An empty draft passes the balance test, since 0 equals 0, and therefore needs its own
    // refusal.
    if (d.lines.empty()) {
        MsgBox::Show(QStringLiteral("No Entry To Save"), MsgBox::vbInformation, QStringLiteral("Entry Not Saved"));
        return SaveResult::Refused;
    }
    if (!IsDateInFinancialYear(d.date))
        return SaveResult::Refused;

    VoucherStore::VoucherWriter w(db);
    // Under the write lock: another counter may have taken the proposed number.
    const QString shownVchNo = d.vchNo, proposedVchNo = d.proposedVchNo;
    try {
        // An update keeps its number. For a new voucher the empty mode skips the "Manual" exit, so
        // a number left to the program is proposed afresh whatever the numbering setting; an
        // unknown heading leaves the shown number in place.
        if (!d.updating && VoucherStore::LeftToProgram(d.vchNo, d.proposedVchNo))
            if (const auto n = ProposedVchNo(db, d.heading, QString()))
                d.vchNo = d.proposedVchNo = QString::number(*n);
        plain_voucher_draft::writeVoucher(db, w, d, oldId);
    } catch (...) {
        // A failed write puts back both numbers, so the draft still matches what the user saw and
        // the next attempt judges afresh whether the number was typed.
        d.vchNo = shownVchNo;
        d.proposedVchNo = proposedVchNo;
        throw;
    }
    return SaveResult::Saved;
}

namespace plain_voucher_draft {

void writeVoucher(const Db &db, VoucherStore::VoucherWriter &w, Draft &d, qint64 oldId)
{
    qint64 id;
    if (d.updating) {
        id = oldId;
        // Old rows of the listed tables are cleared and the voucher is written again under the
        // same id, so links to that id still hold.
        w.rewrite(id, PlainVoucherTables());
    } else {
        id = w.takeNewId();
    }
    w.insert(QStringLiteral("Voucher"),
             {{QStringLiteral("VoucherID"), id},
              {QStringLiteral("TransactionType"), DbValue::text(d.tranType)},
              {QStringLiteral("VchNo"), qint64(Val(d.vchNo))},
              {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
              {QStringLiteral("LongNarration"), DbValue::text(d.longNarration)},
              {QStringLiteral("UserID"), DbValue::text(gUserID)},
              {QStringLiteral("UserName"), DbValue::text(gUserName)}});
    const VoucherStore::VoucherHead head{id, d.date, d.tranType};
    for (const Line &l : d.lines) {
        VoucherStore::Posting p;
        // The id travels as text in the draft; a blank one, as ReadVoucher gives for a NULL
        // account, reads as 0.
        const qint64 accountId = qint64(Val(l.id));
        if (auto acc = VoucherStore::ReadAccount(db, accountId))
            p.account = *acc;
        else
            p.account.id = accountId;  // a vanished account keeps its line, without group copies
        // The name in the draft wins over the account's present one, so the ledger line says what
        // the screen showed.
        p.account.name = l.name;
        p.amount = AmountText::Rupees(l.amount);
        p.dc = l.dc;
        p.ot5 = plain_voucher_draft::otherSide(d, l.dc);
        // The combined text is what the registers show; the loader takes the
        // long narration off again, so updates do not grow it.
        p.om6 = l.narration + d.longNarration;
        p.shortNarration = p.om6;
        p.extra = {{QStringLiteral("ON5"), 0},
                   {QStringLiteral("UserID"), DbValue::text(gUserID)},
                   {QStringLiteral("UserName"), DbValue::text(gUserName)}};
        w.post(head, p);
    }
    // The caption decides whether attachments are stored: while it is the bare "&Attach" the list
    // is ignored. Code that fills the list must therefore change the caption too, as ReadVoucher
    // does.
    if (d.attachCaption != QLatin1String("&Attach")) {
        for (size_t i = 0; i < d.attachments.size(); ++i) {
            const Attachment &a = d.attachments[i];
            if (a.title.isEmpty())
                continue;
            w.insert(QStringLiteral("Barcode"), {{QStringLiteral("ItemID"), id},
                                                 {QStringLiteral("OT1"), DbValue::text(a.title)},
                                                 {QStringLiteral("ON1"), qint64(i)},
                                                 {QStringLiteral("OM1"), DbValue::text(a.path)}});
        }
    }
    w.commit();
    // Set after the commit, so a failed save never leaves the draft pointing at an id that was not
    // stored.
    d.voucherId = QString::number(id);
}

}  // namespace plain_voucher_draft

// Both the date on the screen and the stored one must be outside the freeze, so changing the shown
// date can't free a frozen voucher. An invalid date is passed over.
bool DeleteAllowed(const Db &db, qint64 voucherId, const QDate &shownDate)
{
    if (shownDate.isValid() && !CheckJournalFreeze(shownDate))
        return false;
    const QDate stored = plain_voucher_draft::storedDate(db, voucherId);
    return !stored.isValid() || CheckJournalFreeze(stored);
}

qint64 DeleteVoucher(const Db &db, qint64 voucherId)
{
    return VoucherStore::DeleteVoucher(db, voucherId, PlainVoucherTables());
}

// Gives nothing when the Voucher row is missing. Otherwise the lines come back in the order they
// were written, and the draft is ready for SaveVoucher to rewrite.
std::optional<Draft> ReadVoucher(const Db &db, qint64 voucherId)
{
    Draft d;
    {
        QSqlQuery h = db.query(
            QStringLiteral("SELECT VchNo, TransactionType, LongNarration, EntryDate FROM Voucher WHERE VoucherID = ?"),
            {voucherId});
        if (!h.next())
            return std::nullopt;
        d.vchNo = PlainNumber(h.value(0).toDouble());
        d.tranType = h.value(1).toString();
        d.heading = d.tranType.toUpper();
        d.longNarration = h.value(2).toString();
        d.date = DbValue::fromStoredDate(h.value(3));
    }
    d.voucherId = QString::number(voucherId);
    QDate lineDate;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, DC, AccountName, Amount, ShortNarration, EntryDate "
                                          "FROM Ledger WHERE VoucherID = ? ORDER BY rowid"),
                           {voucherId});
    while (q.next()) {
        Line l;
        l.id = q.value(0).isNull() ? QString() : PlainNumber(q.value(0).toDouble());
        l.dc = q.value(1).toString();
        l.name = q.value(2).toString();
        l.amount = AmountText::ToPaise(q.value(3).toDouble());
        l.narration = q.value(4).toString();
        // Undoes the joining done in writeVoucher: a stored "Rent paidApril" with the long
        // narration "April" becomes "Rent paid". Without it every update would append the long
        // narration once more.
        if (!d.longNarration.isEmpty() && l.narration.endsWith(d.longNarration))
            l.narration.chop(d.longNarration.size());
        lineDate = DbValue::fromStoredDate(q.value(5));
        d.lines.push_back(l);
    }
    // A voucher row without a usable date takes the date of its last ledger line.
    if (!d.date.isValid())
        d.date = lineDate;
    QSqlQuery b = db.query(QStringLiteral("SELECT OT1, OM1 FROM Barcode WHERE ItemID = ? ORDER BY ON1, rowid"),
                           {voucherId});
    while (b.next())
        d.attachments.push_back({b.value(0).toString(), b.value(1).toString()});
    d.attachCaption = d.attachments.empty() ? QStringLiteral("&Attach")
                                            : QStringLiteral("&Attach = %1").arg(d.attachments.size());
    // Sends the next save down the rewrite road, with voucherId naming the rows to replace.
    d.updating = true;
    TotalQtyAmt(d);
    return d;
}

// Resets the contents and the update state; the heading, kind, date and voucher number stay as
// they are for the next entry.
void Clear(Draft &d)
{
    d.lines.clear();
    d.totalDr = d.totalCr = 0;
    d.longNarration.clear();
    d.attachments.clear();
    d.attachCaption = QStringLiteral("&Attach");
    d.updating = false;
    // A cleared screen holds no saved voucher, so Delete can never remove
    // the last one saved or deleted.
    d.voucherId.clear();
}

void StagePrint(const Db &catalogDb, const Db &companyDb, const Draft &d)
{
    QList<ReportPrintPipeline::StageRow> rows;
    const QString date = FormatDMY(d.date);
    const QString title = d.heading + QStringLiteral(" Voucher");
    // Each line becomes one print row, and the voucher's number, date, title and long narration
    // are repeated on every row.
    for (const Line &l : d.lines) {
        ReportPrintPipeline::StageRow r;
        r.values = {{QStringLiteral("t1"), l.name},          {QStringLiteral("T11"), l.dc},
                    {QStringLiteral("T16"), l.debitText()},  {QStringLiteral("t18"), l.creditText()},
                    {QStringLiteral("M3"), l.narration},     {QStringLiteral("M4"), d.longNarration},
                    {QStringLiteral("T17"), QStringLiteral("Vch No.")}, {QStringLiteral("t10"), d.vchNo},
                    {QStringLiteral("t9"), date},            {QStringLiteral("T32"), title}};
        rows << r;
    }
    ReportPrintPipeline::StageHeader h;
    h.companyColumns = PrintCompanyColumns();
    ReportPrintPipeline::Stage(catalogDb, &companyDb, rows, h);
}

QStringList PrintCompanyColumns()
{
    return {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"), QStringLiteral("City"),
            QStringLiteral("phone"),       QStringLiteral("mobile"),  QStringLiteral("DutyType")};
}

// Counts from the first row with cells, so blank rows at the top are left out: with the first
// cells in row 3 and a used row count of 10 the answer is 8. Blank rows in between still count,
// and a sheet without cells gives 0.
int WorkbookUsedRows(const QString &path)
{
    const XlsxReader book(path);
    int first = 0;
    for (int r = 1; r <= book.usedRowCount(); ++r)
        if (book.rowHasCells(r)) {
            first = r;
            break;
        }
    // The used range runs from its first row with a value to its last.
    return first == 0 ? 0 : book.usedRowCount() - first + 1;
}

}  // namespace PlainVouchers
