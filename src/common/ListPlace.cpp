#include "common/ListPlace.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <cstdlib>
#include <vector>

namespace ListPlace {

namespace {

int keyColumn(const QAbstractItemModel *model)
{
    static const QRegularExpression id(QStringLiteral("^\\s*(voucher\\s*)?id\\.?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (int c = 0; c < model->columnCount(); ++c)
        if (id.match(model->headerData(c, Qt::Horizontal).toString()).hasMatch())
            return c;
    return 0;
}

QString keyOf(const QAbstractItemModel *model, int row, int column)
{
    return model->index(row, column).data().toString();
}

struct Scroll {
    QPointer<QAbstractScrollArea> area;
    int vertical = 0;
    int horizontal = 0;

    void keep(QAbstractScrollArea *a)
    {
        area = a;
        vertical = a->verticalScrollBar()->value();
        horizontal = a->horizontalScrollBar()->value();
    }
    void restore() const
    {
        if (!area)
            return;
        if (auto *view = qobject_cast<QAbstractItemView *>(area.data()))
            view->doItemsLayout();  // the scroll range of the new rows
        area->verticalScrollBar()->setValue(vertical);
        area->horizontalScrollBar()->setValue(horizontal);
    }
};

struct Place {
    QPointer<QAbstractItemView> view;
    QSet<QString> ticked;
    QString current;
    int currentRow = -1;
    int currentColumn = 0;
    Scroll scroll;

    void keep(QAbstractItemView *v)
    {
        view = v;
        scroll.keep(v);
        const QAbstractItemModel *model = v->model();
        if (!model)
            return;
        const int key = keyColumn(model);
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                ticked.insert(keyOf(model, r, key));
        const QModelIndex at = v->currentIndex();
        if (at.isValid() && !at.parent().isValid()) {
            currentRow = at.row();
            currentColumn = at.column();
            current = keyOf(model, at.row(), key);
        }
    }
    void restore() const
    {
        if (!view || !view->model())
            return;
        QAbstractItemModel *model = view->model();
        const int key = keyColumn(model);
        int best = -1;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString k = keyOf(model, r, key);
            if (!ticked.isEmpty() && ticked.contains(k) && (model->flags(model->index(r, 0)) & Qt::ItemIsUserCheckable))
                model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
            if (currentRow >= 0 && !current.isEmpty() && k == current &&
                (best < 0 || std::abs(r - currentRow) < std::abs(best - currentRow)))
                best = r;
        }
        if (best >= 0)
            view->setCurrentIndex(model->index(best, qMin(currentColumn, model->columnCount() - 1)));
        scroll.restore();
    }
};

}  // namespace

void Reload(QAbstractItemView *list, const std::function<void()> &reload)
{
    Place place;
    place.keep(list);
    reload();
    place.restore();
}

void Reload(QTreeWidget *list, const std::function<void()> &reload)
{
    Reload(static_cast<QAbstractItemView *>(list), reload);
}

void Reload(QTableWidget *list, const std::function<void()> &reload)
{
    Reload(static_cast<QAbstractItemView *>(list), reload);
}

void ReloadWindow(QWidget *window, const std::function<void()> &reload)
{
    std::vector<Place> lists;
    std::vector<Scroll> grids;
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>()) {
        // Pop-ups (a combo box's list, a completer) are windows of their own.
        if (area->window() != window->window())
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(area)) {
            lists.emplace_back();
            lists.back().keep(view);
        } else {
            grids.emplace_back();
            grids.back().keep(area);
        }
    }
    reload();
    for (const Place &p : lists)
        p.restore();
    for (const Scroll &s : grids)
        s.restore();
}

}  // namespace ListPlace
