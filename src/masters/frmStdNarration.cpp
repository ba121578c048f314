/*
 * Keeps one entry form for narrations above a grid of the stored ones. m_heldId decides what the
 * form does: 0 saves a new narration, a positive id rewrites that one. OpenRow fills the form from
 * the database and holds the id; cmdSave_Click and cmdDelete_Click act on that id, set it back to
 * 0 and refill the grid through loader. Each of the three calls SettleForm last, once the boxes
 * have their final contents. Closing acts on the context word in txtEntryFocus.
 */
#include "masters/frmStdNarration.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MasterWindowParts.h"
#include "masters/MastersUi.h"
#include "masters/MasterHandBack.h"
#include "masters/StdNarrations.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmStdNarration)


frmStdNarration::frmStdNarration()
{
    setObjectName(QStringLiteral("frmStdNarration"));
    setWindowTitle(QStringLiteral("Standard Narration"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = MastersUi::Header(this, QStringLiteral("STANDARD NARRATION"));
    outer->addWidget(lblHeader);

    auto *entry = new QGroupBox(this);
    entry->setObjectName(QStringLiteral("fraEntry"));
    auto *el = new QGridLayout(entry);
    txtStdNarrationName = new QLineEdit(entry);
    txtStdNarrationName->setObjectName(QStringLiteral("txtStdNarrationName"));
    cboEntry = new QComboBox(entry);
    cboEntry->setObjectName(QStringLiteral("cboEntry"));
    cboEntry->addItems(StdNarrations::EntryKinds());
    cmdSave = new QPushButton(QStringLiteral("&Save"), entry);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    el->addWidget(new QLabel(QStringLiteral("Narration"), entry), 0, 0);
    el->addWidget(txtStdNarrationName, 0, 1, 1, 2);
    el->addWidget(new QLabel(QStringLiteral("Entry"), entry), 1, 0);
    el->addWidget(cboEntry, 1, 1);
    el->addWidget(cmdSave, 1, 2);
    el->setColumnStretch(1, 1);
    outer->addWidget(entry);

    auto *listFrame = new QGroupBox(this);
    listFrame->setObjectName(QStringLiteral("fraList"));
    auto *ll = new QGridLayout(listFrame);
    txtSearch = new QLineEdit(listFrame);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch1 = new QLineEdit(listFrame);
    txtSearch1->setObjectName(QStringLiteral("txtSearch1"));
    ll->addWidget(txtSearch, 0, 0);
    ll->addWidget(txtSearch1, 0, 1);
    Lv1 = new LynxGrid(listFrame);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setMinRowHeight(200);
    Lv1->setThemeStyle(7);
    Lv1->setBackColorBkg(0xFFFFFF);
    // Width 0 keeps the id out of sight while the cell still exists; OpenRow reads the key from
    // it, so this must stay column 0.
    Lv1->AddColumn(QStringLiteral("ID"), 0);
    Lv1->AddColumn(QStringLiteral("Narration"), 3800);
    Lv1->AddColumn(QStringLiteral("Entry"), 2500);
    Lv1->setRedraw(true);
    ll->addWidget(Lv1, 1, 0, 1, 2);
    ll->addWidget(new QLabel(QStringLiteral("Double Click on any item salt to Update or delete"), listFrame), 2, 0);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), listFrame);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    ll->addWidget(cmdDelete, 2, 1, Qt::AlignRight);
    outer->addWidget(listFrame, 1);

    // These two boxes are never shown to the user. They carry values: the id last opened or saved,
    // and the context word that closeEvent reads.
    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    txtStdNarrationID = new QLineEdit(hidden);
    txtStdNarrationID->setObjectName(QStringLiteral("txtStdNarrationID"));
    txtEntryFocus = new QLineEdit(hidden);
    txtEntryFocus->setObjectName(QStringLiteral("txtEntryFocus"));
    hl->addWidget(txtStdNarrationID);
    hl->addWidget(txtEntryFocus);
    hidden->hide();
    outer->addWidget(hidden);

    // Centred in the main window's client area.
    MasterWindowParts::InstallMasterFrame(this, 2);
    connect(cmdSave, &QPushButton::clicked, this, &frmStdNarration::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmStdNarration::cmdDelete_Click);
    connect(Lv1, &LynxGrid::DblClick, this, [this] {
        // A record opened over the form being filled: what was typed goes
        // only after Yes.
        if (Lv1->Rows() > 0 && Windows::MayDropEntry(this))
            OpenRow(Lv1->Row());
    });
    // Only these two boxes are watched, and eventFilter relies on it: whatever is not the name box
    // is taken to be the entry list.
    txtStdNarrationName->installEventFilter(this);
    cboEntry->installEventFilter(this);

    cboEntry->setCurrentIndex(0);
    // Nothing is held yet, so there is nothing to delete until OpenRow succeeds.
    cmdDelete->setEnabled(false);
    loader();
    resize(560, 520);
    Windows::GuardForm(this, {txtSearch, txtSearch1});
}

// The columns are fitted after the base class has handled the new size, and again on each later
// resize.
void frmStdNarration::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Lv1->ColForceFit();
}

// Builds all rows before touching the grid, so a failed read leaves the rows already shown. The
// order id, text, entry must match the columns added in the constructor.
void frmStdNarration::loader()
{
    try {
        QList<QStringList> rows;
        for (const StdNarrations::Narration &n : StdNarrations::AllNarrations(gCompanyDb))
            rows << QStringList{QString::number(n.id), n.text, n.entry};
        MasterWindowParts::FillGrid(Lv1, rows);
    } catch (const std::exception &e) {
        // Repainting is switched on again here, so a failure while filling cannot leave the grid
        // frozen.
        Lv1->setRedraw(true);
        ShowError(e);
    }
}

// The id and the caption change together; the caption only tells the user the mode, while the code
// decides by m_heldId.
void frmStdNarration::toSaveMode()
{
    m_heldId = 0;
    cmdSave->setText(QStringLiteral("&Save"));
}

// Saves under m_heldId, with the last argument telling SaveNarration whether this is a change. On
// an empty result or an exception the method returns before toSaveMode, so the typed text and the
// held id stay and the user can try again.
void frmStdNarration::cmdSave_Click()
{
    if (txtStdNarrationName->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Fill Up Narration Name"), MsgBox::vbInformation, QString());
        txtStdNarrationName->setFocus();
        return;
    }
    bool updated = false;
    try {
        const std::optional<qint64> id =
            StdNarrations::SaveNarration(gCompanyDb, StdNarrations::Narration{m_heldId, txtStdNarrationName->text(), cboEntry->currentText()}, m_heldId > 0);
        // No id means nothing was saved; the method ends without a message of its own.
        if (!id)
            return;
        // The narration held is rewritten under its own key; one deleted
        // meanwhile is saved as a new one.
        updated = m_heldId > 0 && *id == m_heldId;
        // Must be worked out before toSaveMode sets m_heldId to 0. Holding 7 and getting 7 back
        // reports an update; holding 7 and getting 12 back reports an addition.
        txtStdNarrationID->setText(QString::number(*id));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    toSaveMode();
    MsgBox::Show(updated ? QStringLiteral("Std. Narration has been Updated") : QStringLiteral("Std. Narration has been Added"),
                 MsgBox::vbInformation);
    loader();
    txtStdNarrationName->clear();
    txtStdNarrationName->setFocus();
    Windows::SettleForm(this);
}

// Reads the narration afresh by its id instead of copying the grid cells, so a change made since
// the last loader is seen. A row whose narration is gone opens nothing and leaves the form as it
// was.
void frmStdNarration::OpenRow(int row)
{
    try {
        const std::optional<StdNarrations::Narration> n = StdNarrations::LoadNarration(gCompanyDb, Lv1->CellText(row, 0).toLongLong());
        if (!n)
            return;
        m_heldId = n->id;
        txtStdNarrationID->setText(QString::number(n->id));
        txtStdNarrationName->setText(n->text);
        // MatchFixedString compares whole texts without regard to case, so a stored kind that
        // differs only in capitals is still found.
        const int i = cboEntry->findText(n->entry, Qt::MatchFixedString);
        if (i >= 0)
            cboEntry->setCurrentIndex(i);
        cmdDelete->setEnabled(true);
        cmdSave->setText(QStringLiteral("&Update"));
        Windows::SettleForm(this);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmStdNarration::cmdDelete_Click()
{
    // The button can still be enabled after a save, when m_heldId is already 0; this check makes
    // such a click do nothing.
    if (m_heldId <= 0)
        return;
    if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Std Narration"), MsgBox::vbYesNo | MsgBox::vbQuestion, QString()) !=
        MsgBox::vbYes) {
        txtStdNarrationName->setFocus();
        return;
    }
    try {
        StdNarrations::DeleteNarration(gCompanyDb, m_heldId);
    } catch (const std::exception &e) {
        // The held id is kept on failure, so the narration stays open and the deletion can be
        // repeated.
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Std Narration Delete"), MsgBox::vbInformation, QString());
    toSaveMode();
    txtStdNarrationName->clear();
    txtStdNarrationName->setFocus();
    cmdDelete->setEnabled(false);
    loader();
    Windows::SettleForm(this);
}

// Enter walks the form: from the name to the entry list, from there to the save button. Returning
// true swallows the key, so the box itself never sees it.
bool frmStdNarration::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            (watched == txtStdNarrationName ? static_cast<QWidget *>(cboEntry) : cmdSave)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The hand-back runs before the base class handles the close. For BANKENTRY any exception is
// dropped, so a failed reload cannot stop this window from closing.
void frmStdNarration::closeEvent(QCloseEvent *event)
{
    const QString word = txtEntryFocus->text();
    if (word == QLatin1String("BANKENTRY")) {
        // The bank entry screen reloads its narrations of its current type;
        // while that screen is not open there is nothing to reload.
        try {
            if (QWidget *bank = Windows::Find(QStringLiteral("frmBankEntry")))
                Windows::Call(bank, "LoadAllRemarks");
        } catch (...) {
        }
    } else {
        MasterHandBack::Run(QStringLiteral("frmStdNarration"), word, QString());
    }
    QWidget::closeEvent(event);
}
