// The smallest use of the core a process can make: open a company file and
// leave. What it costs is what loading the program's libraries costs, which
// the process start benchmark measures.
#include <QtCore/QCoreApplication>

#include "common/Db.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        Db company(QStringLiteral("start-probe"));
        company.open(QString::fromLocal8Bit(argv[1]));
        company.close();
    }
    return 0;
}
