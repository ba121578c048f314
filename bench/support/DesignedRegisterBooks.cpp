/*
 * Writes random sale bills over the items and batches already in the database. Items and batches
 * are read into memory first; one transaction then fills missing texts and adds the bills. Each
 * bill's lines are inserted before its voucher row, because the voucher carries sums gathered from
 * those lines. The two insert statements are prepared once and bound anew for each row. The same
 * seed over the same items and batches draws the same bills.
 */
#include "support/DesignedRegisterBooks.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <cmath>
#include <random>

#include "common/Db.h"

namespace designed_register_books {

QSqlQuery prepared(const Db &db, const char *sql)
{
    QSqlQuery q(db.database());
    q.prepare(QString::fromLatin1(sql));
    return q;
}

// Binds by position, so the values must stand in the order of the question marks. A failed run
// throws DbError, which leaves the bill loop before its commit.
void runBound(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        throw DbError(0, q.lastError().text());
}

}  // namespace designed_register_books

qint64 AddDesignedRegisterSales(const Db &db, qint64 lines, const QDate &yearStart, std::uint32_t seed)
{
    using namespace designed_register_books;
    std::mt19937 rng(seed);
    QList<std::pair<qint64, QString>> items;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, ItemName FROM Items ORDER BY ItemID"));
        while (q.next())
            items.append({q.value(0).toLongLong(), q.value(1).toString()});
    }
    // Grouped by item once, so that picking a batch for a line needs no query.
    QHash<qint64, QList<qint64>> batches;
    {
        QSqlQuery q = db.query(QStringLiteral("SELECT ItemID, BatchID FROM Batch ORDER BY BatchID"));
        while (q.next())
            batches[q.value(0).toLongLong()].append(q.value(1).toLongLong());
    }
    // Without items the modulo by the list size below would divide by zero; nothing is written and
    // zero bills are reported.
    if (items.isEmpty())
        return 0;
    static const char *const towns[] = {"Jaipur", "Delhi", "Agra", "Surat", "Pune"};
    static const char *const agents[] = {"Ramesh", "Suresh", "Kavita", "Imran"};
    DbTransaction t(db);
    // Only batches without an OT1 are touched, so texts from an earlier run stay. Batch 12 becomes
    // 'Colour 5' and 'Size 2'.
    db.exec(QStringLiteral("UPDATE Batch SET OT1 = 'Colour ' || (BatchID % 7), OT2 = 'Size ' || (BatchID % 5) "
                           "WHERE OT1 IS NULL"));
    db.exec(QStringLiteral("UPDATE Items SET SaltName = 'Fabric ' || (ItemID % 9) WHERE SaltName IS NULL"));
    QSqlQuery vch = prepared(db, "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, SubType, VchNo, "
                                 "PaymentTerms, PurchaseBillNo, TotalAmount, BasicAmount, VatAmount, LongNarration, "
                                 "Transport, FarmerName, Address, ContactNo1, BrokerName, OT11) "
                                 "VALUES (?,?,'Sale','Target',?,?,?,?,?,?,?,?,?,?,?,?,?)");
    QSqlQuery inv = prepared(db, "INSERT INTO Inventory (TransactionID, VoucherID, EntryDate, VchNo, TransactionType, "
                                 "SubType, AccountName, PartyName, BrokerName, ItemId, ItemName, ItemCompanyName, "
                                 "ItemGroupName, BatchID, BatchNo, Qty, Free, SelectedPrice, Price, BasicAmount, "
                                 "DiscountRate, DiscountAmt, TaxableAmt, TaxPercentage, TaxAmount, SubTotal) "
                                 "VALUES (?,?,?,?,'Sale','Target',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Both ids are read once and then counted up in memory, so nothing else may add vouchers or
    // inventory lines during the loop.
    qint64 voucherId = db.NextIdMaxPlusOne(QStringLiteral("Voucher"), QStringLiteral("VoucherID"));
    qint64 lineId = db.NextIdMaxPlusOne(QStringLiteral("Inventory"), QStringLiteral("TransactionID"));
    qint64 written = 0, bills = 0, vchNo = 100000;
    while (written < lines) {
        // The draw of 2 to 5 is cut to the lines still wanted, so the total is met exactly: with 3
        // left, a draw of 5 gives 3. The last bill may therefore have a single line.
        const int count = int(std::min<qint64>(2 + rng() % 4, lines - written));
        const QString iso = DbValue::toIsoDate(yearStart.addDays(rng() % 365));
        const QString party = QStringLiteral("Customer %1").arg(rng() % 900 + 1);
        const QString agent = QString::fromLatin1(agents[rng() % 4]);
        double basic = 0, tax = 0;
        for (int l = 0; l < count; ++l) {
            const auto &[item, name] = items.at(int(rng() % items.size()));
            const QList<qint64> &b = batches.value(item);
            // An item without batches gets a null BatchID, which reads as 0 further down and gives
            // the batch number "B-0".
            const QVariant batch = b.isEmpty() ? QVariant() : QVariant(b.at(int(rng() % b.size())));
            const double qty = 1 + rng() % 6, price = 100 + rng() % 4900;
            // Discount is 2 percent of the amount and tax 5 percent of the rest, both rounded to
            // two decimals: 3 pieces at 1000 give 3000, discount 60, taxable 2940, tax 147 and a
            // line total of 3087.
            const double amount = qty * price, discount = std::round(amount * 2) / 100.0;
            const double taxable = amount - discount, lineTax = std::round(taxable * 5) / 100.0;
            basic += amount;
            tax += lineTax;
            runBound(inv, {lineId++, voucherId, iso, vchNo, party, party, agent, item, name,
                           QStringLiteral("Maker %1").arg(item % 12), QStringLiteral("Group %1").arg(item % 8), batch,
                           QStringLiteral("B-%1").arg(batch.toLongLong()), qty, l == 0 ? 1.0 : 0.0, price, price * 0.98,
                           amount, 2.0, discount, taxable, 5.0, lineTax, taxable + lineTax});
        }
        // Every third bill, starting with the first, is a cash bill; the narration repeats after
        // 40 bills.
        runBound(vch, {voucherId, iso, vchNo, bills % 3 ? "Credit" : "Cash", QStringLiteral("INV-%1").arg(vchNo),
                       basic + tax, basic, tax, QStringLiteral("Festive order %1").arg(bills % 40),
                       QStringLiteral("Road Lines"), party, QString::fromLatin1(towns[bills % 5]),
                       QStringLiteral("98%1").arg(10000000 + bills), agent, QStringLiteral("Fitting %1").arg(bills % 3)});
        ++voucherId;
        ++vchNo;
        ++bills;
        written += count;
    }
    t.commit();
    return bills;
}
