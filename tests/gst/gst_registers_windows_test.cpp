// The three GST register windows driven from the GSTR-1 and GSTR-2 menus:
// the kinds the menus write, OK in both views, the red returns, Enter and
// double-click reopening a voucher, the class boxes and each Excel export.
#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include "GstFixture.h"
#include "GstMenuChoice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "gst/GstKinds.h"
#include "gst/GstRegisters.h"
#include "gst/frmGSTRegister.h"
#include "gst/frmGSTRegisterBillWise.h"
#include "gst/frmGSTRegisterDateWiseSale.h"
#include "gst/frmGSTReport1.h"
#include "gst/frmGSTReport2.h"
#include "ui/controls/period/PeriodPanel.h"

namespace gst_test {

namespace {

// Each test starts from the same June 2025 book: sale bill 1 at two rates, its return, an
// inter-state sale and one purchase. The expected counts and totals are worked out from these
// rows, so a changed amount, date or region here moves figures in all three tests.
class RegisterWindowsTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before anything is written to the database.
        if (HasFatalFailure())
            return;
        // The stored year and the two globals are set to the same dates, so code reading either
        // one sees the year that holds the test's periods.
        gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = '2025-04-01', EndDate = '2026-03-31'"));
        gFYStart = QDate(2025, 4, 1);
        gFYEnd = QDate(2026, 3, 31);
        // Account 1 is cleared first, so the insert cannot collide with a row already under that
        // ID.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = 1"));
        Insert(gCompanyDb, "Account", {{"AccountID", 1}, {"AccountName", "Ram Tailors"}, {"OT21", "27AAAPL1234C1Z5"}});
        // Writes the voucher row of a bill, with the tax halved between SGST and CGST. The amounts
        // are positive for a return too: 1000 and 120 give a stored total of 1120 for bill 2.
        auto bill = [this](qint64 id, const char *kind, const char *date, double basic, double tax) {
            voucher({{"VoucherID", id}, {"TransactionType", kind}, {"SubType", "GST Entry"}, {"EntryDate", date},
                     {"VchNo", id}, {"PurchaseBillNo", QStringLiteral("S/%1").arg(id)}, {"PartyID", 1},
                     {"PartyName", "Ram Tailors"}, {"BasicAmount", basic}, {"SGSTAmount", tax / 2},
                     {"CGSTAmount", tax / 2}, {"TotalAmount", basic + tax}, {"VatAmount", tax}});
        };
        // Writes one tax row of a bill. Dividing by 200 takes half the rate as a percentage, so
        // 500 at 12 gives 30 each of CGST and SGST. Unlike the voucher row, a return's taxable
        // amount is passed in negative. IGSTAmount is left unset, which the hidden-column check of
        // the bill-wise test relies on.
        auto row = [this](qint64 id, const char *kind, const char *date, double rate, double taxable, const char *region) {
            vat({{"VoucherID", id}, {"TransactionType", kind}, {"EntryDate", date}, {"VchNo", id},
                 {"PurchaseBillNo", QStringLiteral("S/%1").arg(id)}, {"PartyID", 1}, {"PartyName", "Ram Tailors"},
                 {"IGSTPercentage", rate}, {"CGSTPercentage", rate / 2}, {"SGSTPercentage", rate / 2},
                 {"TaxableAmt", taxable}, {"CGSTAmount", taxable * rate / 200}, {"SGSTAmount", taxable * rate / 200},
                 {"TotalAmount", 0.0}, {"Region", region}, {"InputTaxCredit", "Y"}});
        };
        bill(1, "Sale", "2025-06-10", 1000, 120);
        // Two rates on one bill tell a list by bill from a list by tax row: bill 1 takes one line
        // in the first and two in the second.
        row(1, "Sale", "2025-06-10", 5, 500, "Local");
        row(1, "Sale", "2025-06-10", 12, 500, "Local");
        bill(2, "Sale Return", "2025-06-12", 1000, 120);
        row(2, "Sale Return", "2025-06-12", 12, -1000, "Local");
        bill(3, "Sale", "2025-06-20", 300, 54);
        // The one Central row, so clearing an inter-state box removes this bill and no other. Its
        // voucher also has the latest date in the book.
        row(3, "Sale", "2025-06-20", 18, 300, "Central");
        bill(4, "Purchase", "2025-06-15", 800, 40);
        row(4, "Purchase", "2025-06-15", 5, 800, "Local");
    }
    void choose(GstMenuWindow *menu, int code) { ChooseEntry(menu, code); }
    // Double-clicks the second cell of a list's row.
    static void DoubleClickLine(QTableView *list, int row)
    {
        // The rectangle is in viewport coordinates, so the click must go to the viewport and not
        // to the list itself. Column 0 would not serve, as the bill register hides it and a hidden
        // column has no area to hit.
        DoubleClickAt(list->viewport(), list->visualRect(list->model()->index(row, 1)).center());
    }
    // The ASSERT macros need a function returning void, and a refused date leaves this helper
    // only, not the test that called it.
    void setPeriod(GstSectionWindow *w, const QDate &from, const QDate &to)
    {
        ASSERT_TRUE(w->dtpFromDate->setDate(from));
        ASSERT_TRUE(w->dtpToDate->setDate(to));
    }
    static QString heading(QTableView *list, int c) { return list->model()->headerData(c, Qt::Horizontal).toString(); }
};

}  // namespace

// One window is taken through the whole test, so the period, boxes and rows left by a step are the
// starting point of the next. Moving a step changes what the later ones should find.
TEST_F(RegisterWindowsTest, BillRegisterFromBothMenus)
{
    auto *menu1 = Windows::Show<frmGSTReport1>();
    choose(menu1, 15);
    auto *reg = Windows::Find<frmGSTRegister>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->windowTitle(), QStringLiteral("GST REGISTER"));
    EXPECT_EQ(reg->lblHeader->text(), QStringLiteral("GST BILL REGISTER"));
    EXPECT_EQ(reg->lblHeader1->text(), QStringLiteral("Tax % Wise GST Bill Register"));
    EXPECT_EQ(reg->txtTranType->text(), GstKinds::kSaleList);
    EXPECT_EQ(reg->chkSaleReturn->text(), QStringLiteral("Sale Return / Cr. Note"));
    EXPECT_TRUE(reg->chkSaleReturn->isChecked());
    EXPECT_FALSE(reg->chkExpand->isChecked());
    // Before OK: eleven headings, no rows, the period on the last voucher's date.
    EXPECT_EQ(reg->Lv1->model()->columnCount(), 11);
    EXPECT_EQ(reg->Lv1->model()->rowCount(), 0);
    EXPECT_EQ(reg->txtFromDate->text(), QStringLiteral("20-06-2025"));
    EXPECT_TRUE(reg->Lv1->isColumnHidden(0));

    setPeriod(reg, QDate(2025, 6, 1), QDate(2025, 6, 30));
    reg->cmdOK->click();
    // Bills 1, 2 and 3, with the two rates of bill 1 folded into one line. Bill 4 is a purchase
    // and stays out.
    ASSERT_EQ(reg->rows().size(), 3);
    EXPECT_EQ(reg->Lv1->model()->columnCount(), 12);
    EXPECT_FALSE(reg->ProgressBar1->isVisible());
    // Row 1 is the return. Its voucher stores 1120 as a positive figure, so the minus sign comes
    // from the register.
    EXPECT_EQ(reg->cell(1, GstRegisters::SBillAmt), QStringLiteral("-1120.00"));
    EXPECT_EQ(reg->Lv1->model()->data(reg->Lv1->model()->index(1, 3), Qt::ForegroundRole).value<QColor>(), QColor(192, 0, 0));
    // An ordinary line gives no colour of its own, which reads back as an invalid QColor and
    // leaves the view to use its default.
    EXPECT_FALSE(reg->Lv1->model()->data(reg->Lv1->model()->index(0, 3), Qt::ForegroundRole).value<QColor>().isValid());
    // The totals are net of the return: 1000 - 1000 + 300 taxable, and 1120 - 1120 + 354 for the
    // bills.
    EXPECT_EQ(reg->totals.at(1)->text(), QStringLiteral("300.00"));
    EXPECT_EQ(reg->totals.at(0)->text(), QStringLiteral("354.00"));
    SaveWindowPng(reg, QStringLiteral("gst_frmGSTRegister"));

    // Enter and a double-click reopen the voucher under the cursor.
    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf(QStringLiteral("GST Entry"));
    QList<qint64> opened;
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), [&opened](qint64 id) { opened << id; });
    // Keyboard focus takes effect only in the active window, so the window is activated before the
    // list is given focus.
    QApplication::setActiveWindow(reg);
    reg->Lv1->setFocus();
    reg->Lv1->setCurrentIndex(reg->Lv1->model()->index(2, 1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(reg->Lv1, &enter);
    DoubleClickLine(reg->Lv1, 1);
    // The registration outlives this scope while the lambda refers to a local list, so the real
    // loader must be back before the test ends.
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), real);
    // Enter was sent on row 2, which is bill 3, and the double-click went to row 1, bill 2.
    EXPECT_EQ(opened, QList<qint64>({3, 2}));

    // Expanded: one line per tax row.
    reg->chkExpand->setChecked(true);
    reg->chkSaleReturn->setChecked(false);
    reg->cmdOK->click();
    ASSERT_EQ(reg->rows().size(), 3);  // two rates of bill 1, bill 3; the return left out
    // The list by bill had three lines as well, so the count alone proves little. The rate heading
    // and the 12.00 of bill 1's second row show that the list is expanded.
    EXPECT_EQ(heading(reg->Lv1, GstRegisters::ERate), QStringLiteral("Tax %"));
    EXPECT_EQ(reg->cell(1, GstRegisters::ERate), QStringLiteral("12.00"));
    SaveWindowPng(reg, QStringLiteral("gst_frmGSTRegister_expanded"));

    // Excel: the list under the company and the period it was loaded for.
    setPeriod(reg, QDate(2025, 7, 1), QDate(2025, 7, 31));
    const QString path = reg->ExportWorkbook();
    ASSERT_FALSE(path.isEmpty());
    ASSERT_FALSE(UrlOpener::History().empty());
    EXPECT_EQ(UrlOpener::History().back(), path);
    const XlsxReader book(path);
    EXPECT_EQ(book.text(1, 1), QStringLiteral("Test Tailors"));
    EXPECT_EQ(book.text(2, 1), QStringLiteral("GST REGISTER REPORT FROM 01-06-2025 To 30-06-2025"));
    EXPECT_EQ(book.text(3, 7), QStringLiteral("Tax %"));
    // Company, title and headings take three rows and the three lines take the rest.
    EXPECT_EQ(book.usedRowCount(), 6);

    // The GSTR-2 entry switches the kinds and the caption; the rows stay until OK.
    auto *menu2 = Windows::Show<frmGSTReport2>();
    choose(menu2, 10);
    // The same pointer means the open window was reused, so its ticks and period carry over from
    // the sales side.
    EXPECT_EQ(Windows::Find<frmGSTRegister>(), reg);
    EXPECT_EQ(reg->txtTranType->text(), GstKinds::kPurchaseList);
    EXPECT_EQ(reg->chkSaleReturn->text(), QStringLiteral("Purchase Return / Dr. Note"));
    EXPECT_EQ(reg->rows().size(), 3);
    reg->chkExpand->setChecked(false);
    // The boxes still hold July from the export step, and bill 4 is dated 15 June.
    setPeriod(reg, QDate(2025, 6, 1), QDate(2025, 6, 30));
    reg->cmdOK->click();
    ASSERT_EQ(reg->rows().size(), 1);
    EXPECT_EQ(reg->cell(0, GstRegisters::SId), QStringLiteral("4"));
    ExpectOnlyWrittenFiles();

    // A load that fails keeps the list and says why.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher RENAME TO VoucherAway"));
    reg->cmdOK->click();
    // The table gets its name back at once, so only the one load meets the missing table.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VoucherAway RENAME TO Voucher"));
    EXPECT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(reg->rows().size(), 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(reg, &esc);
    // No event loop runs here, so the deferred deletion has to be delivered by hand. After this
    // line reg must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find<frmGSTRegister>(), nullptr);
}

TEST_F(RegisterWindowsTest, BillWiseRegisterFromBothMenus)
{
    auto *menu1 = Windows::Show<frmGSTReport1>();
    choose(menu1, 20);
    auto *reg = Windows::Find<frmGSTRegisterBillWise>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->txtTranType->text(), GstKinds::kSaleList);
    EXPECT_EQ(reg->lblHeader->text(), QStringLiteral("GST BILL REGISTER"));
    EXPECT_EQ(reg->Lv1->model()->columnCount(), 6);
    for (QCheckBox *b : {reg->chkB2b, reg->chkB2CS, reg->chkB2BC, reg->chkB2CSC})
        EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(reg->chkB2CSC->text(), QStringLiteral("B2C (S) Interstate"));
    // Entries 20 and 16 of this menu both lead to this window, and the second choice must not open
    // another.
    choose(menu1, 16);
    EXPECT_EQ(Windows::Find<frmGSTRegisterBillWise>(), reg);

    setPeriod(reg, QDate(2025, 6, 1), QDate(2025, 6, 30));
    reg->cmdOK->click();
    ASSERT_EQ(reg->rows().size(), 3);
    // Ten columns, and six for each of the rates 5, 12 and 18 found in the listed bills, make 28.
    EXPECT_EQ(reg->Lv1->model()->columnCount(), 10 + 6 * 3);
    EXPECT_EQ(heading(reg->Lv1, 13), QStringLiteral("12% Amt."));
    EXPECT_FALSE(reg->Lv1->isColumnHidden(13));  // 500 - 1000
    EXPECT_TRUE(reg->Lv1->isColumnHidden(14));   // no IGST at 12 %
    SaveWindowPng(reg, QStringLiteral("gst_frmGSTRegisterBillWise"));

    const VoucherOpeners::Loader real = VoucherOpeners::LoaderOf(QStringLiteral("GST Entry"));
    QList<qint64> opened;
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), [&opened](qint64 id) { opened << id; });
    DoubleClickLine(reg->Lv1, 2);
    VoucherOpeners::RegisterLoader(QStringLiteral("GST Entry"), real);
    EXPECT_EQ(opened, QList<qint64>({3}));

    const QString path = reg->ExportWorkbook();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(UrlOpener::History().back(), path);
    const XlsxReader book(path);
    EXPECT_EQ(book.text(1, 1), QStringLiteral("Bill No."));
    // The headings are in row 1 and the three bills in rows 2 to 4, which puts the total in row 5.
    EXPECT_EQ(book.text(5, 4), QStringLiteral("Total"));

    // The inter-state box cleared: bill 3 goes.
    reg->chkB2BC->setChecked(false);
    reg->cmdOK->click();
    EXPECT_EQ(reg->rows().size(), 2);

    auto *menu2 = Windows::Show<frmGSTReport2>();
    choose(menu2, 16);
    EXPECT_EQ(reg->txtTranType->text(), GstKinds::kPurchaseList);
    // The inter-state box is still cleared, but bill 4 is Local and is listed all the same.
    reg->cmdOK->click();
    ASSERT_EQ(reg->rows().size(), 1);
    EXPECT_EQ(reg->cell(0, 0), QStringLiteral("4"));
    ExpectOnlyWrittenFiles();
}

TEST_F(RegisterWindowsTest, DateWiseRegisterFromBothMenus)
{
    auto *menu1 = Windows::Show<frmGSTReport1>();
    choose(menu1, 17);
    auto *reg = Windows::Find<frmGSTRegisterDateWiseSale>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->txtTranType->text(), GstKinds::kSaleOnly);
    EXPECT_EQ(reg->lblHeader->text(), QStringLiteral("GST Regsiter - Date Wise"));
    EXPECT_EQ(reg->lblHeader1->text(), QStringLiteral("Date Wise Tax % Wise GST Regsiter"));
    EXPECT_EQ(reg->Lv1->model()->columnCount(), 10);
    EXPECT_TRUE(reg->totals.at(0)->text().isEmpty());

    setPeriod(reg, QDate(2025, 6, 1), QDate(2025, 6, 30));
    reg->cmdOK->click();
    // This window reads sales without returns, so the lines are 10 June at 5 %, 10 June at 12 %
    // and 20 June at 18 %. The return of 12 June is absent.
    ASSERT_EQ(reg->rows().size(), 3);
    EXPECT_EQ(reg->cell(0, GstRegisters::DwBills), QStringLiteral("S/1 To S/1"));
    EXPECT_EQ(reg->cell(0, GstRegisters::DwBillAmt), QStringLiteral("1120.00"));
    // The bill amount stands on the first line of a day only. Repeating it would count 1120 twice,
    // where the total is 1120 + 354 = 1474.
    EXPECT_TRUE(reg->cell(1, GstRegisters::DwBillAmt).isEmpty());
    EXPECT_EQ(reg->totals.at(0)->text(), QStringLiteral("1,474.00"));
    SaveWindowPng(reg, QStringLiteral("gst_frmGSTRegisterDateWiseSale"));

    // Excel: headings in row 1, the lines from row 3, the hidden day in A.
    const QString path = reg->ExportWorkbook();
    ASSERT_FALSE(path.isEmpty());
    const XlsxReader book(path);
    EXPECT_EQ(book.text(1, 3), QStringLiteral("Bill No"));
    EXPECT_FALSE(book.rowHasCells(2));
    EXPECT_EQ(book.cell(3, 1).date, QDate(2025, 6, 10));
    EXPECT_EQ(book.cell(4, 1).date, QDate(2025, 6, 10));
    // The second line of a day leaves the visible date blank, while column A still carries the
    // day.
    EXPECT_TRUE(book.cell(4, 2).isEmpty());
    EXPECT_EQ(book.cell(3, 6).kind, XlsxCell::Kind::Number);
    EXPECT_EQ(book.text(3, 5), QStringLiteral("5 %"));

    // No class ticked lists nothing.
    for (QCheckBox *b : {reg->chkB2b, reg->chkB2C, reg->chkB2BInterstate, reg->chkB2CSInterstate})
        b->setChecked(false);
    reg->cmdOK->click();
    EXPECT_TRUE(reg->rows().isEmpty());
    // An empty load writes zeros over the earlier totals; before the first OK the total label was
    // blank.
    EXPECT_EQ(reg->totals.at(6)->text(), QStringLiteral("0.00"));

    auto *menu2 = Windows::Show<frmGSTReport2>();
    choose(menu2, 13);
    EXPECT_EQ(reg->txtTranType->text(), GstKinds::kPurchaseOnly);
    // All four boxes are still cleared from the step above. This one is enough, as bill 4 is Local
    // with its credit flag at Y.
    reg->chkB2b->setChecked(true);
    reg->cmdOK->click();
    ASSERT_EQ(reg->rows().size(), 1);
    EXPECT_EQ(reg->cell(0, GstRegisters::DwTaxable), QStringLiteral("800.00"));
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::LastText().toStdString();
}

}  // namespace gst_test
