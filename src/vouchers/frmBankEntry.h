#pragma once
// "BANK ENTRY": one bank entry of seven kinds at a time, with the bank's
// charges of a transfer or draft, cheque books and leaves, the day's list of
// the bank and kind (ticked rows staged as cheques or bank vouchers in the
// frame "CHEQUE PRINTING"), and the reopening of a stored entry for change
// (LoadBankEntryForEdit, registered for the seven kinds). The window gathers
// its boxes into a BankEntryDraft; the rules and the writes are the draft's.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "vouchers/BankEntryDraft.h"

class BalanceLine;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmBankEntry : public QWidget {
    Q_OBJECT
public:
    frmBankEntry();

    Q_INVOKABLE void GetTranType();
    Q_INVOKABLE void GetFrameEntryWise();
    Q_INVOKABLE void LoadCashBankAccount();
    Q_INVOKABLE void LoadAllAccount();
    Q_INVOKABLE void GETAccount1ID();
    Q_INVOKABLE void GETAccountID();
    Q_INVOKABLE void LoadAllChqBook();
    Q_INVOKABLE void LoadAllChqNo();
    Q_INVOKABLE void LoadAllRemarks();
    Q_INVOKABLE bool already();
    Q_INVOKABLE void Clean();
    Q_INVOKABLE void GetUserPositionAdd();
    Q_INVOKABLE void GetUserPositionModify();
    Q_INVOKABLE void Lvwload();
    // After a save anywhere: the day list and both balance lines again.
    Q_INVOKABLE void FollowSaves();
    Q_INVOKABLE void LoadLvwColoumHeader();
    Q_INVOKABLE void GetPartyBalance();
    Q_INVOKABLE void GetPartyBalance1();
    Q_INVOKABLE void datepickaa();
    Q_INVOKABLE void datepicker();
    Q_INVOKABLE void LoadBankEntryForEdit();
    Q_INVOKABLE void SaveEntry();
    Q_INVOKABLE void DeleteEntry();
    Q_INVOKABLE void StagePrint();
    Q_INVOKABLE void Preview();
    Q_INVOKABLE void PrintDirect();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void OpenChequeBookDialog();

    bool isUpdate() const;
    // The boxes as one draft (ids and code as the boxes hold them).
    BankEntries::BankEntryDraft draft() const;
    // Direct printing writes a PDF file instead of the printer (tests).
    void setPrintToFile(const QString &path) { m_printToFile = path; }

    QLabel *lblHeader, *lblDay, *lblBalance, *lblBalance1, *Label20;
    QLineEdit *txtDate, *txtAmount, *txtDiscountAmount, *txtPaymentAmount, *txtChequeDt, *txtTotalAmount;
    QDateEdit *dtpDate, *dtpChequeDt, *dtpDueDate;
    QComboBox *cboAccountName1, *cboEntryType, *cboAccountName, *cboChqBookName, *txtChequeNo, *cboShortNarration;
    QFrame *fraExpenses, *fraCheque, *fraChqBook, *fraPrint, *Frame2;
    QPushButton *cmdSave, *cmdDelete, *cmdPrint, *cmdClose, *cmdEdit[4];
    QTreeWidget *Lv1;
    QRadioButton *optCheques, *optVoucher;
    QPushButton *cmdPreview, *cmdPrint1, *cmdClose1;
    // Hidden state boxes.
    QLineEdit *txtVoucherID, *txtTranType, *txtSelectEntryType, *txtAccountID1, *txtAccountID, *txtVchNo;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refreshBalances();
    bool enterKey(QObject *box);
    bool functionKey(QObject *box, int key);
    void typedEntryDate();
    void typedChequeDate();
    void showDay();
    void sumAmounts();
    void selectOrAdd(QComboBox *box, const QString &text);
    void openAccount(QComboBox *box);

    QDate m_storedDate;
    QString m_printToFile;
    BalanceLine *m_bankBalance = nullptr, *m_partyBalance = nullptr;
};
