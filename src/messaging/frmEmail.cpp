/*
 * Collects receiver, subject, remarks and attachment for one mail and sends it. cmdSend_Click
 * checks the required boxes and then calls SendMailmod, which gives MessagingUi::SendAndReport the
 * progress bar and a function that builds the mail from the boxes through BackupMail::SummaryMail.
 */
#include "messaging/frmEmail.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/LoginState.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ItemsUi.h"
#include "messaging/BackupMail.h"
#include "messaging/MessagingUi.h"

GARNAVO_REGISTER_WINDOW(frmEmail)

frmEmail::frmEmail(QWidget *parent) : CentredWindow(parent)
{
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral("E-Mail Details"));
    auto *v = new QVBoxLayout(this);
    lblClose = MessagingUi::TitleStrip(this, QStringLiteral("E-mail Details"));
    v->addWidget(lblClose);
    auto *grid = new QGridLayout;
    auto box = [this](const char *name) { return MessagingUi::Box(this, name); };
    txtToEmail = box("txtToEmail");
    txtSubject = box("txtSubject");
    txtAttachment = box("txtAttachment");
    txtEntryType = box("txtEntryType");
    // Not placed in the grid and never shown, yet its text travels with the mail as the last field
    // of SummaryForm.
    txtEntryType->hide();
    txtBody = new QPlainTextEdit(this);
    txtBody->setObjectName(QStringLiteral("txtBody"));
    txtBody->setMinimumHeight(90);
    grid->addWidget(new QLabel(QStringLiteral("To "), this), 0, 0);
    grid->addWidget(txtToEmail, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Subject"), this), 1, 0);
    grid->addWidget(txtSubject, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Remarks"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(txtBody, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Attachment"), this), 3, 0);
    grid->addWidget(txtAttachment, 3, 1);
    // The remarks row takes the spare height when the window grows; the single-line boxes keep
    // theirs.
    grid->setRowStretch(2, 1);
    v->addLayout(grid, 1);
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
    resize(520, 330);

    // Enter moves from the receiver to the subject, the remarks and Send.
    MessagingUi::EnterMovesOn({txtToEmail, txtSubject, txtBody, cmdSend});
    connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
}

// The first empty box stops the send and gets the focus. Only emptiness is tested: a single space
// passes, and the form of the address is not looked at. An empty attachment or remarks box does
// not stop it.
void frmEmail::cmdSend_Click()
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

// Does not repeat the checks of cmdSend_Click, so a direct caller has to see to the receiver and
// subject first.
SmtpMailSender::Result frmEmail::SendMailmod()
{
    return MessagingUi::SendAndReport(ProgressBar2, [this] {
        // Filled by position, so the order must match the fields of SummaryForm. The boxes are
        // read when SendAndReport runs this function, not when it is handed over.
        BackupMail::SummaryForm f{txtToEmail->text(), txtSubject->text(), txtBody->toPlainText(), txtAttachment->text(),
                                  txtEntryType->text()};
        return BackupMail::SummaryMail(gCompanyDb, gPackageDb, f, LoginLogic::ProgramName());
    });
}


