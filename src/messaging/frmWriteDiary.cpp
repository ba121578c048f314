#include "messaging/frmWriteDiary.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ItemsUi.h"
#include "messaging/ReminderBook.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmWriteDiary)

frmWriteDiary::frmWriteDiary(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWriteDiary"));
    setWindowTitle(QStringLiteral("Write to Diary"));
    auto *v = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Write to Diary"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SetHeadingFont(Label1);
    v->addWidget(Label1);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("Date"), this));
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpDate->setCalendarPopup(true);
    dateRow->addWidget(dtpDate);
    dateRow->addStretch(1);
    v->addLayout(dateRow);
    txtDiary = new QPlainTextEdit(this);
    txtDiary->setObjectName(QStringLiteral("txtDiary"));
    txtDiary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(txtDiary, 1);
    Check1 = new QCheckBox(QStringLiteral("Always show this at Startup"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    v->addWidget(Check1);
    auto *buttons = new QHBoxLayout;
    cmdnew = new QPushButton(QStringLiteral("&Save Diary"), this);
    cmdnew->setObjectName(QStringLiteral("cmdnew"));
    cmdClose = new QPushButton(QStringLiteral("&Close/Cancel"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdnew);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);
    resize(460, 380);

    dtpDate->setDate(Clock::today());
    Lvwload();
    try {
        Check1->setChecked(Diary::ShowsAtStartup(gCompanyDb));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    connect(cmdnew, &QPushButton::clicked, this, [this] { SaveDiary(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // A picked day shows its own entry before anything is saved under it.
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { loadPickedDay(); });
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
        try {
            Diary::SetShowsAtStartup(gCompanyDb, on);
        } catch (const std::exception &e) {
            ShowInfoError(e);
        }
    });
}

void frmWriteDiary::Lvwload()
{
    try {
        txtDiary->setPlainText(Diary::TextAtOpening(gCompanyDb, dtpDate->date()));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmWriteDiary::loadPickedDay()
{
    try {
        txtDiary->setPlainText(Diary::TextOf(gCompanyDb, dtpDate->date()));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

bool frmWriteDiary::SaveDiary()
{
    try {
        Diary::Save(gCompanyDb, dtpDate->date(), txtDiary->toPlainText());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    MsgBox::Show(QStringLiteral("Record has been saved"), MsgBox::vbInformation);
    txtDiary->clear();
    return true;
}

void frmWriteDiary::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        ItemsUi::CentreInMainWindow(this);
        txtDiary->setFocus();  // the day's text is what one comes to write
    }
}
