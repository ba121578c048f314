#pragma once
// A long piece of work done on the window's thread part by part (a year
// written as a PDF or a workbook, a list read to its end), shown as the
// preview shows its page count: between two parts the windows paint and
// their timers run, so nothing freezes, and once the work takes longer than
// a moment a small progress window ("Please wait", modal) says what is
// being done and how far it has come, and offers Cancel (Esc and its close
// button ask "Cancel …?" first, No going on). What a person does
// to the other windows meanwhile is held back. The work is handed the step
// (see WorkSteps.h); a cancelled step stops it. Off the window's thread, or
// in a program without windows, the steps only count.

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>

#include "common/WorkSteps.h"

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

class WorkProgress {
public:
    // what: the work as the window names it ("Writing the PDF file ...").
    explicit WorkProgress(const QString &what, QWidget *over = nullptr);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    // How far the work has come (total 0: not known yet), told in the line
    // the text gives. The windows answer when the interval has passed since
    // they last did. False once Cancel was pressed.
    bool step(qint64 done, qint64 total, const QString &text = QString());
    // The step to hand the work, its line made by text(done, total).
    WorkStep stepper(std::function<QString(qint64 done, qint64 total)> text);
    bool cancelled() const { return m_cancelled; }
    // Whether the progress window has been shown.
    bool shown() const;

    // Test hooks: the most milliseconds between two turns of the windows'
    // events, and the milliseconds before the progress window shows (a
    // negative value restores the default).
    static void SetIntervalMs(int ms);
    static void SetShowDelayMs(int ms);

    // Object names of the progress window, its line and its Cancel button.
    static constexpr const char *kDialogName = "WorkProgressDialog";
    static constexpr const char *kTextName = "lblDone";
    static constexpr const char *kCancelName = "cmdCancel";

private:
    void show();
    void cancel();
    bool due() const;

    QString m_what;
    QPointer<QWidget> m_over;
    QPointer<QDialog> m_dialog;
    QLabel *m_text = nullptr;
    QProgressBar *m_bar = nullptr;
    QElapsedTimer m_started, m_turned;
    bool m_cancelled = false;
    bool m_windows = false;  // on the thread of a program with windows
};
