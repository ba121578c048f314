#include <QtWidgets/QApplication>

#include "app/MDIForm1.h"
#include "app/StartUp.h"
#include "common/Facades.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Garnavo"));
    QApplication::setOrganizationName(QStringLiteral("Garnavo"));
    try {
        StartUp::OpenProgramFolder();
    } catch (const std::exception &e) {
        ShowError(e);
        return 1;
    }
    MDIForm1 w;
    w.show();
    return app.exec();
}
