#pragma once
// Pieces the stock report windows share: their heading, buttons and boxes,
// a list laid out from a column table (widths in twips, 0 hides), the two
// period forms (the year to the latest voucher date, and one as-on date),
// and the hand-over of an item's name to the item-wise stock window.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "books/DayBookWindowParts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;
class PeriodPanel;
struct PeriodVariant;

namespace StockReportParts {

// The header, buttons, total boxes and print hand-over of the book windows.
using DayBookWindowParts::Button;
using DayBookWindowParts::Header;
using DayBookWindowParts::ShowPrint;
// A text box; with readOnlyRight a read-only, right-aligned total box.
QLineEdit *Box(QWidget *parent, const char *name, bool readOnlyRight = false);

struct ListColumn {
    const char *heading;
    int twips;          // 0: hidden
    bool right = false;  // right-aligned
};
// A striped list in report view with the given columns.
QTreeWidget *List(QWidget *parent, const char *name, const QList<ListColumn> &columns);
// Replaces the list's rows with the given texts (alignments from the columns).
void Fill(QTreeWidget *list, const QList<ListColumn> &columns, const QList<QStringList> &rows);
// Appends rows (alignments from the columns).
void Append(QTreeWidget *list, const QList<ListColumn> &columns, const QList<QStringList> &rows);
// Every row's texts, in list order.
QList<QStringList> Rows(const QTreeWidget *list);

// The period from the financial year's first day to the latest voucher date;
// a date picked from a calendar reaches its box.
PeriodVariant YearToDate();
// Both dates on the latest voucher date; only a date picked from a calendar
// reaches its box.
PeriodVariant BothOnLatest();
// One as-on date on the latest voucher date, completed as typed dates are
// in the outstanding window (any year typed gives way to the financial
// year's); the picker copies its date into the box when it loses the focus.
PeriodVariant AsOnDate();

// A two-date panel with its captions ("Label16", "Label17").
PeriodPanel *PeriodOf(QWidget *parent, const PeriodVariant &variant, const QString &fromCaption, const QString &toCaption);
// A one-date panel under the names a window gives its box and picker, with
// its label's caption.
PeriodPanel *AsOnPanel(QWidget *parent, const char *boxName, const char *pickerName, const QString &caption);

// Writes an item's name into the item-wise stock window's item box, which
// loads that window when it is not open; a window the user may not open, or
// one not in this program, is left alone. False when nothing was written.
bool HandItemToItemWiseStock(const QString &itemName);

}  // namespace StockReportParts
