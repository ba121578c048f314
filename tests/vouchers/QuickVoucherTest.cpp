// Quick payments and receipts over a company file: postings and their
// narrations, bills settled, refusals, updates, deletes, the audit rows, the
// reopening read, numbering, the day list, an error injected at each write,
// and a property run over generated vouchers.
#include "vouchers/QuickVoucherDraft.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <random>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "support/TestEnv.h"
#include "QuickVoucherFixture.h"

namespace quick_voucher_test {

using namespace QuickVoucher;

// Ids are used directly in the expected posting strings and in bills added by hand, so they must
// agree with the accounts the fixture sets up: "Ravi Traders" is looked up by name in the tests
// and has to resolve to kParty, and the default party of receipt() to kPlain.
constexpr qint64 kParty = 9101;     // kept bill by bill
constexpr qint64 kPlain = 9102;     // not bill by bill
constexpr qint64 kOther = 9105;     // another bill-by-bill party

// Adds helpers that go to gCompanyDb with plain SQL instead of through the voucher code, so what a
// test sets up or compares does not depend on the code it checks.
class QuickVoucherTest : public quick_voucher_fixture::QuickBooksTest {
protected:
    // A bill of a party: its "New Ref" row.
    static void addBill(qint64 refId, qint64 party, double amount, const QString &date, qint64 refNo)
    {
        // VoucherID is 0 so that the bill belongs to no saved voucher and stays when vouchers are
        // rewritten or deleted. The bill number goes in twice, as RefNo and as text in OT1. Later
        // settlements are rows with the same RefID and another Method, which is why RefID alone
        // does not pick out a bill.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, RefNo, OT1, EntryDate, TransactionType, RefAmount, Method, "
                                       "AccountID, VoucherID) VALUES (?, ?, ?, ?, 'Order', ?, 'New Ref', ?, 0)"),
                        {refId, refNo, QString::number(refNo), date, amount, party});
    }

    static std::string ledger(qint64 id)
    {
        // Posting order is part of the text through rowid. Each value is printed as
        // name=type:value, which is the form a test has to search for, as in "Amount=double:1200".
        return QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount, DC, Amount1, OM6, OM7, OT4, OT5, ON5 "
                                                    "FROM Ledger WHERE VoucherID = %1 ORDER BY rowid")
                                         .arg(id));
    }

    // Snapshot of the books as one string, taken before and after an operation that must leave no
    // trace. SELECT * makes a change in any column of the five tables show, and the fixed order
    // keeps two reads of the same data equal. A table that a save starts writing to has to be
    // added here, or leftovers in it go unnoticed.
    static std::string books()
    {
        std::string s;
        for (const char *t : {"Voucher", "Ledger", "Ref", "Barcode", "TimeLine"})
            s += QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t))) + "\n";
        // The stored balance is included because a save moves it along with the ledger rows; a
        // rollback that restored the rows but not Amount1 would show here.
        s += QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
        return s;
    }
};

// ---- Postings ----

TEST_F(QuickVoucherTest, PostingsBySideBooksAndNarration)
{
    struct Case {
        const char *name;
        QString kind, mode, vchNo, narration, chequeNo;
        double total, discount;
        const char *rows;  // account:DC:Amount1 per ledger row
        const char *om6;   // of the party row
        const char *discountOm6;
        // Expected both in ON5 of each ledger row and in SupplierID of the voucher row: 0 for the
        // two quick kinds, 1 for the two simple ones.
        int books;
    };
    // In Amount1 a debit is positive and a credit negative, so the rows of a case add up to zero.
    // Receipt of 1000 with discount 50: party -1000, cash 1000 - 50 = 950, discount 50, sum 0. A
    // payment turns every sign round. The discount row exists only when there is a discount, and a
    // typed narration takes the place of the "Rect No." text.
    const Case cases[] = {
        {"receipt with discount", kQuickReceipt, "Cash", "17", "", "", 1000, 50, "9102:C:-1000|1:D:950|42:D:50",
         "To Rect No. 17;", "To Rect No. 17;", 0},
        {"payment mirror", kQuickPayment, "Cash", "17", "", "", 1000, 50, "9102:D:1000|1:C:-950|42:C:-50",
         "To Rect No. 17;", "By Rect No. 17;", 0},
        {"no discount: two rows", kQuickReceipt, "Cash", "", "Advance", "", 500, 0, "9102:C:-500|1:D:500", "Advance",
         "", 0},
        {"bank with cheque and narration", kQuickReceipt, "State Bank", "3", "Advance", "000123", 800, 0,
         "9102:C:-800|9103:D:800", "Chq No. 000123,Chq Dt. 05-06-2025,Advance", "", 0},
        {"bank cheque without narration", kQuickPayment, "State Bank", "3", "", "000123", 800, 10,
         "9102:D:800|9103:C:-790|42:C:-10", "Chq No. 000123,Chq Dt. 05-06-2025", "By Rect No. 3;", 0},
        {"bank without cheque", kQuickPayment, "State Bank", "3", "Rent", "", 800, 0, "9102:D:800|9103:C:-800", "Rent",
         "", 0},
        {"simple receipt in the second books", kSimpleReceipt, "Cash", "4", "", "", 300, 0, "9102:C:-300|1:D:300",
         "To Rect No. 4;", "", 1},
        {"simple payment in the second books", kSimplePayment, "Cash", "4", "", "", 300, 0, "9102:D:300|1:C:-300",
         "To Rect No. 4;", "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Draft d = receipt(c.total, c.discount);
        d.kind = c.kind;
        d.paymentModeName = c.mode;
        d.vchNoText = c.vchNo;
        d.narration = c.narration;
        d.chequeNo = c.chequeNo;
        // The cheque date goes with the cheque number: a case without a number leaves both empty
        // and expects no "Chq No." text, even for a bank account.
        d.chequeDate = c.chequeNo.isEmpty() ? QString() : QStringLiteral("05-06-2025");
        const qint64 id = SaveVoucher(gCompanyDb, d);
        QStringList rows;
        QString partyOm6, discountOm6;
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT AccountID, DC, Amount1, OM6, ON5 FROM Ledger WHERE VoucherID = ? ORDER BY rowid"), {id});
        // Rows are joined in rowid order, so the expected string also fixes the order of posting:
        // party, then payment mode, then discount. PlainNumber drops the decimals of whole
        // amounts, hence "950" and not "950.00".
        while (q.next()) {
            rows << QStringLiteral("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), PlainNumber(q.value(2).toDouble()));
            if (q.value(0).toLongLong() == kPlain)
                partyOm6 = q.value(3).toString();
            // Stays empty when no discount row was written, which is what the cases without
            // discount expect.
            if (q.value(0).toLongLong() == kDiscountAccount)
                discountOm6 = q.value(3).toString();
            EXPECT_EQ(q.value(4).toInt(), c.books);
        }
        EXPECT_EQ(rows.join(QLatin1Char('|')).toStdString(), c.rows);
        EXPECT_EQ(partyOm6.toStdString(), c.om6);
        EXPECT_EQ(discountOm6.toStdString(), c.discountOm6);
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT SupplierID FROM Voucher WHERE VoucherID = ?"), {id}).toInt(),
                  c.books);
    }
}

TEST_F(QuickVoucherTest, VoucherRowKeepsTheTypedNumberAndAmounts)
{
    Draft d = receipt(1000, 50);
    // A number that is not purely digits cannot be held in the numeric VchNo, which becomes 0; the
    // typed text is kept in PurchaseBillNo.
    d.vchNoText = QStringLiteral("R-5");
    const qint64 id = SaveVoucher(gCompanyDb, d);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT VchNo, PurchaseBillNo, TotalAmount, BillSundryAmount, BasicAmount, "
                                                   "AccountID, PartyID, TagID FROM Voucher WHERE VoucherID = %1")
                                        .arg(id)),
              "VchNo=qlonglong:0, PurchaseBillNo=QString:R-5, TotalAmount=double:1000, BillSundryAmount=double:50, "
              "BasicAmount=double:950, AccountID=qlonglong:1, PartyID=qlonglong:9102, TagID=qlonglong:0");
    // All three rows count: party, payment mode and discount each carry the typed number in OT4.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = ? AND OT4 = 'R-5'"), {id}).toInt(),
              3);
}

TEST_F(QuickVoucherTest, AgentStoredOnlyWhenTheOptionAsksAndOneIsChosen)
{
    struct Case {
        bool require;
        QString agent;
        const char *stored;
    };
    // Both conditions are needed. With the option on, kNoAgent still stores nothing; with it off,
    // a name left in the draft is ignored.
    const Case cases[] = {{true, "Kiran Agent", "Kiran Agent"}, {true, kNoAgent, ""}, {false, "Kiran Agent", ""}};
    for (const Case &c : cases) {
        Draft d = receipt(100);
        d.requireAgent = c.require;
        d.agentName = c.agent;
        const qint64 id = SaveVoucher(gCompanyDb, d);
        // The coalesce lets NULL and an empty string pass alike, since either means that no agent
        // is stored.
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT coalesce(BrokerName, '') FROM Voucher WHERE VoucherID = ?"), {id})
                      .toString()
                      .toStdString(),
                  c.stored);
    }
}

TEST_F(QuickVoucherTest, NarrationRules)
{
    // The narration helpers are called directly here, without a save. With no number and no cheque
    // the narration stands alone, for the discount text as well.
    EXPECT_EQ(PartyOm6("17", "", "", "", false).toStdString(), "To Rect No. 17;");
    EXPECT_EQ(PartyOm6("", "Advance", "", "", false).toStdString(), "Advance");
    EXPECT_EQ(DiscountOm6(kQuickPayment, "", "x").toStdString(), "x");
    std::vector<BillRow> bills(3);
    bills[0].refNo = 12;
    bills[0].adjAmount = 300;
    bills[1].refNo = 15;
    bills[1].adjAmount = 200;
    bills[2].refNo = 16;  // not adjusted
    // The date in the text is the one passed in and is the same for every bill, not the date of
    // the bill itself. The third bill, with nothing adjusted, is left out.
    EXPECT_EQ(BillsOm7(bills, QDate(2024, 6, 5)).toStdString(),
              "Against Bills :  (Amt = 300 #12 Dt. 05-06-2024) (Amt = 200 #15 Dt. 05-06-2024)");
    // When no bill is adjusted the result is empty, not a bare "Against Bills :" heading.
    EXPECT_TRUE(BillsOm7({bills[2]}, QDate(2024, 6, 5)).isEmpty());
    EXPECT_DOUBLE_EQ(CashAmount(1500, 100.50), 1399.5);
    EXPECT_DOUBLE_EQ(CashAmount(0, 0), 0);
}

TEST_F(QuickVoucherTest, SeeOpensOnlyExistingFilesThatAreNotPrograms)
{
    const QString dir = home();
    // Writes a real file under the test's home folder and returns its path, because the check
    // looks at the file system and not only at the name. The owner's execute permission is what
    // marks a file as a program.
    auto make = [&](const QString &name, bool executable) {
        QFile f(dir + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        return f.fileName();
    };
    struct Case {
        QString path;
        bool opens;
    };
    // The files are created while this array is being filled, so they exist before the loop runs.
    // Besides the program, a folder, a path where nothing was created and an empty path must be
    // refused.
    const Case cases[] = {{make(QStringLiteral("bill.jpg"), false), true},
                          {make(QStringLiteral("run.sh"), true), false},
                          {dir, false},
                          {dir + QStringLiteral("/gone.jpg"), false},
                          {QString(), false}};
    for (const Case &c : cases)
        EXPECT_EQ(AttachmentOpens(c.path), c.opens) << c.path.toStdString();
}

// ---- Bills ----

TEST_F(QuickVoucherTest, SpreadingOverOpenBills)
{
    struct Case {
        const char *name;
        std::vector<double> open;
        double total;
        std::vector<double> adj, bal;
        bool matches;
    };
    // The amount is used up in list order, each bill taking what it can. For 1000 the first bill
    // takes its 600 and the second the remaining 400, leaving 700 - 400 = 300 open. A bill at -100
    // adds to what is left: 300 + 100 = 400 goes to the next bill, and -100 + 400 is again 300, so
    // the total matches. With 2000 only 1300 finds a place, so it does not.
    const Case cases[] = {
        {"1000 over 600 and 700", {600, 700}, 1000, {600, 400}, {0, 300}, true},
        {"2000 is more than is open", {600, 700}, 2000, {600, 700}, {0, 0}, false},
        {"300 over three of 500", {500, 500, 500}, 300, {300, 0, 0}, {200, 500, 500}, true},
        {"an overpaid bill takes its negative balance", {-100, 500}, 300, {-100, 400}, {0, 100}, true},
        {"a third decimal never matches", {600}, 100.005, {100.005}, {499.995}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BillRow> bills;
        for (double o : c.open) {
            BillRow b;
            // The open amount is the only input set on a bill; the adjusted amount and the balance
            // are both results of SpreadAmount.
            b.refAmount = o;
            bills.push_back(b);
        }
        SpreadAmount(bills, c.total);
        for (size_t i = 0; i < bills.size(); ++i) {
            EXPECT_DOUBLE_EQ(bills[i].adjAmount, c.adj[i]);
            EXPECT_DOUBLE_EQ(bills[i].balAmount, c.bal[i]);
        }
        EXPECT_EQ(AdjustmentMatchesTotal(bills, c.total), c.matches);
    }
    EXPECT_EQ(AdjustmentRefusal(2000).toStdString(), "Amount cab be adjusted upto 2000 Only");
}

TEST_F(QuickVoucherTest, BillsSettledBecomeAdjustmentsAndLeaveTheList)
{
    // Two bills of the party, and one of another party that must not appear in its list. The dates
    // ascend with the ids, so the expected order holds by either.
    addBill(501, kParty, 600, QStringLiteral("2025-04-10"), 12);
    addBill(502, kParty, 700, QStringLiteral("2025-05-10"), 15);
    addBill(503, kOther, 900, QStringLiteral("2025-04-01"), 16);
    Draft d = receipt(1000);
    d.partyName = QStringLiteral("Ravi Traders");
    // The last argument is the voucher whose own adjustments are to be ignored; 0 is for a new
    // voucher, which has none yet. The order of the list matters, since the amount is spread from
    // its front.
    d.bills = LoadOpenBills(gCompanyDb, kParty, 0);
    ASSERT_EQ(d.bills.size(), 2u);
    EXPECT_EQ(d.bills[0].date.toStdString(), "10-04-2025");
    SpreadAmount(d.bills, 1000);
    const qint64 id = SaveVoucher(gCompanyDb, d);
    // An adjustment row takes over the RefID of its bill. RefAmount is what this voucher settles,
    // ON2 what was open before and ON4 what remains: for bill 502, 700 - 400 = 300. DueDate holds
    // the date of the bill, and DC is C for a receipt.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT RefID, RefAmount, DC, ON2, ON4, DueDate FROM Ref WHERE VoucherID = %1 "
                                                   "ORDER BY rowid")
                                        .arg(id)),
              "RefID=qlonglong:501, RefAmount=double:600, DC=QString:C, ON2=double:600, ON4=double:0, DueDate=QString:10-04-2025\n"
              "RefID=qlonglong:502, RefAmount=double:400, DC=QString:C, ON2=double:700, ON4=double:300, DueDate=QString:10-05-2025");
    // The narration gives the voucher's date for both bills, although they are dated 10-04-2025
    // and 10-05-2025.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OM7 FROM Ledger WHERE VoucherID = ? AND AccountID = ?"), {id, kParty})
                  .toString()
                  .toStdString(),
              "Against Bills :  (Amt = 600 #12 Dt. 05-06-2025) (Amt = 400 #15 Dt. 05-06-2025)");
    // The settled bill is gone from the list; the other shows what is left.
    const auto open = LoadOpenBills(gCompanyDb, kParty, 0);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_DOUBLE_EQ(open[0].refAmount, 300);
    // Reopened, the voucher's own adjustments are left out of the balances.
    const auto own = LoadOpenBills(gCompanyDb, kParty, id);
    // Bill 501 is back in the list although this voucher settles it in full. Without that, an
    // update could not show or keep its own adjustments. Bill 502 reads 300 + 400 = 700 again.
    ASSERT_EQ(own.size(), 2u);
    EXPECT_DOUBLE_EQ(own[1].refAmount, 700);
    // A payment's adjustments are debits.
    Draft p = receipt(100);
    p.kind = kQuickPayment;
    p.partyName = QStringLiteral("Ravi Traders");
    p.bills = LoadOpenBills(gCompanyDb, kParty, 0);
    // Only bill 502 is still open, with 300, so the whole 100 goes to it and the voucher gets a
    // single Ref row, the one read below.
    SpreadAmount(p.bills, 100);
    const qint64 pid = SaveVoucher(gCompanyDb, p);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT DC FROM Ref WHERE VoucherID = ?"), {pid}).toString().toStdString(), "D");
}

TEST_F(QuickVoucherTest, RefusalsWriteNothing)
{
    addBill(503, kOther, 900, QStringLiteral("2025-04-01"), 16);
    addBill(501, kParty, 600, QStringLiteral("2025-04-10"), 12);
    struct Case {
        const char *name;
        // Applied to a fresh, valid receipt of 1000, so each case breaks a single rule and the
        // message can be tied to it.
        std::function<void(Draft &)> change;
        const char *message;
    };
    // Discount and cash are changed together where only one rule is meant to fail. A discount of
    // -10 comes with cash 1010, which still equals total less discount, so the sign is the reason
    // for the refusal and not the sum. A cash amount below zero gets the same message as zero.
    const Case cases[] = {
        {"party naming no account", [](Draft &d) { d.partyName = QStringLiteral("Nobody"); }, "Account Name is not Valid"},
        {"payment mode naming no account", [](Draft &d) { d.paymentModeName = QStringLiteral("Till 9"); },
         "Payment Mode is not Valid"},
        {"party as its own payment mode", [](Draft &d) { d.paymentModeName = d.partyName; },
         "Account Name and Payment Mode can not be the same account"},
        {"cash amount zero", [](Draft &d) { d.discount = d.total; d.cash = 0; }, "Amount can not be zero"},
        {"discount above the total", [](Draft &d) { d.discount = 1500; d.cash = -500; }, "Amount can not be zero"},
        {"negative discount", [](Draft &d) { d.discount = -10; d.cash = 1010; }, "Discount can not be negative"},
        {"cash not total less discount", [](Draft &d) { d.cash = 900; },
         "Cash Amount must be the Total Amount less the Discount"},
        {"agent naming no account", [](Draft &d) { d.requireAgent = true; d.agentName = QStringLiteral("Ghost"); },
         "Agent Name is not Valid"},
        {"bill of another party",
         [](Draft &d) {
             // The row is built by hand because LoadOpenBills would not list bill 503 for this
             // party. The 100 is within both the bill and the total, which leaves ownership as the
             // only thing wrong.
             d.partyName = QStringLiteral("Ravi Traders");
             BillRow b;
             b.refId = 503;
             b.billNo = QStringLiteral("16");
             b.refAmount = 900;
             b.adjAmount = 100;
             d.bills = {b};
         },
         "Bill No. 16 is not a bill of Ravi Traders"},
        {"adjustments above the total",
         [](Draft &d) {
             d.partyName = QStringLiteral("Ravi Traders");
             // Bill 501 is always there to load, since no earlier case may have settled it. The
             // limit in the message is the voucher's total of 1000, not the 600 open on the bill.
             d.bills = LoadOpenBills(gCompanyDb, kParty, 0);
             d.bills[0].adjAmount = 1500;
         },
         "Amount cab be adjusted upto 1000 Only"},
    };
    // Taken once, after the bills are added: as every refusal must leave the books alone, the same
    // text serves all cases.
    const std::string before = books();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Draft d = receipt(1000);
        c.change(d);
        try {
            SaveVoucher(gCompanyDb, d);
            // Reached only if the save did not throw. An exception of another type is not caught
            // below and fails the test as well, so a database error cannot pass for a refusal.
            ADD_FAILURE() << "saved";
        } catch (const VoucherStore::VoucherError &e) {
            EXPECT_EQ(e.text().toStdString(), c.message);
        }
        EXPECT_EQ(books(), before);
    }
}

// ---- Update, delete, audit ----

TEST_F(QuickVoucherTest, UpdateRewritesUnderTheSameIdAndAuditsEachStep)
{
    // The login number is a global that the audit rows copy into LoginNo; the rows expected at the
    // end all show 7.
    gLoginNo = 7;
    Draft d = receipt(1000, 50);
    d.storeAttachments = true;
    // The middle slot is empty and gets no row. The others keep their slot numbers 0 and 2 in ON1
    // instead of being numbered afresh, so a reopened voucher can put each file back in its place.
    d.attachments = {{0, QStringLiteral("a.jpg"), QStringLiteral("/tmp/a.jpg")},
                     {1, QString(), QString()},
                     {2, QStringLiteral("c.pdf"), QStringLiteral("/tmp/c.pdf")}};
    const qint64 id = SaveVoucher(gCompanyDb, d);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT OT1, ON1 FROM Barcode WHERE ItemID = %1 ORDER BY rowid").arg(id)),
              "OT1=QString:a.jpg, ON1=double:0\nOT1=QString:c.pdf, ON1=double:2");
    auto loaded = LoadVoucher(gCompanyDb, id);
    ASSERT_TRUE(loaded);
    // Total and cash must change together, as a save refuses cash that is not total less discount:
    // 1200 - 50 = 1150.
    loaded->total = 1200;
    loaded->cash = 1150;
    // An update with storing switched off does not leave the old attachment rows in place; the
    // count below must be 0.
    loaded->storeAttachments = false;
    EXPECT_EQ(SaveVoucher(gCompanyDb, *loaded), id);
    EXPECT_EQ(ledger(id).find("Amount=double:1200") != std::string::npos, true);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Barcode WHERE ItemID = ?"), {id}).toInt(), 0);
    // The account opens at -1000, that is 1000 credit. The first posting of -1000 has to be taken
    // back before -1200 is added, giving -2200; an update that only added would end at -3200.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = ?"), {kPlain}).toDouble(),
                     -1000 - 1200);
    ASSERT_TRUE(DeleteVouchers(gCompanyDb, {id}));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = ?"), {id}).toInt(), 0);
    // Deleting reverses the updated amount, not the first one, and brings the account back to its
    // opening -1000.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = ?"), {kPlain}).toDouble(),
                     -1000);
    // Audit rows outlive the voucher, so they are still found by its id after the delete.
    // Description shows total and discount, while TotalAmount is the cash amount as text: 1000 -
    // 50 gives "950.00". The Delete row repeats the amounts that were last saved.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT ActionTaken, TransactionType, EntryDate, Description, TotalAmount, "
                                                   "OT2, LoginNo, UserName FROM TimeLine WHERE VoucherID = %1 ORDER BY rowid")
                                        .arg(id)),
              "ActionTaken=QString:New, TransactionType=QString:Quick Receipt, EntryDate=QString:2025-06-05, "
              "Description=QString:Meena Stores (1000+50), TotalAmount=QString:950.00, OT2=QString:17, LoginNo=qlonglong:7, "
              "UserName=QString:ADMIN\n"
              "ActionTaken=QString:Modify, TransactionType=QString:Quick Receipt, EntryDate=QString:2025-06-05, "
              "Description=QString:Meena Stores (1200+50), TotalAmount=QString:1150.00, OT2=QString:17, LoginNo=qlonglong:7, "
              "UserName=QString:ADMIN\n"
              "ActionTaken=QString:Delete, TransactionType=QString:Quick Receipt, EntryDate=QString:2025-06-05, "
              "Description=QString:Meena Stores (1200+50), TotalAmount=QString:1150.00, OT2=QString:17, LoginNo=qlonglong:7, "
              "UserName=QString:ADMIN");
    // The time comes from the clock, so it is left out of the text above and only checked to be
    // present.
    EXPECT_FALSE(gCompanyDb.scalar(QStringLiteral("SELECT EntryTime FROM TimeLine LIMIT 1")).toString().isEmpty());
}

TEST_F(QuickVoucherTest, FreezeTestsTheStoredDateOfUpdatesAndDeletes)
{
    const qint64 frozen = SaveVoucher(gCompanyDb, receipt(100));  // 05-06-2025
    Draft later = receipt(200);
    later.date = QDate(2025, 8, 1);
    const qint64 open = SaveVoucher(gCompanyDb, later);
    // Falls between the two vouchers: the one of 5 June is frozen, the one of 1 August is not.
    gFreezePaymentDate = QDate(2025, 6, 30);
    auto moved = LoadVoucher(gCompanyDb, frozen);
    // The new date lies after the freeze, but the stored one does not. Testing only the draft's
    // date would let a frozen voucher be moved out of its period.
    moved->date = QDate(2025, 7, 15);
    EXPECT_FALSE(DatesAllowed(gCompanyDb, *moved));
    const std::string before = books();
    // One frozen voucher refuses the whole list; the open one, though named first, must not be
    // deleted either.
    EXPECT_FALSE(DeleteVouchers(gCompanyDb, {open, frozen}));
    EXPECT_EQ(books(), before);
    // An id with no voucher behind it has no date to test and does not stop the delete.
    EXPECT_TRUE(DeleteVouchers(gCompanyDb, {open, 424242}));
    EXPECT_FALSE(StoredDate(gCompanyDb, open));
    // The freeze date is a global, so it is cleared here to keep it from refusing dates in the
    // tests that follow.
    gFreezePaymentDate = QDate();
}

TEST_F(QuickVoucherTest, ErrorAtEachWriteLeavesTheBooksAsTheyWere)
{
    addBill(501, kParty, 600, QStringLiteral("2025-04-10"), 12);
    // This voucher has a discount, a settled bill and an attachment so that its save writes to all
    // five tables; a trigger on a table that gets no row would never fire.
    Draft first = receipt(500, 20);
    first.partyName = QStringLiteral("Ravi Traders");
    first.bills = LoadOpenBills(gCompanyDb, kParty, 0);
    SpreadAmount(first.bills, 500);
    first.storeAttachments = true;
    first.attachments = {{0, QStringLiteral("a.jpg"), QStringLiteral("/tmp/a.jpg")}};
    const qint64 id = SaveVoucher(gCompanyDb, first);
    for (const char *table : {"Voucher", "Ledger", "Ref", "Barcode", "TimeLine"}) {
        for (bool update : {false, true}) {
            SCOPED_TRACE(std::string(table) + (update ? " update" : " new"));
            Draft d = update ? *LoadVoucher(gCompanyDb, id) : first;
            // For the update: 550 less the stored discount of 20 is 530. The adjustment of 500
            // stays within the new total.
            d.total = 550;
            d.cash = 530;
            if (!update) {
                // The copied draft still claims 500 of bill 501, of which the saved voucher has
                // left only 100 open. The bills are therefore read again and 50 is spread over
                // them, with total and cash to match.
                d.bills = LoadOpenBills(gCompanyDb, kParty, 0);
                SpreadAmount(d.bills, 50);
                d.total = 50;
                d.discount = 0;
                d.cash = 50;
            }
            const std::string before = books();
            // A write of the table: a row added, or (the ledger lines of an
            // update, rewritten in their rows) one changed.
            gCompanyDb.execScript(QStringLiteral("CREATE TRIGGER injected BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END; "
                                                 "CREATE TRIGGER injectedChange BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END;")
                                      .arg(QLatin1String(table)));
            EXPECT_THROW(SaveVoucher(gCompanyDb, d), DbError);
            // Dropped before the next round, which creates triggers under the same names and would
            // fail if these still existed.
            gCompanyDb.execScript(QStringLiteral("DROP TRIGGER injected; DROP TRIGGER injectedChange;"));
            EXPECT_EQ(books(), before);
        }
    }
    // A delete trigger fires per row, so this needs the Ref row that the voucher's bill adjustment
    // left behind.
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER injected BEFORE DELETE ON Ref BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    const std::string before = books();
    EXPECT_THROW(DeleteVouchers(gCompanyDb, {id}), DbError);
    EXPECT_EQ(books(), before);
}

TEST_F(QuickVoucherTest, ReopeningReadsAgentTagAttachmentsAndOwnBills)
{
    addBill(501, kParty, 600, QStringLiteral("2025-04-10"), 12);
    addBill(502, kParty, 700, QStringLiteral("2025-05-10"), 15);
    Draft d = receipt(900);
    d.partyName = QStringLiteral("Ravi Traders");
    d.paymentModeName = QStringLiteral("State Bank");
    d.chequeNo = QStringLiteral("000123");
    d.chequeDate = QStringLiteral("05-06-2025");
    d.bankName = QStringLiteral("HDFC");
    d.requireAgent = true;
    d.agentName = QStringLiteral("Kiran Agent");
    d.bills = LoadOpenBills(gCompanyDb, kParty, 0);
    // 900 over 600 and 700 gives 600 and 300, the amounts the reopened voucher must show.
    SpreadAmount(d.bills, 900);
    d.storeAttachments = true;
    d.attachments = {{0, QStringLiteral("a.jpg"), QStringLiteral("/tmp/a.jpg")},
                     {1, QStringLiteral("b.jpg"), QStringLiteral("/tmp/b.jpg")}};
    const qint64 id = SaveVoucher(gCompanyDb, d);
    // Only the Voucher row is changed; the ledger still holds the bank posting of 900. A cash
    // amount of 880 after loading can thus come only from the Voucher row.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET BasicAmount = 880, BillSundryAmount = 20 WHERE VoucherID = ?"), {id});
    const auto r = LoadVoucher(gCompanyDb, id);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->updating);
    EXPECT_EQ(r->agentName.toStdString(), "Kiran Agent");
    EXPECT_EQ(r->attachments.size(), 2u);
    EXPECT_DOUBLE_EQ(r->cash, 880);  // the stored cash amount stands
    ASSERT_EQ(r->bills.size(), 2u);
    EXPECT_DOUBLE_EQ(r->bills[0].adjAmount, 600);
    EXPECT_DOUBLE_EQ(r->bills[1].adjAmount, 300);
    // Back to the full 700, as the voucher's own 300 is not counted against the bill.
    EXPECT_DOUBLE_EQ(r->bills[1].refAmount, 700);
    EXPECT_FALSE(LoadVoucher(gCompanyDb, 999999));

    // Saved back unchanged, every row of its set is what it was.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET BasicAmount = 900, BillSundryAmount = 0 WHERE VoucherID = ?"), {id});
    // Gathers the rows this voucher owns. The owner column differs by table, ItemID in Barcode and
    // VoucherID in others, so it is asked for. TimeLine is left out because an update adds a
    // Modify row there even when nothing else changes.
    auto set = [id] {
        std::string s;
        for (const char *t : {"Voucher", "Ledger", "Ref", "Barcode"})
            s += QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM %1 WHERE %2 = %3")
                                           .arg(QLatin1String(t), VoucherStore::OwnerColumn(QLatin1String(t)))
                                           .arg(id));
        // Balances belong to the comparison because the update takes the old postings off and puts
        // the same amounts on again.
        return s + QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
    };
    const std::string before = set();
    EXPECT_EQ(SaveVoucher(gCompanyDb, *LoadVoucher(gCompanyDb, id)), id);
    EXPECT_EQ(set(), before);
}

// ---- Numbering, day list, navigation, balances ----

TEST_F(QuickVoucherTest, NumberingAndTheDayList)
{
    // Numbers 1 to 5 fall on 5 June, 6 and 7 on 6 June. The two days are what tell automatic from
    // daily numbering below.
    for (int n = 1; n <= 7; ++n) {
        Draft d = receipt(10 * n);
        d.vchNoText = QString::number(n);
        d.date = QDate(2025, 6, n <= 5 ? 5 : 6);
        SaveVoucher(gCompanyDb, d);
    }
    // Automatic numbering goes on from the highest number of the kind over all days, 7 + 1 = 8,
    // though the date asked for stops at 5. Payments count separately and start at 1.
    EXPECT_EQ(ProposedVchNo(gCompanyDb, kQuickReceipt, QStringLiteral("Automatic"), QDate(2025, 6, 5)).value_or(0), 8);
    EXPECT_EQ(ProposedVchNo(gCompanyDb, kQuickPayment, QStringLiteral("Automatic"), QDate(2025, 6, 5)).value_or(0), 1);
    // Daily numbering looks at that day alone but continues from its highest number: 7 + 1 = 8,
    // not 3 for the third voucher of the day. A day without vouchers starts at 1.
    EXPECT_EQ(ProposedVchNo(gCompanyDb, kQuickReceipt, QStringLiteral("Daily"), QDate(2025, 6, 6)).value_or(0), 8);
    EXPECT_EQ(ProposedVchNo(gCompanyDb, kQuickReceipt, QStringLiteral("Daily"), QDate(2025, 6, 9)).value_or(0), 1);
    // In manual mode there is no proposal at all, which is different from proposing 0.
    EXPECT_FALSE(ProposedVchNo(gCompanyDb, kQuickReceipt, QStringLiteral("Manual"), QDate(2025, 6, 5)));
    EXPECT_TRUE(VchNoTaken(gCompanyDb, kQuickReceipt, QStringLiteral("7")));
    EXPECT_FALSE(VchNoTaken(gCompanyDb, kQuickPayment, QStringLiteral("7")));

    const auto day = DayList(gCompanyDb, QDate(2025, 6, 6), kQuickReceipt, QStringLiteral("cash"));
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].recNo.toStdString(), "7");  // highest number first
    // An empty search text lists nothing; it does not mean all vouchers of the day.
    EXPECT_TRUE(DayList(gCompanyDb, QDate(2025, 6, 6), kQuickReceipt, QString()).empty());
    // The flag picks the end of the range: false gives the earliest date of the kind, true the
    // latest. A kind without vouchers has neither.
    EXPECT_EQ(KindDate(gCompanyDb, kQuickReceipt, false).value(), QDate(2025, 6, 5));
    EXPECT_EQ(KindDate(gCompanyDb, kQuickReceipt, true).value(), QDate(2025, 6, 6));
    EXPECT_FALSE(KindDate(gCompanyDb, kQuickPayment, true));
    EXPECT_TRUE(HasVoucherOn(gCompanyDb, kQuickReceipt, QDate(2025, 6, 6)));
    EXPECT_FALSE(HasVoucherOn(gCompanyDb, kQuickReceipt, QDate(2025, 6, 7)));
}

// The number a new voucher is stored with is decided in the save, under the
// write lock: a kind numbered by the program
// never goes without its number (an empty box takes the next), a number
// typed stays, and an "Automatic" number taken already is refused. The
// import, whose vouchers bring no mode, numbers them in the books' mode.
TEST_F(QuickVoucherTest, AProgramNumberedKindIsNeverSavedWithoutItsNumber)
{
    // Each case saves its boxes in turn, so a number depends on those before it. With "", "5", ""
    // the first takes 1, the typed 5 stays, and the last takes 5 + 1 = 6 without filling the gap.
    // In the modes where the user numbers, an empty box is stored as 0.
    const struct {
        const char *mode;
        std::vector<const char *> boxes;  // the box of each voucher saved in turn
        std::vector<qint64> stored;       // VchNo of each; -1: refused
    } cases[] = {
        {"Automatic", {"", ""}, {1, 2}},
        {"Automatic", {"", "5", ""}, {1, 5, 6}},
        {"Automatic", {"3", "3"}, {3, -1}},
        {"Daily", {"", ""}, {1, 2}},
        {"Manual", {"", "4"}, {0, 4}},
        {"Not Required", {""}, {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // The next number is worked out from the vouchers already stored, so leftovers of the
        // previous case would shift it.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VoucherNumbering"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VoucherNumbering (Receipt) VALUES (?)"), {QString::fromLatin1(c.mode)});
        for (size_t k = 0; k < c.boxes.size(); ++k) {
            Draft d = receipt(100);
            d.vchNoText = QString::fromLatin1(c.boxes[k]);
            d.numberingMode = QString::fromLatin1(c.mode);  // as the window read it
            if (c.stored[k] < 0) {
                EXPECT_THROW(SaveVoucher(gCompanyDb, d), VoucherStore::VoucherError) << k;
                continue;
            }
            // Receives the number the save decided on, which for an empty box the caller cannot
            // know beforehand.
            QString storedText;
            const qint64 id = SaveVoucher(gCompanyDb, d, &storedText);
            EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = ?"), {id}).toLongLong(),
                      c.stored[k])
                << k;
            // VchNo 0 stands for no number, so there is no text to compare in that case.
            if (c.stored[k] > 0)
                EXPECT_EQ(storedText, QString::number(c.stored[k]));
        }
    }
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM VoucherNumbering"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO VoucherNumbering (Receipt) VALUES ('Automatic')"));
    std::vector<Draft> imported{receipt(10), receipt(20)};
    // The drafts from receipt() come with number 17 filled in; it is cleared so that the save has
    // to give the numbers.
    imported[0].vchNoText.clear();
    imported[1].vchNoText.clear();
    QStringList numbers;
    // Both vouchers go through one call, and the second must already see the number the first
    // received, or both would get 1.
    for (qint64 id : SaveNewVouchers(gCompanyDb, imported))
        numbers << gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = ?"), {id}).toString();
    EXPECT_EQ(numbers, (QStringList{"1", "2"}));
}

TEST_F(QuickVoucherTest, DayTotals)
{
    struct Case {
        std::vector<const char *> totals;
        const char *sum;
    };
    // No rows give "0", without decimals, while amounts keep their two places.
    const Case cases[] = {{{}, "0"}, {{"100.50", "20.25"}, "120.75"}, {{"12.00"}, "12.00"}};
    for (const Case &c : cases) {
        std::vector<DayRow> rows;
        for (const char *t : c.totals) {
            DayRow r;
            r.total = QString::fromLatin1(t);
            // These two are summed as well, so they get valid amounts; the cases vary only the
            // total.
            r.discount = r.cash = QStringLiteral("0.00");
            rows.push_back(r);
        }
        EXPECT_EQ(TotalsOf(rows).total.toStdString(), c.sum);
    }
}

TEST_F(QuickVoucherTest, BalancesAndTheirLabels)
{
    SaveVoucher(gCompanyDb, receipt(300));  // Meena: opening 1000 Cr., receipt 300 more credit
    // The date bound includes the day itself: -1000 - 300 = -1300 on 5 June, and still -1000 the
    // day before. For a simple kind the other books are read, where this receipt does not count.
    EXPECT_DOUBLE_EQ(PartyBalance(gCompanyDb, kPlain, kQuickReceipt, QDate(2025, 6, 5)), -1300);
    EXPECT_DOUBLE_EQ(PartyBalance(gCompanyDb, kPlain, kQuickReceipt, QDate(2025, 6, 4)), -1000);
    EXPECT_DOUBLE_EQ(PartyBalance(gCompanyDb, kPlain, kSimpleReceipt, QDate(2025, 6, 5)), -1000);
    EXPECT_DOUBLE_EQ(PaymentModeBalance(gCompanyDb, 1, kQuickReceipt, QDate(2025, 6, 5)), 300);
    // The sign becomes the suffix and the figure is printed without it. A party's zero balance is
    // labelled Cr.
    EXPECT_EQ(PartyBalanceLabel(0).toStdString(), "(Bal. = 0.00 Cr.)");
    EXPECT_EQ(PaymentModeBalanceLabel(1250.5).toStdString(), "(Bal = 1250.50 Dr.)");
    EXPECT_EQ(PartyBalanceLabel(-250).toStdString(), "(Bal. = 250.00 Cr.)");
    const auto parties = SearchParties(gCompanyDb, QStringLiteral("mee"), 1, 0);
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(parties[0].closing.toStdString(), "1300.00 Cr.");
    // The third argument is an account to leave out of the results, here the only one that would
    // match.
    EXPECT_TRUE(SearchParties(gCompanyDb, QStringLiteral("Meena"), kPlain, 0).empty());
    // The percent sign is searched for as a character; taken as an SQL wildcard it would list
    // every party.
    EXPECT_EQ(SearchParties(gCompanyDb, QStringLiteral("%"), 0, 0).size(), 0u);
    // Case is ignored but the whole name must match, so "Ravi" alone finds nothing. The name
    // returned is the stored spelling, not the typed one.
    const auto found = FindAccount(gCompanyDb, QStringLiteral("ravi TRADERS"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name.toStdString(), "Ravi Traders");
    EXPECT_TRUE(found->billByBill);
    EXPECT_FALSE(FindAccount(gCompanyDb, QStringLiteral("Ravi")));
}

// Generated vouchers with adjustments, updates and deletes keep the books
// true: each voucher balances, stored balances equal direct sums, each bill's
// open balance is its amount less its adjustments.
TEST_F(QuickVoucherTest, GeneratedVouchersKeepTheBooksTrue)
{
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 rng(2025);
    // Bills alternate between the two parties and grow by 50: the first is 100 on 10 April, the
    // last 650 on 21 April.
    for (int b = 0; b < 12; ++b)
        addBill(700 + b, b % 2 ? kParty : kOther, 100 + 50 * b, QStringLiteral("2025-04-%1").arg(10 + b), 30 + b);
    std::vector<qint64> ids;
    const QString parties[2] = {QStringLiteral("Ravi Traders"), QStringLiteral("Suresh Cloth")};
    const QString modes[2] = {QStringLiteral("Cash"), QStringLiteral("State Bank")};
    for (int i = 0; i < 40; ++i) {
        // Values 0 to 5 save a new voucher, 6 and 7 update one, 8 and 9 delete one. With no
        // voucher left a new one is saved whatever the value, which also keeps the modulo by
        // ids.size() from dividing by zero.
        const int op = int(rng() % 10);
        if (op < 6 || ids.empty()) {
            // The total is at least 10 and the discount at most 8, so the cash amount stays above
            // zero and no draft is refused for it.
            Draft d = receipt(double(10 + rng() % 400), double(rng() % 3 == 0 ? rng() % 9 : 0));
            d.kind = Kinds()[rng() % 4];
            d.partyName = parties[rng() % 2];
            d.paymentModeName = modes[rng() % 2];
            d.date = QDate(2025, 6, 1 + int(rng() % 20));
            const auto party = FindAccount(gCompanyDb, d.partyName);
            // Read anew each time, since the vouchers before have used up part of the bills.
            d.bills = LoadOpenBills(gCompanyDb, party->id, 0);
            SpreadAmount(d.bills, rng() % 2 ? d.total / 2 : d.total);
            // A bill with a negative open balance would be given a negative adjustment; the run
            // leaves such bills alone.
            for (BillRow &r : d.bills)
                if (r.adjAmount < 0)
                    r.adjAmount = 0;
            ids.push_back(SaveVoucher(gCompanyDb, d));
        } else if (op < 8) {
            auto d = LoadVoucher(gCompanyDb, ids[rng() % ids.size()]);
            // The total only grows, so adjustments that fitted before still fit.
            d->total += 5;
            d->cash = CashAmount(d->total, d->discount);
            SaveVoucher(gCompanyDb, *d);
        } else {
            const size_t k = rng() % ids.size();
            ASSERT_TRUE(DeleteVouchers(gCompanyDb, {ids[k]}));
            // A deleted id must leave the list, or a later update would load a voucher that no
            // longer exists.
            ids.erase(ids.begin() + long(k));
        }
    }
    for (qint64 id : ids)
        EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, id).balanced()) << id;
    // Sums the balances afresh and holds the stored Amount1 against them. A posting that was added
    // twice or not taken back on update or delete shows as a difference.
    for (const auto &[account, balance] :
         Balance::OfAllAccounts(gCompanyDb, Balance::Variant{Balance::Opening::Signed, Balance::Books::Full,
                                                             Balance::Bound::None})) {
        const double stored = gCompanyDb.scalar(QStringLiteral("SELECT coalesce(Amount1, 0) FROM Account WHERE AccountID = ?"),
                                                {account})
                                  .toDouble();
        EXPECT_NEAR(stored, balance, 0.005) << account;
    }
    // Adjustments share the RefID of their bill and are told apart by Method. The coalesce matters
    // for a bill nobody has settled: without it the sum is NULL and so is the whole difference.
    QSqlQuery q = gCompanyDb.query(QStringLiteral(
        "SELECT r.RefID, r.RefAmount - coalesce((SELECT sum(a.RefAmount) FROM Ref a WHERE a.RefID = r.RefID AND "
        "a.Method = 'Adjustment'), 0) FROM Ref r WHERE r.Method = 'New Ref'"));
    while (q.next()) {
        const qint64 refId = q.value(0).toLongLong();
        const qint64 party = gCompanyDb.scalar(QStringLiteral("SELECT AccountID FROM Ref WHERE RefID = ? AND Method = 'New Ref'"),
                                               {refId})
                                 .toLongLong();
        // Remains 0 when the bill is not in the list, which is the right value for a settled bill,
        // as the list drops those.
        double open = 0;
        for (const BillRow &b : LoadOpenBills(gCompanyDb, party, 0))
            if (b.refId == refId)
                open = b.refAmount;
        EXPECT_NEAR(open, Round2(q.value(1).toDouble()), 0.005) << refId;
    }
}

}  // namespace quick_voucher_test
