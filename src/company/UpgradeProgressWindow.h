#pragma once
// The window that shows a company being brought up to date while its file is
// upgraded on opening: it names the company, tells the step under way and
// shows a bar, and keeps the program's windows painted meanwhile. It shows
// itself only once the upgrade has run for a moment, so that a file already
// up to date opens without it; what the user types meanwhile waits.

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>

#include "common/UpgradeDatabase.h"

class QLabel;
class QProgressBar;
class QWidget;

class UpgradeProgressWindow {
public:
    // The window shows once the upgrade has run for kShowAfterMs.
    static constexpr int kShowAfterMs = 400;
    UpgradeProgressWindow(const QString &companyName, QWidget *parent);
    ~UpgradeProgressWindow();
    UpgradeProgressWindow(const UpgradeProgressWindow &) = delete;
    UpgradeProgressWindow &operator=(const UpgradeProgressWindow &) = delete;

    // What the upgrade is given to tell its way to the window.
    UpgradeProgress reporter();
    // The window, once shown (else null).
    QWidget *window() const;
    QLabel *stepLabel() const { return m_step; }
    QProgressBar *bar() const { return m_bar; }

    // Test hook: called after each time the shown window was brought up to
    // date (nullptr: none).
    static void SetUpdatedHookForTests(std::function<void(UpgradeProgressWindow &)> hook);
    // Test hook: the time before the window shows (negative: kShowAfterMs).
    static void SetShowAfterForTests(int ms);
    // Test hook: the least time between two paints (negative: the
    // program's own), so that a test sees every step however fast it runs.
    static void SetPaintEveryForTests(int ms);

private:
    void report(const QString &step, qint64 done, qint64 total);
    void make();

    QString m_company;
    QPointer<QWidget> m_parent;
    QElapsedTimer m_running, m_painted;
    QWidget *m_window = nullptr;
    QLabel *m_step = nullptr;
    QProgressBar *m_bar = nullptr;
};
