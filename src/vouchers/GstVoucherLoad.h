#pragma once
// Reading a stored GST voucher back into the window's draft for change. The
// whole voucher is read before anything is shown: a failed read or an id
// without a GST voucher gives nothing and leaves the window as it was.

#include <optional>

#include <QtCore/QString>

class Db;

namespace GstVouchers {

struct GstVoucherDraft;

// The options the window keeps from one voucher to the next (bill and line
// round off, the print offer, the transport question).
void ReadVoucherOptions(const Db &db, GstVoucherDraft &d);

// The voucher `voucherId` as the window shows it, on top of `base` (the
// window's kept values): the lines with their cess and special cess (the
// four note and return kinds negated back, other kinds as stored), the
// charges as stored, the header, the stored series selected (the first
// series when none is stored or it was deleted), the party looked up for its
// place of supply, totals recomputed, in update mode. nullopt when there is
// no GST voucher with the id. Throws DbError.
std::optional<GstVoucherDraft> ReadGstVoucherForEdit(const Db &db, qint64 voucherId, const GstVoucherDraft &base,
                                                     const QString &companyStateCode);

}  // namespace GstVouchers
