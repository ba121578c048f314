#pragma once
// A search box over a long list: the list is searched once typing pauses,
// on a connection and thread of its own (BackgroundRead), so the window
// answers every key at once and the box holds exactly what was typed. A
// key typed while a search runs makes that search stale: it stops and hands
// nothing back, and the pause starts again for the newer text.

#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <type_traits>

#include "common/BackgroundRead.h"

class QLineEdit;
class QTimer;

class TypedSearch : public QObject {
    Q_OBJECT
public:
    // How long typing stops before the search starts: keys typed closer
    // than this make one search of the whole text.
    static constexpr int kPauseMs = 250;

    // The search runs once typing pauses for pauseMs; it reads through
    // read(). A search whose every read goes through read() may take no
    // pause (0): it starts with the key, and the newer key that makes it
    // stale stops it at the engine's next look, so the last key's search
    // is not held back.
    TypedSearch(QObject *parent, std::function<void()> search, int pauseMs = kPauseMs);

    // Every change of the box's text is typing.
    void follow(QLineEdit *box);
    // The text changed: the search under way is stale, the pause starts again.
    void typed();
    // A search about to be started by hand (OK, a reload): no pause waits
    // and the search under way is stale.
    void now();
    // Reads the file on a connection of its own; what the job gives back
    // is done on the window's thread unless a newer key made it stale.
    void read(const QString &path, BackgroundRead::Job job, BackgroundRead::Failed failed);
    // The same for a list: load(db) reads its rows off the window's thread
    // and show(rows) puts them in the window.
    template <typename Load, typename Show>
    void readList(const QString &path, Load load, Show show, BackgroundRead::Failed failed)
    {
        read(
            path,
            [load = std::move(load), show = std::move(show)](const Db &db) -> std::function<void()> {
                auto rows = std::make_shared<std::invoke_result_t<Load, const Db &>>(load(db));
                return [show, rows] { show(*rows); };
            },
            std::move(failed));
    }
    // Typing paused for, or a search read and not yet shown.
    bool searching() const;
    // Searches made stale before they were shown (tests).
    int staleCount() const { return m_read->staleCount(); }

private:
    QTimer *m_pause;
    BackgroundRead *m_read;
};
