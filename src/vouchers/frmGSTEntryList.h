#pragma once
// "GST VOUCHER LIST": a period's GST vouchers narrowed by kind and a search
// on one column, four totals, the list's print, New and the reopening of a
// listed voucher.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "vouchers/GstVoucherList.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmGSTEntryList : public QWidget {
    Q_OBJECT
public:
    frmGSTEntryList();

    Q_INVOKABLE void Lv1Load();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void PrintList();
    Q_INVOKABLE void NewVoucher();

    QLabel *lblHeader;
    QLabel *lblTotalsOf;  // what the four totals add, when the list holds several kinds
    PeriodPanel *period;
    QComboBox *cboTransactionType, *cboSearch;
    QLineEdit *txtSearch;
    QLineEdit *t1, *t2, *t3, *t4;
    QPushButton *cmdNew, *cmdPrint, *cmdClose;
    QTreeWidget *Lv1;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::vector<GstVouchers::ListRow> m_rows;
    QDate m_loadedFrom, m_loadedTo;
};
