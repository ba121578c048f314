// The ledger at each screen size shows every line's whole date, however
// long the particulars beside it; the particulars take the room left.

#include <gtest/gtest.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeView>

#include "books/frmLedger.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"

namespace ledger_date_column_test {

class LedgerDateColumn : public CompanyTest, public ::testing::WithParamInterface<int> {};

TEST_P(LedgerDateColumn, TheDateIsWholeBesideLongParticulars)
{
    Facades::setTestMode(true);
    const QString longText = QStringLiteral("Cash received against the stitching of three suits and two sherwanis "
                                            "with lining, buttons and alterations as per the order of the customer");
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, TranType, OT5, OM6, DC, Amount, "
                                   "Amount1, ON5) VALUES (1, 1, 'Cash', ?, 'Receipt', 'Sales', ?, 'D', 1250, 1250, 0), "
                                   "(1, 4, 'Sales', ?, 'Receipt', 'Cash', ?, 'C', 1250, -1250, 0)"),
                    {gFYStart.addDays(263), longText, gFYStart.addDays(263), longText});
    auto main = OpenMainWindow(QSize(GetParam(), 768));
    QApplication::processEvents();
    auto *w = static_cast<frmLedger *>(LedgerWindow::OpenLedger(1, gFYStart, gFYEnd, QStringLiteral("N.A"), QStringLiteral("LEDGER")));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QTreeView *list = w->Lv1;
    ASSERT_GE(list->model()->rowCount(), 2);
    const QString date = list->model()->index(1, 1).data().toString();
    // The date's text and the room the style leaves around a cell's text.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(date) + margins) << date.toStdString() << " is cut";
    // The particulars end where the balance begins: the list fills its width
    // and needs no scrolling sideways.
    int sum = 0;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        sum += list->isColumnHidden(c) ? 0 : list->columnWidth(c);
    EXPECT_LE(sum, list->viewport()->width());
    EXPECT_GT(list->columnWidth(4), 150) << "the particulars take the room left";
    SaveWindowPng(w, QStringLiteral("ledger_long_particulars_%1").arg(GetParam()));
    Windows::CloseAll();
}

INSTANTIATE_TEST_SUITE_P(Screens, LedgerDateColumn, ::testing::Values(1024, 1366));

}  // namespace ledger_date_column_test
