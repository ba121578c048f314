// Faults found walking the program, each on its real window: the barcode
// option applied to items saved before it, the item list's F1, and the
// open-window tabs of captions with an ampersand.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/ItemBatches.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/frmItems.h"
#include "masters/frmItemsList.h"
#include "masters/frmOptions.h"
#include "printing/frmBarcodeLabels.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "support/WindowLayoutCheck.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

namespace window_walk_faults_test {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

class WalkFaults : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        MsgBox::History().clear();
        // Three items saved before the option was ticked, each with the batch
        // the company file's opening gives it; one has no short name.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, OM2, OpStock, SalePrice, MRP) VALUES "
                                       "(1, 'Shirt', 'SH01', 3, 500, 600), (2, 'Trouser', ' TR02 ', 2, 900, 999), "
                                       "(3, 'Belt', '', 1, 200, 250)"));
        ItemBatches::MakeMissing(gCompanyDb);
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        CompanyTest::TearDown();
    }
    static QString code(qint64 item)
    {
        return gCompanyDb.scalar(QStringLiteral("SELECT coalesce(BatchCode, '') FROM Batch WHERE ItemID = ?"), {item}).toString();
    }
};

// Ticking "Generate Barcode as Per Short Name" in Options and applying it
// gives the items already saved their codes, in the one write of the
// options; the label window lists them at once, and rows loaded while
// "Select All" is ticked come ticked, so the count follows the list. Before
// that, a list of nothing says why.
TEST_F(WalkFaults, BarcodeOptionCodesTheItemsAlreadySavedAndTheCountFollowsTheList)
{
    auto *labels = qobject_cast<frmDailyPurchase1 *>(Windows::Show(QStringLiteral("frmDailyPurchase1")));
    ASSERT_NE(labels, nullptr);
    labels->show();
    settle();
    labels->cmdOK->click();
    settle();
    EXPECT_EQ(labels->Grid->ItemCount(), 0);
    ASSERT_TRUE(labels->lblHint->isVisible());
    EXPECT_TRUE(labels->lblHint->text().contains(QStringLiteral("3 items have no barcode"))) << labels->lblHint->text().toStdString();
    EXPECT_TRUE(labels->lblHint->text().contains(QStringLiteral("Generate Barcode as Per Short Name")));
    SaveWindowPng(labels, QStringLiteral("walk_barcode_labels_empty"));
    QTest::mouseClick(labels->chkSelectAll, Qt::LeftButton);
    ASSERT_TRUE(labels->chkSelectAll->isChecked());

    auto *options = qobject_cast<frmOptions *>(Windows::Show(QStringLiteral("frmOptions")));
    ASSERT_NE(options, nullptr);
    auto *tick = options->findChild<QCheckBox *>(QStringLiteral("chkBarcodeGenerate"));
    ASSERT_NE(tick, nullptr);
    tick->setChecked(true);
    options->cmdUpdate->click();
    ASSERT_EQ(MsgBox::LastText(), QStringLiteral("Option Updated"));
    EXPECT_EQ(code(1), QStringLiteral("SH01"));
    EXPECT_EQ(code(2), QStringLiteral("TR02"));
    EXPECT_EQ(code(3), QString()) << "an item without a short name keeps what it had";
    Windows::Close(options);
    settle();

    labels->cmdOK->click();
    settle();
    ASSERT_EQ(labels->Grid->ItemCount(), 2);
    EXPECT_FALSE(labels->lblHint->isVisible());
    for (int r = 0; r < 2; ++r)
        EXPECT_TRUE(labels->Grid->RowChecked(r)) << r;
    EXPECT_EQ(labels->lblCount->text(), QStringLiteral("Count : 5"));
    SaveWindowPng(labels, QStringLiteral("walk_barcode_labels_listed"));

    // Applied again, the option writes nothing new; turned off, it leaves
    // the codes given.
    EXPECT_EQ(ItemBatches::CodeByShortName(gCompanyDb), 0);
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET ON43 = 0"));
    gCompanyDb.exec(QStringLiteral("UPDATE Items SET OM2 = 'NEW' WHERE ItemID = 1"));
    EXPECT_EQ(ItemBatches::CodeByShortName(gCompanyDb), 0);
    EXPECT_EQ(code(1), QStringLiteral("SH01"));
}

// "[F1 - Edit Item]" in the item list opens the selected item, as Enter
// and a double-click do, with the focus in the list or in the search box.
TEST_F(WalkFaults, F1InTheItemListEditsTheSelectedItem)
{
    for (const bool inSearch : {false, true}) {
        SCOPED_TRACE(inSearch ? "focus in the search box" : "focus in the list");
        auto *list = qobject_cast<frmItemsList *>(Windows::Show(QStringLiteral("frmItemsList")));
        ASSERT_NE(list, nullptr);
        list->show();
        list->activateWindow();
        settle();
        ASSERT_GE(list->Lv1->topLevelItemCount(), 3);
        QTreeWidgetItem *trouser = nullptr;
        for (int i = 0; i < list->Lv1->topLevelItemCount(); ++i)
            for (int c = 0; c < list->Lv1->columnCount(); ++c)
                if (list->Lv1->topLevelItem(i)->text(c) == QLatin1String("Trouser"))
                    trouser = list->Lv1->topLevelItem(i);
        ASSERT_NE(trouser, nullptr);
        list->Lv1->setCurrentItem(trouser);
        QWidget *focus = inSearch ? static_cast<QWidget *>(list->txtSearch) : list->Lv1;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        settle();
        auto *items = Windows::Find<frmItems>();
        ASSERT_NE(items, nullptr) << "F1 opened no item";
        EXPECT_EQ(items->txtItemName->text(), QStringLiteral("Trouser"));
        SaveWindowPng(items, QStringLiteral("walk_item_list_f1_%1").arg(inSearch ? "search" : "list"));
        Windows::CloseAll();
        settle();
    }
}

// A caption with "&&" shows one "&" everywhere it is drawn: the profit and
// loss window's own heading and title, and its tab in the main window's
// strip of open windows ("PROFIT _LOSS" there, the "&" taken for an access
// key before a blank).
TEST_F(WalkFaults, ProfitAndLossShowsOneAmpersandInItsTabAndCaptions)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        std::unique_ptr<MDIForm1> main = OpenMainWindow(screen);
        settle();
        QWidget *w = Windows::Show(QStringLiteral("frmProfitLoss"));
        ASSERT_NE(w, nullptr);
        settle();
        main->RefreshFormTabs();
        settle();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("PROFIT & LOSS"));
        EXPECT_TRUE(WindowLayoutCheck::AmpersandFaults(w).isEmpty())
            << WindowLayoutCheck::AmpersandFaults(w).join(QLatin1Char('\n')).toStdString();
        lvButtons_H *tab = nullptr;
        for (lvButtons_H *b : main->cmdOpenForms)
            if (b->isVisible() && WindowLayoutCheck::MnemonicShownText(b->text()).contains(QLatin1String("PROFIT")))
                tab = b;
        ASSERT_NE(tab, nullptr) << "no tab for the window";
        EXPECT_EQ(WindowLayoutCheck::MnemonicShownText(tab->text()), QStringLiteral("PROFIT & LOSS")) << tab->text().toStdString();
        SaveWindowPng(main.get(), QStringLiteral("walk_profit_loss_tab_%1").arg(screen.width()));
        Windows::CloseAll();
        settle();
        main.reset();
    }
}

}  // namespace window_walk_faults_test
