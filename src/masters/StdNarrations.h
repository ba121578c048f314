#pragma once
// Standard narrations: ready short narrations filed under a kind of entry,
// which the voucher screens offer in their narration boxes. The kinds are
// those of the narration window's "Entry" list, which also holds every kind
// a reader asks for ("Draft Issued", "Debit Note", "Credit Note"), so a
// caller's preset kind is kept. Two narrations may share their text.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace StdNarrations {

const QStringList &EntryKinds();

struct Narration {
    qint64 id = 0;
    QString text;
    QString entry;
};

std::optional<Narration> LoadNarration(const Db &db, qint64 id);

// Saves a new narration, or with update set rewrites the stored narration
// form.id under its id (a key no narration has any more adds a new one).
// Gives the id, or no value for an empty narration. Throws DbError.
std::optional<qint64> SaveNarration(const Db &db, const Narration &n, bool update);
void DeleteNarration(const Db &db, qint64 id);

// Every narration by text (the window's list).
QList<Narration> AllNarrations(const Db &db);
// The texts of one kind, ascending: what a voucher screen offers.
QStringList NarrationsOf(const Db &db, const QString &entry);

}  // namespace StdNarrations
