/*
 * Writes the vouchers of a register into an xlsx file, one row for each item line or a single row
 * for a voucher without lines, from one query and through libxlsxwriter. The table in columns()
 * drives it: an entry gives the header, the SQL expression and the Kind, which decides when and
 * how a cell is written. Write turns the table into the select list, streams the result row by row
 * in voucher order, gathers text lengths on the way and sets the column widths last. A failure
 * throws, and the unfinished file is removed.
 */
#include "stock/SaleRegisterWorkbook.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <memory>
#include <stdexcept>
#include <vector>
#include <xlsxwriter.h>

#include "common/StockDateBound.h"
#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/DbRowReader.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"
#include "stock/SaleRegisterData.h"

namespace SaleRegisterWorkbook {

namespace sale_register_workbook {

// The kinds fall in two groups. Serial, Text, NumText, DateText and Number are written only when
// the row has an item line; the voucher kinds are also written for a voucher without lines. A new
// kind needs its own case in Write's switch, or its cells stay blank.
enum class Kind {
    Serial,      // the running serial number of the line
    DateFirst,   // the voucher's date as "dd-MMM-yy", on its first row only
    TextFirst,   // a voucher text on its first row only
    VText,       // a voucher text on every row
    VNumber,     // a voucher number on every row, 0 when missing
    VNumText,    // a voucher number read in its plain text form, a number cell
    Text,        // a text of the line, its batch or its party
    NumText,     // a number of the line or its batch read in its plain text form, a number cell
    DateText,    // a date of the batch written as its text
    Number,      // a number of the line, 0 when missing
    Empty,       // a header without a value
};

struct Col {
    const char *header;
    Kind kind;
    // Left empty for Serial and Empty; such a column is not part of the query.
    QString expression;  // SQL over sel, v (voucher), t (line), b (batch), a (party)
};

// The order here is the order on the sheet, and Write checks the number of entries. Headers may
// repeat: "Bill No." stands once as TextFirst, on the voucher's first row, and again as VText on
// every row. A column is therefore told by its position, not by its header.
const std::vector<Col> &columns()
{
    static const std::vector<Col> cols = [] {
        std::vector<Col> c;
        auto add = [&c](const char *h, Kind k, const char *e = "") {
            const QString expr = QLatin1String(e);
            // The two plain-text number kinds get their column wrapped in NumberAsText, so 12.0
            // arrives as "12"; the other expressions go into the query as written.
            c.push_back({h, k, (k == Kind::NumText || k == Kind::VNumText) ? SaleRegister::NumberAsText(expr) : expr});
        };
        add("Sr. No.", Kind::Serial);
        add("Date", Kind::DateFirst, "v.EntryDate");
        add("Bill No.", Kind::TextFirst, "v.PurchaseBillNo");
        add("Party Name", Kind::TextFirst, "v.PartyName");
        add("Item Name", Kind::Text, "t.ItemName");
        add("Item Company", Kind::Text, "t.ItemCompanyName");
        add("Item Group", Kind::Text, "t.ItemGroupName");
        add("Salt", Kind::Text, "t.SaltName");
        add("Batch", Kind::Text, "t.BatchNo");
        add("2nd Subitem Title", Kind::Text, "b.OT1");
        add("3rd Subitem Title", Kind::Text, "b.OT2");
        add("4th Subitem Title", Kind::Text, "b.OT3");
        add("5th Subitem Title", Kind::Text, "b.OT4");
        add("Qty", Kind::NumText, "t.Qty");
        add("AltQty", Kind::NumText, "t.AltQty");
        add("Free", Kind::NumText, "t.Free");
        add("Price", Kind::Number, "t.SelectedPrice");
        add("BasicAmount", Kind::Number, "t.BasicAmount");
        add("Discount %", Kind::Number, "t.DiscountRate");
        add("Discount Amt", Kind::Number, "t.DiscountAmt");
        // The line's own tax rate: its IGST rate is 0 on every local line.
        add("Tax %", Kind::Number, "t.TaxPercentage");
        add("Tax Amt", Kind::Number, "t.TaxAmount");
        add("Add. Tax", Kind::Number, "t.AdditionalTaxPercentage");
        add("Item Value", Kind::Number, "t.SubTotal");
        add("Other Charges", Kind::VNumber, "v.BillSundryAmount");
        add("Net Bill Amt.", Kind::VNumber, "v.TotalAmount");
        add("Customer Name", Kind::VText, "v.FarmerName");
        add("Address", Kind::VText, "v.VillageName");
        add("Challan No.s", Kind::Empty);
        add("Narration", Kind::VText, "v.LongNarration");
        add("Transport", Kind::VText, "v.Transport");
        add("GR No.", Kind::VText, "v.GRRRNo");
        add("Vehicle", Kind::VText, "v.VehicleNo");
        add("Station", Kind::VText, "v.Station");
        add("Terms", Kind::VText, "v.PaymentTerms");
        add("Freight", Kind::Empty);
        add("Bill No.", Kind::VText, "v.PurchaseBillNo");
        add("Total Qty", Kind::VNumText, "v.TotalQty");
        add("", Kind::Empty);
        add("TotalPacks", Kind::Empty);
        add("TotalQty1", Kind::Empty);
        add("TaxAmount", Kind::VNumText, "v.VatAmount");
        add("Subtotal", Kind::Number, "t.SubTotal");
        add("ItemsAmount", Kind::Empty);
        add("Other Charges Amt", Kind::Empty);
        add("Net Bill Amt", Kind::Number, "t.TotalAmount");
        add("VillageName", Kind::Empty);
        add("ContactNo1", Kind::Empty);
        add("ContactNo2", Kind::Empty);
        add("PartyName", Kind::VText, "v.PartyName");
        add("BrokerName", Kind::TextFirst, "v.BrokerName");
        add("SupplierName", Kind::Empty);
        static const char *const fields[10] = {"v.OT11", "v.OT12", "v.OT13", "v.OT14", "v.OT15",
                                               "v.OT16", "v.OT17", "v.OT18", "v.OT19", "v.OT20"};
        static const char *const fieldHeaders[10] = {
            "Voucher Additional Field 1", "Voucher Additional Field 2", "Voucher Additional Field 3",
            "Voucher Additional Field 4", "Voucher Additional Field 5", "Voucher Additional Field 6",
            "Voucher Additional Field 7", "Voucher Additional Field 8", "Voucher Additional Field 9",
            "Voucher Additional Field 10"};
        for (int i = 0; i < 10; ++i)
            add(fieldHeaders[i], Kind::VText, fields[i]);
        add("Batch No.", Kind::Text, "t.BatchNo");
        add("ExpiryDate", Kind::DateText, "b.ExpiryDate");
        add("MfgDate", Kind::DateText, "b.MfgDate");
        add("BarCode", Kind::Text, "b.BatchCode");
        add("MRP", Kind::NumText, "b.MRP");
        add("Add. Discount Amt 1", Kind::Number, "t.ON3");
        add("Add. Discount Amt 2", Kind::Number, "t.ON6");
        add("Add. Discount Amt 3", Kind::Number, "t.ON9");
        add("Add. Discount Amt 4", Kind::Number, "t.ON12");
        add("Add. Discount Amt 5", Kind::Number, "t.ON15");
        // In SQL a sum with one NULL is NULL, so each part falls back to 0: ON3 = 5 and ON9 = 2
        // with the rest missing give 7.
        add("Add. Discounts Total", Kind::Number,
            "coalesce(t.ON3, 0) + coalesce(t.ON6, 0) + coalesce(t.ON9, 0) + coalesce(t.ON12, 0) + coalesce(t.ON15, 0)");
        add("Conversion Factor", Kind::Empty);
        add("Free Goods Value", Kind::Empty);
        static const char *const itemFields[10] = {"Item Add. field 1", "Item Add. field 2", "Item Add. field 3",
                                                   "Item Add. field 4", "Item Add. field 5", "Item Add. field 6",
                                                   "Item Add. field 7", "Item Add. field 8", "Item Add. field 9",
                                                   "Item Add. field 10"};
        for (const char *h : itemFields)
            add(h, Kind::Empty);
        add("Primary Unit", Kind::Text, "t.PrimaryUnitName");
        add("Alt. Unit", Kind::Text, "t.AlterNateUnitName");
        add("Price Per", Kind::Text, "t.Per");
        add("GST No.", Kind::Text, "a.OT21");
        add("Adhar Card No.", Kind::Text, "a.OT22");
        add("State Code", Kind::Text, "a.OT23");
        add("Print Name", Kind::Text, "a.PrintName");
        add("Address", Kind::Text, "a.Address");
        add("Address 2", Kind::Text, "a.Address2");
        add("City", Kind::Text, "a.City");
        add("State", Kind::Text, "a.State");
        add("Mobile", Kind::Text, "a.mobile");
        add("Phone", Kind::Text, "a.phone");
        add("Email", Kind::Text, "a.email");
        add("PAN No.", Kind::Text, "a.ITPAN");
        add("VAT No.", Kind::Text, "a.TINNo");
        static const char *const charges[10] = {"1st Other Charges %", "1st Other Charges Amt", "2nd Other Charges %",
                                                "2nd Other Charges Amt", "3rd Other Charges %", "3rd Other Charges Amt",
                                                "4th Other Charges %", "4th Other Charges Amt", "5th Other Charges %",
                                                "5th Other Charges Amt"};
        for (const char *h : charges)
            add(h, Kind::Empty);
        add("SGST %", Kind::Number, "t.SGSTPercentage");
        add("SGSTAmount", Kind::Number, "t.SGSTAmount");
        add("CGST %", Kind::Number, "t.CGSTPercentage");
        add("CGSTAmount", Kind::Number, "t.CGSTAmount");
        add("IGST %", Kind::Number, "t.IGSTPercentage");
        add("IGSTAmount", Kind::Number, "t.IGSTAmount");
        add("Additional Tax %", Kind::Number, "t.AdditionalTaxPercentage");
        add("AdditionalTaxAmount", Kind::Empty);
        add("SpecialCess", Kind::Empty);
        add("SpecialCessAmt", Kind::Empty);
        add("HSNCode", Kind::Text, "t.HSNCode");
        for (const char *h : {"CompanyName", "Address", "Address2", "City", "Phone", "Mobile", "Email", "TINNo"})
            add(h, Kind::Empty);
        return c;
    }();
    return cols;
}

void check(lxw_error e)
{
    // Takes the result of a libxlsxwriter call. While the workbook is open, the exception passes
    // the guard in Write, which closes and deletes it, so one refused cell ends the whole export.
    if (e != LXW_NO_ERROR)
        throw std::runtime_error(std::string("The workbook could not be written: ") + lxw_strerror(e));
}

// Excel's column auto-fit, by the longest text a column shows.
class Widths {
public:
    void note(int column, const QString &text) { note(column, int(text.size())); }
    void note(int column, int length)
    {
        if (length > m_longest[size_t(column)])
            m_longest[size_t(column)] = length;
    }
    double width(int column) const
    {
        const int n = m_longest[size_t(column)];
        // A longest text of 20 gives 20 * 1.1 + 1 = 23. At 231 the result would be 255.1, past the
        // 255 that Excel accepts as the widest column, so it is capped. A column with nothing
        // noted keeps the default width.
        return n == 0 ? LXW_DEF_COL_WIDTH : qMin(255.0, n * 1.1 + 1.0);
    }

private:
    std::vector<int> m_longest = std::vector<int>(size_t(kColumns), 0);
};

// The number as a cell shows it, for the widths.
int numberLength(double v) { return int(QString::number(v, 'g', 15).size()); }

QString storedDateText(const QString &stored)
{
    const QDate d = DbValue::fromStoredDate(stored);
    // A date that cannot be read is shown as stored instead of being dropped; the voucher's date
    // in DateFirst is left blank in that case.
    return d.isValid() ? FormatDMY(d) : stored;
}

}  // namespace sale_register_workbook

const QStringList &Headers()
{
    static const QStringList h = [] {
        QStringList l;
        for (const auto &c : sale_register_workbook::columns())
            l << QString::fromLatin1(c.header);
        return l;
    }();
    return h;
}

QString Title(const Request &request)
{
    return request.header + QStringLiteral(" FROM ") + FormatDMY(request.from) + QStringLiteral(" To ") +
           FormatDMY(request.to);
}

QString NewPath()
{
    return ProgramFolder::NewTempFile(QStringLiteral("Register"));
}

qint64 Write(const Db &db, const QString &path, const Request &request)
{
    using namespace sale_register_workbook;
    const std::vector<Col> &cols = columns();
    // The loops below and Widths run to kColumns, so a table of another length would be read past
    // its end or cut short. The test comes before a file is made.
    if (int(cols.size()) != kColumns)
        throw std::logic_error("the register workbook needs 130 columns");

    // One query: the listed vouchers of the kind and period, in list order,
    // each with all of its lines in stored order, the line's batch and party.
    QStringList select;
    // "Sr. No." has no expression and stays -1, "Date" becomes 0 and "Bill No." becomes 1, so
    // sheet and query positions differ from the start.
    std::vector<int> at(cols.size(), -1);  // the query column of each workbook column
    for (size_t i = 0; i < cols.size(); ++i)
        if (!cols[i].expression.isEmpty()) {
            at[i] = int(select.size());
            select << cols[i].expression;
        }
    // The two control columns are added after the sheet's own, so the positions in at stay right.
    // The rowid is null when the left join found no line for the voucher.
    const int lineAt = int(select.size());
    select << QStringLiteral("t.rowid");
    const int voucherAt = int(select.size());
    select << QStringLiteral("v.VoucherID");
    QStringList ids;
    ids.reserve(request.voucherIds.size());
    for (qint64 id : request.voucherIds)
        ids << QString::number(id);
    // Values in the order of their marks: the id list for json_each, the kind, the start date,
    // then what sqlCondition adds for the end date.
    QVariantList params{QStringLiteral("[") + ids.join(QLatin1Char(',')) + QStringLiteral("]"),
                        SaleRegister::KindOfHeader(request.header), DbValue::isoDate(request.from)};
    const QString upTo = StockDateBound::OnOrBefore(request.to).sqlCondition(QStringLiteral("v.EntryDate"), &params);
    // json_each gives the array index as key, so sorting by pos keeps the order of
    // request.voucherIds. Kind and period are tested as well, so a listed id outside them gives no
    // row. The three-argument arg() fills the places in one pass, so a percent sign in the
    // inserted SQL is not taken for a place.
    DbRowReader r(db,
                  QStringLiteral("WITH sel(pos, id) AS (SELECT key, value FROM json_each(?)) SELECT %1 FROM sel "
                                 "JOIN Voucher v ON v.VoucherID = sel.id "
                                 "LEFT JOIN Inventory t ON t.VoucherID = v.VoucherID "
                                 "LEFT JOIN Batch b ON b.BatchID = %3 "
                                 "LEFT JOIN Account a ON a.AccountID = t.PartyID "
                                 "WHERE v.TransactionType = ? AND v.EntryDate >= ?%2 "
                                 "ORDER BY sel.pos, t.rowid")
                      .arg(select.join(QStringLiteral(", ")), upTo, ItemBatches::LineBatchSql(QStringLiteral("t"))),
                  params);

    lxw_workbook_options options{};
    // The library keeps the current row in memory and moves finished ones to a temporary file, so
    // a large register needs little memory but a finished row cannot be written again.
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(path);
    const QByteArray tmp = QFile::encodeName(ProgramFolder::path(QStringLiteral("Temp")));
    // The folder has to exist before the workbook is made, because the library puts its temporary
    // files there.
    ProgramFolder::MakeOwnerOnlyDir(ProgramFolder::path(QStringLiteral("Temp")));
    options.tmpdir = const_cast<char *>(tmp.constData());
    lxw_workbook *wb = workbook_new_opt(file.constData(), &options);
    if (!wb)
        throw std::runtime_error("The workbook could not be made.");
    // A workbook left half-written by a failure is freed and its file
    // removed: the user is never handed part of a register.
    struct HalfWritten {
        lxw_workbook *wb;
        QString path;
        ~HalfWritten()
        {
            // Closing also writes the file, so the removal has to follow it. A null wb means Write
            // has taken over the closing.
            if (wb) {
                workbook_close(wb);
                QFile::remove(path);
            }
        }
    } owner{wb, path};
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    if (!ws)
        throw std::runtime_error("The workbook could not be made.");

    lxw_format *company = workbook_add_format(wb);
    format_set_bold(company);
    format_set_font_size(company, 12);
    format_set_border(company, LXW_BORDER_THIN);
    format_set_align(company, LXW_ALIGN_CENTER);
    lxw_format *title = workbook_add_format(wb);
    format_set_align(title, LXW_ALIGN_CENTER);
    lxw_format *head = workbook_add_format(wb);
    format_set_font_color(head, LXW_COLOR_BLACK);
    format_set_font_size(head, 11);
    format_set_bold(head);
    format_set_pattern(head, LXW_PATTERN_SOLID);
    format_set_bg_color(head, 0xFFFFC0);  // &HC0FFFF: red 255, green 255, blue 192
    format_set_border(head, LXW_BORDER_THIN);

    // Rows are streamed, so they are written strictly top to bottom.
    const QByteArray name = request.companyName.toUtf8();
    const QByteArray titleText = Title(request).toUtf8();
    // The two titles span columns 0 to 16. Their lengths are not noted in widths, or a long
    // company name would stretch the serial number column.
    check(worksheet_merge_range(ws, 0, 0, 0, 16, name.constData(), company));
    check(worksheet_merge_range(ws, 1, 0, 1, 16, titleText.constData(), title));
    Widths widths;
    for (int c = 0; c < kColumns; ++c) {
        const QByteArray h = QString::fromLatin1(cols[size_t(c)].header).toUtf8();
        check(worksheet_write_string(ws, 2, lxw_col_t(c), h.constData(), head));
        widths.note(c, int(h.size()));
    }

    auto text = [&](lxw_row_t row, int c, const QString &value) {
        if (value.isEmpty())
            return;
        const QByteArray u = value.toUtf8();
        check(worksheet_write_string(ws, row, lxw_col_t(c), u.constData(), nullptr));
        // The length noted is that of the QString, not of its UTF-8 bytes, so letters outside
        // ASCII do not make a column two or three times too wide.
        widths.note(c, value);
    };
    auto number = [&](lxw_row_t row, int c, double value) {
        check(worksheet_write_number(ws, row, lxw_col_t(c), value, nullptr));
        widths.note(c, numberLength(value));
    };
    // A quantity, a tax or a price read in its plain text form ("12",
    // "12.5") is a number cell, which shows the same text and sums.
    auto figure = [&](lxw_row_t row, int c, const QString &value) {
        if (const std::optional<double> v = XlsxFigureOf(value))
            number(row, c, *v);
        else
            text(row, c, value);
    };

    // The C locale gives English month names whatever the user's settings: 5 April 2023 becomes
    // "05-Apr-23".
    const QLocale english = QLocale::c();
    // Row numbers start at 0: rows 0 and 1 hold the titles and row 2 the headers.
    lxw_row_t row = 3;
    // serial counts item lines, written counts sheet rows. A voucher with two lines followed by
    // one without lines gives the serials 1, 2 and none, and written ends at 3.
    qint64 serial = 1, written = 0, previous = 0;
    bool any = false;
    while (r.next()) {
        const qint64 voucher = r.whole(voucherAt);
        // The sort by pos keeps a voucher's rows together, so a new id marks its first row; any
        // covers the first row of the result, whose id could equal the starting 0.
        const bool first = !any || voucher != previous;
        any = true;
        previous = voucher;
        const bool line = !r.isNull(lineAt);
        for (int c = 0; c < kColumns; ++c) {
            const Col &col = cols[size_t(c)];
            // This is -1 for Serial and Empty, whose cases below do not use it.
            const int q = at[size_t(c)];
            switch (col.kind) {
            case Kind::Serial:
                if (line)
                    number(row, c, double(serial));
                break;
            case Kind::DateFirst:
                if (first) {
                    const QDate d = DbValue::fromStoredDate(r.text(q));
                    text(row, c, d.isValid() ? english.toString(d, QStringLiteral("dd-MMM-yy")) : QString());
                }
                break;
            case Kind::TextFirst:
                if (first)
                    text(row, c, r.text(q));
                break;
            // Not tied to line: a voucher without item lines still shows its own texts and
            // amounts.
            case Kind::VText: text(row, c, r.text(q)); break;
            case Kind::VNumText: figure(row, c, r.text(q)); break;
            case Kind::VNumber: number(row, c, r.number(q)); break;
            case Kind::Text:
                if (line)
                    text(row, c, r.text(q));
                break;
            case Kind::NumText:
                if (line)
                    figure(row, c, r.text(q));
                break;
            case Kind::DateText:
                if (line)
                    text(row, c, storedDateText(r.text(q)));
                break;
            case Kind::Number:
                if (line)
                    number(row, c, r.number(q));
                break;
            case Kind::Empty: break;
            }
        }
        if (line)
            ++serial;
        ++written;
        ++row;
    }
    // Widths can be set after the last row because the library writes the column settings when it
    // closes the file; by now the longest texts are known. Column 1, the date, has a fixed width
    // of 11.
    for (int c = 0; c < kColumns; ++c)
        check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), c == 1 ? 11 : widths.width(c), nullptr));
    // The guard is disarmed before the close, since workbook_close frees the workbook even when it
    // fails and a second close would touch freed memory.
    owner.wb = nullptr;
    const lxw_error closed = workbook_close(wb);
    // The guard no longer cleans up at this point, so the file of a failed close is removed here,
    // before check throws.
    if (closed != LXW_NO_ERROR)
        QFile::remove(path);
    check(closed);
    return written;
}

}  // namespace SaleRegisterWorkbook
