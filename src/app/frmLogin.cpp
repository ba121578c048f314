#include "app/frmLogin.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/LoginLogic.h"
#include "app/MDIForm1.h"
#include "app/MakerService.h"
#include "app/Rights.h"
#include "app/Updater.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"

GARNAVO_REGISTER_WINDOW(frmLogin)

frmLogin::frmLogin()
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("LOGIN"));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmLogin{background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 #1F4E79,stop:1 #2E86C1);}"
                                 "QLabel{color:white;}"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(40, 30, 40, 30);
    auto *title = new QLabel(QStringLiteral("LOGIN"), this);
    title->setStyleSheet(QStringLiteral("font-size:20pt;font-weight:bold;"));
    title->setAlignment(Qt::AlignCenter);
    v->addWidget(title);
    // The hints are placeholders: what the user types is the whole name.
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setPlaceholderText(QStringLiteral("Enter User Name"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setPlaceholderText(QStringLiteral("Enter Password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdLogin = new QPushButton(QStringLiteral("&LOGIN"), this);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    lblLastLogin = new QLabel(this);
    lblLastLogin->setObjectName(QStringLiteral("lblLastLogin"));
    lblLastLogin->setAlignment(Qt::AlignCenter);
    lblLastLogin->setStyleSheet(QStringLiteral("background:white;color:black;padding:4px;"));
    lblH2 = new QLabel(this);
    lblH2->setObjectName(QStringLiteral("lblH2"));
    for (QLineEdit *e : {txtUserName, txtPassword}) {
        e->setMinimumWidth(260);
        e->installEventFilter(this);
        v->addWidget(e);
    }
    v->addWidget(cmdLogin);
    v->addWidget(lblLastLogin);
    v->addWidget(lblH2);
    connect(cmdLogin, &QPushButton::clicked, this, [this] { cmdLogin_Click(); });
    connect(txtUserName, &QLineEdit::returnPressed, this, [this] { txtPassword->setFocus(); });
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] { cmdLogin->setFocus(); });
    resize(420, 320);
    load();
}

void frmLogin::load()
{
    try {
        move(0, 0);
        m_partnerNo = MakerService::PartnerNumber();
        // Without a release record from the maker's service there is no
        // latest version to name: the line gives the program's own version,
        // or stays empty, rather than a bare "#".
        if (!gLatestVersion.isEmpty())
            lblH2->setText(QStringLiteral("Release Version : #") + gLatestVersion);
        else if (!gAppVersion.isEmpty())
            lblH2->setText(QStringLiteral("Current Version : #") + gAppVersion);
        else
            lblH2->clear();
        GetLoginDetail();
    } catch (const DbError &e) {
        MsgBox::Show(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral("\r ") + e.text(),
                     MsgBox::vbInformation, QStringLiteral(" "));
    }
    Updater::DownloadUpdateFiles();
    if (QScreen *s = QGuiApplication::primaryScreen())
        gScreenSize = QStringLiteral("%1x%2").arg(s->size().width()).arg(s->size().height());
}

void frmLogin::GetLoginDetail()
{
    lblLastLogin->setText(LoginLogic::LastLoginLine(gCompanyDb));
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
    return QWidget::eventFilter(watched, event);
}

void frmLogin::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        // No company is in use until a login: the list that follows holds
        // no connection to the file opened for this one.
        ClearCompanyState();
        if (Windows::IsRegistered(QStringLiteral("frmCompanyList")))
            Windows::Show(QStringLiteral("frmCompanyList"));
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmLogin::cmdLogin_Click()
{
    const QString name = txtUserName->text();
    const QString password = txtPassword->text();
    std::optional<LoginLogic::UserRow> user;
    try {
        user = LoginLogic::FindUser(gCompanyDb, name);
    } catch (const DbError &e) {
        ShowError(e);
        return false;
    }
    if (!user) {
        MsgBox::Show(QStringLiteral("Invalid Password"), MsgBox::vbInformation, QStringLiteral("Login Info"));
        txtPassword->setFocus();
        if (name.isEmpty() || password.isEmpty())
            MsgBox::Show(QStringLiteral("Complete Information"), MsgBox::vbInformation, QStringLiteral("ok"));
        return false;
    }
    if (!LoginLogic::PasswordMatches(*user, password)) {
        MsgBox::Show(QStringLiteral("Invalid Password"), MsgBox::vbInformation, QStringLiteral("Login Info"));
        return false;
    }
    qint64 loginNo = 0;
    try {
        loginNo = LoginLogic::AppendLoginRow(gCompanyDb, user->userId, Clock::now());
    } catch (const DbError &e) {
        ShowError(e);
        return false;
    }
    if (MakerService::IsOnline()) {
        try {
            MakerService::RefreshMainVideos(gPackageDb, m_partnerNo);
        } catch (...) {
        }
    }
    gLoginNo = loginNo;
    gLoginPosition = user->position;
    auto *main = qobject_cast<MDIForm1 *>(gMainWindow);
    if (main) {
        if (QAction *a = main->menuAction(QStringLiteral("mnuPosition")))
            a->setVisible(user->position == QLatin1String("SUPER USER"));
        main->MnuItemEnable();
    }
    try {
        LoginLogic::LoadYearGlobals(gCompanyDb);
        // Freeze dates applied in an earlier run hold for this one too.
        LoadFreezeDates(gCompanyDb);
    } catch (...) {
    }
    if (main) {
        if (QAction *a = main->menuAction(QStringLiteral("mnuDeleteCompany")))
            a->setEnabled(false);
        if (QAction *a = main->menuAction(QStringLiteral("File")))
            a->setVisible(false);
    }
    LoginLogic::LoadUserGlobals(*user);
    try {
        LoginLogic::LoadCompanyGlobals(gCompanyDb);
    } catch (...) {
    }
    if (main)
        main->setWindowTitle(LoginLogic::MainCaption(LoginLogic::ProgramName()));
    try {
        LoginLogic::LoadMailSender(gCompanyDb, gDbInfoDb);
    } catch (...) {
    }
    try {
        Rights::ApplyAtLogin();
    } catch (...) {
    }
    if (Windows::IsRegistered(QStringLiteral("frmCalender")))
        Windows::Show(QStringLiteral("frmCalender"));
    // The diary's "Always show this at Startup".
    try {
        if (gCompanyDb.scalar(QStringLiteral("SELECT DiaryAtStartup FROM Options LIMIT 1")).toString() == QLatin1String("Y"))
            Windows::Show(QStringLiteral("frmWriteDiary"));
    } catch (...) {
    }
    Windows::Close(this);
    // Books an earlier release kept: what it left in them that the shop must
    // put right, told once.
    try {
        const QString told = LoginLogic::FirstOpenNotice(gCompanyDb);
        if (!told.isEmpty())
            MsgBox::Show(told, MsgBox::vbInformation, QString());
    } catch (const std::exception &e) {
        ShowError(e);
    }
    return true;
}
