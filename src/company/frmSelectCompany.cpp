#include "company/frmSelectCompany.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyPaths.h"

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
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setAlternatingRowColors(true);
    Lv1->setHeaderLabels({QStringLiteral("Company"), QStringLiteral("Company ID"), QStringLiteral("Path"),
                          QStringLiteral("F.Y.  From"), QStringLiteral("DBType"), QStringLiteral("Catalyst"),
                          QStringLiteral("FolderName")});
    for (int c : {1, 2, 4, 5, 6})
        Lv1->setColumnHidden(c, true);
    Lv1->setColumnWidth(0, 8200 / 15);
    l->addWidget(Lv1, 1);
    l->addWidget(new QLabel(QStringLiteral("This company is stored at the following database path"), this));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setReadOnly(true);
    l->addWidget(txtSearch);
    txtEntryFocus = new QLineEdit(this);
    txtEntryFocus->setObjectName(QStringLiteral("txtEntryFocus"));
    txtEntryFocus->hide();
    connect(Lv1, &QTreeWidget::currentItemChanged, this, [this] {
        if (auto *it = Lv1->currentItem())
            txtSearch->setText(it->text(2));
    });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *it) { ChooseRow(Lv1->indexOfTopLevelItem(it)); });
    connect(txtDefaultPath, &QLineEdit::returnPressed, this, &frmSelectCompany::GetLoadAllCompany);
    pathload();
    GetLoadAllCompany();
}

void frmSelectCompany::pathload()
{
    try {
        txtDefaultPath->setText(CompanyPaths::ReadPathRow().defaultPath);
    } catch (const DbError &) {
    }
}

void frmSelectCompany::GetLoadAllCompany()
{
    Lv1->clear();
    QStringList errors;
    // Every company is listed here, whatever its hidden id.
    m_rows = CompanyScan::ScanDataFolder(CompanyPaths::ResolveDataFolder(txtDefaultPath->text()), &errors);
    for (const CompanyListRow &r : std::as_const(m_rows))
        Lv1->addTopLevelItem(new QTreeWidgetItem(
            QStringList{r.companyName, r.dbFile, r.folder, r.startText(), QString(), QString(), QString()}));
    for (const QString &e : std::as_const(errors))
        CompanyMessages::Inform(e);
}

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
