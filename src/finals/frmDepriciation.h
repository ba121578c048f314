#pragma once
// "DEPRICIATION CHART": the fixed assets' depreciation as on a date, drawn by
// Depreciation::DepreciationChart on OK, with the column totals beneath the
// list. F2 shows the rate chart, Enter or a double-click opens an asset's
// ledger, F1 its account master; the ticked rows' depreciation is posted as
// journals; Print and Excel take the chart as it was drawn. Esc closes the
// rate chart, else the window.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "finals/Depreciation.h"

class PeriodPanel;
class PeriodPicker;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmDepriciation : public QWidget {
    Q_OBJECT
public:
    frmDepriciation();

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QLineEdit *txtDate = nullptr;     // the as-on date box
    PeriodPicker *dtpDate = nullptr;  // the as-on date that counts
    QPushButton *cmdOK = nullptr, *cmdClose = nullptr, *cmdPrint = nullptr, *cmdExcel = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QWidget *Picture1 = nullptr;
    QFrame *Frame1 = nullptr, *Frame2 = nullptr, *FraShortcut = nullptr, *fraInfo = nullptr;
    QLineEdit *txtopvalue = nullptr, *txtaddition = nullptr, *txtAdd1 = nullptr, *txttotal = nullptr,
              *txtsold = nullptr, *txtnetbalance = nullptr, *txtdepriciation = nullptr, *txtbalance = nullptr;
    QPushButton *lblPost = nullptr;
    QLineEdit *txtTranType = nullptr, *txtVchNo = nullptr, *txtVoucherID = nullptr;
    QLabel *Label15 = nullptr;
    QTreeWidget *lvRates = nullptr;  // the rate chart's rows

    // The half-year date of the open year (1 October of its first year).
    QDate halfYearDate() const { return m_halfYear; }
    // The chart as drawn by the last OK, and its date.
    const Depreciation::Chart &chart() const { return m_chart; }
    QDate chartDate() const { return m_chartDate; }
    // The last workbook written.
    QString lastWorkbook() const { return m_lastWorkbook; }

public Q_SLOTS:
    void cmdOK_Click();
    void lblPost_Click();
    void cmdPrint_Click();
    void cmdExcel_Click();
    void OpenSelectedLedger();
    void OpenSelectedAccount();
    void ToggleRateChart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void datepickaa();
    void showChart();

    QDate m_halfYear;
    QDate m_chartDate;
    Depreciation::Chart m_chart;
    QString m_lastWorkbook;
};
