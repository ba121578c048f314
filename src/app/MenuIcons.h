#pragma once
// The main window's image list of menu icons (Images1): the icon numbers of
// the menu caption markup count into it from 1. The pictures are drawn here,
// 16 by 16, so the program carries no image files for them.

#include <QtCore/QList>
#include <QtGui/QImage>

namespace MenuIcons {
// Images 1 to 61 (element 0 is image 1); numbers no menu uses are blank.
QList<QImage> Images1();
}
