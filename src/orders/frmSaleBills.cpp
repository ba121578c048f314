/*
 * Shows the orders of a period in a list, adds up ten totals under it, and leads on to printing,
 * export, options, a new order or the order in the current row. A load takes the period and the
 * search choices from the screen, fills the list from Orders::LoadOrderBook, and then has the
 * totals worked out from the cells just written. Totalling, printing and opening read the list
 * back instead of a stored result, so column 0 must keep the voucher id as its text. The
 * constructor proposes the period before the first load, since the load reads its dates from the
 * period panel.
 */
#include "orders/frmSaleBills.h"

#include "common/ListPlace.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "masters/frmOptions.h"
#include "orders/OrderBookData.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmSaleBills)

namespace frm_sale_bills {
// Both strings end in a semicolon because some callers append further declarations, such as a
// border or padding, to the same sheet.
const char *const kBlue = "background:#1165AA; color:white;";
const char *const kGrey = "background:#616161; color:white;";
}  // namespace frm_sale_bills

frmSaleBills::frmSaleBills(QWidget *parent) : QWidget(parent)
{
    using namespace frm_sale_bills;
    setObjectName(QStringLiteral("frmSaleBills"));
    setWindowTitle(QStringLiteral("ORDER BOOK"));
    auto *main = new QVBoxLayout(this);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("fraTop"));
    bar->setStyleSheet(QString::fromLatin1(kBlue));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *barLayout = new QGridLayout(bar);
    lblHeader = new QLabel(QStringLiteral("ORDER BOOK"), bar);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt;"));
    period = new PeriodPanel(bar);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    barLayout->addWidget(lblHeader, 0, 0);
    barLayout->addWidget(period, 0, 1, 1, 7);
    // Takes the member pointer by reference, so the one call creates the button and sets the
    // member. All of them go into row 1 of the bar, which leaves row 0 to the heading and the
    // period panel.
    auto button = [&](QPushButton *&b, const char *name, const char *text, int col) {
        b = new QPushButton(QString::fromUtf8(text), bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setStyleSheet(QStringLiteral("background:white; color:black;"));
        barLayout->addWidget(b, 1, col);
    };
    button(cmdNew, "cmdNew", "&New", 0);
    button(cmdPrint, "cmdPrint", "&Print", 1);
    button(cmdSendtoExcel, "cmdSendtoExcel", "E&xport", 2);
    button(cmdSMS, "cmdSMS", "S&MS", 3);
    button(cmdSearch, "cmdSearch", "&Search", 4);
    button(cmdSettings, "cmdSettings", "Se&ttings", 5);
    button(cmdClose, "cmdClose", "&Close", 6);
    chkSelect = new QCheckBox(QStringLiteral("Select"), bar);
    chkSelect->setObjectName(QStringLiteral("chkSelect"));
    barLayout->addWidget(chkSelect, 1, 7);
    main->addWidget(bar);

    // The 15 here has to match the number of entries in the columns list below and the order in
    // which LoadOrderBook delivers its columns. Column 0 has no heading: it holds the voucher id
    // along with the row's check box.
    Lv1 = new QTableWidget(0, 15, this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lv1->setSelectionMode(QAbstractItemView::SingleSelection);
    Lv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lv1->verticalHeader()->hide();
    // Widths are given in units of a fifteenth of a pixel: 1200 for Date becomes 1200 / 15 = 80
    // pixels. A width of 0 means the column is hidden, not dropped; its cells are still filled and
    // still take part in totals and print, so the column numbers used elsewhere in the class hold.
    const QList<std::pair<const char *, int>> columns{
        {"", 300},          {"Date", 1200},     {"Bill No.", 900}, {"Account", 2000},  {"Mobile", 1500},
        {"Name", 0},        {"Qty", 1100},      {"Bill Amt", 1300}, {"Cash Amt", 1200}, {"Card Amt", 1000},
        {"Wallet", 1000},   {"Bank", 1000},     {"Rect. Amt", 1100}, {"Balance", 1150}, {"Discout", 0}};
    QStringList headings;
    for (int i = 0; i < columns.size(); ++i) {
        headings << QString::fromLatin1(columns[i].first);
        if (columns[i].second == 0)
            Lv1->setColumnHidden(i, true);
        else
            Lv1->setColumnWidth(i, columns[i].second / 15);
    }
    Lv1->setHorizontalHeaderLabels(headings);
    Lv1->installEventFilter(this);
    main->addWidget(Lv1, 1);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("fraTotals"));
    strip->setStyleSheet(QString::fromLatin1(kBlue));
    strip->setAttribute(Qt::WA_StyledBackground);
    auto *sl = new QGridLayout(strip);
    const char *captions[] = {"Total Bills", "Total Qty", "Discount Amt", "Net Bill Amt", "Cash Recd.",
                              "Card Amt",    "Wallet",    "Bank Amt",     "Total Receipt", "Balance Amt"};
    // Box i stands under caption i and receives totals[i], so the captions must keep the order of
    // Orders::OrderBookTotals. Object names count from 1 while txtV counts from 0: txtV[0] is
    // named txtV1. Even indexes are grey and odd ones blue.
    for (int i = 0; i < 10; ++i) {
        sl->addWidget(new QLabel(QString::fromLatin1(captions[i]), strip), 0, i);
        auto *b = new QLineEdit(QStringLiteral("0"), strip);
        b->setObjectName(QStringLiteral("txtV%1").arg(i + 1));
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight);
        b->setMinimumWidth(60);
        b->setStyleSheet(QString::fromLatin1(i % 2 == 0 ? kGrey : kBlue) + QStringLiteral(" border:1px solid white;"));
        txtV << b;
        sl->addWidget(b, 1, i);
    }
    ProgressBar1 = new QProgressBar(strip);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    sl->addWidget(ProgressBar1, 2, 0, 1, 10);
    main->addWidget(strip);

    // Search panel.
    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::Box);
    fraSearch->setAutoFillBackground(true);
    auto *fl = new QGridLayout(fraSearch);
    // The whole title strip closes the panel, not just the X in its text. A QLabel has no clicked
    // signal, so the click is caught in eventFilter.
    lblClose1 = new QLabel(QStringLiteral("                                    SEARCH OPTIONS                           X        "),
                           fraSearch);
    lblClose1->setObjectName(QStringLiteral("lblClose1"));
    lblClose1->setStyleSheet(QString::fromLatin1(kBlue) + QStringLiteral(" font-weight:bold; padding:4px;"));
    lblClose1->installEventFilter(this);
    fl->addWidget(lblClose1, 0, 0, 1, 2);
    auto *basis = new QGroupBox(fraSearch);
    auto *bl = new QHBoxLayout(basis);
    optDate = new QRadioButton(QStringLiteral("Entry Date"), basis);
    optDate->setObjectName(QStringLiteral("optDate"));
    // Being in one group box makes the two buttons exclude each other. With this one checked, the
    // first load runs with byDueDate false.
    optDate->setChecked(true);
    // This caption is a starting value; proposePeriod replaces it with one derived from the
    // options.
    optDueDate = new QRadioButton(QStringLiteral("Birthday Date"), basis);
    optDueDate->setObjectName(QStringLiteral("optDueDate"));
    bl->addWidget(optDate);
    bl->addWidget(optDueDate);
    fl->addWidget(basis, 1, 0, 1, 2);
    cboSearch = new QComboBox(fraSearch);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch->addItems(Orders::OrderBookFilterChoices(1));
    txtSearch = new QLineEdit(fraSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cboSearch1 = new QComboBox(fraSearch);
    cboSearch1->setObjectName(QStringLiteral("cboSearch1"));
    cboSearch1->addItems(Orders::OrderBookFilterChoices(2));
    // The box is not editable, so this selects the entry only if the filter choices contain that
    // exact text; otherwise the selection stays as it was.
    cboSearch1->setCurrentText(QStringLiteral("Customer Name"));
    txtSearch1 = new QLineEdit(fraSearch);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    txtSearch2 = new QLineEdit(fraSearch);
    txtSearch2->setObjectName(QStringLiteral("txtSearch2"));
    txtSearch3 = new QLineEdit(fraSearch);
    txtSearch3->setObjectName(QStringLiteral("txtSearch3"));
    fl->addWidget(cboSearch, 2, 0);
    fl->addWidget(txtSearch, 2, 1);
    fl->addWidget(cboSearch1, 3, 0);
    fl->addWidget(txtSearch1, 3, 1);
    fl->addWidget(new QLabel(QStringLiteral("Bill Amount greater than"), fraSearch), 4, 0);
    fl->addWidget(txtSearch2, 4, 1);
    fl->addWidget(new QLabel(QStringLiteral("Bill Amount less than"), fraSearch), 5, 0);
    fl->addWidget(txtSearch3, 5, 1);
    cmdSearch1 = new QPushButton(QStringLiteral("&Search"), fraSearch);
    cmdSearch1->setObjectName(QStringLiteral("cmdSearch1"));
    fl->addWidget(cmdSearch1, 6, 1);
    fraSearch->hide();

    // SMS panel: shown and hidden only; nothing is sent from this window.
    fraSMS = new QFrame(this);
    fraSMS->setObjectName(QStringLiteral("fraSMS"));
    fraSMS->setFrameShape(QFrame::Box);
    fraSMS->setAutoFillBackground(true);
    auto *ml = new QGridLayout(fraSMS);
    auto *smsTitle = new QLabel(QStringLiteral("SEND SMS TO SELECTED PARTIES"), fraSMS);
    smsTitle->setStyleSheet(QString::fromLatin1(kBlue) + QStringLiteral(" font-weight:bold; padding:4px;"));
    ml->addWidget(smsTitle, 0, 0);
    lblClose = new QLabel(QStringLiteral("X"), fraSMS);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->installEventFilter(this);
    ml->addWidget(lblClose, 0, 1);
    ml->addWidget(new QLabel(QStringLiteral("Select SMS Template to Send"), fraSMS), 1, 0);
    ml->addWidget(new QLabel(QStringLiteral("Define a New SMS Template"), fraSMS), 1, 1);
    ml->addWidget(new QLabel(QStringLiteral("Send this message to the selected parties"), fraSMS), 2, 0, 1, 2);
    auto *txtMessage = new QLineEdit(fraSMS);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    ml->addWidget(txtMessage, 3, 0, 1, 2);
    cmdSendSMS = new QPushButton(QStringLiteral("Send SMS"), fraSMS);
    cmdSendSMS->setObjectName(QStringLiteral("cmdSendSMS"));
    ml->addWidget(cmdSendSMS, 4, 1);
    ml->addWidget(new QLabel(QStringLiteral("To Enable sending SMS, make sure you have correctly entered SMS API in Options"),
                             fraSMS),
                  5, 0, 1, 2);
    fraSMS->hide();

    connect(period, &PeriodPanel::accepted, this, &frmSaleBills::Lv1Load);
    connect(period->cmdOK, &QPushButton::clicked, this, &frmSaleBills::Lv1Load);
    connect(cmdNew, &QPushButton::clicked, this, &frmSaleBills::cmdNew_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSaleBills::cmdPrint_Click);
    connect(cmdSendtoExcel, &QPushButton::clicked, this, &frmSaleBills::cmdSendtoExcel_Click);
    connect(cmdSettings, &QPushButton::clicked, this, &frmSaleBills::cmdSettings_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdSMS, &QPushButton::clicked, this, [this] {
        fraSMS->setVisible(!fraSMS->isVisible());
        placePanels();
        fraSMS->raise();
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        placePanels();
        fraSearch->show();
        fraSearch->raise();
        txtSearch->setFocus();
    });
    // Lv1Load reports its own errors and returns normally, so the panel is hidden after a failed
    // search as well. The typed criteria stay in their boxes and go on applying to later loads.
    connect(cmdSearch1, &QPushButton::clicked, this, [this] {
        Lv1Load();
        fraSearch->hide();
    });
    // Connected to clicked, which fires on the user's action and not when code sets the box. It
    // relies on Lv1Load having put an item in column 0 of each row.
    connect(chkSelect, &QCheckBox::clicked, this, [this](bool on) {
        for (int r = 0; r < Lv1->rowCount(); ++r)
            Lv1->item(r, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    connect(Lv1, &QTableWidget::itemDoubleClicked, this, &frmSaleBills::OpenSelectedRecord);

    resize(1150, 640);
    // The order matters: the panel sets itself up, proposePeriod then writes its dates over that,
    // and the load reads the result. Loading earlier would list the wrong period.
    period->datepickaa();
    proposePeriod();
    Lv1Load();
}

// Option OT67 decides the caption of the second date choice, and OT53, with the financial year's
// bounds and today's date, decides the period. The caption is set first, so it may already have
// changed when a later step fails and the dates are left alone.
void frmSaleBills::proposePeriod()
{
    try {
        const QString ot67 = gCompanyDb.scalar(QStringLiteral("SELECT OT67 FROM Options LIMIT 1")).toString();
        optDueDate->setText(Orders::DueDateCaption(ot67));
        const QString ot53 = gCompanyDb.scalar(QStringLiteral("SELECT OT53 FROM Options LIMIT 1")).toString();
        const auto p = Orders::ProposeOrderBookPeriod(gCompanyDb, ot53, gFYStart, gFYEnd, Clock::today());
        // The date editors are what Lv1Load and the print read; the text boxes need the same dates
        // written separately so that the panel shows what is being used.
        period->dtpFromDate->setDate(p.from);
        period->dtpToDate->setDate(p.to);
        period->txtFromDate->setText(FormatDMY(p.from));
        period->txtToDate->setText(FormatDMY(p.to));
    } catch (const std::exception &) {
        // The period stays as the panel proposed it.
    }
}

void frmSaleBills::Lv1Load()
{
    try {
        Orders::OrderBookFilter f;
        f.from = period->dtpFromDate->date();
        f.to = period->dtpToDate->date();
        f.byDueDate = optDueDate->isChecked();
        f.choice1 = cboSearch->currentText();
        f.text1 = txtSearch->text();
        f.choice2 = cboSearch1->currentText();
        f.text2 = txtSearch1->text();
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        // The query runs before the list is touched, so if it throws, the rows of the previous
        // load stay in place.
        const auto rows = Orders::LoadOrderBook(gCompanyDb, f);
        // Going down to zero rows first deletes the old items, so no cell of an earlier load can
        // survive in a row that now has fewer columns.
        Lv1->setRowCount(0);
        Lv1->setRowCount(int(rows.size()));
        // With no rows the maximum is still 1, because a QProgressBar whose minimum and maximum
        // are both 0 turns into a busy indicator.
        ProgressBar1->setMaximum(qMax(1, int(rows.size())));
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].columns.size(); ++c) {
                auto *item = new QTableWidgetItem(rows[r].columns[c]);
                // Columns from 6 on, starting with Qty, hold figures and are aligned right; column
                // 2, the bill number, is centred.
                if (c >= 6)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                else if (c == 2)
                    item->setTextAlignment(Qt::AlignCenter);
                Lv1->setItem(r, c, item);
            }
            // A row must bring at least one column, since the item in column 0 is used here
            // without a test. Setting a check state, even Unchecked, is what makes the box appear
            // in the cell.
            Lv1->item(r, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            Lv1->item(r, 0)->setCheckState(Qt::Unchecked);
        }
        ProgressBar1->setValue(int(rows.size()));
        ProgressBar1->hide();
        TotAmt();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Passes the load as a callback, so the reload uses the period and search choices as they stand on
// screen at that moment.
void frmSaleBills::FollowSaves()
{
    ListPlace::Reload(Lv1, [this] { Lv1Load(); });
}

// Rebuilds the rows from the cell texts, hidden columns included, and leaves the arithmetic to
// Orders::OrderBookTotals. It must run after the list is filled; an empty list passes no rows. An
// id that is not a number becomes 0.
void frmSaleBills::TotAmt()
{
    QList<Orders::OrderBookRow> rows;
    for (int r = 0; r < Lv1->rowCount(); ++r) {
        Orders::OrderBookRow row;
        row.voucherId = Lv1->item(r, 0)->text().toLongLong();
        // A cell without an item adds an empty text instead of being skipped, so that later
        // columns keep their positions in the row.
        for (int c = 0; c < Lv1->columnCount(); ++c)
            row.columns << (Lv1->item(r, c) ? Lv1->item(r, c)->text() : QString());
        rows << row;
    }
    const auto totals = Orders::OrderBookTotals(rows);
    for (int i = 0; i < 10; ++i)
        txtV[i]->setText(totals[i]);
    // Done on each load, because Lv1Load has just replaced all the items.
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
}

// Opens the order screen before closing the book. The close comes last, and nothing of this window
// is used after it.
void frmSaleBills::cmdNew_Click()
{
    Windows::Show(QStringLiteral("frmSale"));
    Windows::Close(this);
}

// The F3 route to a new order: unlike cmdNew_Click, it leaves the book open behind the order
// screen.
void frmSaleBills::NewOrderKeepingBook()
{
    Windows::Show(QStringLiteral("frmSale"));
}

// Prints the list as shown: all its rows, whether ticked or not, with the totals taken from their
// boxes and not worked out again.
void frmSaleBills::cmdPrint_Click()
{
    try {
        QList<Orders::OrderBookRow> rows;
        for (int r = 0; r < Lv1->rowCount(); ++r) {
            Orders::OrderBookRow row;
            row.voucherId = Lv1->item(r, 0)->text().toLongLong();
            for (int c = 0; c < Lv1->columnCount(); ++c)
                row.columns << Lv1->item(r, c)->text();
            rows << row;
        }
        std::array<QString, 10> totals;
        for (int i = 0; i < 10; ++i)
            totals[i] = txtV[i]->text();
        // Staging has to come before the pipeline is shown, as the hand-over below carries a
        // layout name and a sort flag but no rows. If staging throws, the error is reported and no
        // print window opens.
        Orders::StageOrderBookPrint(gCatalogDb, gCompanyDb, rows, totals, lblHeader->text(),
                                    period->dtpFromDate->date(), period->dtpToDate->date());
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("POS Bill Book");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmSaleBills::cmdSendtoExcel_Click()
{
    try {
        ExportListToExcel(Lv1);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmSaleBills::cmdSettings_Click()
{
    try {
        frmOptions::OpenOnPOSPage();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmSaleBills::OpenSelectedRecord()
{
    // currentRow is -1 while no cell is current, for example just after a load, and Enter can
    // still arrive then.
    if (Lv1->rowCount() == 0 || Lv1->currentRow() < 0)
        return;
    OpenVoucherForEdit(Lv1->item(Lv1->currentRow(), 0)->text());
}

// The two panels float over the list outside the main layout, so they are sized and centred by
// hand. Each gets its size hint, at least 520 wide, but the window less 8 pixels wins over both.
// In a window 1150 wide, a panel 520 wide starts at (1150 - 520) / 2 = 315; in one 400 wide it
// shrinks to 392 and starts at 4.
void frmSaleBills::placePanels()
{
    for (QFrame *f : {fraSearch, fraSMS}) {
        const QSize want = f->sizeHint().expandedTo(QSize(520, 0)).boundedTo(size() - QSize(8, 8));
        f->resize(want);
        f->move(qMax(4, (width() - want.width()) / 2), qMax(4, (height() - want.height()) / 2));
    }
}

// Hidden panels are placed too, so both must exist before the first resize event arrives; the
// constructor builds them before it calls resize.
void frmSaleBills::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placePanels();
}

// Serves the two close labels and the list, the objects this filter is installed on. Returning
// true ends the event there, so the list does not handle Enter itself; everything else goes on to
// its own widget.
bool frmSaleBills::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblClose1) {
            fraSearch->hide();
            return true;
        }
        if (watched == lblClose) {
            fraSMS->hide();
            return true;
        }
    }
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad; both open the current
        // row.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedRecord();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys that the focused child leaves unhandled. Escape closes the whole window, even
// while the search or SMS panel is open.
void frmSaleBills::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    if (e->key() == Qt::Key_F3) {
        NewOrderKeepingBook();
        return;
    }
    QWidget::keyPressEvent(e);
}
