#pragma once
// Flag bits of the grid's rows and cells and the pixel rounding shared by the
// grid's source files.
#include <QtCore/QtGlobal>
#include <cmath>

namespace LynxGridDetail {

constexpr quint16 kRowChecked = 2, kRowSelected = 4, kRowChanged = 8, kRowNew = 256, kRowLocked = 512;
constexpr quint16 kCellChecked = 2, kCellChanged = 8, kCellBold = 16, kCellItalic = 32, kCellUnderline = 64,
                  kCellWrap = 128;

// Twips and scaled sizes round to the nearest pixel, halves to even.
inline int roundEven(double v) { return int(std::nearbyint(v)); }

}  // namespace LynxGridDetail
