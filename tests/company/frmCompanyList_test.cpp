#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

#include "CompanyFixtures.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmCompanyList.h"
#include "company/modCompanyPaths.h"
#include "company/modCompanyScan.h"
#include "support/TestEnv.h"

using namespace CompanyFixtures;

namespace {

class CompanyListTest : public ProgramFolderTest {
protected:
    QString data(const QString &rel = {}) const
    {
        return ProgramFolder::path(QStringLiteral("Data")) + (rel.isEmpty() ? QString() : QLatin1Char('/') + rel);
    }
    frmCompanyList *showList()
    {
        auto *w = Windows::Show<frmCompanyList>();
        w->ScanPending();
        return w;
    }
};

int rowOf(const QTreeWidget *lv, const QString &name)
{
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->text(0) == name)
            return i;
    return -1;
}

QStringList names(const QTreeWidget *lv)
{
    QStringList out;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        out << lv->topLevelItem(i)->text(0);
    return out;
}

TEST_F(CompanyListTest, FindsCompanyFilesAtAnyDepthByExactName)
{
    Firm a;
    a.name = QStringLiteral("Alpha Garments");
    MakeCompanyFile(data(QStringLiteral("Data 1")), a);
    Firm b;
    b.name = QStringLiteral("Beta Stitch");
    MakeCompanyFile(data(QStringLiteral("Old/Deep/Data 9")), b);
    Firm root;
    root.name = QStringLiteral("Root Firm");
    MakeCompanyFile(data(), root);
    // Names that differ in letter case or only contain the file name are not company files.
    Firm c;
    c.name = QStringLiteral("Wrong Case");
    MakeCompanyFile(data(QStringLiteral("Data 3")), c);
    QFile::rename(data(QStringLiteral("Data 3/Razidudiru12.mdb")), data(QStringLiteral("Data 3/razidudiru12.mdb")));
    QDir().mkpath(data(QStringLiteral("Data 4")));
    QFile::copy(data(QStringLiteral("Data 1/Razidudiru12.mdb")), data(QStringLiteral("Data 4/Razidudiru12.mdb.bak")));

    QStringList errors;
    const QList<CompanyListRow> rows = CompanyScan::ScanDataFolder(data(), &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    QStringList found;
    for (const auto &r : rows)
        found << r.companyName;
    // Level by level: the data folder's own file first.
    EXPECT_EQ(found, (QStringList{QStringLiteral("Root Firm"), QStringLiteral("Alpha Garments"),
                                  QStringLiteral("Beta Stitch")}));
    EXPECT_EQ(rows[1].yearText, QStringLiteral("01-04-2024 To 31-03-2025"));
    EXPECT_EQ(rows[1].sortYear, QStringLiteral("2024"));
}

TEST_F(CompanyListTest, MissingDataPathGivesAnErrorAndNoRows)
{
    QStringList errors;
    EXPECT_TRUE(CompanyScan::ScanDataFolder(home() + QStringLiteral("/nowhere"), &errors).isEmpty());
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(CompanyListTest, HiddenIdSearchAndSortOrders)
{
    struct Case {
        const char *name;
        int year;
        QVariant hidden;
        const char *folder;
    } cases[] = {{"Zeta Tailors", 2024, QVariant(), "Data 1"},
                 {"alpha fabrics", 2025, 0, "Data 2"},
                 {"Mid Cloth", 2023, 5, "Data 3"}};
    for (const auto &c : cases) {
        Firm f;
        f.name = QString::fromLatin1(c.name);
        f.start = QDate(c.year, 4, 1);
        f.end = QDate(c.year + 1, 3, 31);
        f.hiddenId = c.hidden;
        MakeCompanyFile(data(QString::fromLatin1(c.folder)), f);
    }
    auto *w = showList();
    // Stored order is by name; the window starts with what Path holds.
    EXPECT_EQ(names(w->Lv1), (QStringList{QStringLiteral("alpha fabrics"), QStringLiteral("Zeta Tailors")}));

    w->cboSortBy->setCurrentText(QStringLiteral("Year"));
    w->ApplySortOrder();
    w->ScanPending();
    EXPECT_EQ(names(w->Lv1), (QStringList{QStringLiteral("alpha fabrics"), QStringLiteral("Zeta Tailors")}));
    EXPECT_EQ(CompanyPaths::ReadPathRow().sortOrder, QStringLiteral("Year"));
    w->cboSortBy->setCurrentText(QStringLiteral("Folder"));
    w->ApplySortOrder();
    w->ScanPending();
    EXPECT_EQ(names(w->Lv1), (QStringList{QStringLiteral("Zeta Tailors"), QStringLiteral("alpha fabrics")}));

    InputBox::ScriptAnswer(QStringLiteral("5"));
    w->AskHiddenId();
    EXPECT_EQ(names(w->Lv1), QStringList{QStringLiteral("Mid Cloth")});
    InputBox::ScriptAnswer(QString());  // cancelled: unchanged
    w->AskHiddenId();
    EXPECT_EQ(names(w->Lv1), QStringList{QStringLiteral("Mid Cloth")});
    InputBox::ScriptAnswer(QStringLiteral("0"));
    w->AskHiddenId();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);

    // Typed search: a prefix without regard to case; punctuation ignored;
    // Backspace clears the whole search.
    w->TypeSearch(QStringLiteral("ze"));
    EXPECT_EQ(names(w->Lv1), QStringList{QStringLiteral("Zeta Tailors")});
    EXPECT_EQ(w->lblSearch->text(), QStringLiteral("Search : ze"));
    w->TypeSearch(QStringLiteral("!"));
    EXPECT_EQ(w->txtSearch2->text(), QStringLiteral("ze"));
    w->TypeSearch(QStringLiteral("\b"));
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 2);
    EXPECT_TRUE(w->lblSearch->text().isEmpty());
    SaveWindowPng(w, QStringLiteral("frmCompanyList"));
}

TEST_F(CompanyListTest, OpeningACompanySetsTheGlobalsAndAFailureKeepsThem)
{
    Firm f;
    f.name = QStringLiteral("Open Me");
    MakeCompanyFile(data(QStringLiteral("Data 1")), f);
    Firm g;
    g.name = QStringLiteral("Broken Firm");
    MakeCompanyFile(data(QStringLiteral("Data 2")), g);
    auto *w = showList();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 2);
    w->SelectRow(rowOf(w->Lv1, QStringLiteral("Broken Firm")));
    EXPECT_EQ(w->txtSearch->text(), QDir::cleanPath(data(QStringLiteral("Data 2"))));
    EXPECT_EQ(w->lblLastEntry->text(), QStringLiteral("Last Entry Date :   "));
    // Damage the second file after it was listed.
    {
        QFile file(data(QStringLiteral("Data 2/Razidudiru12.mdb")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database at all, just some text that is long enough to be a header");
    }
    gCompanyPath = QStringLiteral("previous");
    EXPECT_FALSE(w->GetLoadCompany());
    EXPECT_EQ(gCompanyPath, QStringLiteral("previous"));
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("Error ")));
    EXPECT_NE(Windows::Find<frmCompanyList>(), nullptr);

    w->SelectRow(rowOf(w->Lv1, QStringLiteral("Open Me")));
    EXPECT_TRUE(w->GetLoadCompany());
    EXPECT_EQ(gCompanyPath, QDir::cleanPath(data(QStringLiteral("Data 1"))));
    EXPECT_TRUE(gCompanyDb.isOpen());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT CompanyName FROM Company")).toString(), QStringLiteral("Open Me"));
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find<frmCompanyList>(), nullptr);
}

TEST_F(CompanyListTest, EnterOnAnEmptyListDoesNothing)
{
    auto *w = showList();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_FALSE(w->GetLoadCompany());
    EXPECT_TRUE(MsgBox::History().empty());
}

}  // namespace
