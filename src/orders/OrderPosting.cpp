/*
 * Saves an order as the rows of one voucher, and deletes such a voucher. A save first runs
 * checkSave, which settles the party and series in the draft, refuses what can't be stored and
 * fills a Lookups with the accounts and dates the rows need. SaveOrder then opens a VoucherWriter,
 * settles the numbers again and passes the writer through the row functions, which share the
 * draft, the Lookups and one voucher id, and commits last. The order of the steps matters: the VAT
 * rows and the sales credits are summed from the Inventory rows written before them. Refusals and
 * errors are shown to the user, and the outcome tells the caller whether the work was done and
 * which control gets the focus.
 */
#include "orders/OrderPosting.h"

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "masters/VoucherNumberingStore.h"
#include "orders/OrderDraft.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

namespace Orders {

namespace orderposting {

using VoucherStore::AccountCopy;
using VoucherStore::Posting;
using VoucherStore::Row;
using VoucherStore::VoucherHead;

// Fixed accounts of every company's chart.
constexpr qint64 kCashAccount = 1;
// Besides being an account that items may name, this is where postSales credits lines whose own
// sales account can't be used, so checkLookups demands it for every order.
constexpr qint64 kDefaultSalesAccount = 4;
constexpr qint64 kRoundOffAccount = 32;
constexpr qint64 kSGSTAccount = 901;
constexpr qint64 kCGSTAccount = 902;
constexpr qint64 kIGSTAccount = 903;

// The id passes through a double, which is exact for whole numbers up to 2^53, and the cast drops
// any fraction: a value of 12.7 becomes 12. DeleteOrder parses its id more strictly and doesn't
// use this.
qint64 idOf(const QString &text) { return static_cast<qint64>(Num(text)); }
QVariant textOf(const QString &s) { return DbValue::text(s); }

// A refusal: shown, with the control that gets the focus.
struct Refusal {
    QString text, focus, title;
};

void showRefusal(const Refusal &r)
{
    // An empty text shows nothing, yet checkSave still refuses the save, so a refusal built
    // without a text would stop the user silently.
    if (!r.text.isEmpty())
        MsgBox::Show(r.text, MsgBox::vbInformation, r.title);
}

// Everything the rows need that is looked up before writing, so that no
// step can fail half-way for want of an account.
struct Lookups {
    // The accounts without a flag beside them (cash, taxes, round off) are filled only when the
    // bill has an amount for them. Whoever posts to one must test the same amount as checkLookups
    // did, or the posting goes to an empty account.
    AccountCopy party, cash, card, ewallet, bank, sgst, cgst, igst, roundOff, defaultSales;
    QString partyType;
    // True when the account name in the box matched an account, whatever the amount; voucherRow
    // stores the account's id only then.
    bool hasCard = false, hasEwallet = false, hasBank = false;
    // Keyed by account id, so two charges on the same account share one entry.
    QHash<qint64, AccountCopy> chargeAccounts;
    // Both stay invalid when their box is blank, and voucherRow then leaves the column out.
    QDate dueDate, tryDate;
};

// One payment box with what is needed to refuse it. The name is a pointer into the draft's
// payment, so a box must not outlive the draft; it is null for cash, which has a fixed account and
// no name to look up.
struct PaymentBox {
    const char *caption;
    const char *focus;
    double amount;
    const QString *accountName;
};

// The round off posted to account 32: the bill's own round off and, when
// every line is rounded to whole rupees, each line's rounding as well (what
// the line amount holds beyond its taxable value and the taxes posted).
double postedRoundOff(const OrderDraft &d)
{
    // Example with lines rounded: taxable 100.20, SGST 2.51, CGST 2.51 and an amount of 105 give
    // 105 - 100.20 - 2.51 - 2.51 = -0.22. With a bill round off of 0 the result is -0.22, which
    // postTaxes debits as 0.22. The credits of 105.22 then match the 105 of the bill plus that
    // debit.
    double r = Num(d.totals.roundOff);
    if (d.roundEachItem == QLatin1String("Y")) {
        for (const LineRow &line : d.lines)
            r += Num(line[kAmount]) - Num(line[kTaxableAmt]) - Num(line[kSGSTAmt]) - Num(line[kCGSTAmt])
                 - Num(line[kIGSTAmt]);
    }
    // Subtracting doubles can leave a tiny remainder where the true result is zero. Rounding
    // removes it; otherwise the comparisons with zero in checkLookups and postTaxes would ask for
    // an account and post a meaningless amount.
    return Round2(r);
}

// A date typed in a "dd-MM-yyyy" box; invalid when the text is none.
QDate typedDate(const QString &text)
{
    // The box's own layout is tried first, so 05-06-2024 is read as 5 June. Only a text that
    // doesn't fit it goes to the looser ParseUserDate.
    const QDate strict = QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy"));
    return strict.isValid() ? strict : ParseUserDate(text);
}

// Reads one of the fixed accounts into the given slot. Nothing returned means success; on a
// refusal the slot is left untouched. The refusal names no control, since no box on the screen can
// put a missing chart account right.
std::optional<Refusal> fixedAccount(const Db &db, qint64 id, const char *role, AccountCopy &into)
{
    const auto a = VoucherStore::ReadAccount(db, id);
    if (!a)
        return Refusal{QStringLiteral("The %1 account (%2) is missing from the chart of accounts").arg(QLatin1String(role)).arg(id),
                       QString(), QString()};
    into = *a;
    return std::nullopt;
}

// The checks that follow the screen's own: dates the rows store, payment
// accounts, fixed accounts and charge accounts. Fills the look-ups.
std::optional<Refusal> checkLookups(const OrderDraft &d, const Db &db, Lookups &k)
{
    // checkSave has already matched the party name; this reads the whole account by the id in the
    // draft, for the balance posting.
    const auto party = VoucherStore::ReadAccount(db, idOf(d.accountId));
    if (!party)
        return Refusal{QStringLiteral("Party Name is not Valid"), QStringLiteral("txtAccount"), QString()};
    k.party = *party;
    // Kept for the OT5 column of the VAT rows; a party without a type gives an empty text.
    k.partyType = db.scalar(QStringLiteral("SELECT PartyType FROM Account WHERE AccountID = ?"), {k.party.id}).toString();

    // A blank box is allowed and means no date, while a text that can't be read as a date is
    // refused rather than dropped. The try date below follows the same rule.
    if (!d.deliveryDate.text.trimmed().isEmpty()) {
        k.dueDate = typedDate(d.deliveryDate.text);
        if (!k.dueDate.isValid())
            return Refusal{QStringLiteral("Deliver Date is not valid"), QStringLiteral("txtDeliveryDate"), QString()};
    }
    if (!d.tryDate.text.trimmed().isEmpty()) {
        k.tryDate = typedDate(d.tryDate.text);
        if (!k.tryDate.isValid())
            return Refusal{QStringLiteral("Try Date is not valid"), QStringLiteral("txtTryDate"), QString()};
    }

    const Payment &p = d.payment;
    const PaymentBox boxes[] = {
        {"Cash Amt.", "txtCashAmt", Num(p.cash), nullptr},
        {"Card Account", "cboCardAccountName1", Num(p.card), &p.cardAccount},
        {"eWallet Account", "cboeWalletAccountName", Num(p.ewallet), &p.ewalletAccount},
        {"Bank Account", "cboBankAccountName", Num(p.cheque), &p.bankAccount},
    };
    // A text that is no amount is refused, never read as the number it
    // begins with; a negative amount would lower the receipt without a
    // posting of its own, so the order would not balance. Both in the words
    // the box tells them with, naming it.
    if (const auto refused = RefusedPaymentAmount(p))
        return Refusal{refused->message, refused->control, QString()};
    // These two arrays run parallel to the boxes: entry i receives the account and the flag of box
    // i. The null entries stand for cash, which is why the loop starts at 1. A box added or moved
    // must be added or moved in all three.
    AccountCopy *targets[] = {nullptr, &k.card, &k.ewallet, &k.bank};
    bool *found[] = {nullptr, &k.hasCard, &k.hasEwallet, &k.hasBank};
    for (int i = 1; i < 4; ++i) {
        // The name is looked up even when the amount is zero, so a chosen account is stored with
        // the order. An unknown or blank name is refused only when money was entered against it: a
        // blank card account passes with an amount of 0 and is refused with 500.
        const QString &name = *boxes[i].accountName;
        const auto a = name.isEmpty() ? std::nullopt : VoucherStore::ReadAccountByName(db, name);
        if (a) {
            *targets[i] = *a;
            *found[i] = true;
        } else if (boxes[i].amount > 0) {
            return Refusal{QStringLiteral("%1 is not Valid").arg(QLatin1String(boxes[i].caption)),
                           QLatin1String(boxes[i].focus), QString()};
        }
    }

    // From here to the round off, each fixed account is required only if a posting will use it, so
    // a company without an IGST account can still save orders that carry no IGST. The conditions
    // repeat those in postPayments and postTaxes; change them together.
    if (Num(p.cash) > 0)
        if (auto r = fixedAccount(db, kCashAccount, "Cash", k.cash))
            return r;
    if (Num(d.totals.sgst) > 0)
        if (auto r = fixedAccount(db, kSGSTAccount, "SGST", k.sgst))
            return r;
    if (Num(d.totals.cgst) > 0)
        if (auto r = fixedAccount(db, kCGSTAccount, "CGST", k.cgst))
            return r;
    if (Num(d.totals.igst) > 0)
        if (auto r = fixedAccount(db, kIGSTAccount, "IGST", k.igst))
            return r;
    if (postedRoundOff(d) != 0)
        if (auto r = fixedAccount(db, kRoundOffAccount, "Round Off", k.roundOff))
            return r;
    // Required without a condition, because whether some line falls back to it is known only when
    // postSales reads the stored lines, after writing has begun.
    if (auto r = fixedAccount(db, kDefaultSalesAccount, "Sales", k.defaultSales))
        return r;

    // Charges are looked up whatever their amount, since writeCharges posts every one of them and
    // takes its account from this map without testing that it is there.
    for (const ChargeRow &c : d.charges) {
        const qint64 id = idOf(c[kChargeAccountID]);
        const auto a = VoucherStore::ReadAccount(db, id);
        if (!a)
            return Refusal{QStringLiteral("The account of the charge %1 is missing from the chart of accounts").arg(c[kParticulars]),
                           QString(), QString()};
        k.chargeAccounts.insert(id, *a);
    }
    return std::nullopt;
}

// The figures of the bill as the window shows them: each line's tax, its
// parts and its amount, and the bill's tax, parts, round off and total.
QStringList shownFigures(const OrderDraft &d)
{
    // The result is one flat list in a fixed order, six texts for each line and six for the bill,
    // so two lines give 18. Both drafts go through the same formatting, so a difference too small
    // to show in Format2's text doesn't count, while an added or removed line makes the lists
    // unequal by length alone.
    QStringList f;
    for (const LineRow &line : d.lines)
        for (const int column : {kTax, kSGSTAmt, kCGSTAmt, kIGSTAmt, kAddTaxAmt, kAmount})
            f << Format2(Num(line[column]));
    const Totals &t = d.totals;
    for (const QString *total : {&t.tax, &t.sgst, &t.cgst, &t.igst, &t.roundOff, &t.amount})
        f << Format2(Num(*total));
    return f;
}

QString billTaxText(const Totals &t)
{
    return QStringLiteral("tax %1 (SGST %2, CGST %3, IGST %4) and total %5")
        .arg(Format2(Num(t.tax)), Format2(Num(t.sgst)), Format2(Num(t.cgst)), Format2(Num(t.igst)), Format2(Num(t.amount)));
}

// Empty when the bill the save worked out again is the bill shown, else the
// refusal: the save stores only figures the window showed.
QString reworkedRefusal(const OrderDraft &shown, const OrderDraft &worked)
{
    // Only the figures are compared. A party or series that was resolved to something else is
    // accepted as long as the taxes and amounts come out the same.
    if (shownFigures(shown) == shownFigures(worked))
        return {};
    // The four texts go in with a single arg call, which replaces all markers at once; with
    // chained calls, a party name containing a marker such as %3 would itself be filled in. The
    // names and the first figures come from the reworked draft, the last figures from the shown
    // one.
    return QStringLiteral("Worked out with the party \"%1\" and the series \"%2\" the boxes hold, this bill has %3, "
                          "where the window showed %4.\nNothing was saved: the window now shows the bill worked out "
                          "again. Check it and save again.")
        .arg(worked.account, worked.saleTypeName, billTaxText(worked.totals), billTaxText(shown.totals));
}

// The screen's checks in their order, then the look-ups. True when the
// save may write; a refusal has been shown.
bool checkSave(OrderDraft &d, const Db &db, Lookups &k, PostingOutcome &out)
{
    // Zero for a new order; for an update it is the order's own voucher id, passed to the
    // duplicate check and used to read the stored date.
    const qint64 ownId = d.updating ? idOf(d.voucherId) : 0;
    // Asked before anything else, so a user without the right sees no other message and the draft
    // stays untouched.
    if (!UserRights::RequireAction(UserRights::kOrder, d.updating ? UserRights::Right::Modify : UserRights::Right::Add))
        return false;
    // The bill as the window shows it, which is what the save stores or
    // refuses, never figures worked out anew behind it.
    const OrderDraft shown = d;
    // This may change the draft, which is why the copy above is taken first. The result is acted
    // on only after the check for an empty order, to keep the order of the messages.
    const bool partyFound = GETAccountID(d, db);
    // Shows the refusal, hands its control to the outcome and returns false, so that a check can
    // refuse in one statement. The checks below that return false directly leave the focus empty.
    auto refuse = [&](const Refusal &r) {
        showRefusal(r);
        out.focus = r.focus;
        return false;
    };
    if (d.lines.empty())
        return refuse({QStringLiteral("No Item To Save"), QString(), QString()});
    // A name that matches no account never borrows the previous party's id.
    if (d.account.isEmpty() || !partyFound)
        return refuse({QStringLiteral("Party Name is not Valid"), QStringLiteral("txtAccount"), QString()});
    if (d.billNo.isEmpty())
        return refuse({QStringLiteral("Enter Bill No."), QStringLiteral("txtBillNo"), QString()});
    if (!IsDateInFinancialYear(d.date.value))
        return false;
    const QString stateCode = GetCheckStateCode(gCompanyCountry, gCompanyStateCode, d.partyStateCode);
    if (!stateCode.isEmpty())
        return refuse({stateCode, QString(), QString::fromLatin1(kStateCodeTitle)});
    // This tests the date now in the draft. For an update, the date stored in the database is
    // tested further down, so an order can't be moved out of a frozen period by giving it a later
    // date.
    if (!CheckSaleFreeze(d.date.value))
        return false;
    // Every line's basic amount follows its quantity and price, and its tax
    // its rate, value and the order's place of supply, by whichever path it
    // came in: the series is read again (the party was above). A bill they
    // work out to other figures than the window showed is refused as it
    // stands (what the user typed in the payment boxes with it), and a
    // line that doesn't follow is refused.
    GetSaleTypeID(d, db);
    // Compares after both the party and the series have been read again, since either may change
    // the taxes. The draft is then put back as shown, and the flag lets the caller tell this
    // refusal from the others.
    if (const QString reworked = reworkedRefusal(shown, d); !reworked.isEmpty()) {
        d = shown;
        out.reworked = true;
        return refuse({reworked, QString(), QString()});
    }
    const QString lineRefusal = LineRefusal(d);
    if (!lineRefusal.isEmpty())
        return refuse({lineRefusal, QString(), QString()});
    if (ownId > 0) {
        // The date comes from the database because the draft may already hold a new one. If no
        // valid date is stored, there is nothing to test and the save goes on.
        const QDate stored = DbValue::fromStoredDate(db.scalar(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"), {ownId}));
        if (stored.isValid() && !CheckSaleFreeze(stored))
            return false;
    }
    // A number typed by hand is checked now, before anything is written; a
    // proposed one is proposed again under the write lock and checked there.
    if (d.updating || !VoucherStore::LeftToProgram(d.billNo, d.proposedBillNo)) {
        const QString duplicate = AlreadyBillNo(d, db, ownId);
        if (!duplicate.isEmpty())
            return refuse({duplicate, QStringLiteral("txtBillNo"), QString::fromLatin1(kDuplicateTitle)});
    }
    // The look-ups come last, once the draft holds its final party and figures; the amounts decide
    // which accounts are needed.
    if (auto r = checkLookups(d, db, k))
        return refuse(*r);
    return true;
}

// ------------------------------------------------------------ the rows

// The columns by which every row of the order's header, lines and
// measurements names its voucher, kind, number, date and sale type.
Row orderHeadColumns(const OrderDraft &d, qint64 id)
{
    return {
        {QStringLiteral("VoucherID"), id},
        {QStringLiteral("TransactionType"), textOf(d.tranType)},
        {QStringLiteral("VchNo"), idOf(d.vchNo)},
        {QStringLiteral("EntryDate"), DbValue::isoDate(d.date.value)},
        {QStringLiteral("SaleTypeID"), idOf(d.saleTypeId)},
    };
}

// The party as an order's lines and measurements carry it.
Row orderPartyColumns(const OrderDraft &d)
{
    return {
        {QStringLiteral("SaleTypeName"), textOf(d.saleTypeName)},
        {QStringLiteral("AccountID"), idOf(d.accountId)},
        {QStringLiteral("AccountName"), textOf(d.account)},
    };
}

// Builds the single Voucher row of the order. Several figures go into more than one column: the
// charges into BillSundryAmount and Charges, the basic amount into BasicAmount and ItemsAmount,
// the quantity into TotalQty and TotalPacks. A change to one of them usually has to reach its
// twin.
Row voucherRow(const OrderDraft &d, qint64 id, const Lookups &k)
{
    const Totals &t = d.totals;
    const Payment &p = d.payment;
    Row r = orderHeadColumns(d, id);
    r << Row{
        {QStringLiteral("LongNarration"), textOf(d.narration)},
        {QStringLiteral("PurchaseBillNo"), textOf(d.billNo)},
        {QStringLiteral("TotalQty"), Num(t.qty)},
        {QStringLiteral("Transport"), textOf(d.transport)},
        {QStringLiteral("GRRRNo"), textOf(d.grrrNo)},
        {QStringLiteral("VehicleNo"), textOf(d.vehicleNo)},
        {QStringLiteral("Station"), textOf(d.station)},
        {QStringLiteral("ValueOfGoods"), Num(t.taxable)},
        {QStringLiteral("Subtotal"), Num(t.subTotal)},
        {QStringLiteral("MarginDiscountAmount"), Num(t.discount)},
        {QStringLiteral("BasicAmount"), Num(t.basic)},
        {QStringLiteral("AccountID"), idOf(d.accountId)},
        {QStringLiteral("AccountName"), textOf(d.account)},
        {QStringLiteral("VatAmount"), Num(t.tax)},
    };
    // The names follow the order of the draft's customer array, index 0 to 6. writeLines copies
    // the first five of them, by the same indexes, to every stock line.
    const char *customerColumns[] = {"FarmerName", "Address", "VillageName", "ContactNo1", "ContactNo2", "Address1", "Address2"};
    for (int i = 0; i < 7; ++i)
        r.append({QLatin1String(customerColumns[i]), textOf(d.customer[i])});
    r << qMakePair(QStringLiteral("BillSundryAmount"), QVariant(Num(t.charges)))
      << qMakePair(QStringLiteral("TotalAmount"), QVariant(Num(t.amount)))
      << qMakePair(QStringLiteral("TotalPacks"), QVariant(Num(t.qty)))
      << qMakePair(QStringLiteral("PartyID"), QVariant(idOf(d.accountId)))
      << qMakePair(QStringLiteral("PartyName"), textOf(d.account))
      << qMakePair(QStringLiteral("ItemsAmount"), QVariant(Num(t.basic)))
      << qMakePair(QStringLiteral("SubType"), QVariant(QStringLiteral("Target")));
    // The ten additional texts go to OT11 through OT20: index 0 gives OT11 and index 9 gives OT20.
    for (int i = 0; i < 10; ++i)
        r.append({QStringLiteral("OT%1").arg(11 + i), textOf(d.additional[i])});
    r << qMakePair(QStringLiteral("Charges"), QVariant(Num(t.charges)))
      << qMakePair(QStringLiteral("SGSTAmount"), QVariant(Num(t.sgst)))
      << qMakePair(QStringLiteral("CGSTAmount"), QVariant(Num(t.cgst)))
      << qMakePair(QStringLiteral("IGSTAmount"), QVariant(Num(t.igst)))
      << qMakePair(QStringLiteral("AdditionalTaxAmount"), QVariant(Num(t.addTax)))
      << qMakePair(QStringLiteral("ON14"), QVariant(Num(p.cash)))
      << qMakePair(QStringLiteral("ON15"), QVariant(Num(p.card)))
      << qMakePair(QStringLiteral("ON16"), QVariant(Num(p.cheque)))
      << qMakePair(QStringLiteral("ON8"), QVariant(Num(p.ewallet)))
      << qMakePair(QStringLiteral("SupplierName"), textOf(d.deliveryMode));
    // The account ids are stored beside the amounts: ON18 for the card, ON10 for the e-wallet and
    // ON11 for the bank. StoredPaymentAccounts reads the same three columns back, so the two must
    // agree.
    if (k.hasCard)
        r.append({QStringLiteral("ON18"), k.card.id});
    if (k.hasEwallet)
        r.append({QStringLiteral("ON10"), k.ewallet.id});
    if (k.hasBank)
        r.append({QStringLiteral("ON11"), k.bank.id});
    r << qMakePair(QStringLiteral("ChequeNo"), textOf(p.chequeNo))
      << qMakePair(QStringLiteral("ChequeDate"), DbValue::isoDate(p.chequeDate))
      << qMakePair(QStringLiteral("CommittedAmt"), QVariant(Num(t.receipt)))
      << qMakePair(QStringLiteral("ON12"), QVariant(Num(t.balance)));
    if (k.dueDate.isValid())
        r.append({QStringLiteral("DueDate"), DbValue::isoDate(k.dueDate)});
    if (k.tryDate.isValid())
        r.append({QStringLiteral("OD1"), DbValue::isoDate(k.tryDate)});
    r.append({QStringLiteral("TaxSystem"), QStringLiteral("GST")});
    return r;
}

// A posting for the money side of the order, used by postPayments. The amount is passed as a
// positive number and the side is told by dc, D for debit and C for credit. The narration is
// stored twice, as om6 and as the short narration.
Posting quickPosting(const AccountCopy &a, double amount, const QString &dc, const QString &narration)
{
    Posting p;
    p.account = a;
    p.amount = amount;
    p.dc = dc;
    p.subType = QStringLiteral("Quick");
    p.ot5 = QStringLiteral("Sales");
    p.om6 = narration;
    p.shortNarration = narration;
    return p;
}

// A posting for the other side: sales, taxes, round off and charges. It differs from quickPosting
// in its sub type, in carrying the party's name in ot5 and in setting no short narration.
Posting targetPosting(const AccountCopy &a, double amount, const QString &dc, const QString &party, const QString &narration)
{
    Posting p;
    p.account = a;
    p.amount = amount;
    p.dc = dc;
    p.subType = QStringLiteral("Target");
    p.ot5 = party;
    p.om6 = narration;
    return p;
}

// Debits each account that received money, then puts the rest on the party. With 400 in cash and a
// balance of 650, cash is debited 400 and the party 650, together the 1050 of the bill.
void postPayments(VoucherStore::VoucherWriter &w, const VoucherHead &head, const OrderDraft &d, const Lookups &k)
{
    const Payment &p = d.payment;
    // The leading space separates this from the payment's reference: a card reference A1 on bill
    // 12 gives "A1 Order No. = 12". Cash has no reference and builds its text without the space.
    const QString order = QStringLiteral(" Order No. = ") + d.billNo;
    if (Num(p.cash) > 0)
        w.post(head, quickPosting(k.cash, Num(p.cash), QStringLiteral("D"), QStringLiteral("Order No. = ") + d.billNo));
    if (Num(p.card) > 0)
        w.post(head, quickPosting(k.card, Num(p.card), QStringLiteral("D"), p.cardRef + order));
    if (Num(p.ewallet) > 0)
        w.post(head, quickPosting(k.ewallet, Num(p.ewallet), QStringLiteral("D"), p.ewalletRef + order));
    if (Num(p.cheque) > 0)
        w.post(head, quickPosting(k.bank, Num(p.cheque), QStringLiteral("D"), p.chequeNo + order));
    const double balance = Num(d.totals.balance);
    // A positive balance is what the party still owes, and is debited. A negative one means more
    // was received than billed: -50 is posted as a credit of 50. At zero the party gets no posting
    // from this function.
    if (balance != 0) {
        const QString narration = QStringLiteral("Order No. = ") + d.billNo + QStringLiteral(" Value: ")
                                  + PlainNumber(Num(d.totals.amount)) + QStringLiteral(", ") + QStringLiteral("Rept Amt. = ")
                                  + PlainNumber(Num(d.totals.receipt));
        w.post(head, quickPosting(k.party, qAbs(balance), balance > 0 ? QStringLiteral("D") : QStringLiteral("C"), narration));
    }
}

// Credits the taxes and the round off. An amount of zero or less posts nothing, which matters
// because checkLookups loaded no account for it.
void postTaxes(VoucherStore::VoucherWriter &w, const VoucherHead &head, const OrderDraft &d, const Lookups &k)
{
    const QString narration = QStringLiteral("Bill No. ") + d.billNo + QLatin1Char(' ') + d.narration;
    const std::pair<double, const AccountCopy *> taxes[] = {
        {Num(d.totals.sgst), &k.sgst}, {Num(d.totals.cgst), &k.cgst}, {Num(d.totals.igst), &k.igst}};
    for (const auto &[amount, account] : taxes)
        if (amount > 0)
            w.post(head, targetPosting(*account, amount, QStringLiteral("C"), d.account, narration));
    // The sign picks the side and the amount is posted without it: 0.40 is a credit of 0.40 and
    // -0.22 a debit of 0.22.
    const double roundOff = postedRoundOff(d);
    if (roundOff > 0)
        w.post(head, targetPosting(k.roundOff, roundOff, QStringLiteral("C"), d.account, narration));
    else if (roundOff < 0)
        w.post(head, targetPosting(k.roundOff, -roundOff, QStringLiteral("D"), d.account, narration));
}

// The item's columns as the line copies them, read once per item.
struct ItemCopy {
    // False when the item no longer exists; the line is then written without the columns copied
    // from the item.
    bool found = false;
    QVariant saleAccountId, saleAccountName, hsn, groupId, groupName, slabId, slabName;
    // Whether the slab the item names exists in VatSlab. It is separate from the slab id, which
    // comes from the item itself and may name a slab that isn't there.
    bool slabFound = false;
    QVariant zeroTaxType, taxCategory;
};

// Reads the item and its tax slab in one query. The left join keeps an item whose slab is missing,
// with its slab columns NULL.
ItemCopy readItem(const Db &db, qint64 itemId)
{
    ItemCopy c;
    const QList<QVariantList> rows =
        db.rowsKept(QStringLiteral("SELECT i.SaleAccountID, i.SaleAccountName, i.HSNCode, i.ItemGroupID, i.ItemGroupName, "
                                   "i.VatSlabID, i.VatSlabName, s.VatSlabID, s.ZeroTaxType, s.TaxCategory "
                                   "FROM Items i LEFT JOIN VatSlab s ON s.VatSlabID = i.VatSlabID WHERE i.ItemID = ? LIMIT 1"),
                    {itemId});
    if (rows.isEmpty())
        return c;
    const QVariantList &q = rows.first();
    c.found = true;
    // Missing ids become 0 and missing texts become empty. A sales account id of 0 is what later
    // sends the line's value to the default sales account in postSales.
    auto orZero = [](const QVariant &v) { return v.isNull() ? QVariant(qint64(0)) : v; };
    auto text = [](const QVariant &v) { return QVariant(v.isNull() ? QString("") : v.toString()); };
    c.saleAccountId = orZero(q.at(0));
    c.saleAccountName = text(q.at(1));
    c.hsn = text(q.at(2));
    c.groupId = orZero(q.at(3));
    c.groupName = q.at(4);  // stored unchanged
    c.slabId = orZero(q.at(5));
    c.slabName = text(q.at(6));
    // Column 7 is the id from the slab table, not the item's own at 5, so NULL here means the join
    // found no slab.
    c.slabFound = !q.at(7).isNull();
    c.zeroTaxType = text(q.at(8));
    c.taxCategory = text(q.at(9));
    return c;
}

// Writes one Inventory row for each line. These rows are also the source for writeVat and
// postSales, so a value changed here changes the tax summary and the sales credits too.
void writeLines(VoucherStore::VoucherWriter &w, const Db &db, qint64 id, const OrderDraft &d)
{
    QHash<qint64, ItemCopy> items;
    for (const LineRow &line : d.lines) {
        const qint64 itemId = idOf(line[kItemID]);
        // Items are cached for the length of one save, so an order that repeats an item on several
        // lines queries it once.
        if (!items.contains(itemId))
            items.insert(itemId, readItem(db, itemId));
        const ItemCopy &item = items[itemId];
        Row r = orderHeadColumns(d, id) + orderPartyColumns(d);
        // Some columns are easily confused: SelectedPrice holds the line's price and Price its net
        // price, while Subtotal holds the full line amount. The taxable value has its own column,
        // TaxableAmt, and that is the one summed later.
        r << Row{
            {QStringLiteral("PartyID"), idOf(d.accountId)},
            {QStringLiteral("PartyName"), textOf(d.account)},
            {QStringLiteral("ItemId"), itemId},
            {QStringLiteral("SaltName"), textOf(line[kE])},
            {QStringLiteral("ItemName"), textOf(line[kItemName])},
            {QStringLiteral("Specification"), textOf(line[kDescriptions])},
            {QStringLiteral("Qty"), Num(line[kQty])},
            {QStringLiteral("SelectedPrice"), Num(line[kPrice])},
            {QStringLiteral("BasicAmount"), Num(line[kBasicAmt])},
            {QStringLiteral("DiscountRate"), Num(line[kDiscountRate])},
            {QStringLiteral("DiscountAmt"), Num(line[kDiscountAmt])},
            {QStringLiteral("TaxPercentage"), Num(line[kTaxPct])},
            {QStringLiteral("TaxAmount"), Num(line[kTax])},
            {QStringLiteral("Subtotal"), Num(line[kAmount])},
            {QStringLiteral("Price"), Num(line[kNetPrice])},
            {QStringLiteral("TransactionID"), idOf(line[kTransactionID])},
            {QStringLiteral("FarmerName"), textOf(d.customer[0])},
            {QStringLiteral("Address"), textOf(d.customer[1])},
            {QStringLiteral("VillageName"), textOf(d.customer[2])},
            {QStringLiteral("ContactNo1"), textOf(d.customer[3])},
            {QStringLiteral("ContactNo2"), textOf(d.customer[4])},
            {QStringLiteral("TaxationType"), QStringLiteral("Taxable")},
            {QStringLiteral("TaxableAmt"), Num(line[kTaxableAmt])},
            {QStringLiteral("SubType"), QStringLiteral("Target")},
        };
        if (item.found) {
            r << qMakePair(QStringLiteral("TransactionAccountID"), item.saleAccountId)
              << qMakePair(QStringLiteral("TransactionAccountName"), item.saleAccountName)
              << qMakePair(QStringLiteral("HSNCode"), item.hsn)
              << qMakePair(QStringLiteral("ItemGroupID"), item.groupId)
              << qMakePair(QStringLiteral("ItemGroupName"), item.groupName)
              << qMakePair(QStringLiteral("TaxAccountID"), item.slabId)
              << qMakePair(QStringLiteral("TaxAccountName"), item.slabName);
            if (item.slabFound)
                r << qMakePair(QStringLiteral("ZeroTaxType"), item.zeroTaxType)
                  << qMakePair(QStringLiteral("TaxCategory"), item.taxCategory);
        }
        r << qMakePair(QStringLiteral("SGSTPercentage"), QVariant(Num(line[kSGSTPct])))
          << qMakePair(QStringLiteral("SGSTAmount"), QVariant(Num(line[kSGSTAmt])))
          << qMakePair(QStringLiteral("CGSTPercentage"), QVariant(Num(line[kCGSTPct])))
          << qMakePair(QStringLiteral("CGSTAmount"), QVariant(Num(line[kCGSTAmt])))
          << qMakePair(QStringLiteral("IGSTPercentage"), QVariant(Num(line[kIGSTPct])))
          << qMakePair(QStringLiteral("IGSTAmount"), QVariant(Num(line[kIGSTAmt])))
          << qMakePair(QStringLiteral("AdditionalTaxPercentage"), QVariant(Num(line[kAddTaxPct1])))
          << qMakePair(QStringLiteral("AdditionalTaxAmount"), QVariant(Num(line[kAddTaxAmt])))
          << qMakePair(QStringLiteral("TaxSystem"), QVariant(QStringLiteral("GST")))
          << qMakePair(QStringLiteral("GSTIN"), textOf(d.partyGSTIN))
          << qMakePair(QStringLiteral("JFormNo"), textOf(d.billNo));
        // OT1 to OT10 come from ten neighbouring columns beginning at kOT1, so the ten must stay
        // next to each other in the line's column order.
        for (int i = 0; i < 10; ++i)
            r.append({QStringLiteral("OT%1").arg(i + 1), textOf(line[kOT1 + i])});
        // The same mark was stored in SaltName above. A line marked O keeps its status, or Due
        // when it has none; any other line is recorded as a sale.
        if (line[kE] == QLatin1String("O")) {
            r.append({QStringLiteral("OT40"), QStringLiteral("Order")});
            r.append({QStringLiteral("OT39"), line[kStatus].isEmpty() ? QStringLiteral("Due") : line[kStatus]});
        } else {
            // The Rurev columns get the quantity and value, and the RDF columns the same with the
            // sign turned. For quantity 2 and value 500 that is 2, 500, 500 and -2, -500, -500, so
            // each pair adds up to zero.
            const double qty = Num(line[kQty]);
            const double value = Num(line[kTaxableAmt]);
            r << qMakePair(QStringLiteral("OT40"), QVariant(QStringLiteral("Sale")))
              << qMakePair(QStringLiteral("OT39"), QVariant(QStringLiteral("Sale")))
              << qMakePair(QStringLiteral("RurevRate"), QVariant(qty))
              << qMakePair(QStringLiteral("RurevValue"), QVariant(value))
              << qMakePair(QStringLiteral("RurevAmt"), QVariant(value))
              << qMakePair(QStringLiteral("RDFRate"), QVariant(-qty))
              << qMakePair(QStringLiteral("RDFValue"), QVariant(-value))
              << qMakePair(QStringLiteral("RDFAmt"), QVariant(-value));
        }
        w.insert(QStringLiteral("Inventory"), r);
    }
}

// Writes one VAT row for each combination of HSN code, tax rates, tax category and slab among the
// order's lines, with the sums of that group. It must run after writeLines.
void writeVat(VoucherStore::VoucherWriter &w, const Db &db, qint64 id, const OrderDraft &d, const Lookups &k)
{
    // The bill's stock lines are read back: those of a rewrite written first.
    w.flush(QStringLiteral("Inventory"));
    const QList<QVariantList> groups = db.rowsKept(QStringLiteral(
        "SELECT coalesce(HSNCode,''), coalesce(SGSTPercentage,0), coalesce(CGSTPercentage,0), coalesce(IGSTPercentage,0), "
        "coalesce(AdditionalTaxPercentage,0), coalesce(TaxSystem,''), coalesce(TaxCategory,''), coalesce(TaxPercentage,0), "
        "coalesce(ZeroTaxType,''), coalesce(TaxAccountID,0), coalesce(TaxAccountName,''), "
        "coalesce(sum(TaxableAmt),0), coalesce(sum(SGSTAmount),0), coalesce(sum(CGSTAmount),0), coalesce(sum(IGSTAmount),0), "
        "coalesce(sum(AdditionalTaxAmount),0), coalesce(sum(TaxAmount),0), coalesce(sum(Qty),0) "
        "FROM Inventory WHERE VoucherID = ? GROUP BY VoucherID, HSNCode, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
        "AdditionalTaxPercentage, TaxSystem, TaxCategory, TaxPercentage, ZeroTaxType, TaxAccountID, TaxAccountName"),
        {id});
    // The columns that are the same on every VAT row of the bill. The transaction type is fixed to
    // Sale here, whereas the Voucher and Inventory rows carry the draft's own type.
    const Row head{
        {QStringLiteral("VoucherID"), id},
        {QStringLiteral("EntryDate"), DbValue::isoDate(d.date.value)},
        {QStringLiteral("VchNo"), idOf(d.vchNo)},
        {QStringLiteral("PurchaseBillNo"), textOf(d.billNo)},
        {QStringLiteral("TransactionType"), QStringLiteral("Sale")},
        {QStringLiteral("SubType"), QStringLiteral("Target")},
        {QStringLiteral("AccountID"), idOf(d.accountId)},
        {QStringLiteral("PartyID"), idOf(d.accountId)},
        {QStringLiteral("AccountName"), textOf(d.account)},
        {QStringLiteral("PartyName"), textOf(d.account)},
        {QStringLiteral("StateCode"), textOf(d.partyStateCode)},
        {QStringLiteral("GSTIN"), textOf(d.partyGSTIN)},
        {QStringLiteral("OT5"), textOf(k.partyType)},
        {QStringLiteral("SaleTypeID"), idOf(d.saleTypeId)},
        {QStringLiteral("SaleTypeName"), textOf(d.saleTypeName)},
        {QStringLiteral("TaxationType"), textOf(d.taxationType)},
        {QStringLiteral("Region"), textOf(d.region)},
        {QStringLiteral("InputTaxCredit"), textOf(d.inputTaxCredit)},
    };
    // These 18 names match the query's columns by position, so an addition or a swap has to be
    // made in both lists. Three names change on the way: TaxAccountID becomes TaxSlabID,
    // TaxAccountName becomes TaxSlabName and the summed Qty goes to ON10.
    const char *groupColumns[] = {"HSNCode", "SGSTPercentage", "CGSTPercentage", "IGSTPercentage", "AdditionalTaxPercentage",
                                  "TaxSystem", "TaxCategory", "TaxPercentage", "ZeroTaxType", "TaxSlabID", "TaxSlabName",
                                  "TaxableAmt", "SGSTAmount", "CGSTAmount", "IGSTAmount", "AdditionalTaxAmount", "TaxAmount",
                                  "ON10"};
    // The total is that of the whole bill and is repeated on each row. A bill with 1000 at 5% and
    // 1000 at 12% gets two rows, each with a total of 2170, so this column must not be summed over
    // a bill's rows.
    const double total = Num(d.totals.amount);
    for (const QVariantList &g : groups) {
        Row r = head;
        for (int i = 0; i < 18; ++i)
            r.append({QLatin1String(groupColumns[i]), g.at(i)});
        r.append({QStringLiteral("TotalAmount"), total});
        w.insert(QStringLiteral("VAT"), r);
    }
}

// Credits the sales accounts with the taxable value of the lines, one posting for each account and
// name: lines of 100 and 200 on one account and 50 on another give credits of 300 and 50. It
// doesn't flush the Inventory rows itself but relies on writeVat having done so, and so must come
// after it.
void postSales(VoucherStore::VoucherWriter &w, const Db &db, const VoucherHead &head, const OrderDraft &d, const Lookups &k)
{
    const QList<QVariantList> sales = db.rowsKept(QStringLiteral("SELECT TransactionAccountID, coalesce(TransactionAccountName,''), "
                                                                 "coalesce(sum(TaxableAmt),0) FROM Inventory WHERE VoucherID = ? "
                                                                 "GROUP BY TransactionAccountID, TransactionAccountName, VoucherID"),
                                                  {head.voucherId});
    const QString narration = QStringLiteral("Bill No. ") + d.billNo;
    for (const QVariantList &q : sales) {
        // A NULL account also reads as 0, so lines without an item copy take the default account
        // as well.
        const qint64 accountId = q.at(0).toLongLong();
        // A line whose item names no sales account (or one the chart lacks)
        // is credited to the default sales account, so its value counts.
        std::optional<AccountCopy> a = accountId != 0 ? VoucherStore::ReadAccount(db, accountId) : std::nullopt;
        AccountCopy account = a ? *a : k.defaultSales;
        if (a)
            account.name = q.at(1).toString();  // the line's own copy of the name
        w.post(head, targetPosting(account, q.at(2).toDouble(), QStringLiteral("C"), d.account, narration));
    }
}

// One Transaction1 row for each measurement, with the same head and party columns as the stock
// lines.
void writeMeasurements(VoucherStore::VoucherWriter &w, qint64 id, const OrderDraft &d)
{
    for (const MeasureRow &m : d.measurements) {
        w.insert(QStringLiteral("Transaction1"),
                 orderHeadColumns(d, id) + orderPartyColumns(d)
                     + Row{{QStringLiteral("ItemId"), idOf(m[kMItemID])},
                           {QStringLiteral("ItemName"), textOf(m[kMItemName])},
                           {QStringLiteral("OT1"), textOf(m[kMParameter])},
                           {QStringLiteral("OT2"), textOf(m[kMValue])},
                           {QStringLiteral("OT3"), textOf(m[kMStyle])},
                           {QStringLiteral("Qty"), Val(m[kMQty])},
                           {QStringLiteral("ON1"), Num(m[kMLine])},
                           {QStringLiteral("ON2"), Num(m[kMAutoSrNo])}});
    }
}

// In the Barcode table the order's photographs are tied to it by ItemID, which here holds the
// voucher id and not an item's. Only the title and the path are stored, not the picture itself.
void writePhotos(VoucherStore::VoucherWriter &w, qint64 id, const OrderDraft &d)
{
    for (const Photo &p : d.photos)
        w.insert(QStringLiteral("Barcode"),
                 {{QStringLiteral("ItemID"), id}, {QStringLiteral("OT1"), textOf(p.title)}, {QStringLiteral("OM1"), textOf(p.path)}});
}

// Each charge is written twice: as a posting to its account and as a BillSundryTransaction row
// that keeps how it was worked out.
void writeCharges(VoucherStore::VoucherWriter &w, const VoucherHead &head, const OrderDraft &d, const Lookups &k)
{
    const QString narration = QStringLiteral("Bill No. ") + d.billNo;
    for (const ChargeRow &c : d.charges) {
        // The map gives an empty account for an unknown id, but checkLookups has refused the save
        // if any charge's account is missing. The name is then taken from the charge, so the
        // posting shows the name the order carries.
        AccountCopy account = k.chargeAccounts.value(idOf(c[kChargeAccountID]));
        account.name = c[kChargeAccountName];
        // A charge of type - lowers the bill and is debited, any other is credited: a discount of
        // 50 is a debit of 50 and a freight of 100 a credit of 100.
        const QString dc = c[kType] == QLatin1String("-") ? QStringLiteral("D") : QStringLiteral("C");
        w.post(head, targetPosting(account, Num(c[kChargeAmount]), dc, d.account, narration));
    }
    for (const ChargeRow &c : d.charges)
        w.insert(QStringLiteral("BillSundryTransaction"),
                 {{QStringLiteral("VoucherID"), head.voucherId},
                  {QStringLiteral("BillSundryID"), idOf(c[kChargeID])},
                  {QStringLiteral("BillSundryName"), textOf(c[kParticulars])},
                  {QStringLiteral("OnValue"), Num(c[kOnValue])},
                  {QStringLiteral("Percentage"), Num(c[kRate])},
                  {QStringLiteral("OT1"), textOf(c[kSymbol])},
                  {QStringLiteral("BillSundryType"), textOf(c[kType])},
                  {QStringLiteral("Amount"), Num(c[kChargeAmount])},
                  {QStringLiteral("OT2"), textOf(c[kChargeAccountID])},
                  {QStringLiteral("OT3"), textOf(c[kChargeAccountName])}});
}

}  // namespace orderposting

// Checks, writes and commits an order, and on success turns the draft into one that is being
// updated. The hook, if given, is called after each step with the step's name; a std::exception it
// throws ends the save just as a failure of the step would.
PostingOutcome SaveOrder(OrderDraft &d, const Db &db, const SaveStepHook &hook)
{
    using namespace orderposting;
    PostingOutcome out;
    Lookups k;
    if (!checkSave(d, db, k, out))
        return out;
    auto step = [&](const char *name) {
        if (hook)
            hook(name);
    };
    // A refused or failed save leaves the draft's numbers as they were.
    const QString shownVchNo = d.vchNo, shownBillNo = d.billNo;
    const QString proposedVchNo = d.proposedVchNo, proposedBillNo = d.proposedBillNo;
    auto restoreNumbers = [&] {
        d.vchNo = shownVchNo;
        d.billNo = shownBillNo;
        d.proposedVchNo = proposedVchNo;
        d.proposedBillNo = proposedBillNo;
    };
    try {
        VoucherStore::VoucherWriter w(db);
        // Under the write lock: another counter may have taken the proposed
        // numbers, or stored the typed bill number, since the checks above.
        // A proposal that moved on is told in the saved message, with what
        // the series held; one that moved with the series chosen after it is
        // not news.
        const bool proposalLeft = !d.updating && VoucherStore::LeftToProgram(d.billNo, d.proposedBillNo);
        // What the series holds has to be read before the numbers are renewed: afterwards the
        // draft may already have another bill number, and the notice needs the state that made the
        // shown one move.
        const VoucherStore::SeriesAtSave series =
            proposalLeft ? VoucherNumberingStore::SeriesAt(db, d.tranType, shownBillNo) : VoucherStore::SeriesAtSave{};
        RenewProposedNumbers(d, db);
        // Repeats the check of checkSave, this time for proposed numbers as well, and after they
        // were renewed. Throwing rather than returning sends it through the handler that puts the
        // numbers back.
        const QString duplicate = AlreadyBillNo(d, db, d.updating ? idOf(d.voucherId) : 0);
        if (!duplicate.isEmpty())
            throw VoucherStore::VoucherError(duplicate, QString::fromLatin1(kDuplicateTitle), QStringLiteral("txtBillNo"));
        if (d.updating) {
            const qint64 id = idOf(d.voucherId);
            // idOf gives 0 for an id it can't use, and a rewrite needs a real voucher, so this
            // stops before any row is touched.
            if (id <= 0)
                throw VoucherStore::VoucherError(QStringLiteral("The order to update has no voucher id"));
            w.rewrite(id, VoucherStore::OrderRewriteSet());
        } else {
            w.takeNewId();
        }
        step("Mode");
        // All rows below use the writer's id, which is the order's own on an update and a new one
        // otherwise.
        const qint64 id = w.id();
        const VoucherHead head{id, d.date.value, d.tranType};
        w.insert(QStringLiteral("Voucher"), voucherRow(d, id, k));
        step("Voucher");
        postPayments(w, head, d, k);
        step("Payments");
        postTaxes(w, head, d, k);
        step("Taxes");
        writeLines(w, db, id, d);
        step("Inventory");
        writeVat(w, db, id, d, k);
        step("VAT");
        postSales(w, db, head, d, k);
        step("Sales");
        writeMeasurements(w, id, d);
        step("Measurements");
        writePhotos(w, id, d);
        step("Photographs");
        writeCharges(w, head, d, k);
        step("Charges");
        // Nothing before this line reports success; the outcome is marked done and the draft is
        // changed only once the commit has returned.
        w.commit();
        out.done = true;
        out.voucherId = id;
        if (proposalLeft)
            // The order screen names its number "Order No.".
            out.notice = VoucherStore::MovedNumberNotice(QStringLiteral("Order No."), shownBillNo, d.billNo, series);
        // Asked of the save written, so that the one time it is said is a save's.
        const QString earlier = VoucherStore::EarlierCounterNotice(db, d.tranType);
        // Both notices may apply. They are joined by a carriage return, and the second stands
        // alone when the number didn't move.
        if (!earlier.isEmpty())
            out.notice += (out.notice.isEmpty() ? QString() : QStringLiteral("\r")) + earlier;
        // With the id set and the draft marked as updating, saving the same window again rewrites
        // this voucher instead of adding a second order.
        d.voucherId = QString::number(id);
        d.updating = false;
        // The order is now made with this place of supply.
        d.madePlace = MadePlace{d.accountId, d.region, d.partyStateCode};
    } catch (const VoucherStore::VoucherError &e) {
        // This handler stands before the general one because a VoucherError brings its own title
        // and the control to focus, which the general handler couldn't pass on.
        restoreNumbers();
        MsgBox::Show(e.text(), MsgBox::vbInformation, e.title());
        out.focus = e.focus();
    } catch (const std::exception &e) {
        restoreNumbers();
        ShowError(e);
    }
    return out;
}

// Builds the text that asks before a deletion; it deletes nothing. The number shown as Vch No. is
// the bill number, the one the user sees on the order.
QString DeleteQuestion(const OrderDraft &d)
{
    return QStringLiteral("Are You Sure To Delete Voucher\r\nVch No. = ") + d.billNo + QStringLiteral(" Dated: ")
           + FormatDMY(d.date.value) + QStringLiteral("\r\n Party Name : ") + d.account
           + QStringLiteral("\r\nDeleting this voucher will erase all information about this voucher");
}

// Deletes a stored order after the checks for the right and the freeze. It doesn't ask the user,
// and it leaves the draft as it is; only the outcome tells that the voucher is gone.
PostingOutcome DeleteOrder(OrderDraft &d, const Db &db)
{
    PostingOutcome out;
    bool ok = false;
    // The whole text must be a positive whole number: a blank, 12.5 or 0 is refused. This keeps a
    // draft that was never saved from reaching the delete.
    const qint64 id = d.voucherId.trimmed().toLongLong(&ok);
    if (!ok || id <= 0) {
        ShowError(13, QStringLiteral("Type mismatch"));
        return out;
    }
    if (!UserRights::RequireAction(UserRights::kOrder, UserRights::Right::Delete))
        return out;
    if (!CheckSaleFreeze(d.date.value))
        return out;
    try {
        // As in a save, the stored date is tested beside the one in the draft, which the user may
        // have changed without saving.
        const QDate stored =
            DbValue::fromStoredDate(db.scalarKept(QStringLiteral("SELECT EntryDate FROM Voucher WHERE VoucherID = ?"), {id}));
        if (stored.isValid() && !CheckSaleFreeze(stored))
            return out;
        VoucherStore::DeleteVoucher(db, id, VoucherStore::OrderDeleteSet());
        out.done = true;
        out.voucherId = id;
    } catch (const std::exception &e) {
        ShowError(e);
    }
    return out;
}

// Finds the current names of the card, e-wallet and bank accounts from the ids the Voucher row
// keeps. Each name has its own subquery, so an account that is missing or was never set leaves
// just that name empty, and an unknown voucher leaves all three empty.
StoredAccounts StoredPaymentAccounts(const Db &db, qint64 voucherId)
{
    StoredAccounts s;
    QSqlQuery q = db.query(QStringLiteral("SELECT (SELECT AccountName FROM Account WHERE AccountID = v.ON18), "
                                          "(SELECT AccountName FROM Account WHERE AccountID = v.ON10), "
                                          "(SELECT AccountName FROM Account WHERE AccountID = v.ON11) "
                                          "FROM Voucher v WHERE v.VoucherID = ?"),
                           {voucherId});
    if (q.next()) {
        s.card = q.value(0).toString();
        s.ewallet = q.value(1).toString();
        s.bank = q.value(2).toString();
    }
    return s;
}

}  // namespace Orders
