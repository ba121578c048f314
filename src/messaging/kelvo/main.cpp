// The cloud synchroniser as this installation ships it: "Kelvo Synch.exe" in
// the program folder, started when a company asks for a run. It reads the
// parameter row of DBInfo.mdb (table Printing3) and lists what it was handed:
// product word, organisation id, year start, company folder and the four
// choices. Uploading is left to the maker's real synchroniser put in its place.
#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <cstdio>

#include "common/Db.h"
#include "common/ProgramFolder.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        Db info(QStringLiteral("kelvo-parameters"));
        info.open(ProgramFolder::path(QStringLiteral("DBInfo.mdb")), false, true);
        QSqlQuery q = info.query(QStringLiteral(
            "SELECT coalesce(T20, ''), coalesce(T21, ''), coalesce(T22, ''), coalesce(M3, ''), N1, N2, N3, N4 FROM Printing3 ORDER BY rowid"));
        while (q.next())
            std::fprintf(stdout, "%s\t%s\t%s\t%s\t%s%s%s%s\n", q.value(0).toString().toUtf8().constData(),
                         q.value(1).toString().toUtf8().constData(), q.value(2).toString().toUtf8().constData(),
                         q.value(3).toString().toUtf8().constData(), q.value(4).toString().toUtf8().constData(),
                         q.value(5).toString().toUtf8().constData(), q.value(6).toString().toUtf8().constData(),
                         q.value(7).toString().toUtf8().constData());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
