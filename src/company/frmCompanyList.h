#pragma once
// The company list ("SELECT COMPANY"): every company and year found under the
// data path, opened with Enter or a double click; its keys create companies,
// change the data path, take backups, record the GST status and hand a
// company to the change of financial year.

#include <QtWidgets/QWidget>

#include "company/modCompanyScan.h"

class LynxGrid;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;
class lvButtons_H;

class frmCompanyList : public QWidget {
    Q_OBJECT
public:
    explicit frmCompanyList(QWidget *parent = nullptr);

    // Members other windows call.
    Q_INVOKABLE void pathload();
    Q_INVOKABLE void GetLoadAllCompany();
    Q_INVOKABLE void FindFilesAPI();
    // Opens the selected company and shows the login; false when nothing was
    // opened (empty list or the company could not be opened).
    Q_INVOKABLE bool GetLoadCompany();
    // Scans the folders found since the last reload and sorts (Timer2's tick).
    void ScanPending();

    // Controls, named as other screens drive them.
    QLabel *lblHeader = nullptr;
    QLineEdit *txtPath = nullptr;
    lvButtons_H *cmdEdit0 = nullptr;
    lvButtons_H *cmdEdit1 = nullptr;
    LynxGrid *Lv1 = nullptr;
    QLabel *lblSearch = nullptr;
    QLineEdit *txtSearch2 = nullptr;
    QLineEdit *txtSearch = nullptr;  // folder of the selected company
    QLabel *lblBankName = nullptr, *lblState = nullptr, *lblGSTNo = nullptr, *lblITPAN = nullptr;
    QLabel *lblGSTReturnStatus = nullptr, *lblLastEntry = nullptr, *lblAdvocateName = nullptr;
    QFrame *fraSortBy = nullptr;
    QComboBox *cboSortBy = nullptr;
    lvButtons_H *cmdOK1 = nullptr;
    QFrame *fraSearch = nullptr;
    QLineEdit *txtFilter[4] = {};
    QFrame *fraCompanyAnother = nullptr;
    QLabel *lblCompanyName = nullptr, *lblDbPath = nullptr, *lblStatusTitle = nullptr;
    QComboBox *cboReturnTime = nullptr, *cboAudit = nullptr, *cboAuditStatus = nullptr, *cboAdvocateName = nullptr;
    lvButtons_H *cmdApply = nullptr;
    lvButtons_H *cmdNew = nullptr;
    lvButtons_H *cmdclose = nullptr;
    QTimer *Timer2 = nullptr;

    QString hiddenId() const { return m_hiddenId; }
    // What F6 prepared for a restore of the selected company.
    QString restoreBackupFolder() const { return m_restoreFolder; }
    QString restoreCaption() const { return m_restoreCaption; }
    // All rows scanned (before the search and hidden-id filters).
    const QList<CompanyListRow> &scannedRows() const { return m_rows; }

    // Key actions (also reachable by the keys).
    void AskHiddenId();          // F2
    void CreateNewCompany();     // F3 and cmdNew
    void ShowDatabasePath();     // F4 and cmdEdit(0)
    void ShowAllCompanyBackup(); // F5
    void PrepareRestore();       // F6
    void ShowStatusPanel();      // F7
    void HandOverToYearChange(); // F8
    void OpenSelectedFolder();   // F11
    void OpenSelectedFile();     // F12
    void BrowseForFolder();      // cmdEdit(1)
    void ApplySortOrder();       // cmdOK1
    void ApplyStatus();          // cmdApply
    bool EscapePressed();        // false when it closes the program
    void TypeSearch(const QString &typed);
    void SelectRow(int row);
    // The row shown at a place of Lv1 (-1 when none is selected).
    int selectedIndex() const;
    // A list column of the row at that place ("" outside the list).
    QString rowText(int row, int column) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void offerArchiveRestore();
    void refill();
    void showCells(int row, const CompanyListRow &r);
    // The selected row read again from its company file (when the key
    // that opens, restores or hands it over is pressed); nullptr without one.
    const CompanyListRow *readSelectedAgain();
    void showDetail();
    // The keys the window takes whatever control has the focus; false when
    // the key is not one of them.
    bool windowKey(QKeyEvent *event);
    bool listKey(QKeyEvent *event);
    const CompanyListRow *selectedRow() const;

    QStringList m_folders;
    qsizetype m_scanPos = 0;
    QList<CompanyListRow> m_rows;       // every company found since the reload
    QList<CompanyListRow> m_shown;      // filtered and sorted, as in Lv1
    QString m_hiddenId = QStringLiteral("0");
    QString m_restoreFolder, m_restoreCaption;
    int m_detailRow = -1;  // the row the detail panel shows
};
