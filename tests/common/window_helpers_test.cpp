#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTreeWidget>

#include "common/Facades.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "support/TestEnv.h"

namespace {

class WindowHelpers : public ProgramFolderTest {};

TEST_F(WindowHelpers, ExportWritesHeadingsThenItemsFromRowThree)
{
    QTreeWidget list;
    list.setHeaderLabels({"Party", "Amount", "Side"});
    new QTreeWidgetItem(&list, QStringList{"Ram & Sons", "1,23,456.50", "Dr."});
    new QTreeWidgetItem(&list, QStringList{QString::fromUtf8("श्री टेलर्स"), "0.00", "Cr."});
    const QString path = ExportListToExcel(&list);
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History()[0], path);
    const QByteArray strings = ZipEntry(path, "xl/sharedStrings.xml");
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    for (const char *t : {"Party", "Amount", "Side", "Ram &amp; Sons", "1,23,456.50", "Dr.", "0.00"})
        EXPECT_TRUE(strings.contains(t)) << t;
    EXPECT_TRUE(strings.contains(QString::fromUtf8("श्री टेलर्स").toUtf8()));
    EXPECT_TRUE(sheet.contains("r=\"A1\""));
    EXPECT_FALSE(sheet.contains("r=\"A2\""));  // row 2 stays empty
    EXPECT_TRUE(sheet.contains("r=\"C4\""));

    QTreeWidget empty;
    empty.setHeaderLabels({"Only"});
    const QString p2 = ExportListToExcel(&empty);
    EXPECT_FALSE(ZipEntry(p2, "xl/worksheets/sheet1.xml").contains("r=\"A3\""));
}

TEST_F(WindowHelpers, StripesFocusColourAndSelectAll)
{
    QTreeWidget list;
    SetListStripes(&list, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    EXPECT_TRUE(list.alternatingRowColors());
    EXPECT_EQ(list.palette().color(QPalette::AlternateBase), QColor(237, 243, 243));
    QListWidget icons;
    icons.setViewMode(QListView::IconMode);
    icons.setAlternatingRowColors(true);
    SetListStripes(&icons, nullptr, QColor(Qt::white), QColor(237, 243, 243));
    EXPECT_FALSE(icons.alternatingRowColors());

    QLineEdit box("12345");
    SetFocusColor(&box, false);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(243, 247, 254));
    SetFocusColor(&box, true);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 255));
    SelectAllText(&box);
    EXPECT_EQ(box.selectedText(), "12345");
}

TEST_F(WindowHelpers, ColourThemeFromThePathRow)
{
    QWidget window;
    auto *bar = new QWidget(&window);
    bar->setObjectName("PicSideBar");
    QLabel *labels[24];
    for (int n = 0; n < 24; ++n) {
        labels[n] = new QLabel(QStringLiteral("Key %1").arg(n), bar);
        labels[n]->setObjectName(QStringLiteral("lblShortcut_%1").arg(n));
    }
    if (gCatalogDb.scalar("SELECT count(*) FROM Path").toInt() == 0)
        gCatalogDb.exec("INSERT INTO Path (ON11) VALUES (0)");
    ApplyColorThemeTo(&window, gCatalogDb);
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(243, 240, 240));
    EXPECT_EQ(labels[0]->palette().color(QPalette::WindowText), QColor(0, 64, 128));
    EXPECT_EQ(labels[5]->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    gCatalogDb.exec("UPDATE Path SET ON11 = 1, OM10 = '10', OM11 = '20', OM12 = '300', OM13 = NULL, OM14 = '5', "
                    "OM15 = '6', ON10 = 1");
    ApplyColorThemeTo(&window, gCatalogDb);
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(10, 20, 255));
    EXPECT_EQ(labels[7]->palette().color(QPalette::WindowText), QColor(0, 5, 6));
    EXPECT_TRUE(labels[7]->font().bold());
    gCatalogDb.exec("UPDATE Path SET ON10 = 0");
    ApplyColorThemeTo(&window, gCatalogDb);
    EXPECT_FALSE(labels[7]->font().bold());
    EXPECT_TRUE(MsgBox::History().empty());

    gCatalogDb.exec("UPDATE Path SET OM10 = NULL");
    ApplyColorThemeTo(&window, gCatalogDb);
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History()[0].style, MsgBox::vbInformation);
    SaveWindowPng(&window, "color_theme");
}

}  // namespace
