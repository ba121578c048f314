#include "common/ListPlace.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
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

// The column that tells the rows apart: one headed "ID", "Voucher ID" or
// "Transaction ID" whose texts are all different (the lines of one voucher
// share its voucher id, each has its own transaction id), else the first.
int keyColumn(const QAbstractItemModel *model)
{
    static const QRegularExpression id(QStringLiteral("^\\s*((voucher|transaction)\\s*)?id\\.?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!id.match(model->headerData(c, Qt::Horizontal).toString()).hasMatch())
            continue;
        QSet<QString> seen;
        int r = 0;
        for (; r < model->rowCount(); ++r) {
            const QString k = model->index(r, c).data().toString();
            if (seen.contains(k))
                break;
            seen.insert(k);
        }
        if (r == model->rowCount())
            return c;
    }
    return 0;
}

QString keyOf(const QAbstractItemModel *model, int row, int column)
{
    return model->index(row, column).data().toString();
}

// A row that shows a tick box (a tree's rows may be ticked but show none).
bool tickable(const QAbstractItemModel *model, int row)
{
    const QModelIndex at = model->index(row, 0);
    return (model->flags(at) & Qt::ItemIsUserCheckable) && at.data(Qt::CheckStateRole).isValid();
}

// The rows' keys for their ticks: a key that several rows share is told
// apart by its place among them.
QStringList tickKeys(const QAbstractItemModel *model, int column)
{
    QStringList out;
    QHash<QString, int> seen;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QString k = keyOf(model, r, column);
        const int n = seen[k]++;
        out << (n == 0 ? k : k + QChar(0x1f) + QString::number(n));
    }
    return out;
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
    int key = 0;
    // Each tickable row's tick as the user left it, ticked or not: a loader
    // that ticks its rows afresh (the lines of a picked order all come
    // ticked) does not undo what the user unticked.
    QHash<QString, bool> ticks;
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
        key = keyColumn(model);
        const QStringList keys = tickKeys(model, key);
        for (int r = 0; r < model->rowCount(); ++r)
            if (tickable(model, r))
                ticks.insert(keys[r], model->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        const QModelIndex at = v->currentIndex();
        if (at.isValid() && !at.parent().isValid()) {
            currentRow = at.row();
            currentColumn = at.column();
            current = keyOf(model, at.row(), key);
        }
    }
    // The current row first, for every list of the window: a list that shows
    // the lines of another's current row is filled again by it, and only
    // then gets its own ticks back.
    void restoreCurrent() const
    {
        if (!view || !view->model() || currentRow < 0 || current.isEmpty())
            return;
        QAbstractItemModel *model = view->model();
        int best = -1;
        for (int r = 0; r < model->rowCount(); ++r)
            if (keyOf(model, r, key) == current && (best < 0 || std::abs(r - currentRow) < std::abs(best - currentRow)))
                best = r;
        if (best >= 0 && view->currentIndex().row() != best)
            view->setCurrentIndex(model->index(best, qMin(currentColumn, model->columnCount() - 1)));
    }
    void restoreTicks() const
    {
        if (!view || !view->model())
            return;
        if (ticks.isEmpty())
            return;
        QAbstractItemModel *model = view->model();
        const QStringList keys = tickKeys(model, key);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex at = model->index(r, 0);
            const auto was = ticks.constFind(keys[r]);
            if (was == ticks.cend() || !tickable(model, r))
                continue;
            const int state = *was ? Qt::Checked : Qt::Unchecked;
            if (at.data(Qt::CheckStateRole).toInt() != state)
                model->setData(at, state, Qt::CheckStateRole);
        }
    }
    void restore() const
    {
        restoreCurrent();
        restoreTicks();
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
        p.restoreCurrent();
    for (const Place &p : lists) {
        p.restoreTicks();
        p.scroll.restore();
    }
    for (const Scroll &s : grids)
        s.restore();
}

}  // namespace ListPlace
