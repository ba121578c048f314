/*
 * Shows the balances of parties as on one date in four grids: receivable or payable, each
 * alphabetical or in groups. The view buttons and the groups box only switch the grid on show
 * through ButtonValue; OK loads the chosen one through cmdOK_Click. Each fill stores its total in
 * m_totals under its grid, and three of the loads keep their as-on date, which prints, reminders
 * and the group drill-down prefer to the date box. Ticks in the side panel gather in m_selection,
 * which goes out with three of the loads and is cleared once a receivable load succeeds.
 */
#include "books/frmOutstanding.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "books/OutstandingReminders.h"
#include "books/frmLogBook.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/SmsQueue.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/frmAccountsGroupDetails.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/GridImageList.h"
#include "ui/grid/GridPictures.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmOutstanding)

namespace frm_outstanding {

constexpr OleColor kBand = 0xEDF3F3;  // &HF3F3ED as BGR
constexpr OleColor kWhite = 0xFFFFFF;
// OLE colours keep red in the lowest byte, so 0x000080 is red 128 with no green and no blue.
constexpr OleColor kDarkRed = 0x000080;
const QColor kBackground(0xED, 0xF3, 0xF3);

// A child widget lets its parent show through unless it fills its own background, so setting the
// palette colour alone would not be enough.
void paintBackground(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kBackground);
    w->setPalette(pal);
}

// The grid arrives without a parent from newGrid. Here it becomes a child of the frame, so Qt
// deletes it together with the frame and, in the end, with the window.
QFrame *viewFrame(QWidget *parent, const char *name, LynxGrid *grid)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    paintBackground(frame);
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(0, 0, 0, 0);
    grid->setParent(frame);
    v->addWidget(grid);
    return frame;
}

// Drawing is stopped from the start and switched on again at the end of addColumns. A new grid
// therefore has to pass through both functions, or it stays without redraw.
LynxGrid *newGrid(const char *name)
{
    auto *g = new LynxGrid;
    g->setObjectName(QString::fromLatin1(name));
    g->setRedraw(false);
    return g;
}

// Columns of the lists: caption, width (twips), alignment, type, format.
void addColumns(LynxGrid *g, bool grouped, bool receivableAlpha)
{
    const int balanceAlign = LynxGrid::alRight | LynxGrid::alVCenter;
    g->AddColumn(QStringLiteral("Account Head"), 7000);
    // Given no width but still filled: the drill-down, the prints and the SMS reminders take the
    // account's id from column 1.
    g->AddColumn(QStringLiteral("AccountID"), 0);
    // Cells are addressed by number throughout, so this order is a contract with the fills,
    // linesOf, DrillDown and the reminders. Balance is column 4 in this list and column 3 in the
    // other three; here 5 is the button and 6, without width, holds the group name. Inserting a
    // column means changing the numbers in those places too.
    if (receivableAlpha) {
        g->AddColumn(QStringLiteral("City"), 2000);
        g->AddColumn(QStringLiteral("Mobile"), 2000);
        g->AddColumn(QStringLiteral("Balance"), 1800, balanceAlign, LynxGrid::dtNumber, QStringLiteral("0.00"));
        g->AddColumn(QStringLiteral("W.App"), 700, LynxGrid::alCenter | LynxGrid::alVCenter, LynxGrid::dtButton);
        g->AddColumn(QString(), 0);
    } else {
        g->AddColumn(QStringLiteral("Mobile"), 2200);
        g->AddColumn(QStringLiteral("Balance"), 2700, balanceAlign, LynxGrid::dtNumber, QStringLiteral("0.00"));
        // Two columns without width for the grouped lists: 4 takes the kind of row, which
        // DrillDown tests, and 5 the group name.
        if (grouped) {
            g->AddColumn(QString(), 0);
            g->AddColumn(QString(), 0);
        }
    }
    g->setThemeStyle(2);
    g->setRedraw(true);
    g->ColForceFit();
    g->setKeepColumnsFitted(true);
}

QPushButton *viewButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    return b;
}

// A QLabel has no clicked signal. The label's events go to the filter object instead, so each new
// label made here also needs its own branch in eventFilter.
QLabel *clickLabel(QWidget *parent, const char *name, const QString &text, QObject *filter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(filter);
    return l;
}

// The row's cells as the prints read them.
QList<Outstanding::PrintLine> linesOf(const LynxGrid *g, int balanceCol, int mobileCol, int cityCol, int groupCol,
                                      int kindCol)
{
    QList<Outstanding::PrintLine> lines;
    for (int r = 0; r < g->ItemCount(); ++r) {
        Outstanding::PrintLine l;
        l.head = g->CellText(r, 0);
        l.id = g->CellText(r, 1);
        l.balance = g->CellText(r, balanceCol);
        l.mobile = g->CellText(r, mobileCol);
        // A negative column number means that the list has no such column; the field then keeps
        // its default. Head, id, balance and mobile have no such test and need real column
        // numbers.
        if (cityCol >= 0)
            l.city = g->CellText(r, cityCol);
        if (groupCol >= 0)
            l.groupName = g->CellText(r, groupCol);
        if (kindCol >= 0)
            l.kind = g->CellText(r, kindCol);
        // Unticked rows are handed on as well, carrying their mark, so the choice of what to print
        // is not made here.
        l.checked = g->RowChecked(r);
        lines.append(l);
    }
    return lines;
}

}  // namespace frm_outstanding

// Builds the window from top to bottom and connects it near the end. The order matters for the
// last steps: the grids must exist before their columns and pictures are set, and ButtonValue
// needs the stack, the grids and the view buttons in place.
frmOutstanding::frmOutstanding()
{
    namespace fo = frm_outstanding;
    using namespace DayBookWindowParts;
    setObjectName(QStringLiteral("frmOutstanding"));
    setWindowTitle(QStringLiteral("OUTSTANDING"));
    fo::paintBackground(this);
    auto *root = new QVBoxLayout(this);

    // Top bar: header, as-on date and commands.
    auto *top = new QHBoxLayout;
    lblHeader = Header(this, QStringLiteral("OUTSTANDING ANALYSIS"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmOutstanding")), this);
    period->setObjectName(QStringLiteral("period"));
    period->lblFromDate->setText(QStringLiteral("As on"));
    // These three are shortcuts to widgets the period panel owns. The window reads just the
    // panel's From date and treats it as the as-on date.
    txtDate = period->txtFromDate;
    dtpDate = period->dtpFromDate;
    cmdOK = period->cmdOK;
    cmdOK->setText(QStringLiteral("&OK"));
    top->addWidget(period);
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    chkSelectAll->setChecked(true);
    top->addWidget(chkSelectAll, 0, Qt::AlignBottom);
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdSlips = Button(this, "cmdSlips", QStringLiteral("Slips"));
    cmdSMS = Button(this, "cmdSMS", QStringLiteral("SMS"));
    cmdclose = Button(this, "cmdclose", QStringLiteral("X"));
    cmdclose->setToolTip(QStringLiteral("Close"));
    for (QPushButton *b : {cmdPrint, cmdSlips, cmdSMS, cmdclose})
        top->addWidget(b, 0, Qt::AlignBottom);
    root->addLayout(top);

    auto *body = new QHBoxLayout;
    // Left panel: filters and the choice of view.
    auto *left = new QGridLayout;
    int row = 0;
    // Each call uses two grid rows, one for the label and one for the box, and advances the shared
    // counter by 2. The first label is in row 0 and its box in row 1; after six calls the counter
    // is 12, where the Customers and Suppliers boxes go. A null edit pointer means a box without a
    // picker button.
    auto addBox = [&](const char *name, const QString &label, QPushButton **edit, const char *editName) {
        left->addWidget(new QLabel(label, this), row++, 0, 1, 2);
        auto *box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumWidth(150);
        left->addWidget(box, row, 0);
        if (edit) {
            *edit = new QPushButton(QStringLiteral("..."), this);
            (*edit)->setObjectName(QString::fromLatin1(editName));
            (*edit)->setFixedWidth(30);
            left->addWidget(*edit, row, 1);
        }
        ++row;
        return box;
    };
    txtSearch = addBox("txtSearch", QStringLiteral("Search Account/Agent"), &cmdEdit0, "cmdEdit0");
    txtSearch1 = addBox("txtSearch1", QStringLiteral("Group"), &cmdEdit1, "cmdEdit1");
    txtSearch2 = addBox("txtSearch2", QStringLiteral("Mobile"), nullptr, nullptr);
    txtSearch3 = addBox("txtSearch3", QStringLiteral("City"), &cmdEdit2, "cmdEdit2");
    txtMin = addBox("txtMin", QStringLiteral("Show Amount Less than"), nullptr, nullptr);
    txtMax = addBox("txtMax", QStringLiteral("Show Amount Grater than"), nullptr, nullptr);
    chkCustomer = new QCheckBox(QStringLiteral("Customers"), this);
    chkCustomer->setObjectName(QStringLiteral("chkCustomer"));
    chkCustomer->setChecked(true);
    chkSupplier = new QCheckBox(QStringLiteral("Suppliers"), this);
    chkSupplier->setObjectName(QStringLiteral("chkSupplier"));
    chkSupplier->setChecked(true);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(chkCustomer);
    kinds->addWidget(chkSupplier);
    left->addLayout(kinds, row++, 0, 1, 2);
    chkGroups = new QCheckBox(QStringLiteral("Show in Groups"), this);
    chkGroups->setObjectName(QStringLiteral("chkGroups"));
    left->addWidget(chkGroups, row++, 0, 1, 2);
    cmdReceivable = fo::viewButton(this, "cmdReceivable", QStringLiteral("&Receivable"));
    cmdPayable = fo::viewButton(this, "cmdPayable", QStringLiteral("Pa&yble"));
    cmdStandard = fo::viewButton(this, "cmdStandard", QStringLiteral("Standard Reg."));
    // Being exclusive, the group keeps exactly one of the three buttons down once the first has
    // been checked, and view() relies on that.
    auto *viewGroup = new QButtonGroup(this);
    viewGroup->setExclusive(true);
    for (QPushButton *b : {cmdReceivable, cmdPayable, cmdStandard}) {
        viewGroup->addButton(b);
        left->addWidget(b, row++, 0, 1, 2);
        connect(b, &QPushButton::clicked, this, &frmOutstanding::ButtonValue);
    }
    // setChecked emits toggled and not clicked, so ButtonValue does not run yet. It would use the
    // stack and the grids, which are created further down.
    cmdReceivable->setChecked(true);
    left->setRowStretch(row, 1);
    body->addLayout(left);

    // The list area: four views of one size at one place.
    views = new QStackedWidget(this);
    views->setObjectName(QStringLiteral("views"));
    GridReceivableAlphabetical = fo::newGrid("GridReceivableAlphabetical");
    GridRecivableGroup = fo::newGrid("GridRecivableGroup");
    GridPaybleAlphabetical = fo::newGrid("GridPaybleAlphabetical");
    GridPaybleGrouped = fo::newGrid("GridPaybleGrouped");
    fraReceivableAlphabetical = fo::viewFrame(views, "fraReceivableAlphabetical", GridReceivableAlphabetical);
    fraReceivableGrouped = fo::viewFrame(views, "fraReceivableGrouped", GridRecivableGroup);
    fraPaybleAlphabetical = fo::viewFrame(views, "fraPaybleAlphabetical", GridPaybleAlphabetical);
    fraPaybleGrouped = fo::viewFrame(views, "fraPaybleGrouped", GridPaybleGrouped);
    for (QFrame *f : {fraReceivableAlphabetical, fraReceivableGrouped, fraPaybleAlphabetical, fraPaybleGrouped})
        views->addWidget(f);
    body->addWidget(views, 1);

    // The selection panel (groups or cities).
    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::Box);
    // The side panels share the body with the list: at most their usual
    // width, narrower on a small screen before the list is squeezed.
    fraSearch->setMinimumWidth(200);
    fraSearch->setMaximumWidth(260);
    auto *sp = new QVBoxLayout(fraSearch);
    auto *st = new QHBoxLayout;
    auto *selectTitle = new QLabel(QStringLiteral("SELECT"), fraSearch);
    selectTitle->setAlignment(Qt::AlignCenter);
    st->addWidget(selectTitle, 1);
    lblClose1 = fo::clickLabel(fraSearch, "lblClose1", QStringLiteral("X"), this);
    st->addWidget(lblClose1);
    sp->addLayout(st);
    lv1 = new QTreeWidget(fraSearch);
    lv1->setObjectName(QStringLiteral("lv1"));
    // The ID column has no width, yet rebuildSelection reads it for each ticked entry.
    ItemsUi::SetUpList(lv1, {{"Select Source", 3000}, {"ID", 0}});
    sp->addWidget(lv1, 1);
    chkSelectAll1 = new QCheckBox(QStringLiteral("Select &All"), fraSearch);
    chkSelectAll1->setObjectName(QStringLiteral("chkSelectAll1"));
    sp->addWidget(chkSelectAll1);
    cmdContine = new QPushButton(QStringLiteral("Continue"), fraSearch);
    cmdContine->setObjectName(QStringLiteral("cmdContine"));
    sp->addWidget(cmdContine);
    fraSearch->hide();
    body->addWidget(fraSearch);

    // The SMS panel.
    fraSMS = new QFrame(this);
    fraSMS->setObjectName(QStringLiteral("fraSMS"));
    fraSMS->setFrameShape(QFrame::Box);
    fraSMS->setMinimumWidth(240);
    fraSMS->setMaximumWidth(300);
    auto *mp = new QVBoxLayout(fraSMS);
    auto *mt = new QHBoxLayout;
    Label11 = new QLabel(QStringLiteral("SEND SMS TO SELECTED PARTIES"), fraSMS);
    Label11->setObjectName(QStringLiteral("Label11"));
    mt->addWidget(Label11, 1);
    lblClose = fo::clickLabel(fraSMS, "lblClose", QStringLiteral("X"), this);
    mt->addWidget(lblClose);
    mp->addLayout(mt);
    Label12 = new QLabel(QStringLiteral("Send this message to the selected parties"), fraSMS);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setWordWrap(true);
    mp->addWidget(Label12);
    txtMessage = new QPlainTextEdit(fraSMS);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setFixedHeight(110);
    mp->addWidget(txtMessage);
    auto *counters = new QHBoxLayout;
    Label14 = new QLabel(QStringLiteral("No. of SMS"), fraSMS);
    Label14->setObjectName(QStringLiteral("Label14"));
    lblLength = new QLabel(fraSMS);
    lblLength->setObjectName(QStringLiteral("lblLength"));
    lblSMS = new QLabel(fraSMS);
    lblSMS->setObjectName(QStringLiteral("lblSMS"));
    counters->addWidget(Label14);
    counters->addWidget(lblLength);
    counters->addWidget(lblSMS);
    counters->addStretch(1);
    mp->addLayout(counters);
    cmdSendSMS = new QPushButton(QStringLiteral("Send SMS"), fraSMS);
    cmdSendSMS->setObjectName(QStringLiteral("cmdSendSMS"));
    mp->addWidget(cmdSendSMS);
    lblSelect = fo::clickLabel(fraSMS, "lblSelect", QStringLiteral("Select SMS Template to Send"), this);
    lblDefine = fo::clickLabel(fraSMS, "lblDefine", QStringLiteral("Define a New SMS Template"), this);
    // The label is greyed when no template window is registered; eventFilter makes the same test
    // again before opening it.
    lblDefine->setEnabled(bool(Windows::FactoryOf(QStringLiteral("frmSMSTemplate"))));
    lblStatus = new QLabel(QStringLiteral("To Enable sending SMS, make sure you have correctly entered SMS API in Options"), fraSMS);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    mp->addWidget(lblSelect);
    mp->addWidget(lblDefine);
    mp->addWidget(lblStatus);
    GridSMS = new QTreeWidget(fraSMS);
    GridSMS->setObjectName(QStringLiteral("GridSMS"));
    ItemsUi::SetUpList(GridSMS, {{"Template", 3000}});
    GridSMS->hide();
    mp->addWidget(GridSMS, 1);
    mp->addStretch(0);
    fraSMS->hide();
    body->addWidget(fraSMS);
    root->addLayout(body, 1);

    // Bottom bar: progress and total.
    auto *bottom = new QHBoxLayout;
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    bottom->addWidget(ProgressBar1, 1);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Total"), this));
    txtBalance = ValueBox(this, "txtBalance");
    txtBalance->setStyleSheet(QStringLiteral("QLineEdit { background: #E0E0E0; }"));
    txtBalance->setMinimumWidth(140);
    bottom->addWidget(txtBalance);
    root->addLayout(bottom);

    // One image list serves all four grids. It is given no parent, so the destructor has to delete
    // it.
    m_images = new GridImageList(16, 16);
    // The single picture in the list; fillGrouped asks for it as number 1.
    m_images->Add(GridGroupFolderPicture());
    fo::addColumns(GridReceivableAlphabetical, false, true);
    fo::addColumns(GridRecivableGroup, true, false);
    fo::addColumns(GridPaybleAlphabetical, false, false);
    fo::addColumns(GridPaybleGrouped, true, false);
    for (LynxGrid *g : {GridReceivableAlphabetical, GridRecivableGroup, GridPaybleAlphabetical, GridPaybleGrouped})
        g->setImageList(m_images);
    // GridRecivableGroup is missing from these calls because fillGrouped switches its check boxes
    // on with each load.
    GridReceivableAlphabetical->setRowCheckBoxes(true);
    GridPaybleAlphabetical->setRowCheckBoxes(true);
    GridPaybleGrouped->setRowCheckBoxes(true);
    // Without a WhatsApp window the reminder column is not offered.
    GridReceivableAlphabetical->setColVisible(5, bool(Windows::FactoryOf(QStringLiteral("frmWhatsapp"))));

    connect(cmdOK, &QPushButton::clicked, this, &frmOutstanding::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOutstanding::cmdPrint_Click);
    connect(cmdSlips, &QPushButton::clicked, this, &frmOutstanding::cmdSlips_Click);
    connect(cmdSMS, &QPushButton::clicked, this, &frmOutstanding::cmdSMS_Click);
    connect(cmdclose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdSendSMS, &QPushButton::clicked, this, &frmOutstanding::cmdSendSMS_Click);
    // As with the view buttons, clicked answers the user alone; a setChecked from code would not
    // switch the grid.
    connect(chkGroups, &QCheckBox::clicked, this, &frmOutstanding::ButtonValue);
    connect(chkSelectAll, &QCheckBox::clicked, this, &frmOutstanding::chkSelectAll_Click);
    connect(chkSelectAll1, &QCheckBox::clicked, this, &frmOutstanding::chkSelectAll1_Click);
    connect(cmdContine, &QPushButton::clicked, this, &frmOutstanding::cmdContine_Click);
    connect(cmdEdit1, &QPushButton::clicked, this, [this] { cmdEdit_Click(1); });
    connect(cmdEdit2, &QPushButton::clicked, this, [this] { cmdEdit_Click(2); });
    // Fires for each single tick. Code that changes many entries blocks the signals of lv1 first
    // and rebuilds the selection once afterwards.
    connect(lv1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int) { rebuildSelection(); });
    // The grid is captured by value, so DrillDown knows which list was double-clicked. The grouped
    // payable list is not connected and has no drill-down.
    for (LynxGrid *g : {GridReceivableAlphabetical, GridRecivableGroup, GridPaybleAlphabetical})
        connect(g, &LynxGrid::DblClick, this, [this, g] { DrillDown(g); });
    connect(GridReceivableAlphabetical, &LynxGrid::CellButtonClick, this, [this](int r, int c) {
        if (c == 5)
            WhatsAppReminder(r);
    });

    try {
        if (const auto text = OutstandingReminders::DefaultTemplate(gCompanyDb))
            txtMessage->setPlainText(*text);
    } catch (const std::exception &) {
        // Without templates the message box starts empty.
    }
    period->setUp();
    ButtonValue();
    resize(1200, 640);
}

// The grids are child widgets, so they are destroyed after this body has run. They must let go of
// the image list first, or they would hold a pointer to deleted memory for the rest of their
// lives.
frmOutstanding::~frmOutstanding()
{
    for (LynxGrid *g : {GridReceivableAlphabetical, GridRecivableGroup, GridPaybleAlphabetical, GridPaybleGrouped})
        g->setImageList(nullptr);
    delete m_images;
}

// None stands for the third button, Standard Reg., which has no grid of its own. Callers must be
// ready for it and mostly do nothing then.
Outstanding::View frmOutstanding::view() const
{
    if (cmdReceivable->isChecked())
        return Outstanding::View::Receivable;
    if (cmdPayable->isChecked())
        return Outstanding::View::Payable;
    return Outstanding::View::None;
}

// Switches the visible frame without reading the database, so a grid that was loaded earlier comes
// back with its old rows and their total.
void frmOutstanding::ButtonValue()
{
    const bool grouped = chkGroups->checkState() != Qt::Unchecked;
    switch (view()) {
    case Outstanding::View::Receivable:
        views->setCurrentWidget(grouped ? fraReceivableGrouped : fraReceivableAlphabetical);
        break;
    case Outstanding::View::Payable:
        views->setCurrentWidget(grouped ? fraPaybleGrouped : fraPaybleAlphabetical);
        break;
    case Outstanding::View::None:
        break;  // the list area keeps what it showed
    }
    showTotal();
}

void frmOutstanding::showTotal()
{
    // A view changed loads nothing: the Total stays the figure of the rows
    // on show, never one of another list.
    const bool grouped = chkGroups->checkState() != Qt::Unchecked;
    const LynxGrid *shown = nullptr;
    switch (view()) {
    case Outstanding::View::Receivable:
        shown = grouped ? GridRecivableGroup : GridReceivableAlphabetical;
        break;
    case Outstanding::View::Payable:
        shown = grouped ? GridPaybleGrouped : GridPaybleAlphabetical;
        break;
    case Outstanding::View::None:
        // The stack still shows the grid from before, so its total is left standing too.
        return;
    }
    // A grid that has not been loaded has no entry, and value() then gives an empty string. After
    // loading receivables, a switch to a payable list not yet loaded blanks the box, and switching
    // back brings the receivable total back.
    txtBalance->setText(m_totals.value(shown));
}

// Loads the one list that the view buttons and the groups box point to. The Continue button of the
// selection panel comes through here as well, so both follow the same choice. In the Standard Reg.
// view nothing is loaded.
void frmOutstanding::cmdOK_Click()
{
    const bool grouped = chkGroups->checkState() != Qt::Unchecked;
    switch (view()) {
    case Outstanding::View::Receivable:
        if (grouped)
            LoadReceivableGroup();
        else
            LoadReceivable();
        break;
    case Outstanding::View::Payable:
        if (grouped)
            LoadPayableGroup();
        else
            LoadPayableAlphatbetic();
        break;
    case Outstanding::View::None:
        break;
    }
}

// Gathers the filters of both alphabetical lists into one request, so that a load works from a
// single reading of the controls.
Outstanding::AlphaRequest frmOutstanding::alphaRequest(bool receivable) const
{
    Outstanding::AlphaRequest r;
    r.receivable = receivable;
    r.asOn = dtpDate->date();
    r.customers = chkCustomer->isChecked();
    r.suppliers = chkSupplier->isChecked();
    r.search = txtSearch->text();
    r.group = txtSearch1->text();
    r.city = txtSearch3->text();
    // Despite their names, txtMin is the box labelled "Less than" and txtMax the one labelled
    // "Greater than". Both go over as typed text, empty when the user set no limit.
    r.lessThan = txtMin->text();
    r.greaterThan = txtMax->text();
    r.selection = m_selection;
    return r;
}

// Replaces the rows of an alphabetical grid and its total. The receivable flag must match the one
// the grid's columns were made with, because it decides which column numbers are written.
void frmOutstanding::fillAlphabetical(LynxGrid *g, const QList<Outstanding::AlphaRow> &rows, bool receivable)
{
    g->setRedraw(false);
    g->Clear();
    for (const Outstanding::AlphaRow &a : rows) {
        const int r = g->AddItem(a.name);
        g->setRowFontBold(r, true);
        // Every row starts ticked after a load, whatever the Select All box says at that moment.
        g->setRowChecked(r, true);
        g->setCellText(r, 1, QString::number(a.id));
        if (receivable) {
            // Column 5 is passed over because it is the reminder button; the group name goes into
            // column 6 for the print.
            g->setCellText(r, 2, a.city);
            g->setCellText(r, 3, a.mobile);
            g->setCellText(r, 4, a.balance);
            g->setCellText(r, 6, a.groupName);
        } else {
            g->setCellText(r, 2, a.mobile);
            g->setCellText(r, 3, a.balance);
        }
    }
    g->setRedraw(true);
    g->ColForceFit();
    g->Refresh();
    // The sum is made from the loader's balances and not read back from the cells. It has to be
    // stored before showTotal, which looks it up under the grid.
    QStringList balances;
    for (const Outstanding::AlphaRow &a : rows)
        balances << a.balance;
    m_totals.insert(g, Outstanding::TotalText(balances));
    showTotal();
}

void frmOutstanding::LoadReceivable()
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        // The request is kept in a variable so that the date remembered below is the very one the
        // query used, not a second reading of the date box.
        const Outstanding::AlphaRequest r = alphaRequest(true);
        // The query finishes before the fill begins. If it throws, the grid keeps its old rows,
        // and the old date and the user's picks stay with them, so OK can be tried again with the
        // same selection.
        fillAlphabetical(GridReceivableAlphabetical, Outstanding::LoadAlphabetical(gCompanyDb, r), true);
        m_receivableAlphaAsOn = r.asOn;
        // A selection serves one receivable load.
        m_selection = {};
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
    // Placed after the catch so that the bar disappears after a failed load too.
    ProgressBar1->hide();
}

void frmOutstanding::LoadPayableAlphatbetic()
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        const Outstanding::AlphaRequest r = alphaRequest(false);
        fillAlphabetical(GridPaybleAlphabetical, Outstanding::LoadAlphabetical(gCompanyDb, r), false);
        // Unlike the receivable loads, this one leaves m_selection alone, so the same picks go out
        // again with the next load that sends them.
        m_payableAlphaAsOn = r.asOn;
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
    ProgressBar1->hide();
}

// Fills a grouped grid from one flat list in which group headings and their parties follow each
// other in the loader's order. Columns 2 and 3, mobile and balance, are written for parties only;
// 4 and 5 are written for both kinds of row.
void frmOutstanding::fillGrouped(LynxGrid *g, const QList<Outstanding::GroupedRow> &rows, bool receivable)
{
    namespace fo = frm_outstanding;
    g->setRedraw(false);
    g->Clear();
    // Set again on each load: on for receivables and off for payables. For the payable grid this
    // replaces what the constructor set.
    g->setRowCheckBoxes(receivable);
    for (const Outstanding::GroupedRow &x : rows) {
        const int r = g->AddItem(x.head);
        g->setRowFontBold(r, true);
        g->setCellText(r, 1, QString::number(x.id));
        // DrillDown compares this text with "Group" and "Account", so a change in what kind()
        // returns would break the double-click.
        g->setCellText(r, 4, x.kind());
        g->setCellText(r, 5, x.groupName);
        if (x.isGroup) {
            // Only the receivable list marks its headings as group headers; in the payable list
            // they differ from the parties by colour and picture alone.
            if (receivable)
                g->setRowGroupHeader(r, 1);
            g->setRowBackColor(r, fo::kBand);
            g->setRowImage(r, 1);
            g->setRowForeColor(r, fo::kDarkRed);
        } else {
            // Ticks go on the parties and not on the headings, and only where the list has check
            // boxes.
            if (receivable)
                g->setRowChecked(r, true);
            g->setCellText(r, 2, x.mobile);
            g->setCellText(r, 3, x.balance);
            g->setRowBackColor(r, fo::kWhite);
        }
    }
    g->setRedraw(true);
    g->ColForceFit();
    g->Refresh();
    // The parties' balances under their groups add up as the list does.
    QStringList balances;
    for (const Outstanding::GroupedRow &x : rows)
        if (!x.isGroup)
            balances << x.balance;
    m_totals.insert(g, Outstanding::TotalText(balances));
    showTotal();
}

// Sends the date, the search and group boxes and the picks. The city box, the amount limits and
// the Customers and Suppliers boxes play no part in this list. A failed load leaves rows, date and
// picks as they were.
void frmOutstanding::LoadReceivableGroup()
{
    try {
        Outstanding::GroupedRequest r;
        r.receivable = true;
        r.asOn = dtpDate->date();
        r.search = txtSearch->text();
        r.group = txtSearch1->text();
        r.selection = m_selection;
        fillGrouped(GridRecivableGroup, Outstanding::LoadGrouped(gCompanyDb, r), true);
        m_receivableGroupAsOn = r.asOn;
        m_selection = {};
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

// Asks for the whole list by date alone: neither the filter boxes nor the picks are sent. The date
// is not remembered, as no print routine or drill-down here works from this grid.
void frmOutstanding::LoadPayableGroup()
{
    try {
        Outstanding::GroupedRequest r;
        r.receivable = false;
        r.asOn = dtpDate->date();
        fillGrouped(GridPaybleGrouped, Outstanding::LoadGrouped(gCompanyDb, r), false);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

void frmOutstanding::chkSelectAll_Click()
{
    const bool on = chkSelectAll->isChecked();
    LynxGrid *g = nullptr;
    if (view() == Outstanding::View::Receivable)
        g = chkGroups->checkState() != Qt::Unchecked ? GridRecivableGroup : GridReceivableAlphabetical;
    else if (view() == Outstanding::View::Payable)
        g = GridPaybleAlphabetical;
    // Still null in the Standard Reg. view, where there are no rows to tick.
    if (!g)
        return;
    // Goes over every row, so in the grouped receivable list the headings are ticked as well,
    // although a load ticks only the parties.
    for (int r = 0; r < g->ItemCount(); ++r)
        g->setRowChecked(r, on);
    g->Refresh();
}

// Opens the selection panel for groups (1) or cities (2) and ignores other numbers. The SMS panel
// is hidden first, so that the two do not stand beside the list together.
void frmOutstanding::cmdEdit_Click(int index)
{
    if (index != 1 && index != 2)
        return;
    fraSMS->hide();
    fraSearch->show();
    // This emits no clicked signal, so chkSelectAll1_Click does not run on the entries of the
    // previous list.
    chkSelectAll1->setChecked(false);
    // The mode must be right before the user ticks anything, because rebuildSelection uses it to
    // turn the ticks into values.
    m_selection.mode = index == 1 ? Outstanding::SelectionMode::Group : Outstanding::SelectionMode::City;
    // A new panel starts from nothing picked, so a list of the other kind
    // never serves this one.
    m_selection.values.clear();
    if (index == 1)
        LoadAllGroup();
    else
        LoadAllCity();
}

void frmOutstanding::LoadAllGroup()
{
    // Setting a check state emits itemChanged, which would rebuild the selection for each entry
    // while the list is still being filled. The blocker silences the tree widget but not its
    // model, so the new entries still appear.
    QSignalBlocker block(lv1);
    lv1->clear();
    try {
        for (const Outstanding::ListEntry &e : Outstanding::AllGroups(gCompanyDb)) {
            // Passing lv1 as the parent adds the entry to the tree, which then owns it. The id
            // goes into the second column as text.
            auto *it = new QTreeWidgetItem(lv1, {e.text, e.id});
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Unchecked);
        }
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

void frmOutstanding::LoadAllCity()
{
    QSignalBlocker block(lv1);
    // Cleared before the query, so if that fails the panel stands empty instead of offering the
    // groups from an earlier opening under the city mode.
    lv1->clear();
    try {
        for (const Outstanding::ListEntry &e : Outstanding::AllCities(gCompanyDb)) {
            auto *it = new QTreeWidgetItem(lv1, {e.text, e.id});
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Unchecked);
        }
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

// Builds the values anew from the present ticks and does not add or remove single ones, so
// unticking needs no handling of its own. With the first and third of three entries ticked, two go
// over, in list order and not in the order of the clicks.
void frmOutstanding::rebuildSelection()
{
    QList<Outstanding::ListEntry> ticked;
    for (int i = 0; i < lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = lv1->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked)
            ticked.append({it->text(0), it->text(1)});
    }
    m_selection.values = Outstanding::SelectionValues(m_selection.mode, ticked);
}

void frmOutstanding::chkSelectAll1_Click()
{
    {
        // The inner block limits the blocker to the loop. With 40 entries there is one rebuild
        // after it instead of up to 40 during it.
        QSignalBlocker block(lv1);
        const Qt::CheckState s = chkSelectAll1->isChecked() ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < lv1->topLevelItemCount(); ++i)
            lv1->topLevelItem(i)->setCheckState(0, s);
    }
    rebuildSelection();
}

// Does the same as OK with the panel out of the way. The picks are already in m_selection, as each
// tick stored them.
void frmOutstanding::cmdContine_Click()
{
    fraSearch->hide();
    cmdOK_Click();
}

void frmOutstanding::DrillDown(LynxGrid *g)
{
    const int row = g->Row();
    // Covers an empty grid and a double-click with no current row.
    if (row < 0 || row >= g->ItemCount())
        return;
    try {
        const auto id = Balance::AccountIdFromText(g->CellText(row, 1));
        // Only the grouped receivable list has headings. A heading opens the group's details,
        // where the id, the name and the date have to be set before Lv1Load so that it works with
        // them.
        if (g == GridRecivableGroup && g->CellText(row, 4) == QLatin1String("Group")) {
            auto *w = qobject_cast<frmAccountsGroupDetails *>(Windows::Show(QStringLiteral("frmAccountsGroupDetails")));
            if (!w)
                return;
            w->txtAccountsGroupID->setText(QString::number(id.value_or(0)));
            w->txtAccountsGroupName->setText(g->CellText(row, 5));
            w->lblHeader->setText(g->CellText(row, 5));
            // The details run up to the date the list was loaded for, so their figures belong to
            // the same day even if the date box has been changed since.
            w->dtpToDate->setDate(m_receivableGroupAsOn.isValid() ? m_receivableGroupAsOn : dtpDate->date());
            w->Lv1Load();
            w->Lv1->setFocus();
            return;
        }
        // A row of this grid that is neither a group nor an account has nothing to open.
        if (g == GridRecivableGroup && g->CellText(row, 4) != QLatin1String("Account"))
            return;
        QString name;
        // The name is read afresh by id and not taken from the grid, so an account renamed since
        // the load is opened under its present name.
        if (id) {
            const QVariant found = gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {*id});
            if (found.isValid())
                name = found.toString();
        }
        // This also covers a row whose id could not be read. Past this point id is known to hold a
        // value, and *id further down depends on that.
        if (name.isEmpty())
            return;  // the account is no longer in the books
        auto *log = qobject_cast<frmLogBook *>(Windows::Show(QStringLiteral("frmLogBook")));
        if (!log)
            return;
        // The name is put in for both lists; the two receivable grids go on to set the id and load
        // the ledger at once.
        log->cboAccountName->setEditText(name);
        if (g == GridPaybleAlphabetical)
            return;  // the user goes on in the log book
        log->txtAccountID->setText(QString::number(*id));
        log->GetLedgerLoad();
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

// Serves both Print and Slips. PrintOf turns the button, the view and the grouping into a layout
// and a routine, or into None when that combination has no print, and then nothing happens.
void frmOutstanding::print(bool slips)
{
    const Outstanding::PrintPlan plan = Outstanding::PrintOf(slips, view(), chkGroups->checkState() != Qt::Unchecked);
    if (plan.routine == Outstanding::Routine::None)
        return;
    namespace fo = frm_outstanding;
    QList<Outstanding::PrintLine> lines;
    QDate asOn;
    switch (plan.routine) {
    case Outstanding::Routine::ReceivableAlpha:
        // The numbers are the columns of balance, mobile, city, group and kind, in that order,
        // with -1 where the list has none. They must follow addColumns: here balance is 4 and
        // mobile 3, in the other two lists 3 and 2.
        lines = fo::linesOf(GridReceivableAlphabetical, 4, 3, 2, 6, -1);
        asOn = m_receivableAlphaAsOn;
        break;
    case Outstanding::Routine::ReceivableGroup:
        lines = fo::linesOf(GridRecivableGroup, 3, 2, -1, 5, 4);
        asOn = m_receivableGroupAsOn;
        break;
    case Outstanding::Routine::PayableAlpha:
        lines = fo::linesOf(GridPaybleAlphabetical, 3, 2, -1, -1, -1);
        asOn = m_payableAlphaAsOn;
        break;
    // Already turned away above; the case keeps the switch complete.
    case Outstanding::Routine::None:
        return;
    }
    try {
        // Headed with the date the list was loaded for.
        if (!asOn.isValid())
            asOn = dtpDate->date();
        // Staging comes first because the hand-over below carries only the layout's name and none
        // of the rows.
        ReportPrintPipeline::Stage(gCatalogDb, &gCompanyDb, Outstanding::StageRows(gCompanyDb, plan.routine, lines),
                                   Outstanding::PrintHeader(plan.routine, asOn));
        ReportPrintPipeline::HandOver h;
        h.layout = plan.layout;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

void frmOutstanding::cmdPrint_Click()
{
    print(false);
}

void frmOutstanding::cmdSlips_Click()
{
    print(true);
}

// The button works as a switch: a second click hides the panel again. Opening it puts the
// selection panel away but does not touch the picks made there.
void frmOutstanding::cmdSMS_Click()
{
    if (fraSMS->isVisible()) {
        fraSMS->hide();
        return;
    }
    fraSearch->hide();
    fraSMS->show();
}

// Queues one message for each ticked row of the alphabetical receivable list, whichever view is on
// show. If that list was never loaded, no parties are passed on.
void frmOutstanding::cmdSendSMS_Click()
{
    QList<OutstandingReminders::Party> parties;
    const LynxGrid *g = GridReceivableAlphabetical;
    // Only the id and the balance go over, the balance as the text shown in the grid and not as a
    // fresh figure from the books.
    for (int r = 0; r < g->ItemCount(); ++r)
        if (g->RowChecked(r))
            parties.append({qint64(Val(g->CellText(r, 1))), g->CellText(r, 4)});
    OutstandingReminders::QueueOutcome o;
    try {
        // {Date} is the date the balances were listed for.
        const QDate asOn = m_receivableAlphaAsOn.isValid() ? m_receivableAlphaAsOn : dtpDate->date();
        o = OutstandingReminders::QueueReminders(gCompanyDb, gSmsDb, SmsQueue::CurrentGateway(), txtMessage->toPlainText(),
                                                 parties, asOn, gCompanyName, Clock::today());
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    // With nothing queued the first test already fails, so no sender is started and the user still
    // gets the outcome message. If the sender does not start, the warning takes the place of that
    // message.
    if (o.queued > 0 && !SmsQueue::StartSender()) {
        MsgBox::Show(QStringLiteral("The messages are queued, but the SMS sender SendSMS.exe could not be started."),
                     MsgBox::vbExclamation, QString());
        return;
    }
    MsgBox::Show(OutstandingReminders::OutcomeMessage(o), MsgBox::vbInformation, QString());
}

// Opens the WhatsApp window for one row and fills in the number and the text; this method does not
// send anything itself. Columns 0, 3 and 4 are the name, the mobile and the balance of the
// alphabetical receivable list.
void frmOutstanding::WhatsAppReminder(int row)
{
    if (!Windows::FactoryOf(QStringLiteral("frmWhatsapp")))
        return;
    const LynxGrid *g = GridReceivableAlphabetical;
    if (row < 0 || row >= g->ItemCount())
        return;
    QWidget *w = Windows::Show(QStringLiteral("frmWhatsapp"));
    // Show may give no window, and the two texts would then have nowhere to go.
    if (!w)
        return;
    Windows::SetControlText(w, QStringLiteral("txtMobile"),
                            OutstandingReminders::WhatsAppNumber(gCompanyISDCode, g->CellText(row, 3)));
    Windows::SetControlText(w, QStringLiteral("txtMessage"),
                            OutstandingReminders::WhatsAppText(g->CellText(row, 0), g->CellText(row, 4), gCompanyName));
}

// Gives the labels made by clickLabel their clicks, acting when the mouse button is released.
// Returning true ends the event there; anything else goes on to the base class.
bool frmOutstanding::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblClose1) {
            fraSearch->hide();  // the selection stays as it is
            return true;
        }
        if (watched == lblClose) {
            fraSMS->hide();
            return true;
        }
        if (watched == lblSelect) {
            GridSMS->show();  // the enlarged panel
            return true;
        }
        if (watched == lblDefine) {
            // Tested again here because an event filter sees the mouse release before the label
            // itself can ignore it for being disabled.
            if (Windows::FactoryOf(QStringLiteral("frmSMSTemplate")))
                Windows::Show(QStringLiteral("frmSMSTemplate"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmOutstanding::keyPressEvent(QKeyEvent *event)
{
    // Escape takes away one layer at a time: first the selection panel, then the SMS panel, and
    // the window only when neither is open. With one panel open it therefore takes two presses to
    // close the window.
    if (event->key() == Qt::Key_Escape) {
        if (fraSearch->isVisible())
            fraSearch->hide();
        else if (fraSMS->isVisible())
            fraSMS->hide();
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
