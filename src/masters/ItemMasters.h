#pragma once
// The data rules of the three small masters that items point to: item groups,
// units (with their GST unit code) and tax slabs (GST or VAT). Each save,
// update and delete is one transaction: an update edits the row in place
// (columns the window does not carry keep their values) and rewrites every
// copy of the name in the rows that carry the master's id, so a failure part
// way leaves every table as it was. Names stay unique, compared exactly but
// without regard to letter case, the record itself excluded. Windows gather
// their boxes and call these; tests call them directly.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace ItemMasters {

// What a save or delete answers: ok, or the message the window shows (with
// its message-box style and title) and nothing written.
struct Outcome {
    bool ok = false;
    qint64 id = 0;     // the record written
    QString message;   // refusal text, empty when ok
    int style = 0;     // MsgBox style of the refusal
    QString title;
    QString field;     // the box a refusal is about, when it is one box's
    static Outcome Refused(const QString &text, int style, const QString &title = QString());
    static Outcome Done(qint64 id);
};

// A master row of a pick list: id and name.
struct Choice {
    qint64 id = 0;
    QString name;
};

// True when another row of the table has this name (exact, any letter case).
bool NameTaken(const Db &db, const QString &table, const QString &idColumn, const QString &nameColumn,
               const QString &name, qint64 excludeId);

// ---- item groups ----------------------------------------------------------

QList<Choice> AllItemGroups(const Db &db);  // by name
std::optional<Choice> ItemGroupById(const Db &db, qint64 id);
std::optional<Choice> ItemGroupByName(const Db &db, const QString &name);  // exact, any case
// id 0 saves a new group (max + 1); otherwise renames the group and its
// copies in Items.
Outcome SaveItemGroup(const Db &db, qint64 id, const QString &name);
// Refused while an item uses the group (the check alone, and the delete).
Outcome CheckItemGroupDeletable(const Db &db, qint64 id);
Outcome DeleteItemGroup(const Db &db, qint64 id);

// ---- units ----------------------------------------------------------------

// The 44 GST unit codes in the order of the code list ("BAG-BAGS" first).
const QStringList &GstUnitCodes();

struct UnitRow {
    qint64 id = 0;
    QString name;
    QString code;  // OT1 as stored (may be empty or not in the list)
};
QList<UnitRow> AllUnits(const Db &db);  // by name
std::optional<UnitRow> UnitById(const Db &db, qint64 id);
// id 0 saves a new unit. An update rewrites the unit's name in the four unit
// columns of Items and the three of Batch. An empty code is refused.
Outcome SaveUnit(const Db &db, qint64 id, const QString &name, const QString &code);
// Refused while an item uses the unit as its primary or alternate unit.
Outcome CheckUnitDeletable(const Db &db, qint64 id);
Outcome DeleteUnit(const Db &db, qint64 id);

// ---- tax slabs ------------------------------------------------------------

// Half of the rate typed in the IGST box, as a plain number with the
// decimals it needs: "18" -> "9", "0.25" -> "0.125", "" -> "0"; nothing for
// a text the box refuses ("12abc", "1,2,00", "-5"): no half is worked from a
// rate that is none.
QString HalfRate(const QString &igstText);

// The fixed lists of the slab master's combo boxes.
const QStringList &SlabSystems();         // "GST", "VAT"
const QStringList &SlabTaxCategories();   // "Goods", "Services"
const QStringList &SlabTaxOn();           // "Tax Amt", "Taxable Amt"
const QStringList &SlabAsPer();           // nine bases of a slab's special cess
const QStringList &SlabZeroTaxTypes();    // "Exempt", "Zero Rated", "Nil Rated", "Non GST"
const QStringList &SlabTaxationTypes();   // "Taxable", "Tax Free"

// The boxes of the slab master as texts (each figure read by the one reading
// of the amount boxes when stored).
struct SlabForm {
    qint64 id = 0;
    QString name;
    QString system = QStringLiteral("GST");  // "VAT" for a VAT slab (empty counts as VAT when read)
    QString taxationType, vatPercentage, surcharge, applyOn;  // VAT only
    bool onMrp = false, freeGoods = false;
    QString sgst, cgst, igst;
    QString priceFrom, priceTo;
    bool zeroTaxShown = false;  // the zero tax type box is switched on
    QString zeroTaxType;
    QString taxCategory, additionalTax, additionalTaxOn, specialCess, asPer;
};

struct SlabListRow {
    qint64 id = 0;
    QString name, system, onMrp, freeGoods;
};
QList<SlabListRow> AllSlabs(const Db &db);  // by name; an empty system shows "VAT"
// A stored slab as the window shows it (every column the save writes,
// TaxationType and OT1 included).
std::optional<SlabForm> ReadSlab(const Db &db, qint64 id);
std::optional<SlabForm> ReadSlabByName(const Db &db, const QString &name);  // exact, any case
// Whether the price range applies (Options.YN8).
bool PriceRangeOption(const Db &db);
// The slab's figure boxes as the box takes them and the save checks them:
// every rate by the one rule of rates (AmountText::Rate); the price range is
// a pair of prices, by the one rule of prices (AmountText::Price).
struct SlabFigure {
    const char *control;
    const char *caption;
    QString SlabForm::*text;
    bool price;
};
const QList<SlabFigure> &SlabFigures();
// update false saves a new slab (max + 1). A figure box refused by its rule
// is named (Outcome::field) with nothing written. An update keeps TaxSystem and
// rewrites the name in Items, VAT and Inventory. A GST slab stores its four
// VAT columns empty; the zero tax type is stored only while its box is on.
Outcome SaveSlab(const Db &db, const SlabForm &form, bool update);
// Refused while an item uses the slab.
Outcome CheckSlabDeletable(const Db &db, qint64 id);
Outcome DeleteSlab(const Db &db, qint64 id);

}  // namespace ItemMasters
