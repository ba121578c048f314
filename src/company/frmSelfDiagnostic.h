#pragma once
// "SELF DIAGNOSTIC": looks for broken links between masters and vouchers and
// lists the findings in a grid; a finding opens its account or voucher, and
// a voucher id left without its Voucher row can be removed from every
// voucher table. Each grid row remembers the run that made it, so Open and
// Delete act by that run, not by the choice box as it stands at the click.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "company/MaintenanceTools.h"

class LynxGrid;
class PeriodPanel;
class PeriodPicker;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSelfDiagnostic : public QWidget {
    Q_OBJECT
public:
    explicit frmSelfDiagnostic(QWidget *parent = nullptr);
    Q_INVOKABLE void Run();
    Q_INVOKABLE void LoadAccountMaster();
    Q_INVOKABLE void LoadAllVoucher();
    // The grid's button columns: 2 opens, 3 deletes.
    void Grid_CellButtonClick(int row, int col);
    // The row behind a grid row (a blank row when out of range).
    SelfDiagnostic::Row RowAt(int row) const;

    QLabel *lblHeader = nullptr;
    QComboBox *cboEntry = nullptr;
    PeriodPanel *period = nullptr;
    QLineEdit *txtFromDate = nullptr, *txtToDate = nullptr;
    PeriodPicker *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    LynxGrid *Grid = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void GridLoad();
    void fill(const QList<SelfDiagnostic::Row> &rows);
    void openRow(const SelfDiagnostic::Row &row);
    void deleteRow(const SelfDiagnostic::Row &row);
    QList<SelfDiagnostic::Row> m_rows;
};
