#pragma once
// "ORDER REGISTER" / "PURCHASE REGISTER": the item lines of the orders or
// purchase bills of a period, one list line per line with the voucher's
// date, bill number, party and bill amount on its first line, narrowed by
// three search boxes and a choice of items, with totals below. Enter or a
// double-click reopens the line's voucher, Print stages the lines as loaded,
// Excel writes every listed voucher with all its lines into a workbook,
// Design opens the register designer. The mode is the header's text, which
// the callers write. Queries and staging live in SaleRegisterData.h, the
// workbook in SaleRegisterWorkbook.h.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <array>

#include "stock/SaleRegisterData.h"

class PeriodPanel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmSaleRegister : public QWidget {
    Q_OBJECT
public:
    explicit frmSaleRegister(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdSendtoExcel = nullptr, *cmdSearch = nullptr,
                *cmdSelect = nullptr, *cmdClose = nullptr, *cmdDesign = nullptr;
    // Search panel.
    QFrame *fraSearch = nullptr;
    QLabel *lblclose = nullptr;
    std::array<QComboBox *, 3> cboSearch{};  // cboSearch, cboSearch1, cboSearch2
    std::array<QLineEdit *, 3> txtSearch{};  // txtSearch, txtSearch1, txtSearch2
    QPushButton *cmdSearch1 = nullptr;
    // Item panel.
    QFrame *fraSelectAccounts = nullptr;
    QLabel *lblClose1 = nullptr, *lblSelectAll = nullptr;
    QTreeWidget *Lv2 = nullptr;
    QPushButton *cmdContinue = nullptr;
    // The list and its totals strip.
    QTreeWidget *Lv1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    std::array<QLineEdit *, 10> txtV{};  // txtV1 .. txtV10
    QFrame *fraOptions = nullptr;
    QRadioButton *optPending = nullptr, *optClear = nullptr, *optAll = nullptr;

    // The chosen items' ids joined by "," (empty: every item).
    QString ItemIdList;

    // What the boxes ask for now.
    SaleRegister::Request request() const;
    // The lines of the last load.
    const QList<SaleRegister::Line> &lines() const { return m_lines; }

public Q_SLOTS:
    void Lv1Load();
    void TotQtyAmt();
    void LvLoadAllItem();
    void cmdPrint_Click();
    void cmdSendtoExcel_Click();
    void cmdDesign_Click();
    void cmdContinue_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePanels();
    QList<SaleRegister::Line> m_lines;
    // Mode and period of the last load: the print and the workbook use them.
    QString m_loadedHeader;
    QDate m_loadedFrom, m_loadedTo;
};
