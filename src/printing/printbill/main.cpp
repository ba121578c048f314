// The companion bill printer "Print Bill.exe": started by the bill print
// dialog without arguments in the program folder, it prints the ticked copies
// of the staged bill with the layout that the hand-over row of Path names.
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <cstdio>

#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "printing/BillPrinting.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    try {
        gCatalogDb.open(ProgramFolder::path(QStringLiteral("Zedodurov12.mdb")));
        const QStringList printed = BillPrinting::PrintTickedCopies(gCatalogDb, []() -> std::unique_ptr<QPrinter> {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull())
                return nullptr;
            return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        });
        std::fprintf(stdout, "%lld copies printed\n", static_cast<long long>(printed.size()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
