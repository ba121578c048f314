#include "stock/frmStockRequiredAsOrder.h"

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

GARNAVO_REGISTER_WINDOW(frmStockRequiredAsOrder)

namespace frmStockRequiredAsOrderParts {
using StockReportParts::ListColumn;
const QList<ListColumn> &columns()
{
    static const QList<ListColumn> c = {{"Item ID", 0},
                                        {"Item Name", 3000},
                                        {"Short Name", 1200},
                                        {"Group", 1500},
                                        {"Company", 1500},
                                        {"Stock In Hand", 1600, true},
                                        {"Purchase Order", 1600, true},
                                        {"Sale Order", 1600, true},
                                        {"Qty To Order", 1600, true}};
    return c;
}
QComboBox *choice(QWidget *parent, const char *name, const QStringList &entries, int selected)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(entries);
    c->setCurrentIndex(selected);
    return c;
}
}  // namespace frmStockRequiredAsOrderParts

frmStockRequiredAsOrder::frmStockRequiredAsOrder()
{
    using namespace StockReportParts;
    using namespace frmStockRequiredAsOrderParts;
    setObjectName(QStringLiteral("frmStockRequiredAsOrder"));
    setWindowTitle(QStringLiteral("STOCK REQUIRED"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = Header(this, QStringLiteral("STOCK REQUIRED"));
    period = AsOnPanel(this, "txtDate", "dtpToDate", QStringLiteral("Show Stock as on"));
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
    cboSearch = choice(this, "cboSearch", StockRequired::SearchEntries(), 0);
    txtSearch = Box(this, "txtSearch");
    cboSearch1 = choice(this, "cboSearch1", StockRequired::SearchEntries1(), 1);
    txtSearch1 = Box(this, "txtSearch1");
    bottom->addWidget(cboSearch);
    bottom->addWidget(txtSearch, 1);
    bottom->addWidget(cboSearch1);
    bottom->addWidget(txtSearch1, 1);
    root->addLayout(bottom);

    connect(cmdOK, &QPushButton::clicked, this, &frmStockRequiredAsOrder::cmdOK_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmStockRequiredAsOrder::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    period->setUp();
    resize(1000, 640);
}

void frmStockRequiredAsOrder::cmdOK_Click()
{
    StockRequired::Request r;
    r.asOn = period->fromDate();
    r.searchBy = cboSearch->currentText();
    r.text = txtSearch->text();
    r.searchBy1 = cboSearch1->currentText();
    r.text1 = txtSearch1->text();
    try {
        m_result = StockRequired::Load(gCompanyDb, r);
    } catch (const std::exception &e) {
        // The list keeps its last result.
        ShowError(e);
        return;
    }
    StockReportParts::Fill(Lv1, frmStockRequiredAsOrderParts::columns(), m_result.rows);
}

void frmStockRequiredAsOrder::cmdPrint_Click()
{
    StockReportParts::ShowPrint(StockRequired::kLayout, [&] {
        StockRequired::Stage(gCatalogDb, gCompanyDb, StockReportParts::Rows(Lv1),
                             m_result.asOn.isValid() ? m_result.asOn : period->fromDate());
    });
}

void frmStockRequiredAsOrder::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
