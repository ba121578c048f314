/*
 * Holds the shortcut labels as static tables built on first use. The side-bar table is the source;
 * the home panel copies most of its labels from it by index and changes only position, index and
 * the front flag. A caption or command edited in the side-bar table therefore changes on the panel
 * too.
 */
#include "app/SideBarTable.h"

namespace SideBarTable {

const QList<Label> &Labels()
{
    // The order here is top to bottom, not by index: 21 and 23 come before 20, and 0 is last. Look
    // a label up with ByIndex, never by position. Two labels may open the same window and differ
    // in the writes text, whose name=value parts are separated by "|", as with 5 and 6.
    static const QList<Label> labels = {
        {1, 525, "Ctrl + A - Account", "frmAddressBook", true, ""},
        {2, 885, "Ctrl + I - Items", "frmItemsList", true, ""},
        {3, 1245, "Ctrl + S - Order", "frmSaleBills", false, ""},
        {4, 1605, "Ctrl + P - Pending Ordrs", "frmDelivery", false, ""},
        {5, 1965, "F5 - Quick Payment", "frmQuickPayment", true,
         "txtTranType=Quick Payment|lblHeader=QUICK PAYMENT|Caption=QUICK PAYMENT"},
        {6, 2325, "F6 - Quick Receipt", "frmQuickPayment", true,
         "txtTranType=Quick Receipt|lblHeader=QUICK RECEIPT|Caption=QUICK RECEIPT"},
        {7, 2685, "F7 - Journal Entry", "frmPayment", true, "Caption=JOURNAL|lblHeader=JOURNAL|txtTranType=Journal"},
        {8, 3045, "Ctrl + N - Bank Entry", "frmBankEntry", true, ""},
        {9, 3405, "Alt + P - Purchase", "frmPurchaseBillList", false, ""},
        {10, 3765, "Ctrl + G - GST Voucher", "frmGSTEntryList", true, ""},
        {11, 4125, "Cash/Bank Book", "frmCashBankBook", true, ""},
        {12, 4485, "Ctrl + Y  -  Outstanding", "frmOutstanding", true, ""},
        {13, 4860, "Ctrl + L  -  Log Book", "frmLogBook", true, ""},
        {14, 5205, "Ctrl + R - Order Reg.", "frmSaleRegister", true, ""},
        {15, 5580, "Ctrl + M - Statement", "frmStatement", true, ""},
        {16, 5925, "Ctrl + K - Stock Report", "frmStockReport", true, ""},
        {17, 6285, "Ctrl + W - Item Ledger", "frmItemWiseStock", true, ""},
        {18, 6645, "Ctrl + T - Try Date Reg.", "frmTryDateRegister", true, ""},
        {19, 7005, "Ctrl + D - Delivery Reg.", "frmTryDateRegister", false,
         "lblHeader=DELIVERY DATE REG.|Caption=DELIVERY DATE REG.|optDeliveryDate=True"},
        {21, 7365, "Ctrl + E - Order Summ.", "frmOrderSummary", false, ""},
        {23, 7725, "Ctrl + Q - Measurement", "frmMeasurementRegister", false, ""},
        {20, 8085, "Ctrl + U - Cust. Detail", "frmCustomerDetails", false, ""},
        {22, 8445, "E-Way Bill Website ", "", false, ""},
        {0, 8805, "Color Theme", "frmColorPicker", true, ""},
    };
    return labels;
}

const QList<Label> &HomePanelLabels()
{
    static const QList<Label> labels = [] {
        // The panel's index, its top edge, and the side-bar label whose
        // caption and command it shares.
        const struct {
            // The panel's index needn't match the side bar's: panel label 4 takes side-bar label
            // 9, the purchase one, not the side bar's 4.
            int index, top, sideBar;
        } same[] = {{2, 8, 2}, {4, 32, 9}, {5, 56, 5}, {6, 80, 6}, {7, 104, 7}, {10, 128, 10}, {16, 152, 16}, {17, 176, 17}};
        QList<Label> l;
        for (const auto &s : same) {
            // Dereferenced without a check, so each sideBar number above must exist in Labels().
            // It is a copy; the changes below leave the side bar's own label alone.
            Label label = *ByIndex(s.sideBar);
            label.index = s.index;
            label.top = s.top;
            label.front = false;
            l << label;
        }
        // Has no side-bar counterpart, so it is written out in full, 24 pixels below the last
        // copied label.
        l << Label{18, 200, "Alt + G - GST Reports", "frmGSTReport1", false, ""};
        return l;
    }();
    return labels;
}

// Gives nullptr for an index not in the table, such as 24.
const Label *ByIndex(int index)
{
    for (const Label &l : Labels())
        if (l.index == index)
            return &l;
    return nullptr;
}

}  // namespace SideBarTable
