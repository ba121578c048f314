/*
 * Lists the backup archives of a folder and restores the chosen one, either into a named company
 * folder or as the company the archive holds. GetLoadAllCompany fills m_backups and Lv1 from the
 * folder in txtPath, and PickArchive puts a file from elsewhere at the top of both. The button, a
 * double click, Enter in the list and PickArchive lead to RestoreSelected, which hands over to
 * restoreAsItsCompany when txtSelectedPath is empty. Both paths ask before they restore and end in
 * tellOutcome on success. Row n of Lv1 has to stay entry n of m_backups, because the row number
 * picks the file.
 */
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
#include "common/ProgramFolder.h"
#include <QtCore/QFileInfo>
#include <optional>

GARNAVO_REGISTER_WINDOW(frmRestore)

namespace {
const QString kRestoreTitle = QStringLiteral("Restore My Data");

// Makes one row of Lv1 without a parent: the caller inserts it, and the tree then owns it. Both
// GetLoadAllCompany and PickArchive use it, so listed and picked files look the same.
QTreeWidgetItem *backupItem(const BackupRestore::BackupFile &b)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, b.madeAt.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")));
    item->setText(1, BackupRestore::SizeText(b.size));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(2, b.fileName);
    // The file name column shows the bare name, so the tooltip is where two files of the same name
    // in different folders can be told apart.
    item->setToolTip(2, b.path);
    return item;
}
}

// Builds the window with nothing listed. The caller first fills the path and company boxes and
// then calls GetLoadAllCompany, which reads txtPath.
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
    // Shown but not typed in, because its text decides the kind of restore: RestoreSelected
    // restores into this folder when it is filled and takes the company from the archive when it
    // is empty.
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
    // Lets eventFilter see the list's key presses before the tree does, so that Enter on a row
    // restores it.
    Lv1->installEventFilter(this);
    v->addWidget(Lv1, 1);

    auto *row = new QHBoxLayout;
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setWordWrap(true);
    cmdPick = new QPushButton(QStringLiteral("&Pick Backup File..."), this);
    cmdPick->setObjectName(QStringLiteral("cmdPick"));
    cmdPick->setToolTip(QStringLiteral("Restore a backup archive from another folder or a pen drive"));
    cmdRestore = new QPushButton(QStringLiteral("&Restore"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    row->addWidget(lblCount, 1);
    row->addWidget(cmdPick);
    row->addWidget(cmdRestore);
    row->addWidget(cmdClose);
    v->addLayout(row);
    resize(640, 400);

    connect(txtPath, &QLineEdit::returnPressed, this, [this] { GetLoadAllCompany(); });
    connect(cmdPick, &QPushButton::clicked, this, [this] { PickArchive(); });
    connect(cmdRestore, &QPushButton::clicked, this, [this] { RestoreSelected(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // The clicked item isn't passed on: RestoreSelected reads the current row, which the double
    // click has already set.
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { RestoreSelected(); });
}

// Refills the list from the disk. The tree is cleared and m_backups replaced together, and the
// rows are added in the order of ListBackups, which keeps row numbers and list entries in step. A
// file that PickArchive added from another folder drops out here.
void frmRestore::GetLoadAllCompany()
{
    Lv1->clear();
    const QString folder = txtPath->text().trimmed();
    m_backups = BackupRestore::ListBackups(folder);
    for (const BackupRestore::BackupFile &b : m_backups) {
        Lv1->addTopLevelItem(backupItem(b));
    }
    // With no backups there is no row to select, so the method leaves before it touches row 0, and
    // Restore stays disabled until a later listing or PickArchive enables it.
    if (m_backups.isEmpty()) {
        lblCount->setText(QStringLiteral("No backups in ") + folder);
        cmdRestore->setEnabled(false);
        return;
    }
    // The count goes in before the folder: a folder name that itself holds "%1" is then put in
    // last and is not expanded again.
    lblCount->setText(QStringLiteral("%1 backup(s) in %2").arg(m_backups.size()).arg(folder));
    cmdRestore->setEnabled(true);
    // The first row is made current and the list gets the focus, so Enter can restore it at once,
    // still after the question.
    Lv1->setCurrentItem(Lv1->topLevelItem(0));
    Lv1->setFocus();
}

// Reads the identity from the three hidden boxes. An empty name means that the opener named no
// company, and RestoreSelected then looks for the identity elsewhere.
BackupRestore::CompanyIdentity frmRestore::expectedCompany() const
{
    BackupRestore::CompanyIdentity c;
    c.name = txtCompanyName->text();
    c.yearCode = txtFYCode->text();
    c.gstin = txtGSTNo->text();
    return c;
}

// Restores the current row into the folder of txtSelectedPath. False covers no selection, a
// refused question and a failed restore alike; the user has been told of the first and the last by
// then.
bool frmRestore::RestoreSelected()
{
    // With no current item the index is -1, so the range check below also covers an empty list and
    // a list without a selection.
    const int row = Lv1->indexOfTopLevelItem(Lv1->currentItem());
    if (row < 0 || row >= m_backups.size()) {
        MsgBox::Show(QStringLiteral("Select the backup to restore."), MsgBox::vbInformation, kRestoreTitle);
        return false;
    }
    // A copy, so the archive named in the question is still the one restored should m_backups
    // change while a message box is open.
    const BackupRestore::BackupFile b = m_backups[row];
    const QString folder = txtSelectedPath->text().trimmed();
    if (folder.isEmpty())
        return restoreAsItsCompany(b);
    const QString target = CompanyPaths::CompanyFile(folder);
    // The identity is looked for in three places in turn: the hidden boxes, the books now in the
    // target folder, and the archive itself. If all three fail nothing is restored, as neither the
    // question nor Restore would have a company to go by.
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
    // The year is added only when known: name "ABC" with code "2425" reads "ABC (F.Y code 2425)",
    // and without a code just "ABC".
    const QString year = expected.yearCode.isEmpty() ? QString() : QStringLiteral(" (F.Y code %1)").arg(expected.yearCode);
    // All five values go into one arg call, which replaces the markers in a single pass; a company
    // name or path holding something like "%2" therefore stays as it is.
    const QString question = QStringLiteral("Restore the books of %1%2 from the backup of %3?\n\nBackup: %4\nInto: %5\n\n"
                                            "The books there now are kept aside in the same folder first.")
                                 .arg(expected.name, year, b.madeAt.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), b.path, target);
    if (MsgBox::Show(question, MsgBox::vbQuestion | MsgBox::vbYesNo, kRestoreTitle) != MsgBox::vbYes)
        return false;
    BackupRestore::Outcome out;
    // Override cursors stack, so this one is taken off exactly once on either way out, and before
    // the message box, which would otherwise show under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The path of the open company database goes along, or an empty string when none is open.
        out = BackupRestore::Restore(b.path, folder, expected, gCompanyDb.isOpen() ? gCompanyDb.path() : QString(),
                                     Clock::now());
    } catch (const BackupError &e) {
        QApplication::restoreOverrideCursor();
        MsgBox::Show(e.text(), MsgBox::vbExclamation, kRestoreTitle);
        return false;
    }
    QApplication::restoreOverrideCursor();
    tellOutcome(out);
    return true;
}

// Builds one message from the parts of the outcome that apply, then has the company list, if it is
// open, read its folders again. Both kinds of restore end here, so it is reached only after the
// books are in place.
void frmRestore::tellOutcome(const BackupRestore::Outcome &out)
{
    QString told = QStringLiteral("The books are restored from %1\ninto %2.").arg(out.archive, out.restored);
    if (out.newCompany)
        told += QStringLiteral("\n\nThey are a company of their own in the company list: open it from there.");
    if (!out.keptAside.isEmpty())
        told += QStringLiteral("\n\nThe books it held before are kept as %1").arg(out.keptAside);
    // Designs are mentioned only if the backup carried some and at least one was added; the
    // renamed ones are a remark on those added, so they are named only inside this block.
    if (out.designsCarried && !out.designs.added.isEmpty()) {
        told += QStringLiteral("\n\nReport designs added to %1: %2").arg(BackupArchive::DesignsFile(), out.designs.added.join(QStringLiteral(", ")));
        if (!out.designs.renamed.isEmpty())
            told += QStringLiteral("\n(a design of the same name was here already: %1)").arg(out.designs.renamed.join(QStringLiteral(", ")));
        told += QStringLiteral("\nThey are in the Customized Reports menu from the next login.");
    }
    if (!out.designsProblem.isEmpty())
        told += QStringLiteral("\n\n") + out.designsProblem;
    // A problem with the designs turns the icon into a warning, although the books themselves were
    // restored and the caller still returns true.
    MsgBox::Show(told, out.designsProblem.isEmpty() ? MsgBox::vbInformation : MsgBox::vbExclamation, kRestoreTitle);
    // The company list shows the books as they are on disk now.
    if (QWidget *list = Windows::Find(QStringLiteral("frmCompanyList")))
        Windows::Call(list, "GetLoadAllCompany");
}

// The restore when no company folder is named. The archive is unpacked before the question, since
// only its content can say which company it holds and where it would go.
bool frmRestore::restoreAsItsCompany(const BackupRestore::BackupFile &b)
{
    // What the backup holds is read first and named in the question, with
    // where it goes: the books of that company and year in the data path,
    // else a company of its own.
    QString dataPath;
    // A path row that can't be read is no reason to stop: dataPath stays empty and is handed on
    // like that.
    try {
        dataPath = CompanyPaths::ReadPathRow().defaultPath;
    } catch (const DbError &) {
    }
    // Unpacked once: the copy read for the question is the one restored.
    std::optional<BackupRestore::UnpackedBackup> backup;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The optional lets the unpacking happen inside the try while the unpacked copy lives on
        // to the end of the method, where restore uses it. A refused question or a failure drops
        // it on return.
        backup.emplace(b.path, dataPath);
    } catch (const BackupError &e) {
        QApplication::restoreOverrideCursor();
        MsgBox::Show(e.text(), MsgBox::vbExclamation, kRestoreTitle);
        return false;
    }
    QApplication::restoreOverrideCursor();
    // Bound by reference, so backup must stay filled for as long as the question is being built
    // from these two.
    const BackupRestore::CompanyIdentity &held = backup->identity();
    const QString &into = backup->companyFolder();
    QString what = held.name;
    if (!held.yearCode.isEmpty())
        what += QStringLiteral(" (F.Y code %1)").arg(held.yearCode);
    if (!held.gstin.trimmed().isEmpty())
        what += QStringLiteral(", GSTIN %1").arg(held.gstin.trimmed());
    // An empty companyFolder means there are no books to replace: the question then names the data
    // folder for a new company and leaves out the sentence about books kept aside.
    const QString where =
        into.isEmpty()
            ? QStringLiteral("Into: a new company in %1").arg(backup->dataFolder())
            : QStringLiteral("Into: %1\n\nThe books there now are kept aside in the same folder first.")
                  .arg(CompanyPaths::CompanyFile(into));
    const QString question = QStringLiteral("The backup holds the books of %1, backed up %2.\n\nBackup: %3\n%4\n\n"
                                            "Restore them?")
                                 .arg(what, b.madeAt.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), b.path, where);
    if (MsgBox::Show(question, MsgBox::vbQuestion | MsgBox::vbYesNo, kRestoreTitle) != MsgBox::vbYes)
        return false;
    BackupRestore::Outcome out;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // No expected company is passed here, unlike in RestoreSelected: the identity comes from
        // the unpacked backup.
        out = backup->restore(gCompanyDb.isOpen() ? gCompanyDb.path() : QString(), Clock::now());
    } catch (const BackupError &e) {
        QApplication::restoreOverrideCursor();
        MsgBox::Show(e.text(), MsgBox::vbExclamation, kRestoreTitle);
        return false;
    }
    QApplication::restoreOverrideCursor();
    tellOutcome(out);
    return true;
}

bool frmRestore::PickArchive()
{
    // The dialog starts in the folder of txtPath, or in the program's Backup folder when that box
    // is blank.
    const QString start = txtPath->text().trimmed().isEmpty() ? ProgramFolder::path(QStringLiteral("Backup")) : txtPath->text().trimmed();
    const QString picked = FileDialogs::OpenFile(this, QStringLiteral("Pick the backup to restore"), start,
                                                 QStringLiteral("Backups (*.zip)"));
    if (picked.isEmpty())
        return false;
    const QFileInfo f(picked);
    // A folder or a path with no file behind it stops here, before the list is touched.
    if (!f.isFile()) {
        MsgBox::Show(QStringLiteral("The backup is not there: ") + f.absoluteFilePath(), MsgBox::vbExclamation, kRestoreTitle);
        return false;
    }
    BackupRestore::BackupFile b;
    // The absolute path is the key by which the loop below finds a file that is already listed.
    b.path = f.absoluteFilePath();
    b.fileName = f.fileName();
    b.size = f.size();
    b.madeAt = BackupRestore::MadeAt(b.path);
    // Listed first, so the window shows what is being restored.
    for (qsizetype i = m_backups.size() - 1; i >= 0; --i)
        if (m_backups[i].path == b.path) {
            m_backups.removeAt(i);
            // takeTopLevelItem gives up the tree's ownership of the row, so it has to be deleted
            // here.
            delete Lv1->takeTopLevelItem(int(i));
        }
    m_backups.prepend(b);
    QTreeWidgetItem *item = backupItem(b);
    Lv1->insertTopLevelItem(0, item);
    Lv1->setCurrentItem(item);
    // GetLoadAllCompany may have disabled the button over an empty folder; now there is a row to
    // restore.
    cmdRestore->setEnabled(true);
    // No folder is named here, as the picked file may come from another one than the rest.
    lblCount->setText(QStringLiteral("%1 backup(s)").arg(m_backups.size()));
    return RestoreSelected();
}

bool frmRestore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // Return is the main key and Enter the one on the number pad. The true below ends the
        // event here, so the tree doesn't handle the key as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            RestoreSelected();
            return true;
        }
    }
    return CentredWindow::eventFilter(watched, event);
}
