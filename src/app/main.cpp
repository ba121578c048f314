#include <QtWidgets/QApplication>

#include "app/MDIForm1.h"
#include "app/StartUp.h"
#include "app/frmSplash.h"
#include "common/AppKeys.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Garnavo"));
    QApplication::setOrganizationName(QStringLiteral("Garnavo"));
    AppKeys::Install();
    try {
        ProgramFolder::EnsureLayout();
        StartUp::InstallCompanions();
        if (StartUp::Main() == StartUp::Result::UpdaterMissing)
            return 0;
    } catch (const std::exception &e) {
        ShowError(e);
        return 1;
    }
    MDIForm1 w;
    auto *splash = new frmSplash;
    splash->SetOnLeave([&w] {
        w.ShowMaximisedOnStartScreen();
        if (Windows::IsRegistered(QStringLiteral("frmCompanyList")))
            Windows::Show(QStringLiteral("frmCompanyList"));
    });
    splash->show();
    return app.exec();
}
