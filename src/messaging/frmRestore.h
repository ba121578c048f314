#pragma once
// "Restore My Data": the backups of one company and year, newest first (date
// and size), and the restore of the one chosen after a question. The company
// list's F6 names the company's folder (txtSelectedPath), its caption
// (lblCompany), the folder of its backups (txtPath) and the company it is
// (txtCompanyName, txtFYCode, txtGSTNo), then lists the backups
// (GetLoadAllCompany). The work is BackupRestore's; the window tells the
// outcome with the real path of every file, and has the company list read
// its folders again after a restore.
// With no company named (F6 on a list with no row: a new computer), the
// window lists the program's backups and offers to pick an archive from
// anywhere; the one chosen is restored as the company and year it holds,
// which the question names (BackupRestore::RestoreAsItsCompany).

#include <QtCore/QList>

#include "messaging/BackupRestore.h"
#include "messaging/MessagingUi.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmRestore : public CentredWindow {
    Q_OBJECT
public:
    explicit frmRestore(QWidget *parent = nullptr);

    // Lists the backups of the folder in txtPath.
    Q_INVOKABLE void GetLoadAllCompany();
    // Restores the selected backup after the question; true when it was restored.
    bool RestoreSelected();
    // A file dialog for a backup archive from anywhere (a pen drive): the one
    // picked is listed first and restored after the question. True when it
    // was restored.
    Q_INVOKABLE bool PickArchive();
    const QList<BackupRestore::BackupFile> &Backups() const { return m_backups; }

    QLabel *lblClose = nullptr;
    QLabel *lblCompany = nullptr;
    QLineEdit *txtSelectedPath = nullptr;
    QLineEdit *txtPath = nullptr;
    QLineEdit *txtCompanyName = nullptr;
    QLineEdit *txtFYCode = nullptr;
    QLineEdit *txtGSTNo = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QLabel *lblCount = nullptr;
    QPushButton *cmdPick = nullptr;
    QPushButton *cmdRestore = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BackupRestore::CompanyIdentity expectedCompany() const;
    bool restoreAsItsCompany(const BackupRestore::BackupFile &b);
    void tellOutcome(const BackupRestore::Outcome &out);
    QList<BackupRestore::BackupFile> m_backups;
};
