#include "gst/frmGSTSelfAuditSale.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmGSTSelfAuditSale)

frmGSTSelfAuditSale::frmGSTSelfAuditSale()
    : GstSelfAuditWindow(GstSelfAudit::Side::Sale, "frmGSTSelfAuditSale", QStringLiteral("GST SELF AUDIT (SALE)"))
{
}
