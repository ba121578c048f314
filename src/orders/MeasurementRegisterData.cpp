/*
 * Builds the register's query from a date condition and up to three searches, runs it directly
 * through the SQLite C interface, and turns finished lines into print rows. Load lets the clause
 * text and the list of values grow side by side, because the placeholders are bound by position.
 * It then blanks the order's own cells on the follow-up rows of a group. StagePrint starts from
 * those shown lines, looks up party and tax figures once per order in a cache that lives for one
 * call, and hands the result to ReportPrintPipeline.
 */
#include "orders/MeasurementRegisterData.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <memory>
#include <sqlite3.h>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"

namespace MeasurementRegister {

namespace measurement_register_data {

// The condition of one search mode on a measurement row t; the pattern is
// bound as the first argument of ACCESSLIKE.
QString condition(const QString &mode)
{
    // The mode selects one of these fixed fragments, so no typed text enters the SQL. Each
    // fragment holds exactly one placeholder, and Load relies on that when it adds one value per
    // condition.
    if (mode == QLatin1String("CustomerName"))
        return QStringLiteral("ACCESSLIKE(?, t.AccountName)");
    if (mode == QLatin1String("ItemName"))
        return QStringLiteral("ACCESSLIKE(?, t.ItemName)");
    if (mode == QLatin1String("OrderNo"))
        return QStringLiteral("ACCESSLIKE(?, CAST(CAST(t.VchNo AS INTEGER) AS TEXT))");
    if (mode == QLatin1String("Mobile"))
        return QStringLiteral("t.AccountID IN (SELECT AccountID FROM Account WHERE ACCESSLIKE(?, mobile))");
    if (mode == QLatin1String("DeliveryMode"))
        return QStringLiteral("t.VoucherID IN (SELECT VoucherID FROM Voucher WHERE ACCESSLIKE(?, SupplierName))");
    // An unknown mode gives an empty text, which Load takes as no condition at all, not as a
    // condition that matches nothing.
    return QString();
}

}  // namespace measurement_register_data

const QStringList &SearchModes()
{
    static const QStringList modes{"CustomerName", "Mobile", "ItemName", "OrderNo", "DeliveryMode"};
    return modes;
}

QList<Line> Load(const Db &db, const QDate &from, const QDate &to, const std::array<Search, 3> &searches)
{
    // The date condition opens the clause, so its values must also open the parameter list; the
    // searches follow in the same order in both.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("t.EntryDate"), from, to);
    QString where = QStringLiteral("t.TransactionType = 'Order' AND ") + days.condition;
    QVariantList params = days.values;
    for (const Search &s : searches) {
        const QString c = measurement_register_data::condition(s.mode);
        if (s.text.isEmpty() || c.isEmpty())
            continue;
        where += QStringLiteral(" AND ") + c;
        // The star turns the text into a prefix search: "Ra" is bound as "Ra*".
        params << s.text + QLatin1Char('*');
    }
    // The order's number and the customer's mobile come with every row, so a
    // year of orders is read in one pass without a look-up per group. The
    // rows are read straight from the engine: a year holds some 200,000.
    const QByteArray sql =
        QStringLiteral("SELECT t.VoucherID, t.EntryDate, v.PurchaseBillNo, t.AccountName, a.mobile, t.ItemName, t.OT1, "
                       "t.OT2, t.OT3 FROM Transaction1 t "
                       "LEFT JOIN Voucher v ON v.VoucherID = t.VoucherID "
                       "LEFT JOIN Account a ON a.AccountID = t.AccountID "
                       "WHERE %1 ORDER BY t.EntryDate, t.VchNo, t.ON2")
            .arg(where)
            .toUtf8();
    sqlite3 *h = db.handle();
    sqlite3_stmt *st = nullptr;
    if (!h || sqlite3_prepare_v2(h, sql.constData(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK)
        throw DbError(h ? sqlite3_errcode(h) : 0, h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("No database"));
    // The guard owns the statement from here on, so it is finalized on the normal return and also
    // when a DbError leaves the function further down.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> finalize(st, sqlite3_finalize);
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray p = params.at(i).toString().toUtf8();
        // SQLite counts parameters from 1, the list from 0. SQLITE_TRANSIENT makes SQLite copy the
        // bytes, which is needed because p is destroyed at the end of each pass, before the
        // statement is stepped.
        sqlite3_bind_text(st, i + 1, p.constData(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
    }
    auto text = [st](int c) {
        const auto *u = static_cast<const char16_t *>(sqlite3_column_text16(st, c));
        // The byte count is asked for after the UTF-16 text, so it refers to that form; half of it
        // is the length in code units. A NULL column becomes an empty text.
        return u ? QString::fromUtf16(u, sqlite3_column_bytes16(st, c) / 2) : QString();
    };
    QList<Line> out;
    // The flag below covers an order whose ID equals this starting value. With IDs 7, 7, 9, 7 in
    // sequence, the first, third and fourth rows carry the order's cells.
    qint64 previous = 0;
    bool first = true;
    int rc;
    while ((rc = db.step(st)) == SQLITE_ROW) {
        Line l;
        l.voucherId = sqlite3_column_int64(st, 0);
        l.columns.reserve(9);
        l.columns << QString::number(l.voucherId);
        // Every change of order between neighbouring rows starts a group.
        if (first || l.voucherId != previous) {
            const QDate d = DbValue::fromStoredDate(text(1));
            l.columns << (d.isValid() ? FormatDMY(d) : QString()) << text(2) << text(3) << text(4);
            previous = l.voucherId;
            first = false;
        } else {
            // Four empty cells stand in for date, number, name and mobile, so the item columns sit
            // at positions 5 to 8 in every line.
            l.columns << QString() << QString() << QString() << QString();
        }
        for (int c = 5; c <= 8; ++c)
            l.columns << text(c);
        out << l;
    }
    // The loop also ends on an error code. Throwing here keeps a read that broke off from passing
    // as a complete, shorter register.
    if (rc != SQLITE_DONE)
        throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    return out;
}

int StagePrint(const Db &catalog, const Db &company, const QList<Line> &lines, const QString &header,
               const QDate &from, const QDate &to)
{
    ReportPrintPipeline::StageHeader head;
    head.heading = header + QStringLiteral("From : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    head.period = QString();
    head.companyColumns = ReportPrintPipeline::StandardCompanyHeader();
    head.companyColumns.last() = QStringLiteral("DutyType");

    // The party and the totals of each order, read once per order.
    struct OrderCells {
        QList<QPair<QString, QVariant>> party, totals;
    };
    QHash<qint64, OrderCells> orders;
    // The reference points into the hash, and a later insert may move its entries. The loop below
    // copies the cells before it asks for the next order. A voucher that is not found is cached
    // with empty lists, so it is not queried again.
    auto cellsOf = [&](qint64 voucherId) -> const OrderCells & {
        auto it = orders.find(voucherId);
        if (it != orders.end())
            return *it;
        OrderCells c;
        QSqlQuery v = company.query(QStringLiteral("SELECT PartyID, SGSTAmount, CGSTAmount, IGSTAmount, ValueOfGoods, TotalQty "
                                                   "FROM Voucher WHERE VoucherID = ?"),
                                    {voucherId});
        if (v.next()) {
            static const char *const totalColumns[5] = {"T29", "T30", "T31", "T32", "T33"};
            // Result column 0 is the party, so the five totals start at column 1. They are filled
            // even when the party is NULL or its account is not found.
            for (int i = 0; i < 5; ++i)
                c.totals << qMakePair(QString::fromLatin1(totalColumns[i]),
                                      QVariant(PlainNumber(v.value(i + 1).isNull() ? 0.0 : v.value(i + 1).toDouble())));
            QSqlQuery a = company.query(QStringLiteral("SELECT AccountsGroupName, Address, Address2, City, State, mobile, OT21, "
                                                       "OT22, OT23, OT20 FROM Account WHERE AccountID = ?"),
                                        {v.value(0)});
            if (!v.value(0).isNull() && a.next()) {
                static const char *const partyColumns[10] = {"T20", "t21", "T22", "t23", "T24",
                                                             "T25", "T26", "T27", "T28", "T34"};
                for (int i = 0; i < 10; ++i)
                    c.party << qMakePair(QString::fromLatin1(partyColumns[i]), QVariant(a.value(i).toString()));
            }
        }
        return *orders.insert(voucherId, c);
    };

    static const char *const texts[8] = {"t1", "t2", "t3", "t4", "T5", "T6", "T7", "T8"};
    QList<ReportPrintPipeline::StageRow> staged;
    staged.reserve(lines.size());
    for (const Line &l : lines) {
        ReportPrintPipeline::StageRow s;
        // Column 0, the ID, is not printed: t1 takes column 1 and T8 takes column 8. value() gives
        // an empty text if a line holds fewer columns.
        for (int c = 0; c < 8; ++c)
            s.values << qMakePair(QString::fromLatin1(texts[c]), QVariant(l.columns.value(c + 1)));
        const OrderCells &o = cellsOf(l.voucherId);
        s.values << o.party << o.totals;
        staged << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, staged, head);
    return int(staged.size());
}

}  // namespace MeasurementRegister
