// A register design saved in the designer becomes an item of the Customized
// Reports menu at the next login; the item opens the real designed register
// with the design's name and no rows, and OK lists the period under the
// design's columns. A stock report design's item opens nothing.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "printing/ReportDesigns.h"
#include "printing/frmSaleGridRegister.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace custom_report_menu_test {

// Gives the test a company and its own writable copy of the design database, so that designs can
// be saved without touching the backup file they start from.
class CustomReportMenuTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const QString file = ProgramFolder::path(QStringLiteral("Customize/Query Manager.mdb"));
        // QFile::copy does not overwrite, so a file left in place would make the copy fail.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(ProgramFolder::path(QStringLiteral("DB/Razidudiru12_Backup.mdb")), file));
        // The copy takes over the permissions of its source, and a read-only source would leave a
        // database that cannot be saved to.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        gReportDesignDb.open(file);
    }
    void TearDown() override
    {
        // Windows go first, with their deferred deletes run at once, so that none is left when the
        // design database and then the company are closed.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gReportDesignDb.close();
        CompanyTest::TearDown();
    }
    // ASSERT_TRUE needs a function returning void; when it fails it ends this helper but not the
    // test that called it.
    static void save(const char *name, const char *format)
    {
        ReportDesigns::ReportDesign d;
        d.name = QString::fromLatin1(name);
        d.path = QStringLiteral("Register.rpt");
        d.kind = QStringLiteral("Sale Register");
        d.format = QString::fromLatin1(format);
        // Qty gets the heading Pieces, which no stock name would give, so finding it in the grid
        // shows that the design was used.
        d.columns = {{"Date", "Dated", "1200", "Left", "Date"}, {"Qty", "Pieces", "1200", "Right", "Numeric"}};
        ASSERT_TRUE(ReportDesigns::SaveReportDesign(gReportDesignDb, d, false).ok);
    }
};

TEST_F(CustomReportMenuTest, ASavedDesignIsAMenuItemThatOpensTheRegister)
{
    // The apostrophe checks that a name with a quote in it comes through saving, the menu and the
    // lookup unchanged.
    save("Tailor's Sales", "Register");
    save("Stock view", "Stock Report");
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (TransactionID, VoucherID, EntryDate, VchNo, TransactionType, "
                                   "SubType, Qty) VALUES (1, 1, '2025-06-10', 1, 'Sale', 'Target', 3)"));
    MDIForm1 main;
    main.show();
    main.MnuItemEnable();
    UserRights::ApplyUserRights(&main);  // the next login
    QAction *item = main.menuAction(QStringLiteral("mnuCMReports(1)"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Tailor's Sales"));
    EXPECT_TRUE(main.menuAction(QStringLiteral("mnuCustomizeReport"))->isVisible());

    // The command counts as handled and returns true although the stock design opens no window.
    EXPECT_TRUE(main.RunMenuCommand(QStringLiteral("mnuCMReports(2)")));
    EXPECT_EQ(Windows::Find(QStringLiteral("frmSaleGridRegister")), nullptr);

    EXPECT_TRUE(main.RunMenuCommand(QStringLiteral("mnuCMReports(1)")));
    auto *w = Windows::Find<frmSaleGridRegister>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("Tailor's Sales"));
    EXPECT_EQ(w->txtReportName->text(), QStringLiteral("Tailor's Sales"));
    EXPECT_EQ(w->Grid->ItemCount(), 0);  // nothing loads before OK
    // The period runs from April 2025 to March 2026 and so takes in the voucher of 10 June 2025.
    w->period->dtpFromDate->setDate(QDate(2025, 4, 1));
    w->period->dtpToDate->setDate(QDate(2026, 3, 31));
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->ItemCount(), 1);
    EXPECT_EQ(w->Grid->ColHeading(2), QStringLiteral("Pieces"));
    EXPECT_EQ(w->Grid->CellText(0, 1), QStringLiteral("10-06-2025"));
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("3"));
}

}  // namespace custom_report_menu_test
