#pragma once
// "TRIAL BALANCE": six views of the accounts' balances (closing and opening,
// each alphabetical or by group, the summary and the consolidated list),
// chosen by four mode buttons and "Show in Groups", filtered by the account,
// group and city boxes and the period; the grouped closing view drills into a
// group's accounts or an account's ledger; three views print. The views are
// built by the functions of TrialBalance.h; the window shows their rows.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "finals/TrialBalance.h"

class GridImageList;
class LynxGrid;
class PeriodPanel;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

class frmTrial : public QWidget {
    Q_OBJECT
public:
    frmTrial();
    ~frmTrial() override;

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr, *txtSearch2 = nullptr;
    QCheckBox *chkHideZero = nullptr, *chkGroups = nullptr;
    QPushButton *cmdClosingTrial = nullptr, *cmdOpeningTrial = nullptr, *cmdSummary = nullptr, *cmdConsolidated = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QWidget *Picture1 = nullptr;

    QStackedWidget *views = nullptr;
    QFrame *fraClosingAlphabetical = nullptr, *fraClosingGrouped = nullptr, *fraOpeningAlphabetical = nullptr,
           *fraOpeningGrouped = nullptr, *fraSummary = nullptr, *fraConsolidatedAlphabetical = nullptr;
    LynxGrid *GridClosingAlphabetical = nullptr, *GridClosingGrouped = nullptr, *GridOpeningAlphabetical = nullptr,
             *GridOpeningGrouped = nullptr;
    QTreeWidget *lv1 = nullptr, *lvConsolidatedAlphabetical = nullptr;
    QLineEdit *txtTotalDr1 = nullptr, *txtTotalCr1 = nullptr;                  // closing, alphabetical
    QLineEdit *txtTotalDr = nullptr, *txtTotalCr = nullptr;                    // closing, grouped
    QLineEdit *txtTotalDrOpenAlpha = nullptr, *txtTotalCrOpenAlpha = nullptr;  // opening, alphabetical
    QLineEdit *txtTotalDr2 = nullptr, *txtTotalCr2 = nullptr;                  // opening, grouped
    QLineEdit *txtOpDebit = nullptr, *txtOpCredit = nullptr, *txtDr = nullptr, *txtCr = nullptr, *txtClDebit = nullptr,
              *txtClCredit = nullptr;  // summary
    QLineEdit *txtOpDebit2 = nullptr, *txtOpCredit2 = nullptr, *txtClDebit2 = nullptr,
              *txtClCredit2 = nullptr;  // consolidated
    QLabel *lblDiffrence = nullptr, *lblDiffrence1 = nullptr, *lblDiffrence2 = nullptr;

    // The selected mode and the request the boxes make now.
    TrialBalance::Mode mode() const;
    TrialBalance::TrialRequest request() const;

public Q_SLOTS:
    // Shows the view of the selected mode and loads it.
    void GetButtonValue();
    void cmdPrint_Click();
    // Drill-down from the current row of the grouped closing grid.
    void DrillDown();
    // The To date on the last voucher's date (the From date stays).
    void maxdaterecord();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void showLoaded(const TrialBalance::Loaded &loaded);
    void fillGrid(LynxGrid *grid, const QList<TrialBalance::GridRow> &rows);
    void fillList(QTreeWidget *list, const QList<QStringList> &rows, int columns);

    GridImageList *m_images = nullptr;
    // The rows of the grouped closing grid and of the two lists, and the
    // period each view was loaded for: prints and the drill-down read these.
    QList<TrialBalance::GridRow> m_closingGroupedRows;
    QList<QStringList> m_summaryRows, m_consolidatedRows;
    QDate m_groupedTo, m_summaryFrom, m_summaryTo, m_consolidatedFrom, m_consolidatedTo;
};
