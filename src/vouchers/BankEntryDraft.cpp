/*
 * Turns a bank entry draft into stored voucher and ledger rows, reads it back, and serves the
 * lists, dates, balances and cheque print rows around it. The table of kinds drives the rest: a
 * draft's code decides whether charges count, how the posting rows fall and which vouchers the
 * queries accept. For a save, CheckSave must run first, because it parses the typed amounts into
 * the draft; SaveEntry then plans the rows, posts them and commits. Money is held as whole paise
 * in the draft and goes to the database in rupees.
 */
#include "vouchers/BankEntryDraft.h"

#include "common/AmountText.h"

#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/modAmountInWords.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>

namespace BankEntries {

namespace bank_entry_draft {

// The tables a bank entry owns: removed on an update and on a delete.
const QStringList &ownTables()
{
    static const QStringList t{QStringLiteral("Voucher"), QStringLiteral("VoucherMaster"), QStringLiteral("Ledger")};
    return t;
}

// Returns one "?" per code and appends the codes to params in the same order, so two codes give
// "?,?" and two more bound values. Values already in params must belong to placeholders that stand
// before the list in the SQL.
QString codeList(const QStringList &codes, QVariantList *params)
{
    QStringList marks;
    for (const QString &c : codes) {
        marks << QStringLiteral("?");
        *params << c;
    }
    return marks.join(QLatin1Char(','));
}

// Both ends count as inside. An invalid start or end leaves that side open, while an invalid date
// is never in the year.
bool inYear(const QDate &d, const QDate &start, const QDate &end)
{
    return d.isValid() && (!start.isValid() || d >= start) && (!end.isValid() || d <= end);
}

}  // namespace bank_entry_draft

// The order here is the order of KindCaptions and KindCodes. The vector is static, so the pointers
// handed out by KindByCaption and KindByCode stay valid after those calls return.
const std::vector<BankKind> &Kinds()
{
    static const std::vector<BankKind> k{
        {"Cheque Issued", "Chq Issd", false, false, true, true, {280, 4950, 2500, 2000, 2000, 0, 0, 2800}},
        {"Draft Issued", "DD Issd", false, true, true, true, {280, 4950, 2500, 2000, 2000, 0, 0, 2800}},
        {"Cheque / Draft / RTGS Received", "Chq Recd", false, false, true, false, {280, 4950, 2500, 2000, 2000, 0, 0, 2800}},
        {"Deposit Cash Into Bank", "Deposit", true, false, false, false, {280, 8000, 0, 0, 2000, 0, 0, 4150}},
        {"Withdraw Cash From Bank", "Withdrawl", true, false, true, true, {280, 4950, 2500, 2000, 2000, 0, 0, 2800}},
        {"Bank Expenses", "Bank Exp.", false, false, false, false, {280, 8000, 0, 0, 2000, 0, 0, 4150}},
        {"Online Transfer", "Online Trf", false, true, false, false, {280, 5000, 0, 0, 2000, 2000, 2000, 3200}},
    };
    return k;
}

// The match is exact, case included. A caption outside the table gives nullptr, which the caller
// must test for.
const BankKind *KindByCaption(const QString &caption)
{
    for (const BankKind &k : Kinds())
        if (caption == QLatin1String(k.caption))
            return &k;
    return nullptr;
}

// Looks up by the short code, the value SaveEntry stores as TransactionType. The stored spelling
// counts, so changing a code in the table would make ReadEntry, StoredEntryDate and DeleteEntry
// pass over the entries saved under the old one.
const BankKind *KindByCode(const QString &code)
{
    for (const BankKind &k : Kinds())
        if (code == QLatin1String(k.code))
            return &k;
    return nullptr;
}

QStringList KindCaptions()
{
    QStringList out;
    for (const BankKind &k : Kinds())
        out << QString::fromLatin1(k.caption);
    return out;
}

QStringList KindCodes()
{
    QStringList out;
    for (const BankKind &k : Kinds())
        out << QString::fromLatin1(k.code);
    return out;
}

// Used just for proposing a date from the last voucher: issued drafts do not move that date,
// though they are bank entries everywhere else.
QStringList ProposalCodes()
{
    QStringList c = KindCodes();
    c.removeAll(QStringLiteral("DD Issd"));
    return c;
}

const std::vector<int> &BankGroups()
{
    static const std::vector<int> g{12, 28, 20};
    return g;
}

// Adds in paise and converts afterwards, so the sum is made on whole numbers. For an online
// transfer of 100000 paise with 2500 charges, basic is 1000, charges 25 and total 1025; for an
// issued cheque the same draft totals 1000.
BankTotals ComputeTotals(const BankEntryDraft &d)
{
    BankTotals t;
    const BankKind *k = KindByCode(d.code);
    // Charges typed for a draft or transfer and left in the hidden panel
    // after a change of kind post nothing, so they are no part of the totals.
    const AmountText::Paise charges = (k && k->expenses) ? d.charges : 0;
    t.basic = AmountText::Rupees(d.amount);
    t.charges = AmountText::Rupees(charges);
    t.total = AmountText::Rupees(d.amount + charges);
    return t;
}

// Builds the text that goes on the ledger rows. A cheque "000123" with remarks "rent" gives "Chq
// No. 000123,rent", and the comma is dropped when there are no remarks. A deposit ignores the
// number. The kinds that reach the last line join number and remarks with nothing between them.
QString PostingNarration(const QString &code, const QString &chequeNo, const QString &remarks)
{
    if (code == QLatin1String("Chq Issd") || code == QLatin1String("Chq Recd")) {
        if (chequeNo.isEmpty())
            return remarks;
        return remarks.isEmpty() ? QStringLiteral("Chq No. ") + chequeNo
                                 : QStringLiteral("Chq No. ") + chequeNo + QLatin1Char(',') + remarks;
    }
    if (code == QLatin1String("Deposit"))
        return remarks;
    // The space is added even when the number or the remarks are empty.
    if (code == QLatin1String("Withdrawl"))
        return chequeNo + QLatin1Char(' ') + remarks;
    return chequeNo + remarks;
}

// Debits and credits of a plan are equal. A transfer of 1000 with 25 charges debits the party 1000
// and the charges account 25, and credits the bank 1025. The last field of a row names the other
// side of the posting: the bank's name on the party row, the party's name on the others.
std::vector<PlannedRow> PostingPlan(const BankEntryDraft &d)
{
    const BankTotals t = ComputeTotals(d);
    using A = PlannedRow::Account;
    const QString D = QStringLiteral("D"), C = QStringLiteral("C");
    const QString &bank = d.bankName, &party = d.partyName;
    if (d.code == QLatin1String("Online Trf") || d.code == QLatin1String("DD Issd")) {
        std::vector<PlannedRow> rows{{A::Party, t.basic, D, bank}, {A::Bank, t.total, C, party}};
        // Without charges there is no third row, and SaveEntry then does not need the charges
        // account to exist.
        if (t.charges > 0)
            rows.push_back({A::Charges, t.charges, D, party});
        return rows;
    }
    // The bank's side for the five two-row kinds: debited by what comes in.
    const bool bankDebit = d.code == QLatin1String("Chq Recd") || d.code == QLatin1String("Deposit");
    return {{A::Bank, t.basic, bankDebit ? D : C, party}, {A::Party, t.basic, bankDebit ? C : D, bank}};
}

namespace {
// Writes the parsed amounts into the draft and reports the first text it refuses. The expenses
// text is looked at only for kinds that carry expenses, so leftover text in that box cannot block
// another kind.
SaveStop takeAmounts(BankEntryDraft &d, const QString &amountText, const QString &chargesText)
{
    // A text that is no amount is refused, never read as the number it
    // begins with (0 for "UTR778899", 12 for "12abc").
    using AmountText::Sign;
    if (const QString refusal = AmountText::Refusal({{QStringLiteral("Amount"), amountText, Sign::NotNegative, AmountText::kPaise}});
        !refusal.isEmpty()) {
        MsgBox::Show(refusal, MsgBox::vbInformation);
        return SaveStop::Amount;
    }
    d.amount = AmountText::PaiseOf(amountText);
    // Cleared before the kind is tested, so a kind without expenses cannot keep charges from an
    // earlier reading of the draft.
    d.charges = 0;
    const BankKind *k = KindByCode(d.code);
    if (k && k->expenses) {
        if (const QString refusal =
                AmountText::Refusal({{QStringLiteral("Expenses"), chargesText, Sign::NotNegative, AmountText::kPaise}});
            !refusal.isEmpty()) {
            MsgBox::Show(refusal, MsgBox::vbInformation);
            return SaveStop::Charges;
        }
        d.charges = AmountText::PaiseOf(chargesText);
    }
    return SaveStop::None;
}
}  // namespace

// Runs the checks in a fixed order and returns at the first that fails; the result tells the
// caller which one it was. The draft is changed on the way: amount and charges are filled from the
// texts, and SaveEntry relies on them.
SaveStop CheckSave(BankEntryDraft &d, const QString &amountText, const QString &chargesText)
{
    // An update is tested on its old date as well as its new one. Otherwise an entry could be
    // moved out of a frozen period by giving it an open date.
    if (!CheckBankFreeze(d.date) || (d.update && d.storedDate.isValid() && !CheckBankFreeze(d.storedDate)))
        return SaveStop::Freeze;
    if (const SaveStop stop = takeAmounts(d, amountText, chargesText); stop != SaveStop::None)
        return stop;
    // The parsing step refuses negative amounts but lets zero through, so zero is stopped here.
    if (!(d.amount > 0)) {
        MsgBox::Show(QStringLiteral("Enter Amount First"), MsgBox::vbInformation);
        return SaveStop::Amount;
    }
    const BankKind *k = KindByCode(d.code);
    if (k && k->expenses && d.charges < 0) {
        MsgBox::Show(QStringLiteral("Expenses can't be less than zero"), MsgBox::vbInformation, QString(""));
        return SaveStop::Charges;
    }
    if (d.partyName.isEmpty()) {
        MsgBox::Show(QStringLiteral("Fill Up Party Name"), MsgBox::vbInformation, QString(""));
        return SaveStop::Party;
    }
    if (d.bankName.isEmpty()) {
        MsgBox::Show(QStringLiteral("Select Bank Name"), MsgBox::vbInformation, QString(""));
        return SaveStop::Bank;
    }
    // As with the freeze, an update needs both the new and the stored date inside the financial
    // year. A stored date that is not valid is left out of the test.
    if (!IsDateInFinancialYear(d.date) || (d.update && d.storedDate.isValid() && !IsDateInFinancialYear(d.storedDate)))
        return SaveStop::Year;
    return SaveStop::None;
}

// Deleting depends on the freeze alone; the financial year is not tested here.
bool CheckDelete(const QDate &storedDate)
{
    return CheckBankFreeze(storedDate);
}

// Writes a new entry or replaces a stored one, and returns its id. Trouble with the kind, the
// accounts or a vanished entry is thrown as VoucherError. The accounts are found by the draft's
// names; its bankId and partyId are not read here.
qint64 SaveEntry(const Db &db, const BankEntryDraft &d, const QString &userId, const QString &userName)
{
    using VoucherStore::VoucherError;
    const BankKind *kind = KindByCode(d.code);
    // PostingPlan would treat an unknown code as a plain two-row entry that credits the bank, so
    // such a code must not get past this point.
    if (!kind)
        throw VoucherError(QStringLiteral("Choose the kind of bank entry."));
    const auto bank = VoucherStore::ReadAccountByName(db, d.bankName);
    if (!bank)
        throw VoucherError(QStringLiteral("The bank \"%1\" is not an account.").arg(d.bankName));
    const auto party = VoucherStore::ReadAccountByName(db, d.partyName);
    if (!party)
        throw VoucherError(QStringLiteral("The party \"%1\" is not an account.").arg(d.partyName));
    const std::vector<PlannedRow> plan = PostingPlan(d);
    std::optional<VoucherStore::AccountCopy> charges;
    // The charges account is read only if the plan has a charges row. This test is what makes it
    // valid to dereference charges in the posting loop below.
    for (const PlannedRow &r : plan)
        if (r.account == PlannedRow::Charges && !(charges = VoucherStore::ReadAccount(db, kBankChargesAccount)))
            throw VoucherError(QStringLiteral("The bank charges account is missing."));

    VoucherStore::VoucherWriter w(db);
    if (d.update) {
        // The lookup covers bank entry codes only, so an id that belongs to another type of
        // voucher is refused too and its rows are not replaced.
        if (!StoredEntryDate(db, d.voucherId))
            throw VoucherError(QStringLiteral("This bank entry no longer exists."));
        w.rewrite(d.voucherId, bank_entry_draft::ownTables());
    } else {
        w.takeNewId();
    }
    const qint64 id = w.id();
    const VoucherStore::VoucherHead head{id, d.date, d.code};
    // Built once, so the ledger rows of one entry carry the same text. The remarks alone travel
    // separately as the short narration.
    const QString om6 = PostingNarration(d.code, d.chequeNo, d.narration);
    for (const PlannedRow &r : plan) {
        VoucherStore::Posting p;
        p.account = r.account == PlannedRow::Bank ? *bank : r.account == PlannedRow::Party ? *party : *charges;
        p.amount = r.amount;
        p.dc = r.dc;
        p.ot5 = r.ot5;
        p.om6 = om6;
        p.shortNarration = d.narration;
        p.extra = {{QStringLiteral("OT1"), DbValue::text(d.chequeNo)},
                   {QStringLiteral("OT2"), DbValue::text(d.chequeDate)},
                   {QStringLiteral("ON5"), 0}};
        w.post(head, p);
    }
    const BankTotals t = ComputeTotals(d);
    // Stays null unless an issued cheque names a book and its number matches a leaf there. The
    // leaf's id in ON1 is what takes it off the UnusedLeaves list. A number that matches no leaf
    // is still saved, without the link.
    QVariant on1;
    if (d.code == QLatin1String("Chq Issd") && d.chequeBook != QLatin1String("N.A."))
        if (const auto leaf = LeafId(db, bank->id, d.chequeBook, d.chequeNo))
            on1 = *leaf;
    // Works on a copy, because replace changes the string in place and ChequeDate below must keep
    // the text as typed. The parsed date goes to OD1.
    const QDate chequeDate = ParseUserDate(QString(d.chequeDate).replace(QLatin1Char('.'), QLatin1Char('-')));
    // TotalAmount includes the charges, while BasicAmount and BillSundryAmount hold the two parts.
    // ReadEntry rebuilds the draft from the parts. SupplierName carries the cheque book's name.
    w.insert(QStringLiteral("Voucher"),
             {{QStringLiteral("VoucherID"), id},
              {QStringLiteral("EntryDate"), DbValue::isoDate(d.date)},
              {QStringLiteral("TransactionType"), d.code},
              {QStringLiteral("VchNo"), 0},
              {QStringLiteral("LongNarration"), DbValue::text(d.narration)},
              {QStringLiteral("TotalAmount"), t.total},
              {QStringLiteral("ChequeNo"), DbValue::text(d.chequeNo)},
              {QStringLiteral("ChequeDate"), DbValue::text(d.chequeDate)},
              {QStringLiteral("SupplierName"), DbValue::text(d.chequeBook)},
              {QStringLiteral("AccountID"), bank->id},
              {QStringLiteral("AccountName"), DbValue::text(bank->name)},
              {QStringLiteral("PartyID"), party->id},
              {QStringLiteral("PartyName"), DbValue::text(party->name)},
              {QStringLiteral("BasicAmount"), t.basic},
              {QStringLiteral("BillSundryAmount"), t.charges},
              {QStringLiteral("UserID"), DbValue::text(userId)},
              {QStringLiteral("UserName"), DbValue::text(userName)},
              {QStringLiteral("SupplierID"), 0},
              {QStringLiteral("ON1"), on1},
              {QStringLiteral("OD1"), DbValue::isoDate(chequeDate)},
              {QStringLiteral("SubType"), DbValue::text(QString())}});
    w.commit();
    return id;
}

// Returns false, with nothing deleted, when the id is missing or is not a bank entry. The test and
// the removal share one transaction.
bool DeleteEntry(const Db &db, qint64 voucherId)
{
    DbTransaction tx(db);
    if (!StoredEntryDate(db, voucherId))
        return false;
    VoucherStore::DeleteVoucher(db, voucherId, {QStringLiteral("Ledger"), QStringLiteral("Voucher"),
                                                QStringLiteral("VoucherMaster")});
    tx.commit();
    return true;
}

// No value means there is no bank entry with this id. SaveEntry and DeleteEntry use it as an
// existence test and look only at whether a value came back, not at the date.
std::optional<QDate> StoredEntryDate(const Db &db, qint64 voucherId)
{
    // The voucher id is bound first because its placeholder stands before the IN list; codeList
    // adds the codes after it.
    QVariantList p{voucherId};
    const QString in = bank_entry_draft::codeList(KindCodes(), &p);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ? AND TransactionType IN (%1)").arg(in), p);
    if (!q.next())
        return std::nullopt;
    return DbValue::fromStoredDate(q.value(0));
}

// Gives a draft ready for editing, or no value if the id is not a bank entry. The update flag and
// storedDate set here are what make CheckSave test the old date too.
std::optional<BankEntryDraft> ReadEntry(const Db &db, qint64 voucherId)
{
    QVariantList p{voucherId};
    const QString in = bank_entry_draft::codeList(KindCodes(), &p);
    QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, EntryDate, TransactionType, coalesce(AccountID, 0), "
                                          "coalesce(AccountName, ''), coalesce(PartyID, 0), coalesce(PartyName, ''), "
                                          "coalesce(BillSundryAmount, 0), coalesce(BasicAmount, 0), "
                                          "coalesce(ChequeNo, ''), coalesce(ChequeDate, ''), "
                                          "coalesce(LongNarration, ''), coalesce(SupplierName, ''), ON1 "
                                          "FROM Voucher WHERE VoucherID = ? AND TransactionType IN (%1)")
                               .arg(in),
                           p);
    if (!q.next())
        return std::nullopt;
    BankEntryDraft d;
    d.voucherId = q.value(0).toLongLong();
    d.update = true;
    d.date = d.storedDate = DbValue::fromStoredDate(q.value(1));
    d.code = q.value(2).toString();
    d.bankId = q.value(3).toLongLong();
    d.bankName = q.value(4).toString();
    d.partyId = q.value(5).toLongLong();
    d.partyName = q.value(6).toString();
    // The table holds rupees and the draft holds paise: a stored 25.5 becomes 2550.
    d.charges = AmountText::ToPaise(q.value(7).toDouble());
    d.amount = AmountText::ToPaise(q.value(8).toDouble());
    d.chequeNo = q.value(9).toString();
    d.chequeDate = q.value(10).toString();
    d.narration = q.value(11).toString();
    // The total as stored, not worked out again from amount and charges.
    d.storedTotal = db.scalar(QStringLiteral("SELECT coalesce(TotalAmount, 0) FROM Voucher WHERE VoucherID = ?"),
                              {d.voucherId})
                        .toDouble();
    // The book comes back by name; an older entry that kept only the leaf
    // id in ON1 finds its book through the leaf.
    d.chequeBook = q.value(12).toString();
    if (d.chequeBook.isEmpty() && !q.value(13).isNull())
        d.chequeBook = db.scalar(QStringLiteral("SELECT BookName FROM ChequeStatus WHERE ChequeStatusID = ?"),
                                 {q.value(13)})
                           .toString();
    // "N.A." stands for no book. It is the first choice in ChequeBookNames, and SaveEntry skips
    // the leaf lookup when it sees it.
    if (d.chequeBook.isEmpty())
        d.chequeBook = QStringLiteral("N.A.");
    return d;
}

std::vector<NamedId> BankAccounts(const Db &db, const std::vector<int> &groups)
{
    QVariantList p;
    QStringList marks;
    for (int g : groups) {
        marks << QStringLiteral("?");
        p << g;
    }
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName FROM Account WHERE AccountsGroupID IN (%1) "
                                          "ORDER BY AccountName")
                               .arg(marks.join(QLatin1Char(','))),
                           p);
    std::vector<NamedId> out;
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

// Lists either the cash group alone or everything outside it. An account with no group is compared
// as 0, since a NULL would fail the <> test and the account would drop out of the list.
std::vector<NamedId> PartyAccounts(const Db &db, bool cashOnly)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName FROM Account WHERE %1 ORDER BY AccountName")
                               .arg(cashOnly ? QStringLiteral("AccountsGroupID = ?")
                                             : QStringLiteral("coalesce(AccountsGroupID, 0) <> ?")),
                           {kCashGroup});
    std::vector<NamedId> out;
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

std::optional<qint64> AccountIdByName(const Db &db, const QString &name)
{
    if (const auto a = VoucherStore::ReadAccountByName(db, name))
        return a->id;
    return std::nullopt;
}

// "N.A." comes first even for a bank without books, so the list is never empty.
QStringList ChequeBookNames(const Db &db, qint64 bankId)
{
    QStringList out{QStringLiteral("N.A.")};
    QSqlQuery q = db.query(QStringLiteral("SELECT BookName FROM ChequeBook WHERE AccountID = ? ORDER BY BookName"), {bankId});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// A leaf counts as used while an issued cheque holds its id in ON1. No flag is kept on the leaf,
// so deleting the voucher makes it available again. Sorting by number puts 9 before 10; the text
// decides between equal numbers such as "09" and "9".
QStringList UnusedLeaves(const Db &db, qint64 bankId, const QString &book)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT s.ChequeNumber FROM ChequeStatus s WHERE s.BookName = ? AND s.AccountID = ? "
                                          "AND NOT EXISTS (SELECT 1 FROM Voucher v WHERE v.TransactionType = 'Chq Issd' "
                                          "AND v.ON1 = s.ChequeStatusID) "
                                          "ORDER BY CAST(s.ChequeNumber AS INTEGER), s.ChequeNumber"),
                           {book, bankId});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Compares the number as text after trimming, so "1" does not find leaf "000001". If several
// leaves match, the lowest id is taken.
std::optional<qint64> LeafId(const Db &db, qint64 bankId, const QString &book, const QString &number)
{
    if (number.trimmed().isEmpty())
        return std::nullopt;
    const QVariant v = db.scalar(QStringLiteral("SELECT ChequeStatusID FROM ChequeStatus WHERE AccountID = ? AND BookName = ? "
                                                "AND ChequeNumber = ? ORDER BY ChequeStatusID LIMIT 1"),
                                 {bankId, book, number.trimmed()});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// Creates the book and one row for each leaf in a single transaction, so a failure before the
// commit does not leave half a book. Bad input is thrown as VoucherError.
void AddChequeBook(const Db &db, qint64 bankId, const QString &bookName, const QString &firstLeaf,
                   const QString &lastLeaf)
{
    using VoucherStore::VoucherError;
    const QString name = bookName.trimmed();
    // "N.A." is refused in upper or lower case because that name marks an entry without a book.
    if (name.isEmpty() || name.compare(QLatin1String("N.A."), Qt::CaseInsensitive) == 0)
        throw VoucherError(QStringLiteral("Enter the book's name."));
    if (bankId <= 0 || !VoucherStore::ReadAccount(db, bankId))
        throw VoucherError(QStringLiteral("Select the bank first."));
    // Twelve digits fit easily in a qint64, so the conversions below cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,12}$"));
    const QString first = firstLeaf.trimmed(), last = lastLeaf.trimmed();
    if (!digits.match(first).hasMatch() || !digits.match(last).hasMatch())
        throw VoucherError(QStringLiteral("The first and last leaf are cheque numbers."));
    const qint64 from = first.toLongLong(), to = last.toLongLong();
    if (to < from)
        throw VoucherError(QStringLiteral("The last leaf comes before the first."));
    // Both ends are leaves: 1 to 1000 differs by 999 and passes, 1 to 1001 differs by 1000 and is
    // refused.
    if (to - from >= 1000)
        throw VoucherError(QStringLiteral("A book holds at most 1000 leaves."));
    DbTransaction tx(db);
    if (db.scalar(QStringLiteral("SELECT count(*) FROM ChequeBook WHERE AccountID = ? AND BookName = ?"), {bankId, name})
            .toLongLong() > 0)
        throw VoucherError(QStringLiteral("The bank has a book of that name already."));
    db.exec(QStringLiteral("INSERT INTO ChequeBook (ChequeBookID, BookName, AccountID) VALUES (?, ?, ?)"),
            {db.NextIdMaxPlusOne(QStringLiteral("ChequeBook"), QStringLiteral("ChequeBookID")), name, bankId});
    // The first free id is read once and counted up in the loop, which holds as long as nothing
    // else adds leaves during this transaction.
    qint64 leafId = db.NextIdMaxPlusOne(QStringLiteral("ChequeStatus"), QStringLiteral("ChequeStatusID"));
    // The first leaf's length sets the zero padding: "000998" to "001001" gives 000998, 000999,
    // 001000, 001001. It is a minimum width, so "98" to "101" runs 98, 99, 100, 101.
    const int width = int(first.size());
    for (qint64 n = from; n <= to; ++n)
        db.exec(QStringLiteral("INSERT INTO ChequeStatus (ChequeStatusID, ChequeNumber, BookName, AccountID) "
                               "VALUES (?, ?, ?, ?)"),
                {leafId++, QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')), name, bankId});
    tx.commit();
}

// An empty result means there is nothing to warn about. The bank is matched by the name stored on
// the voucher, and of several matches the one with the lowest voucher id is named.
QString DuplicateChequeWarning(const Db &db, const QString &bankName, const QString &chequeNo)
{
    if (chequeNo.isEmpty())
        return {};
    QSqlQuery q = db.query(QStringLiteral("SELECT PartyName, EntryDate FROM Voucher WHERE AccountName = ? AND ChequeNo = ? "
                                          "AND TransactionType = 'Chq Issd' ORDER BY VoucherID LIMIT 1"),
                           {bankName, chequeNo});
    if (!q.next())
        return {};
    return QStringLiteral("Cheque No. ") + chequeNo + QStringLiteral(" has been already punched\nParty : ") +
           q.value(0).toString() + QStringLiteral("\nDate : ") + FormatDMY(DbValue::fromStoredDate(q.value(1)));
}

QStringList Narrations(const Db &db, const QString &caption)
{
    QStringList out;
    QSqlQuery q = db.query(QStringLiteral("SELECT StdNarrationName FROM StdNarration WHERE Entry = ? ORDER BY StdNarrationName"),
                           {caption});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// No value means no date is proposed. This happens when the option cannot be read or when the
// last-voucher date falls outside the given range; that date is not moved to the nearest end.
std::optional<QDate> ProposedEntryDate(const Db &db, const QDate &minDate, const QDate &maxDate, const QDate &today)
{
    QString setting;
    try {
        setting = db.scalar(QStringLiteral("SELECT OT15 FROM Options ORDER BY rowid LIMIT 1")).toString();
    } catch (const DbError &) {
        return std::nullopt;
    }
    if (setting != QLatin1String("Show Last Voucher Date"))
        return EntryDatePolicy::ProposedDate(db, QString(), minDate, maxDate, today);
    QVariantList p;
    const QString in = bank_entry_draft::codeList(ProposalCodes(), &p);
    QDate d;
    try {
        d = DbValue::fromStoredDate(
            db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher WHERE TransactionType IN (%1)").arg(in), p));
    } catch (const DbError &) {
    }
    // Reached with an invalid date both when the query failed and when there are no vouchers yet;
    // today then stands in and must still pass the range test.
    if (!d.isValid())
        d = today;
    if (!bank_entry_draft::inYear(d, minDate, maxDate))
        return std::nullopt;
    return d;
}

// The completed text, date and validity are copied over together, so the date is filled in even
// when valid is false. Test valid before using it.
TypedDate CompleteEntryDate(const QString &typed, const QDate &today, const QDate &yearStart, const QDate &yearEnd,
                            const QDate &pickerDate)
{
    const QString t = EntryDatePolicy::WithCurrentMonth(typed.trimmed(), today);
    const PeriodDates::Completion c = PeriodDates::Complete(t, false, yearStart, yearEnd, pickerDate, yearStart.year(),
                                                            yearEnd.year());
    TypedDate out;
    out.valid = c.valid;
    out.boxText = c.boxText;
    out.date = c.pickerDate;
    return out;
}

// An empty box is valid and gives an empty date, since a cheque date is optional. Text that cannot
// be read comes back with valid false. A full date is not held to the financial year.
TypedDate CompleteChequeDate(const QString &typed, const QDate &yearStart, const QDate &yearEnd)
{
    TypedDate out;
    QString t = typed.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    if (t.isEmpty()) {
        out.valid = true;
        return out;
    }
    // Matches a day and month without a year, with or without a closing separator, such as "5-4"
    // or "5/4/".
    static const QRegularExpression dayMonth(QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})[-/]?$"));
    const QRegularExpressionMatch m = dayMonth.match(t);
    QDate d;
    if (m.hasMatch()) {
        const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
        // Picks the year that puts the day inside the financial year. For April 2024 to March
        // 2025, "15-6" becomes 15 June 2024; "10-2" would fall before the start in 2024, so it
        // becomes 10 February 2025. A day such as 31-2 is invalid in both years and is refused
        // below.
        const QDate inStart(yearStart.year(), month, day);
        d = bank_entry_draft::inYear(inStart, yearStart, yearEnd) ? inStart : QDate(yearEnd.year(), month, day);
    } else {
        d = ParseUserDate(t);
    }
    if (!d.isValid())
        return out;
    out.valid = true;
    out.date = d;
    out.boxText = FormatDMY(d);
    return out;
}

std::vector<DayRow> DayList(const Db &db, qint64 bankId, const QString &code, const QDate &date)
{
    // "+AccountID": the kind and day narrow the vouchers to a handful, where
    // a busy bank's id alone names a year of them. The day is whole, as the
    // books count it: an entry stored with a time is of its day.
    QVariantList params{bankId, code};
    // Adds its own values to params after the bank and the code, so the day condition must stay
    // behind those two placeholders in the SQL.
    const QString day = Balance::DaysCondition(date, date, &params);
    QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, coalesce(PartyName, ''), coalesce(ChequeNo, ''), "
                                          "coalesce(ChequeDate, ''), coalesce(BasicAmount, 0), coalesce(BillSundryAmount, 0), "
                                          "coalesce(TotalAmount, 0), coalesce(LongNarration, '') FROM Voucher "
                                          "WHERE +AccountID = ? AND TransactionType = ? AND %1 "
                                          "ORDER BY EntryDate, VchNo, VoucherID")
                               .arg(day),
                           params);
    std::vector<DayRow> out;
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       Format2(q.value(4).toDouble()), Format2(q.value(5).toDouble()), Format2(q.value(6).toDouble()),
                       q.value(7).toString()});
    return out;
}

QString BalanceText(double balance)
{
    return QStringLiteral("(Bal = ") + FormatDrCr(balance) + QLatin1Char(')');
}

// Takes the opening balance as a signed figure, where PartyBalance takes it by side. If no balance
// comes back, 0 is returned, so a caller cannot tell that from a true zero.
double BankBalance(const Db &db, qint64 bankId, const QDate &date)
{
    Balance::Variant v;
    v.opening = Balance::Opening::Signed;
    v.books = Balance::Books::Full;
    v.bound = Balance::Bound::OnOrBefore;
    return Balance::OfAccount(db, bankId, v, date).value_or(0);
}

double PartyBalance(const Db &db, qint64 partyId, const QDate &onOrBefore)
{
    Balance::Variant v;
    v.opening = Balance::Opening::BySide;
    v.books = Balance::Books::Full;
    // Without a valid date the balance covers all dates instead of stopping at one.
    v.bound = onOrBefore.isValid() ? Balance::Bound::OnOrBefore : Balance::Bound::None;
    return Balance::OfAccount(db, partyId, v, onOrBefore).value_or(0);
}

// Replaces the whole content of the Printing table with the ticked rows, so an empty selection
// leaves it empty. The firm's heading is read from the company database before the transaction on
// the catalog opens.
void StageCheques(const Db &catalog, const Db &company, const std::vector<TickedRow> &rows, const QDate &date)
{
    const QStringList firm = ReportPrintPipeline::CompanyHeaderValues(company, ReportPrintPipeline::StandardCompanyHeader());
    DbTransaction tx(catalog);
    catalog.exec(QStringLiteral("DELETE FROM Printing"));
    for (const TickedRow &t : rows) {
        // The order must follow the column list below: nine values from here, then the heading
        // values for c1 to c7, which therefore have to be exactly seven. The total arrives as
        // text, so Val turns it into a number for N5 and for the amount in words.
        QVariantList p{t.row.chequeNo, t.row.partyName, t.row.amount,   t.row.remarks,
                       FormatDMY(date), t.row.chequeDate, t.position, Val(t.row.total),
                       AmountInWords(Val(t.row.total))};
        for (const QString &f : firm)
            p << f;
        catalog.exec(QStringLiteral("INSERT INTO Printing (T15, T16, T17, T20, T21, T22, N1, N5, M1, c1, c2, c3, c4, c5, "
                                    "c6, c7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     p);
    }
    tx.commit();
}

QString ChequeLayout()
{
    return QStringLiteral("BankCheque.rpt");
}

QString VoucherLayout()
{
    return QStringLiteral("BankTran.rpt");
}

}  // namespace BankEntries
