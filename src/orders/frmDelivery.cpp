/*
 * Lists the orders still to be delivered, lets the lines to go out be ticked and posts their
 * delivery. The pending list is filled by OK or by a search run when typing pauses; both end in
 * showPending. Picking an order fills Lv2 and puts its ids in hidden boxes, which the delivery
 * panel, the balances and the posting all read. The ticks in Lv2 are shared state too: the footer,
 * the panel's total and the draft are taken from them. Save turns the panel into a draft for
 * PostDelivery and then reloads both lists, while saves announced through SaveNotice arrive in
 * followSaves.
 */
#include "orders/frmDelivery.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/TypedSearch.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "orders/DeliveryPosting.h"
#include "orders/OrderBookData.h"
#include "common/EntryDatePolicy.h"
#include "ui/controls/datebox/EntryDateBox.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmDelivery)

namespace frm_delivery {

// A width of 0 hides the column, which then just carries an id for the code; other widths are
// divided by 15, so 1400 gives 93 pixels.
QTableWidget *makeList(QWidget *parent, const char *name, const QList<std::pair<const char *, int>> &columns)
{
    auto *t = new QTableWidget(0, int(columns.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // This stops typing in the cells but not the ticking of a check box, which depends on the
    // item's flags.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    QStringList headings;
    for (const auto &c : columns)
        headings << QString::fromLatin1(c.first);
    t->setHorizontalHeaderLabels(headings);
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].second == 0)
            t->setColumnHidden(i, true);
        else
            t->setColumnWidth(i, columns[i].second / 15);
    }
    return t;
}

// The row must exist already. Cells beyond the last column are dropped, and columns without a cell
// get no item, so item() gives null there.
void fillRow(QTableWidget *t, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size() && c < t->columnCount(); ++c)
        t->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// The object name is more than a label: cmdDone_Click finds the box to focus by the name that
// PostDelivery returns.
QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace frm_delivery

frmDelivery::frmDelivery(QWidget *parent) : QWidget(parent)
{
    using namespace frm_delivery;
    setObjectName(QStringLiteral("frmDelivery"));
    setWindowTitle(QStringLiteral("PENDING ORDER'S"));
    auto *main = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("PENDING ORDER'S"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:6px;"));
    main->addWidget(lblHeader);

    auto *top = new QHBoxLayout;
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    // The chosen text itself goes back to LoadPendingOrders, so the choices come from the same
    // unit and are not spelled out here.
    cboSearch->addItems(Orders::PendingSearchChoices());
    txtSearch = box(this, "txtSearch");
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdFinalDelivery = new QPushButton(QStringLiteral("&Final Delivery"), this);
    cmdFinalDelivery->setObjectName(QStringLiteral("cmdFinalDelivery"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(cboSearch);
    top->addWidget(txtSearch, 1);
    top->addWidget(cmdOK);
    top->addWidget(cmdFinalDelivery);
    top->addWidget(cmdClose);
    main->addLayout(top);

    // The hidden column 0 holds the order's id, read by the click handlers, by followSaves and by
    // OpenSelectedRecord.
    Lv1 = makeList(this, "Lv1",
                   {{"ID", 0}, {"Date", 1400}, {"No.", 1000}, {"Customer", 3200}, {"Del. Mode", 1800},
                    {"Try. Dt.", 1400}, {"Del. Dt.", 1400}, {"Order Amt", 1500}, {"Rect Amt", 1500}, {"Bal Amt", 1500}});
    // Column 0 has two uses: its check box says whether the line goes out, and its text is read as
    // a number by Draft. Code elsewhere in the window also counts on the item id in column 1, the
    // quantity in column 4 and the TransactionID in column 10.
    Lv2 = makeList(this, "Lv2",
                   {{"", 250}, {"ItemID", 0}, {"Item", 3000}, {"Desc.", 2000}, {"Qty", 1000}, {"Price", 1000},
                    {"Basic", 1200}, {"D.%", 1000}, {"Dis. Amt", 1200}, {"Net Amt", 1500}, {"TransactionID", 0}});
    main->addWidget(Lv1, 3);
    main->addWidget(Lv2, 2);
    auto *under = new QHBoxLayout;
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    lblCount = new QLabel(QStringLiteral("Count : 0"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblQty = new QLabel(QStringLiteral("Qty : 0"), this);
    lblQty->setObjectName(QStringLiteral("lblQty"));
    under->addWidget(chkSelectAll);
    under->addStretch(1);
    under->addWidget(lblCount);
    under->addStretch(1);
    under->addWidget(lblQty);
    main->addLayout(under);

    // These boxes are never shown and serve as the window's memory: the picked order and its
    // account, and the voucher last posted.
    fraHidden = new QFrame(this);
    fraHidden->setObjectName(QStringLiteral("fraHidden"));
    auto *hl = new QHBoxLayout(fraHidden);
    for (QLineEdit **b : {&txtOrderID, &txtAccountID, &txtVoucherID, &txtVchNo, &txtTransactionType})
        hl->addWidget(*b = new QLineEdit(fraHidden));
    txtOrderID->setObjectName(QStringLiteral("txtOrderID"));
    txtAccountID->setObjectName(QStringLiteral("txtAccountID"));
    txtVoucherID->setObjectName(QStringLiteral("txtVoucherID"));
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtTransactionType->setObjectName(QStringLiteral("txtTransactionType"));
    txtTransactionType->setText(QStringLiteral("Delivery"));
    fraHidden->hide();

    // The delivery panel floats over the lists.
    fraDelivery = new QFrame(this);
    fraDelivery->setObjectName(QStringLiteral("fraDelivery"));
    fraDelivery->setFrameShape(QFrame::Box);
    fraDelivery->setAutoFillBackground(true);
    auto *pl = new QGridLayout(fraDelivery);
    lblClose = new QLabel(QStringLiteral("Enter Details of Delivery                                   X"), fraDelivery);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setStyleSheet(QStringLiteral("background:#1165AA; color:white; font-weight:bold; padding:4px;"));
    // A label has no clicked signal, so its mouse release is caught in eventFilter.
    lblClose->installEventFilter(this);
    pl->addWidget(lblClose, 0, 0, 1, 4);
    auto caption = [&](const char *text, int row, int col) {
        pl->addWidget(new QLabel(QString::fromLatin1(text), fraDelivery), row, col);
    };
    // The typed date box of the entry windows, with the calendar beside it.
    txtDate = box(fraDelivery, "txtDate");
    // Ten characters are just enough for dd-MM-yyyy.
    txtDate->setMaxLength(10);
    txtDate->setFixedWidth(100);
    dtpDate = new QDateEdit(fraDelivery);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpDate->setCalendarPopup(true);
    lblBillNo = new QLabel(fraDelivery);
    lblBillNo->setObjectName(QStringLiteral("lblBillNo"));
    lblLedgerBal = new QLabel(fraDelivery);
    lblLedgerBal->setObjectName(QStringLiteral("lblLedgerBal"));
    lblOrderBal = new QLabel(fraDelivery);
    lblOrderBal->setObjectName(QStringLiteral("lblOrderBal"));
    txtDeliveredTo = box(fraDelivery, "txtDeliveredTo");
    txtRemarks = box(fraDelivery, "txtRemarks");
    txtMobile = box(fraDelivery, "txtMobile");
    txtAmountReceived = box(fraDelivery, "txtAmountReceived");
    txtDiscount = box(fraDelivery, "txtDiscount");
    cmdDone = new QPushButton(QStringLiteral("&Save"), fraDelivery);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    caption("Date of Delivery", 1, 0);
    auto *dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->addWidget(txtDate);
    dateRow->addWidget(dtpDate);
    dateRow->addStretch(1);
    pl->addLayout(dateRow, 1, 1);
    caption("Order No.", 2, 0);
    pl->addWidget(lblBillNo, 2, 1);
    caption("Ledger Bal.", 3, 0);
    pl->addWidget(lblLedgerBal, 3, 1);
    caption("Order Bal.", 4, 0);
    pl->addWidget(lblOrderBal, 4, 1);
    caption("Delivered to", 5, 0);
    pl->addWidget(txtDeliveredTo, 5, 1);
    caption("Remarks", 6, 0);
    pl->addWidget(txtRemarks, 6, 1);
    caption("Mobile No.", 7, 0);
    pl->addWidget(txtMobile, 7, 1);
    caption("Amount Received", 8, 0);
    pl->addWidget(txtAmountReceived, 8, 1);
    caption("Discount (If Any)", 9, 0);
    pl->addWidget(txtDiscount, 9, 1);
    pl->addWidget(cmdDone, 10, 1);
    auto *details = new QLabel(QStringLiteral("Order Details"), fraDelivery);
    details->setStyleSheet(QStringLiteral("font-weight:bold;"));
    pl->addWidget(details, 1, 2, 1, 2);
    // The position in this array is the index in lblOrderDetails. GetOrderDetails fills 0 to 6 in
    // the same order, and updateCounts fills 7, the total quantity.
    const char *detailCaptions[] = {"Order Date : ", "Order No. : ",  "Delivery Date : ", "Try Date : ",
                                    "Del. Mode : ",  "Customer : ",   "Mobile : ",        "Total Qty : "};
    for (int i = 0; i < 8; ++i) {
        caption(detailCaptions[i], 2 + i, 2);
        auto *l = new QLabel(fraDelivery);
        l->setObjectName(QStringLiteral("lblOrderDetails%1").arg(i));
        lblOrderDetails << l;
        pl->addWidget(l, 2 + i, 3);
    }
    fraDelivery->hide();

    // The pending orders of a year's books are many: a search is read once
    // typing pauses, off the window's thread.
    m_search = new TypedSearch(this, [this] { searchTyped(); });
    m_search->follow(txtSearch);
    // OK reads at once and does not wait for the typing pause.
    connect(cmdOK, &QPushButton::clicked, this, &frmDelivery::Lv1Load);
    // The picked order's lines keep their ticks through the reload (ListPlace)
    // and the panel keeps what was typed in it.
    SaveNotice::Follow(this, [this] { followSaves(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdFinalDelivery, &QPushButton::clicked, this, &frmDelivery::cmdFinalDelivery_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmDelivery::cmdDone_Click);
    // Needed beside currentCellChanged, which stays silent when the cell clicked is already the
    // current one. Such a click reads the lines again and ticks them all.
    connect(Lv1, &QTableWidget::itemClicked, this, [this](QTableWidgetItem *item) {
        if (item)
            Lv2Load(Lv1->item(item->row(), 0)->text().toLongLong());
    });
    // Covers moves by keyboard, which fire no click. The row is -1 when the list has no current
    // cell.
    connect(Lv1, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && Lv1->item(row, 0))
            Lv2Load(Lv1->item(row, 0)->text().toLongLong());
    });
    connect(Lv1, &QTableWidget::itemDoubleClicked, this, &frmDelivery::OpenSelectedRecord);
    // Ticks live in column 0, so changes to the other cells need no new count.
    connect(Lv2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item && item->column() == 0)
            updateCounts();
    });
    // The clicked signal comes from the user's action and not from setChecked, so code that sets
    // the box would leave the ticks alone. Each tick that changes fires itemChanged and so brings
    // the counts up to date.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int r = 0; r < Lv2->rowCount(); ++r)
            Lv2->item(r, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    // Enter moves through the panel's boxes to Save.
    AmountBox::Attach(txtAmountReceived, QStringLiteral("Amount Received"), AmountText::Sign::NotNegative, AmountBox::kPaise);
    AmountBox::Attach(txtDiscount, QStringLiteral("Discount"), AmountText::Sign::NotNegative, AmountBox::kPaise);
    // The callbacks in turn complete the typed text to a date within the picker's bounds, accept
    // it if both IsDateInFinancialYear and CheckSaleFreeze return true, and read and write
    // dtpDate. The picker therefore holds the date that counts, and the box is a way of typing it.
    EntryDateBox::Attach(txtDate, {[this](const QString &typed) {
                                       const PeriodDates::Completion c = PeriodDates::Complete(
                                           EntryDatePolicy::WithCurrentMonth(typed, Clock::today()), false,
                                           dtpDate->minimumDate(), dtpDate->maximumDate(), dtpDate->date(),
                                           gFYStart.year(), gFYEnd.year());
                                       return c.valid ? EntryDateBox::Reading{c.pickerDate, {}, {}}
                                                      : EntryDateBox::Reading::Refused();
                                   },
                                   [](const QDate &d) { return IsDateInFinancialYear(d) && CheckSaleFreeze(d); },
                                   [this] { return dtpDate->date(); }, [this](const QDate &d) { dtpDate->setDate(d); },
                                   nullptr, dtpDate});
    // A date chosen on the calendar is the date the box shows.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this](const QDate &d) { EntryDateBox::Show(txtDate, d); });
    connect(txtDate, &QLineEdit::returnPressed, this, [this] { txtDeliveredTo->setFocus(); });
    const QList<QWidget *> chain{txtDeliveredTo, txtRemarks, txtMobile, txtAmountReceived, txtDiscount, cmdDone};
    // The loop stops one short of the end, so the button is a target and never a sender. That is
    // what makes the cast valid: the first five widgets are all line edits.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *next = chain[i + 1];
        connect(static_cast<QLineEdit *>(chain[i]), &QLineEdit::returnPressed, this, [next] { next->setFocus(); });
    }

    resize(1100, 640);
    // Has to come after m_search is created, because Lv1Load calls it first of all.
    Lv1Load();
    // The range is set before the date because the picker keeps its date within its range. Without
    // a valid financial year the bounds fall back to 1900 and 9999.
    dtpDate->setDateRange(gFYStart.isValid() ? gFYStart : QDate(1900, 1, 1),
                          gFYEnd.isValid() ? gFYEnd : QDate(9999, 12, 31));
    dtpDate->setDate(Orders::ProposedDeliveryDate(Clock::today(), gFYStart, gFYEnd));
    // dateChanged stays silent when the proposed date is the one the picker already holds, for
    // example after the range has moved it there, so the box is filled here in any case.
    EntryDateBox::Show(txtDate, dtpDate->date());
}

// Reads on the window's own thread through gCompanyDb, while searchTyped leaves the same query to
// a worker.
void frmDelivery::Lv1Load()
{
    // What is read now answers the text typed: a search still to come or
    // under way has nothing more to say.
    m_search->now();
    try {
        showPending(Orders::LoadPendingOrders(gCompanyDb, cboSearch->currentText(), txtSearch->text()));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDelivery::searchTyped()
{
    // The texts are copied here because the query runs on another thread, where widgets must not
    // be touched. For the same reason the database goes along as a path and the query uses the Db
    // handed to it.
    const QString choice = cboSearch->currentText(), text = txtSearch->text();
    m_search->readList(
        gCompanyDb.path(), [choice, text](const Db &db) { return Orders::LoadPendingOrders(db, choice, text); },
        [this](const QList<Orders::PendingOrderRow> &rows) { showPending(rows); },
        [](const std::exception &e) { ShowError(e); });
}

bool frmDelivery::Searching() const
{
    return m_search->searching();
}

// Both ways of reading end here. The signals of Lv1 are blocked so that changing its rows cannot
// reach Lv2Load through currentCellChanged, which would tick every line of the picked order again.
void frmDelivery::showPending(const QList<Orders::PendingOrderRow> &rows)
{
    const QSignalBlocker block(Lv1);
    // Going through zero rows discards all the old items, so no cell of the former list can
    // survive in the new one.
    Lv1->setRowCount(0);
    Lv1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        frm_delivery::fillRow(Lv1, r, rows[r].columns);
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
}

// Brings the window up to date after a save. The picked order is sought again by its id, since its
// row may have moved when the list was read anew.
void frmDelivery::followSaves()
{
    Lv1Load();
    const QString picked = txtOrderID->text();
    // Without a picked order there are no lines or balances to bring up to date.
    if (picked.isEmpty())
        return;
    for (int r = 0; r < Lv1->rowCount(); ++r)
        if (Lv1->item(r, 0) && Lv1->item(r, 0)->text() == picked) {
            if (fraDelivery->isVisible())
                GetOrderDetails();  // the balances beside what is being typed
            return;
        }
    // Delivered or deleted meanwhile: none of its lines is left to deliver.
    Lv2->setRowCount(0);
    // With the id empty, Final Delivery asks for an order again, as Val of an empty text counts as
    // 0.
    txtOrderID->clear();
    txtAccountID->clear();
    // Removing the rows fires no itemChanged, so the footer has to be set to zero by this call.
    updateCounts();
    hidePanel();
}

// Replaces the lines with those of the given order. The rows are read before the table is emptied,
// so a failed read keeps the lines and their ticks.
void frmDelivery::Lv2Load(qint64 orderId)
{
    try {
        const auto rows = Orders::LoadPendingLines(gCompanyDb, orderId);
        Lv2->setRowCount(0);
        Lv2->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            frm_delivery::fillRow(Lv2, r, rows[r].columns);
            // These flags leave out editing and allow ticking.
            Lv2->item(r, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Every load starts with all lines ticked, so a whole order goes out unless some are
            // unticked. Setting the state fires itemChanged, so updateCounts already runs while
            // the rows below are still without items.
            Lv2->item(r, 0)->setCheckState(Qt::Checked);
            // The ids come from the rows themselves and are the same for all lines of one order;
            // Final Delivery, the balances and Draft depend on them.
            txtOrderID->setText(QString::number(rows[r].voucherId));
            txtAccountID->setText(QString::number(rows[r].partyId));
        }
        SetListStripes(Lv2, nullptr, 0xFFFFFFu, 0xF3F3EDu);
        // Needed for an order without lines, where no tick is set and so nothing else would
        // refresh the counts.
        updateCounts();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Adds up the ticked lines from the table itself, not from the database. Ticked quantities of 2
// and 1.5 beside an unticked 4 give a count of 2 and a quantity of 3.5.
void frmDelivery::updateCounts()
{
    // The lines ticked to go out.
    double qty = 0;
    int count = 0;
    for (int r = 0; r < Lv2->rowCount(); ++r) {
        const QTableWidgetItem *tick = Lv2->item(r, 0);
        const QTableWidgetItem *lineQty = Lv2->item(r, 4);
        // A null tick is normal here: while Lv2Load fills the table, the rows below the present
        // one have no items yet.
        if (!tick || tick->checkState() != Qt::Checked)
            continue;
        ++count;
        qty = Round15(qty + Val(lineQty ? lineQty->text() : QString()));
    }
    lblCount->setText(QStringLiteral("Count : %1").arg(count));
    lblQty->setText(QStringLiteral("Qty : %1").arg(PlainNumber(qty)));
    // The panel's total is of the lines going out, as the footer's and as
    // the delivery saves it, while the ticks change too.
    lblOrderDetails[7]->setText(PlainNumber(qty));
}

// Fills the panel's labels for the picked order and leaves the boxes the user types in untouched,
// which lets followSaves call it while the panel is open.
void frmDelivery::GetOrderDetails()
{
    try {
        const auto d = Orders::LoadOrderDetails(gCompanyDb, txtOrderID->text().toLongLong(),
                                                txtAccountID->text().toLongLong());
        // The labels keep their former text when the order is not found.
        if (!d.found)
            return;
        lblBillNo->setText(d.billNo);
        // The order of the values must match the captions set up in the constructor.
        const QStringList values{d.orderDate, d.bill, d.deliveryDate, d.tryDate, d.deliveryMode, d.party, d.mobile};
        for (int i = 0; i < 7; ++i)
            lblOrderDetails[i]->setText(values[i]);
        updateCounts();
        lblLedgerBal->setText(d.ledgerBalance);
        lblOrderBal->setText(d.orderBalance);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDelivery::cmdFinalDelivery_Click()
{
    // An empty id box counts as 0, so this catches the case where no order has been picked yet.
    if (Val(txtOrderID->text()) == 0) {
        MsgBox::Show(QStringLiteral("First Select Order"), MsgBox::vbInformation, QString());
        return;
    }
    // The labels are filled before the panel is placed, because its size hint depends on their
    // texts.
    GetOrderDetails();
    placePanel();
    fraDelivery->show();
    fraDelivery->raise();
    txtDeliveredTo->setFocus();
}

// Takes a snapshot of the window for PostDelivery without changing anything. The amounts go along
// as typed text, and unticked lines are included with their flag off.
Orders::DeliveryDraft frmDelivery::Draft() const
{
    Orders::DeliveryDraft d;
    d.orderId = txtOrderID->text().toLongLong();
    d.accountId = txtAccountID->text().toLongLong();
    // The date is taken from the picker, not from the typed box, so a typed date must have been
    // accepted by EntryDateBox::Take beforehand.
    d.date = dtpDate->date();
    d.deliveredTo = txtDeliveredTo->text();
    d.remarks = txtRemarks->text();
    d.mobile = txtMobile->text();
    d.amountReceived = txtAmountReceived->text();
    d.discount = txtDiscount->text();
    for (int r = 0; r < Lv2->rowCount(); ++r)
        d.lines << Orders::DeliveryLine{Lv2->item(r, 0)->text().toLongLong(), Lv2->item(r, 1)->text().toLongLong(),
                                        Lv2->item(r, 10)->text().toLongLong(),
                                        Lv2->item(r, 0)->checkState() == Qt::Checked};
    return d;
}

void frmDelivery::cmdDone_Click()
{
    // Carries a date still being typed over to the picker; if it is refused, nothing is posted.
    if (!EntryDateBox::Take(txtDate))
        return;
    try {
        const Orders::DeliveryOutcome out = Orders::PostDelivery(Draft(), gCompanyDb);
        // A refused draft names the widget to go to. The panel stays open with its contents, so
        // the entry can be corrected and saved again.
        if (!out.done) {
            // The date is put right in its typed box.
            if (out.focus == QLatin1String("dtpDate"))
                txtDate->setFocus();
            else if (QWidget *w = findChild<QWidget *>(out.focus))
                w->setFocus();
            return;
        }
        // Remembers the voucher just posted in the hidden boxes.
        txtVoucherID->setText(QString::number(out.voucherId));
        txtVchNo->setText(QString::number(out.vchNo));
        // The money just posted must not be posted again by a second Save.
        txtAmountReceived->clear();
        txtDiscount->clear();
        hidePanel();
        // Both lists are read again, as the order may have left the pending list or may have fewer
        // lines left. Those that remain come back ticked.
        Lv1Load();
        Lv2Load(txtOrderID->text().toLongLong());
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmDelivery::OpenSelectedRecord()
{
    if (Lv1->rowCount() == 0 || Lv1->currentRow() < 0)
        return;
    // OpenVoucherForEdit takes no argument, so the id has to be in the global before the call.
    gOpenRecordID = Lv1->item(Lv1->currentRow(), 0)->text().toLongLong();
    OpenVoucherForEdit();
}

// Used by Escape, by the caption strip, after a save and when the picked order has gone. The focus
// is tested twice because the application's focus may be in another window, while focusWidget()
// still gives the child this window remembers.
void frmDelivery::hidePanel()
{
    // The focus leaves the panel for the window's own button first: a
    // focused box hidden would leave the window without a focus, and the
    // main window would hand it to another window when it is active again.
    if (fraDelivery->isAncestorOf(QApplication::focusWidget()) || fraDelivery->isAncestorOf(focusWidget()))
        cmdFinalDelivery->setFocus();
    fraDelivery->hide();
}

// Centres the panel at its preferred size, at least 620 x 320 but within the window less 8 pixels.
// With a hint of 700 x 300 in a window of 1100 x 640 it becomes 700 x 320 at (200, 160). The upper
// limit is applied last, so in a small window it wins over the minimum.
void frmDelivery::placePanel()
{
    const QSize want = fraDelivery->sizeHint().expandedTo(QSize(620, 320)).boundedTo(size() - QSize(8, 8));
    fraDelivery->resize(want);
    fraDelivery->move(qMax(4, (width() - want.width()) / 2), qMax(4, (height() - want.height()) / 2));
}

void frmDelivery::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The panel is in no layout and would otherwise stay off centre; it is placed even while
    // hidden.
    placePanel();
}

bool frmDelivery::eventFilter(QObject *watched, QEvent *event)
{
    // The whole caption strip closes the panel, not the X alone. What was typed stays in the
    // boxes.
    if (watched == lblClose && event->type() == QEvent::MouseButtonRelease) {
        hidePanel();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDelivery::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape works in two steps: the first press closes an open panel, the next one the
        // window.
        if (fraDelivery->isVisible())
            hidePanel();
        else
            Windows::Close(this);
        return;
    }
    // Enter on the search choice goes on to the search text.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && cboSearch->hasFocus()) {
        txtSearch->setFocus();
        return;
    }
    QWidget::keyPressEvent(e);
}
