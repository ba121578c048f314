#include "common/ListPlace.h"

#include <QtCore/QSet>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

namespace ListPlace {

void Reload(QTreeWidget *list, const std::function<void()> &reload)
{
    QSet<QString> ticked;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked.insert(list->topLevelItem(i)->text(0));
    const QString current = list->currentItem() ? list->currentItem()->text(0) : QString();
    const int column = list->currentColumn();
    reload();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        if (ticked.contains(item->text(0)))
            item->setCheckState(0, Qt::Checked);
        if (!current.isEmpty() && item->text(0) == current)
            list->setCurrentItem(item, qMax(0, column));
    }
}

void Reload(QTableWidget *list, const std::function<void()> &reload)
{
    QSet<QString> ticked;
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->item(r, 0) && list->item(r, 0)->checkState() == Qt::Checked)
            ticked.insert(list->item(r, 0)->text());
    const int row = list->currentRow();
    const QString current = row >= 0 && list->item(row, 0) ? list->item(row, 0)->text() : QString();
    const int column = list->currentColumn();
    reload();
    for (int r = 0; r < list->rowCount(); ++r) {
        QTableWidgetItem *key = list->item(r, 0);
        if (!key)
            continue;
        if (ticked.contains(key->text()))
            key->setCheckState(Qt::Checked);
        if (!current.isEmpty() && key->text() == current)
            list->setCurrentCell(r, qMax(0, column));
    }
}

}  // namespace ListPlace
