#pragma once
// "ORDER SUMMARY": for a period, the garment items booked on orders with the
// quantity of each, the four totals under that list, and the booking
// summary beside it. Only reads; the figures come from OrderSummaryData.h.

#include <QtWidgets/QWidget>
#include <array>

class PeriodPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmOrderSummary : public QWidget {
    Q_OBJECT
public:
    explicit frmOrderSummary(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QTreeWidget *lv1 = nullptr, *Lv2 = nullptr;
    std::array<QLineEdit *, 4> txtV{};  // txtV1 .. txtV4

public Q_SLOTS:
    void Lv1Load();
    void TotAmt();
    void Lv2Load();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
