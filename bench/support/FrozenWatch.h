#pragma once
// The longest the window's thread went without turning its events while a
// piece of work ran (a timer due every 10 ms notes each turn): how long the
// windows stood frozen at most.

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <algorithm>

class FrozenWatch {
public:
    FrozenWatch()
    {
        m_since.start();
        QObject::connect(&m_tick, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_tick.start(10);
    }
    double longestMs()
    {
        m_longest = std::max(m_longest, m_since.elapsed());
        return double(m_longest);
    }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};
