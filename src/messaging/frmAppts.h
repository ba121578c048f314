#pragma once
// "Set Reminder": adds reminders to the reminder book one after the other.
// "&Add" opens the entry fields; each "&Save" stores one reminder and clears
// the subject, notes and "Completed" for the next, keeping contact and date.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "messaging/ReminderBook.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmAppts : public QWidget {
    Q_OBJECT
public:
    explicit frmAppts(QWidget *parent = nullptr);
    Q_INVOKABLE void LoadAllParty();
    // "&Add" / "&Save"; gives true when a reminder was stored.
    Q_INVOKABLE bool AddOrSave();

    QLabel *lblHeader = nullptr;
    QGroupBox *fraCreateAccount = nullptr;
    QLineEdit *txtSubject = nullptr, *txtReminderID = nullptr;
    QComboBox *cboAccountName = nullptr;
    QPlainTextEdit *txtNotes = nullptr;
    QDateEdit *dtpReminderDate = nullptr;
    QCheckBox *chkCompleted = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdDelete = nullptr, *cmdList = nullptr, *cmdScheduler = nullptr, *cmdclose = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<ReminderBook::Contact> m_contacts;
    bool m_centred = false;
};
