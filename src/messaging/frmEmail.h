#pragma once
// "E-Mail Details": one file mailed with a short table of the company's
// details and the user's remarks. The GST summary fills it for the tax
// consultant (receiver, subject, the summary's PDF, the heading's opening
// words); the user adds remarks, may change receiver or subject, and sends.

#include "messaging/MessagingUi.h"

#include "common/SmtpMailSender.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class frmEmail : public CentredWindow {
    Q_OBJECT
public:
    explicit frmEmail(QWidget *parent = nullptr);

    Q_INVOKABLE void cmdSend_Click();
    SmtpMailSender::Result SendMailmod();

    QLabel *lblClose = nullptr;
    QLineEdit *txtToEmail = nullptr, *txtSubject = nullptr, *txtAttachment = nullptr, *txtEntryType = nullptr;
    QPlainTextEdit *txtBody = nullptr;
    QPushButton *cmdSend = nullptr;
    QProgressBar *ProgressBar2 = nullptr;

};
