/*
 * Joins a single-shot timer and one background read so that only the newest text is searched: a
 * key cancels the read and restarts the timer, whose end calls the search, which reads through
 * read().
 */
#include "common/TypedSearch.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>

TypedSearch::TypedSearch(QObject *parent, std::function<void()> search, int pauseMs)
    : QObject(parent), m_pause(new QTimer(this)), m_read(new BackgroundRead(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(pauseMs);
    connect(m_pause, &QTimer::timeout, this, std::move(search));
}

void TypedSearch::follow(QLineEdit *box)
{
    connect(box, &QLineEdit::textChanged, this, &TypedSearch::typed);
}

void TypedSearch::typed()
{
    m_read->cancel();
    // Starting a running timer begins its interval again, so keys 100 ms apart under a 250 ms
    // pause make one search.
    m_pause->start();
}

void TypedSearch::now()
{
    m_pause->stop();
    m_read->cancel();
}

void TypedSearch::read(const QString &path, BackgroundRead::Job job, BackgroundRead::Failed failed)
{
    m_read->start(path, std::move(job), std::move(failed));
}

bool TypedSearch::searching() const
{
    return m_pause->isActive() || m_read->busy();
}
