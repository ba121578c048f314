#pragma once
// The order on the ORDER screen as one plain value: header, party state, the
// line being entered, the line list (49 text columns), charges (22), the
// measurement rows of every line (8), photographs, totals and the payment
// split, all in the text forms the screen shows. The rules are functions over
// it (and the company database where they look something up): every change
// chain of the screen is one explicit step that leaves the end state typing
// would leave. The window fills and shows the draft; saving, printing and
// reopening read and write the same columns. Look-ups throw DbError; the
// best-effort totals never throw.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>
#include <vector>

#include "common/AmountText.h"

class Db;

namespace Orders {

// 1-based columns of a line (the screen's line list).
enum LineCol {
    kItemID = 1, kE = 2, kItemName = 3, kDescriptions = 4, kQty = 5, kPrice = 6, kBasicAmt = 7,
    kDiscountRate = 8, kDiscountAmt = 9, kTaxPct = 10, kTax = 11, kAmount = 12, kBasicPrice = 13,
    kPurchasePrice = 14, kSalePrice = 15, kMRP = 16, kGroupID = 19, kGroupName = 20, kNetPrice = 24,
    kOT1 = 25, kTransactionID = 35, kSGSTPct = 38, kSGSTAmt = 39, kCGSTPct = 40, kCGSTAmt = 41,
    kIGSTPct = 42, kIGSTAmt = 43, kAddTaxPct1 = 46, kAddTaxAmt = 47, kTaxableAmt = 48, kStatus = 49,
    kLineColumns = 49
};
// 1-based columns of a charge row.
enum ChargeCol {
    kChargeID = 1, kParticulars = 2, kOnValue = 3, kRate = 4, kSymbol = 5, kType = 6, kChargeAmount = 7,
    kChargeAccountID = 8, kChargeAccountName = 9, kChargeColumns = 22
};
// 1-based columns of a measurement row.
enum MeasureCol {
    kMItemID = 1, kMItemName = 2, kMParameter = 3, kMValue = 4, kMStyle = 5, kMQty = 6, kMLine = 7,
    kMAutoSrNo = 8, kMeasureColumns = 8
};

template <int N>
struct Row {
    std::array<QString, N> cells;
    QString &operator[](int column) { return cells[column - 1]; }
    const QString &operator[](int column) const { return cells[column - 1]; }
};
using LineRow = Row<kLineColumns>;
using ChargeRow = Row<kChargeColumns>;
using MeasureRow = Row<kMeasureColumns>;

// One row of the measurement grid of the line being entered.
struct GridRow {
    QString parameter, value, style;
};

struct Photo {
    QString title, path;
};

// The boxes of the line being entered.
struct LineEntry {
    QString entryType = QStringLiteral("O - Order");
    QString itemId, itemName, descriptions, qty, selectedPrice, basicAmount, discountRate, discountAmt,
        taxableAmt, taxAmt, subtotal, netRate;
    QString sgstPct, cgstPct, igstPct, addTaxPct1;
    QString sgstAmt, cgstAmt, igstAmt, addTaxAmt;
    // The item's prices and group as picked (line columns 13 to 16, 19, 20).
    QString basicPrice, purchasePrice, salePrice, mrp, groupId, groupName;
    std::array<QString, 10> additional;
    std::vector<GridRow> grid;
    QString addValue;  // "" a new line, "Update" a line taken up for change
    qint64 updateLine = 0;  // the line number taken up ("Update")
    bool netRateShown = false;
    bool measured = false;  // the item takes measurements (its SrNo is "Y")
    // The basic amount was typed in its box, not worked out from the
    // quantity and the price (which then no longer speak for it).
    bool basicTyped = false;
    // The tax box holds the user's tax: typed in it, or the stored tax of a
    // line taken up. A series that takes typed tax keeps it until an amount
    // of the line changes.
    bool taxTyped = false;
    QString available, availableStock, lastRate;  // labels of the item strip
    QString pts, group, hsn, measurement, vat;     // "Sale Price.= ", "Group.: ", "HSN : ", ...
};

// The boxes of the charge being entered.
struct ChargeEntry {
    QString name, id, symbol, type, percentage, onValue, amount, accountId, accountName;
    bool locked = false;  // on value, rate and type boxes locked (absolute amount)
};

struct Totals {
    QString qty, basic, discount, taxable, tax, charges, amount, receipt, balance, roundOff, sgst, cgst, igst,
        addTax, subTotal, subAmount1;
};

struct Payment {
    QString cash, card, cardAccount, cardRef, ewallet, ewalletAccount, ewalletRef, cheque, bankAccount, bankRef,
        chequeNo;
    QDate chequeDate;
    // The user typed into the cash box: what it holds is theirs, and the
    // bill's total is no longer proposed there as the bill changes.
    bool cashTyped = false;
};
// The payment's amount boxes as their boxes tell them and the save refuses
// them: money received, never below zero (paise at most), in the order the
// window shows them.
struct PaymentAmountBox {
    const char *control;
    const char *caption;
    QString Payment::*text;
};
const std::array<PaymentAmountBox, 4> &PaymentAmountBoxes();
inline constexpr AmountText::Sign kPaymentSign = AmountText::Sign::NotNegative;
// The refusal of the first payment amount its rule refuses, with its box.
struct PaymentRefusal {
    QString message;
    QString control;
};
std::optional<PaymentRefusal> RefusedPaymentAmount(const Payment &p);

// A date held twice: the box's text and a picker bounded by the year.
struct DateBox {
    QString text;
    QDate value, min, max;
    // The text the program last proposed: a box still showing it is left to
    // the program and follows the order date; one typed over is the user's.
    QString proposed;
    // Refuses a date outside the bounds (the picker keeps its date).
    bool set(const QDate &d);
    bool holdsProposal() const { return !text.trimmed().isEmpty() && text == proposed; }
};

// The place of supply an order was saved with: the party it was made for,
// the region of its lines' tax and that party's state code then. A reopened
// order keeps it while that party is its party, whatever the party's master
// says today; only choosing another party moves it.
struct MadePlace {
    QString accountId, region, stateCode;
};

struct OrderDraft {
    // header
    QString tranType = QStringLiteral("Order");
    QString voucherId, vchNo, billNo, deliveryMode, narration;
    // Transport details of the charges page; they stay for the following
    // order when the screen is cleared, the narration does not.
    QString transport, grrrNo, vehicleNo, station;
    // The numbers the program last proposed; the save proposes again, under
    // the write lock, a number still equal to its proposal.
    QString proposedVchNo, proposedBillNo;
    bool updating = false;  // the Save button reads "&Update"
    DateBox date, tryDate, deliveryDate;
    // sale type
    QString saleTypeName, saleTypeId, taxationType, priceSelection;
    // party
    QString account, accountId, region, inputTaxCredit, partyType, partyStateCode, partyGSTIN, partyEmail,
        partyCity, gstLabel, mobileLabel, balanceLabel;
    double partyBalance = 0;
    MadePlace madePlace;  // empty for a new order
    // screen options
    QString roundEachItem, numberingMode;
    qint64 measurementItemId = 0;  // item whose parameters the grid holds
    // lists
    LineEntry entry;
    std::vector<LineRow> lines;
    ChargeEntry charge;
    std::vector<ChargeRow> charges;
    std::vector<MeasureRow> measurements;
    std::vector<Photo> photos;
    Totals totals;
    Payment payment;
    std::array<QString, 7> customer;    // walk-in customer details
    std::array<QString, 10> additional; // the order's additional fields
};

// ---- line amounts and tax ----
// The state after the price box changes (basic, discount, taxable, tax).
void OnPriceChanged(OrderDraft &d, const Db *db = nullptr);
void OnBasicAmountChanged(OrderDraft &d, const Db *db = nullptr);
void OnDiscountRateChanged(OrderDraft &d, const Db *db = nullptr);
void OnDiscountAmtChanged(OrderDraft &d, const Db *db = nullptr);
// A changed quantity: where the line has a price the basic amount follows
// (as a changed price does); a basic typed for a line without a price stays.
void OnQtyChanged(OrderDraft &d, const Db *db = nullptr);
// A tax typed in the tax box: kept where the series takes typed tax ("Tax
// Manual" and the types that compute none), split over the place of supply,
// and the line amount follows; a series that computes tax replaces it when
// the line is taken.
void OnTaxAmtChanged(OrderDraft &d, const Db *db = nullptr);
// Whether the series leaves the lines' tax to the user: "Tax Manual" (the
// worked-out tax is a proposal the user may change) and every type that
// computes none.
bool SeriesTakesTypedTax(const QString &taxationType);
// Whether the basic amount of the line being entered was typed and is not
// its quantity times its price.
bool TypedBasicContradicts(const LineEntry &e);
// Basic = qty x price, discount from the rate, taxable value, tax.
void CalculatAsBasicAmt(OrderDraft &d, const Db *db = nullptr);
// Tax parts, tax and line amount of the line being entered. With a database
// the sale type and the party are looked up again by their names first. A
// series that takes typed tax keeps the box's tax (a proposal is worked out
// under "Tax Manual" until the user types one) and splits it over the place
// of supply.
void CalculateTax(OrderDraft &d, const Db *db = nullptr);
// The line being typed taxed again as its box is left (CalculateTax), with
// nothing worked out from a box whose text Add Line refuses: every step a
// box of the line runs leaves such figures empty.
void RetaxEntry(OrderDraft &d, const Db *db = nullptr);
// Every listed line's tax worked out again from its rates and taxable value
// under the order's series and place of supply as they are now; a change of
// series (GetSaleTypeID) or of the party's place of supply (PlaceOfSupply)
// runs it. The totals follow when a line changed; gives whether one did.
// With no place of supply yet the lines stay as they are; under a series
// taking typed tax each line keeps its tax, split over the new place.
bool RetaxLines(OrderDraft &d);
// A stored order under a series taking typed tax whose line holds parts that
// do not add up to its tax (an earlier release worked the parts out from the
// rates and kept the typed tax beside them): the parts are split afresh from
// that tax and the order's own place of supply, as a typed tax is split.
// Lines whose parts add up keep them. Gives whether a line changed.
bool ResplitStoredTax(OrderDraft &d);
// Empty when every line's tax follows its rate, value and the order's place
// of supply, else the refusal naming the first line that does not. A series
// taking typed tax binds only its split: all SGST and CGST for a Local
// order, all IGST for a Central one, adding up to the line's tax.
QString LineTaxRefusal(const OrderDraft &d);
// The save's check of every line: its basic amount, taxable value and tax
// (LineTaxRefusal). Empty when all follow, else the refusal naming the
// first line that does not.
QString LineRefusal(const OrderDraft &d);
// Price from the tax-inclusive net rate (the slab's IGST rate is the whole rate).
void GetCalculateNetRate(OrderDraft &d, const Db *db = nullptr);

// ---- lines ----
// The line's figures are never below zero (quantity, basic, discount, tax and
// amount; the prices are prices, AmountText::Price), and its discount amount
// is at most its basic amount: a line never goes below zero. The boxes tell
// by these rules as they are typed, and Add refuses by them.
inline constexpr AmountText::Sign kLineSign = AmountText::Sign::NotNegative;
// The rule of the Dis Amt. box against the line's basic amount as it stands.
AmountText::Field DiscountAmountRule(const LineEntry &e);
// Adds the line being entered, or overwrites the line taken up for change.
// The line goes in with its basic amount following its quantity and price,
// its taxable value the basic less the discount and its tax by the series
// and the place of supply. Refuses an item name naming no item, and a basic
// amount typed against the quantity and the price: gives the message, keeps
// the boxes.
QString AddValue(OrderDraft &d, const Db &db);
// The refusal of a taxed line while no series says how tax is charged.
extern const QString kOrderNeedsSaleType;
// Takes a line up for change (by its index in the list).
void ReopenLine(OrderDraft &d, int index);
void DeleteLine(OrderDraft &d, int index);
void CleanItemRecord(OrderDraft &d);

// ---- totals and payment ----
void TotQtyAmt(OrderDraft &d);
// The charges, the bill's total and its round off; on a new order whose cash
// box the user has not typed into, the cash box is proposed the total.
void Totalcharges(OrderDraft &d);
// The receipt and the balance from the payment's amounts; empty while one
// holds a text the save refuses (no figure is worked from it).
void CalculateAllAmt(OrderDraft &d);

// ---- charges ----
QStringList LoadAllBillSundry(const Db &db);
bool GetBillSundryid(OrderDraft &d, const Db &db);
// Enter in the charge name: look-up and the boxes prepared by the symbol.
void ChargeNameEnter(OrderDraft &d, const Db &db);
// Enter in the rate: a "%" charge's amount (empty while the value or the
// rate holds a text Add refuses).
void ChargeRateEnter(OrderDraft &d);
// Adds the charge; gives the refusal message, or empty text when added.
QString AddCharge(OrderDraft &d, const Db &db);
// The refusal of a charge of no amount.
extern const QString kChargeNeedsAmount;
void ReopenCharge(OrderDraft &d, int index);
void DeleteCharge(OrderDraft &d, int index);

// ---- numbering ----
QString GetVchNumber(const Db &db);
void VchNo(OrderDraft &d, const Db &db);
void GenerateBillNo(OrderDraft &d, const Db &db);
// Empty when the bill number may be used, else the duplicate message. The
// order's own id (when > 0) is left out, so a save of a reopened order passes.
QString AlreadyBillNo(const OrderDraft &d, const Db &db, qint64 ownVoucherId = 0);
inline const char *kDuplicateTitle = "Duplicate Bill No. Not Allowed";
// Entering the bill number box on a new order: voucher number and bill number.
void ProposeNumbers(OrderDraft &d, const Db &db);
// The save of a new order, holding the write lock: the voucher number and the
// bill number that were left to the program are proposed again.
void RenewProposedNumbers(OrderDraft &d, const Db &db);

// ---- dates and sale type ----
void BoundDates(OrderDraft &d, const Db &db);
void ProposeOrderDate(OrderDraft &d, const Db &db, const QDate &today);
// Typed order date: empty text when taken, else the refusal message.
QString CompleteOrderDate(OrderDraft &d, const QDate &today);
// Typed delivery or try date; a typed year is kept, a day and month alone
// take the first such date on or after the order date.
QString CompleteFollowingDate(OrderDraft &d, DateBox &box);
QStringList LoadAllPurchaseType(const Db &db);
bool GetSaleTypeID(OrderDraft &d, const Db &db);
// Default delivery and try dates; gives the refusal message when a date
// falls outside the year (and stops there).
QString GetDelievryDays(OrderDraft &d, const Db &db);
// The default delivery and try dates of a new order where its boxes are
// empty or still hold the program's proposal, from the series it shows: the
// series preset when the screen opens counts as chosen though its box was
// never entered. A date the user typed stays. Runs when the series box is
// left and when the party is picked; gives the refusal message as above.
QString ProposeMissingDates(OrderDraft &d, const Db &db);
// A new order's date changed: the delivery and try dates the program
// proposed follow it, by the series' days; a date the user typed stays, and
// an empty box waits for the party. Gives the refusal message as above.
QString FollowOrderDate(OrderDraft &d, const Db &db);

// ---- party ----
struct AccountHit {
    qint64 id = 0;
    QString name, group, city, balance, gstin, mobile;
    // The details strip under the list.
    QString address, address2, phone, pan, adhar, stateCode;
    double amount1 = 0;
};
std::vector<AccountHit> AccountLoad(const Db &db, const QString &text, int limit = 100);
// Pick by the party box: false when no account has the name (the party
// state is then cleared: id, globals, labels, region, type).
bool PickaccName(OrderDraft &d, const Db &db);
bool GETAccountID(OrderDraft &d, const Db &db);
// The party and the series the boxes name, read as the save reads them
// (GETAccountID, then GetSaleTypeID): the listed lines' tax and the totals
// follow them. The window runs it as either box changes, however it was
// typed, picked or left, so the bill it shows is the bill the save posts.
// Gives whether the party was found.
bool ReadPartyAndSeries(OrderDraft &d, const Db &db);
// The region ("Local" or "Central") of the party looked up: the order's own
// place where it was saved for this party (madePlace), else by the party's
// state code against the company's. The lines' tax follows a change.
void PlaceOfSupply(OrderDraft &d, const QString &companyStateCode);
bool SameStateCode(const QString &a, const QString &b);
void GetBalance(OrderDraft &d, const Db &db);

// ---- items ----
struct ItemHit {
    qint64 id = 0;
    QString name, shortName, slab;
};
// Items whose name or short name begins with the text, by name, at most limit.
std::vector<ItemHit> LoadItem(const Db &db, const QString &text, int limit = 100);
// Enter in the item box: the first item by name that begins with the text,
// then PickItemNameID. False when none begins with it.
bool PickItem(OrderDraft &d, const Db &db);
// Fills the line from the item in entry.itemId: slab rates, price, stock,
// last rate and, for a measured item, its parameters. False when no such item.
bool PickItemNameID(OrderDraft &d, const Db &db);
void GetItemPrice(OrderDraft &d, const Db &db);
void GetItemLastPrice(OrderDraft &d, const Db &db);
void GetItemStock(OrderDraft &d, const Db &db);
void LvLoadParameter(OrderDraft &d, const Db &db);
void GetLastMeasurementRecord(OrderDraft &d, const Db &db);
// Clipboard text into the grid's value cells, one piece a row.
QStringList SplitClipboard(const QString &text);
void PasteMeasurements(OrderDraft &d, const QString &clipboard);

// ---- photographs ----
// The stored name: voucher number, order date as "ddMM" and the title
// reduced to a safe file-name part, joined by "_", then ".jpg".
QString PhotoFileName(const OrderDraft &d, const QString &title);
// Writes the picture into the folder as a real JPEG under the name; a name
// already taken gets "_2", "_3", ... so no file is ever replaced. Gives the
// name used, or empty text when the picture can't be read or written.
QString StorePhoto(const QString &source, const QString &folder, const QString &name);
// Adds a listed photograph; gives the refusal message or empty text.
QString AddPhoto(OrderDraft &d, const QString &title, const QString &path);

// ---- additional fields ----
struct AdditionalShape {
    int lineCount = -1;   // -1: no row, the panel as designed
    QStringList lineCaptions;
    int orderCount = 0;
    QStringList orderCaptions;
};
AdditionalShape LoadNoOfAdditionalField(const Db &db);
// Height in twips of the line (order = false) or order panel for a field
// count of 1 to 10; 0 for any other count (the panel keeps its design).
int AdditionalPanelHeight(bool order, int count);

// ---- guards ----
// Empty when the state codes allow a GST order, else the message (two lines).
QString GetCheckStateCode(const QString &companyCountry, const QString &companyStateCode,
                          const QString &partyStateCode);
inline const char *kStateCodeTitle = "Enter State Name & State Code";

// ---- screen ----
QString ReadRoundEachItem(const Db &db);
// Clearing after a save or delete.
void CleanBox(OrderDraft &d);
// Whether closing needs the cancel question.
bool HoldsEntry(const OrderDraft &d);
// Lenient number of a box; plain and two-decimal writers.
double Num(const QString &text);

}  // namespace Orders
