#include "messaging/frmAppts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "masters/ItemsUi.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmAppts)

frmAppts::frmAppts(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAppts"));
    setWindowTitle(QStringLiteral("Set Reminder"));
    auto *v = new QVBoxLayout(this);
    v->addLayout(HeadingBar(this, QStringLiteral("SET REMINDER"), lblHeader, cmdclose));

    fraCreateAccount = new QGroupBox(QStringLiteral("Create Account"), this);
    fraCreateAccount->setObjectName(QStringLiteral("fraCreateAccount"));
    auto *form = new QFormLayout(fraCreateAccount);
    txtSubject = new QLineEdit(fraCreateAccount);
    txtSubject->setObjectName(QStringLiteral("txtSubject"));
    cboAccountName = new QComboBox(fraCreateAccount);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    txtNotes = new QPlainTextEdit(fraCreateAccount);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes->setTabChangesFocus(true);
    txtNotes->setFixedHeight(90);
    dtpReminderDate = new QDateEdit(fraCreateAccount);
    dtpReminderDate->setObjectName(QStringLiteral("dtpReminderDate"));
    dtpReminderDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpReminderDate->setCalendarPopup(true);
    chkCompleted = new QCheckBox(QStringLiteral("Completed"), fraCreateAccount);
    chkCompleted->setObjectName(QStringLiteral("chkCompleted"));
    txtReminderID = new QLineEdit(fraCreateAccount);
    txtReminderID->setObjectName(QStringLiteral("txtReminderID"));
    txtReminderID->hide();
    form->addRow(QStringLiteral("Subject"), txtSubject);
    form->addRow(QStringLiteral("Contact"), cboAccountName);
    form->addRow(QStringLiteral("Notes"), txtNotes);
    form->addRow(QStringLiteral("Remind me on"), dtpReminderDate);
    form->addRow(QString(), chkCompleted);
    fraCreateAccount->setEnabled(false);
    v->addWidget(fraCreateAccount);

    auto *buttons = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->hide();  // reminders are closed or removed from the list
    cmdList = new QPushButton(QStringLiteral("&List"), this);
    cmdList->setObjectName(QStringLiteral("cmdList"));
    cmdScheduler = new QPushButton(QStringLiteral("S&cheduler"), this);
    cmdScheduler->setObjectName(QStringLiteral("cmdScheduler"));
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdDelete);
    buttons->addStretch(1);
    buttons->addWidget(cmdList);
    buttons->addWidget(cmdScheduler);
    v->addLayout(buttons);

    for (QWidget *w : {static_cast<QWidget *>(txtSubject), static_cast<QWidget *>(cboAccountName),
                       static_cast<QWidget *>(txtNotes), static_cast<QWidget *>(dtpReminderDate),
                       static_cast<QWidget *>(chkCompleted)})
        w->installEventFilter(this);

    connect(cmdAdd, &QPushButton::clicked, this, [this] { AddOrSave(); });
    connect(cmdclose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdList, &QPushButton::clicked, this, [this] {
        if (!UserRights::CanOpenWindow(QStringLiteral("frmCalList"), UserRights::kUtilitiesMenu))
            return;
        Windows::Show(QStringLiteral("frmCalList"));
        Windows::Close(this);
    });
    connect(cmdScheduler, &QPushButton::clicked, this, [] {
        if (UserRights::CanOpenWindow(QStringLiteral("frmCalMnth"), UserRights::kUtilitiesMenu))
            Windows::Show(QStringLiteral("frmCalMnth"));
    });
    resize(470, 330);
    LoadAllParty();
    dtpReminderDate->setDate(Clock::today());
}

void frmAppts::LoadAllParty()
{
    cboAccountName->clear();
    m_contacts.clear();
    try {
        m_contacts = ReminderBook::Contacts(gCompanyDb);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    for (const auto &c : m_contacts)
        cboAccountName->addItem(c.name, c.accountId);
    cboAccountName->setCurrentIndex(m_contacts.isEmpty() ? -1 : 0);
}

bool frmAppts::AddOrSave()
{
    if (cmdAdd->text() == QLatin1String("&Add")) {
        cmdAdd->setText(QStringLiteral("&Save"));
        fraCreateAccount->setEnabled(true);
        txtSubject->setFocus();
        return false;
    }
    ReminderBook::Reminder r;
    r.accountName = cboAccountName->currentText();
    if (cboAccountName->currentIndex() >= 0)
        r.accountId = cboAccountName->currentData().toLongLong();
    r.subject = txtSubject->text();
    r.date = dtpReminderDate->date();
    r.notes = txtNotes->toPlainText();
    r.completed = chkCompleted->isChecked();
    try {
        txtReminderID->setText(QString::number(ReminderBook::Save(gCompanyDb, r)));
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    MsgBox::Show(QStringLiteral("New Reminder has been Added"), MsgBox::vbInformation);
    txtSubject->clear();
    txtNotes->clear();
    chkCompleted->setChecked(false);
    txtSubject->setFocus();
    return true;
}

bool frmAppts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            QWidget *next = nullptr;
            if (watched == txtSubject)
                next = cboAccountName;
            else if (watched == cboAccountName)
                next = txtNotes;
            else if (watched == txtNotes)
                next = dtpReminderDate;
            else if (watched == dtpReminderDate)
                next = chkCompleted;
            else if (watched == chkCompleted)
                next = cmdAdd;
            if (next) {
                next->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmAppts::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmAppts::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        ItemsUi::CentreInMainWindow(this);
    }
}
