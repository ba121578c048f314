/*
 * Shows the numbering mode of the voucher type selected in the list and stores a new one. Choosing
 * a type runs typeChosen, which reads the mode through GetVchNumber and decides whether Change is
 * open; Change in turn opens the mode box and OK, and OK stores the choice. The link below follows
 * a separate path: password check, renumbering, then a message with the result. Failures of the
 * store are caught in the slots and shown.
 */
#include "masters/frmVoucherNumbering.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/VoucherNumberingStore.h"

GARNAVO_REGISTER_WINDOW(frmVoucherNumbering)


frmVoucherNumbering::frmVoucherNumbering()
{
    setObjectName(QStringLiteral("frmVoucherNumbering"));
    setWindowTitle(QStringLiteral("VOUCHER NUMBERING"));
    auto *outer = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("VOUCHER NUMBERING"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    outer->addWidget(lblHeader);

    auto *g = new QGridLayout;
    lstVoucherType = new QListWidget(this);
    lstVoucherType->setObjectName(QStringLiteral("lstVoucherType"));
    // The texts of this list and of the mode box are also the keys handed back to
    // VoucherNumberingStore, so they can't be reworded here alone.
    lstVoucherType->addItems(VoucherNumberingStore::VoucherTypes());
    txtVoucherNumbering = new QLineEdit(this);
    txtVoucherNumbering->setObjectName(QStringLiteral("txtVoucherNumbering"));
    txtVoucherNumbering->setReadOnly(true);
    cboVoucherNumbering = new QComboBox(this);
    cboVoucherNumbering->setObjectName(QStringLiteral("cboVoucherNumbering"));
    cboVoucherNumbering->addItems(VoucherNumberingStore::Modes());
    // No mode is chosen until Change is pressed, and cmdOK_Click stores nothing at index -1.
    cboVoucherNumbering->setCurrentIndex(-1);
    cboVoucherNumbering->setEnabled(false);
    cmdChange = new QPushButton(QStringLiteral("Change"), this);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdRefreshNumbering = new QPushButton(QStringLiteral("Refresh All Voucher Numberings"), this);
    cmdRefreshNumbering->setObjectName(QStringLiteral("cmdRefreshNumbering"));
    cmdRefreshNumbering->setEnabled(false);  // it has no action
    // The label needs an anchor for linkActivated to be emitted; the target "#" itself is never
    // read.
    lblSame = new QLabel(QStringLiteral("<a href=\"#\">Make VchNo. Same as Bill No.</a>"), this);
    lblSame->setObjectName(QStringLiteral("lblSame"));
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Voucher Type"), this));
    left->addWidget(lstVoucherType, 1);
    auto *right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("Numbering"), this), 0, 0, 1, 2);
    right->addWidget(txtVoucherNumbering, 1, 0, 1, 2);
    right->addWidget(cboVoucherNumbering, 2, 0, 1, 2);
    right->addWidget(cmdChange, 3, 0);
    right->addWidget(cmdOK, 3, 1);
    right->addWidget(cmdRefreshNumbering, 4, 0, 1, 2);
    right->addWidget(lblSame, 5, 0, 1, 2);
    right->setRowStretch(6, 1);
    right->addWidget(cmdClose, 7, 1);
    g->addLayout(left, 0, 0);
    g->addLayout(right, 0, 1);
    g->setColumnStretch(0, 1);
    outer->addLayout(g, 1);

    connect(lstVoucherType, &QListWidget::currentRowChanged, this, &frmVoucherNumbering::typeChosen);
    // A click on the row that is already current doesn't emit currentRowChanged, so the click is
    // connected too. A click on another row runs typeChosen twice, which only repeats the read and
    // the button states.
    connect(lstVoucherType, &QListWidget::itemClicked, this, &frmVoucherNumbering::typeChosen);
    connect(cmdChange, &QPushButton::clicked, this, &frmVoucherNumbering::cmdChange_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmVoucherNumbering::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(lblSame, &QLabel::linkActivated, this, &frmVoucherNumbering::lblSame_Click);
    lstVoucherType->installEventFilter(this);
    resize(560, 460);
}

// Reads the mode, then sets what may be changed. A type with a column leaves the mode box and OK
// as they are, so a change already begun stays open when another such type is selected, and OK
// then stores for the type selected at that moment.
void frmVoucherNumbering::typeChosen()
{
    GetVchNumber();
    // A type without a column has no mode to change.
    const bool hasColumn = lstVoucherType->currentItem() && !VoucherNumberingStore::ColumnOf(lstVoucherType->currentItem()->text()).isEmpty();
    if (!hasColumn) {
        cboVoucherNumbering->setEnabled(false);
        cmdOK->setEnabled(false);
    }
    cmdChange->setEnabled(hasColumn);
}

// Puts the stored mode of the selected type into the read-only box. It touches no button, so the
// event filter can call it at any time without ending a change in progress.
void frmVoucherNumbering::GetVchNumber()
{
    if (!lstVoucherType->currentItem())
        return;
    try {
        const std::optional<QString> mode = VoucherNumberingStore::ModeOf(gCompanyDb, lstVoucherType->currentItem()->text());
        // No value leaves the box untouched, while a value that is an empty text clears it.
        if (mode)
            txtVoucherNumbering->setText(*mode);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Opens the mode box and OK for the selected type. typeChosen keeps this button disabled for a
// type without a column.
void frmVoucherNumbering::cmdChange_Click()
{
    cboVoucherNumbering->setEnabled(true);
    // The choice starts at the first mode, not at the one shown above, so OK pressed straight away
    // stores the first mode.
    cboVoucherNumbering->setCurrentIndex(0);
    cmdOK->setEnabled(true);
}

// Stores the chosen mode for the selected type. The read-only box isn't refreshed here; it shows
// the new mode once GetVchNumber runs again, for example when the list regains the focus.
void frmVoucherNumbering::cmdOK_Click()
{
    if (!lstVoucherType->currentItem() || cboVoucherNumbering->currentIndex() < 0)
        return;
    try {
        // A false result ends without any message, so the success text below appears only after a
        // store that reported true.
        if (!VoucherNumberingStore::StoreMode(gCompanyDb, lstVoucherType->currentItem()->text(), cboVoucherNumbering->currentText()))
            return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Voucher Numbering Changes Sucessfully"), MsgBox::vbInformation, QString());
}

// Renumbers the sale vouchers after a password check. Every outcome but Accepted returns inside
// the switch; a further outcome needs its own case with a return, because a value that matches no
// case would run on to the renumbering.
void frmVoucherNumbering::lblSame_Click()
{
    const QString answer = InputBox::ShowMasked(QStringLiteral("Enter Password"), QString());
    switch (VoucherNumberingStore::CheckPassword(answer)) {
    case VoucherNumberingStore::PasswordCheck::Silent:
        return;
    case VoucherNumberingStore::PasswordCheck::NotSetUp:
        MsgBox::Show(QStringLiteral("No renumbering password is set up for this installation."), MsgBox::vbInformation,
                     QString());
        return;
    case VoucherNumberingStore::PasswordCheck::Invalid:
        MsgBox::Show(QStringLiteral("invalid"), MsgBox::vbOKOnly);
        return;
    case VoucherNumberingStore::PasswordCheck::Accepted:
        break;
    }
    try {
        // The renumbering and the making of its message share one try, so an exception from either
        // is shown in place of the result.
        const VoucherNumberingStore::RenumberResult r = VoucherNumberingStore::RenumberSaleVouchers(gCompanyDb);
        MsgBox::Show(VoucherNumberingStore::RenumberMessage(r), MsgBox::vbInformation, QString());
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Reads the mode again when the list gains the focus or a key is released in it, which also picks
// up a mode stored since. The event is never consumed, so the list's own handling, such as moving
// the row with the arrow keys, goes on.
bool frmVoucherNumbering::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstVoucherType && (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyRelease))
        GetVchNumber();
    return QWidget::eventFilter(watched, event);
}

// Escape also arrives here from a child control that ignores the key, since Qt passes ignored key
// presses up to the parent.
void frmVoucherNumbering::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
