#pragma once
// The item list "LIST OF ITEMS": items narrowed by two column filters, the
// details of a clicked item, opening an item in the item master, a new item,
// the barcode labels (Alt+B) and the item workbook. The data rules live in
// ItemMaster and ItemWorkbook.

#include <QtWidgets/QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmItemsList : public QWidget {
    Q_OBJECT
public:
    frmItemsList();

    QLabel *lblHeader, *Label16, *lblNoItems;
    QLabel *lblItemName, *lblHSNCode, *lblGroupName, *lblTaxPercent, *lblCompanyName, *lblPurchaseHead, *lblSaleHead;
    QLabel *lblUnitName, *lblTotalSale, *lblTotalPurchase, *lblClosingBal, *lblClose1;
    QComboBox *cboSearch, *cboSearch1;
    QLineEdit *txtSearch, *txtSearch1, *txtPath, *txtFromRow, *txtToRow;
    QPushButton *cmdNew, *cmdExport, *cmdImport, *cmdClose, *cmdOK, *cmdExportData, *cmdSelectExcelFile, *cmdImportData;
    QTreeWidget *Lv1;
    QFrame *fraDetails;
    QGroupBox *fraExport, *fraImport;
    QRadioButton *optAll, *optSelected, *optOpening, *optClosing, *optNoStock;

public Q_SLOTS:
    void LoadAllItems();
    // After a save anywhere: the list again, ticks and current row kept.
    void FollowSaves();
    void lblClear();
    // The workbook of every batch by the chosen stock mode; gives its path.
    QString GetExportAllItem();
    void cmdExportData_Click();
    void cmdNew_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDetails();
    void openSelected();
    void showItemMaster(bool newItem);
};
