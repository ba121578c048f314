#pragma once
// The designed register "SALE REGISTER": the sale lines of a period under the
// columns of a saved register design. The Customized Reports menu writes the
// design's name into lblHeader and txtReportName; "&OK" builds the columns
// from the design (GridColLoad) and loads the rows (Lv1Load); the search
// pop-up and the item pop-up narrow the rows; the totals strip shows the
// bills and rows listed and the period's sums. Queries and cell texts live
// in DesignedRegister.

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <array>

#include "printing/DesignedRegister.h"

class LynxGrid;
class PeriodPanel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmSaleGridRegister : public QWidget {
    Q_OBJECT
public:
    explicit frmSaleGridRegister(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QLineEdit *txtReportName = nullptr;  // hidden: the design's name
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdSendtoExcel = nullptr, *cmdSearch = nullptr,
                *cmdSelect = nullptr, *cmdClose = nullptr, *cmdDesign = nullptr;
    LynxGrid *Grid = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    std::array<QLineEdit *, 10> txtV{};  // txtV1 .. txtV10

    QFrame *fraSearch = nullptr;
    QLabel *lblclose = nullptr;
    std::array<QComboBox *, 3> cboSearch{};  // cboSearch, cboSearch1, cboSearch2
    std::array<QLineEdit *, 3> txtSearch{};  // txtSearch, txtSearch1, txtSearch2
    QLineEdit *txtSearch3 = nullptr, *txtSearch4 = nullptr;  // not read
    QPushButton *cmdSearch1 = nullptr;

    QFrame *fraSelectAccounts = nullptr;
    QLabel *lblClose1 = nullptr, *lblSelectAll = nullptr;
    QTreeWidget *Lv2 = nullptr;
    QPushButton *cmdContinue = nullptr;

    // The ticked items' ids joined by ","; empty: every item.
    QString SelectedItemIDs;

public Q_SLOTS:
    void GridColLoad();
    void Lv1Load();
    void TotQtyAmt();
    void LvLoadAllItem();
    void cmdOK_Click();
    void cmdSearch_Click();
    void cmdSearch1_Click();
    void cmdSelect_Click();
    void cmdContinue_Click();
    void cmdDesign_Click();
    void cmdSendtoExcel_Click();
    void lblSelectAll_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildColumns(const QList<DesignedRegister::RegisterColumn> &design);
    void writeTotals();
    void placePopups();
    DesignedRegister::Selection selection() const;

    // The design rows the grid's columns were made from; a load whose design
    // differs (another menu choice, a changed design, no OK yet) makes them
    // again before filling, so every value lands under its own column.
    QList<DesignedRegister::RegisterColumn> m_columns;
    bool m_columnsBuilt = false;
    qint64 m_bills = 0, m_rows = 0;
};
