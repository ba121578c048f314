/*
 * Sets up the B2B section window on top of GstSectionWindow, which supplies the table, period and
 * export helpers, while Anx1Tables supplies headings, rows and totals. OK loads the period and
 * then refreshes the totals; the two export buttons and the double-click work on the rows the
 * window holds at that moment.
 */
#include "gst/frmGSTAnx1B2B.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/Anx1Tables.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGSTAnx1B2B)

frmGSTAnx1B2B::frmGSTAnx1B2B()
    : GstSectionWindow({"frmGSTAnx1B2B", QStringLiteral("GSTR-1"), QStringLiteral("GSTR-1 (B2B)"), "Label2",
                        QStringLiteral("B2B Sale Invoices to Taxable Person"), Anx1Tables::B2bHeadings(), Anx1Tables::B2bWidths(),
                        QStringLiteral("lllccrcccrcrcrcrrr"), Anx1Tables::B2bTotalLabels(), QString()})
{
    // Label3 and Label2 are second names for labels of the base window, not new widgets.
    Label3 = lblHeader;
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = Label1;
    period->lblFromDate->setText(QStringLiteral("From :"));
    period->lblToDate->setText(QStringLiteral("To :"));
    // Each picker hands its date to its box when it is left; no Enter
    // handling in the pickers.
    PeriodVariant v = period->variant();
    v.enterInPickers = false;
    // v is a copy, so the change takes effect only when handed back.
    period->setVariant(v);

    cmdcsv = addButton("cmdcsv", QStringLiteral("C&SV"));
    cmdxlsx = addButton("cmdxlsx", QStringLiteral("Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    layout()->addWidget(ProgressBar1);

    connect(cmdOK, &QPushButton::clicked, this, &frmGSTAnx1B2B::B2bload);
    connect(cmdcsv, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("b2b"), Anx1Tables::B2bCsvHeadings(), Anx1Tables::B2bCsvRows(rows())); });
    // The common sheet supplies the names and titles; its headings and rows are then replaced by
    // the workbook's own, which are built separately from those of the CSV file.
    connect(cmdxlsx, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s = sheet(QStringLiteral("b2b"), QStringLiteral("b2b"), QStringLiteral("GSTR-1 (B2B)"));
        s.headers = Anx1Tables::B2bSheetHeadings();
        s.rows = Anx1Tables::B2bSheetRows(rows());
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
    // Eighteen columns: room for the GSTIN, name and date to show whole.
    resize(1180, 600);
}

// Both dates are read once, before loading starts. Totals are recomputed only after a successful
// load, so a failed one does not touch them.
void frmGSTAnx1B2B::B2bload()
{
    const QDate from = fromDate(), to = toDate();
    // A range of 0 to 0 makes Qt show a busy bar without a percentage, as no row count is known
    // beforehand.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setVisible(true);
    const bool loaded = load([&] { return Anx1Tables::B2bLoad(gCompanyDb, from, to); });
    ProgressBar1->setVisible(false);
    if (loaded)
        TotalAmt();
}

void frmGSTAnx1B2B::TotalAmt()
{
    setTotals(Anx1Tables::B2bTotals(rows()));
}

// The voucher's ID is read from its own column of the current row, so a double-click on any column
// opens the same voucher. Without a current row, as in an empty table, nothing happens.
void frmGSTAnx1B2B::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    if (!at.isValid())
        return;
    ::OpenVoucherForEdit(cell(at.row(), Anx1Tables::B2bVoucherId));
}
