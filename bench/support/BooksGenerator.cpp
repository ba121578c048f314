/*
 * Makes company books of a chosen size for benchmarks and opens them. OpenGeneratedCompany either
 * copies a kept file or creates a company from the template, has GenerateBooks fill it and, if a
 * directory is set, keeps the result for later runs. GenerateBooks writes accounts, items and
 * batches first, because vouchers and orders work out the ids they refer to by arithmetic on those
 * first ids. GenerateGstVouchers adds tax vouchers to books that already exist, using the party
 * range in their summary. Random values come from seeded generators, so the order of the draws is
 * part of the result.
 */
#include "support/BooksGenerator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <algorithm>
#include <cmath>
#include <random>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "common/modUpdateMasterBalance.h"

namespace {

// Binds by position, so the list must match the placeholders in number and order. A failed insert
// throws with the database's own error code, which leaves the caller before its commit.
void run(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        throw DbError(q.lastError().nativeErrorCode().toInt(), q.lastError().text());
}

// Every account's stored balance as the program's savers keep it (its
// signed opening and every line of both books), so that the lists that show
// it read generated books as they read books the program made.
void storeLedgerBalances(const Db &db)
{
    Balance::StoreAmount1(db, Balance::OfAllAccounts(db, Balance::Variant{}));
}

QSqlQuery prepare(const Db &db, const QString &sql)
{
    QSqlQuery q(db.database());
    if (!q.prepare(sql))
        throw DbError(q.lastError().nativeErrorCode().toInt(), q.lastError().text() + " (" + sql + ")");
    return q;
}

// Rounds to two decimals by way of whole hundredths: 123.456 becomes 12346 and then 123.46.
double money(std::mt19937 &rng, double lo, double hi)
{
    std::uniform_real_distribution<double> d(lo, hi);
    return std::round(d(rng) * 100.0) / 100.0;
}

}  // namespace

BooksSummary GenerateBooks(Db &db, const BooksPlan &plan)
{
    BooksSummary s;
    // One generator serves the whole function, so an extra draw anywhere shifts every later value
    // and changes the books for the same seed.
    std::mt19937 rng(plan.seed);
    DbTransaction t(db);

    // Accounts: parties in Sundry Debtors (16) / Creditors (17), expenses in 26.
    const qint64 firstAccount = std::max<qint64>(db.NextIdMaxPlusOne("Account", "AccountID"), 2000);
    QSqlQuery acc = prepare(db,
                            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, UnderGroupID, OpBal, DC, "
                            "OpBal1, Amount1, MyOpBal, DC1, MyOpBal1, OT23) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
    // Parties come first and expenses follow with consecutive ids. The voucher code below relies
    // on this to find an account from its offset alone.
    const int totalAccounts = plan.parties + plan.expenseAccounts;
    for (int i = 0; i < totalAccounts; ++i) {
        const bool party = i < plan.parties;
        // Parties alternate between debtors at even offsets and creditors at odd ones.
        const int group = party ? (i % 2 == 0 ? 16 : 17) : 26;
        const double op = party ? money(rng, 0, 50000) : 0.0;
        const QString dc = (group == 16) ? "D" : "C";
        // An opening is stored both as a size with a side and as a signed figure, debit positive:
        // a creditor's 1200 goes in as 1200, "C" and -1200.
        const double signedOp = dc == "D" ? op : -op;
        const double myOp = party ? money(rng, 0, 5000) : 0.0;
        // The parties that get "07" here, at every fifth offset, are the ones whose bills carry
        // IGST below, so the two tests must stay in step.
        run(acc, {firstAccount + i,
                  party ? QString("Party %1").arg(i + 1) : QString("Expense %1").arg(i + 1 - plan.parties), group,
                  group, op, dc, signedOp, signedOp, myOp, dc, dc == "D" ? myOp : -myOp,
                  (i % 5 == 0) ? QString("07") : QString("27")});
    }
    s.accounts = totalAccounts;
    // The party range is inclusive at both ends; GenerateGstVouchers counts on that. The ids start
    // at 2000 or higher, clear of the fixed accounts such as 1, 4 and 901 that the ledger lines
    // use.
    s.firstPartyId = firstAccount;
    s.lastPartyId = firstAccount + plan.parties - 1;

    // Items and batches.
    const qint64 firstItem = db.NextIdMaxPlusOne("Items", "ItemID");
    const qint64 firstBatch = db.NextIdMaxPlusOne("Batch", "BatchID");
    QSqlQuery item = prepare(db, "INSERT INTO Items (ItemID, ItemName, SalePrice, PurchasePrice, HSNCode, OpStock, "
                                 "OpStockValue) VALUES (?,?,?,?,?,?,?)");
    QSqlQuery batch = prepare(db, "INSERT INTO Batch (BatchID, ItemID, BatchNo, OpStock, OpStockValue) VALUES (?,?,?,?,?)");
    // Runs on across items without gaps, so the item at offset k has its first batch at firstBatch
    // + k * batchesPerItem. The item bills below find their batch that way.
    qint64 batchId = firstBatch;
    for (int i = 0; i < plan.items; ++i) {
        const double price = money(rng, 100, 5000);
        const double qty = static_cast<double>(rng() % 50);
        // The item's opening is the sum over its batches, each of which holds the same quantity.
        // At price 1000, quantity 10 and two batches, the item has 20 in stock worth 14000, and
        // each batch 10 worth 7000; the purchase price is 700, the same 70 percent.
        run(item, {firstItem + i, QString("Item %1").arg(i + 1), price, std::round(price * 70) / 100.0,
                   QString("62%1").arg(10 + i % 80), qty * plan.batchesPerItem, qty * plan.batchesPerItem * price * 0.7});
        for (int b = 0; b < plan.batchesPerItem; ++b)
            run(batch, {batchId++, firstItem + i, QString("B%1-%2").arg(i + 1).arg(b + 1), qty, qty * price * 0.7});
    }

    // Vouchers.
    QSqlQuery vch = prepare(db, "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, SubType, VchNo, AccountID, "
                                "AccountName, PartyID, PartyName, TotalAmount, SupplierID) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    QSqlQuery led = prepare(db, "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, Amount, DC, Amount1, "
                                "ON5, TranType) VALUES (?,?,?,?,?,?,?,?,?)");
    QSqlQuery inv = prepare(db, "INSERT INTO Inventory (VoucherID, EntryDate, TransactionType, ItemId, ItemName, BatchID, "
                                "Qty, SelectedPrice, BasicAmount, TaxableAmt, RDFRate, TransactionID, SupplierID) "
                                "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    QSqlQuery vat = prepare(db, "INSERT INTO VAT (VoucherID, EntryDate, TransactionType, AccountID, PartyID, TaxableAmt, "
                                "SGSTAmount, CGSTAmount, IGSTAmount, TaxPercentage, IGSTPercentage, Region, HSNCode, "
                                "VchNo) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const qint64 firstVoucher = db.NextIdMaxPlusOne("Voucher", "VoucherID");
    static const char *const kinds[] = {"Sale", "Purchase", "Payment", "Receipt", "Journal"};
    // Each kind of voucher has its own number series, starting at 1.
    qint64 vchNo[5] = {0, 0, 0, 0, 0};
    std::uniform_real_distribution<double> share(0.0, 1.0);
    for (qint64 v = 0; v < plan.vouchers; ++v) {
        const qint64 id = firstVoucher + v;
        const int kind = static_cast<int>(rng() % 5);
        const QDate date = plan.yearStart.addDays(static_cast<qint64>(rng() % 365));
        const QString iso = DbValue::toIsoDate(date);
        // The draw is at least 0 and below 1, so a share of 0 marks no voucher and a share of 1
        // marks all of them.
        const int books = share(rng) < plan.myBooksShare ? 1 : 0;
        // max keeps the modulo from dividing by zero when the plan has no parties.
        const qint64 party = s.firstPartyId + static_cast<qint64>(rng() % static_cast<unsigned>(std::max(1, plan.parties)));
        const QString partyName = QString("Party %1").arg(party - s.firstPartyId + 1);
        const double amount = money(rng, 100, 20000);
        // Writes one ledger line from a signed amount, debit positive: -250 is stored as 250, "C"
        // and -250. The lines of a voucher must add up to zero for it to balance, so each branch
        // below passes opposite signs.
        auto line = [&](qint64 account, const QString &name, double signedAmount) {
            run(led, {id, iso, account, name, std::abs(signedAmount), signedAmount >= 0 ? "D" : "C", signedAmount,
                      books, kinds[kind]});
            ++s.ledgerLines;
        };
        // The number is raised here, once for each voucher, and the VAT row below reads the same
        // value again. Moving the increment would put the two out of step.
        run(vch, {id, iso, kinds[kind], kind < 2 ? "Target" : "", ++vchNo[kind], party, partyName, party, partyName,
                  amount, books});
        ++s.vouchers;
        if (kind == 0 || kind == 1) {
            // Item bill: taxable value plus 5% GST split local/central.
            const bool central = (party - s.firstPartyId) % 5 == 0;
            // Five percent, rounded to hundredths: an amount of 1234.56 gives 6172.8, rounded to
            // 6173, so the tax is 61.73.
            const double tax = std::round(amount * 5.0) / 100.0;
            const double total = amount + tax;
            const double sign = kind == 0 ? 1.0 : -1.0;  // sale: party debit
            line(party, partyName, sign * total);
            line(kind == 0 ? 4 : 5, kind == 0 ? "Sales" : "Purchase", -sign * amount);
            if (central) {
                line(903, "IGST", -sign * tax);
            } else {
                // Only one half is rounded; the other is what remains. A tax of 61.73 has no even
                // half, so it splits into 30.87 and 30.86, in one order or the other, and still
                // adds up to the tax on the party's line.
                const double half = std::round(tax * 50.0) / 100.0;
                line(901, "SGST", -sign * half);
                line(902, "CGST", -sign * (tax - half));
            }
            const qint64 it = firstItem + static_cast<qint64>(rng() % static_cast<unsigned>(std::max(1, plan.items)));
            // Takes the first batch of the chosen item: with two batches to an item, the item at
            // offset 3 uses firstBatch + 6.
            const qint64 b = firstBatch + (it - firstItem) * plan.batchesPerItem;
            const double qty = 1 + rng() % 5;
            // A sale takes stock out and is stored with a negative quantity, a purchase with a
            // positive one. The price is the amount divided by the quantity, so price times
            // quantity gives the taxable amount back.
            run(inv, {id, iso, kinds[kind], it, QString("Item %1").arg(it - firstItem + 1), b, qty, amount / qty, amount,
                      amount, kind == 0 ? -qty : qty, 1, books});
            ++s.inventoryLines;
            // Must repeat the split used for the ledger lines, or the tax rows and the tax
            // accounts would differ.
            const double half = central ? 0.0 : std::round(tax * 50.0) / 100.0;
            // The HSN code is worked out again from the item's offset, by the same formula that
            // stored it on the item.
            run(vat, {id, iso, kinds[kind], party, party, amount, half, central ? 0.0 : tax - half, central ? tax : 0.0,
                      5.0, 5.0, central ? "Central" : "Local", QString("62%1").arg(10 + (it - firstItem) % 80),
                      vchNo[kind]});
            ++s.vatRows;
        } else if (kind == 2 || kind == 3) {
            const double sign = kind == 2 ? 1.0 : -1.0;  // payment: party debit, cash credit
            line(party, partyName, sign * amount);
            line(1, "Cash", -sign * amount);
        } else {
            // Expense ids start right after the last party. The journal debits the expense and
            // credits the party.
            const qint64 exp = s.firstPartyId + plan.parties +
                               static_cast<qint64>(rng() % static_cast<unsigned>(std::max(1, plan.expenseAccounts)));
            line(exp, QString("Expense %1").arg(exp - s.firstPartyId - plan.parties + 1), amount);
            line(party, partyName, -amount);
        }
    }
    QSqlQuery order = prepare(db, "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, SubType, VchNo, AccountID, "
                                  "AccountName, PartyID, PartyName, PurchaseBillNo, TotalQty, TotalAmount, CommittedAmt, "
                                  "ON12, ON14, DueDate) VALUES (?,?,'Order','Target',?,?,?,?,?,?,3,?,?,?,?,?)");
    QSqlQuery orderLine = prepare(db, "INSERT INTO Inventory (VoucherID, EntryDate, TransactionType, ItemId, ItemName, "
                                      "Qty, SelectedPrice, BasicAmount, Subtotal, TransactionID, PartyID, SaltName, OT39) "
                                      "VALUES (?,?,'Order',?,?,1,?,?,?,?,?,?,?)");
    for (qint64 o = 0; o < plan.orders; ++o) {
        // Orders take the ids straight after the vouchers, so both loops can work out ids without
        // asking the database.
        const qint64 id = firstVoucher + plan.vouchers + o;
        const QDate date = plan.yearStart.addDays(static_cast<qint64>(rng() % 365));
        const QString iso = DbValue::toIsoDate(date);
        const qint64 party = s.firstPartyId + static_cast<qint64>(rng() % static_cast<unsigned>(std::max(1, plan.parties)));
        const QString partyName = QString("Party %1").arg(party - s.firstPartyId + 1);
        const double amount = money(rng, 500, 9000);
        // Thirty percent is received in advance: an order of 1000 has 300 received and 700 left.
        const double received = std::round(amount * 30.0) / 100.0;
        run(order, {id, iso, o + 1, party, partyName, party, partyName, QString("ORD/%1").arg(o + 1), amount, received,
                    amount - received, received, DbValue::toIsoDate(date.addDays(7))});
        const qint64 it = firstItem + static_cast<qint64>(rng() % static_cast<unsigned>(std::max(1, plan.items)));
        // One order in five, starting with the first, has its first line still due; the other
        // lines have the same state in all orders. The fixed quantity of 3 in the order's INSERT
        // matches these three lines of one piece each.
        const char *states[3] = {o % 5 == 0 ? "Due" : "Delivered", "Delivered", "Sale"};
        const char *salts[3] = {"O", "O", "S"};
        for (int l = 0; l < 3; ++l) {
            // Each line takes a third, rounded to hundredths, so the lines can miss the order's
            // amount slightly: 1000 gives three lines of 333.33, or 999.99.
            const double price = std::round(amount / 3.0 * 100.0) / 100.0;
            run(orderLine, {id, iso, it, QString("Item %1").arg(it - firstItem + 1), price, price, price, l + 1, party,
                            salts[l], states[l]});
            ++s.inventoryLines;
        }
        ++s.vouchers;
        ++s.orders;
    }
    // Comes after the last ledger line, as the balances are worked out from all of them, and
    // before the commit, so that they are saved together with the books.
    storeLedgerBalances(db);
    t.commit();
    return s;
}

// Writes tax rows and voucher heads but no ledger lines, so account balances don't change. The
// voucher ids continue from the highest one present, and the function can follow GenerateBooks on
// the same database.
qint64 GenerateGstVouchers(Db &db, const BooksSummary &books, qint64 count, int linesPerVoucher,
                           const QDate &yearStart, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    static const char *const kinds[] = {"Sale",       "Sale Return", "Purchase",    "Purchase Return",
                                        "Debit Note", "Credit Note", "Exp. Voucher"};
    static const char *const slabs[] = {"GST 5%", "GST 12%", "GST 18%", "GST 28%"};
    static const double rates[] = {5, 12, 18, 28};
    DbTransaction t(db);
    QSqlQuery vch = prepare(db, "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, SubType, VchNo, "
                                "PaymentTerms, AccountID, AccountName, PartyID, PartyName, PurchaseBillNo, BasicAmount, "
                                "VatAmount, BillSundryAmount, TotalAmount, SupplierID) "
                                "VALUES (?,?,?,'GST Entry',?,?,?,?,?,?,?,?,?,0,?,0)");
    QSqlQuery vat = prepare(db, "INSERT INTO VAT (VoucherID, EntryDate, TransactionType, SubType, PartyID, OT1, "
                                "TaxableAmt, SGSTAmount, CGSTAmount, TaxAmount, TotalAmount, IGSTPercentage, VchNo) "
                                "VALUES (?,?,?,'GST Entry',?,?,?,?,?,?,?,?,?)");
    const qint64 first = db.NextIdMaxPlusOne("Voucher", "VoucherID");
    const qint64 parties = std::max<qint64>(1, books.lastPartyId - books.firstPartyId + 1);
    for (qint64 v = 0; v < count; ++v) {
        // Kinds go round in turn instead of being drawn, so any seven vouchers in a row hold one
        // of each.
        const int kind = static_cast<int>(v % 7);
        // The sign applies to the tax rows only; the voucher head keeps its amounts positive for
        // every kind.
        const double sign = (kind == 1 || kind == 3 || kind == 4 || kind == 5) ? -1.0 : 1.0;
        const QString date = DbValue::toIsoDate(yearStart.addDays(static_cast<qint64>(rng() % 365)));
        const qint64 party = books.firstPartyId + static_cast<qint64>(rng() % static_cast<std::uint32_t>(parties));
        const QString partyName = QStringLiteral("Party %1").arg(party - books.firstPartyId + 1);
        double taxable = 0, tax = 0;
        for (int l = 0; l < linesPerVoucher; ++l) {
            const int s = static_cast<int>(rng() % 4);
            const double amount = money(rng, 100, 20000);
            // Each half is rounded by itself and the tax is twice the half, so both halves are
            // equal: 1000 at 12 percent gives 60 and 60, a tax of 120.
            const double half = std::round(amount * rates[s] / 2.0) / 100.0;
            taxable += amount;
            tax += 2 * half;
            // The number rises once per round of seven kinds: vouchers 0 to 6 get 1 and 7 to 13
            // get 2, which gives each kind an unbroken series.
            run(vat, {first + v, date, kinds[kind], party, slabs[s], sign * amount, sign * half, sign * half,
                      sign * 2 * half, sign * (amount + 2 * half), rates[s], v / 7 + 1});
        }
        // The head is written after its lines because its totals are summed in the loop above.
        run(vch, {first + v, date, kinds[kind], v / 7 + 1, (v % 2) ? "Cash" : "Credit", party, partyName, party,
                  partyName, QStringLiteral("G-%1").arg(v + 1), taxable, tax, taxable + tax});
    }
    t.commit();
    return count;
}

// The default of 370000 vouchers gives about a million ledger lines. Item bills write four lines,
// or three for the fifth of parties with IGST, and the other three kinds write two, an average of
// about 2.72.
BooksPlan MillionLinePlan()
{
    BooksPlan plan;
    plan.parties = 4960;
    plan.expenseAccounts = 20;
    // An unset or unreadable variable reads as 0, which falls back to the default, as does a
    // negative number.
    const int vouchers = qEnvironmentVariableIntValue("GARNAVO_BENCH_VOUCHERS");
    plan.vouchers = vouchers > 0 ? vouchers : 370000;
    return plan;
}

namespace {
// Points the program folder at the folder and makes a company file there
// from the template, opened on db.
void openBenchCompanyFile(const QString &folder, const QString &name, Db &db)
{
    // Changes the environment of the whole process, so the program folder stays at this place
    // after the call.
    qputenv("GARNAVO_HOME", folder.toUtf8());
    const QString file = folder + QLatin1Char('/') + name;
    ProgramFolder::CreateDatabaseFile(file, QStringLiteral("company"));
    db.open(file);
}
}  // namespace

namespace {
// The kept copy of a plan's books in GARNAVO_BENCH_BOOKS_DIR (empty when it
// is not set): books of three million lines take minutes to make, and the
// runs that compare two builds read the same books.
QString keptBooksPath(const BooksPlan &plan)
{
    const QString dir = qEnvironmentVariable("GARNAVO_BENCH_BOOKS_DIR");
    if (dir.isEmpty())
        return {};
    // The file name carries these plan values, so different plans don't share a copy. It says
    // nothing of the generator itself: after a change to the rows it writes, the old copies must
    // be deleted by hand or runs will go on reading them.
    const QStringList key{QString::number(plan.vouchers),        QString::number(plan.parties),
                          QString::number(plan.expenseAccounts), QString::number(plan.items),
                          QString::number(plan.batchesPerItem),  QString::number(plan.orders),
                          plan.yearStart.toString(Qt::ISODate), QString::number(plan.myBooksShare),
                          QString::number(plan.seed)};
    return dir + QStringLiteral("/books-") + key.join(QLatin1Char('-')) + QStringLiteral(".mdb");
}
}  // namespace

BooksSummary OpenGeneratedCompany(const QString &folder, const BooksPlan &plan)
{
    const QString kept = keptBooksPath(plan);
    const QString file = folder + QStringLiteral("/Razidudiru12.mdb");
    // Both files are needed, since the counts in the summary are read back and not counted again
    // from the books.
    if (!kept.isEmpty() && QFile::exists(kept) && QFile::exists(kept + QStringLiteral(".summary"))) {
        qputenv("GARNAVO_HOME", folder.toUtf8());
        // QFile::copy doesn't overwrite, so a file left from an earlier run has to go first.
        QFile::remove(file);
        if (QFile::copy(kept, file)) {
            QFile in(kept + QStringLiteral(".summary"));
            if (in.open(QIODevice::ReadOnly)) {
                const QList<QByteArray> v = in.readAll().trimmed().split(' ');
                if (v.size() == 8) {
                    gCompanyDb.open(file);
                    // Books kept by an earlier build get today's sums
                    // triggers as the program's open gives them (an earlier
                    // text of the same figures is swapped, the sums kept).
                    EnsureLedgerTotals(gCompanyDb);
                    EnsureStockTotals(gCompanyDb);
                    // Kept by a build whose generator left them stale.
                    storeLedgerBalances(gCompanyDb);
                    BooksSummary s;
                    // This order must match the order in which the summary is written at the end
                    // of the function; the file holds bare numbers without names.
                    qint64 *fields[8] = {&s.accounts,  &s.vouchers, &s.ledgerLines,  &s.inventoryLines,
                                         &s.vatRows,   &s.orders,   &s.firstPartyId, &s.lastPartyId};
                    for (int i = 0; i < 8; ++i)
                        *fields[i] = v[i].toLongLong();
                    return s;
                }
            }
        }
    }
    openBenchCompanyFile(folder, QStringLiteral("Razidudiru12.mdb"), gCompanyDb);
    const BooksSummary s = GenerateBooks(gCompanyDb, plan);
    // Gathers the statistics SQLite's planner uses. It runs before the copy is made, so the kept
    // books carry them too.
    gCompanyDb.exec(QStringLiteral("ANALYZE"));
    if (!kept.isEmpty()) {
        // Moves everything in the write-ahead log into the main file, because only that file is
        // copied. Without this the copy could lack recent pages.
        gCompanyDb.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QDir().mkpath(QFileInfo(kept).absolutePath());
        // The copy is made under another name and renamed when whole, so a run that stops halfway
        // leaves no partial file under the name the next run looks for.
        const QString part = kept + QStringLiteral(".part");
        QFile::remove(part);
        QFile out(kept + QStringLiteral(".summary"));
        // The steps depend on each other from left to right: the summary is opened for writing
        // only once the books are in place, and a failure just means there is no usable kept copy,
        // while this run goes on with its own file.
        if (QFile::copy(file, part) && QFile::rename(part, kept) && out.open(QIODevice::WriteOnly))
            out.write(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                          .arg(s.accounts)
                          .arg(s.vouchers)
                          .arg(s.ledgerLines)
                          .arg(s.inventoryLines)
                          .arg(s.vatRows)
                          .arg(s.orders)
                          .arg(s.firstPartyId)
                          .arg(s.lastPartyId)
                          .toUtf8());
    }
    return s;
}

// Opens a company as the template makes it, with no generated rows, on the caller's database
// object. The file lives in the temporary directory, which has to outlast the use of db.
void OpenBenchCompany(const QTemporaryDir &dir, Db &db)
{
    openBenchCompanyFile(dir.path(), QStringLiteral("company.mdb"), db);
}
