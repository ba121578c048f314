#pragma once
// The report designer "DESIGN REPORTS": a catalogue of register columns to
// tick, "&Save" takes the ticked ones into the design grid of the save panel
// where each gets a heading, width and alignment and its place (Up, Down,
// Delete key); the panel names the design, picks its report file and saves.
// "&List" shows the saved designs with Edit and Delete. The caption of
// cmdSaveReport is the mode of the coming save: "&Save Report Design" adds a
// design, any other caption (the edit loader's "&Update Design Report")
// rewrites the design of txtReportID. Every register's Design button opens
// it through DesignRegister (or the catalogue and kind loaders it calls),
// which make the coming design a "Register" design. The data rules live in
// ReportDesigns.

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

    QLabel *lblHeader, *lblClose, *lblClose2, *lblBrowse;
    LynxGrid *Grid, *Grid1, *Grid2;
    QFrame *fraList, *fraSave;
    QComboBox *cboTransactionType;
    QLineEdit *txtReportName, *txtPath, *txtReportID, *txtFormat;
    QPushButton *cmdSave, *cmdList, *cmdSaveReport, *cmdUp, *cmdDown;

public Q_SLOTS:
    // The register catalogue; the design to come is a "Register" design.
    void GridLoadRegister();
    // The stock catalogue (a design reopened for change).
    void GridLoadStockReport();
    // The fourteen register kinds, "Sale Register" chosen.
    void LoadAllCboSaleRegister();
    // What a register's Design button calls: both of the above.
    void DesignRegister();
    void GetLoadAllList();
    void cmdSave_Click();
    void cmdList_Click();
    void cmdSaveReport_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void lblBrowse_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillPicker(const QList<QPair<QString, QString>> &columns, const QString &format);
    void moveDesignRow(int step);
    void fitGrids();
    void listButtonClicked(int row, int col);
};
