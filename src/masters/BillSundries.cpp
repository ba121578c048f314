/*
 * Loads, checks, saves and deletes charge heads, and supplies the option lists their form uses.
 * SaveCharge first checks the figures through FigureBoxes and FigureRule, then within one
 * transaction looks up the account and slab, copies their values and writes the whole row.
 * LoadCharge turns such a row back into a ChargeForm, and NoGstOnChargeNotice builds on it.
 * DeleteCharge asks ChargeInUse before it removes anything.
 */
#include "masters/BillSundries.h"

#include <QtSql/QSqlQuery>

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/modFormat.h"

namespace BillSundries {

namespace {

QStringList billSundryFirstColumn(const Db &db, const QString &sql)
{
    QStringList out;
    QSqlQuery q = db.query(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

}  // namespace

const QList<OptionValue> &SignOptions()
{
    static const QList<OptionValue> list = {{"optAdditive", "Plus (+)", "+"}, {"optSubtractive", "Minus (-)", "-"}};
    return list;
}

// The stored values are compared as text elsewhere: FigureRule treats "0" as an absolute amount,
// so changing that value here alone would turn its money rule into a rate rule.
const QList<OptionValue> &AmountOptions()
{
    static const QList<OptionValue> list = {{"optAbsoluteAmount", "Absolute Amount", "0"},
                                            {"optPercentage", "Percentage", "%"},
                                            {"optOnQty", "On Qty", "1"},
                                            {"optOnBags", "On Bags / Alt Qty", "2"},
                                            {"optOnWeightNugs", "On Weight / Nugs", "3"}};
    return list;
}

const QStringList &ApplyOnChoices()
{
    static const QStringList list = {
        QStringLiteral("Net"), QStringLiteral("Basic Amount"), QStringLiteral("ItemsTotal"),
        QStringLiteral("Previous Bill Sundry Item"), QStringLiteral("1 Before Previous Item"), QStringLiteral("2 Before Previous Item"),
        QStringLiteral("Taxable Amount"), QStringLiteral("Tax Amount"), QStringLiteral("Tax + Surcharge"),
        QStringLiteral("Service Charges"), QStringLiteral("Auto Round Off"), QStringLiteral("Same as Previous"),
        QStringLiteral("Net - 1 Previous"), QStringLiteral("Net - 2 Previous")};
    return list;
}

QString RoundOffValue(bool roundOff) { return roundOff ? QStringLiteral("Y") : QStringLiteral("N.A."); }
// Only an exact "Y" turns rounding on. An empty OT1 therefore loads as false, and the next save
// writes it as "N.A.".
bool RoundOffOf(const QString &ot1) { return ot1 == QLatin1String("Y"); }

QStringList AccountChoices(const Db &db)
{
    return billSundryFirstColumn(
        db, QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID IN (11,24,25,27,18) ORDER BY AccountName"));
}

QStringList SlabChoices(const Db &db)
{
    return billSundryFirstColumn(db, QStringLiteral("SELECT VatSlabName FROM VatSlab ORDER BY VatSlabName"));
}

// Columns are read by name, so their order in the table does not matter. A renamed column must be
// changed in these strings as well as in the INSERT of SaveCharge.
std::optional<ChargeForm> LoadCharge(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM BillSundry WHERE BillSundryID = ?"), {id});
    if (!q.next())
        return std::nullopt;
    auto text = [&](const char *c) { return q.value(QLatin1String(c)).toString(); };
    auto number = [&](const char *c) { return VoucherTypes::StoredNumberText(q.value(QLatin1String(c))); };
    ChargeForm f;
    f.id = id;
    f.name = text("BillSundryName");
    f.printName = text("PrintName");
    f.accountName = text("AccountName");
    f.sign = text("BillSundryType");
    f.symbol = text("Symbol");
    f.applyOnPercentage = number("ON1");
    // A stored share that gives no text is shown as "0", so the form opens with a figure in that
    // box.
    if (f.applyOnPercentage.isEmpty())
        f.applyOnPercentage = QStringLiteral("0");
    f.applyOn = text("ApplyOn");
    f.percentage = number("Percentage");
    f.roundOff = RoundOffOf(text("OT1"));
    // Compared as a number, so 1 and 1.0 both count as ticked, while NULL converts to 0.0 and
    // counts as unticked.
    f.gstApplicable = q.value(QStringLiteral("GSTApplicable")).toDouble() == 1.0;
    // For a head without GST the form keeps its empty defaults, even if the row still holds a slab
    // name or HSN code.
    if (f.gstApplicable) {
        f.vatSlabName = text("VatSlabName");
        f.hsnCode = text("HSNCode");
    }
    return f;
}

std::optional<qint64> ChargeNamed(const Db &db, const QString &name)
{
    // Where several heads share the name, the order by id makes the lowest id the answer each
    // time.
    const QVariant v =
        db.scalar(QStringLiteral("SELECT BillSundryID FROM BillSundry WHERE BillSundryName = ? ORDER BY BillSundryID LIMIT 1"), {name});
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

QString NoGstOnChargeNotice(const Db &db, qint64 id)
{
    const std::optional<ChargeForm> head = LoadCharge(db, id);
    if (!head || !head->gstApplicable)
        return {};
    // A slab name of blanks only is treated as none, and the notice then uses its general wording.
    // A slab called "GST 18" gives "bears GST (GST 18)" and "a line of GST 18".
    const QString slab = head->vatSlabName.trimmed();
    const QString bears = slab.isEmpty() ? QStringLiteral("bears GST") : QStringLiteral("bears GST (%1)").arg(slab);
    const QString line = slab.isEmpty() ? QStringLiteral("a line of its slab") : QStringLiteral("a line of %1").arg(slab);
    // The three texts go into one arg call, which fills the places in a single pass. Chained calls
    // would also replace a "%2" that happened to stand in the head's own name.
    return QStringLiteral("The charge head \"%1\" %2, but this window puts no GST on a charge: the charge went in "
                          "without tax, and no return counts tax on it. Where the charge bears GST, take it out and "
                          "enter it as %3 instead.")
        .arg(head->name, bears, line);
}

// Each entry ties a control name and caption to a ChargeForm member through a member pointer, so
// one loop can check both boxes. The list order decides which refusal is reported first when both
// figures are bad.
const QList<FigureBox> &FigureBoxes()
{
    static const QList<FigureBox> boxes = {
        {"txtApplyOnPercentage", "Apply On", &ChargeForm::applyOnPercentage},
        {"txtPercentage", "Calculate @", &ChargeForm::percentage},
    };
    return boxes;
}

// The member pointer, not the caption, tells which box is meant. With symbol "0" the percentage
// box takes money, while the share box remains a rate; with "%" both are rates.
AmountText::Field FigureRule(const FigureBox &box, const QString &symbol, const QString &text)
{
    const QString caption = QLatin1String(box.caption);
    if (box.text == &ChargeForm::percentage && symbol == QLatin1String("0"))
        return AmountText::Field{caption, text, AmountText::Sign::NotNegative, AmountText::kPaise};
    return AmountText::Rate(caption, text);
}

// The form is not changed: the id used comes back in the result, and added tells whether a new
// head was made. Refusals return before the transaction opens, so they leave the table untouched.
SaveResult SaveCharge(const Db &db, const ChargeForm &form, bool update)
{
    SaveResult r;
    if (form.name.isEmpty()) {
        r.message = QStringLiteral("Enter Charges Name");
        return r;
    }
    // A figure its box's rule refuses is refused naming the box: "1,2,00" is
    // no figure, never the 1 it begins with; a "-" head takes off by its
    // Type, never by a minus rate; an absolute amount is money.
    for (const FigureBox &b : FigureBoxes()) {
        // The loop stops at the first refused box. When both pass, the last result is empty, so a
        // successful save returns no message.
        r.message = AmountText::Refusal({FigureRule(b, form.symbol, form.*b.text)});
        if (!r.message.isEmpty()) {
            r.focus = QLatin1String(b.control);
            return r;
        }
    }
    DbTransaction tx(db);
    // Look-ups first: the account and, with GST, the slab whose rates are
    // copied. A name no row has any more stores 0 and empty values.
    qint64 accountId = 0;
    // Starts as the typed name and takes the spelling of the stored account when one is found. A
    // name without a match stays as typed, beside account id 0.
    QString accountName = form.accountName;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName FROM Account WHERE AccountName = ? LIMIT 1"), {form.accountName});
        if (q.next()) {
            accountId = q.value(0).toLongLong();
            accountName = q.value(1).toString();
        }
    }
    // Without GST the slab columns stay empty (numbers NULL, texts '').
    QVariant slabId, sgst, cgst, igst;
    // These go through DbValue::text, unlike the numbers above, which stay invalid variants and
    // are bound as NULL.
    QVariant slabName = DbValue::text(QString()), category = DbValue::text(QString()), hsn = DbValue::text(QString());
    if (form.gstApplicable) {
        QSqlQuery q = db.query(QStringLiteral("SELECT VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage, TaxCategory "
                                              "FROM VatSlab WHERE VatSlabName = ? LIMIT 1"),
                               {form.vatSlabName});
        if (q.next()) {
            // The rates are copied into the head, so a later change to the slab does not reach it
            // until the head is saved again.
            slabId = q.value(0).toLongLong();
            slabName = q.value(1).toString();
            sgst = q.value(2).toDouble();
            cgst = q.value(3).toDouble();
            igst = q.value(4).toDouble();
            category = DbValue::text(q.value(5).toString());
        } else {
            // A slab that is not found keeps its typed name with id 0 and zero rates. That differs
            // from a head without GST, whose slab id and rates are NULL.
            slabId = 0;
            slabName = DbValue::text(form.vatSlabName);
            sgst = cgst = igst = 0.0;
        }
        hsn = DbValue::text(form.hsnCode);
    }

    // Only a head that is still stored is rewritten in place of itself.
    const bool rewrite = update && form.id > 0 &&
                         db.scalar(QStringLiteral("SELECT 1 FROM BillSundry WHERE BillSundryID = ?"), {form.id}).isValid();
    // If form.id is 7 but that row has gone and the highest id is 12, the head is saved as 13 and
    // reported as added.
    const qint64 id = rewrite ? form.id : db.NextIdMaxPlusOne(QStringLiteral("BillSundry"), QStringLiteral("BillSundryID"));
    // The old row must go before the insert takes its id again. Both happen before the commit, so
    // a failed insert does not leave the head deleted.
    if (rewrite)
        db.exec(QStringLiteral("DELETE FROM BillSundry WHERE BillSundryID = ?"), {id});
    // The column list, the 20 placeholders and the bound values must stay in step. As a rewrite
    // replaces the row, a table column not named here loses its old value on each edit. Any sign
    // other than "+" is stored as "-".
    db.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, Percentage, BillSundryType, IE, ApplyOn, AccountID, "
                           "AccountName, OT1, ON1, GSTApplicable, VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                           "IGSTPercentage, TaxCategory, HSNCode, PrintName, Symbol) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {id, form.name, AmountText::Read(form.percentage).value_or(0.0), form.sign == QLatin1String("+") ? QStringLiteral("+") : QStringLiteral("-"),
             QStringLiteral("E"), DbValue::text(form.applyOn), accountId, DbValue::text(accountName), RoundOffValue(form.roundOff),
             AmountText::Read(form.applyOnPercentage).value_or(0.0), form.gstApplicable ? 1 : 0, slabId, slabName, sgst, cgst, igst, category, hsn,
             DbValue::text(form.printName), DbValue::text(form.symbol)});
    tx.commit();
    // Set only after the commit, so an exception on the way never yields a result marked ok.
    r.ok = true;
    r.id = id;
    r.added = !rewrite;
    return r;
}

// Each query only asks whether a row exists, hence the constant 1 and LIMIT 1. The text returned
// is the refusal itself; no value means neither table refers to the head.
std::optional<QString> ChargeInUse(const Db &db, qint64 id)
{
    if (db.scalar(QStringLiteral("SELECT 1 FROM BillSundryTransaction WHERE BillSundryID = ? LIMIT 1"), {id}).isValid())
        return QStringLiteral("This Master has been use in BillsundryTransaction Can't be Deleted");
    if (db.scalar(QStringLiteral("SELECT 1 FROM IFormSettingDetails WHERE BillSundryID = ? LIMIT 1"), {id}).isValid())
        return QStringLiteral("This Master has been use in IForm Setting Can't be Deleted");
    return std::nullopt;
}

std::optional<QString> DeleteCharge(const Db &db, qint64 id)
{
    // The guard and the delete share one transaction. A refusal returns without a commit, having
    // only read. No value comes back both for a deleted head and for an id that no row has.
    DbTransaction tx(db);
    if (auto used = ChargeInUse(db, id))
        return used;
    db.exec(QStringLiteral("DELETE FROM BillSundry WHERE BillSundryID = ?"), {id});
    tx.commit();
    return std::nullopt;
}

QList<ChargeRow> ChargeRows(const Db &db)
{
    QList<ChargeRow> rows;
    // The id as second sort key gives heads with the same name a fixed order.
    QSqlQuery q = db.query(QStringLiteral("SELECT BillSundryID, BillSundryName, AccountName, BillSundryType FROM BillSundry "
                                          "ORDER BY BillSundryName, BillSundryID"));
    while (q.next())
        rows << ChargeRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return rows;
}

QStringList ChargeNames(const Db &db)
{
    return billSundryFirstColumn(db, QStringLiteral("SELECT BillSundryName FROM BillSundry ORDER BY BillSundryName"));
}

}  // namespace BillSundries
