/*
 * Takes a name and a first and last leaf for a new cheque book of one bank account and hands them
 * to AddChequeBook. The account comes from the hidden txtAccountID, which has to be filled before
 * SaveBook runs. After a successful save an open bank entry window reloads its book list and
 * selects the new book, and then this window closes; after a failure it stays open with the typed
 * values.
 */
#include "vouchers/frmChequeBook.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "vouchers/BankEntryDraft.h"
#include "vouchers/BankWindowParts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

GARNAVO_REGISTER_WINDOW(frmChequeBook)

frmChequeBook::frmChequeBook()
{
    setObjectName(QStringLiteral("frmChequeBook"));
    setWindowTitle(QStringLiteral("CHEQUE BOOK"));
    auto *grid = new QGridLayout(this);
    lblHeader = BankWindowParts::Heading(this, QStringLiteral("CHEQUE BOOK"));
    lblBank = new QLabel(this);
    lblBank->setObjectName(QStringLiteral("lblBank"));
    auto edit = [this](const char *name) { return BankWindowParts::Box(this, name); };
    txtAccountID = edit("txtAccountID");
    txtAccountID->hide();
    txtBookName = edit("txtBookName");
    txtFirstLeaf = edit("txtFirstLeaf");
    txtLastLeaf = edit("txtLastLeaf");
    cmdSave = BankWindowParts::Button(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = BankWindowParts::Button(this, "cmdClose", QStringLiteral("&Close"));
    grid->addWidget(lblHeader, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Bank"), this), 1, 0);
    grid->addWidget(lblBank, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Book Name"), this), 2, 0);
    grid->addWidget(txtBookName, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("First Leaf"), this), 3, 0);
    grid->addWidget(txtFirstLeaf, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Last Leaf"), this), 4, 0);
    grid->addWidget(txtLastLeaf, 4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // The hidden ID box still gets a grid cell, but a layout gives hidden widgets no room, so no
    // empty row shows.
    grid->addWidget(txtAccountID, 6, 0);
    connect(cmdSave, &QPushButton::clicked, this, &frmChequeBook::SaveBook);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(380, 200);
}

void frmChequeBook::SaveBook()
{
    // The trimmed name is used both for storing and for the search in the book box below, so
    // spaces typed around it cannot make the two differ.
    const QString name = txtBookName->text().trimmed();
    try {
        BankEntries::AddChequeBook(gCompanyDb, qint64(Val(txtAccountID->text())), name, txtFirstLeaf->text(),
                                   txtLastLeaf->text());
    } catch (const VoucherStore::VoucherError &e) {
        // Handlers are tried in order, so a VoucherError is caught here and shown as plain
        // information, while other exceptions fall to the general error box.
        MsgBox::Show(e.text(), MsgBox::vbInformation, QString(""));
        return;
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // The new book is chosen in the bank entry's book box.
    if (QWidget *bank = Windows::Find(QStringLiteral("frmBankEntry"))) {
        // The reload must come before the search, as the box does not list the new book until
        // then. The call goes by method name, so this code needs no header of that window.
        Windows::Call(bank, "LoadAllChqBook");
        if (auto *books = bank->findChild<QComboBox *>(QStringLiteral("cboChqBookName"))) {
            // MatchFixedString compares the whole text without regard to case, so "Book a" finds
            // "BOOK A". If nothing matches, the result is -1 and the current choice stays.
            const int i = books->findText(name, Qt::MatchFixedString);
            if (i >= 0)
                books->setCurrentIndex(i);
        }
    }
    Windows::Close(this);
}

void frmChequeBook::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window without saving what was typed.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
