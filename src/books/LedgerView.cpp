#include "books/LedgerView.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"

namespace LedgerView {

namespace LedgerViewParts {

double number(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The books filter of the period's lines, with the same reading of ON5 as
// the balance service (an empty mark is the main books).
QString booksFilter(View view)
{
    switch (view) {
    case View::Main:
        return QStringLiteral(" AND (ON5 IS NULL OR ON5 = 0 OR ON5 = '')");
    case View::My:
        return QStringLiteral(" AND ON5 = 1");
    case View::Full:
        break;
    }
    return QString();
}

}  // namespace LedgerViewParts

std::optional<Columns> ColumnsOf(const QString &entryType)
{
    if (entryType.isEmpty() || entryType == QLatin1String("N.A"))
        return Columns::NA;
    if (entryType == QLatin1String("Unit"))
        return Columns::Unit;
    if (entryType == QLatin1String("Weight"))
        return Columns::Weight;
    if (entryType == QLatin1String("Both"))
        return Columns::Both;
    return std::nullopt;
}

std::array<int, 10> ColumnTwips(Columns columns)
{
    switch (columns) {
    case Columns::NA:
        return {0, 1350, 1000, 2800, 4200, 0, 0, 1700, 1700, 2000};
    case Columns::Unit:
        return {0, 1200, 1000, 3000, 2500, 1500, 0, 1600, 1600, 1800};
    case Columns::Weight:
        return {0, 1200, 1000, 3000, 4000, 0, 1500, 1600, 1600, 1800};
    case Columns::Both:
        return {0, 1200, 1000, 3000, 2600, 800, 1000, 1600, 1600, 1800};
    }
    return {};
}

QStringList BaseHeadings(Columns columns)
{
    return {columns == Columns::NA ? QStringLiteral("ID") : QStringLiteral("id"),
            QStringLiteral("Date"),
            QStringLiteral("Type"),
            QStringLiteral("Name"),
            QStringLiteral("Particulars"),
            QStringLiteral("Unit"),
            QStringLiteral("Weight"),
            QStringLiteral("Debit"),
            QStringLiteral("Credit"),
            QStringLiteral("Balance")};
}

View ViewOf(const QString &tranType)
{
    if (tranType == QLatin1String("MY LEDGER"))
        return View::My;
    if (tranType == QLatin1String("FULL LEDGER"))
        return View::Full;
    return View::Main;
}

QString HeaderPrefix(View view)
{
    switch (view) {
    case View::My:
        return QStringLiteral("MY LEDGER : ");
    case View::Full:
        return QStringLiteral("FULL LEDGER : ");
    case View::Main:
        break;
    }
    return QStringLiteral("LEDGER : ");
}

QString NextViewText(const QString &tranType)
{
    if (tranType == QLatin1String("LEDGER"))
        return QStringLiteral("MY LEDGER");
    if (tranType == QLatin1String("MY LEDGER"))
        return QStringLiteral("FULL LEDGER");
    if (tranType == QLatin1String("FULL LEDGER"))
        return QStringLiteral("LEDGER");
    return QString();
}

QString BalanceText(double balance)
{
    const double b = Round15(balance);
    return b > 0 ? Format2(b) + QStringLiteral(" Dr.") : Format2(-b) + QStringLiteral(" Cr.");
}

QString EntriesText(int position, int count)
{
    return QStringLiteral("%1  \\  %2").arg(position).arg(count);
}

QString ItemText(const QString &itemName, double qty, double altQty, const QString &per, double price, double subtotal)
{
    return QStringLiteral("       ") + itemName + QStringLiteral("          ") + PlainNumber(qty) + QStringLiteral(" (") +
           PlainNumber(altQty) + QStringLiteral(") ") + per + QStringLiteral(" @ ") + PlainNumber(price) +
           QStringLiteral(" = ") + Format2(subtotal);
}

Result Load(const Db &db, const Request &request)
{
    using namespace LedgerViewParts;
    Result r;
    // The opening: the main view counts the earlier main-books lines only,
    // so that its closing balance is the one the final accounts use.
    const Balance::Variant openingVariant{Balance::Opening::BySide,
                                          request.view == View::Main ? Balance::Books::Main : Balance::Books::Full,
                                          Balance::Bound::Before};
    const std::optional<double> opening = Balance::OfAccount(db, request.accountId, openingVariant, request.from);
    if (!opening)
        throw DbError(3021, QStringLiteral("No current record."));
    double b = *opening;

    Line open;
    open.kind = LineKind::Opening;
    open.cells[Date] = FormatDMY(request.from);
    open.cells[Name] = QStringLiteral("Opening Balance");
    if (b > 0) {
        open.cells[Debit] = Format2(b);
        open.cells[RunningBalance] = Format2(b) + QStringLiteral(" Dr.");
    } else {
        open.cells[Credit] = Format2(-b);
        open.cells[RunningBalance] = Format2(-b) + QStringLiteral(" Cr.");
    }
    r.lines << open;

    const QString filter = booksFilter(request.view);
    const QVariantList params{request.accountId, DbValue::toIsoDate(request.from),
                              DbValue::toIsoDate(request.to.addDays(1))};

    // Item lines of the period's vouchers, read at once and handed out by voucher.
    QHash<qint64, QStringList> items;
    if (request.itemDetails) {
        QSqlQuery iq = db.query(
            QStringLiteral("SELECT VoucherID, ItemName, Qty, AltQty, Per, SelectedPrice, SubTotal FROM Inventory "
                           "WHERE VoucherID IN (SELECT VoucherID FROM Ledger WHERE AccountID = ? AND EntryDate >= ? "
                           "AND EntryDate < ?%1) ORDER BY VoucherID, rowid")
                .arg(filter),
            params);
        while (iq.next())
            items[iq.value(0).toLongLong()] << ItemText(iq.value(1).toString(), number(iq.value(2)), number(iq.value(3)),
                                                        iq.value(4).toString(), number(iq.value(5)), number(iq.value(6)));
    }

    // Dates are ISO text: the day after the period's end bounds it, so a
    // stored time of day still counts on its day.
    QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, EntryDate, TranType, OT5, OM6, unit, Weight, Amount, DC "
                                          "FROM Ledger WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ?%1 "
                                          "ORDER BY EntryDate, VoucherID, rowid")
                               .arg(filter),
                           params);
    while (q.next()) {
        Line l;
        l.kind = LineKind::Posting;
        l.voucherId = q.value(0).toLongLong();
        l.cells[Id] = QString::number(l.voucherId);
        l.cells[Date] = FormatDMY(DbValue::fromStoredDate(q.value(1)));
        l.cells[Type] = GetShortVchType(q.value(2).toString());
        l.cells[Name] = q.value(3).toString();
        l.cells[Particulars] = q.value(4).toString();
        l.cells[Unit] = PlainNumber(number(q.value(5)));
        l.cells[Weight] = PlainNumber(number(q.value(6)));
        const double amount = number(q.value(7));
        // The side is exactly "D"; anything else is a credit.
        const bool debit = q.value(8).toString() == QLatin1String("D");
        (debit ? l.cells[Debit] : l.cells[Credit]) = Format2(amount);
        b = Round15(debit ? b + amount : b - amount);
        l.cells[RunningBalance] = BalanceText(b);
        r.lines << l;
        ++r.postings;
        const auto it = items.constFind(l.voucherId);
        if (it != items.constEnd()) {
            for (const QString &text : *it) {
                Line item;
                item.kind = LineKind::Item;
                item.voucherId = l.voucherId;
                item.cells[Id] = l.cells[Id];
                item.cells[Particulars] = text;
                r.lines << item;
            }
        }
    }
    r.totals = TotAmt(r.lines);
    r.closing = b;
    r.balance = BalanceText(b);
    return r;
}

Totals TotAmt(const QList<Line> &lines)
{
    double unit = 0, weight = 0, debit = 0, credit = 0;
    Totals t;
    for (const Line &l : lines) {
        unit = Round15(unit + Val(l.cells[Unit]));
        weight = Round15(weight + Val(l.cells[Weight]));
        debit = Round15(debit + Val(l.cells[Debit]));
        credit = Round15(credit + Val(l.cells[Credit]));
        if (!l.cells[Debit].isEmpty())
            ++t.debitCount;
        if (!l.cells[Credit].isEmpty())
            ++t.creditCount;
    }
    t.unit = PlainNumber(unit);
    t.weight = PlainNumber(weight);
    t.debit = Format2(debit);
    t.credit = Format2(credit);
    return t;
}

QStringList Headings(Columns columns, const Totals &totals)
{
    QStringList h = BaseHeadings(columns);
    h[Debit] = QStringLiteral("Debit (%1)").arg(totals.debitCount);
    h[Credit] = QStringLiteral("Credit (%1)").arg(totals.creditCount);
    return h;
}

}  // namespace LedgerView
