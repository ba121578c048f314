// The purchase bill list over the books: terms and search filters, the rows
// and totals as shown, the item pane, the bulk delete, the From-box
// completion, the print staging rows and the two workbooks read back.
#include "common/ProgramFolder.h"
#include "printing/ReportEngine.h"
#include "purchases/PurchaseBillList.h"

#include "common/Db.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchasePosting.h"
#include "support/TestEnv.h"
#include "support/XlsxShown.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

namespace Purchases {

namespace {

class PurchaseBillListTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, OT21, OT22, City, State, "
            "Phone, Mobile, TINNo, Address, OpBal, DC, OpBal1, Amount1) VALUES "
            "(57, 'ABC Traders', 17, 'Sundry Creditors', '27', '27AAAAA0000A1Z5', '1111', 'Pune', 'Maharashtra', '020', "
            "'98200', 'T-1', 'MG Road', 0, 'C', 0, 0), "
            "(58, 'Local Weaves', 34, 'SUPPLIERS', '24', '', NULL, 'Surat', 'Gujarat', NULL, NULL, NULL, NULL, 0, 'C', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, PurchaseAccountID, PurchaseAccountName, HSNCode) "
                                       "VALUES (11, 'Silk', 5, 'Purchase', '5007')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                       "(1, 'GST Local', 'Taxable')"));
    }
    qint64 post(const QString &terms, const QString &supplier, const QString &billNo, const QDate &date, double taxable,
                const QString &kind = kPurchase, int lines = 1)
    {
        PurchaseDraft d;
        d.kind = kind;
        d.terms = terms;
        d.accountName = supplier;
        d.accountId = supplier == QLatin1String("ABC Traders") ? QStringLiteral("57") : QStringLiteral("58");
        d.date = date;
        d.billNo = billNo;
        d.purchaseTypeName = QStringLiteral("GST Local");
        d.purchaseTypeId = QStringLiteral("1");
        d.narration = QStringLiteral("Note ") + billNo;
        d.cashDetails[0] = QStringLiteral("Walk-in");
        d.additional[0] = QStringLiteral("Lot 7");
        for (int i = 0; i < lines; ++i) {
            PurchaseLine l;
            l.itemId = QStringLiteral("11");
            l.itemName = QStringLiteral("Silk");
            l.qty = 2.0;
            l.price = Round2(taxable / 2);
            l.basicAmt = l.taxableAmt = l.amount = AmountText::ToPaise(taxable);
            l.transactionId = QString::number(i + 1);
            d.lines << l;
        }
        TotQtyAmt(d);
        Totalcharges(d);
        const PurchaseSaveOutcome out = SavePurchase(gCompanyDb, d, false, QStringLiteral("24"));
        EXPECT_TRUE(out.saved) << out.refusal.toStdString();
        return out.voucherId;
    }
    BillListQuery query(const QString &kind = kPurchase)
    {
        BillListQuery q;
        q.kind = kind;
        q.from = QDate(2025, 4, 1);
        q.to = QDate(2026, 3, 31);
        q.searchEntry[0] = QStringLiteral("PartyName");
        q.searchEntry[1] = QStringLiteral("Bill No.");
        return q;
    }
    static QStringList billNos(const QList<BillListRow> &rows)
    {
        QStringList l;
        for (const BillListRow &r : rows)
            l << r.billNo;
        return l;
    }
};

}  // namespace

TEST_F(PurchaseBillListTest, TermsFiltersTreatOtherAndMissingTermsAsCredit)
{
    post(QStringLiteral("Cash"), QStringLiteral("Local Weaves"), QStringLiteral("C1"), QDate(2025, 5, 1), 100);
    post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("K1"), QDate(2025, 5, 2), 200);
    const qint64 odd = post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("N1"), QDate(2025, 5, 3), 300);
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PaymentTerms = NULL WHERE VoucherID = ?"), {odd});
    struct Case {
        bool cash, credit;
        QStringList bills;
    };
    const Case cases[] = {{true, true, {"C1", "K1", "N1"}},
                          {false, false, {"C1", "K1", "N1"}},
                          {true, false, {"C1"}},
                          {false, true, {"K1", "N1"}}};
    for (const Case &c : cases) {
        BillListQuery q = query();
        q.cashBills = c.cash;
        q.creditBills = c.credit;
        EXPECT_EQ(billNos(LoadBillList(gCompanyDb, q)), c.bills) << c.cash << c.credit;
    }
    const QList<BillListRow> rows = LoadBillList(gCompanyDb, query());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].columns(), (QStringList{"01-05-2025", QString::number(rows[0].id), "C1", "Local Weaves : Walk-in :  : ",
                                              "Note C1", "", "", "", "100.00", ""}));
    EXPECT_EQ(rows[1].party, QStringLiteral("ABC Traders : Pune"));
    EXPECT_EQ(rows[2].credit, QStringLiteral("300.00"));  // missing terms show as credit
    const BillListTotals t = TotalBills(rows);
    EXPECT_EQ(t.cash, QStringLiteral("100.00"));
    EXPECT_EQ(t.credit, QStringLiteral("500.00"));
    EXPECT_EQ(TotalBills({}).cash, QStringLiteral("0.00"));
    EXPECT_EQ(TotalBills({}).credit, QStringLiteral("0.00"));
}

TEST_F(PurchaseBillListTest, SearchEntriesMatchTheStartOfTheirColumn)
{
    post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("INV-10"), QDate(2025, 5, 2), 200);
    post(QStringLiteral("Cash"), QStringLiteral("Local Weaves"), QStringLiteral("X-5"), QDate(2025, 5, 3), 118);
    const qint64 nullBill = post(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), QStringLiteral("Z"), QDate(2025, 5, 4), 50);
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PurchaseBillNo = NULL WHERE VoucherID = ?"), {nullBill});
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET ON3 = 7712 WHERE AccountID = 57"));  // the party's card number
    // A stock receive and a bill outside the period never show.
    post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("INV-99"), QDate(2025, 5, 5), 10, kStockReceive);
    struct Case {
        const char *entry;
        const char *text;
        QStringList bills;
    };
    const Case cases[] = {
        {"Bill No.", "", {"INV-10", "X-5", ""}},  // an empty box asks for nothing: the null number shows
        {"Bill No.", "inv", {"INV-10"}},          // prefix, any case
        {"Bill No.", "NV", {}},                   // inside the value only: no
        {"PartyName", "local", {"X-5", ""}},
        {"City", "Pu", {"INV-10"}},
        {"State", "guj", {"X-5", ""}},
        {"Phone", "02", {"INV-10"}},
        {"Mobile", "982", {"INV-10"}},
        {"GST No.", "27A", {"INV-10"}},
        {"Adhar Card No.", "11", {"INV-10"}},
        {"TIN No.", "T-", {"INV-10"}},
        {"State Code", "24", {"X-5", ""}},
        {"A/c Group", "supp", {"X-5", ""}},
        {"Vch No.", "2", {"X-5"}},
        {"PaymentTerms", "cash", {"X-5"}},
        {"Total Amount", "118", {"X-5"}},
        {"Remarks", "Note I", {"INV-10"}},
        {"Customer Name : Cash", "walk", {"INV-10", "X-5", ""}},
        {"PurchaseTypeName", "GST", {"INV-10", "X-5", ""}},
        {"Agent", "x", {}},  // no bill has an agent
        {"SaleTypeName", "x", {"INV-10", "X-5", ""}},  // offered, filters nothing
        {"U.Card No.", "77", {"INV-10"}},
    };
    for (const Case &c : cases) {
        BillListQuery q = query();
        q.searchEntry[0] = QLatin1String(c.entry);
        q.searchText[0] = QLatin1String(c.text);
        EXPECT_EQ(billNos(LoadBillList(gCompanyDb, q)), c.bills) << c.entry << " " << c.text;
    }
    // Both fields together.
    BillListQuery q = query();
    q.searchText[0] = QStringLiteral("Local");
    q.searchText[1] = QStringLiteral("x");
    EXPECT_EQ(billNos(LoadBillList(gCompanyDb, q)), QStringList{"X-5"});
    // The period bounds both ends.
    q = query();
    q.from = q.to = QDate(2025, 5, 3);
    EXPECT_EQ(billNos(LoadBillList(gCompanyDb, q)), QStringList{"X-5"});
    EXPECT_EQ(billNos(LoadBillList(gCompanyDb, query(kStockReceive))), QStringList{"INV-99"});
    EXPECT_EQ(BillSearchEntries(),
              (QStringList{"PartyName", "Bill No.", "Remarks", "Vch No.", "Total Amount", "PaymentTerms", "Transport", "VehicleNo",
                           "GRRRNo", "Station", "Freight", "SaleTypeName", "PurchaseTypeName", "AccountName", "Agent",
                           "Customer Name : Cash", "Address : Cash", "City / Village  :  Cash", "Contact No. 1", "Contact No. 2",
                           "A/c Group", "City", "GST No.", "Adhar Card No.", "State", "State Code", "TIN No.", "Phone", "Mobile",
                           "U.Card No.", "EWBNo"}));
}

TEST_F(PurchaseBillListTest, ItemPaneShowsTheBillsLines)
{
    const qint64 id = post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("K1"), QDate(2025, 5, 2), 200,
                           kPurchase, 2);
    const QList<QStringList> lines = BillLines(gCompanyDb, id);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], (QStringList{QString::number(id), "Silk", "2", "0", "100.00", "200.00", "0.00", "0.00", "0.00", "0.00",
                                     "200.00"}));
    EXPECT_TRUE(BillLines(gCompanyDb, 999).isEmpty());
}

TEST_F(PurchaseBillListTest, BulkDeleteKeepsFrozenBillsAndStoredBalances)
{
    const qint64 a = post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("A"), QDate(2025, 5, 2), 200);
    const qint64 b = post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("B"), QDate(2025, 6, 2), 300);
    const qint64 c = post(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), QStringLiteral("C"), QDate(2025, 7, 2), 400,
                          kStockReceive);
    const qint64 keep = post(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), QStringLiteral("D"), QDate(2025, 7, 3), 50);
    gCompanyDb.exec(QStringLiteral("INSERT INTO Serials (VoucherID) VALUES (?)"), {b});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Tran1 (VoucherID) VALUES (?)"), {b});
    gFreezeSaleDate = QDate(2025, 5, 31);
    const BulkDeleteResult r = DeletePurchaseBills(gCompanyDb, {a, b, c, 12345});
    gFreezeSaleDate = QDate();
    EXPECT_EQ(r.deleted, 2);
    EXPECT_EQ(r.kept, QStringList{"Bill No. A of 02-05-2025"});
    EXPECT_EQ(BulkDeleteMessage(r), QStringLiteral("2 Purchase Bills Deleted Successfully\rNot deleted, data frozen: Bill No. A of 02-05-2025"));
    EXPECT_EQ(BulkDeleteMessage({}), QStringLiteral("0 Purchase Bills Deleted Successfully"));
    for (const QString &t : BulkDeleteTables())
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE VoucherID IN (?, ?)").arg(t), {b, c}).toInt(), 0)
            << t.toStdString();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE VoucherID IN (?, ?)"), {a, keep}).toInt(), 2);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 57")).toDouble(), -200);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Amount1 FROM Account WHERE AccountID = 58")).toDouble(), -50);
    for (const auto &[id, balance] : Balance::OfAllAccounts(gCompanyDb, Balance::Variant{}))
        EXPECT_NEAR(gCompanyDb.scalar(QStringLiteral("SELECT coalesce(Amount1,0) FROM Account WHERE AccountID = ?"), {id}).toDouble(),
                    balance, 0.005);

    // A failure part-way deletes nothing.
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER fail_vat BEFORE DELETE ON VAT BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    const std::string before = QueryRows(gCompanyDb, QStringLiteral("SELECT VoucherID FROM Voucher ORDER BY VoucherID"));
    EXPECT_THROW(DeletePurchaseBills(gCompanyDb, {keep, a}), DbError);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT VoucherID FROM Voucher ORDER BY VoucherID")), before);
}

TEST_F(PurchaseBillListTest, PrintStagesEveryRowWithHeaderAndPeriod)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, TINNo) VALUES ('Garnavo Tailors', 'Surat', 'T9')"));
    post(QStringLiteral("Cash"), QStringLiteral("Local Weaves"), QStringLiteral("C1"), QDate(2025, 5, 1), 100);
    post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("K1"), QDate(2025, 5, 2), 200);
    const QList<BillListRow> rows = LoadBillList(gCompanyDb, query());
    EXPECT_EQ(StageBillListPrint(gCatalogDb, gCompanyDb, rows, QDate(2025, 4, 1), QDate(2025, 5, 31)), 2);
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT t1, t2, N6, N7, M1, T11, T17, N1, c1, c4, c7 FROM Printing ORDER BY N1")),
              "t1=QString:01-05-2025, t2=QString:C1, N6=double:100, N7=double:0, M1=QString:PURCHASE BILL LIST , "
              "T11=QString:Bill No., T17=QString:01-04-2025 To 31-05-2025, N1=double:1, c1=QString:Garnavo Tailors, "
              "c4=QString:Surat, c7=QString:T9\n"
              "t1=QString:02-05-2025, t2=QString:K1, N6=double:0, N7=double:200, M1=QString:PURCHASE BILL LIST , "
              "T11=QString:Bill No., T17=QString:01-04-2025 To 31-05-2025, N1=double:2, c1=QString:Garnavo Tailors, "
              "c4=QString:Surat, c7=QString:T9");
    // The shipped list layout reads what is staged: one page with both bills and the credit total.
    {
        const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/SaleBillsList.rpt")));
        const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
        ASSERT_EQ(doc.pages.size(), 1u);
        Report::PaintLog log;
        Report::RenderPage(doc, 0, 1.0, &log);
        QStringList texts;
        for (const auto &e : log)
            texts << e.text;
        for (const char *t : {"PURCHASE BILL LIST ", "C1", "K1", "200.00"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t << " in " << texts.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(StageBillListPrint(gCatalogDb, gCompanyDb, {}, QDate(2025, 4, 1), QDate(2025, 5, 31)), 0);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 0);
    EXPECT_FALSE(HasDesignedListFormat(gCatalogDb));
    gCatalogDb.exec(QStringLiteral("INSERT INTO Design (TransactionType, DesignName) VALUES ('Purchase Bills List', 'Mine')"));
    EXPECT_TRUE(HasDesignedListFormat(gCatalogDb));
}

TEST_F(PurchaseBillListTest, WorkbooksReadBack)
{
    post(QStringLiteral("Cash"), QStringLiteral("Local Weaves"), QStringLiteral("C1"), QDate(2025, 5, 1), 100);
    const qint64 k = post(QStringLiteral("Credit"), QStringLiteral("ABC Traders"), QStringLiteral("K1"), QDate(2025, 5, 2), 200,
                          kPurchase, 3);
    const qint64 gone = post(QStringLiteral("Credit"), QStringLiteral("Local Weaves"), QStringLiteral("G1"), QDate(2025, 5, 3), 50);
    // A bill that lost its party and its VAT row still exports, with empty cells.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET PartyID = 4444 WHERE VoucherID = ?"), {gone});
    gCompanyDb.exec(QStringLiteral("DELETE FROM VAT WHERE VoucherID = ?"), {gone});
    QTemporaryDir dir;
    const QList<BillListRow> rows = LoadBillList(gCompanyDb, query());

    const QString list = dir.filePath(QStringLiteral("list.xlsx"));
    WriteBillListWorkbook(list, QStringLiteral("Garnavo Tailors"), kStockReceiveHeading, QDate(2025, 4, 1), QDate(2025, 5, 31), rows);
    XlsxReader l(list);
    EXPECT_EQ(l.text(1, 1), QStringLiteral("Garnavo Tailors"));
    EXPECT_EQ(l.text(2, 1), QStringLiteral("STOCK RECEIVE ENTRIES REPORT FROM 01-04-2025 To 31-05-2025"));
    QStringList heads;
    for (int c = 1; c <= 9; ++c)
        heads << l.text(3, c);
    EXPECT_EQ(heads, (QStringList{"Date", "Bill No.", "Party Name", "Remarks", "Challan", "GR No.", "Charges", "Cash", "Credit"}));
    EXPECT_EQ(l.usedRowCount(), 6);
    EXPECT_EQ(l.text(4, 2), QStringLiteral("C1"));
    EXPECT_TRUE(CellShows(l, 4, 8, QStringLiteral("100.00")));
    EXPECT_TRUE(CellShows(l, 5, 9, QStringLiteral("600.00")));
    EXPECT_TRUE(ZipEntry(list, "xl/worksheets/sheet1.xml").contains("<mergeCell ref=\"A1:I1\"/>"));
    EXPECT_TRUE(ZipEntry(list, "xl/styles.xml").contains("FF308DB1"));  // Excel's B18D30, blue high

    const QString sheet = dir.filePath(QStringLiteral("invoices.xlsx"));
    // Ticked: the credit bill, the bill without party, and a bill of another kind (skipped).
    EXPECT_EQ(WriteInvoiceSheet(gCompanyDb, sheet, {k, gone, 99999}, kPurchase, QDate(2025, 4, 1), QDate(2025, 5, 31)), 4);
    XlsxReader s(sheet);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("ItemName"));
    EXPECT_EQ(s.text(1, 94), QStringLiteral("5nd Subitem Title"));
    EXPECT_EQ(InvoiceSheetHeadings().size(), 94);
    EXPECT_EQ(s.usedRowCount(), 5);
    EXPECT_EQ(s.text(2, 1), QStringLiteral("Silk"));
    EXPECT_EQ(s.text(2, 33), QStringLiteral("02-May-25"));
    EXPECT_EQ(s.text(2, 35), QStringLiteral("K1"));
    EXPECT_EQ(s.text(2, 39), QStringLiteral("MG Road"));
    EXPECT_EQ(s.text(2, 41), QStringLiteral("Pune"));
    EXPECT_EQ(s.text(2, 47), QStringLiteral("GST Local"));
    EXPECT_EQ(s.text(2, 48), QStringLiteral("Taxable"));
    EXPECT_EQ(s.text(2, 49), QStringLiteral("Central"));
    EXPECT_EQ(s.text(2, 51), QStringLiteral("Lot 7"));
    EXPECT_EQ(s.text(2, 69), QStringLiteral("Vat Amt"));
    EXPECT_EQ(s.text(2, 68), QStringLiteral("0"));
    EXPECT_EQ(s.text(2, 72), QStringLiteral("200"));
    EXPECT_EQ(s.number(2, 77), 0.0);
    EXPECT_EQ(s.text(2, 88), QStringLiteral("27AAAAA0000A1Z5"));
    EXPECT_EQ(s.text(4, 35), QStringLiteral("K1"));
    EXPECT_EQ(s.text(5, 35), QStringLiteral("G1"));
    EXPECT_TRUE(s.text(5, 41).isEmpty());
    EXPECT_TRUE(s.text(5, 49).isEmpty());
}

}  // namespace Purchases
