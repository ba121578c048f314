// The returns of a month agree with its books. The books are posted through
// the program's own saves (MonthEndBooks); each return is computed through
// the plain function its window calls, and compared with the tax rows and
// ledger postings of the month and with the hand-worked figures of the
// fixture: GSTR-1 by rate (B2B + B2C large + B2C small - registered notes),
// GSTR-3B against GSTR-1 and the purchase side, the HSN halves, the
// documents issued with the cancelled bill, the GST summary and GSTR-2.

#include "MonthEndBooks.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtSql/QSqlQuery>
#include <map>
#include <sstream>

#include "common/Db.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/GstKinds.h"
#include "gst/GstRegisters.h"
#include "gst/GstSelfAudit.h"
#include "gst/GstSummary.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr3bFigures.h"
#include "gst/Gstr3bStatement.h"
#include "gst/HsnSummaries.h"
#include "gst/TaxSlabWorkbook.h"
#include "gst/Cmp08.h"
#include "gst/Gstr4.h"
#include "gst/PortalCheck.h"
#include "PortalJsonLayout.h"

namespace month_end {

namespace month_end_figures {

const QDate kFrom(2025, 5, 1), kTo(2025, 5, 31);

// Sums by rate, in paise so that equal sums compare equal.
struct Heads {
    qint64 taxable = 0, igst = 0, cgst = 0, sgst = 0;
    void add(double t, double i, double c, double s, double sign = 1)
    {
        taxable += qRound64(sign * t * 100);
        igst += qRound64(sign * i * 100);
        cgst += qRound64(sign * c * 100);
        sgst += qRound64(sign * s * 100);
    }
    Heads &operator+=(const Heads &o)
    {
        taxable += o.taxable, igst += o.igst, cgst += o.cgst, sgst += o.sgst;
        return *this;
    }
    Heads &operator-=(const Heads &o)
    {
        taxable -= o.taxable, igst -= o.igst, cgst -= o.cgst, sgst -= o.sgst;
        return *this;
    }
    bool operator==(const Heads &o) const
    {
        return taxable == o.taxable && igst == o.igst && cgst == o.cgst && sgst == o.sgst;
    }
};
using ByRate = std::map<int, Heads>;  // rate x 100

std::ostream &operator<<(std::ostream &os, const Heads &h)
{
    return os << h.taxable / 100.0 << " i" << h.igst / 100.0 << " c" << h.cgst / 100.0 << " s" << h.sgst / 100.0;
}

std::string text(const ByRate &m)
{
    std::ostringstream os;
    for (const auto &[rate, h] : m)
        os << rate / 100.0 << "%: " << h << "; ";
    return os.str();
}

Heads headsOf(const Tax &t)
{
    Heads h;
    h.add(t.taxable, t.igst, t.cgst, t.sgst);
    return h;
}

int rateKey(double rate)
{
    return int(qRound64(rate * 100));
}

QJsonObject parse(const QByteArray &json)
{
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(json, &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << e.errorString().toStdString();
    return d.object();
}

// Adds the items of the invoices or notes of a GSTR-1 section, by rate.
void addItems(ByRate &m, const QJsonArray &documents, double sign)
{
    for (const QJsonValue &doc : documents)
        for (const QJsonValue &item : doc.toObject().value(QStringLiteral("itms")).toArray()) {
            const QJsonObject d = item.toObject().value(QStringLiteral("itm_det")).toObject();
            m[rateKey(d.value(QStringLiteral("rt")).toDouble())].add(
                d.value(QStringLiteral("txval")).toDouble(), d.value(QStringLiteral("iamt")).toDouble(),
                d.value(QStringLiteral("camt")).toDouble(), d.value(QStringLiteral("samt")).toDouble(), sign);
        }
}

class MonthEndFigures : public MonthEndTest {
protected:
    void SetUp() override
    {
        MonthEndTest::SetUp();
        if (HasFatalFailure())
            return;
        const Posted p = PostMonth(gCompanyDb, kFrom);
        ASSERT_TRUE(p.errors.isEmpty()) << p.errors.join(QLatin1Char('\n')).toStdString();
    }
    const Db &db() { return gCompanyDb; }

    // The sale-side tax rows of the month by rate, nil-rated and exempt rows left out.
    ByRate booksByRate()
    {
        ByRate m;
        QSqlQuery q = db().query(QStringLiteral(
            "SELECT IGSTPercentage, sum(TaxableAmt), sum(IGSTAmount), sum(CGSTAmount), sum(SGSTAmount) FROM VAT "
            "WHERE TransactionType IN ('Sale', 'Sale Return', 'Credit Note') AND EntryDate BETWEEN ? AND ? "
            "AND coalesce(ZeroTaxType, '') NOT IN ('Nil Rated', 'Exempt', 'Non GST') GROUP BY 1"),
                                 {DbValue::isoDate(kFrom), DbValue::isoDate(kTo)});
        while (q.next())
            m[rateKey(q.value(0).toDouble())].add(q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                                                  q.value(4).toDouble());
        return m;
    }
    // Credit less debit of the given accounts on the vouchers of the kinds in the month.
    double ledgerCredit(const QList<qint64> &accounts, const QStringList &kinds)
    {
        QStringList a, k;
        for (qint64 id : accounts)
            a << QString::number(id);
        for (const QString &kind : kinds)
            k << QLatin1Char('\'') + kind + QLatin1Char('\'');
        return -db().scalar(QStringLiteral("SELECT coalesce(sum(l.Amount1), 0) FROM Ledger l JOIN Voucher v "
                                           "ON v.VoucherID = l.VoucherID WHERE l.AccountID IN (%1) AND "
                                           "v.TransactionType IN (%2) AND v.EntryDate BETWEEN ? AND ?")
                                .arg(a.join(QLatin1Char(',')), k.join(QLatin1Char(','))),
                            {DbValue::isoDate(kFrom), DbValue::isoDate(kTo)})
                    .toDouble();
    }
    QJsonObject gstr1() { return parse(Gstr1Filing::Gstr1JsonText(Gstr1Filing::BuildGstr1Json(db(), kFrom, kTo))); }
};

const QStringList kSaleSide{"Order", "Sale Return", "Credit Note"};
const QStringList kPurchaseSide{"Purchase", "Exp. Voucher"};

}  // namespace month_end_figures

using namespace month_end_figures;

TEST_F(MonthEndFigures, Gstr1ByRateEqualsTheSalesTaxRowsAndTheLedger)
{
    const MonthFigures e = ExpectedMonth();
    const ByRate books = booksByRate();
    const ByRate expected{{500, headsOf(e.rate5)}, {1200, headsOf(e.rate12)}};
    EXPECT_EQ(text(books), text(expected));

    // The file: b2b + b2cl + b2cs - cdnr, item by item.
    const QJsonObject f = gstr1();
    ByRate filed;
    for (const QJsonValue &party : f.value(QStringLiteral("b2b")).toArray())
        addItems(filed, party.toObject().value(QStringLiteral("inv")).toArray(), 1);
    for (const QJsonValue &place : f.value(QStringLiteral("b2cl")).toArray())
        addItems(filed, place.toObject().value(QStringLiteral("inv")).toArray(), 1);
    for (const QJsonValue &party : f.value(QStringLiteral("cdnr")).toArray())
        addItems(filed, party.toObject().value(QStringLiteral("nt")).toArray(), -1);
    for (const QJsonValue &v : f.value(QStringLiteral("b2cs")).toArray()) {
        const QJsonObject o = v.toObject();
        filed[rateKey(o.value(QStringLiteral("rt")).toDouble())].add(
            o.value(QStringLiteral("txval")).toDouble(), o.value(QStringLiteral("iamt")).toDouble(),
            o.value(QStringLiteral("camt")).toDouble(), o.value(QStringLiteral("samt")).toDouble());
    }
    EXPECT_EQ(text(filed), text(books));
    // Nil-rated and exempt sales only in "nil": to unregistered customers within the state.
    QStringList nil;
    for (const QJsonValue &v : f.value(QStringLiteral("nil")).toObject().value(QStringLiteral("inv")).toArray()) {
        const QJsonObject o = v.toObject();
        nil << QStringLiteral("%1 %2 %3").arg(o.value(QStringLiteral("sply_ty")).toString(),
                                              PlainNumber(o.value(QStringLiteral("nil_amt")).toDouble()),
                                              PlainNumber(o.value(QStringLiteral("expt_amt")).toDouble()));
    }
    EXPECT_EQ(nil.join(QLatin1Char(';')), QStringLiteral("INTRB2B 0 0;INTRAB2B 0 0;INTRB2C 0 0;INTRAB2C 1000 2000"));

    // The section windows' lists: the same taxable values by rate.
    using namespace Gstr1Sections;
    ByRate listed;
    for (const QStringList &r : B2bload(db(), kFrom, kTo, true))
        listed[rateKey(Val(r.at(B2bRate)))].add(Val(r.at(B2bTaxable)), Val(r.at(B2bIgst)), Val(r.at(B2bCgst)),
                                                 Val(r.at(B2bSgst)));
    for (const QStringList &r : B2clload(db(), kFrom, kTo).rows)
        listed[rateKey(Val(r.at(B2clRate)))].add(Val(r.at(B2clTaxable)), 0, 0, 0);
    B2csOptions filing;
    filing.forFiling = true;
    for (const QStringList &r : B2csload(db(), kFrom, kTo, gCompanyStateCode, filing))
        listed[rateKey(Val(r.at(B2csIgstRate)))].add(Val(r.at(B2csTaxable)), Val(r.at(B2csIgst)), Val(r.at(B2csCgst)),
                                                      Val(r.at(B2csSgst)));
    for (const QStringList &r : Gstr1Notes::ListOfCDNR(db(), kFrom, kTo))
        listed[rateKey(Val(r.at(Gstr1Notes::CdnrRate)))].add(Val(r.at(Gstr1Notes::CdnrTaxable)), 0, 0, 0, -1);
    ByRate booksTaxable;
    for (const auto &[rate, h] : books)
        booksTaxable[rate].taxable = h.taxable;
    ByRate listedTaxable;
    for (const auto &[rate, h] : listed)
        listedTaxable[rate].taxable = h.taxable;
    EXPECT_EQ(text(listedTaxable), text(booksTaxable));

    // The ledger: the tax accounts of the sale side hold the same tax, the
    // sales accounts the taxable value with the nil-rated and exempt sales.
    Heads total;
    for (const auto &[rate, h] : books)
        total += h;
    EXPECT_NEAR(ledgerCredit({903}, kSaleSide), total.igst / 100.0, 0.005);
    EXPECT_NEAR(ledgerCredit({902}, kSaleSide), total.cgst / 100.0, 0.005);
    EXPECT_NEAR(ledgerCredit({901}, kSaleSide), total.sgst / 100.0, 0.005);
    EXPECT_NEAR(ledgerCredit({4, kStitchingSales}, kSaleSide), total.taxable / 100.0 + e.nilRated + e.exempt, 0.005);
}

}  // namespace month_end

namespace month_end {

using namespace month_end_figures;

TEST_F(MonthEndFigures, Gstr3bAgreesWithGstr1AndThePurchaseSide)
{
    const MonthFigures e = ExpectedMonth();
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(db(), kFrom, kTo);
    auto heads = [](const Gstr3b::Sums &s) {
        Heads h;
        h.add(s.taxable, s.igst, s.cgst, s.sgst);
        return h;
    };
    // 3.1(a): the outward taxable supplies of GSTR-1, all rates together.
    Heads outward;
    for (const auto &[rate, h] : booksByRate())
        outward += h;
    Heads sections = headsOf(e.b2b);
    sections += headsOf(e.b2cl);
    sections += headsOf(e.b2cs);
    sections -= headsOf(e.cdnr);
    EXPECT_EQ(heads(f.osupDet), outward);
    EXPECT_EQ(heads(f.osupDet), sections);
    // 3.1(c): the nil-rated and exempt sales; 3.1(d): the reverse-charge bill.
    EXPECT_DOUBLE_EQ(f.osupNilExmp.taxable, e.nilRated + e.exempt);
    EXPECT_EQ(heads(f.isupRev), headsOf(e.itcReverseCharge));

    // 3.2: of 3.1(a), the inter-state supply to the unregistered customer in Karnataka.
    QStringList places;
    for (const Gstr3b::PlaceSums &g : Gstr3b::Table32Groups(db(), kFrom, kTo, false))
        places << QStringLiteral("%1 %2 %3").arg(g.code, PlainNumber(g.taxable), PlainNumber(g.igst));
    EXPECT_EQ(places.join(QLatin1Char(';')), QStringLiteral("29 100000 12000"));
    EXPECT_TRUE(Gstr3b::Table32Groups(db(), kFrom, kTo, true).isEmpty());

    // Table 4: the credit is the tax the purchase side posted to the tax
    // accounts, reverse charge included (its own line).
    EXPECT_EQ(heads(f.itcReverseCharge), headsOf(e.itcReverseCharge));
    Heads all = headsOf(e.itcAll);
    EXPECT_EQ(heads(f.itcAllKinds), all);
    EXPECT_NEAR(-ledgerCredit({903}, kPurchaseSide), e.itcAll.igst, 0.005);
    EXPECT_NEAR(-ledgerCredit({902}, kPurchaseSide), e.itcAll.cgst, 0.005);
    EXPECT_NEAR(-ledgerCredit({901}, kPurchaseSide), e.itcAll.sgst, 0.005);
    // The reverse-charge tax is owed on the liability account.
    EXPECT_NEAR(ledgerCredit({90}, kPurchaseSide), e.itcReverseCharge.cgst + e.itcReverseCharge.sgst, 0.005);
    // Table 5: the exempt purchase within the state.
    EXPECT_DOUBLE_EQ(f.inwardExemptIntra, e.inwardExemptIntra);
    EXPECT_DOUBLE_EQ(f.inwardExemptInter + f.inwardNonGstInter + f.inwardNonGstIntra, 0);

    // The portal file carries the same figures.
    const QJsonObject j = parse(Gstr3b::Gstr3bJsonText(f, gCompanyGSTIN, kFrom, kTo));
    EXPECT_EQ(j.value(QStringLiteral("ret_period")).toString(), "052025");
    const QJsonObject sup = j.value(QStringLiteral("sup_details")).toObject();
    auto four = [](const QJsonObject &o) {
        Heads h;
        h.add(o.value(QStringLiteral("txval")).toDouble(), o.value(QStringLiteral("iamt")).toDouble(),
              o.value(QStringLiteral("camt")).toDouble(), o.value(QStringLiteral("samt")).toDouble());
        return h;
    };
    EXPECT_EQ(four(sup.value(QStringLiteral("osup_det")).toObject()), outward);
    EXPECT_EQ(four(sup.value(QStringLiteral("osup_nil_exmp")).toObject()).taxable, qint64(100 * (e.nilRated + e.exempt)));
    EXPECT_EQ(four(sup.value(QStringLiteral("isup_rev")).toObject()), headsOf(e.itcReverseCharge));
    std::map<QString, Heads> available;
    for (const QJsonValue &v : j.value(QStringLiteral("itc_elg")).toObject().value(QStringLiteral("itc_avl")).toArray())
        available[v.toObject().value(QStringLiteral("ty")).toString()] = four(v.toObject());
    Heads rcm = headsOf(e.itcReverseCharge), other = all;
    rcm.taxable = other.taxable = 0;
    other -= rcm;
    EXPECT_EQ(available[QStringLiteral("ISRC")], rcm);
    EXPECT_EQ(available[QStringLiteral("OTH")], other);
    all.taxable = 0;
    EXPECT_EQ(four(j.value(QStringLiteral("itc_elg")).toObject().value(QStringLiteral("itc_net")).toObject()), all);
    const QJsonArray inward =
        j.value(QStringLiteral("inward_sup")).toObject().value(QStringLiteral("isup_details")).toArray();
    ASSERT_EQ(inward.size(), 2);
    EXPECT_EQ(inward.at(0).toObject().value(QStringLiteral("ty")).toString(), "GST");
    EXPECT_DOUBLE_EQ(inward.at(0).toObject().value(QStringLiteral("intra")).toDouble(), e.inwardExemptIntra);
}

}  // namespace month_end

namespace month_end {

using namespace month_end_figures;

// The HSN summary covers every outward supply, nil-rated and exempt ones
// too: its two halves (registered parties, the rest) add up, rate by rate,
// to the sales tax rows, and each half to its GSTR-1 sections.
TEST_F(MonthEndFigures, HsnHalvesAddUpToTheSupplies)
{
    const MonthFigures e = ExpectedMonth();
    ByRate expected = booksByRate();
    expected[0].taxable += qRound64((e.nilRated + e.exempt) * 100);
    ByRate halves;
    Heads registered, unregistered;
    std::map<QString, double> pieces;
    for (const HsnSummaries::HsnFilingRow &r : HsnSummaries::HsnFilingLoad(db(), kFrom, kTo)) {
        halves[rateKey(r.rate)].add(r.taxable, r.igst, r.cgst, r.sgst);
        (r.registered ? registered : unregistered).add(r.taxable, r.igst, r.cgst, r.sgst);
        pieces[(r.registered ? QStringLiteral("b2b ") : QStringLiteral("b2c ")) + r.code] += r.qty;
    }
    EXPECT_EQ(text(halves), text(expected));
    Heads b2b = headsOf(e.b2b);
    b2b -= headsOf(e.cdnr);
    EXPECT_EQ(registered, b2b);
    EXPECT_EQ(unregistered.taxable, qRound64((e.b2cl.taxable + e.b2cs.taxable + e.nilRated + e.exempt) * 100));
    // Pieces of the item lines, each counted once in its half.
    const std::map<QString, double> expectedPieces{{"b2b 6203", 5},  {"b2c 5204", 10}, {"b2c 5208", 4},
                                                   {"b2c 6203", 7},  {"b2c 6205", 7},  {"b2c 9988", 2}};
    EXPECT_EQ(pieces, expectedPieces);

    // The summary window's list: one line per code, the same total.
    const HsnSummaries::HsnResult listed = HsnSummaries::HSNCodeload(db(), kFrom, kTo);
    EXPECT_EQ(listed.blankCodes, 0);
    Heads window;
    for (const QStringList &r : listed.rows)
        window.add(Val(r.at(HsnSummaries::HsnTaxable)), Val(r.at(HsnSummaries::HsnIgst)), Val(r.at(HsnSummaries::HsnCgst)),
                   Val(r.at(HsnSummaries::HsnSgst)));
    Heads both = registered;
    both += unregistered;
    EXPECT_EQ(window, both);

    // The file's two lists hold the halves.
    const QJsonObject hsn = gstr1().value(QStringLiteral("hsn")).toObject();
    auto sum = [](const QJsonArray &rows) {
        Heads h;
        for (const QJsonValue &v : rows) {
            const QJsonObject o = v.toObject();
            h.add(o.value(QStringLiteral("txval")).toDouble(), o.value(QStringLiteral("iamt")).toDouble(),
                  o.value(QStringLiteral("camt")).toDouble(), o.value(QStringLiteral("samt")).toDouble());
        }
        return h;
    };
    EXPECT_EQ(sum(hsn.value(QStringLiteral("hsn_b2b")).toArray()), registered);
    EXPECT_EQ(sum(hsn.value(QStringLiteral("hsn_b2c")).toArray()), unregistered);

    // The date-wise and quantity registers of the sale side, and the
    // purchase side's HSN summary of GSTR-2, over the same month.
    const struct {
        const char *what;
        HsnSummaries::Totals totals;
        double taxable, tax;
    } registers[] = {
        {"date-wise", HsnSummaries::DateWiseTotal(HsnSummaries::DateWiseLoad(db(), kFrom, kTo, GstKinds::kSaleList)),
         190000 + e.nilRated + e.exempt, 15600 + 3355 + 3355},
        {"quantity", HsnSummaries::QtyRegisterTotal(HsnSummaries::SimpleLoad(db(), kFrom, kTo, GstKinds::kSaleList)),
         190000 + e.nilRated + e.exempt, 15600 + 3355 + 3355},
    };
    for (const auto &r : registers) {
        EXPECT_EQ(r.totals.taxable, FormatIndianAmount(r.taxable)) << r.what;
        EXPECT_EQ(r.totals.tax, FormatIndianAmount(r.tax)) << r.what;
    }
    const Gstr2Sections::Result inward = Gstr2Sections::HsnLoad(db(), {kFrom, kTo});
    EXPECT_EQ(Val(inward.totals.at(1)), e.itcAll.taxable);
    EXPECT_EQ(Val(inward.totals.at(6)), e.itcAll.igst + e.itcAll.cgst + e.itcAll.sgst);
}

// Documents issued: the month's bills with the deleted one, reported as
// cancelled; the two numbers the last bill skipped are no documents, so
// neither issued nor cancelled, and the last bill is a range of its own. The
// two kinds of credit notes each have their own range.
TEST_F(MonthEndFigures, DocumentsIssuedCountTheDeletedBillAloneAsCancelled)
{
    using namespace Gstr1Sections;
    QStringList rows;
    for (const QStringList &r : LISTOFDOCS(db(), kFrom, kTo))
        rows << r.mid(0, DocsColumnCount).join(QLatin1Char('|'));
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(),
              "Invoices for outward supply|ST-1|ST-8|8|1|1\n"
              "Invoices for outward supply|ST-11|ST-11|1|0|1\n"
              "Credit Note|CN-0525|CN-0525|1|0|8\n"
              "Credit Note|SR-0525|SR-0525|1|0|8");
    const QJsonArray det =
        gstr1().value(QStringLiteral("doc_issue")).toObject().value(QStringLiteral("doc_det")).toArray();
    QStringList filed;
    for (const QJsonValue &n : det)
        for (const QJsonValue &d : n.toObject().value(QStringLiteral("docs")).toArray()) {
            const QJsonObject o = d.toObject();
            filed << QStringLiteral("%1:%2-%3 %4-%5=%6")
                         .arg(n.toObject().value(QStringLiteral("doc_num")).toInt())
                         .arg(o.value(QStringLiteral("from")).toString(), o.value(QStringLiteral("to")).toString())
                         .arg(o.value(QStringLiteral("totnum")).toInt())
                         .arg(o.value(QStringLiteral("cancel")).toInt())
                         .arg(o.value(QStringLiteral("net_issue")).toInt());
        }
    EXPECT_EQ(filed.join(QLatin1Char(' ')).toStdString(), "1:ST-1-ST-8 8-1=7 1:ST-11-ST-11 1-0=1 5:CN-0525-CN-0525 1-0=1 5:SR-0525-SR-0525 1-0=1");
}

}  // namespace month_end

namespace month_end {

using namespace month_end_figures;

// The GST summary and GSTR-2 show the same month: the summary's purchase,
// sale and reverse-charge totals and its balance, and GSTR-2's registered,
// unregistered and nil-rated inward lists with the purchase-side figures.
TEST_F(MonthEndFigures, GstSummaryAndGstr2ShowTheSameMonth)
{
    const MonthFigures e = ExpectedMonth();
    const GstSummary::Result s = GstSummary::Compute(db(), kFrom, kTo);
    QStringList totals;
    for (const GstSummary::Row &r : s.rows)
        if (r.kind == GstSummary::RowKind::Total || r.kind == GstSummary::RowKind::Party)
            totals << r.cells.mid(0, 7).join(QLatin1Char('|'));
    EXPECT_EQ(totals.join(QLatin1Char('\n')).toStdString(),
              "B2B Parties|95000.00|1000.00|3050.00|3050.00|0.00|7100.00\n"
              "B2C Parties|0.00|0.00|0.00|0.00|0.00|0.00\n"
              "Total|95000.00|1000.00|3050.00|3050.00|0.00|7100.00\n"
              "B2B Parties|68000.00|3600.00|2280.00|2280.00|0.00|8160.00\n"
              "B2C Parties|125000.00|12000.00|1075.00|1075.00|0.00|14150.00\n"
              "Total|193000.00|15600.00|3355.00|3355.00|0.00|22310.00\n"
              "Total|2000.00|0.00|50.00|50.00|0.00|100.00");
    QStringList boxes(s.boxes.begin(), s.boxes.end());
    EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), "97000.00|7200.00|193000.00|22410.00|15210.00|");
    // The balance is what GSTR-3B leaves to pay: 3.1(a) and 3.1(d) less the credit of table 4.
    {
        const Gstr3b::Figures g = Gstr3b::Gstr3bFigures(db(), kFrom, kTo);
        const auto tax = [](const Gstr3b::Sums &x) { return x.igst + x.cgst + x.sgst + x.cess; };
        EXPECT_NEAR(Val(s.boxes[4]), tax(g.osupDet) + tax(g.isupRev) - tax(g.itcAllKinds), 0.005);
    }

    using namespace Gstr2Sections;
    const Period period{kFrom, kTo};
    const Result registered = B2bLoad(db(), period);
    const Result unregistered = UnregisteredLoad(db(), period);
    // Bills of registered suppliers: 57,500 + 21,000 + the rent of 23,600;
    // the reverse-charge freight from the unregistered carrier, whose bill is
    // 2,000: the 100 of tax is the shop's own to pay.
    EXPECT_EQ(registered.totals.join(QLatin1Char('|')).toStdString(), "102100.00|95000.00|1000.00|3050.00|3050.00|0.00|7100.00");
    EXPECT_EQ(unregistered.totals.join(QLatin1Char('|')).toStdString(), "2000.00|2000.00|0.00|50.00|50.00|0.00|100.00");
    QStringList nil;
    for (const QStringList &r : NilLoad(db(), period))
        nil << r.join(QLatin1Char('|'));
    EXPECT_EQ(nil.join(QLatin1Char('\n')).toStdString(),
              "Inter-State supplies to registered persons|0.00|0.00|0.00\n"
              "Intra-State supplies to registered persons|0.00|5000.00|0.00\n"
              "Inter-State supplies to unregistered persons|0.00|0.00|0.00\n"
              "Intra-State supplies to unregistered persons|0.00|0.00|0.00");
    // The credit of GSTR-2 is that of GSTR-3B.
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(db(), kFrom, kTo);
    EXPECT_NEAR(Val(registered.totals.at(6)) + Val(unregistered.totals.at(6)),
                f.itcAllKinds.igst + f.itcAllKinds.cgst + f.itcAllKinds.sgst, 0.005);
    EXPECT_DOUBLE_EQ(e.itcAll.igst + e.itcAll.cgst + e.itcAll.sgst, 7200);
}

}  // namespace month_end

namespace month_end {

using namespace month_end_figures;

// The registers and the self audit of the month list every bill with the
// figures of the returns: the sale side the outward supplies (nil-rated and
// exempt ones included) net of the return and the note, the purchase side
// the credit of GSTR-3B.
TEST_F(MonthEndFigures, RegistersAndSelfAuditListTheSameMonth)
{
    const MonthFigures e = ExpectedMonth();
    const double saleTaxable = 190000 + e.nilRated + e.exempt, saleTax = 15600 + 3355 + 3355;
    const double purchaseTaxable = e.itcAll.taxable, purchaseTax = e.itcAll.igst + e.itcAll.cgst + e.itcAll.sgst;
    const struct {
        const char *what;
        const QString &kinds;
        GstSelfAudit::Side side;
        int bills;
        double taxable, tax;
    } sides[] = {
        {"sale side", GstKinds::kSaleList, GstSelfAudit::Side::Sale, e.ordersStanding + 2, saleTaxable, saleTax},
        {"purchase side", GstKinds::kPurchaseList, GstSelfAudit::Side::Purchase, 4, purchaseTaxable, purchaseTax},
    };
    for (const auto &s : sides) {
        SCOPED_TRACE(s.what);
        using namespace GstRegisters;
        const BillRegister simple = SimpleLoad(db(), kFrom, kTo, s.kinds, true);
        const Totals st = BillRegisterTotal(simple.rows, false);
        EXPECT_EQ(simple.rows.size(), s.bills);
        EXPECT_EQ(st.taxable.toStdString(), FormatIndianAmount(s.taxable).toStdString());
        EXPECT_EQ(st.tax.toStdString(), FormatIndianAmount(s.tax).toStdString());
        const BillRegister expanded = ExpandLoad(db(), kFrom, kTo, s.kinds, true);
        const Totals et = BillRegisterTotal(expanded.rows, true);
        EXPECT_EQ(et.taxable.toStdString(), FormatIndianAmount(s.taxable).toStdString());
        EXPECT_EQ(et.tax.toStdString(), FormatIndianAmount(s.tax).toStdString());
        const Totals dt = DateWiseTotal(DateWiseLoad(db(), kFrom, kTo, s.kinds, ClassFilter{}));
        EXPECT_EQ(dt.taxable.toStdString(), FormatIndianAmount(s.taxable).toStdString());
        EXPECT_EQ(dt.tax.toStdString(), FormatIndianAmount(s.tax).toStdString());

        const QList<GstSelfAudit::Line> audit = GstSelfAudit::Load(db(), s.side, kFrom, kTo);
        EXPECT_EQ(audit.size(), s.bills);
        double taxable = 0, tax = 0;
        for (const GstSelfAudit::Line &l : audit) {
            taxable += l.taxable;
            tax += l.igst + l.cgst + l.sgst;
            EXPECT_FALSE(l.stateMarked || l.gstinMarked) << l.billNo.toStdString();
        }
        EXPECT_NEAR(taxable, s.taxable, 0.005);
        EXPECT_NEAR(tax, s.tax, 0.005);
    }
}

}  // namespace month_end

namespace month_end {

using namespace month_end_figures;

// The GSTR-1 workbook files what the JSON file files: the taxable values by
// rate over b2b + b2cl + b2cs - cdnr, the nil-rated and exempt supplies
// only in "exemp", the HSN halves and the documents.
TEST_F(MonthEndFigures, Gstr1WorkbookFilesTheFiguresOfTheJsonFile)
{
    const MonthFigures e = ExpectedMonth();
    const QString path = TestOutputDir() + QStringLiteral("/gst/month_end_gstr1.xlsx");
    QDir().mkpath(QFileInfo(path).absolutePath());
    Gstr1Filing::WriteGstr1Workbook(db(), {kFrom, kTo, gFYStart, gFYEnd}, Gstr1Filing::TemplateSet::Government, path);
    ASSERT_TRUE(Gstr1Filing::SheetNames(Gstr1Filing::TemplateSet::Government, kTo).contains(QStringLiteral("b2cl")));

    // Taxable value by rate, read from the sheets' rate and value columns.
    std::map<int, qint64> sheets;
    const struct {
        const char *sheet;
        int rate, taxable;
        int sign;
    } parts[] = {{"b2b,sez,de", 11, 12, 1}, {"b2cl", 6, 7, 1}, {"b2cs", 4, 5, 1}, {"cdnr", 11, 12, -1}};
    for (const auto &p : parts) {
        const XlsxReader r(path, QString::fromLatin1(p.sheet));
        for (int row = 5; row <= r.usedRowCount(); ++row)
            sheets[rateKey(r.cell(row, p.rate).number)] += p.sign * qRound64(r.cell(row, p.taxable).number * 100);
    }
    std::map<int, qint64> books;
    for (const auto &[rate, h] : booksByRate())
        books[rate] = h.taxable;
    EXPECT_EQ(sheets, books);

    const XlsxReader b2cl(path, QStringLiteral("b2cl"));
    EXPECT_EQ(b2cl.cell(5, 1).text, QStringLiteral("ST-6"));
    EXPECT_EQ(b2cl.cell(5, 4).text, QStringLiteral("29-Karnataka"));
    EXPECT_DOUBLE_EQ(b2cl.cell(5, 3).number, 112000);

    const XlsxReader exemp(path, QStringLiteral("exemp"));
    double nil = 0, exempt = 0;
    for (int row = 5; row <= 8; ++row)
        nil += exemp.cell(row, 2).number, exempt += exemp.cell(row, 3).number;
    EXPECT_DOUBLE_EQ(nil, e.nilRated);
    EXPECT_DOUBLE_EQ(exempt, e.exempt);

    double hsn = 0;
    for (const char *half : {"hsn(b2b)", "hsn(b2c)"}) {
        const XlsxReader r(path, QString::fromLatin1(half));
        for (int row = 5; row <= r.usedRowCount(); ++row)
            hsn += r.cell(row, 7).number;
    }
    EXPECT_DOUBLE_EQ(hsn, 190000 + e.nilRated + e.exempt);

    const XlsxReader docs(path, QStringLiteral("docs"));
    // The bills' two runs: the number typed past ends the first.
    EXPECT_EQ(docs.cell(5, 2).text + QLatin1Char('-') + docs.cell(5, 3).text, QStringLiteral("ST-1-ST-8"));
    EXPECT_EQ(docs.cell(6, 2).text + QLatin1Char('-') + docs.cell(6, 3).text, QStringLiteral("ST-11-ST-11"));
    EXPECT_DOUBLE_EQ(docs.cell(5, 4).number + docs.cell(6, 4).number, e.orderNumbers);
    EXPECT_DOUBLE_EQ(docs.cell(5, 5).number, e.cancelled);
}

}  // namespace month_end

namespace month_end {

using namespace month_end_figures;

// A quarterly filer's April to June: each return of the quarter is the sum
// of its three months, and the documents run over the quarter's numbers
// with the three cancelled ones; the notes numbered by month (CN-0425,
// CN-0525) print no run, each a range of its own.
TEST_F(MonthEndTest, AQuartersReturnsAreTheSumOfItsMonths)
{
    SetFiler(gCompanyDb, Filer::Quarterly);
    for (int month : {4, 5, 6}) {
        const Posted p = PostMonth(gCompanyDb, QDate(2025, month, 1));
        ASSERT_TRUE(p.errors.isEmpty()) << p.errors.join(QLatin1Char('\n')).toStdString();
    }
    const QDate from(2025, 4, 1), to(2025, 6, 30);
    const MonthFigures e = ExpectedMonth();
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
    const struct {
        const char *what;
        double actual, month;
    } sums[] = {
        {"3.1(a) taxable", f.osupDet.taxable, e.rate5.taxable + e.rate12.taxable},
        {"3.1(a) IGST", f.osupDet.igst, e.rate5.igst + e.rate12.igst},
        {"3.1(a) CGST", f.osupDet.cgst, e.rate5.cgst + e.rate12.cgst},
        {"3.1(c)", f.osupNilExmp.taxable, e.nilRated + e.exempt},
        {"3.1(d) CGST", f.isupRev.cgst, e.itcReverseCharge.cgst},
        {"4 all CGST", f.itcAllKinds.cgst, e.itcAll.cgst},
        {"4 all IGST", f.itcAllKinds.igst, e.itcAll.igst},
        {"5 intra", f.inwardExemptIntra, e.inwardExemptIntra},
    };
    for (const auto &s : sums)
        EXPECT_NEAR(s.actual, 3 * s.month, 0.005) << s.what;

    const QJsonObject j = parse(Gstr1Filing::Gstr1JsonText(Gstr1Filing::BuildGstr1Json(gCompanyDb, from, to)));
    EXPECT_EQ(j.value(QStringLiteral("fp")).toString(), "062025");
    QStringList docs;
    for (const QJsonValue &n : j.value(QStringLiteral("doc_issue")).toObject().value(QStringLiteral("doc_det")).toArray())
        for (const QJsonValue &d : n.toObject().value(QStringLiteral("docs")).toArray()) {
            const QJsonObject o = d.toObject();
            docs << QStringLiteral("%1-%2 %3-%4=%5")
                        .arg(o.value(QStringLiteral("from")).toString(), o.value(QStringLiteral("to")).toString())
                        .arg(o.value(QStringLiteral("totnum")).toInt())
                        .arg(o.value(QStringLiteral("cancel")).toInt())
                        .arg(o.value(QStringLiteral("net_issue")).toInt());
        }
    EXPECT_EQ(docs.join(QLatin1Char(' ')).toStdString(), "ST-1-ST-8 8-1=7 ST-11-ST-19 9-1=8 ST-22-ST-30 9-1=8 ST-33-ST-33 1-0=1 "
              "CN-0425-CN-0425 1-0=1 CN-0525-CN-0525 1-0=1 CN-0625-CN-0625 1-0=1 "
              "SR-0425-SR-0425 1-0=1 SR-0525-SR-0525 1-0=1 SR-0625-SR-0625 1-0=1");
    double hsn = 0;
    for (const HsnSummaries::HsnFilingRow &r : HsnSummaries::HsnFilingLoad(gCompanyDb, from, to))
        hsn += r.taxable;
    EXPECT_NEAR(hsn, 3 * (190000 + e.nilRated + e.exempt), 0.005);
}

}  // namespace month_end

namespace month_end {

using namespace month_end_figures;

// The tax-slab monthly summary of the GSTR-1 menu: May's column of each
// sheet holds the month (its purchase sheet takes purchase bills, returns
// and notes; expense vouchers are not among its kinds).
TEST_F(MonthEndFigures, TaxSlabSummaryHoldsTheMonthInItsColumn)
{
    const TaxSlabWorkbook::Figures f = TaxSlabWorkbook::Compute(db(), gCompanyName, gCompanyGSTIN, gFYStart, gFYEnd);
    auto may = [](const TaxSlabWorkbook::SheetFigures &s) {
        TaxSlabWorkbook::Block b;
        for (const TaxSlabWorkbook::SlabFigures &slab : s.slabs) {
            const TaxSlabWorkbook::Block &m = slab.months[TaxSlabWorkbook::MonthIndex(5)];
            b.localAmount += m.localAmount, b.localTax += m.localTax;
            b.centralAmount += m.centralAmount, b.centralTax += m.centralTax;
        }
        return b;
    };
    const TaxSlabWorkbook::Block sale = may(f.sale), purchase = may(f.purchase);
    // Within the state: 193,000 less the two inter-state orders; their IGST apart.
    EXPECT_DOUBLE_EQ(sale.localAmount, 63000);
    EXPECT_DOUBLE_EQ(sale.localTax, 6710);
    EXPECT_DOUBLE_EQ(sale.centralAmount, 130000);
    EXPECT_DOUBLE_EQ(sale.centralTax, 15600);
    EXPECT_DOUBLE_EQ(purchase.localAmount, 57000);
    EXPECT_DOUBLE_EQ(purchase.localTax, 2600);
    EXPECT_DOUBLE_EQ(purchase.centralAmount, 20000);
    EXPECT_DOUBLE_EQ(purchase.centralTax, 1000);
}

// An inter-state supply to a composition dealer with a GSTIN goes into table
// 3.2 once, under the composition dealers; 3.2 stays within 3.1(a), and the
// month's two files are ones the portal takes.
TEST_F(MonthEndFigures, ASupplyToACompositionDealerIsFiledOnceInTable32)
{
    const QStringList errors = PostCompositionSupply(db(), kFrom);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const Gstr3b::InterStateSupplies places = Gstr3b::InterStateSuppliesOf(db(), kFrom, kTo);
    ASSERT_EQ(places.composition.size(), 1);
    EXPECT_EQ(places.composition[0].code, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(places.composition[0].taxable, 10000);
    EXPECT_DOUBLE_EQ(places.composition[0].igst, 1200);
    // The unregistered list holds Kavya Rao's bill of Karnataka alone.
    ASSERT_EQ(places.unregistered.size(), 1);
    EXPECT_EQ(places.unregistered[0].code, QStringLiteral("29"));
    EXPECT_DOUBLE_EQ(places.unregistered[0].taxable, 100000);
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(db(), kFrom, kTo);
    EXPECT_LE(places.composition[0].taxable + places.unregistered[0].taxable, f.osupDet.taxable);

    const QString path = Gstr3b::WriteJsonFile(db(), home(), gCompanyGSTIN, kFrom, kTo);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QJsonObject inter = parse(bytes).value(QStringLiteral("inter_sup")).toObject();
    EXPECT_EQ(inter.value(QStringLiteral("comp_details")).toArray().size(), 1);
    EXPECT_EQ(inter.value(QStringLiteral("unreg_details")).toArray().size(), 1);
    EXPECT_EQ(portal_layout::Gstr3bProblems(bytes, kFrom, kTo).join(QLatin1Char('\n')).toStdString(), "");
    const QByteArray r1 = Gstr1Filing::Gstr1JsonText(Gstr1Filing::BuildGstr1Json(db(), kFrom, kTo));
    EXPECT_EQ(portal_layout::Gstr1Problems(r1, kFrom, kTo).join(QLatin1Char('\n')).toStdString(), "");
    KeepJson(bytes, QStringLiteral("month-end-composition-supply-GSTR3B.json"));
    KeepJson(r1, QStringLiteral("month-end-composition-supply-GSTR1.json"));
}

// The month's books in a composition company: its GSTR-4 notes tab lists the
// debit note to its supplier, never its own credit note to a customer, and
// CMP-08 takes that credit note off the outward supplies.
TEST_F(MonthEndFigures, ACompositionCompanysNotesTabHoldsInwardNotesOnly)
{
    const QStringList errors = PostInwardNote(db(), kFrom);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const Gstr4::Page notes = Gstr4::NotesPage(db(), kFrom, kTo);
    ASSERT_EQ(notes.rows.size(), 1);
    EXPECT_EQ(notes.rows[0].cells[1], QString::fromLatin1(kMumbaiMillsGstin));
    EXPECT_EQ(notes.rows[0].cells[7], QStringLiteral("-1000"));
    EXPECT_EQ(notes.boxes[1], QStringLiteral("-1000.00"));
    // The credit note CN-0525 is outward: CMP-08 nets it from the sales.
    double outward = 0;
    for (const Cmp08::StatementRow &r : Cmp08::Statement(db(), kFrom, kTo))
        if (r.style == Cmp08::StatementRow::Style::Heading) {
            outward = r.taxable;
            break;
        }
    const double sales = db().scalar(QStringLiteral("SELECT total(TaxableAmt) FROM VAT WHERE TransactionType IN "
                                                    "('Sale', 'Sale Return', 'Credit Note') AND EntryDate BETWEEN ? AND ?"),
                                     {DbValue::isoDate(kFrom), DbValue::isoDate(kTo)})
                             .toDouble();
    EXPECT_DOUBLE_EQ(outward, sales);
}

// A sale on a 12.5 % slab: every return file of its month is refused with a
// message naming the rate and the bill; the months around it file as before.
TEST_F(MonthEndFigures, ARateThePortalDoesNotTakeStopsEveryReturnFileOfItsMonth)
{
    const QDate june(2025, 6, 1), juneEnd(2025, 6, 30);
    const Posted p = PostMonth(db(), june);
    ASSERT_TRUE(p.errors.isEmpty()) << p.errors.join(QLatin1Char('\n')).toStdString();
    const QStringList errors = PostOffPortalRate(db(), june);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const QString named = QStringLiteral("12.5 %: Sale XR-0625 of 26-06-2025");
    try {
        Gstr1Filing::BuildGstr1Json(db(), june, juneEnd);
        ADD_FAILURE() << "GSTR-1 written with a 12.5 % slab";
    } catch (const Gstr1Filing::Refusal &r) {
        EXPECT_TRUE(r.text().contains(named)) << r.text().toStdString();
    }
    try {
        Gstr3b::WriteJsonFile(db(), home(), gCompanyGSTIN, june, juneEnd);
        ADD_FAILURE() << "GSTR-3B written with a 12.5 % slab";
    } catch (const PortalCheck::Refused &r) {
        EXPECT_TRUE(r.text().contains(named)) << r.text().toStdString();
    }
    Gstr1Filing::WorkbookPeriod wp{june, juneEnd, gFYStart, gFYEnd};
    EXPECT_THROW(Gstr1Filing::WriteGstr1Workbook(db(), wp, Gstr1Filing::TemplateSet::Government, home() + "/g.xlsx"),
                 PortalCheck::Refused);
    EXPECT_FALSE(QFileInfo::exists(home() + "/g.xlsx"));
    // A quarter that holds the month is refused too; May alone is not.
    EXPECT_FALSE(PortalCheck::Problems(db(), QDate(2025, 4, 1), juneEnd, gCompanyGSTIN, PortalCheck::Supplies::All).isEmpty());
    EXPECT_TRUE(PortalCheck::Problems(db(), kFrom, kTo, gCompanyGSTIN, PortalCheck::Supplies::All).isEmpty());
    EXPECT_NO_THROW(Gstr3b::WriteJsonFile(db(), home(), gCompanyGSTIN, kFrom, kTo));
}

}  // namespace month_end
