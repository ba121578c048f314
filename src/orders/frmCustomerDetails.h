#pragma once
// "CUSTOMER DETAIL": one customer at a glance. The name box looks customers
// up by the start of a name or mobile; OK loads the customer's orders and
// profile; choosing an order shows its stitching lines and photographs,
// choosing a line its measurements, choosing a photograph its picture (a
// missing or unreadable file shows the placeholder). Only reads; the queries
// live in CustomerDetailsData.h.

#include <QtWidgets/QWidget>

class LynxGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmCustomerDetails : public QWidget {
    Q_OBJECT
public:
    explicit frmCustomerDetails(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QLineEdit *txtAccountName = nullptr, *txtAccountID = nullptr;
    QFrame *fraLV = nullptr;
    QTreeWidget *LvTemp = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr, *Lv2 = nullptr, *Lv3 = nullptr, *Lv4 = nullptr;
    LynxGrid *Grid = nullptr;
    QLabel *imgPhoto = nullptr;

public Q_SLOTS:
    void LvSearch();
    void PickAccountName();
    void GETAccountID();
    void Lv1Load();
    void Lv4Load();
    void Lv2Load(qint64 voucherId);
    void Lv3Load(qint64 voucherId);
    void LvMeasurementLoad(qint64 voucherId, qint64 transactionId);
    void ShowPhoto(const QString &storedName);
    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeAccount(qint64 id, const QString &name);
    void placeLookup();
    void showPlaceholder();
    bool m_placeholder = true;  // the picture pane shows no photograph
};
