#pragma once
// The GST voucher on screen as one plain struct: the header, the values the
// window keeps from one voucher to the next, the line being entered, the tax
// lines and the charges with every column the save, the print and the
// reopening read, and the totals. The arithmetic of the window (a line's tax,
// the line totals, the charges and the bill total, adding, taking back and
// removing lines and charges) are plain functions on it. The boxes hold the
// text the window shows; a tax line's and a charge's money and the totals are
// figures (paise), the charge's read once from its boxes as it is
// added, the totals worked out from the lines and charges by TotalSum and
// Totalcharges, which the save, the posting and the print take as they are.
// A tax line carries figures too, read once from the line boxes by AddLine
// after the boxes' texts were checked (a refusal names the box).

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "common/AmountText.h"

#include <optional>
#include <vector>

class Db;

namespace GstVouchers {

// ---- Entry kinds ----

enum class Side { Sales, Purchase, None };

struct EntryKind {
    const char *name;          // stored as Voucher.TransactionType
    Side side;
    int proposedHead;          // account proposed as on-account head, 0 none
    const char *numberingColumn;  // VoucherNumbering column of its mode
    bool negatedTaxRows;       // VAT rows stored negated
    bool offered;              // listed in the kind box
};

// The kinds in the order of the kind box's list, "Income Voucher" last (kept
// in the table so stored vouchers of it still read, but never offered: it
// has no type list, no heads and no posting).
const std::vector<EntryKind> &EntryKinds();
const EntryKind *FindEntryKind(const QString &name);
QStringList OfferedEntryKinds();

// The account groups whose accounts are offered as on-account heads.
const std::vector<int> &OnAccountGroups(const QString &kind);

// ---- Lines and charges ----

// One line of the tax-line list, column by column: its money in paise and
// its rates, weight, quantity and net rate as figures, read once from the
// line boxes as the line is added (or from the stored row as a voucher is
// reopened); the list shows them by LineColumnTexts.
struct GstLine {
    using Paise = AmountText::Paise;
    QString vatSlabId;          // 0
    QString slabName;           // 1
    QString description;        // 2
    QString hsnCode;            // 3
    Paise taxableAmt = 0;       // 4
    double sgstRate = 0;        // 5
    Paise sgstAmt = 0;          // 6
    double cgstRate = 0;        // 7
    Paise cgstAmt = 0;          // 8
    double igstRate = 0;        // 9
    Paise igstAmt = 0;          // 10
    double cessRate = 0;        // 11
    Paise cessAmt = 0;          // 12
    std::optional<double> taxRate;  // 13; none on a stored row that kept none
    Paise taxAmt = 0;           // 14
    std::optional<double> specialCess;  // 15
    QString asPer;              // 16
    // 17; none where no special cess was typed on the line (a line that
    // carries one, 0.00 even, counts it in its tax as typed).
    std::optional<Paise> specialCessAmt;
    Paise netAmt = 0;           // 18
    Paise roundOff = 0;         // 19
    QString accountId;          // 20
    QString accountName;        // 21
    double unit = 0;            // 22
    double weight = 0;          // 23
    double netRate = 0;         // 24
    QString extra[6];           // 25 to 30
};

// The columns 0 to 24 of a line as the tax-line list shows them: money as
// "0.00", rates and the other figures in their plain form, an empty figure
// as an empty column.
QStringList LineColumnTexts(const GstLine &line);
// A line's rate, weight, quantity or net rate as its plain text shows it,
// and as a figure: the figure that text stands for (fifteen figures).
QString LineFigureText(double figure);
double LineFigure(double value);

// One line of the charge list; its value and amount in paise, read once
// from the charge boxes as the charge is added.
struct GstCharge {
    QString id;            // 0
    QString name;          // 1
    AmountText::Paise onValue = 0;  // 2
    QString percentage;    // 3
    QString symbol;        // 4
    QString type;          // 5 "+" or "-"
    AmountText::Paise amount = 0;   // 6
    QString accountId;     // 7
    QString accountName;   // 8
    QString remarks;       // 9
    QString extra[11];     // 10 to 20
};

// The boxes of the line being entered.
struct LineEntry {
    QString slabName, vatSlabId;
    QString sgstRate, cgstRate, igstRate, cessRate;
    QString description, hsnCode;
    QString taxableAmt, taxAmt, totalValue;
    QString sgstAmt, cgstAmt, igstAmt, cessAmt, specialCessAmt;
    QString sgstAmt1, cgstAmt1, igstAmt1, cessAmt1;  // shown copies
    QString roundOff;
    QString netRate;
    QString accountName, accountId;
    QString unit, weight;
    bool updating = false;  // a line taken back is being changed
    int updatingRow = -1;   // the row it was taken from
    // The rates and the taxable amount the amounts in the boxes were computed
    // at: a line whose slab or taxable amount changed since is recomputed
    // before it is taken.
    QString taxedAt;
    // The net value as the line's figures wrote it into its box: any other
    // text there was typed by the user (NetValueTyped).
    QString valueShown;
};

// The boxes of the charge being entered.
struct ChargeEntry {
    QString name, id, symbol, type, accountId, accountName;
    QString onValue, percentage, amount;
    bool valueBoxesLocked = false;
};

// The voucher's totals, in paise; the quantity and the weight in hundredths
// (the two figures after the point the totals keep of them), so that every
// sum is exact and the stored figure is the one shown.
struct Totals {
    using Paise = AmountText::Paise;
    Paise taxableAmt = 0, vatAmount = 0, subTotal = 0;
    Paise subAmount1 = 0;     // total charges
    Paise taxOnCharges = 0;   // always 0 here
    Paise roundOff = 0, totalAmount = 0;
    Paise sgstAmount = 0, cgstAmount = 0, igstAmount = 0, cessAmount = 0;
    Paise totalEachItemRoundOff = 0;
    qint64 totQty = 0, totWeight = 0;  // hundredths
};
// A quantity or a weight in hundredths as the double a save stores.
inline double Hundredths(qint64 hundredths) { return double(hundredths) / 100.0; }

struct GstVoucherDraft {
    // Header.
    QString voucherId, vchNo;
    QDate date;
    QString entryKind = QStringLiteral("Sale");
    QString paymentTerms = QStringLiteral("Cash");
    QString partyName, accountId;
    QString saleTypeName, saleTypeId;
    QString billNo;
    QString proposedBillNo;  // the last number proposed into billNo
    QString proposedVchNo;   // the last number proposed into vchNo
    QString additional[10];
    QString transport[6];    // transport, GR/RR no., vehicle, station, e-way bill, narration
    // A note's original invoice: the bill it corrects (the party's, picked or
    // typed) and its date; stored on the four note and return kinds only.
    QString originalInvoiceNo;
    QDate originalInvoiceDate;
    bool updating = false;   // a reopened voucher

    // Values kept by the window.
    QString roundBillTotal = QStringLiteral("Y");
    QString roundEachLine;
    QString askForBillPrinting;
    int askTransportDetails = 0;
    QString partyRegion, partyInputTaxCredit, partyRegistrationType, partyBillByBill;
    // The party's state code and GSTIN the bill's tax rows carry.
    QString partyStateCode, partyGstin;
    // What a stored bill was made with, read back when it is reopened: its
    // party and that party's place of supply as the bill's rows hold them. The
    // bill keeps them while its party is that one; only choosing another
    // party on the bill moves them (and choosing it again brings them back).
    struct StoredPlace {
        QString partyId, region, stateCode, gstin, inputTaxCredit, registrationType;
    } storedPlace;
    QString voucherTaxationType;
    QString billNoPrefix;
    QString slabTaxSystem;
    QString numberingMode;

    LineEntry entry;
    ChargeEntry charge;
    std::vector<GstLine> lines;
    std::vector<GstCharge> charges;
    Totals totals;
};

// ---- The arithmetic ----

// The sign the line's amount boxes take (taxable value, tax, net value and
// the tax amounts): a line is typed as the bill shows it, never below zero;
// a note or a return stores its rows negated by its kind.
inline constexpr AmountText::Sign kLineSign = AmountText::Sign::NotNegative;

// The tax of the line being entered, by the voucher's rule.
void CalculateTax(GstVoucherDraft &d);
// The taxable amount backed out of the net value typed in the net-rate box,
// then the tax on it.
void NetRateEntered(GstVoucherDraft &d);
// A net value typed into the line's own Net Value box (its text is not the
// one the line's figures wrote there) is worked back into the line: where
// the series works the tax out, as the net-rate entry does (the taxable
// value backed out at the slab's rate, then the tax on it); where the tax
// is typed by hand ("Tax Manual") or none is worked out, the taxable value
// is the net value less the tax the boxes hold. Run whichever way the box
// is left, and by AddLine for a line added while the box still has the
// focus. Gives whether it worked one back; a text the box refuses is left
// for AddLine to refuse.
bool NetValueTyped(GstVoucherDraft &d);
// The manual-tax boxes: a change of a component rewrites the tax amount; a
// change of its special cess also the net value; Enter in the SGST box copies
// it into the CGST box.
void ManualTaxChanged(GstVoucherDraft &d);
void SpecialCessChanged(GstVoucherDraft &d);
void ManualSgstEnter(GstVoucherDraft &d);

// Every listed line's tax worked out again from its rates and taxable value
// under the voucher's series and place of supply as they are now (a change
// of party or series runs it through ApplyParty and ApplyType); the totals
// follow when a line changed. Typed amounts (a type computing no tax, "Tax
// Manual") stay as typed.
bool RetaxLines(GstVoucherDraft &d);
// Empty when every line's tax follows its rate, value and the voucher's place
// of supply, else the refusal naming the first line that does not. AddLine
// asks the same of the line being added (LineVerdict), in the same words.
QString LineTaxRefusal(const GstVoucherDraft &d);
// Why one line can't stand in the voucher as it is now (its amounts below
// zero, its tax not the one its rate, value and the place of supply give);
// empty when it can.
QString LineVerdict(const GstVoucherDraft &d, const GstLine &line);

// The line totals, then the charges and the bill total.
void TotalSum(GstVoucherDraft &d);
// The bill's cess: the cess total and every line's special cess, which is
// part of the line's tax and net value (posted and printed with the cess).
AmountText::Paise TotalCess(const GstVoucherDraft &d);
void Totalcharges(GstVoucherDraft &d);

// Empties the line boxes after a line was added.
void CleanItemBox(GstVoucherDraft &d);

struct SlabRecord {
    qint64 id = 0;
    QString name;
    double sgst = 0, cgst = 0, igst = 0, cess = 0;
    QString taxSystem;
};

// Adds the line being entered, or rewrites the line taken back. The slab and
// the head are those the caller looked up (nullopt when the name found no
// row). Gives the refusal's message, empty when the line went in.
QString AddLine(GstVoucherDraft &d, const std::optional<SlabRecord> &slab, const std::optional<qint64> &headId);
// The refusal of a rated line while no series says how tax is charged, and
// of a line of no amount.
extern const QString kGstLineNeedsType;
extern const QString kGstLineNeedsAmount;
// Takes line row back into the boxes for change; the slab, looked up again,
// refreshes the rates and the slab's tax system.
void TakeLineBack(GstVoucherDraft &d, int row, const std::optional<SlabRecord> &slab);
void DeleteLine(GstVoucherDraft &d, int row);
// The slab's values into the boxes (a look-up that found nothing clears the
// id, so the line is refused rather than carrying the last slab).
void ApplySlab(GstVoucherDraft &d, const std::optional<SlabRecord> &slab);

// The warning given when a line is added without an HSN code the return
// takes (HsnCode::IsFilable on the code as the line takes it, trimmed);
// empty for a good code. The line goes in all the same: the code can be put
// right before filing.
QString HsnCodeWarning(const QString &hsnCode);
// The notice given when the first line carrying tax is added to a
// purchase-side voucher of a party without a GSTIN that is not taken under
// reverse charge (InputCredit::NoCreditNotice): such tax is no credit. The
// line goes in all the same; empty otherwise.
QString NoCreditWarning(const GstVoucherDraft &d);

// The tax-line list's description column of a new line.
QString LineDescription(const QString &description, const QString &head);
// The description as typed, without the head LineDescription put after it:
// a bill prints what was sold, not the books it is posted to.
QString BareDescription(const QString &listed, const QString &head);

// ---- Charges ----

struct ChargeRecord {
    qint64 id = 0;
    QString name, symbol, type, accountName;
    qint64 accountId = 0;
    double percentage = 0;
};
// The charge chosen by name: boxes by its symbol.
void ChooseCharge(GstVoucherDraft &d, const std::optional<ChargeRecord> &charge);
// Enter in the rate box: the amount proposed by the symbol.
void ChargeRateEntered(GstVoucherDraft &d);
// Gives the refusal's message, empty when the charge went in; an amount
// below zero is refused by the save's own verdict
// (VoucherStore::ChargeAmountRefusal), naming the box.
QString AddCharge(GstVoucherDraft &d);
// The refusal of a charge with no amount typed.
extern const QString kChargeNeedsAmount;
void TakeChargeBack(GstVoucherDraft &d, int row);
void DeleteCharge(GstVoucherDraft &d, int row);

// ---- Look-ups over the company database ----

std::optional<SlabRecord> LookupSlab(const Db &db, const QString &name);
std::optional<qint64> LookupAccountId(const Db &db, const QString &name);
std::optional<ChargeRecord> LookupCharge(const Db &db, const QString &name);
QStringList SlabNames(const Db &db);
QStringList ChargeNames(const Db &db);
QStringList OnAccountNames(const Db &db, const QString &kind);

// The numbering mode of the kind, and the number that follows the last one
// of its series (TypeWise: of its type too).
QString NumberingColumn(const QString &kind);
QString NumberingMode(const Db &db, const QString &kind);
qint64 NextVchNo(const Db &db, const QString &kind, const QString &mode, const QString &saleTypeId);

}  // namespace GstVouchers
