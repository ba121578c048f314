#pragma once
// The state box of the address forms: an editable list of state names that
// completes what is typed in place. The name that starts with the typed
// letters (in any case) as a list box chooses it (ListSearch: a name typed
// whole, else the first) is shown with its rest selected, so the next
// letter replaces the proposal and Backspace or Delete takes it away. Enter,
// Tab and leaving the box take the proposal whole, in the list's spelling,
// and the key goes on to the window (Enter to its own handling, Tab to the
// next box), so a window reads the name when the key reaches it. Up and Down
// do not walk the list. Qt's own completer is off: two completers on one
// box would fight over the text.

#include <QtWidgets/QComboBox>

class StateBox : public QComboBox {
    Q_OBJECT
public:
    explicit StateBox(QWidget *parent = nullptr);
    // Sets the text as it is, without proposing a name.
    void setStateText(const QString &text);
    // The list opens as wide as its longest name (and its scroll bar), the
    // box's own width at least: no name is cut short.
    void showPopup() override;

signals:
    // The box took its text as the state (Enter, Tab, leaving the box): a
    // window proposes the state's code here, whether or not the system told
    // it of the focus leaving (a window it has not made active hears no
    // focus events, yet takes the keys).
    void stateTaken();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void propose(const QString &typed);
    // Takes the proposal (or a name typed in another case) as the list's entry.
    void accept();
    // Handles a key before the line edit or the combo sees it; true when the key is done.
    bool key(QKeyEvent *event);
    bool m_proposing = true;
};
