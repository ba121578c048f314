/*
 * Serves a table view from callbacks instead of stored cells: reset() takes a row count and the
 * functions that give a cell's text and colours, and data() calls them for whichever cell the view
 * asks about. Where a loader is given too, the view's fetchMore() and the caller's fetchAll() both
 * go through more(), which lets the loader append and then announces the new rows. The headings
 * fix the column count, and the alignment list is kept at their length. Whatever the callbacks
 * read must stay alive and hold at least m_rows rows until the next reset() or setColumns().
 */
#include "books/DayBookRowsModel.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include "common/modWindowHelpers.h"

DayBookRowsModel::DayBookRowsModel(const QStringList &headings, QObject *parent)
    : QAbstractTableModel(parent), m_headings(headings)
{
    for (int i = 0; i < headings.size(); ++i)
        m_alignment << (Qt::AlignLeft | Qt::AlignVCenter);
}

void DayBookRowsModel::setRightAligned(int column, bool right)
{
    // This and setCentred() write the same entry, so the last call wins: setRightAligned(2, false)
    // after setCentred(2) leaves column 2 left-aligned.
    if (column >= 0 && column < m_alignment.size())
        m_alignment[column] = (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void DayBookRowsModel::setCentred(int column, bool centred)
{
    if (column >= 0 && column < m_alignment.size())
        m_alignment[column] = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

void DayBookRowsModel::setColumns(const QStringList &headings)
{
    beginResetModel();
    m_headings = headings;
    m_alignment.clear();
    for (int i = 0; i < headings.size(); ++i)
        m_alignment << (Qt::AlignLeft | Qt::AlignVCenter);
    // The rows and callbacks go with the old headings, because the callbacks answer for the old
    // column numbers. Nothing shows again until reset() hands in new ones.
    m_rows = 0;
    m_text = {};
    m_foreground = {};
    m_background = {};
    m_more = {};
    endResetModel();
}

void DayBookRowsModel::setHeading(int column, const QString &text)
{
    if (column < 0 || column >= m_headings.size() || m_headings.at(column) == text)
        return;
    m_headings[column] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void DayBookRowsModel::reset(int rowCount, CellText text, CellColour foreground, CellColour background, FetchMore more)
{
    // The count and the callbacks change between begin and end, so the view does not read new rows
    // through old callbacks.
    beginResetModel();
    m_rows = rowCount;
    m_text = std::move(text);
    m_foreground = std::move(foreground);
    m_background = std::move(background);
    m_more = std::move(more);
    endResetModel();
}

bool DayBookRowsModel::canFetchMore(const QModelIndex &parent) const
{
    // The table is flat, so only the root can grow. Once more() has dropped the loader this turns
    // false and the view stops asking.
    return !parent.isValid() && bool(m_more);
}

void DayBookRowsModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        more(false);
}

bool DayBookRowsModel::more(bool all)
{
    if (!m_more)
        return false;
    // The loader has appended its rows before they are announced: the view
    // asks for none beyond the count until the insertion ends.
    const int added = m_more(all);
    // A negative count keeps m_more, so a later scroll tries again; a count of 0 drops it, and
    // only a new reset() brings loading back.
    if (added < 0)
        return false;  // stopped short: the rest is read another time
    if (added == 0) {
        m_more = {};
        return false;
    }
    // The last index is inclusive: with 200 rows and 50 added, rows 200 to 249 are announced.
    beginInsertRows(QModelIndex(), m_rows, m_rows + added - 1);
    m_rows += added;
    endInsertRows();
    return true;
}

void DayBookRowsModel::fetchAll()
{
    // The loader may give its rows in several parts, so it is called until more() returns false,
    // which both 0 and a negative count bring about.
    while (m_more && more(true)) {
    }
}

QString DayBookRowsModel::text(int row, int column) const
{
    // The bounds keep the callback from indexing past the loader's rows, and the last test matters
    // after setColumns(), since calling an empty std::function throws.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_headings.size() || !m_text)
        return {};
    return m_text(row, column);
}

int DayBookRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DayBookRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant DayBookRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return text(index.row(), index.column());
    case Qt::TextAlignmentRole: return QVariant::fromValue(m_alignment.value(index.column()));
    case Qt::ForegroundRole:
        if (m_foreground) {
            const QColor c = m_foreground(index.row(), index.column());
            if (c.isValid())
                return c;
        }
        return {};
    case Qt::BackgroundRole:
        if (m_background) {
            const QColor c = m_background(index.row(), index.column());
            if (c.isValid())
                return c;
        }
        return {};
    default: return {};
    }
}

QVariant DayBookRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A heading takes its column's alignment, so it stands over its values.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_alignment.value(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

QTableView *MakeBookListView(QWidget *parent, const char *name, DayBookRowsModel *model, const QList<int> &twips)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    // The model has to be set before the widths below: without it the header has no sections to
    // resize or hide. The view does not take ownership of the model.
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Its rows are picked whole: Tab and Shift+Tab leave the list for the
    // window's boxes (its search boxes) instead of stepping along a row.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    view->setShowGrid(false);
    for (int c = 0; c < twips.size(); ++c) {
        // At 96 dpi a pixel is 15 twips, so 1500 twips give 100 pixels. Columns beyond the end of
        // the list keep the default width.
        view->setColumnWidth(c, twips[c] / 15);
        view->setColumnHidden(c, twips[c] == 0);
    }
    SetListStripes(view, nullptr, 0xFFFFFF, 0xF3F3ED);
    return view;
}
