#pragma once
// The ORDER screen. It gathers its boxes into an OrderDraft, runs the rule
// the user's key or change asks for (OrderDraft.h) and shows the draft
// again; the lists show the draft's lines, charges and measurements. Delete
// and Print are enabled for a saved order taken up again; the register key
// stays disabled until its subsystem is part of the build.

#include <QtWidgets/QWidget>

#include "orders/OrderDraft.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QTableWidget;
class QGroupBox;
class QDateEdit;

class frmSale : public QWidget {
    Q_OBJECT
public:
    frmSale();

    QLabel *lblPTS, *lblGroup, *lblHSN, *lblMeasurement, *lblVatPercentage;
    QLabel *lblHeader, *lblPartyGSTNo, *lblPartyPANNo, *lblPartyBal, *lblAvailable, *lblLastRate, *lblLastRecord,
        *lblClose2, *lblClose3, *lblClosePhoto;
    QLineEdit *txtTranType, *txtVoucherID, *txtVchNo, *txtAccountID, *txtItemID;
    QLineEdit *txtDate, *txtAccount, *txtBillNo, *txtDeliveryDate, *txtTryDate;
    QComboBox *cboSaleTypeName, *cboDeliveryMode, *cboEntryType;
    QLineEdit *txtItemName, *txtDescriptions, *txtQty, *txtSelectedPrice, *txtBasicAmount, *txtDiscountRate,
        *txtDiscountAmt, *txtTaxAmt, *txtSubtotal, *txtNetRate;
    QComboBox *cboBillSundryName;
    // The charges page's transport details and the order's narration.
    QGroupBox *fraTransportDetails;
    QComboBox *cboTransport, *cboStation, *cboGRRRNo, *cboVehicleNo, *cboLongNarration;
    QLineEdit *txtOnValue, *txtPercentage, *txtBillSundryType, *txtAmount;
    QLineEdit *txtTotalQty, *txtTotalBasic, *txtTotalDiscount, *txtTotalTaxableAmt, *txtTotalTaxAmt, *txtCharges,
        *txtTotalAmount, *txtReceiptAmt, *txtBalanceAmt, *txtRoundOff;
    QLineEdit *txtCashAmt, *txtCardAmt, *txtCardTransactionNo1, *txteWalletAmt, *txteWalletTransactionNo,
        *txtChequeAmt, *txtBankTransactionNo, *txtChequeNo;
    QComboBox *cboCardAccountName1, *cboeWalletAccountName, *cboBankAccountName;
    QLineEdit *txtPhotoTitle, *txtPath;
    QLabel *imgDocument;
    QPushButton *cmdChoosePhoto, *cmdAddPhoto, *cmdCustomer, *cmdVoucherAdditional, *cmdLineAdditional;
    QList<QComboBox *> cboCD, cboVA;
    QList<QLineEdit *> txtItemAdditional;
    QGroupBox *fraCashDetails, *fraVoucherAdditional, *fraAdditional;
    QGroupBox *fraParty, *fraItems, *fraCharges, *fraTotals, *fraPayment, *fraPhoto, *fraMeasurement, *fraAccount,
        *fraLvTemp, *fraNetRate;
    QTableWidget *Lv1, *Lv2, *Lv4, *Lv6, *Grid, *LvAccount, *LvItem;
    // The party's details strip (0 to 7 from the list row, 8 the key hint).
    QList<QLabel *> lblAddress;
    // Captions of the line's and the order's additional fields.
    QList<QLabel *> lblF, lblVA;
    // "Information Section": four buttons without action, shown with the bill
    // number box. The salesman box is dormant: its panel is never shown.
    QGroupBox *fraNavigation, *fraBroker;
    QList<QPushButton *> cmdNavigation;
    QComboBox *cboBrokerName;
    QPushButton *cmdEditSaleType;  // the payment panel's way to the sale type
    QDateEdit *dtpChequeDate;
    QPushButton *cmdSave, *cmdDelete, *cmdPrint, *cmdClose, *cmdAttach, *cmdItemsEntry, *cmdCharges,
        *cmdPaymentOptions, *cmdOK, *cmdAdd, *cmdEditNewParty, *cmdEditParty;

    // The order as it stands on screen (gathered from the boxes).
    Orders::OrderDraft Draft();
    // Stages the order on screen as the order bill (Printing, Printing1);
    // false after reporting a failure.
    Q_INVOKABLE bool PrintRecord();
    // Takes the numbers the save gave the order (another counter may have
    // taken the ones shown meanwhile): the boxes, and so every print of the
    // bill, carry the number stored.
    void ShowSavedNumbers(const Orders::OrderDraft &saved);
    // Shows a saved order read for change (OrderReopen.h) and enters update
    // mode: "&Update", Delete and Print enabled, then the modify rights.
    // The line and charge being typed keep their boxes.
    void LoadForUpdate(const Orders::OrderDraft &order);
    // The party and the series as their boxes name them now, the listed
    // lines' tax and the totals worked out with them and shown: as either
    // box changes by the user's hand, and after a save that found the bill
    // worked out to other figures.
    void TakePartyAndSeries();

public Q_SLOTS:
    void AccountLoad();
    void LoadItemList();
    void PickParty();
    void PickItem();
    void AddValue();
    void AddCharge();
    void PasteMeasurements();
    void GetLastMeasurementRecord();
    void ShowItems();
    void ShowCharges();
    void ShowPayment();
    void CleanBox();
    // The GST state-code guard of the save: false after telling the user
    // which code is missing.
    bool GetCheckStateCode();
    // Applies the modify, delete and print rights when a saved order is loaded.
    void ApplyModifyRights();
    void ChoosePhoto();
    void AddPhoto();
    // The closing step of Esc and the Close button.
    void GetCloseForm();
    // The charge shown in Particulars is chosen: its type and the value it
    // is worked on fill in.
    void ChooseCharge();
    // Stages the order on screen and opens the bill print dialog on it.
    void cmdPrint_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The order date taken from its box; the proposed dates follow it.
    void takeOrderDate(const QDate &date);
    void gather();
    void show();
    void showLines();
    void lineChanged(void (*rule)(Orders::OrderDraft &, const Db *));
    void message(const QString &text, int style);
    bool enterIn(QObject *watched);
    void openMaster(QObject *box, bool modify);
    void focusColour(QWidget *box, bool focused);
    void showPartyDetails();
    void shapeAdditionalFields();
    void publishParty();
    Orders::OrderDraft m_draft;
    bool m_showing = false;
};
