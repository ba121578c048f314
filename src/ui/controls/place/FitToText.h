#pragma once
// Controls placed at fixed positions keep the size they were drawn at for
// the font they were drawn in. Another family can need a few pixels more
// for the same caption; FitToText gives them that from the free room beside
// them, so the caption shows whole and no neighbour is covered.

class QLabel;
class QSize;
class QWidget;

// The size w's caption needs to show whole in w's font: a label's text
// inside its frame and margins (a wrapped one at its width), a button's
// text beside its indicator or icon inside its frame. Empty where w shows
// no caption of its own to fit (a picture, rich text, no text).
QSize CaptionNeed(const QWidget *w);

// Grows w (a label or a button) from its current geometry to what its
// caption needs in its font, where that is more than a couple of pixels
// beyond the room it has: wider into the free room on its right, then on its left; taller
// into the room below, then above; a centred caption (a button's, or a
// label aligned so) grows by half on each side where it can. Room ends at the nearest sibling in the
// way (less a gap of 2 px) and at the parent's edge. Never shrinks w.
void FitToText(QWidget *w);

// A line of key hints ("[F3 - Add Account]  [Esc - Close]") that breaks
// between its bracketed hints, never inside one, where the window is too
// narrow for it in one line in the family at hand; in one that fits, it is
// the line it was.
void WrapBetweenKeys(QLabel *line);
