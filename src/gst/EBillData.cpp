/*
 * Loads one bill as SQL records and turns their columns into the values its documents are built
 * from. Read goes from the company row to the voucher, from the voucher's PartyID to the party,
 * and last to the item lines. The column functions then work on those records without a further
 * query, and the overloads for an optional row answer a missing row with empty text or 0. Nothing
 * is cached between calls, so each Read or UnitCodes call queries the database again.
 */
#include "gst/EBillData.h"

#include <QtCore/QDate>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/JsonValue.h"
#include "common/modFormat.h"

namespace EBillData {

namespace {

// Goes by the type the database delivered, not by how the value looks: the text "12" is no number
// here. A null variant can still carry a number type, which is why the callers test isNull first.
bool isNumberVariant(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

std::optional<QSqlRecord> firstRecord(QSqlQuery &q)
{
    if (!q.next())
        return std::nullopt;
    // The record holds its own copy of the values, so it stays usable after the query is gone.
    return q.record();
}

}  // namespace

std::optional<QSqlRecord> CompanyRow(const Db &company)
{
    QSqlQuery q = company.query(QStringLiteral("SELECT * FROM Company ORDER BY rowid LIMIT 1"));
    return firstRecord(q);
}

Bill Read(const Db &company, qint64 voucherId)
{
    Bill b;
    b.company = CompanyRow(company);
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT * FROM Voucher WHERE VoucherID = ? ORDER BY rowid LIMIT 1"), {voucherId});
        b.voucher = firstRecord(q);
    }
    if (!b.voucher)
        return b;
    // A NULL PartyID leaves the party empty, the same result as an id without an Account row, so
    // callers cannot tell the two apart.
    const QVariant partyId = b.voucher->value(QStringLiteral("PartyID"));
    if (!partyId.isNull()) {
        QSqlQuery q = company.query(QStringLiteral("SELECT * FROM Account WHERE AccountID = ? ORDER BY rowid LIMIT 1"), {partyId});
        b.party = firstRecord(q);
    }
    // Only the line columns the documents read: a record of every column
    // would make each look-up by name walk a hundred fields.
    QSqlQuery lines = company.query(
        QStringLiteral("SELECT ItemName, ItemId, HSNCode, Qty, Free, PerunitID, SelectedPrice, BasicAmount, DiscountAmt, ON16, "
                       "TaxableAmt, SGSTPercentage, CGSTPercentage, IGSTPercentage, SGSTAmount, CGSTAmount, IGSTAmount, "
                       "AdditionalTaxPercentage, AdditionalTaxAmount, SpecialCessAmt, SubTotal FROM Inventory "
                       "WHERE VoucherID = ? ORDER BY rowid"),
        {voucherId});
    // A column that is not in the SELECT above gives an invalid variant when looked up by name,
    // and so reads as empty text or 0. A document that needs another line column must have it
    // added there first.
    while (lines.next())
        b.lines.push_back(lines.record());
    return b;
}

QString Text(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        return {};
    if (isNumberVariant(v))
        return PlainNumber(v.toDouble());
    return v.toString();
}

QString Text(const std::optional<QSqlRecord> &row, const char *column)
{
    return row ? Text(*row, column) : QString();
}

double Number(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        return 0;
    if (isNumberVariant(v))
        return v.toDouble();
    return Val(v.toString());
}

double Number(const std::optional<QSqlRecord> &row, const char *column)
{
    return row ? Number(*row, column) : 0;
}

// A stored 0 counts as filled, and so does a text of blanks, since nothing is trimmed.
bool IsEmpty(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    return v.isNull() || (!isNumberVariant(v) && v.toString().isEmpty());
}

JsonValue Stored(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        return JsonValue(0);
    if (isNumberVariant(v))
        return JsonValue(v.toDouble());
    return JsonValue(v.toString());
}

// Differs from Text only at NULL, which is "0" here and empty there; an empty text column stays
// empty in both.
QString NumberText(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        return QStringLiteral("0");
    if (isNumberVariant(v))
        return PlainNumber(v.toDouble());
    return v.toString();
}

QString UnitCode(const std::optional<QString> &unitOt1)
{
    if (!unitOt1 || unitOt1->isEmpty())
        return QStringLiteral("PCS");
    // "KGS-KILOGRAMS" gives "KGS", and "BOX" is returned whole.
    const int dash = unitOt1->indexOf(QLatin1Char('-'));
    return dash < 0 ? *unitOt1 : unitOt1->left(dash);
}

QHash<qint64, QString> UnitCodes(const Db &company)
{
    QHash<qint64, QString> codes;
    QSqlQuery q = company.query(QStringLiteral("SELECT UnitID, OT1 FROM Unit WHERE UnitID IS NOT NULL"));
    // The first row returned for a UnitID wins; without the contains test a later duplicate would
    // replace it. A NULL OT1 is kept as empty text, which UnitCode turns into "PCS" just like a
    // missing unit.
    while (q.next())
        if (!codes.contains(q.value(0).toLongLong()))
            codes.insert(q.value(0).toLongLong(), q.value(1).isNull() ? QString() : q.value(1).toString());
    return codes;
}

int StateNumber(const QString &code)
{
    const QString t = code.trimmed();
    int n = 0;
    for (QChar c : t) {
        // "24-ABC" stops at the dash and gives 24, while "ABC" gives 0. The limit keeps n from
        // overflowing: the largest value still multiplied is 100000, so n ends at 1000009 at most.
        if (!c.isDigit() || n > 100000)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

bool IsIntraState(const QString &partyCode, const QString &companyCode)
{
    const int party = StateNumber(partyCode);
    // Without the test for a positive number two empty codes would both give 0 and pass as the
    // same state. "07" and "7" agree, as both give 7.
    return party > 0 && party == StateNumber(companyCode);
}

QString BillNumberWithoutBlanks(const QString &billNo)
{
    QString s = billNo;
    s.remove(QLatin1Char(' '));
    return s;
}

QString SlashDate(const QSqlRecord &row, const char *column)
{
    const QDate d = DbValue::fromStoredDate(row.value(QLatin1String(column)));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace EBillData
