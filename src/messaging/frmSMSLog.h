#pragma once
// "SMS LOG": the messages the SMS log holds for a period (when, to whom,
// what, the gateway's answer), narrowed by the three search boxes.

#include <QtWidgets/QWidget>

class LynxGrid;
class PeriodPanel;
class PeriodPicker;
class QLineEdit;
class QPushButton;

class frmSMSLog : public QWidget {
    Q_OBJECT
public:
    explicit frmSMSLog(QWidget *parent = nullptr);
    Q_INVOKABLE void GridLoad();

    PeriodPanel *period = nullptr;
    PeriodPicker *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch1 = nullptr, *txtSearch2 = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    LynxGrid *Grid = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
