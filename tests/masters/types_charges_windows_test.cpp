// The windows of the voucher types, charge heads, default charges and
// standard narrations, opened from the main window's menus and driven as a
// user would: saves, the update state a loader sets, delete refusals, the
// frames shown and hidden, both pages of the default charges and the
// narration hand-back to the bank entry screen.

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "app/MDIForm1.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MasterHandBack.h"
#include "masters/VoucherTypes.h"
#include "masters/frmBillSundry.h"
#include "masters/frmDefaultBillSundry.h"
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QLabel>
#include "masters/frmPurchaseType.h"
#include "masters/frmPurchaseTypeList.h"
#include "masters/frmSaleType.h"
#include "masters/frmSaleTypeList.h"
#include "masters/frmStdNarration.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

namespace {

// Windows that were closed with deferred deletion are destroyed here. processEvents alone does not
// deliver those delete events when no event loop is running, so a closed window could linger and a
// later check for its absence would fail. Call this after closing a window and before looking for
// it.
void settleWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Counts the messages whose text is exactly the given one; each comparison adds 0 or 1. The
// history keeps growing until a test clears it, so clear it before the action to be counted.
int timesShown(const QString &text)
{
    int n = 0;
    for (const auto &m : MsgBox::History())
        n += m.text == text;
    return n;
}

// A stand-in bank entry screen: the narration reload it offers.
class StandInBankEntry : public QWidget {
    Q_OBJECT
public:
    // Counts the reloads, so a test can tell one hand-back from none or several.
    int reloads = 0;
public Q_SLOTS:
    // As a slot it can be called by name through the meta-object, without the caller knowing this
    // class. Having Q_OBJECT in a .cpp file is also why the file includes its own .moc at the end.
    void LoadAllRemarks() { ++reloads; }
};

// Every test gets a company and a shown main window with its menu items enabled. Windows are
// opened by a menu command or through the registry, fetched with Windows::Find and then driven
// through their own controls; results are read from those controls, from the message history and
// from the tables.
class TypesChargesWindowsTest : public CompanyTest {
protected:
    // The base fixture goes first, so that the main window is built after the company has been set
    // up.
    void SetUp() override
    {
        CompanyTest::SetUp();
        main = std::make_unique<MDIForm1>();
        main->show();
        main->MnuItemEnable();
    }
    // The reverse of SetUp: child windows are closed and their deferred deletions carried out
    // while the main window still exists, then the main window goes, and the base fixture cleans
    // up last.
    void TearDown() override
    {
        Windows::CloseAll();
        settleWindows();
        main.reset();
        CompanyTest::TearDown();
    }
    // Held by pointer so that TearDown can destroy it before the base fixture cleans up. A plain
    // member would live on until the fixture object itself is destroyed.
    std::unique_ptr<MDIForm1> main;
};

// One sale type goes through its whole life: added, listed, renamed, refused deletion while a
// voucher uses it, and deleted. The steps build on each other, on key 1 and on the table holding a
// single row.
TEST_F(TypesChargesWindowsTest, SaleTypeFromTheMenuSavedListedRenamedAndGuarded)
{
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnusaletype")));
    auto *list = Windows::Find<frmSaleTypeList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->list->topLevelItemCount(), 0);
    list->OpenSelectedRecord();  // no row: nothing happens
    EXPECT_EQ(Windows::Find<frmSaleType>(), nullptr);
    SaveWindowPng(list, QStringLiteral("frmSaleTypeList"));

    list->cmdNew->click();
    // The list closes itself on New, and its deletion may still be pending. Without this call the
    // next check could still find it.
    settleWindows();
    EXPECT_EQ(Windows::Find<frmSaleTypeList>(), nullptr);  // New closes the list
    auto *w = Windows::Find<frmSaleType>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    // Opening state: Fully Automatic ticked shows the day boxes over region and invoice.
    EXPECT_TRUE(w->chkFullyAutomaticMode->isChecked());
    EXPECT_FALSE(w->fraFullyAutomaticMode->isHidden());
    EXPECT_TRUE(w->fraRegion->isHidden());
    EXPECT_TRUE(w->txtECommerceGSTIN->isHidden());
    EXPECT_TRUE(w->option(QStringLiteral("optTaxable"))->isChecked());
    SaveWindowPng(w, QStringLiteral("frmSaleType"));

    // The optional frames: region and invoice, the central transaction, the operator's GSTIN.
    w->chkFullyAutomaticMode->setChecked(false);
    // Three separate switches are set together: clearing the automatic mode brings back the region
    // frame, Central opens the transaction frame and the e-commerce box shows the GSTIN field. The
    // checks that follow take them one by one.
    w->option(QStringLiteral("optCentral"))->setChecked(true);
    w->chkECommerce->setChecked(true);
    EXPECT_TRUE(w->fraFullyAutomaticMode->isHidden());
    EXPECT_FALSE(w->fraRegion->isHidden());
    EXPECT_FALSE(w->fraCentral->isHidden());
    EXPECT_FALSE(w->txtECommerceGSTIN->isHidden());
    SaveWindowPng(w, QStringLiteral("frmSaleType_frames"));
    w->option(QStringLiteral("optLocal"))->setChecked(true);
    // Hiding must work as well as showing: going back to Local closes the frame that Central
    // opened.
    EXPECT_TRUE(w->fraCentral->isHidden());

    // With the history emptied, the text read after the click can come from nothing earlier.
    MsgBox::History().clear();
    w->cmdNew->click();  // empty name
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Enter SaleType Name"));
    w->txtTypeName->setText(QStringLiteral("Counter Sale"));
    w->option(QStringLiteral("optRCM"))->setChecked(true);
    // A value to be recognised later: the same 7 must come back when the type is loaded for the
    // update.
    w->txtON3->setText(QStringLiteral("7"));
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New SaleType has been added"));
    EXPECT_TRUE(w->txtTypeName->text().isEmpty());  // Clean
    EXPECT_TRUE(w->option(QStringLiteral("optRCM"))->isChecked());  // choices stay for the next type
    const qint64 id = gCompanyDb.scalar(QStringLiteral("SELECT SaleTypeID FROM SaleType WHERE SaleTypeName = 'Counter Sale'")).toLongLong();
    // The first type in an empty table gets key 1. The inserts and queries further down write that
    // 1 out, so they depend on this check.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT TaxationType FROM SaleType")).toString(), QStringLiteral("RCM"));

    // Listed: the menu opens the list again with the type in it.
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnusaletype")));
    // The pointer is fetched again because New closed the first list window and the old pointer no
    // longer refers to a live one.
    list = Windows::Find<frmSaleTypeList>();
    ASSERT_EQ(list->list->topLevelItemCount(), 1);
    // Column 1 of the list holds the name and column 3 the taxation type.
    EXPECT_EQ(list->list->topLevelItem(0)->text(1), QStringLiteral("Counter Sale"));
    EXPECT_EQ(list->list->topLevelItem(0)->text(3), QStringLiteral("RCM"));

    // The update state a loader sets: reset, fill, update with the found id.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, SaleTypeID, SaleTypeName) VALUES (1, 1, 'Counter Sale')"));
    // Inventory and VAT keep their own copy of the type's name beside its key. These rows are here
    // so that the rename below has copies to change.
    gCompanyDb.exec(QStringLiteral("INSERT INTO VAT (VoucherID, SaleTypeID, SaleTypeName) VALUES (1, 1, 'Counter Sale')"));
    // The order matters: clear first, or the reset would wipe what ShowForm fills in, and enter
    // the update state last, with the key the next save is to write to. LoadType's result is
    // dereferenced unchecked, so the record must exist.
    w->ResetEntry();
    w->ShowForm(*VoucherTypes::LoadType(gCompanyDb, VoucherTypes::TypeKind::Sale, id));
    w->EnterUpdateState(id);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_TRUE(w->option(QStringLiteral("optRCM"))->isChecked());
    EXPECT_EQ(w->txtON3->text(), QStringLiteral("7"));
    SaveWindowPng(w, QStringLiteral("frmSaleType_update"));
    w->txtTypeName->setText(QStringLiteral("Shop Sale"));
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("SaleType has been Updated"));
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    // Still one row, so the renamed type replaced "Counter Sale" and was not added beside it.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM SaleType")).toInt(), 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT SaleTypeName FROM SaleType WHERE SaleTypeID = 1")).toString(), QStringLiteral("Shop Sale"));
    // The copies must follow the rename. If they did not, old vouchers would go on showing
    // "Counter Sale" for a type now called "Shop Sale".
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT SaleTypeName FROM Inventory")).toString(), QStringLiteral("Shop Sale"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT SaleTypeName FROM VAT")).toString(), QStringLiteral("Shop Sale"));

    // Delete after the update acts on the type just saved; a voucher using it refuses, once.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, SaleTypeID) VALUES (1, 1)"));
    // Emptied so that the count below covers this one click.
    MsgBox::History().clear();
    w->cmdDelete->click();
    EXPECT_EQ(timesShown(QStringLiteral("This SaleType has been use in Transaction Can't be Deleted")), 1);
    // The refusal is the single entry in the history, so the click gave no second message. The
    // button stays enabled, which allows the retry once the voucher is gone.
    EXPECT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM SaleType")).toInt(), 1);

    // Without the voucher it goes, after the question; the mode is then "&New".
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    // The answer must be in place before the click, because the click runs through the question
    // and the deletion before it returns.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Sale Type Delete"));
    // A third caption beside "&Save" and "&Update": after a deletion the window holds no type and
    // waits for New.
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM SaleType")).toInt(), 0);
}

// Opens a purchase type from its list with the Enter key, checks that the chosen row's key reaches
// the window, and then saves a change under the same key.
TEST_F(TypesChargesWindowsTest, PurchaseTypeListReopensByKeyAndShowsItsFrames)
{
    VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Purchase);
    f.name = QStringLiteral("Imports");
    f.taxationType = QStringLiteral("Advance Tax");
    f.region = QStringLiteral("Central");
    f.centralTransaction = QStringLiteral("Export");
    // Saved first into an empty table, so "Imports" has key 1. The checks on gOpenRecordID and
    // heldId below rely on it.
    ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Purchase, f, false).ok);

    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnupurchasetype1")));
    auto *list = Windows::Find<frmPurchaseTypeList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("List Of Purchase Types"));
    ASSERT_EQ(list->list->topLevelItemCount(), 1);
    EXPECT_EQ(list->list->topLevelItem(0)->text(2), QStringLiteral("Bank Charges"));
    // The row that opens is the selected one.
    VoucherTypes::TypeForm g = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Purchase);
    // This type is saved second and gets key 2, but sorts first by name. Row 1 of the list is then
    // "Imports" with key 1, so a list that took the first row, or worked out the key from the row
    // number, would open the wrong type.
    g.name = QStringLiteral("Alpha Local");
    ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Purchase, g, false).ok);
    list->Lvwload();
    ASSERT_EQ(list->list->topLevelItemCount(), 2);
    EXPECT_EQ(list->list->topLevelItem(0)->text(1), QStringLiteral("Alpha Local"));  // by name
    list->list->setCurrentItem(list->list->topLevelItem(1));
    SaveWindowPng(list, QStringLiteral("frmPurchaseTypeList"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key press before it returns, so the loader has already run when the
    // globals are read. The event goes to the tree inside the list window, which is where the
    // Enter key is handled.
    QApplication::sendEvent(list->list, &enter);
    // The context has to be empty for the loader to go by the key in gOpenRecordID instead of by a
    // name.
    EXPECT_EQ(gOpenContext, QString());
    EXPECT_EQ(gOpenRecordID, 1);

    auto *w = Windows::Find<frmPurchaseType>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    // This is the key the update will write to. A wrong value would change another type without
    // any visible sign in the window.
    EXPECT_EQ(w->heldId(), 1);
    // The buttons do not carry the stored words: "Advance Tax" shows as optTaxPaid and "Export" as
    // optImport.
    EXPECT_TRUE(w->option(QStringLiteral("optTaxPaid"))->isChecked());
    EXPECT_TRUE(w->option(QStringLiteral("optImport"))->isChecked());
    // Fully Automatic is cleared for a purchase type: region and tax calculation show.
    EXPECT_FALSE(w->chkFullyAutomaticMode->isChecked());
    EXPECT_FALSE(w->fraRegion->isHidden());
    EXPECT_FALSE(w->fraCentral->isHidden());
    EXPECT_TRUE(w->fraFullyAutomaticMode->isHidden());
    SaveWindowPng(w, QStringLiteral("frmPurchaseType"));
    // Ticking the box swaps the frames: the automatic one appears and the tax calculation gives
    // way to it.
    w->chkFullyAutomaticMode->setChecked(true);
    EXPECT_FALSE(w->fraFullyAutomaticMode->isHidden());
    EXPECT_TRUE(w->fraTaxCalculation->isHidden());
    SaveWindowPng(w, QStringLiteral("frmPurchaseType_automatic"));

    // "Capital Goods" now stores a value and the update keeps the key.
    w->option(QStringLiteral("optCapitalGoods"))->setChecked(true);
    // Saves two changes at once, the new taxation option and the automatic mode ticked above.
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("PurchaseType has been Updated"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT TaxationType FROM PurchaseType WHERE PurchaseTypeID = 1")).toString(),
              QStringLiteral("Capital Goods"));
    // OT12 stores the automatic mode. The type was loaded with the box clear, so this "Y" comes
    // from the tick made in this test.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT12 FROM PurchaseType WHERE PurchaseTypeID = 1")).toString(), QStringLiteral("Y"));
}

// The notes beside the options of both type windows, and the purchase type
// window standing as tall as the main window less its bars.
TEST_F(TypesChargesWindowsTest, TypeWindowsShowTheirNotesAndThePurchaseWindowFollowsTheMainWindow)
{
    // Each window with the notes it must show. A note has to equal the whole text of a label, so
    // the brackets, the spelling and the blank after "Reverse Charge " all count.
    const struct {
        const char *menu;
        std::vector<const char *> notes;
    } windows[] = {
        {"mnusaletype", {"{If Tax to be charged seperately)", "(In case tax value to be adjusted manually)",
                         "Item Wise Tax will not be calculated", "Within State", "Out of State", "Input Tax Credit Available",
                         "Input Tax Credit is not Available"}},
        {"mnupurchasetype", {"{If Tax to be charged seperately)", "Item Wise Tax will not be calculated",
                             "Goods Exempted From Tax", "URD Purchases Attracts Reverse Charge ",
                             "Tax will be considered at Lower rate", "Stock received for sale on behalf of Principle Co."}},
    };
    for (const auto &win : windows) {
        // Adds the menu name to every failure inside this pass, since both windows go through the
        // same checks.
        SCOPED_TRACE(win.menu);
        QWidget *w = nullptr;
        // The menu name serves here just to pick the window class; the command itself is not run.
        if (std::string(win.menu) == "mnusaletype")
            w = Windows::Show<frmSaleType>();
        else
            w = Windows::Show<frmPurchaseType>();
        ASSERT_NE(w, nullptr);
        QStringList shown;
        // The search goes down through nested frames and takes hidden labels too, so a note counts
        // wherever it sits in the window.
        for (const QLabel *l : w->findChildren<QLabel *>())
            shown << l->text();
        for (const char *note : win.notes)
            EXPECT_TRUE(shown.contains(QString::fromLatin1(note))) << note;
        // The window is closed and destroyed before the next pass opens its own.
        Windows::CloseAll();
        settleWindows();
    }
    // Two heights show that the window follows the main window and has no fixed size: 768 gives
    // 768 - 90 = 678 and 700 gives 610, before the limits below are applied.
    for (const int mainHeight : {768, 700}) {
        main->resize(1024, mainHeight);
        auto *w = Windows::Show<frmPurchaseType>();
        ASSERT_NE(w, nullptr);
        // Inside the main window's work area the outer frame is the one that is sized, title bar
        // included. If the window has no such frame, it is measured itself.
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QWidget *frame = sub ? static_cast<QWidget *>(sub) : static_cast<QWidget *>(w);
        // A height of 400 is asked for so that the window has something to correct. The checks
        // expect the height it settles on, not this one.
        frame->resize(900, 400);
        // Two rounds, because handling the first events can post others, which the second round
        // then delivers.
        QApplication::processEvents();
        QApplication::processEvents();
        // Never shorter than its rows, nor taller than the work area.
        int expected = qMax(mainHeight - 90, w->minimumSizeHint().height() + frame->height() - w->height());
        // The work area has the last word, even over the least height the rows need. For a main
        // window of 700, say the rows ask for 640 and the frame adds 30: 610 becomes 670, and if
        // just 650 is free below the frame's top edge, the result is 650.
        if (sub && sub->mdiArea())
            expected = qMin(expected, sub->mdiArea()->viewport()->height() - sub->y());
        EXPECT_EQ(frame->height(), expected) << mainHeight;
        // Without this check a computed value of 400 would pass even if the window had never
        // adjusted itself.
        EXPECT_GT(frame->height(), 400) << "taller than it was asked to be";
        SaveWindowPng(w, QStringLiteral("frmPurchaseType_%1").arg(mainHeight));
        Windows::CloseAll();
        settleWindows();
    }
}

// One button carries the window from idle to a new entry and back by saving; a double-click on the
// list leads to the modification state. The test follows the state, the caption and the frames at
// each step.
TEST_F(TypesChargesWindowsTest, BillSundryGoesThroughItsThreeStates)
{
    // The charge below is marked as subject to GST, so a slab must exist to be chosen. Its two
    // halves of 2.5 add up to the 5 of the single rate.
    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage) "
                                   "VALUES (1, 'GST 5%', 2.5, 2.5, 5)"));
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnubillsundry")));
    auto *w = Windows::Find<frmBillSundry>();
    ASSERT_NE(w, nullptr);
    // Idle.
    EXPECT_EQ(w->state(), frmBillSundry::State::Idle);
    // The caption names what the next click will do, not the current state: "&New" while idle and
    // "&Save" during an entry.
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
    EXPECT_FALSE(w->fraInformation->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_TRUE(w->fraApplyOn->isHidden());
    EXPECT_TRUE(w->fraVATSlab->isHidden());
    SaveWindowPng(w, QStringLiteral("frmBillSundry"));

    // New entry.
    w->cmdNew->click();
    EXPECT_EQ(w->state(), frmBillSundry::State::NewEntry);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(w->fraInformation->isEnabled());
    w->txtBillSundryName->setText(QStringLiteral("Freight"));
    w->option(QStringLiteral("optPercentage"))->setChecked(true);
    w->chkGSTApplicable->setChecked(true);
    w->chkRoundOff->setChecked(true);
    // A fraction, so that a save which cut the value to a whole number would show when it is read
    // back as 12.5.
    w->txtPercentage->setText(QStringLiteral("12.5"));
    w->txtHSNCode->setText(QStringLiteral("9965"));
    EXPECT_FALSE(w->fraApplyOn->isHidden());
    EXPECT_FALSE(w->fraVATSlab->isHidden());
    SaveWindowPng(w, QStringLiteral("frmBillSundry_frames"));
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New BillSundry has been Added."));
    EXPECT_EQ(w->state(), frmBillSundry::State::Idle);
    EXPECT_TRUE(w->fraVATSlab->isHidden());    // Clean unticks GST
    EXPECT_FALSE(w->fraApplyOn->isHidden());   // the apply-on frame stays once shown
    // The grid in the same window must already list the new charge, without being reloaded from
    // here.
    ASSERT_EQ(w->Lv1->Rows(), 1);
    EXPECT_EQ(w->Lv1->CellText(0, 1), QStringLiteral("Freight"));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Percentage FROM BillSundry")).toDouble(), 12.5);
    // OT1 stores the round-off tick as "Y".
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT1 FROM BillSundry")).toString(), QStringLiteral("Y"));

    // Modification, from a double-click on the list.
    w->Lv1->setRow(0);
    // The signal carries no row number, so the row must be made current before it is emitted.
    emit w->Lv1->DblClick();
    EXPECT_EQ(w->state(), frmBillSundry::State::Modification);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    // The save had cleared this tick, so finding it set again shows that it was read from the
    // record.
    EXPECT_TRUE(w->chkGSTApplicable->isChecked());
    EXPECT_TRUE(w->chkRoundOff->isChecked());
    EXPECT_EQ(w->txtHSNCode->text(), QStringLiteral("9965"));
    SaveWindowPng(w, QStringLiteral("frmBillSundry_update"));
    w->txtBillSundryName->setText(QStringLiteral("Freight Inward"));
    // Clearing GST while the HSN code 9965 is still loaded prepares the check on the stored code
    // below.
    w->chkGSTApplicable->setChecked(false);
    w->cmdNew->click();
    // The head updated says so; it was added only the first time.
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("BillSundry has been Updated."));
    // One row with key 1 and the new name: the update wrote to the record that was opened.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM BillSundry")).toInt(), 1);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT BillSundryName FROM BillSundry WHERE BillSundryID = 1")).toString(),
              QStringLiteral("Freight Inward"));
    // The code must not outlive the GST tick. A NULL also turns into an empty string here, so the
    // check accepts either form.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT HSNCode FROM BillSundry")).toString(), QString());

    // Delete stays on and removes the head just updated, after the checks and the question.
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundryTransaction (VoucherID, BillSundryID) VALUES (3, 1)"));
    MsgBox::History().clear();
    w->cmdDelete->click();
    // A charge in use brings the refusal and no other message.
    EXPECT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("This Master has been use in BillsundryTransaction Can't be Deleted"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM BillSundryTransaction"));
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    // The update has already ended, yet the window must still know which charge to remove. The
    // same click that was refused now goes through, because the transaction row is gone.
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("BillSundry Deleted"));
    EXPECT_EQ(w->Lv1->Rows(), 0);
    EXPECT_FALSE(w->cmdDelete->isEnabled());
}

// Builds a setting of two lines on the detail page, saves it, opens it again from the list page,
// and moves lines about to see that their order and content survive.
TEST_F(TypesChargesWindowsTest, DefaultChargesOnBothPages)
{
    // Saved in this order, Retail gets key 1 and Wholesale key 2. The check on the second line's
    // voucherTypeId depends on that.
    for (const char *n : {"Retail", "Wholesale"}) {
        VoucherTypes::TypeForm f = VoucherTypes::NewTypeForm(gCompanyDb, VoucherTypes::TypeKind::Sale);
        f.name = QString::fromLatin1(n);
        ASSERT_TRUE(VoucherTypes::SaveType(gCompanyDb, VoucherTypes::TypeKind::Sale, f, false).ok);
    }
    // The keys run against the order in which the test uses them: Packing, added first, is 2 and
    // Freight is 1. A mix-up of line position and charge key would therefore show.
    gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, ApplyOn, AccountName, Symbol) "
                                   "VALUES (1, 'Freight', '+', 'Net', 'Round Off', '0'), (2, 'Packing', '-', 'Basic Amount', 'Discount', '%')"));
    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnuSetting")));
    auto *w = Windows::Find<frmDefaultBillSundry>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->detailPageShown());
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    SaveWindowPng(w, QStringLiteral("frmDefaultBillSundry"));

    w->cmdNew->click();
    EXPECT_TRUE(w->detailPageShown());
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    MsgBox::History().clear();
    // With no line added there is nothing to store, so Save must answer with a message.
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("No Setting to Save"));
    w->LoadVoucherTypes();  // leaving the entry type box
    EXPECT_EQ(w->cboVoucherTypeName->currentText(), QStringLiteral("Retail"));
    w->cboBillSundryName->setCurrentText(QStringLiteral("Packing"));
    EXPECT_EQ(w->lblAccountName->text(), QStringLiteral("Account Head: Discount"));
    EXPECT_EQ(w->lblType->text(), QStringLiteral("Additive-"));
    w->txtPercentage->setText(QStringLiteral("12.5"));
    w->cmdAddItem->click();
    // The same charge for the same voucher type a second time. It must be refused and leave the
    // lines as they were.
    w->cboBillSundryName->setCurrentText(QStringLiteral("Packing"));
    w->cmdAddItem->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("BillSundry already exists"));
    w->cboBillSundryName->setCurrentText(QStringLiteral("Freight"));
    // Freight goes to another voucher type, so the setting holds lines for both.
    w->cboVoucherTypeName->setCurrentText(QStringLiteral("Wholesale"));
    w->cmdAddItem->click();
    // Two lines after three attempts to add, which confirms that the duplicate was not taken. They
    // stand in the order they were added.
    ASSERT_EQ(w->Lines().size(), 2);
    EXPECT_EQ(w->Lines()[0].billSundryId, 2);
    EXPECT_DOUBLE_EQ(w->Lines()[0].percentage, 12.5);
    EXPECT_EQ(w->Lines()[1].voucherTypeId, 2);
    SaveWindowPng(w, QStringLiteral("frmDefaultBillSundry_detail"));
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Setting has been saved sucessfully"));
    // A successful save leads back to the list page, where each line of the setting has its own
    // row.
    EXPECT_FALSE(w->detailPageShown());
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 2);

    // Opening the setting fills "On Voucher" for its entry type; a take-back moves a line to the end.
    w->cboVoucherTypeName->clear();
    emit w->Lv2->itemDoubleClicked(w->Lv2->topLevelItem(1), 0);
    EXPECT_TRUE(w->detailPageShown());
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    // The box was emptied just before, so the two entries can come from nowhere but the opening of
    // the setting.
    EXPECT_EQ(w->cboVoucherTypeName->count(), 2);
    // A double-click takes the line out of the setting and puts its values back into the entry
    // fields. Until it is added again, the setting is one line short.
    emit w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(0), 0);
    EXPECT_EQ(w->Lines().size(), 1);
    EXPECT_EQ(w->cboBillSundryName->currentText(), QStringLiteral("Packing"));
    EXPECT_EQ(w->txtPercentage->text(), QStringLiteral("12.5"));
    w->cmdAddItem->click();
    // The line taken back goes to the end, so the order is now Freight, Packing. The check on
    // SerialOrder 2 after the save relies on this.
    EXPECT_EQ(w->Lines().last().billSundryName, QStringLiteral("Packing"));

    // A line whose charge head is no longer listed stays, with a message.
    w->cboBillSundryName->clear();
    w->cboBillSundryName->addItem(QStringLiteral("Freight"));
    // Item 1 is now Packing, but the box offers just Freight. Taking the line out would lose it,
    // as it could not be chosen again, so it must stay and the message must name it.
    emit w->Lv1->itemDoubleClicked(w->Lv1->topLevelItem(1), 0);
    EXPECT_EQ(w->Lines().size(), 2);
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("Packing")));
    w->allcharges();
    w->cmdNew->click();
    // The stored order follows the lines as they stand after the take-back. In the first save
    // Packing had been the first line.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT BillSundryName FROM Setting WHERE SerialOrder = 2")).toString(),
              QStringLiteral("Packing"));

    w->cmdChargesDetail->click();
    EXPECT_TRUE(w->detailPageShown());
    w->cmdListofSettings->click();
    EXPECT_FALSE(w->detailPageShown());
    // The small-letter "pack" must find "Packing", so the search ignores case.
    w->txtSearch1->setText(QStringLiteral("pack"));
    int visible = 0;
    // The search hides the rows that do not fit and leaves them in the tree, which is why the
    // count goes by isHidden and not by the number of items.
    for (int i = 0; i < w->Lv2->topLevelItemCount(); ++i)
        visible += !w->Lv2->topLevelItem(i)->isHidden();
    EXPECT_EQ(visible, 1);
}

// Follows the narration window as the bank entry screen uses it: that screen presets the kind, a
// narration is added and changed, and closing the window tells the screen to reload its list once.
TEST_F(TypesChargesWindowsTest, NarrationsOpenedForBankExpensesHandBackOnClosing)
{
    StandInBankEntry *bank = nullptr;
    if (!Windows::IsRegistered(QStringLiteral("frmBankEntry")))
        Windows::Register(QStringLiteral("frmBankEntry"), [] { return static_cast<QWidget *>(new StandInBankEntry); });
    // If another class is registered under the name, the cast gives null. The rest of the test
    // still runs and just the reload count is left out.
    bank = qobject_cast<StandInBankEntry *>(Windows::Show(QStringLiteral("frmBankEntry")));

    ASSERT_TRUE(main->RunMenuCommand(QStringLiteral("mnustdnarration")));
    auto *w = Windows::Find<frmStdNarration>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboEntry->currentText(), QStringLiteral("Payment"));
    // What the bank entry screen writes on F3.
    Windows::SetControlText(w, QStringLiteral("cboEntry"), QStringLiteral("Bank Expenses"));
    // This field tells the window who opened it. The word written here links its closing to the
    // reload in the bank entry screen.
    Windows::SetControlText(w, QStringLiteral("txtEntryFocus"), QStringLiteral("BANKENTRY"));
    EXPECT_EQ(w->cboEntry->currentText(), QStringLiteral("Bank Expenses"));
    w->txtStdNarrationName->setText(QStringLiteral("Cheque book charges"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Std. Narration has been Added"));
    // Saving clears the way for the next narration but must not change the kind back to the
    // opening "Payment".
    EXPECT_EQ(w->cboEntry->currentText(), QStringLiteral("Bank Expenses"));
    ASSERT_EQ(w->Lv1->Rows(), 1);
    SaveWindowPng(w, QStringLiteral("frmStdNarration"));

    // A kind only readers asked for is kept as preset.
    Windows::SetControlText(w, QStringLiteral("cboEntry"), QStringLiteral("Draft Issued"));
    EXPECT_EQ(w->cboEntry->currentText(), QStringLiteral("Draft Issued"));

    // Change keeps the key.
    w->OpenRow(0);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    // The box had just been set to "Draft Issued", so the kind shown now was read from the opened
    // record.
    EXPECT_EQ(w->cboEntry->currentText(), QStringLiteral("Bank Expenses"));
    w->txtStdNarrationName->setText(QStringLiteral("Bank charges"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Std. Narration has been Updated"));
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    // The new text stands under key 1, and the count after it shows that no second narration was
    // made.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT StdNarrationName FROM StdNarration WHERE StdNarrationID = 1")).toString(),
              QStringLiteral("Bank charges"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM StdNarration")).toInt(), 1);

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape closes the window, and closing is what sets off the hand-back.
    QApplication::sendEvent(w, &esc);
    settleWindows();
    if (bank) {
        // Exactly one reload, although a save and an update went before: neither of them may
        // trigger its own.
        EXPECT_EQ(bank->reloads, 1);
    }
}

// A caller registers a handler under a window's name and a word of its own, opens the window with
// that word, and receives the saved name when the window closes.
TEST_F(TypesChargesWindowsTest, ACallerThatRegisteredItsWordGetsTheSavedNameOnClosing)
{
    // A start value that no save produces, so a handler that was never called can be told from one
    // called with an empty name.
    QString handed = QStringLiteral("none");
    MasterHandBack::Register(QStringLiteral("frmSaleType"), QStringLiteral("LATERCALLER"), [&](const QString &n) { handed = n; });
    auto *w = static_cast<frmSaleType *>(MasterHandBack::Open(QStringLiteral("frmSaleType"), QStringLiteral("LATERCALLER")));
    ASSERT_NE(w, nullptr);
    w->txtTypeName->setText(QStringLiteral("Wedding Orders"));
    // A successful save empties the name box, so the window must remember the saved name; reading
    // the box on closing would hand over an empty string.
    w->cmdNew->click();
    w->close();
    settleWindows();
    EXPECT_EQ(handed, QStringLiteral("Wedding Orders"));
    // The words of the Parts ("Sale", "PURCHASE") hand nothing back.
    handed = QStringLiteral("none");
    auto *p = static_cast<frmPurchaseType *>(MasterHandBack::Open(QStringLiteral("frmPurchaseType"), QStringLiteral("PURCHASE")));
    p->close();
    settleWindows();
    EXPECT_EQ(handed, QStringLiteral("none"));
}

// Asks each window which field follows a given one on Enter. The focus itself is not moved, so the
// steps are independent of each other and can start anywhere in the chain.
TEST_F(TypesChargesWindowsTest, EnterMovesAlongEachMastersChain)
{
    // Both fields are object names, so renaming a control in a window breaks its step here.
    struct Step {
        const char *from, *to;  // "" = the focus stays
    };
    // A missing control ends this walk but not the whole test, because the assertion returns from
    // the lambda. A null answer from the window is turned into "", which stands for the focus
    // staying where it is.
    auto walk = [](QWidget *w, auto next, std::initializer_list<Step> steps) {
        for (const Step &s : steps) {
            auto *from = w->findChild<QWidget *>(QString::fromLatin1(s.from));
            ASSERT_NE(from, nullptr) << s.from;
            QWidget *to = next(from);
            EXPECT_EQ(to ? to->objectName() : QString(), QString::fromLatin1(s.to)) << s.from;
        }
    };
    // The answers depend on the opening state of a sale type: automatic mode ticked and e-commerce
    // clear. That is why the chain passes from the automatic box straight to chkECommerce, over
    // the hidden region options, and ends there.
    auto *sale = Windows::Show<frmSaleType>();
    auto saleNext = [sale](QWidget *f) { return sale->NextField(f); };
    walk(sale, saleNext,
         {{"txtSaleTypeName", "txtInvoiceHeading"}, {"txtInvoiceHeading", "optTaxable"}, {"optTaxable", "chkFullyAutomaticMode"},
          {"optInclusive", "cboInclusive"}, {"cboInclusive", "chkFullyAutomaticMode"}, {"optConsignment", "chkFullyAutomaticMode"},
          {"optRCM", ""}, {"chkFullyAutomaticMode", "chkECommerce"}, {"optCentral", "optVatInvoice"},
          {"optRetailInvoice", "chkECommerce"}, {"chkECommerce", ""}, {"txtOT1", "txtON1"}, {"txtON1", "chkInclusiveDiscount"},
          {"chkInclusiveDiscount", "cboPriceSelection"}, {"cboPriceSelection", "cmdNew"}, {"txtECommerceGSTIN", ""}});
    // With both boxes switched, the fields they reveal join the chain: the automatic box now leads
    // to optLocal and the e-commerce box to the GSTIN field.
    sale->chkFullyAutomaticMode->setChecked(false);
    sale->chkECommerce->setChecked(true);
    walk(sale, saleNext, {{"chkFullyAutomaticMode", "optLocal"}, {"chkECommerce", "txtECommerceGSTIN"}});

    // The purchase type chain goes from the automatic box to optLocal without any preparation, and
    // it visits the invoice heading near its end, not right after the name.
    auto *purchase = Windows::Show<frmPurchaseType>();
    auto purchaseNext = [purchase](QWidget *f) { return purchase->NextField(f); };
    walk(purchase, purchaseNext,
         {{"txtPurchaseTypeName", "cboAccountName"}, {"cboAccountName", "optTaxable"}, {"optInclusive", "optTaxManual"},
          {"optExempt", "chkFullyAutomaticMode"}, {"optUnregisteredDealer", ""}, {"optTaxPaid", ""},
          {"chkFullyAutomaticMode", "optLocal"}, {"optLocal", "optVatInvoice"}, {"txtOT1", "txtON1"}, {"txtON1", "txtInvoiceHeading"}});

    // Percentage leads through the two apply-on fields to the rate, while optOnBags goes to the
    // rate directly. Without the GST tick the chain ends at the button.
    auto *charges = Windows::Show<frmBillSundry>();
    auto chargeNext = [charges](QWidget *f) { return charges->NextField(f); };
    walk(charges, chargeNext,
         {{"txtBillSundryName", "txtPrintName"}, {"txtPrintName", "cboAccountName"}, {"cboAccountName", "optAdditive"},
          {"optSubtractive", "optAbsoluteAmount"}, {"optPercentage", "txtApplyOnPercentage"}, {"optOnBags", "txtPercentage"},
          {"txtApplyOnPercentage", "cboApplyOn"}, {"cboApplyOn", "txtPercentage"}, {"txtPercentage", "chkRoundOff"},
          {"chkRoundOff", "chkGSTApplicable"}, {"chkGSTApplicable", "cmdNew"}, {"cboVatSlabName", "txtHSNCode"}});
    // The tick puts the slab and the HSN code into the chain ahead of the button.
    charges->chkGSTApplicable->setChecked(true);
    walk(charges, chargeNext, {{"chkGSTApplicable", "cboVatSlabName"}});
}

}  // namespace

#include "types_charges_windows_test.moc"
