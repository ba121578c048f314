#pragma once
// The generator's books shaped for the ledgers of many accounts: 2,000
// accounts and about a million ledger lines, a group of 500 accounts
// ("Bench Group", id 60), five partners in the capital group, and the group
// names copied into the accounts as the masters keep them.

#include <QtCore/QList>
#include <QtCore/QString>

#include "support/BooksGenerator.h"

struct ContinueLedgerBooks {
    BooksSummary summary;
    qint64 benchGroupId = 60;
    QString benchGroupName = QStringLiteral("Bench Group");
};

ContinueLedgerBooks OpenContinueLedgerBooks(const QString &folder);
