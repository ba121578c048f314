#pragma once
// "UPDATE MASTER": rewrites every account's stored balance (Account.Amount1)
// as its main-books balance at the end of today, in one transaction.

#include <QtWidgets/QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class frmUpdateMasterBalance : public QWidget {
    Q_OBJECT
public:
    explicit frmUpdateMasterBalance(QWidget *parent = nullptr);
    // Runs the update; false when it failed (nothing changed).
    Q_INVOKABLE bool UpdateBalances();

    QLabel *lblHeader = nullptr, *Label3 = nullptr, *lblPercentage = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *cmdUpdate = nullptr, *cmdclose = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
