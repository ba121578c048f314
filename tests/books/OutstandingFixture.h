#pragma once
// A small company for the outstanding and auto collection tests: party
// groups, party accounts with their openings, posting lines written
// directly, and the SMS database open.

#include <QtCore/QString>
#include <QtCore/QVariant>

#include "support/TestEnv.h"

class Db;

class OutstandingBooks : public CompanyTest {
protected:
    void SetUp() override;

    struct PartySpec {
        QString name;
        qint64 group = 16;
        QVariant opBal = 0.0;
        QVariant dc = QStringLiteral("D");
        // The stored signed opening; an invalid value stores OpBal signed by DC.
        QVariant opBal1 = QVariant();
        QString city, mobile, payee;
    };
    // Adds a group under another, with its name copied into its accounts.
    static void AddGroup(qint64 id, const QString &name, qint64 under);
    static qint64 AddParty(const PartySpec &p);
    // One posting line; Amount1 is the signed amount; ON5 1 marks the second books.
    static void Post(qint64 voucherId, qint64 accountId, const QString &isoDate, const QString &dc, double amount,
                     const QString &kind = QStringLiteral("Sale"), const QString &narration = QString(), int on5 = 0);
};
