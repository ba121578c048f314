#pragma once
// How a window waits for an outside call (a web service, the mail server)
// without freezing. The call runs on a worker thread while a local event
// loop keeps every window painting and every timer running; input to the
// windows is held back meanwhile, so nothing starts a second call or closes
// the window under the first. Once the call takes longer than a moment a
// small progress window names what is awaited, shows what has been moved and
// offers Cancel. Off the program's window thread, or in a program without
// windows (the companion programs), the call simply runs in place.
// The HTTP and SMTP transports run every call through here, so each window
// that makes a web call gets this by making it. The work must not touch
// windows, settings or databases: the caller reads what it needs before and
// uses the result after.

#include <QtCore/QString>
#include <atomic>
#include <functional>

namespace WebWait {

// Shared between the waiting window and the work.
struct Control {
    std::atomic<bool> cancelled{false};  // set by Cancel; the work ends soon after
    std::atomic<qint64> received{0};     // bytes in so far
    std::atomic<qint64> expected{0};     // bytes announced (0: not known)
    std::atomic<qint64> sent{0};         // bytes out so far
    std::atomic<qint64> toSend{0};       // bytes to send (0: not known)
};

// Runs work(control) to its end. `what` names the awaited service in the
// progress window ("the mail server smtp.example.com"). An exception of the work is thrown
// again here.
void Run(const QString &what, const std::function<void(Control &)> &work);

// The progress window's object name and its Cancel button's, for tests.
inline constexpr const char *kDialogName = "WebWaitDialog";
inline constexpr const char *kCancelName = "cmdCancel";

// Milliseconds before the progress window shows (a quick call shows none).
// Tests may set it; a negative value restores the default.
void SetShowDelayMs(int ms);

}  // namespace WebWait
