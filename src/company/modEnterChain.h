#pragma once
// Enter moves through a window's fields in a fixed order and from the last
// one to its command button; in a multi-line box Ctrl+Enter starts a new line
// instead. The company windows install their window as the event filter of
// each field and pass every key press here.

#include <QtCore/QList>

class QKeyEvent;
class QObject;
class QWidget;

namespace EnterChain {

// Makes the window the event filter of every field of the chain (and of the
// line edit inside an editable combo box).
void Watch(const QList<QWidget *> &chain, QObject *window);
// Handles Enter pressed in a field of the chain; false for any other key or
// a widget outside the chain.
bool HandleEnter(const QList<QWidget *> &chain, QObject *watched, const QKeyEvent *event, QWidget *last);

}  // namespace EnterChain
