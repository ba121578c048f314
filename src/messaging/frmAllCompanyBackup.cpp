#include "messaging/frmAllCompanyBackup.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/LoginState.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "masters/ItemsUi.h"
#include "messaging/BackupArchive.h"
#include "messaging/BackupMail.h"
#include "messaging/MessagingUi.h"

GARNAVO_REGISTER_WINDOW(frmAllCompanyBackup)

frmAllCompanyBackup::frmAllCompanyBackup(QWidget *parent) : CentredWindow(parent)
{
    setObjectName(QStringLiteral("frmAllCompanyBackup"));
    setWindowTitle(QStringLiteral("Send Email Backup to All Companies"));
    auto *v = new QVBoxLayout(this);
    lblClose = MessagingUi::TitleStrip(this, QStringLiteral("Send Email Backup to All Companies"));
    v->addWidget(lblClose);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Look in Data Path : "), this));
    txtDefaultPath = new QLineEdit(this);
    txtDefaultPath->setObjectName(QStringLiteral("txtDefaultPath"));
    pathRow->addWidget(txtDefaultPath, 1);
    v->addLayout(pathRow);
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setHeaderLabels({QStringLiteral("Company"), QStringLiteral("ID"), QStringLiteral("Path"), QStringLiteral("F.Y"),
                          QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("FullFinYear")});
    for (int c : {1, 2, 4, 5, 6})
        Lv1->setColumnHidden(c, true);
    Lv1->setColumnWidth(0, 320);  // 4800 twips
    Lv1->setColumnWidth(3, 80);   // 1200 twips
    Lv1->installEventFilter(this);
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    v->addWidget(Lv1, 1);
    auto *row = new QHBoxLayout;
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    lblCount = new QLabel(QStringLiteral("Count : 0"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    cmdSubmit = new QPushButton(QStringLiteral("&Send Email"), this);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    row->addWidget(chkSelectAll);
    row->addWidget(lblCount);
    row->addStretch(1);
    row->addWidget(cmdSubmit);
    v->addLayout(row);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setVisible(false);
    v->addWidget(ProgressBar2);
    resize(520, 420);

    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < Lv1->topLevelItemCount(); ++i)
            SetTicked(i, on);
    });
    connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
    connect(txtDefaultPath, &QLineEdit::returnPressed, this, [this] { GetLoadAllCompany(); });

    try {
        txtDefaultPath->setText(AllCompanyBackup::DefaultDataPath(gCatalogDb));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
    GetLoadAllCompany();
}

void frmAllCompanyBackup::SetTicked(int row, bool on)
{
    if (QTreeWidgetItem *it = Lv1->topLevelItem(row))
        it->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void frmAllCompanyBackup::GetLoadAllCompany()
{
    Lv1->clear();
    m_entries.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AllCompanyBackup::Found found = AllCompanyBackup::Search(txtDefaultPath->text());
    QApplication::restoreOverrideCursor();
    m_entries = found.entries;
    for (const AllCompanyBackup::Entry &e : m_entries) {
        auto *it = new QTreeWidgetItem(Lv1, {e.company, e.dbFile, e.folder, e.startText, e.address, e.city, e.fullYear});
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }
    lblCount->setText(QStringLiteral("Count : ") + QString::number(m_entries.size()));
    if (!found.walkError.isEmpty()) {
        // The walk's own form: no blank after the line break, the program's title.
        const int number = found.walkError.startsWith(QLatin1String("Path not found")) ? 76 : 70;
        MsgBox::Show(QStringLiteral("Error %1\n").arg(number) + found.walkError, MsgBox::vbInformation);
    }
    if (!found.readErrors.isEmpty())
        MsgBox::Show(found.readErrors.first(), MsgBox::vbInformation, QLatin1String(""));
}

void frmAllCompanyBackup::cmdSubmit_Click()
{
    QList<AllCompanyBackup::Entry> ticked;
    for (int i = 0; i < Lv1->topLevelItemCount() && i < m_entries.size(); ++i)
        if (Lv1->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << m_entries.at(i);
    if (ticked.isEmpty()) {
        MsgBox::Show(QStringLiteral("Select Firm Name"), MsgBox::vbInformation, QLatin1String(""));
        return;
    }
    const SmtpMailSender::Sender sender = BackupMail::RunSender(gDbInfoDb);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto progress = [this](int p) {
        ProgressBar2->setVisible(true);
        ProgressBar2->setValue(p);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    auto onMail = [this](const AllCompanyBackup::Entry &, const QString &, const SmtpMailSender::Result &r) {
        QApplication::restoreOverrideCursor();
        if (r.outcome == SmtpMailSender::Outcome::Sent) {
            MsgBox::Show(SmtpMailSender::SuccessText(), MsgBox::vbInformation, SmtpMailSender::SuccessTitle());
            ProgressBar2->setVisible(false);
        } else {
            ShowWebFailure(r.error.isEmpty() ? SmtpMailSender::FailureText() : r.error, r.cancelled);
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    try {
        const auto outcome = AllCompanyBackup::Run(ticked, sender, gPackageDb, LoginLogic::ProgramName(), onMail, progress);
        QApplication::restoreOverrideCursor();
        if (outcome == AllCompanyBackup::RunOutcome::Refused)
            MsgBox::Show(SmtpMailSender::ReceiverMessage(), MsgBox::vbCritical);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        MsgBox::Show(ErrorBoxText(e), MsgBox::vbOKOnly);
    }
}



bool frmAllCompanyBackup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Lv1->topLevelItemCount() > 0) {
            cmdSubmit->setFocus();
            return true;
        }
    }
    return CentredWindow::eventFilter(watched, event);
}
