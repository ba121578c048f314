#include "ui/controls/menus/PanelLayout.h"

#include "common/WindowRegistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>

namespace menus {

namespace {

bool isMdiMain(const QWidget *w)
{
    auto *mw = qobject_cast<const QMainWindow *>(w);
    return mw && qobject_cast<QMdiArea *>(mw->centralWidget());
}

// The program's open windows: the MDI main window(s) first, then the windows
// in the order they were loaded.
QList<const QWidget *> openForms()
{
    QList<const QWidget *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isMdiMain(w))
            forms.push_back(w);
    for (QWidget *w : Windows::Loaded())
        if (!forms.contains(w))
            forms.push_back(w);
    return forms;
}

} // namespace

int FindFormByHwnd(const QWidget *w, bool *isMdi)
{
    if (!w)
        return -1;
    const QList<const QWidget *> forms = openForms();
    for (int i = int(forms.size()) - 1; i >= 0; --i) {
        if (forms.at(i) == w) {
            if (isMdi && isMdiMain(w))
                *isMdi = true;
            return i;
        }
    }
    return -1;
}

} // namespace menus
