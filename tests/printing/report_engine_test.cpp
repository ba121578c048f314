// The report renderer: layout files (errors with file and line), the shipped
// layouts laid out without overwriting an edited one, the formats of the
// shared helpers, pagination of every band feature checked by the paint log,
// and the same paint log on the preview, the printer (PDF target) and a PDF.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/ReportLayouts.h"
#include "support/OldLayouts.h"
#include "support/TestEnv.h"

namespace {

using Report::PaintLog;

Report::Rows rowsOf(const QStringList &cols, const std::vector<QVector<QVariant>> &data)
{
    Report::Rows r;
    r.setColumns(cols);
    r.rows = data;
    return r;
}

QByteArray wrapLayout(const QByteArray &body, const QByteArray &page = R"(<page size="A4" left="10" top="10" right="10" bottom="10"/>)")
{
    return "<report version=\"1\" name=\"T\">\n" + page + "\n<font family=\"DejaVu Sans\" size=\"9\"/>\n" + body + "\n</report>\n";
}

// The texts painted on a page, in painting order.
QStringList texts(const Report::Document &doc, int page)
{
    QStringList out;
    for (const Report::PaintOp &op : doc.pages[size_t(page)].ops)
        if (op.kind == Report::PaintOp::Text)
            out << op.text;
    return out;
}

const Report::PaintOp *findText(const Report::Document &doc, int page, const QString &text)
{
    for (const Report::PaintOp &op : doc.pages[size_t(page)].ops)
        if (op.kind == Report::PaintOp::Text && op.text == text)
            return &op;
    return nullptr;
}

}  // namespace

TEST(ReportLayoutFile, ErrorsNameTheFileAndTheLine)
{
    struct Case {
        QByteArray xml;
        QString message;
    };
    const std::vector<Case> cases = {
        {"<report name=\"x\">\n</report>", QStringLiteral("bad.rpt line 1: the layout has no version")},
        {"<report version=\"9\">\n</report>", QStringLiteral("bad.rpt line 1: layout version 9 is not supported")},
        {"<report version=\"1\">\n<band kind=\"middle\" height=\"5\"/>\n</report>", QStringLiteral("bad.rpt line 2: unknown band kind \"middle\"")},
        {"<report version=\"1\">\n<band kind=\"detail\">\n<field x=\"1\"/>\n</band></report>", QStringLiteral("bad.rpt line 3: <field> needs a column")},
        {"<report version=\"1\">\n<band kind=\"detail\">\n\n<field column=\"t1\" format=\"0.000\"/>\n</band></report>",
         QStringLiteral("bad.rpt line 4: unknown format \"0.000\"")},
        {"<report version=\"1\">\n<band kind=\"detail\" height=\"abc\"/>\n</report>", QStringLiteral("bad.rpt line 2: attribute height is not a number")},
        {"<report version=\"1\">\n<band kind=\"groupHeader\" height=\"5\"/>\n</report>", QStringLiteral("bad.rpt line 2: a group band needs a group column")},
        {"<report version=\"1\">\n<band kind=\"detail\">\n<field column=\"t1\">\n</band></report>", QStringLiteral("bad.rpt line 4:")},
        {"<layout/>", QStringLiteral("bad.rpt line 1: not a report layout")},
        // A text nested 100,000 elements deep is refused, not read by a
        // call per level.
        {"<report version=\"1\">\n<band kind=\"detail\" height=\"5\">\n<text>" + QByteArray("<b>").repeated(100000) +
             "</text></band></report>",
         QStringLiteral("bad.rpt line 3: its elements are nested more than 256 levels deep")},
    };
    for (const Case &c : cases) {
        try {
            Report::ParseLayout(c.xml, QStringLiteral("bad.rpt"));
            ADD_FAILURE() << "accepted: " << c.xml.toStdString();
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.text().startsWith(c.message)) << e.text().toStdString();
        }
    }
}

TEST(ReportValueFormat, SharedHelpersGiveEveryFormat)
{
    using VF = Report::ValueFormat;
    struct Case {
        QVariant value;
        VF format;
        bool blankZero;
        QString out;
    };
    const std::vector<Case> cases = {
        {1234567.891, VF::Fixed2, false, QStringLiteral("1234567.89")},
        {1234567.891, VF::Indian, false, QStringLiteral("12,34,567.89")},
        // A text reads by its leading number, figures grouped as shops write
        // them read whole.
        {QStringLiteral("1,234.5"), VF::Indian, false, QStringLiteral("1,234.50")},
        {QStringLiteral("1,2x"), VF::Indian, false, QStringLiteral("1.00")},
        {2.50, VF::Plain, false, QStringLiteral("2.5")},
        {-250.0, VF::DrCr, false, QStringLiteral("250.00 Cr.")},
        {150000.0, VF::DrCrIndian, false, QStringLiteral("1,50,000.00 Dr.")},
        {0.0, VF::Fixed2, true, QString()},
        {0.0, VF::Fixed2, false, QStringLiteral("0.00")},
        {QVariant(), VF::Fixed2, false, QString()},
        {QStringLiteral("0"), VF::Text, true, QString()},
        {QStringLiteral("Cash"), VF::Text, true, QStringLiteral("Cash")},
        {QStringLiteral("2026-04-01"), VF::Date, false, QStringLiteral("01-04-2026")},
        {QStringLiteral("Opening"), VF::Date, false, QStringLiteral("Opening")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Report::FormatValue(c.value, c.format, c.blankZero), c.out) << c.value.toString().toStdString();
}

class ReportFolderTest : public ProgramFolderTest {
protected:
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &b)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
};

TEST_F(ReportFolderTest, ShippedLayoutsAreLaidOutAndAnEditedOneIsKept)
{
    const QStringList shipped = ReportLayouts::ShippedNames();
    ASSERT_TRUE(shipped.contains(QStringLiteral("DayBook.rpt")));
    ASSERT_TRUE(shipped.contains(QStringLiteral("Trial Balance.rpt")));
    for (const QString &name : shipped) {
        const QString path = ProgramFolder::path(QStringLiteral("Reports/") + name);
        ASSERT_TRUE(QFileInfo::exists(path)) << name.toStdString();
        // Each shipped layout reads and its columns are all in the staging table.
        const Report::Layout l = Report::LoadLayout(path);
        EXPECT_NO_THROW(Report::Snapshot(l.table == QLatin1String("Cake") ? gLabelDb : gCatalogDb, l)) << name.toStdString();
    }
    const QString day = ProgramFolder::path(QStringLiteral("Reports/DayBook.rpt"));
    {
        QFile f(day);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(wrapLayout("<band kind=\"detail\" height=\"5\"><text>edited</text></band>"));
    }
    QFile::remove(ProgramFolder::path(QStringLiteral("Reports/Trial Balance.rpt")));
    ProgramFolder::EnsureLayout();
    EXPECT_EQ(Report::LoadLayout(day).bands.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("Reports/Trial Balance.rpt"))));
}

// What a start killed while it laid out a layout left -- the layout empty
// under its name, half of it, or its working copy beside a missing one --
// is laid out again by the next start, whole; a damaged one is kept aside
// first, and one that reads as a layout is kept as it is.
TEST_F(ReportFolderTest, AnEmptyOrDamagedLayoutIsLaidOutAgainWhole)
{
    const auto at = [](const char *name) { return ProgramFolder::path(QStringLiteral("Reports/") + QLatin1String(name)); };
    const QByteArray monthly = bytes(QStringLiteral(":/reports/AccountMonthlySummary.rpt"));
    const QByteArray day = bytes(QStringLiteral(":/reports/DayBook.rpt"));
    const QByteArray trial = bytes(QStringLiteral(":/reports/Trial Balance.rpt"));
    ASSERT_FALSE(monthly.isEmpty());
    write(at("AccountMonthlySummary.rpt"), QByteArray());
    write(at("DayBook.rpt"), day.left(day.size() / 2));
    QFile::remove(at("Trial Balance.rpt"));
    write(at("Trial Balance.rpt") + QStringLiteral(".layout"), trial.left(40));
    const QByteArray edited = wrapLayout("<band kind=\"detail\" height=\"5\"><text>edited</text></band>");
    write(at("Journal.rpt"), edited);

    ProgramFolder::EnsureLayout();

    EXPECT_EQ(bytes(at("AccountMonthlySummary.rpt")), monthly);
    EXPECT_FALSE(QFileInfo::exists(at("AccountMonthlySummary.rpt") + QStringLiteral(".unreadable")));
    EXPECT_EQ(bytes(at("DayBook.rpt")), day);
    EXPECT_EQ(bytes(at("DayBook.rpt") + QStringLiteral(".unreadable")), day.left(day.size() / 2));
    EXPECT_EQ(bytes(at("Trial Balance.rpt")), trial);
    EXPECT_EQ(bytes(at("Journal.rpt")), edited);
    for (const char *name : {"AccountMonthlySummary.rpt", "DayBook.rpt", "Trial Balance.rpt"}) {
        EXPECT_NO_THROW(Report::LoadLayout(at(name))) << name;
        EXPECT_EQ(QFileInfo(at(name)).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions()) << name;
    }
    // No working copy is left, and the next start changes nothing more.
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("Reports"))).entryList({QStringLiteral("*.layout")}, QDir::Files).isEmpty());
    ProgramFolder::EnsureLayout();
    EXPECT_EQ(bytes(at("DayBook.rpt") + QStringLiteral(".unreadable")), day.left(day.size() / 2));
    EXPECT_EQ(bytes(at("Journal.rpt")), edited);
}

// A shop updating from the release before: the layout that release laid
// out, never edited since, gives way to this release's; the same layout
// with one change of the shop's, or under another layout's name, stays.
TEST_F(ReportFolderTest, AnEarlierReleasesUneditedLayoutIsReplacedAndAnEditedOneKept)
{
    const auto at = [](const QString &name) { return ProgramFolder::path(QStringLiteral("Reports/") + name); };
    const QString gst = QStringLiteral("GST Voucher A4.rpt");
    const QByteArray before = OldReportLayout(gst);
    const QByteArray now = bytes(QStringLiteral(":/reports/") + gst);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_NE(before, now);
    EXPECT_TRUE(ReportLayouts::LaidOutByAnEarlierRelease(gst, before));
    EXPECT_FALSE(ReportLayouts::LaidOutByAnEarlierRelease(QStringLiteral("Order A4.rpt"), before));
    EXPECT_FALSE(ReportLayouts::LaidOutByAnEarlierRelease(gst, now));

    QByteArray edited = before;
    edited.replace("column=\"c7\"", "column=\"c8\"");
    ASSERT_NE(edited, before);
    const QString renamed = QStringLiteral("My GST Voucher.rpt");
    write(at(gst), before);
    write(at(renamed), before);
    ProgramFolder::EnsureLayout();
    EXPECT_EQ(bytes(at(gst)), now);
    EXPECT_EQ(bytes(at(renamed)), before);

    write(at(gst), edited);
    ProgramFolder::EnsureLayout();
    EXPECT_EQ(bytes(at(gst)), edited);
}

// The bills that print as tax invoices were laid out anew: a shop updating
// from the release before gets the new layout of each bill it never edited,
// and keeps the one it did.
TEST_F(ReportFolderTest, TheBillsReleaseBeforeLayoutsGiveWayUnlessEdited)
{
    const auto at = [](const QString &name) { return ProgramFolder::path(QStringLiteral("Reports/") + name); };
    for (const char *name : {"Order A4.rpt", "Order A5.rpt", "GST Voucher A4.rpt"}) {
        const QString file = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        const QByteArray before = OldReportLayout(QStringLiteral("20261230_4cdb88c/") + file);
        const QByteArray now = bytes(QStringLiteral(":/reports/") + file);
        ASSERT_FALSE(before.isEmpty());
        ASSERT_NE(before, now);
        EXPECT_TRUE(ReportLayouts::LaidOutByAnEarlierRelease(file, before));
        write(at(file), before);
        ProgramFolder::EnsureLayout();
        EXPECT_EQ(bytes(at(file)), now);

        QByteArray edited = before;
        edited.append("<!-- the shop's own -->\n");
        ASSERT_NE(edited, before);
        write(at(file), edited);
        ProgramFolder::EnsureLayout();
        EXPECT_EQ(bytes(at(file)), edited);
    }
}

TEST_F(ReportFolderTest, LayoutNamesResolveInsideReports)
{
    const QString reports = ProgramFolder::path(QStringLiteral("Reports")) + QLatin1Char('/');
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("DayBook.rpt"), QStringLiteral("DayBook.rpt")},
        {QStringLiteral("Trial Balance - Grouped.rpt"), QStringLiteral("Trial Balance - Grouped.rpt")},
        {QStringLiteral("Report/Labels.rpt"), QStringLiteral("Labels.rpt")},
        {QStringLiteral("Report\\Labels.rpt"), QStringLiteral("Labels.rpt")},
        {ProgramFolder::path(QStringLiteral("Reports/Journal.rpt")), QStringLiteral("Journal.rpt")},
        {QStringLiteral("../../etc/Evil.rpt"), QStringLiteral("Evil.rpt")},
        {QStringLiteral("/usr/bin/Other.rpt"), QStringLiteral("Other.rpt")},
    };
    for (const auto &[in, name] : cases)
        EXPECT_EQ(ReportLayouts::Resolve(in), reports + name) << in.toStdString();
    for (const QString bad : {QStringLiteral(""), QStringLiteral("run.sh"), QStringLiteral("Reports/"), QStringLiteral(".rpt")})
        EXPECT_THROW(ReportLayouts::Resolve(bad), ReportError) << bad.toStdString();
}

TEST_F(ReportFolderTest, AColumnThePrintingTableLacksNamesFileAndLine)
{
    const Report::Layout l = Report::ParseLayout(wrapLayout("<band kind=\"detail\" height=\"5\">\n<field column=\"T1\"/>\n"
                                                            "<field column=\"Zz9\"/>\n</band>"),
                                                 QStringLiteral("Missing.rpt"));
    try {
        Report::Snapshot(gCatalogDb, l);
        ADD_FAILURE() << "accepted";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("Missing.rpt line 6: the column zz9 is not in Printing"));
    }
}

TEST_F(ReportFolderTest, SnapshotReadsColumnsInAnyCaseInStagedOrN1Order)
{
    gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
    for (int i : {3, 1, 2})
        gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (T1, N1) VALUES (?, ?)"), {QStringLiteral("row%1").arg(i), i});
    const Report::Layout l = Report::ParseLayout(wrapLayout("<band kind=\"detail\" height=\"5\"><field column=\"t1\"/></band>"),
                                                 QStringLiteral("x.rpt"));
    const Report::ReportData staged = Report::Snapshot(gCatalogDb, l);
    ASSERT_EQ(staged.main.rows.size(), 3u);
    EXPECT_EQ(staged.main.value(0, QStringLiteral("t1")).toString(), QStringLiteral("row3"));
    const Report::ReportData ordered = Report::Snapshot(gCatalogDb, l, true);
    EXPECT_EQ(ordered.main.value(0, QStringLiteral("t1")).toString(), QStringLiteral("row1"));
    EXPECT_EQ(ordered.main.value(2, QStringLiteral("t1")).toString(), QStringLiteral("row3"));
}

TEST(ReportPagination, GroupsSumsPageBreaksAndPageNumbers)
{
    // A5 body: 210 - 20 margins - 10 header - 8 footer = 172 mm; 10 mm rows.
    const Report::Layout l = Report::ParseLayout(wrapLayout(R"(
<group column="T2"/>
<band kind="reportHeader" height="10"><text x="0" y="0" w="100" h="5">LIST</text></band>
<band kind="pageHeader" height="10"><field column="c1" x="0" y="0" w="100" h="5"/></band>
<band kind="groupHeader" group="T2" height="10" keepTogether="1"><groupValue x="0" y="0" w="60" h="5"/></band>
<band kind="detail" height="10">
  <field column="t1" x="0" y="0" w="60" h="5"/>
  <field column="N2" x="60" y="0" w="40" h="5" align="right" format="indian"/>
</band>
<band kind="groupFooter" group="T2" height="10">
  <sum column="N2" scope="group" x="60" y="0" w="40" h="5" format="indian"/>
  <count scope="group" x="0" y="0" w="20" h="5"/>
</band>
<band kind="reportFooter" height="10"><sum column="n2" x="60" y="0" w="40" h="5" format="indian"/></band>
<band kind="pageFooter" height="8">
  <sum column="N2" scope="page" x="0" y="0" w="40" h="5" format="0.00"/>
  <pageOfPages x="50" y="0" w="50" h="5" align="right"/>
</band>)",
                                                            R"(<page size="A5" left="10" top="10" right="10" bottom="10"/>)"),
                                                 QStringLiteral("g.rpt"));
    Report::ReportData d;
    std::vector<QVector<QVariant>> data;
    for (int i = 1; i <= 14; ++i)
        data.push_back({QStringLiteral("Shop"), i <= 10 ? QStringLiteral("A") : QStringLiteral("B"), QStringLiteral("item%1").arg(i),
                        1000.0 * i});
    d.main = rowsOf({QStringLiteral("c1"), QStringLiteral("t2"), QStringLiteral("t1"), QStringLiteral("n2")}, data);
    const Report::Document doc = Report::Paginate(l, d);
    ASSERT_EQ(doc.pages.size(), 2u);
    // Page 1: report header, page header, group A header, 10 rows (1 + 1 + 1 + 10 = 13 bands of 10 mm
    // would need 130 mm), the group footer with A's sum and count, group B's header kept with its
    // first row, and rows as they fit.
    const QStringList p1 = texts(doc, 0);
    EXPECT_EQ(p1.mid(0, 4), (QStringList{QStringLiteral("LIST"), QStringLiteral("Shop"), QStringLiteral("A"), QStringLiteral("item1")}));
    EXPECT_TRUE(p1.contains(QStringLiteral("55,000.00")));  // 1..10 thousand
    EXPECT_TRUE(p1.contains(QStringLiteral("10")));
    EXPECT_EQ(p1.last(), QStringLiteral("Page 1 of 2"));
    const Report::PaintOp *row1 = findText(doc, 0, QStringLiteral("item1"));
    ASSERT_TRUE(row1);
    EXPECT_FLOAT_EQ(row1->x, 10.f);
    EXPECT_FLOAT_EQ(row1->y, 40.f);  // 10 margin + 10 report header + 10 page header + 10 group header
    const Report::PaintOp *amount = findText(doc, 0, QStringLiteral("1,000.00"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->align, int(Qt::AlignRight));
    // Rows start at 40 and the body ends at 192: 15 bands fit (rows 1-10, A footer, B header,
    // rows 11-13); row 14 and the footers go on page 2.
    EXPECT_TRUE(p1.contains(QStringLiteral("item13")));
    EXPECT_FALSE(p1.contains(QStringLiteral("item14")));
    const QStringList p2 = texts(doc, 1);
    EXPECT_EQ(p2.first(), QStringLiteral("Shop"));  // the page header again, no report header
    EXPECT_EQ(p2.at(1), QStringLiteral("item14"));
    EXPECT_TRUE(p2.contains(QStringLiteral("50,000.00")));   // group B: 11..14 thousand
    EXPECT_TRUE(p2.contains(QStringLiteral("1,05,000.00"))); // report total
    EXPECT_TRUE(p2.contains(QStringLiteral("14000.00")));    // page 2 sum
    EXPECT_TRUE(p1.contains(QStringLiteral("91000.00")));    // page 1 sum: 1..13 thousand
    EXPECT_EQ(p2.last(), QStringLiteral("Page 2 of 2"));
    const Report::PaintOp *footer = findText(doc, 1, QStringLiteral("Page 2 of 2"));
    ASSERT_TRUE(footer);
    EXPECT_FLOAT_EQ(footer->y, 192.f);  // at the foot of the page, whatever the body holds
}

TEST(ReportPagination, GrowSuppressBreaksAcrossSubBandsPicturesAndHook)
{
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        red.save(&buf, "PNG");
    }
    const Report::Layout l = Report::ParseLayout(wrapLayout(R"(
<band kind="detail" name="Line" height="6" canGrow="1">
  <field name="desc" column="M1" x="0" y="0" w="30" h="6" wrap="1"/>
  <field column="T1" x="40" y="0" w="30" h="6"/>
  <picture name="picCake" column="P1" x="80" y="0" w="20" h="6"/>
  <field column="T5" x="100" y="0" w="30" h="6"/>
</band>
<band kind="subDetail" table="Printing1" link="N1=N1" height="5"><field column="T3" x="5" y="0" w="50" h="5"/></band>
<band kind="detail" name="Note" height="5" suppressWhenEmpty="1" pageBreakAfter="1"><field column="T9" x="0" y="0" w="50" h="5"/></band>
)"),
                                                 QStringLiteral("f.rpt"));
    Report::ReportData d;
    d.main = rowsOf({QStringLiteral("m1"), QStringLiteral("t1"), QStringLiteral("p1"), QStringLiteral("t5"), QStringLiteral("t9"),
                     QStringLiteral("n1")},
                    {
                        {QStringLiteral("a long description that cannot fit in thirty millimetres"), QStringLiteral("one\r\ntwo\rthree"),
                         png, QStringLiteral("x"), QString(), 1.0},
                        {QStringLiteral("short"), QStringLiteral("single"), QVariant(), QStringLiteral("y"), QStringLiteral("note"), 2.0},
                        {QStringLiteral("last"), QString(), QVariant(), QStringLiteral("z"), QString(), 3.0},
                    });
    d.sub = rowsOf({QStringLiteral("n1"), QStringLiteral("t3")},
                   {{1.0, QStringLiteral("Chest 40")}, {2.0, QStringLiteral("Waist 32")}, {1.0, QStringLiteral("Length 28")}});
    int hookRuns = 0;
    const Report::Document doc = Report::Paginate(l, d, [&](Report::BandFormat &f) {
        if (f.band->name != QLatin1String("Line"))
            return;
        ++hookRuns;
        // Objects by name and by index, as the bill dialog's section hook finds them.
        if (f.value(QStringLiteral("T5")).toString() == QLatin1String("y"))
            f.object(QStringLiteral("desc"))->text = QStringLiteral("changed");
        f.object(3)->visible = f.value(QStringLiteral("T5")).toString() != QLatin1String("z");
    });
    EXPECT_EQ(hookRuns, 3);
    ASSERT_EQ(doc.pages.size(), 2u);  // the note breaks the page after row 2
    const QStringList p1 = texts(doc, 0);
    // Wrapped description over several lines; CR LF and CR both break the line.
    EXPECT_GE(p1.indexOf(QStringLiteral("three")), 0);
    EXPECT_GE(p1.indexOf(QStringLiteral("two")), 0);
    const Report::PaintOp *one = findText(doc, 0, QStringLiteral("one"));
    const Report::PaintOp *three = findText(doc, 0, QStringLiteral("three"));
    ASSERT_TRUE(one && three);
    EXPECT_GT(three->y, one->y);
    EXPECT_FALSE(p1.contains(QStringLiteral("a long description that cannot fit in thirty millimetres")));
    EXPECT_TRUE(p1.first().startsWith(QStringLiteral("a long")));
    // The measurement rows of line 1 follow it, in their order, and the band grew to its lines.
    const int chest = int(p1.indexOf(QStringLiteral("Chest 40")));
    EXPECT_EQ(p1.at(chest + 1), QStringLiteral("Length 28"));
    const Report::PaintOp *chestOp = findText(doc, 0, QStringLiteral("Chest 40"));
    EXPECT_GE(chestOp->y, three->y + 3.0f);
    EXPECT_TRUE(p1.contains(QStringLiteral("changed")));
    EXPECT_EQ(p1.indexOf(QStringLiteral("note")), p1.indexOf(QStringLiteral("Waist 32")) + 1);
    // The picture of the blob column is painted once (row 1 only has one).
    int images = 0;
    for (const Report::PaintOp &op : doc.pages[0].ops)
        images += op.kind == Report::PaintOp::Image;
    EXPECT_EQ(images, 1);
    // Page 2: the last row, its empty note band suppressed, and T5 hidden by the hook.
    EXPECT_EQ(texts(doc, 1), (QStringList{QStringLiteral("last")}));
}

TEST(ReportPagination, LabelsAcrossAndEmptyReport)
{
    const Report::Layout l = Report::ParseLayout(wrapLayout(R"(
<band kind="pageHeader" height="5"><text x="0" y="0" w="40" h="5">Labels</text></band>
<band kind="detail" height="30" across="3" acrossWidth="64"><field column="T1" x="2" y="2" w="60" h="5"/></band>
<band kind="reportFooter" height="5"><count x="0" y="0" w="20" h="5"/></band>)",
                                                            R"(<page size="custom" width="200" height="100" left="4" top="5" right="4" bottom="5"/>)"),
                                                 QStringLiteral("labels.rpt"));
    Report::ReportData d;
    std::vector<QVector<QVariant>> data;
    for (int i = 1; i <= 7; ++i)
        data.push_back({QStringLiteral("L%1").arg(i)});
    d.main = rowsOf({QStringLiteral("t1")}, data);
    const Report::Document doc = Report::Paginate(l, d);
    // 90 mm body less the 5 mm header: two rows of three labels a page.
    ASSERT_EQ(doc.pages.size(), 2u);
    const Report::PaintOp *l2 = findText(doc, 0, QStringLiteral("L2"));
    const Report::PaintOp *l4 = findText(doc, 0, QStringLiteral("L4"));
    ASSERT_TRUE(l2 && l4);
    EXPECT_FLOAT_EQ(l2->x, 4.f + 64.f + 2.f);
    EXPECT_FLOAT_EQ(l2->y, 5.f + 5.f + 2.f);
    EXPECT_FLOAT_EQ(l4->x, 6.f);
    EXPECT_FLOAT_EQ(l4->y, 5.f + 5.f + 30.f + 2.f);
    EXPECT_EQ(texts(doc, 1), (QStringList{QStringLiteral("Labels"), QStringLiteral("L7"), QStringLiteral("7")}));

    // No rows: one page with the headers and the footers, fields blank.
    d.main.rows.clear();
    const Report::Document empty = Report::Paginate(l, d);
    ASSERT_EQ(empty.pages.size(), 1u);
    EXPECT_EQ(texts(empty, 0), (QStringList{QStringLiteral("Labels"), QStringLiteral("0")}));
}

TEST_F(ReportFolderTest, PictureFilesAreBareNamesInImages)
{
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(ProgramFolder::path(QStringLiteral("Images/cake.png"))));
    ASSERT_TRUE(blue.save(home() + QStringLiteral("/outside.png")));
    const Report::Layout l = Report::ParseLayout(
        wrapLayout(R"(<band kind="detail" height="10"><picture fileColumn="T1" x="0" y="0" w="10" h="10"/></band>)"), QStringLiteral("p.rpt"));
    Report::ReportData d;
    d.main = rowsOf({QStringLiteral("t1")},
                    {{QStringLiteral("cake.png")}, {QStringLiteral("../outside.png")}, {home() + QStringLiteral("/outside.png")}, {QString()}});
    const Report::Document doc = Report::Paginate(l, d);
    int images = 0;
    for (const Report::PaintOp &op : doc.pages[0].ops)
        images += op.kind == Report::PaintOp::Image;
    EXPECT_EQ(images, 1);
}

TEST_F(ReportFolderTest, PreviewPrinterAndPdfPaintTheSamePages)
{
    const Report::Layout l = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/DayBook.rpt")));
    Report::ReportData d;
    std::vector<QVector<QVariant>> data;
    for (int i = 1; i <= 70; ++i)
        data.push_back({QStringLiteral("Test Tailors"), QStringLiteral("Main Road"), QStringLiteral("Pune"), QStringLiteral("DAY BOOK"),
                        QStringLiteral("01-04-2025 To 31-03-2026"), QStringLiteral("%1-04-2025").arg(i % 30 + 1, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Sale"), QStringLiteral("Customer %1 with a rather long account name").arg(i),
                        QStringLiteral("%1.00").arg(i * 10), QString(), QStringLiteral("Cash\r\nbill"), QStringLiteral("24150.00"),
                        QStringLiteral("0.00")});
    d.main = rowsOf({QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c4"), QStringLiteral("t16"), QStringLiteral("t17"),
                     QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("t4"), QStringLiteral("t5"),
                     QStringLiteral("t6"), QStringLiteral("t11"), QStringLiteral("t12")},
                    data);
    const Report::Document doc = Report::Paginate(l, d);
    ASSERT_GE(doc.pages.size(), 2u);

    PaintLog preview;
    for (int p = 0; p < int(doc.pages.size()); ++p) {
        const QImage img = Report::RenderPage(doc, p, 1.15, &preview);
        if (p == 0)
            EXPECT_TRUE(img.save(TestOutputDir() + QStringLiteral("/report_daybook_page1.png")));
    }
    PaintLog printed;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(home() + QStringLiteral("/printed.pdf"));
    Report::PrintDocument(doc, printer, &printed);
    PaintLog pdf;
    Report::WritePdf(doc, home() + QStringLiteral("/written.pdf"), &pdf);
    ASSERT_FALSE(preview.empty());
    // Same runs at the same places (to 0.1 mm) whatever the device's resolution or zoom.
    ASSERT_EQ(printed.size(), preview.size());
    ASSERT_EQ(pdf.size(), preview.size());
    for (size_t i = 0; i < preview.size(); ++i) {
        EXPECT_EQ(printed[i], preview[i]) << i << " " << preview[i].text.toStdString();
        EXPECT_EQ(pdf[i], preview[i]) << i << " " << preview[i].text.toStdString();
    }
    const auto title = std::find_if(preview.begin(), preview.end(), [](const Report::PaintLogEntry &e) { return e.text == QLatin1String("DAY BOOK"); });
    ASSERT_NE(title, preview.end());
    EXPECT_DOUBLE_EQ(title->y, 26.0);
    EXPECT_GT(QFileInfo(home() + QStringLiteral("/printed.pdf")).size(), 1000);
    QFile f(home() + QStringLiteral("/written.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    int pdfPages = 0;
    for (auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++pdfPages;
    EXPECT_EQ(pdfPages, int(doc.pages.size()));
}

// A figure printed never loses digits to its box: every shipped layout laid
// out with each amount a crore-sized figure (9999999999.99 where a field or a
// sum formats the number, "99,99,99,99,999.99" where the staged text is shown
// as it is) prints each figure whole, as the renderer measures it. A year's
// day book totals print in the layout's own size.
TEST(ReportPagination, NoShippedLayoutCutsAFigure)
{
    const QString grouped = QStringLiteral("99,99,99,99,999.99");
    const QStringList names = ReportLayouts::ShippedNames();
    ASSERT_TRUE(names.contains(QStringLiteral("DayBook.rpt")));
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(QStringLiteral(":/reports/") + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const Report::Layout l = Report::ParseLayout(f.readAll(), name);
        // The columns a number format or a sum reads get the number.
        QSet<QString> numeric;
        QStringList without;
        for (const Report::Band &b : l.bands) {
            if (!b.onlyWithout.isEmpty())
                without << b.onlyWithout;
            for (const Report::ReportObject &o : b.objects)
                if (o.kind == Report::ObjectKind::Sum ||
                    (o.kind == Report::ObjectKind::Field && o.format != Report::ValueFormat::Text &&
                     o.format != Report::ValueFormat::Date))
                    numeric << o.column;
        }
        const auto rows = [&](const QString &table, const QStringList &empty) {
            const QStringList cols = l.columnsOf(table);
            QVector<QVariant> row;
            for (const QString &c : cols)
                row << (empty.contains(c) ? QVariant() : numeric.contains(c) ? QVariant(9999999999.99) : QVariant(grouped));
            return rowsOf(cols, {row, row});
        };
        // Once with every column filled, once more with the columns bands
        // print only without left empty.
        std::vector<QStringList> passes{QStringList()};
        if (!without.isEmpty())
            passes.push_back(without);
        for (const QStringList &empty : passes) {
            Report::ReportData d{rows(QStringLiteral("printing"), empty), rows(QStringLiteral("printing1"), empty)};
            const Report::Document doc = Report::Paginate(l, d);
            for (const Report::Page &p : doc.pages)
                for (const Report::PaintOp &op : p.ops)
                    if (op.kind == Report::PaintOp::Text &&
                        (op.text.contains(QLatin1String("99,99")) || op.text.contains(QLatin1String("99999"))))
                        EXPECT_LE(Report::TextWidthMm(doc.fonts[size_t(op.font)], op.text), op.w + 1e-6)
                            << op.text.toStdString() << " at x " << op.x << " y " << op.y << ", " << op.w << " mm wide";
        }
    }

    // The day book of a year: its totals whole, in the layout's own size.
    QFile f(QStringLiteral(":/reports/DayBook.rpt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Report::Layout l = Report::ParseLayout(f.readAll(), QStringLiteral("DayBook.rpt"));
    const QStringList cols = l.columnsOf(QStringLiteral("printing"));
    QVector<QVariant> row(cols.size());
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i] == QLatin1String("t11") || cols[i] == QLatin1String("t12"))
            row[i] = QStringLiteral("3,79,31,21,116.61");
    Report::ReportData d{rowsOf(cols, {row}), {}};
    const Report::Document doc = Report::Paginate(l, d);
    int totals = 0;
    for (const Report::PaintOp &op : doc.pages.back().ops)
        if (op.kind == Report::PaintOp::Text && op.text == QLatin1String("3,79,31,21,116.61")) {
            ++totals;
            EXPECT_EQ(doc.fonts[size_t(op.font)].size, l.fontSize);
            EXPECT_LE(Report::TextWidthMm(doc.fonts[size_t(op.font)], op.text), op.w + 1e-6);
        }
    EXPECT_EQ(totals, 2);
}

// A text stays on one line of a wrapping box, and a figure in its box's
// own size, exactly when its shaped width fits: for a box as wide as the
// text and one a little narrower, for texts whose pairs kern, digits with
// their grouping and a text beyond ASCII.
TEST(ReportPagination, ATextKeepsItsLineAndSizeExactlyWhenItsWidthFits)
{
    const Report::FontSpec font{QStringLiteral("DejaVu Sans"), 9};
    const QString cases[] = {
        QStringLiteral("AVAVAV WAWAWA"),   QStringLiteral("To Ty Te LT LY"), QStringLiteral("Party 4627 ffi ffl"),
        QStringLiteral("1,23,45,678.90"),  QStringLiteral("(1,500.00) Dr."), QStringLiteral("Rs. 500 \u20B9 \u00E9t\u00E9"),
        QStringLiteral("iiiiiii lllllll"),
    };
    for (const QString &text : cases) {
        const double exact = Report::TextWidthMm(font, text);
        for (const double w : {exact + 0.001, exact - 0.05}) {
            SCOPED_TRACE(QStringLiteral("%1 in %2 mm (%3 mm wide)").arg(text).arg(w).arg(exact).toStdString());
            const bool fits = w >= exact;
            const QByteArray box = QByteArray::number(w, 'f', 4);
            const Report::Layout l = Report::ParseLayout(
                wrapLayout("<band kind=\"detail\" height=\"5\" canGrow=\"1\"><field column=\"t1\" x=\"0\" y=\"0\" w=\"" + box +
                           "\" h=\"5\" wrap=\"1\"/><field column=\"t2\" x=\"100\" y=\"0\" w=\"" + box + "\" h=\"5\"/></band>"),
                QStringLiteral("w.rpt"));
            const QString figure = QStringLiteral("1,23,45,678.90");
            Report::ReportData d{rowsOf({QStringLiteral("t1"), QStringLiteral("t2")}, {{text, text == figure ? figure : QString()}}), {}};
            const Report::Document doc = Report::Paginate(l, d);
            int lines = 0;
            for (const Report::PaintOp &op : doc.pages[0].ops)
                if (op.kind == Report::PaintOp::Text && op.x < 100)
                    ++lines;
            EXPECT_EQ(lines == 1, fits);
            if (text == figure) {
                const Report::PaintOp *shown = findText(doc, 0, figure);
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(doc.fonts[size_t(shown->font)].size == 9, fits);
            }
        }
    }
}

// Every line of a box in a band that does not grow prints inside the box,
// whatever the font's line height: lines that fit keep the font's spacing,
// a few more are set closer, many more in a smaller size, none is left out.
TEST(ReportPagination, EveryLineOfABoxThatDoesNotGrowPrintsInsideIt)
{
    const QString address = QStringLiteral("Shop 4 MG Road\nGandhi Nagar\nBengaluru - 560001");
    const QStringList lines = address.split(QLatin1Char('\n'));
    const auto layOut = [&](bool grow, double h) {
        const QByteArray box = QByteArray::number(h, 'f', 4);
        const Report::Layout l = Report::ParseLayout(
            wrapLayout("<band kind=\"detail\" height=\"" + box + "\"" + (grow ? " canGrow=\"1\"" : "") +
                       "><field column=\"t1\" x=\"0\" y=\"0\" w=\"80\" h=\"" + box + "\"/></band>"),
            QStringLiteral("h.rpt"));
        return Report::Paginate(l, Report::ReportData{rowsOf({QStringLiteral("t1")}, {{address}}), {}});
    };
    // The font's own line height, from a box that grows.
    const Report::Document grown = layOut(true, 1);
    ASSERT_EQ(texts(grown, 0), lines);
    const double lineH = findText(grown, 0, lines[1])->y - findText(grown, 0, lines[0])->y;
    ASSERT_GT(lineH, 0);
    // Three lines in a box of the font's own three lines, in one that
    // leaves 1.16 of the font's size to each (closer than its own
    // spacing where that is wider) and in one of half a size to each.
    const double em = 9 * 25.4 / 72;
    struct Case {
        double h;
        bool ownSize;
    };
    for (const Case &c : {Case{3 * lineH, true}, Case{3 * 1.16 * em, true}, Case{1.5 * em, false}}) {
        const double h = c.h;
        const bool ownSpacing = h >= 3 * lineH - 1e-6;
        SCOPED_TRACE(QStringLiteral("box %1 mm high, lines %2 mm").arg(h).arg(lineH).toStdString());
        const Report::Document doc = layOut(false, h);
        ASSERT_EQ(texts(doc, 0), lines);
        const Report::PaintOp *first = findText(doc, 0, lines[0]), *last = findText(doc, 0, lines[2]);
        const double pitch = findText(doc, 0, lines[1])->y - first->y;
        const Report::FontSpec &font = doc.fonts[size_t(last->font)];
        EXPECT_EQ(std::abs(pitch - lineH) < 1e-4, ownSpacing) << pitch;
        EXPECT_EQ(font.size == 9, c.ownSize) << font.size;
        EXPECT_LE(last->y + pitch - first->y, h + 1e-3);
        // Set closer, the lines stay apart by more than their letters' size.
        EXPECT_GE(pitch, font.size * 25.4 / 72 * 1.1);
    }
}
