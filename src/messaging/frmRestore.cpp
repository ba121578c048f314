#include "messaging/frmRestore.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "company/modCompanyPaths.h"

GARNAVO_REGISTER_WINDOW(frmRestore)

namespace {
const QString kRestoreTitle = QStringLiteral("Restore My Data");
}

frmRestore::frmRestore(QWidget *parent) : CentredWindow(parent)
{
    setObjectName(QStringLiteral("frmRestore"));
    setWindowTitle(kRestoreTitle);
    auto *v = new QVBoxLayout(this);
    lblClose = MessagingUi::TitleStrip(this, QStringLiteral("RESTORE MY DATA"));
    v->addWidget(lblClose);
    lblCompany = new QLabel(this);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    QFont f = lblCompany->font();
    f.setBold(true);
    lblCompany->setFont(f);
    v->addWidget(lblCompany);

    auto *paths = new QGridLayout;
    txtSelectedPath = MessagingUi::Box(this, "txtSelectedPath");
    txtSelectedPath->setReadOnly(true);
    txtPath = MessagingUi::Box(this, "txtPath");
    txtPath->setToolTip(QStringLiteral("The folder of the backups: type another (a pen drive) and press Enter"));
    paths->addWidget(new QLabel(QStringLiteral("Company Folder : "), this), 0, 0);
    paths->addWidget(txtSelectedPath, 0, 1);
    paths->addWidget(new QLabel(QStringLiteral("Backups In : "), this), 1, 0);
    paths->addWidget(txtPath, 1, 1);
    v->addLayout(paths);
    // The company the backups must belong to, as the list named it.
    txtCompanyName = MessagingUi::Box(this, "txtCompanyName");
    txtFYCode = MessagingUi::Box(this, "txtFYCode");
    txtGSTNo = MessagingUi::Box(this, "txtGSTNo");
    for (QLineEdit *e : {txtCompanyName, txtFYCode, txtGSTNo})
        e->hide();

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setHeaderLabels({QStringLiteral("Backup Date"), QStringLiteral("Size"), QStringLiteral("File")});
    Lv1->setColumnWidth(0, 150);
    Lv1->setColumnWidth(1, 80);
    Lv1->header()->setStretchLastSection(true);
    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    Lv1->installEventFilter(this);
    v->addWidget(Lv1, 1);

    auto *row = new QHBoxLayout;
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setWordWrap(true);
    cmdRestore = new QPushButton(QStringLiteral("&Restore"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    row->addWidget(lblCount, 1);
    row->addWidget(cmdRestore);
    row->addWidget(cmdClose);
    v->addLayout(row);
    resize(640, 400);

    connect(txtPath, &QLineEdit::returnPressed, this, [this] { GetLoadAllCompany(); });
    connect(cmdRestore, &QPushButton::clicked, this, [this] { RestoreSelected(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { RestoreSelected(); });
}

void frmRestore::GetLoadAllCompany()
{
    Lv1->clear();
    const QString folder = txtPath->text().trimmed();
    m_backups = BackupRestore::ListBackups(folder);
    for (const BackupRestore::BackupFile &b : m_backups) {
        auto *item = new QTreeWidgetItem(Lv1);
        item->setText(0, b.madeAt.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")));
        item->setText(1, BackupRestore::SizeText(b.size));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, b.fileName);
        item->setToolTip(2, b.path);
    }
    if (m_backups.isEmpty()) {
        lblCount->setText(QStringLiteral("No backups in ") + folder);
        cmdRestore->setEnabled(false);
        return;
    }
    lblCount->setText(QStringLiteral("%1 backup(s) in %2").arg(m_backups.size()).arg(folder));
    cmdRestore->setEnabled(true);
    Lv1->setCurrentItem(Lv1->topLevelItem(0));
    Lv1->setFocus();
}

BackupRestore::CompanyIdentity frmRestore::expectedCompany() const
{
    BackupRestore::CompanyIdentity c;
    c.name = txtCompanyName->text();
    c.yearCode = txtFYCode->text();
    c.gstin = txtGSTNo->text();
    return c;
}

bool frmRestore::RestoreSelected()
{
    const int row = Lv1->indexOfTopLevelItem(Lv1->currentItem());
    if (row < 0 || row >= m_backups.size()) {
        MsgBox::Show(QStringLiteral("Select the backup to restore."), MsgBox::vbInformation, kRestoreTitle);
        return false;
    }
    const BackupRestore::BackupFile b = m_backups[row];
    const QString folder = txtSelectedPath->text().trimmed();
    const QString target = CompanyPaths::CompanyFile(folder);
    BackupRestore::CompanyIdentity expected = expectedCompany();
    if (expected.name.isEmpty()) {
        // Books that can't say which company they are (damaged) take the
        // company of the backup chosen, which the question names.
        try {
            expected = BackupRestore::ReadIdentity(target);
        } catch (const BackupError &) {
            try {
                expected = BackupRestore::ArchiveIdentity(b.path);
            } catch (const BackupError &e) {
                MsgBox::Show(e.text() + QStringLiteral("\nThe company to restore is not known, so nothing was restored."),
                             MsgBox::vbExclamation, kRestoreTitle);
                return false;
            }
        }
    }
    const QString year = expected.yearCode.isEmpty() ? QString() : QStringLiteral(" (F.Y code %1)").arg(expected.yearCode);
    const QString question = QStringLiteral("Restore the books of %1%2 from the backup of %3?\n\nBackup: %4\nInto: %5\n\n"
                                            "The books there now are kept aside in the same folder first.")
                                 .arg(expected.name, year, b.madeAt.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), b.path, target);
    if (MsgBox::Show(question, MsgBox::vbQuestion | MsgBox::vbYesNo, kRestoreTitle) != MsgBox::vbYes)
        return false;
    BackupRestore::Outcome out;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        out = BackupRestore::Restore(b.path, folder, expected, gCompanyDb.isOpen() ? gCompanyDb.path() : QString(),
                                     Clock::now());
    } catch (const BackupError &e) {
        QApplication::restoreOverrideCursor();
        MsgBox::Show(e.text(), MsgBox::vbExclamation, kRestoreTitle);
        return false;
    }
    QApplication::restoreOverrideCursor();
    QString told = QStringLiteral("The books are restored from %1\ninto %2.").arg(out.archive, out.restored);
    if (!out.keptAside.isEmpty())
        told += QStringLiteral("\n\nThe books it held before are kept as %1").arg(out.keptAside);
    MsgBox::Show(told, MsgBox::vbInformation, kRestoreTitle);
    // The company list shows the books as they are on disk now.
    if (QWidget *list = Windows::Find(QStringLiteral("frmCompanyList")))
        Windows::Call(list, "GetLoadAllCompany");
    return true;
}

bool frmRestore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            RestoreSelected();
            return true;
        }
    }
    return CentredWindow::eventFilter(watched, event);
}
