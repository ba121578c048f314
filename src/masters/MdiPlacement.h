#pragma once
// Places a child window inside the main window's client area at a share of
// the free space: 2 centres it, 3 puts it at one third from the top left.
// Does nothing for a window that is not in the MDI area (tests, stand-alone).

class QWidget;

namespace MdiPlacement {

void PlaceAtShare(QWidget *window, int share);

}  // namespace MdiPlacement
