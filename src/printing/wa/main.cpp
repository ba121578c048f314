// The WhatsApp senders as this installation ships them, one program under
// two names in the program folder's wa/: "wa.exe", started after a bill or a
// report is queued, and "wa1.exe", started by the try-date and delivery-date
// register for its reminders. Each reads the WhatsApp queue (wa/WaDB.mdb,
// table wa) and lists what it was handed, one line a message: the number,
// the start of the text and the attached file, then the count. The rows stay
// for a real sender put in its place.
#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <cstdio>

#include "common/Db.h"
#include "common/ProgramFolder.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        Db queue(QStringLiteral("wa-queue"));
        queue.open(ProgramFolder::path(QStringLiteral("wa/WaDB.mdb")), false, true);
        QSqlQuery q = queue.query(
            QStringLiteral("SELECT coalesce(wanumber, ''), coalesce(Msg, ''), coalesce(M1, '') FROM wa ORDER BY rowid"));
        long long n = 0;
        while (q.next()) {
            ++n;
            std::fprintf(stdout, "%s\t%s\t%s\n", q.value(0).toString().toUtf8().constData(),
                         q.value(1).toString().left(60).toUtf8().constData(), q.value(2).toString().toUtf8().constData());
        }
        std::fprintf(stdout, "%lld messages queued\n", n);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
