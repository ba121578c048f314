#pragma once
// The unit master "CREATE UNIT": saves, renames and deletes units with their
// GST unit code and lists them; a double-click opens a unit for change. The
// data rules live in ItemMasters.

#include "masters/CentredMaster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LynxGrid;

class frmUnit : public CentredMaster {
    Q_OBJECT
public:
    frmUnit();

    QLabel *lblHeader;
    QLineEdit *txtUnitName, *txtUnitID, *txtEntryFocus, *txtSearch;
    QComboBox *cboUnderUnit;
    QPushButton *cmdNew, *cmdDelete, *cmdclose;
    LynxGrid *Grid;

public Q_SLOTS:
    void loader();
    void cmdNew_Click();
    void cmdDelete_Click();
    // Opens the unit of a list row for change.
    void OpenUnit(qint64 unitId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filterList();
    // Selects the code; a code not in the list is added to it, an empty
    // one leaves no choice.
    void showCode(const QString &code);
};
