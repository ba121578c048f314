#pragma once
// The frame of the small masters that items point to (item groups, units,
// tax slabs): they open centred in the main window, Esc closes them, and on
// closing they hand back to the window that opened them by the context word
// in their txtEntryFocus.

#include <QtWidgets/QWidget>

class CentredMaster : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Esc: closes the window; a master with two faces sets its entry aside first.
    virtual void EscapePressed();
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_centred = false;
};
