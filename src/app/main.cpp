#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include "app/MDIForm1.h"
#include "app/ProgramApplication.h"
#include "app/StartUp.h"
#include "app/frmSplash.h"
#include "common/AppKeys.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"

namespace {

// With GARNAVO_QUIT_WHEN_SHOWN=1 the program leaves as soon as its first
// window is on the screen: how the start benchmark times a cold start.
class QuitWhenShown : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && qobject_cast<QWindow *>(o) && static_cast<QWindow *>(o)->isExposed())
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return false;
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    ProgramApplication app(argc, argv);
    QuitWhenShown quitWhenShown;
    if (qgetenv("GARNAVO_QUIT_WHEN_SHOWN") == "1")
        app.installEventFilter(&quitWhenShown);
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
