/*
 * Moves a window's MDI frame to a share of the free space.
 */
#include "masters/MdiPlacement.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <algorithm>

namespace MdiPlacement {

void PlaceAtShare(QWidget *window, int share)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(window ? window->parentWidget() : nullptr);
    if (!sub || !sub->mdiArea() || share <= 0)
        return;
    const QSize free = sub->mdiArea()->viewport()->size() - sub->size();
    // The lower limit of 0 keeps the top left corner visible when the frame is larger than the
    // area.
    sub->move(std::max(0, free.width() / share), std::max(0, free.height() / share));
}

}  // namespace MdiPlacement
