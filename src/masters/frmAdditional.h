#pragma once
// The additional fields window "ADDITIONAL FIELDS": for a chosen master or
// voucher kind, the count of extra fields and their captions, and for
// "Items" their "Numeric" marks and formulas, built in the formula panel from
// tokens. The data rules live in AdditionalFields.

#include <QtWidgets/QWidget>
#include <array>

class QLabel;
class QComboBox;
class QLineEdit;
class QCheckBox;
class QPushButton;
class QGroupBox;
class QListWidget;
class QTextEdit;

class frmAdditional : public QWidget {
    Q_OBJECT
public:
    frmAdditional();

    static constexpr int kRows = 10;
    QLabel *lblHeader;
    QComboBox *cboMasterType, *cboNoOfFields;
    std::array<QLabel *, kRows> lblF{};
    std::array<QLineEdit *, kRows> txtOT{};
    std::array<QCheckBox *, kRows> chkNumeric{};
    std::array<QPushButton *, kRows> chkFormula{};
    std::array<QLineEdit *, kRows> txtFormula{};  // hidden formula holders
    QPushButton *cmdUpdate, *cmdClose;
    QGroupBox *fraFormula;
    QTextEdit *txtFormulaName;
    QListWidget *lv1;
    QLineEdit *txtValue;
    QPushButton *cmdGo, *cmdPlus, *cmdMinus, *cmdMultiply, *cmdDivide, *cmdPower, *cmdPercent, *cmdMod,
        *cmdLeftBracket, *cmdRightBracket, *Image1, *chkFinish, *chkCancel;
    QLabel *lblFocus;

    // The back colour a formula button shows (&HBBGGRR).
    unsigned int formulaColour(int field) const;

public Q_SLOTS:
    void LoadOption();
    void CheckAlready();
    void LoadAllTxt();
    void Lvwload();
    void cmdUpdate_Click();
    // Opens the formula panel for field k (1..10).
    void OpenFormula(int field);
    void chkFinish_Click();
    void Image1_Click();
    void AppendReferenceOfRow(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void append(const QString &token);
    void setFormulaColour(int index, unsigned int bgr);
    std::array<unsigned int, kRows> m_colours{};
};
