#pragma once
// Lets an object take part in the event handling of a widget it does not
// own: chosen events are handed to a receiver before and/or after the
// widget's own handling. An event type of -1 stands for every event.
//
//   cSubclass sc;                       // receiver implements ISubclass
//   sc.AddMsg(QEvent::Paint, cSubclass::After);
//   sc.Subclass(widget, &receiver);

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class QEvent;
class QWidget;

class ISubclass {
public:
    virtual ~ISubclass() = default;
    // Called before (bBefore) and after the widget's own handling. Setting
    // bHandled in the before-call stops the widget's handling and the
    // after-call; lReturn is what the event handling answers.
    virtual void Proc(bool bBefore, bool &bHandled, bool &lReturn, QObject *hWnd, QEvent *event)
    {
        Q_UNUSED(bBefore);
        Q_UNUSED(bHandled);
        Q_UNUSED(lReturn);
        Q_UNUSED(hWnd);
        Q_UNUSED(event);
    }
};

class cSubclass : public QObject {
public:
    enum When { After = 1, Before = 2, Both = 3 };
    cSubclass();
    ~cSubclass() override;

    void AddMsg(int uMsg, int when);
    void DelMsg(int uMsg, int when);
    bool Subclass(QObject *hWnd, ISubclass *owner);
    bool UnSubclass();
    // The widget's own handling of an event (false when nothing is
    // subclassed).
    bool CallOrigWndProc(QEvent *event);
    // A build of this program never runs inside a development environment.
    static bool InIDE() { return false; }

    // The tables, for inspection: count -1 = every event.
    int beforeCount() const { return m_beforeCount; }
    int afterCount() const { return m_afterCount; }
    const QVector<int> &beforeTable() const { return m_before; }
    const QVector<int> &afterTable() const { return m_after; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void add(QVector<int> &table, int &count, int msg);
    static void del(QVector<int> &table, int &count, int msg);
    static bool chosen(const QVector<int> &table, int count, int msg);

    QVector<int> m_before, m_after;
    int m_beforeCount = 0, m_afterCount = 0;
    QPointer<QObject> m_window;
    ISubclass *m_owner = nullptr;
    bool m_inOriginal = false;
};

// Wraps a cSubclass for one MDI child window, asking for its activation,
// title and style changes after the window has handled them.
class MDIChildWindow : public ISubclass {
public:
    ~MDIChildWindow() override { Detach(); }
    QObject *hWnd() const { return m_hWnd; }
    void Attach(QObject *hWnd, qint64 lPtr);
    void Detach();
    qint64 lPtr() const { return m_lPtr; }

private:
    cSubclass *m_subclass = nullptr;
    QPointer<QObject> m_hWnd;
    qint64 m_lPtr = 0;
};
