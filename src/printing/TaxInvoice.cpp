#include "printing/TaxInvoice.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace TaxInvoice {

QString AddressLines(const QStringList &parts)
{
    QStringList lines;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            lines << p.trimmed();
    return lines.join(QLatin1Char('\n'));
}

QString CityWithPin(const QString &city, const QString &pin)
{
    const QString c = city.trimmed(), p = pin.trimmed();
    return c.isEmpty() || p.isEmpty() ? c + p : c + QStringLiteral(" - ") + p;
}

QString NoteReference(const QString &invoiceNo, const QDate &invoiceDate)
{
    if (invoiceNo.trimmed().isEmpty())
        return {};
    QString line = QStringLiteral("Against Invoice No. ") + invoiceNo.trimmed();
    if (invoiceDate.isValid())
        line += QStringLiteral(" dated ") + FormatDMY(invoiceDate);
    return line;
}

QString StateWithCode(const QString &state, const QString &code)
{
    const QString s = state.trimmed(), c = code.trimmed();
    if (s.isEmpty() || c.isEmpty())
        return s.isEmpty() ? c : s;
    return s + QStringLiteral(" (") + c + QLatin1Char(')');
}

bool InterState(const QString &region, double sgst, double cgst, double igst)
{
    if (region == QLatin1String("Central"))
        return true;
    if (region == QLatin1String("Local"))
        return false;
    return igst != 0 && sgst == 0 && cgst == 0;
}

Columns BillColumns(const Db &company, const Recipient &to, bool interState)
{
    // The firm's PIN, state name and state code live where the company
    // window keeps them: ExciseType, EnableSED and SubName.
    QString city, pin, state, code;
    QStringList address;
    QSqlQuery q = company.query(QStringLiteral("SELECT coalesce(Address, ''), coalesce(Address2, ''), coalesce(City, ''), "
                                               "coalesce(ExciseType, ''), coalesce(EnableSED, ''), coalesce(SubName, '') "
                                               "FROM Company LIMIT 1"));
    if (q.next()) {
        address << q.value(0).toString() << q.value(1).toString();
        city = q.value(2).toString().trimmed();
        pin = q.value(3).toString().trimmed();
        state = q.value(4).toString();
        code = q.value(5).toString();
    }
    address << CityWithPin(city, pin);
    const QString firmState = StateWithCode(state, code);
    const QString toState = StateWithCode(to.state, to.stateCode);
    // Within the state the supply is placed in the firm's own state; a firm
    // whose state is not filled in is placed by the recipient's.
    const QString place = interState || firmState.isEmpty() ? toState : firmState;
    return {
        {QStringLiteral("OM1"), AddressLines(address)},
        {QStringLiteral("OT41"), firmState},
        {QStringLiteral("OM2"), AddressLines({to.address, to.address2, CityWithPin(to.city, to.pin)})},
        {QStringLiteral("OT42"), toState},
        {QStringLiteral("OT43"), place},
        {QStringLiteral("OT44"), interState ? QStringLiteral("IGST") : QStringLiteral("CGST")},
        {QStringLiteral("OT45"), interState ? QVariant() : QVariant(QStringLiteral("SGST"))},
    };
}

Columns LineColumns(const LineTaxes &l, bool interState)
{
    auto rate = [](double r) { return PlainNumber(r) + QLatin1Char('%'); };
    if (interState)
        return {{QStringLiteral("N14"), l.igstAmt}, {QStringLiteral("T20"), rate(l.igstRate)},
                {QStringLiteral("N15"), QVariant()}, {QStringLiteral("T21"), QVariant()}};
    return {{QStringLiteral("N14"), l.cgstAmt}, {QStringLiteral("T20"), rate(l.cgstRate)},
            {QStringLiteral("N15"), l.sgstAmt}, {QStringLiteral("T21"), rate(l.sgstRate)}};
}

}  // namespace TaxInvoice
