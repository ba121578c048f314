#pragma once
// "LEDGER" (CONTINUE LEDGER): lists every account or every account group,
// lets the user tick rows (by hand, all at once, or by a non-zero balance as
// at today) and prints the ticked ledgers one after another. The rows come
// from ContinueLedgerData.

#include <QtWidgets/QWidget>

#include "books/ContinueLedgerData.h"

class PeriodPanel;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmContinueLedger : public QWidget {
    Q_OBJECT
public:
    explicit frmContinueLedger(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QRadioButton *opaccount = nullptr, *opgroup = nullptr;
    QPushButton *cmdGo = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QCheckBox *chkSelectAll = nullptr, *chkRemove = nullptr, *chkItemDetail = nullptr, *chkPrintNewPage = nullptr;
    PeriodPanel *period = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    ContinueLedgerData::ListKind listKind() const { return m_kind; }
    // The ids of the ticked rows, in list order.
    QList<qint64> tickedIds() const;

public Q_SLOTS:
    void cmdGo_Click();
    void chkSelectAll_Click();
    void chkRemove_Click();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ContinueLedgerData::ListKind m_kind = ContinueLedgerData::ListKind::None;
};
