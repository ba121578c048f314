#include "masters/MastersHooks.h"

#include <cmath>

#include "common/globals.h"

namespace MastersHooks {

// HOOK: stands in for the shared leading-number reader until it lands.
double Val(const QString &text)
{
    QString t = text.trimmed();
    QString num;
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        num += t[i++];
    bool dot = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit())
            num += c;
        else if (c == QLatin1Char('.') && !dot) {
            dot = true;
            num += c;
        } else
            break;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

// HOOK: stands in for the shared "0.00" formatter until it lands.
QString Fixed2(double value)
{
    const double r = std::round(value * 100.0) / 100.0;
    return QString::number(r == 0.0 ? 0.0 : r, 'f', 2);
}

// HOOK: stands in for the shared balance service until it lands.
double ClosingBalance(qint64 accountId, const QDate &date)
{
    const QVariant open = gCompanyDb.scalar(QStringLiteral("SELECT coalesce(OpBal1,0) FROM Account WHERE AccountID = ?"),
                                            {accountId});
    if (!open.isValid())
        return 0.0;
    const QVariant sum = gCompanyDb.scalar(
        QStringLiteral("SELECT coalesce(sum(Amount1),0) FROM Ledger WHERE AccountID = ? AND EntryDate <= ?"),
        {accountId, date.toString(Qt::ISODate)});
    return open.toDouble() + sum.toDouble();
}

// HOOK: stands in for the rights service until it lands.
bool RequireAccountsRight(AccountAction)
{
    return true;
}

}  // namespace MastersHooks
