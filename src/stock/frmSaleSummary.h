#pragma once
// "SALE SUMMARY": the sales or purchases of a period summed per item (and
// per batch with Expand) under the heading's voucher kinds, filtered by two
// search fields and an agent, sorted and valued as chosen, with six totals.
// F9 cycles the heading within its family (plain, "MY", "FULL") without
// reloading; Print stages the rows as loaded; a double-click hands the
// row's item to the item-wise stock window. The sums live in
// SaleSummaryData.h.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <array>

#include "stock/SaleSummaryData.h"

class PeriodPanel;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmSaleSummary : public QWidget {
    Q_OBJECT
public:
    explicit frmSaleSummary(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QComboBox *cboSort = nullptr, *cboValuation = nullptr, *cboSearch = nullptr, *cboSearch1 = nullptr,
              *cboBrokerName = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr;
    QCheckBox *chkExpand = nullptr, *chkFastSearch = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdExport = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr;
    std::array<QLineEdit *, 6> txtV{};  // txtV1 .. txtV6
    QFrame *fraWindow = nullptr;
    QLabel *T_Page = nullptr, *T_Results = nullptr, *T_Showing_Records = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    SaleSummary::Request request() const;
    const QList<SaleSummary::Row> &rows() const { return m_rows; }
    // Whether a double-click can reach the item-wise stock window.
    bool canDrillDown() const;

public Q_SLOTS:
    void cmdOK_Click();
    void cmdPrint_Click();
    void TotSum();
    void LoadAllBroker();
    // Hands the selected row's item to the item-wise stock window.
    void Lv1_DblClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<SaleSummary::Row> m_rows;
    std::array<QString, 6> m_totals;
    QString m_loadedHeading;
    QDate m_loadedFrom, m_loadedTo;
};
