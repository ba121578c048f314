/*
 * Creates each control as a child of the given widget, so Qt deletes it together with that parent,
 * and sets colours through the widget's own palette.
 */
#include "books/LedgerWidgets.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/modWindowHelpers.h"

namespace LedgerWidgets {

QLabel *Label(QWidget *parent, const QString &text, const char *name)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton *Button(QWidget *parent, const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit *Box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

void Paint(QWidget *w, unsigned int back, int fore)
{
    // Qt does not paint the Window colour of a plain child widget unless auto fill is on, so
    // without this the back colour set below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VbColor(back));
    if (fore >= 0)
        p.setColor(QPalette::WindowText, VbColor(static_cast<unsigned int>(fore)));
    w->setPalette(p);
}

}  // namespace LedgerWidgets
