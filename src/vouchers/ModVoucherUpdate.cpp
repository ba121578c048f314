/*
 * Ties the reopening of orders and purchases to the company database, either for the record in
 * gOpenRecordID or through callbacks that receive an id.
 */
#include "vouchers/ModVoucherUpdate.h"

#include "common/VoucherOpeners.h"
#include "common/globals.h"
#include "orders/OrderReopen.h"
#include "purchases/PurchaseReopen.h"

namespace ModVoucherUpdate {

void LoadOrderForEdit()
{
    Orders::OpenOrderForEdit(gCompanyDb, gOpenRecordID);
}

void LoadPurchaseForEdit()
{
    Purchases::OpenPurchaseForEdit(gCompanyDb, gOpenRecordID);
}

void RegisterVoucherLoaders()
{
    VoucherOpeners::RegisterLoader(QStringLiteral("Order"), [](qint64 id) { Orders::OpenOrderForEdit(gCompanyDb, id); });
    VoucherOpeners::RegisterLoader(QStringLiteral("Purchase"),
                                   [](qint64 id) { Purchases::OpenPurchaseForEdit(gCompanyDb, id); });
}

namespace mod_voucher_update {
// The comma expression runs the registration while static objects are initialised, before any
// explicit call is needed.
[[maybe_unused]] const bool registered = (RegisterVoucherLoaders(), true);
}

}  // namespace ModVoucherUpdate
