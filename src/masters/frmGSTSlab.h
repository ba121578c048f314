#pragma once
// The tax slab master "TAX SLAB ENTRY": GST and VAT slabs with their rates,
// cess, special cess, zero tax type and price range. Two faces share one
// place: the list of slabs and the entry face; the caption of cmdNew is the
// mode ("&New", "&Save", "&Update"). The data rules live in ItemMasters.

#include "masters/CentredMaster.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LynxGrid;

class frmGSTSlab : public CentredMaster {
    Q_OBJECT
public:
    frmGSTSlab();

    QLabel *lblHeader, *lblIGSTLabel, *lblSGSTLabel, *lblCGSTLabel, *lblZeroTaxType;
    QLineEdit *txtVatSlabID, *txtEntryFocus, *txtVatSlabName;
    QLineEdit *txtIGSTPercentage, *txtSGSTPercentage, *txtCGSTPercentage, *txtAdditionalTaxPercentage, *txtSpecialCess;
    QLineEdit *txtPriceFrom, *txtPriceTo, *txtVatPercentage, *txtSurchargePercentage;
    QComboBox *cboSystem, *cboTaxCategory, *cboAdditionalTaxOn, *cboAsPer, *cboZeroTaxType, *cboTaxationType, *cboApplyOn;
    QCheckBox *chkMrp, *chkFreeGoods;
    QFrame *fraList, *fraInformation;
    QGroupBox *fraGST, *fraVAT, *fraPriceRange;
    QPushButton *cmdNew, *cmdDelete, *cmdClose;
    LynxGrid *lv1;

public Q_SLOTS:
    void Lvw1Load();
    bool already();
    void Clean();
    void GetOptions();
    void cmdNew_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    // Opens a slab for change: by name when gOpenContext is "ITEM ENTRY"
    // (gOpenRecordName), otherwise by id (gOpenRecordID).
    void LoadTaxSlabForEdit();
    // Shows the frame of the system in cboSystem (GST or VAT).
    void systemChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void EscapePressed() override;

private:
    void showFace(bool entry);
    // The entry face set aside empty (after a delete, or its Close): the
    // list shows with New, and the form holds nothing unsaved.
    void setEntryAside();
    void igstLeft();
    // A new entry starts without values nobody can see.
    void resetUnseenBoxes();
    void save();
    bool m_priceRange = false;
};
