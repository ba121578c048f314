// The balance sheet over generated books: balanced openings (the opening
// stock in a stock-in-hand account, valued "Manual"), random balanced
// vouchers in both sets of books, accounts in a sub-group of capital. For
// random periods, Final or not, both totals agree and no stored balance
// moves.

#include "balance_sheet_fixture.h"

#include <random>

namespace balance_sheet_books_test {

using namespace balance_sheet_fixture;

class BalanceSheetBooks : public SheetBooks {};

TEST_F(BalanceSheetBooks, BothSidesAgreeForAnyPeriod)
{
    std::mt19937 rng(20251);
    auto paise = [&](int maxRupees) { return std::uniform_int_distribution<int>(1, maxRupees * 100)(rng) / 100.0; };
    struct Acc {
        qint64 id;
        const char *name;
        qint64 group;
    };
    const Acc accounts[] = {{101, "Partner A", 1},   {102, "Partner B", 1},   {105, "Reserve", 29},
                            {201, "Machinery", 4},   {301, "Cash", 11},       {302, "Bank", 12},
                            {401, "Customer X", 32}, {402, "Customer Y", 16}, {501, "Supplier P", 34},
                            {502, "Supplier Q", 17}, {601, "GST", 18},        {701, "Term Loan", 13},
                            {801, "Sales", 23},      {802, "Purchases", 22},  {803, "Wages", 24},
                            {804, "Rent", 25},       {805, "Interest", 27},   {806, "Job Work", 26},
                            {901, "Stock", 15}};
    double openings = 0;
    for (const Acc &a : accounts) {
        if (a.id == 101)
            continue;
        const double op = (rng() % 3 == 0 ? -1 : 1) * paise(5000);
        account(a.id, QString::fromLatin1(a.name), a.group, op);
        openings += op;
    }
    account(101, "Partner A", 1, -openings);
    // Month-end stock by hand.
    for (int m = 1; m <= 12; ++m)
        gCompanyDb.exec("UPDATE ClosingStock SET ClosingStockValue = ? WHERE Month = ?", {paise(8000), m});

    const int count = int(std::size(accounts));
    for (qint64 v = 1; v <= 300; ++v) {
        qint64 dr = 0, cr = 0;
        do {
            dr = accounts[rng() % count].id;
            cr = accounts[rng() % count].id;
        } while (dr == cr || dr == 901 || cr == 901);  // stock moves by valuation only
        const QDate date = QDate(2025, 4, 1).addDays(int(rng() % 365));
        voucher(v, date, dr, cr, paise(3000), rng() % 10 == 0 ? 1 : 0);
    }
    gCompanyDb.exec("UPDATE Account SET Amount1 = AccountID * 3");
    const std::string stored = QueryRows(gCompanyDb, "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID");

    for (int run = 0; run < 24; ++run) {
        const QDate a = QDate(2025, 4, 1).addDays(int(rng() % 365));
        const QDate b = QDate(2025, 4, 1).addDays(int(rng() % 365));
        const QDate from = std::min(a, b), to = std::max(a, b);
        const bool final = run % 2 == 1;
        const BalanceSheet::Sheet s = BalanceSheet::Load(gCompanyDb, request(final, to, from));
        EXPECT_EQ(s.liabilitiesTotal, s.assetsTotal) << from.toString().toStdString() << " " << to.toString().toStdString()
                                                     << (final ? " final" : "");
        EXPECT_TRUE(s.differenceCaption.isEmpty());
        // The group lines carry the totals; in the Final layout the capital
        // accounts' lines add up to the capital group's line.
        if (final) {
            double accounts = 0;
            for (int i = 1; i < s.liabilities.size() && s.liabilities[i].kind == QLatin1String("Account"); ++i)
                accounts += s.liabilities[i].sub.toDouble();
            EXPECT_NEAR(accounts, s.liabilities[0].amount.toDouble(), 0.011);
        }
    }
    EXPECT_EQ(QueryRows(gCompanyDb, "SELECT AccountID, Amount1 FROM Account ORDER BY AccountID"), stored);
}

}  // namespace balance_sheet_books_test
