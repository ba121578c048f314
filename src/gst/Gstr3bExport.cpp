/*
 * Turns one period's GSTR-3B figures into files: the JSON return, workbooks in three cell layouts,
 * and a workbook made from the statement's text lines. WriteJsonFile runs the JSON path: it checks
 * the period, clears what a CMP-08 does not carry, gathers table 3.2, asks JsonRefusal for
 * objections and only then writes. The layouts are static tables of cells, walked by one writer.
 * Amounts in the JSON and in the layouts share one rounding function with the refusal tests, which
 * therefore judge the numbers that would be written. Files are written under another name and put
 * in place when complete.
 */
#include "gst/Gstr3bExport.h"

#include <QtCore/QDir>
#include <algorithm>
#include <cmath>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "common/Facades.h"
#include "common/XlsxBook.h"
#include "common/modFormat.h"
#include "common/modJson.h"
#include "gst/Gstr3bStatement.h"
#include "gst/PlaceOfSupply.h"
#include "gst/PortalCheck.h"
#include "gst/ReturnFiles.h"

namespace Gstr3b {

namespace Gstr3bExportParts {

// Amounts go to the portal rounded to the paisa, halves away from zero.
double paisa(double v)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.004 rounds to -0.0, which could
    // otherwise be written with a minus sign.
    return RoundTo(v, 2, RoundMode::HalfAwayFromZero) + 0.0;
}

// Amounts reach the JSON through here, so a value worked out from rounded ones, such as a
// difference, is rounded once more and loses its floating-point residue.
QByteArray number(double v)
{
    return PlainNumber(paisa(v)).toLatin1();
}

QByteArray text(const QString &s)
{
    return '"' + EscapeJsonString(s).toUtf8() + '"';
}

// value must already be JSON text, from number(), text(), object() or array(); key is put in as it
// stands, so it must need no escaping.
QByteArray member(const char *key, const QByteArray &value)
{
    return '"' + QByteArray(key) + "\":" + value;
}

// Joins finished members with commas and no space, whereas array() puts a space after the comma.
// An empty list gives {}.
QByteArray object(std::initializer_list<QByteArray> members)
{
    QByteArray out = "{";
    bool first = true;
    for (const QByteArray &m : members) {
        if (!first)
            out += ',';
        out += m;
        first = false;
    }
    return out + '}';
}

QByteArray array(std::initializer_list<QByteArray> elements)
{
    QByteArray out = "[";
    bool first = true;
    for (const QByteArray &e : elements) {
        if (!first)
            out += ", ";
        out += e;
        first = false;
    }
    return out + ']';
}

// The five amounts of a table 3.1 row, each rounded on its own. The cess is the cess field alone,
// where the workbooks use cessWithSpecial().
QByteArray fiveAmounts(const Sums &s)
{
    return object({member("txval", number(s.taxable)), member("iamt", number(s.igst)), member("camt", number(s.cgst)),
                   member("samt", number(s.sgst)), member("csamt", number(s.cess))});
}

// The four taxes without a taxable value, for the credit and interest lists. The zero defaults let
// a row that has no figure be written from an empty Four.
struct Four {
    double i = 0, c = 0, s = 0, cs = 0;
};

Four fourOf(const Sums &s)
{
    return {s.igst, s.cgst, s.sgst, s.cess};
}

QByteArray fourMembers(const Four &a)
{
    return member("iamt", number(a.i)) + ',' + member("camt", number(a.c)) + ',' + member("samt", number(a.s)) + ',' +
           member("csamt", number(a.cs));
}

QByteArray typedFour(const char *ty, const Four &a = {})
{
    return '{' + member("ty", text(QString::fromLatin1(ty))) + ',' + fourMembers(a) + '}';
}

QByteArray typedInward(const char *ty, double inter, double intra)
{
    return object({member("ty", text(QString::fromLatin1(ty))), member("inter", number(inter)),
                   member("intra", number(intra))});
}

// The rows of one list of table 3.2: {"pos":"07","txval":..,"iamt":..}.
QByteArray placeRows(const QList<PlaceSums> &rows)
{
    QByteArray out = "[";
    for (const PlaceSums &r : rows) {
        if (out.size() > 1)
            out += ", ";
        out += object({member("pos", text(r.code)), member("txval", number(r.taxable)), member("iamt", number(r.igst))});
    }
    return out + ']';
}

// Merges the groups of one table 3.2 list into one row per state code, sorted by code. A group
// without a usable code that still holds money adds a line to unfiled, which JsonRefusal later
// turns into a refusal. Amounts are summed unrounded and rounded only when written.
QList<PlaceSums> filedPlaces(const QList<PlaceSums> &groups, const QString &title, QStringList &unfiled)
{
    QList<PlaceSums> out;
    for (const PlaceSums &g : groups) {
        // Only the part before the first hyphen is handed on, so "07-Delhi" and "07" look up the
        // same code and end in one row.
        const QString pos = PlaceOfSupply::Code(g.code.section(QLatin1Char('-'), 0, 0));
        // Two digits alone are not enough: the code must also have a name in the state table.
        const bool known = pos.size() == 2 && pos.at(0).isDigit() && pos.at(1).isDigit() &&
                           !StateCodeToName(pos).isEmpty();
        if (!known) {
            // A group that rounds to 0.00 in both amounts has nothing to file, so its missing
            // state does not hold up the return.
            if (paisa(g.taxable) != 0 || paisa(g.igst) != 0)
                unfiled << QStringLiteral("%1, place of supply \"%2\": taxable %3, IGST %4")
                               .arg(title, g.code.isEmpty() ? QStringLiteral("(none)") : g.code, Format2(g.taxable),
                                    Format2(g.igst));
            continue;
        }
        auto same = std::find_if(out.begin(), out.end(), [&](const PlaceSums &p) { return p.code == pos; });
        if (same == out.end())
            out.append({pos, g.taxable, g.igst});
        else {
            same->taxable += g.taxable;
            same->igst += g.igst;
        }
    }
    // Tested after the merge, since groups under two spellings of one state can cancel: 500 and
    // -500 leave a row of zeros, which is taken out. A row with only one of the two amounts at
    // zero stays.
    out.removeIf([](const PlaceSums &p) { return paisa(p.taxable) == 0 && paisa(p.igst) == 0; });
    std::sort(out.begin(), out.end(), [](const PlaceSums &a, const PlaceSums &b) { return a.code < b.code; });
    return out;
}

// Rounds first, so -0.004 counts as zero while -0.01 counts as negative, just as the file would
// show them.
bool anyNegative(std::initializer_list<double> values)
{
    for (double v : values)
        if (paisa(v) < 0)
            return true;
    return false;
}

// ---- Workbook layouts ----

enum class Fig { OsupDet, OsupZero, OsupNilExmp, IsupRev, OsupNonGst, ItcRc, ItcOther, ExInter, ExIntra, NgInter, NgIntra };
enum class Head { Taxable, Igst, Cgst, Sgst, Cess };
enum class HeadValue { Gstin, Name, Year, MonthName, MonthNumber };

// One amount's place and source. sheet is an index into Layout::sheets, from 0, while row and col
// are the numbers handed to XlsxBook, from 1.
struct AmountCell {
    int sheet, row, col;
    Fig fig;
    Head head;
    // Leaves the cell empty instead of writing 0.00 when the rounded amount is zero.
    bool onlyNonZero = false;
};
struct LabelCell {
    int sheet, row, col;
    const char *text;
};
struct HeadingCell {
    int sheet, row, col;
    HeadValue value;
};
// What sets one workbook apart from another, held as data, so that moving a cell needs no change
// in WriteWorkbook. labels are fixed texts, headings depend on the taxpayer and the period,
// amounts on the figures. sheets must hold at least one name, since the first one opens the book.
struct Layout {
    std::vector<const char *> sheets;
    const char *prefix;
    std::vector<HeadingCell> headings;
    std::vector<LabelCell> labels;
    std::vector<AmountCell> amounts;
};

// Gives null for the four table 5 figures, which are plain numbers and not Sums. valueOf deals
// with those before it calls here; a new Fig needs a case in one of the two switches, or valueOf
// would follow the null pointer.
const Sums *sumsOf(const Figures &f, Fig fig)
{
    switch (fig) {
    case Fig::OsupDet: return &f.osupDet;
    case Fig::OsupZero: return &f.osupZero;
    case Fig::OsupNilExmp: return &f.osupNilExmp;
    case Fig::IsupRev: return &f.isupRev;
    case Fig::OsupNonGst: return &f.osupNonGst;
    case Fig::ItcRc: return &f.itcReverseCharge;
    case Fig::ItcOther: return &f.itcAllOther;
    default: return nullptr;
    }
}

// Table 5 figures come straight from their fields and head plays no part; the rest are looked up
// as a Sums first and then by head.
double valueOf(const Figures &f, Fig fig, Head head)
{
    switch (fig) {
    case Fig::ExInter: return f.inwardExemptInter;
    case Fig::ExIntra: return f.inwardExemptIntra;
    case Fig::NgInter: return f.inwardNonGstInter;
    case Fig::NgIntra: return f.inwardNonGstIntra;
    default: break;
    }
    const Sums &s = *sumsOf(f, fig);
    switch (head) {
    case Head::Taxable: return s.taxable;
    case Head::Igst: return s.igst;
    case Head::Cgst: return s.cgst;
    case Head::Sgst: return s.sgst;
    case Head::Cess: return s.cessWithSpecial();
    }
    return 0;
}

// The cells of a figure's row, left to right.
void rowCells(std::vector<AmountCell> &out, int sheet, int row, Fig fig, std::initializer_list<std::pair<int, Head>> cells)
{
    for (const auto &[col, head] : cells)
        out.push_back({sheet, row, col, fig, head});
}

const Layout &government()
{
    // The lambda runs once, at the first call, and its result stays for the whole run, so callers
    // may keep the reference.
    static const Layout l = [] {
        Layout g;
        g.sheets = {"GSTR-3B"};
        g.prefix = "GSTR3B_";
        g.headings = {{0, 5, 3, HeadValue::Gstin}, {0, 6, 3, HeadValue::Name}, {0, 5, 7, HeadValue::Year},
                      {0, 6, 7, HeadValue::MonthName}};
        // A label does not promise a figure: rows 22, 23 and 25 have no entry in amounts and stay
        // blank beside their text.
        g.labels = {{0, 2, 2, "GSTR-3B"},
                    {0, 5, 2, "GSTIN"},
                    {0, 6, 2, "Legal name of the registered person"},
                    {0, 5, 6, "Year"},
                    {0, 6, 6, "Month"},
                    {0, 9, 2, "3.1 Details of Outward Supplies and inward supplies liable to reverse charge"},
                    {0, 10, 2, "Nature of Supplies"},
                    {0, 10, 3, "Total Taxable value"},
                    {0, 10, 4, "Integrated Tax"},
                    {0, 10, 5, "Central Tax"},
                    {0, 10, 6, "State/UT Tax"},
                    {0, 10, 7, "Cess"},
                    {0, 11, 2, "(a) Outward taxable supplies (other than zero rated, nil rated and exempted)"},
                    {0, 12, 2, "(b) Outward taxable supplies (zero rated)"},
                    {0, 13, 2, "(c) Other outward supplies (Nil rated, exempted)"},
                    {0, 14, 2, "(d) Inward supplies (liable to reverse charge)"},
                    {0, 15, 2, "(e) Non-GST outward supplies"},
                    {0, 19, 2, "4. Eligible ITC"},
                    {0, 20, 2, "Details"},
                    {0, 20, 3, "Integrated Tax"},
                    {0, 20, 4, "Central Tax"},
                    {0, 20, 5, "State/UT Tax"},
                    {0, 20, 6, "Cess"},
                    {0, 21, 2, "(A) ITC Available (whether in full or part)"},
                    {0, 22, 2, "(1) Import of goods"},
                    {0, 23, 2, "(2) Import of services"},
                    {0, 24, 2, "(3) Inward supplies liable to reverse charge (other than 1 & 2 above)"},
                    {0, 25, 2, "(4) Inward supplies from ISD"},
                    {0, 26, 2, "(5) All other ITC"},
                    {0, 37, 2, "5. Values of exempt, nil-rated and non-GST inward supplies"},
                    {0, 38, 2, "Nature of supplies"},
                    {0, 38, 4, "Inter-State supplies"},
                    {0, 38, 5, "Intra-State supplies"},
                    {0, 39, 2, "From a supplier under composition scheme, Exempt and Nil rated supply"},
                    {0, 40, 2, "Non GST supply"}};
        using H = Head;
        // State/UT tax is written as a figure: the workbook carries no
        // formula that would fill it from the central tax.
        rowCells(g.amounts, 0, 11, Fig::OsupDet, {{3, H::Taxable}, {4, H::Igst}, {5, H::Cgst}, {6, H::Sgst}, {7, H::Cess}});
        rowCells(g.amounts, 0, 12, Fig::OsupZero, {{3, H::Taxable}, {4, H::Igst}, {7, H::Cess}});
        rowCells(g.amounts, 0, 13, Fig::OsupNilExmp, {{3, H::Taxable}});
        rowCells(g.amounts, 0, 14, Fig::IsupRev, {{3, H::Taxable}, {4, H::Igst}, {5, H::Cgst}, {6, H::Sgst}, {7, H::Cess}});
        rowCells(g.amounts, 0, 15, Fig::OsupNonGst, {{3, H::Taxable}});
        // The reverse-charge credit stands once, in its own row; the row of
        // imports (22) stays empty and the other credit goes into row 26.
        rowCells(g.amounts, 0, 24, Fig::ItcRc, {{3, H::Igst}, {4, H::Cgst}, {5, H::Sgst}, {6, H::Cess}});
        rowCells(g.amounts, 0, 26, Fig::ItcOther, {{3, H::Igst}, {4, H::Cgst}, {5, H::Sgst}, {6, H::Cess}});
        rowCells(g.amounts, 0, 39, Fig::ExInter, {{4, H::Taxable}});
        rowCells(g.amounts, 0, 39, Fig::ExIntra, {{5, H::Taxable}});
        rowCells(g.amounts, 0, 40, Fig::NgInter, {{4, H::Taxable}});
        rowCells(g.amounts, 0, 40, Fig::NgIntra, {{5, H::Taxable}});
        return g;
    }();
    return l;
}

const Layout &smartGst()
{
    static const Layout l = [] {
        Layout g;
        // Cells name these sheets by position: 0 is Index, 1 is 3.1, 2 is 4 and 3 is 5. A sheet
        // put in between would shift the meaning of the sheet numbers below.
        g.sheets = {"Index", "3.1", "4", "5"};
        g.prefix = "GSTR3B_SmartGST_";
        g.headings = {{0, 3, 2, HeadValue::Gstin}, {0, 4, 2, HeadValue::Name}, {0, 5, 2, HeadValue::Year},
                      {0, 6, 2, HeadValue::MonthNumber}};
        g.labels = {{0, 1, 1, "GSTR-3B"},
                    {0, 3, 1, "GSTIN"},
                    {0, 4, 1, "Legal Name"},
                    {0, 5, 1, "Year"},
                    {0, 6, 1, "Month"},
                    {1, 2, 1, "Nature of Supplies"},
                    {1, 2, 2, "Total Taxable value"},
                    {1, 2, 3, "Integrated Tax"},
                    {1, 2, 4, "Central Tax"},
                    {1, 2, 5, "State/UT Tax"},
                    {1, 2, 6, "Cess"},
                    {1, 3, 1, "(a) Outward taxable supplies (other than zero rated, nil rated and exempted)"},
                    {1, 4, 1, "(b) Outward taxable supplies (zero rated)"},
                    {1, 5, 1, "(c) Other outward supplies (Nil rated, exempted)"},
                    {1, 6, 1, "(d) Inward supplies (liable to reverse charge)"},
                    {1, 7, 1, "(e) Non-GST outward supplies"},
                    {2, 2, 1, "Details"},
                    {2, 2, 2, "Integrated Tax"},
                    {2, 2, 3, "Central Tax"},
                    {2, 2, 4, "State/UT Tax"},
                    {2, 2, 5, "Cess"},
                    {2, 3, 1, "(A) ITC Available (whether in full or part)"},
                    {2, 4, 1, "(1) Import of goods"},
                    {2, 5, 1, "(2) Import of services"},
                    {2, 6, 1, "(3) Inward supplies liable to reverse charge (other than 1 & 2 above)"},
                    {2, 7, 1, "(4) Inward supplies from ISD"},
                    {2, 8, 1, "(5) All other ITC"},
                    {3, 2, 1, "Nature of supplies"},
                    {3, 2, 2, "Inter-State supplies"},
                    {3, 2, 3, "Intra-State supplies"},
                    {3, 3, 1, "Exempt, nil rated and zero rated supply"},
                    {3, 5, 1, "Non GST supply"}};
        using H = Head;
        // The list points to an array that lives as long as this variable, so it can serve several
        // calls inside the lambda but must not be kept beyond it.
        const std::initializer_list<std::pair<int, Head>> all5 = {
            {2, H::Taxable}, {3, H::Igst}, {4, H::Cgst}, {5, H::Sgst}, {6, H::Cess}};
        rowCells(g.amounts, 1, 3, Fig::OsupDet, all5);
        rowCells(g.amounts, 1, 4, Fig::OsupZero, {{2, H::Taxable}, {3, H::Igst}, {6, H::Cess}});
        rowCells(g.amounts, 1, 5, Fig::OsupNilExmp, {{2, H::Taxable}});
        rowCells(g.amounts, 1, 6, Fig::IsupRev, all5);
        rowCells(g.amounts, 1, 7, Fig::OsupNonGst, {{2, H::Taxable}});
        const std::initializer_list<std::pair<int, Head>> credit = {{2, H::Igst}, {3, H::Cgst}, {4, H::Sgst}, {5, H::Cess}};
        rowCells(g.amounts, 2, 6, Fig::ItcRc, credit);
        rowCells(g.amounts, 2, 8, Fig::ItcOther, credit);
        rowCells(g.amounts, 3, 3, Fig::ExInter, {{2, H::Taxable}});
        rowCells(g.amounts, 3, 3, Fig::ExIntra, {{3, H::Taxable}});
        // Added singly because rowCells cannot set onlyNonZero: these two cells stay empty at
        // zero, while the exempt figures of row 3 are then written as 0.00.
        g.amounts.push_back({3, 5, 2, Fig::NgInter, H::Taxable, true});
        g.amounts.push_back({3, 5, 3, Fig::NgIntra, H::Taxable, true});
        return g;
    }();
    return l;
}

const Layout &compuTax()
{
    static const Layout l = [] {
        Layout g;
        g.sheets = {"3.1 Supplies Liable to Tax", "4 Eligible ITC", "5. Nil Inward"};
        g.prefix = "GSTR3B_Computax_";
        g.headings = {{0, 6, 2, HeadValue::Gstin}, {0, 7, 2, HeadValue::Name}, {0, 3, 6, HeadValue::Year},
                      {0, 4, 6, HeadValue::MonthName}};
        g.labels = {{0, 1, 1, "GSTR-3B"},
                    {0, 3, 5, "Year"},
                    {0, 4, 5, "Month"},
                    {0, 6, 1, "GSTIN"},
                    {0, 7, 1, "Legal Name"},
                    {0, 11, 1, "Nature of Supplies"},
                    {0, 11, 2, "Total Taxable value"},
                    {0, 11, 3, "Integrated Tax"},
                    {0, 11, 4, "Central Tax"},
                    {0, 11, 5, "State/UT Tax"},
                    {0, 11, 6, "Cess"},
                    {0, 12, 1, "(a) Outward taxable supplies (other than zero rated, nil rated and exempted)"},
                    {0, 13, 1, "(b) Outward taxable supplies (zero rated)"},
                    {0, 14, 1, "(c) Other outward supplies (Nil rated, exempted)"},
                    {0, 15, 1, "(d) Inward supplies (liable to reverse charge)"},
                    {0, 16, 1, "(e) Non-GST outward supplies"},
                    {1, 5, 1, "Details"},
                    {1, 5, 2, "Integrated Tax"},
                    {1, 5, 3, "Central Tax"},
                    {1, 5, 4, "State/UT Tax"},
                    {1, 5, 5, "Cess"},
                    {1, 6, 1, "(1) Import of goods"},
                    {1, 7, 1, "(2) Import of services"},
                    {1, 8, 1, "(3) Inward supplies liable to reverse charge (other than 1 & 2 above)"},
                    {1, 9, 1, "(4) Inward supplies from ISD"},
                    {1, 10, 1, "(5) All other ITC"},
                    {2, 4, 1, "Nature of supplies"},
                    {2, 4, 2, "Inter-State supplies"},
                    {2, 4, 3, "Intra-State supplies"},
                    {2, 5, 1, "Exempt, nil rated and zero rated supply"},
                    {2, 6, 1, "Non GST supply"}};
        using H = Head;
        const std::initializer_list<std::pair<int, Head>> all5 = {
            {2, H::Taxable}, {3, H::Igst}, {4, H::Cgst}, {5, H::Sgst}, {6, H::Cess}};
        rowCells(g.amounts, 0, 12, Fig::OsupDet, all5);
        // This layout takes all five amounts in each row of table 3.1, so a zero central tax on
        // zero-rated supplies is written as 0.00 where the other two layouts have no cell for it.
        rowCells(g.amounts, 0, 13, Fig::OsupZero, all5);
        rowCells(g.amounts, 0, 14, Fig::OsupNilExmp, all5);
        rowCells(g.amounts, 0, 15, Fig::IsupRev, all5);
        rowCells(g.amounts, 0, 16, Fig::OsupNonGst, all5);
        // The reverse-charge credit once, in its own row (8); the import row
        // (6) stays empty.
        const std::initializer_list<std::pair<int, Head>> credit = {{2, H::Igst}, {3, H::Cgst}, {4, H::Sgst}, {5, H::Cess}};
        rowCells(g.amounts, 1, 8, Fig::ItcRc, credit);
        rowCells(g.amounts, 1, 10, Fig::ItcOther, credit);
        rowCells(g.amounts, 2, 5, Fig::ExInter, {{2, H::Taxable}});
        rowCells(g.amounts, 2, 5, Fig::ExIntra, {{3, H::Taxable}});
        rowCells(g.amounts, 2, 6, Fig::NgInter, {{2, H::Taxable}});
        rowCells(g.amounts, 2, 6, Fig::NgIntra, {{3, H::Taxable}});
        return g;
    }();
    return l;
}

const Layout &layoutOf(Book book)
{
    switch (book) {
    case Book::SmartGst: return smartGst();
    case Book::CompuTax: return compuTax();
    default: return government();
    }
}

}  // namespace Gstr3bExportParts

// Collects the two lists of table 3.2 for the period. Both calls add to the same unfiled list, so
// one refusal can name the unplaced supplies of both, those to unregistered persons first.
InterStateSupplies InterStateSuppliesOf(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr3bExportParts;
    InterStateSupplies out;
    out.unregistered =
        filedPlaces(Table32Groups(db, from, to, false), QStringLiteral("Supplies made to unregistered persons"), out.unfiled);
    out.composition =
        filedPlaces(Table32Groups(db, from, to, true), QStringLiteral("Supplies made to composition dealers"), out.unfiled);
    return out;
}

// Lays out the whole return as nested objects, built from the inside out. The period is taken from
// to: a return ending on 30 April 2024 gets "042024". The figures are not judged here, so
// JsonRefusal must have passed them first.
QByteArray Gstr3bJsonText(const Figures &f, const QString &gstin, const QDate &from, const QDate &to,
                          const InterStateSupplies &interState)
{
    using namespace Gstr3bExportParts;
    Q_UNUSED(from);
    const Four other = fourOf(f.itcAllOther);
    // With 10.014 in all and 4.006 in other, the file holds 10.01 and 4.01, and the reverse charge
    // becomes 6.00, which adds up. Rounding the raw difference of 6.008 would give 6.01 and a sum
    // of 10.02.
    const Four all = fourOf(f.itcAllKinds);
    // The reverse-charge credit is what the purchase side holds beyond the
    // other credit, taken from the rounded figures so that the net credit is
    // exactly the sum of the rows of available credit.
    const Four isrc{paisa(all.i) - paisa(other.i), paisa(all.c) - paisa(other.c), paisa(all.s) - paisa(other.s),
                    paisa(all.cs) - paisa(other.cs)};
    QByteArray out = object(
        {member("gstin", text(gstin)), member("ret_period", text(to.toString(QStringLiteral("MMyyyy")))),
         member("sup_details", object({member("osup_det", fiveAmounts(f.osupDet)),
                                       member("osup_zero", fiveAmounts(f.osupZero)),
                                       member("osup_nil_exmp", fiveAmounts(f.osupNilExmp)),
                                       member("isup_rev", fiveAmounts(f.isupRev)),
                                       member("osup_nongst", fiveAmounts(f.osupNonGst))})),
         member("itc_elg",
                object({member("itc_avl", array({typedFour("IMPG"), typedFour("IMPS"), typedFour("ISRC", isrc),
                                                 typedFour("ISD"), typedFour("OTH", other)})),
                        member("itc_rev", array({typedFour("RUL"), typedFour("OTH")})),
                        member("itc_net", '{' + fourMembers(all) + '}'),
                        member("itc_inelg", array({typedFour("RUL"), typedFour("OTH")}))})),
         member("inward_sup",
                object({member("isup_details", array({typedInward("GST", f.inwardExemptInter, f.inwardExemptIntra),
                                                      typedInward("NONGST", f.inwardNonGstInter, f.inwardNonGstIntra)}))})),
         member("intr_ltfee", object({member("intr_details", '{' + fourMembers({}) + '}'), member("ltfee_details", "{}")})),
         member("inter_sup", object({member("unreg_details", placeRows(interState.unregistered)),
                                     member("comp_details", placeRows(interState.composition)),
                                     member("uin_details", "[]")}))});
    return out + "\r\n";
}

// Gives the reason the file may not be made, or an empty string if there is none. The tests run in
// a fixed order and the first that fails is the one reported, so a return with several troubles
// shows them one at a time. Pass the figures that FiledFigures returned, as these are the ones
// written.
QString JsonRefusal(const Figures &f, const QDate &to, const InterStateSupplies &interState)
{
    using namespace Gstr3bExportParts;
    if (anyNegative({f.inwardExemptInter, f.inwardExemptIntra, f.inwardNonGstInter, f.inwardNonGstIntra})) {
        QStringList negatives;
        const std::pair<const char *, double> cells[] = {
            {"exempt and nil-rated, inter-State", f.inwardExemptInter},
            {"exempt and nil-rated, intra-State", f.inwardExemptIntra},
            {"non-GST, inter-State", f.inwardNonGstInter},
            {"non-GST, intra-State", f.inwardNonGstIntra}};
        for (const auto &[label, value] : cells)
            if (paisa(value) < 0)
                negatives << QString::fromLatin1(label) + QStringLiteral(" ") + Format2(paisa(value));
        return QStringLiteral("The JSON file was not made: table 5 (exempt, nil-rated and non-GST inward supplies) has "
                              "a negative value for this period (%1), and the GST portal does not accept negative "
                              "values there. Check the purchase returns and debit notes of the period.")
            .arg(negatives.join(QStringLiteral("; ")));
    }
    if (!interState.unfiled.isEmpty())
        return QStringLiteral("The JSON file was not made: these inter-State supplies of table 3.2 have no valid place "
                              "of supply, and the file can carry a supply only under its state's code. Give their "
                              "bills the buyer's state.\r") +
               interState.unfiled.join(QLatin1Char('\r'));
    {
        // Table 3.2 is a part of 3.1(a): where the notes to registered buyers
        // outweigh their sales, 3.1(a) holds less integrated tax than the
        // supplies 3.2 lists, and the portal refuses the file. Compared as
        // the file writes them, each amount to the paisa.
        const auto cents = [](double v) { return std::llround(paisa(v) * 100); };
        // Whole paise are added up, so no floating-point residue can tip the comparison. With
        // 1800.00 in the two lists and 1500.00 in 3.1(a), 180000 > 150000 refuses the file; equal
        // sums pass.
        qint64 listed = 0;
        for (const auto *list : {&interState.unregistered, &interState.composition})
            for (const PlaceSums &p : *list)
                listed += cents(p.igst);
        if (listed > cents(f.osupDet.igst))
            return QStringLiteral("The JSON file was not made: table 3.2 (inter-State supplies to unregistered "
                                  "persons and composition dealers) holds integrated tax of %1, more than the %2 of "
                                  "table 3.1(a) it is a part of, and the GST portal refuses such a file. The period's "
                                  "credit notes and sale returns to registered buyers outweigh their sales: check "
                                  "them.")
                .arg(Format2(double(listed) / 100), Format2(paisa(f.osupDet.igst)));
    }
    // The end of the period decides: a return up to 31 August 2024 is tested, one ending on 30
    // September 2024 is not.
    if (to < QDate(2024, 9, 1)) {
        for (const Sums *s : {&f.osupDet, &f.osupZero, &f.osupNilExmp, &f.isupRev, &f.osupNonGst})
            if (anyNegative({s->taxable, s->igst, s->cgst, s->sgst, s->cess}))
                return QStringLiteral("The JSON file was not made: table 3.1 (outward supplies) has a negative value "
                                      "for this period, and the GST portal accepts negative values in table 3.1 only "
                                      "from the return of September 2024. Check the sale returns and credit notes of "
                                      "the period.");
    }
    return {};
}

// Takes f by value, so the caller's figures keep their credit. For a CMP-08 the three credit sums
// are cleared, and since the ISRC row is a difference of two of them it comes out as zero as well.
Figures FiledFigures(Figures f, JsonReturn r)
{
    if (r == JsonReturn::Cmp08)
        f.itcReverseCharge = f.itcAllOther = f.itcAllKinds = Sums{};
    return f;
}

// Named by the first day of the period, though the file's ret_period comes from the last: April
// 2024 gives GSTR3B_01-04-2024_ and then the GSTIN as SafeNamePart returns it.
QString JsonFileName(const QDate &from, const QString &gstin, JsonReturn r)
{
    return QString::fromLatin1(r == JsonReturn::Cmp08 ? "CMP08_" : "GSTR3B_") +
           from.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char('_') + SafeNamePart(gstin) + QStringLiteral(".json");
}

// Makes the JSON file and returns its path. An objection from JsonRefusal is thrown as
// PortalCheck::Refused, a folder or write failure as std::runtime_error.
QString WriteJsonFile(const Db &db, const QString &programFolder, const QString &gstin, const QDate &from,
                      const QDate &to, JsonReturn r)
{
    PortalCheck::Require(r == JsonReturn::Cmp08 ? QStringLiteral("CMP-08 file") : QStringLiteral("GSTR-3B file"), db,
                         from, to, gstin, PortalCheck::Supplies::All);
    const Figures f = FiledFigures(Gstr3bFigures(db, from, to), r);
    const InterStateSupplies interState = InterStateSuppliesOf(db, from, to);
    // Asked before the folder is made, so a refusal here creates nothing and leaves an earlier
    // file as it was.
    const QString refusal = JsonRefusal(f, to, interState);
    if (!refusal.isEmpty())
        throw PortalCheck::Refused(refusal);
    const QString folder = QDir(programFolder).filePath(QStringLiteral("JSON"));
    if (!MakeFolder(folder))
        throw std::runtime_error(QStringLiteral("The folder %1 could not be made.").arg(folder).toStdString());
    const QString path = QDir(folder).filePath(JsonFileName(from, gstin, r));
    WriteFileWhole(path, Gstr3bJsonText(f, gstin, from, to, interState));
    return path;
}

QString JsonWrittenQuestion(const QString &programFolder, const QString &fileName)
{
    const QChar cr(13);
    return QStringLiteral("JSON File Sucessfully Created") + cr + QStringLiteral("File Name: ") + fileName + cr +
           QStringLiteral("Path : ") + QDir(programFolder).filePath(QStringLiteral("JSON")) + cr + cr +
           QStringLiteral("Do you want to Open this file");
}

// folder and name are joined as they are, so folder must end in a separator. Returns true without
// asking if no such file exists; otherwise only a Yes counts, and the default button is the
// second, so pressing Enter keeps the file.
bool MayReplaceFile(const QString &folder, const QString &name)
{
    if (!QFileInfo::exists(folder + name))
        return true;
    return MsgBox::Show(QStringLiteral("The file %1 already exists in %2.\r\rDo you want to replace it?").arg(name, folder),
                        MsgBox::vbYesNo | MsgBox::vbQuestion | MsgBox::vbDefaultButton2) == MsgBox::vbYes;
}

// QSaveFile collects the bytes in a temporary file and puts it in place at commit, so a failed
// write leaves an earlier file untouched.
void WriteFileWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // The three steps run left to right and stop at the first failure; a short write counts as
    // one, and commit is then not reached.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString()).toStdString());
}

// The name takes its prefix from the layout and its period from to, whereas WriteWorkbook fills
// the year and month cells from the first day.
QString WorkbookName(Book book, const QString &gstin, const QString &companyName, const QDate &to)
{
    const auto &layout = Gstr3bExportParts::layoutOf(book);
    return ReturnFiles::WorkbookName(QString::fromLatin1(layout.prefix), gstin, companyName, to);
}

void WriteWorkbook(Book book, const QString &path, const Figures &f, const QString &gstin, const QString &companyName,
                   const QDate &from)
{
    using namespace Gstr3bExportParts;
    const Layout &layout = layoutOf(book);
    XlsxCellStyle amountStyle;
    amountStyle.numFormat = "0.00";
    XlsxCellStyle bold;
    bold.bold = true;
    WriteWorkbookWhole(path, [&](const QString &part) {
        XlsxBook wb(part, QString::fromUtf8(layout.sheets[0]));
        // The calls that write cells carry no sheet number, so one sheet is finished before the
        // next is added, and the three cell lists are filtered by sheet each time round.
        for (int sheet = 0; sheet < int(layout.sheets.size()); ++sheet) {
            if (sheet > 0)
                wb.addSheet(QString::fromUtf8(layout.sheets[size_t(sheet)]));
            for (const LabelCell &c : layout.labels)
                if (c.sheet == sheet)
                    wb.text(c.row, c.col, QString::fromUtf8(c.text), &bold);
            for (const HeadingCell &c : layout.headings) {
                if (c.sheet != sheet)
                    continue;
                switch (c.value) {
                case HeadValue::Gstin: wb.text(c.row, c.col, gstin); break;
                case HeadValue::Name: wb.text(c.row, c.col, companyName); break;
                case HeadValue::Year: wb.number(c.row, c.col, from.year()); break;
                // The C locale gives the English month name whatever the user's language.
                case HeadValue::MonthName: wb.text(c.row, c.col, QLocale::c().toString(from, QStringLiteral("MMMM"))); break;
                // The month number keeps its two digits ("04"), as the tool reads it.
                case HeadValue::MonthNumber: wb.text(c.row, c.col, from.toString(QStringLiteral("MM"))); break;
                }
            }
            for (const AmountCell &c : layout.amounts) {
                if (c.sheet != sheet)
                    continue;
                // Rounded before the test for zero, so 0.004 counts as zero and an onlyNonZero
                // cell stays empty.
                const double v = paisa(valueOf(f, c.fig, c.head));
                if (c.onlyNonZero && v == 0)
                    continue;
                wb.number(c.row, c.col, v, &amountStyle);
            }
            wb.fitColumns();
        }
        wb.close();
    });
}

QString StatementWorkbookName(const QString &gstin, const QString &companyName, const QDate &to)
{
    return ReturnFiles::WorkbookName(QStringLiteral("GSTR3B_Statement_"), gstin, companyName, to);
}

// Turns the statement's text lines into cells, with a bar as the column border. Empty cells are
// not written but still count, so "| IGST | 120.50 |" puts IGST in column 2 and 120.50 in column
// 3. Red lines become bold.
void WriteStatementWorkbook(const QString &path, const Lines &lines)
{
    // Takes plain digits with exactly two decimals: -45.00 becomes a number, while 1,234.00 or
    // 45.5 stays text.
    static const QRegularExpression amount(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    // Matches lines made up of ruling characters and blanks alone; the hyphen stands last in the
    // brackets to mean itself. An empty line does not match, since at least one character is asked
    // for, and so it takes a row of its own.
    static const QRegularExpression rule(QStringLiteral("^[ =|-]+$"));
    XlsxCellStyle amountStyle;
    amountStyle.numFormat = "0.00";
    XlsxCellStyle boldAmount = amountStyle;
    boldAmount.bold = true;
    XlsxCellStyle bold;
    bold.bold = true;
    WriteWorkbookWhole(path, [&](const QString &part) {
        XlsxBook wb(part, QStringLiteral("GSTR-3B"));
        int row = 0;
        for (const Line &l : lines) {
            if (rule.match(l.text).hasMatch())
                continue;
            ++row;
            QStringList cells = l.text.split(QLatin1Char('|'));
            int col = 0;
            for (const QString &c : cells) {
                ++col;
                const QString t = c.trimmed();
                if (t.isEmpty())
                    continue;
                if (amount.match(t).hasMatch())
                    wb.number(row, col, t.toDouble(), l.red ? &boldAmount : &amountStyle);
                else
                    wb.text(row, col, t, l.red ? &bold : nullptr);
            }
        }
        wb.fitColumns();
        wb.close();
    });
}

// Runs writer on a neighbouring .part file and renames it to path when it is done, so path never
// holds a half-written workbook. The part stands in the same folder as the target, which keeps the
// rename within one file system. writer must have closed the file when it returns, and it reports
// failure by throwing.
void WriteWorkbookWhole(const QString &path, const std::function<void(const QString &)> &writer)
{
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    try {
        writer(part);
    } catch (...) {
        // Whatever writer threw goes on to the caller unchanged once the part has been cleared
        // away.
        QFile::remove(part);
        throw;
    }
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        throw std::runtime_error(QStringLiteral("The workbook %1 could not be saved.").arg(path).toStdString());
    }
}

}  // namespace Gstr3b
