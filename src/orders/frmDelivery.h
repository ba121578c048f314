#pragma once
// "PENDING ORDER'S": the orders with a stitching line still due, the pending
// lines of the chosen order with their ticks, and the delivery panel whose
// Save posts the delivery (DeliveryPosting.h). The lists come from
// OrderBookData.h; the window only gathers and shows.

#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TypedSearch;

namespace Orders {
struct DeliveryDraft;
struct PendingOrderRow;
}

class frmDelivery : public QWidget {
    Q_OBJECT
public:
    explicit frmDelivery(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QComboBox *cboSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdOK = nullptr, *cmdClose = nullptr, *cmdFinalDelivery = nullptr;
    QTableWidget *Lv1 = nullptr, *Lv2 = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QLabel *lblCount = nullptr, *lblQty = nullptr;
    // Never shown: the ids the posting reads.
    QFrame *fraHidden = nullptr;
    QLineEdit *txtOrderID = nullptr, *txtAccountID = nullptr, *txtVoucherID = nullptr, *txtVchNo = nullptr,
              *txtTransactionType = nullptr;
    // The delivery panel.
    QFrame *fraDelivery = nullptr;
    QLabel *lblClose = nullptr, *lblBillNo = nullptr, *lblLedgerBal = nullptr, *lblOrderBal = nullptr;
    QList<QLabel *> lblOrderDetails;
    QLineEdit *txtDate = nullptr;
    QDateEdit *dtpDate = nullptr;
    QLineEdit *txtDeliveredTo = nullptr, *txtRemarks = nullptr, *txtMobile = nullptr, *txtAmountReceived = nullptr,
              *txtDiscount = nullptr;
    QPushButton *cmdDone = nullptr;

    // The panel's contents as the posting takes them.
    Orders::DeliveryDraft Draft() const;

    // Typing paused for, or the list it asked for not shown yet (tests).
    bool Searching() const;

public Q_SLOTS:
    // Reads the pending orders the search asks for now.
    void Lv1Load();
    void Lv2Load(qint64 orderId);
    void GetOrderDetails();
    void cmdFinalDelivery_Click();
    void cmdDone_Click();
    void OpenSelectedRecord();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePanel();
    // Hides the delivery panel, the focus kept in the window.
    void hidePanel();
    void followSaves();
    void updateCounts();
    // The pending orders of the search typed, read once typing pauses.
    void searchTyped();
    void showPending(const QList<Orders::PendingOrderRow> &rows);
    TypedSearch *m_search = nullptr;
};
