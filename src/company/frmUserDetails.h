#pragma once
// The login summary ("LOGIN SUMMARY"): who logged in during a period, when
// they logged in and out, and each user's quick-sale amount; written to
// "User Detail.csv" on the desktop by Print.

#include <QtWidgets/QWidget>

class LynxGrid;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class frmUserDetails : public QWidget {
    Q_OBJECT
public:
    explicit frmUserDetails(QWidget *parent = nullptr);

    static const QString kSearchPlaceholder;

    QLabel *lblHeader = nullptr;
    QLineEdit *txtSearch = nullptr;
    QDateEdit *dtpFromDate = nullptr;
    QDateEdit *dtpToDate = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;
    LynxGrid *Grid = nullptr;

public slots:
    void cmdOK_Click();
    void cmdPrint_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
