// Bank entries over a company database: the posting table of the seven
// kinds as stored rows, the save checks in their order, updates that keep
// the clearing date and the cheque book, the cheque leaves, the dates typed,
// the day list and balances, reading an entry back, errors injected at each
// write, and a generated run of saves, updates and deletes.
#include "vouchers/BankEntryDraft.h"
#include "vouchers/BankRegister.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modAmountInWords.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "support/TestEnv.h"

#include <QtSql/QSqlQuery>
#include <random>

namespace BankEntries {

// Shared ground of the tests below: SetUp seeds four accounts, entry() builds a draft, and
// ledger(), books() and stored() read back what was written. Drafts hold whole paise while the
// tables hold rupees, so 90000 in a draft shows as 900 in a row. Signed columns count debit as
// plus and credit as minus.
class BankEntryTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here. Without this the inserts below would run on a setup that had failed.
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        // The freeze date is a global and outlives a test; SaveChecksInOrder ends with one set. A
        // null date means no freeze, so each test starts unfrozen.
        gFreezeBankDate = QDate();
        // OpBal1 is the opening with its sign, and Amount1 starts equal to it because no line is
        // posted yet: Ravi Traders, 250 on side C, is -250 in both. The sums expected in the tests
        // start from these figures. Cash and account 7, which some tests post to, are not among
        // these rows.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, UnderGroupName, "
            "OpBal, DC, OpBal1, Amount1) VALUES "
            "(5001, 'HDFC Bank', 12, 'Bank Accounts', 2, 'Current Assets', 1000, 'D', 1000, 1000), "
            "(5002, 'SBI OD', 20, 'Bank OD A/c', 5, 'Loans (Liability)', 0, 'C', 0, 0), "
            "(5003, 'Ravi Traders', 16, 'Sundry Debtors', 2, 'Current Assets', 250, 'C', -250, -250), "
            "(5004, 'Rent', 25, 'Indirect Expenses', 9, 'Profit & Loss', 0, 'D', 0, 0)"));
    }

    // An entry as the window hands it over, its amount in paise.
    BankEntryDraft entry(const QString &code, AmountText::Paise amount, const QString &party = QStringLiteral("Ravi Traders"))
    {
        // Charges, the cheque fields and the update flag keep the draft's defaults, so this saves
        // as a new entry without charges until a test sets more.
        BankEntryDraft d;
        d.date = QDate(2025, 6, 10);
        d.code = code;
        d.bankName = QStringLiteral("HDFC Bank");
        d.partyName = party;
        d.amount = amount;
        return d;
    }

    std::string ledger(qint64 id)
    {
        // Ordering by rowid makes the order of the lines part of what is expected. QueryRows
        // prints each value with its type, so a column stored as another type fails the comparison
        // too.
        return QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount, DC, Amount1, OT5, OM6, ON5, TranType "
                                                    "FROM Ledger WHERE VoucherID = %1 ORDER BY rowid")
                                         .arg(id));
    }

    std::string books()
    {
        // One text of the whole books, compared before and after a write that must change nothing.
        // Each query has a fixed order, so equal contents give equal text. Of Account only the
        // stored balance is taken; a change to another Account column would not show.
        return QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Voucher ORDER BY VoucherID")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Ledger ORDER BY VoucherID, rowid")) +
               QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"));
    }

    double stored(qint64 account)
    {
        // Signed rupees, debit plus. An id without an account also reads as 0, since an empty
        // QVariant converts to 0.
        return gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = ?"), {account}).toDouble();
    }
};

TEST_F(BankEntryTest, PostingTableOfTheSevenKinds)
{
    // The first entry of empty books takes id 1.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher")).toInt(), 0);
    // 1000000 paise is 10000.00 and the charges are 50.00. The party is debited 10000, account 7
    // is debited 50, and the bank is credited the sum, 10050, so the signed amounts add up to 0.
    // OT5 names the other side: the bank on the party's line, the party on the other two.
    BankEntryDraft online = entry(QStringLiteral("Online Trf"), 1000000);
    online.charges = 5000;
    const qint64 id = SaveEntry(gCompanyDb, online, QStringLiteral("1"), QStringLiteral("Admin"));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(ledger(id),
              "AccountID=qlonglong:5003, Amount=double:10000, DC=QString:D, Amount1=double:10000, OT5=QString:HDFC Bank, "
              "OM6=QString:, ON5=double:0, TranType=QString:Online Trf\n"
              "AccountID=qlonglong:5001, Amount=double:10050, DC=QString:C, Amount1=double:-10050, "
              "OT5=QString:Ravi Traders, OM6=QString:, ON5=double:0, TranType=QString:Online Trf\n"
              "AccountID=qlonglong:7, Amount=double:50, DC=QString:D, Amount1=double:50, OT5=QString:Ravi Traders, "
              "OM6=QString:, ON5=double:0, TranType=QString:Online Trf");
    // There is no WHERE because this is still the only voucher; the query has to stay ahead of the
    // next save. It also fixes what an entry without a cheque book holds: SupplierName "N.A." and
    // an empty OD2.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT VchNo, BasicAmount, BillSundryAmount, TotalAmount, SupplierID, "
                                                   "AccountName, PartyName, SupplierName, OD2 FROM Voucher")),
              "VchNo=qlonglong:0, BasicAmount=double:10000, BillSundryAmount=double:50, TotalAmount=double:10050, "
              "SupplierID=qlonglong:0, AccountName=QString:HDFC Bank, PartyName=QString:Ravi Traders, "
              "SupplierName=QString:N.A., OD2=NULL");

    // A draft without charges: two rows, the bank carrying the amount.
    const qint64 draft = SaveEntry(gCompanyDb, entry(QStringLiteral("DD Issd"), 70000), {}, {});
    // The third line appears only when there are charges. The 700.00 of this entry comes back in
    // the bank's sum at the end of the test.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = ?"), {draft}).toInt(), 2);

    // bankSide is the DC expected on the bank's line; the party's line takes the opposite side.
    struct Case {
        const char *code;
        const char *party;
        const char *bankSide;
    } cases[] = {{"Chq Issd", "Ravi Traders", "C"},  {"Chq Recd", "Ravi Traders", "D"}, {"Deposit", "Cash", "D"},
                 {"Withdrawl", "Cash", "C"},        {"Bank Exp.", "Rent", "C"}};
    for (const Case &c : cases) {
        const qint64 v = SaveEntry(gCompanyDb, entry(QString::fromLatin1(c.code), 20000,
                                                     QString::fromLatin1(c.party)),
                                   {}, {});
        // For these five kinds the bank's line is written first and the party's second, the
        // reverse of the online transfer above, so the rows are read by position.
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountName, DC, Amount1, OT5 FROM Ledger WHERE VoucherID = ? "
                                                      "ORDER BY rowid"),
                                       {v});
        ASSERT_TRUE(q.next()) << c.code;
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("HDFC Bank")) << c.code;
        EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(c.bankSide)) << c.code;
        EXPECT_EQ(q.value(3).toString(), QString::fromLatin1(c.party)) << c.code;
        ASSERT_TRUE(q.next()) << c.code;
        EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(c.party)) << c.code;
        // The party's sign is opposite to the bank's: a bank credited with 200.00 leaves the party
        // at +200, a bank debited leaves it at -200.
        EXPECT_EQ(q.value(2).toDouble(), QString::fromLatin1(c.bankSide) == QLatin1String("C") ? 200 : -200) << c.code;
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("HDFC Bank")) << c.code;
        EXPECT_FALSE(q.next()) << c.code;
    }
    // Stored balances move with every line.
    EXPECT_DOUBLE_EQ(stored(7), 50);
    EXPECT_DOUBLE_EQ(stored(5004), 200);
    // In the order saved: opening 1000, less 10050 online, 700 draft and 200 cheque issued, plus
    // 200 cheque received and 200 deposit, less 200 withdrawal and 200 expense, which leaves
    // -9950.
    EXPECT_DOUBLE_EQ(stored(5001), 1000 - 10050 - 700 - 200 + 200 + 200 - 200 - 200);
}

TEST_F(BankEntryTest, NarrationRule)
{
    // The joining differs by kind. Both cheque kinds put "Chq No. " before the number and a comma
    // only when remarks follow; Withdrawl joins with a space; DD Issd and Bank Exp. join with
    // nothing between; Deposit leaves the number out. These exact texts are stored in OM6, so a
    // changed separator changes the books.
    struct Case {
        const char *code, *number, *remarks, *om6;
    } cases[] = {
        {"Chq Issd", "501", "Rent", "Chq No. 501,Rent"}, {"Chq Recd", "501", "", "Chq No. 501"},
        {"Chq Issd", "", "Rent", "Rent"},                {"Withdrawl", "501", "Rent", "501 Rent"},
        {"DD Issd", "501", "Rent", "501Rent"},           {"Online Trf", "", "Rent", "Rent"},
        {"Bank Exp.", "501", "Rent", "501Rent"},         {"Deposit", "501", "Rent", "Rent"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PostingNarration(QString::fromLatin1(c.code), QString::fromLatin1(c.number),
                                   QString::fromLatin1(c.remarks)),
                  QString::fromLatin1(c.om6))
            << c.code << " " << c.number << " " << c.remarks;
    // Every row of an entry carries it, with the cheque in OT1 and OT2.
    BankEntryDraft d = entry(QStringLiteral("Chq Issd"), 500);
    d.chequeNo = QStringLiteral("501");
    d.chequeDate = QStringLiteral("12-06-2025");
    d.narration = QStringLiteral("Rent");
    const qint64 id = SaveEntry(gCompanyDb, d, {}, {});
    // DISTINCT folds equal lines into one, so a single row of output proves that both lines of the
    // entry carry the same four values. A line that differed would add a second row.
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT DISTINCT OM6, OT1, OT2, ShortNarration FROM Ledger WHERE VoucherID = %1")
                                        .arg(id)),
              "OM6=QString:Chq No. 501,Rent, OT1=QString:501, OT2=QString:12-06-2025, ShortNarration=QString:Rent");
    // The cheque date is kept twice: as typed, day first, on the ledger lines, and as an ISO date
    // in OD1 of the voucher.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OD1 FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
              QStringLiteral("2025-06-12"));
}

TEST_F(BankEntryTest, TotalsAreComputedAtSave)
{
    // Charges left in the hidden panel of a cheque post nothing and count nowhere.
    BankEntryDraft d = entry(QStringLiteral("Chq Issd"), 150000);
    // 1250 paise is 12.50. The kind decides whether it counts: the cheque totals 1500, while the
    // same draft saved as DD Issd totals 1512.50.
    d.charges = 1250;
    const qint64 id = SaveEntry(gCompanyDb, d, {}, {});
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT BasicAmount, BillSundryAmount, TotalAmount FROM Voucher WHERE VoucherID = %1")
                                        .arg(id)),
              "BasicAmount=double:1500, BillSundryAmount=double:0, TotalAmount=double:1500");
    // The update flag is not set, so this second save makes another voucher and does not rewrite
    // the first. The charges are still in the draft.
    d.code = QStringLiteral("DD Issd");
    const qint64 dd = SaveEntry(gCompanyDb, d, {}, {});
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT BasicAmount, BillSundryAmount, TotalAmount FROM Voucher WHERE VoucherID = %1")
                                        .arg(dd)),
              "BasicAmount=double:1500, BillSundryAmount=double:12.5, TotalAmount=double:1512.5");
}

TEST_F(BankEntryTest, SaveChecksInOrder)
{
    // Rows with several faults fix the order of the checks, as only the first one is reported:
    // freeze before amount, amount before party, party before bank. Month 0 stands for 1 May 2026,
    // a date outside the year. The message is a fragment looked for within the text shown.
    struct Case {
        const char *amount, *charges, *party, *bank;
        int month;
        // The entries are dated the 10th: a freeze up to 30 June 2025 stops the one of 10 June, a
        // freeze up to 9 June lets it through.
        QDate freeze;
        SaveStop stop;
        const char *message;
    } cases[] = {
        {"0", "", "", "", 6, QDate(2025, 6, 30), SaveStop::Freeze, "Data Freeze"},
        {"", "", "", "", 6, QDate(), SaveStop::Amount, "Enter Amount First"},
        {"abc", "", "x", "x", 6, QDate(), SaveStop::Amount, "Amount: \"abc\" is not an amount"},
        {"12abc", "", "x", "x", 6, QDate(), SaveStop::Amount, "Amount: \"12abc\" is not an amount"},
        {"300", "UTR778899", "x", "x", 6, QDate(), SaveStop::Charges, "Expenses: \"UTR778899\" is not an amount"},
        {"-5", "", "x", "x", 6, QDate(), SaveStop::Amount, "Amount can't be less than zero."},
        {"0.004", "", "x", "x", 6, QDate(), SaveStop::Amount, "has more than 2 figures after the point"},  // never cut to 0.00
        {"0.00", "", "x", "x", 6, QDate(), SaveStop::Amount, "Enter Amount First"},
        {"99999999999999999", "", "x", "x", 6, QDate(), SaveStop::Amount, "is larger than an amount the books can hold"},
        {"10", "-1", "x", "x", 6, QDate(), SaveStop::Charges, "Expenses can't be less than zero"},
        {"10", "", "", "", 6, QDate(), SaveStop::Party, "Fill Up Party Name"},
        {"10", "", "x", "", 6, QDate(), SaveStop::Bank, "Select Bank Name"},
        {"10", "", "x", "x", 0, QDate(), SaveStop::Year, "The selected Date does not fall"},
        {"10", "5", "x", "x", 6, QDate(2025, 6, 9), SaveStop::None, ""},
        {"1200.50", "2.5", "x", "x", 6, QDate(), SaveStop::None, ""},
        {"1,200.50", "", "x", "x", 6, QDate(), SaveStop::None, ""},
        {"1,2,00.50", "", "x", "x", 6, QDate(), SaveStop::Amount, "Amount: \"1,2,00.50\" is not an amount"},
    };
    for (const Case &c : cases) {
        // The history is shared by all the rows. Cleared here, the last text and the empty check
        // below can only speak of this row.
        MsgBox::History().clear();
        gFreezeBankDate = c.freeze;
        BankEntryDraft d = entry(QStringLiteral("Online Trf"), 0, QString::fromLatin1(c.party));
        // The draft goes in with amount 0; CheckSave reads the two box texts itself, so the
        // figures to be checked come from the strings and not from entry().
        d.bankName = QString::fromLatin1(c.bank);
        d.date = c.month ? QDate(2025, c.month, 10) : QDate(2026, 5, 1);
        EXPECT_EQ(CheckSave(d, QString::fromLatin1(c.amount), QString::fromLatin1(c.charges)), c.stop) << c.message;
        if (c.stop != SaveStop::None) {
            ASSERT_FALSE(MsgBox::History().empty()) << c.message;
            EXPECT_TRUE(MsgBox::LastText().contains(QString::fromLatin1(c.message))) << MsgBox::LastText().toStdString();
        } else {
            // A save that passes must also be silent: no message at all, not even a notice.
            EXPECT_TRUE(MsgBox::History().empty());
        }
    }
    // An update is also held by the freeze on its stored date.
    gFreezeBankDate = QDate(2025, 5, 31);
    // Its new date, 10 June, lies after the freeze of 31 May, so only the stored date of 20 May
    // can stop it. Otherwise an entry could be moved out of a frozen period by giving it a later
    // date.
    BankEntryDraft moved = entry(QStringLiteral("Deposit"), 0, QStringLiteral("Cash"));
    moved.update = true;
    moved.storedDate = QDate(2025, 5, 20);
    EXPECT_EQ(CheckSave(moved, QStringLiteral("10"), {}), SaveStop::Freeze);
    EXPECT_FALSE(CheckDelete(QDate(2025, 5, 20)));
    EXPECT_TRUE(CheckDelete(QDate(2025, 6, 1)));
}

// The boxes are read once, as the window hands the entry over: a box's
// text that is no amount is never read as the number it begins with (a
// grouped amount included, which would be read up to its comma) and stops
// the save before anything is written; charges of a kind without them are
// not read at all. The writer takes the figures read.
TEST_F(BankEntryTest, TextThatIsNoAmountIsNeverSaved)
{
    // Taken once, as none of the refused drafts may alter the books; each row is compared with
    // this same text.
    const std::string before = books();
    const struct {
        const char *code, *party, *amount, *charges;
        SaveStop stop;
    } refused[] = {
        {"Online Trf", "Ravi Traders", "300", "UTR778899", SaveStop::Charges},
        {"Chq Recd", "Ravi Traders", "12abc", "", SaveStop::Amount},
        {"Deposit", "Cash", "1,2,00.50", "", SaveStop::Amount},
    };
    for (const auto &c : refused) {
        BankEntryDraft d = entry(QString::fromLatin1(c.code), 0, QString::fromLatin1(c.party));
        EXPECT_EQ(CheckSave(d, QString::fromLatin1(c.amount), QString::fromLatin1(c.charges)), c.stop) << c.amount;
        // A refused text leaves no partial figure in the draft: "UTR778899" does not become a
        // charge of any size.
        EXPECT_EQ(d.charges, 0) << c.amount;
        EXPECT_EQ(books(), before);
    }
    BankEntryDraft online = entry(QStringLiteral("Online Trf"), 0);
    ASSERT_EQ(CheckSave(online, QStringLiteral("1,200.50"), QStringLiteral("2.50")), SaveStop::None);
    // The comma in "1,200.50" is accepted as grouping and gives 120050 paise; "2.50" gives 250.
    // The total of 1203.00 below shows that SaveEntry posts the figures CheckSave put into the
    // draft.
    EXPECT_EQ(online.amount, 120050);
    EXPECT_EQ(online.charges, 250);
    const qint64 id = SaveEntry(gCompanyDb, online, {}, {});
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {id}).toDouble(),
                     1203);
    EXPECT_DOUBLE_EQ(stored(5001), 1000 - 1203);
    BankEntryDraft deposit = entry(QStringLiteral("Deposit"), 0, QStringLiteral("Cash"));
    EXPECT_EQ(CheckSave(deposit, QStringLiteral("40"), QStringLiteral("left over")), SaveStop::None);  // the hidden panel of another kind
    EXPECT_EQ(deposit.charges, 0);
    const qint64 cash = SaveEntry(gCompanyDb, deposit, {}, {});
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT TotalAmount FROM Voucher WHERE VoucherID = ?"), {cash}).toDouble(),
                     40);
}

TEST_F(BankEntryTest, UpdateKeepsClearingDateAndBookAndDeleteSaysWhenNothingIsThere)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO ChequeBook (ChequeBookID, BookName, AccountID) VALUES (1, 'Book A', 5001)"));
    // Leaves 11 and 13 share number and book name but belong to different banks, so a lookup that
    // forgot the account would take or hide the wrong leaf.
    gCompanyDb.exec(QStringLiteral("INSERT INTO ChequeStatus (ChequeStatusID, ChequeNumber, BookName, AccountID) VALUES "
                                   "(11, '000501', 'Book A', 5001), (12, '000502', 'Book A', 5001), "
                                   "(13, '000501', 'Book A', 5002)"));
    EXPECT_EQ(UnusedLeaves(gCompanyDb, 5001, QStringLiteral("Book A")), (QStringList{"000501", "000502"}));
    BankEntryDraft d = entry(QStringLiteral("Chq Issd"), 90000);
    d.chequeBook = QStringLiteral("Book A");
    d.chequeNo = QStringLiteral("000501");
    const qint64 id = SaveEntry(gCompanyDb, d, {}, {});
    // The leaf is held by its id; the same number of another bank stays free.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT ON1 FROM Voucher WHERE VoucherID = ?"), {id}).toInt(), 11);
    EXPECT_EQ(UnusedLeaves(gCompanyDb, 5001, QStringLiteral("Book A")), (QStringList{"000502"}));
    EXPECT_EQ(UnusedLeaves(gCompanyDb, 5002, QStringLiteral("Book A")), (QStringList{"000501"}));
    EXPECT_TRUE(UnusedLeaves(gCompanyDb, 5001, QStringLiteral("N.A.")).isEmpty());
    // The warning names the party and date of the entry that already used the number. It goes by
    // bank as well: the same number asked for SBI OD gives an empty text, meaning no warning.
    EXPECT_EQ(DuplicateChequeWarning(gCompanyDb, QStringLiteral("HDFC Bank"), QStringLiteral("000501")),
              QStringLiteral("Cheque No. 000501 has been already punched\nParty : Ravi Traders\nDate : 10-06-2025"));
    EXPECT_TRUE(DuplicateChequeWarning(gCompanyDb, QStringLiteral("SBI OD"), QStringLiteral("000501")).isEmpty());

    // Set straight in the table, as a clearing mark made apart from the entry itself. The update
    // further down has to carry it over.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-06-15' WHERE VoucherID = ?"), {id});
    auto back = ReadEntry(gCompanyDb, id);
    // ASSERT and not EXPECT, because the lines that follow dereference the result, which is empty
    // when the id names no bank entry.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->chequeBook, QStringLiteral("Book A"));
    EXPECT_EQ(back->amount, 90000);
    EXPECT_TRUE(back->update);
    back->amount = 95000;
    // ReadEntry has already set the update flag, so this rewrites the voucher under its own id.
    // The query after it has no WHERE and returns one row, so no second voucher was added.
    EXPECT_EQ(SaveEntry(gCompanyDb, *back, {}, {}), id);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT VoucherID, OD2, SupplierName, ON1, TotalAmount FROM Voucher")),
              "VoucherID=qlonglong:1, OD2=QString:2025-06-15, SupplierName=QString:Book A, ON1=double:11, "
              "TotalAmount=double:950");
    // The old 900.00 is taken back before the new 950.00 counts. If both stayed posted the bank
    // would stand at -850 instead of 50.
    EXPECT_DOUBLE_EQ(stored(5001), 1000 - 950);
    EXPECT_DOUBLE_EQ(stored(5003), -250 + 950);

    // Delete by id: an id naming no bank entry removes nothing and says so.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType) VALUES (40, 'Journal')"));
    // Id 40 exists but is a Journal, id 99 does not exist; both give false. Only a voucher of a
    // bank kind may be removed here.
    EXPECT_FALSE(DeleteEntry(gCompanyDb, 40));
    EXPECT_FALSE(DeleteEntry(gCompanyDb, 99));
    EXPECT_TRUE(DeleteEntry(gCompanyDb, id));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE VoucherID = ?"), {id}).toInt(), 0);
    // Deleting gives the posted amount back: the balance returns to the opening 1000.
    EXPECT_DOUBLE_EQ(stored(5001), 1000);
    EXPECT_FALSE(ReadEntry(gCompanyDb, id));
    EXPECT_FALSE(ReadEntry(gCompanyDb, 40));  // not a bank entry
}

TEST_F(BankEntryTest, ChequeBooksAreAddedWithTheirLeaves)
{
    // The range runs through 99 to 100 to show that the leaves keep the six figures of the typed
    // number. "N.A." heads the list of names without having been added as a book.
    AddChequeBook(gCompanyDb, 5001, QStringLiteral("Book B"), QStringLiteral("000098"), QStringLiteral("000101"));
    EXPECT_EQ(ChequeBookNames(gCompanyDb, 5001), (QStringList{"N.A.", "Book B"}));
    EXPECT_EQ(UnusedLeaves(gCompanyDb, 5001, QStringLiteral("Book B")),
              (QStringList{"000098", "000099", "000100", "000101"}));
    // In turn: no name, the reserved name "N.A.", no bank, a last leaf before the first, a last
    // leaf that is no number, a range of 5000 leaves, and a name the bank already has.
    const struct {
        const char *name, *first, *last;
        qint64 bank;
    } refused[] = {{"", "1", "2", 5001},      {"N.A.", "1", "2", 5001},  {"C", "1", "2", 0},
                   {"C", "5", "2", 5001},     {"C", "1", "x", 5001},    {"C", "1", "5000", 5001},
                   {"Book B", "1", "2", 5001}};
    for (const auto &r : refused)
        EXPECT_THROW(AddChequeBook(gCompanyDb, r.bank, QString::fromLatin1(r.name), QString::fromLatin1(r.first),
                                   QString::fromLatin1(r.last)),
                     VoucherStore::VoucherError)
            << r.name << " " << r.first << "-" << r.last;
    // Still the four leaves of Book B, so a refused book leaves no part of its leaves behind.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM ChequeStatus")).toInt(), 4);
}

TEST_F(BankEntryTest, TypedDates)
{
    // The year runs from April 2024 to March 2025, so a month alone settles the calendar year:
    // February falls in 2025, June in 2024.
    const QDate s(2024, 4, 1), e(2025, 3, 31);
    struct Case {
        const char *typed;
        QDate today;
        const char *box;
    } entryCases[] = {
        {"5", QDate(2024, 6, 20), "05-06-2024"},     {"10", QDate(2025, 2, 3), "10-02-2025"},
        {"15-02", QDate(2024, 6, 1), "15-02-2025"},  {"15.06", QDate(2024, 6, 1), "15-06-2024"},
        {"20-12-2024", QDate(2024, 6, 1), "20-12-2024"},
    };
    // A day alone takes month and year from today: "5" typed on 20 June 2024 is 05-06-2024. A day
    // and month take the calendar year that puts them inside the financial year, so "15-02" is
    // 2025 even when today is in June 2024. A full date is kept.
    for (const Case &c : entryCases) {
        const TypedDate t = CompleteEntryDate(QString::fromLatin1(c.typed), c.today, s, e, s);
        EXPECT_TRUE(t.valid) << c.typed;
        EXPECT_EQ(t.boxText, QString::fromLatin1(c.box)) << c.typed;
    }
    EXPECT_FALSE(CompleteEntryDate(QStringLiteral("xx"), QDate(2024, 6, 1), s, e, s).valid);

    // Cheque dates keep a typed year; a day and month take the year's year.
    const struct {
        const char *typed, *box;
    } cheque[] = {{"15-06-2023", "15-06-2023"}, {"15-02-2026", "15-02-2026"}, {"15-02", "15-02-2025"},
                  {"15.06", "15-06-2024"},      {"1/4", "01-04-2024"}};
    for (const auto &c : cheque)
        EXPECT_EQ(CompleteChequeDate(QString::fromLatin1(c.typed), s, e).boxText, QString::fromLatin1(c.box)) << c.typed;
    // An empty cheque date is accepted, while a day that does not exist, such as 31 February, is
    // refused.
    EXPECT_TRUE(CompleteChequeDate(QString(), s, e).valid);
    EXPECT_FALSE(CompleteChequeDate(QStringLiteral("31-02"), s, e).valid);
}

TEST_F(BankEntryTest, ProposedDateCountsSixKinds)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date'"));
    // Today is passed in, so the result does not depend on the day the test is run. With no entry
    // to go by, it is the date proposed.
    const QDate today(2025, 12, 1);
    EXPECT_EQ(ProposedEntryDate(gCompanyDb, gFYStart, gFYEnd, today), today);  // none yet
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES "
                                   "(1, 'Deposit', '2025-07-01'), (2, 'DD Issd', '2025-09-01'), (3, 'Journal', '2025-10-01')"));
    // The draft of 1 September is later but does not count, nor does the journal of 1 October, so
    // the deposit's date is proposed.
    EXPECT_EQ(ProposedEntryDate(gCompanyDb, gFYStart, gFYEnd, today), QDate(2025, 7, 1));
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Max Date'"));
    // The other option takes the latest date of any voucher, here the journal's.
    EXPECT_EQ(ProposedEntryDate(gCompanyDb, gFYStart, gFYEnd, today), QDate(2025, 10, 1));
}

TEST_F(BankEntryTest, DayListAndBalances)
{
    BankEntryDraft a = entry(QStringLiteral("Chq Issd"), 10000);
    a.chequeNo = QStringLiteral("7");
    SaveEntry(gCompanyDb, a, {}, {});
    SaveEntry(gCompanyDb, entry(QStringLiteral("Chq Issd"), 50), {}, {});
    BankEntryDraft other = entry(QStringLiteral("Chq Issd"), 900);
    other.date = QDate(2025, 6, 11);
    SaveEntry(gCompanyDb, other, {}, {});
    SaveEntry(gCompanyDb, entry(QStringLiteral("Chq Recd"), 900), {}, {});
    // Four entries exist: the one of 11 June drops out by its day and the cheque received by its
    // kind, which leaves two in the order they were saved.
    const auto rows = DayList(gCompanyDb, 5001, QStringLiteral("Chq Issd"), QDate(2025, 6, 10));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].chequeNo, QStringLiteral("7"));
    EXPECT_EQ(rows[1].amount, QStringLiteral("0.50"));
    EXPECT_EQ(rows[1].total, QStringLiteral("0.50"));
    // An entry stored with a time is of its day's list.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET EntryDate = '2025-06-10 15:30:00' WHERE VoucherID = ?"),
                    {rows[1].voucherId});
    // The row has to be matched by its day; comparing the stored text for equality with
    // "2025-06-10" would lose it.
    EXPECT_EQ(DayList(gCompanyDb, 5001, QStringLiteral("Chq Issd"), QDate(2025, 6, 10)).size(), 2u);

    EXPECT_EQ(BalanceText(-1250.5), QStringLiteral("(Bal = 1250.50 Cr.)"));
    // Zero is shown on the credit side; only the sign decides, and the figure itself is printed
    // without it.
    EXPECT_EQ(BalanceText(0), QStringLiteral("(Bal = 0.00 Cr.)"));
    // The bank as on the day (both books, signed opening); the party over all.
    EXPECT_DOUBLE_EQ(BankBalance(gCompanyDb, 5001, QDate(2025, 6, 10)), 1000 - 100 - 0.5 + 9);
    // One day later the cheque of 9.00 dated 11 June counts as well: 908.50 becomes 899.50.
    EXPECT_DOUBLE_EQ(BankBalance(gCompanyDb, 5001, QDate(2025, 6, 11)), 1000 - 100 - 0.5 + 9 - 9);
    // The party's signs mirror the bank's: the three cheques issued add to it and the one received
    // takes off, giving -149.50.
    EXPECT_DOUBLE_EQ(PartyBalance(gCompanyDb, 5003), -250 + 100 + 0.5 + 9 - 9);
    EXPECT_DOUBLE_EQ(BankBalance(gCompanyDb, 99999, QDate(2025, 6, 11)), 0);
}

TEST_F(BankEntryTest, ChequeStaging)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City) VALUES ('Test Tailors', 'Pune')"));
    std::vector<TickedRow> ticked;
    // Positions with a gap show that N1 holds the position given and not a running count.
    for (int pos : {2, 5}) {
        TickedRow t;
        t.position = pos;
        t.row.partyName = QStringLiteral("P%1").arg(pos);
        t.row.amount = QStringLiteral("200.00");
        // Total and amount differ on purpose, to tell the columns apart: T17 holds the amount of
        // 200, while N5 and the words in M1 follow the total of 250.
        t.row.total = QStringLiteral("250.00");
        t.row.chequeNo = QStringLiteral("501");
        ticked.push_back(t);
    }
    StageCheques(gCatalogDb, gCompanyDb, ticked, QDate(2025, 6, 10));
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, T15, T16, T17, T21, N5, c1, c4 FROM Printing ORDER BY N1")),
              "N1=double:2, T15=QString:501, T16=QString:P2, T17=QString:200.00, T21=QString:10-06-2025, N5=double:250, "
              "c1=QString:Test Tailors, c4=QString:Pune\n"
              "N1=double:5, T15=QString:501, T16=QString:P5, T17=QString:200.00, T21=QString:10-06-2025, N5=double:250, "
              "c1=QString:Test Tailors, c4=QString:Pune");
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT M1 FROM Printing LIMIT 1")).toString(), AmountInWords(250.0));
    EXPECT_TRUE(AmountInWords(250.0).startsWith(QStringLiteral("Two Hundred Fifty")));
    // Staging replaces what the table held, so an empty selection clears it and no earlier cheque
    // is left to print.
    StageCheques(gCatalogDb, gCompanyDb, {}, QDate(2025, 6, 10));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 0);
}

// Errors injected at each write of a save, an update and a delete leave
// every row and every stored balance as they were.
TEST_F(BankEntryTest, InjectedErrorsLeaveTheBooksUnchanged)
{
    BankEntryDraft base = entry(QStringLiteral("Online Trf"), 100000);
    // With charges the entry has three ledger lines, which is why the steps below can fail the
    // third insert.
    base.charges = 2000;
    const qint64 id = SaveEntry(gCompanyDb, base, {}, {});
    // Without a clearing date in the row, an update that failed after losing it would go unnoticed
    // by books().
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2025-06-20'"));
    // Holds at most one row: the table and operation to fail, the writes counted so far, and the
    // count to fail at. While it is empty the triggers find no row and let every write pass.
    gCompanyDb.exec(QStringLiteral("CREATE TEMP TABLE bank_inject (tbl TEXT, op TEXT, n INTEGER, at INTEGER)"));
    // Nine triggers, one for each table and operation. With "Ledger, INSERT, 2" armed, the first
    // insert raises n to 1 and passes; the second raises it to 2, equal to at, and aborts.
    for (const char *tbl : {"Ledger", "Voucher", "Account"})
        for (const char *op : {"INSERT", "DELETE", "UPDATE"})
            gCompanyDb.exec(QStringLiteral("CREATE TEMP TRIGGER bank_inject_%1_%2 BEFORE %2 ON main.%1 BEGIN "
                                           "UPDATE bank_inject SET n = n + 1 WHERE tbl = '%1' AND op = '%2'; "
                                           "SELECT RAISE(ABORT, 'injected') FROM bank_inject WHERE tbl = '%1' "
                                           "AND op = '%2' AND n = at; END")
                                .arg(QString::fromLatin1(tbl), QString::fromLatin1(op)));
    const std::string before = books();
    struct Step {
        const char *tbl, *op;
        int at;
        // These say which of the three operations reach that write at all. An update has no ledger
        // insert or delete to fail, so expecting one there would leave the trigger silent and fail
        // the test.
        bool onNew, onUpdate, onDelete;
    } steps[] = {// An update rewrites its lines and its Voucher row in their rows
                 // (the row's clearing mark put back after).
                 {"Ledger", "INSERT", 1, true, false, false},  {"Ledger", "INSERT", 2, true, false, false},
                 {"Ledger", "INSERT", 3, true, false, false},  {"Ledger", "UPDATE", 1, false, true, false},
                 {"Ledger", "UPDATE", 2, false, true, false},  {"Voucher", "INSERT", 1, true, false, false},
                 {"Voucher", "UPDATE", 1, false, true, false}, {"Voucher", "UPDATE", 2, false, true, false},
                 {"Account", "UPDATE", 1, true, true, true},   {"Account", "UPDATE", 2, true, true, true},
                 {"Ledger", "DELETE", 1, false, false, true},  {"Voucher", "DELETE", 1, false, false, true}};
    for (const Step &s : steps) {
        for (int kind = 0; kind < 3; ++kind) {  // new, update, delete
            if (!(kind == 0 ? s.onNew : kind == 1 ? s.onUpdate : s.onDelete))
                continue;
            // Emptied before each case so that exactly one write is armed, with its count back at
            // 0.
            gCompanyDb.exec(QStringLiteral("DELETE FROM bank_inject"));
            gCompanyDb.exec(QStringLiteral("INSERT INTO bank_inject VALUES (?, ?, 0, ?)"),
                            {QString::fromLatin1(s.tbl), QString::fromLatin1(s.op), s.at});
            BankEntryDraft d = base;
            // A different amount from the stored 1000.00, so any part of a write that survived
            // would show in the books.
            d.amount = 300000;
            // These three fields make the draft a rewrite of the stored voucher; without them the
            // case would save a new one.
            if (kind == 1) {
                d.update = true;
                d.voucherId = id;
                d.storedDate = base.date;
            }
            bool fired = false;  // the counter rolls back with the write: the error tells
            try {
                if (kind == 2)
                    DeleteEntry(gCompanyDb, id);
                else
                    SaveEntry(gCompanyDb, d, {}, {});
            } catch (const DbError &e) {
                // Looking for the trigger's own text keeps another database error from passing as
                // the injected one. If nothing is thrown, fired stays false and the case fails.
                fired = e.text().contains(QStringLiteral("injected"));
            }
            EXPECT_TRUE(fired) << s.tbl << " " << s.op << " " << s.at << " kind " << kind;
            // This also carries the loop: each case works on the same voucher, so a delete or
            // update that got through would spoil the ones after it.
            EXPECT_EQ(books(), before) << s.tbl << " " << s.op << " " << s.at << " kind " << kind;
        }
    }
    gCompanyDb.exec(QStringLiteral("DELETE FROM bank_inject"));
}

// Generated entries of every kind with updates and deletes: each voucher
// balances, stored balances equal a direct sum, the statement's closing
// equals the balance service, an update keeps OD2.
TEST_F(BankEntryTest, GeneratedEntriesKeepTheBooksTrue)
{
    // A fixed seed gives the same numbers on each run, so a failure can be repeated. Adding or
    // moving a call to rng() changes everything generated after it.
    std::mt19937 rng(11);
    const QStringList codes = KindCodes();
    std::vector<qint64> ids;
    for (int i = 0; i < 120; ++i) {
        const QString code = codes[int(rng() % codes.size())];
        const bool cash = KindByCode(code)->cashParty;
        // The amount runs from 1.00 to 5000.99, never zero: the division comes before the
        // addition, so 499999 gives 4999.99 and then 5000.99. Kinds with a cash party get Cash,
        // the others Rent or Ravi Traders.
        BankEntryDraft d = entry(code, AmountText::ToPaise(1 + rng() % 500000 / 100.0),
                                 cash ? QStringLiteral("Cash") : (rng() % 2 ? QStringLiteral("Rent") : QStringLiteral("Ravi Traders")));
        d.bankName = rng() % 3 ? QStringLiteral("HDFC Bank") : QStringLiteral("SBI OD");
        // One entry in three has no charges by choice; the rest draw 0.00 to 9.99. Kinds that take
        // none drop the figure at the save.
        d.charges = AmountText::ToPaise(rng() % 3 == 0 ? 0 : (rng() % 1000) / 100.0);
        // 0 to 299 days from the start keeps every date inside the year.
        d.date = gFYStart.addDays(int(rng() % 300));
        // With nothing stored yet the only choice is a new entry. After that 1 is an update, 2 a
        // delete, and both 0 and 3 save a new one, so the books tend to grow.
        const int action = ids.empty() ? 0 : int(rng() % 4);
        if (action == 1) {
            const qint64 id = ids[rng() % ids.size()];
            gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OD2 = '2026-01-15' WHERE VoucherID = ?"), {id});
            auto back = ReadEntry(gCompanyDb, id);
            ASSERT_TRUE(back);
            back->amount = d.amount;
            back->date = d.date;
            // The kind may change in an update, and with it the number of lines and the side the
            // bank stands on. The bank is left as read.
            back->code = code;
            back->partyName = d.partyName;
            back->charges = d.charges;
            SaveEntry(gCompanyDb, *back, {}, {});
            EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OD2 FROM Voucher WHERE VoucherID = ?"), {id}).toString(),
                      QStringLiteral("2026-01-15"));
        } else if (action == 2) {
            const size_t k = rng() % ids.size();
            EXPECT_TRUE(DeleteEntry(gCompanyDb, ids[k]));
            // Dropped from the list at once, or a later round could pick an entry that is gone and
            // fail on it.
            ids.erase(ids.begin() + qsizetype(k));
        } else {
            ids.push_back(SaveEntry(gCompanyDb, d, {}, {}));
        }
    }
    // Lists vouchers whose signed lines do not add up to nothing. The limit of 0.004 lets rounding
    // noise of doubles through but catches a difference of one paisa.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM (SELECT VoucherID FROM Ledger GROUP BY VoucherID "
                                               "HAVING abs(sum(Amount1)) > 0.004)"))
                  .toInt(),
              0);
    // What each stored balance should be, worked out afresh: the signed opening plus every line of
    // the account. The coalesce around the sum is needed for accounts without lines, where sum
    // gives NULL.
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT a.AccountID, a.Amount1, coalesce(a.OpBal1, 0) + "
                                                  "coalesce((SELECT sum(Amount1) FROM Ledger l WHERE l.AccountID = a.AccountID), 0) "
                                                  "FROM Account a"));
    while (q.next())
        EXPECT_NEAR(q.value(1).toDouble(), q.value(2).toDouble(), 0.005) << q.value(0).toLongLong();
    for (qint64 bank : {5001, 5002}) {
        StatementQuery sq;
        sq.bankId = bank;
        // Starting in September makes the statement bring forward the entries of April to August;
        // its closing can match the balance to the year's end only if that opening is right.
        sq.from = QDate(2025, 9, 1);
        sq.to = gFYEnd;
        Balance::Variant v;
        v.opening = Balance::Opening::BySide;
        v.books = Balance::Books::Full;
        v.bound = Balance::Bound::OnOrBefore;
        // Two separate routes to one figure. OfAccount's result is dereferenced unchecked, which
        // holds because SetUp creates both banks.
        EXPECT_NEAR(LoadStatement(gCompanyDb, sq).closing, *Balance::OfAccount(gCompanyDb, bank, v, gFYEnd), 0.005);
    }
}

}  // namespace BankEntries
