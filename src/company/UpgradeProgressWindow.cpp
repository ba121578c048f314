#include "company/UpgradeProgressWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace {
std::function<void(UpgradeProgressWindow &)> &updatedHook()
{
    static std::function<void(UpgradeProgressWindow &)> hook;
    return hook;
}
int &showAfterMs()
{
    static int ms = UpgradeProgressWindow::kShowAfterMs;
    return ms;
}
// How often the windows are painted while the upgrade runs.
constexpr int kPaintEveryMs = 50;
int &paintEveryMs()
{
    static int ms = kPaintEveryMs;
    return ms;
}
}  // namespace

UpgradeProgressWindow::UpgradeProgressWindow(const QString &companyName, QWidget *parent)
    : m_company(companyName), m_parent(parent)
{
    m_running.start();
}

UpgradeProgressWindow::~UpgradeProgressWindow()
{
    delete m_window;
}

void UpgradeProgressWindow::SetShowAfterForTests(int ms)
{
    showAfterMs() = ms < 0 ? kShowAfterMs : ms;
}

void UpgradeProgressWindow::SetPaintEveryForTests(int ms)
{
    paintEveryMs() = ms < 0 ? kPaintEveryMs : ms;
}

void UpgradeProgressWindow::SetUpdatedHookForTests(std::function<void(UpgradeProgressWindow &)> hook)
{
    updatedHook() = std::move(hook);
}

UpgradeProgress UpgradeProgressWindow::reporter()
{
    return [this](const QString &step, qint64 done, qint64 total) { report(step, done, total); };
}

QWidget *UpgradeProgressWindow::window() const
{
    return m_window;
}

void UpgradeProgressWindow::make()
{
    // A dialog, so that it shows centred over the window that opens the
    // company; it has no close button: the upgrade can't be left halfway.
    auto *dialog = new QDialog(m_parent ? m_parent->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_window = dialog;
    m_window->setObjectName(QStringLiteral("frmUpgradeProgress"));
    m_window->setWindowTitle(QStringLiteral("Bringing the books up to date"));
    m_window->setWindowModality(Qt::ApplicationModal);
    auto *v = new QVBoxLayout(m_window);
    auto *title = new QLabel(QStringLiteral("Bringing %1 up to date for this release of the program. "
                                            "This is done once; please wait.")
                                 .arg(m_company.isEmpty() ? QStringLiteral("the company") : m_company),
                             m_window);
    title->setObjectName(QStringLiteral("lblCompany"));
    title->setWordWrap(true);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    v->addWidget(title);
    m_step = new QLabel(m_window);
    m_step->setObjectName(QStringLiteral("lblStep"));
    v->addWidget(m_step);
    m_bar = new QProgressBar(m_window);
    m_bar->setObjectName(QStringLiteral("barUpgrade"));
    v->addWidget(m_bar);
    m_window->resize(460, m_window->sizeHint().height());
    m_window->show();
    m_window->raise();
}

void UpgradeProgressWindow::report(const QString &step, qint64 done, qint64 total)
{
    if (!m_window) {
        if (m_running.elapsed() < showAfterMs() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        make();
        m_painted.invalidate();
    }
    if (m_painted.isValid() && m_painted.elapsed() < paintEveryMs())
        return;
    m_step->setText(step + QStringLiteral("..."));
    if (total > 0) {
        // The bar counts in thousandths: its range is an int.
        m_bar->setRange(0, 1000);
        m_bar->setValue(int(std::min<qint64>(1000, done * 1000 / total)));
    } else {
        m_bar->setRange(0, 0);
    }
    // Painted, with what the user does meanwhile kept for after the open.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_painted.start();
    if (updatedHook())
        updatedHook()(*this);
}
