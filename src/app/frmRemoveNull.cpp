#include "app/frmRemoveNull.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmRemoveNull)

frmRemoveNull::frmRemoveNull()
{
    setObjectName(QStringLiteral("frmRemoveNull"));
    setWindowTitle(QStringLiteral("Remove Null"));
    resize(424, 349);
}
