#pragma once
// The GST return settings "GST RETURN SETTINS": the tax consultant the GST
// summary is mailed to, and whether the returns ask to freeze the books. The
// data rules live in GstReturnSettings.

#include <QtWidgets/QWidget>

class QLabel;
class QComboBox;
class QCheckBox;
class QPushButton;

class frmGSTSettings : public QWidget {
    Q_OBJECT
public:
    frmGSTSettings();

    QLabel *lblClose, *lblEmail;
    QComboBox *cboAdvocateName;
    QCheckBox *chkFreezeData;
    QPushButton *cmdApply;

public Q_SLOTS:
    void LoadAllAdvocate();
    void GetOptions();
    void cmdApply_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
