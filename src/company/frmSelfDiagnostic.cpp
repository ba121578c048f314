/*
 * Runs a check over the account masters or over a period's vouchers and shows the findings in a
 * grid with Open and Delete buttons. The panel's accepted signal starts Run, which picks the check
 * by the combo's text; fill then shows the result and keeps it in m_rows. A button click is turned
 * back into its stored row through RowAt, and openRow and deleteRow test that row again before
 * acting. So m_rows must match the grid row for row.
 */
#include "company/frmSelfDiagnostic.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/modCompanyMessages.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmSelfDiagnostic)

namespace {

// Serves both as the combo's item and as the text Run compares with, so the two cannot drift
// apart.
const QString kSelfDiagAccountRun = QStringLiteral("Account Masters");
// The registry key under which the account master takes an account id.
const QString kSelfDiagAccountLoader = QStringLiteral("Account Master");
constexpr int kSelfDiagBlankRows = 26;

}  // namespace

frmSelfDiagnostic::frmSelfDiagnostic(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSelfDiagnostic"));
    setWindowTitle(QStringLiteral("SELF DIAGNOSTIC"));
    auto *v = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("SELF DIAGNOSTIC TOOL"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(lblHeader);
    v->addWidget(lblHeader);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(frame);
    auto *choice = new QVBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Diagnose if any issues in"), frame));
    cboEntry = new QComboBox(frame);
    cboEntry->setObjectName(QStringLiteral("cboEntry"));
    cboEntry->addItems({kSelfDiagAccountRun, QStringLiteral("All Vouchers")});
    // The combo box receives key presses itself while it has the focus, so Enter is caught by a
    // filter rather than in keyPressEvent.
    cboEntry->installEventFilter(this);
    choice->addWidget(cboEntry);
    choice->addStretch(1);
    row->addLayout(choice);
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmSelfDiagnostic")), frame);
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    row->addWidget(period);
    row->addStretch(1);
    auto *buttons = new QVBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("Excel"), frame);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setEnabled(false);  // no export of the findings
    cmdClose = new QPushButton(QStringLiteral("&Close"), frame);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    buttons->addStretch(1);
    row->addLayout(buttons);
    v->addWidget(frame);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    v->addWidget(Grid, 1);

    connect(period, &PeriodPanel::accepted, this, &frmSelfDiagnostic::Run);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Grid, &LynxGrid::CellButtonClick, this, &frmSelfDiagnostic::Grid_CellButtonClick);
    GridLoad();
    resize(900, 600);
    period->setUp();
}

// Sets up the columns once, from the constructor. Their order is fixed by use elsewhere: fill
// writes the id to column 1, and Grid_CellButtonClick takes 2 as Open and 3 as Delete. Redraw is
// switched back on by fill at the end.
void frmSelfDiagnostic::GridLoad()
{
    Grid->setRedraw(false);
    Grid->AddColumn(QStringLiteral("Particluars"), 8800, 4);
    Grid->AddColumn(QStringLiteral("ID"), 0, 4, LynxGrid::dtText, QString(), QString(), 4, false, 0, false);
    Grid->AddColumn(QStringLiteral("Open"), 800, 5, LynxGrid::dtButton);
    Grid->AddColumn(QStringLiteral("Delete"), 800, 5, LynxGrid::dtButton);
    Grid->setMinRowHeight(50);
    Grid->setMinVerticalOffset(4);
    Grid->setShowRowNumbers(true);
    // The empty rows are of kind Heading and have no id, so clicking their buttons does nothing.
    QList<SelfDiagnostic::Row> blank;
    for (int i = 0; i < kSelfDiagBlankRows; ++i)
        blank.append({QString(), QString(), SelfDiagnostic::RowKind::Heading, false, SelfDiagnostic::Run::Accounts});
    fill(blank);
}

// Replaces the grid's content and m_rows together, in the same order. Redraw stays off while rows
// are added, so a caller that catches an exception from here has to turn it on again.
void frmSelfDiagnostic::fill(const QList<SelfDiagnostic::Row> &rows)
{
    Grid->setRedraw(false);
    Grid->Clear();
    for (const auto &r : rows) {
        const int i = Grid->AddItem(r.text);
        if (r.bold)
            Grid->setRowFontBold(i, true);
        if (!r.id.isEmpty())
            Grid->setCellText(i, 1, r.id);
        // Captions only where the button acts.
        if (r.kind == SelfDiagnostic::RowKind::Finding && r.id.toLongLong() > 0)
            Grid->setCellText(i, 2, QStringLiteral("Open"));
        // Asks the same RepairableId that deleteRow asks, so the caption appears on exactly the
        // rows where Delete goes on to its question.
        if (SelfDiagnostic::RepairableId(r) > 0)
            Grid->setCellText(i, 3, QStringLiteral("Delete"));
    }
    m_rows = rows;
    Grid->setRedraw(true);
    Grid->ColForceFit();
}

void frmSelfDiagnostic::Run()
{
    if (cboEntry->currentText() == kSelfDiagAccountRun)
        LoadAccountMaster();
    else
        LoadAllVoucher();
}

// If the check itself throws, fill is not reached and the previous findings stay. Turning redraw
// on in the handler covers an exception thrown inside fill, which would otherwise leave the grid
// frozen.
void frmSelfDiagnostic::LoadAccountMaster()
{
    try {
        fill(SelfDiagnostic::AccountRun(gCompanyDb));
    } catch (const std::exception &e) {
        Grid->setRedraw(true);
        ShowInfoError(e);
    }
}

// Only this run uses the period; the account run ignores the dates.
void frmSelfDiagnostic::LoadAllVoucher()
{
    try {
        fill(SelfDiagnostic::VoucherRun(gCompanyDb, dtpFromDate->date(), dtpToDate->date()));
    } catch (const std::exception &e) {
        Grid->setRedraw(true);
        ShowInfoError(e);
    }
}

// A row number outside m_rows gives an empty heading, which openRow ignores. The row is returned
// as a copy, so it stays valid even if the list is refilled while it is being handled.
SelfDiagnostic::Row frmSelfDiagnostic::RowAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {QString(), QString(), SelfDiagnostic::RowKind::Heading, false, SelfDiagnostic::Run::Accounts};
    return m_rows.at(row);
}

void frmSelfDiagnostic::Grid_CellButtonClick(int row, int col)
{
    if (col == 2)
        openRow(RowAt(row));
    else if (col == 3)
        deleteRow(RowAt(row));
}

// Opens only a finding with a positive numeric id: "512" opens, while an empty text, "0" or a text
// that is no number is ignored. The id is placed in gOpenRecordID before either opener is called.
// The row's own run decides the screen, not the combo, which may have been changed since the list
// was filled.
void frmSelfDiagnostic::openRow(const SelfDiagnostic::Row &row)
{
    if (row.kind != SelfDiagnostic::RowKind::Finding)
        return;
    bool ok = false;
    const qint64 id = row.id.toLongLong(&ok);
    if (!ok || id <= 0)
        return;
    gOpenRecordID = id;
    if (row.run == SelfDiagnostic::Run::Accounts) {
        gOpenContext.clear();
        VoucherOpeners::OpenWithLoader(kSelfDiagAccountLoader, id);
    } else {
        VoucherOpeners::OpenVoucherForEdit(gCompanyDb, id);
    }
}

void frmSelfDiagnostic::deleteRow(const SelfDiagnostic::Row &row)
{
    // Only an orphaned voucher id of the voucher run can be removed; headings,
    // summaries, blank rows and account findings carry no such id.
    const qint64 id = SelfDiagnostic::RepairableId(row);
    if (id <= 0)
        return;
    // The id stands in the title, for example "VoucherID = 512", so the user can see which voucher
    // is meant before agreeing.
    if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Voucher"), MsgBox::vbYesNo | MsgBox::vbInformation,
                     QStringLiteral("VoucherID = ") + QString::number(id)) != MsgBox::vbYes)
        return;
    try {
        const auto result = SelfDiagnostic::Repair(gCompanyDb, row);
        // The id turned out to belong to a saved voucher, so the user is sent to that voucher's
        // own window and the closing message is skipped.
        if (result.outcome == SelfDiagnostic::RepairOutcome::VoucherExists) {
            CompanyMessages::Inform(QStringLiteral("VoucherID = %1 belongs to a saved voucher.\nDelete it from its own "
                                                   "entry window.")
                                        .arg(id));
            return;
        }
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    CompanyMessages::Inform(QStringLiteral("Entry Delete"));
}

// Both Enter keys, main and keypad, move from the combo to the start date. Returning true stops
// the key there; everything else goes on to QWidget.
bool frmSelfDiagnostic::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboEntry && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            txtFromDate->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSelfDiagnostic::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
