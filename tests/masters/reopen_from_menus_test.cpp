// From the main window: each master's list opened by its menu command, a
// double-click on a row, and the master in its update state with that
// record; F1 in the account master's group box, also on a name no group
// bears; F1 in the order screen's master boxes.

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/BillSundries.h"
#include "masters/ItemMaster.h"
#include "masters/ItemMasters.h"
#include "masters/VoucherTypes.h"
#include "masters/frmAccounts.h"
#include "masters/frmAccountsGroup.h"
#include "masters/frmAddressBook.h"
#include "masters/frmBillSundry.h"
#include "masters/frmGSTSlab.h"
#include "masters/frmItemGroup.h"
#include "masters/frmItems.h"
#include "masters/frmItemsList.h"
#include "masters/frmPurchaseType.h"
#include "masters/frmPurchaseTypeList.h"
#include "masters/frmSaleType.h"
#include "masters/frmSaleTypeList.h"
#include "orders/frmSale.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

namespace {

// Opens master windows by menu command, double-click or F1, and checks that the record picked
// arrives in the window that edits it. Records are saved through the masters' own save functions
// before the windows that list them open, and the windows are then found by type through the
// Windows registry. The caption of the save button tells the state: "&Update" for a loaded record,
// "&Add" or "&Save" for none. Windows live in that shared registry, so they must be closed and
// deleted before the next test looks one up.
class ReopenFromMenusTest : public CompanyTest {
protected:
    void TearDown() override
    {
        // Closing may leave windows waiting for deferred deletion, and no event loop runs here to
        // carry it out, so those events are sent by hand. The base class comes last, when the
        // windows are gone.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CompanyTest::TearDown();
    }
    static void pressF1(QWidget *w)
    {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. It goes straight to the widget, which therefore needs no keyboard focus.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w, &f1);
    }
    // The row of a LynxGrid list whose column holds the text.
    static int gridRow(LynxGrid *g, int col, const QString &text)
    {
        // Compares the whole text and takes the first match; -1 means no row, which callers must
        // rule out before using it as a row.
        for (int r = 0; r < g->ItemCount(); ++r)
            if (g->CellText(r, col) == text)
                return r;
        return -1;
    }
};

// The records are saved in order of need: the slab and the group come before the item, which
// refers to both by id and name. Each list is then opened in turn within one main window.
TEST_F(ReopenFromMenusTest, EachListOpensItsRecordForUpdate)
{
    ItemMasters::SlabForm slab;
    slab.name = QStringLiteral("GST 5");
    slab.igst = QStringLiteral("5");
    // The two halves make up the whole rate: 2.5 + 2.5 = 5.
    slab.sgst = slab.cgst = QStringLiteral("2.5");
    const qint64 slabId = ItemMasters::SaveSlab(gCompanyDb, slab, false).id;
    const qint64 groupId = ItemMasters::SaveItemGroup(gCompanyDb, 0, QStringLiteral("Suits")).id;
    ItemMaster::ItemForm item;
    item.name = QStringLiteral("Sherwani");
    item.slab = {slabId, slab.name};
    item.group = {groupId, QStringLiteral("Suits")};
    // The account names are read from the company by id, so the item's id and name agree whatever
    // the accounts are called.
    item.saleHead = {4, gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = 4")).toString()};
    item.purchaseHead = {5, gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = 5")).toString()};
    // Fatal, since the item list further down is expected to hold exactly this one item.
    ASSERT_TRUE(ItemMaster::SaveItem(gCompanyDb, item).ok);
    VoucherTypes::TypeForm sale = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Sale);
    sale.name = QStringLiteral("Counter");
    ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, sale, false).ok);
    VoucherTypes::TypeForm purchase = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Purchase);
    purchase.name = QStringLiteral("Cloth");
    ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Purchase, purchase, false).ok);
    BillSundries::ChargeForm charge;
    charge.name = QStringLiteral("Freight");
    // Takes the first account offered; value(0) gives an empty name instead of failing if there
    // are none.
    charge.accountName = BillSundries::AccountChoices(gCompanyDb).value(0);
    ASSERT_TRUE(BillSundries::SaveCharge(gCompanyDb, charge, false).ok);

    MDIForm1 frame;
    frame.resize(1024, 768);
    frame.show();
    frame.MnuItemEnable();

    // Accounts.
    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("Account")));
    auto *book = Windows::Find<frmAddressBook>();
    ASSERT_NE(book, nullptr);
    ASSERT_GT(book->Lv1->model()->rowCount(), 0);
    const QModelIndex first = book->Lv1->model()->index(0, 0);
    // Emitting the signal does not move the current row as a real double-click would, so the row
    // is made current first.
    book->Lv1->setCurrentIndex(first);
    emit book->Lv1->doubleClicked(first);
    auto *account = Windows::Find<frmAccounts>();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->cmdAdd->text(), QStringLiteral("&Update"));
    // The first account is whichever the company lists first, so the check is that a name was
    // loaded, not which one.
    EXPECT_FALSE(account->txtAccountName->text().isEmpty());

    // Account groups: the master is its own list.
    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnuaccountgroup")));
    auto *groups = Windows::Find<frmAccountsGroup>();
    ASSERT_NE(groups, nullptr);
    ASSERT_GT(groups->L1->rowCount(), 0);
    emit groups->L1->cellDoubleClicked(0, 1);
    // Compared with the list's own cell, because this test saves no account group and so has no
    // fixed name to expect.
    EXPECT_EQ(groups->txtAccountsGroupName->text(), groups->L1->item(0, 1)->text());
    EXPECT_EQ(groups->cmdAdd->text(), QStringLiteral("&Update"));

    // Items, through the item list.
    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnuItem")));
    auto *itemList = Windows::Find<frmItemsList>();
    ASSERT_NE(itemList, nullptr);
    ASSERT_EQ(itemList->Lv1->topLevelItemCount(), 1);
    itemList->Lv1->setCurrentItem(itemList->Lv1->topLevelItem(0));
    emit itemList->Lv1->itemDoubleClicked(itemList->Lv1->topLevelItem(0), 0);
    auto *items = Windows::Find<frmItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->txtItemName->text(), QStringLiteral("Sherwani"));
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Update"));

    // Item groups, tax slabs and bill sundries: each master lists its own.
    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnuItemGroup")));
    auto *itemGroups = Windows::Find<frmItemGroup>();
    ASSERT_NE(itemGroups, nullptr);
    // Searched by name, so the test does not depend on how many item groups there are or how they
    // are sorted.
    const int groupRow = gridRow(itemGroups->Grid, 1, QStringLiteral("Suits"));
    ASSERT_GE(groupRow, 0);
    // DblClick carries no row, so the grid's current row is what tells the window which record to
    // load.
    itemGroups->Grid->setRow(groupRow);
    emit itemGroups->Grid->DblClick();
    EXPECT_EQ(itemGroups->txtItemGroupName->text(), QStringLiteral("Suits"));
    EXPECT_EQ(itemGroups->cmdNew->text(), QStringLiteral("&Update"));

    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnuvatsalb")));
    auto *slabs = Windows::Find<frmGSTSlab>();
    ASSERT_NE(slabs, nullptr);
    ASSERT_GT(slabs->lv1->ItemCount(), 0);
    slabs->lv1->setRow(0);
    emit slabs->lv1->DblClick();
    EXPECT_EQ(slabs->txtVatSlabName->text(), QStringLiteral("GST 5"));
    EXPECT_EQ(slabs->cmdNew->text(), QStringLiteral("&Update"));

    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnubillsundry")));
    auto *charges = Windows::Find<frmBillSundry>();
    ASSERT_NE(charges, nullptr);
    ASSERT_GT(charges->Lv1->Rows(), 0);
    charges->Lv1->setRow(0);
    emit charges->Lv1->DblClick();
    EXPECT_EQ(charges->txtBillSundryName->text(), QStringLiteral("Freight"));
    EXPECT_EQ(charges->cmdNew->text(), QStringLiteral("&Update"));

    // Sale and purchase types, through their lists.
    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnusaletype")));
    auto *saleList = Windows::Find<frmSaleTypeList>();
    ASSERT_NE(saleList, nullptr);
    // Just one sale type was saved above. It and the purchase type have different names, so a list
    // opened for the wrong kind would show the wrong record.
    ASSERT_EQ(saleList->list->topLevelItemCount(), 1);
    saleList->list->setCurrentItem(saleList->list->topLevelItem(0));
    emit saleList->list->itemDoubleClicked(saleList->list->topLevelItem(0), 0);
    auto *saleType = Windows::Find<frmSaleType>();
    ASSERT_NE(saleType, nullptr);
    EXPECT_EQ(saleType->txtTypeName->text(), QStringLiteral("Counter"));
    EXPECT_EQ(saleType->cmdNew->text(), QStringLiteral("&Update"));

    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnupurchasetype1")));
    auto *purchaseList = Windows::Find<frmPurchaseTypeList>();
    ASSERT_NE(purchaseList, nullptr);
    ASSERT_EQ(purchaseList->list->topLevelItemCount(), 1);
    purchaseList->list->setCurrentItem(purchaseList->list->topLevelItem(0));
    emit purchaseList->list->itemDoubleClicked(purchaseList->list->topLevelItem(0), 0);
    auto *purchaseType = Windows::Find<frmPurchaseType>();
    ASSERT_NE(purchaseType, nullptr);
    EXPECT_EQ(purchaseType->txtTypeName->text(), QStringLiteral("Cloth"));
    EXPECT_EQ(purchaseType->cmdNew->text(), QStringLiteral("&Update"));
}

// F1 is pressed twice in the same account window, first on the name of an existing group and then
// with no group chosen, to cover both ways the group window can open.
TEST_F(ReopenFromMenusTest, F1InTheAccountMastersGroupBox)
{
    MDIForm1 frame;
    frame.resize(1024, 768);
    frame.show();
    frame.MnuItemEnable();
    auto *account = Windows::Show<frmAccounts>();
    ASSERT_NE(account, nullptr);
    account->cboAccountsGroupName->setCurrentText(QStringLiteral("Sundry Creditors"));
    pressF1(account->cboAccountsGroupName);
    auto *groups = Windows::Find<frmAccountsGroup>();
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->txtAccountsGroupName->text(), QStringLiteral("Sundry Creditors"));
    EXPECT_EQ(groups->cmdAdd->text(), QStringLiteral("&Update"));
    // The first group window has to be really gone, or the second Find could return it, still in
    // its update state.
    Windows::Close(groups);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // No group bears the (empty) name: the group window opens idle.
    account->cboAccountsGroupName->setCurrentIndex(-1);
    pressF1(account->cboAccountsGroupName);
    groups = Windows::Find<frmAccountsGroup>();
    ASSERT_NE(groups, nullptr);
    // The idle state has three marks: the button offers to add, nothing can be deleted and the
    // name box is empty.
    EXPECT_EQ(groups->cmdAdd->text(), QStringLiteral("&Add"));
    EXPECT_FALSE(groups->cmdDelete->isEnabled());
    EXPECT_TRUE(groups->txtAccountsGroupName->text().isEmpty());
}

// Both records are saved before the order window is shown, so that its boxes can offer them.
TEST_F(ReopenFromMenusTest, F1InTheOrderScreensMasterBoxes)
{
    VoucherTypes::TypeForm sale = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Sale);
    sale.name = QStringLiteral("Wedding");
    // Set so that an option button, and not just the name, can prove that the whole record was
    // loaded.
    sale.taxationType = QStringLiteral("Inclusive");
    ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, sale, false).ok);
    BillSundries::ChargeForm charge;
    charge.name = QStringLiteral("Alteration");
    charge.accountName = BillSundries::AccountChoices(gCompanyDb).value(0);
    ASSERT_TRUE(BillSundries::SaveCharge(gCompanyDb, charge, false).ok);

    auto *order = Windows::Show<frmSale>();
    ASSERT_NE(order, nullptr);
    order->cboSaleTypeName->setCurrentText(QStringLiteral("Wedding"));
    // On a combo box that is not editable, setCurrentText does nothing when the entry is missing,
    // so this makes sure the name took before F1 is pressed.
    ASSERT_EQ(order->cboSaleTypeName->currentText(), QStringLiteral("Wedding"));
    pressF1(order->cboSaleTypeName);
    auto *saleType = Windows::Find<frmSaleType>();
    ASSERT_NE(saleType, nullptr);
    EXPECT_EQ(saleType->txtTypeName->text(), QStringLiteral("Wedding"));
    EXPECT_TRUE(saleType->option(QStringLiteral("optInclusive"))->isChecked());
    EXPECT_EQ(saleType->cmdNew->text(), QStringLiteral("&Update"));

    order->cboBillSundryName->setCurrentText(QStringLiteral("Alteration"));
    ASSERT_EQ(order->cboBillSundryName->currentText(), QStringLiteral("Alteration"));
    pressF1(order->cboBillSundryName);
    auto *charges = Windows::Find<frmBillSundry>();
    ASSERT_NE(charges, nullptr);
    EXPECT_EQ(charges->txtBillSundryName->text(), QStringLiteral("Alteration"));
    EXPECT_EQ(charges->cmdNew->text(), QStringLiteral("&Update"));
    // Opened from the order screen, the charge window also carries the word "Sale" in this box.
    EXPECT_EQ(charges->txtEntryFocus->text(), QStringLiteral("Sale"));

    // An item name no item bears: the item window opens as a new item.
    order->txtItemName->setText(QStringLiteral("No Such Item"));
    // The item box takes free text, so it can hold a name that matches no record, and F1 must
    // still open the window.
    pressF1(order->txtItemName);
    auto *items = Windows::Find<frmItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Save"));
    // With no record loaded there is nothing to delete.
    EXPECT_FALSE(items->cmdDelete->isEnabled());
}

}  // namespace
