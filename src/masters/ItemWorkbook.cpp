/*
 * Writes the item list as an .xlsx file through libxlsxwriter, one row for each row of Batch with
 * its Items row joined on. ExportItems picks a temporary path, has WriteWorkbook fill it and then
 * opens it. In closing mode WriteWorkbook first gathers net movements and a valuation, then passes
 * cells to Sheet, which tracks the widest text of a column and sets the widths when it closes.
 * Header positions, the row loop's cell numbers and the select list's indexes are tied together by
 * plain numbers, so a column added or moved in one place has to be carried through the others.
 */
#include "masters/ItemWorkbook.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <xlsxwriter.h>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ItemBatches.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"

namespace ItemWorkbook {

// The list is built on the first call and the same object is handed out afterwards, so a reference
// to it stays valid. A header's place in the list is its 0-based sheet column: "Batch No." is 16
// and "Description" is 59.
const QStringList &Headers()
{
    static const QStringList h{
        QStringLiteral("Item Name"),        QStringLiteral("Tax%"),              QStringLiteral("Company"),
        QStringLiteral("Group"),            QStringLiteral("Salt"),              QStringLiteral("Primary Unit"),
        QStringLiteral("Alternate Unit"),   QStringLiteral("Conversion Factor"), QStringLiteral("Price Per"),
        QStringLiteral("Basic Price"),      QStringLiteral("Purchase Price"),    QStringLiteral("Sale Price"),
        QStringLiteral("MRP"),              QStringLiteral("Qntls Per Nug"),     QStringLiteral("Op. Packs"),
        QStringLiteral("Op. Stock Value"),  QStringLiteral("Batch No."),         QStringLiteral("Exp. Date"),
        QStringLiteral("CompleteBarcode"),  QStringLiteral("Optional Field 1"),  QStringLiteral("Optional Field 2"),
        QStringLiteral("Optional Field 3"), QStringLiteral("Optional Field 4"),  QStringLiteral("Optional Field 5"),
        QStringLiteral("Optional Field 6"), QStringLiteral("Optional Field 7"),  QStringLiteral("Optional Field 8"),
        QStringLiteral("Optional Field 9"), QStringLiteral("Optional Field 10"), QStringLiteral("SrNo"),
        QStringLiteral("ItemID"),           QStringLiteral("BatchID"),           QStringLiteral("Mfg. Date"),
        QStringLiteral("Picture"),          QStringLiteral("Alt. Name"),         QStringLiteral("Self Val. Price"),
        QStringLiteral("Min. Sale Price"),  QStringLiteral("Min Level"),         QStringLiteral("Max Level"),
        QStringLiteral("ReOrder Level"),    QStringLiteral("Op. Loose"),         QStringLiteral("My Packs"),
        QStringLiteral("My Loose"),         QStringLiteral("My Op Stock Val."),  QStringLiteral("HSN Code"),
        QStringLiteral("SGST%"),            QStringLiteral("CGST%"),             QStringLiteral("IGST%"),
        QStringLiteral("AdditionalTax%"),   QStringLiteral("AdditionalTaxOn"),   QStringLiteral("TaxSystem"),
        QStringLiteral("OT1"),              QStringLiteral("OT2"),               QStringLiteral("OT3"),
        QStringLiteral("OT4"),              QStringLiteral("OT5"),               QStringLiteral("DiscountPercentgae"),
        QStringLiteral("ShortName"),        QStringLiteral("Location"),          QStringLiteral("Description"),
    };
    return h;
}

// Goes by position and not by header text, so a header moved in Headers() leaves its colour behind
// unless these numbers move too.
bool HeaderHighlighted(int column)
{
    // Item Name, Company, Group, Primary Unit, Alternate Unit, Price Per, Batch No.
    return column == 0 || column == 2 || column == 3 || column == 5 || column == 6 || column == 8 || column == 16;
}

namespace ItemWorkbook_impl {

// The sheet being written: cells by 0-based row and column, with the widest
// text of each column kept for the column widths.
class Sheet {
public:
    // Opens the workbook with its single sheet and the one header format; ordinary cells are
    // written with no format.
    explicit Sheet(const QString &path)
    {
        lxw_workbook_options options{};
        // In this mode libxlsxwriter keeps just the current row in memory, so cells must be
        // written row by row downwards: once row 5 is begun, row 4 can no longer be changed.
        // Within the current row the columns may come in any order.
        options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
        const QByteArray file = QFile::encodeName(path);
        m_book = workbook_new_opt(file.constData(), &options);
        // The destructor does not run for an object whose constructor throws, which is fine here
        // because no workbook is held yet.
        if (!m_book)
            throw std::runtime_error("The workbook could not be made.");
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        m_header = workbook_add_format(m_book);
        format_set_bg_color(m_header, 0xFF0000);
        format_set_font_color(m_header, 0xFFFFFF);
        format_set_bold(m_header);
        format_set_border(m_header, LXW_BORDER_THIN);
        // One entry per header. A column numbered 60 or higher would still be written, but fit()
        // would ignore it and close() would give it no width.
        m_widths.assign(60, 0);
    }
    // Does nothing after close(), which clears m_book; it acts when an exception leaves
    // WriteWorkbook before that.
    ~Sheet()
    {
        if (m_book)
            workbook_close(m_book);  // after a failure: release what was made
    }
    void text(lxw_row_t r, int c, const QString &t, lxw_format *fmt = nullptr)
    {
        // The local byte array keeps the UTF-8 text alive while libxlsxwriter reads the pointer.
        // The width is taken from the QString instead, because UTF-8 uses several bytes for many
        // letters and would make the column too wide.
        const QByteArray utf8 = t.toUtf8();
        worksheet_write_string(m_sheet, r, static_cast<lxw_col_t>(c), utf8.constData(), fmt);
        fit(c, t.size());
    }
    void number(lxw_row_t r, int c, double v)
    {
        worksheet_write_number(m_sheet, r, static_cast<lxw_col_t>(c), v, nullptr);
        // The cell holds the double itself; the plain text form serves only to estimate the width.
        fit(c, PlainNumber(v).size());
    }
    // A value as stored: a number, a text, or nothing.
    void stored(lxw_row_t r, int c, const QVariant &v)
    {
        if (v.isNull())
            return;
        // The variant's type decides the cell's type, so an id stays a number in the spreadsheet
        // while a batch number stored as text such as "007" keeps its zeros.
        const int t = v.typeId();
        if (t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Int)
            number(r, c, v.toDouble());
        else
            text(r, c, v.toString());
    }
    lxw_format *header() const { return m_header; }
    // Must be the last call on the sheet: it sets the widths, writes the file and frees the
    // workbook. Failures while writing the file surface here as an exception.
    void close()
    {
        // Width is 1.1 times the longest text plus 2, at most 80: 20 characters give 24, and from
        // 71 characters on the cap applies.
        for (int c = 0; c < int(m_widths.size()); ++c)
            worksheet_set_column(m_sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 qMin(80.0, m_widths[size_t(c)] * 1.1 + 2), nullptr);
        lxw_workbook *book = m_book;
        // Cleared before the call because workbook_close frees the workbook even when it reports
        // an error; otherwise the throw below would lead the destructor to close it a second time.
        m_book = nullptr;
        const lxw_error err = workbook_close(book);
        if (err != LXW_NO_ERROR)
            throw std::runtime_error(lxw_strerror(err));
    }

private:
    void fit(int c, qsizetype len)
    {
        if (c >= 0 && c < int(m_widths.size()) && len > m_widths[size_t(c)])
            m_widths[size_t(c)] = double(len);
    }
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_header = nullptr;
    std::vector<double> m_widths;
};

// "text of X": the value as text, numbers in their plain form.
QString textOf(const QVariant &v)
{
    // Unlike Sheet::stored, the result goes into a text cell even when the value is a number, and
    // null becomes an empty text.
    if (v.isNull())
        return QString();
    const int t = v.typeId();
    if (t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Int)
        return PlainNumber(v.toDouble());
    return v.toString();
}

// Lets a null quantity, factor or rate count as 0 in the sums and number cells.
double orZero(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

}  // namespace ItemWorkbook_impl

void WriteWorkbook(const Db &db, const QString &path, StockMode mode, const QDate &date, const QString &method)
{
    using namespace ItemWorkbook_impl;
    // The closing mode's movements and values, read once for every batch.
    QHash<QPair<qint64, qint64>, double> net;
    // Stays null outside closing mode; only the Closing case of the switch below uses it.
    std::unique_ptr<StockValuation> valuation;
    if (mode == StockMode::Closing) {
        // A line without a batch id moves its item's first batch.
        QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(iv.ItemId,0), coalesce(%1,0), coalesce(sum(iv.RDFRate),0) "
                                              "FROM Inventory iv GROUP BY 1, 2")
                                   .arg(ItemBatches::LineBatchSql(QStringLiteral("iv"))));
        // Keyed by item and batch together, with null ids turned to 0 by the query. A batch that
        // has no movement is simply absent and reads as 0 later.
        while (q.next())
            net.insert({q.value(0).toLongLong(), q.value(1).toLongLong()}, q.value(2).toDouble());
        valuation = std::make_unique<StockValuation>(db, date, QStringLiteral("end"));
    }

    Sheet sheet(path);
    const QStringList &headers = Headers();
    for (int c = 0; c < headers.size(); ++c)
        sheet.text(0, c, headers.at(c), HeaderHighlighted(c) ? sheet.header() : nullptr);

    // The left join keeps a batch whose item is missing; its columns from 29 on are then null. The
    // trailing numbers give the index of each value as used by v() below, so a new column is best
    // added at the end.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT b.ItemName, b.ItemCompanyName, b.ItemGroupName, b.SaltName, b.PrimaryUnitName, b.AlternateUnitName, "  // 0-5
        "b.ConversionFactor, b.PerUnitName, b.BasicPrice, b.PurchasePrice, b.SalePrice, b.MRP, "                      // 6-11
        "b.BatchNo, b.ExpiryDate, b.BatchCode, b.SrNo, b.ItemID, b.BatchID, b.MfgDate, b.OM1, "                       // 12-19
        "b.OT1, b.OT2, b.OT3, b.OT4, b.OT5, b.ON1, b.ON2, b.OpStockQty, b.OpStockValue, "                             // 20-28
        "i.ItemID, i.IGSTPercentage, i.SGSTPercentage, i.CGSTPercentage, i.HSNCode, i.ON2, "                          // 29-34
        "i.OT1, i.OT2, i.OT3, i.OT4, i.OT5, i.OT6, i.OT7, i.OT8, i.OT9, i.OT10, i.OM2, i.OM3, i.OM4 "                 // 35-47
        "FROM Batch b LEFT JOIN Items i ON i.ItemID = b.ItemID ORDER BY b.ItemName"));
    // Row 0 holds the headers; the counter is raised before use, so the first batch lands in row
    // 1.
    lxw_row_t r = 0;
    while (q.next()) {
        ++r;
        const auto v = [&q](int i) { return q.value(i); };
        sheet.text(r, 0, textOf(v(0)));
        // Sheet columns 2 to 12 lie one place after their query values, because column 1, the tax
        // rate, comes from the item: column 2 takes v(1), the company, and column 12 takes v(11),
        // the MRP.
        for (int c = 2; c <= 12; ++c)  // Company .. MRP from the batch
            sheet.text(r, c, textOf(v(c - 1)));
        sheet.text(r, 13, QStringLiteral("0.00"));

        const qint64 itemId = v(16).toLongLong();
        const qint64 batchId = v(17).toLongLong();
        switch (mode) {
        case StockMode::Opening:
            sheet.number(r, 14, orZero(v(25)));
            sheet.number(r, 15, orZero(v(28)));
            break;
        case StockMode::Closing: {
            const double factor = orZero(v(6));
            const double opQty = orZero(v(27));
            const double moved = net.value({itemId, batchId}, 0.0);
            // Movements are added in loose units and the opening quantity in packs. With factor
            // 10, opening 5 and movement -12 this gives (50 - 12) / 10 = 3.8 packs. For factor 1
            // no conversion is needed, and for factor 0 or null the cell is left out, which avoids
            // dividing by zero.
            if (factor == 1)
                sheet.number(r, 14, Round2(opQty + moved));
            else if (factor != 0)
                sheet.number(r, 14, Round2((factor * opQty + moved) / factor));
            sheet.text(r, 15, valuation->value(batchId, method));
            break;
        }
        case StockMode::NoStock:
            sheet.text(r, 14, QStringLiteral("0.00"));
            sheet.text(r, 15, QStringLiteral("0.00"));
            break;
        case StockMode::None:
            break;
        }
        // From here values keep their stored type, and a null leaves the cell unwritten.
        sheet.stored(r, 16, v(12));  // Batch No.
        sheet.stored(r, 17, v(13));  // Exp. Date
        sheet.stored(r, 18, v(14));  // CompleteBarcode
        sheet.stored(r, 29, v(15));  // SrNo
        sheet.stored(r, 30, v(16));  // ItemID
        sheet.stored(r, 31, v(17));  // BatchID
        sheet.stored(r, 32, v(18));  // Mfg. Date
        sheet.stored(r, 33, v(19));  // Picture
        for (int c = 34; c <= 39; ++c)
            sheet.text(r, c, QString());
        sheet.number(r, 40, orZero(v(26)));  // Op. Loose, in every mode
        for (int c = 41; c <= 43; ++c)
            sheet.text(r, c, QString());
        if (v(29).isNull())
            sheet.text(r, 44, QString());  // HSN Code without an item row
        // Columns 51 to 55 come from the batch; the item's own OT1 to OT10 go to the optional
        // fields in 19 to 28.
        for (int k = 0; k < 5; ++k)  // the batch's OT1..OT5
            sheet.text(r, 51 + k, textOf(v(20 + k)));

        // Tests the joined i.ItemID and not the batch's ItemID, which can be filled even when no
        // such item exists.
        if (!v(29).isNull()) {  // the batch's item exists
            // The IGST rate appears twice: as a number here under "Tax%" and as text in column 47.
            sheet.number(r, 1, orZero(v(30)));
            sheet.text(r, 44, textOf(v(33)));
            sheet.text(r, 45, textOf(v(31)));
            sheet.text(r, 46, textOf(v(32)));
            sheet.text(r, 47, textOf(v(30)));
            sheet.text(r, 49, QStringLiteral("0.00"));
            sheet.text(r, 50, QStringLiteral("0.00"));
            sheet.number(r, 56, orZero(v(34)));
            for (int k = 0; k < 10; ++k)  // Optional Field 1..10
                sheet.text(r, 19 + k, textOf(v(35 + k)));
            sheet.text(r, 57, textOf(v(45)));
            sheet.text(r, 58, textOf(v(46)));
            sheet.text(r, 59, textOf(v(47)));
        }
    }
    // Reached only when all rows were written; an exception before this leaves the clean-up to
    // Sheet's destructor.
    sheet.close();
}

// Takes the open company's database, today's date and the global valuation method. The file is
// opened only after WriteWorkbook has returned, so an exception there means nothing is opened and
// the caller gets it.
QString ExportItems(StockMode mode)
{
    const QString path = ProgramFolder::NewTempFile(QStringLiteral("Items"));
    WriteWorkbook(gCompanyDb, path, mode, Clock::today(), gItemValuationPrice);
    UrlOpener::Open(path);
    return path;
}

}  // namespace ItemWorkbook
