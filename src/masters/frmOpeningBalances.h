#pragma once
// "OPENING BALANCE EDITOR": the opening balances of every account, both sets
// of books (F9 switches the one on view), typed in a grid and saved at once,
// with the pick-ups of last year's closing balances and open bills.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QTableWidget;
class QProgressBar;
class QFrame;

class frmOpeningBalances : public QWidget {
    Q_OBJECT
public:
    frmOpeningBalances();

    QLabel *lblHeader, *lblAutoUpdate, *lblAutoUpdate1;
    QTableWidget *Grid;
    QComboBox *cboSearch, *cboSearch1, *cboSearch2;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch2, *txtDr, *txtCr;
    QFrame *fraTotals;
    QProgressBar *ProgressBar1;
    QPushButton *cmdSave, *cmdClose, *cmdExcel;

    bool HasUnsavedAmounts() const { return m_dirty; }

public Q_SLOTS:
    void GetGridColLoad();
    void Lvwload();
    void TotAmt();
    bool GetSaveRecord();
    void SwitchBooks();
    void lblAutoUpdate_Click();
    void lblAutoUpdate1_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchChanged(QLineEdit *box);
    bool confirmPickUp();
    bool openPreviousYear();
    bool myBooksOnView() const;
    QList<QPair<QString, QString>> m_lastSearch;
    bool m_dirty = false;
    bool m_filling = false;
};
