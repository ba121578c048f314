#pragma once
// Trading account settings: titles of the trading account, each with a
// gross-profit ratio and its accounts on the left or right side, kept in
// TradingSettings as one row per account line sharing the title's key. The
// window frmTradingSettings gathers a Title and calls these.

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "common/AmountText.h"

class Db;

namespace TradingTitles {

struct Line {
    qint64 accountId = 0;
    QString side;  // "Left" or "Right"
    double srNo = 0;
    QString accountName;
};

struct Title {
    qint64 id = 0;
    QString name;
    double gpRatio = 0;
    QList<Line> lines;
};

struct TitleRow {
    qint64 id = 0;
    QString name;
    double gpRatio = 0;
};

// The G.P. Ratio box's rule: a rate, read as the amount boxes read a
// figure (AmountText::Rate); the refusal of a text it refuses, naming the
// box, empty for a rate it takes.
AmountText::Field GpRatioRule(const QString &text = QString());
QString GpRatioRefusal(const QString &text);
// A box's figure, read as the amount boxes read it (0 for a text that is
// none: its refusal comes first).
double BoxNumber(const QString &text);

// The first account with this name (no case); nothing when there is none.
std::optional<qint64> AccountIdByName(const Db &db, const QString &name);
QStringList AccountNames(const Db &db);

enum class SaveOutcome { Saved, NoLines };
// Saves a new title under the next key (update = false) or rewrites the title
// with title.id under the same key, in one transaction: its old rows go and
// one row per line is added in line order. A title without lines saves
// nothing. The key used is written back into title.id.
SaveOutcome Save(const Db &db, Title &title, bool update);
void Delete(const Db &db, qint64 titleId);
// The rows of one title in stored order; nothing when it has none.
std::optional<Title> Load(const Db &db, qint64 titleId);
// One line per title, by name.
QList<TitleRow> List(const Db &db);

}  // namespace TradingTitles
