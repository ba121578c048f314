#pragma once
// "Reset Financial Year": new first and last day for the open company's year.

#include <QtWidgets/QWidget>

class QDateEdit;
class QPushButton;

class frmResetFinancialYear : public QWidget {
    Q_OBJECT
public:
    explicit frmResetFinancialYear(QWidget *parent = nullptr);
    Q_INVOKABLE void datepickaa();
    Q_INVOKABLE bool Change();

    QDateEdit *dtpStartDate = nullptr, *dtpEndDate = nullptr;
    QPushButton *cmdCreateCompany = nullptr, *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
