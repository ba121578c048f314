#pragma once
// The window both voucher-type masters share ("SALE TYPE", "PURCHASE TYPE"):
// the boxes of a type, its option groups built from the engine's maps, the
// frames shown and hidden by the switches, the save button whose caption is
// the mode, and Delete. The sale and purchase windows are this window for
// their kind. Controls carry their object names (txtSaleTypeName,
// cboPriceInPurchase, optRCM ...) so callers can drive them by name.
//
// A loader reopens a type by filling the boxes (ShowForm, after ResetEntry)
// and then EnterUpdateState(id); only such an id, or the id of the window's
// own last save, is ever rewritten by "&Update".

#include <QtCore/QHash>
#include <QtWidgets/QWidget>

#include "masters/VoucherTypes.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QGroupBox;

// The band of the main window the purchase type window leaves free (1350
// twips), in pixels.
inline constexpr int kPurchaseTypeHeightGap = 90;

class VoucherTypeWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Save, Update, New };

    explicit VoucherTypeWindow(VoucherTypes::TypeKind kind);

    VoucherTypes::TypeKind kind() const { return m_kind; }
    Mode mode() const { return m_mode; }
    qint64 heldId() const { return m_heldId; }

    // The boxes as a form, and the form written into the boxes. An option
    // group whose stored value matches none of its options keeps its choice;
    // a list box keeps its entry when the text is not among its entries.
    VoucherTypes::TypeForm Gather() const;
    void ShowForm(const VoucherTypes::TypeForm &form);
    // The state of a fresh window: a new type's defaults, "&Save", Delete off.
    Q_INVOKABLE void ResetEntry();
    // The update state for a type the caller found: "&Update", Delete on.
    void EnterUpdateState(qint64 id);
    // Reopens the stored type by its id (reset, fill, update state); false
    // and a fresh new entry when no type has the id.
    Q_INVOKABLE bool ShowRecord(qint64 id);
    // The frames shown by the switches, brought in line with the switches.
    Q_INVOKABLE void SyncFrames();

    QRadioButton *option(const QString &name) const { return m_options.value(name); }
    // Chooses the option of a stored value in one group; false when none.
    bool chooseValue(const QList<VoucherTypes::OptionValue> &group, const QString &value);
    QString chosenValue(const QList<VoucherTypes::OptionValue> &group) const;

    QLabel *lblHeader;
    QLineEdit *txtTypeID, *txtTypeName, *txtEntryFocus, *txtInvoiceHeading, *txtOT1, *txtON1, *txtTaxPercentage,
        *txtSurchargePercentage;
    QComboBox *cboAccountName, *cboBillSundryName, *cboApplyOn, *cboInclusive, *cboPrice;
    QCheckBox *chkReceiveSTForm, *chkFullyAutomaticMode, *chkInclusiveDiscount;
    QGroupBox *fraTaxationType, *fraFullyAutomaticMode, *fraRegion, *fraCentral, *fraTaxCalculation, *fraInvoice;
    QPushButton *cmdNew, *cmdDelete, *cmdList, *cmdClose;
    // Sale type only (nullptr on the purchase window).
    QLineEdit *txtON3 = nullptr, *txtON4 = nullptr, *txtECommerceGSTIN = nullptr;
    QCheckBox *chkECommerce = nullptr;
    QLabel *lblECommerceGSTIN = nullptr, *lblReportFileName = nullptr;
    QComboBox *cboDesignName = nullptr;
    // Purchase type only.
    QCheckBox *chkIssueSTForm = nullptr;
    QComboBox *cboFormIssuable = nullptr, *cboFormReceivable = nullptr;
    QGroupBox *fraCreateAccount = nullptr;

    // Where Enter leads from a control of the entry (nullptr: the focus stays).
    QWidget *NextField(QWidget *w) const;

public Q_SLOTS:
    void cmdNew_Click();
    void cmdDelete_Click();
    void Clean();
    void cboLoadAccount();
    void cboTaxAccountLoad();
    void LoadAllFormat();
    void GetFormatPath();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Runs the hand-back a caller registered for its context word, if any.
    void closeEvent(QCloseEvent *event) override;
    // The purchase type window stands as tall as the main window less a
    // band of 90 pixels (the main window's bars), whatever size it is given,
    // but never shorter than its rows nor taller than the work area.
    void resizeEvent(QResizeEvent *event) override;

private:
    // The purchase type's height rule, applied after a resize.
    void keepHeightRule();
    bool m_heightPending = false;
    void setMode(Mode m);
    QRadioButton *addOption(QWidget *parent, const VoucherTypes::OptionValue &o);
    QString typeWord() const;

    VoucherTypes::TypeKind m_kind;
    Mode m_mode = Mode::Save;
    qint64 m_heldId = 0;
    QString m_lastSaved;
    QHash<QString, QRadioButton *> m_options;
};
