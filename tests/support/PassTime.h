#pragma once
// Lets the events of the next `ms` milliseconds run as they come (timers,
// deferred loads, a pause a person makes between keys), sleeping while none
// is due: a loop of processEvents alone returns at once when nothing is
// pending and keeps a core busy for the whole wait, which the other test
// programs running beside it need.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

inline void PassTime(int ms)
{
    QElapsedTimer t;
    t.start();
    // Wakes the wait below in steps, so that it ends on time.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(5);
    do
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    while (t.elapsed() < ms);
}
