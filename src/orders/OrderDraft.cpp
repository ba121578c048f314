/*
 * Works on an OrderDraft, which holds an order form as texts: the line being typed, the listed
 * lines, charges, payment, numbers, dates and party. A changed line box runs a step that derives
 * basic, discount, taxable value, tax and amount in that order and then empties whatever a refused
 * text would have fed. AddValue moves the entry into the list; TotQtyAmt then sums the lines, and
 * Totalcharges, which must follow it, adds charges, rounding and payment. Party and series set the
 * region and the taxation type, and a look-up that changes either retaxes the listed lines. Many
 * functions report a refusal as a text, which is empty on success.
 */
#include "orders/OrderDraft.h"

#include "common/AmountText.h"

#include "common/VoucherStore.h"
#include "common/GstLineTax.h"
#include "common/Gstin.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "masters/AdditionalFields.h"
#include "masters/VoucherNumberingStore.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtSql/QSqlQuery>
#include <algorithm>

namespace Orders {

namespace {

// Normalises a cell to a plain number; a text that is no figure is stored as 0, because Num reads
// it so.
QString draftPlain(const QString &text) { return PlainNumber(Num(text)); }
QString draftF2(double v) { return Format2(v); }

QString draftTextOf(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }
// Stored values are read with Val. Box texts go through Num instead, which gives 0 for a text that
// is not a figure as a whole.
double draftNumOf(const QVariant &v) { return v.isNull() ? 0.0 : Val(v.toString()); }

// This number, not the position in the list, identifies a line: an update finds its line by it and
// the measurement rows refer to it.
qint64 draftLineNumber(const LineRow &row) { return static_cast<qint64>(Num(row[kTransactionID])); }

// Taxable value = basic - discount, plain.
void draftTaxable(OrderDraft &d)
{
    // Basic 1000.00 less discount 50.00 gives "950". Round15 drops the binary remainder that the
    // subtraction can leave.
    d.entry.taxableAmt = PlainNumber(Round15(Num(d.entry.basicAmount) - Num(d.entry.discountAmt)));
}

// The upper end of a prefix range over NOCASE text: the largest code point.
QString draftPrefixEnd(const QString &prefix) { return prefix + QString::fromUcs4(U"\U0010FFFF"); }

}  // namespace

// A box or a line's cell read by the one reading of a figure, as its check
// reads it (the exponent form the program writes for the largest figures
// taken too): a text that is no figure counts 0 until the line refuses it,
// never the number it begins with ("1,000,00" is not 1), and blanks around
// it, no-break ones included, are no part of it.
double Num(const QString &text) { return ReadFigure(text, FigureForm::Written).value_or(0.0); }

bool DateBox::set(const QDate &d)
{
    // A refused date leaves the value as it was. A bound that is not set does not restrict. The
    // box text is not touched here, so callers write it after a successful set.
    if (!d.isValid() || (min.isValid() && d < min) || (max.isValid() && d > max))
        return false;
    value = d;
    return true;
}

// ---------------------------------------------------------------- line tax

namespace {

GstLineTax::Variant draftVariant(const OrderDraft &d)
{
    return GstLineTax::Variant::Order(d.roundEachItem == QLatin1String("Y"));
}

// The region is empty until a party is known. Without one of these two values there is no rule for
// splitting a tax, and the callers then leave the tax as it is.
bool draftPlaced(const QString &region)
{
    return region == QLatin1String("Local") || region == QLatin1String("Central");
}

// The IGST rate comes from kTaxPct. AddValue writes the entry's IGST rate both there and to
// kIGSTPct, so the two cells must be changed together.
GstLineTax::Rates draftLineRates(const LineRow &row)
{
    GstLineTax::Rates r;
    r.sgst = Num(row[kSGSTPct]);
    r.cgst = Num(row[kCGSTPct]);
    r.igst = Num(row[kTaxPct]);
    return r;
}

struct DraftSplit {
    QString sgst, cgst, igst;
};

// A tax the user gave, over the place of supply: SGST and CGST in the
// proportion of their rates (halves without rates) for a Local order, all
// IGST for a Central one; the parts add up to the tax to the paisa.
DraftSplit draftSplitTyped(const QString &region, double tax, double sgstRate, double cgstRate)
{
    DraftSplit s;
    // The tax is rounded to the paisa before it is split. For a region that is neither Local nor
    // Central the three parts stay empty.
    const double paise = Val(Format2(tax));
    if (region == QLatin1String("Local")) {
        const double share = sgstRate + cgstRate > 0 ? sgstRate / (sgstRate + cgstRate) : 0.5;
        s.sgst = Format2(paise * share);
        // CGST is the remainder, not a second rounded share, so nothing is lost. A tax of 10.00
        // with rates 6 and 12 gives SGST 3.33 and CGST 6.67.
        s.cgst = Format2(paise - Val(s.sgst));
    } else if (region == QLatin1String("Central")) {
        s.igst = Format2(paise);
    }
    return s;
}

// The line amount: taxable value and tax, to whole rupees where each line is rounded.
QString draftLineAmount(const OrderDraft &d, double taxable, double tax)
{
    // With "Y", 1000 plus a tax of 50.40 gives 1050.00; otherwise it gives 1050.40.
    const double amount = Round15(taxable + tax);
    return d.roundEachItem == QLatin1String("Y") ? draftF2(RoundRupee(amount)) : draftF2(amount);
}

// The reason a line's tax is refused, or empty text.
QString draftTaxWhy(const OrderDraft &d, const LineRow &row)
{
    // The four tax figures of the row are checked as they are stored, against the region, series,
    // taxable value and rates of the draft as it stands now.
    GstLineTax::Boxes carried;
    carried.tax = GstLineTax::BoxFigure(row[kTax]);
    carried.sgstAmt = GstLineTax::BoxFigure(row[kSGSTAmt]);
    carried.cgstAmt = GstLineTax::BoxFigure(row[kCGSTAmt]);
    carried.igstAmt = GstLineTax::BoxFigure(row[kIGSTAmt]);
    const QString why =
        GstLineTax::CheckLine(carried, d.region, d.taxationType, Num(row[kTaxableAmt]), draftLineRates(row), draftVariant(d));
    // A refusal already found, a series that computes its tax and an order without a place of
    // supply all end here. The split below is examined for typed taxes only.
    if (!why.isEmpty() || !SeriesTakesTypedTax(d.taxationType) || !draftPlaced(d.region))
        return why;
    // A typed tax is the user's; where it is filed is not: the parts make
    // up the tax, all of it SGST and CGST within the state, IGST outside.
    const auto paise = [](const QString &text) { return Val(Format2(Num(text))); };
    const double sgst = paise(row[kSGSTAmt]), cgst = paise(row[kCGSTAmt]), igst = paise(row[kIGSTAmt]);
    const bool local = d.region == QLatin1String("Local");
    // The sum is rounded to two decimals and read back just like the tax it is compared with,
    // which is what makes the exact comparison of two doubles dependable.
    const double parts = Val(Format2(sgst + cgst + igst));
    if (parts != paise(row[kTax]))
        return QStringLiteral("its tax is %1 but its parts SGST %2 + CGST %3 + IGST %4 add up to %5")
            .arg(Format2(paise(row[kTax])), Format2(sgst), Format2(cgst), Format2(igst), Format2(parts));
    // Reads as: a Local line must carry no IGST, and any other line no SGST and no CGST. The parts
    // already add up at this point, so a failure means the right tax under the wrong heading.
    if (local ? igst != 0 : sgst != 0 || cgst != 0)
        return QStringLiteral("its tax %1 is split as SGST %2 + CGST %3 + IGST %4 where the place of supply (%5) "
                              "takes it as %6")
            .arg(Format2(paise(row[kTax])), Format2(sgst), Format2(cgst), Format2(igst), d.region,
                 local ? QStringLiteral("SGST and CGST") : QStringLiteral("IGST"));
    return {};
}

QString draftLineRefusal(const LineRow &row, const QString &why)
{
    // All four values go in by one arg call, so a percent sign with a digit inside an item name is
    // not taken for another place to fill.
    return QStringLiteral("Line %1 (%2, Tax %3 %) can't be saved: %4.").arg(row[kTransactionID], row[kItemName], row[kTaxPct], why);
}

}  // namespace

bool SeriesTakesTypedTax(const QString &taxationType)
{
    // "Tax Manual" is named on its own because it takes a typed tax but is also worked out while
    // none is typed; CalculateTax tells the two states apart.
    return taxationType == QLatin1String("Tax Manual") || !GstLineTax::ComputesTax(taxationType, GstLineTax::Variant::Order(false));
}

// With a database it first re-reads party and series, which can retax the listed lines through
// RetaxLines. That function calls back with a null pointer, and this ends the chain; with null,
// the region and taxation type in the draft are used as they are.
void CalculateTax(OrderDraft &d, const Db *db)
{
    if (db)
        ReadPartyAndSeries(d, *db);
    LineEntry &e = d.entry;
    e.addTaxAmt.clear();  // an order line carries no additional tax
    const double taxable = Num(e.taxableAmt);
    // Under "Tax Manual" the tax is computed until the user types one. Under another series that
    // takes typed tax, the box counts as the user's whether or not it was touched.
    const bool typed = SeriesTakesTypedTax(d.taxationType) &&
                       (d.taxationType != QLatin1String("Tax Manual") || e.taxTyped);
    if (typed || !draftPlaced(d.region)) {
        // The tax box keeps what it holds: the user's tax, or (with no party
        // yet) nothing to work one out from.
        const DraftSplit s = draftSplitTyped(d.region, Num(e.taxAmt), Num(e.sgstPct), Num(e.cgstPct));
        e.sgstAmt = s.sgst;
        e.cgstAmt = s.cgst;
        e.igstAmt = s.igst;
        e.subtotal = draftLineAmount(d, taxable, Num(e.taxAmt));
        return;
    }
    GstLineTax::Boxes b;
    GstLineTax::Rates rates;
    rates.sgst = Num(e.sgstPct);
    rates.cgst = Num(e.cgstPct);
    rates.igst = Num(e.igstPct);
    // The computed case fills fresh boxes and replaces all three parts and the tax of the entry,
    // whatever they held.
    GstLineTax::Apply(b, d.region, d.taxationType, taxable, rates, draftVariant(d));
    e.sgstAmt = GstLineTax::BoxText(b.sgstAmt);
    e.cgstAmt = GstLineTax::BoxText(b.cgstAmt);
    e.igstAmt = GstLineTax::BoxText(b.igstAmt);
    e.taxAmt = GstLineTax::BoxText(b.tax);
    // The tax is read back from its box, so the amount is built on the tax that is shown.
    e.subtotal = draftLineAmount(d, taxable, Num(e.taxAmt));
}

bool RetaxLines(OrderDraft &d)
{
    // With no series or no place of supply there is nothing to work the tax
    // out from: the lines stay as they are (the save refuses a rated one).
    if (!draftPlaced(d.region) || d.taxationType.trimmed().isEmpty())
        return false;
    const bool typed = SeriesTakesTypedTax(d.taxationType);
    // The entry serves as scratch space for CalculateTax while the lines are worked through. The
    // user's half-typed line is kept here and put back after the loop, so a return added in
    // between would lose it.
    const LineEntry kept = d.entry;
    bool changed = false;
    for (LineRow &row : d.lines) {
        LineEntry &e = d.entry;
        e.taxableAmt = row[kTaxableAmt];
        e.sgstPct = row[kSGSTPct];
        e.cgstPct = row[kCGSTPct];
        e.igstPct = row[kTaxPct];
        // Under a series taking typed tax each line keeps its tax, which
        // moves to the parts of the new place of supply.
        e.taxAmt = row[kTax];
        // For a series that takes typed tax this keeps CalculateTax from replacing the tax. A
        // Local line with tax 18.00 as SGST 9.00 and CGST 9.00 becomes IGST 18.00 when the order
        // turns Central, with the same total.
        e.taxTyped = true;
        CalculateTax(d, nullptr);
        // A line whose tax already follows keeps its amount as it stands.
        if (Num(row[kSGSTAmt]) == Num(e.sgstAmt) && Num(row[kCGSTAmt]) == Num(e.cgstAmt) &&
            Num(row[kIGSTAmt]) == Num(e.igstAmt) && Num(row[kTax]) == Num(e.taxAmt))
            continue;
        row[kSGSTAmt] = draftPlain(e.sgstAmt);
        row[kCGSTAmt] = draftPlain(e.cgstAmt);
        row[kIGSTAmt] = draftPlain(e.igstAmt);
        row[kAddTaxAmt] = draftPlain(e.addTaxAmt);
        row[kTax] = draftF2(Num(e.taxAmt));
        // A typed tax only moves between its parts, so the line amount stays. A computed tax may
        // have changed, and then the amount must follow it.
        if (!typed)
            row[kAmount] = draftF2(Num(e.subtotal));
        changed = true;
    }
    d.entry = kept;
    // The order totals are sums over the lines, so they are rebuilt once after the loop, and only
    // when a line really changed.
    if (changed) {
        TotQtyAmt(d);
        Totalcharges(d);
    }
    return changed;
}

// Fills in the parts of a typed tax where they do not add up to it. A Local line with tax 50.00,
// no parts and no rates gets 25.00 and 25.00. The tax, the line amount and the order totals are
// left alone, so a caller that shows the summed parts must rebuild them.
bool ResplitStoredTax(OrderDraft &d)
{
    if (!SeriesTakesTypedTax(d.taxationType) || !draftPlaced(d.region))
        return false;
    const auto paise = [](const QString &text) { return Val(Format2(Num(text))); };
    bool changed = false;
    for (LineRow &row : d.lines) {
        const double tax = paise(row[kTax]);
        // A line whose parts already add up is left as it stands, even if they sit under the wrong
        // heading; draftTaxWhy reports that case.
        if (Val(Format2(paise(row[kSGSTAmt]) + paise(row[kCGSTAmt]) + paise(row[kIGSTAmt]))) == tax)
            continue;
        const DraftSplit s = draftSplitTyped(d.region, tax, Num(row[kSGSTPct]), Num(row[kCGSTPct]));
        row[kSGSTAmt] = draftPlain(s.sgst);
        row[kCGSTAmt] = draftPlain(s.cgst);
        row[kIGSTAmt] = draftPlain(s.igst);
        changed = true;
    }
    return changed;
}

QString LineTaxRefusal(const OrderDraft &d)
{
    // Reports the first refused line only. LineRefusal below does the same but checks the line's
    // arithmetic before its tax.
    for (const LineRow &row : d.lines)
        if (const QString why = draftTaxWhy(d, row); !why.isEmpty())
            return draftLineRefusal(row, why);
    return {};
}

QString LineRefusal(const OrderDraft &d)
{
    for (const LineRow &row : d.lines) {
        // Quantity, price, basic, discount, taxable value and tax are tested against each other
        // first, since a tax refusal says little while the value under it is wrong.
        QString why = GstLineTax::CheckBasic(Num(row[kQty]), Num(row[kPrice]), Num(row[kBasicAmt]), Num(row[kDiscountAmt]),
                                             Num(row[kTaxableAmt]), Num(row[kTax]));
        if (why.isEmpty())
            why = draftTaxWhy(d, row);
        if (!why.isEmpty())
            return draftLineRefusal(row, why);
    }
    return {};
}

bool TypedBasicContradicts(const LineEntry &e)
{
    const double qty = Num(e.qty), price = Num(e.selectedPrice);
    // Quantity 2 at price 100 with a typed basic of 250.00 contradicts, since the product is
    // 200.00. A basic the program worked out does not count here, however old it is.
    return e.basicTyped && GstLineTax::BasicFollows(qty, price) && Val(Format2(Num(e.basicAmount))) != GstLineTax::BasicOf(qty, price);
}

namespace {
bool orderDraftTaken(const QString &text, AmountText::Sign sign = AmountText::Sign::Any, int places = -1)
{
    // The caption is left empty because only the fact of a refusal is used, not its wording.
    return AmountText::Refusal({{QString(), text, sign, places}}).isEmpty();
}

// No figure is worked out from a box whose text Add Line refuses ("1,2,00",
// a price below zero or finer than a paisa, a figure with an exponent): what
// it would give is left empty, as the boxes it feeds show nothing until it
// is put right, never the figure an earlier text gave nor one read from
// part of the text. A tax the series takes typed stays the user's. Run at
// the end of each step a box of the line runs (never over the listed lines,
// whose texts the line's own boxes do not feed). The basic and the discount
// amount are emptied only by a step that works them out (worked), never
// while the user types into them: what the user types into a box stays in it.
enum class OrderWorked { Neither, Discount, BasicAndDiscount };
void orderDraftBlankWhatIsRefused(OrderDraft &d, OrderWorked worked = OrderWorked::Neither)
{
    // Two questions decide what may stay: is the basic amount known, and is the discount known?
    // Both use the same rules as AddValue, so a box is not emptied here for a text that AddValue
    // would take.
    LineEntry &e = d.entry;
    // The basic follows the quantity and the price once a price is typed;
    // without one it is the user's own figure.
    const bool basicKnown = e.selectedPrice.trimmed().isEmpty() ||
                            (orderDraftTaken(e.qty, kLineSign) && AmountText::Refusal({AmountText::Price(QString(), e.selectedPrice)}).isEmpty());
    const bool rateKnown = AmountText::Refusal({AmountText::DiscountRate(QString(), e.discountRate)}).isEmpty();
    if (!basicKnown && worked == OrderWorked::BasicAndDiscount)
        e.basicAmount.clear();
    if (!rateKnown && worked != OrderWorked::Neither)
        e.discountAmt.clear();
    // Everything the taxable value is made from can be read, so the worked-out figures stay, apart
    // from the amount when the tax itself is refused.
    if (basicKnown && rateKnown && orderDraftTaken(e.basicAmount, kLineSign, AmountText::kPaise) &&
        AmountText::Refusal({DiscountAmountRule(e)}).isEmpty()) {
        // A tax typed below zero gives the line no amount either.
        if (!orderDraftTaken(e.taxAmt, kLineSign, AmountText::kPaise))
            e.subtotal.clear();
        return;
    }
    // A price of "1,2,00" ends up here: Num read it as 0, so taxable value and amount hold figures
    // nobody meant, and they are emptied. The tax boxes go as well unless the series takes a typed
    // tax.
    e.taxableAmt.clear();
    e.subtotal.clear();
    if (!SeriesTakesTypedTax(d.taxationType))
        for (QString *box : {&e.sgstAmt, &e.cgstAmt, &e.igstAmt, &e.taxAmt})
            box->clear();
}
}  // namespace

void RetaxEntry(OrderDraft &d, const Db *db)
{
    // Works out tax and amount again from the taxable value at hand; basic, discount and the marks
    // for typed boxes keep their state.
    CalculateTax(d, db);
    orderDraftBlankWhatIsRefused(d);
}

void CalculatAsBasicAmt(OrderDraft &d, const Db *db)
{
    LineEntry &e = d.entry;
    // Quantity 2 at 250 with a rate of 10 gives basic 500.00, discount 50.00 and a taxable value
    // of 450. The discount is derived from the rate here, so an empty rate gives 0.00.
    e.basicAmount = draftF2(GstLineTax::BasicOf(Num(e.qty), Num(e.selectedPrice)));
    e.discountAmt = draftF2(Num(e.basicAmount) * Num(e.discountRate) / 100);
    // Both figures are now the program's own. Clearing the marks lets a "Tax Manual" series
    // compute the tax again and lets AddValue correct the basic without asking.
    e.basicTyped = e.taxTyped = false;
    draftTaxable(d);
    CalculateTax(d, db);
    orderDraftBlankWhatIsRefused(d, OrderWorked::BasicAndDiscount);
}

void OnPriceChanged(OrderDraft &d, const Db *db)
{
    CalculatAsBasicAmt(d, db);
    CalculateTax(d, db);
    // The recalculation just before writes an amount even from emptied boxes, an empty taxable
    // value counting as 0. Without this second pass a refused price would show an amount.
    orderDraftBlankWhatIsRefused(d, OrderWorked::BasicAndDiscount);
}

void OnQtyChanged(OrderDraft &d, const Db *db)
{
    // With no price the basic amount is the user's own figure and must not be overwritten by a
    // product of zero; in that case only the tax and the amount are worked out again.
    if (Num(d.entry.selectedPrice) != 0) {
        CalculatAsBasicAmt(d, db);
        orderDraftBlankWhatIsRefused(d, OrderWorked::BasicAndDiscount);
        return;
    }
    d.entry.taxTyped = false;
    draftTaxable(d);
    CalculateTax(d, db);
    orderDraftBlankWhatIsRefused(d);
}

void OnBasicAmountChanged(OrderDraft &d, const Db *db)
{
    // The mark makes AddValue refuse a basic that contradicts quantity times price, where it would
    // otherwise replace it. A tax typed for the former value no longer applies, so its mark is
    // cleared.
    d.entry.basicTyped = true;
    d.entry.taxTyped = false;
    draftTaxable(d);
    CalculateTax(d, db);
    orderDraftBlankWhatIsRefused(d);
}

void OnDiscountAmtChanged(OrderDraft &d, const Db *db)
{
    // A changed discount changes the value that is taxed, so a tax typed for the former value
    // gives way. The rate box is left as it is.
    d.entry.taxTyped = false;
    draftTaxable(d);
    CalculateTax(d, db);
    orderDraftBlankWhatIsRefused(d);
}

void OnDiscountRateChanged(OrderDraft &d, const Db *db)
{
    // A rate of 10 on a basic of 500.00 gives 50.00. The final pass below is told that the
    // discount was worked out, so a refused rate empties the discount box instead of leaving 0.00
    // there.
    d.entry.discountAmt = draftF2(Num(d.entry.discountRate) * Num(d.entry.basicAmount) / 100);
    OnDiscountAmtChanged(d, db);
    draftTaxable(d);
    CalculateTax(d, db);
    orderDraftBlankWhatIsRefused(d, OrderWorked::Discount);
}

void OnTaxAmtChanged(OrderDraft &d, const Db *db)
{
    // The series is read first because it decides whether a typed tax is taken at all.
    if (db)
        GetSaleTypeID(d, *db);
    if (!SeriesTakesTypedTax(d.taxationType))
        return;  // the series works the tax out; the line takes that
    d.entry.taxTyped = true;
    CalculateTax(d, db);
    orderDraftBlankWhatIsRefused(d);
}

void GetCalculateNetRate(OrderDraft &d, const Db *db)
{
    LineEntry &e = d.entry;
    const double net = Num(e.netRate);
    const double rate = Num(e.igstPct);
    // Takes the tax out of a price that includes it: net 1180 at 18 percent holds 1180 * 18 / 118
    // = 180, which leaves a price of 1000.00. The test avoids a division by zero at a rate of
    // -100.
    const double taxPart = rate + 100 == 0 ? 0 : net * rate / (rate + 100);
    e.selectedPrice = draftF2(net - taxPart);
    // From here the price is treated like one the user typed, so basic, discount, tax and amount
    // all follow from it.
    OnPriceChanged(d, db);
    CalculatAsBasicAmt(d, db);
    e.netRateShown = false;
    orderDraftBlankWhatIsRefused(d, OrderWorked::BasicAndDiscount);
}

// ---------------------------------------------------------------- lines

void CleanItemRecord(OrderDraft &d)
{
    // Empties the line boxes after a line has been added. The update state, addValue and
    // updateLine, is not part of this; AddValue resets it before the call.
    LineEntry &e = d.entry;
    // The description is the added line's: the next line starts without it.
    for (QString *s : {&e.itemName, &e.descriptions, &e.qty, &e.discountRate, &e.netRate, &e.discountAmt, &e.selectedPrice,
                       &e.basicAmount, &e.taxAmt, &e.subtotal, &e.sgstPct, &e.sgstAmt, &e.cgstPct, &e.cgstAmt,
                       &e.igstPct, &e.igstAmt, &e.addTaxPct1, &e.available})
        s->clear();
    for (QString &s : e.additional)
        s.clear();
    e.grid.clear();
    e.basicTyped = e.taxTyped = false;
}

const QString kOrderNeedsSaleType =
    QStringLiteral("Please Select a Series (Sale Type) first: it decides how this line's tax is charged.");

AmountText::Field DiscountAmountRule(const LineEntry &e)
{
    // One rule serves both AddValue and the emptying of refused figures, so they cannot disagree
    // about which discount is acceptable for a given basic amount.
    return AmountText::LineDiscount(QStringLiteral("Dis Amt."), e.discountAmt, QStringLiteral("Basic Amt"), e.basicAmount);
}

// Checks the entry, brings its figures up to date and then adds it as a new line or replaces the
// one taken up for change. A returned text means that no line was added or replaced, although the
// item ID, the party and the series may already have been refreshed in the draft.
QString AddValue(OrderDraft &d, const Db &db)
{
    LineEntry &e = d.entry;
    // The name must match as a whole, unlike the prefix search of PickItem. Of several items with
    // the same name the one with the lowest ID is taken.
    QSqlQuery item = db.query(QStringLiteral("SELECT ItemID, ItemName FROM Items WHERE ItemName = ? ORDER BY ItemID LIMIT 1"),
                              {e.itemName.trimmed()});
    if (e.itemName.trimmed().isEmpty() || !item.next())
        return QStringLiteral("Please Select a Valid Item");
    e.itemId = item.value(0).toString();
    // A box's text that is no amount is refused, never read as the number it
    // begins with ("1,250" as 1).
    const QString notAmount = AmountText::Refusal({{QStringLiteral("Qty"), e.qty, kLineSign},
                                                   AmountText::Price(QStringLiteral("Price"), e.selectedPrice),
                                                   {QStringLiteral("Basic Amt"), e.basicAmount, kLineSign, AmountText::kPaise},
                                                   AmountText::DiscountRate(QStringLiteral("Dis. [%]"), e.discountRate),
                                                   DiscountAmountRule(e),
                                                   {QStringLiteral("Tax Amt"), e.taxAmt, kLineSign, AmountText::kPaise},
                                                   {QStringLiteral("Amount"), e.subtotal, kLineSign, AmountText::kPaise}});
    if (!notAmount.isEmpty())
        return notAmount;
    // Without a series the tax is never computed: a line with a tax rate
    // would go in with no tax at all. The party is the one its box names,
    // whether it was picked or only typed.
    ReadPartyAndSeries(d, db);
    if (Num(e.igstPct) != 0 && d.taxationType.trimmed().isEmpty())
        return kOrderNeedsSaleType;
    // The basic amount is the quantity times the price wherever the line has
    // both, whichever box the line was left from: a quantity or price
    // changed without its own step brings the basic (and a discount by rate)
    // along; a basic typed against them is the user's to put right.
    const double qty = Num(e.qty), price = Num(e.selectedPrice);
    // A line reading 3 at 100 with an old basic of 200.00 is brought to 300.00. If the user typed
    // the 200.00, the line is refused instead, because either side could be the mistake.
    if (GstLineTax::BasicFollows(qty, price) && Val(draftF2(Num(e.basicAmount))) != GstLineTax::BasicOf(qty, price)) {
        if (e.basicTyped)
            return QStringLiteral("The Basic Amt. %1 is not Qty %2 x Price %3 = %4.\n"
                                  "Correct the quantity or the price, or empty the price to type the amount by hand.")
                .arg(draftF2(Num(e.basicAmount)), PlainNumber(qty), draftF2(price), draftF2(GstLineTax::BasicOf(qty, price)));
        e.basicAmount = draftF2(GstLineTax::BasicOf(qty, price));
        // With a rate the discount follows the new basic. Without one it is an amount the user
        // gave, and it stays.
        if (Num(e.discountRate) != 0)
            e.discountAmt = draftF2(Num(e.basicAmount) * Num(e.discountRate) / 100);
        e.taxTyped = false;  // a tax given for another value
    }
    draftTaxable(d);
    // The line goes in with the tax of the series and party chosen now, not
    // those it was drafted under.
    CalculateTax(d, nullptr);

    const bool update = e.addValue == QLatin1String("Update");
    qint64 number = 0;
    LineRow *target = nullptr;
    if (update) {
        // The line may have been deleted since it was taken up. Then nothing is found, target
        // stays null and the entry goes in as a new line.
        for (LineRow &row : d.lines)
            if (draftLineNumber(row) == e.updateLine)
                target = &row;
    }
    LineRow row;
    if (target) {
        // An update keeps the line's letter: what the entry type box shows
        // is the box's own state, not the line's, so a sale stays a sale.
        number = e.updateLine;
        row[kStatus] = (*target)[kStatus];
    } else {
        for (const LineRow &r : d.lines)
            number = std::max(number, draftLineNumber(r));
        ++number;
    }
    row[kItemID] = draftPlain(e.itemId);
    if (target)
        row[kE] = (*target)[kE];
    else
        row[kE] = e.entryType == QLatin1String("O - Order") ? QStringLiteral("O") : QStringLiteral("S");
    row[kItemName] = e.itemName;
    row[kDescriptions] = e.descriptions;
    row[kQty] = draftPlain(e.qty);
    row[kPrice] = draftPlain(e.selectedPrice);
    row[kBasicAmt] = draftF2(Num(e.basicAmount));
    row[kDiscountRate] = draftF2(Num(e.discountRate));
    row[kDiscountAmt] = draftF2(Num(e.discountAmt));
    row[kTaxPct] = draftPlain(e.igstPct);
    row[kTax] = draftF2(Num(e.taxAmt));
    row[kAmount] = draftF2(Num(e.subtotal));
    row[kBasicPrice] = draftPlain(e.basicPrice);
    row[kPurchasePrice] = draftPlain(e.purchasePrice);
    row[kSalePrice] = draftPlain(e.salePrice);
    row[kMRP] = draftPlain(e.mrp);
    row[kGroupID] = draftPlain(e.groupId);
    row[kGroupName] = e.groupName;
    row[kNetPrice] = draftPlain(e.netRate);
    for (int i = 0; i < 10; ++i)
        row[kOT1 + i] = e.additional[i];
    row[kTransactionID] = QString::number(number);
    row[kSGSTPct] = draftPlain(e.sgstPct);
    row[kSGSTAmt] = draftPlain(e.sgstAmt);
    row[kCGSTPct] = draftPlain(e.cgstPct);
    row[kCGSTAmt] = draftPlain(e.cgstAmt);
    row[kIGSTPct] = e.igstPct;
    row[kIGSTAmt] = draftPlain(e.igstAmt);
    row[kAddTaxPct1] = draftPlain(e.addTaxPct1);
    row[kAddTaxAmt] = draftPlain(e.addTaxAmt);
    row[kTaxableAmt] = draftPlain(e.taxableAmt);
    // Replacing in place keeps the line's position. The pointer is still good because nothing was
    // added to or removed from the lines since it was found.
    if (target)
        *target = row;
    else
        d.lines.push_back(row);
    // The update ends here, so the next entry is added as a new line.
    e.addValue.clear();
    e.updateLine = 0;

    // The line's measurements, written afresh (a reopened line's rows were
    // taken out of the list when it was taken up).
    std::erase_if(d.measurements, [&](const MeasureRow &m) { return Num(m[kMLine]) == number; });
    for (const GridRow &g : e.grid) {
        MeasureRow m;
        m[kMItemID] = row[kItemID];
        m[kMItemName] = e.itemName;
        m[kMParameter] = g.parameter;
        m[kMValue] = g.value;
        m[kMStyle] = g.style;
        m[kMQty] = row[kQty];
        m[kMLine] = QString::number(number);
        m[kMAutoSrNo] = QString::number(d.measurements.size() + 1);
        d.measurements.push_back(m);
    }
    // The entry is emptied only now, after its figures and its grid have been copied. The totals
    // that follow read the list, not the entry.
    CleanItemRecord(d);
    TotQtyAmt(d);
    Totalcharges(d);
    return {};
}

// Copies a listed line back into the entry and marks it for update. The line itself stays in the
// list, and in the totals, until AddValue replaces it; an index outside the list does nothing.
void ReopenLine(OrderDraft &d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.lines.size()))
        return;
    const LineRow row = d.lines[index];
    const qint64 key = draftLineNumber(row);
    LineEntry &e = d.entry;
    e.addValue = QStringLiteral("Update");
    e.updateLine = key;
    e.itemId = draftPlain(row[kItemID]);
    e.itemName = row[kItemName];
    e.descriptions = row[kDescriptions];
    e.qty = row[kQty];
    // The rates come back with the line, so a recomputation keeps its tax.
    e.igstPct = draftPlain(row[kTaxPct]);
    e.sgstPct = row[kSGSTPct];
    e.cgstPct = row[kCGSTPct];
    e.addTaxPct1 = row[kAddTaxPct1];
    // A price of more than two decimals comes back whole, so that the basic
    // amount it was saved with still follows from it.
    const double price = Num(row[kPrice]);
    // 33.333 differs from its two-decimal form 33.33, so it comes back as the plain number; 250
    // comes back as "250.00".
    e.selectedPrice = Val(draftF2(price)) == price ? draftF2(price) : draftPlain(row[kPrice]);
    e.basicAmount = draftF2(Num(row[kBasicAmt]));
    e.discountRate = draftF2(Num(row[kDiscountRate]));
    e.discountAmt = draftF2(Num(row[kDiscountAmt]));
    e.basicTyped = false;
    // The stored tax is the line's own: a series taking typed tax keeps it.
    e.taxAmt = draftF2(Num(row[kTax]));
    e.taxTyped = true;
    draftTaxable(d);
    // This run is wanted for the split into SGST, CGST and IGST. A series that computes its tax
    // would also replace the tax and the amount, so the stored ones are put back right after it.
    CalculateTax(d, nullptr);
    e.taxAmt = draftF2(Num(row[kTax]));
    e.subtotal = draftF2(Num(row[kAmount]));
    for (int i = 0; i < 10; ++i)
        e.additional[i] = row[kOT1 + i];
    // When the order holds no measurements at all, the grid is left as it is. Otherwise it is
    // rebuilt from this line's rows and may end up empty.
    if (!d.measurements.empty()) {
        e.grid.clear();
        for (const MeasureRow &m : d.measurements)
            if (static_cast<qint64>(Num(m[kMLine])) == key)
                e.grid.push_back({m[kMParameter], m[kMValue], m[kMStyle]});
    }
    // From here the grid holds the only copy of this line's measurements until AddValue writes
    // them back under the same number.
    std::erase_if(d.measurements, [&](const MeasureRow &m) { return static_cast<qint64>(Num(m[kMLine])) == key; });
}

void DeleteLine(OrderDraft &d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.lines.size()))
        return;
    // The number is read before the line goes, since it is the key for removing the line's
    // measurements. The other lines keep their numbers.
    const qint64 key = draftLineNumber(d.lines[index]);
    d.lines.erase(d.lines.begin() + index);
    TotQtyAmt(d);
    Totalcharges(d);
    std::erase_if(d.measurements, [&](const MeasureRow &m) { return static_cast<qint64>(Num(m[kMLine])) == key; });
}

// ---------------------------------------------------------------- totals

void TotQtyAmt(OrderDraft &d)
{
    // Starts from zero and sums the lines anew on each call, so it can be repeated without
    // counting anything twice. It also resets the rounding and the charge total, which is why
    // Totalcharges has to run after it.
    Totals &t = d.totals;
    for (QString *s : {&t.qty, &t.basic, &t.discount, &t.taxable, &t.tax, &t.amount, &t.roundOff, &t.sgst, &t.cgst,
                       &t.igst, &t.addTax, &t.subTotal, &t.subAmount1})
        *s = QStringLiteral("0");
    // Each running total is written back at once, so it is itself rounded.
    auto add = [](QString &box, const QString &cell) { box = Format2(Num(box) + Num(cell)); };
    for (const LineRow &row : d.lines) {
        t.qty = PlainNumber(Round15(Num(t.qty) + Num(row[kQty])));
        add(t.basic, row[kBasicAmt]);
        add(t.taxable, row[kTaxableAmt]);
        add(t.tax, row[kTax]);
        add(t.amount, row[kAmount]);
        add(t.subTotal, row[kAmount]);
        add(t.sgst, row[kSGSTAmt]);
        add(t.cgst, row[kCGSTAmt]);
        add(t.igst, row[kIGSTAmt]);
        add(t.addTax, row[kAddTaxAmt]);
        // The discount total is kept as a negative figure: discounts of 50 and 20 give -70.00.
        t.discount = Format2(Num(t.discount) - Num(row[kDiscountAmt]));
    }
}

void Totalcharges(OrderDraft &d)
{
    Totals &t = d.totals;
    t.subAmount1 = t.charges = t.roundOff = QStringLiteral("0");
    for (const ChargeRow &c : d.charges) {
        const double amount = Num(c[kChargeAmount]);
        // Only "+" adds; a row with any other type is subtracted.
        t.charges = Format2(c[kType] == QLatin1String("+") ? Num(t.charges) + amount : Num(t.charges) - amount);
    }
    t.subAmount1 = PlainNumber(Num(t.charges));
    // Lines of 1180.40 and a charge of 50 give 1230.40 before rounding; the amount becomes 1230.00
    // and the rounding -0.40. The sum starts from subTotal, which holds the lines alone, because
    // amount is overwritten here and would take in the charges twice on a second call.
    const double before = Round15(Num(t.subTotal) + Num(t.subAmount1) + Num(t.roundOff));
    t.amount = Format2(before);
    t.amount = Format2(RoundRupee(Num(t.amount)));
    t.roundOff = Format2(Num(t.amount) - before);
    // For a new order the cash box follows the total until the user types into it. An order being
    // changed keeps the cash it was stored with.
    if (!d.updating && !d.payment.cashTyped)
        d.payment.cash = PlainNumber(Num(t.amount));
    CalculateAllAmt(d);
}

const std::array<PaymentAmountBox, 4> &PaymentAmountBoxes()
{
    // Ties each payment box to its control name, its caption and its member of Payment, so a check
    // can walk through all four boxes.
    static const std::array<PaymentAmountBox, 4> boxes = {{{"txtCashAmt", "Cash Amt.", &Payment::cash},
                                                           {"txtCardAmt", "Card Amt.", &Payment::card},
                                                           {"txteWalletAmt", "eWallet Amt", &Payment::ewallet},
                                                           {"txtChequeAmt", "Cheque Amt", &Payment::cheque}}};
    return boxes;
}

std::optional<PaymentRefusal> RefusedPaymentAmount(const Payment &p)
{
    // Stops at the first refused box and returns the reason together with the name of its control.
    for (const PaymentAmountBox &b : PaymentAmountBoxes())
        if (const QString why = AmountText::Refusal({{QLatin1String(b.caption), p.*b.text, kPaymentSign, AmountText::kPaise}});
            !why.isEmpty())
            return PaymentRefusal{why, QLatin1String(b.control)};
    return std::nullopt;
}

void CalculateAllAmt(OrderDraft &d)
{
    const Payment &p = d.payment;
    // One refused box empties both figures. Counting it as 0 would show a receipt too small and a
    // balance too large.
    if (RefusedPaymentAmount(p)) {
        d.totals.receipt.clear();
        d.totals.balance.clear();
        return;
    }
    // An amount of 1230.00 with cash 1000 and card 100 gives a receipt of 1100.00 and a balance of
    // 130.00.
    d.totals.receipt = Format2(Num(p.cash) + Num(p.card) + Num(p.ewallet) + Num(p.cheque));
    d.totals.balance = Format2(Num(d.totals.amount) - Num(d.totals.receipt));
}

// ---------------------------------------------------------------- charges

namespace {
// The first column of every row of a query, as text.
QStringList draftFirstColumn(const Db &db, const QString &sql)
{
    QStringList texts;
    QSqlQuery q = db.query(sql);
    while (q.next())
        texts << q.value(0).toString();
    return texts;
}
}  // namespace

QStringList LoadAllBillSundry(const Db &db)
{
    return draftFirstColumn(db, QStringLiteral("SELECT coalesce(BillSundryName,'') FROM BillSundry ORDER BY BillSundryName"));
}

bool GetBillSundryid(OrderDraft &d, const Db &db)
{
    // The name is the pattern of ACCESSLIKE, and of several matches the lowest ID wins. Without a
    // match the entry keeps what an earlier look-up left in it, and false is returned.
    QSqlQuery q = db.query(QStringLiteral("SELECT BillSundryID, Symbol, BillSundryType, AccountID, AccountName, Percentage "
                                          "FROM BillSundry WHERE ACCESSLIKE(?, coalesce(BillSundryName,'')) "
                                          "ORDER BY BillSundryID LIMIT 1"),
                           {d.charge.name});
    if (!q.next())
        return false;
    ChargeEntry &c = d.charge;
    c.id = draftTextOf(q.value(0));
    c.symbol = draftTextOf(q.value(1));
    c.type = draftTextOf(q.value(2));
    c.accountId = draftTextOf(q.value(3));
    c.accountName = draftTextOf(q.value(4));
    c.percentage = PlainNumber(draftNumOf(q.value(5)));
    return true;
}

void ChargeNameEnter(OrderDraft &d, const Db &db)
{
    GetBillSundryid(d, db);
    ChargeEntry &c = d.charge;
    // The symbol decides which base is proposed for the rate: total quantity for "2" and "3",
    // total basic for "%", and 0 with the entry locked for "0". Any other symbol changes neither
    // the base nor the lock.
    if (c.symbol == QLatin1String("0")) {
        c.locked = true;
        c.onValue = QStringLiteral("0");
    } else if (c.symbol == QLatin1String("2") || c.symbol == QLatin1String("3")) {
        c.locked = false;
        c.onValue = draftPlain(d.totals.qty);
    } else if (c.symbol == QLatin1String("%")) {
        c.locked = false;
        c.onValue = draftPlain(d.totals.basic);
    }
}

void ChargeRateEnter(OrderDraft &d)
{
    ChargeEntry &c = d.charge;
    if (c.symbol != QLatin1String("%"))
        return;
    // Only a percentage is worked out here: 1000 at 5 percent gives 50.00. A base or rate that is
    // refused empties the amount, so no figure from an earlier rate remains.
    const bool figures = AmountText::Refusal({{QString(), c.onValue, VoucherStore::kChargeSign, AmountText::kPaise},
                                              AmountText::Rate(QString(), c.percentage)})
                             .isEmpty();
    c.amount = figures ? Format2(Num(c.onValue) * Num(c.percentage) / 100) : QString();
}

const QString kChargeNeedsAmount = QStringLiteral("Pls Enter Adj Amount");

// Appends the charge being typed to the list, or returns the reason why not. The checks come
// before the list is touched, so a refusal leaves charges and totals as they were.
QString AddCharge(OrderDraft &d, const Db &db)
{
    ChargeEntry &c = d.charge;
    if (c.id.trimmed().isEmpty())
        return QStringLiteral("Pls Select Proper Charges Type");
    const QString notAmount = AmountText::Refusal({{QStringLiteral("On Value"), c.onValue, VoucherStore::kChargeSign, AmountText::kPaise},
                                                   AmountText::Rate(QStringLiteral("Charge Rate"), c.percentage),
                                                   {QStringLiteral("Charge Amount"), c.amount, AmountText::Sign::Any, AmountText::kPaise}});
    if (!notAmount.isEmpty())
        return notAmount;
    const QString belowZero = VoucherStore::ChargeAmountRefusal(QStringLiteral("Charge Amount"), AmountText::Value(c.amount));
    if (!belowZero.isEmpty())
        return belowZero;
    if (Num(c.amount) == 0)
        return kChargeNeedsAmount;
    // The type is emptied after each added charge while the ID stays. A second charge therefore
    // needs a fresh look-up of the name, even if it is the same one.
    if (c.type.trimmed().isEmpty())
        return QStringLiteral("Pls Select Proper Charges Type");
    // The look-up refreshes id, symbol, type and accounts; the row keeps the
    // rate the user typed, which the amount was worked out from.
    const QString typedRate = c.percentage;
    GetBillSundryid(d, db);
    c.percentage = typedRate;
    ChargeRow row;
    row[kChargeID] = draftPlain(c.id);
    row[kParticulars] = c.name;
    row[kOnValue] = draftPlain(c.onValue);
    row[kRate] = draftPlain(c.percentage);
    row[kSymbol] = c.symbol;
    row[kType] = c.type;
    row[kChargeAmount] = draftPlain(c.amount);
    row[kChargeAccountID] = draftPlain(c.accountId);
    row[kChargeAccountName] = c.accountName;
    d.charges.push_back(row);
    c.amount.clear();
    c.onValue.clear();
    c.percentage.clear();
    c.type.clear();
    // Totalcharges works on the line totals, so these are summed first.
    TotQtyAmt(d);
    Totalcharges(d);
    return {};
}

void ReopenCharge(OrderDraft &d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.charges.size()))
        return;
    // The row is copied because it is taken out of the list below. Unlike a reopened line, a
    // reopened charge is gone from the totals until it is added again.
    const ChargeRow row = d.charges[index];
    ChargeEntry &c = d.charge;
    c.id = row[kChargeID];
    c.name = row[kParticulars];
    c.onValue = row[kOnValue];
    c.percentage = row[kRate];
    c.symbol = row[kSymbol];
    c.type = row[kType];
    c.amount = row[kChargeAmount];
    c.accountId = row[kChargeAccountID];
    c.accountName = row[kChargeAccountName];
    d.charges.erase(d.charges.begin() + index);
    Totalcharges(d);
}

void DeleteCharge(OrderDraft &d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.charges.size()))
        return;
    d.charges.erase(d.charges.begin() + index);
    Totalcharges(d);
}

// ---------------------------------------------------------------- numbering

QString GetVchNumber(const Db &db)
{
    // Orders are numbered by the mode of the "Sale" class.
    return VoucherNumberingStore::ModeOf(db, QStringLiteral("Sale")).value_or(QString());
}

void VchNo(OrderDraft &d, const Db &db)
{
    std::optional<qint64> saleType;
    // With "TypeWise" numbers are counted per sale type; in any other mode saleType stays empty
    // and the count covers the whole voucher type. Without a sale type the number in the box is
    // left unchanged.
    if (d.numberingMode == QLatin1String("TypeWise")) {
        GetSaleTypeID(d, db);
        if (d.saleTypeId.trimmed().isEmpty())
            return;  // no sale type confirmed: nothing to count by
        saleType = static_cast<qint64>(Num(d.saleTypeId));
    }
    d.vchNo = QString::number(VoucherStore::NextVchNo(db, d.tranType, saleType));
}

void GenerateBillNo(OrderDraft &d, const Db &db)
{
    // The prefix comes from the matching series, and the search for a free number starts at the
    // voucher number, so VchNo has to run first. If no series matches, the bill number stays as it
    // is.
    QSqlQuery q = db.query(QStringLiteral("SELECT OT1 FROM SaleType WHERE ACCESSLIKE(?, coalesce(SaleTypeName,'')) ORDER BY SaleTypeID"),
                           {d.saleTypeName});
    bool found = false;
    QString prefix;
    while (q.next()) {
        found = true;
        prefix = draftTextOf(q.value(0));
    }
    // The series may hold the number already (a credit note or a sale of the
    // same prefix): the next one it does not hold is proposed.
    if (found)
        d.billNo = VoucherNumberingStore::FreeBillNo(db, d.tranType, prefix, static_cast<qint64>(Num(d.vchNo)));
}

void ProposeNumbers(OrderDraft &d, const Db &db)
{
    // An order being changed keeps the numbers it was stored with.
    if (d.updating)
        return;
    // A number the user typed over a proposal stays; one still left to the
    // program (empty, or the proposal) is proposed afresh.
    const auto left = [](const QString &shown, const QString &proposed) {
        return shown.trimmed().isEmpty() || shown == proposed;
    };
    if (left(d.vchNo, d.proposedVchNo)) {
        VchNo(d, db);
        d.proposedVchNo = d.vchNo;
    }
    // This comes after the voucher number because the bill number is built from it. Remembering
    // the proposal is what later tells an untouched box from one the user changed.
    if (left(d.billNo, d.proposedBillNo)) {
        GenerateBillNo(d, db);
        d.proposedBillNo = d.billNo;
    }
}

void RenewProposedNumbers(OrderDraft &d, const Db &db)
{
    if (d.updating)
        return;
    // Differs from ProposeNumbers in letting VoucherStore decide whether a box is still left to
    // the program.
    const bool billLeft = VoucherStore::LeftToProgram(d.billNo, d.proposedBillNo);
    if (VoucherStore::LeftToProgram(d.vchNo, d.proposedVchNo)) {
        VchNo(d, db);
        d.proposedVchNo = d.vchNo;
    }
    if (billLeft) {
        GenerateBillNo(d, db);
        d.proposedBillNo = d.billNo;
    }
}

QString AlreadyBillNo(const OrderDraft &d, const Db &db, qint64 ownVoucherId)
{
    return VoucherNumberingStore::BillNoRefusal(db, d.tranType, d.billNo, ownVoucherId);
}

// ---------------------------------------------------------------- dates

void BoundDates(OrderDraft &d, const Db &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
    while (q.next()) {
        const QDate start = DbValue::fromStoredDate(q.value(0));
        const QDate end = DbValue::fromStoredDate(q.value(1));
        for (DateBox *b : {&d.date, &d.deliveryDate, &d.tryDate}) {
            // The three boxes get the same bounds, and a value outside them moves to the nearer
            // one. Only the value moves; the text in the box is not rewritten. With several rows
            // in the table the bounds of the last one remain.
            b->min = start;
            b->max = end;
            if (b->value.isValid() && (b->value < start || b->value > end))
                b->value = b->value < start ? start : end;
        }
    }
}

void ProposeOrderDate(OrderDraft &d, const Db &db, const QDate &today)
{
    QString policy;
    QSqlQuery q = db.query(QStringLiteral("SELECT OT15 FROM Options"));
    while (q.next())
        policy = draftTextOf(q.value(0));
    QDate found;
    // This looks at vouchers of all types, the next setting only at the draft's own type. A
    // setting that is not listed here leaves the date untouched.
    if (policy == QLatin1String("Show Max Date"))
        found = DbValue::fromStoredDate(db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher")));
    else if (policy == QLatin1String("Show Last Voucher Date"))
        found = DbValue::fromStoredDate(
            db.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher WHERE ACCESSLIKE(?, coalesce(TransactionType,''))"),
                      {d.tranType}));
    else if (policy == QLatin1String("Show Current Date"))
        found = today;
    else
        return;
    // The result may be invalid, as with no voucher yet, or outside the year. set then keeps the
    // former value, and the text is written from whatever value holds.
    d.date.set(found);
    if (d.date.value.isValid())
        d.date.text = FormatDMY(d.date.value);
}

namespace {
const QRegularExpression &draftDayMonthPattern()
{
    // Takes a day and a month without a year, such as "5-4" or "05/04", with the day first.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*[-/]\\s*(\\d{1,2})\\s*$"));
    return re;
}
const QString kDraftDateNotValid = QStringLiteral("Date not valid!!!");
}  // namespace

QString CompleteOrderDate(OrderDraft &d, const QDate &today)
{
    QString text = d.date.text.trimmed();
    // A day alone gets the current month: "5" typed in July becomes "5-07".
    if (!text.isEmpty() && text.size() <= 2)
        text += QStringLiteral("-") + today.toString(QStringLiteral("MM"));
    text.replace(QLatin1Char('.'), QLatin1Char('-'));
    QDate date;
    const QRegularExpressionMatch m = draftDayMonthPattern().match(text);
    if (m.hasMatch() && text.size() <= 5) {
        const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
        // The year follows from the financial year. For April 2024 to March 2025, "15-04" gives
        // 2024, while "15-01" would lie before the start in 2024 and so gives 2025. The global
        // years are used only where the box has no bounds.
        const int firstYear = d.date.min.isValid() ? d.date.min.year() : gFYStartYear.toInt();
        const int lastYear = d.date.max.isValid() ? d.date.max.year() : gFYEndYear.toInt();
        const QDate inFirst(firstYear, month, day);
        const bool outside = !inFirst.isValid() || (d.date.min.isValid() && inFirst < d.date.min)
                             || (d.date.max.isValid() && inFirst > d.date.max);
        date = QDate(outside ? lastYear : firstYear, month, day);
    } else if (!m.hasMatch()) {
        date = ParseUserDate(text);
    }
    // 30 December 1899 is day zero of Automation dates, so it stands for no date and is refused
    // like an unreadable text.
    if (!date.isValid() || date == QDate(1899, 12, 30))
        return kDraftDateNotValid;
    if (!d.date.set(date)) {
        // Outside the year: the previous order date's year is tried; a date
        // still outside is refused, so the box never shows a date the order
        // would not be saved under.
        const QDate moved(d.date.value.isValid() ? d.date.value.year() : date.year(), date.month(), date.day());
        if (!d.date.set(moved))
            return kDraftDateNotValid;
    }
    d.date.text = FormatDMY(d.date.value);
    return {};
}

QString CompleteFollowingDate(OrderDraft &d, DateBox &box)
{
    QString text = box.text.trimmed();
    text.replace(QLatin1Char('.'), QLatin1Char('-'));
    if (text.isEmpty())
        return {};
    QDate date;
    const QRegularExpressionMatch m = draftDayMonthPattern().match(text);
    // The order date is the point to count from; the box's own value is used only while the order
    // has no valid date. For an order of 20 March 2025, "5-4" gives 5 April 2025 and "5-1" gives 5
    // January 2026.
    const QDate base = d.date.value.isValid() ? d.date.value : box.value;
    if (m.hasMatch()) {
        // A day and month alone: the first such day on or after the order date.
        const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
        date = QDate(base.year(), month, day);
        if (date.isValid() && date < base)
            date = QDate(base.year() + 1, month, day);
    } else {
        date = ParseUserDate(text);
    }
    if (!date.isValid() || date == QDate(1899, 12, 30))
        return kDraftDateNotValid;
    box.text = FormatDMY(date);
    box.set(date);
    return {};
}

QStringList LoadAllPurchaseType(const Db &db)
{
    return draftFirstColumn(db, QStringLiteral("SELECT coalesce(SaleTypeName,'') FROM SaleType ORDER BY SaleTypeName"));
}

bool GetSaleTypeID(OrderDraft &d, const Db &db)
{
    // A series that is not found returns false and leaves the former ID, taxation type and price
    // choice in the draft.
    QSqlQuery q = db.query(QStringLiteral("SELECT SaleTypeID, TaxationType, OT5 FROM SaleType "
                                          "WHERE ACCESSLIKE(?, coalesce(SaleTypeName,'')) ORDER BY SaleTypeID LIMIT 1"),
                           {d.saleTypeName});
    if (!q.next())
        return false;
    d.saleTypeId = draftTextOf(q.value(0));
    const QString before = d.taxationType;
    d.taxationType = draftTextOf(q.value(1));
    d.priceSelection = draftTextOf(q.value(2));
    // Only a real change of the taxation type retaxes the list. This function runs on many steps,
    // and the comparison spares the lines a recalculation each time.
    if (d.taxationType != before)
        RetaxLines(d);
    return true;
}

QString GetDelievryDays(OrderDraft &d, const Db &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ON3, ON4 FROM SaleType WHERE ACCESSLIKE(?, coalesce(SaleTypeName,'')) "
                                          "ORDER BY SaleTypeID LIMIT 1"),
                           {d.saleTypeName});
    if (!q.next())
        return {};
    // Whole days counted from the order date, where 0 means that the series proposes nothing: 7
    // days on an order of 10 May give 17 May.
    const qint64 deliveryDays = static_cast<qint64>(draftNumOf(q.value(0)));
    const qint64 tryDays = static_cast<qint64>(draftNumOf(q.value(1)));
    const QString refused = QStringLiteral("Error 380\n The proposed date lies outside the financial year");
    if (deliveryDays != 0) {
        if (!d.deliveryDate.set(d.date.value.addDays(deliveryDays)))
            return refused;
        // The text is also stored as the proposal, the record of what the program itself filled
        // in. If the try date is refused further down, the delivery date set here remains.
        d.deliveryDate.text = d.deliveryDate.proposed = FormatDMY(d.deliveryDate.value);
    }
    if (tryDays != 0) {
        if (!d.tryDate.set(d.date.value.addDays(tryDays)))
            return refused;
        d.tryDate.text = d.tryDate.proposed = FormatDMY(d.tryDate.value);
    }
    return {};
}

namespace {

// Proposes the delivery and try dates of a new order again where the box
// is left to the program by the rule given; the other box keeps its date.
QString proposeDatesWhere(OrderDraft &d, const Db &db, bool (*left)(const DateBox &))
{
    if (d.updating)
        return {};
    // GetDelievryDays writes both boxes without asking, so both are copied beforehand and the one
    // to be kept is put back whole afterwards.
    const DateBox delivery = d.deliveryDate, tryDate = d.tryDate;
    const bool deliveryKept = !left(delivery), tryKept = !left(tryDate);
    if (deliveryKept && tryKept)
        return {};
    const QString refusal = GetDelievryDays(d, db);
    if (deliveryKept)
        d.deliveryDate = delivery;
    if (tryKept)
        d.tryDate = tryDate;
    return refusal;
}

}  // namespace

QString ProposeMissingDates(OrderDraft &d, const Db &db)
{
    // An empty box counts as open here, whereas FollowOrderDate moves only boxes that still hold a
    // proposal and leaves an emptied one empty.
    return proposeDatesWhere(d, db, [](const DateBox &b) { return b.text.trimmed().isEmpty() || b.holdsProposal(); });
}

QString FollowOrderDate(OrderDraft &d, const Db &db)
{
    return proposeDatesWhere(d, db, [](const DateBox &b) { return b.holdsProposal(); });
}

// ---------------------------------------------------------------- party

std::vector<AccountHit> AccountLoad(const Db &db, const QString &text, int limit)
{
    // Takes accounts of the three groups and of groups directly under them; a group nested more
    // deeply is not reached.
    QString sql = QStringLiteral(
        "SELECT a.AccountID, a.AccountName, a.AccountsGroupName, a.City, a.Amount1, a.OT21, a.mobile, a.Address, "
        "a.Address2, a.phone, a.ITPAN, a.OT22, a.OT23 FROM Account a "
        "WHERE (a.AccountsGroupID IN (16, 17, 28) OR a.AccountsGroupID IN "
        "(SELECT AccountsGroupID FROM AccountsGroup WHERE UnderGroupID IN (16, 17, 28)))");
    QVariantList params;
    if (!text.isEmpty()) {
        // A range on the name index narrows the rows; LIKE keeps the prefix
        // meaning exact (no case, the text's wildcards taken literally).
        sql += QStringLiteral(" AND a.AccountName >= ? AND a.AccountName < ? AND a.AccountName LIKE ? ESCAPE '\\'");
        params << text << draftPrefixEnd(text) << DbPattern::likeLiteral(text) + QLatin1Char('%');
    }
    sql += QStringLiteral(" ORDER BY a.AccountName LIMIT ?");
    params << limit;
    std::vector<AccountHit> hits;
    QSqlQuery q = db.query(sql, params);
    while (q.next()) {
        AccountHit h;
        h.id = q.value(0).toLongLong();
        h.name = draftTextOf(q.value(1));
        h.group = draftTextOf(q.value(2));
        h.city = draftTextOf(q.value(3));
        const double amount = draftNumOf(q.value(4));
        // A positive amount is a debit. The sign goes into the suffix, so -250 shows as "250.00
        // Cr.".
        h.balance = amount > 0 ? Format2(amount) + QStringLiteral(" Dr.") : Format2(-amount) + QStringLiteral(" Cr.");
        h.gstin = draftTextOf(q.value(5));
        h.mobile = draftTextOf(q.value(6));
        h.address = draftTextOf(q.value(7));
        h.address2 = draftTextOf(q.value(8));
        h.phone = draftTextOf(q.value(9));
        h.pan = draftTextOf(q.value(10));
        h.adhar = draftTextOf(q.value(11));
        h.stateCode = draftTextOf(q.value(12));
        h.amount1 = amount;
        hits.push_back(h);
    }
    return hits;
}

bool SameStateCode(const QString &a, const QString &b)
{
    // "07" and "7" are the same code. If either text is not a whole number, the two must match
    // exactly as texts.
    bool okA = false, okB = false;
    const qint64 na = a.trimmed().toLongLong(&okA), nb = b.trimmed().toLongLong(&okB);
    if (okA && okB)
        return na == nb;
    return a == b;
}

void PlaceOfSupply(OrderDraft &d, const QString &companyStateCode)
{
    const QString before = d.region;
    const MadePlace &made = d.madePlace;
    // The stored place applies only while the order still has the party it was made for. Picking
    // another party falls through to the comparison of state codes.
    if (!made.region.isEmpty() && !d.accountId.isEmpty() && Num(d.accountId) == Num(made.accountId)) {
        // The order's own place, fixed when it was made: a party's master
        // changed since moves none of its bills.
        d.region = made.region;
        if (!made.stateCode.isEmpty())
            d.partyStateCode = made.stateCode;
    } else {
        // A party without a state code counts as Local. GetCheckStateCode is the function that
        // reports a missing code.
        d.region = d.partyStateCode.isEmpty() || SameStateCode(d.partyStateCode, companyStateCode)
                       ? QStringLiteral("Local")
                       : QStringLiteral("Central");
    }
    d.inputTaxCredit = Gstin::Registered(d.partyGSTIN) ? QStringLiteral("Y") : QStringLiteral("N");
    // The tax already in the lines was split for the former region, so a change has to pass
    // through the list. Without a change nothing is recalculated.
    if (d.region != before)
        RetaxLines(d);
}

namespace {
void draftClearParty(OrderDraft &d)
{
    // Everything derived from the party goes, the region included. With an empty region
    // CalculateTax works out nothing and leaves the tax box as it is.
    d.accountId.clear();
    d.partyStateCode.clear();
    d.partyGSTIN.clear();
    d.partyEmail.clear();
    d.partyCity.clear();
    d.region.clear();
    d.inputTaxCredit.clear();
    d.partyType.clear();
    d.gstLabel = QStringLiteral("GST No.: ");
    d.mobileLabel = QStringLiteral("Mobile : ");
    d.balanceLabel = QStringLiteral("Balance : ");
    d.partyBalance = 0;
}

// Reads the party named in the box; false (state cleared) when none.
bool draftReadParty(OrderDraft &d, const Db &db, bool pick)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, City, OT23, OT21, email, PartyType, mobile "
                                          "FROM Account WHERE AccountName = ? ORDER BY AccountName LIMIT 1"),
                           {d.account});
    // A name that matches no account clears the details of the previous party, so an order cannot
    // carry the state or GSTIN of someone else.
    if (d.account.trimmed().isEmpty() || !q.next()) {
        draftClearParty(d);
        return false;
    }
    d.accountId = draftTextOf(q.value(0));
    d.partyCity = draftTextOf(q.value(2));
    d.partyStateCode = draftTextOf(q.value(3));
    d.partyGSTIN = Gstin::Of(draftTextOf(q.value(4)));
    d.partyEmail = draftTextOf(q.value(5));
    d.gstLabel = QStringLiteral("GST No.: ") + (!Gstin::Registered(d.partyGSTIN) ? QStringLiteral(" UNREGISTER  ") : d.partyGSTIN);
    if (pick) {
        d.account = draftTextOf(q.value(1));
        d.partyType = draftTextOf(q.value(6));
        d.mobileLabel = QStringLiteral("Mobile : ") + draftTextOf(q.value(7));
    }
    // Comes last because the place of supply needs the account ID, the state code and the GSTIN
    // set above. It may retax the listed lines.
    PlaceOfSupply(d, gCompanyStateCode);
    return true;
}
}  // namespace

// Picking also takes over the name, party type and mobile from the account; GETAccountID leaves
// those as they are and refreshes the rest.
bool PickaccName(OrderDraft &d, const Db &db) { return draftReadParty(d, db, true); }
bool GETAccountID(OrderDraft &d, const Db &db) { return draftReadParty(d, db, false); }

bool ReadPartyAndSeries(OrderDraft &d, const Db &db)
{
    const bool found = GETAccountID(d, db);
    // The series is read even if the party was not found; the result speaks for the party alone.
    GetSaleTypeID(d, db);
    return found;
}

void GetBalance(OrderDraft &d, const Db &db)
{
    Balance::Variant v;
    v.opening = Balance::Opening::Signed;
    v.books = Balance::Books::Full;
    // The order's own voucher is left out, so an order opened again does not count itself in the
    // balance shown beside it.
    v.excludeVoucherId = static_cast<qint64>(Num(d.voucherId));
    const auto balance = Balance::OfAccount(db, static_cast<qint64>(Num(d.accountId)), v);
    if (!balance)
        return;
    d.partyBalance = *balance;
    d.balanceLabel = QStringLiteral("Balance : ")
                     + (d.partyBalance > 0 ? Format2(d.partyBalance) + QStringLiteral(" Dr.")
                                           : Format2(-d.partyBalance) + QStringLiteral(" Cr."));
}

// ---------------------------------------------------------------- items

std::vector<ItemHit> LoadItem(const Db &db, const QString &text, int limit)
{
    QString sql = QStringLiteral("SELECT ItemID, ItemName, OM2, VatSlabName FROM Items");
    QVariantList params;
    if (!text.isEmpty()) {
        const QString like = DbPattern::likeLiteral(text) + QLatin1Char('%');
        // The brackets keep the three name conditions together against the OR: an item is found by
        // the start of its name or by the start of OM2. Four placeholders take four values, the
        // pattern twice.
        sql += QStringLiteral(" WHERE (ItemName >= ? AND ItemName < ? AND ItemName LIKE ? ESCAPE '\\') "
                              "OR OM2 LIKE ? ESCAPE '\\'");
        params << text << draftPrefixEnd(text) << like << like;
    }
    sql += QStringLiteral(" ORDER BY ItemName LIMIT ?");
    params << limit;
    std::vector<ItemHit> hits;
    QSqlQuery q = db.query(sql, params);
    while (q.next())
        hits.push_back({q.value(0).toLongLong(), draftTextOf(q.value(1)), draftTextOf(q.value(2)), draftTextOf(q.value(3))});
    return hits;
}

bool PickItem(OrderDraft &d, const Db &db)
{
    const QString text = d.entry.itemName;
    QString sql = QStringLiteral("SELECT ItemID FROM Items");
    QVariantList params;
    if (!text.isEmpty()) {
        sql += QStringLiteral(" WHERE ItemName >= ? AND ItemName < ? AND ItemName LIKE ? ESCAPE '\\'");
        params << text << draftPrefixEnd(text) << DbPattern::likeLiteral(text) + QLatin1Char('%');
    }
    // Takes the first item by name that begins with the text, so "Sh" may pick "Shirt"; an empty
    // text picks the first item of the table. Without a match the entry is left alone.
    const QVariant id = db.scalar(sql + QStringLiteral(" ORDER BY ItemName LIMIT 1"), params);
    if (!id.isValid())
        return false;
    d.entry.itemId = id.toString();
    return PickItemNameID(d, db);
}

bool PickItemNameID(OrderDraft &d, const Db &db)
{
    const qint64 id = static_cast<qint64>(Num(d.entry.itemId));
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName, VatSlabID, BasicPrice, PurchasePrice, SalePrice, MRP, "
                                          "ItemGroupID, ItemGroupName, SrNo FROM Items WHERE ItemID = ?"),
                           {id});
    if (!q.next())
        return false;
    LineEntry &e = d.entry;
    e.itemId = draftTextOf(q.value(0));
    e.itemName = draftTextOf(q.value(1));
    e.basicPrice = PlainNumber(draftNumOf(q.value(3)));
    e.purchasePrice = PlainNumber(draftNumOf(q.value(4)));
    e.salePrice = PlainNumber(draftNumOf(q.value(5)));
    e.mrp = PlainNumber(draftNumOf(q.value(6)));
    e.groupId = PlainNumber(draftNumOf(q.value(7)));
    e.groupName = draftTextOf(q.value(8));
    e.measured = draftTextOf(q.value(9)) == QLatin1String("Y");
    QSqlQuery slab = db.query(QStringLiteral("SELECT SGSTPercentage, CGSTPercentage, IGSTPercentage, AdditionalTaxPercentage "
                                             "FROM VatSlab WHERE VatSlabID = ?"),
                              {q.value(2)});
    // An item without a tax slab gets all rates as 0, not the rates left from the item before it.
    const bool hasSlab = slab.next();
    e.sgstPct = PlainNumber(hasSlab ? draftNumOf(slab.value(0)) : 0);
    e.cgstPct = PlainNumber(hasSlab ? draftNumOf(slab.value(1)) : 0);
    e.igstPct = PlainNumber(hasSlab ? draftNumOf(slab.value(2)) : 0);
    e.addTaxPct1 = PlainNumber(hasSlab ? draftNumOf(slab.value(3)) : 0);
    e.vat = QStringLiteral(" Tax = ") + e.igstPct + QStringLiteral(" % ");
    // The rates must be in the entry before this call, because setting the price runs the whole
    // line calculation with them.
    GetItemPrice(d, db);
    GetItemStock(d, db);
    GetItemLastPrice(d, db);
    // A new line of a measured item gets the item's parameters, unless the
    // grid already holds this item's rows with the values typed so far.
    if (e.measured && e.addValue.isEmpty() && !(!e.grid.empty() && d.measurementItemId == id))
        LvLoadParameter(d, db);
    return true;
}

void GetItemPrice(OrderDraft &d, const Db &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT SalePrice, MRP, PurchasePrice, BasicPrice, ItemGroupName, HSNCode, SrNo "
                                          "FROM Items WHERE ItemID = ?"),
                           {static_cast<qint64>(Num(d.entry.itemId))});
    if (!q.next())
        return;
    d.entry.pts = QStringLiteral("Sale Price.= ") + PlainNumber(draftNumOf(q.value(0)));
    d.entry.group = QStringLiteral("Group.: ") + draftTextOf(q.value(4));
    d.entry.hsn = QStringLiteral("HSN : ") + draftTextOf(q.value(5));
    d.entry.measurement = QStringLiteral("Measurement : ") + draftTextOf(q.value(6));
    if (!d.entry.addValue.isEmpty())
        return;  // a line taken up for change keeps its prices
    const QString &sel = d.priceSelection;
    // The sale price is the default, also for a price choice that none of the names below covers.
    double price = draftNumOf(q.value(0));
    if (sel == QLatin1String("MRP") || sel == QLatin1String("Stiching Price"))
        price = draftNumOf(q.value(1));
    else if (sel == QLatin1String("Purchase Price") || sel == QLatin1String("PurchasePrice"))
        price = draftNumOf(q.value(2));
    else if (sel == QLatin1String("Cutting Price"))
        price = draftNumOf(q.value(3));
    // With "Inclusive" the listed price contains the tax, so it goes in as a net rate and the
    // price before tax is worked out from it. Otherwise it is the price itself.
    if (d.taxationType == QLatin1String("Inclusive")) {
        d.entry.netRate = Format2(price);
        GetCalculateNetRate(d, &db);
    } else {
        d.entry.selectedPrice = Format2(price);
        OnPriceChanged(d, &db);
    }
}

void GetItemLastPrice(OrderDraft &d, const Db &db)
{
    // The highest voucher ID stands for the latest order of this party and item. Without one the
    // label keeps its former text.
    const QVariant v = db.scalar(QStringLiteral("SELECT coalesce(SelectedPrice, 0) FROM Inventory WHERE TransactionType = 'Order' "
                                                "AND PartyID = ? AND ItemID = ? ORDER BY VoucherID DESC LIMIT 1"),
                                 {static_cast<qint64>(Num(d.accountId)), static_cast<qint64>(Num(d.entry.itemId))});
    if (v.isValid())
        d.entry.lastRate = QStringLiteral("Last Rate. = ") + Format2(draftNumOf(v));
}

void GetItemStock(OrderDraft &d, const Db &db)
{
    const qint64 id = static_cast<qint64>(Num(d.entry.itemId));
    // Opening stock plus the sum of RDFRate over the item's inventory rows; the coalesce makes a
    // missing part count as 0 instead of turning the whole sum to NULL.
    const double stock = draftNumOf(db.scalar(QStringLiteral("SELECT coalesce((SELECT sum(OpStock) FROM Items WHERE ItemID = ?), 0) + "
                                                        "coalesce((SELECT sum(RDFRate) FROM Inventory WHERE ItemID = ?), 0)"),
                                         {id, id}));
    d.entry.available = QStringLiteral("Stock : ") + Format2(stock);
    d.entry.availableStock = Format2(stock);
}

void LvLoadParameter(OrderDraft &d, const Db &db)
{
    const qint64 id = static_cast<qint64>(Num(d.entry.itemId));
    d.entry.grid.clear();
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(OT1,'') FROM Items1 WHERE ItemID = ? ORDER BY ON1"), {id});
    while (q.next()) {
        d.entry.grid.push_back({q.value(0).toString(), {}, {}});
        // Records whose parameters the grid holds. PickItemNameID compares it with the picked
        // item, so that picking the same item again does not wipe values already typed.
        d.measurementItemId = id;
    }
}

void GetLastMeasurementRecord(OrderDraft &d, const Db &db)
{
    const qint64 party = static_cast<qint64>(Num(d.accountId));
    const qint64 item = static_cast<qint64>(Num(d.entry.itemId));
    for (GridRow &g : d.entry.grid) {
        // Each parameter is looked up separately and takes its newest row by date, so the values
        // can come from different orders. A parameter without an earlier row keeps what the grid
        // holds.
        QSqlQuery q = db.query(QStringLiteral("SELECT OT2, OT3 FROM Transaction1 WHERE AccountID = ? AND ItemId = ? "
                                              "AND OT1 = ? ORDER BY EntryDate DESC LIMIT 1"),
                               {party, item, g.parameter});
        if (q.next()) {
            g.value = draftTextOf(q.value(0));
            g.style = draftTextOf(q.value(1));
        }
    }
}

QStringList SplitClipboard(const QString &text)
{
    // The two-character break stands first, so a Windows line end counts once. "40\r\n32\r\n"
    // gives 40 and 32: the empty piece after the last break is dropped, while blank lines in
    // between stay and keep the later values in their rows.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList pieces = text.split(breaks);
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

void PasteMeasurements(OrderDraft &d, const QString &clipboard)
{
    const QStringList pieces = SplitClipboard(clipboard);
    // Pieces go to the grid rows by position. Surplus pieces are ignored, and rows beyond the last
    // piece keep their values.
    for (int i = 0; i < pieces.size() && i < static_cast<int>(d.entry.grid.size()); ++i)
        d.entry.grid[i].value = pieces[i];
}

// ---------------------------------------------------------------- photos

QString PhotoFileName(const OrderDraft &d, const QString &title)
{
    // Separators become part of the name instead of choosing a folder.
    QString part = title;
    part.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    part = ProgramFolder::SafeFileName(part);
    const QDate date = d.date.value.isValid() ? d.date.value : Clock::today();
    // Voucher 12 of 5 July with the title "Front" gives "12_0507_Front.jpg". The year is not part
    // of the name, so names can repeat; StorePhoto deals with a name already taken.
    return d.vchNo + QLatin1Char('_') + date.toString(QStringLiteral("ddMM")) + QLatin1Char('_') + part + QStringLiteral(".jpg");
}

QString StorePhoto(const QString &source, const QString &folder, const QString &name)
{
    const QImage image(source);
    // An unreadable picture or a folder that cannot be made gives an empty name and writes
    // nothing.
    if (image.isNull() || !QDir().mkpath(folder))
        return {};
    const QString base = name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
    QString chosen = name;
    // An existing file is not overwritten: if "a.jpg" is there, "a_2.jpg" is tried, then
    // "a_3.jpg". The caller has to keep the returned name, since it may differ from the one asked
    // for.
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(chosen)); ++n)
        chosen = base + QStringLiteral("_%1.jpg").arg(n);
    if (!image.save(QDir(folder).filePath(chosen), "JPG"))
        return {};
    return chosen;
}

QString AddPhoto(OrderDraft &d, const QString &title, const QString &path)
{
    if (title.isEmpty())
        return QStringLiteral("Enter First Photo Title");
    if (path.isEmpty())
        return QStringLiteral("Select Photo");
    // Notes only the title and the path; no file is read or copied at this point.
    d.photos.push_back({title, path});
    return {};
}

// ---------------------------------------------------------------- additional fields

AdditionalShape LoadNoOfAdditionalField(const Db &db)
{
    AdditionalShape shape;
    if (const auto line = AdditionalFields::Load(db, QStringLiteral("Items"))) {
        shape.lineCount = line->count;
        shape.lineCaptions = QStringList(line->captions.begin(), line->captions.end());
    }
    if (const auto order = AdditionalFields::Load(db, QStringLiteral("Order"))) {
        shape.orderCount = order->count;
        shape.orderCaptions = QStringList(order->captions.begin(), order->captions.end());
    }
    return shape;
}

int AdditionalPanelHeight(bool order, int count)
{
    static const int line[] = {975, 1455, 1935, 2415, 2895, 3375, 3875, 4335, 4815, 5655};
    static const int voucher[] = {1150, 1575, 1955, 2435, 2920, 3395, 3895, 4355, 4815, 5675};
    // The tables cover 1 to 10 fields and are read at count - 1, so this test also guards the
    // index. Three fields give 1955 for the order panel and 1935 for the line panel; any other
    // count gives 0.
    if (count < 1 || count > 10)
        return 0;
    return order ? voucher[count - 1] : line[count - 1];
}

// ---------------------------------------------------------------- guards

QString GetCheckStateCode(const QString &companyCountry, const QString &companyStateCode, const QString &partyStateCode)
{
    // An empty country is treated like India, so the state codes are required unless another
    // country is entered.
    if (!companyCountry.isEmpty() && companyCountry != QLatin1String("India"))
        return {};
    if (companyStateCode.isEmpty())
        return QStringLiteral("Company State Code can't be blank\nEnter State Code in Master -----> Company Info");
    if (partyStateCode.isEmpty())
        return QStringLiteral("Account Master State Code can't be blank\nEnter State Code in Master -----> Account");
    return {};
}

// ---------------------------------------------------------------- screen

QString ReadRoundEachItem(const Db &db)
{
    QString value;
    QSqlQuery q = db.query(QStringLiteral("SELECT OT24 FROM Options"));
    // If the table has several rows the last one counts; with none the text stays empty, which
    // draftVariant treats as no rounding per line.
    while (q.next())
        value = draftTextOf(q.value(0));
    return value;
}

// Prepares the draft for the next order. The order date, the series and its taxation type stay,
// and so does the updating flag; ProposeNumbers does nothing while that flag is set.
void CleanBox(OrderDraft &d)
{
    d.lines.clear();
    d.charges.clear();
    d.photos.clear();
    d.measurements.clear();
    d.voucherId.clear();
    // An emptied number counts as left to the program, so the next proposal fills it again.
    d.vchNo.clear();
    d.billNo.clear();
    d.account.clear();
    d.accountId.clear();
    d.narration.clear();
    d.deliveryDate.text.clear();
    d.deliveryDate.proposed.clear();
    // The party's details, its try date and the description being typed
    // belong to the order just saved, not to the next customer's.
    d.tryDate.text.clear();
    d.tryDate.proposed.clear();
    // Both dates start again from the order date, while their texts and proposals stay empty until
    // dates are proposed or typed.
    d.tryDate.value = d.deliveryDate.value = d.date.value;
    for (QString *s : {&d.region, &d.inputTaxCredit, &d.partyType, &d.partyStateCode, &d.partyGSTIN, &d.partyEmail,
                       &d.partyCity, &d.gstLabel, &d.mobileLabel, &d.balanceLabel})
        s->clear();
    d.partyBalance = 0;
    // The place fixed for the previous order must go; otherwise a new order for the same party
    // would take its region from there and not from the account.
    d.madePlace = MadePlace{};
    d.entry.descriptions.clear();
    d.totals = Totals{};
    Payment &p = d.payment;
    // The payment split belongs to the order just saved; the accounts stay.
    p.cash.clear();
    // With the mark cleared, Totalcharges fills the cash box from the total again.
    p.cashTyped = false;
    p.card.clear();
    p.ewallet.clear();
    p.cheque.clear();
    p.cardRef.clear();
    p.ewalletRef.clear();
    p.bankRef.clear();
    p.chequeNo.clear();
    for (QString &s : d.customer)
        s.clear();
    for (QString &s : d.additional)
        s.clear();
}

bool HoldsEntry(const OrderDraft &d)
{
    // A bill number alone is enough, and a proposed one counts as well as a typed one.
    return !d.account.isEmpty() || !d.billNo.isEmpty() || !d.lines.empty();
}

}  // namespace Orders
