#include "ui/controls/progress/WorkProgress.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <atomic>

#include "common/Facades.h"

namespace WorkProgressParts {
// The windows answer at least this often while the work goes on.
constexpr int kDefaultIntervalMs = 50;
// A piece of work over sooner shows no progress window (as a web call's wait).
constexpr int kDefaultShowDelayMs = 400;
std::atomic<int> g_intervalMs{kDefaultIntervalMs};
std::atomic<int> g_showDelayMs{kDefaultShowDelayMs};

// "Cancel writing the PDF file?" from "Writing the PDF file ...".
QString CancelQuestion(const QString &what)
{
    QString w = what.trimmed();
    while (w.endsWith(QLatin1Char('.')) || w.endsWith(QLatin1Char(' ')))
        w.chop(1);
    if (w.isEmpty())
        return QStringLiteral("Cancel the work?");
    if (w.size() > 1 && w[0].isUpper() && w[1].isLower())
        w[0] = w[0].toLower();
    return QStringLiteral("Cancel %1?").arg(w);
}

// Takes Esc and the close button of the progress window to a question.
class AskBeforeCancel : public QObject {
public:
    AskBeforeCancel(QObject *parent, std::function<void()> ask) : QObject(parent), m_ask(std::move(ask)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent())
            return false;
        const bool esc = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        if (!esc && event->type() != QEvent::Close)
            return false;
        event->ignore();
        if (!m_asking) {
            m_asking = true;
            m_ask();
            m_asking = false;
        }
        return true;
    }

private:
    std::function<void()> m_ask;
    bool m_asking = false;
};
}  // namespace WorkProgressParts

void WorkProgress::SetIntervalMs(int ms)
{
    WorkProgressParts::g_intervalMs = ms < 0 ? WorkProgressParts::kDefaultIntervalMs : ms;
}

void WorkProgress::SetShowDelayMs(int ms)
{
    WorkProgressParts::g_showDelayMs = ms < 0 ? WorkProgressParts::kDefaultShowDelayMs : ms;
}

WorkProgress::WorkProgress(const QString &what, QWidget *over) : m_what(what), m_over(over)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    m_windows = app && QThread::currentThread() == app->thread();
    m_started.start();
}

WorkProgress::~WorkProgress()
{
    delete m_dialog.data();
}

void WorkProgress::show()
{
    QWidget *parent = m_over ? m_over->window() : QApplication::activeWindow();
    auto *d = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    d->setObjectName(QLatin1String(kDialogName));
    d->setWindowTitle(QStringLiteral("Please wait"));
    d->setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(d);
    auto *what = new QLabel(m_what, d);
    what->setObjectName(QStringLiteral("lblWhat"));
    what->setWordWrap(true);
    m_text = new QLabel(d);
    m_text->setObjectName(QLatin1String(kTextName));
    m_bar = new QProgressBar(d);
    m_bar->setObjectName(QStringLiteral("barProgress"));
    m_bar->setRange(0, 0);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), d);
    cancel->setObjectName(QLatin1String(kCancelName));
    layout->addWidget(what);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    d->setMinimumWidth(380);
    QObject::connect(cancel, &QPushButton::clicked, d, [this] { this->cancel(); });
    // Esc or the window's close button asks first: an Esc meant for another
    // window would otherwise throw away the work done so far (a year's PDF
    // stopped at its last page). No, the default, goes on.
    d->installEventFilter(new WorkProgressParts::AskBeforeCancel(d, [this] {
        if (m_cancelled)
            return;
        if (MsgBox::Show(WorkProgressParts::CancelQuestion(m_what),
                         MsgBox::vbYesNo | MsgBox::vbQuestion | MsgBox::vbDefaultButton2) == MsgBox::vbYes)
            this->cancel();
    }));
    // Closed any other way, the window cancels; it stays up until the work
    // has stopped.
    QObject::connect(d, &QDialog::rejected, d, [this, d] {
        this->cancel();
        d->show();
    });
    m_dialog = d;
    d->show();
}

void WorkProgress::cancel()
{
    m_cancelled = true;
    if (!m_dialog)
        return;
    m_text->setText(QStringLiteral("Cancelling ..."));
    if (auto *b = m_dialog->findChild<QPushButton *>(QLatin1String(kCancelName)))
        b->setEnabled(false);
}

bool WorkProgress::step(qint64 done, qint64 total, const QString &text)
{
    if (!due())
        return !m_cancelled;
    if (!m_dialog && m_started.elapsed() >= WorkProgressParts::g_showDelayMs)
        show();
    if (m_dialog) {
        if (total > 0) {
            // The bar counts in thousandths: a count past an int's range still fits.
            m_bar->setRange(0, 1000);
            m_bar->setValue(int(std::clamp<qint64>(done * 1000 / total, 0, 1000)));
        } else {
            m_bar->setRange(0, 0);
        }
        m_text->setText(text);
    }
    // Until the modal window is up, what a person does waits for the work's
    // end; then the window takes it and the others are blocked by it.
    QCoreApplication::processEvents(m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    m_turned.restart();
    return !m_cancelled;
}

bool WorkProgress::due() const
{
    return m_windows && !m_cancelled && (!m_turned.isValid() || m_turned.elapsed() >= WorkProgressParts::g_intervalMs);
}

WorkStep WorkProgress::stepper(std::function<QString(qint64 done, qint64 total)> text)
{
    return [this, text = std::move(text)](qint64 done, qint64 total) {
        // The line is made only when the windows are to answer.
        if (!due())
            return !m_cancelled;
        return step(done, total, text ? text(done, total) : QString());
    };
}

bool WorkProgress::shown() const
{
    return !m_dialog.isNull();
}
