#include "masters/AdditionalFields.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"

namespace AdditionalFields {

const QStringList &MasterTypes()
{
    static const QStringList types{
        "Items",           "Accounts",          "Sale",           "Sale Challan",         "Sale Return",
        "Sale Order",      "Sale Return Challan", "Purchase",      "Purchase Challan",     "Purchase Return",
        "Purchase Order",  "Purchase Return Challan", "Debit Note", "Credit Note",        "I Form",
        "Speed Sale",      "Speed Sale Return", "Speed Purchase", "Speed Purchase Return", "Manual Invoice",
        "Call Recorder",   "Stock Issue",       "Stock Issue Return", "Stock Issue Challan", "Stock Receive",
        "Stock Receive Return", "Stock Receive Challan", "Quotation"};
    return types;
}

std::optional<Definition> Load(const Db &db, const QString &masterType)
{
    QStringList columns{QStringLiteral("NoOfFields")};
    for (int k = 1; k <= kFields; ++k)
        columns << QStringLiteral("OT%1").arg(k) << QStringLiteral("ON%1").arg(k) << QStringLiteral("OT%1").arg(20 + k);
    QSqlQuery q = db.query(QStringLiteral("SELECT %1 FROM Additional WHERE MasterType = ? LIMIT 1")
                               .arg(columns.join(QStringLiteral(", "))),
                           {DbValue::text(masterType)});
    if (!q.next())
        return std::nullopt;
    Definition d;
    d.count = static_cast<int>(q.value(0).toLongLong());
    for (int k = 0; k < kFields; ++k) {
        d.captions[k] = q.value(1 + 3 * k).toString();
        d.numeric[k] = q.value(2 + 3 * k).toDouble() == 1;
        d.formulas[k] = q.value(3 + 3 * k).toString();
    }
    return d;
}

void Apply(const Db &db, const QString &masterType, const Definition &definition)
{
    DbTransaction tx(db);
    db.exec(QStringLiteral("DELETE FROM Additional WHERE MasterType = ?"), {DbValue::text(masterType)});
    if (definition.count > 0) {
        QStringList columns{QStringLiteral("MasterType"), QStringLiteral("NoOfFields")};
        QVariantList values{DbValue::text(masterType), definition.count};
        for (int k = 0; k < kFields; ++k) {
            columns << QStringLiteral("OT%1").arg(k + 1) << QStringLiteral("ON%1").arg(k + 1)
                    << QStringLiteral("OT%1").arg(21 + k);
            values << DbValue::text(definition.captions[k].left(kCaptionLength)) << (definition.numeric[k] ? 1 : 0)
                   << DbValue::text(definition.formulas[k]);
        }
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        db.exec(QStringLiteral("INSERT INTO Additional (%1) VALUES (%2)")
                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
    }
    tx.commit();
}

QString Token(Operator op)
{
    switch (op) {
    case Operator::Plus: return QStringLiteral("+");
    case Operator::Minus: return QStringLiteral("-");
    case Operator::Multiply: return QStringLiteral("*");
    case Operator::Divide: return QStringLiteral("/");
    case Operator::Power: return QStringLiteral("^");
    case Operator::Percent: return QStringLiteral("%");
    case Operator::Mod: return QStringLiteral(" mod ");
    case Operator::LeftBracket: return QStringLiteral("(");
    case Operator::RightBracket: return QStringLiteral(")");
    }
    return {};
}

QString FieldReference(int field)
{
    return QStringLiteral("{F%1}").arg(field, 2, 10, QLatin1Char('0'));
}

QString FieldListLine(int field, const QString &caption)
{
    return QStringLiteral("F%1 - ").arg(field, 2, 10, QLatin1Char('0')) + caption;
}

QString ReferenceOfLine(const QString &line)
{
    if (line.isEmpty())
        return {};
    return QLatin1Char('{') + line.left(3) + QLatin1Char('}');
}

}  // namespace AdditionalFields
