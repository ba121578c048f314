#pragma once
// A purchase or stock-receive bill while it is entered: the header, the values
// the supplier and the purchase type decide for the bill, the item lines and
// the charges as figures (money in whole paise, quantities, prices and rates
// as the shortest form of what their boxes held), and the totals worked out
// from them. The row boxes of the window are texts; they are read into
// figures once, where a line or a charge is taken, and the lists show texts
// formatted from the figures. The window keeps one PurchaseDraft and every
// computation of the bill is a plain function on it, so the rules can be
// tested without a window: the line's value and tax, adding or rewriting a
// line, the item totals, the charges with their GST and the bill total.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

#include "common/AmountText.h"

namespace Purchases {

inline const QString kPurchase = QStringLiteral("Purchase");
inline const QString kStockReceive = QStringLiteral("Stock Receive");

// One item line: the 48 columns of the item-line list, in list order. A
// figure that may be missing (no value) shows as an empty column.
struct PurchaseLine {
    using Paise = AmountText::Paise;
    QString itemId, e, itemName, descriptions;
    double qty = 0, price = 0;
    Paise basicAmt = 0;
    double discountRate = 0;
    Paise discountAmt = 0;
    double taxPercent = 0;
    Paise tax = 0, amount = 0;
    // The item's prices as the line took them; a line read back from a
    // saved bill has none (the bill keeps no copy).
    std::optional<double> basicPrice, purchasePrice, salePrice, mrp;
    QString companyId, companyName, groupId, groupName;
    QString batchId, primaryUnitId, primaryUnitName;
    double netPrice = 0;                // the second "Price": the net rate typed
    std::array<QString, 10> ot;         // OT1..OT10
    QString transactionId;
    std::optional<Paise> round;         // the line's round off
    QString stockId;
    double sgstPercent = 0;
    Paise sgstAmt = 0;
    double cgstPercent = 0;
    Paise cgstAmt = 0;
    std::optional<double> igstPercent;  // none: the row's IGST rate box was empty
    Paise igstAmt = 0;
    std::optional<double> additionalTaxPercentage;
    QString additionalTaxOn;
    double cessPercent = 0;             // AdditionalTaxPercentage1
    Paise cessAmt = 0;                  // AdditionalTaxAmt
    Paise taxableAmt = 0;
    // A line read back from a saved bill shows its money in the plain form
    // (500, not 500.00) until it is entered again.
    bool readBack = false;

    static const QStringList &Captions();  // the 48 column captions
    QStringList columns() const;           // the 48 texts in column order
};

// One charge: the 22 columns of the charge list, in list order, every figure
// shown in its plain form.
struct PurchaseCharge {
    using Paise = AmountText::Paise;
    QString billSundryId, particulars;
    double onValue = 0, rate = 0;
    QString symbol, type;
    Paise amount = 0;
    QString accountId, accountName, remarks;
    Paise taxableAmt = 0, sgstAmt = 0, cgstAmt = 0, igstAmt = 0, cessAmt = 0;
    double sgstPercent = 0, cgstPercent = 0, igstPercent = 0;
    std::optional<double> cessPercent;  // none on a charge entered here
    std::array<QString, 3> spare;

    static const QStringList &Captions();  // the 22 column captions
    QStringList columns() const;
};

// The totals strip and the hidden total boxes, as figures: the money in
// whole paise, the quantities as the sum of the lines' quantities (to 15
// significant figures, as each line's quantity is read). The window shows
// them from these figures.
struct PurchaseTotals {
    // False until the totals are worked out from the lines (a new or
    // emptied bill, whose strip stays blank).
    bool figured = false;
    int count = 0;
    double packs = 0;
    // The bill's weight as stored with a reopened bill; none on a new one.
    std::optional<double> free;
    AmountText::Paise basicAmount = 0, marginDiscount = 0, vatAmount = 0, subTotal = 0;
    AmountText::Paise charges = 0, roundOff = 0, totalAmount = 0;
    AmountText::Paise taxableAmt = 0, totalSgst = 0, totalCgst = 0, totalIgst = 0, cessAmount = 0, eachItemRoundOff = 0;
};
// The bill's tax as its tax lines post it: the lines' and the charges'.
inline AmountText::Paise BillTax(const PurchaseTotals &t)
{
    return t.totalSgst + t.totalCgst + t.cessAmount + t.totalIgst;
}

struct PurchaseDraft {
    // Header.
    QString kind;           // "Purchase" or "Stock Receive"
    QString voucherId;      // empty for a new bill
    QString vchNo;
    QString dateText;       // txtDate as shown
    QDate date;             // the picker's date, the one saved
    QString terms = QStringLiteral("Credit");
    QString accountName;    // the supplier box
    QString accountId;      // the confirmed supplier's id (empty until confirmed)
    QString purchaseTypeName;
    QString purchaseTypeId;
    QString billNo;
    QString dueDateText;    // txtduedate as shown; empty: no due date
    QDate dueDate;
    QString narration;
    QString transport, grrrNo, vehicleNo, station;
    std::array<QString, 6> eway;
    std::array<QString, 10> additional;
    std::array<QString, 7> cashDetails;
    QString stockId, srNo;

    // What the supplier and the purchase type decide for the bill.
    QString billRegion;          // "Local" or "Central"; empty until a supplier is confirmed
    QString billInputTaxCredit;  // "Y" or "N"
    QString billPartyType;
    QString billTaxationType;
    // The place of supply a saved bill was made with, and the party it was
    // made for (both empty on a new bill): the bill keeps that place while
    // its party is that one; only choosing another party moves it.
    QString madeRegion;
    QString madePartyId;

    QList<PurchaseLine> lines;
    QList<PurchaseCharge> charges;
    PurchaseTotals totals;

    // The line number being changed (taken back from the list); 0 for none.
    int editingLine = 0;
    // The number the bill number box last proposed (the voucher number), and
    // the voucher number proposed with it; the save proposes again, under the
    // write lock, a number still equal to its proposal.
    QString proposedBillNo;
    QString proposedVchNo;

    // Set when a saved bill is read back (ReadPurchaseForEdit) and the shop
    // pays its tax by reverse charge, but its lines held less tax than their
    // own rates give (a bill saved while the window worked out no tax for
    // its series): the tax of the lines worked out at the reading beyond
    // what they held, which the books get only once the bill is saved again.
    struct TaxParts {
        AmountText::Paise sgst = 0, cgst = 0, igst = 0, cess = 0;
    };
    std::optional<TaxParts> reverseChargeTaxNotHeld;
    // Set, with it or alone, when such a bill carries tax (its lines' and
    // charges', held or worked out at the reading) but owes none of it on GST
    // Payable (Reverse Charge): it was posted as a bill whose supplier is
    // owed its tax, which saving it again puts right.
    bool reverseChargeTaxOwedNowhere = false;
};

// ---- The item row --------------------------------------------------------

// The boxes of the line being entered.
struct LineEntry {
    QString itemId, itemName;
    QString qty, price, basicAmount, discountRate, discountAmt, taxableAmt;
    QString taxAmt, subtotal;
    QString sgstRate, cgstRate, igstRate, cessRate;
    QString sgstAmt, cgstAmt, igstAmt, cessAmt;
    QString netRate;
    QString taxSystem;  // the tax system of the picked item's slab
};

// The line's figures are never below zero (quantity, basic, discount, tax and
// amount; the prices are prices, AmountText::Price), and its discount amount
// is at most its basic amount: a line never goes below zero. The boxes tell
// by these rules as they are typed, and Add Line refuses by them.
inline constexpr AmountText::Sign kLineSign = AmountText::Sign::NotNegative;
// The rule of the Dis Amt. box against the line's basic amount as it stands.
AmountText::Field DiscountAmountRule(const LineEntry &entry);

// Quantity x price into the basic amount (where the row has both: a value
// without a count or a price is typed by hand and stays), the discount from
// its rate, the taxable value, then the tax (the chain a change of the
// quantity or the price runs).
void CalculatAsBasicAmt(const PurchaseDraft &draft, LineEntry &entry);
// A typed basic amount or discount amount: the taxable value, then the tax.
void RecalculateTaxable(const PurchaseDraft &draft, LineEntry &entry);
// A typed discount rate: the discount amount, the taxable value, the tax.
void DiscountRateChanged(const PurchaseDraft &draft, LineEntry &entry);
// The line's GST by the bill's region and taxation type, and its amount.
void CalculateTax(const PurchaseDraft &draft, LineEntry &entry);
// The whole row worked out as the line is taken, by whichever way it is
// taken (Enter through the boxes, Enter in the Amount box after a click, a
// line taken up again): where it has a quantity and a price its basic
// amount is their product (the discount from its rate again when that moved
// it), the taxable value the basic less the discount, then the tax. A tax
// typed under "Tax Manual" stays while the value it was typed on stands.
void FollowLine(const PurchaseDraft &draft, LineEntry &entry);
// Every listed line's tax worked out again from its rates and taxable value
// under the bill's place of supply and taxation type as they are now (run
// when the supplier or the purchase type changes); the totals follow when a
// line changed. Typed amounts (a type computing no tax, "Tax Manual") stay
// as typed.
bool RetaxLines(PurchaseDraft &draft);
// Empty when every line's tax follows its rate, value and the place of
// supply and taxation type given, else the refusal naming the first line
// that does not.
QString LineTaxRefusal(const PurchaseDraft &draft, const QString &region, const QString &taxationType);
// Empty when every line's basic amount follows its quantity and price where
// it has both, and its taxable value its basic amount less its discount
// (GstLineTax::CheckBasic), else the refusal naming the first line that does
// not.
QString LineBasicRefusal(const PurchaseDraft &draft);
// The price before tax of a net (tax-inclusive) rate: only the IGST rate (the
// slab's whole GST) is taken out. "0.00".
QString PriceFromNetRate(const QString &netRate, const QString &igstRate);

// An item as the line takes it from the item master and its tax slab.
struct ItemRecord {
    qint64 id = 0;
    QString name;
    double basicPrice = 0, purchasePrice = 0, salePrice = 0, mrp = 0, minSalePrice = 0, selfVal = 0;
    qint64 groupId = 0;
    QString groupName;
    bool hasSlab = false;
    QString taxSystem;
    double sgst = 0, cgst = 0, igst = 0, cess = 0;
};

// The price a new line proposes for the item: the one the purchase type's
// "Pick Price By Default" names, the sale price when it names none.
double ProposedPrice(const ItemRecord &item, const QString &priceChoice);

// Fills the row's item and rates from a picked item.
void TakeItem(LineEntry &entry, const ItemRecord &item);

struct Refusal {
    QString message;
    QString title;
    int style = 0;
};

// Confirms the row: adds a new line, or rewrites the line taken back. item is
// the item the row's name names (no value when it names none). On a refusal
// the reason comes back; the row is kept for correction except after a VAT
// slab's refusal, which discards it as every confirmation does.
std::optional<Refusal> AddValue(PurchaseDraft &draft, LineEntry &entry, const std::optional<ItemRecord> &item);
// The notice given when the first line carrying tax is added to a purchase
// from a supplier without a GSTIN not taken under reverse charge
// (InputCredit::NoCreditNotice): such tax is no credit. The line goes in all
// the same; empty otherwise.
QString NoCreditWarning(const PurchaseDraft &draft);
// The refusal of a rated line while no purchase type says how tax is charged.
extern const QString kPurchaseNeedsType;
// Empties the row for the next line; the discount rate stays.
void CleanItemRecord(LineEntry &entry);
// Takes a line back into the row for change (its rates with it).
LineEntry TakeLineBack(PurchaseDraft &draft, int row);
// Removes a line and recomputes the totals and charges.
void RemoveLine(PurchaseDraft &draft, int row);

// ---- Totals --------------------------------------------------------------

// The item totals from the lines.
void TotQtyAmt(PurchaseDraft &draft);
// The charges total, the GST of the charges added to the tax totals, the
// bill total rounded to whole rupees and its round off. Runs after TotQtyAmt.
void Totalcharges(PurchaseDraft &draft);

// ---- Charges -------------------------------------------------------------

// A charge head as the charge row takes it.
struct ChargeHead {
    qint64 id = 0;
    QString name, symbol, type, accountName, applyOn;
    qint64 accountId = 0;
    bool roundOff = false;
    double rate = 0;
    bool gstApplicable = false;
    double sgst = 0, cgst = 0, igst = 0;
};

// The boxes of the charge row.
struct ChargeEntry {
    QString billSundryId, name, onValue, rate, symbol, type, amount, accountId, accountName;
    bool roundOff = false;
    QString applyOn;
    bool gstApplicable = false;
    QString sgstRate, cgstRate, igstRate;
    // The GST frame: taxable value, SGST, CGST, IGST, cess.
    std::array<QString, 5> gst;
};

// The fields the charge row's boxes are told and refused by: its rate (a
// rate, AmountText::Rate) and its GST frame, in the order of
// ChargeEntry::gst (money never below zero, as the charge's amount is).
inline const QString kChargeRateField = QStringLiteral("Charge Rate");
const std::array<QString, 5> &ChargeGstFields();

// Chooses a charge: the row takes the head, and the on-value the bill figure
// the head names (percentage) or the bill's quantity (per unit).
void ChooseCharge(const PurchaseDraft &draft, ChargeEntry &entry, const ChargeHead &head);
// The amount from on-value and rate (Enter in the rate); no value when the
// symbol and type figure none; empty while either box holds a text Add
// refuses (no amount is worked from it).
std::optional<QString> FigureChargeAmount(const ChargeEntry &entry);
// The GST of a charge from its taxable value (a change of that box); the
// taxes and the amount are left empty while a box they are worked from holds
// a text Add refuses.
void FigureChargeGst(const PurchaseDraft &draft, ChargeEntry &entry);
// A tax charge against the bill's place of supply ("Tax In Charges" types).
std::optional<Refusal> CheckChargeTaxType(const PurchaseDraft &draft, const ChargeEntry &entry);
// Adds the charge (after the checks of the Add button); headStillNamed says
// whether the name in the row still names the chosen head in the master.
std::optional<Refusal> AddCharge(PurchaseDraft &draft, ChargeEntry &entry, bool headStillNamed);
// The refusal of a charge of no amount.
extern const QString kChargeNeedsAmount;
// Takes a charge back into the row (its GST with it) and removes it.
ChargeEntry TakeChargeBack(PurchaseDraft &draft, int row);
void RemoveCharge(PurchaseDraft &draft, int row);

// ---- The bill ------------------------------------------------------------

// Empties the bill for a new one; date, terms, type, supplier values stay.
void CleanBox(PurchaseDraft &draft);

}  // namespace Purchases
