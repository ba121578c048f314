#include "messaging/frmWhatsapp.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/HeadingFont.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "masters/ItemsUi.h"
#include "messaging/CloudLink.h"
#include "messaging/MessagingUi.h"

GARNAVO_REGISTER_WINDOW(frmWhatsapp)

frmWhatsapp::frmWhatsapp(QWidget *parent) : CentredWindow(parent)
{
    setObjectName(QStringLiteral("frmWhatsapp"));
    setWindowTitle(QStringLiteral("Send Whatsapp "));
    auto *v = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    lblHeader = new QLabel(QStringLiteral("Send Whatsapp "), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    SetHeadingFont(lblHeader);
    lblClose = new QLabel(QStringLiteral("X"), this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    lblClose->setStyleSheet(QStringLiteral("font-weight:bold;padding:2px 6px;"));
    MessagingUi::OnClick(lblClose, [this] { Windows::Close(this); });
    head->addWidget(lblHeader, 1);
    head->addWidget(lblClose);
    v->addLayout(head);
    auto *grid = new QGridLayout;
    txtMobile = new QLineEdit(this);
    txtMobile->setObjectName(QStringLiteral("txtMobile"));
    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setMinimumHeight(110);
    grid->addWidget(new QLabel(QStringLiteral("Send Whatsapp To"), this), 0, 0);
    grid->addWidget(txtMobile, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Message"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(txtMessage, 1, 1);
    grid->setRowStretch(1, 1);
    v->addLayout(grid, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    cmdSend = new QPushButton(QStringLiteral("&Send"), this);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    row->addWidget(cmdSend);
    v->addLayout(row);
    resize(480, 300);
    connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
}

QString frmWhatsapp::Link() const
{
    return CloudLink::WhatsAppLink(Settings::text(QStringLiteral("Services/WhatsAppChatHost"), QStringLiteral("api.whatsapp.com")),
                                   txtMobile->text(), txtMessage->toPlainText());
}

void frmWhatsapp::cmdSend_Click()
{
    try {
        if (!UrlOpener::Open(Link()))
            MsgBox::Show(QStringLiteral("The WhatsApp link could not be opened in a browser."), MsgBox::vbInformation, QLatin1String(""));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}


