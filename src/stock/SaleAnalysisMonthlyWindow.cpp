/*
 * Builds a window around one fifteen-column list and moves rows through it both ways. OK takes
 * fresh rows from the subclass's analyse() and refills the list; Print reads headings and rows
 * back out of the list and hands them to the staging, without running the analysis again. What is
 * printed is therefore what the last successful OK left there. columns() serves both building and
 * filling, which keeps widths and alignment in step.
 */
#include "stock/SaleAnalysisMonthlyWindow.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "stock/SaleAnalysisMonthly.h"
#include "stock/SaleAnalysisWindowParts.h"

namespace SaleAnalysisMonthlyWindowParts {

QList<ItemsUi::ListColumn> columns()
{
    const QStringList h = SaleAnalysis::MonthlyColumnHeadings(gFYStartYear, gFYEndYear);
    QList<ItemsUi::ListColumn> c;
    for (int i = 0; i < h.size(); ++i) {
        // Widths go by position: with fifteen headings, column 0 (the id) gets 0, column 1 gets
        // 2500, columns 2 to 13 get 1800 and column 14, the total, gets 2000. The figures start at
        // column 2 and are set to the right.
        const int twips = i == 0 ? 0 : i == 1 ? 2500 : i == h.size() - 1 ? 2000 : 1800;
        c << ItemsUi::ListColumn{h.at(i), twips, i >= 2};
    }
    return c;
}

}  // namespace SaleAnalysisMonthlyWindowParts

SaleAnalysisMonthlyWindow::SaleAnalysisMonthlyWindow(const QString &objectName, const QString &caption,
                                                     const QString &header)
{
    using namespace SaleAnalysisWindowParts;
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = DayBookWindowParts::Header(this, header);
    top->addWidget(lblHeader, 1);
    cmdOK = DayBookWindowParts::Button(this, "cmdOK", QStringLiteral("&OK"));
    cmdPrint = DayBookWindowParts::Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = CloseButton(this);
    top->addWidget(cmdOK);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    root->addLayout(top);
    lv1 = MakeList(this, "lv1", SaleAnalysisMonthlyWindowParts::columns(), "Picture1");
    // MakeList creates the hidden picture as a child of this window, so the search by name works
    // only after that call.
    Picture1 = findChild<QWidget *>(QStringLiteral("Picture1"));
    root->addWidget(lv1, 1);
    resize(1000, 520);
    connect(cmdOK, &QPushButton::clicked, this, &SaleAnalysisMonthlyWindow::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &SaleAnalysisMonthlyWindow::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void SaleAnalysisMonthlyWindow::cmdOK_Click()
{
    QList<QStringList> rows;
    try {
        rows = analyse();
    } catch (const std::exception &e) {
        ShowInfoError(e);  // the list keeps its rows
        return;
    }
    SaleAnalysisWindowParts::FillList(lv1, SaleAnalysisMonthlyWindowParts::columns(), rows);
}

void SaleAnalysisMonthlyWindow::cmdPrint_Click()
{
    QStringList headings;
    // Taken from the list's header, so the months printed are the ones on screen.
    for (int c = 0; c < lv1->columnCount(); ++c)
        headings << lv1->headerItem()->text(c);
    const QList<QStringList> rows = SaleAnalysisWindowParts::ListRows(lv1);
    const QString heading = printHeading();
    // The staging runs inside ShowReport before it returns, so the captures by reference hold and
    // a failure to stage ends in its error box.
    SaleAnalysisWindowParts::ShowReport(QStringLiteral("GroupWiseSaleReport.rpt"), true, [&] {
        SaleAnalysis::StageMonthlyPrint(gCatalogDb, gCompanyDb, rows, headings, heading);
    });
}

void SaleAnalysisMonthlyWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
