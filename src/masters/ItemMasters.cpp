/*
 * Keeps item groups, units and tax slabs: it lists, reads, saves and deletes them and reports
 * saves and deletes as an Outcome. A save checks the name with NameTaken inside its transaction,
 * then either takes the next id and inserts, or rewrites the name's copies in the dependent tables
 * and updates the master row, inserting it when the update finds none. A delete runs its in-use
 * check first and hands the result to deleteChecked, which acts on it. Slabs also have their
 * figures checked, and one column list serves their reads and writes by position.
 */
#include "masters/ItemMasters.h"

#include "common/AmountText.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/modFormat.h"

namespace ItemMasters {

// Does not touch ok, which Done alone sets. A caller that wants the cursor in a certain box fills
// in field afterwards, as SaveSlab does.
Outcome Outcome::Refused(const QString &text, int style, const QString &title)
{
    Outcome o;
    o.message = text;
    o.style = style;
    o.title = title;
    return o;
}

// Also the passing answer of the in-use checks, where nothing has been deleted yet and id is the
// row that was asked about.
Outcome Outcome::Done(qint64 id)
{
    Outcome o;
    o.ok = true;
    o.id = id;
    return o;
}

namespace ItemMasters_impl {

// The master's name copied into rows that carry its id.
struct NameCopy {
    // The pointers own nothing; the entries are built from string literals, which live as long as
    // the program.
    const char *table;
    const char *nameColumn;
    const char *idColumn;
};

// The entry {"Items", "ItemGroupName", "ItemGroupID"} becomes UPDATE Items SET ItemGroupName = ?
// WHERE ItemGroupID = ?. It opens no transaction of its own: the caller's must be open, so that
// the copies and the master's own row change together.
void rewriteCopies(const Db &db, const QList<NameCopy> &copies, qint64 id, const QString &name)
{
    for (const NameCopy &c : copies)
        db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                    .arg(QLatin1String(c.table), QLatin1String(c.nameColumn), QLatin1String(c.idColumn)),
                {DbValue::text(name), id});
}

bool used(const Db &db, const QString &table, const QString &idColumn, qint64 id)
{
    // The question is whether a row exists, so the test is on isValid and the value itself does
    // not matter. LIMIT 1 ends the search at the first row found.
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, idColumn), {id}).isValid();
}

// Deletes the row once its in-use check has passed, in one transaction.
Outcome deleteChecked(const Db &db, const Outcome &check, const char *table, const char *idColumn, qint64 id)
{
    // The refusal goes back as it came, with its text and title, and no transaction is opened.
    if (!check.ok)
        return check;
    DbTransaction tx(db);
    // A row that is already gone deletes nothing and still counts as done.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(idColumn)), {id});
    tx.commit();
    return Outcome::Done(id);
}

// A figure box's text as the save stores it: read as its box reads it (a
// text the save refused never comes here).
QVariant number(const QString &boxText)
{
    // A text that Read gives no figure for is stored as 0.
    return AmountText::Read(boxText).value_or(0.0);
}

}  // namespace ItemMasters_impl

// The excluded id keeps a row from clashing with itself: group 5 may change its name from "Shirts"
// to "SHIRTS", but not when group 8 already has that name. A new row passes 0. Table and column
// names are spliced into the SQL, so they must be literals.
bool NameTaken(const Db &db, const QString &table, const QString &idColumn, const QString &nameColumn,
               const QString &name, qint64 excludeId)
{
    // Exact comparison without regard to case; the columns are NOCASE.
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 <> ? LIMIT 1").arg(table, nameColumn, idColumn),
                     {DbValue::text(name), excludeId})
        .isValid();
}

// ---- item groups ----------------------------------------------------------

QList<Choice> AllItemGroups(const Db &db)
{
    QList<Choice> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemGroupID, ItemGroupName FROM ItemGroup ORDER BY ItemGroupName, ItemGroupID"));
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

std::optional<Choice> ItemGroupById(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemGroupID, ItemGroupName FROM ItemGroup WHERE ItemGroupID = ?"), {id});
    if (!q.next())
        return std::nullopt;
    return Choice{q.value(0).toLongLong(), q.value(1).toString()};
}

// When several groups share the name, the one with the lowest id is returned.
std::optional<Choice> ItemGroupByName(const Db &db, const QString &name)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemGroupID, ItemGroupName FROM ItemGroup WHERE ItemGroupName = ? "
                                          "ORDER BY ItemGroupID LIMIT 1"),
                           {DbValue::text(name)});
    if (!q.next())
        return std::nullopt;
    return Choice{q.value(0).toLongLong(), q.value(1).toString()};
}

// An id of 0 adds a group and any other id renames one. The Outcome carries the id used, which is
// how a caller learns the number of a new group.
Outcome SaveItemGroup(const Db &db, qint64 id, const QString &name)
{
    using namespace ItemMasters_impl;
    // The write lock first: another counter saving the same name meanwhile
    // is seen by the check below.
    DbTransaction tx(db);
    if (NameTaken(db, QStringLiteral("ItemGroup"), QStringLiteral("ItemGroupID"), QStringLiteral("ItemGroupName"), name, id))
        return Outcome::Refused(QStringLiteral("ItemGroup Master Already Exits"), MsgBox::vbCritical);
    // Both refusals leave before the first write, so ending here without a commit loses nothing.
    if (name.isEmpty())
        return Outcome::Refused(QStringLiteral("Fill Up Item Group Name"), MsgBox::vbInformation);
    if (id == 0) {
        // The number is taken under the write lock, so another counter cannot be given the same
        // one before this row is in.
        id = db.NextIdMaxPlusOne(QStringLiteral("ItemGroup"), QStringLiteral("ItemGroupID"));
        db.exec(QStringLiteral("INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (?, ?)"), {id, name});
    } else {
        // The item search and the item details read the group's name from Items, so a rename that
        // missed this copy would leave the old name showing there.
        rewriteCopies(db, {{"Items", "ItemGroupName", "ItemGroupID"}}, id, name);
        // When the group's row has disappeared, it is added again under its old id, so items that
        // hold this id still have their group.
        if (db.exec(QStringLiteral("UPDATE ItemGroup SET ItemGroupName = ? WHERE ItemGroupID = ?"), {name, id}) == 0)
            db.exec(QStringLiteral("INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (?, ?)"), {id, name});
    }
    tx.commit();
    return Outcome::Done(id);
}

Outcome CheckItemGroupDeletable(const Db &db, qint64 id)
{
    using namespace ItemMasters_impl;
    // Looks for the id and not the name, so an item counts as using the group even if its copied
    // name differs.
    if (used(db, QStringLiteral("Items"), QStringLiteral("ItemGroupID"), id))
        return Outcome::Refused(QStringLiteral("This ItemGroup has been used in Items and can't be deleted"),
                                MsgBox::vbCritical, QStringLiteral("Can't be Delete"));
    return Outcome::Done(id);
}

Outcome DeleteItemGroup(const Db &db, qint64 id)
{
    // The check is an argument, so it has finished before deleteChecked starts and opens its
    // transaction.
    return ItemMasters_impl::deleteChecked(db, CheckItemGroupDeletable(db, id), "ItemGroup", "ItemGroupID", id);
}

// ---- units ----------------------------------------------------------------

const QStringList &GstUnitCodes()
{
    // Each entry is a three-letter code, a hyphen and the description, sorted by code. The list is
    // built on the first call and returned by reference, so callers share one copy.
    static const QStringList codes{
        QStringLiteral("BAG-BAGS"), QStringLiteral("BAL-BALE"), QStringLiteral("BDL-BUNDLES"),
        QStringLiteral("BKL-BUCKLES"), QStringLiteral("BOU-BILLION OF UNITS"), QStringLiteral("BOX-BOX"),
        QStringLiteral("BTL-BOTTLES"), QStringLiteral("BUN-BUNCHES"), QStringLiteral("CAN-CANS"),
        QStringLiteral("CBM-CUBIC METERS"), QStringLiteral("CCM-CUBIC CENTIMETERS"), QStringLiteral("CMS-CENTIMETERS"),
        QStringLiteral("CTN-CARTONS"), QStringLiteral("DOZ-DOZENS"), QStringLiteral("DRM-DRUMS"),
        QStringLiteral("GGK-GREAT GROSS"), QStringLiteral("GMS-GRAMMES"), QStringLiteral("GRS-GROSS"),
        QStringLiteral("GYD-GROSS YARDS"), QStringLiteral("KGS-KILOGRAMS"), QStringLiteral("KLR-KILOLITER"),
        QStringLiteral("KME-KILOMETRE"), QStringLiteral("MLT-MILILITRE"), QStringLiteral("MTR-METERS"),
        QStringLiteral("MTS-METRIC TON"), QStringLiteral("NOS-NUMBERS"), QStringLiteral("OTH-OTHERS"),
        QStringLiteral("PAC-PACKS"), QStringLiteral("PCS-PIECES"), QStringLiteral("PRS-PAIRS"),
        QStringLiteral("QTL-QUINTAL"), QStringLiteral("ROL-ROLLS"), QStringLiteral("SET-SETS"),
        QStringLiteral("SQF-SQUARE FEET"), QStringLiteral("SQM-SQUARE METERS"), QStringLiteral("SQY-SQUARE YARDS"),
        QStringLiteral("TBS-TABLETS"), QStringLiteral("TGM-TEN GROSS"), QStringLiteral("THD-THOUSANDS"),
        QStringLiteral("TON-TONNES"), QStringLiteral("TUB-TUBES"), QStringLiteral("UGS-US GALLONS"),
        QStringLiteral("UNT-UNITS"), QStringLiteral("YDS-YARDS"),
    };
    return codes;
}

QList<UnitRow> AllUnits(const Db &db)
{
    QList<UnitRow> out;
    // OT1 holds the unit's GST code, the text SaveUnit is given as code.
    QSqlQuery q = db.query(QStringLiteral("SELECT UnitID, UnitName, OT1 FROM Unit ORDER BY UnitName, UnitID"));
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

std::optional<UnitRow> UnitById(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT UnitID, UnitName, OT1 FROM Unit WHERE UnitID = ?"), {id});
    if (!q.next())
        return std::nullopt;
    return UnitRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

Outcome SaveUnit(const Db &db, qint64 id, const QString &name, const QString &code)
{
    using namespace ItemMasters_impl;
    // An empty name needs no look at the tables, so it is refused before the write lock is taken.
    if (name.isEmpty())
        return Outcome::Refused(QStringLiteral("Fill Up Unit Name"), MsgBox::vbInformation);
    DbTransaction tx(db);  // the name is checked under the write lock
    if (NameTaken(db, QStringLiteral("Unit"), QStringLiteral("UnitID"), QStringLiteral("UnitName"), name, id))
        return Outcome::Refused(QStringLiteral("Master Already Exits"), MsgBox::vbCritical);
    // This comes after the name check, so a form with both a taken name and no code is told about
    // the name first.
    if (code.isEmpty())
        return Outcome::Refused(QStringLiteral("Select the GST unit (Under GST e-Return)"), MsgBox::vbInformation);
    if (id == 0) {
        id = db.NextIdMaxPlusOne(QStringLiteral("Unit"), QStringLiteral("UnitID"));
        db.exec(QStringLiteral("INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (?, ?, ?)"), {id, name, code});
    } else {
        // An item names units in several roles, each with its own id and name column, so each pair
        // needs its own UPDATE. Renaming unit 3 on an item with primary unit 3 and alternate unit
        // 4 changes PrimaryUnitName and leaves AlternateUnitName alone. Batch keeps three of these
        // pairs as well.
        rewriteCopies(db,
                      {{"Items", "UnitName", "UnitID"},
                       {"Items", "PrimaryUnitName", "PrimaryUnitID"},
                       {"Items", "AlternateUnitName", "AlternateUnitID"},
                       {"Items", "PerUnitName", "PerUnitID"},
                       {"Batch", "PrimaryUnitName", "PrimaryUnitID"},
                       {"Batch", "AlternateUnitName", "AlternateUnitID"},
                       {"Batch", "PerUnitName", "PerUnitID"}},
                      id, name);
        if (db.exec(QStringLiteral("UPDATE Unit SET UnitName = ?, OT1 = ? WHERE UnitID = ?"), {name, code, id}) == 0)
            db.exec(QStringLiteral("INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (?, ?, ?)"), {id, name, code});
    }
    tx.commit();
    return Outcome::Done(id);
}

Outcome CheckUnitDeletable(const Db &db, qint64 id)
{
    using namespace ItemMasters_impl;
    // The item's primary and alternate units are looked up separately; the second query runs only
    // when the first finds nothing.
    if (used(db, QStringLiteral("Items"), QStringLiteral("PrimaryUnitID"), id)
        || used(db, QStringLiteral("Items"), QStringLiteral("AlternateUnitID"), id))
        return Outcome::Refused(QStringLiteral("This Unit has been used in Items and can't be deleted"), MsgBox::vbCritical,
                                QStringLiteral("Can't be Delete"));
    return Outcome::Done(id);
}

Outcome DeleteUnit(const Db &db, qint64 id)
{
    return ItemMasters_impl::deleteChecked(db, CheckUnitDeletable(db, id), "Unit", "UnitID", id);
}

// ---- tax slabs ------------------------------------------------------------

QString HalfRate(const QString &igstText)
{
    // The caption is empty because the refusal is only tested here and never shown. A text that is
    // no rate gives an empty result, which a caller can tell from the half of zero.
    if (!AmountText::Refusal({AmountText::Rate(QString(), igstText)}).isEmpty())
        return QString();
    // "18" gives "9" and "5" gives "2.5".
    const double half = AmountText::Read(igstText).value_or(0.0) / 2;
    QString shown = PlainNumber(half);
    // The half is a rate its save reads again: written out in figures, never
    // in the exponent form a tiny figure's plain text takes ("1E-05").
    if (shown.contains(QLatin1Char('E'))) {
        // "0.00002" halves to 0.00001, whose plain text is "1E-05". Written with 19 places it ends
        // in a run of zeros, and cutting those off leaves "0.00001".
        shown = QString::number(half, 'f', 19);
        while (shown.endsWith(QLatin1Char('0')))
            shown.chop(1);
    }
    return shown;
}

const QStringList &SlabSystems()
{
    // The text is stored as it stands and compared exactly with "VAT" by slabValues and SaveSlab,
    // so changing its spelling here would make new VAT slabs be treated as GST ones.
    static const QStringList l{QStringLiteral("GST"), QStringLiteral("VAT")};
    return l;
}

const QStringList &SlabTaxCategories()
{
    static const QStringList l{QStringLiteral("Goods"), QStringLiteral("Services")};
    return l;
}

const QStringList &SlabTaxOn()
{
    static const QStringList l{QStringLiteral("Tax Amt"), QStringLiteral("Taxable Amt")};
    return l;
}

const QStringList &SlabAsPer()
{
    static const QStringList l{QStringLiteral("Taxable Amt (%)"), QStringLiteral("Basic Amt (%)"),
                               QStringLiteral("Main Qty"),        QStringLiteral("Alt. Qty"),
                               QStringLiteral("GST Amt (%)"),     QStringLiteral("Cess Amt (%)"),
                               QStringLiteral("GST + Cess (%)"),  QStringLiteral("Taxable Amt (%) B2C"),
                               QStringLiteral("Taxable Amt (%) B2B")};
    return l;
}

const QStringList &SlabZeroTaxTypes()
{
    // The chosen text is kept only while the form's zeroTaxShown is set; slabValues drops it
    // otherwise.
    static const QStringList l{QStringLiteral("Exempt"), QStringLiteral("Zero Rated"), QStringLiteral("Nil Rated"),
                               QStringLiteral("Non GST")};
    return l;
}

const QStringList &SlabTaxationTypes()
{
    // This choice is stored for VAT slabs alone; for any other system slabValues writes NULL.
    static const QStringList l{QStringLiteral("Taxable"), QStringLiteral("Tax Free")};
    return l;
}

namespace ItemMasters_impl {

// The order of these twenty names is shared: slabFrom reads them by index, slabValues lists its
// values the same way, and SaveSlab counts on VatSlabID being first. SaveSlab also splits the text
// at a comma followed by a blank, so a comma without the blank would leave two names as one and
// the marks one short of the values.
const char *const kSlabColumns =
    "VatSlabID, VatSlabName, TaxationType, VatPercentage, ON1, OT1, OT2, OT3, OT6, SGSTPercentage, CGSTPercentage, "
    "IGSTPercentage, ON2, ON3, ZeroTaxType, TaxCategory, AdditionalTaxPercentage, AdditionalTaxOn, SpecialCess, AsPer";

QString numberText(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("0") : PlainNumber(v.toDouble());
}

// The query must already stand on a row and have selected kSlabColumns. NULL figures come back as
// "0", which is how the VAT rates of a GST slab read.
SlabForm slabFrom(const QSqlQuery &q)
{
    SlabForm f;
    f.id = q.value(0).toLongLong();
    f.name = q.value(1).toString();
    f.taxationType = q.value(2).toString();
    f.vatPercentage = numberText(q.value(3));
    f.surcharge = numberText(q.value(4));
    f.applyOn = q.value(5).toString();
    f.onMrp = q.value(6).toString() == QLatin1String("Y");
    f.freeGoods = q.value(7).toString() == QLatin1String("Y");
    const QString system = q.value(8).toString();
    // A row without a system counts as VAT, and saving the form again then stores "VAT" in it.
    f.system = system.isEmpty() ? QStringLiteral("VAT") : system;
    f.sgst = numberText(q.value(9));
    f.cgst = numberText(q.value(10));
    f.igst = numberText(q.value(11));
    f.priceFrom = numberText(q.value(12));
    f.priceTo = numberText(q.value(13));
    f.zeroTaxType = q.value(14).toString();
    // There is no column for this flag; it follows from whether a zero tax type was stored.
    f.zeroTaxShown = !f.zeroTaxType.isEmpty();
    f.taxCategory = q.value(15).toString();
    f.additionalTax = numberText(q.value(16));
    f.additionalTaxOn = q.value(17).toString();
    f.specialCess = numberText(q.value(18));
    f.asPer = q.value(19).toString();
    return f;
}

// The values of the twenty columns, in the order of kSlabColumns.
QVariantList slabValues(const SlabForm &f, qint64 id)
{
    // The four VAT-only columns are set to NULL for other systems. A GST slab whose hidden tax
    // percentage box holds "5" stores NULL there and reads back as "0".
    const bool vat = f.system == QLatin1String("VAT");
    return {id,
            f.name,
            vat ? QVariant(f.taxationType) : QVariant(),
            vat ? number(f.vatPercentage) : QVariant(),
            vat ? number(f.surcharge) : QVariant(),
            vat ? QVariant(f.applyOn) : QVariant(),
            f.onMrp ? QStringLiteral("Y") : QStringLiteral("N"),
            f.freeGoods ? QStringLiteral("Y") : QStringLiteral("N"),
            f.system,
            number(f.sgst),
            number(f.cgst),
            number(f.igst),
            number(f.priceFrom),
            number(f.priceTo),
            f.zeroTaxShown ? f.zeroTaxType : QString(),
            f.taxCategory,
            number(f.additionalTax),
            f.additionalTaxOn,
            number(f.specialCess),
            f.asPer};
}

}  // namespace ItemMasters_impl

QList<SlabListRow> AllSlabs(const Db &db)
{
    QList<SlabListRow> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT VatSlabID, VatSlabName, OT6, OT2, OT3 FROM VatSlab ORDER BY VatSlabName, VatSlabID"));
    while (q.next()) {
        const QString system = q.value(2).toString();
        // Uses the same fallback as slabFrom, so the list and the opened slab name the same
        // system. OT2 and OT3 are passed on as stored, while slabFrom turns them into flags for
        // MRP and free goods.
        out.append({q.value(0).toLongLong(), q.value(1).toString(), system.isEmpty() ? QStringLiteral("VAT") : system,
                    q.value(3).toString(), q.value(4).toString()});
    }
    return out;
}

std::optional<SlabForm> ReadSlab(const Db &db, qint64 id)
{
    using namespace ItemMasters_impl;
    QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM VatSlab WHERE VatSlabID = ?").arg(QLatin1String(kSlabColumns)), {id});
    if (!q.next())
        return std::nullopt;
    return slabFrom(q);
}

// When several slabs share the name, the one with the lowest id is read.
std::optional<SlabForm> ReadSlabByName(const Db &db, const QString &name)
{
    using namespace ItemMasters_impl;
    QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM VatSlab WHERE VatSlabName = ? ORDER BY VatSlabID LIMIT 1")
                               .arg(QLatin1String(kSlabColumns)),
                           {DbValue::text(name)});
    if (!q.next())
        return std::nullopt;
    return slabFrom(q);
}

bool PriceRangeOption(const Db &db)
{
    bool on = false;
    QSqlQuery q = db.query(QStringLiteral("SELECT YN8 FROM Options"));
    // Each row overwrites the one before, so the last row read decides. An empty table, a NULL or
    // a 0 leaves the option off.
    while (q.next())
        on = q.value(0).toInt() != 0;
    return on;
}

const QList<SlabFigure> &SlabFigures()
{
    // SaveSlab stops at the first wrong figure, so this order decides which box is reported. The
    // last value of an entry picks the price rule (true) or the rate rule (false). SaveSlab also
    // uses the member pointers to recognise the two VAT boxes.
    static const QList<SlabFigure> figures = {
        {"txtIGSTPercentage", "IGST %", &SlabForm::igst, false},
        {"txtSGSTPercentage", "SGST %", &SlabForm::sgst, false},
        {"txtCGSTPercentage", "CGST %", &SlabForm::cgst, false},
        {"txtAdditionalTaxPercentage", "Cess (%)", &SlabForm::additionalTax, false},
        {"txtSpecialCess", "Special Cess", &SlabForm::specialCess, false},
        {"txtPriceFrom", "Price Range From", &SlabForm::priceFrom, true},
        {"txtPriceTo", "Price Range To", &SlabForm::priceTo, true},
        {"txtVatPercentage", "Tax Percentage (%)", &SlabForm::vatPercentage, false},
        {"txtSurchargePercentage", "Surcharge %", &SlabForm::surcharge, false},
    };
    return figures;
}

// The update flag, not the form's id, decides between a new slab and a change; with update set,
// form.id must name the slab to change.
Outcome SaveSlab(const Db &db, const SlabForm &form, bool update)
{
    using namespace ItemMasters_impl;
    if (form.name.isEmpty())
        return Outcome::Refused(QStringLiteral("Enter Slab Name"), MsgBox::vbInformation);
    // A rate is read as the amount boxes read a figure: "1,2,00" is no rate,
    // never the 1 it begins with, and one below zero would take tax off
    // every line of the slab; a price of the range is a price as every price
    // box takes one. A slab an earlier release stored with such a figure
    // opens as stored and is refused here until the shop puts it right.
    const bool vat = form.system == QLatin1String("VAT");
    for (const SlabFigure &s : SlabFigures()) {
        // A GST slab stores no VAT rate: what its hidden boxes hold is none.
        if (!vat && (s.text == &SlabForm::vatPercentage || s.text == &SlabForm::surcharge))
            continue;
        const QString text = form.*s.text;
        // With "abc" in the surcharge box a VAT slab is refused here, while a GST slab never
        // reaches this test for that box. The caption goes into the check so that the refusal can
        // name the box.
        const QString refusal = AmountText::Refusal({s.price ? AmountText::Price(QLatin1String(s.caption), text)
                                                             : AmountText::Rate(QLatin1String(s.caption), text)});
        if (!refusal.isEmpty()) {
            Outcome o = Outcome::Refused(refusal, MsgBox::vbExclamation);
            o.field = QLatin1String(s.control);
            return o;
        }
    }
    // A new slab excludes no row, even when the form carries the id of an existing slab; otherwise
    // it could take that slab's name.
    const qint64 exclude = update ? form.id : 0;
    DbTransaction tx(db);  // the name is checked under the write lock
    if (NameTaken(db, QStringLiteral("VatSlab"), QStringLiteral("VatSlabID"), QStringLiteral("VatSlabName"), form.name, exclude))
        return Outcome::Refused(QStringLiteral("Tax Slab already exits"), MsgBox::vbCritical);
    qint64 id = form.id;
    const QStringList cols = QString::fromLatin1(kSlabColumns).split(QStringLiteral(", "));
    // Captures id by reference, so slabValues gets the number that is current at the call: the new
    // one, or the form's own when the update finds no row. One mark is made per column, twenty in
    // all, to match the twenty values.
    auto insert = [&] {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        db.exec(QStringLiteral("INSERT INTO VatSlab (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")), marks.join(QLatin1Char(','))),
                slabValues(form, id));
    };
    if (!update) {
        // Replaces whatever id the form carried, and must come before insert, which binds it.
        id = db.NextIdMaxPlusOne(QStringLiteral("VatSlab"), QStringLiteral("VatSlabID"));
        insert();
    } else {
        // VAT and Inventory keep the slab's name under column names of their own, so each table
        // needs its own pair here.
        rewriteCopies(db,
                      {{"Items", "VatSlabName", "VatSlabID"},
                       {"VAT", "TaxSlabName", "TaxSlabID"},
                       {"Inventory", "TaxAccountName", "TaxAccountID"}},
                      id, form.name);
        QStringList sets;
        // Starts at 1 to leave out VatSlabID, the key of the row.
        for (int i = 1; i < cols.size(); ++i)
            sets << cols.at(i) + QStringLiteral(" = ?");
        QVariantList values = slabValues(form, id);
        // The id leaves the front, to match the SET list that skips it, and returns at the end for
        // the WHERE mark: 19 values to set and one to find the row.
        values.removeFirst();
        values << id;
        // If the slab's row is gone, insert writes all twenty columns again under the same id, so
        // the items that refer to it keep their slab.
        if (db.exec(QStringLiteral("UPDATE VatSlab SET %1 WHERE VatSlabID = ?").arg(sets.join(QStringLiteral(", "))), values) == 0)
            insert();
    }
    tx.commit();
    return Outcome::Done(id);
}

Outcome CheckSlabDeletable(const Db &db, qint64 id)
{
    using namespace ItemMasters_impl;
    // Items are searched by the slab's id, so a differing copied name does not hide a use.
    if (used(db, QStringLiteral("Items"), QStringLiteral("VatSlabID"), id))
        return Outcome::Refused(QStringLiteral("This Slab has been use in Item Master Can't be Deleted"), MsgBox::vbCritical,
                                QStringLiteral("Can't be Delete"));
    return Outcome::Done(id);
}

Outcome DeleteSlab(const Db &db, qint64 id)
{
    // A refused check comes back unchanged, so the user sees the same message whether the check
    // was asked for alone or as part of the delete.
    return ItemMasters_impl::deleteChecked(db, CheckSlabDeletable(db, id), "VatSlab", "VatSlabID", id);
}

}  // namespace ItemMasters
