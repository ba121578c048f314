#pragma once
// "CHEQUE BOOK": a new cheque book of a bank with its leaves, opened by F3
// in the bank entry's book box. The bank entry writes the bank's id and name
// into txtAccountID and lblBank; once saved, the book is chosen there.

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class frmChequeBook : public QWidget {
    Q_OBJECT
public:
    frmChequeBook();

    Q_INVOKABLE void SaveBook();

    QLabel *lblHeader, *lblBank;
    QLineEdit *txtAccountID, *txtBookName, *txtFirstLeaf, *txtLastLeaf;
    QPushButton *cmdSave, *cmdClose;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
