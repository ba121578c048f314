#pragma once
// Choosing an entry of a list box by typing its name, one rule for every
// list box of the program (a drop-down list that takes no typed text, shut
// or open; a plain list keeps its own type-ahead, after its window's keys).
// The characters typed one after another make
// one search text, spaces included: a space while a search is under way (or
// one that begins a name of the list) is part of the name, not the key that
// opens the list. The search runs from the first entry, whatever entry is
// current: the entry whose name is the search text (capitals and small
// letters alike) wins, else the first entry that begins with it; when none
// does, the box keeps the entry it showed before the typing and a tip beside
// it says so (again once the box is left). Backspace takes the last
// character back, and taken back whole leaves the entry shown before (that
// entry, wherever a list filled again meanwhile holds it). A search ends
// when the box loses the focus, a key that is no typing (an arrow, Enter,
// Tab) or a click comes, or typing pauses longer than kPause; the next
// character starts a new one. An arrow moves on from the entry the search
// chose ("Sundry" and Down: the entry after the first "Sundry...").
// A search goes on from the shut box into its list opening meanwhile (keys
// typed before a list that opens with the focus has opened). In an open
// list the search moves the highlight; the entry typed (or an arrow's from
// there) becomes the box's entry as the list shuts, however it shuts: Enter,
// Tab (which then moves on as in the shut box), a click beside it; Esc shuts
// it taking nothing. A click beside an open list shuts it and does what it
// was aimed at: the box clicked takes the focus, the button clicked acts.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ListSearch {

// The pause in typing, in milliseconds, after which a search ends.
inline constexpr int kPause = 1500;

// The entry a search text chooses among the entries' names: the one equal to
// it without regard to case, else the first that begins with it; -1 for
// none, and for an empty text. An entry marked false in choosable (a
// disabled row) is passed over.
int Find(const QStringList &entries, const QString &typed, const QList<bool> &choosable = {});

// The tip shown when no entry begins with the search text, naming the entry
// the box keeps (none: the box showed none).
QString NoEntryMessage(const QString &typed, const QString &kept = {});

// Installs the rule on every list box of the program, once.
void Install();

}  // namespace ListSearch
