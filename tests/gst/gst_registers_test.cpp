// The GST registers' loads, totals and workbooks over hand-made vouchers and
// tax rows: the bill register (simple and expanded), the bill-wise register
// with its rate sets and class boxes, and the date-wise register.
#include <QtCore/QFile>

#include "GstFixture.h"
#include "common/ProgramFolder.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"
#include "gst/GstKinds.h"
#include "gst/GstRegisters.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"
#include "support/StatementLog.h"

namespace gst_test {

namespace {

using namespace GstRegisters;

// Both ends belong to the period: bills of 1 and 30 April are expected in the lists, one of 1 May
// is not.
const QDate kFrom(2025, 4, 1), kTo(2025, 4, 30);

// Helpers that write the books a test needs: bill() stores a voucher, line() a tax row, and both
// fill in defaults that the caller's map can override. amounts() and rate() build such maps for
// the voucher side and the tax side. Nothing keeps the two sides in step, so a test has to choose
// voucher totals that agree with its tax rows.
class GstRegistersTest : public GstTest {
protected:
    void account(qint64 id, const QString &gstin)
    {
        // Any account with this id is removed first, so the insert does not meet an existing one.
        // OT21 is the field the registers show as the party's GSTIN.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = ?"), {id});
        Insert(gCompanyDb, "Account", {{"AccountID", id}, {"AccountName", QStringLiteral("Party %1").arg(id)}, {"OT21", gstin}});
    }
    // A voucher row with its amounts.
    void bill(qint64 id, const char *kind, const char *date, qint64 no, const QVariantMap &more = {})
    {
        // The bill number is built from the voucher number, so a sale and a return that are both
        // number 1 share "S/1". Tests tell them apart by id.
        QVariantMap v{{"VoucherID", id},
                      {"TransactionType", kind},
                      {"EntryDate", date},
                      {"VchNo", no},
                      {"PurchaseBillNo", QStringLiteral("S/%1").arg(no)},
                      {"PartyID", 1},
                      {"PartyName", "Ram Tailors"}};
        // Inserting under an existing key replaces its value, so the caller's entries win over the
        // defaults, for example PartyID 999 over 1.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            v.insert(it.key(), it.value());
        voucher(v);
    }
    // A tax row of a voucher.
    void line(qint64 id, const char *kind, const char *date, const QVariantMap &more)
    {
        // Without other values a row is a local one with input credit. Rates, amounts and the bill
        // number are left out unless the caller gives them.
        QVariantMap v{{"VoucherID", id}, {"TransactionType", kind}, {"EntryDate", date}, {"PartyID", 1},
                      {"PartyName", "Ram Tailors"}, {"Region", "Local"}, {"InputTaxCredit", "Y"}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            v.insert(it.key(), it.value());
        vat(v);
    }
    static QVariantMap amounts(double basic, double sgst, double cgst, double igst, double cess = 0, double total = -1)
    {
        // A negative total asks for the sum of the parts: amounts(500, 45, 45, 0, 10) stores 600.
        // A negative bill total therefore cannot be passed through this argument.
        return {{"BasicAmount", basic}, {"SGSTAmount", sgst}, {"CGSTAmount", cgst}, {"IGSTAmount", igst},
                {"AdditionalTaxAmount", cess}, {"TotalAmount", total < 0 ? basic + sgst + cgst + igst + cess : total}};
    }
    static QVariantMap rate(double igst, double taxable, double cgstRate = -1, double special = 0)
    {
        // A negative cgstRate means half of the IGST rate, while 0 is taken as a real rate.
        // rate(18, 1000) gives 9 % and 90.00 for both CGST and SGST, with the IGST amount at 0.
        // The special argument is a percentage; its amount has to be set apart.
        const double half = cgstRate < 0 ? igst / 2 : cgstRate;
        return {{"IGSTPercentage", igst},           {"CGSTPercentage", half},
                {"SGSTPercentage", half},           {"AdditionalTaxPercentage", 0.0},
                {"SpecialCess", special},           {"TaxableAmt", taxable},
                {"CGSTAmount", taxable * half / 100}, {"SGSTAmount", taxable * half / 100},
                {"IGSTAmount", 0.0}};
    }
    static QStringList column(const Rows &rows, int c)
    {
        QStringList out;
        // A row that is too short gives an empty string here, so it shows up as a failed
        // comparison.
        for (const QStringList &r : rows)
            out << r.value(c);
        return out;
    }
};

}  // namespace

TEST(GstRegisterRulesTest, ReturnsNotesAndVoucherKinds)
{
    // The match is on exact spellings and minds the case: "CREDIT-NOTE" counts as a note and
    // "credit note" does not. An empty kind is no return either.
    struct Case {
        const char *kind;
        bool reversed;
    } cases[] = {{"Sale Return", true},   {"Purchase Return", true}, {"Credit Note", true},  {"Credit.Note", true},
                 {"Credit-Note", true},   {"CREDIT-NOTE", true},     {"Debit Note", true},   {"Debit.Note", true},
                 {"DEBIT-NOTE", true},    {"Sale", false},           {"Exp. Voucher", false}, {"credit note", false},
                 {"Order", false},        {"", false}};
    for (const Case &c : cases)
        EXPECT_EQ(IsReturnOrNote(QString::fromLatin1(c.kind)), c.reversed) << c.kind;
    // Asking for sales also brings in orders, added at the end of the list. Purchases gain no
    // extra kind.
    EXPECT_EQ(VoucherKinds({"Sale", "Sale Return"}), QStringList({"Sale", "Sale Return", "Order"}));
    EXPECT_EQ(VoucherKinds({"Purchase"}), QStringList({"Purchase"}));
    EXPECT_EQ(GstKinds::ParseQuoted(GstKinds::kSaleList), QStringList({"Sale", "Sale Return", "Credit Note", "CREDIT-NOTE"}));
    // Text that is not wholly a list of quoted items gives an empty result, not the part that
    // could be read: "'Sale', Purchase" does not yield Sale. In the fourth case the doubled quote
    // belongs to the item, which then never closes.
    for (const char *bad : {"", "Sale", "'Sale', Purchase", "'Sale'') OR 1=1 --", "'Sale"})
        EXPECT_TRUE(GstKinds::ParseQuoted(QString::fromLatin1(bad)).isEmpty()) << bad;
    // A doubled quote inside an item stands for one quote, and blanks around the items are
    // dropped.
    EXPECT_EQ(GstKinds::ParseQuoted(" 'O''Brien' , 'Sale' "), QStringList({"O'Brien", "Sale"}));
}

TEST_F(GstRegistersTest, SimpleViewListsReversesAndHidesReturns)
{
    account(1, "27AAAPL1234C1Z5");
    // Bills 1 and 2 share a date but have their numbers the other way round, so the expected "2",
    // "1" shows that the number sorts before the id.
    bill(1, "Sale", "2025-04-01", 2, amounts(500, 45, 45, 0, 10));
    bill(2, "Sale", "2025-04-01", 1, amounts(200, 0, 0, 36));
    bill(3, "Sale Return", "2025-04-10", 1, amounts(1000, 60, 60, 0, 0, 1120));
    bill(4, "CREDIT-NOTE", "2025-04-11", 1, amounts(100, 9, 9, 0));
    // The kind "Order" is not in the quoted sale list. It is listed because asking for sales adds
    // it.
    bill(5, "Order", "2025-04-12", 7, amounts(300, 27, 27, 0, 0, 354));
    // Party 999 has no account, so the GSTIN comes out empty but the bill must stay in the list.
    // The margin discount of 50 is shown as its taxable amount.
    bill(6, "Sale", "2025-04-30", 3, {{"PartyID", 999}, {"MarginDiscountAmount", 50.0}});  // no account, Null amounts
    bill(7, "Sale", "2025-05-01", 4, amounts(999, 0, 0, 0));  // after the period
    bill(8, "Purchase", "2025-04-05", 1, amounts(999, 0, 0, 0));
    voucher({{"VoucherID", 9}, {"TransactionType", "Sale"}, {"EntryDate", "2025-04-15"}, {"VchNo", 5},
             {"SpecialCessAmt", 4.0}, {"PartyID", 1}});

    const BillRegister all = SimpleLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, true);
    // Date order first: two bills on the 1st, then the 10th, 11th, 12th, 15th and 30th. Bill 7
    // falls after the period and bill 8 is a purchase.
    EXPECT_EQ(column(all.rows, SId), QStringList({"2", "1", "3", "4", "5", "9", "6"}));
    EXPECT_EQ(all.reversed, QList<bool>({false, false, true, true, false, false, false}));
    EXPECT_EQ(all.rows.at(2).mid(SBillNo, 4), QStringList({"S/1", "10-04-2025", "Ram Tailors", "27AAAPL1234C1Z5"}));
    // The voucher stores the return as positive amounts; the register turns the sign. Tax rows,
    // used by the expanded view, are stored with their sign already.
    EXPECT_EQ(all.rows.at(2).mid(SBillAmt), QStringList({"-1120.00", "-1000.00", "-60.00", "-60.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(all.rows.at(3).value(SBillAmt), QStringLiteral("-118.00"));  // the mended note spelling
    EXPECT_EQ(all.rows.at(6).mid(SGstin), QStringList({"", "0.00", "50.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(all.rows.at(0).value(SDate), QStringLiteral("01-04-2025"));
    EXPECT_EQ(all.rows.at(1).value(SCess), QStringLiteral("10.00"));

    // Cess and special cess in the additional tax, not in the tax; bills =
    // taxable + tax (not the bill amounts).
    const Totals t = BillRegisterTotal(all.rows, false);
    EXPECT_EQ(t.taxable, QStringLiteral("-50.00"));  // 200+500-1000-100+300+0+50
    EXPECT_EQ(t.sgst, QStringLiteral("3.00"));       // 45-60-9+27
    EXPECT_EQ(t.cgst, QStringLiteral("3.00"));
    EXPECT_EQ(t.igst, QStringLiteral("36.00"));
    // 3 + 3 + 36. The cess of 10 and the special cess of 4 make up the additional tax of 14
    // instead.
    EXPECT_EQ(t.tax, QStringLiteral("42.00"));
    EXPECT_EQ(t.additional, QStringLiteral("14.00"));
    // -50 + 42. Adding the bill amounts would give another figure: the first five rows alone come
    // to 236 + 600 - 1120 - 118 + 354 = -48.
    EXPECT_EQ(t.bills, QStringLiteral("-8.00"));

    const BillRegister plain = SimpleLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, false);
    // Without returns, bills 3 and 4 go and the order stays, since an order is no return.
    EXPECT_EQ(column(plain.rows, SId), QStringList({"2", "1", "5", "9", "6"}));
    EXPECT_FALSE(plain.reversed.contains(true));

    // The purchase side.
    bill(10, "Exp. Voucher", "2025-04-06", 1, amounts(80, 0, 0, 0));
    // Both debit note spellings are negated on the purchase side, and both disappear when returns
    // are not wanted. The expense voucher keeps its sign and stays in either list.
    bill(11, "Debit.Note", "2025-04-07", 1, amounts(40, 0, 0, 0));
    bill(12, "DEBIT-NOTE", "2025-04-08", 2, amounts(30, 0, 0, 0));
    const BillRegister purchases = SimpleLoad(gCompanyDb, kFrom, kTo, GstKinds::kPurchaseList, true);
    EXPECT_EQ(column(purchases.rows, SId), QStringList({"8", "10", "11", "12"}));
    EXPECT_EQ(column(purchases.rows, STaxable), QStringList({"999.00", "80.00", "-40.00", "-30.00"}));
    EXPECT_EQ(column(SimpleLoad(gCompanyDb, kFrom, kTo, GstKinds::kPurchaseList, false).rows, SId),
              QStringList({"8", "10"}));

    // An empty period, and kinds that are no quoted list, list nothing.
    const Totals none = BillRegisterTotal(SimpleLoad(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30), GstKinds::kSaleList, true).rows, false);
    for (const QString &box : {none.bills, none.taxable, none.igst, none.cgst, none.sgst, none.additional, none.tax})
        EXPECT_EQ(box, QStringLiteral("0.00"));
    // Kinds that cannot be parsed must give no rows at all. Dropping the filter instead would list
    // each voucher of the period.
    EXPECT_TRUE(SimpleLoad(gCompanyDb, kFrom, kTo, QStringLiteral("Sale"), true).rows.isEmpty());
    EXPECT_TRUE(SimpleLoad(gCompanyDb, kFrom, kTo, QStringLiteral("'Sale') OR 1=1 --"), true).rows.isEmpty());
    EXPECT_TRUE(SimpleLoad(gCompanyDb, kFrom, kTo, QString(), true).rows.isEmpty());
}

TEST_F(GstRegistersTest, ExpandedViewOneLinePerTaxRow)
{
    account(1, "27AAAPL1234C1Z5");
    // Both tax rows of bill 1 carry the whole bill total: 1000 + 120 + 2 for the first and 571.43
    // + 28.57 for the second make 1722.
    line(1, "Sale", "2025-04-03", {{"VchNo", 1}, {"PurchaseBillNo", "S/1"}, {"TotalAmount", 1722.0},
                                   {"IGSTPercentage", 12.0}, {"TaxableAmt", 1000.0}, {"SGSTAmount", 60.0},
                                   {"CGSTAmount", 60.0}, {"AdditionalTaxAmount", 2.0}});
    line(1, "Sale", "2025-04-03", {{"VchNo", 1}, {"PurchaseBillNo", "S/1"}, {"TotalAmount", 1722.0},
                                   {"IGSTPercentage", 5.0}, {"TaxableAmt", 571.43}, {"SGSTAmount", 14.29},
                                   {"CGSTAmount", 14.28}});
    // The amounts are negative in the tax row itself. Party 77 has no account, so the GSTIN is
    // expected to be empty.
    line(2, "Credit Note", "2025-04-02", {{"VchNo", 1}, {"TotalAmount", -118.0}, {"IGSTPercentage", 18.0},
                                          {"TaxableAmt", -100.0}, {"IGSTAmount", -18.0}, {"PartyID", 77}});
    line(3, "CREDIT-NOTE", "2025-04-30", {{"VchNo", 2}, {"TotalAmount", -59.0}, {"TaxableAmt", -50.0}});
    line(4, "Purchase", "2025-04-03", {{"VchNo", 1}, {"TaxableAmt", 5.0}});

    const BillRegister r = ExpandLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, true);
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(column(r.rows, EId), QStringList({"2", "1", "1", "3"}));
    // The stored signs are kept and not turned a second time: -118, -100 and -18 stay negative,
    // while the rate stays 18.00.
    EXPECT_EQ(r.rows.at(0).mid(EGstin), QStringList({"", "-118.00", "-100.00", "18.00", "0.00", "0.00", "-18.00", "0.00"}));
    // The two lines of one bill repeat its five leading columns from the bill number on, so each
    // line can be read alone.
    EXPECT_EQ(r.rows.at(1).mid(EBillNo, 5), r.rows.at(2).mid(EBillNo, 5));
    EXPECT_EQ(r.rows.at(1).value(EBillAmt), QStringLiteral("1722.00"));
    EXPECT_EQ(column(r.rows, ERate), QStringList({"18.00", "12.00", "5.00", "0.00"}));
    EXPECT_EQ(r.reversed, QList<bool>({true, false, false, true}));
    const Totals t = BillRegisterTotal(r.rows, true);
    // 1000 + 571.43 - 100 - 50.
    EXPECT_EQ(t.taxable, QStringLiteral("1,421.43"));
    EXPECT_EQ(t.tax, QStringLiteral("130.57"));  // -18 + 74.29 + 74.28
    EXPECT_EQ(t.additional, QStringLiteral("2.00"));
    // 1421.43 + 130.57. It is not the sum of the bill column, which would count the 1722 of bill 1
    // twice.
    EXPECT_EQ(t.bills, QStringLiteral("1,552.00"));
    // Without returns both note spellings are left out.
    EXPECT_EQ(column(ExpandLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, false).rows, EId), QStringList({"1", "1"}));
}

TEST_F(GstRegistersTest, BillWiseHeadersSignsHidingAndClasses)
{
    account(1, "27AAAPL1234C1Z5");
    // The sale type decides whether a bill is listed: bill 4 refers to type 5 and so drops out of
    // the rows.
    Insert(gCompanyDb, "SaleType", {{"SaleTypeID", 5}, {"SaleTypeName", "Hidden"}, {"TaxationType", "Dont Show"}});
    // 1: a local B2B sale at 18 % (18, 9, 9, 0, 0) and 5 %; 2: its full
    // return of the 18 % part; 3: an inter-state B2C sale at 18 % with special
    // cess 1; 4: a "Dont Show" bill at 28 %; 5: a sale without tax rows;
    // 6: a zero-rated sale with a Null total; 7: an order at 12 % with
    // a Null special cess and cess rate.
    bill(1, "Sale", "2025-04-01", 1, {{"TotalAmount", 1285.0}, {"VatAmount", 185.0}});
    // 180 of tax at 18 % and 5 at 5 % make the voucher's VatAmount of 185, and 1100 + 185 its
    // total of 1285.
    line(1, "Sale", "2025-04-01", rate(18, 1000));
    line(1, "Sale", "2025-04-01", rate(5, 100));
    bill(2, "Sale Return", "2025-04-02", 1, {{"TotalAmount", 1180.0}, {"VatAmount", 180.0}});
    QVariantMap back = rate(18, -1000);
    back["CGSTAmount"] = -90.0;
    back["SGSTAmount"] = -90.0;
    line(2, "Sale Return", "2025-04-02", back);
    bill(3, "Sale", "2025-04-03", 2, {{"TotalAmount", 236.0}, {"VatAmount", 36.0}});
    // The same 18 % rate but a special cess rate of 1, which puts this row in a set of its own.
    // The amount of 2.00, 1 % of 200, is stored separately below.
    QVariantMap inter = rate(18, 200, 9, 1);
    inter["Region"] = "Central";
    inter["InputTaxCredit"] = "N";
    inter["SpecialCessAmt"] = 2.0;
    line(3, "Sale", "2025-04-03", inter);
    bill(4, "Sale", "2025-04-04", 3, {{"SaleTypeID", 5}, {"TotalAmount", 128.0}});
    line(4, "Sale", "2025-04-04", rate(28, 100));
    bill(5, "Sale", "2025-04-05", 4, {{"TotalAmount", 10.0}});
    bill(6, "Sale", "2025-04-30", 5, {{"VatAmount", 0.0}});
    line(6, "Sale", "2025-04-30", rate(0, 70));
    bill(7, "Order", "2025-04-06", 9, {{"TotalAmount", 112.0}, {"VatAmount", 12.0}});
    QVariantMap order = rate(12, 100);
    order["SpecialCess"] = QVariant();
    order["AdditionalTaxPercentage"] = QVariant();
    // The tax row calls itself a sale while its voucher is an order. The bill is still expected to
    // show these amounts, so the two are joined by the voucher id.
    line(7, "Sale", "2025-04-06", order);
    // Nulls are spelled out because group_concat would skip them. A load that wrote 0 over a Null
    // rate would change this text.
    const QString before = gCompanyDb.scalar("SELECT group_concat(coalesce(SpecialCess, 'null') || '/' || "
                                             "coalesce(AdditionalTaxPercentage, 'null')) FROM VAT").toString();

    const BillWise r = BillWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, ClassFilter{});
    EXPECT_EQ(gCompanyDb.scalar("SELECT group_concat(coalesce(SpecialCess, 'null') || '/' || "
                                "coalesce(AdditionalTaxPercentage, 'null')) FROM VAT").toString(),
              before);  // nothing written
    // A set is one combination of rates, not one IGST rate: 18 % appears twice because of the
    // special cess. The zero-rated row makes no set, as it has the fixed "0 %" column.
    ASSERT_EQ(r.sets.size(), 5);  // 5, 12, 18 (sp. 0), 18 (sp. 1), 28
    const QStringList h = r.columns.headings;
    // Seven columns stand before the sets and three after them, with six columns to a set. Set k
    // starts at 7 + 6k: 5 % at 7, 12 % at 13, 18 % at 19 and 25, 28 % at 31, and the totals at 37.
    ASSERT_EQ(h.size(), 10 + 6 * 5);
    EXPECT_EQ(h.mid(0, 7), QStringList({"ID", "Bill No.", "Date", "Party", "GST No.", "Bill Amt", "0 %"}));
    EXPECT_EQ(h.mid(7, 6), QStringList({"5% Amt.", "IGST 5%", "CGST 2.5%", "SGST 2.5%", "Cess 0%", "Sp. Cess 0%"}));
    EXPECT_EQ(h.mid(19, 6), QStringList({"18% Amt.", "IGST 18%", "CGST 9%", "SGST 9%", "Cess 0%", "Sp. Cess 0%"}));
    EXPECT_EQ(h.value(30), QStringLiteral("Sp. Cess 1%"));
    EXPECT_EQ(h.mid(37), QStringList({"Taxable Amt", "Tax Amt", "Total Amt"}));

    // Bills in date order, the "Dont Show" bill left out, the order listed.
    EXPECT_EQ(column(r.rows, 0), QStringList({"1", "2", "3", "5", "7", "6"}));
    const QStringList sale = r.rows.at(0), ret = r.rows.at(1), interRow = r.rows.at(2);
    EXPECT_EQ(sale.mid(19, 4), QStringList({"1000.00", "0.00", "90.00", "90.00"}));
    EXPECT_EQ(sale.mid(25, 6), QStringList({"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));  // sp. cess 1 apart
    EXPECT_EQ(sale.mid(37), QStringList({"1100.00", "185.00", "1285.00"}));
    // The bill amount of a return is shown as stored, positive. The three closing columns carry
    // the sign, here -1180.00 as the total.
    EXPECT_EQ(ret.value(5), QStringLiteral("1180.00"));
    EXPECT_EQ(ret.mid(37), QStringList({"-1000.00", "-180.00", "-1180.00"}));
    EXPECT_EQ(interRow.mid(25, 6), QStringList({"200.00", "0.00", "18.00", "18.00", "0.00", "2.00"}));
    // Columns 5 to 38: the bill amount followed by 33 zeros. Without tax rows the taxable value
    // stays 0, but the closing total still takes the voucher's 10.00.
    EXPECT_EQ(r.rows.at(3).mid(5, 34), QStringList({"10.00"}) + QStringList(33, "0.00"));  // no tax rows
    EXPECT_EQ(r.rows.at(3).value(39), QStringLiteral("10.00"));
    EXPECT_EQ(r.rows.at(4).mid(13, 4), QStringList({"100.00", "0.00", "6.00", "6.00"}));  // Null rates read 0
    EXPECT_EQ(r.rows.at(5).value(5), QStringLiteral("0.00"));  // a Null total
    EXPECT_EQ(r.rows.at(5).value(6), QStringLiteral("70.00"));
    EXPECT_EQ(r.rows.at(5).value(39), QStringLiteral("0.00"));

    // Hidden: the 18 % (sp. 0) taxable and CGST/SGST cancel out, the 28 %
    // group has no listed bill, IGST columns are all zero.
    auto hidden = [&r](int c) { return r.columns.widths.at(c) == 0; };
    EXPECT_TRUE(hidden(0));
    for (int c = 1; c <= 5; ++c)
        EXPECT_FALSE(hidden(c)) << c;
    EXPECT_FALSE(hidden(6));
    // The column's sum decides, not its cells: the sale's 1000 and the return's -1000 cancel, so
    // the column is hidden although two of its cells are filled.
    EXPECT_TRUE(hidden(19));  // 1000 - 1000
    EXPECT_TRUE(hidden(21));
    EXPECT_TRUE(hidden(8));   // IGST 5%
    for (int c = 31; c <= 36; ++c)
        EXPECT_TRUE(hidden(c)) << c;
    EXPECT_FALSE(hidden(25));
    EXPECT_FALSE(hidden(30));
    EXPECT_FALSE(hidden(37));

    // The class boxes: clearing a class drops its bills, a bill without tax
    // rows stays.
    struct Case {
        // The four flags stand for input credit in local trade, no credit in local trade, credit
        // in inter-state trade and no credit in inter-state trade. Clearing the first leaves the
        // inter-state bill 3, and bill 5, which has no tax row to be classed by.
        ClassFilter f;
        QStringList ids;
    } cases[] = {
        {{false, true, true, true}, {"3", "5"}},
        {{true, true, true, false}, {"1", "2", "5", "7", "6"}},
        {{false, false, false, false}, {"5"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(column(BillWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, c.f).rows, 0), c.ids);

    // Two sets differing only in their CGST rate give identical headers.
    line(1, "Sale", "2025-04-01", rate(5, 10, 2));
    const BillWise twin = BillWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleList, ClassFilter{});
    ASSERT_EQ(twin.sets.size(), 6);
    EXPECT_EQ(twin.columns.headings.mid(7, 6), twin.columns.headings.mid(13, 6));

    // An empty period: the groups still come from the tax rows, every amount column hidden.
    const BillWise empty = BillWiseLoad(gCompanyDb, kFrom, kFrom, QStringLiteral("'Purchase'"), ClassFilter{});
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_EQ(empty.columns.headings.size(), 10);
    for (int c = 6; c < 10; ++c)
        EXPECT_EQ(empty.columns.widths.at(c), 0);
}

TEST_F(GstRegistersTest, DateWiseLinesRangesAndClassUnion)
{
    // Each row adds 1.0 of cess and 0.5 of special cess, so the additional tax is 1.5 times the
    // number of rows.
    auto taxRow = [this](qint64 id, const char *date, const char *billNo, double igst, double taxable,
                         const char *credit = "Y", const char *region = "Local") {
        line(id, "Sale", date, {{"PurchaseBillNo", billNo}, {"IGSTPercentage", igst}, {"TaxableAmt", taxable},
                                {"IGSTAmount", taxable * igst / 100}, {"AdditionalTaxAmount", 1.0},
                                {"SpecialCessAmt", 0.5}, {"InputTaxCredit", credit}, {"Region", region}});
    };
    bill(1, "Sale", "2025-04-01", 9, {{"TotalAmount", 1000.0}});
    taxRow(1, "2025-04-01", "S/9", 12, 100);
    taxRow(1, "2025-04-01", "S/9", 5, 200);
    bill(2, "Order", "2025-04-01", 10, {{"TotalAmount", 500.0}});
    taxRow(2, "2025-04-01", "S/10", 5, 300);
    bill(3, "Sale", "2025-04-30", 11, {{"TotalAmount", 70.0}});
    taxRow(3, "2025-04-30", "S/11", 2.5, 40);
    taxRow(3, "2025-04-30", "S/11", 0, 30);
    bill(4, "Sale", "2025-04-15", 12, {{"TotalAmount", 7.0}});
    // An empty bill number and a zero taxable value: the line must still appear, with nothing on
    // either side of " To ".
    taxRow(4, "2025-04-15", "", 18, 0);

    const Rows rows = DateWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleOnly, ClassFilter{});
    ASSERT_EQ(rows.size(), 5);
    // One line per day and rate. 1500 is both bills of the day, 500 is 200 + 300, and 25 is their
    // IGST of 10 + 15. The range compares bill numbers as text, which puts "S/10" before "S/9".
    EXPECT_EQ(rows.at(0), QStringList({"01-04-2025", "01-04-2025", "S/10 To S/9", "1500.00", "5 %", "500.00", "0.00",
                                       "0.00", "25.00", "3.00"}));
    // The shown date, range and bill sum stand on the first line of a day alone. Column 0 repeats
    // the date on later lines, so they still tell which day they belong to.
    EXPECT_EQ(rows.at(1).mid(0, 5), QStringList({"01-04-2025", "", "", "", "12 %"}));
    EXPECT_EQ(rows.at(2).mid(1, 4), QStringList({"15-04-2025", " To ", "7.00", "18 %"}));
    // Rates are sorted as numbers within the day; as text, "12 %" would come before "5 %".
    EXPECT_EQ(column(rows, DwRate), QStringList({"5 %", "12 %", "18 %", "0 %", "2.5 %"}));
    EXPECT_EQ(rows.at(3).value(DwBills), QStringLiteral("S/11 To S/11"));
    const Totals t = DateWiseTotal(rows);
    // 1500 + 7 + 70. Bill 1 has two rates but its 1000 is counted once, because the day's second
    // line leaves the cell blank.
    EXPECT_EQ(t.bills, QStringLiteral("1,577.00"));  // each bill once in its day
    EXPECT_EQ(t.taxable, QStringLiteral("670.00"));
    EXPECT_EQ(t.igst, QStringLiteral("38.00"));
    EXPECT_EQ(t.tax, QStringLiteral("38.00"));
    // Six tax rows at 1.5.
    EXPECT_EQ(t.additional, QStringLiteral("9.00"));

    // The sixteen box combinations: one bill per class on its own day, its
    // taxable value a bit of its own; the ticked classes add up.
    gCompanyDb.exec("DELETE FROM VAT");
    gCompanyDb.exec("DELETE FROM Voucher");
    struct Class {
        // The classes stand in the order of the ClassFilter flags, so bit i of the mask below
        // ticks class i.
        const char *credit, *region;
    } classes[] = {{"Y", "Local"}, {"N", "Local"}, {"Y", "Central"}, {"N", "Central"}};
    for (int i = 0; i < 4; ++i) {
        // The day is kept in a variable because constData() points into it and both calls below
        // use that pointer.
        const QByteArray day = QStringLiteral("2025-04-%1").arg(i + 2, 2, 10, QLatin1Char('0')).toLatin1();
        // Taxable values of 1, 2, 4 and 8, with bill totals ten times as large, on separate days
        // so that no two classes share a line.
        bill(20 + i, "Sale", day.constData(), i, {{"TotalAmount", double(1 << i) * 10}});
        taxRow(20 + i, day.constData(), "S/1", 18, double(1 << i), classes[i].credit, classes[i].region);
    }
    for (int mask = 0; mask < 16; ++mask) {
        // The sum of the ticked classes equals the mask itself. Mask 5 ticks the first and third
        // class: 1 + 4 = 5 taxable and 50 in bills; mask 0 gives zero.
        const ClassFilter f{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0};
        const Totals s = DateWiseTotal(DateWiseLoad(gCompanyDb, kFrom, kTo, GstKinds::kSaleOnly, f));
        EXPECT_EQ(s.taxable, FormatIndianAmount(double(mask))) << mask;
        EXPECT_EQ(s.bills, FormatIndianAmount(double(mask) * 10)) << mask;
    }
}

TEST_F(GstRegistersTest, BillRegisterWorkbookReadsBack)
{
    const QString path = ProgramFolder::NewTempFile(QStringLiteral("register test"));
    const Columns c = SimpleColumns();
    // The row is text throughout, with the id first. The writer has to leave out the id and turn
    // dates and amounts into typed cells.
    const Rows rows{{"7", "S/1", "05-04-2025", "Ram Tailors", "27AAAPL1234C1Z5", "-1120.00", "-1000.00", "-60.00",
                     "-60.00", "0.00", "0.00", "0.00"}};
    const QString company = QStringLiteral("A Very Long Company Name Tailors And Outfitters Private Limited");
    WriteBillRegisterWorkbook(path, company, kFrom, kTo, c.headings, rows);
    const XlsxReader book(path);
    EXPECT_EQ(book.text(1, 1), company);
    EXPECT_EQ(book.text(2, 1), QStringLiteral("GST REGISTER REPORT FROM 01-04-2025 To 30-04-2025"));
    EXPECT_EQ(book.text(3, 1), QStringLiteral("Bill No."));
    // With the id gone and sheet columns counted from 1, list column n lands in sheet column n, so
    // the last of the twelve is column 11.
    EXPECT_EQ(book.text(3, 11), QStringLiteral("Spl. Cess Amt"));
    EXPECT_TRUE(book.cell(3, 12).isEmpty());  // no "ID" column
    EXPECT_EQ(book.cell(4, 2).kind, XlsxCell::Kind::Date);
    EXPECT_EQ(book.cell(4, 2).date, QDate(2025, 4, 5));
    EXPECT_EQ(book.cell(4, 5).kind, XlsxCell::Kind::Number);
    // A real number, sign included, so that the sheet can calculate with it.
    EXPECT_DOUBLE_EQ(book.cell(4, 5).number, -1120);
    EXPECT_EQ(book.cell(4, 1).kind, XlsxCell::Kind::Text);
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    const QByteArray styles = ZipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:I1\"/>"));
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A2:I2\"/>"));
    EXPECT_TRUE(styles.contains("FF308DB1"));
    // The hyphens in the date format may be written with or without a backslash; both forms are
    // accepted.
    EXPECT_TRUE(styles.contains("formatCode=\"dd\\-mmm\\-yy\"") || styles.contains("formatCode=\"dd-mmm-yy\""));
    // Column A is as wide as the company's name.
    EXPECT_TRUE(sheet.contains("<col min=\"1\" max=\"1\" width=\"" + QByteArray::number(company.size() + 2)));

    // An empty list: title, period and headings only.
    WriteBillRegisterWorkbook(path, company, kFrom, kTo, InitialColumns().headings, {});
    const XlsxReader empty(path);
    // Title, period and headings take three rows. The initial columns end at "Cess Amt", one fewer
    // than the simple view's.
    EXPECT_EQ(empty.usedRowCount(), 3);
    EXPECT_EQ(empty.text(3, 10), QStringLiteral("Cess Amt"));
    EXPECT_TRUE(empty.cell(3, 11).isEmpty());
    QFile::remove(path);
}

TEST_F(GstRegistersTest, BillWiseWorkbookTotalsRow)
{
    // 40 lines of 20 list columns ("ID" among them).
    QStringList headings{"ID", "Bill No.", "Date", "Party", "GST No."};
    // Fifteen amount columns, list columns 5 to 19, which become E to S in the sheet once the id
    // is dropped.
    for (int c = 5; c < 20; ++c)
        headings << QStringLiteral("Amt %1").arg(c);
    Rows rows;
    for (int r = 0; r < 40; ++r) {
        QStringList line{QString::number(r + 1), QStringLiteral("S/%1").arg(r + 1), "05-04-2021", "Party", ""};
        // Cell value is row plus column, so a shifted cell shows up as a wrong number. The last
        // column is all zero, to check that it still gets its total.
        for (int c = 5; c < 20; ++c)
            line << (c == 19 ? QStringLiteral("0.00") : Format2(r + c));
        rows << line;
    }
    const QString path = ProgramFolder::NewTempFile(QStringLiteral("bill wise test"));
    WriteBillWiseWorkbook(path, headings, rows);
    const XlsxReader book(path);
    EXPECT_EQ(book.text(1, 1), QStringLiteral("Bill No."));
    EXPECT_EQ(book.cell(2, 2).date, QDate(2021, 4, 5));
    EXPECT_EQ(book.cell(41, 5).kind, XlsxCell::Kind::Number);
    // Sheet row 41 is list row 39, under one heading row, and 39 + 5 = 44.
    EXPECT_DOUBLE_EQ(book.cell(41, 5).number, 44);
    // One heading row and forty lines put the total in row 42, with its label in the column before
    // the first amount.
    EXPECT_EQ(book.text(42, 4), QStringLiteral("Total"));
    const QByteArray sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<f>SUM($E$2:$E$41)</f>"));
    EXPECT_TRUE(sheet.contains("<f>SUM($S$2:$S$41)</f>"));  // the all-zero column too
    // A sum in column T would mean that the id had been counted as a column.
    EXPECT_FALSE(sheet.contains("$T$2"));
    EXPECT_TRUE(ZipEntry(path, "xl/styles.xml").contains("FF60497B"));

    // An empty list: "Total" right under the headings with 0 in each total.
    WriteBillWiseWorkbook(path, headings, {});
    const XlsxReader empty(path);
    EXPECT_EQ(empty.text(2, 4), QStringLiteral("Total"));
    // With no lines there is no range to sum, so plain zeros are written instead of formulas.
    EXPECT_EQ(empty.cell(2, 5).kind, XlsxCell::Kind::Number);
    EXPECT_DOUBLE_EQ(empty.cell(2, 19).number, 0);
    EXPECT_FALSE(ZipEntry(path, "xl/worksheets/sheet1.xml").contains("<f>"));
    QFile::remove(path);
}

// On generated books with the planner's statistics, the simple register
// lists the vouchers of the period of its kinds in date, number and id
// order, read through the kind and date index rather than every voucher of
// the period.
TEST_F(GstRegistersTest, SimpleViewOnGeneratedBooksReadsItsKindsOnly)
{
    BooksPlan plan;
    plan.vouchers = 3000;
    plan.parties = 40;
    const BooksSummary books = GenerateBooks(gCompanyDb, plan);
    DressBooksForGstSummary(gCompanyDb, books, 600);
    // Fills the statistics SQLite's planner uses to choose an index. It runs after the books are
    // complete, so that the plan checked below rests on their real spread of kinds and dates.
    gCompanyDb.exec(QStringLiteral("ANALYZE"));
    const QDate from(2025, 4, 1), to(2026, 3, 31);
    for (const QString &kinds : {GstKinds::kSaleList, GstKinds::kPurchaseList}) {
        for (const bool withReturns : {true, false}) {
            SCOPED_TRACE((kinds + (withReturns ? " with returns" : "")).toStdString());
            QStringList statements;
            BillRegister r;
            {
                // The log lives in a block of its own, so it takes in the statements of the load
                // and not the control query that follows.
                StatementLog log(gCompanyDb);
                r = SimpleLoad(gCompanyDb, from, to, kinds, withReturns);
                statements = log.take();
            }
            // The parameter order matters: the two dates match the first two placeholders, and the
            // kinds added by InFilter match those of the filter after them.
            QVariantList params{DbValue::isoDate(from), DbValue::isoDate(to)};
            const QString in = GstKinds::InFilter(QStringLiteral("TransactionType"),
                                                  VoucherKinds(GstKinds::ParseQuoted(kinds)), params);
            QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT VoucherID, TransactionType FROM Voucher WHERE EntryDate "
                                                          "BETWEEN ? AND ? AND ") +
                                               in + QStringLiteral(" ORDER BY EntryDate, VchNo, VoucherID"),
                                           params);
            QStringList ids;
            // The expected ids are worked out apart from the register: the same kinds and order,
            // with returns dropped here by IsReturnOrNote.
            while (q.next())
                if (withReturns || !IsReturnOrNote(q.value(1).toString()))
                    ids << q.value(0).toString();
            // Makes sure the comparison is over a fair number of bills, as two empty lists would
            // also be equal.
            EXPECT_GT(ids.size(), 100);
            EXPECT_EQ(column(r.rows, SId), ids);
            const QStringList reads = statements.filter(QStringLiteral("FROM Voucher v"));
            // One read of the voucher table per load. More would mean a query per bill or per
            // kind, and the plan below would speak for the first alone.
            ASSERT_EQ(reads.size(), 1) << statements.join(QLatin1Char('\n')).toStdString();
            const QStringList plan = QueryPlan(gCompanyDb, reads.first());
            // The first step has to be a search through the kind and date index. A full scan, or a
            // search through another index, fails here even when the rows are right.
            EXPECT_TRUE(plan.first().startsWith(QLatin1String("SEARCH v USING INDEX ixVoucherKindDate"))) << plan.join(';').toStdString();
        }
    }
    // Cells the columns do not expect read as the query object read them:
    // text that is no number in an amount is 0.00 (even with a leading
    // number), numbers in text columns are their stored text.
    const qint64 odd = gCompanyDb.scalar(QStringLiteral("SELECT min(VoucherID) FROM Voucher WHERE TransactionType = 'Sale'"))
                           .toLongLong();
    // SQLite accepts text in an amount column and numbers in a name column, so books can hold such
    // cells.
    gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET SGSTAmount = '12abc', CGSTAmount = 'x', IGSTAmount = NULL, "
                                   "PartyName = 42, PurchaseBillNo = 7.25 WHERE VoucherID = ?"),
                    {odd});
    const BillRegister r = SimpleLoad(gCompanyDb, from, to, GstKinds::kSaleList, true);
    const qsizetype at = column(r.rows, SId).indexOf(QString::number(odd));
    // indexOf gives -1 when the bill is not listed; stopping here keeps at() from being called
    // with it.
    ASSERT_GE(at, 0);
    const QStringList &row = r.rows.at(at);
    // "12abc" counts as no number at all, so it reads 0.00 and not 12.00.
    EXPECT_EQ(row.at(SSgst), "0.00");
    EXPECT_EQ(row.at(SCgst), "0.00");
    EXPECT_EQ(row.at(SIgst), "0.00");
    EXPECT_EQ(row.at(SParty), "42");
    EXPECT_EQ(row.at(SBillNo), "7.25");
}

}  // namespace gst_test
