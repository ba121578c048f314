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
    // Replaces the rows.
    void reset(int rowCount, CellText text, CellColour foreground = {}, CellColour background = {});
    QString text(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headings;
    QList<Qt::Alignment> m_alignment;
    int m_rows = 0;
    CellText m_text;
    CellColour m_foreground, m_background;
};

// A list view in report form for a book: whole-row selection, no editing,
// widths in twips with 0 hiding a column.
QTableView *MakeBookListView(QWidget *parent, const char *name, DayBookRowsModel *model, const QList<int> &twips);
