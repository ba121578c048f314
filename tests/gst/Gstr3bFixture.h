/*
 * Fills a test company with parties, series and tax slabs, then lets a test add vouchers to it.
 * SetUp writes the masters by SQL, and post() refers to them by name and slab id, so a renamed
 * party has to change in both places. post() builds a draft from tax amounts the test gives and
 * hands it to the real save, while vatRow() writes straight into VAT and passes that save by.
 * everyKind() is a run of post() calls for one date. useYear() moves the year globals and the
 * FinancialYear table together; post() keeps its own year range.
 */
#pragma once
// Books for the GSTR-3B tests: a company in state 27 with parties of every
// registration kind, sale and purchase series (one under reverse charge), tax
// slabs of every zero-tax kind and an expense head; GST vouchers of every kind
// are posted through the program's own save. The financial year is 2024-25 to
// 2025-26 wide for the save, so periods of 2024 and 2025 can both be filled.

#include <QtCore/QDate>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "support/TestEnv.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherSave.h"

namespace gstr3b_fixture {

// Slab ids by zero-tax kind.
enum Slab : int { Taxable = 61, Exempt = 62, Nil = 63, Zero = 64, NonGst = 65 };

// Filled by position, the rest left at zero: {5000, 900} is taxable 5,000 with IGST 900, while a
// supply inside the state has to write the IGST as 0 first, as in {1000, 0, 90, 90}.
struct Tax {
    double taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0, specialCess = 0;
};

class Gstr3bBooks : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A fatal failure inside the base SetUp ends only that function, so without this check the
        // inserts would still run against a company that may not be open.
        if (HasFatalFailure())
            return;
        // 27 is the company's own state, so the parties of 24, 07 and 30 make inter-state
        // supplies. Account 9101 is the head post() takes for an expense voucher that names none.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, OT23, OT21, "
            "PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES "
            "(9001, 'Local Dealer', 16, 'Sundry Debtors', 16, '27', '27ABCDE1234F1Z0', 'GST Dealer', 0, 0, 'D', 0, 0), "
            "(9002, 'Gujarat Dealer', 17, 'Sundry Creditors', 17, '24', '24ABCDE1234F1Z6', 'GST Dealer', 0, 0, 'C', 0, 0), "
            "(9003, 'Delhi Walkin', 16, 'Sundry Debtors', 16, '07', '', 'Un-Registered Person', 0, 0, 'D', 0, 0), "
            "(9004, 'Goa Composition', 16, 'Sundry Debtors', 16, '30', '', 'Composition Dealer', 0, 0, 'D', 0, 0), "
            "(9005, 'Local Walkin', 17, 'Sundry Creditors', 17, '27', '', 'Un-Registered Person', 0, 0, 'C', 0, 0), "
            "(9101, 'Shop Rent', 25, 'Indirect Expenses', 25, '', '', '', 0, 0, 'D', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(701, 'GST Sale', 'Taxable', '')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                       "(711, 'GST Purchase', 'Taxable'), (712, 'URD Purchase', 'Unregistered Dealer')"));
        // Emptied first, so that ids 61 to 65, which the Slab enum repeats, cannot meet rows
        // already there.
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        // Every slab but 61 has zero rates, so ZeroTaxType alone tells an exempt supply from a nil
        // rated, zero rated or non-GST one.
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
            "AdditionalTaxPercentage, OT6, TaxCategory, ZeroTaxType) VALUES "
            "(61, 'GST 18%', 9, 9, 18, 0, 'GST', 'Goods', ''), (62, 'Exempt', 0, 0, 0, 0, 'GST', 'Goods', 'Exempt'), "
            "(63, 'Nil', 0, 0, 0, 0, 'GST', 'Goods', 'Nil Rated'), (64, 'Zero', 0, 0, 0, 0, 'GST', 'Goods', 'Zero Rated'), "
            "(65, 'Non GST', 0, 0, 0, 0, 'GST', 'Goods', 'Non GST')"));
    }

    // Posts one GST voucher of one line; gives its id.
    qint64 post(const char *kind, const char *party, const char *series, int slab, const Tax &t, const QDate &date,
                qint64 head = 0)
    {
        using namespace GstVouchers;
        GstVoucherDraft d;
        d.entryKind = QString::fromLatin1(kind);
        d.partyName = QString::fromLatin1(party);
        d.saleTypeName = QString::fromLatin1(series);
        d.billNo = QStringLiteral("B/%1").arg(++m_bill);
        d.date = date;
        d.paymentTerms = QStringLiteral("Credit");
        d.roundBillTotal = QStringLiteral("N");
        GstLine l;
        l.vatSlabId = QString::number(slab);
        l.slabName = QStringLiteral("Slab");
        l.hsnCode = QStringLiteral("6203");
        l.taxableAmt = AmountText::ToPaise(t.taxable);
        // The rates the worked amounts stand for, so that the line's tax
        // follows its rates as the save demands (9 + 9 or 18 % where the
        // example names none; none on a line without tax).
        const auto rateOf = [&t](double amount) {
            // Works a rate back from the amounts: 900 on 10,000 gives 9. A line with no taxable
            // value gets 0 instead of a division by zero.
            return t.taxable ? Round15(amount * 100 / t.taxable) : 0.0;
        };
        const bool taxed = t.sgst || t.cgst || t.igst || t.cess;
        // {5000, 900} gives IGST 18 from its amount, while SGST falls back to 9 and CGST copies
        // it, so the SGST rate has to be set first. {700} has no tax and keeps all three at 0.
        l.sgstRate = t.sgst ? rateOf(t.sgst) : taxed ? 9 : 0;
        l.cgstRate = t.cgst ? rateOf(t.cgst) : l.sgstRate;
        l.igstRate = t.igst ? rateOf(t.igst) : taxed ? 18 : 0;
        l.sgstAmt = AmountText::ToPaise(t.sgst);
        l.cgstAmt = AmountText::ToPaise(t.cgst);
        l.igstAmt = AmountText::ToPaise(t.igst);
        l.cessRate = t.cess ? rateOf(t.cess) : 0;
        l.cessAmt = AmountText::ToPaise(t.cess);
        l.taxRate = l.igstRate;
        // For {10000, 0, 900, 900, 10, 2.5} this is 1,812.50, special cess included, and the net
        // amount below becomes 11,812.50.
        const double tax = Round2(t.sgst + t.cgst + t.igst + t.cess + t.specialCess);
        l.taxAmt = AmountText::ToPaise(tax);
        if (t.specialCess)
            l.specialCessAmt = AmountText::ToPaise(t.specialCess);
        l.netAmt = AmountText::ToPaise(t.taxable + tax);
        // A credit note belongs to the sales side and a debit note to the purchase side, so
        // Purchase Return and Debit Note fall through to account 5.
        const bool sales = d.entryKind == QLatin1String("Sale") || d.entryKind == QLatin1String("Sale Return") ||
                           d.entryKind == QLatin1String("Credit Note");
        const bool expense = d.entryKind == QLatin1String("Exp. Voucher");
        const qint64 account = head ? head : (expense ? 9101 : (sales ? 4 : 5));
        l.accountId = QString::number(account);
        l.accountName = account == 9101 ? QStringLiteral("Shop Rent") : (sales ? QStringLiteral("Sales") : QStringLiteral("Purchase"));
        d.lines.push_back(l);
        // The line was pushed straight into the list, so the totals have to be worked out here,
        // before the save.
        TotalSum(d);
        Totalcharges(d);
        GstSaveContext c;
        c.companyStateCode = c.companyStateCodeText = QStringLiteral("27");
        c.companyCountry = QStringLiteral("India");
        c.yearStart = QDate(2024, 4, 1);
        c.yearEnd = QDate(2026, 3, 31);
        c.userId = QStringLiteral("1");
        c.userName = QStringLiteral("Admin");
        const GstSaveOutcome o = SaveGstVoucher(gCompanyDb, d, c);
        // A refusal fails the test without stopping it, and the message carries the save's own
        // reason.
        EXPECT_TRUE(o.saved) << kind << ": " << o.refusal.toStdString();
        return o.voucherId;
    }

    // The financial year of the window and the period pickers.
    void useYear(int startYear)
    {
        // For 2024 this gives 1 April 2024 to 31 March 2025 and the code 2425. The update below
        // has no WHERE, so it moves every row of FinancialYear.
        gFYStart = QDate(startYear, 4, 1);
        gFYEnd = QDate(startYear + 1, 3, 31);
        gFYStartYear = QString::number(startYear);
        gFYEndYear = QString::number(startYear + 1);
        gFYCode = gFYStartYear.mid(2) + gFYEndYear.mid(2);
        gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET StartDate = ?, EndDate = ?"),
                        {DbValue::isoDate(gFYStart), DbValue::isoDate(gFYEnd)});
    }

    // One VAT row written directly: values no voucher screen makes (three
    // decimals, Null columns, odd kind spellings).
    void vatRow(const QString &kind, const QVariant &zeroTaxType, const QVariant &taxationType, const QString &region,
                const QDate &date, const Tax &t, const QString &inputTaxCredit = QStringLiteral("Y"),
                const QString &stateCode = QStringLiteral("27"), qint64 party = 9001)
    {
        // A special cess of 0 is stored as Null, while the other amounts are stored as 0.
        gCompanyDb.exec(QStringLiteral("INSERT INTO VAT (VoucherID, TransactionType, ZeroTaxType, TaxationType, Region, "
                                       "InputTaxCredit, StateCode, PartyID, EntryDate, TaxableAmt, IGSTAmount, "
                                       "CGSTAmount, SGSTAmount, AdditionalTaxAmount, SpecialCessAmt, TaxSystem) "
                                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'GST')"),
                        {++m_directId, kind, zeroTaxType, taxationType, region, inputTaxCredit, stateCode, party,
                         DbValue::isoDate(date), t.taxable, t.igst, t.cgst, t.sgst, t.cess,
                         t.specialCess == 0 ? QVariant() : QVariant(t.specialCess)});
    }

    // A voucher of every kind the return reports, in the given month.
    void everyKind(const QDate &d)
    {
        // Taxable sales come to 17,000, or 15,500 once the sale return and the credit note are
        // taken off, with IGST 900 + 360 - 90 = 1,170 and CGST and SGST 900 - 90 = 810 each.
        post("Sale", "Local Dealer", "GST Sale", Taxable, {10000, 0, 900, 900, 10, 2.5}, d);
        post("Sale", "Delhi Walkin", "GST Sale", Taxable, {5000, 900}, d);
        post("Sale", "Goa Composition", "GST Sale", Taxable, {2000, 360}, d);
        post("Sale", "Gujarat Dealer", "GST Sale", Zero, {3000, 0}, d);
        post("Sale", "Local Dealer", "GST Sale", Exempt, {700}, d);
        post("Sale", "Local Dealer", "GST Sale", Nil, {300}, d);
        post("Sale", "Local Dealer", "GST Sale", NonGst, {450}, d);
        post("Sale Return", "Local Dealer", "GST Sale", Taxable, {1000, 0, 90, 90}, d);
        post("Credit Note", "Delhi Walkin", "GST Sale", Taxable, {500, 90}, d);
        // Purchases on the ordinary series at 18 %, less the return and the debit note, are 8,000
        // + 4,000 - 400 - 100 = 11,500, with IGST 702 and CGST and SGST 684 each. The two Local
        // Walkin bills under reverse charge add 2,100 with 189 each.
        post("Purchase", "Local Dealer", "GST Purchase", Taxable, {8000, 0, 720, 720, 5}, d);
        post("Purchase", "Gujarat Dealer", "GST Purchase", Taxable, {4000, 720}, d);
        post("Purchase", "Local Walkin", "URD Purchase", Taxable, {1500, 0, 135, 135}, d);
        post("Exp. Voucher", "Local Walkin", "URD Purchase", Taxable, {600, 0, 54, 54}, d);
        post("Exp. Voucher", "Local Dealer", "GST Purchase", Exempt, {1200}, d);
        post("Purchase", "Gujarat Dealer", "GST Purchase", Nil, {2500}, d);
        post("Purchase", "Local Dealer", "GST Purchase", NonGst, {350}, d);
        post("Purchase", "Gujarat Dealer", "GST Purchase", NonGst, {650}, d);
        post("Purchase Return", "Local Dealer", "GST Purchase", Taxable, {400, 0, 36, 36}, d);
        post("Debit Note", "Gujarat Dealer", "GST Purchase", Taxable, {100, 18}, d);
    }

private:
    // GoogleTest makes a new object for each test, so both counters start afresh there.
    int m_bill = 0;
    qint64 m_directId = 900000;
};

}  // namespace gstr3b_fixture
