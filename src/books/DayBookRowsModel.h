#pragma once
// The table model the book windows show their loaded rows through: the rows
// stay in the loader's structs and each cell's text is asked for when it is
// painted, so a year of lines shows without a widget item per cell.

#include <QtCore/QAbstractTableModel>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <functional>

class QTableView;

class DayBookRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using CellText = std::function<QString(int row, int column)>;
    using CellColour = std::function<QColor(int row, int column)>;  // invalid: the view's own

    DayBookRowsModel(const QStringList &headings, QObject *parent = nullptr);

    void setRightAligned(int column, bool right = true);
    void setCentred(int column, bool centred = true);
    // Replaces the column set (all left-aligned) and empties the rows.
    void setColumns(const QStringList &headings);
    // Renames a column's heading.
    void setHeading(int column, const QString &text);
    // Appends rows to the loader's (all that are left, or some) and gives
    // how many; 0 once there are no more, below 0 when none were added now
    // but more are left (a long read the user stopped).
    using FetchMore = std::function<int(bool all)>;

    // Replaces the rows. With more, the rows beyond rowCount are asked for
    // as the view comes to the last of them (a scroll, End, a search of the
    // list).
    void reset(int rowCount, CellText text, CellColour foreground = {}, CellColour background = {}, FetchMore more = {});
    // Asks for rows until there are none left (or the loader stops short).
    void fetchAll();
    QString text(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    bool more(bool all);

public:

private:
    QStringList m_headings;
    QList<Qt::Alignment> m_alignment;
    int m_rows = 0;
    CellText m_text;
    CellColour m_foreground, m_background;
    FetchMore m_more;
};

// A list view in report form for a book: whole-row selection, no editing,
// widths in twips with 0 hiding a column.
QTableView *MakeBookListView(QWidget *parent, const char *name, DayBookRowsModel *model, const QList<int> &twips);
