#pragma once
// The layout record of one owner-drawn popup and the 16-bit packing helpers
// the menus use to keep two numbers in one.

#include <QtCore/QtGlobal>

#include <array>

class QWidget;

namespace menus {

// Eleven values describing one popup:
//  0 panel width, 1 panel height, 2 shortcut column offset, 3 icon column
//  width, 4 side-bar width, 5 side-bar text size / picture offset (packed),
//  6 side-bar back colour, 7 text colour / picture size (packed), 8 working
//  value, 9 widest shortcut text / side-bar kind flags, 10 working value /
//  side-bar object.
using PanelLayout = std::array<qint32, 11>;

// Side-bar kind flags kept in element 9.
enum SideBarFlags : qint32 { kSideBarPicture = 2, kSideBarText = 4, kSideBarBitmap = 8, kSideBarIcon = 16,
                             kSideBarGradient = 32 };

constexpr qint32 MakeLong(int low, int high)
{
    return qint32((quint32(quint16(low))) | (quint32(quint16(high)) << 16));
}
constexpr qint16 LoWord(qint32 value) { return qint16(quint16(quint32(value) & 0xFFFF)); }
constexpr qint16 HiWord(qint32 value) { return qint16(quint16(quint32(value) >> 16)); }

// The position of the open window `w` among the program's open windows,
// searched from the last to the first; -1 when it is none of them. isMdi is
// set when the window found is the MDI main window (and left alone
// otherwise).
int FindFormByHwnd(const QWidget *w, bool *isMdi = nullptr);

} // namespace menus
