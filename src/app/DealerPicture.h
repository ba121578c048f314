#pragma once
// The dealer's pictures in the package database (Develop row): the splash,
// the main window and the home panel load their background the same way,
// keeping their built-in picture when the field is empty or unreadable.

#include <QtGui/QPixmap>

enum class DealerPicture { Splash, Main };

// The picture, or a null pixmap. With reportErrors a database error is shown
// as "Error <description>"; otherwise it is passed over silently.
QPixmap LoadDealerPicture(DealerPicture which, bool reportErrors);
