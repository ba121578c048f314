#pragma once
// One notice after every save. A write transaction on the open company's
// books that changed rows (a voucher or a master saved, updated or deleted,
// by whichever screen or function) is noted when its outermost commit lands.
// Once the event that made it has been handled (a handler that shows a
// message or waits for an answer, in an event loop of its own, is done
// first), every loaded window that has
// an invokable member FollowSaves() gets it called, once for all the saves of
// that event. Lists and balance lines that show stored figures reload there,
// so what a screen shows follows every save made in the program, not only
// its own. What a FollowSaves() writes itself gives no further notice.
//
// A window that is hidden or minimised when a notice comes is not read again
// then: it is read once when it is shown again, however many saves came
// between. A write outside any transaction that changed rows counts as a
// save too.

#include <functional>

class Db;
class QAbstractButton;
class QWidget;

namespace SaveNotice {

// The member a window declares (Q_INVOKABLE void FollowSaves()) to follow saves.
inline constexpr const char *kFollowMember = "FollowSaves";

// A list, register or book follows saves through `reload`, its own loader
// reading the period and filters its boxes hold: every list in the window
// keeps its current row, ticks and scroll (see ListPlace), and the reload
// shows no message. With `shownBy` (the window's OK), the window follows
// once that button has been pressed or a list in it has rows, so that a list
// never asked for is not read on every save; and not while a box has been
// changed since that OK loaded it (the period or filter typed is not yet the
// list's: the next OK reads the books). Called once, in the constructor.
void Follow(QWidget *window, std::function<void()> reload, QAbstractButton *shownBy = nullptr);
// The same where the window's OK is its loader: a notice presses it again.
void Follow(QWidget *window, QAbstractButton *ok);

// Notes a commit on a database (DbTransaction calls it when its outermost
// commit changed rows, Db when a write outside any transaction did). Only
// the open company's books count.
void Committed(const Db &db);

// Whether a notice waits for delivery.
bool Pending();
// Delivers a waiting notice at once (a window that must show the new figures
// before its handler returns); without one it does nothing.
void DeliverPending();

}  // namespace SaveNotice
