#include "ui/controls/etextbox/AmountBox.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <algorithm>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QValidator>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

#include "ui/controls/numberbox/ProposedNumber.h"

namespace AmountBox {

namespace amount_box {

const char *const kAttached = "garnavoAmountBox";

// Whether a text being typed may still become an amount the box takes.
bool mayBecome(const QString &text, AmountText::Sign sign, int places)
{
    return AmountText::MayBecomeAmount(text, sign) && (places < 0 || AmountText::Places(text) <= places);
}

// The refusal is told beside the box, not in a message box: the keys typed
// after it go on into the box (a message box would take them, and Enter or
// Space would close it unread), and the box holds what it held before the
// refused key or paste.
void tell(QLineEdit *box, const QString &message)
{
    if (!box)
        return;
    Told().push_back(message);
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), message, box);
}

// text: what the box would hold; kept: what the box holds and shows instead.
void refuse(QLineEdit *box, const QString &field, const QString &text, const QString &kept, AmountText::Sign sign,
            int places)
{
    if (AmountText::MayBecomeAmount(text, sign) && places >= 0) {
        tell(box, AmountText::PlacesNotTakenMessage(field, text, kept, places));
        return;
    }
    const bool belowZero = sign == AmountText::Sign::NotNegative && AmountText::MayBecomeAmount(text, AmountText::Sign::Any);
    tell(box, belowZero ? AmountText::BelowZeroMessage(field) : AmountText::NotAnAmountMessage(field, text));
}

// Keys are checked before the box takes them, so the refusal is shown at
// once with the text the key would have made.
class KeyGuard : public QObject {
public:
    KeyGuard(QLineEdit *box, const QString &field, AmountText::Sign sign, int places)
        : QObject(box), m_box(box), m_field(field), m_sign(sign), m_places(places)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || event->type() != QEvent::KeyPress || m_box->isReadOnly())
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        const QString typed = k->text();
        if (typed.isEmpty() || !typed.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QString t = m_box->text();
        int at = m_box->cursorPosition();
        if (m_box->hasSelectedText()) {
            at = m_box->selectionStart();
            t.remove(at, m_box->selectedText().size());
        }
        t.insert(std::clamp(at, 0, int(t.size())), typed);
        if (mayBecome(t, m_sign, m_places))
            return false;
        refuse(m_box, m_field, t, m_box->text(), m_sign, m_places);
        return true;
    }

private:
    QPointer<QLineEdit> m_box;
    QString m_field;
    AmountText::Sign m_sign;
    int m_places;
};

// Everything else the user does to the box (paste, drop, undo) passes the
// same rule; the message waits for the edit to end. Text a screen writes is
// validated too but never refused here, with the focus or without it: the
// box takes back an edit of the user's that fails, and keeps what a screen
// wrote, so only a box that holds again what it held before the failed text
// came saw an edit refused. A failed text the box still holds once the edit
// has ended is the screen's, and its save refuses it; a text the user made
// from it since (Backspace taking off a figure) is the user's, and is no
// refusal of the screen's text.
class Validator : public QValidator {
public:
    Validator(QLineEdit *box, const QString &field, AmountText::Sign sign, int places)
        : QValidator(box), m_box(box), m_field(field), m_sign(sign), m_places(places), m_shown(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { m_shown = t; });
    }
    State validate(QString &input, int &) const override
    {
        const bool placesOk = m_places < 0 || AmountText::Places(input) <= m_places;
        if (AmountText::IsAmount(input, m_sign) && placesOk)
            return Acceptable;
        if (mayBecome(input, m_sign, m_places))
            return Intermediate;
        if (m_box && m_box->hasFocus() && !m_pending) {
            m_pending = true;
            const QString field = m_field, text = input, before = m_shown;
            const AmountText::Sign sign = m_sign;
            const int places = m_places;
            QTimer::singleShot(0, this, [this, field, text, before, sign, places] {
                m_pending = false;
                if (m_box && m_box->text() != text && m_box->text() == before)
                    refuse(m_box, field, text, m_box->text(), sign, places);
            });
        }
        return Invalid;
    }

private:
    QPointer<QLineEdit> m_box;
    QString m_field;
    AmountText::Sign m_sign;
    int m_places;
    QString m_shown;  // the text the box showed last
    mutable bool m_pending = false;
};

// The click that brings the focus: the screen has written and selected its
// proposal while the focus came, or holds a figure it wrote before (worked
// out, read back from a saved entry); the press that follows would place
// the caret inside it. What the user typed last is known by its edits; any
// other text is the screen's.
class ClickSelect : public QObject {
public:
    explicit ClickSelect(QLineEdit *box) : QObject(box), m_box(box)
    {
        connect(box, &QLineEdit::textEdited, this, [this](const QString &t) { m_typed = t; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        if (event->type() == QEvent::FocusIn)
            m_focusByClick = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        else if (event->type() == QEvent::MouseButtonPress && m_focusByClick) {
            m_focusByClick = false;
            const QString t = m_box->text();
            const bool proposed = !t.isEmpty() && (m_box->selectedText() == t || t != m_typed);
            const bool zero = AmountText::IsAmount(t) && AmountText::Value(t) == 0;
            if (proposed || zero)
                ProposedNumber::SelectAfterClick(m_box);
        }
        return false;
    }

private:
    QLineEdit *m_box;
    QString m_typed;
    bool m_focusByClick = false;
};

}  // namespace amount_box

void Attach(QLineEdit *box, const QString &field, AmountText::Sign sign, int places)
{
    if (!box || IsAttached(box))
        return;
    box->setProperty(amount_box::kAttached, true);
    box->installEventFilter(new amount_box::KeyGuard(box, field, sign, places));
    box->installEventFilter(new amount_box::ClickSelect(box));
    box->setValidator(new amount_box::Validator(box, field, sign, places));
}

std::vector<QString> &Told()
{
    static std::vector<QString> told;
    return told;
}

bool IsAttached(const QLineEdit *box)
{
    return box && box->property(amount_box::kAttached).toBool();
}

}  // namespace AmountBox
