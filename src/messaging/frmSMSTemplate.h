#pragma once
// "SMS Templates": the twelve kinds of message template with their default
// flags, the editor with the kind's dynamic fields and the character and
// part counters, the gateway settings frame with its help, and the way to
// the SMS log.

#include <QtWidgets/QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSMSTemplate : public QWidget {
    Q_OBJECT
public:
    explicit frmSMSTemplate(QWidget *parent = nullptr);
    Q_INVOKABLE void Lvwload();
    Q_INVOKABLE void GetSMSSetting();
    // Opens the kind of a list row in the editor.
    void OpenKind(int row);
    // The editor's OK and Delete; the settings frame's OK.
    Q_INVOKABLE bool SaveTemplate();
    Q_INVOKABLE void DeleteTemplate();
    Q_INVOKABLE bool SaveSettings();
    // Appends the field of a row of the field list to the message.
    void InsertField(int row);

    QLabel *lblHeader = nullptr;
    QPushButton *cmdSMSAPI = nullptr, *cmdSMSLog = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QGroupBox *fraMessage = nullptr;
    QLabel *lblMessageType = nullptr, *lblLength = nullptr, *lblSMS = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QListWidget *Lv2 = nullptr;
    QLineEdit *txtTemplateID = nullptr, *txtMaterialName = nullptr, *txtMessageID = nullptr, *txtMessageType = nullptr;
    QPushButton *cmdOK = nullptr, *cmdDelete = nullptr, *lblClose = nullptr;
    QGroupBox *fraSMSAPI = nullptr;
    QLineEdit *txtSMSAPI = nullptr, *txtPart2 = nullptr, *txtPart3 = nullptr, *txtOwnerMobile = nullptr;
    QCheckBox *chkSendOwner = nullptr;
    QPushButton *cmdOK1 = nullptr, *lblClose1 = nullptr, *lblhelp = nullptr;
    QGroupBox *fraHelp = nullptr;
    QPushButton *lblClose2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void countParts();
    bool m_filling = false;
};
