/*
 * Completes a typed state name inside the line edit and settles it as a list entry when the box is
 * left. Keys pass through key() first, from the line edit's event filter or the combo's
 * keyPressEvent, and it sets m_proposing; the textEdited signal that follows runs propose(), which
 * reads that flag. Enter, Tab and loss of focus all end in accept(), so stateTaken may come more
 * than once for one entry.
 */
#include "ui/controls/statebox/StateBox.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <algorithm>

#include "common/ListSearch.h"

StateBox::StateBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &StateBox::propose);
}

void StateBox::setStateText(const QString &text)
{
    const QSignalBlocker b(lineEdit());
    setEditText(text);
}

void StateBox::showPopup()
{
    QAbstractItemView *list = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, list->sizeHintForIndex(model()->index(i, modelColumn(), rootModelIndex())).width());
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // The present minimum is one of the values, so a later opening does not shrink the list. With
    // a box of 120, a widest name of 180, a bar of 16 and a frame of 1 the list gets 180 + 16 + 2
    // + 4 = 202.
    list->setMinimumWidth(std::max({list->minimumWidth(), width(), widest + bar + 2 * list->frameWidth() + 4}));
    QComboBox::showPopup();
}

void StateBox::propose(const QString &typed)
{
    if (!m_proposing || typed.isEmpty())
        return;
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << itemText(i);
    // A name typed whole is proposed nothing more, though a longer name
    // ("Andhra Pradesh (Old)") begins with it.
    const int i = ListSearch::Find(names, typed);
    if (i < 0 || names.at(i).size() == typed.size())
        return;
    QLineEdit *e = lineEdit();
    const QSignalBlocker b(e);
    e->setText(names.at(i));
    // Typed "ka" with "Karnataka" found selects 7 letters from position 2.
    e->setSelection(int(typed.size()), int(names.at(i).size() - typed.size()));
}

void StateBox::accept()
{
    QLineEdit *e = lineEdit();
    // MatchFixedString ignores case. A text that is not in the list gives -1 and stays as typed,
    // yet stateTaken is still emitted.
    const int i = findText(e->text(), Qt::MatchFixedString);
    if (i >= 0 && (currentIndex() != i || currentText() != itemText(i))) {
        const QSignalBlocker b(e);
        setCurrentIndex(i);
    }
    if (i >= 0 && e->text() != itemText(i)) {
        const QSignalBlocker b(e);
        e->setText(itemText(i));
    }
    e->deselect();
    e->end(false);
    emit stateTaken();
}

bool StateBox::key(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        accept();
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_proposing = false;
        return false;
    default:
        m_proposing = true;
        return false;
    }
}

bool StateBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && key(static_cast<QKeyEvent *>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

void StateBox::keyPressEvent(QKeyEvent *event)
{
    if (key(event))
        return;
    QComboBox::keyPressEvent(event);
    // The line edit had the key: a Backspace does not bring the proposal back.
    m_proposing = true;
}

void StateBox::focusOutEvent(QFocusEvent *event)
{
    // Opening the list moves the focus too, but that is not leaving the box.
    if (event->reason() != Qt::PopupFocusReason)
        accept();
    QComboBox::focusOutEvent(event);
}
