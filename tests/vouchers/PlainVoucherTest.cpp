// The plain voucher's rules over a small company: account lists by kind and
// side, the balance label, lines and totals, numbering, saving with its
// checks and its rows, updating, deleting, reading back, and the books left
// unchanged by a failure at any write.
#include "vouchers/PlainVoucherDraft.h"
#include "vouchers/PlainVoucherAutoExp.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "PlainVoucherFixture.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

#include <random>

namespace plain_voucher_test {

using namespace PlainVouchers;

// Adds the accounts that the rules tell apart by group, and gives the tests a draft builder, a
// dump of the books to compare before and after, and a look at one stored balance.
class PlainVoucherTest : public plain_voucher_fixture::PlainVoucherBooks {
protected:
    void SetUp() override
    {
        PlainVoucherBooks::SetUp();
        if (HasFatalFailure())
            return;
        // A sub-group of cash and one of the debtors, expense heads, a bank and a party.
        gCompanyDb.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                                       "VALUES (60, 'Petty Cash Boxes', 11), (61, 'Walk-in Customers', 16)"));
        // Petty Cash and Counter Sale Party sit one level below cash and the debtors, so they show
        // which rules follow sub-groups. Aarav Textiles opens with 500 Cr, held signed as -500 in
        // OpBal1 and Amount1; debit is positive and credit negative throughout.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
            "UnderGroupName, OpBal, DC, OpBal1, Amount1) VALUES "
            "(101, 'Rent', 25, 'Indirect Expenses', 9, 'Profit & Loss', 0, 'D', 0, 0),"
            "(102, 'Electricity', 25, 'Indirect Expenses', 9, 'Profit & Loss', 0, 'D', 0, 0),"
            "(103, 'Bank', 12, 'Bank Accounts', 2, 'Current Assets', 0, 'D', 0, 0),"
            "(104, 'Petty Cash', 60, 'Petty Cash Boxes', 11, 'Cash-in-hand', 0, 'D', 0, 0),"
            "(105, 'Aarav Textiles', 16, 'Sundry Debtors', 16, 'Sundry Debtors', 500, 'C', -500, -500),"
            "(106, 'Counter Sale Party', 61, 'Walk-in Customers', 16, 'Sundry Debtors', 0, 'D', 0, 0),"
            "(107, 'Card Machine', 28, 'Card & E-Wallet Accounts', 2, 'Current Assets', 0, 'D', 0, 0)"));
    }
    // Builds an unsaved journal dated inside the year 2025-26. The lines go through AddLine, so
    // ids and totals are filled as on the screen and a refused line fails the test. The draft may
    // be unbalanced; only saving checks that.
    static Draft journal(std::initializer_list<std::tuple<const char *, const char *, double>> lines,
                         const QString &longNarration = QString())
    {
        Draft d;
        // The heading is the screen's name of the kind in capitals, and tranType is the form
        // stored in the rows. Both are set because a draft carries them separately.
        d.heading = QStringLiteral("JOURNAL");
        d.tranType = QStringLiteral("Journal");
        d.vchNo = QStringLiteral("1");
        d.date = QDate(2025, 6, 15);
        d.longNarration = longNarration;
        for (const auto &[dc, name, amount] : lines)
            EXPECT_EQ(AddLine(gCompanyDb, d, QString::fromLatin1(dc), QString::fromLatin1(name), PlainNumber(amount),
                              QString()),
                      AddResult::Added)
                << name;
        return d;
    }

    // Everything a save or delete may touch, as one text. Ordering by rowid makes the position of
    // a row part of the comparison, so rows deleted and added again in another order count as a
    // change.
    static std::string books()
    {
        return QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Voucher ORDER BY rowid")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Ledger ORDER BY rowid")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Barcode ORDER BY rowid")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
    }

    // The balance kept on the account itself, signed with debit positive. It is not summed from
    // the ledger, so it shows whether a posting also updated the account.
    static double stored(qint64 accountId)
    {
        return gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = ?"), {accountId})
            .toDouble();
    }
};

TEST_F(PlainVoucherTest, AccountListsFollowKindAndSide)
{
    struct Case {
        const char *heading, *side;
        QStringList holds, lacks;
    };
    // Petty Cash is in the lists of both sides of a payment: it is a cash account by its parent
    // group, yet only Cash and Bank are kept off the debit side. An unknown kind or side offers
    // none of the accounts named here.
    const Case cases[] = {
        {"PAYMENT", "D", {"Rent", "Petty Cash", "Aarav Textiles"}, {"Cash", "Bank"}},
        {"PAYMENT", "C", {"Cash", "Bank", "Petty Cash"}, {"Rent"}},
        {"RECEIPT", "D", {"Cash", "Bank", "Petty Cash"}, {"Rent"}},
        {"RECEIPT", "C", {"Rent", "Aarav Textiles"}, {"Cash", "Bank"}},
        // Contra takes its four groups themselves, not their sub-groups.
        {"CONTRA", "D", {"Cash", "Bank", "Card Machine"}, {"Petty Cash", "Rent"}},
        {"JOURNAL", "C", {"Cash", "Rent", "Petty Cash"}, {}},
        {"DEBIT NOTE", "D", {"Aarav Textiles", "Counter Sale Party"}, {"Rent", "Cash"}},
        {"DEBIT NOTE", "C", {"Rent", "Cash"}, {}},
        {"CREDIT NOTE", "C", {"Aarav Textiles", "Counter Sale Party"}, {"Rent"}},
        {"GST VOUCHER", "D", {}, {"Cash", "Rent"}},
        {"PAYMENT", "X", {}, {"Cash", "Rent"}},
    };
    for (const Case &c : cases) {
        const QStringList list = AccountList(gCompanyDb, QString::fromLatin1(c.heading), QString::fromLatin1(c.side));
        for (const QString &n : c.holds)
            EXPECT_TRUE(list.contains(n)) << c.heading << " " << c.side << " lacks " << n.toStdString();
        for (const QString &n : c.lacks)
            EXPECT_FALSE(list.contains(n)) << c.heading << " " << c.side << " holds " << n.toStdString();
        // A copy is sorted without regard to case and compared with the list, so the list itself
        // must already come in that order.
        QStringList sorted = list;
        sorted.sort(Qt::CaseInsensitive);
        EXPECT_EQ(list, sorted) << c.heading;
    }
}

TEST_F(PlainVoucherTest, BalanceLabelTakesOpeningBySideAndBothBooks)
{
    // Opening 500 Cr and no postings.
    EXPECT_EQ(BalanceLabel(*PartyBalance(gCompanyDb, QStringLiteral("aarav textiles"))),
              QStringLiteral("(Bal = 500.00 Cr.)"));
    // The two postings differ in ON5, 0 and 1, and both count: 700 - 200 = 500 Dr. Leaving out the
    // row with ON5 = 1 would give 700.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName, Amount, DC, Amount1, ON5) "
                                   "VALUES (900, 101, 'Rent', 700, 'D', 700, 0), (901, 101, 'Rent', 200, 'C', -200, 1)"));
    EXPECT_EQ(BalanceLabel(*PartyBalance(gCompanyDb, QStringLiteral("Rent"))), QStringLiteral("(Bal = 500.00 Dr.)"));
    // A balance of exactly zero is labelled Cr., not Dr.
    EXPECT_EQ(BalanceLabel(*PartyBalance(gCompanyDb, QStringLiteral("Bank"))), QStringLiteral("(Bal = 0.00 Cr.)"));
    // An unknown account gives no balance at all, which differs from a balance of 0.00. The calls
    // above may dereference the result only because their accounts exist.
    EXPECT_FALSE(PartyBalance(gCompanyDb, QStringLiteral("Nobody")));
}

TEST_F(PlainVoucherTest, LinesTotalsAndProposedSide)
{
    Draft d;
    // An empty draft has totals of 0 shown as "0", starts on the debit side and proposes no
    // amount.
    TotalQtyAmt(d);
    EXPECT_EQ(d.totalDr, 0);
    EXPECT_EQ(TotalText(d, d.totalDr), QStringLiteral("0"));
    EXPECT_EQ(d.side, QStringLiteral("D"));
    EXPECT_EQ(ProposedAmount(d), 0);

    ASSERT_EQ(AddLine(gCompanyDb, d, "D", "Rent", "100", "June"), AddResult::Added);
    ASSERT_EQ(AddLine(gCompanyDb, d, "C", "Cash", "60", ""), AddResult::Added);
    // The typed text becomes whole paise, "100" giving 10000, so later comparisons of debit and
    // credit are exact.
    EXPECT_EQ(d.totalDr, 10000);
    EXPECT_EQ(d.totalCr, 6000);
    EXPECT_EQ(TotalText(d, d.totalDr), QStringLiteral("100.00"));
    EXPECT_EQ(TotalText(d, d.totalCr), QStringLiteral("60.00"));
    // Debit is ahead by 10000 - 6000 = 4000, so the next line is proposed on the credit side with
    // that amount, which would balance the voucher.
    EXPECT_EQ(d.side, QStringLiteral("C"));
    EXPECT_EQ(ProposedAmount(d), 4000);
    EXPECT_EQ(d.lines[0].id, QStringLiteral("101"));
    EXPECT_EQ(d.lines[0].amount, 10000);
    EXPECT_EQ(d.lines[0].debitText(), QStringLiteral("100.00"));
    EXPECT_TRUE(d.lines[0].creditText().isEmpty());
    EXPECT_TRUE(d.lines[1].debitText().isEmpty());
    EXPECT_EQ(d.lines[1].creditText(), QStringLiteral("60.00"));

    struct Refusal {
        const char *dc, *name, *amount;
        AddResult result;
    };
    // Each entry is refused for its own reason, and the draft stays as it was. Amount text must be
    // readable as a whole: "12abc" is refused and not cut to 12. An account used on one side can't
    // be used on the other, so Rent, already debited, is refused as a credit.
    const Refusal refusals[] = {
        {"C", "Rent", "10", AddResult::SameAccount},  // debited already
        {"", "Bank", "10", AddResult::NoSide},        // a side box left empty
        {"Dr.", "Bank", "10", AddResult::NoSide},
        {"C", "Cash", "", AddResult::NeedAmount},
        {"C", "No Such Account", "10", AddResult::NoAccount},
        {"C", "", "10", AddResult::NoAccount},
        {"C", "Bank", "-5", AddResult::NegativeAmount},
        {"C", "Bank", "0", AddResult::ZeroAmount},     // a line of nothing
        {"C", "Bank", "0.004", AddResult::NotAnAmount},  // finer than a paisa: never cut to 0.00
        {"C", "Bank", "0.00", AddResult::ZeroAmount},
        {"C", "Bank", "12abc", AddResult::NotAnAmount},  // never read as 12
        {"C", "Bank", "UTR778899", AddResult::NotAnAmount},
        {"C", "Bank", "1,2,00.50", AddResult::NotAnAmount},  // never read as 1
    };
    for (const Refusal &r : refusals)
        EXPECT_EQ(AddLine(gCompanyDb, d, r.dc, r.name, r.amount, ""), r.result) << r.name;
    // Still the two lines from above, so none of the refusals left a line behind.
    EXPECT_EQ(d.lines.size(), 2u);
    // The same account twice on one side is fine.
    ASSERT_EQ(AddLine(gCompanyDb, d, "C", "Cash", "40", ""), AddResult::Added);
    EXPECT_EQ(d.totalCr, 10000);
    // 60 + 40 brings the credit level with the debit at 100.00, and the proposal goes back to the
    // debit side.
    EXPECT_EQ(d.side, QStringLiteral("D"));

    // Taking a line back removes it from the draft and hands over its contents for editing, and
    // the totals are worked out again at once.
    const Line back = TakeLineBack(d, 0);
    EXPECT_EQ(back.name, QStringLiteral("Rent"));
    EXPECT_EQ(back.narration, QStringLiteral("June"));
    EXPECT_EQ(d.totalDr, 0);
    // The debit total is 0 but two Cash lines remain, so it reads "0.00". The bare "0" is kept for
    // a draft with no lines, as after the two removals below.
    EXPECT_EQ(TotalText(d, d.totalDr), QStringLiteral("0.00"));
    // Index 0 is used twice because the second Cash line moves up when the first is gone.
    RemoveLine(d, 0);
    RemoveLine(d, 0);
    EXPECT_EQ(d.totalDr, 0);
    EXPECT_EQ(d.totalCr, 0);
    EXPECT_EQ(TotalText(d, d.totalDr), QStringLiteral("0"));
    EXPECT_EQ(TotalText(d, d.totalCr), QStringLiteral("0"));
}

TEST_F(PlainVoucherTest, NumberProposalRunsPerKindAndStopsWhenManual)
{
    // Twelve numbers, not nine, because the highest has to be found as a number: compared as text,
    // "9" would beat "12" and the proposal would be 10 and not 13.
    for (int n = 1; n <= 12; ++n)
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo) VALUES (?, 'Payment', ?)"),
                        {n, n});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo) VALUES (40, 'Receipt', 40)"));
    // A GST credit note shares the sequence.
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Voucher (VoucherID, TransactionType, VchNo, SubType) VALUES (41, 'Credit Note', 7, 'GST Entry')"));
    // Each kind proposes one more than its own highest number: payments 12 + 1, receipts 40 + 1. A
    // kind without vouchers starts at 1.
    const std::pair<const char *, qint64> cases[] = {
        {"PAYMENT", 13}, {"RECEIPT", 41}, {"CREDIT NOTE", 8}, {"JOURNAL", 1}, {"CONTRA", 1}, {"DEBIT NOTE", 1}};
    for (const auto &[heading, next] : cases) {
        // The -1 stands for "no number proposed", so a missing proposal fails the comparison and
        // shows up in the message.
        EXPECT_EQ(ProposedVchNo(gCompanyDb, heading, QString()).value_or(-1), next) << heading;
        EXPECT_EQ(ProposedVchNo(gCompanyDb, heading, QStringLiteral("Daily")).value_or(-1), next) << heading;
        EXPECT_FALSE(ProposedVchNo(gCompanyDb, heading, QStringLiteral("Manual"))) << heading;
    }
    // A heading that is no plain voucher kind gets no number, even when numbering isn't manual.
    EXPECT_FALSE(ProposedVchNo(gCompanyDb, QStringLiteral("ORDER"), QString()));
    gCompanyDb.exec(QStringLiteral("DELETE FROM VoucherNumbering"));
    // With no row in VoucherNumbering the mode is empty, which the cases above treat as automatic.
    EXPECT_EQ(NumberingMode(gCompanyDb), QString());
    gCompanyDb.exec(QStringLiteral("INSERT INTO VoucherNumbering (Journal) VALUES ('Automatic'), ('Manual')"));
    EXPECT_EQ(NumberingMode(gCompanyDb), QStringLiteral("Manual"));  // the last row decides
}

TEST_F(PlainVoucherTest, SaveWritesTheGoldenRows)
{
    // Two debits and two credits, 150 on each side, so that the account named opposite a line can
    // be told from the first one on that side.
    Draft d = journal({{"D", "Rent", 100}, {"D", "Electricity", 50}, {"C", "Cash", 120}, {"C", "Bank", 30}},
                      QStringLiteral("Paid by cash"));
    d.lines[0].narration = QStringLiteral("June");
    ASSERT_EQ(SaveVoucher(gCompanyDb, d), SaveResult::Saved);
    EXPECT_EQ(d.voucherId, QStringLiteral("1"));  // the first voucher of empty books
    // Rows are read in rowid order, which is the order of the draft's lines, so they can be
    // compared one by one with want.
    QSqlQuery q = gCompanyDb.query(QStringLiteral(
        "SELECT AccountName, Amount, DC, Amount1, OT5, ShortNarration, OM6, ON5, TranType, EntryDate, UserName, "
        "AccountsGroupID FROM Ledger WHERE VoucherID = 1 ORDER BY rowid"));
    struct Row {
        const char *name;
        double amount;
        const char *dc;
        double amount1;
        const char *ot5;
    };
    // OT5 names the last account of the opposite side: both debits show Bank, the last credit, and
    // both credits show Electricity, the last debit. Amount stays positive on both sides while
    // Amount1 carries the sign, so 120 on C becomes -120.
    const Row want[] = {{"Rent", 100, "D", 100, "Bank"},
                        {"Electricity", 50, "D", 50, "Bank"},
                        {"Cash", 120, "C", -120, "Electricity"},
                        {"Bank", 30, "C", -30, "Electricity"}};
    for (const Row &w : want) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(w.name));
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), w.amount);
        EXPECT_EQ(q.value(2).toString(), QString::fromLatin1(w.dc));
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), w.amount1);
        EXPECT_EQ(q.value(4).toString(), QString::fromLatin1(w.ot5));
        EXPECT_EQ(q.value(7).toInt(), 0);
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("Journal"));
        EXPECT_EQ(q.value(9).toString(), QStringLiteral("2025-06-15"));
        EXPECT_EQ(q.value(10).toString(), QStringLiteral("ADMIN"));
        // The group is copied from the account into each posting: 12 for Bank, 11 for Cash and 25
        // for the two expense heads.
        EXPECT_EQ(q.value(11).toInt(), QString::fromLatin1(w.name) == QLatin1String("Bank") ? 12
                                       : QString::fromLatin1(w.name) == QLatin1String("Cash") ? 11 : 25);
    }
    EXPECT_FALSE(q.next());
    // In the ledger the line's narration and the voucher's are joined with nothing between them.
    // Code that reads a line back has to take the second part off again.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT ShortNarration || '|' || OM6 FROM Ledger WHERE VoucherID = 1 "
                                               "AND AccountName = 'Rent'")).toString(),
              QStringLiteral("JunePaid by cash|JunePaid by cash"));
    // The voucher row keeps the long narration alone, which is what makes that split possible.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT LongNarration FROM Voucher WHERE VoucherID = 1")).toString(),
              QStringLiteral("Paid by cash"));
    // Stored balances follow the posting.
    EXPECT_DOUBLE_EQ(stored(101), 100);
    // Account 1 is Cash. These accounts open at zero, so each stored balance equals its one
    // posting.
    EXPECT_DOUBLE_EQ(stored(1), -120);
    EXPECT_DOUBLE_EQ(stored(103), -30);
}

TEST_F(PlainVoucherTest, ChecksRefuseInTheirOrderAndWriteNothing)
{
    struct Case {
        const char *what;
        std::function<void(Draft &)> change;
        QString message;
    };
    // Each case spoils one thing in a balanced draft. The first leaves 10000 against 9999 paise,
    // so a difference of a single paisa is enough to refuse. The last is dated 2 April 2026, after
    // the year's end on 31 March.
    const std::vector<Case> cases = {
        {"unbalanced 100.00 against 99.99", [](Draft &d) { d.lines[1].amount = 9999; },
         QStringLiteral("Debit & Credit Total Should be Equal")},
        {"empty", [](Draft &d) { d.lines.clear(); }, QStringLiteral("No Entry To Save")},
        {"frozen date first, even unbalanced",
         [](Draft &d) {
             // The draft's date, 15 June, falls within the freeze, and its credit is cut to 1.00
             // as well. The freeze message must win, which shows that the date is checked before
             // the totals.
             gFreezeJournalDate = QDate(2025, 6, 30);
             d.lines[1].amount = 100;
         },
         QStringLiteral("Freeze Upto Date : 30-06-2025")},
        {"outside the year", [](Draft &d) { d.date = QDate(2026, 4, 2); },
         QStringLiteral("The selected Date does not fall within current Finanical Year Limits.")},
    };
    const std::string before = books();
    for (const Case &c : cases) {
        // The freeze is global and one of the cases sets it, so it is cleared each time or the
        // next case would be refused for the wrong reason.
        gFreezeJournalDate = QDate();
        Draft d = journal({{"D", "Rent", 100}, {"C", "Cash", 100}});
        c.change(d);
        // Cleared for each case so that a size of 1 means this save showed exactly one message,
        // the first check that failed and not a list of them.
        MsgBox::History().clear();
        EXPECT_EQ(SaveVoucher(gCompanyDb, d), SaveResult::Refused) << c.what;
        ASSERT_EQ(MsgBox::History().size(), 1u) << c.what;
        EXPECT_TRUE(MsgBox::History()[0].text.contains(c.message)) << c.what << ": "
                                                                      << MsgBox::History()[0].text.toStdString();
        // A refusal comes before any write, so the books must be the same text as before the first
        // case.
        EXPECT_EQ(books(), before) << c.what;
    }
    EXPECT_EQ(MsgBox::History().size(), 1u);
}

TEST_F(PlainVoucherTest, UpdateKeepsTheIdAndTheFreezeGuardsTheStoredDate)
{
    // A voucher of another kind takes id 56, so the journal must get 57: ids run across all kinds,
    // unlike voucher numbers.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate) VALUES "
                                   "(56, 'Sale', 1, '2025-05-01')"));
    Draft d = journal({{"D", "Rent", 100}, {"C", "Cash", 100}});
    ASSERT_EQ(SaveVoucher(gCompanyDb, d), SaveResult::Saved);
    ASSERT_EQ(d.voucherId, QStringLiteral("57"));
    // Put in by hand so that the update below can be seen to remove it.
    gCompanyDb.exec(QStringLiteral("INSERT INTO VoucherMaster (VoucherID) VALUES (57)"));

    std::optional<Draft> back = ReadVoucher(gCompanyDb, 57);
    ASSERT_TRUE(back);
    // Both lines are changed together; changing one alone would be refused as unbalanced.
    back->lines[0].amount = back->lines[1].amount = 25000;
    back->vchNo = QStringLiteral("9");
    ASSERT_EQ(SaveVoucher(gCompanyDb, *back), SaveResult::Saved);
    EXPECT_EQ(back->voucherId, QStringLiteral("57"));
    // Still two rows, so the update took the place of the old postings and did not add to them.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = 57")).toInt(), 2);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = 57")).toInt(), 9);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM VoucherMaster")).toInt(), 0);
    // 250 and not 350: the old posting of 100 is taken out of the stored balance before the new
    // one counts.
    EXPECT_DOUBLE_EQ(stored(101), 250);
    EXPECT_DOUBLE_EQ(stored(1), -250);

    // A voucher stored in a frozen period can't be moved out of it.
    gFreezeJournalDate = QDate(2025, 6, 30);
    // Reading is still possible under the freeze. The draft moves to 10 July, outside the frozen
    // period, but the stored date of 15 June is inside it, and that alone refuses both the save
    // and the delete.
    std::optional<Draft> again = ReadVoucher(gCompanyDb, 57);
    again->date = QDate(2025, 7, 10);
    const std::string before = books();
    EXPECT_EQ(SaveVoucher(gCompanyDb, *again), SaveResult::Refused);
    EXPECT_FALSE(DeleteAllowed(gCompanyDb, 57, QDate(2025, 7, 10)));
    EXPECT_EQ(books(), before);
}

TEST_F(PlainVoucherTest, DeleteRemovesEveryRowAndTheBalances)
{
    Draft d = journal({{"D", "Rent", 100}, {"C", "Cash", 100}});
    // An attachment is included so that the delete has a Barcode row to find. The caption has to
    // be set as well, because it tells the save that there are attachments to write.
    d.attachments = {{QStringLiteral("bill.jpg"), QStringLiteral("/tmp/bill.jpg")}};
    d.attachCaption = QStringLiteral("Attach = 1");
    ASSERT_EQ(SaveVoucher(gCompanyDb, d), SaveResult::Saved);
    const qint64 id = qint64(Val(d.voucherId));
    ASSERT_TRUE(DeleteAllowed(gCompanyDb, id, d.date));
    // The result counts the rows removed from all tables: two Ledger lines, one Voucher and one
    // Barcode row make 4.
    EXPECT_EQ(DeleteVoucher(gCompanyDb, id), 4);
    for (const char *t : {"Ledger", "Voucher", "Barcode"})
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))).toInt(), 0) << t;
    EXPECT_DOUBLE_EQ(stored(101), 0);
    EXPECT_DOUBLE_EQ(stored(1), 0);
    EXPECT_EQ(DeleteVoucher(gCompanyDb, id), 0);  // nothing left to find
}

TEST_F(PlainVoucherTest, AttachmentsKeepTheirGridPositionsAndAllComeBack)
{
    // Positions 0 and 1 lie side by side, while 0 and 3 leave empty places between them, which
    // shows that the grid position is stored and not a running count.
    const std::vector<std::vector<int>> cases = {{0, 1}, {0, 3}};
    for (const std::vector<int> &rows : cases) {
        Draft d = journal({{"D", "Rent", 100}, {"C", "Cash", 100}});
        // Eleven places, most of them empty; only the filled ones may become rows.
        d.attachments.resize(11);
        for (int r : rows)
            d.attachments[size_t(r)] = {QStringLiteral("f%1.jpg").arg(r), QStringLiteral("/x/f%1.jpg").arg(r)};
        d.attachCaption = QStringLiteral("Attach = 2");
        ASSERT_EQ(SaveVoucher(gCompanyDb, d), SaveResult::Saved);
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT ON1, OT1, OM1 FROM Barcode WHERE ItemID = ? ORDER BY ON1"),
                                       {d.voucherId});
        for (int r : rows) {
            ASSERT_TRUE(q.next());
            // ON1 is the index in the grid, so in the second case the rows hold 0 and 3.
            EXPECT_EQ(q.value(0).toInt(), r);
            EXPECT_EQ(q.value(1).toString(), QStringLiteral("f%1.jpg").arg(r));
        }
        EXPECT_FALSE(q.next());
        std::optional<Draft> back = ReadVoucher(gCompanyDb, qint64(Val(d.voucherId)));
        ASSERT_TRUE(back);
        // Reading back closes up the list: the file stored at position 3 returns as
        // attachments[1], and the empty places don't return at all.
        ASSERT_EQ(back->attachments.size(), 2u);
        EXPECT_EQ(back->attachments[1].path, QStringLiteral("/x/f%1.jpg").arg(rows[1]));
        // The caption comes back with a leading "&", which marks attachments that are already
        // stored, and the count is made from the rows found.
        EXPECT_EQ(back->attachCaption, QStringLiteral("&Attach = 2"));
    }

    // "&Attach" means nothing pending: no rows.
    Draft plain = journal({{"D", "Rent", 10}, {"C", "Cash", 10}});
    // The draft holds a file but keeps its default caption. The caption decides, not the list, so
    // the file is not written.
    plain.attachments = {{QStringLiteral("c.jpg"), QStringLiteral("/x/c.jpg")}};
    ASSERT_EQ(SaveVoucher(gCompanyDb, plain), SaveResult::Saved);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Barcode WHERE ItemID = ?"), {plain.voucherId})
                  .toInt(),
              0);
}

TEST_F(PlainVoucherTest, ReopenedAndSavedTwiceIsUnchangedColumnByColumn)
{
    // The long narration starts with a space, so the joined ledger text reads as one sentence. It
    // also tests that the split on reading keeps that space with the long part.
    Draft d = journal({{"D", "Rent", 100}, {"D", "Electricity", 50}, {"C", "Cash", 150}},
                      QStringLiteral(" towards the June office costs"));
    d.lines[0].narration = QStringLiteral("June rent");
    d.attachments = {{QStringLiteral("a.jpg"), QStringLiteral("/x/a.jpg")},
                     {QStringLiteral("b.jpg"), QStringLiteral("/x/b.jpg")},
                     {QStringLiteral("c.jpg"), QStringLiteral("/x/c.jpg")}};
    d.attachCaption = QStringLiteral("Attach = 3");
    ASSERT_EQ(SaveVoucher(gCompanyDb, d), SaveResult::Saved);
    // Taken after the first save; every later save of the unchanged voucher must give this same
    // text.
    const std::string first = books();
    for (int round = 0; round < 2; ++round) {
        std::optional<Draft> back = ReadVoucher(gCompanyDb, 1);
        ASSERT_TRUE(back);
        // The long narration must be cut off the line's own text here. If it stayed, each save
        // would join it on again and the text would grow with every round.
        EXPECT_EQ(back->lines[0].narration, QStringLiteral("June rent"));
        EXPECT_EQ(back->heading, QStringLiteral("JOURNAL"));
        // This flag sends the next save down the update path; without it the draft would be saved
        // as a new voucher.
        EXPECT_TRUE(back->updating);
        ASSERT_EQ(SaveVoucher(gCompanyDb, *back), SaveResult::Saved);
        // The second round starts from rows written by an update and not by a first save, so a
        // change that only shows after an update is caught too.
        EXPECT_EQ(books(), first) << "round " << round;
    }
}

TEST_F(PlainVoucherTest, ReadBackTakesKindDateAndSidesFromTheStoredRows)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, LongNarration) "
                                   "VALUES (70, 'Contra', 4, '2025-08-12', NULL)"));
    // Rows that SaveVoucher would not write: a line with no amount and a side that is neither D
    // nor C. Reading must still bring both lines back.
    gCompanyDb.exec(QStringLiteral(
        "INSERT INTO Ledger (VoucherID, AccountID, AccountName, Amount, DC, Amount1, EntryDate, ShortNarration) VALUES "
        "(70, 103, 'Bank', 75, 'D', 75, '2025-08-12', NULL), (70, 1, 'Cash', NULL, 'X', 0, '2025-08-12', 'odd')"));
    const std::optional<Draft> d = ReadVoucher(gCompanyDb, 70);
    ASSERT_TRUE(d);
    // The heading is made from the stored TransactionType, "Contra" becoming "CONTRA"; the caller
    // gives only the id.
    EXPECT_EQ(d->heading, QStringLiteral("CONTRA"));
    EXPECT_EQ(d->tranType, QStringLiteral("Contra"));
    EXPECT_EQ(d->vchNo, QStringLiteral("4"));
    EXPECT_EQ(d->date, QDate(2025, 8, 12));
    ASSERT_EQ(d->lines.size(), 2u);
    EXPECT_EQ(d->lines[0].amount, 7500);
    EXPECT_EQ(d->lines[0].debitText(), QStringLiteral("75.00"));
    EXPECT_EQ(d->lines[1].amount, 0);  // no amount reads 0
    EXPECT_EQ(d->lines[1].creditText(), QStringLiteral("0.00"));  // any side but D is credit
    EXPECT_TRUE(d->lines[1].debitText().isEmpty());
    // With no Barcode rows the caption carries no count, so saving again writes no attachments.
    EXPECT_EQ(d->attachCaption, QStringLiteral("&Attach"));
    // An id that isn't there gives no draft, which callers must check before using the result.
    EXPECT_FALSE(ReadVoucher(gCompanyDb, 71));
}

TEST_F(PlainVoucherTest, AFailureAtAnyWriteLeavesTheBooksAsTheyWere)
{
    // Three lines leave room to go up to four and down to two, and an attachment makes the Barcode
    // writes happen.
    Draft first = journal({{"D", "Rent", 60}, {"D", "Electricity", 40}, {"C", "Cash", 100}});
    first.attachments = {{QStringLiteral("a.jpg"), QStringLiteral("/x/a.jpg")}};
    first.attachCaption = QStringLiteral("Attach = 1");
    ASSERT_EQ(SaveVoucher(gCompanyDb, first), SaveResult::Saved);
    const std::string before = books();
    // Each write that can fail, and the operations that reach it: an update
    // rewrites the lines in their rows, and adds or removes the lines it has
    // more or fewer of; its Voucher row, kept in its row, holds the same.
    enum Op { Fresh = 1, Update = 2, Delete = 4, Grow = 8, Shrink = 16 };
    // The values are single bits, so one trigger can name several operations: Update | Grow |
    // Shrink is 2 + 8 + 16 = 26.
    const int rewrites = Update | Grow | Shrink;
    // An operation is listed only where it reaches the write; otherwise it would succeed, change
    // the books and upset all later cases. An update with the same number of lines inserts no
    // Ledger row, so an insert there fails only for Fresh and Grow.
    const std::pair<const char *, int> triggers[] = {
        {"BEFORE INSERT ON Voucher", Fresh},            {"BEFORE INSERT ON Ledger", Fresh | Grow},
        {"BEFORE UPDATE ON Ledger", rewrites},          {"BEFORE INSERT ON Barcode", Fresh | rewrites},
        {"BEFORE DELETE ON Ledger", Shrink | Delete},   {"BEFORE DELETE ON Voucher", Delete},
        {"BEFORE DELETE ON Barcode", rewrites | Delete}, {"BEFORE UPDATE ON Account", Fresh | rewrites | Delete}};
    // Turns new lines into an update of voucher 1 by setting the flag and id that ReadVoucher
    // would set. The attachments are carried over so that the Barcode rows are rewritten too.
    const auto rewritten = [&](std::initializer_list<std::tuple<const char *, const char *, double>> lines) {
        Draft d = journal(lines);
        d.updating = true;
        d.voucherId = QStringLiteral("1");
        d.attachments = first.attachments;
        d.attachCaption = first.attachCaption;
        return d;
    };
    for (const auto &[when, ops] : triggers) {
        // RAISE(ABORT) undoes only the statement that failed and leaves an open transaction as it
        // is. Rows written before it go away only if the save or delete rolls back as a whole, and
        // the comparisons with before check just that.
        gCompanyDb.exec(QStringLiteral("CREATE TEMP TRIGGER plainFail %1 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                            .arg(QLatin1String(when)));
        if (ops & Fresh) {
            Draft fresh = journal({{"D", "Electricity", 40}, {"C", "Cash", 40}});
            fresh.attachments = first.attachments;
            fresh.attachCaption = first.attachCaption;
            EXPECT_THROW(SaveVoucher(gCompanyDb, fresh), std::exception) << when;
            EXPECT_EQ(books(), before) << when;
        }
        if (ops & Update) {
            std::optional<Draft> update = ReadVoucher(gCompanyDb, 1);
            // Rent and Electricity go from 60 and 40 to 50 each. The debit stays at 100, so the
            // balance check passes and the save gets as far as its writes.
            update->lines[0].amount = update->lines[1].amount = 5000;
            EXPECT_THROW(SaveVoucher(gCompanyDb, *update), std::exception) << when;
            EXPECT_EQ(books(), before) << when;
        }
        if (ops & Grow) {
            // 40 + 30 + 30 makes 100 against Cash, with one line more than stored, so this update
            // has to insert a Ledger row.
            Draft grow = rewritten({{"D", "Rent", 40}, {"D", "Electricity", 30}, {"D", "Petty Cash", 30}, {"C", "Cash", 100}});
            EXPECT_THROW(SaveVoucher(gCompanyDb, grow), std::exception) << when;
            EXPECT_EQ(books(), before) << when;
        }
        if (ops & Shrink) {
            // Two lines where three are stored, so this update has to delete a Ledger row.
            Draft shrink = rewritten({{"D", "Rent", 100}, {"C", "Cash", 100}});
            EXPECT_THROW(SaveVoucher(gCompanyDb, shrink), std::exception) << when;
            EXPECT_EQ(books(), before) << when;
        }
        if (ops & Delete) {
            EXPECT_THROW(DeleteVoucher(gCompanyDb, 1), std::exception) << when;
            EXPECT_EQ(books(), before) << when;
        }
        // Dropped before the next round, so that each failure comes from one known trigger and the
        // fixed name can be used again.
        gCompanyDb.exec(QStringLiteral("DROP TRIGGER plainFail"));
    }
}

TEST_F(PlainVoucherTest, GeneratedVouchersAndRunsBalanceAndStoredBalancesMatchADirectSum)
{
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 random(11);
    const char *const names[] = {"Rent", "Electricity", "Cash", "Bank", "Petty Cash", "Aarav Textiles"};
    std::vector<qint64> saved;
    for (int round = 0; round < 60; ++round) {
        // 0 and 1 save a new voucher, 2 changes one, 3 deletes one and 4 makes an expense run.
        // While nothing has been saved, 2 and 3 also save a new one.
        const int action = int(random() % 5);
        if (action == 4) {
            // An automatic expense run: a few journals against cash.
            AutoExpInput in;
            in.yearStart = QDate(2025, 4, 1);
            in.endDate = QDate(2025, 4, 1).addDays(20 + random() % 100);
            in.minAmt = QStringLiteral("10");
            in.maxAmt = QStringLiteral("999");
            in.maxDay = QString::number(15 + random() % 20);
            const std::vector<AutoExpRow> rows = GenerateEntries(in, random);
            // The run must save at least one voucher. Its vouchers are not put in saved, so later
            // rounds don't change or delete them, but the sums at the end include them.
            ASSERT_GT(SaveEntries(gCompanyDb, rows, QStringLiteral("Rent"), random() % 2 ? "D" : "C"), 0);
            continue;
        }
        if (action == 3 && !saved.empty()) {
            const size_t k = random() % saved.size();
            ASSERT_GT(DeleteVoucher(gCompanyDb, saved[k]), 0);
            saved.erase(saved.begin() + long(k));
            continue;
        }
        Draft d;
        if (action == 2 && !saved.empty())
            d = *ReadVoucher(gCompanyDb, saved[random() % saved.size()]);
        // For an update only the id and the updating flag matter from here on; the lines are built
        // anew and kind and date are set again, so old and new postings may share no account.
        d.lines.clear();
        d.heading = QStringLiteral("JOURNAL");
        d.tranType = QStringLiteral("Journal");
        // At most 299 days after 1 April 2025, which is 25 January 2026 and still inside the year.
        d.date = QDate(2025, 4, 1).addDays(random() % 300);
        const int debits = 1 + int(random() % 3);
        qint64 total = 0;
        // Debits come from the first three names and the credit from the last three. They can't
        // overlap, because AddLine refuses an account that is already on the other side.
        for (int k = 0; k < debits; ++k) {
            // Between 1 and 100000 paise, that is 0.01 to 1000.00. The total is kept in whole
            // paise so that the one credit below matches the debits exactly.
            const qint64 p = 1 + qint64(random() % 100000);
            total += p;
            ASSERT_EQ(AddLine(gCompanyDb, d, "D", names[k], PlainNumber(double(p) / 100), ""), AddResult::Added);
        }
        ASSERT_EQ(AddLine(gCompanyDb, d, "C", names[3 + random() % 3], PlainNumber(double(total) / 100), ""),
                  AddResult::Added);
        ASSERT_EQ(SaveVoucher(gCompanyDb, d), SaveResult::Saved);
        // An updated voucher is already in the list; adding it again would later delete the same
        // id twice, and the second delete would find 0 rows.
        if (!d.updating)
            saved.push_back(qint64(Val(d.voucherId)));
    }
    // Amount1 is signed, so a balanced voucher sums to zero. The limit of 0.004 lets floating
    // point remainders pass but is smaller than one paisa, the least real difference.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM (SELECT VoucherID FROM Ledger GROUP BY VoucherID "
                                               "HAVING abs(sum(Amount1)) > 0.004)")).toInt(),
              0);
    // Each account's stored balance must equal its opening plus all its postings. This catches an
    // update or delete that changed the ledger but left the old amount in the account.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral(
                                    "SELECT count(*) FROM Account a WHERE abs(coalesce(a.Amount1, 0) - coalesce(a.OpBal1, 0) "
                                    "- (SELECT coalesce(sum(Amount1), 0) FROM Ledger l WHERE l.AccountID = a.AccountID)) "
                                    "> 0.004"))
                  .toInt(),
              0);
}

TEST_F(PlainVoucherTest, DatePolicyOfTheScreen)
{
    // The payment is the later of the two, so the last date of a kind and the last date of all
    // kinds give different answers for a receipt.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES "
                                   "(1, 'Receipt', '2025-08-12'), (2, 'Payment', '2025-08-20')"));
    const QDate lo(2025, 4, 1), hi(2026, 3, 31), today(2025, 12, 5);
    struct Case {
        const char *setting, *kind;
        QDate want;
    };
    // "Last" looks at the voucher's own kind, giving 12 August for a receipt, while "Max" looks at
    // all kinds and gives 20 August. Contra has no voucher yet, so it falls back to today.
    const Case cases[] = {{"Show Last Voucher Date", "Receipt", QDate(2025, 8, 12)},
                          {"Show Max Date", "Receipt", QDate(2025, 8, 20)},
                          {"Show Last Voucher Date", "Contra", today},
                          {"Show Current Date", "Journal", today}};
    for (const Case &c : cases) {
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = ?"), {QString::fromLatin1(c.setting)});
        EXPECT_EQ(EntryDatePolicy::ProposedDate(gCompanyDb, c.kind, lo, hi, today, today).value_or(QDate()), c.want)
            << c.setting << " " << c.kind;
    }
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Max Date'"));
    // The fallback also holds for the date over all kinds when there are no vouchers at all.
    EXPECT_EQ(EntryDatePolicy::ProposedDate(gCompanyDb, "Journal", lo, hi, today, today).value_or(QDate()), today);
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = ''"));
    // An empty setting proposes no date, which is different from proposing today.
    EXPECT_FALSE(EntryDatePolicy::ProposedDate(gCompanyDb, "Journal", lo, hi, today, today));

    // A day typed alone takes the current month before the year is completed.
    const std::pair<const char *, const char *> typed[] = {{"5", "5-12"}, {"15", "15-12"}, {"15-2", "15-2"},
                                                           {"15.06", "15-06"}, {"5.", "5-"}};
    // Only a day without a separator gets the month: "5" becomes "5-12" in December. "5." already
    // has its separator, so it becomes just "5-"; dots are turned into dashes in any case.
    for (const auto &[in, out] : typed)
        EXPECT_EQ(EntryDatePolicy::WithCurrentMonth(in, QDate(2024, 12, 1)), QString::fromLatin1(out)) << in;
    // With the completion of the date boxes, in the year 2024-25.
    const std::pair<const char *, QDate> completed[] = {
        {"5", QDate(2024, 12, 5)}, {"15-2", QDate(2025, 2, 15)}, {"15.06", QDate(2024, 6, 15)}};
    for (const auto &[in, want] : completed) {
        // The month decides which half of the year 2024-25 is meant: "5" becomes 5-12 and so
        // December 2024, while "15-2" falls in February 2025.
        const PeriodDates::Completion c =
            PeriodDates::Complete(EntryDatePolicy::WithCurrentMonth(in, QDate(2024, 12, 1)), false, QDate(2024, 4, 1),
                                  QDate(2025, 3, 31), QDate(2024, 4, 1), 2024, 2025);
        EXPECT_TRUE(c.valid) << in;
        EXPECT_EQ(c.pickerDate, want) << in;
    }
    // Text with separators but no digits must come out as not valid and must not turn into some
    // default date.
    EXPECT_FALSE(PeriodDates::Complete(EntryDatePolicy::WithCurrentMonth("--", QDate(2024, 12, 1)), false,
                                       QDate(2024, 4, 1), QDate(2025, 3, 31), QDate(2024, 4, 1), 2024, 2025)
                     .valid);
}

}  // namespace plain_voucher_test
