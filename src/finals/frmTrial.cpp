/*
 * Shows the trial balance in six stacked views that share one set of filters and one period. The
 * mode buttons and OK lead to GetButtonValue, which gathers the filters into a request, raises the
 * matching view and passes the loaded result to showLoaded. The rows and dates of the three
 * printable views are kept after a load, so that printing repeats what was loaded even when the
 * filters have changed since. A double-click in the grouped closing grid goes on to the group's
 * details or the account's ledger.
 */
#include "finals/frmTrial.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "finals/FinalsWindowParts.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/frmAccountsGroupDetails.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/GridImageList.h"
#include "ui/grid/GridPictures.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmTrial)

namespace frm_trial {

constexpr OleColor kStripe = 0xEDF3F3;  // &HF3F3ED as BGR
constexpr OleColor kWhite = 0xFFFFFF;
// An OLE colour holds red in its low byte, so 0x000080 is red 128 with no green or blue.
constexpr OleColor kDarkRed = 0x000080;

// Ten columns; the cells of a loaded summary row must come in this order. fillList picks this set
// by its count of ten, so adding a column here means changing the count there and in showLoaded as
// well.
const QList<ItemsUi::ListColumn> &summaryColumns()
{
    // Static, so the list is built on the first call and the returned reference stays valid
    // afterwards.
    static const QList<ItemsUi::ListColumn> c{{"Account ID", 0},  {"Name", 3000},       {"City", 0},
                                              {"Op. Debit ", 1500, true}, {"Op. Credit", 1500, true},
                                              {"Dr. Amt.", 1500, true},   {"Cr. Amt", 1500, true},
                                              {"Cl. Debit", 1500, true},  {"Cl. Credit", 1500, true},
                                              {"GroupName", 0}};
    return c;
}

// Seven columns. Unlike the summary, this list gives the city a width and has no columns for the
// debits and credits of the period itself.
const QList<ItemsUi::ListColumn> &consolidatedColumns()
{
    static const QList<ItemsUi::ListColumn> c{{"Account ID", 0},          {"Name", 4400},
                                              {"City", 1500},             {"Op. Debit ", 1500, true},
                                              {"Op. Credit", 1500, true}, {"Cl. Debit", 1500, true},
                                              {"Cl. Credit", 1500, true}};
    return c;
}

// Sets up the columns that fillGrid writes by number. A grouped grid gets two more, both of zero
// width: fillGrid recognises a grouped grid by them, and DrillDown reads the kind of a row back
// from column 4.
void addGridColumns(LynxGrid *grid, bool grouped)
{
    grid->setRedraw(false);
    // The grouped grids hold their amounts as numbers, the alphabetical ones as text.
    const int amountType = grouped ? LynxGrid::dtNumber : LynxGrid::dtText;
    grid->AddColumn(QStringLiteral("Account Head"), 7400);
    grid->AddColumn(QStringLiteral("AccountID"), 0);
    grid->AddColumn(QStringLiteral("Dr. Amt."), 2270, 6, amountType);
    grid->AddColumn(QStringLiteral("Cr. Amt."), 2270, 6, amountType);
    if (grouped) {
        grid->AddColumn(QStringLiteral("Group"), 0);
        grid->AddColumn(QStringLiteral("GroupName"), 0);
    }
    grid->setRedraw(true);
    grid->ColForceFit();
    grid->setKeepColumnsFitted(true);
}

// Puts a label in row 0 and its read-only box in row 1 of the same grid column, so the boxes of
// one view differ by their column number alone. Both widgets belong to the given parent.
QLineEdit *totalBox(QWidget *parent, QGridLayout *row, int column, const char *name, const char *label)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: #E0E0E0; color: #800000; }"));
    box->setMinimumWidth(90);
    row->addWidget(new QLabel(QString::fromLatin1(label), parent), 0, column);
    row->addWidget(box, 1, column);
    return box;
}

// Builds the page of one view: the body on top, a row for totals below it and, where asked for, a
// difference label. The body is just read through its pointer, while totals and difference are
// handed back to the caller, who then adds the boxes with totalBox. A null difference means the
// view has no such label.
QFrame *viewFrame(QWidget *parent, const char *name, QWidget **body, QGridLayout **totals, QLabel **difference)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // Without this a child widget does not paint its own background, and the palette colour set
    // below would not show.
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(0xED, 0xF3, 0xF3));
    frame->setPalette(pal);
    auto *v = new QVBoxLayout(frame);
    // Adding the body to this layout also makes the frame its parent. The stretch of 1 gives it
    // the spare height, so the totals stay at the bottom.
    v->addWidget(*body, 1);
    *totals = new QGridLayout;
    v->addLayout(*totals);
    if (difference) {
        *difference = new QLabel(frame);
        (*difference)->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-weight: bold; }"));
        v->addWidget(*difference);
    }
    return frame;
}

// Makes a button that stays down when pressed; the exclusive group in the constructor is what
// lifts the others.
QPushButton *modeButton(QWidget *parent, const char *name, const char *caption)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    QFont f(QStringLiteral("Trebuchet MS"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    b->setFont(f);
    return b;
}

}  // namespace frm_trial

frmTrial::frmTrial()
{
    namespace ft = frm_trial;
    setObjectName(QStringLiteral("frmTrial"));
    setWindowTitle(QStringLiteral("TRIAL BALANCE"));
    auto *main = new QVBoxLayout(this);

    lblHeader = FinalsWindowParts::TitleBand(this, "lblHeader", QStringLiteral("TRIAL BALANCE"));
    main->addWidget(lblHeader);

    auto *top = new QHBoxLayout;
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    // The OK button is the period panel's own; the window keeps a second pointer to it for wiring.
    cmdOK = period->cmdOK;
    top->addWidget(period);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    top->addStretch(1);
    main->addLayout(top);

    auto *body = new QHBoxLayout;
    auto *filters = new QVBoxLayout;
    // Adds a label with its search box below it. Typing in a box loads nothing by itself, as
    // request() reads the texts at the next load.
    auto addSearch = [&](const char *name, const char *label) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        filters->addWidget(new QLabel(QString::fromLatin1(label), this));
        filters->addWidget(box);
        return box;
    };
    txtSearch = addSearch("txtSearch", "Search Account");
    txtSearch1 = addSearch("txtSearch1", "Group");
    txtSearch2 = addSearch("txtSearch2", "City");
    chkHideZero = new QCheckBox(QStringLiteral("Hide &Zero Balance Accounts"), this);
    chkHideZero->setObjectName(QStringLiteral("chkHideZero"));
    chkHideZero->setChecked(true);
    // A change of this box does not reload. Both loading and printing read its state at the moment
    // they run.
    chkGroups = new QCheckBox(QStringLiteral("Show in Groups"), this);
    chkGroups->setObjectName(QStringLiteral("chkGroups"));
    chkGroups->setChecked(true);
    filters->addWidget(chkHideZero);
    filters->addWidget(chkGroups);
    cmdClosingTrial = ft::modeButton(this, "cmdClosingTrial", "C&losing Trial");
    cmdOpeningTrial = ft::modeButton(this, "cmdOpeningTrial", "Op&ening Trial");
    cmdSummary = ft::modeButton(this, "cmdSummary", "&Summary");
    cmdConsolidated = ft::modeButton(this, "cmdConsolidated", "Co&nsolidated");
    auto *modes = new QButtonGroup(this);
    // Exclusive, so one button is down at a time; mode() relies on this.
    modes->setExclusive(true);
    for (QPushButton *b : {cmdClosingTrial, cmdOpeningTrial, cmdSummary, cmdConsolidated}) {
        modes->addButton(b);
        filters->addWidget(b);
        // Only a button that was up loads: the one already down stays down
        // and raises nothing (OK reloads).
        connect(b, &QPushButton::clicked, this, [this, b](bool) {
            // By the time the click arrives the button is already checked, so isChecked() cannot
            // tell a new press from a repeated one. The property remembers which button was down
            // before the click.
            if (b->property("wasDown").toBool())
                return;
            // Moves the mark to the pressed button. Going from Closing to Summary leaves it true
            // on cmdSummary and false on the other three, so a second click on Summary returns
            // above.
            for (QPushButton *o : {cmdClosingTrial, cmdOpeningTrial, cmdSummary, cmdConsolidated})
                o->setProperty("wasDown", o == b);
            GetButtonValue();
        });
    }
    // setChecked does not emit clicked, so this starts no load. The mark has to be set by hand to
    // agree with it, or a first click on the button already down would load.
    cmdClosingTrial->setChecked(true);
    cmdClosingTrial->setProperty("wasDown", true);
    filters->addStretch(1);
    // Stays hidden; it serves as an argument to SetListStripes for the two lists below.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    body->addLayout(filters);

    auto *right = new QVBoxLayout;
    views = new QStackedWidget(this);
    views->setObjectName(QStringLiteral("views"));
    // The image list has no parent widget to delete it, so the destructor does.
    m_images = new GridImageList(16, 16);
    // The one picture in the list; fillGrid refers to it as image 1.
    m_images->Add(GridGroupFolderPicture());

    // Reused for view after view: viewFrame overwrites it with a new layout, so the totalBox calls
    // of a view must come before the next viewFrame call.
    QGridLayout *totals = nullptr;
    // viewFrame takes the address of a QWidget pointer, and the address of a LynxGrid or
    // QTreeWidget pointer does not convert to that. The body therefore passes through this
    // variable.
    QWidget *w = nullptr;

    GridClosingAlphabetical = new LynxGrid(this);
    GridClosingAlphabetical->setObjectName(QStringLiteral("GridClosingAlphabetical"));
    w = GridClosingAlphabetical;
    fraClosingAlphabetical = ft::viewFrame(views, "fraClosingAlphabetical", &w, &totals, &lblDiffrence);
    lblDiffrence->setObjectName(QStringLiteral("lblDiffrence"));
    txtTotalDr1 = ft::totalBox(fraClosingAlphabetical, totals, 0, "txtTotalDr1", "Total Dr.");
    txtTotalCr1 = ft::totalBox(fraClosingAlphabetical, totals, 1, "txtTotalCr1", "Total Cr.");

    GridClosingGrouped = new LynxGrid(this);
    GridClosingGrouped->setObjectName(QStringLiteral("GridClosingGrouped"));
    w = GridClosingGrouped;
    fraClosingGrouped = ft::viewFrame(views, "fraClosingGrouped", &w, &totals, &lblDiffrence2);
    lblDiffrence2->setObjectName(QStringLiteral("lblDiffrence2"));
    txtTotalDr = ft::totalBox(fraClosingGrouped, totals, 0, "txtTotalDr", "Total Dr.");
    txtTotalCr = ft::totalBox(fraClosingGrouped, totals, 1, "txtTotalCr", "Total Cr.");

    GridOpeningAlphabetical = new LynxGrid(this);
    GridOpeningAlphabetical->setObjectName(QStringLiteral("GridOpeningAlphabetical"));
    w = GridOpeningAlphabetical;
    fraOpeningAlphabetical = ft::viewFrame(views, "fraOpeningAlphabetical", &w, &totals, &lblDiffrence1);
    lblDiffrence1->setObjectName(QStringLiteral("lblDiffrence1"));
    txtTotalDrOpenAlpha = ft::totalBox(fraOpeningAlphabetical, totals, 0, "txtTotalDrOpenAlpha", "Total Dr.");
    txtTotalCrOpenAlpha = ft::totalBox(fraOpeningAlphabetical, totals, 1, "txtTotalCrOpenAlpha", "Total Cr.");

    GridOpeningGrouped = new LynxGrid(this);
    GridOpeningGrouped->setObjectName(QStringLiteral("GridOpeningGrouped"));
    w = GridOpeningGrouped;
    // No difference label for this view, nor for the two list views below.
    fraOpeningGrouped = ft::viewFrame(views, "fraOpeningGrouped", &w, &totals, nullptr);
    txtTotalDr2 = ft::totalBox(fraOpeningGrouped, totals, 0, "txtTotalDr2", "Total Dr.");
    txtTotalCr2 = ft::totalBox(fraOpeningGrouped, totals, 1, "txtTotalCr2", "Total Cr.");

    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    ItemsUi::SetUpList(lv1, ft::summaryColumns());
    w = lv1;
    fraSummary = ft::viewFrame(views, "fraSummary", &w, &totals, nullptr);
    txtOpDebit = ft::totalBox(fraSummary, totals, 0, "txtOpDebit", "Op. Debit");
    txtOpCredit = ft::totalBox(fraSummary, totals, 1, "txtOpCredit", "Op. Credit");
    txtDr = ft::totalBox(fraSummary, totals, 2, "txtDr", "Total Dr.");
    txtCr = ft::totalBox(fraSummary, totals, 3, "txtCr", "Total Cr.");
    txtClDebit = ft::totalBox(fraSummary, totals, 4, "txtClDebit", "Cl. Debit");
    txtClCredit = ft::totalBox(fraSummary, totals, 5, "txtClCredit", "Cl. Credit");

    lvConsolidatedAlphabetical = new QTreeWidget(this);
    lvConsolidatedAlphabetical->setObjectName(QStringLiteral("lvConsolidatedAlphabetical"));
    ItemsUi::SetUpList(lvConsolidatedAlphabetical, ft::consolidatedColumns());
    w = lvConsolidatedAlphabetical;
    fraConsolidatedAlphabetical = ft::viewFrame(views, "fraConsolidatedAlphabetical", &w, &totals, nullptr);
    txtOpDebit2 = ft::totalBox(fraConsolidatedAlphabetical, totals, 0, "txtOpDebit2", "Op. Debit");
    txtOpCredit2 = ft::totalBox(fraConsolidatedAlphabetical, totals, 1, "txtOpCredit2", "Op. Credit");
    txtClDebit2 = ft::totalBox(fraConsolidatedAlphabetical, totals, 2, "txtClDebit2", "Cl. Debit");
    txtClCredit2 = ft::totalBox(fraConsolidatedAlphabetical, totals, 3, "txtClCredit2", "Cl. Credit");

    // The page order in the stack carries no meaning, since pages are raised by pointer and not by
    // index.
    for (QFrame *f : {fraClosingAlphabetical, fraClosingGrouped, fraOpeningAlphabetical, fraOpeningGrouped, fraSummary,
                      fraConsolidatedAlphabetical})
        views->addWidget(f);
    views->setCurrentWidget(fraClosingAlphabetical);
    right->addWidget(views, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    right->addWidget(ProgressBar1, 0, Qt::AlignRight);
    body->addLayout(right, 1);
    main->addLayout(body, 1);

    ft::addGridColumns(GridClosingAlphabetical, false);
    ft::addGridColumns(GridClosingGrouped, true);
    // The grouped grids alone get the pictures, as their group rows show the folder.
    GridClosingGrouped->setImageList(m_images);
    ft::addGridColumns(GridOpeningAlphabetical, false);
    GridOpeningAlphabetical->setShowRowNumbers(true);
    ft::addGridColumns(GridOpeningGrouped, true);
    GridOpeningGrouped->setImageList(m_images);
    SetListStripes(lv1, Picture1, 0xFFFFFFu, 0xEDF3F3u);
    SetListStripes(lvConsolidatedAlphabetical, Picture1, 0xFFFFFFu, 0xEDF3F3u);

    connect(cmdOK, &QPushButton::clicked, this, &frmTrial::GetButtonValue);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmTrial::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // A double-click or Enter on a row.
    connect(GridClosingGrouped, &LynxGrid::DblClick, this, &frmTrial::DrillDown);

    resize(1100, 640);
    // The constructor itself loads no figures. maxdaterecord follows datepickaa because it tests
    // the last voucher's date against the limits of the To picker and then writes both dates into
    // the text boxes.
    period->datepickaa();
    maxdaterecord();
}

frmTrial::~frmTrial()
{
    // The grids hold the image list by pointer; they go with the window's
    // children, after this body, so they are told first.
    GridClosingGrouped->setImageList(nullptr);
    GridOpeningGrouped->setImageList(nullptr);
    delete m_images;
}

// Moves the To date to the date of the last voucher, if that lies within the limits of the picker,
// and then brings the two typed-date boxes into line with the pickers.
void frmTrial::maxdaterecord()
{
    try {
        // Over an empty Voucher table max() gives NULL; a result that is no valid date leaves the
        // To date alone.
        const QDate last = DbValue::fromStoredDate(gCompanyDb.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher")));
        // A voucher dated outside the limits is ignored, not pulled to the nearest limit. With an
        // upper limit of 31 March, a last voucher of 12 April leaves the To date unchanged.
        if (last.isValid() && last >= period->dtpToDate->minimumDate() && last <= period->dtpToDate->maximumDate())
            period->dtpToDate->setDate(last);
    } catch (...) {
        // Without the last voucher's date the To date stays where it is.
    }
    // Done after the try block, so the texts match the pickers whether or not the date was moved
    // or the query failed.
    period->txtFromDate->setText(FormatDMY(period->dtpFromDate->date()));
    period->txtToDate->setText(FormatDMY(period->dtpToDate->date()));
}

// Tests three of the four buttons; as one of the exclusive group is down, Consolidated is what
// remains.
TrialBalance::Mode frmTrial::mode() const
{
    using TrialBalance::Mode;
    if (cmdClosingTrial->isChecked())
        return Mode::Closing;
    if (cmdOpeningTrial->isChecked())
        return Mode::Opening;
    if (cmdSummary->isChecked())
        return Mode::Summary;
    return Mode::Consolidated;
}

// Takes a snapshot of the filters and the period. The search texts go in as typed, without
// trimming.
TrialBalance::TrialRequest frmTrial::request() const
{
    TrialBalance::TrialRequest r;
    r.mode = mode();
    r.groups = chkGroups->isChecked();
    r.from = period->dtpFromDate->date();
    r.to = period->dtpToDate->date();
    r.account = txtSearch->text();
    r.group = txtSearch1->text();
    r.city = txtSearch2->text();
    r.hideZero = chkHideZero->isChecked();
    return r;
}

void frmTrial::GetButtonValue()
{
    using TrialBalance::View;
    // Cleared before the load, so a failed one does not leave an earlier difference standing.
    for (QLabel *l : {lblDiffrence, lblDiffrence1, lblDiffrence2})
        l->clear();
    // Taken once, so the dates remembered after the load are the very ones it was made with.
    const TrialBalance::TrialRequest r = request();
    const View view = TrialBalance::ViewOf(r.mode, r.groups);
    // Indexed by the numeric value of the view, so the order here must follow the order of
    // TrialBalance::View. A view added there needs its frame at the same position here.
    QFrame *frames[6] = {fraClosingAlphabetical, fraClosingGrouped, fraOpeningAlphabetical, fraOpeningGrouped,
                         fraSummary, fraConsolidatedAlphabetical};
    // Raised before the load, so this frame is on show even if loading fails.
    views->setCurrentWidget(frames[int(view)]);
    const bool closing = view == View::ClosingAlphabetical || view == View::ClosingGrouped;
    if (closing) {
        ProgressBar1->setValue(0);
        ProgressBar1->show();
    }
    try {
        // The dates are stored after this call has succeeded. If Load throws, the former dates
        // stay together with the former rows, and a later print still pairs rows and dates from
        // the same load.
        showLoaded(TrialBalance::Load(gCompanyDb, r));
        switch (view) {
        case View::ClosingGrouped:
            m_groupedTo = r.to;
            break;
        case View::Summary:
            m_summaryFrom = r.from;
            m_summaryTo = r.to;
            break;
        case View::Consolidated:
            m_consolidatedFrom = r.from;
            m_consolidatedTo = r.to;
            break;
        // The other three views keep no dates, as cmdPrint_Click stages nothing from them.
        default:
            break;
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Reached after success and after a reported error alike, so the bar does not stay up; for
    // views that did not show it this changes nothing.
    ProgressBar1->hide();
}

// Replaces the rows of a grid, with drawing held back until the last one is in. The column numbers
// are those laid down by addGridColumns, and the look of each row sets its font and colours.
void frmTrial::fillGrid(LynxGrid *grid, const QList<TrialBalance::GridRow> &rows)
{
    using Look = TrialBalance::GridRow::Look;
    namespace ft = frm_trial;
    grid->setRedraw(false);
    grid->Clear();
    // An alphabetical grid has four columns and a grouped one six. Clear must leave the columns
    // standing for this test to work.
    const bool grouped = grid->Cols() > 4;
    for (const TrialBalance::GridRow &g : rows) {
        // The head text goes into column 0 as the row is added; the returned index addresses the
        // remaining cells.
        const int row = grid->AddItem(g.head);
        grid->setCellText(row, 1, g.id);
        grid->setCellText(row, 2, g.dr);
        grid->setCellText(row, 3, g.cr);
        if (grouped) {
            grid->setCellText(row, 4, g.kind);
            grid->setCellText(row, 5, g.groupName);
        }
        switch (g.look) {
        case Look::Header:
            grid->setRowFontBold(row, true);
            grid->setRowBackColor(row, ft::kStripe);
            grid->setRowForeColor(row, ft::kDarkRed);
            // Header rows of another kind get the colours but no folder.
            if (g.kind == QLatin1String("Group"))
                grid->setRowImage(row, 1);
            break;
        case Look::Account:
            grid->setRowFontBold(row, false);
            grid->setRowBackColor(row, ft::kWhite);
            break;
        // Changes the font alone; the colours stay as the grid gives them.
        case Look::Bold:
            grid->setRowFontBold(row, true);
            break;
        case Look::Plain:
            break;
        }
    }
    grid->setRedraw(true);
    grid->Refresh();
    grid->ColForceFit();
}

// Replaces the rows of a list. The count chooses the column set: 10 means the summary, any other
// number the consolidated list, for which the caller passes 7.
void frmTrial::fillList(QTreeWidget *list, const QList<QStringList> &rows, int columns)
{
    const QList<ItemsUi::ListColumn> &cols = columns == 10 ? frm_trial::summaryColumns() : frm_trial::consolidatedColumns();
    // Keeps the list from repainting for each added row.
    list->setUpdatesEnabled(false);
    list->clear();
    for (const QStringList &r : rows)
        ItemsUi::AddListRow(list, cols, r);
    list->setUpdatesEnabled(true);
}

// Puts a loaded result into the widgets of its own view, going by loaded.view and not by the
// buttons. For the three printable views it also keeps the rows that cmdPrint_Click stages later.
void frmTrial::showLoaded(const TrialBalance::Loaded &loaded)
{
    using TrialBalance::View;
    // Fills the boxes in the order given, which must be the order of loaded.totals: in the
    // summary, index 4 goes to txtClDebit. Past the end of the totals value() yields an empty
    // text, so a short list blanks the remaining boxes.
    auto setTotals = [&](std::initializer_list<QLineEdit *> boxes) {
        int i = 0;
        for (QLineEdit *b : boxes)
            b->setText(loaded.totals.value(i++));
    };
    switch (loaded.view) {
    case View::ClosingAlphabetical:
        fillGrid(GridClosingAlphabetical, loaded.grid);
        lblDiffrence->setText(loaded.difference);
        setTotals({txtTotalDr1, txtTotalCr1});
        break;
    case View::ClosingGrouped:
        fillGrid(GridClosingGrouped, loaded.grid);
        // Kept for printing, so that the print does not have to read the rows back from the grid.
        m_closingGroupedRows = loaded.grid;
        lblDiffrence2->setText(loaded.difference);
        setTotals({txtTotalDr, txtTotalCr});
        break;
    case View::OpeningAlphabetical:
        fillGrid(GridOpeningAlphabetical, loaded.grid);
        lblDiffrence1->setText(loaded.difference);
        setTotals({txtTotalDrOpenAlpha, txtTotalCrOpenAlpha});
        break;
    case View::OpeningGrouped:
        fillGrid(GridOpeningGrouped, loaded.grid);
        setTotals({txtTotalDr2, txtTotalCr2});
        break;
    case View::Summary:
        fillList(lv1, loaded.list, 10);
        m_summaryRows = loaded.list;
        setTotals({txtOpDebit, txtOpCredit, txtDr, txtCr, txtClDebit, txtClCredit});
        break;
    case View::Consolidated:
        fillList(lvConsolidatedAlphabetical, loaded.list, 7);
        m_consolidatedRows = loaded.list;
        setTotals({txtOpDebit2, txtOpCredit2, txtClDebit2, txtClCredit2});
        break;
    }
}

// Prints the view chosen by the buttons from the rows kept at its last load, without querying the
// figures again. The rows are staged first and the layout is shown afterwards; an error in staging
// is reported and nothing is shown.
void frmTrial::cmdPrint_Click()
{
    using TrialBalance::Print;
    // Not every combination of mode and grouping has a print; without one the click does nothing.
    const Print print = TrialBalance::PrintOf(mode(), chkGroups->isChecked());
    if (print == Print::None)
        return;
    try {
        ReportPrintPipeline::HandOver h;
        switch (print) {
        case Print::Grouped:
            // The totals come from the boxes filled by the same load as the rows. The stored date
            // is invalid until a grouped closing load has succeeded, and the picker stands in
            // until then. After a load to 31 March, changing the To date to 30 April still prints
            // 31 March.
            TrialBalance::StageGrouped(gCatalogDb, gCompanyDb, m_closingGroupedRows, txtTotalDr->text(), txtTotalCr->text(),
                                       m_groupedTo.isValid() ? m_groupedTo : period->dtpToDate->date());
            h.layout = QString::fromLatin1(TrialBalance::kGroupedLayout);
            break;
        case Print::Summary:
            // Both ends of the period are remembered here, with the same fallback to the pickers.
            TrialBalance::StageSummary(gCatalogDb, gCompanyDb, m_summaryRows,
                                       m_summaryFrom.isValid() ? m_summaryFrom : period->dtpFromDate->date(),
                                       m_summaryTo.isValid() ? m_summaryTo : period->dtpToDate->date());
            h.layout = QString::fromLatin1(TrialBalance::kSummaryLayout);
            break;
        case Print::Consolidated:
            TrialBalance::StageConsolidated(gCatalogDb, gCompanyDb, m_consolidatedRows,
                                            m_consolidatedFrom.isValid() ? m_consolidatedFrom : period->dtpFromDate->date(),
                                            m_consolidatedTo.isValid() ? m_consolidatedTo : period->dtpToDate->date());
            h.layout = QString::fromLatin1(TrialBalance::kConsolidatedLayout);
            break;
        case Print::None:
            return;
        }
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Opens what lies behind the current row of the grouped closing grid: a group's details or an
// account's ledger. DrillOf decides from the row's head, id and kind, and rows that lead nowhere
// end quietly.
void frmTrial::DrillDown()
{
    const int row = GridClosingGrouped->Row();
    // Covers an empty grid and a grid without a current row.
    if (row < 0 || row >= GridClosingGrouped->ItemCount())
        return;
    // Built from the cells on display, not from m_closingGroupedRows, so it does not depend on the
    // grid keeping the loaded order. The fields not set here keep their defaults.
    TrialBalance::GridRow shown;
    shown.head = GridClosingGrouped->CellText(row, 0);
    shown.id = GridClosingGrouped->CellText(row, 1);
    shown.kind = GridClosingGrouped->CellText(row, 4);
    const TrialBalance::DrillTarget t = TrialBalance::DrillOf(shown);
    try {
        switch (t.kind) {
        case TrialBalance::DrillTarget::Kind::None:
            return;
        case TrialBalance::DrillTarget::Kind::Group: {
            // The cast gives null when no window came back or it is of another class; either way
            // there is nothing to fill.
            auto *w = qobject_cast<frmAccountsGroupDetails *>(Windows::Show(QStringLiteral("frmAccountsGroupDetails")));
            if (!w)
                return;
            // The group and the To date must be in place before Lv1Load is called. The date is the
            // one now in the period panel, which may differ from that of the loaded grid.
            w->txtAccountsGroupID->setText(QString::number(t.id));
            w->txtAccountsGroupName->setText(t.name);
            w->lblHeader->setText(t.name);
            w->dtpToDate->setDate(period->dtpToDate->date());
            w->Lv1Load();
            w->Lv1->setFocus();
            return;
        }
        case TrialBalance::DrillTarget::Kind::Account: {
            // The grid may be older than the books: an account deleted since the load would still
            // have its row here. The lookup turns that into a message instead of opening a ledger.
            const QVariant found =
                gCompanyDb.scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountID = ?"), {t.id});
            if (!found.isValid()) {
                MsgBox::Show(QStringLiteral("The account of this row is no longer in the books."), MsgBox::vbInformation);
                return;
            }
            // The ledger for this window's period; its book view stays as it is.
            LedgerWindow::OpenLedger(t.id, period->dtpFromDate->date(), period->dtpToDate->date(), QStringLiteral("N.A"));
            return;
        }
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmTrial::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // Returns straight after closing, so neither the window nor the event is used again; other
        // keys get the default handling.
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
