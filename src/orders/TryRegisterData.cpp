/*
 * Lists the orders that have a line marked Due and fall on one try or delivery day, and supplies
 * what hangs on that list: stitching lines, measurements, the printed register and reminders.
 * LoadOrders fixes the eleven text columns of an OrderRow, and StagePrint and BuildReminders read
 * them by position. LoadLineMeasurements needs a voucher id with a transaction id, the pair
 * LoadStitchLines puts in each of its rows. CompleteDate and StartDate work out a day from typed
 * text or from the stored due dates and the financial year.
 */
#include "orders/TryRegisterData.h"

#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/ReportSending.h"

namespace TryRegister {

namespace try_register_data {

QString shownDate(const QVariant &v)
{
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? FormatDMY(d) : QString();
}

QString amount(const QVariant &v)
{
    return Format2(v.isNull() ? 0.0 : v.toDouble());
}

QString plain(const QVariant &v)
{
    return PlainNumber(v.isNull() ? 0.0 : v.toDouble());
}

// An invalid limit leaves that side open, while an invalid d is never within. Callers rely on this
// to test a date that may not exist.
bool within(const QDate &d, const QDate &lo, const QDate &hi)
{
    return d.isValid() && (!lo.isValid() || d >= lo) && (!hi.isValid() || d <= hi);
}

}  // namespace try_register_data

QString ModeCaption(Mode mode)
{
    return mode == Mode::TryDate ? QStringLiteral("TRY DATE REGISTER") : QStringLiteral("DELIVERY DATE REG.");
}

const QStringList &SearchChoices()
{
    static const QStringList choices{"OrderNo", "AccountName", "Mobile", "ItemName", "DeliveryMode"};
    return choices;
}

QList<OrderRow> LoadOrders(const Db &db, Mode mode, const QDate &day, const QList<Search> &searches)
{
    using namespace try_register_data;
    // A column name cannot be bound as a parameter, so it is put into the SQL text from one of two
    // literals. The day is bound first because its placeholder stands before those of the
    // searches.
    const QString dateColumn = mode == Mode::TryDate ? QStringLiteral("v.OD1") : QStringLiteral("v.DueDate");
    QVariantList params{DbValue::isoDate(day)};
    QString narrowed;
    for (const Search &s : searches) {
        if (s.text.isEmpty())
            continue;
        const QString like = QStringLiteral(" LIKE ? ESCAPE '\\'");
        QString c;
        if (s.choice == QLatin1String("OrderNo"))
            c = QStringLiteral("coalesce(v.PurchaseBillNo, '')") + like;
        else if (s.choice == QLatin1String("AccountName"))
            c = QStringLiteral("coalesce(v.AccountName, '')") + like;
        else if (s.choice == QLatin1String("Mobile"))
            c = QStringLiteral("v.AccountID IN (SELECT AccountID FROM Account WHERE mobile") + like + QLatin1Char(')');
        else if (s.choice == QLatin1String("ItemName"))
            c = QStringLiteral("v.VoucherID IN (SELECT VoucherID FROM Inventory WHERE ItemName") + like + QLatin1Char(')');
        else if (s.choice == QLatin1String("DeliveryMode"))
            c = QStringLiteral("coalesce(v.SupplierName, '')") + like;
        else
            continue;
        // Condition and parameter are added together. An empty text or an unknown choice has
        // already skipped both, which keeps the placeholders and the values equal in number.
        // Several searches narrow each other.
        narrowed += QStringLiteral(" AND ") + c;
        // The percent sign is added after likeLiteral has treated the text, so it stays a
        // wildcard. The match is on the beginning: "Ram" finds "Ramesh" but not "Sitaram".
        params << DbPattern::likeLiteral(s.text) + QLatin1Char('%');
    }
    // EXISTS lists an order once however many due lines it has, where a join would repeat it. The
    // mobile comes from a subquery for the same reason, and an order without a matching account
    // keeps its row.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, v.EntryDate, coalesce(v.PurchaseBillNo, ''), coalesce(v.AccountName, ''), "
                       "coalesce(v.SupplierName, ''), v.OD1, v.DueDate, v.TotalAmount, v.CommittedAmt, v.ON12, "
                       "coalesce((SELECT a.mobile FROM Account a WHERE a.AccountID = v.AccountID LIMIT 1), '') "
                       "FROM Voucher v WHERE v.TransactionType = 'Order' AND %1 = ? "
                       "AND EXISTS (SELECT 1 FROM Inventory i WHERE i.OT39 = 'Due' AND i.VoucherID = v.VoucherID)%2 "
                       "ORDER BY v.EntryDate, v.VchNo, v.VoucherID")
            .arg(dateColumn, narrowed),
        params);
    QList<OrderRow> out;
    while (q.next()) {
        OrderRow r;
        r.voucherId = q.value(0).toLongLong();
        r.columns << QString::number(r.voucherId) << shownDate(q.value(1)) << q.value(2).toString() << q.value(3).toString()
                  << q.value(4).toString() << shownDate(q.value(5)) << shownDate(q.value(6)) << amount(q.value(7))
                  << amount(q.value(8)) << amount(q.value(9)) << q.value(10).toString();
        out << r;
    }
    return out;
}

QList<LineRow> LoadStitchLines(const Db &db, qint64 voucherId)
{
    using namespace try_register_data;
    QSqlQuery q = db.query(QStringLiteral("SELECT VoucherID, ItemId, coalesce(ItemName, ''), coalesce(Specification, ''), Qty, "
                                          "SelectedPrice, BasicAmount, DiscountRate, DiscountAmt, Subtotal, TransactionID "
                                          "FROM Inventory WHERE VoucherID = ? AND SaltName = 'O' ORDER BY rowid"),
                           {voucherId});
    QList<LineRow> out;
    while (q.next()) {
        LineRow r;
        r.voucherId = q.value(0).toLongLong();
        r.itemId = q.value(1).toLongLong();
        r.transactionId = q.value(10).toLongLong();
        // List positions follow the query's, 0 to 10. The transaction id is kept both as a number
        // and as the last text column.
        r.columns << QString::number(r.voucherId) << QString::number(r.itemId) << q.value(2).toString()
                  << q.value(3).toString() << plain(q.value(4)) << amount(q.value(5)) << amount(q.value(6))
                  << plain(q.value(7)) << amount(q.value(8)) << amount(q.value(9)) << QString::number(r.transactionId);
        out << r;
    }
    return out;
}

QList<MeasurementRow> LoadLineMeasurements(const Db &db, qint64 voucherId, qint64 transactionId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT ItemId, coalesce(OT1, ''), coalesce(OT2, ''), coalesce(OT3, '') "
                                          "FROM Transaction1 WHERE VoucherID = ? AND ON1 = ? ORDER BY rowid"),
                           {voucherId, transactionId});
    QList<MeasurementRow> out;
    // A NULL item id is given as empty text, since converting it directly would show "0".
    while (q.next())
        out << MeasurementRow{q.value(0).isNull() ? QString() : QString::number(q.value(0).toLongLong()),
                              q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return out;
}

DateEntry CompleteDate(const QString &typed, const QDate &minDate, const QDate &maxDate, int fyStartYear, int fyEndYear)
{
    using namespace try_register_data;
    // Only the day and month of the entry are used; a typed year is dropped. With limits of 1
    // April 2024 to 31 March 2025, 15-5 gives 15 May 2024, while 10-2 lies before the first limit
    // in 2024 and becomes 10 February 2025.
    QString t = typed.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    int day = 0, month = 0;
    const QDate parsed = ParseUserDate(t);
    if (parsed.isValid()) {
        day = parsed.day();
        month = parsed.month();
    } else {
        // A day and month that make no date in the current year (29-2) may
        // still make one in a year of the financial year.
        static const QRegularExpression dm(QStringLiteral("^(\\d{1,2})[-/](\\d{1,2})$"));
        const QRegularExpressionMatch m = dm.match(t);
        if (!m.hasMatch())
            return {};
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
    }
    const QDate inStart(fyStartYear, month, day);
    DateEntry e;
    // An impossible date in the start year also fails within: for the years 2023 and 2024, 29-2
    // has no date in 2023 and gives 29 February 2024.
    e.date = within(inStart, minDate, maxDate) ? inStart : QDate(fyEndYear, month, day);
    // An entry such as 31-2 fits the pattern but exists in neither year, so it comes back as a
    // default entry.
    if (!e.date.isValid())
        return {};
    e.valid = true;
    e.boxText = FormatDMY(e.date);
    return e;
}

// Prefers the latest due date of any voucher, orders or not, if it lies in the financial year;
// otherwise today is held to the year's limits. With a year ending 31 March 2025, no usable due
// date and today 10 June 2025, the register starts on 31 March 2025.
QDate StartDate(const Db &db, const QDate &fyStart, const QDate &fyEnd, const QDate &today)
{
    using namespace try_register_data;
    QDate latest;
    try {
        latest = DbValue::fromStoredDate(db.scalar(QStringLiteral("SELECT max(DueDate) FROM Voucher")));
    } catch (const std::exception &) {
        // An unreadable table leaves the register on today.
    }
    if (within(latest, fyStart, fyEnd))
        return latest;
    if (fyStart.isValid() && today < fyStart)
        return fyStart;
    if (fyEnd.isValid() && today > fyEnd)
        return fyEnd;
    return today;
}

int StagePrint(const Db &catalog, const Db &company, const QList<OrderRow> &rows, const QString &header,
               const QDate &day)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = header + QStringLiteral(" Date : ") + FormatDMY(day);
    head.period = QString();
    // The company's GSTIN heads this register.
    head.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    // Only the last entry of the copied list is replaced, so the standard header must not be empty
    // and its last place must remain the one meant for this value.
    head.companyColumns.last() = QStringLiteral("DutyType");
    static const char *const texts[6] = {"t1", "t2", "t3", "t4", "T5", "T6"};
    QList<ReportPrintPipeline::StageRow> staged;
    for (const OrderRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        // Columns 1 to 6 go out as text, the id in column 0 being left out. Columns 7 to 9 follow
        // as numbers in N2 to N4, so the total amount in column 7 becomes N2.
        for (int c = 0; c < 6; ++c)
            s.values << qMakePair(QString::fromLatin1(texts[c]), QVariant(r.columns.value(c + 1)));
        for (int c = 0; c < 3; ++c)
            s.values << qMakePair(QStringLiteral("N%1").arg(c + 2), QVariant(Val(r.columns.value(c + 7))));
        // One query runs for each order and takes its first stored line of any kind, not just a
        // stitching line. An order without lines gets no M2 value.
        QSqlQuery first = company.query(QStringLiteral("SELECT coalesce(ItemName, '') FROM Inventory WHERE VoucherID = ? "
                                                       "ORDER BY rowid LIMIT 1"),
                                        {r.voucherId});
        if (first.next())
            s.values << qMakePair(QStringLiteral("M2"), QVariant(QStringLiteral(",") + first.value(0).toString()));
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    return int(staged.size());
}

QList<Reminder> BuildReminders(const QList<OrderRow> &tickedRows, const QString &message, const QString &isdCode)
{
    QList<Reminder> out;
    for (const OrderRow &r : tickedRows) {
        // Column 10 is the mobile LoadOrders placed last. Rows without one are skipped, so the
        // result can be shorter than the ticked list, and two orders of one customer give two
        // reminders.
        const QString mobile = r.columns.value(10);
        if (mobile.isEmpty())
            continue;
        out << Reminder{ReportSending::WhatsAppNumber(isdCode, mobile), message};
    }
    return out;
}

}  // namespace TryRegister
