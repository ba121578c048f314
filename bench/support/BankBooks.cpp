/*
 * Adds four banks with cheque books to generated books, moves a share of the cash payments and
 * receipts to the first bank, and writes count bank vouchers of seven kinds in rotation, each with
 * two or three ledger lines that balance. Vouchers and lines go through two prepared statements
 * whose failures are thrown as DbError. All of it is one transaction, and the stored balances are
 * recomputed from the ledger just before the commit, after the last line is in.
 */
#include "support/BankBooks.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <cmath>
#include <random>

#include "common/Db.h"
#include "support/BooksGenerator.h"

namespace {

// Binds by position, so the order of the list must be the order of the question marks in the
// statement.
void bankBooksRun(QSqlQuery &q, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        throw DbError(q.lastError().nativeErrorCode().toInt(), q.lastError().text());
}

QSqlQuery bankBooksPrepare(const Db &db, const QString &sql)
{
    QSqlQuery q(db.database());
    if (!q.prepare(sql))
        throw DbError(q.lastError().nativeErrorCode().toInt(), q.lastError().text());
    return q;
}

}  // namespace

// The same seed over the same books gives the same entries. Adding, removing or reordering a draw
// from rng changes every entry after it.
BankBooks GenerateBankEntries(Db &db, const BooksSummary &books, qint64 count, const QDate &yearStart,
                              double cashShareToBank, std::uint32_t seed)
{
    BankBooks out;
    std::mt19937 rng(seed);
    DbTransaction tx(db);
    out.banks = 4;
    // Ids start at 90000 or above the highest account, whichever is greater. The final update
    // relies on this when it picks the banks by AccountID >= firstBankId.
    out.firstBankId = std::max<qint64>(db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID")), 90000);
    for (int b = 0; b < out.banks; ++b) {
        db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, "
                               "OpBal, DC, OpBal1, Amount1) VALUES (?, ?, 12, 'Bank Accounts', 2, 100000, 'D', 100000, 100000)"),
                {out.firstBankId + b, QStringLiteral("Bench Bank %1").arg(b + 1)});
        db.exec(QStringLiteral("INSERT INTO ChequeBook (ChequeBookID, BookName, AccountID) VALUES (?, ?, ?)"),
                {b + 1, QStringLiteral("Book %1").arg(b + 1), out.firstBankId + b});
    }
    // Chooses by the last two digits of the voucher id: a share of 0.25 moves the cash lines of
    // vouchers ending in 00 to 24.
    db.exec(QStringLiteral("UPDATE Ledger SET AccountID = ?, AccountName = 'Bench Bank 1' WHERE AccountID = 1 "
                           "AND TranType IN ('Payment', 'Receipt') AND VoucherID % 100 < ?"),
            {out.firstBankId, int(cashShareToBank * 100)});
    // The position in this list is the kind tested below, so reordering it would change which side
    // is debited and which entries carry cheques or charges.
    static const char *const codes[] = {"Chq Issd", "DD Issd", "Chq Recd", "Deposit", "Withdrawl", "Bank Exp.", "Online Trf"};
    QSqlQuery vch = bankBooksPrepare(db, QStringLiteral(
        "INSERT INTO Voucher (VoucherID, EntryDate, TransactionType, VchNo, LongNarration, TotalAmount, ChequeNo, ChequeDate, "
        "SupplierName, AccountID, AccountName, PartyID, PartyName, BasicAmount, BillSundryAmount, SupplierID, OD2, SubType) "
        "VALUES (?, ?, ?, 0, ?, ?, ?, ?, 'N.A.', ?, ?, ?, ?, ?, ?, 0, ?, '')"));
    QSqlQuery led = bankBooksPrepare(db, QStringLiteral(
        "INSERT INTO Ledger (VoucherID, EntryDate, TranType, AccountID, AccountName, Amount, DC, Amount1, OT5, OM6, OT1, "
        "ON5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
    const qint64 first = db.NextIdMaxPlusOne(QStringLiteral("Voucher"), QStringLiteral("VoucherID"));
    // At least 1, because the party is drawn with a remainder by this number.
    const qint64 parties = std::max<qint64>(1, books.lastPartyId - books.firstPartyId + 1);
    for (qint64 v = 0; v < count; ++v) {
        const qint64 id = first + v;
        const int kind = int(v % 7);
        const QString code = QString::fromLatin1(codes[kind]);
        const QDate date = yearStart.addDays(qint64(rng() % 365));
        const QString iso = DbValue::toIsoDate(date);
        // About 85 in 100 entries go to the first bank and the rest are spread over the other
        // three, which gives one bank a long statement.
        const int b = (rng() % 100) < 85 ? 0 : int(1 + rng() % 3);
        const qint64 bank = out.firstBankId + b;
        const QString bankName = QStringLiteral("Bench Bank %1").arg(b + 1);
        // Deposits and withdrawals have cash, account 1, on the other side instead of a party.
        const bool cash = kind == 3 || kind == 4;
        const qint64 party = cash ? 1 : books.firstPartyId + qint64(rng() % quint32(parties));
        const QString partyName = cash ? QStringLiteral("Cash") : QStringLiteral("Party %1").arg(party - books.firstPartyId + 1);
        // The draw gives 0 to 49999.99, so amounts run from 100.00 to 50099.99, rounded to two
        // decimals.
        const double amount = std::round((100 + rng() % 5000000 / 100.0) * 100) / 100;
        // Only demand drafts and online transfers can bear charges, and about half of them do.
        const double charges = (kind == 1 || kind == 6) && rng() % 2 ? 25.0 : 0.0;
        const bool cheque = kind <= 2 || kind == 4;
        const QString number = cheque ? QString::number(100000 + v) : QString();
        // About six in ten entries get a date three days after the entry; the others stay null.
        const QVariant cleared = rng() % 10 < 6 ? QVariant(DbValue::toIsoDate(date.addDays(3))) : QVariant();
        bankBooksRun(vch, {id, iso, code, QStringLiteral("Bench"), amount + charges, number,
                           cheque ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString(), bank, bankName, party, partyName,
                           amount, charges, cleared});
        // Writes one ledger line, with Amount unsigned and Amount1 negative for a credit.
        auto line = [&](qint64 account, const QString &name, double a, bool debit, const QString &other) {
            bankBooksRun(led, {id, iso, code, account, name, a, debit ? "D" : "C", debit ? a : -a, other, QStringLiteral("Bench"),
                               number});
        };
        // The bank pays the charges on top: for 1000 with 25, the party is debited 1000 and
        // account 7 25, and the bank is credited 1025.
        if (kind == 1 || kind == 6) {
            line(party, partyName, amount, true, bankName);
            line(bank, bankName, amount + charges, false, partyName);
            if (charges > 0)
                line(7, QStringLiteral("Bank Charges"), charges, true, partyName);
        } else {
            // Cheques received and deposits raise the bank balance; the other kinds here lower it,
            // and the party line takes the opposite side.
            const bool bankDebit = kind == 2 || kind == 3;
            line(bank, bankName, amount, bankDebit, partyName);
            line(party, partyName, amount, !bankDebit, bankName);
        }
        ++out.entries;
    }
    // Stored balances of the accounts the entries posted, as the save keeps them.
    db.exec(QStringLiteral("UPDATE Account SET Amount1 = coalesce(OpBal1, 0) + coalesce((SELECT sum(Amount1) FROM Ledger l "
                           "WHERE l.AccountID = Account.AccountID), 0) WHERE AccountID IN (1, 7) OR AccountID >= ?"),
            {out.firstBankId});
    tx.commit();
    return out;
}
