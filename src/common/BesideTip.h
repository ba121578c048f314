#pragma once
// The tip a box tells beside itself: why what was typed there is refused
// (an amount box, a grid's cell) or chose nothing (a list box's search). One
// tip is up at a time, beside the box, never over it, and where it can be,
// over no other box of its window (right of the box, else left, below,
// above, its lines wrapped to the room there). It takes no click: a click
// anywhere goes to what lies under it and takes the tip away, so the box
// clicked gets the click and the focus. It speaks of the text the box
// holds: a line edit whose text changes takes it away (the box tells again
// if the new text is refused too), and so do the focus leaving the box, a
// key typed beside a box that is no line edit (a grid's cell once it is
// written), the box or its window going, moving or being left, and the
// time a tooltip stays.
//
//   BesideTip::Show(txtAmount, QStringLiteral("Amount can't be less than zero."));
//   BesideTip::ShowAt(grid->viewport(), cellRect, message);  // beside a cell

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <functional>

class QWidget;

namespace BesideTip {

// Shows the tip beside the whole widget.
void Show(QWidget *beside, const QString &text);
// Shows the tip beside an area of the widget (a grid's cell), in the
// widget's coordinates; the tip goes as it goes for the widget.
void ShowAt(QWidget *in, const QRect &area, const QString &text);
void Hide();
// Takes the tip away when it was shown beside the widget.
void HideFor(const QWidget *beside);

// The tip up (empty when none), where it is on the screen, and the widget
// that draws it: for tests and for callers that ask.
QString Text();
bool IsVisible();
QRect Geometry();
QWidget *Widget();

// Where a tip goes beside an area (screen coordinates): sizeFor gives the
// tip's size when its lines may be at most so wide. The first place that
// lies on the screen and covers none of the boxes: right of the area, left
// of it (each with its lines wrapped to the room before the next box when
// the whole text does not fit), below it, above it. Where every place
// covers a box, the place that covers least of them; never the area itself
// while any place beside it is on the screen.
QRect Place(const QRect &area, const std::function<QSize(int maxWidth)> &sizeFor, const QRect &screen,
            const QList<QRect> &boxes);

}  // namespace BesideTip
