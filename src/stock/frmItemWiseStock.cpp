/*
 * Shows one item's stock ledger for a period, with a floating picker to choose the item. Typing in
 * the item box refills the picker, and choosing an item puts its id in the hidden txtItemID, from
 * which GetPackStock builds the ledger. OK first resolves the typed name through GetItemID and
 * goes on only if that succeeds. The ledger is kept in m_ledger, whose dates also head the print,
 * while the printed rows and totals are read back from the screen. Focus and key events of the
 * boxes and lists pass through eventFilter, which opens and hides the picker.
 */
#include "stock/frmItemWiseStock.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modTradingAccount.h"
#include "masters/ModVoucherUpdate.h"
#include "stock/StockReportParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmItemWiseStock)

namespace frmItemWiseStockParts {
using StockReportParts::ListColumn;
// The order must match the cells of ItemWiseStock::Line, which are put in by position. The voucher
// id has width 0 but has to stay in the list, because OpenSelectedRecord reads it from the
// selected row.
const QList<ListColumn> &ledgerColumns()
{
    static const QList<ListColumn> c = {{"Date", 1350},          {"Type", 1500},     {"Voucher ID", 0},
                                        {"Bill No.", 1000},      {"Name", 3000},     {"Price", 1500},
                                        {"Qty In", 2000, true},  {"Qty Out", 2000, true}, {"Balance", 2000, true}};
    return c;
}
// LoadAllItem fills these as name, id and alias, and takePickerRow reads the name from column 0
// and the id from column 1.
const QList<ListColumn> &pickerColumns()
{
    static const QList<ListColumn> c = {{"Item Name", 4900}, {"ItemID", 0}, {"", 2000}};
    return c;
}
}  // namespace frmItemWiseStockParts

frmItemWiseStock::frmItemWiseStock()
{
    using namespace StockReportParts;
    using namespace frmItemWiseStockParts;
    setObjectName(QStringLiteral("frmItemWiseStock"));
    setWindowTitle(QStringLiteral("ITEM WISE STOCK"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QGridLayout;
    lblHeader = Header(this, QStringLiteral("ITEM WISE STOCK"));
    top->addWidget(lblHeader, 0, 0, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Select Name of Item"), this), 1, 0);
    txtItemName = Box(this, "txtItemName");
    txtItemName->setMinimumWidth(260);
    top->addWidget(txtItemName, 2, 0);
    // Never shown: it carries the id of the chosen item from takeItem to GetPackStock.
    txtItemID = Box(this, "txtItemID");
    txtItemID->setVisible(false);
    period = PeriodOf(this, YearToDate(), QStringLiteral("From"), QStringLiteral("To"));
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    cmdOK = period->cmdOK;
    cmdOK->setText(QStringLiteral("OK"));
    top->addWidget(period, 0, 1, 3, 1);
    auto *buttons = new QVBoxLayout;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    buttons->addStretch(1);
    top->addLayout(buttons, 0, 2, 3, 1);
    auto *opening = new QVBoxLayout;
    opening->addWidget(new QLabel(QStringLiteral("Opening Stock"), this));
    txtOpStock = Box(this, "txtOpStock", true);
    opening->addWidget(txtOpStock);
    opening->addStretch(1);
    top->addLayout(opening, 0, 3, 3, 1);
    top->setColumnStretch(4, 1);
    root->addLayout(top);

    lv1 = List(this, "lv1", ledgerColumns());
    root->addWidget(lv1, 1);

    auto *bottom = new QGridLayout;
    txtTotalIn = Box(this, "txtTotalIn", true);
    txtTotalOut = Box(this, "txtTotalOut", true);
    txtBalance = Box(this, "txtBalance", true);
    txtValue = Box(this, "txtValue", true);
    const char *labels[4] = {"Total In", "Total Out", "Balance", "Value"};
    QLineEdit *boxes[4] = {txtTotalIn, txtTotalOut, txtBalance, txtValue};
    bottom->setColumnStretch(0, 1);
    for (int k = 0; k < 4; ++k) {
        bottom->addWidget(new QLabel(QString::fromLatin1(labels[k]), this), 0, k + 1);
        bottom->addWidget(boxes[k], 1, k + 1);
    }
    root->addLayout(bottom);

    // The picker floats under the item box, over the list.
    fraLV = new QFrame(this);
    fraLV->setObjectName(QStringLiteral("fraLV"));
    fraLV->setFrameShape(QFrame::Box);
    fraLV->setAutoFillBackground(true);
    auto *pickLayout = new QVBoxLayout(fraLV);
    pickLayout->setContentsMargins(1, 1, 1, 1);
    lvwTemp = List(fraLV, "lvwTemp", pickerColumns());
    pickLayout->addWidget(lvwTemp);

    txtItemName->installEventFilter(this);
    txtFromDate->installEventFilter(this);
    lvwTemp->installEventFilter(this);
    lv1->installEventFilter(this);
    // textChanged also fires when code sets the text, so a name written by another window or by
    // takeItem refills the picker too.
    connect(txtItemName, &QLineEdit::textChanged, this, &frmItemWiseStock::LoadAllItem);
    connect(lvwTemp, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) { takePickerRow(row); });
    connect(lv1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedRecord(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmItemWiseStock::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmItemWiseStock::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });

    // Load: the picker with the first items, the period, the alias switch.
    LoadAllItem();
    period->setUp();
    // The switch is read once for the life of the window. If it can't be read it is false, and the
    // window still opens without a message.
    try {
        m_aliasSwitch = ItemWiseStock::AliasSwitch(gCompanyDb);
    } catch (const std::exception &) {
        m_aliasSwitch = false;
    }
    resize(1000, 620);
    setTabOrder(txtItemName, txtFromDate);
}

bool frmItemWiseStock::PickerShown() const
{
    return fraLV->isVisible();
}

// The frame is placed and raised before it is shown, so it appears at its right position and above
// the ledger list, which is its sibling.
void frmItemWiseStock::showPicker(bool on)
{
    if (on) {
        placePicker();
        fraLV->raise();
    }
    fraLV->setVisible(on);
}

// The box's lower left corner is turned into window coordinates, since the window is the frame's
// parent. The size is 480 by 300, cut to leave 4 pixels at the window's edge, but at least 50 each
// way. With the box at x = 10 in a window 300 wide, the width is min(480, 300 - 10 - 4) = 286.
void frmItemWiseStock::placePicker()
{
    const QPoint at = txtItemName->mapTo(this, QPoint(0, txtItemName->height()));
    const int w = qMin(480, width() - at.x() - 4), h = qMin(300, height() - at.y() - 4);
    fraLV->setGeometry(at.x(), at.y(), qMax(w, 50), qMax(h, 50));
}

void frmItemWiseStock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePicker();
}

// The item box has no final position until the window is laid out, so the picker is placed again
// here. Giving the box the focus also opens the picker, through the FocusIn case in eventFilter.
void frmItemWiseStock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placePicker();
    txtItemName->setFocus();
}

// On an error the picker keeps its earlier rows. The first row is made current so that Down
// followed by Enter takes an item at once.
void frmItemWiseStock::LoadAllItem()
{
    QList<QStringList> rows;
    try {
        for (const ItemWiseStock::PickedItem &p : ItemWiseStock::PickerItems(gCompanyDb, txtItemName->text(), m_aliasSwitch))
            rows << QStringList{p.name, QString::number(p.itemId), p.alias};
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    StockReportParts::Fill(lvwTemp, frmItemWiseStockParts::pickerColumns(), rows);
    if (lvwTemp->topLevelItemCount() > 0)
        lvwTemp->setCurrentItem(lvwTemp->topLevelItem(0));
}

// The common end of each way to choose an item. The name is rewritten only when it differs, for
// instance when "abc" was typed for "ABC", as each change of text refills the picker. Moving the
// focus to the from date lets the user go straight on to the period.
void frmItemWiseStock::takeItem(const ItemWiseStock::PickedItem &item)
{
    txtItemID->setText(QString::number(item.itemId));
    if (txtItemName->text() != item.name)
        txtItemName->setText(item.name);
    showPicker(false);
    txtFromDate->setFocus();
}

// Setting the name refills the list that row belongs to, so row must not be used after that line.
// GetItemID then looks the name up again, and takeItem stores the id found there.
void frmItemWiseStock::takePickerRow(QTreeWidgetItem *row)
{
    if (!row)
        return;
    txtItemID->setText(row->text(1));
    txtItemName->setText(row->text(0));
    GetItemID();
}

// False covers two outcomes: an item was taken, or the lookup failed and its error was shown.
bool frmItemWiseStock::PickItemName()
{
    try {
        const auto item = ItemWiseStock::FirstItemStartingWith(gCompanyDb, txtItemName->text());
        if (!item)
            return true;
        takeItem(*item);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    return false;
}

// On failure txtItemID is left as it was and may still hold the id of an earlier item, so callers
// must test the result before building a ledger.
bool frmItemWiseStock::GetItemID()
{
    if (txtItemName->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Fill Up ItemName"), MsgBox::vbInformation);
        txtItemName->setFocus();
        return false;
    }
    try {
        const auto item = ItemWiseStock::ItemNamed(gCompanyDb, txtItemName->text());
        if (!item) {
            // A name that matches no item does not run the last item's ledger.
            MsgBox::Show(QStringLiteral("Fill Up Proper Item Name"), MsgBox::vbInformation);
            txtItemName->setFocus();
            return false;
        }
        takeItem(*item);
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

// Load fills m_ledger through a pointer instead of returning it, so the part built before an
// exception can still be shown. The value box is the exception: it is written only when the load
// ran to its end. An empty txtItemID is passed on as item 0.
void frmItemWiseStock::GetPackStock()
{
    using namespace frmItemWiseStockParts;
    lv1->clear();
    bool ok = true;
    try {
        ItemWiseStock::Load(gCompanyDb, txtItemID->text().toLongLong(), period->fromDate(), period->toDate(),
                            gItemValuationPrice, &m_ledger);
    } catch (const std::exception &e) {
        ok = false;
        ShowError(e);
    }
    // What was built before a failure stays on screen.
    if (!m_ledger.opening.isEmpty())
        txtOpStock->setText(m_ledger.opening);
    QList<QStringList> rows;
    for (const ItemWiseStock::Line &l : m_ledger.lines)
        rows << l.cells;
    StockReportParts::Fill(lv1, ledgerColumns(), rows);
    txtBalance->setText(m_ledger.balance);
    txtTotalIn->setText(m_ledger.totalIn);
    txtTotalOut->setText(m_ledger.totalOut);
    if (ok)
        txtValue->setText(m_ledger.value);
}

// The valuation options are read again before the ledger is built, so that a change made since
// login counts in the item's value. Failing to read them does not stop the ledger.
void frmItemWiseStock::cmdOK_Click()
{
    try {
        LoadStockValuationOptions();
    } catch (const std::exception &) {
        // The method read at login stays.
    }
    if (GetItemID())
        GetPackStock();
}

// The rows and boxes are taken from the screen, so the print shows what the user sees. The item
// name is also the box's present text, while the dates are those of the ledger.
void frmItemWiseStock::cmdPrint_Click()
{
    StockReportParts::ShowPrint(ItemWiseStock::kLayout, [&] {
        ItemWiseStock::PrintBoxes b;
        b.itemName = txtItemName->text();
        b.opStock = txtOpStock->text();
        b.totalIn = txtTotalIn->text();
        b.totalOut = txtTotalOut->text();
        b.balance = txtBalance->text();
        // The period the ledger on screen was built for (the pickers' before any run).
        b.from = m_ledger.from.isValid() ? m_ledger.from : period->fromDate();
        b.to = m_ledger.to.isValid() ? m_ledger.to : period->toDate();
        ItemWiseStock::Stage(gCatalogDb, gCompanyDb, StockReportParts::Rows(lv1), b);
    });
}

// Reached by double-click and by Enter, and Enter can come with an empty list or no current row,
// hence the test.
void frmItemWiseStock::OpenSelectedRecord()
{
    QTreeWidgetItem *row = lv1->currentItem();
    if (lv1->topLevelItemCount() == 0 || !row)
        return;
    VoucherOpeners::OpenVoucherForEdit(gCompanyDb, row->text(ItemWiseStock::ColVoucherId).toLongLong());
}

void frmItemWiseStock::OpenItemMaster()
{
    if (txtItemName->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Fill Up Proper Item Name"), MsgBox::vbInformation);
        txtItemName->setFocus();
        return;
    }
    // LoadItemForEdit takes no arguments, so both globals must be set before the call. The name is
    // passed as typed, without being looked up first.
    gOpenContext = QStringLiteral("ITEM ENTRY");
    gOpenRecordName = txtItemName->text();
    ModVoucherUpdate::LoadItemForEdit();
}

// Escape works in two steps: the first press hides an open picker, the next closes the window.
void frmItemWiseStock::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (PickerShown())
            showPicker(false);
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returning true keeps a key from the widget; focus events are passed on, so the box still gets
// its cursor and focus. The casts to QKeyEvent are valid only because the event type is tested
// first. Both the main and the keypad Enter count.
bool frmItemWiseStock::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::KeyPress
                       && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                           || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
    if (watched == txtItemName) {
        if (event->type() == QEvent::FocusIn)
            showPicker(true);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Opens the picker again if Escape had hidden it, then moves the focus into it so that
            // the arrow keys walk its rows.
            if (key == Qt::Key_Down) {
                showPicker(true);
                lvwTemp->setFocus();
                return true;
            }
            if (enter) {
                PickItemName();
                return true;
            }
            if (key == Qt::Key_F1) {
                OpenItemMaster();
                return true;
            }
        }
    } else if (watched == txtFromDate && event->type() == QEvent::FocusIn) {
        // Hides the picker also when the user leaves the item box with Tab, without having chosen
        // an item.
        showPicker(false);
    } else if (watched == lvwTemp && enter) {
        takePickerRow(lvwTemp->currentItem());
        return true;
    } else if (watched == lv1 && enter) {
        OpenSelectedRecord();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
