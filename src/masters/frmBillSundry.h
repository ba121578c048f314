#pragma once
// The charge head master "OTHER CHARGES HEAD": the entry frame of a charge
// head beside the list of all heads. Its save button's caption is its state:
// idle "&New" (frame disabled), new entry "&Save", modification "&Update".
// The data rules live in BillSundries.
//
// A loader reopens a head by ResetEntry, ShowForm and EnterUpdateState(id);
// "&Update" rewrites only such an id or the one the window saved last.

#include <QtCore/QHash>
#include <QtWidgets/QWidget>

#include "masters/BillSundries.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QGroupBox;
class LynxGrid;

class frmBillSundry : public QWidget {
    Q_OBJECT
public:
    enum class State { Idle, NewEntry, Modification };

    frmBillSundry();

    State state() const { return m_state; }
    qint64 heldId() const { return m_heldId; }

    BillSundries::ChargeForm Gather() const;
    // Writes a charge head into the boxes; a sign or symbol that matches no
    // option, or a name no list holds, leaves that control as it was.
    void ShowForm(const BillSundries::ChargeForm &form);
    // Fresh boxes of a new head (the opening values), state unchanged.
    Q_INVOKABLE void ResetEntry();
    // Modification of a head the caller found: frame on, "&Update", Delete on.
    void EnterUpdateState(qint64 id);
    // Reopens a stored head by its id; false (state unchanged) when none.
    Q_INVOKABLE bool ShowRecord(qint64 id);
    // The new-entry state, as F3 from an entry screen asks.
    Q_INVOKABLE void StartNewEntry();
    Q_INVOKABLE void SyncFrames();

    QRadioButton *option(const QString &name) const { return m_options.value(name); }

    QLabel *lblHeader;
    QGroupBox *fraInformation, *fraApplyOn, *fraVATSlab;
    QLineEdit *txtBillSundryID, *txtEntryFocus, *txtBillSundryName, *txtPrintName, *txtApplyOnPercentage, *txtPercentage,
        *txtHSNCode;
    QComboBox *cboAccountName, *cboApplyOn, *cboVatSlabName, *cboCosting;
    QCheckBox *chkRoundOff, *chkGSTApplicable;
    LynxGrid *Lv1;
    QPushButton *cmdNew, *cmdDelete, *cmdClose;

    // Where Enter leads from a control of the entry (nullptr: the focus stays).
    QWidget *NextField(QWidget *w) const;

public Q_SLOTS:
    void cmdNew_Click();
    void cmdDelete_Click();
    void Clean();
    void LoadAccount();
    void TaxSlabLoad();
    void Lvwload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Runs the hand-back a caller registered for its context word, if any.
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setState(State s);
    // The figure boxes take the rule of the way the amount is figured.
    void syncFigureRules();

    State m_state = State::Idle;
    qint64 m_heldId = 0;
    QString m_lastSaved;
    QHash<QString, QRadioButton *> m_options;
};
