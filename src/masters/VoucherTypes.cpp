/*
 * Reads, checks, stores and deletes the sale and purchase types, which live in two tables handled
 * by the same functions under a TypeKind. TableOf, KeyColumnOf and NameColumnOf turn the kind into
 * the SQL names, and the option lists pair each radio button's name with the text stored for it. A
 * TypeForm carries a type between the callers and the database: NewTypeForm or LoadType fills one,
 * and SaveType checks it and writes it back as a whole row. SaveType and DeleteType each make
 * their check and their write inside one transaction. The fixed lists are the only state kept
 * between calls.
 */
#include "masters/VoucherTypes.h"

#include "common/AmountText.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"

namespace VoucherTypes {

namespace {

// Each entry gives the button's object name, its caption with the "&" shortcut mark, the stored
// value and, where there is one, a note. The value is what rows in the database hold, so a caption
// can be reworded freely, while a changed value would leave existing rows without a matching
// option.
QList<OptionValue> vtMakeSaleTaxation()
{
    return {
        {"optTaxable", "Tax &Exclusive", "Taxable", "{If Tax to be charged seperately)"},
        {"optInclusive", "Tax &Inclusive", "Inclusive"},
        {"optTaxManual", "Tax &Manual", "Tax Manual", "(In case tax value to be adjusted manually)"},
        {"optTaxInCharges", "Tax Charged Manuall&y in Other Charges", "Tax In Charges", "Item Wise Tax will not be calculated"},
        {"optExempt", "E&xempt", "Exempt"},
        {"optAdvanceTax", "Tax Paid against Advance Receipts", "Advance Tax"},
        {"optTaxFree", "Composition Sale", "Tax Free"},
        {"optLowerRate", "Taxable at Lo&wer Rate", "Lower Rate"},
        {"optDontShow", "Dont Show In Tax  &Reports", "Dont Show"},
        {"optConsignment", "Consignment Out", "Consignment"},
        {"optRCM", "From &Unregistered Dealers (RCM)", "RCM"},
    };
}

// The same stored value can sit behind a different button than on the sale side: "Advance Tax"
// belongs to optTaxPaid here and to optAdvanceTax there. A value therefore has to be looked up in
// the list of its own kind.
QList<OptionValue> vtMakePurchaseTaxation()
{
    // "Tax Paid" and "Capital Goods" store values of their own, so that a
    // reopened type finds its option again; the entry screens compute no tax
    // for either, as for an empty value.
    return {
        {"optTaxable", "Tax &Exclusive", "Taxable", "{If Tax to be charged seperately)"},
        {"optInclusive", "Tax &Inclusive", "Inclusive"},
        {"optTaxManual", "Tax &Manual", "Tax Manual"},
        {"optTaxInCharges", "Tax Charged Manuall&y in Other Charges", "Tax In Charges", "Item Wise Tax will not be calculated"},
        {"optExempt", "E&xempt", "Exempt", "Goods Exempted From Tax"},
        {"optUnregisteredDealer", "From &Unregistered Dealers (RCM)", "Unregistered Dealer", "URD Purchases Attracts Reverse Charge "},
        {"optCapitalGoods", "Ca&pital Goods Purchase", "Capital Goods"},
        {"optTaxFree", "Tax &Free", "Tax Free"},
        {"optTaxPaid", "Tax P&aid", "Advance Tax"},
        {"optDontShow", "Dont Sho&w In Tax  Reports", "Dont Show"},
        {"optLowerRate", "Taxable at Lower Rate", "Lower Rate", "Tax will be considered at Lower rate"},
        {"optConsignment", "Consignment Stock In", "Consignment", "Stock received for sale on behalf of Principle Co."},
    };
}

// The name is matched exactly as the database compares it, and LIMIT 1 settles for one row if
// several accounts share it.
qint64 vtAccountIdNamed(const Db &db, const QString &name)
{
    // An account that is no longer there stores 0 beside its name.
    const QVariant v = db.scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ? LIMIT 1"), {name});
    // The validity test separates "no such account" from an id that was found.
    return v.isValid() ? v.toLongLong() : 0;
}

// Gathers column 0 of every row in the order the query returns them, so sorting is up to the ORDER
// BY in the caller's SQL. No rows give an empty list.
QStringList vtFirstColumn(const Db &db, const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    QSqlQuery q = db.query(sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// LoadType reads these flags back by comparing with "Y" exactly, so "N", NULL and anything else
// count as off.
QString vtYesNo(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }
// A figure box's text as the save stores it, read as the box reads it (a
// text the save refused never comes here).
double vtFigure(const QString &text) { return AmountText::Read(text).value_or(0.0); }

}  // namespace

// Both lists are built once, on the first call, and live until the program ends, so the returned
// reference stays valid and callers need no copy. The other option and choice functions work the
// same way.
const QList<OptionValue> &TaxationOptions(TypeKind kind)
{
    static const QList<OptionValue> sale = vtMakeSaleTaxation();
    static const QList<OptionValue> purchase = vtMakePurchaseTaxation();
    return kind == TypeKind::Sale ? sale : purchase;
}

// Both kinds store "Y" or "N" here, and only the captions and notes differ. The value ends up in
// InputTaxCredit.
const QList<OptionValue> &InvoiceOptions(TypeKind kind)
{
    static const QList<OptionValue> sale = {{"optVatInvoice", "Tax Invoice", "Y", "Input Tax Credit Available"},
                                            {"optRetailInvoice", "Retail Invoice", "N", "Input Tax Credit is not Available"}};
    static const QList<OptionValue> purchase = {{"optVatInvoice", "&Tax Invoice", "Y"}, {"optRetailInvoice", "&Retail Invoice", "N"}};
    return kind == TypeKind::Sale ? sale : purchase;
}

// The stored values are the same for both kinds; the purchase captions merely carry shortcut
// marks.
const QList<OptionValue> &RegionOptions(TypeKind kind)
{
    static const QList<OptionValue> sale = {{"optLocal", "Local", "Local", "Within State"},
                                            {"optCentral", "Central", "Central", "Out of State"}};
    static const QList<OptionValue> purchase = {{"optLocal", "L&ocal", "Local"}, {"optCentral", "Ce&ntral", "Central"}};
    return kind == TypeKind::Sale ? sale : purchase;
}

// The button name optImport serves both kinds and its stored value is "Export" in both, so code
// that reads the value alone needs the kind to tell an import from an export.
const QList<OptionValue> &CentralTransactionOptions(TypeKind kind)
{
    static const QList<OptionValue> sale = {
        {"optStockTransfer", "Stock Transfer", "Stock"}, {"optImport", "Export", "Export"}, {"optOthers", "Others", "Others"}};
    // A purchase from abroad is the purchase side of the sale type's export.
    static const QList<OptionValue> purchase = {
        {"optStockTransfer", "Stock Transfer", "Stock"}, {"optImport", "Import", "Export"}, {"optOthers", "Others", "Others"}};
    return kind == TypeKind::Sale ? sale : purchase;
}

// The match is exact, letter case included. An unknown option gives an empty string, which a
// caller cannot tell from an option whose value is empty.
QString ValueOfOption(const QList<OptionValue> &group, const QString &option)
{
    for (const OptionValue &o : group)
        if (option == QLatin1String(o.option))
            return QString::fromLatin1(o.value);
    return {};
}

// The reverse of ValueOfOption. The first entry with the value wins, so two options of one group
// must not share a value, or the second could never be found again. For the purchase taxation list
// "Tax Paid" returns nothing, since that is a caption, while "Advance Tax" returns optTaxPaid.
QString OptionOfValue(const QList<OptionValue> &group, const QString &value)
{
    for (const OptionValue &o : group)
        if (value == QLatin1String(o.value))
            return QString::fromLatin1(o.option);
    return {};
}

// The position in this list is stored as well as the text: SaveType writes the index to ON5, and
// LoadType reads only that index back. New entries belong at the end, because inserting or
// reordering would change the meaning of rows already stored.
const QStringList &InclusiveChoices()
{
    static const QStringList list = {QStringLiteral("Reduce Price Automatically"), QStringLiteral("Adjust Discount in Price"),
                                     QStringLiteral("Adjust Vat Amt In Discount Amt"),
                                     QStringLiteral("Calculate On Taxable Amt (After Discounts)"),
                                     QStringLiteral("Reduce Price (No effect on Basic Amt)")};
    return list;
}

// The two kinds offer different texts, and even shared ones stand at different positions:
// "PurchasePrice" is index 1 for a sale and 2 for a purchase. SaveType stores the form's price
// selection as text and does not check it against this list.
const QStringList &PriceChoices(TypeKind kind)
{
    static const QStringList sale = {QStringLiteral("SalePrice"), QStringLiteral("PurchasePrice"), QStringLiteral("Cutting Price"),
                                     QStringLiteral("Stiching Price")};
    static const QStringList purchase = {QStringLiteral("SalePrice"), QStringLiteral("BasicPrice"), QStringLiteral("PurchasePrice"),
                                         QStringLiteral("MRP"), QStringLiteral("Min. Sale Price"), QStringLiteral("Self Val. Price")};
    return kind == TypeKind::Sale ? sale : purchase;
}

const QStringList &SurchargeApplyOnChoices()
{
    static const QStringList list = {QStringLiteral("Tax Amt"), QStringLiteral("Taxable Amt")};
    return list;
}

// NULL becomes an empty box instead of a zero, so a figure that was never stored still looks
// different from a stored 0.
QString StoredNumberText(const QVariant &value) { return value.isNull() ? QString() : PlainNumber(value.toDouble()); }

// These three names are put straight into SQL text, which works because they come from fixed
// literals and never from input. For a sale they are SaleType, SaleTypeID and SaleTypeName. The
// key and name columns carry the same names in the Inventory and VAT copies, and Voucher uses the
// key column too, so a change here reaches those statements as well.
QString TableOf(TypeKind kind) { return kind == TypeKind::Sale ? QStringLiteral("SaleType") : QStringLiteral("PurchaseType"); }
QString KeyColumnOf(TypeKind kind) { return TableOf(kind) + QStringLiteral("ID"); }
QString NameColumnOf(TypeKind kind) { return TableOf(kind) + QStringLiteral("Name"); }

// Group 25 is offered to both kinds; 23 is added for a sale and 22 for a purchase. The names come
// sorted, and NewTypeForm relies on that order when it takes the first as its default.
QStringList AccountChoices(const Db &db, TypeKind kind)
{
    return vtFirstColumn(db, QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID IN (25, ?) ORDER BY AccountName"),
                       {kind == TypeKind::Sale ? 23 : 22});
}

QStringList TaxAccountChoices(const Db &db)
{
    return vtFirstColumn(db, QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID IN (18) ORDER BY AccountName"));
}

// "N.A." always stands first, ahead of the sorted names, so the list has an entry even when the
// catalogue holds no sale design. The query goes to the catalogue database, not the one that holds
// the types.
QStringList DesignChoices(const Db &catalogDb)
{
    QStringList out{QStringLiteral("N.A.")};
    out << vtFirstColumn(catalogDb, QStringLiteral("SELECT DesignName FROM Design WHERE TransactionType IN ('Sale') ORDER BY DesignName"));
    return out;
}

// An unknown name gives an empty path. Unlike DesignChoices this does not filter by transaction
// type, so a design of another type with the same name could be the one that answers.
QString DesignPath(const Db &catalogDb, const QString &designName)
{
    return catalogDb.scalar(QStringLiteral("SELECT path FROM Design WHERE DesignName = ? LIMIT 1"), {designName}).toString();
}

// Fields not set here keep the defaults of TypeForm. With no account in the groups, value(0)
// yields an empty string, so an empty list needs no test of its own.
TypeForm NewTypeForm(const Db &db, TypeKind kind)
{
    TypeForm f;
    f.accountName = AccountChoices(db, kind).value(0);
    f.taxAccountName = TaxAccountChoices(db).value(0);
    f.fullyAutomatic = kind == TypeKind::Sale;
    return f;
}

// Returns nothing when no row has the id. Columns are read by name, so their order in the table
// does not matter, and NULL text arrives as an empty string.
std::optional<TypeForm> LoadType(const Db &db, TypeKind kind, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(TableOf(kind), KeyColumnOf(kind)), {id});
    if (!q.next())
        return std::nullopt;
    auto text = [&](const char *c) { return q.value(QLatin1String(c)).toString(); };
    auto number = [&](const char *c) { return StoredNumberText(q.value(QLatin1String(c))); };
    TypeForm f;
    f.id = id;
    f.name = q.value(NameColumnOf(kind)).toString();
    f.accountName = text("AccountName");
    f.taxationType = text("TaxationType");
    f.inputTaxCredit = text("InputTaxCredit");
    f.region = text("Region");
    f.centralTransaction = text("TypeOfCentralTransaction");
    f.issueSTForm = text("IssueSTForm") == QLatin1String("Y");
    f.taxPercentage = number("TaxPercentage");
    f.taxAccountName = text("BillSundryName");
    f.prefix = text("OT1");
    f.invoiceHeading = text("OT4");
    f.priceSelection = text("OT5");
    f.surchargeApplyOn = text("OT6");
    // NULL gives 0, the first choice. The range is not checked here: a stored 7 arrives as 7, and
    // SaveType turns it into 0.
    f.inclusiveIndex = int(q.value(QStringLiteral("ON5")).toDouble());
    f.fullyAutomatic = text("OT12") == QLatin1String("Y");
    f.startFrom = number("ON1");
    // Some columns are read for one kind only, matching the split in SaveType. A column added to
    // one branch here has to be added to the same kind there, or the value is lost between loading
    // and saving.
    if (kind == TypeKind::Purchase) {
        f.formReceivable = text("OT3");
        f.designName.clear();
    } else {
        f.inclusiveDiscount = text("OT9") == QLatin1String("Y");
        f.eCommerce = text("OT10") == QLatin1String("Y");
        f.eCommerceGstin = text("OT11");
        f.deliveryDays = number("ON3");
        f.tryDays = number("ON4");
        f.designName = text("OT15");
    }
    return f;
}

// Finds the id of a type that bears the name, leaving out exceptId so that a type being saved
// under its own name does not collide with itself.
std::optional<qint64> TypeNamed(const Db &db, TypeKind kind, const QString &name, qint64 exceptId)
{
    // Plain equality under the column's case-blind collation: "*", "%" and
    // "_" in a name are characters, never patterns.
    const QVariant v = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 <> ? LIMIT 1")
                                     .arg(KeyColumnOf(kind), TableOf(kind), NameColumnOf(kind)),
                                 {name, exceptId});
    // An invalid value means that no row matched, which is kept apart from any id that was found.
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

// Goes through the id so that a type found by name is filled by the same code as one found by key.
std::optional<TypeForm> LoadTypeNamed(const Db &db, TypeKind kind, const QString &name)
{
    const std::optional<qint64> id = TypeNamed(db, kind, name);
    return id ? LoadType(db, kind, *id) : std::nullopt;
}

// Each entry ties a control name and caption to the TypeForm member that holds its text, so
// SaveType can check all figures in one loop and name the box to return to. The sale list leaves
// out the tax percentage, so that figure is never a reason to refuse a sale type.
QList<FigureBox> FigureBoxes(TypeKind kind)
{
    if (kind == TypeKind::Purchase)
        return {{"txtTaxPercentage", "Tax (In %)", &TypeForm::taxPercentage}, {"txtON1", "Start From", &TypeForm::startFrom}};
    return {{"txtON1", "Start From", &TypeForm::startFrom},
            {"txtON3", "Days to Delivery Date", &TypeForm::deliveryDays},
            {"txtON4", "Days to Try Date", &TypeForm::tryDays}};
}

// The member pointer tells which box this is: the tax percentage gets the rate rule, and every
// other figure only has to be not negative.
AmountText::Field FigureRule(const FigureBox &box, const QString &text)
{
    const QString caption = QLatin1String(box.caption);
    if (box.text == &TypeForm::taxPercentage)
        return AmountText::Rate(caption, text);
    return AmountText::Field{caption, text, AmountText::Sign::NotNegative};
}

// Refusals come back in the result with a message and style, and for a figure also the control to
// focus; r.id and r.added are set only on success. The name and figures are checked before the
// transaction opens, and the name's uniqueness inside it, still before the first write.
SaveResult SaveType(const Db &db, TypeKind kind, const TypeForm &form, bool update)
{
    const bool sale = kind == TypeKind::Sale;
    const QString table = TableOf(kind), key = KeyColumnOf(kind), nameCol = NameColumnOf(kind);
    SaveResult r;
    if (form.name.isEmpty()) {
        r.message = sale ? QStringLiteral("Enter SaleType Name") : QStringLiteral("Enter PurchaseType Name");
        r.style = 64;
        return r;
    }
    // The tax rate, the first number and the days are figures ("1,2,00" is
    // none, never the 1 it begins with), never below zero. A type an earlier
    // release stored with such a figure opens as stored and is refused here
    // until the shop puts it right.
    for (const FigureBox &b : FigureBoxes(kind)) {
        // form.*b.text reads the member this box points to. The loop stops at the first refusal,
        // so the order of FigureBoxes decides which message appears when several figures are
        // wrong.
        r.message = AmountText::Refusal({FigureRule(b, form.*b.text)});
        if (!r.message.isEmpty()) {
            r.style = 64;
            r.focus = QLatin1String(b.control);
            return r;
        }
    }

    DbTransaction tx(db);
    // Only a type that is still stored is rewritten; a stale or empty key
    // makes a new entry, never a write over another type and its copies.
    QString oldName;
    bool rewrite = false;
    // The stored name is read now because the row is deleted before the names are compared. With
    // update set and id 7 no longer stored, the value is invalid, rewrite stays false, and the
    // form is saved as a new entry under a fresh id.
    if (update && form.id > 0) {
        const QVariant v = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(nameCol, table, key), {form.id});
        rewrite = v.isValid();
        oldName = v.toString();
    }
    // A rewrite leaves its own row out of the search. A new entry passes 0, so even the id the
    // form still carries is not exempt.
    if (TypeNamed(db, kind, form.name, rewrite ? form.id : 0)) {
        r.message = sale ? QStringLiteral("SaleType Name Already Exits") : QStringLiteral("PurchaseType Name Already Exits");
        r.title = sale ? QString() : QStringLiteral("Can NOT Create PurchaseType");
        r.style = 16;
        return r;
    }
    const qint64 accountId = vtAccountIdNamed(db, form.accountName);
    const qint64 taxAccountId = vtAccountIdNamed(db, form.taxAccountName);
    // A rewrite keeps its id, because vouchers and the copies refer to the type by it.
    const qint64 id = rewrite ? form.id : db.NextIdMaxPlusOne(table, key);

    if (rewrite) {
        // The old row goes first and the insert below puts the type back under the same id. Both
        // belong to one transaction, so the gap between them must not be committed on its own.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key), {id});
        // The copies follow a new name (a change of letter case included);
        // a save that keeps the name leaves them alone.
        if (oldName != form.name) {
            // Renaming sale type 7 from "Local" to "Local A" sets SaleTypeName to "Local A" in
            // Inventory and VAT wherever SaleTypeID is 7.
            for (const char *copyTable : {"Inventory", "VAT"})
                db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(QLatin1String(copyTable), nameCol, key), {form.name, id});
        }
    }

    // Anything outside the list, such as -1 or 5 with five choices, becomes 0, which also keeps
    // the at() call below within bounds. Index 2 stores 2 in ON5 and, for a sale, "Adjust Vat Amt
    // In Discount Amt" in OT7.
    const int inclusive = (form.inclusiveIndex >= 0 && form.inclusiveIndex < InclusiveChoices().size()) ? form.inclusiveIndex : 0;
    QList<QPair<QString, QVariant>> cols = {
        {key, id},
        {nameCol, form.name},
        {QStringLiteral("AccountID"), accountId},
        {QStringLiteral("AccountName"), DbValue::text(form.accountName)},
        {QStringLiteral("TaxationType"), DbValue::text(form.taxationType)},
        {QStringLiteral("InputTaxCredit"), DbValue::text(form.inputTaxCredit)},
        {QStringLiteral("Region"), DbValue::text(form.region)},
        {QStringLiteral("TypeOfCentralTransaction"), DbValue::text(form.centralTransaction)},
        {QStringLiteral("IssueSTForm"), vtYesNo(form.issueSTForm)},
        // The sale window keeps its tax rate out of sight: nobody types it,
        // and the figure it was read back with is stored as it was.
        {QStringLiteral("TaxPercentage"), sale ? ReadFigure(form.taxPercentage, FigureForm::Written).value_or(0.0)
                                               : vtFigure(form.taxPercentage)},
        {QStringLiteral("BillSundryID"), taxAccountId},
        {QStringLiteral("BillSundryName"), DbValue::text(form.taxAccountName)},
        {QStringLiteral("OT1"), DbValue::text(form.prefix)},
    };
    // From here on, columns that belong to one kind are appended only for that kind. The order is
    // free, since the insert names its columns.
    if (!sale)
        cols.append({QStringLiteral("OT3"), DbValue::text(form.formReceivable)});
    cols.append({QStringLiteral("OT4"), DbValue::text(form.invoiceHeading)});
    cols.append({QStringLiteral("OT5"), DbValue::text(form.priceSelection)});
    cols.append({QStringLiteral("OT6"), DbValue::text(form.surchargeApplyOn)});
    if (sale)
        cols.append({QStringLiteral("OT7"), InclusiveChoices().at(inclusive)});
    cols.append({QStringLiteral("OT12"), vtYesNo(form.fullyAutomatic)});
    if (sale) {
        cols.append({QStringLiteral("OT9"), vtYesNo(form.inclusiveDiscount)});
        cols.append({QStringLiteral("OT10"), vtYesNo(form.eCommerce)});
        cols.append({QStringLiteral("OT11"), DbValue::text(form.eCommerceGstin)});
    }
    cols.append({QStringLiteral("ON1"), vtFigure(form.startFrom)});
    if (sale) {
        cols.append({QStringLiteral("ON3"), vtFigure(form.deliveryDays)});
        cols.append({QStringLiteral("ON4"), vtFigure(form.tryDays)});
    }
    cols.append({QStringLiteral("ON5"), inclusive});
    if (sale)
        cols.append({QStringLiteral("OT15"), DbValue::text(form.designName)});

    QStringList names, marks;
    QVariantList values;
    // Names, placeholders and values grow in step, so the nth "?" always receives the value of the
    // nth column. Only column names enter the SQL text; the values are bound.
    for (const auto &c : cols) {
        names << c.first;
        marks << QStringLiteral("?");
        values << c.second;
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
    tx.commit();
    r.ok = true;
    r.id = id;
    // Tells the caller what really happened: an update whose row was gone reports true here, along
    // with its new id.
    r.added = !rewrite;
    return r;
}

// A single voucher with this id is enough. The returned text is the message to show, and no value
// means the type is free to be deleted.
std::optional<QString> TypeInUse(const Db &db, TypeKind kind, qint64 id)
{
    if (!db.scalar(QStringLiteral("SELECT 1 FROM Voucher WHERE %1 = ? LIMIT 1").arg(KeyColumnOf(kind)), {id}).isValid())
        return std::nullopt;
    return kind == TypeKind::Sale ? QStringLiteral("This SaleType has been use in Transaction Can't be Deleted")
                                  : QStringLiteral("This PurchaseType has been use in Transaction Can't be Deleted");
}

// The sense of the result is easy to misread: a text is the reason for refusing, and no value
// means success. An id that no row has also counts as success, with nothing removed.
std::optional<QString> DeleteType(const Db &db, TypeKind kind, qint64 id)
{
    DbTransaction tx(db);
    // The check runs inside the transaction that deletes, and on refusal the function leaves
    // before anything is written.
    if (auto used = TypeInUse(db, kind, id))
        return used;
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(TableOf(kind), KeyColumnOf(kind)), {id});
    tx.commit();
    return std::nullopt;
}

// Fetches just the columns a list needs, sorted by name. The values are read by position, so the
// SELECT list and the indexes 0 to 5 below must change together.
QList<TypeRow> TypeRows(const Db &db, TypeKind kind)
{
    QList<TypeRow> rows;
    QSqlQuery q = db.query(QStringLiteral("SELECT %1, %2, AccountName, TaxationType, Region, InputTaxCredit FROM %3 ORDER BY %2")
                               .arg(KeyColumnOf(kind), NameColumnOf(kind), TableOf(kind)));
    while (q.next()) {
        TypeRow r;
        r.id = q.value(0).toLongLong();
        r.name = q.value(1).toString();
        r.accountName = q.value(2).toString();
        r.taxationType = q.value(3).toString();
        r.region = q.value(4).toString();
        r.inputTaxCredit = q.value(5).toString();
        rows << r;
    }
    return rows;
}

// Names alone, in the same order as TypeRows.
QStringList TypeNames(const Db &db, TypeKind kind)
{
    return vtFirstColumn(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(NameColumnOf(kind), TableOf(kind)));
}

}  // namespace VoucherTypes
