#pragma once
// "REWRITE BOOKS": counts a period's vouchers by kind and sub-kind (or, with
// "Mismatch Entries Only", lists the period's vouchers whose posting lines
// do not sum to zero) and deletes the items no voucher uses. The rewrite
// itself is not performed here: its button and two boxes stay disabled.

#include <QtWidgets/QWidget>

class PeriodPanel;
class PeriodPicker;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmRewriteBooks : public QWidget {
    Q_OBJECT
public:
    explicit frmRewriteBooks(QWidget *parent = nullptr);
    // The OK button: the count, or the mismatch list.
    Q_INVOKABLE void Ok();
    Q_INVOKABLE void LoadEntryType();
    Q_INVOKABLE void LoadMismatches();
    // Gives the number of items deleted, or -1 when nothing was done.
    Q_INVOKABLE int DeleteUnusedItems();

    PeriodPanel *period = nullptr;
    QLineEdit *txtFromDate = nullptr, *txtToDate = nullptr;
    PeriodPicker *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QLabel *lblHeader = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QCheckBox *chkRootLevel = nullptr, *chkSelectAll = nullptr, *chkMismatch = nullptr;
    QTreeWidget *LV1 = nullptr;
    QPushButton *cmdOK1 = nullptr, *cmdDeleteUnusedItems = nullptr, *cmdOK = nullptr, *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setCountLayout();
    void setMismatchLayout();
};
