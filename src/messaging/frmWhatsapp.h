#pragma once
// "Send Whatsapp ": one prepared text to one number through the click-to-chat
// link, opened in the user's browser where WhatsApp takes over. The caller
// fills the number and the text; nothing is stored.

#include "messaging/MessagingUi.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmWhatsapp : public CentredWindow {
    Q_OBJECT
public:
    explicit frmWhatsapp(QWidget *parent = nullptr);
    // The link of the boxes as they stand.
    QString Link() const;
    Q_INVOKABLE void cmdSend_Click();

    QLabel *lblHeader = nullptr, *lblClose = nullptr;
    QLineEdit *txtMobile = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QPushButton *cmdSend = nullptr;

};
