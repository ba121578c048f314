#pragma once
// Bill and report formats: the Design table of the common database names the
// report layout file each kind of document prints with. The window frmDesign
// gathers a Format and calls these. A stored path is a bare file name in the
// program folder, or "Report/" and the file name for barcode labels: typed or
// browsed text is reduced to that, never a folder, ".." or an absolute path.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace BillFormats {

// The kinds "Apply On" offers: the five of the window and the kinds the
// print windows look for, stored as this exact text. "Order" first.
const QStringList &Kinds();

// The path stored for a typed or browsed file: its bare name ("Report/" and
// the name for "Barcode"); empty when the text names no file (empty, ".",
// "..").
QString StoredPath(const QString &kind, const QString &typedOrBrowsed);

struct Format {
    qint64 id = 0;
    QString name;
    QString kind;
    bool setDefault = false;
    QString path;
};

enum class SaveOutcome { Saved, NoTitle };
// Adds a format under a new key (update = false) or rewrites the one with
// format.id, keeping its key, in one transaction. The id used is written back
// into format.id. An empty title saves nothing.
SaveOutcome Save(const Db &db, Format &format, bool update);
// Removes the format with this key (nothing for 0 or an unknown key).
void Delete(const Db &db, qint64 id);
std::optional<Format> Load(const Db &db, qint64 id);

// The formats whose title, kind and default mark begin with the three texts
// (no case, the texts taken literally), by title.
QList<Format> Search(const Db &db, const QString &namePrefix, const QString &kindPrefix,
                     const QString &defaultPrefix);

}  // namespace BillFormats
