#pragma once
// "Send Email Backup to All Companies": the company files under the data
// path, found level by level; each ticked company's file is archived and the
// archive mailed to the shop's own mailbox.

#include <QtCore/QList>
#include "messaging/MessagingUi.h"

#include "messaging/AllCompanyBackup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmAllCompanyBackup : public CentredWindow {
    Q_OBJECT
public:
    explicit frmAllCompanyBackup(QWidget *parent = nullptr);

    // Empties the list and searches the path in the box.
    Q_INVOKABLE void GetLoadAllCompany();
    Q_INVOKABLE void cmdSubmit_Click();
    QList<AllCompanyBackup::Entry> Entries() const { return m_entries; }
    void SetTicked(int row, bool on);

    QLabel *lblClose = nullptr;
    QLineEdit *txtDefaultPath = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QPushButton *cmdSubmit = nullptr;
    QLabel *lblCount = nullptr;
    QProgressBar *ProgressBar2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<AllCompanyBackup::Entry> m_entries;
};
