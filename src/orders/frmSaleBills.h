#pragma once
// "ORDER BOOK": the orders of a period with their amounts and the split of
// what was received, totals below, a search panel, print, export, the POS
// settings and the way to the order screen (New / F3) and to an order's
// reopening (Enter / double-click). Queries, totals and the print staging
// live in OrderBookData.h.

#include <QtWidgets/QWidget>

class PeriodPanel;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmSaleBills : public QWidget {
    Q_OBJECT
public:
    explicit frmSaleBills(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdNew = nullptr, *cmdPrint = nullptr, *cmdSendtoExcel = nullptr, *cmdSMS = nullptr,
                *cmdSearch = nullptr, *cmdSettings = nullptr, *cmdClose = nullptr;
    QCheckBox *chkSelect = nullptr;
    QTableWidget *Lv1 = nullptr;
    QList<QLineEdit *> txtV;  // txtV1 .. txtV10
    QProgressBar *ProgressBar1 = nullptr;
    QFrame *fraSearch = nullptr, *fraSMS = nullptr;
    QLabel *lblClose1 = nullptr, *lblClose = nullptr;
    QRadioButton *optDate = nullptr, *optDueDate = nullptr;
    QComboBox *cboSearch = nullptr, *cboSearch1 = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr, *txtSearch2 = nullptr, *txtSearch3 = nullptr;
    QPushButton *cmdSearch1 = nullptr, *cmdSendSMS = nullptr;

public Q_SLOTS:
    void Lv1Load();
    // After a save anywhere: the list again, ticks and current order kept.
    void FollowSaves();
    void TotAmt();
    void cmdNew_Click();
    void NewOrderKeepingBook();
    void cmdPrint_Click();
    void cmdSendtoExcel_Click();
    void cmdSettings_Click();
    void OpenSelectedRecord();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePanels();
    void proposePeriod();
};
