#include "support/WindowLayoutCheck.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

namespace WindowLayoutCheck {

namespace {

// Boxes, lists, grids, buttons, combo, check and radio boxes: the controls a
// user types into or clicks. Scroll areas that only carry other controls
// (a scrolled window, an MDI area) are containers, not inputs.
bool isInputControl(const QWidget *w)
{
    if (qobject_cast<const QScrollArea *>(w) || qobject_cast<const QMdiArea *>(w))
        return false;
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w);  // lists, grids, text boxes of many lines
}

// True when the widget is part of another input control (a combo box's line
// edit, a grid's header): the control as a whole is what is checked.
bool insideInputControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isInputControl(p))
            return true;
    return false;
}

// The contents of a scroll area (its viewport's widget): larger than what
// holds them by design.
bool isScrolledContents(const QWidget *w)
{
    const QWidget *viewport = w->parentWidget();
    const auto *scroll = viewport ? qobject_cast<const QAbstractScrollArea *>(viewport->parentWidget()) : nullptr;
    return scroll && scroll->viewport() == viewport;
}

QString describe(const QWidget *w, const QWidget *window)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QStringLiteral(" '%1'").arg(w->objectName());
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(b->text());
    else if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(l->text().left(40));
    else if (const auto *g = qobject_cast<const QGroupBox *>(w); g && !g->title().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(g->title().trimmed());
    // The nearest named container, so a nameless control can be found.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (const auto *g = qobject_cast<const QGroupBox *>(p); g && !g->title().isEmpty())
            return text + QStringLiteral(" in \"%1\"").arg(g->title().trimmed());
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return text + QStringLiteral(" in '%1'").arg(p->objectName());
    }
    return text;
}

}  // namespace

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every fault of the window as it stands, one line each.
QStringList LayoutFaults(QWidget *window, QMdiArea *area)
{
    QStringList faults;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (!area->viewport()->rect().contains(sub->geometry()))
            faults << QStringLiteral("the window's frame %1 is larger than the MDI area %2")
                          .arg(rectText(sub->geometry()), rectText(area->viewport()->rect()));
    }
    QHash<QWidget *, QList<QWidget *>> inputsByContainer;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisible() || insideInputControl(w, window))
            continue;
        const bool input = isInputControl(w);
        if (w->width() <= 0 || w->height() <= 0) {
            if (input)
                faults << describe(w, window) + QStringLiteral(" is squashed to nothing");
            continue;
        }
        // A row squeezed below its height cannot be read or clicked, even
        // where it overlaps nothing. A control placed by hand a few pixels
        // lower than its hint is still usable: only a quarter less counts.
        if (input && w->height() * 4 < w->minimumSizeHint().height() * 3)
            faults << QStringLiteral("%1 %2 is squashed below its height %3")
                          .arg(describe(w, window), rectText(w->geometry()))
                          .arg(w->minimumSizeHint().height());
        // Scrolled contents are larger than what shows them by design; what
        // they hold is checked against them.
        if (isScrolledContents(w))
            continue;
        QWidget *parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 %2 is outside its parent %3 %4")
                          .arg(describe(w, window), rectText(w->geometry()), describe(parent, window),
                               rectText(parent->rect()));
        // Inside the window, or inside the scrolled contents that hold it.
        QWidget *root = window;
        for (QWidget *p = parent; p && p != window; p = p->parentWidget())
            if (isScrolledContents(p)) {
                root = p;
                break;
            }
        const QRect inRoot(w->mapTo(root, QPoint(0, 0)), w->size());
        if (!root->rect().contains(inRoot))
            faults << QStringLiteral("%1 %2 is outside the window %3")
                          .arg(describe(w, window), rectText(inRoot), rectText(root->rect()));
        if (input)
            inputsByContainer[parent] << w;
    }
    for (auto it = inputsByContainer.cbegin(); it != inputsByContainer.cend(); ++it) {
        const QList<QWidget *> &inputs = it.value();
        for (int i = 0; i < inputs.size(); ++i)
            for (int j = i + 1; j < inputs.size(); ++j)
                if (inputs[i]->geometry().intersects(inputs[j]->geometry()))
                    faults << QStringLiteral("%1 %2 overlaps %3 %4")
                                  .arg(describe(inputs[i], window), rectText(inputs[i]->geometry()),
                                       describe(inputs[j], window), rectText(inputs[j]->geometry()));
    }
    faults.sort();
    return faults;
}

// What the layout faults let pass because the window scrolls: a window that
// only shows its right part after a sideways scroll (an entry screen: after
// any scroll), and a list whose last column is cut off behind a sideways
// scroll bar.
QStringList ScrollFaults(QWidget *window, bool entryScreen)
{
    QStringList faults;
    for (QScrollArea *s : window->findChildren<QScrollArea *>()) {
        if (!s->isVisible() || s->widget() == nullptr)
            continue;
        if (s->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls sideways: %2 px wide in %3 px")
                          .arg(describe(s, window))
                          .arg(s->widget()->width())
                          .arg(s->viewport()->width());
        if (entryScreen && s->verticalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls up and down: %2 px high in %3 px")
                          .arg(describe(s, window))
                          .arg(s->widget()->height())
                          .arg(s->viewport()->height());
    }
    for (QAbstractScrollArea *list : window->findChildren<QAbstractScrollArea *>()) {
        if (qobject_cast<QScrollArea *>(list) || qobject_cast<QMdiArea *>(list) || !list->isVisible()
            || qobject_cast<QPlainTextEdit *>(list) || qobject_cast<QTextEdit *>(list))
            continue;
        if (list->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("the list %1 scrolls sideways: its last column is cut off").arg(describe(list, window));
    }
    faults.sort();
    return faults;
}

}  // namespace WindowLayoutCheck
