#include <gtest/gtest.h>

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "support/OldLayouts.h"
#include "support/TestEnv.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/UpgradeDatabase.h"
#include "common/VoucherStore.h"
#include "masters/VoucherNumberingStore.h"
#include "common/globals.h"

namespace VoucherStore {
namespace {

class VoucherStoreTest : public CompanyTest {
protected:
    Db &db() { return gCompanyDb; }
    qint64 count(const QString &table, const QString &where = QString(), const QVariantList &p = {})
    {
        return db().scalar("SELECT count(*) FROM [" + table + "]" + (where.isEmpty() ? QString() : " WHERE " + where), p)
            .toLongLong();
    }
    double stored(qint64 account)
    {
        return db().scalar("SELECT Amount1 FROM Account WHERE AccountID = ?", {account}).toDouble();
    }
    Posting posting(qint64 account, double amount, const char *dc)
    {
        Posting p;
        p.account = *ReadAccount(db(), account);
        p.amount = amount;
        p.dc = QString::fromLatin1(dc);
        p.subType = "Target";
        return p;
    }
    // An order's writer: of a new one, or of the rewrite of one (id given).
    void startOrder(VoucherWriter &w, qint64 rewriteId)
    {
        if (rewriteId)
            w.rewrite(rewriteId, OrderRewriteSet());
        else
            w.takeNewId();
    }
    // Writes a voucher of the given postings; gives its id.
    qint64 write(const QList<Posting> &lines, qint64 rewriteId = 0)
    {
        VoucherWriter w(db());
        startOrder(w, rewriteId);
        w.insert("Voucher", {{"VoucherID", w.id()}, {"TransactionType", "Order"}, {"VchNo", 1}});
        const VoucherHead head{w.id(), QDate(2025, 5, 1), "Order"};
        for (const Posting &p : lines)
            w.post(head, p);
        w.commit();
        return w.id();
    }
};

TEST_F(VoucherStoreTest, NewKeyIsOneMoreThanTheLargestIdOfAnyVoucherTable)
{
    const struct {
        const char *table;
        const char *column;
        qint64 id;
        qint64 expected;
    } cases[] = {
        {nullptr, nullptr, 0, 1},  // empty books
        {"Voucher", "VoucherID", 7, 8},
        {"Ledger", "VoucherID", 41, 42},    // a line an older file left without its voucher
        {"Barcode", "ItemID", 90, 91},      // photographs are tied by ItemID
        {"Transaction1", "VoucherID", 5, 91},
        {"Ref", "VoucherID", 4000000000LL, 4000000001LL},  // ids are 64-bit
    };
    for (const auto &c : cases) {
        if (c.table)
            db().exec(QStringLiteral("INSERT INTO [%1] (%2) VALUES (?)").arg(c.table, c.column), {c.id});
        EXPECT_EQ(NextVoucherId(db()), c.expected) << (c.table ? c.table : "empty");
    }
}

TEST_F(VoucherStoreTest, NumberRunsWithinTheKindAndUnderTypeWiseWithinTheSaleType)
{
    const struct {
        qint64 id;
        const char *kind;
        qint64 saleType, vchNo;
    } rows[] = {
        {1, "Order", 1, 4}, {2, "Order", 2, 9}, {3, "Purchase", 1, 30}, {4, "Credit Note", 0, 3},
    };
    for (const auto &r : rows)
        db().exec("INSERT INTO Voucher (VoucherID, TransactionType, SaleTypeID, VchNo) VALUES (?,?,?,?)",
                  {r.id, r.kind, r.saleType, r.vchNo});
    EXPECT_EQ(NextVchNo(db(), "Order"), 10);
    EXPECT_EQ(NextVchNo(db(), "Order", 1), 5);
    EXPECT_EQ(NextVchNo(db(), "Order", 3), 1);
    EXPECT_EQ(NextVchNo(db(), "Delivery"), 1);        // first of its kind, whatever others hold
    EXPECT_EQ(NextVchNo(db(), "Credit Note"), 4);     // both writers of the kind share the count
    db().exec("DELETE FROM Voucher WHERE VoucherID = 2");  // the highest of its kind is taken again
    EXPECT_EQ(NextVchNo(db(), "Order"), 5);

    db().exec("DELETE FROM VoucherNumbering");
    db().exec("INSERT INTO VoucherNumbering (Sale) VALUES ('TypeWise')");
    EXPECT_EQ(NumberingMode(db(), "Sale"), "TypeWise");
    EXPECT_EQ(NumberingMode(db(), "NoSuchColumn"), "");
}

TEST_F(VoucherStoreTest, LedgerRowCopiesItsAccountAndSignsBySide)
{
    db().exec("UPDATE Account SET AccountsGroupID = 11, AccountsGroupName = 'Cash-in-hand', UnderGroupID = 11, "
              "UnderGroupName = 'Cash-in-hand' WHERE AccountID = 1");
    const struct {
        double amount;
        const char *dc;
        double amount1;
    } cases[] = {{500, "D", 500}, {500, "C", -500}, {-100, "C", 100}, {0, "C", 0}};
    for (const auto &c : cases) {
        Posting p = posting(1, c.amount, c.dc);
        const Row row = LedgerRow({9, QDate(2025, 5, 1), "Order"}, p);
        QVariantMap m;
        for (const auto &col : row)
            m[col.first] = col.second;
        EXPECT_EQ(m["Amount"].toDouble(), c.amount);
        EXPECT_EQ(m["DC"].toString(), c.dc);
        EXPECT_EQ(m["Amount1"].toDouble(), c.amount1);
        EXPECT_EQ(m["AccountsGroupID"].toLongLong(), 11);
        EXPECT_EQ(m["UnderGroupName"].toString(), "Cash-in-hand");
        EXPECT_EQ(m["EntryDate"].toString(), "2025-05-01");
        EXPECT_FALSE(m.contains("ShortNarration"));  // only when the writer sets one
    }
    EXPECT_FALSE(ReadAccount(db(), 987654).has_value());
    ASSERT_TRUE(ReadAccountByName(db(), ReadAccount(db(), 1)->name.toUpper()).has_value());  // no case
}

TEST_F(VoucherStoreTest, BalancedVoucherCommitsWithStoredBalancesOfItsAccounts)
{
    db().exec("UPDATE Account SET OpBal1 = 100, Amount1 = 100 WHERE AccountID = 1");
    db().exec("UPDATE Account SET OpBal1 = 0, Amount1 = 0 WHERE AccountID IN (4, 901, 902)");
    // 0.1 + 0.2 against 0.3 is noise, not a difference.
    const qint64 id = write({posting(1, 1050, "D"), posting(4, 999.7, "C"), posting(901, 25.1, "C"),
                             posting(902, 25.2, "C")});
    EXPECT_EQ(id, 1);
    EXPECT_EQ(count("Ledger", "VoucherID = ?", {id}), 4);
    EXPECT_DOUBLE_EQ(stored(1), 1150);
    EXPECT_DOUBLE_EQ(stored(4), -999.7);
    EXPECT_DOUBLE_EQ(stored(901), -25.1);
    const LedgerTotals t = VoucherTotals(db(), id);
    EXPECT_EQ(t.debit, 1050);
    EXPECT_EQ(t.credit, 1050);
    EXPECT_TRUE(t.balanced());
}

TEST_F(VoucherStoreTest, UnbalancedVoucherIsRefusedToThePaisaAndLeavesNothing)
{
    db().exec("UPDATE Account SET Amount1 = 7 WHERE AccountID IN (1, 4)");
    for (double credit : {999.99, 1000.01}) {
        try {
            write({posting(1, 1000, "D"), posting(4, credit, "C")});
            ADD_FAILURE() << "no refusal for " << credit;
        } catch (const VoucherError &e) {
            EXPECT_TRUE(e.text().contains("does not balance")) << e.text().toStdString();
        }
    }
    EXPECT_EQ(count("Voucher"), 0);
    EXPECT_EQ(count("Ledger"), 0);
    EXPECT_EQ(stored(1), 7);  // untouched: the refresh was rolled back with the rows
}

// A charge's amount is never below zero (its type says whether it adds or
// takes off): whichever writer stores the charge row, one below zero to the
// paisa is refused in plain words and nothing is written; the boxes' Add
// Item asks the same verdict, naming its box.
TEST_F(VoucherStoreTest, AChargeBelowZeroIsRefusedWhicheverWriterStoresIt)
{
    const struct {
        double amount;
        bool taken;
    } cases[] = {{-50, false}, {-0.01, false}, {-0.004, true}, {0, true}, {50, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ChargeAmountRefusal(QStringLiteral("Charge Amount"), c.amount).isEmpty(), c.taken);
        if (!c.taken)
            EXPECT_EQ(ChargeAmountRefusal(QStringLiteral("Charge Amount"), c.amount),
                      QStringLiteral("Charge Amount can't be less than zero."));
        const qint64 before = count("BillSundryTransaction");
        try {
            VoucherWriter w(db());
            w.takeNewId();
            w.insert("Voucher", {{"VoucherID", w.id()}, {"TransactionType", "Order"}, {"VchNo", 1}});
            const VoucherHead head{w.id(), QDate(2025, 5, 1), "Order"};
            w.post(head, posting(1, 50, "D"));
            w.post(head, posting(4, 50, "C"));
            w.insert("BillSundryTransaction", {{"VoucherID", w.id()},
                                               {"BillSundryName", "Freight "},
                                               {"BillSundryType", "+"},
                                               {"Amount", c.amount}});
            w.commit();
            EXPECT_TRUE(c.taken);
            EXPECT_EQ(count("BillSundryTransaction"), before + 1);
        } catch (const VoucherError &e) {
            EXPECT_FALSE(c.taken);
            EXPECT_EQ(e.text(), QStringLiteral("The amount of the charge \"Freight\" can't be less than zero. Its type "
                                               "(+ or -) says whether it adds to the bill or takes off it: take the "
                                               "charge back and type its amount without a minus."));
            EXPECT_EQ(count("BillSundryTransaction"), before);
        }
    }
}

// Whichever writer it comes from, a voucher that posts no amount and moves
// no stock is not written: not with no lines, not with lines of 0.00 (or of
// less than a paisa), not as the rewrite of a stored voucher.
TEST_F(VoucherStoreTest, AVoucherOfNothingIsRefusedAndLeavesNothing)
{
    const struct {
        const char *name;
        QList<double> amounts;  // debit then credit of Cash against Sales
        bool refused;
    } cases[] = {
        {"no lines", {}, true},
        {"one line of 0.00 a side", {0, 0}, true},
        {"less than a paisa", {0.001, 0.001}, true},
        {"one paisa", {0.01, 0.01}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Posting> lines;
        if (!c.amounts.isEmpty())
            lines = {posting(1, c.amounts[0], "D"), posting(4, c.amounts[1], "C")};
        const qint64 before = count("Voucher");
        try {
            write(lines);
            EXPECT_FALSE(c.refused);
        } catch (const VoucherError &e) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(e.text(), "Every amount of this voucher is zero: a voucher of nothing is not saved.");
        }
        EXPECT_EQ(count("Voucher"), before + (c.refused ? 0 : 1));
    }
    // A stored voucher rewritten to nothing keeps its rows.
    const qint64 id = write({posting(1, 10, "D"), posting(4, 10, "C")});
    EXPECT_THROW(write({posting(1, 0, "D"), posting(4, 0, "C")}, id), VoucherError);
    EXPECT_EQ(count("Ledger", "VoucherID = ? AND Amount = 10", {id}), 2);
    // Stock moved with no amount is something.
    VoucherWriter w(db());
    w.takeNewId();
    w.insert("Voucher", {{"VoucherID", w.id()}, {"TransactionType", "Order"}, {"VchNo", 9}});
    w.insert("Inventory", {{"VoucherID", w.id()}, {"ItemID", 1}, {"Qty", 2}});
    EXPECT_NO_THROW(w.commit());
}

// A proposed bill number is never one its series holds: orders and sales
// make one run, credit notes (however spelt) and sale returns another; any
// other kind is a series of its own.
TEST_F(VoucherStoreTest, AProposedBillNumberIsOneTheSeriesDoesNotHold)
{
    const struct {
        qint64 id;
        const char *kind, *billNo;
    } rows[] = {
        {1, "Sale", "ST-1"}, {2, "Order", "st-2"}, {3, "Purchase", "ST-3"}, {4, "Debit Note", "5"}, {5, "Sale", "ST-4"},
        {6, "Credit.Note", "ST-2"},
    };
    for (const auto &r : rows)
        db().exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo) VALUES (?,?,1,?)",
                  {r.id, r.kind, r.billNo});
    // Orders, sales and notes print one series per prefix: a number is
    // proposed above every one any of them carries, whatever its kind and
    // however its prefix is cased, the deleted ones' too; the voucher number
    // (`from`) is a floor. Any other kind proposes from its count.
    const struct {
        const char *kind, *prefix;
        qint64 from;
        const char *expected;
    } cases[] = {
        {"Credit Note", "ST-", 1, "ST-5"},  // above the invoices' ST-4, never their ST-1
        {"Sale Return", "ST-", 2, "ST-5"},
        {"Sale", "ST-", 1, "ST-5"},         // above the note spelt "Credit.Note" too
        {"Order", "st-", 1, "st-5"},        // a purchase's ST-3 is not ours
        {"Order", "ST-", 7, "ST-7"},
        {"Sale", "INV-", 1, "INV-1"},       // another prefix, another series
        {"Sale", "", 1, "1"},               // the debit note's 5 is not ours
        {"Debit Note", "", 5, "6"},
        {"Purchase Return", "", 5, "5"},    // a kind of its own
        {"Sale", "ST-1", 1, "ST-11"},       // a prefix ending in a digit: ST-1 + 1
    };
    for (const auto &c : cases)
        EXPECT_EQ(VoucherNumberingStore::FreeBillNo(db(), c.kind, c.prefix, c.from), c.expected) << c.kind << " from " << c.from;
    // A deleted document's number was printed: the run goes on above it.
    db().exec("INSERT INTO DeletedVoucher (VoucherID, TransactionType, VchNo, PurchaseBillNo) VALUES (9, 'Sale', 9, 'ST-9')");
    EXPECT_EQ(VoucherNumberingStore::FreeBillNo(db(), "Credit Note", "ST-", 1), "ST-10");
    EXPECT_EQ(VoucherNumberingStore::RunTop(db(), "Order", "st-"), 9);
    // A typed number past fifteen digits is no run's top.
    db().exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo) VALUES (7, 'Sale', 1, 'ST-99999999999999999999')");
    EXPECT_EQ(VoucherNumberingStore::FreeBillNo(db(), "Sale", "ST-", 1), "ST-10");
}

// The saved message of a number left to the program says what the series
// held when the save decided it again: the number shown taken by another
// document, or the series gone on past it (the number shown may be free
// still, or taken long before). Read from the books as they stand.
TEST_F(VoucherStoreTest, AMovedNumberIsToldByWhatTheSeriesHeld)
{
    const struct {
        qint64 id;
        const char *kind, *billNo;
    } rows[] = {
        {1, "Order", "1"}, {2, "Order", "51"}, {3, "Sale", "ST-1"}, {4, "Debit Note", "5"}, {5, "Sale", "ST-300"},
    };
    for (const auto &r : rows)
        db().exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo) VALUES (?,?,1,?)",
                  {r.id, r.kind, r.billNo});
    const struct {
        const char *kind, *shown, *stored, *expected;
    } cases[] = {
        {"Sale Return", "1", "52", "Saved as Bill No. 52: the series had gone on to 51 meanwhile."},
        {"Sale Return", "51", "52", "Saved as Bill No. 52: 51 was taken by an Order meanwhile."},
        {"Credit Note", "ST-53", "ST-301", "Saved as Bill No. ST-301: the series had gone on to ST-300 meanwhile."},
        {"Order", "ST-300", "ST-301", "Saved as Bill No. ST-301: ST-300 was taken by a Sale meanwhile."},
        // A kind of its own numbers by its count: the one number is the news.
        {"Debit Note", "5", "6", "Saved as Bill No. 6: 5 was taken by a Debit Note meanwhile."},
        {"Debit Note", "4", "6", "Saved as Bill No. 6: 4 was no longer the next free number when it was saved."},
        {"Sale", "ST-301", "ST-301", ""},   // stored as shown
        {"Sale", "", "ST-301", ""},         // none shown
        {"Sale", "R/1", "ST-301", ""},      // another series chosen after it was shown
    };
    for (const auto &c : cases) {
        const VoucherStore::SeriesAtSave series = VoucherNumberingStore::SeriesAt(db(), c.kind, c.shown);
        EXPECT_EQ(VoucherStore::MovedNumberNotice("Bill No.", c.shown, c.stored, series), c.expected) << c.kind << " " << c.shown;
    }
}

TEST_F(VoucherStoreTest, RewriteKeepsTheIdReplacesEveryRowAndRefreshesAccountsNoLongerPosted)
{
    db().exec("UPDATE Account SET OpBal1 = 0, Amount1 = 0 WHERE AccountID IN (1, 4, 32)");
    const qint64 id = write({posting(1, 500, "D"), posting(4, 500, "C")});
    db().exec("INSERT INTO Inventory (VoucherID, TransactionID) VALUES (?, 1)", {id});
    db().exec("INSERT INTO Barcode (ItemID, OT1) VALUES (?, 'Front')", {id});
    EXPECT_DOUBLE_EQ(stored(1), 500);

    write({posting(32, 300, "D"), posting(4, 300, "C")}, id);
    EXPECT_EQ(count("Voucher"), 1);
    EXPECT_EQ(count("Ledger", "VoucherID = ?", {id}), 2);
    EXPECT_EQ(count("Inventory"), 0);
    EXPECT_EQ(count("Barcode"), 0);
    EXPECT_DOUBLE_EQ(stored(1), 0);  // un-posted by the rewrite
    EXPECT_DOUBLE_EQ(stored(32), 300);
    EXPECT_DOUBLE_EQ(stored(4), -300);
}

// A rewrite keeps each ledger and stock line in its row, in its order, and
// writes only what changed: the lines a voucher saved again unchanged are not
// written at all; a changed, added or removed line leaves the rows, their
// order and the sums exactly as removing the old lines and adding the new
// ones would (a column another writer filled in, which the new line leaves
// out, is emptied; a figure given as text is stored as its column takes it).
TEST_F(VoucherStoreTest, ARewriteKeepsEachLineInItsRowAndWritesOnlyWhatChanged)
{
    const auto item = [](int n, const QVariant &qty) {
        return Row{{"VoucherID", 0}, {"ItemId", 7}, {"BatchID", n}, {"EntryDate", "2025-05-01"},
                   {"TransactionType", "Order"}, {"RDFRate", qty}, {"ItemName", QStringLiteral("Shirt %1").arg(n)}};
    };
    struct Case {
        const char *name;
        QList<QPair<qint64, double>> lines;  // account, signed amount
        QList<QVariant> items;               // quantities of the stock lines
        qint64 writes;                       // lines written: changed, added or removed
    };
    const QList<Case> cases{
        {"saved again as it was", {{1, -300}, {4, 100}, {5, 200}}, {2, 3}, 0},
        {"one amount changed", {{1, -300}, {4, 150}, {5, 150}}, {2, 3}, 2},
        {"a line added", {{1, -300}, {4, 150}, {5, 100}, {7, 50}}, {2, 3, 1.5}, 3},
        {"lines removed", {{1, -300}, {4, 300}}, {QStringLiteral("4")}, 6},
        {"a figure given as text, as the column stores it", {{1, -300}, {4, 300}}, {4}, 0},
    };
    const auto save = [&](const Case &c, qint64 rewriteId) {
        VoucherWriter w(db());
        startOrder(w, rewriteId);
        w.insert("Voucher", {{"VoucherID", w.id()}, {"TransactionType", "Order"}, {"VchNo", 1}});
        const VoucherHead head{w.id(), QDate(2025, 5, 1), "Order"};
        for (const auto &[account, amount] : c.lines)
            w.post(head, posting(account, std::abs(amount), amount < 0 ? "C" : "D"));
        for (qsizetype i = 0; i < c.items.size(); ++i) {
            Row r = item(int(i + 1), c.items.at(i));
            r[0].second = w.id();
            w.insert("Inventory", r);
        }
        w.commit();
        return w.id();
    };
    // The rows of a voucher's lines, without their voucher id, in order.
    const auto rows = [&](qint64 id) {
        QStringList out;
        for (const char *table : {"Ledger", "Inventory"}) {
            QSqlQuery q = db().query(QStringLiteral("SELECT * FROM %1 WHERE VoucherID = ? ORDER BY rowid").arg(QLatin1String(table)), {id});
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i)
                    if (q.record().fieldName(i) != QLatin1String("VoucherID"))
                        values << q.record().fieldName(i) + QLatin1Char('=') + QString::fromLatin1(q.value(i).typeName()) +
                                      QLatin1Char(':') + q.value(i).toString();
                out << values.join(QLatin1Char(','));
            }
        }
        return out;
    };
    const auto rowIds = [&](qint64 id) {
        QList<qint64> out;
        QSqlQuery q = db().query(QStringLiteral("SELECT rowid FROM Ledger WHERE VoucherID = ? ORDER BY rowid"), {id});
        while (q.next())
            out << q.value(0).toLongLong();
        return out;
    };
    db().exec("CREATE TEMP TABLE Written (n)");
    for (const char *table : {"Ledger", "Inventory"})
        for (const char *event : {"INSERT", "UPDATE", "DELETE"})
            db().exec(QStringLiteral("CREATE TEMP TRIGGER tw%1%2 AFTER %2 ON %1 BEGIN INSERT INTO Written VALUES (1); END")
                          .arg(QLatin1String(table), QLatin1String(event)));
    const qint64 id = save(cases.first(), 0);
    // A column no writer of these lines fills, filled in by another.
    db().exec("UPDATE Ledger SET OM7 = 'reconciled' WHERE VoucherID = ?", {id});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<qint64> before = rowIds(id);
        db().exec("DELETE FROM Written");
        save(c, id);
        // The ledger's column filled in by another writer is written once.
        const qint64 emptied = c.name == cases.first().name ? qint64(before.size()) : 0;
        EXPECT_EQ(db().scalar("SELECT count(*) FROM Written").toLongLong(), c.writes + emptied);
        const QList<qint64> after = rowIds(id);
        for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
            EXPECT_EQ(after.at(i), before.at(i)) << "line " << i;
        // The same lines saved as a new voucher.
        const qint64 fresh = save(c, 0);
        EXPECT_EQ(rows(id), rows(fresh));
        VoucherStore::DeleteVoucher(db(), fresh, OrderDeleteSet());
    }
    EXPECT_EQ(LedgerSumsMismatches(db()), QStringList());
    // The stock sums are the lines' own.
    EXPECT_EQ(db().scalar("SELECT sum(Moved) FROM StockMonthTotal").toLongLong(),
              qint64(db().scalar("SELECT round(sum(RDFRate) * 10000) FROM Inventory").toDouble()));
    EXPECT_EQ(db().scalar("SELECT sum(Moved) FROM StockDayTotal").toLongLong(),
              qint64(db().scalar("SELECT round(sum(RDFRate) * 10000) FROM Inventory").toDouble()));
}

// The Voucher row of a rewrite is kept in its row as its lines are: saved
// again as it was it is not written (each of its indexes would change a
// page), a changed head writes only that, and what it holds is what the
// same voucher saved anew holds, the clearing mark kept.
TEST_F(VoucherStoreTest, ARewriteKeepsTheVoucherRowAndWritesOnlyWhatChanged)
{
    struct Case {
        const char *name;
        Row head;
        qint64 writes;  // writes of the Voucher row
    };
    const QList<Case> cases{
        {"saved again as it was", {{"TransactionType", "Order"}, {"VchNo", 1}, {"LongNarration", "n"}}, 0},
        {"a narration changed", {{"TransactionType", "Order"}, {"VchNo", 1}, {"LongNarration", "m"}}, 1},
        {"a column no longer given", {{"TransactionType", "Order"}, {"VchNo", 1}}, 1},
        {"a number given as text", {{"TransactionType", "Order"}, {"VchNo", "1"}}, 0},
    };
    const auto save = [&](const Row &head, qint64 rewriteId) {
        VoucherWriter w(db());
        startOrder(w, rewriteId);
        w.insert("Voucher", Row{{"VoucherID", w.id()}} + head);
        const VoucherHead h{w.id(), QDate(2025, 5, 1), "Order"};
        w.post(h, posting(1, 100, "D"));
        w.post(h, posting(4, 100, "C"));
        w.commit();
        return w.id();
    };
    const auto voucherRow = [&](qint64 id) {
        QSqlQuery q = db().query("SELECT * FROM Voucher WHERE VoucherID = ?", {id});
        QStringList values;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                if (q.record().fieldName(i) != QLatin1String("VoucherID"))
                    values << q.record().fieldName(i) + QLatin1Char('=') + QString::fromLatin1(q.value(i).typeName()) +
                                  QLatin1Char(':') + q.value(i).toString();
        return values.join(QLatin1Char(','));
    };
    db().exec("CREATE TEMP TABLE Written (n)");
    for (const char *event : {"INSERT", "UPDATE", "DELETE"})
        db().exec(QStringLiteral("CREATE TEMP TRIGGER twVoucher%1 AFTER %1 ON Voucher BEGIN INSERT INTO Written VALUES (1); END")
                      .arg(QLatin1String(event)));
    const qint64 id = save(cases.first().head, 0);
    const qint64 rowId = db().scalar("SELECT rowid FROM Voucher WHERE VoucherID = ?", {id}).toLongLong();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec("DELETE FROM Written");
        save(c.head, id);
        EXPECT_EQ(db().scalar("SELECT count(*) FROM Written").toLongLong(), c.writes);
        EXPECT_EQ(db().scalar("SELECT rowid FROM Voucher WHERE VoucherID = ?", {id}).toLongLong(), rowId);
        const qint64 fresh = save(c.head, 0);
        EXPECT_EQ(voucherRow(id), voucherRow(fresh));
        VoucherStore::DeleteVoucher(db(), fresh, OrderDeleteSet());
    }
    // A column another writer filled is emptied, as a row written anew has
    // it, but for the clearing mark, which a rewrite keeps.
    db().exec("UPDATE Voucher SET OD2 = '2025-06-01', OT9 = 'by another' WHERE VoucherID = ?", {id});
    save(cases.first().head, id);
    EXPECT_EQ(db().scalar("SELECT OD2 FROM Voucher WHERE VoucherID = ?", {id}).toString(), "2025-06-01");
    EXPECT_TRUE(db().scalar("SELECT OT9 FROM Voucher WHERE VoucherID = ?", {id}).isNull());
    EXPECT_EQ(count("Voucher", "VoucherID = ?", {id}), 1);
    // A rewrite asks the next number without the row it keeps.
    EXPECT_EQ(NextVchNo(db(), "Order"), 2);
    EXPECT_EQ(NextVchNo(db(), "Order", std::nullopt, id), 1);
}

// A rewrite whose old lines went before the new ones took their rows (the
// writer removed them itself) still saves every new line.
TEST_F(VoucherStoreTest, ARewriteWhoseOldLinesAreGoneAddsTheNewLines)
{
    db().exec("UPDATE Account SET OpBal1 = 0, Amount1 = 0 WHERE AccountID IN (1, 4, 32)");
    const qint64 id = write({posting(1, 500, "D"), posting(4, 500, "C")});
    VoucherWriter w(db());
    w.rewrite(id, OrderRewriteSet());
    db().exec("DELETE FROM Ledger WHERE VoucherID = ?", {id});
    w.insert("Voucher", {{"VoucherID", w.id()}, {"TransactionType", "Order"}, {"VchNo", 1}});
    const VoucherHead head{w.id(), QDate(2025, 5, 1), "Order"};
    w.post(head, posting(32, 300, "D"));
    w.post(head, posting(4, 300, "C"));
    w.commit();
    EXPECT_EQ(count("Ledger", "VoucherID = ?", {id}), 2);
    EXPECT_DOUBLE_EQ(stored(1), 0);
    EXPECT_DOUBLE_EQ(stored(32), 300);
    EXPECT_DOUBLE_EQ(stored(4), -300);
    EXPECT_EQ(LedgerSumsMismatches(db()), QStringList());
}

TEST_F(VoucherStoreTest, DeleteRemovesTheWritersSetOnlyAndRefreshesBalances)
{
    db().exec("UPDATE Account SET OpBal1 = 10, Amount1 = 10 WHERE AccountID IN (1, 4)");
    const qint64 id = write({posting(1, 80, "D"), posting(4, 80, "C")});
    const qint64 other = write({posting(1, 5, "D"), posting(4, 5, "C")});
    for (const char *t : {"Inventory", "VAT", "BillSundryTransaction", "Transaction1", "Ref"})
        db().exec(QStringLiteral("INSERT INTO [%1] (VoucherID) VALUES (?)").arg(t), {id});
    db().exec("INSERT INTO Barcode (ItemID) VALUES (?)", {id});

    EXPECT_EQ(DeleteVoucher(db(), id, OrderDeleteSet()), 1 + 2 + 1 + 1 + 1 + 1 + 1);
    for (const char *t : {"Voucher", "Ledger", "Inventory", "VAT", "BillSundryTransaction", "Transaction1"})
        EXPECT_EQ(count(t, "VoucherID = ?", {id}), 0) << t;
    EXPECT_EQ(count("Barcode", "ItemID = ?", {id}), 0);
    EXPECT_EQ(count("Ref", "VoucherID = ?", {id}), 1);  // an order's delete never touches Ref
    EXPECT_EQ(count("Ledger", "VoucherID = ?", {other}), 2);
    EXPECT_DOUBLE_EQ(stored(1), 15);
    EXPECT_DOUBLE_EQ(stored(4), 5);
    EXPECT_EQ(NextVoucherId(db()), other + 1);
    // The key of the highest voucher is taken again once it is deleted; the
    // Ref row left by another writer keeps the first key from being reused.
    DeleteVoucher(db(), other, OrderDeleteSet());
    EXPECT_EQ(NextVoucherId(db()), other);
    EXPECT_EQ(other, id + 1);
}

// A delete logs the number the voucher held, in its own transaction: a
// delete that fails logs nothing, a set without the Voucher table (a
// rewrite's clean-up, a repair of left rows) logs nothing either.
TEST_F(VoucherStoreTest, DeleteLogsTheBillItRemovesInItsOwnTransaction)
{
    db().exec("INSERT INTO Voucher (VoucherID, TransactionType, SaleTypeID, VchNo, PurchaseBillNo, EntryDate) "
              "VALUES (41, 'Sale', 2, 7, 'ST-7', '2025-05-14')");
    db().exec("INSERT INTO VAT (VoucherID) VALUES (42)");
    Clock::setNow(QDateTime(QDate(2025, 5, 20), QTime(9, 30)));
    gUserName = QStringLiteral("Asha");
    EXPECT_EQ(DeleteVoucher(db(), 42, {"VAT"}), 1);
    EXPECT_EQ(count("DeletedVoucher"), 0);
    EXPECT_EQ(DeleteVoucher(db(), 41, {"Voucher"}), 1);
    Clock::setNow(QDateTime());
    EXPECT_EQ(db().scalar("SELECT VoucherID || '|' || TransactionType || '|' || SaleTypeID || '|' || VchNo || '|' || "
                          "PurchaseBillNo || '|' || EntryDate || '|' || DeletedOn || '|' || UserName FROM DeletedVoucher")
                  .toString(),
              QStringLiteral("41|Sale|2|7|ST-7|2025-05-14|2025-05-20T09:30:00|Asha"));
    // A delete that fails part-way leaves the voucher and no log row.
    db().exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, PurchaseBillNo) VALUES (43, 'Sale', 8, 'ST-8')");
    EXPECT_THROW(DeleteVoucher(db(), 43, {"Voucher", "NoSuchTable"}), std::exception);
    EXPECT_EQ(count("Voucher", "VoucherID = 43"), 1);
    EXPECT_EQ(count("DeletedVoucher"), 1);
}

TEST_F(VoucherStoreTest, TheVoucherIndexesAreMadeForAnOlderFile)
{
    // The log of deleted vouchers, for a file made before it.
    db().exec("DROP TABLE DeletedVoucher");
    const QStringList names = {"ixVoucherKindSaleTypeNo", "ixLedgerVoucher", "ixBarcodeOwner", "ixVatVoucher"};
    for (const QString &n : names) {
        EXPECT_TRUE(db().scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {n}).toInt())
            << n.toStdString();
        db().exec("DROP INDEX " + n);
    }
    UpgradeDatabase(db());
    EXPECT_TRUE(db().columnExists("DeletedVoucher", "PurchaseBillNo"));
    for (const QString &n : names)
        EXPECT_TRUE(db().scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {n}).toInt())
            << n.toStdString();
    // The next number of a kind within a sale type reads the index alone.
    QSqlQuery plan = db().query("EXPLAIN QUERY PLAN SELECT max(VchNo) FROM Voucher WHERE TransactionType = ? AND SaleTypeID = ?",
                                {"Order", 1});
    QString detail;
    while (plan.next())
        detail += plan.value(3).toString();
    EXPECT_TRUE(detail.contains("ixVoucherKindSaleTypeNo")) << detail.toStdString();
}

}  // namespace
}  // namespace VoucherStore
