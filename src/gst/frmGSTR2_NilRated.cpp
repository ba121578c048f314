#include "gst/frmGSTR2_NilRated.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2_NilRated)

using namespace Gstr2Sections;

frmGSTR2_NilRated::frmGSTR2_NilRated()
    : Gstr2Window({"frmGSTR2_NilRated", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2"),
                   QStringLiteral("Composition, Nil Rated, Exempted and NON GST"), NilColumns(), {}, "Lv1"})
{
    addExcelAndClose();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2_NilRated::l1Load);
}

void frmGSTR2_NilRated::l1Load()
{
    loadSection([](const Period &p) { return Result{NilLoad(gCompanyDb, p), {}}; });
}
