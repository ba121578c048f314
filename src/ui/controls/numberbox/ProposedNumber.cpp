/*
 * A filter object per box runs the proposal and the selection inside the focus event, before the
 * box handles it; a mouse focus also queues a zero timer that selects again.
 */
#include "ui/controls/numberbox/ProposedNumber.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QLineEdit>

namespace ProposedNumber {

namespace {

class ProposeOnFocusFilter : public QObject {
public:
    ProposeOnFocusFilter(QLineEdit *box, std::function<void()> propose)
        : QObject(box), m_box(box), m_propose(std::move(propose))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || event->type() != QEvent::FocusIn)
            return false;
        if (m_propose)
            m_propose();
        m_box->selectAll();
        // A click places its caret after the focus has come: select again
        // once it has.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            SelectAfterClick(m_box);
        // The event must go on to the box, or its own focus handling would be lost.
        return false;
    }

private:
    QLineEdit *m_box;
    std::function<void()> m_propose;
};

}  // namespace

void SelectAfterClick(QLineEdit *box)
{
    QPointer<QLineEdit> held = box;
    QTimer::singleShot(0, box, [held] {
        // The focus may have moved on before the timer fires; a box already left is not selected.
        if (held && held->hasFocus())
            held->selectAll();
    });
}

void ProposeOnFocus(QLineEdit *box, std::function<void()> propose)
{
    // The box owns its filter as parent. A second call adds another filter, and both proposals
    // run, the newer first.
    if (box)
        new ProposeOnFocusFilter(box, std::move(propose));
}

}  // namespace ProposedNumber
