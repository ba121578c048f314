#pragma once
// "OUTSTANDING ANALYSIS": the parties' balances as on a date in four views
// (receivable or payable, alphabetical or under their groups), narrowed by
// the filter boxes or by a group or city selection, with drill-down into the
// log book's ledger or the group details, prints and slips, SMS reminders to
// the ticked receivable parties and a WhatsApp reminder per row. The lists
// are built by Outstanding.h, the reminders by OutstandingReminders.h.

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtWidgets/QWidget>

#include "books/Outstanding.h"

class GridImageList;
class LynxGrid;
class PeriodPanel;
class PeriodPicker;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmOutstanding : public QWidget {
    Q_OBJECT
public:
    frmOutstanding();
    ~frmOutstanding() override;

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QLineEdit *txtDate = nullptr;
    PeriodPicker *dtpDate = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdSlips = nullptr, *cmdSMS = nullptr, *cmdclose = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr, *txtSearch2 = nullptr, *txtSearch3 = nullptr;
    QLineEdit *txtMin = nullptr, *txtMax = nullptr;
    QPushButton *cmdEdit0 = nullptr, *cmdEdit1 = nullptr, *cmdEdit2 = nullptr;
    QCheckBox *chkCustomer = nullptr, *chkSupplier = nullptr, *chkGroups = nullptr;
    QPushButton *cmdReceivable = nullptr, *cmdPayable = nullptr, *cmdStandard = nullptr;
    QStackedWidget *views = nullptr;
    QFrame *fraReceivableAlphabetical = nullptr, *fraReceivableGrouped = nullptr, *fraPaybleAlphabetical = nullptr,
           *fraPaybleGrouped = nullptr;
    LynxGrid *GridReceivableAlphabetical = nullptr, *GridRecivableGroup = nullptr, *GridPaybleAlphabetical = nullptr,
             *GridPaybleGrouped = nullptr;
    QLineEdit *txtBalance = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    // The selection panel.
    QFrame *fraSearch = nullptr;
    QLabel *lblClose1 = nullptr;
    QTreeWidget *lv1 = nullptr;
    QCheckBox *chkSelectAll1 = nullptr;
    QPushButton *cmdContine = nullptr;

    // The SMS panel.
    QFrame *fraSMS = nullptr;
    QLabel *Label11 = nullptr, *lblClose = nullptr, *Label12 = nullptr, *lblSelect = nullptr, *lblDefine = nullptr,
           *lblStatus = nullptr, *Label14 = nullptr, *lblLength = nullptr, *lblSMS = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QPushButton *cmdSendSMS = nullptr;
    QTreeWidget *GridSMS = nullptr;

    Outstanding::SelectionMode selectionMode() const { return m_selection.mode; }
    QStringList selectionList() const { return m_selection.values; }
    // The view whose button is down.
    Outstanding::View view() const;

public Q_SLOTS:
    void cmdOK_Click();
    void ButtonValue();
    void LoadReceivable();
    void LoadPayableAlphatbetic();
    void LoadReceivableGroup();
    void LoadPayableGroup();
    void LoadAllGroup();
    void LoadAllCity();
    void cmdEdit_Click(int index);
    void cmdContine_Click();
    void chkSelectAll_Click();
    void chkSelectAll1_Click();
    void cmdPrint_Click();
    void cmdSlips_Click();
    void cmdSMS_Click();
    void cmdSendSMS_Click();
    // Drill-down from the current row of a grid.
    void DrillDown(LynxGrid *grid);
    // The WhatsApp reminder of a row of the receivable list.
    void WhatsAppReminder(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Outstanding::AlphaRequest alphaRequest(bool receivable) const;
    void fillAlphabetical(LynxGrid *grid, const QList<Outstanding::AlphaRow> &rows, bool receivable);
    void fillGrouped(LynxGrid *grid, const QList<Outstanding::GroupedRow> &rows, bool receivable);
    void rebuildSelection();
    // The Total box shows the total of the list on show.
    void showTotal();
    void print(bool slips);

    GridImageList *m_images = nullptr;
    Outstanding::Selection m_selection;
    // The date each list was loaded for: prints and reminders use it.
    QDate m_receivableAlphaAsOn, m_receivableGroupAsOn, m_payableAlphaAsOn;
    // Each list's total as its last load left it; a list never loaded has none.
    QHash<const LynxGrid *, QString> m_totals;
};
