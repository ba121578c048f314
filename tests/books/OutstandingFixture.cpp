/*
 * Clears the company's postings and vouchers, and the parties of groups 16 and 17 and of the
 * groups directly under them, then lets a test add its own. A party copies its group's name and a
 * posting copies its account's name, so a test adds the group first, then the party, then its
 * lines. The stored sign follows DC: positive for D, negative for anything else.
 */
#include "OutstandingFixture.h"

#include "common/Db.h"
#include "common/globals.h"

void OutstandingBooks::SetUp()
{
    CompanyTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so without this check
    // the deletes would still run.
    if (HasFatalFailure())
        return;
    gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    // Accounts go before the subgroups, because this query finds them through the subgroups'
    // UnderGroupID.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountsGroupID IN (SELECT AccountsGroupID FROM AccountsGroup "
                                   "WHERE AccountsGroupID IN (16, 17) OR UnderGroupID IN (16, 17))"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM AccountsGroup WHERE UnderGroupID IN (16, 17)"));
}

void OutstandingBooks::AddGroup(qint64 id, const QString &name, qint64 under)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID, PrimaryGroup) "
                                   "VALUES (?, ?, ?, 'N')"),
                    {id, name, under});
}

qint64 OutstandingBooks::AddParty(const PartySpec &p)
{
    const qint64 id = std::max<qint64>(1000, gCompanyDb.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID")));
    const QString groupName =
        gCompanyDb.scalar(QStringLiteral("SELECT AccountsGroupName FROM AccountsGroup WHERE AccountsGroupID = ?"), {p.group}).toString();
    const double op = p.opBal.isNull() ? 0.0 : p.opBal.toDouble();
    // An opening of 250 is stored as 250 with D and as -250 with C. A valid but null opBal1 is
    // kept as null, with Amount1 0.
    const QVariant signedOp = p.opBal1.isValid() ? p.opBal1 : QVariant(p.dc.toString() == QLatin1String("D") ? op : -op);
    // An unset text is bound as a null, an empty one as empty text.
    auto text = [](const QString &s) { return s.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); };
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OpBal, DC, "
                                   "OpBal1, Amount1, City, mobile, PayeeName, Address, Address2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {id, p.name, p.group, groupName, p.opBal, p.dc, signedOp, signedOp.isNull() ? 0.0 : signedOp.toDouble(),
                     text(p.city), text(p.mobile), text(p.payee), p.name + QStringLiteral(" Street"), QString()});
    return id;
}

void OutstandingBooks::Post(qint64 voucherId, qint64 accountId, const QString &isoDate, const QString &dc, double amount,
                            const QString &kind, const QString &narration, int on5)
{
    const QString name =
        gCompanyDb.scalar(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {accountId}).toString();
    // Amount is stored as passed: 100 with C gives Amount 100 and Amount1 -100.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName, EntryDate, DC, Amount, Amount1, "
                                   "TranType, OM6, ON5) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                    {voucherId, accountId, name, isoDate, dc, amount, dc == QLatin1String("D") ? amount : -amount, kind,
                     narration, on5});
}
