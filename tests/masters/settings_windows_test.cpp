// The settings windows wired to their engines: the options window opened by
// Ctrl+O and by the order book's entry point, its pages and Apply; additional
// fields with the formula panel; formats; voucher numbering with the
// renumbering tool; trading titles; GST return settings.

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>
#include <QtTest/QTest>
#include <tuple>

#include "app/MDIForm1.h"
#include "common/AmountText.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/VoucherNumberingStore.h"
#include "masters/frmAdditional.h"
#include "masters/frmDesign.h"
#include "masters/frmGSTSettings.h"
#include "masters/frmOptions.h"
#include "masters/frmTradingSettings.h"
#include "masters/frmVoucherNumbering.h"
#include "support/TestEnv.h"
#include "ui/controls/etextbox/AmountBox.h"

namespace {

// Drives the settings windows through their own controls and checks what the user is told, what
// the window shows next and what reaches the database. Message boxes, input boxes and file dialogs
// don't wait for a user: messages are read from MsgBox::History() or LastText(), and answers are
// scripted before the click that asks for them. This helper looks for an exact text anywhere in
// that history, so a message from an earlier step also counts. Where that matters, a test clears
// the history, counts it or looks at the last message.
bool settingsShown(const QString &text)
{
    for (const auto &m : MsgBox::History())
        if (m.text == text)
            return true;
    return false;
}

// The column name is placed in the SQL text, since a column can't be a bound value; pass fixed
// names here. The value comes back as text, with NULL as an empty string, and callers convert it.
QString settingsOption(const char *column)
{
    return gCompanyDb.scalar(QStringLiteral("SELECT %1 FROM Options").arg(QString::fromLatin1(column))).toString();
}

// Adds clean-up after each test, because open windows and the company's country are shared by the
// whole process.
class SettingsWindowsTest : public CompanyTest {
protected:
    void TearDown() override
    {
        // Windows go first, so that none is still open while the base class takes down its set-up.
        // The country is cleared because a leftover "Pakistan" would hide option controls in the
        // tests that follow.
        Windows::CloseAll();
        gCompanyCountry.clear();
        CompanyTest::TearDown();
    }
};

TEST_F(SettingsWindowsTest, CtrlOOpensTheOptionsOnGeneralAndThePageButtonsSwitch)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    ASSERT_NE(frame.menuAction(QStringLiteral("mnuOptions")), nullptr);
    // The shortcut is compared on the menu action and no key is pressed; the window is then opened
    // by running the command by its name.
    EXPECT_EQ(frame.menuAction(QStringLiteral("mnuOptions"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    ASSERT_TRUE(frame.RunMenuCommand(QStringLiteral("mnuOptions")));
    auto *w = Windows::Find<frmOptions>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentPage(), w->fraGeneral);
    // This colour in the style sheet marks the button of the page being shown.
    EXPECT_TRUE(w->cmdGeneral->styleSheet().contains(QLatin1String("44,143,209")));
    SaveWindowPng(w, QStringLiteral("frmOptions_1_General"));

    // General comes last to check the way back from another page. It has no picture name because
    // its picture has already been taken above.
    const struct {
        QPushButton *button;
        QWidget *page;
        const char *png;
    } pages[] = {{w->cmdStock, w->fraStock, "frmOptions_2_Stock"},
                 {w->cmdPrinting, w->fraPrinting, "frmOptions_3_Printing"},
                 {w->cmdDate, w->fraDate, "frmOptions_4_Date"},
                 {w->cmdPOS, w->fraPOS, "frmOptions_5_POS"},
                 {w->cmdGeneral, w->fraGeneral, nullptr}};
    for (const auto &p : pages) {
        p.button->click();
        EXPECT_EQ(w->currentPage(), p.page);
        // After each click exactly one button may carry the colour, so the test also catches a
        // page button that stays marked.
        for (QPushButton *b : {w->cmdGeneral, w->cmdStock, w->cmdPrinting, w->cmdDate, w->cmdPOS})
            EXPECT_EQ(b->styleSheet().contains(QLatin1String("44,143,209")), b == p.button);
        if (p.png)
            SaveWindowPng(w, QString::fromLatin1(p.png));
    }
    EXPECT_FALSE(w->Frame4->isVisible());

    // The two windows no other window opens have their menu entries.
    EXPECT_TRUE(frame.RunMenuCommand(QStringLiteral("mnuTradingSettings")));
    EXPECT_NE(Windows::Find<frmTradingSettings>(), nullptr);
    // The command name is matched as it stands, with the parentheses and the number.
    EXPECT_TRUE(frame.RunMenuCommand(QStringLiteral("mnuGST(18)")));
    EXPECT_NE(Windows::Find<frmGSTSettings>(), nullptr);
    // The main window is a local object and is destroyed before TearDown runs, so the windows
    // opened from it are closed while it still exists.
    Windows::CloseAll();
}

TEST_F(SettingsWindowsTest, OrderBookEntryPointOpensThePosPage)
{
    frmOptions *w = frmOptions::OpenOnPOSPage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentPage(), w->fraPOS);
    EXPECT_TRUE(w->cmdPOS->styleSheet().contains(QLatin1String("44,143,209")));
    // A window opened the usual way marks General, so the entry point has to take that mark away
    // as well as set its own.
    EXPECT_FALSE(w->cmdGeneral->styleSheet().contains(QLatin1String("44,143,209")));
    // Through the window registry by name, as another folder would call it.
    Windows::Close(w);
    QWidget *byName = Windows::Show(QStringLiteral("frmOptions"));
    // The method is named in a string, so a changed name still compiles and fails only here, when
    // the test runs.
    ASSERT_TRUE(Windows::Call(byName, "cmdPOS_Click"));
    EXPECT_EQ(static_cast<frmOptions *>(byName)->currentPage(), static_cast<frmOptions *>(byName)->fraPOS);
}

TEST_F(SettingsWindowsTest, ApplyStoresTheScreenAndSetsTheDateModeAtOnce)
{
    // Sets up three cases at once: a date mode to change, the figure 7 in ON45, for which the bill
    // limit box has no entry, and a Hindi setting with no font named.
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Max Date', ON45 = 7, OM4 = 'Hindi', OM5 = ''"));
    // The global is set by hand to the old mode, so that the new value seen after Apply can have
    // come only from Apply.
    gReportDateMode = QStringLiteral("Show Max Date");
    auto *w = Windows::Show<frmOptions>();
    auto *bill = qobject_cast<QComboBox *>(w->control(QStringLiteral("cboBillLimit")));
    ASSERT_NE(bill, nullptr);
    // An index of -1 means nothing is selected. Apply writes that same -1 back in place of the 7.
    EXPECT_EQ(bill->currentIndex(), -1);
    auto *date = qobject_cast<QComboBox *>(w->control(QStringLiteral("cboOT15")));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->currentText(), QStringLiteral("Show Max Date"));
    // findText gives -1 for a missing entry, which would empty the box; the checks on the stored
    // mode would then fail.
    date->setCurrentIndex(date->findText(QStringLiteral("Show Current Date")));
    w->cmdUpdate->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("Option Updated")));
    EXPECT_EQ(gReportDateMode, QStringLiteral("Show Current Date"));
    EXPECT_EQ(settingsOption("OT15"), QStringLiteral("Show Current Date"));
    EXPECT_EQ(settingsOption("ON45").toInt(), -1);
    // The font was left empty with Hindi chosen, so a default name is filled in, both in the table
    // and in the box.
    EXPECT_EQ(settingsOption("OM5"), QStringLiteral("Shivaji01"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->control(QStringLiteral("txtFont")))->text(), QStringLiteral("Shivaji01"));
}

TEST_F(SettingsWindowsTest, EscClosesWithoutSaving)
{
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT14 = 'N'"));
    auto *w = Windows::Show<frmOptions>();
    auto *roundOff = qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkRoundOff")));
    ASSERT_NE(roundOff, nullptr);
    // Ticked but not applied. OT14 was set to 'N' above, so any save on closing would show as a
    // change there.
    roundOff->setChecked(true);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the window itself and not to a control with the focus.
    QApplication::sendEvent(w, &esc);
    // Deletion is put off until the event loop runs, and no loop runs inside the test. Delivering
    // it now makes the next Show build a window from the stored values, not find the old one with
    // its tick.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(settingsOption("OT14"), QStringLiteral("N"));
    // The old pointer is no longer valid after the deletion, so it is replaced before it is used
    // again.
    w = Windows::Show<frmOptions>();
    EXPECT_FALSE(qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkRoundOff")))->isChecked());
}

// The options' boxes of figures tip at once what Apply refuses, and Apply
// names the box, shows its page with the cursor in it and writes nothing:
// "1,2,00" in TDS Rate is no rate (never the 1 it begins with), a limit
// below zero no limit; typed right, the figure is stored.
TEST_F(SettingsWindowsTest, TheOptionsFigureBoxesTipAndApplyNamesTheBoxItRefuses)
{
    // OT14 is the witness for "nothing written": the round-off box is ticked below, so a partial
    // save would turn the 'N' into 'Y'.
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET TDSRate = 1, TDSLimit = 0, OT14 = 'N'"));
    auto *w = Windows::Show<frmOptions>();
    auto *rate = qobject_cast<QLineEdit *>(w->control(QStringLiteral("txtTDSRate")));
    auto *limit = qobject_cast<QLineEdit *>(w->control(QStringLiteral("txtTDSLimit")));
    auto *roundOff = qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkRoundOff")));
    ASSERT_TRUE(rate && limit && roundOff);
    EXPECT_EQ(rate->text(), QStringLiteral("1"));
    roundOff->setChecked(true);
    // Both boxes are on the Date page, and a control can take the focus only while it is visible.
    w->cmdDate->click();
    // Each entry has the box, the text typed and the message expected. The message names the box
    // by its caption on the screen, not by the name of the control.
    for (const auto &[box, typed, told] :
         {std::tuple{rate, "1,2,00", AmountText::NotARateMessage(QStringLiteral("TDS Rate"), QStringLiteral("1,2,00"))},
          std::tuple{limit, "-500", AmountText::BelowZeroMessage(QStringLiteral("Rurev TDS Limit"))}}) {
        SCOPED_TRACE(typed);
        box->setFocus();
        // Selecting first lets the typed text replace the old figure; otherwise "1,2,00" would
        // join the 1 already there.
        box->selectAll();
        // Emptied so that the last tip can only come from the keys typed next.
        AmountBox::Told().clear();
        // Sent key by key, as a user types. Tips may be given for half-typed text, so only the
        // last one, for the whole text, is compared.
        QTest::keyClicks(box, QLatin1String(typed));
        ASSERT_FALSE(AmountBox::Told().empty());
        EXPECT_EQ(AmountBox::Told().back(), told);
        SaveWindowPng(w, QStringLiteral("frmOptions_figure_told"));
        w->cmdGeneral->click();  // Apply from another page
        // Emptied in each round, so that the check for "Option Updated" can't meet an older
        // message.
        MsgBox::History().clear();
        w->cmdUpdate->click();
        EXPECT_EQ(MsgBox::LastText(), told);
        EXPECT_FALSE(settingsShown(QStringLiteral("Option Updated")));
        EXPECT_EQ(w->currentPage(), w->fraDate);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(settingsOption("OT14"), QStringLiteral("N"));
        // Puts an allowed figure back, so that the next round is refused for its own box and not
        // for this one.
        box->setText(QStringLiteral("0"));
    }
    // A decimal part doesn't make up for commas in the wrong places.
    rate->setText(QStringLiteral("1,2,00.5"));
    w->cmdUpdate->click();
    EXPECT_EQ(settingsOption("OT14"), QStringLiteral("N"));
    rate->setText(QStringLiteral("7.5"));
    // These commas are where Indian grouping puts them, so the text is accepted and read as
    // 150000.
    limit->setText(QStringLiteral("1,50,000"));
    w->cmdUpdate->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Option Updated"));
    // The tick made before the refusals is stored only now: refusing a figure loses nothing else
    // that was set on the screen.
    EXPECT_EQ(settingsOption("OT14"), QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(settingsOption("TDSRate").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(settingsOption("TDSLimit").toDouble(), 150000);
}

TEST_F(SettingsWindowsTest, PakistanHidesThreeControlsAndKeepsTheirValues)
{
    // The country is set before the window opens. The second half of the test opens a new window
    // to see the controls again under another country.
    gCompanyCountry = QStringLiteral("Pakistan");
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT80 = '1500', YN1 = 1"));
    auto *w = Windows::Show<frmOptions>();
    for (const char *name : {"txtThreshholdLimit", "lblLimit", "chkEWayBill"}) {
        ASSERT_NE(w->control(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_FALSE(w->control(QString::fromLatin1(name))->isVisible()) << name;
    }
    // Apply writes the whole screen, hidden controls included. They must have been loaded from the
    // table even though they aren't shown, or 1500 and 1 would be overwritten here.
    w->cmdUpdate->click();
    EXPECT_EQ(settingsOption("OT80"), QStringLiteral("1500"));
    EXPECT_EQ(settingsOption("YN1").toInt(), 1);
    // Closed so that the next Show builds the window anew for the new country.
    Windows::Close(w);

    gCompanyCountry = QStringLiteral("India");
    w = Windows::Show<frmOptions>();
    EXPECT_TRUE(w->control(QStringLiteral("chkEWayBill"))->isVisible());
    EXPECT_TRUE(qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkEWayBill")))->isChecked());
}

TEST_F(SettingsWindowsTest, AdditionalFieldsWithTheFormulaPanel)
{
    auto *w = Windows::Show<frmAdditional>();
    EXPECT_EQ(w->cboMasterType->currentText(), QStringLiteral("Items"));
    EXPECT_EQ(w->cboNoOfFields->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(w->txtOT[0]->isVisible());
    // The choices start at "0", so the index is also the number of fields.
    w->cboNoOfFields->setCurrentIndex(3);
    // LoadOption brings the rows in line with the chosen number. The test calls it itself after
    // each change of that box.
    w->LoadOption();
    // With three fields, index 2 is the last row shown and index 3 the first one hidden.
    EXPECT_TRUE(w->txtOT[2]->isVisible());
    EXPECT_TRUE(w->chkFormula[2]->isVisible());
    EXPECT_FALSE(w->txtOT[3]->isVisible());
    w->txtOT[0]->setText(QStringLiteral("Length"));
    w->txtOT[1]->setText(QStringLiteral("Width"));
    w->chkNumeric[0]->setChecked(true);

    w->chkFormula[2]->click();
    EXPECT_TRUE(w->fraFormula->isVisible());
    // The panel lists ten fields although three are in use. Captions come from the boxes on the
    // screen: "Width" has not been saved yet.
    ASSERT_EQ(w->lv1->count(), 10);
    EXPECT_EQ(w->lv1->item(1)->text(), QStringLiteral("F02 - Width"));
    // Rows count from 0, so row 0 adds "{F01}". With the sign, row 1, " mod ", the value 2 and the
    // power sign, the pieces join in the order clicked to "{F01}*{F02} mod 2^".
    w->AppendReferenceOfRow(0);
    w->cmdMultiply->click();
    w->AppendReferenceOfRow(1);
    w->cmdMod->click();
    w->txtValue->setText(QStringLiteral("2"));
    w->cmdGo->click();
    w->cmdPower->click();
    EXPECT_EQ(w->txtFormulaName->toPlainText(), QStringLiteral("{F01}*{F02} mod 2^"));
    SaveWindowPng(w, QStringLiteral("frmAdditional_formula"));
    w->chkFinish->click();
    EXPECT_FALSE(w->fraFormula->isVisible());
    // The field number counts from 1 here, so 3 is the row whose button is chkFormula[2]. Green
    // marks a field that has a formula.
    EXPECT_EQ(w->formulaColour(3), 0x00FF00u);
    w->cmdUpdate->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("Additional Fields Updated")));
    // OT23 holds the formula of the third field, and ON1 the numeric mark of the first.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT23 FROM Additional WHERE MasterType = 'Items'")).toString(),
              QStringLiteral("{F01}*{F02} mod 2^"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT ON1 FROM Additional WHERE MasterType = 'Items'")).toInt(), 1);

    // Another kind: captions only, no formula buttons or marks.
    w->cboMasterType->setCurrentIndex(w->cboMasterType->findText(QStringLiteral("Accounts")));
    // Nothing is stored for Accounts, so the number falls back to 0 and doesn't keep the 3 chosen
    // for Items. LoadOption follows, as it works from that number.
    w->CheckAlready();
    w->LoadOption();
    EXPECT_EQ(w->cboNoOfFields->currentText(), QStringLiteral("0"));
    w->cboNoOfFields->setCurrentIndex(4);
    w->LoadOption();
    EXPECT_TRUE(w->txtOT[3]->isVisible());
    EXPECT_FALSE(w->chkFormula[0]->isVisible());
    EXPECT_FALSE(w->chkNumeric[0]->isVisible());
}

TEST_F(SettingsWindowsTest, FormatsSaveAsBareNamesAndReopenForUpdate)
{
    gCatalogDb.exec(QStringLiteral("DELETE FROM Design"));  // without the shipped order formats
    auto *w = Windows::Show<frmDesign>();
    EXPECT_EQ(w->cboTransactionType->currentText(), QStringLiteral("Order"));
    w->txtDesignName->setText(QStringLiteral("Label Sheet"));
    // The kind is chosen before browsing because the stored path depends on it: Barcode puts
    // "Report/" in front of the bare file name.
    w->cboTransactionType->setCurrentIndex(w->cboTransactionType->findText(QStringLiteral("Barcode")));
    // The answer has to be in place before the click, which would otherwise have no file to work
    // with.
    FileDialogs::ScriptPath(QStringLiteral("/somewhere/else/Catalogue.rpt"));
    w->cmdBrowse->click();
    EXPECT_EQ(w->txtPath->text(), QStringLiteral("Report/Catalogue.rpt"));
    w->cmdSave->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("New Template has been Added")));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(4), QStringLiteral("Report/Catalogue.rpt"));
    // Opening a line puts it in the boxes for editing. The button's caption tells which mode the
    // window is in, and so whether the next click adds or updates.
    w->OpenLine(0);
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->cboTransactionType->currentText(), QStringLiteral("Barcode"));
    SaveWindowPng(w, QStringLiteral("frmDesign"));
    w->txtDesignName->setText(QStringLiteral("Labels 2"));
    w->cmdSave->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("Template has been Updated")));
    // After an update the window returns to adding, with the title emptied, which is why the next
    // click is refused.
    EXPECT_EQ(w->cmdSave->text(), QStringLiteral("&Save"));
    // Key 1 can be named here because the table was emptied first and this is its first format.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT DesignName FROM Design WHERE DesignID = 1")).toString(),
              QStringLiteral("Labels 2"));
    w->cmdSave->click();  // empty title
    EXPECT_TRUE(settingsShown(QStringLiteral("Fill Up Template Name")));
}

TEST_F(SettingsWindowsTest, NumberingOkOnlyAfterChangeAndThePasswordGuard)
{
    auto *w = Windows::Show<frmVoucherNumbering>();
    SaveWindowPng(w, QStringLiteral("frmVoucherNumbering"));
    // No voucher type is selected yet, so there is nothing to change or confirm.
    EXPECT_FALSE(w->cboVoucherNumbering->isEnabled());
    EXPECT_FALSE(w->cmdOK->isEnabled());
    // The list shows the types in the engine's order, so an index there is also a row here.
    w->lstVoucherType->setCurrentRow(VoucherNumberingStore::VoucherTypes().indexOf(QStringLiteral("SaleReturn")));
    EXPECT_EQ(w->txtVoucherNumbering->text(), QStringLiteral("Automatic"));
    // OK becomes available through Change; picking a type alone just shows its present mode.
    w->cmdChange->click();
    EXPECT_TRUE(w->cmdOK->isEnabled());
    w->cboVoucherNumbering->setCurrentIndex(w->cboVoucherNumbering->findText(QStringLiteral("TypeWise")));
    w->cmdOK->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("Voucher Numbering Changes Sucessfully")));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT SaleReturn FROM VoucherNumbering")).toString(), QStringLiteral("TypeWise"));
    // This type has no column to store a mode in, so Change is closed to it along with OK.
    w->lstVoucherType->setCurrentRow(VoucherNumberingStore::VoucherTypes().indexOf(QStringLiteral("Contra")));
    EXPECT_FALSE(w->cmdOK->isEnabled());
    EXPECT_FALSE(w->cmdChange->isEnabled());

    // Bill 17 with number 2: the number may turn into 17 only when the password is accepted, so it
    // tells whether renumbering ran.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, PurchaseBillNo, VchNo) VALUES (1, 'Sale', '17', 2)"));
    Settings::setValue(VoucherNumberingStore::PasswordSettingKey(), QString());
    // One answer is scripted before each call, which uses it up.
    InputBox::ScriptAnswer(QStringLiteral("guess"));
    w->lblSame_Click();
    EXPECT_TRUE(MsgBox::LastText().contains(QLatin1String("No renumbering password")));
    Settings::setValue(VoucherNumberingStore::PasswordSettingKey(), QStringLiteral("pw"));
    // A silent refusal leaves no text to look for, so the number of messages is compared before
    // and after.
    const size_t shownBefore = MsgBox::History().size();
    InputBox::ScriptAnswer(QStringLiteral("0"));
    w->lblSame_Click();
    EXPECT_EQ(MsgBox::History().size(), shownBefore);  // silent
    InputBox::ScriptAnswer(QStringLiteral("guess"));
    w->lblSame_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("invalid"));
    // Still 2 after three refused tries, each refused for a different reason.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = 1")).toInt(), 2);
    InputBox::ScriptAnswer(QStringLiteral("pw"));
    w->lblSame_Click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Update Sucessfully"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = 1")).toInt(), 17);
}

TEST_F(SettingsWindowsTest, TradingTitleSavedFromTheWindow)
{
    auto *w = Windows::Show<frmTradingSettings>();
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
    // The entry area stays closed until New is pressed, so a title can't be typed before the
    // window is ready to save it.
    EXPECT_FALSE(w->fraVoucher->isEnabled());
    // One button does three jobs, shown by its caption: New opens the entry area, Save stores a
    // new title and Update stores an opened one.
    w->cmdNew->click();
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Save"));
    // The second click is already a save. Without lines it is refused, and the window stays in the
    // same mode.
    w->cmdNew->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("No Item To Save")));
    w->txtTitleName->setText(QStringLiteral("Trading A/c 12.5%"));
    w->txtGPRatio->setText(QStringLiteral("12.5%"));
    w->cboSide->setCurrentIndex(1);
    w->txtSrNo->setText(QStringLiteral("2"));
    w->cboAccountName->setCurrentIndex(w->cboAccountName->findText(QStringLiteral("Sales")));
    // Moves the side, serial number and account into LV2. The two lists differ in name only by
    // case: LV2 holds the lines of the title being edited, lv1 the stored titles.
    w->cmdAddItem->click();
    ASSERT_EQ(w->LV2->topLevelItemCount(), 1);
    EXPECT_EQ(w->LV2->topLevelItem(0)->text(3), QStringLiteral("Sales"));
    SaveWindowPng(w, QStringLiteral("frmTradingSettings"));
    // A ratio that is no rate is refused naming the box, which takes the
    // cursor, and nothing is written; the figure typed is the one stored.
    w->cmdNew->click();
    EXPECT_TRUE(settingsShown(AmountText::NotARateMessage(QStringLiteral("GP Ratio"), QStringLiteral("12.5%"))));
    // Asks the window for its own focus control, which is known even when the window isn't the
    // active one.
    EXPECT_EQ(w->focusWidget(), w->txtGPRatio);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM TradingSettings")).toInt(), 0);
    w->txtGPRatio->setText(QStringLiteral("12.5"));
    // The added line outlives the refusal, so correcting the ratio is enough and the line needn't
    // be entered again.
    w->cmdNew->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("Trading Account Settings Saved")));
    // The title has key 1, so the refused saves used up no key.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT GPRatio FROM TradingSettings WHERE TitleID = 1")).toDouble(), 12.5);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&New"));
    ASSERT_EQ(w->lv1->topLevelItemCount(), 1);
    w->OpenTitle(0);
    EXPECT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    EXPECT_EQ(w->LV2->topLevelItemCount(), 1);
    EXPECT_EQ(w->txtTitleID->text(), QStringLiteral("1"));
}

TEST_F(SettingsWindowsTest, AddItemTakesTheAccountChosenNowAndRefusesNone)
{
    auto *w = Windows::Show<frmTradingSettings>();
    // New comes first because the entry area is disabled until then.
    w->cmdNew->click();
    // A good choice is made and added first, so that the window has an account id from an earlier
    // look-up when the box is emptied.
    w->cboAccountName->setCurrentIndex(w->cboAccountName->findText(QStringLiteral("Sales")));
    w->cmdAddItem->click();
    ASSERT_EQ(w->LV2->topLevelItemCount(), 1);
    // With no account to choose, the id of the earlier look-up is not reused.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
    // Fills the box again from the table, which has no accounts now, so there is no current
    // choice.
    w->LoadAllAccount();
    EXPECT_EQ(w->cboAccountName->count(), 0);
    w->cmdAddItem->click();
    // Still the one line from before: a click without an account adds nothing and gives the
    // message instead.
    EXPECT_EQ(w->LV2->topLevelItemCount(), 1);
    EXPECT_TRUE(settingsShown(QStringLiteral("Select an Account Name")));
}

TEST_F(SettingsWindowsTest, GstSettingsWindowAppliesTheConsultant)
{
    // With a single consultant in the table, the list has two entries: no consultant at 0 and this
    // one at 1.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Salesman"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Salesman (SalesmanName, OT1) VALUES ('Mehta & Co', 'ca@mehta.in')"));
    auto *w = Windows::Show<frmGSTSettings>();
    EXPECT_EQ(w->cboAdvocateName->currentText(), QStringLiteral(" ----N.A----"));
    w->cboAdvocateName->setCurrentIndex(1);
    w->chkFreezeData->setChecked(true);
    w->cmdApply->click();
    EXPECT_TRUE(settingsShown(QStringLiteral("Options Updated")));
    // The window is closed and opened again so that the values checked next come from the database
    // and not from controls still holding what was set.
    Windows::Close(w);
    w = Windows::Show<frmGSTSettings>();
    EXPECT_EQ(w->cboAdvocateName->currentText(), QStringLiteral("Mehta & Co"));
    // The label puts its own caption before the address, so the whole text is compared. The
    // address shown is the copy made by Apply.
    EXPECT_EQ(w->lblEmail->text(), QStringLiteral("Email : ca@mehta.in"));
    EXPECT_TRUE(w->chkFreezeData->isChecked());
    SaveWindowPng(w, QStringLiteral("frmGSTSettings"));
}

}  // namespace
