#pragma once
// How a long piece of work (a year written as a PDF or a workbook, a list
// read to its end) tells whoever shows it how far it has come, and learns
// that the person no longer wants it. The work calls the step between two
// of its parts with what is done of the whole (total 0: the whole is not
// known yet, done counts on); a step that answers false asks it to stop,
// which it does by throwing WorkCancelled after letting go of what it made.
// The work itself stays free of windows: a window hands it a step that
// shows a progress window (WorkProgress) and lets the windows answer.

#include <QtCore/QtGlobal>
#include <functional>
#include <stdexcept>

using WorkStep = std::function<bool(qint64 done, qint64 total)>;

// The work stopped because its step asked it to; nothing it made is left.
class WorkCancelled : public std::runtime_error {
public:
    WorkCancelled() : std::runtime_error("The work was cancelled.") {}
};

// Tells the step, when there is one, and stops the work when it says so.
inline void TellStep(const WorkStep &step, qint64 done, qint64 total)
{
    if (step && !step(done, total))
        throw WorkCancelled();
}

// Runs a part of the work that can't be split (a file's last write) on a
// thread of its own, telling the step meanwhile (done of total as they
// stand) so the windows go on answering. A step that asks to stop waits
// for the part to end (it can't be stopped) and then stops the work. What
// the part throws is thrown here, and else what the step threw, once the
// part has ended.
void WaitInSteps(const WorkStep &step, qint64 done, qint64 total, const std::function<void()> &part);
