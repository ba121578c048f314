#include "messaging/frmBackupEmail.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/LoginState.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ItemsUi.h"
#include "messaging/BackupMail.h"
#include "messaging/MessagingUi.h"

GARNAVO_REGISTER_WINDOW(frmBackupEmail)

frmBackupEmail::frmBackupEmail(QWidget *parent) : CentredWindow(parent)
{
    setObjectName(QStringLiteral("frmBackupEmail"));
    setWindowTitle(QStringLiteral("E-Mail Details"));
    auto *v = new QVBoxLayout(this);
    lblClose = MessagingUi::TitleStrip(this, QStringLiteral("E-mail Details"));
    v->addWidget(lblClose);
    auto *grid = new QGridLayout;
    auto box = [this](const char *name) { return MessagingUi::Box(this, name); };
    txtToEmail = box("txtToEmail");
    txtCcEmail = box("txtCcEmail");
    txtSubject = box("txtSubject");
    grid->addWidget(new QLabel(QStringLiteral("To "), this), 0, 0);
    grid->addWidget(txtToEmail, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cc"), this), 1, 0);
    grid->addWidget(txtCcEmail, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Subject"), this), 2, 0);
    grid->addWidget(txtSubject, 2, 1);
    v->addLayout(grid);

    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(QStringLiteral("Email Body"), this));
    cboFont = new QComboBox(this);
    cboFont->setObjectName(QStringLiteral("cboFont"));
    cboFont->setEditable(true);
    cboFont->addItems(QFontDatabase::families());
    if (cboFont->count() > 0)
        cboFont->setCurrentIndex(0);
    cboFont->setEditText(QStringLiteral("Verdana"));
    cboSize = new QComboBox(this);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    cboSize->setEditable(true);
    for (int s = 8; s <= 40; ++s)
        cboSize->addItem(QString::number(s));
    cboSize->setCurrentIndex(0);
    cmdFontBold = new QPushButton(QStringLiteral("B"), this);
    cmdFontBold->setObjectName(QStringLiteral("cmdFontBold"));
    cmdFontItalic = new QPushButton(QStringLiteral("I"), this);
    cmdFontItalic->setObjectName(QStringLiteral("cmdFontItalic"));
    cmdFontColour = new QPushButton(QStringLiteral("A"), this);
    cmdFontColour->setObjectName(QStringLiteral("cmdFontColour"));
    fontRow->addWidget(cboFont, 1);
    fontRow->addWidget(cboSize);
    for (QPushButton *b : {cmdFontBold, cmdFontItalic, cmdFontColour}) {
        b->setFixedWidth(28);
        b->setToolTip(QStringLiteral("The mail carries the backup table; the body is not sent."));
        fontRow->addWidget(b);
    }
    v->addLayout(fontRow);
    txtBody = new QTextEdit(this);
    txtBody->setObjectName(QStringLiteral("txtBody"));
    txtBody->setToolTip(QStringLiteral("The mail carries the backup table; this text is not sent."));
    txtBody->setMinimumHeight(70);
    v->addWidget(txtBody, 1);

    auto *attachRow = new QHBoxLayout;
    auto *attachCol = new QVBoxLayout;
    attachCol->addWidget(new QLabel(QStringLiteral("Attachment"), this));
    lvAttach = new QListWidget(this);
    lvAttach->setObjectName(QStringLiteral("lvAttach"));
    lvAttach->setMinimumHeight(70);
    lvAttach->installEventFilter(this);
    attachCol->addWidget(lvAttach);
    attachRow->addLayout(attachCol, 1);
    auto *attachButtons = new QVBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    attachButtons->addStretch(1);
    attachButtons->addWidget(cmdAdd);
    attachButtons->addWidget(cmdRemove);
    attachRow->addLayout(attachButtons);
    v->addLayout(attachRow, 1);

    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setVisible(false);
    v->addWidget(ProgressBar2);
    auto *sendRow = new QHBoxLayout;
    sendRow->addStretch(1);
    cmdSend = new QPushButton(QStringLiteral("&Send"), this);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    sendRow->addWidget(cmdSend);
    v->addLayout(sendRow);
    resize(560, 470);

    txtToEmail->setText(gMailUser);
    MessagingUi::EnterMovesOn({txtToEmail, txtCcEmail, txtSubject, txtBody});
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
}

void frmBackupEmail::AddAttachment(const QString &path)
{
    lvAttach->addItem(path);
}

QStringList frmBackupEmail::Attachments() const
{
    QStringList l;
    for (int i = 0; i < lvAttach->count(); ++i)
        l << lvAttach->item(i)->text();
    return l;
}

void frmBackupEmail::txtSubject_setText(const QString &text)
{
    txtSubject->setText(text);
}

void frmBackupEmail::cmdAdd_Click()
{
    const QString file = FileDialogs::OpenFile(this, QStringLiteral("Attachment"), QString(), QStringLiteral("All files (*)"));
    if (!file.isEmpty())
        AddAttachment(file);
}

void frmBackupEmail::RemoveSelected()
{
    const int row = lvAttach->currentRow();
    if (row >= 0 && row < lvAttach->count())
        delete lvAttach->takeItem(row);
}

void frmBackupEmail::cmdSend_Click()
{
    if (txtToEmail->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Enter Email ID"), MsgBox::vbInformation);
        txtToEmail->setFocus();
        return;
    }
    if (txtSubject->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Enter Subject"), MsgBox::vbInformation);
        txtSubject->setFocus();
        return;
    }
    SendMailmod();
}

SmtpMailSender::Result frmBackupEmail::SendMailmod()
{
    return MessagingUi::SendAndReport(ProgressBar2, [this] {
        return BackupMail::AttachmentMail(gCompanyDb, gPackageDb, txtToEmail->text(), txtSubject->text(), Attachments(),
                                          LoginLogic::ProgramName());
    });
}



bool frmBackupEmail::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvAttach && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        RemoveSelected();
        return true;
    }
    return CentredWindow::eventFilter(watched, event);
}
