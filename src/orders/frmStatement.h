#pragma once
// "STATEMENT": one debtor's or creditor's vouchers and credits over a period
// with the opening before it, the totals and the ledger balance at its end;
// Print stages what was loaded, Enter or a double-click reopens a voucher.
// Queries, totals and staging live in StatementData.h.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>
#include <array>

class PeriodPanel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmStatement : public QWidget {
    Q_OBJECT
public:
    explicit frmStatement(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QComboBox *cboAccountName = nullptr;
    QFrame *fraHidden = nullptr;
    QLineEdit *txtAccountID = nullptr;
    PeriodPanel *period = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPrint = nullptr, *cmdClose = nullptr;
    QTreeWidget *Lv1 = nullptr, *Lv2 = nullptr;
    std::array<QLineEdit *, 9> txtV{};  // txtV1 .. txtV9
    QProgressBar *ProgressBar1 = nullptr;

public Q_SLOTS:
    void LoadAllAccount();
    void Lv1Load();
    void cmdPrint_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the lists were loaded for: the print heads its report with these.
    QString m_loadedAccount;
    QDate m_loadedFrom, m_loadedTo;
};
