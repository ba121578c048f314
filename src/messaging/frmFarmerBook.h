#pragma once
// "FARMER BOOK": the customers named on orders and sales (one line per set
// of details with the date of the last one), then those of quick sales;
// lines can be ticked and copied into a workbook.

#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmFarmerBook : public QWidget {
    Q_OBJECT
public:
    explicit frmFarmerBook(QWidget *parent = nullptr);
    Q_INVOKABLE void LoadList();

    QComboBox *cboSearch = nullptr, *cboSearch1 = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QPushButton *cmdOK = nullptr, *cmdExcel = nullptr, *cmdSMS = nullptr, *cmdClose = nullptr, *lblClose = nullptr;
    QTreeWidget *lv1 = nullptr;
    QFrame *fraSMS = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
