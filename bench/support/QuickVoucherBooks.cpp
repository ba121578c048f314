/*
 * Writes receipts and payments with their ledger lines, then one party's bills and the adjustments
 * of them, through prepared statements that are bound by position. The order matters: the busy
 * party and the bank account are settled first because later rows refer to them, the receipts come
 * before the adjustments that name their voucher ids, and the balances are stored once the ledger
 * is full. Random choices come from one generator with a fixed seed, so equal arguments on equal
 * books give equal rows.
 */
#include "support/QuickVoucherBooks.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <random>

#include "common/Db.h"
#include "common/modUpdateMasterBalance.h"

namespace {
// Values are bound by position, so their order must follow the question marks of the statement.
void quickBooksRun(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw DbError(0, q.lastError().text());
}
QSqlQuery quickBooksPrepare(const Db &db, const char *sql)
{
    QSqlQuery q(db.database());
    q.prepare(QString::fromLatin1(sql));
    return q;
}
}  // namespace

QuickBooks AddQuickVoucherBooks(Db &db, const BooksSummary &books, qint64 vouchers, int bills, int adjustments)
{
    QuickBooks qb;
    std::mt19937 rng(30);
    DbTransaction t(db);
    qb.busyPartyId = books.firstPartyId;
    qb.busyParty = db.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {qb.busyPartyId}).toString();
    db.exec(QStringLiteral("UPDATE Account SET BillByBill = 1 WHERE AccountID = ?"), {qb.busyPartyId});
    db.exec(QStringLiteral("UPDATE Account SET AccountsGroupName = CASE AccountsGroupID WHEN 16 THEN 'Sundry Debtors' "
                           "WHEN 17 THEN 'Sundry Creditors' ELSE AccountsGroupName END WHERE AccountsGroupName IS NULL"));
    const qint64 bankId = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
    qb.bankName = QStringLiteral("Bench Bank");
    db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, OpBal1) "
                           "VALUES (?, ?, 12, 'Bank Accounts', 0, 'D', 0)"),
            {bankId, qb.bankName});
    const QDate start(2025, 4, 1);
    qb.busyDay = QDate(2025, 9, 15);
    const qint64 firstId = db.NextIdMaxPlusOne(QStringLiteral("Voucher"), QStringLiteral("VoucherID"));
    QSqlQuery v = quickBooksPrepare(db, "INSERT INTO Voucher (VoucherID, TransactionType, VchNo, EntryDate, PurchaseBillNo, "
                                        "TotalAmount, BillSundryAmount, BasicAmount, AccountID, AccountName, PartyID, PartyName, "
                                        "LongNarration, ChequeNo, BankName, SupplierID) VALUES (?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?)");
    QSqlQuery l = quickBooksPrepare(db, "INSERT INTO Ledger (VoucherID, EntryDate, TranType, AccountID, AccountName, Amount, DC, "
                                        "Amount1, ON5) VALUES (?,?,?,?,?,?,?,?,?)");
    const QString kinds[4] = {QStringLiteral("Quick Receipt"), QStringLiteral("Quick Payment"),
                              QStringLiteral("Simple Receipt"), QStringLiteral("Simple Payment")};
    // Both ends count: ids 5 to 14 are 10 parties. The range must hold at least one, as this
    // number divides the random draw.
    const qint64 parties = books.lastPartyId - books.firstPartyId + 1;
    for (qint64 i = 0; i < vouchers; ++i) {
        const qint64 id = firstId + i;
        // The first 2,000 are quick receipts of the busy party, the vouchers that the adjustments
        // below point at.
        const QString kind = i < 2000 ? kinds[0] : kinds[rng() % 4];
        // Indexes 2000 to 2059 share the busy day; the bank test below is false for them, so their
        // money goes through account 1.
        const bool busy = i >= 2000 && i < 2060;
        const QDate date = busy ? qb.busyDay : start.addDays(int(rng() % 365));
        const qint64 party = i < 2000 ? qb.busyPartyId : books.firstPartyId + qint64(rng() % quint64(parties));
        const bool bank = !busy && rng() % 3 == 0;
        const qint64 mode = bank ? bankId : 1;
        const double amount = double(100 + rng() % 5000);
        const QString iso = date.toString(Qt::ISODate);
        const int mark = kind.startsWith(QLatin1String("Quick")) ? 0 : 1;
        const bool payment = kind.endsWith(QLatin1String("Payment"));
        quickBooksRun(v, {id, busy ? kinds[0] : kind, i + 1, iso, QString::number(i + 1), amount, amount, mode,
                          bank ? qb.bankName : QStringLiteral("Cash"), party, QStringLiteral("Party"), QStringLiteral("Bench"),
                          bank ? QString::number(100000 + i) : QString(), bank ? QStringLiteral("HDFC") : QString(), mark});
        // The party's line and the cash or bank line carry opposite signs in Amount1, so a voucher
        // sums to zero: a receipt of 700 gives the party C and -700, the other side D and 700.
        quickBooksRun(l, {id, iso, kind, party, QStringLiteral("Party"), amount, payment ? "D" : "C",
                          payment ? amount : -amount, mark});
        quickBooksRun(l, {id, iso, kind, mode, QString(), amount, payment ? "C" : "D", payment ? -amount : amount, mark});
    }
    // The rows went in with one fixed text as party name; this fills the names from Account, from
    // firstId on, so vouchers already in the books stay untouched.
    db.exec(QStringLiteral("UPDATE Voucher SET PartyName = (SELECT AccountName FROM Account a WHERE a.AccountID = Voucher.PartyID) "
                           "WHERE VoucherID >= ?"),
            {firstId});
    QSqlQuery r = quickBooksPrepare(db, "INSERT INTO Ref (RefID, RefNo, OT1, EntryDate, TransactionType, RefAmount, Method, "
                                        "AccountID, AccountName, VoucherID, DC) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    const qint64 firstRef = 2000000000000LL;
    for (int b = 0; b < bills; ++b)
        quickBooksRun(r, {firstRef + b, b + 1, QString::number(b + 1), start.addDays(b % 300).toString(Qt::ISODate),
                          QStringLiteral("Order"), 5000.0, QStringLiteral("New Ref"), qb.busyPartyId, qb.busyParty, 0,
                          QStringLiteral("D")});
    // Adjustments go round the bills and round the first 2,000 receipts: with 300 bills, a = 301
    // credits 100 to RefNo 2 and names voucher firstId + 301. The shared RefID ties it to its
    // bill. It needs bills above zero, and vouchers of at least 2,000 for the named ids to be
    // among the new ones.
    for (int a = 0; a < adjustments; ++a)
        quickBooksRun(r, {firstRef + a % bills, a % bills + 1, QString(), start.addDays(200).toString(Qt::ISODate),
                          QStringLiteral("Quick Receipt"), 100.0, QStringLiteral("Adjustment"), qb.busyPartyId, qb.busyParty,
                          firstId + a % 2000, QStringLiteral("C")});
    // Has to follow the last ledger insert, or the stored balances would be worked out without the
    // new vouchers.
    Balance::StoreAmount1(db, Balance::OfAllAccounts(db, Balance::Variant{Balance::Opening::Signed, Balance::Books::Full,
                                                                         Balance::Bound::None}));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
    qb.quickVouchers = vouchers;
    return qb;
}
