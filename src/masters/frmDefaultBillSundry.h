#pragma once
// "OTHER CHARGES": the default bill sundries. A list page shows every stored
// line of every setting; a detail page gathers the lines of one setting
// (charge head, voucher type, rate) before they are saved together. The save
// button's caption is the mode: "&New", "&Save", "&Update". The data rules
// live in DefaultBillSundries.

#include <QtWidgets/QWidget>

#include "masters/DefaultBillSundries.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QGroupBox;
class QTreeWidget;
class QTreeWidgetItem;

class frmDefaultBillSundry : public QWidget {
    Q_OBJECT
public:
    enum class Mode { New, Save, Update };

    frmDefaultBillSundry();

    Mode mode() const { return m_mode; }
    qint64 heldId() const { return m_heldId; }
    bool detailPageShown() const;
    // The lines on the detail page, in their order.
    QList<DefaultBillSundries::Line> Lines() const;

    QLabel *lblHeader, *lblAccountName, *lblType, *lblApplyOn, *lblSymbol;
    QPushButton *cmdNew, *cmdDelete, *cmdclose, *cmdChargesDetail, *cmdListofSettings, *cmdAddItem;
    QGroupBox *fraList, *fraItem, *fraDefaultSetting;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch2, *txtPercentage, *txtSettingID, *txtBillSundryID, *txtVoucherTypeID;
    QComboBox *cboTransactionType, *cboBillSundryName, *cboVoucherTypeName;
    QTreeWidget *Lv1, *Lv2;

public Q_SLOTS:
    void Lv2Load();
    void LvEditSetting();
    void allcharges();
    // Fills "On Voucher" with the voucher types of the entry type shown.
    void LoadVoucherTypes();
    void billsunid();
    void GetVoucherTypeID();
    void cmdAddItem_Click();
    void cmdNew_Click();
    void cmdDelete_Click();
    // Takes the line back into the boxes (double-click on a line).
    void TakeLineBack(QTreeWidgetItem *item);
    void RemoveSelectedLine();
    void ShowDetailPage();
    void ShowListPage();
    void FilterList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setMode(Mode m);
    void addLine(const DefaultBillSundries::Line &l);

    Mode m_mode = Mode::New;
    QString m_chargeSymbol;  // how the chosen head figures its amount
    qint64 m_heldId = 0;
};
