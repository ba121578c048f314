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
        // The stored signed opening opBal1: an invalid value stores OpBal
        // signed by DC.
        PartySpec(QString name_, qint64 group_ = 16, QVariant opBal_ = 0.0, QVariant dc_ = QStringLiteral("D"),
                  QVariant opBal1_ = QVariant(), QString city_ = QString(), QString mobile_ = QString(),
                  QString payee_ = QString())
            : name(std::move(name_)), group(group_), opBal(std::move(opBal_)), dc(std::move(dc_)),
              opBal1(std::move(opBal1_)), city(std::move(city_)), mobile(std::move(mobile_)), payee(std::move(payee_))
        {
        }
        QString name;
        qint64 group;
        QVariant opBal, dc, opBal1;
        QString city, mobile, payee;
    };
    // Adds a group under another, with its name copied into its accounts.
    static void AddGroup(qint64 id, const QString &name, qint64 under);
    static qint64 AddParty(const PartySpec &p);
    // One posting line; Amount1 is the signed amount; ON5 1 marks the second books.
    static void Post(qint64 voucherId, qint64 accountId, const QString &isoDate, const QString &dc, double amount,
                     const QString &kind = QStringLiteral("Sale"), const QString &narration = QString(), int on5 = 0);
};
