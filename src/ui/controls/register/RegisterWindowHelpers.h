#pragma once
// Helpers the registers and the statement share: the blue header band,
// striping a list, a list whose Enter or double-click opens the voucher named
// by its first column through the reopening registry, the search pop-up with
// its placing, showing and Esc, and the Design button that opens the register
// designer.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <initializer_list>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace RegisterWindowHelpers {

// The header label lblHeader in the registers' blue band style.
QLabel *MakeHeader(QWidget *parent, const QString &text);

// White and &HF3F3ED rows.
void Stripe(QTreeWidget *list);

// The list's selected row names a voucher in its first column: its number
// value goes into gOpenRecordID and OpenVoucherForEdit opens it. Nothing
// happens on an empty list or without a selected row.
bool OpenSelectedVoucher(QTreeWidget *list);

// Enter on the list and a double-click on a row open its voucher.
void OpenVouchersFrom(QTreeWidget *list);

// The blue band that heads a pop-up panel; a click on it hides the panel.
QLabel *MakePanelTitle(QWidget *panel, const char *objectName, const QString &text);

// The registers' search pop-up "fraSearch", hidden: a title band (named by
// the caller), three rows of a search mode cboSearch, cboSearch1, cboSearch2
// (filled with that row's modes, the given one chosen) and its text
// txtSearch, txtSearch1, txtSearch2, and the button cmdSearch1 below.
struct SearchPanel {
    QFrame *frame = nullptr;
    QLabel *title = nullptr;
    std::array<QComboBox *, 3> modes{};
    std::array<QLineEdit *, 3> texts{};
    QPushButton *search = nullptr;
};
SearchPanel MakeSearchPanel(QWidget *window, const char *titleName, const std::array<QStringList, 3> &modes,
                            const std::array<QString, 3> &chosen);

// Puts the search pop-up at the window's right, just below the top of the
// list, as large as its contents want (cut to the window).
void PlaceSearchPanel(QWidget *window, QWidget *panel, const QWidget *list);

// Shows a hidden pop-up in front with the focus in its first box, or hides a
// shown one.
void TogglePanel(QWidget *panel, QWidget *firstBox);

// Esc hides the first shown of the pop-ups, or else closes the window. True
// when the key was Esc, and so dealt with.
bool EscapeHidesPanelOrCloses(QWidget *window, QKeyEvent *e, std::initializer_list<QWidget *> panels);

// The register designer is its own window. A register's Design button is
// enabled only while the designer is registered; a click shows the designer
// ready for a "Register" design (nothing when it is not registered).
extern const char *const kRegisterDesigner;
void EnableDesignButton(QPushButton *cmdDesign);
void OpenRegisterDesigner();

}  // namespace RegisterWindowHelpers
