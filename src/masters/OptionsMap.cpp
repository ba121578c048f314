/*
 * Keeps the options window and the single row of the Options table in step through one list of
 * fields, each tying a control to a column, a kind of storage and a form of conversion. Loading
 * goes from ReadRow through LoadRow to ShowStored, over a screen prepared by StartScreen. Saving
 * goes from ApplyScreen through the check of figures, the choice of font, ComposeRow and
 * StoredValue to SaveRow. ShowStored and StoredValue are the two directions of the same
 * conversion, so a change to a form has to be made in both. Lists that depend on the database are
 * read once into LoadedLists and passed along.
 */
#include "masters/OptionsMap.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/ItemBatches.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/AccountMaster.h"
#include "masters/TradingTitles.h"

namespace OptionsMap {

namespace {

// Both ends are included: 1 to 12 with the prefix "COM" gives COM1 up to COM12. If from is above
// to, the list is empty.
QStringList optionsMapNumbers(int from, int to, const QString &prefix = QString())
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Shorthands for the table below.
Field optionsMapCheck(Page p, const QString &group, const QString &control, const QString &caption,
                      const QString &column, Form form)
{
    // For a check box the form settles the storage: the State forms are numbers, YesNo has its own
    // kind, and the letter forms are text.
    const Store store = (form == Form::State || form == Form::StateNonZero) ? Store::Number
                        : form == Form::YesNo                               ? Store::YesNo
                                                                            : Store::Text;
    return Field{p, group, control, caption, column, store, form, {}, false, false};
}

// Storage and form are given separately, because a list may be kept as its text, its position or
// the number it shows. Empty entries mean that the list is looked up in LoadedLists by the
// control's name.
Field optionsMapList(Page p, const QString &group, const QString &control, const QString &caption,
                     const QString &column, Store store, Form form, const QStringList &entries,
                     bool startsEmpty = false)
{
    return Field{p, group, control, caption, column, store, form, entries, startsEmpty, false};
}

// A box with a Figure other than None is checked by RefusedFigure before a save; a plain text box
// leaves it at None.
Field optionsMapBox(Page p, const QString &group, const QString &control, const QString &caption,
                    const QString &column, Store store, Form form, Figure figure = Figure::None)
{
    return Field{p, group, control, caption, column, store, form, {}, false, false, figure};
}

// The column stays empty and the form is NotStored, so loading and saving pass the control by. It
// still has a state in the screen and can be found by FindField.
Field optionsMapShownOnly(Page p, const QString &group, const QString &control, const QString &caption,
                          const QStringList &entries = {}, bool editable = false)
{
    return Field{p, group, control, caption, QString(), Store::Text, Form::NotStored, entries, false, editable};
}

// The table is data that the saved rows depend on. Where a form stores a position, the order of
// the entries is part of the stored meaning, so a new entry belongs at the end; where it stores
// the text, rewording an entry cuts it off from rows saved earlier. Column names often say
// something other than the caption, so the pairing here is what counts.
QList<Field> optionsMapBuild()
{
    using P = Page;
    using F = Form;
    using S = Store;
    // The position in this list is also the number of decimals: "1" is 0, "1.12" is 2 and
    // "1.123456" is 6.
    const QStringList decimals{"1", "1.1", "1.12", "1.123", "1.1234", "1.12345", "1.123456"};
    // "Dont Hide" must stay last: the ListTextEmptyIsLast form shows the last entry for an empty
    // column.
    const QStringList hide{"Hide Zero", "Hide Negative", "Hide Both", "Dont Hide"};
    const QStringList coms = optionsMapNumbers(1, 12, QStringLiteral("COM"));
    QList<Field> f;

    // ---- General ----
    const QString sp = QStringLiteral("Sale / Purchase");
    const QString dec = QStringLiteral("No. of Decimals Places");
    // The three lists store their position, so the columns hold the number of decimals from 0 to
    // 6. The price decimals are kept in MaintainBillingDetails, whatever that name suggests.
    f << optionsMapList(P::General, dec, "cboMaintainBillingDetails", "Price", "MaintainBillingDetails", S::Number,
                        F::ListPosition, decimals)
      << optionsMapList(P::General, dec, "cboQtyDecimals", "Main Qty", "ON4", S::Number, F::ListPosition, decimals)
      << optionsMapList(P::General, dec, "cboAltQtyDecimals", "Alt. Qty", "ON5", S::Number, F::ListPosition, decimals);
    // The doubled ampersands are Qt's way to show one in the text of a check box; a single one
    // would mark a shortcut key. The forms are mixed within the group: State keeps 1 or 0, Letter
    // keeps Y or N, and YesNo keeps 1 or 0 in its own kind of column.
    f << optionsMapCheck(P::General, sp, "chkSkipNarration", "Skip Narration In Sale && Purchase ", "ON42", F::State)
      << optionsMapCheck(P::General, sp, "chkAskTransportInPurchase", "Ask For Transport Details In Purchase", "ON41", F::State)
      << optionsMapCheck(P::General, sp, "chkSameItemWarning", "Same Item warning in Sale && Purchase", "OT77", F::Letter)
      << optionsMapCheck(P::General, sp, "chkBillFooter3", "Hide Batches Going Negative In Sale", "BillFooter3", F::Letter)
      << optionsMapCheck(P::General, sp, "chkRoundOff", "Automatic Round Off In Sales (OnTotal Bill)", "OT14", F::Letter)
      << optionsMapCheck(P::General, sp, "chkAutoRoundOffPurchase", "Automatic Round Off In Purchase", "OT22", F::Letter)
      << optionsMapCheck(P::General, sp, "chkTransportDetail", "Ask for Transport Details In Sale", "OT76", F::Letter)
      << optionsMapCheck(P::General, sp, "chkLast", "Show Last Transaction window automatically at each item entry", "OT23", F::Letter)
      << optionsMapCheck(P::General, sp, "chkEnablShortSearching", "Show Stock In Sale && Purchase", "YN7", F::YesNo)
      << optionsMapCheck(P::General, sp, "chkRoundEachInSale", "Round Off Each Item In Sales", "OT24", F::Letter)
      << optionsMapCheck(P::General, sp, "chkRoundEachInPurchase", "Round Off Each Item In Purchase", "OT30", F::Letter)
      << optionsMapCheck(P::General, sp, "chkFree", "Free Qty Applies to Alternate Unit", "ON24", F::State)
      << optionsMapCheck(P::General, sp, "chkPartyLastPrice", "Show party's last price", "PartyLastPrice", F::Letter)
      << optionsMapCheck(P::General, sp, "chkItemGroup", "Show Item Group in Sale Type", "OT29", F::Letter)
      << optionsMapCheck(P::General, sp, "chkSaleTaxOnBasicB2C", "Sale: Tax on Basic (Before Discount) In B2C ", "OT31", F::Letter)
      << optionsMapCheck(P::General, sp, "chkSaleTaxOnBasicB2B", "Sale: Tax on Basic (Before Discount)  In B2B ", "OT39", F::Letter)
      << optionsMapCheck(P::General, sp, "chkPurchaseTaxOnBasic", "Purchase: Tax on Basic Amt (Before Discount)", "OT32", F::Letter)
      << optionsMapCheck(P::General, sp, "chkPartyLastDetails", "Show Party Last Details in Sale and Purchase", "OT35", F::Letter)
      << optionsMapCheck(P::General, sp, "chkRequireAgent", "Require Agent Name in Sales", "OT59", F::Letter)
      << optionsMapCheck(P::General, sp, "chkAgentinQuickReceipt", "Require Agent Name in Quick Receipt", "OT78", F::Letter)
      << optionsMapCheck(P::General, sp, "chkEMI", "Enable E.M.I. Calculation (Installments)", "ON29", F::State)
      << optionsMapCheck(P::General, sp, "chkShippingDetail", "Require Shipping Detail in Sale", "ON27", F::State)
      << optionsMapCheck(P::General, sp, "chkApplyFreeQty", "Maintain Free Qty", "ApplyCommitmentPrice", F::Letter);
    const QString ij = QStringLiteral("I-Form/J-Form");
    // The entries made by optionsMapShownOnly stand among the stored ones so that the group keeps
    // its order on the page; their state is not written.
    f << optionsMapShownOnly(P::General, ij, "chkBillFooter2", "Calculate Labour on Weight")
      << optionsMapCheck(P::General, ij, "chkFarmerDetails", "Ask for Farmer Details in Sales", "FarmerDetails", F::Letter)
      << optionsMapShownOnly(P::General, ij, "chkMarketBroker", "Market && Broker in Speed Sale / Purchase")
      << optionsMapCheck(P::General, ij, "chkBharti", "Bharti (Kg Per Bag) in Purchase / Sale", "OT50", F::Letter)
      << optionsMapCheck(P::General, ij, "chkRequiredPaymentOption", "Required Payment Option In Sale", "OT79", F::Letter)
      << optionsMapShownOnly(P::General, ij, "chkLockBills", "Lock Bills Against which Payment is made")
      << optionsMapCheck(P::General, ij, "chkAutoTDS", "Automatic TDS Calculate In I-Form", "YN10", F::YesNo);
    const QString os = QStringLiteral("Other Settings");
    // The second box is stored inverted: ticked is written as "N" and unticked as "Y". The state
    // list has no entries of its own and relies on LoadedLists.
    f << optionsMapCheck(P::General, os, "chkAutoQty", "Automatic Calculate Qty in Sale", "ON46", F::State)
      << optionsMapCheck(P::General, os, "chkRateDifferent", "Auto Conversion Calculate on Alt Qty", "OT70", F::LetterInverted)
      << optionsMapList(P::General, os, "cboState", "Default State", "BillFooter4", S::Text, F::ListText, {});
    const QString gen = QStringLiteral("General");
    // The customer and supplier box reads any number other than 0 as ticked but writes 1, so a
    // stored 2 becomes 1 with the next save. The other State boxes are ticked by 1 alone.
    f << optionsMapCheck(P::General, gen, "chkAllowRestrictedEntries", "Allow restricted entries F. Accounts", "AllowRestrictedEntries", F::Letter)
      << optionsMapCheck(P::General, gen, "chkNegativeCash", "Negative Cash Warning", "ON7", F::State)
      << optionsMapCheck(P::General, gen, "chkRequiredSalt", "Required Salt", "ON33", F::State)
      << optionsMapCheck(P::General, gen, "chkDateSetFocus", "Set Focus on date after each quick and bank entry", "OT33", F::Letter)
      << optionsMapCheck(P::General, gen, "chkCustomerSupplier", "Show Customer && Supplier Seperately", "ON34", F::StateNonZero)
      << optionsMapCheck(P::General, gen, "chkPartyAgent", "Party Wise Agent Setting", "OT64", F::Letter)
      << optionsMapCheck(P::General, gen, "chkCashFirst", "Cash First", "ON36", F::State)
      << optionsMapCheck(P::General, gen, "chkMarginCalculation", "Margin Calculation", "YN6", F::YesNo)
      << optionsMapCheck(P::General, gen, "chkEWayBill", "Enable E-Way Bill", "YN1", F::YesNo)
      << optionsMapBox(P::General, gen, "txtThreshholdLimit", "Threshhold Limit", "OT80", S::Text, F::TextNumber,
                       Figure::Money)
      << optionsMapBox(P::General, gen, "txtDefaultQty", "Default Qty in Sale ", "ON17", S::Number,
                       F::TextNumberBlankZero, Figure::Quantity)
      << optionsMapList(P::General, gen, "cboEntrySpeed", "Item Entry Speed In Sales", "OM8", S::Text, F::ListText,
                        {"Quickly Add Item To List", "Ask for Qty Only", "Let Me Change Rate", "Change Rate : Skip Free",
                         "Let Me Change Basic Amt", "I Need Discount Also", "Input All Required Columns",
                         "Input Only Barcode No"});

    // ---- Stock ----
    const QString ops = QStringLiteral("Opening Stock");
    // This list is kept by its text, in a column named for a bill footer.
    f << optionsMapList(P::Stock, ops, "cboBillFooter1", "Opening Stock Valuation", "BillFooter1", S::Text, F::ListText,
                        {"Manual", "Automatic", "Items Opening Value", "Balance x Rate"});
    f << optionsMapList(P::Stock, QStringLiteral("Closing Stock"), "cboClosingStockValuation", "Closing Stock Valuation",
                        "ClosingStockValuation", S::Text, F::ListText,
                        {"Manual", "Manual Account Wise", "Automatic", "GP Ratio Wise", "Balance x Rate", "Fifo Method"});
    // The chosen text is stored as it stands, and ApplyScreen also copies it to
    // gItemValuationPrice. The spelling of an entry is therefore a value used by the program, not
    // just a label.
    f << optionsMapList(P::Stock, QStringLiteral("Item Valuation"), "cboItemValuationPrice", "Item Valuation Price",
                        "ItemValuationPrice", S::Text, F::ListText,
                        {"SelfVal", "SalePrice", "PurchasePrice", "MRP", "Average", "Average Purchase Price",
                         "Average Sale Price", "Opening Stock Value / Qty", "Opening + Average + SelfVal",
                         "Net Rate (Purchase)", "Net Rate (Sale)", "Final Rate (Purchase)", "Final Rate (Sale)",
                         "Basic Price", "Minimum Sale Rate", "Avg. of Op. Value & Prch Rate",
                         "Opening + Net + Purchase Price", "PurchasePrice/Conversion", "Opening + Average Purchase",
                         "Opening + Average Purchase - Sale"});
    const QString neg = QStringLiteral("Negative Stock Treatment");
    // Both hide lists share their entries but treat an empty column differently: the first keeps
    // its starting entry, the second shows "Dont Hide". The true at the end of the second lets it
    // start with nothing chosen.
    f << optionsMapList(P::Stock, neg, "cboOT4", "Hide Stock for items going negative or zero for Sale", "OT4", S::Text,
                        F::ListText, hide)
      << optionsMapList(P::Stock, neg, "cboApplyVAT", "Hide Batch for items going negative or zero for Prch", "ApplyVat",
                        S::Text, F::ListTextEmptyIsLast, hide, true)
      << optionsMapList(P::Stock, neg, "cboOT5", "Items Going negative in sales at Entry Time", "OT5", S::Text, F::ListText,
                        {"Allow Negative Stock Entry", "Warn me", "Warn and ask me", "Dont Allow Negative Stock"})
      << optionsMapShownOnly(P::Stock, neg, "chkHideBatchesGoingNegative", "Hide Batches Going Negative");
    const QString warn = QStringLiteral("Warnings");
    // These lists store their position from 0. The one for expired batches does so in a text
    // column, so its third entry is saved as the text "2".
    f << optionsMapList(P::Stock, warn, "cboCreditLimit", "Credit Limit Warning", "ON38", S::Number, F::ListPosition,
                        {"Never Check Credit Limit", "Warn me if Credit Limit is exceeding", "Ask me to continue",
                         "Dont Allow Bills if Credit Limit Is exceeding"})
      << optionsMapList(P::Stock, warn, "cboBillLimit", "Bill Limit Warning", "ON45", S::Number, F::ListPosition,
                        {"Allow Billing without any limits", "Warn me if Bill is more than limit", "Ask me to continue",
                         "Dont Allow Bills if Bill Limit Is exceeding"},
                        true)
      << optionsMapList(P::Stock, warn, "cboExpiryWarning", "Expired Batches in Sale", "OT66", S::Text, F::ListPosition,
                        {"Allow Expired Items to Sale", "Warn me if any batch is expired",
                         "Ask me to continue with Expired Batch", "Dont Allow Expired Batch Sale"})
      << optionsMapCheck(P::Stock, warn, "chkOutstandingTicker", "Enable Outstanding Tracker on Main Screen", "OT74", F::Letter);

    // ---- POS ----
    const QString pr = QStringLiteral("Printing Related Options");
    // The number of copies is stored one higher than its position, so "1" is saved as 1 and the
    // fifth entry as 5. A stored 0 means that nothing is chosen.
    f << optionsMapCheck(P::POS, pr, "chkPrintBill", "Print Bill After Sales", "OT18", F::Letter)
      << optionsMapList(P::POS, pr, "cboNoOfCopies", "No. of Copies", "ON2", S::Number, F::ListPositionPlusOne,
                        {"1", "2", "3", "4", "2 Formats ", "3 Formats", "Print At Time 2 Formats"})
      << optionsMapCheck(P::POS, pr, "chkAskForBillPrinting", "Ask for Bill Printing", "OT19", F::Letter)
      << optionsMapCheck(P::POS, pr, "chkNoPreview", "Print Bills Quickly [No Preview]", "OT21", F::Letter)
      << optionsMapCheck(P::POS, pr, "chkBarcode", "Enable POS (Point of Sale) Entry", "OT28", F::Letter)
      << optionsMapShownOnly(P::POS, pr, "txtSpeedInterval", "Speed Interval (ns)")
      << optionsMapBox(P::POS, pr, "txtBarcodeShortcut", "Barcode Shortcut to Save", "OM13", S::Text, F::Text)
      << optionsMapCheck(P::POS, pr, "chkShowStock", "Show Stock In POS", "OM14", F::Letter)
      << optionsMapCheck(P::POS, pr, "chkPOSAccesding", "Item List Descending Order [Z--->A]", "OT36", F::Letter)
      << optionsMapCheck(P::POS, pr, "chkStopLastRow", "Always Highlight Last Entered Item in POS", "OT65", F::Letter);
    const QString skip = QStringLiteral("Skip");
    f << optionsMapCheck(P::POS, skip, "chkDate", "Date", "ON8", F::State)
      << optionsMapCheck(P::POS, skip, "chkBillNo", "Bill No.", "ON9", F::State)
      << optionsMapCheck(P::POS, skip, "chkSaleType", "Sale Type", "ON10", F::State)
      << optionsMapCheck(P::POS, skip, "chkAccountName", "Account Name", "ON11", F::State)
      << optionsMapCheck(P::POS, skip, "chkMobileNo", "Mobile No.", "ON12", F::State);
    const QString def = QStringLiteral("Defaults");
    // The sale type and account lists are left empty here because their entries come from the
    // database. The port for the scale is kept as the port number itself, so port 3 is saved as 3
    // and not as its position 2.
    f << optionsMapList(P::POS, def, "cboSaleTypeName", "Sale Type (By Default)", "OT51", S::Text, F::ListText, {})
      << optionsMapList(P::POS, def, "cboDate", "Pick Date", "OT53", S::Text, F::ListText,
                        {"Show Max Date", "Show Last Voucher Date", "Pick Current System Date"})
      << optionsMapList(P::POS, def, "cboAccountName", "Account Name (By Default)", "OT52", S::Text, F::ListText, {})
      << optionsMapList(P::POS, def, "cboApplyPrice", "Apply Price (By Default)", "OT20", S::Text, F::ListText,
                        {"MRP", "SalePrice", "BasicPrice", "As Per SaleType"})
      << optionsMapList(P::POS, def, "cboDoubleSpace", "Pressing double Space at item name goto", "ON21", S::Number,
                        F::ListPosition, {"Remarks", "CD %", "CD Amount", "Cash Tendered", "Save Directly"})
      << optionsMapList(P::POS, def, "cboEachBarcode", "After Each Barcode Entry", "ON15", S::Number, F::ListPosition,
                        {"Quickly Add item to List", "Ask For Discount %", "Ask For Qty", "Only Ask For Qty and skip Rest",
                         "Pick Weight from scale Automatically", "Pick Weight from scale USB Cable", "Let me Change Rate"})
      << optionsMapList(P::POS, def, "cboAgentPOS", "Agent Selection In POS", "ON23", S::Number, F::ListPosition,
                        {"No Agent Required", "Press <F4>  On Qty to Select Agent", "Ask for Agent after Item Entry",
                         "Always ask for Agent Name"})
      << optionsMapList(P::POS, def, "cboComPortWeight", "Comm Port Selection in POS", "ON40", S::Number, F::ListNumber,
                        optionsMapNumbers(1, 20));
    const QString entry = QStringLiteral("Entry Settings");
    // An empty column shows the first box ticked, so it is on for a row in which it was never
    // saved. Once saved it holds Y or N like the other letter boxes.
    f << optionsMapCheck(P::POS, entry, "chkCashTendered", "Bill Amt = Cash Tendered  (Automatic)", "OT75", F::LetterYOrEmpty)
      << optionsMapShownOnly(P::POS, entry, "chkClearDiscount", "Clear Discount % After each Entry")
      << optionsMapShownOnly(P::POS, entry, "chkDiscountONMRP", "Calculate Discount on M.R.P. Value")
      << optionsMapCheck(P::POS, entry, "chkDisableAutoDropdown", "Disable Auto Dropdown Item Box", "ON16", F::State)
      << optionsMapCheck(P::POS, entry, "chkCustomerDetails", "Required Customer Details In POS", "ON28", F::State)
      << optionsMapShownOnly(P::POS, entry, "chkDiscountRefresh", "Refresh Discounts if we change Account Name ")
      << optionsMapCheck(P::POS, entry, "chkGSTPriceRange", "Apply GST as Per Range in POS", "YN8", F::YesNo);
    const QString fiscal = QStringLiteral("Fiscal Printer");
    // Nothing in this group is stored. The true on the lists marks them as open to typing.
    f << optionsMapShownOnly(P::POS, fiscal, "chkFiscalPrinter", "I use Fiscal Printer")
      << optionsMapShownOnly(P::POS, fiscal, "cboComPort", "Com Port", coms, true)
      << optionsMapShownOnly(P::POS, fiscal, "cboBaudRate", "Baud Rate", {"9600", "19200"}, true);
    const QString pole = QStringLiteral("Pole Display");
    f << optionsMapShownOnly(P::POS, pole, "chkActivatePoleDisplay", "Activate")
      << optionsMapShownOnly(P::POS, pole, "cboComPortPoleDisplay", "Com Port", coms, true)
      << optionsMapShownOnly(P::POS, pole, "cboBaudRatePoleDisplay", "Baud Rate", {"2400", "4800", "9600", "14400", "19200"},
                             true);

    // ---- Printing ----
    const QString prn = QStringLiteral("Printing");
    // The bill number list is stored as a letter, N, L or Y in the order of its three entries; the
    // letters are repeated in ShowStored and StoredValue, so all three places must keep one order.
    // The tax summary starts with nothing chosen, but an empty column loaded later selects its
    // first entry.
    f << optionsMapBox(P::Printing, prn, "txtVatInvoicePrefix", "B2B Dealers Prefix", "VatInvoicePrefix", S::Text, F::Text)
      << optionsMapBox(P::Printing, prn, "txtRetailInvoicePrefix", "B2C Dealers Prefix", "RetailInvoicePrefix", S::Text, F::Text)
      << optionsMapCheck(P::Printing, prn, "chkAreaWiseSale", "Enable Area Wise Sale", "YN9", F::YesNo)
      << optionsMapList(P::Printing, prn, "cboPrintWhat", "Print What", "ON13", S::Number, F::ListPosition,
                        {"Preview Original Copy", "Print Original Copy", "Print Original + Transporter Copy",
                         "Print Original + Transporter + Duplicate Copy", "Print Original + Duplicate",
                         "Print Transporter + Duplicate Copy",
                         "Print Original + Transporter + Duplicate Copy + Blank Copy", "Print Ultra Method",
                         "Direct Print Original Copy No Preview"})
      << optionsMapList(P::Printing, prn, "cboTaxSummary", "Print Summary In Invoice", "ON39", S::Number, F::ListPosition,
                        {"GST % Summary", "HSN Code Wise  Summary", "No Summary In Invoice", "Taxable % Wise Summary"}, true)
      << optionsMapList(P::Printing, prn, "cboGenerateBillNo", "", "OT38", S::Text, F::ListLetter,
                        {"Keep Bill No. Open", "Lock Bill No.", "Generate Bill No. at the time of Printing"})
      << optionsMapCheck(P::Printing, prn, "chkAskSale", "Ask to Print Bill after Sale", "AskForBillPrinting", F::Letter)
      << optionsMapCheck(P::Printing, prn, "chkQuickPayment", "Show Groups In Quick Payment && Receipts", "ON44", F::State)
      << optionsMapCheck(P::Printing, prn, "chkLockReceiptNo", "Lock Receipt No In Quick Payment && Receipt Entry", "ON47", F::State)
      << optionsMapCheck(P::Printing, prn, "chkCriticalLevels", "Maintain Critical Levels", "OM15", F::Letter)
      << optionsMapCheck(P::Printing, prn, "chkClearSaleOrders", "Clear Sale && Purchase Orders after Full Qty Only", "OT58", F::Letter)
      << optionsMapCheck(P::Printing, prn, "chkHideRates", "Hide Rates Information Sale && Purchase", "ON26", F::State)
      << optionsMapCheck(P::Printing, prn, "chkBarcodeGenerate", "Generate Barcode as Per Short Name", "ON43", F::State)
      << optionsMapCheck(P::Printing, prn, "chkLastDate", "Consider Last Date While calculating Simple Interest", "ON19", F::State)
      << optionsMapCheck(P::Printing, prn, "chkRoundOffGSTVoucher", "Automatic Round Off GST Voucher (Total Bill)", "YN3", F::YesNo)
      << optionsMapShownOnly(P::Printing, prn, "chkPrintAsRates", "In Additional Discount Setting Printing \"Use Print As\" Rates")
      << optionsMapShownOnly(P::Printing, prn, "chkClassicalPrinting", "Continue to use classical printing method for open source reporting")
      << optionsMapShownOnly(P::Printing, prn, "chkHSNCode", "HSN Code In GST Entry")
      << optionsMapShownOnly(P::Printing, prn, "chkSelectChallans", "Make Worker Bill for Selected Challans only")
      << optionsMapShownOnly(P::Printing, prn, "chkRoundOffEverything", "Round off Everything in sale/purchase")
      << optionsMapShownOnly(P::Printing, prn, "cboLastBrokerageRate", "Select Last Brokerage Rate In Bargain",
                             {"Don't Select (Enter Manually)", "Select Item Wise Last Rate", "Select Party Wise Last Rate",
                              "Party + Item Wise Last Rate"});
    const QString agents = QStringLiteral("Commission Agents");
    // Ticked unless the column holds "N", so an empty column counts as on. ApplyScreen also hands
    // the letter of this box, OT45, to gFlexibleJForm.
    f << optionsMapCheck(P::Printing, agents, "chkFlexibleJForm", "Keep Flexible Purchaser Entry in J/Form, I-Form", "OT45",
                         F::LetterUnlessN)
      << optionsMapList(P::Printing, agents, "cboJFormTitle", "J-Form / I-form Title as", "OT46", S::Text, F::ListText,
                        {"J-Form / I-Form", "Vikray Parchi / Auction Sale", "Combined"});
    f << optionsMapCheck(P::Printing, QStringLiteral("Side Menu"), "chkDeactivateSideMenu",
                         "Deactivate Side Menu Bar (Don't show) For Simple Look", "OT37", F::LetterUnlessN);
    const QString lang = QStringLiteral("Language Preferences");
    // The language is kept as the text in the box, so a language outside the suggestions can be
    // stored as well.
    Field language = optionsMapList(P::Printing, lang, "cboAlternativeLanguage", "Alternative Language", "OM4", S::Text,
                                    F::EditableText,
                                    {"None", "Punjabi", "Hindi", "Telugu", "Gujarati", "Marathi", "English", "Tamil",
                                     "Urdu", "Bangla"});
    // Set by hand because optionsMapList creates its fields as not editable.
    language.editable = true;
    f << language << optionsMapBox(P::Printing, lang, "txtFont", "Font", "OM5", S::Text, F::Text);

    // ---- Date and serial numbers ----
    const QString ds = QStringLiteral("Date Settings");
    // The first list is the only stored one in this group; ApplyScreen copies its text to
    // gReportDateMode.
    f << optionsMapList(P::Date, ds, "cboOT15", "Date to Pick By Default", "OT15", S::Text, F::ListText,
                        {"Show Max Date", "Show Last Voucher Date", "Show Current Date"})
      << optionsMapShownOnly(P::Date, ds, "cboOT16", "Date Format",
                             {"dd-mm-yyyy", "dd/mm/yyyy", "dd.mm.yyyy", "mm-dd-yyyy", "mm/dd/yyyy", "mm.dd.yyyy",
                              "Nepali Miti", "Nepali | English", "English | Nepali"})
      << optionsMapShownOnly(P::Date, ds, "cboCurrencyFormat", "Currency Format", {"1,00,000.00", "100,000.00"})
      << optionsMapShownOnly(P::Date, ds, "cboDecimalPlaces", "Decimal Places", {"0.00", "0.000"})
      << optionsMapShownOnly(P::Date, ds, "cboCurrency", "Currency", {"1,00,000.00", "100,000.00"}, true)
      << optionsMapShownOnly(P::Date, ds, "cboSubCurrency", "Sub Currency", {"0.00", "0.000"}, true);
    const QString ser = QStringLiteral("Serial No.'s Settings");
    // Stored as the number shown, from 0 to 8. A number outside that range is shown as 0, the
    // first entry.
    f << optionsMapList(P::Date, ser, "cboSerialNo", "Serial No.'s to input in purchase and sale", "ON3", S::Number,
                        F::ListNumber, optionsMapNumbers(0, 8))
      << optionsMapShownOnly(P::Date, ser, "chkSerialNoFreeGoods", "Get Serial No.'s on free Qty also");
    // The columns jump from OT44 to OT47 because OT45 and OT46 already belong to the commission
    // agent fields. ComposeRow files values by column, so a column used twice would keep only the
    // later field's value.
    static const char *const titles[][3] = {
        {"txtFirst", "Title of 1st Serial No.", "OT40"},   {"txtSecond", "Title of 2nd Serial No.", "OT41"},
        {"txtThird", "Title of 3rd Serial No.", "OT42"},   {"txtFourth", "Title of 4th Serial No.", "OT43"},
        {"txtFifth", "Title of 5th Serial No.", "OT44"},   {"txtSixth", "Title of 6th Serial No.", "OT47"},
        {"txtSeventh", "Title of 7th Serial No.", "OT48"}, {"txtEighth", "Title of 8th Serial No.", "OT49"}};
    for (const auto &t : titles)
        f << optionsMapBox(P::Date, ser, QString::fromLatin1(t[0]), QString::fromLatin1(t[1]), QString::fromLatin1(t[2]),
                           S::Text, F::Text);
    const QString ren = QStringLiteral("Rename");
    f << optionsMapBox(P::Date, ren, "txtSubItemLabel", "Batch As", "SubItemLabel", S::Text, F::Text)
      << optionsMapShownOnly(P::Date, ren, "txtFreeLabel", "Free As")
      << optionsMapBox(P::Date, ren, "txtSplCessLabel", "Birthday (POS)", "OT67", S::Text, F::Text)
      << optionsMapBox(P::Date, ren, "txtSaltLabel", "Salt As : ", "OM6", S::Text, F::Text)
      << optionsMapBox(P::Date, ren, "txtSaleChallanRename", "Sale Challan", "OT71", S::Text, F::Text)
      << optionsMapShownOnly(P::Date, ren, "txtPurchaseChallanRename", "Purchase Challan");
    const QString tds = QStringLiteral("TDS Calculation");
    // An empty column shows as "0" in both boxes. The limit is checked as money and the rate by
    // the rule for rates.
    f << optionsMapBox(P::Date, tds, "txtTDSLimit", "Rurev TDS Limit", "TDSLimit", S::Number, F::TextNumberZero,
                       Figure::Money)
      << optionsMapBox(P::Date, tds, "txtTDSRate", "TDS Rate", "TDSRate", S::Number, F::TextNumberZero, Figure::Rate);
    const QString hidden = QStringLiteral("Frame4");
    // Countries() is called while the list behind Fields() is still being built. It must not call
    // Fields() itself, since a static entered again during its own initialisation is undefined
    // behaviour in C++.
    f << optionsMapList(P::Date, hidden, "cboCountry", "", "OM7", S::Text, F::ListText, Countries())
      << optionsMapShownOnly(P::Date, hidden, "chkMultiLanguage", "Enable Multi Language Feature")
      << optionsMapShownOnly(P::Date, hidden, "chkSqFt", "Enable Sq Ft in Items")
      << optionsMapShownOnly(P::Date, hidden, "chkOT3", "Decrease Cost of Goods with discounts")
      << optionsMapShownOnly(P::Date, hidden, "chkProtectNetwork", "")
      << optionsMapShownOnly(P::Date, hidden, "cboGetAccounts", "Get Sale / Purchase Accounts From",
                             {"As per Sale / Purchase Type", "Item Group Wise Settings", "Tax Slab Wise Settings"})
      << optionsMapShownOnly(P::Date, hidden, "cboPrintingStyle", "Printing Style",
                             {"Window Based", "DOS Based", "Window + Exe Support"});
    return f;
}

// A stored 0 is not empty; only a null, an invalid value or an empty text is.
bool optionsMapEmpty(const QVariant &v)
{
    return v.isNull() || !v.isValid() || v.toString().isEmpty();
}

// The database may hand a figure over as a number or as text. The numeric types are taken
// directly, anything else is read by Val from its text, and an empty value is 0.
double optionsMapNumber(const QVariant &v)
{
    if (optionsMapEmpty(v))
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return v.toDouble();
    default:
        return Val(v.toString());
    }
}

// The column's value in its kind: numbers and yes/no as numbers, text as text.
QVariant optionsMapAs(Store store, double number)
{
    // A text column gets the figure written out, so position 2 is stored as "2", and ShowStored
    // can read it back as a number.
    if (store == Store::Text)
        return PlainNumber(number);
    if (store == Store::YesNo)
        return number != 0 ? 1 : 0;
    return number;
}

}  // namespace

// Built at the first call and kept until the program ends, so references and pointers into it stay
// valid. Countries() is filled along the way.
const QList<Field> &Fields()
{
    static const QList<Field> fields = optionsMapBuild();
    return fields;
}

// Gives copies, so a caller may change its list without touching the shared one.
QList<Field> StoredFields()
{
    QList<Field> out;
    for (const Field &f : Fields())
        if (f.form != Form::NotStored)
            out << f;
    return out;
}

// The pointer leads into the shared list and must not be deleted. The name is compared exactly,
// and an unknown one gives a null pointer that the caller has to check.
const Field *FindField(const QString &control)
{
    for (const Field &f : Fields())
        if (f.control == control)
            return &f;
    return nullptr;
}

// Read once from the program's resources. If the file cannot be opened the list is empty, and it
// stays empty for the rest of the run.
const QStringList &Countries()
{
    static const QStringList list = [] {
        QStringList out;
        QFile file(QStringLiteral(":/masters/countries.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                // Blank lines are left out, but a kept line is not trimmed. The country is stored
                // and found again by its exact text, so a blank added at the end of a line would
                // break the match with saved rows.
                if (!line.trimmed().isEmpty())
                    out << line;
            }
        }
        return out;
    }();
    return list;
}

// Gives the lists whose entries depend on the database, filed under the keys that EntriesOf looks
// up. They are a snapshot: a sale type added later appears only after another call.
LoadedLists ReadLoadedLists(const Db &db)
{
    LoadedLists lists;
    QStringList saleTypes;
    QSqlQuery q = db.query(QStringLiteral("SELECT SaleTypeName FROM SaleType ORDER BY SaleTypeName"));
    while (q.next())
        saleTypes << q.value(0).toString();
    // The keys must equal the control names in the table, because EntriesOf searches by control
    // name.
    lists.insert(kAccountList, TradingTitles::AccountNames(db));
    lists.insert(kSaleTypeList, saleTypes);
    lists.insert(kStateList, AccountMaster::StateNames(db));
    return lists;
}

// Entries fixed in the table win over loaded ones. A control found in neither gets an empty list.
QStringList EntriesOf(const Field &field, const LoadedLists &lists)
{
    if (!field.entries.isEmpty())
        return field.entries;
    return lists.value(field.control);
}

// Gives each control its state before a row is loaded. LoadRow relies on it, because some stored
// values leave a control as it was.
Screen StartScreen(const LoadedLists &lists)
{
    Screen screen;
    for (const Field &f : Fields()) {
        Shown s;
        // The prefix of the name marks a list; a list control named otherwise would start without
        // its first entry.
        if (f.control.startsWith(QLatin1String("cbo"))) {
            const QStringList entries = EntriesOf(f, lists);
            // A list with no entries must start at -1 as well, since entries.at(0) on the next
            // line would fail.
            s.index = (f.startsEmpty || entries.isEmpty()) ? -1 : 0;
            s.text = s.index >= 0 ? entries.at(0) : QString();
        }
        screen.insert(f.control, s);
    }
    return screen;
}

// Turns a stored value into what the control shows. Only the parts of the state that the form uses
// are set, and a value that fits no entry may leave the earlier choice standing, so shown must
// already hold a sensible start.
void ShowStored(const Field &field, const QVariant &stored, Shown &shown, const QStringList &entries)
{
    const bool empty = optionsMapEmpty(stored);
    const QString text = empty ? QString() : stored.toString();
    const double number = optionsMapNumber(stored);
    // Sets position and text together so that they cannot disagree. Any position outside the
    // entries gives an empty text.
    auto choose = [&](int index) {
        shown.index = index;
        shown.text = index >= 0 && index < entries.size() ? entries.at(index) : QString();
    };
    auto find = [&](const QString &t) { return static_cast<int>(entries.indexOf(t)); };
    switch (field.form) {
    case Form::Letter:
        shown.checked = text == QLatin1String("Y");
        break;
    case Form::LetterInverted:
        // The opposite of Letter, but an empty column is unticked in both.
        shown.checked = text == QLatin1String("N");
        break;
    case Form::LetterUnlessN:
        // Anything but "N" ticks the box, an empty column included.
        shown.checked = text != QLatin1String("N");
        break;
    case Form::LetterYOrEmpty:
        shown.checked = empty || text == QLatin1String("Y");
        break;
    case Form::State:
        // Exactly 1 is needed here; a 2 or -1 shows the box unticked, unlike the next form.
        shown.checked = number == 1;
        break;
    case Form::StateNonZero:
    case Form::YesNo:
        shown.checked = number != 0;
        break;
    case Form::ListText:
        // A text that is not among the entries changes nothing, so the list keeps the entry it
        // had.
        if (!empty && find(text) >= 0)
            choose(find(text));
        break;
    case Form::ListTextEmptyIsLast:
        // An empty column picks the last entry. With no entries at all the position becomes -1,
        // which is no choice.
        if (empty)
            choose(static_cast<int>(entries.size()) - 1);
        else if (find(text) >= 0)
            choose(find(text));
        break;
    case Form::ListPosition: {
        // An empty column means the first entry and -1 means none. A position past the end is
        // ignored and the earlier choice stays; in a list of four, a stored 7 changes nothing.
        const qint64 n = empty ? 0 : RoundToInteger(number);
        if (n == -1)
            choose(-1);
        else if (n >= 0 && n < entries.size())
            choose(static_cast<int>(n));
        break;
    }
    case Form::ListPositionPlusOne: {
        // Stored values count from 1: 3 is shown as position 2, and 0 as no choice. Unlike
        // ListPosition, a number outside the list falls back to the first entry.
        const qint64 n = empty ? 1 : RoundToInteger(number);
        if (n == 0)
            choose(-1);
        else
            choose(n >= 1 && n <= entries.size() ? static_cast<int>(n - 1) : 0);
        break;
    }
    case Form::ListNumber: {
        // The number is written out before the search, so a stored 3.0 can match the entry "3". An
        // empty or unknown number selects the first entry.
        const int i = empty ? -1 : find(PlainNumber(number));
        choose(i >= 0 ? i : 0);
        break;
    }
    case Form::ListLetter: {
        // The order matches the three entries of the list and the array in StoredValue. Any other
        // text, or none, counts as "N", the first.
        static const QStringList letters{QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("Y")};
        const int i = static_cast<int>(letters.indexOf(text));
        choose(i >= 0 ? i : 0);
        break;
    }
    case Form::EditableText:
    case Form::Text:
        // Only the text is set and the position is left alone, which is enough because StoredValue
        // reads only the text for these forms.
        shown.text = text;
        break;
    case Form::TextNumber:
        // A text column is shown just as it was stored; a number column is written out first.
        shown.text = empty ? QString() : (field.store == Store::Text ? text : PlainNumber(number));
        break;
    case Form::TextNumberZero:
        shown.text = empty ? QStringLiteral("0") : (field.store == Store::Text ? text : PlainNumber(number));
        break;
    case Form::TextNumberBlankZero:
        // Zero and an empty column both show a blank box. StoredValue turns the blank back into 0,
        // so a column that was empty holds 0 after a save.
        shown.text = (empty || number == 0) ? QString() : PlainNumber(number);
        break;
    case Form::NotStored:
        break;
    }
}

// The reverse of ShowStored. What it returns depends on the form alone, with optionsMapAs fitting
// figures to the kind of column.
QVariant StoredValue(const Field &field, const Shown &shown, const QStringList &entries)
{
    const auto letter = [](bool on) { return QVariant(on ? QStringLiteral("Y") : QStringLiteral("N")); };
    // With no choice, or a position outside the entries, this is an empty text. The entries must
    // therefore be the same ones the control was shown with.
    const QString chosen = shown.index >= 0 && shown.index < entries.size() ? entries.at(shown.index) : QString();
    switch (field.form) {
    // These three forms differ only in how they read an empty column; they are written alike.
    case Form::Letter:
    case Form::LetterUnlessN:
    case Form::LetterYOrEmpty:
        return letter(shown.checked);
    case Form::LetterInverted:
        return letter(!shown.checked);
    case Form::State:
    case Form::StateNonZero:
    case Form::YesNo:
        return optionsMapAs(field.store, shown.checked ? 1 : 0);
    case Form::ListText:
    case Form::ListTextEmptyIsLast:
        return chosen;
    case Form::ListPosition:
        // Any negative position is stored as -1, the value ShowStored reads as no choice.
        return optionsMapAs(field.store, shown.index < 0 ? -1 : shown.index);
    case Form::ListPositionPlusOne:
        // No choice is -1 and so becomes 0, while the first entry becomes 1, as ShowStored
        // expects.
        return optionsMapAs(field.store, shown.index + 1);
    case Form::ListNumber:
        return optionsMapAs(field.store, Val(chosen));
    case Form::ListLetter: {
        static const char *const letters[] = {"N", "L", "Y"};
        // A position outside the three letters is stored as "N", the same fallback that ShowStored
        // takes.
        return QString::fromLatin1(shown.index >= 0 && shown.index < 3 ? letters[shown.index] : "N");
    }
    case Form::EditableText:
    case Form::Text:
        return shown.text;
    case Form::TextNumber:
    case Form::TextNumberZero:
    case Form::TextNumberBlankZero:
        // The figure typed, by the one reading of a figure; a box nobody can
        // see keeps the figure it was read back with (stored in the
        // program's own form, exponents included).
        return optionsMapAs(field.store, ReadFigure(shown.text, FigureForm::Written).value_or(0.0));
    case Form::NotStored:
        break;
    }
    // An invalid value, reached only for a control that is not stored; ComposeRow leaves those out
    // beforehand.
    return {};
}

// Puts together the check for a box that holds a figure, or gives no value for a field without
// one. The caption serves as the name in the refusal and is trimmed because some captions end in a
// blank.
std::optional<AmountText::Field> FigureRule(const Field &field, const QString &text)
{
    const QString name = field.caption.trimmed();
    switch (field.figure) {
    case Figure::None:
        break;
    case Figure::Money:
        // Money may not be negative and has a limit on its decimals; a quantity, below, gets the
        // same sign rule without that limit.
        return AmountText::Field{name, text, AmountText::Sign::NotNegative, AmountText::kPaise};
    case Figure::Rate:
        return AmountText::Rate(name, text);
    case Figure::Quantity:
        return AmountText::Field{name, text, AmountText::Sign::NotNegative};
    }
    return std::nullopt;
}

// Goes through the table in order and stops at the first refusal, giving its text with the
// control's name so that the caller can lead the user to the box. Hidden controls are skipped, as
// nobody could correct them there.
std::optional<FigureRefusal> RefusedFigure(const Screen &screen, const QSet<QString> &hidden)
{
    for (const Field &f : Fields()) {
        if (hidden.contains(f.control))
            continue;
        const std::optional<AmountText::Field> rule = FigureRule(f, screen.value(f.control).text);
        if (!rule)
            continue;
        // An empty text from Refusal means that the figure was accepted.
        if (const QString why = AmountText::Refusal({*rule}); !why.isEmpty())
            return FigureRefusal{why, f.control};
    }
    return std::nullopt;
}

// A column missing from the row leaves its control as it was, whereas a column that is present but
// null goes through ShowStored as empty. Names are compared with capitals, so a column such as
// ApplyVat must be spelled in the table above as the database reports it.
void LoadRow(const QVariantMap &row, Screen &screen, const LoadedLists &lists)
{
    for (const Field &f : Fields()) {
        if (f.form == Form::NotStored || !row.contains(f.column))
            continue;
        // The brackets create an entry if the control has none, so calling this on an empty screen
        // would skip the starting choices set by StartScreen.
        Shown &s = screen[f.control];
        ShowStored(f, row.value(f.column), s, EntriesOf(f, lists));
    }
}

// Produces a value for every stored field, not only the changed ones. A control missing from the
// screen is written with the defaults of Shown, so the screen has to be complete before a save.
QVariantMap ComposeRow(const Screen &screen, const LoadedLists &lists)
{
    QVariantMap row;
    for (const Field &f : Fields()) {
        if (f.form == Form::NotStored)
            continue;
        row.insert(f.column, StoredValue(f, screen.value(f.control), EntriesOf(f, lists)));
    }
    return row;
}

// For a language in the list the usual font fills an empty box, but a font already typed stays.
// "None" clears the font even if one was typed, and any other language leaves it untouched.
QString FontForLanguage(const QString &language, const QString &font)
{
    static const QList<QPair<QString, QString>> usual = {
        {QStringLiteral("Punjabi"), QStringLiteral("LMP_Amrik")},
        {QStringLiteral("Hindi"), QStringLiteral("Shivaji01")},
        {QStringLiteral("Telugu"), QStringLiteral("BRH Telugu RN")},
        {QStringLiteral("Gujarati"), QStringLiteral("Saumil_guj2")},
        {QStringLiteral("Marathi"), QStringLiteral("Marathi-Roupya")},
    };
    if (language == QLatin1String("None"))
        return QString();
    for (const auto &u : usual)
        if (language == u.first)
            return font.isEmpty() ? u.second : font;
    return font;
}

// No value means that the table has no row, which is different from a row whose columns are null.
std::optional<QVariantMap> ReadRow(const Db &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT * FROM Options LIMIT 1"));
    if (!q.next())
        return std::nullopt;
    QVariantMap row;
    const QSqlRecord rec = q.record();
    // Filed by the names the database gives, which LoadRow then looks for.
    for (int i = 0; i < rec.count(); ++i)
        row.insert(rec.fieldName(i), q.value(i));
    return row;
}

// Writes the given columns and leaves the others as they are. The keys become part of the SQL
// text, so they must be column names from the field table; the values are bound. An empty map
// would give an invalid statement.
void SaveRow(const Db &db, const QVariantMap &columns)
{
    // Filled in step, so the same list of values fits both the update and the insert.
    QStringList sets, names, marks;
    QVariantList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        sets << it.key() + QStringLiteral(" = ?");
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    // The row and the barcodes share this transaction. An error thrown on the way leaves before
    // the commit.
    DbTransaction tx(db);
    // The table holds one row; the update has no condition so it reaches that
    // row whatever it holds. A table left empty gets the row instead of a
    // save that stores nothing.
    const qint64 changed = db.exec(QStringLiteral("UPDATE Options SET ") + sets.join(QStringLiteral(", ")), values);
    // Zero rows changed means that the table is empty, not that the values were the same: the
    // update has no condition, so it counts an existing row even if nothing in it differs.
    if (changed == 0)
        db.exec(QStringLiteral("INSERT INTO Options (%1) VALUES (%2)")
                    .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
    // With "Generate Barcode as Per Short Name" on, the items saved before
    // it was ticked get their barcodes in the same write, so the label
    // window lists them at once.
    ItemBatches::CodeByShortName(db);
    // The commit comes after the barcodes so that both become permanent together.
    tx.commit();
}

// The whole save: check, choose the font, compose, write, then update the globals. No value means
// that it was saved; a refusal comes back before the screen or the database is touched. A database
// error leaves as an exception.
std::optional<FigureRefusal> ApplyScreen(const Db &db, Screen &screen, const LoadedLists &lists,
                                         const QSet<QString> &hidden)
{
    if (std::optional<FigureRefusal> refused = RefusedFigure(screen, hidden))
        return refused;
    // A reference into the screen, so the font chosen on the next line also appears in the
    // caller's window state.
    Shown &font = screen[QStringLiteral("txtFont")];
    font.text = FontForLanguage(screen.value(QStringLiteral("cboAlternativeLanguage")).text, font.text);
    // Composed after the font is settled, or the font column would be saved with the old text.
    const QVariantMap row = ComposeRow(screen, lists);
    SaveRow(db, row);
    // Stock figures and registers of this login follow the saved options at
    // once; a failed save above leaves them on what was stored.
    gFlexibleJForm = row.value(QStringLiteral("OT45")).toString();
    // Taken from the composed row, so the running program uses exactly what was written. A key
    // that is not in the row would quietly give an empty text, so these names must match the
    // columns in the table.
    gItemValuationPrice = row.value(QStringLiteral("ItemValuationPrice")).toString();
    gReportDateMode = row.value(QStringLiteral("OT15")).toString();
    return std::nullopt;
}

}  // namespace OptionsMap
