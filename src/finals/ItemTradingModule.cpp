// The item-wise trading window lives in the charts module: it is registered
// here by name, so menus and rights find it, and the first request for it
// loads the module, whose own registration then stands in for this one.
#include <QtWidgets/QWidget>

#include "common/Facades.h"
#include "common/ProgramModules.h"
#include "common/WindowRegistry.h"

namespace {

const QString kName = QStringLiteral("frmItemTrading");

QWidget *loadItemTrading()
{
    try {
        ProgramModules::Load(QStringLiteral("garnavo_charts"));
    } catch (const std::exception &e) {
        ShowError(e);
        return nullptr;
    }
    const Windows::Factory real = Windows::FactoryOf(kName);
    QWidget *(*const *self)() = real.target<QWidget *(*)()>();
    if (!real || (self && *self == &loadItemTrading))
        return nullptr;  // the module registered nothing in this one's place
    return real();
}

[[maybe_unused]] const bool registered = Windows::IsRegistered(kName) || Windows::Register(kName, &loadItemTrading);

}  // namespace
