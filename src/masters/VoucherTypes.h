#pragma once
// The data rules of the sale and purchase types, the two voucher-type masters
// that decide how the bills of a series are taxed. Both tables are twins, so
// one engine serves both, naming the kind:
//  - the value-to-option maps of every option group (taxation type, invoice,
//    region, central transaction), shared by the windows' saves and by the
//    loaders that reopen a type, so a stored value always finds its option;
//  - the defaults of a new type and the lists its boxes offer;
//  - the save: a new type under max+1, or the rewrite of a loaded type under
//    its id with the name copies in Inventory and VAT, in one transaction;
//  - the delete with its in-use guard.
// Windows gather their boxes into a TypeForm; tests call these directly.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <optional>

#include "common/AmountText.h"

class Db;

namespace VoucherTypes {

enum class TypeKind { Sale, Purchase };

// One option of an option group: its control, its caption and the value the
// save stores for it.
struct OptionValue {
    const char *option;
    const char *caption;
    const char *value;
    const char *note = nullptr;  // shown beside the option, when it has one
};

// Taxation type options in the order they stand in the frame.
const QList<OptionValue> &TaxationOptions(TypeKind kind);
// "Tax Invoice" / "Retail Invoice" stored as InputTaxCredit "Y" / "N".
const QList<OptionValue> &InvoiceOptions(TypeKind kind);
// "Local" / "Central".
const QList<OptionValue> &RegionOptions(TypeKind kind);
// "Stock Transfer" / "Export" (purchase: "Import", stored as "Export" too) / "Others".
const QList<OptionValue> &CentralTransactionOptions(TypeKind kind);

// The stored value of an option (empty when the group has no such option).
QString ValueOfOption(const QList<OptionValue> &group, const QString &option);
// The option of a stored value; exact (letter case and blanks count), empty
// when none matches, so a loader leaves the group as it was.
QString OptionOfValue(const QList<OptionValue> &group, const QString &value);

// The entries of the fixed lists.
const QStringList &InclusiveChoices();                // cboInclusive, position stored in ON5
const QStringList &PriceChoices(TypeKind kind);       // cboPriceSelection / cboPriceInPurchase
const QStringList &SurchargeApplyOnChoices();         // cboApplyOn

struct TypeForm {
    qint64 id = 0;
    QString name;
    QString accountName;        // cboAccountName
    QString taxationType = QStringLiteral("Taxable");
    QString inputTaxCredit = QStringLiteral("Y");
    QString region = QStringLiteral("Local");
    QString centralTransaction = QStringLiteral("Others");
    bool issueSTForm = false;   // chkReceiveSTForm
    QString taxPercentage;      // txtTaxPercentage, a rate
    QString taxAccountName;     // cboBillSundryName (a tax account of group 18)
    QString prefix;             // OT1
    QString formReceivable;     // OT3, purchase only (a box that is never shown)
    QString invoiceHeading;     // OT4
    QString priceSelection = QStringLiteral("SalePrice");  // OT5
    QString surchargeApplyOn = QStringLiteral("Tax Amt");   // OT6
    int inclusiveIndex = 0;     // ON5; OT7 holds its text (sale)
    bool fullyAutomatic = false;  // OT12
    bool inclusiveDiscount = false;  // OT9, sale only
    bool eCommerce = false;     // OT10, sale only
    QString eCommerceGstin;     // OT11, sale only
    QString startFrom;          // ON1
    QString deliveryDays;       // ON3, sale only
    QString tryDays;            // ON4, sale only
    QString designName = QStringLiteral("N.A.");  // OT15, sale only
};

// A stored number as a box shows it: its plain form, empty for NULL.
QString StoredNumberText(const QVariant &value);

// The table, key and name columns of a kind.
QString TableOf(TypeKind kind);
QString KeyColumnOf(TypeKind kind);
QString NameColumnOf(TypeKind kind);

// The boxes' lists: the accounts of groups 25 and 23 (sale) or 25 and 22
// (purchase), and the tax accounts of group 18, each by name.
QStringList AccountChoices(const Db &db, TypeKind kind);
QStringList TaxAccountChoices(const Db &db);
// "N.A." and the bill formats of the kind "Sale" of the common database.
QStringList DesignChoices(const Db &catalogDb);
// The template file of a bill format (relative to the program folder), empty
// when no format has the name.
QString DesignPath(const Db &catalogDb, const QString &designName);

// What a new type starts with: the first account of each list, "Taxable",
// a tax invoice, local, "Others", and Fully Automatic ticked for a sale type.
TypeForm NewTypeForm(const Db &db, TypeKind kind);

// The type stored under an id, or no value.
std::optional<TypeForm> LoadType(const Db &db, TypeKind kind, qint64 id);
// The type bearing this name (as TypeNamed finds it), or no value.
std::optional<TypeForm> LoadTypeNamed(const Db &db, TypeKind kind, const QString &name);
// The type bearing this name: the whole name without regard to case, its
// wildcards plain characters.
std::optional<qint64> TypeNamed(const Db &db, TypeKind kind, const QString &name, qint64 exceptId = 0);

// The type's figure boxes the window shows, each read as the amount boxes
// read a figure and never below zero: the number the type's bills start
// from, a purchase type's tax rate (AmountText::Rate), and a sale type's
// days to the delivery and try dates. (The sale window keeps its tax rate
// out of sight: it is stored as it was read back.)
struct FigureBox {
    const char *control;
    const char *caption;
    QString TypeForm::*text;
};
QList<FigureBox> FigureBoxes(TypeKind kind);
// The rule the box takes and the save checks it by.
AmountText::Field FigureRule(const FigureBox &box, const QString &text = QString());

struct SaveResult {
    bool ok = false;
    qint64 id = 0;
    bool added = false;  // a new row (also an update whose key no longer exists)
    QString message;     // refusal text when not ok
    QString title;
    int style = 0;       // message box icon of the refusal
    QString focus;       // the box the refusal is about, when it is one box
};

// Saves the type. With update set and form.id naming a stored type, that
// type is rewritten under its id and, when its name changed, the copies of
// the name in Inventory and VAT follow; otherwise a new type is added under
// max+1. The name is required and unique among the kind's types (also on a
// rename). Look-ups come first, then the writes, all in one transaction.
// Throws DbError on a database failure (nothing is then written).
SaveResult SaveType(const Db &db, TypeKind kind, const TypeForm &form, bool update);

// The in-use guard: a voucher carries the type. Gives the refusal text.
std::optional<QString> TypeInUse(const Db &db, TypeKind kind, qint64 id);
// Deletes an unused type; gives the refusal when it is in use. Throws DbError.
std::optional<QString> DeleteType(const Db &db, TypeKind kind, qint64 id);

// One row of a type list.
struct TypeRow {
    qint64 id = 0;
    QString name, accountName, taxationType, region, inputTaxCredit;
};
QList<TypeRow> TypeRows(const Db &db, TypeKind kind);
// The names of the kind's types, by name (the lists of other screens).
QStringList TypeNames(const Db &db, TypeKind kind);

}  // namespace VoucherTypes
