#pragma once
// The "Add Line" button of a screen whose lines are added by Enter in the
// line's last box (the narration of a voucher line, the amount of a bill
// line): a click on it does what Enter there does, through the screen's own
// Enter, so the mouse adds the same line the keys add. It takes no focus, so
// the keyboard walk's Tab order stays as it is.
//
//   row->addWidget(EntryLine::AddButton(frame, txtSubtotal));

class QPushButton;
class QWidget;

namespace EntryLine {

QPushButton *AddButton(QWidget *parent, QWidget *lastBox);

}  // namespace EntryLine
