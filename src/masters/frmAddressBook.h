#pragma once
// The address book "ADRESS BOOK": the searchable list of every account, the
// hub of the account side. Its ticks select accounts for the workbook
// export, the PFMS sheet, SMS and address labels; its panels search, export,
// import, send SMS and take a period for an account's ledger (F8). The rules
// live in AddressBook and AddressBookWorkbook; this window gathers its boxes
// and ticks and shows the results.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;
class frmAddressBookListModel;
class PeriodPanel;

class frmAddressBook : public QWidget {
    Q_OBJECT
public:
    frmAddressBook();

    QLabel *lblHeader, *lblCount, *Label15;
    QLabel *lblAccountName, *lblGroupName, *lblGSTNo, *lblITPan, *lblCity, *lblPhone, *lblMobile, *lblContactPerson,
        *lblEmailID, *lblAccountNo, *lblBankDetail, *lblTotalDebit, *lblTotalCredit;
    // The list: a view over the rows of the last search, each with its tick.
    QTreeView *Lv1;
    QCheckBox *chkSelectAll;
    QPushButton *cmdNew, *cmdSearch, *cmdExport, *cmdImport, *cmdSMS, *cmdLabel, *cmdAPP, *cmdBirthday, *cmdClose;

    // Search panel.
    QFrame *fraSearch;
    QComboBox *cboSearch, *cboSearch1, *cboSearch2;
    QLineEdit *txtSearch1, *txtSearch2, *txtSearch3;
    QRadioButton *OpName, *OpGroupWise, *OpCityWise;
    QPushButton *cmdOK;
    QLabel *lblClose4;

    // Export panel.
    QFrame *fraExport;
    QLabel *lblClose1;
    QRadioButton *optAll, *optSelected, *optPFMSWebsite, *optOpening, *optClosing, *optNoStock;
    QPushButton *cmdExportData;

    // Import panel.
    QFrame *fraImport;
    QLabel *lblClose2;
    QLineEdit *txtPath, *txtNoofRecords;
    QPushButton *cmdSelectExcelFile, *cmdImportData;
    QRadioButton *OptOnlyAccount, *OptBillByBill, *optNew, *optOverwrite;
    QProgressBar *ProgressBar1;

    // SMS panel.
    QFrame *fraSMS;
    QPlainTextEdit *txtMessage;
    QLabel *lblLength, *lblSMS, *lblStatus, *lblLeftOut;
    QPushButton *cmdSendSMS;

    // Period panel (F8).
    QFrame *fraDateRange;
    PeriodPanel *period;
    QLabel *lblName;
    QPushButton *cmdOK1, *cmdClose1;

    // Work boxes shared by the panels.
    QLineEdit *txtMobileNumbers, *txtAccountID, *txtAccountName, *txtMeaserment, *txtAccountGroupName;

    // The list's rows by position: their texts (columns as the list shows
    // them: name, id, group, city, mobile, opening balance) and their ticks.
    int ListCount() const;
    QString ListText(int row, int column) const;
    bool IsTicked(int row) const;
    void SetTicked(int row, bool on);
    // Makes a row the current one (-1: none); the row's details show.
    void SelectRow(int row);
    int CurrentRow() const;
    // The ids of the ticked rows, in list order.
    QList<qint64> TickedIds() const;
    QString LabelsFormat() const { return m_labelsFormat; }

public Q_SLOTS:
    void LoadAllAccount();
    // After a save anywhere: the list again, ticks and current row kept.
    void FollowSaves();
    void GetExportToAllAccount();
    void GetExportToSelectAccount();
    void GetExportPFMSAccount();
    void GetExportPFMSAccount1();
    void datepickaa();
    void OpenSelectedRecord();
    void ShowDateRange();
    void cmdOK1_Click();
    void cmdLabel_Click();
    void cmdSMS_Click();
    void cmdSendSMS_Click();
    void cmdSelectExcelFile_Click();
    void cmdImportData_Click();
    void cmdExportData_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    QFrame *buildSearch();
    QFrame *buildExport();
    QFrame *buildImport();
    QFrame *buildSms();
    QFrame *buildDateRange();
    void showDetails(int row);
    void rebuildRecipients();
    void updateCounters();
    void togglePanel(QFrame *panel, QWidget *first);
    void hidePanel(QFrame *panel);
    void clearDetails();
    void finishExport(const QString &path);
    frmAddressBookListModel *m_list = nullptr;
    QString m_labelsFormat = QStringLiteral("Y");
};
