// Two programs saving into one company file at once, as two counters on a
// shared folder do: the test program starts itself twice more as writers
// (the TwoWritersChild case, which runs only when the environment names the
// file) that save orders, purchase bills, GST sale vouchers and journals in
// turns. Every save must land under a number no other voucher of its kind
// holds, or be refused with the busy message; none may vanish; every voucher
// balances and the stored balances equal the ledger.

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchasePosting.h"
#include "support/TestEnv.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherSave.h"
#include "vouchers/PlainVoucherDraft.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <csignal>
#include <iostream>
#include <map>
#include <random>
#include <set>

namespace two_writers_test {

const char *const kFileVar = "GARNAVO_TWO_WRITERS_FILE";
const char *const kRoundsVar = "GARNAVO_TWO_WRITERS_ROUNDS";
const char *const kTimeoutVar = "GARNAVO_TWO_WRITERS_TIMEOUT";
const char *const kGoVar = "GARNAVO_TWO_WRITERS_GO";  // the writers start once this file exists
const char *const kTypedVar = "GARNAVO_TWO_WRITERS_TYPED";  // orders only, bill numbers typed by hand
const char *const kOrdersVar = "GARNAVO_TWO_WRITERS_ORDERS";  // orders only, numbers left as proposed
const char *const kDeleteVar = "GARNAVO_TWO_WRITERS_DELETE";  // GST bills to delete, by id, comma-separated
// Every writer, on whatever folder, keeps the books with the rollback
// journal.
void OpenAsTheCounterDoes(const QString &file)
{
    gCompanyDb.open(file);
    ASSERT_EQ(gCompanyDb.scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
}

// The masters every writer needs, made once in the shared file.
void MakeMasters(const Db &db)
{
    db.exec("UPDATE Account SET OpBal1 = 0, Amount1 = 0");
    db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, OT23, OT21, "
            "PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES "
            "(9001, 'Aarav Textiles', 16, 'Sundry Debtors', 16, '27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0), "
            "(9002, 'Local Weaves', 17, 'Sundry Creditors', 17, '27', '', 'Retail', 0, 0, 'C', 0, 0), "
            "(9102, 'Tailoring Sales', 23, 'Sale', 23, '', '', '', 0, 0, 'C', 0, 0), "
            "(9201, 'Purchase Cloth', 22, 'Purchase', 22, '', '', '', 0, 0, 'D', 0, 0), "
            "(9301, 'Shop Rent', 25, 'Indirect Expenses', 25, '', '', '', 0, 0, 'D', 0, 0)");
    db.exec("DELETE FROM VatSlab");
    db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
            "AdditionalTaxPercentage, OT6, TaxCategory, ZeroTaxType) VALUES (61, 'GST 5', 2.5, 2.5, 5, 0, 'GST', 'Goods', '')");
    db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SaleAccountID, SaleAccountName, "
            "PurchaseAccountID, PurchaseAccountName) VALUES (1, 'Shirt', '6205', 61, 'GST 5', 9102, 'Tailoring Sales', "
            "9201, 'Purchase Cloth')");
    db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType) VALUES (1, 'Main', 'S', 'Taxable'), "
            "(701, 'GST Sale', 'INV/', 'Taxable')");
    db.exec("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES (1, 'GST Local', 'Taxable')");
}

// ---- the four writers, each as its window drives it: numbers proposed
// first, the save later.

Orders::OrderDraft OrderOf(const Db &db, double price)
{
    using namespace Orders;
    OrderDraft d;
    d.date.value = QDate(2025, 6, 10);
    d.date.text = QStringLiteral("10-06-2025");
    d.saleTypeName = QStringLiteral("Main");
    d.saleTypeId = QStringLiteral("1");
    d.taxationType = QStringLiteral("Taxable");
    d.account = QStringLiteral("Aarav Textiles");
    LineRow r;
    const double tax = Round2(price * 0.05);
    r[kItemID] = QStringLiteral("1");
    r[kE] = QStringLiteral("S");
    r[kItemName] = QStringLiteral("Shirt");
    r[kQty] = QStringLiteral("1");
    r[kPrice] = Format2(price);
    r[kBasicAmt] = Format2(price);
    r[kDiscountAmt] = Format2(0);
    r[kTaxPct] = QStringLiteral("5");
    r[kTax] = Format2(tax);
    r[kAmount] = Format2(price + tax);
    r[kTransactionID] = QStringLiteral("1");
    r[kSGSTPct] = r[kCGSTPct] = QStringLiteral("2.5");
    r[kIGSTPct] = QStringLiteral("5");
    r[kSGSTAmt] = r[kCGSTAmt] = Format2(tax / 2);
    r[kIGSTAmt] = Format2(0);
    r[kTaxableAmt] = PlainNumber(price);
    d.lines.push_back(r);
    TotQtyAmt(d);
    Totalcharges(d);
    CalculateAllAmt(d);
    ProposeNumbers(d, db);
    return d;
}

Purchases::PurchaseDraft PurchaseOf(const Db &db, double taxable)
{
    using namespace Purchases;
    PurchaseDraft d;
    d.kind = kPurchase;
    d.terms = QStringLiteral("Credit");
    d.accountName = QStringLiteral("Local Weaves");
    d.accountId = QStringLiteral("9002");
    d.date = QDate(2025, 6, 10);
    d.dateText = QStringLiteral("10-06-2025");
    d.purchaseTypeName = QStringLiteral("GST Local");
    d.purchaseTypeId = QStringLiteral("1");
    PurchaseLine l;
    l.itemId = QStringLiteral("1");
    l.itemName = QStringLiteral("Shirt");
    l.qty = 1.0;
    l.price = Round2(taxable);
    l.basicAmt = l.taxableAmt = AmountText::ToPaise(taxable);
    l.discountRate = l.discountAmt = 0;
    const double half = Round2(taxable * 0.025);
    l.sgstAmt = l.cgstAmt = AmountText::ToPaise(half);
    l.igstAmt = l.cessAmt = AmountText::ToPaise(0);
    l.sgstPercent = l.cgstPercent = 2.5;
    l.igstPercent = 5.0;
    l.taxPercent = 5.0;
    l.cessPercent = 0.0;
    l.tax = AmountText::ToPaise(2 * half);
    l.round = AmountText::ToPaise(0);
    l.amount = AmountText::ToPaise(taxable + 2 * half);
    l.transactionId = QStringLiteral("1");
    d.lines = {l};
    TotQtyAmt(d);
    Totalcharges(d);
    ProposeBillNo(d, NextVchNo(db, d.kind), true);
    return d;
}

GstVouchers::GstVoucherDraft GstSaleOf(const Db &db, double taxable)
{
    using namespace GstVouchers;
    GstVoucherDraft d;
    d.entryKind = QStringLiteral("Sale");
    d.partyName = QStringLiteral("Aarav Textiles");
    d.saleTypeName = QStringLiteral("GST Sale");
    d.saleTypeId = QStringLiteral("701");
    d.billNoPrefix = QStringLiteral("INV/");
    d.date = QDate(2025, 6, 10);
    d.paymentTerms = QStringLiteral("Credit");
    d.roundBillTotal = QStringLiteral("N");
    GstLine l;
    const double half = Round2(taxable * 0.025);
    l.vatSlabId = QStringLiteral("61");
    l.slabName = QStringLiteral("GST 5");
    l.hsnCode = QStringLiteral("6205");
    l.taxableAmt = AmountText::ToPaise(taxable);
    l.sgstRate = l.cgstRate = 2.5;
    l.taxRate = l.igstRate = 5;
    l.sgstAmt = l.cgstAmt = AmountText::ToPaise(half);
    l.taxAmt = AmountText::ToPaise(2 * half);
    l.netAmt = AmountText::ToPaise(taxable + 2 * half);
    l.accountId = QStringLiteral("9102");
    l.accountName = QStringLiteral("Tailoring Sales");
    d.lines.push_back(l);
    TotalSum(d);
    Totalcharges(d);
    ProposeBillNo(d, NextVchNo(db, d.entryKind, NumberingMode(db, d.entryKind), d.saleTypeId));
    return d;
}

PlainVouchers::Draft JournalOf(const Db &db, double amount)
{
    using namespace PlainVouchers;
    Draft d;
    d.heading = QStringLiteral("JOURNAL");
    d.tranType = QStringLiteral("Journal");
    d.date = QDate(2025, 6, 10);
    if (const auto n = ProposedVchNo(db, d.heading, QStringLiteral("Automatic")))
        d.vchNo = d.proposedVchNo = QString::number(*n);
    AddLine(db, d, QStringLiteral("D"), QStringLiteral("Shop Rent"), PlainNumber(amount), QString());
    AddLine(db, d, QStringLiteral("C"), QStringLiteral("Aarav Textiles"), PlainNumber(amount), QString());
    return d;
}

GstVouchers::GstSaveContext GstContext()
{
    GstVouchers::GstSaveContext c;
    c.companyStateCode = c.companyStateCodeText = QStringLiteral("27");
    c.companyCountry = QStringLiteral("India");
    c.yearStart = QDate(2025, 4, 1);
    c.yearEnd = QDate(2026, 3, 31);
    c.userId = QStringLiteral("1");
    c.userName = QStringLiteral("Admin");
    return c;
}

// One round of the writer: a save of each kind. Each outcome is one line on
// standard output: "saved <kind> <VoucherID>" or "refused <kind> <message>".
void WriterRound(const Db &db, std::mt19937 &rng)
{
    // Multiples of 40 rupees: each tax half is whole rupees, so every
    // voucher balances to the paisa without round-off lines.
    std::uniform_int_distribution<int> forties(3, 25), pause(0, 4);
    auto rupees = [&](std::mt19937 &g) { return 40.0 * forties(g); };
    auto report = [](const char *kind, qint64 id, const QString &refusal) {
        if (id > 0)
            std::cout << "saved " << kind << ' ' << id << std::endl;
        else
            std::cout << "refused " << kind << ' ' << refusal.simplified().toStdString() << std::endl;
    };
    // The proposal is made, then the user takes a moment: the other counter
    // may save meanwhile.
    auto think = [&] { QThread::msleep(static_cast<unsigned long>(pause(rng))); };
    auto failure = [](const std::exception &e) { return ErrorBoxText(e); };
    gCompanyStateCode = QStringLiteral("27");
    gCompanyCountry = QStringLiteral("India");
    {
        Orders::OrderDraft d = OrderOf(db, rupees(rng));
        think();
        MsgBox::History().clear();
        const Orders::PostingOutcome o = Orders::SaveOrder(d, db);
        report("order", o.done ? o.voucherId : 0, MsgBox::LastText());
    }
    {
        Purchases::PurchaseDraft d = PurchaseOf(db, rupees(rng));
        think();
        try {
            const Purchases::PurchaseSaveOutcome o = Purchases::SavePurchase(db, d, false, QStringLiteral("27"));
            report("purchase", o.saved ? o.voucherId : 0, o.refusal);
        } catch (const std::exception &e) {
            report("purchase", 0, failure(e));
        }
    }
    {
        GstVouchers::GstVoucherDraft d = GstSaleOf(db, rupees(rng));
        think();
        try {
            const GstVouchers::GstSaveOutcome o = GstVouchers::SaveGstVoucher(db, d, GstContext());
            report("gst", o.saved ? o.voucherId : 0, o.refusal);
        } catch (const std::exception &e) {
            report("gst", 0, failure(e));
        }
    }
    {
        PlainVouchers::Draft d = JournalOf(db, rupees(rng));
        think();
        try {
            MsgBox::History().clear();
            const bool saved = PlainVouchers::SaveVoucher(db, d) == PlainVouchers::SaveResult::Saved;
            report("journal", saved ? d.voucherId.toLongLong() : 0, MsgBox::LastText());
        } catch (const std::exception &e) {
            report("journal", 0, failure(e));
        }
    }
}

// The writer started by the tests below; skipped when run on its own.
class TwoWritersChild : public CompanyTest {};

TEST_F(TwoWritersChild, Writes)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the two-writer tests only";
    if (qEnvironmentVariableIsSet(kTimeoutVar))
        Settings::setValue(QStringLiteral("Database/BusyTimeoutSeconds"), qEnvironmentVariable(kTimeoutVar));
    OpenAsTheCounterDoes(file);
    if (HasFatalFailure())
        return;
    // No save leaves a read of its connection open when its write begins
    // (such a write would be refused as busy at once by the other counter).
    DbTransaction::SetOpenReadsRefused(true);
    // Both writers set up, then start together.
    std::cout << "ready" << std::endl;
    const QString go = qEnvironmentVariable(kGoVar);
    for (int i = 0; i < 3000 && !go.isEmpty() && !QFile::exists(go); ++i)
        QThread::msleep(10);
    std::mt19937 rng(static_cast<unsigned>(QCoreApplication::applicationPid()));
    const int rounds = qEnvironmentVariableIntValue(kRoundsVar);
    const bool typed = qEnvironmentVariableIsSet(kTypedVar);
    const bool orders = qEnvironmentVariableIsSet(kOrdersVar);
    for (int i = 0; i < rounds; ++i) {
        if (orders) {
            // The window proposed the numbers; the clerk takes a moment
            // over the order, and the other counter saves meanwhile.
            Orders::OrderDraft d = OrderOf(gCompanyDb, 400);
            QThread::msleep(static_cast<unsigned long>(rng() % 5));
            MsgBox::History().clear();
            const Orders::PostingOutcome o = Orders::SaveOrder(d, gCompanyDb);
            if (o.done)
                std::cout << "saved order " << o.voucherId << ' ' << d.vchNo.toStdString() << ' '
                          << d.billNo.toStdString() << std::endl;
            else
                std::cout << "refused order " << MsgBox::LastText().simplified().toStdString() << std::endl;
            continue;
        }
        if (!typed) {
            WriterRound(gCompanyDb, rng);
            continue;
        }
        // Both counters type the same bill number for round i.
        Orders::OrderDraft d = OrderOf(gCompanyDb, 400);
        d.billNo = QStringLiteral("T%1").arg(i + 1);
        MsgBox::History().clear();
        const Orders::PostingOutcome o = Orders::SaveOrder(d, gCompanyDb);
        if (o.done)
            std::cout << "saved order " << o.voucherId << std::endl;
        else
            std::cout << "refused order " << MsgBox::LastText().simplified().toStdString() << std::endl;
    }
}

// The counter that deletes GST bills, one after the other as a clerk does:
// "deleted gst <id> <ms>" or "refused gst <message>" for each.
TEST_F(TwoWritersChild, DeletesGstBills)
{
    const QString file = qEnvironmentVariable(kFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the two-writer tests only";
    OpenAsTheCounterDoes(file);
    if (HasFatalFailure())
        return;
    // The delete leaves no read of its own open when its write begins.
    DbTransaction::SetOpenReadsRefused(true);
    std::cout << "ready" << std::endl;
    const QString go = qEnvironmentVariable(kGoVar);
    for (int i = 0; i < 3000 && !go.isEmpty() && !QFile::exists(go); ++i)
        QThread::msleep(5);
    for (const QString &id : qEnvironmentVariable(kDeleteVar).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QElapsedTimer clock;
        clock.start();
        try {
            const GstVouchers::GstDeleteOutcome o = GstVouchers::DeleteGstVoucher(gCompanyDb, id.toLongLong(), GstContext());
            if (o.deleted)
                std::cout << "deleted gst " << id.toStdString() << ' ' << clock.elapsed() << std::endl;
            else
                std::cout << "refused gst " << o.refusal.simplified().toStdString() << std::endl;
        } catch (const std::exception &e) {
            std::cout << "refused gst " << ErrorBoxText(e).simplified().toStdString() << std::endl;
        }
    }
}

struct Outcome {
    std::string verdict, kind, rest;
};

class TwoWriters : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        MakeMasters(gCompanyDb);
        m_file = gCompanyDb.path();
        ASSERT_TRUE(m_writersTemp.isValid());
    }
    // The writers' temporary folder (their own program folders), removed
    // with the test: a writer killed mid-save never removes its own.
    QTemporaryDir m_writersTemp;
    // Starts the writers and lets them go together once each is ready.
    // mode: the environment variable naming the writers' kind of rounds
    // (kTypedVar, kOrdersVar), none for rounds of every kind.
    std::vector<std::unique_ptr<QProcess>> startWriters(int count, int rounds, const QString &timeout = {},
                                                        const char *mode = nullptr)
    {
        const QString go = m_file + QStringLiteral(".go");
        QFile::remove(go);
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int i = 0; i < count; ++i)
            writers.push_back(startWriter(rounds, timeout, go, mode));
        for (auto &w : writers) {
            QByteArray seen;
            while (!seen.contains("ready\n") && w->state() == QProcess::Running) {
                w->waitForReadyRead(100);
                seen += w->readAllStandardOutput();
            }
        }
        QFile f(go);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return writers;
    }
    // A counter deleting the GST bills given; returns once it is ready and
    // waits for the go file.
    std::unique_ptr<QProcess> startDeleter(const QList<qint64> &ids, const QString &go)
    {
        QStringList list;
        for (qint64 id : ids)
            list << QString::number(id);
        auto p = startWriter(0, {}, go, nullptr, list.join(QLatin1Char(',')));
        QByteArray seen;
        while (!seen.contains("ready\n") && p->state() == QProcess::Running) {
            p->waitForReadyRead(100);
            seen += p->peek(4096);
        }
        return p;
    }
    std::unique_ptr<QProcess> startWriter(int rounds, const QString &timeout = {}, const QString &go = {},
                                          const char *mode = nullptr, const QString &deletes = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!deletes.isEmpty())
            env.insert(QString::fromLatin1(kDeleteVar), deletes);
        env.insert(QString::fromLatin1(kFileVar), m_file);
        env.insert(QStringLiteral("TMPDIR"), m_writersTemp.path());
        env.insert(QString::fromLatin1(kRoundsVar), QString::number(rounds));
        if (!timeout.isEmpty())
            env.insert(QString::fromLatin1(kTimeoutVar), timeout);
        if (!go.isEmpty())
            env.insert(QString::fromLatin1(kGoVar), go);
        if (mode)
            env.insert(QString::fromLatin1(mode), QStringLiteral("1"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {deletes.isEmpty() ? QStringLiteral("--gtest_filter=TwoWritersChild.Writes")
                                    : QStringLiteral("--gtest_filter=TwoWritersChild.DeletesGstBills"),
                  QStringLiteral("--gtest_color=no")});
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    std::vector<Outcome> finish(QProcess &p)
    {
        EXPECT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return outcomesIn(p.readAllStandardOutput());
    }
    static std::vector<Outcome> outcomesIn(const QByteArray &said)
    {
        std::vector<Outcome> out;
        for (const QByteArray &line : said.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() >= 3 && (parts[0] == "saved" || parts[0] == "refused" || parts[0] == "deleted"))
                out.push_back({parts[0].toStdString(), parts[1].toStdString(), line.mid(parts[0].size() + parts[1].size() + 2).toStdString()});
        }
        return out;
    }
    void expectBooksTrue()
    {
        QSqlQuery q = gCompanyDb.query("SELECT VoucherID, round(sum(Amount1), 2) FROM Ledger GROUP BY VoucherID "
                                       "HAVING abs(sum(Amount1)) >= 0.005");
        while (q.next())
            ADD_FAILURE() << "voucher " << q.value(0).toLongLong() << " is out by " << q.value(1).toDouble();
        for (const auto &[id, balance] : Balance::OfAllAccounts(gCompanyDb, Balance::Variant{})) {
            const double stored =
                gCompanyDb.scalar("SELECT coalesce(Amount1,0) FROM Account WHERE AccountID = ?", {id}).toDouble();
            EXPECT_NEAR(stored, balance, 0.005) << "account " << id;
        }
    }
    // Every save lands under a number no other voucher of its kind holds, or
    // is refused with the busy message; none vanishes; the books balance.
    void everySaveLandsUnderItsOwnNumberOrIsRefused(int rounds)
    {
        auto writers = startWriters(2, rounds);
        std::vector<Outcome> all = finish(*writers[0]);
        const std::vector<Outcome> second = finish(*writers[1]);
        all.insert(all.end(), second.begin(), second.end());
        ASSERT_EQ(all.size(), static_cast<size_t>(2 * rounds * 4));

        std::set<qint64> savedIds;
        std::map<std::string, int> savedOf;
        for (const Outcome &o : all) {
            if (o.verdict == "saved") {
                savedIds.insert(std::stoll(o.rest));
                ++savedOf[o.kind];
            } else {
                // A refusal may only be the busy message: nothing else can stop
                // these saves.
                EXPECT_TRUE(DbError::isBusyText(QString::fromStdString(o.rest))) << o.rest << ' ' << o.kind;
            }
        }
        // Nothing was lost: each reported save is in the books, and nothing more.
        const qint64 stored = gCompanyDb.scalar("SELECT count(*) FROM Voucher").toLongLong();
        EXPECT_EQ(stored, static_cast<qint64>(savedIds.size()));
        for (qint64 id : savedIds)
            EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE VoucherID = ?", {id}).toInt(), 1) << id;
        const struct {
            const char *kind, *type;
        } kinds[] = {{"order", "Order"}, {"purchase", "Purchase"}, {"gst", "Sale"}, {"journal", "Journal"}};
        for (const auto &k : kinds) {
            const qint64 n = gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE TransactionType = ?", {k.type}).toLongLong();
            EXPECT_EQ(n, savedOf[k.kind]) << k.kind;
            // No two vouchers of a kind share a number or a bill number.
            EXPECT_EQ(gCompanyDb.scalar("SELECT count(DISTINCT VchNo) FROM Voucher WHERE TransactionType = ?", {k.type}).toLongLong(), n)
                << k.kind;
            if (std::string(k.kind) != "journal")
                EXPECT_EQ(gCompanyDb.scalar("SELECT count(DISTINCT PurchaseBillNo) FROM Voucher WHERE TransactionType = ?", {k.type})
                              .toLongLong(),
                          n)
                    << k.kind;
        }
        // No save holds the lock for anything near the ten seconds a writer
        // waits, so with both counters busy every save lands.
        EXPECT_EQ(savedIds.size(), all.size());
        expectBooksTrue();
    }
    // A bill number typed on both counters lands once; the other is refused.
    void aBillNumberTypedOnBothCountersLandsOnce(int rounds)
    {
        auto writers = startWriters(2, rounds, {}, kTypedVar);
        std::vector<Outcome> all = finish(*writers[0]);
        const std::vector<Outcome> second = finish(*writers[1]);
        all.insert(all.end(), second.begin(), second.end());
        ASSERT_EQ(all.size(), static_cast<size_t>(2 * rounds));
        int saved = 0;
        for (const Outcome &o : all) {
            if (o.verdict == "saved")
                ++saved;
            else
                EXPECT_EQ(o.rest.rfind("Same Bill No. has been already issued to", 0), 0u) << o.rest;
        }
        EXPECT_EQ(saved, rounds);
        for (int i = 1; i <= rounds; ++i)
            EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE PurchaseBillNo = ?", {QStringLiteral("T%1").arg(i)}).toInt(), 1)
                << i;
        EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toLongLong(), rounds);
        EXPECT_EQ(gCompanyDb.scalar("SELECT count(DISTINCT VchNo) FROM Voucher").toLongLong(), rounds);
        expectBooksTrue();
    }
    // One of two writers killed in the middle of its saves: the books stay
    // whole, every save either reported is in them once under its own
    // number, and the other goes on saving.
    void aWriterKilledMidSaveLeavesTheBooksWhole()
    {
        auto writers = startWriters(2, 60);
        QByteArray said;
        while (outcomesIn(said).size() < 15 && writers[0]->state() == QProcess::Running) {
            writers[0]->waitForReadyRead(100);
            said += writers[0]->readAllStandardOutput();
        }
        ::kill(pid_t(writers[0]->processId()), SIGKILL);
        writers[0]->waitForFinished(10000);
        said += writers[0]->readAllStandardOutput();
        std::vector<Outcome> all = outcomesIn(said);
        const std::vector<Outcome> survivor = finish(*writers[1]);
        EXPECT_EQ(survivor.size(), 60u * 4);
        all.insert(all.end(), survivor.begin(), survivor.end());
        EXPECT_EQ(gCompanyDb.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        std::set<qint64> savedIds;
        for (const Outcome &o : all)
            if (o.verdict == "saved")
                savedIds.insert(std::stoll(o.rest));
            else
                EXPECT_TRUE(DbError::isBusyText(QString::fromStdString(o.rest))) << o.rest << ' ' << o.kind;
        for (qint64 id : savedIds)
            EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE VoucherID = ?", {id}).toInt(), 1) << id;
        // A save the killed writer had begun and not reported is either whole
        // in the books or not there at all.
        EXPECT_LE(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toLongLong(), qint64(savedIds.size()) + 1);
        for (const char *type : {"Order", "Purchase", "Sale", "Journal"})
            EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) - count(DISTINCT VchNo) FROM Voucher WHERE TransactionType = ?", {QString::fromLatin1(type)})
                          .toLongLong(),
                      0)
                << type;
        expectBooksTrue();
    }
    QString m_file;
};

// Every counter, on a folder of this computer or one other computers open,
// keeps the books with the rollback journal: nothing but the books lies
// beside them between saves.
TEST_F(TwoWriters, EverySaveLandsUnderItsOwnNumberOrIsRefused)
{
    everySaveLandsUnderItsOwnNumberOrIsRefused(40);
    EXPECT_FALSE(QFile::exists(m_file + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(m_file + QStringLiteral("-journal")));
}

TEST_F(TwoWriters, ABillNumberTypedOnBothCountersLandsOnce)
{
    aBillNumberTypedOnBothCountersLandsOnce(30);
}

// Both counters take orders only, each leaving the numbers its window
// proposed: every order is saved, under numbers no other order holds.
TEST_F(TwoWriters, OrdersTakenOnBothCountersAllLandUnderTheirOwnNumbers)
{
    const int rounds = 60;
    auto writers = startWriters(2, rounds, {}, kOrdersVar);
    std::vector<Outcome> all = finish(*writers[0]);
    const std::vector<Outcome> second = finish(*writers[1]);
    all.insert(all.end(), second.begin(), second.end());
    ASSERT_EQ(all.size(), static_cast<size_t>(2 * rounds));
    for (const Outcome &o : all)
        EXPECT_EQ(o.verdict, "saved") << o.rest;
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE TransactionType = 'Order'").toInt(), 2 * rounds);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(DISTINCT VchNo) FROM Voucher WHERE TransactionType = 'Order'").toInt(),
              2 * rounds);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(DISTINCT PurchaseBillNo) FROM Voucher WHERE TransactionType = 'Order'").toInt(),
              2 * rounds);
    expectBooksTrue();
}

TEST_F(TwoWriters, AWriterKilledMidSaveLeavesTheBooksWhole)
{
    aWriterKilledMidSaveLeavesTheBooksWhole();
}

TEST_F(TwoWriters, AWriterWaitsForTheOtherThenGivesUpWithThePlainMessage)
{
    // Another program holds the write lock for longer than the writer waits.
    Db other(QStringLiteral("two-writers-other"));
    other.open(m_file);
    other.exec("BEGIN IMMEDIATE");
    other.exec("UPDATE Account SET Tag = 'Y' WHERE AccountID = 9001");
    QElapsedTimer clock;
    clock.start();
    auto p = startWriter(1, QStringLiteral("1"));
    const std::vector<Outcome> outcomes = finish(*p);
    other.exec("ROLLBACK");
    ASSERT_EQ(outcomes.size(), 4u);
    for (const Outcome &o : outcomes) {
        EXPECT_EQ(o.verdict, "refused") << o.kind;
        EXPECT_TRUE(DbError::isBusyText(QString::fromStdString(o.rest))) << o.rest << ' ' << o.kind;
    }
    EXPECT_GE(clock.elapsed(), 4 * 1000);  // each save waited its second
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toLongLong(), 0);
    expectBooksTrue();

    // Once the lock is free, the same writer saves all four.
    auto q = startWriter(1, QStringLiteral("1"));
    for (const Outcome &o : finish(*q))
        EXPECT_EQ(o.verdict, "saved") << o.kind << ' ' << o.rest;
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toLongLong(), 4);
}

// Deleting GST bills while another counter writes: the delete waits for the
// other's write, as a journal's does, and is then done; two counters deleting
// bills of one series at once both get every delete done.
TEST_F(TwoWriters, AGstDeleteWaitsForTheOtherCounterAndIsDone)
{
    gCompanyStateCode = QStringLiteral("27");
    gCompanyCountry = QStringLiteral("India");
    QList<qint64> bills;
    for (int i = 0; i < 41; ++i) {
        const GstVouchers::GstSaveOutcome o = GstVouchers::SaveGstVoucher(gCompanyDb, GstSaleOf(gCompanyDb, 400 + 40 * i), GstContext());
        ASSERT_TRUE(o.saved) << o.refusal.toStdString();
        bills << o.voucherId;
    }
    const QString go = m_file + QStringLiteral(".go");

    // Another counter holds the write lock for 1.5 s once the deleter starts.
    {
        QFile::remove(go);
        auto deleter = startDeleter({bills.takeFirst()}, go);
        Db other(QStringLiteral("two-writers-holder"));
        other.open(m_file);
        other.exec("BEGIN IMMEDIATE");
        other.exec("UPDATE Account SET Tag = 'Y' WHERE AccountID = 9001");
        QFile f(go);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QThread::msleep(1500);
        other.exec("COMMIT");
        const std::vector<Outcome> outcomes = finish(*deleter);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].verdict, "deleted") << outcomes[0].rest;
        if (outcomes[0].verdict == "deleted")
            EXPECT_GE(std::stoll(outcomes[0].rest.substr(outcomes[0].rest.find(' ') + 1)), 1000) << "it waited";
    }

    // Two counters delete the other forty bills, alternate ones each.
    QFile::remove(go);
    QList<qint64> odd, even;
    for (int i = 0; i < bills.size(); ++i)
        (i % 2 ? odd : even) << bills[i];
    auto first = startDeleter(odd, go);
    auto second = startDeleter(even, go);
    {
        QFile f(go);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    std::vector<Outcome> all = finish(*first);
    const std::vector<Outcome> rest = finish(*second);
    all.insert(all.end(), rest.begin(), rest.end());
    ASSERT_EQ(all.size(), static_cast<size_t>(bills.size()));
    for (const Outcome &o : all)
        EXPECT_EQ(o.verdict, "deleted") << o.rest;
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher").toLongLong(), 0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM DeletedVoucher").toLongLong(), 41);
    expectBooksTrue();
}

}  // namespace two_writers_test
