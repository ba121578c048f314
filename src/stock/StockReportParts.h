#pragma once
// Pieces the stock report windows share: their heading, buttons, boxes and
// drop-down lists, a list laid out from a column table (widths in twips, 0
// hides), the two period forms (the year to the latest voucher date, and one
// as-on date), the top and search rows of the as-on windows, the wiring of
// their commands, and the hand-over of an item's name to the item-wise stock
// window.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

#include "books/DayBookWindowParts.h"

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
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
// A drop-down list of the entries with the one at selected chosen.
QComboBox *Choice(QWidget *parent, const char *name, const QStringList &entries, int selected = 0);
// The progress bar ("progress") under the buttons, hidden until a long load.
QProgressBar *Progress(QWidget *parent);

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

// The top row of these windows, added to root: the heading on the left and
// the period panel pushed to the right; the window puts its buttons after it.
QHBoxLayout *TopRow(QBoxLayout *root, QLabel *header, PeriodPanel *period);

// The top row of the as-on windows, added to root: the heading, the one-date
// panel (its box "txtDate", its picker under pickerName) and the print and
// close buttons ("cmdPrint", "cmdClose").
struct AsOnTop {
    QLabel *header;
    PeriodPanel *period;
    QPushButton *print, *close;
};
AsOnTop AsOnTopRow(QWidget *window, QBoxLayout *root, const QString &heading, const char *pickerName,
                   const QString &caption);

// Two searches side by side, each a choice of what to look in and its text
// ("cboSearch" and "txtSearch", "cboSearch1" and "txtSearch1"); the second
// choice starts on its second entry. The row is not yet added, so that a
// window can put more after the searches.
struct TwoSearches {
    QComboBox *by, *by1;
    QLineEdit *text, *text1;
    QHBoxLayout *row;
};
TwoSearches TwoSearchRow(QWidget *window, const QStringList &entries, const QStringList &entries1);

// The panel's OK and the print button run the window's commands and the
// close button closes it; then the panel takes its opening dates.
void Wire(QWidget *window, PeriodPanel *period, const std::function<void()> &onOk, QPushButton *print,
          const std::function<void()> &onPrint, QPushButton *close);

// Writes an item's name into the item-wise stock window's item box, which
// loads that window when it is not open; a window the user may not open, or
// one not in this program, is left alone. False when nothing was written.
bool HandItemToItemWiseStock(const QString &itemName);

}  // namespace StockReportParts
