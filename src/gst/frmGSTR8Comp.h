#pragma once
// "GSTR-8 Comp": the composition dealer's CMP-08 statement for the period of
// the panel's pickers. OK loads the seven rows; Print or F2 previews the
// statement loaded (headed with the period it was loaded for; before any OK
// the pickers' period is loaded first); F3 writes the statement's workbook
// (in the GSTR-3B layout, into the period's folder of the return files, named
// to the user) and "&JSON" or Shift+J the GSTR-3B portal file, each figured
// afresh for the pickers' period, and the file written is offered in the
// e-filing pop-up.
// Esc hides the pop-up, then closes the window.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "gst/Cmp08.h"

class EfileFrame;
class LynxGrid;
class PeriodPanel;
class PeriodPicker;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmGSTR8Comp : public QWidget {
    Q_OBJECT
public:
    frmGSTR8Comp();

    QFrame *Frame8, *Frame1;
    QLabel *lblHeader, *Label1_1;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    PeriodPicker *dtpFromDate, *dtpToDate;
    QPushButton *cmdOK, *cmdPrint, *cmdClose, *cmdJSON;
    LynxGrid *Grid;
    EfileFrame *fraEfile;

    Q_INVOKABLE void Lv1Load();
    Q_INVOKABLE void GetPrintFile();
    // The files give the path written (empty when none was).
    Q_INVOKABLE QString GetExportToExcel();
    Q_INVOKABLE QString GetGenrateJSON();

    // The grid's rows, cell by cell.
    QList<QStringList> GridRows() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool handleKey(QKeyEvent *k);
    void showRows();
    QList<Cmp08::StatementRow> m_rows;
    QDate m_loadedFrom, m_loadedTo;
};
