#pragma once
// The item master "ITEM ENTRY": creates and changes items with their prices,
// cutting and sewing rates, tax slab, group, unit, sale and purchase heads,
// opening stock and measurement parameters. F3 in a pick list opens that
// master, which refills the list when it closes. Opened with a context word
// it closes after its first save; with "Order" the item saved in that opening
// goes back into the order screen's item box. The data rules live in
// ItemMaster.

#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class LynxGrid;

class frmItems : public QWidget {
    Q_OBJECT
public:
    frmItems();

    QLabel *lblHeader;
    QLineEdit *txtItemName, *txtPrintName, *txtSalePrice, *txtPurchasePrice, *txtCuttingPrice, *txtSewingPrice;
    QLineEdit *txtOpStock, *txtOpValue, *txtHSNCode, *txtItemID, *txtBatchID, *txtEntryFocus;
    QComboBox *cboVatSlabName, *cboItemGroupName, *cboPrimaryUnitName, *cboSaleAccountName, *cboPurchaseAccountName;
    QCheckBox *chkMeasurement;
    QGroupBox *fraMeasurement;
    LynxGrid *Grid;
    QTreeWidget *Lv1;
    QPushButton *cmdSave, *cmdDelete, *cmdList, *cmdClose;

    // The name saved last in this opening (empty until a save).
    QString SavedItemName() const { return m_savedName; }

public Q_SLOTS:
    void LoadAllTaxSlab();
    void LoadAllItemGroup();
    void LoadAllUnitName();
    void LoadAllSaleHead();
    void LoadAllPurchaseHead();
    void Lv1Load();
    void GridTempLoad();
    void CleanBox();
    void cmdSave_Click();
    // Opens an item for change: by name when gOpenContext is "ITEM ENTRY"
    // (gOpenRecordName), otherwise by id (gOpenRecordID).
    void LoadItemForEdit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_savedName;
};
