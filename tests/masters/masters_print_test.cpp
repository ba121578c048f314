// The address book's labels through the report renderer: the shipped Labels
// layout, or the label formats' dialog.

#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/frmAddressBook.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/frmPrint1.h"
#include "printing/frmPrintBill.h"
#include "support/TestEnv.h"
#include "PreviewTexts.h"

namespace masters_print_test {

// Presses the address book's label button and reads back the text of the preview that opens. One
// test takes both routes in turn: with no 'Labels' format in the catalogue the click leads
// straight to frmPrint1, and once a Design row of that kind exists it leads to frmPrintBill, whose
// preview button opens frmPrint1. Windows are looked up by type, so those of the first route are
// closed before the second begins.
class MastersPrintTest : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base setup runs first because the statements after it use gCompanyDb.
        CompanyTest::SetUp();
        gCompanyDb.exec("DELETE FROM Company");
        gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, City, mobile, email) "
                        "VALUES ('Test Tailors', 'Main Rd', 'Pune', '9800000001', 'shop@x.in')");
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test early with its windows still open; they are closed here,
        // ahead of the base teardown.
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
};

TEST_F(MastersPrintTest, LabelsOfTheTickedAccountsPreviewThroughTheShippedLayout)
{
    gCompanyDb.exec("DELETE FROM Account");
    QStringList names;
    // The padding makes name order equal number order; unpadded, "Party 10" would sort before
    // "Party 2".
    for (int i = 1; i <= 25; ++i) {
        names << QStringLiteral("Party %1").arg(i, 2, 10, QLatin1Char('0'));
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, PrintName, AccountsGroupID, Address, City, OT24, mobile, OT21) "
                        "VALUES (?, ?, ?, 16, 'Camp Road', 'Pune', '411001', '98220000', '27ABCDE1234F1Z5')",
                        {i, names.last(), names.last()});
    }
    auto *w = Windows::Show<frmAddressBook>();
    ASSERT_TRUE(w->cmdLabel->isEnabled());
    // Row 0 is Party 01. The window opens with the accounts ticked, so 24 of the 25 remain.
    w->SetTicked(0, false);
    w->cmdLabel->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(preview->layoutPath().endsWith("Reports/Labels.rpt"));
    EXPECT_EQ(preview->zoom(), 115);
    const QStringList texts = PreviewTexts(*preview->document());
    EXPECT_FALSE(texts.contains("Party 01"));  // not ticked
    for (int i = 1; i < names.size(); ++i)
        EXPECT_TRUE(texts.contains(names[i])) << names[i].toStdString();
    EXPECT_TRUE(texts.contains("27ABCDE1234F1Z5"));
    EXPECT_TRUE(texts.contains("Test Tailors"));
    // Twenty-four labels, three across and seven rows a sheet: two pages.
    EXPECT_EQ(preview->pageCount(), 2);
    SaveWindowPng(preview, "frmPrint1_labels");
    EXPECT_TRUE(Report::RenderPage(*preview->document(), 0, 1.0).save(TestOutputDir() + "/labels_page1.png"));
    Windows::CloseAll();

    // With a label format the dialog of the kind "Labels" takes over (read
    // when the window opens).
    gCatalogDb.exec("INSERT INTO Design (TransactionType, DesignName, path) VALUES ('Labels', 'Sheet of 21', 'Reports/Labels.rpt')");
    w = Windows::Show<frmAddressBook>();
    w->cmdLabel->click();
    EXPECT_EQ(Windows::Find<frmPrint1>(), nullptr);
    auto *dlg = Windows::Find<frmPrintBill>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(gPrintFormatType, "Labels");
    ASSERT_EQ(dlg->cboFormat->count(), 1);
    EXPECT_EQ(dlg->cboFormat->itemText(0), "Sheet of 21");
    // QComboBox emits activated for a user's choice, not for an index set by code, so the test
    // sends it itself.
    emit dlg->cboFormat->activated(0);  // the user picks the format
    dlg->cmdPreview->click();
    preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(PreviewTexts(*preview->document()).contains("Party 25"));
    // The global outlives the dialog; clearing it keeps the kind from carrying over into later
    // tests.
    gPrintFormatType.clear();
}

}  // namespace masters_print_test
