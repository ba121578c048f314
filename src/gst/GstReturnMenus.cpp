/*
 * Turns the lines of three GST return menus into something to do. The row functions pair a display
 * text with a code text, CodeValue makes a number of a code text, the menu's action function maps
 * that number to an Action, and Run carries the Action out. An Action is plain data until Run gets
 * it, so TargetWindows can walk the same mapping without opening anything. A number has meaning
 * within one menu only, so a change to a menu's rows needs the matching change in the action
 * function of that menu.
 */
#include "gst/GstReturnMenus.h"

#include <QtWidgets/QWidget>
#include <stdexcept>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "gst/GstKinds.h"
#include "gst/TaxSlabWorkbook.h"

namespace GstReturnMenus {

namespace {

// The caller chooses the dash counts so that each heading in these menus comes to 98 characters:
// "Other Reports" has 13, with 43 dashes before it and 42 after. A reworded title needs new counts
// to keep that length.
QString heading(int left, const char *title, int right)
{
    return QString(left, QLatin1Char('-')) + QString::fromLatin1(title) + QString(right, QLatin1Char('-'));
}

// Built at run time because the host comes from GstPortals. The number given here is display text
// only; the row's code is written separately beside the call.
QString websiteRow(const char *number)
{
    return QString::fromLatin1(number) + QStringLiteral(". GST Website -  (") + GstPortals::GstHost() + QLatin1Char(')');
}

// Fills just the fields Run reads for a window. The presets keep their order, which is the order
// Run sets them in, and an empty list opens the window as it is.
Action window(const char *name, QList<Preset> presets = {})
{
    Action a;
    a.kind = Action::Kind::Window;
    a.window = QString::fromLatin1(name);
    a.presets = std::move(presets);
    return a;
}

Action portal(GstPortals::Page page)
{
    Action a;
    a.kind = Action::Kind::Portal;
    a.page = page;
    return a;
}

// Hands the window its voucher kinds as the text of a control. A window opened with this preset
// must have a control named txtTranType, or Run reports an error.
Preset kinds(const QString &list)
{
    return {QStringLiteral("txtTranType"), list};
}

}  // namespace

QList<Row> Gstr1Rows()
{
    // The code is what selects the action; the "01." in the text is only shown, so the two have to
    // be kept in step by hand. Headings carry an empty code.
    auto entry = [](int code, const char *text) { return Row{QString::fromLatin1(text), QString::number(code)}; };
    return {
        {heading(40, "GSTR-1 Return Filling", 37), QString()},
        entry(1, "01. Create JSON File"),
        entry(2, "02. Create Excel WorkBook"),
        entry(3, "03. GST SUMMARY"),
        {heading(37, "Section wise GSTR-1 Report", 35), QString()},
        entry(4, "04. B2B Tax Invoices"),
        entry(5, "05. B2C Large (B2CL) Invoices"),
        entry(6, "06. B2C Small (B2CS) Invoices"),
        entry(7, "07. Dr./Cr. Notes to Reg. Dealers"),
        entry(8, "08. Dr./Cr. Notes to Unreg. Dealers"),
        entry(9, "09. HSN Codes Report"),
        entry(10, "10. Tax Liability on Advance Received"),
        entry(11, "11. Adjustment of Advance Recd."),
        entry(12, "12. List of Docs Issued"),
        entry(13, "13. Nill Rated,Exempted and Non GST Outward Supplies"),
        entry(14, "14. Export Invoice"),
        {heading(28, "GSTR-1 : Detailed Registers and Audit Tools", 27), QString()},
        entry(15, "15. GST Register (Bill Wise)"),
        entry(16, "16. GST Register (Bill Wise) Expanded"),
        entry(17, "17. GST Register (Date Wise)"),
        entry(18, "18. Details of Debit Notes"),
        entry(19, "19. Details of Credit Notes"),
        entry(20, "20. GST Register Detailed"),
        entry(21, "21. Date Wise HSN Summary"),
        entry(22, "22. GST Register(HSN Code Qty Wise)"),
        entry(23, "23. GST Self Audit Tool(Sale)"),
        {heading(43, "Other Reports", 42), QString()},
        entry(24, "24. Tax Slab Wise Monthly Summary"),
        {websiteRow("25"), QStringLiteral("25")},
        entry(26, "26. E-Way Bill Login"),
        entry(27, "27. GST No. Verification"),
    };
}

// These codes are numbered afresh: 10 is the GST register here but the tax on advances in the
// GSTR-1 menu, so they go to Gstr2Action and no other mapping.
QList<Row> Gstr2Rows()
{
    auto entry = [](int code, const char *text) { return Row{QString::fromLatin1(text), QString::number(code)}; };
    return {
        {heading(40, "GSTR-2 Return Filling", 37), QString()},
        entry(1, "01. B2B Purchase From Registered Suppliers"),
        entry(2, "02. Supplies from unregistered suppliers"),
        entry(3, "03. Import of Services (IMPS)"),
        entry(4, "04. Import of Goods (IMPG)"),
        entry(5, "05. Dr./Cr. Notes/P.Return Vouchrs From Registered Suppliers"),
        entry(6, "06. Dr./Cr. Notes/P.Return Vouchrs From Unregistered Suppliers"),
        entry(7, "07. Summary of Composition,Nil Rated,Exempted and Non GST Supplies"),
        entry(8, "08. Purchase HSN Summary"),
        {heading(28, "GSTR-2 : Detailed Registers and Audit Tools", 27), QString()},
        entry(9, "09. Purchase Invoice Detailes (Inc. URD)"),
        entry(10, "10. GST Register"),
        entry(11, "11. Date Wise HSN Summary"),
        entry(12, "12. Import of Goods/Capital Goods"),
        entry(13, "13. GST Register Date Wise Purchase"),
        entry(14, "14. GST Self Audit Tool (Purchase)"),
        entry(15, "15. GST Register (HSN Code Wise)"),
        entry(16, "16. GST Register (Bill Wise) Expanded"),
        {heading(43, "Other Reports", 42), QString()},
        {websiteRow("17"), QStringLiteral("17")},
        entry(18, "18. E-Way Bill Login"),
        entry(19, "19. GST No. Verification"),
    };
}

QList<Row> Anx1Rows()
{
    auto entry = [](int code, const char *text) { return Row{QString::fromLatin1(text), QString::number(code)}; };
    return {
        {heading(40, "GSTR-1 Return Filling", 37), QString()},
        entry(1, "01. Create JSON File"),
        entry(2, "02. Create Excel WorkBook"),
        {heading(37, "Section wise GSTR-1 Report", 35), QString()},
        entry(3, "03. B2B Tax Invoices"),
        entry(4, "04. B2C Invoices"),
        entry(5, "05. Export Invoice"),
        entry(6, "06. Reverse Charge"),
        entry(7, "07. Import of Services"),
        entry(8, "08. Import of Goods"),
        entry(9, "09. E-Commerce Sales"),
    };
}

std::optional<Action> Anx1Action(int code)
{
    switch (code) {
    case 3: return window("frmGSTAnx1B2B");
    case 4: return window("frmGSTAnx1B2C");
    default: return std::nullopt;
    }
}

// A code without a case, 0 from CodeValue included, gives an empty optional, so the caller must
// test the result before it reads it.
std::optional<Action> Gstr1Action(int code)
{
    using P = GstPortals::Page;
    const QString &sale = GstKinds::kSaleList;
    switch (code) {
    case 1: return window("frmGSTJSON");
    case 2: return window("frmGSTExcelWorkbook");
    case 3: return window("frmGSTSummary");
    case 4: return window("frmGSTR1");
    case 5: return window("frmGSTR1A");
    case 6: return window("frmGSTR1B");
    case 7: return window("frmGSTCDNR");
    case 8: return window("frmGSTCDNUR");
    case 9: return window("frmGSTHSNDateWise");
    case 10: return window("frmGSTR1TaxAdvance");
    // Opens the same window as code 10; the Label1 text is what tells the two actions apart.
    case 11:
        return window("frmGSTR1TaxAdvance", {{QStringLiteral("Label1"), QStringLiteral("Invoices on which Tax Already Paid")}});
    case 12: return window("frmGSTDocIssued");
    case 13: return window("frmGSTR1NillRated");
    case 14: return window("frmGSTExports");
    // The register window serves sales and purchases alike: this list and check box caption make
    // it the sale register, and code 10 of Gstr2Action presets the same two controls for
    // purchases.
    case 15:
        return window("frmGSTRegister",
                      {kinds(sale), {QStringLiteral("chkSaleReturn"), QStringLiteral("Sale Return / Cr. Note")}});
    case 16:
    case 20: return window("frmGSTRegisterBillWise", {kinds(sale)});
    // Takes kSaleOnly where the other sale registers here take kSaleList; the purchase menu makes
    // the same distinction with kPurchaseOnly.
    case 17: return window("frmGSTRegisterDateWiseSale", {kinds(GstKinds::kSaleOnly)});
    case 18:
        return window("frmGSTR1CreditNoteList", {{QStringLiteral("Label2"), QStringLiteral("Details of Debit Notes")}});
    case 19:
        return window("frmGSTR1CreditNoteList", {{QStringLiteral("Label2"), QStringLiteral("Details of Credit Notes")}});
    case 21: return window("frmGSTHSNSummary", {kinds(sale)});
    case 22: return window("frmGSTHSNQtySummary", {kinds(sale)});
    case 23: return window("frmGSTSelfAuditSale");
    // Has no window name or presets, as Run branches on the kind alone and calls the workbook
    // generator directly.
    case 24: {
        Action a;
        a.kind = Action::Kind::TaxSlabWorkbook;
        return a;
    }
    case 25: return portal(P::GstHome);
    case 26: return portal(P::EwayBillHome);
    case 27: return portal(P::TaxpayerSearch);
    default: return std::nullopt;
    }
}

std::optional<Action> Gstr2Action(int code)
{
    using P = GstPortals::Page;
    const QString &purchase = GstKinds::kPurchaseList;
    switch (code) {
    case 1:
    case 9: return window("frmGSTR2");
    case 2: return window("frmGSTR2UR");
    case 3: return window("frmGSTR2_imps");
    case 4: return window("frmGSTR2_impg");
    case 5: return window("frmGSTR2_DrNote");
    case 6: return window("frmGSTR2_DrNote_URD");
    case 7: return window("frmGSTR2_NilRated");
    case 8: return window("frmGSTR2HSNReport");
    case 10:
        return window("frmGSTRegister",
                      {kinds(purchase), {QStringLiteral("chkSaleReturn"), QStringLiteral("Purchase Return / Dr. Note")}});
    case 11:
    case 15: return window("frmGSTHSNSummary", {kinds(purchase)});
    // The entry opens the export invoices list, which names itself as such.
    case 12: return window("frmGSTExports");
    case 13: return window("frmGSTRegisterDateWiseSale", {kinds(GstKinds::kPurchaseOnly)});
    case 14: return window("frmGSTSelfAuditPurchase");
    case 16: return window("frmGSTRegisterBillWise", {kinds(purchase)});
    case 17: return portal(P::GstHome);
    case 18: return portal(P::EwayBillHome);
    case 19: return portal(P::TaxpayerSearch);
    default: return std::nullopt;
    }
}

// Gives 0 for anything outside 1 to 1000, and 0 has no case in the action functions, so such a
// code leads to no action.
int CodeValue(const QString &code)
{
    const double v = Val(code);
    // The range is tested on the double before the cast, because converting a value too large for
    // int is undefined. The cast drops the fraction: 2.7 gives 2, while 1000.5 is already out of
    // range and gives 0.
    return v >= 1 && v <= 1000 ? int(v) : 0;
}

// Returns the window only when it is open with all its presets set. Null does not by itself mean
// failure, since the portal and workbook kinds return it too.
QWidget *Run(const Action &action)
{
    switch (action.kind) {
    case Action::Kind::TaxSlabWorkbook:
        TaxSlabWorkbook::Generate();
        return nullptr;
    case Action::Kind::Portal:
        GstPortals::Open(action.page);
        return nullptr;
    case Action::Kind::Window:
        break;
    }
    // Asked before the user's rights, so a report without a registered window gets this message
    // whatever the user may open. The other kinds have returned by now, as they carry no window
    // name to check.
    if (!Windows::IsRegistered(action.window)) {
        MsgBox::Show(QStringLiteral("This report (%1) is not available in this version of the program.").arg(action.window),
                     MsgBox::vbInformation);
        return nullptr;
    }
    if (!UserRights::CanOpenWindow(action.window))
        return nullptr;
    // Failures to open or preset the window are thrown, so that they meet in one handler that
    // shows the text and returns null.
    try {
        QWidget *w = Windows::Show(action.window);
        if (!w)
            throw std::runtime_error("The window could not be opened.");
        // The presets need the live window, so they follow Show. They run in list order and stop
        // at the first control that is not found, which the message names.
        for (const Preset &p : action.presets) {
            if (!Windows::SetControlText(w, p.control, p.text))
                throw std::runtime_error(
                    QStringLiteral("The window %1 has no box %2.").arg(action.window, p.control).toStdString());
        }
        return w;
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return nullptr;
    }
}

// Lists the windows the GSTR-1 and GSTR-2 actions can open, each name once, in the order of first
// use. It only builds Actions and opens nothing.
QStringList TargetWindows()
{
    QStringList names;
    // 27 is the highest code of the two menus, so a code added above it needs a higher bound here;
    // GSTR-2 codes past 19 come back empty and are skipped. frmGSTRegister enters at code 10
    // through the purchase menu, so code 15 of the sale menu does not add it again.
    for (int code = 1; code <= 27; ++code)
        for (const auto &a : {Gstr1Action(code), Gstr2Action(code)})
            if (a && a->kind == Action::Kind::Window && !names.contains(a->window))
                names.append(a->window);
    return names;
}

}  // namespace GstReturnMenus
