#include "app/frmSplash.h"
#include "app/DealerPicture.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "app/AppSettings.h"
#include "app/MakerService.h"
#include "app/Updater.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

frmSplash::frmSplash()
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Garnavo"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(640, 400);

    fraNewVersion = new QFrame(this);
    fraNewVersion->setObjectName(QStringLiteral("fraNewVersion"));
    fraNewVersion->setGeometry(150, 60, 470, 320);
    fraNewVersion->setStyleSheet(QStringLiteral("#fraNewVersion{background:white;border:2px solid #1F4E79;}"));
    auto *g = new QGridLayout(fraNewVersion);
    lblProduct = new QLabel(QStringLiteral("Daily Updates Reminder"), fraNewVersion);
    lblProduct->setStyleSheet(QStringLiteral("font-size:14pt;font-weight:bold;color:#1F4E79;"));
    lblTitle = new QLabel(QStringLiteral("Real Time Benifits"), fraNewVersion);
    lblTitle->setStyleSheet(QStringLiteral("font-weight:bold;"));
    lblWhatsNew = new QLabel(fraNewVersion);
    lblWhatsNew->setWordWrap(true);
    lblNewVersion = new QLabel(fraNewVersion);
    lblCurrentVersion = new QLabel(fraNewVersion);
    Image1 = new QLabel(fraNewVersion);
    Image1->setFixedSize(120, 90);
    Image1->setScaledContents(true);
    cmdContinue = new QPushButton(QStringLiteral("Continue"), fraNewVersion);
    cmdUpdateSoftware = new QPushButton(QStringLiteral("Update Software"), fraNewVersion);
    lblClose = new QLabel(QStringLiteral("X"), fraNewVersion);
    lblClose->setCursor(Qt::PointingHandCursor);
    lblClose->installEventFilter(this);
    const std::pair<QWidget *, const char *> names[] = {
        {lblProduct, "lblProduct"},       {lblTitle, "lblTitle"},         {lblWhatsNew, "lblWhatsNew"},
        {lblNewVersion, "lblNewVersion"}, {lblCurrentVersion, "lblCurrentVersion"}, {Image1, "Image1"},
        {cmdContinue, "cmdContinue"},     {cmdUpdateSoftware, "cmdUpdateSoftware"}, {lblClose, "lblClose"}};
    for (const auto &n : names)
        n.first->setObjectName(QLatin1String(n.second));
    g->addWidget(lblProduct, 0, 0, 1, 2);
    g->addWidget(lblClose, 0, 2, Qt::AlignRight | Qt::AlignTop);
    g->addWidget(lblTitle, 1, 0, 1, 3);
    g->addWidget(lblWhatsNew, 2, 0, 1, 2);
    g->addWidget(Image1, 2, 2);
    g->addWidget(lblNewVersion, 3, 0, 1, 3);
    g->addWidget(lblCurrentVersion, 4, 0, 1, 3);
    g->addWidget(cmdContinue, 5, 0);
    g->addWidget(cmdUpdateSoftware, 5, 1);
    fraNewVersion->hide();
    cmdUpdateSoftware->hide();
    connect(cmdContinue, &QPushButton::clicked, this, &frmSplash::Leave);
    connect(cmdUpdateSoftware, &QPushButton::clicked, this, &frmSplash::cmdUpdateSoftware_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(3500);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!m_frameShown)
            Leave();
    });
    Timer1->start();

    // Loading: each step goes on past the failure of the one before.
    gAppVersion = QStringLiteral("030524");
    TestLoadPicture();
    LoadReleaseDetails();
    lblCurrentVersion->setText(QStringLiteral("Current Version : #") + gAppVersion);
    cmdUpdateSoftware->setVisible(m_updateOffered && gLatestVersion != gAppVersion);
    if (m_frameShown) {
        Timer1->stop();
        Timer1->setInterval(0);
    }
}

bool frmSplash::TestLoadPicture()
{
    const QPixmap pic = LoadDealerPicture(DealerPicture::Splash, false);
    if (pic.isNull())
        return false;
    m_background = pic;
    return true;
}

void frmSplash::LoadReleaseDetails()
{
    if (!MakerService::IsOnline())
        return;
    const auto answer = MakerService::Get(QStringLiteral("releasedetails24"), {{QStringLiteral("software"), QStringLiteral("garnavo")}});
    if (!answer || *answer == QLatin1String("null"))
        return;
    fraNewVersion->show();
    m_frameShown = true;
    const auto record = MakerService::ParseRelease(*answer);
    if (!record)
        return;
    lblTitle->setText(record->title);
    lblWhatsNew->setText(record->whatsnew);
    lblNewVersion->setText(QStringLiteral("Release Version : #") + record->version);
    gLatestVersion = record->version;
    m_updateOffered = record->askupdate == 1;
    if (record->version1 != 23) {
        MsgBox::Show(record->notification, MsgBox::vbCritical | MsgBox::vbOKOnly, QStringLiteral(" "));
        Updater::ExitProgram(0);
        return;
    }
    if (record->jpgfilename.isEmpty()) {
        gUpdateImageFile.clear();
        return;
    }
    // The picture's name comes from outside: only a bare name inside Updates.
    gUpdateImageFile = ProgramFolder::SafeFileName(record->jpgfilename);
    QPixmap pic;
    if (pic.load(ProgramFolder::path(QStringLiteral("Updates/")) + gUpdateImageFile))
        Image1->setPixmap(pic);
}

void frmSplash::Leave()
{
    if (m_left)
        return;
    m_left = true;
    Timer1->stop();
    hide();
    if (m_onLeave)
        m_onLeave();
    else if (Windows::IsRegistered(QStringLiteral("frmCompanyList")))
        Windows::Show(QStringLiteral("frmCompanyList"));
    deleteLater();
}

void frmSplash::cmdUpdateSoftware_Click()
{
    const QString mobile = InputBox::Show(QStringLiteral("Enter Your Mobile No."), QString(), QString());
    if (mobile.isEmpty())
        return;
    const auto sent = MakerService::Get(QStringLiteral("getautoupdate"),
                                        {{QStringLiteral("companyid"), AppSettings::InstallationCompanyId()},
                                         {QStringLiteral("keyno"), AppSettings::InstallationKeyNo()},
                                         {QStringLiteral("mobile"), mobile},
                                         {QStringLiteral("software"), QStringLiteral("garnavo")}});
    if (!sent) {
        ShowWebFailure(QStringLiteral("The update request could not be sent to the maker's service."), false);
        return;
    }
    Updater::GetUpdateSoftware();
}

void frmSplash::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Leave();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblClose && event->type() == QEvent::MouseButtonRelease) {
        Leave();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_background.isNull()) {
        p.drawPixmap(rect(), m_background);
        return;
    }
    QLinearGradient grad(0, 0, width(), height());
    grad.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
    grad.setColorAt(1, QColor(0x2E, 0x86, 0xC1));
    p.fillRect(rect(), grad);
    p.setPen(Qt::white);
    QFont f = font();
    f.setPointSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(20, 20, width() - 40, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Garnavo"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(22, 90, width() - 40, 30), Qt::AlignLeft,
               QStringLiteral("Accounts, orders and GST for the tailoring shop"));
}
