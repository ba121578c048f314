#pragma once
// The menu caption markup of the owner-drawn menus and its readers.
//
//   "{IMG:6}&Account<Tab>Ctrl+A"   icon 6 of the window's image list, text
//                                  "&Account", shortcut column "Ctrl+A"
//   "{IMG:2|N}&Open"               icon drawn unaltered (|Y: transparent)
//   "-Final Accounts"              titled separator
//   "{SIDEBAR:TEXT|CAPTION:Company|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:155|Gradient}"
//                                  the popup's side bar
//
// The readers are pure: measuring and picture look-up come in as callbacks.

#include "ui/controls/menus/PanelLayout.h"

#include <QtCore/QString>
#include <QtCore/QSize>
#include <QtGui/QImage>

#include <functional>

namespace menus {

// The leading number of a text, as the menus read numbers: blanks before it
// allowed, read up to the first character that cannot continue it; 0 when
// the text does not begin with a number.
double LeadingNumber(const QString &text);

// Blanks (spaces only) trimmed at both ends.
QString TrimBlanks(const QString &text);

struct CaptionParts {
    QString text;      // the caption without icon prefix and shortcut text
    QString shortcut;  // empty when there is none
    int icon = 0;      // 1-based image index, 0 = no icon
    int marker = 0;    // 0 none, 1 "|Y", 2 "|N"
};

// Splits an ordinary caption (icon prefix, text, shortcut text). totalIcons
// is the number of images of the window's image list.
CaptionParts ParseMenuCaption(const QString &caption, int totalIcons);

bool IsSideBarCaption(const QString &caption);

// Status bits of an item record.
enum ItemStatus : int { StatusSeparator = 2, StatusMarkerY = 4, StatusMarkerN = 8, StatusSideBar = 16 };

// What the store keeps of an item after its caption is read (sizes are
// measured separately).
struct ItemText {
    QString caption;        // text, a blank, shortcut text; trimmed
    QString text;           // the text part alone (heading of a titled separator)
    QString shortcut;       // empty for separators
    int hotKeyPos = 0;      // 1-based start of the shortcut part in caption
    int icon = 0;
    int status = 0;
    bool separator = false;
    bool titled = false;    // a separator with a heading
    bool sideBar = false;
};
ItemText ReadItemCaption(const QString &caption, int totalIcons, bool systemSeparator);

// The keys of a side-bar caption.
struct SideBarSpec {
    enum Kind { Picture, Text, Control } kind = Text;
    qint64 pictureHandle = 0;  // Picture
    QString controlName;       // Control
    int controlIndex = -1;     // Control array element, -1 for none
    int width = 32;
    QString caption;
    QString fontFace = QStringLiteral("Arial");  // with " Bold"/" Italic" appended
    bool bold = false, italic = false, underline = false;
    int fontSize = 12;
    qint32 textColour = 0;
    enum Back { BackNone, BackPicture, BackValue } back = BackNone;
    qint32 backColour = 0;
    bool gradient = false;
};
SideBarSpec ReadSideBarSpec(const QString &caption);

// A picture for a side bar: the image and whether it is an icon (an image
// with its own transparency).
struct SideBarPicture {
    QImage image;
    bool icon = false;
};

struct SideBarServices {
    // Measures a single line of text in a font of `pointSize` points of the
    // side bar's face; gives width and height in pixels.
    std::function<QSize(const SideBarSpec &, int pointSize)> measure;
    // The picture of a numbered picture, or of a control of the window.
    std::function<SideBarPicture(const SideBarSpec &)> picture;
    // The system menu colour (RGB).
    qint32 menuColour = 0xF0F0F0;
};

struct SideBarResult {
    bool present = false;
    QString text;        // the side-bar text (CAPTION value; empty for pictures)
    int fontPointSize = 0;  // chosen size of a text side bar
    SideBarPicture picture; // scaled picture of a picture side bar
};

// Fills the side-bar elements of the layout (elements 4 to 10, and adds the
// width to element 0). Element 1 must hold the panel height. The side-bar
// object (element 10) is given as `objectHandle` (any non-zero number the
// caller uses to find the font or picture again).
SideBarResult ParseSideBar(const QString &caption, PanelLayout &layout, const SideBarServices &services,
                           qint32 objectHandle = 1);

} // namespace menus
