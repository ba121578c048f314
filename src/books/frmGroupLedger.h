/*
 * Declares a Qt window whose controls are public pointers open to other code, while the record of
 * the loaded period stays private.
 */
#pragma once
// "GROUP LEDGER": the ledgers of the accounts of one group, city, area or
// agent over a period, and their print.

#include <QtWidgets/QWidget>

#include "books/ContinueLedgerPeriod.h"

#include "books/GroupLedgerData.h"

// Only pointers to these are held, so a source file that uses the controls must include their
// headers itself.
class PeriodPanel;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmGroupLedger : public QWidget {
    Q_OBJECT
public:
    explicit frmGroupLedger(QWidget *parent = nullptr);

    // Null until assigned, so check before use.
    QLabel *lblHeader = nullptr;
    QRadioButton *optGroup = nullptr, *optCity = nullptr, *optArea = nullptr, *optAgent = nullptr;
    QComboBox *cboAccountName = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QTreeWidget *lv1 = nullptr;

    GroupLedgerData::Grouping grouping() const;

public Q_SLOTS:
    void LoadChoices();
    void Lv1Load();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Sees only objects this filter is installed on; returning true stops the event there.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ContinueLedgerPeriod::LoadedPeriod m_loaded;
};
