#pragma once
// Rules that hold the same in every window of the program: keys, list boxes
// that stay current with their masters, and lists whose columns fit.

#include <functional>

class QComboBox;
class QHeaderView;

namespace AppKeys {

// Installs, once, the application's own rules: Enter on a focused push or
// tool button presses it, as the space bar does; and a list (tree or table)
// whose columns are wider than it narrows them in proportion when it is
// shown or resized, so that its last column is in sight without scrolling
// sideways (unless the columns cannot get that narrow), each column keeping
// its heading whole where the room allows, the headings wrapping onto two
// lines when one line cannot hold them all; and a key that the window in
// front inside the main window claims (an underlined letter of its controls,
// a shortcut or action of its own) is that window's, also where the main
// window's menus bind it; Alt with a letter that nothing claims is never
// typed into a box; a Ctrl key of the main menu opens its window even while
// the focus is in a text box; and in a box of several lines Tab moves on and
// Ctrl+Enter starts a new line; and a name typed into a list box chooses
// that name (ListSearch).
void Install();

// Refills a list box each time it gets the focus (a master made meanwhile, in
// its own window or through the screen's "+" or F3, is then in the list),
// keeping the entry it shows; not when the focus comes back from the box's
// own list, whose entry just picked must stay.
// The width a list heading's caption takes as the header shows it: on one
// line, or on the two or three lines the headings wrap onto once one line
// cannot hold them all.
int HeadingTextWidth(const QHeaderView *header, int section);

void RefillOnFocus(QComboBox *box, std::function<void()> refill);

// How many times a key has been looked up among the main window's menus
// and commands (each is a walk over all of them), for the tests.
int MainBindingLooks();

}  // namespace AppKeys
