// The sale type, purchase type and bill sundry loaders. The windows fill
// themselves from the engines' forms (the same value-to-option maps their
// saves use); the loaders find the record, check the opener's right and put
// the window into its update state only for a record found.

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "masters/BillSundries.h"
#include "masters/MasterReopen.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/VoucherTypeWindow.h"
#include "masters/VoucherTypes.h"
#include "masters/frmBillSundry.h"

namespace ModVoucherUpdate {

namespace {

std::optional<qint64> mvuTypesFind(const Db &db, VoucherTypes::TypeKind kind, const QString &context, const QString &name,
                                   qint64 id)
{
    return FindMasterForEdit(db, VoucherTypes::TableOf(kind), VoucherTypes::KeyColumnOf(kind), VoucherTypes::NameColumnOf(kind),
                             kTypeNameWord, context, name, id);
}

void mvuTypesLoad(VoucherTypes::TypeKind kind)
{
    const bool sale = kind == VoucherTypes::TypeKind::Sale;
    const QString window = sale ? QStringLiteral("frmSaleType") : QStringLiteral("frmPurchaseType");
    if (!UserRights::CanOpenWindow(window))
        return;
    std::optional<qint64> id;
    try {
        id = mvuTypesFind(gCompanyDb, kind, gOpenContext, gOpenRecordName, gOpenRecordID);
    } catch (const std::exception &) {
        // A lookup that cannot run finds nothing.
    }
    auto *w = static_cast<VoucherTypeWindow *>(Windows::Show(window));
    if (w && id)
        w->ShowRecord(*id);
}

[[maybe_unused]] const bool mvuTypesRegistered = [] {
    MasterReopen::Register(QStringLiteral("LoadSaleTypeForEdit"), &LoadSaleTypeForEdit);
    MasterReopen::Register(QStringLiteral("LoadPurchaseTypeForEdit"), &LoadPurchaseTypeForEdit);
    MasterReopen::Register(QStringLiteral("LoadBillSundryForEdit"), &LoadBillSundryForEdit);
    return true;
}();

}  // namespace

std::optional<qint64> FindSaleTypeForEdit(const Db &db, const QString &context, const QString &name, qint64 id)
{
    return mvuTypesFind(db, VoucherTypes::TypeKind::Sale, context, name, id);
}

std::optional<qint64> FindPurchaseTypeForEdit(const Db &db, const QString &context, const QString &name, qint64 id)
{
    return mvuTypesFind(db, VoucherTypes::TypeKind::Purchase, context, name, id);
}

std::optional<qint64> FindBillSundryForEdit(const Db &db, const QString &context, const QString &name, qint64 id)
{
    return FindMasterForEdit(db, QStringLiteral("BillSundry"), QStringLiteral("BillSundryID"), QStringLiteral("BillSundryName"),
                             kBillSundryNameWord, context, name, id);
}

void LoadSaleTypeForEdit()
{
    mvuTypesLoad(VoucherTypes::TypeKind::Sale);
}

void LoadPurchaseTypeForEdit()
{
    mvuTypesLoad(VoucherTypes::TypeKind::Purchase);
}

void LoadBillSundryForEdit()
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmBillSundry")))
        return;
    std::optional<qint64> id;
    try {
        id = FindBillSundryForEdit(gCompanyDb, gOpenContext, gOpenRecordName, gOpenRecordID);
    } catch (const std::exception &) {
        // A lookup that cannot run finds nothing.
    }
    auto *w = static_cast<frmBillSundry *>(Windows::Show(QStringLiteral("frmBillSundry")));
    if (w && id)
        w->ShowRecord(*id);
}

}  // namespace ModVoucherUpdate
