#pragma once
// The report designer "DESIGN REPORTS": the list of saved register designs
// and the save panel where a design's columns are chosen from the column
// picker, captioned and saved. The caption of cmdSaveReport is its mode:
// "&Save Report Design" adds a design, any other caption (the loader's
// "&Update Design Report") rewrites the design of txtReportID. The data rules
// live in ReportDesigns.

#include <QtWidgets/QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class LynxGrid;

class frmDesignMyReport : public QWidget {
    Q_OBJECT
public:
    frmDesignMyReport();

    QLabel *lblHeader;
    LynxGrid *Grid, *Grid1, *Grid2;
    QFrame *fraList, *fraSave;
    QComboBox *cboTransactionType;
    QLineEdit *txtReportName, *txtPath, *txtReportID, *txtFormat;
    QPushButton *cmdSaveReport, *cmdNew, *cmdClose;

public Q_SLOTS:
    void GridLoadRegister();
    void GridLoadStockReport();
    void LoadAllCboSaleRegister();
    void GetLoadAllList();
    void cmdSaveReport_Click();
    void cmdNew_Click();

private:
    void fillPicker(const QList<QPair<QString, QString>> &columns);
    void pickerTicked(int row);
    void listClicked(int row, int col);
};
