/*
 * Shows, for one period, the item movements of orders in one list and a booking summary in
 * another, with four totals under the first. OK runs Lv1Load and then Lv2Load on the same two
 * dates; both catch their own errors, so one list can fill when the other fails. Lv1Load finishes
 * with TotAmt, which adds up the texts standing in the list instead of the rows just read. OK then
 * stripes both lists again, because their rows are new.
 */
#include "orders/frmOrderSummary.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "masters/ItemsUi.h"
#include "orders/OrderSummaryData.h"
#include "ui/controls/register/RegisterWindowHelpers.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmOrderSummary)

namespace frm_order_summary {

// AddListRow is handed these columns together with a row of texts, so their order has to match the
// fields of OrderSummary::ItemRow. The last four columns correspond to the four total boxes.
const QList<ItemsUi::ListColumn> &itemColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"ItemID", 0},
                                              {"Item Name", 3700},
                                              {"Op. Bal", 1500, false, true},
                                              {"Order Rec.", 1500, false, true},
                                              {"Delivery", 1500, false, true},
                                              {"Balance", 1500, false, true}};
    return c;
}

const QList<ItemsUi::ListColumn> &summaryColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"Particulars", 2800}, {"Value", 1500, true}};
    return c;
}

}  // namespace frm_order_summary

frmOrderSummary::frmOrderSummary(QWidget *parent) : QWidget(parent)
{
    using namespace frm_order_summary;
    setObjectName(QStringLiteral("frmOrderSummary"));
    setWindowTitle(QStringLiteral("ORDER SUMMARY"));
    auto *main = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = RegisterWindowHelpers::MakeHeader(this, QStringLiteral("ORDER SUMMARY"));
    top->addWidget(lblHeader);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    top->addWidget(period);
    cmdOK = period->cmdOK;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    top->addStretch(1);
    main->addLayout(top);

    auto *body = new QGridLayout;
    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    ItemsUi::SetUpList(lv1, itemColumns());
    Lv2 = new QTreeWidget(this);
    Lv2->setObjectName(QStringLiteral("Lv2"));
    ItemsUi::SetUpList(Lv2, summaryColumns());
    // 4300 / 15 is 286 in whole numbers, and 24 more gives 310 pixels.
    Lv2->setMinimumWidth((2800 + 1500) / 15 + 24);  // both columns in full
    body->addWidget(lv1, 0, 0);
    // Spans both grid rows, so the summary stands beside the item list and its totals.
    body->addWidget(Lv2, 0, 1, 2, 1);
    // Each total stands under its number column of the item list.
    auto *totals = new QGridLayout;
    const char *captions[4] = {"Op. Bal.", "Orders Received", "Deliveries Given", "Closing Balance"};
    // Column 0 holds no box; it pushes the totals to the right by 3700 / 15 - 10 = 236 pixels,
    // about the width of Item Name.
    totals->setColumnMinimumWidth(0, 3700 / 15 - 10);
    for (int i = 0; i < 4; ++i) {
        totals->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 0, i + 1);
        txtV[i] = new QLineEdit(this);
        txtV[i]->setObjectName(QStringLiteral("txtV%1").arg(i + 1));
        txtV[i]->setReadOnly(true);
        txtV[i]->setAlignment(Qt::AlignCenter);
        // 1500 / 15 - 4 = 96 pixels, a little less than the 100 of the number column above it.
        txtV[i]->setFixedWidth(1500 / 15 - 4);
        totals->addWidget(txtV[i], 1, i + 1);
    }
    body->addLayout(totals, 1, 0);
    body->setColumnStretch(0, 3);
    body->setColumnStretch(1, 0);
    main->addLayout(body, 1);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Lv1Load();
        Lv2Load();
        RegisterWindowHelpers::Stripe(lv1);
        RegisterWindowHelpers::Stripe(Lv2);
    });
    SaveNotice::Follow(this, cmdOK);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });

    resize(1100, 560);
    RegisterWindowHelpers::Stripe(lv1);
    RegisterWindowHelpers::Stripe(Lv2);
    // Both calls come before the from date is set below; run afterwards, they could move it again.
    period->datepickaa();
    period->maxdaterecord();
    // Only the to date follows the books; the period starts with the year.
    period->dtpFromDate->setDate(period->dtpFromDate->minimumDate());
    // The text box is written as well, so that it names the same day as the date control.
    period->txtFromDate->setText(FormatDMY(period->dtpFromDate->date()));
}

void frmOrderSummary::Lv1Load()
{
    try {
        const auto rows = OrderSummary::LoadItems(gCompanyDb, period->dtpFromDate->date(), period->dtpToDate->date());
        lv1->clear();
        for (const OrderSummary::ItemRow &r : rows)
            ItemsUi::AddListRow(lv1, frm_order_summary::itemColumns(), r);
        // Inside the try, so an error in the totals is shown like one in the query.
        TotAmt();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Rebuilds the rows from the list, all columns as text, and passes them to OrderSummary::Totals.
// The result needs at least four entries, in the order of the captions set in the constructor. An
// empty list still reaches Totals, with no rows.
void frmOrderSummary::TotAmt()
{
    QList<OrderSummary::ItemRow> rows;
    for (int i = 0; i < lv1->topLevelItemCount(); ++i) {
        OrderSummary::ItemRow r;
        for (int c = 0; c < lv1->columnCount(); ++c)
            r << lv1->topLevelItem(i)->text(c);
        rows << r;
    }
    const auto totals = OrderSummary::Totals(rows);
    for (int i = 0; i < 4; ++i)
        txtV[i]->setText(totals[i]);
}

void frmOrderSummary::Lv2Load()
{
    try {
        const auto rows = OrderSummary::LoadBookings(gCompanyDb, period->dtpFromDate->date(), period->dtpToDate->date());
        Lv2->clear();
        for (const QStringList &r : rows)
            ItemsUi::AddListRow(Lv2, frm_order_summary::summaryColumns(), r);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Escape closes the window at once; this screen has no panel to hide first.
void frmOrderSummary::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
