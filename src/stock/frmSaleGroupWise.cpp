#include "stock/frmSaleGroupWise.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/SaleAnalysisMonthly.h"
#include "stock/SaleAnalysisWindowParts.h"

GARNAVO_REGISTER_WINDOW(frmSaleGroupWise)

frmSaleGroupWise::frmSaleGroupWise()
{
    setObjectName(QStringLiteral("frmSaleGroupWise"));
    setWindowTitle(SaleAnalysis::kGroupWiseHeading);
    const SaleAnalysisWindowParts::MonthlyWindow m =
        SaleAnalysisWindowParts::BuildMonthlyWindow(this, SaleAnalysis::kGroupWiseHeading);
    lblHeader = m.header;
    lv1 = m.list;
    Picture1 = m.picture;
    cmdOK = m.ok;
    cmdPrint = m.print;
    cmdClose = m.close;
    connect(cmdOK, &QPushButton::clicked, this, &frmSaleGroupWise::cmdOK_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSaleGroupWise::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmSaleGroupWise::cmdOK_Click()
{
    try {
        const QList<SaleAnalysis::MonthlyRow> rows = SaleAnalysis::GroupWiseMonthlySales(gCompanyDb);
        SaleAnalysisWindowParts::FillList(lv1, SaleAnalysisWindowParts::MonthlyListColumns(), rows);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmSaleGroupWise::cmdPrint_Click()
{
    SaleAnalysisWindowParts::PrintMonthlyList(lv1, SaleAnalysis::kGroupWiseHeading);
}

void frmSaleGroupWise::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
