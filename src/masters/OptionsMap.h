#pragma once
// The company's preferences: one declarative map of the options window's
// controls, each with its column of the one-row Options table and the form in
// which it is stored, and the functions that load a row into control states
// and compose the one update from them. The window builds its pages from the
// map and only moves states between widgets and the engine; tests drive the
// engine with tables of stored values.
//
// A control's state is a tick, a list position (-1 = no entry chosen) and a
// text (text and editable list boxes). Lists are fixed (entries in the map) or
// filled from the company (accounts, sale types, states), passed in by name.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>
#include <optional>

#include "common/AmountText.h"

class Db;

namespace OptionsMap {

enum class Page { General, Stock, POS, Printing, Date };

// The column's stored kind: text, number, or yes/no (0/1).
enum class Store { Text, Number, YesNo };

// How a control's state becomes the column's value and back.
enum class Form {
    Letter,               // "Y" ticked / "N"; ticked only on "Y"
    LetterInverted,       // "N" ticked / "Y"; ticked only on "N"
    LetterUnlessN,        // "Y" / "N"; ticked unless the column is "N"
    LetterYOrEmpty,       // "Y" / "N"; ticked on "Y" and when empty
    State,                // 1 / 0; ticked only on 1
    StateNonZero,         // 1 / 0; ticked on any number but 0
    YesNo,                // true / false
    ListText,             // the chosen entry's text; unknown or empty keeps the list as it was
    ListTextEmptyIsLast,  // as ListText, but empty shows the last entry
    ListPosition,         // position from 0, -1 for none; empty shows the first
    ListPositionPlusOne,  // position + 1; 0 shows none; empty or unknown shows the first
    ListNumber,           // the number the chosen entry reads as; unknown shows the first
    ListLetter,           // "N", "L", "Y" for positions 0, 1, 2; anything else shows the first
    EditableText,         // the box's text as typed
    Text,                 // the text as typed
    TextNumber,           // the figure typed (Figure); shown as stored, empty when empty
    TextNumberZero,       // the same, shown "0" when empty
    TextNumberBlankZero,  // the same, with 0 shown as an empty box
    NotStored,            // shown at its start state every time; the save ignores it
};

// What a box of figures holds, read as the amount boxes read a figure and
// never below zero: money (paise at most), a rate, or a quantity (any
// places).
enum class Figure { None, Money, Rate, Quantity };

struct Field {
    Page page;
    QString group;    // heading of the group box the control stands in
    QString control;  // chk.., cbo.., txt..
    QString caption;  // as stored: "&&" shows one "&"
    QString column;   // empty for NotStored
    Store store = Store::Text;
    Form form = Form::NotStored;
    QStringList entries;      // fixed list entries (empty for loaded lists and boxes)
    bool startsEmpty = false; // a fixed list that starts with no entry chosen
    bool editable = false;    // an editable list
    Figure figure = Figure::None;  // the boxes of the TextNumber forms
};

// Every control of the five pages (and of the hidden frame Frame4), in page
// and group order. The stored ones write the 118 columns of the update.
const QList<Field> &Fields();
QList<Field> StoredFields();
const Field *FindField(const QString &control);

// The lists filled from the company before the load.
inline const QString kAccountList = QStringLiteral("cboAccountName");
inline const QString kSaleTypeList = QStringLiteral("cboSaleTypeName");
inline const QString kStateList = QStringLiteral("cboState");
using LoadedLists = QHash<QString, QStringList>;
LoadedLists ReadLoadedLists(const Db &db);

// The 234 countries with their dialling codes ("India   {91}").
const QStringList &Countries();

struct Shown {
    bool checked = false;
    int index = -1;
    QString text;
};
using Screen = QHash<QString, Shown>;

// The entries a control's list holds.
QStringList EntriesOf(const Field &field, const LoadedLists &lists);

// The state of every control when the window opens, before the load: check
// boxes unticked, boxes empty, lists at their first entry (the lists that
// start empty and empty loaded lists with none).
Screen StartScreen(const LoadedLists &lists);

// One column's stored value shown on its control (a value the control
// refuses leaves the state as it was).
void ShowStored(const Field &field, const QVariant &stored, Shown &shown, const QStringList &entries);
// The value the save writes for a control, in the column's kind. A box of
// figures gives the figure its text is (one the save has checked, or, in a
// box the window keeps out of sight, the one it was read back with).
QVariant StoredValue(const Field &field, const Shown &shown, const QStringList &entries);

// The rule a box of figures keeps, named by its caption, as its box tells
// it while it is typed and the save refuses it; none for other controls.
std::optional<AmountText::Field> FigureRule(const Field &field, const QString &text = QString());
// The first box of figures whose text its rule refuses, with the refusal
// naming the box; boxes the window keeps out of sight (hidden) are not
// checked, as nobody can put them right.
struct FigureRefusal {
    QString message;
    QString control;
};
std::optional<FigureRefusal> RefusedFigure(const Screen &screen, const QSet<QString> &hidden = {});

// Reads the row into the screen, column by column; a missing row leaves it.
void LoadRow(const QVariantMap &row, Screen &screen, const LoadedLists &lists);
// Column -> value for every stored control.
QVariantMap ComposeRow(const Screen &screen, const LoadedLists &lists);

// The font box after the language rule: the usual font of a known language
// when the box is empty, empty for "None", otherwise unchanged.
QString FontForLanguage(const QString &language, const QString &font);

// The Options row (first row), or nothing when the table is empty.
std::optional<QVariantMap> ReadRow(const Db &db);

// Writes the columns in one update of the row, in one transaction; when the
// table holds no row, the one row is added with them. With "Generate Barcode
// as Per Short Name" stored on, the same transaction gives every item's only
// batch its short name as barcode (ItemBatches::CodeByShortName). Throws
// DbError.
void SaveRow(const Db &db, const QVariantMap &columns);

// The save as the Apply button runs it: a box of figures its rule refuses
// (RefusedFigure) stops it with nothing written, and is given back;
// otherwise the language rule on the font box, the row written, then the
// globals that follow the saved options (gFlexibleJForm,
// gItemValuationPrice, gReportDateMode). A failed write throws and leaves
// the globals alone.
std::optional<FigureRefusal> ApplyScreen(const Db &db, Screen &screen, const LoadedLists &lists,
                                         const QSet<QString> &hidden = {});

}  // namespace OptionsMap
