// The workbook reader against hostile workbooks: a sheet that unpacks past
// the cap, cell references past XFD1048576 (and past what an int holds),
// shared text the workbook lacks, a truncated archive. Each is refused with
// its message and nothing read; the last cell a workbook can have still
// reads. Then every file of the reader's fuzzing corpus (seeds and the
// inputs that once failed) is read back: a refusal is fine, a crash is not.

#include <gtest/gtest.h>

#include <optional>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <zip.h>

#include "support/PeakMemory.h"
#include "support/XlsxTestBook.h"
#include "common/BoundedXmlReader.h"
#include "common/XlsxReader.h"

namespace xlsx_reader_limits_test {

using XlsxTestBook::Part;
using XlsxTestBook::SheetWithRows;
using XlsxTestBook::Write;

struct Case {
    const char *name;
    std::vector<Part> parts;
    qint64 cap;           // 0: the setting's cap
    qint64 truncateTo;    // > 0: the file is cut to this many bytes
    const char *refusal;  // a piece of the message; nullptr: the workbook reads
};

std::vector<Case> Cases()
{
    const QByteArray strings = "<sst><si><t>only</t></si></sst>";
    std::vector<Case> cases;
    // 8 MiB of rows against a 1 MiB cap: the declared size refuses it.
    cases.push_back({"bomb", {{"xl/worksheets/sheet1.xml", {}, 8 << 20}}, 1 << 20, 0, "The workbook is too large"});
    // The shared strings are capped as well as the sheet.
    cases.push_back({"bomb in the shared strings",
                     {{"xl/sharedStrings.xml", {}, 4 << 20}, {"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1\"><v>1</v></c>")}},
                     1 << 20, 0, "The workbook is too large"});
    cases.push_back({"column past XFD",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"XFE2\"><v>1</v></c>", 2)}}, 0, 0, "past the last column"});
    // Column 65,538 of row 2 once came back as B3.
    cases.push_back({"column 65538",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"CRXP2\"><v>7</v></c>", 2)}}, 0, 0, "past the last column"});
    cases.push_back({"letters past an int",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"ZZZZZZZZZZZZZZZZZZZZ2\"><v>1</v></c>", 2)}}, 0, 0,
                     "past the last column"});
    cases.push_back({"row past the limit",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1048577\"><v>1</v></c>", 1048577)}}, 0, 0,
                     "row (1048576)"});
    cases.push_back({"row digits past an int",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A99999999999999999999\"><v>1</v></c>", 1)}}, 0, 0,
                     "row (1048576)"});
    cases.push_back({"row element past the limit",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("", 2000000)}}, 0, 0, "row (1048576)"});
    cases.push_back({"shared text the workbook lacks",
                     {{"xl/sharedStrings.xml", strings}, {"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"B2\" t=\"s\"><v>5</v></c>", 2)}},
                     0, 0, "Row 2, column B"});
    cases.push_back({"negative shared text",
                     {{"xl/sharedStrings.xml", strings}, {"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"C4\" t=\"s\"><v>-1</v></c>", 4)}},
                     0, 0, "Row 4, column C"});
    cases.push_back({"truncated archive",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1\"><v>1</v></c>")}}, 0, 200, "workbook"});
    // Nested elements: the text readers once called themselves per level,
    // so a few kilobytes of tags ended the program; every part refuses
    // nesting past the limit with the part's name.
    const auto nested = [](const QByteArray &inner, int levels) {
        return inner.repeated(levels) + "x" + QByteArray("</" + inner.mid(1)).repeated(levels);
    };
    const QByteArray deep = nested("<r>", 200000);
    cases.push_back({"nested shared string",
                     {{"xl/sharedStrings.xml", "<sst><si><t>" + deep + "</t></si></sst>"},
                      {"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1\" t=\"s\"><v>0</v></c>")}},
                     0, 0, "shared strings cannot be read: its elements are nested more than 256 levels deep"});
    cases.push_back({"nested inline string",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1\" t=\"inlineStr\"><is>" + deep + "</is></c>")}},
                     0, 0, "worksheet cannot be read: its elements are nested more than 256 levels deep"});
    cases.push_back({"nested cell value", {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1\"><v>" + deep + "</v></c>")}},
                     0, 0, "worksheet cannot be read"});
    cases.push_back({"nested sheet elements", {{"xl/worksheets/sheet1.xml", SheetWithRows(nested("<x>", 300))}}, 0, 0,
                     "nested more than 256 levels deep"});
    cases.push_back({"nested styles",
                     {{"xl/styles.xml", "<styleSheet>" + nested("<cellXfs>", 300) + "</styleSheet>"},
                      {"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1\"><v>1</v></c>")}},
                     0, 0, "styles cannot be read: its elements are nested more than 256 levels deep"});
    cases.push_back({"nested relations",
                     {{"xl/_rels/workbook.xml.rels", "<Relationships>" + nested("<x>", 300) + "</Relationships>"},
                      {"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"A1\"><v>1</v></c>")}},
                     0, 0, "relations cannot be read: its elements are nested more than 256 levels deep"});
    // Nesting up to the limit is read as before.
    cases.push_back({"text nested to the limit",
                     {{"xl/worksheets/sheet1.xml",
                       "<worksheet><sheetData><row r=\"1048576\"><c r=\"XFD1048576\"><v>42</v></c><c r=\"A1048576\" "
                       "t=\"inlineStr\"><is>" + nested("<r>", 250) + "</is></c></row></sheetData></worksheet>"}},
                     0, 0, nullptr});
    // The very last cell a workbook can have is read.
    cases.push_back({"last cell XFD1048576",
                     {{"xl/worksheets/sheet1.xml", SheetWithRows("<c r=\"XFD1048576\"><v>42</v></c>", 1048576)}}, 0, 0, nullptr});
    return cases;
}

TEST(XlsxReaderLimits, HostileWorkbooksAreRefusedWithTheirMessage)
{
    QTemporaryDir dir;
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".xlsx");
        Write(path, c.parts);
        if (c.truncateTo > 0)
            ASSERT_TRUE(QFile::resize(path, c.truncateTo));
        if (!c.refusal) {
            const XlsxReader x(path, c.cap);
            EXPECT_EQ(x.number(1048576, 16384), 42);
            EXPECT_EQ(x.usedRowCount(), 1048576);
            EXPECT_TRUE(x.cell(1048576, 16385).isEmpty());  // no key shared with another cell
            EXPECT_TRUE(x.cell(1048577, 0).isEmpty());
            continue;
        }
        try {
            const XlsxReader x(path, c.cap);
            ADD_FAILURE() << "read without a refusal";
        } catch (const XlsxError &e) {
            EXPECT_TRUE(e.text().contains(QLatin1String(c.refusal))) << e.text().toStdString();
        }
    }
}

// One text, number, attribute, comment or shared text far longer than a cell
// holds, in a part that compresses to almost nothing: each is refused with
// a message that says what was too long, and the read never holds it. The
// peak of resident memory of each read stays within a few MB over where it
// began (the reader once held such a token whole: 433 MB to 1.09 GB).
TEST(XlsxReaderLimits, EachOverLongTokenIsRefusedInBoundedMemory)
{
    constexpr qint64 kLong = qint64(48) << 20;
    constexpr qint64 kBoundKb = 32 * 1024;
    const QByteArray longText(kLong, 'x'), longDigits(kLong, '7');
    const QByteArray runs = QByteArray("<r><t>") + QByteArray(1000, 'y') + "</t></r>";
    const auto inSheet = [](const QByteArray &cells) { return Part{"xl/worksheets/sheet1.xml", SheetWithRows(cells), 0, true}; };
    const Part plainSheet = inSheet("<c r=\"A1\"><v>1</v></c>");
    const struct {
        const char *what;
        std::function<std::vector<Part>()> parts;  // made when the case runs
        const char *says;
    } cases[] = {
        {"an inline text", [&] { return std::vector<Part>{inSheet("<c r=\"A1\" t=\"inlineStr\"><is><t>" + longText + "</t></is></c>")}; },
         "worksheet cannot be read: it holds a text or number longer than 32767 characters, more than a cell can hold"},
        {"a number", [&] { return std::vector<Part>{inSheet("<c r=\"A1\"><v>" + longDigits + "</v></c>")}; },
         "a text or number longer than 32767 characters"},
        {"an attribute", [&] { return std::vector<Part>{inSheet("<c r=\"A1\" s=\"" + longDigits + "\"><v>1</v></c>")}; },
         "an attribute longer than 32767 characters"},
        {"a comment", [&] { return std::vector<Part>{inSheet("<!--" + longText + "--><c r=\"A1\"><v>1</v></c>")}; },
         "a comment longer than 32767 characters"},
        {"a CDATA text", [&] { return std::vector<Part>{inSheet("<c r=\"A1\"><v><![CDATA[" + longDigits + "]]></v></c>")}; },
         "a text or number longer than 32767 characters"},
        {"a processing instruction", [&] { return std::vector<Part>{inSheet("<?x " + longText + "?><c r=\"A1\"><v>1</v></c>")}; },
         "a processing instruction longer than 32767 characters"},
        {"a tag of many attributes",
         [&] {
             const QByteArray one = " a=\"1\"";
             return std::vector<Part>{inSheet("<c r=\"A1\"" + one.repeated(kLong / one.size()) + "><v>1</v></c>")};
         },
         "a tag longer than"},
        {"a shared text", [&] { return std::vector<Part>{{"xl/sharedStrings.xml", "<sst><si><t>" + longText + "</t></si></sst>", 0, true}, plainSheet}; },
         "shared strings cannot be read: it holds a text or number longer than 32767 characters"},
        {"a shared text of many runs",
         [&] { return std::vector<Part>{{"xl/sharedStrings.xml", "<sst><si>" + runs.repeated(kLong / runs.size()) + "</si></sst>", 0, true}, plainSheet}; },
         "shared strings cannot be read: it holds a text or number longer than 32767 characters"},
        {"an inline text of many runs",
         [&] { return std::vector<Part>{inSheet("<c r=\"A1\" t=\"inlineStr\"><is>" + runs.repeated(kLong / runs.size()) + "</is></c>")}; },
         "a text or number longer than 32767 characters"},
        {"a text of entities", [&] { return std::vector<Part>{inSheet("<c r=\"A1\" t=\"inlineStr\"><is><t>" + QByteArray("&amp;").repeated(kLong / 5) + "</t></is></c>")}; },
         "a text or number longer than 32767 characters"},
        // Its entities would make a short document's text as long as wished.
        {"a declared entity",
         [&] {
             return std::vector<Part>{{"xl/worksheets/sheet1.xml",
                                       "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY e \"" + QByteArray(4000, 'z') +
                                           "\">]><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" +
                                           QByteArray("&e;").repeated(30000) + "</t></is></c></row></sheetData></worksheet>"}};
         },
         "worksheet cannot be read: it holds a document type declaration"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QString::fromLatin1(c.what).replace(' ', '_') + QStringLiteral(".xlsx"));
        Write(path, c.parts());
        EXPECT_LT(QFileInfo(path).size(), 1 << 20) << "a small file";
        const PeakMemory::ChildRun run = PeakMemory::RunInChild([&] {
            try {
                const XlsxReader x(path, qint64(512) << 20);
                return QByteArray("read");
            } catch (const XlsxError &e) {
                return e.text().toUtf8();
            }
        });
        ASSERT_TRUE(run.finished);
        EXPECT_TRUE(run.said.contains(c.says)) << run.said.toStdString();
        EXPECT_GE(run.peakGrowthKb, 0);
        EXPECT_LT(run.peakGrowthKb, kBoundKb) << "the peak grew by " << run.peakGrowthKb / 1024 << " MB";
    }
}

// What a cell may hold reads as before, up to its 32,767 characters, in
// every form they come: plain, as entities, as characters of several bytes,
// as shared text of several runs, and beside attributes and comments of that
// length.
TEST(XlsxReaderLimits, TextsAsLongAsACellHoldsRead)
{
    constexpr int kMax = XlsxReader::kMaxCellChars;
    const QByteArray devanagari = QString(QChar(0x0915)).toUtf8();  // three bytes
    const QByteArray half = QByteArray(kMax / 2, 'a');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.xlsx"));
    Write(path, {{"xl/sharedStrings.xml", "<sst><si><r><t>" + half + "</t></r><r><t>" + QByteArray(kMax - half.size(), 'b') +
                                              "</t></r></si></sst>"},
                 {"xl/worksheets/sheet1.xml",
                  SheetWithRows("<!--" + QByteArray(kMax, 'c') + "-->"
                                "<c r=\"A1\" t=\"inlineStr\"><is><t>" + QByteArray(kMax, 'x') + "</t></is></c>"
                                "<c r=\"B1\" t=\"inlineStr\"><is><t>" + QByteArray("&amp;").repeated(kMax) + "</t></is></c>"
                                "<c r=\"C1\" t=\"inlineStr\"><is><t>" + devanagari.repeated(kMax) + "</t></is></c>"
                                "<c r=\"D1\" t=\"s\" x=\"" + QByteArray(kMax, '1') + "\"><v>0</v></c>"
                                "<c r=\"E1\"><v>" + QByteArray(kMax - 4, '0') + "1234</v></c>")}});
    const XlsxReader x(path);
    EXPECT_EQ(x.text(1, 1), QString(kMax, QLatin1Char('x')));
    EXPECT_EQ(x.text(1, 2), QString(kMax, QLatin1Char('&')));
    EXPECT_EQ(x.text(1, 3), QString(kMax, QChar(0x0915)));
    EXPECT_EQ(x.text(1, 4).size(), kMax);
    EXPECT_EQ(x.number(1, 5), 1234);
    // One character more than a cell holds is refused.
    const QString over = dir.filePath(QStringLiteral("over.xlsx"));
    Write(over, {{"xl/worksheets/sheet1.xml",
                  SheetWithRows("<c r=\"A1\" t=\"inlineStr\"><is><t>" + devanagari.repeated(kMax + 1) + "</t></is></c>")}});
    EXPECT_THROW(XlsxReader{over}, XlsxError);
}

// Figures past what a double holds stay in the cell as infinities, and the
// amount rule refuses them and any past what an amount box takes (10^15)
// by row and column, naming the cell and saying the figure is too large; a
// text that is no figure is refused as no amount.
TEST(XlsxReaderLimits, AmountsTheBooksCannotHoldAreRefusedByCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("amounts.xlsx");
    Write(path, {{"xl/worksheets/sheet1.xml",
                  SheetWithRows("<c r=\"A1\"><v>1e308</v></c><c r=\"B1\"><v>1e999</v></c><c r=\"C1\"><v>-2e15</v></c>"
                                "<c r=\"D1\"><v>999999999999999</v></c><c r=\"E1\" t=\"inlineStr\"><is><t>1e400</t></is></c>"
                                "<c r=\"F1\"><v>-2e13</v></c>"
                                "<c r=\"G1\" t=\"inlineStr\"><is><t>1000000000000000.01</t></is></c>"
                                "<c r=\"H1\" t=\"inlineStr\"><is><t>1,2,00</t></is></c>"
                                "<c r=\"I1\" t=\"inlineStr\"><is><t>\u00a01,00,00,00,00,00,00,000</t></is></c>")}});
    const XlsxReader x(path);
    EXPECT_TRUE(std::isinf(x.number(1, 2)));
    const struct {
        int column;
        std::optional<double> taken;  // none: refused
        const char *why;
    } cases[] = {{1, std::nullopt, "is larger than"}, {2, std::nullopt, "is larger than"}, {3, std::nullopt, "is larger than"},
                 {4, 999999999999999.0, ""},          {5, std::nullopt, "is not an amount"}, {6, -2e13, ""},
                 {7, std::nullopt, "is larger than"}, {8, std::nullopt, "\"1,2,00\" is not an amount."}, {9, 1e15, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        if (c.taken) {
            EXPECT_EQ(x.amount(1, c.column), *c.taken);
            continue;
        }
        try {
            x.amount(1, c.column);
            ADD_FAILURE() << "taken";
        } catch (const XlsxError &e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Row 1, column ") + XlsxColumnName(c.column))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QLatin1String(c.why))) << e.text().toStdString();
        }
    }
}

// The 2 KB workbook of the fuzzing corpus whose one shared text nests
// 200,000 elements deep: refused with its message, in a bounded amount of
// memory, where the reader once exhausted the stack.
TEST(XlsxReaderLimits, TheNestedWorkbookOfTheCorpusIsRefused)
{
    const QString path = QStringLiteral(GARNAVO_SOURCE_DIR "/fuzz/xlsx_reader_corpus/hostile-nested-shared-strings.xlsx");
    ASSERT_LT(QFileInfo(path).size(), 4096);
    for (const char *name : {"hostile-nested-shared-strings.xlsx", "hostile-nested-inline-string.xlsx"}) {
        SCOPED_TRACE(name);
        try {
            const XlsxReader x(QStringLiteral(GARNAVO_SOURCE_DIR "/fuzz/xlsx_reader_corpus/") + QLatin1String(name));
            ADD_FAILURE() << "read without a refusal";
        } catch (const XlsxError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("nested more than 256 levels deep"))) << e.text().toStdString();
        }
    }
}

// The element text of the bounded reader is what Qt's reader gives, for
// every way of treating child elements.
TEST(BoundedXmlReaderText, MatchesTheStreamReader)
{
    const QByteArray docs[] = {
        "<t>plain</t>",
        "<t>a<b>b<c>c</c></b>d<!-- note -->e<?pi x?>f</t>",
        "<t>&amp;&lt;<![CDATA[<raw>]]></t>",
        "<t/>",
        "<t>a<b/>c</t>",
        "<t>a<b>b</t>",
    };
    for (const QByteArray &doc : docs) {
        for (const auto how : {QXmlStreamReader::ErrorOnUnexpectedElement, QXmlStreamReader::IncludeChildElements,
                               QXmlStreamReader::SkipChildElements}) {
            SCOPED_TRACE(doc.toStdString() + " " + std::to_string(int(how)));
            QXmlStreamReader qt(doc);
            BoundedXmlReader ours(4);
            ours.addData(doc);
            qt.readNextStartElement();
            ours.readNextStartElement();
            EXPECT_EQ(ours.readElementText(how), qt.readElementText(how));
            EXPECT_EQ(ours.hasError(), qt.hasError());
            EXPECT_EQ(ours.tokenType(), qt.tokenType());
        }
    }
    // The depth is counted through every move.
    BoundedXmlReader r(3);
    r.addData("<a><b><c/></b><b><c><d/></c></b></a>");
    ASSERT_TRUE(r.readNextStartElement());
    ASSERT_TRUE(r.readNextStartElement());
    r.skipCurrentElement();
    EXPECT_EQ(r.depth(), 1);
    ASSERT_TRUE(r.readNextStartElement());
    r.readElementText(QXmlStreamReader::IncludeChildElements);
    EXPECT_TRUE(r.hasError());
    EXPECT_EQ(r.errorString(), BoundedXmlReader::DepthMessage(3));
}

// The fuzzing corpus, kept in the source tree: each file is read through the
// reader as the fuzz target reads it. Any of them crashing or overflowing
// fails this test program (and its sanitizer builds).
TEST(XlsxReaderLimits, FuzzCorpusReadsBack)
{
    const QDir corpus(QStringLiteral(GARNAVO_SOURCE_DIR "/fuzz/xlsx_reader_corpus"));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << corpus.path().toStdString();
    int read = 0;
    for (const QString &f : files) {
        SCOPED_TRACE(f.toStdString());
        try {
            const XlsxReader x(corpus.filePath(f), 16 << 20);
            for (int r = 1; r <= std::min(x.usedRowCount(), 50); ++r)
                for (int c = 1; c <= 20; ++c) {
                    bool ok = false;
                    x.text(r, c);
                    x.date(r, c, &ok);
                }
            ++read;
        } catch (const XlsxError &) {
            // refused with a message: what a hostile file should get
        }
    }
    EXPECT_GT(read, 0);  // the seeds are workbooks the reader takes
}

}  // namespace xlsx_reader_limits_test
