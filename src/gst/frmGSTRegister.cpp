/*
 * Lists GST bills for a period either one line per voucher or one line per tax line, with totals
 * below. OK picks the loader by the Expand box, and both loaders pass their result to one method
 * that sets columns, rows, colours and totals in step. The base window owns the table and its
 * rows; this class adds the view shown, the reversed flags and the period loaded. The flags are
 * matched to rows by position, so rows and flags must be replaced together.
 */
#include "gst/frmGSTRegister.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/GstRegisters.h"

GARNAVO_REGISTER_WINDOW(frmGSTRegister)

frmGSTRegister::frmGSTRegister()
    : GstSectionWindow({"frmGSTRegister", QStringLiteral("GST REGISTER"), QStringLiteral("GST BILL REGISTER"),
                        "lblHeader1", QStringLiteral("Tax % Wise GST Bill Register"),
                        GstRegisters::InitialColumns().headings, GstRegisters::InitialColumns().widths,
                        GstRegisters::InitialColumns().alignment,
                        {QStringLiteral("Total Bills Amount"), QStringLiteral("Taxable Amount"),
                         QStringLiteral("IGST Amount"), QStringLiteral("CGST Amount"), QStringLiteral("SGST Amount"),
                         QStringLiteral("Total Additional Tax"), QStringLiteral("Total Tax Amount")},
                        QString()})
{
    // Label1 is the base window's label; this is a second name for it, not a second label. The
    // seven total captions given to the base above stand in the order in which TotalAmt passes its
    // figures.
    lblHeader1 = Label1;
    chkSaleReturn = new QCheckBox(QStringLiteral("Sale Return"), this);
    chkSaleReturn->setObjectName(QStringLiteral("chkSaleReturn"));
    chkSaleReturn->setChecked(true);
    chkExpand = new QCheckBox(QStringLiteral("Expand"), this);
    chkExpand->setObjectName(QStringLiteral("chkExpand"));
    auto *ticks = new QVBoxLayout;
    ticks->addWidget(chkSaleReturn);
    ticks->addWidget(chkExpand);
    addOption(ticks);
    txtTranType = addKindBox();
    cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    ProgressBar1 = addProgressBar();
    // The Expand box is read at the click, so ticking it changes nothing in the list until the
    // next OK.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (chkExpand->isChecked())
            ExpandLoad();
        else
            SimpleLoad();
    });
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ExportWorkbook(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
}

// Columns are set before the rows that fill them. m_expanded and m_reversed must be set before the
// calls below, since TotalAmt reads the first and the colouring reads the second.
void frmGSTRegister::present(const GstRegisters::BillRegister &r, bool expanded)
{
    const GstRegisters::Columns c = expanded ? GstRegisters::ExpandedColumns() : GstRegisters::SimpleColumns();
    setColumns(c.headings, c.widths, c.alignment);
    m_expanded = expanded;
    m_reversed = r.reversed;
    setRows(r.rows);
    // The function looks at m_reversed whenever a cell is coloured, not at a copy made now. A row
    // beyond the list's end counts as not reversed, and the invalid QColor stands for the normal
    // text colour.
    setForeground([this](int row, int) { return m_reversed.value(row) ? QColor(192, 0, 0) : QColor(); });
    TotalAmt();
}

// The period is remembered only after the rows are in place, so a query that fails leaves the old
// list and the old period together. The progress bar is hidden after the handler and so goes away
// in both cases.
void frmGSTRegister::SimpleLoad()
{
    const QDate from = fromDate(), to = toDate();
    const QString kinds = txtTranType->text();
    const bool withReturns = chkSaleReturn->isChecked();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    try {
        const GstRegisters::BillRegister r = GstRegisters::SimpleLoad(gCompanyDb, from, to, kinds, withReturns);
        present(r, false);
        m_loadedFrom = from;
        m_loadedTo = to;
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    ProgressBar1->hide();
}

// Follows the same order as SimpleLoad but shows no progress bar.
void frmGSTRegister::ExpandLoad()
{
    const QDate from = fromDate(), to = toDate();
    try {
        const GstRegisters::BillRegister r =
            GstRegisters::ExpandLoad(gCompanyDb, from, to, txtTranType->text(), chkSaleReturn->isChecked());
        present(r, true);
        m_loadedFrom = from;
        m_loadedTo = to;
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Sums the rows now in the table. The flag is needed because the two views have different columns,
// so it must describe the rows shown and not the state of the Expand box.
void frmGSTRegister::TotalAmt()
{
    const GstRegisters::Totals t = GstRegisters::BillRegisterTotal(rows(), m_expanded);
    setTotals({t.bills, t.taxable, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}

// Reached by double-click and by Enter. The voucher's id is read from the SId column of the row,
// so both views must carry it there.
void frmGSTRegister::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    if (!at.isValid() || rows().isEmpty())
        return;
    ::OpenVoucherForEdit(cell(at.row(), GstRegisters::SId));
}

QString frmGSTRegister::ExportWorkbook()
{
    // The period of the rows shown; the pickers' own before the first load.
    const QDate from = m_loadedFrom.isValid() ? m_loadedFrom : fromDate();
    const QDate to = m_loadedTo.isValid() ? m_loadedTo : toDate();
    // The headings are read from the table itself, so they fit the view shown even if the Expand
    // box has been changed since the load.
    QStringList headings;
    for (int c = 0; c < Lv1->model()->columnCount(); ++c)
        headings << Lv1->model()->headerData(c, Qt::Horizontal).toString();
    const GstRegisters::Rows lines = rows();
    return writeAndOpen(QStringLiteral("GST Register"), [&](const QString &path) {
        GstRegisters::WriteBillRegisterWorkbook(path, gCompanyName, from, to, headings, lines);
    });
}

void frmGSTRegister::keyPressEvent(QKeyEvent *event)
{
    // Return and the keypad's Enter are separate keys in Qt. They open the voucher only while the
    // table has the focus; elsewhere, for example in a date box, the base window deals with them.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Lv1->hasFocus()) {
        OpenSelectedRecord();
        return;
    }
    GstSectionWindow::keyPressEvent(event);
}
