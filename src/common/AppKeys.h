#pragma once
// Keys that work the same in every window of the program, and list boxes
// that stay current with their masters.

#include <functional>

class QComboBox;

namespace AppKeys {

// Installs, once, the application's own key rules: Enter on a focused push
// or tool button presses it, as the space bar does.
void Install();

// Refills a list box each time it gets the focus (a master made meanwhile, in
// its own window or through the screen's "+" or F3, is then in the list),
// keeping the entry it shows.
void RefillOnFocus(QComboBox *box, std::function<void()> refill);

}  // namespace AppKeys
