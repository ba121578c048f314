// The account workbook: the exports written and read back, the cell and
// side rules of the imports, the three imports with their skips and their
// all-or-nothing failure, and the export/overwrite round trip.

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <functional>

#include "common/Db.h"
#include "common/XlsxBook.h"
#include "common/Settings.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "masters/AccountMaster.h"
#include "masters/AddressBookWorkbook.h"
#include "support/SecondCounter.h"
#include "support/TestEnv.h"

namespace {

// Shared ground of the workbook tests: an empty Account table, the names of the two groups used,
// builders for sheets and accounts, and snapshots that compare a table before and after an import.
class WorkbookTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
        // The names of groups 16 and 17 are read from the books, so sheets built with them match
        // existing groups and the imports do not create new ones by accident.
        debtors = gCompanyDb.scalar(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = 16")).toString();
        creditors = gCompanyDb.scalar(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = 17")).toString();
    }
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }
    // A sheet of texts; a cell "#n" is written as the number n, "@yyyy-MM-dd" as a date.
    QString sheet(const QString &name, const QList<QStringList> &rows)
    {
        const QString p = path(name);
        XlsxBook b(p);
        // The lists count from 0 and the workbook from 1, so rows[0][0] is written to row 1,
        // column 1, which is cell A1.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString &t = rows[r][c];
                // An empty string writes no cell at all, so an empty list makes a true gap between
                // rows and not a row of empty texts.
                if (t.isEmpty())
                    continue;
                // The prefix decides the kind of cell: "#-50" is stored as a number while "-50"
                // without it stays text, and the imports must deal with both.
                if (t.startsWith('#'))
                    b.number(r + 1, c + 1, t.mid(1).toDouble());
                else if (t.startsWith('@'))
                    b.date(r + 1, c + 1, QDate::fromString(t.mid(1), Qt::ISODate));
                else
                    b.text(r + 1, c + 1, t);
            }
        // Closed before the path is returned, because callers open the file by that path straight
        // away.
        b.close();
        return p;
    }
    // A 50-column account row with the given cells (column number -> text).
    static QStringList accountRow(const QMap<int, QString> &cells)
    {
        QStringList row;
        // A column missing from the map gives an empty string, so the row always has 50 entries.
        // The keys are sheet columns counted from 1: key 3 is column C, key 47 the account id.
        for (int c = 1; c <= 50; ++c)
            row << cells.value(c);
        return row;
    }
    // Saves an account through the master's own rules with every box filled, then sets further
    // columns directly. Odd and even n differ in birthday and BillByBill, and n = 2 alone gets Tag
    // N, so a few accounts cover both the filled and the blank forms.
    qint64 saveAccount(const QString &name, const QString &group, double opBal, bool debit, int n)
    {
        AccountMaster::AccountForm f;
        // Texts are made of the column's name and n, as in "OT24 1", so a value that lands in the
        // wrong column is recognised at once. The named boxes below replace these fillers with
        // values the master accepts.
        for (const auto &c : AccountMaster::AccountColumns())
            f[QString::fromLatin1(c.control)] = c.kind == AccountMaster::Kind::Number ? QString::number(n) : QStringLiteral("%1 %2").arg(c.column).arg(n);
        f["txtAccountName"] = name;
        f["cboAccountsGroupName"] = group;
        f["txtOpBal"] = QString::number(opBal);
        f["cboDC"] = debit ? "Dr." : "Cr.";
        f["txtBirthday"] = n % 2 ? "05-03-1950" : "";
        f["txtAnniversary"] = "29-02-2016";
        f["cboPartyType"] = "GST Dealer";
        const auto r = AccountMaster::SaveAccount(gCompanyDb, f, true);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
        // void and this one returns the id.
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        // The columns the workbook carries beyond the account master's box
        // map, and some it does not carry at all.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET BillByBill = ?, DlNo1 = ?, DLNo2 = '', TINNo = ?, CSTNo = '', OT20 = ?, "
                                       "MyOpBal = 7, DC1 = 'C', MyOpBal1 = -7, OT7 = 'x', ON5 = 3, Tag = ? WHERE AccountID = ?"),
                        {n % 2, QStringLiteral("DL %1").arg(n), QStringLiteral("TIN %1").arg(n), QStringLiteral("Area %1").arg(n),
                         n == 2 ? "N" : "Y", r.accountId});
        return r.accountId;
    }
    // Reads a whole table, every column included, so that two snapshots also show a change in
    // columns the test does not name. The order must be fixed, as snapshots are compared row by
    // row by position.
    QList<QVariantList> snapshot(const QString &table = QStringLiteral("Account"), const QString &order = QStringLiteral("AccountID"))
    {
        QList<QVariantList> out;
        // Table and order are put in as text because SQL parameters can stand only for values, not
        // for names.
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order));
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            out << row;
        }
        return out;
    }
    // The first value of a query. A query that finds no row gives an invalid variant, which some
    // tests use to show that a record does not exist.
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
    QString debtors, creditors;
};

TEST_F(WorkbookTest, CellRulesOfTheImports)
{
    // One row with one case in each column; the seventh is empty on purpose and so is not written
    // to the sheet.
    const QString p = sheet("cells.xlsx", {{"#1500", "12abc", "1,200", "@1990-03-05", "05-03-1990", "soon", "", " 7.5kg", "#0.25"}});
    const XlsxReader x(p);
    EXPECT_EQ(x.usedRowCount(), 1);
    EXPECT_EQ(x.text(1, 1), "1500");
    EXPECT_EQ(x.value(1, 1).toDouble(), 1500.0);
    // A text counts by the number it starts with: "12abc" gives 12 and " 7.5kg" gives 7.5 with its
    // leading blank ignored, while "soon" starts with none and gives 0.
    EXPECT_EQ(x.number(1, 2), 12.0);
    EXPECT_EQ(x.number(1, 3), 1200.0);  // figures grouped as shops write them, read whole
    EXPECT_EQ(x.number(1, 6), 0.0);
    EXPECT_EQ(x.number(1, 8), 7.5);
    EXPECT_EQ(x.text(1, 9), "0.25");
    bool ok = false;
    // The flag separates a bad date from a missing one, which both return an invalid date: "soon"
    // sets it false, an empty cell leaves it true. Column 4 is a true date cell and column 5 a
    // text read day first, and both give 5 March 1990.
    EXPECT_EQ(x.date(1, 4, &ok), QDate(1990, 3, 5));
    EXPECT_TRUE(ok);
    EXPECT_EQ(x.cell(1, 4).kind, XlsxCell::Kind::Date);
    EXPECT_EQ(x.date(1, 5, &ok), QDate(1990, 3, 5));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(x.date(1, 6, &ok).isValid());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(x.date(1, 7, &ok).isValid());
    EXPECT_TRUE(ok);  // an empty cell leaves the field unwritten
    EXPECT_TRUE(x.text(1, 7).isEmpty());
    EXPECT_FALSE(x.value(1, 7).isValid());
    EXPECT_EQ(XlsxColumnName(1), "A");
    // Columns count from 1 and Z is 26, so 28 is two past it: AB.
    EXPECT_EQ(XlsxColumnName(28), "AB");
}

TEST_F(WorkbookTest, OldBinaryWorkbooksAreRefusedWithAClearMessage)
{
    QFile f(path("old.xls"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the leading bytes matter here; the 512 zeros give the file some length but no workbook.
    f.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(512, '\0'));
    f.close();
    try {
        XlsxReader x(path("old.xls"));
        // Reached only when the constructor did not throw, and then it ends the test as failed.
        FAIL() << "an .xls workbook was read";
    } catch (const XlsxError &e) {
        EXPECT_EQ(e.text(), XlsxReader::OldFormatMessage());
    }
    // The import does not let the reader's exception out: it returns a failed result carrying the
    // same message.
    const AddressBookWorkbook::ImportResult r = AddressBookWorkbook::ImportNewAccounts(gCompanyDb, path("old.xls"), 5);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message(), XlsxReader::OldFormatMessage());
}

TEST_F(WorkbookTest, SidesAreReadInEveryUsualForm)
{
    // Case, blanks around the text and one closing dot make no difference, and the result is the
    // single letter stored in DC. The "?" stands in for no result, so a refusal fails the
    // comparison without an exception.
    for (const char *d : {"D", "d", "Dr", "DR", "dr.", "Dr.", " Dr "})
        EXPECT_EQ(AddressBookWorkbook::ReadSide(d).value_or("?"), "D") << d;
    for (const char *c : {"C", "c", "Cr", "cr", "Cr.", "CR."})
        EXPECT_EQ(AddressBookWorkbook::ReadSide(c).value_or("?"), "C") << c;
    // An empty text, a written-out word and a second dot are refused rather than guessed at.
    for (const char *bad : {"", "Debit", "X", "Dr.."})
        EXPECT_FALSE(AddressBookWorkbook::ReadSide(bad).has_value()) << bad;
}

// The export with closing balances stores them, so it works them out under
// the write lock: a voucher the second counter is saving at that moment
// (its lines and the stored balances it moves) is counted, never
// overwritten by a figure read before it was committed.
TEST_F(WorkbookTest, ClosingBalancesExportedWhileAnotherCounterSavesKeepItsChange)
{
    const qint64 cash = saveAccount("Cash Counter", debtors, 1000, true, 1);
    const qint64 sales = saveAccount("Sales Counter", creditors, 0, false, 2);
    // Starts both stored balances at their openings, 1000 and 0, so that what the voucher adds can
    // be seen exactly.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = OpBal1"));
    // Debits the cash account and credits the sales account by 57730, in the ledger lines and in
    // the stored balances. Either half alone would leave the two sources of a balance disagreeing.
    const QString voucher =
        QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount, DC, Amount1, ON5) VALUES "
                       "(%1, '2025-05-01', 57730, 'D', 57730, 0), (%2, '2025-05-01', 57730, 'C', -57730, 0); "
                       "UPDATE Account SET Amount1 = Amount1 + 57730 WHERE AccountID = %1; "
                       "UPDATE Account SET Amount1 = Amount1 - 57730 WHERE AccountID = %2;")
            .arg(cash)
            .arg(sales);
    QList<AddressBookWorkbook::SheetRow> rows;
    {
        // The second counter works on the same database file through its path. It lives only in
        // this block, and finish() must report no error, or the figures below would say nothing
        // about the voucher.
        SecondCounter other(gCompanyDb.path(), voucher);
        rows = AddressBookWorkbook::AccountRows(gCompanyDb, true, {}, AddressBookWorkbook::BalanceChoice::Closing);
        EXPECT_EQ(other.finish(), QString());
    }
    ASSERT_EQ(rows.size(), 2);
    // 1000 + 57730 = 58730 on the debit side and 0 - 57730 on the credit side. The sheet carries
    // the amount without its sign and the letter beside it; the stored balance keeps the sign.
    EXPECT_EQ(rows[0][2].toDouble(), 58730.0);
    EXPECT_EQ(rows[0][3].toString(), "D");
    EXPECT_EQ(rows[1][2].toDouble(), 57730.0);
    EXPECT_EQ(rows[1][3].toString(), "C");
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {cash}).toDouble(), 58730.0);
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {sales}).toDouble(), -57730.0);
}

TEST_F(WorkbookTest, ExportWritesEveryColumnAndBalancesWithTheirSide)
{
    const qint64 a = saveAccount("Asha", debtors, 1500, true, 1);
    const qint64 b = saveAccount("Bhola", creditors, 500, false, 2);
    // The two lines differ in ON5, 0 and 1, and closing balances count both: 1500 - 200 = 1300 for
    // Asha and -500 + 100 = -400 for Bhola.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (AccountID, EntryDate, Amount, DC, Amount1, ON5) VALUES "
                                   "(?, '2025-05-01', 200, 'C', -200, 0), (?, '2025-05-02', 100, 'D', 100, 1)"),
                    {a, b});
    // With true and no ids every account is taken, in order of name; with false, as further down,
    // just the listed ids.
    const auto opening = AddressBookWorkbook::AccountRows(gCompanyDb, true, {}, AddressBookWorkbook::BalanceChoice::Opening);
    ASSERT_EQ(opening.size(), 2);
    EXPECT_EQ(opening[1][2].toDouble(), 500.0);
    EXPECT_EQ(opening[1][3].toString(), "C");
    // Indexes into a row count from 0 while sheet columns count from 1, so index 45 here is column
    // 46 of the written sheet. The text is the filler saveAccount made for that column.
    EXPECT_EQ(opening[0][45].toString(), "OT24 1");  // pincode
    EXPECT_EQ(opening[0][48].toString(), "Branch 1");
    EXPECT_EQ(opening[0][49].toString(), "IFSCCode 1");
    EXPECT_EQ(opening[0][46].toDouble(), double(a));
    EXPECT_EQ(opening[0][12].toDate(), QDate(1950, 3, 5));
    // The stored 1 is written as the word "True", the form the import turns back into 1.
    EXPECT_EQ(opening[0][23].toString(), "True");

    const auto closing = AddressBookWorkbook::AccountRows(gCompanyDb, false, {b, a, 999}, AddressBookWorkbook::BalanceChoice::Closing);
    ASSERT_EQ(closing.size(), 2);
    // The rows follow the order of the given ids, b before a, and the id 999, which no account
    // has, is left out without an error.
    EXPECT_EQ(closing[0][0].toString(), "Bhola");
    EXPECT_EQ(closing[0][2].toDouble(), 400.0);  // -500 + 100 of the second books
    EXPECT_EQ(closing[0][3].toString(), "C");
    EXPECT_EQ(closing[1][2].toDouble(), 1300.0);
    EXPECT_EQ(closing[1][3].toString(), "D");
    // Exporting closing balances also writes them to the accounts, signed, so the stored figure
    // now equals the exported one.
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {b}).toDouble(), -400.0);

    const auto none = AddressBookWorkbook::AccountRows(gCompanyDb, true, {}, AddressBookWorkbook::BalanceChoice::None);
    // Without balances the sheet still gets a complete pair of cells, 0 and D, not empty ones.
    EXPECT_EQ(none[0][2].toDouble(), 0.0);
    EXPECT_EQ(none[0][3].toString(), "D");

    const QString p = path("accounts.xlsx");
    AddressBookWorkbook::WriteAccountWorkbook(p, opening);
    const XlsxReader x(p);
    // The heading counts as a used row: one heading and two accounts.
    EXPECT_EQ(x.usedRowCount(), 3);
    for (int c = 1; c <= 50; ++c)
        EXPECT_EQ(x.text(1, c), AddressBookWorkbook::Headers()[c - 1]);
    EXPECT_EQ(x.text(2, 1), "Asha");
    // The birthday is written as a true date cell, so the import need not interpret a text.
    EXPECT_EQ(x.cell(2, 13).kind, XlsxCell::Kind::Date);
    EXPECT_EQ(x.number(3, 47), double(b));

    const auto pfms = AddressBookWorkbook::PfmsRows(gCompanyDb, {b});
    ASSERT_EQ(pfms.size(), 1);
    EXPECT_EQ(pfms[0][12].toString(), "India");
    // Two columns of this sheet carry the same value, so a change to one must keep the other in
    // step.
    EXPECT_EQ(pfms[0][14].toString(), pfms[0][11].toString());
    AddressBookWorkbook::WritePfmsWorkbook(path("pfms.xlsx"), pfms);
    const XlsxReader y(path("pfms.xlsx"));
    EXPECT_EQ(y.text(1, 22), "Account Number");
    EXPECT_EQ(y.text(2, 1), "Bhola");
}

TEST_F(WorkbookTest, ExportThenOverwriteLeavesAccountsUnchanged)
{
    // The openings cover half a rupee, a credit and a zero. The even account has no birthday and
    // Tag N, so blanks and unusual flags have to survive the trip too.
    saveAccount("Asha", debtors, 1500.5, true, 1);
    saveAccount("Bhola", creditors, 500, false, 2);
    saveAccount("Chetan", debtors, 0, false, 3);
    const auto before = snapshot();
    const QString p = path("roundtrip.xlsx");
    AddressBookWorkbook::WriteAccountWorkbook(p, AddressBookWorkbook::AccountRows(gCompanyDb, true, {}, AddressBookWorkbook::BalanceChoice::Opening));
    // The last argument is the number of the last row to read, heading included: 4 here for three
    // accounts.
    const AddressBookWorkbook::ImportResult r = AddressBookWorkbook::ImportOverwrite(gCompanyDb, p, XlsxReader(p).usedRowCount());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.stored, 3);
    const auto after = snapshot();
    ASSERT_EQ(after.size(), before.size());
    // Needed only to name the column when a comparison fails; its values are not used.
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT * FROM Account LIMIT 1"));
    for (int i = 0; i < before.size(); ++i)
        for (int c = 0; c < before[i].size(); ++c)
            EXPECT_EQ(after[i][c], before[i][c]) << "row " << i << " column " << q.record().fieldName(c).toStdString();
}

// Accounts as older files and quick entries leave them: most columns NULL,
// some empty text. Their empty cells give the stored blanks back, while a
// value typed into an empty cell still reaches the account.
TEST_F(WorkbookTest, ExportThenOverwriteKeepsNullsAndEmptyTexts)
{
    saveAccount("Asha", debtors, 1500.5, true, 1);
    // The group columns as every account of its group carries them.
    const auto d = AccountMaster::FindGroup(gCompanyDb, debtors), c = AccountMaster::FindGroup(gCompanyDb, creditors);
    // Both lookups return something that may be empty and is dereferenced below, so the test must
    // stop here when a group is missing.
    ASSERT_TRUE(d && c);
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                                   "UnderGroupName) VALUES (20, 'Bare', 16, ?, ?, ?)"),
                    {debtors, d->underGroupId.toLongLong(), d->underGroupName});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                                   "UnderGroupName, OpBal, DC, OpBal1, Amount1, City, Birthday, PartyType, CreditLimit, ON3, "
                                   "BillByBill, Address) VALUES (21, 'Blank', 17, ?, ?, ?, 250, 'C', -250, -250, '', '', '', '', "
                                   "NULL, NULL, '')"),
                    {creditors, c->underGroupId.toLongLong(), c->underGroupName});
    const std::string before = QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Account ORDER BY AccountID"));
    const QString p = path("blanks.xlsx");
    AddressBookWorkbook::WriteAccountWorkbook(p, AddressBookWorkbook::AccountRows(gCompanyDb, true, {}, AddressBookWorkbook::BalanceChoice::Opening));
    // Three accounts are stored although nothing about them changes: a row counts as stored when
    // it is taken, not when it differs.
    AddressBookWorkbook::ImportResult r = AddressBookWorkbook::ImportOverwrite(gCompanyDb, p, XlsxReader(p).usedRowCount());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.stored, 3);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Account ORDER BY AccountID")), before);

    // Typed into the empty cells of the bare account: the values are taken.
    QList<AddressBookWorkbook::SheetRow> rows =
        AddressBookWorkbook::AccountRows(gCompanyDb, false, {20}, AddressBookWorkbook::BalanceChoice::Opening);
    ASSERT_EQ(rows.size(), 1);
    // The indexes are those of the exported row: 12 the birthday, 17 the party type, 24 the credit
    // limit, 2 and 3 the opening and its side.
    rows[0][12] = QDate(1990, 7, 1);
    rows[0][17] = QStringLiteral("Retail");
    rows[0][24] = 5000.0;
    rows[0][2] = 100.0;
    rows[0][3] = QStringLiteral("Dr.");
    AddressBookWorkbook::WriteAccountWorkbook(p, rows);
    // The same file is written again with one account, so row 2 is the last.
    r = AddressBookWorkbook::ImportOverwrite(gCompanyDb, p, 2);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The type of the expected value picks the comparison: an empty variant demands NULL, a double
    // compares as a number, the rest as text. The last three columns were not typed into and must
    // still be NULL, and Amount1 reaches 100 along with the opening, from nothing.
    const struct {
        const char *column;
        QVariant expected;
    } cases[] = {
        {"Birthday", QStringLiteral("1990-07-01")}, {"PartyType", QStringLiteral("Retail")}, {"CreditLimit", 5000.0},
        {"OpBal1", 100.0},                          {"Amount1", 100.0},                      {"DC", QStringLiteral("D")},
        {"BillLimit", QVariant()},                  {"City", QVariant()},                    {"ON3", QVariant()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        const QVariant v = value(QStringLiteral("SELECT %1 FROM Account WHERE AccountID = 20").arg(QLatin1String(c.column)));
        // Tested first, because an empty variant would otherwise be compared as an empty text,
        // which a stored NULL and a stored empty text both match.
        if (c.expected.isNull())
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        else if (c.expected.typeId() == QMetaType::Double)
            EXPECT_EQ(v.toDouble(), c.expected.toDouble());
        else
            EXPECT_EQ(v.toString(), c.expected.toString());
    }
}

TEST_F(WorkbookTest, OverwriteUpdatesInPlaceRenamesCopiesAndSkipsUnsoundRows)
{
    const qint64 a = saveAccount("Asha", debtors, 100, true, 1);
    const qint64 b = saveAccount("Bhola", creditors, 50, false, 2);
    // The voucher holds the account's name in two columns of its own, as account and as party, so
    // a rename has copies to reach.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, AccountID, AccountName, PartyID, PartyName) VALUES (1, ?, 'Asha', ?, 'Asha')"),
                    {a, a});
    // Set apart from the opening of 100, so the test can tell a balance moved by the difference
    // from one overwritten with the new opening.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 175 WHERE AccountID = ?"), {a});
    const QStringList header = AddressBookWorkbook::Headers();
    const QString p = sheet("over.xlsx", {
                                             header,
                                             accountRow({{1, "Asha Devi"}, {2, debtors}, {3, "#300"}, {4, "cr"}, {47, QString("#%1").arg(a)}}),
                                             accountRow({{1, "Nameless id"}, {2, debtors}, {47, "#0"}}),
                                             accountRow({{1, "Text id"}, {2, debtors}, {47, "x12"}}),
                                             accountRow({{1, "Half id"}, {2, debtors}, {47, "#2.5"}}),
                                             accountRow({{1, "Bhola"}, {2, debtors}, {47, "#900"}}),  // another's name
                                             accountRow({{2, debtors}, {47, QString("#%1").arg(b)}}),  // no name
                                             accountRow({{1, "New Under Id"}, {2, "fresh group"}, {3, "#10"}, {47, "#900"}}),
                                         });
    // The sheet has eight rows and the import is told nine, as when a user enters a count that is
    // too high.
    const AddressBookWorkbook::ImportResult r = AddressBookWorkbook::ImportOverwrite(gCompanyDb, p, 9);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Stored are Asha Devi and New Under Id. Skipped are the ids 0, "x12" and 2.5, the row with
    // Bhola's name under another id, and the row without a name.
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(r.skipped, 5);  // the empty row 9 is past the data
    EXPECT_EQ(r.message(), "2 records sucessfully fetched\n5 rows skipped");
    EXPECT_FALSE(value("SELECT 1 FROM Account WHERE AccountID = 0").isValid());
    EXPECT_EQ(value("SELECT AccountName FROM Account WHERE AccountID = ?", {a}).toString(), "Asha Devi");
    // The sheet gives 300 with "cr", so the signed opening is -300 and the side turns from D to C.
    EXPECT_EQ(value("SELECT OpBal1 FROM Account WHERE AccountID = ?", {a}).toDouble(), -300.0);
    EXPECT_EQ(value("SELECT DC FROM Account WHERE AccountID = ?", {a}).toString(), "C");
    // The cached balance moves with the opening (-300 - 100 = -400 from 175).
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {a}).toDouble(), -225.0);
    // Columns the workbook does not carry stay.
    EXPECT_EQ(value("SELECT MyOpBal1 FROM Account WHERE AccountID = ?", {a}).toDouble(), -7.0);
    EXPECT_EQ(value("SELECT OT11 FROM Account WHERE AccountID = ?", {a}).toString(), "OT11 1");
    EXPECT_EQ(value("SELECT OT7 FROM Account WHERE AccountID = ?", {a}).toString(), "x");
    EXPECT_EQ(value("SELECT Tag FROM Account WHERE AccountID = ?", {a}).toString(), "Y");
    EXPECT_EQ(value("SELECT PartyName FROM Voucher WHERE VoucherID = 1").toString(), "Asha Devi");
    EXPECT_EQ(value("SELECT AccountName FROM Voucher WHERE VoucherID = 1").toString(), "Asha Devi");
    // No account had the id 900, so the row adds one under exactly that id. The earlier row with
    // the same id was skipped for its name and therefore did not use it up.
    EXPECT_EQ(value("SELECT AccountName FROM Account WHERE AccountID = 900").toString(), "New Under Id");
    EXPECT_EQ(value("SELECT Tag FROM Account WHERE AccountID = 900").toString(), "Y");
    EXPECT_EQ(value("SELECT count(*) FROM AccountsGroup WHERE AccountsGroupName = 'fresh group'").toInt(), 1);
}

TEST_F(WorkbookTest, NewAccountsSkipUnsoundRowsAndMatchMastersByTheirWholeName)
{
    const QString p = sheet("new.xlsx", {
                                            AddressBookWorkbook::Headers(),
                                            accountRow({{1, "Asha"}, {2, debtors.toLower()}, {3, "#100"}, {4, "Cr."}, {7, "Pune"},
                                                        {8, "Maharashtra"}, {13, "@1990-03-05"}, {48, "Camp"}, {49, "MG Rd"}, {50, "SBIN01"}}),
                                            accountRow({{2, debtors}}),                        // no name
                                            accountRow({{1, "Bina"}}),                         // no group
                                            accountRow({{1, "asha"}, {2, debtors}}),           // an earlier row's name
                                            accountRow({{1, "Chetan"}, {2, "New Group*"}, {3, "#50"}, {4, "dr"}}),
                                            accountRow({{1, "Devi"}, {2, "new group*"}, {7, "pune"}, {48, "camp"}}),
                                            accountRow({{1, "Ekta"}, {2, "*"}, {24, "True"}}),
                                        });
    // Taken before the import, since the company starts with groups of its own and only the
    // increase is of interest.
    const auto groupsBefore = value("SELECT count(*) FROM AccountsGroup").toInt();
    const AddressBookWorkbook::ImportResult r = AddressBookWorkbook::ImportNewAccounts(gCompanyDb, p, XlsxReader(p).usedRowCount());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Asha, Chetan, Devi and Ekta are stored; the row without a name, the one without a group and
    // the second "asha" are skipped. Names are compared without regard to case, also against rows
    // stored earlier in the same import.
    EXPECT_EQ(r.stored, 4);
    EXPECT_EQ(r.skipped, 3);
    EXPECT_EQ(r.message(), "4 records sucessfully fetched\n3 rows skipped");
    EXPECT_EQ(value("SELECT count(*) FROM AccountsGroup").toInt(), groupsBefore + 2);  // "New Group*" and "*"
    EXPECT_EQ(value("SELECT AccountsGroupID FROM Account WHERE AccountName = 'Asha'").toInt(), 16);
    // The sheet gave the group in small letters; the account takes the master's spelling, not the
    // typed one.
    EXPECT_EQ(value("SELECT AccountsGroupName FROM Account WHERE AccountName = 'Asha'").toString(), debtors);
    // "Cr." makes the opening of 100 negative, and a new account's stored balance starts at its
    // opening. The ".0" comes from SQLite turning a real number into text.
    EXPECT_EQ(value("SELECT DC || '/' || OpBal1 || '/' || Amount1 FROM Account WHERE AccountName = 'Asha'").toString(), "C/-100.0/-100.0");
    EXPECT_EQ(value("SELECT Birthday FROM Account WHERE AccountName = 'Asha'").toString(), "1990-03-05");
    // Branch and IFSC code come from the sheet; the other three were left empty there and show
    // what a new account gets instead.
    EXPECT_EQ(value("SELECT Branch || '/' || IFSCCode || '/' || PartyType || '/' || Tag || '/' || OT7 FROM Account WHERE AccountName = 'Asha'")
                  .toString(),
              "MG Rd/SBIN01/N.A./Y/N.A");
    EXPECT_EQ(value("SELECT DC FROM Account WHERE AccountName = 'Chetan'").toString(), "D");
    // "new group*" finds the "New Group*" created one row earlier, so Devi and Chetan share one
    // group.
    EXPECT_EQ(value("SELECT AccountsGroupID FROM Account WHERE AccountName = 'Devi'"),
              value("SELECT AccountsGroupID FROM Account WHERE AccountName = 'Chetan'"));
    // The star is an ordinary character of the name. Read as a wildcard it would match any group,
    // and Ekta would end up in an existing one instead of a group of her own.
    EXPECT_NE(value("SELECT AccountsGroupID FROM Account WHERE AccountName = 'Ekta'").toInt(), 1);
    EXPECT_EQ(value("SELECT BillByBill FROM Account WHERE AccountName = 'Ekta'").toInt(), 1);
    // Pune and Camp are made once and found again by the later row; no
    // nameless city or area is made for rows without one.
    EXPECT_EQ(value("SELECT count(*) FROM City").toInt(), 1);
    // The city takes its state from the row that first names it.
    EXPECT_EQ(value("SELECT StateName || '/' || StateCode FROM City").toString(), "Maharashtra/N.A.");
    EXPECT_EQ(value("SELECT count(*) FROM Area").toInt(), 1);
    EXPECT_EQ(value("SELECT CityName FROM Area").toString(), "Pune");
    // Devi's row says "pune" and "camp"; the account gets the spelling of the records already
    // made.
    EXPECT_EQ(value("SELECT City || '/' || OT20 FROM Account WHERE AccountName = 'Devi'").toString(), "Pune/Camp");
}

TEST_F(WorkbookTest, AFailingRowRollsTheWholeImportBackAndNamesItsColumn)
{
    QList<QStringList> rows{AddressBookWorkbook::Headers()};
    // The heading is row 1, so party i stands in row i + 1 and the bad side of party 7 is in row
    // 8. The six rows before it have already called for a group and six cities, which gives the
    // rollback something to undo.
    for (int i = 1; i <= 20; ++i)
        rows << accountRow({{1, QString("Party %1").arg(i)}, {2, "Made By Import"}, {3, "#10"}, {4, i == 7 ? "Debit" : "D"},
                            {7, QString("City %1").arg(i)}});
    const QString p = sheet("bad.xlsx", rows);
    const auto accounts = snapshot();
    const auto groups = snapshot("AccountsGroup", "AccountsGroupID");
    const AddressBookWorkbook::ImportResult r = AddressBookWorkbook::ImportNewAccounts(gCompanyDb, p, 21);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.startsWith("Row 8, column D (D/C (Dr./Cr.))")) << r.error.toStdString();
    // Accounts, groups and cities are each compared, since one row can add to all three tables and
    // they must be undone together.
    EXPECT_EQ(snapshot(), accounts);
    EXPECT_EQ(snapshot("AccountsGroup", "AccountsGroupID"), groups);
    EXPECT_EQ(value("SELECT count(*) FROM City").toInt(), 0);

    // A bad date in the overwrite import is reported the same way.
    const qint64 a = saveAccount("Asha", debtors, 1, true, 1);
    // There is no month 31, and column 13 is M. The id is a real one, so the row passes the checks
    // that would merely skip it and reaches its date.
    const QString q = sheet("baddate.xlsx", {AddressBookWorkbook::Headers(), accountRow({{1, "Asha"}, {2, debtors}, {13, "31-31-1990"}, {47, QString("#%1").arg(a)}})});
    const auto before = snapshot();
    const AddressBookWorkbook::ImportResult o = AddressBookWorkbook::ImportOverwrite(gCompanyDb, q, 2);
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.error.startsWith("Row 2, column M (Birthday)")) << o.error.toStdString();
    EXPECT_EQ(snapshot(), before);
}

// An opening or bill amount no double or no book holds (1e308 once became
// inf in OpBal, OpBal1 and Amount1) is refused naming its cell; nothing is
// imported.
TEST_F(WorkbookTest, AmountsTheBooksCannotHoldAreRefusedNamingTheirCell)
{
    // The overwrite and bill cases need an existing account to point at; the cases for new
    // accounts use another name.
    const qint64 a = saveAccount("Asha", debtors, 100, true, 1);
    enum Import { New, Overwrite, Bills };
    // A case without its own reason expects the default one. The amount one paisa over the limit
    // is given as text on purpose: doubles near 10^15 lie 0.125 apart, so as a number cell
    // 1000000000000000.01 would round to the limit itself and not be over it.
    const struct {
        const char *what;
        Import import;
        QStringList row;
        const char *cell;
        const char *why = "is larger than an amount the books can hold";
    } cases[] = {
        {"opening 1e308", New, accountRow({{1, "Ravi"}, {2, debtors}, {3, "#1e308"}}), "Row 2, column C"},
        {"opening too large for a double", New, accountRow({{1, "Ravi"}, {2, debtors}, {3, "1e400"}}), "Row 2, column C",
         "is not an amount"},
        {"opening past 10^15", Overwrite, accountRow({{1, "Asha"}, {2, debtors}, {3, "#-2e15"}, {47, QString("#%1").arg(a)}}),
         "Row 2, column C"},
        {"opening past 10^15 by a paisa", New, accountRow({{1, "Ravi"}, {2, debtors}, {3, "1000000000000000.01"}}),
         "Row 2, column C"},
        // A text that is no amount is told so, not as a figure too large.
        {"opening of a comma grouping nothing", New, accountRow({{1, "Ravi"}, {2, debtors}, {3, "1,2,00"}}),
         "Row 2, column C", "\"1,2,00\" is not an amount"},
        {"credit limit 1e16", New, accountRow({{1, "Ravi"}, {2, debtors}, {3, "#5"}, {25, "#1e16"}}), "Row 2, column Y"},
        {"bill of 1e308", Bills, {"Asha", "Sale", "New Ref", "B-1", "", "", "#1e308", "D"}, "Row 2, column G"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so a case that did store something is reported under its own
        // name and does not spoil the next.
        const auto accounts = snapshot();
        const auto refs = snapshot("Ref", "rowid");
        QList<QStringList> rows;
        // Either way the tested row is row 2. A bill sheet gets a valid bill above it, not a
        // heading, so the refusal must also take back a bill that was good.
        rows << (c.import == Bills ? QStringList{"Asha", "Sale", "New Ref", "B-0", "", "", "#10", "D"} : AddressBookWorkbook::Headers());
        rows << c.row;
        const QString p = sheet("amounts.xlsx", rows);
        // Only the account imports are told the last row; the bill import finds the end of its
        // sheet by itself.
        const AddressBookWorkbook::ImportResult r = c.import == New        ? AddressBookWorkbook::ImportNewAccounts(gCompanyDb, p, 2)
                                                    : c.import == Overwrite ? AddressBookWorkbook::ImportOverwrite(gCompanyDb, p, 2)
                                                                            : AddressBookWorkbook::ImportBills(gCompanyDb, p);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith(QLatin1String(c.cell))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QLatin1String(c.why))) << r.error.toStdString();
        EXPECT_TRUE(r.error.endsWith("Nothing was imported.")) << r.error.toStdString();
        EXPECT_EQ(snapshot(), accounts);
        EXPECT_EQ(snapshot("Ref", "rowid"), refs);
    }
}

// An opening, a limit, a count of days and a bill are never below zero:
// such a cell refuses the import in plain words naming its row and column
// (an opening or a bill also says where its side goes), nothing imported.
TEST_F(WorkbookTest, AFigureBelowZeroIsRefusedNamingItsRow)
{
    const qint64 a = saveAccount("Asha", debtors, 100, true, 1);
    enum Import { New, Overwrite, Bills };
    // The figures come both as texts and as number cells, as "-50" and "#-50", because the sign
    // must be caught in either form. The hint names the side's column of the sheet in question: D
    // beside an account's opening in C, H beside a bill's amount in G.
    const struct {
        const char *what;
        Import import;
        QStringList row;
        const char *cell;
        const char *why;
    } cases[] = {
        {"opening -50 Dr", New, accountRow({{1, "Ravi"}, {2, debtors}, {3, "-50"}, {4, "Dr"}}), "Row 2, column C",
         "\"-50\" is less than zero: write the amount without a sign and its side (Dr. or Cr.) in column D"},
        {"opening -50 as a number", Overwrite, accountRow({{1, "Asha"}, {2, debtors}, {3, "#-50"}, {47, QString("#%1").arg(a)}}),
         "Row 2, column C", "is less than zero"},
        {"credit limit", New, accountRow({{1, "Ravi"}, {2, debtors}, {3, "#5"}, {25, "#-10"}}), "Row 2, column Y",
         "is less than zero: it is never below zero"},
        {"bill limit", New, accountRow({{1, "Ravi"}, {2, debtors}, {26, "-1,000"}}), "Row 2, column Z", "is less than zero"},
        {"credit days", New, accountRow({{1, "Ravi"}, {2, debtors}, {27, "#-30"}}), "Row 2, column AA", "is less than zero"},
        {"bill of -50", Bills, {"Asha", "Sale", "New Ref", "B-1", "", "", "#-50", "D"}, "Row 2, column G",
         "write the amount without a sign and its side (Dr. or Cr.) in column H"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto accounts = snapshot();
        const auto refs = snapshot("Ref", "rowid");
        QList<QStringList> rows;
        // The valid first bill must be undone together with the refused one, as in the test of
        // amounts too large.
        rows << (c.import == Bills ? QStringList{"Asha", "Sale", "New Ref", "B-0", "", "", "#10", "D"} : AddressBookWorkbook::Headers());
        rows << c.row;
        const QString p = sheet("minus.xlsx", rows);
        const AddressBookWorkbook::ImportResult r = c.import == New        ? AddressBookWorkbook::ImportNewAccounts(gCompanyDb, p, 2)
                                                    : c.import == Overwrite ? AddressBookWorkbook::ImportOverwrite(gCompanyDb, p, 2)
                                                                            : AddressBookWorkbook::ImportBills(gCompanyDb, p);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith(QLatin1String(c.cell))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QLatin1String(c.why))) << r.error.toStdString();
        EXPECT_TRUE(r.error.endsWith("Nothing was imported.")) << r.error.toStdString();
        EXPECT_EQ(snapshot(), accounts);
        EXPECT_EQ(snapshot("Ref", "rowid"), refs);
    }
}

// Another program holds the file's write lock for longer than an import
// waits: each import says the books are busy (no row is to blame) and
// imports nothing.
TEST_F(WorkbookTest, BusyBooksAreToldPlainlyAndNothingIsImported)
{
    saveAccount("Asha", debtors, 100, true, 1);
    // Set before the second connection opens. It keeps the wait for the lock to a fifth of a
    // second in each of the three imports.
    Settings::setValue(QStringLiteral("Database/BusyTimeoutSeconds"), QStringLiteral("0.2"));
    // A second connection to the same file under its own name, for SQLite's lock stands between
    // connections: gCompanyDb holds it and the imports run on this one.
    Db counter(QStringLiteral("workbook-busy-counter"));
    counter.open(gCompanyDb.path());
    const QString accounts = sheet("busy-accounts.xlsx", {AddressBookWorkbook::Headers(), accountRow({{1, "Ravi"}, {2, debtors}, {3, "#5"}})});
    const QString bills = sheet("busy-bills.xlsx", {{"Asha", "Sale", "New Ref", "B-1", "", "", "#10", "D"}});
    // The imports differ in their arguments, so each is wrapped in a call without any. The lambdas
    // refer to the local paths and connection, which outlive the loop.
    const struct {
        const char *what;
        std::function<AddressBookWorkbook::ImportResult()> run;
    } cases[] = {
        {"new accounts", [&] { return AddressBookWorkbook::ImportNewAccounts(counter, accounts, 2); }},
        {"overwrite", [&] { return AddressBookWorkbook::ImportOverwrite(counter, accounts, 2); }},
        {"bills", [&] { return AddressBookWorkbook::ImportBills(counter, bills); }},
    };
    const auto before = snapshot();
    const auto refs = snapshot("Ref", "rowid");
    // IMMEDIATE takes the write lock at once. A plain BEGIN takes none until something is written,
    // and the imports would then go through.
    gCompanyDb.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const AddressBookWorkbook::ImportResult r = c.run();
        EXPECT_FALSE(r.ok);
        // The whole text is compared, so a "Row ..." prefix blaming the sheet would fail here.
        EXPECT_EQ(r.error, DbError::busyText() + QStringLiteral("\nNothing was imported."));
    }
    // The transaction wrote nothing and only held the lock, so any difference found below would
    // come from the imports.
    gCompanyDb.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(snapshot("Ref", "rowid"), refs);
}

TEST_F(WorkbookTest, BillsMoveTheSignedOpeningAndTakeIdsNoVoucherReaches)
{
    const qint64 a = saveAccount("Asha", debtors, 100, true, 1);
    // 60 more than the opening, as if vouchers had been posted, so the stored balance has to move
    // by the bills and not be replaced.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 160 WHERE AccountID = ?"), {a});
    // A bill made by a voucher, with the low id 55. Imported bills must start from their own base
    // and not simply continue at 56.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, VoucherID, AccountID, Method, RefAmount, DC) VALUES (55, 55, ?, 'New Ref', 9, 'D')"), {a});
    const QString p = sheet("bills.xlsx", {
                                              {"Account Name", "Kind", "Method", "Bill", "Date", "Due", "Amount", "Side"},
                                              {"asha", "Sale", "New Ref", "B-1", "@2025-04-10", "15-05-2025", "#250.25", "Dr"},
                                              {"ASHA", "Sale", "New Ref", "B-2", "@2025-04-11", "", "#400", "c"},
                                              {"Nobody", "Sale", "New Ref", "B-3", "", "", "#5", "D"},
                                              {},
                                              {"Asha", "Sale", "New Ref", "B-4", "", "", "#1000", "D"},
                                          });
    const AddressBookWorkbook::ImportResult r = AddressBookWorkbook::ImportBills(gCompanyDb, p);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // B-4 names a known account and is still not stored: it stands after the empty row, where
    // reading ends. For the same reason it is not among the skipped rows either.
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(r.skipped, 2);  // the heading row and the unknown name
    // OT2 = 'Account' selects the imported bills, which leaves out the voucher's own bill inserted
    // above.
    QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT RefID, AccountName, DC, RefAmount, EntryDate, DueDate, OT1, OT2, VoucherID "
                                                  "FROM Ref WHERE OT2 = 'Account' ORDER BY RefID"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), AddressBookWorkbook::kImportedRefBase);
    // The sheet says "asha"; the bill carries the name as the account has it.
    EXPECT_EQ(q.value(1).toString(), "Asha");
    EXPECT_EQ(q.value(2).toString(), "D");
    EXPECT_EQ(q.value(3).toDouble(), 250.25);
    EXPECT_EQ(q.value(4).toString(), "2025-04-10");
    EXPECT_EQ(q.value(5).toString(), "2025-05-15");
    EXPECT_EQ(q.value(6).toString(), "B-1");
    // An imported bill belongs to no voucher, which is stored as 0.
    EXPECT_EQ(q.value(8).toInt(), 0);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), AddressBookWorkbook::kImportedRefBase + 1);
    EXPECT_EQ(q.value(2).toString(), "C");
    EXPECT_TRUE(q.value(5).toString().isEmpty());  // no due date
    EXPECT_FALSE(q.next());
    // 100 + 250.25 - 400 = -49.75: the side turns to credit.
    EXPECT_EQ(value("SELECT OpBal FROM Account WHERE AccountID = ?", {a}).toDouble(), 49.75);
    EXPECT_EQ(value("SELECT DC FROM Account WHERE AccountID = ?", {a}).toString(), "C");
    EXPECT_EQ(value("SELECT OpBal1 FROM Account WHERE AccountID = ?", {a}).toDouble(), -49.75);
    // The stored balance moves by the same -149.75 as the opening: 160 - 149.75 = 10.25. It stays
    // a debit although the opening has turned to credit.
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {a}).toDouble(), 10.25);

    // A side that is no side stores nothing at all.
    const auto before = snapshot();
    // The first bill is sound and would move the opening by 10, so an unchanged account shows that
    // it was taken back with the second.
    const QString bad = sheet("badbills.xlsx", {{"Asha", "Sale", "New Ref", "B-5", "", "", "#10", "D"},
                                                {"Asha", "Sale", "New Ref", "B-6", "", "", "#10", "plus"}});
    const AddressBookWorkbook::ImportResult f = AddressBookWorkbook::ImportBills(gCompanyDb, bad);
    EXPECT_FALSE(f.ok);
    EXPECT_TRUE(f.error.startsWith("Row 2, column H")) << f.error.toStdString();
    EXPECT_EQ(snapshot(), before);
    // Still the two bills of the first import: B-5 was not kept.
    EXPECT_EQ(value("SELECT count(*) FROM Ref WHERE OT2 = 'Account'").toInt(), 2);
}

}  // namespace
