#pragma once
// The voucher-kind lists the GST windows filter on. A menu hands a report
// its kinds as a quoted list ("'Sale','Sale Return','Credit Note'"), which
// the report reads when its OK is pressed. Such a list is never put into the
// SQL text: Parse turns it into the kind names and InFilter into an IN test
// with one bound value per kind, so a list holding a stray quote or SQL can
// change nothing but which kinds match.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

namespace GstKinds {

// The presets of the GST menus, as the reports receive them.
inline const QString kSaleList = QStringLiteral("'Sale','Sale Return','Credit Note','CREDIT-NOTE'");
inline const QString kPurchaseList =
    QStringLiteral("'Purchase','Purchase Return','Debit Note','Debit.Note','DEBIT-NOTE','Exp. Voucher'");
inline const QString kSaleOnly = QStringLiteral("'Sale'");
inline const QString kPurchaseOnly = QStringLiteral("'Purchase'");

// The kinds of the outward supplies, as the GSTR-1 sections read them: sales
// and the notes and returns to buyers, in each spelling the books hold
// (kinds compare without regard to case, so "CREDIT-NOTE" is "Credit-Note").
const QStringList &OutwardKinds();
// The kinds of the inward supplies, as the purchase sections read them:
// purchases, expense vouchers and the notes and returns to suppliers.
const QStringList &InwardKinds();

// The kind names of a list: items separated by commas outside quotes, each
// trimmed and freed of its enclosing single quotes (a doubled quote inside
// stands for one). An item without quotes counts as written; empty items are
// dropped. "'Sale', 'Credit Note'" gives {"Sale", "Credit Note"}.
QStringList Parse(const QString &list);
// The names of a text that is wholly a list of quoted names, as the menus
// write it ("'Sale','Sale Return'"); none for any other text (an unquoted
// word, a stray quote, an empty text).
QStringList ParseQuoted(const QString &list);

// "column IN (?,?,...)" with the kinds appended to params in order. An empty
// list gives a test that matches no row ("0 = 1").
QString InFilter(const QString &column, const QStringList &kinds, QVariantList &params);
// The same for a quoted list as a menu writes it.
QString InFilter(const QString &column, const QString &list, QVariantList &params);

}  // namespace GstKinds
