#pragma once
// One notice after every save. A write transaction on the open company's
// books that changed rows (a voucher or a master saved, updated or deleted,
// by whichever screen or function) is noted when its outermost commit lands.
// Once the event that made it has been handled, every loaded window that has
// an invokable member FollowSaves() gets it called, once for all the saves of
// that event. Lists and balance lines that show stored figures reload there,
// so what a screen shows follows every save made in the program, not only
// its own. What a FollowSaves() writes itself gives no further notice.

class Db;

namespace SaveNotice {

// The member a window declares (Q_INVOKABLE void FollowSaves()) to follow saves.
inline constexpr const char *kFollowMember = "FollowSaves";

// Notes a commit on a database (DbTransaction calls it when its outermost
// commit changed rows). Only the open company's books count.
void Committed(const Db &db);

// Whether a notice waits for delivery.
bool Pending();
// Delivers a waiting notice at once (a window that must show the new figures
// before its handler returns); without one it does nothing.
void DeliverPending();

}  // namespace SaveNotice
