#include "common/WebWait.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <exception>
#include <thread>

namespace WebWait {

namespace web_wait_detail {

constexpr int kDefaultShowDelayMs = 400;
std::atomic<int> g_showDelayMs{kDefaultShowDelayMs};

// The progress windows up now (a call started by a timer while another
// waits has its own); each takes input while any call waits.
QList<QPointer<QDialog>> &openDialogs()
{
    static QList<QPointer<QDialog>> dialogs;
    return dialogs;
}

// Holds back what a person does to the windows while a call is awaited,
// except in the progress windows. Painting, timers and posted events go on.
class InputHold : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
            return !insideDialog(watched);
        case QEvent::Close:
            // Only the person's close: a window the program closes (a splash
            // screen on its timer) still goes.
            return event->spontaneous() && !insideDialog(watched);
        default:
            return false;
        }
    }

private:
    static bool insideDialog(QObject *watched)
    {
        for (const QPointer<QDialog> &dialog : openDialogs()) {
            if (!dialog)
                continue;
            if (auto *w = qobject_cast<QWidget *>(watched); w && (w == dialog || dialog->isAncestorOf(w)))
                return true;
            if (auto *win = qobject_cast<QWindow *>(watched); win && win == dialog->windowHandle())
                return true;
        }
        return false;
    }
};

QString amount(qint64 bytes)
{
    if (bytes < 10 * 1024)
        return QStringLiteral("%1 bytes").arg(bytes);
    if (bytes < 10 * 1024 * 1024)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
}

QDialog *makeDialog(const QString &what, Control &control)
{
    auto *d = new QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    d->setObjectName(QLatin1String(kDialogName));
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->setWindowTitle(QStringLiteral("Please wait"));
    d->setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(d);
    auto *label = new QLabel(QStringLiteral("Waiting for %1 ...").arg(what), d);
    label->setObjectName(QStringLiteral("lblWhat"));
    label->setWordWrap(true);
    auto *moved = new QLabel(d);
    moved->setObjectName(QStringLiteral("lblMoved"));
    auto *bar = new QProgressBar(d);
    bar->setObjectName(QStringLiteral("barProgress"));
    bar->setRange(0, 0);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), d);
    cancel->setObjectName(QLatin1String(kCancelName));
    layout->addWidget(label);
    layout->addWidget(moved);
    layout->addWidget(bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    d->setMinimumWidth(380);
    auto stop = [d, label, cancel, &control] {
        control.cancelled = true;
        label->setText(QStringLiteral("Cancelling ..."));
        cancel->setEnabled(false);
    };
    QObject::connect(cancel, &QPushButton::clicked, d, stop);
    // Esc or the window's close button cancels too; the window stays up
    // until the call has ended.
    QObject::connect(d, &QDialog::rejected, d, [d, stop] {
        stop();
        d->show();
    });
    return d;
}

void update(QDialog *d, const Control &control, qint64 waitedMs)
{
    auto *bar = d->findChild<QProgressBar *>(QStringLiteral("barProgress"));
    auto *moved = d->findChild<QLabel *>(QStringLiteral("lblMoved"));
    const qint64 in = control.received, expected = control.expected;
    const qint64 out = control.sent, toSend = control.toSend;
    if (expected > 0 && in > 0) {
        bar->setRange(0, 100);
        bar->setValue(int(qMin<qint64>(100, in * 100 / expected)));
        moved->setText(QStringLiteral("%1 of %2 received").arg(amount(in), amount(expected)));
    } else if (toSend > 0 && in == 0) {
        bar->setRange(0, 100);
        bar->setValue(int(qMin<qint64>(100, out * 100 / toSend)));
        moved->setText(QStringLiteral("%1 of %2 sent").arg(amount(out), amount(toSend)));
    } else if (in > 0) {
        bar->setRange(0, 0);
        moved->setText(QStringLiteral("%1 received").arg(amount(in)));
    } else {
        moved->setText(QStringLiteral("No answer yet (%1 s).").arg(waitedMs / 1000));
    }
}

}  // namespace web_wait_detail

void SetShowDelayMs(int ms)
{
    web_wait_detail::g_showDelayMs = ms < 0 ? web_wait_detail::kDefaultShowDelayMs : ms;
}

void Run(const QString &what, const std::function<void(Control &)> &work)
{
    using namespace web_wait_detail;
    Control control;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) {
        work(control);
        return;
    }

    std::atomic<bool> done{false};
    std::exception_ptr failure;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work(control);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        // Ends the wait as soon as the window thread runs again (a call
        // that is over before the loop starts ends it at its first turn).
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });

    InputHold hold;
    app->installEventFilter(&hold);
    QElapsedTimer elapsed;
    elapsed.start();
    // Guarded: the window it was shown over may go while the call lasts.
    QPointer<QDialog> dialog;
    bool shown = false;
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done) {
            loop.quit();
            return;
        }
        if (!shown && elapsed.elapsed() >= g_showDelayMs) {
            shown = true;
            dialog = makeDialog(what, control);
            openDialogs().append(dialog);
            dialog->show();
        }
        if (dialog)
            update(dialog, control, elapsed.elapsed());
    });
    tick.start();
    if (!done)
        loop.exec(QEventLoop::AllEvents);
    // The program is quitting under the wait: the call is not wanted anymore.
    if (!done)
        control.cancelled = true;
    tick.stop();
    worker.join();
    app->removeEventFilter(&hold);
    openDialogs().removeAll(dialog);
    openDialogs().removeAll(QPointer<QDialog>());
    delete dialog.data();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace WebWait
