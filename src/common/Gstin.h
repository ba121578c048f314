#pragma once
// The one rule a GSTIN is checked by, wherever one is typed or filed: two
// digits of a state (01 to 38, 97 or 99), a PAN (five capitals, four digits,
// a capital), the entity number, "Z" and the check character, the mod-36 sum
// of the first fourteen characters that the portal checks.

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace Gstin {

// Whether a party is registered, the one reading of a party's GSTIN for every
// window, save and return: a GSTIN of blanks alone (spaces, tabs, no-break
// spaces, and the characters that show nothing: a byte-order mark, a
// zero-width space or joiner, a word joiner, a soft hyphen; a space typed
// into the box, a pasted or imported cell, a text an earlier release stored)
// is no GSTIN. `Of` is the GSTIN the party holds, the text without the blanks
// around it, empty when it has none.
QString Of(const QString &text);
bool Registered(const QString &text);
// The same reading in SQL, over a column or expression: the GSTIN without the
// blanks around it ('' for NULL), and the test of a registered party. The
// blanks are those `Of` takes off, character for character.
QString OfSql(const QString &column);
QString RegisteredSql(const QString &column);

QChar CheckCharacter(const QString &first14);
// 15 characters whose last is the check character of the other fourteen.
bool CheckCharacterFits(const QString &gstin);
// The whole form above with its check character.
bool WellFormed(const QString &gstin);
// The state code a GSTIN begins with: its first two characters when both
// are digits ("24" of "24AAACB1234C1Z9"), else empty text. Which state the
// code names is the state table's to say.
QString StateCodeOf(const QString &gstin);

// The state a GSTIN typed proposes, the rule of every window with a GSTIN
// and a state box: the state whose code the GSTIN begins with, named as
// `nameOf` (the window's own state list or table) names that code. No value
// when the GSTIN begins with no code, or `nameOf` names none.
struct State {
    QString name, code;
};
std::optional<State> ProposedState(const QString &gstin, const std::function<QString(const QString &code)> &nameOf);

}  // namespace Gstin
