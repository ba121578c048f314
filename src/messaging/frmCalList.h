#pragma once
// "REMINDERS": the reminders of a period with each contact's mobile and
// status, narrowed by the view and status boxes, printed as a call list.
// Space flips the selected reminder's completed flag; Delete removes it
// after a question.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "messaging/ReminderBook.h"

class PeriodPanel;
class PeriodPicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class frmCalList : public QWidget {
    Q_OBJECT
public:
    explicit frmCalList(QWidget *parent = nullptr);
    Q_INVOKABLE void LvLoad();
    // Stages the loaded lines and shows the call list; false when it failed.
    Q_INVOKABLE bool PrintList();
    const QList<ReminderList::Line> &Lines() const { return m_lines; }

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    PeriodPicker *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QComboBox *cbo1 = nullptr;
    QCheckBox *chkComplete = nullptr, *chkPending = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QTreeWidget *lv1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggleSelected();
    void removeSelected();
    QList<ReminderList::Line> m_lines;
    QDate m_loadedFrom, m_loadedTo;
};
