// The five sale analysis windows driven from the Reports menu: OK fills each
// list or grid, Print reaches the preview, Expand goes to the workbook, the
// grid goes to the desktop CSV (opening declined), and each window is
// pictured.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "SaleAnalysisFixture.h"
#include "app/MDIForm1.h"
#include "common/WindowRegistry.h"
#include "printing/frmPrint1.h"
#include "stock/frmDailySaleStatement.h"
#include "stock/frmDateWiseItemSale.h"
#include "stock/frmItemsSale.h"
#include "stock/frmSaleCompanyWise.h"
#include "stock/frmSaleGroupWise.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace sale_analysis_windows_test {

// Runs each sale analysis window as a user would, over books small enough to check by hand.
// SetUp() points HOME at the test's folder, enters two sales, a purchase and a payment in June
// 2025, and only then creates the main window. A test opens its window with open(), clicks its
// buttons, and compares the list cells, the message history and the rows staged in Printing. The
// expected figures all come from the entries in SetUp(), so changing one amount there changes
// results in several tests.
class SaleAnalysisWindows : public SaleAnalysisFixture {
protected:
    void SetUp() override
    {
        SaleAnalysisFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The desktop the CSV goes to lies in the test's own folder.
        m_oldUserHome = qgetenv("HOME");
        // Must come before the desktop path is asked for, since on Unix QStandardPaths derives it
        // from HOME.
        qputenv("HOME", home().toUtf8());
        // The redirected home may have no desktop folder yet, and writing the CSV does not create
        // one by merely opening a file in it.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName) VALUES ('Test Tailors')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO ItemCompany (ItemCompanyID, ItemCompanyName) VALUES (1, 'Arvind')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES (700, 'Ramesh', 50)"));
        item(1, QStringLiteral("Shirt Cotton"), QStringLiteral("Shirts"), QStringLiteral("Pcs"));
        // The comma in the name is there for the CSV test, where an unreplaced comma would split
        // the name into two columns.
        item(2, QStringLiteral("Trouser, Linen"), QStringLiteral("Trousers"), QStringLiteral("Pcs"));
        // The two sale days leave 11 June without a sale, which shows that lists and grid hold
        // only days with entries.
        const QDate a(2025, 6, 10), b(2025, 6, 12);
        // The voucher agrees with its two lines: 600 + 400 = 1000 before tax and 630 + 420 = 1050
        // with it. Ramesh is its agent; the second sale has none.
        voucher(a, QStringLiteral("Sale"), QStringLiteral("Cash"), 1000.0, 1050.0, 3.0, QStringLiteral("Ramesh"));
        // After the item come quantity 2, basic amount 600, alternate quantity 4, item company 1
        // and subtotal 630. The item list uses the basic amount, the company list the subtotal.
        line(a, QStringLiteral("Sale"), 1, 2.0, 600.0, 4.0, 1, 630.0);
        line(a, QStringLiteral("Sale"), 2, 1.0, 400.0, QVariant(), 1, 420.0);
        voucher(b, QStringLiteral("Sale"), QStringLiteral("Credit"), 250.5, 263.0, 1.0);
        line(b, QStringLiteral("Sale"), 1, 1.5, 250.5, 3.0, 1, 263.0);
        voucher(QDate(2025, 6, 15), QStringLiteral("Purchase"), QStringLiteral("Cash"), 300.0, 315.0);
        line(QDate(2025, 6, 15), QStringLiteral("Purchase"), 1, 10.0, 300.0, QVariant(), 1, 315.0);
        // As the latest voucher, this payment sets the date on which the period pickers open. It
        // is no sale, so it appears in the expanded daily list only.
        voucher(QDate(2025, 6, 20), QStringLiteral("Payment"), QVariant(), QVariant(), 75.0);
        // The group wise list reads the ledger and not the vouchers, so the sale needs this line
        // of its own. The credit sale has none, which is why that list shows 1050.00 and not
        // 1313.00.
        ledgerLine(QStringLiteral("Sale"), QStringLiteral("D"), 16, a, 1050.0);
        cashLine(a, 1050.0);
        MsgBox::History().clear();
        main = std::make_unique<MDIForm1>();
        main->show();
        main->MnuItemEnable();
    }
    void TearDown() override
    {
        // The report windows are closed while the main window they were opened from still exists;
        // only then is it destroyed, and HOME is put back last.
        Windows::CloseAll();
        main.reset();
        qputenv("HOME", m_oldUserHome);
        SaleAnalysisFixture::TearDown();
    }
    template <class T>
    T *open(const char *command)
    {
        EXPECT_TRUE(main->RunMenuCommand(QString::fromLatin1(command))) << command;
        // Lets queued events run before the window is looked up. The result is null when no window
        // of type T is registered, so callers assert on it before use.
        QApplication::processEvents();
        return Windows::Find<T>();
    }
    void expectPreview(const char *layout)
    {
        auto *preview = Windows::Find<frmPrint1>();
        // The ASSERT leaves this helper only; the calling test goes on and reports its remaining
        // checks.
        ASSERT_NE(preview, nullptr) << layout;
        EXPECT_TRUE(preview->lblRPTFileName->text().endsWith(QStringLiteral("Reports/%1.rpt").arg(QLatin1String(layout))))
            << preview->lblRPTFileName->text().toStdString();
        // Closed so that the next lookup cannot find a stale preview. The daily test relies on
        // this when it expects that printing the expanded list opens none.
        Windows::Close(preview);
    }
    static QStringList rowTexts(const QTreeWidget *list, int row)
    {
        QStringList t;
        for (int c = 0; c < list->columnCount(); ++c)
            t << list->topLevelItem(row)->text(c);
        return t;
    }
    std::unique_ptr<MDIForm1> main;
    QByteArray m_oldUserHome;
};

TEST_F(SaleAnalysisWindows, GroupWiseFromTheMenu)
{
    auto *w = open<frmSaleGroupWise>("mnuSA(1)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GROUP WISE MONTHLY SALES"));
    EXPECT_EQ(w->lv1->columnCount(), 15);
    EXPECT_EQ(w->lv1->headerItem()->text(2), QStringLiteral("04-2025"));
    EXPECT_EQ(w->lv1->headerItem()->text(13), QStringLiteral("03-2026"));
    EXPECT_TRUE(w->lv1->isColumnHidden(0));
    EXPECT_EQ(w->lv1->topLevelItemCount(), 0);
    w->cmdOK->click();
    // The second click shows that OK refills the list: appended rows would make 16 instead of 8.
    w->cmdOK->click();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 8);
    EXPECT_EQ(w->lv1->topLevelItem(4)->text(1), QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(w->lv1->topLevelItem(4)->text(4), QStringLiteral("1050.00"));
    // Row 6 of 8 is the totals row and column 14 the year's total, here equal to June because
    // there is a single ledger entry.
    EXPECT_EQ(w->lv1->topLevelItem(6)->text(14), QStringLiteral("1050.00"));
    SaveWindowPng(w, QStringLiteral("frmSaleGroupWise"));
    w->cmdPrint->click();
    expectPreview("GroupWiseSaleReport");
    // Print stages one Printing row for each row of the list, the blank and totals rows included.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 8);

    // A failing analysis shows the error box; the list keeps its rows.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Ledger RENAME TO LedgerAway"));
    MsgBox::History().clear();
    w->cmdOK->click();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error ")));
    EXPECT_EQ(MsgBox::History().back().style, MsgBox::vbInformation);
    EXPECT_EQ(w->lv1->topLevelItemCount(), 8);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE LedgerAway RENAME TO Ledger"));
}

TEST_F(SaleAnalysisWindows, CompanyWiseSalesAndPurchases)
{
    auto *w = open<frmSaleCompanyWise>("mnuSA(2)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MONTHLY SALE"));
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("MONTHLY SALES ANLAYSIS"));
    w->cmdOK->click();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 3);
    EXPECT_EQ(w->lv1->topLevelItem(0)->text(1), QStringLiteral("Arvind"));
    // June holds the subtotals of all three sale lines: 630 + 420 + 263 = 1313.
    EXPECT_EQ(w->lv1->topLevelItem(0)->text(4), QStringLiteral("1313.00"));
    SaveWindowPng(w, QStringLiteral("frmSaleCompanyWise"));

    // The purchase item writes the header; the list changes on OK.
    ASSERT_EQ(open<frmSaleCompanyWise>("mnuSA(3)"), w);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("MONTHLY PURCHASE ANALYSIS"));
    // Still the sales figure: the menu command changed the header without reloading the list.
    EXPECT_EQ(w->lv1->topLevelItem(0)->text(4), QStringLiteral("1313.00"));
    w->cmdOK->click();
    EXPECT_EQ(w->lv1->topLevelItem(0)->text(4), QStringLiteral("315.00"));
    EXPECT_EQ(w->lv1->topLevelItem(2)->text(1), QStringLiteral("       Total"));
    w->cmdPrint->click();
    expectPreview("GroupWiseSaleReport");
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T16 FROM Printing WHERE N1 = 1")).toString(),
              QStringLiteral("COMPANY WISE MONTHLY SALES"));
    ASSERT_EQ(open<frmSaleCompanyWise>("mnuSA(2)"), w);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("MONTHLY SALES ANLAYSIS"));
}

TEST_F(SaleAnalysisWindows, DailyStatementBothViewsPrintAndWorkbook)
{
    auto *w = open<frmDailySaleStatement>("mnuSA(5)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboBrokerName->itemText(0), QStringLiteral("<<Agent Wise Report>>"));
    EXPECT_EQ(w->cboBrokerName->itemText(1), QStringLiteral("Ramesh"));
    // The latest voucher date opens both ends.
    EXPECT_EQ(w->period->fromDate(), QDate(2025, 6, 20));
    EXPECT_EQ(w->txtCashAmt->text(), QString());
    // Without this the period would be 20 June alone, a day with a payment and no sale, and the
    // list would be empty.
    w->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->cmdOK->click();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 2);
    EXPECT_EQ(rowTexts(w->lv1, 0), QStringList({"10-06-2025", "1000.00", "0.00", "1000.00"}));
    EXPECT_EQ(w->txtCashAmt->text(), QStringLiteral("1000.00"));
    EXPECT_EQ(w->txtNetAmount->text(), QStringLiteral("250.50"));
    // The three boxes are cash 1000.00, credit 250.50 and their sum. The credit figure stands in
    // txtNetAmount.
    EXPECT_EQ(w->txtTotalAmt->text(), QStringLiteral("1250.50"));
    SaveWindowPng(w, QStringLiteral("frmDailySaleStatement"));

    // Printed with the period the list holds, though the pickers moved on.
    w->period->dtpFromDate->setDate(QDate(2025, 6, 11));
    w->cmdPrint->click();
    expectPreview("DailySaleStatement");
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T17 FROM Printing WHERE N1 = 1")).toString(),
              QStringLiteral("01-06-2025 To 20-06-2025"));

    // Ticking Expand changes nothing until OK; then the expanded list.
    w->chkExpand->setChecked(true);
    EXPECT_EQ(w->lv1->columnCount(), 4);
    w->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->cmdOK->click();
    EXPECT_EQ(w->lv1->columnCount(), 9);
    ASSERT_EQ(w->lv1->topLevelItemCount(), 4);  // the purchase and payment days too
    // The payment's 75.00 stands in column 5. The balance is still 1050 because the only cash line
    // entered is the one of 10 June.
    EXPECT_EQ(rowTexts(w->lv1, 3), QStringList({"20-06-2025", "0.00", "0.00", "0.00", "0.00", "75.00", "0.00", "0.00",
                                                "1050"}));
    EXPECT_EQ(w->txtTotalAmt->text(), QString());
    SaveWindowPng(w, QStringLiteral("frmDailySaleStatement_expanded"));

    // Print follows the list: the expanded rows go to a workbook, also with
    // the box cleared again.
    w->chkExpand->setChecked(false);
    // Emptied first, so that a count of 0 after the click proves that this print staged nothing;
    // the earlier print had left its rows here.
    gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
    w->cmdPrint->click();
    EXPECT_EQ(Windows::Find<frmPrint1>(), nullptr);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing")).toInt(), 0);
    ASSERT_FALSE(w->lastWorkbook().isEmpty());
    // An xlsx file is a zip archive whose cell texts may stand in the sheet itself or in the
    // shared strings, so both entries are searched.
    const QByteArray sheet = ZipEntry(w->lastWorkbook(), "xl/worksheets/sheet1.xml");
    const QByteArray strings = ZipEntry(w->lastWorkbook(), "xl/sharedStrings.xml");
    EXPECT_TRUE(sheet.contains("CashBalance") || strings.contains("CashBalance"));
    EXPECT_TRUE(sheet.contains("20-06-2025") || strings.contains("20-06-2025"));

    // An agent narrows the list.
    w->cboBrokerName->setCurrentIndex(1);
    w->chkExpand->setChecked(false);
    w->cmdOK->click();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->txtTotalAmt->text(), QStringLiteral("1000.00"));
}

TEST_F(SaleAnalysisWindows, ItemWiseSaleListsPrintsAndGroups)
{
    auto *w = open<frmItemsSale>("mnuSA(6)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ITEM WISE SALE"));
    w->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->Lvwload();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 2);
    // Both sales of the shirt are joined in one row: 2 + 1.5 = 3.5 pieces and 600 + 250.5 = 850.50
    // in basic amounts.
    EXPECT_EQ(rowTexts(w->lv1, 0), QStringList({"1", "Shirt Cotton", "Shirts", "3.5", "Pcs", "850.50"}));
    EXPECT_EQ(w->txt1->text(), QStringLiteral("4.5"));
    EXPECT_EQ(w->txt2->text(), QStringLiteral("1250.50"));
    // Lower case on purpose: the search finds "Trouser, Linen" whatever the case of the letters,
    // and takes effect only with OK.
    w->txtSearch->setText(QStringLiteral("trou"));
    w->cmdOK->click();
    ASSERT_EQ(w->lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->txt1->text(), QStringLiteral("1"));
    SaveWindowPng(w, QStringLiteral("frmItemsSale"));
    // Headed with the period the list was loaded for, though the pickers moved on.
    w->period->dtpToDate->setDate(QDate(2025, 6, 15));
    w->cmdPrint->click();
    expectPreview("ItemWiseSale");
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T17 FROM Printing WHERE N1 = 1")).toString(),
              QStringLiteral("From Date : 01-06-2025 To : 20-06-2025"));
    // Kept for the comparison after the group button, which must stage the very same rows and
    // differ from Print in the layout alone.
    const std::string plain = QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing ORDER BY rowid"));
    w->cmdGroup->click();
    expectPreview("ItemGroupSale");
    EXPECT_EQ(QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing ORDER BY rowid")), plain);
}

TEST_F(SaleAnalysisWindows, DateAgainstItemGridAndItsCsv)
{
    auto *w = open<frmDateWiseItemSale>("mnuSA(7)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Date Vs Item Sale"));
    EXPECT_EQ(w->Grid->Cols(), 0);
    EXPECT_TRUE(w->Grid->TotalsLineShow());
    w->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->cmdOK->click();
    w->cmdOK->click();
    // A hidden id, the name, two sale days and the total make five columns. OK was clicked twice,
    // so columns added a second time would show here.
    ASSERT_EQ(w->Grid->Cols(), 5);
    EXPECT_FALSE(w->Grid->ColVisible(0));
    EXPECT_EQ(w->Grid->ColHeading(2), QStringLiteral("10-06"));
    EXPECT_EQ(w->Grid->ColHeading(3), QStringLiteral("12-06"));
    EXPECT_EQ(w->Grid->ColHeading(4), QStringLiteral("Total"));
    ASSERT_EQ(w->Grid->Rows(), 2);
    EXPECT_EQ(w->Grid->CellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("2"));
    EXPECT_EQ(w->Grid->CellText(0, 4), QStringLiteral("3.5"));
    // No linen trousers were sold on 12 June, and such a cell stays blank instead of reading 0.
    EXPECT_EQ(w->Grid->CellText(1, 3), QString());
    EXPECT_TRUE(w->Grid->ShowRowNumbers());
    SaveWindowPng(w, QStringLiteral("frmDateWiseItemSale"));
    // The commas of a name become blanks; every value ends with a comma.
    EXPECT_EQ(w->Grid->ExportText(),
              QStringLiteral("Item Name,10-06,12-06,Total,\r\n"
                             "Shirt Cotton,2,1.5,3.5,\r\n"
                             "Trouser  Linen,1,,1,\r\n"
                             ",3,1.5,4.5,"));

    // The answer has to be queued before the click, because the question whether to open the file
    // is asked while the click is handled.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdExcel->click();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QFile csv(QDir(desktop).filePath(QStringLiteral("DateVsItemSale.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << csv.fileName().toStdString();
    const QString text = QString::fromLatin1(csv.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Item Name,10-06,12-06,Total,\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(",3,1.5,4.5,")));
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("DateVsItemSale.csv")));
    EXPECT_TRUE(UrlOpener::History().empty());

    w->chkAltQty->setChecked(true);
    w->cmdOK->click();
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("4"));
    // The trouser line was entered without an alternate quantity: its day cell is blank, yet its
    // total reads 0.
    EXPECT_EQ(w->Grid->CellText(1, 2), QString());
    EXPECT_EQ(w->Grid->CellText(1, 4), QStringLiteral("0"));
}

}  // namespace sale_analysis_windows_test
