#include "company/UserRights.h"
#include "company/modCompanyInfo.h"

#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QVariant>
#include <QtGui/QAction>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <map>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"

namespace UserRights {

namespace {

const QStringList &menuEntries()
{
    static const QStringList entries{kDisplayMenu, kMasterMenu, kUtilitiesMenu, kStockReportMenu,
                                     kGSTReportMenu, kSideMenubar};
    return entries;
}

QString verbOf(Right r)
{
    switch (r) {
    case Right::Add: return QStringLiteral("add");
    case Right::Modify: return QStringLiteral("modify");
    case Right::Delete: return QStringLiteral("delete");
    case Right::Print: return QStringLiteral("print");
    case Right::View: return QStringLiteral("open");
    }
    return {};
}

}  // namespace

bool IsMenuEntry(const QString &entry)
{
    return menuEntries().contains(entry, Qt::CaseInsensitive);
}

bool IsSuperUser(const QString &position)
{
    return position == kSuperUser;
}

bool IsSuperUser()
{
    return IsSuperUser(gUserPosition);
}

QString RightsRow::value(Right r) const
{
    switch (r) {
    case Right::Add: return add;
    case Right::Modify: return modify;
    case Right::Delete: return del;
    case Right::Print: return print;
    case Right::View: return view;
    }
    return {};
}

RightsRow ReadRightsRow(const Db &db, const QString &position, const QString &entry)
{
    RightsRow row;
    QSqlQuery q = db.query(
        QStringLiteral("SELECT coalesce(Add1,''), coalesce(Modify1,''), coalesce(Delete1,''), "
                       "coalesce(Print1,''), coalesce(View1,'') FROM UserProfile "
                       "WHERE Entry = ? COLLATE NOCASE AND Position1 = ? COLLATE NOCASE "
                       "ORDER BY rowid LIMIT 1"),
        {entry, position});
    if (q.next()) {
        row.found = true;
        row.add = q.value(0).toString();
        row.modify = q.value(1).toString();
        row.del = q.value(2).toString();
        row.print = q.value(3).toString();
        row.view = q.value(4).toString();
    }
    return row;
}

bool RightsDecision::allows(Right r) const
{
    if (superUser)
        return true;
    return row.found && row.value(r) == QLatin1String("Y");
}

bool RightsDecision::showsMenu() const
{
    if (superUser)
        return true;
    return row.found && row.view != QLatin1String("N");
}

RightsDecision UserRightsCheck(const Db &db, const QString &position, const QString &entry)
{
    RightsDecision d;
    d.superUser = IsSuperUser(position);
    if (!d.superUser)
        d.row = ReadRightsRow(db, position, entry);
    return d;
}

RightsDecision UserRightsCheck(const QString &entry)
{
    if (IsSuperUser())
        return UserRightsCheck(gCompanyDb, gUserPosition, entry);
    try {
        if (!gCompanyDb.isOpen())
            return {};
        return UserRightsCheck(gCompanyDb, gUserPosition, entry);
    } catch (const std::exception &) {
        return {};  // an unreadable table grants nothing
    }
}

bool AllowAction(const QString &entry, Right right)
{
    return UserRightsCheck(entry).allows(right);
}

bool MenuVisible(const QString &menuEntry)
{
    return UserRightsCheck(menuEntry).showsMenu();
}

QString RefusalText(const QString &entry, Right right)
{
    return QStringLiteral("You are not allowed to %1 in %2.").arg(verbOf(right), entry);
}

bool RequireAction(const QString &entry, Right right)
{
    if (AllowAction(entry, right))
        return true;
    MsgBox::Show(RefusalText(entry, right), MsgBox::vbExclamation, QString());
    return false;
}

bool CanOpen(const QString &entryOrMenu)
{
    if (entryOrMenu.isEmpty())
        return true;
    if (entryOrMenu == kSuperUser)
        return IsSuperUser();
    if (IsMenuEntry(entryOrMenu))
        return MenuVisible(entryOrMenu);
    return AllowAction(entryOrMenu, Right::View);
}

QString EntryOfWindow(const QString &windowName)
{
    static const QHash<QString, QString> map{
        {QStringLiteral("frmSale"), kOrder},
        {QStringLiteral("frmSaleBills"), kOrder},
        {QStringLiteral("frmDelivery"), kDelivery},
        {QStringLiteral("frmPurchaseGST"), kPurchase},
        {QStringLiteral("frmPurchaseBillList"), kPurchase},
        {QStringLiteral("frmGSTEntry"), kGSTVoucher},
        {QStringLiteral("frmGSTEntryList"), kGSTVoucher},
        {QStringLiteral("frmQuickPayment"), kAccountVoucher},
        {QStringLiteral("frmPayment"), kAccountVoucher},
        {QStringLiteral("frmPaymentRegister"), kAccountVoucher},
        {QStringLiteral("frmAutoExpVoucher"), kAccountVoucher},
        {QStringLiteral("frmQuickPaymentRegister"), kAccountVoucher},
        {QStringLiteral("frmBankEntry"), kAccountVoucher},
        {QStringLiteral("frmBankEntryRegister"), kAccountVoucher},
        {QStringLiteral("frmBankReconciliation"), kAccountVoucher},
        {QStringLiteral("frmChequeBook"), kAccountVoucher},
        {QStringLiteral("frmUsers"), kUser},
        {QStringLiteral("frmItems"), kItems},
        {QStringLiteral("frmItemsList"), kItems},
        {QStringLiteral("frmDailyPurchase1"), kItems},
        {QStringLiteral("frmAccounts"), kAccounts},
        {QStringLiteral("frmAccountsGroup"), kAccounts},
        {QStringLiteral("frmAddressBook"), kAccounts},
        {QStringLiteral("frmPosition"), kSuperUser},
        {QStringLiteral("frmDayBook"), kDisplayMenu},
        {QStringLiteral("frmDayBookDetailed"), kDisplayMenu},
        {QStringLiteral("frmCashBankBook"), kDisplayMenu},
        {QStringLiteral("frmCashBookSummary"), kDisplayMenu},
        {QStringLiteral("frmOtherChargeReport"), kDisplayMenu},
        {QStringLiteral("frmMissingSaleBillNo"), kUtilitiesMenu},
        {QStringLiteral("frmMissingRectNo"), kUtilitiesMenu},
        // The ledger windows are reports: the Display menu's right opens them.
        {QStringLiteral("frmLedger"), kDisplayMenu},
        {QStringLiteral("frmLedgerList"), kDisplayMenu},
        {QStringLiteral("frmMonthlySummary"), kDisplayMenu},
        {QStringLiteral("frmStockValuation"), kStockReportMenu},
        {QStringLiteral("frmStockReport"), kStockReportMenu},
        {QStringLiteral("frmItemWiseStock"), kStockReportMenu},
        {QStringLiteral("frmStockStatus"), kStockReportMenu},
        {QStringLiteral("frmDayBookStock"), kStockReportMenu},
        {QStringLiteral("frmDailyStock"), kStockReportMenu},
        {QStringLiteral("frmStockRequiredAsOrder"), kStockReportMenu},
        {QStringLiteral("frmItemTrading"), kDisplayMenu},
        {QStringLiteral("frmTrial"), kDisplayMenu},
        {QStringLiteral("frmTradingAccount"), kDisplayMenu},
        {QStringLiteral("frmProfitLoss"), kDisplayMenu},
        {QStringLiteral("frmClosingStock"), kDisplayMenu},
        {QStringLiteral("frmLogBook"), kDisplayMenu},
        {QStringLiteral("frmOutstanding"), kDisplayMenu},
        {QStringLiteral("frmCollectionRegisterAuto"), kDisplayMenu},
        {QStringLiteral("frmContinueLedger"), kDisplayMenu},
        {QStringLiteral("frmAllLedger"), kDisplayMenu},
        {QStringLiteral("frmGroupLedger"), kDisplayMenu},
        {QStringLiteral("frmCapitalLedger"), kDisplayMenu},
        {QStringLiteral("frmSaleRegister"), kDisplayMenu},
        {QStringLiteral("frmSaleSummary"), kDisplayMenu},
        {QStringLiteral("frmBalanceSheet"), kDisplayMenu},
        {QStringLiteral("frmDepriciation"), kDisplayMenu},
        {QStringLiteral("frmSaleGridRegister"), kDisplayMenu},
        {QStringLiteral("frmDesignMyReport"), kDisplayMenu},
        {QStringLiteral("frmSaleGroupWise"), kDisplayMenu},
        {QStringLiteral("frmSaleCompanyWise"), kDisplayMenu},
        {QStringLiteral("frmDailySaleStatement"), kDisplayMenu},
        {QStringLiteral("frmItemsSale"), kDisplayMenu},
        {QStringLiteral("frmDateWiseItemSale"), kDisplayMenu},
        // The GST return menus and every window they open.
        {QStringLiteral("frmGSTReport1"), kGSTReportMenu},
        {QStringLiteral("frmGSTReport2"), kGSTReportMenu},
        {QStringLiteral("frmGSTAnxReport"), kGSTReportMenu},
        {QStringLiteral("frmGSTAnx1B2B"), kGSTReportMenu},
        {QStringLiteral("frmGSTAnx1B2C"), kGSTReportMenu},
        {QStringLiteral("frmGSTJSON"), kGSTReportMenu},
        {QStringLiteral("frmGSTExcelWorkbook"), kGSTReportMenu},
        {QStringLiteral("frmGSTSummary"), kGSTReportMenu},
        {QStringLiteral("frmGSTR1"), kGSTReportMenu},
        {QStringLiteral("frmGSTR1A"), kGSTReportMenu},
        {QStringLiteral("frmGSTR1B"), kGSTReportMenu},
        {QStringLiteral("frmGSTCDNR"), kGSTReportMenu},
        {QStringLiteral("frmGSTCDNUR"), kGSTReportMenu},
        {QStringLiteral("frmGSTHSNDateWise"), kGSTReportMenu},
        {QStringLiteral("frmGSTR1TaxAdvance"), kGSTReportMenu},
        {QStringLiteral("frmGSTDocIssued"), kGSTReportMenu},
        {QStringLiteral("frmGSTR1NillRated"), kGSTReportMenu},
        {QStringLiteral("frmGSTExports"), kGSTReportMenu},
        {QStringLiteral("frmGSTRegister"), kGSTReportMenu},
        {QStringLiteral("frmGSTRegisterBillWise"), kGSTReportMenu},
        {QStringLiteral("frmGSTRegisterDateWiseSale"), kGSTReportMenu},
        {QStringLiteral("frmGSTR1CreditNoteList"), kGSTReportMenu},
        {QStringLiteral("frmGSTHSNSummary"), kGSTReportMenu},
        {QStringLiteral("frmGSTHSNQtySummary"), kGSTReportMenu},
        {QStringLiteral("frmGSTSelfAuditSale"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2UR"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2_imps"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2_impg"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2_DrNote"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2_DrNote_URD"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2_NilRated"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2HSNReport"), kGSTReportMenu},
        {QStringLiteral("frmGSTSelfAuditPurchase"), kGSTReportMenu},
        {QStringLiteral("frmGSTR2AReconciliation"), kGSTReportMenu},
        {QStringLiteral("frmGSTR3B"), kGSTReportMenu},
        {QStringLiteral("frmGSTR3BAnnual"), kGSTReportMenu},
        {QStringLiteral("frmGSTR9"), kGSTReportMenu},
        {QStringLiteral("frmGSTR4"), kGSTReportMenu},
        {QStringLiteral("frmGSTR8Comp"), kGSTReportMenu},
    };
    return map.value(windowName);
}

namespace {
const std::pair<QString, QString> kMenus[] = {
    {kDisplayMenu, QStringLiteral("mnuDisplay")},
    {kMasterMenu, QStringLiteral("mnuAdministration")},
    {kUtilitiesMenu, QStringLiteral("mnuUtilities")},
    {kStockReportMenu, QStringLiteral("mnuInventoryBooks")},
    {kGSTReportMenu, QStringLiteral("mnuGSTReports")},
};
}  // namespace

QString EntryOfMenu(const QString &topMenuName)
{
    for (const auto &[entry, control] : kMenus)
        if (control == topMenuName)
            return entry;
    return {};
}

bool CanOpenWindow(const QString &windowName, const QString &menuEntry)
{
    if (!menuEntry.isEmpty() && !CanOpen(menuEntry))
        return false;
    return CanOpen(EntryOfWindow(windowName));
}

void GetUserPositionAdd(const QString &entry, QWidget *saveButton)
{
    const RightsDecision d = UserRightsCheck(entry);
    if (d.superUser || !saveButton)
        return;
    saveButton->setVisible(d.allows(Right::Add));
}

void GetUserPositionModify(const QString &entry, QWidget *saveButton, QWidget *deleteButton,
                           QWidget *printButton)
{
    const RightsDecision d = UserRightsCheck(entry);
    if (d.superUser)
        return;
    if (saveButton) {
        if (d.allows(Right::Modify))
            saveButton->setProperty("text", QStringLiteral("&Update"));
        else
            saveButton->setVisible(false);
    }
    if (deleteButton)
        deleteButton->setVisible(d.allows(Right::Delete));
    if (printButton)
        printButton->setVisible(d.allows(Right::Print));
}

// ---------------------------------------------------------------------------
// Rights applied at login.

namespace {

void setMenuVisible(QWidget *root, const QString &name, bool visible)
{
    if (!root)
        return;
    if (auto *menu = root->findChild<QMenu *>(name)) {
        menu->menuAction()->setVisible(visible);
        return;
    }
    if (auto *action = root->findChild<QAction *>(name))
        action->setVisible(visible);
}

void setWidgetVisible(QWidget *root, const QString &name, bool visible)
{
    if (!root)
        return;
    if (auto *w = root->findChild<QWidget *>(name))
        w->setVisible(visible);
}

QString optionText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Menu visibility by the position's rows; a read that fails hides the menu.
bool menuShown(const QString &entry)
{
    if (IsSuperUser())
        return true;
    try {
        if (!gCompanyDb.isOpen())
            return false;
        return UserRightsCheck(gCompanyDb, gUserPosition, entry).showsMenu();
    } catch (const std::exception &) {
        return false;
    }
}

void applyReportDesigns(QWidget *root)
{
    QMenu *menu = root ? root->findChild<QMenu *>(QStringLiteral("mnuCustomizeReport")) : nullptr;
    std::map<qint64, QString> designs;
    bool read = false;
    try {
        if (gReportDesignDb.isOpen()) {
            QSqlQuery q = gReportDesignDb.query(
                QStringLiteral("SELECT ProcessID, coalesce(OT1,'') FROM ByProducts ORDER BY ProcessID"));
            while (q.next())
                designs[q.value(0).toLongLong()] = q.value(1).toString();
            read = true;
        }
    } catch (const std::exception &) {
        read = false;
    }
    if (!menu)
        return;
    if (read)
        menu->menuAction()->setVisible(!designs.empty());
    if (!read)
        return;

    // Items stay for the program's run; an item whose design is gone is hidden,
    // so that no item names a design that no longer exists.
    auto itemIndex = [](const QAction *a) -> qint64 {
        static const QRegularExpression re(QStringLiteral("^mnuCMReports\\((\\d+)\\)$"));
        const auto m = re.match(a->objectName());
        return m.hasMatch() ? m.captured(1).toLongLong() : 0;
    };
    for (QAction *a : menu->actions()) {
        const qint64 idx = itemIndex(a);
        if (idx > 0 && !designs.count(idx))
            a->setVisible(false);
    }
    const bool mainMakesItems =
        root->metaObject()->indexOfMethod(QMetaObject::normalizedSignature("AddCustomReport(int,QString)")) >= 0;
    for (const auto &[id, name] : designs) {
        if (mainMakesItems) {
            QMetaObject::invokeMethod(root, "AddCustomReport", Q_ARG(int, int(id)), Q_ARG(QString, name));
            continue;
        }
        const QString itemName = QStringLiteral("mnuCMReports(%1)").arg(id);
        QAction *item = nullptr;
        QAction *before = nullptr;
        for (QAction *a : menu->actions()) {
            const qint64 idx = itemIndex(a);
            if (idx == id)
                item = a;
            else if (!before && idx > id)
                before = a;
        }
        if (!item) {
            item = new QAction(menu);
            item->setObjectName(itemName);
            menu->insertAction(before, item);
        }
        item->setText(name);
        item->setVisible(true);
    }
}

}  // namespace

void ApplyUserRights(QWidget *root)
{
    // 1. Options.
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "SELECT ItemValuationPrice, OM1, OT9, OT10, OT15, OT37 FROM Options ORDER BY rowid LIMIT 1"));
        if (q.next()) {
            gItemValuationPrice = optionText(q.value(0));
            // The request's first part holds the gateway login and is stored protected.
            gSmsGatewayUrl = CompanyInfo::Unprotect(optionText(q.value(1)));
            gSmsMobileParam = optionText(q.value(2));
            gSmsMessageParam = optionText(q.value(3));
            gReportDateMode = optionText(q.value(4));
            const bool wanted = optionText(q.value(5)) == QLatin1String("N");
            gShowSideBar = wanted ? QStringLiteral("Y") : QStringLiteral("N");
            setWidgetVisible(root, QStringLiteral("PicSideBar"), wanted);
        }
    } catch (const std::exception &) {
        gShowSideBar = QStringLiteral("Y");
        setWidgetVisible(root, QStringLiteral("PicSideBar"), true);
    }

    // 2. Menus. The GST Reports menu is governed by the entry the rights
    // window writes ("GST Report Menu") alone.
    for (const auto &[entry, control] : kMenus)
        setMenuVisible(root, control, menuShown(entry));

    // 3. Side bar: the right can only hide it. The home panel shows the side
    // bar again by gShowSideBar, so a side bar the right hides is not wanted.
    if (!menuShown(kSideMenubar)) {
        setWidgetVisible(root, QStringLiteral("PicSideBar"), false);
        gShowSideBar = QStringLiteral("N");
    }

    // 4-5. Report designs.
    applyReportDesigns(root);
}

void ApplyUserRights()
{
    ApplyUserRights(static_cast<QWidget *>(gMainWindow));
}

}  // namespace UserRights
