#pragma once
// The typed date box of the entry screens. The box shows a date as
// "dd-MM-yyyy"; the screen holds the date its save reads (a picker, a
// draft). What the box shows is what the screen holds, however the box is
// left: a date typed and left by Enter, Tab, Backtab, a click elsewhere or
// a shortcut is read by the screen's completion and checked by the screen's
// rules (the open year, a freeze date); a date that passes is held and
// written back in full, a text that is no date or a date refused is
// answered with its message and the focus stays in the box with the text
// selected. The screen's save calls Take first, so a Save pressed straight
// from the box (by a key that moves no focus) saves the date on the screen
// or nothing. The weekday label beside the box, when there is one, follows
// the date the box shows. The box selects its date as it takes the focus
// (after a click too), so that a date typed replaces the one shown; a
// character typed into a full box without a selection starts a new date.
//
//   EntryDateBox::Attach(txtDate, {read, allow, held, hold, lblDay, dtpDate});
//   ...
//   if (!EntryDateBox::Take(txtDate)) return;   // first thing of the save

#include <QtCore/QDate>
#include <QtCore/QString>
#include <functional>

class QLabel;
class QLineEdit;

namespace EntryDateBox {

// What the screen's completion makes of a typed text.
struct Reading {
    // The date the text stands for; invalid with no refusal: the box may be
    // left empty (a date the voucher need not have).
    QDate date;
    // What the box shows afterwards; empty: the date as "dd-MM-yyyy".
    QString boxText;
    // Non-empty: the text is refused with this message.
    QString refusal;

    static Reading Refused(const QString &message = QStringLiteral("Date not valid!!!")) { return {{}, {}, message}; }
};

struct Rules {
    // The screen's completion of a typed text ("5", "20-6", "20-06-2026");
    // shows nothing.
    std::function<Reading(const QString &typed)> read;
    // The screen's checks of a date read (the year, a freeze date), each
    // showing its own message when it refuses; empty: every date read passes.
    std::function<bool(const QDate &date)> allow;
    // The date the screen holds now, and how a taken date is held.
    std::function<QDate()> held;
    std::function<void(const QDate &date)> hold;
    // The weekday beside the box, "(Tue)"; may be null.
    QLabel *weekday = nullptr;
    // The calendar picker beside the box, the mouse's way to a date; may be
    // null. The keys keep to the box: Tab and Backtab pass the picker by,
    // so Tab from the box goes on to the next box, never into the
    // picker's day, month and year.
    QWidget *picker = nullptr;
};

// Makes the box a typed date box. Attach after the screen's own event
// filter on the box, so that a refused Enter never reaches the screen's.
void Attach(QLineEdit *box, Rules rules);
bool IsAttached(const QLineEdit *box);

// Takes what the box shows: true when the screen holds the box's date
// (nothing was typed over it, or the typed date was read, allowed and
// held); false after the message, with the focus in the box. A box that is
// not a date box gives true.
bool Take(QLineEdit *box);

// Writes a date the screen holds into the box (a proposal, a reopened
// voucher), with its weekday.
void Show(QLineEdit *box, const QDate &date);

// "(Tue)": the weekday as the label beside a date box shows it.
QString WeekdayText(const QDate &date);

}  // namespace EntryDateBox
