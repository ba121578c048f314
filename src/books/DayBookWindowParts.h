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

#include "printing/ReportEngine.h"

class QComboBox;
class QEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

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
// Enter or Return pressed.
bool IsEnter(QEvent *event);

}  // namespace DayBookWindowParts
