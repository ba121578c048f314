#pragma once
// The GST voucher window "GST VOUCHER": a voucher of tax lines without items.
// The window gathers the voucher into its GstVoucherDraft and leaves every
// figure to the draft's functions; its handlers are the Enter path of the
// boxes and the frames that open along it. Save and Delete hand the draft to
// the voucher posting (GstVoucherSave); a stored voucher comes back through
// LoadGSTVoucherForEdit, registered as the "GST Entry" loader. Print stages
// the voucher and opens the bill dialog when the dialog's window is
// registered.

#include <QtWidgets/QWidget>

#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmGSTEntry : public QWidget {
    Q_OBJECT
public:
    frmGSTEntry();

    const GstVouchers::GstVoucherDraft &draft() const { return m_draft; }

    Q_INVOKABLE void GetLoadEntryAccount();
    Q_INVOKABLE void GetVchAddField();
    Q_INVOKABLE void LoadAllAccount();
    Q_INVOKABLE void GETAccountID();
    Q_INVOKABLE void GetPartyBalance();
    // After a save anywhere: the party's balance line again.
    Q_INVOKABLE void FollowSaves();
    Q_INVOKABLE void GetTypeID();
    Q_INVOKABLE void GetVatSlabID();
    Q_INVOKABLE void CalculateTax();
    Q_INVOKABLE void AddLine();
    Q_INVOKABLE void AddCharge();
    Q_INVOKABLE void TotalSum();
    Q_INVOKABLE void Clean();
    Q_INVOKABLE void PrintVoucher();
    Q_INVOKABLE void SaveRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void GetUserPositionModify();
    void TakeLineBack(int row);

    // Shows a voucher read for change and enters update mode.
    void ShowReopened(const GstVouchers::GstVoucherDraft &d);
    // The "GST Entry" loader: reads the voucher completely, then opens the
    // window on it; an id without a GST voucher opens nothing.
    static void LoadGSTVoucherForEdit(qint64 voucherId);

    QLabel *lblHeader, *lblDay, *lblOpBalParty;
    // A note's original invoice (the note and return kinds only).
    QFrame *fraOriginalInvoice;
    QComboBox *cboOriginalInvoiceNo;
    QLineEdit *txtOriginalInvoiceDate;
    QLineEdit *txtDate, *txtPurchaseBillNo;
    QDateEdit *dtpDate;
    QComboBox *cboEntry, *cboPaymentTerms, *cboPartyName, *cboSaleTypeName;

    QFrame *fraDetails, *fraNetRate, *fraItemDetail, *fraLocal, *fraCentral, *fraVatManual;
    QComboBox *cboVatSlabName, *cboTransactionAccountName;
    QLineEdit *txtDescription, *txtHSNCode, *txtBasicAmt, *txtTaxAmt, *txtTotalValue, *txtNetRate;
    QLineEdit *txtSGSTAmt1, *txtCGSTAmt1, *txtIGSTAmt1, *txtCessAmt1, *txtUnit, *txtWeight;
    QLineEdit *txtSGSTAmount, *txtCGSTAmount, *txtIGSTAmount, *txtAdditionalTaxAmount, *txtSpecialCessAmt;
    QTreeWidget *Lv1;

    QFrame *fraCharges;
    QComboBox *cboBillSundryName;
    QLineEdit *txtOnValue, *txtPercentage, *txtBillSundryType, *txtAmount;
    QPushButton *cmdTotal, *cmdAddLine;
    QTreeWidget *Lv2;

    QFrame *fraNarration;
    QLabel *lblTaxableAmt, *lblVatAmount, *lblSubTotal, *lblSubAmount1, *lblTaxOnCharges, *lblRoundOff, *lblTotalAmount;

    QFrame *fraVoucherAdditional, *fraTransportInfo;
    QLabel *lblVA[10];
    QComboBox *cboVA[10];
    QLineEdit *txtYesNo0, *txtTransport[6];
    QLabel *lblTransportTitle;

    QPushButton *cmdNew, *cmdDelete, *cmdPrint, *cmdClose;
    // The small master buttons: 0 new party, 4 open the party, 8 new
    // on-account head, 9 open the head (the other places hold none).
    QPushButton *cmdEdit[10] = {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool enterKey(QWidget *w);
    bool masterKey(QWidget *w, int key);
    void focusColour(QWidget *box, bool focused);
    void readLineBoxes();
    void showLineBoxes();
    void showLines();
    void showLinesAndTotals();
    void showCharges();
    void showTotals();
    void setTransportLocked();
    void proposeDate();
    void readHeader();
    void openBillDialog();
    void leaveUpdateMode();
    void proposeEntryHead();
    void proposeBillNo();
    void readyForNextBill();
    void setChargeLocks(bool valueBoxesLocked);
    // The charge shown in Particulars is chosen: its type, rate and the
    // value it is worked on fill in.
    void chooseCharge();
    // The net value typed into the panel of the tax-inclusive value is
    // taken: the taxable value and the tax are worked back from it and the
    // panel shuts. By Enter, and by the box left by Tab or a click.
    void takeNetValue();
    // The voucher takes what the party, series and slab boxes show, where it
    // has not yet looked it up.
    void followHeaderBoxes();
    void retaxEntry();
    void refillSeriesAndSlabs();
    // The original-invoice boxes: shown for the note kinds, offering the
    // party's bills; a bill picked or typed brings its date.
    void showOriginalInvoiceBoxes();
    void refillOriginalInvoices();
    void takeOriginalInvoiceNo(const QString &billNo);
    // Enter passed the bill number (and a note's original invoice): the
    // transport details, or the first line.
    void afterBillNo();

    GstVouchers::GstVoucherDraft m_draft;
    std::vector<GstVouchers::PartyBill> m_originalBills;
    int m_additionalCount = 0;
    bool m_showing = false;
    bool m_netTyped = false;  // a net value typed into its panel, not yet taken
    // The boxes are being filled from the voucher (a bill reopened, a line
    // taken back): their changes look nothing up.
    bool m_filling = false;
};
