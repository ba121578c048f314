#pragma once
// "AUTO EXP. VOUCHER": lays out a run of dated expense entries for one
// account of the indirect expenses and saves each as a journal against
// cash. Generation and saving are PlainVouchers::GenerateEntries and
// SaveEntries; the window gathers the boxes and shows the list of the rows
// it keeps, which the save takes as they are (0 on a row takes it out). The
// random source can be seeded (tests, repeatable runs).

#include <QtWidgets/QWidget>

#include <random>
#include <vector>

#include "vouchers/PlainVoucherAutoExp.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmAutoExpVoucher : public QWidget {
    Q_OBJECT
public:
    frmAutoExpVoucher();

    void seed(std::uint32_t value) { m_random.seed(value); }
    const std::vector<PlainVouchers::AutoExpRow> &rows() const { return m_rows; }

    Q_INVOKABLE void Generate();
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Clean();
    Q_INVOKABLE void LoadAllAccount();
    Q_INVOKABLE void GETAccountID();
    Q_INVOKABLE void datepickaa();

    QLabel *lblHeader;
    QComboBox *cboAccountName, *cboDC, *cboTranType;
    QLineEdit *txtFromDate, *txtToDate, *txtTotalAmt, *txtMinAmt, *txtMaxAmt, *txtFactor, *txtMinDay, *txtMaxDay,
        *txtNarration, *txtAccountID, *txtVoucherID;
    QDateEdit *dtpFromDate, *dtpToDate;
    QCheckBox *chkAllowSunday;
    QTreeWidget *Lv1;
    QPushButton *cmdGenerate, *cmdSave, *cmdPrint, *cmdNewAccount, *cmdEditAccount, *cmdClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showRows();
    void newAccount();

    std::vector<PlainVouchers::AutoExpRow> m_rows;
    std::mt19937 m_random{std::random_device{}()};
};
