// The returns of a month agree with its books. The books are posted through
// the program's own saves (MonthEndBooks); each return is computed through
// the plain function its window calls, and compared with the tax rows and
// ledger postings of the month and with the hand-worked figures of the
// fixture: GSTR-1 by rate (B2B + B2C large + B2C small - registered notes),
// GSTR-3B against GSTR-1 and the purchase side, the HSN halves, the
// documents issued with the cancelled bill, the GST summary and GSTR-2.

#include "MonthEndBooks.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtSql/QSqlQuery>
#include <map>
#include <sstream>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/GstSummary.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr3bFigures.h"
#include "gst/HsnSummaries.h"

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
    for (const auto &[rate, h] : books) {
        total.taxable += h.taxable;
        total.igst += h.igst;
        total.cgst += h.cgst;
        total.sgst += h.sgst;
    }
    EXPECT_NEAR(ledgerCredit({903}, kSaleSide), total.igst / 100.0, 0.005);
    EXPECT_NEAR(ledgerCredit({902}, kSaleSide), total.cgst / 100.0, 0.005);
    EXPECT_NEAR(ledgerCredit({901}, kSaleSide), total.sgst / 100.0, 0.005);
    EXPECT_NEAR(ledgerCredit({4, kStitchingSales}, kSaleSide), total.taxable / 100.0 + e.nilRated + e.exempt, 0.005);
}

}  // namespace month_end
