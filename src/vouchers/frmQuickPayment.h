#pragma once
// "QUICK PAYMENT" / "QUICK RECEIPT": the counter screen of quick vouchers.
// One line of fields (date, payment mode, receipt number, party, total,
// discount, remarks) walked with Enter up to Save, the vouchers of the day
// underneath. Its frames: the party list, the cheque, the agent, the bills a
// receipt settles, print, import, attachments and tab settings. The rules
// live in QuickVoucher (QuickVoucherDraft.h); the window gathers its boxes
// into a Draft and shows what the functions answer.
//
// Reopening a saved voucher of the four kinds goes through
// LoadQuickEntryForEdit, registered with the voucher openers: the voucher is
// read whole first, so a failed read leaves the window as it was.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <vector>

#include "ui/controls/datebox/EntryDateBox.h"
#include "vouchers/QuickVoucherDraft.h"

class BalanceLine;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;

class frmQuickPayment : public QWidget {
    Q_OBJECT
public:
    frmQuickPayment();

    // Header band.
    QLabel *lblHeader, *lblDay, *lblBalance1, *lblMode;
    QLineEdit *txtDate;
    QDateEdit *dtpDate;
    QComboBox *cboAccountName1, *cboAccountsGroupName;
    QPushButton *cmdClose;
    // Entry band.
    QLineEdit *txtVchNo, *txtAccountName, *txtAmount, *txtDiscountAmount;
    QLabel *lblBalance;
    QComboBox *cboShortNarration;
    QPushButton *cmdSave;
    // Day list and totals.
    QTreeWidget *Lv1;
    QLineEdit *txtTotalAmount, *txtTotalDiscountAmt, *txtTotalPaymentAmt;
    QPushButton *cmdDelete, *cmdAttach, *cmdPrint, *cmdFirst, *cmdPrev, *cmdNext, *cmdLast;
    // Frames.
    QFrame *fraAccount, *fraCheque, *fraBroker, *fraRef, *fraPrint, *fraImport, *fraAttachements, *fraSettings, *Frame2;
    QTreeWidget *LvAccount, *LvRef;
    QLabel *lblDetails;
    QLineEdit *txtChequeNo, *txtChequeDt;
    QComboBox *cboBankName, *cboBrokerName;
    QLineEdit *txtAdjAmt;
    QLabel *lblRefBillAmt, *lblRefRectAmt, *lblRefBalAmt;
    QPushButton *cmdContinue, *cmdCloseRef;
    QRadioButton *optVoucher, *optCheque;
    QComboBox *cboPrint;
    QPushButton *cmdPreview, *cmdPrint1, *cmdClosePrint;
    QLineEdit *txtExcelFilePath, *txtNoOfRecords;
    QPushButton *cmdSelectExcelFile, *cmdImportData, *cmdCloseImport;
    QTableWidget *Grid2;
    QPushButton *cmdAddAttachment, *cmdCloseAttachments;
    QCheckBox *chkTab[8];
    QPushButton *cmdApply;
    // Hidden boxes carrying state.
    QLineEdit *txtTranType, *txtVoucherID, *txtAccountID1, *txtUnderGroupID1, *txtAccountID, *txtAccountsGroupID,
        *txtPaymentAmount, *txtAvailable, *txtIndex, *txtTagID;

    // The voucher the boxes hold.
    QuickVoucher::Draft CurrentDraft() const;
    // Shows a voucher read by QuickVoucher::LoadVoucher in update mode.
    void ShowVoucher(const QuickVoucher::Draft &draft);
    const std::vector<QuickVoucher::BillRow> &bills() const { return m_bills; }
    QString partyMobile() const { return m_partyMobile; }
    // Where direct Print writes (a PDF) instead of the default printer.
    void setDirectPrintFile(const QString &path) { m_directPrintFile = path; }

public Q_SLOTS:
    void Lv1Load();
    // After a save anywhere: the day list, the payment modes and both
    // balance lines again.
    void FollowSaves();
    void GETAccount1ID();
    void GETAccountID();
    void LvLoadAccount();
    void LvLoadRef();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void cmdPreview_Click();
    void cmdPrint1_Click();
    void cmdContinue_Click();
    void cmdFirst_Click();
    void cmdLast_Click();
    void cmdNext_Click();
    void cmdImportData_Click();
    void cmdAttach_Click();
    void CloseAttachments();
    void Clean();
    void OpenSelectedVoucher();
    void DeleteSelectedVoucher();
    // The date box's Enter: the box takes or refuses its date; false when refused.
    bool CompleteDate();
    // The completion of a typed date: a day alone takes this month, a day
    // and month the year of the financial year that holds them.
    EntryDateBox::Reading ReadTypedDate(const QString &typed) const;
    void ChooseParty();
    // The receipt number box's proposal for a new voucher.
    void ProposeVchNo();
    // The number a new voucher will get, shown as the form is readied.
    void readyVchNo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *e) override;

private:
    void refillPaymentModes();
    void buildHeader(class QVBoxLayout *root);
    void buildEntry(class QVBoxLayout *root);
    void buildFrames(class QVBoxLayout *root);
    void buildList(class QVBoxLayout *root);
    void refreshBalances();
    void GetEntrySetting();
    void Activate();
    void GetVchNumber();
    bool alreadyrecno();
    void GetPartyBalance();
    void GetPartyBalance1();
    void kindChanged();
    // Empties the party boxes and what belongs to the party (bills, details).
    void dropParty();
    void LayOutDayColumns(qint64 group);
    void FillRefList();
    void GridTotAmt();
    void AdjustRow(int row);
    void ShowParty(const QuickVoucher::PartyRow &row);
    void AttachmentCell(int row, int column);
    void setDate(const QDate &date);
    void moveToKindDate(bool last);
    void setUpdateMode(bool on);
    bool isPaymentKind() const;

    QString m_requireAgentName, m_focusDateAfterSave, m_allowRestricted, m_hasChequeFormats, m_numberingMode;
    QString m_proposedVchNo;  // the number ProposeVchNo last put in the box
    int m_negativeCashWarning = 0, m_showGroups = 0, m_smsOnSave = 0;
    QString m_partyMobile;
    BalanceLine *m_modeBalance = nullptr;
    // The party on the form is the one a save or a delete left for the
    // following voucher, not one the user entered.
    bool m_partyCarried = false;
    bool m_partyBillByBill = false;
    qint64 m_billsParty = 0;  // the party the bill list belongs to
    std::vector<QuickVoucher::BillRow> m_bills;
    std::vector<QuickVoucher::PartyRow> m_parties;
    std::vector<QuickVoucher::DayRow> m_dayRows;
    QString m_directPrintFile;
};

// Reads the voucher whole, then shows it in the quick voucher screen in
// update mode; false (the window untouched) when no voucher has the id or
// it cannot be read.
bool LoadQuickEntryForEdit(qint64 voucherId);
bool LoadQuickEntryForEdit();  // gOpenRecordID
