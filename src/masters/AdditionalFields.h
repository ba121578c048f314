#pragma once
// User-defined extra fields of a master or voucher kind: the Additional table
// holds at most one row per kind with the count of fields in use, ten
// captions, ten "Numeric" marks and ten formula texts. Formulas are stored
// text built from the formula panel's tokens; nothing evaluates them. The
// window frmAdditional gathers a Definition and calls these.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

class Db;

namespace AdditionalFields {

constexpr int kFields = 10;
constexpr int kCaptionLength = 50;

// The 28 kinds the window offers, "Items" first.
const QStringList &MasterTypes();

struct Definition {
    int count = 0;
    std::array<QString, kFields> captions;
    std::array<bool, kFields> numeric{};
    std::array<QString, kFields> formulas;
};

// The stored definition of a kind (its first row); nothing when it has none.
// An empty count reads as 0.
std::optional<Definition> Load(const Db &db, const QString &masterType);

// Replaces the kind's row in one transaction: the old rows go, and a count
// above 0 adds the one row with all ten captions (cut to 50 characters),
// marks and formulas, shown or hidden. A count of 0 only removes the row.
void Apply(const Db &db, const QString &masterType, const Definition &definition);

// Formula tokens, appended by the panel's buttons with nothing between them.
enum class Operator { Plus, Minus, Multiply, Divide, Power, Percent, Mod, LeftBracket, RightBracket };
QString Token(Operator op);
// "{F03}" for field 3.
QString FieldReference(int field);
// The panel's field list line: "F03 - " and the caption.
QString FieldListLine(int field, const QString &caption);
// The reference a field list line stands for: "{", its first three
// characters and "}"; empty for an empty line.
QString ReferenceOfLine(const QString &line);

}  // namespace AdditionalFields
