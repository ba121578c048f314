/*
 * Passes TypeKind::Sale to the base constructor, which supplies the form's behaviour.
 */
#include "masters/frmSaleType.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmSaleType)

frmSaleType::frmSaleType() : VoucherTypeWindow(VoucherTypes::TypeKind::Sale) {}
