/*
 * Lists one period's GST vouchers in a grid with four totals, and leads from there to a new
 * voucher, a stored one or a printout. Lv1Load is the centre: it turns the period, kind and search
 * boxes into a query, keeps the resulting rows in m_rows, and fills the grid and totals from them.
 * The constructor, the period's OK button and the save notice all run it. Printing works from the
 * kept rows and the period they were loaded for, so it needs no second query. Opening a voucher
 * goes by the id held in a hidden grid column.
 */
#include "printing/ReportPrintPipeline.h"
#include "vouchers/frmGSTEntryList.h"

#include "common/Db.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "ui/controls/period/PeriodPanel.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

GARNAVO_REGISTER_WINDOW(frmGSTEntryList)

using namespace GstVouchers;

namespace {

// The colour is pasted into the style sheet as it stands, so it must be in a form Qt style sheets
// accept, such as rgb(128,128,128). The parent owns the box.
QLineEdit *gstListTotalBox(QWidget *parent, const char *name, const char *colour)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: white; }").arg(QString::fromLatin1(colour)));
    return e;
}

}  // namespace

// Child widgets get this window as parent, so Qt deletes them with it. The first Lv1Load comes at
// the end because it reads the period and filter boxes and writes to the grid and totals, which
// must all exist by then.
frmGSTEntryList::frmGSTEntryList()
{
    setObjectName(QStringLiteral("frmGSTEntryList"));
    setWindowTitle(QStringLiteral("GST VOUCHER LIST"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = new QLabel(QStringLiteral("GST VOUCHER LIST"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    lblHeader->setFont(hf);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("period"));
    cboTransactionType = new QComboBox(this);
    cboTransactionType->setObjectName(QStringLiteral("cboTransactionType"));
    cboTransactionType->addItems(ListKindChoices());
    cmdNew = new QPushButton(QStringLiteral("&New"), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    top->addWidget(period);
    top->addWidget(new QLabel(QStringLiteral("Entry"), this));
    top->addWidget(cboTransactionType);
    top->addWidget(cmdNew);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    root->addLayout(top);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setAlternatingRowColors(true);
    Lv1->setHeaderLabels({QStringLiteral("VoucherID"), QStringLiteral("Date"), QStringLiteral("Entry"),
                          QStringLiteral("Terms"), QStringLiteral("Party Name"), QStringLiteral("Bill No."),
                          QStringLiteral("Taxable Amt"), QStringLiteral("Tax Amt"), QStringLiteral("Charges"),
                          QStringLiteral("Total Amt")});
    // Widths are in twips, 15 to a pixel at 96 dpi, and the division drops the fraction: 1400
    // becomes 93 pixels. A width of 0 hides the column; VoucherID is kept that way so that
    // OpenSelectedRecord can read it.
    const int twips[10] = {0, 1400, 1000, 1000, 3600, 1500, 1700, 1600, 1400, 1700};
    for (int k = 0; k < 10; ++k) {
        Lv1->setColumnWidth(k, twips[k] / 15);
        Lv1->setColumnHidden(k, twips[k] == 0);
    }
    root->addWidget(Lv1, 1);

    auto *bottom = new QGridLayout;
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch->addItems(ListSearchChoices());
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    bottom->addWidget(cboSearch, 1, 0);
    bottom->addWidget(txtSearch, 1, 1);
    // What the boxes add, under them, while the list holds several kinds.
    lblTotalsOf = new QLabel(this);
    lblTotalsOf->setObjectName(QStringLiteral("lblTotalsOf"));
    lblTotalsOf->setWordWrap(true);
    lblTotalsOf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalsOf->hide();
    bottom->addWidget(lblTotalsOf, 2, 0, 1, 7);
    t1 = gstListTotalBox(this, "t1", "rgb(62,179,223)");
    t2 = gstListTotalBox(this, "t2", "rgb(128,128,128)");
    t3 = gstListTotalBox(this, "t3", "rgb(62,179,223)");
    t4 = gstListTotalBox(this, "t4", "rgb(128,128,128)");
    const char *captions[4] = {"Taxable Amt", "Tax Amt", "Charges", "Total Amt"};
    QLineEdit *boxes[4] = {t1, t2, t3, t4};
    bottom->setColumnStretch(2, 1);
    // Captions go in row 0 and boxes in row 1, in grid columns 3 to 6. The lblTotalsOf line below
    // spans 7 columns, 0 to 6, to reach under the last box.
    for (int k = 0; k < 4; ++k) {
        bottom->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 0, 3 + k);
        bottom->addWidget(boxes[k], 1, 3 + k);
    }
    root->addLayout(bottom);

    period->datepickaa();
    period->maxdaterecord();
    // The kind and search boxes have no connection of their own here; a change in them counts at
    // the next load.
    connect(period->cmdOK, &QPushButton::clicked, this, &frmGSTEntryList::Lv1Load);
    SaveNotice::Follow(this, [this] { Lv1Load(); });
    connect(cmdNew, &QPushButton::clicked, this, &frmGSTEntryList::NewVoucher);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGSTEntryList::PrintList);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedRecord(); });
    // The print right is read once here for the button; PrintList reads it again when called.
    cmdPrint->setEnabled(UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kGSTVoucher)
                             .allows(UserRights::Right::Print));
    Lv1Load();
    resize(1000, 600);
}

// If the query fails, the error is shown and the old rows, period, grid and totals stay together,
// because nothing is replaced until LoadList has returned.
void frmGSTEntryList::Lv1Load()
{
    ListQuery q;
    q.from = period->fromDate();
    q.to = period->toDate();
    q.kind = cboTransactionType->currentText();
    q.searchColumn = cboSearch->currentText();
    q.searchText = txtSearch->text();
    try {
        m_rows = LoadList(gCompanyDb, q);
    } catch (const DbError &e) {
        ::ShowError(e);
        return;
    }
    // Kept only after a successful load. If the list shows April and the panel is moved to May
    // without a reload, PrintList still passes April with the April rows.
    m_loadedFrom = q.from;
    m_loadedTo = q.to;
    Lv1->clear();
    for (const ListRow &r : m_rows) {
        auto *item = new QTreeWidgetItem(Lv1);
        // The order must match the header labels. Column 0 carries the id as text, and columns 6
        // to 9 are the amounts, aligned right below.
        const QString cols[10] = {QString::number(r.voucherId), r.date, r.entry, r.terms, r.partyName, r.billNo,
                                  r.taxableAmt, r.taxAmt, r.charges, r.totalAmt};
        for (int k = 0; k < 10; ++k) {
            item->setText(k, cols[k]);
            if (k >= 6)
                item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    const ListTotals t = TotalList(m_rows);
    t1->setText(t.taxable);
    t2->setText(t.tax);
    t3->setText(t.charges);
    t4->setText(t.total);
    lblTotalsOf->setText(t.sums);
    // An empty sums text hides the line again after a load that needs no explanation of the
    // totals.
    lblTotalsOf->setVisible(!t.sums.isEmpty());
}

// Without a current row nothing happens. The id is turned back from the hidden column's text and
// stored in gOpenRecordID before the loader is called with it.
void frmGSTEntryList::OpenSelectedRecord()
{
    QTreeWidgetItem *item = Lv1->currentItem();
    if (!item)
        return;
    gOpenRecordID = item->text(0).toLongLong();
    VoucherOpeners::OpenWithLoader(QStringLiteral("GST Entry"), gOpenRecordID);
}

void frmGSTEntryList::NewVoucher()
{
    // The list stays open behind the voucher, with its period and filters,
    // and shows the new voucher once it is saved.
    Windows::Show(QStringLiteral("frmGSTEntry"));
}

// The right is checked here too, since this method can be invoked without going through the
// button. Staging comes before the print window is shown, so an exception while staging shows the
// error and opens no report.
void frmGSTEntryList::PrintList()
{
    if (!UserRights::UserRightsCheck(gCompanyDb, gUserPosition, UserRights::kGSTVoucher)
             .allows(UserRights::Right::Print))
        return;
    try {
        // The heading names the period the list was loaded for.
        StageListPrint(gCatalogDb, gCompanyDb, m_rows, m_loadedFrom, m_loadedTo);
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("GSTEntryList.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ::ShowError(e);
    }
}

void frmGSTEntryList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    // Both the main Return key and the keypad Enter open the current row, but only while the grid
    // has focus; elsewhere, as in the search box, they go on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Lv1->hasFocus()) {
        OpenSelectedRecord();
        return;
    }
    QWidget::keyPressEvent(event);
}
