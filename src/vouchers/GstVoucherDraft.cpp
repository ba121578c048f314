#include "vouchers/GstVoucherDraft.h"

#include "common/AmountText.h"
#include "common/HsnCode.h"
#include "common/InputCredit.h"

#include "common/Db.h"
#include "common/GstLineTax.h"
#include "common/modFormat.h"
#include "masters/BillSundries.h"
#include "common/VoucherStore.h"

#include <QtSql/QSqlQuery>

namespace GstVouchers {

namespace {

QString gstDraftPlain(const QString &text)
{
    return PlainNumber(Val(text));
}

// The rates of the line being entered, from its boxes.
GstLineTax::Rates gstDraftRates(const LineEntry &e)
{
    GstLineTax::Rates r;
    r.sgst = Val(e.sgstRate);
    r.cgst = Val(e.cgstRate);
    r.igst = Val(e.igstRate);
    r.cess = Val(e.cessRate);
    return r;
}

// The rates of a listed line.
GstLineTax::Rates gstDraftRates(const GstLine &l)
{
    return {l.sgstRate, l.cgstRate, l.igstRate, l.cessRate};
}

GstLineTax::Boxes gstDraftBoxes(const LineEntry &e)
{
    GstLineTax::Boxes b;
    b.sgstAmt = GstLineTax::BoxFigure(e.sgstAmt);
    b.cgstAmt = GstLineTax::BoxFigure(e.cgstAmt);
    b.igstAmt = GstLineTax::BoxFigure(e.igstAmt);
    b.cessAmt = GstLineTax::BoxFigure(e.cessAmt);
    b.tax = GstLineTax::BoxFigure(e.taxAmt);
    b.amount = AmountText::PaiseOf(e.totalValue);
    b.specialCess = AmountText::PaiseOf(e.specialCessAmt);
    b.roundOff = AmountText::PaiseOf(e.roundOff);
    return b;
}

// The rates and the taxable amount (as the line takes it) the amounts were
// worked from.
QString gstDraftRateKey(const LineEntry &e)
{
    const GstLineTax::Rates r = gstDraftRates(e);
    return QStringLiteral("%1/%2/%3/%4@%5").arg(r.sgst).arg(r.cgst).arg(r.igst).arg(r.cess).arg(AmountText::Shown(AmountText::PaiseOf(e.taxableAmt)));
}

}  // namespace

// ---- A line's figures shown ----

double LineFigure(double value)
{
    // The figure its plain text reads back as (never -0).
    return Round15(value);
}

QString LineFigureText(double figure)
{
    return PlainNumber(figure);
}

QStringList LineColumnTexts(const GstLine &l)
{
    const auto money = AmountText::Shown;
    const auto figure = [](const std::optional<double> &f) { return f ? LineFigureText(*f) : QString(); };
    return {l.vatSlabId,
            l.slabName,
            l.description,
            l.hsnCode,
            money(l.taxableAmt),
            LineFigureText(l.sgstRate),
            money(l.sgstAmt),
            LineFigureText(l.cgstRate),
            money(l.cgstAmt),
            LineFigureText(l.igstRate),
            money(l.igstAmt),
            LineFigureText(l.cessRate),
            money(l.cessAmt),
            figure(l.taxRate),
            money(l.taxAmt),
            figure(l.specialCess),
            l.asPer,
            l.specialCessAmt ? money(*l.specialCessAmt) : QString(),
            money(l.netAmt),
            LineFigureText(AmountText::Rupees(l.roundOff)),
            l.accountId,
            l.accountName,
            LineFigureText(l.unit),
            LineFigureText(l.weight),
            LineFigureText(l.netRate)};
}

// ---- Entry kinds ----

const std::vector<EntryKind> &EntryKinds()
{
    static const std::vector<EntryKind> kinds{
        {"Sale", Side::Sales, 4, "Sale", false, true},
        {"Sale Return", Side::Sales, 4, "SaleReturn", true, true},
        {"Purchase", Side::Purchase, 5, "Purchase", false, true},
        {"Purchase Return", Side::Purchase, 5, "Sale", true, true},
        {"Debit Note", Side::Purchase, 5, "Sale", true, true},
        {"Credit Note", Side::Sales, 4, "Sale", true, true},
        {"Exp. Voucher", Side::Purchase, 0, "Sale", false, true},
        {"Income Voucher", Side::None, 0, "Sale", false, false},
    };
    return kinds;
}

const EntryKind *FindEntryKind(const QString &name)
{
    for (const EntryKind &k : EntryKinds())
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

QStringList OfferedEntryKinds()
{
    QStringList out;
    for (const EntryKind &k : EntryKinds())
        if (k.offered)
            out << QString::fromLatin1(k.name);
    return out;
}

const std::vector<int> &OnAccountGroups(const QString &kind)
{
    static const std::vector<int> none;
    static const std::vector<std::pair<QString, std::vector<int>>> groups{
        {QStringLiteral("Sale"), {23, 4, 25, 24}},
        {QStringLiteral("Credit Note"), {23, 4, 22}},
        {QStringLiteral("Sale Return"), {23, 4}},
        {QStringLiteral("Purchase"), {22, 4, 24, 25, 26, 27}},
        {QStringLiteral("Debit Note"), {22, 23, 4, 24, 25, 26, 27}},
        {QStringLiteral("Purchase Return"), {22, 4}},
        {QStringLiteral("Exp. Voucher"), {22, 4, 25, 24}},
    };
    for (const auto &g : groups)
        if (g.first == kind)
            return g.second;
    return none;
}

// ---- The line's tax ----

namespace {
// The copies of the amount boxes shown beside the line (SGST, CGST and cess
// within the state, IGST and cess across it), where the voucher's type
// computes tax.
void gstDraftShownCopies(GstVoucherDraft &d)
{
    LineEntry &e = d.entry;
    if (!GstLineTax::ComputesTax(d.voucherTaxationType, GstLineTax::Variant::GstVoucher(false)))
        return;
    if (d.partyRegion == QLatin1String("Local")) {
        e.sgstAmt1 = AmountText::Shown(AmountText::PaiseOf(e.sgstAmt));
        e.cgstAmt1 = AmountText::Shown(AmountText::PaiseOf(e.cgstAmt));
        e.cessAmt1 = AmountText::Shown(AmountText::PaiseOf(e.cessAmt));
    } else if (d.partyRegion == QLatin1String("Central")) {
        e.igstAmt1 = AmountText::Shown(AmountText::PaiseOf(e.igstAmt));
        e.cessAmt1 = AmountText::Shown(AmountText::PaiseOf(e.cessAmt));
    }
}
}  // namespace

namespace {
GstLineTax::Variant gstDraftVariant(const GstVoucherDraft &d)
{
    return GstLineTax::Variant::GstVoucher(d.roundEachLine == QLatin1String("Y"));
}
}  // namespace

void CalculateTax(GstVoucherDraft &d)
{
    LineEntry &e = d.entry;
    // A taxable text that is no amount of money ("1,000,00", "1,", a figure
    // finer than a paisa) carries no tax and no value: nothing is shown
    // worked out of a figure the line refuses (Add Line names the box),
    // where the number it begins with would show a tax of its own.
    const std::optional<AmountText::Paise> taxable = AmountText::ReadPaise(e.taxableAmt, kLineSign);
    if (!taxable || AmountText::Places(e.taxableAmt) > AmountText::kPaise) {
        if (GstLineTax::ComputesTax(d.voucherTaxationType, gstDraftVariant(d)) &&
            d.voucherTaxationType != QLatin1String("Tax Manual")) {
            for (QString *box : {&e.sgstAmt, &e.cgstAmt, &e.igstAmt, &e.cessAmt, &e.taxAmt, &e.sgstAmt1, &e.cgstAmt1,
                                 &e.igstAmt1, &e.cessAmt1})
                box->clear();
        }
        e.totalValue.clear();
        e.valueShown.clear();
        e.taxedAt.clear();
        return;
    }
    GstLineTax::Boxes b = gstDraftBoxes(e);
    GstLineTax::ApplyPaise(b, d.partyRegion, d.voucherTaxationType, *taxable, gstDraftRates(e), gstDraftVariant(d));
    e.sgstAmt = GstLineTax::BoxText(b.sgstAmt, e.sgstAmt);
    e.cgstAmt = GstLineTax::BoxText(b.cgstAmt, e.cgstAmt);
    e.igstAmt = GstLineTax::BoxText(b.igstAmt, e.igstAmt);
    e.cessAmt = GstLineTax::BoxText(b.cessAmt, e.cessAmt);
    e.taxAmt = GstLineTax::BoxText(b.tax, e.taxAmt);
    e.totalValue = e.valueShown = AmountText::Shown(b.amount);
    if (d.roundEachLine == QLatin1String("Y"))
        e.roundOff = AmountText::ShownPlain(b.roundOff);
    gstDraftShownCopies(d);
    e.taxedAt = gstDraftRateKey(e);
}

bool RetaxLines(GstVoucherDraft &d)
{
    const bool placed = d.partyRegion == QLatin1String("Local") || d.partyRegion == QLatin1String("Central");
    // Amounts typed by hand (a type computing no tax, "Tax Manual") stay as
    // typed; with no place of supply there is nothing to work the tax out
    // from (the save refuses).
    if (!placed || !GstLineTax::ComputesTax(d.voucherTaxationType, gstDraftVariant(d)) ||
        d.voucherTaxationType == QLatin1String("Tax Manual"))
        return false;
    bool changed = false;
    for (GstLine &l : d.lines) {
        GstLineTax::Boxes b;
        GstLineTax::ApplyPaise(b, d.partyRegion, d.voucherTaxationType, l.taxableAmt, gstDraftRates(l),
                               gstDraftVariant(d));
        GstLine n = l;
        n.sgstAmt = b.sgstAmt.value_or(0);
        n.cgstAmt = b.cgstAmt.value_or(0);
        n.igstAmt = b.igstAmt.value_or(0);
        n.cessAmt = b.cessAmt.value_or(0);
        n.taxAmt = b.tax.value_or(0);
        n.netAmt = b.amount;
        n.roundOff = b.roundOff;
        if (l.specialCessAmt) {
            // A cess typed by hand on the line counts in its tax, and its
            // value is written unrounded, as when it was typed.
            n.taxAmt = b.tax.value_or(0) + *l.specialCessAmt;
            n.netAmt = l.taxableAmt + n.taxAmt;
            n.roundOff = 0;
        }
        // A line whose tax already follows keeps its value as it stands.
        if (n.sgstAmt != l.sgstAmt || n.cgstAmt != l.cgstAmt || n.igstAmt != l.igstAmt || n.cessAmt != l.cessAmt ||
            n.taxAmt != l.taxAmt) {
            l = n;
            changed = true;
        }
    }
    if (changed) {
        TotalSum(d);
        Totalcharges(d);
    }
    return changed;
}

namespace {
// A line named as the save's and Add Line's refusals name it.
QString gstDraftLineName(const GstLine &l)
{
    return QStringLiteral("(%1, %2 %)").arg(l.slabName, l.taxRate ? LineFigureText(*l.taxRate) : QString());
}
}  // namespace

QString LineVerdict(const GstVoucherDraft &d, const GstLine &l)
{
    // What the boxes refuse (kLineSign) no path stores either: a line read
    // back from an earlier release's file is put right before it is saved.
    if (l.taxableAmt < 0 || l.taxAmt < 0 || l.netAmt < 0)
        return QStringLiteral("its taxable value %1, tax %2 and net value %3 may not be below zero")
            .arg(AmountText::Shown(l.taxableAmt), AmountText::Shown(l.taxAmt), AmountText::Shown(l.netAmt));
    const auto check = [&](AmountText::Paise tax) {
        GstLineTax::Boxes carried;
        carried.tax = tax;
        carried.sgstAmt = l.sgstAmt;
        carried.cgstAmt = l.cgstAmt;
        carried.igstAmt = l.igstAmt;
        return GstLineTax::CheckLinePaise(carried, d.partyRegion, d.voucherTaxationType, l.taxableAmt,
                                          gstDraftRates(l), gstDraftVariant(d));
    };
    // The tax may or may not hold the cess typed by hand on the line.
    QString why = check(l.taxAmt - l.specialCessAmt.value_or(0));
    if (!why.isEmpty() && l.specialCessAmt && check(l.taxAmt).isEmpty())
        why.clear();
    return why;
}

QString LineTaxRefusal(const GstVoucherDraft &d)
{
    for (size_t i = 0; i < d.lines.size(); ++i) {
        const GstLine &l = d.lines[i];
        const QString why = LineVerdict(d, l);
        if (!why.isEmpty())
            return QStringLiteral("Line %1 %2 can't be saved: %3.").arg(i + 1).arg(gstDraftLineName(l), why);
    }
    return {};
}

void NetRateEntered(GstVoucherDraft &d)
{
    // A net value that is no amount backs no taxable value out: the box
    // has said so, and the taxable value stays as it stands.
    const std::optional<double> net = AmountText::Read(d.entry.netRate, kLineSign);
    if (!net || AmountText::Places(d.entry.netRate) > AmountText::kPaise)
        return;
    d.entry.taxableAmt = AmountText::Shown(
        GstLineTax::TaxableFromNet(*net, gstDraftRates(d.entry), GstLineTax::Variant::GstVoucher(false)));
    CalculateTax(d);
    CalculateTax(d);
}

bool NetValueTyped(GstVoucherDraft &d)
{
    LineEntry &e = d.entry;
    if (e.totalValue.trimmed().isEmpty() || e.totalValue == e.valueShown)
        return false;
    // No figure is worked out of a text the box refuses.
    if (!AmountText::Refusal({{QString(), e.totalValue, kLineSign, AmountText::kPaise}}).isEmpty())
        return false;
    e.netRate = e.totalValue;
    if (GstLineTax::ComputesTax(d.voucherTaxationType, gstDraftVariant(d)) &&
        d.voucherTaxationType != QLatin1String("Tax Manual")) {
        NetRateEntered(d);
        return true;
    }
    // Where the tax is typed by hand (or none is worked out), the net value
    // is the taxable value plus the tax the boxes hold: the tax stays as
    // typed, the value unrounded, as the manual boxes write it.
    const AmountText::Paise net = AmountText::PaiseOf(e.totalValue);
    e.taxableAmt = AmountText::Shown(net - AmountText::PaiseOf(e.taxAmt));
    e.totalValue = e.valueShown = AmountText::Shown(net);
    e.roundOff = QStringLiteral("0");
    e.taxedAt = gstDraftRateKey(e);
    return true;
}

void ManualTaxChanged(GstVoucherDraft &d)
{
    d.entry.taxAmt = AmountText::Shown(GstLineTax::UpkeepTax(gstDraftBoxes(d.entry)));
}

void SpecialCessChanged(GstVoucherDraft &d)
{
    ManualTaxChanged(d);
    d.entry.totalValue = d.entry.valueShown =
        AmountText::Shown(AmountText::PaiseOf(d.entry.taxableAmt) + AmountText::PaiseOf(d.entry.taxAmt));
    // The value is written unrounded, so no line round off is left in it.
    d.entry.roundOff = QStringLiteral("0");
}

void ManualSgstEnter(GstVoucherDraft &d)
{
    d.entry.cgstAmt = AmountText::ShownPlain(AmountText::PaiseOf(d.entry.sgstAmt));
    ManualTaxChanged(d);
}

// ---- Totals ----

void TotalSum(GstVoucherDraft &d)
{
    Totals &t = d.totals;
    t = Totals{};
    for (const GstLine &l : d.lines) {
        t.taxableAmt += l.taxableAmt;
        t.vatAmount += l.taxAmt;
        t.subTotal += l.netAmt;
        t.sgstAmount += l.sgstAmt;
        t.cgstAmount += l.cgstAmt;
        t.igstAmount += l.igstAmt;
        t.cessAmount += l.cessAmt;
        t.totalEachItemRoundOff += l.roundOff;
        // The quantity and the weight to their hundredth.
        t.totQty += AmountText::ToPaise(l.unit);
        t.totWeight += AmountText::ToPaise(l.weight);
    }
    t.totalAmount = t.vatAmount + t.taxableAmt + t.taxOnCharges + t.roundOff;
}

AmountText::Paise TotalCess(const GstVoucherDraft &d)
{
    AmountText::Paise cess = d.totals.cessAmount;
    for (const GstLine &l : d.lines)
        cess += l.specialCessAmt.value_or(0);
    return cess;
}

void Totalcharges(GstVoucherDraft &d)
{
    Totals &t = d.totals;
    t.roundOff = 0;
    t.subAmount1 = 0;
    for (const GstCharge &c : d.charges) {
        if (c.type == QLatin1String("+"))
            t.subAmount1 += c.amount;
        else
            t.subAmount1 -= c.amount;
    }
    t.totalAmount = t.subAmount1 + t.subTotal + t.roundOff;
    if (d.roundBillTotal == QLatin1String("Y")) {
        const AmountText::Paise rounded = AmountText::ToPaise(RoundRupee(AmountText::Rupees(t.totalAmount)));
        t.roundOff = rounded - (t.subTotal + t.subAmount1);
        t.totalAmount = rounded;
    }
}

// ---- Lines ----

void CleanItemBox(GstVoucherDraft &d)
{
    LineEntry &e = d.entry;
    e.taxableAmt.clear();
    CalculateTax(d);
    e.sgstAmt.clear();
    e.cgstAmt.clear();
    e.igstAmt.clear();
    e.description.clear();
    e.netRate.clear();
    e.hsnCode.clear();
    e.taxAmt.clear();
    e.unit.clear();
    e.weight.clear();
    e.sgstAmt1.clear();
    e.cgstAmt1.clear();
    e.igstAmt1.clear();
    e.totalValue.clear();
    e.valueShown.clear();
    // A special cess belongs to the line it was typed on.
    e.specialCessAmt.clear();
}

QString NoCreditWarning(const GstVoucherDraft &d)
{
    if (d.lines.empty())
        return {};
    auto taxed = [](const GstLine &l) { return l.sgstAmt != 0 || l.cgstAmt != 0 || l.igstAmt != 0 || l.cessAmt != 0; };
    if (!taxed(d.lines.back()))
        return {};
    for (size_t i = 0; i + 1 < d.lines.size(); ++i)
        if (taxed(d.lines[i]))
            return {};  // told at the first taxed line
    return InputCredit::NoCreditNotice(d.entryKind, d.partyInputTaxCredit, d.voucherTaxationType, true);
}

QString HsnCodeWarning(const QString &hsnCode)
{
    // The return's own rule, on the code as the line takes it (trimmed).
    const QString code = hsnCode.trimmed();
    if (IsFilableHsnCode(code))
        return {};
    const QString what = code.isEmpty() ? QStringLiteral("has no HSN code")
                                        : QStringLiteral("has the HSN code \"%1\"").arg(code);
    return QStringLiteral("This line %1: the GSTR-1 return needs a code of 4 to 8 digits for it.\r"
                          "The line is taken; put its code right before the return is filed.")
        .arg(what);
}

QString LineDescription(const QString &description, const QString &head)
{
    return description + QLatin1Char('(') + head + QLatin1Char(')');
}

void ApplySlab(GstVoucherDraft &d, const std::optional<SlabRecord> &slab)
{
    LineEntry &e = d.entry;
    if (!slab) {
        e.vatSlabId.clear();
        return;
    }
    e.vatSlabId = QString::number(slab->id);
    e.igstRate = PlainNumber(slab->igst);
    e.cgstRate = PlainNumber(slab->cgst);
    e.sgstRate = PlainNumber(slab->sgst);
    e.cessRate = PlainNumber(slab->cess);
    d.slabTaxSystem = slab->taxSystem;
}

QString BareDescription(const QString &listed, const QString &head)
{
    const QString tail = QLatin1Char('(') + head + QLatin1Char(')');
    if (head.isEmpty() || !listed.endsWith(tail, Qt::CaseInsensitive))
        return listed;
    // A line typed without a description is named by its head alone.
    return listed.size() == tail.size() ? head : listed.left(listed.size() - tail.size());
}

// The line boxes read once into the figures of a line (their texts checked
// before).
static GstLine gstDraftLineFromEntry(const LineEntry &e, const QString &description)
{
    GstLine l;
    l.vatSlabId = gstDraftPlain(e.vatSlabId);
    l.slabName = e.slabName;
    l.description = description;
    // Taken trimmed, so that the code the warning judged is the one filed.
    l.hsnCode = e.hsnCode.trimmed();
    l.taxableAmt = AmountText::PaiseOf(e.taxableAmt);
    l.sgstRate = LineFigure(Val(e.sgstRate));
    l.sgstAmt = AmountText::PaiseOf(e.sgstAmt);
    l.cgstRate = LineFigure(Val(e.cgstRate));
    l.cgstAmt = AmountText::PaiseOf(e.cgstAmt);
    l.igstRate = LineFigure(Val(e.igstRate));
    l.igstAmt = AmountText::PaiseOf(e.igstAmt);
    l.cessRate = LineFigure(Val(e.cessRate));
    l.cessAmt = AmountText::PaiseOf(e.cessAmt);
    l.taxRate = l.igstRate;
    l.taxAmt = AmountText::PaiseOf(e.taxAmt);
    if (!e.specialCessAmt.isEmpty())
        l.specialCessAmt = AmountText::PaiseOf(e.specialCessAmt);
    l.netAmt = AmountText::PaiseOf(e.totalValue);
    l.roundOff = AmountText::PaiseOf(e.roundOff);
    l.accountId = gstDraftPlain(e.accountId);
    l.accountName = e.accountName;
    l.unit = LineFigure(Val(e.unit));
    l.weight = LineFigure(AmountText::Value(e.weight));
    l.netRate = LineFigure(AmountText::Value(e.netRate));
    return l;
}

const QString kGstLineNeedsAmount = QStringLiteral("Enter the line's amount: a line of 0.00 adds nothing.");

const QString kGstLineNeedsType =
    QStringLiteral("Please Select a Series (Sale or Purchase Type) first: it decides how this line's tax is charged.");

QString AddLine(GstVoucherDraft &d, const std::optional<SlabRecord> &slab, const std::optional<qint64> &headId)
{
    LineEntry &e = d.entry;
    // A net value typed and not yet worked back (the line added while its
    // box still has the focus) is worked back first, as leaving the box
    // does: the line never goes in at a taxable value it was not typed with.
    NetValueTyped(d);
    // A taxable text that is no amount leaves the value empty (no tax is
    // worked out of it): the refusal of the figures below names its box.
    const bool taxableTaken =
        AmountText::Refusal({{QString(), e.taxableAmt, kLineSign, AmountText::kPaise}}).isEmpty();
    if ((e.totalValue.isEmpty() && taxableTaken) || e.slabName.isEmpty())
        return QStringLiteral("Please Select a Valid Item");
    if (d.slabTaxSystem == QLatin1String("VAT") || d.slabTaxSystem.isEmpty())
        return QStringLiteral("GST Tax System is not specified for the selected item\rTax Slab = ") + d.slabTaxSystem +
               QStringLiteral(" System = VAT\rKindly configure your Tax Slab under GST system");
    // A box's text that is no amount is refused, never read as the number it
    // begins with ("1,250" as 1), and money with more than paise is refused,
    // never cut to the figure it would be stored as.
    const int paise = AmountText::kPaise;
    const QString notAmount = AmountText::Refusal({{QStringLiteral("Taxable Amt"), e.taxableAmt, kLineSign, paise},
                                                   {QStringLiteral("Tax Amt"), e.taxAmt, kLineSign, paise},
                                                   {QStringLiteral("Net Value"), e.totalValue, kLineSign, paise},
                                                   {QStringLiteral("SGST Amt."), e.sgstAmt, kLineSign, paise},
                                                   {QStringLiteral("CGST Amt."), e.cgstAmt, kLineSign, paise},
                                                   {QStringLiteral("IGST Amt."), e.igstAmt, kLineSign, paise},
                                                   {QStringLiteral("Cess"), e.cessAmt, kLineSign, paise},
                                                   {QStringLiteral("Spl. Cess"), e.specialCessAmt, kLineSign, paise},
                                                   {QStringLiteral("Weight"), e.weight}});
    if (!notAmount.isEmpty())
        return notAmount;
    // A line of no amount adds nothing to the voucher.
    if (AmountText::PaiseOf(e.taxableAmt) == 0 && AmountText::PaiseOf(e.totalValue) == 0)
        return kGstLineNeedsAmount;
    // A rated line under no series would go in with no tax at all.
    if (d.voucherTaxationType.trimmed().isEmpty() && slab &&
        (slab->sgst != 0 || slab->cgst != 0 || slab->igst != 0 || slab->cess != 0))
        return kGstLineNeedsType;
    // The amounts follow the rates and the taxable amount the line is taken
    // at: a slab or a taxable amount changed after they were computed (picked
    // by mouse, by keys, or on a line taken back) recomputes them.
    auto recomputeAtNewRates = [&d, &e] {
        // Amounts typed by hand under "Tax Manual" stay as typed.
        if (e.taxedAt != gstDraftRateKey(e) && d.voucherTaxationType != QLatin1String("Tax Manual") &&
            GstLineTax::ComputesTax(d.voucherTaxationType, GstLineTax::Variant::GstVoucher(false)))
            CalculateTax(d);
    };
    // The save's verdict on the line, in the save's words. A voucher with no
    // place of supply yet works every line's tax out again when its party
    // is picked (RetaxLines), so only the save asks that of it.
    const bool placed = d.partyRegion == QLatin1String("Local") || d.partyRegion == QLatin1String("Central");
    auto addedLineVerdict = [&d, placed](const GstLine &line) {
        const QString why = placed ? LineVerdict(d, line) : QString();
        return why.isEmpty() ? why
                             : QStringLiteral("This line %1 can't be added: %2.").arg(gstDraftLineName(line), why);
    };
    if (!e.updating) {
        ApplySlab(d, slab);
        if (!slab)
            return QStringLiteral("Please Select a Valid Item");
        if (!headId) {
            e.accountId.clear();
            return QStringLiteral("Please Select a Valid On Account Head");
        }
        recomputeAtNewRates();
        e.accountId = QString::number(*headId);
        const GstLine line = gstDraftLineFromEntry(e, LineDescription(e.description, e.accountName));
        if (const QString why = addedLineVerdict(line); !why.isEmpty())
            return why;
        d.lines.push_back(line);
    } else {
        if (e.updatingRow < 0 || e.updatingRow >= static_cast<int>(d.lines.size()))
            return QStringLiteral("Please Select a Valid Item");
        // A line taken back under another slab takes that slab's rates.
        if (slab && e.slabName.compare(d.lines[static_cast<size_t>(e.updatingRow)].slabName, Qt::CaseInsensitive) != 0)
            ApplySlab(d, slab);
        recomputeAtNewRates();
        if (headId)
            e.accountId = QString::number(*headId);
        const GstLine line = gstDraftLineFromEntry(e, e.description);
        if (const QString why = addedLineVerdict(line); !why.isEmpty())
            return why;
        d.lines[static_cast<size_t>(e.updatingRow)] = line;
        e.updating = false;
        e.updatingRow = -1;
    }
    CleanItemBox(d);
    TotalSum(d);
    Totalcharges(d);
    return {};
}

void TakeLineBack(GstVoucherDraft &d, int row, const std::optional<SlabRecord> &slab)
{
    if (row < 0 || row >= static_cast<int>(d.lines.size()))
        return;
    const GstLine &l = d.lines[static_cast<size_t>(row)];
    LineEntry &e = d.entry;
    e.vatSlabId = l.vatSlabId;
    e.slabName = l.slabName;
    e.description = l.description;
    e.hsnCode = l.hsnCode;
    // The boxes show the line's figures as the list shows them.
    e.taxableAmt = AmountText::Shown(l.taxableAmt);
    CalculateTax(d);
    e.sgstRate = LineFigureText(l.sgstRate);
    e.sgstAmt = AmountText::Shown(l.sgstAmt);
    e.cgstRate = LineFigureText(l.cgstRate);
    e.cgstAmt = AmountText::Shown(l.cgstAmt);
    e.cessRate = LineFigureText(l.cessRate);
    e.cessAmt = AmountText::Shown(l.cessAmt);
    e.igstRate = l.taxRate ? LineFigureText(*l.taxRate) : QString();
    e.igstAmt = AmountText::Shown(l.igstAmt);
    e.taxAmt = AmountText::Shown(l.taxAmt);
    e.specialCessAmt = l.specialCessAmt ? AmountText::Shown(*l.specialCessAmt) : QString();
    e.totalValue = e.valueShown = AmountText::Shown(l.netAmt);
    e.roundOff = LineFigureText(AmountText::Rupees(l.roundOff));
    e.accountId = l.accountId;
    e.accountName = l.accountName;
    e.unit = LineFigureText(l.unit);
    e.weight = LineFigureText(l.weight);
    e.netRate = LineFigureText(l.netRate);
    // The copies beside the line show its amounts, not those the tax above
    // worked at the rates the boxes held before.
    gstDraftShownCopies(d);
    e.taxedAt = gstDraftRateKey(e);
    // The slab looked up again, so a reopened line carries its tax system.
    if (slab) {
        e.vatSlabId = QString::number(slab->id);
        d.slabTaxSystem = slab->taxSystem;
    }
    e.updating = true;
    e.updatingRow = row;
}

void DeleteLine(GstVoucherDraft &d, int row)
{
    if (row < 0 || row >= static_cast<int>(d.lines.size()))
        return;
    d.lines.erase(d.lines.begin() + row);
    if (d.entry.updating && d.entry.updatingRow == row) {
        d.entry.updating = false;
        d.entry.updatingRow = -1;
    } else if (d.entry.updating && d.entry.updatingRow > row) {
        --d.entry.updatingRow;
    }
    TotalSum(d);
    Totalcharges(d);
}

// ---- Charges ----

void ChooseCharge(GstVoucherDraft &d, const std::optional<ChargeRecord> &charge)
{
    ChargeEntry &c = d.charge;
    if (charge) {
        c.id = QString::number(charge->id);
        c.symbol = charge->symbol;
        c.type = charge->type;
        c.accountId = QString::number(charge->accountId);
        c.accountName = charge->accountName;
        c.percentage = PlainNumber(charge->percentage);
    }
    if (c.symbol == QLatin1String("0") || c.symbol == QLatin1String("1")) {
        c.onValue = QStringLiteral("0");
        c.percentage = QStringLiteral("0");
        c.valueBoxesLocked = true;
    } else if (c.symbol == QLatin1String("%")) {
        c.valueBoxesLocked = false;
        c.onValue = AmountText::ShownPlain(d.totals.subTotal);
    } else if (c.symbol == QLatin1String("2") || c.symbol == QLatin1String("3")) {
        c.valueBoxesLocked = false;
    }
}

void ChargeRateEntered(GstVoucherDraft &d)
{
    ChargeEntry &c = d.charge;
    if (c.type != QLatin1String("+") && c.type != QLatin1String("-"))
        return;
    if (c.symbol != QLatin1String("%") && c.symbol != QLatin1String("2"))
        return;
    // No amount is worked from a rate or a value Add refuses ("1,2,00" is
    // no rate, never the 1 it begins with).
    if (!AmountText::Refusal({{QString(), c.onValue, VoucherStore::kChargeSign, AmountText::kPaise},
                              AmountText::Rate(QString(), c.percentage)})
             .isEmpty()) {
        c.amount.clear();
        return;
    }
    const double rate = AmountText::Value(c.percentage);
    if (c.symbol == QLatin1String("%"))
        c.amount = Format2(rate * AmountText::Value(c.onValue) / 100.0);
    else
        c.amount = Format2(rate * AmountText::Value(c.onValue));
}

const QString kChargeNeedsAmount = QStringLiteral("Pls Enter Amount");

QString AddCharge(GstVoucherDraft &d)
{
    ChargeEntry &c = d.charge;
    if (c.id.isEmpty())
        return QStringLiteral("Pls Select Proper Charges Type");
    if (c.amount.isEmpty())
        return kChargeNeedsAmount;
    const QString notAmount = AmountText::Refusal({{QStringLiteral("On Value"), c.onValue, VoucherStore::kChargeSign, AmountText::kPaise},
                                                   AmountText::Rate(QStringLiteral("Charge Rate"), c.percentage),
                                                   {QStringLiteral("Charge Amount"), c.amount, AmountText::Sign::Any, AmountText::kPaise}});
    if (!notAmount.isEmpty())
        return notAmount;
    const QString belowZero = VoucherStore::ChargeAmountRefusal(QStringLiteral("Charge Amount"), AmountText::Value(c.amount));
    if (!belowZero.isEmpty())
        return belowZero;
    if (c.type.isEmpty())
        return QStringLiteral("Pls Select Proper Charges Type");
    GstCharge row;
    row.id = gstDraftPlain(c.id);
    row.name = c.name;
    row.onValue = AmountText::ToPaise(AmountText::Value(c.onValue));
    row.percentage = gstDraftPlain(c.percentage);
    row.symbol = c.symbol;
    row.type = c.type;
    row.amount = AmountText::ToPaise(AmountText::Value(c.amount));
    row.accountId = gstDraftPlain(c.accountId);
    row.accountName = c.accountName;
    d.charges.push_back(row);
    Totalcharges(d);
    c.amount.clear();
    c.onValue.clear();
    c.percentage.clear();
    c.type.clear();
    return {};
}

void TakeChargeBack(GstVoucherDraft &d, int row)
{
    if (row < 0 || row >= static_cast<int>(d.charges.size()))
        return;
    const GstCharge r = d.charges[static_cast<size_t>(row)];
    ChargeEntry &c = d.charge;
    c.id = r.id;
    c.name = r.name;
    c.onValue = AmountText::Shown(r.onValue);
    c.percentage = r.percentage;
    c.symbol = r.symbol;
    c.type = r.type;
    c.amount = AmountText::Shown(r.amount);
    c.accountId = r.accountId;
    c.accountName = r.accountName;
    d.charges.erase(d.charges.begin() + row);
    Totalcharges(d);
}

void DeleteCharge(GstVoucherDraft &d, int row)
{
    if (row < 0 || row >= static_cast<int>(d.charges.size()))
        return;
    d.charges.erase(d.charges.begin() + row);
    Totalcharges(d);
}

// ---- Look-ups ----

std::optional<SlabRecord> LookupSlab(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                          "IGSTPercentage, AdditionalTaxPercentage, OT6 FROM VatSlab "
                                          "WHERE VatSlabName = ? COLLATE NOCASE ORDER BY VatSlabID LIMIT 1"),
                           {name});
    if (!q.next())
        return std::nullopt;
    SlabRecord s;
    s.id = q.value(0).toLongLong();
    s.name = q.value(1).toString();
    s.sgst = q.value(2).toDouble();
    s.cgst = q.value(3).toDouble();
    s.igst = q.value(4).toDouble();
    s.cess = q.value(5).toDouble();
    s.taxSystem = q.value(6).toString();
    return s;
}

std::optional<qint64> LookupAccountId(const Db &db, const QString &name)
{
    if (const auto account = VoucherStore::ReadAccountByName(db, name))
        return account->id;
    return std::nullopt;
}

std::optional<ChargeRecord> LookupCharge(const Db &db, const QString &name)
{
    const std::optional<qint64> id = BillSundries::ChargeNamed(db, name);
    if (!id)
        return std::nullopt;
    QSqlQuery q = db.query(QStringLiteral("SELECT BillSundryID, BillSundryName, Symbol, BillSundryType, AccountID, "
                                          "AccountName, Percentage FROM BillSundry WHERE BillSundryID = ?"),
                           {*id});
    if (!q.next())
        return std::nullopt;
    ChargeRecord c;
    c.id = q.value(0).toLongLong();
    c.name = q.value(1).toString();
    c.symbol = q.value(2).toString();
    c.type = q.value(3).toString();
    c.accountId = q.value(4).toLongLong();
    c.accountName = q.value(5).toString();
    c.percentage = q.value(6).toDouble();
    return c;
}

QStringList SlabNames(const Db &db)
{
    QStringList out;
    QSqlQuery q = db.query(QStringLiteral("SELECT VatSlabName FROM VatSlab ORDER BY VatSlabName"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList ChargeNames(const Db &db)
{
    return BillSundries::ChargeNames(db);
}

QStringList OnAccountNames(const Db &db, const QString &kind)
{
    const std::vector<int> &groups = OnAccountGroups(kind);
    QStringList out;
    if (groups.empty())
        return out;
    QStringList marks;
    QVariantList params;
    for (int g : groups) {
        marks << QStringLiteral("?");
        params << g;
    }
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID IN (%1) "
                                          "ORDER BY AccountName")
                               .arg(marks.join(QLatin1Char(','))),
                           params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString NumberingColumn(const QString &kind)
{
    const EntryKind *k = FindEntryKind(kind);
    return k ? QString::fromLatin1(k->numberingColumn) : QStringLiteral("Sale");
}

QString NumberingMode(const Db &db, const QString &kind)
{
    return VoucherStore::NumberingMode(db, NumberingColumn(kind));
}

qint64 NextVchNo(const Db &db, const QString &kind, const QString &mode, const QString &saleTypeId)
{
    if (mode == QLatin1String("TypeWise"))
        return VoucherStore::NextVchNo(db, kind, static_cast<qint64>(Val(saleTypeId)));
    return VoucherStore::NextVchNo(db, kind);
}

}  // namespace GstVouchers
