#pragma once
// What the statement windows (balance sheet, depreciation chart, trial
// balance) build alike: the blue title band over the window, the Print,
// Excel and Close commands beside the period panel, and the workbook written
// into Temp under a time-stamped name and opened.

#include <QtCore/QString>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace FinalsWindowParts {

// The centred white-on-blue title label.
QLabel *TitleBand(QWidget *parent, const char *name, const QString &text);

struct ReportCommands {
    QPushButton *print = nullptr;
    QPushButton *excel = nullptr;
    QPushButton *close = nullptr;
};
// cmdPrint, cmdExcel and cmdClose at the foot of the row, the rest of the row
// left empty.
ReportCommands AddReportCommands(QWidget *parent, QHBoxLayout *row);

// Writes the workbook "<stem><time stamp>.xlsx" into Temp through write and
// opens it. Gives the path once written (empty when writing failed: the error
// box was shown).
QString WriteAndOpenWorkbook(const QString &stem, const std::function<void(const QString &path)> &write);

}  // namespace FinalsWindowParts
