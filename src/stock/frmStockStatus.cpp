#include "stock/frmStockStatus.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/StockReportParts.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmStockStatus)

namespace frmStockStatusParts {
using StockReportParts::ListColumn;
const QList<ListColumn> &columns()
{
    static const QList<ListColumn> c = {{"ID", 0},           {"Item Name", 5000}, {"Group", 2500}, {"GST Slab", 2500},
                                        {"HSN Code", 2000},  {"Stock", 2000, true}, {"", 0}};
    return c;
}
QComboBox *searchList(QWidget *parent, const char *name, int selected)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(StockStatus::SearchEntries());
    c->setCurrentIndex(selected);
    return c;
}
}  // namespace frmStockStatusParts

frmStockStatus::frmStockStatus()
{
    using namespace StockReportParts;
    using namespace frmStockStatusParts;
    setObjectName(QStringLiteral("frmStockStatus"));
    setWindowTitle(QStringLiteral("STOCK STATUS"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = Header(this, QStringLiteral("STOCK STATUS"));
    period = AsOnPanel(this, "txtDate", "dtpDate", QStringLiteral("Show Stock Status as on"));
    txtDate = period->txtFromDate;
    cmdOK = period->cmdOK;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(lblHeader, 0, Qt::AlignTop);
    top->addStretch(1);
    top->addWidget(period);
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

    Lv1 = List(this, "Lv1", columns());
    root->addWidget(Lv1, 1);

    auto *bottom = new QHBoxLayout;
    cboSearch = searchList(this, "cboSearch", 0);
    txtSearch = Box(this, "txtSearch");
    cboSearch1 = searchList(this, "cboSearch1", 1);
    txtSearch1 = Box(this, "txtSearch1");
    bottom->addWidget(cboSearch);
    bottom->addWidget(txtSearch, 1);
    bottom->addWidget(cboSearch1);
    bottom->addWidget(txtSearch1, 1);
    bottom->addSpacing(20);
    auto *label4 = new QLabel(QStringLiteral("Total Qty"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    txtTotal = Box(this, "txtTotal", true);
    bottom->addWidget(label4);
    bottom->addWidget(txtTotal);
    root->addLayout(bottom);

    Lv1->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmStockStatus::cmdOK_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmStockStatus::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, &frmStockStatus::HandOverItem);
    period->setUp();
    resize(1000, 640);
}

void frmStockStatus::cmdOK_Click()
{
    SimpleLvwload();
}

void frmStockStatus::SimpleLvwload()
{
    StockStatus::Request r;
    r.asOn = period->fromDate();
    r.searchBy = cboSearch->currentText();
    r.text = txtSearch->text();
    r.searchBy1 = cboSearch1->currentText();
    r.text1 = txtSearch1->text();
    try {
        m_result = StockStatus::Load(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The list keeps its last result.
        ShowError(e);
        return;
    }
    StockReportParts::Fill(Lv1, frmStockStatusParts::columns(), m_result.rows);
    TotSum();
}

void frmStockStatus::TotSum()
{
    txtTotal->setText(StockStatus::Total(StockReportParts::Rows(Lv1)));
}

void frmStockStatus::cmdPrint_Click()
{
    StockReportParts::ShowPrint(StockStatus::kLayout, [&] {
        StockStatus::Stage(gCatalogDb, gCompanyDb, StockReportParts::Rows(Lv1),
                           m_result.asOn.isValid() ? m_result.asOn : period->fromDate());
    });
}

void frmStockStatus::HandOverItem()
{
    QTreeWidgetItem *row = Lv1->currentItem();
    if (Lv1->topLevelItemCount() == 0 || !row)
        return;
    StockReportParts::HandItemToItemWiseStock(row->text(StockStatus::ColName));
}

void frmStockStatus::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmStockStatus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            HandOverItem();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
