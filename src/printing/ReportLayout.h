#pragma once
// A report layout: the page, the bands and the objects of one report, read
// from our own versioned XML file in the program folder's Reports/ (one file
// per report, named after it: "DayBook.rpt"). Objects show staging columns of
// Printing (Printing1 for a sub-band) by name, in any letter case. A layout
// that cannot be read, or that names a column the staging table lacks, is a
// ReportError naming the file and the line.
//
// The file, in short:
//   <report version="1" name="DayBook" order="N1">   (table="Cake": the label buffer)
//     <page size="A4" orientation="portrait" left="10" top="10" right="10" bottom="10"/>
//     <font family="DejaVu Sans" size="9"/>
//     <group column="T2"/>                       (outer to inner)
//     <band kind="detail" name="Section3" height="5" canGrow="1" ...>
//       <field column="t1" x="0" y="0" w="20" h="5" format="dd-MM-yyyy"/>
//       <text ...>literal</text> <sum column="N2" scope="group"/> <count scope="page"/>
//       <pageNumber/> <pageCount/> <pageOfPages/> <date/> <groupValue group="T2"/>
//       <line x1= y1= x2= y2=/> <box/> <picture column="P1"/> <picture fileColumn="T5"/>
//     </band>
//   </report>
// A subDetail band with atEnd="1" prints all its rows once after the last
// detail row (a bill's payment QR row). A band with onlyWith="N2" prints only
// on rows where that column holds a value, onlyWithout="N2" only on rows
// where it holds none: one layout serves two prints that stage different
// columns. Band kinds: reportHeader, pageHeader, groupHeader, detail, subDetail,
// groupFooter, pageFooter, reportFooter. Lengths are millimetres.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <stdexcept>
#include <vector>

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

namespace Report {

constexpr int kLayoutVersion = 1;

enum class ObjectKind { Text, Field, PageNumber, PageCount, PageOfPages, Date, GroupValue, Sum, Count, Line, Box, Picture };
enum class SumScope { Group, Page, Report };
// Formats of the shared number and date helpers.
enum class ValueFormat { Text, Fixed2, Indian, Plain, DrCr, DrCrIndian, Date };

struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    int line = 0;  // line of the layout file, for messages
    double x = 0, y = 0, w = 0, h = 0;
    double x2 = 0, y2 = 0;  // line end
    QString text;           // literal text
    QString column;         // staging column, lower case
    ValueFormat format = ValueFormat::Text;
    bool blankZero = false;
    QString fontFamily;     // empty: the layout's font
    double fontSize = 0;    // 0: the layout's size
    bool bold = false, italic = false, underline = false;
    int align = 0;          // Qt::AlignLeft / AlignRight / AlignHCenter
    bool wrap = false;
    double penWidth = 0.2;
    SumScope scope = SumScope::Report;
    int groupLevel = -1;    // group sums and group values: -1 = innermost
    QString file;           // picture: a bare file name in Images
    QString fileColumn;     // picture: column holding a bare file name in Images
    bool hidden = false;    // evaluated (a band hook may read it) but not painted
};

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, SubDetail, GroupFooter, PageFooter, ReportFooter };

struct Band {
    BandKind kind = BandKind::Detail;
    QString name;
    int number = 0;  // 1-based position in the file
    int line = 0;
    double height = 0;
    bool canGrow = false;
    bool keepTogether = false;  // a group header stays with the band after it
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;
    bool suppressWhenEmpty = false;
    int groupLevel = -1;        // group header/footer
    int across = 1;             // detail bands side by side (label sheets)
    double acrossWidth = 0;
    QString table;              // subDetail: the linked table (Printing1)
    QString linkChild, linkParent;  // subDetail rows whose linkChild equals the row's linkParent
    bool atEnd = false;         // subDetail: all its rows once, after the last detail row
    QString onlyWith, onlyWithout;  // lower case: the band shows only on rows with / without a value there
    std::vector<ReportObject> objects;
};

struct Layout {
    QString file;
    int version = kLayoutVersion;
    QString name;
    double pageWidth = 210, pageHeight = 297;  // as printed (landscape swapped)
    bool landscape = false;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    bool orderByN1 = false;
    // The buffer the detail rows come from: "Printing" (the catalogue's
    // staging table) or "Cake" (the label database's card and label buffer).
    QString table = QStringLiteral("Printing");
    QStringList groupColumns;  // lower case, outer to inner
    std::vector<Band> bands;

    // Staging columns the layout reads from a table ("printing", "printing1"), lower case.
    QStringList columnsOf(const QString &table) const;
    // The line of the first object that reads the column, for messages.
    int lineOfColumn(const QString &table, const QString &column) const;
};

// Reads a layout; fileName is used in messages. Throws ReportError.
Layout ParseLayout(const QByteArray &xml, const QString &fileName);
Layout LoadLayout(const QString &path);

}  // namespace Report
