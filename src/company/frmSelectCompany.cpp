/*
 * Scans a data folder for companies, lists them in a grid and copies the chosen one into the text
 * boxes of another open window. The constructor reads the default path and scans at once; pressing
 * Enter in the path box scans again. Grid rows and m_rows are filled in the same order, so a grid
 * row number serves as the index into m_rows. The opener must put its context word into the hidden
 * txtEntryFocus before a row is chosen.
 */
#include "company/frmSelectCompany.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "company/modCompanyControls.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyPaths.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmSelectCompany)

frmSelectCompany::frmSelectCompany(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSelectCompany"));
    setWindowTitle(QStringLiteral("Select Company"));
    resize(820, 480);
    auto *l = new QVBoxLayout(this);
    auto *head = new QLabel(QStringLiteral("SELECT COMPANY"), this);
    head->setObjectName(QStringLiteral("lblHeader"));
    head->setStyleSheet(QStringLiteral("color: white; background: #1f4e79; padding: 6px; font-weight: bold;"));
    l->addWidget(head);
    l->addWidget(new QLabel(QStringLiteral("Look in Data Path"), this));
    txtDefaultPath = new QLineEdit(this);
    txtDefaultPath->setObjectName(QStringLiteral("txtDefaultPath"));
    l->addWidget(txtDefaultPath);
    // The columns of width 0 take up no room. Cells 1 and 2 are filled all the same, while columns
    // 4 to 6 get no text here; the choice is read from m_rows, not from the grid.
    Lv1 = CompanyControls::MakeCompanyGrid(this, {{"Company", 8200}, {"Company ID", 0}, {"Path", 0},
                                                  {"F.Y.  From", 3000}, {"DBType", 0}, {"Catalyst", 0},
                                                  {"FolderName", 0}});
    l->addWidget(Lv1, 1);
    l->addWidget(new QLabel(QStringLiteral("This company is stored at the following database path"), this));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setReadOnly(true);
    l->addWidget(txtSearch);
    txtEntryFocus = new QLineEdit(this);
    txtEntryFocus->setObjectName(QStringLiteral("txtEntryFocus"));
    txtEntryFocus->hide();
    connect(Lv1, &LynxGrid::RowColChanged, this, [this] {
        // The range check covers a grid without a current row and a row number that m_rows does
        // not have.
        const int row = Lv1->Row();
        if (row >= 0 && row < m_rows.size())
            txtSearch->setText(m_rows.at(row).folder);
    });
    connect(Lv1, &LynxGrid::DblClick, this, [this] { ChooseRow(Lv1->Row()); });
    connect(txtDefaultPath, &QLineEdit::returnPressed, this, &frmSelectCompany::GetLoadAllCompany);
    pathload();
    GetLoadAllCompany();
}

// A database error leaves the path box as it is, and the constructor goes on to scan with that
// text. Only DbError is caught here; other exceptions pass to the caller.
void frmSelectCompany::pathload()
{
    try {
        txtDefaultPath->setText(CompanyPaths::ReadPathRow().defaultPath);
    } catch (const DbError &) {
    }
}

// Scan errors are collected and shown one by one after the grid is filled, so the companies that
// were found are listed even when others failed.
void frmSelectCompany::GetLoadAllCompany()
{
    Lv1->Clear();
    QStringList errors;
    // Every company is listed here, whatever its hidden id.
    m_rows = CompanyScan::ScanDataFolder(CompanyPaths::ResolveDataFolder(txtDefaultPath->text()), &errors);
    for (const CompanyListRow &r : std::as_const(m_rows)) {
        const int row = Lv1->AddItem();
        Lv1->setCellText(row, 0, r.companyName);
        Lv1->setCellText(row, 1, r.dbFile);
        Lv1->setCellText(row, 2, r.folder);
        Lv1->setCellText(row, 3, r.startText());
    }
    Lv1->setRedraw(true);
    for (const QString &e : std::as_const(errors))
        CompanyMessages::Inform(e);
}

// With three companies, rows 0 to 2 are accepted, while -1 and 3 are refused. An unknown context
// word or a target window that is not open also gives false and leaves this window open; it closes
// only after the values were handed over.
bool frmSelectCompany::ChooseRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const CompanyListRow &r = m_rows.at(row);
    const QString context = txtEntryFocus->text();
    if (context == QLatin1String("CompanyInfo")) {
        QWidget *w = Windows::Find(QStringLiteral("frmCompany"));
        if (!w)
            return false;
        Windows::SetControlText(w, QStringLiteral("txtPreviousYearPath"), r.folder);
    } else if (context == QLatin1String("DeleteCompany")) {
        QWidget *w = Windows::Find(QStringLiteral("frmDeleteCompany"));
        if (!w)
            return false;
        Windows::SetControlText(w, QStringLiteral("txtCompany"), r.folder);
        Windows::SetControlText(w, QStringLiteral("txtCompanyName"), r.companyName);
        Windows::SetControlText(w, QStringLiteral("txtFinancialYear"), r.startText());
    } else {
        return false;
    }
    Windows::Close(this);
    return true;
}
