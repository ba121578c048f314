#pragma once
// The opening stock editor "OPENING STOCK EDITOR": the opening packs, loose
// pieces and value of every listed batch for the main books and (F9) the
// second books, saved with the items' sums, or taken over from the previous
// year's closing stock. The data rules live in OpeningStock.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class LynxGrid;

class frmOpeningStockEditor : public QWidget {
    Q_OBJECT
public:
    frmOpeningStockEditor();

    QLabel *lblHeader, *lblAutoUpdate, *lblLastDBPath;
    QLineEdit *txtSearch, *txtV1, *txtV2, *txtV3;
    QPushButton *cmdOK, *cmdSave, *cmdClose;
    QProgressBar *ProgressBar1;
    LynxGrid *Grid;

public Q_SLOTS:
    void LoadAllItems();
    void TotalSum();
    void GetLastDbPath();
    void cmdSave_Click();
    // The take-over from the previous year's closing stock.
    void lblAutoUpdate_Click();
    // F9: the main books' columns or the second books'.
    void SwitchView();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool handleKey(int key);
};
