/*
 * Hands chosen events of a watched object to a receiver around the object's own handling. AddMsg
 * and DelMsg edit the before and after tables, Subclass installs the event filter, and eventFilter
 * looks the tables up for each event, so they may change while the filter is installed.
 * MDIChildWindow owns one such filter and renews it on each Attach.
 */
#include "ui/controls/subclass/cSubclass.h"

#include <QtCore/QEvent>

cSubclass::cSubclass() = default;

cSubclass::~cSubclass() { UnSubclass(); }

void cSubclass::add(QVector<int> &table, int &count, int msg)
{
    if (msg == -1) {
        count = -1;
        return;
    }
    if (count == -1) {
        // A table of every event becomes a table of this one.
        table = {msg};
        count = 1;
        return;
    }
    for (int i = 0; i < count && i < table.size(); ++i) {
        if (table[i] == -1) {
            table[i] = msg;
            return;
        }
        if (table[i] == msg)
            return;
    }
    // Entries past count are leftovers of a cleared table and are cut off here: a table {12, 17}
    // with count 0 that gets 9 becomes {9} with count 1.
    table.resize(count);
    table.push_back(msg);
    count = int(table.size());
}

void cSubclass::del(QVector<int> &table, int &count, int msg)
{
    if (msg == -1) {
        count = 0;
        return;
    }
    for (int i = 0; i < count && i < table.size(); ++i)
        if (table[i] == msg) {
            // The slot stays as a hole that add() can fill again, so count does not change.
            table[i] = -1;
            return;
        }
}

bool cSubclass::chosen(const QVector<int> &table, int count, int msg)
{
    if (count == -1)
        return true;
    for (int i = 0; i < count && i < table.size(); ++i)
        if (table[i] == msg)
            return true;
    return false;
}

void cSubclass::AddMsg(int uMsg, int when)
{
    if (when & Before)
        add(m_before, m_beforeCount, uMsg);
    if (when & After)
        add(m_after, m_afterCount, uMsg);
}

void cSubclass::DelMsg(int uMsg, int when)
{
    if (when & Before)
        del(m_before, m_beforeCount, uMsg);
    if (when & After)
        del(m_after, m_afterCount, uMsg);
}

bool cSubclass::Subclass(QObject *hWnd, ISubclass *owner)
{
    if (m_window || !hWnd)
        return false;
    m_window = hWnd;
    m_owner = owner;
    hWnd->installEventFilter(this);
    return true;
}

bool cSubclass::UnSubclass()
{
    // The window pointer clears itself when the window is destroyed; the owner still set then lets
    // the counts be reset.
    if (!m_window && !m_owner)
        return false;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    m_owner = nullptr;
    // The choices go with the window: AddMsg is needed again before the next Subclass has any
    // effect.
    m_beforeCount = 0;
    m_afterCount = 0;
    return true;
}

bool cSubclass::CallOrigWndProc(QEvent *event)
{
    if (!m_window)
        return false;
    // Events sent to the same window while it handles this one reach the filter as well; the flag
    // lets them through without a call to the owner.
    m_inOriginal = true;
    const bool r = m_window->event(event);
    m_inOriginal = false;
    return r;
}

bool cSubclass::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_owner || m_inOriginal)
        return QObject::eventFilter(watched, event);
    const int type = int(event->type());
    const bool before = chosen(m_before, m_beforeCount, type);
    const bool after = chosen(m_after, m_afterCount, type);
    if (!before && !after)
        return false;
    bool handled = false, ret = false;
    if (before) {
        m_owner->Proc(true, handled, ret, watched, event);
        if (handled)
            return true;
    }
    if (!after)
        return false; // the widget's own handling follows as usual
    ret = CallOrigWndProc(event);
    // The owner or the window's handling may have called UnSubclass or DelMsg meanwhile, so both
    // are asked again.
    if (m_owner && chosen(m_after, m_afterCount, type))
        m_owner->Proc(false, handled, ret, watched, event);
    // The window has already handled the event above; false would make Qt deliver it a second
    // time.
    return true;
}

void MDIChildWindow::Attach(QObject *hWnd, qint64 lPtr)
{
    Detach();
    m_lPtr = lPtr;
    m_subclass = new cSubclass;
    m_subclass->AddMsg(int(QEvent::WindowActivate), cSubclass::After);
    m_subclass->AddMsg(int(QEvent::WindowTitleChange), cSubclass::After);
    m_subclass->AddMsg(int(QEvent::WindowStateChange), cSubclass::After);
    m_subclass->Subclass(hWnd, this);
    m_hWnd = hWnd;
}

void MDIChildWindow::Detach()
{
    if (m_subclass) {
        m_subclass->UnSubclass();
        delete m_subclass;
        m_subclass = nullptr;
    }
    m_lPtr = 0;
}
