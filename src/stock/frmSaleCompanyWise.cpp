#include "stock/frmSaleCompanyWise.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/SaleAnalysisMonthly.h"
#include "stock/SaleAnalysisWindowParts.h"

GARNAVO_REGISTER_WINDOW(frmSaleCompanyWise)

frmSaleCompanyWise::frmSaleCompanyWise()
{
    setObjectName(QStringLiteral("frmSaleCompanyWise"));
    setWindowTitle(QStringLiteral("MONTHLY SALE"));
    const SaleAnalysisWindowParts::MonthlyWindow m =
        SaleAnalysisWindowParts::BuildMonthlyWindow(this, SaleAnalysis::kCompanySaleHeader);
    lblHeader = m.header;
    lv1 = m.list;
    Picture1 = m.picture;
    cmdOK = m.ok;
    cmdPrint = m.print;
    cmdClose = m.close;
    connect(cmdOK, &QPushButton::clicked, this, &frmSaleCompanyWise::cmdOK_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSaleCompanyWise::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmSaleCompanyWise::cmdOK_Click()
{
    try {
        // The header at this moment chooses the kind.
        const QString kind = SaleAnalysis::CompanyWiseKind(lblHeader->text());
        const QList<SaleAnalysis::MonthlyRow> rows = SaleAnalysis::CompanyWiseMonthly(gCompanyDb, kind);
        SaleAnalysisWindowParts::FillList(lv1, SaleAnalysisWindowParts::MonthlyListColumns(), rows);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmSaleCompanyWise::cmdPrint_Click()
{
    // One heading for both kinds, as the layout is shared.
    SaleAnalysisWindowParts::PrintMonthlyList(lv1, SaleAnalysis::kCompanyWiseHeading);
}

void frmSaleCompanyWise::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
