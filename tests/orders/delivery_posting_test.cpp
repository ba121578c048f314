// The delivery posting: the voucher, the link both ways, the line states and
// the quick-receipt ledger lines for each amount and discount; numbering;
// every refusal and a failure at each writing step leaving the books as they
// were.

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "orders/DeliveryPosting.h"
#include "orders/OrderBookData.h"
#include "order_book_fixture.h"

namespace delivery_posting_test {
using namespace Orders;
using namespace order_book_fixture;

// Posts deliveries against one small order and checks what was written: the voucher, the link
// between order and delivery, the state of the order lines, the ledger and the stored balances. A
// test starts from a valid draft, changes what it is about, and passes it to PostDelivery. Where
// the posting must fail, the tables are turned into text before and after and the two compared.
// The order, the accounts and the message history are shared by the cases looped over inside a
// test, so the loops reset or account for what an earlier case left.
class DeliveryPosting : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The message history is global; a success message left by another test would upset the
        // checks on the last text.
        MsgBox::History().clear();
        const Db &db = gCompanyDb;
        AddParty(db, 2001, "Sharma", "9876500001", "Pune");
        AddOrder(db, {101, QDate(2025, 6, 1), "S1", 2001});
        AddLine(db, 101, 1, 11, "O", "Due");
        AddLine(db, 101, 2, 12, "O", "Due");
        // A "Sale" line beside two stitching lines that are due: it must keep its state whatever
        // is delivered.
        AddLine(db, 101, 3, 13, "S", "Sale");
    }
    DeliveryDraft draft(const QString &received, const QString &discount)
    {
        DeliveryDraft d;
        d.orderId = 101;
        d.accountId = 2001;
        d.date = QDate(2025, 6, 10);
        d.deliveredTo = "Self";
        d.mobile = "98765";
        d.remarks = "ok";
        // The amounts are text, as typed into the boxes, so the posting has to parse and refuse
        // them itself.
        d.amountReceived = received;
        d.discount = discount;
        // The order is voucher, item, TransactionID, ticked. Item comes before line number here,
        // the reverse of the AddLine calls in SetUp.
        d.lines = {{101, 11, 1, true}, {101, 12, 2, true}};
        return d;
    }
    // Gives the books as one string, so any difference in the selected columns fails a comparison.
    // The ORDER BY clauses keep row order from causing a false difference. Of Inventory only the
    // line's keys and its state are covered.
    std::string books()
    {
        const Db &db = gCompanyDb;
        return QueryRows(db, "SELECT * FROM Voucher ORDER BY VoucherID") + "|" +
               QueryRows(db, "SELECT * FROM Ledger ORDER BY rowid") + "|" +
               QueryRows(db, "SELECT VoucherID, TransactionID, OT39 FROM Inventory ORDER BY rowid") + "|" +
               QueryRows(db, "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID");
    }
    // "AccountID DC Amount Amount1" per ledger line of the voucher.
    QStringList ledger(qint64 id)
    {
        QStringList out;
        QSqlQuery q = gCompanyDb.query("SELECT AccountID, DC, Amount, Amount1, SubType, OT5, OM6, ShortNarration, "
                                       "TranType FROM Ledger WHERE VoucherID = ? ORDER BY rowid",
                                       {id});
        while (q.next()) {
            out << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                    q.value(2).toString(), q.value(3).toString());
            // These columns are the same for a delivery's ledger lines, so they are checked while
            // reading. EXPECT is needed here: an ASSERT returns without a value and would not
            // compile in a function returning a list.
            EXPECT_EQ(q.value(4).toString(), "Quick");
            EXPECT_EQ(q.value(5).toString(), "Delivery");
            EXPECT_EQ(q.value(6).toString(), q.value(7).toString());
            EXPECT_EQ(q.value(8).toString(), "Delivery");
        }
        return out;
    }
};

TEST_F(DeliveryPosting, GoldenLedgerLinesBalanceForEachAmountAndDiscount)
{
    // For 500 with a discount of 50, account 1 is debited 500, account 42 is debited 50 and the
    // party 2001 is credited 550, so both sides come to 550. Amount1 repeats the amount with a
    // sign, minus for credit. A zero amount writes no line, and with both boxes blank the goods
    // are delivered without any ledger lines.
    const struct {
        const char *received, *discount;
        double items, sundry, total;
        QStringList lines;
    } cases[] = {
        {"500", "0", 500, 0, 500, {"1 D 500 500", "2001 C 500 -500"}},
        {"500", "50", 500, 50, 550, {"1 D 500 500", "2001 C 550 -550", "42 D 50 50"}},
        {"0", "50", 0, 50, 50, {"2001 C 50 -50", "42 D 50 50"}},
        {"", "", 0, 0, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.received) + "/" + c.discount);
        // The cases deliver the same order again and again, so its stitching lines are made due
        // before each posting.
        gCompanyDb.exec("UPDATE Inventory SET OT39 = 'Due' WHERE SaltName = 'O'");
        const DeliveryOutcome out = PostDelivery(draft(c.received, c.discount), gCompanyDb);
        ASSERT_TRUE(out.done);
        EXPECT_EQ(MsgBox::LastText(), "Order Delivered Sucessfully");
        QSqlQuery v = gCompanyDb.query("SELECT ItemsAmount, BillSundryAmount, TotalAmount, StockID, PurchaseBillNo, "
                                       "TotalQty, TransactionType, AccountID, PartyName, OT1, OT2, LongNarration "
                                       "FROM Voucher WHERE VoucherID = ?",
                                       {out.voucherId});
        ASSERT_TRUE(v.next());
        EXPECT_DOUBLE_EQ(v.value(0).toDouble(), c.items);
        EXPECT_DOUBLE_EQ(v.value(1).toDouble(), c.sundry);
        EXPECT_DOUBLE_EQ(v.value(2).toDouble(), c.total);
        // In a delivery StockID holds the order's id; in the order it holds the delivery's,
        // checked further down.
        EXPECT_EQ(v.value(3).toLongLong(), 101);
        EXPECT_EQ(v.value(4).toString(), "S1");
        EXPECT_EQ(v.value(5).toDouble(), 2);  // the two order lines delivered, one each
        EXPECT_EQ(v.value(6).toString(), "Delivery");
        EXPECT_EQ(v.value(7).toLongLong(), 2001);
        EXPECT_EQ(v.value(8).toString(), "Sharma");
        EXPECT_EQ(v.value(9).toString(), "Self");
        EXPECT_EQ(v.value(10).toString(), "98765");
        EXPECT_EQ(v.value(11).toString(), "ok");
        EXPECT_EQ(ledger(out.voucherId), c.lines);
        EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, out.voucherId).balanced());
        EXPECT_EQ(gCompanyDb.scalar("SELECT StockID FROM Voucher WHERE VoucherID = 101").toLongLong(), out.voucherId);
        EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Inventory WHERE VoucherID = 101 AND OT39 = 'Delivered'").toInt(), 2);
        EXPECT_EQ(gCompanyDb.scalar("SELECT OT39 FROM Inventory WHERE TransactionID = 3").toString(), "Sale");
    }
    // Stored balances follow the postings: the party owes nothing more than before.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = 2001").toDouble(), -1100);
    // Account 42 is debited 50 in two of the four cases, which gives 100. The party's credits of
    // 500, 550, 50 and nothing give the -1100 above.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT Amount1 FROM Account WHERE AccountID = 42").toDouble(), 100);
}

TEST_F(DeliveryPosting, TwoPartialDeliveriesLinkBothWaysAndNumberInTheirOwnRun)
{
    // Another kind's voucher takes a key but not a delivery number.
    gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo) VALUES (150, 'Sale', 40)");
    // Two separate counters: the voucher number runs over deliveries alone and starts at 1 despite
    // the sale's 40, while the key follows the highest id of any kind, 150 + 1.
    EXPECT_EQ(NextDeliveryVchNo(gCompanyDb), 1);
    EXPECT_EQ(NextDeliveryVoucherId(gCompanyDb), 151);
    DeliveryDraft first = draft("100", "0");
    // The second line is still in the draft but not ticked, so it must stay due after this
    // posting.
    first.lines[1].ticked = false;
    const DeliveryOutcome a = PostDelivery(first, gCompanyDb);
    ASSERT_TRUE(a.done);
    EXPECT_EQ(a.voucherId, 151);
    EXPECT_EQ(a.vchNo, 1);
    EXPECT_EQ(gCompanyDb.scalar("SELECT OT39 FROM Inventory WHERE TransactionID = 2").toString(), "Due");
    DeliveryDraft second = draft("200", "0");
    // The second draft carries only the line that is left.
    second.lines = {{101, 12, 2, true}};
    const DeliveryOutcome b = PostDelivery(second, gCompanyDb);
    ASSERT_TRUE(b.done);
    EXPECT_EQ(b.vchNo, 2);
    EXPECT_EQ(gCompanyDb.scalar("SELECT StockID FROM Voucher WHERE VoucherID = ?", {a.voucherId}).toLongLong(), 101);
    EXPECT_EQ(gCompanyDb.scalar("SELECT StockID FROM Voucher WHERE VoucherID = ?", {b.voucherId}).toLongLong(), 101);
    // The order has room for one link, so it points to the latest delivery, while both deliveries
    // keep pointing to the order.
    EXPECT_EQ(gCompanyDb.scalar("SELECT StockID FROM Voucher WHERE VoucherID = 101").toLongLong(), b.voucherId);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Inventory WHERE VoucherID = 101 AND OT39 = 'Due'").toInt(), 0);
}

// The pending list and the delivery panel show what the order still owes:
// the money of its deliveries adds to what was received at booking (200 of
// 1000), and it and the discounts given lower the balance (800). Another
// order's delivery counts for that order only.
TEST_F(DeliveryPosting, PendingOrdersShowTheMoneyOfTheirDeliveries)
{
    // Same party as order 101, so money matched by party instead of by order would show up in the
    // wrong row.
    AddOrder(gCompanyDb, {102, QDate(2025, 6, 2), "S2", 2001});
    AddLine(gCompanyDb, 102, 1, 11, "O", "Due");
    AddLine(gCompanyDb, 102, 2, 12, "O", "Due");
    struct Delivery {
        qint64 order;
        const char *received, *discount;
    };
    // In the last case received is 200 + 300 + 450.50 = 950.50, and the balance is 800 - 300 -
    // 450.50 - 49.50 = 0. A discount lowers the balance but never raises what was received: with
    // 20 alone, 200 stays and 800 becomes 780.
    const struct {
        const char *what;
        std::vector<Delivery> deliveries;  // each delivers line 1 of its order
        QStringList order101;              // received and balance as the list shows them
        const char *panelBalance;
    } cases[] = {
        {"booked only", {}, {"200.00", "800.00"}, "800.00"},
        {"money taken", {{101, "300", "0"}}, {"500.00", "500.00"}, "500.00"},
        {"money and a discount", {{101, "300", "50"}}, {"500.00", "450.00"}, "450.00"},
        {"a discount alone", {{101, "0", "20"}}, {"200.00", "780.00"}, "780.00"},
        {"another order's delivery", {{102, "400", "0"}}, {"200.00", "800.00"}, "800.00"},
        {"two deliveries, the rest paid", {{101, "300", "0"}, {101, "450.50", "49.50"}}, {"950.50", "0.00"}, "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Ledger lines, delivery vouchers and line states from the previous case are undone, so
        // the sums start again from the booking.
        gCompanyDb.exec("DELETE FROM Ledger");
        gCompanyDb.exec("DELETE FROM Voucher WHERE TransactionType = 'Delivery'");
        gCompanyDb.exec("UPDATE Inventory SET OT39 = 'Due' WHERE SaltName = 'O'");
        for (const Delivery &d : c.deliveries) {
            // The local variable hides the method of the same name, so the call needs this->.
            DeliveryDraft draft = this->draft(d.received, d.discount);
            draft.orderId = d.order;
            draft.lines = {{d.order, 11, 1, true}};
            ASSERT_TRUE(PostDelivery(draft, gCompanyDb).done);
        }
        // Columns 8 and 9 of each row found are joined into one list. A second matching order
        // would make it longer than two and fail the comparison.
        QStringList shown;
        for (const PendingOrderRow &r : LoadPendingOrders(gCompanyDb, "Order No.", "S1"))
            shown << r.columns.mid(8, 2);
        EXPECT_EQ(shown, c.order101);
        // The panel works from another function than the list, and the two must give the same
        // balance.
        EXPECT_EQ(LoadOrderDetails(gCompanyDb, 101, 2001).orderBalance, c.panelBalance);
    }
    // What was booked stays in the order's own row.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT CommittedAmt FROM Voucher WHERE VoucherID = 101").toDouble(), 200);
    // Still 800 after a case that paid the order off, so the balance in the list is worked out on
    // reading and not stored here.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT ON12 FROM Voucher WHERE VoucherID = 101").toDouble(), 800);
}

TEST_F(DeliveryPosting, SeventhDeliveryCarriesItsNumberInTheNarration)
{
    // Makes vouchers 301 to 306 with delivery numbers 1 to 6, so the next number is 7 while the
    // key is a different figure; the narration must carry the number.
    for (int n = 1; n <= 6; ++n)
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, VchNo) VALUES (?, 'Delivery', ?)", {300 + n, n});
    const DeliveryOutcome out = PostDelivery(draft("10", "0"), gCompanyDb);
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.vchNo, 7);
    // The cash line and the party line share one narration, which DISTINCT folds into a single
    // value.
    EXPECT_EQ(gCompanyDb.scalar("SELECT DISTINCT OM6 FROM Ledger WHERE VoucherID = ?", {out.voucherId}).toString(),
              "Vch No. = 7");
}

TEST_F(DeliveryPosting, RefusalsWriteNothing)
{
    // Unticks both lines: a draft that still lists lines, none of them chosen, counts as having
    // nothing to deliver.
    const auto noLine = [](DeliveryDraft &d) { d.lines[0].ticked = d.lines[1].ticked = false; };
    // A case makes one change to a valid draft and names the control that should get the focus.
    // The cases run in this order on one database, so a deleted account stays deleted for those
    // that follow.
    const struct {
        const char *name;
        std::function<void(DeliveryDraft &)> change;
        const char *focus;
    } cases[] = {
        {"no ticked line", noLine, "Lv2"},
        {"negative amount", [](DeliveryDraft &d) { d.amountReceived = "-5"; }, "txtAmountReceived"},
        {"negative discount", [](DeliveryDraft &d) { d.discount = "-1"; }, "txtDiscount"},
        // Never read as the number they begin with (0 and 1).
        {"letters in the amount", [](DeliveryDraft &d) { d.amountReceived = "abc"; }, "txtAmountReceived"},
        {"a grouped discount", [](DeliveryDraft &d) { d.discount = "1,0"; }, "txtDiscount"},
        {"party gone", [](DeliveryDraft &d) { d.accountId = 9999; }, "Lv1"},
        {"no order", [](DeliveryDraft &d) { d.orderId = 0; }, "cmdFinalDelivery"},
        {"order gone", [](DeliveryDraft &d) { d.orderId = 555; }, "Lv1"},
        {"date outside the year", [](DeliveryDraft &d) { d.date = QDate(2026, 4, 1); }, "dtpDate"},
        {"cash account gone", [](DeliveryDraft &) { gCompanyDb.exec("DELETE FROM Account WHERE AccountID = 1"); },
         "txtAmountReceived"},
        {"discount account gone",
         [](DeliveryDraft &d) {
             // With nothing received no cash line is needed, so the refusal comes from the
             // discount account and not from the missing cash account.
             d.amountReceived = "0";  // the cash account is gone since the case before
             gCompanyDb.exec("DELETE FROM Account WHERE AccountID = 42");
         },
         "txtDiscount"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeliveryDraft d = draft("500", "50");
        c.change(d);
        // The snapshot is taken after the change, because two of the changes delete an account and
        // the snapshot includes the accounts.
        const std::string before = books();
        const DeliveryOutcome out = PostDelivery(d, gCompanyDb);
        EXPECT_FALSE(out.done);
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(books(), before);
        // The refusal must not leave the success text as the last message; the exact wording of
        // the refusal is not fixed here.
        EXPECT_NE(MsgBox::LastText(), "Order Delivered Sucessfully");
    }
}

TEST_F(DeliveryPosting, FreezeAndMissingDeliveryRightRefuse)
{
    // The draft is dated 10 June 2025, which falls inside a freeze up to 30 June.
    gFreezeSaleDate = QDate(2025, 6, 30);
    std::string before = books();
    EXPECT_FALSE(PostDelivery(draft("500", "0"), gCompanyDb).done);
    EXPECT_EQ(books(), before);
    // A null date lifts the freeze, so the next refusal can come only from the missing right.
    gFreezeSaleDate = QDate();

    // A position whose "Delivery" row does not allow adding.
    gUserPosition = "CLERK";
    // The row exists but says N, so this tests a right that is denied, not one that was never
    // entered.
    gCompanyDb.exec("INSERT INTO UserProfile (Position1, Entry, Add1) VALUES ('CLERK', 'Delivery', 'N')");
    before = books();
    EXPECT_FALSE(PostDelivery(draft("500", "0"), gCompanyDb).done);
    EXPECT_EQ(books(), before);
}

TEST_F(DeliveryPosting, FailureAtEachWritingStepLeavesTheBooks)
{
    // The names must match those PostDelivery passes to its callback. A step that is never reached
    // would raise nothing and fail the EXPECT_THROW, so the loop also proves that the four steps
    // take place.
    for (const char *failing : {"voucher", "link", "lines", "ledger"}) {
        SCOPED_TRACE(failing);
        const std::string before = books();
        // The draft has both an amount and a discount, so there are ledger lines to write. The
        // error must reach the caller rather than be swallowed.
        EXPECT_THROW(PostDelivery(draft("500", "50"), gCompanyDb,
                                  [&](const char *step) {
                                      // Converted to std::string so that the text is compared and
                                      // not two pointers.
                                      if (std::string(step) == failing)
                                          throw DbError(1, "injected");
                                  }),
                     DbError);
        // Earlier steps have already written when a later one fails: at "ledger" the voucher, link
        // and lines must be taken back as well. The next round depends on this, as it delivers the
        // same lines again.
        EXPECT_EQ(books(), before);
    }
}

}  // namespace delivery_posting_test
