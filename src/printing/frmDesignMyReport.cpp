/*
 * Builds the report design window and moves a design through it: ticked catalogue rows are copied
 * into an editable grid, reordered there and stored through ReportDesigns in gReportDesignDb. The
 * path runs from Grid through cmdSave_Click to Grid1, and on through cmdSaveReport_Click to the
 * database, while Grid2 lists the stored designs and takes the edit and delete clicks. Hidden
 * boxes and zero-width columns carry the record id, the format and each column's type beside the
 * visible text. The constructor and the handlers share the grids' column positions by number, so
 * these have to change together.
 */
#include "printing/frmDesignMyReport.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/ModVoucherUpdate.h"
#include "printing/ModVoucherUpdateDesign.h"
#include "printing/ReportDesigns.h"
#include "printing/TitleBand.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmDesignMyReport)

namespace frm_design_my_report {

// Doubles as the marker of add mode: cmdSaveReport_Click compares the button's caption with this
// whole text, ampersand included. Set the caption from this constant, because a retyped variant
// would turn the next save into an update.
const QString kDesignSave = QStringLiteral("&Save Report Design");
constexpr int kDesignCells = 5;  // original, heading, width, alignment, type
// Compared with the integer key code that LynxGrid's KeyDown hands over, not with a Qt key;
// Qt::Key_Delete has a different value.
constexpr int kKeyDelete = 46;

// Messages of this window carry the information icon and no title.
QString noTitle()
{
    return QString(QLatin1String(""));
}

}  // namespace frm_design_my_report

frmDesignMyReport::frmDesignMyReport()
{
    using namespace frm_design_my_report;
    setObjectName(QStringLiteral("frmDesignMyReport"));
    setWindowTitle(QStringLiteral("DESIGN REPORTS"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = MakeTitleBand(this, "lblHeader", QStringLiteral("Design My Report"), Qt::AlignCenter);
    // A label has no clicked signal, so the title bands and the browse link are watched here and
    // acted on in eventFilter.
    lblHeader->installEventFilter(this);
    outer->addWidget(lblHeader);

    auto *body = new QHBoxLayout;
    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setRowCheckBoxes(true);
    Grid->AddColumn(QStringLiteral("Show This Column"), 6000);
    // Column 1 has no width: it holds the type that belongs to the column name, and cmdSave_Click
    // copies it to cell 4 of the design grid.
    Grid->AddColumn(QString(), 0, 4, 0, QString(), QString(), 4, false, 0, false);
    Grid->setThemeStyle(5);
    Grid->setMinimumWidth(240);
    body->addWidget(Grid, 2);

    auto *right = new QVBoxLayout;
    fraSave = new QFrame(this);
    fraSave->setObjectName(QStringLiteral("fraSave"));
    fraSave->setFrameShape(QFrame::Box);
    auto *sv = new QGridLayout(fraSave);
    lblClose = MakeTitleBand(fraSave, "lblClose", QStringLiteral("Finalize Report Design"));
    lblClose->installEventFilter(this);
    cboTransactionType = new QComboBox(fraSave);
    cboTransactionType->setObjectName(QStringLiteral("cboTransactionType"));
    txtReportName = new QLineEdit(fraSave);
    txtReportName->setObjectName(QStringLiteral("txtReportName"));
    txtPath = new QLineEdit(fraSave);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    lblBrowse = new QLabel(QStringLiteral("<u>Browse...</u>"), fraSave);
    lblBrowse->setObjectName(QStringLiteral("lblBrowse"));
    lblBrowse->setCursor(Qt::PointingHandCursor);
    lblBrowse->installEventFilter(this);
    // Holds the id of the design being saved. It is hidden, yet cmdSaveReport_Click reads it for
    // the save and writes the resulting id back.
    txtReportID = new QLineEdit(fraSave);
    txtReportID->setObjectName(QStringLiteral("txtReportID"));
    txtReportID->hide();
    // Holds the design's format; fillPicker sets it with each catalogue and the save reads it.
    txtFormat = new QLineEdit(fraSave);
    txtFormat->setObjectName(QStringLiteral("txtFormat"));
    txtFormat->hide();
    Grid1 = new LynxGrid(fraSave);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    // The five columns are original name, heading, width, alignment and the zero-width type.
    // moveDesignRow and cmdSaveReport_Click address them as 0 to 4, so a new column also needs
    // kDesignCells and the save loop changed.
    Grid1->AddColumn(QStringLiteral("Original Column"), 2700, 4, 0, QString(), QString(), 4, false, 0, true, true);
    Grid1->AddColumn(QStringLiteral("Write it as"), 2700);
    Grid1->AddColumn(QStringLiteral("Column Width"), 2000, 5, 1);
    Grid1->AddColumn(QStringLiteral("Alignment"), 2000, 5);
    Grid1->AddColumn(QString(), 0, 4, 0, QString(), QString(), 4, false, 0, false);
    Grid1->setAllowEdit(true);
    Grid1->setThemeStyle(5);
    cmdUp = new QPushButton(fraSave);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdDown = new QPushButton(fraSave);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    cmdSaveReport = new QPushButton(kDesignSave, fraSave);
    cmdSaveReport->setObjectName(QStringLiteral("cmdSaveReport"));
    sv->addWidget(lblClose, 0, 0, 1, 3);
    sv->addWidget(new QLabel(QStringLiteral("Select Report To Customize"), fraSave), 1, 0);
    sv->addWidget(cboTransactionType, 1, 1);
    sv->addWidget(new QLabel(QStringLiteral("Unique Report Name"), fraSave), 2, 0);
    sv->addWidget(txtReportName, 2, 1);
    sv->addWidget(new QLabel(QStringLiteral("RPT File"), fraSave), 3, 0);
    sv->addWidget(txtPath, 3, 1);
    sv->addWidget(lblBrowse, 3, 2);
    sv->addWidget(Grid1, 4, 0, 1, 2);
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(cmdUp);
    moves->addWidget(cmdDown);
    moves->addStretch();
    sv->addLayout(moves, 4, 2);
    sv->addWidget(cmdSaveReport, 5, 1, Qt::AlignRight);
    sv->setRowStretch(4, 1);
    sv->setColumnStretch(1, 1);
    right->addWidget(fraSave, 3);
    // The panel stays hidden until cmdSave_Click has filled the design grid.
    fraSave->hide();

    fraList = new QFrame(this);
    fraList->setObjectName(QStringLiteral("fraList"));
    fraList->setFrameShape(QFrame::Box);
    auto *lv = new QVBoxLayout(fraList);
    lblClose2 = MakeTitleBand(fraList, "lblClose2", QStringLiteral("LIst of Report Designs"));
    lblClose2->unsetCursor();  // no click action
    lv->addWidget(lblClose2);
    Grid2 = new LynxGrid(fraList);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    // Column 0 keeps the record id out of sight for listButtonClicked, which also knows the Edit
    // and Delete buttons by their positions, 3 and 4.
    Grid2->AddColumn(QStringLiteral("ID"), 0, 4, 0, QString(), QString(), 4, false, 0, false);
    Grid2->AddColumn(QStringLiteral("ReportName"), 2700);
    Grid2->AddColumn(QStringLiteral("Format"), 2000);
    Grid2->AddColumn(QStringLiteral("Edit"), 800, 5, LynxGrid::dtButton);
    Grid2->AddColumn(QStringLiteral("Delete"), 800, 5, LynxGrid::dtButton);
    Grid2->setShowRowNumbers(true);
    Grid2->setThemeStyle(5);
    lv->addWidget(Grid2);
    right->addWidget(fraList, 2);
    fraList->hide();
    right->addStretch(0);
    body->addLayout(right, 3);
    outer->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdList = new QPushButton(QStringLiteral("&List"), this);
    cmdList->setObjectName(QStringLiteral("cmdList"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdList);
    buttons->addStretch();
    outer->addLayout(buttons);

    // These three boxes are watched for Enter, which eventFilter turns into a step to the next
    // field.
    for (QWidget *w : {static_cast<QWidget *>(cboTransactionType), static_cast<QWidget *>(txtReportName),
                       static_cast<QWidget *>(txtPath)})
        w->installEventFilter(this);

    connect(cmdSave, &QPushButton::clicked, this, &frmDesignMyReport::cmdSave_Click);
    connect(cmdList, &QPushButton::clicked, this, &frmDesignMyReport::cmdList_Click);
    connect(cmdSaveReport, &QPushButton::clicked, this, &frmDesignMyReport::cmdSaveReport_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmDesignMyReport::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmDesignMyReport::cmdDown_Click);
    connect(Grid2, &LynxGrid::CellButtonClick, this, &frmDesignMyReport::listButtonClicked);
    connect(Grid1, &LynxGrid::KeyDown, this, [this](int &keyCode, int &) {
        // Only the design row goes: its catalogue tick stays, so a later
        // "&Save" brings the column back.
        if (keyCode == frm_design_my_report::kKeyDelete && Grid1->ItemCount() > 0)
            Grid1->RemoveItem(Grid1->Row());
    });

    // The loaders run last because they write into the grids, the kind box and txtFormat, all of
    // which must exist by now.
    GridLoadRegister();
    LoadAllCboSaleRegister();
    GetLoadAllList();
    resize(980, 600);
}

// The first real fit of the column widths happens here, since fitGrids does nothing while the
// window is not visible.
void frmDesignMyReport::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    fitGrids();
}

void frmDesignMyReport::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitGrids();
}

// The widths fill the grids at the size the window has now.
void frmDesignMyReport::fitGrids()
{
    // Before the window is shown its grids do not have their final sizes, so widths worked out now
    // would be wrong.
    if (!isVisible())
        return;
    // A layout change may still be pending. Activating the layout applies it first, so that the
    // grids are measured at their new sizes and not at the old ones.
    if (layout())
        layout()->activate();
    for (LynxGrid *g : {Grid, Grid1, Grid2})
        g->ColForceFit();
}

// Replaces the whole catalogue and, with it, the format of the coming design. Each pair gives the
// name shown in column 0 and the type kept in column 1. The rows are new, so ticks set before do
// not survive a call.
void frmDesignMyReport::fillPicker(const QList<QPair<QString, QString>> &columns, const QString &format)
{
    // Grid's signals stay blocked until the method returns, so nothing connected to it reacts to a
    // half-filled catalogue.
    const QSignalBlocker quiet(Grid);
    Grid->setRedraw(false);
    Grid->Clear();
    for (const auto &c : columns) {
        const int row = Grid->AddItem(c.first);
        Grid->setCellText(row, 1, c.second);
    }
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
    // The catalogue decides what the design is; the edit loader writes the
    // stored format over it afterwards.
    txtFormat->setText(format);
}

void frmDesignMyReport::GridLoadRegister()
{
    fillPicker(ReportDesigns::RegisterCatalogue(), ReportDesigns::kRegisterFormat);
}

// Changes the catalogue and the format only; the list of kinds stays as it is, unlike in
// DesignRegister.
void frmDesignMyReport::GridLoadStockReport()
{
    fillPicker(ReportDesigns::StockReportCatalogue(), ReportDesigns::kStockReportFormat);
}

void frmDesignMyReport::LoadAllCboSaleRegister()
{
    // The constructor fills this box and DesignRegister fills it again, so without the clearing
    // each kind would be listed twice.
    cboTransactionType->clear();
    cboTransactionType->addItems(ReportDesigns::RegisterKinds());
    cboTransactionType->setCurrentIndex(0);
}

void frmDesignMyReport::DesignRegister()
{
    GridLoadRegister();
    LoadAllCboSaleRegister();
}

void frmDesignMyReport::GetLoadAllList()
{
    try {
        // A database that is not open gives an empty list instead of an error. The rows are read
        // before the grid is cleared, so a failed read leaves the old list standing.
        const QList<ReportDesigns::DesignListRow> rows = gReportDesignDb.isOpen()
                                                             ? ReportDesigns::ListReportDesigns(gReportDesignDb)
                                                             : QList<ReportDesigns::DesignListRow>();
        Grid2->setRedraw(false);
        Grid2->Clear();
        for (const ReportDesigns::DesignListRow &r : rows) {
            const int row = Grid2->AddItem(QString::number(r.id));
            Grid2->setCellText(row, 1, r.name);
            Grid2->setCellText(row, 2, r.file);
            Grid2->setCellText(row, 3, QStringLiteral("Edit"));
            Grid2->setCellText(row, 4, QStringLiteral("Delete"));
        }
        Grid2->setRedraw(true);
        Grid2->ColForceFit();
    } catch (const std::exception &e) {
        // The failure may have come after painting was switched off; without this line the grid
        // would stay frozen.
        Grid2->setRedraw(true);
        ShowInfoError(e);
    }
}

// The design grid is made again from the ticked catalogue rows, in catalogue
// order; headings, widths and alignments typed before are lost.
void frmDesignMyReport::cmdSave_Click()
{
    Grid1->setRedraw(false);
    Grid1->Clear();
    for (int r = 0; r < Grid->ItemCount(); ++r) {
        // Unticked rows are skipped, so row numbers differ between the grids: with catalogue rows
        // 0 and 2 ticked, row 2 becomes design row 1.
        if (!Grid->RowChecked(r))
            continue;
        const QString name = Grid->CellText(r, 0);
        const int row = Grid1->AddItem(name);
        // The heading starts as the original name. Cell 0 keeps that name, so the source column is
        // still known after the heading is retyped.
        Grid1->setCellText(row, 1, name);
        Grid1->setCellText(row, 2, QStringLiteral("1200"));
        Grid1->setCellText(row, 3, QStringLiteral("Left"));
        Grid1->setCellText(row, 4, Grid->CellText(r, 1));
    }
    Grid1->setRedraw(true);
    fraSave->show();
    // Fitted only after the panel is shown, because a hidden panel is left out of the layout and
    // its grid has no proper width yet.
    Grid1->ColForceFit();
}

void frmDesignMyReport::cmdList_Click()
{
    if (fraList->isVisible()) {
        fraList->hide();
        return;
    }
    // Showing the panel reads the list afresh, so designs saved while it was hidden appear.
    fraList->show();
    GetLoadAllList();
}

// Moves the current design row by exchanging cell texts with its neighbour; the grid rows
// themselves stay put. A step of -1 moves up and 1 moves down.
void frmDesignMyReport::moveDesignRow(int step)
{
    using frm_design_my_report::kDesignCells;
    if (Grid1->ItemCount() == 0)
        return;
    const int row = Grid1->Row();
    const int other = row + step;
    // Covers a missing current row and both ends of the grid: with three rows, row 2 and step 1
    // give 3, which is refused, as is row 0 with step -1.
    if (row < 0 || other < 0 || other >= Grid1->ItemCount())
        return;
    // Both rows are read in full before either is written; writing at once would overwrite texts
    // still needed for the exchange.
    QStringList mine, theirs;
    for (int c = 0; c < kDesignCells; ++c) {
        mine << Grid1->CellText(row, c);
        theirs << Grid1->CellText(other, c);
    }
    for (int c = 0; c < kDesignCells; ++c) {
        Grid1->setCellText(other, c, mine.at(c));
        Grid1->setCellText(row, c, theirs.at(c));
    }
    // The current row follows the moved texts, so pressing Up twice on row 2 carries the same
    // column to row 1 and then to row 0.
    Grid1->setRow(other);
}

void frmDesignMyReport::cmdUp_Click()
{
    moveDesignRow(-1);
}

void frmDesignMyReport::cmdDown_Click()
{
    moveDesignRow(1);
}

void frmDesignMyReport::lblBrowse_Click()
{
    try {
        const QString file = FileDialogs::OpenFile(this, QStringLiteral("Select File"), ProgramFolder::path(QStringLiteral("Reports")),
                                                   QStringLiteral("Apps (*.rpt);;All files (*)"));
        // An empty result means no file was chosen and keeps the present name. Otherwise only the
        // file name is taken: Reports/Sale.rpt is stored as Sale.rpt.
        if (!file.isEmpty())
            txtPath->setText(QFileInfo(file).fileName());
    } catch (...) {
        // The dialog's failures, cancelling included, leave the box as it was.
    }
}

void frmDesignMyReport::listButtonClicked(int row, int col)
{
    using frm_design_my_report::noTitle;
    if (Grid2->ItemCount() == 0 || (col != 3 && col != 4))
        return;
    const qint64 id = ModVoucherUpdate::RecordIdValue(Grid2->CellText(row, 0));
    if (col == 3) {
        // The id travels to the edit loader through this global, so it has to be set before the
        // call.
        gOpenRecordID = id;
        ModVoucherUpdate::LoadReportDesignForEdit();
        return;
    }
    const QString name = Grid2->CellText(row, 1);
    // The design's name stands in the title of the question, and any answer but Yes leaves the
    // design alone.
    if (MsgBox::Show(QStringLiteral("Are you sure to delete this Report"), MsgBox::vbYesNo | MsgBox::vbQuestion, name) !=
        MsgBox::vbYes)
        return;
    try {
        // A failed delete is shown and ends the handler, so neither the success message nor the
        // reload follows.
        ReportDesigns::DeleteReportDesign(gReportDesignDb, id);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Report Deleted, Menu will be remove when you reopen the company"), MsgBox::vbInformation,
                 noTitle());
    GetLoadAllList();
}

void frmDesignMyReport::cmdSaveReport_Click()
{
    using namespace frm_design_my_report;
    ReportDesigns::ReportDesign d;
    // The mode is taken from the caption before the save, because a successful save resets that
    // caption below.
    const bool update = cmdSaveReport->text() != kDesignSave;
    d.id = static_cast<qint64>(Val(txtReportID->text()));
    d.name = txtReportName->text();
    d.path = txtPath->text();
    d.kind = cboTransactionType->currentText();
    // Every way into the designer is a register's Design button or the edit
    // loader, so a design without a format is a register design.
    d.format = txtFormat->text().isEmpty() ? ReportDesigns::kRegisterFormat : txtFormat->text();
    // The list takes the rows in grid order, so the places given with Up and Down are the column
    // order handed to the save.
    for (int r = 0; r < Grid1->ItemCount(); ++r)
        d.columns.append({Grid1->CellText(r, 0), Grid1->CellText(r, 1), Grid1->CellText(r, 2), Grid1->CellText(r, 3),
                          Grid1->CellText(r, 4)});
    try {
        // A refusal comes back as res.ok false with its message, a failure as an exception. Both
        // return early with the panel open and the entries kept, so the user can correct them and
        // save again.
        const ReportDesigns::SaveResult res = ReportDesigns::SaveReportDesign(gReportDesignDb, d, update);
        if (!res.ok) {
            MsgBox::Show(res.message, MsgBox::vbInformation, noTitle());
            return;
        }
        txtReportID->setText(QString::number(res.id));
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // After an update the button falls back to add mode; left alone, the caption would make the
    // next save rewrite a stored design.
    cmdSaveReport->setText(kDesignSave);
    MsgBox::Show(QStringLiteral("Repot Saved, Will be aaded to menu when you reopen the company"), MsgBox::vbInformation,
                 noTitle());
    {
        // The catalogue ticks are cleared for the next design with the grid's signals blocked; the
        // refresh then repaints them in one go.
        const QSignalBlocker quiet(Grid);
        for (int r = 0; r < Grid->ItemCount(); ++r)
            Grid->setRowChecked(r, false);
        Grid->Refresh();
    }
    fraSave->hide();
}

void frmDesignMyReport::keyPressEvent(QKeyEvent *e)
{
    // Escape closes one layer at a time: the save panel first, then the list, and the window only
    // when neither is open.
    if (e->key() == Qt::Key_Escape) {
        if (fraSave->isVisible())
            fraSave->hide();
        else if (fraList->isVisible())
            fraList->hide();
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmDesignMyReport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblHeader) {
            // Nothing of the window is used after the close request; the handler only reports the
            // click as handled.
            Windows::Close(this);
            return true;
        }
        if (watched == lblClose) {
            fraSave->hide();
            return true;
        }
        if (watched == lblBrowse) {
            lblBrowse_Click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // Enter walks from kind to name to file to the save button. Returning true keeps the key
        // from the box itself, and Enter on the file box only moves the focus and does not save
        // yet.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == cboTransactionType) {
                txtReportName->setFocus();
                return true;
            }
            if (watched == txtReportName) {
                txtPath->setFocus();
                return true;
            }
            if (watched == txtPath) {
                cmdSaveReport->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
