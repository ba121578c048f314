#pragma once
// "GSTR-3B": the return of the open company for a month, a quarter or typed
// dates. The period panel (fra1) sets the period and generates the statement
// (tables 3.1, 3.2, 4 and 5 as fixed-width lines in L1); behind it the
// statement view with its bar, the key legend and three pop-ups: the print and
// export formats (fraPrint), the filing status from the GST provider
// (fraStatus) and the e-filing panel (fraEfile). The window sees every key
// first: Esc closes the front-most pop-up, then the statement view, then the
// window; F1 the period panel, F2 prints, F3 exports the statement to Excel
// (a workbook of its own name, beside the three books of the formats panel),
// F4 the filing status, Shift+J the JSON file. Every output reads the period from
// the panel's pickers when it runs; the print shows the period the statement
// was generated for.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "gst/Gstr3bStatement.h"

class PeriodPanel;
class PeriodPicker;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class QTreeWidget;

class frmGSTR3B : public QWidget {
    Q_OBJECT
public:
    frmGSTR3B();

    // Period panel.
    QFrame *fra1, *fraMonth, *Frame4;
    QLabel *lblFinancial, *lbLockBooks, *lblLink;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    PeriodPicker *dtpFromDate, *dtpToDate;
    QPushButton *cmdOK1, *cmdClose1;
    // Apr .. Mar, then Qtr-1 .. Qtr-4.
    QPushButton *cmdMonth[16];

    // Statement view.
    QFrame *Frame8, *fraStatusBar;
    QLineEdit *txtFromDate1, *txtToDate1;
    PeriodPicker *dtpFromDate1, *dtpToDate1;
    QPushButton *cmdPrint, *cmdClose;
    QListView *L1;
    QLineEdit *txtPathName;  // hidden: the output folder of the last GetCreateFolder

    // Print and export formats.
    QFrame *fraPrint;
    QLabel *lblHeader2;
    QPushButton *cmdExcel[5];
    QPushButton *cmdPrintClose;  // closes the formats panel, as Esc does

    // Filing status.
    QFrame *fraStatus;
    QLabel *lblHeader1, *lblClose1, *lblExport;
    QTreeWidget *LvStatus;

    // E-filing panel.
    QFrame *fraEfile;
    QLabel *Label2;
    QLineEdit *txtGSTIN, *txtJSON;
    QPushButton *cmdeFileGuide[4];
    QPushButton *cmdEdit[2];

    // Sets the period of a month (0 = April .. 11 = March) or quarter (12 .. 15).
    Q_INVOKABLE void SetPeriodButton(int index);
    // "&Generate 3B Report".
    Q_INVOKABLE void cmdOK1_Click();
    Q_INVOKABLE void cmdPrint_Click();
    Q_INVOKABLE void cmdExcel_Click(int index);
    Q_INVOKABLE void GetPrintFile();
    Q_INVOKABLE QString GetCreateFolder();
    // The exports give the file written (empty when none was). F3: the
    // statement of the pickers' period as a workbook.
    Q_INVOKABLE QString GetExportStatement();
    Q_INVOKABLE QString GetExportToExcel();
    Q_INVOKABLE QString GetExportToSmartGSTExcel();
    Q_INVOKABLE QString GetExportToCompuTax();
    Q_INVOKABLE QString GetGenrateJSON();
    // F4: the GSTIN check, then the pop-up and the provider's answer.
    Q_INVOKABLE void ShowFilingStatus();
    Q_INVOKABLE void GetGST3BStatus();
    Q_INVOKABLE QString lblExport_Click();
    Q_INVOKABLE void cmdeFileGuide_Click(int index);

    const Gstr3b::Lines &lines() const { return m_lines; }
    // The lines L1 shows, as text.
    QStringList ShownLines() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void buildPeriodPanel();
    void buildStatementView();
    void buildPopups();
    void loadYear();
    void showLines();
    void stackFrames();
    void placeFrames();
    void showPopup(QFrame *frame);
    void hideFormats();
    void showPeriodPanel();
    bool handleKey(QKeyEvent *k);
    bool barDateKey(QLineEdit *box, QKeyEvent *k);
    QString exportWorkbook(int book);

    QStandardItemModel *m_model = nullptr;
    Gstr3b::Lines m_lines;
    QDate m_generatedFrom, m_generatedTo;
};
