#pragma once
// "PRINT BARCODE LABELS": the user picks a stock source, narrows it with the
// filter boxes, a period and chosen items, loads the batches into the grid,
// ticks rows, may change a row's number of labels and prints: the labels go
// into the label buffer and the print options panel offers the formats and
// their preview. The window gathers its boxes; BarcodeLabels and
// BarcodePrint decide and write.

#include <QtWidgets/QWidget>

#include "printing/BarcodeLabels.h"

class LynxGrid;
class PeriodPanel;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmDailyPurchase1 : public QWidget {
    Q_OBJECT
public:
    frmDailyPurchase1();

    // The filter the boxes, the period and the chosen items describe.
    BarcodeLabels::LabelFilter filter() const;
    BarcodeLabels::Source source() const;

    Q_INVOKABLE void LoadGrid();
    Q_INVOKABLE void GetBatchField();
    Q_INVOKABLE void GetTotalCount();
    Q_INVOKABLE void LvLoadAllItem();
    Q_INVOKABLE void loadformat();
    Q_INVOKABLE void Getformatlocation();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdSearch1_Click();
    Q_INVOKABLE void cmdContinue_Click();
    Q_INVOKABLE void cmdMyPrint_Click();
    Q_INVOKABLE void cmdPreview_Click();
    Q_INVOKABLE void chkSelectAll_Click();
    Q_INVOKABLE void cboSearch_Enter();
    void cmdEdit_Click(int index);

    QString SelectedItemIDs;
    int ParameterFieldCount = 0;

    QLabel *lblHeader, *lblCount, *lblFromDate, *lblToDate;
    QLabel *lblHint = nullptr;  // why a load listed nothing
    QComboBox *cboSearch;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch2, *txtSearch3, *txtSearch4, *txtSearch5, *txtSearch6;
    QLineEdit *txtSearch7, *txtSearch8, *txtSearch9, *txtSearch10, *txtSearch11;
    QLabel *lblParameter[5];
    QPushButton *cmdSearch, *cmdSearch1, *cmdSearch2, *cmdContinue, *cmdClose, *cmdMyPrint, *cmdPreview;
    QPushButton *cmdEdit[2];
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    QDateEdit *dtpFromDate, *dtpToDate;
    QPushButton *cmdOK;
    QCheckBox *chkSelectAll;
    LynxGrid *Grid;
    QLineEdit *txtBlank;
    QLabel *picBarcodeImage;
    QFrame *fraSearch, *fraSelectAccounts, *fraPrint;
    QTreeWidget *Lv2;
    QLabel *lblSelectAll, *lblClose1, *lblClose2, *Label12;
    QComboBox *cboFormat;
    QLabel *lblReportFileName;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillGrid(const QList<BarcodeLabels::LabelRow> &rows);
};
