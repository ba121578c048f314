#pragma once
// What the sale analysis windows share: their heading, their striped report
// lists (filled from and read back into rows of texts), the print hand-over
// with the error box of these windows, and their period panel.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

#include "masters/ItemsUi.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class PeriodPanel;

namespace SaleAnalysisWindowParts {

// Names and titles the window and puts its heading at the top of its column.
struct HeadedColumn {
    QVBoxLayout *root;
    QLabel *header;
};
HeadedColumn HeadedWindow(QWidget *window, const QString &name, const QString &title, const QString &heading);

// A report list with its columns, striped white and light grey (drawn
// without the scratch picture box, which is made hidden under its name).
QTreeWidget *MakeList(QWidget *parent, const char *name, const QList<ItemsUi::ListColumn> &columns,
                      const char *pictureName);
// Replaces the list's rows.
void FillList(QTreeWidget *list, const QList<ItemsUi::ListColumn> &columns, const QList<QStringList> &rows);
// The list's rows as texts, every column.
QList<QStringList> ListRows(const QTreeWidget *list);

// The close button drawn as a picture, without a caption.
QPushButton *CloseButton(QWidget *parent);

// Stages a print and shows its layout in the preview (rows read in N1 order
// unless byN1 is false). A failure shows the error box with the information
// icon and no title, and no preview.
void ShowReport(const QString &layout, bool byN1, const std::function<void()> &stage);

// The period panel of these windows: the latest voucher date as the default
// period, pickers without handlers of their own (a date picked from the
// calendar still reaches its box); with copyOnLeave each picker writes its
// box when it loses the focus.
PeriodPanel *MakePeriodPanel(QWidget *parent, bool copyOnLeave);

}  // namespace SaleAnalysisWindowParts
