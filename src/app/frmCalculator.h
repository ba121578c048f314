#pragma once
// A small calculator: the user types an arithmetic expression and presses
// Enter to see its value. It reads and writes no data.

#include <QtWidgets/QWidget>

class QLineEdit;

class frmCalculator : public QWidget {
    Q_OBJECT
public:
    frmCalculator();
    QLineEdit *txtType = nullptr;
    QLineEdit *txtResult = nullptr;

public Q_SLOTS:
    // Enter in the expression box: the value replaces the result; an
    // expression that can't be evaluated leaves the result as it was.
    void Evaluate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void moveBy(int dx, int dy);
};
