#pragma once
// "TRACKING": the audit rows of one voucher (OrderBookData's LoadTracking),
// opened by the timeline viewer's Track button, which calls Lv1Load.

#include <QtWidgets/QWidget>

class LynxGrid;
class QLabel;
class QPushButton;

class frmTracking : public QWidget {
    Q_OBJECT
public:
    explicit frmTracking(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    LynxGrid *Grid = nullptr;
    QPushButton *cmdClose = nullptr;

public Q_SLOTS:
    // Replaces the grid's rows with the voucher's audit rows.
    void Lv1Load(qint64 voucherId);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
