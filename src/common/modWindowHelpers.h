#pragma once
// Helpers that work on controls of the screens: focus colour and select-all
// of text boxes, striped lists, the export of a list to a spreadsheet, and
// the colour theme of the main window's shortcut side bar.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <functional>

class QAbstractItemView;
class QComboBox;
class QTreeWidget;
class QWidget;
class Db;

// A colour written the system's way, &HBBGGRR (blue in the high byte).
QColor VbColor(unsigned int bgr);

// The back colour of a text box: white with the focus, RGB(243, 247, 254)
// without it.
void SetFocusColor(QWidget *textBox, bool hasFocus);
// Selects the whole text of a text box, so typing replaces it. Called as a
// click brings the focus, it selects again once the click has placed its
// caret, so a name or figure the box held is replaced too.
void SelectAllText(QWidget *textBox);

// A pick list that opens as soon as the keyboard walk brings the focus to
// its box (not on a click, which opens a list by itself, nor when the focus
// comes back from the list or from another window), when the box is shown
// and has entries. Enter or Tab in the open list takes the entry and acts as
// Enter in the box, Shift+Tab takes it and steps back; Esc closes the list
// only. A width factor above 1 opens the list that many times as wide as the
// box. A screen whose box opens only at times says when through mayOpen.
// A click beside the open list closes it and does what it was aimed at, as
// beside every list box's list (ListSearch).
void DropListOnFocus(QComboBox *box, double widthFactor = 1.0, std::function<bool()> mayOpen = {});
// Whether the box is such a box.
bool DropsListOnFocus(const QWidget *box);
// Puts the focus in such a box without opening its list: the screen moving
// on after an action of its own (a line added), where the user types on
// rather than picks.
void FocusWithoutList(QComboBox *box);
// Alt and a letter where the shortcuts cannot reach (a list opened over the
// window holds the keys): presses the shown button of the window that
// underlines the letter, or moves to the box of a label that does. True
// when one did.
bool PressAccessKey(QWidget *from, int key);
// A line of an entry screen's list (a voucher's saved line, a charge) opens
// for change by the keys as by the mouse: a double click on it, or Enter,
// the space bar or F2 while it is the list's current line. open gets the
// line's row.
void OpenLineOnKeysAndDoubleClick(QTreeWidget *list, std::function<void(int row)> open);
// Sets the Tab order of a window's controls to the order its layouts lay
// them out in: a box layout's items in turn, a grid's row by row, each
// panel's controls where the panel stands. Controls made in another order
// than they are placed then no longer send Tab to a far box and back.
void TabOrderFollowsLayout(QWidget *window);
// Esc while a drop-down list of a window is open closes that list and
// nothing else. True when a list was open (the caller then stops).
bool CloseOpenPickList();
// The question an entry screen asks before Esc throws its entry away:
// "Do You Want to Cancel Entry?", Yes/No with No as the default, so a stray
// Enter keeps the entry. True when the user answered Yes.
bool AskCancelEntry();

// The two page buttons of an entry screen ("1. Items" / "2. Charges"): the
// selected one in &HA6793E with white text, the other in &HF2FFFE with
// &HA6793E text.
void SelectTabButton(QWidget *selected, QWidget *other);

// Alternating row colours of a list in report (row) view: first row
// colour1, second colour2, and so on. A list shown as icons or as a plain
// list gets no stripes. The scratch picture box of the calling screens is
// accepted and not needed. Screens pass white and RGB(237, 243, 243).
void SetListStripes(QAbstractItemView *list, QWidget *pictureBox, const QColor &colour1, const QColor &colour2);
inline void SetListStripes(QAbstractItemView *list, QWidget *pictureBox, unsigned int bgr1, unsigned int bgr2)
{
    SetListStripes(list, pictureBox, VbColor(bgr1), VbColor(bgr2));
}

// Writes the list (headings in row 1, row 2 empty, each item from row 3 on,
// its text in column A and its sub-items in the following columns, as the
// list shows them) to a new workbook in the program folder's Temp folder and
// opens it in the user's spreadsheet program. A failure shows the usual
// error message. Gives the workbook's path, or empty text after a failure.
// With Typed, each cell goes in as a typed entry would: a plain figure as a
// number, a "dd-MM-yyyy" date as a date shown "dd-MMM-yy", else the text.
enum class ListCells { Text, Typed };
QString ExportListToExcel(QAbstractItemView *list, ListCells cells = ListCells::Text);
// The same for headings and rows gathered by the caller.
QString ExportRowsToExcel(const QStringList &headings, const QList<QStringList> &rows, ListCells cells = ListCells::Text);
// Writes the workbook only (no opening); throws std::runtime_error.
void WriteListWorkbook(const QString &path, const QStringList &headings, const QList<QStringList> &rows,
                       ListCells cells = ListCells::Text);

// The side bar's colour theme stored in the catalogue's Path table.
struct ColorTheme {
    bool custom = false;
    QColor background;  // PicSideBar, its heading label and the clock
    QColor text;        // custom theme: every shortcut label
    bool bold = false;
};
// Reads the theme of the first Path row; throws std::runtime_error (a
// background part that is empty or not a number) or DbError.
ColorTheme ReadColorTheme(const Db &catalogDb);
// The default theme's text colour of shortcut label n (0..23).
QColor DefaultShortcutColour(int n);
// Paints the main window's side bar with the stored theme. The side bar's
// controls are found by name: "PicSideBar", the heading "lbl1_0" (or
// "lbl1"), "lblTime" and the shortcut labels "lblShortcut_0" ..
// "lblShortcut_23". A failure shows the error box (information icon, no
// title); what was painted before it stays.
void ApplyColorTheme();
// The same on any window holding those controls.
void ApplyColorThemeTo(QWidget *window, const Db &catalogDb);
