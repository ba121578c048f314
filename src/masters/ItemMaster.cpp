/*
 * Carries items between the Items table and the text boxes of a form: ReadItem turns a row into an
 * ItemForm, SaveItem checks such a form and writes it back, and the other queries fill the pick
 * lists, the item list and the search window. SaveItem first refuses empty boxes and bad figures,
 * then resolves the picked masters, and after that opens its transaction for the freeze check and
 * the writes. It calls ReadItem itself to let an already stored figure pass. Column lists and the
 * values read or bound for them are matched by position, so they must change together.
 */
#include "masters/ItemMaster.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/FreezeSettings.h"
#include "common/Facades.h"
#include "common/ItemBatches.h"
#include "common/modFormat.h"

namespace ItemMaster {

namespace ItemMaster_impl {

// The SQL must select the id first and the name second, because the result is read by position.
QList<Choice> choices(const Db &db, const QString &sql, const QVariantList &params = {})
{
    QList<Choice> out;
    QSqlQuery q = db.query(sql, params);
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

// The master row a pick stands for: by its id, or by its exact name when no
// id was picked. Nothing when it does not exist (any more).
std::optional<Choice> resolve(const Db &db, const Choice &pick, const char *table, const char *idColumn,
                              const char *nameColumn)
{
    // A picked id decides alone: the name that comes back is the one now in the table, and the
    // pick's own name is not tried when the id has no row. An empty pick ends here, without a
    // query.
    if (pick.id == 0 && pick.name.isEmpty())
        return std::nullopt;
    // SQL cannot bind table and column names, so they are spliced into the text and must be
    // literals from the caller; the id or name itself is bound. When several masters share a name,
    // the lowest id wins.
    QSqlQuery q = pick.id != 0
                      ? db.query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?")
                                     .arg(QLatin1String(idColumn), QLatin1String(nameColumn), QLatin1String(table)),
                                 {pick.id})
                      : db.query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = ? ORDER BY %1 LIMIT 1")
                                     .arg(QLatin1String(idColumn), QLatin1String(nameColumn), QLatin1String(table)),
                                 {DbValue::text(pick.name)});
    if (!q.next())
        return std::nullopt;
    return Choice{q.value(0).toLongLong(), q.value(1).toString()};
}

// NULL becomes "0", so a column never filled gives a figure the form can be saved with again.
QString numberText(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("0") : PlainNumber(v.toDouble());
}

// The search list shows its figures through Format2, with NULL as zero, whereas the form and the
// full item list use numberText.
QString fixed2(const QVariant &v)
{
    return Format2(v.isNull() ? 0.0 : v.toDouble());
}

}  // namespace ItemMaster_impl

// In the pick lists the id is the second sort key, so masters of equal name keep a fixed order
// between calls.
QList<Choice> TaxSlabChoices(const Db &db)
{
    return ItemMaster_impl::choices(db, QStringLiteral("SELECT VatSlabID, VatSlabName FROM VatSlab ORDER BY VatSlabName, VatSlabID"));
}

QList<Choice> ItemGroupChoices(const Db &db)
{
    return ItemMaster_impl::choices(db, QStringLiteral("SELECT ItemGroupID, ItemGroupName FROM ItemGroup ORDER BY ItemGroupName, ItemGroupID"));
}

QList<Choice> UnitChoices(const Db &db)
{
    return ItemMaster_impl::choices(db, QStringLiteral("SELECT UnitID, UnitName FROM Unit ORDER BY UnitName, UnitID"));
}

// Matches the group id held on the account row itself; a group without accounts gives an empty
// list.
QList<Choice> AccountChoices(const Db &db, qint64 accountsGroupId)
{
    return ItemMaster_impl::choices(
        db, QStringLiteral("SELECT AccountID, AccountName FROM Account WHERE AccountsGroupID = ? ORDER BY AccountName, AccountID"),
        {accountsGroupId});
}

// Tests the names and not the ids, so a pick with an id but no name counts as missing. The unit is
// not asked for. SaveItem holds the same five tests in its own table, and the two must stay in
// step.
bool MissingRequired(const ItemForm &f)
{
    return f.name.isEmpty() || f.slab.name.isEmpty() || f.group.name.isEmpty() || f.saleHead.name.isEmpty()
           || f.purchaseHead.name.isEmpty();
}

// SaveItem walks this list from the top, so its order decides which of several wrong boxes is
// reported. The member pointer lets one entry fetch the text from the submitted form and from the
// stored one.
const QList<AmountField> &AmountFields()
{
    using AmountText::Sign;
    static const QList<AmountField> fields = {
        {"txtSalePrice", "Sale Price", AmountText::kPriceSign, AmountText::kPricePlaces, &ItemForm::salePrice},
        {"txtPurchasePrice", "Purchase Price", AmountText::kPriceSign, AmountText::kPricePlaces, &ItemForm::purchasePrice},
        {"txtCuttingPrice", "Cutting Rate", AmountText::kPriceSign, AmountText::kPricePlaces, &ItemForm::cuttingPrice},
        {"txtSewingPrice", "Sewing Rate", AmountText::kPriceSign, AmountText::kPricePlaces, &ItemForm::sewingPrice},
        {"txtOpStock", "Op. Stock", Sign::NotNegative, -1, &ItemForm::opStock},
        {"txtOpValue", "Op. Value", Sign::NotNegative, AmountText::kPaise, &ItemForm::opValue},
    };
    return fields;
}

// A refusal leaves the tables as they were: the box checks run before the transaction opens, and
// the freeze check returns before the first write.
Outcome SaveItem(const Db &db, const ItemForm &f)
{
    using namespace ItemMaster_impl;
    // The first box left empty is named and given the cursor, in the order
    // the boxes stand on the screen.
    const struct {
        bool empty;
        const char *caption, *control;
    } required[] = {{f.name.isEmpty(), "Item Name", "txtItemName"},
                    {f.slab.name.isEmpty(), "Tax Slab", "cboVatSlabName"},
                    {f.group.name.isEmpty(), "Group", "cboItemGroupName"},
                    {f.saleHead.name.isEmpty(), "Sale Head", "cboSaleAccountName"},
                    {f.purchaseHead.name.isEmpty(), "Purchase Head", "cboPurchaseAccountName"}};
    for (const auto &r : required)
        if (r.empty) {
            // An empty tax slab box, for example, gives "Fill Up Tax Slab" and puts
            // "cboVatSlabName" in field.
            Outcome o = Outcome::Refused(QStringLiteral("Fill Up %1").arg(QLatin1String(r.caption)), MsgBox::vbInformation,
                                         QStringLiteral("Can't be Blank"));
            o.field = QLatin1String(r.control);
            return o;
        }
    // A box's text that is no figure is refused, never read as the number it
    // begins with ("12.50 rupees" as 12.5, "Rs 10" as 0), and money with
    // more than paise is refused, never stored with a figure no window shows.
    // A figure the item already holds (an earlier release took any places)
    // is no new figure: an item reopened and saved again keeps it.
    std::optional<ItemRecord> stored;
    for (const AmountField &a : AmountFields()) {
        QString refusal = AmountText::Refusal({{QLatin1String(a.caption), f.*a.text, a.sign, a.places}});
        // Only a text that is a figure of the right sign can be forgiven, and only for an existing
        // item. What remains to forgive is the number of places; words stay refused whatever is
        // stored.
        if (!refusal.isEmpty() && f.id != 0 && AmountText::IsAmount(f.*a.text, a.sign)) {
            // The stored item is read when the first refused figure needs it and then kept for the
            // boxes that follow, so a form with nothing refused costs no extra query.
            if (!stored)
                stored = ReadItem(db, f.id);
            // The figures are compared, not their spelling. With an opening value of 12.345 in the
            // row, the texts "12.345" and "12.3450" both pass, while "12.346" stays refused.
            if (stored && Val(f.*a.text) == Val(stored->form.*a.text))
                refusal.clear();
        }
        if (!refusal.isEmpty()) {
            Outcome o = Outcome::Refused(refusal, MsgBox::vbExclamation);
            o.field = QLatin1String(a.control);
            return o;
        }
    }
    // The names stored with the item are those read back from the master tables, not the texts of
    // the form. A pick that resolves to nothing stores NULL in both its id and its name column.
    const auto group = resolve(db, f.group, "ItemGroup", "ItemGroupID", "ItemGroupName");
    const auto unit = resolve(db, f.unit, "Unit", "UnitID", "UnitName");
    const auto slab = resolve(db, f.slab, "VatSlab", "VatSlabID", "VatSlabName");
    const auto sale = resolve(db, f.saleHead, "Account", "AccountID", "AccountName");
    const auto purchase = resolve(db, f.purchaseHead, "Account", "AccountID", "AccountName");
    auto idOf = [](const std::optional<Choice> &c) { return c ? QVariant(c->id) : QVariant(); };
    auto nameOf = [](const std::optional<Choice> &c) { return c ? QVariant(c->name) : QVariant(); };

    // These 21 names pair by position with the 21 values below. Several names do not tell their
    // content: BasicPrice takes the cutting rate, MRP the sewing rate, OM2 the print name, OD1 the
    // day of the save and SrNo the measurement flag.
    const QStringList cols{QStringLiteral("ItemName"),      QStringLiteral("ItemGroupID"),   QStringLiteral("ItemGroupName"),
                           QStringLiteral("PrimaryUnitID"), QStringLiteral("PrimaryUnitName"), QStringLiteral("SalePrice"),
                           QStringLiteral("PurchasePrice"), QStringLiteral("BasicPrice"),    QStringLiteral("MRP"),
                           QStringLiteral("OpStock"),       QStringLiteral("OpStockValue"),  QStringLiteral("VatSlabID"),
                           QStringLiteral("VatSlabName"),   QStringLiteral("OM2"),           QStringLiteral("HSNCode"),
                           QStringLiteral("SaleAccountID"), QStringLiteral("SaleAccountName"), QStringLiteral("PurchaseAccountID"),
                           QStringLiteral("PurchaseAccountName"), QStringLiteral("OD1"),     QStringLiteral("SrNo")};
    // Val takes the number a text begins with, so these calls rely on the loop above having
    // refused texts that are no figures.
    const QVariantList values{f.name,
                              idOf(group),
                              nameOf(group),
                              idOf(unit),
                              nameOf(unit),
                              Val(f.salePrice),
                              Val(f.purchasePrice),
                              Val(f.cuttingPrice),
                              Val(f.sewingPrice),
                              Val(f.opStock),
                              Val(f.opValue),
                              idOf(slab),
                              nameOf(slab),
                              f.printName,
                              f.hsnCode,
                              idOf(sale),
                              nameOf(sale),
                              idOf(purchase),
                              nameOf(purchase),
                              DbValue::isoDate(Clock::today()),
                              f.measurement ? QStringLiteral("Y") : QStringLiteral("N")};

    // The freeze switch, the stored openings and the next id are read inside the transaction that
    // writes, so they belong to the same state of the tables as the rows stored.
    DbTransaction tx(db);
    qint64 id = f.id;
    // Item openings locked by the freeze settings stay as stored.
    if (FreezeSettings::ItemOpeningsFrozen(db)) {
        // A new item is compared with zero, so while openings are frozen it can be saved only with
        // no opening stock and no opening value. The same holds for an id whose row is gone.
        double storedQty = 0, storedValue = 0;
        if (id != 0) {
            QSqlQuery old = db.query(QStringLiteral("SELECT coalesce(OpStock,0), coalesce(OpStockValue,0) FROM Items WHERE ItemID = ?"),
                                     {id});
            if (old.next()) {
                storedQty = old.value(0).toDouble();
                storedValue = old.value(1).toDouble();
            }
        }
        // Either figure differing is enough. With 10 pieces worth 500 stored, a form with 10 and
        // 500 goes on to be saved and one with 10 and 501 is refused. Both sides pass through
        // Round15, so the text's figure and the column's are compared in the same form.
        if (Round15(Val(f.opStock)) != Round15(storedQty) || Round15(Val(f.opValue)) != Round15(storedValue))
            return Outcome::Refused(FreezeSettings::ItemOpeningsRefusal(), MsgBox::vbCritical);
    }
    // The lambda captures id by reference and uses the value it has when called: the new number
    // for a new item, or the form's id when the update finds no row. The list starts with one mark
    // for ItemID and gains one per column, 22 in all.
    auto insert = [&] {
        QStringList marks{QStringLiteral("?")};
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        QVariantList v{id};
        v << values;
        db.exec(QStringLiteral("INSERT INTO Items (ItemID, %1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")), marks.join(QLatin1Char(','))), v);
    };
    if (id == 0) {
        // The number must be set before insert runs, since the lambda binds it as ItemID and the
        // parameter rows below use it too.
        id = db.NextIdMaxPlusOne(QStringLiteral("Items"), QStringLiteral("ItemID"));
        insert();
    } else {
        // The item's name is copied into its stock lines and batches.
        db.exec(QStringLiteral("UPDATE Inventory SET ItemName = ? WHERE ItemId = ?"), {f.name, id});
        // Unlike the Items row, these copies are matched by the item's id alone, so each line and
        // batch of the item takes the new name whatever name it held before.
        db.exec(QStringLiteral("UPDATE Batch SET ItemName = ? WHERE ItemID = ?"), {f.name, id});
        QStringList sets;
        for (const QString &c : cols)
            sets << c + QStringLiteral(" = ?");
        QVariantList v = values;
        // The id goes last because the mark in the WHERE clause follows the marks of the SET list.
        v << id;
        // Zero changed rows means the item's row no longer exists; it is put back under the same
        // id, so rows that refer to that id still find their item.
        if (db.exec(QStringLiteral("UPDATE Items SET %1 WHERE ItemID = ?").arg(sets.join(QStringLiteral(", "))), v) == 0)
            insert();
        // Parameters are replaced as a whole. The old rows go even when measurement is unticked,
        // and in that case none are written again.
        db.exec(QStringLiteral("DELETE FROM Items1 WHERE ItemID = ?"), {id});
    }
    if (f.measurement) {
        for (int row = 0; row < f.parameters.size(); ++row) {
            const QString &p = f.parameters.at(row);
            if (p.isEmpty())
                continue;
            // ON1 holds the grid row and gives ReadItem its order. The texts "Chest", "" and
            // "Waist" are stored as rows 0 and 2.
            db.exec(QStringLiteral("INSERT INTO Items1 (ItemID, ItemName, ON1, OT1) VALUES (?, ?, ?, ?)"), {id, f.name, row, p});
        }
    }
    // The item's stock is valued through its batch.
    ItemBatches::FollowItem(db, id);
    // The batch step above is part of the same transaction, so item, copied names, parameters and
    // batch are stored together or not at all.
    tx.commit();
    return Outcome::Done(id);
}

// Gives a form SaveItem can take back unchanged. A NULL master reads as id 0 with an empty name,
// which resolve turns into NULL again, so an item without a unit stays without one.
std::optional<ItemRecord> ReadItem(const Db &db, qint64 id)
{
    using namespace ItemMaster_impl;
    QSqlQuery q = db.query(QStringLiteral(
                               "SELECT ItemID, ItemName, OM2, HSNCode, VatSlabID, VatSlabName, ItemGroupID, ItemGroupName, "
                               "PrimaryUnitID, PrimaryUnitName, SaleAccountID, SaleAccountName, PurchaseAccountID, "
                               "PurchaseAccountName, SalePrice, PurchasePrice, BasicPrice, MRP, OpStock, OpStockValue, SrNo "
                               "FROM Items WHERE ItemID = ?"),
                           {id});
    if (!q.next())
        return std::nullopt;
    ItemRecord r;
    ItemForm &f = r.form;
    // The indexes from 0 to 20 follow the SELECT list above; a column put in the middle shifts
    // every index after it.
    f.id = q.value(0).toLongLong();
    f.name = q.value(1).toString();
    f.printName = q.value(2).toString();
    f.hsnCode = q.value(3).toString();
    f.slab = {q.value(4).toLongLong(), q.value(5).toString()};
    f.group = {q.value(6).toLongLong(), q.value(7).toString()};
    f.unit = {q.value(8).toLongLong(), q.value(9).toString()};
    f.saleHead = {q.value(10).toLongLong(), q.value(11).toString()};
    f.purchaseHead = {q.value(12).toLongLong(), q.value(13).toString()};
    f.salePrice = numberText(q.value(14));
    f.purchasePrice = numberText(q.value(15));
    // The cutting and sewing rates come from BasicPrice and MRP, the mirror of the column list in
    // SaveItem.
    f.cuttingPrice = numberText(q.value(16));
    f.sewingPrice = numberText(q.value(17));
    f.opStock = numberText(q.value(18));
    f.opValue = numberText(q.value(19));
    f.measurement = q.value(20).toString() == QLatin1String("Y");
    QSqlQuery p = db.query(QStringLiteral("SELECT OT1 FROM Items1 WHERE ItemID = ? ORDER BY ON1"), {id});
    while (p.next())
        f.parameters << p.value(0).toString();
    // Without a batch the scalar holds no value, and toLongLong turns that into 0.
    r.firstBatchId = db.scalar(QStringLiteral("SELECT BatchID FROM Batch WHERE ItemID = ? ORDER BY BatchID LIMIT 1"), {id}).toLongLong();
    return r;
}

std::optional<qint64> ItemIdByName(const Db &db, const QString &name)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT ItemID FROM Items WHERE ItemName = ? ORDER BY ItemID LIMIT 1"),
                                 {DbValue::text(name)});
    // An invalid value means no row matched; it is kept apart as nullopt so that a caller cannot
    // take it for an id.
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

// Rows are filled by position, so the SELECT list must follow the member order of ItemListRow.
// OM2, the print name of the form, appears here as the short name.
QList<ItemListRow> AllItems(const Db &db)
{
    using namespace ItemMaster_impl;
    QList<ItemListRow> out;
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName, OM2, HSNCode, VatSlabName, SalePrice, PurchasePrice, "
                                          "OpStock, OpStockValue FROM Items ORDER BY ItemName, ItemID"));
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), numberText(q.value(5)), numberText(q.value(6)), numberText(q.value(7)),
                    numberText(q.value(8))});
    return out;
}

const QStringList &SearchChoices()
{
    // The position of a choice is its link to SearchColumn, whose list has the same ten places.
    // "Short Name" at index 3 leads to OM2, and "Add. Field 1" at index 5 to OT1.
    static const QStringList l{QStringLiteral("ItemName"),     QStringLiteral("ItemGroupName"), QStringLiteral("TaxSlab"),
                               QStringLiteral("Short Name"),   QStringLiteral("HSNCode"),       QStringLiteral("Add. Field 1"),
                               QStringLiteral("Add. Field 2"), QStringLiteral("Add. Field 3"),  QStringLiteral("Add. Field 4"),
                               QStringLiteral("Add. Field 5")};
    return l;
}

QString SearchColumn(const QString &choice)
{
    static const QStringList cols{QStringLiteral("ItemName"), QStringLiteral("ItemGroupName"), QStringLiteral("VatSlabName"),
                                  QStringLiteral("OM2"),      QStringLiteral("HSNCode"),       QStringLiteral("OT1"),
                                  QStringLiteral("OT2"),      QStringLiteral("OT3"),           QStringLiteral("OT4"),
                                  QStringLiteral("OT5")};
    // The lookup is exact and regards case, so "taxslab" is not found and gives an empty column
    // name.
    const int i = SearchChoices().indexOf(choice);
    return i < 0 ? QString() : cols.at(i);
}

// Both conditions must hold. The typed texts are bound after likeLiteral has dealt with their
// pattern characters, and the added % is the one wildcard: "Sh" becomes "Sh%" and finds "Shirt".
// The ESCAPE clause has to name the character likeLiteral escapes with.
QList<SearchRow> SearchItems(const Db &db, const QString &choice1, const QString &text1, const QString &choice2,
                             const QString &text2)
{
    using namespace ItemMaster_impl;
    const QString c1 = SearchColumn(choice1), c2 = SearchColumn(choice2);
    // The column names go into the SQL text, so only names from the fixed list in SearchColumn may
    // get past this point. An unknown choice throws, which keeps it apart from a search that finds
    // nothing.
    if (c1.isEmpty() || c2.isEmpty())
        throw DbError(0, QStringLiteral("Unknown search column"));
    // An item whose column is empty (NULL) is found by an empty search text.
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName, VatSlabName, SalePrice, PurchasePrice, BasicPrice, MRP, "
                                          "SrNo, OpStock, OpStockValue FROM Items "
                                          "WHERE coalesce(%1,'') LIKE ? ESCAPE '\\' AND coalesce(%2,'') LIKE ? ESCAPE '\\' "
                                          "ORDER BY ItemName, ItemID")
                               .arg(c1, c2),
                           {DbPattern::likeLiteral(text1) + QLatin1Char('%'), DbPattern::likeLiteral(text2) + QLatin1Char('%')});
    QList<SearchRow> out;
    while (q.next()) {
        SearchRow r;
        r.id = q.value(0).toLongLong();
        // The cells follow the SELECT order, which is the order of the list's columns. SrNo is
        // shown as stored, since it holds a "Y" or "N" and not a figure.
        r.cells << QString::number(r.id) << q.value(1).toString() << q.value(2).toString() << fixed2(q.value(3))
                << fixed2(q.value(4)) << fixed2(q.value(5)) << fixed2(q.value(6)) << q.value(7).toString()
                << fixed2(q.value(8)) << fixed2(q.value(9));
        out.append(r);
    }
    return out;
}

// Group, slab, head and unit names are the copies kept in the Items row, not joined from their
// masters. They are right only as long as a rename in a master is also written to Items.
std::optional<ItemDetails> ReadItemDetails(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemName, HSNCode, ItemGroupName, VatSlabName, ItemCompanyName, "
                                          "PurchaseAccountName, SaleAccountName, PrimaryUnitName, OM4, OM3, "
                                          "AlternateUnitName, ConversionFactor, PerUnitName FROM Items WHERE ItemID = ?"),
                           {id});
    if (!q.next())
        return std::nullopt;
    ItemDetails d;
    d.itemName = q.value(0).toString();
    d.hsnCode = q.value(1).toString();
    d.groupName = q.value(2).toString();
    d.taxSlab = q.value(3).toString();
    d.companyName = q.value(4).toString();
    d.purchaseHead = q.value(5).toString();
    d.saleHead = q.value(6).toString();
    d.unitName = q.value(7).toString();
    d.description = q.value(8).toString();
    d.location = q.value(9).toString();
    // Alternate unit "Box", factor 12 and per unit "Pcs" give "Box (12) / Pcs". An item without
    // these columns filled still gets the frame, as " (0) / ".
    d.altUnit = q.value(10).toString() + QStringLiteral(" (") + ItemMaster_impl::numberText(q.value(11))
                + QStringLiteral(") / ") + q.value(12).toString();
    return d;
}

}  // namespace ItemMaster
