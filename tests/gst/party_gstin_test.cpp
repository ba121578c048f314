// Whether a party is registered, read in one place: a GSTIN of blanks alone
// (spaces, a tab, no-break spaces, characters that show nothing such as a
// byte-order mark or a zero-width space: a space typed into the box, a pasted
// or imported cell, a text an earlier release stored) is no GSTIN for the purchase's
// and the GST voucher's marks, the order's, the account's party type and
// stored GSTIN, GSTR-1's B2B and GSTR-2's B2B; a real GSTIN with blanks around
// it is that GSTIN. The account's save names the bills whose mark differs
// from the master once a GSTIN is added or taken off.
#include <QtCore/QChar>
#include <QtSql/QSqlQuery>

#include "GstFixture.h"
#include "support/OldLayouts.h"
#include "common/UpgradeDatabase.h"
#include "gst/Gstr3bFigures.h"
#include "common/Gstin.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr2Sections.h"
#include "masters/AccountMaster.h"
#include "orders/OrderDraft.h"
#include "purchases/PurchaseLookups.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"

namespace party_gstin_test {

using gst_test::GstTest;
using gst_test::Insert;

namespace {

const QString kReal = QStringLiteral("27AAAAA0000A1Z5");

struct GstinCase {
    const char *what;
    QString text;
    bool registered;
};

QList<GstinCase> Cases()
{
    const QChar nbsp(0x00a0), narrow(0x202f);
    return {
        {"empty", QString(), false},
        {"three spaces", QStringLiteral("   "), false},
        {"a tab", QStringLiteral("\t"), false},
        {"no-break spaces", QString(nbsp) + nbsp, false},
        {"a narrow no-break space and a space", QString(narrow) + QLatin1Char(' '), false},
        {"a byte-order mark", QString(QChar(0xfeff)), false},
        {"a zero-width space", QString(QChar(0x200b)), false},
        {"zero-width joiners", QString(QChar(0x200c)) + QChar(0x200d), false},
        {"a word joiner and a soft hyphen", QString(QChar(0x2060)) + QChar(0x00ad), false},
        {"a real GSTIN", kReal, true},
        {"a real GSTIN with blanks around", QStringLiteral(" \t") + kReal + nbsp, true},
        {"a real GSTIN after a byte-order mark", QChar(0xfeff) + kReal + QChar(0x200b), true},
    };
}

class PartyGstinTest : public GstTest {
protected:
    // A supplier of the creditors' group (17) in the company's state.
    qint64 party(const QString &name, const QString &gstin)
    {
        const qint64 id = 7000 + (++m_parties);
        Insert(gCompanyDb, "Account",
               {{"AccountID", id}, {"AccountName", name}, {"AccountsGroupID", 17}, {"AccountsGroupName", "Sundry Creditors"},
                {"OT23", "27"}, {"OT21", gstin}, {"State", "Maharashtra"}});
        return id;
    }
    int m_parties = 0;
};

}  // namespace

// The C++ reading and the SQL one take off the same blanks: every white space
// character of the basic plane, alone and around a GSTIN.
TEST_F(PartyGstinTest, TheSqlReadingTakesOffTheBlanksTheReaderTakesOff)
{
    int blanks = 0;
    for (char16_t u = 1; u < 0xd800; ++u) {
        const QChar c(u);
        if (!c.isSpace())
            continue;
        ++blanks;
        const QString text = QString(c) + kReal + QString(c);
        EXPECT_EQ(Gstin::Of(text), kReal) << int(u);
        EXPECT_FALSE(Gstin::Registered(QString(c) + c)) << int(u);
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT %1, %2").arg(Gstin::OfSql("?"), Gstin::RegisteredSql("?")),
                                       {text, QString(c)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), kReal) << int(u);
        EXPECT_EQ(q.value(1).toInt(), 0) << int(u);
    }
    EXPECT_GE(blanks, 20);
    // Every character of the basic plane, stored as the engine keeps it (a
    // text bound from the program loses a leading byte-order mark on its way
    // in, one written in SQL or by another tool keeps it): alone, before and
    // after a GSTIN, the SQL reading and Of agree.
    QSqlQuery all = gCompanyDb.query(
        QStringLiteral("WITH RECURSIVE c(u) AS (SELECT 1 UNION ALL SELECT u + 1 FROM c WHERE u < 65533) "
                       "SELECT u, %1, %2, %3 FROM (SELECT u, char(u) AS t FROM c WHERE u < 55296 OR u > 57343)")
            .arg(Gstin::OfSql("t || ? || t"), Gstin::RegisteredSql("t"), Gstin::RegisteredSql("t || t")),
        {kReal});
    int read = 0, invisible = 0;
    while (all.next()) {
        ++read;
        const QChar c(char16_t(all.value(0).toInt()));
        const QString around = QString(c) + kReal + QString(c);
        EXPECT_EQ(all.value(1).toString(), Gstin::Of(around)) << all.value(0).toInt();
        EXPECT_EQ(all.value(2).toInt() == 1, Gstin::Registered(QString(c))) << all.value(0).toInt();
        EXPECT_EQ(all.value(3).toInt() == 1, Gstin::Registered(QString(c) + c)) << all.value(0).toInt();
        if (!Gstin::Registered(QString(c)) && !c.isSpace())
            ++invisible;
    }
    EXPECT_EQ(read, 65533 - 2048);
    // The characters that show nothing: a byte-order mark, the zero-width
    // space, joiners and marks, the word joiner, the soft hyphen and the like.
    for (char16_t u : {0xfeff, 0x200b, 0x200c, 0x200d, 0x2060, 0x00ad})
        EXPECT_FALSE(Gstin::Registered(QString(QChar(u)))) << int(u);
    EXPECT_GE(invisible, 6);
    // Bound from the program, a leading byte-order mark reaches the engine
    // without it: both readings give the GSTIN alone.
    for (const QString &text : {QChar(0xfeff) + kReal, QChar(0xfeff) + kReal + QChar(0xfeff), QString(QChar(0xfeff))}) {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT %1").arg(Gstin::OfSql("?")), {text});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), Gstin::Of(text));
    }
    QSqlQuery n = gCompanyDb.query(QStringLiteral("SELECT %1, %2").arg(Gstin::OfSql("NULL"), Gstin::RegisteredSql("NULL")));
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toString(), QString());
    EXPECT_EQ(n.value(1).toInt(), 0);
}

// Each text in every place that asks whether the party is registered.
TEST_F(PartyGstinTest, AGstinOfBlanksIsNoGstinInEveryPlace)
{
    const QString mark[2] = {QStringLiteral("N"), QStringLiteral("Y")};
    const QDate day(2025, 12, 5);
    qint64 voucher = 500;
    for (const GstinCase &c : Cases()) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("Party %1").arg(m_parties + 1);
        const qint64 id = party(name, c.text);
        const QString gstin = c.registered ? kReal : QString();

        // The purchase bill's supplier.
        const auto s = Purchases::FindSupplier(gCompanyDb, name, "27");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->inputTaxCredit, mark[c.registered]);
        EXPECT_EQ(s->gstin, gstin);
        EXPECT_EQ(s->gstLine, c.registered ? "GST No.: " + kReal : QStringLiteral("GST No.:  UNREGISTER  "));

        // The GST voucher's party.
        GstVouchers::GstVoucherDraft g;
        g.entryKind = QStringLiteral("Purchase");
        GstVouchers::ApplyParty(g, GstVouchers::LookupParty(gCompanyDb, name), "27");
        EXPECT_EQ(g.partyInputTaxCredit, mark[c.registered]);
        EXPECT_EQ(g.partyGstin, gstin);

        // The order's (and sale's) buyer: B2B only with a GSTIN.
        Orders::OrderDraft o;
        o.account = name;
        ASSERT_TRUE(Orders::GETAccountID(o, gCompanyDb));
        Orders::PlaceOfSupply(o, "27");
        EXPECT_EQ(o.inputTaxCredit, mark[c.registered]);
        EXPECT_EQ(o.partyGSTIN, gstin);

        // The account master: the party type set on leaving the box, and what
        // its save stores.
        const AccountMaster::GstinRule rule = AccountMaster::OnGstinLeft(c.text, "27");
        EXPECT_EQ(rule.partyType, c.registered ? "GST Dealer" : "Un-Registered Person");
        EXPECT_EQ(rule.gstin, gstin);
        auto form = AccountMaster::LoadAccount(gCompanyDb, id);
        ASSERT_TRUE(form);
        (*form)["txtGSTNo"] = c.text;
        const AccountMaster::SaveResult saved = AccountMaster::SaveAccount(gCompanyDb, *form, false);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        EXPECT_EQ(gCompanyDb.scalar("SELECT OT21 FROM Account WHERE AccountID = ?", {id}).toString(), gstin);

        // The returns, over the party's stored text (as an earlier release
        // or an outside tool left it) and the mark the purchase gives.
        gCompanyDb.exec("UPDATE Account SET OT21 = ? WHERE AccountID = ?", {c.text, id});
        ++voucher;
        for (const char *kind : {"Purchase", "Sale"})
            Insert(gCompanyDb, "VAT",
                   {{"VoucherID", QString::fromLatin1(kind) == "Sale" ? voucher + 1000 : voucher},
                    {"TransactionType", kind}, {"TaxSystem", "GST"}, {"EntryDate", DbValue::isoDate(day)},
                    {"AccountID", id}, {"PartyID", id}, {"PartyName", name}, {"InputTaxCredit", s->inputTaxCredit},
                    {"GSTIN", s->gstin}, {"Region", "Local"}, {"StateCode", "27"}, {"PurchaseBillNo", "B-1"},
                    {"TotalAmount", 336.0}, {"IGSTPercentage", 12.0}, {"CGSTPercentage", 6.0}, {"SGSTPercentage", 6.0},
                    {"TaxableAmt", 300.0}, {"CGSTAmount", 18.0}, {"SGSTAmount", 18.0}});
        const Gstr2Sections::Result b2b =
            Gstr2Sections::B2bLoad(gCompanyDb, {QDate(2025, 12, 1), QDate(2025, 12, 31), true, true});
        bool listed = false;
        for (const QStringList &r : b2b.rows)
            if (r.at(Gstr2Sections::B2bVoucherId) == QString::number(voucher)) {
                listed = true;
                EXPECT_EQ(r.at(Gstr2Sections::B2bGstin), kReal);
            }
        EXPECT_EQ(listed, c.registered);
        bool sold = false;
        for (const QStringList &r : Gstr1Sections::B2bload(gCompanyDb, QDate(2025, 12, 1), QDate(2025, 12, 31), true, true))
            if (r.contains(QStringLiteral("B-1")) && r.contains(kReal))
                sold = true;
        EXPECT_EQ(sold, c.registered);
        gCompanyDb.exec("DELETE FROM VAT");
    }
}

// A bill keeps its mark; the account's save names the taxed purchase-side
// bills its GSTIN now reads otherwise, with how to take them right, and only
// when the GSTIN was added, changed or taken off.
TEST_F(PartyGstinTest, TheAccountsSaveNamesTheBillsMarkedOtherwise)
{
    const qint64 id = party(QStringLiteral("Ganesh"), QStringLiteral("   "));
    auto bill = [&](qint64 voucher, const char *kind, const char *billNo, const char *date, const char *mark,
                    const char *taxation, double tax) {
        Insert(gCompanyDb, "VAT",
               {{"VoucherID", voucher}, {"TransactionType", kind}, {"TaxSystem", "GST"}, {"EntryDate", date},
                {"PartyID", id}, {"PartyName", "Ganesh"}, {"InputTaxCredit", mark}, {"TaxationType", taxation},
                {"PurchaseBillNo", billNo}, {"VchNo", voucher}, {"TaxableAmt", 1000.0}, {"CGSTAmount", tax},
                {"SGSTAmount", tax}});
    };
    bill(1, "Purchase", "G-7", "2025-12-02", "N", "Taxable", 25);
    bill(2, "Exp. Voucher", "", "2025-12-03", "N", "Taxable", 9);
    bill(3, "Purchase", "G-9", "2025-12-04", "N", "Unregistered Dealer", 25);  // reverse charge: credit either way
    bill(4, "Purchase", "G-10", "2025-12-05", "N", "Taxable", 0);              // no tax
    bill(5, "Sale", "S-1", "2025-12-05", "N", "Taxable", 25);                  // a sale: no credit
    bill(6, "Purchase", "G-11", "2025-12-06", "Y", "Taxable", 25);             // already marked

    auto save = [&](const QString &gstin) {
        auto form = AccountMaster::LoadAccount(gCompanyDb, id);
        EXPECT_TRUE(form);
        (*form)["txtGSTNo"] = gstin;
        return AccountMaster::SaveAccount(gCompanyDb, *form, false);
    };
    // Saved again with blanks: no GSTIN before or after, nothing to say.
    AccountMaster::SaveResult r = save(QStringLiteral(" "));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.marksDiffer.isEmpty());
    EXPECT_TRUE(r.marksNotice.isEmpty());

    // The GSTIN typed later: the earlier bills without credit are named.
    r = save(kReal);
    ASSERT_TRUE(r.ok);
    QList<qint64> ids;
    for (const AccountMaster::MarkedBill &b : r.marksDiffer)
        ids << b.voucherId;
    EXPECT_EQ(ids, (QList<qint64>{1, 2}));
    ASSERT_EQ(r.marksDiffer.size(), 2);
    EXPECT_EQ(r.marksDiffer[0].billNo, "G-7");
    EXPECT_EQ(r.marksDiffer[1].billNo, "2");  // no bill number: the voucher's
    EXPECT_EQ(r.marksDiffer[0].date, QDate(2025, 12, 2));
    EXPECT_FALSE(r.marksDiffer[0].markedRegistered);
    EXPECT_TRUE(r.marksNotice.startsWith("2 saved bills of this party were taken while the party had no GSTIN"))
        << r.marksNotice.toStdString();
    EXPECT_TRUE(r.marksNotice.contains("Purchase G-7 of 02-12-2025")) << r.marksNotice.toStdString();
    EXPECT_TRUE(r.marksNotice.contains("GSTR-2 reads it \"Ineligible\""));
    EXPECT_TRUE(r.marksNotice.contains("open the bill and save it again"));
    // The bills keep their marks.
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM VAT WHERE InputTaxCredit = 'N'").toInt(), 5);

    // Saved again with the same GSTIN: nothing changed, nothing said.
    r = save(kReal);
    EXPECT_TRUE(r.marksNotice.isEmpty());

    // The GSTIN taken off: the bill counted as credit is named.
    r = save(QString());
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.marksDiffer.size(), 1);
    EXPECT_EQ(r.marksDiffer[0].voucherId, 6);
    EXPECT_TRUE(r.marksDiffer[0].markedRegistered);
    EXPECT_TRUE(r.marksNotice.startsWith("1 saved bill of this party was taken while the party had a GSTIN"))
        << r.marksNotice.toStdString();
    EXPECT_TRUE(r.marksNotice.contains("did not carry a GSTIN"));
}

// Books of the release before, where a GSTIN of three spaces made a
// registered party: the purchase it took from such a supplier was marked as
// from a registered one (and claimed its IGST 36), the sale to such a buyer
// as B2B. Brought up to date, the account holds no GSTIN, those rows are
// marked as what they were (their own copy of the GSTIN is blanks), and the
// returns claim and list nothing of them; a row that carried a real GSTIN,
// or none at all (older books), keeps its mark.
TEST_F(PartyGstinTest, AnEarlierReleasesGstinOfBlanksIsNoneOnceTheBooksAreUpToDate)
{
    const OldLayout before = ReleaseLayout(QStringLiteral("eaa7b00"));
    ASSERT_FALSE(before.script.isEmpty());
    const QString file = home() + QStringLiteral("/blanks.mdb");
    MakeOldCompanyFile(before, file, QStringLiteral("Old Tailors"), QString(), 2);
    Db db(QStringLiteral("gstin-release-before"));
    db.open(file);
    db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, PartyType) VALUES "
            "(8001, 'Blank Traders', 17, '29', '   ', 'GST Dealer'), "
            "(8002, 'Real Traders', 17, '29', '29AAAAA0000A1Z5', 'GST Dealer'), "
            "(8003, 'Old Traders', 17, '29', '', 'Un-Registered Person'), "
            "(8004, 'Pasted Traders', 17, '29', char(8203, 65279), 'GST Dealer')");
    const struct {
        qint64 voucher, party;
        const char *kind, *mark, *gstin;
    } rows[] = {
        {1, 8001, "Purchase", "Y", "   "},
        {2, 8001, "Sale", "Y", "   "},
        {3, 8002, "Purchase", "Y", "29AAAAA0000A1Z5"},
        {4, 8003, "Purchase", "Y", ""},
        {5, 8004, "Purchase", "Y", nullptr},  // the account's own GSTIN of invisible characters
    };
    for (const auto &r : rows)
        db.exec(QStringLiteral("INSERT INTO VAT (VoucherID, TransactionType, TaxSystem, EntryDate, AccountID, PartyID, "
                               "InputTaxCredit, GSTIN, Region, StateCode, PurchaseBillNo, TotalAmount, IGSTPercentage, "
                               "TaxableAmt, IGSTAmount) "
                               "VALUES (?, ?, 'GST', '2025-06-10', ?, ?, ?, %1, 'Central', '29', 'B-1', 336, 12, 300, 36)")
                    .arg(r.gstin ? QStringLiteral("?") : QStringLiteral("char(8203, 65279)")),
                r.gstin ? QVariantList{r.voucher, QString::fromLatin1(r.kind), r.party, r.party, QString::fromLatin1(r.mark),
                                       QString::fromLatin1(r.gstin)}
                        : QVariantList{r.voucher, QString::fromLatin1(r.kind), r.party, r.party, QString::fromLatin1(r.mark)});
    const double claimedBefore = Gstr3b::Gstr3bFigures(db, QDate(2025, 6, 1), QDate(2025, 6, 30)).itcAllOther.igst;
    EXPECT_DOUBLE_EQ(claimedBefore, 144);
    UpgradeDatabase(db);

    EXPECT_EQ(db.scalar("SELECT OT21 FROM Account WHERE AccountID = 8001").toString(), QString());
    EXPECT_EQ(db.scalar("SELECT OT21 FROM Account WHERE AccountID = 8002").toString(), "29AAAAA0000A1Z5");
    EXPECT_EQ(db.scalar("SELECT OT21 FROM Account WHERE AccountID = 8004").toString(), QString());
    const char *marks[] = {"N", "N", "Y", "Y", "N"};
    for (const auto &r : rows)
        EXPECT_EQ(db.scalar("SELECT InputTaxCredit FROM VAT WHERE VoucherID = ?", {r.voucher}).toString(),
                  QString::fromLatin1(marks[r.voucher - 1]))
            << r.voucher;
    EXPECT_DOUBLE_EQ(Gstr3b::Gstr3bFigures(db, QDate(2025, 6, 1), QDate(2025, 6, 30)).itcAllOther.igst, 72);
    for (const QStringList &r :
         Gstr2Sections::B2bLoad(db, {QDate(2025, 6, 1), QDate(2025, 6, 30), true, true}).rows)
        EXPECT_NE(r.at(Gstr2Sections::B2bVoucherId), "1");
    EXPECT_TRUE(Gstr1Sections::B2bload(db, QDate(2025, 6, 1), QDate(2025, 6, 30), true, true).isEmpty());
    const auto s = Purchases::FindSupplier(db, QStringLiteral("Blank Traders"), "27");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->inputTaxCredit, "N");
    // A second opening finds nothing more to do and changes nothing.
    UpgradeDatabase(db);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM VAT WHERE InputTaxCredit = 'N'").toInt(), 3);
    db.close();
}

}  // namespace party_gstin_test
