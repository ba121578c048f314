#include "messaging/frmBirthdayManager.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/modDates.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SmsQueue.h"
#include "common/VoucherOpeners.h"
#include "company/UserRights.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmBirthdayManager)

namespace {

PeriodVariant birthdayPeriod()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.enterInPickers = false;
    v.focusAfterTo = QStringLiteral("cmdStudent");
    return v;
}

void birthdayColumns(QTreeWidget *list, const QList<QPair<const char *, int>> &columns)
{
    list->clear();
    list->setColumnCount(int(columns.size()));
    QStringList headings;
    for (const auto &c : columns)
        headings << QString::fromLatin1(c.first);
    list->setHeaderLabels(headings);
    for (int i = 0; i < columns.size(); ++i) {
        list->setColumnWidth(i, columns[i].second / 15);
        list->setColumnHidden(i, columns[i].second == 0);
    }
}

}  // namespace

frmBirthdayManager::frmBirthdayManager(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBirthdayManager"));
    setWindowTitle(QStringLiteral("BIRTHDAY MANAGER"));
    auto *v = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("BIRTHDAY REMINDER"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(lblHeader);
    v->addWidget(lblHeader);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Show Birthday Reminders of"), this));
    period = new PeriodPanel(birthdayPeriod(), this);
    period->cmdOK->hide();  // the two list buttons run the period
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    top->addWidget(period);
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdStudent = button("cmdStudent", QStringLiteral("Birthday"));
    cmdAnniversaries = button("cmdAnniversaries", QStringLiteral("Anniversaries"));
    cmdSMS = button("cmdSMS", QStringLiteral("&SMS"));
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    for (QPushButton *b : {cmdStudent, cmdAnniversaries, cmdSMS, cmdPrint, cmdClose})
        top->addWidget(b);
    top->addStretch(1);
    v->addLayout(top);
    markButton(cmdStudent, cmdAnniversaries);

    auto *body = new QHBoxLayout;
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setAllColumnsShowFocus(true);
    SetListStripes(Lv1, nullptr, QColor(255, 255, 255), QColor(237, 243, 243));
    birthdayColumns(Lv1, {{"Name", 4500}, {"ID", 0}, {"Group Name", 1500}, {"Address", 1500}, {"City", 1600}});
    body->addWidget(Lv1, 3);

    fraSMS = new QFrame(this);
    fraSMS->setObjectName(QStringLiteral("fraSMS"));
    fraSMS->setFrameShape(QFrame::StyledPanel);
    auto *sv = new QVBoxLayout(fraSMS);
    auto *title = new QHBoxLayout;
    auto *titleText = new QLabel(QStringLiteral("SEND SMS TO SELECTED STUDENTS"), fraSMS);
    titleText->setAlignment(Qt::AlignCenter);
    titleText->setStyleSheet(QStringLiteral("font-weight:bold;"));
    lblClose = new QPushButton(QStringLiteral("X"), fraSMS);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setFlat(true);
    title->addWidget(titleText, 1);
    title->addWidget(lblClose);
    sv->addLayout(title);
    sv->addWidget(new QLabel(QStringLiteral("Send this message to the selected students"), fraSMS));
    txtMessage = new QPlainTextEdit(fraSMS);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    sv->addWidget(txtMessage, 1);
    auto *counts = new QHBoxLayout;
    counts->addWidget(new QLabel(QStringLiteral("Total Characters"), fraSMS));
    lblLength = new QLabel(fraSMS);
    lblLength->setObjectName(QStringLiteral("lblLength"));
    counts->addWidget(lblLength);
    counts->addWidget(new QLabel(QStringLiteral("No. of SMS"), fraSMS));
    lblSMS = new QLabel(fraSMS);
    lblSMS->setObjectName(QStringLiteral("lblSMS"));
    counts->addWidget(lblSMS);
    counts->addStretch(1);
    cmdSendSMS = new QPushButton(QStringLiteral("Send SMS"), fraSMS);
    cmdSendSMS->setObjectName(QStringLiteral("cmdSendSMS"));
    counts->addWidget(cmdSendSMS);
    sv->addLayout(counts);
    lblDefine = new QPushButton(QStringLiteral("Define a New SMS Template"), fraSMS);
    lblDefine->setObjectName(QStringLiteral("lblDefine"));
    lblSelect = new QPushButton(QStringLiteral("Select SMS Template to Send"), fraSMS);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    for (QPushButton *b : {lblDefine, lblSelect}) {
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("color:blue;text-decoration:underline;text-align:left;"));
    }
    auto *links = new QHBoxLayout;
    links->addWidget(lblSelect);
    links->addWidget(lblDefine);
    links->addStretch(1);
    sv->addLayout(links);
    lblStatus = new QLabel(QStringLiteral("To Enable sending SMS, make sure you have correctly entered SMS API in Options"), fraSMS);
    lblStatus->setWordWrap(true);
    sv->addWidget(lblStatus);
    GridSMS = new QListWidget(fraSMS);
    GridSMS->setObjectName(QStringLiteral("GridSMS"));
    GridSMS->hide();
    sv->addWidget(GridSMS, 1);
    fraSMS->hide();
    body->addWidget(fraSMS, 2);
    v->addLayout(body, 1);

    connect(cmdStudent, &QPushButton::clicked, this, [this] {
        markButton(cmdStudent, cmdAnniversaries);
        Lv1Load();
    });
    connect(cmdAnniversaries, &QPushButton::clicked, this, [this] {
        markButton(cmdAnniversaries, cmdStudent);
        Lv1LoadAnniversary();
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { GetPrintStudent(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdSMS, &QPushButton::clicked, this, [this] { fraSMS->setVisible(!fraSMS->isVisible()); });
    connect(lblClose, &QPushButton::clicked, fraSMS, &QWidget::hide);
    connect(lblSelect, &QPushButton::clicked, GridSMS, &QWidget::show);
    connect(lblDefine, &QPushButton::clicked, this, [] { Windows::Show(QStringLiteral("frmSMSTemplate")); });
    connect(cmdSendSMS, &QPushButton::clicked, this, [this] { SendGreetings(); });
    connect(GridSMS, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item)
            txtMessage->setPlainText(item->text());
    });
    connect(txtMessage, &QPlainTextEdit::textChanged, this, [this] {
        lblLength->setText(SmsTemplates::LengthText(txtMessage->toPlainText()));
        lblSMS->setText(QString::number(SmsTemplates::PartCount(txtMessage->toPlainText())));
    });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item)
            OpenRow(Lv1->indexOfTopLevelItem(item));
    });
    resize(960, 540);
    period->setUp();
    LvSMSTemplatesLoad();
}

void frmBirthdayManager::markButton(QPushButton *chosen, QPushButton *other)
{
    chosen->setStyleSheet(QStringLiteral("background:rgb(0,64,0);color:white;"));
    other->setStyleSheet(QStringLiteral("background:white;color:rgb(0,64,0);"));
}

void frmBirthdayManager::showList(const QList<Birthdays::Person> &people, bool anniversaries)
{
    m_people = people;
    m_anniversaries = anniversaries;
    m_loadedFrom = dtpFromDate->date();
    m_loadedTo = dtpToDate->date();
    if (anniversaries)
        birthdayColumns(Lv1, {{"Name", 2500}, {"ID", 0}, {"Grouop", 2500}, {"Ann. On", 1500}, {"City", 3000},
                              {"F.Mobile", 1800}, {"M.Mobile", 1800}});
    else
        birthdayColumns(Lv1, {{"Name", 4500}, {"ID", 0}, {"B'Day On", 1500}, {"Group", 1500}, {"Address", 1600},
                              {"City.", 1600}, {"Mobile", 1800}, {"Phone", 1800}});
    for (const auto &p : people) {
        const QString date = FormatDMY(p.date);
        const QStringList cells =
            anniversaries ? QStringList{p.name, QString::number(p.accountId), p.group, date, p.city, p.mobile, p.phone}
                          : QStringList{p.name, QString::number(p.accountId), date, p.group, p.address, p.city, p.mobile, p.phone};
        auto *item = new QTreeWidgetItem(Lv1, cells);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

void frmBirthdayManager::Lv1Load()
{
    try {
        showList(Birthdays::BirthdayList(gCompanyDb, dtpFromDate->date(), dtpToDate->date()), false);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmBirthdayManager::Lv1LoadAnniversary()
{
    try {
        showList(Birthdays::AnniversaryList(gCompanyDb, dtpFromDate->date(), dtpToDate->date()), true);
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

bool frmBirthdayManager::GetPrintStudent()
{
    // Headed with the period and the list that were loaded.
    const QDate from = m_loadedFrom.isValid() ? m_loadedFrom : dtpFromDate->date();
    const QDate to = m_loadedTo.isValid() ? m_loadedTo : dtpToDate->date();
    try {
        Birthdays::Stage(gCatalogDb, gCompanyDb, m_people, m_anniversaries, from, to);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("Birthday Students.rpt");
    h.orderByN1 = true;
    return ReportPrintPipeline::Show(h) != nullptr;
}

void frmBirthdayManager::OpenRow(int row)
{
    if (row < 0 || row >= m_people.size())
        return;
    // The account opens for change: that needs the Modify right on accounts.
    if (!UserRights::RequireAction(UserRights::kAccounts, UserRights::Right::Modify))
        return;
    gOpenContext = QStringLiteral("AddressBook");
    gOpenRecordID = m_people[row].accountId;
    VoucherOpeners::OpenWithLoader(QStringLiteral("Account Master"), m_people[row].accountId);
}

void frmBirthdayManager::LvSMSTemplatesLoad()
{
    GridSMS->clear();
    try {
        GridSMS->addItems(Birthdays::GreetingTemplates(gCompanyDb));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

int frmBirthdayManager::SendGreetings()
{
    if (!gSmsDb.isOpen()) {
        MsgBox::Show(QStringLiteral("The SMS database (SMS.mdb) was not found: no SMS can be queued."), MsgBox::vbInformation);
        return -1;
    }
    QList<qint64> ids;
    for (int i = 0; i < Lv1->topLevelItemCount() && i < m_people.size(); ++i)
        if (Lv1->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << m_people[i].accountId;
    Birthdays::SendResult r;
    try {
        r = Birthdays::QueueGreetings(gCompanyDb, gSmsDb, txtMessage->toPlainText(), ids, gCompanyName);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return -1;
    }
    QString text = QString::number(r.queued) + QStringLiteral(" SMS Sending");
    if (r.leftOut > 0)
        text += QStringLiteral("\n%1 left out: account gone or without a mobile number").arg(r.leftOut);
    if (r.queued == 0) {
        MsgBox::Show(ids.isEmpty() ? QStringLiteral("No person is ticked: nothing to send")
                                   : QStringLiteral("Nothing was queued.\n") + text,
                     MsgBox::vbInformation);
        return 0;
    }
    MsgBox::Show(text, MsgBox::vbInformation);
    if (!SmsQueue::StartSender())
        MsgBox::Show(QStringLiteral("The SMS sender (SendSMS) could not be started; the messages stay queued."),
                     MsgBox::vbInformation);
    return r.queued;
}

void frmBirthdayManager::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (fraSMS->isVisible())
            fraSMS->hide();
        else
            Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
