#pragma once
// The timeline ("TIMELINE (Audit Trail)"): the recorded actions on vouchers of
// a period, grouped under the logins that took them, with filters, export to
// the desktop, the tracking of one voucher and, for the super user, clearing.

#include <QtWidgets/QWidget>
#include <memory>

class GridImageList;
class LynxGrid;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTimeline : public QWidget {
    Q_OBJECT
public:
    explicit frmTimeline(QWidget *parent = nullptr);
    ~frmTimeline() override;

    QLabel *lblHeader = nullptr;
    QDateEdit *dtpFromDate = nullptr;
    QDateEdit *dtpToDate = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExcel = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdClose = nullptr;
    QGroupBox *fraSearch = nullptr;
    QComboBox *cboTransactionType = nullptr;
    QComboBox *cboUserName = nullptr;
    QComboBox *cboActionTaken = nullptr;
    QLineEdit *txtSearch = nullptr;   // value
    QLineEdit *txtSearch5 = nullptr;  // machine name
    QLineEdit *txtSearch4 = nullptr;  // description
    QLineEdit *txtSearch1 = nullptr;  // voucher number
    QPushButton *cmdSearch1 = nullptr;
    QLabel *lblClearTimeline = nullptr;
    QLabel *lblClose1 = nullptr;
    LynxGrid *Grid = nullptr;

    static const QString kAnyEntry;
    static const QString kAnyUser;
    static const QString kAnyAction;

public slots:
    void Lv1Load();
    void datepickaa();
    void maxdaterecord();
    void LoadAllTransactionType();
    void LoadAllUserName();
    void LoadAllActionTaken();
    void Grid_Click();
    void Grid_CellButtonClick(int row, int col);
    void cmdExcel_Click();
    void cmdSearch_Click();
    void lblClearTimeline_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<GridImageList> ImageList1;
};
