#pragma once
// The item master's data rules: the pick lists (tax slabs, groups, units,
// sale and purchase heads, each entry with its master's id), the save of an
// item with its measurement parameters, and the item list's search and
// details. A save or update is one transaction; an update edits the Items row
// in place, so the columns the window does not carry (the opening stock
// editor's sums, the unit columns, the additional fields) keep their values,
// and it rewrites the item's name in Inventory and Batch. The item stores the
// id picked in each list, so a name holding pattern characters never picks
// another master.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "common/AmountText.h"
#include "masters/ItemMasters.h"

class Db;

namespace ItemMaster {

using ItemMasters::Choice;
using ItemMasters::Outcome;

// Pick lists, by name.
QList<Choice> TaxSlabChoices(const Db &db);
QList<Choice> ItemGroupChoices(const Db &db);
QList<Choice> UnitChoices(const Db &db);
// The accounts of a group (23 sales, 22 purchases).
QList<Choice> AccountChoices(const Db &db, qint64 accountsGroupId);

// The boxes of the item master. A master pair with id 0 and a name is looked
// up by that name (exact, any case); a pair whose master no longer exists is
// stored empty.
struct ItemForm {
    qint64 id = 0;  // 0: a new item
    QString name, printName, hsnCode;
    Choice slab, group, unit, saleHead, purchaseHead;
    QString salePrice, purchasePrice, cuttingPrice, sewingPrice, opStock, opValue;
    bool measurement = false;
    // Grid rows in order; an empty text is skipped but keeps its row number.
    QStringList parameters;
};

// The five boxes that must not be empty.
bool MissingRequired(const ItemForm &form);

// The boxes that hold figures, as the box takes them and the save checks
// them (AmountText): the prices and rates by the one rule of prices
// (AmountText::Price); the opening value is money, the opening stock a
// quantity of any figures after the point, neither below zero (as the
// opening stock editor takes them).
struct AmountField {
    const char *control;
    const char *caption;
    AmountText::Sign sign;
    int places;  // -1: any
    QString ItemForm::*text;
};
const QList<AmountField> &AmountFields();
// Saves a new item (id 0, max + 1) or updates one. A box whose text is no
// such figure is refused (Outcome::field names it) with nothing written.
Outcome SaveItem(const Db &db, const ItemForm &form);

// A saved item as the loader fills the window: the form (parameters in their
// stored order) and the id of its first batch (0 without one).
struct ItemRecord {
    ItemForm form;
    qint64 firstBatchId = 0;
};
std::optional<ItemRecord> ReadItem(const Db &db, qint64 id);
// The first item of that name (exact, any case).
std::optional<qint64> ItemIdByName(const Db &db, const QString &name);

// The item master's list of all items.
struct ItemListRow {
    qint64 id = 0;
    QString name, shortName, hsnCode, slab, salePrice, purchasePrice, opStock, opValue;
};
QList<ItemListRow> AllItems(const Db &db);

// ---- the item list window ----

// The choices of the two search boxes, in order.
const QStringList &SearchChoices();
// The Items column a choice filters ("TaxSlab" -> VatSlabName); empty text
// for an unknown choice.
QString SearchColumn(const QString &choice);

struct SearchRow {
    qint64 id = 0;
    QStringList cells;  // the ten list columns as shown
};
// Items whose two chosen columns begin with the typed texts (literally, any
// case; an empty text matches every item, an empty column included), by name.
QList<SearchRow> SearchItems(const Db &db, const QString &choice1, const QString &text1, const QString &choice2,
                             const QString &text2);

struct ItemDetails {
    QString itemName, hsnCode, groupName, taxSlab, companyName, purchaseHead, saleHead, unitName, description,
        location, altUnit;
};
std::optional<ItemDetails> ReadItemDetails(const Db &db, qint64 id);

}  // namespace ItemMaster
