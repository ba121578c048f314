#pragma once
// The list in front of a voucher-type master ("List Of Sale Types", "List Of
// Purchase Types"): one row per type by name, New to open the master empty,
// and a double-click or Enter to reopen the selected type through its loader.

#include <QtWidgets/QWidget>

#include "masters/VoucherTypes.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class VoucherTypeListWindow : public QWidget {
    Q_OBJECT
public:
    explicit VoucherTypeListWindow(VoucherTypes::TypeKind kind);

    QLabel *header;      // lblHeader / Label23
    QTreeWidget *list;   // Lv1 / Lvw1
    QPushButton *cmdNew, *cmdClose;

public Q_SLOTS:
    // Empties the list and adds one row per type (Lv1Load / Lvwload).
    void LoadList();
    // Hands the selected type's key to the loader; nothing without a row.
    void OpenSelectedRecord();
    void cmdNew_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VoucherTypes::TypeKind m_kind;
};
