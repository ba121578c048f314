// The item windows wired to their data: Ctrl+I to the item list, its search
// and New; F3 from the item master to the tax slab master and the slab list
// refilled when it closes; an item saved with measurement parameters and
// reopened; the hand-back to the order screen; the small masters centred in
// the main window; the opening stock editor's F9 and save; the opening stock
// list. A picture of every window is saved.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtTest/QTest>

#include "app/MDIForm1.h"
#include "common/AmountText.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/frmGSTSlab.h"
#include "masters/frmItemGroup.h"
#include "masters/frmItems.h"
#include "masters/frmItemsList.h"
#include "masters/frmOpeningStock.h"
#include "masters/frmOpeningStockEditor.h"
#include "masters/frmUnit.h"
#include "support/TestEnv.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "support/MainWindowTest.h"
#include "support/PassTime.h"
#include "support/TipOnScreen.h"
#include "ui/grid/LynxGrid.h"

namespace {

void pressKey(QWidget *w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(w, &press);
}

void settleEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

bool messageShown(const QString &text)
{
    for (const auto &m : MsgBox::History())
        if (m.text == text)
            return true;
    return false;
}

// A stand-in order screen: the item box and its list refresh.
class StandInItemOrder : public QWidget {
    Q_OBJECT
public:
    StandInItemOrder()
    {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txtItemName"));
    }
    int loads = 0;
public Q_SLOTS:
    void LoadItem() { ++loads; }
};

class ItemWindowsTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        gCompanyDb.exec("INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (1, 'Shirting')");
        gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, OT6, IGSTPercentage) VALUES (1, 'GST 5', 'GST', 5)");
        gCompanyDb.exec("INSERT INTO Items (ItemID, ItemName, ItemGroupName, VatSlabName, SalePrice, OpStock, OpStockValue) "
                        "VALUES (1, 'Shirt', 'Shirting', 'GST 5', 450, 2, 10.5), (2, 'Kurta', NULL, NULL, 300, 1, 2.125)");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settleEvents();
        CompanyTest::TearDown();
    }
    // The position a centred window's frame should have.
    static QPoint centre(QWidget *w)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        const QSize client = Windows::MdiArea()->viewport()->size();
        return {qMax(0, (client.width() - sub->width()) / 2), qMax(0, (client.height() - sub->height()) / 2)};
    }
};

TEST_F(ItemWindowsTest, ItemListNewItemSlabHandBackAndParameters)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    EXPECT_EQ(frame.menuAction("mnuItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    ASSERT_TRUE(frame.RunMenuCommand("mnuItem"));
    auto *list = Windows::Find<frmItemsList>();
    ASSERT_NE(list, nullptr);
    // An item without a group is listed while the boxes are empty.
    EXPECT_EQ(list->Lv1->topLevelItemCount(), 2);
    EXPECT_EQ(list->lblNoItems->text(), QStringLiteral("2"));
    list->txtSearch->setText(QStringLiteral("sh"));
    list->cmdOK->click();
    ASSERT_EQ(list->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(list->Lv1->topLevelItem(0)->text(3), QStringLiteral("450.00"));
    // A letter typed in the list extends the first box; a digit does nothing.
    pressKey(list->Lv1, Qt::Key_1);
    EXPECT_EQ(list->txtSearch->text(), QStringLiteral("sh"));
    list->Lv1->setCurrentItem(list->Lv1->topLevelItem(0));
    emit list->Lv1->itemClicked(list->Lv1->topLevelItem(0), 0);
    EXPECT_EQ(list->lblGroupName->text(), QStringLiteral("Shirting"));
    // Every column, the opening value last, fits the list at the window's size.
    EXPECT_LE(list->Lv1->header()->length(), list->Lv1->viewport()->width());
    pressKey(list->Lv1, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(list->fraExport->isHidden());
    // Alt+B shows the barcode label window through the registry, writing nothing into it.
    Windows::Register(QStringLiteral("frmDailyPurchase1"), [] { return new QLabel(QStringLiteral("labels")); });
    pressKey(list->txtSearch1, Qt::Key_B, Qt::AltModifier);
    EXPECT_NE(Windows::Find(QStringLiteral("frmDailyPurchase1")), nullptr);
    Windows::Close(QStringLiteral("frmDailyPurchase1"));
    SaveWindowPng(list, QStringLiteral("frmItemsList"));

    list->cmdNew->click();
    settleEvents();
    EXPECT_EQ(Windows::Find<frmItemsList>(), nullptr);
    auto *items = Windows::Find<frmItems>();
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->cmdDelete->isEnabled());
    EXPECT_EQ(items->cboSaleAccountName->currentText(), QStringLiteral("Sales"));
    EXPECT_EQ(items->cboVatSlabName->count(), 1);

    // F3 in the slab box: the slab master opens on its list, centred, and
    // refills the item master's slab list when it closes.
    pressKey(items->cboVatSlabName, Qt::Key_F3);
    auto *slab = Windows::Find<frmGSTSlab>();
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->txtEntryFocus->text(), QStringLiteral("Items"));
    EXPECT_EQ(slab->parentWidget()->pos(), centre(slab));
    slab->cmdNew->click();
    EXPECT_EQ(slab->cmdNew->text(), QStringLiteral("&Save"));
    slab->txtVatSlabName->setText(QStringLiteral("GST 18"));
    slab->txtIGSTPercentage->setText(QStringLiteral("18"));
    EXPECT_EQ(slab->txtSGSTPercentage->text(), QStringLiteral("9"));
    SaveWindowPng(slab, QStringLiteral("frmGSTSlab"));
    slab->cmdNew->click();
    EXPECT_TRUE(messageShown(QStringLiteral("New Slab has been Added")));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT CGSTPercentage FROM VatSlab WHERE VatSlabName = 'GST 18'").toDouble(), 9);
    EXPECT_EQ(items->cboVatSlabName->count(), 1);  // not before the slab master closes
    slab->cmdClose->click();  // the list face is showing: the window closes
    settleEvents();
    EXPECT_EQ(Windows::Find<frmGSTSlab>(), nullptr);
    EXPECT_EQ(items->cboVatSlabName->count(), 2);

    // A box left empty is named by the refusal and given the cursor.
    items->txtItemName->clear();
    items->cboVatSlabName->setCurrentText(QStringLiteral("GST 18"));
    items->cmdSave->click();
    EXPECT_TRUE(messageShown(QStringLiteral("Fill Up Item Name")));
    EXPECT_EQ(items->focusWidget(), items->txtItemName);
    items->txtItemName->setText(QStringLiteral("Sherwani"));
    items->cboVatSlabName->setCurrentIndex(-1);
    items->cboVatSlabName->setCurrentText(QString());
    items->cmdSave->click();
    EXPECT_TRUE(messageShown(QStringLiteral("Fill Up Tax Slab")));
    EXPECT_EQ(items->focusWidget(), items->cboVatSlabName);

    // An item with parameters on grid rows 0, 1 and 3.
    items->txtItemName->setText(QStringLiteral("Sherwani"));
    items->cboVatSlabName->setCurrentText(QStringLiteral("GST 18"));
    items->txtSalePrice->setText(QStringLiteral("12.50 rupees"));
    items->chkMeasurement->setChecked(true);
    EXPECT_FALSE(items->fraMeasurement->isHidden());
    items->Grid->setCellText(0, 0, QStringLiteral("Length"));
    items->Grid->setCellText(1, 0, QStringLiteral("Chest"));
    items->Grid->setCellText(3, 0, QStringLiteral("Sleeve"));
    SaveWindowPng(items, QStringLiteral("frmItems"));
    // A price that is no figure, put there other than by typing: the save
    // refuses it, naming the box, and writes nothing.
    items->cmdSave->click();
    EXPECT_TRUE(messageShown(AmountText::NotAnAmountMessage(QStringLiteral("Sale Price"), QStringLiteral("12.50 rupees"))));
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Items WHERE ItemName = 'Sherwani'").toInt(), 0);
    // Typed or pasted, letters and a third decimal are kept as they stand
    // and refused by the save, never cut to another price.
    for (const char *typed : {"12.505", "1,2x00"}) {
        items->txtSalePrice->clear();
        QTest::keyClicks(items->txtSalePrice, QString::fromLatin1(typed));
        EXPECT_EQ(items->txtSalePrice->text(), QLatin1String(typed));
        items->cmdSave->click();
        EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Items WHERE ItemName = 'Sherwani'").toInt(), 0) << typed;
    }
    for (const char *pasted : {"12.555", "Rs 12"}) {
        items->txtSalePrice->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        items->txtSalePrice->paste();
        EXPECT_EQ(items->txtSalePrice->text(), QLatin1String(pasted));
        items->cmdSave->click();
        EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Items WHERE ItemName = 'Sherwani'").toInt(), 0) << pasted;
    }
    // Typed with Indian grouping, the price is the figure written.
    items->txtSalePrice->clear();
    QTest::keyClicks(items->txtSalePrice, QStringLiteral("1,50,000.50"));
    EXPECT_EQ(items->txtSalePrice->text(), QStringLiteral("1,50,000.50"));
    items->txtPurchasePrice->clear();
    QTest::keyClicks(items->txtPurchasePrice, QStringLiteral("1,200"));
    EXPECT_EQ(items->txtPurchasePrice->text(), QStringLiteral("1,200"));
    items->cmdSave->click();
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT SalePrice FROM Items WHERE ItemName = 'Sherwani'").toDouble(), 150000.5);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT PurchasePrice FROM Items WHERE ItemName = 'Sherwani'").toDouble(), 1200);
    EXPECT_TRUE(messageShown(QStringLiteral("Product has been Saved Scuessfully")));
    const qint64 id = gCompanyDb.scalar("SELECT ItemID FROM Items WHERE ItemName = 'Sherwani'").toLongLong();
    EXPECT_EQ(id, 3);
    EXPECT_EQ(gCompanyDb.scalar("SELECT VatSlabName FROM Items WHERE ItemID = 3").toString(), QStringLiteral("GST 18"));
    EXPECT_EQ(items->Grid->ItemCount(), 9);
    EXPECT_EQ(items->Grid->CellText(0, 0), QString());

    // Reopened from the list of all items: the parameters follow one another.
    QTreeWidgetItem *row = nullptr;
    for (int i = 0; i < items->Lv1->topLevelItemCount(); ++i)
        if (items->Lv1->topLevelItem(i)->text(1) == QLatin1String("Sherwani"))
            row = items->Lv1->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    emit items->Lv1->itemDoubleClicked(row, 1);
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Update"));
    ASSERT_EQ(items->Grid->ItemCount(), 3);
    EXPECT_EQ(items->Grid->CellText(0, 0), QStringLiteral("Length"));
    EXPECT_EQ(items->Grid->CellText(1, 0), QStringLiteral("Chest"));
    EXPECT_EQ(items->Grid->CellText(2, 0), QStringLiteral("Sleeve"));
    EXPECT_EQ(items->txtSalePrice->text(), QStringLiteral("150000.5"));
    EXPECT_EQ(items->cboVatSlabName->currentText(), QStringLiteral("GST 18"));
    // Enter on the last grid row adds one; the Del button removes its row.
    items->Grid->RowColSet(2, 0);
    int enter = 13, shift = 0;
    emit items->Grid->KeyDown(enter, shift);
    EXPECT_EQ(items->Grid->ItemCount(), 4);
    emit items->Grid->CellButtonClick(0, 1);
    EXPECT_EQ(items->Grid->CellText(0, 0), QStringLiteral("Chest"));
}

// The item list follows an item changed in the master opened from it: the
// new price shows, the user's tick and current row stay.
TEST_F(ItemWindowsTest, TheItemListShowsAnItemUpdatedFromIt)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        const auto frame = OpenMainWindow(screen);
        ASSERT_TRUE(frame->RunMenuCommand("mnuItem"));
        auto *list = Windows::Find<frmItemsList>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Lv1->topLevelItemCount(), 2);
        auto rowOf = [&](const char *name) -> QTreeWidgetItem * {
            for (int i = 0; i < list->Lv1->topLevelItemCount(); ++i)
                if (list->Lv1->topLevelItem(i)->text(1) == QLatin1String(name))
                    return list->Lv1->topLevelItem(i);
            return nullptr;
        };
        ASSERT_NE(rowOf("Kurta"), nullptr);
        rowOf("Kurta")->setCheckState(0, Qt::Checked);
        list->Lv1->setCurrentItem(rowOf("Shirt"));
        const QString before = rowOf("Shirt")->text(3);
        pressKey(list->Lv1, Qt::Key_Return);
        auto *items = Windows::Find<frmItems>();
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->cmdSave->text(), QStringLiteral("&Update"));
        items->txtSalePrice->setText(QStringLiteral("475"));
        if (items->cboItemGroupName->currentText().isEmpty())
            items->cboItemGroupName->setCurrentText(QStringLiteral("Shirting"));
        if (items->cboVatSlabName->currentText().isEmpty())
            items->cboVatSlabName->setCurrentText(QStringLiteral("GST 5"));
        items->cmdSave->click();
        ASSERT_DOUBLE_EQ(gCompanyDb.scalar("SELECT SalePrice FROM Items WHERE ItemID = 1").toDouble(), 475)
            << MsgBox::LastText().toStdString();
        settleEvents();
        ASSERT_NE(rowOf("Shirt"), nullptr);
        EXPECT_NE(rowOf("Shirt")->text(3), before);
        EXPECT_EQ(rowOf("Shirt")->text(3), QStringLiteral("475.00"));
        EXPECT_EQ(rowOf("Kurta")->checkState(0), Qt::Checked);
        EXPECT_EQ(list->Lv1->currentItem(), rowOf("Shirt"));
        Windows::Close(items);
        settleEvents();
        SaveWindowPng(frame.get(), QStringLiteral("frmItemsList_after_update_%1").arg(screen.width()));
        Windows::CloseAll();
        settleEvents();
        gCompanyDb.exec("UPDATE Items SET SalePrice = 450 WHERE ItemID = 1");
    }
}

// A slab made while the item master is open is in the list when the box
// gets the focus; the entry then picked in the list that opened stays
// picked when the focus comes back from the list, by keys or by a click.
TEST_F(ItemWindowsTest, AnEntryPickedInARefilledListStaysPicked)
{
    const struct {
        const char *how;
        bool click;
    } ways[] = {{"Down and Enter", false}, {"a click", true}};
    int slabId = 10;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        MDIForm1 frame;
        frame.resize(1366, 768);
        frame.show();
        frame.MnuItemEnable();
        frame.activateWindow();
        QApplication::setActiveWindow(&frame);
        auto *items = qobject_cast<frmItems *>(Windows::Show(QStringLiteral("frmItems")));
        ASSERT_NE(items, nullptr);
        const QString made = QStringLiteral("GST 12 (%1)").arg(++slabId);
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, OT6, IGSTPercentage) VALUES (?, ?, 'GST', 12)"),
                        {slabId, made});
        items->txtPrintName->setFocus();
        items->cboVatSlabName->setFocus(Qt::TabFocusReason);
        settleEvents();
        settleEvents();
        QAbstractItemView *view = items->cboVatSlabName->view();
        ASSERT_TRUE(view->isVisible());
        const int row = items->cboVatSlabName->findText(made);
        ASSERT_GE(row, 0) << "the list refills on focus";
        const QModelIndex index = view->model()->index(row, items->cboVatSlabName->modelColumn());
        view->setCurrentIndex(index);
        if (way.click) {
            // A list takes no release that follows its opening too closely.
            PassTime(QApplication::doubleClickInterval() + 50);
            const QPoint at = view->visualRect(index).center();
            QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &release);
        } else {
            QWidget *popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            pressKey(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Return);
        }
        settleEvents();
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(items->cboVatSlabName->currentText(), made);
        Windows::CloseAll();
        settleEvents();
    }
}

TEST_F(ItemWindowsTest, OrderGetsTheItemOnlyAfterASave)
{
    Windows::Register(QStringLiteral("frmSale"), [] { return static_cast<QWidget *>(new StandInItemOrder); });
    auto *order = static_cast<StandInItemOrder *>(Windows::Show(QStringLiteral("frmSale")));
    auto *box = order->findChild<QLineEdit *>(QStringLiteral("txtItemName"));
    box->setText(QStringLiteral("typed"));

    auto *items = Windows::Show<frmItems>();
    items->txtEntryFocus->setText(QStringLiteral("Order"));
    items->close();
    settleEvents();
    EXPECT_EQ(box->text(), QStringLiteral("typed"));
    EXPECT_EQ(order->loads, 0);

    // F1 in the order's item box opens the item of that name for change.
    items = Windows::Show<frmItems>();
    gOpenContext = QStringLiteral("ITEM ENTRY");
    gOpenRecordName = QStringLiteral("shirt");
    items->LoadItemForEdit();
    EXPECT_EQ(items->txtItemID->text(), QStringLiteral("1"));
    EXPECT_EQ(items->cmdSave->text(), QStringLiteral("&Update"));
    items->close();
    settleEvents();

    items = Windows::Show<frmItems>();
    items->txtEntryFocus->setText(QStringLiteral("Order"));
    items->txtItemName->setText(QStringLiteral("Waistcoat"));
    items->cmdSave->click();
    settleEvents();
    EXPECT_EQ(Windows::Find<frmItems>(), nullptr);  // closed after its save, without a message
    EXPECT_FALSE(messageShown(QStringLiteral("Product has been Saved Scuessfully")));
    EXPECT_EQ(box->text(), QStringLiteral("Waistcoat"));
    EXPECT_EQ(order->loads, 1);
}

TEST_F(ItemWindowsTest, SmallMastersOpenCentred)
{
    MDIForm1 frame;
    frame.resize(1024, 768);
    frame.show();
    frame.MnuItemEnable();

    ASSERT_TRUE(frame.RunMenuCommand("mnuItemGroup"));
    auto *group = Windows::Find<frmItemGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parentWidget()->pos(), centre(group));
    group->txtItemGroupName->setText(QStringLiteral("shirt piece"));
    pressKey(group->txtItemGroupName, Qt::Key_Return);
    EXPECT_EQ(group->txtItemGroupName->text(), QStringLiteral("Shirt Piece"));
    group->cmdNew->click();
    EXPECT_TRUE(messageShown(QStringLiteral("New ItemGroup has been Added")));
    EXPECT_EQ(group->Grid->ItemCount(), 2);
    SaveWindowPng(group, QStringLiteral("frmItemGroup"));
    gOpenContext.clear();  // item groups are opened by id alone
    gOpenRecordID = 1;
    group->LoadItemGroupForEdit();
    EXPECT_EQ(group->txtItemGroupID->text(), QStringLiteral("1"));
    EXPECT_EQ(group->cmdNew->text(), QStringLiteral("&Update"));
    group->txtItemGroupName->setText(QStringLiteral("Shirt piece"));  // another group's name
    group->cmdNew->click();
    EXPECT_TRUE(messageShown(QStringLiteral("ItemGroup Master Already Exits")));
    group->txtItemGroupName->setText(QStringLiteral("Suiting"));
    group->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("ItemGroup has been Updated"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT ItemGroupName FROM ItemGroup WHERE ItemGroupID = 1").toString(), QStringLiteral("Suiting"));

    ASSERT_TRUE(frame.RunMenuCommand("mnuunit"));
    auto *unit = Windows::Find<frmUnit>();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->parentWidget()->pos(), centre(unit));
    EXPECT_EQ(unit->cboUnderUnit->currentText(), QStringLiteral("BAG-BAGS"));
    // A unit stored without a code opens with no code chosen, and an update
    // asks for one.
    gCompanyDb.exec("INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (7, 'Than', NULL)");
    unit->cboUnderUnit->setCurrentText(QStringLiteral("PCS-PIECES"));
    unit->OpenUnit(7);
    EXPECT_EQ(unit->cboUnderUnit->currentIndex(), -1);
    unit->cmdNew->click();
    EXPECT_TRUE(gCompanyDb.scalar("SELECT OT1 FROM Unit WHERE UnitID = 7").isNull());
    // A code of an older list is shown as stored, and an update keeps it.
    gCompanyDb.exec("INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (8, 'Gaj', 'GAJ-GAJ')");
    unit->OpenUnit(8);
    EXPECT_EQ(unit->cboUnderUnit->currentText(), QStringLiteral("GAJ-GAJ"));
    unit->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Unit has been Updated"));
    EXPECT_EQ(gCompanyDb.scalar("SELECT OT1 FROM Unit WHERE UnitID = 8").toString(), QStringLiteral("GAJ-GAJ"));
    SaveWindowPng(unit, QStringLiteral("frmUnit"));

    gCompanyDb.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, OT6, TaxationType, VatPercentage, OT1, ON2, ON3, "
                    "TaxSystem) VALUES (9, 'VAT 4', 'VAT', 'Tax Free', 4, 'Taxable Amt', 100, 999, 'Kept')");
    ASSERT_TRUE(frame.RunMenuCommand("mnuvatsalb"));
    auto *slab = Windows::Find<frmGSTSlab>();
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->parentWidget()->pos(), centre(slab));
    EXPECT_EQ(slab->cmdNew->text(), QStringLiteral("&New"));
    EXPECT_TRUE(slab->cmdDelete->isHidden());
    EXPECT_TRUE(slab->fraPriceRange->isHidden());  // the option is off
    SaveWindowPng(slab, QStringLiteral("frmGSTSlab_list"));
    // A VAT slab reopened keeps its taxation type and surcharge base on update.
    gOpenContext.clear();
    gOpenRecordID = 9;
    slab->LoadTaxSlabForEdit();
    EXPECT_EQ(slab->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_FALSE(slab->cmdDelete->isHidden());
    EXPECT_EQ(slab->cboTaxationType->currentText(), QStringLiteral("Tax Free"));
    SaveWindowPng(slab, QStringLiteral("frmGSTSlab_vat"));
    slab->cmdNew->click();
    EXPECT_EQ(gCompanyDb.scalar("SELECT TaxationType || OT1 || TaxSystem FROM VatSlab WHERE VatSlabID = 9").toString(),
              QStringLiteral("Tax FreeTaxable AmtKept"));
    // New starts without the hidden price range or the hidden frame's values.
    slab->cboSystem->setCurrentText(QStringLiteral("GST"));
    slab->cmdNew->click();
    EXPECT_EQ(slab->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_EQ(slab->txtPriceFrom->text() + slab->txtVatPercentage->text(), QString());
    EXPECT_EQ(slab->cboTaxationType->currentText(), QStringLiteral("Taxable"));
    slab->txtVatSlabName->setText(QStringLiteral("vat 4"));
    slab->cmdNew->click();
    EXPECT_TRUE(messageShown(QStringLiteral("Tax Slab already exits")));
    slab->txtVatSlabName->setText(QStringLiteral("GST 0"));
    slab->txtIGSTPercentage->setText(QStringLiteral("0"));
    pressKey(slab->txtIGSTPercentage, Qt::Key_Return);  // leaving a zero rate offers the zero tax type
    EXPECT_FALSE(slab->cboZeroTaxType->isHidden());
    slab->cboZeroTaxType->setCurrentText(QStringLiteral("Nil Rated"));
    slab->cmdNew->click();
    EXPECT_EQ(gCompanyDb.scalar("SELECT coalesce(ON2, 0) || '/' || coalesce(VatPercentage, 'none') || '/' || ZeroTaxType "
                                "FROM VatSlab WHERE VatSlabName = 'GST 0'").toString(),
              QStringLiteral("0.0/none/Nil Rated"));
}

TEST_F(ItemWindowsTest, F3OpensTheAccountMasterForASaleHead)
{
    auto *items = Windows::Show<frmItems>();
    const int heads = items->cboSaleAccountName->count();
    pressKey(items->cboSaleAccountName, Qt::Key_F3);
    QWidget *accounts = Windows::Find(QStringLiteral("frmAccounts"));
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(Windows::ControlText(accounts, QStringLiteral("txtEntryFocus")), QStringLiteral("ItemsSaleHead"));
    EXPECT_EQ(Windows::ControlText(accounts, QStringLiteral("cboAccountsGroupName")), QStringLiteral("Sale"));
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID) VALUES (5000, 'Tailoring Sales', 23)");
    accounts->close();
    settleEvents();
    EXPECT_EQ(items->cboSaleAccountName->count(), heads + 1);
    EXPECT_EQ(items->cboSaleAccountName->currentText(), QStringLiteral("Sales"));  // the default head stays chosen
}

// Item Entry in the main window, by mouse: "-50" typed into Op. Stock, a
// click on Op. Value (where a tip drawn under Op. Stock would lie), "7":
// Op. Value holds 7 and Op. Stock -50; the tip lay beside Op. Stock over no
// box, and went at the click.
TEST_F(ItemWindowsTest, AClickBesideARefusalsTipReachesTheBoxClicked)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    auto *items = Windows::Show<frmItems>();
    ASSERT_NE(items, nullptr);
    frame.activateWindow();
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();
    // The test's screen is narrower than a shop's: the frame moves left so
    // that Op. Stock lies as far from the screen's right edge as on a
    // 1366-wide screen.
    const int beyond = TipOnScreen::OnScreen(items->txtOpStock).right() + (1366 - 965) -
                       QApplication::primaryScreen()->availableGeometry().right();
    if (beyond > 0) {
        frame.move(frame.pos() - QPoint(beyond, 0));
        QApplication::processEvents();
    }
    TipOnScreen::ClickAt(&frame, TipOnScreen::OnScreen(items->txtOpStock).center());
    ASSERT_EQ(QApplication::focusWidget(), items->txtOpStock);
    QTest::keyClicks(items->txtOpStock, QStringLiteral("-50"));
    QLabel *tip = TipOnScreen::Shown();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), QStringLiteral("Op. Stock can't be less than zero."));
    for (QWidget *w : items->findChildren<QWidget *>())
        if (w->isVisible() && (w->focusPolicy() & Qt::ClickFocus) && w != items->txtOpStock) {
            EXPECT_FALSE(tip->geometry().intersects(TipOnScreen::OnScreen(w))) << w->objectName().toStdString();
        }
    QRect aim = tip->geometry().intersected(TipOnScreen::OnScreen(items->txtOpValue));
    if (aim.isEmpty())
        aim = TipOnScreen::OnScreen(items->txtOpValue);
    TipOnScreen::ClickAt(&frame, aim.center());
    EXPECT_EQ(TipOnScreen::Shown(), nullptr);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(items->txtOpStock->text(), QStringLiteral("-50"));
    EXPECT_EQ(items->txtOpValue->text(), QStringLiteral("7"));
    Windows::CloseAll();
    settleEvents();
}

// The opening stock editor's figure cells typed as the keys come, on a
// chosen cell: the cell keeps every key (a minus, a blank), tells at once
// what its save refuses in an amount box's words and again beside the cell
// once written, in the save's; a cell the save refuses counts in no total.
// Backspace on a chosen cell empties it.
TEST_F(ItemWindowsTest, OpeningStockCellsKeepWhatIsTypedAndCountOnlyWhatTheSaveTakes)
{
    gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, ItemName, BatchNo, PrimaryUnitName, AlternateUnitName, "
                    "ConversionFactor, ON1, ON2, OpStockValue) VALUES "
                    "(1, 1, 'Shirt', 'A', 'Pcs', 'Pcs', 1, 2, 0, 100), (2, 2, 'Kurta', 'K', 'Pcs', 'Pcs', 1, 3, 0, 50)");
    auto *editor = Windows::Show<frmOpeningStockEditor>();
    ASSERT_NE(editor, nullptr);
    editor->activateWindow();
    QApplication::setActiveWindow(editor->window());
    editor->cmdOK->click();
    ASSERT_EQ(editor->Grid->ItemCount(), 2);
    ASSERT_EQ(editor->Grid->CellText(0, 2), QStringLiteral("Kurta"));
    EXPECT_EQ(editor->txtV1->text(), QStringLiteral("5.00"));
    EXPECT_EQ(editor->txtV3->text(), QStringLiteral("150.00"));
    const QString notNumber = QStringLiteral("\"%1\" holds \"%2\", which is not a number.");
    const struct {
        int col;
        const char *typed;
        QString atOnce, written;  // the tips while typing and once written (empty: none)
        const char *packs, *value;  // the totals once written
    } cases[] = {
        {6, "-50", QStringLiteral("Op. Packs can't be less than zero."),
         QStringLiteral("\"Op. Packs\" holds \"-50\", which is less than zero: an opening is written without a sign."), "2.00",
         "150.00"},
        {8, "0.005", AmountText::TooManyPlacesMessage(QStringLiteral("Op. Value"), QStringLiteral("0.005"), 2),
         QStringLiteral("\"Op. Value\" holds \"0.005\", which is finer than a paisa: type the amount in rupees and "
                        "paise, such as 1200.50."),
         "5.00", "100.00"},
        {8, "3 118.10", AmountText::NotAnAmountMessage(QStringLiteral("Op. Value"), QStringLiteral("3 118.10")),
         notNumber.arg(QStringLiteral("Op. Value"), QStringLiteral("3 118.10")), "5.00", "100.00"},
        {8, "1,50,000.5", QString(), QString(), "5.00", "150100.50"},
        {6, "2.5", QString(), QString(), "4.50", "150.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = editor->Grid->CellText(0, c.col);
        editor->Grid->setFocus();
        editor->Grid->RowColSet(0, c.col);
        QApplication::processEvents();
        for (const QChar k : QString::fromLatin1(c.typed))
            QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
        ASSERT_TRUE(editor->Grid->EditPending());
        EXPECT_EQ(editor->Grid->editBox()->text(), QLatin1String(c.typed));
        EXPECT_EQ(TipOnScreen::ShownText(), c.atOnce);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(editor->Grid->CellText(0, c.col), QLatin1String(c.typed));
        EXPECT_EQ(TipOnScreen::ShownText(), c.written);
        EXPECT_EQ(editor->txtV1->text(), QLatin1String(c.packs));
        EXPECT_EQ(editor->txtV3->text(), QLatin1String(c.value));
        editor->Grid->setCellText(0, c.col, before);
        QTest::mouseClick(editor->lblHeader, Qt::LeftButton);  // a click takes the tip away
        EXPECT_EQ(TipOnScreen::Shown(), nullptr);
    }
    editor->Grid->setFocus();
    editor->Grid->RowColSet(0, 6);
    QTest::keyClick(editor->Grid, Qt::Key_Backspace);
    ASSERT_TRUE(editor->Grid->EditPending());
    EXPECT_EQ(editor->Grid->editBox()->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(editor->Grid->CellText(0, 6), QString());
    EXPECT_EQ(editor->txtV1->text(), QStringLiteral("2.00"));
}

TEST_F(ItemWindowsTest, OneRateBoxWhereGstHasNoHalves)
{
    gCompanyCountry = QStringLiteral("Pakistan");
    auto *slab = Windows::Show<frmGSTSlab>();
    gCompanyCountry.clear();
    EXPECT_TRUE(slab->txtSGSTPercentage->isHidden());
    EXPECT_TRUE(slab->lblCGSTLabel->isHidden());
    EXPECT_EQ(slab->lblIGSTLabel->text(), QStringLiteral("GST %"));
    slab->cmdNew->click();
    slab->txtVatSlabName->setText(QStringLiteral("GST 17"));
    slab->txtIGSTPercentage->setText(QStringLiteral("17"));
    slab->cmdNew->click();
    // The hidden halves are stored all the same.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT SGSTPercentage FROM VatSlab WHERE VatSlabName = 'GST 17'").toDouble(), 8.5);
}

TEST_F(ItemWindowsTest, SavesNeedTheItemsRight)
{
    gUserPosition = QStringLiteral("Tailor");  // a position without rights rows
    auto *items = Windows::Show<frmItems>();
    items->txtItemName->setText(QStringLiteral("Blocked"));
    items->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("You are not allowed to add in Items."));
    auto *editor = Windows::Show<frmOpeningStockEditor>();
    editor->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("You are not allowed to modify in Items."));
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Items WHERE ItemName = 'Blocked'").toInt(), 0);
    gUserPosition = QStringLiteral("SUPER USER");
}

TEST_F(ItemWindowsTest, EditorTakesOverLastYearsClosingStock)
{
    gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, ItemName, ConversionFactor, ON1, ON2, OpStockValue) VALUES "
                    "(1, 1, 'Shirt', 12, 0, 0, 0)");
    gCompanyDb.exec("UPDATE Items SET ConversionFactor = 12 WHERE ItemID = 1");
    // Last year's file in a folder of its own, recorded on the company.
    const QString folder = home() + QStringLiteral("/Last Year");
    ASSERT_TRUE(QDir().mkpath(folder));
    gCompanyDb.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(QFile::copy(gCompanyDb.path(), folder + QStringLiteral("/Razidudiru12.mdb")));
    {
        Db last(QStringLiteral("lastYearSeed"));
        last.open(folder + QStringLiteral("/Razidudiru12.mdb"));
        last.exec("UPDATE Batch SET OpStockQty = 2, ON5 = 0, SalePrice = 10");
        last.exec("UPDATE Options SET ItemValuationPrice = 'SalePrice'");
        last.exec("INSERT INTO Inventory (BatchID, RDFRate, SupplierID) VALUES (1, -5, 0)");
    }
    gCompanyDb.exec("INSERT INTO Company (CompanyName) SELECT 'Test Tailors' WHERE NOT EXISTS (SELECT 1 FROM Company)");
    gCompanyDb.exec("UPDATE Company SET OM1 = ?", {folder});
    gPrevYearPath = folder;

    auto *editor = Windows::Show<frmOpeningStockEditor>();
    EXPECT_FALSE(editor->lblAutoUpdate->isHidden());
    EXPECT_EQ(editor->lblLastDBPath->text(), folder);
    editor->lblAutoUpdate_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("First Click on Apply Button"));
    editor->cmdOK->click();
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    editor->lblAutoUpdate_Click();
    EXPECT_EQ(editor->Grid->CellText(0, 6), QStringLiteral("0.00"));  // answered No: nothing taken
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    editor->lblAutoUpdate_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Opening Stock has been sucessfully picked from Last year's Closing Stock"));
    EXPECT_EQ(editor->Grid->CellText(0, 6), QStringLiteral("1"));    // (12 x 2 - 5) / 12 = 1.58: 1 pack
    EXPECT_EQ(editor->Grid->CellText(0, 7), QStringLiteral("7"));    // and 7 loose
    EXPECT_EQ(editor->Grid->CellText(0, 8), QStringLiteral("190.00"));  // last year's method: 2 x 12 - 5 at 10
    EXPECT_EQ(editor->txtV2->text(), QStringLiteral("7.00"));
    // Nothing is written until Save.
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT ON1 FROM Batch WHERE BatchID = 1").toDouble(), 0);
    gPrevYearPath.clear();
}

TEST_F(ItemWindowsTest, OpeningStockEditorAndList)
{
    gCompanyDb.exec("INSERT INTO Batch (BatchID, ItemID, ItemName, BatchNo, PrimaryUnitName, AlternateUnitName, "
                    "ConversionFactor, ON1, ON2, OpStockValue, ON3) VALUES "
                    "(1, 1, 'Shirt', 'A', 'Box', 'Pcs', 12, 1, 0, 100, 4), (2, 2, 'Kurta', 'K', 'Pcs', 'Pcs', 1, 2, 1, 50, 0)");
    auto *editor = Windows::Show<frmOpeningStockEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->lblAutoUpdate->isHidden());  // no previous year on record
    editor->cmdOK->click();
    ASSERT_EQ(editor->Grid->ItemCount(), 2);
    EXPECT_EQ(editor->Grid->CellText(1, 5), QStringLiteral("Box = 12 Pcs"));
    EXPECT_EQ(editor->txtV1->text(), QStringLiteral("3.00"));
    EXPECT_EQ(editor->txtV3->text(), QStringLiteral("150.00"));
    SaveWindowPng(editor, QStringLiteral("frmOpeningStockEditor"));

    pressKey(editor->Grid, Qt::Key_F9);
    EXPECT_EQ(editor->lblHeader->text(), QStringLiteral("MY OPENING STOCK EDITOR"));
    EXPECT_FALSE(editor->Grid->ColVisible(6));
    EXPECT_TRUE(editor->Grid->ColVisible(10));
    EXPECT_EQ(editor->txtV1->text(), QStringLiteral("3.00"));  // the main books' sums still
    SaveWindowPng(editor, QStringLiteral("frmOpeningStockEditor_my"));
    pressKey(editor->Grid, Qt::Key_F9);
    EXPECT_EQ(editor->lblHeader->text(), QStringLiteral("OPENING STOCK EDITOR"));

    editor->Grid->setCellText(1, 6, QStringLiteral("2"));
    editor->Grid->setCellText(1, 7, QStringLiteral("6"));
    editor->cmdSave->click();
    EXPECT_TRUE(messageShown(QStringLiteral("Opening Balance Updates Scuessfully")));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT OpStock FROM Batch WHERE BatchID = 1").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT OpStockQty FROM Items WHERE ItemID = 1").toDouble(), 2.5);
    // A value grouped as shops write it is the figure; a comma typed that
    // groups nothing is kept in the cell and refused by the save, never
    // dropped into another figure.
    editor->Grid->setCellText(0, 8, QStringLiteral("1,50,000"));
    editor->cmdSave->click();
    EXPECT_TRUE(messageShown(QStringLiteral("Opening Balance Updates Scuessfully")));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT OpStockValue FROM Batch WHERE BatchID = 2").toDouble(), 150000);
    editor->Grid->ForceCellEdit(0, 8, true);
    auto *cellBox = editor->Grid->findChild<QLineEdit *>(QStringLiteral("txtEdit"));
    ASSERT_NE(cellBox, nullptr);
    QTest::keyClicks(cellBox, QStringLiteral("12,50"));
    EXPECT_EQ(cellBox->text(), QStringLiteral("12,50"));
    QTest::keyClick(cellBox, Qt::Key_Return);
    EXPECT_EQ(editor->Grid->CellText(0, 8), QStringLiteral("12,50"));
    editor->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Row 1: \"Op. Value\" holds \"12,50\", which is not a number. Nothing "
                                                 "has been saved."));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar("SELECT OpStockValue FROM Batch WHERE BatchID = 2").toDouble(), 150000);
    // A figure below zero pasted into a cell is told at once and refused by
    // the save, naming the row and column.
    editor->Grid->setCellText(0, 8, QStringLiteral("50"));
    const QString packs = editor->Grid->CellText(0, 6);
    editor->Grid->ForceCellEdit(0, 6, true);
    cellBox = editor->Grid->findChild<QLineEdit *>(QStringLiteral("txtEdit"));
    ASSERT_NE(cellBox, nullptr);
    AmountBox::Told().clear();
    QApplication::clipboard()->setText(QStringLiteral("-50"));
    cellBox->selectAll();
    cellBox->paste();
    QTest::keyClick(cellBox, Qt::Key_Return);
    EXPECT_EQ(editor->Grid->CellText(0, 6), QStringLiteral("-50"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(),
              QStringLiteral("\"Op. Packs\" holds \"-50\", which is less than zero: an opening is written without a sign."));
    editor->cmdSave->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Row 1: \"Op. Packs\" holds \"-50\", which is less than zero")))
        << MsgBox::LastText().toStdString();
    editor->Grid->setCellText(0, 6, packs);
    editor->Grid->setCellText(0, 8, QStringLiteral("50"));
    editor->cmdSave->click();

    auto *list = Windows::Show<frmOpeningStock>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->txtTotal->text(), QString());
    list->cmdOK->click();
    ASSERT_EQ(list->LV1->topLevelItemCount(), 2);
    // The editor's save set the items' values to their batches' sums.
    EXPECT_EQ(list->txtTotal->text(), QStringLiteral("150.00"));
    EXPECT_FALSE(list->cmdPrint->isEnabled() && !Windows::IsRegistered(QStringLiteral("frmPrint1")));
    SaveWindowPng(list, QStringLiteral("frmOpeningStock"));
}

}  // namespace

#include "item_windows_test.moc"
