// Every statement the writers of vouchers run to save, update and delete
// (orders, purchases, GST vouchers, payments, receipts, journals, contras,
// bank entries and quick vouchers), recorded on a year of generated books and
// put to the engine's planner: none may read a table that grows with the
// books from end to end. Each save runs them on every voucher a shop enters,
// so a scan of the vouchers, the ledger lines or the stock lines is a save
// that gets slower every day.
//
// The plans are asked twice: as a shop's file has them (the program never
// analyses a company file, so the planner goes by the indexes alone), and
// after ANALYZE on the generated books, where most vouchers hold no bill
// number and a few kinds fill the table -- what turned a bill-number check
// into a walk of every voucher.
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <functional>
#include <map>
#include <set>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/OrderDraft.h"
#include "orders/OrderPosting.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchasePosting.h"
#include "support/BooksGenerator.h"
#include "support/StatementLog.h"
#include "support/TestEnv.h"
#include "vouchers/BankEntryDraft.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherSave.h"
#include "vouchers/PlainVoucherDraft.h"
#include "vouchers/QuickVoucherDraft.h"

namespace save_plans_test {

// Tables whose rows are the company's settings and short lists kept by hand,
// not its books: read whole, they cost the same on the first day and after
// ten years.
const QSet<QString> &SmallTables()
{
    static const QSet<QString> tables{
        // One row each: the company, its options and numbering, its years.
        QStringLiteral("Company"), QStringLiteral("Options"), QStringLiteral("VoucherNumbering"),
        QStringLiteral("FinancialYear"),
        // Series, tax rates and charge heads a shop sets up once.
        QStringLiteral("SaleType"), QStringLiteral("PurchaseType"), QStringLiteral("VatSlab"), QStringLiteral("BillSundry"),
        QStringLiteral("AccountsGroup")};
    return tables;
}

// The plan of each statement that reads or writes a table of the books from
// end to end, as "SCAN <table>" lines.
QStringList FullScans(const Db &db, const QString &sql, const QSet<QString> &tables)
{
    // A plan names a table by its alias where the statement gives one.
    std::map<QString, QString> alias;
    static const QRegularExpression named(QStringLiteral("\\b(\\w+)\\s+(?:AS\\s+)?(\\w+)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QSet<QString> keywords{"where", "join", "left", "inner", "cross", "on", "set", "order", "group",
                                        "limit", "values", "using", "indexed", "not", "natural", "union", "select",
                                        "default", "as", "and", "or", "having", "window", "returning", "except"};
    for (auto m = named.globalMatch(sql); m.hasNext();) {
        const auto hit = m.next();
        if (tables.contains(hit.captured(1)) && !keywords.contains(hit.captured(2).toLower()))
            alias.emplace(hit.captured(2), hit.captured(1));
    }
    QStringList out;
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\w+)"));
    for (const QString &step : QueryPlan(db, sql)) {
        const auto m = scan.match(step);
        if (!m.hasMatch())
            continue;
        QString table = m.captured(1);
        if (!tables.contains(table) && alias.count(table))
            table = alias.at(table);
        if (tables.contains(table) && !SmallTables().contains(table))
            out << step;
    }
    return out;
}

// The statements of each trigger of the file, asked on their own: the body
// between BEGIN and END split at its semicolons, with the trigger's NEW and
// OLD references as parameters (a plan does not depend on their values,
// as it does not on a statement's bound ones). A statement a trigger runs
// is run by every write of its table, so it is held to the writers' rule.
std::vector<std::pair<QString, QString>> TriggerStatements(const Db &db)
{
    std::vector<std::pair<QString, QString>> out;
    static const QRegularExpression begin(QStringLiteral("\\bBEGIN\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("\\bEND\\s*;?\\s*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression row(QStringLiteral("\\b(?:NEW|OLD)\\.\\w+"), QRegularExpression::CaseInsensitiveOption);
    QSqlQuery q = db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' ORDER BY name"));
    while (q.next()) {
        const QString name = q.value(0).toString();
        const QString sql = q.value(1).toString();
        const auto from = begin.match(sql);
        const auto to = end.match(sql);
        if (!from.hasMatch() || !to.hasMatch() || to.capturedStart() < from.capturedEnd()) {
            out.emplace_back(name, QStringLiteral("-- the body of this trigger could not be read: ") + sql);
            continue;
        }
        const QString body = sql.mid(from.capturedEnd(), to.capturedStart() - from.capturedEnd());
        // Split at the semicolons outside quoted text.
        QString statement;
        bool quoted = false;
        for (const QChar c : body) {
            if (c == QLatin1Char('\''))
                quoted = !quoted;
            if (c == QLatin1Char(';') && !quoted) {
                if (!statement.trimmed().isEmpty())
                    out.emplace_back(name, statement.trimmed().replace(row, QStringLiteral("?")));
                statement.clear();
            } else {
                statement += c;
            }
        }
        if (!statement.trimmed().isEmpty())
            out.emplace_back(name, statement.trimmed().replace(row, QStringLiteral("?")));
    }
    return out;
}

class SavePlans : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        BooksPlan plan;
        plan.parties = 400;
        plan.vouchers = 12000;
        m_books = GenerateBooks(gCompanyDb, plan);
        const Db &db = gCompanyDb;
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, OT23, "
                "City, OpBal, DC, OpBal1, Amount1, BillByBill) VALUES "
                "(900001, 'Plan Card', 12, 'Bank Accounts', 2, '', '', 0, 'D', 0, 0, 0), "
                "(900002, 'Plan Wallet', 28, '', 2, '', '', 0, 'D', 0, 0, 0), "
                "(900003, 'Plan Bank', 12, 'Bank Accounts', 2, '', '', 1000, 'D', 1000, 1000, 0), "
                "(900004, 'Plan Freight', 23, '', 9, '', '', 0, 'D', 0, 0, 0), "
                "(900005, 'Plan Discount', 25, '', 9, '', '', 0, 'D', 0, 0, 0), "
                "(900006, 'Plan Party', 16, 'Sundry Debtors', 3, '07', 'Delhi', 0, 'D', 0, 0, 1), "
                "(900007, 'Plan Supplier', 17, 'Sundry Creditors', 3, '07', 'Delhi', 0, 'C', 0, 0, 1), "
                "(900008, 'Plan Rent', 25, 'Indirect Expenses', 9, '', '', 0, 'D', 0, 0, 0)");
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, IGSTPercentage) "
                "VALUES (900001, 'Plan 5', 2.5, 2.5, 5)");
        db.exec("INSERT INTO Items (ItemID, ItemName, HSNCode, VatSlabID, VatSlabName, SaleAccountID, SaleAccountName, "
                "PurchaseAccountID, PurchaseAccountName) VALUES "
                "(900001, 'Plan Shirt', '6205', 900001, 'Plan 5', 4, 'Sales', 5, 'Purchase'), "
                "(900002, 'Plan Coat', '6201', 900001, 'Plan 5', 4, 'Sales', 5, 'Purchase')");
        db.exec("INSERT INTO BillSundry (BillSundryID, BillSundryName, AccountID, AccountName) VALUES "
                "(900001, 'Plan Freight', 900004, 'Plan Freight'), (900002, 'Plan Discount', 900005, 'Plan Discount')");
        db.exec("INSERT OR IGNORE INTO SaleType (SaleTypeID, SaleTypeName, TaxationType) "
                "VALUES (9901, 'Plan GST Sale', 'Taxable')");
        db.exec("INSERT OR IGNORE INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) "
                "VALUES (9901, 'Plan GST Local', 'Taxable')");
        gCompanyStateCode = "07";
        gCompanyCountry = "India";
        gUserPosition = "SUPER USER";
        gFreezeSaleDate = gFreezeJournalDate = gFreezePaymentDate = gFreezeBankDate = QDate();
        UpgradeDatabase(gCompanyDb);
    }

    // Runs the path with the statements it runs recorded.
    void record(const char *path, const std::function<void()> &run)
    {
        StatementLog log(gCompanyDb);
        run();
        for (const QString &sql : log.take())
            m_statements.emplace(sql, path);
    }

    // Every recorded statement that reads a table of the books whole, with
    // the path that ran it and the plan's step.
    QStringList scans() const
    {
        QSet<QString> tables;
        for (const QString &t : gCompanyDb.tables())
            tables << t;
        static const QRegularExpression control(
            QStringLiteral("^\\s*(--|(BEGIN|COMMIT|ROLLBACK|SAVEPOINT|RELEASE|PRAGMA|ANALYZE|END)\\b)"),
            QRegularExpression::CaseInsensitiveOption);
        QStringList out;
        for (const auto &[sql, path] : m_statements) {
            if (control.match(sql).hasMatch())
                continue;
            for (const QString &step : FullScans(gCompanyDb, sql, tables))
                out << QStringLiteral("%1: %2\n    %3").arg(QString::fromLatin1(path), step, sql.left(400));
        }
        for (const auto &[trigger, sql] : TriggerStatements(gCompanyDb)) {
            QStringList steps;
            try {
                steps = FullScans(gCompanyDb, sql, tables);
            } catch (const DbError &e) {
                steps << QStringLiteral("not planned: ") + QString::fromUtf8(e.what());
            }
            for (const QString &step : std::as_const(steps))
                out << QStringLiteral("trigger %1: %2\n    %3").arg(trigger, step, sql.left(400));
        }
        return out;
    }

    void expectNoScans()
    {
        ASSERT_FALSE(m_statements.empty());
        // As a shop's file: no statistics.
        gCompanyDb.exec(QStringLiteral("DROP TABLE IF EXISTS sqlite_stat1"));
        gCompanyDb.exec(QStringLiteral("ANALYZE sqlite_schema"));
        const QStringList plain = scans();
        EXPECT_TRUE(plain.isEmpty()) << plain.join(QLatin1Char('\n')).toStdString();
        // As the generated books analysed.
        gCompanyDb.exec(QStringLiteral("ANALYZE"));
        const QStringList analysed = scans();
        EXPECT_TRUE(analysed.isEmpty()) << analysed.join(QLatin1Char('\n')).toStdString();
    }

    BooksSummary m_books;
    std::map<QString, const char *> m_statements;
};

Orders::OrderDraft order(int number)
{
    using namespace Orders;
    OrderDraft d;
    d.date.value = QDate(2025, 11, 20);
    d.vchNo = QString::number(number);
    d.billNo = QStringLiteral("PB%1").arg(number);
    d.saleTypeId = "1";
    d.saleTypeName = "Main";
    d.taxationType = "Taxable";
    d.account = "Plan Party";
    for (int i = 0; i < 3; ++i) {
        LineRow r;
        const double taxable = 500 + 10 * i;
        r[kItemID] = i % 2 ? "900001" : "900002";
        r[kE] = i % 2 ? "O" : "S";
        r[kQty] = "1";
        r[kBasicAmt] = Format2(taxable);
        r[kTaxableAmt] = PlainNumber(taxable);
        // The line's rates beside its tax: the save works the tax out again
        // from them and refuses a bill they would change.
        r[kTaxPct] = r[kIGSTPct] = "5";
        r[kSGSTPct] = r[kCGSTPct] = "2.5";
        r[kSGSTAmt] = r[kCGSTAmt] = Format2(taxable * 0.025);
        r[kTax] = Format2(taxable * 0.05);
        r[kAmount] = Format2(taxable * 1.05);
        r[kTransactionID] = QString::number(i + 1);
        d.lines.push_back(r);
        MeasureRow row;
        row[kMItemID] = r[kItemID];
        row[kMParameter] = QStringLiteral("Chest");
        row[kMValue] = "32";
        row[kMLine] = r[kTransactionID];
        row[kMAutoSrNo] = QString::number(i + 1);
        d.measurements.push_back(row);
    }
    for (const auto &[type, amount, account] : {std::tuple{"+", "50", "900004"}, std::tuple{"-", "20", "900005"}}) {
        ChargeRow c;
        c[kChargeID] = "1";
        c[kType] = type;
        c[kChargeAmount] = amount;
        c[kChargeAccountID] = account;
        d.charges.push_back(c);
    }
    TotQtyAmt(d);
    Totalcharges(d);
    const double bill = Num(d.totals.amount);
    d.payment = {};
    d.payment.cash = PlainNumber(bill - 600);
    d.payment.card = "300";
    d.payment.ewallet = "100";
    d.payment.cheque = "200";
    d.payment.cardAccount = "Plan Card";
    d.payment.ewalletAccount = "Plan Wallet";
    d.payment.bankAccount = "Plan Bank";
    CalculateAllAmt(d);
    return d;
}

Purchases::PurchaseDraft purchase(int number)
{
    using namespace Purchases;
    PurchaseDraft d;
    d.kind = kPurchase;
    d.terms = QStringLiteral("Credit");
    d.accountName = QStringLiteral("Plan Supplier");
    d.accountId = QStringLiteral("900007");
    d.date = QDate(2025, 8, 1);
    d.billNo = QStringLiteral("SP%1").arg(number);
    d.dueDateText = QStringLiteral("31-03-2026");
    d.purchaseTypeName = QStringLiteral("Plan GST Local");
    d.purchaseTypeId = QStringLiteral("9901");
    for (int i = 0; i < 3; ++i) {
        PurchaseLine l;
        const double taxable = 500 + 10 * i;
        l.itemId = i % 2 ? QStringLiteral("900001") : QStringLiteral("900002");
        l.itemName = QStringLiteral("Plan Cloth");
        l.qty = 2.0;
        l.price = Round2(taxable / 2);
        l.basicAmt = l.taxableAmt = AmountText::ToPaise(taxable);
        l.sgstAmt = l.cgstAmt = AmountText::ToPaise(taxable * 0.025);
        l.sgstPercent = l.cgstPercent = 2.5;
        l.igstPercent = l.taxPercent = 5.0;
        l.tax = AmountText::ToPaise(taxable * 0.05);
        l.amount = AmountText::ToPaise(taxable * 1.05);
        l.transactionId = QString::number(i + 1);
        d.lines << l;
    }
    PurchaseCharge c;
    c.billSundryId = QStringLiteral("900001");
    c.particulars = c.accountName = QStringLiteral("Plan Freight");
    c.accountId = QStringLiteral("900004");
    c.type = QStringLiteral("+");
    c.taxableAmt = 10000;
    c.sgstAmt = c.cgstAmt = 900;
    c.amount = 11800;
    d.charges << c;
    TotQtyAmt(d);
    Totalcharges(d);
    return d;
}

GstVouchers::GstSaveContext gstContext()
{
    GstVouchers::GstSaveContext c;
    c.companyStateCode = c.companyStateCodeText = QStringLiteral("07");
    c.companyCountry = QStringLiteral("India");
    c.yearStart = QDate(2025, 4, 1);
    c.yearEnd = QDate(2026, 3, 31);
    c.userName = QStringLiteral("Plans");
    return c;
}

GstVouchers::GstVoucherDraft gstVoucher()
{
    using namespace GstVouchers;
    GstVoucherDraft d;
    d.entryKind = QStringLiteral("Sale");
    d.partyName = QStringLiteral("Plan Party");
    d.saleTypeName = QStringLiteral("Plan GST Sale");
    d.billNo = QStringLiteral("G/PLAN/1");
    d.date = QDate(2025, 9, 15);
    for (int i = 0; i < 3; ++i) {
        GstLine l;
        l.vatSlabId = QStringLiteral("1");
        l.slabName = QStringLiteral("GST 18%");
        const double taxable = 100 + i * 7.25;
        l.taxableAmt = AmountText::ToPaise(taxable);
        l.sgstRate = l.cgstRate = 9;
        l.sgstAmt = l.cgstAmt = AmountText::ToPaise(taxable * 0.09);
        l.taxAmt = AmountText::ToPaise(2 * Round2(taxable * 0.09));
        l.netAmt = AmountText::ToPaise(taxable + AmountText::Rupees(l.taxAmt));
        l.accountId = QStringLiteral("4");
        l.accountName = QStringLiteral("Sales");
        l.unit = 1;
        d.lines.push_back(l);
    }
    GstCharge c;
    c.id = QStringLiteral("1");
    c.name = QStringLiteral("Packing");
    c.type = QStringLiteral("+");
    c.amount = 1000;
    c.accountId = QStringLiteral("900004");
    c.accountName = QStringLiteral("Plan Freight");
    d.charges.push_back(c);
    TotalSum(d);
    Totalcharges(d);
    return d;
}

TEST_F(SavePlans, NoWriterOfVouchersReadsTheBooksWhole)
{
    const Db &db = gCompanyDb;
    // An order saved, saved again under its id and deleted.
    record("order", [&] {
        Orders::OrderDraft d = order(1);
        const Orders::PostingOutcome saved = Orders::SaveOrder(d, db);
        ASSERT_TRUE(saved.done) << MsgBox::LastText().toStdString();
        Orders::OrderDraft u = order(1);
        u.updating = true;
        u.voucherId = QString::number(saved.voucherId);
        ASSERT_TRUE(Orders::SaveOrder(u, db).done) << MsgBox::LastText().toStdString();
        ASSERT_TRUE(Orders::DeleteOrder(u, db).done) << MsgBox::LastText().toStdString();
    });
    // A purchase on credit, one on cash terms and the stock receipt.
    struct Bill {
        const char *path;
        QString kind, terms, taxation;
    };
    int bills = 0;  // each bill its own supplier's number
    for (const Bill &b : {Bill{"purchase", Purchases::kPurchase, QStringLiteral("Credit"), {}},
                          Bill{"cash purchase", Purchases::kPurchase, QStringLiteral("Cash"), {}},
                          Bill{"stock receipt", Purchases::kStockReceive, QStringLiteral("Credit"), QStringLiteral("Taxable")}}) {
        record(b.path, [&] {
            Purchases::PurchaseDraft d = purchase(++bills);
            d.kind = b.kind;
            d.terms = b.terms;
            if (b.terms == QLatin1String("Cash"))
                d.dueDateText.clear();
            d.billTaxationType = b.taxation;
            const Purchases::PurchaseSaveOutcome saved = Purchases::SavePurchase(db, d, false, QStringLiteral("07"));
            ASSERT_TRUE(saved.saved) << b.path << ": " << saved.refusal.toStdString();
            Purchases::PurchaseDraft u = d;
            u.voucherId = QString::number(saved.voucherId);
            ASSERT_TRUE(Purchases::SavePurchase(db, u, true, QStringLiteral("07")).saved) << b.path;
            Purchases::DeletePurchase(db, saved.voucherId);
        });
    }
    // The GST vouchers of the purchase side.
    for (const char *kind : {"Purchase", "Purchase Return", "Debit Note"}) {
        record(kind, [&] {
            GstVouchers::GstVoucherDraft d = gstVoucher();
            d.entryKind = QString::fromLatin1(kind);
            d.partyName = QStringLiteral("Plan Supplier");
            d.saleTypeName = QStringLiteral("Plan GST Local");
            d.billNo = QStringLiteral("G/PLAN/") + QString::fromLatin1(kind);
            for (GstVouchers::GstLine &l : d.lines) {
                l.accountId = QStringLiteral("5");
                l.accountName = QStringLiteral("Purchase");
            }
            const auto saved = GstVouchers::SaveGstVoucher(db, d, gstContext());
            ASSERT_TRUE(saved.saved) << kind << ": " << saved.refusal.toStdString();
            d.updating = true;
            d.voucherId = QString::number(saved.voucherId);
            d.vchNo = QString::number(saved.vchNo);
            const auto updated = GstVouchers::SaveGstVoucher(db, d, gstContext());
            ASSERT_TRUE(updated.saved) << kind << ": " << updated.refusal.toStdString();
            ASSERT_TRUE(GstVouchers::DeleteGstVoucher(db, saved.voucherId, gstContext()).deleted);
        });
    }
    record("GST voucher", [&] {
        GstVouchers::GstVoucherDraft d = gstVoucher();
        const auto saved = GstVouchers::SaveGstVoucher(db, d, gstContext());
        ASSERT_TRUE(saved.saved) << saved.refusal.toStdString();
        d.updating = true;
        d.voucherId = QString::number(saved.voucherId);
        d.vchNo = QString::number(saved.vchNo);
        const auto updated = GstVouchers::SaveGstVoucher(db, d, gstContext());
        ASSERT_TRUE(updated.saved) << updated.refusal.toStdString();
        ASSERT_TRUE(GstVouchers::DeleteGstVoucher(db, saved.voucherId, gstContext()).deleted);
    });
    struct Plain {
        const char *heading, *tranType, *debit, *credit;
    };
    for (const Plain &p : {Plain{"PAYMENT", "Payment", "Plan Supplier", "Cash"},
                           Plain{"RECEIPT", "Receipt", "Cash", "Plan Party"},
                           Plain{"JOURNAL", "Journal", "Plan Rent", "Plan Supplier"},
                           Plain{"CONTRA", "Contra", "Plan Bank", "Cash"}}) {
        record(p.tranType, [&] {
            PlainVouchers::Draft d;
            d.heading = QString::fromLatin1(p.heading);
            d.tranType = QString::fromLatin1(p.tranType);
            d.vchNo = QStringLiteral("90001");
            d.date = QDate(2025, 9, 1);
            ASSERT_EQ(PlainVouchers::AddLine(db, d, QStringLiteral("D"), QString::fromLatin1(p.debit), QStringLiteral("250"), {}),
                      PlainVouchers::AddResult::Added);
            ASSERT_EQ(PlainVouchers::AddLine(db, d, QStringLiteral("C"), QString::fromLatin1(p.credit), QStringLiteral("250"), {}),
                      PlainVouchers::AddResult::Added);
            ASSERT_EQ(PlainVouchers::SaveVoucher(db, d), PlainVouchers::SaveResult::Saved) << MsgBox::LastText().toStdString();
            const qint64 id = d.voucherId.toLongLong();
            PlainVouchers::Draft u = *PlainVouchers::ReadVoucher(db, id);
            ASSERT_EQ(PlainVouchers::SaveVoucher(db, u), PlainVouchers::SaveResult::Saved) << MsgBox::LastText().toStdString();
            PlainVouchers::DeleteVoucher(db, id);
        });
    }
    record("bank entry", [&] {
        BankEntries::BankEntryDraft d;
        d.date = QDate(2025, 9, 15);
        d.code = QStringLiteral("Online Trf");
        d.bankName = QStringLiteral("Plan Bank");
        d.partyName = QStringLiteral("Plan Supplier");
        d.amount = 1000000;
        d.charges = 5000;
        const qint64 id = BankEntries::SaveEntry(db, d, QStringLiteral("1"), QStringLiteral("Plans"));
        ASSERT_GT(id, 0);
        BankEntries::BankEntryDraft u = *BankEntries::ReadEntry(db, id);
        u.amount = 1000100;
        BankEntries::SaveEntry(db, u, {}, {});
        ASSERT_TRUE(BankEntries::DeleteEntry(db, id));
    });
    record("quick voucher", [&] {
        QuickVoucher::Draft d;
        d.kind = QuickVoucher::kQuickReceipt;
        d.date = QDate(2025, 12, 1);
        d.vchNoText = QStringLiteral("900001");
        d.paymentModeName = QStringLiteral("Cash");
        d.partyName = QStringLiteral("Plan Party");
        d.total = 500;
        d.cash = QuickVoucher::CashAmount(d.total, d.discount);
        const qint64 id = QuickVoucher::SaveVoucher(db, d);
        ASSERT_GT(id, 0);
        QuickVoucher::Draft u = *QuickVoucher::LoadVoucher(db, id);
        QuickVoucher::SaveVoucher(db, u);
        ASSERT_TRUE(QuickVoucher::DeleteVouchers(db, {id}));
    });
    expectNoScans();
}

// A statement a trigger runs on every write of its table is planned too: a
// trigger on the ledger lines whose update walks the vouchers is seen.
TEST_F(SavePlans, ATriggerThatReadsTheBooksWholeIsSeen)
{
    const Db &db = gCompanyDb;
    db.exec(QStringLiteral("CREATE TRIGGER trPlanProbe AFTER UPDATE OF Amount1 ON Ledger BEGIN "
                           "UPDATE Voucher SET LongNarration = 'probe; seen' WHERE LongNarration = NEW.AccountName; END"));
    record("a ledger line's amount", [&] {
        db.exec(QStringLiteral("UPDATE Ledger SET Amount1 = Amount1 WHERE rowid = (SELECT min(rowid) FROM Ledger)"));
    });
    const QStringList found = scans();
    ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found.first().startsWith(QStringLiteral("trigger trPlanProbe: SCAN Voucher"))) << found.first().toStdString();
    db.exec(QStringLiteral("DROP TRIGGER trPlanProbe"));
    EXPECT_EQ(scans(), QStringList());
}

}  // namespace save_plans_test
