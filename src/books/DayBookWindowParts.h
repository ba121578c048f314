#pragma once
// The pieces the book windows share: their header label, read-only value
// boxes with captions above them, a combo box filled from a list of names,
// the print hand-over and the Enter test of their key filters.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "common/WorkSteps.h"
#include "printing/ReportEngine.h"

class QComboBox;
class QEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class WorkProgress;

namespace DayBookWindowParts {

// The bold window header "lblHeader".
QLabel *Header(QWidget *parent, const QString &text);
QPushButton *Button(QWidget *parent, const char *name, const QString &caption);
// A read-only, right-aligned total box.
QLineEdit *ValueBox(QWidget *parent, const char *name);
// Captions over their boxes, in one row, pushed to the right.
QGridLayout *Totals(QWidget *parent, const QList<QPair<QString, QLineEdit *>> &boxes);
// Fills a combo box with names (a failure shows the error box and keeps
// what was added) and selects the first.
void FillChoices(QComboBox *box, const std::function<QStringList()> &names);
// Stages the rows and shows the layout in the preview; a failure shows the
// error box and opens nothing.
void ShowPrint(const QString &layout, const std::function<void()> &stage, Report::BandHook hook = {});
// Shows the layout in the preview with rows handed straight to it (read as
// its pages need them); a failure shows the error box and opens nothing.
void ShowRows(const QString &layout, const std::function<std::function<std::unique_ptr<Report::RowSource>(const QStringList &)>()> &rows);
// Writes a book's workbook for the user in the program's Temp folder,
// named "<name> yyyyMMdd-HHmmss-zzz.xlsx", and opens it: a year's lines
// take a while, so the work runs with the windows answering, and once it
// lasts a moment a progress window names the file with how far the work
// has come (the line the text gives) and offers Cancel, which leaves no
// workbook (a cancel while the file's last write runs lets it end first).
// write(path, step) writes the file, telling the step between its parts.
// Gives the path written; empty when cancelled, or after a failure, which
// is shown in the error box.
using WorkbookWriter = std::function<void(const QString &path, const WorkStep &step)>;
QString WriteWorkbook(QWidget *window, const QString &name, const WorkbookWriter &write,
                      std::function<QString(qint64 done, qint64 total)> text);
// Enter or Return pressed.
bool IsEnter(QEvent *event);

}  // namespace DayBookWindowParts
