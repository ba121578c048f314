#include "common/AppKeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace AppKeys {

namespace {

class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat()
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QAbstractButton *b = qobject_cast<QPushButton *>(watched);
        if (!b)
            b = qobject_cast<QToolButton *>(watched);
        if (!b || !b->isEnabled() || !b->isVisible())
            return false;
        b->click();
        return true;
    }
};

class RefillFilter : public QObject {
public:
    RefillFilter(QComboBox *box, std::function<void()> refill) : QObject(box), m_box(box), m_refill(std::move(refill)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !m_busy
            && (watched == m_box || (m_box->lineEdit() && watched == m_box->lineEdit())))
            refill();
        return false;
    }

private:
    void refill()
    {
        m_busy = true;
        const QString shown = m_box->currentText();
        const int index = m_box->currentIndex();
        const QString indexText = index >= 0 ? m_box->itemText(index) : QString();
        const bool wasBlocked = m_box->blockSignals(true);
        m_refill();
        const int again = m_box->findText(indexText, Qt::MatchFixedString);
        if (index >= 0 && again >= 0)
            m_box->setCurrentIndex(again);
        else if (index < 0)
            m_box->setCurrentIndex(-1);
        if (m_box->isEditable())
            m_box->setEditText(shown);
        m_box->blockSignals(wasBlocked);
        m_busy = false;
    }
    QComboBox *m_box;
    std::function<void()> m_refill;
    bool m_busy = false;
};

}  // namespace

void Install()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new EnterPressesButtons(qApp);
    qApp->installEventFilter(installed);
}

void RefillOnFocus(QComboBox *box, std::function<void()> refill)
{
    auto *f = new RefillFilter(box, std::move(refill));
    box->installEventFilter(f);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(f);
}

}  // namespace AppKeys
