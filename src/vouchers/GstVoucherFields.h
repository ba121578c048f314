#pragma once
// The additional fields and the transport switch of a GST voucher: the
// frame's height by the number of fields, the Y/N switch's keys and the
// fields the save stores.

#include <QtCore/QChar>
#include <QtCore/QString>

class Db;

namespace GstVouchers {

struct GstVoucherDraft;

struct AdditionalDefinition {
    int count = 0;          // 0 when the kind has no row
    QString captions[10];
};
AdditionalDefinition ReadAdditionalFields(const Db &db, const QString &kind);

// The frame's height in twips for a count of 1 to 10; 0 for any other count
// (the layout stays as it was).
int AdditionalFrameHeight(int count);

// A key typed into the Y/N switch: gives the new text, or the old one when
// the key is dropped.
QString YesNoKey(const QString &current, QChar key);

// The additional fields the save stores: the fields the kind shows; the
// boxes beyond the count go empty.
void KeepShownAdditionalFields(GstVoucherDraft &d, int count);

}  // namespace GstVouchers
