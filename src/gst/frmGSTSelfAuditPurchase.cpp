#include "gst/frmGSTSelfAuditPurchase.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmGSTSelfAuditPurchase)

frmGSTSelfAuditPurchase::frmGSTSelfAuditPurchase()
    : GstSelfAuditWindow(GstSelfAudit::Side::Purchase, "frmGSTSelfAuditPurchase",
                         QStringLiteral("GST SELF AUDIT (PURCHASE)"))
{
}
