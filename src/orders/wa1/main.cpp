// The reminder sender "wa1.exe" as this installation ships it: started by
// the try-date and delivery-date register in the program folder's wa/, it
// reads the WhatsApp queue (wa/WaDB.mdb, table wa) and lists what it was
// given, then exits. The rows stay for a real sender put in its place.
#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <cstdio>

#include "common/Db.h"
#include "common/ProgramFolder.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        Db queue(QStringLiteral("wa1-queue"));
        queue.open(ProgramFolder::path(QStringLiteral("wa/WaDB.mdb")), false, true);
        QSqlQuery q = queue.query(QStringLiteral("SELECT coalesce(wanumber, ''), coalesce(Msg, '') FROM wa ORDER BY rowid"));
        long long n = 0;
        while (q.next()) {
            ++n;
            std::fprintf(stdout, "%s\t%s\n", q.value(0).toString().toUtf8().constData(),
                         q.value(1).toString().left(60).toUtf8().constData());
        }
        std::fprintf(stdout, "%lld messages queued\n", n);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
