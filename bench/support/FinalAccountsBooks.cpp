/*
 * Reshapes the accounts of generated books and fills the stock and title tables, all in one
 * transaction. The order matters: accounts get their groups and the stock account is added before
 * group names and parents are copied into the accounts, and only then does the ledger take its
 * copies from them. The titles are picked from the accounts as they stand after the regrouping.
 */
#include "support/FinalAccountsBooks.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlQuery>

#include "common/Db.h"

void PrepareFinalAccountsBooks(Db &db, int titles)
{
    DbTransaction t(db);
    db.exec(QStringLiteral("INSERT OR REPLACE INTO AccountsGroup (AccountsGroupID, AccountsGroupName, UnderGroupID) "
                           "VALUES (70, 'Local Purchase', 22)"));
    // The generator's expense accounts sit in group 26: spread them.
    db.exec(QStringLiteral("UPDATE Account SET AccountsGroupID = CASE AccountID % 7 WHEN 0 THEN 22 WHEN 1 THEN 23 "
                           "WHEN 2 THEN 24 WHEN 3 THEN 25 WHEN 4 THEN 26 WHEN 5 THEN 27 ELSE 70 END, "
                           "OpBal1 = (AccountID % 13) * 100 - 600 WHERE AccountsGroupID = 26 AND AccountID >= 2000"));
    // Ids ending in 00 go to group 1 and those ending in 01 to group 4.
    db.exec(QStringLiteral("UPDATE Account SET AccountsGroupID = CASE WHEN AccountID % 100 = 0 THEN 1 ELSE 4 END "
                           "WHERE AccountsGroupID IN (16, 17) AND AccountID % 100 IN (0, 1)"));
    const qint64 stock = db.NextIdMaxPlusOne(QStringLiteral("Account"), QStringLiteral("AccountID"));
    db.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OpBal, DC, OpBal1) "
                           "VALUES (?, 'Stock in Hand', 15, 250000, 'D', 250000)"),
            {stock});
    db.exec(QStringLiteral("UPDATE Account SET AccountsGroupName = (SELECT g.AccountsGroupName FROM AccountsGroup g "
                           "WHERE g.AccountsGroupID = Account.AccountsGroupID), UnderGroupID = (SELECT g.UnderGroupID "
                           "FROM AccountsGroup g WHERE g.AccountsGroupID = Account.AccountsGroupID)"));
    db.exec(QStringLiteral("UPDATE Ledger SET AccountsGroupID = (SELECT a.AccountsGroupID FROM Account a WHERE "
                           "a.AccountID = Ledger.AccountID), UnderGroupID = (SELECT a.UnderGroupID FROM Account a "
                           "WHERE a.AccountID = Ledger.AccountID)"));
    // An update that changes no row means the month is absent, so it is inserted instead; month 3
    // gets 103000 either way.
    for (int m = 1; m <= 12; ++m)
        if (db.exec(QStringLiteral("UPDATE ClosingStock SET ClosingStockValue = ? WHERE Month = ?"), {100000.0 + m * 1000, m}) == 0)
            db.exec(QStringLiteral("INSERT INTO ClosingStock (Month, ClosingStockValue) VALUES (?, ?)"), {m, 100000.0 + m * 1000});

    // Titles over the trading accounts: two on the purchase side, one on the sale side.
    QList<QPair<qint64, QString>> buy, sell;
    // Groups 23 and 26 feed the sale side, and 22, 24 and 70 the purchase side. The fixed order by
    // id keeps the choice of accounts repeatable.
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountID, AccountName, AccountsGroupID FROM Account WHERE "
                                          "AccountsGroupID IN (22, 23, 24, 26, 70) ORDER BY AccountID"));
    while (q.next()) {
        const qint64 g = q.value(2).toLongLong();
        (g == 23 || g == 26 ? sell : buy) << qMakePair(q.value(0).toLongLong(), q.value(1).toString());
    }
    db.exec(QStringLiteral("DELETE FROM TradingSettings"));
    // An empty side would make the modulo by its size divide by zero; the old titles are then gone
    // and no new ones added.
    if (!buy.isEmpty() && !sell.isEmpty()) {
        for (int k = 0; k < titles; ++k) {
            const double ratio = 10 + k % 20;
            const QString name = QStringLiteral("Title %1").arg(k + 1);
            // Takes two neighbours and wraps round: with 5 purchase accounts, title 3 (k = 2) uses
            // positions 4 and 0. With one purchase account both rows name the same account.
            for (const auto &[id, accountName] : {buy[(2 * k) % buy.size()], buy[(2 * k + 1) % buy.size()]})
                db.exec(QStringLiteral("INSERT INTO TradingSettings (TitleID, TitleName, Side, GPRatio, AccountID, "
                                       "AccountName) VALUES (?, ?, 'Left', ?, ?, ?)"),
                        {k + 1, name, ratio, id, accountName});
            const auto &s = sell[k % sell.size()];
            db.exec(QStringLiteral("INSERT INTO TradingSettings (TitleID, TitleName, Side, GPRatio, AccountID, "
                                   "AccountName) VALUES (?, ?, 'Right', ?, ?, ?)"),
                    {k + 1, name, ratio, s.first, s.second});
        }
    }
    t.commit();
}
