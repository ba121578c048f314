// The HSN windows reached from both menus: GSTR-1 entries 9 and 21 and
// GSTR-2 entry 11, OK, the blank-code heading, and each export.
#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include "GstFixture.h"
#include "GstMenuChoice.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "gst/GstKinds.h"
#include "gst/HsnSummaries.h"
#include "common/VoucherOpeners.h"
#include "gst/frmGSTHSNDateWise.h"
#include "gst/frmGSTHSNQtySummary.h"
#include "gst/frmGSTHSNSummary.h"
#include "gst/frmGSTReport1.h"
#include "gst/frmGSTReport2.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gst_test {

namespace {

// Drives the HSN windows the way a user does: choose a menu entry, press OK, read the grid and
// totals, then export. SetUp stores one voucher with three VAT rows, two of kind Sale (one with a
// blank HSN code) and one of kind Purchase, so the kind list a menu writes decides which rows
// appear. Sales give two rows worth 1,100.00 taxable, purchases a single row. The tests rely on
// Windows::Find returning the open window, and on the UrlOpener and MsgBox histories to see what
// an export opened and reported.
class HsnWindowsTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        openYear2024();
        voucher({{"VoucherID", 1}, {"TransactionType", "Sale"}, {"SubType", "GST Entry"}, {"EntryDate", "2025-01-15"}});
        // All rows hang on voucher 1, whatever their kind. IGST follows from the taxable amount at
        // 18 percent, so 1000 carries 180.
        auto row = [this](const char *kind, const QVariant &code, double taxable) {
            vat({{"VoucherID", 1}, {"TransactionType", kind}, {"EntryDate", "2025-01-15"}, {"HSNCode", code},
                 {"IGSTPercentage", 18.0}, {"TaxableAmt", taxable}, {"IGSTAmount", taxable * 0.18}});
        };
        row("Sale", "6203", 1000);
        row("Sale", "", 100);
        row("Purchase", "6204", 500);
    }
};

}  // namespace

TEST_F(HsnWindowsTest, HsnWindowsFromBothMenus)
{
    auto *menu1 = Windows::Show<frmGSTReport1>();
    ChooseEntry(menu1, 9);
    auto *hsn = Windows::Find<frmGSTHSNDateWise>();
    ASSERT_NE(hsn, nullptr);
    EXPECT_EQ(hsn->windowTitle(), QStringLiteral("HSN Report"));
    hsn->cmdOK->click();
    // Stops here on a wrong count, because the lines below read rows 0 and 1 directly.
    ASSERT_EQ(hsn->rows().size(), 2);
    EXPECT_EQ(hsn->Label1->text(), QStringLiteral("1 Errors ! HSN Code can't be blank"));
    // The row with the blank code comes first and its code cell is red. The 6203 row below sets no
    // colour, so its value is an invalid QColor.
    EXPECT_EQ(hsn->Lv1->model()->data(hsn->Lv1->model()->index(0, 5), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(hsn->Lv1->model()->data(hsn->Lv1->model()->index(1, 5), Qt::ForegroundRole).value<QColor>().isValid());
    // 1000 + 100; the purchase of 500 stays out.
    EXPECT_EQ(hsn->totals.at(1)->text(), QStringLiteral("1,100.00"));
    hsn->cmdcsv->click();
    EXPECT_EQ(QDir(ProgramFolder::path(QStringLiteral("gst returns"))).entryList({"hsn*.csv"}, QDir::Files).size(), 1);
    SaveWindowPng(hsn, QStringLiteral("gst_frmGSTHSNDateWise"));

    ChooseEntry(menu1, 21);
    auto *summary = Windows::Find<frmGSTHSNSummary>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->txtTranType->text(), GstKinds::kSaleList);
    summary->cmdOK->click();
    ASSERT_EQ(summary->rows().size(), 2);
    auto *menu2 = Windows::Show<frmGSTReport2>();
    ChooseEntry(menu2, 11);
    // The pointer found through the first menu is still good: the second menu reuses the open
    // window and only rewrites its kind box.
    EXPECT_EQ(summary->txtTranType->text(), GstKinds::kPurchaseList);
    EXPECT_EQ(summary->windowTitle(), QStringLiteral("HSN CODE SUMMARY"));
    EXPECT_EQ(summary->Label1->text(), QStringLiteral("Date wise HSN Codes Sale Report"));
    EXPECT_EQ(summary->rows().size(), 2);  // until OK
    summary->cmdOK->click();
    // With the purchase kinds only the 6204 row is left.
    ASSERT_EQ(summary->rows().size(), 1);
    EXPECT_EQ(summary->cell(0, HsnSummaries::DwHsn), QStringLiteral("6204"));
    EXPECT_EQ(summary->totals.at(0)->text(), QStringLiteral("0.00"));
    summary->cmdExcel->click();
    ASSERT_FALSE(UrlOpener::History().empty());
    EXPECT_TRUE(UrlOpener::History().back().endsWith(QLatin1String(".xlsx")));
    SaveWindowPng(summary, QStringLiteral("gst_frmGSTHSNSummary"));
    ExpectOnlyWrittenFiles();
}

TEST_F(HsnWindowsTest, QuantityRegisterLoadsExportsAndReopensByEnter)
{
    auto *menu1 = Windows::Show<frmGSTReport1>();
    ChooseEntry(menu1, 22);
    auto *reg = Windows::Find<frmGSTHSNQtySummary>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->windowTitle(), QStringLiteral("GST REGISTER"));
    EXPECT_EQ(reg->txtTranType->text(), GstKinds::kSaleList);
    // Enter on an empty list does nothing.
    reg->Lv1->setFocus();
    // sendEvent delivers the key at once, without an event loop. No row is loaded yet, and the
    // later counts of exactly one opened file and one message also show that this key caused
    // neither.
    QKeyEvent none(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(reg->Lv1, &none);
    reg->cmdOK->click();
    ASSERT_EQ(reg->rows().size(), 2);
    EXPECT_EQ(reg->totals.at(1)->text(), QStringLiteral("1,100.00"));
    reg->cmdExcel->click();
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_TRUE(UrlOpener::History().back().contains(QLatin1String("HSNQtySummary")));
    // The file is named to the user with its path.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The file has been written:\r") + UrlOpener::History().back());
    // Emptied so that the check at the end sees only messages raised by the Enter key.
    MsgBox::History().clear();
    SaveWindowPng(reg, QStringLiteral("gst_frmGSTHSNQtySummary"));

    // Loaders are registered program-wide, so the real one is kept here and put back after the key
    // press; otherwise later tests would open vouchers through a lambda whose captured variable is
    // gone.
    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf(QStringLiteral("GST Entry"));
    qint64 opened = 0;
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), [&opened](qint64 id) { opened = id; });
    reg->activateWindow();
    QApplication::setActiveWindow(reg);
    reg->Lv1->setFocus();
    // Either row would do, since both sale rows belong to voucher 1.
    reg->Lv1->setCurrentIndex(reg->Lv1->model()->index(1, 1));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(reg->Lv1, &press);
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), real);
    // The variable started at 0, so 1 proves that the loader ran and was given the voucher's id.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
}

}  // namespace gst_test
