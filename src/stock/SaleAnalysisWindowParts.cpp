#include "stock/SaleAnalysisWindowParts.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "stock/SaleAnalysisMonthly.h"
#include "ui/controls/period/PeriodPanel.h"

namespace SaleAnalysisWindowParts {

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
    list->setUpdatesEnabled(false);
    list->clear();
    for (const QStringList &r : rows)
        ItemsUi::AddListRow(list, columns, r);
    list->setUpdatesEnabled(true);
}

QList<QStringList> ListRows(const QTreeWidget *list)
{
    QList<QStringList> rows;
    const int columns = list->columnCount();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = list->topLevelItem(i);
        QStringList r;
        for (int c = 0; c < columns; ++c)
            r << it->text(c);
        rows << r;
    }
    return rows;
}

QLabel *Header(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(12);
    l->setFont(f);
    return l;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPushButton *CloseButton(QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("cmdClose"));
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogCloseButton));
    b->setToolTip(QStringLiteral("Close"));
    return b;
}

QList<ItemsUi::ListColumn> MonthlyListColumns()
{
    const QStringList h = SaleAnalysis::MonthlyColumnHeadings(gFYStartYear, gFYEndYear);
    QList<ItemsUi::ListColumn> columns;
    for (int i = 0; i < h.size(); ++i) {
        const int twips = i == 0 ? 0 : i == 1 ? 2500 : i == h.size() - 1 ? 2000 : 1800;
        columns << ItemsUi::ListColumn{h.at(i), twips, i >= 2};
    }
    return columns;
}

MonthlyWindow BuildMonthlyWindow(QWidget *window, const QString &header)
{
    MonthlyWindow m;
    auto *root = new QVBoxLayout(window);
    auto *top = new QHBoxLayout;
    m.header = Header(window, header);
    top->addWidget(m.header, 1);
    m.ok = Button(window, "cmdOK", QStringLiteral("&OK"));
    m.print = Button(window, "cmdPrint", QStringLiteral("&Print"));
    m.close = CloseButton(window);
    top->addWidget(m.ok);
    top->addWidget(m.print);
    top->addWidget(m.close);
    root->addLayout(top);
    m.list = MakeList(window, "lv1", MonthlyListColumns(), "Picture1");
    m.picture = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    root->addWidget(m.list, 1);
    window->resize(1000, 520);
    return m;
}

void PrintMonthlyList(const QTreeWidget *list, const QString &heading)
{
    QStringList headings;
    for (int c = 0; c < list->columnCount(); ++c)
        headings << list->headerItem()->text(c);
    const QList<QStringList> rows = ListRows(list);
    ShowReport(QStringLiteral("GroupWiseSaleReport.rpt"), true, [&] {
        SaleAnalysis::StageMonthlyPrint(gCatalogDb, gCompanyDb, rows, headings, heading);
    });
}

void ShowReport(const QString &layout, bool byN1, const std::function<void()> &stage)
{
    try {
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
