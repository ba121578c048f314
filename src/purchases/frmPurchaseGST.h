#pragma once
// The purchase and stock-receive screen "PURCHASE" / "STOCK RECEIVE". The
// window gathers the bill into its PurchaseDraft and leaves every figure to
// the functions of PurchaseDraft and PurchaseLookups; its handlers are the
// explicit change chains of the boxes (a change of the price recomputes the
// line, a confirmed line the totals and the charges ...). Opened by the
// purchase bill list, which shows it and then writes txtTranType; the kind's
// proposed date is set once the kind is written. Save checks the bill and
// hands it to the purchase posting (SavePurchase).

#include <QtWidgets/QWidget>

#include "purchases/PurchaseDraft.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmPurchaseGST : public QWidget {
    Q_OBJECT
public:
    frmPurchaseGST();

    const Purchases::PurchaseDraft &draft() const { return m_draft; }
    const Purchases::LineEntry &lineEntry() const { return m_entry; }

    Q_INVOKABLE void CleanBox();
    Q_INVOKABLE void AccountLoad();
    Q_INVOKABLE bool PickaccName();
    Q_INVOKABLE void GETAccountID();
    Q_INVOKABLE void GetBalance();
    // After a save anywhere: the supplier's balance line again.
    Q_INVOKABLE void FollowSaves();
    Q_INVOKABLE void GetPurchaseTypeID();
    QString proposedPriceChoice() const;
    Q_INVOKABLE void LoadItem();
    Q_INVOKABLE bool PickItemName();
    Q_INVOKABLE void AddValue();
    Q_INVOKABLE void TotQtyAmt();
    Q_INVOKABLE void Totalcharges();
    Q_INVOKABLE void ShowItems();
    Q_INVOKABLE void ShowCharges();
    // Enter in the charge name: the head named there.
    Q_INVOKABLE void ChooseCharge();
    Q_INVOKABLE void AddCharge();
    // Fills the window with a saved bill for change (the reopening's side):
    // "&Update", Delete and Print enabled, totals recomputed, modify rights.
    void LoadDraft(const Purchases::PurchaseDraft &bill);
    Q_INVOKABLE void GetUserPositionModify();
    // Delete of the saved bill on screen, after its checks and the question.
    Q_INVOKABLE void DeleteRecord();
    // Checks the bill and posts it (new or update); on success clears the screen.
    Q_INVOKABLE void SaveRecord();
    // Stages this bill and opens the bill print dialog on its kind's formats.
    Q_INVOKABLE void PrintRecord();
    // Takes a line (a charge) back into its row for change.
    void TakeLineBack(int row);
    void TakeChargeBack(int row);

    // Header.
    QLabel *lblHeader, *lblDate;
    QLineEdit *txtDate, *txtAccount, *txtBillNo, *txtduedate, *txtTranType;
    QDateEdit *dtpDate, *dtpDueDate;
    QComboBox *cboTerms, *cboPurchaseType;
    QPushButton *cmdSave, *cmdPrint, *cmdAttach, *cmdDelete, *cmdClose;
    QPushButton *cmdEdit0, *cmdEdit2, *cmdEdit3, *cmdEdit4;
    QLabel *lblPartyGSTNo, *lblPartyPANNo, *lblPartyBal, *lblTaxCaption;
    QFrame *fraAccount;
    QTreeWidget *LvAccount;
    QLabel *lblAddress[9];
    QPushButton *cmdItemsEntry, *cmdCharges;
    QGroupBox *fraInfo;
    QLabel *lblCompany, *lblPTS, *lblVatPercentage, *lblAvailable, *lblLastRate;

    // Items.
    QFrame *fraItems, *fraLvTemp, *fraNetRate;
    QLineEdit *txtItemName, *txtQty, *txtSelectedPrice, *txtBasicAmount, *txtDiscountRate, *txtDiscountAmt, *txtTaxAmt,
        *txtSubtotal, *txtNetRate;
    QTreeWidget *LvItem, *Lv1;

    // Charges, transport and e-way.
    QFrame *fraCharges;
    QComboBox *cboBillSundryName;
    QLineEdit *txtOnValue, *txtPercentage, *txtBillSundryType, *txtAmount;
    QPushButton *cmdAdd;
    QTreeWidget *Lv2;
    QGroupBox *fraBillSundryGST, *fraTransportDetails;
    QLabel *lblClose3;
    QLineEdit *txtBillSundryGST[5];
    QComboBox *cboTransport, *cboGRRRNo, *cboVehicleNo, *cboStation, *cboLongNarration;
    QComboBox *cboFreight, *cboDescriptionOfItems;
    QLineEdit *cboEway[6];

    // Additional information.
    QGroupBox *fraVoucherAdditional;
    QLineEdit *cboVA[10];

    // Totals.
    QLabel *lblCount, *lblPacks, *lblFree, *lblBasicAmount, *lblMarginDiscountAmount, *lblON16, *lblVatAmount,
        *lblSubTotal, *lblSubAmount1;
    QLineEdit *txtRoundOff, *txtTotalAmount;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Shows the page of the lines or of the charges, its button drawn as
    // the page shown.
    void showPage(bool charges);
    void kindWritten(const QString &kind);
    void readEntry();
    void writeEntry();
    void readCharge();
    void writeCharge();
    void lineChanged(void (*chain)(const Purchases::PurchaseDraft &, Purchases::LineEntry &));
    void pickItem(const Purchases::ItemRecord &item);
    void showTotals();
    void showLines();
    void showCharges();
    void escape();
    void closeEntry();
    bool enterKey(QWidget *w);
    void readHeader();
    int m_additionalCount = 0;
    Purchases::PurchaseDraft m_draft;
    Purchases::LineEntry m_entry;
    Purchases::ChargeEntry m_charge;
};
