/*
 * Builds a three-step window for deleting a company and carries the deletion out. SelectCompany
 * opens the picker and marks it as opened for deletion, the read-only boxes show the chosen
 * company, and DeleteSelected works from what the boxes hold at the moment of the click. The
 * checks run in a fixed order: a company is shown, DeleteCompany does not refuse, the user answers
 * Yes. Only then is the deletion itself called, and the window closes only after it succeeds.
 */
#include "company/frmDeleteCompany.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyYear.h"

GARNAVO_REGISTER_WINDOW(frmDeleteCompany)

frmDeleteCompany::frmDeleteCompany(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDeleteCompany"));
    setWindowTitle(QStringLiteral("Delete Company"));
    resize(760, 340);
    auto *g = new QGridLayout(this);
    // Makes a box that shows a value but cannot be typed in. The path in txtCompany is what
    // DeleteSelected hands to DeleteCompany, so it must not be open to editing.
    auto ro = [this](const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        return e;
    };
    cmdSelectCompany = new QPushButton(QStringLiteral("&Select Company To Delete"), this);
    cmdSelectCompany->setObjectName(QStringLiteral("cmdSelectCompany"));
    txtCompanyName = ro(QStringLiteral("txtCompanyName"));
    txtFinancialYear = ro(QStringLiteral("txtFinancialYear"));
    txtCompany = ro(QStringLiteral("txtCompany"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdDelete = new QPushButton(QStringLiteral("&Delete Company"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdExit = new QPushButton(QStringLiteral("&Exit without Delete"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    g->addWidget(new QLabel(QStringLiteral("Step 1"), this), 0, 0);
    g->addWidget(cmdSelectCompany, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Company Name"), this), 1, 0);
    g->addWidget(txtCompanyName, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Financial Year"), this), 2, 0);
    g->addWidget(txtFinancialYear, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Database Located at"), this), 3, 0);
    g->addWidget(txtCompany, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Step 2"), this), 4, 0);
    g->addWidget(new QLabel(QStringLiteral("Enter the access word in this box to reconfirm deletion"), this), 4, 1);
    g->addWidget(txtPassword, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Step 3"), this), 6, 0);
    g->addWidget(new QLabel(QStringLiteral("Click only if you are sure to delete"), this), 6, 1);
    g->addWidget(cmdDelete, 7, 1);
    g->addWidget(cmdExit, 8, 1);
    auto *warn = new QGroupBox(this);
    auto *wl = new QVBoxLayout(warn);
    for (const char *t : {"1. Be Sure to select the Company properly",
                          "2. Company Once Deleted will never be recovered back",
                          "3. Your Software Vendor will not be responsible for any kind of data or information loss due to "
                          "Company Deletion"}) {
        auto *l = new QLabel(QString::fromLatin1(t), warn);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #a00000;"));
        wl->addWidget(l);
    }
    // Spans nine rows, 0 to 8, to stand beside all the steps; a row added on the left needs a
    // larger span.
    g->addWidget(warn, 0, 2, 9, 1);
    connect(cmdSelectCompany, &QPushButton::clicked, this, &frmDeleteCompany::SelectCompany);
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmDeleteCompany::SelectCompany()
{
    // Nothing is read back here. The picker learns its purpose from the word put in its
    // txtEntryFocus box, so that word must match what the picker expects.
    QWidget *picker = Windows::Show(QStringLiteral("frmSelectCompany"));
    Windows::SetControlText(picker, QStringLiteral("txtEntryFocus"), QStringLiteral("DeleteCompany"));
}

bool frmDeleteCompany::DeleteSelected()
{
    // An empty name box counts as no company selected, and neither the password nor the path is
    // looked at.
    if (txtCompanyName->text().isEmpty()) {
        CompanyMessages::Inform(QStringLiteral("Pls Select the Company"));
        return false;
    }
    try {
        // An empty text means the deletion may go on; any other text is the reason shown to the
        // user. This comes before the Yes/No question so that nobody confirms a deletion that is
        // then refused.
        const QString refusal = DeleteCompany::Refusal(txtCompany->text(), txtPassword->text());
        if (!refusal.isEmpty()) {
            CompanyMessages::Inform(refusal);
            return false;
        }
        if (MsgBox::Show(QStringLiteral("Are You Sure To Delete Company\r\nThis Action will be irreversible"),
                         MsgBox::vbYesNo | MsgBox::vbCritical, CompanyMessages::NoTitle()) != MsgBox::vbYes)
            return false;
        // An exception from here or from the refusal check ends in the handler below, so the
        // success message is skipped and the window stays open with its boxes filled.
        DeleteCompany::Delete(txtCompany->text());
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return false;
    }
    CompanyMessages::Inform(QStringLiteral("Company has been deleted sucessfully"));
    Windows::Close(this);
    return true;
}
