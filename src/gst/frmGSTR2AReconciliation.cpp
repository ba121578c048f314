/*
 * Imports a GSTR-2A workbook into the company database and compares it with the purchases entered,
 * showing one of three lists at a time. The two steps are separate: cmdImport_Click stores the
 * workbook's data, and cmdOK_Click reads the chosen list for the period and fills the grid, m_rows
 * and the totals strip together. Errors are caught in both slots, which put the cursor or the
 * hidden controls back before showing a message. A double-click uses the id in the grid's first
 * column to open the purchase.
 */
#include "gst/frmGSTR2AReconciliation.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/GstAuditLook.h"
#include "gst/Gstr2aImport.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2AReconciliation)

frmGSTR2AReconciliation::frmGSTR2AReconciliation()
{
    setObjectName(QStringLiteral("frmGSTR2AReconciliation"));
    setWindowTitle(QStringLiteral("GSTR-2A"));
    auto *root = new QVBoxLayout(this);

    // The top band: heading, import, period and buttons.
    auto *top = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    GstAuditLook::AddHeading(this, titles, QStringLiteral("GSTR-2A RECONCILIATION"), "lblHeader1",
                             QStringLiteral("Find Matching and Mismatching Entries"));
    cmdImport = new QPushButton(QStringLiteral("&Import From Excel File"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Hidden until a load runs; it then takes turns with the import button, one being shown while
    // the other is hidden.
    ProgressBar1->setVisible(false);
    titles->addWidget(cmdImport, 0, Qt::AlignLeft);
    titles->addWidget(ProgressBar1);
    top->addLayout(titles);
    top->addStretch(1);

    // The addresses are passed so that AddPeriod can set both pointers; cmdExcel must be set
    // before it is connected further down.
    period = GstAuditLook::AddPeriod(this, top, &cmdExcel, &cmdClose);
    // The same button as the panel's, not a second one.
    cmdOK = period->cmdOK;
    root->addLayout(top);

    // The path of the last workbook; the user never types it.
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->hide();

    // The list area: the three lists, the grid and the totals strip.
    auto *options = new QHBoxLayout;
    options->addStretch(1);
    optMatch = new QRadioButton(QStringLiteral("Matched Invoices"), this);
    optMatch->setObjectName(QStringLiteral("optMatch"));
    optSoftware = new QRadioButton(QStringLiteral("Entered in Software but not by Supplier in GSTR2A"), this);
    optSoftware->setObjectName(QStringLiteral("optSoftware"));
    optGSTR = new QRadioButton(QStringLiteral("Entered by Supplier in GSTR2A but not in Software"), this);
    optGSTR->setObjectName(QStringLiteral("optGSTR"));
    // One list is chosen from the start, so the first OK has a definite choice to read.
    optMatch->setChecked(true);
    for (QRadioButton *o : {optMatch, optSoftware, optGSTR})
        options->addWidget(o);
    root->addLayout(options);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    const QStringList headings = Gstr2aRecon::Headings();
    // Twelve widths and twelve alignments go with the first twelve headings by position. Column 0
    // has width 0 and carries the voucher id that Grid_DblClick reads, so it must stay first.
    const float widths[12] = {0, 2150, 1300, 1300, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1200};
    const int align[12] = {4, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 4};
    for (int c = 0; c < 12; ++c)
        Grid->AddColumn(headings.at(c), widths[c], align[c], 0, {}, {}, 4, false, 0, true, true);
    GstAuditLook::StyleGrid(Grid, 0);
    Grid->setTotalsLineShow(false);
    Grid->ColForceFit();
    root->addWidget(Grid, 1);

    auto *strip = new QGridLayout;
    const char *captions[7] = {"Total Bills Amount", "Taxable Amount", "IGST Amount", "CGST Amount",
                               "SGST Amount",        "Cess Amount",    "Total Tax Amt"};
    QFont big = font();
    big.setBold(true);
    // The totals are set a fifth larger than the window's font: 10 points become 12.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setAlignment(Qt::AlignCenter);
        strip->addWidget(label, 0, i);
        txtV[i] = new QLineEdit(this);
        // Object names count from 1 and the array from 0, so txtV[0] is found as "txtV1".
        txtV[i]->setObjectName(QStringLiteral("txtV%1").arg(i + 1));
        txtV[i]->setReadOnly(true);
        txtV[i]->setAlignment(Qt::AlignCenter);
        txtV[i]->setFont(big);
        txtV[i]->setMinimumWidth(60);
        strip->addWidget(txtV[i], 1, i);
    }
    root->addLayout(strip);

    connect(cmdImport, &QPushButton::clicked, this, &frmGSTR2AReconciliation::cmdImport_Click);
    // OK is followed through the panel's accepted signal, not through a click on the button
    // itself.
    connect(period, &PeriodPanel::accepted, this, &frmGSTR2AReconciliation::cmdOK_Click);
    SaveNotice::Follow(this, period->cmdOK);
    connect(cmdExcel, &QPushButton::clicked, this, &frmGSTR2AReconciliation::cmdExcel_Click);
    connect(Grid, &LynxGrid::DblClick, this, &frmGSTR2AReconciliation::Grid_DblClick);
    period->setUp();
    resize(1000, 600);
}

Gstr2aRecon::List frmGSTR2AReconciliation::selectedList() const
{
    if (optMatch->isChecked())
        return Gstr2aRecon::List::Matched;
    if (optSoftware->isChecked())
        return Gstr2aRecon::List::SoftwareOnly;
    // optGSTR is not tested: it is what remains when neither of the other two is checked.
    return Gstr2aRecon::List::PortalOnly;
}

void frmGSTR2AReconciliation::cmdImport_Click()
{
    // The file first: a cancelled dialog changes nothing.
    // The portal's downloads land in the user's download folder.
    const QString start = txtPath->text().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                                                    : QFileInfo(txtPath->text()).absolutePath();
    const QString path = FileDialogs::OpenFile(this, QStringLiteral("Select Only Excel File"), start,
                                               QStringLiteral("Apps (*.xlsx);;All files (*)"));
    if (path.isEmpty())
        return;
    // Stored before the import starts, so even after a failed import the next dialog opens in the
    // same folder.
    txtPath->setText(path);
    int count = 0;
    // Qt stacks override cursors, so this call needs exactly one restore on each way out: success
    // and both catches. Each restore comes before the message box, or the box would appear under
    // the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        count = Gstr2aImport::Import(gCompanyDb, path);
    } catch (const Gstr2aImport::ImportError &e) {
        QApplication::restoreOverrideCursor();
        MsgBox::Show(e.text() + QStringLiteral("\nThe earlier import is kept unchanged."), MsgBox::vbInformation);
        return;
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowInfoError(e);
        return;
    }
    QApplication::restoreOverrideCursor();
    // The grid is not reloaded by this slot; a list already shown may predate the import until OK
    // is pressed.
    MsgBox::Show(Gstr2aImport::SuccessText(count), MsgBox::vbInformation);
}

void frmGSTR2AReconciliation::cmdOK_Click()
{
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    cmdImport->setVisible(false);
    QList<Gstr2aRecon::Row> rows;
    try {
        // Read into a local list before anything shown is cleared. If this throws, the grid,
        // m_rows and the totals still describe the earlier list.
        rows = Gstr2aRecon::Load(gCompanyDb, selectedList(), period->fromDate(), period->toDate());
    } catch (const std::exception &e) {
        // The list and the strip shown stay as they were.
        ProgressBar1->setVisible(false);
        cmdImport->setVisible(true);
        Grid->setRedraw(true);
        Grid->Refresh();
        ShowInfoError(e);
        return;
    }
    // The maximum is at least 1 because Qt shows a busy indicator when minimum and maximum are
    // both 0. No rows give 1, and 250 rows give 250.
    ProgressBar1->setMaximum(std::max<int>(1, int(rows.size())));
    // Drawing is off while lines are added, so the grid does not repaint for each one. It has to
    // be turned on again before Refresh below.
    Grid->setRedraw(false);
    Grid->Clear();
    for (const Gstr2aRecon::Row &r : rows) {
        const QStringList cells = Gstr2aRecon::Cells(r);
        Grid->AddItem(GstAuditLook::RowText(cells));
    }
    // Replaced only after the grid is filled, so rows() gives callers the list now on show.
    m_rows = rows;
    ProgressBar1->setValue(ProgressBar1->maximum());
    ProgressBar1->setVisible(false);
    cmdImport->setVisible(true);
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
    // The sum of an empty list is zero, so emptiness is passed separately to let TotalTexts tell
    // it from amounts that cancel out. The loop below needs at least seven texts, in the order of
    // the captions.
    const QStringList totals = Gstr2aRecon::TotalTexts(Gstr2aRecon::Sum(rows), rows.isEmpty());
    for (int i = 0; i < 7; ++i)
        txtV[i]->setText(totals.at(i));
}

void frmGSTR2AReconciliation::cmdExcel_Click()
{
    Grid->ExportGrid(QStringLiteral("GSTR2A"));
}

void frmGSTR2AReconciliation::Grid_DblClick()
{
    // Cleared ahead of the checks, so a double-click that opens nothing also leaves no earlier
    // context behind.
    gOpenContext.clear();
    if (Grid->Row() < 0)
        return;
    // Taken from the grid line itself and not from m_rows by index, so it does not depend on the
    // two having the same order.
    const QString id = Grid->CellText(Grid->Row(), 0);
    if (id.isEmpty())
        return;  // a line of the portal: nothing in the books to open
    OpenVoucherForEdit(id);
}

void frmGSTR2AReconciliation::keyPressEvent(QKeyEvent *event)
{
    // A key that EscCloses does not report as handled goes on to QWidget, which keeps the default
    // key handling.
    if (!GstAuditLook::EscCloses(this, event))
        QWidget::keyPressEvent(event);
}
