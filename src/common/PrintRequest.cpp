/*
 * Holds one handler for the whole program, the last one set, and passes each print request to it.
 */
#include "common/PrintRequest.h"

#include "common/Facades.h"

namespace PrintRequest {

namespace {
Handler &installedHandler()
{
    // Built on first use, so SetHandler works even during static initialization.
    static Handler handler;
    return handler;
}
}  // namespace

bool SetHandler(Handler handler)
{
    installedHandler() = std::move(handler);
    return true;
}

QWidget *Show(const Request &request)
{
    if (!installedHandler()) {
        MsgBox::Show(QStringLiteral("The report preview is not available in this installation."), MsgBox::vbInformation,
                     QString());
        return nullptr;
    }
    return installedHandler()(request);
}

}  // namespace PrintRequest
