#pragma once
// Membership cards as plain functions over the company database. A member is
// a customer account of the debtors' group (16) marked OT40 "Member", ON5 1,
// with its card number in DlNo1, membership number in ON10, title in OT39,
// validity in OD1/OD2 and special discount in DiscountRate; its AccountName is
// "<card>-<name>" and its PrintName the name. This module owns the member
// list and its search, the proposals and date rules of the card, the save
// (new member or an update in place with the rewrite of every copy of the
// name), the guarded delete, the summary of a member's sales and the staging
// of card prints. The member window gathers its boxes and calls these.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class Db;

namespace Report {
struct BandFormat;
}

namespace MemberCards {

constexpr qint64 kMembersGroup = 16;

struct ListRow {
    qint64 id = 0;
    QString number;  // ON10, 0 when missing
    QString card, name, city, mobile;
    QString validFrom, validUpto;  // dd-MM-yyyy
};

struct Search {
    QString name, mobile, card, city, number;  // typed texts; wildcards live
};
// The members whose searched fields start with the typed texts (a missing
// value reads as "0"), in ascending membership number. Throws DbError.
QList<ListRow> LoadMembers(const Db &db, const Search &search);

// The largest membership number of the members plus one (1 when none).
qint64 NextMembershipNumber(const Db &db);
// The account (member or not) that holds the card number, compared whole and
// without regard to case; no value when it is free or empty.
std::optional<qint64> CardHolder(const Db &db, const QString &card);

// Valid From: "." read as "-", day and month kept, the year always the
// financial year's start year (its end year when the day does not exist in
// the start year). No value when the text holds no day and month.
std::optional<QDate> CompleteValidFrom(const QString &typed, int fyStartYear, int fyEndYear);
// The Valid Upto a Valid From proposes: 366 days later.
QDate ProposedValidUpto(const QDate &validFrom);
// The other date boxes: a blank box passes (no date); otherwise a day-first
// date (a year left out is this year). ok = false when the text is no date.
QDate ReadCardDate(const QString &typed, bool *ok);

struct Card {
    qint64 accountId = 0;  // the member in hand (update)
    QString membershipNo, cardNo, title, name, address, city, mobile, photo, discount;
    QDate birthday, anniversary, validFrom, validUpto;
};

struct SaveResult {
    bool ok = false;
    qint64 accountId = 0;
    QString message;  // refusal text
    QString title;
    int style = 0;    // message box style of the refusal
    QString focus;    // the box that gets the focus after a refusal
};
// Saves a new member (isNew) or the member card.accountId in place, in one
// transaction: an update keeps the stored balance and every column the card
// does not carry, and writes the new account name into every copy.
SaveResult SaveMember(const Db &db, const Card &card, bool isNew, const QString &companyStateCode);

// A stored member as the card shows it; no value when none has the id.
std::optional<Card> LoadCard(const Db &db, qint64 accountId);

struct DeleteResult {
    bool deleted = false;
    QString message;  // the in-use refusal
};
// The in-use guard of the account master: a member named on a voucher or
// with postings (or used anywhere else) is refused.
DeleteResult CheckDeletable(const Db &db, qint64 accountId);
DeleteResult DeleteMember(const Db &db, qint64 accountId);

// The summary panel: value labels 0..11.
struct Summary {
    QString labels[12];
};
std::optional<Summary> LoadSummary(const Db &db, qint64 accountId, const QDate &today);

// Empties the label buffer and writes one card row per ticked member (in the
// order given) with the shop's details; in one transaction. Gives the
// number of rows. Throws DbError or std::runtime_error.
int StageCards(const Db &companyDb, const Db &labelDb, const QList<qint64> &tickedIds);

// The card layout's band hook: on each card (band "Section5") the picture
// "picCake" shows the photograph whose file the card's "adoFileName" names,
// looked up by its bare name in the program's Images folder like every report
// picture. An empty name leaves the picture as it is; a file that cannot be
// read gives the card no picture.
void CardPhotoHook(Report::BandFormat &band);

}  // namespace MemberCards
