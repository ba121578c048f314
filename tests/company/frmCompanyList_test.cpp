#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>
#include <QtCore/QElapsedTimer>
#include <sqlite3.h>

#include "CompanyFixtures.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmChangeFinancialYear.h"
#include "company/frmCompanyList.h"
#include "company/modCompanyPaths.h"
#include "company/modCompanyScan.h"
#include "messaging/BackupArchive.h"
#include "messaging/frmRestore.h"
#include "company/UpgradeProgressWindow.h"
#include "support/OldLayouts.h"
#include "support/TestEnv.h"
#include "support/WindowLayoutCheck.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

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
    // The firm's books in Data 3 with one sale, and a backup of them in the
    // company's backup folder of 2024-25. Gives the company file.
    QString booksWithABackup(const Firm &f) const
    {
        const QString folder = QDir::cleanPath(data(QStringLiteral("Data 3")));
        const QString file = MakeCompanyFile(folder, f);
        Exec(folder, QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, EntryDate) VALUES (41, 'Sale', '2024-06-05')"));
        BackupArchive::Make(file, BackupArchive::BaseName(f.name, QStringLiteral("2425"), QDateTime(QDate(2024, 6, 5), QTime(18, 0))),
                            ProgramFolder::CompanyBackupFolder(f.name, QStringLiteral("2425")));
        return file;
    }
    // The company file written over with what is no database, its log gone.
    static void damage(const QString &file)
    {
        QFile damage(file);
        ASSERT_TRUE(damage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damage.write(QByteArray(8192, 'x'));
        damage.close();
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
    }
};

int rowOf(const LynxGrid *lv, const QString &name)
{
    for (int i = 0; i < lv->Rows(); ++i)
        if (lv->CellText(i, 0) == name)
            return i;
    return -1;
}

// A key pressed while the list has the focus, as the keyboard gives it.
void press(QWidget *target, int key, const QString &text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
}

QStringList names(const LynxGrid *lv)
{
    QStringList out;
    for (int i = 0; i < lv->Rows(); ++i)
        out << lv->CellText(i, 0);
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

TEST_F(CompanyListTest, WhatAKilledYearChangeLeftIsTidiedAtStart)
{
    // Beside the closing year, a year still being built and one moved into
    // place but never registered.
    Firm firm;
    firm.name = QStringLiteral("Alpha Garments");
    for (const char *folder : {"Data 1", ".year-change-Q1w2E3", "Data 2"})
        MakeCompanyFile(data(QString::fromLatin1(folder)), firm);
    QFile mark(data(QStringLiteral("Data 2/.year-change-pending")));
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.write("2\nData/Data 2");
    mark.close();
    frmCompanyList *w = showList();
    EXPECT_EQ(names(w->Lv1), QStringList{QStringLiteral("Alpha Garments")});
    EXPECT_EQ(QDir(data()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Data 1")});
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
    EXPECT_EQ(w->Lv1->Rows(), 2);

    // Typed search: a prefix without regard to case; punctuation ignored;
    // Backspace clears the whole search.
    w->TypeSearch(QStringLiteral("ze"));
    EXPECT_EQ(names(w->Lv1), QStringList{QStringLiteral("Zeta Tailors")});
    EXPECT_EQ(w->lblSearch->text(), QStringLiteral("Search : ze"));
    w->TypeSearch(QStringLiteral("!"));
    EXPECT_EQ(w->txtSearch2->text(), QStringLiteral("ze"));
    w->TypeSearch(QStringLiteral("\b"));
    EXPECT_EQ(w->Lv1->Rows(), 2);
    EXPECT_TRUE(w->lblSearch->text().isEmpty());
    SaveWindowPng(w, QStringLiteral("frmCompanyList"));
}

// The first window of the program, filled with companies of long names, fits
// both shop screens: no sideways scroll bar, every column in sight with its
// caption, and the financial year shown whole.
TEST_F(CompanyListTest, FilledListFitsTheScreenWithoutScrollingSideways)
{
    for (int i = 0; i < 3; ++i) {
        Firm f;
        f.name = QStringLiteral("Shree Ganesh Made To Measure Tailors And Fabrics %1").arg(i);
        f.city = QStringLiteral("Chhatrapati Sambhajinagar");
        MakeCompanyFile(data(QStringLiteral("Data %1").arg(i)), f);
    }
    const QString year = QStringLiteral("01-04-2024 To 31-03-2025");
    for (const QSize size : {QSize(1024, 768), QSize(1366, 768)}) {
        const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(sizeText.toStdString());
        QMdiArea area;
        area.resize(size);
        area.show();
        Windows::SetMdiArea(&area);
        auto *w = showList();
        for (int n = 0; n < 5; ++n)
            QApplication::processEvents();
        ASSERT_EQ(w->Lv1->Rows(), 3);
        ASSERT_EQ(w->rowText(0, 4), year);
        const QStringList faults =
            WindowLayoutCheck::LayoutFaults(w, &area) + WindowLayoutCheck::ScrollFaults(w, false);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
        EXPECT_FALSE(w->Lv1->ScrollBarShown(0));
        int right = 0;
        const struct {
            int column;
            const char *caption;
        } shown[] = {{0, "Company Name"}, {3, "City"}, {4, "F.Y From"}};
        for (const auto &c : shown) {
            EXPECT_EQ(w->Lv1->ColHeading(c.column), QString::fromLatin1(c.caption));
            EXPECT_TRUE(w->Lv1->ColVisible(c.column)) << c.caption;
            EXPECT_GT(w->Lv1->ColumnWidthPx(c.column), 80) << c.caption;
            right = std::max(right, w->Lv1->ColumnLeftPx(c.column) + w->Lv1->ColumnWidthPx(c.column));
        }
        EXPECT_LE(right, w->Lv1->viewport()->width());
        EXPECT_GE(w->Lv1->ColumnWidthPx(4), QFontMetrics(w->Lv1->Font()).horizontalAdvance(year) + 4);
        SaveWindowPng(&area, QStringLiteral("frmCompanyList_filled_%1").arg(sizeText));
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Windows::SetMdiArea(nullptr);
    }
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
    ASSERT_EQ(w->Lv1->Rows(), 2);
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
    EXPECT_TRUE(MsgBox::History().back().text.contains(QStringLiteral("can't be read (file is not a database)")))
        << MsgBox::History().back().text.toStdString();
    EXPECT_NE(Windows::Find<frmCompanyList>(), nullptr);

    w->SelectRow(rowOf(w->Lv1, QStringLiteral("Open Me")));
    EXPECT_TRUE(w->GetLoadCompany());
    EXPECT_EQ(gCompanyPath, QDir::cleanPath(data(QStringLiteral("Data 1"))));
    EXPECT_TRUE(gCompanyDb.isOpen());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT CompanyName FROM Company")).toString(), QStringLiteral("Open Me"));
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find<frmCompanyList>(), nullptr);

    // With a company open, a file that fails leaves that company open and
    // its globals as they were.
    gCompanyName = QStringLiteral("Open Me");
    const auto before = MsgBox::History().size();
    w = showList();
    // The damaged file is listed by its folder with what is wrong (it was
    // reported in a box naming neither, and left out), and opens nothing.
    ASSERT_EQ(w->Lv1->Rows(), 2);
    EXPECT_EQ(MsgBox::History().size(), before);
    const int damaged = rowOf(w->Lv1, QStringLiteral("Data 2 - the books can't be read (file is not a database)"));
    ASSERT_GE(damaged, 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
    w->SelectRow(damaged);
    EXPECT_FALSE(w->GetLoadCompany());
    EXPECT_TRUE(MsgBox::History().back().text.contains(QDir::cleanPath(data(QStringLiteral("Data 2")))))
        << MsgBox::History().back().text.toStdString();
    EXPECT_EQ(gCompanyName, QStringLiteral("Open Me"));
    QFile::remove(data(QStringLiteral("Data 2/Razidudiru12.mdb")));
    MakeCompanyFile(data(QStringLiteral("Data 2")), g);
    w->GetLoadAllCompany();
    w->ScanPending();
    ASSERT_EQ(w->Lv1->Rows(), 2);
    w->SelectRow(rowOf(w->Lv1, QStringLiteral("Broken Firm")));
    {
        QFile file(data(QStringLiteral("Data 2/Razidudiru12.mdb")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database at all, just some text that is long enough to be a header");
    }
    const auto shown = MsgBox::History().size();
    EXPECT_FALSE(w->GetLoadCompany());
    EXPECT_EQ(MsgBox::History().size(), shown + 1);
    EXPECT_EQ(gCompanyPath, QDir::cleanPath(data(QStringLiteral("Data 1"))));
    EXPECT_EQ(gCompanyName, QStringLiteral("Open Me"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT CompanyName FROM Company")).toString(), QStringLiteral("Open Me"));
}

// The first opening of a file an earlier release made brings it up to date:
// a window names the company, tells the step and shows the bar going up to
// the end while the ledger's lines are summed, and goes when the company is
// open. A file already up to date opens without it.
TEST_F(CompanyListTest, AnOlderFileIsBroughtUpToDateWithItsProgressShown)
{
    QList<OldLayout> layouts = OldCompanyLayouts();
    ASSERT_FALSE(layouts.isEmpty());
    const QString oldFolder = data(QStringLiteral("Data 5"));
    QDir().mkpath(oldFolder);
    MakeOldCompanyFile(layouts.last(), CompanyPaths::CompanyFile(oldFolder), QStringLiteral("Old Tailors"), QString(), 3000);
    Firm current;
    current.name = QStringLiteral("New Tailors");
    MakeCompanyFile(data(QStringLiteral("Data 1")), current);

    struct Seen {
        bool visible;
        QString company, step;
        int value, maximum;
    };
    QList<Seen> seen;
    bool pictured = false;
    UpgradeProgressWindow::SetUpdatedHookForTests([&](UpgradeProgressWindow &p) {
        seen.append({p.window()->isVisible(), p.window()->findChild<QLabel *>(QStringLiteral("lblCompany"))->text(),
                     p.stepLabel()->text(), p.bar()->value(), p.bar()->maximum()});
        if (!pictured && p.bar()->maximum() > 0 && p.bar()->value() > 0) {
            pictured = true;
            SaveWindowPng(p.window(), QStringLiteral("frmUpgradeProgress"));
            const QStringList faults = WindowLayoutCheck::CaptionFaults(p.window()) + WindowLayoutCheck::ReachFaults(p.window());
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
        }
    });
    struct Restore {
        ~Restore()
        {
            UpgradeProgressWindow::SetUpdatedHookForTests(nullptr);
            UpgradeProgressWindow::SetShowAfterForTests(-1);
            UpgradeProgressWindow::SetPaintEveryForTests(-1);
        }
    } restore;

    // Up to date: no window.
    auto *w = showList();
    w->SelectRow(rowOf(w->Lv1, QStringLiteral("New Tailors")));
    ASSERT_TRUE(w->GetLoadCompany());
    EXPECT_TRUE(seen.isEmpty());
    gCompanyDb.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Every step seen, however quickly this machine sums the small file.
    UpgradeProgressWindow::SetShowAfterForTests(0);
    UpgradeProgressWindow::SetPaintEveryForTests(0);
    w = showList();
    w->SelectRow(rowOf(w->Lv1, QStringLiteral("Old Tailors")));
    ASSERT_TRUE(w->GetLoadCompany());
    EXPECT_EQ(gCompanyPath, QDir::cleanPath(oldFolder));
    EXPECT_TRUE(gCompanyDb.tableExists(QStringLiteral("LedgerDayTotal")));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(pictured);
    int summed = 0, last = -1;
    for (const Seen &s : seen) {
        EXPECT_TRUE(s.visible);
        EXPECT_TRUE(s.company.contains(QStringLiteral("Old Tailors"))) << s.company.toStdString();
        if (s.step.startsWith(QStringLiteral("Summing the ledger's lines"))) {
            ++summed;
            EXPECT_EQ(s.maximum, 1000);
            EXPECT_GE(s.value, last);
            last = s.value;
        }
    }
    EXPECT_GE(summed, 2);
    EXPECT_EQ(last, 1000);
    const QWidgetList tops = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(tops.cbegin(), tops.cend(), [](QWidget *t) {
        return t->objectName() == QLatin1String("frmUpgradeProgress") && t->isVisible();
    }));
}

// Holds a company file to itself, as a restore does while it runs: no other
// connection can read it meanwhile.
class HeldBooks {
public:
    explicit HeldBooks(const QString &file)
    {
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &m_c, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_exec(m_c, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        EXPECT_EQ(sqlite3_exec(m_c, "BEGIN EXCLUSIVE; UPDATE Company SET City = 'Nashik'; COMMIT", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~HeldBooks() { sqlite3_close(m_c); }
    HeldBooks(const HeldBooks &) = delete;
    HeldBooks &operator=(const HeldBooks &) = delete;

private:
    sqlite3 *m_c = nullptr;
};

// Books a restore (or another program) holds while the list reads them are
// whole books: the list does not wait long for them, keeps the row it read
// of them before or says they are busy, and offers no restore of them.
TEST_F(CompanyListTest, BusyBooksKeepTheirRowAndOfferNoRestore)
{
    Firm known;
    known.name = QStringLiteral("Kept Firm");
    MakeCompanyFile(data(QStringLiteral("Data 1")), known);
    showList();
    Windows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Firm fresh;
    fresh.name = QStringLiteral("Never Read");
    MakeCompanyFile(data(QStringLiteral("Data 2")), fresh);
    const QString busyFolder = QDir::cleanPath(data(QStringLiteral("Data 2")));
    {
        // The known books change under the hold, so their kept rows are old.
        HeldBooks a(data(QStringLiteral("Data 1/Razidudiru12.mdb")));
        HeldBooks b(data(QStringLiteral("Data 2/Razidudiru12.mdb")));
        MsgBox::History().clear();
        QElapsedTimer took;
        took.start();
        auto *w = showList();
        EXPECT_LT(took.elapsed(), 5000) << "the list waits out the busy books";
        EXPECT_TRUE(MsgBox::History().empty());
        EXPECT_GE(rowOf(w->Lv1, QStringLiteral("Kept Firm")), 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
        const int busy = rowOf(w->Lv1, QStringLiteral("Data 2 - the books are busy, try again"));
        ASSERT_GE(busy, 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
        w->SelectRow(busy);
        EXPECT_TRUE(w->lblLastEntry->text().contains(QStringLiteral("busy"))) << w->lblLastEntry->text().toStdString();
        EXPECT_FALSE(w->lblLastEntry->text().contains(QStringLiteral("F6"))) << w->lblLastEntry->text().toStdString();
        SaveWindowPng(w, QStringLiteral("frmCompanyList_busy"));
        for (int key : {Qt::Key_Return, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) {
            MsgBox::History().clear();
            press(w->Lv1, key);
            ASSERT_EQ(MsgBox::History().size(), 1u) << key;
            const QString told = MsgBox::History().back().text;
            EXPECT_TRUE(told.contains(QStringLiteral("busy")) && told.contains(busyFolder)) << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("restore them"))) << told.toStdString();
        }
        EXPECT_EQ(Windows::Find<frmRestore>(), nullptr);
        EXPECT_FALSE(w->fraCompanyAnother->isVisible());
    }
    // Let go, they are read again.
    auto *w = Windows::Find<frmCompanyList>();
    ASSERT_NE(w, nullptr);
    w->GetLoadAllCompany();
    w->ScanPending();
    EXPECT_GE(rowOf(w->Lv1, QStringLiteral("Never Read")), 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rowOf(w->Lv1, QStringLiteral("Data 2 - the books are busy, try again")), -1);
}

TEST_F(CompanyListTest, DoubleClickingARowOpensThatCompany)
{
    for (const char *name : {"First Cut", "Second Stitch"}) {
        Firm f;
        f.name = QString::fromLatin1(name);
        MakeCompanyFile(data(f.name), f);
    }
    auto *w = showList();
    w->show();
    ASSERT_EQ(w->Lv1->Rows(), 2);
    const int row = rowOf(w->Lv1, QStringLiteral("Second Stitch"));
    DoubleClickRow(w->Lv1, row);
    EXPECT_EQ(gCompanyPath, QDir::cleanPath(data(QStringLiteral("Second Stitch"))));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT CompanyName FROM Company")).toString(),
              QStringLiteral("Second Stitch"));
}

TEST_F(CompanyListTest, EnterOnAnEmptyListDoesNothing)
{
    auto *w = showList();
    EXPECT_EQ(w->Lv1->Rows(), 0);
    EXPECT_FALSE(w->GetLoadCompany());
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(CompanyListTest, KeysTypedInTheGridSearchAndOpen)
{
    for (const char *name : {"Kiran Stores", "Kavya Fabrics", "Laxmi Tailors"}) {
        Firm f;
        f.name = QString::fromLatin1(name);
        MakeCompanyFile(data(QStringLiteral("F ") + f.name), f);
    }
    auto *w = showList();
    ASSERT_EQ(w->Lv1->Rows(), 3);
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget *>(w->Lv1));  // typing starts in the list
    press(w->Lv1, Qt::Key_K, QStringLiteral("k"));
    press(w->Lv1, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(names(w->Lv1), QStringList{QStringLiteral("Kavya Fabrics")});
    EXPECT_EQ(w->lblSearch->text(), QStringLiteral("Search : ka"));
    press(w->Lv1, Qt::Key_Comma, QStringLiteral(","));  // punctuation changes nothing
    EXPECT_EQ(w->txtSearch2->text(), QStringLiteral("ka"));
    press(w->Lv1, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(w->Lv1->Rows(), 3);
    // Arrows move through the rows and fill the detail panel.
    w->Lv1->setFocus();
    press(w->Lv1, Qt::Key_Down);
    EXPECT_GE(w->selectedIndex(), 0);
    const QString folder = w->rowText(w->selectedIndex(), 2);
    EXPECT_EQ(w->txtSearch->text(), folder);
    EXPECT_EQ(w->lblGSTNo->text(), QStringLiteral("GST No. :   27ABCDE1234F1Z5"));
    EXPECT_EQ(w->lblState->text(), QStringLiteral("State :   Maharashtra (27)"));
    SaveWindowPng(w, QStringLiteral("frmCompanyList_selected"));
    press(w->Lv1, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(gCompanyPath, folder);
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find<frmCompanyList>(), nullptr);
}

TEST_F(CompanyListTest, F8HandsTheSelectedCompanyToTheYearChange)
{
    Firm f;
    f.name = QStringLiteral("Year End Tailors");
    f.start = QDate(2024, 4, 1);
    f.end = QDate(2025, 3, 31);
    MakeCompanyFile(data(QStringLiteral("Data 1")), f);
    auto *w = showList();
    // Nothing selected yet.
    press(w->Lv1, Qt::Key_F8);
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Select Firm Name which u want to change Financial Year"));
    EXPECT_EQ(Windows::Find<frmChangeFinancialYear>(), nullptr);

    w->SelectRow(0);
    press(w->Lv1, Qt::Key_F8);
    auto *y = Windows::Find<frmChangeFinancialYear>();
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->txtCompanyName->text(), QStringLiteral("Year End Tailors"));
    EXPECT_EQ(y->txtCompany->text(), QDir::cleanPath(data(QStringLiteral("Data 1"))));
    EXPECT_EQ(y->txtFY->text(), QStringLiteral("From : 01-04-2024 To 31-03-2025"));
    EXPECT_EQ(y->dtpStartDate->date(), QDate(2025, 4, 1));
    EXPECT_EQ(y->dtpEndDate->date(), QDate(2026, 3, 31));
    EXPECT_EQ(y->dtpLastDate->date(), QDate(2025, 3, 31));
    SaveWindowPng(y, QStringLiteral("frmChangeFinancialYear_handover"));
    Windows::Close(y);
    QApplication::processEvents();

    // A search that emptied the list after the selection: the hand-over fails
    // with the standard error message and opens nothing.
    w->TypeSearch(QStringLiteral("zz"));
    ASSERT_EQ(w->Lv1->Rows(), 0);
    press(w->Lv1, Qt::Key_F8);
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("Error ")));
    EXPECT_EQ(Windows::Find<frmChangeFinancialYear>(), nullptr);
}

TEST_F(CompanyListTest, StatusPanelShowsAndStoresTheGstStatus)
{
    Firm a;
    a.name = QStringLiteral("Audit Firm");
    const QString folderA = data(QStringLiteral("Data 1"));
    MakeCompanyFile(folderA, a);
    Exec(folderA, QStringLiteral("INSERT INTO Salesman (SalesmanName) VALUES ('Mehta & Co'), ('Desai Associates')"));
    Firm b;
    b.name = QStringLiteral("Plain Firm");
    MakeCompanyFile(data(QStringLiteral("Data 2")), b);
    auto *w = showList();
    ASSERT_EQ(w->Lv1->Rows(), 2);
    // F7 on an empty list does nothing.
    w->TypeSearch(QStringLiteral("q"));
    press(w->Lv1, Qt::Key_F7);
    EXPECT_FALSE(w->fraCompanyAnother->isVisible());
    w->TypeSearch(QStringLiteral("\b"));

    w->SelectRow(rowOf(w->Lv1, QStringLiteral("Plain Firm")));
    press(w->Lv1, Qt::Key_F7);
    EXPECT_FALSE(w->fraCompanyAnother->isHidden());
    EXPECT_EQ(w->cboAdvocateName->count(), 1);  // no tax practitioner: only " ----N.A----"
    press(w->Lv1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraCompanyAnother->isHidden());

    w->SelectRow(rowOf(w->Lv1, QStringLiteral("Audit Firm")));
    press(w->Lv1, Qt::Key_F7);
    EXPECT_EQ(w->lblCompanyName->text(), QStringLiteral("Audit Firm"));
    EXPECT_EQ(w->lblDbPath->text(), QDir::cleanPath(folderA));
    EXPECT_EQ(w->cboAdvocateName->itemText(0), QStringLiteral(" ----N.A----"));
    EXPECT_EQ(w->cboAdvocateName->itemText(1), QStringLiteral("Desai Associates"));
    EXPECT_EQ(w->cboAdvocateName->itemText(2), QStringLiteral("Mehta & Co"));
    // Enter walks the four boxes and ends on Apply.
    press(w->cboReturnTime, Qt::Key_Return);
    press(w->cboAudit, Qt::Key_Return);
    press(w->cboAuditStatus, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->cboAdvocateName);
    press(w->cboAdvocateName, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget *>(w->cmdApply));
    w->cboReturnTime->setCurrentText(QStringLiteral("Monthly"));
    w->cboAudit->setCurrentText(QStringLiteral("Audit"));
    w->cboAuditStatus->setCurrentText(QStringLiteral("Audit Complete"));
    w->cboAdvocateName->setCurrentText(QStringLiteral("Mehta & Co"));
    SaveWindowPng(w, QStringLiteral("frmCompanyList_status"));
    w->ApplyStatus();
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Company Status Update Successully"));
    EXPECT_TRUE(w->fraCompanyAnother->isHidden());
    EXPECT_EQ(Scalar(folderA, QStringLiteral("SELECT Add12 || '|' || Add14 || '|' || Add15 || '|' || Add16 FROM Company"))
                  .toString(),
              QStringLiteral("Monthly|Audit|Audit Complete|Mehta & Co"));
    // The list shows the new status after the next reload.
    w->GetLoadAllCompany();
    w->ScanPending();
    const int row = rowOf(w->Lv1, QStringLiteral("Audit Firm"));
    EXPECT_EQ(w->rowText(row, 10),
              QStringLiteral("GST Return :  Monthly       ,          AUDIT :  Audit"));
    EXPECT_TRUE(w->rowText(rowOf(w->Lv1, QStringLiteral("Plain Firm")), 10).isEmpty());
    // Opening the panel again shows what was stored.
    w->SelectRow(row);
    press(w->Lv1, Qt::Key_F7);
    EXPECT_EQ(w->cboAuditStatus->currentText(), QStringLiteral("Audit Complete"));
    EXPECT_EQ(w->cboAdvocateName->currentText(), QStringLiteral("Mehta & Co"));
    EXPECT_EQ(w->lblAdvocateName->text(), QStringLiteral("Advocate Name :   Mehta & Co"));

    // Esc hides the panels one at a time before it closes the list.
    w->fraCompanyAnother->hide();
    press(w->Lv1, Qt::Key_F9);
    press(w->Lv1, Qt::Key_F1);
    EXPECT_FALSE(w->fraSortBy->isHidden());
    EXPECT_FALSE(w->fraSearch->isHidden());
    press(w->Lv1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraSearch->isHidden());
    EXPECT_FALSE(w->fraSortBy->isHidden());
    press(w->Lv1, Qt::Key_Escape);
    EXPECT_TRUE(w->fraSortBy->isHidden());
    press(w->Lv1, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find<frmCompanyList>(), nullptr);
}

TEST_F(CompanyListTest, FolderKeysNeedARowAndTheRestoreWithoutOneOffersAnArchive)
{
    Firm f;
    f.name = QStringLiteral("Shah / Sons ..\\Tailors");
    const QString folder = QDir::cleanPath(data(QStringLiteral("Data 5")));
    MakeCompanyFile(folder, f);
    auto *w = showList();
    w->TypeSearch(QStringLiteral("q"));  // nothing listed
    ASSERT_EQ(w->Lv1->Rows(), 0);
    for (int key : {Qt::Key_F11, Qt::Key_F12})
        press(w->Lv1, key);
    EXPECT_TRUE(UrlOpener::History().empty());
    // F6 without a row offers a backup archive of any company (the file
    // dialog, cancelled here): it restores the company the archive holds.
    FileDialogs::ScriptPath(QString());
    press(w->Lv1, Qt::Key_F6);
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_TRUE(w->restoreBackupFolder().isEmpty());
    {
        QWidget *any = Windows::Find(QStringLiteral("frmRestore"));
        ASSERT_NE(any, nullptr);
        EXPECT_TRUE(Windows::ControlText(any, QStringLiteral("txtSelectedPath")).isEmpty());
        EXPECT_EQ(Windows::ControlText(any, QStringLiteral("txtPath")), ProgramFolder::path(QStringLiteral("Backup")));
        Windows::Close(any);
    }

    w->TypeSearch(QStringLiteral("\b"));
    w->SelectRow(0);
    press(w->Lv1, Qt::Key_F11);
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History().back(), folder);
    press(w->Lv1, Qt::Key_F12);  // the file itself, never a command line
    EXPECT_EQ(UrlOpener::History().back(), folder + QStringLiteral("/Razidudiru12.mdb"));
    press(w->Lv1, Qt::Key_F6);
    EXPECT_EQ(gFYCode, QStringLiteral("2425"));
    EXPECT_EQ(w->restoreCaption(),
              QStringLiteral("Restore Co. Name : Shah / Sons ..\\Tailors  F.Y : 01-04-2024 To 31-03-2025"));
    // However the name is written, the backup folder stays a plain name in
    // Backup, the folder the company's backup writes into.
    const QString backup = ProgramFolder::path(QStringLiteral("Backup")) + QLatin1Char('/');
    EXPECT_TRUE(w->restoreBackupFolder().startsWith(backup));
    const QString leaf = w->restoreBackupFolder().mid(backup.size());
    EXPECT_FALSE(leaf.contains(QLatin1Char('/')));
    EXPECT_FALSE(leaf.contains(QLatin1Char('\\')));
    EXPECT_FALSE(leaf.startsWith(QLatin1Char('.')));
    EXPECT_TRUE(leaf.endsWith(QStringLiteral("_2425")));
    // The restore window takes what F6 prepared and lists that folder.
    QWidget *restore = Windows::Find(QStringLiteral("frmRestore"));
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(Windows::ControlText(restore, QStringLiteral("txtPath")), w->restoreBackupFolder());
    EXPECT_EQ(Windows::ControlText(restore, QStringLiteral("txtSelectedPath")), folder);
    EXPECT_EQ(Windows::ControlText(restore, QStringLiteral("txtFYCode")), QStringLiteral("2425"));
    EXPECT_EQ(Windows::ControlText(restore, QStringLiteral("lblCompany")), w->restoreCaption());
    Windows::Close(restore);
}

// A company file that is not a database keeps a row of its folder, and F6
// there restores it from the company's backups: the company and year the
// catalogue registered for the folder, or, when it registered none, those
// of the backup chosen among all the program's backups.
TEST_F(CompanyListTest, ADamagedCompanyFileIsListedAndRestoredThroughF6)
{
    Firm f;
    f.name = QStringLiteral("Sai Tailors");
    const QString folder = QDir::cleanPath(data(QStringLiteral("Data 3")));
    const QString file = booksWithABackup(f);
    // Another company's backup in the program's Backup folder.
    Firm other;
    other.name = QStringLiteral("Om Fashions");
    const QString otherFile = MakeCompanyFile(data(QStringLiteral("Data 4")), other);
    BackupArchive::Make(otherFile, BackupArchive::BaseName(other.name, QStringLiteral("2425"), QDateTime(QDate(2024, 6, 6), QTime(9, 0))),
                        ProgramFolder::CompanyBackupFolder(other.name, QStringLiteral("2425")));
    const struct {
        const char *name;
        bool registered;
        int backups;  // offered
    } cases[] = {{"registered in the catalogue", true, 1}, {"registered nowhere", false, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));
        if (c.registered)
            gCatalogDb.exec(QStringLiteral("INSERT INTO Company (CompanyID, CompanyName, path, StartDate, EndDate) "
                                           "VALUES (3, 'Sai Tailors', 'Data/Data 3', '2024-04-01', '2025-03-31')"));
        damage(file);
        if (HasFatalFailure())
            return;
        MsgBox::History().clear();
        auto *w = showList();
        EXPECT_TRUE(MsgBox::History().empty());
        const int row = rowOf(w->Lv1, QStringLiteral("Data 3 - the books can't be read (file is not a database)"));
        ASSERT_GE(row, 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
        w->SelectRow(row);
        EXPECT_TRUE(w->lblLastEntry->text().contains(QStringLiteral("F6 restores them"))) << w->lblLastEntry->text().toStdString();
        // Its other keys say what is wrong and where, as Enter does.
        for (int key : {Qt::Key_Return, Qt::Key_F7, Qt::Key_F8}) {
            MsgBox::History().clear();
            press(w->Lv1, key);
            ASSERT_EQ(MsgBox::History().size(), 1u) << key;
            EXPECT_TRUE(MsgBox::History().back().text.contains(folder)) << MsgBox::History().back().text.toStdString();
        }
        EXPECT_FALSE(w->fraCompanyAnother->isVisible());
        press(w->Lv1, Qt::Key_F6);
        auto *restore = Windows::Find<frmRestore>();
        ASSERT_NE(restore, nullptr);
        EXPECT_EQ(restore->Lv1->topLevelItemCount(), c.backups);
        if (c.registered) {
            EXPECT_EQ(w->restoreCaption(), QStringLiteral("Restore Co. Name : Sai Tailors  F.Y : 01-04-2024 To 31-03-2025"));
        }
        SaveWindowPng(restore, QStringLiteral("frmRestore_damaged_%1").arg(c.registered ? QStringLiteral("registered") : QStringLiteral("unknown")));
        const QStringList faults = WindowLayoutCheck::CaptionFaults(restore) + WindowLayoutCheck::ReachFaults(restore);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
        // The other company's backup (newest) is no restore of these books
        // when the catalogue names them; with nothing to say whose they are,
        // the question names the backup's company, and No changes nothing.
        if (!c.registered) {
            restore->Lv1->setCurrentItem(restore->Lv1->topLevelItem(0));
            MsgBox::ScriptAnswer(MsgBox::vbNo);
            EXPECT_FALSE(restore->RestoreSelected());
            EXPECT_TRUE(MsgBox::History().back().text.contains(QStringLiteral("Restore the books of Om Fashions (F.Y code 2425)")))
                << MsgBox::History().back().text.toStdString();
        }
        for (int i = 0; i < restore->Lv1->topLevelItemCount(); ++i)
            if (restore->Lv1->topLevelItem(i)->text(2).startsWith(QStringLiteral("Sai_Tailors")))
                restore->Lv1->setCurrentItem(restore->Lv1->topLevelItem(i));
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbYes);
        restore->cmdRestore->click();
        ASSERT_EQ(MsgBox::History().size(), 2u);
        EXPECT_TRUE(MsgBox::History().front().text.contains(QStringLiteral("Restore the books of Sai Tailors (F.Y code 2425)")))
            << MsgBox::History().front().text.toStdString();
        EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("The books are restored"))) << MsgBox::History().back().text.toStdString();
        EXPECT_EQ(Scalar(folder, QStringLiteral("SELECT group_concat(VoucherID) FROM Voucher")).toString(), QStringLiteral("41"));
        // The list reads the restored books again.
        w->ScanPending();
        EXPECT_GE(rowOf(w->Lv1, QStringLiteral("Sai Tailors")), 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A company file damaged while the program runs: the row the list read
// before is read again when it is opened or F6, F7 or F8 is pressed on it,
// and says what is wrong; F6 finds the company's backups of its year, from
// the catalogue or, where the catalogue has none, from what the list had
// read; and nothing the probe of the file opened is left behind.
namespace {
QStringList g_warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // The offscreen platform's own notes aside.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith(QStringLiteral("This plugin does not support")))
        g_warnings << text;
}
}  // namespace

TEST_F(CompanyListTest, ACompanyFileDamagedWhileListedIsReadAgainWhenItsRowIsUsed)
{
    Firm f;
    f.name = QStringLiteral("Sai Tailors");
    const QString folder = QDir::cleanPath(data(QStringLiteral("Data 3")));
    const QString file = booksWithABackup(f);
    const QString backups = ProgramFolder::CompanyBackupFolder(f.name, QStringLiteral("2425"));
    const QString damagedName = QStringLiteral("Data 3 - the books can't be read (file is not a database)");
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "registered in the catalogue" : "registered nowhere");
        gCatalogDb.exec(QStringLiteral("DELETE FROM Company"));
        if (registered)
            gCatalogDb.exec(QStringLiteral("INSERT INTO Company (CompanyID, CompanyName, path, StartDate, EndDate) "
                                           "VALUES (3, 'Sai Tailors', 'Data/Data 3', '2024-04-01', '2025-03-31')"));
        auto *w = showList();
        ASSERT_GE(rowOf(w->Lv1, QStringLiteral("Sai Tailors")), 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
        g_warnings.clear();
        const QtMessageHandler was = qInstallMessageHandler(keepWarning);
        for (int key : {Qt::Key_Return, Qt::Key_F7, Qt::Key_F8, Qt::Key_F6}) {
            SCOPED_TRACE(key);
            // Listed while whole, damaged afterwards.
            w->SelectRow(rowOf(w->Lv1, QStringLiteral("Sai Tailors")));
            ASSERT_GE(w->selectedIndex(), 0) << names(w->Lv1).join(QLatin1Char('|')).toStdString();
            damage(file);
            ASSERT_FALSE(HasFatalFailure());
            MsgBox::History().clear();
            press(w->Lv1, key);
            EXPECT_EQ(w->rowText(w->selectedIndex(), 0), damagedName);
            if (key != Qt::Key_F6) {
                ASSERT_EQ(MsgBox::History().size(), 1u);
                EXPECT_EQ(MsgBox::History().back().text.toStdString(),
                          QStringLiteral("The books in %1 can't be read (file is not a database). F6 restores them from a backup.")
                              .arg(folder)
                              .toStdString());
                EXPECT_FALSE(w->fraCompanyAnother->isVisible());
                // Made whole again (as a restore on another counter does).
                QFile::remove(file);
                MakeCompanyFile(folder, f);
                w->GetLoadAllCompany();
                w->ScanPending();
                continue;
            }
            EXPECT_EQ(w->restoreBackupFolder().toStdString(), backups.toStdString());
            EXPECT_EQ(w->restoreCaption(), QStringLiteral("Restore Co. Name : Sai Tailors  F.Y : 01-04-2024 To 31-03-2025"));
            auto *restore = Windows::Find<frmRestore>();
            ASSERT_NE(restore, nullptr);
            ASSERT_EQ(restore->Lv1->topLevelItemCount(), 1);
            restore->Lv1->setCurrentItem(restore->Lv1->topLevelItem(0));
            MsgBox::History().clear();
            MsgBox::ScriptAnswer(MsgBox::vbYes);
            restore->cmdRestore->click();
            ASSERT_FALSE(MsgBox::History().empty());
            EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("The books are restored")))
                << MsgBox::History().back().text.toStdString();
            EXPECT_EQ(Scalar(folder, QStringLiteral("SELECT group_concat(VoucherID) FROM Voucher")).toString(), QStringLiteral("41"));
            // The restored company opened: the restore is done with.
            w->GetLoadAllCompany();
            w->ScanPending();
            w->SelectRow(rowOf(w->Lv1, QStringLiteral("Sai Tailors")));
            EXPECT_TRUE(w->GetLoadCompany()) << MsgBox::LastText().toStdString();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(Windows::Find<frmRestore>(), nullptr) << "no Restore My Data left open";
            gCompanyDb.close();  // left, for the next restore
            gCompanyPath.clear();
        }
        qInstallMessageHandler(was);
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CompanyListTest, SortOrderKeepsItsOwnColumnApartFromTheBillPrint)
{
    // The direct bill print leaves its report file in OT7.
    gCatalogDb.exec(QStringLiteral("UPDATE Path SET OT7 = 'Reports/Bill.rpt'"));
    EXPECT_EQ(CompanyPaths::ReadPathRow().sortOrder, QStringLiteral("CompanyName"));
    CompanyPaths::WriteSortOrder(QStringLiteral("Folder"));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT OT7 FROM Path")).toString(), QStringLiteral("Reports/Bill.rpt"));
    EXPECT_EQ(CompanyPaths::ReadPathRow().sortOrder, QStringLiteral("Folder"));

    // A common database from before the column: the order it kept in OT7 is
    // read, a report file there is not, and the first store adds the column.
    gCatalogDb.exec(QStringLiteral("ALTER TABLE Path DROP COLUMN CompanySortOrder"));
    gCatalogDb.exec(QStringLiteral("UPDATE Path SET OT7 = 'Year'"));
    EXPECT_EQ(CompanyPaths::ReadPathRow().sortOrder, QStringLiteral("Year"));
    gCatalogDb.exec(QStringLiteral("UPDATE Path SET OT7 = 'Reports/Bill.rpt'"));
    EXPECT_TRUE(CompanyPaths::ReadPathRow().sortOrder.isEmpty());
    auto *w = showList();
    EXPECT_EQ(w->cboSortBy->currentText(), QStringLiteral("Year"));  // the list's own default
    w->cboSortBy->setCurrentText(QStringLiteral("CompanyName"));
    w->ApplySortOrder();
    EXPECT_TRUE(gCatalogDb.columnExists(QStringLiteral("Path"), QStringLiteral("CompanySortOrder")));
    EXPECT_EQ(CompanyPaths::ReadPathRow().sortOrder, QStringLiteral("CompanyName"));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT OT7 FROM Path")).toString(), QStringLiteral("Reports/Bill.rpt"));
}

}  // namespace
