#pragma once
// "E-Mail Details" with a list of attachments: the backup window puts each
// new archive into the list; the user may add files, take entries out,
// change the receiver (preset to the shop's own mailbox) and the subject, and
// send. The mail carries the open company's backup table; the Cc box, the
// body box with its font boxes and "B", "I", "A" take no part in it.

#include "messaging/MessagingUi.h"

#include "common/SmtpMailSender.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextEdit;

class frmBackupEmail : public CentredWindow {
    Q_OBJECT
public:
    explicit frmBackupEmail(QWidget *parent = nullptr);

    // Appends a file as the new last entry of the list.
    void AddAttachment(const QString &path);
    QStringList Attachments() const;
    void txtSubject_setText(const QString &text);
    Q_INVOKABLE void cmdAdd_Click();
    // Removes the selected entry (the Delete key and Remove).
    Q_INVOKABLE void RemoveSelected();
    Q_INVOKABLE void cmdSend_Click();
    // The send after the window's own checks.
    SmtpMailSender::Result SendMailmod();

    QLabel *lblClose = nullptr;
    QLineEdit *txtToEmail = nullptr, *txtCcEmail = nullptr, *txtSubject = nullptr;
    QTextEdit *txtBody = nullptr;
    QComboBox *cboFont = nullptr, *cboSize = nullptr;
    QPushButton *cmdFontBold = nullptr, *cmdFontItalic = nullptr, *cmdFontColour = nullptr;
    QListWidget *lvAttach = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdRemove = nullptr, *cmdSend = nullptr;
    QProgressBar *ProgressBar2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
