/*
 * Builds and fills the lists that the sale analysis windows share and carries a report from
 * staging to preview. A list is set up from column definitions by MakeList, refilled with the same
 * definitions by FillList and read back as texts by ListRows, ready for a caller to stage. The
 * widgets made here get a Qt parent, which then owns them.
 */
#include "stock/SaleAnalysisWindowParts.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/ErrorBox.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "stock/StockReportParts.h"
#include "ui/controls/period/PeriodPanel.h"

namespace SaleAnalysisWindowParts {

HeadedColumn HeadedWindow(QWidget *window, const QString &name, const QString &title, const QString &heading)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    HeadedColumn c;
    c.root = new QVBoxLayout(window);
    c.header = DayBookWindowParts::Header(window, heading);
    c.root->addWidget(c.header);
    return c;
}

// The picture is a child of parent under pictureName, so callers can find it after this call. The
// stripe colours have blue in the high byte: 0xF3F3ED is blue 243, green 243, red 237.
QTreeWidget *MakeList(QWidget *parent, const char *name, const QList<ItemsUi::ListColumn> &columns,
                      const char *pictureName)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    ItemsUi::SetUpList(list, columns);
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).right)
            list->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    auto *picture = new QWidget(parent);
    picture->setObjectName(QString::fromLatin1(pictureName));
    picture->hide();
    // White, then RGB(237, 243, 243).
    SetListStripes(list, picture, 0xFFFFFFu, 0xF3F3EDu);
    return list;
}

void FillList(QTreeWidget *list, const QList<ItemsUi::ListColumn> &columns, const QList<QStringList> &rows)
{
    // Painting is held back while the rows are replaced, so a long list does not redraw row by
    // row; it has to be switched on again afterwards.
    list->setUpdatesEnabled(false);
    list->clear();
    for (const QStringList &r : rows)
        ItemsUi::AddListRow(list, columns, r);
    list->setUpdatesEnabled(true);
}

QList<QStringList> ListRows(const QTreeWidget *list)
{
    return StockReportParts::Rows(list);
}

QPushButton *CloseButton(QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("cmdClose"));
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogCloseButton));
    b->setToolTip(QStringLiteral("Close"));
    return b;
}

void ShowReport(const QString &layout, bool byN1, const std::function<void()> &stage)
{
    try {
        // Staging comes first because the preview shows what it stored; any std::exception ends
        // here, not just database errors.
        stage();
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = layout;
    h.orderByN1 = byN1;
    ReportPrintPipeline::Show(h);  // reports its own failure
}

PeriodPanel *MakePeriodPanel(QWidget *parent, bool copyOnLeave)
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = copyOnLeave;
    v.enterInPickers = false;
    auto *p = new PeriodPanel(v, parent);
    p->setObjectName(QStringLiteral("period"));
    return p;
}

}  // namespace SaleAnalysisWindowParts
