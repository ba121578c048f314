#pragma once
// "BIRTHDAY MANAGER": the accounts whose birthday or anniversary falls in a
// period, printed as a list, opened in the account master on a double-click,
// and greeted by SMS from the panel "&SMS" shows: one queued message per
// ticked person, handed to the SMS sender.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "messaging/SmsTemplates.h"

class PeriodPanel;
class PeriodPicker;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class frmBirthdayManager : public QWidget {
    Q_OBJECT
public:
    explicit frmBirthdayManager(QWidget *parent = nullptr);
    Q_INVOKABLE void Lv1Load();
    Q_INVOKABLE void Lv1LoadAnniversary();
    Q_INVOKABLE bool GetPrintStudent();
    Q_INVOKABLE void LvSMSTemplatesLoad();
    // The greetings: gives the number queued, -1 when nothing was sent.
    Q_INVOKABLE int SendGreetings();
    void OpenRow(int row);

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QLineEdit *txtFromDate = nullptr, *txtToDate = nullptr;
    PeriodPicker *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QPushButton *cmdStudent = nullptr, *cmdAnniversaries = nullptr, *cmdSMS = nullptr, *cmdPrint = nullptr,
                *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QFrame *fraSMS = nullptr;
    QPushButton *lblClose = nullptr, *lblDefine = nullptr, *lblSelect = nullptr, *cmdSendSMS = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QLabel *lblLength = nullptr, *lblSMS = nullptr, *lblStatus = nullptr;
    QListWidget *GridSMS = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showList(const QList<Birthdays::Person> &people, bool anniversaries);
    void markButton(QPushButton *chosen, QPushButton *other);
    QList<Birthdays::Person> m_people;
    bool m_anniversaries = false;
    QDate m_loadedFrom, m_loadedTo;
};
