#pragma once
// "STATE LIST": the accounts of one group with city, GSTIN, PAN and phone,
// searchable by the beginning of the name, narrowed to the accounts without
// a state code on request, and opened in the account master from the list.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QTreeWidget;

class frmUnderGroupAccountList : public QWidget {
    Q_OBJECT
public:
    frmUnderGroupAccountList();

    QLabel *lblSearch, *lblHeader;
    QLineEdit *txtSearch1, *txtCount;
    QCheckBox *chkBlankStateCode;
    QTreeWidget *Lvw1;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;

public Q_SLOTS:
    void LoadStateName();
    void OpenSelected();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
