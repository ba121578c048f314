// The list of all accounts: the seven live searches, the balance text of each
// account's main-books balance, the details panel, type-ahead and the list's
// workbook.
#include "books/LedgerList.h"
#include "common/XlsxReader.h"
#include "ledger_fixture.h"
#include "support/XlsxShown.h"

namespace ledger_list_test {

using namespace LedgerList;

// Five accounts chosen for the searches: names in mixed case, one with an apostrophe, and cities
// that are filled, NULL, empty or start with 0. All of them open at zero and have no lines until a
// test adds some.
class LedgerListTest : public LedgerFixture {
protected:
    void SetUp() override
    {
        LedgerFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Removes the accounts the company came with, since the tests compare whole lists of
        // names.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
        account(1, QStringLiteral("Rakesh Kumar"), 0.0, "D", QStringLiteral("Pune"));
        account(2, QStringLiteral("RAVI Tailors"), 0.0, "D", QString());
        account(3, QStringLiteral("Sundar Rao"), 0.0, "D", QStringLiteral("0 Point"));
        account(4, QStringLiteral("D'Souza Fabrics"), 0.0, "D", QStringLiteral(""));
        account(5, QStringLiteral("Asha"), 0.0, "D", QStringLiteral("Mumbai"));
        // The stored balances written here disagree on purpose with accounts that have no lines,
        // so a list that read Amount1 would be caught.
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 1234.5, OT20 = 'Camp' WHERE AccountID = 1"));
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = -12345.678 WHERE AccountID = 2"));
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 0 WHERE AccountID = 3"));
        gCompanyDb.exec(QStringLiteral("UPDATE Account SET AccountsGroupName = 'Sundry Creditors' WHERE AccountID = 5"));
    }
    // Keeps the order in which the rows were loaded, so comparing with the expected names checks
    // the sorting as well as the search.
    QStringList names(const Search &s)
    {
        QStringList out;
        for (const Row &r : LoadAllAccount(gCompanyDb, s))
            out << r.name;
        return out;
    }
};

TEST_F(LedgerListTest, SearchesByCase)
{
    struct Case {
        const char *what;
        Search search;
        QStringList expected;
    };
    // Search fields left out are empty and do not narrow the list. A plain text matches from the
    // start, so "ra" misses Sundar Rao while "*ra" finds him by his second name. The city search
    // "0" finds the NULL city, the empty one and "0 Point". Rakesh comes before RAVI because the
    // sorting ignores case; by character code the capital A would come first.
    const Case cases[] = {
        {"everything, by name", {}, {"Asha", "D'Souza Fabrics", "Rakesh Kumar", "RAVI Tailors", "Sundar Rao"}},
        {"prefix, any case", {"ra"}, {"Rakesh Kumar", "RAVI Tailors"}},
        {"anywhere", {"*ra"}, {"Rakesh Kumar", "RAVI Tailors", "Sundar Rao"}},
        {"apostrophe", {"d'"}, {"D'Souza Fabrics"}},
        {"one character", {"?a"}, {"Rakesh Kumar", "RAVI Tailors"}},
        {"group", {"", "sundry c"}, {"Asha"}},
        {"no city as 0", {"", "", "0"}, {"D'Souza Fabrics", "RAVI Tailors", "Sundar Rao"}},
        {"city", {"", "", "pu"}, {"Rakesh Kumar"}},
        {"area", {"", "", "", "ca"}, {"Rakesh Kumar"}},
        {"nothing", {"zz"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(c.search), c.expected);
    }
    EXPECT_EQ(HeaderText(112), QStringLiteral("LIST OF ALL ACCOUNTS (112)"));
}

// Takes one company through changing openings and lines, so the order of the steps matters: the
// later figures for account 1 build on the lines added earlier.
TEST_F(LedgerListTest, BalancesDetailsAndTypeAhead)
{
    // The list shows the balance the panel shows (the main books' opening
    // by its side and lines), never the stored Amount1 a save or a refresh
    // left: Rakesh Kumar's stored 1234.50 is no figure of his lines.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = NULL WHERE AccountID = 4"));
    // The third decimal is there to test rounding: 12345.678 on the credit side has to show as
    // 12345.68 Cr.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 12345.678, DC = 'C' WHERE AccountID = 2"));
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 1234.5, DC = 'D' WHERE AccountID = 5"));
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = NULL, DC = NULL WHERE AccountID = 4"));
    QHash<QString, QString> balance;
    for (const Row &r : LoadAllAccount(gCompanyDb, {}))
        balance.insert(r.name, r.balance);
    EXPECT_EQ(balance.value("Asha"), QStringLiteral("1234.50 Dr."));
    EXPECT_EQ(balance.value("RAVI Tailors"), QStringLiteral("12345.68 Cr."));
    // A zero balance reads Cr. even though this account's opening side is D; only a balance above
    // zero reads Dr.
    EXPECT_EQ(balance.value("Sundar Rao"), QStringLiteral("0.00 Cr."));
    EXPECT_EQ(balance.value("D'Souza Fabrics"), QStringLiteral("0.00 Cr."));
    EXPECT_EQ(balance.value("Rakesh Kumar"), QStringLiteral("0.00 Cr."));

    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT1 = 'State Bank', OT2 = '00123', ContactPerson = 'Meena', "
                                   "ON1 = 7, ON2 = 9, TDSCategoryName = '31-03-2025' WHERE AccountID = 1"));
    line(1, 1, QDate(2025, 5, 1), "D", 300);
    line(2, 1, QDate(2025, 5, 2), "C", 120.5);
    line(3, 1, QDate(2025, 5, 3), "D", 999, 1);  // second books: not in the totals
    const auto d = DetailsOf(gCompanyDb, 1);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->accountNo, QStringLiteral("00123"));
    EXPECT_EQ(d->bankDetail, QStringLiteral("State Bank"));
    EXPECT_EQ(d->contactPerson, QStringLiteral("Meena"));
    EXPECT_EQ(d->totalDebit, QStringLiteral("300.00"));
    EXPECT_EQ(d->totalCredit, QStringLiteral("120.50"));
    // The balance of the lines the totals sum, not the stale stored 1234.50,
    // in the list beside it too.
    EXPECT_EQ(d->balance, QStringLiteral("179.50 Dr."));
    // The list and the panel must give the same text for the same account, here 300 less 120.50.
    EXPECT_EQ(LoadAllAccount(gCompanyDb, Search{"rakesh"}).value(0).balance, d->balance);
    EXPECT_EQ(d->auditUpto, QStringLiteral("31-03-2025"));
    // An unknown account gives no value at all, not a panel of blank or zero fields.
    EXPECT_FALSE(DetailsOf(gCompanyDb, 99).has_value());
    // With an opening credit of 500 (by its side), after a refresh left the
    // stored balance at 0: the panel reads the opening and every main-books
    // line, whatever their days.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OpBal = 500, DC = 'C', Amount1 = 0 WHERE AccountID = 1"));
    line(4, 1, QDate(2026, 3, 30), "C", 1000);
    const auto credit = DetailsOf(gCompanyDb, 1);
    ASSERT_TRUE(credit.has_value());
    // The credit total is 120.50 + 1000 and leaves the opening out, while the balance takes it in:
    // -500 + 300 - 120.50 - 1000 = -1320.50, shown as 1320.50 Cr.
    EXPECT_EQ(credit->totalCredit, QStringLiteral("1120.50"));
    EXPECT_EQ(credit->balance, QStringLiteral("1320.50 Cr."));
    EXPECT_EQ(LoadAllAccount(gCompanyDb, Search{"rakesh"}).value(0).balance, credit->balance);

    // A letter is added to the text typed so far, while a digit or a space leaves it as it was.
    // With the last argument true the text is emptied, whatever had been typed.
    EXPECT_EQ(TypeAhead(QStringLiteral("ra"), QLatin1Char('k'), false), QStringLiteral("rak"));
    EXPECT_EQ(TypeAhead(QStringLiteral("ra"), QLatin1Char('5'), false), QStringLiteral("ra"));
    EXPECT_EQ(TypeAhead(QStringLiteral("ra"), QLatin1Char(' '), false), QStringLiteral("ra"));
    EXPECT_EQ(TypeAhead(QStringLiteral("ra"), QChar(), true), QString());
}

TEST_F(LedgerListTest, WorkbookHoldsTheListWithTheBalancesAsNumbers)
{
    const QString path = home() + QStringLiteral("/list.xlsx");
    // Cuts the matches down to Asha, D'Souza Fabrics and Rakesh Kumar. The count in the title is
    // passed in by the caller, so it has to be given as 3 to agree with them.
    const QList<Row> three = LoadAllAccount(gCompanyDb, Search{"*a"}).mid(0, 3);
    WriteWorkbook(path, QStringLiteral("Test Tailors"), HeaderText(3), three);
    XlsxReader x(path);
    EXPECT_EQ(x.text(1, 1), QStringLiteral("Test Tailors"));
    EXPECT_EQ(x.text(2, 1), QStringLiteral("LIST OF ALL ACCOUNTS (3)"));
    const QStringList heads{"AccountName", "Group", "Area", "City", "Closing Bal."};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(x.text(3, c + 1), heads[c]);
    // Company name, title and headings take three rows, and the three accounts follow in rows 4 to
    // 6.
    EXPECT_EQ(x.usedRowCount(), 6);
    EXPECT_EQ(x.text(4, 1), three[0].name);
    EXPECT_EQ(x.cell(4, 1).kind, XlsxCell::Kind::Text);
    // The balance column is checked by what its cells show against the list's own text, so the
    // workbook and the window cannot drift apart in form.
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(CellShows(x, 4 + r, 5, three[r].balance));
    // The fill of the headings is RGB 48, 141, 177.
    EXPECT_TRUE(ZipEntry(path, "xl/styles.xml").contains("FF308DB1"));

    const QString empty = home() + QStringLiteral("/empty.xlsx");
    // With no accounts the company name, title and headings are still written, which makes the
    // three used rows.
    WriteWorkbook(empty, QStringLiteral("Test Tailors"), HeaderText(0), {});
    XlsxReader e(empty);
    EXPECT_EQ(e.text(2, 1), QStringLiteral("LIST OF ALL ACCOUNTS (0)"));
    EXPECT_EQ(e.usedRowCount(), 3);
}

}  // namespace ledger_list_test
