#pragma once
// The formats window "REPORT BULIDER TOOL": adds, changes, searches and
// deletes the bill and report formats of the common database. The data rules
// live in BillFormats.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QGroupBox;

class frmDesign : public QWidget {
    Q_OBJECT
public:
    frmDesign();

    QLabel *lblHeader;
    QGroupBox *fraReportBuilder, *fraSearch;
    QLineEdit *txtDesignName, *txtPath, *txtDesignID;
    QComboBox *cboTransactionType;
    QCheckBox *chkSetDefault;
    QPushButton *cmdBrowse, *cmdSave, *cmdDelete, *cmdClose;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch2, *txtSearch3;
    QTreeWidget *Lv1;

public Q_SLOTS:
    void Lvwload();
    void ida();
    void Clean();
    void cmdBrowse_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    // Opens the format of a list line for change (double-click).
    void OpenLine(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
