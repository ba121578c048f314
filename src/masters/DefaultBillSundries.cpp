/*
 * Reads and writes settings, each a group of Setting rows sharing one id. Typed rates are checked
 * by RateRefusal with the head's symbol and turned into numbers by RateOf before they become
 * lines. SaveSetting checks the lines once more for negative rates, then writes them in list
 * order, and LoadSetting returns them in that order. Charge names and figure rules come from
 * BillSundries, and voucher types from VoucherTypes.
 */
#include "masters/DefaultBillSundries.h"

#include "common/AmountText.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "masters/BillSundries.h"
#include "masters/VoucherTypes.h"

namespace DefaultBillSundries {

namespace {
// Only an exact "Sales" means sale types; other text, even empty, falls to purchase types.
VoucherTypes::TypeKind dbsKindOfEntry(const QString &entryType)
{
    return entryType == QLatin1String("Sales") ? VoucherTypes::TypeKind::Sale : VoucherTypes::TypeKind::Purchase;
}
}  // namespace

const QStringList &EntryTypes()
{
    static const QStringList list = {QStringLiteral("Sales"), QStringLiteral("Purchase")};
    return list;
}

// Finds the "Calculate @" box by its member pointer, so a line's rate follows the same rule as the
// charge head's own default rate.
AmountText::Field RateRule(const QString &symbol, const QString &typed)
{
    for (const BillSundries::FigureBox &b : BillSundries::FigureBoxes())
        if (b.text == &BillSundries::ChargeForm::percentage)
            return BillSundries::FigureRule(b, symbol, typed);
    // Reached only if FigureBoxes no longer lists the percentage member.
    return AmountText::Rate(QStringLiteral("Calculate @"), typed);
}

double RateOf(const QString &typed) { return AmountText::Read(typed).value_or(0.0); }

// A Line holds a number but no symbol, so this form can check only the sign: -0.5 is refused and 0
// passes. The typed form below applies the full rule.
QString RateRefusal(double rate)
{
    return rate < 0 ? AmountText::BelowZeroMessage(QStringLiteral("Calculate @")) : QString();
}

QString RateRefusal(const QString &typed, const QString &symbol) { return AmountText::Refusal({RateRule(symbol, typed)}); }

QStringList ChargeNames(const Db &db) { return BillSundries::ChargeNames(db); }

QStringList VoucherTypeNames(const Db &db, const QString &entryType)
{
    return VoucherTypes::TypeNames(db, dbsKindOfEntry(entryType));
}

std::optional<ChargeInfo> ChargeNamed(const Db &db, const QString &name)
{
    // Where heads share a name the lowest id is taken, as in BillSundries::ChargeNamed, so both
    // give the same head.
    QSqlQuery q = db.query(QStringLiteral("SELECT BillSundryID, AccountName, BillSundryType, ApplyOn, Symbol FROM BillSundry "
                                          "WHERE BillSundryName = ? ORDER BY BillSundryID LIMIT 1"),
                           {name});
    if (!q.next())
        return std::nullopt;
    return ChargeInfo{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString()};
}

std::optional<qint64> VoucherTypeNamed(const Db &db, const QString &entryType, const QString &name)
{
    return VoucherTypes::TypeNamed(db, dbsKindOfEntry(entryType), name);
}

bool HasCharge(const QList<Line> &lines, const QString &name)
{
    for (const Line &l : lines)
        if (l.billSundryName == name)
            return true;
    return false;
}

std::optional<Setting> LoadSetting(const Db &db, qint64 settingId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT TransactionType, BillSundryID, BillSundryName, VoucherTypeID, VoucherTypeName, "
                                          "Percentage FROM Setting WHERE SettingID = ? ORDER BY SerialOrder"),
                           {settingId});
    Setting s;
    s.id = settingId;
    // Tells an id without rows from a stored setting, since the query itself succeeds either way.
    bool any = false;
    while (q.next()) {
        any = true;
        // The entry type is stored on every row of a setting; each pass overwrites it, so the last
        // row's value is kept.
        s.entryType = q.value(0).toString();
        s.lines << Line{q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toLongLong(), q.value(4).toString(),
                        q.value(5).toDouble()};
    }
    if (!any)
        return std::nullopt;
    return s;
}

std::optional<qint64> SaveSetting(const Db &db, const QString &entryType, const QList<Line> &lines, bool update, qint64 heldId,
                                  QString *refused)
{
    if (lines.isEmpty())
        return std::nullopt;
    // A line below zero (typed past the window, or stored by an earlier
    // release and taken back) is refused, naming its head.
    for (const Line &l : lines)
        if (const QString why = RateRefusal(l.percentage); !why.isEmpty()) {
            // The message pointer is optional. When given, it receives the head's name, a colon
            // and the reason; it is left unset when the save stops for lack of lines.
            if (refused)
                *refused = QStringLiteral("%1: %2").arg(l.billSundryName, why);
            return std::nullopt;
        }
    DbTransaction tx(db);
    // An update without a held id, such as 0, falls back to a new id, and the delete that follows
    // then finds no rows under it.
    const qint64 id = update && heldId > 0 ? heldId : db.NextIdMaxPlusOne(QStringLiteral("Setting"), QStringLiteral("SettingID"));
    if (update)
        db.exec(QStringLiteral("DELETE FROM Setting WHERE SettingID = ?"), {id});
    // Numbering starts again at 1 on each save and follows the list: three lines get 1, 2 and 3.
    // LoadSetting sorts by this number, so reordering the list and saving changes the stored
    // order.
    qint64 serial = 0;
    for (const Line &l : lines) {
        db.exec(QStringLiteral("INSERT INTO Setting (SettingID, BillSundryName, BillSundryID, Percentage, TransactionType, SerialOrder, "
                               "VoucherTypeID, VoucherTypeName) VALUES (?,?,?,?,?,?,?,?)"),
                {id, DbValue::text(l.billSundryName), l.billSundryId, l.percentage, DbValue::text(entryType), ++serial,
                 l.voucherTypeId, DbValue::text(l.voucherTypeName)});
    }
    tx.commit();
    return id;
}

void DeleteSetting(const Db &db, qint64 settingId)
{
    DbTransaction tx(db);
    // Removes all the lines of the setting at once, since they share the id; an unknown id removes
    // nothing.
    db.exec(QStringLiteral("DELETE FROM Setting WHERE SettingID = ?"), {settingId});
    tx.commit();
}

QList<SettingRow> SettingRows(const Db &db)
{
    QList<SettingRow> rows;
    // There is one result per line, so a setting with three lines gives three rows with the same
    // settingId. Without an ORDER BY, callers cannot count on any order.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT SettingID, TransactionType, BillSundryName, VoucherTypeName, Percentage FROM Setting"));
    while (q.next())
        rows << SettingRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toDouble()};
    return rows;
}

}  // namespace DefaultBillSundries
