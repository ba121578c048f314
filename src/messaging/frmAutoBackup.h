#pragma once
// "AUTO BACKUP": the door through which the user leaves an open company.
// "&Backup" archives the company file and stays; "&Close With Backup"
// archives it, returns to the company list and hands a synchronisation run
// to the cloud companion when the company asked for one on close; "@ &Email
// Backup" archives it and puts the archive into the attachment e-mail window;
// "X", the close box of its frame or Esc returns to the company list without an archive. The time of the
// last backup is stamped only once the archive is complete in the backup
// folder and has been read back.

#include "messaging/MessagingUi.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class frmAutoBackup : public CentredWindow {
    Q_OBJECT
public:
    explicit frmAutoBackup(QWidget *parent = nullptr);

    // The folder the archive goes into, as the path box shows it.
    QString BackupFolder() const;
    // Archives the open company into the backup folder and stamps the time;
    // gives the archive's path, or empty text after a failure (reported).
    QString GetDataBackup(bool announce = true);
    Q_INVOKABLE void cmdBackup_Click();
    Q_INVOKABLE void cmdClose_Click();
    Q_INVOKABLE void cmdEmailBackup_Click();
    Q_INVOKABLE void cmdPath_Click();
    // "X" and Esc: back to the company list without an archive.
    Q_INVOKABLE void LeaveWithoutBackup();

    QLabel *lblClose = nullptr;
    QLineEdit *txtPath = nullptr;
    QToolButton *cmdPath = nullptr;
    QPushButton *cmdBackup = nullptr, *cmdClose = nullptr, *cmdEmailBackup = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    // Esc leaves without an archive, as "X" does.
    void escapePressed() override;
    void firstShown() override;
    // The close box of the window's frame leaves as "X" does: the company
    // is left and its list shown, never a closed company's screen behind.
    void closeEvent(QCloseEvent *event) override;

private:
    void leave(bool startSynchroniser);
    bool m_leaving = false;  // the main window is closing the company's windows, this one too
};
