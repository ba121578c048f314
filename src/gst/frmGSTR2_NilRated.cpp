/*
 * Lists composition, nil-rated, exempted and non-GST purchases, loaded through the base window
 * when OK is clicked.
 */
#include "gst/frmGSTR2_NilRated.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2_NilRated)

frmGSTR2_NilRated::frmGSTR2_NilRated()
    : Gstr2Window({"frmGSTR2_NilRated", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2"),
                   QStringLiteral("Composition, Nil Rated, Exempted and NON GST"), Gstr2Sections::NilColumns(), {}, "Lv1"})
{
    addExcelAndClose();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2_NilRated::l1Load);
}

void frmGSTR2_NilRated::l1Load()
{
    // NilLoad's value fills the first part of Result; the totals stay empty, as the constructor
    // passes no total labels.
    loadSection([](const Gstr2Sections::Period &p) { return Gstr2Sections::Result{Gstr2Sections::NilLoad(gCompanyDb, p), {}}; });
}
