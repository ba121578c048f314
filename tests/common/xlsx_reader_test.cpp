// The workbook reader on a sheet as other programs write it: inline strings,
// yes/no cells, a built-in date format, a used range larger than the data,
// and a first sheet that is not sheet1.xml.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <zip.h>

#include "common/XlsxReader.h"

namespace {

// Adds one named part to the open archive. The ASSERT macros return from this helper alone, so
// after a failure here the calling test carries on with its next line.
void addPart(zip_t *z, const char *name, const QByteArray &data)
{
    // libzip keeps the buffer until the archive is closed.
    auto *copy = new QByteArray(data);
    // The final 0 tells libzip not to free the bytes itself.
    zip_source_t *src = zip_source_buffer(z, copy->constData(), static_cast<zip_uint64_t>(copy->size()), 0);
    ASSERT_NE(src, nullptr);
    // zip_file_add returns the new entry's index, or -1 on failure, so index 0 is a success.
    ASSERT_GE(zip_file_add(z, name, src, ZIP_FL_OVERWRITE), 0);
}

// Builds a small workbook by hand, part by part, closes it and reads it back through XlsxReader.
// Cell positions in the checks are row first, then column, both counted from 1.
TEST(XlsxReaderTest, ReadsSheetsOtherWritersMake)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("other.xlsx");
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    addPart(z, "[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>");
    // Parties is listed first although its sheetId and relation id are the higher ones, so only
    // the listing order can make it the first sheet.
    addPart(z, "xl/workbook.xml",
            "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
            "<sheet name=\"Parties\" sheetId=\"3\" r:id=\"rId7\"/><sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/>"
            "</sheets></workbook>");
    // The path to the data runs from rId7 to parties.xml; picking rId1 or a fixed file name would
    // land on the decoy sheet.
    addPart(z, "xl/_rels/workbook.xml.rels",
            "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId7\" Target=\"worksheets/parties.xml\"/></Relationships>");
    // A cell's s attribute is a zero-based index into cellXfs: s="1" leads to format 14, the
    // built-in date, and s="2" to the custom format 170.
    addPart(z, "xl/styles.xml",
            "<?xml version=\"1.0\"?><styleSheet><numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"0.00&quot;d&quot;\"/>"
            "</numFmts><cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"170\"/></cellXfs></styleSheet>");
    addPart(z, "xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\">"
                                           "<is><t>wrong sheet</t></is></c></row></sheetData></worksheet>");
    // The dimension claims rows up to 9 while the data stops at row 3 and row 2 is left out.
    addPart(z, "xl/worksheets/parties.xml",
            "<?xml version=\"1.0\"?><worksheet><dimension ref=\"A1:D9\"/><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Asha &amp; Co</t></is></c><c r=\"B1\" t=\"b\"><v>1</v></c>"
            "<c r=\"C1\" s=\"1\"><v>45383</v></c><c r=\"D1\" s=\"2\"><v>12.5</v></c></row>"
            "<row r=\"3\"><c r=\"A3\" t=\"str\"><v>formula text</v></c><c r=\"B3\"><v>1E3</v></c></row>"
            "</sheetData></worksheet>");
    // libzip writes the file on close, so this must come before the reader opens it.
    ASSERT_EQ(zip_close(z), 0);

    const XlsxReader x(path);
    EXPECT_EQ(x.usedRowCount(), 9);  // the used range, not the last filled row
    EXPECT_EQ(x.text(1, 1), "Asha & Co");
    EXPECT_EQ(x.cell(1, 2).kind, XlsxCell::Kind::Bool);
    EXPECT_EQ(x.text(1, 2), "True");
    EXPECT_EQ(x.cell(1, 3).kind, XlsxCell::Kind::Date);
    bool ok = false;
    // Day serial 45292 is 1 January 2024; 91 days more gives 45383, 1 April.
    EXPECT_EQ(x.date(1, 3, &ok), QDate(2024, 4, 1));
    // A format whose only "d" is quoted text is a number format.
    EXPECT_EQ(x.cell(1, 4).kind, XlsxCell::Kind::Number);
    EXPECT_EQ(x.number(1, 4), 12.5);
    EXPECT_EQ(x.text(3, 1), "formula text");
    // The stored 1E3 is read as a number and shown in plain digits.
    EXPECT_EQ(x.text(3, 2), "1000");
    EXPECT_TRUE(x.cell(2, 1).isEmpty());
}

// Refusal comes from the constructor as an XlsxError, both for a file that is no zip archive and
// for a path where nothing exists.
TEST(XlsxReaderTest, FilesThatAreNoWorkbookAreRefused)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("notes.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text");
    // Closing flushes the text to disk, so the reader meets real content and not an empty file.
    f.close();
    EXPECT_THROW(XlsxReader(dir.filePath("notes.xlsx")), XlsxError);
    EXPECT_THROW(XlsxReader(dir.filePath("missing.xlsx")), XlsxError);
}

}  // namespace
