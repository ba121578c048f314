/*
 * Lays the return out as fixed-width text lines, each with a flag set for title and total lines.
 * Tables 3.1, 4 and 5 are formatted from the Figures handed in, while table 3.2 queries VAT itself
 * because it needs sums by place of supply. Statement reads the figures and table 3.2 for the same
 * period, then joins the company line and the tables in the order of the form; StagePrint passes
 * such lines on to printing. The columns line up only because field widths, headings and blank
 * rows agree, so a width must be changed in all of them together.
 */
#include "gst/Gstr3bStatement.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"
#include "printing/ReportPrintPipeline.h"

namespace Gstr3b {

namespace Gstr3bStatementParts {

QString repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// The leading blank comes on top of n: 109 dashes with it are as wide as a 110-character rule.
QString rule(char c, int n, bool leadingBlank = false)
{
    return (leadingBlank ? QStringLiteral(" ") : QString()) + repeat(c, n);
}

// A figure row of table 3.1: label, then the five amounts each closed by a bar.
QString row31(const char *label, double taxable, double igst, double cgst, double sgst, double cess)
{
    // With a 40-character label (its bar included), the fields and bars make 40 + 18 + 4 x 13 =
    // 110 characters, the width of the table's '=' rules.
    return QString::fromLatin1(label) + AlignAmount(AmountText(taxable), 17) + QLatin1Char('|') +
           AlignAmount(AmountText(igst), 12) + QLatin1Char('|') + AlignAmount(AmountText(cgst), 12) + QLatin1Char('|') +
           AlignAmount(AmountText(sgst), 12) + QLatin1Char('|') + AlignAmount(AmountText(cess), 12) + QLatin1Char('|');
}

// A figure row of table 4: IGST, CGST, SGST and cess in fields of 19, 15, 18
// and 14 characters.
QString row4(const char *title, const Sums &s)
{
    return QString::fromLatin1(title) + AlignAmount(AmountText(s.igst), 19) + QLatin1Char('|') +
           AlignAmount(AmountText(s.cgst), 15) + QLatin1Char('|') + AlignAmount(AmountText(s.sgst), 18) +
           QLatin1Char('|') + AlignAmount(AmountText(s.cessWithSpecial()), 14) + QLatin1Char('|');
}

// Table 3.2's place of supply: 1 to 17 characters are filled to 24; the empty
// text and longer names stand as they are.
QString placeCell(const QString &place)
{
    if (place.size() >= 1 && place.size() <= 17)
        return place + QString(24 - place.size(), QLatin1Char(' '));
    return place;
}

// The value of an amount as shown (leading blanks do not count).
double shown(const QString &text)
{
    // Reads a printed amount back as a number, so that totals can be built from what the reader
    // sees instead of the unrounded sums.
    return Val(text.trimmed());
}

void section32(Lines &out, const Db &db, const QDate &from, const QDate &to, bool composition)
{
    const QList<PlaceSums> groups = Table32Groups(db, from, to, composition);
    const QString title = composition ? QStringLiteral("Supp. made to Composition Dealers| ")
                                      : QStringLiteral("Supplies made to Unreg. Persons  | ");
    QString totalTaxable = AmountText(0), totalIgst = AmountText(0);
    for (const PlaceSums &g : groups) {
        QString place;
        // A group without a state code keeps its line, with the place left empty, so its amounts
        // still show and count in the total.
        if (!g.code.isEmpty())
            place = g.code + QLatin1Char('-') + StateCodeToName(g.code);
        const QString taxable = AmountText(g.taxable), igst = AmountText(g.igst);
        // Adding the rounded texts makes the total agree with the lines above it: two amounts of
        // 10.004 print as 10.00 each and total 20.00, where the raw sum would print 20.01.
        totalTaxable = AmountText(shown(totalTaxable) + shown(taxable));
        totalIgst = AmountText(shown(totalIgst) + shown(igst));
        out.append({title + placeCell(place) + QStringLiteral(" | ") + AlignAmount(taxable, 21) + QStringLiteral(" | ") +
                        AlignAmount(igst, 21) + QLatin1Char('|'),
                    false});
    }
    // The block hangs on the taxable total alone: it is left out when there are no groups, and
    // also when the places cancel out, such as 500.00 and -500.00.
    if (shown(totalTaxable) != 0) {
        const QString blockRule = repeat(' ', 33) + repeat('-', composition ? 75 : 83);
        out.append({blockRule, false});
        // The 33 blanks stand for the section title, so the first bar falls under the title's bar.
        // The 21 blanks and "Total" fill 26 characters, as a 24-character place cell does with the
        // blank on each side of it.
        out.append({repeat(' ', 33) + QLatin1Char('|') + repeat(' ', 21) + QStringLiteral("Total|  ") +
                        AlignAmount(totalTaxable, 21) + QStringLiteral(" | ") + AlignAmount(totalIgst, 21) +
                        QLatin1Char('|'),
                    true});
        out.append({blockRule, false});
    }
}

}  // namespace Gstr3bStatementParts

QString AmountText(double value)
{
    // Adding 0.0 turns a negative zero into a plain zero, so a sum that ends at -0.0 does not
    // bring a minus sign into the text. Other values are unchanged.
    return Format2(value + 0.0);
}

QString AlignAmount(const QString &text, int width)
{
    // Nothing is ever cut: a text of more than 12 characters, or one that already fills its field,
    // is returned whole and unpadded, even in a wider field. The bars after it may then shift, but
    // the figure stays complete. "100.00" in a field of 12 gets six blanks in front.
    if (text.size() > 12 || text.size() >= width)
        return text;
    return QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString CompanyLine(const QString &gstin, const QString &companyName)
{
    return QStringLiteral("GSTIN : ") + gstin + QStringLiteral("      Legal Name of registered person : ") + companyName;
}

Lines Table31(const Figures &f)
{
    using namespace Gstr3bStatementParts;
    struct Row {
        const char *label;
        const Sums *s;
    };
    // The rows point into the caller's figures and are used only within this call. Their order is
    // the printed order (a) to (e), and the first must stay row (a), whose label runs on to a
    // second line below.
    const Row rows[5] = {{"(a)Outward txbl. supplies(other than   |", &f.osupDet},
                         {"(b)Outward taxable supplies(zero rated)|", &f.osupZero},
                         {"(c)Other outward supp.(Nil rated,exmptd|", &f.osupNilExmp},
                         {"(d)Inward supp.(liable to Rev. charge) |", &f.isupRev},
                         {"(e)Non-GST outward supplies            |", &f.osupNonGst}};
    Lines out;
    out.append({QStringLiteral("3.1 Details of Outward Supplies and inward supplies liable to  reverse charge"), true});
    out.append({repeat('=', 110), false});
    out.append({QStringLiteral("Nature of Suppliers                    |       Txbl Value|        IGST|        CGST|"
                               "        SGST|        Cess|"),
                false});
    out.append({repeat('=', 110), false});
    double total[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        const Sums &s = *rows[i].s;
        const double amounts[5] = {s.taxable, s.igst, s.cgst, s.sgst, s.cessWithSpecial()};
        // Each amount is rounded as printed before it is added, so the Total row equals the sum of
        // the five rows shown.
        for (int c = 0; c < 5; ++c)
            total[c] += shown(AmountText(amounts[c]));
        out.append({row31(rows[i].label, amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]), false});
        // The second half of label (a) gets a line of its own with blank cells; the amounts stand
        // on the first line only.
        if (i == 0)
            out.append({QStringLiteral("zero rated, nil rated and exmpted)     |                 |            |"
                                       "            |            |            |"),
                        false});
    }
    out.append({rule('-', 109, true), false});
    out.append({row31("                                  Total|", total[0], total[1], total[2], total[3], total[4]), true});
    out.append({rule('-', 109, true), false});
    return out;
}

QList<PlaceSums> Table32Groups(const Db &db, const QDate &from, const QDate &to, bool composition)
{
    // Each supply is in one section: a composition dealer's, whatever the
    // credit switch of its tax rows (or its GSTIN) says, is not also a supply
    // to an unregistered person. The table is a part of 3.1(a): its rows are
    // those 3.1(a) sums, so each place's figures are net of the notes and
    // returns to the same kind of buyer there.
    const QString dealers = QStringLiteral("(SELECT AccountID FROM Account WHERE PartyType = 'Composition Dealer')");
    // A row without a party has a Null PartyID, and Null NOT IN (...) is not true in SQL, so the
    // row would vanish from the table. Taking it as 0 keeps it among the unregistered buyers,
    // provided its credit mark is 'N'.
    const QString filter = composition ? QStringLiteral("PartyID IN ") + dealers
                                       : QStringLiteral("InputTaxCredit = 'N' AND coalesce(PartyID, 0) NOT IN ") + dealers;
    QVariantList params;
    // InFilter receives params before the day values are added, which matches the statement: the
    // kinds come first, then the days. The buyer filter binds no values, so its place in the text
    // does not matter.
    const QString kinds = GstKinds::InFilter(QStringLiteral("TransactionType"), SaleKinds(), params);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    params << days.values;
    // Kind and zero-tax type are grouped only so that OutwardTaxable can judge each group by the
    // rule of 3.1(a). The order by code is needed as well, since the loop below merges
    // neighbouring rows only.
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(StateCode,'') AS Code, TransactionType, "
                                          "coalesce(ZeroTaxType,''), coalesce(sum(TaxableAmt),0), "
                                          "coalesce(sum(IGSTAmount),0) FROM VAT WHERE %1 "
                                          "AND %3 AND Region = 'Central' AND %2 "
                                          "GROUP BY 1, 2, 3 ORDER BY 1")
                               .arg(kinds, filter, days.condition),
                           params);
    QList<PlaceSums> groups;
    while (q.next()) {
        if (!OutwardTaxable(q.value(1).toString(), q.value(2).toString()))
            continue;
        const QString code = q.value(0).toString();
        // Comparing with the last group suffices because the codes arrive sorted. For code "07", a
        // Sale group of 1000.00 and a Sale Return group of -200.00 become one place with 800.00.
        // Codes are compared as stored, so "7" and "07" stay two places here.
        if (groups.isEmpty() || groups.last().code != code)
            groups.append({code, 0, 0});
        groups.last().taxable += q.value(3).toDouble();
        groups.last().igst += q.value(4).toDouble();
    }
    return groups;
}

Lines Table32(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr3bStatementParts;
    Lines out;
    out.append({QStringLiteral("3.2 of the Supplies shown in 3.1(a) above, details of inter-State supplies made to "
                               "unregisters persons"),
                true});
    out.append({QStringLiteral("     taxable persons and  UIN holders"), true});
    out.append({repeat('=', 109), false});
    out.append({repeat(' ', 33) + QStringLiteral("| Place of Supply(State/UT)|    Total Taxable Value|        Amounf of IGST|"),
                false});
    out.append({repeat('=', 109), false});
    // Both queries run before the table's rows are appended, so a failure
    // leaves no part of the table.
    Lines rows;
    // Unregistered buyers come first, then composition dealers; each section prints its own total
    // block, and no total is taken over both.
    section32(rows, db, from, to, false);
    section32(rows, db, from, to, true);
    out += rows;
    out.append({rule('-', 108, true), false});
    return out;
}

Lines Table4(const Figures &f)
{
    using namespace Gstr3bStatementParts;
    // Blank cells of 19, 15, 18 and 14 characters, the same fields as row4, so rows with and
    // without figures keep their bars in line.
    const QString empty = QStringLiteral("                   |               |                  |              |");
    Lines out;
    out.append({QStringLiteral("4. Eligible ITC"), true});
    out.append({repeat('=', 111), false});
    out.append({QStringLiteral("       Details                         |     Integrated Tax|    Central Tax|"
                               "      State/Ut Tax|          Cess|"),
                false});
    out.append({repeat('=', 111), false});
    const char *emptyTitles1[] = {"(A) ITC Available(whether in full      |", "or part                                |",
                                  "  (1)Import of goods                   |", "  (2)Import of services                |"};
    for (const char *t : emptyTitles1)
        out.append({QString::fromLatin1(t) + empty, false});
    // This label also takes two lines, with the amounts on the first; the next line carries the
    // rest of the text and blank cells.
    out.append({row4("  (3)Inward supplies liable to reverse |", f.itcReverseCharge), false});
    out.append({QStringLiteral("     (other than 1 & 2 above)          |") + empty, false});
    out.append({QStringLiteral("  (4)Inward supplies from ISD          |") + empty, false});
    out.append({row4("  (5)All other ITC                     |", f.itcAllOther), false});
    // The same line closes both section (B) and section (D), so it is built once and appended
    // twice.
    const QString others = QStringLiteral("  (2)Others                            |") + empty;
    out.append({QStringLiteral("(B) ITC Reversed                       |") + empty, false});
    out.append({QStringLiteral("  (1)As per rules 42 & 43 of CGST Rules|") + empty, false});
    out.append({others, false});
    // The net credit is the separate sum itcAllKinds, not an addition of the rows printed above.
    // Nothing is subtracted for (B), whose rows are always printed blank.
    out.append({row4("(C) Net ITC Avaiable (A)-(B)           |", f.itcAllKinds), false});
    out.append({QStringLiteral("(D) Ineligible ITC                     |") + empty, false});
    out.append({QStringLiteral("  (1)As per section 17(5)              |") + empty, false});
    out.append({others, false});
    out.append({rule('-', 109, true), false});
    return out;
}

Lines Table5(const Figures &f)
{
    using namespace Gstr3bStatementParts;
    // Fields of 24 and 26 characters match the two headings. After a title of 55 characters and
    // its bar, a row is 56 + 25 + 27 = 108 wide, as is the closing rule.
    auto row = [](const char *title, double inter, double intra) {
        return QString::fromLatin1(title) + AlignAmount(AmountText(inter), 24) + QLatin1Char('|') +
               AlignAmount(AmountText(intra), 26) + QLatin1Char('|');
    };
    Lines out;
    out.append({QStringLiteral("5. Value of exempt, nil-rated and non-GST inward supplies"), true});
    out.append({repeat('=', 109), false});
    out.append({QStringLiteral("                Nature of supplies                     |    Inter-State supplies|"
                               "      Intra-State supplies|"),
                false});
    out.append({repeat('=', 109), false});
    out.append({row("From a supplier under composition scheme,Exempt and Nil|", f.inwardExemptInter, f.inwardExemptIntra),
                false});
    // The label's 12 characters and 43 blanks make the 55 of a title, so the bar stays in its
    // column.
    out.append({QStringLiteral("rated supply") + repeat(' ', 43) + QLatin1Char('|') + repeat(' ', 24) + QLatin1Char('|') +
                    repeat(' ', 26) + QLatin1Char('|'),
                false});
    out.append({row("Non GST supply                                         |", f.inwardNonGstInter, f.inwardNonGstIntra),
                false});
    out.append({rule('-', 107, true), false});
    return out;
}

Lines Statement(const Db &db, const QDate &from, const QDate &to, const QString &gstin, const QString &companyName)
{
    // The figures and table 3.2 are both read before the first line is appended, and with the same
    // days, because 3.2 is a part of 3.1(a). A database failure in either ends the call with no
    // statement returned.
    const Figures f = Gstr3bFigures(db, from, to);
    Lines table32 = Table32(db, from, to);
    Lines out;
    out.append({CompanyLine(gstin, companyName), false});
    out += Table31(f);
    out += table32;
    out += Table4(f);
    out += Table5(f);
    return out;
}

QString PrintLayout()
{
    return QStringLiteral("GSTR3B.rpt");
}

void StagePrint(const Db &catalog, const Db &company, const Lines &lines, const QDate &from, const QDate &to,
                const QString &companyName, const QString &gstin)
{
    using ReportPrintPipeline::StageRow;
    QList<StageRow> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        StageRow r;
        // Only the text is staged; the title and total flag of the line is not passed on.
        r.values = {{QStringLiteral("t1"), lines[i].text}};
        rows.append(r);
    }
    ReportPrintPipeline::StageHeader header;
    header.heading = QStringLiteral("From Date : ") + FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to);
    // Year and month are those of the period's first day, so April to June is headed April. The C
    // locale gives the English month name whatever language the system is set to.
    header.extra = {{QStringLiteral("t2"), companyName},
                    {QStringLiteral("t3"), gstin},
                    {QStringLiteral("t4"), QString::number(from.year())},
                    {QStringLiteral("T5"), QLocale::c().toString(from, QStringLiteral("MMMM"))}};
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

QString SafeNamePart(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each character is replaced by exactly one, so the length is kept. One that SafeFileName
    // would alter becomes an underscore, while a dot is accepted without asking: "M/S A.B" gives
    // "M_S_A.B".
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('/'))
            out += QLatin1Char('_');
        else if (c == QLatin1Char('.') || ProgramFolder::SafeFileName(QString(c)) == QString(c))
            out += c;
        else
            out += QLatin1Char('_');
    }
    // Only the leading run of dots is changed, so "..x" becomes "__x" while "A.B" stays. The
    // result can therefore not be "." or "..", nor start a hidden file name on Unix.
    for (qsizetype i = 0; i < out.size() && out[i] == QLatin1Char('.'); ++i)
        out[i] = QLatin1Char('_');
    return out;
}

bool MakeFolder(const QString &path)
{
    // Only a folder passes this test; with a plain file at path the call goes on to
    // MakeOwnerOnlyDir, whose result is the answer.
    if (QDir(path).exists())
        return true;  // an existing folder is left as it is
    return ProgramFolder::MakeOwnerOnlyDir(path);
}

}  // namespace Gstr3b
