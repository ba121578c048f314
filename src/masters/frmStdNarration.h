#pragma once
// "Standard Narration": ready narrations per kind of entry, listed all
// together; a double-click opens one for change or delete. The save button's
// caption is the mode ("&Save", "&Update"). Closing with the context word
// "BANKENTRY" has the bank entry screen reload its narrations.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QGroupBox;
class LynxGrid;

class frmStdNarration : public QWidget {
    Q_OBJECT
public:
    frmStdNarration();

    bool updating() const { return m_heldId > 0; }
    qint64 heldId() const { return m_heldId; }

    QLabel *lblHeader;
    QLineEdit *txtStdNarrationName, *txtStdNarrationID, *txtEntryFocus, *txtSearch, *txtSearch1;
    QComboBox *cboEntry;
    QPushButton *cmdSave, *cmdDelete;
    LynxGrid *Lv1;

public Q_SLOTS:
    void loader();
    void cmdSave_Click();
    void cmdDelete_Click();
    // Opens the narration of a grid row for change (a double-click).
    void OpenRow(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void toSaveMode();
    qint64 m_heldId = 0;
};
