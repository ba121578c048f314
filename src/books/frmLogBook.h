#pragma once
// The log book: one account in nine views (ledger, statement, T-ledger,
// handy ledger, bill-wise log, daily balance, monthly summary, interest,
// nutshell). The views are computed by the functions of LogBookViews; the
// window gathers the account and period, shows the rows, prints the loaded
// view and reopens a voucher of the statement. It completes typed dates with
// years of its own and never rewrites the login years: ticking a "Pick
// Entries from Last year also" box widens only its own pickers.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <optional>

#include "books/BillWiseLog.h"
#include "books/InterestCalc.h"
#include "books/LogBookViews.h"
#include "books/MonthlySummary.h"

class PeriodPanel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmLogBook : public QWidget {
    Q_OBJECT
public:
    frmLogBook();

    // Loaders and prints, driven by OK, Print and the view buttons; other
    // windows call GetLedgerLoad after writing cboAccountName/txtAccountID.
    Q_INVOKABLE void GetLedgerLoad();
    Q_INVOKABLE void GetStatementLoad();
    Q_INVOKABLE void GetLoadTLedger();
    Q_INVOKABLE void GetHandyLedger();
    Q_INVOKABLE void GetDailyBalance();
    Q_INVOKABLE void GetMonthlySummaryLoad();
    Q_INVOKABLE void GetNutShell();
    Q_INVOKABLE void GetButtonValue();
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdPrint_Click();
    Q_INVOKABLE void GETAccountID();
    Q_INVOKABLE void Form_Activate();
    Q_INVOKABLE void Form_Deactivate();
    Q_INVOKABLE void OpenSelectedStatementLine();
    // The Interest view: load, totals, the account's rate, F4 on the
    // selected line, the journal of the net interest and the statement print.
    Q_INVOKABLE void GetIntersetLoad();
    Q_INVOKABLE void TotInterestAmt();
    Q_INVOKABLE void GetInterestRateFromAccount();
    Q_INVOKABLE void InterestGraceDays();
    Q_INVOKABLE void lblPostInterest_Click();
    Q_INVOKABLE void GetPrintSimpleInterest();
    // The Bill Wise Log view and its print.
    Q_INVOKABLE void GetLoadBillWise();
    Q_INVOKABLE void GetPrintBillWiseLog();

    // The years the window completes typed dates with.
    int startYear() const { return m_startYear; }
    int endYear() const { return m_endYear; }

    QLabel *lblHeader, *lblReplacementBalance;
    QComboBox *cboAccountName;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QProgressBar *ProgressBar1;
    QLineEdit *txtAccountID;
    QButtonGroup *viewButtons;
    QPushButton *cmdLedger, *cmdStatement, *cmdTLedger, *cmdHandyLedger, *cmdBillWiseLog, *cmdDailyBalance,
        *cmdMonthlySummary, *cmdInterest, *cmdNutshell;
    QStackedWidget *frames;
    QFrame *fraLedger, *fraStatement, *fraTLedger, *fraHandyLedger, *fraBillWiseLog, *fraDailyBalance,
        *fraMonthlySummary, *fraInterest, *fraNutshell;
    QTreeWidget *Lv1, *Lv2, *lvTLedger, *Lv3, *lv5, *Lv6, *lv15, *lvInterest;
    QTreeWidget *lv8, *lv9, *lv10, *lv11, *lv12, *lv13, *lv14;
    QLineEdit *txtOpBal, *txtTotalDr, *txtTotalCr, *txtBalance;
    QLineEdit *txtTotalCash, *txtTotalDr2, *txtTotalCr2, *txtBalance2;
    QLineEdit *txtOpBalTL, *txtTotalDrTL, *txtTotalCrTL, *txtBalanceTL;
    QLineEdit *txtOpBal3, *txtTotalDr3, *txtTotalCr3, *txtBalance3;
    QLineEdit *txtOpBal6, *txtTotalDr6, *txtTotalCr6, *txtBalance6;
    QCheckBox *chkLastYear, *chkLastYear2, *chkLastYear3;
    QLabel *lblNarration, *lblAdjustment1;
    // Interest.
    QLineEdit *txtInterestRate, *txtInterestRate1, *txtGraceDays, *txtGraceDays1;
    QComboBox *cboYearDays;
    QCheckBox *chkLastYearInterest, *chkSelectAll, *chkAllow;
    QLineEdit *txtTotalDrInt, *txtTotalCrInt, *txtIntDr, *txtIntCr, *txtNetInterest;
    QLabel *lblPostInterest;
    // Bill-wise log.
    QRadioButton *optPending, *optClear, *optShowAll;
    QCheckBox *chkDueBills, *chkUndueBills;
    QLineEdit *txtTotalDr15, *txtTotalCr15, *txtBalance15;
    QLabel *lblBalance15;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    LogBook::Period currentPeriod() const;
    // The account of the combo, or none after telling the user.
    std::optional<LogBook::AccountRef> accountOrSay();
    // Opens the previous year's books for a ticked box; false after the message.
    bool openPreviousYear();
    void applyYearBounds();
    void lastYearClicked(QCheckBox *box);
    void showLedger(const LogBook::LedgerView &v);
    InterestCalc::Options interestOptions() const;
    void showInterestLine(int index);
    void interestTicked(QTreeWidgetItem *item, int column);
    bool lastYearTicked() const;

    int m_startYear = 0, m_endYear = 0;
    QDate m_prevYearStart;
    // What each printable view shows, with the account and period it was
    // loaded for.
    LogBook::AccountRef m_account;
    LogBook::Period m_period;
    std::optional<LogBook::LedgerView> m_ledger;
    std::optional<LogBook::StatementView> m_statement;
    LogBook::AccountRef m_statementAccount, m_tAccount, m_handyAccount, m_monthAccount;
    LogBook::Period m_statementPeriod, m_tPeriod, m_handyPeriod;
    std::optional<LogBook::TLedgerView> m_tledger;
    std::optional<LogBook::HandyView> m_handy;
    std::optional<MonthlySummary::Summary> m_monthly;
    // The Interest view as loaded: its lines (ticks and F4 grace days kept
    // here as well as on screen), with the account and period of the load.
    QString m_on19;
    QList<InterestCalc::Line> m_interest;
    LogBook::AccountRef m_interestAccount;
    LogBook::Period m_interestPeriod;
    std::optional<BillWiseLog::View> m_billWise;
    LogBook::AccountRef m_billAccount;
    LogBook::Period m_billPeriod;
};
