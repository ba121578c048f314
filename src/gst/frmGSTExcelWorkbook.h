#pragma once
// "CREATE GSTR-1 IN EXCEL": the return workbook of a period. "&Generate Excel
// Work File" makes the period's folder of the return files (ReturnFiles),
// asks to freeze sale and purchase entries up to the period's end when the
// company's settings ask for it, and shows the format panel; each format
// button writes its own workbook there (asking before it replaces one of the
// same name), names it to the user with its path and opens the folder.
// Failures are reported and open nothing. Esc hides
// the format panel, then closes the window.

#include "gst/Gstr1PeriodWindow.h"

class QLabel;

class frmGSTExcelWorkbook : public Gstr1PeriodWindow {
    Q_OBJECT
public:
    frmGSTExcelWorkbook();

    QFrame *fraPrint;
    QLabel *lblHeader2, *lblLink, *lbLockBooks;
    QPushButton *cmdExcel[5];
    QPushButton *cmdClose;
    QString FreezeOption;  // Options1.OT1 as read at load
    QString txtPathName;   // the period's folder, with a closing "/"

    Q_INVOKABLE void cmdGenerateJSON_Click();
    // Makes the folder of the to-date's month; gives it (empty when it
    // could not be made, after the message).
    Q_INVOKABLE QString GetCreateFolder();
    Q_INVOKABLE void cmdExcel_Click(int index);
    // The runs give the workbook written (empty when none was).
    Q_INVOKABLE QString GetGovExcelFormat();
    // The same government set, under the template button's own name.
    Q_INVOKABLE QString GetGovTemplateFormat();
    Q_INVOKABLE QString GetIFFExcelFormat();
    Q_INVOKABLE QString GetCompuTaxExcelFormat();
    // The pickers' bounds and the lock-books line.
    Q_INVOKABLE void datepickaa();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows or hides the formats panel over the period buttons.
    void showFormats(bool shown);
    QString run(int set, int button);
};
