#include "purchases/PurchaseDraft.h"

#include "common/AmountText.h"

#include "common/GstLineTax.h"
#include "common/InputCredit.h"
#include "common/VoucherStore.h"
#include "common/modFormat.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Purchases {

namespace {

QString purchaseDraftPlain(const QString &text)
{
    return PlainNumber(Val(text));
}

QString purchaseDraftPlainValue(double v)
{
    return PlainNumber(Round15(v));
}

using AmountText::Paise;

// A rate read once into the figure a line keeps: the shortest form of what
// the leading-number rule reads.
double purchaseDraftFigure(const QString &text)
{
    return Val(purchaseDraftPlain(text));
}

// A box read once into the figure a line keeps, by the reading the box is
// checked with (0 for a text that is no amount, which the line refuses).
double purchaseDraftBoxFigure(const QString &text)
{
    return Round15(AmountText::Value(text));
}

QString purchaseDraftPlainText(double figure)
{
    return PlainNumber(figure);
}

QString purchaseDraftPlainText(const std::optional<double> &figure)
{
    return figure ? PlainNumber(*figure) : QString();
}


}  // namespace

// ---- Columns ---------------------------------------------------------------

const QStringList &PurchaseLine::Captions()
{
    static const QStringList c = [] {
        QStringList l{QStringLiteral("ItemID"), QStringLiteral("E"), QStringLiteral("Item Name"),
                      QStringLiteral("Descriptions"), QStringLiteral("Qty"), QStringLiteral("Price"),
                      QStringLiteral("Basic Amt"), QStringLiteral("D[%]"), QStringLiteral("Dis. Amt"),
                      QStringLiteral("Tax %"), QStringLiteral("Tax"), QStringLiteral("Amount"),
                      QStringLiteral("BasicPrice"), QStringLiteral("PurchasePrice"), QStringLiteral("SalePrice"),
                      QStringLiteral("MRP"), QStringLiteral("CompanyID"), QStringLiteral("CompanyName"),
                      QStringLiteral("GroupID"), QStringLiteral("GroupName"), QStringLiteral("BatchID"),
                      QStringLiteral("PrimaryUnitID"), QStringLiteral("PrimaryUnitName"), QStringLiteral("Price")};
        for (int i = 1; i <= 10; ++i)
            l << QStringLiteral("OT%1").arg(i);
        l << QStringLiteral("TransactionID") << QStringLiteral("Round") << QStringLiteral("StockID")
          << QStringLiteral("SGST%") << QStringLiteral("SGSTAmt") << QStringLiteral("CGST%") << QStringLiteral("CGSTAmt")
          << QStringLiteral("IGST%") << QStringLiteral("IGSTAmt") << QStringLiteral("AdditionalTaxPercentage")
          << QStringLiteral("AdditionalTaxOn") << QStringLiteral("AdditionalTaxPercentage1")
          << QStringLiteral("AdditionalTaxAmt") << QStringLiteral("TaxablAmt");
        return l;
    }();
    return c;
}

QStringList PurchaseLine::columns() const
{
    // The value columns of a line entered here show paise ("500.00"); a line
    // read back shows every figure plain, as it was read.
    const auto money = [this](Paise p) { return readBack ? AmountText::ShownPlain(p) : AmountText::Shown(p); };
    const QString rate = readBack ? purchaseDraftPlainText(discountRate) : Format2(discountRate);
    QStringList l{itemId,
                  e,
                  itemName,
                  descriptions,
                  purchaseDraftPlainText(qty),
                  purchaseDraftPlainText(price),
                  money(basicAmt),
                  rate,
                  money(discountAmt),
                  purchaseDraftPlainText(taxPercent),
                  money(tax),
                  money(amount),
                  purchaseDraftPlainText(basicPrice),
                  purchaseDraftPlainText(purchasePrice),
                  purchaseDraftPlainText(salePrice),
                  purchaseDraftPlainText(mrp),
                  companyId,
                  companyName,
                  groupId,
                  groupName,
                  batchId,
                  primaryUnitId,
                  primaryUnitName,
                  purchaseDraftPlainText(netPrice)};
    for (const QString &o : ot)
        l << o;
    l << transactionId << (round ? AmountText::Shown(*round) : QString()) << stockId
      << purchaseDraftPlainText(sgstPercent) << AmountText::ShownPlain(sgstAmt) << purchaseDraftPlainText(cgstPercent)
      << AmountText::ShownPlain(cgstAmt) << purchaseDraftPlainText(igstPercent) << AmountText::ShownPlain(igstAmt)
      << purchaseDraftPlainText(additionalTaxPercentage) << additionalTaxOn << purchaseDraftPlainText(cessPercent)
      << AmountText::ShownPlain(cessAmt) << AmountText::ShownPlain(taxableAmt);
    return l;
}

const QStringList &PurchaseCharge::Captions()
{
    static const QStringList c{QStringLiteral("BillSUndryID"), QStringLiteral("Particulars"), QStringLiteral("On Value"),
                               QStringLiteral("@"),            QStringLiteral("Symbol"),      QStringLiteral("Type"),
                               QStringLiteral("Amount"),       QStringLiteral("AccountID"),   QStringLiteral("AccountName"),
                               QStringLiteral("Remarks"),      QStringLiteral("TaxableAmt"),  QStringLiteral("SGSTAmt"),
                               QStringLiteral("CGSTAmt"),      QStringLiteral("IGSTAmt"),     QStringLiteral("AddTaxAmt"),
                               QStringLiteral("SGST%"),        QStringLiteral("CGST%"),       QStringLiteral("IGST%"),
                               QStringLiteral("AddTax%"),      QString(),                    QString(),
                               QString()};
    return c;
}

QStringList PurchaseCharge::columns() const
{
    return {billSundryId,
            particulars,
            purchaseDraftPlainText(onValue),
            purchaseDraftPlainText(rate),
            symbol,
            type,
            AmountText::ShownPlain(amount),
            accountId,
            accountName,
            remarks,
            AmountText::ShownPlain(taxableAmt),
            AmountText::ShownPlain(sgstAmt),
            AmountText::ShownPlain(cgstAmt),
            AmountText::ShownPlain(igstAmt),
            AmountText::ShownPlain(cessAmt),
            purchaseDraftPlainText(sgstPercent),
            purchaseDraftPlainText(cgstPercent),
            purchaseDraftPlainText(igstPercent),
            purchaseDraftPlainText(cessPercent),
            spare[0],
            spare[1],
            spare[2]};
}

// ---- The item row ------------------------------------------------------------

namespace {

// The line's boxes as Add Line checks them, in the order they stand: no
// figure is below zero (kLineSign; the price by the one rule of prices);
// the money has paise at most; the discount by rate is a line's discount
// rate (AmountText::DiscountRate) and the discount amount at most the
// basic amount (DiscountAmountRule).
struct PurchaseLineBox {
    const char *caption;
    QString LineEntry::*text;
    AmountText::Sign sign;
    int places;
    double most = AmountText::kLargest;
    bool rate = false;
};
const PurchaseLineBox kPurchaseLineBoxes[] = {
    {"Qty", &LineEntry::qty, kLineSign, -1},
    {"Price", &LineEntry::price, AmountText::kPriceSign, AmountText::kPricePlaces},
    {"Basic Amt", &LineEntry::basicAmount, kLineSign, AmountText::kPaise},
    {"Dis. [%]", &LineEntry::discountRate, AmountText::kRateSign, AmountText::kDiscountRatePlaces,
     AmountText::kMostDiscountRate, true},
    {"Dis Amt.", &LineEntry::discountAmt, kLineSign, AmountText::kPaise},
    {"Tax Amt", &LineEntry::taxAmt, kLineSign, AmountText::kPaise},
    {"Amount", &LineEntry::subtotal, kLineSign, AmountText::kPaise},
};

QString purchaseDraftBoxRefusal(const LineEntry &e, const PurchaseLineBox &b)
{
    if (b.text == &LineEntry::discountAmt)
        return AmountText::Refusal({DiscountAmountRule(e)});
    return AmountText::Refusal({{QLatin1String(b.caption), e.*b.text, b.sign, b.places, b.most, b.rate}});
}

bool purchaseDraftBoxTaken(const LineEntry &e, QString LineEntry::*text)
{
    for (const PurchaseLineBox &b : kPurchaseLineBoxes)
        if (b.text == text)
            return purchaseDraftBoxRefusal(e, b).isEmpty();
    return true;
}

bool purchaseDraftTaxTyped(const PurchaseDraft &draft);

// The one rule of the bill's lines under a taxation type: the GST
// voucher's, where "Unregistered Dealer" works the tax out on a bill whose
// tax the shop pays by reverse charge.
GstLineTax::Variant purchaseDraftVariant(const PurchaseDraft &draft, const QString &taxationType)
{
    return GstLineTax::Variant::Purchase(InputCredit::PaysReverseCharge(draft.kind, taxationType));
}

// The basic follows the quantity and the price once a price is typed;
// without one it is the user's own figure.
bool purchaseDraftBasicKnown(const LineEntry &e)
{
    return e.price.trimmed().isEmpty() ||
           (purchaseDraftBoxTaken(e, &LineEntry::qty) && purchaseDraftBoxTaken(e, &LineEntry::price));
}

// No figure is worked out from a box whose text Add Line refuses ("1,2,00",
// a price below zero or finer than a paisa): what it would give is left
// empty, as the boxes it feeds show nothing until it is put right, never
// the figure an earlier text gave nor one read from part of the text. A tax
// the user types (a type that works none out) stays the user's.
// The boxes a refused box feeds are emptied here; the basic and the
// discount amount only by the steps that work them out (a quantity or
// price typed, a discount rate typed), never while the user types into
// them: what the user types into a box stays in it.
void purchaseDraftBlankWhatIsRefused(const PurchaseDraft &draft, LineEntry &e)
{
    const bool basicKnown = purchaseDraftBasicKnown(e);
    const bool rateKnown = purchaseDraftBoxTaken(e, &LineEntry::discountRate);
    if (basicKnown && rateKnown && purchaseDraftBoxTaken(e, &LineEntry::basicAmount) &&
        purchaseDraftBoxTaken(e, &LineEntry::discountAmt)) {
        // A tax typed below zero gives the line no amount either.
        if (!purchaseDraftBoxTaken(e, &LineEntry::taxAmt))
            e.subtotal.clear();
        return;
    }
    e.taxableAmt.clear();
    e.subtotal.clear();
    if (!purchaseDraftTaxTyped(draft))
        for (QString *box : {&e.sgstAmt, &e.cgstAmt, &e.igstAmt, &e.cessAmt, &e.taxAmt})
            box->clear();
}

}  // namespace

AmountText::Field DiscountAmountRule(const LineEntry &entry)
{
    return AmountText::LineDiscount(QStringLiteral("Dis Amt."), entry.discountAmt, QStringLiteral("Basic Amt"),
                                    entry.basicAmount);
}

void CalculateTax(const PurchaseDraft &draft, LineEntry &entry)
{
    using GstLineTax::BoxFigure;
    using GstLineTax::BoxText;
    GstLineTax::Boxes b{BoxFigure(entry.sgstAmt), BoxFigure(entry.cgstAmt), BoxFigure(entry.igstAmt),
                        BoxFigure(entry.cessAmt), BoxFigure(entry.taxAmt), 0, 0, 0};
    GstLineTax::ApplyPaise(b, draft.billRegion, draft.billTaxationType, AmountText::PaiseOf(entry.taxableAmt),
                           {Val(entry.sgstRate), Val(entry.cgstRate), Val(entry.igstRate), Val(entry.cessRate)},
                           purchaseDraftVariant(draft, draft.billTaxationType));
    entry.sgstAmt = BoxText(b.sgstAmt, entry.sgstAmt);
    entry.cgstAmt = BoxText(b.cgstAmt, entry.cgstAmt);
    entry.igstAmt = BoxText(b.igstAmt, entry.igstAmt);
    entry.cessAmt = BoxText(b.cessAmt, entry.cessAmt);
    entry.taxAmt = BoxText(b.tax, entry.taxAmt);
    entry.subtotal = AmountText::Shown(b.amount);
    purchaseDraftBlankWhatIsRefused(draft, entry);
}

namespace {
GstLineTax::Rates purchaseDraftLineRates(const PurchaseLine &l)
{
    return {l.sgstPercent, l.cgstPercent, l.igstPercent.value_or(0), l.cessPercent};
}

// Whether the bill's lines answer to the tax rule: a purchase always, a
// stock receive once a type says how it is taxed.
bool purchaseDraftTaxed(const PurchaseDraft &draft, const QString &taxationType)
{
    return draft.kind != kStockReceive || !taxationType.trimmed().isEmpty();
}
}  // namespace

namespace {

bool purchaseDraftPlaced(const QString &region)
{
    return region == QLatin1String("Local") || region == QLatin1String("Central");
}

// Whether the line's tax is the user's under the type: "Tax Manual" and the
// types that compute none.
bool purchaseDraftTaxTyped(const PurchaseDraft &draft)
{
    const QString &type = draft.billTaxationType;
    return !GstLineTax::ComputesTax(type, purchaseDraftVariant(draft, type)) || type == QLatin1String("Tax Manual");
}

// A tax typed by hand is split over SGST and CGST (Local) or IGST (another
// state) and the cess, in the shares the line's rates give (halves, or all
// IGST, for a line without rates), the last part taking the paise left, so
// the parts add up to the tax the line carries and the bill's tax accounts
// get what its lines do. parts holds SGST, CGST, IGST and cess; a part its
// share leaves out comes back as no value. Gives whether a part changed.
bool purchaseDraftSplitTypedTax(const QString &region, const GstLineTax::Rates &rates, Paise tax,
                                std::array<std::optional<Paise>, 4> &parts)
{
    if (!purchaseDraftPlaced(region))
        return false;
    const bool local = region == QLatin1String("Local");
    double shares[4] = {local ? rates.sgst : 0, local ? rates.cgst : 0, local ? 0 : rates.igst, rates.cess};
    double sum = shares[0] + shares[1] + shares[2] + shares[3];
    if (sum == 0) {
        shares[0] = shares[1] = local ? 1 : 0;
        shares[2] = local ? 0 : 1;
        sum = local ? 2 : 1;
    }
    const auto part = [&](int i) { return parts[i].value_or(0); };
    const Paise current = part(0) + part(1) + part(2) + part(3);
    const bool splitRight = (local ? part(2) == 0 : part(0) == 0 && part(1) == 0);
    if (current == tax && splitRight)
        return false;
    int last = 3;
    while (last > 0 && shares[last] == 0)
        --last;
    Paise given = 0;
    for (int i = 0; i < 4; ++i) {
        if (shares[i] == 0) {
            parts[i].reset();
            continue;
        }
        parts[i] = i == last ? tax - given : AmountText::ToPaise(AmountText::Rupees(tax) * shares[i] / sum);
        given += *parts[i];
    }
    return true;
}

}  // namespace

bool RetaxLines(PurchaseDraft &draft)
{
    // With no place of supply or no series yet there is nothing to work
    // the tax out from (the save refuses what needs them).
    if (!purchaseDraftPlaced(draft.billRegion) || draft.billTaxationType.trimmed().isEmpty())
        return false;
    // Amounts typed by hand (a type computing no tax, "Tax Manual") stay as
    // typed, split by the place of supply.
    if (purchaseDraftTaxTyped(draft)) {
        bool moved = false;
        for (PurchaseLine &l : draft.lines) {
            std::array<std::optional<Paise>, 4> parts{l.sgstAmt, l.cgstAmt, l.igstAmt, l.cessAmt};
            if (purchaseDraftSplitTypedTax(draft.billRegion, purchaseDraftLineRates(l), l.tax, parts)) {
                l.sgstAmt = parts[0].value_or(0);
                l.cgstAmt = parts[1].value_or(0);
                l.igstAmt = parts[2].value_or(0);
                l.cessAmt = parts[3].value_or(0);
                moved = true;
            }
        }
        if (moved) {
            TotQtyAmt(draft);
            Totalcharges(draft);
        }
        return moved;
    }
    bool changed = false;
    for (PurchaseLine &l : draft.lines) {
        GstLineTax::Boxes b;
        GstLineTax::Apply(b, draft.billRegion, draft.billTaxationType, AmountText::Rupees(l.taxableAmt),
                          purchaseDraftLineRates(l), purchaseDraftVariant(draft, draft.billTaxationType));
        const Paise sgst = b.sgstAmt.value_or(0), cgst = b.cgstAmt.value_or(0), igst = b.igstAmt.value_or(0);
        const Paise cess = b.cessAmt.value_or(0), tax = b.tax.value_or(0);
        // A line whose tax already follows keeps its value as it stands.
        if (sgst != l.sgstAmt || cgst != l.cgstAmt || igst != l.igstAmt || cess != l.cessAmt || tax != l.tax) {
            l.sgstAmt = sgst;
            l.cgstAmt = cgst;
            l.igstAmt = igst;
            l.cessAmt = cess;
            l.tax = tax;
            l.amount = b.amount;
            changed = true;
        }
    }
    if (changed) {
        TotQtyAmt(draft);
        Totalcharges(draft);
    }
    return changed;
}

QString LineTaxRefusal(const PurchaseDraft &draft, const QString &region, const QString &taxationType)
{
    if (!purchaseDraftTaxed(draft, taxationType))
        return {};
    for (const PurchaseLine &l : draft.lines) {
        GstLineTax::Boxes carried;
        carried.tax = l.tax;
        carried.sgstAmt = l.sgstAmt;
        carried.cgstAmt = l.cgstAmt;
        carried.igstAmt = l.igstAmt;
        const QString why = GstLineTax::CheckLine(carried, region, taxationType, AmountText::Rupees(l.taxableAmt),
                                                  purchaseDraftLineRates(l), purchaseDraftVariant(draft, taxationType));
        if (!why.isEmpty())
            return QStringLiteral("Line %1 (%2, Tax %3 %) can't be saved: %4.")
                .arg(l.transactionId, l.itemName, purchaseDraftPlainText(l.taxPercent), why);
    }
    return {};
}

QString LineBasicRefusal(const PurchaseDraft &draft)
{
    for (const PurchaseLine &l : draft.lines) {
        const QString why = GstLineTax::CheckBasic(l.qty, l.price, AmountText::Rupees(l.basicAmt),
                                                   AmountText::Rupees(l.discountAmt), AmountText::Rupees(l.taxableAmt),
                                                   AmountText::Rupees(l.tax));
        if (!why.isEmpty())
            return QStringLiteral("Line %1 (%2, Qty %3, Price %4) can't be saved: %5.")
                .arg(l.transactionId, l.itemName, purchaseDraftPlainText(l.qty), purchaseDraftPlainText(l.price), why);
    }
    return {};
}

void RecalculateTaxable(const PurchaseDraft &draft, LineEntry &entry)
{
    entry.taxableAmt = purchaseDraftPlainValue(AmountText::Value(entry.basicAmount) - AmountText::Value(entry.discountAmt));
    CalculateTax(draft, entry);
}

void DiscountRateChanged(const PurchaseDraft &draft, LineEntry &entry)
{
    entry.discountAmt = purchaseDraftBoxTaken(entry, &LineEntry::discountRate)
                            ? Format2(AmountText::Value(entry.basicAmount) * AmountText::Value(entry.discountRate) / 100.0)
                            : QString();
    RecalculateTaxable(draft, entry);
}

void CalculatAsBasicAmt(const PurchaseDraft &draft, LineEntry &entry)
{
    const double qty = AmountText::Value(entry.qty), price = AmountText::Value(entry.price);
    if (GstLineTax::BasicFollows(qty, price))
        entry.basicAmount = Format2(GstLineTax::BasicOf(qty, price));
    else
        entry.basicAmount = Format2(AmountText::Value(entry.basicAmount));
    if (!purchaseDraftBasicKnown(entry))
        entry.basicAmount.clear();
    DiscountRateChanged(draft, entry);
}

void FollowLine(const PurchaseDraft &draft, LineEntry &entry)
{
    const double qty = AmountText::Value(entry.qty), price = AmountText::Value(entry.price);
    if (GstLineTax::BasicFollows(qty, price) && AmountText::Value(entry.basicAmount) != GstLineTax::BasicOf(qty, price)) {
        CalculatAsBasicAmt(draft, entry);
    } else {
        const QString taxable = purchaseDraftPlainValue(AmountText::Value(entry.basicAmount) - AmountText::Value(entry.discountAmt));
        const bool moved = AmountText::Value(taxable) != AmountText::Value(entry.taxableAmt);
        entry.taxableAmt = taxable;
        if (moved || draft.billTaxationType != QLatin1String("Tax Manual"))
            CalculateTax(draft, entry);
        else if (purchaseDraftBoxTaken(entry, &LineEntry::taxAmt))
            entry.subtotal = Format2(AmountText::Value(entry.taxableAmt) + AmountText::Value(entry.taxAmt));
        else
            entry.subtotal.clear();  // nothing is worked from a tax the line refuses
    }
    if (purchaseDraftTaxTyped(draft)) {
        QString *boxes[4] = {&entry.sgstAmt, &entry.cgstAmt, &entry.igstAmt, &entry.cessAmt};
        std::array<std::optional<Paise>, 4> parts;
        for (int i = 0; i < 4; ++i)
            parts[i] = AmountText::PaiseOf(*boxes[i]);
        if (purchaseDraftSplitTypedTax(draft.billRegion,
                                       {Val(entry.sgstRate), Val(entry.cgstRate), Val(entry.igstRate), Val(entry.cessRate)},
                                       AmountText::PaiseOf(entry.taxAmt), parts))
            for (int i = 0; i < 4; ++i)
                *boxes[i] = parts[i] ? AmountText::Shown(*parts[i]) : QString();
    }
}

QString PriceFromNetRate(const QString &netRate, const QString &igstRate)
{
    GstLineTax::Rates rates;
    rates.igst = Val(igstRate);
    return AmountText::Shown(GstLineTax::TaxableFromNet(AmountText::Value(netRate), rates, GstLineTax::Variant::Purchase(false)));
}

double ProposedPrice(const ItemRecord &item, const QString &priceChoice)
{
    const QString c = priceChoice.trimmed();
    if (c.compare(QLatin1String("PurchasePrice"), Qt::CaseInsensitive) == 0)
        return item.purchasePrice;
    if (c.compare(QLatin1String("BasicPrice"), Qt::CaseInsensitive) == 0)
        return item.basicPrice;
    if (c.compare(QLatin1String("MRP"), Qt::CaseInsensitive) == 0)
        return item.mrp;
    if (c.compare(QLatin1String("Min. Sale Price"), Qt::CaseInsensitive) == 0)
        return item.minSalePrice;
    if (c.compare(QLatin1String("Self Val. Price"), Qt::CaseInsensitive) == 0)
        return item.selfVal;
    return item.salePrice;
}

void TakeItem(LineEntry &entry, const ItemRecord &item)
{
    entry.itemId = QString::number(item.id);
    entry.itemName = item.name;
    if (item.hasSlab) {
        entry.taxSystem = item.taxSystem;
        entry.sgstRate = PlainNumber(item.sgst);
        entry.cgstRate = PlainNumber(item.cgst);
        entry.igstRate = PlainNumber(item.igst);
        entry.cessRate = PlainNumber(item.cess);
    }
}

void CleanItemRecord(LineEntry &entry)
{
    const QString rate = entry.discountRate;
    const QString itemId = entry.itemId;
    entry = LineEntry();
    entry.discountRate = rate;
    entry.itemId = itemId;
    // What the emptied boxes' own recomputation leaves behind.
    entry.discountAmt = QStringLiteral("0.00");
    entry.taxableAmt = QStringLiteral("0");
}

namespace {

void purchaseDraftWriteLine(PurchaseLine &line, const LineEntry &entry, const ItemRecord &item)
{
    // The row's boxes are read here, once, into the figures the line keeps.
    line.itemId = purchaseDraftPlain(entry.itemId);
    line.itemName = entry.itemName;
    line.qty = purchaseDraftBoxFigure(entry.qty);
    line.price = purchaseDraftBoxFigure(entry.price);
    line.basicAmt = AmountText::PaiseOf(entry.basicAmount);
    // The discount rate is kept as the list shows it, to two places.
    line.discountRate = Val(Format2(AmountText::Value(entry.discountRate)));
    line.discountAmt = AmountText::PaiseOf(entry.discountAmt);
    line.taxPercent = purchaseDraftFigure(entry.igstRate);
    line.tax = AmountText::PaiseOf(entry.taxAmt);
    line.amount = AmountText::PaiseOf(entry.subtotal);
    line.basicPrice = item.basicPrice;
    line.purchasePrice = item.purchasePrice;
    line.salePrice = item.salePrice;
    line.mrp = item.mrp;
    line.groupId = QString::number(item.groupId);
    line.groupName = item.groupName;
    line.netPrice = purchaseDraftBoxFigure(entry.netRate);
    line.sgstPercent = purchaseDraftFigure(entry.sgstRate);
    line.sgstAmt = AmountText::PaiseOf(entry.sgstAmt);
    line.cgstPercent = purchaseDraftFigure(entry.cgstRate);
    line.cgstAmt = AmountText::PaiseOf(entry.cgstAmt);
    line.igstPercent = entry.igstRate.isEmpty() ? std::nullopt : std::optional<double>(purchaseDraftFigure(entry.igstRate));
    line.igstAmt = AmountText::PaiseOf(entry.igstAmt);
    line.cessPercent = purchaseDraftFigure(entry.cessRate);
    line.cessAmt = AmountText::PaiseOf(entry.cessAmt);
    line.taxableAmt = AmountText::PaiseOf(entry.taxableAmt);
    line.readBack = false;
}

int purchaseDraftLineNumber(const PurchaseLine &l)
{
    return static_cast<int>(Val(l.transactionId));
}

}  // namespace

const QString kPurchaseNeedsType =
    QStringLiteral("Please Select a Purchase Type first: it decides how this line's tax is charged.");

QString NoCreditWarning(const PurchaseDraft &draft)
{
    if (draft.lines.isEmpty())
        return {};
    auto taxed = [](const PurchaseLine &l) { return l.sgstAmt != 0 || l.cgstAmt != 0 || l.igstAmt != 0; };
    if (!taxed(draft.lines.back()))
        return {};
    for (qsizetype i = 0; i + 1 < draft.lines.size(); ++i)
        if (taxed(draft.lines[i]))
            return {};  // told at the first taxed line
    return InputCredit::NoCreditNotice(draft.kind, draft.billInputTaxCredit, draft.billTaxationType, true);
}

std::optional<Refusal> AddValue(PurchaseDraft &draft, LineEntry &entry, const std::optional<ItemRecord> &item)
{
    // The row must name an item of the master; the line takes its id, name
    // and rates from that item, never from an earlier pick.
    if (entry.itemName.trimmed().isEmpty() || !item)
        return Refusal{QStringLiteral("Please Select a Valid Item"), QString(), 64};
    // A box's text that is no amount is refused, never read as the number it
    // begins with ("1,250" as 1), by the rule its box tells as it is typed:
    // no figure of the line is below zero, and the discount takes off at
    // most the basic amount.
    for (const PurchaseLineBox &b : kPurchaseLineBoxes)
        if (const QString notAmount = purchaseDraftBoxRefusal(entry, b); !notAmount.isEmpty())
            return Refusal{notAmount, QString(), 64};
    // Without a confirmed supplier the place of supply is unknown and the
    // line would silently carry no tax.
    if (draft.accountId.isEmpty() || draft.billRegion.isEmpty())
        return Refusal{QStringLiteral("Party Name is not Valid"), QString(), 64};
    // Nor without a purchase type, which says how the tax is charged.
    if (purchaseDraftTaxed(draft, draft.billTaxationType) && draft.billTaxationType.trimmed().isEmpty() &&
        (Val(entry.sgstRate) != 0 || Val(entry.cgstRate) != 0 || Val(entry.igstRate) != 0 || Val(entry.cessRate) != 0))
        return Refusal{kPurchaseNeedsType, QString(), 64};

    if (Val(entry.itemId) != static_cast<double>(item->id)) {
        // A name typed without a pick: the rates of the earlier pick don't
        // belong to it, so the line is taxed again at its own item's rates.
        TakeItem(entry, *item);
    } else {
        entry.itemName = item->name;
        if (item->hasSlab)
            entry.taxSystem = item->taxSystem;
    }
    // The boxes may still hold what an earlier quantity or price gave (a
    // click into the Amount box skips the price's Enter): the line is worked
    // out as it is taken.
    FollowLine(draft, entry);

    if (entry.taxSystem == QLatin1String("VAT")) {
        Refusal r{QStringLiteral("GST Tax System is not specified for the selected item\nTax Slab = ") + entry.taxSystem +
                      QStringLiteral(" System = VAT\nKindly configure your Tax Slab under GST system"),
                  QStringLiteral("Orvanta"), 0};
        CleanItemRecord(entry);
        TotQtyAmt(draft);
        Totalcharges(draft);
        return r;
    }

    int target = -1;
    if (draft.editingLine != 0) {
        for (int i = 0; i < draft.lines.size(); ++i)
            if (purchaseDraftLineNumber(draft.lines[i]) == draft.editingLine)
                target = i;
    }
    if (target >= 0) {
        PurchaseLine &line = draft.lines[target];
        const QString number = line.transactionId;
        purchaseDraftWriteLine(line, entry, *item);
        line.transactionId = number;
    } else {
        int maxNumber = 0;
        for (const PurchaseLine &l : draft.lines)
            maxNumber = std::max(maxNumber, purchaseDraftLineNumber(l));
        PurchaseLine line;
        purchaseDraftWriteLine(line, entry, *item);
        line.transactionId = QString::number(maxNumber + 1);
        draft.lines.append(line);
    }
    draft.editingLine = 0;
    CleanItemRecord(entry);
    TotQtyAmt(draft);
    Totalcharges(draft);
    return std::nullopt;
}

LineEntry TakeLineBack(PurchaseDraft &draft, int row)
{
    LineEntry e;
    if (row < 0 || row >= draft.lines.size())
        return e;
    const PurchaseLine &l = draft.lines[row];
    e.itemId = purchaseDraftPlain(l.itemId);
    e.itemName = l.itemName;
    e.qty = purchaseDraftPlainText(l.qty);
    e.price = Format2(l.price);
    e.basicAmount = AmountText::Shown(l.basicAmt);
    e.discountRate = Format2(l.discountRate);
    e.discountAmt = AmountText::Shown(l.discountAmt);
    e.taxableAmt = AmountText::ShownPlain(l.basicAmt - l.discountAmt);
    e.igstRate = purchaseDraftPlainText(l.taxPercent);
    // The line's own rates come back with it, so going on through the price
    // recomputes its tax at the rates it was entered with.
    e.sgstRate = purchaseDraftPlainText(l.sgstPercent);
    e.cgstRate = purchaseDraftPlainText(l.cgstPercent);
    e.cessRate = purchaseDraftPlainText(l.cessPercent);
    e.sgstAmt = AmountText::ShownPlain(l.sgstAmt);
    e.cgstAmt = AmountText::ShownPlain(l.cgstAmt);
    e.igstAmt = AmountText::ShownPlain(l.igstAmt);
    e.cessAmt = AmountText::ShownPlain(l.cessAmt);
    e.netRate = purchaseDraftPlainText(l.netPrice);
    e.taxAmt = AmountText::Shown(l.tax);
    e.subtotal = AmountText::Shown(l.amount);
    draft.editingLine = purchaseDraftLineNumber(l);
    return e;
}

namespace {

// Removes a row of the bill's lines or charges; every removal recomputes the
// totals and the charges.
template <class Row>
void purchaseDraftRemoveRow(PurchaseDraft &draft, QList<Row> &rows, int row)
{
    if (row < 0 || row >= rows.size())
        return;
    rows.removeAt(row);
    TotQtyAmt(draft);
    Totalcharges(draft);
}

}  // namespace

void RemoveLine(PurchaseDraft &draft, int row)
{
    purchaseDraftRemoveRow(draft, draft.lines, row);
}

// ---- Totals ------------------------------------------------------------------

void TotQtyAmt(PurchaseDraft &draft)
{
    PurchaseTotals &t = draft.totals;
    const std::optional<double> free = t.free;
    t = PurchaseTotals();
    t.free = free;
    for (const PurchaseLine &l : draft.lines) {
        t.packs = Round15(t.packs + l.qty);
        t.basicAmount += l.basicAmt;
        t.marginDiscount -= l.discountAmt;
        t.vatAmount += l.tax;
        t.subTotal += l.amount;
        t.totalAmount += l.amount;
        t.eachItemRoundOff += l.round.value_or(0);
        t.totalSgst += l.sgstAmt;
        t.totalCgst += l.cgstAmt;
        t.totalIgst += l.igstAmt;
        t.cessAmount += l.cessAmt;
    }
    t.taxableAmt = t.basicAmount + t.marginDiscount;
    t.count = int(draft.lines.size());
    t.figured = true;
}

void Totalcharges(PurchaseDraft &draft)
{
    PurchaseTotals &t = draft.totals;
    t.charges = 0;
    t.roundOff = 0;
    for (const PurchaseCharge &c : draft.charges) {
        // A deduction takes its taxes off the bill's taxes, as it takes its
        // amount off the total, so the posting's tax rows balance.
        const Paise sign = c.type == QLatin1String("+") ? 1 : -1;
        t.totalSgst += sign * c.sgstAmt;
        t.totalCgst += sign * c.cgstAmt;
        t.totalIgst += sign * c.igstAmt;
        t.cessAmount += sign * c.cessAmt;
        t.charges += sign * c.amount;
    }
    const double s = Round15(AmountText::Rupees(t.subTotal) + AmountText::Rupees(t.charges));
    t.totalAmount = AmountText::ToPaise(RoundRupee(s));
    t.roundOff = AmountText::ToPaise(AmountText::Rupees(t.totalAmount) - s);
}

// ---- Charges -------------------------------------------------------------------

void ChooseCharge(const PurchaseDraft &draft, ChargeEntry &entry, const ChargeHead &head)
{
    entry.billSundryId = QString::number(head.id);
    entry.name = head.name;
    entry.symbol = head.symbol;
    entry.type = head.type;
    entry.accountId = QString::number(head.accountId);
    entry.accountName = head.accountName;
    entry.roundOff = head.roundOff;
    entry.rate = PlainNumber(head.rate);
    entry.applyOn = head.applyOn;
    entry.gstApplicable = head.gstApplicable;
    if (head.gstApplicable) {
        entry.sgstRate = PlainNumber(head.sgst);
        entry.cgstRate = PlainNumber(head.cgst);
        entry.igstRate = PlainNumber(head.igst);
        return;
    }
    const PurchaseTotals &t = draft.totals;
    if (entry.symbol == QLatin1String("0")) {
        entry.onValue = QStringLiteral("0");
    } else if (entry.symbol == QLatin1String("%")) {
        if (entry.applyOn == QLatin1String("Net"))
            entry.onValue = AmountText::ShownPlain(t.subTotal);
        else if (entry.applyOn == QLatin1String("Basic Amount"))
            entry.onValue = AmountText::ShownPlain(t.basicAmount);
        else if (entry.applyOn == QLatin1String("Taxable Amount"))
            entry.onValue = AmountText::ShownPlain(t.taxableAmt);
        else if (entry.applyOn == QLatin1String("Net - 1 Prevoius") && !draft.charges.isEmpty())
            entry.onValue = purchaseDraftPlainValue(AmountText::Rupees(t.subTotal) -
                                                    AmountText::Rupees(draft.charges.first().amount));
    } else if (entry.symbol == QLatin1String("2") || entry.symbol == QLatin1String("3")) {
        entry.onValue = PlainNumber(t.packs);
    }
}

namespace {
// The charge row's figure boxes as Add checks them and the boxes tell them.
QString purchaseDraftChargeRefusal(const ChargeEntry &entry, bool figuresOnly)
{
    const std::array<QString, 5> &gst = ChargeGstFields();
    using AmountText::kPaise;
    using VoucherStore::kChargeSign;
    if (figuresOnly)
        return AmountText::Refusal({{QStringLiteral("On Value"), entry.onValue, kChargeSign, kPaise},
                                    AmountText::Rate(kChargeRateField, entry.rate)});
    return AmountText::Refusal({{QStringLiteral("On Value"), entry.onValue, kChargeSign, kPaise},
                                AmountText::Rate(kChargeRateField, entry.rate),
                                {QStringLiteral("Charge Amount"), entry.amount, AmountText::Sign::Any, kPaise},
                                {gst[0], entry.gst[0], kChargeSign, kPaise},
                                {gst[1], entry.gst[1], kChargeSign, kPaise},
                                {gst[2], entry.gst[2], kChargeSign, kPaise},
                                {gst[3], entry.gst[3], kChargeSign, kPaise},
                                {gst[4], entry.gst[4], kChargeSign, kPaise}});
}

bool purchaseDraftChargeBoxTaken(const QString &text)
{
    return AmountText::Refusal({{QString(), text, VoucherStore::kChargeSign, AmountText::kPaise}}).isEmpty();
}
}  // namespace

const std::array<QString, 5> &ChargeGstFields()
{
    static const std::array<QString, 5> fields = {QStringLiteral("Taxable Amt"), QStringLiteral("SGST Amount"),
                                                  QStringLiteral("CGST Amount"), QStringLiteral("IGST Amount"),
                                                  QStringLiteral("Addl Tax Amt.")};
    return fields;
}

std::optional<QString> FigureChargeAmount(const ChargeEntry &entry)
{
    const double v = AmountText::Value(entry.onValue);
    const double p = AmountText::Value(entry.rate);
    const bool plus = entry.type == QLatin1String("+");
    const bool minus = entry.type == QLatin1String("-");
    const bool figured = entry.symbol == QLatin1String("%") || entry.symbol == QLatin1String("2") ||
                         entry.symbol == QLatin1String("3");
    if (figured && (plus || minus) && !purchaseDraftChargeRefusal(entry, true).isEmpty())
        return QString();
    if (entry.symbol == QLatin1String("%")) {
        if (plus) {
            const double a = RoundRupee(p * v) / 100.0;
            return Format2(entry.roundOff ? RoundRupee(a) : a);
        }
        if (minus)
            return Format2(entry.roundOff ? RoundRupee(p * v / 100.0) : p * v / 100.0);
    } else if ((entry.symbol == QLatin1String("2") || entry.symbol == QLatin1String("3")) && (plus || minus)) {
        return Format2(RoundRupee(p * v));
    }
    return std::nullopt;
}

void FigureChargeGst(const PurchaseDraft &draft, ChargeEntry &entry)
{
    if (!purchaseDraftChargeBoxTaken(entry.gst[0])) {
        for (int i = 1; i < 4; ++i)
            entry.gst[i].clear();
        entry.amount.clear();
        return;
    }
    const double t = AmountText::Value(entry.gst[0]);
    if (draft.billRegion == QLatin1String("Local")) {
        entry.gst[1] = Format2(t * Val(entry.sgstRate) / 100.0);
        entry.gst[2] = Format2(t * Val(entry.cgstRate) / 100.0);
        entry.gst[3].clear();
        entry.amount = Format2(t + AmountText::Value(entry.gst[1]) + AmountText::Value(entry.gst[2]) + AmountText::Value(entry.gst[4]));
    } else {
        entry.gst[1].clear();
        entry.gst[2].clear();
        entry.gst[3] = Format2(t * Val(entry.igstRate) / 100.0);
        entry.amount = Format2(t + AmountText::Value(entry.gst[3]) + AmountText::Value(entry.gst[4]));
    }
    if (!purchaseDraftChargeBoxTaken(entry.gst[4]))
        entry.amount.clear();
}

std::optional<Refusal> CheckChargeTaxType(const PurchaseDraft &draft, const ChargeEntry &entry)
{
    if (draft.billTaxationType != QLatin1String("Tax In Charges"))
        return std::nullopt;
    const QString idText = entry.accountId.trimmed();
    const qint64 account = idText.isEmpty() ? -1 : static_cast<qint64>(Val(idText));
    const QString tail = QStringLiteral("\rName = ") + draft.accountName;
    if (draft.billRegion == QLatin1String("Local")) {
        if (account == 903)
            return Refusal{QStringLiteral("You are Enter IGST Charges in Invoice to Local Party") + tail,
                           QStringLiteral("Enter Only SGST Or CGST Charges"), 64};
    } else if (account == 901 || account == 902) {
        return Refusal{QStringLiteral("You are Enter SGST & CGST Charges in Invoice to Out-of-State Party") + tail,
                       QStringLiteral("Enter Only IGST Charges"), 64};
    }
    return std::nullopt;
}

const QString kChargeNeedsAmount = QStringLiteral("Pls Enter Adj Amount");

std::optional<Refusal> AddCharge(PurchaseDraft &draft, ChargeEntry &entry, bool headStillNamed)
{
    if (entry.billSundryId.isEmpty() || !headStillNamed)
        return Refusal{QStringLiteral("Pls Select Proper Charges Type"), QString(), 16};
    const QString notAmount = purchaseDraftChargeRefusal(entry, false);
    if (!notAmount.isEmpty())
        return Refusal{notAmount, QString(), 16};
    const QString belowZero = VoucherStore::ChargeAmountRefusal(QStringLiteral("Charge Amount"), AmountText::Value(entry.amount));
    if (!belowZero.isEmpty())
        return Refusal{belowZero, QString(), 16};
    if (AmountText::Value(entry.amount) == 0.0)
        return Refusal{kChargeNeedsAmount, QString(), 16};
    if (entry.type.isEmpty())
        return Refusal{QStringLiteral("Pls Select Proper Charges Type"), QString(), 16};
    if (auto r = CheckChargeTaxType(draft, entry))
        return r;
    // The row's boxes are read here, once, into the charge's figures.
    PurchaseCharge c;
    c.billSundryId = purchaseDraftPlain(entry.billSundryId);
    c.particulars = entry.name;
    c.onValue = purchaseDraftFigure(entry.onValue);
    c.rate = purchaseDraftFigure(entry.rate);
    c.symbol = entry.symbol;
    c.type = entry.type;
    c.amount = AmountText::PaiseOf(entry.amount);
    c.accountId = purchaseDraftPlain(entry.accountId);
    c.accountName = entry.accountName;
    c.taxableAmt = AmountText::PaiseOf(entry.gst[0]);
    c.sgstAmt = AmountText::PaiseOf(entry.gst[1]);
    c.cgstAmt = AmountText::PaiseOf(entry.gst[2]);
    c.igstAmt = AmountText::PaiseOf(entry.gst[3]);
    c.cessAmt = AmountText::PaiseOf(entry.gst[4]);
    c.sgstPercent = purchaseDraftFigure(entry.sgstRate);
    c.cgstPercent = purchaseDraftFigure(entry.cgstRate);
    c.igstPercent = purchaseDraftFigure(entry.igstRate);
    draft.charges.append(c);
    // ClearBillSundry: the head's id, symbol, account and rates stay.
    entry.amount.clear();
    entry.onValue.clear();
    entry.rate.clear();
    entry.type.clear();
    for (QString &g : entry.gst)
        g.clear();
    TotQtyAmt(draft);
    Totalcharges(draft);
    return std::nullopt;
}

ChargeEntry TakeChargeBack(PurchaseDraft &draft, int row)
{
    ChargeEntry e;
    if (row < 0 || row >= draft.charges.size())
        return e;
    const PurchaseCharge c = draft.charges[row];
    e.billSundryId = purchaseDraftPlain(c.billSundryId);
    e.name = c.particulars;
    e.onValue = purchaseDraftPlainText(c.onValue);
    e.rate = purchaseDraftPlainText(c.rate);
    e.symbol = c.symbol;
    e.type = c.type;
    e.amount = AmountText::ShownPlain(c.amount);
    e.accountId = c.accountId;
    e.accountName = c.accountName;
    // Its GST comes back too, so adding it again keeps its taxes.
    e.gst = {AmountText::ShownPlain(c.taxableAmt), AmountText::ShownPlain(c.sgstAmt), AmountText::ShownPlain(c.cgstAmt),
             AmountText::ShownPlain(c.igstAmt), AmountText::ShownPlain(c.cessAmt)};
    e.sgstRate = purchaseDraftPlainText(c.sgstPercent);
    e.cgstRate = purchaseDraftPlainText(c.cgstPercent);
    e.igstRate = purchaseDraftPlainText(c.igstPercent);
    e.gstApplicable = c.taxableAmt != 0;
    draft.charges.removeAt(row);
    TotQtyAmt(draft);
    Totalcharges(draft);
    return e;
}

void RemoveCharge(PurchaseDraft &draft, int row)
{
    purchaseDraftRemoveRow(draft, draft.charges, row);
}

// ---- Keys --------------------------------------------------------------------

// ---- The bill ----------------------------------------------------------------

void CleanBox(PurchaseDraft &draft)
{
    draft.lines.clear();
    draft.charges.clear();
    draft.srNo.clear();
    draft.voucherId.clear();
    draft.vchNo.clear();
    draft.billNo.clear();
    draft.proposedBillNo.clear();
    draft.accountName.clear();
    draft.dueDateText.clear();
    draft.dueDate = QDate();
    draft.narration.clear();
    for (QString &e : draft.eway)
        e.clear();
    draft.totals = PurchaseTotals();
    draft.editingLine = 0;
    // The supplier box is emptied, so the supplier it confirmed is forgotten
    // with it: the next bill's lines wait for its own supplier.
    draft.accountId.clear();
    draft.billRegion.clear();
    draft.billInputTaxCredit.clear();
    draft.billPartyType.clear();
    draft.madeRegion.clear();
    draft.madePartyId.clear();
}

}  // namespace Purchases
