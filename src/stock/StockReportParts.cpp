#include "stock/StockReportParts.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/WindowRegistry.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "ui/controls/period/PeriodPanel.h"

namespace StockReportParts {

QLineEdit *Box(QWidget *parent, const char *name, bool readOnlyRight)
{
    if (readOnlyRight)
        return DayBookWindowParts::ValueBox(parent, name);
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QTreeWidget *List(QWidget *parent, const char *name, const QList<ListColumn> &columns)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headings;
    for (const ListColumn &c : columns)
        headings << QString::fromLatin1(c.heading);
    l->setHeaderLabels(headings);
    for (int k = 0; k < columns.size(); ++k) {
        // Twips as pixels at 15 twips each.
        l->setColumnWidth(k, columns[k].twips / 15);
        l->setColumnHidden(k, columns[k].twips == 0);
        if (columns[k].right)
            l->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    SetListStripes(l, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    return l;
}

void Append(QTreeWidget *list, const QList<ListColumn> &columns, const QList<QStringList> &rows)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &r : rows) {
        auto *it = new QTreeWidgetItem(r);
        for (int k = 0; k < columns.size(); ++k)
            if (columns[k].right)
                it->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    list->addTopLevelItems(items);
}

void Fill(QTreeWidget *list, const QList<ListColumn> &columns, const QList<QStringList> &rows)
{
    list->clear();
    Append(list, columns, rows);
    SetListStripes(list, nullptr, 0xFFFFFFu, 0xF3F3EDu);
}

QList<QStringList> Rows(const QTreeWidget *list)
{
    QList<QStringList> out;
    const int n = list->topLevelItemCount(), cols = list->columnCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QTreeWidgetItem *it = list->topLevelItem(i);
        QStringList r;
        for (int c = 0; c < cols; ++c)
            r << it->text(c);
        out << r;
    }
    return out;
}

PeriodVariant YearToDate()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.toDateOnly = true;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = true;
    v.enterInPickers = false;
    return v;
}

PeriodVariant BothOnLatest()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    return v;
}

PeriodPanel *PeriodOf(QWidget *parent, const PeriodVariant &variant, const QString &fromCaption, const QString &toCaption)
{
    auto *p = new PeriodPanel(variant, parent);
    p->setObjectName(QStringLiteral("period"));
    p->lblFromDate->setObjectName(QStringLiteral("Label16"));
    p->lblFromDate->setText(fromCaption);
    p->lblToDate->setObjectName(QStringLiteral("Label17"));
    p->lblToDate->setText(toCaption);
    return p;
}

PeriodPanel *AsOnPanel(QWidget *parent, const char *boxName, const char *pickerName, const QString &caption)
{
    auto *p = new PeriodPanel(AsOnDate(), parent);
    p->setObjectName(QStringLiteral("period"));
    // The hidden second pair gives its names up to the shown one.
    p->txtToDate->setObjectName(QStringLiteral("txtPeriodEnd"));
    p->dtpToDate->setObjectName(QStringLiteral("dtpPeriodEnd"));
    p->txtFromDate->setObjectName(QString::fromLatin1(boxName));
    p->dtpFromDate->setObjectName(QString::fromLatin1(pickerName));
    p->lblFromDate->setObjectName(QStringLiteral("Label17"));
    p->lblFromDate->setText(caption);
    return p;
}

PeriodVariant AsOnDate()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.oneDate = true;
    v.fromCopiesOnLeave = true;
    v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    v.oneDateRule = PeriodDates::Rule::AnyYear;
    return v;
}

bool HandItemToItemWiseStock(const QString &itemName)
{
    const QString name = QStringLiteral("frmItemWiseStock");
    if (!Windows::IsRegistered(name) || !UserRights::CanOpenWindow(name))
        return false;
    // A window already open takes the name in place, without coming forward.
    QWidget *w = Windows::Find(name);
    if (!w)
        w = Windows::Show(name);
    return Windows::SetControlText(w, QStringLiteral("txtItemName"), itemName);
}

}  // namespace StockReportParts
