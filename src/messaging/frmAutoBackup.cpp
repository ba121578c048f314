#include "messaging/frmAutoBackup.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/HeadingFont.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modSystem.h"
#include "masters/ItemsUi.h"
#include "messaging/BackupArchive.h"
#include "messaging/CloudLink.h"
#include "messaging/MessagingUi.h"
#include "messaging/frmBackupEmail.h"

GARNAVO_REGISTER_WINDOW(frmAutoBackup)

frmAutoBackup::frmAutoBackup(QWidget *parent) : CentredWindow(parent)
{
    setObjectName(QStringLiteral("frmAutoBackup"));
    setWindowTitle(QStringLiteral("AUTO BACKUP"));
    auto *v = new QVBoxLayout(this);
    // The title strip leaves without an archive, as Esc does.
    lblClose = MessagingUi::TitleStrip(this, QStringLiteral("Auto Backup"), [this] { LeaveWithoutBackup(); });
    v->addWidget(lblClose);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Backup Path : "), this));
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setMinimumWidth(360);
    pathRow->addWidget(txtPath, 1);
    cmdPath = new QToolButton(this);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    cmdPath->setText(QStringLiteral("..."));
    cmdPath->setToolTip(QStringLiteral("Browse for the backup folder"));
    pathRow->addWidget(cmdPath);
    v->addLayout(pathRow);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setVisible(false);
    v->addWidget(ProgressBar1);
    auto *buttons = new QHBoxLayout;
    cmdBackup = new QPushButton(QStringLiteral("&Backup"), this);
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    cmdClose = new QPushButton(QStringLiteral("&Close With Backup"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdEmailBackup = new QPushButton(QStringLiteral("@ &Email Backup"), this);
    cmdEmailBackup->setObjectName(QStringLiteral("cmdEmailBackup"));
    buttons->addWidget(cmdBackup);
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdEmailBackup);
    v->addLayout(buttons);
    resize(560, 170);

    // The default folder: one per company and year under the program's
    // Backup folder, or the one folder the catalogue names for all.
    const QString def = BackupArchive::DefaultFolder(gCompanyNameText, gFYCode);
    txtPath->setText(def + QLatin1Char('/'));
    try {
        const QString configured = BackupArchive::ConfiguredFolder(gCatalogDb);
        if (!configured.isEmpty())
            txtPath->setText(configured + QLatin1Char('/'));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }

    connect(cmdBackup, &QPushButton::clicked, this, [this] { cmdBackup_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdEmailBackup, &QPushButton::clicked, this, [this] { cmdEmailBackup_Click(); });
    connect(cmdPath, &QToolButton::clicked, this, [this] { cmdPath_Click(); });
}

QString frmAutoBackup::BackupFolder() const
{
    return txtPath->text().trimmed();
}

QString frmAutoBackup::GetDataBackup(bool announce)
{
    QString archive;
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString base = BackupArchive::BaseName(gCompanyName, gFYCode, Clock::now());
        archive = BackupArchive::Make(gCompanyDb.path(), base, BackupFolder(), [this](int p) {
            ProgressBar1->setValue(p);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }, BackupArchive::DesignsFile());
        BackupArchive::StampLastBackup(gCatalogDb, Clock::now());
        ProgressBar1->setValue(100);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowInfoError(e);
        return {};
    }
    QApplication::restoreOverrideCursor();
    ProgressBar1->setVisible(false);
    if (announce)
        MsgBox::Show(QStringLiteral("Backup Saved Sucessfully. . ."), MsgBox::vbInformation, QStringLiteral("Backup Saved"));
    return archive;
}

void frmAutoBackup::cmdBackup_Click()
{
    GetDataBackup();
}

void frmAutoBackup::cmdClose_Click()
{
    // A failed backup is reported and the company is left all the same.
    GetDataBackup();
    leave(true);
}

void frmAutoBackup::cmdEmailBackup_Click()
{
    const QString archive = GetDataBackup(false);
    if (archive.isEmpty())
        return;
    auto *mail = qobject_cast<frmBackupEmail *>(Windows::Show(QStringLiteral("frmBackupEmail")));
    if (!mail)
        return;
    mail->txtSubject_setText(QStringLiteral("Backup Date : ") + Clock::today().toString(QStringLiteral("dd-MM-yyyy")));
    mail->AddAttachment(archive);
}

void frmAutoBackup::cmdPath_Click()
{
    const QString chosen = PickFolder(this, QString(), QStringLiteral("Want to browse for Folder?"));
    if (!chosen.isEmpty())
        txtPath->setText(chosen);
}

void frmAutoBackup::LeaveWithoutBackup()
{
    leave(false);
}

void frmAutoBackup::leave(bool startSynchroniser)
{
    // The synchroniser is handed the company while its file is open here:
    // leaving closes it.
    if (startSynchroniser) {
        try {
            CloudLink::StartOnClose(gCompanyDb, gDbInfoDb, gCompanyPath);
        } catch (const DbError &) {
            // The company is left all the same; the next run rewrites the row.
        } catch (const std::exception &e) {
            MsgBox::Show(QString::fromUtf8(e.what()), MsgBox::vbInformation, QLatin1String(""));
        }
    }
    // The main window closes every window of the company (this one too),
    // closes the company's file and shows the company list. An entry the
    // user keeps there keeps the company open, and this window with it.
    QPointer<frmAutoBackup> self(this);
    m_leaving = true;
    if (gMainWindow)
        QMetaObject::invokeMethod(gMainWindow, "ReturnToCompanyList");
    else
        Windows::Close(this);
    if (self)
        m_leaving = false;
}

void frmAutoBackup::closeEvent(QCloseEvent *event)
{
    // Closed by the program (the company left, every window closed at the
    // program's end) or with no company open: the window just goes.
    if (m_leaving || !gMainWindow || !gCompanyDb.isOpen() || Windows::ClosingAll()) {
        CentredWindow::closeEvent(event);
        return;
    }
    // Closed by the user: the window stays until the company is left, so
    // an entry kept open keeps it too.
    event->ignore();
    QTimer::singleShot(0, this, [this] { LeaveWithoutBackup(); });
}

void frmAutoBackup::escapePressed()
{
    LeaveWithoutBackup();
}

void frmAutoBackup::firstShown()
{
    cmdClose->setFocus();
}
