/*
 * Builds the rows, totals and single field values of a register whose columns the user designed. A
 * design's captions are looked up in one fixed vocabulary, and a plan turns the fields found into
 * select expressions, joins and the positions to read them back from. LoadRows adds the period,
 * search and item conditions to that plan and lists sale lines; GetFiledNameValue uses the same
 * plan for one field of one voucher. Both thus share the cell formatting and the rule that a
 * missing voucher, item or batch gives empty text. Select lists, bound values and result positions
 * are matched by order alone, so they must be changed together.
 */
#include "printing/DesignedRegister.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace DesignedRegister {

namespace {

// The column name is later joined into the SQL text as it stands, so it must be a real column of
// the table the level stands for.
Field designedRegisterField(const char *caption, Level level, const char *column, Form form)
{
    return {QString::fromLatin1(caption), level, QString::fromLatin1(column), form};
}

// The table alias each level is read through in the register's query.
QString designedRegisterAlias(Level level)
{
    // These letters must agree with the aliases in joins(), LoadRows and GetFiledNameValue, which
    // spell them out again in their SQL.
    switch (level) {
    case Level::Line:
        return QStringLiteral("L");
    case Level::Voucher:
        return QStringLiteral("V");
    case Level::Item:
        return QStringLiteral("I");
    case Level::Batch:
        return QStringLiteral("B");
    }
    return QStringLiteral("L");
}

// Handles a NULL in a row that exists: numbers show "0" and amounts "0.00", while dates and texts
// stay empty. A row that does not exist is dealt with by the callers and does not get this far.
QString designedRegisterCell(Form form, const QVariant &v)
{
    switch (form) {
    case Form::Date:
        return v.isNull() ? QString() : FormatDMY(DbValue::fromStoredDate(v));
    case Form::Text:
        return v.isNull() ? QString() : v.toString();
    case Form::Number:
        return v.isNull() ? QStringLiteral("0") : PlainNumber(v.toDouble());
    case Form::Amount:
        return Format2(v.isNull() ? 0.0 : v.toDouble());
    }
    return QString();
}

// The columns a query must read for a list of fields, each once, and the
// joins they need. Presence columns tell a missing voucher, item or batch
// from a NULL column of an existing one.
struct DesignedRegisterPlan {
    QStringList exprs;
    // The stored numbers are positions in the query's record, so they already include firstIndex.
    QList<int> place;  // per field: index into exprs, -1 for no field
    // The pointers lead into the static list of Fields(), which outlives any plan. Unknown
    // captions stay in as null, to keep this list parallel to place.
    QList<const Field *> fields;
    bool voucher = false, item = false, batch = false;
    // Record positions of the joined tables' key columns, or -1 when no field uses that level.
    int voucherFlag = -1, itemFlag = -1, batchFlag = -1;

    // firstIndex is the number of columns the caller selects ahead of exprs. With firstIndex 1,
    // the captions "Date", an unknown one, "Bill Amt" and "Net Bill Amt." give the expressions
    // L.EntryDate, V.TotalAmount and V.VoucherID; place becomes 1, -1, 2, 2 and voucherFlag 3.
    explicit DesignedRegisterPlan(const QList<const Field *> &wanted, int firstIndex)
        : fields(wanted)
    {
        QHash<QString, int> seen;
        for (const Field *f : wanted) {
            if (!f) {
                // The placeholder keeps later fields at their own index, so an unknown caption
                // empties its own column and shifts no other.
                place << -1;
                continue;
            }
            const QString e = designedRegisterAlias(f->level) + QLatin1Char('.') + f->column;
            auto it = seen.find(e);
            // Two captions may read the same column in different forms, as "Bill Amt" and "Net
            // Bill Amt." do. The column is selected once and formatted separately for each.
            if (it == seen.end()) {
                it = seen.insert(e, firstIndex + int(exprs.size()));
                exprs << e;
            }
            place << it.value();
            voucher = voucher || f->level == Level::Voucher;
            item = item || f->level == Level::Item;
            batch = batch || f->level == Level::Batch;
        }
        // Appends a key column behind the field expressions and gives its record position. It has
        // to run after the loop, since the loop works out positions from the size of exprs.
        auto flag = [&](bool on, const char *e) {
            if (!on)
                return -1;
            exprs << QString::fromLatin1(e);
            return firstIndex + int(exprs.size()) - 1;
        };
        voucherFlag = flag(voucher, "V.VoucherID");
        itemFlag = flag(item, "I.ItemID");
        batchFlag = flag(batch, "B.BatchID");
    }

    // Left joins keep a sale line in the register even when its voucher, item or batch row is
    // gone. voucherForSearch asks for the voucher table when a search condition reads it although
    // no design column does.
    QString joins(bool voucherForSearch) const
    {
        QString j;
        if (voucher || voucherForSearch)
            j += QStringLiteral(" LEFT JOIN Voucher V ON V.VoucherID = L.VoucherID");
        if (item)
            j += QStringLiteral(" LEFT JOIN Items I ON I.ItemID = L.ItemId");
        if (batch)
            j += QStringLiteral(" LEFT JOIN Batch B ON B.BatchID = ") + ItemBatches::LineBatchSql(QStringLiteral("L"));
        return j;
    }

    // The query must stand on a row, and its select list must have been built from this plan's
    // exprs, beginning at firstIndex.
    QStringList cells(const QSqlQuery &q) const
    {
        // The joins compare these keys for equality, so a key can be NULL only when no row was
        // found.
        const bool hasVoucher = voucherFlag >= 0 && !q.value(voucherFlag).isNull();
        const bool hasItem = itemFlag >= 0 && !q.value(itemFlag).isNull();
        const bool hasBatch = batchFlag >= 0 && !q.value(batchFlag).isNull();
        QStringList out;
        out.reserve(fields.size());
        for (int k = 0; k < fields.size(); ++k) {
            const Field *f = fields.at(k);
            if (!f) {
                out << QString();
                continue;
            }
            // A Line field always counts as present, because LoadRows reads from the lines
            // themselves. GetFiledNameValue can meet a voucher without lines and tests for that
            // before it calls this.
            const bool present = f->level == Level::Line || (f->level == Level::Voucher && hasVoucher) ||
                                 (f->level == Level::Item && hasItem) || (f->level == Level::Batch && hasBatch);
            out << (present ? designedRegisterCell(f->form, q.value(place.at(k))) : QString());
        }
        return out;
    }
};

// The SQL condition of a search line's choice, with one bound pattern, or
// empty for a choice without a condition on that line. Numbers match through
// their plain text. `voucherJoin` is set when the condition reads V.
QString designedRegisterCondition(int line, const QString &choice, bool *voucherJoin)
{
    // For these choices the label is also the name of the column on the line.
    static const QStringList lineText = {
        QStringLiteral("AccountName"),     QStringLiteral("ItemName"),     QStringLiteral("SaleTypeName"),
        QStringLiteral("PurchaseTypeName"), QStringLiteral("PartyName"),   QStringLiteral("ItemCompanyName"),
        QStringLiteral("BatchNo"),         QStringLiteral("ItemGroupName"), QStringLiteral("SaltName"),
        QStringLiteral("HSNCode"),
    };
    // Each condition holds exactly one placeholder, the pattern. LoadRows binds one value for each
    // condition it adds and relies on this.
    auto like = [](const QString &expr) { return QStringLiteral("ACCESSLIKE(?, %1)").arg(expr); };
    // EXISTS tests the account without joining it, so the search cannot multiply lines and needs
    // no further join in the plan.
    auto account = [](const char *column) {
        return QStringLiteral("EXISTS (SELECT 1 FROM Account A WHERE A.AccountID = L.AccountID AND ACCESSLIKE(?, A.%1))")
            .arg(QLatin1String(column));
    };
    // The flag is only ever set, never cleared, so one variable can gather the answer over all
    // three search lines.
    auto onVoucher = [&](const QString &expr) {
        *voucherJoin = true;
        return like(expr);
    };
    if (line == 0 || line == 1) {
        // The choice becomes part of the SQL text here, so only names from the fixed list get
        // through. The user's search text is bound instead.
        if (lineText.contains(choice))  // exact: the list is case-sensitive
            return like(QStringLiteral("L.") + choice);
        // The number is turned into its plain text first, so that a typed prefix such as "12" is
        // compared with digits as the user sees them and finds 12 as well as 125.
        if (choice == QLatin1String("Qty") || choice == QLatin1String("AltQty"))
            return like(QStringLiteral("PLAINNUMBER(L.%1)").arg(choice));
        // Both names lead to the one tax column of the line.
        if (choice == QLatin1String("VatPercentage") || choice == QLatin1String("TaxPercentage"))
            return like(QStringLiteral("PLAINNUMBER(L.TaxPercentage)"));
        if (choice == QLatin1String("Agent Name"))
            return like(QStringLiteral("L.BrokerName"));
        if (choice == QLatin1String("GST No."))
            return like(QStringLiteral("L.GSTIN"));
        // The first search line compares the bill number carried on the sale line, the second the
        // one on the voucher, which brings in the voucher join.
        if (choice == QLatin1String("Bill No."))
            return line == 0 ? like(QStringLiteral("L.PurchaseBillNo")) : onVoucher(QStringLiteral("V.PurchaseBillNo"));
        if (choice == QLatin1String("Vch No."))
            return onVoucher(QStringLiteral("PLAINNUMBER(V.VchNo)"));
        if (choice == QLatin1String("City"))
            return account("City");
        if (choice == QLatin1String("Adhar Card No."))
            return account("OT22");
        if (line == 0 && choice == QLatin1String("A/c Group"))
            return account("AccountsGroupName");
        if (line == 0 && choice == QLatin1String("Area"))
            return account("OT20");
        if (line == 0 && choice == QLatin1String("Customer Name : Cash"))
            return onVoucher(QStringLiteral("V.FarmerName"));
        return QString();
    }
    // The third line searches the voucher alone, so each condition from here on sets the join
    // flag.
    static const QStringList voucherText = {
        QStringLiteral("LongNarration"), QStringLiteral("Transport"), QStringLiteral("GRRRNo"),
        QStringLiteral("PaymentTerms"),  QStringLiteral("VehicleNo"), QStringLiteral("Freight"),
        QStringLiteral("Station"),       QStringLiteral("PurchaseBillNo"),
    };
    if (voucherText.contains(choice))
        return onVoucher(QStringLiteral("V.") + choice);
    if (choice == QLatin1String("TotalAmount"))
        return onVoucher(QStringLiteral("PLAINNUMBER(V.TotalAmount)"));
    return QString();
}

}  // namespace

// Adding a caption here makes it available to the register and to GetFiledNameValue at once, as
// both find their field through FieldOf.
const QList<Field> &Fields()
{
    using L = Level;
    using F = Form;
    // Built on the first call and constant afterwards, which is why pointers to its elements can
    // be handed out and kept. The same column may appear under several captions, as PaymentTerms
    // does under "Payment Terms" and "Terms".
    static const QList<Field> fields = {
        designedRegisterField("Date", L::Line, "EntryDate", F::Date),
        designedRegisterField("Payment Terms", L::Voucher, "PaymentTerms", F::Text),
        designedRegisterField("Bill No.", L::Voucher, "PurchaseBillNo", F::Text),
        designedRegisterField("Party Name", L::Line, "PartyName", F::Text),
        designedRegisterField("Item Name", L::Line, "ItemName", F::Text),
        designedRegisterField("Item Company", L::Line, "ItemCompanyName", F::Text),
        designedRegisterField("Item Group", L::Line, "ItemGroupName", F::Text),
        designedRegisterField("Salt", L::Item, "SaltName", F::Text),
        designedRegisterField("1st Subitem Title", L::Batch, "BatchNo", F::Text),
        // The catalogue offers the misspelt caption; designs written by hand
        // may carry the right one.
        designedRegisterField("2st Subitem Title", L::Batch, "OT1", F::Text),
        designedRegisterField("2nd Subitem Title", L::Batch, "OT1", F::Text),
        designedRegisterField("3rd Subitem Title", L::Batch, "OT2", F::Text),
        designedRegisterField("4th Subitem Title", L::Batch, "OT3", F::Text),
        designedRegisterField("5th Subitem Title", L::Batch, "OT4", F::Text),
        designedRegisterField("Qty", L::Line, "Qty", F::Number),
        designedRegisterField("AltQty", L::Line, "AltQty", F::Number),
        designedRegisterField("Free", L::Line, "Free", F::Number),
        designedRegisterField("Price", L::Line, "SelectedPrice", F::Number),
        designedRegisterField("BasicAmount", L::Line, "BasicAmount", F::Number),
        designedRegisterField("Discount %", L::Line, "DiscountRate", F::Number),
        designedRegisterField("Discount Amt", L::Line, "DiscountAmt", F::Number),
        designedRegisterField("TaxableAmt", L::Line, "TaxableAmt", F::Number),
        designedRegisterField("Tax %", L::Line, "TaxPercentage", F::Number),
        designedRegisterField("Tax Amt", L::Line, "TaxAmount", F::Number),
        designedRegisterField("Add. Tax", L::Line, "AdditionalTaxAmount", F::Number),
        designedRegisterField("Rounded Off Amt.", L::Line, "on17", F::Number),
        designedRegisterField("Item Value", L::Line, "SubTotal", F::Number),
        designedRegisterField("Net Rate", L::Line, "Price", F::Number),
        designedRegisterField("Other Charges", L::Voucher, "BillSundryAmount", F::Number),
        designedRegisterField("Net Bill Amt.", L::Voucher, "TotalAmount", F::Amount),
        designedRegisterField("Narration", L::Voucher, "LongNarration", F::Text),
        designedRegisterField("Transport", L::Voucher, "Transport", F::Text),
        designedRegisterField("GR No.", L::Voucher, "GRRRNo", F::Text),
        designedRegisterField("Vehicle", L::Voucher, "VehicleNo", F::Text),
        designedRegisterField("Station", L::Voucher, "Station", F::Text),
        designedRegisterField("Terms", L::Voucher, "PaymentTerms", F::Text),
        designedRegisterField("Total Qty (Main)", L::Voucher, "TotalPacks", F::Number),
        designedRegisterField("Total Qty (Alt)", L::Voucher, "TotalQntls", F::Number),
        designedRegisterField("Total Basic Amount", L::Voucher, "BasicAmount", F::Number),
        designedRegisterField("Bill Amt", L::Voucher, "TotalAmount", F::Number),
        designedRegisterField("TaxAmount", L::Voucher, "VatAmount", F::Number),
        designedRegisterField("Customer Name", L::Voucher, "FarmerName", F::Text),
        designedRegisterField("Address", L::Voucher, "Address", F::Text),
        designedRegisterField("ContactNo1", L::Voucher, "ContactNo1", F::Text),
        designedRegisterField("ContactNo2", L::Voucher, "ContactNo2", F::Text),
        // The agent carried on the line, also when its voucher row is gone.
        designedRegisterField("Agent Name", L::Line, "BrokerName", F::Text),
        designedRegisterField("Voucher Add. Field 1", L::Voucher, "OT11", F::Text),
        designedRegisterField("Voucher Add. Field 2", L::Voucher, "OT12", F::Text),
        designedRegisterField("Voucher Add. Field 3", L::Voucher, "OT13", F::Text),
        designedRegisterField("Voucher Add. Field 4", L::Voucher, "OT14", F::Text),
        designedRegisterField("Voucher Add. Field 5", L::Voucher, "OT15", F::Text),
        designedRegisterField("Voucher Add. Field 6", L::Voucher, "OT16", F::Text),
        designedRegisterField("Voucher Add. Field 7", L::Voucher, "OT17", F::Text),
        designedRegisterField("Voucher Add. Field 8", L::Voucher, "OT18", F::Text),
        designedRegisterField("Voucher Add. Field 9", L::Voucher, "OT19", F::Text),
        designedRegisterField("Voucher Add. Field 10", L::Voucher, "OT20", F::Text),
    };
    return fields;
}

// Scans in list order and gives the first match, so a repeated caption further down would not be
// reached. The pointer stays valid as long as the list does, and the caller must not delete it.
const Field *FieldOf(const QString &caption)
{
    for (const Field &f : Fields())
        if (f.caption == caption)  // QString ==: exact, case-sensitive
            return &f;
    return nullptr;
}

// The inner query picks a single ProcessID: the NOT IN test sorts ids with a ByProducts row (0)
// before those without (1), and the lower id wins within each group. If ids 3 and 7 share the name
// and only 7 has such a row, 7 is read; if neither has one, it is 3. IS also matches when the
// chosen id is NULL. The name is bound three times, once for each placeholder. An unknown name
// gives an empty list.
QList<RegisterColumn> ReadRegisterColumns(const Db &designDb, const QString &designName)
{
    QList<RegisterColumn> out;
    // Names are unique since the designer refuses a taken one; of older
    // designs sharing a name only the one the menu opens (the lowest id with
    // a design row) is read, so two designs never merge their columns.
    QSqlQuery q = designDb.query(
        QStringLiteral("SELECT OT4, OT5, OT6, OT7, OT8 FROM RawMaterial WHERE OT1 = ? AND ProcessID IS ("
                       "SELECT ProcessID FROM RawMaterial WHERE OT1 = ? ORDER BY (ProcessID NOT IN ("
                       "SELECT ProcessID FROM ByProducts WHERE OT1 = ?)), ProcessID LIMIT 1) ORDER BY ON1, rowid"),
        {designName, designName, designName});
    // Captures the query by reference, so it reads whichever row the loop below stands on.
    auto text = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
    while (q.next())
        out.append({text(0), text(1), text(2), text(3), text(4)});
    return out;
}

int AlignmentOf(const QString &word)
{
    if (word == QLatin1String("Center"))
        return 5;
    if (word == QLatin1String("Right"))
        return 6;
    return 4;
}

int DataTypeOf(const QString &word)
{
    if (word == QLatin1String("Date"))
        return 2;
    if (word == QLatin1String("Numeric"))
        return 1;
    return 0;
}

// "1500" and " 900 " give 1500 and 900. An empty text, "12.5", "0" and "-3" fail the test and give
// the default of 1200.
double WidthOf(const QString &text)
{
    bool ok = false;
    const qlonglong w = text.trimmed().toLongLong(&ok);
    return ok && w > 0 ? double(w) : kDefaultWidth;
}

// These labels are more than display text: designedRegisterCondition compares them literally. A
// label respelt here must be respelt there too, or its search loses its condition.
const QStringList &SearchChoices(int line)
{
    static const QStringList first = {
        "AccountName",   "ItemName",       "Bill No.",        "Vch No.",       "SaleTypeName",
        "PurchaseTypeName", "PartyName",   "ItemCompanyName", "BatchNo",       "ItemGroupName",
        "SaltName",      "Agent Name",     "Customer Name : Cash", "Address : Cash", "City / Village  :  Cash",
        "Contact No. 1", "Contact No. 2",  "A/c Group",       "Username",      "Breakage / Exp.",
        "TaxPercentage", "City",           "GST No.",         "Adhar Card No.", "State",
        "State Code",    "TIN No.",        "Phone",           "Mobile",        "U.Card No.",
        "HSNCode",       "Area",
    };
    static const QStringList second = {
        "AccountName",   "ItemName",       "Vch No.",         "SaleTypeName",  "PurchaseTypeName",
        "PartyName",     "ItemCompanyName", "BatchNo",        "ItemGroupName", "SaltName",
        "VillageName",   "Agent Name",     "Customer Name : Cash", "Address : Cash", "City / Village  :  Cash",
        "Contact No. 1", "Contact No. 2",  "A/c Group",       "Username",      "Breakage / Exp.",
        "TaxPercentage", "City",           "GST No.",         "Adhar Card No.", "State",
        "State Code",    "TIN No.",        "Phone",           "Mobile",        "U.Card No.",
        "HSNCode",
    };
    static const QStringList third = {
        "LongNarration",  "Transport",      "GRRRNo",        "PaymentTerms",  "VehicleNo",
        "Freight",        "Station",        "PurchaseBillNo", "PurchaseBillDate", "TotalAmount",
        "On Behalf of",   "Customer Name : Cash", "Address : Cash", "City / Village  :  Cash", "Contact No. 1",
        "Contact No. 2",  "A/c Group",      "Username",      "TaxPercentage", "City",
        "GST No.",        "Adhar Card No.", "State",         "State Code",    "TIN No.",
        "Phone",          "Mobile",         "U.Card No.",
    };
    // Any number other than 0 or 1 gives the third list.
    return line == 0 ? first : line == 1 ? second : third;
}

// Everything is read in one query, whose text and bound values are gathered side by side below. An
// empty design still lists the lines, each with its voucher id and no cells.
QList<RegisterRow> LoadRows(const Db &companyDb, const QList<RegisterColumn> &design, const Selection &sel)
{
    QList<const Field *> wanted;
    wanted.reserve(design.size());
    for (const RegisterColumn &c : design)
        wanted << FieldOf(c.caption);
    // Position 0 of the record is taken by L.VoucherID, so the plan's columns start at 1.
    const DesignedRegisterPlan plan(wanted, 1);

    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("L.EntryDate"), sel.from, sel.to);
    QString where = QStringLiteral(" WHERE L.TransactionType = 'Sale' AND L.SubType = 'Target' AND ") + days.condition;
    // Values must be added in the order their placeholders appear in the WHERE text: the period
    // first, then the search lines, then the item ids.
    QVariantList params = days.values;
    bool voucherForSearch = false;
    for (int line = 0; line < 3; ++line) {
        const Search &s = sel.searches.at(std::size_t(line));
        if (s.text.isEmpty())
            continue;  // an empty box lets every line through, NULL columns included
        // This call may set voucherForSearch, so all three lines have to be handled before the
        // joins are written.
        const QString cond = designedRegisterCondition(line, s.choice, &voucherForSearch);
        // Skips the value together with the condition; binding a pattern without its placeholder
        // would shift every value after it.
        if (cond.isEmpty())
            continue;
        where += QStringLiteral(" AND ") + cond;
        params << DbPattern::prefix(s.text);
    }
    // No chosen item means no restriction. An empty IN list would match nothing, so the condition
    // is left out altogether.
    if (!sel.itemIds.isEmpty()) {
        QStringList marks;
        for (qint64 id : sel.itemIds) {
            marks << QStringLiteral("?");
            params << id;
        }
        where += QStringLiteral(" AND L.ItemId IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    // The voucher id is selected for every row, whether the design shows voucher fields or not,
    // because RegisterRow carries it beside the cells.
    QString sql = QStringLiteral("SELECT L.VoucherID");
    for (const QString &e : plan.exprs)
        sql += QStringLiteral(", ") + e;
    // The rowid comes last in the order, so lines that agree in date, number and TransactionID
    // still have a fixed sequence.
    sql += QStringLiteral(" FROM Inventory L") + plan.joins(voucherForSearch) + where +
           QStringLiteral(" ORDER BY L.EntryDate, L.VchNo, L.TransactionID, L.rowid");

    QList<RegisterRow> rows;
    QSqlQuery q = companyDb.query(sql, params);
    while (q.next())
        rows.append({q.value(0).isNull() ? QString() : PlainNumber(q.value(0).toDouble()), plan.cells(q)});
    return rows;
}

// Only the period reaches the sums, while the first two boxes repeat the counts passed in. With a
// search or item choice active, the counts and the sums can therefore cover different lines.
std::array<QString, 10> TotQtyAmt(const Db &companyDb, const QDate &from, const QDate &to, qint64 bills, qint64 rows)
{
    std::array<QString, 10> boxes;
    boxes.fill(QStringLiteral("0"));
    boxes[0] = QString::number(bills);
    boxes[1] = QString::number(rows);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QSqlQuery q = companyDb.query(
        QStringLiteral("SELECT coalesce(sum(Qty),0), coalesce(sum(AltQty),0), coalesce(sum(Free),0), "
                       "coalesce(sum(BasicAmount),0), coalesce(sum(DiscountAmt),0), coalesce(sum(TaxableAmt),0), "
                       "coalesce(sum(TaxAmount),0), coalesce(sum(SubTotal),0) FROM Inventory "
                       "WHERE TransactionType = 'Sale' AND SubType = 'Target' AND ") +
            days.condition,
        days.values);
    // A query of plain sums gives one row even for a period without lines, and coalesce turns its
    // NULL sums into 0. This return merely leaves the boxes at their starting "0".
    if (!q.next())
        return boxes;
    boxes[2] = PlainNumber(q.value(0).toDouble());
    boxes[3] = PlainNumber(q.value(1).toDouble());
    // The sums sit two places further on in the boxes, behind the two counts: value 2 (Free) goes
    // to box 4 and value 7 (SubTotal) to box 9.
    for (int i = 2; i < 8; ++i)
        boxes[std::size_t(i + 2)] = Format2(q.value(i).toDouble());
    return boxes;
}

// Starts from the voucher instead of the line, unlike LoadRows, so voucher fields can be given
// even when the voucher has no lines.
QString GetFiledNameValue(const Db &companyDb, const QString &fieldName, qint64 voucherId)
{
    const Field *f = FieldOf(fieldName);
    if (!f)
        return QString();
    // The voucher row is always read: an id without one gives empty text.
    const DesignedRegisterPlan plan({f}, 0);
    // The line's rowid is selected right behind the plan's columns, at position exprs.size(). For
    // "Salt" the plan gives I.SaltName and I.ItemID at 0 and 1, which puts the rowid at 2. The
    // subquery limits the join to the first line, so there is at most one per voucher row.
    QString sql = QStringLiteral("SELECT ") + plan.exprs.join(QStringLiteral(", ")) +
                  QStringLiteral(", L.rowid FROM Voucher V "
                                 "LEFT JOIN Inventory L ON L.rowid = (SELECT rowid FROM Inventory "
                                 "WHERE VoucherID = V.VoucherID ORDER BY TransactionID, rowid LIMIT 1)");
    // The joins are written out here because joins() would add Voucher a second time under the
    // alias V, which is already the table read from.
    if (plan.item)
        sql += QStringLiteral(" LEFT JOIN Items I ON I.ItemID = L.ItemId");
    if (plan.batch)
        sql += QStringLiteral(" LEFT JOIN Batch B ON B.BatchID = ") + ItemBatches::LineBatchSql(QStringLiteral("L"));
    sql += QStringLiteral(" WHERE V.VoucherID = ?");
    QSqlQuery q = companyDb.query(sql, {voucherId});
    if (!q.next())
        return QString();
    // A voucher without lines has no line values: empty, whatever the form.
    if (f->level != Level::Voucher && q.value(int(plan.exprs.size())).isNull())
        return QString();
    // The plan was made for one field, so its cell is the first and only one. A line whose item or
    // batch row is missing still comes out empty here.
    return plan.cells(q).value(0);
}

// EXISTS lists an item once however many lines it has in the period. Since names come from Items,
// a line whose item row is gone adds nothing. The id settles the order of items with equal names.
QList<ItemChoice> ItemsOfPeriod(const Db &companyDb, const QDate &from, const QDate &to)
{
    QList<ItemChoice> out;
    // The column is given with the alias N, which is the name Inventory has inside the subquery.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("N.EntryDate"), from, to);
    QSqlQuery q = companyDb.query(
        QStringLiteral("SELECT I.ItemID, I.ItemName FROM Items I WHERE EXISTS (SELECT 1 FROM Inventory N "
                       "WHERE N.ItemId = I.ItemID AND %1) ORDER BY I.ItemName, I.ItemID")
            .arg(days.condition),
        days.values);
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).isNull() ? QString() : q.value(1).toString()});
    return out;
}

}  // namespace DesignedRegister
