#pragma once
// Rows for the users, rights and audit-trail tests: positions with their
// rights rows, users, logins and timeline rows written straight into the
// open company database.

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include "support/TestEnv.h"
#include "common/globals.h"

class QWidget;

// Sends a left-button click (press and release) to a widget such as a label.
void ClickWidget(QWidget *widget);

class UsersTest : public CompanyTest {
protected:
    void SetUp() override;
    // Makes sure the tables these tests use exist (older templates).
    static void EnsureTables();
    // One UserProfile row.
    static void AddRightsRow(const QString &position, const QString &entry, const QString &add,
                             const QString &modify, const QString &del, const QString &print,
                             const QString &view, qint64 positionId = 1);
    static void AddUser(qint64 id, const QString &name, const QString &position,
                        const QString &password = QStringLiteral("pw"));
    static void AddLogin(qint64 loginNo, qint64 userId, const QDateTime &in,
                         const QDateTime &out = QDateTime());
    static void AddTimeLine(qint64 loginNo, qint64 userId, const QString &userName, const QDate &date,
                            const QString &type, const QString &action, qint64 voucherId,
                            const QString &amount = QStringLiteral("100.00"),
                            const QString &description = QStringLiteral("Ravi (100+0)"),
                            const QString &computer = QStringLiteral("SHOP-PC"));
};
