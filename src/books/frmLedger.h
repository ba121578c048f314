#pragma once
// The ledger window "LEDGER": one account over a period, in the main books,
// "MY LEDGER" or "FULL LEDGER", with the opening line, the running balance,
// optional item lines and the totals (LedgerView). Callers write the
// hand-over boxes by name (txtAccountID, txtAccountName, txtEntryType,
// txtTranType, dtpFromDate, dtpToDate, lblHeader, lblGroupName, lblDate)
// and call load, or use OpenLedger. Keys: F2 the period, F9 the view, F1
// the account master, F8 the monthly summary, Enter and double-click the
// line's voucher, Ctrl+C a journal copied as new, Alt+E the workbook, Alt+P
// the print, Esc closes.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "books/LedgerPrint.h"
#include "books/LedgerView.h"

class BackgroundRead;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeView;
class PeriodPanel;
class frmLedgerLinesModel;

class frmLedger : public QWidget {
    Q_OBJECT
public:
    frmLedger();
    ~frmLedger() override;

    // Top frame.
    QLabel *lblHeader, *lblGroupName, *lblDate, *lblAccountName;
    QCheckBox *chkItemDetail;
    QPushButton *cmdOK2, *cmdPrint, *cmdClose;
    QWidget *Picture1;
    QTreeView *Lv1;
    // Totals frame.
    QLabel *lblTotalDebit, *lblTotalCredit, *lblBalance, *lblTotalEntires;
    QProgressBar *ProgressBar1;
    QFrame *Line1, *Line2_0, *Line2_1;
    // Line details panel.
    QLabel *lblNarration, *lblOppositeAccountName, *lblUnit, *lblWeight, *lblUser, *lblAuditDt;
    // Hidden hand-over boxes.
    QLineEdit *txtAccountID, *txtAccountName, *txtEntryType, *txtTranType;
    // The period panel (F2).
    QFrame *fraDateRange;
    PeriodPanel *period;
    QLineEdit *txtFromDate, *txtToDate;
    QDateEdit *dtpFromDate, *dtpToDate;
    QLabel *lblName, *lblCloseX;
    QPushButton *cmdOK1, *cmdClose1;
    QLabel *FraShortcut;

    // The list as shown, by position.
    int LineCount() const;
    QString LineText(int row, int column) const;
    QString HeadingText(int column) const;
    void SelectLine(int row);
    int CurrentLine() const;
    // What the last load showed, with the headings it was loaded under:
    // every line of its period (the rest read now).
    const LedgerPrint::Shown &Shown();
    // The same without its lines: the print and the workbook read them
    // again a stretch at a time.
    LedgerPrint::Shown Loaded();
    // The totals, the closing and the count of a long period are being
    // summed on a thread of their own after its first screens showed.
    bool Summing() const;
    // Reads the rest of the period's lines into the list.
    void FetchAll();
    // The path of the last workbook written (Alt+E).
    QString LastWorkbook() const { return m_lastWorkbook; }

public Q_SLOTS:
    void load();
    void TotAmt();
    void datepickaa();
    void cmdOK1_Click();
    void cmdPrint_Click();
    void Lv1ExportToExcel();
    void OpenSelectedRecord();
    void CopyJournal();
    void ShowPeriodPanel();
    void ShowSummary();
    void EditAccount();
    void BookViewToggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Clear();
    bool windowKey(QKeyEvent *event);
    void showLineDetails(int row);
    void openLine(int row);
    void applyHeadings(const QStringList &headings);
    // The particulars take the list's width the other columns leave, never
    // less than their own.
    void fitParticulars();
    int m_particularsLeast = 0;
    void showSummary(const LedgerView::Summary &summary);
    void summarizeNow();
    BackgroundRead *m_sums = nullptr;
    bool m_summing = false;
    frmLedgerLinesModel *m_model = nullptr;
    LedgerView::Columns m_columns = LedgerView::Columns::NA;
    LedgerPrint::Shown m_shown;
    LedgerView::Totals m_totals;
    int m_lineCount = 0;  // the list's lines over the whole period
    LedgerView::Request m_loaded;  // what the list was last loaded for
    QString m_lastWorkbook;
};

namespace LedgerWindow {

// The one typed way into the ledger: shows frmLedger, writes its hand-over
// boxes for the account (name and group read from its row) and period, the
// quantity columns and, when view is not empty, the book view, then loads.
// Gives the window, or nullptr when the rights or the build do not allow it.
QWidget *OpenLedger(qint64 accountId, const QDate &from, const QDate &to, const QString &entryType = QStringLiteral("N.A"),
                    const QString &view = QString());

}  // namespace LedgerWindow
