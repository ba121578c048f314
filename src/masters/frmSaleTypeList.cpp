/*
 * Passes TypeKind::Sale to the base constructor, which supplies the list's behaviour.
 */
#include "masters/frmSaleTypeList.h"

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmSaleTypeList)

frmSaleTypeList::frmSaleTypeList() : VoucherTypeListWindow(VoucherTypes::TypeKind::Sale) {}
