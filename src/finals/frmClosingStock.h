#pragma once
// "CLOSING STOCK VALUES": the twelve month-end closing stock figures of the
// "Manual" closing stock method, in the order of the financial year (April
// to March). Update writes all twelve in one transaction
// (FinalAccounts::UpdateClosingStockValues); Enter moves to the next box.

#include <QtWidgets/QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmClosingStock : public QWidget {
    Q_OBJECT
public:
    frmClosingStock();

    QLabel *lblHeader = nullptr, *lblAutofill = nullptr;
    QFrame *fraClosingStockInformation = nullptr;
    QLineEdit *txtJanuary = nullptr, *txtFebruary = nullptr, *txtMarch = nullptr, *txtApril = nullptr,
              *txtMay = nullptr, *txtJune = nullptr, *txtJuly = nullptr, *txtAugust = nullptr,
              *txtSeptember = nullptr, *txtOctober = nullptr, *txtNovember = nullptr, *txtDecember = nullptr;
    QPushButton *cmdUpdate = nullptr, *cmdClose = nullptr;

    // The box of a calendar month (1 = January).
    QLineEdit *monthBox(int month) const;

public Q_SLOTS:
    void Lv1Load();
    // Gives true when the figures were written.
    bool cmdUpdate_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QLineEdit *, 12> m_boxes{};
};
