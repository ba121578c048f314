/*
 * Shows a line-by-line HSN register with totals, from which a line's voucher can be opened.
 * SimpleLoad takes the dates and the kinds held in txtTranType, fills rows() and calls TotalAmt
 * when that succeeds. Double-click and Enter both end in OpenSelectedRecord, and ExportWorkbook
 * writes the loaded rows to a temporary file and opens it.
 */
#include "gst/frmGSTHSNQtySummary.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/HsnSummaries.h"

GARNAVO_REGISTER_WINDOW(frmGSTHSNQtySummary)

frmGSTHSNQtySummary::frmGSTHSNQtySummary()
    : GstSectionWindow({"frmGSTHSNQtySummary", QStringLiteral("GST REGISTER"), QStringLiteral("GST HSN QTY WISE SUMMARY"),
                        "Label1", QString(), HsnSummaries::QtyRegisterHeadings(),
                        {0, 1200, 1200, 2800, 1900, 1500, 1500, 1500, 1000, 1500, 1500, 1500, 1500},
                        QStringLiteral("llcllrrrcrrrr"),
                        {QStringLiteral("Total Qty"), QStringLiteral("Taxable Amount"), QStringLiteral("IGST Amount"),
                         QStringLiteral("CGST Amount"), QStringLiteral("SGST Amount"),
                         QStringLiteral("Total Additional Tax"), QStringLiteral("Total Tax Amount")},
                        QString()})
{
    Label1->hide();
    // Never shown here: the box only carries the kinds into SimpleLoad, so it has to be filled
    // before OK is pressed.
    txtTranType = new QLineEdit(this);
    txtTranType->setObjectName(QStringLiteral("txtTranType"));
    txtTranType->hide();
    cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTHSNQtySummary::SimpleLoad);
    connect(cmdExcel, &QPushButton::clicked, this, &frmGSTHSNQtySummary::ExportWorkbook);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
}

void frmGSTHSNQtySummary::SimpleLoad()
{
    const QDate from = fromDate(), to = toDate();
    const QString kinds = txtTranType->text();
    if (load([&] { return HsnSummaries::SimpleLoad(gCompanyDb, from, to, kinds); }))
        TotalAmt();
}

void frmGSTHSNQtySummary::TotalAmt()
{
    const HsnSummaries::Totals t = HsnSummaries::QtyRegisterTotal(rows());
    // The values are matched to the constructor's seven labels by position alone.
    setTotals({t.qty, t.taxable, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}

void frmGSTHSNQtySummary::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    // With no current line or no rows there is no voucher id to read, so nothing is opened.
    if (!at.isValid() || rows().isEmpty())
        return;
    ::OpenVoucherForEdit(cell(at.row(), HsnSummaries::QrId));
}

void frmGSTHSNQtySummary::ExportWorkbook()
{
    try {
        const QString path = SectionFiles::WriteTempFile(
            QStringLiteral("HSNQtySummary"), QStringLiteral(".xlsx"), [this](const QString &partial) {
                // Uses the period of the load, not the date boxes, so the dates in the workbook
                // belong to its rows even if the boxes were changed since.
                HsnSummaries::WriteRegisterWorkbook(partial, gCompanyName, loadedFrom(), loadedTo(), rows());
            });
        // Kept inside the try, so an exception while opening is reported like one while writing.
        SectionFiles::OpenForUser(path);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmGSTHSNQtySummary::keyPressEvent(QKeyEvent *event)
{
    // Covers the main Enter key and the one on the keypad, but only while the list has the focus;
    // elsewhere, as in the date boxes, the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Lv1->hasFocus()) {
        OpenSelectedRecord();
        return;
    }
    GstSectionWindow::keyPressEvent(event);
}
