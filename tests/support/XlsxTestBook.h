#pragma once
// Small workbooks written part by part for the reader's tests: the workbook
// and its relations are added, the sheet and shared strings are given (or
// filled to a size, as a zip bomb is).

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <gtest/gtest.h>
#include <vector>
#include <zip.h>

namespace XlsxTestBook {

struct Part {
    const char *name;
    QByteArray data;
    qint64 fillTo = 0;  // > 0: data is generated up to this many bytes
    bool quick = false; // compressed at the fastest level (a large part)
};

// A sheet whose one row (numbered rowNumber) holds the cells given.
inline QByteArray SheetWithRows(const QByteArray &cells, qint64 rowNumber = 1)
{
    return "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"" + QByteArray::number(rowNumber) + "\">" + cells +
           "</row></sheetData></worksheet>";
}

// Repeated rows (or shared strings) that compress to almost nothing.
inline QByteArray Filled(const char *name, qint64 size)
{
    const bool strings = QByteArray(name).contains("sharedStrings");
    const QByteArray head = strings ? "<sst>" : "<worksheet><sheetData>";
    const QByteArray unit = strings ? "<si><t>x</t></si>" : "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray tail = strings ? "</sst>" : "</sheetData></worksheet>";
    QByteArray out = head;
    out.reserve(size + unit.size() + tail.size());
    while (out.size() < size)
        out += unit;
    return out + tail;
}

inline void Write(const QString &path, const std::vector<Part> &parts)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    std::vector<QByteArray> keep;  // libzip reads the buffers at the close
    keep.reserve(parts.size() + 3);
    auto add = [&](const char *name, QByteArray data, bool quick = false) {
        keep.push_back(std::move(data));
        zip_source_t *src = zip_source_buffer(z, keep.back().constData(), static_cast<zip_uint64_t>(keep.back().size()), 0);
        ASSERT_NE(src, nullptr);
        const zip_int64_t index = zip_file_add(z, name, src, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        if (quick)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    };
    add("[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>");
    add("xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/"
                           "2006/relationships\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    add("xl/_rels/workbook.xml.rels",
        "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    for (const Part &p : parts)
        add(p.name, p.fillTo > 0 ? Filled(p.name, p.fillTo) : p.data, p.quick);
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace XlsxTestBook
