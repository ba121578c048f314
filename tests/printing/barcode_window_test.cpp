// The barcode label window, driven offscreen: opened by Alt+B from the item
// list, loaded, ticked, counted, printed and previewed.

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtTest/QTest>

#include "app/MDIForm1.h"
#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/frmItemsList.h"
#include "printing/BarcodeLabels.h"
#include "printing/frmBarcodeLabels.h"
#include "printing/frmPrint1.h"
#include "support/TestEnv.h"
#include "support/MainWindowTest.h"
#include "support/TipOnScreen.h"
#include "ui/grid/LynxGrid.h"

namespace {

void barcodeWindowKey(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
}

void barcodeWindowSettle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class BarcodeWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, ItemGroupName, SalePrice) VALUES (1, 'Shirt', 'Shirting', 450), "
                        "(2, 'Kurta', 'Kurtas', 300)");
        gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, ItemName, BatchCode, BatchNo, OpStock, MRP, SalePrice, "
                        "ItemCompanyName) VALUES (1, 1, 'Shirt', 'SH001', 'L', 3, 499, 450, 'Raymond'), "
                        "(2, 1, 'Shirt', 'SH002', 'XL', 3, 499, 450, 'Raymond'), (3, 2, 'Kurta', 'KU01', 'M', 2, 350, 300, 'Fab')");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        barcodeWindowSettle();
        CompanyTest::TearDown();
    }
};

// A preview before any label was printed says so instead of showing a
// blank page; the shipped format names its own layout.
TEST_F(BarcodeWindowTest, PreviewWithoutLabelsSaysSo)
{
    auto *w = Windows::Show<frmDailyPurchase1>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboFormat->currentText(), QStringLiteral("Barcode"));
    EXPECT_TRUE(w->lblReportFileName->text().endsWith(QStringLiteral("Reports/Barcode.rpt")));
    gLabelDb.exec(QStringLiteral("DELETE FROM Cake"));
    MsgBox::History().clear();
    w->cmdPreview->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("There are no labels to preview.")));
    EXPECT_EQ(Windows::Find<frmPrint1>(), nullptr);
}

}  // namespace

TEST_F(BarcodeWindowTest, AltBLoadTickPrintPreview)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    ASSERT_TRUE(frame.RunMenuCommand("mnuItem"));
    auto *list = Windows::Find<frmItemsList>();
    ASSERT_NE(list, nullptr);
    barcodeWindowKey(list->txtSearch1, Qt::Key_B, Qt::AltModifier);
    auto *w = Windows::Find<frmDailyPurchase1>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboSearch->count(), 17);
    EXPECT_TRUE(w->lblCount->text().isEmpty());
    EXPECT_EQ(w->cboFormat->currentText(), QStringLiteral("Barcode"));
    EXPECT_TRUE(w->lblReportFileName->text().endsWith(QStringLiteral("Reports/Barcode.rpt")));
    EXPECT_TRUE(w->cmdSearch->isHidden());  // no batch parameters defined

    // A key in an empty grid counts nothing.
    barcodeWindowKey(w->Grid, Qt::Key_Down);
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("Count : 0"));

    // Enter in the source list shows and hides the date parts.
    w->cboSearch->setCurrentText(QStringLiteral("Available Stock Balance (Main Unit)"));
    barcodeWindowKey(w->cboSearch, Qt::Key_Return);
    EXPECT_TRUE(w->txtFromDate->isHidden());
    EXPECT_FALSE(w->txtToDate->isHidden());
    w->cboSearch->setCurrentIndex(0);
    barcodeWindowKey(w->cboSearch, Qt::Key_Return);
    EXPECT_TRUE(w->txtToDate->isHidden());
    w->cboSearch->setCurrentText(QStringLiteral("Purchase Bill Details (Main)"));
    barcodeWindowKey(w->cboSearch, Qt::Key_Return);
    EXPECT_FALSE(w->txtFromDate->isHidden());
    w->cboSearch->setCurrentIndex(0);

    // A refused range keeps the rows.
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->ItemCount(), 3);
    EXPECT_EQ(w->Grid->CellText(0, 0), QStringLiteral("Kurta"));
    w->txtSearch3->setText(QStringLiteral("1000-"));
    MsgBox::History().clear();
    w->cmdSearch1->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Enter Valid Barcode Range"));
    EXPECT_EQ(MsgBox::History().back().title, QStringLiteral("e.g 1000-10005"));
    EXPECT_EQ(w->Grid->ItemCount(), 3);
    w->txtSearch3->clear();

    // Items chosen in the panel narrow the list; OK forgets them.
    w->cmdSearch2->click();
    ASSERT_FALSE(w->fraSelectAccounts->isHidden());
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 2);
    SaveWindowPng(w, QStringLiteral("frmDailyPurchase1_items"));
    w->Lv2->topLevelItem(1)->setCheckState(0, Qt::Checked);  // Shirt
    w->cmdContinue->click();
    EXPECT_TRUE(w->fraSelectAccounts->isHidden());
    EXPECT_EQ(w->SelectedItemIDs, QStringLiteral("1"));
    EXPECT_EQ(w->Grid->ItemCount(), 2);
    w->cmdSearch2->click();
    w->cmdContinue->click();  // none ticked: every item
    EXPECT_EQ(w->Grid->ItemCount(), 3);
    w->cmdOK->click();

    // Ticks and the count.
    w->Grid->setCellText(2, 2, QStringLiteral("2"));
    w->Grid->setRowChecked(0, true);
    w->Grid->setRowChecked(1, true);
    w->GetTotalCount();
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("Count : 5"));
    w->chkSelectAll->click();
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("Count : 7"));
    SaveWindowPng(w, QStringLiteral("frmDailyPurchase1"));

    // Print fills the buffer and opens the options; the preview shows the labels.
    w->txtBlank->setText(QStringLiteral("1"));
    w->cmdMyPrint->click();
    EXPECT_EQ(gLabelDb.scalar(QStringLiteral("SELECT count(*) FROM Cake")).toInt(), 8);
    EXPECT_EQ(gPrintFormatType, QStringLiteral("Barcode"));
    ASSERT_FALSE(w->fraPrint->isHidden());
    SaveWindowPng(w, QStringLiteral("frmDailyPurchase1_print"));
    w->cmdPreview->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_TRUE(preview->cmdPrint->isHidden());
    EXPECT_GE(preview->pageCount(), 1);
    SaveWindowPng(preview, QStringLiteral("frmPrint1_barcode_labels"));

    // The parameter panel, then Esc from it closes the window.
    gCompanyDb.exec("INSERT INTO Additional (MasterType, NoOfFields, OT1, OT2) VALUES ('Parameters', 2, 'Size', 'Colour')");
    w->GetBatchField();
    EXPECT_FALSE(w->cmdSearch->isHidden());
    w->cmdSearch->click();
    ASSERT_FALSE(w->fraSearch->isHidden());
    EXPECT_EQ(w->lblParameter[0]->text(), QStringLiteral("Size"));
    EXPECT_TRUE(w->txtSearch9->isHidden());
    SaveWindowPng(w, QStringLiteral("frmDailyPurchase1_parameters"));
    barcodeWindowKey(w->txtSearch7, Qt::Key_Escape);
    barcodeWindowSettle();
    EXPECT_EQ(Windows::Find<frmDailyPurchase1>(), nullptr);
}

// A ticked row's Qty typed key by key, as a shop corrects a label count:
// a minus, half a label or a letter is kept as typed, told at once and
// again once written, and counts none in "Count", which is what the print
// prints; the print refuses it naming the row, puts the cursor back in the
// cell and writes nothing; put right, Count and the labels printed agree.
TEST_F(BarcodeWindowTest, AQtyNoPrintTakesIsToldCountsNoneAndIsRefusedByThePrint)
{
    auto *w = Windows::Show<frmDailyPurchase1>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->ItemCount(), 3);
    ASSERT_EQ(w->Grid->CellText(0, 0), QStringLiteral("Kurta"));
    w->chkSelectAll->click();
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("Count : 8"));  // 2 + 3 + 3
    gLabelDb.exec(QStringLiteral("DELETE FROM Cake"));
    const struct {
        const char *typed;
        QString told;
        const char *count;
    } cases[] = {
        {"-1", AmountText::BelowZeroMessage(QStringLiteral("Qty")), "Count : 6"},
        {"2.5", AmountText::NotAWholeCountMessage(QStringLiteral("Qty"), QStringLiteral("2.5")), "Count : 6"},
        {"12abc", AmountText::NotACountMessage(QStringLiteral("Qty"), QStringLiteral("12abc")), "Count : 6"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        w->Grid->setFocus();
        w->Grid->RowColSet(0, BarcodeLabels::ColQty);
        QApplication::processEvents();
        // The first key on the chosen cell opens its editor, which takes the rest.
        for (const QChar k : QString::fromLatin1(c.typed))
            QTest::keyClick(w->Grid->EditPending() ? static_cast<QWidget *>(w->Grid->editBox()) : w->Grid, k.toLatin1());
        ASSERT_TRUE(w->Grid->EditPending());
        EXPECT_EQ(w->Grid->editBox()->text(), QLatin1String(c.typed));
        EXPECT_EQ(TipOnScreen::ShownText(), c.told);
        QTest::keyClick(w->Grid->editBox(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w->Grid->CellText(0, BarcodeLabels::ColQty), QLatin1String(c.typed));
        EXPECT_EQ(TipOnScreen::ShownText(), c.told);
        EXPECT_EQ(w->lblCount->text(), QLatin1String(c.count));
        SaveWindowPng(w, QStringLiteral("frmDailyPurchase1_qty_refused"));
        MsgBox::History().clear();
        w->cmdMyPrint->click();
        EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The labels of Kurta, batch M, can't be printed. ") + c.told);
        EXPECT_EQ(gLabelDb.scalar(QStringLiteral("SELECT count(*) FROM Cake")).toInt(), 0);
        EXPECT_TRUE(w->fraPrint->isHidden());
        EXPECT_EQ(w->Grid->Row(), 0);
        EXPECT_EQ(w->Grid->Col(), BarcodeLabels::ColQty);
        ASSERT_TRUE(w->Grid->EditPending());  // the cell opened for the correction
        QTest::keyClick(w->Grid->editBox(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Half a blank label: refused naming the box, with the cursor in it.
    w->Grid->setCellText(0, BarcodeLabels::ColQty, QStringLiteral("4"));
    w->GetTotalCount();
    EXPECT_EQ(w->lblCount->text(), QStringLiteral("Count : 10"));
    w->txtBlank->setText(QStringLiteral("1.5"));
    w->cmdMyPrint->click();
    EXPECT_EQ(MsgBox::LastText(),
              AmountText::NotAWholeCountMessage(QStringLiteral("No of Barcodes to Keep Blank"), QStringLiteral("1.5")));
    EXPECT_EQ(QApplication::focusWidget(), w->txtBlank);
    EXPECT_EQ(gLabelDb.scalar(QStringLiteral("SELECT count(*) FROM Cake")).toInt(), 0);
    w->txtBlank->clear();
    w->cmdMyPrint->click();
    EXPECT_EQ(gLabelDb.scalar(QStringLiteral("SELECT count(*) FROM Cake")).toInt(), 10);
    EXPECT_FALSE(w->fraPrint->isHidden());
}

TEST_F(BarcodeWindowTest, MissingLayoutShowsTheMessageAndNoPreview)
{
    gCatalogDb.exec(QStringLiteral("INSERT INTO Design (DesignID, DesignName, TransactionType, path) VALUES "
                                   "(990, 'Gone', 'Barcode', 'Report/Gone.rpt')"));
    auto *w = Windows::Show<frmDailyPurchase1>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboFormat->currentText(), QStringLiteral("Gone"));
    MsgBox::History().clear();
    w->cmdPreview->click();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("Error 53")));
    EXPECT_EQ(Windows::Find<frmPrint1>(), nullptr);
}

// On its first opening, at both screen sizes, the grid's columns share its
// whole width (the item column widest), before anything is loaded and after
// the purchased stock is listed; a purchase line that names no batch gets
// its item's labels.
TEST_F(BarcodeWindowTest, ColumnsFillTheGridOnFirstOpenAndBoughtStockIsListed)
{
    const QDate yearStart = DbValue::fromStoredDate(gCompanyDb.scalar("SELECT StartDate FROM FinancialYear LIMIT 1"));
    ASSERT_TRUE(yearStart.isValid());
    gCompanyDb.exec("INSERT INTO Inventory (VoucherID, ItemId, ItemName, EntryDate, TransactionType, Qty, AltQty, RDFRate, "
                    "PurchaseBillNo) VALUES (70, 2, 'Kurta', ?, 'Purchase', 6, 6, 6, 'INV-9')",
                    {DbValue::toIsoDate(yearStart)});
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        const auto frame = OpenMainWindow(screen);
        auto *w = Windows::Show<frmDailyPurchase1>();
        ASSERT_NE(w, nullptr);
        barcodeWindowSettle();
        auto columnsFill = [&] {
            int sum = 0, widest = 0;
            for (int c = 0; c < BarcodeLabels::ColBatchId; ++c) {
                sum += w->Grid->ColumnWidthPx(c);
                widest = std::max(widest, w->Grid->ColumnWidthPx(c));
            }
            const int room = w->Grid->viewport()->width();
            EXPECT_GT(room, 600);
            EXPECT_GE(sum, room - 40) << "columns squashed into " << sum << " of " << room << " px";
            EXPECT_EQ(widest, w->Grid->ColumnWidthPx(BarcodeLabels::ColItem));
            EXPECT_GT(w->Grid->ColumnWidthPx(BarcodeLabels::ColBarcode), 60);
        };
        columnsFill();
        SaveWindowPng(frame.get(), QStringLiteral("frmDailyPurchase1_first_open_%1").arg(screen.width()));

        w->cboSearch->setCurrentText(QStringLiteral("Purchased Items Record (Main)"));
        barcodeWindowKey(w->cboSearch, Qt::Key_Return);
        w->dtpFromDate->setDate(yearStart);
        w->dtpToDate->setDate(yearStart.addDays(30));
        w->cmdOK->click();
        barcodeWindowSettle();
        ASSERT_EQ(w->Grid->ItemCount(), 1);
        EXPECT_EQ(w->Grid->CellText(0, BarcodeLabels::ColItem), QStringLiteral("Kurta"));
        EXPECT_EQ(w->Grid->CellText(0, BarcodeLabels::ColBarcode), QStringLiteral("KU01"));
        EXPECT_EQ(w->Grid->CellText(0, BarcodeLabels::ColQty), QStringLiteral("6"));
        columnsFill();
        SaveWindowPng(frame.get(), QStringLiteral("frmDailyPurchase1_purchased_%1").arg(screen.width()));
        Windows::CloseAll();
        barcodeWindowSettle();
    }
}
