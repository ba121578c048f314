#pragma once
// The trading account settings "TRADING SETTINGS": titles of the trading
// account with their gross-profit ratios and the accounts on each side. The
// data rules live in TradingTitles.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QGroupBox;

class frmTradingSettings : public QWidget {
    Q_OBJECT
public:
    frmTradingSettings();

    QLabel *lblHeader;
    QGroupBox *fraInformation, *fraVoucher, *fraDr;
    QLineEdit *txtTitleName, *txtGPRatio, *txtSrNo, *txtTitleID, *txtAccountID1;
    QComboBox *cboSide, *cboAccountName;
    QPushButton *cmdAddItem, *cmdNew, *cmdDelete, *cmdClose;
    QTreeWidget *LV2, *lv1;

public Q_SLOTS:
    void LoadAllAccount();
    void Lv1Load();
    void GETAccountID();
    void ida();
    void CleanBox();
    void cmdNew_Click();
    void cmdAddItem_Click();
    void cmdDelete_Click();
    void OpenTitle(int row);
    void EditLine(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setFramesEnabled(bool on);
};
