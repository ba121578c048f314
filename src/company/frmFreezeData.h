#pragma once
// "FREEZE DATA": freezes each kind of entry up to a date and locks the
// opening balances of accounts and items. The settings live in the year's
// FinancialYear row (FreezeSettings); Apply stores them and the entry
// screens' freeze checks act on them at once.

#include <QtWidgets/QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

class frmFreezeData : public QWidget {
    Q_OBJECT
public:
    explicit frmFreezeData(QWidget *parent = nullptr);
    // Fills the boxes and pickers from the stored row.
    Q_INVOKABLE void Lv1Load();
    // Stores the window's settings; false when nothing was stored.
    Q_INVOKABLE bool Apply();

    QCheckBox *chkSaleEntries = nullptr, *chkAccounts = nullptr, *chkItems = nullptr, *chkPymntEntries = nullptr,
              *chkBankEntries = nullptr, *chkJrnlEntries = nullptr;
    QDateEdit *dtpSaleDate = nullptr, *dtpPymntDate = nullptr, *dtpBankDate = nullptr, *dtpJrnlDate = nullptr;
    QPushButton *cmdApply = nullptr, *lblClose = nullptr;
    QLabel *Label2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
