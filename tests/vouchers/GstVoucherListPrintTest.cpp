// The GST voucher list (period, kind, search, totals, print rows) and the
// voucher's print staging rows.
#include "common/ProgramFolder.h"
#include "printing/ReportEngine.h"
#include "common/Db.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "vouchers/GstLineFigures.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherList.h"
#include "vouchers/GstVoucherPrint.h"

#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace GstVouchers {

// Seeds six vouchers so that each filter has something to keep and something to drop. Voucher 5
// has another SubType and voucher 6 is dated July, so a search of May over all kinds can give only
// 1 to 4.
class GstVoucherListTest : public CompanyTest {
protected:
    // The base SetUp comes first because the statements after it go through gCompanyDb. Clearing
    // Voucher before the insert makes ids 1 to 6 the whole table, which the exact id lists in the
    // tests depend on.
    void SetUp() override
    {
        CompanyTest::SetUp();
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        // The doubled quote stores the name as O'Neil. Voucher 4 carries the NULL cases: no party
        // and no partial amounts, but a total of 120.5.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Voucher (VoucherID, SubType, TransactionType, VchNo, EntryDate, PaymentTerms, PartyName, "
            "PurchaseBillNo, BasicAmount, VatAmount, BillSundryAmount, TotalAmount, LongNarration) VALUES "
            "(1, 'GST Entry', 'Sale', 1, '2025-05-01', 'Cash', 'Aarav', 'INV/1', 900, 100, 0, 1000, 'n'), "
            "(2, 'GST Entry', 'Purchase', 10, '2025-05-02', 'Credit', 'Bharat', 'P-9', 450, 50, 0, 500, NULL), "
            "(3, 'GST Entry', 'Sale Return', 2, '2025-05-03', 'Cash', 'O''Neil', 'SR-1', 10, 2, 0, 12, 'x'), "
            "(4, 'GST Entry', 'Sale', 100, '2025-05-04', 'Cash', NULL, '', NULL, NULL, NULL, 120.5, ''), "
            "(5, 'Sale', 'Sale', 3, '2025-05-04', 'Cash', 'Aarav', 'B-1', 1, 1, 1, 1, ''), "
            "(6, 'GST Entry', 'Sale', 11, '2025-07-01', 'Cash', 'Aarav', 'INV/11', 1, 1, 1, 1, '')"));
        // Three slab cases: voucher 1 has a slab name, voucher 2 has a VAT row with a NULL name,
        // and vouchers 3 and 4 have no VAT row at all.
        gCompanyDb.exec(QStringLiteral("INSERT INTO VAT (VoucherID, OT1) VALUES (1, 'GST 18%'), (2, NULL)"));
    }
    // Runs one search over May 2025 and returns the voucher ids in the order LoadList gave them,
    // so comparing the result checks the order of the list as well as its content.
    std::vector<qint64> ids(const QString &kind, const QString &column, const QString &text)
    {
        ListQuery q;
        q.from = QDate(2025, 5, 1);
        q.to = QDate(2025, 5, 31);
        q.kind = kind;
        q.searchColumn = column;
        q.searchText = text;
        std::vector<qint64> out;
        for (const ListRow &r : LoadList(gCompanyDb, q))
            out.push_back(r.voucherId);
        return out;
    }
};

TEST_F(GstVoucherListTest, Searches)
{
    // The first kind offered is the one that does not narrow the list: with it, sales, a purchase
    // and a sale return all come back.
    const QString all = ListKindChoices().first();
    using V = std::vector<qint64>;
    EXPECT_EQ(ids(all, QStringLiteral("PartyName"), QString()), (V{1, 2, 3, 4}));
    // Numbers are searched as text: "1" finds voucher numbers 1, 10 and 100 but not 2. In the same
    // way "12" finds the totals 12 and 120.5.
    EXPECT_EQ(ids(all, QStringLiteral("VchNo"), QStringLiteral("1")), (V{1, 2, 4}));
    EXPECT_EQ(ids(all, QStringLiteral("TotalAmount"), QStringLiteral("12")), (V{3, 4}));
    EXPECT_EQ(ids(QStringLiteral("Sale"), QStringLiteral("PartyName"), QString()), (V{1, 4}));
    // The search ignores case, and a quote in the typed text has to reach the query as plain text,
    // or it would end the SQL string early.
    EXPECT_EQ(ids(all, QStringLiteral("PartyName"), QStringLiteral("o'n")), (V{3}));
    // The question mark stands for one character, so "?har" finds Bharat.
    EXPECT_EQ(ids(all, QStringLiteral("PartyName"), QStringLiteral("?har")), (V{2}));
    EXPECT_EQ(ids(all, QStringLiteral("GSTSlabName"), QStringLiteral("gst")), (V{1}));
    // A NULL slab name is searched as "0", which finds voucher 2. Vouchers 3 and 4, without a VAT
    // row, are not found, and "GST 18%" holds no 0.
    EXPECT_EQ(ids(all, QStringLiteral("GSTSlabName"), QStringLiteral("0")), (V{2}));
    // The column is asked for as BillNo, while the text it searches was stored in PurchaseBillNo.
    EXPECT_EQ(ids(all, QStringLiteral("BillNo"), QStringLiteral("INV")), (V{1}));
    EXPECT_TRUE(ids(all, QStringLiteral("PartyName"), QStringLiteral("Zz")).empty());
}

TEST_F(GstVoucherListTest, RowsTotalsAndPrint)
{
    // The kind is left at its default, which does not narrow the list either. Both end dates
    // count: voucher 1 is dated on the first day and voucher 2 on the last.
    ListQuery q;
    q.from = QDate(2025, 5, 1);
    q.to = QDate(2025, 5, 2);
    const auto rows = LoadList(gCompanyDb, q);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].entry, QStringLiteral("Prch"));
    EXPECT_EQ(rows[0].date, QStringLiteral("01-05-2025"));
    // The totals come from the loaded rows, not from a second query: 1000 + 500 = 1500.00 and,
    // before tax, 900 + 450 = 1350.00.
    const ListTotals t = TotalList(rows);
    EXPECT_EQ(t.total, QStringLiteral("1500.00"));
    EXPECT_EQ(t.taxable, QStringLiteral("1350.00"));
    // An empty list totals to a bare "0", while formatting a zero amount gives "0.00". Code that
    // compares these texts must keep the two apart.
    EXPECT_EQ(TotalList({}).total, QStringLiteral("0"));
    // Two decimals are the least shown, not the most: a third one is kept rather than rounded
    // away.
    EXPECT_EQ(FormatListTotal(1500.125), QStringLiteral("1500.125"));
    EXPECT_EQ(FormatListTotal(0), QStringLiteral("0.00"));

    q.to = QDate(2025, 5, 4);
    q.kind = QStringLiteral("Sale");
    // Holds vouchers 1 and 4. The second has a NULL BasicAmount, which the list must show as 0.00
    // and not as blank.
    const auto empty = LoadList(gCompanyDb, q);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[1].taxableAmt, QStringLiteral("0.00"));

    // Stages the two rows loaded first, not the sales just read. The dates passed here supply the
    // "From : ... To : ..." text, so they have to be the period those rows were loaded for.
    StageListPrint(gCatalogDb, gCompanyDb, rows, QDate(2025, 5, 1), QDate(2025, 5, 2));
    // QueryRows writes the type beside each value, so this also fixes that amounts are staged as
    // numbers. The heading and the period are repeated on both rows.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, t2, N5, T16, T17 FROM Printing ORDER BY N1")),
              "N1=double:1, t2=QString:Sale, N5=double:1000, T16=QString:GST ENTRY LIST, "
              "T17=QString:From : 01-05-2025 To : 02-05-2025\n"
              "N1=double:2, t2=QString:Prch, N5=double:500, T16=QString:GST ENTRY LIST, "
              "T17=QString:From : 01-05-2025 To : 02-05-2025");

    // The shipped list layout reads what is staged: one page, the total 1500.00.
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/GSTEntryList.rpt")));
    // The snapshot reads the Printing table at this moment, so the rows must be staged before it
    // is taken.
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    ASSERT_EQ(doc.pages.size(), 1u);
    Report::PaintLog log;
    Report::RenderPage(doc, 0, 1.0, &log);
    QStringList texts;
    for (const auto &e : log)
        texts << e.text;
    // This compares whole painted items, not parts of them: the heading and the total must each be
    // painted as one piece of text.
    EXPECT_TRUE(texts.contains(QStringLiteral("GST ENTRY LIST")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1500.00")));
}

// The printed list's Total row says what it adds as the window's boxes do:
// under it, the sentence of the same rows (ListTotals::sums) while the list
// holds more than one kind, nothing while it holds one.
TEST_F(GstVoucherListTest, ThePrintedTotalSaysWhatItAdds)
{
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/GSTEntryList.rpt")));
    // Takes a new snapshot on each call, so the layout is loaded once and every case still prints
    // its own rows. Text from all pages is joined with spaces, which lets a caller search for a
    // sentence that was painted as several lines.
    const auto printed = [&] {
        const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
        QStringList texts;
        for (int p = 0; p < int(doc.pages.size()); ++p) {
            Report::PaintLog log;
            Report::RenderPage(doc, p, 1.0, &log);
            for (const auto &e : log)
                texts << e.text;
        }
        return texts.join(QLatin1Char(' '));
    };
    // Up to 3 May the total is 1000 + 500 + 12 = 1512.00, the sale return being added and not
    // taken off. Sales alone up to 4 May give 1000 + 120.50 = 1120.50.
    const struct {
        const char *what;
        QString kind;
        QDate to;
        const char *total;
    } cases[] = {
        {"a sale, a purchase and a sale return", ListKindChoices().first(), QDate(2025, 5, 3), "1512.00"},
        {"sales alone", QStringLiteral("Sale"), QDate(2025, 5, 4), "1120.50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ListQuery q;
        q.from = QDate(2025, 5, 1);
        q.to = c.to;
        q.kind = c.kind;
        const auto rows = LoadList(gCompanyDb, q);
        const ListTotals t = TotalList(rows);
        StageListPrint(gCatalogDb, gCompanyDb, rows, q.from, q.to);
        const QString page = printed();
        EXPECT_TRUE(page.contains(QLatin1String(c.total))) << page.toStdString();
        // Reads the last staged row. The first case stages three rows and the second only two, so
        // a row 3 left over from the first would be picked here with its sentence and fail the
        // check: staging has to replace the old rows.
        EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT coalesce(T18, '') FROM Printing ORDER BY N1 DESC LIMIT 1")).toString(),
                  t.sums);
        if (t.sums.isEmpty()) {
            EXPECT_FALSE(page.contains(QStringLiteral("The totals add"))) << page.toStdString();
            continue;
        }
        // The sentence, however its lines wrap, under the Total row.
        EXPECT_TRUE(page.simplified().contains(QStringLiteral("Choose one Entry to total one kind."))) << page.toStdString();
        EXPECT_TRUE(page.simplified().contains(QStringLiteral("The totals add every voucher listed alike"))) << page.toStdString();
    }
}

// The four boxes add every listed voucher as the list shows it, whatever its
// kind; once the list holds more than one kind they say so, naming the kinds
// in the Entry box's order, and a list of one kind is that kind's total.
TEST(GstVoucherListTotals, TheBoxesSayWhatTheyAddOnceTheListHoldsSeveralKinds)
{
    // Gives the taxable and the total amount the same text and leaves tax and charges at zero, so
    // one expected figure serves for both totals.
    const auto row = [](const char *kind, const char *taxable) {
        ListRow r;
        r.kind = QString::fromLatin1(kind);
        r.entry = ListEntryText(r.kind);
        r.taxableAmt = r.totalAmt = QString::fromLatin1(taxable);
        r.taxAmt = r.charges = QStringLiteral("0.00");
        return r;
    };
    // In the mixed case 1000 + 200 + 2000 + 300 = 3500: credit notes and returns are added like
    // sales. Sale occurs twice but is named once, and Purchase Return is named before Credit Note
    // although its row comes later. A kind the Entry box lacks is still added and named.
    const struct {
        const char *what;
        std::vector<ListRow> rows;
        const char *taxable;
        const char *kinds;  // named in the statement; nullptr: none shown
    } cases[] = {
        {"no voucher", {}, "0", nullptr},
        {"sales alone", {row("Sale", "1000.00"), row("Sale", "2000.00")}, "3000.00", nullptr},
        {"credit notes alone", {row("Credit Note", "200.00")}, "200.00", nullptr},
        {"sales, a credit note and a purchase return",
         {row("Sale", "1000.00"), row("Credit Note", "200.00"), row("Sale", "2000.00"), row("Purchase Return", "300.00")},
         "3500.00", "Sale, Purchase Return, Credit Note"},
        {"purchases and an expense voucher", {row("Exp. Voucher", "50.00"), row("Purchase", "100.00")}, "150.00",
         "Purchase, Exp. Voucher"},
        {"a kind the Entry box does not offer", {row("Sale", "1.00"), row("Income Voucher", "2.00")}, "3.00",
         "Sale, Income Voucher"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ListTotals t = TotalList(c.rows);
        EXPECT_EQ(t.taxable, QString::fromLatin1(c.taxable));
        EXPECT_EQ(t.total, QString::fromLatin1(c.taxable));
        if (!c.kinds) {
            EXPECT_TRUE(t.sums.isEmpty()) << t.sums.toStdString();
            continue;
        }
        EXPECT_EQ(t.sums, QStringLiteral("The totals add every voucher listed alike, whatever its kind (%1). Choose one "
                                         "Entry to total one kind.")
                              .arg(QString::fromLatin1(c.kinds)));
    }
}

// Adds no rows to what CompanyTest sets up; the test inserts the one account it needs.
class GstVoucherPrintTest : public CompanyTest {};

// One draft is staged four times with changes between, and each step builds on the Printing rows
// and the draft left by the one before, so the steps cannot be reordered.
TEST_F(GstVoucherPrintTest, ThreeLinesWithChargesAndRoundOff)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, City, OT23) VALUES "
                                   "(9001, 'Aarav Textiles', 16, 'Pune', '27')"));
    GstVoucherDraft d;
    // Spelt in lower case on purpose: the account is still found, which brings its city into t4,
    // and the bill prints the name as the draft has it.
    d.partyName = QStringLiteral("aarav textiles");
    d.date = QDate(2025, 6, 3);
    d.billNo = QStringLiteral("INV/7");
    d.saleTypeName = QStringLiteral("Retail");
    for (const char *t : {"100.00", "200.00", "300.00"}) {
        GstLine l;
        l.taxableAmt = GstLineFigures::Money(t);
        l.netAmt = GstLineFigures::Money(t);
        l.slabName = QStringLiteral("GST 0%");
        d.lines.push_back(l);
    }
    GstCharge plus, minus;
    plus.type = QStringLiteral("+");
    plus.name = QStringLiteral("Packing");
    // Charge amounts are whole paise, so 5000 is 50.00. They are positive for both kinds of
    // charge; the sign is in the type alone.
    plus.amount = 5000;
    minus.type = QStringLiteral("-");
    minus.name = QStringLiteral("Discount");
    minus.amount = 1000;
    d.charges = {plus, minus};
    d.roundBillTotal = QStringLiteral("N");
    // The lines add up to 600, and the charges make it 600 + 50 - 10 = 640, the figure expected in
    // T30. The 40 paise of round off are not part of it.
    TotalSum(d);
    Totalcharges(d);
    d.totals.roundOff = 40;  // paise
    GetPrintRecord(gCatalogDb, gCompanyDb, d);
    // One row is staged for each voucher line; the city, bill number and bill total are repeated
    // on every row.
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT N1, N2, t4, t10, T30 FROM Printing ORDER BY N1")),
              "N1=double:1, N2=double:100, t4=QString:Pune, t10=QString:INV/7, T30=QString:640\n"
              "N1=double:2, N2=double:200, t4=QString:Pune, t10=QString:INV/7, T30=QString:640\n"
              "N1=double:3, N2=double:300, t4=QString:Pune, t10=QString:INV/7, T30=QString:640");
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT M2, M3, c12, FromDate FROM Printing LIMIT 1"));
    ASSERT_TRUE(q.next());
    // M2 and M3 are two parallel columns in which each entry starts with a carriage return, so the
    // nth name stands beside the nth amount. A change to one must be made to the other.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("\r+ Packing\r- Discount\r(+) Round Off"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("\r50.00\r10.00\r0.40"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Retail"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("03-Jun-25"));
    // Ends the open read of Printing before the table is staged again.
    q.finish();
    {
        // The shipped "GST Voucher A4" format prints the staged bill on one page.
        const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/GST Voucher A4.rpt")));
        const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
        ASSERT_EQ(doc.pages.size(), 1u);
        Report::PaintLog log;
        Report::RenderPage(doc, 0, 1.0, &log);
        QStringList texts;
        for (const auto &e : log)
            texts << e.text;
        // Headed as a tax invoice (the series "Retail" is no sale type here),
        // the bill total with its paise.
        for (const char *t : {"aarav textiles", "INV/7", "TAX INVOICE", "300.00", "(+) Round Off", "640.00"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t << " in " << texts.join(QLatin1Char('|')).toStdString();
        // The design is recorded by its file name alone, without the Reports folder.
        EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT path FROM Design WHERE TransactionType = 'GST Voucher'")).toString(),
                  QStringLiteral("GST Voucher A4.rpt"));
    }

    // The totals are not worked out again here, so M2 must follow the draft's own charge list, now
    // empty. A negative round off shows its sign twice, in the name and in the amount.
    d.totals.roundOff = -40;
    d.charges.clear();
    GetPrintRecord(gCatalogDb, gCompanyDb, d);
    q = gCatalogDb.query(QStringLiteral("SELECT M2, M3 FROM Printing LIMIT 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("\r(-) Round Off"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("\r-0.40"));
    q.finish();

    // An unknown party stops the print with nothing staged beyond the old rows.
    d.partyName = QStringLiteral("Nobody");
    EXPECT_THROW(GetPrintRecord(gCatalogDb, gCompanyDb, d), DbError);
    // The three rows of the previous print are still there, so a failed party lookup must not
    // leave the table cleared.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT COUNT(*) FROM Printing")).toInt(), 3);
    // The party is still unknown, yet without lines nothing is thrown: the old rows are cleared
    // and none are added.
    d.lines.clear();
    GetPrintRecord(gCatalogDb, gCompanyDb, d);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT COUNT(*) FROM Printing")).toInt(), 0);
}

}  // namespace GstVouchers
