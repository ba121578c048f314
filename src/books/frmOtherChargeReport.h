#pragma once
// "Other Charges Report": the charges of one other-charges head over a
// period, with the bills they sit on, three totals, the print and the
// reopening of a listed voucher.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <vector>

#include "books/OtherChargeReportData.h"

class DayBookRowsModel;
class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class frmOtherChargeReport : public QWidget {
    Q_OBJECT
public:
    frmOtherChargeReport();

    Q_INVOKABLE void LoadAllBillSundry();
    Q_INVOKABLE void Lv1Load();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void PrintList();

    QLabel *lblHeader;
    QComboBox *cboAccountName;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QTableView *Lv1;
    DayBookRowsModel *model;
    QLineEdit *txtV4, *txtV5, *txtV6;

    const std::vector<OtherChargeReport::Row> &rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<OtherChargeReport::Row> m_rows;
    OtherChargeReport::Totals m_totals;
    QString m_loadedHead;
    QDate m_loadedFrom, m_loadedTo;
};
