// The address book window wired to its rules: opened with Ctrl+A from the
// main window, searched by typing, an account opened in the master for
// update with Enter, Esc through its panels, F8's period panel, the
// recipient list and the labels.

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include "app/MDIForm1.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/frmAccounts.h"
#include "masters/AddressBookWorkbook.h"
#include "masters/frmAddressBook.h"
#include "common/Settings.h"
#include "support/TestEnv.h"
#include "support/MainWindowTest.h"
#include "support/XlsxTestBook.h"
#include "ui/controls/period/PeriodPanel.h"

namespace {

// Sends one key press straight to a widget with sendEvent, so its handlers have run by the time
// this returns. Only the press is sent, no release, and the event can live on the stack because
// sendEvent does not take ownership. The text argument is what a handler that reads the typed
// character sees, so letters must pass it.
void abKey(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// Gives each test three known accounts in one financial year and closes the windows afterwards.
// Listed by name the accounts stand as Anand (13), Rakesh (12), Ramesh (11), the reverse of their
// ids, so a row number in a test is never an id.
class AddressBookWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        // The only year in the books; the period panel's dates and the completion of short dates
        // are checked against it.
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')"));
        // Read from the group's own row, so that the name stored in the accounts agrees with group
        // id 16 whatever the company's data calls it.
        const QString debtors =
            gCompanyDb.scalar(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = 16")).toString();
        // OpBal is the amount without a sign and OpBal1 the same amount signed by its side: 200
        // with C is -200, 1500 with D is 1500. Rakesh Stores has no mobile, which leaves it out of
        // the recipients even while it is ticked.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, PrintName, AccountsGroupID, AccountsGroupName, "
                                       "City, mobile, OpBal, DC, OpBal1, Tag) VALUES "
                                       "(11, 'Ramesh Traders', 'Ramesh Traders', 16, ?, 'Pune', '9822000001', 1500, 'D', 1500, 'Y'), "
                                       "(12, 'Rakesh Stores', 'Rakesh Stores', 16, ?, 'Mumbai', '', 0, 'C', 0, 'Y'), "
                                       "(13, 'Anand & Co', 'Anand & Co', 16, ?, 'Pune', '9822000003', 200, 'C', -200, 'Y')"),
                        {debtors, debtors, debtors});
    }
    // The windows go before the base fixture takes its own state down, so none stays open over it
    // or is carried into the next test.
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
};

TEST_F(AddressBookWindowTest, CtrlAOpensItAndTypingSearches)
{
    MDIForm1 frame;
    frame.show();
    frame.MnuItemEnable();
    QAction *account = frame.menuAction(QStringLiteral("Account"));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    // Stops here when the menu leaves the item disabled; going on would only show up as a missing
    // window further down.
    ASSERT_TRUE(account->isEnabled());
    account->trigger();
    auto *w = Windows::Find<frmAddressBook>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ADRESS BOOK");
    EXPECT_EQ(w->ListCount(), 3);
    EXPECT_EQ(w->lblCount->text(), "3");
    EXPECT_EQ(w->ListText(0, 0), "Anand & Co");
    // The opening is shown unsigned with two decimals and its side: the stored 200 with C becomes
    // "200.00 Cr.".
    EXPECT_EQ(w->ListText(0, 5), "200.00 Cr.");
    EXPECT_EQ(w->IsTicked(0), true);
    // The recipients: the non-empty mobiles of the ticked rows.
    EXPECT_EQ(w->txtMobileNumbers->text(), "9822000003,9822000001");
    SaveWindowPng(&frame, QStringLiteral("frmAddressBook_in_frame"));

    // Letters typed in the list extend the first search box; Backspace empties it.
    w->Lv1->setFocus();
    abKey(w->Lv1, Qt::Key_R, "r");
    abKey(w->Lv1, Qt::Key_A, "a");
    // The m decides the search: "ra" still fits both Rakesh and Ramesh, "ram" only Ramesh. The
    // letters are small, so the match ignores case.
    abKey(w->Lv1, Qt::Key_M, "m");
    EXPECT_EQ(w->txtSearch1->text(), "ram");
    ASSERT_EQ(w->ListCount(), 1);
    EXPECT_EQ(w->ListText(0, 0), "Ramesh Traders");
    abKey(w->Lv1, Qt::Key_Backspace);
    EXPECT_EQ(w->txtSearch1->text(), "");
    EXPECT_EQ(w->ListCount(), 3);

    // Unticking all unticks every row; a new search ticks them again.
    w->chkSelectAll->click();
    EXPECT_EQ(w->IsTicked(1), false);
    EXPECT_TRUE(w->TickedIds().isEmpty());
    EXPECT_EQ(w->txtMobileNumbers->text(), "");
    // The second box searches the city: "pu" fits Pune, which leaves Anand (13) and Ramesh (11).
    // The ids come back in list order, hence 13 before 11.
    w->txtSearch2->setText(QStringLiteral("pu"));
    EXPECT_EQ(w->ListCount(), 2);
    EXPECT_EQ(w->TickedIds(), QList<qint64>({13, 11}));
    // The box is not a mirror of the rows: both found rows are ticked again while it stays as the
    // user left it.
    EXPECT_FALSE(w->chkSelectAll->isChecked());
}

TEST_F(AddressBookWindowTest, EnterOpensTheAccountForUpdateAndEscClosesPanelByPanel)
{
    auto *w = Windows::Show<frmAddressBook>();
    ASSERT_NE(w, nullptr);
    // Row 2 is the last of the three names in order, so the Up key below has a row to move to and
    // Down comes back to it.
    w->SelectRow(2);
    EXPECT_EQ(w->lblAccountName->text(), "Ramesh Traders");
    EXPECT_EQ(w->lblCity->text(), "Pune");
    // The details follow the row the keys make current, the one Enter opens.
    abKey(w->Lv1, Qt::Key_Up);
    EXPECT_EQ(w->lblAccountName->text(), "Rakesh Stores");
    EXPECT_EQ(w->lblCity->text(), "Mumbai");
    abKey(w->Lv1, Qt::Key_Down);
    EXPECT_EQ(w->lblAccountName->text(), "Ramesh Traders");
    abKey(w->Lv1, Qt::Key_Return);
    auto *acc = Windows::Find<frmAccounts>();
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->txtAccountName->text(), "Ramesh Traders");
    EXPECT_EQ(acc->cmdAdd->text(), "&Update");
    // The two globals tell the account master who opened it and which record to load; 11 is the id
    // behind the row, not its position.
    EXPECT_EQ(gOpenContext, "AddressBook");
    EXPECT_EQ(gOpenRecordID, 11);
    Windows::Close(acc);

    // All three panels are open at once, so the presses of Esc below show the order in which they
    // close: search first, then export.
    w->cmdSearch->click();
    w->cmdExport->click();
    w->cmdImport->click();
    EXPECT_TRUE(w->fraSearch->isVisible());
    EXPECT_TRUE(w->fraExport->isVisible());
    SaveWindowPng(w, QStringLiteral("frmAddressBook_panels"));
    abKey(w->Lv1, Qt::Key_Escape);
    EXPECT_FALSE(w->fraSearch->isVisible());
    EXPECT_TRUE(w->fraExport->isVisible());
    // This Esc goes to the window itself, the earlier one to the list, so both ways of receiving
    // the key are covered.
    abKey(w, Qt::Key_Escape);
    EXPECT_FALSE(w->fraExport->isVisible());
    EXPECT_TRUE(w->fraImport->isVisible());
    abKey(w, Qt::Key_Escape);  // only the import panel is left: Esc closes the window
    // A deleteLater is carried out only when its event is delivered, and no event loop runs here.
    // Without this flush the lookup could still meet the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find<frmAddressBook>(), nullptr);
}

// The list follows the accounts saved while it is open: one made through F3
// appears (ticked, as every new row), one changed in the master shows its new
// opening, and the user's unticked rows and current row stay as they were.
TEST_F(AddressBookWindowTest, AccountsSavedFromItAppearInTheList)
{
    // The whole scenario runs once for each screen size on the same database, so every pass must
    // first undo the account the previous one added.
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        // The fixture's ids end at 13, so this removes just the account saved by the previous pass
        // and the list starts with three rows again.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID > 13"));
        const auto frame = OpenMainWindow(screen);
        auto *w = Windows::Show<frmAddressBook>();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->ListCount(), 3);
        // One row is unticked and another made current before anything is saved, so the refresh
        // has a user's choices it could lose.
        w->SetTicked(0, false);  // Anand & Co
        w->SelectRow(2);         // Ramesh Traders

        abKey(w->Lv1, Qt::Key_F3);
        auto *acc = Windows::Find<frmAccounts>();
        ASSERT_NE(acc, nullptr);
        acc->txtAccountName->setText(QStringLiteral("Bharat Cloth House"));
        // Setting the text from code moves no focus, so the leaving of each box is sent by hand to
        // run whatever the form does then. The same event object serves both boxes.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(acc->txtAccountName, &out);
        acc->cboAccountsGroupName->setCurrentText(
            gCompanyDb.scalar(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = 16")).toString());
        QApplication::sendEvent(acc->cboAccountsGroupName, &out);
        if (acc->cboState->currentText().isEmpty())
            acc->cboState->setEditText(QStringLiteral("Maharashtra"));
        acc->cmdAdd->click();
        ASSERT_EQ(MsgBox::LastText(), QStringLiteral("New Account has been Added."));
        QCoreApplication::processEvents();
        SaveWindowPng(frame.get(), QStringLiteral("frmAddressBook_after_new_account_%1").arg(screen.width()));
        // The closed master is really deleted before the next one opens, so that the later lookup
        // by type can find only the new window.
        Windows::Close(acc);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        ASSERT_EQ(w->ListCount(), 4);
        EXPECT_EQ(w->lblCount->text(), "4");
        // Bharat sorts between Anand and Rakesh and takes row 1, which pushes Ramesh from row 2 to
        // row 3. That is why the current row is checked by its name and not by a number.
        EXPECT_EQ(w->ListText(1, 0), "Bharat Cloth House");
        EXPECT_TRUE(w->IsTicked(1));
        EXPECT_FALSE(w->IsTicked(0)) << "the user's untick is kept";
        ASSERT_GE(w->CurrentRow(), 0);
        EXPECT_EQ(w->ListText(w->CurrentRow(), 0), "Ramesh Traders");

        // Ramesh Traders' opening changed in the master.
        abKey(w->Lv1, Qt::Key_Return);
        acc = Windows::Find<frmAccounts>();
        ASSERT_NE(acc, nullptr);
        // Guards the save below: in adding mode the button would try to make another account
        // instead of changing this one.
        ASSERT_EQ(acc->cmdAdd->text(), "&Update");
        acc->txtOpBal->setText(QStringLiteral("2500"));
        if (acc->cboState->currentText().isEmpty())
            acc->cboState->setEditText(QStringLiteral("Maharashtra"));
        acc->cmdAdd->click();
        QCoreApplication::processEvents();
        Windows::Close(acc);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const int ramesh = w->CurrentRow();
        ASSERT_GE(ramesh, 0);
        EXPECT_EQ(w->ListText(ramesh, 0), "Ramesh Traders");
        EXPECT_EQ(w->ListText(ramesh, 5), "2500.00 Dr.") << MsgBox::LastText().toStdString();
        SaveWindowPng(frame.get(), QStringLiteral("frmAddressBook_after_update_%1").arg(screen.width()));
        // The windows are closed and deleted while the main window of this pass still exists; it
        // goes at the end of the loop body.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AddressBookWindowTest, F8ShowsThePeriodOfTheWholeYearForTheAccount)
{
    auto *w = Windows::Show<frmAddressBook>();
    EXPECT_EQ(w->period->txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w->period->txtToDate->text(), "31-03-2026");
    w->SelectRow(1);
    abKey(w->Lv1, Qt::Key_F8);
    EXPECT_TRUE(w->fraDateRange->isVisible());
    EXPECT_EQ(w->lblName->text(), "Rakesh Stores");
    EXPECT_EQ(w->txtAccountID->text(), "12");
    EXPECT_EQ(w->txtMeaserment->text(), "N.A");
    // A typed short date is completed into the year and handed to its picker.
    w->period->txtFromDate->setText(QStringLiteral("7.5"));
    // "7.5" is read as day 7, month 5. May falls in the 2025 part of the year from 1 April 2025 to
    // 31 March 2026, which gives 07-05-2025. The text "\r" is what a real Return key carries.
    abKey(w->period->txtFromDate, Qt::Key_Return, "\r");
    EXPECT_EQ(w->period->txtFromDate->text(), "07-05-2025");
    EXPECT_EQ(w->period->dtpFromDate->date(), QDate(2025, 5, 7));
    // The ledger window is installed: its OK hands the account over.
    EXPECT_TRUE(w->cmdOK1->isEnabled());
    SaveWindowPng(w, QStringLiteral("frmAddressBook_period"));
}

TEST_F(AddressBookWindowTest, LabelsStageTheTickedAccountsAndSmsCountsTheMessage)
{
    auto *w = Windows::Show<frmAddressBook>();
    w->SetTicked(1, false);
    w->cmdLabel_Click();
    // The labels are staged in the catalogue database, not in the company's. Row 1, Rakesh Stores,
    // was unticked, so the names of the other two remain, in list order.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT group_concat(t2, '|') FROM Printing")).toString(), "Anand & Co|Ramesh Traders");

    w->cmdSMS->click();
    EXPECT_TRUE(w->fraSMS->isVisible());
    // 160 characters is the edge where the count has already moved on to 2 messages.
    w->txtMessage->setPlainText(QString(160, QLatin1Char('x')));
    EXPECT_EQ(w->lblLength->text(), " 160");
    EXPECT_EQ(w->lblSMS->text(), "2");
    // No gateway set: the send fails with the SMS error, the status stays.
    const QString status = w->lblStatus->text();
    w->cmdSendSMS->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith("Sorry there is some error while sending sms"));
    EXPECT_EQ(w->lblStatus->text(), status);
}

TEST_F(AddressBookWindowTest, ExportThenImportThroughThePanels)
{
    auto *w = Windows::Show<frmAddressBook>();
    w->cmdExport->click();
    // With this option only ticked rows are exported. Unticking row 0 leaves Rakesh and Ramesh, so
    // the workbook has three rows with its heading.
    w->optSelected->setChecked(true);
    w->SetTicked(0, false);
    w->cmdExportData->click();
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    // The export hands its finished file to the opener, whose history is where the test learns the
    // path.
    const QString exported = UrlOpener::History().back();
    EXPECT_TRUE(exported.endsWith(".xlsx"));

    // The workbook chosen in the import panel fills the row count.
    w->cmdImport->click();
    // The answer must be set before the click, because the click itself asks for the file.
    FileDialogs::ScriptPath(exported);
    w->cmdSelectExcelFile->click();
    EXPECT_EQ(w->txtPath->text(), exported);
    EXPECT_EQ(w->txtNoofRecords->text(), "3");  // heading and two accounts
    // Makes the books differ from the workbook, which was exported with Pune, so the overwrite has
    // a visible change to bring back.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET City = 'Changed' WHERE AccountID = 11"));
    w->optOverwrite->setChecked(true);
    w->cmdImportData->click();
    EXPECT_EQ(MsgBox::LastText(), "2 records sucessfully fetched");
    EXPECT_FALSE(w->fraImport->isVisible());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT City FROM Account WHERE AccountID = 11")).toString(), "Pune");

    // An old binary workbook is named as such.
    const QString xls = QFileInfo(exported).absolutePath() + "/old.xls";
    QFile f(xls);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    f.close();
    FileDialogs::ScriptPath(xls);
    w->cmdSelectExcelFile->click();
    EXPECT_TRUE(MsgBox::LastText().contains(".xlsx"));
    // With no count the import stops at that check, before the chosen file matters.
    w->txtNoofRecords->clear();
    w->optNew->setChecked(true);
    w->cmdImportData->click();
    EXPECT_EQ(MsgBox::LastText(), "Enter No. of record");

    // A workbook past the installation's cap is named as too large, and
    // importing it stores nothing; the window stays up.
    Settings::setValue(QStringLiteral("Workbooks/MaxPartMiB"), 1);
    const QString large = QFileInfo(exported).absolutePath() + "/large.xlsx";
    // 3 << 20 is 3 MiB, three times the cap of 1 MiB set above.
    XlsxTestBook::Write(large, {{"xl/worksheets/sheet1.xml", {}, 3 << 20}});
    FileDialogs::ScriptPath(large);
    w->cmdSelectExcelFile->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith("The workbook is too large")) << MsgBox::LastText().toStdString();
    const qint64 accounts = gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Account")).toLongLong();
    // Typed by hand so that the import gets past its check for a record count and reaches the
    // workbook itself, which must be refused there as well.
    w->txtNoofRecords->setText("5");
    w->cmdImportData->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith("The workbook is too large")) << MsgBox::LastText().toStdString();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Account")).toLongLong(), accounts);
}

}  // namespace
