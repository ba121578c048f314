#pragma once
// The item-wise stock window: one item's stock ledger for a period with its
// opening, totals, closing balance and value; an item picker under the item
// box; a line's voucher reopens with a double-click or Enter, the item with
// F1. Other windows hand an item over by writing txtItemName.

#include <QtWidgets/QWidget>

#include "stock/ItemWiseStock.h"

class PeriodPanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmItemWiseStock : public QWidget {
    Q_OBJECT
public:
    frmItemWiseStock();

    // Refills the picker from the item box's text.
    Q_INVOKABLE void LoadAllItem();
    // Resolves the typed name (exactly, case ignored) into txtItemID; false
    // after "Fill Up ItemName" or "Fill Up Proper Item Name".
    Q_INVOKABLE bool GetItemID();
    // Takes the first item whose name begins with the typed text; true when
    // none does.
    Q_INVOKABLE bool PickItemName();
    // Builds the ledger of the item in txtItemID.
    Q_INVOKABLE void GetPackStock();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdPrint_Click();
    // Opens the voucher of the selected line.
    Q_INVOKABLE void OpenSelectedRecord();
    // F1 in the item box: the item in its master for modification.
    Q_INVOKABLE void OpenItemMaster();
    bool PickerShown() const;

    QLabel *lblHeader;
    QLineEdit *txtItemName, *txtItemID;
    QLineEdit *txtFromDate, *txtToDate;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QLineEdit *txtOpStock, *txtTotalIn, *txtTotalOut, *txtBalance, *txtValue;
    QTreeWidget *lv1;
    QFrame *fraLV;
    QTreeWidget *lvwTemp;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showPicker(bool on);
    void placePicker();
    void takePickerRow(QTreeWidgetItem *row);
    void takeItem(const ItemWiseStock::PickedItem &item);
    bool m_aliasSwitch = false;
    ItemWiseStock::Ledger m_ledger;
};
