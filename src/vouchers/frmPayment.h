#pragma once
// The plain voucher screen: payments, receipts, journals, contra entries and
// the plain debit and credit notes, typed line by line. The kind is written
// by the opener into the caption, lblHeader and txtTranType. The lines live
// in the screen's PlainVoucherDraft, amounts in paise, and the line list Lv1
// shows them; a window that writes rows into Lv1 itself (the interest
// posting) hands them over with TakeListedLines. Every rule lives in the
// draft's functions. The attachment frame and the Excel import frame open
// over the screen.

#include <QtWidgets/QWidget>

#include "vouchers/PlainVoucherDraft.h"

class BalanceLine;
class LynxGrid;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmPayment : public QWidget {
    Q_OBJECT
public:
    frmPayment();

    // Loads a stored voucher for change (update mode), or, with asCopy, as a
    // new voucher with a new number. The voucher is read completely before
    // the screen is touched; a failed read leaves it as it was.
    static bool LoadPaymentForEdit(qint64 voucherId, bool asCopy = false);

    const PlainVouchers::Draft &draft() const { return m_draft; }

    // Reads the rows another window wrote into Lv1 into the draft, once,
    // shows them as the screen writes its lines, and totals them.
    Q_INVOKABLE void TakeListedLines();
    Q_INVOKABLE void GetVchNo();
    Q_INVOKABLE void GetVchNumber();
    Q_INVOKABLE void cboLoadAccount();
    Q_INVOKABLE void GetPartyBalance();
    // After a save anywhere: the balance line of the account box again.
    Q_INVOKABLE void FollowSaves();
    Q_INVOKABLE void GETAccountID();
    // The account box's entry chosen: its balance, and the amount that
    // balances the voucher (when there is one) in an empty Amount box.
    void AccountChosen();
    Q_INVOKABLE void loadnarration();
    Q_INVOKABLE void datepickaa();
    Q_INVOKABLE void datepicker();
    // Adds the line the boxes hold; false (the refusal shown, the focus on the
    // box it names) when the line is refused.
    Q_INVOKABLE bool Add();
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Delete();
    Q_INVOKABLE void Print();
    Q_INVOKABLE void OpenRegister();
    Q_INVOKABLE void ShowAttachments();
    Q_INVOKABLE void CloseAttachments();
    Q_INVOKABLE void ShowImport();
    Q_INVOKABLE void SelectExcelFile();
    // Takes the line of the row back into the entry boxes.
    void TakeLineBack(int row);
    // Acts on a button cell of the attachment grid (2 Add, 4 See, 6 Del).
    void AttachmentButton(int row, int col);
    // Enter in the date box: completes and commits the typed date.
    bool CommitTypedDate();

    QLabel *lblHeader, *lblBalance, *lblImport;
    QLineEdit *txtDate, *txtVchNo, *txtAmount, *txtTotalDrAmount, *txtTotalCrAmount, *txtLongNarration;
    QLineEdit *txtTranType, *txtVoucherID, *txtAccountID;
    QDateEdit *dtpDate;
    QComboBox *cboDC, *cboAccountName, *cboShortNarration;
    QTreeWidget *Lv1;
    QPushButton *cmdSave, *cmDelete, *cmdPrint, *cmdAttach, *cmdClose;

    QFrame *fraAttachements;
    LynxGrid *Grid2;
    QPushButton *cmdEdit6, *cmdEdit7;

    QFrame *fraImport;
    QLineEdit *txtPath, *txtFromRow, *txtToRow;
    QPushButton *cmdSelectExcelFile, *cmdImportData, *cmdClose1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void closeEntry();
    bool windowKey(QKeyEvent *e);
    bool enterKey(QWidget *w);
    void focusIn(QWidget *w);
    void focusOut(QWidget *w);
    void kindChanged();
    // Proposes the next number unless the box holds one typed or a voucher's own.
    void readyVchNo();
    // The totals of the draft's lines into their boxes, and the side they propose.
    void TotalQtyAmt();
    void readHeader();
    void showDraft();
    void showLines();
    void showTotals();
    void showAttachments();
    void readAttachments();
    void Grid2Load();
    void clearScreen();
    void placeFrame(QFrame *f);
    void escape();

    PlainVouchers::Draft m_draft;
    BalanceLine *m_balance = nullptr;
    QString m_numberingMode;
    // The amount last typed into txtAmount by the user, kept over a proposal.
    QString m_typedAmount;
    bool m_dateProposed = false;
    // The account of a line taken back for change: the refilled account
    // list keeps it chosen until the line is added again.
    QString m_reopenedAccount;
};
