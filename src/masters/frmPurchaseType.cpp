/*
 * Passes TypeKind::Purchase to the base constructor, which supplies the form's behaviour.
 */
#include "masters/frmPurchaseType.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmPurchaseType)

frmPurchaseType::frmPurchaseType() : VoucherTypeWindow(VoucherTypes::TypeKind::Purchase) {}
