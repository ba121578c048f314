#pragma once
// A small company for the log book's tests: accounts and posting lines
// written directly, and a previous year's company file beside it.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "support/TestEnv.h"

class Db;

// A cell of the staged print row numbered row (N1), as text.
QString StagedPrintCell(int row, const char *column);

class LogBookBooks : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // An account with its opening; the signed OpBal1 follows OpBal and DC.
    static qint64 AddAccount(const Db &db, const QString &name, const QVariant &opBal, const QVariant &dc);
    // One posting line; Amount1 is the signed amount. ON5 1 marks the second books.
    static void Post(const Db &db, qint64 voucherId, qint64 accountId, const QString &isoDate, const QString &dc,
                     const QVariant &amount, const QString &kind = QStringLiteral("Journal"),
                     const QString &other = QString(), const QString &narration = QString(), int on5 = 0);
    // A previous year's company file (1-Apr-2024 to 31-Mar-2025) in its own
    // folder, filled through a connection of its own; gives the folder.
    QString MakePreviousYear();
    // Writes into the previous year's file made by MakePreviousYear.
    Db &prev();
};
