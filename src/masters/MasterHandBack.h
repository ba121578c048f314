#pragma once
// The hand-back between an entry screen and a master it opens for a new
// record. The caller shows the master, may preset a box, and writes a context
// word into the master's hidden txtEntryFocus. When the master closes, it
// looks its word up here and hands the record back: the name last saved
// into the caller's box and/or a refresh of the caller's list. Words nobody
// registered hand nothing back; a failing hand-back (caller gone) is ignored.
//
// Callers built later register their own words with Register() (or rely on
// the master closing itself after the save, which the account master does
// for every non-empty word).

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace MasterHandBack {

// Runs when the master closes; savedName is empty when nothing was saved.
using Action = std::function<void(const QString &savedName)>;

// Registers (or replaces) the hand-back of a master for a context word.
void Register(const QString &master, const QString &word, Action action);
bool IsRegistered(const QString &master, const QString &word);

// Runs the hand-back of the word, if any; errors are swallowed.
void Run(const QString &master, const QString &word, const QString &savedName);

// The caller's side: shows the master window by name, writes the preset into
// its box (when given) and the word into its txtEntryFocus. Gives the window.
QWidget *Open(const QString &master, const QString &word, const QString &presetBox = QString(),
              const QString &presetText = QString());

// The account master's own table of words (registered once, at first use):
// "Order" writes the name into frmSale.txtAccount and calls its AccountLoad;
// "ItemsSaleHead"/"ItemsPurchaseHead" reload the item master's head lists.
// The group master's word "ACCOUNT" reloads the account master's group list
// and selects the group last saved.
void RegisterBuiltIn();

}  // namespace MasterHandBack
