#pragma once
// The opening stock list "OPENING STOCK": every item with its opening
// quantity and value, their total, and the print of the list shown. The
// data rules live in OpeningStock.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmOpeningStock : public QWidget {
    Q_OBJECT
public:
    frmOpeningStock();

    QLabel *lblHeader;
    QPushButton *cmdOK, *cmdPrint, *cmdClose;
    QTreeWidget *LV1;
    QLineEdit *txtTotal;

public Q_SLOTS:
    void Lvwload();
    // Stages the rows shown for the report and hands it to the preview.
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
