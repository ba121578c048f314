#pragma once
// Pictures that grids show in front of their rows.

#include <QtGui/QPixmap>

// The picture of a group header row: a small folder, 16 by 16.
QPixmap GridGroupFolderPicture();
