/*
 * Passes TypeKind::Purchase to the base constructor, which supplies the list's behaviour.
 */
#include "masters/frmPurchaseTypeList.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmPurchaseTypeList)

frmPurchaseTypeList::frmPurchaseTypeList() : VoucherTypeListWindow(VoucherTypes::TypeKind::Purchase) {}
