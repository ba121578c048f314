/*
 * Edits the stored data path, the backup folder and the backup switch. The constructor builds the
 * controls and fills them through GetOptions; a path then changes by the folder picker or, for the
 * data path after F2, by typing. Nothing is stored until Apply, which writes all three values in
 * one call, closes the window and lets an open company list read its path and files again. Closing
 * by the button or Escape drops the edits.
 */
#include "company/frmChangeDatabasePath.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/modSystem.h"
#include "company/frmCompanyList.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyPaths.h"

GARNAVO_REGISTER_WINDOW(frmChangeDatabasePath)

frmChangeDatabasePath::frmChangeDatabasePath(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChangeDatabasePath"));
    setWindowTitle(QStringLiteral("Database Path"));
    resize(640, 300);
    auto *g = new QGridLayout(this);
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setReadOnly(true);
    txtPath->setStyleSheet(QStringLiteral("background: #d4d4d4;"));
    // The box sees a key press before this window does, so F2 and F3 are caught by a filter on it;
    // they work only while this box has the focus.
    txtPath->installEventFilter(this);
    cmdChange = new QPushButton(QStringLiteral("&Select New Path"), this);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    chkAutoBackup = new QCheckBox(QStringLiteral("Enable Automatic Backup"), this);
    chkAutoBackup->setObjectName(QStringLiteral("chkAutoBackup"));
    txtBackupPath = new QLineEdit(this);
    txtBackupPath->setObjectName(QStringLiteral("txtBackupPath"));
    txtBackupPath->setReadOnly(true);
    cmdChange1 = new QPushButton(QStringLiteral("Select New &Path"), this);
    cmdChange1->setObjectName(QStringLiteral("cmdChange1"));
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    g->addWidget(new QLabel(QStringLiteral("Set Database Path"), this), 0, 0, 1, 2);
    g->addWidget(txtPath, 1, 0);
    g->addWidget(cmdChange, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("{F2} = Change Data Path Manually     {F3} = Select Data Folder"), this), 2, 0, 1, 2);
    g->addWidget(chkAutoBackup, 3, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Auto Local Backup - Set Path Where you want to Store Auto Backup"), this), 4, 0, 1, 2);
    g->addWidget(txtBackupPath, 5, 0);
    g->addWidget(cmdChange1, 5, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cmdApply);
    row->addWidget(cmdClose);
    g->addLayout(row, 6, 0, 1, 2);
    g->setRowStretch(7, 1);
    // An empty answer from the picker leaves the path already in the box, so a cancelled choice
    // cannot blank it.
    auto browse = [this](QLineEdit *target) {
        const QString folder = PickFolder(this, QStringLiteral("My Computer"), QStringLiteral("Want to browse for Folder?"));
        if (!folder.isEmpty())
            target->setText(folder);
    };
    // browse is a local of the constructor, so the slot keeps its own copy; a reference would
    // dangle once the constructor returns.
    connect(cmdChange, &QPushButton::clicked, this, [=, this] { browse(txtPath); });
    connect(cmdChange1, &QPushButton::clicked, this, [=, this] { browse(txtBackupPath); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    GetOptions();
}

void frmChangeDatabasePath::GetOptions()
{
    // A DbError is told to the user and the boxes stay as they were, empty on first opening; the
    // window still opens.
    try {
        const CompanyPaths::PathRow row = CompanyPaths::ReadPathRow();
        txtPath->setText(row.defaultPath);
        txtBackupPath->setText(row.backupPath);
        // Only "N" and an empty value untick the box; "Y" or other text ticks it.
        chkAutoBackup->setChecked(!(row.autoBackup == QLatin1String("N") || row.autoBackup.isEmpty()));
    } catch (const DbError &e) {
        CompanyMessages::InformError(e);
    }
}

void frmChangeDatabasePath::UnlockPath()
{
    // Only the data path is unlocked; txtBackupPath stays read-only and is filled by its picker.
    txtPath->setReadOnly(false);
    txtPath->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192);"));
}

bool frmChangeDatabasePath::Apply()
{
    try {
        CompanyPaths::WriteDataPaths(txtPath->text(), txtBackupPath->text(), chkAutoBackup->isChecked());
    } catch (const std::exception &e) {
        CompanyMessages::Inform(ErrorBoxText(e));
        // The window stays open with the entered values, so the user can correct them and apply
        // again.
        return false;
    }
    CompanyMessages::Inform(QStringLiteral("Database Path Sucessfully Changed"));
    Windows::Close(this);
    // Without an open company list there is nothing to refresh, and the change still counts as
    // done.
    if (auto *list = Windows::Find<frmCompanyList>()) {
        list->pathload();
        list->FindFilesAPI();
    }
    return true;
}

bool frmChangeDatabasePath::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPath && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F2) {
            UnlockPath();
            // Returning true consumes the key, so the line edit does not handle it as well.
            return true;
        }
        if (key == Qt::Key_F3) {
            cmdChange->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmChangeDatabasePath::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
