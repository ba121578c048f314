#include "app/WindowCommands.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include "app/Rights.h"
#include "common/WindowRegistry.h"

namespace WindowCommands {

bool CanOpen(const QString &window)
{
    return Windows::IsRegistered(window) && Rights::AllowWindow(window);
}

void ApplyWrites(QWidget *w, const QString &writes)
{
    if (!w || writes.isEmpty())
        return;
    const QStringList steps = writes.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1Char('!'))) {
            Windows::Call(w, step.mid(1).toLatin1().constData());
            continue;
        }
        if (step.startsWith(QLatin1Char('^'))) {
            if (QWidget *c = w->findChild<QWidget *>(step.mid(1)))
                c->setFocus();
            continue;
        }
        const int eq = step.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString control = step.left(eq);
        const QString value = step.mid(eq + 1);
        if (control == QLatin1String("Caption")) {
            w->setWindowTitle(value);
            if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
                sub->setWindowTitle(value);
            continue;
        }
        auto *b = w->findChild<QAbstractButton *>(control);
        if (b && b->isCheckable() && (value == QLatin1String("True") || value == QLatin1String("False"))) {
            b->setChecked(value == QLatin1String("True"));
            continue;
        }
        Windows::SetControlText(w, control, value);
    }
}

QWidget *Open(const Target &t)
{
    if (!CanOpen(t.window))
        return nullptr;
    QWidget *w = Windows::Show(t.window);
    if (!w)
        return nullptr;
    if (t.front) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sub->raise();
        w->raise();
    }
    ApplyWrites(w, t.writes);
    return w;
}

}  // namespace WindowCommands
