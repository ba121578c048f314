// Every bill the program ships a layout for, staged by its own print routine
// for a firm with a GSTIN and printed through the shipped layout: the order
// bill, the purchase and the stock receipt, the GST voucher of every kind,
// the quick receipt and payment slips, each for a party of the firm's state
// and one of another. The printed text holds the firm's GSTIN beside its
// label (never the VAT number), the bill's title, the taxes of the bill's
// place of supply with their figures, the total with its paise and the total
// in words.

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <functional>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modAmountInWords.h"
#include "printing/OrderBillBuffer.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/ReportLayouts.h"
#include "purchases/PurchaseBillList.h"
#include "purchases/PurchaseDraft.h"
#include "support/TestEnv.h"
#include "vouchers/GstLineFigures.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherPrint.h"
#include "vouchers/QuickVoucherPrint.h"

#include <gtest/gtest.h>

namespace bill_prints_test {

// The GSTIN and the VAT number differ on purpose, so the tests can tell which of the two a layout
// prints as the firm's number. The firm and the local party share the prefix 29 and the other
// party has 27, matching the state codes that SetUp stores.
const QString kFirmGstin = QStringLiteral("29ABCDE1234F1Z5");
const QString kFirmVatNo = QStringLiteral("29100200300");
const QString kLocalGstin = QStringLiteral("29AAACA1111A1Z1");
const QString kOtherGstin = QStringLiteral("27AAACM2222B1Z2");

// One buyer or supplier. The id and name must equal the Account row that SetUp inserts, since the
// staging functions pass them on as they are; otherState decides which taxes a bill is given and
// which ones the tests expect.
struct Party {
    qint64 id;
    const char *name;
    bool otherState;
};
const Party kLocal{9101, "Asha Textiles", false};
const Party kOther{9102, "Mehta Fabrics", true};

// The figures of every bill: a crore-sized line and one with paise.
const char *const kTaxable = "9001234.50";
// The four figures belong together: 12 % of 9001234.50 is 1080148.14, half of that is 540074.07,
// and 9001234.50 + 1080148.14 gives 10081382.64. Changing one means changing the others, and the
// two lines in stageGstVoucher that add up to them.
const char *const kHalfTax = "540074.07";
const char *const kTax = "1080148.14";
const char *const kTotal = "10081382.64";

// What one printed bill reads.
struct Printed {
    // Holds the entries of the pages one after another. The lookups below compare x and y without
    // regard to the page, so positions only mean something for a bill of one page, which the tests
    // check.
    Report::PaintLog log;
    QString text;  // every run, one blank between, blanks folded
    int pages = 0;
    // Matches a whole run after trimming, not a part of one: "Tax" is not found in a run reading
    // "Taxable". Text that a layout may wrap over several runs has to be looked for in text
    // instead.
    bool has(const QString &run) const
    {
        for (const auto &e : log)
            if (e.text.trimmed() == run)
                return true;
        return false;
    }
    // The runs printed on the line of each run reading label, right of it.
    QStringList rightOf(const QString &label) const
    {
        // Gives one entry for each label found, in paint order, so callers can take value(0) for
        // the first label and value(1) for the second. The entry is the nearest text run to the
        // right whose y lies less than 1.0 from the label's.
        QStringList out;
        for (const auto &l : log) {
            if (l.kind != QLatin1String("T") || l.text.trimmed() != label)
                continue;
            // Points into log, which is not changed during the search. A candidate replaces the
            // best one only when its x is smaller, so of runs at x 40 and x 70 beside a label at x
            // 20 the one at 40 is kept.
            const Report::PaintLogEntry *best = nullptr;
            for (const auto &e : log)
                if (e.kind == QLatin1String("T") && std::abs(e.y - l.y) < 1.0 && e.x > l.x &&
                    (!best || e.x < best->x))
                    best = &e;
            // A label with nothing to its right still adds an empty string; without it the later
            // entries would move up and value(1) would no longer belong to the second label.
            out << (best ? best->text.trimmed() : QString());
        }
        return out;
    }
};

// Trims the ends and turns each stretch of white space into one blank. The printed text and the
// expected amount in words both pass through it, so a sentence broken over two runs still compares
// equal.
QString folded(const QString &s)
{
    return s.simplified();
}

Printed printLayout(const QString &layoutName, const QString &png)
{
    // Prints what is in gCatalogDb at this moment, so the bill's staging function has to run
    // first. The layout is resolved by name and loaded, its data read, the document divided into
    // pages and each page painted to an image with a log of its runs.
    const Report::Layout layout = Report::LoadLayout(ReportLayouts::Resolve(layoutName));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    Printed p;
    p.pages = int(doc.pages.size());
    QStringList runs;
    for (int i = 0; i < p.pages; ++i) {
        Report::PaintLog log;
        const QImage img = Report::RenderPage(doc, i, 1.0, &log);
        // Only the first page is kept as a picture, under the test output folder, for looking at
        // by eye; the checks read the log and not the image.
        if (i == 0)
            img.save(QDir(TestOutputDir()).filePath(png + QStringLiteral(".png")));
        // Each page fills a log of its own, which is then appended. Entries of other kinds stay in
        // the log, but only those of kind "T" go into the text.
        for (const auto &e : log) {
            p.log.push_back(e);
            if (e.kind == QLatin1String("T"))
                runs << e.text;
        }
    }
    p.text = folded(runs.join(QLatin1Char(' ')));
    return p;
}

class BillPrintsTest : public CompanyTest {
protected:
    // Puts in the firm, the two parties and the two bill types that the staging functions refer to
    // by id or by name. A test that needs more, such as items or PINs, adds it in its own body.
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The UPDATE below changes existing rows only and would do nothing on an empty table, so a
        // row is put in first when there is none.
        if (gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Company")).toInt() == 0)
            gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName) VALUES ('x')"));
        // The bound values go in this order: the VAT number into TINNo, the GSTIN into DutyType. A
        // layout that took the firm's number from TINNo would fail the first test. SubName holds
        // the state code 29.
        gCompanyDb.exec(QStringLiteral("UPDATE Company SET CompanyName = 'Kiran Tailors', Address = 'Shop 4 MG Road', "
                                       "Address2 = 'Gandhi Nagar', City = 'Bengaluru', phone = '080-2222', "
                                       "mobile = '9845000000', TINNo = ?, DutyType = ?, ITPAN = 'ABCDE1234F', "
                                       "email = 'kiran@example.com', SubName = '29'"),
                        {kFirmVatNo, kFirmGstin});
        // OT23 holds the party's state code and OT21 its GSTIN. Address2 and OT24 are left out
        // here; the later tests fill them where a second address line or a PIN matters.
        gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, Address, City, "
                                       "State, OT23, OT21, mobile) VALUES "
                                       "(?, ?, 16, '12 Residency Road', 'Bengaluru', 'Karnataka', '29', ?, '9000000001'), "
                                       "(?, ?, 16, '7 Linking Road', 'Mumbai', 'Maharashtra', '27', ?, '9000000002')"),
                        {kLocal.id, QString::fromLatin1(kLocal.name), kLocalGstin, kOther.id,
                         QString::fromLatin1(kOther.name), kOtherGstin});
        // The staging functions name these types as 'GST Sale' and 'GST Purchase' in their drafts,
        // so a type renamed here has to be renamed there too.
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, InputTaxCredit, "
                                       "Region, OT4) VALUES (901, 'GST Sale', 'Taxable', 'Y', 'Local', 'TAX INVOICE')"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType, "
                                       "InputTaxCredit, Region, OT4) VALUES (902, 'GST Purchase', 'Taxable', 'Y', 'Local', '')"));
    }
};

// ---- Each bill staged by its own routine ------------------------------------

void stageOrder(const Party &p)
{
    // The order is filled with finished figures, nothing being worked out on the way. Its one line
    // carries the tax as a single amount with its rate; the split into SGST, CGST and IGST is
    // given in the totals only.
    OrderBillBuffer::Order o;
    o.date = QDate(2025, 12, 26);
    o.partyName = QString::fromLatin1(p.name);
    o.accountId = p.id;
    o.partyHasGstin = true;
    o.billNo = QStringLiteral("O-12");
    o.vchNo = QStringLiteral("12");
    o.totalBasic = QString::fromLatin1(kTaxable);
    o.totalTaxable = QString::fromLatin1(kTaxable);
    o.totalTax = QString::fromLatin1(kTax);
    // Within the state the tax is halved, 540074.07 each for SGST and CGST, and IGST is 0. Across
    // states the whole 1080148.14 is IGST and the other two are 0. Either way the parts add up to
    // totalTax.
    o.totalSgst = p.otherState ? QStringLiteral("0") : QString::fromLatin1(kHalfTax);
    o.totalCgst = p.otherState ? QStringLiteral("0") : QString::fromLatin1(kHalfTax);
    o.totalIgst = p.otherState ? QString::fromLatin1(kTax) : QStringLiteral("0");
    o.netAmount = QString::fromLatin1(kTotal);
    // Nothing has been received, so the balance equals the net amount and the total may be printed
    // from either field.
    o.receipt = QStringLiteral("0");
    o.balance = QString::fromLatin1(kTotal);
    OrderBillBuffer::Line l;
    l.kind = QStringLiteral("S");
    l.itemName = QStringLiteral("Silk Sarees");
    l.qty = QStringLiteral("1");
    l.price = QString::fromLatin1(kTaxable);
    l.taxRate = QStringLiteral("12");
    l.taxAmt = QString::fromLatin1(kTax);
    l.amount = QString::fromLatin1(kTotal);
    l.taxableAmt = QString::fromLatin1(kTaxable);
    l.itemId = QStringLiteral("1");
    l.transactionId = QStringLiteral("1");
    o.lines = {l};
    // Writes the bill into gCatalogDb, the database from which printLayout and printPdf take their
    // snapshot.
    OrderBillBuffer::Stage(gCatalogDb, gCompanyDb, o);
}

void stagePurchase(const Party &p, const QString &kind)
{
    // Serves both the purchase and the stock receipt; the two differ in kind alone, which the test
    // expects to see back in the printed title.
    Purchases::PurchaseDraft b;
    b.kind = kind;
    b.date = QDate(2025, 12, 26);
    b.accountName = QString::fromLatin1(p.name);
    b.accountId = QString::number(p.id);
    b.purchaseTypeName = QStringLiteral("GST Purchase");
    b.billNo = QStringLiteral("MF/88");
    b.vchNo = QStringLiteral("4");
    Purchases::PurchaseLine l;
    l.itemName = QStringLiteral("Silk Sarees");
    l.qty = 1.0;
    // The price stays a plain number, while the money fields after it go through
    // AmountText::ToPaise. Mixing the two would put an amount out of scale.
    l.price = Val(QString::fromLatin1(kTaxable));
    l.taxableAmt = AmountText::ToPaise(Val(QString::fromLatin1(kTaxable)));
    l.tax = AmountText::ToPaise(Val(QString::fromLatin1(kTax)));
    l.amount = AmountText::ToPaise(Val(QString::fromLatin1(kTotal)));
    b.lines = {l};
    Purchases::PurchaseTotals &t = b.totals;
    // Turns one of the text figures into the form the totals take, by the same two steps as the
    // line's amounts above, so line and totals agree to the paisa.
    const auto paise = [](const char *amount) { return AmountText::ToPaise(Val(QString::fromLatin1(amount))); };
    t.figured = true;
    t.basicAmount = paise(kTaxable);
    // The same split as on the order: halves for SGST and CGST within the state, the whole tax as
    // IGST across states.
    t.totalSgst = p.otherState ? 0 : paise(kHalfTax);
    t.totalCgst = p.otherState ? 0 : paise(kHalfTax);
    t.totalIgst = p.otherState ? paise(kTax) : 0;
    t.totalAmount = paise(kTotal);
    Purchases::StagePurchaseBill(gCatalogDb, gCompanyDb, b);
}

void stageGstVoucher(const Party &p, const QString &kind)
{
    using namespace GstVouchers;
    // Unlike the order and the purchase, this draft gets its lines only. Its totals come from the
    // voucher code itself, so the printed sums also test that adding up.
    GstVoucherDraft d;
    d.entryKind = kind;
    d.partyName = QString::fromLatin1(p.name);
    d.accountId = QString::number(p.id);
    // The region has to agree with the tax fields filled on the lines below: "Central" goes with
    // IGST, "Local" with SGST and CGST.
    d.partyRegion = p.otherState ? QStringLiteral("Central") : QStringLiteral("Local");
    d.date = QDate(2025, 12, 26);
    d.billNo = QStringLiteral("KT/7");
    // The result of FindEntryKind is used straight away, so kind must be one that it knows. Sales
    // kinds take the sale type from SetUp, the rest the purchase type.
    d.saleTypeName = FindEntryKind(kind)->side == Side::Sales ? QStringLiteral("GST Sale") : QStringLiteral("GST Purchase");
    // Rounding is switched off because the test looks for 10081382.64 with its paise; a total
    // rounded to whole rupees would not match.
    d.roundBillTotal = QStringLiteral("N");
    // A crore-sized line and one with paise: 9000000 + 1234.50 at 12 %.
    const struct {
        // The two lines add up to the shared figures: 9000000.00 + 1234.50 = 9001234.50 taxable,
        // 540000.00 + 74.07 = 540074.07 half tax, 1080000.00 + 148.14 = 1080148.14 tax and
        // 10080000.00 + 1382.64 = 10081382.64 in all.
        const char *taxable, *half, *tax, *net;
    } lines[] = {{"9000000.00", "540000.00", "1080000.00", "10080000.00"}, {"1234.50", "74.07", "148.14", "1382.64"}};
    for (const auto &v : lines) {
        GstLine l;
        l.slabName = QStringLiteral("GST 12%");
        l.description = QStringLiteral("Silk Sarees");
        l.hsnCode = QStringLiteral("5007");
        l.taxableAmt = GstLineFigures::Money(v.taxable);
        // Only the fields of the taxes that apply are set; the others keep the state of a new
        // GstLine. The combined rate and amount after this block are the same for both parties.
        if (p.otherState) {
            l.igstRate = 12;
            l.igstAmt = GstLineFigures::Money(v.tax);
        } else {
            l.sgstRate = l.cgstRate = 6;
            l.sgstAmt = l.cgstAmt = GstLineFigures::Money(v.half);
        }
        l.taxRate = 12;
        l.taxAmt = GstLineFigures::Money(v.tax);
        l.netAmt = GstLineFigures::Money(v.net);
        d.lines.push_back(l);
    }
    // The draft is summed and its charges worked out after the last line is added and before
    // GetPrintRecord stages it, since nothing here fills the totals by hand.
    TotalSum(d);
    Totalcharges(d);
    GetPrintRecord(gCatalogDb, gCompanyDb, d);
}

void stageSlip(const Party &p, const QString &kind)
{
    // A slip is staged from a row of the day's list, which names the party by its account name and
    // carries no account id. With a discount of 0.00 the cash equals the total.
    QuickVoucher::DayRow r;
    r.voucherId = 77;
    r.recNo = QStringLiteral("R-5");
    r.account = QString::fromLatin1(p.name);
    r.total = QString::fromLatin1(kTotal);
    r.discount = QStringLiteral("0.00");
    r.cash = QString::fromLatin1(kTotal);
    QuickVoucherPrint::StageSlips(gCatalogDb, gCompanyDb, {QDate(2025, 12, 26), kind, QStringLiteral("Cash"), QStringLiteral("ADMIN")},
                                  {{0, r}});
}

// ---- The table ----------------------------------------------------------------

struct BillCase {
    // One bill to print: how to stage it, through which layout, and which of the checks apply to
    // it. The three flags switch checks off for bills that do not print the matter in question.
    QString name;  // also the picture's name
    QString layout;
    std::function<void(const Party &)> stage;
    QString title;
    bool taxes;         // a tax bill: its taxes by kind are printed
    bool splitsTaxes;   // only the kinds of the bill's place of supply are printed
    bool showsParty;    // the party's GSTIN is printed
};

// Builds 13 cases: two order sizes, purchase, stock receipt, seven GST voucher kinds and two
// slips. The test prints each for both parties, which makes 26 bills.
std::vector<BillCase> billCases()
{
    std::vector<BillCase> cases;
    for (const char *layout : {"Order A4", "Order A5"})
        cases.push_back({QString::fromLatin1(layout), QString::fromLatin1(layout) + QStringLiteral(".rpt"), stageOrder,
                         QStringLiteral("TAX INVOICE"), true, false, true});
    cases.push_back({QStringLiteral("Purchase A4"), QStringLiteral("Purchase A4.rpt"),
                     [](const Party &p) { stagePurchase(p, QStringLiteral("Purchase")); }, QStringLiteral("PURCHASE"), true,
                     false, true});
    cases.push_back({QStringLiteral("Stock Receive A4"), QStringLiteral("Stock Receive A4.rpt"),
                     [](const Party &p) { stagePurchase(p, QStringLiteral("Stock Receive")); },
                     QStringLiteral("STOCK RECEIVE"), true, false, true});
    // The title depends on the kind, though the layout is the same for all seven. Two kinds may
    // share a title: "Sale Return" and "Credit Note" both print CREDIT NOTE.
    const struct {
        const char *kind, *title;
    } gstKinds[] = {{"Sale", "TAX INVOICE"},           {"Sale Return", "CREDIT NOTE"},
                    {"Credit Note", "CREDIT NOTE"},    {"Purchase", "PURCHASE VOUCHER"},
                    {"Purchase Return", "DEBIT NOTE"}, {"Debit Note", "DEBIT NOTE"},
                    {"Exp. Voucher", "EXPENSE VOUCHER"}};
    for (const auto &k : gstKinds) {
        // A QString of its own for each turn, captured by value below, because the stage function
        // is called long after this loop has ended.
        const QString kind = QString::fromLatin1(k.kind);
        cases.push_back({QStringLiteral("GST Voucher A4 ") + kind, QStringLiteral("GST Voucher A4.rpt"),
                         [kind](const Party &p) { stageGstVoucher(p, kind); }, QString::fromLatin1(k.title), true, true,
                         true});
    }
    for (const char *kind : {"Quick Receipt", "Quick Payment"}) {
        const QString k = QString::fromLatin1(kind);
        // A slip shows neither taxes nor the party's GSTIN, so its three flags are false and the
        // test stops after the total and its words.
        cases.push_back({k + QStringLiteral(" slip"), QuickVoucherPrint::kSlipLayout,
                         [k](const Party &p) { stageSlip(p, k); },
                         k.endsWith(QLatin1String("Receipt")) ? QStringLiteral("RECEIPT") : QStringLiteral("PAYMENT"), false,
                         false, false});
    }
    return cases;
}

TEST_F(BillPrintsTest, EveryBillNamesItsFirmByItsGstinWithItsTitleTaxesAndTotals)
{
    // Worked out once, as the total is the same on each bill, and folded like the printed text so
    // that line breaks in the words do not matter.
    const QString words = folded(AmountInWords(QString::fromLatin1(kTotal)));
    for (const BillCase &c : billCases()) {
        for (const Party &party : {kLocal, kOther}) {
            // Works on a copy of the name, as replace and remove change the string they are called
            // on. "GST Voucher A4 Exp. Voucher" for the local party becomes
            // GST_Voucher_A4_Exp_Voucher_local, which also labels a failure.
            const QString picture = QString(c.name).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('.')) +
                                    (party.otherState ? QStringLiteral("_interstate") : QStringLiteral("_local"));
            SCOPED_TRACE(picture.toStdString());
            // Staging comes before printing, as the print reads only what has been staged. It is
            // repeated for each party because the tax split and the party's details change.
            c.stage(party);
            const Printed p = printLayout(c.layout, QStringLiteral("bill_") + picture);
            EXPECT_EQ(p.pages, 1);
            // The firm's GSTIN beside the first "GSTIN" label, the VAT number nowhere.
            QStringList gstin = p.rightOf(QStringLiteral("GSTIN :"));
            gstin += p.rightOf(QStringLiteral("GSTIN"));
            EXPECT_EQ(gstin.value(0), kFirmGstin) << p.text.toStdString();
            // Searched in the whole text and not as a run, so the VAT number is also found inside
            // a longer run.
            EXPECT_FALSE(p.text.contains(kFirmVatNo)) << p.text.toStdString();
            if (c.showsParty)
                EXPECT_TRUE(p.text.contains(party.otherState ? kOtherGstin : kLocalGstin)) << p.text.toStdString();
            EXPECT_TRUE(p.has(c.title)) << p.text.toStdString();
            // The total with its paise, the total in words.
            EXPECT_TRUE(p.has(QString::fromLatin1(kTotal))) << p.text.toStdString();
            // The words may wrap over several runs, hence a search in the joined text; the figures
            // above must each stand as one run.
            EXPECT_TRUE(p.text.contains(words)) << words.toStdString() << " in " << p.text.toStdString();
            if (!c.taxes)
                continue;
            // From here on only tax bills are checked; the slips have left the loop turn already.
            EXPECT_TRUE(p.has(QString::fromLatin1(kTaxable))) << p.text.toStdString();
            // The taxes of the place of supply with their figures: IGST across
            // states, CGST and SGST within one.
            const QStringList charged = party.otherState ? QStringList{QStringLiteral("IGST")}
                                                         : QStringList{QStringLiteral("CGST"), QStringLiteral("SGST")};
            const QStringList other = party.otherState ? QStringList{QStringLiteral("CGST"), QStringLiteral("SGST")}
                                                       : QStringList{QStringLiteral("IGST")};
            // Across states the one IGST figure is 1080148.14; within the state CGST and SGST each
            // show 540074.07. The figure must stand right beside the tax's name, not just
            // somewhere on the bill.
            const QString figure = QString::fromLatin1(party.otherState ? kTax : kHalfTax);
            for (const QString &kind : charged)
                EXPECT_TRUE(p.rightOf(kind).contains(figure)) << kind.toStdString() << " in " << p.text.toStdString();
            // Asked of the GST voucher only. The order, purchase and stock receipt cases have
            // splitsTaxes false, so a heading for a tax that does not apply is accepted there.
            if (c.splitsTaxes)
                for (const QString &kind : other)
                    EXPECT_FALSE(p.text.contains(kind)) << kind.toStdString() << " in " << p.text.toStdString();
            if (c.splitsTaxes)
                EXPECT_FALSE(p.has(QStringLiteral("Tax"))) << "one tax column instead of its kinds";
        }
    }
}


// ---- Tax invoices -------------------------------------------------------------

// Every shipped bill that is a tax invoice, printed to PDF and read back from
// what was painted on the PDF's pages: a line of goods (HSN 5407) and one of
// a service (SAC 998821), for a party of the firm's state and one of another.
// Each carries per line the description as sold, its HSN or SAC code, its
// quantity, rate, taxable value and each tax with its rate; the firm's whole
// address with its PIN, its GSTIN and state; the party's address without a
// blank line for an empty second line, its GSTIN beside its label, its state
// and the place of supply with its code; the totals, the total in words and
// the signatory's line, every run inside the page.

struct InvoiceLine {
    // One line of an invoice as text, the way it is expected in print. half is the amount of CGST
    // and of SGST each, tax the two together or the IGST, and amount is taxable plus tax.
    const char *item, *hsn, *unit, *qty, *rate, *taxable, *half, *tax, *amount;
};
// The first line is 2 x 1250.00 = 2500.00 at 12 %, the second 1 x 1000.00 at 18 %. Together:
// taxable 3500, tax 300 + 180 = 480, halves 150 + 90 = 240, total 3980. The order's totals and the
// test's expectations repeat these sums and must follow a change here.
const InvoiceLine kInvoiceLines[] = {
    {"Kurta", "5407", "PCS", "2", "1250.00", "2500.00", "150.00", "300.00", "2800.00"},
    {"Bulk alteration work", "998821", "JOB", "1", "1000.00", "1000.00", "90.00", "180.00", "1180.00"},
};

void stageInvoiceOrder(const Party &p)
{
    OrderBillBuffer::Order o;
    o.date = QDate(2025, 12, 26);
    o.partyName = QString::fromLatin1(p.name);
    o.accountId = p.id;
    o.partyHasGstin = true;
    o.region = p.otherState ? QStringLiteral("Central") : QStringLiteral("Local");
    o.billNo = QStringLiteral("O-12");
    o.vchNo = QStringLiteral("12");
    // The totals are given without decimals, while the test looks for 3500.00 and 3980.00, so the
    // paise have to be added on the way to paper.
    o.totalBasic = o.totalTaxable = QStringLiteral("3500");
    o.totalTax = QStringLiteral("480");
    o.totalSgst = o.totalCgst = p.otherState ? QStringLiteral("0") : QStringLiteral("240");
    o.totalIgst = p.otherState ? QStringLiteral("480") : QStringLiteral("0");
    o.netAmount = o.balance = QStringLiteral("3980");
    o.totalQty = QStringLiteral("3");
    int n = 0;
    for (const InvoiceLine &v : kInvoiceLines) {
        OrderBillBuffer::Line l;
        l.kind = n == 0 ? QStringLiteral("S") : QStringLiteral("O");
        l.itemName = QString::fromLatin1(v.item);
        l.qty = QString::fromLatin1(v.qty);
        l.price = QString::fromLatin1(v.rate);
        l.basicAmt = l.taxableAmt = QString::fromLatin1(v.taxable);
        l.taxRate = n == 0 ? QStringLiteral("12") : QStringLiteral("18");
        l.taxAmt = QString::fromLatin1(v.tax);
        // Here the taxes are also split on each line, because the test looks for each line's rate
        // and amount: 12% and 300.00 across states, 6% and 150.00 within the state for the first.
        if (p.otherState) {
            l.igstRate = l.taxRate;
            l.igstAmt = QString::fromLatin1(v.tax);
        } else {
            l.sgstRate = l.cgstRate = n == 0 ? QStringLiteral("6") : QStringLiteral("9");
            l.sgstAmt = l.cgstAmt = QString::fromLatin1(v.half);
        }
        l.amount = QString::fromLatin1(v.amount);
        // The id is taken before n is raised in the next statement: the first line gets item 801
        // and transaction 1, the second 802 and 2. The line itself is given no HSN code or unit;
        // the tests insert Items 801 and 802 with them.
        l.itemId = QString::number(801 + n);
        l.transactionId = QString::number(++n);
        o.lines << l;
    }
    OrderBillBuffer::Stage(gCatalogDb, gCompanyDb, o);
}

void stageInvoiceVoucherOf(const Party &p, const QString &kind, const QString &originalNo, const QDate &originalDate)
{
    using namespace GstVouchers;
    // Stages a voucher of the given kind with the same two lines. originalNo and originalDate name
    // the invoice that a note corrects; an empty number or a null date stands for one not given.
    GstVoucherDraft d;
    d.entryKind = kind;
    d.originalInvoiceNo = originalNo;
    d.originalInvoiceDate = originalDate;
    d.partyName = QString::fromLatin1(p.name);
    d.accountId = QString::number(p.id);
    d.partyRegion = p.otherState ? QStringLiteral("Central") : QStringLiteral("Local");
    d.date = QDate(2025, 12, 26);
    d.billNo = QStringLiteral("KT/7");
    d.saleTypeName = QStringLiteral("GST Sale");
    d.roundBillTotal = QStringLiteral("N");
    int n = 0;
    for (const InvoiceLine &v : kInvoiceLines) {
        GstLine l;
        l.slabName = n == 0 ? QStringLiteral("GST 12%") : QStringLiteral("GST 18%");
        // The line as the list shows it: the description and its head.
        l.description = LineDescription(QString::fromLatin1(v.item), QStringLiteral("Sales"));
        // The posting head is given here as well as inside the description. The test demands that
        // "(Sales)" does not reach the paper, so the print has to leave the head out of the
        // description.
        l.accountName = QStringLiteral("Sales");
        l.hsnCode = QString::fromLatin1(v.hsn);
        // The quantity goes into the field named unit. The voucher line gets no PCS or JOB at all,
        // which is why the test does not look for units on this layout.
        l.unit = GstLineFigures::Figure(v.qty);
        l.taxableAmt = GstLineFigures::Money(v.taxable);
        l.taxRate = n == 0 ? 12 : 18;
        if (p.otherState) {
            // Reads taxRate through a dereference, so it has to be set before this block.
            l.igstRate = *l.taxRate;
            l.igstAmt = GstLineFigures::Money(v.tax);
        } else {
            l.sgstRate = l.cgstRate = n == 0 ? 6 : 9;
            l.sgstAmt = l.cgstAmt = GstLineFigures::Money(v.half);
        }
        l.taxAmt = GstLineFigures::Money(v.tax);
        l.netAmt = GstLineFigures::Money(v.amount);
        d.lines.push_back(l);
        ++n;
    }
    TotalSum(d);
    Totalcharges(d);
    GetPrintRecord(gCatalogDb, gCompanyDb, d);
}

void stageInvoiceVoucher(const Party &p)
{
    // A plain sale corrects no other invoice, so the number is empty and the date null.
    stageInvoiceVoucherOf(p, QStringLiteral("Sale"), QString(), QDate());
}

// What a layout printed into a PDF file, read back from the PDF's paint log.
Printed printPdf(const QString &layoutName, const QString &name, double *pageWidth, double *pageHeight)
{
    // Does the same as printLayout but takes the log from the PDF writer, so the checks read what
    // went into the PDF. The page size in millimetres is handed back through the two pointers,
    // which must not be null.
    const Report::Layout layout = Report::LoadLayout(ReportLayouts::Resolve(layoutName));
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
    *pageWidth = doc.widthMm;
    *pageHeight = doc.heightMm;
    Printed p;
    p.pages = int(doc.pages.size());
    Report::WritePdf(doc, QDir(TestOutputDir()).filePath(name + QStringLiteral(".pdf")), &p.log);
    QStringList runs;
    for (const auto &e : p.log)
        if (e.kind == QLatin1String("T"))
            runs << e.text;
    p.text = folded(runs.join(QLatin1Char(' ')));
    // A document without pages has nothing to render; the caller's check on the page count then
    // reports it.
    if (p.pages > 0)
        Report::RenderPage(doc, 0, 1.0).save(QDir(TestOutputDir()).filePath(name + QStringLiteral(".png")));
    return p;
}

TEST_F(BillPrintsTest, EveryTaxInvoiceCarriesTheFieldsOfATaxInvoice)
{
    // ExciseType holds the firm's PIN and EnableSED its state's name. With the city and the code
    // 29 from SetUp they should print as "Bengaluru - 560001" and "Karnataka (29)".
    gCompanyDb.exec(QStringLiteral("UPDATE Company SET ExciseType = '560001', EnableSED = 'Karnataka'"));
    // The local party has an empty second address line and the other a filled one, so the spacing
    // check below covers both an address that must close up and one that must not.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Address2 = '' WHERE AccountID = ?"), {kLocal.id});
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Address2 = 'Bandra West' WHERE AccountID = ?"), {kOther.id});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, HSNCode, PrimaryUnitName) VALUES "
                                   "(801, 'Kurta', '5407', 'PCS'), (802, 'Bulk alteration work', '998821', 'JOB')"));
    const struct {
        const char *layout;
        std::function<void(const Party &)> stage;
        bool units;  // the bill's lines are items with their units
    } bills[] = {{"Order A4.rpt", stageInvoiceOrder, true},
                 {"Order A5.rpt", stageInvoiceOrder, true},
                 {"GST Voucher A4.rpt", stageInvoiceVoucher, false}};
    for (const auto &b : bills) {
        for (const Party &party : {kLocal, kOther}) {
            const QString name = QStringLiteral("invoice_") + QString::fromLatin1(b.layout).remove(QStringLiteral(".rpt")).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                 (party.otherState ? QStringLiteral("_interstate") : QStringLiteral("_local"));
            SCOPED_TRACE(name.toStdString());
            b.stage(party);
            double width = 0, height = 0;
            const Printed p = printPdf(QString::fromLatin1(b.layout), name, &width, &height);
            const std::string all = p.text.toStdString();
            // Stops the whole test, unlike the EXPECT checks, since the position checks that
            // follow make sense on a single page only.
            ASSERT_EQ(p.pages, 1) << all;
            EXPECT_TRUE(p.has(QStringLiteral("TAX INVOICE"))) << all;
            // The supplier: name, both address lines, city with PIN, GSTIN, state.
            for (const char *run : {"Kiran Tailors", "Shop 4 MG Road", "Gandhi Nagar", "Bengaluru - 560001"})
                EXPECT_TRUE(p.has(QString::fromLatin1(run))) << run << " in " << all;
            // The firm's block has to be painted before the party's: the first "GSTIN :" belongs
            // to the firm, and further down the second "State :" is read as the party's. For the
            // local party both states are the same, so only the other party shows a mix-up.
            EXPECT_EQ(p.rightOf(QStringLiteral("GSTIN :")).value(0), kFirmGstin) << all;
            EXPECT_TRUE(p.rightOf(QStringLiteral("State :")).contains(QStringLiteral("Karnataka (29)"))) << all;
            // The recipient: GSTIN beside its label, state, place of supply.
            const QString state = party.otherState ? QStringLiteral("Maharashtra (27)") : QStringLiteral("Karnataka (29)");
            EXPECT_TRUE(p.rightOf(QStringLiteral("GSTIN :")).contains(party.otherState ? kOtherGstin : kLocalGstin)) << all;
            EXPECT_EQ(p.rightOf(QStringLiteral("State :")).value(1), state) << all;
            EXPECT_EQ(p.rightOf(QStringLiteral("Place of Supply :")).value(0), state) << all;
            // The recipient's address, its lines one under the other.
            const QString street = party.otherState ? QStringLiteral("7 Linking Road") : QStringLiteral("12 Residency Road");
            const QString city = party.otherState ? QStringLiteral("Mumbai") : QStringLiteral("Bengaluru");
            // Point at entries of p.log and stay null when nothing matches. The firm's city prints
            // together with its PIN in this test, so a run reading just "Bengaluru" is the
            // party's.
            const Report::PaintLogEntry *streetRun = nullptr, *cityRun = nullptr;
            for (const auto &e : p.log) {
                if (e.text.trimmed() == street)
                    streetRun = &e;
                if (e.text.trimmed() == city)
                    cityRun = &e;
            }
            ASSERT_TRUE(streetRun && cityRun) << all;
            // The distance from street to city is divided by the number of line steps between
            // them. If lines stood 3 mm apart, the local address would give 3, but 6 with a blank
            // line left in, which is over the limit of 4.5.
            const double lines = party.otherState ? 2 : 1;  // Bandra West between them
            const double step = (cityRun->y - streetRun->y) / lines;
            EXPECT_GT(step, 2.0) << all;
            EXPECT_LT(step, 4.5) << "a blank line in the address: " << cityRun->y - streetRun->y;
            if (party.otherState)
                EXPECT_TRUE(p.has(QStringLiteral("Bandra West"))) << all;
            // Each line: as sold (no posting head), HSN or SAC, figures, taxes.
            EXPECT_FALSE(p.text.contains(QStringLiteral("(Sales)"))) << all;
            for (const InvoiceLine &v : kInvoiceLines) {
                SCOPED_TRACE(v.item);
                // The item whole, on one line or wrapped in its column (a wider
                // face wraps a long one), the figures each in a run of its own.
                EXPECT_TRUE(p.has(QString::fromLatin1(v.item)) || p.text.contains(QString::fromLatin1(v.item)))
                    << v.item << " in " << all;
                // Each figure must be a run by itself; a quantity of 2 is not satisfied by the 2
                // in 2500.00.
                for (const char *run : {v.hsn, v.qty, v.rate, v.taxable, v.amount})
                    EXPECT_TRUE(p.has(QString::fromLatin1(run))) << run << " in " << all;
                if (b.units)
                    EXPECT_TRUE(p.has(QString::fromLatin1(v.unit))) << v.unit << " in " << all;
                // The HSN code tells the two lines apart: 5407 is the one at 12 %, split into 6
                // and 6, the other the one at 18 %, split into 9 and 9.
                const bool goods = QString::fromLatin1(v.hsn) == QLatin1String("5407");
                if (party.otherState) {
                    EXPECT_TRUE(p.has(QString::fromLatin1(v.tax))) << all;
                    EXPECT_TRUE(p.has(goods ? QStringLiteral("12%") : QStringLiteral("18%"))) << all;
                } else {
                    EXPECT_TRUE(p.has(QString::fromLatin1(v.half))) << all;
                    EXPECT_TRUE(p.has(goods ? QStringLiteral("6%") : QStringLiteral("9%"))) << all;
                }
            }
            // The taxes of the place of supply by name, and the totals.
            const QStringList named = party.otherState ? QStringList{QStringLiteral("IGST")}
                                                       : QStringList{QStringLiteral("CGST"), QStringLiteral("SGST")};
            // The sums over both lines, beside the tax's name: 300.00 + 180.00 = 480.00 for IGST,
            // 150.00 + 90.00 = 240.00 each for CGST and SGST.
            for (const QString &kind : named)
                EXPECT_TRUE(p.rightOf(kind).contains(party.otherState ? QStringLiteral("480.00") : QStringLiteral("240.00")))
                    << kind.toStdString() << " in " << all;
            for (const QString &kind : party.otherState ? QStringList{QStringLiteral("CGST"), QStringLiteral("SGST")}
                                                        : QStringList{QStringLiteral("IGST")})
                EXPECT_FALSE(p.has(kind)) << kind.toStdString() << " in " << all;
            EXPECT_TRUE(p.has(QStringLiteral("3500.00"))) << all;
            EXPECT_TRUE(p.has(QStringLiteral("3980.00"))) << all;
            EXPECT_TRUE(p.text.contains(folded(AmountInWords(QStringLiteral("3980"))))) << all;
            EXPECT_TRUE(p.has(QStringLiteral("Authorised Signatory"))) << all;
            // Nothing printed off the page.
            for (const auto &e : p.log)
                if (e.kind == QLatin1String("T")) {
                    // A run's right edge is its x plus the width of its text, measured in one face
                    // at size 6 for each run; that edge must lie left of the page's width.
                    EXPECT_GE(e.x, 0.0) << e.text.toStdString();
                    EXPECT_LT(e.x + Report::TextWidthMm({QStringLiteral("DejaVu Sans"), 6}, e.text), width)
                        << e.text.toStdString();
                    EXPECT_LT(e.y, height) << e.text.toStdString();
                }
        }
    }
}

// The buyer's PIN prints after its city on every tax invoice and note, and
// a party without one prints its city alone on the same line; a note names
// the invoice it corrects above its lines, and a note without one (as
// yesterday's notes are) prints as before, with no blank line for it.
TEST_F(BillPrintsTest, TheBuyersPinAndANotesOriginalInvoicePrintWithTheParty)
{
    // The order bills refer to items 801 and 802, so they are needed here too; the vouchers carry
    // their descriptions and codes themselves.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Items (ItemID, ItemName, HSNCode, PrimaryUnitName) VALUES "
                                   "(801, 'Kurta', '5407', 'PCS'), (802, 'Bulk alteration work', '998821', 'JOB')"));
    // Only the other party gets a PIN, so one pass over the parties covers both forms: "Mumbai -
    // 400050" and plain "Bengaluru".
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT24 = '400050' WHERE AccountID = ?"), {kOther.id});
    // Makes a stage function for a note. The inner lambda copies what it captures, since it is
    // called after note has returned; the copied pointers refer to string literals, which last as
    // long as the program.
    const auto note = [](const char *kind, const char *no, const QDate &date) {
        return [=](const Party &p) {
            stageInvoiceVoucherOf(p, QString::fromLatin1(kind), QString::fromLatin1(no), date);
        };
    };
    // One row for each bill to print. The against text is compared in full, so it also fixes the
    // date's form, day first: 5 December 2025 prints as 05-12-2025, and a missing date drops the
    // words "dated" and what follows.
    const struct {
        const char *name, *layout;
        std::function<void(const Party &)> stage;
        const char *title, *against;  // against: the note's line, empty for none
    } bills[] = {
        {"order_a4", "Order A4.rpt", stageInvoiceOrder, "TAX INVOICE", ""},
        {"order_a5", "Order A5.rpt", stageInvoiceOrder, "TAX INVOICE", ""},
        {"voucher_sale", "GST Voucher A4.rpt", stageInvoiceVoucher, "TAX INVOICE", ""},
        {"credit_note", "GST Voucher A4.rpt", note("Credit Note", "KT/3", QDate(2025, 12, 5)), "CREDIT NOTE",
         "Against Invoice No. KT/3 dated 05-12-2025"},
        {"sale_return_typed_no_date", "GST Voucher A4.rpt", note("Sale Return", "OLD-9", QDate()), "CREDIT NOTE",
         "Against Invoice No. OLD-9"},
        {"debit_note", "GST Voucher A4.rpt", note("Purchase Return", "MF/88", QDate(2025, 11, 30)), "DEBIT NOTE",
         "Against Invoice No. MF/88 dated 30-11-2025"},
        {"credit_note_without_invoice", "GST Voucher A4.rpt", note("Credit Note", "", QDate()), "CREDIT NOTE", ""},
    };
    // Where the lines' headings stand on a bill that names no invoice.
    double headingsAt = -1;
    // The order of the rows matters: voucher_sale names no invoice and comes before
    // credit_note_without_invoice, so the plain invoice sets the height of the headings that the
    // note is measured against.
    for (const auto &b : bills) {
        for (const Party &party : {kOther, kLocal}) {
            const QString name = QStringLiteral("pin_") + QString::fromLatin1(b.name) +
                                 (party.otherState ? QStringLiteral("_with_pin") : QStringLiteral("_without_pin"));
            SCOPED_TRACE(name.toStdString());
            b.stage(party);
            double width = 0, height = 0;
            const Printed p = printPdf(QString::fromLatin1(b.layout), name, &width, &height);
            const std::string all = p.text.toStdString();
            ASSERT_EQ(p.pages, 1) << all;
            EXPECT_TRUE(p.has(QString::fromLatin1(b.title))) << all;
            const QString street = party.otherState ? QStringLiteral("7 Linking Road") : QStringLiteral("12 Residency Road");
            const QString city = party.otherState ? QStringLiteral("Mumbai - 400050") : QStringLiteral("Bengaluru");
            const Report::PaintLogEntry *streetRun = nullptr, *cityRun = nullptr, *againstRun = nullptr,
                                        *headings = nullptr;
            // The last match is kept for each pointer. Should the firm's own city also print as
            // plain "Bengaluru", the party's run is the one found as long as it is painted later.
            for (const auto &e : p.log) {
                if (e.text.trimmed() == street)
                    streetRun = &e;
                if (e.text.trimmed() == city)
                    cityRun = &e;
                // Matched by its beginning only, so a line with a wrong number or date is still
                // found and shown in the failure, and a stray one is noticed on bills that should
                // have none.
                if (e.text.trimmed().startsWith(QLatin1String("Against Invoice")))
                    againstRun = &e;
                if (e.text.trimmed() == QLatin1String("Description") || e.text.trimmed() == QLatin1String("Particulars"))
                    headings = &e;
            }
            ASSERT_TRUE(streetRun && cityRun) << city.toStdString() << " in " << all;
            // The city line (with its PIN) right under the street: no blank line.
            EXPECT_GT(cityRun->y - streetRun->y, 2.0) << all;
            // Neither party is given a second address line in this test, so one line step is
            // expected for both and the distance needs no dividing.
            EXPECT_LT(cityRun->y - streetRun->y, 4.5) << all;
            if (*b.against) {
                // Both pointers are asserted before they are used, as a missing run would
                // otherwise mean reading through null.
                ASSERT_TRUE(againstRun) << all;
                EXPECT_EQ(againstRun->text.trimmed(), QString::fromLatin1(b.against));
                ASSERT_TRUE(headings) << all;
                EXPECT_LT(againstRun->y, headings->y) << "the invoice named above the lines";
                EXPECT_GT(againstRun->y, cityRun->y);
            } else {
                EXPECT_FALSE(againstRun) << all;
                // Limited to the voucher layout, since the order layouts may place their headings
                // at another height.
                if (QString::fromLatin1(b.layout).startsWith(QLatin1String("GST Voucher")) && headings) {
                    // The first voucher without an invoice only records its height and so compares
                    // equal to itself; the later ones, for either party, must have their headings
                    // at the same height.
                    if (headingsAt < 0)
                        headingsAt = headings->y;
                    EXPECT_DOUBLE_EQ(headings->y, headingsAt) << "no blank band for a missing invoice";
                }
            }
        }
    }
}

}  // namespace bill_prints_test
