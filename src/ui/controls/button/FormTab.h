#pragma once
// The tab of an open window in the main window's strip: an lvButtons_H that
// shows the window's title, the active one in Calibri 12 bold on cyan. A tab
// is never narrower than its title needs while the strip has room: the main
// window lays its tabs out by Width, and the layout test checks each
// window's tab by the same measure.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;
class lvButtons_H;

namespace FormTab {

// The width of a tab whose title is short, and of every tab once the strip
// is full; the height of every tab.
constexpr int kMaxWidth = 156;
constexpr int kHeight = 24;

lvButtons_H *Make(const QString &objectName, QWidget *strip);
// The active look (the larger font) or the plain one.
void SetActive(lvButtons_H *tab, bool active);
// The tab's caption of a window title: a tab draws access keys, a title its
// text as it stands, so each "&" is doubled ("PROFIT & LOSS").
QString Caption(const QString &windowTitle);
// The width a tab needs to show the title whole on one line in the active
// look: at least kMaxWidth.
int Width(const QString &windowTitle);
// A tab narrower than its title needs is compact: its caption is drawn in
// kCompactPointSize (set the tab's "compactTab" property before SetActive),
// the title whole where that fits, else its first word whole and as much of
// its end as fits ("BALANCE…EET"), so that it reads as its window and its
// end still tells it from the tabs beside it; cut in its middle only where
// even the first word does not fit. It is never clipped at its edges.
constexpr int kCompactPointSize = 8;
bool Compact(const QString &windowTitle, int tabWidth);
QString FittedCaption(const QString &windowTitle, int tabWidth);
// The width of a compact tab that shows its title's first word whole and
// the last endLetters letters of the rest.
int ShortWidth(const QString &windowTitle, int endLetters = 0);
// The widths of a strip's tabs too crowded for even widths to keep each
// first word: each what its first word needs, a tab whose first word
// another shares a few end letters more, the rest shared alike. Empty when
// that needs more than the strip.
QList<int> WordWidths(const QStringList &titles, int stripWidth);

}  // namespace FormTab
