#include "gst/frmGSTReport1.h"

#include "common/WindowRegistry.h"
#include "gst/TaxSlabWorkbook.h"

GARNAVO_REGISTER_WINDOW(frmGSTReport1)

frmGSTReport1::frmGSTReport1()
    : GstMenuWindow("frmGSTReport1", QStringLiteral("GSTR- 1"), QStringLiteral("GSTR- 1"), GstReturnMenus::Gstr1Rows(),
                    &GstReturnMenus::Gstr1Action)
{
}

void frmGSTReport1::GetGenerateTaxSlabWiseExcelFile()
{
    TaxSlabWorkbook::Generate();
}
