#pragma once
// The two windows that look for gaps in a numbering series: the sale bills
// of one sale type ("FIND MISSING SALE BILL") and the quick receipts ("FIND
// MISSING RECEIPT NO."). One form serves both; each window names its series.

#include <QtWidgets/QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

class MissingBillNoForm : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void GetSaleTypeID();
    Q_INVOKABLE void cboAllSaleType();

    QLabel *lblHeader;
    QComboBox *cboSaleType = nullptr;     // sale bills only
    QLineEdit *txtSaleTypeID = nullptr;   // sale bills only
    QLineEdit *txtFromBill, *txtToBill, *t1;
    QPushButton *cmdOK, *cmdClose;
    QListWidget *lv1;
    QFrame *frmpb;
    QProgressBar *progress;

protected:
    enum class Series { SaleBills, Receipts };
    explicit MissingBillNoForm(Series series);
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Series m_series;
};

class frmMissingSaleBillNo : public MissingBillNoForm {
    Q_OBJECT
public:
    frmMissingSaleBillNo();
};

class frmMissingRectNo : public MissingBillNoForm {
    Q_OBJECT
public:
    frmMissingRectNo();
};
