#pragma once
// The group master "ACCOUNT GROUP": adds, changes and deletes account groups
// and lists them. The data rules live in AccountGroups.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QTableWidget;
class QGroupBox;

class frmAccountsGroup : public QWidget {
    Q_OBJECT
public:
    frmAccountsGroup();

    QLabel *lblHeader;
    QLineEdit *txtAccountsGroupName, *txtAccountsGroupID, *txtTag, *txtEntryFocus;
    QCheckBox *chkPrimaryGroup;
    QComboBox *cboUnderGroup;
    QRadioButton *OpDetailed, *OpAnnexure;
    QGroupBox *fraInformation;
    QTableWidget *L1;
    QPushButton *cmdAdd, *cmdDelete, *cmdclose;

    QString LastSavedName() const { return m_lastSaved; }

public Q_SLOTS:
    void UnderGroupLOad();
    void loaderGroup();
    // Opens one group for modification: by name when gOpenContext is
    // "Master" (gOpenRecordName), otherwise by id (gOpenRecordID).
    void LoadAccountGroupForEdit();
    // The tick's reaction: "N.A." locked for a primary group, the full list
    // otherwise. Loaders run it after setting the tick from a stored group.
    void primaryToggled(bool on);
    void cmdAdd_Click();
    void cmdDelete_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_lastSaved;
};
