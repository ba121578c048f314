#include "gst/Gstr9.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>
#include <array>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr3bFigures.h"
#include "gst/Gstr3bStatement.h"

namespace Gstr9 {

namespace Gstr9Parts {

const char *const kOutwardKinds = "'Sale','Sale Return','Credit Note','Credit.Note','CREDIT-NOTE'";
const char *const kInwardKinds = "'Purchase','Purchase Return','Debit Note','Debit.Note'";

QStringList labelled(const char *section, const char *nature, int cells, const char *type = "")
{
    QStringList row{QString::fromLatin1(section), QString::fromLatin1(nature)};
    while (row.size() < cells)
        row << QString();
    if (*type)
        row[2] = QString::fromLatin1(type);
    return row;
}

QString rateKey(const QString &code, double rate)
{
    return code + QLatin1Char('\x1f') + PlainNumber(rate);
}

}  // namespace Gstr9Parts

Rows Table4(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr9Parts;
    // Table 4 reads its rows from the sections GSTR-1 files, each by that
    // section's own reader, so the annual return declares what the months
    // filed: B2C supplies (A) are B2C small, whose notes GSTR-1 nets into it,
    // and B2C large before its notes; supplies to registered buyers (B) are
    // B2B before their notes; the credit notes (I) are those GSTR-1 files on
    // their own, to registered buyers (CDNR) and against large bills to
    // unregistered ones (CDNUR), shown as the amount the sub-total takes off.
    // Columns of the sums: taxable, central, state, integrated tax, cess.
    QHash<int, std::array<double, 5>> sums;
    for (int r : {0, 1, 6, 7, 8, 9, 12, 13})
        sums[r] = {0, 0, 0, 0, 0};
    auto take = [&sums](int row, const Gstr1Sections::Rows &rows, std::array<int, 5> columns) {
        for (const QStringList &r : rows)
            for (int c = 0; c < 5; ++c)
                sums[row][c] += Gstr1Filing::ColumnNumber(r.value(columns[size_t(c)]));
    };
    {
        using namespace Gstr1Sections;
        B2csOptions filed;
        filed.zeroRate = true;
        filed.forFiling = true;
        take(0, B2csload(db, from, to, QString(), filed), {B2csTaxable, B2csCgst, B2csSgst, B2csIgst, B2csAddAmount});
        take(0, B2clload(db, from, to).rows, {B2clTaxable, B2clCgst, B2clSgst, B2clIgst, B2clCess});
        take(1, B2bload(db, from, to, true, true), {B2bTaxable, B2bCgst, B2bSgst, B2bIgst, B2bCess});
    }
    {
        using namespace Gstr1Notes;
        take(8, ListOfCDNR(db, from, to), {CdnrTaxable, CdnrCgst, CdnrSgst, CdnrIgst, CdnrCess});
        take(8, FiledCdnur(Lv1Load(db, from, to)), {CdnurTaxable, CdnurCgst, CdnurSgst, CdnurIgst, CdnurCess});
    }
    // The inward supplies under reverse charge (G) are those GSTR-3B counts
    // in 3.1(d), by its own reader: the tax the shop pays on them is payable
    // as the tax on its supplies is.
    {
        const Gstr3b::Sums g = Gstr3b::Gstr3bFigures(db, from, to).isupRev;
        sums[6] = {g.taxable, g.cgst, g.sgst, g.igst, g.cessWithSpecial()};
    }
    // The books hold no debit notes issued to buyers (J) and no amendments
    // (K, L); exports, supplies to SEZs and advances (C to F) are not told
    // apart from A and B.
    for (int c = 0; c < 5; ++c) {
        for (int r : {0, 1, 6, 8})
            sums[r][c] = Round15(sums[r][c]);
        sums[7][c] = Round15(sums[0][c] + sums[1][c] + sums[6][c]);  // H = A to G
        sums[12][c] = Round15(sums[9][c] - sums[8][c]);  // M = J + K - I - L
        sums[13][c] = Round15(sums[7][c] + sums[12][c]); // N = H + M
    }
    static const char *const rows[14][2] = {
        {"A", "Supplies made to un-regstered persons (B2C)"},
        {"B", "Supplies made to registered persons (B2B)"},
        {"C", "Zero rated supply(Export) on payment of tax (except supplies to SEZs)"},
        {"D", "Nill rated supply(Export) on payment of tax (except supplies to SEZs)"},
        {"E", "Supply to Sezs on payment of tax"},
        {"F", "Advances on which tax has been paid but invoice has not been issued (not covered under (A) to (E) above)"},
        {"G", "Inward supplies on which tax is to be paid on reverse charge basis"},
        {"H", "Sub Total (A to G above)"},
        {"I", "Credit Notes issued in respect of transactions specified in (B) to (E) above (-)"},
        {"J", "Debit Notes issued in respect of transactions specified in (B) to (E) above (-)"},
        {"K", "Supplies / tax declared through Amendements (+)"},
        {"L", "Supplies / tax declared through Amendements (-)"},
        {"M", "Sub Total (I to L above)"},
        {"N", "Supplies and advances on which tax is to be paid (H+M) above"},
    };
    Rows out;
    for (int i = 0; i < 14; ++i) {
        QStringList row = labelled(rows[i][0], rows[i][1], 7);
        if (const auto it = sums.constFind(i); it != sums.constEnd())
            for (int c = 0; c < 5; ++c)
                row[2 + c] = Format2((*it)[c]);
        out << row;
    }
    return out;
}

Rows Table5()
{
    using namespace Gstr9Parts;
    static const char *const rows[14][2] = {
        {"A", "Zero rated supply (Export) without payment of tax"},
        {"B", "Supply to SEZs without payment of tax"},
        {"C", "Supplies on which tax is to be paid by recipient on reverse charges basis"},
        {"D", "Exmpted"},
        {"E", "Nil Rated"},
        {"F", "Non-GST supply"},
        {"G", "Sub Total (A to F above)\""},
        {"H", "Credit Notes issued in respect of transactions specified in (B) to (E) above (-)"},
        {"I", "Debit Notes issued in respect of transactions specified in (B) to (E) above (+)"},
        {"J", "Supplies / tax declared through Amendements (+)"},
        {"K", "Supplies / tax declared through Amendements (-)"},
        {"L", "Sub Total (H to K above)"},
        {"M", "Turnover on which tax is not to be paid  (G + L) above"},
        {"N", "Total Turnover (including advances) (4N + 5M - 4G) above"},
    };
    Rows out;
    for (const auto &r : rows)
        out << labelled(r[0], r[1], 7);
    return out;
}

Rows Table6()
{
    using namespace Gstr9Parts;
    static const char *const rows[22][3] = {
        {"A", "Total amount of input tax credit availed through FORM GSTR-3B (Sum total of table 4A of FORM GSTR-3B)", ""},
        {"B", "Inward supplies (other than imports and inward supplies liable to reverse charge but includes services "
              "received from SEZs)", "Inputs"},
        {"", "", "Capital Goods"},
        {"", "", "Input Services"},
        {"C", "Inward supplies received from unregistered persons liable to reverse charge  (other than B above) on "
              "which tax is paid & ITC availed", "Inputs"},
        {"", "", "Capital Goods"},
        {"", "", "Input Services"},
        {"D", "Inward supplies received from registered persons liable to reverse charge (other than B above) on which "
              "tax is paid and ITC availed", "Inputs"},
        {"", "", "Capital Goods"},
        {"", "", "Input Services"},
        {"E", "Import of goods (including supplies from SEZ)", "Inputs"},
        {"", "", "Capital Goods"},
        {"F", "Import of services (excluding inward supplies from SEZs)", ""},
        {"G", "Input Tax  credit received from ISD", ""},
        {"H", "Amount of ITC reclaimed (other than B above) under the provisions of the Act", ""},
        {"I", "Sub-total (B to H above)", ""},
        {"J", "Difference (I - A) above", ""},
        {"K", "Transition Credit through TRAN-1 (including revisions if any)", ""},
        {"L", "Transition Credit through TRAN-2", ""},
        {"M", "Any other ITC availed but not specified above", ""},
        {"N", "Sub-total (K to M above)", ""},
        {"O", "Total ITC availed (I + N) above", ""},
    };
    Rows out;
    for (const auto &r : rows)
        out << labelled(r[0], r[1], 7, r[2]);
    return out;
}

Rows HsnTable(const Db &db, Hsn table, const QDate &from, const QDate &to)
{
    using namespace Gstr9Parts;
    const QString kinds = QLatin1String(table == Hsn::Outward ? kOutwardKinds : kInwardKinds);
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    const QVariantList &period = days.values;
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(HSNCode,'') AS Code, coalesce(IGSTPercentage,0) AS Rate, "
                                          "coalesce(sum(TaxableAmt),0), coalesce(sum(IGSTAmount),0), "
                                          "coalesce(sum(CGSTAmount),0), coalesce(sum(SGSTAmount),0), "
                                          "coalesce(sum(AdditionalTaxAmount),0) FROM VAT WHERE TransactionType IN (%1) "
                                          "AND %2 GROUP BY Code, Rate ORDER BY Code, Rate")
                               .arg(kinds, days.condition),
                           period);
    struct Group {
        QString code;
        double rate, taxable, igst, cgst, sgst, cess;
    };
    QList<Group> groups;
    while (q.next())
        groups.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                       q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()});
    if (groups.isEmpty())
        return {};
    // One unit per code: the first unit code of the items that carry it.
    QHash<QString, QString> units;
    QSqlQuery u = db.query(QStringLiteral("SELECT coalesce(i.HSNCode,'') AS Code, min(n.OT1) FROM Items i "
                                          "JOIN Unit n ON n.UnitName = i.PrimaryUnitName "
                                          "WHERE coalesce(n.OT1,'') <> '' GROUP BY Code"));
    while (u.next())
        units.insert(u.value(0).toString().toUpper(), u.value(1).toString());
    // The quantity of the lines carrying the code and rate on the group's vouchers.
    QHash<QString, double> quantities;
    QSqlQuery n = db.query(QStringLiteral("SELECT coalesce(HSNCode,'') AS Code, coalesce(IGSTPercentage,0) AS Rate, "
                                          "coalesce(sum(Qty),0) FROM Inventory WHERE VoucherID IN (SELECT VoucherID "
                                          "FROM VAT WHERE TransactionType IN (%1) AND %2) "
                                          "GROUP BY Code, Rate")
                               .arg(kinds, days.condition),
                           period);
    while (n.next())
        quantities.insert(rateKey(n.value(0).toString().toUpper(), n.value(1).toDouble()), n.value(2).toDouble());
    Rows out;
    for (const Group &g : groups) {
        const QString unit = units.value(g.code.toUpper());
        const QString quantity = g.taxable > 0 ? PlainNumber(quantities.value(rateKey(g.code.toUpper(), g.rate)) + 0.0)
                                               : QString();
        out << QStringList{g.code,
                           QStringLiteral("General"),
                           unit.isEmpty() ? QStringLiteral("UNT-UNITS") : unit,
                           quantity,
                           Format2(g.taxable),
                           QStringLiteral("No"),
                           PlainNumber(g.rate + 0.0),
                           Format2(g.igst),
                           Format2(g.cgst),
                           Format2(g.sgst),
                           Format2(g.cess)};
    }
    return out;
}

QString ExportName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to)
{
    const QLocale c = QLocale::c();
    const QString fromMonth = c.toString(from, QStringLiteral("MMM"));
    const QString toMonth = c.toString(to, QStringLiteral("MMM"));
    // The span the file holds: a year's April to March reads with both
    // years ("Apr-2026 To Mar-2027"), never as the March of the year it
    // starts in; a span within one calendar year names that year once.
    const QString fromYear = from.toString(QStringLiteral("yyyy")), toYear = to.toString(QStringLiteral("yyyy"));
    QString period;
    if (fromYear != toYear)
        period = fromMonth + QLatin1Char('-') + fromYear + QStringLiteral(" To ") + toMonth + QLatin1Char('-') + toYear;
    else
        period = (fromMonth == toMonth ? fromMonth : fromMonth + QStringLiteral(" To ") + toMonth) + QLatin1Char('-') +
                 fromYear;
    QString company = companyName;
    company.remove(QLatin1Char('/'));
    return QStringLiteral("GSTR9_") + Gstr3b::SafeNamePart(gstin) + QLatin1Char('_') +
           ProgramFolder::SafeFileName(company) + QLatin1Char('_') + period + QStringLiteral(".xlsx");
}

void WriteWorkbook(const QString &path, const Rows &table4, const Rows &inward, const Rows &outward)
{
    XlsxCellStyle amount;
    amount.numFormat = "0.00";
    // A figure cell takes the number its text shows; codes and words stay text.
    auto figure = [&amount](XlsxBook &wb, int row, int col, const QString &text, bool twoDecimals) {
        double v = 0;
        if (TryParseNumber(text, &v))
            wb.number(row, col, v, twoDecimals ? &amount : nullptr);
        else
            wb.text(row, col, text);
    };
    XlsxCellStyle title;
    title.bold = true;
    title.fontSize = 14;
    XlsxCellStyle heading;
    heading.bold = true;
    heading.border = true;
    // Each sheet opens with the return's name and its table, and the columns
    // under their headings, as the window shows them.
    auto head = [&](XlsxBook &wb, const char *table, int headingRow, int firstColumn, const QStringList &headings) {
        wb.text(1, 2, QStringLiteral("GSTR-9 Annual Return"), &title);
        wb.text(3, 2, QString::fromUtf8(table), &heading);
        for (int i = 0; i < headings.size(); ++i)
            if (!headings[i].isEmpty())
                wb.text(headingRow, firstColumn + i, headings[i], &heading);
    };
    Gstr3b::WriteWorkbookWhole(path, [&](const QString &part) {
        // Table 4 row by row from sheet row 7 (A) to 20 (N), as the window
        // shows it, each with its letter and nature; a row without figures
        // leaves its cells empty.
        XlsxBook wb(part, QStringLiteral("4 Outward"));
        head(wb, "4. Outward supplies on which tax is payable", 6, 2,
             {QStringLiteral("Section"), QStringLiteral("Nature of Supplies"), QString(), QString(),
              QStringLiteral("Taxable Amt"), QStringLiteral("Central Tax"), QStringLiteral("State Tax"),
              QStringLiteral("Integrated Tax"), QStringLiteral("Cess")});
        for (int r = 0; r < 14; ++r) {
            if (r < table4.size()) {
                wb.text(7 + r, 2, table4[r].value(0));
                wb.text(7 + r, 3, table4[r].value(1));
            }
            for (int c = 0; c < 5; ++c) {
                const QString text = r < table4.size() ? table4[r].value(2 + c) : QString();
                if (r < 2 || !text.isEmpty())
                    figure(wb, 7 + r, 6 + c, text, true);
            }
        }
        wb.fitColumns();
        using Sheet = std::pair<QString, const Rows *>;
        const QStringList hsnHeadings{"HSN Code", "Description", "UQC", "Total Qty", "Taxable Amt", "Concessional",
                                      "Tax %",    "IGST",        "CGST", "SGST",      "Cess"};
        for (const auto &[name, rows] : {Sheet{QStringLiteral("18 HSN Inward"), &inward},
                                        Sheet{QStringLiteral("17 HSN Outward"), &outward}}) {
            wb.addSheet(name);
            head(wb, rows == &inward ? "18. HSN summary of inward supplies" : "17. HSN summary of outward supplies", 5, 2,
                 hsnHeadings);
            for (int i = 0; i < rows->size(); ++i) {
                const QStringList &row = (*rows)[i];
                for (int c = 0; c < 11; ++c) {
                    const QString text = row.value(c);
                    const bool numeric = c == 3 || c == 4 || c >= 6;
                    if (numeric)
                        figure(wb, 6 + i, 2 + c, text, c == 4 || c >= 7);
                    else
                        wb.text(6 + i, 2 + c, text);
                }
                wb.text(6 + i, 13, QStringLiteral("Add"));
            }
            wb.fitColumns();
        }
        wb.close();
    });
}

}  // namespace Gstr9
