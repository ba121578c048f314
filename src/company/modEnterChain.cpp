/*
 * Watch sends the events of the fields to the window, which hands key presses to HandleEnter; both
 * need the same chain, as its order is the order of focus.
 */
#include "company/modEnterChain.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace EnterChain {

void Watch(const QList<QWidget *> &chain, QObject *window)
{
    for (QWidget *w : chain) {
        w->installEventFilter(window);
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(window);
    }
}

bool HandleEnter(const QList<QWidget *> &chain, QObject *watched, const QKeyEvent *event, QWidget *last)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    auto *field = qobject_cast<QWidget *>(watched);
    // The line edit of an editable combo box stands for its box.
    if (field && !chain.contains(field) && qobject_cast<QComboBox *>(field->parentWidget()))
        field = field->parentWidget();
    const qsizetype i = chain.indexOf(field);
    if (i < 0)
        return false;
    // Enter without Ctrl falls through and leaves the box like any other field.
    if (auto *box = qobject_cast<QPlainTextEdit *>(field); box && (event->modifiers() & Qt::ControlModifier)) {
        box->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    // On the last field with no button given, the focus stays, yet the key still counts as
    // handled.
    if (i + 1 < chain.size())
        chain[i + 1]->setFocus();
    else if (last)
        last->setFocus();
    return true;
}

}  // namespace EnterChain
