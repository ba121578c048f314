/*
 * Builds a button whose click focuses the box it was given, then sends that box a Return press and
 * release directly, each handled before the next line runs.
 */
#include "ui/controls/picklist/EntryLine.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

namespace EntryLine {

QPushButton *AddButton(QWidget *parent, QWidget *lastBox)
{
    auto *button = new QPushButton(QStringLiteral("Add Line"), parent);
    button->setObjectName(QStringLiteral("cmdAddLine"));
    button->setFocusPolicy(Qt::NoFocus);
    QPointer<QWidget> box = lastBox;
    QObject::connect(button, &QPushButton::clicked, button, [box] {
        if (!box || !box->isEnabled())
            return;
        // The box left for the last one, as Enter would have left it.
        box->setFocus(Qt::OtherFocusReason);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        // Handling the press may delete the box, which clears the pointer, so it is tested again
        // before the release.
        if (box) {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &up);
        }
    });
    return button;
}

}  // namespace EntryLine
