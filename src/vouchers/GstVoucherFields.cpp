/*
 * Supplies the extra fields a voucher kind shows, the height of their frame, the Y/N switch's keys
 * and the clearing of boxes beyond the count.
 */
#include "vouchers/GstVoucherFields.h"

#include "common/Db.h"
#include "common/modFormat.h"
#include "vouchers/GstVoucherDraft.h"

#include <QtSql/QSqlQuery>

namespace GstVouchers {

AdditionalDefinition ReadAdditionalFields(const Db &db, const QString &kind)
{
    AdditionalDefinition def;
    QSqlQuery q = db.query(QStringLiteral("SELECT NoOfFields, OT1, OT2, OT3, OT4, OT5, OT6, OT7, OT8, OT9, OT10 "
                                          "FROM Additional WHERE MasterType = ? LIMIT 1"),
                           {kind});
    if (!q.next())
        return def;
    def.count = static_cast<int>(Val(q.value(0).toString()));
    for (int k = 0; k < 10; ++k)
        def.captions[k] = q.value(k + 1).toString();
    return def;
}

int AdditionalFrameHeight(int count)
{
    static const int heights[] = {1150, 1575, 1955, 2435, 2920, 3395, 3895, 4355, 4815, 5675};
    // Count 1 gives heights[0], 1150, and count 10 gives 5675; the check keeps the index inside
    // the table.
    if (count < 1 || count > 10)
        return 0;
    return heights[count - 1];
}

QString YesNoKey(const QString &current, QChar key)
{
    const QChar up = key.toUpper();
    if (up == QLatin1Char('Y') || up == QLatin1Char('N'))
        return QString(up);
    if (key == QLatin1Char(' ')) {
        if (current == QLatin1String("Y"))
            return QStringLiteral("N");
        if (current == QLatin1String("N"))
            return QStringLiteral("Y");
        return current;
    }
    // Character 8 is Backspace and empties the switch; a space leaves an empty one empty.
    if (key == QChar(8))
        return QString();
    return current;
}

void KeepShownAdditionalFields(GstVoucherDraft &d, int count)
{
    // A count of 3 clears indexes 3 to 9; a negative count clears all ten, and 10 or more none.
    for (int k = qMax(0, count); k < 10; ++k)
        d.additional[k].clear();
}

}  // namespace GstVouchers
