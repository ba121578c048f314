#pragma once
// "Change Financial Year": builds the following year's company file from the
// year being closed, with masters copied and balances, stock, open bills and
// serials carried forward, and registers it as a company of its own.

#include <QtWidgets/QWidget>

class QDate;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmChangeFinancialYear : public QWidget {
    Q_OBJECT
public:
    explicit frmChangeFinancialYear(QWidget *parent = nullptr);

    // Filled by the company list (its F8): the company, its folder and year;
    // proposes the same days one year later.
    void HandOver(const QString &companyName, const QString &folder, const QDate &start, const QDate &end);
    Q_INVOKABLE void GetPathLoad();
    // Runs the change; true when the new year was made.
    Q_INVOKABLE bool ChangeYear();

    QLineEdit *txtCompanyName = nullptr;
    QLineEdit *txtFY = nullptr;
    QLineEdit *txtCompany = nullptr;
    QDateEdit *dtpStartDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;
    QDateEdit *dtpLastDate = nullptr;
    QFrame *fra = nullptr;
    QLineEdit *txtPath = nullptr;
    QLineEdit *txtCompanyID = nullptr;
    QLineEdit *txtRefID = nullptr;
    QLabel *lblMessage = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *cmdCreateCompany = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_running = false;
};
