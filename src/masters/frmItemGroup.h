#pragma once
// The item group master "ITEM GROUP": saves, renames and deletes item groups
// and lists them; a double-click opens a group for change. The data rules
// live in ItemMasters.

#include "masters/CentredMaster.h"

class QLabel;
class QLineEdit;
class QPushButton;
class LynxGrid;

class frmItemGroup : public CentredMaster {
    Q_OBJECT
public:
    frmItemGroup();

    QLabel *lblHeader;
    QLineEdit *txtItemGroupName, *txtItemGroupID, *txtEntryFocus, *txtSearch;
    QPushButton *cmdNew, *cmdDelete;
    LynxGrid *Grid;

public Q_SLOTS:
    void loader();
    // Runs the duplicate check; false (after its message) when another group
    // has the name.
    bool already();
    void cmdNew_Click();
    void cmdDelete_Click();
    // Opens a group for change: by name when gOpenContext is "Master"
    // (gOpenRecordName), otherwise by id (gOpenRecordID).
    void LoadItemGroupForEdit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filterList();
};
